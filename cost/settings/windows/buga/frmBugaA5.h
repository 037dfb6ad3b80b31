// "歩掛設定―アンカー工(SSL,QSAアンカー)": the labour rates of the SSL and QSA
// anchor methods (the fifth block of a labour-rate file) on seven tabs.
#pragma once

#include <array>

#include "cost/settings/buga/BugaA5Core.h"
#include "cost/settings/windows/buga/BugaAncWindow.h"
#include "cost/settings/windows/buga/frmBugaBase.h"

class frmBugaA5 : public frmBugaBase {
  Q_OBJECT
 public:
  frmBugaA5();
  static void ShowForm(const std::string& fileName);

  forms::Grid* sprHenseiAnc = nullptr;
  forms::Grid* sprHenseiAncKakukou = nullptr;
  forms::Grid* sprDig = nullptr;
  std::array<forms::Grid*, 2> sprPipe{};
  forms::Grid* sprWDig2 = nullptr;
  forms::Grid* sprWDigPipe = nullptr;
  forms::Grid* sprProc = nullptr;
  forms::Grid* sprWKei = nullptr;
  forms::Grid* sprPour = nullptr;
  forms::Grid* sprPourExt = nullptr;
  forms::Grid* sprFix = nullptr;
  QComboBox* cboDigZ = nullptr;  // hidden, as cboPourZ and cboFixZ
  QComboBox* cboPourZ = nullptr;
  QComboBox* cboFixZ = nullptr;
  forms::TextBox* imtDigZ = nullptr;
  forms::TextBox* imtWDigZ = nullptr;
  forms::TextBox* imtPourZ = nullptr;
  forms::TextBox* imtFixZ = nullptr;
  bugaancwin::MoveAshibaPage other;  // sprMachineMove, sprAshiba, their rates, imtAncZ

  const typBUGA_ANC5& Work() const { return ed_.usrBugaA5; }

 protected:
  void CopyFromLoaded() override;
  void CopyToLoaded() override;
  std::string Comment() const override;
  int QuestionIcon() const override { return 0; }
  void ShowValues() override;
  void ReadData() override;
  void ClearData() override;

 private:
  void BuildPages();

  BugaA5Core::Editor ed_;
  bugaancwin::Controls controls_;
};
