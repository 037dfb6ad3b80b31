// Typed text values of the project file: a CP932 byte count as a 16-bit
// Integer followed by the bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/vb/vb.h"

class PmFileIO {
 public:
  // The one shared instance of the program.
  static PmFileIO& Instance();

  // Constructing any other instance fails with 0x800403E8, as callers must use
  // the shared one.
  PmFileIO();
  PmFileIO(const PmFileIO&) = delete;
  PmFileIO& operator=(const PmFileIO&) = delete;

  int32_t GetFileLong(vb::BinFile& f) { return f.GetLng(); }
  int16_t GetFileInt(vb::BinFile& f) { return f.GetInt(); }
  vb::Currency GetFileCur(vb::BinFile& f) { return f.GetCur(); }
  double GetFileDbl(vb::BinFile& f) { return f.GetDbl(); }
  bool GetFileBool(vb::BinFile& f) { return f.GetBool(); }

  // A negative count or one that runs past the end of the file raises an
  // error and consumes nothing.
  std::string GetFileStr(vb::BinFile& f);
  // Over 32767 bytes raises errOverflow before anything is written.
  void PutFileStr(vb::BinFile& f, const std::string& text);

 private:
  struct SharedTag {};
  explicit PmFileIO(SharedTag) {}
};

// The same encoding for code that holds no PmFileIO (serialisers).
std::string GetFileStr(vb::BinFile& f);
// ReadFileStr past its length n (read from start): the rest of the read.
void ReadFileStrOfLength(vb::BinFile& f, uint64_t start, int16_t n, std::string& into);
// GetFileStr into a text of the caller's, keeping its storage: the same
// checks, errors and position; on failure the text is left as it was. Most
// texts of a file are empty: those are taken inline.
inline void ReadFileStr(vb::BinFile& f, std::string& into) {
  const uint64_t start = f.Pos();
  const int16_t n = f.GetInt();  // a short file raises here, nothing consumed
  if (n == 0) {
    into.clear();
    return;
  }
  ReadFileStrOfLength(f, start, n, into);
}
void PutFileStr(vb::BinFile& f, const std::string& text);

// While one is alive on a thread, the texts PutFileStr writes there are
// checked for characters CP932 lacks (written as '?'); Found() lists each
// such character once, in the order met.
class UnsavableChars {
 public:
  UnsavableChars();
  ~UnsavableChars();
  UnsavableChars(const UnsavableChars&) = delete;
  UnsavableChars& operator=(const UnsavableChars&) = delete;
  const std::vector<std::string>& Found() const { return found_; }
  void Note(const std::string& text);

 private:
  UnsavableChars* outer_;
  std::vector<std::string> found_;
};
