// A check-list workbook as openpyxl reads it: the sheet names and, per
// non-empty cell, its value, horizontal alignment, number format and the
// line styles of its four sides. Superscript and subscript runs of a rich
// text show as ^{..} and _{..} (read from the shared strings, which this
// openpyxl flattens).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"

namespace checklistbook {

// One cell as text. The value is what Python's str gives, so a formula stays its own text, such as
// =SUM(F34:F36), and a line break shows as a backslash and an n. A cell that has only a border is
// kept too, with an empty value.
struct Cell {
  std::string value, align, numFormat;
  std::string left, top, right, bottom;  // "thin", "medium", "hair" or empty
};

struct Book {
  std::vector<std::string> sheets;
  std::map<std::string, Cell> cells;  // by "sheet!A1"
  std::string V(const std::string& at) const {
    auto it = cells.find(at);
    return it == cells.end() ? std::string("<none>") : it->second.value;
  }
  // The whole text has to parse: "12 mm" or an empty value adds a test failure, but the test runs
  // on with whatever strtod made of it.
  double N(const std::string& at) const {
    const std::string v = V(at);
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    EXPECT_TRUE(!v.empty() && end && *end == 0) << at << " is not a number: " << v;
    return d;
  }
  // An absent cell gives the one shared empty Cell, so the reference stays valid; an expected
  // empty side or alignment therefore also holds where there is no cell.
  const Cell& At(const std::string& at) const {
    static const Cell none;
    auto it = cells.find(at);
    return it == cells.end() ? none : it->second;
  }
};

// The workbooks read in one run of python (each run imports openpyxl anew).
inline std::vector<Book> Read(const std::vector<std::string>& paths) {
  std::vector<Book> books;
  const std::string py = testsupport::OpenpyxlPython();
  testsupport::TempDir dir;
  const std::string script = dir.Str() + "/read.py", out = dir.Str() + "/out.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before python starts.
  std::ofstream(script) << R"PY(import sys, zipfile, re, openpyxl
def book(path):
    marked = {}
    with zipfile.ZipFile(path) as z:
        if "xl/sharedStrings.xml" in z.namelist():
            x = z.read("xl/sharedStrings.xml").decode("utf-8")
            for si in re.findall(r"<si>(.*?)</si>", x, re.S):
                runs = re.findall(r"<r>(.*?)</r>", si, re.S)
                if not runs:
                    continue
                plain, mark = "", ""
                for r in runs:
                    t = "".join(re.findall(r"<t[^>]*>(.*?)</t>", r, re.S))
                    t = t.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
                    plain += t
                    if 'vertAlign val="superscript"' in r:
                        mark += "^{" + t + "}"
                    elif 'vertAlign val="subscript"' in r:
                        mark += "_{" + t + "}"
                    else:
                        mark += t
                marked[plain] = mark
    b = openpyxl.load_workbook(path)
    print("S\t" + "|".join(b.sheetnames))
    def side(s):
        return s.style or ""
    for ws in b.worksheets:
        for row in ws.iter_rows():
            for c in row:
                v = c.value
                bd = c.border
                has_border = any(side(s) for s in (bd.left, bd.top, bd.right, bd.bottom))
                if (v is None or v == "") and not has_border:
                    continue
                if v is None:
                    v = ""
                if isinstance(v, str) and v in marked:
                    v = marked[v]
                v = str(v).replace("\n", "\\n")
                print("\t".join(["C", ws.title + "!" + c.coordinate, v, c.alignment.horizontal or "", c.number_format,
                                 side(bd.left), side(bd.top), side(bd.right), side(bd.bottom)]))
for path in sys.argv[1:]:
    print("B")
    book(path)
)PY";
  std::string files;
  for (const std::string& p : paths) files += " '" + p + "'";
  EXPECT_EQ(std::system((py + " " + script + files + " > " + out).c_str()), 0);
  std::ifstream in(out);
  // A line B opens a book, S lists its sheets and C gives one cell; output before the first B is
  // passed over.
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> f;
    std::istringstream s(l);
    for (std::string x; std::getline(s, x, '\t');) f.push_back(x);
    if (f.size() == 1 && f[0] == "B") {
      books.emplace_back();
    } else if (books.empty()) {
      continue;
    } else if (f.size() == 2 && f[0] == "S") {
      std::istringstream n(f[1]);
      for (std::string x; std::getline(n, x, '|');) books.back().sheets.push_back(x);
    } else if (f.size() >= 5 && f[0] == "C") {
      // getline yields no field after a last tab, so a cell without a bottom line arrives with
      // eight fields; the padding to nine keeps f[8] valid. The order must match the script's
      // print: value, alignment, format, left, top, right, bottom.
      f.resize(9);
      books.back().cells[f[1]] = {f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
    }
  }
  // If python fails part way, the books it did not reach are added empty, so callers may index the
  // result by path.
  books.resize(paths.size());
  return books;
}

// front() is valid because the result has one book per path, even after a failed run.
inline Book Read(const std::string& path) { return std::move(Read(std::vector<std::string>{path}).front()); }

}  // namespace checklistbook
