/*
 * Works out what is shown for one layout case and which case comes next. CaseShown fills the
 * display values and red flags from the case's result record, while GetIndex and Step yield
 * zero-based case indexes. Nothing is kept between calls.
 */
#include "MainEXE/autolayout/CasePanel.h"

namespace casepanel {

int AncCount(const autolayout::LayoutCase& c) { return static_cast<int>(c.rows.size()); }

// Type 6 checks only an upper limit, type 7 takes the stored verdict, and other types also need a
// length above zero. The negated comparisons turn a NaN length red.
bool BodyLenRed(const TypKekka& k, const AncLimit& lim) {
  if (k.intKekkaType == 6) return !(k.Tei_la <= lim.pusrKUSABI.sngUpp);
  if (k.intKekkaType == 7) return k.QSAL2Hantei != 0;
  return !(k.Kettei_La > 0 && k.Kettei_La <= lim.pusrM2.sngUpp);
}

Shown CaseShown(const TypKekka& k, int ancCount, double vertical, const AncLimit& lim, int n, int count) {
  Shown s;
  s.spacing = k.Kankaku;
  s.vertical = vertical;
  s.rows = k.Dansuu;
  s.incline = k.Anckeikaku;
  s.bodyLen = k.Kettei_La;
  s.force = k.AncRyoku;
  s.kind = k.Syubetu;
  s.tendon = k.Tendon;
  // Inclination outside its limits marks the angle; any other failure the
  // kind and the tendon.
  s.inclineRed = k.ErrNo == 7;
  s.kindRed = k.ErrNo != 0 && k.ErrNo != 7;
  s.bodyRed = BodyLenRed(k, lim);
  // Rows whose anchors found no anchorage ground count as placed but not
  // anchored: the field turns red for them too.
  s.rowsRed = ancCount != k.Dansuu;
  s.counter = n + 1;
  s.total = count;
  return s;
}

int GetIndex(const std::vector<autolayout::LayoutCase>& cases, int count, float spacing, int16_t rows, float incline,
             const std::string& kind) {
  if (count <= 0) return 0;
  const int upper = static_cast<int>(cases.size()) - 1;
  int i = 0;
  // Stops before the last entry, so without a match the last index results: 4 for five cases.
  for (; i < upper; ++i) {
    const TypKekka& k = cases[static_cast<size_t>(i)].kekka;
    // Floats are compared exactly, so pass values taken unrounded from a case.
    if (k.Kankaku == spacing && k.Dansuu == rows && k.Anckeikaku == incline && k.Syubetu == kind) break;
  }
  return i == count ? count - 1 : i;
}

int Step(int index, int button, int count) {
  if (count <= 0) return index;
  switch (button) {
    case 0: return 0;
    case 1: return index > 0 ? index - 1 : index;
    case 2: return index < count - 1 ? index + 1 : index;
    // Buttons other than 0 to 2 go to the last case.
    default: return count - 1;
  }
}

std::array<std::array<double, 2>, 4> Ranges(const LayoutConditions& lc) {
  std::array<std::array<double, 2>, 4> r{};
  for (size_t i = 0; i < 2; ++i) {
    const double a = lc.AutoCalcRangeA[i];
    r[0][i] = a;
    // A nonzero type gives both entries the same fixed spacing; otherwise they scale with a, so
    // ratio 1.5 turns 2 and 3 into 3 and 4.5.
    r[1][i] = lc.TateKankakuType != 0 ? lc.TateKankakuKotei : lc.TateKankakuRitu * a;
    r[2][i] = lc.AutoCalcRangeM[i];
    r[3][i] = lc.AutoCalcRangeAlpha[i];
  }
  return r;
}

}  // namespace casepanel
