// Turns the text sources under data/program into the delivered files:
//   datagen ini <utf8 source> <cp932 target>
//   datagen db  <sql script>  <sqlite database>
//   datagen sheet <text source> <catalogue sheet>
//   datagen copy <source> <target>
//   datagen html <utf8 html> <page>          (style sheets it links put inline)
//   datagen mht  <utf8 html> <web archive>   (the same page as the one part of
//                                             a web archive, for the help windows)
// Targets are written beside and renamed, so an interrupted build never
// leaves half a file.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>
#include <string>

#include "platform/sheet/Sheet.h"
#include "platform/sheet/SheetFile.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;

static std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

static void Spit(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

static void MakeDb(const fs::path& sql, const fs::path& target) {
  std::string script = Slurp(sql);
  fs::create_directories(target.parent_path());
  fs::path tmp = target;
  tmp += ".tmp";
  fs::remove(tmp);
  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + tmp.string());
  char* err = nullptr;
  std::string all = "BEGIN;\n" + script + "\nCOMMIT;";
  int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) {
    fs::remove(tmp);
    throw std::runtime_error(sql.string() + ": " + msg);
  }
  fs::rename(tmp, target);
}

static std::string Base64(const std::string& bytes) {
  static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16) |
                       (i + 1 < bytes.size() ? static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 : 0) |
                       (i + 2 < bytes.size() ? static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2])) : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

static std::string Lines76(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i += 76) out += s.substr(i, 76) + "\r\n";
  return out;
}

// The page with every <link rel="stylesheet" href="..."> replaced by the
// sheet's text, so that the delivered page stands alone.
static std::string InlineStyles(const fs::path& html) {
  std::string page = Slurp(html);
  const std::string open = "<link rel=\"stylesheet\" href=\"";
  for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
    const size_t nameEnd = page.find('"', at + open.size());
    const size_t tagEnd = page.find('>', at);
    if (nameEnd == std::string::npos || tagEnd == std::string::npos)
      throw std::runtime_error(html.string() + ": unclosed style sheet link");
    const std::string sheet = Slurp(html.parent_path() / page.substr(at + open.size(), nameEnd - at - open.size()));
    const std::string style = "<style>\n" + sheet + "</style>";
    page.replace(at, tagEnd + 1 - at, style);
    at += style.size();
  }
  return page;
}

// A web archive (MIME multipart/related) holding the page as its one part,
// the form the help browser windows open.
static std::string MakeMht(const fs::path& html) {
  const std::string page = InlineStyles(html);
  std::string title = html.stem().stem().string();
  const size_t t0 = page.find("<title>");
  const size_t t1 = page.find("</title>");
  if (t0 != std::string::npos && t1 != std::string::npos && t1 > t0) title = page.substr(t0 + 7, t1 - t0 - 7);
  const std::string boundary = "----=_KorvelHelpPart_000";
  const std::string location = "file:///Help/" + html.stem().stem().string() + ".htm";
  std::string out;
  out += "From: <Korvel18>\r\n";
  out += "Subject: =?utf-8?B?" + Base64(title) + "?=\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + boundary + "\"\r\n";
  out += "\r\n";
  out += "--" + boundary + "\r\n";
  out += "Content-Type: text/html; charset=\"utf-8\"\r\n";
  out += "Content-Transfer-Encoding: base64\r\n";
  out += "Content-Location: " + location + "\r\n";
  out += "\r\n";
  out += Lines76(Base64(page));
  out += "\r\n--" + boundary + "--\r\n";
  return out;
}

// A catalogue sheet from its text source (UTF-8, one line a record):
//   # ...                          comment
//   !cols<TAB>n    !rows<TAB>n     size of the sheet (before any row)
//   !type<TAB>t1<TAB>t2 ...        cell type of columns 1.. : check, text,
//                                  int, float:<decimals>
//   !colhead<TAB>h1<TAB>h2 ...     column headings (\n for a line break),
//                                  in the last column-header row
//   !hrows<TAB>n                   number of column-header rows (1 to 3)
//   !colhead1<TAB>h1<TAB>h2 ...    headings of the first column-header row
//   !span<TAB>col<TAB>row<TAB>cols<TAB>rows  joined cells; row h1 or h2 is
//                                  the first or second header row, column
//                                  rh1 the first of two row-header columns
//   !rowhead[<TAB>2]               the data lines begin with a row heading
//                                  (two: the first and the last row-header
//                                  column)
//   anything else                  the next data row, fields by TAB
static std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

