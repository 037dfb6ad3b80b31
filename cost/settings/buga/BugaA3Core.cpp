/*
 * Lays out the grids of one labour-rate block and ties each value cell and number box to its float
 * in usrBugaA3. Grid and box ids select the case everywhere, so the sizes in LayOut, the ranges in
 * ValueCells and the index arithmetic in CellField have to change together. The two pipe grids
 * show one drilling-length class at a time; DigLIndex remembers which one, and CellField depends
 * on it when finding their fields.
 */
#include "cost/settings/buga/BugaA3Core.h"

#include "cost/settings/BugaEdit.h"
#include "platform/sheet/Sheet.h"

namespace BugaA3Core {

using bugaanc::Cells;
using bugaanc::ElemToStore;
using bugaanc::Item;
using sheet::kSpreadHeader;

namespace {

const char* const kLoad3[3] = {"400kN\n(40tf)\n以下", "700kN\n(70tf)\n以下", "700kN\n(70tf)\n超え"};
const char* const kPipeNames0[5] = {"シャンクロッド(ハンマーサブ)", "打込アダプタ", "ドリルパイプ(1.5m標準)", "リングビット",
                                    "ウォータースイベル"};
const char* const kPipeUnits0[5] = {"個", "個", "本", "個", "個"};
const char* const kPipeNames1[8] = {"シャンクロッド(ハンマーサブ)", "クリーニングアダプタ", "エキステンションロッド",
                                    "ドリルパイプ(1.5m標準)",       "インナーロッド(1.5m標準)", "リングビット",
                                    "インナービット",               "ウォータースイベル"};
const char* const kPipeUnits1[8] = {"個", "個", "個", "本", "本", "個", "個", "個"};

void LoadHeaders(sheet::Sheet& s, int32_t row, int n) {
  // With two columns the first load class is skipped: column 1 takes kLoad3[1] and column 2
  // kLoad3[2]. With three columns the index is c - 1.
  for (int c = 1; c <= n; ++c) s.SetText(c, row, kLoad3[n == 2 ? c : c - 1]);
  s.SetRowHeight(row, 36);
}

void Soils(sheet::Sheet& s, bool pourExt) {
  // Row 3 has a name of its own in the pouring grid; the other rows use the common soil names.
  for (int r = 1; r <= 9; ++r) s.SetText(0, r, pourExt && r == 3 ? "崩質土" : bugaanc::kSoils[r - 1]);
}

}  // namespace

void LayOut(int grid, sheet::Sheet& s) {
  switch (grid) {
    case sprHenseiAnc: {
      bugaanc::SetSize(s, 4, 17);
      s.SetText(0, 0, "条件");  // "工種" once a file has been read
      bugaanc::SetRowTexts(s, 0, 1, {"条件", "世話役", "特殊作業員", "普通作業員"});
      bugaanc::SetSpanText(s, 0, 1, 1, 6, "削孔工");
      bugaanc::SetSpanText(s, 0, 7, 1, 6, "移設工");
      bugaanc::SetColTexts(s, 0, 13, {"テンドン現場組立加工工", "テンドン挿入工", "注入打設工", "緊張定着工", "頭部処理工"});
      bugaanc::SetLabelCells(s, {1, 1, 1, 17});
      // The six diameters appear twice, for drilling in rows 1 to 6 and for moving in rows 7 to
      // 12: row 7 gives index 0 again.
      for (int r = 1; r <= 12; ++r) s.SetText(1, r, bugaanc::kDiameters[(r - 1) % 6]);
      s.SetColWidth(-1, 10);
      s.SetColWidth(0, 22);
      s.SetColWidth(1, 6);
      bugaanc::SetNumberCells(s, {2, 1, 4, 17}, 1, 0.0, 9.9);
      return;
    }
    case sprDig:
      bugaanc::SetSize(s, 7, 9, 2);
      bugaanc::SetSpanText(s, 1, kSpreadHeader, 6, 1, "削孔径係数（削孔径）");
      bugaanc::SetSpanText(s, 7, kSpreadHeader, 1, 2, "削孔地質係数");
      for (int c = 1; c <= 6; ++c) s.SetText(c, 0, bugaanc::kDiameters[c - 1]);
      Soils(s, false);
      s.SetColWidth(-1, 6);
      s.SetColWidth(7, 12);
      bugaanc::SetNumberCells(s, {1, 1, 7, 9}, 2, 0.01, 9.99);
      return;
    case sprTearGeo:
      bugaanc::SetSize(s, 2, 9, 2);
      s.SetText(0, kSpreadHeader, "地質");
      bugaanc::SetSpanText(s, 1, kSpreadHeader, 2, 1, "削孔損耗地質係数");
      bugaanc::SetRowTexts(s, 0, 1, {"単管", "二重管"});
      s.SetRowHeadersShow(false);
      s.SetColWidth(-1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 2, 9}, 2, 0.01, 9.99);
      // 玉石 to 硬岩 of the single pipe are no number cells; they keep what they hold.
      {
        // This has to come after SetNumberCells, which made these four cells number cells along
        // with the rest. The block mode is put back so that later calls on the sheet act as
        // before.
        const bool block = s.BlockMode();
        s.SetBlockMode(true);
        s.SetCol(1), s.SetRow(6), s.SetCol2(1), s.SetRow2(9);
        s.SetCellType(sheet::CellTypeEdit);
        s.SetTypeHAlign(sheet::TypeHAlignRight);
        s.SetBackColor(0xE4E4E4);
        s.SetBlockMode(block);
      }
      return;
    case sprDigCorr:
      bugaanc::SetSize(s, 1, 4);
      s.SetText(1, 0, "係数");
      bugaanc::SetColTexts(s, 0, 1, {"削孔方式係数(単管)", "削孔方式係数(二重管)", "削孔機械係数", "作業条件による補正係数"});
      s.SetColWidth(0, 24);
      s.SetColWidth(1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 1, 4}, 2, 0.01, 9.99);
      return;
    case sprDigLength:
      bugaanc::SetSize(s, 1, 4);
      s.SetText(0, 0, "削孔長");
      s.SetText(1, 0, "長さ係数");
      for (int r = 1; r <= 4; ++r) s.SetText(0, r, kDigLengths[r - 1]);
      s.SetColWidth(0, 10);
      s.SetColWidth(1, 10);
      bugaanc::SetNumberCells(s, {1, 1, 1, 4}, 2, 0.01, 9.99);
      return;
    case sprPipe0:
      bugaanc::LayOutLossGrid(s, 5, 5, kPipeNames0, kPipeUnits0);
      return;
    case sprPipe1:
      bugaanc::LayOutLossGrid(s, 9, 8, kPipeNames1, kPipeUnits1);
      return;
    case sprProc:
    case sprFix:
      bugaanc::SetSize(s, 3, 1);
      s.SetText(0, 0, "設計荷重");
      LoadHeaders(s, 0, 3);
      s.SetText(0, 1, grid == sprProc ? "施行能率" : "標準能率");
      s.SetColWidth(0, 10);
      s.SetColWidth(-1, 8);
      // The two grids share a layout but not their limits: sprProc takes 0.0 to 1.0 and sprFix
      // 0.01 to 9.99.
      bugaanc::SetNumberCells(s, {1, 1, 3, 1}, grid == sprProc ? 3 : 2, grid == sprProc ? 0.0 : 0.01,
                              grid == sprProc ? 1.0 : 9.99);
      return;
    case sprIns:
      bugaanc::SetSize(s, 3, 2, 2);
      bugaanc::SetSpanText(s, 1, kSpreadHeader, 3, 1, "設計荷重");
      LoadHeaders(s, 0, 3);
      bugaanc::SetColTexts(s, 0, 1, {"テンドン長 30m未満", "           30m以上"});
      s.SetColWidth(0, 20);
      s.SetColWidth(-1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 3, 2}, 3, 0.001, 1.0);
      return;
    case sprPourExt:
      bugaanc::SetSize(s, 1, 9);
      s.SetText(0, 0, "土質");
      s.SetText(1, 0, "割増率");
      Soils(s, true);
      s.SetColWidth(0, 8);
      s.SetColWidth(1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 1, 9}, 1, 0.1, 9.9);
      return;
    case sprHead:
      bugaanc::SetSize(s, 2, 1);
      s.SetText(0, 0, "設計荷重");
      LoadHeaders(s, 0, 2);
      s.SetText(0, 1, "施行能率");
      s.SetColWidth(0, 10);
      s.SetColWidth(-1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 2, 1}, 1, 0.1, 9.9);
      return;
    default:
      return;
  }
}

