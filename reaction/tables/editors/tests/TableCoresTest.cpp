// The steel-member, allowable-stress, box-out and size-table editors'
// logic on the delivered catalogue files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/HanryokuDb.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/KozaiCore.h"
#include "reaction/tables/editors/NijiCore.h"
#include "reaction/tables/editors/ProductSettingsCore.h"
#include "reaction/tables/editors/StressTableCore.h"

namespace {
namespace table_cores_test {

namespace fs = std::filesystem;
using namespace haneditors;

namespace {

struct Folder {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
  basKikaku::KikakuTables t;
  Folder() { basKikaku::LoadAll(dp, t); }
  sheet::Sheet Open(const char* file) {
    OpenedSheet o = OpenCatalogue(dp, file, LoaderOf(file));
    EXPECT_TRUE(o.ok) << o.message;
    return o.sheet;
  }
};

}  // namespace

// ---- steel members

TEST(Kozai, CountedTablesKeepEveryRowOfTheFile) {
  Folder f;
  const KozaiMember& h = *KozaiMemberOf(2);
  sheet::Sheet s = f.Open("KoH.dat");
  // Row 3 loses its height and width; rows 4 on must not disappear.
  s.SetText(2, 3, "");
  s.SetText(3, 3, "0");
  sheet::WriteSheetFile(f.dp + "KoH.dat", s);
  sheet::Sheet opened = f.Open("KoH.dat");
  PrepareKozaiSheet(h, opened);
  EXPECT_EQ(opened.MaxRows(), 10);  // the delivered ten sizes, none cut off
  EXPECT_EQ(opened.GetText(2, 10), "400.00");
  // Saving it as it is would hide rows 4 to 10 from the designs: refused.
  const std::string e = SaveKozai(h, f.dp, opened, f.t);
  EXPECT_NE(e.find("3行目の呼称（高さ・辺）が入力されていません"), std::string::npos) << e;
  EXPECT_EQ(f.t.KoHCount, 10);
  // Filled again, all ten rows are saved and read.
  opened.SetFloat(2, 3, 300);
  opened.SetFloat(3, 3, 150);
  EXPECT_EQ(SaveKozai(h, f.dp, opened, f.t), "");
  EXPECT_EQ(f.t.KoHCount, 10);
  EXPECT_DOUBLE_EQ(f.t.KoHTable[10].v[0], 400);
}

TEST(Kozai, RowsAndCaptionsOfTheMembers) {
  Folder f;
  struct {
    int window;
    const char* file;
    int rows;
    int captionCol;
    const char* caption;
  } cases[] = {{1, "KoIkei.dat", 12, 4, "単位質量\n(kg/m)"},
               {2, "KoH.dat", 10, 9, "断面積\nA(cm2)"},
               {3, "KoMizo.dat", 6, 9, "単位重量\nW(kg/m)"},
               {4, "KoTohen.dat", 40, 5, "断面積\nA(cm2)"},
               {5, "KoHuto.dat", 13, 6, "単位重量\nW(kg/m)"}};
  for (const auto& c : cases) {
    const KozaiMember& m = *KozaiMemberOf(c.window);
    EXPECT_STREQ(m.file, c.file);
    sheet::Sheet s = f.Open(c.file);
    PrepareKozaiSheet(m, s);
    EXPECT_EQ(s.MaxRows(), c.rows) << c.file;
    EXPECT_EQ(s.GetText(c.captionCol, sheet::kSpreadHeader), c.caption) << c.file;
  }
  EXPECT_EQ(KozaiMemberOf(0), nullptr);
  EXPECT_EQ(KozaiMemberOf(6), nullptr);
}

// The delivered sheets head their columns over two header rows, as the
// windows show them (the windows' own captions written in); the angles hold
// Ix and Iy before the radii of gyration: 50 x 50 x 6, A 5.644 cm2,
// Ix 12.6 cm4, ix = sqrt(12.6 / 5.644) = 1.494 -> 1.49 cm.
TEST(Kozai, DeliveredSheetsHeadTheirColumnsOverTwoRows) {
  Folder f;
  const std::string hp = "断面二次ﾓｰﾒﾝﾄ(cm4)", z = "断面係数(cm3)", aw = "断面積\nA(cm2)|単位重量\nW(kg/m)";
  const struct {
    int window;
    std::string first, second;
  } cases[] = {
      {1, "|呼び径|φ(mm)|単位質量\n(kg/m)|公称断面積\n(cm2)|公称周長\n(cm)", "|名称||||"},
      {2, "対象|呼称||標準断面寸法(mm)|||||" + aw + "|" + hp + "||" + z + "|", "|高さ|辺|H|B|t1|t2|r|||Ix|Iy|Zx|Zy"},
      {3, "対象|標準断面寸法(mm)||||||" + aw + "|" + hp + "||" + z + "|", "|H|B|t1|t2|r1|r2|||Ix|Iy|Zx|Zy"},
      {4, "対象|標準断面寸法(mm)|||" + aw + "|" + hp + "||断面二次半径(cm)||" + z + "|", "|H|B|t|||Ix|Iy|ix|iy|Zx|Zy"},
      {5, "対象|標準断面寸法(mm)|||" + aw + "|" + hp + "||断面二次半径(cm)||" + z + "|", "|H|B|t|||Ix|Iy|ix|iy|Zx|Zy"},
  };
  for (const auto& c : cases) {
    const KozaiMember& m = *KozaiMemberOf(c.window);
    sheet::Sheet s = f.Open(m.file);
    PrepareKozaiSheet(m, s);
    ASSERT_EQ(s.ColHeaderRows(), 2) << m.file;
    std::string first, second;
    for (int32_t col = 1; col <= s.MaxCols(); ++col) {
      first += (col > 1 ? "|" : "") + s.GetText(col, sheet::kSpreadHeader);
      second += (col > 1 ? "|" : "") + s.GetText(col, sheet::kSpreadHeader + 1);
    }
    EXPECT_EQ(first, c.first) << m.file;
    EXPECT_EQ(second, c.second) << m.file;
  }
  const basKikaku::typKoYamagataRow& l50 = f.t.KoTohenTable[1];
  EXPECT_DOUBLE_EQ(l50.v[3], 5.644);
  EXPECT_DOUBLE_EQ(l50.v[5], 12.6);  // column 7, Ix
  EXPECT_DOUBLE_EQ(l50.v[6], 12.6);  // column 8, Iy
  EXPECT_DOUBLE_EQ(l50.v[7], 1.49);  // column 9, ix
}

TEST(Kozai, AddingAndDeletingRows) {
  Folder f;
  const KozaiMember& m = *KozaiMemberOf(3);
  sheet::Sheet s = f.Open("KoMizo.dat");
  const int32_t minRows = PrepareKozaiSheet(m, s);
  EXPECT_EQ(minRows, 1);  // the file stores no visible-row count
  // The dialog refuses an empty box and a 0 alike, naming the first.
  EXPECT_EQ(FirstUnfilledBox({1.0, 2.0, std::nullopt, 0.0}), 2);
  EXPECT_EQ(FirstUnfilledBox({1.0, 0.0}), 1);
  EXPECT_EQ(FirstUnfilledBox({1.0, 2.5}), -1);
  const std::vector<double> row = {150, 75, 6.5, 10, 10, 5, 23.71, 18.6, 861, 117, 115, 22.4};
  ASSERT_TRUE(AppendKozaiRow(s, row));
  EXPECT_EQ(s.MaxRows(), 7);
  EXPECT_EQ(s.GetText(1, 7), "0");  // not marked
  EXPECT_EQ(SaveKozai(m, f.dp, s, f.t), "");
  EXPECT_EQ(f.t.KoMizoCount, 7);
  EXPECT_FALSE(f.t.KoMizoTable[7].IsUse);
  EXPECT_DOUBLE_EQ(f.t.KoMizoTable[7].v[11], 22.4);
  // 99 rows at most.
  while (s.MaxRows() < kKozaiMaxRows) ASSERT_TRUE(AppendKozaiRow(s, row));
  EXPECT_FALSE(AppendKozaiRow(s, row));
  // Deleting: the rows below move up; the last row cannot go.
  s.SetActiveCell(1, 2);
  EXPECT_EQ(KozaiDeleteRefusal(s, minRows), "");
  const std::string third = s.GetText(2, 3);
  DeleteKozaiRow(s, 2);
  EXPECT_EQ(s.GetText(2, 2), third);
  EXPECT_EQ(s.MaxRows(), 98);
  s.SetMaxRows(1);
  EXPECT_EQ(KozaiDeleteRefusal(s, minRows), "登録データは1以上、必要です");
}

// ---- allowable stresses and box-out diameters

TEST(StressTables, SteelChecksAndChoices) {
  Folder f;
  sheet::Sheet ss400 = f.Open(kSteel400File), ss490 = f.Open(kSteel490File);
  EXPECT_EQ(CheckSteelSheets(ss400, ss490), "");
  // The short-term column of the delivered SS400 sheet: 210 and 120 N/mm2.
  const auto c = ChooseSteel(ss400, 2);
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->Sigma, 210);
  EXPECT_FLOAT_EQ(c->Tau, 120);
  EXPECT_FALSE(ChooseSteel(ss400, 3));
  for (const char* v : {"", "0"}) {
    sheet::Sheet bad = ss490;
    bad.SetText(2, 2, v);
    EXPECT_EQ(CheckSteelSheets(ss400, bad), "未入力の項目があります。入力して下さい。") << v;
    EXPECT_NE(SaveSteel(f.dp, ss400, bad, f.t), "");
  }
  ss400.SetFloat(1, 1, 150);
  ss490.SetFloat(1, 1, 200);
  EXPECT_EQ(SaveSteel(f.dp, ss400, ss490, f.t), "");
  EXPECT_DOUBLE_EQ(f.t.KozaiSS400Table[1].v[2], 150);
  EXPECT_DOUBLE_EQ(f.t.KozaiSS490Table[1].v[2], 200);
}

TEST(StressTables, GroundConcreteAndBoxOutChoices) {
  Folder f;
  sheet::Sheet ground = f.Open(kGroundFile);
  EXPECT_EQ(GroundRows(0).first, 1);
  EXPECT_EQ(GroundRows(0).last, 9);
  EXPECT_EQ(GroundRows(1).first, 10);
  EXPECT_EQ(GroundRows(1).last, 19);
  // Row 10 is 岩盤 of the second standard: 1000 in normal conditions.
  EXPECT_DOUBLE_EQ(*ChooseGround(ground, 1, 10), 1000);
  EXPECT_DOUBLE_EQ(*ChooseGround(ground, 3, 10), 0);  // no number there: 0
  EXPECT_FALSE(ChooseGround(ground, 4, 10));          // beyond the capacity columns
  // The concrete list a choice opens on, by reaction-body type.
  struct {
    int16_t type;
    int index;
  } lists[] = {{0, 0}, {1, 0}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 0}, {24, 3}};
  for (const auto& l : lists) EXPECT_EQ(ConcreteListIndex(l.type), l.index) << l.type;
  EXPECT_STREQ(ConcreteStandards()[7], "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）");
  sheet::Sheet con = f.Open(kConcreteFile);
  EXPECT_EQ(ConcreteChoiceText(con, 2, 1), "21.00\t7.00\t0.36\t0.85\t1.40\t180.00");
  EXPECT_EQ(ConcreteChoiceText(con, 2, 0), "210.00\t70.00\t3.60\t8.50\t14.00\t1800.00");
  // Box-out pipes: VU 1-8, VP 9-16, void tubes 17-23; column 3 the outer diameter.
  EXPECT_EQ(HakonukiRows(2).first, 17);
  EXPECT_EQ(HakonukiRows(2).last, 23);
  sheet::Sheet hako = f.Open(kHakonukiFile);
  EXPECT_EQ(HakonukiD1Text(hako, 9), "48");   // VP 40
  EXPECT_EQ(HakonukiD1Text(hako, 17), "103");  // void tube 100
}

