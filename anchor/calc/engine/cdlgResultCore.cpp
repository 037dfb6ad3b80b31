#include "anchor/calc/engine/cdlgResultCore.h"

#include <algorithm>
#include <cstdio>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

using namespace basCal;
using calcnum::FmtRound;

// ------------------------------------------------------------ kept free lengths

namespace morlak {

void KeepFreeLength() {
  g.keptFreeLength.clear();
  for (const auto& r : basCal::g.usrCalRow) g.keptFreeLength.push_back(r.sngLf);
  g.keptFreeLengthExists = true;
}

void RestoreFreeLength() {
  if (!g.keptFreeLengthExists || g.keptFreeLength.empty()) return;
  auto& rows = basCal::g.usrCalRow;
  for (size_t i = 0; i < rows.size() && i < g.keptFreeLength.size(); ++i)
    rows[i].sngLf = g.keptFreeLength[i];
}

void ClearFreeLength() {
  g.keptFreeLength.clear();
  g.keptFreeLengthExists = true;
}

}  // namespace morlak

// ------------------------------------------------------------ sort list

namespace basCal {
namespace {
std::vector<std::string> gSort;
}

std::vector<std::string>& SortList() { return gSort; }

std::string SortKeyOf(const typCALREC& row, int16_t tendonNumber, int index) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%03d%03d%02d%04d:%04d", row.usrTen.intCode,
                row.usrTen.intMeCode, row.usrTen.intStaNo, tendonNumber, index);
  return buf;
}

int16_t GetResultIndex(int16_t sortKey, int16_t displayedRow) {
  if (sortKey == 0) {
    const int i = displayedRow - 1;
    return (i >= 0 && static_cast<size_t>(i) < g.usrCalRow.size()) ? static_cast<int16_t>(i) : -1;
  }
  if (sortKey == 1) {
    const int e = displayedRow - 1;
    if (e < 0 || static_cast<size_t>(e) >= gSort.size()) return -1;
    const std::string& k = gSort[static_cast<size_t>(e)];
    const double v = vb::Val(vb::RightB(k, 4));
    if (v < 0 || v >= static_cast<double>(g.usrCalRow.size())) return -1;
    return static_cast<int16_t>(v);
  }
  return 0;
}

}  // namespace basCal

namespace {

const typANCINF& Case() { return morlak::g.usrAnc; }
int Unit() { return morlak::g.pintUnit == 0 ? 0 : 1; }

void SortKeys() { std::sort(SortList().begin(), SortList().end()); }

bool IntFlagOne(const typCALREC& row) { return vb::Val(MstOf(row).MT_INTFLG) == 1; }

size_t StaIndex(int16_t s) { return (s >= 0 && s <= 6) ? static_cast<size_t>(s) : 0; }

std::string RankText(uint8_t t) {
  switch (t) {
    case 0: return "ランクB";
    case 1: return "ランクA(常時)";
    case 2: return "ランクA(地震時)";
    default: return "";
  }
}

std::string KoukaText(uint8_t clamp, uint8_t pul) {
  std::string s;
  if (clamp == 1) s = "締め付け";
  if (pul == 1) s += s.empty() ? "引き止め" : "＋引き止め";
  return s.empty() ? s : s + "効果";
}

// The drilling diameter of a row's tendon: the fixed one when in force, else
// the catalogue column the method names (0 when it names none).
int16_t DigFai(const typCALREC& R) {
  if (GetSakukouType() != 0) return GetSakukou();
  const auto& M = MstOf(R);
  const double k = vb::Val(M.MT_STA[StaIndex(R.usrTen.intStaNo)].MT_SAKUF);
  if (k < 0 || k > 4) return 0;
  return TenOf(R).intTdSaku[static_cast<size_t>(vb::CInt(k))];
}

size_t Entry(int16_t v, size_t n) { return (v >= 0 && static_cast<size_t>(v) < n) ? static_cast<size_t>(v) : 0; }

void Put(ResultCell& c, std::string text, int32_t color = kBlack, bool bold = false) {
  c.text = std::move(text);
  c.color = color;
  c.bold = bold;
}

}  // namespace

