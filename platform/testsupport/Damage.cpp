/*
 * Makes damaged copies of a file's bytes and runs a reader's check on them in child processes, so
 * that a crash, a hang or an escaped exception becomes a result instead of ending the test run.
 * Random damage draws from one std::mt19937 handed down by reference, so the order of the draws
 * decides which cases a seed gives; everyday damage is a fixed list without chance. Both kinds go
 * through RunEachWithin, which forks, collects a code and a note per case over a pipe, and starts
 * a new child behind a case that ended the last one. The results are then matched to their cases
 * by position and turned into failure texts.
 */
#include "platform/testsupport/Damage.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/vb/vb.h"

namespace testsupport {

// Lines with their own ends, so joining them gives the text back.
std::vector<std::string> LinesOf(const std::string& t) {
  // The last line may lack an end: "a\nb" gives "a\n" and "b". An empty text gives no lines, so
  // callers that pick a line check for that first.
  std::vector<std::string> out;
  size_t b = 0;
  while (b < t.size()) {
    size_t e = t.find('\n', b);
    e = e == std::string::npos ? t.size() : e + 1;
    out.push_back(t.substr(b, e - b));
    b = e;
  }
  return out;
}

// Reads the one-based line numbers back out of the wording DamageLines gives a swap, so the two
// texts must change together. The search allows for words in front of it. a and b are meant to be
// used only when the result is true.
bool SwappedLines(const DamagedFile& d, int& a, int& b) {
  const size_t at = d.what.find("swap lines ");
  return d.kind == DamageKind::SwapLines && at != std::string::npos &&
         std::sscanf(d.what.c_str() + at, "swap lines %d and %d", &a, &b) == 2;
}

namespace {

// The inverse of LinesOf: no separators are added, since the lines carry their own ends.
std::string Join(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& x : l) s += x;
  return s;
}

// An index from 0 to n - 1, both included. n must be at least 1, because 0 - 1 wraps to the
// largest size_t.
size_t Pick(std::mt19937& rng, size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

}  // namespace

// Flips one bit, cuts the end off or removes a short run, with equal chance. The text in what
// holds the exact place, so a failing case can be rebuilt by hand.
DamagedFile DamageBytes(const std::string& bytes, std::mt19937& rng) {
  for (;;) {
    std::string b = bytes;
    // Without a byte there is nothing to flip or cut, and Pick could not choose a position, so an
    // empty input grows by a line instead.
    if (b.empty()) return {DamageKind::InsertLine, "x\n", "insert into empty"};
    const int k = static_cast<int>(Pick(rng, 3));
    DamagedFile f{DamageKind::FlipByte, {}, {}};
    const size_t at = Pick(rng, b.size());
    if (k == 0) {
      const int bit = static_cast<int>(Pick(rng, 8));
      b[at] = static_cast<char>(b[at] ^ (1 << bit));
      f = {DamageKind::FlipByte, b, "flip bit " + std::to_string(bit) + " of byte " + std::to_string(at)};
    } else if (k == 1) {
      b.resize(at);
      f = {DamageKind::CutEnd, b, "cut at byte " + std::to_string(at)};
    } else {
      // The run is 1 to 16 bytes long and stays inside the text: with 10 bytes and at = 8, min(16,
      // 2) allows 1 or 2.
      const size_t n = 1 + Pick(rng, std::min<size_t>(16, b.size() - at));
      b.erase(at, n);
      f = {DamageKind::CutMiddle, b, "remove " + std::to_string(n) + " bytes at " + std::to_string(at)};
    }
    if (f.bytes != bytes) return f;
  }
}

// Damages whole lines, so most of the text stays well formed and the damage gets past a reader's
// first checks. A try that leaves the text as it was is repeated; after 100 of them, as can happen
// with a text whose lines are few or alike, DamageBytes takes over.
DamagedFile DamageLines(const std::string& text, std::mt19937& rng) {
  const std::vector<std::string> lines = LinesOf(text);
  for (int tries = 0; tries < 100; ++tries) {
    std::vector<std::string> l = lines;
    DamagedFile f{DamageKind::DeleteLine, {}, {}};
    const int k = static_cast<int>(Pick(rng, 5));
    if (l.empty()) return {DamageKind::InsertLine, "x\n", "insert into empty"};
    const size_t i = Pick(rng, l.size());
    const std::string n = std::to_string(i + 1);
    switch (k) {
      case 0:
        l.resize(i);
        f = {DamageKind::CutEnd, Join(l), "cut before line " + n};
        break;
      case 1: {
        // A plausible line: a copy of another with its first value changed.
        std::string ins = l[Pick(rng, l.size())];
        // A line "25,3" becomes "15,3" and "1,3" becomes "2,3", so the inserted line differs from
        // the one it was copied from.
        if (!ins.empty()) ins[0] = ins[0] == '1' ? '2' : '1';
        l.insert(l.begin() + static_cast<long>(i), ins);
        f = {DamageKind::InsertLine, Join(l), "insert a line before line " + n};
        break;
      }
      case 2:
        l.erase(l.begin() + static_cast<long>(i));
        f = {DamageKind::DeleteLine, Join(l), "delete line " + n};
        break;
      case 3:
        // The inserted value is an element of the same vector; std::vector::insert has to cope
        // with that, even when it reallocates.
        l.insert(l.begin() + static_cast<long>(i), l[i]);
        f = {DamageKind::DuplicateLine, Join(l), "duplicate line " + n};
        break;
      default: {
        const size_t j = Pick(rng, l.size());
        // i and j may be equal, or the two lines may read the same; the comparison after the
        // switch then sends the loop round again.
        std::swap(l[i], l[j]);
        f = {DamageKind::SwapLines, Join(l), "swap lines " + n + " and " + std::to_string(j + 1)};
        break;
      }
    }
    if (f.bytes != text) return f;
  }
  return DamageBytes(text, rng);
}

DamagedFile Damage(const std::string& text, std::mt19937& rng) {
  return Pick(rng, 3) == 0 ? DamageBytes(text, rng) : DamageLines(text, rng);
}

// A value reaches from a position startsAt approves to the first character of stops, or to the end
// of the text. In "a=12,b=3" with a start at 2 and "," as stop, bytes 2 and 3 are replaced.
// Without a start or a value to put in, the damage is a random one from Damage.
DamagedFile ReplaceValue(const std::string& text, std::mt19937& rng, const std::vector<std::string>& values,
                         const std::function<bool(const std::string&, size_t)>& startsAt, std::string_view stops) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (startsAt(text, i)) starts.push_back(i);
  if (starts.empty() || values.empty()) return Damage(text, rng);
  const size_t b = starts[Pick(rng, starts.size())];
  const size_t e = std::min(text.find_first_of(stops, b), text.size());
  std::string out = text;
  out.replace(b, e - b, values[Pick(rng, values.size())]);
  return {DamageKind::FlipByte, out, "a value at byte " + std::to_string(b)};
}

