// The simple report ("簡易報告書") of the layout case shown in the
// cross-section window: the site texts, the cross-section picture, the
// landslide and anchor design conditions and the anchor result of the case,
// then the table of its anchor rows with the totals. Printed through the
// report engine (report type 0) and written as a Word document from the
// templates. Plain C++: the window hands in everything it reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "platform/report/Report.h"
#include "platform/word/Word.h"

namespace kani {

struct StageRow {
  double freeLen = 0;     // m
  double ancLen = 0;      // anchor length = anchor body + free length, m
  double slope = 0;       // slip-surface gradient at the row, degrees
};

struct Input {
  typANCINF anc{};        // the slope-anchor record of the case
  int16_t unit = 1;       // 1 SI
  TypKekka row{};         // the case
  std::vector<StageRow> stages;  // top to bottom
  double bodyLen = 0;     // the panel's anchor-body length of the case
  int16_t caseNo = 1;     // the panel's counter, from 1
  // The summary grid: the average slip-surface gradient and its kind.
  std::string avgSlope, avgKind;
  std::string picture;    // the cross-section figure
  // What the anchor component answers for the record.
  std::string calcType, comment;
  float pr = 0;
  bool pfs = false, fo = false;
  int16_t resultCount = 0;
  // The printer's fonts for the script-l symbol.
  bool mtExtra = false, timesNewRoman = false;
  bool printPageNo = true;
  std::string autoFolder;  // "<program>/KorvelAuto/"
  std::string formFolder;  // "<program>/KorvelData/form/"
};

// Tendon entry of the case: case number n wrapped round the result count.
int TendonEntry(int16_t caseNo, int16_t resultCount);
// Pages of the printed report from the number of stages.
int16_t CountSimpleReportPages(int stages);

// Raised -1 round: value x 100 to a 16-bit integer (ties to even) / 100.
double Round2(double v);

}  // namespace kani

namespace basPreview {

// Report type 0 into the engine; z the viewer's zoom (100 printing). The
// page count.
int16_t PrintSimpleReport(report::ReportEngine& e, int32_t z, const kani::Input& in);

// The script-l length symbol in a field.
void SetScriptLField(report::ReportEngine& e, const std::string& field, bool mtExtra, bool timesNewRoman);

}  // namespace basPreview

namespace basWordOut {

// Template folder, the two parts, page numbers and A4 portrait set-up.
void KaniReportFrame(word::KorvelWord& w, const kani::Input& in);
void KaniReportConditions(word::KorvelWord& w, const kani::Input& in);
void KaniReportLengthTable(word::KorvelWord& w, const kani::Input& in);

// The library run of the simple report (mode 2): start, state, frame, end;
// State().WordOutCancelled and State().LastError tell how it went.
void WordOutKaniReport(word::KorvelWord& w, const kani::Input& in);

}  // namespace basWordOut