std::array<std::string, 11> cdlgResultCore::HeaderTexts(int16_t unit) {
  const std::string u = unit == 0 ? "tf" : "kN";
  return {"",
          "指定",
          "ｱﾝｶｰ傾角\rα(°)",
          "設計ｱﾝｶｰ力\rTd(" + u + "/本)",
          "ｱﾝｶｰ種別",
          "ﾃﾝﾄﾞﾝ規格\r※1",
          "ﾃﾝﾄﾞﾝ拘束長\rlsa(m)",
          "ｱﾝｶｰ体長\rla(m)",
          "ｱﾝｶｰ体長\rLa(m)",
          "自由長\rLf(m)※2",
          "ｱﾝｶｰ長\rL(m)"};
}

// ------------------------------------------------------------ the run

bool cdlgResultCore::IsCandidateUsable(const typCALREC& row) const {
  const auto& t = TenOf(row);
  if (t.Key.intTdCode == 2 && t.Key.intTdMeCode == 1 &&
      (t.Key.intTdStCode == 3 || t.Key.intTdStCode == 4)) {
    const auto& f = t.usrTdLen[Case().bytBindType == 1 ? 1 : 0];
    return f.intTdMan != 0 && f.intTdFix != 0 && f.intTdRng != 0;
  }
  return true;
}

int16_t cdlgResultCore::SelectCandidate(int16_t direction, int16_t, typCALREC& row) {
  for (;;) {
    const int16_t rc = ReadTendonCandidate(direction, row);
    if (rc == 2) return 2;
    if (rc != 0) return 1;
    const auto& t = TenOf(row);
    if (t.Key.intTdCode != row.usrTen.intCode || t.Key.intTdMeCode != row.usrTen.intMeCode)
      return 2;
    if (t.Key.intTdStCode != row.usrTen.intStaNo && vb::Val(MstOf(row).MT_INTFLG) == 0) {
      row.intTenIdx = static_cast<int16_t>(row.intTenIdx - 1);
      return 2;
    }
    row.usrLa.intKind = 1;
    row.usrLsa.intKind = 1;
    row.usrTen.intStaNo = t.Key.intTdStCode;
    if (vb::Val(t.strTdFlg) != 1 || !IsCandidateUsable(row)) continue;
    if (CalcByMethod(row) == 0) return 0;
  }
}

// The loop both runs share: every angle with every selected tendon. The
// report run of the 3-D link (vek) keeps the range as given, leaves out the
// angles without a valid force and stores the rows without marks or keys.
// -1 when the run could not be made.
int16_t cdlgResultCore::RunRows(bool vek, bool& incomplete) {
  auto& st = morlak::g;
  const auto& a = Case();
  InitCalcLists();
  auto range = ancrules::InclinationRange(a);
  if (!vek && a.IsFixTd != 0) {
    range.upp = range.low;
    range.step = 1;
  }
  ICalcCatalogue* cat = nullptr;
  bool stopped = false;
  try {
    if (MakeAngleList(range.low, range.upp, range.step) < 1) return -1;
    cat = &Catalogue();
    if (!cat->OpenTmst()) return -1;
    if (!cat->OpenTendon()) {
      cat->CloseTmst();
      return -1;
    }
    if (!vek) SortList().clear();
    const int nTendon = std::clamp<int>(a.intTendonNum, 0, kTendonMax);
    for (size_t ai = 0; ai < g.sngCalAngle.size() && !stopped; ++ai) {
      typCALREC tmpl;
      tmpl.intAngleIdx = static_cast<int16_t>(ai);
      const int16_t r = CalcDesignForce(tmpl, tmpl.usrForce);
      if (vek && r != 0) continue;
      for (int t = 0; t < nTendon; ++t) {
        typCALREC row = tmpl;
        row.usrTen = a.usrTENDON[static_cast<size_t>(t)];
        row.usrDetail = a.usrTENDONDetail[static_cast<size_t>(t)];
        SetCalType(row);
        if (FindMaster(row) != 0) {
          stopped = true;
          break;
        }
        if (r == 1) row.usrForce.sngTd = 0;
        const int16_t c = row.usrTen.intCode, m = row.usrTen.intMeCode;
        const int16_t found = cat->SearchTendon({c, m, row.usrTen.intStaNo, 0}, {c, m, 9999, 9999}, 0);
        if (found < 0) {
          stopped = true;
          break;
        }
        const int16_t outcome = found == 0 ? 2 : SelectCandidate(0, 0, row);
        if (outcome == 1) {
          // The catalogue could not be read for this tendon: no row, and the
          // run is marked incomplete; the other tendons are still tried.
          incomplete = true;
          continue;
        }
        const int index = static_cast<int>(g.usrCalRow.size());
        if (vek) {
          AddCalRow(row);
        } else if (outcome == 2) {
          row.intStatus = -1;
          row.usrLa.intErr = 1;
          row.usrLa.sngLaDec = 0;
          AddCalRow(row);
          SortList().push_back(SortKeyOf(row, 9999, index));
        } else {
          row.intChange = 0;
          AddCalRow(row);
          SortList().push_back(SortKeyOf(row, row.intTdNum, index));
        }
      }
      if (vek) continue;
      if (r == 1) st.ResErrorNumber = 2;
      else if (r == 2) st.ResErrorNumber = 1;
    }
  } catch (const vb::VbError&) {
    stopped = true;  // a list beyond its limit
  }
  if (cat) {
    cat->CloseTmst();
    cat->CloseTendon();
  }
  return stopped ? -1 : 0;
}