// An accepted case counts as silent only if its damage was structural and same is false: the
// reader took it without refusal or notice.
void FuzzCounts::Add(const DamagedFile& f, Outcome o, bool same) {
  ++cases;
  if (o == Outcome::Refused) ++refused;
  if (o == Outcome::Notice) ++notices;
  if (o == Outcome::Accepted) {
    ++accepted;
    if (!same && f.Structural()) ++silentStructural;
  }
}

std::string FuzzCounts::Line(const std::string& reader) const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "fuzz %s: cases %d, refused %d, notices %d, accepted %d, silent structural %d",
                reader.c_str(), cases, refused, notices, accepted, silentStructural);
  return buf;
}

namespace {

// A pipe may take only part of a write, and a signal may interrupt it, so the loop goes on until
// all n bytes are out. False means that the reading end can no longer be served.
bool Put(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t k = write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

// A case's report: its number, its result and its note's length, then the
// note.
constexpr size_t kHead = 3 * sizeof(uint32_t);

// Runs in the child and leaves through _exit, which skips the exit handlers and the flushing of
// stdio buffers inherited from the test run; otherwise buffered output could appear twice.
[[noreturn]] void RunCases(int fd, int from, int n, const std::function<int(int, std::string&)>& fn) {
  for (int i = from; i < n; ++i) {
    // Nothing may escape into the copy of the test run the child holds.
    std::string note;
    int r = 255;
    try {
      // Only the low eight bits are kept, so a case returning -1 reports 255 and cannot be
      // mistaken for the negative codes the parent sets itself. 254 stands for an exception.
      r = fn(i, note) & 0xFF;
    } catch (...) {
      r = 254;
    }
    const uint32_t head[3] = {static_cast<uint32_t>(i), static_cast<uint32_t>(r), static_cast<uint32_t>(note.size())};
    if (!Put(fd, reinterpret_cast<const char*>(head), kHead) || !Put(fd, note.data(), note.size())) _exit(255);
  }
  _exit(0);
}

}  // namespace

// Gives one result per case, in order. Cases share a child as long as they end normally; if case 2
// of 5 crashes, results 0 and 1 are in, -2 is added for case 2, and the next child starts at 3.
// Codes: -1 over the time limit, -2 killed by a signal or not started, -3 the process exited
// early. What a case changes in memory does not reach the caller.
std::vector<CaseResult> RunEachWithin(int n, double seconds, const std::function<int(int, std::string&)>& fn) {
  std::vector<CaseResult> out;
  while (static_cast<int>(out.size()) < n) {
    const int from = static_cast<int>(out.size());
    int fds[2];
    // Close-on-exec keeps a program started by a case from holding the writing end open. A failed
    // pipe or fork uses up one case, so the outer loop still comes to an end.
    if (pipe2(fds, O_CLOEXEC) != 0) {
      out.push_back({-2, {}});
      continue;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      out.push_back({-2, {}});
      continue;
    }
    if (pid == 0) {
      close(fds[0]);
      RunCases(fds[1], from, n, fn);
    }
    // The parent has to drop its own writing end, or read would never report the end of the pipe.
    close(fds[1]);
    const int in = fds[0];
    // With a blocking read the loop below would hang on a silent child and never get to look at
    // the time limit.
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK);
    // Woken by the child's end where the kernel can tell it, also when a
    // process the case started still holds the pipe.
#ifdef SYS_pidfd_open
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    const int pidfd = -1;
#endif
    const auto limit = std::chrono::duration<double>(seconds);
    auto end = std::chrono::steady_clock::now() + limit;
    std::string got;
    bool ended = false, killed = false;
    int status = 0;
    for (;;) {
      char b[65536];
      // Draining ends with k at 0 when every writing end is closed, and at -1 when the pipe is
      // only empty for now.
      ssize_t k;
      bool eof = false;
      while ((k = read(in, b, sizeof b)) > 0) got.append(b, static_cast<size_t>(k));
      if (k == 0) eof = true;
      size_t used = 0;
      while (got.size() - used >= kHead) {
        uint32_t head[3];
        std::memcpy(head, got.data() + used, kHead);
        // A report can arrive in pieces; its beginning stays in got until the rest is there. A
        // note of 4 bytes makes a report of 16, so with 14 received the loop waits.
        if (got.size() - used - kHead < head[2]) break;
        out.push_back({static_cast<int>(head[1]), got.substr(used + kHead, head[2])});
        used += kHead + head[2];
        // The limit is per case, not per child: each finished report starts the clock again.
        end = std::chrono::steady_clock::now() + limit;
      }
      got.erase(0, used);
      if (ended || static_cast<int>(out.size()) == n) break;
      // At the end of the pipe the short circuit skips the non-blocking call, so the child is
      // reaped just once, by the blocking waitpid below.
      if (eof || waitpid(pid, &status, WNOHANG) == pid) {
        if (eof) waitpid(pid, &status, 0);
        // What the child wrote before its end is read once more.
        ended = true;
        continue;
      }
      const auto now = std::chrono::steady_clock::now();
      if (now > end) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        killed = ended = true;
        break;
      }
      // The added millisecond makes up for the rounding down, which would otherwise turn the last
      // fraction into polls of 0 ms.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
      pollfd p[2] = {{in, POLLIN, 0}, {pidfd, POLLIN, 0}};
      poll(p, pidfd >= 0 ? 2 : 1, static_cast<int>(pidfd >= 0 ? left : std::min<long long>(left, 5)));
    }
    // All results are in but the child may still be on its way out; waiting for it here leaves no
    // zombie behind.
    if (!ended) waitpid(pid, &status, 0);
    close(in);
    if (pidfd >= 0) close(pidfd);
    // The child ended with cases left, so the first case without a report is the one that ended
    // it.
    if (static_cast<int>(out.size()) < n && ended) {
      if (killed) out.push_back({-1, {}});
      else if (WIFEXITED(status)) out.push_back({-3, "exit status " + std::to_string(WEXITSTATUS(status))});
      else out.push_back({-2, {}});
    }
  }
  return out;
}

