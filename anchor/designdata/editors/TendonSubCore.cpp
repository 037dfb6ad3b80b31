/*
 * Lets the method-specific dialogs edit a copy of the shared tendon list. The kind given to
 * SubDataCore decides which fields CellText shows and Change stores for a column, and Ok copies
 * that kind's block of fields back for named entries. The tip length has no such copy:
 * TipLengthText reads the shared list and TipLengthOk writes the grid's texts straight into it.
 */
#include "anchor/designdata/editors/TendonSubCore.h"

#include <cmath>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/vb/vb.h"

namespace tendonspec {
namespace {

using basDB_TENDON::typTENDONREC;

float Sgl(const std::string& s) {
  if (vb::Trim(s).empty() || !vb::IsNumeric(s)) return 0;
  try {
    return vb::CSng(s);
  } catch (const vb::VbError&) {
    return 0;
  }
}

// A number outside the 16-bit range makes the conversion throw and is stored as 0.
int16_t Int(const std::string& s) {
  if (vb::Trim(s).empty() || !vb::IsNumeric(s)) return 0;
  try {
    return basAnchor::CIntBlank(s);
  } catch (const vb::VbError&) {
    return 0;
  }
}

// The SSL block travels whole; the RSI pair likewise.
void CopySsl(const typTENDONREC& from, typTENDONREC& to) {
  to.intTdSslLsa = from.intTdSslLsa;
  to.sngTdSslD2 = from.sngTdSslD2;
  to.intTdSslL1 = from.intTdSslL1;
  to.intTdSslL2 = from.intTdSslL2;
  to.sngTdSslD3 = from.sngTdSslD3;
  to.intTdSslL3 = from.intTdSslL3;
  to.sngTdSslDs = from.sngTdSslDs;
  to.sngTdSslF = from.sngTdSslF;
  to.sngTdSslShiatutai = from.sngTdSslShiatutai;
}

void CopyRsi(const typTENDONREC& from, typTENDONREC& to) {
  to.sngTdRsiDt = from.sngTdRsiDt;
  to.sngTdRsiMansyon = from.sngTdRsiMansyon;
}

}  // namespace

// The whole list is copied, named or not, so row r stands for the same entry here and in the
// shared list.
SubDataCore::SubDataCore(Kind kind) : kind_(kind) { work_ = S().usrTendonList; }

// Looks at the shared list, not the copy, so it works without an object and TipLengthOk can use
// it.
bool SubDataCore::Named(int32_t row) {
  return row >= 1 && row <= kListRows && !vb::RTrim(S().usrTendonList[static_cast<size_t>(row - 1)].strTdName).empty();
}

int32_t SubDataCore::NamedRows() {
  int32_t n = 0;
  for (int32_t r = 1; r <= kListRows; ++r) n += Named(r) ? 1 : 0;
  return n;
}

std::string SubDataCore::CellText(int32_t col, int32_t row) const {
  if (row < 1 || row > kListRows) return {};
  const typTENDONREC& e = work_[static_cast<size_t>(row - 1)];
  switch (kind_) {
    case kSslCe:
    case kQsa:
      if (col == 2) return vb::CStr(e.intTdSslL2);
      if (col == 3) return vb::CStr(e.intTdSslL3);
      if (col == 4) return vb::CStr(e.sngTdSslDs);
      break;
    case kSslM:
    case kSslP:
      // Rounding to whole millimetres hides the float's error: 1.234 m is held as slightly less
      // but shows 1234.
      if (col == 2) return vb::CStr(e.sngTdSslF);
      // The table holds metres, the grid millimetres.
      if (col == 3) return vb::CStr(std::round(static_cast<double>(e.sngTdSslShiatutai) * 1000.0));
      break;
    case kRsi:
      // A diameter of 0 shows as an empty cell, whereas the column beside it shows "0".
      if (col == 2) return e.sngTdRsiDt == 0 ? std::string() : vb::CStr(e.sngTdRsiDt);
      if (col == 3) return vb::CStr(e.sngTdRsiMansyon);
      break;
  }
  return {};
}

void SubDataCore::Change(int32_t col, int32_t row, const std::string& text) {
  if (row < 1 || row > kListRows) return;
  typTENDONREC& e = work_[static_cast<size_t>(row - 1)];
  // The columns must match those in CellText, or an edit would land in another field than the one
  // displayed.
  switch (kind_) {
    case kSslCe:
    case kQsa:
      if (col == 2) e.intTdSslL2 = Int(text);
      else if (col == 3) e.intTdSslL3 = Int(text);
      else if (col == 4) e.sngTdSslDs = Sgl(text);
      break;
    case kSslM:
    case kSslP:
      // Column 3 is turned back into metres, so 850 typed is stored as 0.85.
      if (col == 2) e.sngTdSslF = Sgl(text);
      else if (col == 3) e.sngTdSslShiatutai = static_cast<float>(static_cast<double>(Sgl(text)) / 1000.0);
      break;
    case kRsi:
      if (col == 2) e.sngTdRsiDt = Sgl(text);
      else if (col == 3) e.sngTdRsiMansyon = Sgl(text);
      break;
  }
}

void SubDataCore::Ok() const {
  for (int32_t r = 1; r <= kListRows; ++r) {
    if (!Named(r)) continue;
    typTENDONREC& live = S().usrTendonList[static_cast<size_t>(r - 1)];
    // Copying one block leaves the other as it is in the shared list, so an OK for kRsi does not
    // undo SSL values stored meanwhile.
    if (kind_ == kRsi) CopyRsi(work_[static_cast<size_t>(r - 1)], live);
    else CopySsl(work_[static_cast<size_t>(r - 1)], live);
  }
}

std::string TipLengthText(int32_t row) {
  if (!SubDataCore::Named(row)) return {};
  return vb::CStr(S().usrTendonList[static_cast<size_t>(row - 1)].sngTdSentanLen);
}

void TipLengthOk(const std::vector<std::string>& texts) {
  for (int32_t r = 1; r <= kListRows; ++r) {
    if (!SubDataCore::Named(r)) continue;
    // texts[0] belongs to row 1. A named row past the end of the texts gets 0, just like an empty
    // text.
    const std::string t = static_cast<size_t>(r - 1) < texts.size() ? texts[static_cast<size_t>(r - 1)] : std::string();
    S().usrTendonList[static_cast<size_t>(r - 1)].sngTdSentanLen = vb::Trim(t).empty() ? 0.0f : Sgl(t);
  }
}

}  // namespace tendonspec
