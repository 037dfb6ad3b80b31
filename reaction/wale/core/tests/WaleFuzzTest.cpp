// A readable but damaged project can hold any number in the steel-wale
// fields. From a complete wale, bracket and pedestal record, random fields
// are set to values no user enters (NaN, infinities, huge sizes, -1, 0, the
// not-entered marker) and the chain runs as its windows run it: the wale
// check and section list, the bracket checks and sections, the pedestal and
// its plate. Each case must return, in its own child and within its time,
// and either be refused with a message or leave finite results.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "reaction/model/tests/DamagedRecord.h"
#include "reaction/wale/core/BracketWindowCores.h"
#include "reaction/wale/core/WaleWindowCores.h"
#include "reaction/wale/core/tests/WaleRecords.h"

namespace {
namespace wale_fuzz_test {

namespace {

// The window tests' wale with brackets, and a pedestal: t1 9, a 300,
// b 500, heights 300, Dr 50, G 100, hole 40, plate 150 x 40.
typHanInf Chain() {
  typHanInf h = walerecords::Brackets();
  h.KD_t1 = 9;
  h.KD_a = 300;
  h.KD_b = 500;
  h.KD_h1 = h.KD_h2 = h.KD_h3 = 300;
  h.KD_Dr = 50;
  h.KD_G = 100;
  h.KD_D = 40;
  h.KD_u = 150;
  h.KD_t2 = 40;
  return h;
}

// Two equal-leg angles for the brackets besides.
basKikaku::KikakuTables Steel() {
  basKikaku::KikakuTables t = walerecords::TwoHBeams();
  t.KoTohenTable[1] = {true, {75, 75, 9, 12.69, 9.96, 2.17, 2.17, 2.25, 2.25, 12.1, 12.1}};
  t.KoTohenTable[3] = {true, {50, 50, 6, 5.644, 4.43, 1.44, 1.44, 1.49, 1.49, 3.55, 3.55}};
  return t;
}

bool IsWaleField(const std::string& name) {
  for (const char* p : {"KH_", "BR_", "KD_", "AlfaLimit"})
    if (name.rfind(p, 0) == 0) return true;
  return false;
}

std::vector<std::pair<std::string, float*>> WaleFields(typHanInf& h) {
  std::vector<std::pair<std::string, float*>> out;
  for (auto& f : damagedrecord::FloatInputs(h))
    if (IsWaleField(f.first)) out.push_back(f);
  return out;
}

template <class... V>
bool AllFinite(V... v) {
  return (std::isfinite(static_cast<double>(v)) && ...);
}

// One case through the chain: 0 refused with a message or finished with
// finite results (the note then says how far it came), else what failed.
int RunChain(typHanInf h, std::string& note) {
  const basKikaku::KikakuTables t = Steel();
  msgbox::Recorder rec;
  typHan2Inf h2{};
  note = "wale";
  frmCalc5Core::ApplyLoadModel(h, h2);
  const frmCalc5Core::Check check = frmCalc5Core::CheckWaleInput(h);
  if (check.error) return check.message.empty() ? 1 : 0;
  walecalc::WaleModuleState s;
  frmKHRes1Core wale(s, h, h2, t, 1);
  if (!wale.Init()) return 1;
  if (!wale.Fill(true)) return 0;
  for (const walecalc::WaleRow& r : s.KHResultRows) {
    const walecalc::WaleResult& x = r.rec;
    if (!AllFinite(x.n, x.m, x.MUpper[0], x.SUpper[0], x.Mxmax[0], x.Sxmax[0], x.Mymax, x.Symax, x.SigmaUpper,
                   x.SigmaLower, x.TauUpper, x.TauxLower, x.TauyLower)) {
      note = "a wale row is not finite";
      return 2;
    }
  }
  if (s.KHResultRows.empty()) return 0;
  wale.Tick(1, true);

  note = "brackets";
  if (const int code = frmBR1Core::CheckBracketInput(h)) return frmBR1Core::InputMessage(h, code).empty() ? 1 : 0;
  const int geo = frmBR1Core::CheckBracketGeometry(h, s.KHResult);
  if (geo != 0 && geo != 4) return frmBR1Core::GeometryMessage(h, s.KHResult, geo).empty() ? 1 : 0;
  frmBR1Core::StoreEccentricities(h, s.KHResult.H, s.Br);
  frmBR1Core::PrepareCalculation(h, t, s.Br);
  frmBR2Core brackets(s, h, t, 1);
  if (brackets.PlateView()) {
    if (!brackets.CheckPlates()) return 0;
  } else {
    if (!brackets.Fill(0, true)) return 0;
    for (const walecalc::BracketRow& r : brackets.Rows())
      if (!AllFinite(r.SigmaChord[0], r.SigmaChord[1], r.SigmaDiag[0], r.SigmaDiag[1], r.SigmaCa[0], r.SigmaCa[1])) {
        note = "a bracket row is not finite";
        return 2;
      }
  }

  note = "pedestal";
  frmBR3Core pedestal(s, h, h2, 1);
  const bool height = pedestal.Height().has_value();
  const walecalc::DaizaResults& d = s.KD;
  if (height && !AllFinite(d.RA, d.RB, d.h1Min, d.h2Min, d.h3Min)) {
    note = "the pedestal heights are not finite";
    return 2;
  }
  pedestal.Plate();
  const frmBR3Core::Gate gate = pedestal.ReportGate();
  if (!gate.error.empty()) return 0;
  note = "finished";
  return 0;
}

}  // namespace


TEST(WaleChainFuzz, DamagedNumbersAreRefusedOrGiveFiniteResults) {
  {
    std::string note;
    ASSERT_EQ(RunChain(Chain(), note), 0);
    ASSERT_EQ(note, "finished");
  }
  const size_t fieldCount = [] {
    typHanInf h = Chain();
    return WaleFields(h).size();
  }();
  std::mt19937 rng(testsupport::FuzzSeed(8403));
  const auto& bad = testsupport::DamagedNumbers();
  std::vector<std::vector<std::pair<size_t, float>>> cases;
  for (int i = 0; i < testsupport::FuzzCases(1500); ++i) {
    std::vector<std::pair<size_t, float>> c;
    const int n = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < n; ++k) c.emplace_back(rng() % fieldCount, bad[rng() % bad.size()]);
    cases.push_back(c);
  }
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    typHanInf h = Chain();
    const auto fields = WaleFields(h);
    for (const auto& [k, v] : cases[static_cast<size_t>(i)]) *fields[k].second = v;
    return RunChain(h, note);
  });
  auto describe = [&](int i) {
    typHanInf h = Chain();
    const auto fields = WaleFields(h);
    std::string s;
    for (const auto& [k, v] : cases[static_cast<size_t>(i)]) s += fields[k].first + "=" + std::to_string(v) + " ";
    return s;
  };
  int finished = 0;
  const auto failing = testsupport::FailingCases(results, describe, "finished", &finished);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  EXPECT_GT(finished, 0);
}

}  // namespace wale_fuzz_test
}  // namespace
