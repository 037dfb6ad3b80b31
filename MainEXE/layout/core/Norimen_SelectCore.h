// The slope-range dialog without its window: the working copy and the
// dialog's own copy of the restriction fields, the lengths of the ranges,
// clear, reorder, the OK checks and commit, cancel, and the pick of a
// range's end on the ground line (from a click or a typed pair).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"

namespace layout {

class Norimen_SelectCore {
 public:
  Norimen_SelectCore(TerrainData& t, LayoutConditions& lc) : t_(t), lc_(lc) {}

  // The four fields without a working copy, held by the dialog.
  struct DialogCopy {
    int16_t MaxAnc = vb::kNotEnteredInt;
    int16_t AncEndType = 0;
    double AncEndRitu = 0.5;
    double AncEndLength = -32768.0;
  };
  std::array<DialogCopy, kNoriHaniSlots> Dlg{};
  std::array<typNoriHani, kNoriHaniSlots> Snapshot{};
  std::array<double, kNoriHaniSlots> Norinaga{};  // -1: not set
  bool OkFlag = false;

  // Opening: snapshot and dialog copy from the committed set, the working
  // copy refreshed.
  void Open();
  // Lengths of slots 0..10 through the window's range drawing.
  void CalcAllNorinaga(const std::function<float(int)>& norimenLine);
  void ClearHaniData(int r);
  void SaveHaniSnapshot();
  // Moves every field of range b to position order[b].
  void ApplyOrder(const std::array<int16_t, 10>& order);
  // 0 when the ranges pass, else the code of the first failure (1 to 4).
  int16_t CheckNorimenData() const;
  static std::string CheckMessage(int16_t code);
  // OK after the checks passed: the working and dialog copies into the committed set.
  void Commit();
  // The working points and line types back to the committed ones.
  void Cancel();

  typNoriHani& Work(int r) { return lc_.NoriHaniWork[r]; }
  const TerrainData& Terrain() const { return t_; }

 private:
  TerrainData& t_;
  LayoutConditions& lc_;
};

// What a pick of a range's end did, for the dialog's grid.
struct EndPick {
  bool found = false;
  typZahyou point{};               // the ground point taken for the row
  int nextRow = 0;                 // after a click: the row to pick next
  std::vector<std::string> messages;  // information boxes, in order
  bool clearRow = false;           // both coordinate cells of the row emptied
  int clearCol = 0;                // this coordinate cell of the row emptied (typed pair not found)
  bool clearLength = false;        // the length cell emptied
  bool swapped = false;            // the two ends were exchanged
};

// The end of range r for grid row `row` (1 top, 2 bottom): a click at world
// (x, y) takes the nearest ground point (ties: the first in walking order,
// from the last point when the slip surface descends toward +x); a typed
// pair takes the first point equal to it at single precision. Then the two
// ends are checked once both have been picked. Rows other than 1 and 2 do
// nothing.
EndPick PickEnd(const TerrainData& t, LayoutConditions& lc, int r, int row, double x, double y, bool typed,
                int activeCol, int16_t slopeFlag, bool& topPicked, bool& bottomPicked);

}  // namespace layout
