// The candidate search over bar sizes and even counts, the governing forces
// and the section of the verified beam.
#include <gtest/gtest.h>

#include <memory>

#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using lstest::Beam;

// Sizes D10 to D16 of the fixture's beam, every count worked by hand (all
// three: nMax = Int(((220 − 100) / 2 − φ) / (φ + 25) + 1) x 2) = 4):
//   D10 x2: As 142.7, Mud 9.97 (⌈12.96 / 9.97⌉₂ = 1.30) and w 0.551 > wa 0.275: fails;
//   D10 x4: As 285.3, Mu 22.24, Mud 19.34 (0.68); Vcd 27.75, s = min(225, 300) = 225,
//           Vsd 41.51, Vyd 69.26, ⌈57.6 / 69.26 x 1.2⌉₂ = ⌈0.998⌉₂ = 1.00 passes "≦";
//           w 0.224 ≦ 0.275 (0.82); σwpd 67.39 (0.57): the first passing count;
//   D13 x2 fails on the crack width, x4 passes (see the end-to-end test);
//   D16 x2: As 397.2, Mud 26.30 (0.50), Vyd 72.68 (0.96), w 0.225 ≦ wa 0.26 (0.87),
//           c = R(300 − 7.95 − 240) = 52: passes with two bars.
TEST(LimitStateSearch, InteractiveRunListsEverySize) {
  Beam t;
  t.range.IndexMin = 1;
  t.range.IndexMax = 3;
  t.Run();
  ASSERT_EQ(t.res.ResSeinouList->Count(), 3);
  const struct {
    const char* name;
    int16_t n;
    float as, ratioVd, ratioW, s;
  } want[] = {{"D10", 4, 285.3f, 1.00f, 0.82f, 225}, {"D13", 4, 506.8f, 0.98f, 0.53f, 250},
              {"D16", 2, 397.2f, 0.96f, 0.87f, 225}};
  for (int16_t i = 1; i <= 3; ++i) {
    const CResSeinouItem& it = t.Item(i);
    const auto& w = want[i - 1];
    EXPECT_EQ(it.ResTekkinInf->Yobikei(), w.name);
    EXPECT_EQ(it.ResTekkinInf->nMax, 4);
    EXPECT_EQ(it.ResTekkinInf->n, w.n) << w.name;
    EXPECT_FLOAT_EQ(it.ResTekkinInf->TekkinAs(), w.as);
    EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, w.ratioVd) << w.name;
    EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, w.ratioW) << w.name;
    EXPECT_FLOAT_EQ(it.ResStirrupInf->s, w.s) << w.name;
    EXPECT_TRUE(it.IsSougouHantei) << w.name;
  }
  EXPECT_EQ(t.Item(1).ResSendan->SyousaVdFugou, "≦");
  // Interactive: HanOK only, the arrangement fields untouched.
  EXPECT_TRUE(t.autoResult.HanOK);
  EXPECT_TRUE(t.autoResult.Bars.empty());
}

