// The sample project over a private program folder: the slope-stability
// reader copied beside it (a sanitizer build's dlopen does not see the
// caller's library path), the project built, and the anchor component
// loaded from the folder's catalogues.
#pragma once

#include <filesystem>

#include "anchor/calc/engine/clsAnchor.h"
#include "data/samples/SampleProject.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace autolayouttest {

// binDir: the build's program folder, where libBrenik11.so is. False when
// the catalogues cannot be read.
inline bool LoadSample(const testsupport::TestProgramFolder& folder, const std::filesystem::path& binDir) {
  std::error_code ec;
  std::filesystem::copy_file(binDir / "libBrenik11.so", folder.Path() / "libBrenik11.so",
                             std::filesystem::copy_options::skip_existing, ec);
  sampleproject::Build();
  clsAnchor anchor;
  anchor.DataPath(folder.Path().string() + "/KorvelData/");
  anchor.MainEXEPath(folder.Path().string() + "/");
  anchor.DatabaseFolder("AncDB00\\");
  return anchor.DataInit_LoadAnchorMDB();
}

}  // namespace autolayouttest
