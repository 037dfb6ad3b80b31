// Writes the sample project with the program's own writer:
//   kw_make_sample [--gravitational] <output.kw18>
#include <cstdio>
#include <cstring>

#include "MainEXE/project/file/frmMainMenuCore.h"
#include "data/samples/SampleProject.h"

int main(int argc, char** argv) {
  const bool gravitational = argc == 3 && std::strcmp(argv[1], "--gravitational") == 0;
  if (argc != 2 && !gravitational) {
    std::fprintf(stderr, "usage: kw_make_sample [--gravitational] <output.kw18>\n");
    return 2;
  }
  if (gravitational)
    sampleproject::BuildGravitational();
  else
    sampleproject::Build();
  frmMainMenuCore w;
  w.FillVersionInfo = sampleproject::FillVersionInfo;
  return w.Save_AncFile(argv[argc - 1]) == 0 ? 0 : 1;
}