namespace {
// Takes the variable only if the whole text is a number: "3x", an empty text and an unset variable
// all give otherwise.
long FuzzKnob(const char* name, long otherwise) {
  const char* v = std::getenv(name);
  if (!v || !*v) return otherwise;
  char* end = nullptr;
  const long k = std::strtol(v, &end, 10);
  return *end ? otherwise : k;
}
}  // namespace

// The sum wraps in 32 bits, so a negative shift works too. A shift gives every caller other random
// cases without a change to the tests.
uint32_t FuzzSeed(uint32_t seed) { return seed + static_cast<uint32_t>(FuzzKnob("KORVEL18_FUZZ_SHIFT", 0)); }

// The factor is at least 1: 0 or a negative value leaves n as it is.
int FuzzCases(int n) { return n * static_cast<int>(std::max(1L, FuzzKnob("KORVEL18_FUZZ_TIMES", 1))); }

// The result is the low eight bits of what fn returns, 254 for an exception, or one of the
// negative codes of RunEachWithin.
int RunWithin(double seconds, const std::function<int()>& fn) {
  return RunEachWithin(1, seconds, [&](int, std::string&) { return fn(); })[0].code;
}

namespace {
std::vector<std::string> CaseFailures(const std::vector<CaseResult>& results, const std::vector<DamagedFile>& cases,
                                      int* read);
}  // namespace

