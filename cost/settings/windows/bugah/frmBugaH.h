// "歩掛設定―反力体工": the reaction-body labour-rate editor. Edits the
// reaction-body blocks of one labour-rate file in one panel per method, in
// a working copy that only a save writes back; also the read-only view of
// the registered backfill rates ("裏込め工の登録歩掛 閲覧"). The rules are
// frmBugaHCore's; the panels are bugah::MakePanel's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cost/settings/FileLists.h"
#include "cost/settings/bugah/frmBugaHCore.h"
#include "cost/settings/windows/bugah/BugaHPanel.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace forms {
class PictureBox;
}

class frmBugaH : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmBugaH(QWidget* owner = nullptr);
  ~frmBugaH() override;

  // Editing on the named file of the cost-data folder; returns when the
  // window has closed. The name is not changed (a save-as is not handed back).
  static void ShowForm(std::string& fileName, QWidget* owner = nullptr);
  // The read-only backfill view: -1 when the file is not among the valid
  // labour-rate files (the window does not stay), else 0.
  static int16_t ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner = nullptr);

  // For the panels: the window of a picture box, the working copy (boxes
  // that store their entry when the focus leaves them), the states.
  static frmBugaH* Of(const QWidget* pic);
  typBUGA_DATA& Work() { return core_.Work; }
  frmBugaHCore& Core() { return core_; }
  bugah::Panel* PanelAt(int n) const;

  // The bulk routines and the steps of the window, as the events run them.
  void ShowValues();
  void ReadValues();
  void ClearGrids();
  void SetGridHeaders();
  void FillMethodList();
  void OnMethodSelected();
  void OnFileSelected();
  void Activate();
  uint8_t SaveWorkData();

  QComboBox* cboKouhou = nullptr;
  QComboBox* cboData = nullptr;
  QLabel* lblHistory = nullptr;
  QPushButton* Command4 = nullptr;  // 名前を付けて保存
  QPushButton* Command1 = nullptr;  // 上書き保存
  QPushButton* Command2 = nullptr;  // キャンセル / 閉じる
  std::array<forms::PictureBox*, bugah::kPanelCount> picBuga{};

 private:
  // The opening steps, run when the show operation has set the mode and file.
  void Open();
  // The file of the window after a load (the panels, buttons and messages).
  void AfterLoad(frmBugaHCore::Load l, bool atOpening);
  void SetSaveEnabled(bool on);
  void LockLists();
  void SaveClicked();
  void SaveAsClicked();
  bool AnyFileSelected() const;

  frmBugaHCore core_;
  std::array<std::unique_ptr<bugah::Panel>, bugah::kPanelCount> panels_;
  basF_PBFILE2::typFILE_LIST files_;
};
