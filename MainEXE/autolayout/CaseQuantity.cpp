/*
 * Gathers the drilling lengths of one anchor row into quantity columns and later rounds the
 * finished row in place. CaseQuantityRow keeps full precision, because RoundQuantityRow needs the
 * unrounded anchor length to work out the remainder.
 */
#include "MainEXE/autolayout/CaseQuantity.h"

#include <vector>

#include "platform/vb/vb.h"

namespace autolayout {

namespace {
double Round1(double v) { return vb::Val(vb::Format(v, "0.0")); }
}  // namespace

CDataAncTyouItem CaseQuantityRow(const std::array<double, 11>& dig, double frameThick, const SoilColumns& columns) {
  CDataAncTyouItem item;
  // Class 1 is left out here; its length joins the head thickness below. With the default table,
  // classes 2 and 3 both add to column 1.
  for (size_t j = 2; j <= 10; ++j) {
    const int col = columns[j];
    const double len = dig[j];
    if (len == 0 || col < 1 || col > CDataAncTyouItem::kSoilClasses) continue;
    double cur = item.SakukouAt(col);
    if (cur == vb::kNotEnteredDbl) cur = 0;
    item.SetSakukouList(cur + len, col);
  }
  item.HanPlateAtusa = frameThick;
  if (dig[1] != 0) item.HanPlateAtusa += dig[1];
  const double L = item.AnchorTyou();
  // A row without drilling has no anchor length to name it by.
  if (L != vb::kNotEnteredDbl) item.AncName = vb::Format(L, "0.0") + "m タイプ";
  return item;
}

void RoundQuantityRow(CDataAncTyouItem& row) {
  const double anchor = row.AnchorTyou();
  if (row.HanPlateAtusa != vb::kNotEnteredDbl) row.HanPlateAtusa = Round1(row.HanPlateAtusa);
  std::vector<double> cols = row.SakukouList();
  int longest = 0;
  double best = -1.0;
  for (size_t k = 0; k < cols.size(); ++k)
    if (cols[k] != vb::kNotEnteredDbl && cols[k] > best) {
      best = cols[k];
      longest = static_cast<int>(k) + 1;
    }
  double D = row.HanPlateAtusa == vb::kNotEnteredDbl ? 0 : row.HanPlateAtusa;
  for (size_t k = 0; k < cols.size(); ++k) {
    if (cols[k] == vb::kNotEnteredDbl) continue;
    cols[k] = Round1(cols[k]);
    if (static_cast<int>(k) + 1 != longest) D += cols[k];
  }
  // With thickness 0.34, columns 1.24 and 5.24 and an anchor length of 6.82, D is 0.3 + 1.2 = 1.5,
  // so the longest column becomes 6.8 - 1.5 = 5.3, not its own 5.2.
  if (longest > 0 && anchor != vb::kNotEnteredDbl) cols[static_cast<size_t>(longest - 1)] = Round1(anchor) - D;
  row.SetSakukouList(std::move(cols));
}

}  // namespace autolayout
