// The colour chooser with its 16 custom colours, kept between showings for
// as long as the owner keeps the object.
#pragma once

#include <array>
#include <cstdint>

class QWidget;

class PmColorDialog {
 public:
  // Flags of the original dialog: start from Color, open with the custom part expanded.
  static constexpr int32_t cdCCRGBInit = 1;
  static constexpr int32_t cdCCFullOpen = 2;

  PmColorDialog();

  // The initial colour (used when the flags ask for it) and, after a Show
  // that returned true, the chosen colour; a Long &HBBGGRR.
  int32_t Color() const { return color_; }
  void SetColor(int32_t c) { color_ = c; }

  // Custom colour 0..15 as RGB; a write to another index is ignored, a read
  // of another index raises vb::VbError (subscript out of range).
  int32_t CustomColor(int StPlace) const;
  void SetCustomColor(int StPlace, int32_t color);

  // Shows the modal dialog owned by hWnd; true when the user chose a colour.
  // Otherwise nothing changes.
  bool Show(QWidget* hWnd, int32_t Flags);

 private:
  static int32_t TranslateColor(int32_t oleColor);
  int32_t color_ = 0;
  std::array<int32_t, 16> custom_{};
};
