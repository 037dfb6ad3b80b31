#include "MainEXE/autolayout/AutoLayoutRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <type_traits>

#include "MainEXE/autolayout/BitMemo.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/autolayout/LoopValues.h"
#include "MainEXE/autolayout/tests/RunFixture.h"
#include "platform/vb/vb.h"

using namespace autolayout;
using namespace autolayout::runfixture;

TEST(LoopValues, RangesReachTheirEndExactly) {
  struct Case {
    double from, to, step;
    bool exact;
    std::vector<double> values;
  } cases[] = {
      {1.5, 4.0, 0.7, false, {1.5, 2.2, 2.9, 3.6, 4.0}},
      {2.0, 2.0, 0.5, false, {2.0}},
      {3, 8, 2, true, {3, 5, 7, 8}},
      {2, 6, 2, true, {2, 4, 6}},
      {10, 30, 10, false, {10, 20, 30}},
      // An end within 1e-6 of the grid runs once.
      {10, 30.0000004, 10, false, {10, 20, 30}},
      // A start of 1.5 with step 0.1 counted in fixed point reaches 2.0.
      {1.5, 2.0, 0.1, false, {1.5, 1.6, 1.7, 1.8, 1.9, 2.0}},
      // Zero steps and steps pointing away run nothing.
      {1, 3, 0, false, {}},
      {1, 3, -1, false, {}},
      {3, 1, 1, true, {}},
      // A step beyond the range takes its start and its end; a damaged huge
      // one the same (its fixed point overflowed).
      {1, 5, 100, false, {1, 5}},
      {1, 5, 1e30, false, {1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " by " << c.step);
    const auto v = LoopValues(c.from, c.to, c.step, c.exact);
    ASSERT_EQ(v.size(), c.values.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.values[i], 1e-9);
  }
}

TEST(BitMemo, KeysOfWholeNumbersAreEachFoundThroughGrowthAndReserve) {
  // Heads on a metre grid and inclinations in whole degrees, whose doubles
  // end in zero bits, as the run keys them; 0.0 and -0.0 are two keys.
  BitMemo<3, int> memo;
  auto key = [](int x, int y, int alpha) {
    return BitMemo<3, int>::Key{Bits(x), Bits(y), Bits(alpha)};
  };
  int added = 0;
  for (int x = 0; x < 20; ++x)
    for (int alpha = 15; alpha <= 42; alpha += 3) {
      if (x == 10) memo.Reserve(1000);
      ASSERT_EQ(memo.Find(key(x, -x, alpha)), nullptr);
      memo.Add(key(x, -x, alpha), 100 * x + alpha);
      ++added;
    }
  EXPECT_EQ(memo.Size(), static_cast<size_t>(added));
  for (int x = 0; x < 20; ++x)
    for (int alpha = 15; alpha <= 42; alpha += 3) {
      const int* v = memo.Find(key(x, -x, alpha));
      ASSERT_NE(v, nullptr) << x << " " << alpha;
      EXPECT_EQ(*v, 100 * x + alpha);
      EXPECT_EQ(memo.Find(key(x, -x, alpha + 1)), nullptr);
      EXPECT_EQ(memo.Find(key(x, x + 1, alpha)), nullptr);
    }
  const BitMemo<3, int>::Key zero{Bits(0.0), Bits(0.0), Bits(15.0)}, negZero{Bits(-0.0), Bits(0.0), Bits(15.0)};
  ASSERT_NE(memo.Find(zero), nullptr);
  EXPECT_EQ(memo.Find(negZero), nullptr);
  memo.Clear();
  EXPECT_EQ(memo.Find(zero), nullptr);
  EXPECT_EQ(memo.Size(), 0u);
}

TEST(BitMemo, FindOrMakeKeepsWhatFindAndAddKeep) {
  // The same keys, new and met again, into two memos through growth (one
  // started with room): one filled by Find and then Add, the other by
  // FindOrMake, which makes a value only for a key it does not hold.
  for (const size_t room : {size_t{0}, size_t{40}}) {
    SCOPED_TRACE(room);
    BitMemo<2, int> direct, made;
    direct.Reserve(room);
    made.Reserve(room);
    std::mt19937 pick(3);
    int makes = 0, adds = 0;
    for (int k = 0; k < 2000; ++k) {
      const int x = static_cast<int>(pick() % 700);
      const BitMemo<2, int>::Key key{Bits(x * 0.5), Bits(-x * 0.25)};
      const int* kept = direct.Find(key);
      if (!kept) {
        direct.Add(key, 3 * x + 1);
        ++adds;
      }
      const int& got = made.FindOrMake(key, [&](int& v) {
        EXPECT_EQ(v, 0);
        v = 3 * x + 1;
        ++makes;
      });
      ASSERT_EQ(got, 3 * x + 1) << k;
    }
    EXPECT_EQ(makes, adds);
    EXPECT_EQ(made.Size(), direct.Size());
    for (int x = 0; x < 700; ++x) {
      const BitMemo<2, int>::Key key{Bits(x * 0.5), Bits(-x * 0.25)};
      const int* a = direct.Find(key);
      const int* b = made.Find(key);
      ASSERT_EQ(a == nullptr, b == nullptr) << x;
      if (a) { EXPECT_EQ(*a, *b) << x; }
    }
  }
}

TEST(BitMemo, AnIndexServesOnlyForItsKeyToEveryWord) {
  BitMemo<4, int> memo;
  const BitMemo<4, int>::Key key{Bits(1.5), Bits(-2.25), Bits(0.0), Bits(7.0)};
  const size_t i = memo.IndexOf(key, [](int& v) { v = 41; });
  ASSERT_NE(memo.At(i, key), nullptr);
  EXPECT_EQ(*memo.At(i, key), 41);
  EXPECT_EQ(memo.IndexOf(key, [](int& v) { v = 99; }), i);  // found, not made again
  // A key alike but in one word (-0.0 apart from 0.0) is not the one kept there.
  for (size_t w = 0; w < key.size(); ++w) {
    BitMemo<4, int>::Key other = key;
    other[w] = w == 2 ? Bits(-0.0) : other[w] + 1;
    EXPECT_EQ(memo.At(i, other), nullptr) << w;
  }
  EXPECT_EQ(memo.At(i + 1, key), nullptr);
  EXPECT_EQ(memo.At(SIZE_MAX, key), nullptr);
  // Cleared, then other keys kept: the index names another key's value.
  memo.Clear();
  EXPECT_EQ(memo.At(i, key), nullptr);
  const BitMemo<4, int>::Key next{Bits(3.0), Bits(4.0), Bits(5.0), Bits(6.0)};
  EXPECT_EQ(memo.IndexOf(next, [](int& v) { v = 5; }), i);
  EXPECT_EQ(memo.At(i, key), nullptr);
  EXPECT_EQ(*memo.At(i, next), 5);
}

TEST(BitMemo, ClearedItKeepsAsAFreshMemoKeeps) {
  // Rounds of keys, the memo cleared between them (also when it is empty,
  // with room reserved or grown): each round it holds what a fresh memo
  // given the same round holds, and nothing of the rounds before.
  BitMemo<2, int> kept;
  kept.Clear();
  kept.Reserve(50);
  std::mt19937 pick(11);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    if (round != 3) kept.Clear();
    BitMemo<2, int> fresh;
    const int n = round == 2 ? 0 : 30 + 60 * round;
    std::set<int> used;
    for (int k = 0; k < n; ++k) {
      const int x = static_cast<int>(pick() % 400);
      const BitMemo<2, int>::Key key{Bits(x * 0.5), Bits(round * 1.0)};
      const int v = 7 * x + round;
      EXPECT_EQ(kept.FindOrMake(key, [&](int& to) { to = v; }), fresh.FindOrMake(key, [&](int& to) { to = v; }));
      used.insert(x);
    }
    if (round != 3) { EXPECT_EQ(kept.Size(), fresh.Size()); }
    for (int x = 0; x < 400; ++x)
      for (int r = 0; r <= round; ++r) {
        const BitMemo<2, int>::Key key{Bits(x * 0.5), Bits(r * 1.0)};
        const int* a = kept.Find(key);
        const int* b = fresh.Find(key);
        // Round 3 adds to round 2's (empty) memo without a clear.
        if (r == round || (round == 3 && r == 2)) {
          ASSERT_EQ(a == nullptr, b == nullptr) << x << " " << r;
          if (a) { EXPECT_EQ(*a, *b); }
        } else {
          EXPECT_EQ(a, nullptr) << x << " " << r;
        }
      }
  }
}

TEST(AutoLayoutRun, OneCaseAgainstHandWorkedLengths) {
  World w;
  FakeDesigner d;
  d.rows = [](const typANCINF& anc, int, int16_t&) {
    // The combination reaches the component as the record's fields.
    EXPECT_FLOAT_EQ(anc.sngGHInterval, 2.0f);
    EXPECT_EQ(anc.intGPlateNum, 3);
    EXPECT_FLOAT_EQ(anc.sngGIncLow, 30);
    EXPECT_FLOAT_EQ(anc.sngGIncUpp, 30);
    EXPECT_DOUBLE_EQ(anc.tatekankaku, 2.0);
    // Three vertical slip crossings of 90 degrees: simple average 90.
    EXPECT_FLOAT_EQ(anc.sngGrade, 90);
    return std::vector<TypKekka>{Row(5, 3)};
  };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.patterns, 1);
  ASSERT_EQ(r.cases.size(), 1u);
  const LayoutCase& c = r.cases[0];
  EXPECT_EQ(c.kekka.ErrNo, 0);
  EXPECT_EQ(c.kekka.Tendon, "T1");
  // Placed free lengths 16.242, 14.395, 12.547 (bottom to top) rounded up
  // to 0.5 m: 16.5, 14.5, 13.0; listed top to bottom.
  ASSERT_EQ(c.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(c.rows[0].freeLen, 13.0);
  EXPECT_DOUBLE_EQ(c.rows[1].freeLen, 14.5);
  EXPECT_DOUBLE_EQ(c.rows[2].freeLen, 16.5);
  EXPECT_NEAR(c.rows[0].head.Y, 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(c.rows[2].totalLen, 21.5);
  // Anchorage 3 x 5 = 15; free 44; anchor 59; per 10 m: 10 / 2 x 59 = 295.
  EXPECT_DOUBLE_EQ(c.len.TaityouLen, 15);
  EXPECT_DOUBLE_EQ(c.len.JiyuutyouLen, 44);
  EXPECT_DOUBLE_EQ(c.len.AncLen, 59);
  EXPECT_DOUBLE_EQ(c.len.AncLen10m, 295);
  // Tip of the lowest anchor: head (7.2, 0.6) + 21.5 x (-0.8660254, -0.5).
  EXPECT_NEAR(c.rows[2].tip.X, 7.2 - 21.5 * 0.8660254, 1e-6);
  EXPECT_NEAR(c.rows[2].tip.Y, 0.6 - 21.5 * 0.5, 1e-6);
  EXPECT_EQ(c.rangeRowCount[0], 3);
  EXPECT_EQ(d.ended, 1);
}

// The length per 10 m of slope is 10 / a in Single, the spacing's own
// precision, times the anchor length. a = 3.0: 10 / 3 as a Single is
// 3.3333332538604736 (the Double quotient 3.3333333333333335 is another
// number). a = 3.2 m (3.2000000476837158 as a Single): 10 / a rounds to
// 3.125 exactly in Single, so 13.448 m of anchor give 42.025 and show
// 42.03; with the Double quotient 3.1249999534 they would give 42.02499937
// and show 42.02.
TEST(AutoLayoutRun, LengthPer10mDividesInSingle) {
  EXPECT_EQ(vb::Format(LengthPer10m(3.2f, 13.448), "0.00"), "42.03");
  EXPECT_DOUBLE_EQ(LengthPer10m(3.2f, 13.448), 42.025);
  EXPECT_DOUBLE_EQ(LengthPer10m(2.0f, 59), 295);
  EXPECT_EQ(LengthPer10m(0.0f, 59), 0);

  World w;
  w.lc.AutoCalcRangeA = {3.0, 3.0, 1.0};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 1u);
  const KekkaLen& len = r.cases[0].len;
  ASSERT_GT(len.AncLen, 15);
  EXPECT_DOUBLE_EQ(len.AncLen10m, 3.3333332538604736 * len.AncLen);
}

