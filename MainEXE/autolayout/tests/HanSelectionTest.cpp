#include "MainEXE/autolayout/HanSelection.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace han_selection_test {

using namespace autolayout;

namespace {

// The reaction-body component stand-in: each family answers through a
// function of the request and records what it was asked.
struct FakeHan : IHanComponent {
  int16_t type = 1;
  std::vector<typHanAutoN> askedN;
  std::vector<typHanAutoH> askedH;
  std::vector<typHanAutoJ> askedJ;
  std::vector<typHanAutoR> askedR;
  std::vector<typHanAutoG> askedG;
  std::vector<typHanAuto2> asked2;
  std::function<bool(const typHanAutoH&)> okH = [](const typHanAutoH&) { return true; };
  std::function<bool(const typHanAutoG&)> okG = [](const typHanAutoG&) { return true; };
  bool okN = true;
  typHanAuto2 answer2{};
  int handedBack = 0;

  int16_t HanType() override { return type; }
  void HanData(const typHanInf&) override { ++handedBack; }
  typHanAutoN ExecCalcAN(typHanInf&, const typHan2Inf&, typHanAutoN& r, DataContener&) override {
    askedN.push_back(r);
    typHanAutoN o = r;
    o.HanOK = okN ? -1 : 0;
    o.b = 300;
    o.h = 250;
    return o;
  }
  typHanAutoH ExecCalcAH(typHanInf&, const typHan2Inf&, typHanAutoH& r, DataContener&) override {
    askedH.push_back(r);
    typHanAutoH o = r;
    o.HanOK = okH(r) ? -1 : 0;
    o.b = 400;
    o.h = 150;
    return o;
  }
  typHanAutoJ ExecCalcAJ(typHanInf&, const typHan2Inf&, typHanAutoJ& r, DataContener&) override {
    askedJ.push_back(r);
    typHanAutoJ o = r;
    o.HanOK = -1;
    return o;
  }
  typHanAutoR ExecCalcAR(typHanInf&, const typHan2Inf&, typHanAutoR& r, DataContener&) override {
    askedR.push_back(r);
    typHanAutoR o = r;
    o.HanOK = -1;
    o.b = 350.5f;
    o.h = 200;
    return o;
  }
  typHanAutoG ExecCalcAG(typHanInf&, typHan2Inf&, typHanAutoG& r) override {
    askedG.push_back(r);
    typHanAutoG o = r;
    o.HanOK = okG(r) ? -1 : 0;
    o.HanHaba = r.value[1];
    o.HanTakasa = 0.3f;
    return o;
  }
  typHanAuto2 ExecCalcA2(typHanInf&, const typHan2Inf&, typHanAuto2& r) override {
    asked2.push_back(r);
    typHanAuto2 o = answer2;
    return o;
  }
};

// One case: ranges with their rows and margins, spacings a and b.
struct Case {
  LayoutConditions lc;
  typHanInf han{};
  typHan2Inf han2{};
  FakeHan comp;
  Placement pl;
  TypKekka kekka{};
  double a = 2.0, b = 2.5;

  void Range(int r, int16_t rows, double top, double bottom, double face) {
    pl.rangeRowCount[static_cast<size_t>(r)] = rows;
    pl.margins[static_cast<size_t>(r)] = {top, bottom, face};
    for (int i = 0; i < rows; ++i) pl.rows.push_back({});
  }
  // Runs the choice; code 0 when a body was found.
  int16_t Run(HanSelection*& out) {
    sel = std::make_unique<HanSelection>(
        HanSelectionSetup{&lc, &han, &han2, nullptr, nullptr, &comp});
    HanRequest q;
    q.kekka = &kekka;
    q.placement = &pl;
    q.a = a;
    q.b = b;
    out = sel.get();
    return sel->AutoCalcHanryoku(q);
  }
  int16_t Run() {
    HanSelection* s;
    return Run(s);
  }
  const typHanHaniKekka& K(int r) const { return sel->HaniKekka()[static_cast<size_t>(r)]; }
  std::unique_ptr<HanSelection> sel;
};

typAutoCalcLen Fixed(double v) { return {0, v, 0}; }

void FrameOverhangs(LayoutConditions& lc, double up, double down) {
  lc.AutoCalcHanN.HaridashiUe = Fixed(up);
  lc.AutoCalcHanN.HaridashiShita = Fixed(down);
  lc.AutoCalcHanN.HaridashiHidari = Fixed(0.4);
  lc.AutoCalcHanN.HaridashiMigi = Fixed(0.4);
}

}  // namespace

