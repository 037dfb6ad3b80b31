#include <cmath>
#include <cstdlib>

#include "platform/vb/vb.h"

namespace vb {

double Val(std::string_view s) { return std::atof(std::string(s).c_str()); }
double CDbl(std::string_view s) { return Val(s); }
float CSng(std::string_view s) { return static_cast<float>(Val(s)); }
float CSng(double v) { return static_cast<float>(v); }
int16_t CInt(double v) { return static_cast<int16_t>(std::nearbyint(v)); }
int32_t CLng(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }
bool IsNumeric(std::string_view s) { return !s.empty(); }

}  // namespace vb
