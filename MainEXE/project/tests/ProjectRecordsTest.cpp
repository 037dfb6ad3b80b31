#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "MainEXE/project/DataAccessorForDLL.h"
#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/RecordTestFill.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

using testsupport::I16;
using testsupport::L32;
using testsupport::F32;
using testsupport::D64;
using testsupport::B8;
using testsupport::Txt;


struct RecordFileTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "r.bin").string();

  template <class T>
  std::string Bytes(const T& rec) {
    {
      BinFile f(path, BinFile::Mode::Write);
      Write(f, rec);
      f.Close();
    }
    return ReadAll(path);
  }
  template <class T>
  T Back(const std::string& bytes) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    T r{};
    Read(f, r);
    EXPECT_TRUE(f.AtEnd());
    return r;
  }
  // Every cut of the record fails, leaves the target as it was and the file
  // position at the start.
  template <class T>
  void ExpectEveryCutFails(const std::string& bytes, const T& sentinel) {
    for (size_t cut : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
      WriteAll(path, bytes.substr(0, cut));
      BinFile f(path, BinFile::Mode::Read);
      T target = sentinel;
      EXPECT_THROW(Read(f, target), vb::VbError) << cut;
      EXPECT_EQ(f.Pos(), 0u) << cut;
      EXPECT_TRUE(RecordsEqual(target, sentinel)) << cut;
    }
  }
};

// Records of fixed-size fields only (one with a Boolean and a Currency),
// held in a record with a text, to compare the reader's two routes.
struct FixedInner {
  int16_t flag = 0;
  vb::Currency price{};
  uint8_t kind = 0;
  std::array<int16_t, 3> marks{};
  double at = 0;
};
template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, FixedInner> && ...)
void VisitFields(F&& f, R&... r) {
  f(recio::Bool16{r.flag}...);
  f(r.price...);
  f(r.kind...);
  f(r.marks...);
  f(r.at...);
}
struct FixedOuter {
  std::string name;
  std::array<FixedInner, 3> inner{};
  int32_t count = 0;
  std::array<float, 2> pair{};
  FixedInner last;
  std::array<int16_t, 7> codes{};
  std::array<double, 3> at{};
};
template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, FixedOuter> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.name...);
  f(r.inner...);
  f(r.count...);
  f(r.pair...);
  f(r.last...);
  f(r.codes...);
  f(r.at...);
}

// What one read through recio::Reader gave: the record, where the file
// stood and the error raised, if any.
template <class T>
struct ReadOutcome {
  T rec{};
  uint64_t pos = 0;
  bool raised = false;
  int32_t number = 0;
  std::string source, description;
};

template <class T>
ReadOutcome<T> ReadThrough(const std::string& path, bool whole, const T& start) {
  ReadOutcome<T> o;
  o.rec = start;
  BinFile f(path, BinFile::Mode::Read);
  recio::Reader r(f);
  r.whole = whole;
  try {
    r(o.rec);
  } catch (const vb::VbError& e) {
    o.raised = true;
    o.number = e.Number();
    o.source = e.Source();
    o.description = e.Description();
  }
  o.pos = f.Pos();
  return o;
}

