// The Qt-free part of the SSL/QSA-anchor labour-rate editor frmBugaA5: the
// page layout of its fourteen grids, the map between their value cells and
// the block typBUGA_ANC5 (the fifth block of the labour rates), its eight
// number boxes and five cost-base choices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/BugaAncCells.h"

namespace BugaA5Core {

inline constexpr const char* kCaption = "歩掛設定―アンカー工(SSL,QSAアンカー)";
inline constexpr const char* kComment = "ｱﾝｶｰ工(SSLアンカー協会)";

enum Grid : int {
  sprHenseiAnc,
  sprHenseiAncKakukou,
  sprDig,
  sprPipe0,
  sprPipe1,
  sprWDig2,
  sprWDigPipe,
  sprProc,
  sprWKei,
  sprPour,
  sprPourExt,
  sprFix,
  sprMachineMove,
  sprAshiba,
  kGridCount
};
enum Box : int { imtDigZ, imtWDigZ, imtPourZ, imtFixZ, imTMachineMoveZ, imTAshibaZ, imtAncZ, imTAshibaDay, kBoxCount };
enum Choice : int { cboDigZ, cboPourZ, cboFixZ, CboMachineMoveZ, CboAshibaZ, kChoiceCount };

// Loss-grid row to tool kind: single pipe rows 1-5, double pipe rows 1-8.
inline constexpr std::array<uint8_t, 6> kToolMap0{0, 0, 3, 4, 7, 5};
inline constexpr std::array<uint8_t, 9> kToolMap1{0, 0, 6, 1, 4, 2, 7, 8, 9};

void LayOut(int grid, sheet::Sheet& s);
bugaanc::Cells ValueCells(int grid);
int32_t ClearFromCol(int grid);
// The validated boxes (imtDigZ, imtPourZ, imtFixZ, imtAncZ) and their checks.
bool IsValidated(int box);
const bugaanc::BoxRule& Rule(int box);
int ChoiceOfBox(int box);
// Whether ReadData takes the choice's entry as the cost base (the drilling
// base stays as loaded).
bool ReadsBase(int box);

class Editor : public bugaanc::EditorCore<Editor> {
 public:
  static constexpr int kGrids = kGridCount, kBoxes = kBoxCount, kChoices = kChoiceCount;
  static bugaanc::Cells CellsOf(int grid) { return ValueCells(grid); }
  static int32_t ClearCol(int grid) { return ClearFromCol(grid); }
  static int Choice(int box) { return ChoiceOfBox(box); }
  bool ReadsBase(int box) const { return BugaA5Core::ReadsBase(box); }

  typBUGA_ANC5 usrBugaA5;
  typBUGA_ANC5& Working() { return usrBugaA5; }

  float* CellField(int grid, int32_t col, int32_t row, std::string_view text = {});
  float* BoxField(int box);
  uint8_t* BaseField(int box);
  std::string BoxText(int box);
};

}  // namespace BugaA5Core