TEST(HanSelection, FrameOfOneRangeStoresSectionsAndUncoveredArea) {
  Case c;
  c.comp.type = 1;
  FrameOverhangs(c.lc, 0.5, 0.5);
  c.lc.AutoCalcHanN.SpanNum = 4;
  c.Range(0, 4, 1.0, 1.0, 12.0);
  HanSelection* s;
  ASSERT_EQ(c.Run(s), 0);
  const typHanHaniKekka& k = c.K(0);
  // (12.0 - (0.5 + 0.5 + 3 x 2.5)) x 10 = 35.0 m².
  EXPECT_FLOAT_EQ(static_cast<float>(k.UncoveredArea), 35.0f);
  EXPECT_EQ(k.RowSpanCount, 3);
  EXPECT_DOUBLE_EQ(k.Length1, 0.5);
  EXPECT_DOUBLE_EQ(k.Length2, 0.5);
  EXPECT_FLOAT_EQ(k.BodyWidth, 300);
  EXPECT_FLOAT_EQ(k.BodyHeight, 250);
  EXPECT_EQ(k.HanSpanCount, 4);
  EXPECT_EQ(k.RangeCount, 1);
  ASSERT_EQ(c.comp.askedN.size(), 1u);
  EXPECT_EQ(c.comp.askedN[0].ln[1], 3);
  EXPECT_EQ(c.comp.askedN[0].ln[2], 4);
  EXPECT_FLOAT_EQ(c.comp.askedN[0].l[1], 2.5f);
  EXPECT_FLOAT_EQ(c.comp.askedN[0].l[2], 2.0f);
  EXPECT_EQ(c.comp.handedBack, 1);
  const HanChoice ch = s->Select({&c.kekka, &c.pl, nullptr, c.a, c.b, 0});
  ASSERT_EQ(ch.rowSection.size(), 4u);
  for (const auto& sec : ch.rowSection) EXPECT_EQ(sec, (std::array<double, 2>{250, 300}));
  ASSERT_TRUE(ch.hani);
  EXPECT_FLOAT_EQ(static_cast<float>((*ch.hani)[0].UncoveredArea), 35.0f);
}

TEST(HanSelection, UsedRangesAreFoundByTheirOwnIndex) {
  // Range 0 unused, ranges 1 and 2 used: the designs go to ranges 1 and 2,
  // each with its own rows, and no range is designed with -1 rows.
  Case c;
  c.comp.type = 1;
  FrameOverhangs(c.lc, 0.5, 0.5);
  c.Range(1, 3, 1.0, 1.0, 9.0);
  c.Range(2, 2, 1.0, 1.0, 6.0);
  ASSERT_EQ(c.Run(), 0);
  ASSERT_EQ(c.comp.askedN.size(), 2u);
  EXPECT_EQ(c.comp.askedN[0].ln[1], 2);
  EXPECT_EQ(c.comp.askedN[1].ln[1], 1);
  EXPECT_EQ(c.K(1).RowSpanCount, 2);
  EXPECT_EQ(c.K(2).RowSpanCount, 1);
  EXPECT_FLOAT_EQ(c.K(0).BodyWidth, 0);
  EXPECT_EQ(c.K(0).RangeCount, 2);
  EXPECT_EQ(c.K(2).RangeCount, 2);
  // (9 - (1 + 2 x 2.5)) x 10 = 30; (6 - (1 + 2.5)) x 10 = 25.
  EXPECT_FLOAT_EQ(static_cast<float>(c.K(1).UncoveredArea), 30.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(c.K(2).UncoveredArea), 25.0f);
}

