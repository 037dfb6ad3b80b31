/*
 * Opens the anchor calculation's dialogs for the engine behind the IAnchorWindows interface. The
 * case does not travel as a dialog argument: a call copies it into morlak::g and
 * AnchorWindowState(), opens the window and then copies the outcome back to the caller. That order
 * matters, because the dialogs work on the shared state while they are open. One static object is
 * registered as the library loads, and the menu entries simply pass on to free functions with the
 * active window as owner.
 */
#include "anchor/calc/windows/AnchorWindows.h"

#include <QApplication>

#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/windows/cdlgResult.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/input/DrillDiameterDialog.h"
#include "anchor/input/TendonDataDialog.h"
#include "anchor/input/frmAnchor.h"
#include "anchor/input/tables/TableMenus.h"
#include "anchor/report/windows/ReportWindows.h"
#include "anchor/selection/windows/DlgAncKensaku.h"
#include "common/dbxml/ADOFunction.h"
#include "platform/forms/MsgBox.h"

namespace ancwindows {

void RunResultDialog(QWidget* owner) {
  cdlgResult dlg(owner);
  dlg.Load();
  // Load() runs the calculation and sets this tag when it yields less than one result, so it has
  // to come before the test.
  if (dlg.Tag() == QStringLiteral("END")) return;
  dlg.Show();
}

namespace {

// The component's windows are owned by the window that is active when they
// open (the main program's window).
QWidget* Owner() { return QApplication::activeWindow(); }

// The caller's window by its handle; the active one when none has it.
QWidget* OwnerOf(int32_t hwnd) {
  // internalWinId() is used because winId() would create a native handle for a window that has
  // none yet. Only top-level windows are searched, so a child's handle falls through to the active
  // window, just as 0 does.
  if (hwnd != 0)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->internalWinId() != 0 && static_cast<int32_t>(w->internalWinId()) == hwnd) return w;
  return Owner();
}

class Windows final : public morlak::IAnchorWindows {
 public:
  typANCINF DataSetting(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                        CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken, int32_t ownerLeft,
                        int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth, int16_t TeityakuMethod,
                        int16_t LiftoffHead, int16_t FixHead, bool* IsOK) override {
    // IsOK may be null. It starts as false, so the cancel path needs no assignment.
    if (IsOK) *IsOK = false;
    auto& s = morlak::g;
    s.usrAnc = tempAncData;
    s.SelectType = tmpSelectType;
    s.SelectAncNumType = tmpSelectAncNumType;
    AnchorWindowState().dataCheck.Copy(tmpDataCheckMK);
    AnchorWindowState().hasDataCheck = true;
    s.TeityakuMethod = TeityakuMethod;
    s.LiftoffHead = LiftoffHead;
    s.FixHead = FixHead;
    // ShowForm receives only a position and size, so the case must already be in the shared state
    // here.
    frmAnchor w(Owner());
    if (w.ShowForm(ownerLeft, ownerTop, ownerHeight, ownerWidth) == -1) {
      if (IsOK) *IsOK = true;
      // Works on s.usrAnc in place, so it must run before the copy is returned below.
      ancin::SetTendonHeadIndexes(s.usrAnc, TeityakuMethod, LiftoffHead, FixHead);
      tmpSelectType = s.SelectType;
      tmpSelectAncNumType = s.SelectAncNumType;
      tmpDataCheckMK.Copy(AnchorWindowState().dataCheck);
      SuuryouJyouken = s.usrSuuryou;
      return s.usrAnc;
    }
    // Drops the edits made to the working case, so the shared state and the returned case agree
    // again.
    s.usrAnc = tempAncData;
    return tempAncData;
  }

  void ExecCalc(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType,
                const CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken) override {
    auto& s = morlak::g;
    s.usrAnc = tempAncData;
    s.SelectAncNumType = tmpSelectAncNumType;
    s.SelectType = tmpSelectType;
    AnchorWindowState().dataCheck.Copy(tmpDataCheckMK);
    AnchorWindowState().hasDataCheck = true;
    s.pintStageNum = tempAncData.intGPlateNum;
    RunResultDialog(Owner());
    // Copied back however the dialog ended, even when there was no result and it was never shown.
    SuuryouJyouken = s.usrSuuryou;
  }

  // The condition table of the method search on a connection of its own to
  // the database folder's dbAncKensaku.mdb.
  void mnuJyoukenTable() override {
    QWidget* owner = Owner();
    ADOFunction::ConnectionPtr cn;
    try {
      ADOFunction::OpenConnection(cn, catalogue::DbFilePath("dbAncKensaku.mdb"));
    } catch (const std::exception& e) {
      // Nothing was opened, so the message is shown and the method leaves without closing a
      // connection.
      forms::MsgBox(QStringLiteral("工法検索データベースを開けませんでした。\r") + QString::fromStdString(e.what()),
                    forms::vbExclamation, {}, owner);
      return;
    }
    DlgAncKensaku::ShowForm(*cn, owner);
    ADOFunction::CloseConnection(cn);
  }

  void SetResultRequests(bool anchorCost, bool maintenanceCost, bool quantity) override {
    // A reference to the one static set of flags, so the result dialogs opened afterwards see the
    // change. The flags for lists and reports are left alone.
    cdlgResult::Offers& o = cdlgResult::Offered();
    o.anchorCost = anchorCost;
    o.maintenanceCost = maintenanceCost;
    o.quantity = quantity;
  }
  void SetNextSteps(bool reactionBodySettings, bool autoCalc) override {
    frmAnchor::SetNextSteps(reactionBodySettings, autoCalc);
  }
  // The namespace must be spelled out: inside the class the plain name finds this one-argument
  // member and hides the free function.
  void mnuSKikaku(int16_t index) override { ancwindows::mnuSKikaku(index, Owner()); }
  void mnuSSaku(int16_t index) override { ancwindows::mnuSSaku(index, Owner()); }
  void mnuSKyo(int16_t index) override { ancwindows::mnuSKyo(index, Owner()); }
  void mnuSMax(int16_t index) override { ancwindows::mnuSMax(index, Owner()); }
  void DataSet_hanRept(const typANCINF& AncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                       int16_t OutFlg) override {
    clsAnchor anchor;
    reportwin::DataSet_hanRept(anchor, AncData, intIdx, Jiyuutyou, OutFlg, Owner());
  }
  void VEK3DReportOut(const CDataCheck& tmpDataCheckMK, int16_t ReportType, int16_t PrintType,
                      int32_t hwnd) override {
    AnchorWindowState().dataCheck.Copy(tmpDataCheckMK);
    AnchorWindowState().hasDataCheck = true;
    // For any other ReportType the call only stores the data check.
    if (ReportType == 0) reportwin::VEK3DReportOut(PrintType, OwnerOf(hwnd));
  }
};

// Defined above gInstalled because objects in one file are initialised in order of definition.
// Being static, it outlives every call made through the registered pointer.
Windows gWindows;

// Installed as the library loads, so the main program's facade calls reach
// the windows without knowing of them.
[[maybe_unused]] const bool gInstalled = (morlak::InstallWindows(&gWindows), true);

}  // namespace

void Install() { morlak::InstallWindows(&gWindows); }

}  // namespace ancwindows
