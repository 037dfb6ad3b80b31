// What the cross-section window does with a data-file import once the
// reader has filled the import buffer (TvekIn::ReadTvekFile): the size
// check, the copy into the terrain lines, the display range, the strata
// offered for their soil classes and the soils given back to the strata
// recognised from the imported lines. No window here; the window asks its
// questions between these steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/terrain/TerrainData.h"

namespace tvekimport {

// Lines of more points are refused.
inline constexpr int kPointLimit = 400;
// A recognised stratum takes an imported polygon's soil when their label
// points are this close in x and in y.
inline constexpr double kLabelMatch = 0.5;

// The soil classes of the dialog, by code (0 未設定 .. 10 硬岩).
inline constexpr std::array<const char*, 11> kSoilChoices = {
    "未設定", "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土", "砂 礫", "玉 石", "軟岩", "中硬岩", "硬 岩"};

// The message that refuses the buffer's lines, or nothing when they fit.
std::optional<std::string> SizeRefusal(const TvekIn::State& s);

// The buffer's ground, slip surface (with its codes) and stratum lines into
// lines 0, 1 and 3.. of t, each coordinate rounded to 3 decimals. The
// ground keeps its valid points without consecutive repeats; the other
// lines keep every point at its place (one outside the valid range keeps
// the reset value there). A count of -1 is an empty line.
void CopyLines(const TvekIn::State& s, TerrainData& t);

// The display range of a data-file import: the extents of all lines widened
// to the case's own range, with the grid and scale intervals of a new view.
void DataFileRange(TerrainData& t, const typCasePac& pac);

// The imported strata for the soil dialog: names and soils in polygon
// order, with the number of those that have a stratum name.
struct ImportedStrata {
  int16_t named = 0;
  std::vector<std::string> names;  // polygon order
  std::vector<std::string> soils;
  std::vector<int32_t> colours;
};
ImportedStrata CollectStrata(const TvekIn::State& s);

// The soils chosen in the dialog (codes[j] for imported polygon j) given to
// the strata recognised in t: each takes the name of the first imported
// polygon whose label point matches its own, and that polygon's soil and
// colour unless its soil is 未設定.
void ApplySoils(TerrainData& t, const TvekIn::State& s, const std::vector<int16_t>& codes);

// ---- the case-selection dialog, without its window

struct CaseRow {
  std::string name;  // UTF-8
  std::string type;  // 繰返し円弧 or 指定すべり面
};
// One row per case from case 1 on (case 0 is never offered).
std::vector<CaseRow> CaseRows(const std::vector<std::string>& names, const std::vector<bool>& repeat);
inline constexpr const char* kChooseCase = "ケース名を選択してください。";
// The case of the selected row (rows from 0), or -1 when none is selected.
int32_t ChosenCase(int selectedRow, size_t rows);

}  // namespace tvekimport
