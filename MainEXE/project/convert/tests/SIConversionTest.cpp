// The conversion of a reaction-body record from gravitational to SI units.
// Each expected value is worked by hand: value x multiplier, then rounded
// half away from zero to the entry's decimals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "MainEXE/project/convert/SIConversion.h"
#include "platform/msgbox/MsgBox.h"

namespace {

// One row of the hand-worked tables. A row puts a single value into one field of a fresh record,
// converts the whole record and reads the same field back, so a row checks one entry at one value
// and says nothing about the other fields.
struct Case {
  const char* what;
  // Returns a reference, so the same accessor writes the starting value and reads the result. The
  // lambdas in the tables spell out their float& return type because a lambda would otherwise
  // deduce a plain float, which cannot bind to this signature.
  std::function<float&(typHanInf&)> field;
  float before;
  // The factor handed to the conversion, not the multiplier the entry ends up with. The entry
  // picks the step: with 9.80665, Siji is multiplied by 9.80665, Jiban by 0.980665, J_Eo by
  // 98.0665 and Kyoyou by 0.0980665. The results for J_Av, J_Bv, G_Tekkin, PAtsusa and PHAtsusa
  // are worked with a plain power of ten instead.
  float factor;
  // Already rounded to the entry's decimals. For a value outside the entry's range this equals the
  // starting value, since such values are expected back untouched, neither scaled nor clamped nor
  // rounded.
  float after;
};

// Range and rounding belong to the entry, so the same input can end differently: 60 in
// Shiatsu[1][1] becomes 6, while 60 in Shiatsu[1][2] stays 60. A change to one entry's range, step
// or decimals needs its own rows here changed with it.
TEST(ConvHanInfToSI, EntriesByHand) {
  // Builds the accessor for one column of row 1 of Kyoyou. The index is captured by value because
  // the returned lambda is used after this call has ended; a captured reference would dangle.
  auto k = [](int i) { return [i](typHanInf& r) -> float& { return r.Kyoyou[1][i]; }; };
  // The tie rows tell the rounding rule apart from the usual alternative: rounding half to even
  // would turn 2.25 into 2.2 and 2.5 into 2, where 2.3 and 3 are expected. The rows at and just
  // past a bound fix on which side the comparison includes the limit, as with 999 and 999.5 for
  // Kyoyou 1.
  const Case cases[] = {
      // 3.0 x 0.980665 = 2.941995 -> 2.9
      {"Jiban", [](typHanInf& r) -> float& { return r.Jiban; }, 3.0f, 9.80665f, 2.9f},
      // factor 10: 3.0 x 1 = 3.0
      {"Jiban f10", [](typHanInf& r) -> float& { return r.Jiban; }, 3.0f, 10.0f, 3.0f},
      {"Jiban over range", [](typHanInf& r) -> float& { return r.Jiban; }, 10000.0f, 9.80665f, 10000.0f},
      {"Jiban not entered", [](typHanInf& r) -> float& { return r.Jiban; }, -1e38f, 9.80665f, -1e38f},
      // 12.0 x 0.980665 = 11.76798 -> 11.8
      {"HariDan", [](typHanInf& r) -> float& { return r.HariDan; }, 12.0f, 9.80665f, 11.8f},
      // 25 x 9.80665 = 245.16625 -> 245; x 10 -> 250
      {"Siji", [](typHanInf& r) -> float& { return r.Siji; }, 25.0f, 9.80665f, 245.0f},
      {"Siji f10", [](typHanInf& r) -> float& { return r.Siji; }, 25.0f, 10.0f, 250.0f},
      // the upper bound converts: 999.9 x 9.80665 = 9805.669 -> 9806
      {"Siji bound", [](typHanInf& r) -> float& { return r.Siji; }, 999.9f, 9.80665f, 9806.0f},
      // 900 / 10000 = 0.09; 20000 / 10000 = 2
      {"J_Av", [](typHanInf& r) -> float& { return r.J_Av; }, 900.0f, 9.80665f, 0.09f},
      {"J_Av 2", [](typHanInf& r) -> float& { return r.J_Av; }, 20000.0f, 9.80665f, 2.0f},
      // 180 / 100 = 1.8 -> 2
      {"J_Bv", [](typHanInf& r) -> float& { return r.J_Bv; }, 180.0f, 9.80665f, 2.0f},
      // 28 x 98.0665 = 2745.862 -> 2746
      {"J_Eo", [](typHanInf& r) -> float& { return r.J_Eo; }, 28.0f, 9.80665f, 2746.0f},
      // 240 x 0.0980665 = 23.536 -> 24; x 0.1 -> 24
      {"Kyoyou 1", k(1), 240.0f, 9.80665f, 24.0f},
      {"Kyoyou 1 f10", k(1), 240.0f, 10.0f, 24.0f},
      // the lower bound converts: 1 x 0.0980665 -> 0; 0.5 is below it
      {"Kyoyou 1 bound", k(1), 1.0f, 9.80665f, 0.0f},
      {"Kyoyou 1 below", k(1), 0.5f, 9.80665f, 0.5f},
      // 80 x 0.0980665 = 7.84532 -> 7.85
      {"Kyoyou 2", k(2), 80.0f, 9.80665f, 7.85f},
      // 3.9 x 0.0980665 = 0.382459 -> 0.382
      {"Kyoyou 3", k(3), 3.9f, 9.80665f, 0.382f},
      {"Kyoyou 4", k(4), 3.9f, 9.80665f, 0.382f},
      // 10 x 0.0980665 = 0.980665 -> 0.98
      {"Kyoyou 5", k(5), 10.0f, 9.80665f, 0.98f},
      // 1800 x 0.0980665 = 176.52 -> 177
      {"Kyoyou 6", k(6), 1800.0f, 9.80665f, 177.0f},
      // 30.5 x 9.80665 = 299.1028 -> 299.1
      {"SekkeiAnchor", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, 30.5f, 9.80665f, 299.1f},
      // 60 x 0.0980665 = 5.884 -> 6
      {"Shiatsu 1", [](typHanInf& r) -> float& { return r.Shiatsu[1][1]; }, 60.0f, 9.80665f, 6.0f},
      {"Shiatsu 2", [](typHanInf& r) -> float& { return r.Shiatsu[1][2]; }, 60.0f, 9.80665f, 60.0f},
      // 20.3 x 9.80665 = 199.075 -> 199
      {"G_Jiban", [](typHanInf& r) -> float& { return r.G_Jiban; }, 20.3f, 9.80665f, 199.0f},
      // 150 x 0.0980665 = 14.70998 -> 14.7
      {"G_Ouryokudo 1", [](typHanInf& r) -> float& { return r.G_Ouryokudo[1][1]; }, 150.0f, 9.80665f, 14.7f},
      {"G_Ouryokudo 2", [](typHanInf& r) -> float& { return r.G_Ouryokudo[2][1]; }, 150.0f, 9.80665f, 14.7f},
      // 12.345 / 1000 = 0.012345 -> 0.0; 99 / 1000 = 0.099 -> 0.1
      {"G_Tekkin 1", [](typHanInf& r) -> float& { return r.G_Tekkin[1]; }, 12.345f, 9.80665f, 0.0f},
      {"G_Tekkin 5", [](typHanInf& r) -> float& { return r.G_Tekkin[5]; }, 99.0f, 9.80665f, 0.1f},
      {"G_Tekkin 6", [](typHanInf& r) -> float& { return r.G_Tekkin[6]; }, 12.345f, 9.80665f, 12.345f},
      // 20 x 9.80665 = 196.133 -> 196.1
      {"KH_Td", [](typHanInf& r) -> float& { return r.KH_Td; }, 20.0f, 9.80665f, 196.1f},
      // 2.5 cm = 25 mm
      {"PAtsusa", [](typHanInf& r) -> float& { return r.PAtsusa; }, 2.5f, 9.80665f, 25.0f},
      {"PHAtsusa", [](typHanInf& r) -> float& { return r.PHAtsusa; }, 1.6f, 9.80665f, 16.0f},
      // Ties round away from zero, not to even: 2.25 x 1 = 2.25 -> 2.3;
      // 2.45 x 10 = 24.5 -> 25; 250 / 100 = 2.5 -> 3; 12345.5 / 10000 = 1.23455 -> 1.2346.
      {"Jiban tie", [](typHanInf& r) -> float& { return r.Jiban; }, 2.25f, 10.0f, 2.3f},
      {"PAtsusa tie", [](typHanInf& r) -> float& { return r.PAtsusa; }, 2.45f, 9.80665f, 25.0f},
      {"J_Bv tie", [](typHanInf& r) -> float& { return r.J_Bv; }, 250.0f, 9.80665f, 3.0f},
      {"J_Av tie", [](typHanInf& r) -> float& { return r.J_Av; }, 12345.5f, 9.80665f, 1.2346f},
      // Both bounds convert, the values just outside them stay:
      // 9999.9 x 0.980665 = 9806.5519 -> 9806.6; 0.1 x 0.980665 = 0.098 -> 0.1.
      {"Jiban upper", [](typHanInf& r) -> float& { return r.Jiban; }, 9999.9f, 9.80665f, 9806.6f},
      {"Jiban lower", [](typHanInf& r) -> float& { return r.Jiban; }, 0.1f, 9.80665f, 0.1f},
      {"Jiban below", [](typHanInf& r) -> float& { return r.Jiban; }, 0.09f, 9.80665f, 0.09f},
      // 999999 / 10000 = 99.9999; 1000000 is above the Double bound.
      {"J_Av upper", [](typHanInf& r) -> float& { return r.J_Av; }, 999999.0f, 9.80665f, 99.9999f},
      {"J_Av over", [](typHanInf& r) -> float& { return r.J_Av; }, 1000000.0f, 9.80665f, 1000000.0f},
      // 999 x 0.0980665 = 97.97 -> 98; 999.5 is above the bound.
      {"Kyoyou 1 upper", k(1), 999.0f, 9.80665f, 98.0f},
      {"Kyoyou 1 over", k(1), 999.5f, 9.80665f, 999.5f},
      // 99.999 / 1000 = 0.099999 -> 0.1; 100 is above the bound; 0.001 -> 0.
      {"G_Tekkin upper", [](typHanInf& r) -> float& { return r.G_Tekkin[2]; }, 99.999f, 9.80665f, 0.1f},
      {"G_Tekkin over", [](typHanInf& r) -> float& { return r.G_Tekkin[3]; }, 100.0f, 9.80665f, 100.0f},
      {"G_Tekkin lower", [](typHanInf& r) -> float& { return r.G_Tekkin[4]; }, 0.001f, 9.80665f, 0.0f},
      // 999.99 x 9.80665 = 9806.552 -> 9806.6; 0.01 x 9.80665 = 0.098 -> 0.1.
      {"KH_Td upper", [](typHanInf& r) -> float& { return r.KH_Td; }, 999.99f, 9.80665f, 9806.6f},
      {"KH_Td lower", [](typHanInf& r) -> float& { return r.KH_Td; }, 0.01f, 9.80665f, 0.1f},
      // Zero and negative values are outside every range.
      {"Siji zero", [](typHanInf& r) -> float& { return r.Siji; }, 0.0f, 9.80665f, 0.0f},
      {"SekkeiAnchor negative", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, -5.0f, 9.80665f, -5.0f},
      // 99.9 x 10 = 999; 100 is above the bound.
      {"PHAtsusa upper", [](typHanInf& r) -> float& { return r.PHAtsusa; }, 99.9f, 9.80665f, 999.0f},
      {"PHAtsusa over", [](typHanInf& r) -> float& { return r.PHAtsusa; }, 100.0f, 9.80665f, 100.0f},
  };
  for (const Case& c : cases) {
    // A new record for every row, because the conversion works in place on all entries. With a
    // shared record, values left by earlier rows would be scaled again on each pass.
    typHanInf r{};
    c.field(r) = c.before;
    basHanTanni::ConvHanInfToSI(r, c.factor);
    // Compared exactly, with no tolerance, so the rounded result must be the very float that the
    // decimal literal gives; a result that is merely close fails. The label is what identifies the
    // row in the failure text.
    EXPECT_EQ(c.field(r), c.after) << c.what;
  }
}

// Every field of the record at 50 (in range for every converted entry):
// the listed entries take their converted values, worked by hand with
// f = 9.80665, and every other field, the further indexes of the tables
// included, keeps its 50.
//   f/10:   50 x 0.980665 = 49.03325      -> 49.0 (Jiban, HariDan)
//   f:      50 x 9.80665 = 490.3325       -> 490 (Siji, G_Jiban), 490.3 (Td)
//   f/100:  50 x 0.0980665 = 4.903325     -> 5, 4.90, 4.903, 4.90, 5 (Kyoyou),
//                                            5 (Shiatsu), 4.9 (G_Ouryokudo)
//   f x 10: 50 x 98.0665 = 4903.325       -> 4903 (J_Eo)
//   50 / 10000 = 0.005 -> 0.005; 50 / 100 = 0.5 -> 1 (away from zero);
//   50 / 1000 = 0.05 -> 0.1 (G_Tekkin 1 to 5); 50 x 10 = 500 (PAtsusa, PHAtsusa)
TEST(ConvHanInfToSI, OnlyTheListedEntriesChange) {
  typHanInf r{};
  // The visitor is instantiated once for each field type, so new fields that VisitFields reaches
  // join this test without an edit here.
  VisitFields(
      [](const HanFieldName&, auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        // The choice must be made at compile time, since the cast to T would not compile for a
        // string. Fields that are neither arithmetic nor strings keep their initial value and are
        // still compared further down.
        if constexpr (std::is_arithmetic_v<T>)
          v = static_cast<T>(50);
        else if constexpr (std::is_same_v<T, std::string>)
          v = "50";
      },
      r);
  // The copy has to be taken before the call, as the conversion overwrites the record and the
  // comparison needs both states.
  const typHanInf before = r;
  basHanTanni::ConvHanInfToSI(r, 9.80665f);
  // Stands for an index that a field does not have: a plain field carries it twice, a
  // one-dimensional table such as G_Tekkin only as its second index.
  constexpr int N = HanFieldName::kNone;
  // Name and both indexes together identify an entry. Tables are listed element by element,
  // because conversion is decided per element and not per table.
  struct Want {
    const char* name;
    int i1, i2;
    float after;
  };
  // The complete list of entries that may change. An entry newly added to the conversion fails as
  // changed until it is listed here, and one dropped from it fails because its 50 is still there.
  // None of the expected values is 50, so a skipped conversion cannot pass unnoticed.
  const Want want[] = {
      {"Jiban", N, N, 49.0f},        {"HariDan", N, N, 49.0f},      {"Siji", N, N, 490.0f},
      {"J_Av", N, N, 0.005f},        {"J_Bv", N, N, 1.0f},          {"J_Eo", N, N, 4903.0f},
      {"Kyoyou", 1, 1, 5.0f},        {"Kyoyou", 1, 2, 4.9f},        {"Kyoyou", 1, 3, 4.903f},
      {"Kyoyou", 1, 4, 4.903f},      {"Kyoyou", 1, 5, 4.9f},        {"Kyoyou", 1, 6, 5.0f},
      {"SekkeiAnchor", N, N, 490.3f}, {"Shiatsu", 1, 1, 5.0f},      {"G_Jiban", N, N, 490.0f},
      {"G_Ouryokudo", 1, 1, 4.9f},   {"G_Ouryokudo", 2, 1, 4.9f},   {"G_Tekkin", 1, N, 0.1f},
      {"G_Tekkin", 2, N, 0.1f},      {"G_Tekkin", 3, N, 0.1f},      {"G_Tekkin", 4, N, 0.1f},
      {"G_Tekkin", 5, N, 0.1f},      {"KH_Td", N, N, 490.3f},       {"PAtsusa", N, N, 500.0f},
      {"PHAtsusa", N, N, 500.0f},
  };
  // Counts the listed entries that were really met. Without it, a misspelt name or a wrong index
  // in the list would match no field, and its expected value would never be checked.
  size_t converted = 0;
  // Walks both records in step, so b and a are the same field before and after the conversion.
  VisitFields(
      [&](const HanFieldName& n, const auto& b, const auto& a) {
        // Stays null for a field that is not in the list, which then has to be unchanged.
        const Want* w = nullptr;
        // Only fields without a parent can match, so a field of the same name inside a nested
        // record is not mistaken for a listed one. The name is wrapped in a string to compare its
        // text.
        for (const Want& x : want)
          if (!n.parent && std::string(n.name) == x.name && n.i1 == x.i1 && n.i2 == x.i2) w = &x;
        // Only float fields can be held against the expected value; for strings and the like that
        // comparison would not compile, hence the compile-time branch.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(a)>, float>) {
          if (w) {
            ++converted;
            EXPECT_EQ(a, w->after) << n.Text();
            // Leaves here because a converted entry would fail the unchanged check below.
            return;
          }
        }
        // A listed entry gets this far only if its type is not float, so this catches a field
        // whose type was changed. Unlisted fields of every type pass through to the comparison
        // with their earlier value.
        EXPECT_FALSE(w) << n.Text() << " is not a Single";
        EXPECT_TRUE(a == b) << n.Text() << " changed";
      },
      before, r);
  // Every row of the list must have matched exactly one field.
  EXPECT_EQ(converted, std::size(want));
}

