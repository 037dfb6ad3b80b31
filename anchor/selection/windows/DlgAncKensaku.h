// "検索条件一覧表": which search conditions each method of class 1 meets,
// edited in an edit mode, reset to the delivered marks and saved to
// CheckMarkTBL.
#pragma once

#include <memory>

#include "anchor/selection/SelectionCores.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QPushButton;
namespace db {
class Connection;
}
namespace forms {
class Grid;
}

class DlgAncKensaku : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgAncKensaku(db::Connection& cn, QWidget* owner = nullptr);
  ~DlgAncKensaku() override;

  // Shows the table on the open connection; true when the marks were saved.
  // A table that cannot be read is said so and nothing is shown.
  static bool ShowForm(db::Connection& cn, QWidget* owner = nullptr);

  DlgAncKensakuCore& Core() { return core_; }

  forms::Grid* SprdList = nullptr;
  QPushButton* CmdDefault = nullptr;
  QCheckBox* ChkInput = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;

 private:
  void BuildGrid();
  void Form_Load();
  void ShowMarks();
  void SprdList_Click(int col, int row);
  void CmdDefault_Click();
  void CmdOK_Click();

  DlgAncKensakuCore core_;
};