// The ranges read first column, first row, last column, last row, with both ends included. An
// unknown grid gets a last column and row of 0, an empty range, so CellField refuses every cell of
// it.
Cells ValueCells(int grid) {
  switch (grid) {
    case sprHenseiAnc: return {2, 1, 4, 17};
    case sprDig: return {1, 1, 7, 9};
    case sprTearGeo: return {1, 1, 2, 9};
    case sprDigCorr: return {1, 1, 1, 4};
    case sprDigLength: return {1, 1, 1, 4};
    case sprPipe0: return {2, 1, 6, 5};
    case sprPipe1: return {2, 1, 10, 8};
    case sprProc: return {1, 1, 3, 1};
    case sprIns: return {1, 1, 3, 2};
    case sprPourExt: return {1, 1, 1, 9};
    case sprFix: return {1, 1, 3, 1};
    case sprHead: return {1, 1, 2, 1};
    default: return {1, 1, 0, 0};
  }
}

// The first column to clear is the first value column of ValueCells; in sprHenseiAnc this spares
// the diameters in column 1.
int32_t ClearFromCol(int grid) { return grid == sprHenseiAnc || grid == sprPipe0 || grid == sprPipe1 ? 2 : 1; }

// The rules are static because a reference to them is returned.
const bugaanc::BoxRule& Rule(int box) {
  static const bugaanc::BoxRule move{"移設能率", 0.001f, 1.0f, "0.000", 1, 3, 5};
  static const bugaanc::BoxRule pour{"注入打設能率", 0.001f, 9.999f, "0.000", 1, 3, 5};
  static const bugaanc::BoxRule anc{"工費合計", 0, 99, "0", 2, 0, 2};
  if (box == imtMove) return move;
  if (box == imtPour) return pour;
  if (box == imtAncZ) return anc;
  return bugaanc::kRateRule;
}