std::vector<std::string> FuzzReader(const std::vector<std::string>& seeds, int n, double seconds, uint32_t rngSeed,
                                    const std::function<int(const std::string& bytes, std::string& note)>& check,
                                    bool text, int* read) {
  return FuzzReaderWith(seeds, n, seconds, rngSeed, text ? DamageFn(Damage) : DamageFn(DamageBytes), check, read);
}

// Builds all cases before the first fork, so parent and children agree on what case i is. One
// generator serves them in turn, so a larger n keeps the earlier cases and appends new ones.
// Without seeds there are no cases and no failures.
std::vector<std::string> FuzzReaderWith(const std::vector<std::string>& seeds, int n, double seconds, uint32_t rngSeed,
                                        const DamageFn& damage,
                                        const std::function<int(const std::string& bytes, std::string& note)>& check,
                                        int* read) {
  std::mt19937 rng(FuzzSeed(rngSeed));
  std::vector<DamagedFile> cases;
  n = FuzzCases(n);
  for (int i = 0; i < n && !seeds.empty(); ++i) {
    // Seeds take turns: with 3 of them, case 4 starts from seed 1. One to three rounds of damage
    // follow, each listed in what.
    DamagedFile f{DamageKind::FlipByte, seeds[static_cast<size_t>(i) % seeds.size()], "seed " + std::to_string(i % seeds.size())};
    const int rounds = 1 + static_cast<int>(Pick(rng, 3));
    for (int r = 0; r < rounds; ++r) {
      const DamagedFile d = damage(f.bytes, rng);
      f.bytes = d.bytes;
      f.what += ", " + d.what;
    }
    cases.push_back(std::move(f));
  }
  const std::vector<CaseResult> results = RunEachWithin(static_cast<int>(cases.size()), seconds, [&](int i, std::string& note) {
    return check(cases[static_cast<size_t>(i)].bytes, note);
  });
  return CaseFailures(results, cases, read);
}

