#include "common/fileutil/MhtPage.h"

#include <cctype>

#include "platform/system/system.h"

namespace mht {

namespace {

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

int B64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::optional<std::string> DecodeBase64(std::string_view s) {
  std::string out;
  unsigned bits = 0;
  int n = 0;
  for (char c : s) {
    if (c == '=') break;
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    const int v = B64(c);
    if (v < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<unsigned>(v);
    n += 6;
    if (n >= 8) {
      n -= 8;
      out.push_back(static_cast<char>((bits >> n) & 0xFF));
    }
  }
  return out;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string DecodeQuotedPrintable(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '=') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n')) {  // soft line break
      ++i;
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      continue;
    }
    if (i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2])));
      i += 2;
      continue;
    }
    out.push_back('=');
  }
  return out;
}

// Header block and body of a part (headers end at the first empty line).
bool SplitPart(std::string_view part, std::string& headers, std::string_view& body) {
  size_t end = part.find("\r\n\r\n");
  size_t skip = 4;
  const size_t lf = part.find("\n\n");
  if (lf != std::string_view::npos && (end == std::string_view::npos || lf < end)) end = lf, skip = 2;
  if (end == std::string_view::npos) return false;
  headers = Lower(part.substr(0, end));
  body = part.substr(end + skip);
  return true;
}

}  // namespace

std::optional<std::string> MhtPage(std::string_view archive) {
  std::string headers;
  std::string_view body;
  if (!SplitPart(archive, headers, body)) return std::nullopt;
  if (headers.find("multipart/") == std::string::npos) return std::nullopt;
  const size_t b = headers.find("boundary=");
  if (b == std::string::npos) return std::nullopt;
  // The boundary keeps its case: take it from the original text.
  size_t p = b + 9;
  std::string_view raw = archive.substr(p);
  std::string boundary;
  if (!raw.empty() && raw[0] == '"') {
    const size_t q = raw.find('"', 1);
    if (q == std::string_view::npos) return std::nullopt;
    boundary = std::string(raw.substr(1, q - 1));
  } else {
    size_t e = 0;
    while (e < raw.size() && raw[e] != ';' && raw[e] != '\r' && raw[e] != '\n' && raw[e] != ' ') ++e;
    boundary = std::string(raw.substr(0, e));
  }
  if (boundary.empty()) return std::nullopt;
  const std::string delim = "--" + boundary;
  size_t pos = body.find(delim);
  while (pos != std::string_view::npos) {
    size_t start = pos + delim.size();
    if (body.substr(start, 2) == "--") break;  // closing delimiter
    const size_t next = body.find(delim, start);
    std::string_view part = body.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
    while (!part.empty() && (part.front() == '\r' || part.front() == '\n')) part.remove_prefix(1);
    std::string ph;
    std::string_view pb;
    if (SplitPart(part, ph, pb) && ph.find("text/html") != std::string::npos) {
      if (ph.find("content-transfer-encoding: base64") != std::string::npos) return DecodeBase64(pb);
      if (ph.find("content-transfer-encoding: quoted-printable") != std::string::npos)
        return DecodeQuotedPrintable(pb);
      return std::string(pb);
    }
    pos = next;
  }
  return std::nullopt;
}

std::optional<std::string> ReadHelpPage(const std::string& path) {
  std::string bytes;
  if (sys::ReadFileBounded(path, kMaxHelpPageBytes, bytes) != sys::FileRead::kRead || bytes.empty())
    return std::nullopt;
  if (path.size() >= 4 && Lower(std::string_view(path).substr(path.size() - 4)) == ".mht") return MhtPage(bytes);
  return bytes;
}

}  // namespace mht
