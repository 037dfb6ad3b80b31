// What the CAD export needs besides its dialog: the paper, scale and line
// width tables, the 22 default rows of the sheet's layer table, and the
// writers of one text, one leader or one dimension line into the CAD file
// control.
#pragma once

#include <cstdint>
#include <string>

#include "MainEXE/drawing/CadSheet.h"
#include "platform/cad/CadDrawing.h"

namespace basZemra5ocx {

// Paper index 0..4 = A0..A4 (5..12 the B sheets, not offered); 0 for others.
int16_t GetPaperWidth(int16_t index);   // long side, mm
int16_t GetPaperHeight(int16_t index);  // short side, mm
double PaperFactor(int16_t index);      // A1 1.0; 1.0 beyond A4
std::string PaperLabel(int16_t index);  // "(A1)"; empty beyond A4
const char* PaperListText(int16_t index);  // "A1 841 × 594"

// Scale index 0..4 = 1:1000 .. 1:50 (5, 6: 1:20, 1:10, not offered).
int32_t ScaleDenominator(int16_t index);
double TextFactor(int16_t index);  // 100 / denominator
double SheetUnit(int16_t index);   // metres per cm of paper; 1 for 5 and 6
const char* ScaleListText(int16_t index);  // "1:100"

double GetLineWidth(int32_t index);  // mm; 0 outside 0..8
std::string GetLineWidthText(int32_t index);  // "0.50"
int32_t GetLineWidthIndex(const std::string& text);  // 0 for any text not in the list

void SetLayerRow(cadent::CadSheetState& s, int16_t row, const std::string& name1, const std::string& name2,
                 int32_t colour, int32_t width, int32_t style);
// Rows 0..21 as delivered; the output flags are left as they are.
void SetDefaultLayers(cadent::CadSheetState& s);
// Every row output but "のり面" (13), "土質表" (17) and "DL標高" (19).
void SetDefaultOutflags(cadent::CadSheetState& s);

// One text; written whether or not a sheet is composed.
void DrawText(cad::CadControl& ctl, double x, double y, const std::string& text, double size, int16_t align);
// A leader from (x, y) to its bend and along its stroke, with text1 on it
// and text2 under the bend; only while a sheet is composed.
void DrawArrowText(const cadent::CadSheetState& s, cad::CadControl& ctl, double x, double y, double offsetX,
                   double offsetY, int16_t alignV, int16_t alignH, double size, const std::string& text1,
                   const std::string& text2);
// A dimension line dist off the measured points; slopeFlag: the slip
// surface descends toward +x. Only while a sheet is composed.
void DrawSizeLine(const cadent::CadSheetState& s, cad::CadControl& ctl, double x1, double y1, double x2, double y2,
                  double size, double dist, double angle, bool slopeFlag);

}  // namespace basZemra5ocx
