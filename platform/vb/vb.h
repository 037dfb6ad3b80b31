// Language run-time semantics shared by every subsystem: the error type,
// not-entered sentinels, Boolean and Currency encodings, CP932 text, number
// formatting and conversion, and typed binary files.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// ---------------------------------------------------------------- errors

// Error numbers of the original run time that callers test for.
enum : int32_t {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errDivByZero = 11,
  errTypeMismatch = 13,
  errBadFileNumber = 52,
  errFileNotFound = 53,
  errBadFileMode = 54,
  errDeviceIO = 57,
  errDiskFull = 61,
  errPastEndOfFile = 62,
  errPermissionDenied = 70,
  errPathFileAccess = 75,
  errPathNotFound = 76,
};

// vbObjectError: the base of errors raised by classes.
inline constexpr int32_t kObjectError = static_cast<int32_t>(0x80040000u);

// One exception type for every error raised with a number and a text.
class VbError : public std::runtime_error {
 public:
  VbError(int32_t number, std::string source, std::string description)
      : std::runtime_error(description),
        number_(number),
        source_(std::move(source)),
        description_(std::move(description)) {}
  int32_t Number() const noexcept { return number_; }
  const std::string& Source() const noexcept { return source_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
};

// ------------------------------------------------------- sentinels, Boolean

inline constexpr double kNotEnteredDbl = -1e308;
inline constexpr float kNotEnteredSng = -1e38f;
inline constexpr int16_t kNotEnteredInt = -32768;
// The cost part uses its own sentinels for Longs and Singles.
inline constexpr int32_t kCostNotEnteredLng = -9999999;
inline constexpr float kCostNotEnteredSng = -9.0e10f;

inline constexpr int16_t vbTrue = -1;
inline constexpr int16_t vbFalse = 0;
inline constexpr int16_t ToBool16(bool b) noexcept { return b ? vbTrue : vbFalse; }
inline constexpr bool FromBool16(int16_t v) noexcept { return v != 0; }

// ---------------------------------------------------------------- Currency

// Fixed point, amount x 10000 in a signed 64-bit integer.
struct Currency {
  int64_t raw = 0;

  static constexpr int64_t kScale = 10000;
  static Currency FromRaw(int64_t r) noexcept { return Currency{r}; }
  // Conversion rounds half to even at the fourth decimal; out of range raises
  // errOverflow.
  static Currency FromDouble(double v);
  double ToDouble() const noexcept { return static_cast<double>(raw) / kScale; }