namespace {

// The failing cases of a run over cases, named by their damage.
std::vector<std::string> CaseFailures(const std::vector<CaseResult>& results, const std::vector<DamagedFile>& cases,
                                      int* read) {
  std::vector<std::string> failures;
  for (size_t i = 0; i < results.size(); ++i) {
    const CaseResult& r = results[i];
    // Counts on from the value the caller passes in, which therefore has to be set beforehand.
    // Only a passing case whose note is exactly "read" counts.
    if (r.code == 0 && read && r.note == "read") ++*read;
    if (r.code == 0) continue;
    const std::string what = r.code == -1   ? "over the time limit"
                             : r.code == -2 ? "crashed"
                             : r.code == -3 ? "ended before the case did (a sanitizer's report?), " + r.note
                             : r.code == 254 ? "threw"
                                             : "accepted: " + r.note;
    failures.push_back("case " + std::to_string(i) + " (" + cases[i].what + "): " + what);
  }
  return failures;
}

// UTF-8 as UTF-16 (little-endian, with its mark), as a Windows editor
// saves "Unicode".
std::string Utf16Of(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  auto unit = [&](uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len && i + static_cast<size_t>(k) < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(len);
    // Beyond 16 bits a character takes two units: U+1F600 less 0x10000 is 0xF600, which gives
    // 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

// Where the runs of digits of a text start (a minus sign before one is kept).
std::vector<size_t> NumberStarts(const std::string& t) {
  // For "12,-7" the starts are 0 and 4.
  std::vector<size_t> at;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool digit = t[i] >= '0' && t[i] <= '9';
    if (digit && (i == 0 || t[i - 1] < '0' || t[i - 1] > '9')) at.push_back(i);
  }
  return at;
}

}  // namespace

// An empty countAt means a text, whose numbers are found by their digits; otherwise countAt holds
// the offsets of four-byte counts. Changes that leave the bytes as they were are dropped by add,
// so the number of cases depends on the input.
std::vector<DamagedFile> EverydayDamage(const std::string& bytes, const std::vector<size_t>& countAt) {
  std::vector<DamagedFile> out;
  auto add = [&](DamageKind k, std::string b, std::string what) {
    if (b != bytes) out.push_back({k, std::move(b), std::move(what)});
  };
  add(DamageKind::CutEnd, {}, "empty");
  if (const size_t nl = bytes.find('\n'); nl != std::string::npos && nl + 1 < bytes.size())
    add(DamageKind::CutEnd, bytes.substr(0, nl + 1), "cut after the first line");
  add(DamageKind::CutEnd, bytes.substr(0, bytes.size() / 2), "cut at its half");
  if (!bytes.empty()) add(DamageKind::CutEnd, bytes.substr(0, bytes.size() - 1), "cut one byte short");
  if (!bytes.empty()) {
    std::string b = bytes;
    b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x80);
    add(DamageKind::FlipByte, b, "bit 7 of byte " + std::to_string(b.size() / 2) + " flipped");
  }
  const bool text = countAt.empty();
  if (text) {
    const std::vector<size_t> at = NumberStarts(bytes);
    // The first, middle and last number stand for all of them; in a text with a single number they
    // are the same one.
    const std::vector<size_t> picked =
        at.empty() ? std::vector<size_t>{} : std::vector<size_t>{at.front(), at[at.size() / 2], at.back()};
    for (size_t p : picked) {
      size_t e = p;
      while (e < bytes.size() && bytes[e] >= '0' && bytes[e] <= '9') ++e;
      std::string b = bytes;
      b.replace(p, e - p, "2147483647");
      add(DamageKind::FlipByte, b, "the number at byte " + std::to_string(p) + " made 2147483647");
    }
  }
  for (size_t p : countAt) {
    if (p + 4 > bytes.size()) continue;
    std::string b = bytes;
    // The largest 32-bit signed value in little-endian order: a count that is positive, yet far
    // more than the file can hold.
    std::memcpy(&b[p], "\xFF\xFF\xFF\x7F", 4);
    add(DamageKind::FlipByte, b, "the four bytes at " + std::to_string(p) + " made 2147483647");
  }
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (text || !ascii) {
    // A text without its own characters still changes as UTF-16.
    const std::string utf8 = vb::IsValidUtf8(bytes) ? bytes : vb::FromCP932(bytes);
    if (!ascii && vb::IsValidUtf8(bytes)) add(DamageKind::FlipByte, vb::ToCP932(bytes), "UTF-8 saved as CP932");
    if (!ascii && !vb::IsValidUtf8(bytes)) add(DamageKind::FlipByte, utf8, "CP932 saved as UTF-8");
    add(DamageKind::FlipByte, Utf16Of(utf8), "saved as UTF-16");
  }
  // Bypasses add, which would drop this case for an empty input because its bytes are empty as
  // well.
  out.push_back({DamageKind::Folder, {}, "a folder in its place"});
  return out;
}

