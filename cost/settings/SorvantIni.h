// The delivered settings of the cost data folder, "Sorvant.ini": the maker's
// web pages ([WebPage]) and the supplier contact of the backfill prices
// ([Contact]). Nothing here is built in: a key that is missing or empty
// means the program has no such address.
#pragma once

#include <string>
#include <string_view>

namespace sorvantini {

// The value of key in section, blanks trimmed; empty when the file, the
// section or the key is missing.
std::string Value(std::string_view section, std::string_view key);

// The text when it is an http or https address the browser can take as one
// argument (no blanks or control characters); empty otherwise, so that no
// path or other scheme ever reaches the shell.
std::string WebAddress(const std::string& text);

}  // namespace sorvantini