// The automatic design stops at the first passing size, D10 x 4, and hands
// it on; with D10 unusable the first usable size D13 x 4 is chosen. Each
// size tried up to it has its item, as the result screen lists it.
TEST(LimitStateSearch, AutomaticRunTakesTheFirstPassingSize) {
  Beam t;
  t.range.IndexMin = 1;
  t.range.IndexMax = 3;
  t.autoCalc = true;
  t.Run();
  EXPECT_EQ(t.res.ResSeinouList->Count(), 1);
  const hancalc::AutoDesignResultRec& r = t.autoResult;
  EXPECT_TRUE(r.HanOK);
  EXPECT_EQ(r.Bars, "D10");
  EXPECT_EQ(r.BarCnt, 4);
  EXPECT_FLOAT_EQ(r.BarKei, 9.53f);
  EXPECT_FLOAT_EQ(r.BarAs, 285.3f);
  EXPECT_EQ(r.Stirrup, "D10");
  EXPECT_EQ(r.StirrupSpc, 225);
  EXPECT_FLOAT_EQ(r.StirrupKei, 9.53f);
  EXPECT_FLOAT_EQ(r.StirrupAs, 142.7f);

  Beam u;
  u.range.IndexMin = 1;
  u.range.IndexMax = 3;
  u.tables.KoIkeiTable[1].IsUse = false;
  u.autoCalc = true;
  u.Run();
  EXPECT_EQ(u.res.ResSeinouList->Count(), 1);  // no item for the unusable size
  EXPECT_EQ(u.autoResult.Bars, "D13");
  EXPECT_EQ(u.autoResult.BarCnt, 4);
  EXPECT_FLOAT_EQ(u.autoResult.BarAs, 506.8f);
  EXPECT_EQ(u.autoResult.StirrupSpc, 250);

  // At most two bars: D10 x2 and D13 x2 fail on the crack width, D16 x2
  // passes; the sizes tried before it are listed with their verdicts.
  Beam two;
  two.range.IndexMin = 1;
  two.range.IndexMax = 3;
  two.range.MaxNum = 2;
  two.autoCalc = true;
  two.Run();
  ASSERT_EQ(two.res.ResSeinouList->Count(), 3);
  for (int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(two.Item(i).ResTekkinInf->n, 2) << i;
    EXPECT_EQ(two.Item(i).IsSougouHantei, i == 3) << i;
  }
  EXPECT_EQ(two.Item(1).ResMageHibi->SyousaHantei, 0);
  EXPECT_EQ(two.autoResult.Bars, "D16");
  EXPECT_EQ(two.autoResult.BarCnt, 2);

  // Nothing passes: every usable size is listed with its largest count,
  // HanOK false and the other fields as they were.
  Beam none;
  none.range.IndexMin = 1;
  none.range.IndexMax = 3;
  none.max.GoverningMmax = 90;
  none.autoCalc = true;
  none.autoResult.Bars = "前回";
  none.Run();
  EXPECT_FALSE(none.autoResult.HanOK);
  EXPECT_EQ(none.autoResult.Bars, "前回");
  ASSERT_EQ(none.res.ResSeinouList->Count(), 3);
  for (int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(none.Item(i).ResTekkinInf->n, 4) << i;
    EXPECT_FALSE(none.Item(i).IsSougouHantei) << i;
  }

  // Without stirrups (and a light shear force that the mortar carries):
  // no stirrup size, spacing, diameter or area.
  Beam bare;
  bare.stirrup.IsSelect = vb::vbFalse;
  bare.max.GoverningSmax = 20;
  bare.autoCalc = true;
  bare.autoResult.StirrupAs = 7;
  bare.Run();
  EXPECT_TRUE(bare.autoResult.HanOK);
  EXPECT_EQ(bare.autoResult.Stirrup, "");
  EXPECT_EQ(bare.autoResult.StirrupSpc, 0);
  EXPECT_EQ(bare.autoResult.StirrupKei, 0.0f);
  EXPECT_EQ(bare.autoResult.StirrupAs, 0.0f);
}

TEST(LimitStateSearch, GoverningForcesAndSection) {
  struct Case {
    int16_t danmen, buntan;
    float M;
    float b;  // width of the section used
  } cases[] = {
      {0, 0, 15.68f, 300},  // one section, both beams: the larger, R(15.678) = 15.68
      {0, 1, 12.3f, 300},   // the longitudinal beam alone
      {0, 2, 15.68f, 260},  // the transverse beam alone
      {1, 0, 15.68f, 260},  // two sections, both beams: the transverse beam
      {1, 1, 12.3f, 300},
  };
  for (const Case& c : cases) {
    Beam t;
    t.h.Type_Danmen = c.danmen;
    t.h.Buntan = c.buntan;
    t.max.BeamMmax = {12.3f, 15.678f};
    t.max.GoverningMmax = 15.678f;
    t.h.DanmenKeijou[1][2] = 260;  // the transverse beam has its own width ...
    t.h.DanmenKeijou[3][2] = 230;  // ... and depth
    t.h.HaitiLenKeijyou[1][2] = 200;
    t.Run();
    // The serviceability M'd = R(M x 1.0).
    EXPECT_FLOAT_EQ(t.res.Mdash_MageHibi, c.M) << c.danmen << c.buntan;
    // Each beam is verified in its own section, with its own placement width.
    EXPECT_FLOAT_EQ(t.res.WakuInfo->b, c.b) << c.danmen << c.buntan;
    EXPECT_FLOAT_EQ(t.res.WakuInfo->d, c.b == 260 ? 230.0f : 240.0f);
    EXPECT_FLOAT_EQ(t.Item(1).ResTekkinInf->HaitiLen, c.b == 260 ? 200.0f : 220.0f);
  }
}

