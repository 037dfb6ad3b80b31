// The byte stream of the link with ZEMRA5: values one after another,
// little-endian, without alignment or tags; a String is a 32-bit byte count
// followed by that many bytes of UTF-16LE text. A writer reserves the buffer
// with SetSize before its first Add; a reader takes a received message with
// SetByteArray. An Add or Get that does not fit the buffer raises the
// out-of-range error (vb::errSubscript) and moves nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PmByteStream {
 public:
  // The first size bytes (what was written).
  std::vector<uint8_t> GetByteArray() const;
  // The buffer becomes a copy of value and size its length; the read
  // position stays where it was.
  void SetByteArray(const std::vector<uint8_t>& value);
  // A new buffer of aSize + 1 zero bytes; neither position changes.
  void SetSize(int32_t aSize);

  void AddByte(uint8_t value);
  void AddInteger(int16_t value);
  void AddLong(int32_t value);
  void AddDouble(double value);
  // Text is UTF-8 here and UTF-16LE in the stream.
  void AddString(std::string_view value);

  uint8_t GetByte();
  int16_t GetInteger();
  int32_t GetLong();
  double GetDouble();
  // An odd count leaves its last byte out of the text; a lone surrogate
  // becomes U+FFFD.
  std::string GetString();
  void ResetReadCursor() { read_ = 0; }

  int32_t Size() const { return size_; }
  int32_t ReadPosition() const { return read_; }

 private:
  void Put(const void* p, size_t n);
  void Fetch(void* p, size_t n);
  [[noreturn]] static void OutOfRange();
  std::vector<uint8_t> buf_;
  int32_t size_ = 0;  // bytes written = the write position
  int32_t read_ = 0;
};
