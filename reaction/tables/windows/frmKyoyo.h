// The allowable-stress windows: steel (SS400, SS490), ground bearing
// capacity and concrete. Edit mode saves the tables; choose mode hands a
// value back to the settings window.
#pragma once

#include <QtCore/QPointer>
#include <cstdint>

#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;

namespace forms {
class CommandButton;
class FlatButton;
class Grid;
}  // namespace forms

class frmKyoyoKo : public forms::FormDialog {
  Q_OBJECT
 public:
  // -1 when a value was chosen (choose mode; then in Sigma and Tau) or the
  // window was left with OK (edit mode), else 0.
  static int16_t ShowForm(int16_t IsChange, float& Sigma, float& Tau, QWidget* owner = nullptr);

  frmKyoyoKo(int16_t isChange, QWidget* owner);
  bool Load();
  void cmdOk_Click();

  forms::Grid* spd1 = nullptr;  // SS400
  forms::Grid* spd2 = nullptr;  // SS490
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;

 private:
  int16_t isChange_;
  int16_t result_ = 0;
  float sigma_ = 0, tau_ = 0;
};

class frmKyoyoJi : public forms::FormDialog {
  Q_OBJECT
 public:
  // -1 after a choice (then in qa) or a save, else 0.
  static int16_t ShowForm(int16_t OperationMode, double& qa, QWidget* owner = nullptr);

  frmKyoyoJi(int16_t mode, QWidget* owner);
  bool Load();
  void cboMeisyo_Click(int index);
  void cmdOk_Click();

  QComboBox* cboMeisyo = nullptr;
  forms::Grid* spd1 = nullptr;
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;

 private:
  int16_t mode_;
  int16_t result_ = 0;
  double qa_ = 0;
  bool loading_ = false;
};

class frmKyoyoCon : public forms::FormDialog {
  Q_OBJECT
 public:
  // The grid of the calling window that a choice is pasted into (row 1,
  // columns 1 to 6); the caller sets it before a choice.
  static QPointer<forms::Grid> PasteTarget;
  static void ShowForm(int16_t OperationMode, int16_t HanType, QWidget* owner = nullptr);

  frmKyoyoCon(int16_t mode, int16_t hanType, QWidget* owner);
  bool Load();
  void cboMeisyo_Click(int index);
  void cmdOk_Click();

  QComboBox* cboMeisyo = nullptr;
  forms::Grid* spd1 = nullptr;
  QLabel* LblTyuui = nullptr;
  forms::FlatButton* PmFlatBtnTyuui = nullptr;
  forms::CommandButton* cmdOk = nullptr;
  forms::CommandButton* cmdCancel = nullptr;

 private:
  int16_t mode_;
  int16_t hanType_;
};
