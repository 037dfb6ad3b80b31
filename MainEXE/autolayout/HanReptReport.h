// The printed installation-range list (report type 1 of the preview) and its
// Word form: one landscape page of the range rows of the sheet record, in
// four variants by family of reaction body, with or without the maintenance
// column. Plain C++ over the report engine and the Word-output library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "MainEXE/autolayout/HanRept.h"

namespace report {
class ReportEngine;
}
namespace word {
class KorvelWord;
}

namespace MathModule {

// Sets up the landscape page and draws the variant (1 to 4) from the sheet;
// any other variant sets up the printer only. appPath is the program folder
// (Windows style, ending without a separator). Always 1, the page count.
// Raises vb::VbError when a form file is missing or damaged.
int16_t PrintHanRange(report::ReportEngine& e, int16_t variant, const autolayout::typHanRangeSheet& s, bool ijikanri,
                      const std::string& appPath);

}  // namespace MathModule

namespace basWordOut {

// The installation-range sheet of the group (1 to 4) into the document:
// the template folder, the group's template and its tags, a line feed. Any
// other group writes the line feed only.
void HanRangeSheet(word::KorvelWord& w, int16_t group, const autolayout::typHanRangeSheet& s, bool ijikanri,
                   const std::string& appPath);

// How a Word run ended.
enum class WordRun { Written, Cancelled, NotWritten };
// One Word run of the range sheet: begins the document, writes the sheet
// unless output is impossible, and always ends the run. Cancelled when the
// user stopped the output (the calling window then comes to the front
// instead of the document); NotWritten when no document could be begun or a
// template is missing (nothing half-filled is left open). between runs
// after the document is begun and after the sheet: the caller lets events
// run there, so the wait window's stop reaches the library. why, when given,
// receives the reason of a NotWritten.
struct WordRunWhy {
  std::string text;              // as the library or the file system says it
  bool templateMissing = false;  // a template of the program is not there
};
WordRun WordOutHanRange(word::KorvelWord& w, int16_t group, const autolayout::typHanRangeSheet& s, bool ijikanri,
                        const std::string& appPath, const std::function<void()>& between = {},
                        WordRunWhy* why = nullptr);

}  // namespace basWordOut
