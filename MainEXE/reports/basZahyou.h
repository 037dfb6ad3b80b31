// The coordinate tables of the cross-section: one table per line (ground
// surface, stratum lines with points, slip surface, anchorage ground), three
// points a row, the segment shapes of the slip surface and the anchorage
// ground, then the strata with a soil class. Printed through the report
// engine (report type 3, form "Zahyou2.jfm") and written as a Word document
// from the "Zahyou2_*" templates. Plain C++.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/terrain/TerrainData.h"
#include "platform/report/Report.h"
#include "platform/word/Word.h"

namespace basZahyou {

std::string GetKeijyouName(int16_t code);
std::string GetDoshitsuName(int16_t code);
int16_t GetDoshitsuCode(const std::string& name);

struct Input {
  const TerrainData* t = nullptr;
  bool printPageNo = true;
  std::string folder;  // "<program>/KorvelAuto/": forms and templates
};

// The lines in the order of the tables: index and title.
std::vector<std::pair<int, std::string>> Lines(const TerrainData& t);

// Rows of a table of n points: n up to 5 one point a row, else three.
int RowCount(int n);

// The printed tables; the page count.
int16_t PrintZahyou(report::ReportEngine& e, const Input& in);

// The tables into an open Word document (the run is the caller's).
void WordOutZahyouBody(word::KorvelWord& w, const Input& in);
// The library run of the coordinate tables: start, state, tables, page
// numbers and A4 landscape set-up, end; basWordOut::State() tells how it went.
void WordOutZahyou(word::KorvelWord& w, const Input& in);

}  // namespace basZahyou
