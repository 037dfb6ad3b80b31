// The printed and Word reports of the flat block, the universal board, the
// cross block and the continuous slab over designed cases.
#include "reaction/report/tests/TypeReportFixture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/report/tests/PrnNoriFixture.h"
#include "reaction/report/tests/TextOrder.h"
#include "reaction/report/basHei.h"
#include "reaction/report/basRen.h"

using noritest::F;
using noritest::Sheets;
using typetest::Body;
using typetest::CrossBlock;
using typetest::FlatBlock;
using typetest::Slab;

namespace {

class TypeReport : public noritest::PrnNoriTest {};

// The flat block as designed (worked by hand in the design tests):
//   b = u + d = 200 + 240 = 440 mm, A = 1.5 x 1.5 = 2.25 m2,
//   q = RU(250 / 2.25 = 111.1) = 112 <= qa 150,
//   w = Td / (lh + lw - b) = 250 / (1.5 + 1.5 - 0.44) = 97.66 kN/m,
//   up = π d + 4 u = 753.98 + 800 = 1554.0 mm (square plate),
//   τp = RU(250000 / (1554.0 x 240) = 0.6703, 3) = 0.671 <= τpa 0.9.
// Ground bearing checked: the virtual beam width and loads carry chapter 4,
// the forces 5, the stress checks 6, the bearing stress 7, the punching 8.
TEST_F(TypeReport, FlatBlockPrintsItsChaptersInOrderWithTheDesignedValues) {
  Body b = FlatBlock();
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data());
  noritest::Keep(pl, "flat-block");
  const std::vector<std::string> expected = {
      "Title@800 HH100_1T_1@4800 F100_2@9250 F100_3_2@13050 F100_4_2@16250",
      "H111@800 N113@11500",
      "H121_6@800",
      "H124@800",
      "H131_2@800",
      "H141_1@800",
      "H142_title1@800 H142_2@800",
      "H1431_4@800",
      "H1432_4@800",
      "N142_5@800",
      "N152_1@800",
      "N152_3@800 N15X_2@8500",
      "N171_1@800 N172_1@800 N173@800",
      "H181@800",
  };
  EXPECT_EQ(Sheets(pl), expected);
  EXPECT_EQ(F(pl, "Title", "タイトル"), "平板ブロックの設計計算報告書");
  EXPECT_EQ(F(pl, "Title", "枠"), "");
  EXPECT_EQ(F(pl, "HH100_1T_1", "Td"), "250.0   ");
  EXPECT_EQ(F(pl, "HH100_1T_1", "b"), "440");
  EXPECT_EQ(F(pl, "HH100_1T_1", "d"), "240     ");
  EXPECT_EQ(F(pl, "HH100_1T_1", "縦上"), "0.75 ");
  EXPECT_EQ(F(pl, "H111", "ブロック"), "平板ブロックの設計計算");
  EXPECT_EQ(F(pl, "H111", "負担1"), "作用荷重は仮想梁長で均等に負担する。");
  EXPECT_EQ(F(pl, "H121_6", "title122"), "平板ブロックの形状寸法");
  EXPECT_EQ(F(pl, "H121_6", "l1"), "1.50");
  EXPECT_EQ(F(pl, "H121_6", "u"), "200");
  EXPECT_EQ(F(pl, "H121_6", "（tf／本）"), "(kN/本)");
  EXPECT_EQ(F(pl, "H124", "許容応力度"), "１．２．３　許容応力度");
  EXPECT_EQ(F(pl, "H124", "τpa"), "0.900 ");
  EXPECT_EQ(F(pl, "H124", "σsa"), "180.0   ");
  EXPECT_EQ(F(pl, "H131_2", "A"), "2.25");
  EXPECT_EQ(F(pl, "H131_2", "q"), "112");
  EXPECT_EQ(F(pl, "H131_2", "qa"), "150    ");
  EXPECT_EQ(F(pl, "H131_2", "比較1"), "≦");
  EXPECT_EQ(F(pl, "H131_2", "OK1"), "OK");
  EXPECT_EQ(F(pl, "H131_2", "（tf／m²）"), "(kN/m²)");
  EXPECT_EQ(F(pl, "H141_1", "節"), "４");
  EXPECT_EQ(F(pl, "H141_1", "u"), "0.200");
  EXPECT_EQ(F(pl, "H141_1", "b"), "0.440");
  EXPECT_EQ(F(pl, "H141_1", "仮想梁幅"), "") << "the width is not limited";
  EXPECT_EQ(F(pl, "H142_title1", "作用荷重"), "１．４．２　作用荷重");
  EXPECT_EQ(F(pl, "H142_title1", "ブロック"), "平板ブロック");
  EXPECT_EQ(F(pl, "H142_2", "w1"), "97.66");
  EXPECT_EQ(F(pl, "H142_2", "b"), "0.440");
  EXPECT_EQ(F(pl, "H1431_4", "節"), "５");
  EXPECT_EQ(F(pl, "H1431_4", "MmaxA"), vb::Format(b.h.Mmax[1], "###0.00"));
  EXPECT_EQ(F(pl, "H1431_4", "MmaxA"), "13.72");
  EXPECT_EQ(F(pl, "H1431_4", "SmaxA"), "37.11");
  EXPECT_EQ(F(pl, "H1431_4", "xm"), "0.220");
  EXPECT_EQ(F(pl, "H1431_4", "xs"), "0.370");
  EXPECT_EQ(F(pl, "H1431_4", "LsoeA"), "1ａ") << "equal overhangs take the upper one";
  EXPECT_EQ(F(pl, "H1431_4", "l1a"), "0.75");
  EXPECT_EQ(F(pl, "H1432_4", "モーメント"), "　最大曲げモーメント・最大せん断力");
  EXPECT_EQ(F(pl, "N152_1", "節"), "６");
  EXPECT_EQ(F(pl, "N171_1", "節"), "７");
  EXPECT_EQ(F(pl, "H181", "節_1"), "８　押し抜きせん断応力度");
  EXPECT_EQ(F(pl, "H181", "節_3"), "８．２　検討結果");
  EXPECT_EQ(F(pl, "H181", "up_shiki1"), "π・d ＋ 4・u");
  EXPECT_EQ(F(pl, "H181", "up_shiki2"), "π× 240 ＋ 4 ×200");
  EXPECT_EQ(F(pl, "H181", "up_1"), "1554.0");
  EXPECT_EQ(F(pl, "H181", "τp"), "0.671");
  EXPECT_EQ(F(pl, "H181", "τpa"), "0.900");
  EXPECT_EQ(F(pl, "H181", "比較1"), "≦");
  EXPECT_EQ(F(pl, "H181", "OK1"), "OK");
  EXPECT_EQ(F(pl, "H181", "（kgf／cm²）"), "(N/mm²)");
  // The printer's gravitational formats and unit texts.
  const report::PageList grav = b.Print(1, Data(), 1);
  EXPECT_EQ(F(grav, "HH100_1T_1", "Td"), "250.00  ");
  EXPECT_EQ(F(grav, "H131_2", "qa"), "150.0  ");
  EXPECT_EQ(F(grav, "H131_2", "（tf／m²）"), "(tf/m²)");
  EXPECT_EQ(F(grav, "H181", "τp"), "0.67");
  EXPECT_EQ(F(grav, "H1431_4", "MmaxA"), "13.720");
  // The punching shear worked in cm, as the gravitational design works it:
  // u = 20, d = 24 cm, up = π x 24 + 4 x 20 = 155.4 cm, τp = 250 x 10³ /
  // (155.4 x 24) = 67.031, rounded up to 67.04 kgf/cm²; the worked lengths
  // are the same cm.
  hancalc::CalcPunchingShear(b.h, b.h2, 0);
  const report::PageList cm = b.Print(1, Data(), 1);
  EXPECT_EQ(F(cm, "H181", "up_shiki2"), "π× 24 ＋ 4 ×20");
  EXPECT_EQ(F(cm, "H181", "up_1"), "155.4");
  EXPECT_EQ(F(cm, "H181", "dcm_1"), "24.0");
  EXPECT_EQ(F(cm, "H181", "τp"), "67.04");
  EXPECT_EQ(F(cm, "H181", "（cm）"), "(cm)");
}

