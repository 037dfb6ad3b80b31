// The exports of the reader library over one process-wide model: the
// condition list and cases of a data file (or of the shapes the caller
// adds), the stratum polygons of the current case's terrain, and the slip
// shape handed over for drawing.
#include "slopereader/Brenik11.h"

#include <algorithm>
#include <cstddef>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/vb.h"
#include "slopereader/SlideShape.h"
#include "slopereader/StratumLines.h"
#include "slopereader/StratumPolygons.h"
#include "slopereader/TvekDoc.h"
#include "slopereader/ReaderModel.h"

// Serves a C interface in which the calls share one model: shapes kept in one list per kind, cases
// that mark which of them they use, and the polygons stored on the terrain shape. Data comes in
// through Brenik_Load, Brenik_OpenSelect or Brenik_AddShape; a build turns terrain and stratum
// lines into polygons, and Reprepare derives from those the form the point and crossing queries
// work on. Loading needs Brenik_Init first, and polygon reads need a current case whose first
// active terrain has polygons. Code that changes those polygons has to call Reprepare afterwards,
// or the queries answer from the old ones.
static_assert(sizeof(typTisoProperty) == 148);
// The records cross the library boundary as raw memory, so a size change breaks callers at once.
// Five doubles make 40 bytes here, and the property record packs to 42 + 42 + 4 + 56 + 4 = 148.
static_assert(sizeof(typBrenikArc) == 40);
static_assert(sizeof(typCasePac) == 320);
// Three texts of 82 bytes and 2 unused bytes put left at 248. Packing matters from gammaW on: it
// sits at 308, which is no multiple of 8, so natural alignment would move it to 312.
static_assert(offsetof(typCasePac, left) == 248 && offsetof(typCasePac, siUnit) == 280 &&
              offsetof(typCasePac, gammaW) == 308 && offsetof(typCasePac, repeatCase) == 316);

namespace brenik::reader {

// Copies as many whole CP932 characters as fit and always terminates. With cap 4, one single-byte
// character followed by two double-byte ones gives 1 + 2 = 3 bytes; the last character would need
// 5 and is dropped whole. A null dst or zero cap writes nothing.
void CopyText(char* dst, size_t cap, const std::string& src) {
  if (!dst || cap == 0) return;
  size_t n = 0;
  while (n < src.size()) {
    const auto b = static_cast<unsigned char>(src[n]);
    // The two ranges are the CP932 lead bytes, each of which starts a two-byte character. A lead
    // byte at the very end of the text counts as one byte, so the copy never reads past src.
    const size_t w = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && n + 1 < src.size() ? 2 : 1;
    if (n + w > cap - 1) break;
    n += w;
  }
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}

// Null while no case is chosen (currentCase is -1) or the number lies outside the list. The
// pointer goes into the case vector, so adding cases or replacing the document invalidates it.
Case* Cur() {
  ReaderModel& m = Model();
  if (m.currentCase < 0 || static_cast<size_t>(m.currentCase) >= m.doc.cases.size()) return nullptr;
  return &m.doc.cases[static_cast<size_t>(m.currentCase)];
}

// Here index counts the current case's marks, not the document's list. With active[1] = {4, 7},
// kind 1 and index 1 give shapes[1][7]. A mark that points outside the list yields null instead of
// a shape.
Shape* ActiveShape(BrenikLong kind, BrenikLong index) {
  Case* c = Cur();
  if (!c || kind < 0 || kind >= kListKinds || index < 0) return nullptr;
  const auto& a = c->active[static_cast<size_t>(kind)];
  if (static_cast<size_t>(index) >= a.size()) return nullptr;
  auto& list = Model().doc.shapes[static_cast<size_t>(kind)];
  const int32_t at = a[static_cast<size_t>(index)];
  return at >= 0 && static_cast<size_t>(at) < list.size() ? &list[static_cast<size_t>(at)] : nullptr;
}

Shape* ActiveTerrain() { return ActiveShape(0, 0); }

// Makes a first case only when the document has none, so that added shapes have somewhere to be
// marked. Cases that exist but have no current one still give null, and callers must test for it.
Case* CaseForShapes() {
  ReaderModel& m = Model();
  if (m.doc.cases.empty()) {
    m.doc.cases.emplace_back();
    // Grows together with the case list so both keep the same length here.
    m.doc.arcCases.emplace_back();
    m.currentCase = 0;
  }
  return Cur();
}

// Marks a shape once and keeps the order of first marking. Repeated polygon adds therefore leave a
// single mark on terrain 0.
void SetActive(Case& c, int kind, int32_t index) {
  auto& a = c.active[static_cast<size_t>(kind)];
  if (std::find(a.begin(), a.end(), index) == a.end()) a.push_back(index);
}

// Tells "never built or failed" (null) apart from a list. The flag decides, not the length of the
// list, so whoever fills or clears polygons must set hasPolygons too.
std::vector<StratumPoly>* Polygons() {
  Shape* t = ActiveTerrain();
  return t && t->hasPolygons ? &t->polygons : nullptr;
}

}  // namespace brenik::reader