  friend bool operator==(Currency a, Currency b) noexcept { return a.raw == b.raw; }
  friend auto operator<=>(Currency a, Currency b) noexcept { return a.raw <=> b.raw; }
  friend Currency operator+(Currency a, Currency b);
  friend Currency operator-(Currency a, Currency b);
  friend Currency operator-(Currency a);
  // The product is rounded half to even to four decimals; overflow raises errOverflow.
  friend Currency operator*(Currency a, Currency b);
};

// ----------------------------------------------------------------- CP932

// UTF-8 <-> CP932 (Japanese ANSI). Characters CP932 cannot hold become '?',
// bytes that are not valid CP932 become U+FFFD; neither throws.
std::string ToCP932(std::string_view utf8);
std::string FromCP932(std::string_view cp932);
// The same text into out, in the storage out already has where it is enough.
void FromCP932(std::string_view cp932, std::string& out);
// True when the bytes are well-formed UTF-8 (no overlong two-byte forms, no
// code points above U+10FFFF).
bool IsValidUtf8(std::string_view s);

// ------------------------------------------------------ number formatting

// Format as the original run time: digit placeholders "0" and "#", ".", ","
// (thousands), "%", "E+"/"E-" exponents, quoted and backslash literals and up
// to three ";" sections (positive;negative;zero). Rounding is half away from
// zero on the decimal form of the value with 15 significant digits (7 for a
// Single), never on the binary value. The section follows the sign of the
// value before rounding (-0.001 with "0.00" gives "-0.00"); an empty
// negative section means the positive one with a minus sign, an empty zero
// section gives "" for an exact zero. An empty pattern gives CStr. The named
// formats "General Number", "Fixed", "Standard", "Percent", "Scientific" are
// understood. The text never depends on the locale.
std::string Format(double v, std::string_view pattern);
std::string Format(float v, std::string_view pattern);
std::string Format(int32_t v, std::string_view pattern);
std::string Format(Currency v, std::string_view pattern);

// Format(v, "0.0…0") with `decimals` places (0 to 8) read back as a number,
// without the text where the binary value decides: the text is written only
// for a value within reach of a tie of its decimal form. The Single form
// rounds the value's 7-digit decimal form, as Format of a Single does.
namespace formatround {
inline constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
// FormatRound of a Double through the text or the tie analysis.
double Slow(double v, int decimals);
// The same for a Single (its 7-digit decimal form).
double SlowSingle(float v, int decimals);
// The first `sig` significant digits (1 to 15) of |v| as an integer m, with
// |v| x 10^k between 10^(sig-1) and 10^sig, rounded on the exact binary
// value (the scaled value is held exactly as a product and its error):
// ties to even (halfEven) or away from zero; m may come out as 10^sig.
// False where the scaling is not one exact power of ten (k outside 0..22:
// |v| from about 1e-8 for 15 digits, below 10^sig) and for zero, NaN or
// infinities. The text forms of 15 and 7 digits round so.
bool ScaledDigits(double v, int sig, bool halfEven, int64_t& m, int& k);
// v rounded at `decimals` (0 to 8) on its binary value, where that decides:
// farther from a tie of the last kept decimal than relMargin x the scaled
// value (how far the decimal form may lie from the binary one). False for
// NaN, infinities, large values and near-ties.
inline bool Quick(double v, int decimals, double relMargin, double& out) {
  if (decimals < 0 || decimals > 8) return false;
  const double scale = kPow10[decimals];
  const double a = std::fabs(v) * scale;
  if (!(a < 1e14)) return false;
  const double fl = static_cast<double>(static_cast<int64_t>(a));  // floor: a is not negative
  const double frac = a - fl;
  if (!(std::fabs(frac - 0.5) > a * relMargin + 1e-9)) return false;
  const double r = (frac > 0.5 ? fl + 1 : fl) / scale;
  out = v < 0 ? -r : r;
  return true;
}
// Quick (with a Double's margin) over n Doubles read from `in` and written
// to `out` (either unaligned, both may be the same), in order until the
// first value Quick leaves to the full form: that value is not written and
// the count before it is returned (n when all were decided). The results
// are Quick's bit for bit, several values an instruction where the
// processor allows.
size_t QuickRun(const void* in, void* out, size_t n, int decimals);
}  // namespace formatround
// Inline for the hot loops; the rest goes to the full form. A Single's
// 7-digit decimal form lies within 2e-6 of its binary value (relative to the
// scaled value), a Double's 15-digit one within 1e-13.
inline double FormatRound(double v, int decimals) {
  double r = 0;
  return formatround::Quick(v, decimals, 1e-13, r) ? r : formatround::Slow(v, decimals);
}
inline double FormatRound(float f, int decimals) {
  double r = 0;
  return formatround::Quick(f, decimals, 2e-6, r) ? r : formatround::SlowSingle(f, decimals);
}

// The value rounded to 15 (Double) or 7 (Single) significant digits without
// trailing zeros: the shortest text that reads back to it when there is one
// that short; a Single's tie at its 7th digit rounds away from zero. Exponent
// form ("1E+15", "-1E+308") when the decimal exponent is at least the digit
// count, or when a value below 1 would need more than 15 (Single 7) places
// after the point ("0.000056789" but "6.66666666666667E-02").
std::string CStr(double v);
std::string CStr(float v);
std::string CStr(int32_t v);
// Up to four decimals, never an exponent.
std::string CStr(Currency v);
// As CStr with a leading blank for a value that is not negative; like the
// original, Str writes no zero before the point (" .5", "-.25") and takes
// the exponent form below 1E-04 (" 1E-05").
std::string Str(double v);
std::string Str(float v);
std::string Str(int32_t v);

// ------------------------------------------------------ number conversion

// The number at the start of s: leading blanks, tabs and line feeds are
// skipped, blanks between digits ignored, "&H"/"&O" prefixes read, "." is the
// only decimal mark; stops at the first character that cannot continue the
// number and gives 0 when there is none. Never throws: a decimal number
// beyond the Double range gives the largest Double of its sign, an "&H"/"&O"
// number beyond 32 bits gives 0. Full-width digits and signs read as CDbl
// reads them (NarrowNumberText).
double Val(std::string_view s);
// The number text a Japanese input method gives, in ASCII: full-width
// letters, digits and signs (U+FF01..U+FF5E) as their ASCII forms, the
// ideographic blank as a blank, the minus sign U+2212 and the long-vowel
// marks the minus key gives ("ー", "ｰ") as "-", the ideographic full stops
// the point key gives ("。", "｡") as "."; everything else as it stands.
// Every reader of typed numbers (Val, CDbl, IsNumeric, number boxes and
// cells) goes through this one rule.
std::string NarrowNumberText(std::string_view s);
// Whether the commas of a typed number stand only between groups of three
// digits of its integer part ("1,234" yes, "2,5" and "10,0" no: slips for the
// point); a text without commas passes.
bool CommasGroupThousands(std::string_view s);
// Text to number as the original accepts it (blanks around, sign, decimal,
// exponent E or D, thousands commas, "&H"/"&O", full-width digits and signs);
// anything else raises errTypeMismatch, a value out of range errOverflow.
double CDbl(std::string_view s);
float CSng(std::string_view s);
// Out of the Single range raises errOverflow.
float CSng(double v);
// A range check of a typed number as the Single it is kept in: bounds typed
// as written are inside whichever way their Single rounds; a number beyond
// the Single range is outside (no overflow).
bool SingleWithin(double v, float low, float high);
// Round half to even; out of range raises errOverflow.
int16_t CIntFull(double v);
// Inline for the design loops: within the range the truncation and its
// exact remainder decide.
inline int16_t CInt(double v) {
  if (v > -32768.5 && v < 32767.5) {
    auto i = static_cast<int32_t>(v);  // toward zero
    const double frac = v - i;         // exact at these magnitudes
    if (frac > 0.5 || (frac == 0.5 && (i & 1) != 0)) ++i;
    else if (frac < -0.5 || (frac == -0.5 && (i & 1) != 0)) --i;
    return static_cast<int16_t>(i);
  }
  return CIntFull(v);
}
int32_t CLng(double v);
// Int rounds toward minus infinity, Fix toward zero.
double Int(double v);
double Fix(double v);
// True when CDbl would accept the text.
bool IsNumeric(std::string_view s);

// ------------------------------------------------------ byte-counted text

// Lengths and cuts count CP932 bytes (half-width katakana 1, kanji 2) and
// never split a double-byte character: a character only partly inside the
// range is left out. A character CP932 lacks counts as one byte (the '?'
// ToCP932 writes for it).
size_t LenB(std::string_view utf8);
std::string LeftB(std::string_view utf8, size_t nBytes);
// start1 is 1-based, as the original; 0 raises errInvalidCall.
std::string MidB(std::string_view utf8, size_t start1, size_t nBytes = SIZE_MAX);
std::string RightB(std::string_view utf8, size_t nBytes);
// 1-based CP932 byte position of the first `find` at or after byte start1
// (matching whole characters only), 0 when there is none.
size_t InStrB(std::string_view utf8, std::string_view find, size_t start1 = 1);
// Full-width / half-width conversion (ASCII letters, digits, symbols, blank
// and katakana, with voiced marks combined: "ｶﾞ" <-> "ガ").
std::string ToWide(std::string_view utf8);
std::string ToNarrow(std::string_view utf8);
// Remove ASCII blanks only, as the original.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// ------------------------------------------------------------ binary files

// A file opened for binary access (the original's file number). Values are
// little-endian with no padding. Reading loads the whole file so every read
// is bounds-checked: a read past the end raises errPastEndOfFile and leaves
// the position unchanged.
class BinFile {
 public:
  enum class Mode { Read, Write };