// Without the ground bearing the chapters after the allowable stresses
// count from 3; an automatic case has neither the bearing stress nor the

// The block and slab reports number each chapter once as well.
TEST_F(TypeReport, EveryChapterNumberHeadsOneChapter) {
  for (Body b : {FlatBlock(), CrossBlock(), Slab()}) {
    ASSERT_TRUE(b.Design());
    SCOPED_TRACE(b.h.Type_Han);
    EXPECT_TRUE(noritest::EachChapterNumberOnce(noritest::ChapterHeadings(b.Print(1, Data()))));
  }
}

// The block and slab reports count their chapters through, the ground
// bearing (chapter 3 when it is checked) among them.
TEST_F(TypeReport, ChaptersCountThroughWithAndWithoutTheGroundBearing) {
  for (bool bearing : {true, false})
    for (Body b : {FlatBlock(), CrossBlock(), Slab()}) {
      b.h.IsSiji = bearing ? vb::vbTrue : vb::vbFalse;
      ASSERT_TRUE(b.Design());
      SCOPED_TRACE(std::to_string(b.h.Type_Han) + (bearing ? " with the ground bearing" : ""));
      const std::vector<int> n = noritest::ChapterNumbers(b.Print(1, Data()));
      EXPECT_TRUE(noritest::CountedThrough(n));
      EXPECT_GE(n.size(), 5u) << ::testing::PrintToString(n);
    }
}

// In the gravitational system every unit of the block and slab reports is
// the gravitational one: the summary's Td in tf/本, the loads in tf/m, the
// stresses in kgf/cm², the modulus E in kgf/cm².
// No value of the block and slab reports is drawn narrowed into its field,
// in either system, the formats' trailing blanks counted.
TEST_F(TypeReport, NoValueIsNarrowedIntoItsField) {
  for (Body b : {FlatBlock(), FlatBlock(hantype::Universal), CrossBlock(), Slab()}) {
    ASSERT_TRUE(b.Design());
    for (int16_t unit : {1, 2})
      EXPECT_EQ(noritest::NarrowedFields(b.Print(1, Data(), unit)), std::vector<std::string>{})
          << b.h.Type_Han << " " << unit;
  }
}

TEST_F(TypeReport, GravitationalReportsPrintEveryUnitOfTheirSystem) {
  for (Body b : {FlatBlock(), FlatBlock(hantype::Universal), CrossBlock(), Slab()}) {
    ASSERT_TRUE(b.Design());
    const report::PageList pl = b.Print(1, Data(), 1);
    SCOPED_TRACE(b.h.Type_Han);
    if (b.h.Type_Han == hantype::Heiban) noritest::Keep(pl, "flat-block-gravitational");
    EXPECT_GT(noritest::ExpectGravitationalUnits(pl), 10);
  }
  Body b = FlatBlock();
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "HH100_1T_1", "tf／本"), "tf/本");
  EXPECT_EQ(F(pl, "H131_2", "tf／本"), "tf/本");
  // SI keeps its units.
  const report::PageList si = b.Print(1, Data(), 2);
  EXPECT_EQ(F(si, "HH100_1T_1", "tf／本"), "kN/本");
}

