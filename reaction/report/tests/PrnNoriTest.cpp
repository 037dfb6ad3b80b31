// The printed slope-frame report read back from the report engine's page
// trace: the chapters in their order on their sheets, every printed value
// against the print value it comes from in the format of its field, the
// chapter numbers, the verdicts, the list pages of both methods; the pages
// are kept as pictures and as a PDF for people to look at.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/system/system.h"
#include "platform/testsupport/LackingFields.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/PrnRtnDoc.h"
#include "reaction/report/tests/PrnNoriFixture.h"
#include "platform/testsupport/PageCheck.h"

using namespace prndata;
using namespace noritest;

namespace {

TEST_F(PrnNoriTest, SprayedFrameByAllowableStressPrintsItsChaptersInOrderWithItsValues) {
  Frame f(1);
  const report::PageList pl = f.Print(1, Data());
  Keep(pl, "sprayed");
  const std::vector<std::string> expected = {
      "Title@800 F100_1T_2@4800 F100_2@11800 F100_3_2@15600 F100_4_2@18800",
      "N111_1@800 N113@17500",
      "N121_2@800",
      "N123@800",
      "N141_111@800",
      "N142_13@800",
      "N142_33@800",
      "N142_5@800",
      "N152_1@800",
      "N152_3@800 N15X_1@8500",
      "N15y_1@800",
      "N171_1@800 N172_1@800 N173@800",
      "NTugite@800",
  };
  EXPECT_EQ(Sheets(pl), expected);
  // Title and summary.
  EXPECT_EQ(F(pl, "Title", "タイトル"), "のり枠工の設計計算報告書");
  EXPECT_EQ(F(pl, "Title", "枠"), "(吹　付　枠　工)");
  EXPECT_EQ(F(pl, "Title", "測線名"), "No.12");
  EXPECT_EQ(F(pl, "F100_1T_2", "Td"), "300.0   ");
  EXPECT_EQ(F(pl, "F100_1T_2", "l1n"), "2     ");
  EXPECT_EQ(F(pl, "F100_1T_2", "下"), "0.75  ");
  EXPECT_EQ(F(pl, "F100_1T_2", "d"), "225");
  EXPECT_EQ(F(pl, "F100_2", "Wakuzai"), "モルタル");
  EXPECT_EQ(F(pl, "F100_2", "σck"), "18.0   ");
  EXPECT_EQ(F(pl, "F100_2", "τca"), "0.330 ");
  EXPECT_EQ(F(pl, "F100_2", "σsa"), "180.0   ");
  EXPECT_EQ(F(pl, "F100_3_2", "Mmax"), "15.00  ");
  EXPECT_EQ(F(pl, "F100_3_2", "Asbar"), "420.5   ");
  EXPECT_EQ(F(pl, "F100_3_2", "Asdashbar"), "<unset>");
  EXPECT_EQ(F(pl, "F100_4_2", "本数"), "3");
  EXPECT_EQ(F(pl, "F100_4_2", "鉄筋量"), "380.1");
  EXPECT_EQ(F(pl, "F100_4_2", "σs"), "175.4");
  EXPECT_EQ(F(pl, "F100_4_2", "ス鉄筋径"), "D10");
  EXPECT_EQ(F(pl, "F100_4_2", "ス間隔"), "150");
  EXPECT_EQ(F(pl, "F100_4_2", "米印"), "※");
  EXPECT_EQ(F(pl, "F100_4_2", "判定"), "OK");
  // Load sharing and design policy.
  EXPECT_EQ(F(pl, "N111_1", "枠1"), "のり枠工の設計計算");
  EXPECT_EQ(F(pl, "N111_1", "荷重負担1"), "アンカー１本あたりの荷重を負担するのり枠長で均等配分する。");
  EXPECT_EQ(F(pl, "N111_1", "荷重負担2"), "");
  EXPECT_EQ(F(pl, "N113", "Text1"), "許容応力度設計法(仕様規定型)にて、のり枠の安全性を検討する。");
  EXPECT_EQ(F(pl, "N113", "Oshinuki"), "");
  // Shape and allowable stresses.
  EXPECT_EQ(F(pl, "N121_2", "枠1"), "のり枠の形状寸法");
  EXPECT_EQ(F(pl, "N121_2", "l2b"), "0.75");
  EXPECT_EQ(F(pl, "N121_2", "b"), "300   ");
  EXPECT_EQ(F(pl, "N121_2", "（tf／本）"), "(kN/本)");
  EXPECT_EQ(F(pl, "N121_2", "ζ"), "<unset>");
  EXPECT_EQ(F(pl, "N123", "Titleτoa"), "鉄筋とモルタルの許容付着応力度");
  EXPECT_EQ(F(pl, "N123", "τoa"), "1.60 ");
  // Loads and section forces carry chapter 3 (no ground bearing).
  EXPECT_EQ(F(pl, "N141_111", "節"), "３");
  EXPECT_EQ(F(pl, "N141_111", "Td名"), "Td");
  EXPECT_EQ(F(pl, "N141_111", "w1"), "37.50");
  EXPECT_EQ(F(pl, "N141_111", "（tf／m）"), "(kN/m)");
  EXPECT_EQ(F(pl, "N142_13", "節"), "３");
  EXPECT_EQ(F(pl, "N142_13", "MmaxC"), "15.00");
  EXPECT_EQ(F(pl, "N142_13", "SmaxA"), "37.50");
  EXPECT_EQ(F(pl, "N142_13", "l1a"), "0.75");  // the longer overhang first
  EXPECT_EQ(F(pl, "N142_13", "AorB"), "B");
  EXPECT_EQ(F(pl, "N142_13", "Mnume"), "1");
  EXPECT_EQ(F(pl, "N142_13", "Mdeno"), "8");
  EXPECT_EQ(F(pl, "N142_13", "Snume"), "5");
  EXPECT_EQ(F(pl, "N142_33", "Mmax2"), "12.50");
  EXPECT_EQ(F(pl, "N142_33", "カッコ"), "(2)");
  EXPECT_EQ(F(pl, "N142_5", "Mmax名"), "Mmax");
  EXPECT_EQ(F(pl, "N142_5", "Mmax"), "15.00");
  // Stress checks (one section for both beams: chapter 4, no beam title).
  EXPECT_EQ(F(pl, "N152_1", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "枠1"), "");
  EXPECT_EQ(F(pl, "N152_1", "p"), "0.0056");
  EXPECT_EQ(F(pl, "N152_3", "σs"), "175.4");
  EXPECT_EQ(F(pl, "N152_3", "比較1"), "≦");
  EXPECT_EQ(F(pl, "N152_3", "判定1"), "OK");
  EXPECT_EQ(F(pl, "N152_3", "べき乗"), "6");
  EXPECT_EQ(F(pl, "N15X_1", "τc"), "0.712");
  EXPECT_EQ(F(pl, "N15X_1", "τca"), "0.330");
  EXPECT_EQ(F(pl, "N15X_1", "比較1"), "＞");
  EXPECT_EQ(F(pl, "N15X_1", "判定1"), "OUT");
  EXPECT_EQ(F(pl, "N15X_1", "U"), "120");
  EXPECT_EQ(F(pl, "N15y_1", "As"), "142.66");
  EXPECT_EQ(F(pl, "N15y_1", "比較1"), "≧");
  EXPECT_EQ(F(pl, "N15y_1", "Sc"), "14580");
}

// A beam for which no stirrup arrangement fits: the screen shows "配置不可"
// (bar named, no legs), page 1 "不可" and OUT; the shear-reinforcement page,
// read back from the PDF, says "配置不可" too and never passes it with its
// empty areas (0 ≧ 0).
TEST_F(PrnNoriTest, ShearReinforcementPageOfABeamWithoutAFittingArrangementSaysSo) {
  Frame f(1);
  for (auto& r : f.beams) {
    r.StirrupNum = 0;
    r.StirrupPitch = 0;
    r.StirrupAwReq = 0;
    r.ShearSs = 68164;
    r.IsOK = false;
  }
  const report::PageList pl = f.Print(1, Data());
  EXPECT_EQ(F(pl, "F100_4_2", "ス間隔"), "不可");
  EXPECT_EQ(F(pl, "F100_4_2", "判定"), "OUT");
  EXPECT_EQ(F(pl, "N15y_1", "判定1"), "配置不可");
  EXPECT_EQ(F(pl, "N15y_1", "比較1"), "");
  EXPECT_EQ(F(pl, "N15y_1", "Sp"), "－");
  const std::string pdf = (pf_.Path() / "stirrups.pdf").string();
  report::WritePdf(pl, pdf);
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
  const std::string txt = (pf_.Path() / "stirrups.txt").string();
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
  const std::string text = testsupport::ReadAll(txt);
  const size_t page = text.find("せん断補強鉄筋");
  ASSERT_NE(page, std::string::npos) << text;
  const std::string stirrupPage = text.substr(page, text.find('\f', page) - page);
  EXPECT_NE(stirrupPage.find("配置不可"), std::string::npos) << stirrupPage;
  EXPECT_EQ(stirrupPage.find("OK"), std::string::npos) << stirrupPage;
  // With legs that fit, the areas decide as before.
  Frame ok(1);
  const report::PageList pl2 = ok.Print(1, Data());
  EXPECT_EQ(F(pl2, "N15y_1", "判定1"), "OK");
  EXPECT_EQ(F(pl2, "N15y_1", "Sp"), "150");
}

// Each chapter carries its own number: the section forces are the second
// section of the loads chapter and the shear reinforcement a section of the
// stress checks, never chapters of the same number.
TEST_F(PrnNoriTest, EveryChapterNumberHeadsOneChapter) {
  for (int16_t type : {0, 1}) {
    Frame f(type);
    const report::PageList pl = f.Print(1, Data());
    const std::vector<std::string> h = ChapterHeadings(pl);
    EXPECT_TRUE(EachChapterNumberOnce(h));
    const std::vector<std::string> want = {"３．荷重", "４．応力度の照査", "５．支圧応力度の照査", "６．鉄筋の重ね継手長"};
    EXPECT_EQ(h, want);
    EXPECT_EQ(F(pl, "N15y_1", "段"), "３");
  }
  // Both beams with their own sections: the horizontal checks one higher.
  Frame two(0);
  two.h.Type_Danmen = 1;
  const std::vector<std::string> h = ChapterHeadings(two.Print(1, Data()));
  EXPECT_TRUE(EachChapterNumberOnce(h));
}

// The printed chapters count through, each number once, the fixed headings
// of the first chapters and the ground bearing among them: with the ground
// bearing checked it is chapter 3 and the loads are 4.
TEST_F(PrnNoriTest, ChaptersCountThroughWithAndWithoutTheGroundBearing) {
  for (bool bearing : {false, true}) {
    SCOPED_TRACE(bearing);
    Frame f(1);
    f.h.IsSiji = bearing ? vb::vbTrue : vb::vbFalse;
    f.h.Siji = 200;
    const std::vector<int> n = ChapterNumbers(f.Print(1, Data()));
    EXPECT_TRUE(CountedThrough(n));
    EXPECT_EQ(n.size(), bearing ? 7u : 6u) << ::testing::PrintToString(n);
  }
}

// In the gravitational system every unit of the frame report by allowable
// stress is the gravitational one, the summary tables included.
TEST_F(PrnNoriTest, GravitationalFrameReportPrintsEveryUnitOfItsSystem) {
  for (int16_t type : {0, 1}) {
    Frame f(type);
    const report::PageList pl = f.Print(1, Data(), true, 1);
    if (type == 1) Keep(pl, "sprayed-gravitational");
    EXPECT_GT(ExpectGravitationalUnits(pl), 20);
    EXPECT_EQ(F(pl, "F100_1T_2", "tf／本"), "tf/本");
    EXPECT_EQ(F(pl, "F100_2", "kgf／cm²"), "kgf/cm²");
    EXPECT_EQ(F(pl, "F100_3_2", "tf・m"), "tf･m");
    // The bar areas are cm² in this system (their formats carry its decimals).
    EXPECT_EQ(F(pl, "F100_3_2", "cm²"), "cm²");
    EXPECT_EQ(F(pl, "F100_4_2", "cm²"), "cm²");
    EXPECT_EQ(F(pl, "N152_1", "cm²_1"), "cm²");
    // The stirrup spacing is held in mm in this system too.
    EXPECT_EQ(F(pl, "N15y_1", "Sp"), "150");
    EXPECT_EQ(UnitAfter(pl, "N15y_1", "Sp"), "mm");
  }
  // The section of the bending-stress block is printed as stored, in
  // millimetres in both systems, and says so.
  Frame f(1);
  const report::PageList pl = f.Print(1, Data(), true, 1);
  EXPECT_EQ(F(pl, "N152_3", "b"), "300");
  bool mm = false;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* pf : pg.FormsNamed("N152_3.jfm"))
      for (const report::FormItem& it : pf->Page()->items) mm = mm || (it.kind == report::ItemKind::Text && it.text.rfind("(mm)", 0) == 0);
  EXPECT_TRUE(mm);
  EXPECT_EQ(F(f.Print(1, Data(), true, 2), "F100_3_2", "cm²"), "mm²");
}

