// The printed reports of ZIVOV and the precast products over designed cases:
// the page trace against the results the pages report.
#include <cmath>
#include <set>

#include "platform/testsupport/LackingFields.h"

#include "reaction/report/PrnRtn.h"
#include "reaction/report/basGra.h"
#include "reaction/report/basSec.h"
#include "reaction/report/tests/PrnNoriFixture.h"
#include "reaction/report/tests/ProductCases.h"
#include "reaction/report/tests/TypeReportFixture.h"
#include "platform/testsupport/PageCheck.h"

using noritest::F;
using noritest::Sheets;
using typetest::Body;
using typetest::kPrecast;
using typetest::PrecastCase;

namespace {

// The picture file put into an image field of a placed form, or nullptr.
const std::string* Image(const report::PlacedForm& f, const std::string& field) {
  for (const auto& [name, file] : f.images)
    if (name == field) return &file;
  return nullptr;
}

class ProductReport : public noritest::PrnNoriTest {};

// ZIVOV as the result screen checks and stages it (SI), worked by hand:
//   RC plate L = 1.6, h = 0.3, d = 0.300 - 0.088 - 0.0159 = 0.196 (0.000),
//   base plate u = 0.4, t = 0.04; sill plate k = 0.2, i = k / 2 = 0.1,
//   j = u / 2 - i = 0.1, m = i + j = 0.2, n = (L - u) / 2 = 0.6;
//   A = L^2 = 2.56, q = RU(300 / 2.56 = 117.19) = 118 <= 200;
//   w = 300 / 1.6 = 187.5, Mmax = 0.6^2 x 187.5 / 2 = 33.75, Smax = 112.5;
//   As = 10 x 198.6 = 1986.0, p = 1986 / (1e6 x 1.6 x 0.196) = 0.0063,
//   k = sqrt((15p)^2 + 30p) - 15p = 0.350, j = 1 - k / 3 = 0.883,
//   σs = RU(33750 / (1986 x 0.883 x 0.196) = 98.19, 1) = 98.2;
//   Tt = 255, Asp = 0.16, qt = RU(255 / 0.16 = 1593.75) = 1594 <= 2000,
//   wt = 255 / 0.4 = 637.5, Mmaxsp = 0.1^2 x 637.5 / 2 = 3.19 (3.1875),
//   Smaxsp = 63.75, σs1 = RU(6 x 3.19 / (0.4 x 0.04^2 x 1000) = 29.9, 1)
//   = 30.0 <= 140, τs1 = RU(63.75 / (0.4 x 0.04 x 1000) = 3.984, 2) = 3.99
//   <= 80. With the ground bearing: section forces 3, stress checks 4,
//   first tensioning 5, 6, 6, base plate 6 and 7.
TEST_F(ProductReport, ZivovPrintsItsPagesWithTheCheckedValues) {
  Body b = typetest::Zivov(true);
  ASSERT_TRUE(typetest::StageZivov(b));
  const report::PageList pl = b.Print(1, Data());
  noritest::Keep(pl, "zivov");
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"RNiji_ZIVOV@800", "RNiji_ZIVOV@800", "G100@800", "G111_1@800",
                                                  "G113@800", "G12@800", "G131@800", "N152_1@800",
                                                  "N152_3@800 N15X_2@8500", "G15@800", "G162@800"}));
  EXPECT_EQ(pl.pages[1].forms[0].pageNo, 2);
  // The summary.
  EXPECT_EQ(F(pl, "G100", "地区名"), "北地区");
  EXPECT_EQ(F(pl, "G100", "Td"), "300.0   ");
  EXPECT_EQ(F(pl, "G100", "RC受圧板"), "RC-1630");
  EXPECT_EQ(F(pl, "G100", "RC_L"), "1600     ");
  EXPECT_EQ(F(pl, "G100", "RC_h"), "300     ");
  EXPECT_EQ(F(pl, "G100", "ベースプレート"), "BP4040");
  EXPECT_EQ(F(pl, "G100", "BP_u"), "400     ");
  EXPECT_EQ(F(pl, "G100", "BP_t"), "40     ");
  EXPECT_EQ(F(pl, "G100", "下部敷板"), "敷板-200");
  EXPECT_EQ(F(pl, "G100", "Shikiita_辺長"), "200     ");
  EXPECT_EQ(F(pl, "G100", "σsa1"), "140.0   ");
  EXPECT_EQ(F(pl, "G100", "MmaxRC"), "33.75  ");
  EXPECT_EQ(F(pl, "G100", "SmaxRC"), "112.50  ");
  EXPECT_EQ(F(pl, "G100", "Mmaxsp"), "3.19  ");
  EXPECT_EQ(F(pl, "G100", "Smaxsp"), "63.75  ");
  EXPECT_EQ(F(pl, "G100", "鉄筋径"), "D16");
  EXPECT_EQ(F(pl, "G100", "本数"), "10");
  EXPECT_EQ(F(pl, "G100", "鉄筋量"), "1986.0");
  EXPECT_EQ(F(pl, "G100", "σs"), "98.2");
  EXPECT_EQ(F(pl, "G100", "σs1"), "30.0");
  EXPECT_EQ(F(pl, "G100", "τs1"), "3.99");
  EXPECT_EQ(F(pl, "G100", "補鉄筋径"), "<unset>") << "no added D16 bars: the fields stay unfilled";
  EXPECT_EQ(F(pl, "G100", "補記号"), "") << "no sign without the added bars";
  EXPECT_EQ(F(pl, "G100", "補単位"), "");
  EXPECT_EQ(F(pl, "G100", "tf／本"), "kN/本");
  // Design conditions in m.
  EXPECT_EQ(F(pl, "G111_1", "L"), "1.600");
  EXPECT_EQ(F(pl, "G111_1", "l"), "0.800");
  EXPECT_EQ(F(pl, "G111_1", "n"), "0.600");
  EXPECT_EQ(F(pl, "G111_1", "h"), "0.300");
  EXPECT_EQ(F(pl, "G111_1", "d"), "0.196");
  EXPECT_EQ(F(pl, "G111_1", "c"), "0.088");
  EXPECT_EQ(F(pl, "G111_1", "D16"), "- 0.016 =");
  EXPECT_EQ(F(pl, "G111_1", "u"), "0.400");
  EXPECT_EQ(F(pl, "G111_1", "m"), "0.200");
  EXPECT_EQ(F(pl, "G111_1", "t"), "0.040");
  EXPECT_EQ(F(pl, "G111_1", "k"), "0.200");
  EXPECT_EQ(F(pl, "G111_1", "i"), "0.100");
  EXPECT_EQ(F(pl, "G111_1", "j"), "0.100");
  EXPECT_EQ(F(pl, "G111_1", "b"), "1.600");
  EXPECT_EQ(F(pl, "G111_1", "（tf／本）"), "(kN/本)");
  EXPECT_EQ(F(pl, "G113", "τca"), "0.390");
  // Ground bearing.
  EXPECT_EQ(F(pl, "G12", "Td名"), "Td");
  EXPECT_EQ(F(pl, "G12", "ARC"), "2.56");
  EXPECT_EQ(F(pl, "G12", "q"), "118");
  EXPECT_EQ(F(pl, "G12", "RCqa"), "200");
  EXPECT_EQ(F(pl, "G12", "比較1"), "≦");
  EXPECT_EQ(F(pl, "G12", "判定1"), "OK");
  // The RC plate's forces and its stress checks (one plate, width L).
  EXPECT_EQ(F(pl, "G131", "節"), "３");
  EXPECT_EQ(F(pl, "G131", "w"), "187.50");
  EXPECT_EQ(F(pl, "G131", "MmaxRC"), "33.75");
  EXPECT_EQ(F(pl, "N152_1", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "b"), "1600");
  EXPECT_EQ(F(pl, "N152_1", "d"), "196");
  EXPECT_EQ(F(pl, "N152_1", "p"), "0.0063");
  EXPECT_EQ(F(pl, "N152_1", "k"), "0.350");
  EXPECT_EQ(F(pl, "N152_1", "j"), "0.883");
  EXPECT_EQ(F(pl, "N152_3", "σs"), "98.2");
  // First tensioning and the base plate.
  EXPECT_EQ(F(pl, "G15", "節_1"), "５");
  EXPECT_EQ(F(pl, "G15", "節_2"), "６");
  EXPECT_EQ(F(pl, "G15", "節_3"), "６");
  EXPECT_EQ(F(pl, "G15", "％"), "85");
  EXPECT_EQ(F(pl, "G15", "％／100"), "0.85");
  EXPECT_EQ(F(pl, "G15", "Tt"), "255.0");
  EXPECT_EQ(F(pl, "G15", "Asp"), "0.160");
  EXPECT_EQ(F(pl, "G15", "qt"), "1594");
  EXPECT_EQ(F(pl, "G15", "q20"), "2000");
  EXPECT_EQ(F(pl, "G15", "判定1"), "OK");
  EXPECT_EQ(F(pl, "G15", "wt"), "637.50");
  EXPECT_EQ(F(pl, "G162", "節_1"), "６");
  EXPECT_EQ(F(pl, "G162", "節_2"), "７");
  EXPECT_EQ(F(pl, "G162", "べき乗"), "６");
  EXPECT_EQ(F(pl, "G162", "u"), "400");
  EXPECT_EQ(F(pl, "G162", "t"), "40");
  EXPECT_EQ(F(pl, "G162", "σs1"), "30.0");
  EXPECT_EQ(F(pl, "G162", "σsa1"), "140.0");
  EXPECT_EQ(F(pl, "G162", "τs1"), "3.99");
  EXPECT_EQ(F(pl, "G162", "判定2"), "OK");
  // The print values the report set for the reused chapter.
  EXPECT_NEAR(b.p.PrnB[0], 1600, 1e-3);
  EXPECT_EQ(b.p.PrnBuntan, 1);

  // Gravitational formats: the base plate's u and t in cm with one decimal.
  const report::PageList grav = b.Print(1, Data(), 1);
  EXPECT_EQ(F(grav, "G162", "べき乗"), "５");
  EXPECT_EQ(F(grav, "G162", "u"), "40.0");
  EXPECT_EQ(F(grav, "G162", "t"), "4.0");
  EXPECT_EQ(F(grav, "G100", "Td"), "300.00  ");
}

