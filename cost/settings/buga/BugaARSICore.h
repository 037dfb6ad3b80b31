// The Qt-free part of the RSI-anchor labour-rate editor frmBugaARSI: the
// page layout of its fifteen grids, the map between their value cells and
// the block typBUGA_ANC6 (the sixth block of the labour rates), its eleven
// number boxes and eight cost-base choices. None of its boxes is checked;
// leaving some of them only re-aligns their text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/BugaAncCells.h"

namespace BugaARSICore {

inline constexpr const char* kCaption = "歩掛設定―アンカー工(RSIグラウンドアンカー工)";
inline constexpr const char* kComment = "ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)";
inline constexpr const char* kTabs[8] = {"編成人員",         "削孔工1",  "削孔工2",          "組立加工・挿入、注入打設",
                                         "緊張・定着",       "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立・挿入", "繰り返し注入", "移設、足場、その他"};
inline constexpr int kFirstTab = 6;
// The methods of the two RSI rows of the assembly and tensioning tables.
inline constexpr int kMethodFU = 28, kMethodKS = 29;

enum Grid : int {
  sprHenseiAnc,
  sprDig,
  sprPipe0,
  sprPipe1,
  sprProc,
  sprProcCorr,
  sprPour,
  sprPourExt,
  sprFix,
  sprInjectionPipeBuga,
  sprInjectionPipeCorr,
  sprRepeatPour,
  sprMachineMove,
  sprAshiba,
  kGridCount
};
enum Box : int {
  imtDigZ,
  imtProcZ,
  imtPourZ,
  imtFixZ,
  imtInjectionPipeZ,
  imtRepeatPourZ,
  imTMachineMoveZ,
  imTAshibaZ,
  imtAncZ,
  imtRepeatPourHosei,
  imTAshibaDay,
  kBoxCount
};
enum Choice : int {
  cboDigZ,
  cboProcZ,
  cboPourZ,
  cboFixZ,
  cboInjectionPipeZ,
  cboRepeatPourZ,
  CboMachineMoveZ,
  CboAshibaZ,
  kChoiceCount
};

inline constexpr std::array<uint8_t, 6> kToolMap0{0, 0, 3, 4, 7, 5};
inline constexpr std::array<uint8_t, 9> kToolMap1{0, 0, 6, 1, 4, 2, 7, 8, 9};

void LayOut(int grid, sheet::Sheet& s);
bugaanc::Cells ValueCells(int grid);
int32_t ClearFromCol(int grid);
int ChoiceOfBox(int box);
// The text a box takes when the focus leaves it: a misc rate rounded and
// aligned in two places, the correction factor with one decimal; the boxes
// that do nothing on leaving keep their text.
std::string LeaveText(int box, const std::string& text);

class Editor : public bugaanc::EditorCore<Editor> {
 public:
  static constexpr int kGrids = kGridCount, kBoxes = kBoxCount, kChoices = kChoiceCount;
  static bugaanc::Cells CellsOf(int grid) { return ValueCells(grid); }
  static int32_t ClearCol(int grid) { return ClearFromCol(grid); }
  static int Choice(int box) { return ChoiceOfBox(box); }

  typBUGA_ANC6 usrBugaARSI;
  typBUGA_ANC6& Working() { return usrBugaARSI; }

  float* CellField(int grid, int32_t col, int32_t row, std::string_view text = {});
  float* BoxField(int box);
  uint8_t* BaseField(int box);
  std::string BoxText(int box);
};

}  // namespace BugaARSICore