TEST_F(PrnNoriTest, CastInPlaceFrameWithTwoSectionsNumbersTheHorizontalChecksOneHigher) {
  Frame f(0);
  f.h.Type_Danmen = 1;
  f.h.Type_w = 2;
  f.h.Type_lh = 1;
  f.h.IsSiji = -1;
  f.beams[1].StirrupName = "";
  const report::PageList pl = f.Print(1, Data());
  Keep(pl, "cast-in-place");
  EXPECT_EQ(F(pl, "Title", "枠"), "(現場打コンクリート枠工)");
  EXPECT_EQ(F(pl, "F100_2", "Wakuzai"), "コンクリート");
  EXPECT_EQ(Sheets(pl)[0], "Title@800 F100_1T_1@4800 F100_2@13050 F100_3_1@16850 F100_4_1@20050");
  EXPECT_EQ(F(pl, "F100_3_1", "横Mmax"), "12.50  ");
  EXPECT_EQ(F(pl, "F100_4_1", "判定横"), "OUT");
  EXPECT_EQ(F(pl, "F100_4_1", "横ス鉄筋径"), "－");
  EXPECT_EQ(F(pl, "N111_0", "荷重負担3"), "縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、");
  EXPECT_EQ(F(pl, "N111_0", "荷重負担4"), "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。");
  EXPECT_EQ(Sheets(pl)[1], "N111_0@800 N113@12500");
  // Ground bearing on: loads are chapter 4, the checks 5 and 6.
  EXPECT_EQ(F(pl, "N141_133", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "節", 0), "５");
  EXPECT_EQ(F(pl, "N152_1", "枠1", 0), "（縦梁）");
  EXPECT_EQ(F(pl, "N152_1", "節", 1), "６");
  EXPECT_EQ(F(pl, "N152_1", "枠1", 1), "（横梁）");
  EXPECT_EQ(F(pl, "N152_3", "判定1", 1), "OUT");
  // The horizontal beam without stirrups: no shear-reinforcement sheet.
  EXPECT_EQ(F(pl, "N15X_2", "判定2"), "OK");
  EXPECT_EQ(F(pl, "N15y_1", "節", 1), "<no form>");
  EXPECT_EQ(F(pl, "N142_5", "Mmax"), "<no form>");
}