namespace {

using namespace brenik::reader;

constexpr const char* kOpenFilter =
    "TovraVEK Version8 DataFile (*.qw8)|*.qw8|TovraVEK Version7 DataFile (*.qw7)|*.qw7|TovraVEK Version6 DataFile "
    "(*.qw6)|*.qw6|TovraVEK Versions (*.q55, *.qw5, *.q45, *.qw4, *.qw3, *.qw2, *.qvw)|*.q55; *.qw5; *.q45; *.qw4; "
    "*.qw3; *.qw2; *.qvw|全てのファイル(*.*)|*.*||";

// Converts on first use and hands out the caller's cache afterwards. Each name needs its own cache
// string, or the second name would come back as the first.
const std::string& Cp932(const char* utf8, std::string& cache) {
  if (cache.empty()) cache = vb::ToCP932(utf8);
  return cache;
}
const std::string& BoundaryName() {
  static std::string s;
  return Cp932("地層境界", s);
}
const std::string& KeptLineName() {
  static std::string s;
  return Cp932("地層線", s);
}

brenik::TvekDoc EmptyDoc() {
  brenik::TvekDoc d;
  d.docVersion = 0;
  return d;
}

// Rebuilds what the queries use from the active terrain's polygons. Entries are added in polygon
// order, so position i here is polygon i there. The lines and the grid go with them because the
// queries use them together with prepared; without polygons all three end up empty.
void Reprepare() {
  ReaderModel& m = Model();
  m.prepared.clear();
  m.lines.Clear();
  m.grid.Clear();
  if (auto* polys = Polygons())
    for (const auto& p : *polys) m.prepared.emplace_back(p.pts);
}

// Empties the document and what was derived from it or added to it. The host, the session flag and
// the model's docVersion are left alone, so callers set the session themselves and the version of
// the last read outlives Brenik_Init.
void ResetModel() {
  ReaderModel& m = Model();
  m.doc = EmptyDoc();
  m.refused = false;
  m.tooManyCrossings = false;
  m.currentCase = -1;
  m.prePolygons.clear();
  m.prepared.clear();
  m.lines.Clear();
  m.grid.Clear();
  m.slide.reset();
  m.nodes.reset();
  for (auto* rows : {&m.polyLinks, &m.blankLinks})
    for (auto& r : *rows) r.clear();
}

// The properties of the polygons given in advance onto the built ones: a
// built polygon takes the property of the first given polygon that holds
// its inner point.
void CarryProperties(std::vector<brenik::StratumPoly>& built) {
  // Given polygons are tested in the order they were added. A built polygon with no inner point,
  // or one that no given polygon holds, keeps the property index -1 it was built with.
  const auto& pre = Model().prePolygons;
  for (auto& p : built) {
    brenik::Pt inner;
    if (!brenik::InnerPoint(p.pts, &inner)) continue;
    for (const auto& q : pre)
      if (brenik::PolyRgn(q.pts, inner)) {
        p.prop = q.prop;
        p.name = q.name;
        break;
      }
  }
}

// A build of the active terrain's polygons down to bottom, replacing them.
BrenikLong Build(brenik::Shape& terrain, double bottom) {
  // Returns the polygon count, -1 when nothing was built, or -2 when a shape was refused or a
  // coordinate is bad. The old polygons are dropped in each of these cases. The terrain passed in
  // must be the active one, since Reprepare looks it up again through the current case.
  ReaderModel& m = Model();
  std::vector<brenik::Polyline> lines;
  // Takes the document's whole list of stratum lines, whether or not the current case marks them.
  for (const brenik::Shape& s : m.doc.shapes[1]) lines.push_back(s.pts);
  brenik::StrataError error = brenik::StrataError::None;
  // A refused shape skips the computation; error then stays None, and the test of m.refused
  // further down turns the empty result into -2.
  auto built = m.refused ? std::vector<brenik::Polyline>{} : brenik::BuildStrata(terrain.pts, lines, bottom, &error);
  terrain.polygons.clear();
  terrain.hasPolygons = !built.empty();
  // Moves the points out of each element but leaves the vector's length as it was, so the
  // built.empty() test at the end still tells whether the build succeeded.
  for (auto& b : built) terrain.polygons.push_back({{}, std::move(b), -1});
  CarryProperties(terrain.polygons);
  Reprepare();
  // Set before any early return: the message of a failed build says this build's reason.
  m.tooManyCrossings = error == brenik::StrataError::TooManyCrossings;
  // A refused shape would change the polygons unseen: the whole case fails.
  if (m.refused || error == brenik::StrataError::BadCoordinate) return -2;
  return built.empty() ? -1 : static_cast<BrenikLong>(terrain.polygons.size());
}

// Polygons() != nullptr in one look at the model, for the queries a layout
// run makes thousands of times.
[[gnu::always_inline]] inline bool HasPolygons(const ReaderModel& m) {
  // Has to apply the same tests as Cur, ActiveShape and Polygons together. If one of them changes,
  // this must change with it, or the queries and the reads disagree about whether polygons exist.
  if (m.currentCase < 0 || static_cast<size_t>(m.currentCase) >= m.doc.cases.size()) return false;
  const auto& active = m.doc.cases[static_cast<size_t>(m.currentCase)].active[0];
  if (active.empty()) return false;
  const int32_t at = active[0];
  const auto& terrains = m.doc.shapes[0];
  return at >= 0 && static_cast<size_t>(at) < terrains.size() && terrains[static_cast<size_t>(at)].hasPolygons;
}

// Kind 5 is left out; 6 stands for the polygons, which live on the terrain and not in a list of
// their own.
bool IsKind(BrenikLong kind) { return (kind >= 0 && kind <= 4) || kind == 6; }

// The shape and its points of a read; null when the read fails.
const brenik::Polyline* PointsOf(BrenikLong kind, BrenikLong index, const brenik::Shape** slip) {
  *slip = nullptr;
  if (!IsKind(kind) || !Cur() || index < 0) return nullptr;
  if (kind == 6) {
    auto* polys = Polygons();
    if (!polys || static_cast<size_t>(index) >= polys->size()) return nullptr;
    return &(*polys)[static_cast<size_t>(index)].pts;
  }
  const brenik::Shape* s = ActiveShape(kind, index);
  if (!s) return nullptr;
  // Set for a slip surface alone, which is how the caller knows that style and strength codes
  // apply.
  if (kind == 3) *slip = s;
  return &s->pts;
}

// The stratum lines of the chosen case again from its polygons; closed
// lines that lie inside the polygons and touch none of the new lines stay.
void RebuildStratumLines() {
  // Runs after the case is chosen, because the polygons are found through it. Without polygons the
  // loaded lines stay untouched.
  ReaderModel& m = Model();
  auto* polys = Polygons();
  if (!polys) return;
  std::vector<brenik::Polyline> rings;
  for (const auto& p : *polys) rings.push_back(p.pts);
  std::vector<brenik::Polyline> rebuilt = brenik::LinesFromPolygons(rings);
  std::vector<brenik::Shape> lines;
  for (auto& l : rebuilt) {
    brenik::Shape s;
    s.name = BoundaryName();
    // A copy, not a move: rebuilt is still needed whole when the old lines are compared with it
    // below.
    s.pts = l;
    lines.push_back(std::move(s));
  }
  for (const brenik::Shape& old : m.doc.shapes[1])
    if (brenik::KeepClosedLine(old.pts, rings, rebuilt)) {
      brenik::Shape s = old;
      s.name = KeptLineName();
      lines.push_back(std::move(s));
    }
  // Replaced only now, since the loop above still reads the old lines from this list.
  m.doc.shapes[1] = std::move(lines);
  // Every case now uses the new lines: the old marks pointed at lines that are gone.
  for (auto& c : m.doc.cases) {
    // Marks every line in every case: three rebuilt lines and one kept line give each case {0, 1,
    // 2, 3}.
    c.active[1].clear();
    for (size_t i = 0; i < m.doc.shapes[1].size(); ++i) c.active[1].push_back(static_cast<int32_t>(i));
  }
}

// The crossing query's points in the model's buffer, null where there are
// no polygons or the query refuses the segment.
const std::vector<brenik::Pt>* CrossQuery(double x1, double y1, double x2, double y2) {
  // The result points into crossScratch, which the next call overwrites, so callers copy out of it
  // at once.
  ReaderModel& m = Model();
  if (!HasPolygons(m)) return nullptr;
  auto& pts = m.crossScratch;
  if (!brenik::CrossPoints(m.prepared, m.lines, {x1, y1}, {x2, y2}, pts, m.tScratch)) return nullptr;
  return &pts;
}

// Without a host, or with one that gave no Message function, the text is dropped silently.
void Tell(const char* utf8) {
  const ReaderModel& m = Model();
  if (m.host && m.host->Message) m.host->Message(m.host->context, vb::ToCP932(utf8).c_str());
}

}  // namespace

