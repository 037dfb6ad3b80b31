// Conversions of older cost files: what each edition's conversion changes,
// that a failed conversion writes nothing and leaves the old file as it was,
// and the message the conversion dialog shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/Conversions.h"
#include "cost/files/CostFolder.h"
#include "cost/files/CostText.h"
#include "cost/files/PriceFile.h"
#include "cost/files/tests/FileBytes.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
using costfile::History;

using costfiletest::ReadAll;
using costfiletest::WriteAll;

// The bytes with their first line replaced by `header`.
std::string WithHeader(const std::string& bytes, const std::string& header) {
  return "\"" + header + "\"" + bytes.substr(bytes.find("\r\n"));
}

// A copy of the program folder with the delivered files loaded into the
// component, today fixed; the component's state comes back afterwards.
class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    costfile::ProgramFolders() = {folder_.Path().string() + "/", "KorvelData/AncDB00/"};
    costfile::SetTodayForTest("2025/06/01");
    ASSERT_EQ(basF_PRICE::LoadPriceFile("Tanka.t180"), basF_PRICE::kLoaded);
    ASSERT_EQ(basF_BUGA::LoadBugaFile("Bugakari.b180"), basF_BUGA::kLoaded);
    price_ = basF_PRICE::S().PriceData;
    buga_ = std::make_unique<typBUGA_DATA>(basF_BUGA::S().BugaData);
  }
  void TearDown() override {
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = savedFolders_;
    basF_PRICE::S() = savedPrice_;
    basF_BUGA::S() = savedBuga_;
  }
  fs::path Sorvant(const std::string& name) const { return folder_.Path() / "Sorvant" / name; }

  // An older price file of `header` holding `d`, with one history note.
  void WriteOldPrice(const std::string& name, const std::string& header, const typPRICE_DATA& d) {
    History h;
    h[0] = "2019/04/01 old note";
    WriteAll(Sorvant(name), WithHeader(basF_PRICE::PriceFileBytes(d, h), header));
  }
  void WriteOldBuga(const std::string& name, const std::string& header, const typBUGA_DATA& d) {
    History h;
    h[0] = "2016/06/01 old note";
    WriteAll(Sorvant(name), WithHeader(basF_BUGA::BugaFileBytes(d, h), header));
  }

  // Writes an older price file, converts it in place and loads the result;
  // the converted file's name, or what failed.
  std::string ConvertedAndLoaded(const std::string& oldName, const std::string& header, const typPRICE_DATA& d,
                                 costconvert::Outcome (*convert)(std::string&)) {
    WriteOldPrice(oldName, header, d);
    std::string name = oldName;
    const costconvert::Outcome o = convert(name);
    if (o.result != costconvert::kConverted) return "not converted: " + o.message;
    if (basF_PRICE::LoadPriceFile(name) != basF_PRICE::kLoaded) return "not loaded: " + name;
    return name;
  }
  // The name of a standard as the converted file holds it; a load takes
  // the catalogue's names for the products the catalogue lists.
  std::string NameInFile(const std::string& name, int code, int k1, int k2) const {
    typPRICE_DATA d;
    History h;
    if (basF_PRICE::ReadPriceFile(Sorvant(name).string(), name, d, h).result != basF_PRICE::kLoaded) return "?";
    const int grade = basF_PRICE::FindGradeIndex(d, code, k1, k2);
    return grade == 0 ? "" : d.Stdd[static_cast<size_t>(grade)].strStddName;
  }

  costfile::Folders savedFolders_ = costfile::ProgramFolders();
  basF_PRICE::State savedPrice_ = basF_PRICE::S();
  basF_BUGA::State savedBuga_ = basF_BUGA::S();
  testsupport::TestProgramFolder folder_;
  typPRICE_DATA price_;
  std::unique_ptr<typBUGA_DATA> buga_;
};

int32_t Price(const typPRICE_DATA& d, int code, int k1, int k2, int part) {
  const int row = basF_PRICE::FindPriceIndex(d, code, k1, k2);
  return row == 0 ? -1 : d.Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(part)];
}

// Appends `n` price rows of `code` with keys (k1, k2), (k1, k2 + 1), ...;
// the delivered file holds no rows for some products older files had.
void AddRows(typPRICE_DATA& d, int16_t code, int16_t k1, int16_t k2, int n) {
  for (int i = 0; i < n; ++i) {
    const int16_t key2 = static_cast<int16_t>(k2 + i);
    d.Stdd.push_back({code, k1, key2, "row", "row"});
    ++d.intStddCount;
    typPRICE_TANKA t;
    basF_PRICE::InitTankaRow(t);
    t.intMtCode = code, t.intStddCode1 = k1, t.intStddCode2 = key2;
    d.Tanka.push_back(t);
    ++d.intTankaCount;
  }
}

// The first edition's drilling and fixing tables end at column 32.
void FirstEditionRates(typBUGA_DATA& d) {
  auto shorten = [](auto& t) {
    t.intColCnt = 32;
    for (auto& row : t.sglBuga) row.resize(33);
  };
  shorten(d.Anc1.Proc);
  shorten(d.Anc1.Fix);
}

// Removes every row of product `code` from the six tables.
void DropProduct(typPRICE_DATA& d, int code) {
  auto drop = [code](auto& rows, int32_t& count) {
    for (size_t i = rows.size(); i-- > 1;)
      if (rows[i].intMtCode == code) {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
      }
  };
  drop(d.Kind, d.intKindCount);
  drop(d.Stdd, d.intStddCount);
  drop(d.Parts, d.intPartsCount);
  drop(d.Tanka, d.intTankaCount);
  drop(d.Option, d.intOptionCount);
  drop(d.ZaiInfo, d.intZaiInfoCount);
}

// ---------------------------------------------------------------- labour-rate files

TEST_F(ConversionTest, FirstEditionLabourRatesGainTheProductColumn) {
  typBUGA_DATA& old = *buga_;
  FirstEditionRates(old);
  WriteOldBuga("Bugakari.b110", "Sorvant BUGAFILE H22_03", old);

  const costconvert::Outcome o = costconvert::ConvertBugaFileH22("Bugakari.b110", "Bugakari.b180");
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  EXPECT_EQ(o.savedAs, "Bugakari.b180");
  EXPECT_EQ(costconvert::ConversionMessage(o, "Bugakari.b110"), "変換完了しました。");

  ASSERT_EQ(basF_BUGA::LoadBugaFile("Bugakari.b180"), basF_BUGA::kLoaded);
  const basF_BUGA::State& s = basF_BUGA::S();
  EXPECT_EQ(s.strBugaHistory[0], "2025/06/01 データ変換から保存");
  EXPECT_EQ(s.strBugaHistory[1], "2016/06/01 old note");
  EXPECT_EQ(s.BugaData.Anc1.Proc.intColCnt, 33);
  ASSERT_GE(s.BugaData.Anc1.Proc.sglBuga.size(), 10u);
  EXPECT_FLOAT_EQ(s.BugaData.Anc1.Proc.sglBuga[1][30], 2.2f);
  EXPECT_FLOAT_EQ(s.BugaData.Anc1.Proc.sglBuga[8][30], 0.3f);
  EXPECT_FLOAT_EQ(s.BugaData.Anc1.Fix.sglBuga[3][30], 2.1f);
  EXPECT_EQ(s.BugaData.Anc1.Fix.intColCnt, 33);
  // The old file is still there as it was written.
  EXPECT_TRUE(fs::exists(Sorvant("Bugakari.b110")));
}

TEST_F(ConversionTest, LabourRatesOfH28GainTheCrewOfFrame31) {
  typBUGA_DATA& old = *buga_;
  old.Frame31.Item.intBugaCnt = 0;
  old.Frame31.Item.sglBuga = {0.0f};
  // A crew list of 13 values: the edition's list has 11, values 9 and 10
  // are kept.
  old.Frame31.Item.Hensei.intCnt = 12;
  old.Frame31.Item.Hensei.sglVal.assign(13, 5.0f);
  old.Frame31.Item.Hensei.sglVal[9] = 9.5f;
  old.Frame31.Item.Hensei.sglVal[10] = 10.5f;
  WriteOldBuga("B14.b180", "Sorvant BUGAFILE H28_06", old);

  const costconvert::Outcome o = costconvert::ConvertBugaFileV14("B14.b180");
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  ASSERT_EQ(basF_BUGA::IsBugaFileCurrent("B14.b180"), basF_BUGA::kLoaded);
  const typBUGA_FR11& f = basF_BUGA::S().BugaData.Frame31;
  EXPECT_EQ(f.Item.intBugaCnt, 2);
  ASSERT_EQ(f.Item.sglBuga.size(), 3u);
  EXPECT_FLOAT_EQ(f.Item.sglBuga[0], 12.0f);
  EXPECT_FLOAT_EQ(f.Item.sglBuga[2], 8.0f);
  EXPECT_FLOAT_EQ(f.Item.Hensei.sglVal[0], 1.0f);
  EXPECT_FLOAT_EQ(f.Item.Hensei.sglVal[2], 2.0f);
  EXPECT_EQ(f.Item.Hensei.intCnt, 10);
  ASSERT_EQ(f.Item.Hensei.sglVal.size(), 11u);
  EXPECT_FLOAT_EQ(f.Item.Hensei.sglVal[8], -9.0e10f);
  EXPECT_FLOAT_EQ(f.Item.Hensei.sglVal[9], 9.5f);
  EXPECT_FLOAT_EQ(f.Item.Hensei.sglVal[10], 10.5f);
  EXPECT_EQ(f.Item.Per.strUnit, "基");
}

