// The hand-back file of the slope-stability program: the conditions and
// results of the layout case the user is looking at, "tmpTVEKInput.xml" in
// the program folder, in Shift_JIS. At most one such file exists; it is
// written when a case is shown or ticked and deleted when none is current.
// The program never reads it back.
#pragma once

#include <memory>
#include <string>

#include "MainEXE/interchange/CDataTVEKKekkaItem.h"

namespace ConectXML {

inline constexpr const char* kKekkaXmlName = "tmpTVEKInput.xml";

// The records of the last automatic run (record n belongs to case n, from 1).
CDataTVEKKekkaList& KekkaList();
// The program folder followed by the file name.
std::string KekkaXmlPath();

// The bytes of the file for one record.
std::string KekkaXmlBytes(const CDataTVEKKekkaItem& r);
// Writes record index (1-based) of list to path (temporary file beside, then
// renamed). Nothing happens with an empty list; false, nothing written, for
// an index outside the list or a file that cannot be written.
bool WriteKekkaXml(const CDataTVEKKekkaList& list, int index, const std::string& path);
// Deletes the file when it exists; false when it is there and cannot go.
bool DeleteKekkaXml(const std::string& path);

// The same on the program's list and file.
void WriteKekkaXml(int index);
void DeleteKekkaXml();

}  // namespace ConectXML
