// The composition of one CAD sheet of the cross-section ("CADへ書出し"):
// the layers and pens of the 22 layer rows, paper and scale, the terrain,
// strata, slip surface, slope ranges and boundary, the layout case the
// cross-section window shows (drawn by the window into the sheet), the scale
// lines, title, restraining force, soil and result tables, DL marks and the
// frames, then the collected annotations; and the hand-over to the preview
// through our sheet file. Qt-free: the dialog fills the inputs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/AncRecords.h"
#include "platform/cad/CadDrawing.h"

namespace DlgExportCAD {

// The dialog's settings.
struct SheetSettings {
  int16_t paper = 1;   // CmbPaperSize: A0..A4
  int16_t scale = 3;   // CmbScale: 1:1000 .. 1:50
  std::string title;   // imTTitle
  double dl = 0;       // imNDL, m
  bool soilLeft = true;    // OptTable(0) "左側"
  bool resultLeft = true;  // OptTableResult(0) "左側"
  bool unitMeter = true;   // OptionDxfUnitMeter "m単位"
};

// The calculation-result table of the shown layout case.
struct ResultTableData {
  bool hasResult = false;       // a case is shown and has results
  TypKekka kekka;               // its result row
  float pr = 0;                 // required restraining force, tf/m or kN/m
  float tau = 0;                // skin friction of the slope-anchor record (when the row has none)
  int16_t unit = 2;             // the project's: 1 gravitational (tf, kgf/cm2), 2 SI
  int16_t hanType = 0;          // 1..25
  std::array<int16_t, 10> rows{};             // anchor rows per slope range
  std::array<autolayout::typHanHaniKekka, 10> hani{};     // reaction body per slope range
  double siji = 0;              // allowable bearing of the ground, tf/m2 or kN/m2
  int16_t subType = 0;          // the product's shape variant (ResultSubType)
};

// The shape variant the result table names for a product type (1..25) from
// the project's reaction-body records; 0 for a type without one.
int16_t ResultSubType(int16_t hanType, const typHanInf& han, const typHan2Inf& han2);

// What the sheet reads of the cross-section and the project.
struct Sources {
  const TerrainData* terrain = nullptr;
  const std::array<typNoriHani, kNoriHaniSlots>* ranges = nullptr;
  std::vector<typZahyou> boundary;  // entered points of the boundary line
  bool boundaryOn = false;          // "境界線を設定する"
  double scaleX = 20, scaleY = 20;  // intervals of the scale numbers
  std::string prKind;               // kind text of the restraining force
  ResultTableData result;
  bool slopeFlag = false;           // the slip surface descends toward +x
  // The cross-section window's services; each may be empty.
  std::function<void()> recognizeStrata;                 // strata rebuilt without a message
  std::function<void(cad::CadControl&, int16_t)> slipLine, anchorageLine;
  std::function<void(cad::CadControl&)> strataOutline, strataHatch;
  // Shows the window's layout case again, drawing it into the sheet.
  std::function<void(cad::CadControl&)> redrawCase;
};

// The values the composition works out from the settings.
struct SheetGeometry {
  int32_t denominator = 100;
  double textFactor = 1, sheetUnit = 1, paperFactor = 1;
  double cx = 0, cy = 0, hw = 0, hh = 0;
  double left = 0, right = 0, top = 0, bottom = 0;
  double u = 1, Q = 2;
  std::string caption;  // "(A1)S=1:100"
};
SheetGeometry Geometry(int16_t paper, int16_t scale);

// The extents (x0, y0, x1, y1 in world metres; x0 > x1 for none) of what a
// composition drew: the cross-section with its scale lines, DL marks and
// annotations; the two tables; the title and force lines.
struct SheetBoxes {
  std::array<double, 4> section{1, 1, 0, 0};
  std::array<std::array<double, 4>, 2> tables{{{1, 1, 0, 0}, {1, 1, 0, 0}}};
  std::array<double, 4> title{1, 1, 0, 0};
};
// How far the paper, with its frame, title and tables, moves from its place
// centred on the drawn range so that neither table nor the title covers the
// cross-section and the cross-section lies inside the frame: the least move
// that does it (none when the centred paper already does), in steps of half
// a layout unit; where no place does it, the place that leaves the least of
// the section covered or outside the frame (clear false).
struct SheetPlacement {
  double dx = 0, dy = 0;
  bool clear = true;
};
SheetPlacement PlaceSheet(const SheetBoxes& b, const SheetGeometry& g);

// Composes the sheet into target and loads it into preview through the
// sheet file at tmpPath. The layer rows are those of cadent::SheetState().
// Raises on a failure of the hand-over; the composing flag is cleared in
// every case. False when the cross-section does not fit beside the tables
// and the title inside the frame at this paper and scale (the sheet is
// composed with the least of it covered).
bool ComposeSheet(cad::CadControl& target, cad::CadControl& preview, const SheetSettings& set, bool first, bool fit,
                  const std::string& extension, const Sources& src, const std::string& tmpPath);

// The procedures of the sheet (also used by the tests).
int16_t MakeRowLineType(cad::CadControl& c, int row);
void DrawTerrainLine(cad::CadControl& c, const TerrainData& t, int line);
void DrawSegment(cad::CadControl& c, double x1, double y1, double x2, double y2);
void DrawScaleLines(cad::CadControl& c, double h, double sx, double sy);
void DrawDLLine(cad::CadControl& c, double dl, double xL, double xR, double f);
double PaperTextSize(int16_t n, double f);
void DrawSoilTable(cad::CadControl& c, const TerrainData& t, double X, double Ytop, double paperFactor, int16_t scale);
void DrawResultTable(cad::CadControl& c, const ResultTableData& r, double X, double Ybase, double paperFactor,
                     int16_t scale);
// Lowest point of every terrain line, down to a multiple of 10 m; 0 without points.
double GetAutoDL(const TerrainData& t);
// The shape name of a reaction-body product variant; empty for pairs not listed.
std::string NameRe(int16_t product, int16_t shape);
// The text after the last "." of the name; empty without one.
std::string GetFileExt(const std::string& name);

}  // namespace DlgExportCAD
