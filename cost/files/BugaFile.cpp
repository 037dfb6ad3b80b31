/*
 * Loads, checks and saves the labour-rate record, as bytes in memory and as files in the program's
 * folder. A load checks the first line, fills private copies of history and record, walks the
 * result once more for rows of odd length and only then moves it to the caller. A save runs the
 * other way, through BugaFileBytes. Reading, writing, line counting and path naming are all
 * visitors sent through the same Visit, so they agree on the order of the fields. The functions
 * from LoadBugaFile on work on the one State behind S(); those before it use only what they are
 * given.
 */
#include "cost/files/BugaFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace basF_BUGA {

using costfile::FormatError;
using costfile::TextReader;
using costfile::TextWriter;

// A count is a highest index, so n stands for n + 1 elements: 29 with perElement 3 asks for room
// for 30 * 3 = 90. The product is taken in 64 bits so that it cannot overflow. c is set only after
// both checks, so a refused count never reaches the code that sizes arrays by it.
void FlatReader::Count(const char* name, int16_t& c, int64_t perElement, int16_t max) {
  const int16_t n = r.Int();
  if (n < 0 || n > max) throw FormatError(r.Line(), std::string("件数が正しくありません (") + name + " = " + std::to_string(n) + ")");
  r.RequireRoom((static_cast<int64_t>(n) + 1) * std::max<int64_t>(perElement, 1));
  c = n;
}

namespace {

// Walks a record as the writer would, counting lines, and keeps the first
// row of a table whose length is not that of most of its rows.
struct RowCheck {
  static constexpr bool kReading = false;
  static constexpr bool kInPlace = true;
  int line = 1 + static_cast<int>(costfile::History().size());  // header and history
  // Keyed by the address of the count inside the record, so the record must not be moved or
  // resized between the walk and the lookup.
  std::unordered_map<const int16_t*, int> lineOf;               // of every count
  const int16_t* unevenCount = nullptr;
  int values = 0, usualValues = 0;

  RowCheck() { lineOf.reserve(4096); }
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t& c, int64_t, int16_t = 4096) { lineOf.emplace(&c, ++line); }
  template <class T>
  void Val(const char*, T&, int = -1, int = -1, int = -1) {
    ++line;
  }
  // Keeps one finding at most: once unevenCount is set, later tables are passed over. Rows with
  // counts 2, 2 and 3 give the third row, with values 4 and usualValues 3.
  void Table(const char*, std::vector<typBUGA_VALS*>& rows) {
    if (unevenCount || rows.size() < 2) return;
    if (std::all_of(rows.begin(), rows.end(), [&](const typBUGA_VALS* r) { return r->intCnt == rows[0]->intCnt; }))
      return;
    // Most rows keep their length; a tie keeps the first row's.
    std::map<int16_t, int> lengths;
    for (const typBUGA_VALS* r : rows) ++lengths[r->intCnt];
    int16_t usual = rows[0]->intCnt;
    // The map runs from short to long and only a higher tally replaces the choice, so among other
    // lengths that tie the shorter wins: counts 5, 3, 3, 4, 4 make 3 the usual one.
    for (const auto& [n, k] : lengths)
      if (k > lengths[usual]) usual = n;
    for (const typBUGA_VALS* r : rows)
      if (r->intCnt != usual) {
        unevenCount = &r->intCnt;
        values = r->intCnt + 1;
        usualValues = usual + 1;
        return;
      }
  }
};

// The path of the record that holds one count, e.g. "Anc1.Proc.Hensei(29)".
struct CountPath {
  static constexpr bool kReading = false;
  static constexpr bool kInPlace = true;
  const int16_t* target;
  std::vector<std::string> path;
  std::string found;

  // Each entry holds the whole path down to its level, so Pop needs only to drop the last one.
  void Push(const char* name, int i = -1, int j = -1, int k = -1) {
    std::string s = path.empty() ? std::string() : path.back() + ".";
    s += name;
    if (i >= 0) {
      s += "(" + std::to_string(i);
      if (j >= 0) s += "," + std::to_string(j);
      if (k >= 0) s += "," + std::to_string(k);
      s += ")";
    }
    path.push_back(std::move(s));
  }
  void Pop() { path.pop_back(); }
  // Compares addresses, not values, because many counts hold the same number. The count's own name
  // is left out: what is kept is the path of the record around it.
  void Count(const char*, int16_t& c, int64_t, int16_t = 4096) {
    if (&c == target && !path.empty()) found = path.back();
  }
  template <class T>
  void Val(const char*, T&, int = -1, int = -1, int = -1) {}
};

