/*
 * Sets up the view of the cross-section, draws its layers and has the strata recognised and
 * checked. Set_DrawRange comes first, because the layers read the scale and view limits it stores,
 * the scale in a transform shared through basDrawAshiba. ALL_Redraw stacks the terrain lines,
 * while Check_Tisou runs Tisou_Ninshiki, which has TvekIn build the soil polygons and
 * Draw_TikeiPolygon paint them. Terrain data and layout conditions are held by reference, so each
 * redraw shows their current state, and recognition writes its layer count back into the terrain
 * data.
 */
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"

#include <algorithm>
#include <cmath>

#include "MainEXE/drawing/ViewSizes.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "platform/vb/vb.h"

namespace terrain {
namespace {

// A boundary point can have one coordinate still empty; both must differ from the not-entered
// value, or that value would be drawn as a position.
bool Entered(const CDataXY& p) { return p.Xvalue != vb::kNotEnteredDbl && p.Yvalue != vb::kNotEnteredDbl; }
double Scale() { return basDrawAshiba::Transform().DrawScale; }

}  // namespace

// The 0.05 tolerance keeps a line that lies on the minimum: min 0, interval 10 gives floor(-0.005)
// + 1 = 0, so 0, while min 3 gives 10. The interval must not be 0; Draw_Grid tests that before
// calling.
double FirstGridLine(double min, double interval) { return (std::floor((min - 0.05) / interval) + 1) * interval; }

// The panel values are compared exactly, floats included, so they must be the stored ones. With
// six entries, three cases and no match, i ends at 5 and the final min gives 2.
int16_t GET_index(const std::vector<TypKekka>& disp, int16_t autoKekkaCount, int16_t kekkaCount, float kankaku,
                  int16_t dansuu, float anckeikaku, const std::string& syubetu) {
  if (autoKekkaCount <= 0 || kekkaCount <= 0 || disp.empty()) return 0;
  const int upper = static_cast<int>(disp.size()) - 1;
  int i = 0;
  // The last entry is not compared, since reaching it gives the same index with or without a
  // match.
  for (; i < upper; ++i) {
    const TypKekka& k = disp[i];
    if (k.Kankaku == kankaku && k.Dansuu == dansuu && k.Anckeikaku == anckeikaku && k.Syubetu == syubetu) break;
  }
  return static_cast<int16_t>(std::min(i, kekkaCount - 1));
}

coordinate_INPUTCore::coordinate_INPUTCore(TerrainData& t, LayoutConditions& lc, draw::Drawing& view)
    : t_(t), lc_(lc), view_(view) {}

int coordinate_INPUTCore::Get_TabLine() const { return terrainedit::GetTabLine(Tab, StratumIndex); }

// Reversed limits are also put in order in the caller's record. One scale serves both axes: a
// range of 100 by 50 gives 5000 / 100 = 50, so the height takes 2500 units.
void coordinate_INPUTCore::Set_DrawRange(typHyoujiHani& r) {
  auto& tr = basDrawAshiba::Transform();
  if (r.Xmin < r.Xmax) tr.DrawOriginX = r.Xmin, tr.DrawMaxX = r.Xmax;
  else tr.DrawOriginX = r.Xmax, tr.DrawMaxX = r.Xmin;
  r.Xmin = ViewXMin = tr.DrawOriginX;
  r.Xmax = ViewXMax = tr.DrawMaxX;
  if (r.Ymin < r.Ymax) tr.DrawOriginY = r.Ymin, tr.DrawMaxY = r.Ymax;
  else tr.DrawOriginY = r.Ymax, tr.DrawMaxY = r.Ymin;
  r.Ymin = ViewYMin = tr.DrawOriginY;
  r.Ymax = ViewYMax = tr.DrawMaxY;
  const double dx = ViewXMax - ViewXMin, dy = ViewYMax - ViewYMin;
  const double m = dx > dy ? dx : dy;
  // A range without extent would divide by zero and takes the scale 10 instead.
  tr.DrawScale = m == 0 ? 10 : 5000 / m;
  // The window leaves 250 units of margin around the 5000 of the range; the negative height makes
  // y grow upward from -250 to 5250.
  view_.SetCoordinateWindow(-250, 5500, 5250, -5500);
  view_.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
}

// A square area matches the square coordinate window, so circles stay round. Get_TextHeight needs
// the vH stored here.
void coordinate_INPUTCore::Resize_DrawArea(double width, double height) {
  const double s = 0.98 * (height <= width ? height : width);
  vW = vH = s;
  view_.SetDeviceArea(s, s);
}

// The difference of two converted positions drops the window's origin, and abs the downward device
// direction. As vH is also the view's device height, the result stays near 48.4 units at any
// window size.
double coordinate_INPUTCore::Get_TextHeight(const draw::Drawing& d) const {
  const double dd = 100 * 0.98 * vH / 11130;
  return std::abs(d.DeviceToLogicalY(0) - d.DeviceToLogicalY(dd));
}

// A range far wider than its interval, or so far out that adding the
// interval no longer moves a line, would draw without end.
constexpr double kMaxGridLines = 5000;

void coordinate_INPUTCore::Draw_Grid(draw::Drawing& d) {
  const typHyoujiHani& h = t_.HyoujiHani;
  const double s = Scale();
  d.SetPenColor(kButtonFace);
  d.SetTextColor(kBlack);
  d.SetPenStyle(draw::PenDot);
  d.SetPenWidth(1);
  d.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
  if (h.GridFlag == 1) {
    // An interval of 0 would divide by zero in FirstGridLine and leave y standing still, so such a
    // grid is left out.
    if (h.GridY > 0)
      for (double y = FirstGridLine(ViewYMin, h.GridY), k = 0; y <= ViewYMax && k < kMaxGridLines; y += h.GridY, ++k)
        basDrawAshiba::DrawLine(d, ViewXMin, y, ViewXMax, y, s);
    if (h.GridX > 0)
      for (double x = FirstGridLine(ViewXMin, h.GridX), k = 0; x <= ViewXMax && k < kMaxGridLines; x += h.GridX, ++k)
        basDrawAshiba::DrawLine(d, x, ViewYMin, x, ViewYMax, s);
  }
  // The axes run along the lower and left edges of the range, not through the world origin, and
  // the numbers have their own interval apart from the grid's.
  if (h.JikuFlag == 1) {
    d.SetPenStyle(draw::PenInsideSolid);
    d.SetPenColor(kBlack);
    basDrawAshiba::DrawLine(d, ViewXMin, ViewYMin, ViewXMax, ViewYMin, s);
    basDrawAshiba::DrawLine(d, ViewXMin, ViewYMin, ViewXMin, ViewYMax, s);
    if (h.ScaleY > 0)
      for (double y = FirstGridLine(ViewYMin, h.ScaleY), k = 0; y <= ViewYMax && k < kMaxGridLines; y += h.ScaleY, ++k)
        basDrawAshiba::DrawTextOffset(d, ViewXMin, y, -msubAnchor::GetSize80ByScale(ZoomLevel), Get_TextHeight(d),
                                      vb::CStr(y), 1, s);
    if (h.ScaleX > 0)
      for (double x = FirstGridLine(ViewXMin, h.ScaleX), k = 0; x <= ViewXMax && k < kMaxGridLines; x += h.ScaleX, ++k)
        basDrawAshiba::DrawText(d, x, ViewYMin, vb::CStr(x), 1, s);
  }
}

// Shows the working copy of the ranges, so edits in progress appear before they are committed.
void coordinate_INPUTCore::Draw_NorimenAll(draw::Drawing& d) {
  const auto& g = t_.TikeiZahyou[kGroundLine];
  const int cnt = t_.TikeiZahyouCount[kGroundLine];
  for (int r = 0; r <= 9; ++r) {
    for (int k = 0; k < 2; ++k) {
      const int p = lc_.NoriHaniWork[r].Point[k];
      // Point numbers are 1-based and 0 means not set; a number past the ground line's count has
      // no point to circle.
      if (p == 0 || p > cnt || p < 1) continue;
      const double w = msubAnchor::GetPenWidthByScale(ZoomLevel);
      d.SetPenColor(kBlue);
      d.SetBrushColor(kBlue);
      d.SetPenWidth(w);
      d.SetPenStyle(draw::PenSolid);
      d.SetBrushStyle(draw::BrushTransparent);
      basDrawAshiba::DrawCircle(d, g[p - 1].X, g[p - 1].Y, w, Scale());
    }
    Norimen_Line(d, r, false);
  }
}

// Also refreshes Slope_flag, even for a slot out of range. The walk starts at Point[0] when the
// slip surface descends toward +x, else at Point[1]; the length comes from NorimenLength and not
// from the lines drawn.
float coordinate_INPUTCore::Norimen_Line(draw::Drawing& d, int r, bool isSelect) {
  d.SetPenStyle(draw::PenSolid);
  d.SetPenWidth(msubAnchor::GetPenWidthByScale(ZoomLevel));
  d.SetPenColor(isSelect ? kCyan : kBlue);
  Slope_flag = terrainedit::GetSlopeFlag(t_);
  if (r < 0 || r >= kNoriHaniSlots) return 0;
  const typNoriHani& n = lc_.NoriHaniWork[r];
  const int c = Slope_flag ? n.Point[0] : n.Point[1];
  const int e = Slope_flag ? n.Point[1] : n.Point[0];
  const int cnt = t_.TikeiZahyouCount[kGroundLine];
  if (c == 0 || e == 0 || c > cnt || e > cnt || c < 0 || e < 0) return 0;
  const auto& g = t_.TikeiZahyou[kGroundLine];
  if (n.LineType == 0) {
    basDrawAshiba::DrawLine(d, g[e - 1].X, g[e - 1].Y, g[c - 1].X, g[c - 1].Y, Scale());
  } else {
    // Ends 2 and 5 give the three segments 2-3, 3-4 and 4-5; the step turns negative when the
    // start has the higher number.
    const int step = c <= e ? 1 : -1;
    for (int p = c; p != e; p += step)
      basDrawAshiba::DrawLine(d, g[p - 1].X, g[p - 1].Y, g[p + step - 1].X, g[p + step - 1].Y, Scale());
  }
  return terrainedit::NorimenLength(t_, n, Slope_flag);
}

void coordinate_INPUTCore::Draw_Futuuka(draw::Drawing& d) {
  const CDataXYList& l = *t_.FutuukaList;
  if (l.count() == 0 || t_.FutuukaFlag != 1) return;
  const double s = Scale();
  d.SetPenColor(kDarkRed);
  d.SetTextColor(kDarkRed);
  d.SetBrushColor(kWhite);
  d.SetBrushStyle(draw::BrushSolid);
  d.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
  d.SetPenWidth(1);
  d.SetPenStyle(draw::PenSolid);
  const double r = msubAnchor::GetSize20ByScale(ZoomLevel);
  // A point with a missing coordinate breaks the line but leaves its neighbours their circles.
  // Each circle follows the lines that meet in it, so it lies over their ends.
  for (int i = 1; i <= l.count() - 1; ++i) {
    const auto a = l.item(i), b = l.item(i + 1);
    if (Entered(*a) && Entered(*b)) basDrawAshiba::DrawLine(d, a->Xvalue, a->Yvalue, b->Xvalue, b->Yvalue, s);
    if (Entered(*a)) basDrawAshiba::DrawCircle(d, a->Xvalue, a->Yvalue, r, s);
  }
  const auto last = l.item(l.count());
  if (Entered(*last)) basDrawAshiba::DrawCircle(d, last->Xvalue, last->Yvalue, r, s);
  const double shift = msubAnchor::GetSize24ByScale(ZoomLevel);
  const auto first = l.item(1);
  if (Entered(*first))
    basDrawAshiba::DrawTextOffset(d, first->Xvalue, first->Yvalue, -shift, Get_TextHeight(d), "境界", 2, s);
  // With a single point first and last are the same, and the label would be written twice.
  if (l.count() >= 2 && Entered(*last))
    basDrawAshiba::DrawTextOffset(d, last->Xvalue, last->Yvalue, -shift, Get_TextHeight(d), "境界", 2, s);
}

void coordinate_INPUTCore::Zahyou_DrawLine(int32_t colour, int line) {
  draw::Drawing& d = view_;
  const double s = Scale();
  d.SetPenColor(colour);
  d.SetTextColor(colour);
  d.SetBrushColor(colour);
  d.SetPenWidth(1.0);
  d.SetPenStyle(draw::PenSolid);
  const double r = msubAnchor::GetSize10ByScale(ZoomLevel);
  if (line == kBoundaryLineIndex) {
    if (t_.FutuukaFlag != 1) return;
    const CDataXYList& l = *t_.FutuukaList;
    // The loop below works on pairs and would draw nothing for a lone point.
    if (l.count() == 1) {
      const auto p = l.item(1);
      if (!Entered(*p)) return;
      basDrawAshiba::DrawCircle(d, p->Xvalue, p->Yvalue, r, s);
      if (ShowNumbers) basDrawAshiba::DrawText(d, p->Xvalue, p->Yvalue, "1", 1, s);
      return;
    }
    for (int i = 1; i <= l.count() - 1; ++i) {
      const auto a = l.item(i), b = l.item(i + 1);
      if (!Entered(*a)) continue;
      if (Entered(*b)) {
        basDrawAshiba::DrawCircle(d, b->Xvalue, b->Yvalue, r, s);
        basDrawAshiba::DrawLine(d, a->Xvalue, a->Yvalue, b->Xvalue, b->Yvalue, s);
      }
      basDrawAshiba::DrawCircle(d, a->Xvalue, a->Yvalue, r, s);
      if (ShowNumbers) {
        basDrawAshiba::DrawText(d, a->Xvalue, a->Yvalue, std::to_string(i), 1, s);
        // Each pair numbers its first point, so the last point gets its number from the final
        // pair.
        if (i == l.count() - 1 && Entered(*b))
          basDrawAshiba::DrawText(d, b->Xvalue, b->Yvalue, std::to_string(l.count()), 1, s);
      }
    }
    return;
  }
  if (line < 0 || line >= kLineSlots) return;
  const int n = t_.TikeiZahyouCount[line];
  const auto& pts = t_.TikeiZahyou[line];
  // Written as a negated less-than, the test also stops a line whose first point is NaN.
  if (n < 1 || !(pts[0].X < 99999999 && pts[0].Y < 99999999)) return;
  // Circles, then numbers: the same picture, and each kind in one run for the painter.
  for (int k = 0; k < n; ++k) basDrawAshiba::DrawCircle(d, pts[k].X, pts[k].Y, r, s);
  if (ShowNumbers)
    for (int k = 0; k < n; ++k) basDrawAshiba::DrawText(d, pts[k].X, pts[k].Y, std::to_string(k + 1), 1, s);
  // These two lines have shape codes and can contain arcs, so the reader draws them; the other
  // lines are straight from point to point.
  if (line == kSlipLine) {
    DrawSuberiLine(d, colour);
  } else if (line == kAnchorageLine) {
    DrawTeityakuLine(d, colour);
  } else {
    for (int k = 0; k + 1 < n; ++k) basDrawAshiba::DrawLine(d, pts[k].X, pts[k].Y, pts[k + 1].X, pts[k + 1].Y, s);
  }
}

// Drawn straight over the present picture; the next ALL_Redraw clears it.
void coordinate_INPUTCore::Zahyou_DrawMark(double x, double y) {
  view_.SetPenColor(kRed);
  view_.SetPenWidth(msubAnchor::GetPenWidthByScale(ZoomLevel));
  view_.SetPenStyle(draw::PenSolid);
  view_.SetBrushStyle(draw::BrushTransparent);
  basDrawAshiba::DrawCircle(view_, x, y, msubAnchor::GetMarkSizeByScale(ZoomLevel), Scale());
}

// The reader draws from its own input record, which is refilled here each time so that edits since
// the last drawing show.
void coordinate_INPUTCore::DrawSuberiLine(draw::Drawing& d, int32_t colour) {
  TvekIn::FillLine(TvekIn::Module().InSuberi, t_, kSlipLine);
  d.SetPenColor(colour);
  TvekIn::DrawSlideLine(d, Scale(), ZoomLevel);
}

void coordinate_INPUTCore::DrawTeityakuLine(draw::Drawing& d, int32_t colour) {
  TvekIn::FillLine(TvekIn::Module().InTeityaku, t_, kAnchorageLine);
  d.SetPenColor(colour);
  TvekIn::DrawTeityakuLine(d, Scale(), ZoomLevel);
}

// The current line is drawn after the black ones, so its red stays visible where lines coincide.
// That also holds for the boundary lines, which are drawn in black first.
void coordinate_INPUTCore::ALL_Redraw() {
  view_.Clear();
  view_.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
  Draw_Grid(view_);
  const int L = Get_TabLine();
  for (int i = 0; i <= 22; ++i)
    if (i != L) Zahyou_DrawLine(kBlack, i);
  Zahyou_DrawLine(kBlack, kBoundaryLineIndex);
  Zahyou_DrawLine(kRed, L);
  Draw_NorimenAll(view_);
}

// The returned number is not capped, while TisouCount stops at 20; Check_Tisou needs the full
// number for its message.
int16_t coordinate_INPUTCore::Tisou_Ninshiki(draw::Drawing& d, bool noMessage, std::optional<Notice>* notice) {
  d.Clear();
  d.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
  int16_t n = 0;
  if (t_.TikeiZahyouCount[kGroundLine] < 2) {
    Draw_Grid(d);
    // The ground page is shown also when the message is not.
    if (notice) *notice = Notice{noMessage ? "" : "地表線が入力されていません。", 0};
  } else {
    // The lower edge of the view goes into the polygons, so Set_DrawRange must have run with the
    // range wanted.
    n = TvekIn::MakeTisouPolygon(t_, basDrawAshiba::Transform().DrawOriginY);
    // Coordinates the reader refuses are an error, not a hint: told even
    // when the hints are off.
    if (n == -2 && notice) *notice = Notice{"座標の値が正しくないため地層を認識できません。", 0};
    if (n < 0) n = 0;
    t_.TisouCount = std::min<int16_t>(n, 20);
    Draw_TikeiPolygon(d);
  }
  DrawSuberiLine(d, kRed);
  DrawTeityakuLine(d, kBlack);
  Draw_Grid(d);
  Draw_NorimenAll(d);
  return n;
}

// Paints the stored polygons without building them again. Entries with a negative class are
// skipped, while class 0, not yet set, is still drawn.
void coordinate_INPUTCore::Draw_TikeiPolygon(draw::Drawing& d) {
  const double s = Scale();
  d.Clear();
  d.SetPenColor(kBlack);
  d.SetPenStyle(draw::PenSolid);
  d.SetPenWidth(0);
  d.SetBrushStyle(draw::BrushSolid);
  d.SetTextColor(kBlack);
  d.SetFontSize(msubAnchor::GetFontSizeByScale(ZoomLevel));
  d.SetTextAlign(0);
  const int count = std::min<int>(t_.TisouCount, kPolygons);
  for (int p = 0; p < count; ++p) {
    if (t_.TisouDoshituNo[p] < 0) continue;
    d.SetBrushColor(t_.TisouColor[p]);
    d.DrawPolygonText(t_.TisouPolygons[p].Text);
  }
  // The names wait for a second pass, so that no later polygon covers them.
  for (int p = 0; p < count; ++p)
    if (t_.TisouDoshituNo[p] >= 0)
      basDrawAshiba::DrawText(d, t_.TisouPolygons[p].InnerX, t_.TisouPolygons[p].InnerY, t_.TisouName[p], 1, s);
  DrawSuberiLine(d, kRed);
  DrawTeityakuLine(d, kBlack);
  Draw_Grid(d);
  Draw_NorimenAll(d);
  if (t_.FutuukaFlag == 1) Draw_Futuuka(d);
}

// Repaints the view as a side effect once the ground passes the first tests. An empty ground fails
// without a notice.
int16_t coordinate_INPUTCore::Check_Tisou(bool checkSoils, std::optional<Notice>* notice) {
  if (notice) notice->reset();
  const int g = t_.TikeiZahyouCount[kGroundLine];
  if (g == 0) return 0;
  const typZahyou a = t_.TikeiZahyou[kGroundLine][0], b = t_.TikeiZahyou[kGroundLine][g - 1];
  if (a.X == b.X && a.Y == b.Y) {
    if (notice) *notice = Notice{"地表面の入力が間違っています。地表面は囲む必要がありません。\n地表面のみとして下さい。", 0};
    return 0;
  }
  std::optional<Notice> inner;
  const int16_t n = Tisou_Ninshiki(view_, false, &inner);
  TisouRowCount = n;
  if (n == 0) {
    if (notice) *notice = inner;
    return 0;
  }
  // Too many layers still leave 20 rows and the picture, but the result is a failure.
  if (n > 20) {
    if (notice) *notice = Notice{std::to_string(n) + " 層の地層が作成されました。20層以下になるよう地層線を変更してください。", 1};
    TisouRowCount = 20;
    return 0;
  }
  if (!checkSoils) return -1;
  for (int i = 0; i < TisouRowCount; ++i)
    if (t_.TisouDoshituNo[i] == 0) {
      if (notice) *notice = Notice{"未設定の地質があります。地質の設定を行ってください。", 4};
      return 0;
    }
  return -1;
}

}  // namespace terrain
