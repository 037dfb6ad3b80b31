// The small dialogs of the layout conditions: the virtual beam-width
// choice, the plate confirmation, and the explanation dialogs of the layout
// conditions and of the result marks. Each shows modally, centred on its
// owner, and closes with "閉じる" (or OK / キャンセル).
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"

class QLabel;
class QRadioButton;
class QTextBrowser;
namespace forms {
class CommandButton;
class Grid;
class PictureBox;
}  // namespace forms

// A fixed dialog with a content area and "閉じる" (OKButton).
class LayoutHelpDialog : public forms::ModalDialog {
  Q_OBJECT
 public:
  LayoutHelpDialog(const QString& objectName, const QString& title, QWidget* owner);
  // Builds, shows modally centred on the owner, and deletes it.
  template <class D>
  static void Show(QWidget* owner) {
    D d(owner);
    d.Open();
  }
  void Open();
  forms::CommandButton* OKButton = nullptr;

 protected:
  QWidget* Body() const { return body_; }

 private:
  QWidget* body_ = nullptr;
};

// "仮想梁幅の選択" of the executable (the reaction-body component has its
// own dialog of that name, over its own record).
namespace korvel {

class frmH4 : public forms::ModalDialog {
  Q_OBJECT
 public:
  frmH4(int16_t model, int16_t limit, bool universal, QWidget* owner = nullptr);
  // -1 after OK with both arguments set; 0 otherwise, arguments unchanged.
  // The universal board offers only the models with a plate width u.
  static int16_t ShowForm(int16_t& model, int16_t& limit, QWidget* owner = nullptr);

  std::array<QRadioButton*, 8> optH4_5{};
  std::array<forms::PictureBox*, 8> Picture1{};
  std::array<QRadioButton*, 2> Option1{};
  forms::CommandButton* cmdH4_7 = nullptr;  // OK
  forms::CommandButton* cmdH4_8 = nullptr;  // キャンセル
  int16_t Model() const { return model_; }
  int16_t Limit() const { return limit_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Select(int i);
  int16_t model_ = 0;
  int16_t limit_ = 0;
};

}  // namespace korvel

// The picture of a virtual beam-width formula 0..7.
QPixmap KasouhariPicture(int formula, bool grey = false);

// A square reaction body round its anchor head in plan: upright, or turned
// by 45 degrees (the semi-square option of the precast products).
QPixmap SemiPicture(bool turned45);

// The pictures of the slope-range dialog: the range kind 1..4 (single line,
// single line with excluded sections, continuous line, continuous line with
// excluded sections) and the start mode 1..5 (mode 0..4 + 1: centred; from
// the top, from the bottom by a fixed length; from the top, from the bottom
// by a factor of the vertical spacing). Null for other numbers.
QPixmap NorimenHaniPicture(int image);
QPixmap HaitiTypePicture(int image);

// "選択プレートの確認": method, tendon and plate of each selected tendon.
class DlgSelectPlate : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgSelectPlate(QWidget* owner = nullptr);
  forms::Grid* SprdSelectPlate = nullptr;
};

// "配置方法について": the help page Help\Haichi.mht.
class DlgPriorityTa : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgPriorityTa(QWidget* owner = nullptr);
  QTextBrowser* WebBrowser = nullptr;
};

class DlgNoneHaichi : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgNoneHaichi(QWidget* owner = nullptr);
};

class frmHosokuJyogaikukan : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit frmHosokuJyogaikukan(QWidget* owner = nullptr);
};

class DlgSounyuYotyou : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgSounyuYotyou(QWidget* owner = nullptr);
  static void ShowForm(QWidget* owner = nullptr) { Show<DlgSounyuYotyou>(owner); }
};

class DlgSuiheikaku : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgSuiheikaku(QWidget* owner = nullptr);
};

class DlgAncToritukekaku : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgAncToritukekaku(QWidget* owner = nullptr);
};

class DlgTdLimit : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit DlgTdLimit(QWidget* owner = nullptr);
};

class frmKekkaOUT : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit frmKekkaOUT(QWidget* owner = nullptr);
};

class frmKekkaOUT2 : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit frmKekkaOUT2(QWidget* owner = nullptr);
  forms::Grid* Sprd = nullptr;
};

class frmKekkaOUT3 : public LayoutHelpDialog {
  Q_OBJECT
 public:
  explicit frmKekkaOUT3(QWidget* owner = nullptr);
};