void PutInPlace(const std::filesystem::path& p, const DamagedFile& d) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Whatever the previous case left has to go first: a file cannot be written over a folder, nor a
  // folder made over a file. A path that does not exist is no error.
  fs::remove_all(p, ec);
  if (d.kind == DamageKind::Folder) {
    fs::create_directories(p);
    std::ofstream(p / "inside.txt") << "x";
    return;
  }
  std::ofstream(p, std::ios::binary) << d.bytes;
}

// The check gets the whole case and not just its bytes, since a folder can be told from an empty
// file only by its kind.
std::vector<std::string> CheckEverydayDamage(const std::string& bytes, double seconds,
                                             const std::function<int(const DamagedFile&, std::string& note)>& check,
                                             const std::vector<size_t>& countAt) {
  const std::vector<DamagedFile> cases = EverydayDamage(bytes, countAt);
  const std::vector<CaseResult> results = RunEachWithin(static_cast<int>(cases.size()), seconds, [&](int i, std::string& note) {
    return check(cases[static_cast<size_t>(i)], note);
  });
  return CaseFailures(results, cases, nullptr);
}

// Values that slip through range checks or overflow later: every ordered comparison with NaN is
// false, 1e30 fits no integer type of 64 bits, and -1e38 times 10 leaves the range of float.
const std::vector<float>& DamagedNumbers() {
  static const std::vector<float> v = {std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       1e30f,
                                       -1e30f,
                                       -1,
                                       0,
                                       -1e38f};
  return v;
}

// Unlike CaseFailures, this sets the counter to 0 itself and lets the caller name each case by its
// index. A code of 3 with the note "x" ends in "result 3 (x)".
std::vector<std::string> FailingCases(const std::vector<CaseResult>& results,
                                      const std::function<std::string(int)>& what, const std::string& passNote,
                                      int* passed) {
  std::vector<std::string> out;
  if (passed) *passed = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    const CaseResult& r = results[i];
    if (r.code == 0) {
      if (passed && r.note == passNote) ++*passed;
      continue;
    }
    std::string how = r.code == -1   ? "over the time limit"
                      : r.code == -2 ? "crashed"
                      : r.code == -3 ? "ended by a sanitizer's report"
                      : r.code == 254 ? "an exception escaped"
                                      : "result " + std::to_string(r.code);
    if (!r.note.empty()) how += " (" + r.note + ")";
    out.push_back(what(static_cast<int>(i)) + ": " + how);
  }
  return out;
}

}  // namespace testsupport
