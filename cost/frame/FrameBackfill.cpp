// The closing block of a reaction-body step: the misc-cost item and, when
// the step has backfill, the sub-total, the backfill priced per body by the
// body's size class and the mortar thickness, and the total.
#include <climits>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
constexpr int32_t kNotEntered = INT32_MIN;  // a user backfill row left empty
constexpr int kBackfillCode = 87;
}  // namespace

void clsEstyFrame::AddMiscAndBackfill(const typBUGA_ZAPPI& S, uint8_t m, uint8_t s, uint8_t b, uint8_t t) {
  const typCOND_FRAME& f = usrCurFrame;
  if (f.IsUragome == 0) {
    AddMiscItem(1, S, strItemTani[t], 1, "", m);
    return;
  }
  AddMiscItemSub(1, S, strItemTani[s], kNS, "", m);
  const float q = sglAncHonsu == kNS
                      ? kNS
                      : static_cast<float>(vb::FormatRound(static_cast<double>(f.UragomeRitu) * sglAncHonsu / 100, 3));
  std::string sizeText, thickText;
  const int32_t p = GetBackfillPrice(sizeText, thickText);
  const float d = GetBackfillDays();
  std::string note = sizeText.empty() ? "L=範囲外" : "L=" + sizeText + "cm以下";
  note += "、施工率" + std::to_string(f.UragomeRitu) + "%";
  base_.AddAmt(1, 0, strItemName[b], thickText, strItemTani[b], q, p, kNL, note, d, kNS, -1, b);
  lngLineKingaku[b] = Kingaku(q, p);
  sglLineDay[b] = CalcItemDays(q, d);
  AddItemTotalKouhi(1, strItemTani[t], 1, "", t);
}

// The larger plan size of the body in whole cm; kNotEntered when not set.
int32_t clsEstyFrame::BackfillSizeCm() const {
  const float L = get_MaxSpan();
  if (L == kNS) return kNotEntered;
  return basMath::ToLongEven(static_cast<double>(L) * 100);
}

int32_t clsEstyFrame::GetBackfillPrice(std::string& sizeText, std::string& thickText) {
  sizeText.clear();
  thickText.clear();
  const int32_t L = BackfillSizeCm();
  if (L == kNotEntered) return kNL;
  const typCOND_FRAME& f = usrCurFrame;
  if (base_.EstyKind == 32) {
    sizeText = std::to_string(GetFukiUragomeAtu());
    return ProductPrice(8);
  }
  if (f.UragomeTankaType == 0) {
    const typPRICE_DATA& d = base_.Price();
    const int c = basSorvant::GetUragomeType(f.intNo, f.intStdd1);
    const int first = base_.GradeRow(kBackfillCode, c, 1);
    if (first == 0) return kNL;
    int k = -1;
    for (int j = 0; j < 5 && first + j <= d.intStddCount; ++j) {
      const typPRICE_STDD& row = d.Stdd[static_cast<size_t>(first + j)];
      // Only the rows of this class: the next class's rows are no size limits of it.
      if (row.intMtCode != kBackfillCode || row.intStddCode1 != c) break;
      const std::string text = vb::Trim(row.strStddText);
      if (text.empty()) continue;
      if (!vb::IsNumeric(text)) {
        // A size that is no number cannot be compared: nothing is priced from it.
        dataError_ = "単価ファイル「" + base_.FileNameT() + "」の裏込め工の規格(" + std::to_string(first + j) +
                     "行目)「" + text + "」が数値ではありません。";
        return kNL;
      }
      if (vb::CDbl(text) >= L) {
        k = j;
        sizeText = text;
        break;
      }
    }
    if (k < 0) return kNL;
    const int part = base_.PartsRow(kBackfillCode, 1);
    const int prow = part ? part + f.MortarHIndex : 0;
    const bool thick =
        prow >= 1 && prow <= d.intPartsCount && d.Parts[static_cast<size_t>(prow)].intMtCode == kBackfillCode;
    thickText = "t=" + (thick ? d.Parts[static_cast<size_t>(prow)].strPartsHead : std::string()) + "cm";
    const int price = base_.PriceRow(kBackfillCode, c, 1);
    if (price == 0) return kNL;
    const int r = price + k;
    if (r > d.intTankaCount || d.Tanka[static_cast<size_t>(r)].intMtCode != kBackfillCode) return kNL;
    return costline::PriceAt(d, r, f.MortarHIndex + 1);
  }
  for (size_t i = 1; i <= 5; ++i) {
    const int32_t size = f.UragomeSize[i];
    if (size == kNotEntered || size < L) continue;
    if (f.UragomeTanka[i] == kNotEntered) return kNL;
    sizeText = std::to_string(size);
    thickText = "t=" + std::to_string(f.MortarH) + "cm";
    return f.UragomeTanka[i];
  }
  return kNL;
}

float clsEstyFrame::GetBackfillDays() const {
  const int32_t L = BackfillSizeCm();
  if (L == kNotEntered) return kNS;
  const typCOND_FRAME& f = usrCurFrame;
  // The labour-rate block of the board holds one spraying output, which
  // serves the sprayed backfill as well.
  if (base_.EstyKind == 32) return DayPerUnit(base_.Buga().Frame32.sglE);
  if (f.UragomeTankaType == 0) {
    const int c = basSorvant::GetUragomeType(f.intNo, f.intStdd1);
    if (c < 1 || c > 3) return kNS;
    const typBUGA_MATRIXSET& set = base_.Buga().FrameCommon.Sets[static_cast<size_t>(c - 1)];
    float out = 0;
    for (size_t j = 0; j < set.sglA.size(); ++j) {
      if (set.sglA[j] < static_cast<float>(L)) continue;
      // The table is held by size position, then thickness, as the file
      // stores it and the backfill view shows it.
      const size_t t = static_cast<size_t>(f.MortarHIndex);
      if (f.MortarHIndex >= 0 && j < set.sglB.size() && t < set.sglB[j].size()) out = set.sglB[j][t];
      break;
    }
    return DayPerUnit(out);
  }
  for (size_t i = 1; i <= 5; ++i) {
    const int32_t size = f.UragomeSize[i];
    if (size == kNotEntered || size < L) continue;
    const float out = f.UragomeDayConstruct[i];
    return out < 0 ? kNS : DayPerUnit(out);
  }
  return kNS;
}
