/*
 * Lays out the grids of the RSI ground-anchor labour rates and maps their value cells and boxes
 * onto the working copy usrBugaARSI. LayOut fixes what a row or column means on screen, and
 * CellField repeats that meaning as index arithmetic, so the two have to change together.
 * CellField first tests the cell against ValueCells; several of its cases index fixed arrays and
 * depend on that test. BoxField and BaseField give the rate and cost base of a box, BoxText
 * formats the value for display, and LeaveText tidies typed text.
 */
#include "cost/settings/buga/BugaARSICore.h"

#include "cost/settings/BugaEdit.h"
#include "platform/sheet/Sheet.h"

namespace BugaARSICore {

using bugaanc::Cells;
using bugaanc::ElemToStore;
using bugaanc::Item;
using sheet::kSpreadHeader;

namespace {

// In the grids with two label columns the inner one is addressed as column 0; only sprRepeatPour
// uses kLabel2 and kLabel3.
constexpr int32_t kBugaARSICoreLabel1 = kSpreadHeader, kLabel2 = kSpreadHeader + 1, kLabel3 = kSpreadHeader + 2;

const char* const kLoad4[4] = {"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満",
                               "2000kN\n(200tf)\n以上"};
// The order is tied to MethodOfRow: the first name labels row 1, which is stored under kMethodFU,
// and the second labels row 2, stored under kMethodKS.
const char* const kMethods[2] = {"RSIグラウンドアンカー RSI-F-U", "RSIグラウンドアンカー RSI-KS"};

// The load headings have three lines, so the heading row is made taller here. firstCol is 2 in
// sprProc, where column 1 holds the method names, and 1 in sprFix.
void LoadTexts(sheet::Sheet& s, int32_t firstCol) {
  for (int i = 0; i < 4; ++i) s.SetText(firstCol + i, 0, kLoad4[i]);
  s.SetRowHeight(0, 36);
}

// Shared by the two length-correction grids, which differ only in their headings. The grid has
// three value columns, so heads should hold three texts.
void LengthCorr(sheet::Sheet& s, std::initializer_list<const char*> heads) {
  bugaanc::SetSize(s, 3, 1);
  s.SetText(0, 0, "削孔長");
  bugaanc::SetRowTexts(s, 0, 1, heads);
  s.SetRowHeight(0, 26);
  s.SetText(0, 1, "補正係数");
  s.SetColWidth(0, 10);
  s.SetColWidth(-1, 8);
  bugaanc::SetNumberCells(s, {1, 1, 3, 1}, 2, 0.01, 9.99);
}

// Any row other than 1 counts as kMethodKS, which is right only for rows already checked to be 1
// or 2.
int MethodOfRow(int32_t row) { return row == 1 ? kMethodFU : kMethodKS; }

// The table is indexed by load class first and method second. A load class missing from the block
// gives nullptr.
float* TableCell(std::vector<std::vector<float>>& table, int loadClass, int method) {
  auto* byLoad = Item(table, loadClass);
  return byLoad ? bugaanc::Elem(*byLoad, method) : nullptr;
}

}  // namespace

void LayOut(int grid, sheet::Sheet& s) {
  switch (grid) {
    case sprHenseiAnc:
      bugaanc::SetSize(s, 3, 10, 1, 2);
      s.SetText(kBugaARSICoreLabel1, 0, "条件");
      s.SetText(0, 0, "削孔径");
      bugaanc::SetRowTexts(s, 0, 1, {"世話役", "特殊作業員", "普通作業員"});
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, 1, 1, 4, "削孔工");
      bugaanc::SetColTexts(s, kBugaARSICoreLabel1, 5,
                           {"鋼材組立加工・挿入工", "注入打設工", "緊張・定着・頭部処理工", "インジェクションパイプ組立・挿入工",
                            "繰り返し注入工", "ボーリングマシン移設工"});
      // Only the four drilling rows depend on a diameter; the six work steps below them show a
      // dash.
      bugaanc::SetColTexts(s, 0, 1, {"φ90", "φ115", "φ135", "φ146", "－", "－", "－", "－", "－", "－"});
      s.SetColWidth(-1, 10);
      s.SetColWidth(kBugaARSICoreLabel1, 30);
      s.SetColWidth(0, 6);
      bugaanc::SetNumberCells(s, {1, 1, 3, 10}, 1, 0.0, 9.9);
      return;
    case sprDig:
      bugaanc::SetSize(s, 9, 8, 1, 2);
      s.SetText(kBugaARSICoreLabel1, 0, "削孔径");
      s.AddCellSpan(kBugaARSICoreLabel1, 0, 2, 1);
      for (int c = 1; c <= 9; ++c) s.SetText(c, 0, bugaanc::kSoils[c - 1]);
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, 1, 1, 4, "単管");
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, 5, 1, 4, "二重管");
      // Four diameters per pipe kind: row 4 takes text 3, and row 5 starts again at text 0 for the
      // double pipe.
      for (int r = 1; r <= 8; ++r) s.SetText(0, r, bugaanc::kDiameters[(r - 1) % 4]);
      s.SetColWidth(-1, 6.5);
      s.SetColWidth(kBugaARSICoreLabel1, 7);
      s.SetColWidth(0, 6);
      bugaanc::SetNumberCells(s, {1, 1, 9, 8}, 2, 0.01, 9.99);
      {
        // The single pipe's rock cells: no number format, grey; their values are kept like the others.
        const bool block = s.BlockMode();
        // In block mode the settings below reach the whole rectangle of columns 7 to 9, rows 1 to
        // 4, instead of a single cell. They must follow SetNumberCells, which has just formatted
        // these cells as numbers. The mode found on entry is put back afterwards, so later calls
        // on the sheet behave as before.
        s.SetBlockMode(true);
        s.SetCol(7), s.SetRow(1), s.SetCol2(9), s.SetRow2(4);
        s.SetCellType(sheet::CellTypeEdit);
        s.SetTypeHAlign(sheet::TypeHAlignRight);
        s.SetBackColor(0xE4E4E4);
        s.SetBlockMode(block);
      }
      return;
    case sprPipe0:
      bugaanc::LayOutLossGrid(s, 6, 5, bugaanc::kLossTools0, bugaanc::kLossUnits0);
      return;
    case sprPipe1:
      bugaanc::LayOutLossGrid(s, 9, 8, bugaanc::kLossTools1, bugaanc::kLossUnits1);
      return;
    case sprProc:
      // This grid has two heading rows: the span over the load classes sits in the upper one, and
      // LoadTexts fills the lower one, row 0.
      bugaanc::SetSize(s, 5, 2, 2);
      bugaanc::SetSpanText(s, 0, kSpreadHeader, 1, 2, "種別");
      bugaanc::SetSpanText(s, 1, kSpreadHeader, 1, 2, "工法名");
      bugaanc::SetSpanText(s, 2, kSpreadHeader, 4, 1, "設計荷重");
      LoadTexts(s, 2);
      bugaanc::SetLabelCells(s, {1, 1, 1, 2});
      bugaanc::SetColTexts(s, 1, 1, {kMethods[0], kMethods[1]});
      s.SetColWidth(0, 4);
      s.SetColWidth(-1, 7);
      s.SetColWidth(1, 27);
      bugaanc::SetNumberCells(s, {2, 1, 5, 2}, 2, 0.01, 9.99);
      return;
    case sprProcCorr:
      LengthCorr(s, {"10m 以下", "10m 超え\n20m 以下", "20m 超え"});
      return;
    case sprPour:
      bugaanc::LayOutOneValue(s, "名称", "日当たり施工量", "グラウト注入打設", 1, 0.0, 9.9);
      return;
    case sprPourExt:
      bugaanc::SetSize(s, 1, 9);
      s.SetText(0, 0, "土質");
      s.SetText(1, 0, "割増率");
      for (int r = 1; r <= 9; ++r) s.SetText(0, r, bugaanc::kSoils[r - 1]);
      s.SetColWidth(0, 8);
      s.SetColWidth(1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 1, 9}, 1, 0.1, 9.9);
      return;
    case sprFix:
      bugaanc::SetSize(s, 4, 2);
      s.SetText(0, 0, "工法名");
      LoadTexts(s, 1);
      bugaanc::SetColTexts(s, 0, 1, {kMethods[0], kMethods[1]});
      s.SetColWidth(0, 30);
      s.SetColWidth(-1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 4, 2}, 1, 0.1, 9.9);
      return;
    case sprInjectionPipeBuga:
      bugaanc::SetSize(s, 2, 1);
      s.SetText(0, 0, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ種別");
      bugaanc::SetRowTexts(s, 0, 1, {"40,50タイプ", "65,75タイプ"});
      s.SetText(0, 1, "歩掛");
      s.SetColWidth(0, 20);
      s.SetColWidth(-1, 11);
      bugaanc::SetNumberCells(s, {1, 1, 2, 1}, 2, 0.01, 9.99);
      return;
    case sprInjectionPipeCorr:
      LengthCorr(s, {"10m 以内", "10m 超え\n20m 以下", "20m 超え "});
      return;
    case sprRepeatPour: {
      // The 16 rows nest three conditions: two growth rates of 8 rows, two anchor-body lengths of
      // 4 rows, and four free lengths of one row. CellField takes the row apart in the same order.
      bugaanc::SetSize(s, 4, 16, 2, 3);
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, kSpreadHeader, 1, 2, "極限引抜き力の推定増加率");
      bugaanc::SetSpanText(s, kLabel2, kSpreadHeader, 1, 2, "アンカー体長");
      bugaanc::SetSpanText(s, kLabel3, kSpreadHeader, 1, 2, "アンカー自由長");
      bugaanc::SetSpanText(s, 1, kSpreadHeader, 4, 1, "削孔径");
      for (int c = 1; c <= 4; ++c) s.SetText(c, 0, bugaanc::kDiameters[c - 1]);
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, 1, 1, 8, "1.0～1.5\n(風化の著しい岩盤)");
      bugaanc::SetSpanText(s, kBugaARSICoreLabel1, 9, 1, 8, "1.6～2.0\n(砂質土、粘性土)");
      for (int r = 1; r <= 16; r += 4) {
        // Rows 1 and 9 open a growth-rate block and get the shorter body length; rows 5 and 13 get
        // the longer one.
        bugaanc::SetSpanText(s, kLabel2, r, 1, 4, (r - 1) % 8 == 0 ? "5m 以下" : "5m超え10m以下");
        bugaanc::SetColTexts(s, kLabel3, r, {"10m 以下", "10m超え20m以下", "20m超え30m以下", "30m超え"});
      }
      s.SetColWidth(-1, 6);
      s.SetColWidth(kBugaARSICoreLabel1, 14);
      s.SetColWidth(kLabel2, 11);
      s.SetColWidth(kLabel3, 15);
      bugaanc::SetNumberCells(s, {1, 1, 4, 16}, 1, 0.0, 99.9);
      return;
    }
    case sprMachineMove:
      bugaanc::LayOutOneValue(s, "名称", "日当たり施工量", "ボーリングマシン移設", 1, 0.0, 9.9);
      return;
    case sprAshiba:
      bugaanc::LayOutAshiba(s);
      return;
    default:
      return;
  }
}

