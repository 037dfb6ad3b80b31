/*
 * Handles the drilling type of the steel being edited: its display text, the stored standard type,
 * the check of the ticked boxes, and the save. Callers count types from 1, while MT_SAKUF and the
 * name and diameter arrays count from 0, so every function here shifts by one. CheckDrillTypes
 * yields the type number that SaveDrill takes, and SaveDrill updates the member row in memory only
 * after the database work succeeded.
 */
#include "anchor/designdata/editors/DrillCore.h"

#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace tendonspec {

std::string DrillTypeHeader(int t) {
  if (t < 1 || t > kDrillTypes) return {};
  std::string text;
  bool any = false;
  for (int l = 0; l < 4; ++l) {
    const std::string& line = MemberRow().MT_TYPNAME[static_cast<size_t>(t - 1)][static_cast<size_t>(l)];
    if (vb::RTrim(line).empty()) continue;
    if (l > 0) text += "\n";
    text += line;
    any = true;
  }
  return any ? text : "(未登録)";
}

// A stored "2" comes back as type 3. Text that isn't numeric, or a value outside 0 to 4, gives 0,
// meaning no type.
int16_t StoredDrillType() {
  const std::string& f = MemberRow().MT_STA[static_cast<size_t>(S().intCurSteel) % 7].MT_SAKUF;
  const double v = vb::IsNumeric(f) ? vb::Val(f) : -1;
  return v >= 0 && v <= 4 ? static_cast<int16_t>(v + 1) : 0;
}

// Returns the single ticked type, -1 for none or -2 for several; both negative results show a
// message. Ticks on 2 and 4 set found to 2, then to -2 at the second tick.
int16_t CheckDrillTypes(const std::array<bool, kDrillTypes>& ticked) {
  int16_t found = -1;
  for (int t = 1; t <= kDrillTypes; ++t) {
    if (!ticked[static_cast<size_t>(t - 1)]) continue;
    if (found > 0) {
      found = -2;
      break;
    }
    found = static_cast<int16_t>(t);
  }
  if (found == -1)
    msgbox::Show("削孔種が選択されていません。\r削孔種をひとつ選択してください。", msgbox::vbExclamation, "選択エラー");
  else if (found == -2)
    msgbox::Show("削孔種が複数選択されています。\r削孔種はひとつだけ選択してください。", msgbox::vbExclamation,
                 "選択エラー");
  return found;
}

bool SaveDrill(int16_t standardType, const std::array<std::array<int16_t, kDrillTypes>, kListRows>& diameters) {
  EditState& s = S();
  basDB_TMST::typTMSTREC& live = MemberRow();
  // Type 3 is stored as "2". A type out of range is stored as "0", which StoredDrillType reads
  // back as type 1.
  const std::string sakuf = standardType >= 1 && standardType <= kDrillTypes ? vb::CStr(standardType - 1) : "0";

  // The diameters inside one transaction that commits only once the master
  // row holds the standard type too.
  if (basDB_TENDON::OpenTendonDB() == 0) return false;
  bool ok = basDB_TENDON::BeginTendonTrans();
  const char* reading = "dbTENDON.mdb";  // the catalogue a row copy failed in
  try {
    const int16_t code = CategoryCode(), me = live.MT_MECODE;
    for (int16_t k = 0; ok && k < s.intTendonListNum && k < kListRows; ++k) {
      const basDB_TENDON::typTENDONKEY key{code, me, s.intCurSteel, k};
      basDB_TENDON::typTENDONREC r;
      // A row that can't be found or read fails the whole save, whereas a row with a blank name
      // just ends the list.
      if (basDB_TENDON::SearchTendon(key, key, 0) != 1 || basDB_TENDON::ReadNextTendon(r) != 0) {
        ok = false;
        break;
      }
      if (vb::RTrim(r.strTdName).empty()) break;
      for (size_t t = 0; t < kDrillTypes; ++t) r.intTdSaku[t] = diameters[static_cast<size_t>(k)][t];
      ok = basDB_TENDON::WriteTendon(r) == 0;
    }
    basDB_TMST::typTMSTREC row;
    if (ok) {
      // Switched before the master catalogue is touched, so an error caught below is reported
      // against the right database.
      reading = "dbTMST.mdb";
      ok = basDB_TMST::OpenTmstDB() != 0;
      if (ok) {
        ok = basDB_TMST::SearchTmst(live.MT_CODE, me, live.MT_CODE, me) == 1 && basDB_TMST::ReadNextTmst(row) == 0;
        if (ok) {
          row.MT_STA[static_cast<size_t>(s.intCurSteel) % 7].MT_SAKUF = sakuf;
          ok = basDB_TMST::WriteTmst(row) == 0;
        }
        basDB_TMST::CloseTmstDB();
      }
    }
  } catch (const vb::VbError& e) {
    catalogue::ShowDbError(reading, e.Number(), e.Description());
    basDB_TMST::CloseTmstDB();
    ok = false;
  }
  if (ok)
    ok = basDB_TENDON::CommitTendonTrans();
  else
    basDB_TENDON::RollbackTendonTrans();
  basDB_TENDON::CloseTendonDB();
  // Memory follows last, once the commit has succeeded.
  if (ok) live.MT_STA[static_cast<size_t>(s.intCurSteel) % 7].MT_SAKUF = sakuf;
  return ok;
}

}  // namespace tendonspec