// Separate sections of which one beam carries: the summary's force and bar
// tables show that beam's one set of values (a table of two rows per beam
// would leave them unprinted).
TEST_F(PrnNoriTest, SeparateSectionsOfOneCarryingBeamSummariseThatBeam) {
  const struct {
    int16_t buntan, haikin;
    const char *sheet, *forces, *bars, *mmax, *smax, *sigmaS, *verdict;
  } cases[] = {
      {1, 0, "Title@800 F100_1T_1@4800 F100_2@13050 F100_3_2@16850 F100_4_2@20050", "F100_3_2", "F100_4_2",
       "15.00  ", "45.00  ", "175.4", "OK"},
      {2, 0, "Title@800 F100_1T_1@4800 F100_2@13050 F100_3_2@16850 F100_4_2@20050", "F100_3_2", "F100_4_2",
       "12.50  ", "40.00  ", "185.0", "OUT"},
      {2, 1, "Title@800 F100_1T_3@4800 F100_2@14350 F100_3_2@18150 F100_4_4@21350", "F100_3_2", "F100_4_4",
       "12.50  ", "40.00  ", "185.0", "OUT"},
  };
  for (const auto& c : cases) {
    report::ClearFormCache();
    Frame f(0);
    f.h.Type_Danmen = 1;
    f.h.Buntan = c.buntan;
    f.h.Type_Haikin = c.haikin;
    const report::PageList pl = f.Print(1, Data());
    const std::string at = std::to_string(c.buntan) + "-" + std::to_string(c.haikin);
    Keep(pl, "separate-one-beam-" + at);
    EXPECT_EQ(Sheets(pl)[0], c.sheet) << at;
    EXPECT_EQ(F(pl, c.forces, "Mmax"), c.mmax) << at;
    EXPECT_EQ(F(pl, c.forces, "Smax"), c.smax) << at;
    EXPECT_EQ(F(pl, c.bars, "σs"), c.sigmaS) << at;
    EXPECT_EQ(F(pl, c.bars, "判定"), c.verdict) << at;
  }
}

// One carrying beam: the three lines follow that beam's own load setting,
// cut where the form's lines end, with the full-width 1 of the printed page.
TEST_F(PrnNoriTest, OneCarryingBeamSharesTheLoadByItsOwnSetting) {
  const struct {
    int16_t buntan, lh, lw;  // as stored: 1 vertical only, 2 horizontal only; 0 all anchors, 1 continuous
    const char *line1, *line2, *line3;
  } cases[] = {
      {1, 0, 1, "応力計算は縦梁において行うものとする。",
       "ただし、アンカー荷重は縦梁の１方向の梁で負担するものとし、作用荷重は、全ア", "ンカー力をのり枠長で均等配分する。"},
      {1, 1, 0, "応力計算は縦梁において行うものとする。",
       "ただし、アンカー荷重は縦梁の１方向の梁で負担するものとし、作用荷重は、連続",
       "梁と考え、１本のアンカー力をスパン長で均等配分する。"},
      {2, 1, 0, "応力計算は横梁において行うものとする。",
       "ただし、アンカー荷重は横梁の１方向の梁で負担するものとし、作用荷重は、全ア", "ンカー力をのり枠長で均等配分する。"},
      {2, 0, 1, "応力計算は横梁において行うものとする。",
       "ただし、アンカー荷重は横梁の１方向の梁で負担するものとし、作用荷重は、連続",
       "梁と考え、１本のアンカー力をスパン長で均等配分する。"},
  };
  for (const auto& c : cases) {
    report::ClearFormCache();
    Frame f(1);
    f.h.Buntan = c.buntan;
    f.h.Type_lh = c.lh;
    f.h.Type_lw = c.lw;
    const report::PageList pl = f.Print(1, Data());
    const std::string at = std::to_string(c.buntan) + "-" + std::to_string(c.lh) + "-" + std::to_string(c.lw);
    Keep(pl, "one-beam-" + at);
    EXPECT_EQ(F(pl, "N111_0", "荷重負担1"), c.line1) << at;
    EXPECT_EQ(F(pl, "N111_0", "荷重負担2"), c.line2) << at;
    EXPECT_EQ(F(pl, "N111_0", "荷重負担3"), c.line3) << at;
    EXPECT_EQ(F(pl, "N111_0", "荷重負担4"), "") << at;
  }
}

