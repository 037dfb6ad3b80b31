/*
 * Checks a delivered file's bytes against the list kept in its folder, and writes the text of that
 * list. DeliveredFileProblem splits the path, gets the folder's list through Read and compares
 * size and hash; Read parses a list again only when its size or modification time on disk has
 * changed. ManifestText and ParseManifest are the two halves of one line format, so a change to
 * one needs the matching change in the other. Parsed lists are shared between threads and touched
 * only under cacheMutex.
 */
#include "platform/system/Manifest.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/system/system.h"

namespace sys {

namespace {

constexpr const char* kHead = "KorvelManifest 1";

struct Entry {
  uint64_t size = 0, hash = 0;
};

struct Manifest {
  bool present = false;
  std::string damage;  // why the manifest itself cannot be read
  std::map<std::string, Entry> files;
};

std::string Hex(uint64_t v) {
  // Sixteen digits and the closing NUL. The zero padding matters: 255 becomes 00000000000000ff,
  // and the parser refuses a hash field that is not exactly 16 characters long.
  char b[17];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
  return b;
}

// Only the digits the writer writes (from_chars takes "A" for "a" too): a
// byte changed anywhere in the list is damage.
template <class T>
bool Parse(std::string_view t, T& v, int base = 10) {
  const char* digits = base == 16 ? "0123456789abcdef" : "0123456789";
  if (t.empty() || t.find_first_not_of(digits) != std::string_view::npos) return false;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

Manifest ParseManifest(const std::string& text) {
  Manifest m;
  m.present = true;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  bool head = false, end = false;
  // Drops the entries read so far, so a damaged list never offers part of its files. In the
  // callers' comma expressions this runs before m is copied out.
  auto bad = [&](const char* why) {
    m.damage = std::to_string(n) + " 行目: " + why;
    m.files.clear();
  };
  while (std::getline(in, line)) {
    ++n;
    // Tested before blank and comment lines are skipped, so after the end line even those count as
    // damage.
    if (end) return bad("終わりの行の後に行があります"), m;
    if (line.empty() || line[0] == '#') continue;
    if (!head) {
      if (line != kHead) return bad("一覧の見出しがありません"), m;
      head = true;
      continue;
    }
    if (line.rfind("end ", 0) == 0) {
      size_t count = 0;
      if (!Parse(std::string_view(line).substr(4), count) || count != m.files.size())
        return bad("ファイルの数が合いません"), m;
      end = true;
      continue;
    }
    // For the name a.frm and the size 12 the tabs stand at 5 and 8; a line of 25 characters then
    // leaves 25 - 8 - 1 = 16 for the hash.
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    Entry e;
    if (b == std::string::npos || a == 0 || !Parse(std::string_view(line).substr(a + 1, b - a - 1), e.size) ||
        line.size() - b - 1 != 16 || !Parse(std::string_view(line).substr(b + 1), e.hash, 16))
      return bad("行の書式が正しくありません"), m;
    if (m.files.size() >= kMaxManifestFiles) return bad("ファイルが多すぎます"), m;
    if (!m.files.emplace(line.substr(0, a), e).second) return bad("同じファイルが二度あります"), m;
  }
  if (!end) bad("一覧が途中で終わっています");
  return m;
}

// Manifests read once per folder while they stay as they are on disk.
std::mutex cacheMutex;
struct Cached {
  // No file has the size -1, so a new entry can't match and is filled on first use.
  int64_t mtime = 0, size = -1;
  Manifest m;
};
std::map<std::string, Cached>& Cache() {
  static std::map<std::string, Cached> c;
  return c;
}

Manifest Read(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  const int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  std::lock_guard<std::mutex> lock(cacheMutex);
  Cached& c = Cache()[path];
  if (c.size == static_cast<int64_t>(st.st_size) && c.mtime == mtime) return c.m;
  std::string text;
  const FileRead r = ReadFileBounded(path, kMaxManifestBytes, text);
  c.m = r == FileRead::kRead       ? ParseManifest(text)
        : r == FileRead::kTooLarge ? Manifest{true, "大きすぎます", {}}
                                   : Manifest{true, "読めません", {}};
  // The stamp comes from the stat made before the read, so it is never newer than the text it
  // stands for.
  c.size = static_cast<int64_t>(st.st_size);
  c.mtime = mtime;
  return c.m;
}

}  // namespace

uint64_t ContentHash(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  // Unsigned, so bytes from 0x80 up are not sign-extended into the upper bits of the hash.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ManifestText(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string out = "# The files of this folder as the build delivered them: name, size in bytes, hash.\n";
  out += kHead;
  out += "\n";
  for (const auto& [name, bytes] : files)
    out += name + "\t" + std::to_string(bytes.size()) + "\t" + Hex(ContentHash(bytes)) + "\n";
  out += "end " + std::to_string(files.size()) + "\n";
  return out;
}

std::string DeliveredFileProblem(const std::string& path, std::string_view bytes, const std::string& what) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const Manifest m = Read(folder + kManifestName);
  if (!m.present) return {};
  const std::string again = "プログラムをインストールし直してください。";
  if (!m.damage.empty())
    return "配布ファイルの一覧 " + folder + kManifestName + " が壊れているため、" + what + "「" + name +
           "」を確かめられません (" + m.damage + ")。" + again;
  auto it = m.files.find(name);
  if (it == m.files.end())
    return what + "「" + name + "」は配布ファイルの一覧 (" + kManifestName + ") にありません。" + again;
  // The size is compared first; a file of another length is refused without hashing it.
  if (it->second.size != bytes.size() || it->second.hash != ContentHash(bytes))
    return what + "「" + name + "」が配布時の内容と違います (壊れているか、書き換えられています)。" + again;
  return {};
}

}  // namespace sys
