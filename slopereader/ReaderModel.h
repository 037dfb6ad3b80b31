// The library's one model behind its exports (inside the library only):
// the document of the session, the current case, the polygons of its
// terrain prepared for queries, the caches of the mesh exports and what
// outlives a session.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slopereader/Brenik11.h"
#include "slopereader/SlideShape.h"
#include "slopereader/StratumPolygons.h"
#include "slopereader/TvekDoc.h"

namespace brenik::reader {

inline constexpr size_t kLinkRows = 50;

struct ReaderModel {
  bool session = false;
  bool refused = false;  // a shape added to this session was refused for its coordinates
  bool tooManyCrossings = false;  // the last polygon build stopped at kMaxCrossings
  TvekDoc doc;
  int32_t currentCase = -1;
  // Polygons given in advance only to carry their properties onto the
  // polygons a later build makes.
  std::vector<StratumPoly> prePolygons;
  // The polygons of the active terrain with their query data, kept in step
  // with the document.
  std::vector<PreparedPolygon> prepared;
  LineEdgeCache lines;  // of the crossing queries on prepared; cleared with it
  PolygonGrid grid;     // of the point queries on prepared; cleared with it
  std::vector<Pt> crossScratch;  // the crossing query's buffers
  std::vector<double> tScratch;
  std::vector<double> crossPairs;  // the points handed out as x, y pairs
  std::unique_ptr<std::vector<DrawPoint>> slide;
  // Mesh caches: filled on first use, kept until the next reset.
  std::optional<std::vector<Pt>> nodes;
  std::array<std::vector<int32_t>, kLinkRows> polyLinks{};
  std::array<std::vector<int32_t>, kLinkRows> blankLinks{};
  // Kept across sessions.
  double modelBottom = 0;
  int32_t docVersion = 0;
  std::optional<typBrenikHost> host;
};

// Inline: the layout run's queries ask for it thousands of times.
inline ReaderModel& Model() {
  static ReaderModel m;
  return m;
}
Case* Cur();
Shape* ActiveShape(BrenikLong kind, BrenikLong index);
Shape* ActiveTerrain();
// The current case; in a document without cases case 0 is made first and
// becomes current. Null when cases exist but none is current.
Case* CaseForShapes();
// Marks shape index of kind active in c (once).
void SetActive(Case& c, int kind, int32_t index);
// The polygon array of the active terrain, or null.
std::vector<StratumPoly>* Polygons();
// Copies a CP932 text into a buffer of cap bytes with its terminator, cut
// before a character that does not fit whole.
void CopyText(char* dst, size_t cap, const std::string& src);

}  // namespace brenik::reader
