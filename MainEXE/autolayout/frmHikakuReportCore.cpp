#include "MainEXE/autolayout/frmHikakuReportCore.h"

#include <initializer_list>

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "platform/vb/vb.h"
#include "reaction/report/out/ReportOut.h"

namespace autolayout {

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;

std::string Lines(std::initializer_list<const char*> l) {
  std::string s;
  for (const char* x : l) s += (s.empty() ? "" : "\n") + std::string(x);
  return s;
}

std::string Fmt(double v, const char* pattern) { return v == kNo ? std::string() : vb::Format(v, pattern); }

std::string Pick(int16_t v, std::initializer_list<const char*> names) {
  if (v < 0 || v >= static_cast<int>(names.size())) return {};
  return names.begin()[v];
}

}  // namespace

std::string frmHikakuReportCore::Header(int col, int16_t hanType, int16_t unit) {
  switch (col) {
    case 3: return Lines({"段数", "(段)"});
    case 4: return Lines({"水平", "間隔", "(m)"});
    case 5: return Lines({"ｱﾝｶｰ", "傾角", "(°)"});
    case 6: return Lines({"設計", "ｱﾝｶｰ力"}) + "\n" + hanreport::UnitLabel("（tf／本）", unit);
    case 7: return "ｱﾝｶｰ種別";
    case 8: return "ﾃﾝﾄﾞﾝ規格";
    case 9:
      switch (hanType) {
        case 1: case 2: case 5: return Lines({"反力体規格", "[断面形状]", "(mm)"});
        case 3: case 4: case 25: return Lines({"反力体規格", "[縦長×横長]", "(m)"});
        case 6: return Lines({"反力体規格", "(RC,BP)"});
        default: return Lines({"反力体規格", "(呼び名)"});
      }
    case 10: case 12: case 14: case 15: return Lines({"金額", "(千円)"});
    case 11: case 13: case 16: return Lines({"施工日数", "(日)"});
    default: return {};
  }
}

bool frmHikakuReportCore::Hidden(int col, bool dayConstruct, bool ijikanri) {
  if (col == 11 || col == 13 || col == 16) return !dayConstruct;
  if (col == 14) return !ijikanri;
  return false;
}

HikakuRow frmHikakuReportCore::Row(const CDataProposalItem& p) {
  HikakuRow r;
  // The case's number as the cross-section window counts its cases, from 1.
  r[1].text = p.Index == CDataProposalItem::kNoInt ? std::string() : std::to_string(p.Index + 1);
  r[3].text = p.Dan == CDataProposalItem::kNoInt ? std::string() : std::to_string(p.Dan);
  r[4].text = Fmt(p.SuiheiKankaku, "0.00");
  r[5].text = Fmt(p.kakudo, "0.0");
  r[6].text = Fmt(p.Td, "0.0");
  r[7].text = p.AncName;
  r[8].text = p.Yobina;
  const int16_t e = p.ErrNo;
  if (e == 7 || e == 11) {
    r[12].textCell = true;
    r[12].red = true;
    r[12].text = e == 7 ? "角度OUT" : "境界OUT";
  } else if (e != 0 && e != CDataProposalItem::kNoInt) {
    (e <= 6 ? r[8] : r[9]).red = true;
  }
  r[9].text = p.HanryokuYobina;
  r[10].text = Fmt(p.AncMoneyRound, "#,##0");
  r[11].text = Fmt(p.AncDay, "0.0");
  if (p.HanMoneyRound != kNo) r[12].text = vb::Format(p.HanMoneyRound, "#,##0");
  r[13].text = Fmt(p.HanDay, "0.0");
  r[14].text = Fmt(p.IjiRound, "#,##0");
  r[15].text = Fmt(p.TotalMoneyRound, "#,##0");
  if (p.CostIncomplete && p.TotalMoneyRound == kNo) {
    r[15].text = kCostIncomplete;
    r[15].red = r[15].textCell = true;
  }
  r[16].text = Fmt(p.TotalDay, "0.0");
  return r;
}

int16_t frmHikakuReportCore::IndexOfShown(const std::string& text) {
  return text.empty() ? int16_t{0} : static_cast<int16_t>(vb::CInt(vb::Val(text)) - 1);
}

int16_t frmHikakuReportCore::SetProposalTable(const std::vector<bool>& ticked, const std::vector<int16_t>& shownIndex,
                                              const CDataProposalList& list, const std::string& title) {
  basProposal::ClearProposal();
  basProposal::State& s = basProposal::S();
  s.ProposalTitle = title;
  int16_t n = 0;
  for (size_t r = 0; r < ticked.size() && n < basProposal::kSlots; ++r) {
    if (!ticked[r] || static_cast<int>(r) >= list.count()) continue;
    const int16_t index = r < shownIndex.size() ? shownIndex[r] : CDataProposalItem::kNoInt;
    basProposal::FillSlot(s.ProposalTable[static_cast<size_t>(++n)], *list.item(static_cast<int>(r) + 1), index);
  }
  return n;
}

std::string frmHikakuReportCore::GetHanImageName(const typHanInf& h, const typHan2Inf& h2) {
  std::string name;
  switch (h.Type_Han) {
    case 5: name = "ZIVOV"; break;
    case 6: name = Pick(h.Type_PC[0], {"PCクロス", "PCセミスクエア", "PCスクエア"}); break;
    case 7: name = Pick(h.Type_PUC[0], {"PUCクロス", "PUCセミスクエア", "PUCスクエア"}); break;
    case 8: name = Pick(h.Type_FIT, {"FITN型", "FITWEB型"}); break;
    case 11: name = Pick(h.Type_FFU, {"FFUクロス", "FFUスクエア", "FFUスクエアRF", "FFUスクエアFRC"}); break;
    case 12: name = Pick(h.Type_KTB, {"KTBクロス", "KTBセミスクエア", "KTBスクエア", "KTBオクト"}); break;
    case 14: name = Pick(h.Type_ACR, {"ACRクロス", "ACRセミスクエア"}); break;
    case 15: name = Pick(h.Type_GET, {"GETポリゴン", "GETスター"}); break;
    case 16: name = Pick(h.Type_KAL[0], {"KALクロス", "KALクロス組立", "KALセミスクエア"}); break;
    case 17: name = Pick(h.Type_RCC, {"RCCクロス", "RCCスクエア"}); break;
    case 18: name = Pick(h.Type_KIT, {"KITクロス", "KITセミスクエア"}); break;
    case 19: name = Pick(h.Type_DSC, {"DSCD", "DSCDS"}); break;
    case 20: name = "アンカーパネル"; break;
    case 21: name = "AS"; break;
    case 22: name = Pick(h2.Type_ASRC, {"ASRCクロス", "ASRCスクエア"}); break;
    case 23: name = Pick(h2.Type_ESCON, {"ESCONクロス", "ESCONセミスクエア"}); break;
    case 24: name = "ユニバーサルボード"; break;
    default: break;
  }
  return name.empty() ? name : name + ".bmp";
}

}  // namespace autolayout
