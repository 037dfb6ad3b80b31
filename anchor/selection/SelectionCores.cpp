/*
 * Holds the data behind a tickable list of methods and their standards, a search window's grid and
 * an editable table of check marks per method. Rows are numbered from 1 for callers, while the
 * vectors behind them start at 0. SetAncList has to run again when its list changes, because Tick
 * reaches the list through indexes stored in the rows. Edits to the condition table stay in memory
 * until Save writes them to the database.
 */
#include "anchor/selection/SelectionCores.h"

#include "anchor/selection/SelectionRS.h"
#include "platform/db/db.h"

// ------------------------------------------------------ method list control

void UserCtrlAncSelectCore::SetAncList() {
  rows_.clear();
  if (!AncSlectList) return;
  // Carried across methods, so a kind is named only where it changes: kinds 1, 1, 2 give names on
  // rows 1 and 3.
  int16_t kind = 0;
  for (int16_t i = 1; i <= AncSlectList->Count(); ++i) {
    const CSelectAnc& anc = *AncSlectList->Item(i);
    for (int16_t j = 1; j <= anc.PCTypeList->Count(); ++j) {
      const CPCType& t = *anc.PCTypeList->Item(j);
      Row r;
      r.ancIndex = i;
      r.kataIndex = j;
      if (j == 1) r.ancName = anc.AncName;
      r.explainButton = anc.IsEikyuu;
      r.checked = t.IsCheck;
      r.pcName = t.PCName;
      if (t.KouhouTypeNo != kind) {
        r.kindName = basSelectAnc::GetKouhouTypeName(t.KouhouTypeNo);
        kind = t.KouhouTypeNo;
      }
      rows_.push_back(std::move(r));
    }
  }
}

std::string UserCtrlAncSelectCore::Comment() const {
  return AncSelectType == 0 ? "☆ 1規格のみ選択" : "☆ 複数選択可能";
}

void UserCtrlAncSelectCore::Tick(int32_t row, bool on) {
  if (!AncSlectList || row < 1 || row > static_cast<int32_t>(rows_.size())) return;
  // Single choice clears the list and the rows first: ticking row 3 while row 1 is on leaves only
  // row 3, and a call with on false leaves nothing ticked.
  if (AncSelectType == 0) {
    for (int16_t i = 1; i <= AncSlectList->Count(); ++i) {
      const auto& types = AncSlectList->Item(i)->PCTypeList;
      for (int16_t j = 1; j <= types->Count(); ++j) types->Item(j)->IsCheck = false;
    }
    for (Row& r : rows_) r.checked = false;
  }
  Row& r = rows_[static_cast<size_t>(row - 1)];
  r.checked = on;
  AncSlectList->Item(r.ancIndex)->PCTypeList->Item(r.kataIndex)->IsCheck = on;
}

// -------------------------------------------------------- method search window

std::string SelectionLimitError(int n) {
  // The limit itself is still allowed; an empty string means no error.
  return n <= basSelectAnc::kMaxCheckedTypes ? std::string() : basSelectAnc::TooManyTypesMessage(n);
}

frmSelectAnchorListCore::frmSelectAnchorListCore(db::Connection& cn, std::shared_ptr<CSelectAncList> list,
                                                 const CDataCheck& conditions)
    : cn_(cn), list_(std::move(list)) {
  // A copy of the values, so later changes to the caller's conditions do not reach Search.
  conditions_.Copy(conditions);
}

void frmSelectAnchorListCore::Search() { basSelectAnc::SearchAncList(cn_, *list_, conditions_); }

std::vector<frmSelectAnchorListCore::GridRow> frmSelectAnchorListCore::GridRows() const {
  std::vector<GridRow> rows;
  int16_t previous = 0;
  for (int16_t i = 1; i <= list_->Count(); ++i) {
    const CSelectAnc& anc = *list_->Item(i);
    GridRow r;
    // A method without standards shows no kind.
    const int16_t kind = anc.PCTypeList->Count() > 0 ? anc.PCTypeList->Item(1)->KouhouTypeNo : 0;
    // A method without standards counts as kind 0 and breaks a run, so kinds 2, 0, 2 name kind 2
    // again on the third row.
    if (kind != previous) {
      r.kindName = basSelectAnc::GetKouhouTypeName(kind);
      previous = kind;
    }
    r.ancName = anc.AncName;
    rows.push_back(std::move(r));
  }
  return rows;
}

