// The delivered anchor design-value tables (KorvelData/*.ini and the same
// files in KorvelData/Default) against the rules their own columns follow:
// each gravitational section is its SI section ten times over (the rounded
// conversion of the former gravity-unit editions), the AIJ short-term bond
// the long-term one times the file's multiple, the SSL grout stress 0.225
// times the grout strength.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {
namespace delivered_design_tables_test {

namespace fs = std::filesystem;
using Ini = std::map<std::string, std::map<std::string, std::string>>;

Ini ReadIni(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::istringstream lines(vb::FromCP932(bytes.str()));
  Ini ini;
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      ini[section];
    } else if (const size_t eq = line.find('='); eq != std::string::npos && !section.empty()) {
      ini[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return ini;
}

// The numbers of a comma list ("400以上" reads as 400); false where an
// entry is no number.
bool Numbers(const std::string& list, std::vector<double>& out) {
  std::istringstream in(list);
  std::string cell;
  out.clear();
  while (std::getline(in, cell, ',')) {
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    if (end == cell.c_str()) return false;
    out.push_back(v);
  }
  return true;
}

std::vector<double> Values(const Ini& ini, const std::string& section, const std::string& key) {
  std::vector<double> v;
  const auto s = ini.find(section);
  if (s == ini.end() || !s->second.count(key) || !Numbers(s->second.at(key), v)) ADD_FAILURE() << section << " " << key;
  return v;
}

struct DeliveredDesignTables : ::testing::Test {
  testsupport::TestProgramFolder prog;
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const fs::path& dir : {prog.Path() / "KorvelData", prog.Path() / "KorvelData" / "Default"})
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".ini") out.push_back(e.path());
    return out;
  }
};

TEST_F(DeliveredDesignTables, GravitationalSectionsAreTenTimesTheirSiSections) {
  int pairs = 0;
  for (const fs::path& file : Files()) {
    const Ini ini = ReadIni(file);
    for (const auto& [name, keys] : ini) {
      const auto si = ini.find(name + "SI");
      if (si == ini.end()) continue;
      ++pairs;
      const std::string where = file.filename().string() + " [" + name + "]";
      EXPECT_EQ(keys.size(), si->second.size()) << where;
      for (const auto& [key, value] : keys) {
        std::vector<double> grav, siv;
        if (!Numbers(value, grav)) continue;  // a text entry (names of the strengths)
        ASSERT_TRUE(si->second.count(key)) << where << " " << key;
        ASSERT_TRUE(Numbers(si->second.at(key), siv)) << where << " " << key;
        ASSERT_EQ(grav.size(), siv.size()) << where << " " << key;
        for (size_t i = 0; i < grav.size(); ++i) EXPECT_NEAR(grav[i], 10 * siv[i], 1e-9) << where << " " << key << " " << i;
      }
    }
  }
  // Bond of SK_00, SK_01, SK_02, SK_03, SK_1 and SK_4, in both folders.
  EXPECT_GE(pairs, 2 * 16);
}

TEST_F(DeliveredDesignTables, ShortTermBondAndGroutStressFollowTheirFactors) {
  for (const fs::path& dir : {prog.Path() / "KorvelData", prog.Path() / "KorvelData" / "Default"}) {
    const Ini aij = ReadIni(dir / "SK_02.ini");
    const double multiple = Values(aij, "短期", "倍数").at(0);
    EXPECT_EQ(multiple, 1.5);
    // 0.8 N/mm2 long term: 0.8 x 1.5 = 1.2 short term.
    const double longTerm = Values(aij, "長期SI", "長期").at(0);
    EXPECT_NEAR(Values(aij, "長期SI", "短期").at(0), multiple * longTerm, 1e-9) << dir;
    EXPECT_NEAR(Values(aij, "長期", "短期").at(0), 10 * multiple * longTerm, 1e-9) << dir;

    // SSL CE: sigma_ca = 0.225 sigma_ck where the grout strength has a value
    // (24 N/mm2: 5.4; 30: 6.75; 40: 9).
    const Ini ssl = ReadIni(dir / "SK_03.ini");
    const std::vector<double> ck = Values(ssl, "グラウトの設計基準強度SI", "強度");
    const std::vector<double> ca = Values(ssl, "許容圧縮応力度SI", "CE");
    ASSERT_EQ(ck.size(), ca.size());
    for (size_t i = 0; i < ck.size(); ++i) {
      if (ca[i] != 0) {
        EXPECT_NEAR(ca[i], 0.225 * ck[i], 1e-9) << "sigma_ck " << ck[i];
      }
    }
    EXPECT_NEAR(ca.at(2), 5.4, 1e-9);
  }
}

}  // namespace delivered_design_tables_test
}  // namespace
