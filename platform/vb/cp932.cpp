#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace vb {
namespace {

// One converter per direction, guarded: iconv descriptors are stateful.
struct Converter {
  iconv_t cd;
  std::mutex m;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {
    if (cd == reinterpret_cast<iconv_t>(-1))
      throw VbError(errInvalidCall, "CP932", "文字コード変換を初期化できません。");
  }
};

Converter& ToCp() {
  static Converter c("CP932", "UTF-8");
  return c;
}
Converter& FromCp() {
  static Converter c("UTF-8", "CP932");
  return c;
}

// Length of the CP932 character starting with lead byte b.
size_t Cp932Len(unsigned char b) {
  return ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
}

bool Cp932Trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

std::string Convert(Converter& c, std::string_view in, bool toCp932) {
  std::lock_guard<std::mutex> lock(c.m);
  iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char buf[256];
  const char* src = in.data();
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t rc = iconv(c.cd, const_cast<char**>(&src), &left, &dst, &room);
    out.append(buf, dst - buf);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace one source character and go on. A damaged
    // sequence costs one replacement per byte, so the valid characters
    // after it survive.
    size_t skip = 1;
    if (toCp932) detail::Utf8Decode(std::string_view(src, left), 0, skip);
    else if (Cp932Len(static_cast<unsigned char>(src[0])) == 2 && left >= 2 &&
             Cp932Trail(static_cast<unsigned char>(src[1])))
      skip = 2;
    if (skip > left) skip = left;
    src += skip;
    left -= skip;
    out += toCp932 ? "?" : "\xEF\xBF\xBD";
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

// What the converter gives for each CP932 byte alone and each two-byte
// character, asked of the converter itself the first time the byte or
// character is met, so a text decoded through the table is the converter's
// byte for byte. The converter is stateless: a character reads the same in
// any text. A byte or pair it refuses, or a lead at the end, has no entry:
// such a text goes the converter's way whole.
struct Decoded {
  static constexpr uint8_t kNotAsked = 0xFF;
  uint8_t len = kNotAsked;  // 0: no entry
  char bytes[4] = {};
};

struct Cp932Table {
  bool lead[256] = {};
  Decoded single[256];
  std::unique_ptr<Decoded[]> rows[256];  // by lead byte, then trail byte
};

Cp932Table& Table() {
  static Cp932Table t;
  return t;
}

// The converter's answer for the bytes given, when it takes them all into
// one short sequence; incomplete: they end inside a character.
Decoded Ask(Converter& c, const char* bytes, size_t n, bool& incomplete) {
  iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
  char buf[16];
  const char* src = bytes;
  size_t left = n;
  char* dst = buf;
  size_t room = sizeof buf;
  const size_t rc = iconv(c.cd, const_cast<char**>(&src), &left, &dst, &room);
  incomplete = rc == static_cast<size_t>(-1) && errno == EINVAL;
  Decoded d;
  d.len = 0;
  const size_t made = static_cast<size_t>(dst - buf);
  if (rc != static_cast<size_t>(-1) && left == 0 && made >= 1 && made <= sizeof d.bytes) {
    d.len = static_cast<uint8_t>(made);
    std::memcpy(d.bytes, buf, made);
  }
  return d;
}

// False when some character has no entry (out is then left partial).
// Each entry's four bytes are copied whole and the end moves by its length:
// a character takes at least one byte in and gives at most four out, so
// four bytes a byte in always leave room for the copy.
bool DecodeByTable(std::string_view in, std::string& out) {
  Converter& c = FromCp();
  std::lock_guard<std::mutex> lock(c.m);
  Cp932Table& t = Table();
  const size_t n = in.size();
  out.resize(4 * n);
  char* const to = out.data();
  size_t used = 0;
  for (size_t i = 0; i < n;) {
    const unsigned char b = static_cast<unsigned char>(in[i]);
    Decoded* d = &t.single[b];
    if (d->len == Decoded::kNotAsked) {
      const char one = static_cast<char>(b);
      bool incomplete = false;
      *d = Ask(c, &one, 1, incomplete);
      t.lead[b] = incomplete;
    }
    if (t.lead[b]) {
      if (i + 1 >= n) return false;
      std::unique_ptr<Decoded[]>& row = t.rows[b];
      if (!row) row = std::make_unique<Decoded[]>(256);
      d = &row[static_cast<unsigned char>(in[i + 1])];
      if (d->len == Decoded::kNotAsked) {
        bool incomplete = false;
        *d = Ask(c, in.data() + i, 2, incomplete);
      }
      i += 2;
    } else {
      i += 1;
    }
    if (d->len == 0) return false;
    std::memcpy(to + used, d->bytes, sizeof d->bytes);
    used += d->len;
  }
  out.resize(used);
  return true;
}

}  // namespace

namespace detail {
std::string FromCP932ByConverter(std::string_view cp932) { return Convert(FromCp(), cp932, false); }
}  // namespace detail

std::string ToCP932(std::string_view utf8) {
  bool ascii = true;
  for (unsigned char ch : utf8) ascii = ascii && ch < 0x80;
  if (ascii) return std::string(utf8);
  return Convert(ToCp(), utf8, true);
}

std::string FromCP932(std::string_view cp932) {
  std::string out;
  FromCP932(cp932, out);
  return out;
}

void FromCP932(std::string_view cp932, std::string& out) {
  bool ascii = true;
  for (unsigned char ch : cp932) ascii = ascii && ch < 0x80;
  if (ascii) {
    out.assign(cp932);
    return;
  }
  out.clear();
  if (!DecodeByTable(cp932, out)) out = Convert(FromCp(), cp932, false);
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    // Eight bytes below 0x80 are eight characters of one byte each, as the
    // step below would take them one by one.
    if (s.size() - i >= 8) {
      uint64_t eight;
      std::memcpy(&eight, s.data() + i, 8);
      if ((eight & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    if (c < 0x80) n = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 1;
    else if ((c & 0xF0) == 0xE0) n = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 3;
    else return false;
    if (n > 0 && i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace vb
