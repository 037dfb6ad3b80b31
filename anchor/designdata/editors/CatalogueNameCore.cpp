/*
 * Keeps the user's own tendon members and the editable names consistent between the catalogue
 * databases and the master rows in basAnchor::g.usrAncMaster. Member edits find the category's
 * header row, check duplicates and use against memory, write through a Change, and touch the
 * master only after Finish returns true. Members are numbered upward from the header, so row
 * position, member code and the header's count depend on each other. The plate, nut and
 * drilling-type names follow the same order, database first and memory after, but each writes a
 * single row without a Change.
 */
#include "anchor/designdata/editors/CatalogueNameCore.h"

#include <algorithm>
#include <cstdint>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "anchor/designdata/editors/TendonDataCore.h"
#include "anchor/input/draw/basUnicode.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace tendonspec {
namespace {

constexpr int16_t kUserCategory = 9;
constexpr const char* kTmstFailed = "テンドンマスタファイルの更新に失敗しました";

bool Blank(const std::string& s) { return vb::RTrim(s).empty(); }

// A row counts as deleted only when its flag is a nonzero number, such as the "1" DeleteUserMember
// writes. A flag that isn't numeric leaves the row live.
bool Live(const basDB_TMST::typTMSTREC& r) {
  return !vb::IsNumeric(r.MT_DLTFLG) || vb::Val(r.MT_DLTFLG) == 0;
}

constexpr const char* kTmstBroken = "テンドンマスタファイルが破壊されている";

// Master position of the first header row of the user's category, -1 none.
int16_t UserHeader() {
  const auto& m = basAnchor::g;
  // Bounded by both the stored group count and the vector's size, so a count larger than the
  // vector can't index past its end. A header position outside the master is skipped, not treated
  // as the end.
  for (int16_t i = 0; i < m.intMethodGroupNum && static_cast<size_t>(i) < m.intMethodGroup.size(); ++i) {
    const int16_t h = m.intMethodGroup[static_cast<size_t>(i)];
    if (h >= 0 && static_cast<size_t>(h) < m.usrAncMaster.size() &&
        m.usrAncMaster[static_cast<size_t>(h)].usrTmst.MT_CODE == kUserCategory)
      return h;
  }
  return -1;
}

// The sign test has to come first: -1, which stands for a new member, would turn into a huge index
// in the cast.
bool ValidPos(int16_t pos) { return pos >= 0 && static_cast<size_t>(pos) < basAnchor::g.usrAncMaster.size(); }

// The header row of the user's category, when its member count can number
// a further member (a damaged count below zero would give codes of 0 or
// less, and code 0 is the header's own); -1 otherwise.
int16_t UsableUserHeader() {
  const int16_t h = UserHeader();
  if (h < 0) return -1;
  const int16_t n = basAnchor::g.usrAncMaster[static_cast<size_t>(h)].usrTmst.MT_STANUM;
  // INT16_MAX is refused because the next member code is the count plus one, and 32768 doesn't fit
  // in int16_t.
  return n >= 0 && n < INT16_MAX ? h : -1;
}

void Warn(const std::string& text, const char* title) { msgbox::Show(text, msgbox::vbExclamation, title); }

// Deletes every tendon row between the keys; false after a failure (reported).
bool DeleteTendons(const basDB_TENDON::typTENDONKEY& low, const basDB_TENDON::typTENDONKEY& high) {
  const int16_t n = basDB_TENDON::SearchTendon(low, high, 0);
  if (n < 0) return false;
  // Keys are gathered in full before the first delete, so no row is removed while the search
  // result is still being read.
  std::vector<basDB_TENDON::typTENDONKEY> keys;
  try {
    basDB_TENDON::typTENDONREC r;
    for (int16_t i = 0; i < n && basDB_TENDON::ReadNextTendon(r) == 0; ++i) keys.push_back(r.Key);
  } catch (const vb::VbError& e) {
    catalogue::ShowDbError("dbTENDON.mdb", e.Number(), e.Description());
    return false;
  }
  for (const auto& k : keys)
    if (basDB_TENDON::DeleteTendon(k) != 0) return false;
  return true;
}

// The catalogues a change touches, opened with a transaction each; Finish
// commits all of them or rolls all back, and closes them.
class Change {
 public:
  Change(bool tmst, bool tendon, bool name) : tmst_(tmst), tendon_(tendon), name_(name) {}
  bool Open() {
    if (tmst_ && !(tmstOpen_ = basDB_TMST::OpenTmstDB() != 0)) return false;
    if (tendon_ && !(tendonOpen_ = basDB_TENDON::OpenTendonDB() != 0)) return false;
    if (name_ && !(nameOpen_ = basDB_NAME::OpenNameDB() != 0)) return false;
    // Transactions begin only after every requested catalogue is open. If the tendon catalogue
    // fails to open, for example, Finish has just the master catalogue to close and no transaction
    // to end.
    if (tmst_ && !(tmstTrans_ = basDB_TMST::BeginTmstTrans())) return false;
    if (tendon_ && !(tendonTrans_ = basDB_TENDON::BeginTendonTrans())) return false;
    if (name_ && !(nameTrans_ = basDB_NAME::BeginNameTrans())) return false;
    return true;
  }
  // The master row last: it is what the lists show.
  bool Finish(bool ok) {
    // The comma clears the flag whether or not the commit succeeded. A failed commit turns ok
    // false, so the catalogues after it skip their commit, keep their flag and reach the rollback
    // lines below.
    if (ok && nameTrans_) ok = basDB_NAME::CommitNameTrans(), nameTrans_ = false;
    if (ok && tendonTrans_) ok = basDB_TENDON::CommitTendonTrans(), tendonTrans_ = false;
    if (ok && tmstTrans_) ok = basDB_TMST::CommitTmstTrans(), tmstTrans_ = false;
    if (nameTrans_) basDB_NAME::RollbackNameTrans();
    if (tendonTrans_) basDB_TENDON::RollbackTendonTrans();
    if (tmstTrans_) basDB_TMST::RollbackTmstTrans();
    nameTrans_ = tendonTrans_ = tmstTrans_ = false;
    if (nameOpen_) basDB_NAME::CloseNameDB();
    if (tendonOpen_) basDB_TENDON::CloseTendonDB();
    if (tmstOpen_) basDB_TMST::CloseTmstDB();
    nameOpen_ = tendonOpen_ = tmstOpen_ = false;
    return ok;
  }
  // After an explicit Finish all flags are false and this does nothing. On an early exit or an
  // exception it rolls back and closes whatever is still open.
  ~Change() { Finish(false); }

