// A readable but damaged project or size table can hold any number in any
// field. From a request and record that choose a size or pass the ZIVOV
// check, random fields are set to values no user enters (NaN, infinities,
// huge sizes, -1, 0, the not-entered marker; counts and sub-types at the
// ends of their Integer) and the automatic choices run as the automatic
// layout runs them. Each case must return, in its own child and within its
// time, and either give no answer or an answer of finite values that meets
// the tests it was chosen by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "reaction/design/HanAuto.h"
#include "reaction/design/tests/ZivovFixture.h"

using namespace hancalc;

namespace {

template <class... V>
bool AllFinite(V... v) {
  return (std::isfinite(static_cast<double>(v)) && ...);
}

const int16_t kDamagedCounts[] = {-32768, -1, 0, 1, 32767};

// Reports the failing cases (the first twelve by name); the number of cases
// that ended with passNote.
int ReportFailing(const std::vector<testsupport::CaseResult>& results, const std::function<std::string(int)>& what,
                  const char* passNote) {
  int passed = 0;
  const auto failing = testsupport::FailingCases(results, what, passNote, &passed);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  return passed;
}

// -------------------------------------------------------- precast sizes

// Rows 1 to 54 of a PC frame table; rows 1 to 3 of the cross series are
// ticked: 1.0, 1.2 and 1.5 m with Ta 100, 200 and 300 kN.
std::vector<NijiSizeCells> PcTable() {
  std::vector<NijiSizeCells> rows(55);
  const double sizes[] = {100, 120, 150}, ta[] = {100, 200, 300};
  for (size_t r = 1; r <= 54; ++r) {
    NijiSizeCells& c = rows[r];
    const size_t k = (r - 1) % 3;
    c.IsUse = r <= 3 ? "1" : "0";
    c.Yobina = "PC" + std::to_string(r);
    c.col[3] = c.col[4] = sizes[k];
    c.col[5] = sizes[k] * 1.2;
    c.col[6] = 25;
    c.col[7] = sizes[k] * sizes[k] / 1e4;
    c.col[8] = ta[k];
    c.col[9] = 0.8;
  }
  return rows;
}

// Minimum mode, spacings and room 2.0 m, Td' 150 kN: the 1.2 m size.
typHanAuto2 PcRequest() {
  typHanAuto2 r;
  r.Condition = 1;
  r.ancSpan = {0, 2, 2};
  r.l = {0, 2.5f, 2.5f};
  r.Koteichi = {0, vb::vbTrue, vb::vbFalse};
  r.value = {0, 0.5f, 0.2f};
  r.Haridashi = 3;
  r.AnchorPow = 150;
  r.minSize = 50;
  return r;
}

// The products with a size table; each case reads the PC table's rows
// through the candidate block of its own type.
const int16_t kNijiTypes[] = {6, 7, 8, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

struct NijiCase {
  int16_t type = 6;
  std::vector<std::pair<int, float>> request;     // field, value
  std::vector<std::pair<int, float>> cells;       // row * 10 + column, value
  std::vector<std::pair<int, int16_t>> integers;  // field, value
  bool isSiji = false;
  int16_t unit = 1;
};

std::vector<std::pair<std::string, float*>> RequestFloats(typHanAuto2& r, typHanInf& h) {
  return {{"Haridashi", &r.Haridashi}, {"ancSpan(1)", &r.ancSpan[1]}, {"ancSpan(2)", &r.ancSpan[2]},
          {"l(1)", &r.l[1]},           {"l(2)", &r.l[2]},             {"value(1)", &r.value[1]},
          {"value(2)", &r.value[2]},   {"AnchorPow", &r.AnchorPow},   {"Siji", &h.Siji}};
}

std::vector<std::pair<std::string, int16_t*>> RequestIntegers(typHanAuto2& r, typHanInf& h, typHan2Inf& h2) {
  return {{"Condition", &r.Condition},         {"IsMinSize", &r.IsMinSize},
          {"IsNoneHaichi", &r.IsNoneHaichi},   {"IsSemiSquare45do", &r.IsSemiSquare45do},
          {"IsSortPriorityTa", &r.IsSortPriorityTa}, {"Type_PC(0)", &h.Type_PC[0]},
          {"Type_PUC(0)", &h.Type_PUC[0]},     {"Type_FIT", &h.Type_FIT},
          {"Type_FFU", &h.Type_FFU},           {"Type_KTB", &h.Type_KTB},
          {"Type_ACR", &h.Type_ACR},           {"Type_GET", &h.Type_GET},
          {"Type_KAL(0)", &h.Type_KAL[0]},     {"Type_RCC", &h.Type_RCC},
          {"Type_KIT", &h.Type_KIT},           {"Type_DSC", &h.Type_DSC},
          {"Type_ASRC", &h2.Type_ASRC},        {"Type_ESCON", &h2.Type_ESCON}};
}

// 0: no size, or a size of finite values that meets the spacing, the force
// and, with the bearing test, the ground bearing it was chosen by.
int CheckNiji(const typHanAuto2& r, const typHanAuto2& asked, bool isSiji, float siji, int16_t unit, std::string& note) {
  if (!vb::FromBool16(r.HanOK)) {
    if (r.ErrIndex < 1 || r.ErrIndex > 3) {
      note = "no size with code " + std::to_string(r.ErrIndex);
      return 1;
    }
    note = "none";
    return 0;
  }
  if (!AllFinite(r.HanSize[1], r.HanSize[2], r.HanTate, r.HanYoko, r.HanHeight, r.HanArea, r.Ta, r.FrameW) ||
      r.ErrIndex != 0) {
    note = "a size with values not finite";
    return 2;
  }
  const bool placed = asked.Condition == 1 && vb::FromBool16(asked.IsNoneHaichi);
  if (!placed && !(r.HanSize[1] <= asked.ancSpan[1] + 1e-6 && r.HanSize[2] <= asked.ancSpan[2] + 1e-6)) {
    note = "a size wider than the spacing";
    return 3;
  }
  const double td = asked.AnchorPow * (unit == 1 ? 1.0 : 9.80665);
  if (!(td <= r.Ta)) {
    note = "a size that does not carry Td'";
    return 4;
  }
  if (isSiji && !(r.HanArea > 0 && asked.AnchorPow / r.HanArea <= siji + 0.1)) {
    note = "a size the ground does not bear";
    return 5;
  }
  note = "chosen";
  return 0;
}

}  // namespace

TEST(AutoChoiceFuzz, DamagedPrecastRequestsGiveNoSizeOrASound) {
  std::mt19937 rng(testsupport::FuzzSeed(8501));
  const auto& numbers = testsupport::DamagedNumbers();
  const size_t floatCount = [] {
    typHanAuto2 r;
    typHanInf h{};
    return RequestFloats(r, h).size();
  }();
  const size_t intCount = [] {
    typHanAuto2 r;
    typHanInf h{};
    typHan2Inf h2{};
    return RequestIntegers(r, h, h2).size();
  }();
  std::vector<NijiCase> cases;
  for (int i = 0; i < testsupport::FuzzCases(900); ++i) {
    NijiCase c;
    c.type = kNijiTypes[rng() % std::size(kNijiTypes)];
    c.isSiji = rng() % 2 == 0;
    c.unit = static_cast<int16_t>(rng() % 2);
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) {
      switch (rng() % 3) {
        case 0: c.request.emplace_back(static_cast<int>(rng() % floatCount), numbers[rng() % numbers.size()]); break;
        case 1:
          c.cells.emplace_back(static_cast<int>((1 + rng() % 3) * 10 + 3 + rng() % 7), numbers[rng() % numbers.size()]);
          break;
        default:
          c.integers.emplace_back(static_cast<int>(rng() % intCount), kDamagedCounts[rng() % std::size(kDamagedCounts)]);
      }
    }
    cases.push_back(c);
  }
  auto describe = [&](const NijiCase& c) {
    typHanAuto2 r;
    typHanInf h{};
    typHan2Inf h2{};
    const auto floats = RequestFloats(r, h);
    const auto ints = RequestIntegers(r, h, h2);
    std::string s = "type " + std::to_string(c.type) + ", " + (c.isSiji ? "bearing" : "no bearing") + ", unit " +
                    std::to_string(c.unit) + ":";
    for (const auto& [k, v] : c.request) s += " " + floats[static_cast<size_t>(k)].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.cells) s += " cell(" + std::to_string(k / 10) + "," + std::to_string(k % 10) + ")=" + std::to_string(v);
    for (const auto& [k, v] : c.integers) s += " " + ints[static_cast<size_t>(k)].first + "=" + std::to_string(v);
    return s;
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const NijiCase& c = cases[static_cast<size_t>(i)];
    typHanAuto2 r = PcRequest();
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = c.type;
    h.IsSiji = vb::ToBool16(c.isSiji);
    h.Siji = 200;
    std::vector<NijiSizeCells> rows = PcTable();
    const auto floats = RequestFloats(r, h);
    for (const auto& [k, v] : c.request) *floats[static_cast<size_t>(k)].second = v;
    const auto ints = RequestIntegers(r, h, h2);
    for (const auto& [k, v] : c.integers) *ints[static_cast<size_t>(k)].second = v;
    for (const auto& [k, v] : c.cells) rows[static_cast<size_t>(k / 10)].col[static_cast<size_t>(k % 10)] = v;
    const typHanAuto2 asked = r;
    msgbox::Recorder rec;
    SelectNiji(c.type, rows, r, h, h2, c.unit);
    return CheckNiji(r, asked, c.isSiji, h.Siji, c.unit, note);
  });
  const int chosen = ReportFailing(results, [&](int i) { return describe(cases[static_cast<size_t>(i)]); }, "chosen");
  // Damage to cells of rows the choice passes over, or to options it does not
  // read in its mode, leaves a size chosen.
  EXPECT_GT(chosen, static_cast<int>(cases.size()) / 5);
}

