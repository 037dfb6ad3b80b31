/*
 * Moves typed values into and out of one byte buffer. Each Add turns its value into little-endian
 * bytes and hands them to Put, and the Gets take theirs through Fetch, except that GetString reads
 * its text straight from the buffer once the count is checked. Writing and reading keep separate
 * positions, size_ and read_, over the same bytes. Room is checked before anything is copied, so a
 * refused call leaves both positions where they were.
 */
#include "MainEXE/interchange/zemra/PmByteStream.h"

#include <bit>
#include <cstring>

#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace {

// Little-endian whatever the host.
template <class U>
void ToLe(U v, uint8_t* out) {
  for (size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
template <class U>
U FromLe(const uint8_t* in) {
  U v = 0;
  // The cast to U before the shift matters for 64 bits: a plain byte is promoted to int, too
  // narrow for shifts of up to 56.
  for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(in[i]) << (8 * i)));
  return v;
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    size_t len = 1;
    char32_t cp = vb::detail::Utf8Decode(s, i, len);
    i += len;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      // Builds a surrogate pair: U+2000B less 0x10000 is 0x1000B, whose upper ten bits give D840
      // and lower ten DC0B.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? 0xFFFD : cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& s) {
  std::string out;
  for (size_t i = 0, len = 1; i < s.size(); i += len) vb::detail::Utf8Append(out, vb::detail::Utf16Decode(s, i, len));
  return out;
}

}  // namespace

void PmByteStream::OutOfRange() {
  throw vb::VbError(vb::errSubscript, "PmByteStream", "インデックスが有効範囲にありません。");
}

std::vector<uint8_t> PmByteStream::GetByteArray() const {
  return std::vector<uint8_t>(buf_.begin(), buf_.begin() + size_);
}

void PmByteStream::SetByteArray(const std::vector<uint8_t>& value) {
  if (value.size() > static_cast<size_t>(INT32_MAX)) OutOfRange();
  buf_ = value;
  size_ = static_cast<int32_t>(value.size());
}

void PmByteStream::SetSize(int32_t aSize) {
  // One byte more than aSize is reserved, so INT32_MAX would give a buffer longer than the int32_t
  // positions can count.
  if (aSize < 0 || aSize == INT32_MAX) OutOfRange();
  buf_.assign(static_cast<size_t>(aSize) + 1, 0);
  // The written bytes now lie in a new buffer: size stays, but never past it.
  if (static_cast<size_t>(size_) > buf_.size()) size_ = static_cast<int32_t>(buf_.size());
}

void PmByteStream::Put(const void* p, size_t n) {
  // Testing n first keeps the subtraction from wrapping below zero. With 6 bytes, size_ 4 and n 4,
  // the test 4 > 2 throws.
  if (n > buf_.size() || static_cast<size_t>(size_) > buf_.size() - n) OutOfRange();
  std::memcpy(buf_.data() + size_, p, n);
  size_ += static_cast<int32_t>(n);
}

void PmByteStream::Fetch(void* p, size_t n) {
  if (read_ < 0 || n > buf_.size() || static_cast<size_t>(read_) > buf_.size() - n) OutOfRange();
  std::memcpy(p, buf_.data() + read_, n);
  read_ += static_cast<int32_t>(n);
}

void PmByteStream::AddByte(uint8_t value) { Put(&value, 1); }

void PmByteStream::AddInteger(int16_t value) {
  uint8_t b[2];
  ToLe(static_cast<uint16_t>(value), b);
  Put(b, 2);
}

void PmByteStream::AddLong(int32_t value) {
  uint8_t b[4];
  ToLe(static_cast<uint32_t>(value), b);
  Put(b, 4);
}

void PmByteStream::AddDouble(double value) {
  uint8_t b[8];
  ToLe(std::bit_cast<uint64_t>(value), b);
  Put(b, 8);
}

void PmByteStream::AddString(std::string_view value) {
  const std::u16string u = Utf8ToUtf16(value);
  // At two bytes a unit, the byte count must still fit the signed Long that GetString reads back.
  if (u.size() > static_cast<size_t>(INT32_MAX / 2)) OutOfRange();
  std::vector<uint8_t> b(4 + 2 * u.size());
  ToLe(static_cast<uint32_t>(2 * u.size()), b.data());
  for (size_t i = 0; i < u.size(); ++i) ToLe(static_cast<uint16_t>(u[i]), b.data() + 4 + 2 * i);
  Put(b.data(), b.size());  // the count and the text fit together or nothing is written
}

uint8_t PmByteStream::GetByte() {
  uint8_t v = 0;
  Fetch(&v, 1);
  return v;
}

int16_t PmByteStream::GetInteger() {
  uint8_t b[2];
  Fetch(b, 2);
  return static_cast<int16_t>(FromLe<uint16_t>(b));
}

int32_t PmByteStream::GetLong() {
  uint8_t b[4];
  Fetch(b, 4);
  return static_cast<int32_t>(FromLe<uint32_t>(b));
}

double PmByteStream::GetDouble() {
  uint8_t b[8];
  Fetch(b, 8);
  return std::bit_cast<double>(FromLe<uint64_t>(b));
}

std::string PmByteStream::GetString() {
  // GetLong moves read_ past the count, so a refused count has to put it back; when GetLong itself
  // throws, read_ has not moved.
  const int32_t start = read_;
  const int32_t n = GetLong();
  if (n < 0 || static_cast<size_t>(n) > buf_.size() - static_cast<size_t>(read_)) {
    read_ = start;
    OutOfRange();
  }
  std::u16string u(static_cast<size_t>(n) / 2, u'\0');
  const uint8_t* p = buf_.data() + read_;
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(FromLe<uint16_t>(p + 2 * i));
  // Advances by the count, not by the units copied, so the next value starts in the right place: a
  // count of 3 yields one unit but skips three bytes.
  read_ += n;
  return Utf16ToUtf8(u);
}
