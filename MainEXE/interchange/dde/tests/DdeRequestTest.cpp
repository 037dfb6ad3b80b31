// The cost request's field reader: fields cut at commas with their blanks
// removed, the version mark, strict numbers, the leading number of the
// drilling lengths, and random and mutated requests (under the sanitizers).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "MainEXE/interchange/dde/TendonSelectCore.h"
#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "platform/ipc/dde.h"
#include "platform/testsupport/Damage.h"

namespace {

// A request with the given fields 2 to 23, fields 24 to 44 "x", then 45 to 57.
std::string Request(const std::string& head, const std::string& tail = "0,0,0,4,0,6,0,0,0,0,0,0,0,") {
  std::string r = "DataVersion 1.00," + head;
  for (int i = 24; i <= 44; ++i) r += "x,";
  return r + tail;
}
const std::string kHead =
    "PC鋼より線アンカー（標準型A）,12.7mm,E5-1,0,a,b,c,d,12.3,8.0,4.0,2.0,300,0,0,0,0,0,0,Tanka.t180,Bugakari.b180,0.3,";

}  // namespace

TEST(CutCsvField, CutsAtTheFirstCommaAndKeepsTheRestWithoutOne) {
  struct Case {
    const char* text;
    const char* field;
    const char* rest;
  } cases[] = {
      {"  a b ,c,", "a b", "c,"},
      {",x", "", "x"},
      {"last", "", "last"},  // no comma: nothing is cut
      {"", "", ""},
      {"日本 , 語,", "日本", " 語,"},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(VEK3DRead::CutCsvField(t), c.field) << c.text;
    EXPECT_EQ(t, c.rest) << c.text;
  }
}

TEST(DdeCostRequest, FieldsGoWhereTheyBelong) {
  std::string t = Request(kHead, "9,0,0,4.5m,abc,6,0,0,0,0,0,0,7");  // field 57 has no comma: not read
  VEK3DRead::CostRequest r;
  ASSERT_EQ(VEK3DRead::ReadRequest(t, r), VEK3DRead::RequestRead::Read);
  EXPECT_EQ(r.anc.strKozai, "PC鋼より線アンカー（標準型A）");
  EXPECT_EQ(r.anc.strSyubetu, "12.7mm");
  EXPECT_EQ(r.anc.strKikakuYobina, "E5-1");
  EXPECT_DOUBLE_EQ(r.anc.AncAllLen, 12.3);
  EXPECT_DOUBLE_EQ(r.anc.AncFreeLen, 8.0);
  EXPECT_DOUBLE_EQ(r.anc.AncFixLen, 4.0);
  EXPECT_DOUBLE_EQ(r.anc.HorzSpace, 2.0);
  EXPECT_DOUBLE_EQ(r.anc.AncNeedPower, 300);
  EXPECT_EQ(r.fileNameT, "Tanka.t180");
  EXPECT_EQ(r.fileNameB, "Bugakari.b180");
  EXPECT_DOUBLE_EQ(r.thick, 0.3);
  EXPECT_DOUBLE_EQ(r.v[0], 9);
  EXPECT_DOUBLE_EQ(r.v[3], 4.5);  // a number followed by letters reads as that number
  EXPECT_DOUBLE_EQ(r.v[4], 0);    // letters read as 0
  EXPECT_DOUBLE_EQ(r.v[5], 6);
  EXPECT_DOUBLE_EQ(r.v[12], 0);
  EXPECT_EQ(t, "7");
}

