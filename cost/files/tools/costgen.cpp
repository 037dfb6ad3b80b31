// Writes the delivered cost data files from their text sources with the
// component's own writers:
//   tessel_costgen price <Tanka.t180.txt> <Tanka.t180>
//   tessel_costgen buga  <Bugakari.b180.txt> <Bugakari.b180>
// A price source holds sections "[History]", "[Kind]", "[Stdd]", "[Parts]",
// "[Tanka]", "[Option]", "[ZaiInfo]", each followed by its rows in the
// file's row form; "#" starts a comment line. A labour-rate source starts
// with the "[History]" section, then "[Blocks]" and the lines of
// BugaSource.h.
#include <memory>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/BugaSource.h"
#include "cost/files/PriceFile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::string ReadText(const char* path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error(std::string("cannot read ") + path);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Splits into sections; each keeps its lines with their numbers.
std::map<std::string, std::vector<std::pair<int, std::string>>> Sections(const std::string& text,
                                                                         std::string* rest = nullptr) {
  std::map<std::string, std::vector<std::pair<int, std::string>>> out;
  std::string cur;
  size_t p = 0;
  int n = 0;
  while (p < text.size()) {
    size_t e = text.find('\n', p);
    std::string line = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
    p = e == std::string::npos ? text.size() : e + 1;
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = vb::Trim(line);
    if (t.size() > 2 && t.front() == '[' && t.back() == ']') {
      cur = t.substr(1, t.size() - 2);
      out[cur];
      if (cur == "Blocks" && rest) {
        // Keep the line numbers of the source in the block text.
        *rest = std::string(static_cast<size_t>(n), '\n') + text.substr(p);
        break;
      }
      continue;
    }
    if (t.empty() || t[0] == '#') continue;
    if (cur.empty()) throw std::runtime_error("line " + std::to_string(n) + ": text before the first section");
    out[cur].push_back({n, t});
  }
  return out;
}

costfile::History HistoryOf(const std::vector<std::pair<int, std::string>>& lines) {
  costfile::History h;
  if (lines.size() > h.size()) throw std::runtime_error("more than ten history notes");
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string cp = vb::ToCP932(lines[i].second);
    costfile::TextReader r(cp);
    h[i] = r.Str();
  }
  return h;
}

int Price(const char* src, const char* out) {
  auto secs = Sections(ReadText(src));
  std::string body;
  for (const char* name : {"Kind", "Stdd", "Parts", "Tanka", "Option", "ZaiInfo"}) {
    const auto& rows = secs[name];
    body += std::to_string(rows.size()) + "\r\n";
    for (const auto& r : rows) body += vb::ToCP932(r.second) + "\r\n";
  }
  typPRICE_DATA d;
  costfile::TextReader r(body);
  try {
    basF_PRICE::ReadPriceTables(r, d);
  } catch (const costfile::FormatError& e) {
    std::cerr << src << ": table line " << e.Line() << ": " << e.what() << "\n";
    return 1;
  }
  sys::WriteFileAtomic(out, basF_PRICE::PriceFileBytes(d, HistoryOf(secs["History"])));
  return 0;
}

int Buga(const char* src, const char* out) {
  std::string blocks;
  auto secs = Sections(ReadText(src), &blocks);
  auto d = std::make_unique<typBUGA_DATA>();
  try {
    basF_BUGA::ReadBugaSource(blocks, *d);
  } catch (const costfile::FormatError& e) {
    std::cerr << src << ":" << e.Line() << ": " << e.what() << "\n";
    return 1;
  }
  sys::WriteFileAtomic(out, basF_BUGA::BugaFileBytes(*d, HistoryOf(secs["History"])));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tessel_costgen price|buga <source> <output>\n";
    return 2;
  }
  try {
    std::string mode = argv[1];
    if (mode == "price") return Price(argv[2], argv[3]);
    if (mode == "buga") return Buga(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << argv[2] << ": " << e.what() << "\n";
    return 1;
  }
  std::cerr << "unknown mode " << argv[1] << "\n";
  return 2;
}
