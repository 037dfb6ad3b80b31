// The folder sweeps of clsFrmOut: every older file of the Sorvant folder of
// the edition's extension converted in place, files of other editions left
// alone, and a damaged file left byte for byte as it was and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cost/facade/clsFrmOut.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/files/tests/FileBytes.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using costfiletest::ReadAll;
using costfiletest::WriteAll;

// Swaps only the first line. The copy starts at the first line break, so the break and the tables
// after it stay byte for byte.
std::string WithHeader(const std::string& bytes, const std::string& header) {
  return "\"" + header + "\"" + bytes.substr(bytes.find("\r\n"));
}

// A value in the middle of the tables that is no number.
std::string Damaged(std::string bytes) {
  // Takes the first line break in the second half and steps past its two bytes to the start of a
  // line, which is then replaced whole. With 1000 bytes and a break at 510, the line starts at
  // 512; if the next break is at 517, the five bytes 512 to 516 become "x?".
  const size_t at = bytes.find("\r\n", bytes.size() / 2) + 2;
  bytes.replace(at, bytes.find("\r\n", at) - at, "x?");
  return bytes;
}

std::string FirstLine(const fs::path& p) {
  const std::string b = ReadAll(p);
  return b.substr(0, b.find("\r\n"));
}

// Points the process-wide folders at a test folder for each test and puts them back afterwards,
// together with the shared price and labour-rate states, so that no test leaves its files or
// tables to the next.
class ConvertSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    costfile::ProgramFolders() = {folder_.Path().string() + "/", "KorvelData/AncDB00/"};
    costfile::SetTodayForTest("2025/06/01");
  }
  void TearDown() override {
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = savedFolders_;
    basF_PRICE::S() = *savedPrice_;
    basF_BUGA::S() = *savedBuga_;
  }
  fs::path Sorvant(const std::string& name) const { return folder_.Path() / "Sorvant" / name; }

  testsupport::TestProgramFolder folder_;
  // The member initialisers run before SetUp, so these copies hold the state from before the test
  // changed anything.
  costfile::Folders savedFolders_ = costfile::ProgramFolders();
  std::unique_ptr<basF_PRICE::State> savedPrice_ = std::make_unique<basF_PRICE::State>(basF_PRICE::S());
  std::unique_ptr<basF_BUGA::State> savedBuga_ = std::make_unique<basF_BUGA::State>(basF_BUGA::S());
};

TEST_F(ConvertSweep, PricesOfVersion15InPlaceAndTheDamagedOneNamed) {
  const std::string current = ReadAll(Sorvant("Tanka.t180"));
  // Only the edition line differs from the current file, so the tables are well formed and a
  // failure can come only from the damage added below.
  const std::string old = WithHeader(current, "Sorvant PRICEINFOFILE H30_11");
  WriteAll(Sorvant("H30.t180"), old);
  WriteAll(Sorvant("Broken.T180"), Damaged(old));  // the extension whatever its case
  WriteAll(Sorvant("Note.t18"), old);               // another extension: not looked at
  const std::string broken = ReadAll(Sorvant("Broken.T180"));

  const std::vector<costconvert::Outcome> out = clsFrmOut::ConvertLoadTankaVer15();
  // Three files end in ".t180" in some letter case; Note.t18 gets no outcome at all. ASSERT stops
  // the test here, before the indexing below could read past the end.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].file, "Broken.T180");
  EXPECT_EQ(out[0].result, costconvert::kDamaged);
  EXPECT_NE(out[0].message.find("Broken.T180"), std::string::npos) << out[0].message;
  EXPECT_EQ(out[1].file, "H30.t180");
  EXPECT_EQ(out[1].result, costconvert::kConverted);
  EXPECT_EQ(out[2].file, "Tanka.t180");
  EXPECT_EQ(out[2].result, costconvert::kOtherEdition);

  // The outcome alone would not show a partly written file, so the bytes are compared too.
  EXPECT_EQ(ReadAll(Sorvant("Broken.T180")), broken);
  EXPECT_EQ(ReadAll(Sorvant("Tanka.t180")), current);
  EXPECT_EQ(ReadAll(Sorvant("Note.t18")), old);
  EXPECT_EQ(FirstLine(Sorvant("H30.t180")), std::string("\"") + basF_PRICE::kPriceHeader + "\"");
  // Once converted, the next sweep leaves it alone.
  const std::vector<costconvert::Outcome> again = clsFrmOut::ConvertLoadTankaVer15();
  // The converted file still ends in ".t180", so it is listed again at the same place, now with
  // the edition told from its first line.
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[1].result, costconvert::kOtherEdition);
}

TEST_F(ConvertSweep, Version13SkipsAFileWhoseCurrentTwinExists) {
  const std::string old = WithHeader(ReadAll(Sorvant("Tanka.t180")), "Sorvant PRICEINFOFILE H25_12");
  WriteAll(Sorvant("Old.t130"), old);
  WriteAll(Sorvant("Twin.T130"), old);
  // The content is no price file on purpose: if the sweep wrote over the twin, the text would be
  // gone.
  WriteAll(Sorvant("twin.t180"), "kept");  // the twin, in another letter case

  const std::vector<costconvert::Outcome> out = clsFrmOut::ConvertLoadTankaVer13();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].file, "Old.t130");
  EXPECT_EQ(out[0].result, costconvert::kConverted);
  // file keeps the old name while savedAs gives the new one, because this conversion changes the
  // extension instead of writing in place.
  EXPECT_EQ(out[0].savedAs, "Old.t180");
  EXPECT_EQ(out[1].file, "Twin.T130");
  EXPECT_EQ(out[1].result, costconvert::kSkipped);
  EXPECT_EQ(FirstLine(Sorvant("Old.t180")), std::string("\"") + basF_PRICE::kPriceHeader + "\"");
  EXPECT_EQ(ReadAll(Sorvant("twin.t180")), "kept");
  EXPECT_EQ(ReadAll(Sorvant("Old.t130")), old);  // the old file stays beside the new one
}

TEST_F(ConvertSweep, LabourRatesOfH28InPlace) {
  const std::string current = ReadAll(Sorvant("Bugakari.b180"));
  const std::string old = WithHeader(current, "Sorvant BUGAFILE H28_06");
  WriteAll(Sorvant("H28.b180"), old);
  WriteAll(Sorvant("Bad.b180"), Damaged(old));
  const std::string bad = ReadAll(Sorvant("Bad.b180"));

  const std::vector<costconvert::Outcome> out = clsFrmOut::ConvertLoadBugakariVer14();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].file, "Bad.b180");
  // Asks only that the damaged file was not converted, leaving the exact result open; the message
  // must still name it.
  EXPECT_NE(out[0].result, costconvert::kConverted);
  EXPECT_NE(out[0].message.find("Bad.b180"), std::string::npos) << out[0].message;
  EXPECT_EQ(out[1].file, "Bugakari.b180");
  EXPECT_EQ(out[1].result, costconvert::kOtherEdition);
  EXPECT_EQ(out[2].file, "H28.b180");
  EXPECT_EQ(out[2].result, costconvert::kConverted);

  EXPECT_EQ(ReadAll(Sorvant("Bad.b180")), bad);
  EXPECT_EQ(ReadAll(Sorvant("Bugakari.b180")), current);
  EXPECT_EQ(FirstLine(Sorvant("H28.b180")), std::string("\"") + basF_BUGA::kBugaHeader + "\"");
  // A right first line does not prove the tables are readable, so the converted file is also put
  // through the loader.
  EXPECT_EQ(basF_BUGA::LoadBugaFile("H28.b180"), basF_BUGA::kLoaded);
}

}  // namespace
