// Bounded fuzzing of the readers: damaged records (bytes flipped, cut short,
// or random) either read or fail with VbError, never crash, and a failed read
// leaves the file position where it was.
#include <gtest/gtest.h>

#include <random>

#include "MainEXE/project/serz/HanRecordIO.h"
#include "MainEXE/project/serz/SerzHanData.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/HanRecordTestFill.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

struct SerzFuzz : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "fuzz.bin").string();
  std::mt19937 rng{testsupport::FuzzSeed(20261216)};

  template <class Write>
  std::string Valid(Write&& w) {
    {
      BinFile f(path, BinFile::Mode::Write);
      w(f);
      f.Close();
    }
    return ReadAll(path);
  }

  // Chooses the damage by round number: 0, 3, 6 overwrite one to five bytes, 1, 4, 7 cut, 2, 5, 8
  // replace the whole content. A cut is at least one byte short of the good record, while random
  // content may be up to 15 bytes longer. An overwritten byte can get its old value back, so a
  // damaged record may still be a valid one.
  std::string Damage(const std::string& good, int round) {
    std::string s = good;
    switch (round % 3) {
      case 0:  // flip a few bytes
        for (int k = 0; k < 1 + round % 5 && !s.empty(); ++k)
          s[rng() % s.size()] = static_cast<char>(rng() & 0xFF);
        break;
      case 1:  // cut short
        s.resize(s.empty() ? 0 : rng() % s.size());
        break;
      default:  // random bytes
        s.resize(rng() % (good.size() + 16));
        for (char& c : s) c = static_cast<char>(rng() & 0xFF);
        break;
    }
    return s;
  }

  // Damages a good record anew in each round and reads it from the shared path. Success needs no
  // further test, since damaged bytes can still form a record. Only VbError is caught, so another
  // exception type fails the test.
  template <class Read>
  void Run(const std::string& good, Read&& read) {
    for (int round = 0; round < testsupport::FuzzCases(250); ++round) {
      WriteAll(path, Damage(good, round));
      BinFile f(path, BinFile::Mode::Read);
      try {
        read(f);
      } catch (const vb::VbError&) {
        EXPECT_EQ(f.Pos(), 0u) << round;
      }
    }
  }
};

TEST_F(SerzFuzz, ReactionBodyRecords) {
  typHanInf a{};
  FillHanRecordDistinct(a);
  typHan2Inf a2{};
  FillHanRecordDistinct(a2);
  Run(Valid([&](BinFile& f) { WriteRecord(f, a); }), [](BinFile& f) {
    typHanInf r;
    ReadRecord(f, r);
  });
  Run(Valid([&](BinFile& f) { WriteRecord(f, a2); }), [](BinFile& f) {
    typHan2Inf r;
    ReadRecord(f, r);
  });
}

TEST_F(SerzFuzz, DataObjects) {
  CDataGenbaFrameList l;
  for (int i = 0; i < 3; ++i) {
    // Two sections in each of three frames put counts at several depths, so that damage can hit an
    // inner count as well as the outer one.
    auto fr = l.AddNew();
    for (int k = 0; k < 2; ++k) fr->DanmenList->AddNew()->h = 300 + k;
  }
  Run(Valid([&](BinFile& f) { SerzDataGenbaFrameList{}.Serialize(l, f, false); }), [](BinFile& f) {
    CDataGenbaFrameList r;
    SerzDataGenbaFrameList{}.Serialize(r, f, true);
  });
  CDataSeinouKeisuu s;
  s.Tekkin = "SD345";
  Run(Valid([&](BinFile& f) { SerzDataSeinouKeisuu{}.Serialize(s, f, false); }), [](BinFile& f) {
    CDataSeinouKeisuu r;
    SerzDataSeinouKeisuu{}.Serialize(r, f, true);
  });
  CDataUragome u;
  Run(Valid([&](BinFile& f) { SerzDataUragome{}.Serialize(u, f, false); }), [](BinFile& f) {
    CDataUragome r;
    // Version 13 makes the reader expect the day list that the writer puts out; a version 12
    // record has none.
    SerzDataUragome{}.Serialize(r, f, true, 13);
  });
  CDataCheck c;
  Run(Valid([&](BinFile& f) { CDataCheckSerz{}.Serialize(c, f, false); }), [](BinFile& f) {
    CDataCheck r;
    CDataCheckSerz{}.Serialize(r, f, true);
  });
}

}  // namespace