extern "C" {

void Brenik_Init(void) {
  ResetModel();
  Model().session = true;
}

void Brenik_Exit(void) {
  ResetModel();
  Model().session = false;
}

BrenikLong Brenik_Test(char* buffer, BrenikLong capacity) {
  static const char kText[] = "Brenik.dll Test";
  if (!buffer || capacity <= 0) return 0;
  // The size counts the terminator, 16 bytes for the full text. A capacity of 7 copies "Brenik."
  // and then overwrites the last byte, leaving "Brenik".
  const size_t n = std::min<size_t>(sizeof kText, static_cast<size_t>(capacity));
  std::memcpy(buffer, kText, n);
  buffer[n - 1] = '\0';
  return 1;
}

void Brenik_SetHost(const typBrenikHost* host) {
  // The record is copied, so the caller's struct may go away, but the context it points to must
  // stay valid as long as the host is set.
  if (host) Model().host = *host;
  else Model().host.reset();
}

BrenikLong Brenik_Load(const char* path) {
  ReaderModel& m = Model();
  if (!m.session || !path) return 0;
  // Read into a local document first, so a failed read leaves the model's document and case as
  // they were.
  brenik::TvekDoc d;
  int32_t version = m.docVersion;
  const bool ok = brenik::ReadDocFile(path, d, nullptr, &version);
  // Stored before the result is tested: whatever version the reader reported is kept even when the
  // load fails.
  m.docVersion = version;
  if (!ok) return 0;
  m.doc = std::move(d);
  // A fresh document has no current case, so shape reads give nothing until one is chosen. The
  // query data is cleared here because it belonged to the old document's polygons.
  m.currentCase = -1;
  m.prepared.clear();
  m.lines.Clear();
  m.grid.Clear();
  return 1;
}

BrenikLong Brenik_OpenSelect(char* pathOut, BrenikLong capacity) {
  ReaderModel& m = Model();
  if (!m.session || !m.host || !m.host->OpenFile) return 0;
  // Works on its own copy, so a Brenik_SetHost made from inside a callback does not change which
  // functions and context the rest of this call uses.
  const typBrenikHost host = *m.host;
  std::vector<char> path(4096, '\0');
  const std::string filter = vb::ToCP932(kOpenFilter);
  if (host.OpenFile(host.context, filter.c_str(), "qw8", path.data(), static_cast<BrenikLong>(path.size())) != 1)
    return 0;
  // Ends the text even if the host filled the whole buffer.
  path.back() = '\0';
  if (Brenik_Load(path.data()) != 1) {
    Tell("TovraVEKファイルの読み込みに失敗しました。");
    return 0;
  }
  const auto& cases = m.doc.cases;
  // A file without a single case has nothing to choose: said, not a dialog
  // without rows that can only be cancelled.
  if (cases.empty()) {
    Tell("TovraVEKファイルに計算ケースが1つもないため、読み込めません。");
    Brenik_Init();
    return 0;
  }
  // Holds pointers into the case names, good only while the case list stays unchanged, which
  // covers the SelectCase call.
  std::vector<const char*> names;
  std::vector<BrenikLong> repeat;
  for (const auto& c : cases) {
    names.push_back(c.name.c_str());
    repeat.push_back(c.repeat != 0 ? 1 : 0);
  }
  const BrenikLong chosen =
      host.SelectCase ? host.SelectCase(host.context, m.doc.siteName.c_str(), m.doc.lineName.c_str(),
                                        m.doc.remarks.c_str(), static_cast<BrenikLong>(cases.size()), names.data(),
                                        repeat.data())
                      : -1;
  // Case 0 is listed but not accepted: of three cases, 1 and 2 pass. A cancel, a missing
  // SelectCase or a number out of range empties the model, so the loaded file does not linger
  // without a case.
  if (chosen < 1 || static_cast<size_t>(chosen) >= cases.size()) {
    Brenik_Init();
    return 0;
  }
  // The order counts: the rebuild and Reprepare both find the polygons through the current case.
  m.currentCase = chosen;
  RebuildStratumLines();
  Reprepare();
  if (pathOut && capacity > 0) CopyText(pathOut, static_cast<size_t>(capacity), path.data());
  return 1;
}

void Brenik_GetCasePac(typCasePac* rec) {
  ReaderModel& m = Model();
  // Writes nothing without a session, a case or a record. Only the name, isBunbo and the repeat
  // flag come from the case; the rest belongs to the document and is the same for each of its
  // cases.
  const brenik::Case* c = Cur();
  if (!m.session || !c || !rec) return;
  const brenik::TvekDoc& d = m.doc;
  CopyText(rec->caseName, sizeof rec->caseName, c->name);
  CopyText(rec->lineName, sizeof rec->lineName, d.lineName);
  CopyText(rec->remarks, sizeof rec->remarks, d.remarks);
  rec->left = d.xMin;
  rec->right = d.xMax;
  rec->top = d.yMax;
  rec->bottom = d.yMin;
  rec->siUnit = d.siUnit;
  rec->regDistOn = d.regDistOn;
  rec->regDist = d.regDist;
  rec->nu0 = d.nu0;
  rec->fitWtoG = d.fitWtoG;
  rec->isBunbo = c->isBunbo;
  rec->gammaW = d.gammaW;
  rec->repeatCase = c->repeat != 0 ? 1 : 0;
}

void Brenik_GetMainName(char* name, BrenikLong capacity) {
  const ReaderModel& m = Model();
  if (!m.session || capacity <= 0) return;
  CopyText(name, static_cast<size_t>(capacity), m.doc.siteName);
}

// Reads the model's own version, not the document's, so it still answers after Brenik_Init or
// Brenik_Exit.
BrenikLong Brenik_GetDocVersion(void) { return Model().docVersion; }

// Counts the current case's marks, not the whole list. An existing case with no shapes of a kind
// gives 0, while kind 6 without polygons gives -1.
BrenikLong Brenik_GetShapeCount(BrenikLong kind) {
  if (!IsKind(kind) || !Cur()) return -1;
  if (kind == 6) {
    auto* polys = Polygons();
    return polys ? static_cast<BrenikLong>(polys->size()) : -1;
  }
  return static_cast<BrenikLong>(Cur()->active[static_cast<size_t>(kind)].size());
}

BrenikLong Brenik_GetSlideCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                     BrenikLong* strength, BrenikLong capacity) {
  const brenik::Shape* slip = nullptr;
  const brenik::Polyline* pts = PointsOf(kind, index, &slip);
  if (!pts) return -1;
  const size_t n = pts->size();
  // A capacity of 0 is a pure count query. With 10 points and a capacity of 4, four are written
  // and 10 is returned.
  const size_t w = capacity > 0 ? std::min(n, static_cast<size_t>(capacity)) : 0;
  for (size_t i = 0; i < w; ++i) {
    if (x) x[i] = (*pts)[i].x;
    if (y) y[i] = (*pts)[i].y;
    // Points beyond the end of the stored codes get 0. For kinds other than the slip surface the
    // style and strength arrays are left untouched.
    if (slip && style) style[i] = i < slip->style.size() ? static_cast<BrenikLong>(slip->style[i]) : 0;
    if (slip && strength) strength[i] = i < slip->strength.size() ? slip->strength[i] : 0;
  }
  return static_cast<BrenikLong>(n);
}

