// The earlier layouts of the reaction-body records against the counts the
// layouts are known by: fields, fixed-width bytes, texts, Variants, and the
// places where layouts differ in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "reaction/model/HanOldRecords.h"

namespace {

struct Count {
  int fixedBytes = 0, texts = 0, variants = 0;
  std::vector<std::string> fields;  // one entry per field, arrays once
  template <class T>
  void operator()(const HanFieldName& n, const T&) {
    const std::string name = n.parent ? std::string(n.parent) : std::string(n.name);
    if (fields.empty() || fields.back() != name) fields.push_back(name);
    if constexpr (std::is_same_v<T, std::string>) ++texts;
    else if constexpr (std::is_same_v<T, VbVariant>) ++variants;
    else fixedBytes += sizeof(T);
  }
};

template <class L>
Count Of() {
  Count c;
  L r{};
  VisitFields(c, r);
  return c;
}

struct Row {
  const char* name;
  Count count;
  size_t fields;
  int fixedBytes;
  int texts;
};

TEST(HanOldRecords, EveryLayoutHasItsFieldsBytesAndTexts) {
  const Row rows[] = {
      {"typHanInf", Of<typHanInfLayout<hanold::kCurrent>>(), 205, 974, 10},
      {"typOLD901HanInf", Of<typOLD901HanInf>(), 204, 972, 10},
      {"typOLD803HanInf", Of<typOLD803HanInf>(), 198, 974, 10},
      {"typOLD702HanInf", Of<typOLD702HanInf>(), 192, 950, 9},
      {"typOLD603HanInf", Of<typOLD603HanInf>(), 176, 890, 9},
      {"typOLD401HanInf", Of<typOLD401HanInf>(), 171, 876, 8},
      {"typOLD303HanInf", Of<typOLD303HanInf>(), 165, 842, 8},
      {"typOLD2HanInf", Of<typOLD2HanInf>(), 141, 768, 4},
      {"typOLDHanInf", Of<typOLDHanInf>(), 140, 752, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.count.fields.size(), r.fields);
    EXPECT_EQ(r.count.fixedBytes, r.fixedBytes);
    EXPECT_EQ(r.count.texts, r.texts);
    EXPECT_EQ(r.count.variants, 16);
    // Names are unique within a layout.
    EXPECT_EQ(std::set<std::string>(r.count.fields.begin(), r.count.fields.end()).size(), r.fields);
  }
}

TEST(HanOldRecords, TheCurrentLayoutIsTheCurrentRecordsList) {
  std::vector<std::string> current, layout;
  typHanInf r{};
  typHanInfLayout<hanold::kCurrent> l{};
  VisitFields([&](const HanFieldName& n, const auto&) { current.push_back(n.Text()); }, r);
  VisitFields([&](const HanFieldName& n, const auto&) { layout.push_back(n.Text()); }, l);
  EXPECT_EQ(current, layout);
}

std::vector<std::string> Fields(const Count& c) { return c.fields; }

TEST(HanOldRecords, OrderWhereTheLayoutsDiffer) {
  auto at = [](const std::vector<std::string>& v, const char* name) {
    return std::find(v.begin(), v.end(), name) - v.begin();
  };
  // 2: the reserve between KD_t2 and the last field Type_KTB.
  const auto v2 = Fields(Of<typOLD2HanInf>());
  EXPECT_EQ(v2.back(), "Type_KTB");
  EXPECT_EQ(at(v2, "dummy"), at(v2, "KD_t2") + 1);
  // 1: the reserve last, no Type_KTB.
  const auto v1 = Fields(Of<typOLDHanInf>());
  EXPECT_EQ(v1.back(), "dummy");
  EXPECT_EQ(at(v1, "Type_KTB"), static_cast<long>(v1.size()));
  // 7: P_Z where 8 has P_Tsa, the five plate results where 8 has PKTB_*.
  const auto v7 = Fields(Of<typOLD702HanInf>());
  EXPECT_EQ(at(v7, "P_Z"), at(v7, "P_td") + 1);
  EXPECT_EQ(at(v7, "P_Ss"), at(v7, "P_Z") + 1);
  EXPECT_EQ(at(v7, "P_As"), at(v7, "P_Ss") + 1);
  EXPECT_EQ(at(v7, "P_A0"), at(v7, "P_Ss2") + 1);
  EXPECT_EQ(v7.back(), "dummy");
  // 8: the reserve after bolShiatuCalcONOFF; 9: none.
  const auto v8 = Fields(Of<typOLD803HanInf>());
  EXPECT_EQ(at(v8, "dummy"), at(v8, "bolShiatuCalcONOFF") + 1);
  EXPECT_EQ(Fields(Of<typOLD901HanInf>()).back(), "bolShiatuCalcONOFF");
}

TEST(HanOldRecords, ShorterArraysOfOlderLayouts) {
  auto elements = [](auto rec, const char* name) {
    int n = 0;
    VisitFields([&](const HanFieldName& f, const auto&) { n += std::string(f.name) == name; }, rec);
    return n;
  };
  EXPECT_EQ(elements(typOLD401HanInf{}, "Type_PC"), 1);
  EXPECT_EQ(elements(typOLD603HanInf{}, "Type_PC"), 2);
  EXPECT_EQ(elements(typOLD401HanInf{}, "Type_PUC"), 2);
  EXPECT_EQ(elements(typOLD603HanInf{}, "Type_PUC"), 3);
  EXPECT_EQ(elements(typOLDHanInf{}, "G_Space"), 5);
  EXPECT_EQ(elements(typOLD2HanInf{}, "G_Tekkin"), 7);
  EXPECT_EQ(elements(typOLDHanInf{}, "dummy"), 11);
  EXPECT_EQ(elements(typOLD803HanInf{}, "dummy"), 10);
}

TEST(HanOldRecords, SecondRecordLayouts) {
  struct R2 {
    Count count;
    size_t fields;
    int bytes;
  };
  auto of = [](auto rec) {
    Count c;
    VisitFields(c, rec);
    return c;
  };
  const R2 rows[] = {
      {of(typOLD1102Han2Inf{}), 2, 8},  {of(typOLD1304Han2Inf{}), 4, 18},
      {of(typOLD1401Han2Inf{}), 8, 46}, {of(typOLD1404Han2Inf{}), 9, 48},
      {of(typHan2InfLayout<hanold::kCurrent2>{}), 11, 72},
  };
  for (const R2& r : rows) {
    EXPECT_EQ(r.count.fields.size(), r.fields);
    EXPECT_EQ(r.count.fixedBytes, r.bytes);
  }
}

}  // namespace
