// The common terrain XML ("Plimo共通地形データ（XML形式）"): the cross-section's
// ground surface, slip surface, anchorage ground, stratum lines and stratum
// polygons with the project's names and the display range, in Shift_JIS.
// Reading is all or nothing: a file is parsed into TikeiXmlData, which the
// window applies only when the whole file was read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MainEXE/terrain/TerrainData.h"
#include "platform/xml/xml.h"

namespace ConectXML {

// District name, survey-line name and remarks of the slope-anchor record.
struct TikeiSite {
  std::string distName, lineName, note;
  bool operator==(const TikeiSite&) const = default;
};

// A message for the window: the text and whether it bears the exclamation icon.
struct XmlMessage {
  std::string text;
  bool exclamation = false;
};

inline constexpr int kTikeiXmlMaxPoints = 400;
// The ends of the display range a file may give: those the window sets
// itself reach past the coordinates' range (after a CAD import a grid
// interval or two beyond the points, rounded out to whole intervals), but
// stay within twice it.
inline constexpr geo::Range kDisplayRange{2 * kCoordinateRange.lo, 2 * kCoordinateRange.hi};
inline constexpr const char* kTikeiXmlFailed = "Plimo共通地形XMLファイルの読込みに失敗しました。";
std::string TooManyPointsMessage();

// What a file brings into the cross-section.
struct TikeiXmlData {
  TikeiSite site;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, gridX = 0, gridY = 0;
  // Terrain lines 0 (ground), 1 (slip surface), 2 (anchorage ground) and
  // 3..22 (stratum lines 1..20).
  std::array<std::vector<typZahyou>, kSavedLines> lines;
  std::vector<int16_t> slipTypes, anchorageTypes;
  // Soil numbers of the polygon slots, from slot 0.
  std::vector<int16_t> soils;
};

// ---- the vertex table of the writer (points equal within 1e-6 are one)
void ClearVertexTable();
void AddVertex(const typZahyou& p);
// The number of the first equal point; -1 when there is none.
int32_t FindVertex(const typZahyou& p);
int32_t VertexCount();

// The node's text without blanks around; the default when that is empty.
std::string GetNodeText(const xml::Node& node, const std::string& def);
// The n-th field (from 1) of text split at sep; the last field when there
// are fewer; the whole text for n <= 0.
std::string GetField(std::string_view text, std::string_view sep, int n);

// The document of the cross-section t (its stratum polygons as they were
// last built), the names and the fill colours of the soil classes 0..10.
std::string TikeiXmlBytes(const TerrainData& t, const TikeiSite& site, const std::array<int32_t, 11>& soilColours);
// Creates the folder when missing and replaces the file atomically; raises
// vb::VbError when it cannot be written.
void WriteTikeiXml(const std::string& path, const TerrainData& t, const TikeiSite& site,
                   const std::array<int32_t, 11>& soilColours);

// True when the file parses and no feature has more than 400 points.
bool CheckTikeiXml(const std::string& path, XmlMessage& msg);
bool CheckTikeiXmlBytes(std::string_view bytes, XmlMessage& msg);
// The whole file, or nothing with the message that says why.
std::optional<TikeiXmlData> ReadTikeiXml(const std::string& path, XmlMessage& msg);
std::optional<TikeiXmlData> ParseTikeiXml(std::string_view bytes, XmlMessage& msg);
// Into a cross-section the window has cleared: the lines, their point
// types, the polygon soil numbers and the display range. With the fill
// colours of the soil classes 0..10, a stratum read with a class takes its
// class's colour, as choosing the class in the strata grid gives it.
void ApplyTikeiXml(const TikeiXmlData& d, TerrainData& t, const std::array<int32_t, 11>* soilColours = nullptr);

}  // namespace ConectXML
