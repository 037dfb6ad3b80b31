#include "MainEXE/project/PmFileIO.h"

#include <algorithm>
#include <cstring>

PmFileIO& PmFileIO::Instance() {
  static PmFileIO shared{SharedTag{}};
  return shared;
}

PmFileIO::PmFileIO() {
  Instance();
  throw vb::VbError(vb::kObjectError + 1000, "PmFileIO",
                    "インスタンスを生成することは出来ません。");
}

std::string PmFileIO::GetFileStr(vb::BinFile& f) { return ::GetFileStr(f); }
void PmFileIO::PutFileStr(vb::BinFile& f, const std::string& text) { ::PutFileStr(f, text); }

void ReadFileStrOfLength(vb::BinFile& f, uint64_t start, int16_t n, std::string& into) {
  if (n < 0) {
    f.Seek(start);
    throw vb::VbError(vb::errPastEndOfFile, "PmFileIO", "文字列の長さが不正です。");
  }
  if (static_cast<uint64_t>(n) > f.BytesLeft()) {
    f.Seek(start);
    throw vb::VbError(vb::errPastEndOfFile, "PmFileIO",
                      "ファイルの終わりを越えて読み込もうとしました。");
  }
  const std::string_view bytes = f.GetView(static_cast<size_t>(n));
  // ASCII bytes are their own text, as the conversion gives them.
  size_t i = 0;
  uint64_t high = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    high |= w;
  }
  high &= 0x8080808080808080u;
  for (; i < bytes.size(); ++i) high |= static_cast<unsigned char>(bytes[i]) & 0x80u;
  if (high == 0) {
    into.assign(bytes);
    return;
  }
  // The conversion depends on the bytes alone: a text with the bytes of the
  // last one converted (the same memo in every slope range, say) takes that
  // conversion again.
  thread_local std::string lastBytes, lastText;
  if (bytes == lastBytes) {
    into = lastText;
    return;
  }
  // Converted into the memo's storage and copied into the text's own, so
  // neither allocates when it already holds a text as long.
  lastBytes.clear();  // a failed step below leaves nothing to match
  vb::FromCP932(bytes, lastText);
  lastBytes.assign(bytes);
  into = lastText;
}

std::string GetFileStr(vb::BinFile& f) {
  std::string text;
  ReadFileStr(f, text);
  return text;
}

namespace {
thread_local UnsavableChars* tUnsavable = nullptr;

// Bytes of the UTF-8 character led by b (1 for a stray byte).
size_t CharBytes(unsigned char b) { return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }
}  // namespace

UnsavableChars::UnsavableChars() : outer_(tUnsavable) { tUnsavable = this; }
UnsavableChars::~UnsavableChars() { tUnsavable = outer_; }

void UnsavableChars::Note(const std::string& text) {
  for (size_t i = 0, len = 1; i < text.size(); i += len) {
    len = std::min(CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
    if (len == 1) continue;
    const std::string one = text.substr(i, len);
    if (vb::ToCP932(one) != "?") continue;
    if (std::find(found_.begin(), found_.end(), one) == found_.end()) found_.push_back(one);
  }
}

void PutFileStr(vb::BinFile& f, const std::string& text) {
  std::string bytes = vb::ToCP932(text);
  // Each character CP932 lacks is one '?' more than the text holds (no
  // double-byte character ends in 0x3F).
  if (tUnsavable && bytes.size() != text.size() &&  // not ASCII alone
      std::count(bytes.begin(), bytes.end(), '?') != std::count(text.begin(), text.end(), '?'))
    tUnsavable->Note(text);
  if (bytes.size() > 32767)
    throw vb::VbError(vb::errOverflow, "PmFileIO", "オーバーフローしました。");
  f.PutInt(static_cast<int16_t>(bytes.size()));
  f.PutBytes(bytes.data(), bytes.size());
}
