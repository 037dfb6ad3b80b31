// The data a server test loads before it serves requests.
#pragma once

#include <string>

#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"

namespace ddecase {

// The anchor database and the cost files of the program folder app (ending
// in "/"), as the server loads them; false when the database cannot be read.
inline bool LoadServerData(const std::string& app) {
  clsAnchor a;
  a.MainEXEPath(app);
  a.DataPath(app + "KorvelData/");
  a.DatabaseFolder("AncDB00\\");
  if (!a.DataInit_LoadAnchorMDB()) return false;
  clsFrmOut::SetMainEXEPath(app);
  clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
  return true;
}

}  // namespace ddecase