// Without the ground bearing and the selection sheet, corrected: the
// numbers of the chapters, Td' on the later pages; the added bars' line;
// a list request gives the report; equality passes, above fails.
TEST_F(ProductReport, ZivovChapterRulesAndVerdicts) {
  Body b = typetest::Zivov();
  b.h.IsSiji = vb::vbFalse;
  b.h.Hosei = 1;
  b.h.Hosei_H = 10;
  b.h.HoseiAnchor = 295.4f;
  b.h2.Zivov_dType = 1;
  ASSERT_TRUE(typetest::StageZivov(b));
  b.beams[0].StirrupName = "D16";
  b.beams[0].StirrupPitch = 4;
  b.tweak = [](prndata::PrnValues& p) { p.PrnZivov0 = p.PrnZivov1; };
  const report::PageList pl = b.Print(2, Data());
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"G100@800", "G111_3@800", "G113@800", "G131@800", "N152_1@800",
                                                  "N152_3@800 N15X_1@8500", "N15y_1@800", "G15@800", "G162@800"}))
      << "the added D16 bars stand as the plate's stirrups";
  EXPECT_EQ(F(pl, "G131", "節"), "２");
  EXPECT_EQ(F(pl, "N152_1", "節"), "３");
  EXPECT_EQ(F(pl, "G15", "節_1"), "４");
  EXPECT_EQ(F(pl, "G15", "節_3"), "５");
  EXPECT_EQ(F(pl, "G162", "節_1"), "５");
  EXPECT_EQ(F(pl, "G162", "節_2"), "６");
  EXPECT_EQ(F(pl, "G111_3", "Tddash"), "295.4");
  EXPECT_EQ(F(pl, "G111_3", "ζ"), "10.0");
  EXPECT_EQ(F(pl, "G111_3", "D16"), " =");
  EXPECT_EQ(F(pl, "G131", "Td名"), "Td'");
  EXPECT_EQ(F(pl, "G131", "Td"), "295.4");
  EXPECT_EQ(F(pl, "G100", "補鉄筋径"), "D16");
  EXPECT_EQ(F(pl, "G100", "補間隔"), "4");
  EXPECT_EQ(F(pl, "G100", "補記号"), "×");
  EXPECT_EQ(F(pl, "G100", "補単位"), "本");
  EXPECT_EQ(F(pl, "G15", "比較1"), "≦") << "qt equal to q20 passes";
  EXPECT_EQ(F(pl, "G15", "判定1"), "OK");
  b.tweak = [](prndata::PrnValues& p) {
    p.PrnZivov0 = p.PrnZivov1 + 0.001;
    p.PrnZivovSigmaS = p.PrnGSigmaSa + 0.01;
  };
  const report::PageList out = b.Print(1, Data());
  EXPECT_EQ(F(out, "G15", "比較1"), "＞");
  EXPECT_EQ(F(out, "G15", "判定1"), "OUT");
  EXPECT_EQ(F(out, "G162", "判定1"), "OUT");
  EXPECT_EQ(F(out, "G162", "判定2"), "OK");
}

