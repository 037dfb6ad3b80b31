// Damaged copies of a file for the readers' fuzz tests: damage to its
// structure (lines cut, inserted, deleted, duplicated, swapped) as well as to
// its bytes, each case named so a failing one can be reproduced.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

enum class DamageKind { CutEnd, InsertLine, DeleteLine, DuplicateLine, SwapLines, FlipByte, CutMiddle };

struct DamagedFile {
  DamageKind kind;
  std::string bytes;
  std::string what;  // e.g. "delete line 12"
  // The damage changes the lines' order or count, or cuts the file: a reader
  // of a positional format must refuse it or say what it did. Bytes flipped
  // or taken out inside a line change a value, which only a checksum could
  // tell.
  bool Structural() const { return kind != DamageKind::FlipByte && kind != DamageKind::CutMiddle; }
};

// One damaged copy of text (its lines separated by "\n" or "\r\n"); the copy
// always differs from the original.
DamagedFile Damage(const std::string& text, std::mt19937& rng);
// Only kinds that change lines; with binary data, cuts and byte damage.
DamagedFile DamageLines(const std::string& text, std::mt19937& rng);
DamagedFile DamageBytes(const std::string& bytes, std::mt19937& rng);

// What a reader made of one damaged case.
enum class Outcome { Refused, Notice, Accepted };

// Per reader: cases, refusals with a message, notices, and silent accepts of
// structural damage (an accepted copy that differs from the original, came
// with no notice and whose damage was structural).
struct FuzzCounts {
  int cases = 0, refused = 0, notices = 0, accepted = 0, silentStructural = 0;
  void Add(const DamagedFile& f, Outcome o, bool sameAsOriginal);
  std::string Line(const std::string& reader) const;
};

// Runs fn in a child process and waits at most seconds for it: fn's result
// (0 to 253; 254 when it threw), -1 when the child had to be killed for
// taking too long, -2 when it died of a signal (a crash), -3 when it ended
// itself before fn returned (a sanitizer's report, exit()). Nothing fn does
// reaches this process.
int RunWithin(double seconds, const std::function<int()>& fn);

// One case of RunEachWithin: its result as RunWithin gives it, and what the
// case wrote into its note (for -3 the child's exit status).
struct CaseResult {
  int code = 0;
  std::string note;
};

// Runs fn(0) .. fn(n - 1), each within seconds, as RunWithin would one by
// one, but in as few child processes as it can: a child runs the cases in
// turn and reports each as it ends; after a case that crashed, hung or ended
// the child, a new child goes on with the next. A case therefore starts
// either from this process's state or from what the cases before it left:
// each case sets up whatever it reads.
std::vector<CaseResult> RunEachWithin(int n, double seconds, const std::function<int(int, std::string&)>& fn);

}  // namespace testsupport
