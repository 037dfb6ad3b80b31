// Editing of the cross-section lines outside any window: the rows of the
// coordinate grids, insertion and deletion with the slope-range point
// numbers kept on their points, line copies, the nearest-point rules, mouse
// input, the repeated-point check, the slope-range lengths and angles and
// the single-arc slip surface. Line codes: 0 ground, 1 slip surface,
// 2 anchorage ground, 3..22 stratum lines, 30 the boundary lines.
#pragma once

#include <cstdint>
#include <vector>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"

namespace terrainedit {

// The project file keeps 500 points of a line: no line grows beyond them.
inline constexpr int kMaxLinePoints = 500;
inline constexpr const char* kLineFullMessage =
    "1つの線に入力できる座標は500点までです。これ以上挿入できません。";

// Line code of a page of the coordinate tabs (stratum: the list position).
int GetTabLine(int tab, int stratumIndex);
// Grid index of a line code (vaSpread3(0..3)), 4 for the boundary lines.
int GridOfLine(int line);
// Points of a line, items of the boundary list for 30.
int LineCount(const TerrainData& t, int line);
// X and Y of point k (0-based; item k + 1 of the boundary list).
typZahyou PointOf(const TerrainData& t, int line, int k);

// A grid row (1-based) typed in full: point row - 1 takes the values and the
// line grows to the row. Rows beyond the table are ignored.
void StorePoint(TerrainData& t, int line, int row, double x, double y);
void StoreBoundaryPoint(TerrainData& t, int row, double x, double y);

enum class InsertResult { Inserted, Refused, Full };
// Inserts a point before row n (1-based): the midpoint of its neighbours
// (the origin before the first). Refused when the line has no point or
// fewer than n; Full when it already holds kMaxLinePoints.
InsertResult Zahyou_Insert(TerrainData& t, LayoutConditions& lc, int line, int n);
// Deletes the point of row n; rows beyond the line do nothing.
void Zahyou_Delete(TerrainData& t, LayoutConditions& lc, int line, int n);

// Copies line moto over line saki (23 or 30 either way: the boundary list);
// shape codes stay with the target. A list longer than a line is cut at
// kMaxLinePoints.
void CopyLine(TerrainData& t, int moto, int saki);
// The anchorage ground becomes the slip surface with its shape codes.
void CopySuberiToTeityaku(TerrainData& t);
// Lines, counts, both shape tables, soil classes, slope-range points and the
// boundary lines back to empty.
void ClearTikeiData(TerrainData& t, LayoutConditions& lc);

// 0 when no two consecutive points are equal, else the 1-based number of the
// second point of the first such pair.
int Check_ZahyouJuufuku(const TerrainData& t, int line);
// The nearest point of one line; x, y become it. Result its index (0-based
// point, 1-based item for 30), -1 when the line has none.
int Get_NearPoint(const TerrainData& t, int line, double& x, double& y);
// The nearest point of every other line (and always the boundary lines).
void Get_NearPointAll(const TerrainData& t, int currentLine, double& x, double& y);
// A clicked coordinate, truncated toward minus infinity to 1 mm.
double TruncateMm(double v);
// Row pick: the grid row (1-based) of the first point within 1 m in x and y,
// 0 when none.
int PickRow(const TerrainData& t, int line, double wx, double wy);
// Mouse input into the line at the grid's active row: appends when the row
// is past the last point, else overwrites. Returns the row written, 0 when
// nothing was entered (the line is full).
int MouseInput(TerrainData& t, int line, int activeRow, double wx, double wy);

// ---- slope ranges
// True when the slip surface descends toward +x.
int16_t GetSlopeFlag(const TerrainData& t);
// Distance rounded to 0.001 m.
double GetTwoPointLength(const typZahyou& a, const typZahyou& b);
// Slope length of a range along the ground (single line or continuous); 0
// when an end is not set. Also gives the two point numbers walked (c, d).
float NorimenLength(const TerrainData& t, const typNoriHani& n, int16_t slopeFlag);
// The slope angle in degrees from the horizontal, rounded to 0.1.
double GetNoriKoubai(const typZahyou& top, const typZahyou& bottom);
// A range of the working set has both ends.
bool HasNorimen(const LayoutConditions& lc);
// The seven fields a slope range has in its working copy (Point, Pich 1..4,
// HaitiType, JyogaiFlag, Jyogai, LineType, Memo).
void CopyWorkFields(const typNoriHani& from, typNoriHani& to);
// Working copy of slots 0..9 from the committed set.
void CopyNorimenToWork(LayoutConditions& lc);

// ---- single arc
// Crossings of the circle with the ground line (at most 100), in order.
// Result 0 fewer than 2, 1 exactly 2, 2 three or more.
int16_t Get_TanenkoKouten(const TerrainData& t, double cx, double cy, double r, std::vector<typZahyou>& out);
// The slip surface becomes the arc from crossing s to crossing e: start,
// middle (on the circle toward the chord's midpoint) and end, all of shape
// code 1, each rounded to 3 decimals.
void ApplyTanenko(TerrainData& t, double cx, double cy, double r, const typZahyou& s, const typZahyou& e);
// The slip surface emptied (count 0, points and codes 0).
void ClearSuberi(TerrainData& t);

}  // namespace terrainedit
