#include <iconv.h>

#include <cerrno>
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

}  // namespace

std::string ToCP932(std::string_view utf8) {
  bool ascii = true;
  for (unsigned char ch : utf8) ascii = ascii && ch < 0x80;
  if (ascii) return std::string(utf8);
  return Convert(ToCp(), utf8, true);
}

std::string FromCP932(std::string_view cp932) {
  bool ascii = true;
  for (unsigned char ch : cp932) ascii = ascii && ch < 0x80;
  if (ascii) return std::string(cp932);
  return Convert(FromCp(), cp932, false);
}

}  // namespace vb