BrenikLong Brenik_GetCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                BrenikLong capacity) {
  return Brenik_GetSlideCoordinats(kind, index, x, y, style, nullptr, capacity);
}

BrenikLong Brenik_GetShapeName(BrenikLong kind, BrenikLong index, char* name, BrenikLong capacity) {
  if (!IsKind(kind) || !Cur() || index < 0) return 0;
  const std::string* text = nullptr;
  if (kind == 6) {
    auto* polys = Polygons();
    if (!polys || static_cast<size_t>(index) >= polys->size()) return 0;
    const brenik::StratumPoly& p = (*polys)[static_cast<size_t>(index)];
    const auto& props = Model().doc.props;
    // A polygon with a valid property index answers with that record's name2, otherwise with its
    // own name.
    text = p.prop >= 0 && static_cast<size_t>(p.prop) < props.size() ? &props[static_cast<size_t>(p.prop)].name2 : &p.name;
  } else {
    const brenik::Shape* s = ActiveShape(kind, index);
    if (!s) return 0;
    text = &s->name;
  }
  // With no capacity nothing is copied, yet the result is still 1, so a caller can ask whether the
  // shape exists.
  if (capacity > 0) CopyText(name, static_cast<size_t>(capacity), *text);
  return 1;
}

BrenikLong Brenik_AddShape(BrenikLong kind, BrenikLong n, const double* x, const double* y) {
  ReaderModel& m = Model();
  // Slip surfaces (3) cannot be added here, nor can the unused kind 5. Zero points are accepted,
  // and the arrays may then be null.
  if (!m.session || kind < 0 || kind == 3 || kind == 5 || kind > 6 || n < 0 || (n > 0 && (!x || !y))) return -1;
  brenik::Polyline pts(static_cast<size_t>(n));
  for (BrenikLong i = 0; i < n; ++i) pts[i] = {x[i], y[i]};
  if (!brenik::Usable(pts)) {
    // Left out, the shape would change the polygons unseen: the whole case fails.
    m.refused = true;
    return -1;
  }
  auto& doc = m.doc;
  BrenikLong result = 0;
  if (kind == 6) {
    // Polygons hang on terrain 0, so a terrain without points is made to carry them when the
    // caller gave none.
    if (doc.shapes[0].empty()) doc.shapes[0].emplace_back();
    brenik::Shape& t = doc.shapes[0][0];
    t.hasPolygons = true;
    t.polygons.push_back({{}, std::move(pts), -1});
    result = static_cast<BrenikLong>(t.polygons.size() - 1);
  } else {
    brenik::Shape s;
    if (kind == 1) s.name = BoundaryName();
    s.pts = std::move(pts);
    doc.shapes[static_cast<size_t>(kind)].push_back(std::move(s));
    result = static_cast<BrenikLong>(doc.shapes[static_cast<size_t>(kind)].size() - 1);
  }
  if (brenik::Case* c = CaseForShapes()) {
    if (kind == 6) SetActive(*c, 0, 0);
    else SetActive(*c, static_cast<int>(kind), static_cast<int32_t>(result));
  }
  // Comes after the marking, because Reprepare reaches the terrain through the case's marks. Other
  // kinds do not alter existing polygons; a stratum line takes effect at the next build.
  if (kind == 0 || kind == 6) Reprepare();
  return result;
}