TEST_F(PrnNoriTest, AllowableStressListShowsTheCandidatesOfTheVerticalBeam) {
  Frame f(1);
  const report::PageList pl = f.Print(2, Data());
  Keep(pl, "list");
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"Title@800 F100_1T_2@4800 F100_2@11800 F100_3_2@15600", "I_3@800"}));
  EXPECT_EQ(F(pl, "Title", "タイトル"), "のり枠工の設計計算一覧表");
  EXPECT_EQ(F(pl, "I_3", "鉄筋径1_1"), "D13");
  EXPECT_EQ(F(pl, "I_3", "σs_1"), "175.40");
  EXPECT_EQ(F(pl, "I_3", "間隔_1"), "150");
  EXPECT_EQ(F(pl, "I_3", "印_1"), "※");
  EXPECT_EQ(F(pl, "I_3", "間隔_2"), "配置不可");
  EXPECT_EQ(F(pl, "I_3", "印_2"), "<unset>");
  EXPECT_EQ(F(pl, "I_3", "判定_2"), "OUT");
  EXPECT_EQ(F(pl, "I_3", "鉄筋径1_3"), "<unset>");
  EXPECT_EQ(F(pl, "I_3", "コメント"),
            "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");
  // The stirrup spacing is held in mm in both systems, the stresses and the
  // bar areas follow the system.
  const std::vector<std::string> si = Rows(pl, "I_3");
  EXPECT_NE(std::find(si.begin(), si.end(), "単位応力度(N/mm²)鉄筋量(mm²)間隔(mm)"), si.end()) << ::testing::PrintToString(si);
  Frame grav(1);
  const std::vector<std::string> g = Rows(grav.Print(2, Data(), true, 1), "I_3");
  EXPECT_NE(std::find(g.begin(), g.end(), "単位応力度(kgf/cm²)鉄筋量(cm²)間隔(mm)"), g.end()) << ::testing::PrintToString(g);
  // Two beams with their own sections list the horizontal rows after the vertical ones.
  Frame two(1);
  two.h.Type_Danmen = 1;
  const report::PageList p2 = two.Print(2, Data());
  EXPECT_EQ(F(p2, "I_1", "梁_1"), "縦");
  EXPECT_EQ(F(p2, "I_1", "梁_3"), "横");
  EXPECT_EQ(F(p2, "I_1", "鉄筋径1_4"), "D16");
  EXPECT_EQ(F(p2, "I_1", "σs_1"), "175.4");
  Keep(p2, "list-two-beams");
  // Doubly reinforced with two sections: both bar columns and σs'.
  Frame dbl(1);
  dbl.h.Type_Danmen = 1;
  dbl.h.Type_Haikin = 1;
  for (auto& r : dbl.beams) {
    auto& l = r.List[1];
    l.Tekkin1 = "D13";
    l.Num1 = 3;
    l.As1 = 380.1;
    l.Tekkin2 = "D10";
    l.Num2 = 2;
    l.As2 = 142.7;
    l.SigmaS2 = 40.25;
  }
  const report::PageList p3 = dbl.Print(2, Data());
  Keep(p3, "list-doubly");
  EXPECT_EQ(Sheets(p3).back(), "I_5@800");
  EXPECT_EQ(F(p3, "I_5", "鉄筋径1_1"), "D13");
  EXPECT_EQ(F(p3, "I_5", "鉄筋径2_1"), "D10");
  EXPECT_EQ(F(p3, "I_5", "本数2_1"), "2");
  EXPECT_EQ(F(p3, "I_5", "鉄筋量2_1"), "142.7");
  EXPECT_EQ(F(p3, "I_5", "σs’_1"), "40.25");
  EXPECT_EQ(F(p3, "I_5", "梁_2"), "横");
}

// A limit-state result item with values worked out for the row.
std::shared_ptr<CResSeinouItem> Candidate(float s, int16_t pHantei) {
  auto it = std::make_shared<CResSeinouItem>();
  it->ResTekkinInf->YobikeiIndex = 0;
  it->ResTekkinInf->n = 4;
  it->ResStirrupInf->Yobikei = "D10";
  it->ResStirrupInf->s = s;
  it->ResMoment->p = 0.00752f;
  it->ResMoment->pb75 = 0.02312f;
  it->ResMoment->Syousa_p_Hantei = pHantei;
  it->ResMoment->Syousa_Mud = 0.456f;
  it->ResSendan->Vyd = 98.7f;
  it->ResSendan->Vwcd = 250.25f;
  it->ResSendan->SyousaVwcdHantei = 1;
  it->ResSendan->SyousaVd = 0.61f;
  it->ResMageHibi->Syousaw = 0.52f;
  it->ResSendanHibi->Vcd7Hantei = 0;
  it->IsSougouHantei = true;
  return it;
}

