// A readable but damaged project can hold any number in any field. Starting
// from a frame that passes every check, random fields of the record are set
// to values no user enters (NaN, infinities, huge sizes, -1, 0, the
// not-entered marker) and the calculation is run as the condition window
// runs it: the plate values, the input check, then the design (frames
// designed by allowable stress, blocks, slabs, the board). Each case
// must return, in its own child and within its time, and either be refused
// with a message or leave finite results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "reaction/design/tests/DesignFixture.h"
#include "reaction/model/tests/DamagedRecord.h"

using namespace designtest;

namespace {

// The results a window shows after the design.
bool ResultsFinite(const typHanInf& h, const DesignState& st, std::string& bad) {
  auto check = [&](const char* what, float v) {
    if (!std::isfinite(v) && bad.empty()) bad = what;
  };
  for (int i = 0; i <= 2; ++i) {
    check("w", h.w[i]);
    check("p", h.p[i]);
    check("Mmax", h.Mmax[i]);
    check("Smax", h.Smax[i]);
  }
  for (int i = 1; i <= 2; ++i) {
    check("As1", h.As1[i]);
    check("As2", h.As2[i]);
  }
  check("q", h.q);
  check("Sekimen", h.Sekimen);
  check("S_Sb", h.S_Sb);
  check("P_Ss", h.P_Ss);
  check("DesignTd", st.Design.DesignTd);
  check("GoverningMmax", st.Design.GoverningMmax);
  check("GoverningSmax", st.Design.GoverningSmax);
  return bad.empty();
}

}  // namespace

TEST(ReactionDesignFuzz, DamagedNumbersAreRefusedOrGiveFiniteResults) {
  const int16_t types[] = {hantype::Genba, hantype::Fukituke, hantype::Heiban,
                           hantype::Jyuji, hantype::Renzoku,  hantype::Universal};
  const basKikaku::KikakuTables t = Tables();
  std::mt19937 rng(testsupport::FuzzSeed(8401));
  struct Case {
    int16_t type;
    std::vector<std::pair<size_t, float>> changes;  // field index, value
  };
  const size_t fieldCount = [] {
    CheckedFrame f;
    return damagedrecord::FloatInputs(f.h).size();
  }();
  std::vector<Case> cases;
  for (int i = 0; i < testsupport::FuzzCases(1200); ++i) {
    Case c;
    c.type = types[i % std::size(types)];
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k)
      c.changes.emplace_back(rng() % fieldCount, testsupport::DamagedNumbers()[rng() % testsupport::DamagedNumbers().size()]);
    cases.push_back(c);
  }
  auto describe = [&](const Case& c) {
    CheckedFrame f;
    const auto fields = damagedrecord::FloatInputs(f.h);
    std::string s = "type " + std::to_string(c.type) + ":";
    for (const auto& [i, v] : c.changes) s += " " + fields[i].first + "=" + std::to_string(v);
    return s;
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const Case& c = cases[i];
    CheckedFrame f;
    f.h.Type_Han = c.type;
    const auto fields = damagedrecord::FloatInputs(f.h);
    for (const auto& [k, v] : c.changes) *fields[k].second = v;
    typHanInf h = f.h;
    typHan2Inf h2{};
    DesignState st = State();
    msgbox::Recorder rec;
    note = "before the check";
    h.PHaba = h.Shiatsu[1][2];
    // The plate windows (all but the cross block) work out the virtual beam
    // and the punching shear too, and take beam 2's section from beam 1.
    const bool plateWindow = c.type == hantype::Heiban || c.type == hantype::Renzoku || c.type == hantype::Universal;
    const bool plate = RunGuarded([&] {
      if (plateWindow) CalcVirtualBeamWidth(h, st);
      CalcShiatsu(h, h2, st.UnitFlag);
      CalcAnchorPlate(h, st.UnitFlag, t);
      if (plateWindow) CalcPunchingShear(h, h2, st.UnitFlag);
    });
    if (plateWindow)
      for (int v = 1; v <= 6; ++v) h.DanmenKeijou[v][2] = h.DanmenKeijou[v][1];
    auto refused = [&] {
      if (rec.Boxes().empty()) {
        note = "refused without a message";
        return 1;
      }
      return 0;
    };
    if (CheckInputData(h, f.common, f.range, f.stirrup)) return refused();
    if (!plate && RefuseNumbers()) return refused();
    note = "in the design";
    if (!CalcHanryokuGuarded(h, h2, st, t)) return refused();
    note.clear();
    if (!ResultsFinite(h, st, note)) return 2;
    note = "designed";
    return 0;
  });
  int designed = 0;
  const auto failing = testsupport::FailingCases(results, [&](int i) { return describe(cases[i]); }, "designed", &designed);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  // Most damage lands in fields the design never reads: those cases still
  // reach the design.
  EXPECT_GT(designed, static_cast<int>(cases.size()) / 4);
}