BrenikLong Brenik_SetSlideShape(BrenikLong n, const double* x, const double* y, const BrenikLong* style) {
  ReaderModel& m = Model();
  // Dropped before the input is checked, so a refused shape leaves no slide and
  // Brenik_GetSlidePointsCount then gives -1.
  m.slide.reset();
  if (n < 0 || (n > 0 && (!x || !y))) return 0;
  const size_t k = static_cast<size_t>(n);
  for (size_t i = 0; i < k; ++i)
    if (!brenik::Usable(x[i]) || !brenik::Usable(y[i])) return 0;
  // Without style codes every point gets 0.
  std::vector<int32_t> st(k, 0);
  if (style) std::copy(style, style + k, st.begin());
  m.slide = std::make_unique<std::vector<brenik::DrawPoint>>(brenik::ExpandSlide({x, k}, {y, k}, st));
  return 1;
}

BrenikLong Brenik_GetSlidePointsCount(void) {
  const ReaderModel& m = Model();
  return m.slide ? static_cast<BrenikLong>(m.slide->size()) : -1;
}

BrenikLong Brenik_GetSlidePoint(BrenikLong i, double* x, double* y, BrenikLong* isArc, typBrenikArc* arc) {
  const ReaderModel& m = Model();
  if (!m.slide || i < 0 || static_cast<size_t>(i) >= m.slide->size()) return 0;
  const brenik::DrawPoint& p = (*m.slide)[i];
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (isArc) *isArc = p.isArc ? 1 : 0;
  // Written only for a point on an arc; otherwise the caller's record keeps its old content, so
  // isArc has to be looked at first.
  if (p.isArc && arc) *arc = {p.arc.cx, p.arc.cy, p.arc.r, p.arc.start, p.arc.end};
  return 1;
}

