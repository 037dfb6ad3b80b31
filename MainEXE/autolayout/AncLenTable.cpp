#include "MainEXE/autolayout/AncLenTable.h"

#include <algorithm>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {
// A length as the cell shows it: to the millimetre. A free length rounded
// up to a unit held as a Single (0.1, 0.3 m) carries that unit's binary
// error, which the plain text of the Double would show (21.0000008344650).
std::string LengthText(double metres) { return vb::CStr(Round3(metres)); }
}  // namespace

double SumFreeLen(std::span<const double> freeLen, int count) {
  double s = 0;
  for (int i = 0; i < count && static_cast<size_t>(i) < freeLen.size(); ++i) s += freeLen[static_cast<size_t>(i)];
  return s;
}

AncLenTable MakeAncLenTable(std::span<const CaseRow> rows, int count, double spacing, double theta,
                            const std::string& modeName, float maxFree) {
  // Rows as the case keeps them, top to bottom: list row i is the anchor
  // numbered i on the drawing. More rows asked for than the case has: the
  // list ends with the case.
  const int n = std::clamp(count, 0, static_cast<int>(rows.size()));

  AncLenTable t;
  std::vector<double> free;
  double sumL = 0;
  for (int i = 0; i < n; ++i) {
    const CaseRow& r = rows[static_cast<size_t>(i)];
    AncLenTable::Row row;
    row.freeColour = static_cast<float>(r.freeLen) > maxFree ? kLenRed : kLenBlack;
    if (r.raised) row.freeColour = kLenBlue;
    row.freeLen = LengthText(r.freeLen);
    row.totalLen = LengthText(r.totalLen);
    // Angles to two decimals, as theta.
    row.slipAngle = vb::Format(r.slipAngle, "0.00");
    t.rows.push_back(std::move(row));
    free.push_back(r.freeLen);
    sumL += r.totalLen;
  }
  const double sumF = SumFreeLen(free, n);
  t.totals[0] = {LengthText(sumF), LengthText(sumL), vb::CStr(theta)};
  if (spacing != 0) {
    t.totals[1][0] = vb::Format(10 / spacing * sumF, "0.00");
    t.totals[1][1] = vb::Format(sumL * (10 / spacing), "0.00");
  } else {
    t.totals[1][0] = t.totals[1][1] = vb::CStr(0.0);
  }
  t.totals[1][2] = modeName;
  return t;
}

}  // namespace autolayout