int16_t cdlgResultCore::subCalc() {
  auto& st = morlak::g;
  st.ResErrorNumber = 0;
  st.CalcIncomplete = false;
  st.usrJoy.assign(2, typ_Anc{});
  if (!st.pblnAutoCalc && g.beforeDialogRun) g.beforeDialogRun();
  bool incomplete = false;
  if (RunRows(false, incomplete) < 0) return -1;
  SortKeys();
  st.CalcIncomplete = incomplete;
  if (!g.usrCalRow.empty()) {
    morlak::RestoreFreeLength();
    rows.assign(g.usrCalRow.size() + 1, ResultRow{});
    FillResultTable();
  }
  Notify(incomplete);
  return static_cast<int16_t>(g.usrCalRow.size());
}

int16_t cdlgResultCore::subCalcVEK3D() {
  morlak::g.usrJoy.assign(1, typ_Anc{});
  bool incomplete = false;
  if (RunRows(true, incomplete) < 0) return -1;
  if (!g.usrCalRow.empty()) {
    rows.assign(g.usrCalRow.size() + 1, ResultRow{});
    FillResultTable();
  }
  morlak::g.CalcIncomplete = incomplete;
  return static_cast<int16_t>(g.usrCalRow.size());
}

void cdlgResultCore::Notify(bool incomplete) {
  if (!incomplete || morlak::g.pblnAutoCalc) return;
  msgbox::Show(std::string("テンドンデータの読み込みに失敗したため、計算されていない組み合わせがあります。") +
                   "\r" + "計算結果は不完全です。",
               msgbox::vbExclamation, "環境エラー");
}

// ------------------------------------------------------------ re-selection

int16_t cdlgResultCore::ReselectAll(int16_t direction) {
  ICalcCatalogue& cat = Catalogue();
  if (!cat.OpenTendon()) return 1;
  SortList().clear();
  bool stopped = false;
  for (size_t i = 0; i < g.usrCalRow.size(); ++i) {
    auto& ri = g.usrCalRow[i];
    const int idx = static_cast<int>(i);
    const bool searched = [&] {
      if (stopped || ri.intStatus < 0) return false;
      if (direction == 0 && ri.intStatus != 0) return false;
      typCALREC w = ri;
      const int16_t c = w.usrTen.intCode, m = w.usrTen.intMeCode, s = w.usrTen.intStaNo;
      const typTENDONKEY low{c, m, s, w.intTdNum};
      const typTENDONKEY high = direction == 1 ? low : typTENDONKEY{c, m, s, 9999};
      int16_t n = cat.SearchTendon(low, high, 0);
      if (n < 0) {
        stopped = true;
        return false;
      }
      bool anew = false;
      if (direction == 0 && n == 1) {
        if (!IntFlagOne(w)) {
          ri.intStatus = 1;
          return true;
        }
        n = cat.SearchTendon({c, m, static_cast<int16_t>(s + 1), 0}, {c, m, 9999, 9999}, 0);
        if (n < 0) {
          stopped = true;
          return false;
        }
        anew = true;
      }
      if (n == 0) {
        ri.intStatus = 1;
        return true;
      }
      if (!anew && ReadTendonCandidate(direction, w) != 0) {
        stopped = true;
        return false;
      }
      const int16_t o = SelectCandidate(direction, static_cast<int16_t>(i + 1), w);
      if (o == 0) {
        const int16_t change = ri.intChange;
        ri = w;
        ri.intStatus = 0;
        ri.intChange = static_cast<int16_t>(change + (direction == 0 ? 1 : -1));
      } else if (o == 2) {
        ri.intStatus = 1;
      }
      return true;
    }();
    // A row moved down (or tried) is no longer the largest.
    if (searched && direction == 1) ri.intStatus = 0;
    // Every row keeps a key, also after a failure part-way, so the key order
    // never shows a row through a stale index.
    SortList().push_back(SortKeyOf(ri, ri.intStatus < 0 ? 9999 : ri.intTdNum, idx));
  }
  SortKeys();
  FillResultTable();
  cat.CloseTendon();
  return 0;
}

