// A readable but damaged project can hold any number in what the automatic
// layout reads: its conditions and slope ranges, the terrain and strata
// lines, the tendon choices and the requests of the reaction-body choice.
// From the sample project, random fields are set to values no user enters
// (NaN, infinities, huge sizes, -1, 0, the not-entered marker; huge and
// negative counts) and the run goes as the window runs it. Each case must
// return, in its own child and within its time, and either be refused with
// a message or leave finite results and counts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/autolayout/tests/SampleAnchor.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/clsHanryoku.h"

using namespace autolayout;

namespace {
namespace layout_fuzz_test {
namespace {

// One damageable number of the run's inputs: a real or a count.
struct Slot {
  std::string name;
  std::function<void(double)> set;
  bool count = false;
};

template <class T>
concept Visitable = requires(T& x) { VisitFields([](auto&) {}, x); };

template <class T>
void Collect(const std::string& name, T& x, std::vector<Slot>& out) {
  if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
    out.push_back({name, [&x](double v) { x = static_cast<T>(v); }, false});
  } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) {
    out.push_back({name, [&x](double v) { x = static_cast<T>(v); }, true});
  } else if constexpr (std::is_same_v<T, typZahyou>) {
    Collect(name + ".X", x.X, out);
    Collect(name + ".Y", x.Y, out);
  } else if constexpr (requires { x.size(); x[0]; typename T::value_type; } && !std::is_same_v<T, std::string>) {
    for (size_t i = 0; i < x.size(); ++i) Collect(name + "[" + std::to_string(i) + "]", x[i], out);
  } else if constexpr (Visitable<T>) {
    int k = 0;
    VisitFields([&](auto& f) { Collect(name + "#" + std::to_string(k++), f, out); }, x);
  }
}

// The layout conditions the run reads, and the first three slope ranges.
std::vector<Slot> LayoutSlots(LayoutConditions& lc) {
  std::vector<Slot> s;
  Collect("AutoCalcRangeA", lc.AutoCalcRangeA, s);
  Collect("AutoCalcRangeM", lc.AutoCalcRangeM, s);
  Collect("AutoCalcRangeAlpha", lc.AutoCalcRangeAlpha, s);
  Collect("TateKankakuType", lc.TateKankakuType, s);
  Collect("TateKankakuRitu", lc.TateKankakuRitu, s);
  Collect("TateKankakuKotei", lc.TateKankakuKotei, s);
  Collect("JiyuutyouMarumeType", lc.JiyuutyouMarumeType, s);
  Collect("JiyuutyouMarume", lc.JiyuutyouMarume, s);
  Collect("YoyuutyouType", lc.YoyuutyouType, s);
  Collect("Yoyuutyou", lc.Yoyuutyou, s);
  Collect("YoyuutyouHoukou", lc.YoyuutyouHoukou, s);
  Collect("ThetaType", lc.ThetaType, s);
  Collect("ThetaKotei", lc.ThetaKotei, s);
  Collect("SakukouType", lc.SakukouType, s);
  Collect("SakukouKei", lc.SakukouKei, s);
  Collect("HaitiLenType", lc.HaitiLenType, s);
  Collect("IsToritukekakuLimit", lc.IsToritukekakuLimit, s);
  Collect("ToritukekakuLimit", lc.ToritukekakuLimit, s);
  Collect("IsSuiheikaku", lc.IsSuiheikaku, s);
  Collect("Suiheikaku", lc.Suiheikaku, s);
  Collect("IsOtherThickness", lc.IsOtherThickness, s);
  Collect("AutoCalcHanN", lc.AutoCalcHanN, s);
  Collect("AutoCalcHanH", lc.AutoCalcHanH, s);
  Collect("AutoCalcHanHU", lc.AutoCalcHanHU, s);
  Collect("AutoCalcHanJ", lc.AutoCalcHanJ, s);
  Collect("AutoCalcHanR", lc.AutoCalcHanR, s);
  Collect("AutoCalcHan2", lc.AutoCalcHan2, s);
  for (size_t i = 0; i < 3; ++i) {
    typNoriHani& r = lc.NoriHani[i];
    const std::string n = "NoriHani[" + std::to_string(i) + "].";
    Collect(n + "Point", r.Point, s);
    Collect(n + "Pich", r.Pich, s);
    Collect(n + "HaitiType", r.HaitiType, s);
    Collect(n + "JyogaiFlag", r.JyogaiFlag, s);
    Collect(n + "Jyogai", r.Jyogai, s);
    Collect(n + "LineType", r.LineType, s);
    Collect(n + "MaxAnc", r.MaxAnc, s);
    Collect(n + "AncEndType", r.AncEndType, s);
    Collect(n + "AncEndRitu", r.AncEndRitu, s);
    Collect(n + "AncEndLength", r.AncEndLength, s);
  }
  return s;
}

// The lines the sample holds (ground, slip surface, anchorage ground and
// the strata lines), their counts, the slip circle and the soil classes.
std::vector<Slot> TerrainSlots(TerrainData& t) {
  std::vector<Slot> s;
  for (size_t line = 0; line < 8; ++line) {
    const int points = t.TikeiZahyouCount[line];
    if (points <= 0) continue;
    const std::string n = "line" + std::to_string(line);
    Collect(n + ".count", t.TikeiZahyouCount[line], s);
    for (int k = 0; k < points && k < kLinePoints; ++k)
      Collect(n + "[" + std::to_string(k) + "]", t.TikeiZahyou[line][static_cast<size_t>(k)], s);
  }
  Collect("TanenkoZahyou", t.TanenkoZahyou, s);
  for (size_t i = 0; i < 4; ++i) Collect("TisouDoshituNo[" + std::to_string(i) + "]", t.TisouDoshituNo[i], s);
  return s;
}

// The run's own input: the tendons and the project's selections of them,
// the extra thickness per tendon, the back-fill allowance.
std::vector<Slot> RunSlots(RunInput& in) {
  std::vector<Slot> s;
  Collect("intTendonNum", in.anc.intTendonNum, s);
  Collect("selectAncNumType", in.selectAncNumType, s);
  Collect("selectType", in.selectType, s);
  Collect("unitIndex", in.unitIndex, s);
  Collect("uragomeAddH", in.uragomeAddH, s);
  Collect("thickness", in.thickness, s);
  for (size_t k = 0; k < 2; ++k) Collect("usrTENDON[" + std::to_string(k) + "]", in.anc.usrTENDON[k], s);
  Collect("sngGRest", in.anc.sngGRest, s);
  Collect("usrCond", in.anc.usrCond, s);
  Collect("sngAngFri", in.anc.sngAngFri, s);
  return s;
}

// What the preparation takes from the project: the back-fill record, the
// plate thickness per tendon, the boundary line, the reaction-body kind.
std::vector<Slot> ProjectSlots(ProjectState& st) {
  std::vector<Slot> s;
  CDataUragome& u = *st.p.Uragome;
  Collect("Uragome.IsUragome", u.IsUragome, s);
  Collect("Uragome.TankaType", u.TankaType, s);
  Collect("Uragome.RegMortarHIndex", u.RegMortarHIndex, s);
  Collect("Uragome.SetMortarH", u.SetMortarH, s);
  Collect("Uragome.IsAddPlate", u.IsAddPlate, s);
  Collect("Uragome.MortarHType", u.MortarHType, s);
  Collect("Uragome.MortarH", u.MortarH, s);
  for (int i = 1; i <= st.p.ThicknessList->count(); ++i)
    Collect("ThicknessList[" + std::to_string(i) + "]", st.p.ThicknessList->item(i)->Thickness, s);
  for (int i = 1; i <= st.t.FutuukaList->count(); ++i) {
    CDataXY& xy = *st.t.FutuukaList->item(i);
    Collect("FutuukaList[" + std::to_string(i) + "].X", xy.Xvalue, s);
    Collect("FutuukaList[" + std::to_string(i) + "].Y", xy.Yvalue, s);
  }
  Collect("HanInf.Type_Han", st.r.HanInf.Type_Han, s);
  // Other kinds of the component's, whatever the value, so the requests
  // reach the other families of the choice: blocks, cross blocks, plates,
  // the products.
  int16_t& kind = st.r.HanInf.Type_Han;
  for (int16_t k : {2, 3, 4, 5, 6, 12, 24})
    s.push_back({"HanInf.Type_Han(" + std::to_string(k) + ")", [&kind, k](double) { kind = k; }, false});
  return s;
}

// What the reaction-body choice is handed of a case: its result row and
// spacings.
struct Request {
  TypKekka kekka;
  double a = 0, b = 0;
};
std::vector<Slot> RequestSlots(Request& q) {
  std::vector<Slot> s;
  Collect("request.a", q.a, s);
  Collect("request.b", q.b, s);
  Collect("request.kekka", q.kekka, s);
  return s;
}

enum Group : uint8_t { kConditions, kTerrain, kProject, kRun, kRequest, kGroups };
struct Hit {
  Group group;
  size_t slot;
  double value;
};
using Case = std::vector<Hit>;

void Apply(const Case& c, Group g, std::vector<Slot> slots) {
  for (const Hit& h : c)
    if (h.group == g && h.slot < slots.size()) slots[h.slot].set(h.value);
}

// The choice of the sample's reaction bodies, handed requests with the
// damaged fields.
class DamagingSelector final : public IHanSelector {
 public:
  DamagingSelector(IHanSelector& inner, const Case& c) : inner_(inner), c_(c) {}
  HanChoice Select(const HanRequest& req) override {
    Request q{*req.kekka, req.a, req.b};
    Apply(c_, kRequest, RequestSlots(q));
    HanRequest r = req;
    r.kekka = &q.kekka;
    r.a = q.a;
    r.b = q.b;
    return inner_.Select(r);
  }

