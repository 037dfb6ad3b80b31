// "単価設定": the unit-price editor on one price file of the cost-data folder,
// a category at a time (frmTankaCore holds its rules and its working copy),
// and the read-only view of the registered backfill prices
// ("裏込め工の登録単価 閲覧").
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cost/settings/FileLists.h"
#include "cost/settings/tanka/frmTankaCore.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class FlatButton;
class Grid;
}  // namespace forms

class frmTanka : public forms::FormDialog {
  Q_OBJECT
 public:
  // The window loads CurrentFileName of the core as it is built.
  frmTanka(const std::string& fileName, int16_t dispType, int16_t viewMode, int16_t zabutonIndex,
           QWidget* owner = nullptr);

  // Editing, modal; nothing is handed back (a file saved under another
  // name is not passed to the caller).
  static void ShowForm(const std::string& fileName, int16_t dispType, QWidget* owner = nullptr);
  // The backfill prices, read-only, on the type index (0 cross, 1
  // semi-square, 2 square, -1 none); -1 when the file is not among the
  // valid price files (nothing shown), else 0.
  static int16_t ShowFormUragomeOnly(const std::string& fileName, int16_t index, QWidget* owner = nullptr);

  frmTankaCore::Editor& Core() { return core_; }

  QLabel* Label1 = nullptr;
  QComboBox* cboKind = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* cboData = nullptr;
  std::array<QFrame*, 4> Picture1{};
  forms::Grid* sprTanka = nullptr;
  std::array<QLabel*, 4> lblBikou{};
  forms::FlatButton* PmBtnKTB = nullptr;
  forms::Grid* sprMachine = nullptr;
  forms::Grid* sprZabuton = nullptr;
  std::array<QRadioButton*, 3> OptZabuton{};
  forms::FlatButton* PmFlatBtn1 = nullptr;
  std::array<forms::Grid*, 2> spdUniversal{};
  forms::Grid* sprdref = nullptr;
  QFrame* PicBP = nullptr;
  forms::Grid* SpdGRBPPrice = nullptr;
  QLabel* lblHistory = nullptr;
  QPushButton* CmdSave = nullptr;
  QPushButton* CmdReName = nullptr;
  QPushButton* CmdCancel = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  void BuildControls();
  frmTankaCore::Grids GridSet() const;
  void FormLoad();
  // An older file named for loading becomes the converted one; a failed
  // conversion says why.
  void ConvertBeforeLoad();
  void ApplyViewMode();
  void SetKindList();
  void ShowValues();
  void ShowFootnotes(int16_t pos);
  void ShowCategory(int16_t pos);
  void cboKind_Click();
  void cboData_Click();
  void OptZabuton_Click(int index);
  void CmdSave_Click();
  void CmdReName_Click();
  void ExportToExcel();
  void SetSaveEnabled(bool on);
  void CommitEdits();

  frmTankaCore::Editor core_;
  basF_PBFILE2::typFILE_LIST files_{};
  uint8_t ComboReady = 0;
  uint8_t GridReady = 0;
  uint8_t ClosingByButton = 0;
  bool RevertingFile = false;
  bool SuspendZabutonClick = false;
  std::string plateSizeBefore_;  // of the plate-size cell being edited
};
