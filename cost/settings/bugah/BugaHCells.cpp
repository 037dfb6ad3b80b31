/*
 * Describes the panels' grids as lists of cells and moves values between those grids and a
 * typBUGA_DATA object. A cell ties a grid position to one member, either a number reached through
 * a Slot or a cost base choice. The panel functions build the lists; ShowCells and ReadCells then
 * walk a list with a CellIO for the actual controls. Members are stored as accessors taking the
 * data, so a list is not bound to one object. Showing changes nothing in the data, while reading
 * back can lengthen a list in it. The last two functions convert the text of separate boxes.
 */
#include "cost/settings/bugah/BugaHCells.h"

#include <utility>

#include "cost/anchor/basMath.h"
#include "platform/vb/vb.h"

namespace bugah {

// The order is part of the stored data: choice n is entry n - 1, so choice 4 is 労務費+機械運転費. The
// length 7 is repeated in BaseItem and BaseChoice.
const char* const kZappiBases[7] = {"労務費",          "機械運転費",        "材料費", "労務費+機械運転費",
                                    "労務費+材料費", "機械運転費+材料費", "全合計"};

std::string ZappiBaseList() {
  std::string s;
  for (const char* b : kZappiBases) {
    if (!s.empty()) s += '\t';
    s += b;
  }
  return s;
}

// Gives the address of the member inside w, or null when the list is too short for index. An
// address into a list lasts only until that list is resized.
const float* Slot::Get(const typBUGA_DATA& w) const {
  // The accessors only locate members; nothing is written through them here.
  auto& m = const_cast<typBUGA_DATA&>(w);
  if (fixed) return fixed(m);
  const std::vector<float>* v = list(m);
  if (index < 0 || static_cast<size_t>(index) >= v->size()) return nullptr;
  return &(*v)[static_cast<size_t>(index)];
}

void Slot::Put(typBUGA_DATA& w, float v) const {
  if (fixed) {
    *fixed(w) = v;
    return;
  }
  std::vector<float>* l = list(w);
  if (index < 0) return;
  if (static_cast<size_t>(index) >= l->size()) {
    // A not-entered value past the end is dropped, so an empty cell does not lengthen the list.
    if (v == vb::kCostNotEnteredSng) return;
    // Elements skipped over are marked not entered. With two values stored, putting 1.5 at index 4
    // makes five elements, 2 and 3 not entered, and raises the count to 4.
    l->resize(static_cast<size_t>(index) + 1, vb::kCostNotEnteredSng);
    int16_t* c = count(w);
    // The count is the highest index, not the size, and is never lowered here.
    if (*c < index) *c = static_cast<int16_t>(index);
  }
  (*l)[static_cast<size_t>(index)] = v;
}

// For members that are always present. The accessor's reference is turned into a pointer so that
// Get has one return type, with null left for a missing list element.
Slot Value(std::function<float&(typBUGA_DATA&)> member) {
  Slot s;
  s.fixed = [m = std::move(member)](typBUGA_DATA& w) { return &m(w); };
  return s;
}

// i counts from 0. Values and count come from the same accessor, so Put raises the count of the
// list it grows.
Slot ListElem(std::function<typBUGA_VALS&(typBUGA_DATA&)> list, int i) {
  Slot s;
  s.list = [list](typBUGA_DATA& w) { return &list(w).sglVal; };
  s.count = [list](typBUGA_DATA& w) { return &list(w).intCnt; };
  s.index = i;
  return s;
}

Slot BugaElem(std::function<typBUGA_ITEM&(typBUGA_DATA&)> item, int i) {
  Slot s;
  s.list = [item](typBUGA_DATA& w) { return &item(w).sglBuga; };
  s.count = [item](typBUGA_DATA& w) { return &item(w).intBugaCnt; };
  s.index = i;
  return s;
}

// min, max and decimals are carried in the cell; ShowCells and ReadCells do not look at them.
Cell Num(std::string grid, int32_t col, int32_t row, Slot slot, double min, double max, int16_t decimals) {
  Cell c;
  c.grid = std::move(grid);
  c.col = col;
  c.row = row;
  c.kind = Cell::kNumber;
  c.number = std::move(slot);
  c.min = min;
  c.max = max;
  c.decimals = decimals;
  return c;
}

// A cell for a cost base choice. Its number slot stays empty and must not be called, so kind has
// to be tested first.
Cell Base(std::string grid, int32_t col, int32_t row, std::function<uint8_t&(typBUGA_DATA&)> choice) {
  Cell c;
  c.grid = std::move(grid);
  c.col = col;
  c.row = row;
  c.kind = Cell::kBase;
  c.base = std::move(choice);
  return c;
}

// List position for a stored choice: 1 to 7 give 0 to 6, while 0 or a value above 7 gives -1, no
// selection.
int16_t BaseItem(uint8_t choice) { return choice >= 1 && choice <= 7 ? static_cast<int16_t>(choice - 1) : -1; }

// The reverse, with -1 becoming 0. A stored 9 is therefore shown as no selection and read back as
// 0.
uint8_t BaseChoice(int16_t item) { return item >= 0 && item < 7 ? static_cast<uint8_t>(item + 1) : 0; }

void ShowCells(const Cells& cells, const typBUGA_DATA& w, CellIO& io) {
  for (const Cell& c : cells) {
    if (c.kind == Cell::kBase) {
      io.Select(c.grid, c.col, c.row, BaseItem(c.base(const_cast<typBUGA_DATA&>(w))));
    } else {
      const float* v = c.number.Get(w);
      // A list element that does not exist is shown as an empty cell.
      io.SetText(c.grid, c.col, c.row, v ? basMath::SglToText(*v) : std::string());
    }
  }
}

// Overwrites the members of the listed cells and leaves the others in w alone, so w has to hold
// the loaded data beforehand.
void ReadCells(const Cells& cells, typBUGA_DATA& w, CellIO& io) {
  for (const Cell& c : cells) {
    if (c.kind == Cell::kBase) {
      c.base(w) = BaseChoice(io.Selected(c.grid, c.col, c.row));
    } else {
      c.number.Put(w, basMath::TextToSgl(io.Text(c.grid, c.col, c.row)));
    }
  }
}

// ---- panel 0, 18, 23

Cells CastCells() {
  // Column n of both grids is one cast-in-place body; block 10 (the spray
  // frame) lies between the first and the second in the file.
  using Pick = typBUGA_FR1& (*)(typBUGA_DATA&);
  // Plain function pointers, so the accessors below can keep their own copy of b after the loop
  // has ended.
  static constexpr Pick kBody[4] = {
      [](typBUGA_DATA& w) -> typBUGA_FR1& { return w.Frame07; },
      [](typBUGA_DATA& w) -> typBUGA_FR1& { return w.Frame09; },
      [](typBUGA_DATA& w) -> typBUGA_FR1& { return w.Frame10; },
      [](typBUGA_DATA& w) -> typBUGA_FR1& { return w.Frame11; },
  };
  Cells cells;
  for (int n = 1; n <= 4; ++n) {
    const Pick b = kBody[n - 1];
    // Rows 1 to 5 of a column are the first crew element, Buga elements 0 to 2 and the misc rate;
    // n alone decides the block.
    cells.push_back(Num("sprGenbaCorr", n, 1, ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Hensei; }, 0),
                        0.01, 0.2, 2));
    for (int e = 0; e < 3; ++e)
      cells.push_back(Num("sprGenbaCorr", n, 2 + e,
                          ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Buga; }, e), 0.01, 9.99, 2));
    cells.push_back(
        Num("sprGenbaCorr", n, 5, Value([b](typBUGA_DATA& w) -> float& { return b(w).Zappi.sglRate; }), 0, 99, 0));
  }
  for (int n = 1; n <= 4; ++n) {
    const Pick b = kBody[n - 1];
    for (int r = 1; r <= 3; ++r)
      cells.push_back(Num("sprGenbaDay", n, r,
                          Value([b, r](typBUGA_DATA& w) -> float& { return b(w).sglVal[static_cast<size_t>(r - 1)]; }),
                          0.1, 999.9, 1));
  }
  return cells;
}

