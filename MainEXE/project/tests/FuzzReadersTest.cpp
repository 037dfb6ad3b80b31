// Bounded fuzzing of the record readers: damaged input must end in a clean
// VbError or a successful read, never a crash, overrun or huge allocation.
#include <gtest/gtest.h>

#include <random>

#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/RecordTestFill.h"
#include "MainEXE/project/SerzData.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

// Damages a valid byte image, writes it to path and hands the opened file to read, round after
// round. A read that succeeds must stay within the file, and one that raises must leave the
// position at 0. Exceptions other than VbError are not caught here and fail the test.
template <class Fn>
void Fuzz(const std::string& path, const std::string& valid, Fn&& read, int rounds = 300) {
  std::mt19937 rng(testsupport::FuzzSeed(12345));
  for (int i = 0; i < testsupport::FuzzCases(rounds); ++i) {
    std::string b = valid;
    // One to eight bytes are overwritten with random values. The same byte can be hit twice or get
    // its old value back, so a round may leave the data valid.
    const int flips = 1 + static_cast<int>(rng() % 8);
    for (int k = 0; k < flips && !b.empty(); ++k) b[rng() % b.size()] = static_cast<char>(rng());
    // About one round in three also cuts the file to a length from 0 up to its full size.
    if (rng() % 3 == 0) b.resize(rng() % (b.size() + 1));
    WriteAll(path, b);
    BinFile f(path, BinFile::Mode::Read);
    try {
      read(f);
      EXPECT_LE(f.Pos(), b.size());
    } catch (const vb::VbError&) {
      EXPECT_EQ(f.Pos(), 0u);
    }
  }
}

TEST(FuzzReadersTest, RecordsAndLists) {
  TempDir dir;
  const std::string path = (dir.Path() / "f.bin").string();
  // Produces the valid image with the real writer. The inner block closes the file before ReadAll
  // opens it again.
  auto bytesOf = [&](auto&& write) {
    {
      BinFile f(path, BinFile::Mode::Write);
      write(f);
      f.Close();
    }
    return ReadAll(path);
  };

  typANCINF a;
  FillDistinct(a);
  // The reader refuses tendon counts such as 34 or -1, so a count in range lets the undamaged
  // record be read to its end.
  a.intTendonNum = 4;
  Fuzz(path, bytesOf([&](BinFile& f) { Write(f, a); }), [](BinFile& f) {
    typANCINF r;
    Read(f, r);
  });

  typCOND_CHOICE c;
  FillDistinct(c);
  Fuzz(path, bytesOf([&](BinFile& f) { Write(f, c); }), [](BinFile& f) {
    typCOND_CHOICE r;
    Read(f, r);
  });

  CDataZahyouList z;
  for (int l = 0; l < 3; ++l) {
    auto line = z.AddNew();
    for (int k = 0; k < 4; ++k) line->AddNew()->Xvalue = k;
  }
  // The Boolean argument of Serialize gives the direction: false writes the list, true reads into
  // it.
  Fuzz(path, bytesOf([&](BinFile& f) { SerzDataZahyouList().Serialize(z, f, false, 0); }),
       [](BinFile& f) {
         CDataZahyouList r;
         SerzDataZahyouList().Serialize(r, f, true, 18);
       });

  CDataThicknessList t;
  t.AddNew();
  t.AddNew();
  Fuzz(path, bytesOf([&](BinFile& f) { SerzDataThicknessList().Serialize(t, f, false, 0); }),
       [](BinFile& f) {
         CDataThicknessList r;
         SerzDataThicknessList().Serialize(r, f, true, 18);
       });
}

}  // namespace
