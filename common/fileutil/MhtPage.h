// The page of a web archive (.mht): the first text/html part of the MIME
// message, decoded (base64, quoted-printable or plain). Nothing for a file
// that is not such an archive; damaged input never reads past its end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mht {

std::optional<std::string> MhtPage(std::string_view archive);

// A help page is some kilobytes: a file many times that is damage, refused
// before it is read into the memory and handed to a browser.
inline constexpr size_t kMaxHelpPageBytes = 16u << 20;

// The page of the help file at path as its window shows it: an archive's page
// (a name ending in .mht, any case), any other file's bytes. Nothing when the
// file cannot be read, is over kMaxHelpPageBytes or holds no page.
std::optional<std::string> ReadHelpPage(const std::string& path);

}  // namespace mht