// punching shear; a round plate takes the other perimeter.
TEST_F(TypeReport, FlatBlockChapterRules) {
  Body b = FlatBlock();
  b.h.IsSiji = vb::vbFalse;
  b.h2.PlateType = 1;
  ASSERT_TRUE(b.Design());
  auto pl = b.Print(1, Data());
  EXPECT_EQ(F(pl, "H131_2", "q"), "<no form>");
  EXPECT_EQ(F(pl, "H141_1", "節"), "３");
  EXPECT_EQ(F(pl, "H1431_4", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "節"), "５");
  EXPECT_EQ(F(pl, "H181", "節_1"), "７　押し抜きせん断応力度");
  EXPECT_EQ(F(pl, "H181", "up_shiki1"), "π・(u ＋ d)");
  EXPECT_EQ(F(pl, "H181", "up_shiki2"), "π×(200 ＋ 240)");
  b.autoCalc = true;
  pl = b.Print(1, Data());
  EXPECT_EQ(Sheets(pl).back(), "N152_3@800 N15X_2@8500");
  // τp above τpa by less than a millionth still passes; a limited virtual
  // beam width is said in metres of the section.
  b.autoCalc = false;
  b.tweak = [](prndata::PrnValues& p) {
    p.PrnOTp = p.PrnTaupa + 0.0000005;
    p.PrnB[0] = 450;
    p.PrnBSel = 450;
  };
  pl = b.Print(1, Data());
  EXPECT_EQ(F(pl, "H181", "OK1"), "OK");
  EXPECT_EQ(F(pl, "H141_1", "仮想梁幅"), "しかしながら、仮想梁幅は形状寸法に制限を受けるため 0.450 (m)とする。");
  b.tweak = [](prndata::PrnValues& p) { p.PrnOTp = p.PrnTaupa + 0.001; };
  pl = b.Print(1, Data());
  EXPECT_EQ(F(pl, "H181", "比較1"), "＞");
  EXPECT_EQ(F(pl, "H181", "OK1"), "OUT");
}

// The universal board: its two selection sheets first when asked for, the
// class of its area in the summary, the load title without a name field.
TEST_F(TypeReport, UniversalBoardBeginsWithItsSelectionSheetsAndPrintsItsClass) {
  Body b = FlatBlock(hantype::Universal);
  b.selectionSheet = true;
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data());
  noritest::Keep(pl, "universal-board");
  const auto sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 4u);
  EXPECT_EQ(sheets[0], "RNiji_Universal@800");
  EXPECT_EQ(sheets[1], "RNiji_Universal@800");
  EXPECT_EQ(sheets[2], "Title@800 HH100_1T_1_Universal@4800 F100_2@9900 F100_3_2@13700 F100_4_2@16900");
  EXPECT_EQ(F(pl, "Title", "タイトル"), "ユニバーサルボードの設計計算報告書");
  EXPECT_EQ(F(pl, "HH100_1T_1_Universal", "Size"), "Cタイプ(1500×1500)") << "2.25 m2 is class C";
  EXPECT_EQ(F(pl, "H111", "ブロック"), "ユニバーサルボードの設計計算");
  EXPECT_EQ(F(pl, "H142_titleUniversal1", "作用荷重"), "１．４．２　作用荷重");
  EXPECT_EQ(pl.pages[0].forms[0].pageNo, 1);
  EXPECT_EQ(pl.pages[1].forms[0].pageNo, 2);
  // Without the flag the report begins with its title.
  b.selectionSheet = false;
  EXPECT_EQ(Sheets(b.Print(1, Data()))[0].substr(0, 9), "Title@800");
  // The board is designed as supported at the anchor whatever its record's
  // model says: so is its report (no elastic-foundation pages).
  Body elastic = FlatBlock(hantype::Universal);
  elastic.h.Kouzou = 1;
  ASSERT_TRUE(elastic.Design());
  EXPECT_EQ(Sheets(elastic.Print(1, Data())), Sheets(b.Print(1, Data())));
}

TEST(UniversalBoard, AreaClassesAndSizes) {
  const struct {
    double l1, l2;
    const char* name;
  } cases[] = {{0.99, 1.0, "Aタイプ"}, {1.0, 1.0, "Bタイプ"}, {1.5, 1.5, "Cタイプ"}, {2.0, 2.0, "Dタイプ"},
               {2.5, 2.5, "Eタイプ"}, {3.0, 3.0, "Fタイプ"}, {9.5, 1.0, "Fタイプ"}, {1.49, 1.5, "Bタイプ"}};
  for (const auto& c : cases) EXPECT_EQ(basHei::GetAreaClassName(c.l1, c.l2), c.name) << c.l1 << " x " << c.l2;
  // Whole millimetres, halves to the even one.
  EXPECT_EQ(basHei::SizeText(0.0625, 0.1875), "Aタイプ(62×188)");
  EXPECT_EQ(basHei::SizeText(1.5, 1.5), "Cタイプ(1500×1500)");
  // Ends of 99.99 m, as the shape grid takes them: more millimetres than a
  // 16-bit count holds.
  EXPECT_EQ(basHei::SizeText(199.98, 1.5), "Fタイプ(199980×1500)");
}

