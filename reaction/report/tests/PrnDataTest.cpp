// The print values against the records and result data they are copied
// from: index 0 of the per-beam arrays by its rule, the plus-one switches,
// the load-sharing section, the computed values (intersections, stirrup
// areas, candidate spacings, the rounded D16 diameter) and the tables of the
// reinforcement kind not in use left alone.
#include <gtest/gtest.h>

#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnData.h"
#include "reaction/report/PrnRtn.h"

using namespace prndata;

namespace {

// Checks that LoadPrintData carries the records and results into PrnValues by the right index,
// switch and rule. Fixture fills the source records with numbers that tell their own place, and
// Src packs the addresses of those records for the loader, so the fixture has to outlive the load.
// Tests compare a loaded PrnValues with the expected numbers; some load again into the same one to
// see what is overwritten and what is kept. The last test goes through the global state of the
// component instead and resets it before and after.
struct Fixture {
  typHanInf h;
  typHan2Inf h2;
  std::array<hanresults::typPrnHari, 2> beams{};
  hanresults::NijiReportValues niji;
  ZivovReportValues zivov;
  // Made anew on each call, so a test can add further sources, such as the D16 diameter or the
  // limit-state results, to its own copy. As the records are passed by address, a change to h or
  // the beams shows in the next load.
  PrintSources Src() {
    PrintSources s;
    s.han = &h;
    s.han2 = &h2;
    s.beams = &beams;
    s.niji = &niji;
    s.zivov = &zivov;
    return s;
  }
  Fixture() {
    h.Chikumei = "北地区";
    h.Sokusenmei = "No.7";
    h.Bikou = "試験";
    h.Type_Han = 1;
    h.FukitukeZai = "モルタル";
    h.Hosei = 1;
    h.Kouzou = 0;
    h.Type_Haikin = 0;
    h.Buntan = 0;
    h.Type_Danmen = 1;
    h.SekkeiAnchor = 300.5f;
    h.HoseiAnchor = 290.25f;
    // Each cell spells its indices: 42 can only come from row 4 of beam 2, so a swapped or shifted
    // index fails the test.
    for (int k = 1; k <= 5; ++k)
      for (int b = 1; b <= 2; ++b) h.WakuKeijou[k][b] = static_cast<float>(10 * k + b);
    // The span counts replace the patterned 11 and 12, because the intersections are worked from
    // them: (3 + 1) x (2 + 1) = 12.
    h.WakuKeijou[1][1] = 3;
    h.WakuKeijou[1][2] = 2;
    // Hundreds give the row and units the section: 201 is the height of section 1, 202 that of
    // section 2.
    for (int k = 1; k <= 6; ++k)
      for (int s = 1; s <= 2; ++s) h.DanmenKeijou[k][s] = static_cast<float>(100 * k + s);
    h.w = {1.5f, 2.5f, 3.5f};
    // Index 0 is deliberately not the value of beam 1: the loader has to pass over the 9 and print
    // 11 there, unlike w, Mmax and Smax, whose own index 0 is used.
    h.p = {9.f, 11.f, 12.f};
    h.Mmax = {20.f, 21.f, 22.f};
    h.Smax = {30.f, 31.f, 32.f};
    h.SmaxX = {0.f, 0.4f, 0.6f};
    h.mmaxc = {0.f, 5.f, 6.f};
    h.mmaxa = {0.f, 7.f, 8.f};
    h.smaxc = {0.f, 15.f, 16.f};
    h.smaxa = {0.f, 17.f, 18.f};
    h.As1 = {0.f, 410.f, 420.f};
    h.As2 = {0.f, 130.f, 140.f};
    h.MmaxHoseiMae = {0.f, 1.f, 2.f};
    h.MmaxHoseichi = {0.f, 3.f, 4.f};
    h.MmaxHoseichiHari = {0.f, 5.f, 6.f};
    h.MmaxHoseichi10 = {0.f, 7.f, 8.f};
    // Slots 2 to 6 are read as σca, τca, τpa, τoa and σsa.
    h.Kyoyou[1] = {0.f, 0.f, 8.f, 0.36f, 0.9f, 1.6f, 180.f};
    h.Shiatsu[1][1] = 18;
    h.Shiatsu[1][2] = 150;
    h.Shiatsu[1][3] = 40;
    h.G_TL_X = 15;
    h2.Zivov_dType = 0;
    h2.Zivov_c = 35.5;
    for (size_t b = 0; b < 2; ++b) {
      auto& r = beams[b];
      // Most values of beam 2 lie 1000 above those of beam 1, for example 1380.1 beside 380.1, so
      // a value taken from the wrong beam is seen at once.
      const float o = b == 0 ? 0.f : 1000.f;
      r.TekkinName = b == 0 ? "D13" : "D16";
      r.TekkinNum = static_cast<int16_t>(3 + b);
      r.TekkinAs = 380.1f + o;
      r.TekkinMenseki = 126.7f + o;
      r.TekkinShuuchou = 4.0f + o;
      r.SigmaS = 150.5f + o;
      // Beam 2 has no stirrup name but still a count, area and pitch, to show that these are
      // loaded whether or not a name is there.
      r.StirrupName = b == 0 ? "D10" : "";
      r.StirrupNum = static_cast<int16_t>(2 + b);
      r.StirrupMenseki = 71.33f;
      r.StirrupPitch = static_cast<int16_t>(200 + b);
      // Read in the order p2, p, k, j, M; the neutral-axis value x comes from Keisuu6.
      r.Keisuu = {0.0031f + o, 0.0062f + o, 0.3f + o, 0.9f + o, 12.f + o};
      r.Keisuu6 = 55.f + o;
      r.TekkinKei = 13.f + o;
      r.TeichakuNaga = 390.f + o;
      r.IsOK = b == 0;
      r.IsStirrupShear = b == 1;
    }
    // One candidate row filled for both kinds of reinforcement: three D13 for single, four D13
    // with two D10 for double. The bar counts 3 and 4 tell which half the loader took.
    beams[0].List[1] = {"D13", 3, 380.1, "D13", 4, 506.8, "D10", 2, 142.7, 150, 120, 6.5, 0.25, 0.8, "D10", "150(300)",
                        true, true};
    // Spacing texts without a number, plain, padded with blanks and empty; each has to load as 0.
    beams[1].List[1].StirrupPitch = "配置不可";
    beams[1].List[2].StirrupPitch = "  配置不可 ";
    beams[1].List[3].StirrupPitch = "";
  }
};

TEST(PrnData, SwitchesIdentificationAndFrameValues) {
  Fixture f;
  PrnValues p;
  LoadPrintData(f.Src(), p);
  EXPECT_EQ(p.PrnChikumei, "北地区");
  EXPECT_EQ(p.PrnSokusenmei, "No.7");
  EXPECT_EQ(p.PrnBikou, "試験");
  // Switches are the code plus one; the moment-correction pair is copied.
  EXPECT_EQ(p.PrnHanType, 2);
  EXPECT_EQ(p.PrnHosei, 2);
  EXPECT_EQ(p.PrnKouzou, 1);
  EXPECT_EQ(p.PrnHaikin, 1);
  EXPECT_EQ(p.PrnBuntan, 1);
  EXPECT_EQ(p.PrnDanmen, 2);
  EXPECT_DOUBLE_EQ(p.PrnTd, 300.5);
  EXPECT_DOUBLE_EQ(p.PrnTdDash, 290.25);
  // PrnWakuKeijou(b, k) is WakuKeijou(k, b).
  EXPECT_DOUBLE_EQ(p.PrnWakuKeijou[2][4], 42);
  EXPECT_DOUBLE_EQ(p.PrnWakuKeijou[1][5], 51);
  // The two lengths come from different beams: row 4 of beam 2 and row 5 of beam 1.
  EXPECT_DOUBLE_EQ(p.PrnL2b, 42);
  EXPECT_DOUBLE_EQ(p.PrnL1, 51);
  // A frame of 3 by 2 spans has 12 intersections.
  EXPECT_DOUBLE_EQ(p.PrnNodeCount, 12);
  EXPECT_DOUBLE_EQ(p.PrnSigmaCa, 8);
  // The source is a float and is widened on loading. 0.36f as a double is not 0.36, so the
  // expected value has to pass through float too or the comparison fails.
  EXPECT_DOUBLE_EQ(p.PrnTauCa, static_cast<double>(0.36f));
  EXPECT_DOUBLE_EQ(p.PrnTaupa, static_cast<double>(0.9f));
  EXPECT_DOUBLE_EQ(p.PrnTauOa, static_cast<double>(1.6f));
  EXPECT_DOUBLE_EQ(p.PrnSigmaSa, 180);
  EXPECT_DOUBLE_EQ(p.PrnSigmaCk, 18);
  EXPECT_DOUBLE_EQ(p.PrnShiatsuU, 150);
  EXPECT_DOUBLE_EQ(p.PrnShiatsuD, 40);
}

TEST(PrnData, IndexZeroFollowsItsRule) {
  Fixture f;
  PrnValues p;
  LoadPrintData(f.Src(), p);
  // Sources with their own index 0.
  EXPECT_DOUBLE_EQ(p.PrnW[0], 1.5);
  EXPECT_DOUBLE_EQ(p.PrnMmax[0], 20);
  EXPECT_DOUBLE_EQ(p.PrnSmax[0], 30);
  EXPECT_DOUBLE_EQ(p.PrnMmax[2], 22);
  // Sources of the two beams only: index 0 is beam 1.
  struct Case {
    const char* name;
    // A reference into p, not a copy, so the table must be built from the same p that was loaded
    // and stay within its life.
    const Beam3& v;
    double beam1, beam2;
  };
  const Case cases[] = {
      {"P", p.PrnP, 11, 12},           {"SmaxX", p.PrnSmaxX, 0.4f, 0.6f},
      {"MmaxC", p.PrnMmaxC, 5, 6},     {"MmaxA", p.PrnMmaxA, 7, 8},
      {"SmaxC", p.PrnSmaxC, 15, 16},   {"SmaxA", p.PrnSmaxA, 17, 18},
      {"Asbar", p.PrnAsbar, 410, 420}, {"Asdashbar", p.PrnAsdashbar, 130, 140},
      {"HoseiMae", p.PrnMmaxHoseiMae, 1, 2}, {"Hoseichi", p.PrnMmaxHoseichi, 3, 4},
      {"HoseichiHari", p.PrnMmaxHoseichiHari, 5, 6}, {"Hoseichi10", p.PrnMmaxHoseichi10, 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.v[0], static_cast<double>(static_cast<float>(c.beam1)));
    EXPECT_DOUBLE_EQ(c.v[1], static_cast<double>(static_cast<float>(c.beam1)));
    EXPECT_DOUBLE_EQ(c.v[2], static_cast<double>(static_cast<float>(c.beam2)));
  }
}

TEST(PrnData, LoadSharingSectionIsSectionTwoOnlyForTheHorizontalBeam) {
  for (int16_t buntan : {0, 1, 2}) {
    SCOPED_TRACE(buntan);
    Fixture f;
    f.h.Buntan = buntan;
    PrnValues p;
    LoadPrintData(f.Src(), p);
    // Sharing code 2, the horizontal beam alone, takes section 2 for index 0: width 102 instead of
    // 101. Codes 0 and 1 take section 1, while index 1 and 2 keep their own sections in every
    // case.
    const double s = buntan == 2 ? 2 : 1;
    EXPECT_DOUBLE_EQ(p.PrnB[0], 100 + s);
    EXPECT_DOUBLE_EQ(p.PrnH[0], 200 + s);
    EXPECT_DOUBLE_EQ(p.PrnD[0], 300 + s);
    EXPECT_DOUBLE_EQ(p.PrnDdash[0], 400 + s);
    EXPECT_DOUBLE_EQ(p.PrnI[0], 500 + s);
    EXPECT_DOUBLE_EQ(p.PrnBeta[0], 600 + s);
    EXPECT_DOUBLE_EQ(p.PrnBSel, 100 + s);
    EXPECT_DOUBLE_EQ(p.PrnHSel, 200 + s);
    EXPECT_DOUBLE_EQ(p.PrnB[1], 101);
    EXPECT_DOUBLE_EQ(p.PrnB[2], 102);
  }
}

TEST(PrnData, FrameMaterialIsTheSprayedMaterialOnlyForTheSprayedFrame) {
  struct Case {
    int16_t type;
    const char* material;
    const char* expected;
  };
  // A sprayed frame whose material is not chosen yet is of the first, mortar.
  const Case cases[] = {{1, "モルタル", "モルタル"}, {1, "", "モルタル"}, {0, "モルタル", "コンクリート"}, {2, "モルタル", "コンクリート"}};
  // The material text counts for type 1 only; types 0 and 2 give concrete even though mortar is
  // recorded.
  for (const Case& c : cases) {
    Fixture f;
    f.h.Type_Han = c.type;
    f.h.FukitukeZai = c.material;
    PrnValues p;
    LoadPrintData(f.Src(), p);
    EXPECT_EQ(p.PrnWakuzai, c.expected) << c.type << " " << c.material;
  }
}

TEST(PrnData, BarDesignOfEachBeam) {
  Fixture f;
  PrnValues p;
  LoadPrintData(f.Src(), p);
  EXPECT_EQ(p.PrnBarName[0], "D13");
  EXPECT_EQ(p.PrnBarName[2], "D16");
  EXPECT_EQ(p.PrnBarName2[2], "D16");
  EXPECT_DOUBLE_EQ(p.PrnBarCount[1], 3);
  EXPECT_DOUBLE_EQ(p.PrnBarCount[2], 4);
  EXPECT_DOUBLE_EQ(p.PrnAs[2], static_cast<double>(1380.1f));
  EXPECT_DOUBLE_EQ(p.PrnAst[0], static_cast<double>(126.7f));
  EXPECT_DOUBLE_EQ(p.PrnU[2], 1004);
  // The steel ratios: p and p' hold the same source value, p2 the other.
  EXPECT_DOUBLE_EQ(p.PrnRatioP[1], static_cast<double>(0.0062f));
  EXPECT_DOUBLE_EQ(p.PrnRatioPdash[1], p.PrnRatioP[1]);
  EXPECT_DOUBLE_EQ(p.PrnRatioP2[1], static_cast<double>(0.0031f));
  EXPECT_DOUBLE_EQ(p.PrnK[2], static_cast<double>(1000.3f));
  EXPECT_DOUBLE_EQ(p.PrnJ[0], static_cast<double>(0.9f));
  EXPECT_DOUBLE_EQ(p.PrnM[0], 12);
  EXPECT_DOUBLE_EQ(p.PrnX[2], 1055);
  // Stirrup area: count x one-bar area of each beam; index 0 is beam 1.
  EXPECT_DOUBLE_EQ(p.PrnStirrupArea[1], static_cast<double>(2.f * 71.33f));
  EXPECT_DOUBLE_EQ(p.PrnStirrupArea[0], p.PrnStirrupArea[1]);
  EXPECT_DOUBLE_EQ(p.PrnStirrupArea[2], static_cast<double>(3.f * 71.33f));
  EXPECT_DOUBLE_EQ(p.PrnStirrupPitch[2], 201);
  EXPECT_EQ(p.PrnStirrupName[2], "");
  // Flags are tested against 0, not 1, so a true value of 1 or -1 passes alike.
  EXPECT_NE(p.PrnStressOK[1], 0);
  EXPECT_EQ(p.PrnStressOK[2], 0);
  EXPECT_EQ(p.PrnShearNote[0], 0);
  EXPECT_NE(p.PrnShearNote[2], 0);
  EXPECT_DOUBLE_EQ(p.PrnLapPhi[2], 1013);
  EXPECT_DOUBLE_EQ(p.PrnLapLd[1], 390);
}

// Leading blanks are skipped and the number stops at the parenthesis, so 125(250) gives 125. Text
// without a leading number gives 0, also when a parenthesis follows it.
TEST(PrnData, CandidateSpacingIsTheNumberBeforeTheParenthesis) {
  EXPECT_DOUBLE_EQ(CandidateSpacing("150("), 150);
  EXPECT_DOUBLE_EQ(CandidateSpacing("125(250)"), 125);
  EXPECT_DOUBLE_EQ(CandidateSpacing(" 12.5("), 12.5);
  EXPECT_DOUBLE_EQ(CandidateSpacing("配置不可"), 0);
  EXPECT_DOUBLE_EQ(CandidateSpacing("  配置不可 "), 0);
  EXPECT_DOUBLE_EQ(CandidateSpacing(""), 0);
  EXPECT_DOUBLE_EQ(CandidateSpacing("可("), 0);
}

TEST(PrnData, CandidateTablesOfTheOtherReinforcementKindAreLeftAlone) {
  Fixture f;
  PrnValues p;
  // Marks put into the tables of double reinforcement before a load for single reinforcement; they
  // must survive it.
  p.PrnListBarNameD[1][0] = "earlier";
  p.PrnListAs2[1][2] = 77;
  LoadPrintData(f.Src(), p);
  EXPECT_EQ(p.PrnListBarName1[1][0], "D13");
  EXPECT_EQ(p.PrnListBarName1[1][1], "D13");
  EXPECT_DOUBLE_EQ(p.PrnListAs1[1][0], 380.1);
  EXPECT_EQ(p.PrnListBarNameD[1][0], "earlier");
  EXPECT_DOUBLE_EQ(p.PrnListAs2[1][2], 77);
  EXPECT_DOUBLE_EQ(p.PrnListStirrupPitch[1][0], 150);
  EXPECT_DOUBLE_EQ(p.PrnListStirrupPitch[1][2], 0);
  EXPECT_DOUBLE_EQ(p.PrnListStirrupPitch[2][2], 0);
  EXPECT_DOUBLE_EQ(p.PrnListStirrupPitch[3][2], 0);
  EXPECT_NE(p.PrnListOK[1][1], 0);
  EXPECT_NE(p.PrnListShearNote[1][0], 0);

  // Double reinforcement: the double tables, the single ones untouched.
  f.h.Type_Haikin = 1;
  // The first load wrote D13 here. Marking the cell again shows that the second load, now for
  // double reinforcement, passes over the single tables.
  p.PrnListBarName1[1][0] = "kept";
  LoadPrintData(f.Src(), p);
  EXPECT_EQ(p.PrnListBarName1[1][0], "kept");
  EXPECT_EQ(p.PrnListBarNameD[1][0], "D13");
  EXPECT_DOUBLE_EQ(p.PrnListBarCountD[1][0], 4);
  EXPECT_EQ(p.PrnListBarName2[1][1], "D10");
  EXPECT_DOUBLE_EQ(p.PrnListAs2[1][0], 142.7);
  // The mark 77 survived the first load but has to go now: the second beam's candidate has no
  // compression area, and the table in use is overwritten with its 0.
  EXPECT_DOUBLE_EQ(p.PrnListAs2[1][2], 0);
  EXPECT_DOUBLE_EQ(p.PrnListSigmaSdash[1][0], 120);
}

TEST(PrnData, ZivovPercentageAndTheRoundedD16Diameter) {
  Fixture f;
  PrnValues p;
  LoadPrintData(f.Src(), p);
  EXPECT_DOUBLE_EQ(p.PrnGTLX, 15.0);
  EXPECT_EQ(p.PrnZivovDType, 0);
  EXPECT_DOUBLE_EQ(p.PrnZivovC, 35.5);
  // Halves go to the even neighbour: 16.5 gives 16 and 17.5 gives 18. Rounding halves up would
  // give 17 for the first.
  const std::pair<double, int16_t> cases[] = {{15.9, 16}, {16.5, 16}, {17.5, 18}, {16.0, 16}};
  for (const auto& [phai, expected] : cases) {
    auto s = f.Src();
    s.barD16Phai = phai;
    LoadPrintData(s, p);
    EXPECT_EQ(p.PrnBarD16, expected) << phai;
  }
}

TEST(PrnData, PrecastAndLimitStateValues) {
  Fixture f;
  // Given in member order: the sixth value, 0.15, is printed as PrnNiji5, and the two numbers
  // after it fill PrnNijiSize.
  f.niji = {"Aタイプ", "KT-1", 250, 1.2, 0.35, 0.15, 1.0, 1.1, false};
  auto res = std::make_shared<CResSeinou>();
  res->Md_Moment = 45.5f;
  res->Vdash_SendanHibi = 12.25f;
  auto item = std::make_shared<CResSeinouItem>();
  auto list = std::make_shared<CResSeinouList>();
  auto k = std::make_shared<CDataSeinouKeisuu>();
  auto s = f.Src();
  // The result objects are optional sources, set on this local copy of the sources and not in the
  // fixture.
  s.resSeinou = res;
  s.resSeinouItem = item;
  s.resSeinouList = list;
  s.seinouKeisuu = k;
  PrnValues p;
  LoadPrintData(s, p);
  EXPECT_EQ(p.PrnNijiType, "Aタイプ");
  EXPECT_EQ(p.PrnNijiKikaku, "KT-1");
  EXPECT_DOUBLE_EQ(p.PrnNiji1, 250);
  EXPECT_DOUBLE_EQ(p.PrnNiji2, 1.2);
  EXPECT_DOUBLE_EQ(p.PrnNiji3, 0.35);
  EXPECT_DOUBLE_EQ(p.PrnNiji5, 0.15);
  EXPECT_DOUBLE_EQ(p.PrnNijiSize[0], 1.0);
  EXPECT_DOUBLE_EQ(p.PrnNijiSize[1], 1.1);
  // The objects are the live ones, not copies.
  EXPECT_EQ(p.PrnResSeinouItem, item);
  EXPECT_EQ(p.PrnResSeinouList, list);
  EXPECT_EQ(p.PrnSeinouKeisuu, k);
  EXPECT_EQ(p.PrnResWakuInf, res->WakuInfo);
  EXPECT_FLOAT_EQ(p.PrnMdMoment, 45.5f);
  EXPECT_FLOAT_EQ(p.PrnVdashSendanHibi, 12.25f);
}

TEST(PrnData, TwoLoadsGiveTheSameValuesAndChangesInBetweenAreUndone) {
  Fixture f;
  // a is loaded once and stays the reference; b is loaded, altered and loaded again, and must
  // equal a afterwards.
  PrnValues a, b;
  LoadPrintData(f.Src(), a);
  LoadPrintData(f.Src(), b);
  b.PrnB[0] = 9999;  // a report overriding a value for its own pages
  b.PrnBarName[0] = "x";
  LoadPrintData(f.Src(), b);
  EXPECT_EQ(a.PrnB, b.PrnB);
  EXPECT_EQ(a.PrnBarName, b.PrnBarName);
  EXPECT_EQ(a.PrnListStirrupPitch, b.PrnListStirrupPitch);
  // Texts are copies: a later change of the source does not reach them.
  f.h.Chikumei = "南地区";
  EXPECT_EQ(b.PrnChikumei, "北地区");
}

TEST(PrnData, TheComponentLoadReadsItsCurrentRecordsAndResults) {
  // The component state is global, so it is reset here and again at the end to keep values from
  // passing between tests.
  vandra::DataInit();
  auto& g = vandra::g;
  g.HanInf.Type_Han = 0;
  g.HanInf.SekkeiAnchor = 420;
  g.HanInf.Shiatsu[1][4] = 350;
  g.Design.ReportOneOverBeta = 1.64f;
  // The results count beams from 0 and the print values from 1, so entry 1 here is read back as
  // PrnBarName[2].
  g.Results.PrnHariData[1].TekkinName = "D19";
  g.Results.Niji.SizeName = "S-2";
  // Takes no sources: the component gathers them from its global state and fills g.Prn, so
  // everything has to be set before this call.
  PrnRtn::LoadPrintData();
  EXPECT_DOUBLE_EQ(g.Prn.PrnTd, 420);
  EXPECT_EQ(g.Prn.PrnWakuzai, "コンクリート");
  EXPECT_DOUBLE_EQ(g.Prn.PrnKasouB, 350);
  EXPECT_DOUBLE_EQ(g.Prn.PrnInvBeta, static_cast<double>(1.64f));
  EXPECT_EQ(g.Prn.PrnBarName[2], "D19");
  EXPECT_EQ(g.Prn.PrnNijiKikaku, "S-2");
  EXPECT_EQ(g.Prn.PrnResSeinouItem, g.Results.ReportSeinouItem);
  EXPECT_EQ(g.Prn.PrnResWakuInf, g.ResSeinou->WakuInfo);
  vandra::DataInit();
}

}  // namespace