  BinFile() = default;
  BinFile(const std::string& path, Mode mode) { Open(path, mode); }
  ~BinFile();
  BinFile(const BinFile&) = delete;
  BinFile& operator=(const BinFile&) = delete;

  // Write truncates or creates the file. Errors: errFileNotFound,
  // errPathNotFound, errPermissionDenied, errPathFileAccess.
  void Open(const std::string& path, Mode mode);
  // Flushes and closes; a failed flush (disk full) raises errDiskFull or errDeviceIO.
  void Close();
  bool IsOpen() const noexcept { return open_; }
  Mode GetMode() const noexcept { return mode_; }
  const std::string& Path() const noexcept { return path_; }
  // For Read: the file the bytes came from, as it was when they were read.
  struct Stamp {
    int64_t mtimeNs = 0, size = -1;
    uint64_t inode = 0;
  };
  const Stamp& ReadFrom() const noexcept { return stamp_; }

  // Position is 0-based (the original's Seek is this plus 1).
  uint64_t Pos() const noexcept { return pos_; }
  uint64_t Size() const noexcept { return mode_ == Mode::Read ? in_.size() : written_; }
  uint64_t BytesLeft() const noexcept { return Size() > pos_ ? Size() - pos_ : 0; }
  bool AtEnd() const noexcept { return pos_ >= Size(); }
  void Seek(uint64_t pos);

