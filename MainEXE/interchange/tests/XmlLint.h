// What xmllint (libxml2), a reader apart from our own, makes of a file we
// wrote: whether it is well-formed XML in the encoding it declares, and the
// UTF-8 text of an XPath expression over it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace xmllint {

inline bool Present() {
  static const bool present = std::system("xmllint --version >/dev/null 2>&1") == 0;
  return present;
}

// The exit status of a check of the whole file (0: well-formed).
inline int Check(const std::string& path) {
  return std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str());
}

// The result of the expression (no single quotes in it) without the line
// end xmllint adds; "?" when xmllint fails.
inline std::string XPath(const std::string& path, const std::string& expr) {
  FILE* p = popen(("xmllint --xpath '" + expr + "' '" + path + "' 2>/dev/null").c_str(), "r");
  if (!p) return "?";
  std::string out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (pclose(p) != 0) return "?";
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace xmllint
