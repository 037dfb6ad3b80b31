// "歩掛設定―アンカー工(国土交通省)": the labour rates of the ministry standard
// for anchor work (the first block of a labour-rate file) on seven tabs.
#pragma once

#include <array>

#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/frmBugaA1Core.h"
#include "cost/settings/windows/buga/frmBugaBase.h"

namespace forms {
class NumberBox;
}

class frmBugaA1 : public frmBugaBase {
  Q_OBJECT
 public:
  frmBugaA1();
  // Opens the editor on the labour-rate file (name only) and returns when
  // it has closed; the caller's name is never changed.
  static void ShowForm(const std::string& fileName);

  forms::Grid* sprHenseiAnc = nullptr;
  forms::Grid* sprDig = nullptr;
  std::array<forms::Grid*, 2> sprPipe{};
  forms::Grid* sprProc = nullptr;
  forms::Grid* sprProcCorr = nullptr;
  forms::Grid* sprPour = nullptr;
  forms::Grid* sprPourExt = nullptr;
  forms::Grid* sprFix = nullptr;
  forms::Grid* sprMachineMove = nullptr;
  forms::Grid* sprAshiba = nullptr;
  QComboBox* cboDigZ = nullptr;
  QComboBox* cboProcZ = nullptr;
  QComboBox* cboPourZ = nullptr;
  QComboBox* cboFixZ = nullptr;
  QComboBox* CboMachineMoveZ = nullptr;
  QComboBox* CboAshibaZ = nullptr;
  forms::TextBox* imtDigZ = nullptr;
  forms::TextBox* imtProcZ = nullptr;
  forms::TextBox* imtPourZ = nullptr;
  forms::TextBox* imtFixZ = nullptr;
  forms::TextBox* imTMachineMoveZ = nullptr;
  forms::TextBox* imTAshibaZ = nullptr;
  forms::TextBox* imtAncZ = nullptr;
  forms::NumberBox* imTAshibaDay = nullptr;

  // The working copy (read by tests).
  const typBUGA_ANC1& Work() const { return usrBugaA1; }

 protected:
  void CopyFromLoaded() override;
  void CopyToLoaded() override;
  std::string Comment() const override;
  void ShowValues() override;
  void ReadData() override;
  void ClearData() override;
  void OnLoad() override;

 private:
  frmBugaA1Core::Grids Sheets() const;
  void BuildPages();

  typBUGA_ANC1 usrBugaA1;
};
