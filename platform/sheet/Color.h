// Colours as the original stored them: a Long in &HBBGGRR form (red in the
// low byte), or a system colour index &H80000000 | n resolved through one
// fixed table of the classic Windows defaults so every screen and every
// test sees the same RGB whatever the desktop theme.
#pragma once

#include <array>
#include <cstdint>

namespace sheet {

// A Long colour in &HBBGGRR form.
constexpr int32_t RGB(int r, int g, int b) {
  return static_cast<int32_t>((static_cast<uint32_t>(r & 0xFF)) |
                              (static_cast<uint32_t>(g & 0xFF) << 8) |
                              (static_cast<uint32_t>(b & 0xFF) << 16));
}

// System colour indexes (&H80000000 | index).
namespace syscolor {
constexpr int32_t kScrollBar = static_cast<int32_t>(0x80000000u);
constexpr int32_t kDesktop = static_cast<int32_t>(0x80000001u);
constexpr int32_t kActiveTitleBar = static_cast<int32_t>(0x80000002u);
constexpr int32_t kInactiveTitleBar = static_cast<int32_t>(0x80000003u);
constexpr int32_t kMenuBar = static_cast<int32_t>(0x80000004u);
constexpr int32_t kWindowBackground = static_cast<int32_t>(0x80000005u);
constexpr int32_t kWindowFrame = static_cast<int32_t>(0x80000006u);
constexpr int32_t kMenuText = static_cast<int32_t>(0x80000007u);
constexpr int32_t kWindowText = static_cast<int32_t>(0x80000008u);
constexpr int32_t kTitleBarText = static_cast<int32_t>(0x80000009u);
constexpr int32_t kActiveBorder = static_cast<int32_t>(0x8000000Au);
constexpr int32_t kInactiveBorder = static_cast<int32_t>(0x8000000Bu);
constexpr int32_t kApplicationWorkspace = static_cast<int32_t>(0x8000000Cu);
constexpr int32_t kHighlight = static_cast<int32_t>(0x8000000Du);
constexpr int32_t kHighlightText = static_cast<int32_t>(0x8000000Eu);
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t kButtonShadow = static_cast<int32_t>(0x80000010u);
constexpr int32_t kGrayText = static_cast<int32_t>(0x80000011u);
constexpr int32_t kButtonText = static_cast<int32_t>(0x80000012u);
constexpr int32_t kInactiveCaptionText = static_cast<int32_t>(0x80000013u);
constexpr int32_t k3DHighlight = static_cast<int32_t>(0x80000014u);
constexpr int32_t k3DDKShadow = static_cast<int32_t>(0x80000015u);
constexpr int32_t k3DLight = static_cast<int32_t>(0x80000016u);
constexpr int32_t kInfoText = static_cast<int32_t>(0x80000017u);
constexpr int32_t kInfoBackground = static_cast<int32_t>(0x80000018u);
}  // namespace syscolor

// Classic Windows default colours for system indexes 0..24 (&HBBGGRR).
inline constexpr std::array<int32_t, 25> kSystemColorTable = {
    RGB(212, 208, 200),  // 0 scroll bar
    RGB(58, 110, 165),   // 1 desktop
    RGB(10, 36, 106),    // 2 active title bar
    RGB(128, 128, 128),  // 3 inactive title bar
    RGB(212, 208, 200),  // 4 menu bar
    RGB(255, 255, 255),  // 5 window background
    RGB(0, 0, 0),        // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(255, 255, 255),  // 9 title bar text
    RGB(212, 208, 200),  // 10 active border
    RGB(212, 208, 200),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(10, 36, 106),    // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(212, 208, 200),  // 15 button face
    RGB(128, 128, 128),  // 16 button shadow
    RGB(128, 128, 128),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(212, 208, 200),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 3D highlight
    RGB(64, 64, 64),     // 21 3D dark shadow
    RGB(212, 208, 200),  // 22 3D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
};

// Resolves a stored colour to &HBBGGRR. System indexes go through the table;
// anything that is neither a plain RGB nor a known system index gives -1.
constexpr uint32_t OleToRgb(int32_t oleColor) {
  const uint32_t u = static_cast<uint32_t>(oleColor);
  if ((u & 0xFF000000u) == 0) return u;
  if ((u & 0xFFFFFF00u) == 0x80000000u) {
    const uint32_t index = u & 0xFFu;
    if (index < kSystemColorTable.size()) return static_cast<uint32_t>(kSystemColorTable[index]);
  }
  return static_cast<uint32_t>(-1);
}

constexpr int RedOf(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }
constexpr int GreenOf(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
constexpr int BlueOf(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }

}  // namespace sheet