// ZIVOV in gravitational units, worked by hand in tf, m and cm: A = 2.56,
//   q = RU(30 / 2.56 = 11.72, 1) = 11.8, printed "##0" 12; w = 30 / 1.6 =
//   18.750, Mmax = 18.75 x 0.6^2 / 2 = 3.375, Smax = 11.250; As = 10 x 1.986
//   = 19.86 cm², d = 0.196, σs = RU(3.375 x 10^5 / (19.86 x 0.883 x 19.6) =
//   981.9, 1) = 982.0, σc = RU(982.0 / 27.78 = 35.35, 1) = 35.4; τc =
//   RU(11250 / (160 x 19.6) = 3.587, 2) = 3.59, τo = RU(11250 / (10 x 5.0 x
//   0.883 x 19.6) = 13.0006, 2) = 13.01; Asreq = RU(3375 / (1800 x 7 / 8 x
//   0.196) = 10.9329, 3) = 10.933 cm²; Tt = 30.00 x 0.85 = 25.50 (whole tf,
//   26, would give 26 / 0.160 = 162.5 and 26 / 0.400 = 65.0 beside qt and
//   wt), qt = RU(25.5 / 0.16 = 159.38, 1) = 159.4, printed 159; wt = 25.5 /
//   0.4 = 63.750, Mmaxsp = 63.75 x 0.1^2 / 2 = 0.319 (0.31875), Smaxsp = 6.375;
//   σs1 = RU(6 x 0.319 x 10^5 / (40.0 x 4.0^2) = 299.06, 1) = 299.1, τs1 =
//   RU(6.375 x 10^3 / (40.0 x 4.0) = 39.84, 1) = 39.9 kgf/cm².
TEST_F(ProductReport, ZivovGravitationalPagesWorkedByHand) {
  Body b = typetest::ZivovGravitational();
  ASSERT_TRUE(typetest::StageZivov(b, 0));
  const report::PageList pl = b.Print(1, Data(), 1);
  noritest::Keep(pl, "zivov-gravitational");
  const struct {
    const char *form, *field, *text;
  } cases[] = {
      {"G100", "Td", "30.00  "},      {"G100", "Asbar", "10.933 "},  {"G100", "σs", "982.0"},
      {"G100", "τs1", "39.9"},        {"G100", "tf・m", "tf･m"},      {"G12", "ARC", "2.56"},
      {"G12", "q", "12"},             {"G12", "qa", "20"},           {"G131", "w", "18.750"},
      {"G131", "MmaxRC", "3.375"},    {"G131", "SmaxRC", "11.250"},  {"G131", "（tf／m）", "(tf/m)"},
      {"N152_3", "Mmax", "3.375"},    {"N152_3", "べき乗", "5"},     {"N152_3", "σs", "982.0"},
      {"N152_3", "σc", "35.4"},       {"N15X_2", "b", "160.0"},      {"N15X_2", "d", "19.6"},
      {"N15X_2", "Smax", "11.250"},   {"N15X_2", "τc", "3.59"},      {"N15X_2", "U", "5.0"},
      {"N15X_2", "τo", "13.01"},      {"G15", "％", "85"},           {"G15", "％／100", "0.85"},
      {"G15", "Tt", "25.50"},            {"G15", "qt", "159"},          {"G15", "wt", "63.750"},
      {"G162", "Mmaxsp_1", "0.319"},  {"G162", "べき乗_1", "５"},    {"G162", "u", "40.0"},
      {"G162", "t_1", "4.0"},         {"G162", "σs1", "299.1"},      {"G162", "Smaxsp_1", "6.375"},
      {"G162", "τs1", "39.9"},        {"G162", "τsa1", "800"},       {"G162", "（kgf／cm²）_1", "(kgf/cm²)"},
  };
  for (const auto& c : cases) EXPECT_EQ(F(pl, c.form, c.field), c.text) << c.form << " " << c.field;
}