TEST(AutoLayoutRun, ErrorCodesFollowTheReplacementRule) {
  struct Case {
    const char* what;
    TypKekka row;
    int16_t designErr;
    bool angleLimit;
    int16_t code;
    const char* tendon;
    double taityou;
  } cases[] = {
      {"no anchorage length", Row(0, 3), 0, false, 5, "ﾃﾝﾄﾞﾝなし", 0},
      {"anchorage length over its limit", Row(11, 3), 0, false, 6, "La範囲外", 0},
      // Mounting angle 23.1 over a limit of 20 gives 7, which 6 replaces.
      {"angle code replaced by La", Row(11, 3), 0, true, 6, "La範囲外", 0},
      {"angle code kept, tendon kept", Row(5, 3), 0, true, 7, "T1", 15},
      // The component's own failure stays over the missing La.
      {"design failure kept", Row(0, 3), 2, false, 2, "計算不能", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    if (c.angleLimit) {
      w.lc.IsToritukekakuLimit = -1;
      w.lc.ToritukekakuLimit = 20;
    }
    FakeDesigner d;
    d.rows = [&](const typANCINF&, int, int16_t& err) {
      err = c.designErr;
      return std::vector<TypKekka>{c.row};
    };
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 1u);
    EXPECT_EQ(r.cases[0].kekka.ErrNo, c.code);
    EXPECT_EQ(r.cases[0].kekka.Tendon, c.tendon);
    EXPECT_DOUBLE_EQ(r.cases[0].len.TaityouLen, c.taityou);
  }
}

TEST(AutoLayoutRun, EveryCaseKeepsItsOwnQuantityRecordAndResultIndex) {
  // Two inclinations; the first designs 2 tendons, the second 3: result
  // counts differ between the combinations.
  World w;
  w.lc.AutoCalcRangeAlpha = {30, 40, 10};
  w.in.anc.intTendonNum = 3;
  w.lc.IsOtherThickness = -1;
  w.in.thickness = {100, 200, 300};  // mm per tendon
  FakeDesigner d;
  d.rows = [](const typANCINF&, int call, int16_t&) {
    if (call == 0) return std::vector<TypKekka>{Row(5, 3, "A"), Row(6, 3, "B")};
    return std::vector<TypKekka>{Row(5, 3, "A"), Row(6, 3, "B"), Row(7, 3, "C")};
  };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 5u);
  // Records are numbered (call + 1) x 10 + row by the stand-in.
  const int16_t joyId[] = {10, 11, 20, 21, 22};
  const int index[] = {0, 1, 0, 1, 2};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(r.cases[k].hasQuantity);
    EXPECT_EQ(r.cases[k].quantity.Int_StepNumAnc, joyId[k]);
    EXPECT_FLOAT_EQ(r.cases[k].quantity.Sgl_HorzSpace, r.cases[k].kekka.Kettei_La);
    EXPECT_EQ(r.cases[k].resultIndex, index[k]);
    // The allowance of the case is its own tendon's extra thickness.
    ASSERT_FALSE(r.cases[k].rows.empty());
    EXPECT_NEAR(r.cases[k].rows[0].allowance, (index[k] + 1) * 0.1, 1e-12);
  }
}

TEST(AutoLayoutRun, CancelKeepsTheCasesOfTheCombinationsDone) {
  World w;
  w.lc.AutoCalcRangeAlpha = {10, 40, 10};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  int calls = 0;
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, [&](const Progress& p) {
    EXPECT_EQ(p.total, 4);
    ++calls;
    return calls < 2;  // the user cancels during the second combination
  });
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.cases.size(), 2u);
  EXPECT_EQ(d.calls, 2);
  EXPECT_EQ(d.ended, 1);
}

TEST(AutoLayoutRun, ProgressHandsOverTheLastCaseOfEachCombination) {
  // Three inclinations, two tendons; the component designs nothing at 20°.
  // The length tables show the last result row of a designed combination;
  // after the one without results they keep what they showed (null).
  World w;
  w.lc.AutoCalcRangeAlpha = {10, 30, 10};
  w.in.anc.intTendonNum = 2;
  FakeDesigner d;
  d.rows = [](const typANCINF& anc, int, int16_t& err) {
    if (anc.sngGIncLow == 20) {
      err = 1;
      return std::vector<TypKekka>{};
    }
    return std::vector<TypKekka>{Row(5, 3, "T1"), Row(6, 3, "T2")};
  };
  struct Seen {
    int64_t done;
    bool shown;
    double alpha;
    int resultIndex;
    std::string tendon;
    size_t rows;
  };
  std::vector<Seen> seen;
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, [&](const Progress& p) {
    Seen s{p.done, p.shown != nullptr, 0, -1, "", 0};
    if (p.shown) {
      s.alpha = p.shown->alpha;
      s.resultIndex = p.shown->resultIndex;
      s.tendon = p.shown->kekka.Tendon;
      s.rows = p.shown->rows.size();
    }
    seen.push_back(s);
    return true;
  });
  ASSERT_EQ(r.cases.size(), 6u);
  ASSERT_EQ(seen.size(), 3u);
  const Seen expected[] = {{2, true, 10, 1, "T2", 3}, {4, false, 0, -1, "", 0}, {6, true, 30, 1, "T2", 3}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].done, expected[i].done);
    EXPECT_EQ(seen[i].shown, expected[i].shown);
    EXPECT_EQ(seen[i].alpha, expected[i].alpha);
    EXPECT_EQ(seen[i].resultIndex, expected[i].resultIndex);
    EXPECT_EQ(seen[i].tendon, expected[i].tendon);
    EXPECT_EQ(seen[i].rows, expected[i].rows);
  }
}

TEST(AutoLayoutRun, CombinationWithoutResultsGetsItsPatternsAndNoFit) {
  // A selector that finds a body for the designed cases; the second
  // combination returns no rows and must not take the first one's fit.
  struct Sel : IHanSelector {
    HanChoice Select(const HanRequest&) override {
      HanChoice h;
      h.hanType = 3;
      h.productName = "P";
      h.bodyHeight = 200;
      return h;
    }
  } sel;
  World w;
  w.lc.AutoCalcRangeAlpha = {30, 40, 10};
  w.in.anc.intTendonNum = 2;
  FakeDesigner d;
  d.rows = [](const typANCINF&, int call, int16_t& err) {
    if (call == 1) {
      err = 1;
      return std::vector<TypKekka>{};
    }
    return std::vector<TypKekka>{Row(5, 3), Row(6, 3)};
  };
  const RunResult r = ExecAutoCalc(w.in, d, &sel, nullptr);
  ASSERT_EQ(r.cases.size(), 4u);
  EXPECT_TRUE(r.cases[0].han.IsFit);
  EXPECT_EQ(r.cases[0].han.GradeText, "P");
  // Body height 200 mm sets the head off: 16.242 + 0.2 -> 16.5.
  EXPECT_DOUBLE_EQ(r.cases[0].rows.back().allowance, 0.2);
  for (size_t k = 2; k < 4; ++k) {
    EXPECT_FALSE(r.cases[k].hasResult);
    EXPECT_FALSE(r.cases[k].han.IsFit);
    EXPECT_EQ(r.cases[k].kekka.ErrNo, 1);
    EXPECT_EQ(r.cases[k].kekka.Tendon, "Td範囲外");
    EXPECT_EQ(r.cases[k].kekka.Dansuu, 3);
    EXPECT_FLOAT_EQ(r.cases[k].kekka.Anckeikaku, 40);
  }
}

TEST(AutoLayoutRun, SelectionFailuresAndBoundaryGiveTheirCodes) {
  struct Sel : IHanSelector {
    int16_t res = 0;
    HanChoice Select(const HanRequest&) override {
      HanChoice h;
      h.result = res;
      h.hanType = 1;
      return h;
    }
  };
  for (int16_t res : {1, 2, 3}) {
    World w;
    Sel sel;
    sel.res = res;
    FakeDesigner d;
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
    const RunResult r = ExecAutoCalc(w.in, d, &sel, nullptr);
    ASSERT_EQ(r.cases.size(), 1u);
    EXPECT_EQ(r.cases[0].kekka.ErrNo, 7 + res);
    EXPECT_FALSE(r.cases[0].han.IsFit);
  }
  // A boundary line x = -10 crosses every anchor (tips near x = -11..-12).
  World w;
  w.in.boundaryCheck = true;
  w.in.boundary = {{-10, 20}, {-10, -30}};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_EQ(r.cases[0].kekka.ErrNo, 11);
  EXPECT_EQ(r.cases[0].kekka.Tendon, "T1");
  // Tendons of one anchorage length, one of them out of its own range
  // (code 6, which the boundary leaves): the others cross, in either order.
  TypKekka outOfRange = Row(5, 3);
  outOfRange.intKekkaType = 6;
  outOfRange.Tei_la = 4;  // past the limit 3
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "out of range first" : "out of range last");
    w.in.anc.intTendonNum = 3;
    d.rows = [&](const typANCINF&, int, int16_t&) {
      return first ? std::vector<TypKekka>{outOfRange, Row(5, 3), Row(5, 3)}
                   : std::vector<TypKekka>{Row(5, 3), Row(5, 3), outOfRange};
    };
    const RunResult both = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(both.cases.size(), 3u);
    for (const LayoutCase& c : both.cases)
      EXPECT_EQ(c.kekka.ErrNo, c.kekka.intKekkaType == 6 ? 6 : 11) << c.resultIndex;
  }
}