 private:
  bool tmst_, tendon_, name_;
  bool tmstOpen_ = false, tendonOpen_ = false, nameOpen_ = false;
  bool tmstTrans_ = false, tendonTrans_ = false, nameTrans_ = false;
};

}  // namespace

UserMemberList UserMembers() {
  UserMemberList l;
  l.items.push_back("(新規登録)");
  l.positions.push_back(-1);
  const int16_t h = UsableUserHeader();
  if (h < 0) {
    msgbox::Show(kTmstBroken, msgbox::vbOKOnly, "");
    l.broken = true;
    return l;
  }
  const auto& master = basAnchor::g.usrAncMaster;
  const int16_t n = master[static_cast<size_t>(h)].usrTmst.MT_STANUM;
  // Member e sits e rows behind the header: with the header at 10 and a count of 3, rows 11 to 13
  // are read. Deleted members still take up a row and a number, so they are skipped rather than
  // ending the loop.
  for (int16_t e = 1; e <= n; ++e) {
    const int16_t pos = static_cast<int16_t>(h + e);
    if (!ValidPos(pos)) break;
    const basDB_TMST::typTMSTREC& m = master[static_cast<size_t>(pos)].usrTmst;
    // A damaged count may run past the category's rows.
    if (m.MT_CODE != kUserCategory || m.MT_MECODE == 0) break;
    if (!Live(m)) continue;
    // Taken before the push, so the list's size is the index this item is about to get. If the
    // current member isn't listed, selected stays 0, the new-member item.
    if (pos == S().intCurMember) l.selected = static_cast<int>(l.items.size());
    l.items.push_back(m.MT_MENAME);
    l.positions.push_back(pos);
  }
  return l;
}

// Two sources count as use: the selection mark on the master row, and any tendon of the current
// case with the same category, member and steel codes. An invalid position or a steel outside 0 to
// 6 reports false.
bool InUse(int16_t masterPos, int16_t steel) {
  if (!ValidPos(masterPos) || steel < 0 || steel > 6) return false;
  const basAnchor::typANCMASTER& e = basAnchor::g.usrAncMaster[static_cast<size_t>(masterPos)];
  if (e.intSelect[static_cast<size_t>(steel)] == 1) return true;
  const typANCINF& a = morlak::g.usrAnc;
  for (int t = 0; t < a.intTendonNum && static_cast<size_t>(t) < a.usrTENDON.size(); ++t) {
    const typTENINF& ten = a.usrTENDON[static_cast<size_t>(t)];
    if (ten.intCode == e.usrTmst.MT_CODE && ten.intMeCode == e.usrTmst.MT_MECODE && ten.intStaNo == steel)
      return true;
  }
  return false;
}