TEST(ZivovReport, DepthTailAndTitle) {
  EXPECT_EQ(basGra::DepthTail(0, 16, false), "- 0.016 =");
  EXPECT_EQ(basGra::DepthTail(0, 16, true), "-0.016 =");
  EXPECT_EQ(basGra::DepthTail(1, 16, false), " =");
  EXPECT_EQ(basGra::Title(5, false), "ZIVOVの設計計算報告書");
}

TEST_F(ProductReport, EveryPrecastProductPrintsItsSelectionSheetAndItsCheck) {
  for (const PrecastCase& c : kPrecast) {
    SCOPED_TRACE(c.title);
    Body b = typetest::Precast(c.type, c.title, c.v, c.td);
    b.selectionSheet = true;
    const report::PageList pl = b.Print(1, Data());
    if (c.type == 18) noritest::Keep(pl, "precast-kit");
    // The longest catalogues' tables, for people to look at.
    if (c.type == 6 || c.type == 17 || c.type == 21) noritest::Keep(pl, "precast-" + std::to_string(c.type));
    const basSec::Product* prod = basSec::ProductOf(c.type);
    ASSERT_NE(prod, nullptr);
    const std::string form = std::string("RNiji_") + prod->code;
    std::vector<std::string> expected(prod->pages.size(), form + "@800");
    expected.push_back("Niji@800 NijiJiban@18000");
    EXPECT_EQ(Sheets(pl), expected);
    for (size_t k = 0; k < prod->pages.size(); ++k) {
      EXPECT_EQ(pl.pages[k].forms[0].pageNo, static_cast<int>(k + 1));
      // Every picture of the page is there (drawn from the data folder).
      for (const basSec::Picture& pic : prod->pages[k]) {
        const std::string* img = Image(pl.pages[k].forms[0], pic.field);
        EXPECT_TRUE(img && !img->empty()) << pic.field;
      }
    }
    EXPECT_EQ(F(pl, "Niji", "タイトル"), std::string(c.title) + "の設計計算報告書");
    EXPECT_EQ(F(pl, "Niji", "側線名"), "No.7");
    EXPECT_EQ(F(pl, "Niji", "Td_1"), c.td_);
    EXPECT_EQ(F(pl, "Niji", "qa_1"), "200   ");
    EXPECT_EQ(F(pl, "Niji", "タイプ"), c.v.Series.empty() ? "―" : c.v.Series);
    EXPECT_EQ(F(pl, "Niji", "規格"), c.v.SizeName);
    EXPECT_EQ(F(pl, "Niji", "Ta_2"), c.ta_);
    EXPECT_EQ(F(pl, "Niji", "A_1"), vb::Format(c.v.A, "##0.000"));
    EXPECT_EQ(F(pl, "Niji", "W"), c.w_);
    EXPECT_EQ(F(pl, "Niji", "q_1"), c.q_);
    EXPECT_EQ(F(pl, "Niji", "長さ"), c.dims);
    EXPECT_EQ(F(pl, "Niji", "縦"), c.type == 9 ? "Ｂ" : "縦");
    EXPECT_EQ(F(pl, "Niji", "One"), c.type == 9 ? "２" : "");
    EXPECT_EQ(F(pl, "Niji", "Two"), c.type == 9 ? "１" : "");
    EXPECT_EQ(F(pl, "Niji", "比較1"), c.forceOk ? "≦" : "＞");
    EXPECT_EQ(F(pl, "Niji", "OK1"), c.forceOk ? "OK" : "OUT");
    EXPECT_EQ(F(pl, "Niji", "tf／本"), "kN/本");
    EXPECT_EQ(F(pl, "Niji", "結果"), "<unset>") << "the conclusion stands below, in the bearing block";
    EXPECT_EQ(F(pl, "NijiJiban", "TdKigou"), "Td");
    EXPECT_EQ(F(pl, "NijiJiban", "q"), c.q_);
    EXPECT_EQ(F(pl, "NijiJiban", "比較2"), c.groundOk ? "≦" : "＞");
    EXPECT_EQ(F(pl, "NijiJiban", "OK2"), c.groundOk ? "OK" : "OUT");
    EXPECT_EQ(F(pl, "NijiJiban", "結果"), c.conclusion);
  }
}