Cells SprayCells() {
  Cells cells;
  for (int r = 1; r <= 6; ++r)
    cells.push_back(Num("sprGenbaWakuDay", 1, r,
                        Value([r](typBUGA_DATA& w) -> float& { return w.Frame08.sglVal[static_cast<size_t>(r - 1)]; }),
                        0, 999, 0));
  return cells;
}

Cells UniversalCells() {
  Cells cells;
  // Fills one column from a fixed array, row r from element r - 1. pick must return a reference,
  // since Value passes on the element's address and a copy would be gone by then. Capturing cells
  // by reference works because the helper does not outlive this function.
  auto fixedArray = [&cells](const char* grid, int col, int rows, auto pick, double min, double max, int16_t dec) {
    for (int r = 1; r <= rows; ++r)
      cells.push_back(Num(grid, col, r,
                          Value([pick, r](typBUGA_DATA& w) -> float& { return pick(w)[static_cast<size_t>(r - 1)]; }),
                          min, max, dec));
  };
  using A6 = std::array<float, 6>;
  fixedArray("SprdHontai", 2, 6, [](typBUGA_DATA& w) -> A6& { return w.Frame32.sglA; }, 0, 99.9, 1);
  fixedArray("SprdHontai", 3, 6, [](typBUGA_DATA& w) -> A6& { return w.Frame32.sglB; }, 0, 100, 0);
  fixedArray("SprdUragomeZp", 2, 7, [](typBUGA_DATA& w) -> std::array<float, 7>& { return w.Frame32.sglC; }, 0, 100, 0);
  cells.push_back(Num("SprdCommon", 3, 1, Value([](typBUGA_DATA& w) -> float& { return w.Frame32.sglD; }), 0, 999.9, 1));
  cells.push_back(Num("SprdCommon", 3, 2, Value([](typBUGA_DATA& w) -> float& { return w.Frame32.sglE; }), 0, 999.9, 1));
  fixedArray("SprdSekouKumitate", 3, 6, [](typBUGA_DATA& w) -> A6& { return w.Frame32.sglF; }, 0, 99.9, 1);
  return cells;
}

