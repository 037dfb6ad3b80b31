#include "platform/vb/vb.h"

namespace vb {

std::string Format(double v, std::string_view) { return CStr(v); }
std::string Format(float v, std::string_view) { return CStr(v); }
std::string Format(int32_t v, std::string_view) { return CStr(v); }
std::string CStr(double v) { return std::to_string(v); }
std::string CStr(float v) { return std::to_string(v); }
std::string CStr(int32_t v) { return std::to_string(v); }
std::string Str(double v) { return v < 0 ? CStr(v) : " " + CStr(v); }
std::string Str(float v) { return v < 0 ? CStr(v) : " " + CStr(v); }

}  // namespace vb
