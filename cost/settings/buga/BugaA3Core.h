// The Qt-free part of the NM-anchor labour-rate editor frmBugaA3: the page
// layout of its twelve grids, the map between their value cells and the
// block typBUGA_ANC3 (the third block of the labour rates), its ten number
// boxes and seven cost-base choices, and the two drilling-length choices
// that pick which length class the tool-loss grids show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/BugaAncCells.h"

namespace BugaA3Core {

inline constexpr const char* kCaption = "歩掛設定―アンカー工(NMグラウンド アンカー)";
inline constexpr const char* kComment = "NMｱﾝｶｰ工";

enum Grid : int {
  sprHenseiAnc,
  sprDig,
  sprTearGeo,
  sprDigCorr,
  sprDigLength,
  sprPipe0,
  sprPipe1,
  sprProc,
  sprIns,
  sprPourExt,
  sprFix,
  sprHead,
  kGridCount
};
enum Box : int { imtDigZ, imtMove, imtMoveZ, imtProcZ, imtInsZ, imtPour, imtPourZ, imtFixZ, imtHeadZ, imtAncZ, kBoxCount };
enum Choice : int { cboDigZ, cboMoveZ, cboProcZ, cboInsZ, cboPourZ, cboFixZ, cboHeadZ, cboDigL0, cboDigL1, kChoiceCount };

inline constexpr const char* kDigLengths[4] = {"20m以下", "30m以下", "40m以下", "40m超え"};
// Grid row to tool part: single pipe rows 1-5, double pipe rows 1-8.
inline constexpr std::array<uint8_t, 6> kPipeRowMap0{0, 0, 3, 4, 7, 5};
inline constexpr std::array<uint8_t, 9> kPipeRowMap1{0, 0, 6, 1, 4, 2, 7, 8, 5};

// The grids' headers, sizes, number cells and the texts of their label cells.
void LayOut(int grid, sheet::Sheet& s);
// The value cells of a grid (every one of them shows a member of the block).
bugaanc::Cells ValueCells(int grid);
// The first column ClearData empties from (the label columns stay).
int32_t ClearFromCol(int grid);
const bugaanc::BoxRule& Rule(int box);
// The cost-base choice of a box, -1 for imtAncZ.
int ChoiceOfBox(int box);

// The editor's working copy and the drilling-length classes its tool-loss
// grids show.
class Editor : public bugaanc::EditorCore<Editor> {
 public:
  static constexpr int kGrids = kGridCount, kBoxes = kBoxCount, kChoices = kChoiceCount;
  static bugaanc::Cells CellsOf(int grid) { return ValueCells(grid); }
  static int32_t ClearCol(int grid) { return ClearFromCol(grid); }
  static int Choice(int box) { return ChoiceOfBox(box); }

  typBUGA_ANC3 usrBugaA3;
  typBUGA_ANC3& Working() { return usrBugaA3; }
  // Per pipe kind the list index of the length class sprPipe(k) shows; below 0: none.
  std::array<int16_t, 2> DigLIndex{-1, -1};
  uint8_t IsDigLReady = 0;

  // The member a value cell shows (nullptr: none in this block). text is the
  // cell's entry when it is read back, empty when it is shown.
  float* CellField(int grid, int32_t col, int32_t row, std::string_view text = {});
  // The value a box shows and the cost base of its choice.
  float* BoxField(int box);
  uint8_t* BaseField(int box);
  std::string BoxText(int box);

  // Both drilling-length choices to "20m以下" before a read file is shown.
  void ResetDigL(bugaanc::Controls& c);
  void ShowPipe(bugaanc::Controls& c, int k);
  void ReadPipe(bugaanc::Controls& c, int k);
  // A drilling-length choice clicked: the grid's entries go back into the
  // class shown so far, then the chosen class is shown.
  void DigL_Click(bugaanc::Controls& c, int k, int16_t fileState);

  // The tool-loss grids follow their drilling-length choices.
  void ShowGridOf(bugaanc::Controls& c, int g);
  void ReadGridOf(bugaanc::Controls& c, int g);
};

}  // namespace BugaA3Core