// Gives -1 for a box without a choice of base. The boxes listed here are the same seven for which
// BaseField returns a field, so the two switches must be kept in step.
int ChoiceOfBox(int box) {
  switch (box) {
    case imtDigZ: return cboDigZ;
    case imtMoveZ: return cboMoveZ;
    case imtProcZ: return cboProcZ;
    case imtInsZ: return cboInsZ;
    case imtPourZ: return cboPourZ;
    case imtFixZ: return cboFixZ;
    case imtHeadZ: return cboHeadZ;
    default: return -1;
  }
}

// Finds the float behind a cell, or null when the cell has none or the block holds no such
// element. The pointer leads into usrBugaA3, so use it at once and do not keep it across a change
// of the block.
float* Editor::CellField(int grid, int32_t c, int32_t r, std::string_view text) {
  typBUGA_ANC3& b = usrBugaA3;
  const Cells v = ValueCells(grid);
  // The cases below rely on this check: they index arrays with c - 1 and r - 1 and treat the last
  // row as the remaining case.
  if (c < v.col1 || c > v.col2 || r < v.row1 || r > v.row2) return nullptr;
  auto el = [&](typBUGA_VALS* list, int i) { return list ? ElemToStore(*list, i, text) : nullptr; };
  switch (grid) {
    case sprHenseiAnc: {
      // Columns 2 to 4 are elements 0 to 2. Example: column 3, row 8 is element 1 of the second
      // item of Move.Hensei, since 8 - 6 = 2.
      const int k = c - 2;
      if (r <= 6) return el(Item(b.Dig.Hensei, r), k);
      if (r <= 12) return el(Item(b.Move.Hensei, r - 6), k);
      if (r == 13) return el(Item(b.Proc.Hensei, 0), k);
      if (r == 14) return el(&b.Ins.Hensei, k);
      if (r == 15) return el(&b.Pour.Hensei, k);
      if (r == 16) return el(&b.Fix.Hensei, k);
      return el(&b.Head.Hensei, k);
    }
    // Soil rows begin at element 2, so row 1 reads element 2 and row 9 element 10. Columns 1 to 6
    // each have a list of their own by diameter; column 7 reads DigLen.
    case sprDig: return c <= 6 ? el(Item(b.Dig.Buga, c), r + 1) : el(&b.Dig.DigLen, r + 1);
    case sprTearGeo: return el(&b.Dig.Sonmo2[static_cast<size_t>(c - 1)], r + 1);
    case sprDigCorr:
      // The first two rows come from an array and the last two from separate fields.
      if (r <= 2) return &b.Dig.sglCoef[static_cast<size_t>(r - 1)];
      return r == 3 ? &b.Dig.sglCoef2 : &b.Dig.sglCoef3;
    case sprDigLength: return r <= b.Dig.intCorrCnt ? bugaanc::Elem(b.Dig.sglCorr, r) : nullptr;
    case sprPipe0:
    case sprPipe1: {
      // This needs the id of sprPipe1 to follow directly on that of sprPipe0.
      const int k = grid - sprPipe0;
      // The stored choice counts from 0 and the sets from 1. With nothing chosen, -1 becomes 0 and
      // is refused by the next test.
      const int cls = DigLIndex[static_cast<size_t>(k)] + 1;
      if (cls < 1 || cls > b.Dig.Sonmo.intCnt) return nullptr;
      typBUGA_VALS2* set = Item(b.Dig.Sonmo.Sets, cls);
      // The map turns the displayed row into the position of the part in the set; the pair found
      // there holds one list for each pipe grid, picked by k.
      const int part = k == 0 ? kPipeRowMap0[static_cast<size_t>(r)] : kPipeRowMap1[static_cast<size_t>(r)];
      auto* pair = set && part <= set->intCnt ? Item(set->Vals, part) : nullptr;
      return pair ? el(&(*pair)[static_cast<size_t>(k)], c) : nullptr;
    }
    case sprProc: {
      auto* byLoad = Item(b.Proc.sglBuga, c);
      return byLoad ? bugaanc::Elem(*byLoad, 0) : nullptr;
    }
    case sprIns: {
      // The length class in the row is looked up first, then the load class in the column; the
      // value is element 0 of what is found.
      auto* byLen = Item(b.Ins.sglBuga, r);
      auto* byLoad = byLen ? Item(*byLen, c) : nullptr;
      return byLoad ? bugaanc::Elem(*byLoad, 0) : nullptr;
    }
    case sprPourExt: return el(&b.Pour.Extra, r + 1);
    // Here the loads lie directly in one list counted from 1, and the block's own count decides
    // whether the column has a value.
    case sprFix: return c <= b.Fix.intBugaCnt ? bugaanc::Elem(b.Fix.sglBuga, c) : nullptr;
    case sprHead: return c <= b.Head.intBugaCnt ? bugaanc::Elem(b.Head.sglBuga, c) : nullptr;
    default: return nullptr;
  }
}

