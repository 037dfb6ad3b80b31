#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <future>
#include <random>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/basKikaku.h"
#include "platform/testsupport/Damage.h"

namespace {
namespace catalogue_test {

namespace fs = std::filesystem;
using namespace basKikaku;

namespace {

std::string DataPath(const testsupport::TestProgramFolder& p) { return (p.Path() / "HanData").string() + "/"; }

// A sheet of text cells (so that any text can stand where a number belongs).
sheet::Sheet TextSheet(int cols, int rows) {
  sheet::Sheet s;
  s.SetMaxCols(cols);
  s.SetMaxRows(rows);
  return s;
}

const CatalogueFile& FileNamed(const std::string& name) {
  for (const CatalogueFile& f : CatalogueFiles())
    if (name == f.name) return f;
  throw std::runtime_error(name);
}

}  // namespace

TEST(Catalogue, DeliveredFilesLoadWithTheirFixedRowsAndBlocks) {
  testsupport::TestProgramFolder prog;
  msgbox::Recorder boxes;
  KikakuTables t;
  EXPECT_TRUE(LoadAll(DataPath(prog), t).empty());
  EXPECT_TRUE(boxes.Boxes().empty());

  // Bars: row 3 is D16 (JIS G 3112), the order of the fields is the record's.
  ASSERT_EQ(t.KoIkeiTable.size(), 13u);
  const typKoIkeiRow& d16 = t.KoIkeiTable[3];
  EXPECT_TRUE(d16.IsUse);
  EXPECT_EQ(d16.Yobikei, "D16");
  EXPECT_DOUBLE_EQ(d16.Phai, 15.9);
  EXPECT_DOUBLE_EQ(d16.UnitMass, 1.56);
  EXPECT_DOUBLE_EQ(d16.As, 1.986);
  EXPECT_DOUBLE_EQ(d16.Perimeter, 5.0);
  EXPECT_EQ(GetTekkinNameList(t), "D10\tD13\tD16\tD19\tD22\tD25\tD29\tD32\tD35\tD38\tD41\tD51");

  EXPECT_EQ(t.KoHCount, 10);
  EXPECT_EQ(t.KoMizoCount, 6);
  EXPECT_DOUBLE_EQ(t.KoHTable[3].v[7], 46.78);  // column 9, the area of H-300x150
  // Steel: SI long and short term, the gravitational pair ten times them.
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[1].v[2], 140);
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[1].v[3], 210);
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[2].v[2], 80);
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[1].v[0], 1400);
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[1].v[1], 2100);
  EXPECT_DOUBLE_EQ(t.KozaiSS400Table[2].v[0], 800);
  EXPECT_DOUBLE_EQ(t.JibanTable[10].v[0], 1000);
  // Concrete: each standard's block of ten rows holds values in both unit
  // sets, so the reference list opens on rows whichever standard the
  // reaction-body type picks.
  for (size_t block = 0; block < 9; ++block) {
    const typConConRow& first = t.ConConTable[10 * block + 1];
    EXPECT_GT(first.SI[0], 0) << "block " << block;
    EXPECT_GT(first.SI[5], 0) << "block " << block;
    EXPECT_DOUBLE_EQ(first.Grav[0], first.SI[0] * 10) << "block " << block;
  }

  // Product tables: the fixed row counts, every delivered row complete.
  for (int16_t type : {6, 7, 8, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
    const auto& rows = t.Niji[static_cast<size_t>(type)];
    ASSERT_EQ(rows.size(), static_cast<size_t>(NijiRowCount(type) + 1)) << type;
    for (size_t r = 1; r < rows.size(); ++r) {
      EXPECT_TRUE(rows[r].IsUse && !rows[r].Yobina.empty() && rows[r].Ta > 0) << type << " row " << r;
      EXPECT_EQ(rows[r].Extra, 0);
    }
  }
  // The FFU table fills only through its editor; its file holds the 81 rows
  // of its two shown blocks, the RF plates from row 75 on.
  for (const typNijiSizeRow& r : t.Niji[11]) EXPECT_EQ(r, typNijiSizeRow{});
  KikakuTables ffu;
  LoadNiji(11, sheet::ReadSheetFile(DataPath(prog) + "NijiFFU.dat"), ffu);
  ASSERT_EQ(ffu.Niji[11].size(), 82u);
  for (size_t r = 1; r <= 81; ++r) EXPECT_TRUE(ffu.Niji[11][r].IsUse && ffu.Niji[11][r].Ta > 0) << "FFU row " << r;
  EXPECT_EQ(ffu.Niji[11][static_cast<size_t>(GetNijiFFURow(1, 1))].Yobina, "FFU-300A");
  EXPECT_EQ(ffu.Niji[11][static_cast<size_t>(GetNijiFFURow(0, 2))].Yobina, "FFU-100B");

  // Database: plates and five frames of ten sections in both lists.
  EXPECT_EQ(t.RCPlateTable.size(), 22u);
  EXPECT_EQ(t.RCPlateTable[6].Yobina, "RC-1540");
  EXPECT_EQ(t.BasePlateTable.size(), 6u);
  EXPECT_FLOAT_EQ(t.BasePlateTable[1].Henchou, 400);
  EXPECT_FLOAT_EQ(t.BasePlateTable[5].Atusa[3], 22);
  ASSERT_EQ(t.KabuShikiitaTable.size(), 3u);
  // Row k is the sole plate of drilling kind k - 1, whose option the ZIVOV
  // window names: the row's condition says the same.
  const char* drilling[2] = {"削孔径φ100mm以下", "削孔径φ101mm以上"};
  for (size_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.KabuShikiitaTable[k].SakkouType, static_cast<int16_t>(k - 1));
    EXPECT_EQ(t.KabuShikiitaTable[k].SakkouJouken, drilling[k - 1]);
  }
  for (const auto* list : {t.GenbaFrameList.get(), t.GenbaFrameUniversalList.get()}) {
    ASSERT_EQ(list->Count(), 5);
    for (int16_t i = 1; i <= 5; ++i) EXPECT_EQ(list->item(i)->DanmenList->Count(), 10);
  }
}

