// A readable but damaged project can hold any number in the fields the
// limit-state verification reads. From the test beam, which passes with
// D13, random fields are set to values no user enters (NaN, infinities,
// huge sizes, -1, 0, the not-entered marker; counts and indexes at the ends
// of their Integer) and the verification runs as the result screen and the
// automatic design run it. Each case must return, in its own child and
// within its time; a candidate that passes, and the automatic answer, must
// hold finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/testsupport/Damage.h"
#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using lstest::Beam;

// Each entry pairs a printable name with the address of a field inside one Beam, so the lists are
// usable only while that Beam lives. Positions are the stable part: position k means the same
// field for every Beam, which lets a case store positions and apply them to another object.
struct Fields {
  std::vector<std::pair<std::string, float*>> floats;
  std::vector<std::pair<std::string, int16_t*>> ints;
  std::vector<std::pair<std::string, double*>> bars;
};

Fields Of(Beam& b) {
  Fields f;
  auto& h = b.h;
  for (int j = 1; j <= 2; ++j) {
    const std::string s = "(" + std::to_string(j) + ")";
    f.floats.push_back({"b" + s, &h.DanmenKeijou[1][static_cast<size_t>(j)]});
    f.floats.push_back({"h" + s, &h.DanmenKeijou[2][static_cast<size_t>(j)]});
    f.floats.push_back({"d" + s, &h.DanmenKeijou[3][static_cast<size_t>(j)]});
    f.floats.push_back({"L" + s, &h.HaitiLenKeijyou[1][static_cast<size_t>(j)]});
    f.floats.push_back({"cover" + s, &h.HaitiLenKeijyou[2][static_cast<size_t>(j)]});
  }
  f.floats.insert(f.floats.end(), {{"MaxM(0)", &b.max.BeamMmax[0]},
                                   {"MaxS(0)", &b.max.BeamSmax[0]},
                                   {"MaxMAll", &b.max.GoverningMmax},
                                   {"MaxSAll", &b.max.GoverningSmax},
                                   {"D1", &b.D1},
                                   {"SuiheiAki", &b.common.SuiheiAki},
                                   {"StirrupMarume", &b.common.StirrupMarume},
                                   {"MinKaburi", &b.common.MinKaburi},
                                   {"fck", &b.k.fck},
                                   {"Ec", &b.k.Ec},
                                   {"fyk", &b.k.fyk},
                                   {"Es", &b.k.Es},
                                   {"fwyk", &b.k.fwyk},
                                   {"k1", &b.k.k1},
                                   {"k2", &b.k.k2},
                                   {"Ecsd", &b.k.Ecsd},
                                   {"k4", &b.k.k4},
                                   {"Sigmaa", &b.k.Sigmaa}});
  f.ints = {{"IndexMin", &b.range.IndexMin}, {"IndexMax", &b.range.IndexMax}, {"MaxNum", &b.range.MaxNum},
            {"IndexTekkin", &b.stirrup.IndexTekkin}, {"num", &b.stirrup.num}, {"MinLen", &b.stirrup.MinLen},
            {"MaxLen", &b.stirrup.MaxLen}, {"TypeWa", &b.k.TypeWa}, {"Type_CalcHaitiLen", &b.h.Type_CalcHaitiLen},
            {"Buntan", &b.h.Buntan}};
  // Entries 1 to 3 are D10, D13 and D16, the bars between the IndexMin 1 and IndexMax 3 a case
  // starts with. Entry 1 is also the stirrup bar of the test beam, so damage to it touches both
  // uses.
  for (size_t i : {1u, 2u, 3u}) {
    f.bars.push_back({"φ" + std::to_string(i), &b.tables.KoIkeiTable[i].Phai});
    f.bars.push_back({"As" + std::to_string(i), &b.tables.KoIkeiTable[i].As});
  }
  return f;
}