// An H28_06 file made from the delivered one by hand: the header of that
// edition and the block Frame31 (the last but one the file holds, 20 lines
// before the 27 of Frame32) with an older crew of 13 values and no rates.
// The converted file holds the same lines but the header, the new history
// note and Frame31, which takes the edition's values worked out from the
// conversion's table (crew values 9 and 10 kept).
TEST_F(ConversionTest, HandEditedH28LabourRateFileGainsFrame31LineByLine) {
  auto split = [](const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t e; (e = bytes.find("\r\n", at)) != std::string::npos; at = e + 2) lines.push_back(bytes.substr(at, e - at));
    return lines;
  };
  const std::vector<std::string> delivered = split(ReadAll(Sorvant("Bugakari.b180")));
  ASSERT_GT(delivered.size(), 11u + 47u);
  const size_t frame31 = delivered.size() - 27 - 20;
  std::vector<std::string> old = delivered;
  old[0] = "\"Sorvant BUGAFILE H28_06\"";
  std::vector<std::string> block = {"12"};
  for (int i = 0; i <= 12; ++i) block.push_back(i == 9 ? "9.5" : i == 10 ? "10.5" : "5");
  for (const char* l : {"0", "0", "3", "2.5", "2", "\"m\"", "1", "2", "3", "4", "1.5"}) block.push_back(l);
  old.erase(old.begin() + static_cast<std::ptrdiff_t>(frame31), old.end() - 27);
  old.insert(old.begin() + static_cast<std::ptrdiff_t>(frame31), block.begin(), block.end());
  std::string bytes;
  for (const std::string& l : old) bytes += l + "\r\n";
  WriteAll(Sorvant("Hand.b180"), bytes);

  const costconvert::Outcome o = costconvert::ConvertBugaFileV14("Hand.b180");
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  std::vector<std::string> want = delivered;
  want[1] = vb::ToCP932("\"2025/06/01 データ変換から保存\"");
  for (size_t i = 2; i <= 10; ++i) want[i] = delivered[i - 1];
  const std::vector<std::string> frame = {
      "10", "1", "-9E+10", "2", "-9E+10", "-9E+10", "1", "-9E+10", "-9E+10", "-9E+10", "9.5", "10.5",
      "2", "12", "10", "8", "7", "0", "1", vb::ToCP932("\"基\""), "-0.1", "0", "0.1", "7", "0"};
  want.erase(want.begin() + static_cast<std::ptrdiff_t>(frame31), want.end() - 27);
  want.insert(want.begin() + static_cast<std::ptrdiff_t>(frame31), frame.begin(), frame.end());
  const std::vector<std::string> got = split(ReadAll(Sorvant("Hand.b180")));
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

TEST_F(ConversionTest, DamagedOldFileIsRefusedAndLeftAsItWas) {
  WriteOldBuga("Bad.b110", "Sorvant BUGAFILE H22_03", *buga_);
  std::string bytes = ReadAll(Sorvant("Bad.b110"));
  // A value in the middle of the tables that is no number.
  const size_t at = bytes.find("\r\n", bytes.size() / 2) + 2;
  bytes.replace(at, bytes.find("\r\n", at) - at, "x?");
  WriteAll(Sorvant("Bad.b110"), bytes);
  const History before = basF_BUGA::S().strBugaHistory;

  const costconvert::Outcome o = costconvert::ConvertBugaFileH22("Bad.b110", "Bad.b180");
  EXPECT_EQ(o.result, costconvert::kDamaged);
  EXPECT_NE(o.message.find("Bad.b110"), std::string::npos) << o.message;
  const std::string shown = costconvert::ConversionMessage(o, "Bad.b110");
  EXPECT_EQ(shown.find("変換完了"), std::string::npos);
  EXPECT_NE(shown.find("変換しませんでした。"), std::string::npos);
  EXPECT_FALSE(fs::exists(Sorvant("Bad.b180")));
  EXPECT_EQ(ReadAll(Sorvant("Bad.b110")), bytes);
  EXPECT_EQ(basF_BUGA::S().strBugaHistory, before);
}

TEST_F(ConversionTest, FileOfAnotherEditionIsNotConverted) {
  // The current file is no first-edition file.
  const std::string bytes = ReadAll(Sorvant("Bugakari.b180"));
  const costconvert::Outcome o = costconvert::ConvertBugaFileH22("Bugakari.b180", "Other.b180");
  EXPECT_EQ(o.result, costconvert::kOtherEdition);
  EXPECT_FALSE(fs::exists(Sorvant("Other.b180")));
  EXPECT_EQ(ReadAll(Sorvant("Bugakari.b180")), bytes);
  EXPECT_NE(costconvert::ConversionMessage(o, "Bugakari.b180").find("変換しませんでした。"), std::string::npos);

  const costconvert::Outcome missing = costconvert::ConvertBugaFileV14("none.b180");
  EXPECT_EQ(missing.result, costconvert::kCannotOpen);
  EXPECT_NE(missing.message.find("none.b180"), std::string::npos);
}

TEST_F(ConversionTest, AFailedSaveLeavesTheOldFileAndTheLoadedData) {
  WriteOldBuga("Old.b110", "Sorvant BUGAFILE H22_03", *buga_);
  const std::string bytes = ReadAll(Sorvant("Old.b110"));
  // The target name is taken by a folder: the file cannot be written.
  fs::create_directory(Sorvant("Taken.b180"));
  const History before = basF_BUGA::S().strBugaHistory;
  const costconvert::Outcome o = costconvert::ConvertBugaFileH22("Old.b110", "Taken.b180");
  EXPECT_EQ(o.result, costconvert::kCannotSave);
  EXPECT_NE(o.message.find("Taken.b180"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Sorvant("Taken.b180")));
  EXPECT_EQ(ReadAll(Sorvant("Old.b110")), bytes);
  EXPECT_EQ(basF_BUGA::S().strBugaHistory, before);
  EXPECT_EQ(costconvert::ConversionMessage(o, "Old.b110").find("変換完了"), std::string::npos);
}

// ---------------------------------------------------------------- unit-price files

TEST_F(ConversionTest, PricesOfH30KeepWhatTheUserChanged) {
  typPRICE_DATA old = price_;
  if (basF_PRICE::FindPriceIndex(old, 63, 1, 0) == 0) AddRows(old, 63, 1, 0, 7);
  const int row = basF_PRICE::FindPriceIndex(old, 63, 1, 0);
  ASSERT_GT(row, 0);
  old.Tanka[static_cast<size_t>(row)].lngPrice[19] = 6900;      // the earlier default
  old.Tanka[static_cast<size_t>(row + 1)].lngPrice[19] = 9999;  // entered by the user
  old.Tanka[static_cast<size_t>(row + 2)].lngPrice[19] = 11200;
  ASSERT_EQ(ConvertedAndLoaded("T15.t150", "Sorvant PRICEINFOFILE H30_11", old, costconvert::ConvertPriceFileV15),
            "T15.t180");
  const basF_PRICE::State& s = basF_PRICE::S();
  EXPECT_EQ(s.PriceData.Tanka[static_cast<size_t>(row)].lngPrice[19], 7100);
  EXPECT_EQ(s.PriceData.Tanka[static_cast<size_t>(row + 1)].lngPrice[19], 9999);
  EXPECT_EQ(s.PriceData.Tanka[static_cast<size_t>(row + 2)].lngPrice[19], 11500);
  EXPECT_EQ(s.strPriceHistory[0], "2025/06/01 初期読込み時変更(V15.01)");
  EXPECT_EQ(s.strPriceHistory[1], "2019/04/01 old note");
}