  void PutBytes(const void* data, size_t n);
  void PutInt(int16_t v) { PutRaw(v); }
  void PutLng(int32_t v) { PutRaw(v); }
  void PutSng(float v) { PutRaw(v); }
  void PutDbl(double v) { PutRaw(v); }
  void PutByte(uint8_t v) { PutRaw(v); }
  void PutCur(Currency v) { PutRaw(v.raw); }
  void PutBool(bool v) { PutRaw(ToBool16(v)); }

  // Reads n bytes; a short read raises errPastEndOfFile before anything is consumed.
  void GetBytes(void* data, size_t n);
  std::string GetBytes(size_t n);
  // The same without a copy: the view lasts while the file is open.
  std::string_view GetView(size_t n) {
    if (open_ && mode_ == Mode::Read && pos_ <= in_.size() && in_.size() - pos_ >= n) {
      const std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), n);
      pos_ += n;
      return s;
    }
    return GetViewOrRaise(n);
  }
  int16_t GetInt() { return GetRaw<int16_t>(); }
  int32_t GetLng() { return GetRaw<int32_t>(); }
  float GetSng() { return GetRaw<float>(); }
  double GetDbl() { return GetRaw<double>(); }
  uint8_t GetByte() { return GetRaw<uint8_t>(); }
  Currency GetCur() { return Currency::FromRaw(GetRaw<int64_t>()); }
  // Any nonzero value reads as True, as the original did.
  bool GetBool() { return GetRaw<int16_t>() != 0; }

 private:
  // Inline for the common case, a value that fits the gathered bytes; the
  // out-of-line path flushes and raises.
  template <class T>
  void PutRaw(T v) {
    static_assert(std::endian::native == std::endian::little);
    if (open_ && mode_ == Mode::Write && outLen_ + sizeof v <= kOutChunk) {
      std::memcpy(outBuf_.get() + outLen_, &v, sizeof v);
      outLen_ += sizeof v;
      pos_ += sizeof v;
      if (pos_ > written_) written_ = pos_;
    } else {
      PutBytes(&v, sizeof v);
    }
  }
  // Inline for the common case, a value wholly inside the bytes read; the
  // out-of-line path raises for the rest.
  template <class T>
  T GetRaw() {
    static_assert(std::endian::native == std::endian::little);
    T v;
    if (open_ && mode_ == Mode::Read && pos_ <= in_.size() && in_.size() - pos_ >= sizeof v) {
      std::memcpy(&v, in_.data() + pos_, sizeof v);
      pos_ += sizeof v;
    } else {
      GetBytes(&v, sizeof v);
    }
    return v;
  }
  void RequireOpen(Mode m) const;
  std::string_view GetViewOrRaise(size_t n);

  bool open_ = false;
  Mode mode_ = Mode::Read;
  std::string path_;
  // Writes gather here (up to kOutChunk bytes) and go to the unbuffered
  // stream a chunk at a time: a value written is a copy, not a stream call.
  static constexpr size_t kOutChunk = 1 << 16;
  std::FILE* out_ = nullptr;
  std::unique_ptr<char[]> outBuf_;
  size_t outLen_ = 0;
  // The bytes read. Their storage is handed back on closing and kept for the
  // next file read, so an open neither zero-fills it nor faults pages in.
  struct Bytes {
    std::unique_ptr<uint8_t[]> buf;
    size_t cap = 0, len = 0;
    const uint8_t* data() const noexcept { return buf.get(); }
    size_t size() const noexcept { return len; }
  };
  void Release() noexcept;
  Bytes in_;
  Stamp stamp_;
  uint64_t pos_ = 0;
  uint64_t written_ = 0;
};

}  // namespace vb