// The corrected force decides: Td > Ta >= Td' passes; the check block still
// shows Td, the bearing block Td' under its symbol, lower on the sheet.
// Without the bearing check and the sheet: one page, the conclusion in it.
TEST_F(ProductReport, PrecastCheckOfTheCorrectedForceAndWithoutTheBearing) {
  Body b = typetest::Precast(6, "PCフレーム", {"クロス", "PC-200A3", 330, 1.8, 0.441, 20, 200, 200}, 340);
  b.h.Hosei = 1;
  b.h.Hosei_H = 15;
  b.h.HoseiAnchor = 328.4f;  // 340 x cos 15 = 328.41
  b.h.q = 183;  // RU(328.4 / 1.8 = 182.4)
  report::PageList pl = b.Print(1, Data());
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"Niji'@800 NijiJiban@23000"}));
  EXPECT_EQ(F(pl, "Niji'", "Td_1"), "340.0 ");
  EXPECT_EQ(F(pl, "Niji'", "Tddash_1"), "328.4 ");
  EXPECT_EQ(F(pl, "Niji'", "ζ_1"), "15.0");
  EXPECT_EQ(F(pl, "Niji'", "比較1"), "≦");
  EXPECT_EQ(F(pl, "Niji'", "OK1"), "OK");
  EXPECT_EQ(F(pl, "NijiJiban", "TdKigou"), "Td'");
  EXPECT_EQ(F(pl, "NijiJiban", "Td"), "328.4 ");
  EXPECT_EQ(F(pl, "NijiJiban", "結果"), "したがって、PCフレーム クロス PC-200A3 を採用する。");
  b.h.IsSiji = vb::vbFalse;
  b.h.Hosei = 0;
  pl = b.Print(1, Data());
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"Niji@800"}));
  EXPECT_EQ(F(pl, "Niji", "比較1"), "＞") << "Td 340 above Ta 330.0";
  EXPECT_EQ(F(pl, "Niji", "結果"), "したがって、PCフレーム クロス PC-200A3 は使用できない。");
  // Gravitational formats and labels; the catalogue's Ta 330.0 kN is
  // 330.0 / 9.80665 = 33.651 tf beside a Td in tf.
  pl = b.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "Niji", "Td_1"), "340.00");
  EXPECT_EQ(F(pl, "Niji", "Ta_1"), "33.65 ");
  EXPECT_EQ(F(pl, "Niji", "比較1"), "＞");
  EXPECT_EQ(F(pl, "Niji", "（tf／本）"), "(tf/本)");
  b.h.SekkeiAnchor = b.h.HoseiAnchor = 33.6f;  // 329.5 kN
  pl = b.Print(1, Data(), 1);
  EXPECT_EQ(F(pl, "Niji", "比較1"), "≦");
  EXPECT_EQ(F(pl, "Niji", "OK1"), "OK");
  // The bearing block's units follow the unit system as the check block's do.
  b.h.IsSiji = vb::vbTrue;
  for (const auto& [unit, force, stress] : {std::tuple<int16_t, const char*, const char*>{1, "tf/本", "tf/m²"},
                                            {2, "kN/本", "kN/m²"}}) {
    pl = b.Print(1, Data(), unit);
    if (unit == 1) noritest::Keep(pl, "precast-gravitational");
    EXPECT_EQ(F(pl, "NijiJiban", "tf／本"), force) << unit;
    EXPECT_EQ(F(pl, "NijiJiban", "tf／m²"), stress) << unit;
  }
}

