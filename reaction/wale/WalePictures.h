// Line drawings of the steel-wale windows, drawn in code, and the small
// helpers the windows share.
#pragma once

#include <QtGui/QPixmap>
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
};

QPixmap Draw(Kind kind, QSize size, int variant = 0);

inline constexpr float kNE = vb::kNotEnteredSng;
inline const QString kErrTitle = QStringLiteral("入力条件エラー");

inline QRadioButton* Radio(QWidget* p, const QString& text, const QString& name) {
  auto* r = new QRadioButton(text, p);
  r->setObjectName(name);
  return r;
}

}  // namespace walepic