// ---- panels 1, 2, 3

namespace {

using PickFR3 = typBUGA_FR3& (*)(typBUGA_DATA&);

// The crew of the PC frame and the PUC plate: 世話役, 普通作業員, ブロック工.
constexpr int kPlateCrew[3] = {0, 2, 5};

// Cells shared by the PC and PUC panels. suffix completes the grid names, so "PC" gives
// sprHenseiPC; b picks the block, corrCol the column of the corrections, and puc the shape of the
// installation grid.
void PlateCommon(Cells& cells, const std::string& suffix, PickFR3 b, int corrCol, bool puc) {
  const std::string hensei = "sprHensei" + suffix;
  // Column 3 is crew element 5. If a value is entered there while the list has three elements, Put
  // grows it to six and marks 3 and 4 not entered.
  for (int k = 1; k <= 3; ++k)
    cells.push_back(Num(hensei, k, 1,
                        ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Item.Hensei; }, kPlateCrew[k - 1]),
                        0, 9, 0));
  auto item = [b](typBUGA_DATA& w) -> typBUGA_ITEM& { return b(w).Item; };
  if (puc) {
    // One column of nine rows here, one row of three columns for PC; in both, element 0 has no
    // cell.
    for (int r = 1; r <= 9; ++r) cells.push_back(Num("sprSetPUC", 1, r, BugaElem(item, r), 0, 99.9, 1));
  } else {
    for (int k = 1; k <= 3; ++k) cells.push_back(Num("sprSetPc", k, 1, BugaElem(item, k), 0, 99, 0));
  }
  for (int r = 1; r <= 3; ++r)
    cells.push_back(Num("sprSetCorr" + suffix, corrCol, r,
                        Value([b, r](typBUGA_DATA& w) -> float& { return b(w).sglVal[static_cast<size_t>(r - 1)]; }),
                        -1.0, 1.0, 1));
  const std::string zappi = "sprZappi" + suffix;
  cells.push_back(Base(zappi, 1, 1, [b](typBUGA_DATA& w) -> uint8_t& { return b(w).Item.Zappi.bytBase; }));
  cells.push_back(Num(zappi, 2, 1, Value([b](typBUGA_DATA& w) -> float& { return b(w).Item.Zappi.sglRate; }), 0, 99, 0));
  // Rows 2 and 3 have a rate but no cost base cell.
  cells.push_back(Num(zappi, 2, 2, Value([b](typBUGA_DATA& w) -> float& { return b(w).Zappi2.sglRate; }), 0, 99, 0));
  cells.push_back(Num(zappi, 2, 3, Value([b](typBUGA_DATA& w) -> float& { return b(w).Zappi3.sglRate; }), 0, 99, 0));
}

}  // namespace

Cells PcCells() {
  Cells cells;
  PlateCommon(cells, "PC", [](typBUGA_DATA& w) -> typBUGA_FR3& { return w.Frame12; }, 1, false);
  return cells;
}

