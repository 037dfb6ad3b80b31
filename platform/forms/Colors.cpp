#include "platform/forms/Colors.h"

#include "platform/sheet/Color.h"

namespace forms {

QColor OleColor(int32_t oleColor) {
  const uint32_t rgb = sheet::OleToRgb(oleColor);
  if (rgb == static_cast<uint32_t>(-1)) return QColor();
  return QColor(sheet::RedOf(rgb), sheet::GreenOf(rgb), sheet::BlueOf(rgb));
}

int32_t ToOleColor(const QColor& c) { return sheet::RGB(c.red(), c.green(), c.blue()); }

}  // namespace forms
