// The settings window's rules over a case record, without widgets.
#include <gtest/gtest.h>

#include "anchor/calc/AncDefaults.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/TendonList.h"
#include "platform/msgbox/MsgBox.h"

using namespace ancin;

namespace {

typANCINF SlopeCase() {
  typANCINF a;
  ancrules::DataInit_DefaultData(a);
  a.bytExtType = 0;
  return a;
}

TEST(CheckInputValue, CodesAndMessages) {
  msgbox::Recorder boxes;
  std::string m;
  EXPECT_EQ(CheckInputValue("x", "  ", 0.1f, 99.9f, true, "0.0", &m), 0);
  EXPECT_EQ(CheckInputValue("fo", "abc", 0.0001f, 9.9999f, true, "0.0000", &m), 1);
  EXPECT_EQ(m, "foに数値以外の文字が入力されました。\r数値を入力してください。");
  EXPECT_EQ(CheckInputValue("丸め単位", "10", 0.1f, 5.0f, true, "0.0", &m), 2);
  EXPECT_EQ(m, "丸め単位に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 5.0");
  EXPECT_EQ(CheckInputValue("x", "1e2", 0.1f, 99.9f, false, "0.0", &m), 2);
  ASSERT_EQ(boxes.Boxes().size(), 2u);  // the silent check showed nothing
  EXPECT_EQ(boxes.Boxes()[0].title, "入力エラー");
  EXPECT_EQ(boxes.Boxes()[0].style, msgbox::vbExclamation);
}

TEST(FormatDecimalAlign, PadsBothSides) {
  EXPECT_EQ(FormatDecimalAlign(3.5, "0.00", 4, 3), "   3.50 ");
  EXPECT_EQ(FormatDecimalAlign(12, "0", 4, 2), "  12   ");
  EXPECT_EQ(FormatDecimalAlign(12345.6, "0.0", 2, 1), "12345.6");  // never cut
}

struct BoxCase {
  const char* box;
  const char* typed;
  int16_t code;
  bool keepFocus;
  const char* shown;
};

TEST(LeaveBox, TableOfEntries) {
  msgbox::Recorder boxes;
  const BoxCase cases[] = {
      {"imTextFo", "abc", 1, false, ""},                 // E: emptied
      {"imTextFo", "1.23456", 0, false, "1.2346"},       // rounded to the format
      {"imTxt054", "10", 2, false, "1.0"},               // R: previous value again
      {"imTxt025(0)", "90", 0, false, "90.0"},
      {"imTxt025(0)", "90.05", 2, true, ""},            // F: focus held
      {"imTSakukou", "0", 2, false, "115"},              // silent refill
      {"imTextPr", "12.34", 0, false, "  12.3"},
      {"imNumDodome(1)", "1.5", 0, false, "1.50"},       // not aligned
  };
  for (const BoxCase& c : cases) {
    typANCINF a = SlopeCase();
    a.usrCond[0].sngRndUnit = 1.0f;
    a.intHSakukou = 115;
    a.dblFo = 1.0;
    ChangeBox(c.box, c.typed, a, 1);  // the force boxes store as they are typed into
    BoxResult r = LeaveBox(c.box, c.typed, a, 1);
    EXPECT_EQ(r.code, c.code) << c.box << " " << c.typed;
    EXPECT_EQ(r.keepFocus, c.keepFocus) << c.box;
    EXPECT_EQ(r.text, c.shown) << c.box << " " << c.typed;
    if (std::string(c.box) == "imTextFo" && c.code == 1) { EXPECT_EQ(a.dblFo, 0.0); }
    if (std::string(c.box) == "imTxt054") { EXPECT_EQ(a.usrCond[0].sngRndUnit, 1.0f); }
    if (std::string(c.box) == "imTSakukou") { EXPECT_EQ(a.intHSakukou, 115); }
  }
  // Only the silent drilling diameter showed no message.
  EXPECT_EQ(boxes.Boxes().size(), 3u);
}

// A comma typed for the point (or as a thousands separator) is refused with
// the message of a text that is no number, instead of keeping Val's reading
// up to the comma.
// The friction of the anchorage ground is kept per unit system: in gravity
// units the boxes take kgf/cm2 within the case check's 0.1 to 99.9 (one
// decimal), so a rock's 12.0 is stored; in SI 0.01 to 9.99 N/mm2.
TEST(LeaveBox, FrictionBoxesTakeTheStressOfTheUnitSystem) {
  msgbox::Recorder boxes;
  const struct {
    const char* box;
    int16_t unit;
    const char* typed;
    int16_t code;
    const char* shown;
    float stored;
  } cases[] = {
      {"imTxt051", 0, "12.04", 0, "12.0 ", 12.0f},  {"imTxt052", 0, "12", 0, "12.0 ", 12.0f},
      {"imTxt051", 0, "0.1", 0, " 0.1 ", 0.1f},     {"imTxt051", 0, "99.9", 0, "99.9 ", 99.9f},
      {"imTxt051", 0, "100", 2, "5.0", 5.0f},       {"imTxt051", 0, "0.05", 2, "5.0", 5.0f},
      {"imTxt051", 1, "0.5", 0, " 0.50", 0.5f},     {"imTxt052", 1, "10", 2, "0.40", 0.4f},
  };
  for (const auto& c : cases) {
    typANCINF a = SlopeCase();
    a.usrCond[0].sngResFri = 5.0f, a.usrCond[1].sngResFri = 0.5f;
    a.usrCond[0].sngStrsFri = 5.0f, a.usrCond[1].sngStrsFri = 0.4f;
    const BoxResult r = LeaveBox(c.box, c.typed, a, c.unit);
    EXPECT_EQ(r.code, c.code) << c.box << " " << c.typed;
    EXPECT_EQ(r.text, c.shown) << c.box << " " << c.typed;
    const auto& cond = a.usrCond[static_cast<size_t>(c.unit)];
    EXPECT_FLOAT_EQ(std::string(c.box) == "imTxt051" ? cond.sngResFri : cond.sngStrsFri, c.stored) << c.typed;
  }
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Boxes()[0].prompt, "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9");
  typANCINF a = SlopeCase();
  a.usrCond[0].sngResFri = 12.5f;
  EXPECT_EQ(FieldText("imTxt051", a, 0), "12.5 ");
}

