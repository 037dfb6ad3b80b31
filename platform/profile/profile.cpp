/*
 * Parses a whole INI file into a list of lines, each classed as header, entry or other, and
 * answers look-ups or applies edits on that list. Readers come in through Load; writers go through
 * LoadForWrite, Apply and Store, which puts the lines back together and replaces the file. Names
 * are converted from UTF-8 to CP932 before they are compared, and results are converted back on
 * the way out. A failure leaves its code in a per-thread variable that reads and writes set
 * afresh.
 */
#include "platform/profile/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <limits>
#include <unordered_map>

#include "platform/profile/replacefile.h"
#include "platform/vb/vb.h"

namespace profile {
namespace {

// Per thread, so a failure elsewhere cannot overwrite the code before the caller asks for it.
thread_local uint32_t tLastError = ERROR_SUCCESS;

// First byte of a CP932 pair. The gap from 0xA1 to 0xDF holds the half-width katakana, which are
// single bytes.
bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Works byte by byte on CP932 as well as UTF-8, since no trailing byte of either can be a space or
// tab. The result points into the caller's text.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII letters match in either case; a double-byte character matches only
// itself (its trail byte may look like an ASCII letter).
bool NameEq(std::string_view a, std::string_view b) {
  // Equal sizes also make every index checked against a valid for b.
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size()) {
    // Pairs are compared exactly: 0x83 0x41 and 0x83 0x61 differ, although their second bytes
    // alone are 'A' and 'a'. A lead byte at the very end has no partner and is compared as a
    // single byte.
    if (IsLead(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
      ++i;
    }
  }
  return true;
}

// At most bufferSize-1 bytes, never half a double-byte character.
std::string_view CutToBuffer(std::string_view cp, size_t bufferSize) {
  // No room even for the terminator; without this test bufferSize - 1 would wrap to a huge number.
  if (bufferSize == 0) return {};
  size_t max = bufferSize - 1, i = 0;
  while (i < cp.size()) {
    size_t len = IsLead(static_cast<unsigned char>(cp[i])) ? 2 : 1;
    // With bufferSize 4, max is 3: of two double-byte characters the first fits (2 bytes) and the
    // second would need 4, so 2 bytes are returned.
    if (i + len > max) break;
    i += len;
  }
  // A lone lead byte at the end counts as two, which can put i one past the size; substr clamps
  // it.
  return cp.substr(0, i);
}

std::string_view Unquote(std::string_view v) {
  // The size test keeps a single quote character from serving as both the opening and the closing
  // one.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// ------------------------------------------------------------- file model

struct Line {
  // Other covers blank lines, comments and lines without "=". They are kept only so that they can
  // be written back.
  enum Kind { Other, Section, Entry } kind = Other;
  std::string raw;   // bytes of the line without its terminator
  std::string name;  // section or key name, trimmed
  std::string value; // entry value, trimmed
};

Line ParseLine(std::string raw) {
  Line l;
  // A NUL ends what the line says; the bytes themselves are kept.
  std::string_view t = std::string_view(raw).substr(0, raw.find('\0'));
  t = TrimBlanks(t);
  if (!t.empty() && t.front() == '[') {
    t.remove_prefix(1);
    size_t close = t.find(']');
    // A header without "]" names the rest of its line.
    l.kind = Line::Section;
    l.name = std::string(TrimBlanks(close == std::string_view::npos ? t : t.substr(0, close)));
  } else if (!t.empty() && t.front() != ';') {
    // Only the first "=" splits, so "a = b=c" gives the name "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq != std::string_view::npos) {
      l.kind = Line::Entry;
      l.name = std::string(TrimBlanks(t.substr(0, eq)));
      l.value = std::string(TrimBlanks(t.substr(eq + 1)));
    }
  }
  // Must stay last: t is a view into raw, and name and value are copied out of it above.
  l.raw = std::move(raw);
  return l;
}

// Accepts LF and CRLF. "a=1\r\n\r\nb=2" gives three lines, the middle one blank; a line break at
// the very end of the file adds no further line.
std::vector<Line> Parse(std::string_view bytes) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    size_t stop = end;
    if (stop > pos && bytes[stop - 1] == '\r') --stop;
    lines.push_back(ParseLine(std::string(bytes.substr(pos, stop - pos))));
    pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
  }
  return lines;
}

// Every line gets CRLF, the last one too, so a file with bare LF ends is converted at its first
// write.
std::string Serialize(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& l : lines) {
    out += l.raw;
    out += "\r\n";
  }
  return out;
}