TEST_F(PrnNoriTest, FrameByTheLimitStateMethodPrintsItsSummaryAndCandidates) {
  Frame f(0);
  f.h.WakuCalcType = 0;
  auto k = std::make_shared<CDataSeinouKeisuu>();
  k->fck = 24;
  k->Ec = 25;
  k->k1 = 1;
  k->Ecsd = 150;
  k->GammaKeisuu->SetGammaC(1, 1.3f);
  k->GammaKeisuu->SetGammab(4, 1.15f);
  f.p.PrnSeinouKeisuu = k;
  auto res = std::make_shared<CResSeinou>();
  res->Md_Moment = 22.5f;
  res->Vd_Sendan = 0;  // 0 is printed; not computed stays empty
  auto item = Candidate(150, 1);
  auto list = std::make_shared<CResSeinouList>();
  list->Add(item);
  list->Add(Candidate(0, 0));
  PrintSources src;
  src.han = &f.h;
  src.han2 = &f.h2;
  src.beams = &f.beams;
  src.niji = &f.niji;
  src.zivov = &f.zivov;
  src.seinouKeisuu = k;
  src.resSeinou = res;
  src.resSeinouItem = item;
  src.resSeinouList = list;
  // Print loads the values itself: put the objects in through its sources.
  LoadPrintData(src, f.p);
  report::ReportEngine e;
  hanreport::PrinterSettings ps;
  ps.formFolder = Data() + "form\\";
  e.Start();
  hanreport::PrinterOut o(e, ps);
  f.st.Kind = 1;
  PrnNori::NoriInput in{&f.p, &f.st, &f.h, &f.h2, true, false, "", Data()};
  PrnNori::Report(in, o).PrintReport();
  e.End();
  const report::PageList pl = e.TakePages();
  Keep(pl, "limit-state");
  const auto sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 4u);
  EXPECT_EQ(sheets[0], "Title@800 F100_1T_2@4800 F100_5_1@11800");
  EXPECT_EQ(sheets[1], "F100_5_2@800 F100_5_3Title@12000 F100_5_3Row@13900 F100_5_3Range@14530");
  EXPECT_EQ(sheets[2], "N111_1@800 N113Seinou@17500");
  // No allowable-stress page in the limit-state method.
  EXPECT_EQ(F(pl, "N123", "σca"), "<no form>");
  EXPECT_EQ(F(pl, "F100_5_1", "Title_fck"), "コンクリートの設計基準強度");
  EXPECT_EQ(F(pl, "F100_5_1", "fck"), "24     ");
  EXPECT_EQ(F(pl, "F100_5_1", "Ec"), "25.0     ");
  EXPECT_EQ(F(pl, "F100_5_1", "k1"), "1.00  ");
  EXPECT_EQ(F(pl, "F100_5_1", "Ecsd"), "150");
  EXPECT_EQ(F(pl, "F100_5_2", "Gammac1"), "1.30");
  EXPECT_EQ(F(pl, "F100_5_2", "Gammab4"), "1.15");
  EXPECT_EQ(F(pl, "F100_5_2", "Md1"), "22.50");
  EXPECT_EQ(F(pl, "F100_5_2", "Vd1"), "0.00");
  EXPECT_EQ(F(pl, "F100_5_2", "Md2"), "<unset>");
  EXPECT_EQ(F(pl, "F100_5_3Row", "TekkinHonsuu"), "4");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Kankaku"), "150");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Tekkinhi"), "0.00752");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Moment"), "0.46");
  EXPECT_EQ(F(pl, "F100_5_3Row", "AssykuHakai"), "98.70");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Sendan"), "0.61");
  EXPECT_EQ(F(pl, "F100_5_3Row", "SendanHibi"), "省略");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Hantei"), "OK");
  EXPECT_EQ(F(pl, "F100_5_3Range", "TekkinHiRange"), "≦0.02312");
  EXPECT_EQ(F(pl, "F100_5_3Range", "AssykuHakaiRange"), "≦250.25");

  // The list: twelve rows below the safety factors, the range after them.
  report::ReportEngine e2;
  e2.Start();
  hanreport::PrinterOut o2(e2, ps);
  f.st.Kind = 2;
  PrnNori::Report(in, o2).PrintReport();
  e2.End();
  const report::PageList l = e2.TakePages();
  const auto ls = Sheets(l);
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_EQ(ls[1].rfind("F100_5_2@800 F100_5_3Title@12000 F100_5_3Row@13900 F100_5_3Row@14530", 0), 0u);
  EXPECT_NE(ls[1].find("F100_5_3Row@20830 F100_5_3Range@21460"), std::string::npos);
  EXPECT_EQ(F(l, "F100_5_3Row", "Kankaku", 1), "配置不可");
  EXPECT_EQ(F(l, "F100_5_3Row", "Moment", 1), "<unset>");  // a zero spacing prints no check values
  EXPECT_EQ(F(l, "F100_5_3Row", "Hantei", 2), "<unset>");
}

TEST_F(PrnNoriTest, CoefficientFractionsOfTheSectionForcePages) {
  struct Case {
    float spans;
    int16_t tm, ts;
    const char *m, *s;
  };
  const Case cases[] = {{2, 0, 0, "1/8", "5/8"},  {2, 1, 1, "1/10", "3/5"}, {2, 2, 2, "1/8", "5/8"},
                        {3, 0, 2, "1/10", "3/5"}, {4, 0, 0, "1/9", "3/5"},  {1, 2, 2, "3/28", "17/28"},
                        {4, 1, 1, "1/10", "3/5"}};
  for (const Case& c : cases) {
    Frame f(1);
    f.h.WakuKeijou[1][1] = c.spans;
    f.h.Type_Mmax = c.tm;
    f.h.Type_Smax = c.ts;
    const report::PageList pl = f.Print(1, Data());
    const std::string form = f.h.WakuKeijou[1][1] == 1 ? "N142_12" : c.spans == 3 ? "N142_14" : c.spans == 4 ? "N142_16" : "N142_13";
    EXPECT_EQ(F(pl, form, "Mnume") + "/" + F(pl, form, "Mdeno"), c.m) << c.spans << " " << c.tm;
    EXPECT_EQ(F(pl, form, "Snume") + "/" + F(pl, form, "Sdeno"), c.s) << c.spans << " " << c.ts;
  }
}