TEST(LeaveBox, CommasAreRefusedNotCutOff) {
  msgbox::Recorder boxes;
  const struct {
    const char* box;
    const char* typed;
  } cases[] = {{"imTextPr", "2,5"}, {"imTextPr", "1,500"}, {"imTextPr", "１，５"}, {"imTxt025(0)", "2,5"}};
  for (const auto& c : cases) {
    typANCINF a = SlopeCase();
    a.sngGRest[1] = 150.0f;
    ChangeBox(c.box, c.typed, a, 1);
    const BoxResult r = LeaveBox(c.box, c.typed, a, 1);
    EXPECT_EQ(r.code, 1) << c.box << " " << c.typed;
    EXPECT_EQ(r.text, "") << c.box << " " << c.typed;
    if (std::string(c.box) == "imTextPr") { EXPECT_EQ(a.sngGRest[1], 0.0f) << c.typed; }
  }
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  EXPECT_EQ(boxes.Boxes()[0].prompt, "Pr (抵抗加算)に数値以外の文字が入力されました。\r数値を入力してください。");
  EXPECT_EQ(boxes.Boxes()[0].title, "入力エラー");
  // Without a comma the same number is kept.
  typANCINF a = SlopeCase();
  ChangeBox("imTextPr", "25", a, 1);
  EXPECT_EQ(LeaveBox("imTextPr", "25", a, 1).code, 0);
  EXPECT_EQ(a.sngGRest[1], 25.0f);
}

