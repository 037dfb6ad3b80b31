// Line drawings of the reaction-body windows (structural models, plates,
// section sketches, formulas), drawn in code.
#pragma once

#include <QtGui/QPixmap>

namespace hanpic {

enum Kind {
  kFrameSupports,    // a frame of two rows of three anchors with la, lb, l1, l2
  kFrameElastic,     // one crossing with one anchor (variant 1: la and lb making l1 and l2)
  kFlatBlock,        // a square block with its anchor, la and lb on both axes
  kCrossBlock,       // the cross with la, lb, l1 and l2
  kPlateSupports,    // continuous plate over several anchors
  kPlateElastic,     // continuous plate around one anchor
  kRebarSingle,      // section sketches: single / double bars, without / with stirrups
  kRebarDouble,
  kRebarSingleStirrup,
  kRebarDoubleStirrup,
  kPlateSquare,      // bearing plate in plan: square / circular, with the box-out
  kPlateRound,
  kAnchorPlate,      // anchor plate check figure
  kStirrupBeam,      // a frame beam cut open: main bars, stirrups, spacing
  kLoadShare,        // load length of a beam between anchors
  kCheckPosition,    // check distance x from the anchor
  kSkewH,            // skew angle in the transverse / horizontal direction
  kSkewV,
  kZivovD1,          // effective depth with / without the bar diameter
  kZivovD2,
  kBackfill1,        // backfill during and after spraying
  kBackfill2,
  kVirtualBeam,      // 45-degree spread (variant 0..7 in the argument)
  kToubunpu,         // the uniformly distributed load of one anchor (variant 0..2: the reference)
};

QPixmap Draw(Kind kind, QSize size, int variant = 0);

}  // namespace hanpic