// ---------------------------------------------------------------- ZIVOV

namespace {

struct ZivovFields {
  std::vector<std::pair<std::string, float*>> floats;
  std::vector<std::pair<std::string, int16_t*>> ints;
};

// What the check and the automatic design read.
ZivovFields Fields(typHanInf& h, typHan2Inf& h2, basKikaku::KikakuTables& t, typHanAutoG& g, float* sizes,
                   int16_t& n) {
  ZivovFields f;
  f.floats = {{"HoseiAnchor", &h.HoseiAnchor},   {"SekkeiAnchor", &h.SekkeiAnchor}, {"G_TL", &h.G_TL},
              {"Siji", &h.Siji},                 {"σca", &h.Kyoyou[1][2]},         {"τca", &h.Kyoyou[1][3]},
              {"τoa", &h.Kyoyou[1][5]},          {"σsa", &h.Kyoyou[1][6]},         {"G_Jiban", &h.G_Jiban},
              {"σsa1", &h.G_Ouryokudo[1][1]},    {"τsa1", &h.G_Ouryokudo[2][1]},
              {"Hosei_H", &h.Hosei_H},           {"value(1)", &g.value[1]},        {"value(2)", &g.value[2]},
              {"RC side row 2", &t.RCPlateTable[2].Henchou}, {"base plate 400 t", &t.BasePlateTable[1].Atusa[2]},
              {"L", &sizes[0]},                  {"h", &sizes[1]},                 {"u", &sizes[2]},
              {"t", &sizes[3]},                  {"ks", &sizes[4]}};
  f.ints = {{"n", &n}, {"G_Type_Saku", &h.G_Type_Saku}, {"G_TL_X", &h.G_TL_X}, {"Zivov_dType", &h2.Zivov_dType},
            {"Hosei", &h.Hosei}};
  return f;
}

// The bar row's numbers and the cover are doubles.
std::vector<std::pair<std::string, double*>> BarFields(basKikaku::KikakuTables& t, typHan2Inf& h2) {
  auto& bar = t.KoIkeiTable[3];
  return {{"D16 φ", &bar.Phai}, {"D16 As", &bar.As}, {"D16 perimeter", &bar.Perimeter}, {"Zivov_c", &h2.Zivov_c}};
}

struct ZivovCase {
  bool automatic = false;  // the automatic design of one trial size
  int16_t unit = 1;
  std::vector<std::pair<int, float>> floats;
  std::vector<std::pair<int, int16_t>> ints;
  std::vector<std::pair<int, float>> bar;
};

// One case's record, tables, request, sizes and bar count, and the fields
// of them that the damage reaches.
struct ZivovSubject {
  typHanInf h = ZivovRecord();
  typHan2Inf h2{};
  basKikaku::KikakuTables t = ZivovTables();
  ZivovState z;
  float sizes[5] = {1500, 300, 400, 19, 250};
  int16_t n = 8;
  ZivovFields f;
  std::vector<std::pair<std::string, double*>> bar;
  ZivovSubject() {
    DataInitHan2Inf(h2);
    h.SekkeiAnchor = 200;  // the automatic design's Td, 30 % of it Tt
    h.G_TL_X = 30;
    z.HanAutoG.value = {0, 1.5f, 1.5f};
    f = Fields(h, h2, t, z.HanAutoG, sizes, n);
    bar = BarFields(t, h2);
  }
  ZivovSubject(const ZivovSubject&) = delete;
  ZivovSubject& operator=(const ZivovSubject&) = delete;
};

bool ResultFinite(const typZivovResult& r) {
  return AllFinite(r.RC_L, r.RC_h, r.RC_d, r.BP_u, r.KS_b2, r.KS_b, r.BP_t, r.RC_over, r.BP_over, r.ARC, r.q, r.w,
                   r.MmaxRC, r.SmaxRC, r.AsReq, r.As, r.p, r.k, r.j, r.kp, r.SigmaS, r.SigmaC, r.Tau, r.TauO, r.Asp,
                   r.qt, r.wt, r.Mmaxsp, r.Smaxsp, r.SigmaS1, r.TauS1);
}

}  // namespace

