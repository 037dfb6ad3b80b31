// What libKorvelDxf.so (DxfModule.cpp) gives DxfAdapter.cpp: the writer and
// the reader of DXF files over dxflib, as DxfText and ParseDxf describe them.
#pragma once

#include <string>
#include <string_view>

#include "platform/cad/CadDrawing.h"

namespace cad {

struct DxfFunctions {
  std::string (*text)(const Drawing& d);
  Drawing (*parse)(std::string_view bytes, bool* unitStated);
};

// The run time's number for a library that cannot be loaded.
inline constexpr int32_t kErrLoadModule = 48;

}  // namespace cad
