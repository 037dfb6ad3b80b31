// The small beams of a slope frame between two anchor rows of one slope
// range, on a CAD sheet: the section of the beam at the middle of the face
// between the frame outlines of the two rows (also on the drawing), and the
// band of the beam along the face from one outline to the other, as thick
// as the beam is high (CAD only). Nothing is drawn unless a sheet is being
// composed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "MainEXE/autolayout/HanDrawing.h"
#include "MainEXE/autolayout/RowPlacement.h"
#include "MainEXE/layout/LayoutRecords.h"

namespace autolayout {

// Two consecutive rows of a range in placement order: A the lower, B the
// next one up the face.
struct KobariRows {
  typZahyou headA{}, headB{};  // where the anchor axes meet the face
  typZahyou farA{}, farB{};    // any point further along each axis
  double angleA = 0, angleB = 0;  // face angles under the heads, degrees
  int16_t rangeA = -1;         // the range row A was placed on; -1: found by X
};

struct KobariShape {
  double bw = 0, bh = 0;         // beam width and height, m
  std::vector<typZahyou> base;   // row A's outline corner, the face points between, row B's corner
  std::vector<typZahyou> top;    // the base offset by bh, its ends on the outlines' sides
  typZahyou mid{};               // the beam's foot, at half the length of the base
  double angle = 0;              // of the face segment under it, degrees (one decimal)
  Corners beam{};
};

// The range holding x between its top and bottom ground points (bounds
// included), first of 0..9; -1 when none.
int RangeHoldingX(const HanDrawContext& c, double x);

// The beam's geometry; none when an outline of the two rows cannot be put
// on its axis. t the back-fill, h and w the frame section (m).
std::optional<KobariShape> GetKobariShape(const HanDrawContext& c, const typAutoCalcHanN& waku, const KobariRows& rows,
                                          double t, double h, double w);

// Draws the beam between the two rows while a sheet is composed with its
// structure layer output, for small beams of a slope frame (types 1, 2).
// True when it drew.
bool DrawKobari(const HanDrawContext& c, const typAutoCalcHanN& waku, const KobariRows& rows, double t, double h,
                double w);

// The beams of a recalculated case, row by row in placement order: after
// row r, the beam up to row r + 1 when both stand on the same range.
class KobariWalk {
 public:
  // farA: a point on row r's axis beyond its head; phi the anchors'
  // direction (radians below +x), La the anchorage length, K the
  // allowance in front of the face.
  void AfterRow(const HanDrawContext& c, const typAutoCalcHanN& waku, std::span<const AnchorRow> rows, size_t r,
                const typZahyou& farA, double phi, double La, double K, double t, double h, double w);
  int Drawn() const { return drawn_; }

 private:
  int16_t count_ = 0;  // beams drawn in the current range
  int drawn_ = 0;
};

}  // namespace autolayout
