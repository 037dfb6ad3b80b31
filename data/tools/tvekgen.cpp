// Writes the delivered slope-stability data files:
//   kv_tvekgen <folder>
// (tovravek-one-case.qw8 and tovravek-cases.qw8, see data/samples/TvekSamples.h).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/samples/TvekSamples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv_tvekgen <folder>\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  for (const auto& [name, doc] : {std::pair{tveksamples::kOneCaseFile, tveksamples::OneCase()},
                                  std::pair{tveksamples::kCasesFile, tveksamples::Cases()}}) {
    const std::filesystem::path target = dir / name;
    // The bytes go to a neighbour of the target first, so a failed write returns before any rename
    // and an earlier target keeps its contents.
    const std::filesystem::path tmp = dir / (std::string(name) + ".tmp");
    {
      std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
      const std::string bytes = tveksamples::Bytes(doc);
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!f) {
        std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
        return 1;
      }
    }
    // The inner block has ended by now, which closes the stream and hands its buffer over before
    // the file is renamed. With ec passed in, a failed rename is reported through the test below
    // instead of thrown.
    std::error_code ec;
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
      std::fprintf(stderr, "cannot write %s\n", target.c_str());
      return 1;
    }
  }
  return 0;
}