// Only imtMove and imtPour lead to a labour value of their own; the other known boxes lead to the
// rate of a Zappi part.
float* Editor::BoxField(int box) {
  typBUGA_ANC3& b = usrBugaA3;
  switch (box) {
    case imtDigZ: return &b.Dig.Zappi.sglRate;
    case imtMove: return &b.Move.sglBuga;
    case imtMoveZ: return &b.Move.Zappi.sglRate;
    case imtProcZ: return &b.Proc.Zappi.sglRate;
    case imtInsZ: return &b.Ins.Zappi.sglRate;
    case imtPour: return &b.Pour.sglBuga;
    case imtPourZ: return &b.Pour.Zappi.sglRate;
    case imtFixZ: return &b.Fix.Zappi.sglRate;
    case imtHeadZ: return &b.Head.Zappi.sglRate;
    case imtAncZ: return &b.Zappi.sglRate;
    default: return nullptr;
  }
}

uint8_t* Editor::BaseField(int box) {
  typBUGA_ANC3& b = usrBugaA3;
  switch (box) {
    case imtDigZ: return &b.Dig.Zappi.bytBase;
    case imtMoveZ: return &b.Move.Zappi.bytBase;
    case imtProcZ: return &b.Proc.Zappi.bytBase;
    case imtInsZ: return &b.Ins.Zappi.bytBase;
    case imtPourZ: return &b.Pour.Zappi.bytBase;
    case imtFixZ: return &b.Fix.Zappi.bytBase;
    case imtHeadZ: return &b.Head.Zappi.bytBase;
    default: return nullptr;  // the block's own rate keeps its base as read
  }
}

