#include "MainEXE/drawing/basZemra5ocx.h"

#include <cmath>

#include "common/geometry/GeoTypes.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace basZemra5ocx {

namespace {

struct PaperRow {
  int16_t w, h;
  double factor;
  const char* label;
  const char* list;
};
const PaperRow kPaper[13] = {
    {1189, 841, 1.415, "(A0)", "A0 1189 × 841"}, {841, 594, 1.0, "(A1)", "A1 841 × 594"},
    {594, 420, 0.7067, "(A2)", "A2 594 × 420"},  {420, 297, 0.5, "(A3)", "A3 420 × 297"},
    {297, 210, 0.3533, "(A4)", "A4 297 × 210"},  {1030, 728, 1.0, "", ""},
    {728, 515, 1.0, "", ""},                     {515, 364, 1.0, "", ""},
    {364, 257, 1.0, "", ""},                     {1000, 707, 1.0, "", ""},
    {707, 500, 1.0, "", ""},                     {500, 353, 1.0, "", ""},
    {353, 250, 1.0, "", ""}};
const PaperRow* Paper(int16_t i) { return i >= 0 && i < 13 ? &kPaper[i] : nullptr; }

struct ScaleRow {
  int32_t den;
  double text, unit;
  const char* list;
};
const ScaleRow kScale[7] = {{1000, 0.1, 10, "1:1000"}, {500, 0.2, 5, "1:500"}, {200, 0.5, 2, "1:200"},
                            {100, 1.0, 1, "1:100"},    {50, 2.0, 0.5, "1:50"}, {20, 5.0, 1, "1:20"},
                            {10, 10.0, 1, "1:10"}};
const ScaleRow& Scale(int16_t i) { return kScale[i >= 0 && i < 7 ? i : 3]; }

const double kWidths[9] = {0.13, 0.18, 0.25, 0.35, 0.50, 0.70, 1.00, 1.40, 2.00};
const char* const kWidthTexts[9] = {"0.13", "0.18", "0.25", "0.35", "0.50", "0.70", "1.00", "1.40", "2.00"};

}  // namespace

int16_t GetPaperWidth(int16_t i) { return Paper(i) ? Paper(i)->w : 0; }
int16_t GetPaperHeight(int16_t i) { return Paper(i) ? Paper(i)->h : 0; }
double PaperFactor(int16_t i) { return Paper(i) ? Paper(i)->factor : 1.0; }
std::string PaperLabel(int16_t i) { return Paper(i) ? Paper(i)->label : ""; }
const char* PaperListText(int16_t i) { return Paper(i) ? Paper(i)->list : ""; }

int32_t ScaleDenominator(int16_t i) { return Scale(i).den; }
double TextFactor(int16_t i) { return Scale(i).text; }
double SheetUnit(int16_t i) { return Scale(i).unit; }
const char* ScaleListText(int16_t i) { return Scale(i).list; }

double GetLineWidth(int32_t i) { return i >= 0 && i <= 8 ? kWidths[i] : 0; }
std::string GetLineWidthText(int32_t i) { return vb::Format(GetLineWidth(i), "0.00"); }
int32_t GetLineWidthIndex(const std::string& text) {
  for (int32_t i = 0; i < 9; ++i)
    if (text == kWidthTexts[i]) return i;
  return 0;
}

void SetLayerRow(cadent::CadSheetState& s, int16_t row, const std::string& name1, const std::string& name2,
                 int32_t colour, int32_t width, int32_t style) {
  if (row < 0 || row >= cadent::kCadItems) throw vb::VbError(vb::errSubscript, "basZemra5ocx", "インデックスが有効範囲にありません。");
  const size_t r = static_cast<size_t>(row);
  s.CadLayerName1[r] = name1;
  s.CadLayerName2[r] = name2;
  s.CadLineColor[r] = colour;
  s.CadLineThickness[r] = width;
  s.CadLineStyle[r] = style;
}

