// "歩掛設定―アンカー工(NMグラウンド アンカー)": the labour rates of the NM
// ground-anchor method (the third block of a labour-rate file) on seven tabs.
#pragma once

#include <array>

#include "cost/settings/buga/BugaA3Core.h"
#include "cost/settings/windows/buga/BugaAncWindow.h"
#include "cost/settings/windows/buga/frmBugaBase.h"

class frmBugaA3 : public frmBugaBase {
  Q_OBJECT
 public:
  frmBugaA3();
  // Opens the editor on the labour-rate file (name only) and returns when
  // it has closed; the caller's name is never changed.
  static void ShowForm(const std::string& fileName);

  forms::Grid* sprHenseiAnc = nullptr;
  forms::Grid* sprDig = nullptr;
  forms::Grid* sprTearGeo = nullptr;
  forms::Grid* sprDigCorr = nullptr;
  forms::Grid* sprDigLength = nullptr;
  std::array<forms::Grid*, 2> sprPipe{};
  forms::Grid* sprProc = nullptr;
  forms::Grid* sprIns = nullptr;
  forms::Grid* sprPourExt = nullptr;
  forms::Grid* sprFix = nullptr;
  forms::Grid* sprHead = nullptr;
  std::array<QComboBox*, 2> cboDigL{};
  QComboBox* cboDigZ = nullptr;
  QComboBox* cboMoveZ = nullptr;
  QComboBox* cboProcZ = nullptr;
  QComboBox* cboInsZ = nullptr;
  QComboBox* cboPourZ = nullptr;
  QComboBox* cboFixZ = nullptr;
  QComboBox* cboHeadZ = nullptr;
  forms::TextBox* imtDigZ = nullptr;
  forms::TextBox* imtMove = nullptr;
  forms::TextBox* imtMoveZ = nullptr;
  forms::TextBox* imtProcZ = nullptr;
  forms::TextBox* imtInsZ = nullptr;
  forms::TextBox* imtPour = nullptr;
  forms::TextBox* imtPourZ = nullptr;
  forms::TextBox* imtFixZ = nullptr;
  forms::TextBox* imtHeadZ = nullptr;
  forms::TextBox* imtAncZ = nullptr;

  // The working copy (read by tests).
  const typBUGA_ANC3& Work() const { return ed_.usrBugaA3; }

 protected:
  void CopyFromLoaded() override;
  void CopyToLoaded() override;
  std::string Comment() const override;
  int QuestionIcon() const override { return 0; }
  void ShowValues() override;
  void ReadData() override;
  void ClearData() override;
  void AfterOpening() override;

 private:
  void BuildPages();

  BugaA3Core::Editor ed_;
  bugaancwin::Controls controls_;
};