TEST(DdeCostRequest, VersionMarkAndStrictNumbers) {
  struct Case {
    std::string text;
    VEK3DRead::RequestRead want;
  } cases[] = {
      {"dataversion 1.00," + kHead, VEK3DRead::RequestRead::NotThisVersion},
      {"DataVersion 1.0," + kHead, VEK3DRead::RequestRead::NotThisVersion},
      {"DataVersion 1.00", VEK3DRead::RequestRead::NotThisVersion},  // no comma: the field is empty
      {Request(kHead), VEK3DRead::RequestRead::Read},
      {"  DataVersion 1.00  ," + kHead, VEK3DRead::RequestRead::Read},  // blanks around the mark; 24 to 57 absent
      {"DataVersion 1.00,a,b,c,0,", VEK3DRead::RequestRead::Unreadable},  // cut short after field 5
      // Not entered or not a number: fields 5, 10, 15, 19, 23.
      {Request("a,b,c,,a,b,c,d,12.3,8,4,2,300,0,0,0,0,0,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,,8,4,2,300,0,0,0,0,0,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,12.3,8,4,2,300,x,0,0,0,0,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,12.3,8,4,2,300,0,0,0,0,256,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,12.3,8,4,2,300,0,0,0,0,-1,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,12.3,8,4,2,300,0,0,0,0,0,0,T,B,,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,99999,a,b,c,d,12.3,8,4,2,300,0,0,0,0,0,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c,0,a,b,c,d,1e400,8,4,2,300,0,0,0,0,0,0,T,B,0.3,"), VEK3DRead::RequestRead::Unreadable},
      {Request("a,b,c, 1 ,a,b,c,d, 12.3 ,8,4,2,300,0,0,0,0,255,0,T,B,0.3,"), VEK3DRead::RequestRead::Read},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    VEK3DRead::CostRequest r;
    EXPECT_EQ(VEK3DRead::ReadRequest(t, r), c.want) << c.text;
  }
}

// Every number of the request must lie in the range its field has in the
// windows; one outside makes a bad request, answered "-1".
TEST(DdeCostRequest, ValuesOutsideTheirRangesMakeABadRequest) {
  // Fields 10 to 14 (total, free, anchorage length, spacing, force), 23
  // (thickness) and 46 to 55 (drilling lengths) put into a valid request.
  auto with = [](int field, const std::string& value) {
    std::vector<std::string> head = {"PC鋼より線アンカー（標準型A）", "12.7mm", "E5-1", "0", "a", "b", "c", "d", "12.3", "8.0",
                                     "4.0", "2.0", "300", "0", "0", "0", "0", "0", "0", "T", "B", "0.3"};
    std::vector<std::string> tail = {"0", "0", "0", "4", "0", "6", "0", "0", "0", "0", "0", "0", "0"};
    if (field <= 23) head[static_cast<size_t>(field - 2)] = value;
    else tail[static_cast<size_t>(field - 45)] = value;
    std::string h, t;
    for (const auto& f : head) h += f + ",";
    for (const auto& f : tail) t += f + ",";
    return Request(h, t);
  };
  struct Case {
    int field;
    const char* value;
    bool read;
  } cases[] = {
      {10, "-12.3", false},  {10, "10000", false},  {10, "9999.9", true},  // total length
      {11, "-0.1", false},   {12, "1e30", false},                          // free, anchorage length
      {13, "10", false},     {13, "9.99", true},    {13, "0", true},       // spacing; 0: per anchor
      {14, "1e30", false},   {14, "-300", false},   {14, "9999.9", true},  // required force
      {23, "1000", false},   {23, "-0.3", false},                          // reaction-body thickness
      {46, "1e300", false},  {55, "-1", false},     {50, "999.999", true}, // drilling lengths
      {45, "1e300", true},   {56, "-5", true},                             // read, not used
  };
  for (const Case& c : cases) {
    std::string t = with(c.field, c.value);
    VEK3DRead::CostRequest r;
    EXPECT_EQ(VEK3DRead::ReadRequest(t, r), c.read ? VEK3DRead::RequestRead::Read : VEK3DRead::RequestRead::Unreadable)
        << "field " << c.field << " = " << c.value;
  }
}

TEST(DdeTendonRequest, FourPartsEachEndedByAComma) {
  const auto r = tendonselect::ReadRequest(" PC鋼より線 ,工法, 12.7mm ,E5-1,");
  EXPECT_EQ(r.kouzai, "PC鋼より線");
  EXPECT_EQ(r.kouhou, "工法");
  EXPECT_EQ(r.kikaku, "12.7mm");
  EXPECT_EQ(r.yobina, "E5-1");
  const auto partial = tendonselect::ReadRequest("a,b,c,d");  // the last part has no comma
  EXPECT_EQ(partial.kikaku, "c");
  EXPECT_EQ(partial.yobina, "");
  EXPECT_EQ(tendonselect::Answer({"k", "m", "", "n"}, "1200 , 25.1 , 261 , 222 , 115 , "),
            "k , m ,  , n , 1200 , 25.1 , 261 , 222 , 115 , ");
}

