// Twips and pixels: the stored window layouts are in twips, 15 twips per pixel at 96 dpi.
#pragma once

namespace forms {

constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

}  // namespace forms