Cells PucCells() {
  Cells cells;
  PlateCommon(cells, "PUC", [](typBUGA_DATA& w) -> typBUGA_FR3& { return w.Frame13; }, 2, true);
  return cells;
}

Cells FitCells() {
  Cells cells;
  auto item1 = [](typBUGA_DATA& w) -> typBUGA_ITEM& { return w.Frame14.Item; };
  auto item2 = [](typBUGA_DATA& w) -> typBUGA_ITEM& { return w.Frame14.Item2; };
  for (int k = 1; k <= 3; ++k)
    cells.push_back(
        Num("sprHenseiFF", k, 1, ListElem([](typBUGA_DATA& w) -> typBUGA_VALS& { return w.Frame14.Item.Hensei; }, k - 1),
            1, 9, 0));
  for (int r = 1; r <= 3; ++r)
    cells.push_back(
        Num("sprConFF", 1, r, ListElem([](typBUGA_DATA& w) -> typBUGA_VALS& { return w.Frame14.Item2.Hensei; }, r - 1),
            0.1, 99.9, 1));
  // sprConFF gathers one column from three lists: rows 1 to 3 the crew of Item2, row 4 its Buga
  // element 0, row 5 Extra element 0.
  cells.push_back(Num("sprConFF", 1, 4, BugaElem(item2, 0), 0.1, 99.9, 1));
  cells.push_back(
      Num("sprConFF", 1, 5, ListElem([](typBUGA_DATA& w) -> typBUGA_VALS& { return w.Frame14.Extra; }, 0), 0.01, 9.99, 2));
  for (int r = 1; r <= 3; ++r)
    cells.push_back(Num("sprSetCorrFF", 2, r,
                        Value([r](typBUGA_DATA& w) -> float& { return w.Frame14.sglVal[static_cast<size_t>(r - 1)]; }),
                        -1.0, 1.0, 1));
  cells.push_back(Base("sprZappiFF", 1, 1, [item1](typBUGA_DATA& w) -> uint8_t& { return item1(w).Zappi.bytBase; }));
  cells.push_back(
      Num("sprZappiFF", 2, 1, Value([item1](typBUGA_DATA& w) -> float& { return item1(w).Zappi.sglRate; }), 0, 99, 0));
  cells.push_back(Base("sprZappiFF", 1, 2, [item2](typBUGA_DATA& w) -> uint8_t& { return item2(w).Zappi.bytBase; }));
  cells.push_back(
      Num("sprZappiFF", 2, 2, Value([item2](typBUGA_DATA& w) -> float& { return item2(w).Zappi.sglRate; }), 0, 99, 0));
  // The last rate belongs to the frame itself, not to either item.
  cells.push_back(
      Num("sprZappiFF", 2, 3, Value([](typBUGA_DATA& w) -> float& { return w.Frame14.Zappi.sglRate; }), 0, 99, 0));
  return cells;
}

// ---- panels 4, 5, 6 (products no longer offered; their grids stay hidden)

