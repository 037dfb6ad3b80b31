// The printed cost list by layout (report type 4 of the preview): one row per
// layout case in the order the results window shows them, page 1 with the
// condition header and 10 cases, every further page 25, on A4 landscape,
// composed from the forms of "KorvelAuto\" through the report engine.
// Plain C++.
#pragma once

#include <cstdint>
#include <string>

#include "MainEXE/reports/KekkaListText.h"
#include "platform/report/Report.h"

namespace basPreview {

// "ページ.jfm" (of the engine's form folder) at the current offset; its number only when page numbers are on.
void PrintListPageNo(report::ReportEngine& e, int16_t page, const kekkalist::Input& in);
// "List_Header.jfm", the conditions of the first page, at the current offset.
void PrintListHeader(report::ReportEngine& e, const kekkalist::Input& in);

}  // namespace basPreview

namespace MathModule {

// The whole job into the work file "ANC_SET.rdf" of in.folder; the page
// count. zoom (per cent) scales the vertical steps; days 1 adds the
// construction days and drops the lengths per section. A failure of the
// set-up or of the end of the job goes to the message box with its text.
int16_t PrintKekkaList(report::ReportEngine& e, int16_t zoom, int16_t days, const kekkalist::Input& in);
void PrintKekkaListPage(report::ReportEngine& e, int16_t page, int16_t zoom, int16_t days, const kekkalist::Input& in);
// Fills and draws case row `row` (from 0) with the row form already chosen.
void PrintKekkaListRow(report::ReportEngine& e, int row, int16_t days, const kekkalist::Input& in);
// The unit and caption fields of the column titles, then draws them.
void SetKekkaListUnits(report::ReportEngine& e, int16_t hanType);

// File names of the forms of a group, days flag and maintenance choice.
std::string TitleForm(kekkalist::HanGroup g, int16_t days, bool ijikanri);
std::string RowForm(kekkalist::HanGroup g, int16_t days, bool ijikanri);
std::string EndLineForm(kekkalist::HanGroup g);

}  // namespace MathModule
