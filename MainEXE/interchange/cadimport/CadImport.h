// The CAD import without its window: the layers of a DXF drawing chosen for
// the five roles of a cross-section (terrain, strata, water level, slip
// surface, original terrain), the two reference end points and their
// correction by a scale factor and a move, the bottom estimate, the range
// check, the conversion into lines and the preview's geometry. Qt-free; the
// dialog "CADから挿入" holds its controls over one CadImporter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadFormats.h"

namespace cadimport {

inline constexpr double kUnset = -9e32;
inline constexpr double kOpen = 9e32;
inline constexpr const char* kNoLayer = "(未設定)";
inline constexpr const char* kCaption = "CADファイル読み込み";

enum Role : int { kRoleTerrain = 0, kRoleStrata = 1, kRoleWater = 2, kRoleSlip = 3, kRoleOriginal = 4 };
inline constexpr int kRoles = 5;

struct CadEndPoints {
  double leftX = kUnset, leftY = kUnset, rightX = kUnset, rightY = kUnset;
  bool operator==(const CadEndPoints&) const = default;
};

// One entity as points: a polyline's vertices (its arcs as start, middle
// and end, the starts in arcStarts), an arc's start, middle and end point.
struct CadPiece {
  int32_t pieceType = 1;  // 1 polyline, 2 arc, other: neither (no points)
  std::vector<double> xs, ys;
  std::vector<int32_t> arcStarts;
  size_t size() const { return xs.size(); }
};
CadPiece LoadEntity(const cad::Shape& s);
double MinEndX(const CadPiece& p);
double MinY(const CadPiece& p);  // 9e32 without points
double MaxY(const CadPiece& p);  // -9e32 without points
// The first or last point with the smaller x (the last when equal), and
// the one with the larger x (the first when equal).
cad::Point LeftEnd(const CadPiece& p);
cad::Point RightEnd(const CadPiece& p);
void Reverse(CadPiece& p);

// A converted line: points and, for the slip surface, the segment-shape
// code of each point (1 where an arc starts, 0 elsewhere).
struct ImportLine {
  std::vector<double> x, y;
  std::vector<int32_t> style;
  size_t size() const { return x.size(); }
};

// What OK hands over, in the coordinates of the cross-section.
struct ImportResult {
  std::optional<ImportLine> terrain, water, slip, original;
  std::vector<ImportLine> strata;
  std::string notice;  // what the join of the slip surface's pieces found
};

// The text of a file that cannot be opened, by the cause numbers of the
// original's file errors (2 not found, 3 bad path, 5 access denied, ...).
std::string OpenFailureText(int cause);
// The cause of a failed open for an errno value.
int CauseOfErrno(int err);
// The list of file types offered (the original's filter syntax): the formats
// read here, ZMV and DXF, whatever the caller's flags offer besides (DWG, SXF
// and STEP are not read; such a file chosen by name gets its refusal).
std::string FileFilter();
// The range-check messages.
std::string RangeMessageX(double lo, double hi);
std::string RangeMessageY(double lo, double hi);

class CadImporter {
 public:
  // ---- settings the caller gives (the flags of the import entry)
  std::array<bool, kRoles> roleShown{true, true, true, true, true};
  bool offerSxfStep = true, offerDwg = true, showBottom = true;
  // Handed on by the caller for the CAD view, which gives it no meaning.
  int32_t controlFlag = 0;
  int32_t priorityLayer = 0;  // 0 original terrain first, 1 terrain first, 2 all roles
  std::string defaultExt, initialPath;
  bool roundTo3 = false;
  double xMin = kUnset, xMax = kOpen, yMin = kUnset, yMax = kOpen;
  std::array<std::string, kRoles> roleCaptions{"地形", "地層", "水位", "すべり面", "原地形"};
  // Stores the limits, each pair ordered.
  void SetLimit(double x1, double x2, double y1, double y2);

  // ---- the dialog's values
  double scaleFactor = 1.0;
  bool moveCoords = false;
  bool autoBottom = true;
  double bottomElevation = 0;
  int specifiedEnd = 0;  // 0 left end, 1 right end
  std::array<std::string, kRoles> layers{kNoLayer, kNoLayer, kNoLayer, kNoLayer, kNoLayer};
  CadEndPoints readEnds, correctedEnds, movedEnds;
  double modelBottom = 0;

  // A file read: the drawing, the lower-case extension and whether the file
  // gave its unit (then its coordinates are metres and the factor 1).
  // Every role back to "(未設定)", the end points unset.
  void SetDrawing(cad::Drawing d, const std::string& ext, bool unitStated);
  const cad::Drawing& Drawing() const { return d_; }
  bool HasDrawing() const { return hasDrawing_; }
  // Names of the layers that hold an entity, in layer order.
  std::vector<std::string> LayerNames() const;
  // The entities of a layer in file order; none for "(未設定)" or a hidden role.
  std::vector<const cad::Shape*> Entities(const std::string& layer) const;
  std::vector<const cad::Shape*> RoleEntities(int role) const;

  void FindReferenceEnds();
  void UpdateCorrected();
  // typed: the moved end points as the user typed them (used while the
  // move is on).
  void UpdateMoved(const CadEndPoints& typed);
  void UpdateMoved() { UpdateMoved(movedEnds); }
  void StepScale(int change);
  void EstimateBottom();
  // Empty when the checked end points lie within the limits; with limits
  // set and no end point read, says that the chosen layers hold no line.
  std::string CheckRange() const;
  double ConvertX(double x) const;
  double ConvertY(double y) const;
  // The slip surface of a layer in the file's coordinates: its pieces run
  // from left to right, sorted by their left end, joints taken once, each
  // joined at the end of the one before: what a piece has left of that end
  // is left out. notice, when given, says where pieces overlap or leave a
  // gap (empty when they meet).
  std::optional<ImportLine> BuildSlipSurface(const std::string& layer, std::string* notice = nullptr) const;
  ImportResult ConvertToModel() const;

 private:
  cad::Drawing d_;
  bool hasDrawing_ = false;
};

// ---- the preview's geometry, in pixels of the frame
struct PreviewPolyline {
  int pen = 0;  // role 0..4; 5 the dotted box; 6 the dimension lines
  std::vector<std::pair<int, int>> points;
};
struct PreviewCircle {
  int x = 0, y = 0, r = 0;
};
struct PreviewText {
  int x = 0, y = 0;
  std::string text;
  bool turned = false;  // read upward
  int align = 0;        // 0 left, 1 centre, 2 right
};
struct Preview {
  bool blank = true;
  double scale = 1;
  // Pieces that reach beyond what the frame's pixels can hold are not
  // drawn; then this says so.
  std::string notice;
  std::vector<PreviewPolyline> lines;
  std::vector<PreviewCircle> circles;
  std::vector<PreviewText> texts;
};
// The frame's rectangle (left, top, right, bottom); runs EstimateBottom
// while the automatic bottom is on.
Preview DrawPreview(CadImporter& c, int left, int top, int right, int bottom);

}  // namespace cadimport