// Products 2 and 64 take the new defaults in the rows after their first
// (single-strand) row: rows 1 to 3 after it 11200 to 11500, 4 to 6 14700 to
// 15050, 7 to 11 18500 to 18900; product 64 also rows 20 to 23 after it.
TEST_F(ConversionTest, PricesOfH30UpdateTheRowsAfterTheFirstOfProducts2And64) {
  struct Case {
    int code, k1, k2, part;
    int32_t held, expected;
  };
  const Case cases[] = {
      {2, 1, 1, 19, 11200, 11200},   // the first row itself
      {2, 1, 2, 19, 11200, 11500},   // row 1 after it
      {2, 1, 4, 19, 11200, 11500},   // row 3
      {2, 1, 5, 19, 14700, 15050},   // row 4
      {2, 1, 6, 19, 11200, 11200},   // row 5: not its old default
      {2, 1, 8, 19, 18500, 18900},   // row 7
      {2, 1, 12, 19, 18500, 18900},  // row 11, the product's last
      {64, 1, 1, 28, 11200, 11200},
      {64, 1, 2, 28, 11200, 11500},
      {64, 1, 12, 28, 18500, 18900},  // row 11
      {64, 2, 1, 28, 18500, 18500},   // row 12
      {64, 2, 8, 28, 18500, 18500},   // row 19
      {64, 2, 9, 28, 18500, 18900},   // row 20
      {64, 2, 12, 28, 18500, 18900},  // row 23
  };
  typPRICE_DATA d = price_;
  for (const Case& c : cases) {
    const int row = basF_PRICE::FindPriceIndex(d, c.code, c.k1, c.k2);
    ASSERT_GT(row, 0) << c.code << "," << c.k1 << "," << c.k2;
    d.Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(c.part)] = c.held;
  }
  ASSERT_TRUE(costconvert::UpgradePriceV15(d));
  for (const Case& c : cases)
    EXPECT_EQ(Price(d, c.code, c.k1, c.k2, c.part), c.expected) << c.code << "," << c.k1 << "," << c.k2;
}

TEST_F(ConversionTest, PricesOf2024ChangeOnlyTheKitPlates) {
  typPRICE_DATA old = price_;
  // Two plate rows of the older list; the conversion makes them 78.
  AddRows(old, 69, 1, 1, 2);
  ASSERT_EQ(ConvertedAndLoaded("T17.t170", "SorvantPRICEINFOFILE 2024_04", old, costconvert::ConvertPriceFileV17),
            "T17.t180");
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  // Six diameters, six C lengths and seven S lengths.
  EXPECT_EQ(Price(d, 69, 1, 1, 1), 166000);
  EXPECT_EQ(Price(d, 69, 1, 36, 1), 565000);
  EXPECT_EQ(Price(d, 69, 2, 7, 1), 326000);
  EXPECT_EQ(Price(d, 69, 2, 42, 1), 721000);
  EXPECT_EQ(NameInFile("T17.t180", 69, 2, 7), "KIT16S-1400");
  // The AP plates and the other products stay as the file had them.
  for (int k2 = 1; k2 <= 5; ++k2) EXPECT_EQ(Price(d, 76, 1, k2, 1), Price(price_, 76, 1, k2, 1)) << k2;
  EXPECT_EQ(Price(d, 78, 1, 1, 20), Price(price_, 78, 1, 1, 20));
  EXPECT_EQ(d.intKindCount, price_.intKindCount);
}

TEST_F(ConversionTest, PricesOfH25GainQsaAndTheNewOpsParts) {
  // The file of that edition: no product 89, product 63 with 26 parts,
  // seven price rows, two options and its material rows.
  typPRICE_DATA old = price_;
  DropProduct(old, 89);
  DropProduct(old, 63);
  old.Kind.push_back({63, "OPSアンカー", "OPSアンカー"});
  ++old.intKindCount;
  AddRows(old, 63, 1, 0, 7);
  for (int16_t n = 1; n <= 26; ++n) {
    old.Parts.push_back({63, n, "old part", "old part", "個"});
    ++old.intPartsCount;
  }
  for (int16_t n = 1; n <= 2; ++n) {
    old.Option.push_back({63, 1, n, "option", ""});
    ++old.intOptionCount;
  }
  typPRICE_ZAIINFO common;
  basF_PRICE::InitZaiInfoRow(common);
  common.bytCommon = 1, common.intMtCode = 63, common.intStddCode1 = 0, common.intStddCode2 = 0;
  old.ZaiInfo.push_back(common);
  for (int16_t n = 0; n < 7; ++n) {
    typPRICE_ZAIINFO z = common;
    z.bytCommon = 0, z.intStddCode1 = 1, z.intStddCode2 = n;
    old.ZaiInfo.push_back(z);
  }
  old.intZaiInfoCount += 8;
  if (basF_PRICE::FindGradeIndex(old, 76, 1, 23) == 0) AddRows(old, 76, 1, 22, 2);
  if (basF_PRICE::FindPriceIndex(old, 29, 4, 0) == 0) AddRows(old, 29, 4, 0, 1);
  old.Tanka[static_cast<size_t>(basF_PRICE::FindPriceIndex(old, 29, 4, 0))].lngPrice[1] = 10500;
  const int parts = old.intPartsCount;

  ASSERT_EQ(ConvertedAndLoaded("T13.t130", "Sorvant PRICEINFOFILE H25_03", old, costconvert::ConvertPriceFileV13),
            "T13.t180");
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  EXPECT_EQ(basF_PRICE::S().strPriceHistory[0], "2025/06/01 初期読込み時変更");
  EXPECT_EQ(Price(d, 29, 4, 0, 1), 105000);
  EXPECT_EQ(Price(d, 76, 1, 24, 1), 358000);
  EXPECT_EQ(Price(d, 76, 1, 27, 1), 448000);
  EXPECT_EQ(Price(d, 76, 1, 27, 2), 251);
  EXPECT_EQ(NameInFile("T13.t180", 76, 1, 25), "AP-5.6-550");
  // Product 63: 18 parts (headings keep their footnote marks), rows (63, n, 0).
  EXPECT_EQ(d.intPartsCount, parts - 8 + 18);
  const int part12 = basF_PRICE::FindPartsIndex(d, 63, 12);
  ASSERT_GT(part12, 0);
  EXPECT_EQ(d.Parts[static_cast<size_t>(part12)].strPartsHead, "ベルコート※1");
  EXPECT_EQ(d.Parts[static_cast<size_t>(part12)].strPartsName, "ベルコート");
  EXPECT_EQ(d.Parts[static_cast<size_t>(part12)].strUnit, "本");
  EXPECT_EQ(basF_PRICE::FindPartsIndex(d, 63, 19), 0);
  EXPECT_EQ(Price(d, 63, 1, 0, 12), kPriceNotEntered);
  EXPECT_EQ(Price(d, 63, 7, 0, 18), 1910);
  EXPECT_EQ(Price(d, 63, 5, 0, 4), 10200);
  EXPECT_EQ(basF_PRICE::FindTable5Index(d, 63, 1, 2), 0);
  EXPECT_GT(basF_PRICE::FindTable5Index(d, 63, 1, 1), 0);
  const int zc = basF_PRICE::FindZaiInfoIndex(d, 63, 0, 0, 1);
  ASSERT_GT(zc, 0);
  EXPECT_FLOAT_EQ(d.ZaiInfo[static_cast<size_t>(zc)].sglValue[2], 1.5f);
  const int z5 = basF_PRICE::FindZaiInfoIndex(d, 63, 1, 4, 0);  // the fifth row
  ASSERT_GT(z5, 0);
  EXPECT_FLOAT_EQ(d.ZaiInfo[static_cast<size_t>(z5)].sglValue[1], 2.0f);
  EXPECT_FLOAT_EQ(d.ZaiInfo[static_cast<size_t>(z5)].sglValue[4], 0.5f);
  // Product 89 and the new names.
  EXPECT_EQ(Price(d, 89, 1, 4, 1), 1268);
  EXPECT_EQ(Price(d, 89, 1, 1, 17), kPriceNotEntered);
  EXPECT_EQ(NameInFile("T13.t180", 89, 1, 4), "φ21.8-1");
  EXPECT_GT(basF_PRICE::FindTable5Index(d, 89, 1, 1), 0);
  const int z89 = basF_PRICE::FindZaiInfoIndex(d, 89, 0, 0, 1);
  ASSERT_GT(z89, 0);
  EXPECT_FLOAT_EQ(d.ZaiInfo[static_cast<size_t>(z89)].sglValue[1], 3.0f);
  EXPECT_EQ(d.Kind[static_cast<size_t>(basF_PRICE::FindKindIndex(d, 70))].strKindName, "SSL-M型永久アンカー");

  // A file whose current twin exists is left alone.
  WriteOldPrice("T13.t130", "Sorvant PRICEINFOFILE H25_12", old);
  const std::string bytes = ReadAll(Sorvant("T13.t130"));
  std::string name = "T13.t130";
  EXPECT_EQ(costconvert::ConvertPriceFileV13(name).result, costconvert::kSkipped);
  EXPECT_EQ(name, "T13.t130");
  EXPECT_EQ(ReadAll(Sorvant("T13.t130")), bytes);
}