// The cross block as designed (the design tests' worked case): the corrected
// force Td' = 147.7 kN, the K/E block below the summary, the ground bearing
// with the one section's width: A = 0.4 (2.0 + 1.0 - 0.4) = 1.04 m2,
// q = RU(147.7 / 1.04 = 142.02) = 143 <= 200. Elastic model: the loads and
// section forces carry chapter 4 (after the ground bearing), the checks 5.
TEST_F(TypeReport, CrossBlockOfTheElasticModelPrintsTheKEBlockAndTheCorrectedForce) {
  Body b = CrossBlock();
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data());
  noritest::Keep(pl, "cross-block");
  const std::vector<std::string> expected = {
      "Title@800 JJ100_1T_2@4800 JJ100_1S@9250 F100_2@10500 F100_3_2@14300 F100_4_2@17500",
      "NS111_0@800 N113@12000",
      "J121e_2@800",
      "N123@800",
      "NS124_4@800",
      "J131_3@800",
      "NS141_2@800",
      "NS142_3@800",
      "NS143_2@800",
      "NS142_3@800",
      "NS143_2@800",
      "N142_5@800",
      "N152_1@800",
      "N152_3@800 N15X_2@8500",
      "N171_1@800 N172_1@800 N173@800",
  };
  EXPECT_EQ(Sheets(pl), expected);
  EXPECT_EQ(F(pl, "Title", "タイトル"), "十字ブロック工の設計計算報告書");
  EXPECT_EQ(F(pl, "JJ100_1T_2", "Td"), "150.0   ");
  EXPECT_EQ(F(pl, "JJ100_1T_2", "上"), "1.00 ");
  EXPECT_EQ(F(pl, "JJ100_1T_2", "右"), "0.50 ");
  EXPECT_EQ(F(pl, "JJ100_1T_2", "h"), "350");
  EXPECT_EQ(F(pl, "JJ100_1S", "K"), "5.0   ");
  EXPECT_EQ(F(pl, "JJ100_1S", "フィールド"), "×10");
  EXPECT_EQ(F(pl, "JJ100_1S", "乗"), "4");
  EXPECT_EQ(F(pl, "JJ100_1S", "E"), "2.5   ");
  EXPECT_EQ(F(pl, "JJ100_1S", "Eべき乗"), "7");
  EXPECT_EQ(F(pl, "J121e_2", "Tddash"), "147.7");
  EXPECT_EQ(F(pl, "J121e_2", "ζ"), "10.0");
  EXPECT_EQ(F(pl, "J121e_2", "b"), "400   ");
  EXPECT_EQ(F(pl, "J121e_2", "L1"), "2.00");
  EXPECT_EQ(F(pl, "J131_3", "Td名"), "Td'");
  EXPECT_EQ(F(pl, "J131_3", "Td"), "147.7");
  EXPECT_EQ(F(pl, "J131_3", "b"), "0.400");
  EXPECT_EQ(F(pl, "J131_3", "A"), "1.04");
  EXPECT_EQ(F(pl, "J131_3", "q"), "143");
  EXPECT_EQ(F(pl, "J131_3", "qa_1"), "200    ");
  EXPECT_EQ(F(pl, "J131_3", "判定1"), "OK");
  EXPECT_EQ(F(pl, "NS141_2", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "節"), "５");
  // Gravitational units: no power of ten on K, 10^5 on E.
  const report::PageList grav = b.Print(1, Data(), 1);
  EXPECT_EQ(F(grav, "JJ100_1S", "フィールド"), "");
  EXPECT_EQ(F(grav, "JJ100_1S", "乗"), "");
  EXPECT_EQ(F(grav, "JJ100_1S", "Eべき乗"), "5");
}

// The continuous slab on 3 x 2 spans: (3 + 1) x (2 + 1) = 12 anchors, the
// area per anchor A = 5.5 x 4.0 / 12 = 1.83 m2, q = RU(200 / 1.83 = 109.3)
// = 110 <= 200; the load-sharing rule 1 with its one sentence and the design
// policy at 19000.
TEST_F(TypeReport, ContinuousSlabOnThreeByTwoSpansPrintsTwelveAnchors) {
  Body b = Slab();
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data());
  noritest::Keep(pl, "continuous-slab");
  const auto sheets = Sheets(pl);
  const std::vector<std::string> head(sheets.begin(), sheets.begin() + std::min<size_t>(6, sheets.size()));
  EXPECT_EQ(head, (std::vector<std::string>{"Title@800 RR100_1T_1@4800 F100_2@11800 F100_3_2@15600 F100_4_2@18800",
                                            "R111_1@800 N113@19000", "R121_5@800", "H124@800", "R131_2@800",
                                            "H141_1@800"}));
  EXPECT_EQ(sheets.back(), "H181@800");
  EXPECT_EQ(F(pl, "Title", "タイトル"), "連続板の設計計算報告書");
  EXPECT_EQ(F(pl, "RR100_1T_1", "l1n"), "3     ");
  EXPECT_EQ(F(pl, "RR100_1T_1", "l2"), "1.50  ");
  EXPECT_EQ(F(pl, "R111_1", "負担1"), "アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。");
  EXPECT_EQ(F(pl, "R121_5", "l1n"), "3");
  EXPECT_EQ(F(pl, "R121_5", "ddash"), vb::Format(b.h.DanmenKeijou[4][1], "###0"));
  EXPECT_EQ(F(pl, "R131_2", "本数"), "12");
  EXPECT_EQ(F(pl, "R131_2", "l1"), "5.50");
  EXPECT_EQ(F(pl, "R131_2", "A"), "1.83");
  EXPECT_EQ(F(pl, "R131_2", "q"), "110");
  EXPECT_EQ(F(pl, "R131_2", "OK1"), "OK");
  EXPECT_EQ(F(pl, "H141_1", "節"), "４");
  EXPECT_EQ(F(pl, "N141_141", "節"), "５");
  EXPECT_EQ(F(pl, "N152_1", "節"), "６");
}