TEST(HanSelection, FrameOverhangsAgainstTheMargins) {
  struct Row {
    int16_t cut;
    double minH, up, top;
    int16_t code;
    float usedUp;  // overhang above handed to the design (0: none designed)
  };
  const Row rows[] = {
      {0, 0.0, 0.80, 0.75, 1, 0},      // too long, not cut
      {-1, 0.30, 0.80, 0.50, 0, 0.5f},  // cut to the margin
      {-1, 0.30, 0.80, 0.20, 1, 0},     // cut below the minimum
      {0, 0.0, 0.70, 0.75, 0, 0.7f},    // fits as it is
  };
  for (const Row& r : rows) {
    Case c;
    c.comp.type = 2;
    FrameOverhangs(c.lc, r.up, 0.5);
    c.lc.AutoCalcHanN.HaridashiCut = r.cut;
    c.lc.AutoCalcHanN.MinHaridashi = r.minH;
    c.Range(0, 3, r.top, 1.0, 9.0);
    EXPECT_EQ(c.Run(), r.code) << r.up << " " << r.top;
    if (r.usedUp > 0) {
      ASSERT_EQ(c.comp.askedN.size(), 1u);
      EXPECT_FLOAT_EQ(c.comp.askedN[0].la[1], r.usedUp);
    } else {
      EXPECT_TRUE(c.comp.askedN.empty());
    }
  }
}

TEST(HanSelection, FrameOnAnElasticFoundationSpansHalfTheSpacingEachWay) {
  // Beam on an elastic foundation, a = 2.0, b = 3.0: the design gets
  // la1 = lb1 = b / 2 = 1.5 and la2 = lb2 = a / 2 = 1.0, whatever the
  // overhang conditions say (0.5 above and below, 0.4 left and right).
  // The record keeps the conditions' overhangs in Length1 / Length2 and the
  // half spacings in its side overhangs, left a / 2 = 1.0, right b / 2 = 1.5.
  // Uncovered: (12 - (1.5 + 1.5 + 2 x 3.0)) x 10 = 30.
  for (int16_t type : {1, 5}) {
    Case c;
    c.comp.type = type;
    c.han.Kouzou = 1;
    c.a = 2.0;
    c.b = 3.0;
    FrameOverhangs(c.lc, 0.5, 0.5);
    c.lc.AutoCalcHanR.HaridashiUe = Fixed(0.5);
    c.lc.AutoCalcHanR.HaridashiShita = Fixed(0.5);
    c.lc.AutoCalcHanR.HaridashiHidari = Fixed(0.4);
    c.lc.AutoCalcHanR.HaridashiMigi = Fixed(0.4);
    c.Range(0, 3, 2.0, 2.0, 12.0);
    ASSERT_EQ(c.Run(), 0) << type;
    const HanDir2Sng la = type == 1 ? c.comp.askedN.at(0).la : c.comp.askedR.at(0).la;
    const HanDir2Sng lb = type == 1 ? c.comp.askedN.at(0).lb : c.comp.askedR.at(0).lb;
    EXPECT_FLOAT_EQ(la[1], 1.5f) << type;
    EXPECT_FLOAT_EQ(lb[1], 1.5f) << type;
    EXPECT_FLOAT_EQ(la[2], 1.0f) << type;
    EXPECT_FLOAT_EQ(lb[2], 1.0f) << type;
    const typHanHaniKekka& k = c.K(0);
    EXPECT_DOUBLE_EQ(k.Length1, 0.5) << type;
    EXPECT_DOUBLE_EQ(k.Length2, 0.5) << type;
    EXPECT_DOUBLE_EQ(k.LeftOverhang, 1.0) << type;
    EXPECT_DOUBLE_EQ(k.RightOverhang, 1.5) << type;
    EXPECT_FLOAT_EQ(static_cast<float>(k.UncoveredArea), 30.0f) << type;
  }
}