// The KTB series picture on page 2 by Type_KTB.
TEST_F(ProductReport, KtbSeriesPictures) {
  const char* expected[] = {"KTB2KS.png", "KTB2KS.png", "KTB2KSG.png", "KTB2オクト.png", nullptr};
  for (int16_t s = 0; s <= 4; ++s) {
    Body b = typetest::Precast(12, "スーパーメタルフレーム", {"クロス", "KTB-130", 220, 1.2, 0.05, 0.9, 130, 130}, 200);
    b.h.Type_KTB = s;
    b.selectionSheet = true;
    const report::PageList pl = b.Print(1, Data());
    ASSERT_EQ(pl.pages.size(), 3u);
    const std::string* img = Image(pl.pages[1].forms[0], "KTB2");
    if (expected[s]) {
      ASSERT_TRUE(img) << s;
      EXPECT_NE(img->find(expected[s]), std::string::npos) << *img;
    } else {
      EXPECT_TRUE(!img || img->empty()) << s;
    }
  }
  EXPECT_EQ(basSec::KtbSeriesPicture(3), "KTB2オクト.emf");
  EXPECT_EQ(basSec::KtbSeriesPicture(-1), "");
}

// Every reaction-body type has its report: the result screens' buttons ask
// this; the precast products are named by their product.
TEST(TypeReports, EveryReactionBodyTypeHasItsReport) {
  for (int16_t t = 0; t <= 24; ++t) EXPECT_TRUE(PrnRtn::HasReport(t)) << t;
  EXPECT_FALSE(PrnRtn::HasReport(25));
  EXPECT_EQ(typereport::Find(5)->title(5, true), "ZIVOVの設計計算報告書");
  EXPECT_EQ(typereport::Find(8)->title(8, false), "フィットフレームの設計計算報告書") << "no list: the report";
  EXPECT_EQ(typereport::Find(19)->title(19, true), "D&S円形受圧板の設計計算報告書");
  for (int16_t t = 6; t <= 23; ++t) EXPECT_EQ(basSec::ProductOf(t)->typeHan, t);
  EXPECT_EQ(basSec::ProductOf(24), nullptr);
}