namespace {

// A run of w (one row per design) that must be refused: no case, and the
// component never asked.
RunResult RefusedRun(const World& w) {
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  EXPECT_TRUE(r.cases.empty());
  EXPECT_EQ(d.calls, 0);
  return r;
}

}  // namespace

TEST(AutoLayoutRun, RefusesRangesThatCannotRun) {
  struct Case {
    const char* what;
    void (*change)(World&);
  } cases[] = {
      {"zero inclination step", [](World& w) { w.lc.AutoCalcRangeAlpha = {10, 30, 0}; }},
      {"step away from the end", [](World& w) { w.lc.AutoCalcRangeA = {3, 1, 0.5}; }},
      {"inclination not entered", [](World& w) { w.lc.AutoCalcRangeAlpha = {vb::kNotEnteredDbl, 30, 10}; }},
      // 50 x 50 x 50 x 1: beyond 500 (and beyond 16 bits).
      {"too many patterns",
       [](World& w) {
         w.lc.AutoCalcRangeA = {1, 50, 1};
         w.lc.AutoCalcRangeM = {1, 50, 1};
         w.lc.AutoCalcRangeAlpha = {1, 50, 1};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    c.change(w);
    EXPECT_FALSE(RefusedRun(w).error.empty());
  }
}

// A damaged but readable project: numbers the run cannot compute refuse it
// before the first design, each with the message, instead of cases with
// negative spacings or rows, or a slip angle, allowance or free length that
// is not finite.
TEST(AutoLayoutRun, RefusesNumbersItCannotCompute) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    void (*change)(World&);
    const char* message;
  } cases[] = {
      {"negative spacing", [](World& w) { w.lc.AutoCalcRangeA = {-1, 2, 1}; }, kNumbersMessage},
      {"negative rows", [](World& w) { w.lc.AutoCalcRangeM = {-1, 3, 1}; }, kNumbersMessage},
      {"no rows", [](World& w) { w.lc.AutoCalcRangeM = {0, 3, 1}; }, kNumbersMessage},
      {"vertical spacing ratio infinite", [](World& w) { w.lc.TateKankakuRitu = inf; }, kNumbersMessage},
      {"vertical spacing ratio negative", [](World& w) { w.lc.TateKankakuRitu = -1; }, kNumbersMessage},
      {"fixed vertical spacing NaN",
       [](World& w) {
         w.lc.TateKankakuType = 1;
         w.lc.TateKankakuKotei = nan;
       },
       kNumbersMessage},
      {"fixed slip angle not entered",
       [](World& w) {
         w.lc.ThetaType = 0;
         w.lc.ThetaKotei = vb::kNotEnteredDbl;
       },
       "すべり面勾配が入力されていません。"},
      {"fixed slip angle past 90",
       [](World& w) {
         w.lc.ThetaType = 0;
         w.lc.ThetaKotei = 1e30;
       },
       kNumbersMessage},
      {"rounding unit NaN",
       [](World& w) {
         w.lc.JiyuutyouMarumeType = 2;
         w.lc.JiyuutyouMarume = nan;
       },
       kNumbersMessage},
      {"back-fill allowance NaN", [](World& w) { w.in.uragomeAddH = nan; }, kNumbersMessage},
      {"back-fill allowance negative", [](World& w) { w.in.uragomeAddH = -1e30; }, kNumbersMessage},
      {"plate thickness negative",
       [](World& w) {
         w.lc.IsOtherThickness = 1;
         w.in.thickness = {0, -1};
       },
       kNumbersMessage},
      {"start offset of a range NaN", [](World& w) { w.lc.NoriHani[0].Pich[4] = nan; }, kNumbersMessage},
      {"end ratio of a range NaN", [](World& w) { w.lc.NoriHani[0].AncEndRitu = nan; }, kNumbersMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    c.change(w);
    EXPECT_EQ(RefusedRun(w).error, c.message);
  }
  // What the run does not read refuses nothing: a thickness list without
  // its flag, an unused range, a fixed angle of another mode, a fixed
  // vertical spacing under the ratio.
  World w;
  w.in.thickness = {nan};
  w.lc.NoriHani[5].Pich[0] = nan;
  w.lc.ThetaKotei = vb::kNotEnteredDbl;
  w.lc.TateKankakuKotei = inf;
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.cases.size(), 1u);
  // The conditions of the reaction bodies count only with a choice.
  struct Fit : IHanSelector {
    HanChoice Select(const HanRequest&) override { return {}; }
  } fit;
  w.lc.AutoCalcHanN.HaridashiUe.Ritu = nan;
  EXPECT_EQ(ExecAutoCalc(w.in, d, nullptr, nullptr).error, "");
  EXPECT_EQ(ExecAutoCalc(w.in, d, &fit, nullptr).error, kNumbersMessage);
}

// A number that passes yet overflows on the way (here in the reaction-body
// choice of the second combination) refuses the whole run with the message
// instead of ending the program; the component is closed, and the next run
// of the same prepared input is what a fresh run gives.
TEST(AutoLayoutRun, AnOverflowOnTheWayRefusesTheRun) {
  struct Sel : IHanSelector {
    int calls = 0, throwAt = -1;
    HanChoice Select(const HanRequest&) override {
      if (calls++ == throwAt) throw vb::VbError(6, "clsHanryoku", "オーバーフローしました。");
      HanChoice h;
      h.hanType = 1;
      return h;
    }
  };
  const auto run = [](World& w, Sel& sel, FakeDesigner& d) {
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
    return ExecAutoCalc(w.in, d, &sel, nullptr);
  };
  World w;
  w.lc.AutoCalcRangeAlpha = {20, 40, 10};
  w.in.placementKept = std::make_shared<PlacementKept>();
  Sel failing;
  failing.throwAt = 1;
  FakeDesigner d;
  const RunResult refused = run(w, failing, d);
  EXPECT_EQ(refused.error, kNumbersMessage);
  EXPECT_TRUE(refused.cases.empty());
  EXPECT_EQ(d.calls, 2);
  EXPECT_EQ(d.ended, 1);
  EXPECT_FALSE(w.in.placementKept->busy);

  Sel again, fresh;
  FakeDesigner d2, d3;
  const RunResult after = run(w, again, d2);
  World w2;
  w2.lc.AutoCalcRangeAlpha = {20, 40, 10};
  const RunResult alone = run(w2, fresh, d3);
  ASSERT_EQ(after.error, "");
  ASSERT_EQ(after.cases.size(), 3u);
  ASSERT_EQ(alone.cases.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(after.cases[i].rows.size(), alone.cases[i].rows.size());
    for (size_t k = 0; k < after.cases[i].rows.size(); ++k) {
      EXPECT_EQ(after.cases[i].rows[k].tip.X, alone.cases[i].rows[k].tip.X);
      EXPECT_EQ(after.cases[i].rows[k].freeLen, alone.cases[i].rows[k].freeLen);
    }
    EXPECT_EQ(after.cases[i].theta, alone.cases[i].theta);
  }
}

TEST(AutoLayoutRun, FreeLengthRoundingAndRaising) {
  EXPECT_DOUBLE_EQ(RoundUpToUnit(4.03, 0.5), 4.5);
  EXPECT_DOUBLE_EQ(RoundUpToUnit(4.5, 0.5), 4.5);
  EXPECT_DOUBLE_EQ(RoundUpToUnit(0.3 + 3.7, 1.0), 4.0);
  EXPECT_FLOAT_EQ(GetJiyutyoRoundUnit(0, 9), 0.5f);
  EXPECT_FLOAT_EQ(GetJiyutyoRoundUnit(1, 9), 1.0f);
  EXPECT_FLOAT_EQ(GetJiyutyoRoundUnit(2, 2.0), 2.0f);
  EXPECT_EQ(GetErrString(7, "X"), "X");
  EXPECT_EQ(GetErrString(3, "X"), "配置不可2");
  // A free length below the limit 4.5 m is raised and flagged: the head
  // (7.2, 0.6) reaches x = 5 after 2.2 / 0.8660254 = 2.540 m, plus 1 m of
  // margin, rounded up to 4.0.
  World w;
  w.anch = {{5.0, 20, 0, {}}, {5.0, -10, 0, {}}};
  w.slip = {{6.0, 20, 0, {}}, {6.0, -10, 0, {}}};
  w.in.anchorageDrawn = w.anch;
  w.in.slipDrawn = w.slip;
  w.lc.AutoCalcRangeM = {1, 1, 1};
  FakeDesigner d;
  d.limit.pusrM3.sngLow = 4.5;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 1)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 1u);
  ASSERT_EQ(r.cases[0].rows.size(), 1u);
  EXPECT_TRUE(r.cases[0].rows[0].raised);
  EXPECT_DOUBLE_EQ(r.cases[0].rows[0].freeLen, 4.5);
}

// Without a rounding unit the free length is the placed one: the
// allowance in front of the face is not added, only the lower limit holds.
TEST(AutoLayoutRun, FreeLengthWithoutRoundingUnitStaysAsPlaced) {
  struct Case {
    double placed, K;
    float unit, low;
    double free;
    bool raised;
  };
  const Case cases[] = {
      {3.54, 0.2, 0.0f, 1.0f, 3.54, false},  // not 3.74
      {3.54, 0.2, 0.0f, 4.5f, 4.5, true},
      {3.54, 0.2, 0.5f, 1.0f, 4.0, false},  // 3.74 up to the next 0.5
      {3.54, 0.46, 0.5f, 1.0f, 4.0, false},  // 4.00 on the grid stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.placed << " + " << c.K << " unit " << c.unit);
    bool raised = !c.raised;
    EXPECT_NEAR(FreeLength(c.placed, c.K, c.unit, c.low, raised), c.free, 1e-9);
    EXPECT_EQ(raised, c.raised);
  }
  // In a run: the head (7.2, 0.6) reaches x = 5 after 2.2 / cos 30 = 2.540 m,
  // and the 1 m margin makes 3.540 m; the back-fill of 0.2 m is not added.
  World w;
  w.anch = {{5.0, 20, 0, {}}, {5.0, -10, 0, {}}};
  w.slip = {{6.0, 20, 0, {}}, {6.0, -10, 0, {}}};
  w.in.anchorageDrawn = w.anch;
  w.in.slipDrawn = w.slip;
  w.in.uragomeAddH = 0.2;
  w.lc.AutoCalcRangeM = {1, 1, 1};
  w.lc.JiyuutyouMarumeType = 2;
  w.lc.JiyuutyouMarume = 0;
  FakeDesigner d;
  d.limit.pusrM3.sngLow = 1;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 1)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 1u);
  ASSERT_EQ(r.cases[0].rows.size(), 1u);
  EXPECT_FALSE(r.cases[0].rows[0].raised);
  EXPECT_DOUBLE_EQ(r.cases[0].rows[0].freeLen, 3.54);
  EXPECT_DOUBLE_EQ(r.cases[0].rows[0].totalLen, 8.54);
}

