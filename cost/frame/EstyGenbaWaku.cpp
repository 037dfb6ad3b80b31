// Kind 7, the cast-in-place concrete frame, and the pieces the other
// cast-in-place kinds share: the frame length of the estimate basis, the
// child-beam length, the formwork area and the unit price built from three
// sub-items (volume, formwork, concrete).
#include <cmath>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// Sub-item quantities are rounded with this step, while the item quantities in this file are
// rounded with 0.01.
constexpr float kEstyGenbaWakuQ = 0.001f;
constexpr int kCastCode = 19;  // the price category of the cast-in-place bodies

// A list too short for the position reads as not set instead of being read past its end.
float EstyGenbaWakuAt(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : kNS; }
}  // namespace

// Kind 7 comes through the default branch, and so does a kind without a case here. The block feeds
// both the unit price and the misc rates, so a new cast-in-place kind needs its own case or it is
// priced with the values of Frame07.
const typBUGA_FR1& clsEstyFrame::CastBlock() const {
  const typBUGA_DATA& B = base_.Buga();
  switch (base_.EstyKind) {
    case 9: return B.Frame09;
    case 10: return B.Frame10;
    case 11: return B.Frame11;
    default: return B.Frame07;
  }
}

void clsEstyFrame::EstyGenbaWaku() {
  std::array<float, 4> g{};
  AddGenbaWakuItem(g);
  AddChildBeamItem(g);
  AddUserItem(3);
  bytLineNo = 4;
  const typBUGA_ZAPPI& S = CastBlock().Zappi;
  lngLineKingaku[4] = MiscLong(CalcItemMiscAmount(S));
  AddMiscAndBackfill(S, 4, 5, 6, 7);
}

// ---------------------------------------------------------------- geometry

float clsEstyFrame::CalcWakuLength(std::array<float, 4>& g) const {
  // Unit 1 measures a strip 10 m wide over the whole slope height; another unit measures one grid
  // cell. Both fill g in the same order, so the callers need not know which basis applies.
  return base_.unit() == 1 ? CalcWakuLength10m(g) : CalcWakuLengthCell(g);
}

// Verticals run through and the horizontals fill the gaps, so a crossing is counted once. With top
// 0.5, bottom 0.5, 3 spans of 2 m, a horizontal pitch of 2 m and a width of 0.3: a0 = 7, a1 = 5,
// a2 = 10 - 1.5 = 8.5, a3 = 4, and the length is 35 + 34 = 69 m.
float clsEstyFrame::CalcWakuLength10m(std::array<float, 4>& g) const {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float n = get_SpanNum();
  // The pitch must be above zero because it divides the 10 m strip below. On this return g keeps
  // what the caller put in it.
  if (m.sglTopHari1 == kNS || m.sglBtmHari1 == kNS || m.sglSpanL1 == kNS || !(m.sglSpanL2 > 0) || n == -1 ||
      m.sglWidth == kNS)
    return kNS;
  const float a0 = m.sglTopHari1 + m.sglBtmHari1 + m.sglSpanL1 * n;
  const float a1 = 10 / m.sglSpanL2;
  const float a2 = 10 - a1 * m.sglWidth;
  const float a3 = n + 1;
  g = {a0, a1, a2, a3};
  return a0 * a1 + a2 * a3;
}

// One cell owns one vertical of a full span and one horizontal less the beam width: spans of 2 × 2
// m and a width of 0.3 give 2 + 1.7 = 3.7 m.
float clsEstyFrame::CalcWakuLengthCell(std::array<float, 4>& g) const {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  if (!(m.sglSpanL1 > 0) || !(m.sglSpanL2 > 0) || !(m.sglWidth > 0)) return kNS;
  g = {m.sglSpanL1, 1, m.sglSpanL2 - m.sglWidth, 1};
  return m.sglSpanL1 + (m.sglSpanL2 - m.sglWidth);
}

// Side forms stand on both sides of the beams except at the nh × nv crossings, where there is no
// side face; A is added on top and the callers pass length × width for it. A cell with L = 3.7,
// one crossing and a 0.3 × 0.3 section gives (3.7 - 0.3) × 2 × 0.3 + 1.11 = 3.15. A negative
// result becomes not set.
float clsEstyFrame::CalcWakuFormArea(float L, float nh, float nv, float w, float h, float A) {
  if (L == kNS || nh == kNS || nv == kNS || w == kNS || h == kNS || A == kNS) return kNS;
  const float x = (L - nh * nv * w) * 2 * h + A;
  return x >= 0 ? x : kNS;
}

// Child beams fill the clear space between the main beams. For in = {7, 5, 8.5, 4}, main width
// 0.3, 2 m spans, no edge beams, 3 spans, spacing 1 and child width 0.2: o0 = 5.8, o1 = 10, o2 =
// 6.5, o3 = 6, so the length is 58 + 39 = 97 m.
float clsEstyFrame::CalcKobariLength(const std::array<float, 4>& in, std::array<float, 4>& out) const {
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float cW = usrCurFrame.usrChildSize.sglWidth;
  const float S = usrCurFrame.sglChildSetWidth;
  const float n = get_SpanNum();
  for (float v : in)
    if (v == kNS) return kNS;
  // A span count that is not set leaves the cross beams uncountable.
  if (m.sglWidth == kNS || m.sglSpanL1 == kNS || m.sglSpanL2 == kNS || cW == kNS || m.sglTopHari1 == kNS ||
      m.sglBtmHari1 == kNS || n == -1 || !(S > 0))
    return kNS;
  const float o0 = in[0] - m.sglWidth * in[3];
  // The floor is taken per span and then multiplied, because a child beam cannot continue its
  // spacing across a main beam.
  const float o1 = std::floor(m.sglSpanL2 / S) * in[1];
  float o2 = in[2] - o1 * cW;
  // Child beams wider in sum than the row leave no room for cross beams, so the length is not set
  // rather than reduced by a negative part.
  if (o2 < 0) o2 = kNS;
  const float o3 = std::floor(m.sglTopHari1 / S) + std::floor(m.sglBtmHari1 / S) + std::floor(m.sglSpanL1 / S) * n;
  out = {o0, o1, o2, o3};
  if (o2 == kNS) return kNS;
  return o0 * o1 + o2 * o3;
}

