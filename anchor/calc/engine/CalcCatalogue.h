// The method and tendon catalogues as the calculation sees them: the search
// and read calls of the catalogue modules, behind an interface so that a run
// can work on rows read once into memory (the automatic layout runs the
// calculation hundreds of times) and a test can hand in its own rows.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace basCal {

using basDB_TENDON::typTENDONKEY;
using basDB_TENDON::typTENDONREC;
using basDB_TMST::typTMSTREC;

// A key's four columns as one word: equal words, equal keys.
inline uint64_t TendonKeyBits(const typTENDONKEY& k) {
  static_assert(sizeof(typTENDONKEY) == sizeof(uint64_t));
  uint64_t b = 0;
  std::memcpy(&b, &k, sizeof b);
  return b;
}

class ICalcCatalogue {
 public:
  virtual ~ICalcCatalogue() = default;
  // True when usable; false after the catalogue's own message.
  virtual bool OpenTmst() = 0;
  virtual void CloseTmst() = 0;
  virtual bool OpenTendon() = 0;
  virtual void CloseTendon() = 0;
  // As basDB_TMST::SearchTmst / ReadNextTmst.
  virtual int16_t SearchTmst(int16_t lowCode, int16_t lowMe, int16_t highCode, int16_t highMe) = 0;
  virtual int16_t ReadNextTmst(typTMSTREC& rec) = 0;
  // The next method row as ReadNextTmst reads it, without copying: the row
  // stays valid until the next call.
  virtual int16_t StepTmst(const typTMSTREC*& row);
  // As basDB_TENDON::SearchTendon / ReadNextTendon / ReadPrevTendon.
  virtual int16_t SearchTendon(const typTENDONKEY& low, const typTENDONKEY& high,
                               int16_t keepLast) = 0;
  virtual int16_t ReadNextTendon(typTENDONREC& rec) = 0;
  virtual int16_t ReadPrevTendon(typTENDONREC& rec) = 0;
  // The next (direction 0) or previous row as ReadNextTendon / ReadPrevTendon
  // read it, without copying: the row stays valid until the next call.
  virtual int16_t StepTendon(int16_t direction, const typTENDONREC*& row);
  // StepTendon n times, without the rows: stepped counts the steps that
  // gave 0, and the code is that of the first that did not, else 0.
  virtual int16_t StepTendons(int16_t direction, size_t n, size_t& stepped);
  // Nonzero when the rows never change while the object lives: rows copied
  // from it stay true as long as the stamp is the same (no two objects share
  // one), and a row StepTendon names is always at the same address. 0 when
  // the rows may change between calls.
  virtual uint64_t Stamp() const { return 0; }

 private:
  typTENDONREC step_;
  typTMSTREC stepMst_;
};

// Rows held in memory, searched and walked with the cursor rules of the
// catalogue modules: a range selects the rows whose every key column lies
// within its own bounds, in key order; equal keys seek one row and leave
// the whole table current; the first read after a search copies the row
// under the cursor, later reads move first; 2 at either end.
class MemoryCatalogue : public ICalcCatalogue {
 public:
  MemoryCatalogue();
  MemoryCatalogue(std::vector<typTMSTREC> methods, std::vector<typTENDONREC> tendons);

  // Reads every row of both databases once (through the catalogue modules);
  // nullptr after the modules' own message when a database cannot be read.
  static std::unique_ptr<MemoryCatalogue> LoadFromDatabases();
  // The same with the TMST rows already read (basDB_TMST::ReadAllTmst).
  static std::unique_ptr<MemoryCatalogue> LoadFromDatabases(std::vector<typTMSTREC> methods);
  // The catalogue of rows read from both databases, as LoadFromDatabases makes it.
  static std::unique_ptr<MemoryCatalogue> FromRows(std::vector<typTMSTREC> methods,
                                                   std::vector<typTENDONREC> tendons);
  // The same with the tendon rows taken from later at the first tendon
  // search (which waits for them): start-up reads them once the main
  // window is up.
  static std::unique_ptr<MemoryCatalogue> FromRowsLater(std::vector<typTMSTREC> methods,
                                                        std::function<std::vector<typTENDONREC>()> later);

  bool OpenTmst() override { return true; }
  void CloseTmst() override {}
  bool OpenTendon() override { return true; }
  void CloseTendon() override {}
  int16_t SearchTmst(int16_t lowCode, int16_t lowMe, int16_t highCode, int16_t highMe) override;
  int16_t ReadNextTmst(typTMSTREC& rec) override;
  int16_t StepTmst(const typTMSTREC*& row) override;
  int16_t SearchTendon(const typTENDONKEY& low, const typTENDONKEY& high,
                       int16_t keepLast) override;
  int16_t ReadNextTendon(typTENDONREC& rec) override;
  int16_t ReadPrevTendon(typTENDONREC& rec) override;
  int16_t StepTendon(int16_t direction, const typTENDONREC*& row) override;
  int16_t StepTendons(int16_t direction, size_t n, size_t& stepped) override;
  uint64_t Stamp() const override { return stamp_; }

  // Test hook: after n more tendon reads, one read fails with code 1.
  void FailTendonReadsAfter(int n) { failAfter_ = n; }
  // Counts of the calls (benchmarks and tests check the work done).
  int tendonSearches = 0;
  int tmstSearches = 0;

 private:
  std::vector<typTMSTREC> methods_;
  std::vector<typTENDONREC> tendons_;
  std::vector<int32_t> mSel_;
  int32_t mPos_ = 0;
  bool mFresh_ = false;
  // The selected tendon rows: a run of rows from tFirst_ while the matches
  // are contiguous (the usual search), else their indexes in tSel_.
  std::vector<int32_t> tSel_;
  bool tRun_ = true;
  int32_t tFirst_ = 0, tCount_ = 0;
  int32_t TSelSize() const { return tRun_ ? tCount_ : static_cast<int32_t>(tSel_.size()); }
  int32_t tPos_ = 0;
  int16_t numMin_ = 32767, numMax_ = -32768;  // the tendon numbers held
  // A search's keys as TendonKeyBits gives them: never equal for a kept
  // run, both 0 in a slot that holds none (so no search finds it).
  struct Run {
    uint64_t low = 0, high = 0;
    int32_t first = 0, count = 0;
  };
  std::array<Run, 4> runs_{};  // the last searches that selected a run of steel types
  size_t nextRun_ = 0;
  bool tFresh_ = false;
  int failAfter_ = -1;
  uint64_t stamp_;
  std::function<std::vector<typTENDONREC>()> later_;  // the tendon rows, until taken
  void TakeTendons(std::vector<typTENDONREC> tendons);
  bool FailNow();
  // SearchTendon past its kept runs.
  int16_t SearchAfresh(const typTENDONKEY& low, const typTENDONKEY& high, int16_t keepLast);
  int16_t SelectTendons(const typTENDONKEY& low, const typTENDONKEY& high, int16_t keepLast);
  // StepTendons a step at a time: apart, so that the moves at once keep no
  // registers.
  [[gnu::noinline]] int16_t StepTendonsOneByOne(int16_t direction, size_t n, size_t& stepped);
  // StepTendon's move of the cursor, without the test hook.
  int16_t Step(int16_t direction, const typTENDONREC*& row);
  void Select(int32_t tendonIndex);
};

}  // namespace basCal
