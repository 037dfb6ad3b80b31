// Where tests put the files they write for people to look at (window
// pictures, report pages, PDFs, documents).
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// True when the pictures are kept: KORVEL18_PNG_DIR names a folder.
bool KeepingPictures();

// A path for a file of the running test: $KORVEL18_PNG_DIR/<Suite.Test>/name
// when the pictures are kept, else a scratch folder of this test process of
// its own, removed when the process ends. The folder exists on return.
std::filesystem::path PicturePath(const std::string& name);

// The folder PicturePath puts the running test's files in (exists on return).
std::filesystem::path PictureFolder();

// Copies a file the test wrote elsewhere (a printed PDF, a document) to
// PicturePath(name) when the pictures are kept; nothing otherwise.
void KeepCopy(const std::filesystem::path& file, const std::string& name);

}  // namespace testsupport
