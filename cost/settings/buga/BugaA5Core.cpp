/*
 * Draws the grids of one labour-rate editor and ties their value cells and number boxes to members
 * of the working copy usrBugaA5. LayOut writes headings and number formats, and CellField turns a
 * grid, column and row into a pointer to a float. Both hard-code the same row and column order, so
 * moving a row in one means moving it in the other. ValueCells gives the rectangle that CellField
 * checks before it does index arithmetic. BoxField and BaseField resolve the boxes in the same
 * way, and a null pointer means that no member stands behind the cell or box.
 */
#include "cost/settings/buga/BugaA5Core.h"

#include "cost/settings/BugaEdit.h"
#include "platform/sheet/Sheet.h"

namespace BugaA5Core {

using bugaanc::Cells;
using bugaanc::ElemToStore;
using bugaanc::Item;
using sheet::kSpreadHeader;

namespace {

// Label columns count inwards from kSpreadHeader, so kLabel3 sits next to the values in a grid
// with three of them. In sprDig, which has two, the inner one is addressed as column 0 instead.
constexpr int32_t kBugaA5CoreLabel1 = kSpreadHeader, kLabel2 = kSpreadHeader + 1, kLabel3 = kSpreadHeader + 2;

// Call it after SetSize and before the label columns get their own widths. The heading is spanned
// only when there is more than one label column.
void BugaA5CoreCrew(sheet::Sheet& s, int32_t labelCols) {
  s.SetText(kSpreadHeader, 0, "条件");
  if (labelCols > 1) s.AddCellSpan(kSpreadHeader, 0, labelCols, 1);
  bugaanc::SetRowTexts(s, 0, 1, {"世話役", "特殊作業員", "普通作業員"});
  s.SetColWidth(-1, 10);
}

}  // namespace

// Where format calls overlap, the later one decides, so the order within a case matters. Hidden
// rows and columns stay inside ValueCells and keep their numbering, which is why CellField needs
// no correction for them.
void LayOut(int grid, sheet::Sheet& s) {
  switch (grid) {
    case sprHenseiAnc:
      bugaanc::SetSize(s, 3, 16, 1, 3);
      BugaA5CoreCrew(s, 3);
      bugaanc::SetSpanText(s, kBugaA5CoreLabel1, 1, 1, 12, "削孔工");
      bugaanc::SetSpanText(s, kLabel2, 1, 1, 6, "単管");
      bugaanc::SetSpanText(s, kLabel2, 7, 1, 6, "二重管");
      // The six diameters run twice: row 6 takes text 5, and row 7 starts again at text 0 for the
      // double pipe.
      for (int r = 1; r <= 12; ++r) s.SetText(kLabel3, r, bugaanc::kDiameters[(r - 1) % 6]);
      {
        int r = 13;
        for (const char* t : {"挿入工", "注入打設工", "緊張・定着・頭部処理工", "ボーリングマシン移設"})
          bugaanc::SetSpanText(s, kBugaA5CoreLabel1, r++, 3, 1, t);
      }
      s.SetColWidth(kBugaA5CoreLabel1, 7);
      s.SetColWidth(kLabel2, 7);
      s.SetColWidth(kLabel3, 8);
      // The whole block first accepts 0.0. The next two calls then raise the minimum to 0.1 for
      // rows 1 to 6 and row 12, leaving 0.0 possible in rows 7 to 11 and 13 to 16.
      bugaanc::SetNumberCells(s, {1, 1, 3, 16}, 1, 0.0, 9.9);
      bugaanc::SetNumberCells(s, {1, 1, 3, 6}, 1, 0.1, 9.9);
      bugaanc::SetNumberCells(s, {1, 12, 3, 12}, 1, 0.1, 9.9);
      return;
    case sprHenseiAncKakukou:
      bugaanc::SetSize(s, 3, 6, 1, 3);
      BugaA5CoreCrew(s, 3);
      bugaanc::SetSpanText(s, kBugaA5CoreLabel1, 1, 1, 4, "拡孔工");
      bugaanc::SetSpanText(s, kBugaA5CoreLabel1, 5, 1, 2, "拡径工");
      bugaanc::SetSpanText(s, kLabel2, 1, 1, 2, "M型");
      bugaanc::SetSpanText(s, kLabel2, 3, 1, 2, "P型");
      bugaanc::SetSpanText(s, kLabel2, 5, 1, 2, "M型");
      bugaanc::SetColTexts(s, kLabel3, 1, {"35M", "70M", "P300", "P400", "35M", "70M"});
      s.SetColWidth(kBugaA5CoreLabel1, 7);
      s.SetColWidth(kLabel2, 5);
      s.SetColWidth(kLabel3, 6);
      bugaanc::SetNumberCells(s, {1, 1, 3, 6}, 1, 0.1, 9.9);
      return;
    case sprDig:
      bugaanc::SetSize(s, 9, 12, 1, 2);
      s.SetText(kBugaA5CoreLabel1, 0, "削孔径");
      s.AddCellSpan(kBugaA5CoreLabel1, 0, 2, 1);
      for (int c = 1; c <= 9; ++c) s.SetText(c, 0, bugaanc::kSoils[c - 1]);
      bugaanc::SetSpanText(s, kBugaA5CoreLabel1, 1, 1, 6, "単管");
      bugaanc::SetSpanText(s, kBugaA5CoreLabel1, 7, 1, 6, "二重管");
      for (int r = 1; r <= 12; ++r) s.SetText(0, r, bugaanc::kDiameters[(r - 1) % 6]);
      s.SetColWidth(-1, 6.5);
      s.SetColWidth(kBugaA5CoreLabel1, 7);
      s.SetColWidth(0, 6);
      // Has to run before the label cells are set, because this block also covers columns 7 to 9
      // of rows 1 to 6.
      bugaanc::SetNumberCells(s, {1, 1, 9, 12}, 2, 0.01, 9.99);
      // The single pipe has no rates under 軟岩 to 硬岩: nothing typed there would be kept.
      bugaanc::SetLabelCells(s, {7, 1, 9, 6});
      bugaanc::HideRows(s, {6, 12});
      return;
    case sprPipe0:
      bugaanc::LayOutLossGrid(s, 6, 5, bugaanc::kLossTools0, bugaanc::kLossUnits0);
      return;
    case sprPipe1:
      bugaanc::LayOutLossGrid(s, 9, 8, bugaanc::kLossTools1, bugaanc::kLossUnits1);
      return;
    // Rows 1 to 6 belong to the M type and rows 7 to 12 to the P type. After hiding, only rows 2,
    // 3, 10 and 11 remain, that is 35M, 70M, P300 and P400.
    case sprWDig2:
      bugaanc::SetSize(s, 11, 12);
      s.SetRowHeadersShow(false);
      bugaanc::SetRowTexts(s, 0, 1, {"形式", "種別", "粘性土", "砂質土", "", "礫質土", "", "玉石  混り土", "軟岩", "", "硬岩"});
      bugaanc::SetLabelCells(s, {1, 1, 2, 12});
      s.SetText(1, 3, "M型");
      s.SetText(1, 11, "P型");
      s.SetText(2, 2, "35M");
      s.SetText(2, 3, "70M");
      s.SetText(2, 5, "130M");
      s.SetText(2, 10, "P300");
      s.SetText(2, 11, "P400");
      s.SetColWidth(-1, 7);
      // Only the columns with a soil heading get a number format; 5, 7 and 10 have an empty
      // heading and are left out.
      for (int c : {3, 4, 6, 8, 9, 11}) bugaanc::SetNumberCells(s, {c, 1, c, 12}, 2, 0.01, 99.99);
      bugaanc::HideRows(s, {1, 4, 5, 6, 7, 8, 9, 12});
      bugaanc::HideCols(s, {1, 5, 6, 7, 8, 10, 11});
      return;
    case sprWDigPipe:
      bugaanc::SetSize(s, 12, 6);
      s.SetRowHeadersShow(false);
      bugaanc::SetRowTexts(s, 0, 1,
                           {"種別", "拡孔材料", "単位", "粘性土", "砂質土", "", "礫質土", "", "玉石  混り土", "軟岩", "", "硬岩"});
      bugaanc::SetLabelCells(s, {1, 1, 3, 6});
      bugaanc::SetSpanText(s, 1, 1, 1, 3, "M型");
      bugaanc::SetSpanText(s, 1, 4, 1, 3, "P型");
      // The three materials repeat for both types: r is 0 and then 3, filling rows 1 to 3 and 4 to
      // 6.
      for (int r = 0; r < 6; r += 3) {
        bugaanc::SetColTexts(s, 2, r + 1, {"拡孔ビット", "カッターセット", "コアチューブ"});
        bugaanc::SetColTexts(s, 3, r + 1, {"体", "組", "本"});
      }
      // Column -1 stands for all data columns, so it has to come before the separate widths of
      // columns 1 to 3.
      s.SetColWidth(-1, 6);
      s.SetColWidth(1, 5);
      s.SetColWidth(2, 12);
      s.SetColWidth(3, 4);
      for (int c : {4, 5, 7, 9, 10, 12}) bugaanc::SetNumberCells(s, {c, 1, c, 6}, 2, 0.01, 99.99);
      bugaanc::HideCols(s, {6, 7, 8, 9, 11, 12});
      return;
    case sprProc:
      bugaanc::SetSize(s, 1, 1);
      s.SetText(1, 0, "歩掛");
      s.SetText(0, 1, "二重防食");
      s.SetColWidth(0, 10);
      s.SetColWidth(1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 1, 1}, 1, 0.0, 9.9);
      return;
    case sprWKei:
      bugaanc::SetSize(s, 1, 5);
      s.SetText(0, 0, "種別");
      s.SetText(1, 0, "拡径歩掛");
      bugaanc::SetColTexts(s, 0, 1, {"35M", "70M", "130M", "P300", "P400"});
      s.SetColWidth(0, 6);
      s.SetColWidth(1, 10);
      bugaanc::SetNumberCells(s, {1, 1, 1, 5}, 2, 0.01, 9.99);
      bugaanc::HideRows(s, {3, 4, 5});
      return;
    case sprPour:
      bugaanc::LayOutOneValue(s, "名称", "日当たり施工量", "グラウト注入打設", 1, 0.0, 9.9);
      return;
    case sprPourExt:
      bugaanc::SetSize(s, 1, 2);
      s.SetText(1, 0, "割増率");
      bugaanc::SetColTexts(s, 0, 1, {"定着部・自由長部", "パッカー部"});
      s.SetColWidth(0, 18);
      s.SetColWidth(1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 1, 2}, 1, 0.1, 9.9);
      return;
    case sprFix:
      bugaanc::SetSize(s, 4, 1);
      s.SetText(0, 0, "設計荷重");
      bugaanc::SetRowTexts(s, 0, 1, {"400kN\n未満", "1300kN\n未満", "2000kN  未満", "2000kN   以上"});
      s.SetRowHeight(0, 26);
      s.SetText(0, 1, "施工日数");
      s.SetColWidth(0, 10);
      s.SetColWidth(-1, 8);
      bugaanc::SetNumberCells(s, {1, 1, 4, 1}, 1, 0.1, 9.9);
      bugaanc::HideCols(s, {3, 4});
      return;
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

// Rectangles are first column, first row, last column, last row. The default ends before it
// starts, so CellField's range check turns down any cell of an unknown grid.
Cells ValueCells(int grid) {
  switch (grid) {
    case sprHenseiAnc: return {1, 1, 3, 16};
    case sprHenseiAncKakukou: return {1, 1, 3, 6};
    case sprDig: return {1, 1, 9, 12};
    case sprPipe0: return {2, 1, 7, 5};
    case sprPipe1: return {2, 1, 10, 8};
    case sprWDig2: return {3, 1, 11, 12};
    case sprWDigPipe: return {4, 1, 12, 6};
    case sprProc: return {1, 1, 1, 1};
    case sprWKei: return {1, 1, 1, 5};
    case sprPour: return {1, 1, 1, 1};
    case sprPourExt: return {1, 1, 1, 2};
    case sprFix: return {1, 1, 4, 1};
    case sprMachineMove: return {1, 1, 1, 1};
    case sprAshiba: return {1, 1, 1, 4};
    default: return {1, 1, 0, 0};
  }
}

// These columns equal the first column ValueCells gives for the same grid. Change both together,
// or clearing would wipe label texts or leave values standing.
int32_t ClearFromCol(int grid) {
  switch (grid) {
    case sprPipe0:
    case sprPipe1: return 2;
    case sprWDig2: return 3;
    case sprWDigPipe: return 4;
    default: return 1;
  }
}

bool IsValidated(int box) { return box == imtDigZ || box == imtPourZ || box == imtFixZ || box == imtAncZ; }

// The rule for imtAncZ is static because a reference to it is returned and has to outlive the
// call.
const bugaanc::BoxRule& Rule(int box) {
  static const bugaanc::BoxRule anc{"工費合計", 0, 99, "0", 2, 0, 2};
  return box == imtAncZ ? anc : bugaanc::kRateRule;
}

// Box and choice numbers do not run in step: imtPourZ is box 2, but cboPourZ is choice 1. The
// mapping therefore has to be spelled out. imtWDigZ, imtAncZ and imTAshibaDay have no choice and
// give -1.
int ChoiceOfBox(int box) {
  switch (box) {
    case imtDigZ: return cboDigZ;
    case imtPourZ: return cboPourZ;
    case imtFixZ: return cboFixZ;
    case imTMachineMoveZ: return CboMachineMoveZ;
    case imTAshibaZ: return CboAshibaZ;
    default: return -1;
  }
}

// True for pouring, fixing, machine move and scaffold. BaseField still returns the drilling base,
// so that one can be shown without being read back.
bool ReadsBase(int box) { return box != imtDigZ && ChoiceOfBox(box) >= 0; }

// The pointer leads into usrBugaA5 itself, so writing through it changes the working copy, and it
// must not be kept across anything that resizes the lists. Callers have to expect nullptr, both
// outside the value cells and where the loaded block has no such entry.
float* Editor::CellField(int grid, int32_t c, int32_t r, std::string_view text) {
  typBUGA_ANC5& b = usrBugaA5;
  const Cells v = ValueCells(grid);
  if (c < v.col1 || c > v.col2 || r < v.row1 || r > v.row2) return nullptr;
  // Passes a missing list on as nullptr, so the cases below can chain lookups without testing each
  // step.
  auto el = [&](typBUGA_VALS* list, int i) { return list ? ElemToStore(*list, i, text) : nullptr; };
  // Picks one half of an entry, where m is 0 for single pipe or M type and 1 for double pipe or P
  // type.
  auto pair = [](auto* p, int m) -> typBUGA_VALS* { return p ? &(*p)[static_cast<size_t>(m)] : nullptr; };
  switch (grid) {
    case sprHenseiAnc:
      // Diameters are numbered from 1 and crew members from 0. Row 9, column 2 is diameter 3 of
      // the double pipe, element 1.
      if (r <= 6) return el(pair(Item(b.Dig.Hensei, r), 0), c - 1);
      if (r <= 12) return el(pair(Item(b.Dig.Hensei, r - 6), 1), c - 1);
      if (r == 13) return el(&b.Sounyuu.Hensei, c - 1);
      if (r == 14) return el(&b.Pour.Hensei, c - 1);
      if (r == 15) return el(&b.Fix.Hensei, c - 1);
      // Only row 16 gets here, since the range check has already refused anything higher.
      return el(&b.MachineMove.Hensei, c - 1);
    case sprHenseiAncKakukou:
      // Rows 1 to 4 are entries 1 to 4 of Kakukou; rows 5 and 6 start again at entries 1 and 2 of
      // Kakukei.
      if (r <= 4) return el(Item(b.Kakukou.Hensei, r), c - 1);
      return el(Item(b.Kakukei.Hensei, r - 4), c - 1);
    case sprDig: {
      const int kind = r <= 6 ? 0 : 1;
      if (kind == 0 && c > 6) return nullptr;  // no single-pipe rates in rock
      // Soil values start at element 2, hence c + 1. Row 8, column 3 leads to diameter 2, double
      // pipe, element 4. The other soil grids reach the same element numbers with their own
      // offsets, because their label columns differ.
      auto* d = Item(b.Dig.Buga, kind == 0 ? r : r - 6);
      return d ? el(Item((*d)[static_cast<size_t>(kind)], 0), c + 1) : nullptr;
    }
    case sprPipe0:
    case sprPipe1: {
      // Relies on sprPipe1 following sprPipe0 directly in the enum.
      const int k = grid - sprPipe0;
      typBUGA_VALS2* set = Item(b.Dig.Sonmo.Sets, 0);
      // Rows are in display order and tools in storage order. Row 3 is tool 4 for the single pipe
      // but tool 1 for the double pipe. A tool beyond intCnt has no value.
      const int tool = k == 0 ? kToolMap0[static_cast<size_t>(r)] : kToolMap1[static_cast<size_t>(r)];
      return set && tool <= set->intCnt ? el(pair(Item(set->Vals, tool), k), c) : nullptr;
    }
    case sprWDig2: {
      const int type = r <= 6 ? 0 : 1;
      // Row 10, column 4 gives type 1, size entry 4 and element 3. Only the first of the lists is
      // used.
      auto* bySize = Item(b.Kakukou.Buga, type == 0 ? r : r - 6);
      typBUGA_VALLIST* lists = bySize ? Item(*bySize, type) : nullptr;
      return lists ? el(Item(lists->Lists, 0), c - 1) : nullptr;
    }
    case sprWDigPipe: {
      // Materials count from 0 within a type, so row 5 is type 1, material 1. Column 10 then reads
      // element 8.
      const int type = r <= 3 ? 0 : 1, material = type == 0 ? r - 1 : r - 4;
      if (material > b.Kakukou.Sonmo.intCnt) return nullptr;
      return el(pair(Item(b.Kakukou.Sonmo.Vals, material), type), c - 2);
    }
    case sprProc: return c <= b.Sounyuu.intBugaCnt ? bugaanc::Elem(b.Sounyuu.sglBuga, c) : nullptr;
    case sprWKei: return r <= b.Kakukei.intBugaCnt ? bugaanc::Elem(b.Kakukei.sglBuga, r) : nullptr;
    case sprPour: return &b.Pour.sglBuga;
    // The two rows differ in the Extra entry, 0 or 1; the element is 11 in both.
    case sprPourExt: return r - 1 <= b.Pour.intExtraCnt ? el(Item(b.Pour.Extra, r - 1), 11) : nullptr;
    case sprFix: return c <= b.Fix.intBugaCnt ? bugaanc::Elem(b.Fix.sglBuga, c) : nullptr;
    case sprMachineMove: return &b.MachineMove.sglBuga;
    case sprAshiba: return bugaanc::AshibaField(b.Ashiba, r, text);
    default: return nullptr;
  }
}

// Drilling and Kakukou keep their rates in lists that may be empty, so these two boxes can yield
// nullptr even though they exist on the page.
float* Editor::BoxField(int box) {
  typBUGA_ANC5& b = usrBugaA5;
  switch (box) {
    case imtDigZ: return b.Dig.Zappi.empty() ? nullptr : &b.Dig.Zappi[0].sglRate;
    case imtWDigZ: return b.Kakukou.Zappi.empty() ? nullptr : &b.Kakukou.Zappi[0].sglRate;
    case imtPourZ: return &b.Pour.Zappi.sglRate;
    case imtFixZ: return &b.Fix.Zappi.sglRate;
    case imTMachineMoveZ: return &b.MachineMove.Zappi.sglRate;
    case imTAshibaZ: return &b.Ashiba.Zappi.sglRate;
    case imtAncZ: return &b.Zappi.sglRate;
    case imTAshibaDay: return &b.Ashiba.sglDayQty;
    default: return nullptr;
  }
}

// Boxes without a cost-base choice give nullptr, the same ones for which ChoiceOfBox returns -1.
uint8_t* Editor::BaseField(int box) {
  typBUGA_ANC5& b = usrBugaA5;
  switch (box) {
    case imtDigZ: return b.Dig.Zappi.empty() ? nullptr : &b.Dig.Zappi[0].bytBase;
    case imtPourZ: return &b.Pour.Zappi.bytBase;
    case imtFixZ: return &b.Fix.Zappi.bytBase;
    case imTMachineMoveZ: return &b.MachineMove.Zappi.bytBase;
    case imTAshibaZ: return &b.Ashiba.Zappi.bytBase;
    default: return nullptr;
  }
}

std::string Editor::BoxText(int box) {
  const float* v = BoxField(box);
  if (!v) return {};
  // A day quantity outside 0.1 to 999.9 is shown as blank, so 0 leaves the box empty. The f
  // suffixes matter: 999.9 stored as a float is slightly above the double 999.9 and would fail a
  // comparison with it.
  if (box == imTAshibaDay) return *v >= 0.1f && *v <= 999.9f ? bugaanc::SglText(*v) : std::string();
  return bugaanc::RateText(*v);
}

}  // namespace BugaA5Core