TEST_F(RecordFileTest, DefaultAnchorCaseIs2802Bytes) {
  typANCINF a;
  clsAnchor().DataInit_DefaultData(a);
  EXPECT_EQ(RecordFileSize(a), 2802u);
  const std::string bytes = Bytes(a);
  ASSERT_EQ(bytes.size(), 2802u);
  // Head by hand: three empty texts, then fields 3 to 32 (100 bytes).
  const std::string na = F32(-1e38f);
  const std::string head = I16(0) + I16(0) + I16(0) + B8(0) + B8(0) + F32(0) + F32(0) + na +
                           F32(0) + I16(0) + na + na + na + I16(0) + I16(0) + I16(0) + F32(0) +
                           I16(0) + F32(0) + I16(0) + D64(0) + B8(0) + F32(0) + B8(0) + F32(0) +
                           F32(0) + na + na + na + I16(0) + I16(0) + B8(1) + F32(0) + B8(1) +
                           B8(1) + B8(1) + F32(0);
  ASSERT_EQ(head.size(), 106u);
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  // After the 33 tendon entries (24 bytes each with empty texts): the tendon
  // count, bytTensType 1, both conditions with rounding unit 0.5, bytBindType,
  // bytNType and sngSigmaca.
  const std::string cond = F32(0) + F32(0) + F32(0) + F32(0.5f);
  EXPECT_EQ(bytes.substr(106 + 33 * 24, 41),
            I16(0) + B8(1) + cond + cond + B8(0) + B8(0) + F32(0));
  // The 33 detail entries take 55 bytes each; then intPrType .. SuiheiKakudo.
  EXPECT_EQ(bytes.substr(939 + 33 * 55, 20),
            I16(0) + F32(0) + I16(0) + I16(0) + I16(0) + D64(0));
  // The first tendon entry starts at byte 6 + 100: codes 0, bond stresses 0,
  // two empty texts, head indexes -1.
  const std::string tendon = I16(0) + I16(0) + I16(0) + F32(0) + F32(0) + I16(0) + I16(0) +
                             I16(-1) + I16(-1) + I16(-1);
  EXPECT_EQ(bytes.substr(106, tendon.size()), tendon);
  // Tail: intAnteiCalctype 0, intPrCalcType 0 and three Doubles 0.
  const std::string tail = I16(0) + I16(0) + D64(0) + D64(0) + D64(0);
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  EXPECT_TRUE(RecordsEqual(Back<typANCINF>(bytes), a));
}

TEST_F(RecordFileTest, AnchorCaseRoundTripsEveryField) {
  typANCINF a;
  FillDistinct(a);
  a.intTendonNum = 12;
  a.usrTENDON[32].strStaName = "ＳＳＬ－Ｐ３００";
  a.usrTENDONDetail[32].KUSABI_k = -1e38f;
  const std::string bytes = Bytes(a);
  EXPECT_EQ(bytes.size(), RecordFileSize(a));
  const typANCINF b = Back<typANCINF>(bytes);
  EXPECT_TRUE(RecordsEqual(a, b));
  EXPECT_EQ(b.usrTENDON[32].strStaName, "ＳＳＬ－Ｐ３００");
  EXPECT_EQ(b.dblnalpha, a.dblnalpha);
  typANCINF c = b;
  c.usrTENDONDetail[20].sngC += 1;
  EXPECT_FALSE(RecordsEqual(a, c));
}

TEST_F(RecordFileTest, TruncatedAnchorCaseFailsAndLeavesTarget) {
  typANCINF a;
  FillDistinct(a);
  a.intTendonNum = 3;
  typANCINF sentinel;
  FillDistinct(sentinel, 5000);
  sentinel.intTendonNum = 1;
  ExpectEveryCutFails(Bytes(a), sentinel);
}