// Product 63 of a file that does not hold the 26 parts of that edition: the
// parts removed after its 18th are its own only, missing ones are added, so
// the next product's parts stay and the converted file loads.
TEST_F(ConversionTest, PricesOfH25RemoveOnlyTheirOwnPartsOfProduct63) {
  struct Case {
    int16_t parts63;  // parts the file holds for product 63
  };
  for (const Case c : {Case{19}, Case{10}, Case{30}}) {
    SCOPED_TRACE(c.parts63);
    typPRICE_DATA old = price_;
    DropProduct(old, 89);
    // Product 63's parts replaced by c.parts63 old ones, in its place.
    const int at = basF_PRICE::FindPartsIndex(old, 63, 1);
    ASSERT_GT(at, 0);
    const auto first = old.Parts.begin() + at;
    auto last = first;
    while (last != old.Parts.end() && last->intMtCode == 63) ++last;
    const typPRICE_PARTS next = *last;  // the next product's first part
    ASSERT_NE(next.intMtCode, 63);
    const int nextParts = basF_PRICE::GetPartsNum(old, next.intMtCode);
    old.intPartsCount -= static_cast<int32_t>(last - first);
    old.Parts.erase(first, last);
    std::vector<typPRICE_PARTS> own;
    for (int16_t n = 1; n <= c.parts63; ++n) own.push_back({63, n, "old part", "old part", "個"});
    old.Parts.insert(old.Parts.begin() + at, own.begin(), own.end());
    old.intPartsCount += c.parts63;

    ASSERT_EQ(ConvertedAndLoaded("T13.t130", "Sorvant PRICEINFOFILE H25_12", old, costconvert::ConvertPriceFileV13),
              "T13.t180");
    const typPRICE_DATA& d = basF_PRICE::S().PriceData;
    // The edition's 18 parts, whatever the file held (its price rows have 18).
    EXPECT_EQ(basF_PRICE::GetPartsNum(d, 63), 18);
    const int part18 = basF_PRICE::FindPartsIndex(d, 63, 18);
    ASSERT_GT(part18, 0);
    EXPECT_EQ(d.Parts[static_cast<size_t>(part18)].strPartsHead, "工場組立加工費※2");
    EXPECT_EQ(d.Parts[static_cast<size_t>(part18)].strPartsName, "工場組立加工費");
    EXPECT_EQ(basF_PRICE::GetPartsNum(d, next.intMtCode), nextParts);
    const int nextFirst = basF_PRICE::FindPartsIndex(d, next.intMtCode, 1);
    ASSERT_GT(nextFirst, 0);
    EXPECT_EQ(d.Parts[static_cast<size_t>(nextFirst)].strPartsHead, next.strPartsHead);
    std::error_code ec;
    fs::remove(Sorvant("T13.t180"), ec);
  }
}

// A file holding only three price and material rows of product 63: the
// seven rows the conversion rewrites are its own, the next product's rows
// keep their keys and values.
TEST_F(ConversionTest, PricesOfH25RewriteOnlyTheirOwnRowsOfProduct63) {
  typPRICE_DATA old = price_;
  DropProduct(old, 89);
  for (int16_t n = 4; n <= 7; ++n) {
    const int t = basF_PRICE::FindPriceIndex(old, 63, n, 0);
    ASSERT_GT(t, 0) << n;
    old.Tanka.erase(old.Tanka.begin() + t);
    --old.intTankaCount;
    const int z = basF_PRICE::FindZaiInfoIndex(old, 63, n, 0, 0);
    ASSERT_GT(z, 0) << n;
    old.ZaiInfo.erase(old.ZaiInfo.begin() + z);
    --old.intZaiInfoCount;
  }
  const int t64 = basF_PRICE::FindPriceIndex(old, 64, 1, 1);
  const int z64 = basF_PRICE::FindZaiInfoIndex(old, 64, 0, 0, 1);
  ASSERT_EQ(t64, basF_PRICE::FindPriceIndex(old, 63, 3, 0) + 1);  // right after product 63's rows
  ASSERT_EQ(z64, basF_PRICE::FindZaiInfoIndex(old, 63, 3, 0, 0) + 1);
  const typPRICE_TANKA price64 = old.Tanka[static_cast<size_t>(t64)];
  const typPRICE_ZAIINFO zai64 = old.ZaiInfo[static_cast<size_t>(z64)];

  ASSERT_EQ(ConvertedAndLoaded("T13.t130", "Sorvant PRICEINFOFILE H25_12", old, costconvert::ConvertPriceFileV13),
            "T13.t180");
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  EXPECT_EQ(Price(d, 63, 3, 0, 1), 1560);
  EXPECT_EQ(basF_PRICE::FindPriceIndex(d, 63, 4, 0), 0);
  const int t = basF_PRICE::FindPriceIndex(d, 64, 1, 1);
  ASSERT_GT(t, 0);
  EXPECT_EQ(d.Tanka[static_cast<size_t>(t)].lngPrice, price64.lngPrice);
  const int z3 = basF_PRICE::FindZaiInfoIndex(d, 63, 3, 0, 0);
  ASSERT_GT(z3, 0);
  EXPECT_FLOAT_EQ(d.ZaiInfo[static_cast<size_t>(z3)].sglValue[3], 0.3f);
  const int z = basF_PRICE::FindZaiInfoIndex(d, 64, 0, 0, 1);
  ASSERT_GT(z, 0);
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(z)].sglValue, zai64.sglValue);
}

TEST_F(ConversionTest, PricesOfH28GainEscon) {
  typPRICE_DATA old = price_;
  DropProduct(old, 92);  // the file of that edition did not have it
  ASSERT_EQ(basF_PRICE::FindKindIndex(old, 92), 0);
  WriteOldPrice("T14.t140", "Sorvant PRICEINFOFILE H28_06", old);

  std::string name = "T14.t140";
  const costconvert::Outcome o = costconvert::ConvertPriceFileV14(name);
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  EXPECT_GT(basF_PRICE::FindKindIndex(d, 92), 0);
  EXPECT_EQ(Price(d, 92, 1, 1, 1), 126000);
  EXPECT_EQ(Price(d, 92, 2, 9, 1), 249000);
  EXPECT_EQ(NameInFile("T14.t180", 92, 2, 9), "ESCON29SS-450");
  // The loaded copy has the names a load gives.
  const int grade = basF_PRICE::FindGradeIndex(d, 92, 2, 9);
  ASSERT_GT(grade, 0);
  const std::string afterConversion = d.Stdd[static_cast<size_t>(grade)].strStddName;
  ASSERT_EQ(basF_PRICE::LoadPriceFile("T14.t180"), basF_PRICE::kLoaded);
  EXPECT_EQ(afterConversion, basF_PRICE::S().PriceData.Stdd[static_cast<size_t>(grade)].strStddName);
  EXPECT_EQ(basF_PRICE::S().strPriceHistory[0], "2025/06/01 初期読込み時変更(V14.03)");
}

TEST_F(ConversionTest, FirstEditionPricesNeedTheAdditionFile) {
  WriteOldPrice("Tanka.t110", "Sorvant PRICEINFOFILE H22_03", price_);
  const History before = basF_PRICE::S().strPriceHistory;
  fs::remove(Sorvant("AddTankaV1102.tnk"));
  const costconvert::Outcome o = costconvert::ConvertPriceFileH22("Tanka.t110", "New.t180");
  EXPECT_EQ(o.result, costconvert::kNoAddition);
  EXPECT_NE(o.message.find("AddTankaV1102.tnk"), std::string::npos);
  EXPECT_FALSE(fs::exists(Sorvant("New.t180")));
  EXPECT_EQ(basF_PRICE::S().strPriceHistory, before);

  // With the addition: its rows are added after the file's.
  typPRICE_DATA add;
  add.intKindCount = 1;
  add.Kind.resize(2);
  add.Kind[1] = {99, "added", "added"};
  add.Stdd.resize(1);
  add.Parts.resize(1);
  add.Tanka.resize(1);
  add.Option.resize(1);
  add.ZaiInfo.resize(1);
  costfile::TextWriter w;
  basF_PRICE::WritePriceTables(w, add);
  WriteAll(Sorvant("AddTankaV1102.tnk"), w.Bytes());
  const costconvert::Outcome ok = costconvert::ConvertPriceFileH22("Tanka.t110", "New.t180");
  ASSERT_EQ(ok.result, costconvert::kConverted) << ok.message;
  ASSERT_EQ(basF_PRICE::LoadPriceFile("New.t180"), basF_PRICE::kLoaded);
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  EXPECT_EQ(d.intKindCount, price_.intKindCount + 1);
  EXPECT_EQ(d.Kind[static_cast<size_t>(d.intKindCount)].intMtCode, 99);
  EXPECT_EQ(basF_PRICE::S().strPriceHistory[0], "2025/06/01 データ変換による変更");
}

