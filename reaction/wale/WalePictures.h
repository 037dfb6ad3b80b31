// Line drawings of the steel-wale windows, drawn in code, and the small
// helpers the windows share.
#pragma once

#include <QtGui/QPixmap>
#include <vector>
#include <QtWidgets/QRadioButton>

#include "platform/vb/vb.h"

namespace walepic {

enum Kind {
  kLoadDistributed,  // wale on sheet piles: anchors as supports, uniform load
  kLoadConcentrated, // wale between two piles, the anchor force as a point load
  kWalePair,         // section of the wale pair with the anchor (variant 0 H, 1 channel)
  kBracket,          // bracket figure: variant bit 0 DB1 at H/2, bit 1 plate, bit 2 channel
  kWeld,             // weld figure: variant 0..3 (angle/plate, one/both sides)
  kPedestal,         // pedestal on the pair: variant 0 H, 1 channel, +2 two plates
  kPlateModel,       // bearing-plate model 0..2
  kPedestalSizes,    // the size calculator's pedestal with its G1, G2, E1, E2, D (variant 0 H, 1 channel)
};

QPixmap Draw(Kind kind, QSize size, int variant = 0);

// A dimension's name and where a drawing of that size writes it.
struct Callout {
  QString text;
  QRectF rect;
};
// The names the size calculator's drawing carries: the inputs G1, G2, E1,
// E2 and D, the wale's n and m and the inclination α.
std::vector<Callout> PedestalSizeCallouts(QSize size);
// The names the bracket figure of that size and variant carries: the lever
// arm DB1 under the upper chord and the points A (its tip), B and C.
std::vector<Callout> BracketCallouts(QSize size, int variant);

inline constexpr float kNE = vb::kNotEnteredSng;
inline const QString kErrTitle = QStringLiteral("入力条件エラー");

inline QRadioButton* Radio(QWidget* p, const QString& text, const QString& name) {
  auto* r = new QRadioButton(text, p);
  r->setObjectName(name);
  return r;
}

}  // namespace walepic
