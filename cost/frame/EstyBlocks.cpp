// Kinds 9, 10 and 11: the cross block, the flat block and the continuous
// plate, cast in place and priced by the three sub-items of the frame.
#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// t + b + l x n (a plate or frame length along the slope); not set without its inputs.
float AlongSlope(float t, float b, float l, float n) {
  if (t == kNS || b == kNS || l == kNS || n == -1 || n == kNS) return kNS;
  return t + b + l * n;
}
}  // namespace

void clsEstyFrame::EstyBlock() {
  switch (base_.EstyKind) {
    case 9: AddJujiBlockItem(); break;
    case 10: AddHeibanBlockItem(); break;
    default: AddRenzokuBanItem(); break;
  }
  AddUserItem(2);
  bytLineNo = 3;
  const typBUGA_ZAPPI& S = CastBlock().Zappi;
  lngLineKingaku[3] = MiscLong(CalcItemMiscAmount(S));
  AddMiscAndBackfill(S, 3, 4, 5, 6);
}

void clsEstyFrame::AddBlockItem(bool cross) {
  bytLineNo = 1;
  ClearClassAmounts();
  const float Q = sglAncHonsu;
  sglCurSuryo = Q;
  const int32_t P = cross ? CalcJujiBlockTanka() : CalcHeibanBlockTanka();
  PutWorkItem("", Q, P, "", SumSubDays());
}

int32_t clsEstyFrame::CalcJujiBlockTanka() {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  // An arm or the width not set leaves the block without volume and formwork.
  float t = kNS;
  if (m.sglTopHari1 != kNS && m.sglTopHari2 != kNS && m.sglBtmHari1 != kNS && m.sglBtmHari2 != kNS &&
      m.sglWidth != kNS)
    t = m.sglTopHari1 + m.sglTopHari2 + m.sglBtmHari1 + m.sglBtmHari2 - m.sglWidth;
  const float V = basMath::MultiplySgl3(t, m.sglWidth, m.sglHeight);
  const float F = GetJujiWakuArea(t, m.sglWidth, m.sglHeight);
  return BuildGenbaTanka(V, F, "基");
}

int32_t clsEstyFrame::CalcHeibanBlockTanka() {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float V = basMath::MultiplySgl3(m.sglVert, m.sglHorz, m.sglHeight);
  const float F = basMath::BoxSurface(m.sglVert, m.sglHorz, m.sglHeight);
  return BuildGenbaTanka(V, F, "基");
}

void clsEstyFrame::AddRenzokuBanItem() {
  bytLineNo = 1;
  ClearClassAmounts();
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float n = get_SpanNum();
  const float P1 = AlongSlope(m.sglTopHari1, m.sglBtmHari1, m.sglSpanL1, n);
  const float cols = usrCurFrame.sglColNum;
  float P2 = kNS;
  if (m.sglTopHari2 != kNS && m.sglBtmHari2 != kNS && m.sglSpanL2 != kNS && cols != kNS && cols != -1)
    P2 = m.sglTopHari2 + m.sglBtmHari2 + (cols - 1) * m.sglSpanL2;
  float Lv = m.sglSpanL1, Lh = m.sglSpanL2;
  if (base_.unit() == 1) {
    Lv = P1;
    Lh = 10;
  }
  const float A = basMath::MultiplySgl(Lv, Lh);
  const std::string kikaku =
      m.sglHeight != kNS && m.sglWidth != kNS ? MmText(m.sglHeight) + "×" + MmText(m.sglWidth) : "";
  const float Q = basMath::RoundOff(A, 0.01f);
  const int32_t P = CalcRenzokuBanTanka(P1, P2);
  sglCurSuryo = Q;
  PutWorkItem(kikaku, Q, P, "", SumSubDays());
}

int32_t clsEstyFrame::CalcRenzokuBanTanka(float P1, float P2) {
  const float H = usrCurFrame.usrMainSize.sglHeight;
  const float V = basMath::MultiplySgl3(1, 1, H);
  const float S = basMath::BoxSurface(P1, P2, H);
  // A plate of no extent has no formwork per square metre.
  float F = kNS;
  if (P1 != kNS && P2 != kNS && S != kNS && P1 * P2 != 0) F = S / (P1 * P2);
  return BuildGenbaTanka(V, F, "m^2");
}