// ---------------------------------------------------------------- hand-written unit-price files

// Lines joined with CR LF, as the files are written.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// "v,v,...,v": `n` values.
std::string Repeat(const std::string& v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + v;
  return s;
}

// A price row: keys, the listed prices, the rest of the 50 not entered.
std::string PriceLine(const std::string& keys, const std::vector<std::string>& prices) {
  std::string s = keys;
  for (const std::string& p : prices) s += "," + p;
  return s + "," + Repeat("-9999999", 50 - static_cast<int>(prices.size()));
}

// A small H25_03 file written from the layout (product 63 with its 26 parts,
// seven price and material rows and two options; the AP plate row (76, 1, 23)
// and the next product's rows behind it), and the whole file the conversion
// writes, worked out from the edition's changes.
TEST_F(ConversionTest, HandWrittenH25FileConvertsIntoTheExpectedFile) {
  std::vector<std::string> in = {"\"Sorvant PRICEINFOFILE H25_03\"", "\"2014/01/01 a\""};
  for (int i = 0; i < 9; ++i) in.push_back("\"\"");
  for (const char* l : {"7", "4,\"K4\",\"K4\"", "29,\"K29\",\"K29\"", "63,\"K63\",\"K63\"", "70,\"K70\",\"K70\"",
                        "71,\"K71\",\"K71\"", "72,\"K72\",\"K72\"", "76,\"K76\",\"K76\"", "5", "29,4,0,\"S\",\"S\"",
                        "63,1,0,\"S63\",\"S63\"", "76,1,22,\"A22\",\"A22\"", "76,1,23,\"A23\",\"A23\"",
                        "77,1,1,\"B1\",\"B1\"", "27"})
    in.push_back(l);
  for (int n = 1; n <= 26; ++n) in.push_back("63," + std::to_string(n) + ",\"H\",\"N\",\"u\"");
  in.push_back("70,1,\"H70\",\"N70\",\"m\"");
  in.push_back("11");
  in.push_back(PriceLine("29,4,0", {"10500"}));
  for (int k = 0; k <= 6; ++k) in.push_back("63,1," + std::to_string(k) + "," + Repeat("5", 50));
  in.push_back(PriceLine("76,1,22", {"1"}));
  in.push_back(PriceLine("76,1,23", {"2"}));
  in.push_back(PriceLine("77,1,1", {"3"}));
  for (const char* l : {"3", "63,1,1,\"O1\",\"\"", "63,1,2,\"O2\",\"x\"", "70,1,1,\"O3\",\"y\"", "9"}) in.push_back(l);
  in.push_back("63,1,0,0," + Repeat("9", 20));
  for (int k = 0; k <= 6; ++k) in.push_back("63,0,1," + std::to_string(k) + "," + Repeat("8", 20));
  in.push_back("70,1,0,0," + Repeat("7", 20));
  WriteAll(Sorvant("Hand.t130"), Lines(in));

  std::string name = "Hand.t130";
  const costconvert::Outcome o = costconvert::ConvertPriceFileV13(name);
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  EXPECT_EQ(name, "Hand.t180");

  const std::string ne = "-9999999", nz = "-9E+10";
  std::vector<std::string> out = {"\"SorvantPRICEINFOFILE 2025_06\"", "\"2025/06/01 初期読込み時変更\"",
                                  "\"2014/01/01 a\""};
  for (int i = 0; i < 8; ++i) out.push_back("\"\"");
  for (const char* l : {"8", "4,\"KTB・荷重分散型永久アンカー\",\"KTB・荷重分散型永久アンカー\"", "29,\"K29\",\"K29\"",
                        "63,\"K63\",\"K63\"", "70,\"SSL-M型永久アンカー\",\"SSL-M型永久アンカー\"",
                        "71,\"SSL-P型永久アンカー\",\"SSL-P型永久アンカー\"",
                        "72,\"拡孔損耗材料(SSL永久アンカー)\",\"拡孔損耗材料(SSL永久アンカー)\"", "76,\"K76\",\"K76\"",
                        "89,\"QSA型永久アンカー\",\"QSA型永久アンカー\"", "13", "29,4,0,\"S\",\"S\"",
                        "63,1,0,\"S63\",\"S63\"", "76,1,22,\"A22\",\"A22\"", "76,1,23,\"A23\",\"A23\"",
                        "76,1,24,\"AP-5.6-470\",\"AP-5.6-470\"", "76,1,25,\"AP-5.6-550\",\"AP-5.6-550\"",
                        "76,1,26,\"AP-5.6-660\",\"AP-5.6-660\"", "76,1,27,\"AP-5.6-800\",\"AP-5.6-800\"",
                        "77,1,1,\"B1\",\"B1\"", "89,1,1,\"φ12.7-1\",\"φ12.7-1\"", "89,1,2,\"φ15.2-1\",\"φ15.2-1\"",
                        "89,1,3,\"φ17.8-1\",\"φ17.8-1\"", "89,1,4,\"φ21.8-1\",\"φ21.8-1\"", "37"})
    out.push_back(l);
  const char* const parts63[][3] = {
      {"ストランド", "ストランド", "m"}, {"シース管", "シース管", "m"}, {"注入管", "注入管", "m"},
      {"ベルキャップ", "ベルキャップ", "個"}, {"アンカーヘッド", "アンカーヘッド", "個"},
      {"ベルワッシャー(RN)", "ベルワッシャー(RN)", "個"}, {"背面止水ゴム", "背面止水ゴム", "個"},
      {"アンカープレート", "アンカープレート", "個"}, {"スペーサー", "スペーサー", "個"},
      {"パイロットキャップ", "パイロットキャップ", "個"}, {"くさび", "くさび", "個"}, {"ベルコート※1", "ベルコート", "本"},
      {"止水材(ウルトラシール)", "止水材(ウルトラシール)", "本"}, {"止水テープ", "止水テープ", "本"},
      {"シースキャップ", "シースキャップ", "個"}, {"熱収縮チューブ", "熱収縮チューブ", "m"},
      {"タイバンド", "タイバンド", "個"}, {"工場組立加工費※2", "工場組立加工費", "m"}};
  const char* const parts89[][3] = {
      {"アンボンドPC鋼より線", "アンボンドPC鋼より線", "m"}, {"圧着グリップ", "圧着グリップ", "個"},
      {"QSA耐荷体", "QSA耐荷体", "本"}, {"オイルキャップ", "オイルキャップ", "個"},
      {"ヘッドアダプター", "ヘッドアダプター", "個"}, {"アンカーグリップ[クサビ付]", "アンカーグリップ[クサビ付]", "個"},
      {"アンカープレート", "アンカープレート", "kg"},
      {"防錆材(オイルキャップ内＋ボトムカバー内)", "防錆材(オイルキャップ内＋ボトムカバー内)", "kg"},
      {"止水材", "止水材", "本"}, {"テンドン工場組立加工費", "テンドン工場組立加工費", "m"},
      {"パッカー※1", "パッカー", "本"}, {"パッカー取付加工費※2", "パッカー取付加工費", "ヶ所"},
      {"結束材※2", "結束材", "ヶ所"}, {"定着部注入パイプ※2", "定着部注入パイプ", "m"},
      {"排気パイプ※2", "排気パイプ", "m"}, {"パッカー注入パイプ※2", "パッカー注入パイプ", "m"},
      {"アジャストプレート※1", "アジャストプレート", "組"}, {"ズレ止め加工※1", "ズレ止め加工", "ヶ所"}};
  auto partLine = [](int code, int n, const char* const p[3]) {
    return std::to_string(code) + "," + std::to_string(n) + ",\"" + p[0] + "\",\"" + p[1] + "\",\"" + p[2] + "\"";
  };
  for (int n = 1; n <= 18; ++n) out.push_back(partLine(63, n, parts63[n - 1]));
  out.push_back("70,1,\"H70\",\"N70\",\"m\"");
  for (int n = 1; n <= 18; ++n) out.push_back(partLine(89, n, parts89[n - 1]));
  out.push_back("19");
  out.push_back(PriceLine("29,4,0", {"105000"}));
  const std::vector<std::string> prices63[7] = {
      {"520", "90", "90", "2700", "2200", "2400", "1900", "1400", "300", "30", "870", ne, "2000", "1120", "120", "1780", "40", "890"},
      {"1040", "180", "90", "4120", "6200", "3400", "2500", "2100", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "890"},
      {"1560", "270", "90", "4120", "7400", "3400", "2600", "2800", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "1000"},
      {"2080", "360", "90", "4120", "7500", "3400", "3700", "4000", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "1230"},
      {"2600", "450", "90", "10200", "13000", "5700", "7500", "3800", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "1460"},
      {"3120", "540", "90", "10200", "13000", "5700", "8300", "5000", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "1680"},
      {"3640", "630", "90", "10200", "13000", "5700", "9300", "8600", "300", "900", "870", "1170", "2000", "1120", "120", "1780", "40", "1910"}};
  for (int n = 1; n <= 7; ++n) out.push_back(PriceLine("63," + std::to_string(n) + ",0", prices63[n - 1]));
  out.push_back(PriceLine("76,1,22", {"1"}));
  out.push_back(PriceLine("76,1,23", {"2"}));
  out.push_back(PriceLine("76,1,24", {"358000", "251"}));
  out.push_back(PriceLine("76,1,25", {"378000", "251"}));
  out.push_back(PriceLine("76,1,26", {"398000", "251"}));
  out.push_back(PriceLine("76,1,27", {"448000", "251"}));
  out.push_back(PriceLine("77,1,1", {"3"}));
  const std::vector<std::string> tail89 = {"500", "850", "2200", "700", "5800", "3550", "400", "115", "70", "70", ne, "1500"};
  const std::vector<std::string> head89[4] = {{"367", "1452", "15500", "1800", "5650", "1452"},
                                              {"525", "1672", "16700", "1800", "5890", "1672"},
                                              {"843", "2910", "17400", "4000", "6570", "2255"},
                                              {"1268", "4570", "19500", "4000", "6730", "3432"}};
  for (int k = 1; k <= 4; ++k) {
    std::vector<std::string> p = head89[k - 1];
    p.insert(p.end(), tail89.begin(), tail89.end());
    out.push_back(PriceLine("89,1," + std::to_string(k), p));
  }
  for (const char* l : {"3", "63,1,1,\"O1\",\"\"", "70,1,1,\"O3\",\"y\"", "89,1,1,\"注入材\",\"\"", "10"}) out.push_back(l);
  out.push_back("63,1,0,0,9,1.5," + nz + "," + Repeat("9", 17));
  const char* const zai63[7] = {"-9E+10,0.1,0.1,0.1", "1,0.1,0.2,0.2", "1,0.1,0.3,0.3", "1,0.1,0.4,0.4",
                                "2,0.2,0.5,0.5",      "2,0.2,0.6,0.6", "2,0.2,0.7,0.7"};
  for (int k = 0; k <= 6; ++k)
    out.push_back("63,0,1," + std::to_string(k) + "," + zai63[k] + "," + Repeat("8", 16));
  out.push_back("70,1,0,0," + Repeat("7", 20));
  out.push_back("89,1,0,0,3,1,1,1," + Repeat(nz, 16));
  EXPECT_EQ(vb::FromCP932(ReadAll(Sorvant("Hand.t180"))), Lines(out));
  // The old file stays as it was.
  EXPECT_EQ(ReadAll(Sorvant("Hand.t130")), Lines(in));
}

