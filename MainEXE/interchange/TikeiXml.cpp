/*
 * Converts terrain data to XML and back. Writing gathers lines and polygons as features, collects
 * their points in one vertex table without duplicates, and lets each feature refer to points by
 * index. Reading resolves those indices into a TikeiXmlData; only the separate ApplyTikeiXml
 * changes the terrain, so a refused file leaves it as it was. Inside the parser faults travel as
 * exceptions and come out as a message with an empty result. The vertex table is process-wide and
 * unlocked, and each write clears it first, so two writes must not overlap.
 */
#include "MainEXE/interchange/TikeiXml.h"

#include <cmath>
#include <cstdio>

#include "MainEXE/project/VersionInfo.h"
#include "common/dbxml/XMLModule.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace ConectXML {
namespace {

// A point's position in this vector is its number in the file, so entries must not be reordered or
// removed between filling the table and writing the features.
struct VertexTable {
  std::vector<typZahyou> points;
};
VertexTable& Table() {
  static VertexTable* t = new VertexTable();
  return *t;
}

// The tolerance is far finer than the three decimals written: 1.0001 and 1.0004 stay two vertices
// although both are written as 1.000.
bool Same(const typZahyou& a, const typZahyou& b) {
  return std::fabs(a.X - b.X) < 0.000001 && std::fabs(a.Y - b.Y) < 0.000001;
}

// The text carries no leading zeros: 255 gives FF and 0 gives 0. The cast to unsigned makes a
// negative value eight digits long, which the buffer holds.
std::string Hex(int32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<uint32_t>(v));
  return buf;
}

// One FEATURE element before it is written. codes runs parallel to points and is borrowed from the
// terrain, so a Feature must not outlive its TerrainData; nullptr means that no ARC_TYPE is
// written. polygon picks PAINT_COLOR over LINE_COLOR.
struct Feature {
  const char* type;
  std::string name;
  bool polygon;
  std::string colour;
  std::vector<typZahyou> points;
  const int16_t* codes;  // slip surface and anchorage ground
};

std::vector<typZahyou> LineOf(const TerrainData& t, int line) {
  std::vector<typZahyou> out;
  // A negative count gives an empty line, and one that is too large stops at the end of the row.
  const int n = std::clamp<int>(t.TikeiZahyouCount[static_cast<size_t>(line)], 0, kLinePoints);
  for (int i = 0; i < n; ++i) out.push_back(t.TikeiZahyou[static_cast<size_t>(line)][static_cast<size_t>(i)]);
  return out;
}

// The ground, slip and anchorage lines are listed even when they have no points; stratum lines
// without points and polygons without a soil number are left out. The order here is the order in
// the file.
std::vector<Feature> Features(const TerrainData& t, const std::array<int32_t, 11>& colours) {
  std::vector<Feature> f;
  f.push_back({"FT_GROUND", "地表面", false, "000000", LineOf(t, kGroundLine), nullptr});
  f.push_back({"FT_SLIDE", "すべり面", false, "0000FF", LineOf(t, kSlipLine), t.SuberiPointType.data()});
  f.push_back({"FT_TEITYAKU", "定着地盤", false, "000000", LineOf(t, kAnchorageLine), t.TeityakuPointType.data()});
  for (int k = 1; k <= 20; ++k) {
    // The three fixed lines come first, so stratum 1 is row 3 and stratum 20 is row 22.
    const int line = k + 2;
    if (t.TikeiZahyouCount[static_cast<size_t>(line)] <= 0) continue;
    f.push_back({"FT_STRATUM_LINE", "地層線" + std::to_string(k), false, "000000", LineOf(t, line), nullptr});
  }
  for (int i = 0; i < 20; ++i) {
    const int16_t soil = t.TisouDoshituNo[static_cast<size_t>(i)];
    if (soil <= 0) continue;
    const TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(i)];
    // The colour array has 11 entries, so 10 is the last soil with a colour of its own; soil 11
    // and above get 0.
    Feature g{"FT_STRATUM_POLYGON", terrain::DoshitsuName(soil), true, Hex(soil <= 10 ? colours[static_cast<size_t>(soil)] : 0), {}, nullptr};
    for (int j = 0; j < std::clamp<int>(p.Points, 0, kPolygonPoints); ++j)
      g.points.push_back({p.X[static_cast<size_t>(j)], p.Y[static_cast<size_t>(j)]});
    f.push_back(std::move(g));
  }
  return f;
}

