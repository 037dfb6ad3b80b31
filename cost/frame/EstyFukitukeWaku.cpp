// Kind 8, the sprayed frame: the cast-in-place frame's geometry, priced
// per metre from the price rows and timed by the frame height.
#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/clsEstyFrame.h"

using basMath::kNL;
using basMath::kNS;

namespace {
constexpr int kSprayCode = 20;  // the sprayed frame's price category, child beams by size class
}  // namespace

void clsEstyFrame::EstyFukitukeWaku() {
  std::array<float, 4> g{};
  AddFukitukeWakuItem(g);
  AddFukitukeKobariItem(g);
  AddUserItem(3);
  bytLineNo = 4;
  const typBUGA_ZAPPI& S = base_.Buga().Frame08.Zappi;
  lngLineKingaku[4] = MiscLong(CalcItemMiscAmount(S));
  AddMiscAndBackfill(S, 4, 5, 6, 7);
}

int16_t clsEstyFrame::GetFukitukeSizeClass(float x) {
  static const float sizes[6] = {150, 200, 300, 400, 500, 600};
  for (int16_t i = 0; i < 6; ++i)
    if (x == sizes[i]) return i;
  return -1;
}

float clsEstyFrame::GetFukitukeDay(float h) const {
  const float x = h * 1000;
  const int16_t k = GetFukitukeSizeClass(x);
  if (k == -1) return 0;
  return DayPerUnit(base_.Buga().Frame08.sglVal[static_cast<size_t>(k)]);
}

void clsEstyFrame::AddFukitukeWakuItem(std::array<float, 4>& g) {
  bytLineNo = 1;
  const float L = CalcWakuLength(g);
  ClearClassAmounts();
  const typFRAME_SIZE& m = usrCurFrame.usrMainSize;
  const std::string kikaku =
      m.sglHeight != kNS && m.sglWidth != kNS ? MmText(m.sglHeight) + "×" + MmText(m.sglWidth) : "";
  const float Q = basMath::RoundOff(L, 0.01f);
  sglCurSuryo = Q;
  const int32_t P = ProductPrice(1);
  const float d = GetFukitukeDay(m.sglHeight);
  PutWorkItem(kikaku, Q, P, "", d);
}

void clsEstyFrame::AddFukitukeKobariItem(std::array<float, 4>& g) {
  bytLineNo = 2;
  std::array<float, 4> g2{};
  const float Lc = CalcKobariLength(g, g2);
  ClearClassAmounts();
  const float cW = usrCurFrame.usrChildSize.sglWidth, cH = usrCurFrame.usrChildSize.sglHeight;
  const std::string kikaku = cW > 0 && cH > 0 ? MmText(cH) + "×" + MmText(cW) : "";
  float Q = 0;
  int32_t P = 0;
  if (!(usrCurFrame.sglChildSetWidth == 0 && cW == 0 && cH == 0)) {
    Q = basMath::RoundOff(Lc, 0.01f);
    // A child beam without both sizes has no size class and so no price.
    P = kNL;
    if (cW != kNS && cH != kNS) {
      const typPRICE_DATA& d = base_.Price();
      const int row = base_.PriceRow(kSprayCode, basMath::GetPlateSizeClass(cW, cH), 0);
      if (row) P = costline::PriceAt(d, row, 1);
    }
  }
  const float d = GetFukitukeDay(cH);
  PutWorkItem(kikaku, Q, P, "", d);
}