// Walks the record a second time to build the path, so the strings are made only when there is
// something to report. The caller fills in the numbers of values.
UnevenRow Named(typBUGA_DATA& d, const RowCheck& v, const int16_t* count, const char* list) {
  UnevenRow u;
  const auto at = v.lineOf.find(count);
  if (at != v.lineOf.end()) u.line = at->second;
  CountPath p{count, {}, {}};
  Visit(p, d);
  u.row = p.found + list;
  return u;
}

}  // namespace

std::optional<UnevenRow> FindUnevenRow(typBUGA_DATA& d) {
  RowCheck v;
  Visit(v, d);
  if (v.unevenCount) {
    UnevenRow u = Named(d, v, v.unevenCount, "");
    u.values = v.values;
    u.othersValues = v.usualValues;
    return u;
  }
  // Lists whose length their use fixes: the estimate reads these elements
  // and the editor shows these cells, no more and no fewer.
  struct Fixed {
    // A reference, because Named looks the count up by its address in d; a copy would be found
    // neither in lineOf nor by CountPath.
    const int16_t& count;
    int values;
    const char* list;  // after the path of the count's record
  } const fixed[] = {
      {d.Anc5.Sounyuu.intBugaCnt, 2, ".sglBuga"},  // the insertion days are element 1
      {d.Frame07.Buga.intCnt, 3, ""},              // the three cast-in-place rates
      {d.Frame09.Buga.intCnt, 3, ""},
      {d.Frame10.Buga.intCnt, 3, ""},
      {d.Frame11.Buga.intCnt, 3, ""},
      {d.Frame14.Extra.intCnt, 1, ""},                 // the fit frame's concrete factor
      {d.Frame19.Item[1].intBugaCnt, 1, ".sglBuga"},  // the second super-metal item's days
  };
  for (const Fixed& f : fixed) {
    // A count of 1 for the insertion days means two values and passes; a count of 0 is reported as
    // one value where two are used.
    if (f.count + 1 == f.values) continue;
    UnevenRow u = Named(d, v, &f.count, f.list);
    u.values = f.count + 1;
    u.othersValues = f.values;
    u.fixedByUse = true;
    return u;
  }
  return std::nullopt;
}

// Pads a table only if one of its rows is longer than in before, so a table that was already
// uneven when measured stays as it is and is still reported. A row that before does not know is
// not taken as grown. With counts 2, 2, 2 measured and one row now at 4, all three end with five
// values.
void RowEvener::Table(const char*, std::vector<typBUGA_VALS*>& rows) {
  bool grew = false;
  int16_t longest = 0;
  for (const typBUGA_VALS* r : rows) {
    const auto was = before.find(r);
    grew = grew || (was != before.end() && r->intCnt > was->second);
    longest = std::max(longest, r->intCnt);
  }
  if (!grew) return;
  for (typBUGA_VALS* r : rows) {
    if (r->intCnt < 0) r->intCnt = 0;
    // Cuts the row to its own count first, so that values left beyond it do not come back when the
    // next line pads it: count 2 with five stored values and longest 4 keeps three and gets two
    // not-entered ones.
    r->sglVal.resize(static_cast<size_t>(r->intCnt) + 1, vb::kCostNotEnteredSng);
    r->sglVal.resize(static_cast<size_t>(longest) + 1, vb::kCostNotEnteredSng);
    r->intCnt = longest;
  }
}

void ReadBugaBlocks(TextReader& r, typBUGA_DATA& d) { ReadBugaPart(r, d); }
void WriteBugaBlocks(TextWriter& w, typBUGA_DATA& d) { WriteBugaPart(w, d); }

void ReadBugaHistory(TextReader& r, costfile::History& h) {
  for (auto& note : h) note = r.Str();
}

void WriteBugaHistory(TextWriter& w, const costfile::History& h) {
  for (const auto& note : h) {
    w.Str(note);
    w.Line();
  }
}

// Takes the record by value because FlatWriter::Count forces counts into range in the record it
// walks; the caller's record must not change through being saved.
std::string BugaFileBytes(typBUGA_DATA d, const costfile::History& h) {
  TextWriter w;
  w.Str(kBugaHeader);
  w.Line();
  WriteBugaHistory(w, h);
  WriteBugaBlocks(w, d);
  return w.Bytes();
}