// The drawing average slip angle of a combination is taken from the run
// before at the same turn only for the same ends to the bit and the same
// orientation: for each word of the ends changed, and for the other
// orientation, the angle is worked out again.
TEST(AutoLayoutRun, DrawingAveragesOfTheRunBeforeHoldForTheirEndsAndOrientation) {
  const std::vector<typZahyou> base{{-2.5, 3.0}, {-3.25, -1.5}, {-1.75, 4.5}};  // ends: [1] and [2]
  const auto changed = [&](size_t word) {
    std::vector<typZahyou> c = base;
    typZahyou& e = word < 2 ? c[1] : c[2];
    double& v = word % 2 == 0 ? e.X : e.Y;
    v += word == 0 ? -0.5 : 0.5;  // still an end
    return c;
  };
  DrawnAverages kept;
  const double first = kept.At(3, base, 1);
  EXPECT_EQ(first, DrawnAverage(base[1], base[2], 1));
  EXPECT_EQ(kept.At(3, base, 1), first);
  for (size_t word = 0; word < 4; ++word) {
    SCOPED_TRACE(word);
    const std::vector<typZahyou> c = changed(word);
    const double want = DrawnAverage(c[1], c[2], 1);
    EXPECT_NE(want, first);
    EXPECT_EQ(std::bit_cast<uint64_t>(kept.At(3, c, 1)), std::bit_cast<uint64_t>(want));
    EXPECT_EQ(kept.At(3, base, 1), first);
  }
  // The other orientation turns the angle over.
  const double other = kept.At(3, base, 0);
  EXPECT_EQ(other, DrawnAverage(base[1], base[2], 0));
  EXPECT_EQ(other, -first);
  EXPECT_NE(other, 0);
  // Turns are kept apart.
  EXPECT_EQ(kept.At(0, changed(1), 1), DrawnAverage(changed(1)[1], changed(1)[2], 1));
  EXPECT_EQ(kept.At(3, base, 0), other);

  // Runs sharing their kept input over other inclinations give every case
  // the angle of a run keeping nothing.
  World w;
  // Bent, so that crossings of other inclinations give other angles.
  w.slip = {{-3, 20, 0, {}}, {-1, 0, 0, {}}, {-2, -10, 0, {}}};
  w.slipLine = {{-3, 20}, {-1, 0}, {-2, -10}};
  w.in.slipDrawn = w.slip;
  w.in.slipLine = w.slipLine;
  w.lc.ThetaType = 1;
  w.lc.AutoCalcRangeM = {2, 3, 1};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 1)}; };
  const auto shared = std::make_shared<PlacementKept>();
  const auto thetas = [&](bool keep) {
    w.in.placementKept = keep ? shared : nullptr;
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    std::vector<uint64_t> out;
    for (const LayoutCase& c : r.cases) out.push_back(std::bit_cast<uint64_t>(c.theta));
    return out;
  };
  std::vector<std::vector<uint64_t>> got;
  for (const std::array<double, 3> alpha : {std::array<double, 3>{20, 40, 5}, {20, 40, 5}, {25, 45, 5}, {20, 40, 5}}) {
    SCOPED_TRACE(alpha[0]);
    w.lc.AutoCalcRangeAlpha = alpha;
    const std::vector<uint64_t> fresh = thetas(false);
    ASSERT_EQ(fresh.size(), 10u);
    EXPECT_EQ(thetas(true), fresh);
    got.push_back(fresh);
  }
  EXPECT_NE(got[1], got[2]);
  EXPECT_NE(got[1][0], 0u);
}

// The anchorage ground offset by the margin is worked out once per run and
// serves every combination; a run after a change of the margin must cast to
// the newly offset ground.
TEST(AutoLayoutRun, AnchorageOffsetServesEveryCombinationAndFollowsTheMargin) {
  World w;
  w.lc.YoyuutyouHoukou = 0;  // perpendicular to the anchorage ground
  w.lc.AutoCalcRangeAlpha = {20, 30, 10};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  // Lowest head (7.2, 0.6); the ground x = -6 offset by the margin to
  // x = -6 - margin, reached along the anchor after (7.2 + 6 + margin) / cos
  // alpha, rounded up to 0.5 m:
  //   margin 1: 14.2 / 0.9396926 = 15.111 -> 15.5;  14.2 / 0.8660254 = 16.397 -> 16.5
  //   margin 2: 15.2 / 0.9396926 = 16.175 -> 16.5;  15.2 / 0.8660254 = 17.551 -> 18.0
  struct {
    double margin;
    double at20, at30;
  } cases[] = {{1.0, 15.5, 16.5}, {2.0, 16.5, 18.0}, {1.0, 15.5, 16.5}};
  for (const auto& c : cases) {
    w.lc.Yoyuutyou = c.margin;
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 2u);
    ASSERT_EQ(r.cases[0].rows.size(), 3u);
    ASSERT_EQ(r.cases[1].rows.size(), 3u);
    EXPECT_DOUBLE_EQ(r.cases[0].alpha, 20);
    EXPECT_DOUBLE_EQ(r.cases[0].rows[2].freeLen, c.at20) << c.margin;
    EXPECT_DOUBLE_EQ(r.cases[1].rows[2].freeLen, c.at30) << c.margin;
  }
}

TEST(AutoLayoutRun, ScaffoldAreaOfEachCase) {
  // Heads (4, 3), (5.6, 1.8), (7.2, 0.6) on the face y = 6 - 0.75 x; W 1.0,
  // H 1.0. The lowest platform level -0.4 meets no ground; the middle one
  // (y 0.8) reaches out from x 6.933 to 7.933 and drops to the face at
  // y 0.05: 1.0 x 0.75 / 2 = 0.375; the top one likewise 0.375.
  for (bool counted : {true, false}) {
    World w;
    w.in.ashiba.isAshiba = counted;
    w.in.ashiba.haba = 1.0;
    w.in.ashiba.hikou = 1.0;
    FakeDesigner d;
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 1u);
    EXPECT_DOUBLE_EQ(r.cases[0].kekka.AshibaArea, counted ? 0.75 : 0.0);
  }
}

TEST(AutoLayoutRun, RowsOrderedTopToBottomByTheExchangePass) {
  // The tables' exchange pass (rows of equal height exchanged too) as it
  // was written, against rows of few heights so ties abound; which row
  // ends where, not only the heights, must match.
  auto exchange = [](std::vector<CaseRow> rs) {
    for (size_t i = 0; i < rs.size(); ++i)
      for (size_t j = i + 1; j < rs.size(); ++j)
        if (!(rs[i].head.Y > rs[j].head.Y)) std::swap(rs[i], rs[j]);
    return rs;
  };
  uint64_t seed = 5;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>(seed >> 33);
  };
  for (size_t n : {0u, 1u, 2u, 3u, 6u, 13u, 101u}) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<CaseRow> rows(n);
      for (size_t k = 0; k < n; ++k) {
        rows[k].head.Y = next() % 4;
        rows[k].placeNo = static_cast<int16_t>(k);
      }
      const std::vector<CaseRow> want = exchange(rows);
      OrderTopToBottom(rows);
      ASSERT_EQ(rows.size(), want.size());
      for (size_t k = 0; k < n; ++k) {
        ASSERT_EQ(rows[k].placeNo, want[k].placeNo) << n << " " << trial << " " << k;
        ASSERT_EQ(rows[k].head.Y, want[k].head.Y);
      }
    }
  }
}

TEST(AutoLayoutRun, EachCaseListsTheFacesOfItsOwnCombination) {
  // Spacings 2.0 and 2.5 (b = a), three rows, two inclinations, the rows
  // 1 m from the lower end whatever the spacing, so the face lists of the
  // two spacings differ in the spacing only: every case's list holds its
  // own, also where the run shares one list between combinations.
  World w;
  w.lc.NoriHani[0].HaitiType = 2;
  w.lc.NoriHani[0].Pich[2] = 1.0;
  w.lc.NoriHani[0].AncEndType = 2;
  w.lc.NoriHani[0].AncEndLength = 1.0;
  w.lc.AutoCalcRangeA = {2.0, 2.5, 0.5};
  w.lc.AutoCalcRangeM = {3, 3, 1};
  w.lc.AutoCalcRangeAlpha = {20, 30, 10};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 4u);
  for (const LayoutCase& c : r.cases) {
    EXPECT_DOUBLE_EQ((*c.noriList)[0].AncHanare, 1.0);
    SCOPED_TRACE(c.combination);
    ASSERT_TRUE(c.noriList);
    ASSERT_EQ(c.noriList->size(), 1u);
    EXPECT_DOUBLE_EQ((*c.noriList)[0].Tate, c.a);
    EXPECT_EQ((*c.noriList)[0].AncNum, c.m);
  }
  EXPECT_EQ(r.cases[0].noriList, r.cases[1].noriList);  // 20 and 30 degrees alike
  EXPECT_NE(r.cases[1].noriList, r.cases[2].noriList);
  EXPECT_EQ(r.cases[2].noriList, r.cases[3].noriList);

  // One spacing, two and then three rows: the lists differ in the rows.
  w.lc.AutoCalcRangeA = {2.0, 2.0, 0.5};
  w.lc.AutoCalcRangeM = {2, 3, 1};
  const RunResult rm = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(rm.cases.size(), 4u);
  for (const LayoutCase& c : rm.cases) {
    SCOPED_TRACE(c.combination);
    ASSERT_TRUE(c.noriList);
    ASSERT_EQ(c.noriList->size(), 1u);
    EXPECT_EQ((*c.noriList)[0].AncNum, c.m);
  }
  EXPECT_EQ(rm.cases[0].noriList, rm.cases[1].noriList);
  EXPECT_NE(rm.cases[1].noriList, rm.cases[2].noriList);
}