TEST(Catalogue, CellReadersFollowTheGridsValues) {
  sheet::Sheet s = TextSheet(3, 3);
  struct {
    const char* value;
    bool flag;
    double number;
  } cases[] = {{"1", true, 1}, {"0", false, 0}, {"", false, 0}, {"12.5", true, 12.5}, {"-1", true, -1}};
  for (const auto& c : cases) {
    s.SetText(1, 1, c.value);
    EXPECT_EQ(GetCellFlag(s, 1, 1), c.flag) << c.value;
    EXPECT_DOUBLE_EQ(GetCellDouble(s, 1, 1), c.number) << c.value;
  }
  s.SetText(1, 1, "はい");
  EXPECT_TRUE(GetCellFlag(s, 1, 1));  // any other text is a set flag
  EXPECT_THROW(GetCellDouble(s, 1, 1), KikakuError);
  // Outside the sheet: empty.
  EXPECT_FALSE(GetCellFlag(s, 9, 9));
  EXPECT_EQ(GetCellValue(s, 9, 9), "");
  EXPECT_EQ(GetCellDouble(s, 9, 9), 0);
}

// Plain number texts take a shorter way than the grid's parse: every text
// must still read as the grid reads it, or be refused as it refuses it.
TEST(Catalogue, CellNumbersAreTheGridsNumbers) {
  sheet::Sheet s = TextSheet(3, 3);
  struct {
    const char* value;
    bool number;
    double v;
  } cases[] = {{"-0", true, 0},        {"0.1", true, 0.1},      {"1e3", true, 1000},  {"2.5E-1", true, 0.25},
               {".5", true, 0.5},      {"1,234.5", true, 1234.5}, {" 7 ", true, 7},   {"+3", true, 3},
               {"１２", true, 12},     {"1e999", false, 0},     {"-", false, 0},      {".", false, 0},
               {"1e", false, 0},       {"1.2.3", false, 0},     {"--1", false, 0},    {"1-", false, 0},
               {"e5", false, 0},       {"0x10", false, 0},      {"1.5x", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    s.SetText(1, 1, c.value);
    double grid = -99;
    ASSERT_EQ(sheet::ParseNumber(c.value, &grid), c.number);
    if (c.number) {
      const double v = GetCellDouble(s, 1, 1);
      EXPECT_DOUBLE_EQ(v, c.v);
      EXPECT_EQ(std::signbit(v), std::signbit(grid));
      EXPECT_EQ(v, grid);
    } else {
      EXPECT_THROW(GetCellDouble(s, 1, 1), KikakuError);
    }
  }
}

TEST(Catalogue, RowCountsOfTheLoaders) {
  KikakuTables t;
  // KoH: a row whose first two numbers are 0 ends the table; its first
  // three fields are read, later rows keep what they held.
  t.KoHTable[6].v[5] = 77;
  sheet::Sheet h = TextSheet(14, 99);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 14; ++c) h.SetText(c, r, r == 5 && (c == 2 || c == 3) ? "0" : std::to_string(r * 100 + c));
  LoadKoH(h, t);
  EXPECT_EQ(t.KoHCount, 4);
  EXPECT_TRUE(t.KoHTable[5].IsUse);
  EXPECT_EQ(t.KoHTable[5].v[2], 0);  // not read past column 3
  EXPECT_EQ(t.KoHTable[6].v[5], 77);
  sheet::Sheet full = TextSheet(14, 99);
  for (int r = 1; r <= 99; ++r) full.SetText(2, r, "1");
  LoadKoH(full, t);
  EXPECT_EQ(t.KoHCount, 99);

  // KoIkei: rows beyond 12 ignored, missing rows empty.
  sheet::Sheet bars = TextSheet(6, 14);
  for (int r = 1; r <= 14; ++r) bars.SetText(2, r, "D" + std::to_string(r));
  LoadKoIkei(bars, t);
  EXPECT_EQ(t.KoIkeiTable.size(), 13u);
  EXPECT_EQ(t.KoIkeiTable[12].Yobikei, "D12");
  sheet::Sheet ten = TextSheet(6, 10);
  for (int r = 1; r <= 10; ++r) ten.SetText(2, r, "D");
  LoadKoIkei(ten, t);
  EXPECT_EQ(t.KoIkeiTable[11], typKoIkeiRow{});

  // ConCon column 7: a fixed text of 15 characters.
  sheet::Sheet con = TextSheet(14, 90);
  con.SetText(7, 1, "01234567890123456789");
  con.SetText(7, 2, "ｺﾝ");
  LoadConCon(con, t);
  EXPECT_EQ(t.ConConTable[1].GravText, "012345678901234");
  EXPECT_EQ(t.ConConTable[2].GravText, "ｺﾝ" + std::string(13, ' '));
}