// The beam pages of the supported model pick their layout by span count and
// check position; the span count decides which of the four section forces
// the layout has room for (fixture: mmaxc 15, mmaxa 7.5, smaxc 45, smaxa 37.5
// of the vertical beam, SI "###0.00").
TEST_F(PrnNoriTest, BeamForcePagesFollowTheSpanCountAndTheCheckPosition) {
  struct Case {
    float spans, x;
    const char *form, *mc, *ma, *sc, *sa, *sad, *xs;
  };
  const char* u = "<unset>";
  const Case cases[] = {
      {0, 0, "N142_11", u, "15.00", u, "45.00", u, u},
      {1, 0.25f, "N142_22", "15.00", "7.50", u, "45.00", "37.50", "0.250"},
      {3, 0, "N142_14", "15.00", "7.50", "45.00", "37.50", u, u},
      {4, 1.5f, "N142_26", "15.00", "7.50", "45.00", "37.50", u, "1.500"},
      {7, 0, "N142_16", "15.00", "7.50", "45.00", "37.50", u, u},
  };
  for (const Case& c : cases) {
    Frame f(1);
    f.h.Buntan = 1;
    f.h.WakuKeijou[1][1] = c.spans;
    f.h.SmaxX = {0.f, c.x, 0.f};
    f.h.WakuKeijou[3][1] = f.h.WakuKeijou[4][1] = 0.6f;  // equal: the first overhang leads
    const report::PageList pl = f.Print(1, Data());
    const std::string at = std::to_string(c.spans) + " " + std::to_string(c.x);
    EXPECT_EQ(F(pl, c.form, "MmaxC"), c.mc) << at;
    EXPECT_EQ(F(pl, c.form, "MmaxA"), c.ma) << at;
    EXPECT_EQ(F(pl, c.form, "SmaxC"), c.sc) << at;
    EXPECT_EQ(F(pl, c.form, "SmaxA"), c.sa) << at;
    EXPECT_EQ(F(pl, c.form, "SmaxAdash"), c.sad) << at;
    EXPECT_EQ(F(pl, c.form, "x"), c.xs) << at;
    EXPECT_EQ(F(pl, c.form, "l1a") + F(pl, c.form, "l1b"), "0.600.60") << at;
    EXPECT_EQ(F(pl, c.form, "LsoeA") + F(pl, c.form, "LsoeB") + F(pl, c.form, "AorB"), "1ａ1ｂA") << at;
    EXPECT_EQ(F(pl, "N142_31", "節"), "<no form>") << "the vertical beam alone has no horizontal page";
  }
  // The horizontal beam alone heads its page with the part of its chapter.
  Frame h(1);
  h.h.Buntan = 2;
  const report::PageList pl = h.Print(1, Data());
  EXPECT_EQ(F(pl, "N142_33", "段"), "１．３．２ 最大曲げモーメント・最大せん断力");
  EXPECT_EQ(F(pl, "N142_33", "カッコ"), "(1)");
  EXPECT_EQ(F(pl, "N142_33", "l2a"), "0.75");  // the longer overhang first
  EXPECT_EQ(F(pl, "N142_33", "LsoeA") + F(pl, "N142_33", "AorB"), "2ｂB");
  EXPECT_EQ(F(pl, "N142_13", "節"), "<no form>");
}

}  // namespace

namespace {

// The limit-state result table: each value of a candidate row, and each
// range of the range row, sits under its heading.
TEST_F(PrnNoriTest, LimitStateResultColumnsLineUpUnderTheirHeadings) {
  const std::string folder = Data() + "form\\";
  const auto title = report::LoadForm(sys::NativePath(folder + "F100_5_3Title.jfm"));
  const auto row = report::LoadForm(sys::NativePath(folder + "F100_5_3Row.jfm"));
  const auto range = report::LoadForm(sys::NativePath(folder + "F100_5_3Range.jfm"));
  const auto heading = [&](const std::string& text) -> const report::FormItem* {
    for (const report::FormItem& it : title->pages[0].items)
      if (it.kind == report::ItemKind::Text && it.text == text) return &it;
    return nullptr;
  };
  const struct {
    const char *field, *head;
  } cols[] = {{"TekkinKei", "鉄筋"},    {"TekkinHonsuu", "本数"}, {"StirrupKei", "スターラップ"},
              {"Kankaku", "間隔"},      {"Tekkinhi", "鉄筋比"},   {"Moment", "曲げ"},
              {"AssykuHakai", "斜め圧縮"}, {"Sendan", "せん断"},  {"MageHibi", "ひび割れ幅"},
              {"SendanHibi", "せん断ひび割れ"}, {"Hantei", "判定"}};
  for (const auto& c : cols) {
    const report::FormItem* h = heading(c.head);
    const report::FormItem* f = row->pages[0].Field(c.field);
    ASSERT_TRUE(h && f) << c.field;
    EXPECT_EQ(f->x, h->x) << c.field;
    EXPECT_EQ(f->w, h->w) << c.field;
  }
  // The ranges below the reinforcement ratio and the diagonal compression.
  for (const auto& [r, f] : {std::pair{"TekkinHiRange", "Tekkinhi"}, std::pair{"AssykuHakaiRange", "AssykuHakai"}}) {
    ASSERT_NE(range->pages[0].Field(r), nullptr) << r;
    EXPECT_EQ(range->pages[0].Field(r)->x, row->pages[0].Field(f)->x) << r;
    EXPECT_EQ(range->pages[0].Field(r)->w, row->pages[0].Field(f)->w) << r;
  }
}

// The section-force pages name each force by the part of the beam it belongs
// to: "MmaxC" holds the span rule (one span: the span moment; more spans:
// the inner supports), "MmaxA" the longer end, "SmaxA" of one span its span
// shear.
TEST_F(PrnNoriTest, SectionForceFieldsStandBehindTheNameOfTheirPart) {
  const std::string folder = Data() + "form\\";
  const auto before = [](const report::FormPage& pg, const char* field) -> std::string {
    const report::FormItem* f = pg.Field(field);
    if (!f) return "<no field>";
    const report::FormItem* prev = nullptr;
    for (const report::FormItem& t : pg.items)
      if (t.kind == report::ItemKind::Text && std::abs(t.y - f->y) < 1 && t.x < f->x && (!prev || t.x > prev->x))
        prev = &t;
    return prev ? prev->text : "<none>";
  };
  const struct {
    const char *form, *field, *part;
  } cases[] = {{"N142_13", "MmaxC", "支点"}, {"N142_13", "MmaxA", "端部"}, {"N142_13", "SmaxA", "端部"},
               {"N142_36", "MmaxA", "端部"}, {"N142_12", "MmaxC", "支間"}, {"N142_12", "MmaxA", "端部"},
               {"N142_12", "SmaxA", "支間"}};
  for (const auto& c : cases) {
    const auto form = report::LoadForm(sys::NativePath(folder + c.form + ".jfm"));
    ASSERT_TRUE(form) << c.form;
    EXPECT_NE(before(form->pages[0], c.field).find(c.part), std::string::npos) << c.form << " " << c.field;
  }
}

// Every field of the delivered forms of the folder: fn(form file, its page,
// the field).
void ForEachFormField(const std::filesystem::path& folder,
                      const std::function<void(const std::string&, const report::FormPage&,
                                               const report::FormItem&)>& fn) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".jfm") continue;
    const auto form = report::LoadForm(entry.path().string());
    ASSERT_TRUE(form) << entry.path();
    for (const report::FormPage& pg : form->pages)
      for (const report::FormItem& f : pg.items)
        if (f.kind == report::ItemKind::Field) fn(entry.path().filename().string(), pg, f);
  }
}

