// A readable but damaged project can hold any number in any field. From the
// slope case, random number fields are set to values no user enters (NaN,
// infinities, huge sizes, -1, 0, the not-entered marker) and the case goes
// through the facade as the automatic layout sends it: the check, then the
// design. Each case must return, in its own child and within its time, and
// either be refused or leave finite result rows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/tests/FacadeFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"

namespace {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Every float of a record, nested records and arrays included.
template <class T>
void CollectFloats(T& x, std::vector<float*>& out) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, float>) {
    out.push_back(&x);
  } else if constexpr (IsStdArray<U>::value) {
    for (auto& e : x) CollectFloats(e, out);
  } else if constexpr (std::is_class_v<U> && requires { VisitFields([](auto&) {}, x); }) {
    VisitFields([&](auto& f) { CollectFloats(f, out); }, x);
  }
}

}  // namespace

class FacadeFuzzTest : public FacadeFixture {};

TEST_F(FacadeFuzzTest, DamagedNumbersAreRefusedOrGiveFiniteRows) {
  const typANCINF seed = enginetest::SlopeCase();
  const size_t fieldCount = [&] {
    typANCINF a = seed;
    std::vector<float*> f;
    CollectFloats(a, f);
    return f.size();
  }();
  ASSERT_GT(fieldCount, 30u);
  std::mt19937 rng(testsupport::FuzzSeed(8402));
  std::vector<std::vector<std::pair<size_t, float>>> cases;
  for (int i = 0; i < testsupport::FuzzCases(1500); ++i) {
    std::vector<std::pair<size_t, float>> c;
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) c.emplace_back(rng() % fieldCount, testsupport::DamagedNumbers()[rng() % testsupport::DamagedNumbers().size()]);
    cases.push_back(c);
  }
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    typANCINF a = seed;
    std::vector<float*> f;
    CollectFloats(a, f);
    for (const auto& [k, v] : cases[i]) *f[k] = v;
    msgbox::Recorder rec;
    int16_t numType = 0, selType = 0;
    if (anchor_.CheckAndExecCalcA(a, numType, selType) != 0) return 0;
    for (const TypKekka& row : anchor_.KekkaRows()) {
      TypKekka r = row;
      // The detail settings of the row's method are shown back as entered,
      // whether the method uses them or not: not results.
      for (float* echo : {&r.RSIZouka, &r.RSITauta, &r.SSLSigmaca, &r.SSLTt, &r.SSLqu, &r.SSLPoason, &r.SSLPhi,
                          &r.SSLc})
        *echo = 0;
      std::vector<float*> values;
      CollectFloats(r, values);
      for (float* v : values)
        if (!std::isfinite(*v)) {
          note = "a result row holds " + std::to_string(*v);
          return 2;
        }
    }
    note = "designed";
    return 0;
  });
  auto describe = [&](int i) {
    std::string what = "float fields of the case (in visiting order):";
    for (const auto& [k, v] : cases[i]) what += " " + std::to_string(k) + "=" + std::to_string(v);
    return what;
  };
  int designed = 0;
  const auto failing = testsupport::FailingCases(results, describe, "designed", &designed);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  EXPECT_GT(designed, 0);
}
