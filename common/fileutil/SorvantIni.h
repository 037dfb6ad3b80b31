// The delivered settings of the program's cost data folder,
// "Sorvant/Sorvant.ini": the maker's web pages ([WebPage]) that the windows
// of every component open, and the supplier contact of the backfill prices
// ([Contact]). Nothing here is built in: a key that is missing or empty
// means the program has no such address.
#pragma once

#include <string>
#include <string_view>

namespace sorvantini {

// The value of key in section of the file under the program folder
// (programFolder, ending in a separator or not), blanks trimmed; empty when
// the file, the section or the key is missing.
std::string Value(const std::string& programFolder, std::string_view section, std::string_view key);

// The address under [WebPage] key when it is an http or https address the
// desktop's opener takes (sys::IsWebAddress); empty otherwise, so that no
// path or other scheme ever reaches the shell.
std::string WebPage(const std::string& programFolder, std::string_view key);

}  // namespace sorvantini
