// The anchor calculation report and the result list as Word documents. The
// Word form shows what the printed form shows: the printer form lays the
// pages out (its chapters, its heading numbers, its formatted values), and
// every form of those pages is written into its Word twin (a template of the
// same name, generated from the form source and laid out like the form) with
// the texts and pictures its fields took. A page of the printed report is a
// page of the document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "anchor/report/engine/basReport.h"
#include "platform/word/Word.h"

namespace basReportDoc {

// Called between two forms with the forms written so far and their number:
// the window shows the progress and lets its events run (the wait window's
// cancel calls AbortOutput(2) on the document meanwhile).
using Between = std::function<void(int done, int total)>;

// The Word template of a drawn form: "共通A.jfm" page 1 is "共通A.doc", its
// page 2 "共通A.p2.doc" (delivered as .docx).
std::string TemplateOf(const report::PlacedForm& f);

// Writes the pages from page firstPage on (1-based; 0 and 1 mean all) into
// the open document: each form into its twin with its field texts and
// pictures (a field handed a number in the format its caller gave for the
// document, else in the twin's own number format for the unit system where
// the twin has one), a page break between two pages; the
// page frame (PG) is left to the document's own page numbers and empty pages
// are left out. False when the run stopped: cancelled (state 2) or a
// template that cannot be read (LastErrorText says which).
bool WritePages(const report::PageList& pages, word::KorvelWord& w, int16_t firstPage, const Between& between,
                int16_t unit = 0);

// How a Word run ended.
enum : int16_t {
  WordWritten = 0,    // the document was written (w.WrittenPath())
  WordCancelled = 1,  // the user stopped it: nothing written
  WordNotBegun = 2,   // no document could be begun (LastErrorText says why)
  WordFailed = 3,     // a template is missing or the report could not be laid out: nothing written
  WordNoRows = 4,     // the list has no result row: nothing begun, nothing written
};

// The documents the output dialog chose (selection document, design
// calculation report) of the chosen row, written to w.OutputPath. A failing
// write of the finished document raises vb::VbError (word::errWrite) and
// leaves no file.
int16_t OutputReportWord(const basReport::ReportInput& in, basReport::ReportState& st, word::KorvelWord& w,
                         int16_t firstPage = 0, const Between& between = {});
// The result list ("アンカーの設計計算一覧表"), every result row in the order shown;
// without a result row no document is begun (WordNoRows).
int16_t OutputListWord(const basReport::ReportInput& in, basReport::ReportState& st, word::KorvelWord& w,
                       int16_t firstPage = 0, const Between& between = {});

}  // namespace basReportDoc