// End (exclusive) of the section whose header is at index h.
size_t SectionEnd(const std::vector<Line>& lines, size_t h) {
  size_t e = h + 1;
  while (e < lines.size() && lines[e].kind != Line::Section) ++e;
  return e;
}

// First entry for key in any section named section; npos when missing.
constexpr size_t npos = static_cast<size_t>(-1);
size_t FindEntry(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  // Goes on to later sections of the same name when the first lacks the key. Both names must
  // already be CP932.
  for (size_t h = 0; h < lines.size(); ++h) {
    if (lines[h].kind != Line::Section || !NameEq(lines[h].name, section)) continue;
    size_t e = SectionEnd(lines, h);
    for (size_t i = h + 1; i < e; ++i)
      if (lines[i].kind == Line::Entry && NameEq(lines[i].name, key)) return i;
    // Resumes at the next header: with the next one at 4, h becomes 3 and the loop's step makes it
    // 4.
    h = e - 1;
  }
  return npos;
}

size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (size_t h = 0; h < lines.size(); ++h)
    if (lines[h].kind == Line::Section && NameEq(lines[h].name, section)) return h;
  return npos;
}

bool DirExists(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // "a.ini" gives ".", "/a.ini" gives "/" and "/x/a.ini" gives "/x".
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  struct stat st;
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The Windows code for a failure on path: a missing folder is "path not found".
uint32_t ErrorForPath(int err, const std::string& path) {
  if (err == ENOENT && !DirExists(path)) return ERROR_PATH_NOT_FOUND;
  return ErrorFromErrno(err);
}

// Whole file, bounded; errno on failure (EFBIG when too large).
int ReadBytes(const std::string& path, std::string& out) {
  // LoadForWrite parses out even after ENOENT, to start a new file, so nothing old may remain in
  // it.
  out.clear();
  if (path.empty()) return ENOENT;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    // Saved first, because close may overwrite errno.
    int e = errno;
    ::close(fd);
    return e;
  }
  // Opening a folder for reading succeeds; it is refused here, before the first read.
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return e;
    }
    if (n == 0) break;
    // Counted as the bytes arrive rather than taken from st_size, so a file that grows during the
    // read is bounded too.
    if (out.size() + static_cast<size_t>(n) > kMaxFileBytes) {
      ::close(fd);
      out.clear();
      return EFBIG;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

// Parsed file, or false with the last error set.
bool Load(const std::string& path, std::vector<Line>& lines) {
  std::string bytes;
  int err = ReadBytes(path, bytes);
  if (err) {
    SetLastError(ErrorForPath(err, path));
    return false;
  }
  lines = Parse(bytes);
  return true;
}

std::string NameCP(std::string_view utf8) { return vb::ToCP932(TrimBlanks(utf8)); }

// is_transparent lets find take a string_view without building a std::string for each look-up.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// NameCP of a name looked up. The settings files share their section and
// key names and are read a key at a time, so each name is converted once
// per thread (up to a bound; scratch holds a name past it).
constexpr size_t kNamesKept = 1024;
std::string_view LookedUpNameCP(std::string_view utf8, std::string& scratch) {
  utf8 = TrimBlanks(utf8);
  thread_local std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> converted;
  if (const auto it = converted.find(utf8); it != converted.end()) return it->second;
  // Past the bound the view points into scratch, so it is valid only while the caller keeps that
  // string unchanged. A caller with two names needs two scratch strings.
  if (converted.size() >= kNamesKept) return scratch = vb::ToCP932(utf8);
  // Map elements stay in place when the table grows, so a view returned earlier survives a later
  // insertion.
  return converted.emplace(std::string(utf8), vb::ToCP932(utf8)).first->second;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

uint32_t GetLastError() noexcept { return tLastError; }
void SetLastError(uint32_t code) noexcept { tLastError = code; }

uint32_t ErrorFromErrno(int err) noexcept {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    // Windows also answers access denied when a folder is opened as a file.
    case EISDIR:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    default: return ERROR_GEN_FAILURE;
  }
}

struct ProfileSnapshot::Impl {
  std::vector<Line> lines;
  uint32_t loadError = ERROR_SUCCESS;
};

ProfileSnapshot::ProfileSnapshot(const std::string& path) : p_(std::make_unique<Impl>()) {
  if (!Load(path, p_->lines)) p_->loadError = GetLastError();
  // Load sets a code only on failure; this clears an older one after a success.
  SetLastError(p_->loadError);
}
ProfileSnapshot::~ProfileSnapshot() = default;
// A moved-from snapshot has no Impl, so it may only be destroyed or assigned to.
ProfileSnapshot::ProfileSnapshot(ProfileSnapshot&&) noexcept = default;
ProfileSnapshot& ProfileSnapshot::operator=(ProfileSnapshot&&) noexcept = default;

bool ProfileSnapshot::Loaded() const { return p_->loadError == ERROR_SUCCESS; }

std::string ProfileSnapshot::GetString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue, size_t bufferSize) const {
  SetLastError(p_->loadError);
  size_t at = npos;
  if (Loaded()) {
    std::string sectionScratch, keyScratch;
    at = FindEntry(p_->lines, LookedUpNameCP(section, sectionScratch), LookedUpNameCP(key, keyScratch));
    // A missing section and a missing key give the same code.
    if (at == npos) SetLastError(ERROR_FILE_NOT_FOUND);
  }
  std::string text;
  if (at != npos) {
    text = std::string(Unquote(p_->lines[at].value));
  } else {
    // As the original: trailing blanks of the default are dropped.
    std::string cp = vb::ToCP932(defaultValue);
    text = std::string(std::string_view(cp).substr(0, cp.find('\0')));
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
  }
  std::string_view cut = CutToBuffer(text, bufferSize);
  // The cut applies to the default as well, and its code replaces the one for a missing key:
  // default "abcdef" with bufferSize 4 returns "abc" and ERROR_MORE_DATA.
  if (cut.size() < text.size()) SetLastError(ERROR_MORE_DATA);
  return vb::FromCP932(cut);
}

