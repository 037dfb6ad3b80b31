/*
 * Works on one EditState shared through S(). SetCategory resets it, MemberList maps list items to
 * master rows, SelectMember and SelectSteel pick the row and steel type, and ReadTendons and
 * ReadNames load the catalogue rows for that choice, so the calls depend on each other in this
 * order. SetCell and ClearRow change the working list in memory, and SaveAll writes it out with
 * the plate, nut and load values of the steel type.
 */
#include "anchor/designdata/editors/TendonDataCore.h"

#include <algorithm>
#include <cmath>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "platform/vb/vb.h"

namespace tendonspec {
namespace {

using basDB_TENDON::typTENDONREC;

bool Blank(const std::string& s) { return vb::RTrim(s).empty(); }

// A number that CSng refuses, such as one too large for a float, also counts as 0, so no exception
// leaves a cell edit.
float Sgl(const std::string& s) {
  if (Blank(s) || !vb::IsNumeric(s)) return 0;
  try {
    return vb::CSng(s);
  } catch (const vb::VbError&) {
    return 0;
  }
}

// Position of the category's header row in the method master, or -1 when the category is outside
// the method groups. The members' rows follow the header, which is why MemberList counts from it.
int16_t HeaderPos() {
  const auto& m = basAnchor::g;
  const int16_t c = S().intCurCategory;
  if (c < 0 || c >= m.intMethodGroupNum) return -1;
  return m.intMethodGroup[static_cast<size_t>(c)];
}

// Lists the names that are set and records in map which of the ten each item stands for. With
// names at 0 and 3 and current 3, the items are two, map starts 0, 3 and selected is 1. Map
// elements past the items keep their former values.
NameList Names(const std::array<std::string, 10>& names, std::array<int16_t, 10>& map, int16_t current) {
  NameList l;
  for (int j = 0; j < 10; ++j) {
    if (Blank(names[static_cast<size_t>(j)])) continue;
    if (j == current) l.selected = static_cast<int>(l.items.size());
    map[l.items.size()] = static_cast<int16_t>(j);
    l.items.push_back(vb::RTrim(names[static_cast<size_t>(j)]));
  }
  if (l.items.empty()) l.items.push_back("(未登録)");
  return l;
}

}  // namespace

EditState& S() {
  static EditState s;
  return s;
}

int16_t& SteelTypeIndex() {
  static int16_t i = 0;
  return i;
}

const basDB_TMST::typTMSTREC& CategoryRow() {
  static const basDB_TMST::typTMSTREC none;
  const int16_t h = HeaderPos();
  return h < 0 ? none : basAnchor::g.usrAncMaster[static_cast<size_t>(h)].usrTmst;
}

// An index outside the master yields a static spare row, so callers can take the reference without
// a check; what is written to the spare does not reach the master.
basDB_TMST::typTMSTREC& MemberRow() {
  static basDB_TMST::typTMSTREC none;
  const int16_t m = S().intCurMember;
  if (m < 0 || static_cast<size_t>(m) >= basAnchor::g.usrAncMaster.size()) return none;
  return basAnchor::g.usrAncMaster[static_cast<size_t>(m)].usrTmst;
}

int16_t CategoryCode() { return CategoryRow().MT_CODE; }

bool SetCategory(int16_t menuIndex) {
  if (menuIndex < 0 || menuIndex >= basAnchor::g.intMethodGroupNum) return false;
  // The reset also empties intMemberRow and intMemberNum, so SelectMember does nothing until
  // MemberList has run again.
  S() = EditState{};
  S().intCurCategory = menuIndex;
  SteelTypeIndex() = 0;
  return true;
}

std::vector<std::string> MemberList(bool ddeMode) {
  EditState& s = S();
  const int16_t h = HeaderPos();
  // A damaged header's count below zero lists nothing, as zero does.
  const int n = h < 0 ? 0 : std::max<int>(0, CategoryRow().MT_STANUM);
  struct Slot {
    std::string name, flag;
    int16_t pos = -1;
  };
  // Display numbers start at 1, so slot 0 stays unfilled and slot k belongs to number k.
  std::vector<Slot> slots(static_cast<size_t>(n) + 1);
  const auto& master = basAnchor::g.usrAncMaster;
  for (int e = 1; e <= n && static_cast<size_t>(h + e) < master.size(); ++e) {
    const basDB_TMST::typTMSTREC& m = master[static_cast<size_t>(h + e)].usrTmst;
    // A damaged count may run past the category: its rows end at the next
    // category's (or a free entry).
    if (m.MT_CODE != CategoryRow().MT_CODE || m.MT_MECODE == 0) break;
    int k = 0;
    if (!ddeMode) {
      // Category 9 is ordered by member code, the other categories by display number.
      k = m.MT_CODE == 9 ? m.MT_MECODE : m.MT_MEDISPNO;
    } else {
      if (m.MT_VEK != 0 || vb::Val(m.MT_DLTFLG) != 0) continue;
      k = m.MT_MEDISPNO;
    }
    if (k < 1 || k > n) continue;  // no slot for it
    slots[static_cast<size_t>(k)] = {m.MT_MENAME, m.MT_DLTFLG, static_cast<int16_t>(h + e)};
  }
  std::vector<std::string> items;
  s.intMemberRow.clear();
  for (int k = 1; k <= n; ++k) {
    // A slot that no row filled has an empty flag and is passed over like a deleted one. With n =
    // 3 and slot 2 empty, the list has two items and intMemberRow holds the positions from slots 1
    // and 3.
    if (slots[static_cast<size_t>(k)].flag != "0") continue;
    items.push_back(slots[static_cast<size_t>(k)].name);
    s.intMemberRow.push_back(slots[static_cast<size_t>(k)].pos);
  }
  // Counted before the placeholder is added, so the number stays 0 and SelectMember refuses the
  // placeholder item.
  s.intMemberNum = static_cast<int16_t>(items.size());
  if (items.empty()) {
    s.usrTendonList = {};
    s.intTendonListNum = 0;
    items.push_back("(未登録)");
  }
  return items;
}

void SelectMember(int16_t p) {
  EditState& s = S();
  if (p < 0 || p >= s.intMemberNum) return;
  s.intCurMember = s.intMemberRow[static_cast<size_t>(p)];
  SelectSteel(0);
}

// intCurMember must be set first, because MemberRow reads it to find the steel type's values.
void SelectSteel(int16_t st) {
  EditState& s = S();
  s.intCurSteel = st;
  SteelTypeIndex() = st;
  // The mask and remainder hold the index to 0 to 6: 7 gives 0, and -1 masks to 7 and gives 0 too.
  const basDB_TMST::typTMSTSTA& sta = MemberRow().MT_STA[static_cast<size_t>(st & 7) % 7];
  s.intPlateNo = sta.MT_PLATENO;
  s.intNutNo = sta.MT_NUTNO;
  s.lngTenLD = sta.MT_TENLD;
  s.lngSurLD = sta.MT_SURLD;
}

int16_t ReadTendons() {
  EditState& s = S();
  // Emptied before the catalogue is opened, so a failed open leaves no tendons of the previous
  // choice behind.
  s.usrTendonList = {};
  s.intTendonListNum = 0;
  if (basDB_TENDON::OpenTendonDB() == 0) return -1;
  const int16_t code = CategoryCode(), me = MemberRow().MT_MECODE;
  // The two keys differ in the last number alone, 0 to 9999, which limits the search to one steel
  // type of one member.
  const basDB_TENDON::typTENDONKEY low{code, me, s.intCurSteel, 0}, high{code, me, s.intCurSteel, 9999};
  int16_t n = basDB_TENDON::SearchTendon(low, high, 0);
  int16_t result = n;
  if (n > 0) {
    int16_t i = 0;
    try {
      while (i < kListRows && basDB_TENDON::ReadNextTendon(s.usrTendonList[static_cast<size_t>(i)]) == 0) ++i;
    } catch (const vb::VbError& e) {
      // A row the copy cannot take (a column missing or out of range).
      catalogue::ShowDbError("dbTENDON.mdb", e.Number(), e.Description());
      result = -1;
    }
    // The rows really copied replace the number found: 25 matches give 20, the size of the working
    // list.
    if (result >= 0) result = i;
  }
  s.intTendonListNum = result > 0 ? result : 0;
  basDB_TENDON::CloseTendonDB();
  return result;
}

int16_t ReadNames() {
  EditState& s = S();
  if (basDB_NAME::OpenNameDB() == 0) return -1;
  const basDB_NAME::typNAMEKEY key{CategoryCode(), MemberRow().MT_MECODE};
  int16_t result = 0;
  const int16_t found = basDB_NAME::SearchName(key, key);
  if (found < 0) {
    result = -1;
  } else if (found > 0) {
    basDB_NAME::typNAMEREC r;
    try {
      const int16_t rd = basDB_NAME::ReadNextName(r);
      if (rd == 0) s.usrCurNameRow = r;
      else if (rd == 1) result = -1;
    } catch (const vb::VbError& e) {
      catalogue::ShowDbError("dbNAME.mdb", e.Number(), e.Description());
      result = -1;
    }
  } else {
    // With no row stored, the names are blanked and the member's key is set, so the row in memory
    // no longer belongs to the member shown before.
    basDB_NAME::ClearNameRec(s.usrCurNameRow);
    s.usrCurNameRow.Key = key;
    result = 1;
  }
  basDB_NAME::CloseNameDB();
  return result;
}

NameList PlateList() { return Names(S().usrCurNameRow.strNmPlate, S().intPlateMap, S().intPlateNo); }
NameList NutList() { return Names(S().usrCurNameRow.strNmNat, S().intNutMap, S().intNutNo); }

// Resets field by field instead of assigning a fresh record; fields not listed, such as Key and
// intTdN, keep their values.
void ClearRow(int32_t row) {
  if (row < 1 || row > kListRows) return;
  typTENDONREC& e = S().usrTendonList[static_cast<size_t>(row - 1)];
  e.strTdFlg = "0";
  e.strTdName.clear();
  e.sngTdDiameter = 0;
  e.sngTdSyutyou = 0;
  e.lngTdTenLd = {};
  e.lngTdSurLd = {};
  e.intTdRemain = 0;
  e.usrTdPlate = {};
  e.usrTdLen = {};
  e.intTdSslLsa = 0;
  e.sngTdSslD2 = 0;
  e.intTdSslL1 = 0;
  e.intTdSslL2 = 0;
  e.sngTdSslD3 = 0;
  e.intTdSslL3 = 0;
  e.intTdSaku = {};
  e.sngTdRsiDt = 0;
  e.sngTdRsiMansyon = 0;
  e.sngTdSentanLen = 0;
}

bool SetCell(int32_t col, int32_t row, const std::string& text, int16_t unit) {
  if (row < 1 || row > kListRows) return true;
  EditState& s = S();
  typTENDONREC& e = s.usrTendonList[static_cast<size_t>(row - 1)];
  const size_t u = unit == 0 ? 0 : 1;
  auto lng = [&] { return Blank(text) || !vb::IsNumeric(text) ? 0 : basAnchor::CLngBlank(text); };
  auto integer = [&] { return Blank(text) || !vb::IsNumeric(text) ? int16_t{0} : basAnchor::CIntBlank(text); };
  basDB_TENDON::typTENDONPLATE& plate = e.usrTdPlate[static_cast<size_t>(s.intPlateNo % 10)];
  switch (col) {
    case 1:
      // A row without a name cannot be ticked: its flag stays "0" whatever the text.
      e.strTdFlg = Blank(e.strTdName) ? "0" : (Sgl(text) != 0 ? "1" : "0");
      break;
    case 2:
      // Erasing a name clears the row's values with it. Naming a nameless row ticks it, while
      // renaming a named one leaves its tick alone.
      if (Blank(text)) {
        if (!Blank(e.strTdName)) ClearRow(row);
      } else {
        if (Blank(e.strTdName)) e.strTdFlg = "1";
        e.strTdName = vb::RTrim(text);
      }
      break;
    case 3:
      // Checked before the store, so a refused text leaves the former perimeter in place.
      if (PerimeterRefused(text)) return false;
      e.sngTdSyutyou = Sgl(text);
      break;
    case 4: e.lngTdTenLd[u] = lng(); break;
    case 5: e.lngTdSurLd[u] = lng(); break;
    case 6: e.intTdRemain = integer(); break;
    case 7: plate.intTdPltLeg = integer(); break;
    case 8: plate.intTdPltThk = integer(); break;
    case 9: plate.sngTdPltH = Sgl(text); break;
    case 10: e.usrTdPlate[static_cast<size_t>(s.intNutNo % 10)].sngTdNut = Sgl(text); break;
    // Rounds to a whole number, halves to the even one in the default rounding mode: 2.5 gives 2
    // and 3.5 gives 4.
    case 11: e.intTdN = static_cast<int16_t>(std::nearbyint(Sgl(text))); break;
    default: break;
  }
  return true;
}

bool PerimeterRefused(const std::string& text) {
  return basAnchor::CheckInputValue("見かけの周長", text, 1.0f, 999.99f, 1, "0.00") != 0;
}

bool AllNamed(int32_t rows) {
  for (int32_t r = 1; r <= rows && r <= kListRows; ++r)
    if (Blank(S().usrTendonList[static_cast<size_t>(r - 1)].strTdName)) return false;
  return true;
}

bool SaveAll() {
  EditState& s = S();
  basDB_TMST::typTMSTREC& live = MemberRow();
  // Edits go into a copy; the live row takes them at the very end, so an earlier failure leaves it
  // untouched.
  basDB_TMST::typTMSTREC edited = live;
  basDB_TMST::typTMSTSTA& sta = edited.MT_STA[static_cast<size_t>(s.intCurSteel % 7)];
  sta.MT_PLATENO = s.intPlateNo;
  sta.MT_NUTNO = s.intNutNo;
  sta.MT_TENLD = s.lngTenLD;
  sta.MT_SURLD = s.lngSurLD;

  // The tendons first, inside one transaction that only commits once the
  // master row is written too.
  if (basDB_TENDON::OpenTendonDB() == 0) return false;
  bool ok = basDB_TENDON::BeginTendonTrans();
  const int16_t code = CategoryCode(), me = edited.MT_MECODE;
  int16_t n = 0;
  for (int i = 0; ok && i < kListRows; ++i) {
    // A copy again, so the renumbered key does not show in the working list if the save fails.
    typTENDONREC e = s.usrTendonList[static_cast<size_t>(i)];
    if (Blank(e.strTdName)) continue;
    // n grows with each row written, which closes the gaps: entries 0 and 2 named with 1 blank
    // become numbers 0 and 1.
    e.Key = {code, me, s.intCurSteel, n};
    if (basDB_TENDON::WriteTendon(e) != 0) ok = false;
    else ++n;
  }
  // Removes the numbers left over from the last read: with five read and three written, 3 and 4
  // are deleted.
  for (int16_t k = n; ok && k < s.intTendonListNum; ++k)
    if (basDB_TENDON::DeleteTendon({code, me, s.intCurSteel, k}) != 0) ok = false;
  if (ok) {
    ok = basDB_TMST::OpenTmstDB() != 0;
    if (ok) {
      ok = basDB_TMST::WriteTmst(edited) == 0;
      basDB_TMST::CloseTmstDB();
    }
  }
  if (ok) ok = basDB_TENDON::CommitTendonTrans();
  else basDB_TENDON::RollbackTendonTrans();
  basDB_TENDON::CloseTendonDB();
  if (!ok) return false;
  live = edited;
  // The count goes to 0 with the list, and the delete loop relies on it, so ReadTendons has to run
  // before the next edit and save.
  s.usrTendonList = {};
  s.intTendonListNum = 0;
  return true;
}

std::string ReplyText(const ReplyInput& in, const std::array<typTENDONREC, kListRows>& list) {
  if (in.activeRow < 1) return "CANCELED";
  const std::string none = "-9e32";
  // Blank text gives the marker for no value. 12345 becomes 123.45, is cut to 123 and gives 12.3;
  // cutting instead of rounding keeps the reply from exceeding the load.
  auto kn = [&](const std::string& t) {
    const std::string v = vb::Trim(t);
    if (v.empty()) return none;
    // N to kN with one decimal, cut.
    return vb::CStr(std::trunc(vb::Val(v) / 100.0) / 10.0);
  };
  std::string saku = none;
  const size_t i = static_cast<size_t>(in.activeRow - 1);
  if (i < list.size()) {
    const int16_t t = in.sakuType;
    // A drilling type outside 0 to 4 is treated like a stored diameter of 0, and both reply with
    // the marker.
    const int16_t d = t >= 0 && t <= 4 ? list[i].intTdSaku[static_cast<size_t>(t)] : 0;
    if (d != 0) saku = vb::CStr(d);
  }
  std::string r;
  r += vb::Trim(in.member) + ",";
  r += in.steelCaption + ",";
  r += in.name + ",";
  r += (in.perimeterHidden || vb::Trim(in.perimeter).empty() ? none : in.perimeter) + ",";
  r += saku + ",";
  r += kn(in.tensile) + ",";
  r += kn(in.yield) + ",";
  return r;
}

int32_t BodyLength(const basDB_TENDON::typTENDONLEN& len) {
  // Summed in 32 bits, since three 16-bit lengths can pass 32767: 20000 + 10000 + 5000 gives
  // 35000.
  return static_cast<int32_t>(len.intTdMan) + len.intTdFix + len.intTdRng;
}

}  // namespace tendonspec