namespace {

// Strata of vertical boundaries at x = 2, -4 and -9, classes depending on
// the height too, so pieces of different anchors share the middle's x but
// not its class; beyond x = -9 no polygon (class 1, which the last piece
// takes from the one before).
struct Strata {
  int looks = 0;
  double split = -2;  // the height between classes 3 and 4
  int At(double x, double y) {
    ++looks;
    if (x < -9) return -1;
    if (x > 2) return 2;
    if (x > -4) return y > split ? 3 : 4;
    return y > -5 ? 5 : 6;
  }
  static void Cross(const typZahyou& p, const typZahyou& q, std::vector<typZahyou>& out) {
    out.assign(1, p);
    for (double c : {2.0, -4.0, -9.0})
      if (p.X > c && c > q.X) out.push_back({c, p.Y + (c - p.X) * (q.Y - p.Y) / (q.X - p.X)});
    out.push_back(q);
  }
  // Cross as the run takes it: x, y pairs kept until the next call.
  std::span<const double> Pairs(const typZahyou& p, const typZahyou& q) {
    std::vector<typZahyou> pts;
    Cross(p, q, pts);
    pairs.clear();
    for (const typZahyou& z : pts) pairs.insert(pairs.end(), {z.X, z.Y});
    return pairs;
  }
  std::vector<double> pairs;
};

// The soil lengths of one anchor's crossing points (head first, tip last)
// measured piece by piece, nothing kept; at gives the polygon at a point.
template <class At>
std::array<double, kSoilColumns> DirectSoils(const std::vector<typZahyou>& pts, At&& at) {
  std::array<double, kSoilColumns> soil{};
  int prev = 0;
  for (size_t b = 0; b + 1 < pts.size(); ++b) {
    const int poly = at((pts[b].X + pts[b + 1].X) / 2, (pts[b].Y + pts[b + 1].Y) / 2);
    int s = poly < 0 ? 1 : poly;
    if (s > 10) s = 0;
    if (b + 2 == pts.size() && b > 0 && s == 1) s = prev;
    prev = s;
    if (s > 0) soil[static_cast<size_t>(s)] += vb::CLng(GetTwoPointLength(pts[b], pts[b + 1]) * 1000) / 1000.0;
  }
  return soil;
}

std::array<double, kSoilColumns> DirectSoils(Strata& st, const CaseRow& row) {
  std::vector<typZahyou> pts;
  Strata::Cross(row.head, row.tip, pts);
  return DirectSoils(pts, [&](double x, double y) { return st.At(x, y); });
}

}  // namespace

TEST(AutoLayoutRun, SoilLengthsOfSharedPiecesEqualThoseMeasuredOneByOne) {
  // Two inclinations of two tendons: the rows of one inclination share their
  // heads and direction, so their pieces meet again. A second run over new
  // strata must measure them anew.
  for (const double split : {-2.0, -100.0}) {
    SCOPED_TRACE(split);
    World w;
    w.lc.AutoCalcRangeAlpha = {30, 40, 10};
    w.in.anc.intTendonNum = 2;
    Strata st;
    st.split = split;
    w.in.soilAt = [&](double x, double y) { return st.At(x, y); };
    w.in.soilCrossings = [&](const typZahyou& p, const typZahyou& q) { return st.Pairs(p, q); };
    FakeDesigner d;
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3), Row(6, 3)}; };
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 4u);
    const int looked = st.looks;
    int pieces = 0;
    std::set<int> classes;
    for (const LayoutCase& c : r.cases) {
      ASSERT_FALSE(c.rows.empty());
      for (const CaseRow& row : c.rows) {
        const int before = st.looks;
        const auto want = DirectSoils(st, row);
        pieces += st.looks - before;
        double sum = 0;
        for (int s = 0; s <= 10; ++s) {
          EXPECT_EQ(row.soil[static_cast<size_t>(s)], want[static_cast<size_t>(s)]) << "class " << s;
          sum += row.soil[static_cast<size_t>(s)];
          if (row.soil[static_cast<size_t>(s)] > 0) classes.insert(s);
        }
        EXPECT_NEAR(sum, row.totalLen, 0.002);
      }
    }
    // The anchors reach every band, the heights telling 3 and 4 apart.
    const std::set<int> reached = split == -2.0 ? std::set<int>{2, 3, 4, 5, 6} : std::set<int>{2, 3, 5, 6};
    EXPECT_EQ(classes, reached);
    // Fewer looks than pieces: the run found pieces it had met.
    EXPECT_LT(looked, pieces);
  }
}

namespace {
// Anchors given by their crossing points (head first, tip last), the strata
// by bands of x: below 0 outside every polygon, then classes 3, 0, 12 (past
// 10) and 7.
struct GivenCrossings {
  std::map<std::array<double, 4>, std::vector<double>> pairs;
  int queries = 0;
  void Add(const std::vector<typZahyou>& pts) {
    std::vector<double>& xy = pairs[{pts.front().X, pts.front().Y, pts.back().X, pts.back().Y}];
    xy.clear();
    for (const typZahyou& z : pts) xy.insert(xy.end(), {z.X, z.Y});
  }
  std::span<const double> Of(const typZahyou& p, const typZahyou& q) {
    ++queries;
    return pairs.at({p.X, p.Y, q.X, q.Y});
  }
  static int At(double x, double) {
    if (x < 0) return -1;
    if (x < 10) return 3;
    if (x < 20) return 0;
    if (x < 30) return 12;
    return 7;
  }
};

std::array<double, kSoilColumns> DirectSoils(const std::vector<typZahyou>& pts) {
  return DirectSoils(pts, &GivenCrossings::At);
}
}  // namespace

TEST(SoilMeter, KeptPiecesAndAnchorsMeasureAsTheDirectRoute) {
  GivenCrossings g;
  const SoilAt at = &GivenCrossings::At;
  const SoilCrossings crossings = [&](const typZahyou& p, const typZahyou& q) { return g.Of(p, q); };
  struct Case {
    const char* what;
    std::vector<typZahyou> pts;
    std::vector<std::pair<int, double>> want;  // class, length; the others zero
  } cases[] = {
      {"every band", {{-4, 0}, {0, 0}, {4, 0}, {6, 0}, {15, 0}, {25, 0}, {38.0004, 0}},
       {{1, 4}, {3, 6}, {7, 13.0}}},
      // The middle (5, 0) of its piece 3..7 is that of 4..6 above: the
      // pieces are not the same.
      {"same middle, other ends", {{-4, 0}, {0, 0}, {3, 0}, {7, 0}, {9, 0}}, {{1, 4}, {3, 9}}},
      // Its last piece lies outside every polygon: it counts for class 3,
      // the piece before it.
      {"last piece outside", {{2, 0}, {-2, 0}, {-6, 0}}, {{3, 8}}},
      // The same piece -2..-6 before the last: class 1, as the last one.
      {"that piece inside", {{1, 0}, {-2, 0}, {-6, 0}, {-9, 0}}, {{1, 10}}},
      // A single piece is the last piece and the first.
      {"one piece outside", {{-1, 0}, {-3, 0}}, {{1, 2}}},
      // Its last piece has its middle in a polygon of class 0: it counts for
      // none.
      {"slanted", {{1, 1}, {4, 5}, {14, 5}, {17, 9}}, {{3, 15}}},
  };
  for (const Case& c : cases) g.Add(c.pts);
  // Twice over: the second time every anchor is one kept.
  SoilMeter meter(at, crossings);
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", round " << round);
      std::array<double, kSoilColumns> want{};
      for (const auto& [s, len] : c.want) want[static_cast<size_t>(s)] = len;
      EXPECT_EQ(DirectSoils(c.pts), want);
      EXPECT_EQ(meter.Of(c.pts.front(), c.pts.back()), want);
    }
  }
  EXPECT_EQ(g.queries, static_cast<int>(std::size(cases)));

  // Anchors from three heads through shared points to tips of their own,
  // met in a random order, against the direct route to the bit.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-12, 45);
  std::vector<std::vector<typZahyou>> anchors;
  for (int h = 0; h < 3; ++h) {
    std::vector<typZahyou> shared{{u(rng), u(rng)}};
    for (int k = 0; k < 5; ++k) shared.push_back({u(rng), u(rng)});
    for (int a = 0; a < 20; ++a) {
      std::vector<typZahyou> pts(shared.begin(), shared.begin() + 1 + static_cast<long>(rng() % 6));
      pts.push_back({u(rng), u(rng)});
      anchors.push_back(pts);
      g.Add(pts);
    }
  }
  std::shuffle(anchors.begin(), anchors.end(), rng);
  SoilMeter again(at, crossings);
  again.Reserve(4);
  for (const auto& pts : anchors) EXPECT_EQ(again.Of(pts.front(), pts.back()), DirectSoils(pts));
}

// Meters over one kept memo (as the runs of a prepared input share it):
// a meter asking in the order of the one before it finds each anchor where
// that one did; asked in another order, or for other anchors, each answer
// is still the one of its own anchor.
TEST(SoilMeter, AMeterAskingInAnotherOrderMeasuresAsTheDirectRoute) {
  GivenCrossings g;
  const SoilAt at = &GivenCrossings::At;
  const SoilCrossings crossings = [&](const typZahyou& p, const typZahyou& q) { return g.Of(p, q); };
  // Cells that hold no answer: every point goes to at, but the memo is kept.
  const uint16_t cell = 0;
  const uint64_t stamp = 1;
  const int16_t classes[] = {1};
  SoilCells cells;
  cells.cells = &cell;
  cells.nxD = cells.nyD = 1;
  cells.nx = 1;
  cells.stamp = &stamp;
  cells.stampAt = stamp;
  cells.classes = classes;
  cells.classCount = 1;
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-12, 45);
  std::vector<std::vector<typZahyou>> anchors;
  for (int a = 0; a < 24; ++a) {
    std::vector<typZahyou> pts{{u(rng), u(rng)}, {u(rng), u(rng)}, {u(rng), u(rng)}};
    anchors.push_back(pts);
    g.Add(pts);
  }
  const auto kept = std::make_shared<SoilMeter::Kept>();
  const auto ask = [&](const std::vector<size_t>& order) {
    SoilMeter meter(at, crossings, cells, nullptr, kept);
    for (size_t k : order) {
      SCOPED_TRACE(k);
      const auto& pts = anchors[k];
      EXPECT_EQ(meter.Of(pts.front(), pts.back()), DirectSoils(pts));
    }
  };
  std::vector<size_t> order(anchors.size());
  std::iota(order.begin(), order.end(), 0);
  ask(order);
  const int measured = g.queries;
  ask(order);
  std::shuffle(order.begin(), order.end(), rng);
  ask(order);
  // Fewer, and then more, than the meter before asked for.
  ask({order.begin(), order.begin() + 5});
  ask({3, 3, 1, 0, 2, 3, 9, 9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2});
  EXPECT_EQ(g.queries, measured);  // every one a kept anchor
  // A meter that forgot (its run refused on the way) leaves nothing kept:
  // the next one measures every anchor afresh.
  {
    SoilMeter meter(at, crossings, cells, nullptr, kept);
    meter.Forget();
  }
  ask(order);
  EXPECT_EQ(g.queries, 2 * measured);
}

