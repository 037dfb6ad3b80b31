// The quantity XML file of the CAD program ZEMRA5: the anchor's data under
// "ANCINFO" and one "SURYOU_LIST" element per anchor-length type, read into
// the quantity conditions. The system never writes this format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CDataSuuryouJyouken;

namespace ConectXML {

// A quantity file is a few kilobytes; anything far beyond is not one.
inline constexpr size_t kMaxSuuryouXmlBytes = 4u * 1024u * 1024u;

// Reads the file at path (a native path) into q. A file that does not parse
// shows the parser's reason (OK button, no icon). A file that parses but is
// not a quantity file (no "ANCINFO", a value that is not a number or out of
// its range, more anchor types than the window holds) or cannot be read is
// reported in a message box too. On any failure q stays exactly as it was;
// true when q took the file's values.
bool ReadSuuryouXml(const std::string& path, CDataSuuryouJyouken& q);

// The same from the file's bytes, without a box: false with the message
// (parseError tells the parser's reason from the other failures).
bool ReadSuuryouXmlBytes(std::string_view bytes, CDataSuuryouJyouken& q, std::string& message, bool& parseError);

}  // namespace ConectXML