BrenikLong Brenik_CreatePolygon(double bottom, BrenikLong showMessage) {
  brenik::Shape* terrain = ActiveTerrain();
  // A refused shape fails the case, even when it was the terrain itself.
  if (!terrain) return Model().refused ? -2 : -1;
  const BrenikLong n = Build(*terrain, bottom);
  // Only the low byte of showMessage counts: 1 and -1 show the message, 256 does not. The text
  // joined below is a temporary that lives until Tell returns.
  if (n < 0 && (showMessage & 0xFF))
    Tell(Model().tooManyCrossings ? ("地層線どうしの交差が多すぎる（" + std::to_string(brenik::kMaxCrossings) +
                                     "か所を超える）ため、CADデータからの地形取り込みができません").c_str()
                                  : "CADデータからの地形取り込みができません");
  return n;
}

BrenikLong Brenik_CreatePolygon_RoundEdge(void) {
  brenik::Shape* terrain = ActiveTerrain();
  if (!terrain) return -1;
  // Cleared together with the query data before the search for the lowest point, since a model
  // without any points returns -1 without reaching Build.
  terrain->polygons.clear();
  terrain->hasPolygons = false;
  Reprepare();
  // Without a bottom elevation the strata close a metre below the lowest
  // point of the ground and the stratum lines.
  double low = 0;
  // Lets the first point set low whatever its value. Starting from 0 alone, ground that lies
  // wholly above 0 would get a lowest point of 0. With a lowest point of 12.5 the strata close at
  // 11.5.
  bool any = false;
  auto take = [&](const brenik::Polyline& pts) {
    for (const brenik::Pt& p : pts) {
      low = any ? std::min(low, p.y) : p.y;
      any = true;
    }
  };
  take(terrain->pts);
  for (const brenik::Shape& s : Model().doc.shapes[1]) take(s.pts);
  return any ? Build(*terrain, low - 1.0) : -1;
}