// The other factors of the list, read from their texts, at the bounds of
// the entries and on halves (worked by hand: value x factor step, then half
// away from zero to the entry's decimals).
TEST(ConvHanInfToSI, TheOtherListedFactorsAtTheBoundsAndOnHalves) {
  auto k = [](int i) { return [i](typHanInf& r) -> float& { return r.Kyoyou[1][i]; }; };
  // Takes a position in the factor list and goes through the text, as a choice from the list
  // would, so the parsing is covered along with the conversion.
  auto f = [](int i) { return frmSIConvCore::FactorOf(frmSIConvCore::FactorTexts()[static_cast<size_t>(i)]); };
  // The names follow the present order of the list, which is not sorted by name here: position 1
  // is 9.8066, 2 is 9.807, 3 is 9.81 and 4 is 9.8. Reordering the texts would put another factor
  // behind these names.
  const float f9807 = f(2), f981 = f(3), f98 = f(4), f98066 = f(1);
  // Checked before the table is used, so a shifted list shows up here and not only as puzzling
  // results in the rows.
  EXPECT_EQ(f981, 9.81f);
  EXPECT_EQ(f98066, 9.8066f);
  // The 9.8 rows are sensitive to how the product is formed. 9.8 has no exact binary value, so a
  // product that lands a hair under the half, say 24.4999 for 2.5 x 9.8, would round to 24 instead
  // of the expected 25.
  const Case cases[] = {
      // 9.81: 9999.9 x 0.981 = 9809.9019 -> 9809.9; 0.1 x 0.981 = 0.0981 -> 0.1
      {"Jiban upper 9.81", [](typHanInf& r) -> float& { return r.Jiban; }, 9999.9f, f981, 9809.9f},
      {"HariDan lower 9.81", [](typHanInf& r) -> float& { return r.HariDan; }, 0.1f, f981, 0.1f},
      // 999.9 x 9.81 = 9809.019 -> 9809; 0.1 x 9.81 = 0.981 -> 1
      {"Siji upper 9.81", [](typHanInf& r) -> float& { return r.Siji; }, 999.9f, f981, 9809.0f},
      {"G_Jiban lower 9.81", [](typHanInf& r) -> float& { return r.G_Jiban; }, 0.1f, f981, 1.0f},
      // 1 x 98.1 -> 98; 1000 x 98.1 = 98100
      {"J_Eo lower 9.81", [](typHanInf& r) -> float& { return r.J_Eo; }, 1.0f, f981, 98.0f},
      {"J_Eo 9.81", [](typHanInf& r) -> float& { return r.J_Eo; }, 1000.0f, f981, 98100.0f},
      // 999 x 0.0981 = 98.0019 -> 98.00; 99.99 x 0.0981 = 9.809019 -> 9.809;
      // 0.01 x 0.0981 = 0.000981 -> 0.001; 99.9 x 0.0981 = 9.80019 -> 9.80;
      // 0.1 x 0.0981 = 0.00981 -> 0.01; 9999 x 0.0981 = 980.9019 -> 981
      {"Kyoyou 2 upper 9.81", k(2), 999.0f, f981, 98.0f},
      {"Kyoyou 3 upper 9.81", k(3), 99.99f, f981, 9.809f},
      {"Kyoyou 4 lower 9.81", k(4), 0.01f, f981, 0.001f},
      {"Kyoyou 5 upper 9.81", k(5), 99.9f, f981, 9.8f},
      {"Kyoyou 5 lower 9.81", k(5), 0.1f, f981, 0.01f},
      {"Kyoyou 6 upper 9.81", k(6), 9999.0f, f981, 981.0f},
      {"Kyoyou 6 over 9.81", k(6), 10000.0f, f981, 10000.0f},
      // 999.99 x 9.81 = 9809.9019 -> 9809.9; 1000 is above the bound
      {"SekkeiAnchor upper 9.81", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, 999.99f, f981, 9809.9f},
      {"SekkeiAnchor over 9.81", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, 1000.0f, f981, 1000.0f},
      // 999.99 x 0.0981 = 98.099 -> 98; 9999 x 0.0981 -> 980.9; 1 x 0.0981 -> 0.1
      {"Shiatsu 1 upper 9.81", [](typHanInf& r) -> float& { return r.Shiatsu[1][1]; }, 999.99f, f981, 98.0f},
      {"G_Ouryokudo upper 9.81", [](typHanInf& r) -> float& { return r.G_Ouryokudo[1][1]; }, 9999.0f, f981, 980.9f},
      {"G_Ouryokudo lower 9.81", [](typHanInf& r) -> float& { return r.G_Ouryokudo[2][1]; }, 1.0f, f981, 0.1f},
      {"KH_Td lower 9.81", [](typHanInf& r) -> float& { return r.KH_Td; }, 0.01f, f981, 0.1f},
      // 9.8, halves: 12.5 x 0.98 = 12.25 -> 12.3; 2.5 x 9.8 = 24.5 -> 25;
      // 250 x 0.098 = 24.5 -> 25; 25 x 98 = 2450
      {"Jiban half 9.8", [](typHanInf& r) -> float& { return r.Jiban; }, 12.5f, f98, 12.3f},
      {"Siji half 9.8", [](typHanInf& r) -> float& { return r.Siji; }, 2.5f, f98, 25.0f},
      {"Kyoyou 1 half 9.8", k(1), 250.0f, f98, 25.0f},
      {"J_Eo 9.8", [](typHanInf& r) -> float& { return r.J_Eo; }, 25.0f, f98, 2450.0f},
      // 9.807 and 9.8066: 999.9 x 9.807 = 9806.0193 and x 9.8066 = 9805.6193,
      // both 9806; 80 x 0.09807 = 7.8456 and x 0.098066 = 7.84528, both
      // 7.85; 30.5 x 9.807 = 299.1135 and x 9.8066 = 299.1013, both 299.1;
      // 1800 x 0.09807 = 176.526 and x 0.098066 = 176.5188, both 177
      {"Siji upper 9.807", [](typHanInf& r) -> float& { return r.Siji; }, 999.9f, f9807, 9806.0f},
      {"Siji upper 9.8066", [](typHanInf& r) -> float& { return r.Siji; }, 999.9f, f98066, 9806.0f},
      {"Kyoyou 2 9.807", k(2), 80.0f, f9807, 7.85f},
      {"Kyoyou 2 9.8066", k(2), 80.0f, f98066, 7.85f},
      {"SekkeiAnchor 9.807", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, 30.5f, f9807, 299.1f},
      {"SekkeiAnchor 9.8066", [](typHanInf& r) -> float& { return r.SekkeiAnchor; }, 30.5f, f98066, 299.1f},
      {"Kyoyou 6 9.807", k(6), 1800.0f, f9807, 177.0f},
      {"Kyoyou 6 9.8066", k(6), 1800.0f, f98066, 177.0f},
  };
  for (const Case& c : cases) {
    typHanInf r{};
    c.field(r) = c.before;
    basHanTanni::ConvHanInfToSI(r, c.factor);
    EXPECT_EQ(c.field(r), c.after) << c.what;
  }
}