TEST(LimitStateSearch, BarCountLimit) {
  // L 400, D1 100, φ 15.9 (D16), spacing 40: w = 150 − 15.9 = 134.1,
  // nMax = Int((134.1 / 55.9 + 1) x 2) = Int(6.798) = 6; MaxNum 4 caps it.
  struct Case {
    int16_t maxNum;
    float L;
    int16_t nMax, n;
  } cases[] = {{vb::kNotEnteredInt, 400, 6, -1},
               {4, 400, 4, -1},
               // w = 15 − 15.9 = −0.9: Int((−0.0161 + 1) x 2) = 1, below two bars.
               {vb::kNotEnteredInt, 130, 1, 0},
               // w = −60.9: Int((−1.0894 + 1) x 2) = −1, which becomes 0.
               {vb::kNotEnteredInt, 10, 0, 0}};
  for (const Case& c : cases) {
    Beam t;
    t.range.IndexMin = t.range.IndexMax = 3;
    t.range.MaxNum = c.maxNum;
    t.common.SuiheiAki = 40;
    t.h.HaitiLenKeijyou[1][1] = c.L;
    t.max.GoverningMmax = 200;  // nothing passes: the last count tried stays
    t.Run();
    const CResTekkinInf& bar = *t.Item(1).ResTekkinInf;
    EXPECT_EQ(bar.nMax, c.nMax) << c.L;
    // The even counts up to nMax were tried; below two bars none is.
    EXPECT_EQ(bar.n, c.n < 0 ? c.nMax : c.n) << c.L;
    if (c.nMax < 2) {
      EXPECT_EQ(t.Item(1).ResMoment->Mud, vb::kNotEnteredSng);
    }
  }
  // nMax 5 tries 2 and 4 only: L 330 gives w = 99.1, Int((99.1 / 55.9 + 1) x 2) = Int(5.546) = 5.
  Beam five;
  five.range.IndexMin = five.range.IndexMax = 3;
  five.common.SuiheiAki = 40;
  five.h.HaitiLenKeijyou[1][1] = 330;
  five.max.GoverningMmax = 200;
  five.Run();
  EXPECT_EQ(five.Item(1).ResTekkinInf->nMax, 5);
  EXPECT_EQ(five.Item(1).ResTekkinInf->n, 4);

  // The placement width from the centre cover: 300 − 2 x 60 + 12.7 = 192.7.
  Beam cover;
  cover.h.Type_CalcHaitiLen = 1;
  EXPECT_FLOAT_EQ(basCalcSeinou::GetHaitiLen(0, 2, cover.h, cover.tables), 192.7f);
  cover.h.Type_Han = 2;  // flat block: the width
  EXPECT_FLOAT_EQ(basCalcSeinou::GetHaitiLen(0, 2, cover.h, cover.tables), 300.0f);
}

TEST(LimitStateSearch, ReCheckAfterABarChange) {
  Beam t;
  t.range.IndexMin = 1;
  t.range.IndexMax = 3;
  t.Run();
  // The user puts 2 bars of D19 (row 4) into item 2 (the D13 row of the loop).
  CResTekkinInf& bar = *t.Item(2).ResTekkinInf;
  bar.YobikeiIndex = 4;
  bar.n = 2;
  t.Run(1);
  EXPECT_EQ(t.res.ResSeinouList->Count(), 3);  // nothing appended
  EXPECT_EQ(bar.Yobikei(), "D19");
  EXPECT_EQ(bar.n, 2);
  // nMax and L from the loop's row (D13), the cover from the item's own bar:
  // c = R(300 − (9.55 + 240)) = R(50.45) = 50; As = 2 x 286.5 = 573.0.
  EXPECT_EQ(bar.nMax, 4);
  EXPECT_FLOAT_EQ(bar.c, 50.0f);
  EXPECT_FLOAT_EQ(bar.TekkinAs(), 573.0f);
  // cs = R((220 − 19.1) / 1) = 201.
  EXPECT_FLOAT_EQ(bar.cs, 201.0f);
  // The other items are checked again with their counts and keep their verdicts.
  EXPECT_EQ(t.Item(1).ResTekkinInf->n, 4);
  EXPECT_TRUE(t.Item(1).IsSougouHantei);
  EXPECT_EQ(t.Item(3).ResTekkinInf->n, 2);

  // A count of 0 ("本数に０を設定すると本数を自動で算出します") searches the
  // count of the user's bar again, up to the loop row's nMax: D19 in item 1
  // (the D10 row, nMax 4, though D19's own row gives Int(((60 − 19.1) / 44.1
  // + 1) x 2) = 3). Two bars pass: c = 50, cs = R(220 − 19.1) = 201, p =
  // R(573.0 / 72000) = 0.00796, Mud = R(41.92 / 1.15) = 36.45 (⌈0.3556⌉₂ =
  // 0.36); βp 0.93, Vcd = R(45961.34 / 1.3 N) = 35.35, s1 = ⌊10274614 /
  // 37147⌋ = 276 -> 275, the serviceability Vcd 49.79 exceeds 48 (s2 -> 300),
  // Vsd = R(179.024 x 189.727 / 1000) = 33.97, Vyd = 69.32, ⌈57.6 / 69.32 x
  // 1.2 = 0.99712⌉₂ = 1.00; k 0.315, j 0.895, σse 73.12, w = R(0.00051044 x
  // 327.33) = 0.167, ⌈0.167 / 0.25⌉₂ = 0.67.
  CResTekkinInf& first = *t.Item(1).ResTekkinInf;
  first.YobikeiIndex = 4;
  first.n = 0;
  t.Run(1);
  EXPECT_EQ(first.nMax, 4);
  EXPECT_EQ(first.n, 2);
  EXPECT_FLOAT_EQ(first.c, 50.0f);
  EXPECT_FLOAT_EQ(first.cs, 201.0f);
  const CResSeinouItem& it = t.Item(1);
  EXPECT_FLOAT_EQ(it.ResMoment->Syousa_Mud, 0.36f);
  EXPECT_FLOAT_EQ(it.ResSendan->Vcd, 35.35f);
  EXPECT_FLOAT_EQ(it.ResStirrupInf->s, 275.0f);
  EXPECT_FLOAT_EQ(it.ResSendan->Vyd, 69.32f);
  EXPECT_FLOAT_EQ(it.ResSendan->SyousaVd, 1.00f);
  EXPECT_FLOAT_EQ(it.ResMageHibi->Syousaw, 0.67f);
  EXPECT_TRUE(it.IsSougouHantei);
}

