// The folders the cost component works in, set by the main program at start-up.
#pragma once

#include <string>

#include "cost/TesselApi.h"

class TESSEL_API clsFrmOut {
 public:
  static void SetMainEXEPath(const std::string& folderWithSeparator);
  static std::string MainEXEPath();
  static void SetAncDBDataPath(const std::string& relativeWithSeparator);  // relative to MainEXEPath
  static std::string AncDBDataPath();
};
