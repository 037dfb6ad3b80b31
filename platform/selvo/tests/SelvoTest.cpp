#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/selvo/Selvo.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/Damage.h"

namespace {

TEST(SelvoFile, WritesTheDocumentedLinesAndReadsThemBack) {
  selvo::SelvoData d;
  d.SetText("Material", "吹付モルタル");
  d.SetInteger("MainBarDiameter", 13);
  d.SetBoolean("HasStirrup", true);
  d.SetText("Note", "a\\b\r\nc");
  d.SetInteger("MainBarDiameter", -7);  // replaced in place, not appended
  const std::string bytes = selvo::Serialize(d, false);
  EXPECT_EQ(vb::FromCP932(bytes),
            "SELVO-FRAME 1\r\nmode=automatic\r\nMaterial=T:吹付モルタル\r\nMainBarDiameter=I:-7\r\n"
            "HasStirrup=B:TRUE\r\nNote=T:a\\\\b\\r\\nc\r\nEND\r\n");
  EXPECT_EQ(bytes.find("吹付"), std::string::npos) << "the file is CP932";
  bool interactive = true;
  EXPECT_EQ(selvo::Parse(bytes, &interactive), d);
  EXPECT_FALSE(interactive);
}

TEST(SelvoFile, RefusesDamagedFiles) {
  const char* bad[] = {
      "",
      "SELVO-FRAME 2\r\nmode=automatic\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=T:x\r\n",
      "SELVO-FRAME 1\r\nmode=later\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=X:1\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=I:12a\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=I:99999999999\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=B:yes\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=T:x\r\nA=T:y\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA B=T:x\r\nEND\r\n",
      "SELVO-FRAME 1\r\nmode=automatic\r\nA=T:x\\\r\nEND\r\n",
      "SELVO-FRAME 1\nmode=automatic\nEND\n",
  };
  for (const char* b : bad) EXPECT_THROW(selvo::Parse(b), selvo::FormatError) << b;
}

TEST(SelvoFile, FuzzedFilesAreRefusedOrRead) {
  selvo::SelvoData d;
  d.SetText("Width", "400");
  d.SetInteger("N", 4);
  d.SetBoolean("B", false);
  const std::string good = selvo::Serialize(d, true);
  std::mt19937 rng(testsupport::FuzzSeed(7));
  for (int i = 0; i < testsupport::FuzzCases(3000); ++i) {
    std::string s = good;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % s.size();
      switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(rng() % 256); break;
        case 1: s.erase(at, 1 + rng() % 3); break;
        default: s.insert(at, 1, static_cast<char>(rng() % 256)); break;
      }
      if (s.empty()) s = "x";
    }
    try {
      (void)selvo::Parse(s);
    } catch (const selvo::FormatError&) {
    }
  }
}

TEST(SelvoOutput, WritesIntoItsFolder) {
  testsupport::TempDir dir;
  setenv("KORVEL18_SELVO_DIR", dir.Str().c_str(), 1);
  selvo::SelvoOutput out;
  ASSERT_TRUE(out.IsAvailable(0, 0, 100, 100));
  selvo::SelvoData d;
  d.SetText("SpanX", "2");
  ASSERT_TRUE(out.Output(0, 0, 100, 100, d, true));
  EXPECT_EQ(out.LastPath(), dir.Str() + "/" + selvo::SelvoOutput::kFileName);
  std::ifstream in(out.LastPath(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(selvo::Parse(ss.str()), d);
  unsetenv("KORVEL18_SELVO_DIR");
}

}  // namespace