TEST(LimitStateSearch, EmptyRange) {
  Beam t;
  t.range.IndexMin = 5;
  t.range.IndexMax = 4;
  t.autoResult.HanOK = true;
  t.Run();
  EXPECT_EQ(t.res.ResSeinouList->Count(), 0);
  EXPECT_FALSE(t.autoResult.HanOK);
  EXPECT_EQ(t.res.Md_Moment, vb::kNotEnteredSng);
  EXPECT_FLOAT_EQ(t.res.WakuInfo->b, 300.0f);
}

// Two automatic searches on one result (two sections tried by the driver):
// the second writes its candidate of the k-th usable size into item k, as
// the interactive search does, and the item it appends stays unfilled.
// First M = 200: Md = 240 exceeds Mud 17.30 (2 bars) and 32.73 (4 bars), so
// the one size fails; then the fixture's M = 9 passes with 4 bars.
TEST(LimitStateSearch, AutomaticSearchRewritesTheFirstItems) {
  Beam t;
  t.autoCalc = true;
  t.max.GoverningMmax = 200;
  t.Run();
  ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
  EXPECT_FALSE(t.Item(1).IsSougouHantei);
  EXPECT_FALSE(t.autoResult.HanOK);
  t.max.GoverningMmax = 9;
  t.Run();
  ASSERT_EQ(t.res.ResSeinouList->Count(), 2);
  EXPECT_TRUE(t.autoResult.HanOK);
  EXPECT_TRUE(t.Item(1).IsSougouHantei);
  EXPECT_EQ(t.Item(1).ResTekkinInf->n, 4);
  EXPECT_FLOAT_EQ(t.Item(1).ResMoment->Syousa_Mud, 0.40f);
  EXPECT_EQ(t.Item(2).ResTekkinInf->n, vb::kNotEnteredInt);
}

}  // namespace

namespace {

// Every item of two results, as copies of their parts compare (a copy holds
// the bar name that the original only looks up).
bool SameItems(const CResSeinou& a, const CResSeinou& b) {
  CResSeinou x, y;
  x.Copy(a);
  y.Copy(b);
  return !x.ResSeinouList->CheckModify(*y.ResSeinouList);
}

}  // namespace