// Raised inside the reader for any fault; the caller turns it into the
// message and reads nothing.
struct Fault {};

int32_t IntField(const std::string& text) {
  const std::string t = vb::Trim(text);
  if (!vb::IsNumeric(t)) throw Fault{};
  const double v = vb::CDbl(t);
  // Fractions are refused, as in 12.5. The bound of 1e9 keeps the cast below the int32_t limit of
  // about 2.147e9 and also stops infinity.
  if (v != std::floor(v) || std::fabs(v) > 1e9) throw Fault{};
  return static_cast<int32_t>(v);
}

double RealField(const std::string& text) {
  const std::string t = vb::Trim(text);
  if (!vb::IsNumeric(t)) throw Fault{};
  const double v = vb::CDbl(t);
  // An infinite or NaN result is refused here, so the range checks and the terrain see finite
  // values only.
  if (!std::isfinite(v)) throw Fault{};
  return v;
}

// A number that must lie in the range its field has in the windows; one
// outside refuses the file with the field and the range named.
struct OutOfRange {
  std::string text;
};
// Text that is not a number raises Fault before the range is looked at. The message quotes the
// text as it stands in the file, trimmed, and not the converted number.
double RangedField(const std::string& text, const geo::Range& r, const char* what) {
  const double v = RealField(text);
  if (!r.Holds(v))
    throw OutOfRange{std::string(what) + "（" + vb::Trim(text) + "）が範囲（" + vb::Format(r.lo, "0.000") + "～" +
                     vb::Format(r.hi, "0.000") + "）を外れています。"};
  return v;
}

// Looks at direct children only and passes over text and comments. An empty node comes back when
// none matches, so callers test the result before using it.
xml::Node FirstChild(const xml::Node& n, std::string_view name) {
  for (const xml::Node& c : n.Children())
    if (c.type() == xml::Node::Type::Element && c.Name() == name) return c;
  return {};
}

// An empty name takes every child element whatever it is called; the order of the document is
// kept.
std::vector<xml::Node> ChildElements(const xml::Node& n, std::string_view name) {
  std::vector<xml::Node> out;
  for (const xml::Node& c : n.Children())
    if (c.type() == xml::Node::Type::Element && (name.empty() || c.Name() == name)) out.push_back(c);
  return out;
}

// Parses the bytes; false with the parser's reason.
bool Load(xml::Document& doc, std::string_view bytes, XmlMessage& msg) {
  try {
    doc.LoadBytes(bytes);
    // Raised as a VbError so that a document without a root leaves through the same handler as a
    // parse error.
    if (!doc.DocumentElement()) throw vb::VbError(xml::errParse, "ConectXML", "ルート要素がありません。");
    return true;
  } catch (const vb::VbError& e) {
    msg = {e.Description(), false};
    return false;
  }
}

bool TooMany(const xml::Document& doc) {
  for (const xml::Node& f : doc.Root().ElementsByTagName("FEATURE")) {
    // A polygon's points are never read (the window builds the polygons
    // again from the lines), and the writer's polygons join the ground and a
    // stratum line, so they may well pass 400: only the lines are limited.
    const xml::Node type = FirstChild(f, "FEATURE_TYPE");
    if (type && GetNodeText(type, "") == "FT_STRATUM_POLYGON") continue;
    const xml::Node shape = FirstChild(f, "SHAPE");
    // Each feature is counted by itself, not the sum over the file, and a count equal to the limit
    // still passes.
    if (shape && ChildElements(shape, "VERTEX_NUM").size() > kTikeiXmlMaxPoints) return true;
  }
  return false;
}