// Rectangles run from first column and row to last column and row. They are the only bounds check
// for the fixed arrays in CellField, so widening one here without enlarging its array would reach
// past the end.
Cells ValueCells(int grid) {
  switch (grid) {
    case sprHenseiAnc: return {1, 1, 3, 10};
    case sprDig: return {1, 1, 9, 8};
    case sprPipe0: return {2, 1, 7, 5};
    case sprPipe1: return {2, 1, 10, 8};
    case sprProc: return {2, 1, 5, 2};
    case sprProcCorr: return {1, 1, 3, 1};
    case sprPour: return {1, 1, 1, 1};
    case sprPourExt: return {1, 1, 1, 9};
    case sprFix: return {1, 1, 4, 2};
    case sprInjectionPipeBuga: return {1, 1, 2, 1};
    case sprInjectionPipeCorr: return {1, 1, 3, 1};
    case sprRepeatPour: return {1, 1, 4, 16};
    case sprMachineMove: return {1, 1, 1, 1};
    case sprAshiba: return {1, 1, 1, 4};
    default: return {1, 1, 0, 0};
  }
}

// Agrees with the first column in ValueCells: the loss grids and sprProc keep column 1 for labels.
int32_t ClearFromCol(int grid) { return grid == sprPipe0 || grid == sprPipe1 || grid == sprProc ? 2 : 1; }

