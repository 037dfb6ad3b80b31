// Damaged copies of a file for the readers' fuzz tests: damage to its
// structure (lines cut, inserted, deleted, duplicated, swapped) as well as to
// its bytes, each case named so a failing one can be reproduced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

enum class DamageKind { CutEnd, InsertLine, DeleteLine, DuplicateLine, SwapLines, FlipByte, CutMiddle, Folder };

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
// The lines of a text as the damage counts them, each with its own end.
std::vector<std::string> LinesOf(const std::string& text);
// The two lines (counted from 1) a swap exchanged, as its description names
// them; false for any other damage.
bool SwappedLines(const DamagedFile& d, int& a, int& b);

// Other seeds and more cases without editing a test: KORVEL18_FUZZ_SHIFT is
// added to every fuzz test's seed and KORVEL18_FUZZ_TIMES multiplies its case
// count. Unset (as in CI), each test runs its own seed and count.
uint32_t FuzzSeed(uint32_t seed);
int FuzzCases(int n);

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

// Numbers no user enters where a size is expected, as a damaged but
// readable record may hold them: NaN, both infinities, +-1e30, -1, 0 and
// -1e38 (the not-entered marker).
const std::vector<float>& DamagedNumbers();

// The cases of RunEachWithin's results that did not give 0, each named by
// what(i) and by what happened (over the time limit, a crash, ended by a
// sanitizer's report, an exception, or its result and note). *passed (when
// given) counts the cases that gave 0 and left the note passNote.
std::vector<std::string> FailingCases(const std::vector<CaseResult>& results,
                                      const std::function<std::string(int)>& what, const std::string& passNote = {},
                                      int* passed = nullptr);

// One value of a text replaced by one of values: a value starts where
// startsAt(text, i) holds and runs up to the next byte of stops. Without
// such a place, Damage(text).
DamagedFile ReplaceValue(const std::string& text, std::mt19937& rng, const std::vector<std::string>& values,
                         const std::function<bool(const std::string&, size_t)>& startsAt, std::string_view stops);

// Bounded fuzzing of one reader: n damaged copies of the seeds (copy i from
// seed i % seeds.size(), damaged one to three times, Damage or DamageBytes),
// each checked by check within seconds in a child as RunEachWithin runs
// them. check returns 0 when the reader read or refused the bytes as it
// should, anything else (with its note) when it accepted something it must
// not (a value not finite or out of its range, a rewrite that disagrees).
// A check that leaves the note "read" on a case it passed counts it in
// *read (when given): the cases the reader accepted.
// The result names each failing case: its damage and what happened (over
// the time limit, a crash, the child ended by a sanitizer's report, an
// exception, or the check's note).
std::vector<std::string> FuzzReader(const std::vector<std::string>& seeds, int n, double seconds, uint32_t rngSeed,
                                    const std::function<int(const std::string& bytes, std::string& note)>& check,
                                    bool text = true, int* read = nullptr);
// The same with a damage of the caller's (one that knows the format's
// structure reaches further into the reader than damage to lines).
using DamageFn = std::function<DamagedFile(const std::string&, std::mt19937&)>;
std::vector<std::string> FuzzReaderWith(const std::vector<std::string>& seeds, int n, double seconds, uint32_t rngSeed,
                                        const DamageFn& damage,
                                        const std::function<int(const std::string& bytes, std::string& note)>& check,
                                        int* read = nullptr);

// The damage a real file meets, each case named: empty, cut after its first
// line, at its half and one byte short of its end, a byte flipped in its
// middle, its first, middle and last number made huge (2147483647 in text;
// in binary data the four bytes at each of countAt), in another encoding
// (CP932 text as UTF-8, UTF-8 text as CP932, either as UTF-16 with its
// mark) and a folder in the file's place (kind Folder, no bytes).
std::vector<DamagedFile> EverydayDamage(const std::string& bytes, const std::vector<size_t>& countAt = {});
// Puts the case at p: removes what is there, then writes its bytes or, for
// Folder, makes a folder holding one file.
void PutInPlace(const std::filesystem::path& p, const DamagedFile& d);
// Runs check on every case of EverydayDamage(bytes, countAt), each within
// seconds in a child as RunEachWithin runs them; the failing cases named as
// FuzzReader names them.
std::vector<std::string> CheckEverydayDamage(const std::string& bytes, double seconds,
                                             const std::function<int(const DamagedFile&, std::string& note)>& check,
                                             const std::vector<size_t>& countAt = {});

}  // namespace testsupport
