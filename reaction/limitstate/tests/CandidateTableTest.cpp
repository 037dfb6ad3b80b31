// The automatic search from the force-free values of its candidates: it must
// choose what the full check of every candidate chooses, with the same
// record, whether the values are kept across searches or not, and a kept
// value must never outlive a change of what it was worked out from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reaction/limitstate/SeinouRound.h"
#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using lstest::Beam;

// A beam of its own: the copy shares neither result record nor factors.
Beam Own(const Beam& b) {
  Beam t = b;
  t.res = CResSeinou();
  t.k.GammaKeisuu = std::make_shared<CDataGammaKeisuu>(*b.k.GammaKeisuu);
  return t;
}

bool SameItem(const CResSeinouItem& a, const CResSeinouItem& b) {
  CResSeinouItem x, y;
  x.Copy(a);
  y.Copy(b);
  return !x.CheckModify(y);
}

// What the interactive search (every size, each with the full check of its
// counts up to the first that passes) says the automatic one must choose:
// the first size that passes, at its first passing count, and the items of
// every size up to it (all of them when none passes).
struct Expected {
  bool ok = false;
  std::string bars;
  int16_t n = 0;
  std::shared_ptr<CResSeinouItem> item;
  std::vector<std::shared_ptr<CResSeinouItem>> listed;
};
// (t holds the tables the items read, so it must outlive the answer.)
Expected FromFullCheck(Beam& t) {
  t.autoCalc = false;
  t.candidates = nullptr;
  t.Run();
  Expected e;
  for (int16_t i = 1; i <= t.res.ResSeinouList->Count(); ++i) {
    const auto& it = t.res.ResSeinouList->item(i);
    e.listed.push_back(it);
    if (!it->IsSougouHantei) continue;
    e.ok = true;
    e.bars = it->ResTekkinInf->Yobikei();
    e.n = it->ResTekkinInf->n;
    e.item = it;
    break;
  }
  return e;
}

using Variant = std::function<void(Beam&)>;

// Sections, bars, stirrups, materials and limits that move the choice
// between sizes and counts and through every check that can fail.
const std::vector<std::pair<const char*, Variant>>& Variants() {
  static const std::vector<std::pair<const char*, Variant>> v = {
      {"fixture", [](Beam&) {}},
      {"no stirrups", [](Beam& t) { t.stirrup.IsSelect = vb::vbFalse; }},
      {"no allowable stirrup stress", [](Beam& t) { t.k.Sigmaa = 0; }},
      {"wide section", [](Beam& t) { t.h.DanmenKeijou[1][1] = 400, t.h.HaitiLenKeijyou[1][1] = 320; }},
      {"shallow section", [](Beam& t) { t.h.DanmenKeijou[2][1] = 250, t.h.DanmenKeijou[3][1] = 190; }},
      {"two bars at most", [](Beam& t) { t.range.MaxNum = 2; }},
      {"corrosive environment", [](Beam& t) { t.k.TypeWa = 2; }},
      {"given crack coefficient", [](Beam& t) { t.k.TypeWa = 3, t.k.k4 = 0.003f; }},
      {"stirrup spacing unrounded", [](Beam& t) { t.common.StirrupMarume = 0; }},
      {"stirrups close", [](Beam& t) { t.stirrup.MinLen = 200, t.stirrup.MaxLen = 250; }},
      {"flat block", [](Beam& t) { t.h.Type_Han = 2; }},
      {"stronger mortar", [](Beam& t) { t.k.fck = 24, t.k.Ec = 25; }},
      {"transverse beam", [](Beam& t) { t.h.Buntan = 2, t.h.DanmenKeijou[1][2] = 280; }},
      // Without stirrups the shear check is stricter than 0.7 Vcd under the
      // guideline's factors; with these the crack limit decides.
      {"no stirrups, unit factors",
       [](Beam& t) {
         t.stirrup.IsSelect = vb::vbFalse;
         t.k.GammaKeisuu->SetGammab(2, 1.0f);
         t.k.GammaKeisuu->SetGammai(1, 1.0f);
         t.k.GammaKeisuu->SetGammaC(1, 1.0f);
       }},
      // Stirrups strong enough for the diagonal compression to decide.
      {"strong stirrups in a narrow section",
       [](Beam& t) {
         t.k.fwyk = 1200;
         t.stirrup.num = 4;
         t.h.DanmenKeijou[1][1] = 200;
         t.h.HaitiLenKeijyou[1][1] = 120;
         t.D1 = 40;
       }},
  };
  return v;
}