TEST(HanSelection, FrameFailuresKeepTheLastCode) {
  // Range 0 finds no section (2); range 1 then fails its overhang: 1.
  Case c;
  c.comp.type = 1;
  c.comp.okN = false;
  FrameOverhangs(c.lc, 0.5, 0.5);
  c.Range(0, 3, 1.0, 1.0, 9.0);
  c.Range(1, 2, 0.3, 1.0, 6.0);
  EXPECT_EQ(c.Run(), 1);
  EXPECT_EQ(c.comp.askedN.size(), 1u);
  // Had range 1's overhang fitted it stays 2 and range 1 is not designed.
  Case d;
  d.comp.type = 1;
  d.comp.okN = false;
  FrameOverhangs(d.lc, 0.5, 0.5);
  d.Range(0, 3, 1.0, 1.0, 9.0);
  d.Range(1, 2, 1.0, 1.0, 6.0);
  EXPECT_EQ(d.Run(), 2);
  EXPECT_EQ(d.comp.askedN.size(), 1u);
  // A range without rows is not designed: code 2.
  Case e;
  e.comp.type = 1;
  FrameOverhangs(e.lc, 0.5, 0.5);
  e.Range(0, 0, 1.0, 1.0, 9.0);
  EXPECT_EQ(e.Run(), 2);
  EXPECT_TRUE(e.comp.askedN.empty());
}

TEST(HanSelection, ContinuousPlateRoundsItsWidthPerRow) {
  Case c;
  c.comp.type = 5;
  c.lc.AutoCalcHanR.HaridashiUe = Fixed(0.5);
  c.lc.AutoCalcHanR.HaridashiShita = Fixed(0.5);
  c.lc.AutoCalcHanR.YokoSpanNum = 3;
  c.kekka.AncRyoku = 410;
  c.Range(0, 2, 1.0, 1.0, 6.0);
  HanSelection* s;
  ASSERT_EQ(c.Run(s), 0);
  ASSERT_EQ(c.comp.askedR.size(), 1u);
  EXPECT_EQ(c.comp.askedR[0].ln[2], 3);
  EXPECT_FLOAT_EQ(c.K(0).DesignTd, 410);
  EXPECT_FLOAT_EQ(c.K(0).BodyWidth, 350.5f);
  EXPECT_EQ(c.K(0).HanSpanCount, 3);
  const HanChoice ch = s->Select({&c.kekka, &c.pl, nullptr, c.a, c.b, 0});
  // 350.5 rounds half to even: 350.
  EXPECT_EQ(ch.rowSection[1], (std::array<double, 2>{200, 350}));
}

