// The check list workbook written from the delivered template and read back
// with openpyxl. The anchor sheet: the rows of each result type, the rows
// that do not apply deleted and the later rows and the length table moved
// up, its formats, dashes and frame. The reaction-body sheets: the sheet of
// the case's kind per slope range with rows, each block at its rows, the
// optional rows deleted. Expected values are worked from the fixture's
// numbers by the formats, not taken from the writer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "MainEXE/autolayout/CheckList.h"
#include "MainEXE/autolayout/tests/CheckListBook.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Xlsx.h"

namespace {
namespace check_list_test {

namespace {

using checklist::Kind;
using checklistbook::Book;

std::string Template() {
  return testsupport::ReadAll(testsupport::SourceDir() / "data/program/KorvelAuto/Default" / checklist::kTemplate);
}

// A slope-anchor case whose every row applies except those of the result
// type: Janbu with fo and PFs, sliding-reduction Pr, a horizontal angle.
checklist::AnchorSource Anchor() {
  checklist::AnchorSource a;
  typANCINF& n = a.anc;
  // Type 2 shows as ヤンブ式 in D4 and keeps the rows of PFs and fo; with type 3 D4 is empty and both
  // rows go.
  n.intAnteiCalctype = 2;
  n.intPrCalcType = 1;
  n.dblPrMinus = 312.46;
  n.sngPSafetyFac = 1.2f;
  n.dblFo = 1.23456;
  // The friction is held as a tangent and shown as an angle: atan(0.5) is 26.565 degrees, the
  // value expected in F9.
  n.sngAngFri = 0.5f;
  n.sngGHInterval = 2.5f;
  n.intGPlateNum = 3;
  n.IsSuiheiKaku = 1;
  n.SuiheiKakudo = 12.34;
  n.bytAssType = 0;
  n.usrCond[0].sngResFri = 9.9f;  // the gravitational entry: not shown in SI
  n.usrCond[1].sngResFri = 0.456f;
  n.usrCond[1].sngStrsFri = 0.8f;
  // The design safety factor is expected from entry 0 although the case is in SI, unlike the
  // friction, which comes from entry 1.
  n.usrCond[0].sngDSafetyFac = 2.5f;
  TypKekka& k = a.kekka;
  k.theta = 25.456;
  k.tatekankaku = 3.0f;
  k.Anckeikaku = 25;
  k.strKasetuEikyu = "永久";
  k.strKouka = "締付け効果";
  // The code picks the wording of D18: 22 gives 荷重分散型, and the cases below use 11, 17 and 99 for
  // other wordings.
  k.intAncType = 22;
  k.strKouzaiSyubetu = "PC鋼より線";
  k.strAncMethod = "工法A";
  k.Tendon = "T-1";
  k.AncRyoku = 345.67f;
  k.Kettei_La = 4.5f;
  // A zero diameter here and a zero Taub below stand for "no value": F24 and F26 show a dash, not
  // 0.
  k.mikakekei = 0;
  k.sakukoukei = 135;
  k.Taub = 0;
  k.intKekkaType = 2;
  // 1 selects SI units on the anchor sheet, 0 the gravitational ones.
  a.unitIndex = 1;
  // One pair per anchor row: the free length, then the whole length. The first pair, 5.123 and
  // 9.623, leaves 4.5 for La between them.
  a.lengths = {{5.123, 9.623}, {6.0, 10.5}, {7.255, 11.756}};
  return a;
}

// Writes one workbook and reads it back. The file name is fixed, so a second call with the same
// folder overwrites the first book; that is harmless once the first has been read into memory.
// Faults found in the file are reported without stopping the test.
Book WriteAndRead(const checklist::Source& s, testsupport::TempDir& dir) {
  const std::string path = dir.Str() + "/チェックリスト.xlsx";
  checklist::Write(path, Template(), s);
  // What a reader meets in every book written here: values as numbers, no
  // label cut by its column.
  for (const std::string& f : testsupport::xlsx::BookFaults(path)) ADD_FAILURE() << f;
  return checklistbook::Read(path);
}

// A macro, not a function, because GTEST_SKIP returns from the function it stands in, which has to
// be the test body itself.
#define SKIP_WITHOUT_OPENPYXL() \
  if (testsupport::OpenpyxlPython().empty()) GTEST_SKIP() << "openpyxl not installed"

// Only types 1 and 2 are tried with both zero and nonzero waku: zero gives LSF, nonzero ASF. Type
// 5 is ASF even with 0, and type 13 stays PRO with 1. Nothing is written, so this test runs
// without openpyxl.
TEST(CheckList, SheetKindsByTypeAndMethod) {
  struct Case {
    int16_t hanType, waku;
    Kind kind;
  } cases[] = {{1, 0, Kind::LSF}, {2, 0, Kind::LSF}, {1, 1, Kind::ASF}, {2, 2, Kind::ASF}, {5, 0, Kind::ASF},
               {3, 0, Kind::BLK}, {4, 0, Kind::BLK}, {25, 0, Kind::BLK}, {6, 0, Kind::GRS}, {7, 0, Kind::PRO},
               {24, 0, Kind::PRO}, {13, 1, Kind::PRO}};
  for (const Case& c : cases)
    EXPECT_EQ(checklist::SheetKind(c.hanType, c.waku), c.kind) << c.hanType << "/" << c.waku;
}

// Per result type: which template rows are written where, what they show.
TEST(CheckList, AnchorSheetRowsByResultType) {
  SKIP_WITHOUT_OPENPYXL();
  // Each case starts from a fresh Anchor() and changes only what its set function touches, so a
  // cell not listed under a case is not checked there.
  struct Case {
    const char* name;
    std::function<void(checklist::AnchorSource&)> set;
    std::vector<std::pair<std::string, std::string>> cells;  // sheet cell, value
    int tableRow;                                             // first row of the length table
  };
  // The table starts six rows below the design safety factor: the factor in row 28 puts it at 34,
  // row 26 at 32, row 33 at 39 and row 35 at 41. A case that adds or drops a result row has to
  // move both numbers together.
  const Case cases[] = {
      {"all rows but those of types 3 to 8",
       [](checklist::AnchorSource&) {},
       {{"D4", "ヤンブ式"}, {"B5", "必要抑止力（滑動減算）"}, {"F5", "312.5"}, {"F6", "1.2"}, {"F7", "1.2346"},
        {"F8", "25.46"}, {"F9", "26.565"}, {"F10", "2.5"}, {"F11", "3"}, {"F12", "3"}, {"F13", "25"}, {"F14", "12.3"},
        {"D15", "地盤工学会"}, {"D16", "永久"}, {"D17", "締付け効果"}, {"D18", "荷重分散型"}, {"D19", "PC鋼より線"},
        {"D20", "工法A"}, {"D21", "T-1"}, {"F22", "345.7"}, {"F23", "4.5"}, {"F24", "－"}, {"F25", "135"},
        {"F26", "－"}, {"B27", "アンカー体の周面摩擦抵抗"}, {"D27", "τ"}, {"F27", "0.46"}, {"B28", "設計安全率 Fs"},
        {"F28", "2.5"}},
       34},
      {"no PFs, no fo, type 2: twelve rows go",
       [](checklist::AnchorSource& a) {
         // The rows of PFs and fo go, so the slope angle θ moves from row 8 to row 6. The row of
         // the horizontal angle stays without its value: F14 becomes F12 and shows a dash. Two
         // rows fewer put the table at 32, not 34.
         a.anc.intAnteiCalctype = 3;
         a.anc.IsSuiheiKaku = 0;
       },
       {{"D4", ""}, {"B6", "すべり面の平均傾斜角 θ"}, {"F12", "－"}, {"B26", "設計安全率 Fs"}, {"F26", "2.5"}},
       32},
      // atan(0.21991) = 12.4024996 degrees; taken in Single it would be
      // 12.4025003 and show 12.403.
      {"a friction angle just below a rounding edge",
       [](checklist::AnchorSource& a) { a.anc.sngAngFri = 0.21991f; },
       {{"F9", "12.402"}},
       34},
      // Singles shown by their own seven digits and rounded half up:
      // 1.005, 345.65 and 4.45 (the Doubles they widen to lie just below).
      {"Singles on a rounding edge",
       [](checklist::AnchorSource& a) {
         // 1.005f widens to about 1.00499999, which would round to 1.00; by its seven digits it is
         // 1.005 and gives 1.01.
         a.anc.sngPSafetyFac = 1.005f;
         a.kekka.AncRyoku = 345.65f;
         a.kekka.Kettei_La = 4.45f;
       },
       {{"F6", "1.01"}, {"F22", "345.7"}, {"F23", "4.5"}, {"E34", "4.5"}},
       34},
      {"type 3: the pull-out rows without the clay rows",
       [](checklist::AnchorSource& a) {
         // Five pull-out rows stand between the friction and the safety factor, which moves from
         // row 28 to 33. Rounding is to two places for the first strength (123.456 gives 123.46)
         // and to three for the next (1.2346 gives 1.235).
         a.kekka.intKekkaType = 3;
         a.kekka.SSLGenbaHikinuki = 1;
         a.kekka.SSLTt = 123.456f;
         a.kekka.SSLqu = 1.2346f;
         a.kekka.SSLPoason = 0.3f;
         a.kekka.SSLPhi = 35.5f;
         a.kekka.intAncType = 11;
       },
       {{"D15", "SSLアンカー協会"}, {"D18", "圧縮型"}, {"B28", "現場引抜き試験"}, {"D28", "得ている（安全率 = 2.5）"},
        {"F29", "123.46"}, {"F30", "1.235"}, {"F31", "0.3"}, {"F32", "35.5"}, {"B33", "設計安全率 Fs"}},
       39},
      {"type 4 without a pull-out test, weathered rock",
       [](checklist::AnchorSource& a) {
         a.kekka.intKekkaType = 4;
         a.kekka.SSLGenbaHikinuki = 0;
         a.kekka.SSLqu = 2.5f;
         a.kekka.SSLPoason = 0.25f;
         a.kekka.SSLPhi = 30;
         // This value is set but must not show: F33 is a dash when SSLDoshitu is 1. The clay case
         // below, with 0, shows its 0.054 as 0.05.
         a.kekka.SSLc = 0.05f;
         a.kekka.SSLDoshitu = 1;
       },
       {{"D28", "－"}, {"F29", "－"}, {"F30", "2.5"}, {"F31", "0.25"}, {"F32", "30"}, {"F33", "－"},
        {"D34", "風化岩で岩芯が残っている"}, {"B35", "設計安全率 Fs"}},
       41},
      {"type 4, clay",
       [](checklist::AnchorSource& a) {
         a.kekka.intKekkaType = 4;
         a.kekka.SSLGenbaHikinuki = 1;
         // With a pull-out test, this flag decides the wording of D28: set, the ultimate value was
         // not obtained and the factor reads 1.5; left alone, as in the type 3 case, it was
         // obtained and reads 2.5.
         a.kekka.SSLKyokugen = 1;
         a.kekka.SSLc = 0.054f;
         a.kekka.SSLDoshitu = 0;
       },
       {{"D28", "得ていない（安全率 = 1.5）"}, {"F33", "0.05"}, {"D34", "完全に粘土状"}},
       41},
      {"type 5 by the building code: friction of the increased value",
       [](checklist::AnchorSource& a) {
         // Under the building code the use in D16 and the safety factor in F30 become dashes. D15
         // still names the ground society for type 5, while the type 0 case with the same code
         // names the architects' institute, so the result type counts as well.
         a.anc.bytAssType = 1;
         a.kekka.intKekkaType = 5;
         a.kekka.RSITauta = 1.234f;
         a.kekka.RSIZouka = 1.5f;
         a.kekka.Taub = 1.05;
         a.kekka.mikakekei = 12.7;
       },
       {{"D15", "地盤工学会"}, {"D16", "－"}, {"F24", "12.7"}, {"F26", "1.05"}, {"F27", "1.23"},
        {"B28", "ｱﾝｶｰ体の周面摩擦抵抗(増加率を乗じた値)"}, {"D28", "τ_{a}"}, {"F28", "0.8"}, {"F29", "1.5"},
        {"B30", "設計安全率 Fs"}, {"F30", "－"}},
       36},
      {"type 5 by the ground code: the friction of the case",
       [](checklist::AnchorSource& a) {
         // Here the increased friction comes from RSItau with the label τ; by the building code
         // the same row shows the 0.8 of sngStrsFri under τ_{a}.
         a.kekka.intKekkaType = 5;
         a.kekka.RSItau = 0.625f;
       },
       {{"B28", "ｱﾝｶｰ体の周面摩擦抵抗(増加率を乗じた値)"}, {"D28", "τ"}, {"F28", "0.625"}},
       36},
      {"type 7: the bearing stress",
       [](checklist::AnchorSource& a) {
         // Type 7 adds one row, the bearing stress, at 28, so the table starts at 35. 12.34 is
         // shown with one decimal as 12.3.
         a.kekka.intKekkaType = 7;
         a.kekka.SSLSigmaca = 12.34f;
         a.kekka.intAncType = 17;
       },
       {{"D15", "地盤工学会"}, {"D18", "拡孔支圧型"}, {"B28", "支圧体の許容圧縮応力度 σca"}, {"F28", "12.3"}},
       35},
      {"type 0 by the building code",
       [](checklist::AnchorSource& a) {
         a.anc.bytAssType = 1;
         a.kekka.intKekkaType = 0;
         // 99 is expected to give 摩擦引張型, the wording for a code that none of the other cases uses.
         a.kekka.intAncType = 99;
       },
       {{"D15", "日本建築学会"}, {"D18", "摩擦引張型"}, {"B27", "定着地盤の許容摩擦応力度"}, {"D27", "τ_{a}"}, {"F27", "0.8"}},
       34},
  };
  // The workbooks written first, then read back together.
  testsupport::TempDir dir;
  // One python run serves every case, as each start imports openpyxl again. The folder dir has to
  // outlive that run.
  std::vector<std::string> paths;
  for (const Case& c : cases) {
    checklist::Source s;
    s.anchor = Anchor();
    c.set(s.anchor);
    // Every book has the same file name, so each case gets a folder of its own, numbered by the
    // paths collected so far: 0, 1, 2.
    const std::filesystem::path folder = dir.Path() / std::to_string(paths.size());
    std::filesystem::create_directory(folder);
    paths.push_back((folder / "チェックリスト.xlsx").string());
    checklist::Write(paths.back(), Template(), s);
  }
  const std::vector<Book> books = checklistbook::Read(paths);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Book& b = books[i];
    SCOPED_TRACE(c.name);
    // A fatal check: if the sheet is missing, for instance because python failed and the book is
    // empty, the cell checks below would only repeat that failure.
    ASSERT_EQ(b.sheets, std::vector<std::string>{"アンカー"});
    for (const auto& [at, v] : c.cells) EXPECT_EQ(b.V("アンカー!" + at), v) << at;
    // The fixture has three anchors, so the total stands three rows below the first: for a table
    // at 34 it is in row 37 and sums F34 to F36. openpyxl returns the formula as text, not its
    // result.
    const std::string first = std::to_string(c.tableRow), total = std::to_string(c.tableRow + 3);
    EXPECT_EQ(b.V("アンカー!C" + first), "1");
    EXPECT_EQ(b.V("アンカー!E" + total), "合計");
    EXPECT_EQ(b.V("アンカー!F" + total), "=SUM(F" + first + ":F" + std::to_string(c.tableRow + 2) + ")");
    // The heading of the table stays right above it.
    EXPECT_EQ(b.V("アンカー!C" + std::to_string(c.tableRow - 1)), "段");
    // Excel's error values, such as #REF! after a referenced row is deleted, contain this sign, so
    // no cell of the sheet may show one.
    for (const auto& [at, cell] : b.cells) EXPECT_EQ(cell.value.find('#'), std::string::npos) << at;
  }
}

// The dashes and numbers keep their look: centred dashes, numbers in the
// pattern of their row.
TEST(CheckList, AnchorSheetFormatsAndTheLengthTable) {
  SKIP_WITHOUT_OPENPYXL();
  testsupport::TempDir dir;
  checklist::Source s;
  s.anchor = Anchor();
  const Book b = WriteAndRead(s, dir);
  // F24 holds the dash of the zero diameter; a number in that cell is not expected to be centred.
  EXPECT_EQ(b.At("アンカー!F24").align, "center");
  EXPECT_EQ(b.At("アンカー!F7").numFormat, "0.0000");
  EXPECT_EQ(b.At("アンカー!F8").numFormat, "0.00");
  EXPECT_EQ(b.At("アンカー!F9").numFormat, "0.000");
  // Three rows from row 34: free length, La, anchor length, the box.
  EXPECT_EQ(b.V("アンカー!C34"), "1");
  EXPECT_EQ(b.At("アンカー!C34").align, "center");
  // The stored number itself is rounded, 5.123 to 5.12; the format 0.00 alone would leave 5.123 in
  // the cell and fail this check.
  EXPECT_DOUBLE_EQ(b.N("アンカー!D34"), 5.12);
  EXPECT_EQ(b.At("アンカー!D34").numFormat, "0.00");
  EXPECT_EQ(b.At("アンカー!D34").align, "right");
  EXPECT_DOUBLE_EQ(b.N("アンカー!E35"), 4.5);
  // The last pair of the fixture, 7.255 and 11.756, gives the whole length 11.756, stored as
  // 11.76.
  EXPECT_DOUBLE_EQ(b.N("アンカー!F36"), 11.76);
  EXPECT_EQ(b.V("アンカー!G36"), "□");
  EXPECT_EQ(b.V("アンカー!C36"), "3");
  EXPECT_EQ(b.At("アンカー!E37").align, "right");
  EXPECT_EQ(b.V("アンカー!G37"), "□");
  // Thin lines inside, a medium frame around, a hairline box around C to E
  // of the total whose right side the thin F to H cells take over.
  const auto& inner = b.At("アンカー!D35");
  EXPECT_EQ(inner.left + inner.top + inner.right + inner.bottom, "thinthinthinthin");
  EXPECT_EQ(b.At("アンカー!C34").left, "medium");
  EXPECT_EQ(b.At("アンカー!C34").top, "medium");
  EXPECT_EQ(b.At("アンカー!H35").right, "medium");
  const auto& c37 = b.At("アンカー!C37");
  // The order is left, top, right, bottom: medium from the outer frame, hair from the total's own
  // box, no line towards D, and medium again at the foot of the table.
  EXPECT_EQ(c37.left + "|" + c37.top + "|" + c37.right + "|" + c37.bottom, "medium|hair||medium");
  EXPECT_EQ(b.At("アンカー!D37").right, "");
  EXPECT_EQ(b.At("アンカー!E37").right, "thin");
  EXPECT_EQ(b.At("アンカー!F37").top, "thin");
  EXPECT_EQ(b.At("アンカー!H37").right, "medium");
  // The line under the total belongs to row 37 alone; the cell below must not carry it a second
  // time.
  EXPECT_EQ(b.At("アンカー!C38").top, "");
}

// ------------------------------------------------------------ reaction bodies

struct Body {
  checklist::Source s;
  // The same set is handed to s.body, so a test can still change a range through this pointer
  // after construction, as long as it does so before writing.
  std::shared_ptr<autolayout::HaniKekkaSet> hani = std::make_shared<autolayout::HaniKekkaSet>();
  Body(int16_t hanType, int16_t waku) {
    s.anchor = Anchor();
    checklist::BodySource& b = s.body;
    b.hanType = hanType;
    b.r.WakuCalcType = waku;
    // Entries 1 to 6 come out in this order in E16 to E21 of the allowable-stress sheet: 18, 6,
    // 0.33, 0.9, 1.2, 160. The leading 0 is not shown.
    b.r.Kyoyou[1] = {0, 18, 6, 0.33f, 0.9f, 1.2f, 160};
    // 1 keeps the two rows of the elastic foundation, 0 deletes them; hosei below does the same
    // for the three rows of the corrected anchor force.
    b.r.Kouzou = 1;
    b.r.Jiban = 2.5f;
    b.r.HariDan = 2.2f;
    b.r.Siji = 200;
    b.r.P_Ssa = 140;
    b.r.FukitukeZaiIndex = 1;
    b.hosei = 1;
    b.hoseiH = 1.1f;
    b.hoseiV = 0.9f;
    auto seinou = std::make_shared<CDataSeinouKeisuu>();
    CDataGammaKeisuu& g = *seinou->GammaKeisuu;
    // All sixteen coefficients, k1 and k2 included, differ, so a value written to the wrong row
    // cannot pass. The sheet's order is not the order of these calls: for example GammaC(2), 1.01,
    // comes after Gammai(1), 1.19.
    g.SetGammaC(1, 1.31f), g.SetGammaS(1, 1.02f), g.SetGammab(1, 1.13f), g.SetGammab(2, 1.34f);
    g.SetGammab(3, 1.15f), g.SetGammab(4, 1.36f), g.SetGammaa(1, 1.07f), g.SetGammaf(1, 1.08f);
    g.SetGammai(1, 1.19f), g.SetGammaC(2, 1.01f), g.SetGammab(5, 1.05f), g.SetGammaa(2, 1.03f);
    g.SetGammaf(2, 1.04f), g.SetGammai(2, 1.06f);
    // Ecsd is shown with its power of ten as text: 150 becomes 150×10^{-6}.
    seinou->k1 = 1.09f, seinou->k2 = 1.11f, seinou->Ecsd = 150, seinou->Sigmaa = 120;
    seinou->fck = 18, seinou->Ec = 22, seinou->fyk = 345, seinou->Es = 200, seinou->fwyk = 295;
    seinou->Tekkin = "SD345";
    seinou->Stirrup = "SD295A";
    b.seinou = seinou;
    auto u = std::make_shared<CDataUragome>();
    u->IsUragome = 1;
    u->MortarHType = 1;
    // With MortarHType 1 this thickness is shown divided by ten: 50 gives 5.
    u->MortarH = 50;
    b.uragome = u;
    b.unitFlag = 1;
    // Rows in slope ranges 2 and 5 only.
    b.rangeRows[1] = 3;
    // The index is the range number less one: entry 1 is slope range 2 and entry 4 is range 5. The
    // same index finds the range's data in hani.
    b.rangeRows[4] = 2;
    b.rangeRows[10] = 4;  // range 11 is never looked at
    autolayout::typHanHaniKekka& h = (*hani)[1];
    h.RowSpanCount = 2;
    h.HanSpanCount = 4;
    h.Length1 = 0.75;
    h.Length2 = 0.5;
    // The first spacing belongs to the rows and the second to the spans: 2.5 follows the row count
    // 2, and 3 follows the span count 4.
    h.Spacing = {2.5, 3.0};
    h.LeftOverhang = 1.25;
    h.RightOverhang = 1.0;
    h.BodyWidth = 300;
    h.BodyHeight = 250;
    h.DanmenKeijou1 = 220;
    h.AncNukikei = 90;
    h.Bars = "D13";
    h.BarKei = static_cast<float>(19.1);  // a Single kept in a Double
    h.BarCnt = 4;
    h.BarAs = 506.8;
    h.Stirrup = "D10";
    h.StirrupKei = 9.53;
    h.StirrupAs = 71.33;
    h.StirrupSpc = 150;
    h.StirrupRange = std::make_shared<CDataStirrupRange>();
    h.StirrupRange->num = 3;
    // The middle entry is the arrangement length shown in E49; the 0 and the 40 beside it are not
    // expected there.
    h.HaitiLenKeijyou = {0, 1200, 40};
    h.PlateLeg = 150;
    h.PlateThick = 22;
    h.PlateH = 50;
    h.NutH = 40;
    h.CorrectedTd = 380.26f;
    autolayout::typHanHaniKekka& bare = (*hani)[4];
    // Range 5 starts as a copy of range 2, so the stirrup diameter, area and range count stay
    // filled in. With the stirrup name empty they must still show as dashes.
    bare = h;
    bare.Stirrup.clear();
    bare.StirrupSpc = 0;
    // The large negative number marks a length that was not entered, which shows as a dash.
    bare.HaitiLenKeijyou = {0, -1E+38f, 40};
    b.hani = hani;
    // Only code 12 has a name here. The product test with type 13 gets 形1 from it, so the code
    // asked for is the type less one, and the variant is Type_KTB. An empty name shows as a dash.
    b.shapeName = [](int16_t code, int16_t variant) {
      return code == 12 ? "形" + std::to_string(variant) : std::string();
    };
  }
};

// Compares every listed cell and goes on after a mismatch, so one run reports all wrong cells with
// their sheet.
void ExpectCells(const Book& b, const std::string& sheet, const std::vector<std::pair<std::string, std::string>>& cells) {
  for (const auto& [at, v] : cells) EXPECT_EQ(b.V(sheet + "!" + at), v) << sheet << "!" << at;
}

// A range's sheet is named by its one-based number, not by its index in rangeRows.
const char* kRange2 = "反力体_のり面範囲2";
const char* kRange5 = "反力体_のり面範囲5";

TEST(CheckList, FramesByLimitStatesEveryBlock) {
  SKIP_WITHOUT_OPENPYXL();
  testsupport::TempDir dir;
  Body f(1, 0);
  const Book b = WriteAndRead(f.s, dir);
  // Range 11 has four rows in the fixture, yet no sheet may appear for it.
  EXPECT_EQ(b.sheets, (std::vector<std::string>{"アンカー", kRange2, kRange5}));
  ExpectCells(b, kRange2,
              {{"A2", "現場打コンクリート枠"}, {"G2", "[のり面範囲2]"},
               // anchor force and its correction
               {"E4", "345.7"}, {"E5", "380.3"}, {"E6", "1.1"}, {"E7", "0.9"},
               // limit-state coefficients in their order
               {"B8", "[材料係数]コンクリート"}, {"E8", "1.31"}, {"E9", "1.02"}, {"E10", "1.13"},
               {"B11", "[部材係数]コンクリートが負担するせん断耐力"}, {"E11", "1.34"}, {"E12", "1.15"}, {"E13", "1.36"},
               {"E14", "1.07"}, {"E15", "1.08"}, {"E16", "1.19"}, {"B17", "[材料係数]コンクリート"}, {"E17", "1.01"},
               {"E18", "1.05"}, {"E19", "1.03"}, {"E20", "1.04"}, {"E21", "1.06"}, {"E22", "1.09"},
               {"B23", "コンクリートの品質がひび割れ幅に及ぼす\\n影響を表す係数"}, {"E23", "1.11"},
               {"B24", "コンクリートの収縮等によるひび割れ幅の\\n増加を考慮するための数値"}, {"E24", "150×10^{-6}"},
               {"E25", "120"},
               // spans, spacings, overhangs
               {"E26", "2"}, {"E27", "2.5"}, {"E28", "0.75"}, {"E29", "0.5"}, {"E30", "4"}, {"E31", "3"},
               {"E32", "1.25"}, {"E33", "1"},
               // beam on an elastic foundation, SI
               {"E34", "2.5×10^{4}"}, {"E35", "2.2×10^{7}"},
               // section
               {"C36", "現場打コンクリート枠"}, {"E37", "300"}, {"E38", "250"}, {"E39", "220"}, {"E40", "90"},
               {"B41", "コンクリートの設計基準強度（圧縮強度の特性値）"}, {"E41", "18"}, {"B42", "コンクリートのヤング係数"},
               {"E42", "22"}, {"C43", "SD345 D13"}, {"E44", "19.1"}, {"E45", "4"}, {"E46", "506.8"}, {"E47", "345"},
               {"E48", "200"}, {"E49", "1200"}, {"C50", "SD295A D10"}, {"E51", "9.53"}, {"E52", "3"}, {"E53", "150"},
               {"E54", "71.3"}, {"E55", "295"},
               // bearing and head
               {"E56", "200"}, {"E57", "140"}, {"E58", "150"}, {"E59", "22"}, {"E60", "50"}, {"E61", "40"},
               // backfill
               {"B62", "モルタルの厚さ"}, {"E62", "5"}});
  EXPECT_EQ(b.At(std::string(kRange2) + "!G2").align, "right");
  // A value with a power of ten is text, and is centred like a dash.
  EXPECT_EQ(b.At(std::string(kRange2) + "!E34").align, "center");
  // The cell holds the number 140, so V gives "140"; the format is what makes Excel show 140.0.
  EXPECT_EQ(b.At(std::string(kRange2) + "!E57").numFormat, "0.0");
  // Range 5: no stirrups and an arrangement length not entered.
  ExpectCells(b, kRange5,
              {{"G2", "[のり面範囲5]"}, {"E49", "－"}, {"C50", "－"}, {"E51", "－"}, {"E52", "－"}, {"E53", "－"},
               {"E54", "－"}, {"E55", "－"}, {"E56", "200"}});
  EXPECT_EQ(b.At(std::string(kRange5) + "!E53").align, "center");
}

// Without the correction and the elastic foundation their rows go and the
// later blocks move up by five; a sprayed mortar frame says "モルタル".
TEST(CheckList, OptionalRowsDeletedAndTheMaterialWord) {
  SKIP_WITHOUT_OPENPYXL();
  testsupport::TempDir dir;
  Body f(2, 0);
  // Three rows go here and two more with Kouzou below. The first coefficient moves from row 8 to
  // 5, and the bearing value, which lies below both groups, from 56 to 51. The last row, 62,
  // becomes 57, so B58 must not exist.
  f.s.body.hosei = 0;
  f.s.body.r.Kouzou = 0;
  f.s.body.r.FukitukeZaiIndex = 0;
  const Book b = WriteAndRead(f.s, dir);
  ExpectCells(b, kRange2,
              {{"A2", "吹付枠"}, {"E4", "345.7"}, {"B5", "[材料係数]モルタル"}, {"E5", "1.31"},
               {"B8", "[部材係数]モルタルが負担するせん断耐力"}, {"E21", "150×10^{-6}"}, {"E22", "120"}, {"E23", "2"},
               {"C31", "吹付枠"}, {"B36", "モルタルの設計基準強度（圧縮強度の特性値）"}, {"B37", "モルタルのヤング係数"},
               {"E51", "200"}, {"B57", "モルタルの厚さ"}, {"E57", "5"}, {"B58", "<none>"}});
}

TEST(CheckList, AllowableStressesFramesAndSlabs) {
  SKIP_WITHOUT_OPENPYXL();
  // The fixture's punching stress is 0.9 in both cases; the frame shows a dash because the value
  // does not apply to it, the slab shows the number.
  struct Case {
    int16_t hanType, waku;
    const char* name;
    const char* punching;
  } cases[] = {{1, 1, "現場打コンクリート枠", "－"}, {5, 0, "連続板", "0.9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    Body f(c.hanType, c.waku);
    // Only the body is switched to gravitational units. E22 and E23 then hold plain 2.5 and 2.2,
    // where SI has 2.5×10^{4} and 2.2×10^{7}.
    f.s.body.unitFlag = 0;
    const Book b = WriteAndRead(f.s, dir);
    ExpectCells(b, kRange2,
                {{"A2", c.name}, {"E8", "2"}, {"E9", "2.5"}, {"E10", "0.75"}, {"E14", "1.25"}, {"E15", "1"},
                 {"B16", "[コンクリート]設計基準強度"}, {"E16", "18"}, {"E17", "6"}, {"E18", "0.33"},
                 {"B19", "[コンクリート]押し抜きせん断応力度"}, {"E19", c.punching}, {"B20", "[コンクリート]付着応力度"},
                 {"E20", "1.2"}, {"E21", "160"},
                 // gravitational units: the value alone
                 {"E22", "2.5"}, {"E23", "2.2"}, {"C24", c.name}, {"E25", "300"}, {"E28", "90"}, {"C29", "SD345 D13"},
                 {"E32", "506.8"}, {"E33", "1200"}, {"C34", "SD295A D10"}, {"E36", "3"}, {"E37", "150"},
                 {"E38", "200"}, {"E39", "140"}, {"E43", "40"}, {"E44", "5"}});
    EXPECT_EQ(b.At(std::string(kRange2) + "!E18").numFormat, "0.000");
  }
}

// A gravitational project's values stand beside tf and kgf/cm2: Pr, Td, the
// bond stress and the friction on the anchor sheet; Td, the allowable
// stresses, the ground's K and E, qa and the plate's stress on the body's.
TEST(CheckList, GravitationalUnitsBesideTheValues) {
  SKIP_WITHOUT_OPENPYXL();
  // Units stand in the column beside the value, G on the anchor sheet and F on the body's. In
  // gravitational units F23 also carries the power of ten that SI keeps in the value cell.
  const struct {
    int16_t unit;
    std::vector<std::pair<std::string, std::string>> anchor, body;
  } cases[] = {
      {1,
       {{"G5", "kN/m"}, {"G22", "kN/本"}, {"G26", "N/mm2"}, {"G27", "N/mm2"}},
       {{"F4", "kN/本"}, {"F5", "kN/本"}, {"F16", "N/mm2"}, {"F21", "N/mm2"}, {"F22", "kN/m3"}, {"F23", "kN/m2"},
        {"F38", "kN/m2"}, {"F39", "N/mm2"}}},
      {0,
       {{"G5", "tf/m"}, {"G22", "tf/本"}, {"G26", "kgf/cm2"}, {"G27", "kgf/cm2"}},
       {{"F4", "tf/本"}, {"F5", "tf/本"}, {"F16", "kgf/cm2"}, {"F21", "kgf/cm2"}, {"F22", "kgf/cm3"},
        {"F23", "×10^{5} kgf/cm2"}, {"F38", "tf/m2"}, {"F39", "kgf/cm2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    testsupport::TempDir dir;
    Body f(1, 1);
    // The anchor sheet and the body sheets each have their own unit switch, so both are set to the
    // same system.
    f.s.anchor.unitIndex = c.unit;
    f.s.body.unitFlag = c.unit;
    const Book b = WriteAndRead(f.s, dir);
    ExpectCells(b, "アンカー", c.anchor);
    ExpectCells(b, kRange2, c.body);
    // ZIVOV: the concrete's and steel's stresses and the ground's limit.
    Body z(6, 0);
    z.s.anchor.unitIndex = c.unit;
    z.s.body.unitFlag = c.unit;
    // This writes over the first book, which was already read into b.
    const Book zb = WriteAndRead(z.s, dir);
    const char* stress = c.unit == 1 ? "N/mm2" : "kgf/cm2";
    for (const char* a : {"F12", "F15", "F17", "F18", "F19"}) EXPECT_EQ(zb.V(std::string(kRange2) + "!" + a), stress) << a;
    EXPECT_EQ(zb.V(std::string(kRange2) + "!F30"), c.unit == 1 ? "kN/m2" : "tf/m2");
  }
}

TEST(CheckList, BlocksArmsAndPunchingShear) {
  SKIP_WITHOUT_OPENPYXL();
  // A row pairs the type with the label of its first arm and its punching shear: the cross block
  // has none and shows a dash.
  struct Case {
    int16_t hanType;
    const char* name;
    const char* arm;  // label of the first arm row
    const char* punching;
  } cases[] = {{4, "十字ブロック", "縦アーム長（上）", "－"},
               {3, "平板ブロック", "アーム長（上）", "0.9"},
               {25, "ユニバーサルボード", "アーム長（上）", "0.9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    // The block's lengths are shown as arms from the centre, so each is halved: 1.2 gives 0.6 up
    // and 0.6 down, 1.0 gives 0.5 left and 0.5 right.
    Body f(c.hanType, 0);
    (*f.hani)[1].Length1 = 1.2;
    (*f.hani)[1].Length2 = 1.0;
    const Book b = WriteAndRead(f.s, dir);
    ExpectCells(b, kRange2,
                {{"A2", c.name}, {"B8", c.arm}, {"E8", "0.6"}, {"E9", "0.6"}, {"E10", "0.5"}, {"E11", "0.5"},
                 {"E12", "18"}, {"E15", c.punching}, {"E17", "160"}, {"E18", "2.5×10^{4}"}, {"C20", c.name},
                 {"E21", "300"}, {"C25", "SD345 D13"}, {"E29", "1200"}, {"E33", "150"}, {"E34", "200"},
                 {"E39", "40"}, {"E40", "5"}});
    // The other two types are checked for the first arm label only.
    if (c.hanType == 4)
      ExpectCells(b, kRange2, {{"B9", "縦アーム長（下）"}, {"B10", "横アーム長（左）"}, {"B11", "横アーム長（右）"}});
  }
}

TEST(CheckList, PrecastProductsShapeAndSizes) {
  SKIP_WITHOUT_OPENPYXL();
  struct Case {
    int16_t hanType;
    const char* name;
    const char* shape;
    float frameW;
    const char* frameMm;
    // The Single 0.01045 m times 1000 is the Single 10.45 mm, shown 10.5.
  } cases[] = {{13, "スーパーメタルフレーム", "形1", 0.15f, "150"}, {10, "クロースビーム", "－", 0.01045f, "10.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    Body f(c.hanType, 0);
    // This is the variant passed to shapeName, which makes the name of type 13 形1.
    f.s.body.r.Type_KTB = 1;
    autolayout::typHanPrdInfo& p = (*f.hani)[1].ProductInfo;
    p.PrdType = c.hanType;
    p.PrdYobina = "KTB-300";
    p.PrdTa = 412.34f;
    // Three decimals, rounded half up on the Single's own digits: 1.2345 gives 1.235.
    p.PrdArea = 1.2345f;
    p.PrdFrameW = c.frameW;
    p.PrdTate = 1.5f;
    p.PrdYoko = 1.25f;
    (*f.hani)[1].BodyHeight = 180;
    auto u = std::make_shared<CDataUragome>();
    u->IsUragome = 1;
    // With MortarHType 0 the thickness comes from SetMortarH and is shown as it is, 7, under the
    // label of the average thickness; the fixture's 50 with type 1 is divided by ten.
    u->MortarHType = 0;
    u->TankaType = 1;
    u->SetMortarH = 7;
    f.s.body.uragome = u;
    const Book b = WriteAndRead(f.s, dir);
    ExpectCells(b, kRange2,
                {{"A2", c.name}, {"E8", "2"}, {"E9", "2.5"}, {"E10", "4"}, {"E11", "3"}, {"E12", "200"},
                 {"C13", c.shape}, {"C14", "KTB-300"}, {"E15", "412.3"}, {"E16", "1.235"},
                 {"E17", c.frameMm}, {"E18", "1.5"}, {"E19", "1.25"}, {"E20", "180"}, {"B21", "裏込めモルタルの平均厚さ"},
                 {"E21", "7"}});
  }
}

TEST(CheckList, ZivovMembersAndNoBackfill) {
  SKIP_WITHOUT_OPENPYXL();
  testsupport::TempDir dir;
  Body f(6, 0);
  checklist::BodySource& s = f.s.body;
  // The second index is 1 in both entries; the first tells the two stresses apart, 140 going to
  // E18 and 80 to E19.
  s.r.G_Ouryokudo[1][1] = 140;
  s.r.G_Ouryokudo[2][1] = 80;
  s.r.G_Jiban = 300;
  s.r.G_TekkinNum = "4";
  s.r.G_Tekkin[1] = 12.34f;
  s.han2.Zivov_c = 88;
  s.uragome = [] {
    auto u = std::make_shared<CDataUragome>();
    // Without backfill the last row stays and shows a dash in E36.
    u->IsUragome = 0;
    return u;
  }();
  autolayout::typHanHaniKekka& h = (*f.hani)[1];
  h.Bars = "D16";
  autolayout::typHanPrdInfo& p = h.ProductInfo;
  p.RC = "RC-500";
  // The product's sizes are held in metres and shown in millimetres: 0.5 gives 500, 0.2 gives 200,
  // and the 0.022 of BP_t gives 22.
  p.RC_B = 0.5f;
  p.RC_t = 0.2f;
  p.PrdD = 0.15f;
  p.BP = "BP-300";
  p.BP_B = 0.3f;
  p.BP_t = 0.022f;
  p.KS = "KS-250";
  p.KS_b = 0.25f;
  p.PrdBarKei = 15.9f;
  const Book b = WriteAndRead(f.s, dir);
  ExpectCells(b, kRange2,
              {{"A2", "ZIVOV"}, {"E12", "18"}, {"E13", "6"}, {"E14", "0.33"}, {"E15", "0.9"}, {"E16", "1.2"},
               {"E17", "160"}, {"E18", "140"}, {"E19", "80"}, {"C20", "RC-500"}, {"E21", "500"}, {"E22", "200"},
               {"E23", "88"}, {"E24", "150"}, {"C25", "BP-300"}, {"E26", "300"}, {"E27", "22"}, {"C28", "KS-250"},
               // the sole plate as held, not scaled
               {"E29", "0.25"}, {"E30", "300"}, {"C31", "SD345 D16"}, {"E32", "15.9"}, {"E33", "4"}, {"E34", "12.3"},
               {"E35", "200"}, {"E36", "－"}});
  // The Single 0.001085 m times 1000 is the Single 1.085 mm, shown 1.09.
  p.BP_t = 0.001085f;
  // p still refers to the entry inside f.hani, so the changed thickness reaches this second book
  // without a new fixture.
  testsupport::TempDir dir2;
  ExpectCells(WriteAndRead(f.s, dir2), kRange2, {{"E27", "1.09"}});
}

TEST(CheckList, WithoutRangesOrReactionBody) {
  SKIP_WITHOUT_OPENPYXL();
  {
    testsupport::TempDir dir;
    Body f(6, 0);
    // With no rows in ranges 1 to 10 the body still gets one sheet, named after its kind alone and
    // with the labels but no values.
    f.s.body.rangeRows = {};
    f.s.body.rangeRows[10] = 3;  // only range 11
    const Book b = WriteAndRead(f.s, dir);
    EXPECT_EQ(b.sheets, (std::vector<std::string>{"アンカー", "ZIVOV"}));
    // SheetNames has to predict what Write produces, for the unfilled sheet as well as for the
    // range sheets at the end of this test.
    EXPECT_EQ(checklist::SheetNames(Template(), f.s), b.sheets);
    EXPECT_EQ(b.V("ZIVOV!B4"), "設計アンカー力 Td");
    EXPECT_EQ(b.V("ZIVOV!E4"), "");
  }
  {
    testsupport::TempDir dir;
    // Type 0 means no reaction body: only the anchor sheet is written, although the fixture has
    // rows in ranges 2 and 5.
    Body f(0, 0);
    EXPECT_EQ(WriteAndRead(f.s, dir).sheets, std::vector<std::string>{"アンカー"});
  }
  Body f(1, 0);
  EXPECT_EQ(checklist::SheetNames(Template(), f.s), (std::vector<std::string>{"アンカー", kRange2, kRange5}));
}

TEST(CheckList, DamagedTemplateIsRefused) {
  testsupport::TempDir dir;
  checklist::Source s;
  s.anchor = Anchor();
  const std::string path = dir.Str() + "/c.xlsx";
  // The sheet name is right but nearly all its cells are missing; the second text has a cell with
  // no sheet line before it. Both must throw.
  EXPECT_THROW(checklist::Write(path, "sheet アンカー\ncell B4 : x\n", s), vb::VbError);
  EXPECT_THROW(checklist::Write(path, "cell B4 : x\n", s), vb::VbError);
  // The refusal has to come before the output file is created, so neither attempt leaves one
  // behind.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

}  // namespace check_list_test
}  // namespace