int32_t ProfileSnapshot::GetInt(std::string_view section, std::string_view key,
                                int32_t defaultValue) const {
  std::string v = GetString(section, key, "", 4096);
  if (v.empty()) return defaultValue;
  // The stored value is already trimmed, but removing its quotes can uncover blanks that stood
  // inside them.
  std::string_view s = TrimBlanks(v);
  bool neg = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  int64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Stops before n can overflow, yet lets 2147483648 through so that "-2147483648" is read
    // exactly. For "99999999999" the loop ends at 9999999999, and the clamp below returns
    // 2147483647.
    if (n > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) break;
  }
  if (neg) n = -n;
  if (n > std::numeric_limits<int32_t>::max()) n = std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) n = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(n);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t bufferSize,
                                    const std::string& path) {
  return ProfileSnapshot(path).GetString(section, key, defaultValue, bufferSize);
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             const std::string& path) {
  return ProfileSnapshot(path).GetInt(section, key, defaultValue);
}

namespace {

// sec comes from NameCP, already trimmed, so a section name of blanks alone is refused as empty.
bool BadWrite(const std::string& sec, std::optional<std::string_view> key, std::optional<std::string_view> value) {
  // A line break would let a value write lines of its own into the file.
  return sec.empty() || HasLineBreak(sec) || (key && HasLineBreak(*key)) || (value && HasLineBreak(*value));
}

// One write applied to the parsed lines; true when they changed.
bool Apply(std::vector<Line>& lines, const std::string& sec, std::optional<std::string_view> key,
           std::optional<std::string_view> value) {
  // sec must be CP932 already; key and value are still UTF-8 and are converted here. Without a
  // key, value is ignored.
  bool changed = false;
  if (!key) {
    // Delete every section of that name.
    for (size_t h = 0; h < lines.size();) {
      if (lines[h].kind == Line::Section && NameEq(lines[h].name, sec)) {
        // Takes the header and all lines up to the next one, comments included. h stays put,
        // because the following line has moved into its place.
        lines.erase(lines.begin() + static_cast<ptrdiff_t>(h),
                    lines.begin() + static_cast<ptrdiff_t>(SectionEnd(lines, h)));
        changed = true;
      } else {
        ++h;
      }
    }
    return changed;
  }
  std::string k = NameCP(*key);
  if (!value) {
    // Repeats until none is found, so duplicates go too, also those in later sections of the same
    // name. Otherwise a read would turn up the next one.
    for (size_t at; (at = FindEntry(lines, sec, k)) != npos;) {
      lines.erase(lines.begin() + static_cast<ptrdiff_t>(at));
      changed = true;
    }
    return changed;
  }
  std::string v = vb::ToCP932(TrimBlanks(*value));
  size_t at = FindEntry(lines, sec, k);
  if (at != npos) {
    // Keep the spelling of the key as it stands in the file.
    std::string raw = lines[at].name + "=" + v;
    // Compares the whole line, not just the value: writing 1 over "Key = 1" makes it "Key=1" and
    // counts as a change; writing 1 again does not.
    changed = raw != lines[at].raw;
    lines[at] = ParseLine(std::move(raw));
    return changed;
  }
  size_t h = FindSection(lines, sec);
  if (h == npos) {
    lines.push_back(ParseLine("[" + sec + "]"));
    lines.push_back(ParseLine(k + "=" + v));
  } else {
    size_t e = SectionEnd(lines, h), ins = h + 1;
    // Finds the place after the last non-blank line, so blank lines before the next header stay
    // there. With the header at 0, an entry at 1, a blank at 2 and the next header at 3, the new
    // entry goes in at 2.
    for (size_t i = h + 1; i < e; ++i)
      if (!TrimBlanks(lines[i].raw).empty()) ins = i + 1;
    lines.insert(lines.begin() + static_cast<ptrdiff_t>(ins), ParseLine(k + "=" + v));
  }
  return true;
}

// Reads the file for writing; false with the last error set when it cannot.
bool LoadForWrite(const std::string& path, std::vector<Line>& lines) {
  std::string bytes;
  int err = ReadBytes(path, bytes);
  // A missing file is no error for a write: it starts as an empty list. A missing folder is
  // refused below, not created.
  if (err && err != ENOENT) {
    SetLastError(ErrorForPath(err, path));
    return false;
  }
  if (err == ENOENT && !DirExists(path)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  lines = Parse(bytes);
  return true;
}

bool Store(const std::vector<Line>& lines, const std::string& path) {
  int err = ReplaceFile(path, Serialize(lines));
  if (err) {
    SetLastError(ErrorForPath(err, path));
    return false;
  }
  return true;
}

}  // namespace

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& path) {
  SetLastError(ERROR_SUCCESS);
  std::string sec = NameCP(section);
  if (BadWrite(sec, key, value)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::vector<Line> lines;
  if (!LoadForWrite(path, lines)) return false;
  // Nothing to change: leave the file (or its absence) alone.
  if (!Apply(lines, sec, key, value)) return true;
  return Store(lines, path);
}

bool WritePrivateProfileStrings(const std::vector<ProfileWrite>& writes, const std::string& path) {
  SetLastError(ERROR_SUCCESS);
  for (const ProfileWrite& w : writes) {
    if (BadWrite(NameCP(w.section), w.key, w.value)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
  }
  std::vector<Line> lines;
  if (!LoadForWrite(path, lines)) return false;
  bool changed = false;
  // Apply must stand to the left of ||: on the right it would be skipped once changed is true, and
  // the remaining writes would be lost. Each write sees the effect of those before it.
  for (const ProfileWrite& w : writes) changed = Apply(lines, NameCP(w.section), w.key, w.value) || changed;
  if (!changed) return true;
  return Store(lines, path);
}

namespace {
// Entries of every section named section, in file order, through fn.
template <class Fn>
std::vector<std::string> CollectEntries(std::string_view section, const std::string& path, Fn fn) {
  SetLastError(ERROR_SUCCESS);
  std::vector<std::string> out;
  std::vector<Line> lines;
  // An unreadable file and a missing section both give an empty list; only the first leaves an
  // error code.
  if (!Load(path, lines)) return out;
  std::string sec = NameCP(section);
  for (size_t h = 0; h < lines.size(); ++h) {
    if (lines[h].kind != Line::Section || !NameEq(lines[h].name, sec)) continue;
    size_t e = SectionEnd(lines, h);
    for (size_t i = h + 1; i < e; ++i)
      if (lines[i].kind == Line::Entry) out.push_back(vb::FromCP932(fn(lines[i])));
    // Steps on to the next header, as in FindEntry; later sections of the same name add their
    // entries too.
    h = e - 1;
  }
  return out;
}
}  // namespace

std::vector<std::string> GetPrivateProfileSection(std::string_view section,
                                                  const std::string& path) {
  return CollectEntries(section, path, [](const Line& l) {
    // Rebuilt from the parsed parts, so spacing around "=" is gone: Key = "a" comes back as Key=a.
    return l.name + "=" + std::string(Unquote(l.value));
  });
}

std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& path) {
  return CollectEntries(section, path, [](const Line& l) { return l.name; });
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path) {
  SetLastError(ERROR_SUCCESS);
  std::vector<std::string> out;
  std::vector<Line> lines;
  if (!Load(path, lines)) return out;
  // A name that heads several sections is listed once for each of them.
  for (const Line& l : lines)
    if (l.kind == Line::Section) out.push_back(vb::FromCP932(l.name));
  return out;
}

}  // namespace profile
