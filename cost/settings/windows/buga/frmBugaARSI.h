// "歩掛設定―アンカー工(RSIグラウンドアンカー工)": the labour rates of the RSI
// ground-anchor method (the sixth block of a labour-rate file) on eight tabs.
// Its boxes are not checked; the save question names the file.
#pragma once

#include <array>

#include "cost/settings/buga/BugaARSICore.h"
#include "cost/settings/windows/buga/BugaAncWindow.h"
#include "cost/settings/windows/buga/frmBugaBase.h"

namespace forms {
class FlatButton;
}

class frmBugaARSI : public frmBugaBase {
  Q_OBJECT
 public:
  frmBugaARSI();
  static void ShowForm(const std::string& fileName);

  // The frame's buttons under this editor's names.
  QPushButton* CmdSave = nullptr;    // "上書き保存"
  QPushButton* CmdReName = nullptr;  // "名前を付けて保存"
  QPushButton* CmdCance = nullptr;   // "キャンセル"
  forms::TabControl* TabBuga = nullptr;
  forms::FlatButton* PmFlatBtnComment = nullptr;

  forms::Grid* sprHenseiAnc = nullptr;
  forms::Grid* sprDig = nullptr;
  std::array<forms::Grid*, 2> sprPipe{};
  forms::Grid* sprProc = nullptr;
  forms::Grid* sprProcCorr = nullptr;
  forms::Grid* sprPour = nullptr;
  forms::Grid* sprPourExt = nullptr;
  forms::Grid* sprFix = nullptr;
  forms::Grid* sprInjectionPipeBuga = nullptr;
  forms::Grid* sprInjectionPipeCorr = nullptr;
  forms::Grid* sprRepeatPour = nullptr;
  QComboBox* cboDigZ = nullptr;
  QComboBox* cboProcZ = nullptr;
  QComboBox* cboPourZ = nullptr;
  QComboBox* cboFixZ = nullptr;
  QComboBox* cboInjectionPipeZ = nullptr;
  QComboBox* cboRepeatPourZ = nullptr;
  forms::TextBox* imtDigZ = nullptr;
  forms::TextBox* imtProcZ = nullptr;
  forms::TextBox* imtPourZ = nullptr;
  forms::TextBox* imtFixZ = nullptr;
  forms::TextBox* imtInjectionPipeZ = nullptr;
  forms::TextBox* imtRepeatPourZ = nullptr;
  forms::TextBox* imtRepeatPourHosei = nullptr;
  bugaancwin::MoveAshibaPage other;  // sprMachineMove, sprAshiba, their rates, imtAncZ

  const typBUGA_ANC6& Work() const { return ed_.usrBugaARSI; }

 protected:
  void CopyFromLoaded() override;
  void CopyToLoaded() override;
  std::string Comment() const override;
  void ShowValues() override;
  void ReadData() override;
  void ClearData() override;
  void ShowTab(int tab) override;

 private:
  void BuildPages();
  // The file choice, asking with the file's name.
  void OnFileChosen(const std::string& chosen);
  void OpenData();

  BugaARSICore::Editor ed_;
  bugaancwin::Controls controls_;
};
