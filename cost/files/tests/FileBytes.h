// The bytes of a test's files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cost/files/CostText.h"

namespace costfiletest {

// Tests read and write whole files in binary mode, so every byte stays as it is.
inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return costfile::ReadRest(f);
}

// An existing file is emptied first.
inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

}  // namespace costfiletest