// Bounded fuzzing: random bytes, and a valid request with bytes changed,
// dropped or repeated; the reader must stay inside its text and end.
TEST(DdeCostRequest, RandomAndMutatedRequestsAreReadSafely) {
  std::mt19937 rng(testsupport::FuzzSeed(20250601));
  const std::string base = Request(kHead);
  size_t read = 0;
  for (int i = 0; i < testsupport::FuzzCases(4000); ++i) {
    std::string t;
    if (i % 4 == 0) {
      t.resize(rng() % 400);
      for (char& c : t) c = static_cast<char>(rng() % 4 == 0 ? ',' : rng());
    } else {
      t = base;
      const int edits = 1 + static_cast<int>(rng() % 6);
      for (int e = 0; e < edits && !t.empty(); ++e) {
        const size_t at = rng() % t.size();
        switch (rng() % 3) {
          case 0: t[at] = static_cast<char>(rng()); break;
          case 1: t.erase(at, 1 + rng() % 8); break;
          default: t.insert(at, t.substr(at, rng() % 16)); break;
        }
      }
    }
    std::string copy = t;
    VEK3DRead::CostRequest r;
    const auto res = VEK3DRead::ReadRequest(copy, r);
    read += res == VEK3DRead::RequestRead::Read;
    EXPECT_LE(copy.size(), t.size());
    std::string field = t;
    while (!VEK3DRead::CutCsvField(field).empty() || field.find(',') != std::string::npos) {
    }
    (void)tendonselect::ReadRequest(t);
  }
  EXPECT_GT(read, 0u);  // some mutations keep the request readable
}

// Under the sanitizers, each case in a child with a time limit: a damaged
// request, in its frame as the server receives it, is read or refused, and
// a request read holds only values in the ranges of the windows' fields.
TEST(DdeCostRequest, DamagedRequestsAreReadInTheirRangesOrRefused) {
  const std::vector<std::string> seeds = {Request(kHead), Request(kHead, "9,0,0,4.5m,abc,6,0,0,0,0,0,0,7"),
                                          " PC鋼より線 ,工法, 12.7mm ,E5-1,"};
  // Mostly a field replaced by a value a reader must bound.
  auto damage = [](const std::string& t, std::mt19937& rng) {
    static const std::vector<std::string> kValues = {"1e300", "-1e300", "1e30", "-12.3", "9999.9", "10000", "999.999", "1000", "nan",
                                                     "inf", "-0", "0x10", "1e-320", "", "  7  ", "256", "-32769", "32767"};
    if (rng() % 4 == 0) return testsupport::DamageBytes(t, rng);
    return testsupport::ReplaceValue(
        t, rng, kValues, [](const std::string& s, size_t i) { return i == 0 || s[i - 1] == ','; }, ",");
  };
  constexpr int kCases = 8000;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 5, 2510, damage, [](const std::string& bytes, std::string& note) {
    // The frame the client sends: a poke of the item with the request.
    ipc::Frame poke;
    poke.kind = ipc::FrameKind::Poke;
    poke.id = 7;
    poke.item = "GAISAN_KOHI";
    poke.data = bytes;
    const auto f = ipc::DecodeFrame(ipc::EncodeFrame(poke));
    if (!f || f->data != bytes) return note = "the frame did not carry the request", 1;
    (void)ipc::DecodeFrame(bytes);
    (void)tendonselect::ReadRequest(bytes);
    std::string t = f->data;
    VEK3DRead::CostRequest r;
    if (VEK3DRead::ReadRequest(t, r) != VEK3DRead::RequestRead::Read) return 0;
    const geo::Range* ranges[] = {&VEK3DRead::kLengthRange, &VEK3DRead::kLengthRange, &VEK3DRead::kLengthRange,
                                               &VEK3DRead::kSpacingRange, &VEK3DRead::kForceRange, &VEK3DRead::kDrillingRange};
    const double values[] = {r.anc.AncAllLen, r.anc.AncFreeLen, r.anc.AncFixLen, r.anc.HorzSpace, r.anc.AncNeedPower, r.thick};
    for (size_t i = 0; i < std::size(values); ++i)
      if (!ranges[i]->Holds(values[i])) return note = "value " + std::to_string(i) + " = " + std::to_string(values[i]), 2;
    for (size_t i = 1; i <= 10; ++i)
      if (!VEK3DRead::kDrillingRange.Holds(r.v[i])) return note = "drilling length " + std::to_string(i), 3;
    note = "read";
    return 0;
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 10);
  std::cout << "fuzz DDE requests: " << kCases << " cases, " << read << " read, " << failures.size() << " failed\n";
}