// A file past the bound is refused by its size before it is read; a pipe
// without a writer reads empty rather than wait.
std::optional<std::string> FileBytes(const std::string& path, XmlMessage& msg) {
  std::string text;
  // The bound 64u << 20 is 64 times 1,048,576, or 67,108,864 bytes.
  if (sys::ReadFileBounded(path, 64u << 20, text) != sys::FileRead::kRead) {
    msg = {"ファイル " + path + " を読み込めません。", true};
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::string TooManyPointsMessage() {
  return "Plimo共通地形XMLファイルの座標点が" + std::to_string(kTikeiXmlMaxPoints) + "点を超えているため、読み込みできません。";
}

void ClearVertexTable() { Table().points.clear(); }

// A point within the tolerance of an earlier one adds nothing, so the first of them keeps its
// number and its coordinates stand for both.
void AddVertex(const typZahyou& p) {
  if (FindVertex(p) < 0) Table().points.push_back(p);
}

// Scans from the front and returns the first match, or -1. AddVertex uses the same test, so every
// finite point that was added is found again when the features are written.
int32_t FindVertex(const typZahyou& p) {
  const auto& v = Table().points;
  for (size_t i = 0; i < v.size(); ++i)
    if (Same(v[i], p)) return static_cast<int32_t>(i);
  return -1;
}

int32_t VertexCount() { return static_cast<int32_t>(Table().points.size()); }

// Text that is empty or only blanks counts as missing and gives def.
std::string GetNodeText(const xml::Node& node, const std::string& def) {
  const std::string t = vb::Trim(node.Text());
  return t.empty() ? def : t;
}

// Fields count from 1. For "a,b,c", field 2 drops "a," in the first round and returns "b" in the
// second. Asking past the end returns the last field, so field 5 gives "c" and not an empty text;
// n of 0 or less returns the whole text.
std::string GetField(std::string_view text, std::string_view sep, int n) {
  if (n <= 0 || sep.empty()) return std::string(text);
  for (int round = 1;; ++round) {
    const size_t at = text.find(sep);
    if (round == n) return std::string(at == std::string_view::npos ? text : text.substr(0, at));
    if (at == std::string_view::npos) return std::string(text);
    text.remove_prefix(at + sep.size());
  }
}

std::string TikeiXmlBytes(const TerrainData& t, const TikeiSite& site, const std::array<int32_t, 11>& soilColours) {
  const std::vector<Feature> features = Features(t, soilColours);
  // The table has to be complete before the document is built, because VERTEX_LIST is written
  // ahead of the features and their VERTEX_NUM values are looked up in it.
  ClearVertexTable();
  for (const Feature& f : features)
    for (const typZahyou& p : f.points) AddVertex(p);

  xml::Document doc;
  doc.AppendProcessingInstruction("xml", R"(version="1.0" encoding = "shift_jis")");
  xml::Node top = doc.Root();
  xml::Node root, node, sub;
  XMLModule::AddElement(doc, top, root, "PLIMO_APP_COMMON_DATASTRUCTURE");
  XMLModule::AddTextElement(doc, root, "FILE_VERSION", "1.00");
  XMLModule::AddElement(doc, root, node, "APPLICATION");
  XMLModule::AddTextElement(doc, node, "APP_NAME", "KORVEL");
  XMLModule::AddTextElement(doc, node, "APP_VER",
                            vb::Format(versiontexts::kAppMajor, "0") + "." + vb::Format(versiontexts::kAppMinor, "00"));
  XMLModule::AddElement(doc, root, node, "SITE");
  XMLModule::AddTextElement(doc, node, "SITE_NAME", site.distName);
  XMLModule::AddTextElement(doc, node, "LINE_NAME", site.lineName);
  XMLModule::AddTextElement(doc, node, "NOTE", site.note);
  const typHyoujiHani& h = t.HyoujiHani;
  auto num = [](double v) { return vb::CStr(v); };
  XMLModule::AddTextElement(doc, node, "AREA", num(h.Xmin) + "," + num(h.Xmax) + "," + num(h.Ymin) + "," + num(h.Ymax));
  // The pair is written twice: spacings 1 and 2 give 1,2,1,2. The parser takes the first two
  // fields.
  XMLModule::AddTextElement(doc, node, "GRID", num(h.GridX) + "," + num(h.GridY) + "," + num(h.GridX) + "," + num(h.GridY));
  XMLModule::AddElement(doc, root, node, "VERTEX_LIST");
  const auto& v = Table().points;
  for (size_t i = 0; i < v.size(); ++i)
    XMLModule::AddTextElement(doc, node, "VERTEX",
                              std::to_string(i) + "," + vb::Format(v[i].X, "0.000") + "," + vb::Format(v[i].Y, "0.000"));
  for (const Feature& f : features) {
    XMLModule::AddElement(doc, root, node, "FEATURE");
    XMLModule::AddTextElement(doc, node, "FEATURE_TYPE", f.type);
    XMLModule::AddTextElement(doc, node, "NAME", f.name);
    XMLModule::AddElement(doc, node, sub, "PROPERTY");
    XMLModule::AddTextElement(doc, sub, f.polygon ? "PAINT_COLOR" : "LINE_COLOR", f.colour);
    // A feature without points gets no SHAPE, which the parser reads back as an empty line.
    if (f.points.empty()) continue;
    XMLModule::AddElement(doc, node, sub, "SHAPE");
    for (size_t i = 0; i < f.points.size(); ++i) {
      XMLModule::AddTextElement(doc, sub, "VERTEX_NUM", std::to_string(FindVertex(f.points[i])));
      // ARC_TYPE follows its VERTEX_NUM as a sibling. The parser collects the two names separately
      // and pairs them by position, so every point needs one as soon as any has one.
      if (f.codes) XMLModule::AddTextElement(doc, sub, "ARC_TYPE", std::to_string(f.codes[i]));
    }
  }
  return doc.SaveBytes();
}

void WriteTikeiXml(const std::string& path, const TerrainData& t, const TikeiSite& site,
                   const std::array<int32_t, 11>& soilColours) {
  // The bytes are finished before the folder or file is touched, so a failure while building
  // leaves an existing file alone. Nothing is caught here; exceptions reach the caller.
  const std::string bytes = TikeiXmlBytes(t, site, soilColours);
  XMLModule::MakeFolderOfPath(path);
  sys::WriteFileAtomic(path, bytes);
}

// Tests only that the XML parses and that the lines stay within the point limit. Names, numbers
// and ranges are checked by ParseTikeiXml, which may still refuse a file that passes here.
bool CheckTikeiXmlBytes(std::string_view bytes, XmlMessage& msg) {
  xml::Document doc;
  if (!Load(doc, bytes, msg)) return false;
  if (TooMany(doc)) {
    msg = {TooManyPointsMessage(), true};
    return false;
  }
  return true;
}

bool CheckTikeiXml(const std::string& path, XmlMessage& msg) {
  const auto bytes = FileBytes(path, msg);
  // When reading fails, && skips the check and msg keeps the reason set by FileBytes.
  return bytes && CheckTikeiXmlBytes(*bytes, msg);
}

std::optional<TikeiXmlData> ParseTikeiXml(std::string_view bytes, XmlMessage& msg) {
  xml::Document doc;
  if (!Load(doc, bytes, msg)) return std::nullopt;
  if (TooMany(doc)) {
    msg = {TooManyPointsMessage(), true};
    return std::nullopt;
  }
  TikeiXmlData d;
  try {
    // The element must exist but may be empty. Only the part before the first comma is taken, so
    // "A,B" gives "A".
    auto text = [&](const char* xpath) {
      const xml::Node n = doc.SelectSingleNode(xpath);
      if (!n) throw Fault{};
      return GetField(GetNodeText(n, ""), ",", 1);
    };
    d.site = {text("//SITE/SITE_NAME"), text("//SITE/LINE_NAME"), text("//SITE/NOTE")};
    const xml::Node area = doc.SelectSingleNode("//SITE/AREA"), grid = doc.SelectSingleNode("//SITE/GRID");
    if (!area || !grid) throw Fault{};
    const std::string a = GetNodeText(area, ""), g = GetNodeText(grid, "");
    d.xmin = RangedField(GetField(a, ",", 1), kDisplayRange, "表示範囲のX座標");
    d.xmax = RangedField(GetField(a, ",", 2), kDisplayRange, "表示範囲のX座標");
    d.ymin = RangedField(GetField(a, ",", 3), kDisplayRange, "表示範囲のY座標");
    d.ymax = RangedField(GetField(a, ",", 4), kDisplayRange, "表示範囲のY座標");
    d.gridX = RangedField(GetField(g, ",", 1), kIntervalRange, "グリッドの間隔");
    d.gridY = RangedField(GetField(g, ",", 2), kIntervalRange, "グリッドの間隔");

    // Every vertex must be a number; only those a line takes must lie in the
    // coordinates' range (a polygon's bottom is the display range's, which
    // may lie beyond, and its points are never read).
    std::vector<typZahyou> vertices;
    // Kept in step with vertices, so a range message can quote the coordinate as the file has it.
    std::vector<std::pair<std::string, std::string>> vertexTexts;
    if (const xml::Node list = doc.SelectSingleNode("//VERTEX_LIST")) {
      for (const xml::Node& v : ChildElements(list, "")) {
        const std::string t = GetNodeText(v, "");
        if (t.find(',') == std::string::npos) throw Fault{};
        // The number in field 1 is not read: a vertex is known by its position in the list, so an
        // entry 7,1.000,2.000 standing first is vertex 0.
        vertexTexts.emplace_back(GetField(t, ",", 2), GetField(t, ",", 3));
        vertices.push_back({RealField(vertexTexts.back().first), RealField(vertexTexts.back().second)});
      }
    }
    int strata = 0, polygons = 0;
    for (const xml::Node& f : doc.Root().ElementsByTagName("FEATURE")) {
      const xml::Node typeNode = FirstChild(f, "FEATURE_TYPE");
      const std::string type = typeNode ? GetNodeText(typeNode, "") : "";
      const xml::Node shape = FirstChild(f, "SHAPE");
      const bool line = type == "FT_GROUND" || type == "FT_SLIDE" || type == "FT_TEITYAKU" || type == "FT_STRATUM_LINE";
      std::vector<typZahyou> points;
      std::vector<int16_t> codes;
      if (shape) {
        const auto nums = ChildElements(shape, "VERTEX_NUM");
        const auto arcs = ChildElements(shape, "ARC_TYPE");
        for (size_t i = 0; i < nums.size(); ++i) {
          // With one number per element, GetField returns that number for every i: at 0 it gives
          // the whole text, and at 3 it finds no separator and gives the text that is left.
          const int32_t k = IntField(GetField(GetNodeText(nums[i], ""), " ", static_cast<int>(i)));
          // Checked for every feature, polygons and unknown types included. With five vertices 0
          // to 4 pass; without a VERTEX_LIST any reference is a fault.
          if (k < 0 || static_cast<size_t>(k) >= vertices.size()) throw Fault{};
          if (line) {
            const auto& [x, y] = vertexTexts[static_cast<size_t>(k)];
            RangedField(x, kCoordinateRange, "座標点のX座標");
            RangedField(y, kCoordinateRange, "座標点のY座標");
          }
          points.push_back(vertices[static_cast<size_t>(k)]);
        }
        // A shape without any ARC_TYPE is accepted and leaves codes empty, which ApplyTikeiXml
        // turns into zeros.
        if (!arcs.empty()) {
          if (arcs.size() != nums.size()) throw Fault{};
          for (size_t i = 0; i < arcs.size(); ++i) {
            const int32_t c = IntField(GetField(GetNodeText(arcs[i], ""), " ", static_cast<int>(i)));
            if (c < 0 || c > 5) throw Fault{};
            codes.push_back(static_cast<int16_t>(c));
          }
        }
      }
      if (type == "FT_GROUND") {
        // Consecutive repeats (as read) merged, kept points rounded to 0.001.
        std::vector<typZahyou>& g = d.lines[kGroundLine];
        // If the type occurs more than once the last feature stands, as it does for the slip and
        // anchorage lines, which are assigned whole.
        g.clear();
        for (size_t i = 0; i < points.size(); ++i)
          if (i == 0 || points[i].X != points[i - 1].X || points[i].Y != points[i - 1].Y)
            g.push_back({vb::FormatRound(points[i].X, 3), vb::FormatRound(points[i].Y, 3)});
      } else if (type == "FT_SLIDE" || type == "FT_TEITYAKU") {
        const bool slip = type == "FT_SLIDE";
        d.lines[slip ? kSlipLine : kAnchorageLine] = points;
        (slip ? d.slipTypes : d.anchorageTypes) = codes;
      } else if (type == "FT_STRATUM_LINE") {
        // Rows are given out in order of appearance, whatever number the NAME carries: the first
        // stratum line goes to row 3, the twentieth to row 22, and a further one is a fault.
        if (++strata > 20) throw Fault{};
        d.lines[static_cast<size_t>(strata + 2)] = points;
      } else if (type == "FT_STRATUM_POLYGON") {
        if (++polygons > kStrata) throw Fault{};
        const xml::Node name = FirstChild(f, "NAME");
        const xml::Node first = name ? name.FirstChild() : xml::Node{};
        // A polygon without a name still adds a 0, so the soils after it keep their positions.
        d.soils.push_back(first ? terrain::DoshitsuCode(first.Value()) : 0);
      }
    }
  } catch (const Fault&) {
    // d is dropped on every fault, so the caller never sees partly read data.
    msg = {kTikeiXmlFailed, true};
    return std::nullopt;
  } catch (const OutOfRange& e) {
    msg = {std::string(kTikeiXmlFailed) + "\n" + e.text, true};
    return std::nullopt;
  } catch (const vb::VbError&) {
    msg = {kTikeiXmlFailed, true};
    return std::nullopt;
  }
  return d;
}

std::optional<TikeiXmlData> ReadTikeiXml(const std::string& path, XmlMessage& msg) {
  const auto bytes = FileBytes(path, msg);
  if (!bytes) return std::nullopt;
  return ParseTikeiXml(*bytes, msg);
}

// Overwrites the lines, their point types and the display range of t, but leaves TisouPolygons
// alone; those have to be rebuilt from the new lines. soilColours may be nullptr, and the colours
// then stay as they are.
void ApplyTikeiXml(const TikeiXmlData& d, TerrainData& t, const std::array<int32_t, 11>* soilColours) {
  for (int line = 0; line < kSavedLines; ++line) {
    const auto& pts = d.lines[static_cast<size_t>(line)];
    auto& row = t.TikeiZahyou[static_cast<size_t>(line)];
    // Cleared first so that no points of a longer earlier line remain behind the new count.
    row.fill(typZahyou{});
    // Points beyond the row's capacity are dropped and the stored count is cut to match.
    const size_t n = std::min<size_t>(pts.size(), kLinePoints);
    std::copy_n(pts.begin(), n, row.begin());
    t.TikeiZahyouCount[static_cast<size_t>(line)] = static_cast<int16_t>(n);
  }
  // The codes read may be fewer than the points or absent altogether; whatever the copies below do
  // not reach stays 0.
  t.SuberiPointType.fill(0);
  t.TeityakuPointType.fill(0);
  std::copy_n(d.slipTypes.begin(), std::min<size_t>(d.slipTypes.size(), kLinePoints), t.SuberiPointType.begin());
  std::copy_n(d.anchorageTypes.begin(), std::min<size_t>(d.anchorageTypes.size(), kLinePoints), t.TeityakuPointType.begin());
  // Only as many entries as polygons were read are replaced; soil numbers after them keep what t
  // already held.
  for (size_t i = 0; i < d.soils.size() && i < t.TisouDoshituNo.size(); ++i) {
    const int16_t soil = d.soils[i];
    t.TisouDoshituNo[i] = soil;
    // Else the strata read back would be filled with the cleared colour.
    if (soilColours && soil >= 1 && soil <= 10) t.TisouColor[i] = (*soilColours)[static_cast<size_t>(soil)];
  }
  typHyoujiHani& h = t.HyoujiHani;
  h.Xmin = d.xmin, h.Xmax = d.xmax, h.Ymin = d.ymin, h.Ymax = d.ymax;
  h.GridX = d.gridX, h.GridY = d.gridY;
}

}  // namespace ConectXML