// The list of each type: its title, the summary and tables without the bar
// table, the candidate list, nothing else.
TEST_F(TypeReport, ListOfEachTypeEndsWithTheCandidateList) {
  const struct {
    Body b;
    const char* title;
    const char* summary;
  } cases[] = {{FlatBlock(), "平板ブロックの設計計算一覧表", "HH100_1T_1"},
               {FlatBlock(hantype::Universal), "ユニバーサルボードの設計計算一覧表", "HH100_1T_1_Universal"},
               {CrossBlock(), "十字ブロック工の設計計算一覧表", "JJ100_1T_2"},
               {Slab(), "連続板の設計計算一覧表", "RR100_1T_1"}};
  for (auto c : cases) {
    ASSERT_TRUE(c.b.Design()) << c.title;
    const report::PageList pl = c.b.Print(2, Data());
    const auto sheets = Sheets(pl);
    ASSERT_EQ(sheets.size(), 2u) << c.title;
    EXPECT_EQ(F(pl, "Title", "タイトル"), c.title);
    EXPECT_NE(sheets[0].find(c.summary), std::string::npos) << sheets[0];
    EXPECT_EQ(sheets[0].find("F100_4"), std::string::npos) << sheets[0];
    EXPECT_EQ(sheets[1], "I_3@800") << c.title;
  }
}

// The acting-load form by the carrying beams and the load rule; one beam
// alone has a form for the one-direction rule only, and a pairing without a
// form prints the chapter's title and no load block.
TEST_F(TypeReport, LoadFormByTheCarryingBeamsAndTheLoadRule) {
  const struct {
    int16_t buntan, typeW;
    const char* form;
  } cases[] = {{1, 1, "H142_1"}, {1, 2, "H142_2"}, {1, 3, "H142_3"}, {1, 4, "H142_4"}, {1, 0, "H142_4"},
               {2, 3, "H142_5"}, {3, 3, "H142_7"}, {2, 1, ""},       {3, 2, ""},       {2, 4, ""},
               {0, 3, ""},       {4, 3, ""}};
  for (const auto& c : cases) EXPECT_EQ(basHei::LoadForm(c.buntan, c.typeW), c.form) << c.buntan << " " << c.typeW;
  Body b = FlatBlock();
  ASSERT_TRUE(b.Design());
  b.tweak = [](prndata::PrnValues& p) {
    p.PrnBuntan = 2;
    p.PrnTypeW = 1;
  };
  const auto sheets = Sheets(b.Print(1, Data()));
  EXPECT_NE(std::find(sheets.begin(), sheets.end(), "H142_title2@800"), sheets.end());
  for (const std::string& s : sheets) EXPECT_EQ(s.find("H142_5"), std::string::npos) << s;
}

