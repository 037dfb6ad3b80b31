// The safety-factor dialog "安全係数": edit mode (from the main window's
// menu) edits and saves the four sets of the settings file; apply mode
// (from the reaction-body settings form) shows them read-only and
// "一括代入" copies the set on show into the caller's factor object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/Modal.h"
#include "reaction/VandraApi.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace forms {
class Grid;
class TextBox;
struct KeyArgs;
}  // namespace forms

class VANDRA_API DlgAnzenKeisuu : public forms::ModalDialog {
  Q_OBJECT
 public:
  // Mode -1 edit, 0 apply; the file is read at once (messages on damaged
  // values are shown before the dialog opens).
  DlgAnzenKeisuu(int16_t mode, const std::string& iniPath, CDataGammaKeisuu* target, QWidget* owner = nullptr);

  // Shows the dialog modally over the component's settings file: -1 after
  // OK or 一括代入, 0 after キャンセル or the close box. The frame-material
  // name is kept but not used.
  static int16_t ShowForm(int16_t& mode, std::string& wakuzai, CDataGammaKeisuu* obj, QWidget* owner = nullptr);

  QLabel* Label1_0 = nullptr;
  QComboBox* CmbSyutten = nullptr;
  forms::Grid* SprdAnzenKeisuu = nullptr;
  QLabel* Label1_1 = nullptr;
  forms::TextBox* imTComment = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  const DlgAnzenKeisuuCore& Core() const { return core_; }

 private:
  void Form_Load();
  void CmbSyutten_Click(int index);
  void OKButton_Click();
  void SprdAnzenKeisuu_Change(int col, int row);
  void SprdAnzenKeisuu_KeyDown(forms::KeyArgs& args);
  void ShowAnzenKeisuu(int n);
  void StoreAnzenKeisuu(int n);
  void LockAnzenKeisuu();
  std::array<std::string, 15> GridTexts() const;

  DlgAnzenKeisuuCore core_;
  bool loading_ = false;
  bool showing_ = false;
};
