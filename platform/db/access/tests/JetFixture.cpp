#include "platform/db/access/tests/JetFixture.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace jetfixture {
namespace {

constexpr size_t kPage = 4096;
using Page = std::vector<uint8_t>;
using Bytes = std::vector<uint8_t>;

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}
void Add16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

Bytes Utf16(const std::string& s) {
  Bytes out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<uint8_t>(s[i]);
    uint32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c, n = 1;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1f, n = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0f, n = 3;
    } else {
      cp = c & 0x07, n = 4;
    }
    for (size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3f);
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      Add16(out, 0xd800 + (cp >> 10));
      Add16(out, 0xdc00 + (cp & 0x3ff));
    } else {
      Add16(out, cp);
    }
  }
  return out;
}

int FixedSize(Type t) {
  switch (t) {
    case Type::Byte: return 1;
    case Type::Integer: return 2;
    case Type::Long: return 4;
    case Type::Double: return 8;
    case Type::Text: return 0;
  }
  return 0;
}

// The header page: the fixed start, then the scrambled block from 0x18.
Page HeaderPage() {
  Page p(kPage, 0);
  p[1] = 0x01;
  const char magic[] = "Standard Jet DB";
  for (size_t i = 0; i < sizeof magic; ++i) p[4 + i] = static_cast<uint8_t>(magic[i]);
  p[0x14] = 0x01;
  // Clear text of the block: code page and language (Japanese), database
  // key 0 (not encrypted).
  Put16(&p[0x3c], 932);
  Put16(&p[0x6e], 0x0411);
  std::array<uint8_t, 256> s;
  for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
  const uint8_t key[4] = {0xc7, 0xda, 0x39, 0x6b};
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) & 0xff;
    std::swap(s[i], s[j]);
  }
  for (int n = 0, x = 0, y = 0; n < 128; ++n) {
    x = (x + 1) & 0xff;
    y = (y + s[x]) & 0xff;
    std::swap(s[x], s[y]);
    p[0x18 + n] ^= s[(s[x] + s[y]) & 0xff];
  }
  return p;
}

// One row in the Jet 4 layout.
Bytes PackRow(const Table& t, const std::vector<Cell>& row) {
  const size_t n = t.columns.size();
  if (row.size() != n) throw std::runtime_error("row of " + t.name + " has the wrong number of cells");
  Bytes b;
  Add16(b, static_cast<uint32_t>(n));
  std::vector<bool> present(n, false);
  for (size_t i = 0; i < n; ++i) {
    const int size = FixedSize(t.columns[i].type);
    if (!size) continue;
    uint8_t v[8] = {};
    const Cell& c = row[i];
    if (const auto* d = std::get_if<double>(&c)) {
      present[i] = true;
      if (t.columns[i].type == Type::Double) {
        std::memcpy(v, d, 8);
      } else {
        Put32(v, static_cast<uint32_t>(static_cast<int64_t>(*d)));
      }
    } else if (const auto* k = std::get_if<int64_t>(&c)) {
      present[i] = true;
      if (t.columns[i].type == Type::Double) {
        const double dv = static_cast<double>(*k);
        std::memcpy(v, &dv, 8);
      } else {
        Put32(v, static_cast<uint32_t>(*k));
      }
    }
    b.insert(b.end(), v, v + size);
  }
  std::vector<uint32_t> starts;
  for (size_t i = 0; i < n; ++i) {
    if (FixedSize(t.columns[i].type)) continue;
    starts.push_back(static_cast<uint32_t>(b.size()));
    if (const auto* s = std::get_if<std::string>(&row[i])) {
      present[i] = true;
      const Bytes u = Utf16(*s);
      b.insert(b.end(), u.begin(), u.end());
    }
  }
  if (!starts.empty()) {
    Add16(b, static_cast<uint32_t>(b.size()));
    for (size_t k = starts.size(); k-- > 0;) Add16(b, starts[k]);
    Add16(b, static_cast<uint32_t>(starts.size()));
  }
  for (size_t i = 0; i < n; i += 8) {
    uint8_t m = 0;
    for (size_t k = i; k < n && k < i + 8; ++k)
      if (present[k]) m |= static_cast<uint8_t>(1u << (k - i));
    b.push_back(m);
  }
  return b;
}