 private:
  IHanSelector& inner_;
  const Case& c_;
};

template <class... V>
bool AllFinite(V... v) {
  return (std::isfinite(static_cast<double>(v)) && ...);
}

bool FiniteRow(const TypKekka& k) {
  bool ok = true;
  VisitFields(
      [&](const auto& f) {
        using T = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(static_cast<double>(f));
      },
      k);
  return ok;
}

// The results of a run that started: finite numbers, no negative counts
// or lengths.
std::string Nonsense(const RunResult& r) {
  if (r.patterns <= 0 || r.patterns > 500) return "pattern count " + std::to_string(r.patterns);
  if (r.cases.size() > static_cast<size_t>(kMaxCases)) return "too many cases";
  for (const LayoutCase& c : r.cases) {
    if (!AllFinite(c.a, c.alpha, c.b, c.theta) || c.m < 0) return "a case's spacing, rows or angles";
    for (int16_t n : c.rangeRowCount)
      if (n < -1) return "a negative row count";
    const KekkaLen& l = c.len;
    if (!AllFinite(l.JiyuutyouLen, l.TaityouLen, l.AncLen, l.AncLen10m, l.HanSuuryou) || l.JiyuutyouLen < 0 ||
        l.TaityouLen < 0 || l.AncLen < 0 || l.AncLen10m < 0)
      return "a case's lengths";
    if (!AllFinite(c.han.Size1, c.han.Size2, c.han.Size3, c.han.Size4)) return "a reaction body's sizes";
    if (c.hasResult && !FiniteRow(c.kekka)) return "a result row";
    for (const CaseRow& w : c.rows) {
      if (!AllFinite(w.head.X, w.head.Y, w.outer.X, w.outer.Y, w.tip.X, w.tip.Y, w.freeLen, w.totalLen, w.slipAngle,
                     w.allowance, w.faceAngle) ||
          w.freeLen < 0 || w.totalLen < 0)
        return "an anchored row";
      for (double v : w.soil)
        if (!std::isfinite(v) || v < 0) return "a soil length";
    }
  }
  return {};
}

// The sample with a short run: two spacings, two row counts, two
// inclinations and two tendons (16 cases), its sprayed frames chosen by
// the reaction-body component.
// The sample lives to the end of the process and is never taken down; its
// program folder is, at exit, so that the folder goes.
testsupport::TestProgramFolder& SampleFolder() {
  static testsupport::TestProgramFolder folder;
  return folder;
}

struct Sample {
  testsupport::TestProgramFolder& folder = SampleFolder();
  bool ok = false;
  clsHanryoku han;
  std::unique_ptr<ProjectSnapshot> saved;
  Sample() {
    ok = autolayouttest::LoadSample(folder, KORVEL_TEST_BIN_DIR);
    han.DataPath(folder.Path().string() + "/HanData\\");
    typHanInf h{};
    typHan2Inf h2{};
    han.DataInit(h, h2);
    han.SIunit(mdlMain::Project().SIUnitFlag == 1);
    LayoutConditions& lc = layoutcond::State();
    lc.AutoCalcRangeA = {2.0, 2.5, 0.5};
    lc.AutoCalcRangeM = {3, 4, 1};
    lc.AutoCalcRangeAlpha = {25, 30, 5};
    lc.AutoCalcHanN.D1 = 90;
    // A plate thickness per tendon and a back-fill allowance, used, and a
    // boundary line that the longer anchors cross, so the damage reaches
    // them.
    lc.IsOtherThickness = 1;
    ProjectData& pd = mdlMain::Project();
    pd.ThicknessList->Clear();
    pd.ThicknessList->AddNew()->Thickness = 0;
    pd.ThicknessList->AddNew()->Thickness = 12;
    pd.Uragome->IsUragome = 1;
    pd.Uragome->IsAddPlate = 1;
    pd.Uragome->MortarHType = 1;
    pd.Uragome->MortarH = 20;
    TerrainData& t = terrain::State();
    t.FutuukaList->InitData();
    t.FutuukaList->Add(CDataXY{55, -50});
    t.FutuukaList->Add(CDataXY{55, 100});
    saved = std::make_unique<ProjectSnapshot>(ProjectSnapshot::Take());
  }
};

Sample& TheSample() {
  static Sample* s = new Sample();
  return *s;
}

// One case from the sample: 0 refused with a message or finished with
// sound results (the note then says "finished"), else what failed.
int RunCase(const Case& c, std::string& note, RunResult* out = nullptr) {
  Sample& s = TheSample();
  s.saved->Restore();
  ProjectState st = ProjectState::Current();
  msgbox::Recorder shown;
  note = "prepare";
  Apply(c, kConditions, LayoutSlots(st.lc));
  Apply(c, kTerrain, TerrainSlots(st.t));
  Apply(c, kProject, ProjectSlots(st));
  PreparedRun p;
  if (!Prepare(p, st.t, st.lc, st.p, true, -10).empty()) return 0;
  Apply(c, kRun, RunSlots(p.in));
  note = "run";
  s.han.HanData(st.r.HanInf);
  ClsHanryokuComponent comp(s.han);
  HanSelection sel({&st.lc, &st.r.HanInf, &st.r.Han2Inf, st.p.SeinouKeisuu, st.p.GenbaFrameList, &comp});
  DamagingSelector damaging(sel, c);
  ClsAnchorDesigner designer;
  RunResult r = ExecAutoCalc(p.in, designer, &damaging, nullptr);
  if (!r.error.empty()) return 0;
  const std::string bad = Nonsense(r);
  if (!bad.empty()) {
    note = bad;
    return 2;
  }
  note = "finished";
  if (out) *out = std::move(r);
  return 0;
}

// The slots of the sample as it is, for their names and kinds.
struct Pristine {
  RunInput in;
  Request q;
  std::array<std::vector<Slot>, kGroups> slots;
  Pristine() {
    TheSample().saved->Restore();
    ProjectState st = ProjectState::Current();
    in.thickness = {0, 0};
    slots = {LayoutSlots(st.lc), TerrainSlots(st.t), ProjectSlots(st), RunSlots(in), RequestSlots(q)};
  }
};

std::string Describe(const Case& c) {
  const Pristine p;
  std::string out;
  for (const Hit& h : c) out += p.slots[h.group][h.slot].name + "=" + std::to_string(h.value) + " ";
  return out;
}

}  // namespace

