// The design-value table dialogs of the anchor component, thin windows over
// their cores (TableDialogCore.h, BondStressCore.h, LimitCore.h,
// GroutPickCore.h). Opened from the main menu they edit the tables; opened
// from the settings window (assign mode) they hand one value to the case.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "anchor/calc/AncRecords.h"
#include "anchor/input/tables/BondStressCore.h"
#include "anchor/input/tables/GroutPickCore.h"
#include "anchor/input/tables/LimitCore.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class DrawCanvas;
namespace forms {
class Grid;
class TextBox;
}  // namespace forms

// OK and Cancel, the first-activation caption of OK and a guard that keeps
// the cells filled by code from counting as entries.
class TableDialog : public forms::ModalDialog {
  Q_OBJECT
 public:
  TableDialog(QWidget* owner, const char* name, const QString& caption, int w, int h);
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  // True after OK closed the dialog.
  bool Accepted() const { return accepted_; }

 protected:
  virtual bool OnOK() = 0;  // false keeps the dialog open
  bool filling_ = false;
  bool accepted_ = false;
};

// ---------------------------------------------------------------- cdlgS33

class cdlgS33 : public TableDialog {
  Q_OBJECT
 public:
  // mode 0 edit, 1 assign (the case's Fs in *anc, the settings box text back
  // in SettingsText()).
  cdlgS33(int16_t mode, typANCINF* anc, QWidget* owner = nullptr);
  forms::Grid* sprValue = nullptr;
  forms::TextBox* imTxtValue = nullptr;
  DrawCanvas* picArea = nullptr;
  const std::string& SettingsText() const { return settingsText_; }
  tablecore::cdlgS33Core core;

 protected:
  bool OnOK() override;

 private:
  typANCINF* anc_;
  std::string settingsText_;
};

// ---------------------------------------------------------------- cdlgS35

class cdlgS35 : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS35(QWidget* owner = nullptr);
  QComboBox* cboAss = nullptr;
  forms::Grid* sprValue = nullptr;
  QLabel* lblSprValue = nullptr;
  std::array<forms::TextBox*, 2> imTxtTus{};
  std::array<forms::TextBox*, 2> imTxtTys{};
  DrawCanvas* picArea = nullptr;
  tablecore::cdlgS35Core core;

 protected:
  bool OnOK() override;
  void showEvent(QShowEvent* e) override;

 private:
  void DrawRule(int index);
  // Sizes and places the rate boxes by the metrics of the shown font.
  void LayBoxes();
};

// ---------------------------------------------------------------- cdlgS31 / cdlgS32

class cdlgS31 : public TableDialog {
  Q_OBJECT
 public:
  cdlgS31(int16_t mode, int16_t unit, typANCINF* anc, QWidget* owner = nullptr);
  forms::Grid* sprValue = nullptr;
  DrawCanvas* picArea = nullptr;
  forms::TextBox* imTxtValue = nullptr;
  QLabel* lblUnit = nullptr;
  QLabel* Label1 = nullptr;
  const std::string& SettingsText() const { return settingsText_; }
  tablecore::cdlgS31Core core;

 protected:
  bool OnOK() override;
  void showEvent(QShowEvent* e) override;

 private:
  // Puts the figure's surface under the grid and the assign box on it, by
  // the metrics of the font the dialog is shown in.
  void LayFigure();
  typANCINF* anc_;
  std::string settingsText_;
};

class cdlgS32 : public TableDialog {
  Q_OBJECT
 public:
  cdlgS32(int16_t unit, typANCINF* anc, QWidget* owner = nullptr);
  DrawCanvas* picArea = nullptr;
  forms::TextBox* imTxtValue = nullptr;
  const std::string& SettingsText() const { return settingsText_; }
  tablecore::cdlgS32Core core;

 protected:
  bool OnOK() override;
  void showEvent(QShowEvent* e) override;

 private:
  void LayBox();  // by the metrics of the shown font
  int16_t unit_;
  typANCINF* anc_;
  std::string settingsText_;
};

// ---------------------------------------------------------------- cdlgS30

class cdlgS30 : public TableDialog {
  Q_OBJECT
 public:
  // Assign mode: rowValue is the tendon row's τb, tableKind the sheet to open.
  cdlgS30(int16_t mode, int16_t unit, int16_t tableKind, float rowValue, QWidget* owner = nullptr);
  QComboBox* cboAss = nullptr;
  std::array<QWidget*, 9> picArea{};
  std::array<forms::Grid*, tablecore::kBondGrids> grids{};
  QWidget* picEdit = nullptr;
  forms::TextBox* imTxtValue = nullptr;
  // The value OK assigns (assign mode).
  float AssignedValue() const { return assigned_; }
  void ShowSheet(int i);
  tablecore::cdlgS30Core core;

 protected:
  bool OnOK() override;

 private:
  void BuildGrids();
  void ShowTables();
  float assigned_ = 0;
};

// ---------------------------------------------------------------- limits

class LimitDialog : public TableDialog {
  Q_OBJECT
 public:
  // index 0 cdlgM1, 1 cdlgM2, 2 cdlgM3, 3 cdlgM4
  explicit LimitDialog(int16_t index, QWidget* owner = nullptr);
  std::array<forms::TextBox*, 2> imTxtMin{};
  std::array<forms::TextBox*, 2> imTxtMax{};
  std::array<QRadioButton*, 2> options{};  // optReplace or optReCal
  std::array<QLabel*, 2> lblBunken{};
  tablecore::LimitCore core;

 protected:
  bool OnOK() override;
};

// ---------------------------------------------------------------- σca and τta

class frmSSLSigmaca : public TableDialog {
  Q_OBJECT
 public:
  frmSSLSigmaca(int16_t mode, int16_t method, QWidget* owner = nullptr);
  // σca out (used by the caller only when the pick flag is -1), method in.
  static void ShowForm(float& sigmaca, int16_t method, int16_t& pickFlag, QWidget* owner = nullptr);
  QComboBox* cboKouhou = nullptr;
  forms::Grid* spr3 = nullptr;
  std::array<QLabel*, 2> LblSankou{};
  QLabel* lblUnit3 = nullptr;
  float sigmaca = 0;
  int16_t pickFlag = 0;
  tablecore::frmSSLSigmacaCore core;

 protected:
  bool OnOK() override;

 private:
  void Fill();
};

class DlgRSITauTa : public TableDialog {
  Q_OBJECT
 public:
  explicit DlgRSITauTa(int16_t openFlag, QWidget* owner = nullptr);
  static void ShowForm(int16_t openFlag, float& tauTa, int16_t& pickFlag, QWidget* owner = nullptr);
  forms::Grid* SpdTauTa = nullptr;
  forms::TextBox* imTxtValue = nullptr;
  float tauTa = 0;
  int16_t pickFlag = 0;
  tablecore::DlgRSITauTaCore core;

 protected:
  bool OnOK() override;
};