// Returns the box number itself, so the boxes up to imTAshibaZ must be numbered like their
// choices. A new box without a choice belongs after imTAshibaZ.
int ChoiceOfBox(int box) { return box <= imTAshibaZ ? box : -1; }

// Six of the boxes are aligned as whole numbers and imtRepeatPourHosei with one decimal, as
// BoxText shows it. Text of the remaining boxes comes back unchanged.
std::string LeaveText(int box, const std::string& text) {
  switch (box) {
    case imtDigZ:
    case imtProcZ:
    case imtPourZ:
    case imtFixZ:
    case imtInjectionPipeZ:
    case imtAncZ: return basF_BUGA::AlignNumText(text, "0", 2, 0);
    case imtRepeatPourHosei: return basF_BUGA::AlignNumText(text, "0.0", 1, 1);
    default: return text;
  }
}

// Returns a pointer into the working copy, so a write through it edits the block directly. nullptr
// means that the cell is no value cell or that the loaded block holds no entry for it.
float* Editor::CellField(int grid, int32_t c, int32_t r, std::string_view text) {
  typBUGA_ANC6& b = usrBugaARSI;
  const Cells v = ValueCells(grid);
  if (c < v.col1 || c > v.col2 || r < v.row1 || r > v.row2) return nullptr;
  // Lets a lookup that found no list end in nullptr instead of being dereferenced.
  auto el = [&](typBUGA_VALS* list, int i) { return list ? ElemToStore(*list, i, text) : nullptr; };
  switch (grid) {
    case sprHenseiAnc:
      // Rows 5 to 10 are the work steps, in the order of their labels. Proc and Fix keep their
      // crews by method, and the kMethodFU entry is the one used here.
      switch (r) {
        case 5: return el(Item(b.Proc.Hensei, kMethodFU), c - 1);
        case 6: return el(&b.Pour.Hensei, c - 1);
        case 7: return el(Item(b.Fix.Hensei, kMethodFU), c - 1);
        case 8: return el(&b.InjPipe.Hensei, c - 1);
        case 9: return el(&b.RepeatPour.Hensei, c - 1);
        case 10: return el(&b.MachineMove.Hensei, c - 1);
        // Reached for rows 1 to 4 only, thanks to the range check; the row is the diameter number.
        // Crew elements count from 0, hence c - 1.
        default: return el(Item(b.Dig.Hensei, r), c - 1);
      }
    case sprDig: {
      // Row 6, column 3 becomes diameter 2, double pipe, element 4, as soil values begin at
      // element 2. The grey rock cells of the single pipe are mapped too.
      auto* d = Item(b.Dig.Buga, r <= 4 ? r : r - 4);
      return d ? el(&(*d)[r <= 4 ? 0 : 1], c + 1) : nullptr;
    }
    case sprPipe0:
    case sprPipe1: {
      const int k = grid - sprPipe0;
      typBUGA_VALS2* set = Item(b.Dig.Sonmo.Sets, 0);
      // The row is a display position and has to be translated into the stored tool number. A tool
      // above intCnt counts as absent.
      const int tool = k == 0 ? kToolMap0[static_cast<size_t>(r)] : kToolMap1[static_cast<size_t>(r)];
      auto* pair = set && tool <= set->intCnt ? Item(set->Vals, tool) : nullptr;
      return pair ? el(&(*pair)[static_cast<size_t>(k)], c) : nullptr;
    }
    // Column 2 is load class 1 here, because column 1 holds the method name. In sprFix the class
    // equals the column.
    case sprProc: return TableCell(b.Proc.sglBuga, c - 1, MethodOfRow(r));
    case sprProcCorr: return c <= b.Proc.intCorrCnt ? bugaanc::Elem(b.Proc.sglCorr, c) : nullptr;
    case sprPour: return &b.Pour.sglBuga;
    // Rows 1 to 9 are the soils, stored at elements 2 to 10 as in the drilling grid.
    case sprPourExt: return el(&b.Pour.Extra, r + 1);
    case sprFix: return TableCell(b.Fix.sglBuga, c, MethodOfRow(r));
    // The two arrays of this step count differently: sglBuga starts at 0, while sglCorr is used
    // from element 1, so columns 1 to 3 read elements 1 to 3.
    case sprInjectionPipeBuga: return &b.InjPipe.sglBuga[static_cast<size_t>(c - 1)];
    case sprInjectionPipeCorr: return &b.InjPipe.sglCorr[static_cast<size_t>(c)];
    case sprRepeatPour: {
      const int i = r - 1;
      // Row 14, column 3 gives i = 13 and so [1][1][1][2]: second growth rate, longer body, second
      // free length, third diameter.
      return &b.RepeatPour.sglBuga[static_cast<size_t>(i / 8)][static_cast<size_t>(i % 8 / 4)][static_cast<size_t>(i % 4)]
                                  [static_cast<size_t>(c - 1)];
    }
    case sprMachineMove: return &b.MachineMove.sglBuga;
    case sprAshiba: return bugaanc::AshibaField(b.Ashiba, r, text);
    default: return nullptr;
  }
}

