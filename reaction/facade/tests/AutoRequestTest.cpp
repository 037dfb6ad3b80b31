// The automatic members on requests a damaged project or layout hands them:
// a design force (or Td') that is no positive number, or numbers that
// overflow on the way, choose nothing, and no member raises.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/facade/tests/FacadeFixture.h"
#include "reaction/tables/basKikaku.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace autorequesttest {

struct AutoRequest : facadetest::FacadeFixture {
  void SetUp() override {
    FacadeFixture::SetUp();
    // Allowable stresses of the frames and the ZIVOV plates; no ground check.
    rec.WakuCalcType = 1;
    rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
    rec.IsSiji = vb::vbFalse;
    rec.Type_CalcHaitiLen = 1;
    rec.G_Jiban = 1000;
    rec.G_Ouryokudo[1][1] = 140;
    rec.G_Ouryokudo[2][1] = 80;
  }
};

}  // namespace autorequesttest

using autorequesttest::AutoRequest;

namespace {

// The numbers of a request as the layout fills them: 1.5 m spans, 0.5 m
// beyond the outer anchors, a 100 mm plate, a 90 mm box-out.
template <class Req>
Req Filled(float force) {
  Req q;
  if constexpr (requires { q.ln; }) {
    q.ln = {0, 3, 3};
    q.l = {0, 1.5f, 1.5f};
  }
  if constexpr (requires { q.la; }) q.la = q.lb = {0, 0.5f, 0.5f};
  if constexpr (requires { q.u; }) q.u = 100;
  if constexpr (requires { q.sngAncNukikei; }) q.sngAncNukikei = 90;
  if constexpr (requires { q.value; }) q.value = {0, 1.5f, 1.5f};
  if constexpr (requires { q.ancSpan; }) {
    q.Condition = 1;
    q.ancSpan = q.l = {0, 3, 3};
    q.Koteichi = {0, vb::vbTrue, vb::vbTrue};
    q.Haridashi = 4;
  }
  q.AnchorPow = force;
  return q;
}

// One member on the record r and the force: the HanOK it gives (raising is
// a failure of the test).
struct Member {
  const char* name;
  int16_t type;
  std::function<bool(clsHanryoku&, typHanInf&, const typHan2Inf&, float)> run;
};

// A member that designs sections, over the five square sections.
template <class Req>
std::function<bool(clsHanryoku&, typHanInf&, const typHan2Inf&, float)> SectionMember(
    Req (clsHanryoku::*member)(typHanInf&, const typHan2Inf&, Req&, DataContener&)) {
  return [member](clsHanryoku& h, typHanInf& r, const typHan2Inf& r2, float f) {
    DataContener c;
    c.GenbaFrameTBL = facadetest::SquareSections([](int) { return true; });
    Req q = Filled<Req>(f);
    return vb::FromBool16((h.*member)(r, r2, q, c).HanOK);
  };
}

std::vector<Member> Members() {
  return {
      {"ExecCalcAN", hantype::Genba, SectionMember(&clsHanryoku::ExecCalcAN)},
      {"ExecCalcAH", hantype::Heiban, SectionMember(&clsHanryoku::ExecCalcAH)},
      {"ExecCalcAJ", hantype::Jyuji, SectionMember(&clsHanryoku::ExecCalcAJ)},
      {"ExecCalcAR", hantype::Renzoku, SectionMember(&clsHanryoku::ExecCalcAR)},
      {"ExecCalcAG", hantype::ZIVOV,
       [](clsHanryoku& h, typHanInf& r, const typHan2Inf& r2, float f) {
         typHan2Inf two = r2;
         auto q = Filled<typHanAutoG>(f);
         return vb::FromBool16(h.ExecCalcAG(r, two, q).HanOK);
       }},
      {"ExecCalcA2", hantype::PUC,
       [](clsHanryoku& h, typHanInf& r, const typHan2Inf& r2, float f) {
         auto q = Filled<typHanAuto2>(f);
         return vb::FromBool16(h.ExecCalcA2(r, r2, q).HanOK);
       }},
  };
}

}  // namespace

