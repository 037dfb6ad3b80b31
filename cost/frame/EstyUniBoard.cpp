// Kind 32, the universal board: fixing anchors, formwork and reinforcement,
// spraying and the board's patent fee, each priced from the product's price
// row by the board type, then the misc costs on a fixed base and the sprayed
// backfill.
#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// The plan area of one board to 0.01 m2; not set without both sizes.
float PlanArea(const typFRAME_SIZE& m) {
  // The rounding also decides the board type: 1.499 × 1.5 is 2.2485, which becomes 2.25 and so
  // falls in the next larger type.
  const float a = basMath::MultiplySgl3(m.sglVert, m.sglHorz, 1);
  return a == kNS ? kNS : static_cast<float>(vb::FormatRound(a, 2));
}
// One part that is not set makes the sum not set, so the misc base is not silently too small.
int32_t AddLong(int32_t a, int32_t b) { return a == kNL || b == kNL ? kNL : a + b; }
}  // namespace

void clsEstyFrame::EstyUniBoard() {
  AddUniKoteiItem();
  AddUniKatawakuItem();
  AddUniFukitukeItem();
  AddUniPatentItem();
  AddUserItem(5);
  typBUGA_ZAPPI S{8, kNS};
  AddMiscAndSprayBackfill(S, 7, 8, 10);
}

// The result, 0 to 5, indexes the per-type lists and, plus one, the price columns. A limit belongs
// to the larger type: 2.25 gives 2 and 4 gives 3. An area that is not set falls to type 0 like a
// board under 1 m^2.
int16_t clsEstyFrame::GetUniBoardType() const {
  const float a = PlanArea(usrCurFrame.usrMainSize);
  if (a == kNS || a < 1) return 0;
  if (a < 2.25f) return 1;
  if (a < 4) return 2;
  if (a < 6.25f) return 3;
  if (a < 9) return 4;
  return 5;
}

std::string clsEstyFrame::GetUniBoardTypeName() const {
  static const char* const names[6] = {"Aタイプ", "Bタイプ", "Cタイプ", "Dタイプ", "Eタイプ", "Fタイプ"};
  return names[GetUniBoardType()];
}

int16_t clsEstyFrame::GetFukiUragomeAtu() const {
  const typCOND_FRAME& f = usrCurFrame;
  // The thickness in centimetres is either entered directly or picked from the list by index,
  // depending on the price type. An index outside the list gives 0.
  if (f.UragomeTankaType != 0) return f.MortarH;
  static const int16_t cm[8] = {5, 10, 20, 30, 40, 50, 60, 70};
  return f.MortarHIndex >= 0 && f.MortarHIndex < 8 ? cm[f.MortarHIndex] : 0;
}

// Turns the thickness into a position for the rate list sglC. A limit belongs to the thinner
// class, so 10 gives 1 and 11 gives 2; above 50 there is one class, which 60 and 70 share.
int16_t clsEstyFrame::GetFukiUragomeClass() const {
  const int16_t t = GetFukiUragomeAtu();
  if (t <= 5) return 0;
  if (t <= 10) return 1;
  if (t <= 20) return 2;
  if (t <= 30) return 3;
  if (t <= 40) return 4;
  if (t <= 50) return 5;
  return 6;
}

void clsEstyFrame::AddUniKoteiItem() {
  bytLineNo = 1;
  ClearClassAmounts();
  const typBUGA_FR32& b = base_.Buga().Frame32;
  const float per = b.sglA[static_cast<size_t>(GetUniBoardType())];
  // The quantity is anchors and not boards: 4 per board for 10 boards gives 40, and sglCurSuryo
  // holds that figure for this item.
  const float Q = basMath::MultiplySgl(per, sglAncHonsu);
  sglCurSuryo = Q;
  PutWorkItem("", Q, ProductPrice(7), "打設本数:" + vb::CStr(per) + "(本/基)", DayPerUnit(b.sglD));
}

void clsEstyFrame::AddUniKatawakuItem() {
  bytLineNo = 2;
  ClearClassAmounts();
  const int16_t t = GetUniBoardType();
  sglCurSuryo = sglAncHonsu;
  // Price columns 1 to 6 belong to the board types, so type 0 reads column 1. Columns 7 and 8 hold
  // the fixing anchors and the spraying.
  PutWorkItem(GetUniBoardTypeName(), sglAncHonsu, ProductPrice(t + 1), "",
              DayPerUnit(base_.Buga().Frame32.sglF[static_cast<size_t>(t)]));
}