// Typed with the input method: full-width digits and point are the number
// they show, in the retaining-wall boxes too.
TEST(LeaveBox, FullWidthEntriesStoreTheirNumber) {
  msgbox::Recorder boxes;
  typANCINF a = SlopeCase();
  EXPECT_EQ(LeaveBox("imTxt025(0)", "１５", a, 1).text, "15.0");
  EXPECT_EQ(a.sngIncLow, 15.0f);
  EXPECT_EQ(LeaveBox("imTxt025(2)", "２．５", a, 1).text, " 2.5");
  EXPECT_EQ(a.sngIncInt, 2.5f);
  ChangeBox("imNumDodome(0)", "３．５", a, 1);
  EXPECT_EQ(LeaveBox("imNumDodome(0)", "３．５", a, 1).text, "3.5");
  EXPECT_EQ(a.usrHor[1].sngHori, 3.5f);
  ChangeBox("imNumDodome(1)", "２", a, 1);
  EXPECT_EQ(LeaveBox("imNumDodome(1)", "２", a, 1).text, "2.00");
  EXPECT_EQ(a.sngHInterval, 2.0f);
  EXPECT_EQ(LeaveBox("imTSuiheikakudo", "－１０", a, 1).text, "-10.0");
  EXPECT_EQ(a.SuiheiKakudo, -10.0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A force box typed into key by key, as the window does: after each key
// ChangeBox runs on the box's text, and a false answer empties the box
// before the next key. Returns the box's text at the end.
std::string TypeKeys(const char* box, const std::string& keys, typANCINF& a) {
  std::string text;
  for (size_t i = 0; i < keys.size();) {
    size_t n = 1;  // one UTF-8 character
    const unsigned char c = static_cast<unsigned char>(keys[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    text += keys.substr(i, n);
    i += n;
    if (!ChangeBox(box, text, a, 1)) text.clear();
  }
  return text;
}

// A sign, point or thousands comma waiting for its digits keeps the box's
// text, so the number ends as typed; a letter still empties the box.
TEST(ChangeBox, NumbersTypedKeyByKeyEndAsTyped) {
  struct Case {
    const char* box;
    const char* keys;
    const char* text;  // the box at the end
    float field;
  } cases[] = {
      {"imNumDodome(1)", ".5", ".5", 0.5f},
      {"imNumDodome(1)", "0.75", "0.75", 0.75f},
      {"imNumDodome(0)", "1,200", "1,200", 1200.0f},
      {"imNumDodome(0)", "-", "-", 0.0f},  // refused by the range check on leaving
      {"imNumDodome(0)", "\xEF\xBC\x8E\xEF\xBC\x95", "\xEF\xBC\x8E\xEF\xBC\x95", 0.5f},  // "．５"
      {"imNumDodome(1)", "a5", "5", 5.0f},                     // the letter emptied the box
      {"imNumDodome(1)", "1.2.", "", 0.0f},                    // a second point is no number
  };
  for (const Case& c : cases) {
    typANCINF a = SlopeCase();
    EXPECT_EQ(TypeKeys(c.box, c.keys, a), c.text) << c.keys;
    const float field = std::string(c.box) == "imNumDodome(0)" ? a.usrHor[1].sngHori : a.sngHInterval;
    EXPECT_FLOAT_EQ(field, c.field) << c.keys;
  }
}

TEST(LeaveBox, BlankStoresNotEntered) {
  typANCINF a = SlopeCase();
  LeaveBox("imTxt025(0)", "", a, 1);
  EXPECT_EQ(a.sngIncLow, -1e38f);
  LeaveBox("imTSuiheikakudo", " ", a, 1);
  EXPECT_EQ(a.SuiheiKakudo, -1e308);
  a.sngIncUpp = 40;
  ClearField("imTxt025(1)", a, 1);
  EXPECT_EQ(a.sngIncUpp, -1e38f);
  a.dblFo = 1;
  ClearField("imTextFo", a, 1);
  EXPECT_EQ(a.dblFo, 0.0);
}

// The required horizontal force and the spacing are stored as typed; leaving
// the box shows them in its format and keeps the typed value, and an empty
// box is left alone.
TEST(LeaveBox, ForceBoxesKeepWhatWasTyped) {
  msgbox::Recorder boxes;
  typANCINF a = SlopeCase();
  EXPECT_TRUE(ChangeBox("imNumDodome(0)", "123.456", a, 1));
  EXPECT_EQ(a.usrHor[1].sngHori, 123.456f);
  BoxResult r = LeaveBox("imNumDodome(0)", "123.456", a, 1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "123.5");
  EXPECT_EQ(a.usrHor[1].sngHori, 123.456f);
  // Leaving it again with the shown text keeps the typed value too.
  LeaveBox("imNumDodome(0)", r.text, a, 1);
  EXPECT_EQ(a.usrHor[1].sngHori, 123.456f);
  EXPECT_TRUE(ChangeBox("imNumDodome(1)", "2.345", a, 1));
  EXPECT_EQ(LeaveBox("imNumDodome(1)", "2.345", a, 1).text, "2.35");
  EXPECT_EQ(a.sngHInterval, 2.345f);
  // A letter empties the box at once and the field is 0.
  EXPECT_FALSE(ChangeBox("imNumDodome(1)", "2x", a, 1));
  EXPECT_EQ(a.sngHInterval, 0.0f);
  r = LeaveBox("imNumDodome(1)", "", a, 1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "");
  // Out of range: the range message, the box emptied and the field 0.
  ChangeBox("imNumDodome(1)", "12", a, 1);
  r = LeaveBox("imNumDodome(1)", "12", a, 1);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(a.sngHInterval, 0.0f);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].prompt, "水平間隔に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
}

// What a box shows for its field: the angles have a not-entered mark, so 0
// is a number there; the other boxes leave 0 empty.
TEST(FieldText, ZeroIsANumberOnlyWhereNotEnteredHasItsOwnMark) {
  typANCINF a = SlopeCase();
  a.sngIncLow = 0;
  a.sngIncUpp = kNotEnteredSng;
  a.SuiheiKakudo = 0;
  a.dblFo = 0;
  a.intHSakukou = 0;
  EXPECT_EQ(FieldText("imTxt025(0)", a, 1), " 0.0");
  EXPECT_EQ(FieldText("imTxt025(1)", a, 1), "");
  EXPECT_EQ(FieldText("imTSuiheikakudo", a, 1), " 0.0");
  a.SuiheiKakudo = kNotEnteredDbl;
  EXPECT_EQ(FieldText("imTSuiheikakudo", a, 1), "");
  EXPECT_EQ(FieldText("imTextFo", a, 1), "");
  EXPECT_EQ(FieldText("imTSakukou", a, 1), "");
}

TEST(LeaveBox, FrictionAngleBothWays) {
  typANCINF a = SlopeCase();
  std::string other;
  LeaveBox("imTxt032(1)", "30", a, 1, &other);
  EXPECT_FLOAT_EQ(a.sngAngFri, 0.57735f);  // tan 30° = 0.577350...
  EXPECT_EQ(other, "0.57735");
  BoxResult r = LeaveBox("imTxt032(0)", "1", a, 1, &other);
  EXPECT_EQ(r.text, "1.00000");
  EXPECT_EQ(other, "45.000");
  // The largest φ has a tangent within the tanφ range.
  EXPECT_EQ(LeaveBox("imTxt032(1)", "84.289", a, 1, &other).code, 0);
  EXPECT_LT(a.sngAngFri, 9.99999f);
}

TEST(Rules, BuildingStandardAndHeads) {
  typANCINF a;
  a.intTendonNum = 2;
  a.usrTENDON[0] = {1, 1, 0, {}, "", "", 2, 0, 0};
  a.usrTENDON[1] = {1, 15, 0, {}, "", "", 3, 0, 0};
  EXPECT_TRUE(CheckSelectKentiku(a));
  a.bytAssType = 1;
  EXPECT_FALSE(CheckSelectKentiku(a));
  SetTendonHeadIndexes(a, 0, 4, 5);
  EXPECT_EQ(a.usrTENDON[0].LiftoffIndex, 0);  // type 2 without a method
  EXPECT_EQ(a.usrTENDON[1].FixingIndex, 5);
  SetTendonHeadIndexes(a, 1, 4, 5);
  EXPECT_EQ(a.usrTENDON[0].LiftoffIndex, 4);
}

TEST(Rules, DetailCompleteness) {
  TypDetailItemInf d;
  d.IntGenbaHikinuki = 1;
  d.sngqu = 1;
  d.sngPoason = 0.3f;
  d.sngFai = 30;
  EXPECT_FALSE(IsDetailSet(1, 15, d));
  d.IntGenbaHikinuki = 0;
  EXPECT_TRUE(IsDetailSet(1, 15, d));
  d.KUSABI_k_type = 0;
  d.KUSABI_k = -1e38f;
  EXPECT_TRUE(IsDetailSet(1, 19, d));
  d.KUSABI_k_type = 1;
  EXPECT_FALSE(IsDetailSet(1, 19, d));
  EXPECT_TRUE(IsDetailSet(0, 7, TypDetailItemInf{}));
  EXPECT_FALSE(IsDetailSet(1, 7, TypDetailItemInf{}));
  EXPECT_FLOAT_EQ(K0FromPoisson(0.3f), 0.429f);
}

TEST(Rules, TensileTexts) {
  std::array<std::array<std::array<float, 3>, 2>, 2> c{};
  c[0][0] = {0.65f, 0.6f, 0.75f};
  c[0][1] = {0.8f, 0.75f, 0.9f};
  c[1][0] = {0, 0.65f, 0.75f};
  c[1][1] = {0, 0.8f, 0.9f};
  TensileTexts t = MakeTensileTexts(c, 3, 3);
  EXPECT_EQ(t.lbl041[1], "0.60");
  EXPECT_EQ(t.lbl042[0], " -");
  EXPECT_EQ(t.lbl043[1], "Tus");
  EXPECT_EQ(t.lbl043[2], "");
  t = MakeTensileTexts(c, 4, 3);
  EXPECT_EQ(t.lbl042[2], "0.90");
  EXPECT_EQ(t.lbl044[3], "Tys の小さいほうの値");
  t = MakeTensileTexts(c, 0, 0);
  EXPECT_EQ(t.lbl043[0], "");
}

// A small master: one plain method with two steel types, a one-row method
// with names "A", "B " and blanks, a deleted method.
MethodMaster SmallMaster() {
  MethodMaster mm;
  mm.usrAncMaster.resize(4 + 30);
  for (auto& r : mm.usrAncMaster) ClearWorkingValues(r);
  auto& r0 = mm.usrAncMaster[0].usrTmst;
  r0.MT_CODE = 1; r0.MT_MECODE = 0; r0.MT_MENAME = "PC鋼より線";
  auto& r1 = mm.usrAncMaster[1].usrTmst;
  r1.MT_CODE = 1; r1.MT_MECODE = 1; r1.MT_MENAME = "標準型A";
  r1.MT_STA[0].MT_STANAME = "12.7mm"; r1.MT_STA[1].MT_STANAME = "15.2mm";
  r1.MT_STA[1].MT_TEITYAKUGU = 2;
  auto& r2 = mm.usrAncMaster[2].usrTmst;
  r2.MT_CODE = 3; r2.MT_MECODE = 1; r2.MT_INTFLG = "1"; r2.MT_MENAME = "一体";
  r2.MT_STA[0].MT_STANAME = "A"; r2.MT_STA[1].MT_STANAME = "B ";
  auto& r3 = mm.usrAncMaster[3].usrTmst;
  r3.MT_CODE = 4; r3.MT_MECODE = 1; r3.MT_DLTFLG = "1"; r3.MT_MENAME = "削除";
  r3.MT_STA[0].MT_STANAME = "CF";
  mm.intAncMasterNum = 4;
  return mm;
}

TEST(TendonList, FillRestoreAndOrder) {
  MethodMaster mm = SmallMaster();
  mm.usrAncMaster[2].intSelect[0] = 1;  // chosen first, lies later
  mm.usrAncMaster[1].intSelect[1] = 1;
  mm.usrAncMaster[1].sngStrsAdh[1] = {8, 0.8f};
  mm.usrAncMaster[3].intSelect[0] = 1;  // deleted row gives nothing
  typANCINF a;
  FillResult f = FillTendonList(mm, a, 1);
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[0].master, 1);
  EXPECT_EQ(f.rows[1].nameText, "A、B");
  EXPECT_EQ(a.intTendonNum, 2);
  EXPECT_EQ(a.usrTENDON[0].intStaNo, 1);
  EXPECT_EQ(a.usrTENDON[0].TeityakuType, 2);
  EXPECT_FLOAT_EQ(a.usrTENDON[0].sngStrsAdh[1], 0.8f);
  EXPECT_EQ(a.usrTENDON[1].strStaName, "A");
  EXPECT_EQ(a.usrTENDON[2].LiftoffIndex, -1);  // cleared behind

  // A fresh master restores the flags from the case.
  MethodMaster fresh = SmallMaster();
  auto map = RestoreSelection(fresh, a);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(fresh.usrAncMaster[1].intSelect[1], 1);
  EXPECT_FLOAT_EQ(fresh.usrAncMaster[1].sngStrsAdh[1][0], 8);

  // Mode 0 keeps the entries; none selected clears the list.
  typANCINF keep = a;
  FillTendonList(fresh, keep, 0);
  EXPECT_EQ(keep.usrTENDON[0].strAncName, a.usrTENDON[0].strAncName);
  MethodMaster empty = SmallMaster();
  FillTendonList(empty, keep, 1);
  EXPECT_EQ(keep.intTendonNum, 0);
  EXPECT_EQ(keep.usrTENDON[0].intCode, 0);
}

TEST(TendonList, IdTable) {
  auto t = BuildIdTable();
  for (int id : {15, 16, 21, 22, 23}) EXPECT_EQ(t[id], 22) << id;
  EXPECT_EQ(t[27], 32);
  EXPECT_EQ(t[28], 18);
  EXPECT_EQ(t[30], 20);
  MethodMaster mm;
  mm.usrAncMaster.resize(40);
  mm.intAncMasterNum = 40;
  mm.usrAncMaster[22].usrTmst.MT_CODE = 2;
  EXPECT_EQ(SearchIdToMaster(mm, t, 6, 1).sta, 0);
  EXPECT_EQ(SearchIdToMaster(mm, t, 7, 1).master, 17);
  EXPECT_EQ(SearchIdToMaster(mm, t, 7, 1).sta, 1);
  EXPECT_EQ(SearchIdToMaster(mm, t, 15, 1).sta, 2);
  EXPECT_EQ(SearchIdToMaster(mm, t, 16, 1).sta, 3);
  EXPECT_EQ(SearchIdToMaster(mm, t, 23, 1).sta, 2);
  EXPECT_EQ(SearchIdToMaster(mm, t, 35, 2).master, 36);
  EXPECT_EQ(SearchIdToMaster(mm, t, 35, 2).sta, 1);
}

}  // namespace

// ---------------------------------------------------------------- method search

#include <random>

#include "anchor/input/MethodSearchPrep.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/db/db.h"

namespace {

struct MethodSearchTest : ::testing::Test {
  testsupport::TempDir dir;
  std::string kPath, tPath;
  db::Connection k;

  void SetUp() override {
    kPath = (dir.Path() / "dbAncKensaku.mdb").string();
    tPath = (dir.Path() / "dbTMST.mdb").string();
    db::OpenOptions create;
    create.create = true;
    k.Open(kPath, create);
    for (const char* t : {"KouhouListTBL", "BackupKouhouListTBL"})
      k.Execute(std::string("CREATE TABLE ") + t + " (KouhouID INTEGER, KouhouName TEXT, JyoukenID INTEGER, DelFlag INTEGER, DispNo INTEGER)");
    for (const char* t : {"KikakuTypeTBL", "BackupKikakuTypeTBL"})
      k.Execute(std::string("CREATE TABLE ") + t + " (KouhouID INTEGER, KikakuID INTEGER, KikakuName TEXT, KouhouTypeID INTEGER)");
    k.Execute("INSERT INTO BackupKouhouListTBL VALUES (1, '標準', 1, 0, 1)");
    k.Execute("INSERT INTO BackupKikakuTypeTBL VALUES (1, 0, '12.7mm', 1)");
    k.Execute("INSERT INTO KouhouListTBL VALUES (99, 'old', 0, 0, 99)");
    db::Connection t;
    t.Open(tPath, create);
    t.Execute("CREATE TABLE TMST (MT_CODE INTEGER, MT_MECODE INTEGER, MT_DLTFLG TEXT, MT_MENAME TEXT, "
              "MT_STANUM INTEGER, MT_STANAME1 TEXT, MT_STANAME2 TEXT, MT_STANAME3 TEXT, MT_STANAME4 TEXT, "
              "MT_STANAME5 TEXT, MT_STANAME6 TEXT, MT_STANAME7 TEXT)");
    t.Execute("INSERT INTO TMST VALUES (1, 1, '0', 'A', 1, 'x', '', '', '', '', '', '')");
    t.Execute("INSERT INTO TMST VALUES (9, 0, '0', 'ユーザー登録', 0, '', '', '', '', '', '', '')");
    t.Execute("INSERT INTO TMST VALUES (9, 3, '0', '自社工法''; DROP TABLE TMST; --', 2, 'S1', 'S2', '', '', '', '', '')");
    t.Execute("INSERT INTO TMST VALUES (9, 4, '1', '削除済み', 1, 'S1', '', '', '', '', '', '')");
  }
  std::vector<std::string> Rows(const char* sql) {
    std::vector<std::string> out;
    db::Recordset rs;
    rs.Open(k, sql);
    for (; !rs.Eof(); rs.MoveNext()) {
      std::string line;
      for (int i = 0; i < rs.FieldCount(); ++i) line += (i ? "|" : "") + rs.Fields(i).AsString();
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(MethodSearchTest, BackupsPlusLiveUserMethods) {
  RegisterResult r = RegisterUserMethods(k, tPath);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.count, 1);
  // A user method is listed, of class 0, shown at the place of its id; its
  // standards are of the user's kind 9.
  EXPECT_EQ(Rows("SELECT * FROM KouhouListTBL ORDER BY KouhouID"),
            (std::vector<std::string>{"1|標準|1|0|1", "34|自社工法'; DROP TABLE TMST; --|0|0|34"}));
  EXPECT_EQ(Rows("SELECT * FROM KikakuTypeTBL ORDER BY KouhouID, KikakuID"),
            (std::vector<std::string>{"1|0|12.7mm|1", "34|0|S1|9", "34|1|S2|9"}));
}

// Damaged method-master rows: the preparation either registers what the
// rows say or fails as a whole and keeps the old lists; a user method's id
// always lies above the delivered ones. A maker code near the top of its
// range once wrapped round to a negative id (32767 + 31).
TEST_F(MethodSearchTest, DamagedMasterRowsRegisterTheirIdsOrKeepTheOldLists) {
  const std::vector<std::string> before = Rows("SELECT KouhouID, KouhouName FROM KouhouListTBL");
  const char* values[] = {"NULL", "''", "'x'", "0", "-1", "32736", "32737", "32767", "40000", "1e30", "' 5 '", "2.5"};
  const char* columns[] = {"MT_CODE", "MT_MECODE", "MT_DLTFLG", "MT_MENAME", "MT_STANAME1"};
  std::mt19937 rng(testsupport::FuzzSeed(20261230));
  db::Connection t;
  t.Open(tPath);
  for (int round = 0; round < testsupport::FuzzCases(60); ++round) {
    const std::string col = round < 2 ? "MT_MECODE" : columns[rng() % std::size(columns)];
    const std::string val = round == 0 ? "32767" : round == 1 ? "32736" : values[rng() % std::size(values)];
    t.Execute("UPDATE TMST SET " + col + " = " + val + " WHERE MT_MENAME LIKE '自社%' OR rowid = 3");
    SCOPED_TRACE(col + " = " + val);
    const RegisterResult r = RegisterUserMethods(k, tPath);
    const std::vector<std::string> ids = Rows("SELECT KouhouID FROM KouhouListTBL WHERE KouhouID <> 1");
    if (!r.ok) {
      EXPECT_EQ(Rows("SELECT KouhouID, KouhouName FROM KouhouListTBL"), before);
    } else {
      EXPECT_EQ(static_cast<size_t>(r.count), ids.size());
      for (const std::string& id : ids) EXPECT_GE(std::stoi(id), 32) << id;
    }
    if (round == 0) {
      EXPECT_FALSE(r.ok);
    }
    if (round == 1) {
      ASSERT_TRUE(r.ok) << r.error;
      EXPECT_EQ(ids, std::vector<std::string>{"32767"});
    }
    // each round starts again from the delivered lists and the one user row
    k.Execute("DELETE FROM KouhouListTBL");
    k.Execute("INSERT INTO KouhouListTBL VALUES (99, 'old', 0, 0, 99)");
    t.Execute("DELETE FROM TMST WHERE rowid = 3");
    t.Execute("INSERT INTO TMST (rowid, MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME, MT_STANUM, MT_STANAME1, MT_STANAME2) "
              "VALUES (3, 9, 3, '0', '自社工法', 2, 'S1', 'S2')");
  }
}

TEST_F(MethodSearchTest, FailureKeepsTheOldLists) {
  k.Execute("DROP TABLE BackupKikakuTypeTBL");
  RegisterResult r = RegisterUserMethods(k, tPath);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(Rows("SELECT KouhouID, KouhouName FROM KouhouListTBL"), (std::vector<std::string>{"99|old"}));
  EXPECT_EQ(k.TransactionLevel(), 0);
}

}  // namespace