// A converted file is saved and loaded even when the tendon catalogue
// cannot be read for the names: the conversion reports success.
TEST_F(ConversionTest, ConversionSucceedsWithoutTheTendonCatalogue) {
  fs::remove(folder_.Path() / "KorvelData" / "AncDB00" / "dbTENDON.mdb");
  typPRICE_DATA old = price_;
  DropProduct(old, 89);
  WriteOldPrice("T13.t130", "Sorvant PRICEINFOFILE H25_12", old);
  std::string name = "T13.t130";
  costconvert::Outcome o;
  ASSERT_NO_THROW(o = costconvert::ConvertPriceFileV13(name));
  EXPECT_EQ(o.result, costconvert::kConverted) << o.message;
  EXPECT_EQ(name, "T13.t180");
  EXPECT_EQ(basF_PRICE::IsPriceFileCurrent("T13.t180"), basF_PRICE::kLoaded);
  EXPECT_GT(basF_PRICE::FindKindIndex(basF_PRICE::S().PriceData, 89), 0);
}

// A small 2023_07 file written from the layout: product 2 holds two rows
// only and product 3 follows; product 78 has one price entered by the user.
// The price updates, the AP and KIT plates, and the rows of the products
// the conversion does not name staying as they were.
TEST_F(ConversionTest, HandWritten2023FileChangesOnlyTheRowsOfTheProductsNamed) {
  std::vector<std::string> in = {"\"SorvantPRICEINFOFILE 2023_07\""};
  for (int i = 0; i < 10; ++i) in.push_back("\"\"");
  for (const char* l : {"8", "2,\"K2\",\"K2\"", "3,\"K3\",\"K3\"", "67,\"K67\",\"K67\"", "69,\"K69\",\"K69\"",
                        "76,\"K76\",\"K76\"", "78,\"K78\",\"K78\"", "85,\"K85\",\"K85\"", "86,\"K86\",\"K86\"", "5",
                        "2,1,1,\"a\",\"a\"", "3,1,1,\"b\",\"b\"", "69,1,1,\"c\",\"c\"", "76,1,1,\"d\",\"d\"",
                        "77,1,1,\"e\",\"e\"", "0"})
    in.push_back(l);
  std::vector<std::string> prices = {
      PriceLine("2,1,1", {"100"}), PriceLine("2,1,2", {"200"}), PriceLine("3,1,1", {"300", "301"}),
      PriceLine("67,1,1", {"670"}), PriceLine("69,1,1", {"690", "691"}), PriceLine("76,1,1", {"760", "761", "762"}),
      PriceLine("77,1,1", {"770"})};
  const char* const part20[6] = {"10600", "10600", "9999", "14700", "14700", "14700"};
  for (int k = 1; k <= 6; ++k) {
    std::vector<std::string> p(19, "1");
    p.push_back(part20[k - 1]);
    prices.push_back(PriceLine("78,1," + std::to_string(k), p));
  }
  prices.push_back(PriceLine("85,1,1", {"1", "1", "1", "1", "1", "1", "1", "25300"}));
  prices.push_back(PriceLine("85,1,2", {"1", "1", "1", "1", "1", "1", "1", "34300"}));
  prices.push_back(PriceLine("86,1,1", {"1", "1", "1", "1", "1", "1", "18200"}));
  prices.push_back(PriceLine("86,1,2", {"1", "1", "1", "1", "1", "1", "27700"}));
  in.push_back(std::to_string(prices.size()));
  in.insert(in.end(), prices.begin(), prices.end());
  in.push_back("0");
  in.push_back("0");
  WriteAll(Sorvant("Hand.t170"), Lines(in));

  std::string name = "Hand.t170";
  const costconvert::Outcome o = costconvert::ConvertPriceFileV17(name);
  ASSERT_EQ(o.result, costconvert::kConverted) << o.message;
  typPRICE_DATA d;
  History h;
  ASSERT_EQ(basF_PRICE::ReadPriceFile(Sorvant(name).string(), name, d, h).result, basF_PRICE::kLoaded);
  EXPECT_EQ(h[0], "2025/06/01 初期読込み時変更(V17.03)");
  // Product 2's own rows lose their prices; product 3's row keeps its own.
  for (int k2 : {1, 2}) EXPECT_EQ(Price(d, 2, 1, k2, 1), kPriceNotEntered) << k2;
  EXPECT_EQ(Price(d, 3, 1, 1, 1), 300);
  EXPECT_EQ(Price(d, 3, 1, 1, 2), 301);
  EXPECT_EQ(Price(d, 67, 1, 1, 1), kPriceNotEntered);
  // Part 20 of product 78: the old defaults change, the user's price stays.
  const int32_t want20[6] = {6500, 6500, 9999, 10600, 10600, 10600};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(Price(d, 78, 1, k, 20), want20[k - 1]) << k;
    EXPECT_EQ(Price(d, 78, 1, k, 19), 1) << k;
  }
  EXPECT_EQ(Price(d, 85, 1, 1, 8), 40500);
  EXPECT_EQ(Price(d, 85, 1, 2, 8), 52800);
  EXPECT_EQ(Price(d, 86, 1, 1, 7), 20700);
  EXPECT_EQ(Price(d, 86, 1, 2, 7), 32800);
  EXPECT_EQ(Price(d, 77, 1, 1, 1), 770);
  // 39 AP plates: first and last of the list, part 2 350, the old row's other prices gone.
  EXPECT_EQ(Price(d, 76, 1, 1, 1), 134000);
  EXPECT_EQ(Price(d, 76, 1, 1, 2), 350);
  EXPECT_EQ(Price(d, 76, 1, 1, 3), kPriceNotEntered);
  EXPECT_EQ(Price(d, 76, 1, 14, 1), 298000);
  EXPECT_EQ(Price(d, 76, 1, 39, 1), 648000);
  EXPECT_EQ(basF_PRICE::FindPriceIndex(d, 76, 1, 40), 0);
  // 78 KIT plates: the row after the last C plate is the first S plate.
  const int c36 = basF_PRICE::FindPriceIndex(d, 69, 1, 36);
  ASSERT_GT(c36, 0);
  EXPECT_EQ(d.Tanka[static_cast<size_t>(c36)].lngPrice[1], 565000);
  EXPECT_EQ(d.Tanka[static_cast<size_t>(c36)].lngPrice[2], kPriceNotEntered);
  EXPECT_EQ(d.Tanka[static_cast<size_t>(c36 + 1)].intStddCode1, 2);
  EXPECT_EQ(d.Tanka[static_cast<size_t>(c36 + 1)].lngPrice[1], 198000);
  EXPECT_EQ(Price(d, 69, 2, 15, 1), 300000);  // KIT22S-230
  const int grade = basF_PRICE::FindGradeIndex(d, 69, 2, 15);
  ASSERT_GT(grade, 0);
  EXPECT_EQ(d.Stdd[static_cast<size_t>(grade)].strStddName, "KIT22S-230");
  EXPECT_EQ(d.intStddCount, 5 + 38 + 77);
  EXPECT_EQ(d.intTankaCount, static_cast<int32_t>(prices.size()) + 38 + 77);
  // The grade rows of the other products keep their places and names.
  EXPECT_EQ(d.Stdd[1].strStddName, "a");
  EXPECT_EQ(d.Stdd[2].strStddName, "b");
  EXPECT_EQ(d.Stdd[static_cast<size_t>(d.intStddCount)].strStddName, "e");
}

