// The anchor and reaction-body components loaded from a test copy of the
// program folder, as the automatic run of the sample project needs them.
#pragma once

#include <filesystem>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "reaction/facade/clsHanryoku.h"

// The anchor databases and the reaction-body tables; the project keeps its
// reaction-body records. False when the anchor databases cannot be read.
inline bool LoadSampleComponents(const std::filesystem::path& folder) {
  clsAnchor anchor;
  anchor.DataPath(folder.string() + "/KorvelData/");
  anchor.MainEXEPath(folder.string() + "/");
  anchor.DatabaseFolder("AncDB00\\");
  if (!anchor.DataInit_LoadAnchorMDB()) return false;
  clsHanryoku han;
  han.DataPath(folder.string() + "/HanData\\");
  typHanInf h{};
  typHan2Inf h2{};
  han.DataInit(h, h2);
  han.SIunit(mdlMain::Project().SIUnitFlag == 1);
  han.HanData(projectfile::Records().HanInf);
  return true;
}