// The values a section shares between its candidates are worked out once for
// it: each input they depend on must tell one section from another. For
// each input: after a beam that differs in everything, the base beam and the
// beam with that one input changed are each worked out afresh; the base beam
// checked right after the changed one must give its own result again.
TEST(LimitStateSearch, SectionValuesFollowEveryInputTheyDependOn) {
  using Change = void (*)(Beam&);
  const struct {
    const char* name;
    Change change;
  } changes[] = {
      {"fck", [](Beam& t) { t.k.fck = 24; }},
      {"fyk", [](Beam& t) { t.k.fyk = 295; }},
      {"Es", [](Beam& t) { t.k.Es = 190; }},
      {"Ec", [](Beam& t) { t.k.Ec = 25; }},
      {"fwyk", [](Beam& t) { t.k.fwyk = 295; }},
      {"gamma s", [](Beam& t) { t.k.GammaKeisuu->SetGammaS(1, 1.05f); }},
      {"gamma c", [](Beam& t) { t.k.GammaKeisuu->SetGammaC(1, 1.5f); }},
      {"gamma c, serviceability", [](Beam& t) { t.k.GammaKeisuu->SetGammaC(2, 1.2f); }},
      {"gamma b4", [](Beam& t) { t.k.GammaKeisuu->SetGammab(4, 1.5f); }},
      {"b", [](Beam& t) { t.h.DanmenKeijou[1][1] = 320; }},
      {"d", [](Beam& t) { t.h.DanmenKeijou[3][1] = 230; }},
  };
  auto run = [&](Change extra, bool all) {
    auto t = std::make_unique<Beam>();
    t->range.IndexMax = 3;
    if (all)
      for (const auto& c : changes) c.change(*t);
    if (extra) extra(*t);
    t->Run();
    return t;
  };
  for (const auto& c : changes) {
    run(nullptr, true);
    const auto base = run(nullptr, false);
    run(nullptr, true);
    const auto other = run(c.change, false);
    EXPECT_FALSE(SameItems(other->res, base->res)) << c.name;
    EXPECT_TRUE(SameItems(run(nullptr, false)->res, base->res)) << c.name;
  }
}

// A renewed record is a new one; an item someone keeps is not handed out
// again and keeps its values.
TEST(LimitStateSearch, RenewedRecordIsNewAndKeptItemsStay) {
  Beam t;
  t.range.IndexMax = 3;
  t.Run();
  ASSERT_GE(t.res.ResSeinouList->Count(), 2);
  const std::shared_ptr<CResSeinouItem> kept = t.res.ResSeinouList->item(1);
  CResSeinouItem copy, now;
  copy.Copy(*kept);
  t.res.Renew();
  EXPECT_FALSE(t.res.CheckModify(CResSeinou()));
  EXPECT_EQ(t.res.ResSeinouList->Count(), 0);
  t.Run();
  EXPECT_NE(t.res.ResSeinouList->item(1), kept);
  now.Copy(*kept);
  EXPECT_FALSE(now.CheckModify(copy));

  // Renewed items give the result of new ones.
  Beam fresh;
  fresh.range.IndexMax = 3;
  fresh.Run();
  EXPECT_TRUE(SameItems(t.res, fresh.res));
}

// A frame of a gravitational project: the reaction-force calculation gives
// its forces in tf.m and tf, the check works in kN.m and kN. M 0.918 tf.m
// x 9.80665 = 9.0025 -> 9.00 kN.m and V 4.895 tf x 9.80665 = 48.0036 ->
// 48.00 kN: the fixture's SI beam, the same design forces (M'd 9.00 x 1.2 =
// 10.80, V'd 48.00 x 1.2 = 57.60) and the same candidates.
TEST(LimitStateSearch, GravitationalForcesAreCheckedInKiloNewtons) {
  Beam si;
  si.range.IndexMax = 3;
  si.Run();
  Beam grav;
  grav.range.IndexMax = 3;
  grav.unitFlag = 0;
  grav.max.BeamMmax = {0.918f, 0.765f};
  grav.max.BeamSmax = {4.895f, 4.079f};
  grav.max.GoverningMmax = 0.918f;
  grav.max.GoverningSmax = 4.895f;
  grav.Run();
  EXPECT_FLOAT_EQ(grav.res.Mdash_Moment, 10.80f);
  EXPECT_FLOAT_EQ(grav.res.Vdash_Sendan, 57.60f);
  EXPECT_FLOAT_EQ(grav.res.Md_MageHibi, 9.00f);
  EXPECT_FLOAT_EQ(grav.res.Vd_SendanHibi, 48.00f);
  EXPECT_TRUE(SameItems(grav.res, si.res));

  // The design state hands its unit system on.
  hancalc::DesignState st;
  st.UnitFlag = 0;
  EXPECT_EQ(basCalcSeinou::InputFromDesign(grav.h, st, grav.k, grav.tables).UnitFlag, 0);
  st.UnitFlag = 1;
  EXPECT_EQ(basCalcSeinou::InputFromDesign(grav.h, st, grav.k, grav.tables).UnitFlag, 1);
}