// ---- product size tables

TEST(NijiTables, EveryProductWithASizeFileHasItsEditor) {
  Folder f;
  for (int16_t type = 5; type <= 24; ++type) {
    const std::string file = basKikaku::NijiFileName(type);
    const NijiMember* m = NijiMemberOf(type);
    ASSERT_EQ(m != nullptr, !file.empty()) << type;
    if (!m) continue;
    EXPECT_EQ(file, m->file);
    // The blocks of the sub-types lie one after the other and end at the
    // table's row count.
    int32_t next = 1;
    for (const NijiSubType& s : m->subs) {
      EXPECT_EQ(s.rows.first, next) << m->name << " " << s.caption;
      next = s.rows.last + 1;
    }
    if (!m->subs.empty()) {
      EXPECT_EQ(next - 1, basKikaku::NijiRowCount(type)) << m->name;
    }
    sheet::Sheet s = f.Open(m->file);
    EXPECT_GE(s.MaxRows(), basKikaku::NijiRowCount(type)) << m->name;
  }
}

TEST(NijiTables, StartingSubTypeAndActiveRow) {
  struct {
    int16_t type;
    bool edit;
    int16_t record;
    int16_t start;
    int32_t first, last, active;
  } cases[] = {
      {6, true, 2, 0, 1, 18, 1},     // edit mode ignores the record: PC クロス
      {6, false, 2, 2, 37, 54, 37},  // view mode: the record's スクエア
      {11, true, 0, 1, 1, 74, 1},    // FFU opens on スクエア
      {11, false, 0, 0, 1, 0, 1},    // the withdrawn クロス has no rows
      {8, false, 1, 1, 9, 18, 11},   // FIT WEB型: the third row of its block
      {22, true, 1, 0, 1, 7, 1},     // ASRC edit mode: クロス
      {22, false, 1, 1, 8, 16, 8},   // ASRC view mode: スクエア
      {15, false, 1, 0, 1, 4, 1},    // GET takes no sub-type
      {12, false, 7, 0, 1, 13, 1},   // a sub-type the window has no block for
  };
  sheet::Sheet s;
  for (const auto& c : cases) {
    const NijiMember& m = *NijiMemberOf(c.type);
    const int16_t start = NijiStartSubType(m, c.edit, c.record);
    EXPECT_EQ(start, c.start) << m.name;
    EXPECT_EQ(NijiRows(m, start, s).first, c.first) << m.name;
    EXPECT_EQ(NijiRows(m, start, s).last, c.last) << m.name;
    EXPECT_EQ(NijiActiveRow(m, start), c.active) << m.name;
  }
  // AS and APL show their whole sheet.
  s.SetMaxRows(21);
  EXPECT_EQ(NijiRows(*NijiMemberOf(21), 0, s).last, 21);
}