// Every unit-label field of the delivered forms of the folder (the reaction-
// body and steel-wale reports): fn(form file, the field, its SI text, the
// fixed text right after it on its row or null).
void ForEachUnitLabel(const std::filesystem::path& folder,
                      const std::function<void(const std::string&, const report::FormItem&, const std::string&,
                                               const report::FormItem*)>& fn) {
  ForEachFormField(folder, [&](const std::string& name, const report::FormPage& pg, const report::FormItem& f) {
    const std::string si = hanreport::UnitLabel(PrnRtnDoc::LabelBase(f.name), 2);
    if (si.empty()) return;
    const report::FormItem* next = nullptr;
    for (const report::FormItem& t : pg.items)
      if (t.kind == report::ItemKind::Text && std::abs(t.y - f.y) < 1 && t.x >= f.x + f.w - 1 &&
          (!next || t.x < next->x))
        next = &t;
    fn(name, f, si, next);
  });
}

// The power of ten of a value ("×10" followed by its exponent field: Mmax's
// "べき乗", the elastic modulus's "Eべき乗", K's "乗") is drawn raised on
// every delivered form; on the line it reads "E = 2.5 ×10 5 kgf/cm²".
TEST_F(PrnNoriTest, PowersOfTenAreRaisedOnEveryForm) {
  int powers = 0;
  ForEachFormField(pf_.Path() / "HanData" / "form",
                   [&](const std::string& form, const report::FormPage& pg, const report::FormItem& f) {
                     const std::string base = f.name.substr(0, f.name.find('_'));
                     bool power = base == "乗" || base.ends_with("べき乗");
                     for (const report::FormItem& t : pg.items)
                       if (t.kind == report::ItemKind::Text && std::abs(t.y - f.y) < 1 &&
                           std::abs(t.x + t.w - f.x) < 1 && t.text.ends_with("×10"))
                         power = true;
                     if (!power) return;
                     ++powers;
                     EXPECT_TRUE(f.raised) << form << " " << f.name;
                   });
  EXPECT_GT(powers, 20);
}

// No value of the frame reports is drawn narrowed into its field, in either
// system, the formats' trailing blanks counted (they place the digits).
TEST_F(PrnNoriTest, NoFrameValueIsNarrowedIntoItsField) {
  for (int16_t type : {0, 1})
    for (int16_t unit : {1, 2}) {
      Frame f(type);
      EXPECT_EQ(NarrowedFields(f.Print(1, Data(), true, unit)), std::vector<std::string>{}) << type << " " << unit;
    }
}

// A value set into a field its form lacks is dropped without a word (the
// field setters pass over it), so the page silently misses it: over the
// settings that choose forms, every field set stands on its form or has a
// numbered copy there, but for the forms that leave a value out by design
// (a numbered name is a copy: a form shows as many copies as it has room).
TEST_F(PrnNoriTest, EveryValueSetStandsOnItsForm) {
  testsupport::LackingFieldsEngine e;
  for (int16_t unit : {1, 2})
    for (int16_t kind : {1, 2})
      for (int calc : {0, 1})
        for (int type : {0, 1})
          for (int kouzou : {0, 1})
            for (int danmen : {0, 1})
              for (int haikin : {0, 1})
                for (int buntan : {0, 1, 2})
                  for (int plate : {0, 1, 2, 3}) {
                    // The conditions window keeps these to one section and
                    // single bars.
                    if ((kouzou == 1 || calc == 0) && danmen == 1) continue;
                    if (calc == 0 && haikin == 1) continue;
                    Frame f(static_cast<int16_t>(type));
                    f.h.WakuCalcType = static_cast<int16_t>(calc);
                    f.h.Kouzou = static_cast<int16_t>(kouzou);
                    f.h.Type_Danmen = static_cast<int16_t>(danmen);
                    f.h.Type_Haikin = static_cast<int16_t>(haikin);
                    f.h.Buntan = static_cast<int16_t>(buntan);
                    f.h.PPlate = static_cast<int16_t>(plate);
                    f.h.PIsCalc = -1;
                    f.h.IsSiji = -1;
                    f.h.Hosei = static_cast<int16_t>(plate % 2);
                    f.h.Type_w = static_cast<int16_t>(plate);
                    f.h.KajuuBuntan = static_cast<int16_t>(plate % 3);
                    f.h.Type_Menseki = static_cast<int16_t>(plate % 2);
                    f.h.J_Av = static_cast<float>(plate % 2);
                    f.h.PNut = plate % 2 ? 120.f : 60.f;
                    f.h.Shiatsu[3][1] = 90;
                    if (calc == 0) {
                      f.keisuu = std::make_shared<CDataSeinouKeisuu>();
                      f.res = std::make_shared<CResSeinou>();
                      f.item = std::make_shared<CResSeinouItem>();
                      f.item->ResStirrupInf->s = 150;
                      f.list = std::make_shared<CResSeinouList>();
                      f.list->Add(f.item);
                    }
                    f.Print(kind, Data(), plate % 2 == 0, unit, &e);
                  }
  const std::set<std::string> byDesign = {
      "N131_3.jfm b1", "N131_3.jfm b2", "N131_4.jfm b",  // one section uses b, two b1 and b2
      "N141_215.jfm b", "N141_317.jfm b",                // one beam: its load is not spread over b
      "N142_33.jfm 節", "N173.jfm 節",                   // continuation blocks without a heading
      "NS124_4.jfm 30", "NS124_4.jfm Av", "NS124_4.jfm E0", "NS124_4.jfm アルファ",  // no loaded area
  };
  EXPECT_EQ(e.lacking, byDesign);
}

// A unit label whose text opens a bracket ("(N/mm", "(mm") is closed by
// itself ("(N/mm²)") or by the fixed text right after it on every delivered
// form of the reaction-body reports, so no page prints "σsa = 180.0 (N/mm".
TEST_F(PrnNoriTest, UnitLabelsThatOpenABracketAreClosedOnEveryForm) {
  int labels = 0;
  ForEachUnitLabel(pf_.Path() / "HanData" / "form",
                   [&](const std::string& form, const report::FormItem& f, const std::string& si,
                       const report::FormItem* next) {
                     if (si[0] != '(') return;
                     ++labels;
                     if (si.find(')') != std::string::npos) return;  // closed by the label itself
                     const std::string closer = next ? next->text : "";
                     EXPECT_TRUE(closer.rfind(")", 0) == 0 || closer.rfind("²)", 0) == 0 || closer.rfind("³)", 0) == 0)
                         << form << " " << f.name << " followed by \"" << closer << "\"";
                   });
  EXPECT_GT(labels, 20);
}