TEST(Catalogue, RowFunctionsOfTheProductBlocks) {
  struct {
    int32_t got, want;
  } cases[] = {
      {GetNijiGETRow(0, 1), 5},  {GetNijiGETRow(1, 1), 4},  {GetNijiGETCount(1), 0},
      {GetNijiFFURow(0, 0), 1},  {GetNijiFFURow(1, 0), 0},  {GetNijiFFUCount(0), 0},
      {GetNijiFFUCount(2), 7},   {GetNijiKTBRow(1, 2), 55}, {GetNijiKTBRow(2, 0), 0},
      {GetNijiKTBCount(4), 0},   {GetNijiPUCRow(0, 2), 40}, {GetNijiPUCRow(1, 2), 54},
      {GetNijiKITCount(1), 42},  {GetNijiASRCRow(0, 1), 8}, {GetNijiESCONRow(1, 1), 30},
      {GetNijiDCRCount(2), 1},   {GetNijiKALRow(0, -1), 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
}

TEST(Catalogue, RoundTripThroughTheSheetFormat) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  KikakuTables before;
  LoadAll(dp, before);
  // Each file, read and written again by the sheet format, is the same
  // bytes (every cell as its line and its column say) and loads the same.
  // The FFU sizes and the box-out diameters too, which only their editors
  // read and write.
  std::vector<std::string> names = {"NijiFFU.dat", "Hakonuki.dat"};
  for (const CatalogueFile& f : CatalogueFiles()) names.push_back(f.name);
  for (const std::string& name : names) {
    const std::string path = dp + name;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << name;
    const sheet::Sheet read = sheet::ReadSheetFile(path);
    EXPECT_EQ(sheet::SheetWriter::Write(read), bytes) << name;
    sheet::WriteSheetFile(path, read);
  }
  KikakuTables after;
  LoadAll(dp, after);
  EXPECT_EQ(after.KoIkeiTable, before.KoIkeiTable);
  EXPECT_EQ(after.KoHTable, before.KoHTable);
  EXPECT_EQ(after.ConConTable, before.ConConTable);
  EXPECT_EQ(after.ZivovTable, before.ZivovTable);
  EXPECT_EQ(after.Niji, before.Niji);
  EXPECT_EQ(after.JibanTable, before.JibanTable);
}

TEST(Catalogue, TextInANumberCellIsReportedAndNothingLoadsHalf) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  KikakuTables t;
  LoadAll(dp, t);
  const auto oldKoH = t.KoHTable;
  const auto oldCount = t.KoHCount;

  // Row 3 of KoH.dat gets text in its area column (column 9).
  sheet::Sheet s = sheet::ReadSheetFile(dp + "KoH.dat");
  s.SetCol(9);
  s.SetRow(3);
  s.SetCellType(sheet::CellTypeEdit);
  s.SetText(9, 3, "abc");
  s.SetText(2, 1, "999");  // a change before the bad cell that must not land
  sheet::WriteSheetFile(dp + "KoH.dat", s);
  // KoIkei.dat, loaded before it, changes too and must land.
  sheet::Sheet bars = sheet::ReadSheetFile(dp + "KoIkei.dat");
  bars.SetText(4, 1, "0.561");
  sheet::WriteSheetFile(dp + "KoIkei.dat", bars);

  std::vector<std::string> problems = LoadAll(dp, t);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "カタログファイル「KoH.dat」の3行9列目の値「abc」は数値ではありません。");
  EXPECT_EQ(t.KoHTable, oldKoH);
  EXPECT_EQ(t.KoHCount, oldCount);
  EXPECT_DOUBLE_EQ(t.KoIkeiTable[1].UnitMass, 0.561);
  EXPECT_EQ(t.KoMizoCount, 6);  // the files after it load as usual
}

