#include "MainEXE/autolayout/AncLenTable.h"

#include <algorithm>

#include "platform/vb/vb.h"

namespace autolayout {

double SumFreeLen(std::span<const double> freeLen, int count) {
  double s = 0;
  for (int i = 0; i < count && static_cast<size_t>(i) < freeLen.size(); ++i) s += freeLen[static_cast<size_t>(i)];
  return s;
}

AncLenTable MakeAncLenTable(std::span<const CaseRow> rows, int count, double spacing, double theta,
                            const std::string& modeName, float maxFree) {
  std::vector<const CaseRow*> order;
  for (const CaseRow& r : rows) order.push_back(&r);
  std::stable_sort(order.begin(), order.end(), [](const CaseRow* x, const CaseRow* y) { return x->placeNo < y->placeNo; });
  // More rows asked for than the case has: the list ends with the case.
  const int n = std::clamp(count, 0, static_cast<int>(order.size()));

  AncLenTable t;
  std::vector<double> free;
  double sumL = 0;
  for (int i = 0; i < n; ++i) {
    const CaseRow& r = *order[static_cast<size_t>(i)];
    AncLenTable::Row row;
    row.freeColour = static_cast<float>(r.freeLen) > maxFree ? kLenRed : kLenBlack;
    if (r.raised) row.freeColour = kLenBlue;
    row.freeLen = vb::CStr(r.freeLen);
    row.totalLen = vb::CStr(r.totalLen);
    row.slipAngle = vb::CStr(r.slipAngle);
    t.rows.push_back(std::move(row));
    free.push_back(r.freeLen);
    sumL += r.totalLen;
  }
  const double sumF = SumFreeLen(free, n);
  t.totals[0] = {vb::CStr(sumF), vb::CStr(sumL), vb::CStr(theta)};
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
