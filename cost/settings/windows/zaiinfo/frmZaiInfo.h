// "材料情報設定": the material-information editor. Edits table 6 of a
// unit-price and material file (per anchor product a common row and one
// row per grade) in a working copy and writes the whole file back
// on "上書き保存" or "名前を付けて保存". Its rules are frmZaiInfoCore's.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "cost/settings/FileLists.h"
#include "cost/settings/zaiinfo/frmZaiInfoCore.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace forms {
class Grid;
}

class frmZaiInfo : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmZaiInfo(const std::string& fileName, QWidget* owner = nullptr);

  // Modal on the price file; the name itself is not changed (a save under
  // another name is not handed back).
  static void ShowForm(const std::string& fileName, QWidget* owner = nullptr);

  static constexpr int kSlots = frmZaiInfoCore::kSlots;

  QComboBox* cboZairyou = nullptr;
  QComboBox* cboData = nullptr;
  QLabel* lblHistory = nullptr;
  QLabel* lblMissing = nullptr;
  QPushButton* CmdReName = nullptr;
  QPushButton* CmdSave = nullptr;
  QPushButton* CmdCancel = nullptr;
  // One panel per entry of the product list, then the withdrawn products'.
  std::vector<QWidget*> Picture1;
  std::array<forms::Grid*, kSlots> sprComm{};
  std::array<forms::Grid*, kSlots> sprEach{};
  std::array<QComboBox*, kSlots> cboPour{};
  // The choice lists of a slot, in the order of its definition.
  std::array<std::vector<QComboBox*>, kSlots> cboChoice{};
  forms::Grid* sprNMGrav = nullptr;
  forms::Grid* SprdPourRSI_FU = nullptr;
  forms::Grid* SprdPourRSI_KS = nullptr;

  const frmZaiInfoCore::Editor& Core() const { return core_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int BuildSlot(QWidget* parent, const frmZaiInfoCore::SlotDef& s, int x, int y, int width);
  forms::Grid* NewGrid(QWidget* parent, const QString& name);
  void WireValueGrid(forms::Grid* g, const std::vector<frmZaiInfoCore::ValueCell>* rows);
  void FormLoad();
  // An older file named for loading becomes the converted one; a failed
  // conversion says why.
  void ConvertBeforeLoad();
  void LoadAndShow();
  void ShowValues();
  void ReadValues();
  void ClearValues();
  void SetSaveEnabled(bool on);
  void OnProductSelected();
  void OnFileSelected(int index);
  void CmdSave_Click();
  void CmdReName_Click();

  frmZaiInfoCore::Editor core_;
  basF_PBFILE2::typFILE_LIST fileList_;
  bool comboReady_ = false;
  bool listReady_ = false;
  bool showing_ = false;  // values going into the grids, not the user's entries
  // What each grid showed of the working copy.
  std::map<forms::Grid*, frmZaiInfoCore::Shown> shown_;
};