// ------------------------------------------------------------ the table

void cdlgResultCore::StoreChecks() {
  const int16_t key = morlak::g.PosSortKey;
  for (size_t r = 1; r < rows.size(); ++r) {
    const int16_t i = GetResultIndex(key, static_cast<int16_t>(r));
    if (i < 0) continue;
    g.usrCalRow[static_cast<size_t>(i)].intCheck = rows[r].cell[1].text == "1" ? 1 : 0;
  }
}

void cdlgResultCore::FillResultTable() {
  const size_t n = g.usrCalRow.size();
  if (rows.size() != n + 1) rows.assign(n + 1, ResultRow{});
  for (auto& r : rows) r = ResultRow{};
  if (n == 0) return;
  const auto& st = morlak::g;
  const auto& lim = st.tables.limit;
  const float upp = lim.pusrM2.sngUpp;
  const int16_t key = st.PosSortKey;
  if (writeCells) {
    for (size_t r = 1; r <= n; ++r) {
      const int16_t i = GetResultIndex(key, static_cast<int16_t>(r));
      if (i < 0) continue;
      auto& R = g.usrCalRow[static_cast<size_t>(i)];
      auto& c = rows[r].cell;
      Put(c[1], std::to_string(R.intCheck));
      Put(c[2], vb::Format(g.sngCalAngle[Entry(R.intAngleIdx, g.sngCalAngle.size())], "#0.0"));
      if (R.usrForce.sngTd == 0) {
        Put(c[5], "計算不能", kRed);
        rows[r].lockLf = true;
        continue;
      }
      Put(c[3], vb::Format(R.usrForce.sngTd, Unit() == 0 ? "##0.00" : "###0.0"));
      Put(c[4], MstOf(R).MT_STA[StaIndex(R.usrTen.intStaNo)].MT_STATITL);
      if (R.intStatus < 0) {
        Put(c[5], "該当規格なし", kRed);
        rows[r].lockLf = true;
        continue;
      }
      const int16_t t = R.intCalType;
      Put(c[5], TenOf(R).strTdName, R.intChange != 0 ? kBlue : kBlack, R.intStatus == 1);
      if (IsLsaMethod(t)) {
        if (R.usrLsa.intErr != 0) {
          Put(c[6], "計算不能", kRed);
        } else {
          bool bad = t == 23 ? R.sngSslL > R.usrLsa.lngLen
                             : (t == 2 ? R.sngLsaMin > R.sngSeeeParts : R.usrLsa.sngLen > upp);
          Put(c[6], vb::Format(R.usrLsa.sngLen, "#0.00"), bad ? kRed : kBlack);
        }
      } else {
        R.usrLsa.intErr != 0 ? Put(c[6], "計算不能", kRed) : Put(c[6], "－");
      }
      if (IsLaMethod(t)) {
        if (R.usrLa.intErr != 0) {
          t == 4 ? Put(c[7], vb::Format(R.usrLa.sngLa, "#0.00"), kRed) : Put(c[7], "計算不能", kRed);
        } else if (t == 22) {
          Put(c[7], vb::Format(R.usrLa.sngLaRnd, "#0.0"), R.sngKsbLaRnd > 3 ? kRed : kBlack);
        } else {
          Put(c[7], vb::Format(R.usrLa.sngLa, "#0.00"), R.usrLa.sngLa > upp ? kRed : kBlack);
        }
      } else {
        Put(c[7], "－");
      }
      if (R.usrLa.intErr != 0) {
        Put(c[8], "〃  ", kRed);
      } else {
        const bool bad = t == 22 ? R.sngKsbLaRnd > 3 : R.usrLa.sngLaDec > upp;
        Put(c[8], vb::Format(R.usrLa.sngLaDec, "#0.0"), bad ? kRed : kBlack);
      }
      if (st.sngVekFreeLen > 0) R.sngLf = st.sngVekFreeLen;
      if (R.sngLf > 0) {
        Put(c[9], vb::Format(R.sngLf, "#0.00"));
        // A row without La (ditto mark) shows only the free length.
        if (R.usrLa.intErr == 0) Put(c[10], vb::Format(R.usrLa.sngLaDec + R.sngLf, "#0.00"));
      }
    }
  } else if (st.sngVekFreeLen > 0) {
    for (auto& R : g.usrCalRow)
      if (R.usrForce.sngTd != 0 && R.intStatus >= 0) R.sngLf = st.sngVekFreeLen;
  }
  FillRecords();
}