// Rows packed into data pages owned by the definition page owner.
std::vector<Page> DataPages(const Table& t, uint32_t owner) {
  std::vector<Page> pages;
  Page p;
  size_t count = 0, end = kPage;
  auto finish = [&] {
    if (p.empty()) return;
    Put16(&p[12], static_cast<uint32_t>(count));
    Put16(&p[2], static_cast<uint32_t>(end - 14 - 2 * count));
    pages.push_back(p);
    p.clear();
  };
  for (const auto& row : t.rows) {
    const Bytes r = PackRow(t, row);
    if (r.size() + 2 + 14 > kPage) throw std::runtime_error("row of " + t.name + " too long");
    if (!p.empty() && end < r.size() + 14 + 2 * (count + 1)) finish();
    if (p.empty()) {
      p.assign(kPage, 0);
      p[0] = 0x01;
      p[1] = 0x01;
      Put32(&p[4], owner);
      count = 0;
      end = kPage;
    }
    end -= r.size();
    std::copy(r.begin(), r.end(), p.begin() + static_cast<long>(end));
    Put16(&p[14 + 2 * count], static_cast<uint32_t>(end));
    ++count;
  }
  finish();
  return pages;
}

// The definition of t, on as many pages as its column list needs; the
// pages are numbered from first.
std::vector<Page> DefinitionPages(const Table& t, uint32_t first, uint32_t usageMap, uint32_t freeMap) {
  Bytes stream;  // everything after the fixed part
  uint32_t fixedOffset = 0, varCount = 0;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    uint8_t e[25] = {};
    const int size = FixedSize(t.columns[i].type);
    e[0] = static_cast<uint8_t>(t.columns[i].type);
    Put16(&e[5], static_cast<uint32_t>(i));
    Put16(&e[9], static_cast<uint32_t>(i));
    if (size) {
      e[15] = 0x03;  // fixed, may be Null
      Put16(&e[21], fixedOffset);
      Put16(&e[23], static_cast<uint32_t>(size));
      fixedOffset += static_cast<uint32_t>(size);
    } else {
      e[15] = 0x02;
      Put16(&e[7], varCount++);
      Put16(&e[23], 510);  // 255 characters
    }
    stream.insert(stream.end(), e, e + 25);
  }
  for (const auto& c : t.columns) {
    const Bytes u = Utf16(c.name);
    Add16(stream, static_cast<uint32_t>(u.size()));
    stream.insert(stream.end(), u.begin(), u.end());
  }
  std::vector<Page> pages;
  Page p(kPage, 0);
  p[0] = 0x02;
  p[1] = 0x01;
  Put32(&p[8], static_cast<uint32_t>(63 + stream.size()));
  Put32(&p[16], static_cast<uint32_t>(t.rows.size()));
  p[40] = 0x4e;
  Put16(&p[41], static_cast<uint32_t>(t.columns.size()));
  Put16(&p[43], varCount);
  Put16(&p[45], static_cast<uint32_t>(t.columns.size()));
  Put32(&p[55], usageMap);
  Put32(&p[59], freeMap);
  size_t pos = 63;
  for (uint8_t byte : stream) {
    if (pos == kPage) {
      Put32(&p[4], first + static_cast<uint32_t>(pages.size()) + 1);
      pages.push_back(p);
      p.assign(kPage, 0);
      p[0] = 0x02;
      p[1] = 0x01;
      pos = 8;
    }
    p[pos++] = byte;
  }
  pages.push_back(p);
  // A reader that finishes a list exactly at a page end turns the page.
  if (pos == kPage) {
    Put32(&pages.back()[4], first + static_cast<uint32_t>(pages.size()));
    Page next(kPage, 0);
    next[0] = 0x02;
    next[1] = 0x01;
    pages.push_back(next);
  }
  return pages;
}

}  // namespace

