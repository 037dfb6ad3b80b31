// Prints what a project file holds of the slope-anchor case, read with the
// program's own reader, so a script can check what the program saved:
//   kw_project_info <project.kw18>
// One line per item: "district <name>", "tendons <n>", then
// "tendon <i> <tau_b N/mm2> <method> / <standard>" for each tendon.
#include <cstdio>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/vb/vb.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kw_project_info <project.kw18>\n");
    return 2;
  }
  frmMainMenuCore reader;
  if (!reader.Load_AncFile(argv[1])) return 1;
  const typANCINF& a = mdlMain::Project().MainAncInf;
  std::printf("district %s\n", a.strDistName.c_str());
  std::printf("tendons %d\n", a.intTendonNum);
  for (int i = 0; i < a.intTendonNum && i < static_cast<int>(a.usrTENDON.size()); ++i) {
    const typTENINF& t = a.usrTENDON[static_cast<size_t>(i)];
    std::printf("tendon %d %s %s / %s\n", i + 1, vb::Format(t.sngStrsAdh[1], "0.000").c_str(), t.strAncName.c_str(),
                t.strStaName.c_str());
  }
  return 0;
}
