// Writes the sample project with the program's own writer:
//   kw_make_sample <output.kw18>
#include <cstdio>

#include "MainEXE/project/file/frmMainMenuCore.h"
#include "data/samples/SampleProject.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kw_make_sample <output.kw18>\n");
    return 2;
  }
  sampleproject::Build();
  frmMainMenuCore w;
  w.FillVersionInfo = sampleproject::FillVersionInfo;
  return w.Save_AncFile(argv[1]) == 0 ? 0 : 1;
}
