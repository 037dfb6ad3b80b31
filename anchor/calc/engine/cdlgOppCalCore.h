// The hand-over of the chosen anchor to the reaction-body (or steel-wale)
// design, without its window: the conditions the dialog shows and the
// hand-over file "~AncMRes.tmp" in the user's temporary folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* kHandOverFileName = "~AncMRes.tmp";

class cdlgOppCalCore {
 public:
  // What the dialog shows: lblData(0..5), lblUnit(0), the caption, the
  // explanation and which lines are visible.
  struct Conditions {
    std::string caption;
    std::string setumei;
    std::array<std::string, 6> lblData;
    std::string unit0;
    bool rowsLineVisible = true;
    bool spacingLineVisible = true;
    bool verticalLineVisible = true;
  };
  // The chosen row is displayed row PosCheckNo of the result table.
  static Conditions ShowConditions();

  // The file's text, CP932 with CRLF lines.
  static std::string HandOverText();
  // The six texts for the frame-drawing object, in order.
  static std::array<std::string, 6> FrameTexts();
  // 0 written (atomically: a reader never sees half a file), 1 it could not be.
  static uint8_t WriteHandOverFile(std::array<std::string, 6>* frameTexts = nullptr);
  // "代入": writes the file; true (confirmed) only when it was written,
  // else the user is told and the hand-over is not confirmed.
  static bool Confirm(std::array<std::string, 6>* frameTexts = nullptr);
  // The plate type of a calculation type code.
  static int16_t PlateTypeOf(int16_t calType);
  // Full path of the hand-over file in the program folder.
  static std::string FilePath();
};
