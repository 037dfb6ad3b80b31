// Opening a written document with the desktop's default application for its
// type, in place of bringing Word or Excel to the front (Qt).
#pragma once

#include <functional>
#include <string>

namespace sys {

// True when an application took the document. It is handed to the desktop
// as every document of the program is (sys::ShellOpen: xdg-open, else
// "gio open"). False for a path that is no regular file, where the desktop
// registers no application for the file's type (xdg-mime), where each
// opener refused it, and on a headless platform unless a test installed its
// own opener or launcher (sys::SetLauncher).
bool OpenDocument(const std::string& path);

using DocumentOpener = std::function<bool(const std::string& path)>;
// Installs an opener in place of the desktop's; an empty one restores it.
void SetDocumentOpener(DocumentOpener opener);

}  // namespace sys