ReadOutcome ReadBugaFile(const std::string& path, const std::string& shownName, typBUGA_DATA& d,
                         costfile::History& h) {
  ReadOutcome out;
  bool damaged = false;
  const std::optional<std::string> bytes = costfile::ReadCostFile(path, shownName, damaged, out.error);
  if (!bytes) {
    if (damaged) out.result = kDamaged;
    return out;
  }
  return ParseBugaFile(*bytes, shownName, d, h);
}

ReadOutcome ParseBugaFile(const std::string& bytes, const std::string& shownName, typBUGA_DATA& d,
                          costfile::History& h) {
  return ParseBugaFileOf(bytes, shownName, kBugaHeader, d, h);
}

ReadOutcome ParseBugaFileOf(const std::string& bytes, const std::string& shownName, const std::string& header,
                            typBUGA_DATA& d, costfile::History& h) {
  ReadOutcome out;
  TextReader r(bytes);
  // Handed back even when the edition does not match, so the caller can tell which first line was
  // found.
  out.header = r.FirstLine();
  if (out.header != header) {
    out.result = kOtherEdition;
    out.error = "ファイル \"" + shownName + "\" は対応する版の歩掛ファイルではありません。";
    return out;
  }
  // Read into copies: a file that ends early or holds a bad value changes nothing.
  auto data = std::make_unique<typBUGA_DATA>();
  costfile::History history;
  try {
    r.RequireCP932();
    ReadBugaHistory(r, history);
    ReadBugaBlocks(r, *data);
    // Data left over means that counts and values are out of step, so the file is refused although
    // every value could be read.
    if (!r.AtEnd()) throw FormatError(r.Line(), "最後のブロックの後に余分なデータがあります");
  } catch (const FormatError& e) {
    out.result = kDamaged;
    out.error = costfile::DamagedFileMessage(shownName, e.Line(), e.what());
    return out;
  }
  // An uneven row only adds a notice; the record is still handed over as loaded.
  if (const auto u = FindUnevenRow(*data))
    out.notice = "歩掛ファイル \"" + shownName + "\" の " + std::to_string(u->line) + " 行目: " + u->row + " の値の数 " +
                 std::to_string(u->values) + (u->fixedByUse ? " がこの歩掛の使う " : " が同じ表のほかの行の ") +
                 std::to_string(u->othersValues) + " と違います。行が欠けたか重なったおそれがあります。値を確かめてください。";
  d = std::move(*data);
  h = std::move(history);
  out.result = kLoaded;
  return out;
}

State& S() {
  static State s;
  return s;
}

int16_t LoadBugaFile(const std::string& fileName) {
  State& s = S();
  s.strBugaLoadNotice.clear();
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, fileName);
  if (!path) {
    s.strBugaLoadError = "歩掛ファイル名 \"" + fileName + "\" が正しくありません。";
    return kCannotOpen;
  }
  ReadOutcome o = ReadBugaFile(*path, fileName, s.BugaData, s.strBugaHistory);
  // When the file could not be opened, the header of the file read before stays in place, as the
  // record does.
  if (o.result != kCannotOpen) s.strBugaHeader = o.header;
  s.strBugaLoadError = o.error;
  s.strBugaLoadNotice = o.notice;
  return o.result;
}

uint8_t SaveBugaFile(const std::string& fileName, const std::string& comment) {
  State& s = S();
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, fileName);
  if (!path) {
    msgbox::Show("ファイル名 \"" + fileName + "\" は使えません。", msgbox::vbExclamation);
    return 1;
  }
  // The note goes into a copy that replaces the shared history only after the write, so a failed
  // save leaves no trace in it.
  costfile::History h = s.strBugaHistory;
  costfile::PushHistory(h, costfile::TodayText() + " " + comment + "から保存");
  try {
    sys::WriteFileAtomic(*path, BugaFileBytes(s.BugaData, h));
  } catch (const vb::VbError& e) {
    msgbox::Show(e.Description(), msgbox::vbExclamation);
    return 1;
  }
  s.strBugaHistory = h;
  return 0;
}

// Looks at the first line only: kLoaded here means that the header matches, not that a record was
// read. The shared header is replaced, the shared record is not.
int16_t IsBugaFileCurrent(const std::string& fileName) {
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, fileName);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return kCannotOpen;
  std::ifstream f(*path, std::ios::binary);
  if (!f) return kCannotOpen;
  S().strBugaHeader = costfile::FirstLineOf(f);
  return S().strBugaHeader == kBugaHeader ? kLoaded : kOtherEdition;
}

void PushBugaHistory(const std::string& note) { costfile::PushHistory(S().strBugaHistory, note); }

std::string GetBugaHistory() { return S().strBugaHistory[0]; }

}  // namespace basF_BUGA