TEST(AutoChoiceFuzz, DamagedZivovRecordsAreRefusedOrGiveFiniteResults) {
  std::mt19937 rng(testsupport::FuzzSeed(8502));
  const auto& numbers = testsupport::DamagedNumbers();
  size_t floatCount = 0, intCount = 0, barCount = 0;
  {
    const ZivovSubject s;
    floatCount = s.f.floats.size();
    intCount = s.f.ints.size();
    barCount = s.bar.size();
  }
  std::vector<ZivovCase> cases;
  for (int i = 0; i < testsupport::FuzzCases(900); ++i) {
    ZivovCase c;
    c.automatic = i % 3 == 2;
    c.unit = static_cast<int16_t>(rng() % 2);
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) {
      const unsigned pick = rng() % 10;
      if (pick < 7)
        c.floats.emplace_back(static_cast<int>(rng() % floatCount), numbers[rng() % numbers.size()]);
      else if (pick < 9)
        c.ints.emplace_back(static_cast<int>(rng() % intCount), kDamagedCounts[rng() % std::size(kDamagedCounts)]);
      else
        c.bar.emplace_back(static_cast<int>(rng() % barCount), numbers[rng() % numbers.size()]);
    }
    cases.push_back(c);
  }
  auto describe = [&](const ZivovCase& c) {
    const ZivovSubject subject;
    const ZivovFields& f = subject.f;
    const auto& bar = subject.bar;
    std::string s = std::string(c.automatic ? "automatic" : "check") + ", unit " + std::to_string(c.unit) + ":";
    for (const auto& [k, v] : c.floats) s += " " + f.floats[static_cast<size_t>(k)].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.ints) s += " " + f.ints[static_cast<size_t>(k)].first + "=" + std::to_string(v);
    for (const auto& [k, v] : c.bar) s += " " + bar[static_cast<size_t>(k)].first + "=" + std::to_string(v);
    return s;
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const ZivovCase& c = cases[static_cast<size_t>(i)];
    ZivovSubject subject;
    typHanInf& h = subject.h;
    typHan2Inf& h2 = subject.h2;
    basKikaku::KikakuTables& t = subject.t;
    ZivovState& z = subject.z;
    typHanAutoG& g = z.HanAutoG;
    float* sizes = subject.sizes;
    const int16_t& n = subject.n;
    for (const auto& [k, v] : c.floats) *subject.f.floats[static_cast<size_t>(k)].second = v;
    for (const auto& [k, v] : c.ints) *subject.f.ints[static_cast<size_t>(k)].second = v;
    for (const auto& [k, v] : c.bar) *subject.bar[static_cast<size_t>(k)].second = v;
    msgbox::Recorder rec;
    if (c.automatic) {
      g.AnchorPow = h.SekkeiAnchor;
      AutoDesignZivov(h, h2, z, c.unit, t);
      if (!vb::FromBool16(g.HanOK)) {
        note = "none";
        return 0;
      }
      if (!AllFinite(g.HanHaba, g.HanTakasa, g.BasePlateHaba, g.BasePlateAtusa, g.d, g.BarKei, g.KS_b, h.G_TL,
                     h.HoseiAnchor) ||
          !ResultFinite(z.ZivovResult[1])) {
        note = "plates chosen with values not finite";
        return 2;
      }
      note = "chosen";
      return 0;
    }
    // The result screen's check (manual path) and the same combination as the
    // automatic design tries it.
    z.HanAutoG.AnchorPow = 0;
    CalcZivov(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], n, h, h2, z, c.unit, t);
    const bool refused = z.Refused;
    const typZivovResult& r = z.ZivovResult[1];
    if (refused) {
      for (int k = 0; k <= 7; ++k)
        if (!z.ZivovNG[static_cast<size_t>(k)]) {
          note = "refused with check " + std::to_string(k) + " passed";
          return 3;
        }
    } else if (!(sizes[0] == 0 || sizes[1] == 0) && !ResultFinite(r)) {
      note = "results not finite";
      return 2;
    }
    z.HanAutoG.AnchorPow = 200;
    const bool pass = CalcZivov(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], n, h, h2, z, c.unit, t);
    if (pass && (z.Refused || !ResultFinite(r))) {
      note = "a damaged combination passed";
      return 4;
    }
    note = refused ? "refused" : "checked";
    return 0;
  });
  const int checked = ReportFailing(results, [&](int i) { return describe(cases[static_cast<size_t>(i)]); }, "checked");
  EXPECT_GT(checked, static_cast<int>(cases.size()) / 5);
}