// The safety factors are set through the factor object.
void SetFactor(CDataGammaKeisuu& g, int which, float v) {
  // The numbers 0 to 7 have their own case and 8 falls to default. kFactors must count them all,
  // since a draw is taken modulo it: too small a count would leave SetGammai(1) undamaged.
  switch (which) {
    case 0: g.SetGammaf(1, v); break;
    case 1: g.SetGammaf(2, v); break;
    case 2: g.SetGammaa(1, v); break;
    case 3: g.SetGammaC(1, v); break;
    case 4: g.SetGammaS(1, v); break;
    case 5: g.SetGammab(1, v); break;
    case 6: g.SetGammab(2, v); break;
    case 7: g.SetGammab(4, v); break;
    default: g.SetGammai(1, v);
  }
}
constexpr int kFactors = 9;

// 12 is the last bar that BarTables fills and 13 the first number past it; -32768 and 32767 are
// the ends of int16_t.
const int16_t kDamagedCounts[] = {-32768, -1, 0, 1, 12, 13, 32767};

// Holds only positions and values, no pointers, so it can be drawn before the beam it damages
// exists and be described after the run. A position may come up twice in one list; the later value
// then stands, because the pairs are applied in order.
struct Case {
  bool automatic = false;
  std::vector<std::pair<size_t, float>> floats;
  std::vector<std::pair<size_t, int16_t>> ints;
  std::vector<std::pair<size_t, float>> bars;
  std::vector<std::pair<int, float>> factors;
};

// Checks only the float fields VisitFields hands over and keeps the name of the first bad one. bad
// must be empty on entry, or the result is false whatever c holds; the || chain in the test stops
// at the first failure, so each call there starts with it empty.
template <class C>
bool ValuesFinite(const C& c, std::string& bad) {
  c.VisitFields([&](const char* name, const auto& v) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, float>)
      if (!std::isfinite(v) && bad.empty()) bad = name;
  });
  return bad.empty();
}

}  // namespace

TEST(LimitStateFuzz, DamagedNumbersEndAndPassOnlyFiniteCandidates) {
  std::mt19937 rng(testsupport::FuzzSeed(8503));
  const auto& numbers = testsupport::DamagedNumbers();
  // proto is never run; it supplies the list lengths for the draw and the names for describe.
  Beam proto;
  const Fields pf = Of(proto);
  std::vector<Case> cases;
  for (int i = 0; i < testsupport::FuzzCases(900); ++i) {
    Case c;
    c.automatic = i % 2 == 1;
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) {
      // Out of ten picks, 0 to 5 damage a float field, 6 and 7 an Integer, 8 a bar and 9 a factor.
      // v is drawn before the choice and goes unused for an Integer.
      const unsigned pick = rng() % 10;
      const float v = numbers[rng() % numbers.size()];
      if (pick < 6)
        c.floats.emplace_back(rng() % pf.floats.size(), v);
      else if (pick < 8)
        c.ints.emplace_back(rng() % pf.ints.size(), kDamagedCounts[rng() % std::size(kDamagedCounts)]);
      else if (pick < 9)
        c.bars.emplace_back(rng() % pf.bars.size(), v);
      else
        c.factors.emplace_back(static_cast<int>(rng() % kFactors), v);
    }
    cases.push_back(c);
  }
  auto describe = [&](const Case& c) {
    std::string s = c.automatic ? "automatic:" : "search:";
    for (const auto& [k, v] : c.floats) s += " " + pf.floats[k].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.ints) s += " " + pf.ints[k].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.bars) s += " " + pf.bars[k].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.factors) s += " factor " + std::to_string(k) + "=" + std::to_string(v);
    return s;
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const Case& c = cases[static_cast<size_t>(i)];
    Beam b;
    // Widens the search from D13 alone to D10 through D16. This has to come before the damage,
    // which may overwrite either index.
    b.range.IndexMin = 1;
    b.range.IndexMax = 3;
    b.autoCalc = c.automatic;
    // Of is called again because pf points into proto; the positions in c apply to these addresses
    // just as well.
    const Fields f = Of(b);
    for (const auto& [k, v] : c.floats) *f.floats[k].second = v;
    for (const auto& [k, v] : c.ints) *f.ints[k].second = v;
    for (const auto& [k, v] : c.bars) *f.bars[k].second = v;
    for (const auto& [k, v] : c.factors) SetFactor(*b.k.GammaKeisuu, k, v);
    note = "in the verification";
    b.Run(0);
    std::string bad;
    const auto& list = *b.res.ResSeinouList;
    bool passed = false;
    for (int16_t k = 1; k <= list.Count(); ++k) {
      const CResSeinouItem& it = *list.item(k);
      // A rejected candidate may hold values that are not finite; only one that passes the overall
      // verdict must not.
      if (!it.IsSougouHantei) continue;
      passed = true;
      if (!ValuesFinite(*it.ResMoment, bad) || !ValuesFinite(*it.ResSendan, bad) ||
          !ValuesFinite(*it.ResMageHibi, bad) || !ValuesFinite(*it.ResSendanHibi, bad)) {
        note = "candidate " + std::to_string(k) + " passed with " + bad + " not finite";
        return 2;
      }
    }
    // The answer is checked only when the run was automatic and reports success; it then needs at
    // least two bars besides finite sizes and areas.
    const auto& a = b.autoResult;
    if (c.automatic && a.HanOK &&
        (a.BarCnt < 2 || !std::isfinite(a.BarKei) || !std::isfinite(a.BarAs) || !std::isfinite(a.StirrupKei) ||
         !std::isfinite(a.StirrupAs))) {
      note = "an automatic answer with values not finite";
      return 3;
    }
    note = passed ? "passed" : "none passed";
    return 0;
  });
  int passed = 0;
  const auto failing = testsupport::FailingCases(results, [&](int i) { return describe(cases[static_cast<size_t>(i)]); },
                                                 "passed", &passed);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  // Guards against a test that holds only because nothing passes: of 900 cases at least 181 must
  // have a passing candidate.
  EXPECT_GT(passed, static_cast<int>(cases.size()) / 5);
}