namespace autolayoutruntest {
// Each case's rows are its placement's, put top to bottom as
// OrderTopToBottom puts them; the orders met (place numbers top to bottom).
std::set<std::vector<int16_t>> ExpectRowsInPlacementOrderSorted(const World& w, const RunResult& r) {
  std::set<std::vector<int16_t>> orders;
  for (const LayoutCase& c : r.cases) {
    SCOPED_TRACE(c.combination);
    const Placement pl = PlaceCombination(w.in, c.a, c.m, c.alpha, c.b);
    std::vector<CaseRow> want(pl.rows.size());
    for (size_t P = 0; P < want.size(); ++P) {
      want[P].head = pl.rows[P].head;
      want[P].placeNo = static_cast<int16_t>(P);
    }
    OrderTopToBottom(want);
    EXPECT_EQ(c.rows.size(), want.size());
    if (c.rows.size() != want.size()) continue;
    std::vector<int16_t> met;
    for (size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(c.rows[k].placeNo, want[k].placeNo) << k;
      EXPECT_EQ(c.rows[k].head.Y, want[k].head.Y) << k;
      if (k > 0) { EXPECT_GT(c.rows[k - 1].head.Y, c.rows[k].head.Y); }
      met.push_back(c.rows[k].placeNo);
    }
    orders.insert(met);
  }
  return orders;
}

// Two tendons of anchorage lengths 5 and 7.5 m, a back-fill allowance of
// 0.15 m and, on the second tendon, a plate adding 0.75 m to its allowance.
void TwoTendonsWithAllowances(World& w, FakeDesigner& d) {
  w.in.anc.intTendonNum = 2;
  w.in.uragomeAddH = 0.15;
  w.lc.IsOtherThickness = 1;
  w.in.thickness = {0, 750};
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3), Row(7.5f, 3)}; };
}
}  // namespace autolayoutruntest

TEST(AutoLayoutRun, RowsOfEveryCaseInTheOrderOfTheirPlacementSorted) {
  // Spacings 2.0 .. 3.0 (b = a) and two inclinations of two tendons: the
  // row counts change from one combination to the next.
  World w;
  w.lc.AutoCalcRangeA = {2.0, 3.0, 0.5};
  w.lc.AutoCalcRangeAlpha = {30, 40, 10};
  w.in.anc.intTendonNum = 2;
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3), Row(6, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 12u);
  std::set<size_t> counts;
  for (const std::vector<int16_t>& o : autolayoutruntest::ExpectRowsInPlacementOrderSorted(w, r)) counts.insert(o.size());
  EXPECT_GT(counts.size(), 1u);
}

TEST(AutoLayoutRun, RowsOnAFaceThatFallsAndRisesAgainInTheOrderOfTheirOwnHeights) {
  // A bent face that rises, falls and rises again from its lower end: at
  // one spacing the three rows stand in the order they were placed in, at
  // the next the third is lower than the second. Rows of the same count
  // in the same heights' order would put one of them wrong.
  World w;
  w.ground = {{0, 6}, {4, 2}, {6, 4}, {10, 0}};
  w.in.ground = w.ground;
  w.lc.NoriHani[0].Point = {1, 4};
  w.lc.NoriHani[0].LineType = 1;
  w.lc.AutoCalcRangeA = {2.5, 3.0, 0.5};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 2u);
  const auto orders = autolayoutruntest::ExpectRowsInPlacementOrderSorted(w, r);
  ASSERT_EQ(orders.size(), 2u);
  for (const std::vector<int16_t>& o : orders) EXPECT_EQ(o.size(), 3u);
}

TEST(AutoLayoutRun, CaseRowsAreTheAnchoredRowsOfTheirPlacementToTheBit) {
  // Spacings, row counts and inclinations of two tendons, one of them short
  // enough to be raised to the lower free-length limit, with a back-fill
  // allowance and a plate thickness of one tendon: each case row is, field
  // for field, the row AnchoredRow makes of its placed row on its own.
  // Then four tendons, two of them of one anchorage length and allowance,
  // one of that length with another allowance: in every combination.
  for (const bool repeats : {false, true}) {
    SCOPED_TRACE(repeats ? "tendons of one length and allowance" : "two tendons");
    World w;
    w.lc.AutoCalcRangeA = {2.0, 3.0, 0.5};
    w.lc.AutoCalcRangeM = {1, 3, 1};
    w.lc.AutoCalcRangeAlpha = {20, 40, 10};
    FakeDesigner d;
    autolayoutruntest::TwoTendonsWithAllowances(w, d);
    if (repeats) {
      w.in.anc.intTendonNum = 4;
      w.in.thickness = {0, 750, 0, 0};
      d.rows = [](const typANCINF&, int, int16_t&) {
        return std::vector<TypKekka>{Row(7.5f, 3), Row(7.5f, 3), Row(5, 3), Row(7.5f, 3)};
      };
    }
    d.limit.pusrM3.sngLow = 14;
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), repeats ? 108u : 54u);
    const auto same = [](double u, double v) { return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v); };
    bool raised = false, notRaised = false;
    for (const LayoutCase& c : r.cases) {
      SCOPED_TRACE(testing::Message() << "case of combination " << c.combination << " row " << c.resultIndex);
      const Placement pl = PlaceCombination(w.in, c.a, c.m, c.alpha, c.b);
      ASSERT_EQ(c.rows.size(), pl.rows.size());
      const double K = RowAllowance(0, w.in, c.resultIndex);
      for (const CaseRow& got : c.rows) {
        ASSERT_GE(got.placeNo, 0);
        ASSERT_LT(static_cast<size_t>(got.placeNo), pl.rows.size());
        const CaseRow want =
            AnchoredRow(pl.rows[static_cast<size_t>(got.placeNo)], pl.ancDirRad, c.kekka.Kettei_La, K, 0.5f, 14);
        EXPECT_TRUE(same(got.head.X, want.head.X) && same(got.head.Y, want.head.Y));
        EXPECT_TRUE(same(got.outer.X, want.outer.X) && same(got.outer.Y, want.outer.Y));
        EXPECT_TRUE(same(got.tip.X, want.tip.X) && same(got.tip.Y, want.tip.Y));
        EXPECT_TRUE(same(got.freeLen, want.freeLen));
        EXPECT_TRUE(same(got.totalLen, want.totalLen));
        EXPECT_TRUE(same(got.slipAngle, want.slipAngle));
        EXPECT_TRUE(same(got.allowance, want.allowance));
        EXPECT_TRUE(same(got.faceAngle, want.faceAngle));
        EXPECT_EQ(got.raised, want.raised);
        EXPECT_EQ(got.rangeNo, want.rangeNo);
        // Without strata every class is empty; [11] holds the allowance.
        for (size_t s = 0; s < 11; ++s) EXPECT_TRUE(same(got.soil[s], 0)) << s;
        EXPECT_TRUE(same(got.soil[11], K));
        (want.raised ? raised : notRaised) = true;
      }
    }
    EXPECT_TRUE(raised && notRaised);
  }
}

TEST(AutoLayoutRun, EachCaseHoldsItsResultRowWithOnlyTheRunsFieldsChanged) {
  // Rows whose every text is longer than a short string keeps in place and
  // whose numbers are all set: a case is its row, whole, apart from the
  // fields the run writes; the rest of the case is as a blank one.
  World w;
  w.lc.AutoCalcRangeAlpha = {20, 40, 10};
  w.in.anc.intTendonNum = 2;
  FakeDesigner d;
  const auto full = [](float la, int call, int row) {
    TypKekka k = Row(la, 3, "長いテンドンの名前です");
    VisitFields([&](auto& f) {
      using T = std::remove_reference_t<decltype(f)>;
      if constexpr (std::is_same_v<T, std::string>) {
        if (f.empty()) f = "工法の長い名前 " + std::to_string(call) + "-" + std::to_string(row);
      } else if constexpr (std::is_floating_point_v<T>) {
        if (f == 0) f = static_cast<T>(0.125 * (call + 1) + row);
      }
    }, k);
    return k;
  };
  std::vector<std::vector<TypKekka>> handed;
  d.rows = [&](const typANCINF&, int call, int16_t&) {
    handed.push_back({full(5, call, 0), full(7.5f, call, 1)});
    return handed.back();
  };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.cases.size(), 6u);
  ASSERT_EQ(handed.size(), 3u);
  const LayoutCase blank{};
  std::set<int16_t> codes;
  for (const LayoutCase& c : r.cases) {
    SCOPED_TRACE(testing::Message() << "combination " << c.combination << " row " << c.resultIndex);
    TypKekka want = handed[static_cast<size_t>(c.combination)][static_cast<size_t>(c.resultIndex)];
    // The run's own fields: spacing, slip angle, its code and mark.
    want.tatekankaku = c.kekka.tatekankaku;
    want.theta = c.kekka.theta;
    want.ErrNo = c.kekka.ErrNo;
    want.Tendon = GetErrString(c.kekka.ErrNo, want.Tendon);
    codes.insert(c.kekka.ErrNo);
    EXPECT_TRUE(c.kekka == want);
    EXPECT_TRUE(c.hasResult && c.hasQuantity);
    EXPECT_EQ(c.len.CostIncomplete, blank.len.CostIncomplete);
    EXPECT_EQ(c.len.AncKingaku, blank.len.AncKingaku);
    EXPECT_EQ(c.len.HanKingaku, blank.len.HanKingaku);
    EXPECT_EQ(c.len.IjiKingaku, blank.len.IjiKingaku);
    EXPECT_EQ(c.len.HanSuuryou, blank.len.HanSuuryou);
    EXPECT_EQ(c.len.GoukeiNissuu, blank.len.GoukeiNissuu);
    EXPECT_EQ(c.han.GradeText, blank.han.GradeText);
    EXPECT_EQ(c.han.IsFit, blank.han.IsFit);
    EXPECT_EQ(c.hani, nullptr);
  }
  // Placed and refused combinations both.
  EXPECT_TRUE(codes.count(0) && codes.size() > 1);
}

