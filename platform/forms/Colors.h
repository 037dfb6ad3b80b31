// Stored colours (Long &HBBGGRR or system colour index) as Qt colours.
#pragma once

#include <QtGui/QColor>
#include <cstdint>

namespace forms {

// An invalid QColor when the value is neither an RGB Long nor a known system colour.
QColor OleColor(int32_t oleColor);
// The Long &HBBGGRR of a Qt colour (alpha dropped).
int32_t ToOleColor(const QColor& c);

}  // namespace forms