// ---------------------------------------------------------------- unit price from three sub-items

int32_t clsEstyFrame::CalcGenbaTanka(float L, float F, float w, float h) {
  // A is the concrete volume of one metre of beam, w × h, and r the form area of one metre: 3.15
  // over 3.7 m is about 0.851. A length of zero gives r = 0 so that nothing is divided by it.
  const float A = basMath::MultiplySgl3(1, w, h);
  float r = kNS;
  if (F != kNS && L >= 0) r = L == 0 ? 0 : F / L;
  return BuildGenbaTanka(A, r, "m");
}

// The caller must have set bytLineNo and cleared the class amounts, since the sum at the end takes
// in the sub-amounts and the basis is looked up by line number.
int32_t clsEstyFrame::BuildGenbaTanka(float V, float F, const char* unit) {
  const typBUGA_FR1& b = CastBlock();
  const float FA = EstyGenbaWakuAt(b.Hensei.sglVal, 0);
  float q1 = basMath::MultiplySgl(V, EstyGenbaWakuAt(b.Buga.sglVal, 0));
  float q2 = basMath::MultiplySgl(F, EstyGenbaWakuAt(b.Buga.sglVal, 2));
  float q3 = basMath::MultiplySgl(basMath::MultiplySgl(V, FA), EstyGenbaWakuAt(b.Buga.sglVal, 1));
  AddGenbaSubLine(1, q1, b.sglVal[0]);
  AddGenbaSubLine(2, q2, b.sglVal[1]);
  AddGenbaSubLine(3, q3, b.sglVal[2]);
  AddItemTotal(2, unit, 1, "");
  const size_t k = bytLineNo;
  const float basis = k < intItemFlag.size() ? static_cast<float>(intItemFlag[k]) : 0;
  return basMath::CalcTanka(basis, SumClassAmounts());
}

void clsEstyFrame::AddGenbaSubLine(uint8_t c, float& q, float d) {
  const typPRICE_DATA& p = base_.Price();
  const int row = base_.PartsRow(kCastCode, c);
  std::string unit;
  const std::string name = row ? costline::PartName(p, row, kCastCode, &unit) : "";
  const int32_t price = ProductPrice(c);
  // Rounding comes before the amount and the days, so both agree with the quantity shown on the
  // sub-line. It also changes the caller's variable, as q is a reference.
  q = basMath::RoundOff(q, kEstyGenbaWakuQ);
  const float day = DayPerUnit(d);
  base_.AddAmt(2, 1, name, "", unit, q, price, kNL, "", day, kNS, -1, 0);
  lngSubKingaku[c] = Kingaku(q, price);
  sglSubDay[c] = CalcConstructDays(q, day);
}

// Has a meaningful result after AddGenbaSubLine has filled sglSubDay, so the items call it after
// the unit price.
float clsEstyFrame::SumSubDays() const { return SumDays50(sglSubDay); }

// ---------------------------------------------------------------- work items

void clsEstyFrame::AddGenbaWakuItem(std::array<float, 4>& g) {
  bytLineNo = 1;
  ClearClassAmounts();
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const float W = m.sglWidth, H = m.sglHeight;
  // Besides the length this fills g, whose counts g[3] and g[1] give the form area its crossings
  // on the next line.
  const float L = CalcWakuLength(g);
  const float F = CalcWakuFormArea(L, g[3], g[1], W, H, basMath::MultiplySgl(L, W));
  const std::string kikaku = H != kNS && W != kNS ? MmText(H) + "×" + MmText(W) : "";
  const float Q = basMath::RoundOff(L, 0.01f);
  sglCurSuryo = Q;
  const int32_t P = CalcGenbaTanka(L, F, W, H);
  const float day = SumSubDays();
  PutWorkItem(kikaku, Q, P, "", day);
}

void clsEstyFrame::AddChildBeamItem(std::array<float, 4>& g) {
  bytLineNo = 2;
  std::array<float, 4> g2{};
  const float Lc = CalcKobariLength(g, g2);
  const float cW = usrCurFrame.usrChildSize.sglWidth, cH = usrCurFrame.usrChildSize.sglHeight;
  const float Fc = CalcWakuFormArea(Lc, g2[3], g2[1], cW, cH, basMath::MultiplySgl(Lc, cW));
  ClearClassAmounts();
  // Only sizes that are whole millimetres make the grade text.
  const std::string kikaku = cW > 0 && cH > 0 ? MmText(cH) + "×" + MmText(cW) : "";
  float Q = 0;
  int32_t P = 0;
  // Spacing and both sizes at zero mean there are no child beams: the line stays at quantity 0 and
  // price 0, which is a real zero and not a missing value.
  if (!(usrCurFrame.sglChildSetWidth == 0 && cW == 0 && cH == 0)) {
    Q = basMath::RoundOff(Lc, 0.01f);
    P = CalcGenbaTanka(Lc, Fc, cW, cH);
  }
  const float day = SumSubDays();
  PutWorkItem(kikaku, Q, P, "", day);
}