void cdlgResultCore::FillRecords() {
  auto& st = morlak::g;
  const auto& a = st.usrAnc;
  const size_t n = g.usrCalRow.size();
  const size_t u = static_cast<size_t>(Unit());
  st.usrKekka.assign(n, TypKekka{});
  st.usrJoy.assign(n + 1, typ_Anc{});
  const double keisuTys = FmtRound(static_cast<float>(GetTensileCoef(a, 1)), 2);
  const double keisuTus = FmtRound(static_cast<float>(GetTensileCoef(a, 0)), 2);
  const std::string rank = RankText(a.bytTensType), kouka = KoukaText(a.bytEffClamp, a.bytEffPul);
  for (size_t r = 1; r <= n; ++r) {
    const int16_t i = GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
    if (i < 0) continue;
    const auto& R = g.usrCalRow[static_cast<size_t>(i)];
    const auto& T = TenOf(R);
    const auto& M = MstOf(R);
    const auto& B = MstBaseOf(R);
    const size_t s = StaIndex(R.usrTen.intStaNo);
    const float td = R.usrForce.sngTd;
    const int16_t t = R.intCalType;
    auto& k = st.usrKekka[r - 1];
    k.Dansuu = a.intGPlateNum;
    k.Kankaku = static_cast<float>(FmtRound(a.sngGHInterval, 2));
    k.Anckeikaku = static_cast<float>(FmtRound(g.sngCalAngle[Entry(R.intAngleIdx, g.sngCalAngle.size())], 1));
    k.AncRyoku = static_cast<float>(FmtRound(td, 2));
    k.Syubetu = M.MT_STA[s].MT_STATITL;
    k.Tendon = T.strTdName;
    k.Tei_lsa = IsLsaMethod(t) ? static_cast<float>(FmtRound(R.usrLsa.sngLen, 2)) : 0.0f;
    k.Tei_la = IsLaMethod(t) ? static_cast<float>(FmtRound(R.usrLa.sngLa, 2)) : 0.0f;
    k.Kettei_La = static_cast<float>(FmtRound(R.usrLa.sngLaDec, 1));
    if (t == 23) {
      k.QSAL2Hantei = R.sngSslL > R.usrLsa.lngLen ? 1 : 0;
      k.sngL2 = R.usrLsa.sngLen;
    }
    if (R.usrTen.intCode == 2 && t == 2) k.SEEE_lsaHantei = R.sngLsaMin > R.sngSeeeParts ? 1 : 0;
    k.mikakekei = FmtRound(T.sngTdSyutyou, 1);
    k.strAncMethod = vb::RTrim(M.MT_MENAME);
    k.strKouzaiSyubetu = vb::RTrim(B.MT_MENAME);
    std::string kind = vb::RTrim(B.MT_MENAME) + "(" + vb::RTrim(M.MT_MENAME) + ")";
    if (M.MT_STANUM > 1) kind += " " + vb::RTrim(M.MT_STA[s].MT_STANAME);
    k.strAncSyubetu = vb::LeftB(kind, 50);
    k.Tys = T.lngTdSurLd[u] / 1000.0;
    k.Tus = T.lngTdTenLd[u] / 1000.0;
    k.Taub = FmtRound(R.usrTen.sngStrsAdh[u], 2);
    k.KeisuTys = keisuTys;
    k.KeisuTus = keisuTus;
    k.intAncType = t;
    if (t == 3 || t == 8) k.intKekkaType = 0;
    else if (R.usrTen.intCode == 2) k.intKekkaType = 1;
    else if (t == 17) k.intKekkaType = 3;
    else if (t == 18) k.intKekkaType = 4;
    else if (t == 20) k.intKekkaType = 5;
    else if (t == 22) k.intKekkaType = 6;
    else if (t == 23) k.intKekkaType = 7;
    else if (t == 4) k.intKekkaType = 8;
    else k.intKekkaType = 2;
    k.strKasetuEikyu = rank;
    k.strKouka = kouka;
    k.sngTd = td;
    k.strKekkaTendon = R.intStatus < 0 ? "規格なし" : vb::LeftB(T.strTdName, 9);
    k.intTaikataiNum = T.intTdN;
    k.snghr = t == 22 ? R.sngKsbTip : R.sngSslClose;
    k.sngShiatutai = T.sngTdSslShiatutai;
    k.Tei_lsaDash = static_cast<float>(FmtRound(R.sngRsiLp, 2));
    k.theta = FmtRound(a.sngGrade, 2);
    k.vekflag = M.MT_VEK;
    k.RSItau = R.sngTauFs;
    k.RSIZouka = R.usrDetail.RSI_TauR;
    k.RSITauta = R.usrDetail.RSI_TauTa;
    k.SSLGenbaHikinuki = R.usrDetail.IntGenbaHikinuki;
    k.SSLKyokugen = R.usrDetail.IntKyokugen;
    k.SSLSigmaca = R.usrDetail.sngSigmaca;
    k.SSLTt = R.usrDetail.sngMaxKajyuu;
    k.SSLqu = R.usrDetail.sngqu;
    k.SSLPoason = R.usrDetail.sngPoason;
    k.SSLPhi = R.usrDetail.sngFai;
    k.SSLc = R.usrDetail.sngC;
    k.SSLDoshitu = R.usrDetail.intDoshitu;
  }
  for (size_t r = 1; r <= n; ++r) {
    FillQuantityRecord(static_cast<int>(r));
    st.usrKekka[r - 1].sakukoukei = st.usrJoy[r].Int_DigFAI;
  }
}