// 100 kN is carried by every kind; a force that is none, or beyond what the
// rounding takes, chooses nothing instead of raising an overflow (or, for a
// negative or zero force, choosing the smallest body).
TEST_F(AutoRequest, ForcesThatAreNoPositiveNumberChooseNothing) {
  const float damaged[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, -1, 0, vb::kNotEnteredSng};
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    typHanInf r = rec;
    r.Type_Han = m.type;
    EXPECT_TRUE(m.run(han, r, rec2, 100));
    for (float f : damaged) {
      SCOPED_TRACE(f);
      typHanInf d = rec;
      d.Type_Han = m.type;
      bool chosen = true;
      EXPECT_NO_THROW(chosen = m.run(han, d, rec2, f));
      EXPECT_FALSE(chosen);
    }
    // Td' worked out from angles that are no number, or that leave no force.
    for (float angle : {kNaN, 90.0f}) {
      SCOPED_TRACE(angle);
      typHanInf d = rec;
      d.Type_Han = m.type;
      d.Hosei = 1;
      d.Hosei_H = angle;
      d.Hosei_V = 0;
      bool chosen = true;
      EXPECT_NO_THROW(chosen = m.run(han, d, rec2, 100));
      EXPECT_FALSE(chosen);
    }
  }
  EXPECT_FALSE(vandra::g.Design.IsAutoDesign);
}

// A member that refuses a force leaves the caller's record as the type test
// does, and the next request is designed as the same request was before.
TEST_F(AutoRequest, ARefusedForceLeavesTheNextRequestAlone) {
  DataContener c;
  c.GenbaFrameTBL = facadetest::SquareSections([](int) { return true; });
  typHanInf r = rec;
  r.Type_Han = hantype::Genba;
  auto first = Filled<typHanAutoN>(100);
  const typHanAutoN before = han.ExecCalcAN(r, rec2, first, c);
  const typHanInf record = r;
  auto bad = Filled<typHanAutoN>(kNaN);
  EXPECT_FALSE(vb::FromBool16(han.ExecCalcAN(r, rec2, bad, c).HanOK));
  EXPECT_EQ(r, record);
  auto again = Filled<typHanAutoN>(100);
  const typHanAutoN after = han.ExecCalcAN(r, rec2, again, c);
  EXPECT_TRUE(vb::FromBool16(after.HanOK));
  EXPECT_EQ(after.h, before.h);
  EXPECT_EQ(after.Bars, before.Bars);
  EXPECT_EQ(after.BarCnt, before.BarCnt);
  EXPECT_EQ(after.StirrupSpc, before.StirrupSpc);
}

