// The file formats of CAD output, told by the file name's extension, and
// what the user is told for those that cannot be written here.
#pragma once

#include <string>
#include <string_view>

namespace cad {

enum class Format { Zmv, Dwg, Dxf, Sfc, P21, Unknown };

// The extension of the last part of the path, without regard to case.
Format FormatOfPath(std::string_view path);
// Empty for a format written here (DXF, and ZMV: our own sheet file);
// otherwise the Japanese message that names the format and says why it is
// refused.
std::string RefusalOf(Format f);
// The same for reading a file: DXF and ZMV are read here.
std::string InputRefusalOf(Format f);

}  // namespace cad