void cdlgResultCore::FillQuantityRecord(int r) {
  auto& st = morlak::g;
  const auto& a = st.usrAnc;
  const int16_t i = GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
  if (i < 0) return;
  const auto& R = g.usrCalRow[static_cast<size_t>(i)];
  const auto& T = TenOf(R);
  const auto& M = MstOf(R);
  const auto& sta = M.MT_STA[StaIndex(R.usrTen.intStaNo)];
  const size_t u = static_cast<size_t>(Unit());
  auto& q = st.usrJoy[static_cast<size_t>(r)];
  q.Int_StepNumAnc = a.bytExtType == 0 ? a.intGPlateNum : 1;
  q.Int_Stdd1 = static_cast<int16_t>(T.Key.intTdStCode + 1);
  q.Int_Stdd2 = static_cast<int16_t>(T.Key.intTdNum + 1);
  q.TDCODENUM = T.Key.intTdCode;
  q.TDSTCODE = T.Key.intTdStCode;
  q.TDMECODENUM = T.Key.intTdMeCode;
  q.TDSTNUMCODE = q.Int_Stdd2;
  q.Sgl_HorzSpace = a.sngGHInterval;
  q.Sgl_FixL = R.usrLa.sngLaDec;
  q.Byt_PullType = a.bytTensType < 2 ? a.bytTensType : 1;
  q.Int_DigFAI = DigFai(R);
  q.byt_BindType = a.bytBindType;
  q.lng_OPCLen = a.bytNType == 0 ? T.intTdOpc[0] : (a.bytNType == 1 ? T.intTdOpc[1] : 0);
  q.byt_NType = a.bytNType;
  q.byt_Extention = R.bytSslExtNum;
  q.Byt_SI = static_cast<uint8_t>(u);
  q.Sgl_RestL = T.intTdRemain;
  q.Sgl_Td = {0, 0};
  q.Sgl_Td[u] = R.usrForce.sngTd;
  const auto& p = T.usrTdPlate[Entry(sta.MT_PLATENO, 10)];
  q.intTdPltLeg = p.intTdPltLeg;
  q.Sgl_PlateThick = p.intTdPltThk;
  q.sngTdPltH = p.sngTdPltH;
  q.sgl_Nut = T.usrTdPlate[Entry(sta.MT_NUTNO, 10)].sngTdNut;
  if (q.TDCODENUM == 2 && q.TDMECODENUM == 1) {
    if (q.TDSTCODE == 0 || q.TDSTCODE == 1) {
      q.Sgl_MansL = T.usrTdLen[0].intTdMan;
    } else if (q.TDSTCODE == 2 || q.TDSTCODE == 3) {
      const auto& f = T.usrTdLen[a.bytBindType == 1 ? 1 : 0];
      q.Sgl_MansL = f.intTdMan;
      q.Sgl_TeiL = f.intTdFix;
      q.sgl_RingL = f.intTdRng;
    }
  }
  q.Int_DataNum = static_cast<int16_t>(g.usrCalRow.size());
  q.sngHeisoku = R.sngSslClose;
  q.sngSSLShiatu = T.sngTdSslShiatutai;
  q.sglInjectionKei = T.sngTdRsiDt;
  q.sglRSITauR = R.usrDetail.RSI_TauR;
  q.sglRSIMansL = T.sngTdRsiMansyon;
  q.TeityakuType = R.usrTen.TeityakuType;
  q.LiftoffIndex = R.usrTen.LiftoffIndex;
  q.FixingIndex = R.usrTen.FixingIndex;
  q.KUSABI_SentanLen = static_cast<float>(T.sngTdSentanLen / 1000.0);
  q.KUSABI_la = R.sngKsbLaRnd;
}

