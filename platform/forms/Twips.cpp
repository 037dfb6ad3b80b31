#include "platform/forms/Twips.h"

namespace forms {

// Round half away from zero so a layout converts back and forth without drift.
int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace forms