TEST(Catalogue, DamagedOrMissingFiles) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  KikakuTables t;
  LoadAll(dp, t);
  const auto oldPC = t.Niji[6];
  testsupport::WriteAll(dp + "NijiPC.dat", "KorvelSheet\t1\nsheet\tcols=9\tro");
  fs::remove(dp + "KoMizo.dat");
  std::vector<std::string> problems = LoadAll(dp, t);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("「NijiPC.dat」が壊れています"), std::string::npos) << problems[0];
  EXPECT_EQ(t.Niji[6], oldPC);
  // A missing file empties its table without a message.
  EXPECT_EQ(t.KoMizoCount, 0);
}

// The tables of the sheet files (the section lists of the database compare
// as objects, and each load makes its own).
bool SameSheetTables(KikakuTables a, const KikakuTables& b) {
  a.GenbaFrameList = b.GenbaFrameList;
  a.GenbaFrameUniversalList = b.GenbaFrameUniversalList;
  return a == b;
}

// Sheets read ahead (on another thread at start-up) load the tables a plain
// load gives; a file changed, damaged or removed after its sheet was read is
// read again, so what loads and what is reported are those of the files as
// they are when the load runs.
TEST(Catalogue, SheetsReadAheadLoadWhatTheFilesHoldWhenTheLoadRuns) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  KikakuTables plain;
  ASSERT_TRUE(LoadAll(dp, plain).empty());
  {
    SheetsAhead ahead = std::async(std::launch::async, [&] { return ReadSheetsAhead(dp); }).get();
    EXPECT_EQ(ahead.reads.size(), CatalogueFiles().size());
    KikakuTables t;
    EXPECT_TRUE(LoadAll(dp, t, &ahead).empty());
    EXPECT_TRUE(SameSheetTables(t, plain));
  }
  SheetsAhead ahead = ReadSheetsAhead(dp);
  sheet::Sheet bars = sheet::ReadSheetFile(dp + "KoIkei.dat");
  bars.SetText(4, 1, "0.75");
  sheet::WriteSheetFile(dp + "KoIkei.dat", bars);
  testsupport::WriteAll(dp + "NijiPC.dat", "KorvelSheet\t1\nsheet\tcols=9\tro");
  fs::remove(dp + "KoMizo.dat");
  KikakuTables t = plain, fresh = plain;
  const std::vector<std::string> problems = LoadAll(dp, t, &ahead);
  EXPECT_EQ(problems, LoadAll(dp, fresh));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("「NijiPC.dat」が壊れています"), std::string::npos) << problems[0];
  EXPECT_TRUE(SameSheetTables(t, fresh));
  EXPECT_DOUBLE_EQ(t.KoIkeiTable[1].UnitMass, 0.75);
  EXPECT_EQ(t.KoMizoCount, 0);
  // A file that does not read is left out of the reading ahead.
  EXPECT_EQ(ReadSheetsAhead(dp).reads.size(), CatalogueFiles().size() - 2);
}