TEST(HanSelection, BlockSizesAreHeldAgainstTheFirstRange) {
  // Flat and cross block 1.2 x 1.0 m: half the side, 0.6 m, fits range 0
  // (margins 1.0) and the one design goes to range 1 as well, though range
  // 1's top margin is 0.5.
  for (int16_t type : {3, 4}) {
    Case c;
    c.comp.type = type;
    c.han.Type_Han = static_cast<int16_t>(type - 1);
    c.lc.AutoCalcHanH.HaichiType = 0;
    c.lc.AutoCalcHanH.TateLen = Fixed(1.2);
    c.lc.AutoCalcHanH.YokoLen = Fixed(1.0);
    c.lc.AutoCalcHanJ.HaichiType = 0;
    c.lc.AutoCalcHanJ.TateLen = Fixed(1.2);
    c.lc.AutoCalcHanJ.YokoLen = Fixed(1.0);
    c.Range(0, 3, 1.0, 1.0, 9.0);
    c.Range(1, 2, 0.5, 1.0, 6.0);
    ASSERT_EQ(c.Run(), 0) << type;
    EXPECT_EQ(c.comp.askedH.size() + c.comp.askedJ.size(), 1u) << type;
    EXPECT_DOUBLE_EQ(c.K(1).Length1, 1.2) << type;
    EXPECT_DOUBLE_EQ(c.K(1).Length2, 1.0) << type;
    EXPECT_EQ(c.K(1).RowSpanCount, 1) << type;
    // Flat block: (6 - (1 x 2.5 + 1.2)) x 10 = 23; cross block:
    // (6 - (1 x 2.5 + 0.6 + 0.6)) x 10 = 23 as well.
    EXPECT_FLOAT_EQ(static_cast<float>(c.K(1).UncoveredArea), 23.0f) << type;
  }
  // Range 0 too tight (top 0.5 < 0.6): code 1, whatever range 1 holds.
  Case c;
  c.comp.type = 3;
  c.han.Type_Han = 2;
  c.lc.AutoCalcHanH.HaichiType = 0;
  c.lc.AutoCalcHanH.TateLen = Fixed(1.2);
  c.lc.AutoCalcHanH.YokoLen = Fixed(1.0);
  c.Range(0, 3, 0.5, 1.0, 9.0);
  c.Range(1, 2, 2.0, 2.0, 6.0);
  EXPECT_EQ(c.Run(), 1);
  EXPECT_EQ(c.comp.askedH.size(), 1u);  // the component is still asked
  EXPECT_FLOAT_EQ(c.comp.askedH[0].la[1], 0.6f);
  EXPECT_FLOAT_EQ(c.K(1).BodyWidth, 0);
}

TEST(HanSelection, FlatBlockChecksDecideTheCode) {
  struct Row {
    int16_t method;
    double t, u;  // lengths (method 0) or clear spacings (method 1)
    double top;
    int16_t code;
  };
  const Row rows[] = {
      {1, 0.5, 2.0, 1.0, 2},  // a 2.0 less 2.0 clear: no side
      {0, 1.2, 1.0, 0.5, 1},  // half side over the top margin
      {0, 1.2, 2.5, 0.5, 3},  // and the side longer than a: the last check decides
      {0, 1.0, 1.0, 1.0, 0},
  };
  for (const Row& r : rows) {
    Case c;
    c.comp.type = 25;
    c.han.Type_Han = hantype::Universal;
    c.lc.AutoCalcHanHU.HaichiType = r.method;
    if (r.method == 0) {
      c.lc.AutoCalcHanHU.TateLen = Fixed(r.t);
      c.lc.AutoCalcHanHU.YokoLen = Fixed(r.u);
    } else {
      c.lc.AutoCalcHanHU.TateAki = Fixed(r.t);
      c.lc.AutoCalcHanHU.YokoAki = Fixed(r.u);
    }
    c.Range(0, 3, r.top, 1.0, 9.0);
    EXPECT_EQ(c.Run(), r.code) << r.t << " " << r.u;
    if (r.code == 2) {
      EXPECT_TRUE(c.comp.askedH.empty());
      EXPECT_FLOAT_EQ(c.K(0).BodyWidth, 0);
    }
  }
}