// The exponent of a unit is part of its label on every delivered form of the
// reaction-body and steel-wale reports ("kgf／cm²"), never a text after the
// label field: the field is as wide as the wider system's unit, so a text
// after it stands apart from the narrower one ("N/mm ²").
TEST_F(PrnNoriTest, UnitExponentsSitInTheirLabelsOnEveryForm) {
  int raised = 0;
  ForEachUnitLabel(pf_.Path() / "HanData" / "form",
                   [&](const std::string& form, const report::FormItem& f, const std::string& si,
                       const report::FormItem* next) {
                     if (si.find("²") != std::string::npos || si.find("³") != std::string::npos) ++raised;
                     if (!next || next->x > f.x + f.w + 200) return;
                     EXPECT_FALSE(next->text.rfind("²", 0) == 0 || next->text.rfind("³", 0) == 0)
                         << form << " " << f.name << " followed by \"" << next->text << "\"";
                   });
  EXPECT_GT(raised, 50);
}

// The printed candidate lists of the allowable-stress method: every value
// field sits under its heading, and no column runs into the next.
TEST_F(PrnNoriTest, AllowableStressListColumnsLineUpUnderTheirHeadings) {
  const std::string folder = Data() + "form\\";
  const struct {
    const char* form;
    std::vector<std::pair<const char*, const char*>> cols;
  } lists[] = {
      {"I_1", {{"梁", "梁"}, {"鉄筋径1", "鉄筋"}, {"本数1", "本数"}, {"鉄筋量1", "鉄筋量"}, {"σs", "σs"}, {"σc", "σc"},
               {"τc", "τc"}, {"τo", "τo"}, {"鉄筋径3", "スターラップ"}, {"間隔", "間隔"}, {"判定", "判定"}}},
      {"I_3", {{"鉄筋径1", "鉄筋"}, {"本数1", "本数"}, {"σs", "σs"}, {"判定", "判定"}}},
      {"I_5", {{"梁", "梁"}, {"鉄筋径1", "引張鉄筋"}, {"鉄筋径2", "圧縮鉄筋"}, {"σs", "σs"}, {"σs’", "σs'"},
               {"σc", "σc"}, {"間隔", "間隔"}, {"判定", "判定"}}},
      {"I_7", {{"鉄筋径1", "引張鉄筋"}, {"鉄筋径2", "圧縮鉄筋"}, {"σs’", "σs'"}, {"τo", "τo"}, {"判定", "判定"}}},
  };
  for (const auto& l : lists) {
    const auto form = report::LoadForm(sys::NativePath(folder + l.form + ".jfm"));
    ASSERT_TRUE(form) << l.form;
    const report::FormPage& pg = form->pages[0];
    for (const auto& [stem, head] : l.cols) {
      const report::FormItem* h = nullptr;
      for (const report::FormItem& it : pg.items)
        if (it.kind == report::ItemKind::Text && it.text == head) h = &it;
      const report::FormItem* f1 = pg.Field(std::string(stem) + "_1");
      const report::FormItem* f9 = pg.Field(std::string(stem) + "_9");
      ASSERT_TRUE(h && f1 && f9) << l.form << " " << stem;
      EXPECT_EQ(f1->x, h->x) << l.form << " " << stem;
      EXPECT_EQ(f1->w, h->w) << l.form << " " << stem;
      EXPECT_EQ(f9->x, f1->x) << l.form << " " << stem;
    }
    // The fields of one row, left to right, do not overlap.
    std::vector<const report::FormItem*> row;
    for (const report::FormItem& it : pg.items)
      if (it.kind == report::ItemKind::Field && it.name.size() > 2 && it.name.substr(it.name.size() - 2) == "_1" &&
          it.name != "（tf）_1")
        row.push_back(&it);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    ASSERT_GT(row.size(), 8u) << l.form;
    for (size_t i = 1; i < row.size(); ++i) EXPECT_GE(row[i]->x, row[i - 1]->x + row[i - 1]->w) << l.form << " " << row[i]->name;
  }
}

// The printer dispatcher hands the run to the steel-wale report while a
// steel-wale window's request is on, whatever the reaction-body type; off, it
// writes the report of the type (none for a type without one).
TEST_F(PrnNoriTest, PrintByTypeHandsTheRunToTheSteelWaleReportWhileItsFlagIsOn) {
  vandra::DataInit();
  auto& g = vandra::g;
  g.DataPath = Data();
  const auto run = [&] {
    report::ClearFormCache();
    report::ReportEngine e;
    hanreport::PrinterSettings ps;
    ps.formFolder = Data() + "form\\";
    ps.unit = 2;
    e.Start();
    hanreport::PrinterOut o(e, ps);
    PrnRtn::PrintByType(o);
    e.End();
    return Sheets(e.TakePages());
  };
  g.HanInf.Type_Han = 5;
  g.Wale.HaraReportKind = 0;
  g.Wale.HaraPrintFlag = 1;
  PrnRtn::SetRun(2);
  EXPECT_EQ(run(), (std::vector<std::string>{"OI100_1@800", "OI_1@800"}));
  // The list of the request, not the report of the frame type.
  g.HanInf.Type_Han = 0;
  EXPECT_EQ(run(), (std::vector<std::string>{"OI100_1@800", "OI_1@800"}));
  g.Wale.HaraPrintFlag = 0;
  g.HanInf.Type_Han = 5;
  const auto zivov = run();
  ASSERT_FALSE(zivov.empty());
  EXPECT_EQ(zivov.front(), "G100@800") << "the ZIVOV report, from the values of the ZIVOV screen";
  g.HanInf.Type_Han = 25;
  EXPECT_TRUE(run().empty());
  vandra::DataInit();
}

// The frame's report and list, both ways of spraying, both sections, with
// and without the ground bearing, SI and gravitational: no text drawn over
// another, through the rules of its cell or off the paper.
TEST_F(PrnNoriTest, FramePagesHaveNoTextsOverOneAnother) {
  // Where the form places them so on purpose.
  const std::vector<std::string> deliberate = {};
  std::string all;
  for (int16_t type : {0, 1})
    for (int16_t kind : {1, 2})
      for (int16_t unit : {1, 2})
        for (int variant = 0; variant < 2; ++variant) {
          Frame f(type);
          f.h.Type_Danmen = static_cast<int16_t>(variant);
          f.h.IsSiji = variant ? vb::vbTrue : vb::vbFalse;
          f.h.Siji = 200;
          const report::PageList pl = f.Print(kind, Data(), true, unit);
          const std::string name = "type " + std::to_string(type) + " kind " + std::to_string(kind) + " unit " +
                                   std::to_string(unit) + " variant " + std::to_string(variant);
          ASSERT_FALSE(pl.pages.empty()) << name;
          all += pagecheck::Unexplained(name, pl, deliberate);
        }
  EXPECT_EQ(all, "");
}

}  // namespace
