// The slope-stability data file ("*.qw8" and older extensions) and the model
// it holds: the condition list with every shape, the calculation cases that
// mark which shapes they use, and the values the file keeps beside them.
// The layout is ours and written down in FORMAT.md; this header is its one
// reader and writer. Texts are kept as the file holds them, in CP932.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "slopereader/StratumPolygons.h"

namespace brenik {

// The newest document version this reader knows, and the oldest.
inline constexpr int32_t kDocVersion = 440;
inline constexpr int32_t kOldestDocVersion = 100;
inline constexpr const char* kSignature = "TOVRAVEK_DOC";
// Shape kinds kept in the condition list (0 terrain .. 4 original terrain).
inline constexpr int kListKinds = 5;
inline constexpr uint32_t kMaxStyle = 5;  // segment-shape codes 0 .. 5

// Soil properties of a stratum: two names and a 64-byte value block
// (colour first, then seven doubles and a flag).
struct StratumProp {
  std::string name1;  // stratum name
  std::string name2;  // soil name
  int32_t colour = 0;
  std::array<double, 7> values{};
  int32_t flag = 0;
};

struct StratumPoly {
  std::string name;
  Polyline pts;
  int32_t prop = -1;  // index into TvekDoc::props, -1 none
};

struct Shape {
  std::string name;
  Polyline pts;
  // Slip surfaces: per point.
  std::vector<uint32_t> style;
  std::vector<uint16_t> strength;
  // Terrain: its stratum polygons, when it has a polygon array.
  bool hasPolygons = false;
  std::vector<StratumPoly> polygons;
  // Original terrain (kind 4): the surcharge value the class keeps.
  double load = 0;
};

struct RepeatGrid {  // one arc-search grid of the repeat list
  double x0 = 0, y0 = 0, dx = 0, dy = 0, r0 = 0, dr = 0;
  int32_t nx = 0, ny = 0, nr = 0;
};

struct Case {
  std::string name;
  int32_t repeat = 0;  // a repeated-arc case
  int32_t isBunbo = 0;
  std::array<std::vector<int32_t>, kListKinds> active;  // indices into the condition list
};

struct ArcCase {
  int32_t type = 0;  // 0 given arc, 1 repeat search
  double cx = 0, cy = 0, r = 0;
  int32_t grid = -1;  // index into the repeat list, -1 none
};

struct TvekDoc {
  int32_t docVersion = kDocVersion;
  // Condition list.
  std::string lineName, siteName, remarks;
  double xMin = 0, xMax = 0, yMax = 0, yMin = 0;
  int32_t fitWtoG = 0;
  std::vector<StratumProp> props;
  std::array<std::vector<Shape>, kListKinds> shapes;
  // Areas without soil (excavations, cavities): closed rings, all cases.
  std::vector<Shape> blanks;
  std::vector<RepeatGrid> repeat;
  // Cases (index 0 is the base case) and their arc settings, parallel.
  std::vector<Case> cases;
  std::vector<ArcCase> arcCases;
  // Values kept once for all cases.
  double gammaW = 9.81;
  int32_t nu0 = 0;
  std::array<double, 6> anchorCondition{};
  double galUnit = 980;
  int32_t kyMinusTo0 = 0;
  std::vector<double> caseStatics;
  int32_t siUnit = 1;
  double regDist = 0;
  int32_t regDistOn = 0;
  int32_t stretchStatus = 0;
  double regMinimumDist = 0.001;
};

// The file's bytes. Texts are written in the 1-, 3- or 7-byte length form.
// The blocks the reader passes over (countermeasure works, check data,
// arc data, calculation results) are written with `dropped` made-up items
// each, so that tests and samples carry them as real files do.
std::string WriteDoc(const TvekDoc& d, int dropped = 0);
// Reads the bytes into d (all or nothing). False with the reason (English,
// for logs and tests) when the signature is not ours, the version is
// unknown, the data end early, a count cannot fit in the bytes left, or a
// value is out of its range (an index, a shape code, a coordinate that is
// not finite). The document version is given back even when false.
bool ReadDoc(std::string_view bytes, TvekDoc& d, std::string* why = nullptr, int32_t* version = nullptr);

// Files: read fails as ReadDoc or when the file cannot be read (no plain
// file, or one past kMaxDocFileBytes); write goes to a temporary file beside
// the target and renames it.
inline constexpr uintmax_t kMaxDocFileBytes = 256u << 20;
bool ReadDocFile(const std::string& path, TvekDoc& d, std::string* why = nullptr, int32_t* version = nullptr);
bool WriteDocFile(const std::string& path, const TvekDoc& d, int dropped = 0);

}  // namespace brenik