TEST(NijiTables, SavingASizeTableFeedsTheAutomaticChoice) {
  Folder f;
  const NijiMember& m = *NijiMemberOf(22);
  sheet::Sheet s = f.Open(m.file);
  SetNijiHeaders(s);
  s.SetFloat(8, 9, 333.0);  // Ta of the first スクエア size
  ASSERT_EQ(SaveNiji(m, f.dp, s, f.t), "");
  EXPECT_DOUBLE_EQ(f.t.Niji[22][9].Ta, 333.0);
  const sheet::Sheet back = f.Open(m.file);
  EXPECT_EQ(back.GetText(8, 0), "許容ｱﾝｶｰ力\nTa(kN/本)");
  double ta = 0;
  ASSERT_TRUE(back.GetFloat(8, 9, &ta));
  EXPECT_DOUBLE_EQ(ta, 333.0);
}

TEST(NijiTables, SubTypeFieldsOfTheRecords) {
  typHanInf h{};
  typHan2Inf h2{};
  EXPECT_EQ(NijiSubTypeField(6, h, h2), &h.Type_PC[0]);
  EXPECT_EQ(NijiSubTypeField(16, h, h2), &h.Type_KAL[0]);
  EXPECT_EQ(NijiSubTypeField(22, h, h2), &h2.Type_ASRC);
  EXPECT_EQ(NijiSubTypeField(23, h, h2), &h2.Type_ESCON);
  for (int16_t t : {15, 20, 21, 9}) EXPECT_EQ(NijiSubTypeField(t, h, h2), nullptr) << t;
}