// Records and arrays of fixed-size fields are read in one step from bytes
// checked once; what they give, where a short file stops and what it raises
// are those of the field-by-field read, at every cut, with Booleans of any
// nonzero value and with arbitrary bytes.
TEST_F(RecordFileTest, RecordsOfFixedFieldsReadInOneStepAsFieldByField) {
  // Bit for bit, NaNs among them, as the writer puts them.
  const std::string imagePath = (dir.Path() / "image.bin").string();
  auto image = [&](const auto& rec) {
    // A new file each time: one cut to nothing and written again waits for
    // the disk on close.
    std::filesystem::remove(imagePath);
    BinFile f(imagePath, BinFile::Mode::Write);
    WriteRecord(f, rec);
    f.Close();
    return ReadAll(imagePath);
  };
  auto compare = [&](const auto& start, const std::string& bytes, const std::string& what) {
    WriteAll(path, bytes);
    const auto a = ReadThrough(path, true, start);
    const auto b = ReadThrough(path, false, start);
    EXPECT_TRUE(image(a.rec) == image(b.rec)) << what;
    EXPECT_EQ(a.pos, b.pos) << what;
    EXPECT_EQ(a.raised, b.raised) << what;
    EXPECT_EQ(a.number, b.number) << what;
    EXPECT_EQ(a.source, b.source) << what;
    EXPECT_EQ(a.description, b.description) << what;
    return a.raised;
  };
  FixedOuter o;
  FillDistinct(o);
  o.inner[1].flag = 0;
  auto written = [&](const auto& rec) {
    {
      BinFile f(path, BinFile::Mode::Write);
      WriteRecord(f, rec);
      f.Close();
    }
    return ReadAll(path);
  };
  const std::string bytes = written(o);
  ASSERT_EQ(bytes.size(), RecordFileSize(o));
  FixedOuter sentinel;
  FillDistinct(sentinel, 900);
  for (size_t cut = 0; cut <= bytes.size(); ++cut)
    EXPECT_EQ(compare(sentinel, bytes.substr(0, cut), "cut " + std::to_string(cut)), cut < bytes.size());
  // A Boolean stored as 5 or -3 reads -1; the fields after it stay in step.
  const std::string name = vb::ToCP932(o.name);
  const size_t flagAt = 2 + name.size(), innerBytes = 2 + 8 + 1 + 6 + 8;
  for (int16_t raw : {int16_t{5}, int16_t{-3}, int16_t{0}}) {
    std::string b = bytes;
    for (size_t k = 0; k < 3; ++k) std::memcpy(b.data() + flagAt + k * innerBytes, &raw, 2);
    EXPECT_FALSE(compare(sentinel, b, "flag " + std::to_string(raw)));
    WriteAll(path, b);
    const auto a = ReadThrough(path, true, sentinel);
    EXPECT_EQ(a.rec.inner[2].flag, raw ? -1 : 0);
    EXPECT_EQ(a.rec.inner[2].at, o.inner[2].at);
    EXPECT_EQ(a.rec.last.at, o.last.at);
  }
  // The anchor case: texts among arrays of fixed records, cut anywhere.
  typANCINF anc;
  FillDistinct(anc);
  typANCINF ancStart;
  FillDistinct(ancStart, 4000);
  const std::string ancBytes = written(anc);
  for (size_t cut = 0; cut <= ancBytes.size(); cut += (cut < 400 || cut + 400 > ancBytes.size()) ? 1 : 7)
    compare(ancStart, ancBytes.substr(0, cut), "anchor cut " + std::to_string(cut));
  EXPECT_FALSE(compare(ancStart, ancBytes, "anchor whole"));
  // Arbitrary bytes: read or refused alike.
  std::mt19937 rng(testsupport::FuzzSeed(51));
  for (int round = 0; round < testsupport::FuzzCases(200); ++round) {
    std::string b(bytes.size() + rng() % 8, '\0');
    for (char& c : b) c = static_cast<char>(rng());
    if (round % 2) b[0] = static_cast<char>(rng() % 8), b[1] = 0;  // a short text count
    compare(sentinel, b, "random " + std::to_string(round));
  }
}

TEST_F(RecordFileTest, AnchorCaseWithImpossibleTendonCountIsRefused) {
  for (int16_t n : {int16_t{34}, int16_t{-1}, int16_t{500}}) {
    typANCINF a;
    clsAnchor().DataInit_DefaultData(a);
    a.intTendonNum = n;
    const std::string bytes = Bytes(a);
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    typANCINF target;
    EXPECT_THROW(Read(f, target), vb::VbError) << n;
    EXPECT_EQ(target.intTendonNum, 0);
    EXPECT_EQ(f.Pos(), 0u);
  }
  typANCINF ok;
  ok.intTendonNum = 33;
  EXPECT_EQ(Back<typANCINF>(Bytes(ok)).intTendonNum, 33);
  ok.intTendonNum = -32768;
  EXPECT_EQ(Back<typANCINF>(Bytes(ok)).intTendonNum, -32768);
}

TEST_F(RecordFileTest, OverlongTextWritesNothingOfTheRecord) {
  typANCINF a;
  a.usrTENDON[30].strStaName = std::string(32768, 'x');
  {
    BinFile f(path, BinFile::Mode::Write);
    f.PutInt(7);
    EXPECT_THROW(Write(f, a), vb::VbError);
    f.Close();
  }
  EXPECT_EQ(ReadAll(path), I16(7));
}

