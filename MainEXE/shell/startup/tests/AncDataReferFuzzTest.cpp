// The import of older tendon databases reads genuine Access files. Damaged
// ones (pages flipped, cut, lost, doubled or swapped) are refused with the
// file named, or imported with the same rows as the undamaged files give.
// Each import runs in a child with a time limit: the Access reader must
// neither hang nor crash on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "MainEXE/shell/startup/AncDataRefer.h"
#include "MainEXE/shell/startup/tests/OldDatabases.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// Every row of every table of the four imported databases, as text.
std::string Rows(const fs::path& folder) {
  std::string out;
  for (const char* n : ancdataref::kDatabases) {
    db::Connection c;
    c.Open((folder / n).string());
    std::vector<std::string> tables;
    {
      db::Recordset rs;
      rs.Open(c, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
      for (; !rs.Eof(); rs.MoveNext()) tables.push_back(rs.Fields(0).AsString());
    }
    for (const std::string& t : tables) {
      db::Recordset rs;
      rs.Open(c, "SELECT * FROM " + db::QuoteIdentifier(t) + " ORDER BY rowid");
      out += n + std::string("/") + t + "\n";
      for (; !rs.Eof(); rs.MoveNext()) {
        for (int i = 0; i < rs.FieldCount(); ++i) out += rs.Fields(i).AsString() + "\t";
        out += "\n";
      }
    }
  }
  return out;
}

std::string PageDamage(const std::string& bytes, std::mt19937& rng, std::string& what) {
  constexpr size_t kPage = 4096;
  std::vector<std::string> pages;
  for (size_t i = 0; i < bytes.size(); i += kPage) pages.push_back(bytes.substr(i, kPage));
  std::string text;
  // Pages as the "lines" of the damage helper.
  for (std::string& p : pages) {
    for (char& ch : p)
      if (ch == '\n') ch = '\x01';  // kept apart from the separator; put back below
    text += p + "\n";
  }
  testsupport::DamagedFile d = testsupport::DamageLines(text, rng);
  what = "pages: " + d.what;
  std::string out;
  for (char ch : d.bytes)
    if (ch != '\n') out += ch == '\x01' ? '\n' : ch;
  // The '\x01' bytes of the file itself come back as '\n': a flip, counted as damage too.
  return out;
}

TEST(AncDataReferFuzz, DamagedAccessFilesAreRefusedByNameOrImportTheSameRows) {
  testsupport::TestProgramFolder prog;
  const fs::path data = prog.Path() / "KorvelData";
  olddb::WriteOldSet(prog.Path());
  std::map<std::string, std::string> originals;
  for (const char* n : ancdataref::kDatabases) originals[n] = testsupport::ReadAll(data / n);
  const std::string app = prog.Path().string();
  msgbox::Handler old = msgbox::SetHandler([](const std::string&, int, const std::string&) { return msgbox::vbOK; });
  ASSERT_EQ(ancdataref::CopyDatabases(app, ancdataref::kOldFolder), "");
  const std::string good = Rows(data / "AncDB00");
  const std::map<std::string, std::string> current = [&] {
    std::map<std::string, std::string> m;
    for (const char* n : ancdataref::kDatabases) m[n] = testsupport::ReadAll(data / "AncDB00" / n);
    return m;
  }();

  std::mt19937 rng(testsupport::FuzzSeed(1102));
  struct Case {
    std::string name;
    testsupport::DamagedFile d;
  };
  std::vector<Case> cases;
  for (int round = 0; round < testsupport::FuzzCases(40); ++round) {
    const std::string name = ancdataref::kDatabases[rng() % 4];
    std::string what;
    testsupport::DamagedFile d{testsupport::DamageKind::FlipByte, {}, {}};
    if (round % 2) {
      d = testsupport::DamageBytes(originals[name], rng);
    } else {
      d.bytes = PageDamage(originals[name], rng, what);
      d.kind = testsupport::DamageKind::SwapLines;
      d.what = what;
    }
    cases.push_back({name, d});
  }
  // 0 the same rows, 1 other rows, 2 refused naming the file, 3 refused without.
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 60, [&](int i, std::string&) {
    for (const auto& [n, b] : originals) testsupport::WriteAll(data / n, b);
    for (const auto& [n, b] : current) testsupport::WriteAll(data / "AncDB00" / n, b);
    testsupport::WriteAll(data / cases[i].name, cases[i].d.bytes);
    const std::string msg = ancdataref::CopyDatabases(app, ancdataref::kOldFolder);
    if (!msg.empty()) return msg.find(cases[i].name) != std::string::npos ? 2 : 3;
    return Rows(data / "AncDB00") == good ? 0 : 1;
  });
  testsupport::FuzzCounts counts;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string& name = cases[i].name;
    const testsupport::DamagedFile& d = cases[i].d;
    const int r = results[i].code;
    ASSERT_GE(r, 0) << name << " " << d.what << (r == -1 ? ": did not end" : ": crashed");
    EXPECT_NE(r, 3) << name << " " << d.what;
    EXPECT_FALSE(r == 1 && d.Structural()) << name << " " << d.what;
    counts.Add(d, r >= 2 ? testsupport::Outcome::Refused : testsupport::Outcome::Accepted, r == 0);
  }
  msgbox::SetHandler(old);
  std::cout << counts.Line("tendon-database import (AncDataRefer)") << "\n";
}

}  // namespace