void clsEstyFrame::AddUniFukitukeItem() {
  bytLineNo = 3;
  ClearClassAmounts();
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  float p = 0, Q = kNS;
  // The product only tests that the three sizes are set. If one is missing, the area in the note
  // stays 0.00 and the quantity is not set.
  if (basMath::MultiplySgl3(m.sglVert, m.sglHorz, m.sglHeight) != kNS && sglAncHonsu != kNS) {
    p = PlanArea(m);
    // Sprayed volume from the rounded area: 2.25 m^2 × 0.2 m × 10 boards = 4.5.
    Q = static_cast<float>(vb::FormatRound(static_cast<double>(p) * m.sglHeight * sglAncHonsu, 3));
  }
  PutWorkItem("", Q, ProductPrice(8), "設置面積:" + vb::Format(p, "0.00") + "(m^2/基)",
              DayPerUnit(base_.Buga().Frame32.sglE));
}

void clsEstyFrame::AddUniPatentItem() {
  bytLineNo = 4;
  ClearClassAmounts();
  const int16_t t = GetUniBoardType();
  sglCurSuryo = sglAncHonsu;
  const int row = base_.AncPriceIndex;
  // The fee stands in the row after the product's own price row, in the same type columns as the
  // formwork. Without a product row there is no row to step from, so the price is not set.
  const int32_t price = row ? costline::PriceAt(base_.Price(), row + 1, t + 1) : kNL;
  // The fee takes no working time: -1 is passed for the days and no line days are stored.
  AddWorkItemLine(GetUniBoardTypeName(), sglAncHonsu, price, kNL, "", -1, -1);
  lngLineKingaku[4] = Kingaku(sglAncHonsu, price);
}

// The misc costs of kind 32 lie on the fixing anchors and the formwork; the
// rate of the first by the board type (sglB, beside the anchors per board),
// of the second (on the sprayed backfill) by its thickness class (sglC).
void clsEstyFrame::AddMiscAndSprayBackfill(typBUGA_ZAPPI& S, uint8_t s, uint8_t b, uint8_t t) {
  const typBUGA_FR32& r = base_.Buga().Frame32;
  const typCOND_FRAME& f = usrCurFrame;
  const int32_t base = AddLong(lngLineKingaku[1], lngLineKingaku[2]);
  S = {8, r.sglB[static_cast<size_t>(GetUniBoardType())]};
  lngLineKingaku[6] = base == kNL ? kNL : costline::MiscAmount(S.sglRate, base);
  if (f.IsUragome == 0) {
    AddMiscItemOnBase(1, S, base, strItemTani[t], 1, "", 6);
    return;
  }
  AddMiscItemOnBaseSub(1, S, base, strItemTani[s], kNS, "", 6);
  const int16_t thick = GetFukiUragomeAtu();
  const float area = PlanArea(f.usrMainSize);
  float v = kNS;
  if (area != kNS && sglAncHonsu != kNS)
    v = static_cast<float>(
        vb::FormatRound(static_cast<double>(area) * (thick / 100.0) * sglAncHonsu * f.UragomeRitu / 100, 3));
  std::string sizeText, thickText;
  const int32_t price = GetBackfillPrice(sizeText, thickText);
  const float day = GetBackfillDays();
  const std::string kikaku = "t=" + std::to_string(thick) + "cm";
  base_.AddAmt(1, 0, strItemName[b], kikaku, strItemTani[b], v, price, kNL,
               "施工率" + std::to_string(f.UragomeRitu) + "%", day, kNS, -1, b);
  lngLineKingaku[b] = Kingaku(v, price);
  sglLineDay[b] = CalcItemDays(v, day);
  // S is reused for the second rate, so the caller's record ends up holding this one. The first
  // rate must have been applied and written before this point.
  S = {8, r.sglC[static_cast<size_t>(GetFukiUragomeClass())]};
  lngLineKingaku[9] = base == kNL ? kNL : costline::MiscAmount(S.sglRate, base);
  AddMiscItemOnBase(1, S, base, strItemTani[t], 1, "", 9);
}
