// "アンカー工法検索": the methods narrowed down by check marks on the
// conditions page, their standards ticked on the standards page.
#pragma once

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/selection/SelectionCores.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class UserCtrlAncSelect;
namespace db {
class Connection;
}
namespace forms {
class FlatButton;
class Grid;
}  // namespace forms

class frmSelectAnchorList : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmSelectAnchorList(QWidget* owner = nullptr);
  ~frmSelectAnchorList() override;

  // Searches list (the caller's working copy) by a copy of conditions and
  // ticks the standards of `chosen` in it, then shows the window. On "決定"
  // returns true with list ticked in place, selectType unchanged and the
  // window's conditions copied into conditions; otherwise false and nothing
  // handed back. Database errors of the opening reach the caller.
  static bool ShowForm(db::Connection& cn, const std::shared_ptr<CSelectAncList>& list, int16_t& selectType,
                       CDataCheck& conditions, const IdConvertor& conv,
                       const std::vector<basSelectAnc::SelectKikaku>& chosen, QWidget* owner = nullptr);

  frmSelectAnchorListCore* Core() { return core_.get(); }

  QFrame* FrameJyouken = nullptr;
  QGroupBox* Frame1 = nullptr;
  forms::Grid* SprdKouhou = nullptr;
  QLabel* Label2 = nullptr;
  UserCtrlAncSelect* UserCtrlAncSelect_ = nullptr;  // objectName "UserCtrlAncSelect"
  std::array<QPushButton*, 2> CmdBackNext{};
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancel = nullptr;
  QPushButton* CmdJyoukenTable = nullptr;
  QLabel* DestPictureBox = nullptr;
  QLabel* DestPictureBox2 = nullptr;  // the balloon, shown while the pointer rests on the link
  QLabel* Label3 = nullptr;
  QLabel* LblHpAddress = nullptr;
  QFrame* LineHpAddress = nullptr;  // the link's underline
  // The key under [WebPage] of Sorvant/Sorvant.ini of the study page's address.
  static constexpr const char* kStudyPageKey = "AncBenkyou";
  // The pointer, picture, balloon and underline of the pointer on the link.
  void SetLinkHover(bool on);
  bool IsLinkHover() const;
  // The pictures: 0 the character, 1 the character on the link, 2 the
  // balloon, on pure blue; composed over the button face.
  std::array<QImage, 3> ChaPictureBox;
  std::array<QPixmap, 3> ChaMaskPictureBox;
  const QCursor& MouseIcon() const { return mouseIcon_; }
  // The groups in their fixed order: frames, hidden switch boxes, value boxes.
  std::array<QGroupBox*, CDataCheck::kGroups> GroupFrame{};
  std::array<QCheckBox*, CDataCheck::kGroups> SwitchBox{};  // ChkZairyou, ChkKata, ...
  std::array<std::vector<QCheckBox*>, CDataCheck::kGroups> TypeBox{};  // ChkZairyouType(i), ...
  std::array<forms::FlatButton*, 4> PmFlatBtn{};  // 1, 2, 3, 5

 private:
  void BuildConditions();
  void Form_Load();
  void SetCheckData();
  void GetCheckData();
  void SetCheckGroup();
  void EnableType(int group, bool on);
  void ReSearch();
  void DispKouhouList();
  void ChangePage(int page);
  void CheckOKEnabled();
  void CmdBackNext_Click(int index);
  void CmdOK_Click();
  void CmdJyoukenTable_Click();
  void MakeCharaPicture(int i);
  void DrawChara(bool hover);
  void LblHpAddress_Click();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A search that fails after the opening is said so; the list stays empty.
  bool SearchReported();

  db::Connection* cn_ = nullptr;
  std::unique_ptr<frmSelectAnchorListCore> core_;
  int16_t selectType_ = 0;
  bool confirmed_ = false;
  bool loading_ = false;
  bool linkHover_ = false;
  std::string studyPage_;
  QCursor mouseIcon_;
};
