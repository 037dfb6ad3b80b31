// The automatic-calculation window's cross-section view without the window:
// the view set-up from the display range, the layers it stacks (grid and
// axes, terrain lines, slope ranges, boundary lines, soil polygons) and the
// strata recognition with its checks. The window mirrors its control states
// into the public members and shows the notices this class returns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/AncRecords.h"
#include "platform/draw/Drawing.h"

namespace terrain {

// Colours &HBBGGRR.
inline constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kCyan = 0xFFFF00;
inline constexpr int32_t kDarkRed = 0x000080, kWhite = 0xFFFFFF;
inline constexpr int32_t kButtonFace = 0xC8D0D4;  // the grid lines

// The first grid line (or scale number) at or above a view minimum: the
// smallest multiple of the interval greater than min - 0.05.
double FirstGridLine(double min, double interval);

// The case whose values are on the result panel: the first display case
// with that spacing, rows, inclination and kind. 0 without results; a panel
// that matches no case gives the last case, never an index past the cases.
int16_t GET_index(const std::vector<TypKekka>& dispKekka, int16_t autoKekkaCount, int16_t kekkaCount,
                  float kankaku, int16_t dansuu, float anckeikaku, const std::string& syubetu);

class coordinate_INPUTCore {
 public:
  coordinate_INPUTCore(TerrainData& t, LayoutConditions& lc, draw::Drawing& view);

  // ---- state the window keeps in its controls
  int Tab = 0;               // page of the coordinate tabs
  int StratumIndex = 0;      // stratum line chosen (0 = ①)
  bool ShowNumbers = true;   // point numbers (ChkNumber)
  int16_t ZoomLevel = 0;     // 0..6
  int16_t Slope_flag = 0;    // the slip surface descends toward +x
  double ViewXMin = 0, ViewXMax = 0, ViewYMin = 0, ViewYMax = 0;
  double vW = 0, vH = 0;     // side of the drawing area, device pixels
  int16_t TisouRowCount = 0;
  std::array<int32_t, 11> DoshituColor{};  // fill colour of each soil class

  int Get_TabLine() const;

  // ---- view
  // Orders the range, sets the shared transform and the view's coordinate
  // window (-250..5250 both ways, y up) and font size. Does not redraw.
  void Set_DrawRange(typHyoujiHani& range);
  // The square drawing area: 0.98 of the smaller side.
  void Resize_DrawArea(double width, double height);
  double Get_TextHeight(const draw::Drawing& d) const;
  void Draw_Grid(draw::Drawing& d);
  void Draw_NorimenAll(draw::Drawing& d);
  // Draws slope range r and returns its length (0 with an end missing).
  float Norimen_Line(draw::Drawing& d, int r, bool isSelect);
  void Draw_Futuuka(draw::Drawing& d);
  void Zahyou_DrawLine(int32_t colour, int line);
  void Zahyou_DrawMark(double x, double y);
  void DrawSuberiLine(draw::Drawing& d, int32_t colour);
  void DrawTeityakuLine(draw::Drawing& d, int32_t colour);
  void ALL_Redraw();

  // ---- strata
  struct Notice {
    std::string text;  // shown with the information icon; empty: none
    int page = -1;     // page the coordinate tabs switch to, -1 none
  };
  // Builds and draws the soil polygons; the number built (0 when none). A
  // missing ground line gives the ground page, with its message unless
  // noMessage; coordinates the reader refuses are always told.
  int16_t Tisou_Ninshiki(draw::Drawing& d, bool noMessage, std::optional<Notice>* notice);
  void Draw_TikeiPolygon(draw::Drawing& d);
  // -1 when the strata are usable (and, with checkSoils, all have a class).
  int16_t Check_Tisou(bool checkSoils, std::optional<Notice>* notice);

  draw::Drawing& View() { return view_; }

 private:
  TerrainData& t_;
  LayoutConditions& lc_;
  draw::Drawing& view_;
};

}  // namespace terrain