TEST(PrecastReport, DimensionTextsAndConclusions) {
  EXPECT_EQ(basSec::DimensionText(9, 150, 70, 20), "0.70 × 1.50 × 0.20") << "B2 first";
  EXPECT_EQ(basSec::DimensionText(18, 159, 159, 15), "1.59 × 1.59 × 0.1500");
  EXPECT_EQ(basSec::DimensionText(21, 120, 100, 0.9), "1.20 × 1.00 × 0.009");
  EXPECT_EQ(basSec::DimensionText(6, 120, 100, 15), "1.20 × 1.00 × 0.15");
  EXPECT_EQ(basSec::Conclusion("AS鋼製受圧板", "", "  AS-1200 ", true), "したがって、AS鋼製受圧板  AS-1200 を採用する。");
  EXPECT_EQ(basSec::Conclusion("PCフレーム", "クロス", "PC-1", false), "したがって、PCフレーム クロス PC-1 は使用できない。");
}

}  // namespace

// The report of every reaction-body type, SI and gravitational (the blocks
// and the slab designed, ZIVOV staged, each precast product with its
// selection sheet): no text drawn over another, through the rules of its
// cell or off the paper.
TEST_F(ProductReport, EveryTypePrintsPagesWithoutTextsOverOneAnother) {
  // Where the form places them so on purpose.
  const std::vector<std::string> deliberate = {};
  std::string all;
  auto check = [&](const std::string& name, const report::PageList& pl) {
    ASSERT_FALSE(pl.pages.empty()) << name;
    all += pagecheck::Unexplained(name, pl, deliberate);
  };
  for (Body b : {typetest::FlatBlock(), typetest::FlatBlock(hantype::Universal), typetest::CrossBlock(), typetest::Slab()}) {
    ASSERT_TRUE(b.Design());
    b.selectionSheet = true;
    for (int16_t unit : {1, 2}) check(std::to_string(b.h.Type_Han) + " unit " + std::to_string(unit), b.Print(1, Data(), unit));
  }
  {
    Body si = typetest::Zivov(true);
    ASSERT_TRUE(typetest::StageZivov(si));
    check("ZIVOV", si.Print(1, Data()));
    Body grav = typetest::ZivovGravitational();
    ASSERT_TRUE(typetest::StageZivov(grav, 0));
    check("ZIVOV gravitational", grav.Print(1, Data(), 1));
  }
  for (const PrecastCase& c : kPrecast) {
    Body b = typetest::Precast(c.type, c.title, c.v, c.td);
    b.selectionSheet = true;
    for (int16_t unit : {1, 2}) check(std::string(c.title) + " unit " + std::to_string(unit), b.Print(1, Data(), unit));
  }
  EXPECT_EQ(all, "");
}