// All checks run before a catalogue is opened. A negative masterPos registers a new member, which
// also raises the header's count; otherwise only the member's own row and its dropped steels'
// tendons change.
bool SaveUserMember(int16_t masterPos, const std::string& name, const std::array<std::string, 7>& steelNames,
                    const std::vector<int16_t>& listed) {
  const int16_t h = UsableUserHeader();
  if (h < 0) {
    msgbox::Show(kTmstBroken, msgbox::vbOKOnly, "");
    return false;
  }
  if (masterPos >= 0 && !ValidPos(masterPos)) return false;
  auto& master = basAnchor::g.usrAncMaster;
  for (int16_t p : listed) {
    // Skips the member being edited, so saving it under its unchanged name is no duplicate, and
    // the -1 of the new-member item. Trailing blanks don't make names differ.
    if (p == masterPos || !ValidPos(p)) continue;
    if (vb::RTrim(master[static_cast<size_t>(p)].usrTmst.MT_MENAME) == vb::RTrim(name)) {
      Warn("同一の鋼材が既に登録されています。\r再度確認してください。", "入力エラー");
      return false;
    }
  }
  // Header and entry are copies, so the master stays as it was if anything below fails.
  basDB_TMST::typTMSTREC header = master[static_cast<size_t>(h)].usrTmst;
  basDB_TMST::typTMSTREC entry;
  if (masterPos >= 0) {
    entry = master[static_cast<size_t>(masterPos)].usrTmst;
    for (int16_t s = 0; s < 7; ++s)
      if (InUse(masterPos, s) && Blank(steelNames[static_cast<size_t>(s)])) {
        Warn("規格(" + vb::RTrim(entry.MT_STA[static_cast<size_t>(s)].MT_STANAME) +
                 ")は使用中なので削除できません。\r再度確認してください。",
             "更新エラー");
        return false;
      }
  } else {
    basDB_TMST::ClearTmstRec(entry);
    entry.MT_CODE = kUserCategory;
    // The count includes deleted members, so a code is never handed out twice: with 3 registered,
    // one of them deleted, the new member still gets 4.
    entry.MT_MECODE = static_cast<int16_t>(header.MT_STANUM + 1);
  }

  Change change(true, true, false);
  bool ok = change.Open();
  entry.MT_MENAME = name;
  entry.MT_MEDISPNO = entry.MT_MECODE;
  bool anyNamed = false;
  for (int16_t s = 0; ok && s < 7; ++s) {
    basDB_TMST::typTMSTSTA& sta = entry.MT_STA[static_cast<size_t>(s)];
    const std::string cell = vb::RTrim(steelNames[static_cast<size_t>(s)]);
    // A steel that had a name and now has none loses all its tendons, list numbers 0 to 999. This
    // must be tested before the new name overwrites the stored one.
    if (!Blank(sta.MT_STANAME) && cell.empty())
      ok = DeleteTendons({entry.MT_CODE, entry.MT_MECODE, s, 0}, {entry.MT_CODE, entry.MT_MECODE, s, 999});
    sta.MT_STANAME = cell;
    sta.MT_STATITL = cell;
    anyNamed = anyNamed || !cell.empty();
  }
  // With all seven names blank, the first steel takes the start of the member's name, cut by
  // AnsiLeftB at 12, so the member keeps a named steel.
  if (ok && !anyNamed) {
    const std::string first = vb::RTrim(basUnicode::AnsiLeftB(name, 12));
    entry.MT_STA[0].MT_STANAME = first;
    entry.MT_STA[0].MT_STATITL = first;
  }
  if (ok) {
    ok = basDB_TMST::WriteTmst(entry) == 0;
    if (ok && masterPos < 0) {
      header.MT_STANUM = entry.MT_MECODE;
      ok = basDB_TMST::WriteTmst(header) == 0;
    }
    if (!ok) msgbox::Show(kTmstFailed, msgbox::vbOKOnly, "");
  }
  if (!change.Finish(ok)) return false;

  // The master in memory follows what was written.
  if (masterPos >= 0) {
    master[static_cast<size_t>(masterPos)].usrTmst = entry;
    return true;
  }
  // The new member right after the category's rows, where the member list
  // reads them; the header positions behind it move on by one.
  const size_t at = static_cast<size_t>(h) + static_cast<size_t>(master[static_cast<size_t>(h)].usrTmst.MT_STANUM) + 1;
  basAnchor::typANCMASTER added = master.back();
  added.usrTmst = entry;
  added.intSelect.fill(0);
  master.insert(master.begin() + static_cast<std::ptrdiff_t>(std::min(at, master.size())), added);
  for (int16_t& g : basAnchor::g.intMethodGroup)
    if (g >= static_cast<int16_t>(at)) ++g;
  ++basAnchor::g.intAncMasterNum;
  master[static_cast<size_t>(h)].usrTmst.MT_STANUM = entry.MT_MECODE;
  return true;
}

