// The small dialogs of the quantity take-off: the merge confirmation, the
// bulk naming of the anchor types, the three explanations and the bearing
// plate reference.
#pragma once

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <array>
#include <string>

#include "MainEXE/quantity/DataAncTyou.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/grid/Grid.h"

namespace suuryouwin {

// "アンカータイプの統合": shows the selected rows and the merged row; True on "統合".
class DlgSuuryouTougou : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgSuuryouTougou(QWidget* owner = nullptr);
  static bool ShowForm(double Anctyou, const std::string& Zentyou, const CDataAncTyouList& BaseList,
                       const CDataAncTyouItem& Kekka, QWidget* owner = nullptr);
  forms::Grid *SprdList, *SprdAnchorInf;
  forms::CommandButton *OKButton, *CancelButton;

 private:
  void SetRowFormat(forms::Grid& g, int row);
  void Fill(forms::Grid& g, int row, const CDataAncTyouItem& it, const std::string& zentyou);
};

// "アンカータイプ呼び名の一括入力".
class DlgSuuryouAncName : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit DlgSuuryouAncName(QWidget* owner = nullptr);
  // type: 0 anchor length, 1 full length; both updated; True on "一括入力".
  static bool ShowForm(int16_t& type, std::string& add, QWidget* owner = nullptr);
  std::array<QRadioButton*, 2> Option{};
  QLabel* LblLength;
  forms::TextBox* txtAdd;
  forms::CommandButton *OKButton, *CancelButton;
};

// The explanation dialogs of the "解説" buttons.
struct DlgSuuryouInfo {
  static void ShowForm(QWidget* owner);
};
struct DlgSuuryouLoss {
  static void ShowForm(QWidget* owner);
};
struct DlgSuuryouIsetu {
  static void ShowForm(QWidget* owner);
};

// "プレート規格の参照": plate sizes of the chosen method's tendons by plate type.
class DlgSuuryouPlateList : public forms::ModalDialog {
  Q_OBJECT
 public:
  DlgSuuryouPlateList(int16_t kouzai, int16_t kouhou, int16_t kikaku, QWidget* owner = nullptr);
  // selectIndex: the grid row made active (nominal list index + 1, 0 none).
  static bool ShowForm(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t selectIndex, const std::string& label,
                       int32_t& plateSide, int32_t& plateThick, QWidget* owner = nullptr);
  QLabel* LblKouhou;
  QComboBox* CmbPlateType;
  forms::Grid* SprdKikaku;
  forms::CommandButton *OKButton, *CancelButton;
  void LoadPlateSizes(int plateTypeIndex);
  void OKButton_Click();
  bool IsAssigned = false;
  int32_t PlateSide = 0, PlateThick = 0;

 private:
  int16_t kouzai_, kouhou_, kikaku_;
};

}  // namespace suuryouwin