std::string Editor::BoxText(int box) {
  // The result of BoxField is used without a test, so this may be called only for boxes that
  // BoxField knows.
  const float v = *BoxField(box);
  if (box == imtMove) return bugaanc::AlignedText(v, "0.000", 1, 3, true);
  if (box == imtPour) return bugaanc::AlignedText(v, "0.000", 1, 3, false);
  return bugaanc::RateText(v);
}

void Editor::ResetDigL(bugaanc::Controls& c) {
  // While the flag is 0, DigL_Click returns at once, so a click raised by setting the choices
  // cannot read the old grid contents into the block. DigLIndex is not changed here; ShowPipe
  // takes over the new choice.
  IsDigLReady = 0;
  c.SetChoiceIndex(cboDigL0, 0);
  c.SetChoiceIndex(cboDigL1, 0);
  IsDigLReady = 1;
}

void Editor::ShowPipe(bugaanc::Controls& c, int k) {
  // The index is stored before the grid is shown because CellField uses it to pick the length
  // class. With no choice the grid keeps what it shows. The id of cboDigL1 must follow directly on
  // that of cboDigL0.
  DigLIndex[static_cast<size_t>(k)] = static_cast<int16_t>(c.ChoiceIndex(cboDigL0 + k));
  if (DigLIndex[static_cast<size_t>(k)] >= 0) ShowGrid(c, sprPipe0 + k);
}

void Editor::ReadPipe(bugaanc::Controls& c, int k) {
  // Uses the stored index, not the current choice, so the values go back to the class they were
  // shown for.
  if (DigLIndex[static_cast<size_t>(k)] >= 0) ReadGrid(c, sprPipe0 + k);
}

void Editor::ShowGridOf(bugaanc::Controls& c, int g) {
  if (g == sprPipe0 || g == sprPipe1)
    ShowPipe(c, g - sprPipe0);
  else
    ShowGrid(c, g);
}

void Editor::ReadGridOf(bugaanc::Controls& c, int g) {
  if (g == sprPipe0 || g == sprPipe1)
    ReadPipe(c, g - sprPipe0);
  else
    ReadGrid(c, g);
}

// Reading has to come before showing. If the choice moves from 0 to 2, DigLIndex is still 0 when
// ReadPipe runs, so the typed values go to the first set; ShowPipe then stores 2 and shows the
// third. In the reverse order the edits to the first set would be lost.
void Editor::DigL_Click(bugaanc::Controls& c, int k, int16_t fileState) {
  if (IsDigLReady != 1 || fileState == -1) return;
  ReadPipe(c, k);
  ShowPipe(c, k);
}

}  // namespace BugaA3Core