int16_t cdlgResultCore::FreeLengthEntered(int16_t displayedRow, const std::string& text) {
  if (displayedRow < 1 || static_cast<size_t>(displayedRow) >= rows.size()) return 1;
  const int16_t i = GetResultIndex(morlak::g.PosSortKey, displayedRow);
  if (i < 0) return 1;
  auto& R = g.usrCalRow[static_cast<size_t>(i)];
  auto& c = rows[static_cast<size_t>(displayedRow)].cell;
  const auto& m3 = morlak::g.tables.limit.pusrM3;
  const bool blank = vb::RTrim(vb::LTrim(text)).empty();
  double v = 0;
  if (!blank) {
    if (basAnchor::CheckInputValue("アンカー自由長", text, m3.sngLow, m3.sngUpp, 1, "0.0") != 0) {
      c[9].text = R.sngLf > 0 ? vb::Format(R.sngLf, "#0.00") : "";
      return 1;
    }
    v = vb::CDbl(text);
  }
  R.sngLf = static_cast<float>(v);
  if (v != 0) {
    c[9].text = vb::Format(R.sngLf, "#0.00");
    c[10].text = R.usrLa.intErr == 0 ? vb::Format(vb::Val(c[8].text) + v, "0.00") : "";
  } else {
    c[9].text.clear();
    c[10].text.clear();
  }
  return 0;
}

void cdlgResultCore::SortDialogOk(int16_t option) {
  auto& key = morlak::g.PosSortKey;
  if ((option == 0 && key != 0) || (option == 1 && key != 1)) {
    key = option;
    FillResultTable();
  }
  morlak::g.HasChangedAnchorSelection = false;
}

void cdlgResultCore::FillChosenQuantity() {
  auto& st = morlak::g;
  const int16_t i = GetResultIndex(st.PosSortKey, st.PosCheckNo);
  if (i < 0) return;
  const auto& R = g.usrCalRow[static_cast<size_t>(i)];
  const auto& T = TenOf(R);
  // The plate entry of the row's own steel type, as in the per-row records.
  const auto& sta = MstOf(R).MT_STA[StaIndex(R.usrTen.intStaNo)];
  auto& q = st.usrSuuryou;
  q.Int_StepNumAnc = 1;
  q.TDCODENUM = T.Key.intTdCode;
  q.TDMECODENUM = T.Key.intTdMeCode;
  q.TDSTCODE = T.Key.intTdStCode;
  q.Int_Stdd2 = static_cast<int16_t>(T.Key.intTdNum + 1);
  q.Sgl_Td[1] = R.usrForce.sngTd;
  q.Sgl_RestL = T.intTdRemain;
  q.Sgl_FixL = R.usrLa.sngLaDec;
  q.byt_Extention = R.bytSslExtNum;
  q.byt_BindType = st.usrAnc.bytBindType;
  q.sngHeisoku = R.sngSslClose;
  q.KUSABI_la = R.sngKsbLaRnd;
  q.Int_DigFAI = DigFai(R);
  const auto& p = T.usrTdPlate[Entry(sta.MT_PLATENO, 10)];
  q.intTdPltLeg = p.intTdPltLeg;
  q.Sgl_PlateThick = p.intTdPltThk;
}
