// The selection conditions of the anchor methods ("選定条件"): the check marks
// of the method search, group by group, and the methods and standards of the
// slope anchors' tendon table; one printed page through the report engine
// and the same sheets as a Word document. Plain C++.
#pragma once

#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"
#include "anchor/selection/CDataCheck.h"
#include "platform/report/Report.h"
#include "platform/word/Word.h"

namespace basPreview {

struct SelectConditionInput {
  const CDataCheck* check = nullptr;
  const typANCINF* anc = nullptr;
  std::string formPath;  // the program folder's KorvelAuto folder
};

// The job (report type 2): form "選定条件.jfm", one page; the page count.
int16_t PrintSelectCondition(report::ReportEngine& e, const SelectConditionInput& in);
// The page inside an open job; 1.
int16_t PrintSelectConditionPage(report::ReportEngine& e, const SelectConditionInput& in);

}  // namespace basPreview

namespace basWordOut {

// The sheets into an open document: header, the four groups (their marks
// or their "none" sheet), the list of methods.
void SenteiJyoukenSheets(word::KorvelWord& w, const CDataCheck& check, const typANCINF& anc);
// Template folder, content, page numbers and A4 portrait set-up; nothing
// when no document can be written.
void SenteiJyoukenFrame(word::KorvelWord& w, const CDataCheck& check, const typANCINF& anc,
                        const std::string& templateFolder, bool printPageNo);

}  // namespace basWordOut