// Follows the button through a refused click and an accepted one on the same state. The refused
// click comes first, so its checks see the untouched starting values.
TEST(frmSIConvCore, FactorsAndTheOkButton) {
  // The blank in front is part of the text, while the 10 at the end of the list has none. FactorOf
  // has to cope with both forms.
  EXPECT_EQ(frmSIConvCore::FactorTexts()[0], " 9.80665");
  EXPECT_EQ(frmSIConvCore::FactorTexts()[5], "10");
  EXPECT_EQ(frmSIConvCore::FactorOf(" 9.80665"), 9.80665f);

  ProjectData p;
  LayoutConditions lc;
  TerrainData t;
  ProjectFileRecords r;
  // The state refers to the four objects and does not copy them: the click receives only s, yet
  // its effects are checked through p and r. They must therefore be declared before s and outlive
  // it.
  ProjectState s{p, lc, t, r};
  p.SIUnitFlag = 0;
  // Inside the range of Siji and whole after conversion, 25 x 9.8 = 245, so the log entry below
  // loses nothing when it cuts the value to an int.
  r.HanInf.Siji = 25;
  // One log shared by all callbacks, which makes their order relative to each other checkable and
  // not just the fact that they ran.
  std::vector<std::string> calls;
  frmSIConvCore core;
  core.SetHanSIunit = [&](bool on) { calls.push_back(on ? "SIunit" : "gravity"); };
  // Logs the value at the moment of the call. An entry of 245 proves that the record was converted
  // before it was handed over; 25 would mean it was passed on too early.
  core.SetHanData = [&](const typHanInf& h) { calls.push_back("HanData " + std::to_string(int(h.Siji))); };
  core.Set_pintUnit = [&](int16_t u) { calls.push_back("unit " + std::to_string(u)); };
  // Returns the changed record instead of altering its argument, so the click has to store the
  // result itself.
  core.Change_Unit = [&](const typANCINF& a, float f, int16_t mode) {
    calls.push_back("Change_Unit " + std::to_string(mode));
    typANCINF out = a;
    // Leaves the received factor in the result as a marker. Finding it in the project afterwards
    // shows both that the right factor arrived and that the returned record was stored.
    out.sngGRest[1] = f;
    return out;
  };
  {
    // Kept in its own block so that the recorder ends with the refused click.
    msgbox::Recorder rec;
    // Position -1 means nothing is selected. It has to be turned away before the factor list is
    // indexed.
    EXPECT_FALSE(core.OKButton_Click(-1, s));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].title, "係数エラー");
    EXPECT_EQ(rec.Boxes()[0].prompt, "係数が選択されていません。\r係数を選択してください。");
    // A refusal leaves no half-done change behind: the unit flag still says 0 and no callback has
    // run.
    EXPECT_EQ(p.SIUnitFlag, 0);
    EXPECT_TRUE(calls.empty());
  }
  // The position selects the text, and the text gives the factor that all the following
  // expectations rest on.
  EXPECT_TRUE(core.OKButton_Click(4, s));  // " 9.8"
  EXPECT_EQ(p.SIUnitFlag, 1);
  EXPECT_EQ(r.HanInf.Siji, 245.0f);  // 25 x 9.8
  EXPECT_EQ(p.MainAncInf.sngGRest[1], 9.8f);
  // Comparing the whole log fixes the order and also that each callback runs exactly once, with
  // Change_Unit called in mode 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"SIunit", "HanData 245", "unit 1", "Change_Unit 0"}));
}

}  // namespace