BrenikLong Brenik_AddPrePolygon(BrenikLong n, const double* x, const double* y, const typTisoProperty* prop) {
  ReaderModel& m = Model();
  if (!m.session || n < 0 || (n > 0 && (!x || !y)) || !prop) return -1;
  brenik::StratumProp p;
  auto name = [](const char* field, size_t width) {
    // A name that fills all 42 bytes has no terminator, so the search stops at the field's width.
    const char* end = static_cast<const char*>(std::memchr(field, '\0', width));
    return std::string(field, end ? static_cast<size_t>(end - field) : width);
  };
  p.name1 = name(prop->name1, sizeof prop->name1);
  p.name2 = name(prop->name2, sizeof prop->name2);
  // Copied bytewise because packing leaves the doubles unaligned. Counted from lValue1, the colour
  // is at 0, the seven doubles start at 4, and the flag follows at 4 + 7 * 8 = 60.
  const char* block = reinterpret_cast<const char*>(prop) + offsetof(typTisoProperty, lValue1);
  std::memcpy(&p.colour, block, 4);
  std::memcpy(p.values.data(), block + 4, sizeof p.values);
  std::memcpy(&p.flag, block + 60, 4);
  m.doc.props.push_back(p);
  // Refers to the property record just appended by its index. The polygon affects nothing until a
  // later build carries its properties over.
  brenik::StratumPoly poly{p.name1, brenik::Polyline(static_cast<size_t>(n)), static_cast<int32_t>(m.doc.props.size() - 1)};
  for (BrenikLong i = 0; i < n; ++i) poly.pts[static_cast<size_t>(i)] = {x[i], y[i]};
  m.prePolygons.push_back(std::move(poly));
  return static_cast<BrenikLong>(m.prePolygons.size() - 1);
}