TEST(BlockLoadSharing, SentencesByTheLoadedBeamsAndTheRule) {
  const struct {
    int16_t buntan, typeW;
    bool cross, word;
    const char* text;
  } cases[] = {
      {1, 1, false, false, "作用荷重は仮想梁長で均等に負担する。"},
      {1, 3, false, false, "縦梁横梁別々に検討し、作用荷重は１方向の仮想梁で負担する。"},
      {1, 4, false, true, "縦梁横梁別々に検討し、作用荷重は2方向の仮想梁で負担する。"},
      {2, 3, false, false, "作用荷重は縦梁（１方向）で負担する。"},
      {3, 3, false, true, "作用荷重は横梁(1方向)で負担する。"},
      {1, 2, true, false, "作用荷重は梁長で均等に負担する。"},
      {1, 3, true, true, "縦梁と横梁を別々に検討し、作用荷重は1方向の梁で負担する。"},
      {1, 5, false, false, ""},
      {4, 1, true, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(basHei::LoadSharingSentence(c.buntan, c.typeW, c.cross, c.word), c.text) << c.buntan << "/" << c.typeW;
  // The slab's lines: vertical only with the continuous-beam rule; both
  // directions with rule 4 and the two rules crossed.
  auto t = basRen::LoadSharingLines(2, 3, 2, 1, false);
  EXPECT_EQ(t[1], "応力計算は縦方向において行うものとする。");
  EXPECT_EQ(t[2], "ただし、アンカー荷重は縦の１方向の仮想梁で負担するものとし、作用荷重は");
  EXPECT_EQ(t[3], "連続梁と考え、１本のアンカー力をスパン長で均等配分する。");
  EXPECT_EQ(t[4], "");
  t = basRen::LoadSharingLines(1, 4, 2, 1, true);
  EXPECT_EQ(t[2], "ただし、アンカー荷重は縦、および横の2方向の仮想梁で負担するものとし、");
  EXPECT_EQ(t[3], "縦方向への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等");
  EXPECT_EQ(t[4], "配分し、横方向への作用荷重は、全アンカー力を仮想梁長で均等配分する。");
  t = basRen::LoadSharingLines(1, 2, 1, 1, true);
  EXPECT_EQ(t[1], "アンカー1本あたりの荷重を負担する仮想梁面積で均等配分する。");
  EXPECT_EQ(t[2], "");
}

}  // namespace

namespace {

// The cross block supported at the anchors: the header, the load title and
// the loads on one sheet counted once; the moment chapter after it.
// The slab on elastic foundation: the frame's load-sharing and shape
// chapters, the elastic constants after the allowable stresses, the
// ground bearing over the whole slab, its lengths the two ends of each
// direction: A = (0.5 + 0.5) x (0.5 + 0.5) = 1.00 m2, q = 200 / 1.00 = 200,
// equal to qa: "≦" and OK.
TEST_F(TypeReport, CrossBlockSupportedAndSlabOnElasticFoundation) {
  Body cross = typetest::SupportedCross();
  ASSERT_TRUE(cross.Design());
  auto pl = cross.Print(1, Data());
  noritest::Keep(pl, "cross-supported");
  auto sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(sheets.begin() + 1, sheets.begin() + 7),
            (std::vector<std::string>{"H111@800 N113@11500", "J121_2@800", "N123@800", "J131_3@800",
                                      "Header2@800 H142_title1@2000 H142_1@2000", "H1431_2@800"}));
  EXPECT_EQ(F(pl, "H111", "ブロック"), "十字ブロック");
  EXPECT_EQ(F(pl, "H111", "負担1"), "作用荷重は梁長で均等に負担する。");
  EXPECT_EQ(F(pl, "Header2", "Setu"), "１．４　最大曲げモーメント・最大せん断力の計算");
  EXPECT_EQ(F(pl, "H142_title1", "作用荷重"), "１．４．１　作用荷重");
  EXPECT_EQ(F(pl, "H142_title1", "ブロック"), "十字ブロック");
  EXPECT_EQ(F(pl, "H1431_2", "節"), "５");
  EXPECT_EQ(F(pl, "N152_1", "節"), "６");
  EXPECT_EQ(F(pl, "J131_3", "Td名"), "Td");
  EXPECT_EQ(F(pl, "J131_3", "Td"), "150.0");

  Body slab = typetest::ElasticSlab();
  ASSERT_TRUE(slab.Design());
  pl = slab.Print(1, Data());
  noritest::Keep(pl, "slab-elastic");
  sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 8u);
  EXPECT_EQ(sheets[0], "Title@800 RR100_1S_2@4800 JJ100_1S@9900 F100_2@11150 F100_3_2@14950 F100_4_4@18150");
  EXPECT_EQ(std::vector<std::string>(sheets.begin() + 1, sheets.begin() + 8),
            (std::vector<std::string>{"NS111_0@800 N113@12000", "NS121_4@800", "H124@800", "NS124_4@800", "R131_4@800",
                                      "H141_1@800", "NS141_2@800"}));
  EXPECT_EQ(sheets.back(), "H181@800");
  // The printer summary of this model: the overall lengths, K and E with
  // full-width powers.
  EXPECT_EQ(F(pl, "RR100_1S_2", "l1"), "1.00  ");
  EXPECT_EQ(F(pl, "RR100_1S_2", "乗"), "４");
  EXPECT_EQ(F(pl, "RR100_1S_2", "Eべき乗"), "７");
  EXPECT_EQ(F(pl, "JJ100_1S", "Eべき乗"), "7");
  EXPECT_EQ(F(pl, "R131_4", "A"), "1.00");
  EXPECT_EQ(F(pl, "R131_4", "q"), "200");
  EXPECT_EQ(F(pl, "R131_4", "比較1"), "≦");
  EXPECT_EQ(F(pl, "R131_4", "OK1"), "OK");
  EXPECT_EQ(F(pl, "H141_1", "節"), "４");
  EXPECT_EQ(F(pl, "NS141_2", "節"), "５");
}

// The printed summary of the slab on elastic foundation labels its K and E
// with the units of the report's system, as the K/E block below it does:
// K in kN/m3 (x10^4) or kgf/cm3, E in kN/m2 (x10^7) or kgf/cm2 (x10^5).
TEST_F(TypeReport, ElasticSlabSummaryLabelsKAndEInTheUnitsOfItsSystem) {
  Body slab = Slab();
  slab.h.Kouzou = 1;
  slab.h.Jiban = 5;
  slab.h.HariDan = 2.5f;
  ASSERT_TRUE(slab.Design());
  const report::PageList si = slab.Print(1, Data(), 2);
  EXPECT_EQ(F(si, "RR100_1S_1", "kgf／cm1³"), "kN/m³");
  EXPECT_EQ(F(si, "RR100_1S_1", "kgf／cm1²_1"), "kN/m²");
  EXPECT_EQ(F(si, "RR100_1S_1", "乗"), "４");
  const report::PageList grav = slab.Print(1, Data(), 1);
  EXPECT_EQ(F(grav, "RR100_1S_1", "kgf／cm1³"), "kgf/cm³");
  EXPECT_EQ(F(grav, "RR100_1S_1", "kgf／cm1²_1"), "kgf/cm²");
  EXPECT_EQ(F(grav, "RR100_1S_1", "乗"), "");
  EXPECT_EQ(F(grav, "RR100_1S_1", "Eべき乗"), "５");
}

