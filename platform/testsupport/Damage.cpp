#include "platform/testsupport/Damage.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace testsupport {
namespace {

// Lines with their own ends, so joining them gives the text back.
std::vector<std::string> Lines(const std::string& t) {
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

std::string Join(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& x : l) s += x;
  return s;
}

size_t Pick(std::mt19937& rng, size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

}  // namespace

DamagedFile DamageBytes(const std::string& bytes, std::mt19937& rng) {
  for (;;) {
    std::string b = bytes;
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
      const size_t n = 1 + Pick(rng, std::min<size_t>(16, b.size() - at));
      b.erase(at, n);
      f = {DamageKind::CutMiddle, b, "remove " + std::to_string(n) + " bytes at " + std::to_string(at)};
    }
    if (f.bytes != bytes) return f;
  }
}

DamagedFile DamageLines(const std::string& text, std::mt19937& rng) {
  const std::vector<std::string> lines = Lines(text);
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
        l.insert(l.begin() + static_cast<long>(i), l[i]);
        f = {DamageKind::DuplicateLine, Join(l), "duplicate line " + n};
        break;
      default: {
        const size_t j = Pick(rng, l.size());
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

int RunWithin(double seconds, const std::function<int()>& fn) {
  const pid_t pid = fork();
  if (pid < 0) return -2;
  if (pid == 0) {
    // Nothing may escape into the copy of the test run the child holds.
    int r = 255;
    try {
      r = fn() & 0xFF;
    } catch (...) {
      r = 254;
    }
    _exit(r);
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // Woken by the child's end where the kernel can tell it, so that a fuzz
  // run of many short cases does not wait out a polling step per case.
#ifdef SYS_pidfd_open
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  const int fd = -1;
#endif
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    const auto now = std::chrono::steady_clock::now();
    if (now > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      if (fd >= 0) close(fd);
      return -1;
    }
    if (fd >= 0) {
      pollfd p{fd, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
      poll(&p, 1, static_cast<int>(left));
    } else {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
  }
  if (fd >= 0) close(fd);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -2;
}

}  // namespace testsupport
