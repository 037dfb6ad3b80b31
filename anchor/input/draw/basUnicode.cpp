#include "anchor/input/draw/basUnicode.h"

#include <algorithm>
#include <vector>

#include "platform/vb/vb.h"

namespace basUnicode {
namespace {

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Byte i of the CP932 text starts a character (0) or is the second byte of
// one (1).
std::vector<uint8_t> Trails(const std::string& b) {
  std::vector<uint8_t> t(b.size(), 0);
  for (size_t i = 0; i < b.size(); ++i) {
    if (IsLead(static_cast<unsigned char>(b[i])) && i + 1 < b.size()) {
      t[i + 1] = 1;
      ++i;
    }
  }
  return t;
}

// Bytes [from, to) of the CP932 text back to UTF-8; a character cut at
// either end becomes a blank.
std::string Slice(const std::string& b, size_t from, size_t to) {
  if (from >= to) return {};
  const std::vector<uint8_t> trail = Trails(b);
  std::string head, tail;
  if (trail[from]) {
    head = " ";
    ++from;
  }
  if (from < to && to < b.size() && trail[to]) {
    tail = " ";
    --to;
  }
  return head + vb::FromCP932(std::string_view(b).substr(from, to - from)) + tail;
}

}  // namespace

int32_t AnsiLenB(std::string_view text) { return static_cast<int32_t>(vb::ToCP932(text).size()); }

std::string AnsiLeftB(std::string_view text, int32_t n) {
  const std::string b = vb::ToCP932(text);
  return Slice(b, 0, static_cast<size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(b.size()))));
}

std::string AnsiRightB(std::string_view text, int32_t n) {
  const std::string b = vb::ToCP932(text);
  const size_t k = static_cast<size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(b.size())));
  return Slice(b, b.size() - k, b.size());
}

std::string AnsiMidB(std::string_view text, int32_t start, int32_t length) {
  const std::string b = vb::ToCP932(text);
  const int64_t size = static_cast<int64_t>(b.size());
  const int64_t from = std::clamp<int64_t>(static_cast<int64_t>(start) - 1, 0, size);
  const int64_t to = std::clamp<int64_t>(from + std::max<int32_t>(length, 0), from, size);
  return Slice(b, static_cast<size_t>(from), static_cast<size_t>(to));
}

int32_t AnsiInStrB(std::string_view text, std::string_view find) {
  const std::string b = vb::ToCP932(text);
  const std::string f = vb::ToCP932(find);
  if (f.empty()) return b.empty() ? 0 : 1;
  size_t p = b.find(f);
  return p == std::string::npos ? 0 : static_cast<int32_t>(p + 1);
}

}  // namespace basUnicode