// Values that are no number fail the candidate in both kinds of run. Before,
// a crack coefficient that is no number left a crack width the verdict let
// pass, a force that is no number entered as the not-entered value and
// passed, a cover that is no number passed the fit, and Sigmaa NaN raised
// an error out of the stirrup spacing.
TEST(LimitStateFuzz, DamagedValuesFailTheCandidate) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The lambdas capture nothing, so they convert to plain function pointers; nan and inf can be
  // used in them because they are constexpr.
  struct {
    const char* what;
    void (*damage)(Beam&);
  } cases[] = {
      {"k1 NaN", [](Beam& b) { b.k.k1 = nan; }},
      {"k2 infinite", [](Beam& b) { b.k.k2 = inf; }},
      {"ε'csd -infinite", [](Beam& b) { b.k.Ecsd = -inf; }},
      {"M NaN", [](Beam& b) { b.max.GoverningMmax = nan; }},
      {"V NaN", [](Beam& b) { b.max.GoverningSmax = nan; }},
      {"minimum cover NaN", [](Beam& b) { b.common.MinKaburi = nan; }},
      {"box-out NaN", [](Beam& b) { b.D1 = nan; }},
      {"stirrup diameter -infinite", [](Beam& b) { b.tables.KoIkeiTable[1].Phai = -inf; }},
      {"σa NaN", [](Beam& b) { b.k.Sigmaa = nan; }},
      {"section height infinite", [](Beam& b) { b.h.DanmenKeijou[2][1] = inf; }},
  };
  // The undamaged beam must pass first in each kind of run; otherwise a failure below would not
  // show that the damage caused it.
  for (bool automatic : {false, true}) {
    Beam sound;
    sound.autoCalc = automatic;
    sound.Run();
    ASSERT_TRUE(sound.autoResult.HanOK) << "the beam passes with D13";
    for (const auto& c : cases) {
      Beam b;
      b.autoCalc = automatic;
      c.damage(b);
      ASSERT_NO_THROW(b.Run()) << c.what;
      EXPECT_FALSE(b.autoResult.HanOK) << c.what << (automatic ? " (automatic)" : "");
      // Item(1) dereferences the list entry, so an empty list has to end the test here.
      ASSERT_GE(b.res.ResSeinouList->Count(), 1) << c.what;
      EXPECT_FALSE(b.Item(1).IsSougouHantei) << c.what;
    }
  }
}