TEST_F(RecordFileTest, DefaultCostChoicesAre136BytesAsWrittenByHand) {
  typCOND_CHOICE c;
  clsFrmSet().DataInit(c);
  // 緊張用治具 in CP932: 8B D9 92 A3 97 70 8E A1 8B EF
  const std::string jig = "\x8B\xD9\x92\xA3\x97\x70\x8E\xA1\x8B\xEF";
  const std::string expect =
      B8(0) + B8(1) + B8(1) + Txt("Bugakari.b180") + Txt("Tanka.t180") + I16(1) + I16(0) +
      I16(1) + I16(0) + I16(-32768) + I16(-32768) + L32(10) + I16(1) + I16(1) + D64(-1e308) +
      D64(100.0) + I16(1) + I16(1) + I16(0) + Txt(jig) + L32(-9999999) + I16(-1) + I16(0) +
      I16(0) + I16(-1) + I16(0) + I16(20) + I16(30) + F32(-1e38f) + I16(-1) + D64(-1e308) +
      I16(-1) + D64(4.5) + D64(0.0) + I16(0);
  ASSERT_EQ(expect.size(), 136u);
  EXPECT_EQ(Bytes(c), expect);
  typCOND_CHOICE empty{};
  EXPECT_EQ(RecordFileSize(empty), 97u + 6u);
  EXPECT_TRUE(RecordsEqual(Back<typCOND_CHOICE>(expect), c));
}

TEST_F(RecordFileTest, CostChoicesRoundTripAndTruncation) {
  typCOND_CHOICE c;
  FillDistinct(c);
  const std::string bytes = Bytes(c);
  EXPECT_TRUE(RecordsEqual(Back<typCOND_CHOICE>(bytes), c));
  typCOND_CHOICE sentinel;
  clsFrmSet().DataInit(sentinel);
  ExpectEveryCutFails(bytes, sentinel);
}

TEST_F(RecordFileTest, VersionRecordIsFiveCountedTexts) {
  typVersionInfo v;
  v.strSystemVersion = versiontexts::SavedBy(18, 2);
  v.strOS = versiontexts::OS("Linux");
  versiontexts::SetMemory(v, 45, 8589934592ull, 1073741824ull + 5);
  EXPECT_EQ(v.strSystemVersion, "システム本体：Version 18.02から保存");
  EXPECT_EQ(v.strOS, "OS : Linux");
  EXPECT_EQ(v.strMemoryLoad, "メモリ使用率：45% ");
  EXPECT_EQ(v.strMemoryTotal, "メモリ容量：8589934592バイト(約8192MB) ");
  EXPECT_EQ(v.strMemoryFree, "メモリ空き容量：1073741829バイト(約1024MB) ");
  const std::string bytes = Bytes(v);
  // "OS : Linux" is 10 bytes; the record holds 5 counts.
  EXPECT_EQ(bytes.size(), 10u + vb::ToCP932(v.strSystemVersion).size() + 10u +
                              vb::ToCP932(v.strMemoryLoad).size() +
                              vb::ToCP932(v.strMemoryTotal).size() +
                              vb::ToCP932(v.strMemoryFree).size());
  EXPECT_TRUE(RecordsEqual(Back<typVersionInfo>(bytes), v));
  typVersionInfo empty;
  EXPECT_EQ(Bytes(empty), std::string(10, '\0'));
  ExpectEveryCutFails(bytes, empty);
}

TEST(DataAccessorForDLLTest, OperationsReachTheInstalledHandlers) {
  auto& acc = DataAccessorForDLL::Instance();
  EXPECT_EQ(&acc, &DataAccessorForDLL::Instance());
  IMainDataAccessor& asSeen = acc;
  asSeen.ClearSakkouTyo();  // no handler: nothing happens
  int sakkou = 0, free = 0;
  acc.SetClearSakkouTyoHandler([&] { ++sakkou; });
  acc.SetClearFreeLengthHandler([&] { ++free; });
  asSeen.ClearSakkouTyo();
  asSeen.ClearFreeLength();
  asSeen.ClearFreeLength();
  EXPECT_EQ(sakkou, 1);
  EXPECT_EQ(free, 2);
  acc.SetClearSakkouTyoHandler(nullptr);
  acc.SetClearFreeLengthHandler(nullptr);
}

}  // namespace