// Over forces from light to beyond every size, each variant: the automatic
// search without kept values, and with values kept over every search of the
// sweep, choose what the full check chooses, and keep its record.
TEST(LimitStateCandidates, AutomaticSearchChoosesWhatTheFullCheckChooses) {
  const float moments[] = {2, 6, 9, 12, 15, 20, 28, 40, 90};
  const float shears[] = {8, 20, 30, 48, 60, 85, 120};
  basCalcSeinou::CandidateTable table;
  int passed = 0, failed = 0;
  for (const auto& [name, change] : Variants()) {
    for (float M : moments) {
      for (float V : shears) {
        Beam proto;
        proto.range.IndexMin = 1;
        proto.range.IndexMax = 12;
        change(proto);
        proto.max.GoverningMmax = proto.max.BeamMmax[0] = proto.max.BeamMmax[1] = M;
        proto.max.GoverningSmax = proto.max.BeamSmax[0] = proto.max.BeamSmax[1] = V;
        Beam full = Own(proto);
        const Expected want = FromFullCheck(full);
        (want.ok ? passed : failed)++;
        for (basCalcSeinou::CandidateTable* kept : {static_cast<basCalcSeinou::CandidateTable*>(nullptr), &table}) {
          Beam t = Own(proto);
          t.autoCalc = true;
          t.candidates = kept;
          t.autoResult.Bars = "前回";
          t.Run();
          const std::string at = std::string(name) + " M " + std::to_string(M) + " V " + std::to_string(V) +
                                 (kept ? " kept" : " alone");
          ASSERT_EQ(t.autoResult.HanOK, want.ok) << at;
          // Every size up to the chosen one is listed as the full check lists it.
          ASSERT_EQ(t.res.ResSeinouList->Count(), static_cast<int16_t>(want.listed.size())) << at;
          for (size_t k = 0; k < want.listed.size(); ++k)
            EXPECT_TRUE(SameItem(t.Item(static_cast<int16_t>(k + 1)), *want.listed[k])) << at << " item " << k + 1;
          if (!want.ok) {
            EXPECT_EQ(t.autoResult.Bars, "前回") << at;
            continue;
          }
          EXPECT_EQ(t.autoResult.Bars, want.bars) << at;
          EXPECT_EQ(t.autoResult.BarCnt, want.n) << at;
          EXPECT_EQ(t.autoResult.BarAs, want.item->ResTekkinInf->TekkinAs()) << at;
          if (vb::FromBool16(t.stirrup.IsSelect)) {
            EXPECT_EQ(t.autoResult.StirrupSpc, vb::CInt(want.item->ResStirrupInf->s)) << at;
          }
        }
      }
    }
  }
  // The sweep goes through both outcomes.
  EXPECT_GT(passed, 100);
  EXPECT_GT(failed, 50);
}