TEST(HanSelection, FlatBlockByBearingGrowsToAnEvenCentimetreSide) {
  // a = 1.55: the square grows 0.5, 0.6, ... and the horizontal side stops
  // at 1.54 m; the component passes once the side reaches it.
  Case c;
  c.comp.type = 3;
  c.han.Type_Han = 2;
  c.a = 1.55;
  c.b = 3.0;
  c.lc.AutoCalcHanH.HaichiType = 2;
  c.comp.okH = [](const typHanAutoH& r) { return r.la[2] * 2 > 1.539f; };
  c.Range(0, 3, 2.0, 2.0, 9.0);
  ASSERT_EQ(c.Run(), 0);
  EXPECT_DOUBLE_EQ(c.K(0).Length2, 1.54);
  EXPECT_DOUBLE_EQ(c.K(0).Length1, 1.6);
  // 0.5 .. 1.5 is eleven rounds, then 1.6 x 1.54.
  EXPECT_EQ(c.comp.askedH.size(), 12u);

  // Range 0 cannot hold the start square: the choice stops at once.
  Case d;
  d.comp.type = 3;
  d.han.Type_Han = 2;
  d.lc.AutoCalcHanH.HaichiType = 2;
  d.Range(0, 2, 0.2, 2.0, 6.0);
  d.Range(1, 2, 2.0, 2.0, 6.0);
  EXPECT_EQ(d.Run(), 1);
  EXPECT_TRUE(d.comp.askedH.empty());

  // Every range grows within range 0's margins (0.3: the side stops at
  // 0.6 m), even range 1 with margins 2.0. Range 0 finds nothing; range 1
  // passes on its first round: the case counts as found.
  Case e;
  e.comp.type = 3;
  e.han.Type_Han = 2;
  e.lc.AutoCalcHanH.HaichiType = 2;
  int calls = 0;
  // Passes a 0.5 m side, though not on the very first call.
  e.comp.okH = [&calls](const typHanAutoH& r) { return ++calls > 1 && r.la[1] < 0.26f; };
  e.Range(0, 2, 0.3, 2.0, 6.0);
  e.Range(1, 2, 2.0, 2.0, 6.0);
  EXPECT_EQ(e.Run(), 0);
  // Range 0: 0.5 x 0.5, then 0.6 x 0.6 (t / 2 = 0.3 reaches the margin and
  // is fixed at 2 x 0.30), 0.6 x 0.7, ... until u is fixed at a = 2.0:
  // 0.6 x 2.0 fails with both sides fixed.
  EXPECT_DOUBLE_EQ(e.K(0).Length1, 0.6);
  EXPECT_DOUBLE_EQ(e.K(0).Length2, 2.0);
  EXPECT_FLOAT_EQ(e.K(0).BodyWidth, 0);
  // Range 1 starts at 0.5 x 0.5 and passes there.
  EXPECT_DOUBLE_EQ(e.K(1).Length1, 0.5);
  EXPECT_FLOAT_EQ(e.K(1).BodyWidth, 400);
  // (6 - (1 x 2.5 + 0.5)) x 10 = 30.
  EXPECT_FLOAT_EQ(static_cast<float>(e.K(1).UncoveredArea), 30.0f);
}

TEST(HanSelection, ZivovSizesFollowASingleCounter) {
  struct Row {
    double b, a;
    int16_t cond;
    std::vector<float> first, last;  // first and last sizes tried
    size_t count;
  };
  // b 3.4 (margins 2.0: vmax 3.4 -> 3.0), a 2.26 -> 2.2: side 2.2. The
  // counter is a Single less 0.1f each step: from 2.2 it reaches 1.0
  // (2.2, 2.1, ..., 1.0: 13 sizes); from 1.5 it falls just below 1.0 after
  // 1.1 (1.5 .. 1.1: 5 sizes); up from 1.0 it passes 1.5 just above 1.4.
  const Row rows[] = {
      {3.4, 2.26, 0, {2.2f}, {1.0f}, 13},
      {3.4, 1.5, 0, {1.5f}, {1.1f}, 5},
      {3.4, 1.5, 1, {1.0f}, {1.4f}, 5},
  };
  for (const Row& r : rows) {
    Case c;
    c.comp.type = 6;
    c.b = r.b;
    c.a = r.a;
    c.lc.AutoCalcHan2.HaichiType = r.cond;
    c.comp.okG = [](const typHanAutoG&) { return false; };
    c.Range(0, 2, 2.0, 2.0, 6.0);
    EXPECT_EQ(c.Run(), 2);
    ASSERT_EQ(c.comp.askedG.size(), r.count) << r.a;
    EXPECT_FLOAT_EQ(c.comp.askedG.front().value[1], r.first[0]);
    EXPECT_FLOAT_EQ(c.comp.askedG.back().value[1], r.last[0]);
  }
  // Drilling class by the drilling diameter; a passing size is stored.
  for (double drill : {99.0, 100.0}) {
    Case c;
    c.comp.type = 6;
    c.kekka.sakukoukei = drill;
    c.Range(0, 2, 2.0, 2.0, 6.0);
    c.comp.okG = [](const typHanAutoG& g) { return g.value[1] <= 1.5f; };
    c.lc.AutoCalcHan2.HaichiType = 0;
    c.a = 2.0;
    ASSERT_EQ(c.Run(), 0);
    EXPECT_EQ(c.han.G_Type_Saku, drill < 100 ? 0 : 1);
    EXPECT_FLOAT_EQ(c.K(0).BodyWidth, 1.5f);
    EXPECT_FLOAT_EQ(c.K(0).BodyHeight, 300);
  }
  // Too little room: code 1.
  Case c;
  c.comp.type = 6;
  c.b = 0.9;
  c.Range(0, 2, 2.0, 2.0, 6.0);
  EXPECT_EQ(c.Run(), 1);
}