TEST(AutoLayoutFuzz, DamagedInputsAreRefusedOrGiveSoundResults) {
  Sample& s = TheSample();
  ASSERT_TRUE(s.ok);
  {
    // The sample itself runs, its boundary line crossing some anchors
    // (code 11) and its frames fitting others.
    std::string note;
    RunResult r;
    ASSERT_EQ(RunCase({}, note, &r), 0);
    ASSERT_EQ(note, "finished");
    ASSERT_EQ(r.cases.size(), 16u);
    int crossing = 0, fit = 0;
    for (const LayoutCase& c : r.cases) {
      crossing += c.kekka.ErrNo == 11;
      fit += c.han.IsFit;
    }
    EXPECT_GT(crossing, 0);
    EXPECT_GT(fit, 0);
  }
  const auto& reals = testsupport::DamagedNumbers();
  const std::vector<double> counts = {-1, 0, 1, 501, 32767, -32768};
  std::mt19937 rng(testsupport::FuzzSeed(7112));
  std::vector<Case> cases;
  const Pristine pristine;
  for (int i = 0; i < testsupport::FuzzCases(400); ++i) {
    Case c;
    const int n = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < n; ++k) {
      const Group g = static_cast<Group>(rng() % kGroups);
      const std::vector<Slot>& slots = pristine.slots[g];
      const size_t slot = rng() % slots.size();
      const double v = slots[slot].count ? counts[rng() % counts.size()] : static_cast<double>(reals[rng() % reals.size()]);
      c.push_back({g, slot, v});
    }
    cases.push_back(std::move(c));
  }
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 20, [&](int i, std::string& note) {
    return RunCase(cases[static_cast<size_t>(i)], note);
  });
  int finished = 0;
  const auto failing = testsupport::FailingCases(
      results, [&](int i) { return Describe(cases[static_cast<size_t>(i)]); }, "finished", &finished);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  EXPECT_GT(finished, 0);
}

}  // namespace layout_fuzz_test
}  // namespace