std::string Jet4File(const std::vector<Table>& tables) {
  Table msys{"MSysObjects",
             {{"Id", Type::Long}, {"Name", Type::Text}, {"Type", Type::Integer}, {"Flags", Type::Long},
              {"LvProp", Type::Text}},
             {}};
  // Page numbers: the definitions and data of the tables from page 4, the
  // rows of MSysObjects after them.
  struct Placed {
    uint32_t def;
    std::vector<Page> defPages, dataPages;
  };
  std::vector<Placed> placed;
  uint32_t next = 4;
  const uint32_t mapPage = 3;
  const uint32_t freeMap = mapPage << 8 | static_cast<uint32_t>(tables.size() + 1);
  for (size_t i = 0; i < tables.size(); ++i) {
    Placed pl;
    pl.def = next;
    msys.rows.push_back({int64_t{next}, tables[i].name, int64_t{1}, int64_t{0}, std::monostate{}});
    pl.defPages = DefinitionPages(tables[i], next, mapPage << 8 | static_cast<uint32_t>(i + 1), freeMap);
    next += static_cast<uint32_t>(pl.defPages.size());
    pl.dataPages = DataPages(tables[i], pl.def);
    next += static_cast<uint32_t>(pl.dataPages.size());
    placed.push_back(std::move(pl));
  }
  const uint32_t msysFirst = next;
  std::vector<Page> msysData = DataPages(msys, 2);
  const uint32_t total = msysFirst + static_cast<uint32_t>(msysData.size());
  std::vector<Page> msysDef = DefinitionPages(msys, 2, mapPage << 8, freeMap);
  if (msysDef.size() != 1) throw std::runtime_error("MSysObjects definition too long");

  // Usage maps: row 0 MSysObjects, row i+1 table i, then the empty map.
  auto map = [&](uint32_t from, size_t count) {
    Bytes m(5 + (total + 7) / 8, 0);
    for (size_t k = 0; k < count; ++k) m[5 + (from + k) / 8] |= static_cast<uint8_t>(1u << ((from + k) % 8));
    return m;
  };
  std::vector<Bytes> maps;
  maps.push_back(map(msysFirst, msysData.size()));
  for (const auto& pl : placed)
    maps.push_back(map(pl.def + static_cast<uint32_t>(pl.defPages.size()), pl.dataPages.size()));
  maps.push_back(map(0, 0));
  Page mp(kPage, 0);
  mp[0] = 0x01;
  mp[1] = 0x01;
  size_t end = kPage;
  for (size_t k = 0; k < maps.size(); ++k) {
    end -= maps[k].size();
    if (end < 14 + 2 * (k + 1)) throw std::runtime_error("too many tables for one map page");
    std::copy(maps[k].begin(), maps[k].end(), mp.begin() + static_cast<long>(end));
    Put16(&mp[14 + 2 * k], static_cast<uint32_t>(end));
  }
  Put16(&mp[12], static_cast<uint32_t>(maps.size()));

  std::string out;
  out.reserve(static_cast<size_t>(total) * kPage);
  auto add = [&](const Page& p) { out.append(p.begin(), p.end()); };
  add(HeaderPage());
  add(Page(kPage, 0));
  add(msysDef[0]);
  add(mp);
  for (const auto& pl : placed) {
    for (const auto& p : pl.defPages) add(p);
    for (const auto& p : pl.dataPages) add(p);
  }
  for (const auto& p : msysData) add(p);
  return out;
}

void WriteJet4(const std::string& path, const std::vector<Table>& tables) {
  const std::string bytes = Jet4File(tables);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace jetfixture