// The steps that rewrite a run of a product's price rows (the ESCON part 1
// prices of H29_09, the default prices of H30_11, the first edition's
// prices copied from products 11 and 12) stop at the product's last row: a file holding two rows of the product
// keeps the prices of the product behind it.
TEST_F(ConversionTest, PriceRunsStopAtTheLastRowOfTheirProduct) {
  auto row = [](int16_t code, int16_t k2, int32_t p1 = 0) {
    typPRICE_TANKA t;
    basF_PRICE::InitTankaRow(t);
    t.intMtCode = code, t.intStddCode1 = 1, t.intStddCode2 = k2;
    t.lngPrice[1] = p1;
    return t;
  };
  auto data = [](std::vector<typPRICE_TANKA> rows) {
    typPRICE_DATA d;
    d.Tanka.resize(1);
    d.Tanka.insert(d.Tanka.end(), rows.begin(), rows.end());
    d.intTankaCount = static_cast<int32_t>(rows.size());
    d.Kind.resize(1), d.Stdd.resize(1), d.Parts.resize(1), d.Option.resize(1), d.ZaiInfo.resize(1);
    return d;
  };
  typPRICE_DATA v14 = data({row(92, 1), row(92, 2), row(93, 1, 930)});
  ASSERT_TRUE(costconvert::UpgradePriceV14(v14, "Sorvant PRICEINFOFILE H29_09"));
  EXPECT_EQ(Price(v14, 92, 1, 1, 1), 126000);
  EXPECT_EQ(Price(v14, 92, 1, 2, 1), 134000);
  EXPECT_EQ(Price(v14, 93, 1, 1, 1), 930);

  // Product 11 of three rows, 85 of two with product 87 behind it.
  typPRICE_DATA h22 = data({row(11, 1, 111), row(11, 2, 112), row(11, 3, 113), row(85, 1), row(85, 2), row(87, 1, 870)});
  typPRICE_DATA none = data({});
  costconvert::UpgradePriceH22(h22, none);
  EXPECT_EQ(Price(h22, 85, 1, 1, 1), 111);
  EXPECT_EQ(Price(h22, 85, 1, 2, 1), 112);
  EXPECT_EQ(Price(h22, 87, 1, 1, 1), 870);
  // The default-price updates of H30_11 likewise: product 2 of two rows,
  // product 3 behind it holding the old default in part 19; product 64 of
  // 21 rows, product 65 behind it holding the old default in part 28.
  auto part = [&](int16_t code, int16_t k2, int p, int32_t v) {
    typPRICE_TANKA t = row(code, k2);
    t.lngPrice[static_cast<size_t>(p)] = v;
    return t;
  };
  std::vector<typPRICE_TANKA> v15rows = {part(2, 1, 19, 11200), part(2, 2, 19, 11200), part(3, 1, 19, 11200)};
  for (int16_t k = 1; k <= 21; ++k) v15rows.push_back(part(64, k, 28, 18500));
  v15rows.push_back(part(65, 1, 28, 18500));
  typPRICE_DATA v15 = data(v15rows);
  ASSERT_TRUE(costconvert::UpgradePriceV15(v15));
  EXPECT_EQ(Price(v15, 2, 1, 2, 19), 11500);
  EXPECT_EQ(Price(v15, 3, 1, 1, 19), 11200);
  EXPECT_EQ(Price(v15, 64, 1, 12, 28), 18900);  // row 11 after the first
  EXPECT_EQ(Price(v15, 64, 1, 21, 28), 18900);  // row 20 after the first
  EXPECT_EQ(Price(v15, 65, 1, 1, 28), 18500);
  // Product 11 shorter than 85: only as many rows as 11 holds.
  typPRICE_DATA h22b = data({row(11, 1, 111), row(12, 1, 120), row(85, 1), row(85, 2, 5)});
  costconvert::UpgradePriceH22(h22b, none);
  EXPECT_EQ(Price(h22b, 85, 1, 1, 1), 111);
  EXPECT_EQ(Price(h22b, 85, 1, 2, 1), 5);
}

// ---------------------------------------------------------------- the conversion dialog

TEST_F(ConversionTest, DialogListsByTheLastExtensionAndChecksTheChoice) {
  typBUGA_DATA& old = *buga_;
  FirstEditionRates(old);
  WriteOldBuga("Old.b22", "Sorvant BUGAFILE H22_03", old);
  WriteOldBuga("Copy.b22.bak", "Sorvant BUGAFILE H22_03", old);
  WriteAll(Sorvant("Bad.b22"), "\"Sorvant BUGAFILE H22_03\"\r\nnot a history\r\n");

  const costconvert::ConvertLists l = costconvert::ListsFor(0);
  EXPECT_EQ(l.title, "◆ 歩掛ファイル一覧 ◆");
  EXPECT_EQ(l.left, (std::vector<std::string>{"Bad.b22", "Old.b22"}));
  EXPECT_EQ(l.right, (std::vector<std::string>{"Bugakari.b180"}));
  EXPECT_EQ(costconvert::TargetFromOld("Old.b22"), "Old");

  EXPECT_EQ(costconvert::ConvertChosen(0, "", "New").message, "歩掛ファイルを選択してください。");
  EXPECT_EQ(costconvert::ConvertChosen(0, "Old.b22", "").message, "保存するファイル名を入力してください。");
  const costconvert::ConvertStep taken = costconvert::ConvertChosen(0, "Old.b22", "Bugakari");
  EXPECT_FALSE(taken.ran);
  EXPECT_EQ(taken.message, "同じファイル名が存在します。別の名前で保存してください。");
  EXPECT_TRUE(taken.targetTaken);
  // One file to the lists whatever the letter case; no folder parts in the target.
  EXPECT_TRUE(costconvert::ConvertChosen(0, "Old.b22", "BUGAKARI").targetTaken);
  const costconvert::ConvertStep outside = costconvert::ConvertChosen(0, "Old.b22", "../New");
  EXPECT_FALSE(outside.ran);
  EXPECT_EQ(outside.message, "ファイル名に使えない文字が含まれています。別の名前で保存してください。");
  EXPECT_FALSE(fs::exists(folder_.Path() / "New.b180"));

  const costconvert::ConvertStep ok = costconvert::ConvertChosen(0, "Old.b22", "New");
  EXPECT_TRUE(ok.converted);
  EXPECT_EQ(ok.message, "変換完了しました。");
  EXPECT_EQ(costconvert::ListsFor(0).right, (std::vector<std::string>{"Bugakari.b180", "New.b180"}));

  // A damaged file: no completion message, the file named, nothing written.
  const costconvert::ConvertStep bad = costconvert::ConvertChosen(0, "Bad.b22", "Bad");
  EXPECT_TRUE(bad.ran);
  EXPECT_FALSE(bad.converted);
  EXPECT_NE(bad.message.find("Bad.b22"), std::string::npos) << bad.message;
  EXPECT_NE(bad.message.find("変換しませんでした。"), std::string::npos);
  EXPECT_FALSE(fs::exists(Sorvant("Bad.b180")));

  // Unit prices without the addition file.
  WriteOldPrice("Old.t22", "Sorvant PRICEINFOFILE H22_03", price_);
  EXPECT_EQ(costconvert::ListsFor(1).left, (std::vector<std::string>{"Old.t22"}));
  const costconvert::ConvertStep price = costconvert::ConvertChosen(1, "Old.t22", "New");
  EXPECT_FALSE(price.converted);
  EXPECT_NE(price.message.find("AddTankaV1102.tnk"), std::string::npos);
  EXPECT_FALSE(fs::exists(Sorvant("New.t180")));
}