TEST(HanSelection, ProductsAndTheDispatch) {
  Case c;
  c.comp.type = 7;
  c.comp.answer2.HanOK = 0;
  c.comp.answer2.ErrIndex = 3;
  c.Range(0, 2, 0.4, 0.6, 6.0);
  EXPECT_EQ(c.Run(), 3);
  ASSERT_EQ(c.comp.asked2.size(), 1u);
  // The smallest margin of the used ranges: 0.4, doubled.
  EXPECT_FLOAT_EQ(c.comp.asked2[0].Haridashi, 0.8f);
  EXPECT_FLOAT_EQ(c.comp.asked2[0].l[1], 0.8f);

  Case d;
  d.comp.type = 12;
  d.comp.answer2.HanOK = -1;
  d.comp.answer2.HanYobina = "KTB-1";
  d.comp.answer2.HanSize = {0, 1.2f, 1.2f};
  d.comp.answer2.HanHeight = 0.25f;
  d.Range(0, 3, 2.0, 2.0, 9.0);
  HanSelection* s;
  ASSERT_EQ(d.Run(s), 0);
  const HanChoice ch = s->Select({&d.kekka, &d.pl, nullptr, d.a, d.b, 0});
  EXPECT_EQ(ch.productName, "KTB-1");
  EXPECT_FLOAT_EQ(ch.size1, 1.2f);
  EXPECT_DOUBLE_EQ(ch.bodyHeight, 250);
  // (9 - (2 x 2.5 + 1.2)) x 10 = 28.
  EXPECT_NEAR(d.K(0).UncoveredArea, 28.0, 1e-5);

  // Type 0 (or below) goes to the product choice, 25 to the flat blocks.
  Case e;
  e.comp.type = 0;
  e.comp.answer2.HanOK = 0;
  e.comp.answer2.ErrIndex = 2;
  e.Range(0, 2, 2.0, 2.0, 6.0);
  EXPECT_EQ(e.Run(), 2);
  EXPECT_EQ(e.comp.asked2.size(), 1u);
}