std::string frmSelectAnchorListCore::ConfirmError() const { return SelectionLimitError(list_->CheckCNT()); }

// -------------------------------------------------------- condition table

void DlgAncKensakuCore::Load(bool delivered) {
  // Built aside, so a failed read leaves the table as it was.
  DlgAncKensakuCore next(cn_);
  KouhouListRS kl;
  kl.ExecuteSQLKouhouList(cn_, 1);
  for (int16_t row = 1; !kl.CheckDataEOF(); kl.MoveNext(), ++row) {
    const KouhouListItem it = kl.GetKouhouListItem();
    next.ids_.push_back(it.KouhouID);
    next.names_.push_back(it.KouhouName);
    next.marks_.push_back({});
    // The row number equals the position in ids_ plus one; Save relies on this map to get from the
    // row back to the method.
    next.rowMap_.AddId(row, it.KouhouID);
  }
  CheckMarkRS cm;
  if (delivered)
    cm.ExecuteSQL_DefaultCheckMarkNo(cn_);
  else
    cm.ExecuteSQLCheckMarkNo(cn_);
  for (; !cm.CheckDataEOF(); cm.MoveNext()) {
    const CheckMarkItem m = cm.GetCheckMarkNoItem();
    const int32_t row = next.RowOf(m.KouhouID);
    // RowOf gives 0 for a method not in the list; its marks are skipped here, as are numbers
    // outside 1 to kMarks.
    if (row > 0 && m.CheckMarkNo >= 1 && m.CheckMarkNo <= kMarks)
      next.marks_[static_cast<size_t>(row - 1)][m.CheckMarkNo] = true;
  }
  rowMap_ = std::move(next.rowMap_);
  ids_ = std::move(next.ids_);
  names_ = std::move(next.names_);
  marks_ = std::move(next.marks_);
}

int32_t DlgAncKensakuCore::RowOf(int16_t kouhouId) const {
  for (size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == kouhouId) return static_cast<int32_t>(i + 1);
  return 0;
}

bool DlgAncKensakuCore::Mark(int32_t row, int typeItem) const {
  if (row < 1 || row > RowCount() || typeItem < 1 || typeItem > kMarks) return false;
  return marks_[static_cast<size_t>(row - 1)][typeItem];
}

void DlgAncKensakuCore::SetMark(int32_t row, int typeItem, bool on) {
  if (row < 1 || row > RowCount() || typeItem < 1 || typeItem > kMarks) return;
  marks_[static_cast<size_t>(row - 1)][typeItem] = on;
  IsChanged = true;
}

void DlgAncKensakuCore::ResetToDelivered() {
  Load(true);
  // Load does not touch this flag, and the delivered marks are so far only in memory.
  IsChanged = true;
}

void DlgAncKensakuCore::Save() {
  // The deletion and the inserts share one transaction, so the emptied table is not committed
  // without its new marks.
  db::Transaction tr(cn_);
  CheckMarkRS cm;
  // Replaced whole: the marks of methods without a row (hidden ones, other
  // classes) go with it.
  cm.ExecuteSQL_DELETECheckMarkNo(cn_);
  for (int32_t r = 1; r <= RowCount(); ++r) {
    CheckMarkItem m;
    m.KouhouID = rowMap_.ToOldId(static_cast<int16_t>(r));
    for (int t = 1; t <= kMarks; ++t) {
      // Only set marks get a record; Load reads a missing one as unticked.
      if (!marks_[static_cast<size_t>(r - 1)][t]) continue;
      m.CheckMarkNo = static_cast<int16_t>(t);
      cm.ExecuteSQL_INSERTCheckMarkNo(cn_, m);
    }
  }
  tr.Commit();
  // Set after the commit, so an exception on the way leaves the flag unchanged.
  IsSaved = true;
}