// Values kept by a search must not answer a search whose section, bars,
// materials or factors changed: after searches of the fixture fill the
// table, each changed beam must give what it gives with nothing kept, and
// the fixture afterwards its own answer again.
TEST(LimitStateCandidates, KeptValuesNeverAnswerAChangedInput) {
  const std::vector<std::pair<const char*, Variant>> changes = {
      {"width", [](Beam& t) { t.h.DanmenKeijou[1][1] = 260; }},
      {"height", [](Beam& t) { t.h.DanmenKeijou[2][1] = 280; }},
      {"depth", [](Beam& t) { t.h.DanmenKeijou[3][1] = 225; }},
      {"placement width", [](Beam& t) { t.h.HaitiLenKeijyou[1][1] = 190; }},
      {"placement width from the cover", [](Beam& t) { t.h.Type_CalcHaitiLen = 1; }},
      {"bar count limit", [](Beam& t) { t.range.MaxNum = 2; }},
      {"box-out", [](Beam& t) { t.D1 = 150; }},
      {"bar area in the table", [](Beam& t) { t.tables.KoIkeiTable[2].As = 1.0; }},
      {"bar diameter in the table", [](Beam& t) { t.tables.KoIkeiTable[1].Phai = 12.5; }},
      {"clear spacing", [](Beam& t) { t.common.SuiheiAki = 40; }},
      {"cover", [](Beam& t) { t.common.MinKaburi = 45; }},
      {"stirrup size", [](Beam& t) { t.stirrup.IndexTekkin = 2; }},
      {"stirrup legs", [](Beam& t) { t.stirrup.num = 4; }},
      {"fck", [](Beam& t) { t.k.fck = 30; }},
      {"fyk", [](Beam& t) { t.k.fyk = 200; }},
      {"Es", [](Beam& t) { t.k.Es = 150; }},
      {"Ec", [](Beam& t) { t.k.Ec = 6; }},
      {"environment", [](Beam& t) { t.k.TypeWa = 1; }},
      {"gamma b1", [](Beam& t) { t.k.GammaKeisuu->SetGammab(1, 1.6f); }},
      {"gamma b2", [](Beam& t) { t.k.GammaKeisuu->SetGammab(2, 2.0f); }},
      {"gamma b5", [](Beam& t) { t.k.GammaKeisuu->SetGammab(5, 1.8f); }},
      {"gamma c", [](Beam& t) { t.k.GammaKeisuu->SetGammaC(1, 1.8f); }},
      {"type", [](Beam& t) { t.h.Type_Han = 2; }},
  };
  // The choices of the automatic search over forces from light to heavy.
  auto answer = [](const Beam& b, basCalcSeinou::CandidateTable* kept) {
    std::string all;
    for (float M : {6.0f, 9.0f, 11.0f, 13.0f, 16.0f, 22.0f})
      for (float V : {30.0f, 45.0f, 60.0f}) {
        Beam t = Own(b);
        t.max.GoverningMmax = M;
        t.max.GoverningSmax = V;
        t.autoCalc = true;
        t.candidates = kept;
        t.Run();
        all += std::to_string(t.autoResult.HanOK) + t.autoResult.Bars + "x" + std::to_string(t.autoResult.BarCnt) +
               " s" + std::to_string(t.autoResult.StirrupSpc) + " As" + std::to_string(t.autoResult.BarAs) +
               " records " + std::to_string(t.res.ResSeinouList->Count()) + "; ";
      }
    return all;
  };
  Beam base;
  base.range.IndexMin = 1;
  base.range.IndexMax = 4;
  const std::string baseAnswer = answer(base, nullptr);
  basCalcSeinou::CandidateTable table;
  for (const auto& [name, change] : changes) {
    answer(base, &table);
    Beam changed = Own(base);
    change(changed);
    EXPECT_EQ(answer(changed, &table), answer(changed, nullptr)) << name;
    EXPECT_EQ(answer(base, &table), baseAnswer) << name;
  }
  // Some changes must move the answer, or the test shows nothing.
  int moved = 0;
  for (const auto& [name, change] : changes) {
    Beam changed = Own(base);
    change(changed);
    const bool m = answer(changed, nullptr) != baseAnswer;
    moved += m;
    EXPECT_TRUE(m) << name;
  }
  EXPECT_EQ(moved, static_cast<int>(changes.size()));
}

// The verdict of a ratio without its rounding where it is clear of 1: the
// same as the rounded ratio's for every number of decimals, near 1 in steps
// finer than the fixed point's, and far from it.
TEST(LimitStateCandidates, RatioVerdictWithoutTheRoundingIsTheRoundedOnes) {
  using basCalcSeinou::detail::RatioPasses;
  using basCalcSeinou::detail::Up;
  std::vector<double> xs = {-1e12, -3.5, -1e-9, 0, 1e-9, 0.5, 0.99, 0.999, 1e9, 2e9, 1e12};
  for (int i = -4000; i <= 4000; ++i) xs.push_back(1.0 + i * 1e-7);
  for (int i = -200; i <= 200; ++i) xs.push_back(1.0 + i * 0.5e-4 + 1e-12);
  for (int16_t n = -2; n <= 9; ++n)
    for (double x : xs) ASSERT_EQ(RatioPasses(x, n), 1.0f >= Up(x, n)) << "x " << x << " decimals " << n;
}

}  // namespace