static std::string Unescape(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

static void MakeSheet(const fs::path& src, const fs::path& target) {
  std::istringstream in(Slurp(src));
  sheet::Sheet s;
  int32_t rowHeads = 0;
  int32_t row = 0, lineNo = 0;
  std::string line;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(src.string() + ":" + std::to_string(lineNo) + ": " + why);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = Split(line);
    if (f[0] == "!cols" || f[0] == "!rows") {
      if (f.size() < 2) fail("size missing");
      int n = std::stoi(f[1]);
      if (f[0] == "!cols") s.SetMaxCols(n); else s.SetMaxRows(n);
    } else if (f[0] == "!type") {
      for (size_t c = 1; c < f.size(); ++c) {
        s.SetCol(static_cast<int32_t>(c));
        s.SetRow(-1);
        const std::string& t = f[c];
        if (t == "check") s.SetCellType(sheet::CellTypeCheckBox);
        else if (t == "text") s.SetCellType(sheet::CellTypeEdit);
        else if (t == "int") s.SetCellType(sheet::CellTypeInteger);
        else if (t.rfind("float:", 0) == 0) {
          s.SetCellType(sheet::CellTypeFloat);
          s.SetTypeFloatDecimalPlaces(static_cast<int16_t>(std::stoi(t.substr(6))));
        } else fail("unknown type " + t);
      }
    } else if (f[0] == "!hrows") {
      if (f.size() < 2) fail("count missing");
      s.SetColHeaderRows(std::stoi(f[1]));
    } else if (f[0] == "!colhead" || f[0] == "!colhead1") {
      // !colhead: the last column-header row; !colhead1: the first.
      const int32_t r = f[0] == "!colhead" ? 0 : sheet::kSpreadHeader;
      for (size_t c = 1; c < f.size(); ++c) s.SetText(static_cast<int32_t>(c), r, Unescape(f[c]));
    } else if (f[0] == "!span") {
      // column, row (h1 and h2 the header rows), columns, rows
      if (f.size() < 5) fail("span needs column, row, columns and rows");
      const int32_t r = f[2] == "h1" ? sheet::kSpreadHeader : f[2] == "h2" ? sheet::kSpreadHeader + 1 : std::stoi(f[2]);
      const int32_t c = f[1] == "rh1" ? sheet::kSpreadHeader : std::stoi(f[1]);
      s.AddCellSpan(c, r, std::stoi(f[3]), std::stoi(f[4]));
    } else if (f[0] == "!rowhead") {
      rowHeads = f.size() > 1 ? std::stoi(f[1]) : 1;
      if (rowHeads != 1 && rowHeads != 2) fail("one or two row headings");
      if (rowHeads == 2) s.SetRowHeaderCols(2);
    } else if (f[0][0] == '!') {
      fail("unknown directive " + f[0]);
    } else {
      ++row;
      if (row > s.MaxRows()) fail("more rows than !rows");
      const size_t first = static_cast<size_t>(rowHeads);
      if (f.size() < first) fail("row headings missing");
      if (rowHeads == 2) s.SetText(sheet::kSpreadHeader, row, Unescape(f[0]));
      if (rowHeads > 0) s.SetText(0, row, Unescape(f[first - 1]));
      if (f.size() - first > static_cast<size_t>(s.MaxCols())) fail("more fields than !cols");
      for (size_t c = first; c < f.size(); ++c) {
        const int32_t col = static_cast<int32_t>(c - first + 1);
        s.SetText(col, row, f[c]);
        if (!f[c].empty() && s.GetText(col, row).empty()) fail("field " + std::to_string(col) + " does not fit its column");
      }
    }
  }
  Spit(target, sheet::SheetWriter::Write(s));
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: datagen ini|db|sheet|copy|html|mht <source> <target>\n";
    return 2;
  }
  try {
    std::string mode = argv[1];
    if (mode == "ini") {
      std::string text = Slurp(argv[2]);
      // INI files are CRLF on the original platform; keep lines as written
      // but normalise line ends so the profile layer sees one form.
      std::string crlf;
      crlf.reserve(text.size() + text.size() / 16);
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') crlf += '\r';
        crlf += text[i];
      }
      Spit(argv[3], vb::ToCP932(crlf));
    } else if (mode == "db") {
      MakeDb(argv[2], argv[3]);
    } else if (mode == "sheet") {
      MakeSheet(argv[2], argv[3]);
    } else if (mode == "html") {
      Spit(argv[3], InlineStyles(argv[2]));
    } else if (mode == "mht") {
      Spit(argv[3], MakeMht(argv[2]));
    } else if (mode == "copy") {
      Spit(argv[3], Slurp(argv[2]));
    } else {
      std::cerr << "unknown mode " << mode << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