// The ground-bearing pages of a gravitational design (tf, tf/m2), worked by
// hand; q is rounded up to one decimal by the design and printed with each
// page's own format:
//   flat block: A = 1.5 x 1.5 = 2.25, q = RU(25 / 2.25 = 11.11) = 11.2 <= 15;
//   cross block, two sections 400 / 300 wide, arms 2.0 and 1.0 m, Td 15 tf
//   turned by 10 degrees: Td' = 15 cos 10 = 14.77, A = 0.4 x 2 + 0.3 x 1 -
//   0.4 x 0.3 = 0.98, q = RU(14.77 / 0.98 = 15.07) = 15.1 <= 20;
//   slab on 3 x 2 spans: A = 5.5 x 4.0 / 12 = 1.83, q = RU(20 / 1.83 =
//   10.93) = 11.0 <= 20.
TEST_F(TypeReport, GravitationalGroundBearingPagesWorkedByHand) {
  const auto grav = typetest::Gravitational;
  Body flat = grav(FlatBlock(), 25, 15);
  ASSERT_TRUE(flat.Design());
  report::PageList pl = flat.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "HH100_1T_1", "Td"), "25.00  ");
  EXPECT_EQ(F(pl, "H131_2", "Td"), "25.00");
  EXPECT_EQ(F(pl, "H131_2", "A"), "2.25");
  EXPECT_EQ(F(pl, "H131_2", "qa"), "15.0  ");
  EXPECT_EQ(F(pl, "H131_2", "q"), "11");
  EXPECT_EQ(F(pl, "H131_2", "比較1"), "≦");
  EXPECT_EQ(F(pl, "H131_2", "（tf／m²）"), "(tf/m²)");

  Body cross = grav(CrossBlock(), 15, 20);
  cross.h.Kouzou = 0;
  cross.h.Type_Danmen = 1;
  cross.h.DanmenKeijou[1][2] = 300;
  cross.h.DanmenKeijou[2][2] = 300;
  cross.h.DanmenKeijou[3][2] = 240;
  ASSERT_TRUE(cross.Design());
  pl = cross.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "J121e_1", "Tddash"), "14.77");
  EXPECT_EQ(F(pl, "J131_4", "Td名"), "Td'");
  EXPECT_EQ(F(pl, "J131_4", "Td"), "14.77");
  EXPECT_EQ(F(pl, "J131_4", "b1"), "0.400");
  EXPECT_EQ(F(pl, "J131_4", "b2"), "0.300");
  EXPECT_EQ(F(pl, "J131_4", "A"), "0.98");
  EXPECT_EQ(F(pl, "J131_4", "q"), "15.1");
  EXPECT_EQ(F(pl, "J131_4", "qa_1"), "20.0  ");
  EXPECT_EQ(F(pl, "J131_4", "qa_2"), "20.0");
  EXPECT_EQ(F(pl, "J131_4", "判定1"), "OK");

  Body slab = grav(Slab(), 20, 20);
  ASSERT_TRUE(slab.Design());
  pl = slab.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "RR100_1T_1", "Td"), "20.00  ");
  EXPECT_EQ(F(pl, "R131_2", "本数"), "12");
  EXPECT_EQ(F(pl, "R131_2", "l1"), "5.50");
  EXPECT_EQ(F(pl, "R131_2", "A"), "1.83");
  EXPECT_EQ(F(pl, "R131_2", "q"), "11.0");
  EXPECT_EQ(F(pl, "R131_2", "qa"), "20.0 ");
  EXPECT_EQ(F(pl, "R131_2", "OK1"), "OK");
}

}  // namespace

namespace {

// The bearing stress of the gravitational flat block, in cm as its areas
// are: b1 = b2 = 44.0, A = 44.0 x 44.0 = 1936 cm²; u = 20.0, D = 9.0 cm, Aa =
// 20.0² - π x 9.0² / 4 = 400 - 63.62 = 336.38 cm² (the mm of u, D and b
// stand in the lines above); σba1 = RD((0.25 + 0.05 x 1936 / 336.38) x 240
// = 129.06, 2), σb = RU(25 x 10³ / 336.38 = 74.32, 2) = 74.33, printed 74.3
// kgf/cm². In SI the same page works in mm: 440 x 440 = 193600 mm².
TEST_F(TypeReport, BearingStressWorksItsAreasFromLengthsOfTheirUnit) {
  Body b = typetest::Gravitational(FlatBlock(), 25, 15);
  ASSERT_TRUE(b.Design());
  hancalc::CalcShiatsu(b.h, b.h2, 0);
  const report::PageList pl = b.Print(1, Data(), 1);
  noritest::Keep(pl, "flat-block-bearing-gravitational");
  const struct {
    const char *form, *field, *text;
  } grav[] = {
      {"N171_1", "b1_1", "440"},   {"N171_1", "u_1", "200"},     {"N171_1", "b1_2", "44.0"},
      {"N171_1", "b2_2", "44.0"},  {"N171_1", "A", "1936"},      {"N172_1", "u_1", "20.0"},
      {"N172_1", "D_1", "9.0"},    {"N172_1", "Aa", "336.38"},   {"N173", "A", "1936.00"},
      {"N173", "σba1", "129.1"},   {"N173", "σb", "74.3"},       {"N173", "判定1", "OK"},
  };
  for (const auto& c : grav) EXPECT_EQ(F(pl, c.form, c.field), c.text) << c.form << " " << c.field;
  Body si = FlatBlock();
  ASSERT_TRUE(si.Design());
  const report::PageList s = si.Print(1, Data(), 2);
  EXPECT_EQ(F(s, "N171_1", "b1_2"), "440");
  EXPECT_EQ(F(s, "N171_1", "A"), "193600");
  EXPECT_EQ(F(s, "N172_1", "u_1"), "200");
  EXPECT_EQ(F(s, "N172_1", "Aa"), "33638");
}

}  // namespace