// The rates are plain members here, so the listed boxes never give nullptr; only an unknown box
// number does.
float* Editor::BoxField(int box) {
  typBUGA_ANC6& b = usrBugaARSI;
  switch (box) {
    case imtDigZ: return &b.Dig.Zappi.sglRate;
    case imtProcZ: return &b.Proc.Zappi.sglRate;
    case imtPourZ: return &b.Pour.Zappi.sglRate;
    case imtFixZ: return &b.Fix.Zappi.sglRate;
    case imtInjectionPipeZ: return &b.InjPipe.Zappi.sglRate;
    case imtRepeatPourZ: return &b.RepeatPour.Zappi.sglRate;
    case imTMachineMoveZ: return &b.MachineMove.Zappi.sglRate;
    case imTAshibaZ: return &b.Ashiba.Zappi.sglRate;
    case imtAncZ: return &b.Zappi.sglRate;
    case imtRepeatPourHosei: return &b.RepeatPour.sglCorr;
    case imTAshibaDay: return &b.Ashiba.sglDayQty;
    default: return nullptr;
  }
}

// Covers the boxes that have a cost-base choice. The total, the repeat-pour correction and the
// scaffold day quantity have none and give nullptr.
uint8_t* Editor::BaseField(int box) {
  typBUGA_ANC6& b = usrBugaARSI;
  switch (box) {
    case imtDigZ: return &b.Dig.Zappi.bytBase;
    case imtProcZ: return &b.Proc.Zappi.bytBase;
    case imtPourZ: return &b.Pour.Zappi.bytBase;
    case imtFixZ: return &b.Fix.Zappi.bytBase;
    case imtInjectionPipeZ: return &b.InjPipe.Zappi.bytBase;
    case imtRepeatPourZ: return &b.RepeatPour.Zappi.bytBase;
    case imTMachineMoveZ: return &b.MachineMove.Zappi.bytBase;
    case imTAshibaZ: return &b.Ashiba.Zappi.bytBase;
    default: return nullptr;
  }
}

std::string Editor::BoxText(int box) {
  // Dereferenced without a test, so box must be one that BoxField lists.
  const float v = *BoxField(box);
  if (box == imtRepeatPourHosei) return bugaanc::AlignedText(v, "0.0", 1, 1, false);
  // A day quantity outside 0.1 to 999.9 leaves the box blank, for example 0 or 1000.
  if (box == imTAshibaDay) return v >= 0.1f && v <= 999.9f ? bugaanc::SglText(v) : std::string();
  return bugaanc::RateText(v);
}

}  // namespace BugaARSICore