Cells CrossBeamCells(bool kke) {
  using Pick = typBUGA_FR5& (*)(typBUGA_DATA&);
  // kke picks the block and, below, the suffix; after that both panels are built alike.
  const Pick b = kke ? Pick([](typBUGA_DATA& w) -> typBUGA_FR5& { return w.Frame16; })
                     : Pick([](typBUGA_DATA& w) -> typBUGA_FR5& { return w.Frame15; });
  const std::string sfx = kke ? "KKE" : "CB";
  auto item1 = [b](typBUGA_DATA& w) -> typBUGA_ITEM& { return b(w).Item1; };
  auto item2 = [b](typBUGA_DATA& w) -> typBUGA_ITEM& { return b(w).Item2; };
  auto item3 = [b](typBUGA_DATA& w) -> typBUGA_ITEM& { return b(w).Item3; };
  auto extra = [b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Extra; };
  Cells cells;
  // In the order the window visits them: crew, installation, mortar, concrete, misc.
  constexpr int kCrew[4] = {0, 3, 1, 4};  // 世話役, 法面工, 特殊作業員, とび工
  for (int c = 1; c <= 4; ++c)
    cells.push_back(Num("sprHensei" + sfx, c, 1,
                        ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Item1.Hensei; }, kCrew[c - 1]), 0,
                        9.9, 1));
  for (int c = 1; c <= 5; ++c) cells.push_back(Num("sprSet" + sfx, c, 1, BugaElem(item1, c), 1, 9, 0));
  constexpr int kMortarCrew[4] = {0, 3, 1, 2};  // 世話役, 法面工, 特殊作業員, 普通作業員
  // Mortar is Item3 and concrete Item2, although mortar is visited first. Row 7 of the mortar grid
  // takes Extra element 1, while concrete takes element 0.
  for (int r = 1; r <= 4; ++r)
    cells.push_back(Num("sprMor" + sfx, 1, r,
                        ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Item3.Hensei; }, kMortarCrew[r - 1]),
                        0.01, 99.99, 2));
  for (int r = 5; r <= 6; ++r) cells.push_back(Num("sprMor" + sfx, 1, r, BugaElem(item3, r - 5), 0.01, 99.99, 2));
  cells.push_back(Num("sprMor" + sfx, 1, 7, ListElem(extra, 1), 0.01, 99.99, 2));
  for (int r = 1; r <= 3; ++r)
    cells.push_back(Num("sprCon" + sfx, 1, r,
                        ListElem([b](typBUGA_DATA& w) -> typBUGA_VALS& { return b(w).Item2.Hensei; }, r - 1), 0.01, 99.99,
                        2));
  cells.push_back(Num("sprCon" + sfx, 1, 4, BugaElem(item2, 0), 0.01, 99.99, 2));
  cells.push_back(Num("sprCon" + sfx, 1, 5, ListElem(extra, 0), 0.01, 99.99, 2));
  // In item order, not in the order of the grids above: misc row 2 is concrete and row 3 mortar.
  const std::function<typBUGA_ITEM&(typBUGA_DATA&)> items[3] = {item1, item2, item3};
  for (int r = 1; r <= 3; ++r) {
    // Copied, since the stored lambdas outlive the items array.
    auto it = items[r - 1];
    cells.push_back(Base("sprZappi" + sfx, 1, r, [it](typBUGA_DATA& w) -> uint8_t& { return it(w).Zappi.bytBase; }));
    cells.push_back(
        Num("sprZappi" + sfx, 2, r, Value([it](typBUGA_DATA& w) -> float& { return it(w).Zappi.sglRate; }), 0, 99.9, 1));
  }
  cells.push_back(
      Num("sprZappi" + sfx, 2, 4, Value([b](typBUGA_DATA& w) -> float& { return b(w).Zappi.sglRate; }), 0, 99.9, 1));
  return cells;
}

Cells FfuCells() {
  auto item = [](typBUGA_DATA& w) -> typBUGA_ITEM& { return w.Frame17.Item; };
  Cells cells;
  for (int c = 1; c <= 3; ++c)
    cells.push_back(
        Num("sprHenseiFFU", c, 1, ListElem([](typBUGA_DATA& w) -> typBUGA_VALS& { return w.Frame17.Item.Hensei; }, c - 1),
            0.1, 9.9, 1));
  // Rows 1 to 4 are elements 1 to 4; element 0 has no cell.
  for (int r = 1; r <= 4; ++r) cells.push_back(Num("sprSetFFU", 3, r, BugaElem(item, r), 1, 99, 0));
  cells.push_back(Base("sprZappiFFU", 1, 1, [](typBUGA_DATA& w) -> uint8_t& { return w.Frame17.Item.Zappi.bytBase; }));
  cells.push_back(
      Num("sprZappiFFU", 2, 1, Value([](typBUGA_DATA& w) -> float& { return w.Frame17.Item.Zappi.sglRate; }), 0, 99, 0));
  cells.push_back(
      Num("sprZappiFFU", 2, 2, Value([](typBUGA_DATA& w) -> float& { return w.Frame17.Zappi.sglRate; }), 0, 99, 0));
  return cells;
}

// ---- text boxes

std::string WholeBoxText(float member) {
  // Tested before formatting, or the marker value would be shown as a number.
  if (member == vb::kCostNotEnteredSng) return {};
  // The aligned whole number (the box's own display), back to its plain text.
  std::string t = vb::Trim(vb::Format(member, "0"));
  return basMath::SglToText(vb::CSng(t));
}

// Rounds nothing, unlike WholeBoxText: 12.6 stays 12.6. Empty text and text that is no number both
// give not entered, so CSng gets numeric text only.
float BoxValue(const std::string& text) {
  const std::string t = vb::Trim(text);
  if (t.empty() || !vb::IsNumeric(t)) return vb::kCostNotEnteredSng;
  return vb::CSng(t);
}

}  // namespace bugah