// A catalogue file keeps its blank cells blank and may hold fewer rows than
// its table: the load reads an empty number cell as 0 and a missing row as
// False, "" and 0, and refuses none of it; a text in a number cell is still
// refused. Read ahead or read by the load, the same.
TEST(Catalogue, BlankCellsAndMissingRowsLoadAsEmptyValues) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  // The bar table cut to 10 rows.
  sheet::Sheet bars = sheet::ReadSheetFile(dp + "KoIkei.dat");
  bars.SetMaxRows(10);
  sheet::WriteSheetFile(dp + "KoIkei.dat", bars);
  // A size table whose last block is left blank (rows 56 to 65 unused) and
  // whose row 2 lacks its bearing area.
  sheet::Sheet ktb = sheet::ReadSheetFile(dp + "NijiKTB.dat");
  ktb.ClearTextBlock(1, 56, ktb.MaxCols(), 65);
  ktb.SetText(7, 2, "");
  sheet::WriteSheetFile(dp + "NijiKTB.dat", ktb);
  // A concrete row without its second value, and an extra column nobody reads.
  sheet::Sheet con = sheet::ReadSheetFile(dp + "ConCon.dat");
  con.SetText(9, 5, "");
  con.SetMaxCols(con.MaxCols() + 1);
  sheet::WriteSheetFile(dp + "ConCon.dat", con);

  SheetsAhead ahead = ReadSheetsAhead(dp);
  EXPECT_EQ(ahead.reads.size(), CatalogueFiles().size());
  KikakuTables t, fresh;
  EXPECT_EQ(LoadAll(dp, t, &ahead), std::vector<std::string>{});
  EXPECT_EQ(LoadAll(dp, fresh), std::vector<std::string>{});
  EXPECT_TRUE(SameSheetTables(t, fresh));

  ASSERT_EQ(t.KoIkeiTable.size(), 13u);
  EXPECT_EQ(t.KoIkeiTable[10].Yobikei, "D38");
  EXPECT_DOUBLE_EQ(t.KoIkeiTable[3].Phai, 15.9);
  for (size_t r : {11u, 12u}) {
    EXPECT_FALSE(t.KoIkeiTable[r].IsUse) << r;
    EXPECT_EQ(t.KoIkeiTable[r].Yobikei, "") << r;
    EXPECT_EQ(t.KoIkeiTable[r].Phai, 0) << r;
    EXPECT_EQ(t.KoIkeiTable[r].As, 0) << r;
  }
  const auto& k = t.Niji[12];
  ASSERT_EQ(k.size(), 66u);
  for (size_t r = 56; r <= 65; ++r) EXPECT_EQ(k[r], typNijiSizeRow{}) << r;
  EXPECT_EQ(k[2].Area, 0);
  EXPECT_TRUE(k[2].IsUse);
  EXPECT_GT(k[2].Ta, 0);
  EXPECT_GT(k[55].Ta, 0);
  EXPECT_EQ(t.ConConTable[5].SI[1], 0);
  EXPECT_NE(t.ConConTable[5].SI[0], 0);

  // A text in a number cell: refused with its cell, the table kept.
  const auto heldBars = t.KoIkeiTable;
  bars.SetCol(3);
  bars.SetRow(4);
  bars.SetCellType(sheet::CellTypeEdit);
  bars.SetText(3, 4, "十九");
  sheet::WriteSheetFile(dp + "KoIkei.dat", bars);
  SheetsAhead again = ReadSheetsAhead(dp);
  const std::vector<std::string> problems = LoadAll(dp, t, &again);
  EXPECT_EQ(problems, LoadAll(dp, fresh));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "カタログファイル「KoIkei.dat」の4行3列目の値「十九」は数値ではありません。");
  EXPECT_EQ(t.KoIkeiTable, heldBars);
}

TEST(Catalogue, FuzzedFilesNeverCrashTheLoader) {
  testsupport::TestProgramFolder prog;
  const std::string dp = DataPath(prog);
  const std::string good = testsupport::ReadAll(dp + "NijiKTB.dat");
  KikakuTables base;
  LoadAll(dp, base);
  std::mt19937 rng(testsupport::FuzzSeed(2024));
  const CatalogueFile& f = FileNamed("NijiKTB.dat");
  for (int round = 0; round < testsupport::FuzzCases(300); ++round) {
    std::string bytes = good;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0: bytes[at] = static_cast<char>(rng()); break;
        case 1: bytes.erase(at, 1 + rng() % 40); break;
        case 2: bytes.insert(at, std::string(1 + rng() % 5, "\t=9a-\n"[rng() % 6])); break;
        default: bytes.resize(at); break;
      }
      if (bytes.empty()) bytes = "x";
    }
    testsupport::WriteAll(dp + "NijiKTB.dat", bytes);
    KikakuTables t = base;
    const std::string problem = LoadCatalogueFile(dp, f, t);
    // Either the whole table came from the file or it is untouched.
    if (!problem.empty()) {
      EXPECT_EQ(t.Niji[12], base.Niji[12]);
    }
    EXPECT_EQ(t.Niji[12].size(), 66u);
  }
}

}  // namespace catalogue_test
}  // namespace
