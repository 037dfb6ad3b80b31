// "数量計算の条件": the quantity-conditions window over its core. Every
// action reads the screen into the core, lets the core act and shows the
// core again.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <array>
#include <memory>

#include "MainEXE/quantity/core/frmSuuryouJyoukenCore.h"
#include "MainEXE/quantity/window/SuuryouReferenceDialogs.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/grid/Grid.h"

class QGroupBox;

namespace suuryouwin {

class frmSuuryouJyouken : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmSuuryouJyouken(QWidget* owner = nullptr, std::unique_ptr<suuryou::ICatalogue> catalogue = {});

  // Edits a copy of data; on OK data is replaced by the copy.
  static void ShowForm(std::shared_ptr<CDataSuuryouJyouken>& data, QWidget* owner = nullptr);
  // The catalogue of the next ShowForm (tests); empty: the program folder's.
  static void SetCatalogueFactory(std::function<std::unique_ptr<suuryou::ICatalogue>()> f);

  suuryou::frmSuuryouJyoukenCore& Core() { return core_; }
  void Begin(const CDataSuuryouJyouken& data);

  // Named controls.
  QComboBox *CmbKouzai, *CmbKouhouName, *CmbKikaku, *CmbYobina;
  QCheckBox* ChkBousyoku;
  QLabel* LblBousyoku;
  forms::NumberBox *imNTd, *imNSakukoukei, *imNYotyou, *imNLa, *imNPlateH, *imNPlateThick;
  forms::CommandButton *CmdFai, *CmdYotyou, *CmdSankou;
  QLabel *LblPlateH, *LblPlateThick;
  QFrame *FrameSEEE, *FrameSSL, *FrameKTB, *FrameRSI, *FrameSSLMP, *FrameKusabi;
  std::array<QRadioButton*, 2> OptSEEE{};
  forms::NumberBox *imNExtenshion, *imNHeisokutyou, *imNKusabiKousokugu;
  QComboBox *CmbHanryokuType, *CmbInjectionPipe;
  QComboBox *CmbSakukouType, *CmbKumitate, *CmbTeityaku, *CmbKakudoDaiza;
  forms::NumberBox *imNLoss, *imNIsetu, *imNAshiba;
  forms::FlatButton *PmFBtnLoss, *PmFBtnIsetu, *PmFBtnSuuryou;
  QCheckBox *ChkIsetu, *ChkAshiba;
  QLabel *LblIsetu, *LblAshiba;
  forms::Grid* SprdAnchorInf;
  QLabel *LblSouHonsuu, *LblAncCount;
  forms::CommandButton *CmbSetAncName, *Command6, *CmdNew, *CmdAdd, *CmdDelete;
  std::array<forms::CommandButton*, 2> CmdSort{}, CmdUpDown{};
  forms::CommandButton *CmdMakeSuuryouList, *CmdCancel, *CmdAllClear, *cmdOK;
  // The maker's page on the quantity calculation (a setting; greyed without one).
  forms::FlatButton* PmFlatBtnSuuryouWeb;
  // The reception from ZEMRA5: the 100 ms poll and its hidden status box.
  QTimer* Timer1;
  QLineEdit* txtMessage;
  QMenu* PopupSousa;
  QAction *PopupKetugou, *PopupUP, *PopupDOWN, *Popupbar, *PopupAdd, *PopupInsert, *PopupDelete;

  // Handlers.
  void cmdOK_Click();
  void CmdCancel_Click();
  void CmdMakeSuuryouList_Click();
  // After a check's "入力して下さい": the cursor into the item it names.
  void FocusMissingItem();
  void CmdAllClear_Click();
  void CmbSetAncName_Click();
  void CmdSankou_Click();
  void CmdFai_Click();
  void CmdYotyou_Click();
  void TougouAncTyou();
  void RowAction(const std::function<void(suuryou::AncGrid&, const suuryou::CalcInputs&)>& op);
  // The pop-up menu's items for the grid's selected block.
  void PreparePopup();
  // One tick of the reception.
  void Timer1_Timer();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Build();
  void SetUpWebButton();
  void SetupGrid();
  void SetAncRowFormat(int row);
  void PushToScreen();
  void PullFromScreen();
  void PushGrid();
  void PullGrid();
  void ShowMethodGroup();
  void EnableInputs();
  void Recalc();
  // The reference buttons need a steel type, a method and, where the method
  // has several, a grade; otherwise they say so.
  bool ReferenceMaterialChosen();
  ReferenceMaterial Material() const;

  suuryou::frmSuuryouJyoukenCore core_;
  bool pushing_ = false;
  suuryou::SuuryouReception reception_;
  bool ticking_ = false;
};

}  // namespace suuryouwin
