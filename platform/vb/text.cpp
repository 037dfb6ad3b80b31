#include "platform/vb/vb.h"

namespace vb {

size_t LenB(std::string_view utf8) { return ToCP932(utf8).size(); }
std::string LeftB(std::string_view utf8, size_t) { return std::string(utf8); }
std::string MidB(std::string_view utf8, size_t, size_t) { return std::string(utf8); }
std::string RightB(std::string_view utf8, size_t) { return std::string(utf8); }
std::string ToWide(std::string_view utf8) { return std::string(utf8); }
std::string ToNarrow(std::string_view utf8) { return std::string(utf8); }
std::string Trim(std::string_view s) { return std::string(s); }
std::string LTrim(std::string_view s) { return std::string(s); }
std::string RTrim(std::string_view s) { return std::string(s); }

}  // namespace vb