TEST(HanSelection, ProductWithTheClearSpacingGivenWorkedByHand) {
  // b = 2.5, a = 2.0; clear spacing 0.2 x b = 0.5 vertically, 0.3 m
  // across: vlen = 2.0, hlen = 1.7. Smallest margin 0.8 (range 1's top):
  // vlen / 2 = 1.0 > 0.8, so the room along the slope is 2 x 0.8 = 1.6.
  Case c;
  c.comp.type = 17;
  c.lc.AutoCalcHan2.HaichiType = 2;
  c.lc.AutoCalcHan2.TateAki = {1, 0, 0.2};
  c.lc.AutoCalcHan2.YokoAki = {0, 0.3, 0};
  c.han.intKoalaUnpanCheck = 2;
  c.han.sngKoalaUnpan[2] = 15.5f;
  c.han.intKoalaKoubaiCheck = 1;
  c.han.sngKoalaKoubai[1] = 30;
  c.han.intKoalaDoshitu = 3;
  c.comp.answer2.HanOK = -1;
  c.comp.answer2.HanYobina = "K-1200";
  c.comp.answer2.HanSize = {0, 1.2f, 1.0f};
  c.comp.answer2.HanHeight = 0.15f;
  c.Range(0, 3, 1.0, 1.2, 9.0);
  c.Range(1, 2, 0.8, 1.5, 6.0);
  ASSERT_EQ(c.Run(), 0);
  ASSERT_EQ(c.comp.asked2.size(), 1u);
  const typHanAuto2& q = c.comp.asked2[0];
  EXPECT_FLOAT_EQ(q.Haridashi, 1.6f);
  EXPECT_FLOAT_EQ(q.ancSpan[1], 2.0f);
  EXPECT_FLOAT_EQ(q.ancSpan[2], 1.7f);
  EXPECT_FLOAT_EQ(q.l[1], 1.6f);
  EXPECT_FLOAT_EQ(q.l[2], 1.7f);
  EXPECT_EQ(q.Condition, 2);
  for (int r : {0, 1}) {
    SCOPED_TRACE(r);
    const typHanHaniKekka& k = c.K(r);
    EXPECT_EQ(k.RowSpanCount, r == 0 ? 2 : 1);
    EXPECT_DOUBLE_EQ(k.Length1, 1.2f);
    EXPECT_DOUBLE_EQ(k.Length2, 1.0f);
    EXPECT_EQ(k.ProductName, "K-1200");
    EXPECT_FLOAT_EQ(k.BodyHeight, 150);
    EXPECT_FLOAT_EQ(k.KoalaUnpan, 15.5f);
    EXPECT_FLOAT_EQ(k.KoalaKoubai, 30);
    EXPECT_EQ(k.KoalaDoshitu, 3);
  }
  // Covered per 10 m: (2 x 2.5 + 1.2) x 10 = 62 and (2.5 + 1.2) x 10 = 37;
  // uncovered: (9 - (2 x 2.5 + 1.2)) x 10 = 28, (6 - (2.5 + 1.2)) x 10 = 23.
  EXPECT_NEAR(c.K(0).KoalaArea, 62, 1e-4);
  EXPECT_NEAR(c.K(1).KoalaArea, 37, 1e-4);
  EXPECT_NEAR(c.K(0).UncoveredArea, 28, 1e-5);
  EXPECT_NEAR(c.K(1).UncoveredArea, 23, 1e-5);
}

TEST(HanSelection, BackfillAllowance) {
  struct Row {
    int16_t isUragome, isAdd, hType, mortarH, tanka, setH, regIndex;
    double metres;
  };
  const Row rows[] = {
      {-1, -1, 1, 30, 0, 0, 0, 0.03},   // direct thickness 30 mm
      {-1, -1, 0, 0, 0, 0, 0, 0.05},    // registered index 0 is 5 cm
      {-1, -1, 0, 0, 0, 0, 7, 0.70},
      {-1, -1, 0, 0, 0, 0, -1, 0.0},    // none registered
      {-1, -1, 0, 0, 1, 12, 3, 0.12},   // user thickness 12 cm
      {-1, 0, 1, 30, 0, 0, 0, 0.0},     // not added to the body
      {0, -1, 1, 30, 0, 0, 0, 0.0},     // no backfill
  };
  for (const Row& r : rows) {
    CDataUragome u;
    u.IsUragome = r.isUragome;
    u.IsAddPlate = r.isAdd;
    u.MortarHType = r.hType;
    u.MortarH = r.mortarH;
    u.TankaType = r.tanka;
    u.SetMortarH = r.setH;
    u.RegMortarHIndex = r.regIndex;
    EXPECT_NEAR(GetUragomeAddH(u), r.metres, 1e-12);
  }
}

}  // namespace han_selection_test
}  // namespace