BrenikLong Brenik_GetPolyInner(BrenikLong index, double* x, double* y) {
  auto* polys = Polygons();
  if (!polys || index < 0 || static_cast<size_t>(index) >= polys->size()) return 0;
  brenik::Pt p;
  if (!brenik::InnerPoint((*polys)[static_cast<size_t>(index)].pts, &p)) return 0;
  if (x) *x = p.x;
  if (y) *y = p.y;
  return 1;
}

BrenikLong Brenik_FindPolygon(double x, double y) {
  ReaderModel& m = Model();
  if (!HasPolygons(m)) return -1;
  return m.grid.Find(m.prepared, {x, y});
}

// What Brenik_FindPolygon answers from (the current case's terrain having
// polygons, and the polygons prepared of it) changes only where the grid is
// cleared too, which changes its stamp: cells handed out hold while it stays.
BrenikLong Brenik_GetPolygonCells(typBrenikPolygonCells* out) {
  ReaderModel& m = Model();
  brenik::PolygonGrid::View v;
  // On failure out is left unwritten. On success it holds pointers into the grid itself, not
  // copies.
  if (!out || !HasPolygons(m) || !m.grid.Cells(m.prepared, v)) return 0;
  *out = {v.cells, v.x0, v.y0, v.sx, v.sy, v.nxD, v.nyD, v.nx, v.stamp, v.stampAt};
  return 1;
}

BrenikLong Brenik_GetCrossPointsByPolygon(double x1, double y1, double x2, double y2, double* xs, double* ys,
                                          BrenikLong capacity) {
  const std::vector<brenik::Pt>* got = CrossQuery(x1, y1, x2, y2);
  // No polygons or a refused segment is -1, while a segment that meets no boundary can give 0.
  if (!got) return -1;
  const auto& pts = *got;
  const size_t w = capacity > 0 ? std::min(pts.size(), static_cast<size_t>(capacity)) : 0;
  for (size_t i = 0; i < w; ++i) {
    if (xs) xs[i] = pts[i].x;
    if (ys) ys[i] = pts[i].y;
  }
  return static_cast<BrenikLong>(pts.size());
}

BrenikLong Brenik_GetCrossPointPairs(double x1, double y1, double x2, double y2, const double** xy) {
  // Cleared first, so each failing return leaves the caller with null instead of an older pointer.
  if (xy) *xy = nullptr;
  ReaderModel& m = Model();
  if (!HasPolygons(m)) return -1;
  // The query writes its points as pairs straight into storage that only
  // grows, without the point list of the array export between.
  const long n = brenik::CrossPointPairs(m.prepared, m.lines, {x1, y1}, {x2, y2}, m.crossPairs, m.tScratch);
  if (n < 0) return -1;
  // Fetched after the query, which may have moved the storage while growing it. The result counts
  // pairs, so n points take 2 * n doubles.
  if (xy) *xy = m.crossPairs.data();
  return static_cast<BrenikLong>(n);
}

// Success is 0 here, not 1 as in most of the other exports; -1 means there is no such polygon, no
// valid property index or no record to fill.
BrenikLong Brenik_GetTisoProperty(typTisoProperty* prop, BrenikLong index) {
  auto* polys = Polygons();
  if (!polys || index < 0 || static_cast<size_t>(index) >= polys->size()) return -1;
  const int32_t at = (*polys)[static_cast<size_t>(index)].prop;
  const auto& props = Model().doc.props;
  if (at < 0 || static_cast<size_t>(at) >= props.size() || !prop) return -1;
  const brenik::StratumProp& p = props[static_cast<size_t>(at)];
  CopyText(prop->name1, sizeof prop->name1, p.name1);
  CopyText(prop->name2, sizeof prop->name2, p.name2);
  prop->lValue1 = p.colour;
  std::memcpy(reinterpret_cast<char*>(prop) + offsetof(typTisoProperty, dValues), p.values.data(), sizeof p.values);
  prop->lValue2 = p.flag;
  return 0;
}

}  // extern "C"
