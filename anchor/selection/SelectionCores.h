// The logic of the method-selection windows, without widgets: the rows of
// the method list control and its ticks, the method grid and the confirm
// rule of the search window, and the condition table of the editor.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/selection/CDataCheck.h"
#include "anchor/selection/SelectionData.h"
#include "anchor/selection/basSelectAnc.h"

namespace db {
class Connection;
}

// ------------------------------------------------------ method list control

class UserCtrlAncSelectCore {
 public:
  // One grid row per standard, methods in list order.
  struct Row {
    int16_t ancIndex = 0;   // position of the method in the list
    int16_t kataIndex = 0;  // position of the standard in its method
    std::string kindName;   // only where the kind differs from the row above
    std::string ancName;    // only on the method's first row
    bool checked = false;
    std::string pcName;
    bool explainButton = false;  // "説明" for a permanent method, else "-"
  };

  int16_t AncSelectType = 0;  // 0 one standard, 1 several
  std::shared_ptr<CSelectAncList> AncSlectList;

  // Rebuilds the rows (and so the row maps) from the list.
  void SetAncList();
  const std::vector<Row>& Rows() const { return rows_; }
  // "☆ 1規格のみ選択" or "☆ 複数選択可能".
  std::string Comment() const;
  // The tick of grid row r (from 1) written to the list. In one-standard
  // mode every standard is unticked first, so that at most this one stays.
  void Tick(int32_t row, bool on);

 private:
  std::vector<Row> rows_;
};

// -------------------------------------------------------- method search window

class frmSelectAnchorListCore {
 public:
  struct GridRow {
    std::string kindName;  // kind of the method's first standard, where it changes
    std::string ancName;
  };

  frmSelectAnchorListCore(db::Connection& cn, std::shared_ptr<CSelectAncList> list, const CDataCheck& conditions);

  CDataCheck& Conditions() { return conditions_; }
  const std::shared_ptr<CSelectAncList>& List() const { return list_; }
  // Searches again with the working conditions: every tick is gone.
  void Search();
  std::vector<GridRow> GridRows() const;
  bool OKEnabled() const { return list_->CheckCNT() >= 1; }
  // Empty when the ticks can be confirmed, else the refusal's text.
  std::string ConfirmError() const;

 private:
  db::Connection& cn_;
  std::shared_ptr<CSelectAncList> list_;
  CDataCheck conditions_;
};

// Empty when n ticked standards may be confirmed, else the refusal.
std::string SelectionLimitError(int n);

// -------------------------------------------------------- condition table

class DlgAncKensakuCore {
 public:
  static constexpr int kMarks = 14;

  explicit DlgAncKensakuCore(db::Connection& cn) : cn_(cn) {}

  // The methods of class 1 (listed, in DispNo order) with the registered
  // marks, or with the delivered ones.
  void Load(bool delivered = false);
  int32_t RowCount() const { return static_cast<int32_t>(ids_.size()); }
  int16_t KouhouID(int32_t row) const { return ids_.at(static_cast<size_t>(row - 1)); }
  const std::string& KouhouName(int32_t row) const { return names_.at(static_cast<size_t>(row - 1)); }
  // Mark typeItem (1 to 14) of row (from 1).
  bool Mark(int32_t row, int typeItem) const;
  void SetMark(int32_t row, int typeItem, bool on);
  void Toggle(int32_t row, int typeItem) { SetMark(row, typeItem, !Mark(row, typeItem)); }
  // The delivered marks in place of the shown ones (nothing written yet).
  void ResetToDelivered();

  // Replaces CheckMarkTBL by the marks of the rows, in one transaction.
  // On failure nothing changes and the error goes to the caller.
  void Save();

  bool IsChanged = false;
  bool IsSaved = false;

 private:
  int32_t RowOf(int16_t kouhouId) const;

  db::Connection& cn_;
  IdConvertor rowMap_;
  std::vector<int16_t> ids_;
  std::vector<std::string> names_;
  std::vector<std::array<bool, kMarks + 1>> marks_;
};
