/*
 * Keeps a private copy of the body lengths in the shared tendon list while they are edited. The
 * constructor fills the copy from S(), CellText and Change work on the type currently set, and Ok
 * writes both types back, so dropping the object without Ok leaves the list as it was.
 */
#include "anchor/designdata/editors/SeeeCore.h"

#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/vb/vb.h"

namespace tendonspec {

SeeeCore::SeeeCore() {
  for (size_t i = 0; i < kListRows; ++i)
    for (size_t t = 0; t < 2; ++t) work_[t][i] = S().usrTendonList[i].usrTdLen[t];
}

bool SeeeCore::Named(int32_t row) {
  return row >= 1 && row <= kListRows && !vb::RTrim(S().usrTendonList[static_cast<size_t>(row - 1)].strTdName).empty();
}

const basDB_TENDON::typTENDONLEN& SeeeCore::Lengths(int16_t type, int32_t row) const {
  // The remainder keeps the index inside the array: row 21 wraps to entry 0.
  return work_[type == 2 ? 1 : 0][static_cast<size_t>(row - 1) % kListRows];
}

std::string SeeeCore::CellText(int32_t col, int32_t row) const {
  const basDB_TENDON::typTENDONLEN& l = Lengths(type_, row);
  int32_t v = 0;
  switch (col) {
    case 2: v = l.intTdMan; break;
    case 3: v = l.intTdFix; break;
    case 4: v = l.intTdRng; break;
    case 5: v = BodyLength(l); break;
    default: return {};
  }
  return v == 0 ? std::string() : vb::CStr(v);
}

std::string SeeeCore::Change(int32_t col, int32_t row, const std::string& text) {
  if (col < 2 || col > 4 || row < 1 || row > kListRows) return {};
  basDB_TENDON::typTENDONLEN& l = work_[type_ == 2 ? 1 : 0][static_cast<size_t>(row - 1)];
  // Text that is not a number stores 0 without reaching CIntBlank.
  const int16_t v = vb::RTrim(text).empty() || !vb::IsNumeric(text) ? int16_t{0} : basAnchor::CIntBlank(text);
  (col == 2 ? l.intTdMan : col == 3 ? l.intTdFix : l.intTdRng) = v;
  return vb::CStr(BodyLength(l));
}

// Names are looked up in the shared list at this moment; entries without one keep their lengths.
void SeeeCore::Ok() const {
  for (int32_t r = 1; r <= kListRows; ++r)
    if (Named(r))
      for (size_t t = 0; t < 2; ++t) S().usrTendonList[static_cast<size_t>(r - 1)].usrTdLen[t] = work_[t][static_cast<size_t>(r - 1)];
}

}  // namespace tendonspec