// Damaged numbers in every field of the requests the layout fills, and in
// the record's correction angles: each call returns in its own child within
// its time, raises nothing, and what it chooses has finite sizes and forces.
TEST_F(AutoRequest, FuzzedRequestsReturnWithoutRaising) {
  const std::vector<Member> members = Members();
  const std::vector<float>& numbers = testsupport::DamagedNumbers();
  std::mt19937 rng(testsupport::FuzzSeed(8502));
  struct Case {
    size_t member;
    std::vector<std::pair<int, float>> changes;  // field, value
  };
  constexpr int kFields = 12;
  const char* names[kFields] = {"AnchorPow", "ln1", "l1", "la1", "lb2", "u", "AncNukikei",
                                "value1", "value2", "Haridashi", "Hosei_H", "Siji"};
  std::vector<Case> cases;
  for (int i = 0; i < testsupport::FuzzCases(300); ++i) {
    Case c{static_cast<size_t>(i) % members.size(), {}};
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) c.changes.emplace_back(static_cast<int>(rng() % kFields), numbers[rng() % numbers.size()]);
    cases.push_back(c);
  }
  auto describe = [&](int i) {
    std::string s = members[cases[static_cast<size_t>(i)].member].name;
    for (const auto& [f, v] : cases[static_cast<size_t>(i)].changes) s += " " + std::string(names[f]) + "=" + std::to_string(v);
    return s;
  };
  auto apply = [](auto& q, typHanInf& r, const std::vector<std::pair<int, float>>& changes) {
    for (const auto& [f, v] : changes) {
      switch (f) {
        case 0: q.AnchorPow = v; break;
        case 1: if constexpr (requires { q.ln; }) q.ln[1] = v; break;
        case 2: if constexpr (requires { q.l; }) q.l[1] = v; break;
        case 3: if constexpr (requires { q.la; }) q.la[1] = v; break;
        case 4: if constexpr (requires { q.lb; }) q.lb[2] = v; break;
        case 5: if constexpr (requires { q.u; }) q.u = v; break;
        case 6: if constexpr (requires { q.sngAncNukikei; }) q.sngAncNukikei = v; break;
        case 7: if constexpr (requires { q.value; }) q.value[1] = v; break;
        case 8: if constexpr (requires { q.value; }) q.value[2] = v; break;
        case 9: if constexpr (requires { q.ancSpan; }) q.Haridashi = v; break;
        case 10: r.Hosei = 1; r.Hosei_H = v; break;
        case 11: r.IsSiji = vb::vbTrue; r.Siji = v; break;
      }
    }
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const Case& c = cases[static_cast<size_t>(i)];
    const Member& m = members[c.member];
    typHanInf r = rec;
    r.Type_Han = m.type;
    typHan2Inf r2 = rec2;
    msgbox::Recorder quiet;
    DataContener con;
    con.GenbaFrameTBL = facadetest::SquareSections([](int) { return true; });
    auto finite = [](std::initializer_list<float> v) {
      for (float x : v)
        if (!std::isfinite(x)) return false;
      return true;
    };
    bool ok = false, sound = true;
    try {
      switch (c.member) {
        case 0: { auto q = Filled<typHanAutoN>(100); apply(q, r, c.changes); const auto o = han.ExecCalcAN(r, r2, q, con);
                  ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.BarAs, o.BarKei}); break; }
        case 1: { auto q = Filled<typHanAutoH>(100); apply(q, r, c.changes); const auto o = han.ExecCalcAH(r, r2, q, con);
                  ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.BarAs, o.b}); break; }
        case 2: { auto q = Filled<typHanAutoJ>(100); apply(q, r, c.changes); const auto o = han.ExecCalcAJ(r, r2, q, con);
                  ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.BarAs, o.BarKei}); break; }
        case 3: { auto q = Filled<typHanAutoR>(100); apply(q, r, c.changes); const auto o = han.ExecCalcAR(r, r2, q, con);
                  ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.BarAs, o.b}); break; }
        case 4: { auto q = Filled<typHanAutoG>(100); apply(q, r, c.changes); const auto o = han.ExecCalcAG(r, r2, q);
                  ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.HanHaba, o.HanTakasa, o.d}) && o.d > 0; break; }
        default: { auto q = Filled<typHanAuto2>(100); apply(q, r, c.changes); const auto o = han.ExecCalcA2(r, r2, q);
                   ok = vb::FromBool16(o.HanOK); sound = finite({o.AnchorPowHosei, o.Ta}) && o.AnchorPowHosei > 0; break; }
      }
    } catch (const std::exception& e) {
      note = std::string("raised: ") + e.what();
      return 1;
    }
    if (ok && !sound) {
      note = "chosen with results that are no number";
      return 2;
    }
    if (ok && !(r.HoseiAnchor > 0)) {
      note = "chosen for a force that is none";
      return 3;
    }
    note = ok ? "chosen" : "";
    return 0;
  });
  int chosen = 0;
  const auto failing = testsupport::FailingCases(results, describe, "chosen", &chosen);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  // Damage to a field a kind does not read leaves its choice standing.
  EXPECT_GT(chosen, 0);
}

// The result of one automatic ZIVOV case: a plate choice the check can work
// out opens the result screen; one it cannot (a damaged allowable stress)
// gets the condition window's message instead of a screen of failed zeros.
TEST_F(AutoRequest, ZivovCaseTheCheckRefusesIsToldNotShown) {
  facadetest::RecordingWindows w;
  vandra::InstallWindows(&w);
  typHanInf r = rec;
  r.Type_Han = hantype::ZIVOV;
  r.SekkeiAnchor = 200;
  r.G_TL_X = 30;
  r.G_TL = 60;
  r.G_RC_B = "1500";
  r.G_RC_t = "300";
  r.G_BP_B = "400";
  r.G_BP_t = "19";
  r.G_TekkinNum = "8";
  r.G_Type_Saku = 0;
  const struct {
    const char* what;
    float sigma;  // allowable stress of the base plate
    bool told;
  } cases[] = {{"sound", 140, false}, {"no number", kNaN, true}, {"infinite", kInf, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    w.calls.clear();
    typHanInf h = r;
    h.G_Ouryokudo[1][1] = k.sigma;
    DataContener c;
    msgbox::Recorder boxes;
    EXPECT_NO_THROW(han.ExecCalcFromAuto(h, rec2, "", c));
    ASSERT_EQ(boxes.Boxes().size(), k.told ? 1u : 0u);
    if (k.told) {
      EXPECT_EQ(boxes.Boxes()[0].prompt, "計算できない数値が入力されています。入力値を確認してください。");
      EXPECT_EQ(boxes.Boxes()[0].title, "入力条件エラー");
      EXPECT_TRUE(w.calls.empty());
    } else {
      EXPECT_EQ(w.calls, std::vector<std::string>{"result 5"});
    }
    // The container's objects are let go either way.
    EXPECT_NE(vandra::g.Design.CurTekkinRange, c.TekkinRange);
  }
  vandra::InstallWindows(nullptr);
}