// ---- ZIVOV lower base plates

TEST(Shikiita, CheckAndSave) {
  Folder f;
  EXPECT_EQ(CheckShikiita({{"", "250"}, {"KS-300", "300"}}), "下部敷板の呼び名が未入力です。");
  EXPECT_EQ(CheckShikiita({{"KS-250", "250"}, {"KS-300", ""}}), "下部敷板の辺長が未入力です。");
  EXPECT_EQ(CheckShikiita({{"KS-250", "250"}, {"KS-300", "300"}}), "");
  ASSERT_GE(f.t.KabuShikiitaTable.size(), 3u);
  ASSERT_TRUE(SaveShikiita(f.dp, {{"KS-260", "260"}, {"KS-310", "310"}}, f.t));
  EXPECT_EQ(f.t.KabuShikiitaTable[1].Yobina, "KS-260");
  EXPECT_FLOAT_EQ(f.t.KabuShikiitaTable[2].Henchou, 310);
  basKikaku::KikakuTables again;
  basKikaku::LoadPlateTables(f.dp, again);
  EXPECT_EQ(again.KabuShikiitaTable[1].Yobina, "KS-260");
  // A database that cannot be written: told, and memory keeps its rows.
  fs::remove(f.dp + basKikaku::kHanryokuDbName);
  msgbox::Recorder rec;
  EXPECT_FALSE(SaveShikiita(f.dp, {{"KS-1", "1"}, {"KS-2", "2"}}, f.t));
  EXPECT_FALSE(rec.Boxes().empty());
  EXPECT_EQ(f.t.KabuShikiitaTable[1].Yobina, "KS-260");
}

