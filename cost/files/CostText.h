// The text encoding of the cost data files: values separated by commas or
// line ends, texts in double quotes, CP932 bytes, CR LF line ends. The reader
// refuses anything it cannot take as the expected type and says where, so a
// damaged file is never half read.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace costfile {

// A value of a cost data file that cannot be read: what and on which line.
class FormatError : public std::runtime_error {
 public:
  FormatError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const noexcept { return line_; }

 private:
  int line_;
};

// Reads values in sequence; commas and line ends separate them alike.
class TextReader {
 public:
  // bytes are the file's CP932 bytes; the reader keeps a view of them.
  explicit TextReader(std::string_view bytes) : s_(bytes) {}

  // The next value as raw text (quotes removed, CP932). Raises FormatError
  // at the end of the data or on a text whose closing quote is missing.
  std::string NextRaw(bool* quoted = nullptr);
  // The text in UTF-8. Texts are always quoted: an unquoted value where a
  // text belongs is a number read out of step (a moved or lost line).
  std::string Str();
  int16_t Int();
  int32_t Lng();
  uint8_t Byte();
  float Sgl();
  // The first line as it stands (quotes removed), for the header check.
  std::string FirstLine();
  // Raises FormatError, on the first line past the header that holds a
  // byte above 127, when all of the text is well-formed UTF-8: a file saved
  // in UTF-8, whose every text would read as other characters. (CP932
  // Japanese text is never well-formed UTF-8 over a whole file.)
  void RequireCP932() const;

  // True when nothing but blanks and line ends is left.
  bool AtEnd();
  size_t BytesLeft() const { return pos_ < s_.size() ? s_.size() - pos_ : 0; }
  int Line() const { return line_; }
  // Raises FormatError when n values cannot fit in what is left (every value
  // takes at least two bytes with its separator).
  void RequireRoom(int64_t n) const;

 private:
  void SkipBlankLines();
  // The next value as a view of the bytes (quotes removed).
  std::string_view NextView(bool& quoted);
  [[noreturn]] void Fail(const std::string& what) const;
  int64_t Integer(int64_t lo, int64_t hi);

  std::string_view s_;
  size_t pos_ = 0;
  int line_ = 1;
};

// What is left of the stream's bytes, read in blocks (a byte-by-byte
// iterator is slow on 700 KB price files); like that iterator it leaves the
// stream's state alone. Reading stops once more than maxBytes are read.
std::string ReadRest(std::istream& f, size_t maxBytes = std::string::npos);
// A cost file is some hundred kilobytes: one far larger is no cost file, and
// is refused before it fills the memory.
inline constexpr size_t kMaxFileBytes = 64u << 20;
// The bytes of the cost file at path for its reader, or nothing with the
// text the windows show (the file named shownName) in error: it cannot be
// opened, a read failed, or it is over kMaxFileBytes (then damaged is set:
// the file is there, and is no cost file).
std::optional<std::string> ReadCostFile(const std::string& path, const std::string& shownName, bool& damaged,
                                        std::string& error);
// The stream's first line, for the header check: at most 4 KB are read (a
// header is some 30 bytes), so a file without line ends is not read whole.
std::string FirstLineOf(std::istream& f);

// Writes values; Line() ends the current line with CR LF.
class TextWriter {
 public:
  void Str(std::string_view utf8);
  void Int(int64_t v);
  void Sgl(float v);
  void Line();
  const std::string& Bytes() const { return out_; }

 private:
  void Sep();
  std::string out_;
  bool lineStarted_ = false;
};

// The shortest decimal text that reads back to v, with an upper-case
// exponent ("-9E+10", "0.001", "1E-05").
std::string SglText(float v);

}  // namespace costfile