// Accepts a damaged member count, since deleting assigns no new code.
bool DeleteUserMember(int16_t masterPos) {
  const int16_t h = UserHeader();
  if (h < 0 || !ValidPos(masterPos)) return false;
  for (int16_t s = 0; s < 7; ++s)
    if (InUse(masterPos, s)) {
      Warn("当鋼材は使用中なので削除できません。\r再度確認してください。", "更新エラー");
      return false;
    }
  auto& master = basAnchor::g.usrAncMaster;
  basDB_TMST::typTMSTREC entry = master[static_cast<size_t>(masterPos)].usrTmst;
  const int16_t code = master[static_cast<size_t>(h)].usrTmst.MT_CODE;
  Change change(true, true, true);
  bool ok = change.Open();
  if (ok) {
    entry.MT_DLTFLG = "1";
    ok = basDB_TMST::WriteTmst(entry) == 0;
    if (!ok) msgbox::Show(kTmstFailed, msgbox::vbOKOnly, "");
  }
  // The upper key spans every steel and list number, so one call clears the whole member.
  if (ok) ok = DeleteTendons({code, entry.MT_MECODE, 0, 0}, {code, entry.MT_MECODE, 999, 999});
  if (ok) {
    const basDB_NAME::typNAMEKEY key{code, entry.MT_MECODE};
    const int16_t found = basDB_NAME::SearchName(key, key);
    // A member without a NAME row is fine; only a negative search result or a failed delete stops
    // the change.
    ok = found >= 0 && (found == 0 || basDB_NAME::DeleteName(key) == 0);
  }
  if (!change.Finish(ok)) return false;
  // The row is marked, not erased, so later rows keep their positions and the header's count still
  // matches.
  master[static_cast<size_t>(masterPos)].usrTmst.MT_DLTFLG = "1";
  return true;
}

std::string NameDialogCaption(int16_t kind) { return kind == 0 ? "プレート名称変更" : "ナット名称変更"; }
std::string NameDialogHeader(int16_t kind) { return kind == 0 ? "プレート名称" : "ナット名称"; }

std::array<std::string, 10> CurrentNames(int16_t kind) {
  const basDB_NAME::typNAMEREC& r = S().usrCurNameRow;
  std::array<std::string, 10> out = kind == 0 ? r.strNmPlate : r.strNmNat;
  for (std::string& s : out) s = vb::RTrim(s);
  return out;
}

bool SaveNames(int16_t kind, const std::array<std::string, 10>& names) {
  // Works on a copy, so the other kind's names are written back unchanged and a failed write
  // leaves the current row alone.
  basDB_NAME::typNAMEREC row = S().usrCurNameRow;
  std::array<std::string, 10>& target = kind == 0 ? row.strNmPlate : row.strNmNat;
  for (size_t i = 0; i < 10; ++i) target[i] = vb::RTrim(names[i]);
  if (basDB_NAME::OpenNameDB() == 0) return false;
  const bool ok = basDB_NAME::WriteName(row) == 0;
  basDB_NAME::CloseNameDB();
  if (ok) S().usrCurNameRow = row;
  return ok;
}

DrillTypeNames CurrentDrillTypeNames() {
  DrillTypeNames out = MemberRow().MT_TYPNAME;
  for (auto& t : out)
    for (std::string& l : t) l = vb::RTrim(l);
  return out;
}

bool SaveDrillTypeNames(const DrillTypeNames& names) {
  basDB_TMST::typTMSTREC& live = MemberRow();
  if (basDB_TMST::OpenTmstDB() == 0) return false;
  bool ok = false;
  try {
    basDB_TMST::typTMSTREC work;
    // Exactly one row must match. It is read afresh so that only the type names differ from what
    // the database holds.
    if (basDB_TMST::SearchTmst(live.MT_CODE, live.MT_MECODE, live.MT_CODE, live.MT_MECODE) == 1 &&
        basDB_TMST::ReadNextTmst(work) == 0) {
      for (size_t t = 0; t < 5; ++t)
        for (size_t l = 0; l < 4; ++l) work.MT_TYPNAME[t][l] = vb::RTrim(names[t][l]);
      ok = basDB_TMST::WriteTmst(work) == 0;
    } else {
      msgbox::Show(kTmstFailed, msgbox::vbOKOnly, "");
    }
  } catch (const vb::VbError& e) {
    catalogue::ShowDbError("dbTMST.mdb", e.Number(), e.Description());
  }
  basDB_TMST::CloseTmstDB();
  if (!ok) return false;
  for (size_t t = 0; t < 5; ++t)
    for (size_t l = 0; l < 4; ++l) live.MT_TYPNAME[t][l] = vb::RTrim(names[t][l]);
  return true;
}

}  // namespace tendonspec
