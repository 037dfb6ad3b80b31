#include "platform/forms/Twips.h"

namespace forms {

// Round half away from zero so a layout converts back and forth without drift.
// Worked in 64 bits: a size read from a damaged settings file may be any
// Long.
int TwipsToPixels(int twips) {
  const long long t = twips;
  return static_cast<int>(t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel
                                 : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace forms