// A value set into a field its form lacks is dropped without a word: the
// block and slab reports, their structures and load rules, with and without
// the ground bearing, report and list, in both systems, set every value on
// its form.
TEST_F(TypeReport, EveryValueSetStandsOnItsForm) {
  testsupport::LackingFieldsEngine e;
  std::vector<Body> bodies = {FlatBlock(),    FlatBlock(hantype::Universal), CrossBlock(),
                              Slab(),         typetest::SupportedCross(),    typetest::ElasticSlab(),
                              FlatBlock(hantype::Universal)};
  bodies.back().selectionSheet = true;
  int designed = 0;
  for (const Body& base : bodies)
    for (int v = 0; v < 4; ++v) {
    // single and double bars, the force as given and corrected
    Body b = base;
    b.h.Type_Haikin = static_cast<int16_t>(v % 2);
    if (v % 2) b.h.DanmenKeijou[4][1] = 60;
    b.h.Hosei = static_cast<int16_t>(v / 2);
    if (!b.Design()) continue;
    ++designed;
    for (int siji : {static_cast<int>(vb::vbTrue), 0})
      for (int rule = 0; rule < 4; ++rule) {
        b.h.IsSiji = static_cast<int16_t>(siji);
        b.tweak = [rule](prndata::PrnValues& p) {
          if (rule == 0) return;
          p.PrnBuntan = static_cast<int16_t>(rule);
          p.PrnTypeW = static_cast<int16_t>(rule == 1 ? 2 : 3);
        };
        for (int16_t kind : {1, 2})
          for (int16_t unit : {1, 2}) b.Print(kind, Data(), unit, &e);
      }
    }
  EXPECT_GE(designed, 20);
  for (const char* f : {"HH100_1T_1.jfm", "HH100_1T_2.jfm", "H121_2.jfm", "H121_4.jfm", "H121_6.jfm", "H121_8.jfm",
                        "RR100_1T_2.jfm", "H142_5.jfm", "H142_7.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  std::set<std::string> byDesign = {
      "H142_5.jfm lw", "H142_5.jfm w2", "H142_7.jfm lh", "H142_7.jfm w1",  // one beam carries the load
      "HH100_1T_1.jfm エル", "HH100_1T_2.jfm エル", "HH100_1T_1_Universal.jfm エル",
      "J131_3.jfm エル",                                                  // lengths named in words or by L
      "N142_33.jfm 節", "N173.jfm 節",                                    // continuation blocks without a heading
      "NS124_4.jfm 30", "NS124_4.jfm Av", "NS124_4.jfm E0", "NS124_4.jfm アルファ",  // no loaded area
  };
  // single bars: no compression bar, so no d'
  for (const char* f : {"H121_2", "H121_6", "HH100_1T_1", "RR100_1S_1", "RR100_1T_1"})
    byDesign.insert(std::string(f) + ".jfm d’");
  // the printed load blocks take their section number from the title block's heading
  for (const char* f : {"H142_1", "H142_2", "H142_5", "H142_7", "H142_title1", "H142_title2", "H142_title3",
                        "H142_titleUniversal1", "H142_titleUniversal2", "H142_titleUniversal3"})
    byDesign.insert(std::string(f) + ".jfm 節");
  EXPECT_EQ(e.lacking, byDesign);
}

// The cross block of one section carried by its horizontal arm alone (load
// rule 3): every page takes the horizontal arm's width b2 = 300 (not the
// vertical 400), by hand: A = 0.3 x (2.00 + 1.20 - 0.3) = 0.87 m2, q =
// RU(150 / 0.87 = 172.4) = 173 <= 200; w2 = 150 / 1.20 = 125.00 kN/m on the
// 0.60 m arm: Mmax = 125 x 0.60² / 2 = 22.50, Smax at xs = 0.300 / 2 =
// 0.150: 125 x (0.60 - 0.15) = 56.25; no page of the vertical arm, nor of
// the second direction, nor the moment correction.
TEST_F(TypeReport, CrossBlockCarriedByItsHorizontalArmTakesThatArmsWidth) {
  Body b = typetest::SupportedCross();
  b.h.Buntan = 2;
  b.h.Type_w = 2;
  typetest::Shape(b.h, 1, 0, 0, 1.0f, 1.0f);
  typetest::Shape(b.h, 2, 0, 0, 0.6f, 0.6f);
  b.h.DanmenKeijou[1][2] = 300;
  b.h.DanmenKeijou[2][2] = 300;
  b.h.DanmenKeijou[3][2] = 240;
  ASSERT_TRUE(b.Design());
  const report::PageList pl = b.Print(1, Data());
  const auto sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(sheets.begin() + 4, sheets.begin() + 7),
            (std::vector<std::string>{"J131_3@800", "Header2@800 H142_title3@2000 H142_7@2000", "H1431_6@800"}));
  const struct {
    const char *form, *field, *text;
  } cases[] = {
      {"J121_2", "b", "300   "}, {"J121_2", "d", "240   "}, {"J121_2", "L2", "1.20"},  {"J131_3", "b", "0.300"},
      {"J131_3", "A", "0.87"},    {"J131_3", "q", "173"},    {"J131_3", "比較1", "≦"},  {"H142_7", "b", "0.300"},
      {"H142_7", "lw", "1.20"},   {"H142_7", "w2", "125.00"}, {"H1431_6", "l2a", "0.60"}, {"H1431_6", "LsoeA", "2ａ"},
      {"H1431_6", "MmaxA", "22.50"}, {"H1431_6", "xs", "0.150"}, {"H1431_6", "SmaxA", "56.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(F(pl, c.form, c.field), c.text) << c.form << " " << c.field;
}