// A value set into a field its form lacks is dropped without a word: ZIVOV
// in both systems, with and without the ground bearing, the corrected force
// and the sheet, and every precast product with its sheet, with and without
// the bearing and the corrected force, set every value on its form.
TEST_F(ProductReport, EveryValueSetStandsOnItsForm) {
  testsupport::LackingFieldsEngine e;
  for (int v = 0; v < 8; ++v) {
    const bool grav = v % 2 == 1;
    Body b = grav ? typetest::ZivovGravitational() : typetest::Zivov((v / 2) % 2 == 1);
    if (v / 4 == 1) {
      b.h.IsSiji = vb::vbFalse;
      b.h.Hosei = 1;
      b.h.Hosei_H = 10;
      b.h.HoseiAnchor = grav ? 29.54f : 295.4f;
      b.h2.Zivov_dType = 1;
    }
    ASSERT_TRUE(typetest::StageZivov(b, grav ? 0 : 1)) << v;
    if (v / 4 == 1) {
      b.beams[0].StirrupName = "D16";
      b.beams[0].StirrupPitch = 4;
    }
    for (int16_t kind : {1, 2}) b.Print(kind, Data(), grav ? 1 : 2, &e);
  }
  for (const PrecastCase& c : kPrecast)
    for (int v = 0; v < 4; ++v) {
      Body b = typetest::Precast(c.type, c.title, c.v, c.td);
      b.selectionSheet = v % 2 == 0;
      if (v / 2 == 1) {
        b.h.IsSiji = vb::vbFalse;
        b.h.Hosei = 1;
        b.h.Hosei_H = 15;
        b.h.HoseiAnchor = c.td * 0.9659f;
      }
      for (int16_t kind : {1, 2})
        for (int16_t unit : {1, 2}) b.Print(kind, Data(), unit, &e);
    }
  for (const char* f : {"G100.jfm", "G111_3.jfm", "N15y_1.jfm", "Niji.jfm", "Niji'.jfm", "NijiJiban.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}