// Bounded fuzzing of the conversion of older labour-rate files under the
// sanitizers, each case in a child with a time limit: a damaged file of
// H22 (lines lost, doubled, swapped or cut, bytes changed) is converted into
// a file the current reader loads, or refused with a message that names it,
// writing nothing and leaving the old file as it was.
TEST_F(ConversionTest, DamagedOldLabourRateFilesConvertIntoALoadableFileOrAreLeftAsTheyWere) {
  WriteOldBuga("Old.b110", "Sorvant BUGAFILE H22_03", *buga_);
  const std::vector<std::string> seeds = {ReadAll(Sorvant("Old.b110"))};
  constexpr int kCases = 400;
  int read = 0;
  const auto failures = testsupport::FuzzReader(seeds, kCases, 10, 74107, [&](const std::string& bytes, std::string& note) {
    WriteAll(Sorvant("Old.b110"), bytes);
    std::error_code ec;
    fs::remove(Sorvant("Old.b180"), ec);
    const costconvert::Outcome o = costconvert::ConvertBugaFileH22("Old.b110", "Old.b180");
    if (o.result == costconvert::kConverted) {
      if (basF_BUGA::LoadBugaFile("Old.b180") != basF_BUGA::kLoaded) return note = "the converted file does not load", 1;
      note = "read";
      return 0;
    }
    if (o.message.find("Old.b110") == std::string::npos) return note = "refused without naming the file: " + o.message, 2;
    if (fs::exists(Sorvant("Old.b180"))) return note = "refused, but a file was written", 3;
    if (ReadAll(Sorvant("Old.b110")) != bytes) return note = "refused, and the old file changed", 4;
    return 0;
  }, true, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 20) << "too few damaged files were converted";
  std::cout << "fuzz labour-rate conversion: " << kCases << " cases, " << read << " converted, " << failures.size()
            << " failed\n";
}

// Bounded fuzzing of the conversions of older unit-price files, each case
// in a child with a time limit: rows of the products the conversions touch
// lost, doubled or given other keys (a file the reader takes, which the
// conversion then works on), with bytes damaged now and then. A file is
// converted into one the current reader loads, or refused with a message
// naming it, writing nothing and leaving the old file as it was.
TEST_F(ConversionTest, DamagedOldUnitPriceFilesConvertIntoALoadableFileOrAreLeftAsTheyWere) {
  struct Edition {
    const char* header;
    const char* name;
    costconvert::Outcome (*convert)(std::string&);
    int dropped;  // the product that edition did not have yet
  };
  static const Edition editions[] = {
      {"Sorvant PRICEINFOFILE H25_12", "Old.t130", costconvert::ConvertPriceFileV13, 89},
      {"Sorvant PRICEINFOFILE H28_06", "Old.t180", costconvert::ConvertPriceFileV14, 92},
      {"SorvantPRICEINFOFILE 2023_07", "Old.t180", costconvert::ConvertPriceFileV17, 0},
  };
  std::vector<std::string> seeds;
  std::vector<typPRICE_DATA> olds;
  for (const Edition& e : editions) {
    typPRICE_DATA old = price_;
    if (e.dropped != 0) DropProduct(old, e.dropped);
    History h;
    h[0] = "2019/04/01 old note";
    seeds.push_back(WithHeader(basF_PRICE::PriceFileBytes(old, h), e.header));
    olds.push_back(std::move(old));
  }
  static const int16_t touched[] = {2, 4, 5, 29, 63, 64, 67, 69, 70, 76, 78, 85, 86, 88, 89, 92};
  const testsupport::DamageFn damage = [&](const std::string& seed, std::mt19937& rng) {
    size_t e = 0;
    while (e + 1 < seeds.size() && seeds[e] != seed) ++e;
    typPRICE_DATA d = olds[e];
    std::string what;
    for (int ops = 1 + static_cast<int>(rng() % 3); ops > 0; --ops) {
      const int16_t code = touched[rng() % std::size(touched)];
      auto hit = [&](auto& rows, int32_t& count, const char* table) {
        std::vector<size_t> of;
        for (size_t i = 1; i < rows.size(); ++i)
          if (rows[i].intMtCode == code) of.push_back(i);
        if (of.empty()) return;
        const size_t i = of[rng() % of.size()];
        switch (rng() % 3) {
          case 0:
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
            what += std::string(" lose ") + table;
            break;
          case 1:
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), rows[i]);
            ++count;
            what += std::string(" double ") + table;
            break;
          default:
            rows[i].intMtCode = static_cast<int16_t>(rng() % 100);
            what += std::string(" rekey ") + table;
            break;
        }
        what += " row " + std::to_string(i) + " of " + std::to_string(code) + ";";
      };
      switch (rng() % 4) {
        case 0: hit(d.Stdd, d.intStddCount, "2"); break;
        case 1: hit(d.Parts, d.intPartsCount, "3"); break;
        case 2: hit(d.Tanka, d.intTankaCount, "4"); break;
        default: hit(d.ZaiInfo, d.intZaiInfoCount, "6"); break;
      }
    }
    History h;
    h[0] = "2019/04/01 old note";
    testsupport::DamagedFile f{testsupport::DamageKind::FlipByte,
                               WithHeader(basF_PRICE::PriceFileBytes(d, h), editions[e].header), what};
    if (rng() % 4 == 0) {
      const testsupport::DamagedFile b = testsupport::DamageBytes(f.bytes, rng);
      f.bytes = b.bytes;
      f.what += " " + b.what;
    }
    return f;
  };
  constexpr int kCases = 150;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 20, 74108, damage, [&](const std::string& bytes, std::string& note) {
    const Edition* ed = &editions[0];
    for (const Edition& e : editions)
      if (bytes.compare(0, std::strlen(e.header) + 1, std::string("\"") + e.header) == 0) ed = &e;
    std::error_code ec;
    fs::remove(Sorvant("Old.t130"), ec);
    fs::remove(Sorvant("Old.t180"), ec);
    WriteAll(Sorvant(ed->name), bytes);
    std::string name = ed->name;
    const costconvert::Outcome o = ed->convert(name);
    if (o.result == costconvert::kConverted) {
      typPRICE_DATA d;
      History h;
      const basF_PRICE::ReadOutcome r = basF_PRICE::ReadPriceFile(Sorvant("Old.t180").string(), "Old.t180", d, h);
      if (r.result != basF_PRICE::kLoaded) return note = "the converted file does not load: " + r.error, 1;
      note = "read";
      return 0;
    }
    if (o.message.find(ed->name) == std::string::npos) return note = "refused without naming the file: " + o.message, 2;
    if (std::string(ed->name) != "Old.t180" && fs::exists(Sorvant("Old.t180"))) return note = "refused, but a file was written", 3;
    if (ReadAll(Sorvant(ed->name)) != bytes) return note = "refused, and the old file changed", 4;
    return 0;
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 4) << "too few damaged files were converted";
  std::cout << "fuzz unit-price conversions: " << kCases << " cases, " << read << " converted, " << failures.size()
            << " failed\n";
}

}  // namespace