// ---- Koala correction factors

TEST(Koala, ChecksInOrderAndStoresRoundedFactors) {
  typHanInf h{};
  h.intKoalaUnpanCheck = 1;
  h.sngKoalaUnpan = {0, 1.0f, 1.2f, 1.4f};
  h.intKoalaKoubaiCheck = 2;
  h.sngKoalaKoubai = {0, 1.0f, 1.2f, 1.5f};
  KoalaFactorTable u = KoalaUnpanOf(h), k = KoalaKoubaiOf(h);
  EXPECT_EQ(u.factor[3], "1.4");
  EXPECT_TRUE(k.checked[2]);
  EXPECT_EQ(CheckKoala(u, k), "");
  KoalaFactorTable none = u;
  none.checked = {};
  KoalaFactorTable empty = k;
  empty.factor[3] = "";  // an unchecked column still counts
  EXPECT_EQ(CheckKoala(none, empty), "横持ち運搬距離の補正係数のチェックがされていません。");
  EXPECT_EQ(CheckKoala(u, empty), "勾配による補正係数が入力されていません。");
  u.factor[2] = "1.25";
  StoreKoala(u, k, 1, h);
  EXPECT_FLOAT_EQ(h.sngKoalaUnpan[2], 1.3f);
  EXPECT_EQ(h.intKoalaUnpanCheck, 1);
  EXPECT_EQ(h.intKoalaKoubaiCheck, 2);
  EXPECT_EQ(h.intKoalaDoshitu, 1);
}

}  // namespace table_cores_test
}  // namespace
