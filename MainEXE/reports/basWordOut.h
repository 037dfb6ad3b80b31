// The Word documents of the executable through the Word-output library: the
// run around a document (start, state, builder, end, whether the user
// stopped it) and the result list of the automatic calculation, built from
// the templates of "KorvelAuto\". Plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "MainEXE/reports/KekkaListText.h"
#include "platform/word/Word.h"

class clsAnchorList;

namespace basWordOut {

struct WordOutState {
  int16_t WordOutCancelled = 0;  // Boolean: the last output ended stopped by the user
  int32_t KekkaListPageCount = 0;
  std::string KekkaListTitle;
  // Why the last document was not finished (a missing template, a file
  // that could not be written); empty when it was.
  std::string LastError;
};
WordOutState& State();

// The one library object of the process (created at the first use); the
// wait window's cancel calls its StopOutput(2).
word::KorvelWord& KorvelWord();

// The result list: title without brackets, days 0 amounts or 1 with
// construction days; the list, the choices and the header come in `in`.
void WordOutKekkaList(const std::string& title, int16_t days, const kekkalist::Input& in);

// One library run: mode 1 with selection 0 is the result list; other
// modes write nothing in this build.
void WordOutMain(word::KorvelWord& w, int32_t mode, int16_t selection, int16_t days, const kekkalist::Input& in);

// A template the library could not insert ends the document like any other
// failure (raises), instead of leaving a document without its table.
void Insert(word::KorvelWord& w, const std::string& file);
// A placeholder of the template inserted last, without wildcards.
void Replace(word::KorvelWord& w, const std::string& tag, const std::string& value);

// The run around one document: start, the state test, build, and the
// finish whatever way build ends (its error kept in State().LastError).
void RunDocument(word::KorvelWord& w, const std::function<void()>& build);

void KekkaListFrame(word::KorvelWord& w, int16_t days, const kekkalist::Input& in);
void KekkaListHeader(word::KorvelWord& w, const kekkalist::HeaderValues& h);
void KekkaListTitleTags(word::KorvelWord& w, const kekkalist::Input& in);
void KekkaListKindTags(word::KorvelWord& w, int16_t hanType);
void KekkaListRow(clsAnchorList& row, const kekkalist::TextRow& c, int r, int16_t days, const kekkalist::Input& in);

// The title template and row layout of a group, days flag and choice.
std::string TitleTemplate(kekkalist::HanGroup g, int16_t days, bool ijikanri);
int32_t RowLayout(kekkalist::HanGroup g, int16_t days);

}  // namespace basWordOut