void SetDefaultLayers(cadent::CadSheetState& s) {
  constexpr int32_t W = 0xFFFFFF, M = 0xFF00FF, R = 0x0000FF, Y = 0x00FFFF;
  const struct {
    const char* n1;
    const char* n2;
    int32_t colour, width, style;
  } rows[22] = {{"地形線", "D-BGD", W, 0, 0},          {"地層線", "D-BGD-BNDR", W, 0, 0},
                {"地形ポリゴン", "D-BGD", W, 0, 0},    {"地形色", "D-BGD-COLOR", W, 0, 0},
                {"すべり面", "D-STR-STR2", M, 4, 0},   {"定着地盤", "D-BGD-SSTR-ANCH", M, 4, 0},
                {"地層名", "D-BGD-TXT", W, 0, 0},      {"境界", "D-BMK-ROW", W, 0, 0},
                {"構造物", "D-STR", R, 4, 0},          {"水切り線", "D-STR", R, 4, 0},
                {"旗上げ", "D-STR-HTXT", W, 2, 0},     {"足場", "D-STR-STR1", R, 2, 2},
                {"足場旗上げ", "D-STR-HTXT", W, 2, 0}, {"のり面", "D-STR", R, 4, 0},
                {"目盛線", "D-TTL-LINE", W, 2, 0},     {"タイトル", "D-TTL-TXT", W, 2, 0},
                {"抑止力", "D-WORK-PR", W, 0, 0},      {"土質表", "D-MTR-TABLE", W, 0, 0},
                {"計算結果表", "D-WORK-RESULT-LIST", W, 0, 0}, {"DL標高", "D-BMK", W, 2, 0},
                {"用紙枠", "D-TTL-LINE", W, 2, 0},     {"図枠", "D-TTL", Y, 7, 0}};
  for (int16_t i = 0; i < 22; ++i) SetLayerRow(s, i, rows[i].n1, rows[i].n2, rows[i].colour, rows[i].width, rows[i].style);
}

void SetDefaultOutflags(cadent::CadSheetState& s) {
  s.CADLayerOutflag.fill(1);
  s.CADLayerOutflag[13] = s.CADLayerOutflag[17] = s.CADLayerOutflag[19] = 0;
}

void DrawText(cad::CadControl& ctl, double x, double y, const std::string& text, double size, int16_t align) {
  ctl.CreateText(text, x, y, size, size, 0.0, 0.0, align);
  ctl.EntryShape();
}

void DrawArrowText(const cadent::CadSheetState& s, cad::CadControl& ctl, double x, double y, double offsetX,
                   double offsetY, int16_t alignV, int16_t alignH, double size, const std::string& text1,
                   const std::string& text2) {
  if (!s.CADSheetMode) return;
  ctl.CreateLeader(text1, size, size, 0.0);
  ctl.AddPoint(x, y);
  // The stroke is as long as half the text's byte count, in half metres.
  const double w = std::floor(vb::CInt(static_cast<double>(vb::LenB(text1)) / 2) * 0.5);
  const double h = alignH != 0 ? 1 : -1;
  const double v = alignV != 0 ? -1 : 1;
  ctl.AddPoint(x + h * offsetX, y + v * offsetY);
  ctl.AddPoint(x + h * w, y + v * offsetY);
  ctl.EntryShape();
  if (!text2.empty()) DrawText(ctl, x + h * offsetX, y + v * offsetY - 0.3, text2, size, alignH != 0 ? 16 : 18);
}

void DrawSizeLine(const cadent::CadSheetState& s, cad::CadControl& ctl, double x1, double y1, double x2, double y2,
                  double size, double dist, double angle, bool slopeFlag) {
  if (!s.CADSheetMode) return;
  const double theta = slopeFlag ? 270 - angle : angle - 90;
  // In degrees to radians with the system's pi, as the layout's angles.
  const double r = theta * geo::kPI / 180;
  const typZahyou P1 = MathModule::GetPolarPoint({x1, y1}, r, dist);
  const typZahyou P2 = MathModule::GetPolarPoint({x2, y2}, r, dist);
  if (!slopeFlag)
    ctl.CreateDimLine(P1.X, P1.Y, P2.X, P2.Y, x1, y1, x2, y2, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, size);
  else
    ctl.CreateDimLine(P2.X, P2.Y, P1.X, P1.Y, x2, y2, x1, y1, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, size);
  ctl.EntryShape();
}

}  // namespace basZemra5ocx
