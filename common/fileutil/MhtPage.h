// The page of a web archive (.mht): the first text/html part of the MIME
// message, decoded (base64, quoted-printable or plain). Nothing for a file
// that is not such an archive; damaged input never reads past its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mht {

std::optional<std::string> MhtPage(std::string_view archive);

}  // namespace mht
