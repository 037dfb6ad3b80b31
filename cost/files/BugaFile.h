// The labour-rate file (*.b180): header, ten history notes and the 33 blocks
// of the labour-rate record, one value a line. The readers and writers are
// functions of the record they are given; the copy the component shares
// lives in State(), which only the facades touch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cost/files/BugaRecords.h"
#include "cost/files/CostFolder.h"
#include "cost/files/CostText.h"

namespace basF_BUGA {

inline constexpr const char* kBugaHeader = "SorvantBUGAFILE 2025_06";

enum : int16_t { kLoaded = 0, kCannotOpen = 1, kOtherEdition = -1, kDamaged = 2 };

// The 33 blocks at the reader's or writer's position. The reader raises
// costfile::FormatError on a value it cannot take, a count the rest of the
// data cannot hold, or the end of the data.
void ReadBugaBlocks(costfile::TextReader& r, typBUGA_DATA& d);
void WriteBugaBlocks(costfile::TextWriter& w, typBUGA_DATA& d);
void ReadBugaHistory(costfile::TextReader& r, costfile::History& h);
void WriteBugaHistory(costfile::TextWriter& w, const costfile::History& h);

// One block or part alone, for the tests of its layout.
template <class T>
void WriteBugaPart(costfile::TextWriter& w, T& part);
template <class T>
void ReadBugaPart(costfile::TextReader& r, T& part);

std::string BugaFileBytes(typBUGA_DATA d, const costfile::History& h);

struct ReadOutcome {
  int16_t result = kCannotOpen;
  std::string header;
  std::string error;
  std::string notice;  // a loaded file the user should look at (see UnevenRow)
};

// A row of a table whose number of values differs from the other rows', or
// a list whose use fixes its length (the SSL/QSA insertion days are element
// 1 of their list, a cast-in-place body has three rates) holding another: a
// line lost or doubled that a count after it took back into step reads like
// that, and so does a file saved before the editors grew whole tables. line
// is the line of the count.
struct UnevenRow {
  int line = 0;
  std::string row;  // e.g. "Anc1.Proc.Hensei(29)"
  int values = 0, othersValues = 0;
  bool fixedByUse = false;  // othersValues is what the estimate uses, not other rows'
};
// The first such row, if any (d is only walked).
std::optional<UnevenRow> FindUnevenRow(typBUGA_DATA& d);
// The number of values of every table row of part, to tell later which grew.
using RowLengths = std::unordered_map<const typBUGA_VALS*, int16_t>;
template <class T>
RowLengths BugaRowLengths(T& part);
// Pads each table of part holding a row longer than it was in before to its
// longest row with not-entered values (the editors, after a value typed
// beyond a row's end grew it), so the file saved reads without a notice.
template <class T>
void EvenGrownRows(T& part, const RowLengths& before);
// Record and history change only when the result is kLoaded.
ReadOutcome ReadBugaFile(const std::string& path, const std::string& shownName, typBUGA_DATA& d,
                         costfile::History& h);
// The same on the bytes of a file.
ReadOutcome ParseBugaFile(const std::string& bytes, const std::string& shownName, typBUGA_DATA& d,
                          costfile::History& h);
// The same for a file of an older edition with the given first line.
ReadOutcome ParseBugaFileOf(const std::string& bytes, const std::string& shownName, const std::string& header,
                            typBUGA_DATA& d, costfile::History& h);

struct State {
  typBUGA_DATA BugaData;
  costfile::History strBugaHistory;
  std::string strBugaHeader;
  int16_t intBugaLoadResult = 0;
  std::string strBugaLoadError;   // the message of the last failed load
  std::string strBugaLoadNotice;  // the notice of the last load, empty when none
  std::string strBugaMsg;
};
State& S();

int16_t LoadBugaFile(const std::string& fileName);
// The note is the date, the comment and "から保存". 0 written, 1 not (message box).
uint8_t SaveBugaFile(const std::string& fileName, const std::string& comment);
int16_t IsBugaFileCurrent(const std::string& fileName);
void PushBugaHistory(const std::string& note);
std::string GetBugaHistory();

// ---- the visitors behind the templates above
struct FlatReader {
  static constexpr bool kReading = true;
  costfile::TextReader& r;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char* name, int16_t& c, int64_t perElement, int16_t max = 4096);
  void Val(const char*, int16_t& x, int = -1, int = -1, int = -1) { x = r.Int(); }
  void Val(const char*, uint8_t& x, int = -1, int = -1, int = -1) { x = r.Byte(); }
  void Val(const char*, float& x, int = -1, int = -1, int = -1) { x = r.Sgl(); }
  void Val(const char*, std::string& x, int = -1, int = -1, int = -1) { x = r.Str(); }
};

struct FlatWriter {
  static constexpr bool kReading = false;
  costfile::TextWriter& w;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t& c, int64_t, int16_t max = 4096) {
    if (c < 0) c = 0;
    if (c > max) c = max;
    w.Int(c);
    w.Line();
  }
  void Val(const char*, int16_t& x, int = -1, int = -1, int = -1) { w.Int(x), w.Line(); }
  void Val(const char*, uint8_t& x, int = -1, int = -1, int = -1) { w.Int(x), w.Line(); }
  void Val(const char*, float& x, int = -1, int = -1, int = -1) { w.Sgl(x), w.Line(); }
  void Val(const char*, std::string& x, int = -1, int = -1, int = -1) { w.Str(x), w.Line(); }
};

// Walkers of a record in memory: they see every table whole.
struct RowWalker {
  static constexpr bool kReading = false;
  static constexpr bool kInPlace = true;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t&, int64_t, int16_t = 4096) {}
  template <class T>
  void Val(const char*, T&, int = -1, int = -1, int = -1) {}
};
struct RowMeasure : RowWalker {
  RowLengths lengths;
  void Table(const char*, std::vector<typBUGA_VALS*>& rows) {
    for (const typBUGA_VALS* r : rows) lengths[r] = r->intCnt;
  }
};
struct RowEvener : RowWalker {
  const RowLengths& before;
  explicit RowEvener(const RowLengths& b) : before(b) {}
  void Table(const char*, std::vector<typBUGA_VALS*>& rows);
};

template <class T>
RowLengths BugaRowLengths(T& part) {
  RowMeasure v;
  Visit(v, part);
  return std::move(v.lengths);
}

template <class T>
void EvenGrownRows(T& part, const RowLengths& before) {
  RowEvener v(before);
  Visit(v, part);
}

template <class T>
void WriteBugaPart(costfile::TextWriter& w, T& part) {
  FlatWriter v{w};
  Visit(v, part);
}

template <class T>
void ReadBugaPart(costfile::TextReader& r, T& part) {
  FlatReader v{r};
  Visit(v, part);
}

}  // namespace basF_BUGA