TEST(AutoLayoutRun, ARunAfterAnotherHoldsItsOwnTextsAndMarks) {
  // The texts of one run's cases are taken from storage the cases of the
  // run before gave back: texts of the same length but other characters,
  // longer and shorter ones, each case must hold those of its own row, and a
  // row without an anchorage length or placed rows its mark in place of its
  // long tendon name.
  World w;
  w.lc.AutoCalcRangeAlpha = {20, 40, 10};
  w.in.anc.intTendonNum = 2;
  const auto texts = [](const std::string& word, int call, int row) {
    TypKekka k = Row(row == 0 && call == 1 ? 0 : 5, 3);
    VisitFields([&](auto& f) {
      if constexpr (std::is_same_v<std::remove_reference_t<decltype(f)>, std::string>)
        f = word + std::to_string(call) + "-" + std::to_string(row);
    }, k);
    return k;
  };
  const auto textsOf = [](TypKekka k) {
    std::vector<std::string> t;
    VisitFields([&](auto& f) {
      if constexpr (std::is_same_v<std::remove_reference_t<decltype(f)>, std::string>) t.push_back(f);
    }, k);
    return t;
  };
  struct Run {
    const char* what;
    std::string word;
  } runs[] = {{"first", "工法の長い名前A"}, {"same length", "工法の長い名前B"},
              {"longer", "もっと長い工法の名前です"}, {"shorter", "短い名前ですね"},
              {"in place", "T"}, {"long again", "工法の長い名前A"}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    FakeDesigner d;
    d.rows = [&](const typANCINF&, int call, int16_t&) {
      return std::vector<TypKekka>{texts(run.word, call, 0), texts(run.word, call, 1)};
    };
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 6u);
    for (const LayoutCase& c : r.cases) {
      SCOPED_TRACE(testing::Message() << "combination " << c.combination << " row " << c.resultIndex);
      const TypKekka want = texts(run.word, c.combination, c.resultIndex);
      // At 40 degrees the face does not hold the rows (4), whatever the row.
      const bool noLa = c.combination == 1 && c.resultIndex == 0;
      const int16_t code = noLa ? 5 : c.combination == 2 ? 4 : 0;
      EXPECT_EQ(c.kekka.ErrNo, code);
      TypKekka shown = want;
      shown.Tendon = code == 5 ? "ﾃﾝﾄﾞﾝなし" : code == 4 ? "配置不可1" : want.Tendon;
      EXPECT_EQ(textsOf(c.kekka), textsOf(shown));
    }
  }
}

TEST(AutoLayoutRun, EachCaseShowsTheMarginsOfItsOwnPlacement) {
  // Cases of one spacing and row count share their margins; each must still
  // read those its own combination is placed with, to the bit, and a case
  // made as a copy keeps them after the run that made it has gone.
  World w;
  w.lc.AutoCalcRangeA = {1.5, 2.5, 0.5};
  w.lc.AutoCalcRangeM = {2, 3, 1};
  w.lc.AutoCalcRangeAlpha = {20, 40, 10};
  w.in.anc.intTendonNum = 2;
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3), Row(7, 3)}; };
  std::vector<LayoutCase> copies;
  {
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), 36u);
    copies = r.cases;
  }
  std::set<std::vector<uint64_t>> seen;
  for (const LayoutCase& c : copies) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " m " << c.m << " alpha " << c.alpha);
    const Placement pl = PlaceCombination(w.in, c.a, c.m, c.alpha, c.b);
    std::vector<uint64_t> bits;
    for (size_t i = 0; i < pl.margins.size(); ++i) {
      EXPECT_EQ(std::bit_cast<uint64_t>(c.margins[i].TopMargin), std::bit_cast<uint64_t>(pl.margins[i].TopMargin));
      EXPECT_EQ(std::bit_cast<uint64_t>(c.margins[i].BottomMargin),
                std::bit_cast<uint64_t>(pl.margins[i].BottomMargin));
      EXPECT_EQ(std::bit_cast<uint64_t>(c.margins[i].FaceLength), std::bit_cast<uint64_t>(pl.margins[i].FaceLength));
      bits.insert(bits.end(), {std::bit_cast<uint64_t>(pl.margins[i].TopMargin),
                               std::bit_cast<uint64_t>(pl.margins[i].BottomMargin)});
    }
    seen.insert(bits);
  }
  // The spacings and row counts place the rows with margins of their own.
  EXPECT_GT(seen.size(), 1u);
  // A case made without a placement reads every margin as zero.
  for (const RangeMargin& m : LayoutCase{}.margins) EXPECT_EQ(m.TopMargin + m.BottomMargin + m.FaceLength, 0);
}

TEST(AutoLayoutRun, RowAllowancesAndSizesFollowEachCasesReactionBodyChoice) {
  // Choices of every kind, fitting and failing, with a frame section per
  // row that differs from row to row or is the same for all, a back-fill
  // allowance and a plate on the second tendon: each row's allowance and
  // free length are those of its own section, and the case's sizes those
  // of its choice, as worked out for the row and the case on their own.
  struct Choice {
    const char* what;
    int16_t type, result;
    bool uniform;
  } choices[] = {
      {"frames, a section per row", 1, 0, false},
      {"frames, one section", 2, 0, true},
      {"frames of type 5, a section per row", 5, 0, false},
      {"frames not found", 1, 2, false},
      {"one product", 3, 0, false},
      {"one product of type 4", 4, 0, false},
      {"no body", 0, 0, false},
  };
  for (const Choice& ch : choices) {
    SCOPED_TRACE(ch.what);
    struct Sel : IHanSelector {
      const Choice* ch = nullptr;
      HanChoice Select(const HanRequest& rq) override {
        HanChoice h;
        h.hanType = ch->type;
        h.result = ch->result;
        h.productName = "P";
        h.size1 = 1.5f, h.size2 = 2.5f, h.size3 = 3.5f, h.size4 = 4.5f;
        h.bodyHeight = 250 + 100 * rq.resultIndex;
        for (size_t P = 0; P < rq.placement->rows.size(); ++P)
          h.rowSection.push_back(ch->uniform ? std::array<double, 2>{300, 400}
                                             : std::array<double, 2>{300 + 150.0 * static_cast<double>(P), 500});
        return h;
      }
    } sel;
    sel.ch = &ch;
    World w;
    w.lc.AutoCalcRangeM = {2, 3, 1};
    w.lc.AutoCalcRangeAlpha = {20, 30, 10};
    FakeDesigner d;
    autolayoutruntest::TwoTendonsWithAllowances(w, d);
    const RunResult r = ExecAutoCalc(w.in, d, &sel, nullptr);
    ASSERT_EQ(r.cases.size(), 8u);
    const auto same = [](double u, double v) { return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v); };
    std::set<uint64_t> allowances;
    for (const LayoutCase& c : r.cases) {
      SCOPED_TRACE(testing::Message() << "combination " << c.combination << " row " << c.resultIndex);
      const Placement pl = PlaceCombination(w.in, c.a, c.m, c.alpha, c.b);
      HanRequest rq;
      rq.placement = &pl;
      rq.resultIndex = c.resultIndex;
      const HanChoice choice = sel.Select(rq);
      const bool fit = ch.result == 0;
      ASSERT_EQ(c.han.IsFit, fit);
      ASSERT_EQ(c.rows.size(), pl.rows.size());
      for (const CaseRow& got : c.rows) {
        const size_t P = static_cast<size_t>(got.placeNo);
        const double K = RowAllowance(RowSection(choice, fit, P)[0], w.in, c.resultIndex);
        bool raised = false;
        const double free = FreeLength(pl.rows[P].freeLen, K, 0.5f, d.limit.pusrM3.sngLow, raised);
        EXPECT_TRUE(same(got.allowance, K)) << P;
        EXPECT_TRUE(same(got.soil[11], K)) << P;
        EXPECT_TRUE(same(got.freeLen, free)) << P;
        allowances.insert(std::bit_cast<uint64_t>(K));
      }
      const bool frames = ch.type == 1 || ch.type == 2 || ch.type == 5;
      const float size3 = !frames ? 3.5f : fit && ch.uniform ? 300.0f : 0.0f;
      const float size4 = !frames ? 4.5f : fit && ch.uniform ? 400.0f : 0.0f;
      EXPECT_EQ(c.han.Size1, frames ? static_cast<float>(c.b) : 1.5f);
      EXPECT_EQ(c.han.Size2, frames ? static_cast<float>(c.a) : 2.5f);
      EXPECT_EQ(c.han.Size3, size3);
      EXPECT_EQ(c.han.Size4, frames && !fit ? 0.0f : size4);
    }
    // A section per row gives rows of one case allowances of their own.
    if (ch.type != 0 && !(ch.uniform) && ch.result == 0 && ch.type != 3 && ch.type != 4) {
      EXPECT_GT(allowances.size(), 2u);
    }
  }
}

// A piece's whole millimetres against the direct route of its rounded
// length, to the bit: lengths at and beside a tie of the third decimal,
// slanted pieces, none, one with an unusable end, and lengths about the end
// of the range, where both raise alike.
TEST(SoilMeter, PieceMillimetresAreThoseOfTheRoundedLength) {
  const auto direct = [](const typZahyou& p, const typZahyou& q) {
    return vb::CLng(GetTwoPointLength(p, q) * 1000) / 1000.0;
  };
  const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  std::vector<std::pair<typZahyou, typZahyou>> pieces;
  for (const double len : {0.0, 0.0005, 0.0015, 1.0005, 12.3455, 12.3465, 2.0015, 7.25, 2147482.9995, 2147483.6474})
    for (const double off : {0.0, 1e-12, -1e-12}) pieces.push_back({{3, -2}, {3 + len + off, -2}});
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(-40, 40);
  for (int i = 0; i < 3000; ++i) pieces.push_back({{u(rng), u(rng)}, {u(rng), u(rng)}});
  pieces.push_back({{0, 0}, {std::nan(""), 0}});
  for (const auto& [p, q] : pieces)
    ASSERT_EQ(bits(SoilMeter::PieceMillimetres(p, q)), bits(direct(p, q))) << p.X << " " << p.Y << " " << q.X << " " << q.Y;
  for (const typZahyou q : {typZahyou{2147483.6476, 0}, typZahyou{3e9, 0}}) {
    EXPECT_ANY_THROW(direct({0, 0}, q)) << q.X;
    EXPECT_ANY_THROW(SoilMeter::PieceMillimetres({0, 0}, q)) << q.X;
  }
}

TEST(WholeMillimetres, AgreesWithCLngToTheBitAndRaisesWhereItRaises) {
  const auto direct = [](double m) { return vb::CLng(m * 1000) / 1000.0; };
  const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  // Halves of a millimetre go to the even one: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
  std::vector<double> metres{0.0,     -0.0,    0.0005,  0.0015, 0.0025, -0.0005, -0.0015, 1.0625,
                             1.1875,  12.3455, 12.3465, 2e-7,   -2e-7,  2147483.6474, -2147483.6484};
  uint64_t seed = 11;
  for (int i = 0; i < 2000; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // Whole and half millimetres with a little noise, over 0 .. 60 m.
    const double mm = static_cast<double>(seed >> 40) / (1 << 24) * 60000;
    metres.push_back(std::round(mm * 2) / 2000 + (i % 3 - 1) * 1e-12);
  }
  int ties = 0;
  for (double m : metres) {
    const double mm = m * 1000;
    if (mm - std::floor(mm) == 0.5) ++ties;
    ASSERT_EQ(bits(WholeMillimetres(m)), bits(direct(m))) << m;
  }
  EXPECT_GT(ties, 100);
  for (double m : {2147483.6476, -2147483.6496, std::nan(""), HUGE_VAL}) {
    EXPECT_ANY_THROW(direct(m)) << m;
    EXPECT_ANY_THROW(WholeMillimetres(m)) << m;
  }
}

