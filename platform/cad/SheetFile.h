// Our own file of a CAD drawing: the composed sheet handed to the preview
// ("\Control\tmpze5.zmv"). The layout is in platform/cad/README.md. The
// writer replaces the file atomically; the reader refuses a damaged file
// with a Japanese message and never reads past what the file holds.
#pragma once

#include <string>
#include <string_view>

#include "platform/cad/CadDrawing.h"

namespace cad {

std::string SheetText(const Drawing& d);
// Raises vb::VbError with the reason when the text is not a sheet file.
Drawing ParseSheetText(std::string_view text);

void WriteSheetFile(const Drawing& d, const std::string& path);  // raises vb::VbError
Drawing ReadSheetFile(const std::string& path);                  // raises vb::VbError

}  // namespace cad