namespace caserowtexts {
// A result row with every field the project file knows set apart from the
// others: numbers counted up from `tag`, texts of `len` bytes of their own.
TypKekka RowWithTexts(size_t len, char tag) {
  TypKekka r;
  int n = tag;
  VisitFields(
      [&](auto& v) {
        ++n;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, std::string>) {
          for (size_t j = 0; j < len; ++j) v.push_back(static_cast<char>('A' + (n + static_cast<int>(j)) % 26));
        } else {
          v = static_cast<std::remove_cvref_t<decltype(v)>>(n);
        }
      },
      r);
  return r;
}
}  // namespace caserowtexts

// The kept texts are shared by every thread that makes or drops rows (the
// run's and the window's): rows made and dropped on several threads at once
// each hold their own texts.
TEST(CaseRow, RowsMadeAndDroppedOnSeveralThreadsHoldTheirOwnTexts) {
  using caserowtexts::RowWithTexts;
  constexpr int kThreads = 4;
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &wrong] {
      const TypKekka row = RowWithTexts(24 + static_cast<size_t>(t) * 8, static_cast<char>('a' + t));
      for (int i = 0; i < 400; ++i) {
        std::vector<LayoutCase> cases;
        for (int j = 0; j < 4; ++j) cases.emplace_back(row);
        for (const LayoutCase& c : cases)
          if (!(static_cast<const TypKekka&>(c.kekka) == row)) ++wrong;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(CaseRow, MadeFromKeptTextsItIsTheRowWhateverTheKeptTextsHeld) {
  using caserowtexts::RowWithTexts;
  // Texts that fit in the string itself, just beyond it, and long ones;
  // kept texts left by rows shorter, as long and longer than the next.
  const size_t lengths[] = {0, 5, 15, 16, 40, 120};
  for (size_t before : {16u, 40u, 120u}) {
    for (size_t now : lengths) {
      {
        std::vector<LayoutCase> gone;
        for (int i = 0; i < 3; ++i) gone.emplace_back(RowWithTexts(before, 'a'));
      }
      const TypKekka row = RowWithTexts(now, 'K');
      std::vector<LayoutCase> cases;
      for (int i = 0; i < 3; ++i) cases.emplace_back(row);
      for (const LayoutCase& c : cases) {
        const TypKekka& k = c.kekka;
        EXPECT_EQ(k, row) << "kept " << before << " bytes, row " << now;
        EXPECT_EQ(k.strAncSyubetu, row.strAncSyubetu);
      }
      // Copies, moves and assignments of cases keep their rows.
      const LayoutCase copy = cases[1];
      EXPECT_EQ(static_cast<const TypKekka&>(copy.kekka), row);
      std::vector<LayoutCase> moved = std::move(cases);
      moved.reserve(moved.capacity() + 8);  // moves every case
      EXPECT_EQ(static_cast<const TypKekka&>(moved[2].kekka), row);
      LayoutCase assigned;
      assigned.kekka = RowWithTexts(before, 'x');
      assigned.kekka = row;
      EXPECT_EQ(static_cast<const TypKekka&>(assigned.kekka), row);
      assigned = copy;
      EXPECT_EQ(static_cast<const TypKekka&>(assigned.kekka), row);
    }
  }
}

// A short text is copied as the whole buffer behind it and cut to its size:
// from a string holding it in itself and from one holding it in storage of
// its own (a long text cut short), with other bytes left behind its end.
TEST(CaseRow, AShortTextCopiedInPlaceIsItsTextAlone) {
  const std::string texts[] = {"", "K", std::string("a\0b", 3), "作図平均", std::string(kInPlace, 'z')};
  for (const std::string& text : texts) {
    std::string inPlace(kInPlace, '#');
    inPlace.assign(text);
    std::string inStorage(100, '#');
    inStorage.assign(text);
    ASSERT_GT(inStorage.capacity(), kInPlace);
    const std::string* const sources[] = {&text, &inPlace, &inStorage};
    for (const std::string* from : sources) {
      const std::string copy = InPlaceCopy(*from);
      EXPECT_EQ(copy, text) << "a text of " << text.size() << " bytes";
      EXPECT_EQ(copy.size(), text.size());
      EXPECT_EQ(copy.c_str()[copy.size()], '\0');
      EXPECT_EQ(copy.capacity(), kInPlace);
    }
  }
}

TEST(AutoLayoutRun, EachCasesSlipAngleAndItsNameAreThoseOfItsCombinationOnItsOwn) {
  // Every mode and one the program does not know (no name, angle 0), each
  // case against its combination placed and angled again by itself.
  for (const int16_t mode : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{7}}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    World w;
    w.lc.ThetaType = mode;
    w.lc.ThetaKotei = 23.456;
    w.lc.AutoCalcRangeA = {1.5, 2.5, 0.5};
    w.lc.AutoCalcRangeAlpha = {20, 40, 10};
    FakeDesigner d;
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3), Row(6, 3)}; };
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_FALSE(r.cases.empty());
    std::set<std::string> names;
    for (const LayoutCase& c : r.cases) {
      const Placement pl = PlaceCombination(w.in, c.a, c.m, c.alpha, c.b);
      std::string name;
      const double theta = CombinationTheta(w.in, pl, name);
      EXPECT_EQ(std::bit_cast<uint64_t>(c.theta), std::bit_cast<uint64_t>(theta)) << c.combination;
      EXPECT_EQ(c.thetaName, name) << c.combination;
      EXPECT_EQ(c.kekka.theta, static_cast<float>(theta)) << c.combination;
      names.insert(c.thetaName);
    }
    EXPECT_EQ(names.size(), 1u);
    if (mode == 7) { EXPECT_EQ(*names.begin(), ""); }
    if (mode == 0) { EXPECT_EQ(r.cases.front().theta, 23.46); }
  }
}

TEST(AutoLayoutRun, RowsMadeInKeptStorageAreThoseMadeInNewStorage) {
  // Cases of another run with more rows and with fewer go first, so their
  // storage, given back, is what the cases of the run compared take.
  const auto inputs = [](World& w, int16_t m) {
    w.lc.AutoCalcRangeM = {static_cast<double>(m), static_cast<double>(m + 1), 1};
    w.lc.AutoCalcRangeA = {1.5, 2.5, 0.5};
    w.lc.AutoCalcRangeAlpha = {20, 40, 10};
  };
  FakeDesigner d;
  d.rows = [](const typANCINF&, int call, int16_t&) {
    return std::vector<TypKekka>{Row(5, 3), Row(6.5f + static_cast<float>(call % 2), 3)};
  };
  const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  const auto same = [&](const CaseRow& x, const CaseRow& y) {
    bool eq = x.raised == y.raised && x.rangeNo == y.rangeNo && x.placeNo == y.placeNo;
    for (const auto& [u, v] : {std::pair{x.head, y.head}, {x.outer, y.outer}, {x.tip, y.tip}})
      eq = eq && bits(u.X) == bits(v.X) && bits(u.Y) == bits(v.Y);
    for (const auto& [u, v] : {std::pair{x.freeLen, y.freeLen}, {x.totalLen, y.totalLen},
                               {x.slipAngle, y.slipAngle}, {x.allowance, y.allowance}, {x.faceAngle, y.faceAngle}})
      eq = eq && bits(u) == bits(v);
    for (size_t i = 0; i < x.soil.size(); ++i) eq = eq && bits(x.soil[i]) == bits(y.soil[i]);
    return eq;
  };
  World w;
  inputs(w, 3);
  CaseRows::DropKept();
  std::vector<std::vector<CaseRow>> fresh;
  for (const LayoutCase& c : ExecAutoCalc(w.in, d, nullptr, nullptr).cases) fresh.emplace_back(c.rows);
  ASSERT_GT(fresh.size(), 4u);
  ASSERT_FALSE(fresh.front().empty());

  for (const int16_t before : {int16_t{5}, int16_t{1}}) {
    SCOPED_TRACE(testing::Message() << "after rows of " << before);
    CaseRows::DropKept();
    std::set<const CaseRow*> given;
    {
      World other;
      inputs(other, before);
      const RunResult r = ExecAutoCalc(other.in, d, nullptr, nullptr);
      for (const LayoutCase& c : r.cases) given.insert(c.rows.data());
    }
    const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
    ASSERT_EQ(r.cases.size(), fresh.size());
    size_t taken = 0;
    for (size_t i = 0; i < r.cases.size(); ++i) {
      const CaseRows& rows = r.cases[i].rows;
      taken += given.count(rows.data());
      ASSERT_EQ(rows.size(), fresh[i].size()) << i;
      for (size_t j = 0; j < rows.size(); ++j) EXPECT_TRUE(same(rows[j], fresh[i][j])) << i << " row " << j;
    }
    // Storage large enough is taken as it was kept (too small, it is grown
    // and its address says nothing).
    if (before == 5) { EXPECT_GT(taken, 0u); }
  }
}

// The largest run: 1 spacing x rows 1..5 x inclinations 1..20 x 5 tendons
// = 500 patterns runs whole, the last case index 499 of the fixed tables
// filled; one inclination more (21: 525) is refused before any design.
TEST(AutoLayoutRun, TheLargestPatternCountRunsWholeAndOneMoreIsRefused) {
  World w;
  w.in.anc.intTendonNum = 5;
  w.lc.AutoCalcRangeM = {1, 5, 1};
  w.lc.AutoCalcRangeAlpha = {1, 20, 1};
  FakeDesigner d;
  d.rows = [](const typANCINF& anc, int, int16_t&) {
    return std::vector<TypKekka>(5, Row(5, anc.intGPlateNum));
  };
  const RunResult r = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.patterns, 500);
  EXPECT_EQ(d.calls, 100);
  ASSERT_EQ(r.cases.size(), 500u);
  // Rows outer, inclination inner: the last case is m = 5 at 20 degrees,
  // its five rows on the 10 m face (D = 8 = 4 b: exactly 5 fit).
  const LayoutCase& last = r.cases.back();
  EXPECT_EQ(last.m, 5);
  EXPECT_DOUBLE_EQ(last.alpha, 20);
  EXPECT_EQ(last.kekka.ErrNo, 0);
  EXPECT_EQ(last.rows.size(), 5u);
  EXPECT_EQ(last.rangeRowCount[0], 5);
  EXPECT_EQ(r.cases[499 - 5 * 20].m, 4);

  w.lc.AutoCalcRangeAlpha = {1, 21, 1};
  const RunResult more = RefusedRun(w);
  EXPECT_EQ(more.patterns, 525);
  EXPECT_EQ(more.error, "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。");
}
