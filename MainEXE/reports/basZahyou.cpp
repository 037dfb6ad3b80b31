#include "MainEXE/reports/basZahyou.h"

#include <array>
#include <functional>

#include "MainEXE/reports/basWordOut.h"
#include "platform/vb/vb.h"

namespace basZahyou {

namespace {

constexpr int kPageLines = 37;
constexpr double kRow = 700;

// One part of a table: the rows with their point (or entry) numbers, 1-based,
// 0 for an empty cell; whether a page ends before it and after it.
struct Part {
  bool breakBefore = false;
  std::vector<std::array<int, 4>> rows;
  bool breakAfter = false;
};

// The parts of a line of n points from the line counter, which moves on.
std::vector<Part> PlanLine(int n, int& counter) {
  std::vector<Part> parts;
  if (n == 0) return parts;
  const int R = RowCount(n);
  int left = R, written = 0;
  int m = kPageLines - counter;
  bool breakFirst = false;
  if (m - 3 < 5 && R > m - 3) {
    breakFirst = true;
    counter = 2;
    m = 35;
  }
  do {
    Part p;
    p.breakBefore = breakFirst;
    breakFirst = false;
    m -= 3;
    counter += 3;
    int rows;
    if (m > left) {
      rows = n - written <= 5 ? n - written : left;
      left = 0;
    } else {
      rows = m;
      left -= m;
    }
    for (int k = 1; k <= rows; ++k) {
      std::array<int, 4> r{};
      for (int c = 0; c < 3; ++c) {
        const int q = written + c * rows + k;
        r[static_cast<size_t>(c)] = q <= n ? q : 0;
      }
      p.rows.push_back(r);
      ++counter;
    }
    written += 3 * rows;
    if (counter >= kPageLines) {
      p.breakAfter = true;
      counter = 2;
    }
    m = kPageLines;
    parts.push_back(std::move(p));
  } while (left > 0 && written < n);
  return parts;
}

// The strata with a soil class: number (index + 1) and name.
std::vector<std::pair<int, std::string>> Strata(const TerrainData& t) {
  std::vector<std::pair<int, std::string>> e;
  for (int i = 0; i < kStrata; ++i)
    if (t.TisouDoshituNo[static_cast<size_t>(i)] != 0) e.emplace_back(i + 1, t.TisouName[static_cast<size_t>(i)]);
  return e;
}

// The strata table: never split; a page break before it when it does not fit.
Part PlanStrata(int K, int& counter) {
  Part p;
  if (K == 0) return p;
  const int R = K <= 5 ? K : std::min(6, (K + 3) / 4);
  const int room = kPageLines - counter - 3;
  if (room < 5 && R > room) {
    p.breakBefore = true;
    counter = 2;
  }
  counter += 3;
  for (int k = 1; k <= R; ++k) {
    std::array<int, 4> r{};
    if (K <= 5) r[0] = k;
    else
      for (int j = 0; j < 4; ++j) {
        const int e = j * R + k;
        r[static_cast<size_t>(j)] = e <= K ? e : 0;
      }
    p.rows.push_back(r);
    ++counter;
  }
  return p;
}

const typZahyou& Point(const TerrainData& t, int line, int q) {
  return t.TikeiZahyou[static_cast<size_t>(line)][static_cast<size_t>(q - 1)];
}

std::string Shape(const TerrainData& t, int line, int q) {
  return GetKeijyouName((line == kSlipLine ? t.SuberiPointType : t.TeityakuPointType)[static_cast<size_t>(q - 1)]);
}

bool Arc(int line) { return line == kSlipLine || line == kAnchorageLine; }

}  // namespace

std::string GetKeijyouName(int16_t code) { return terrain::KeijyouName(code); }
std::string GetDoshitsuName(int16_t code) { return terrain::DoshitsuName(code); }
int16_t GetDoshitsuCode(const std::string& name) { return terrain::DoshitsuCode(name); }

std::vector<std::pair<int, std::string>> Lines(const TerrainData& t) {
  std::vector<std::pair<int, std::string>> l;
  l.emplace_back(kGroundLine, "地表面");
  for (int i = 0; i < 20; ++i)
    if (t.TikeiZahyouCount[static_cast<size_t>(kFirstStratumLine + i)] > 0)
      l.emplace_back(kFirstStratumLine + i, std::string("地層線") + "\xE2\x91" + static_cast<char>(0xA0 + i));
  l.emplace_back(kSlipLine, "すべり面");
  l.emplace_back(kAnchorageLine, "定着地盤");
  return l;
}

int RowCount(int n) { return n <= 5 ? n : (n + 2) / 3; }

// ------------------------------------------------------------ printed

namespace {

struct Printer {
  report::ReportEngine& e;
  const Input& in;
  int pageCounter = 0;

  void Form(const char* name) {
    e.FormName(name);
    e.PartName.clear();
  }

  void DrawPageFrame(int page) {
    Form("Zahyou2ページ.jfm");
    e.TopMargin = 0;
    if (in.printPageNo) e.SetFieldText("ページ", static_cast<int32_t>(page));
    e.DrawForm();
  }
  // Ends a page inside a table: its frame, then the next page from the top.
  void PageEnd(int page) {
    DrawPageFrame(page);
    e.NewPage();
    e.TopMargin = kRow;
  }

  void Rows(const Part& p, const char* block, const std::function<void(const std::array<int, 4>&)>& fill) {
    for (const auto& r : p.rows) {
      Form("Zahyou2.jfm");
      e.PartSelector = 0;
      e.PartName = block;
      fill(r);
      e.DrawForm();
      e.TopMargin = e.TopMargin + kRow;
    }
    Form("Zahyou2.jfm");
    e.PartName = "UnderLine";
    e.DrawForm();
  }

  int Line(int line, const std::string& title, int& counter) {
    const TerrainData& t = *in.t;
    const int n = t.TikeiZahyouCount[static_cast<size_t>(line)];
    int ends = 0;
    for (const Part& p : PlanLine(n, counter)) {
      if (p.breakBefore) PageEnd(pageCounter + ++ends);
      e.TopMargin = e.TopMargin + 3 * kRow;
      e.LeftMargin = 0;
      Form("Zahyou2.jfm");
      e.PartSelector = 0;
      e.PartName = Arc(line) ? "TitleEnko" : "Title";
      e.SetFieldText("ZahyouTitle", title);
      e.DrawForm();
      Rows(p, Arc(line) ? "GyouEnko" : "Gyou", [&](const std::array<int, 4>& r) {
        for (int c = 0; c < 3; ++c) {
          const int q = r[static_cast<size_t>(c)];
          if (q == 0) continue;
          const std::string s = std::to_string(c + 1);
          e.SetFieldText("No" + s, std::to_string(q));
          e.SetFieldText("X" + s, vb::CStr(Point(t, line, q).X));
          e.SetFieldText("Y" + s, vb::CStr(Point(t, line, q).Y));
          if (Arc(line)) e.SetFieldText("Keijyou" + s, Shape(t, line, q));
        }
      });
      if (p.breakAfter) PageEnd(pageCounter + ++ends);
    }
    return ends;
  }

  int Tisou(int& counter) {
    const auto strata = Strata(*in.t);
    const Part p = PlanStrata(static_cast<int>(strata.size()), counter);
    if (p.rows.empty()) return 0;
    int ends = 0;
    if (p.breakBefore) {
      PageEnd(pageCounter + 1);
      ends = 1;
    }
    e.TopMargin = e.TopMargin + 3 * kRow;
    Form("Zahyou2.jfm");
    e.PartSelector = 0;
    e.PartName = "TitleTisou";
    e.DrawForm();
    Rows(p, "GyouTisou", [&](const std::array<int, 4>& r) {
      for (int c = 0; c < 4; ++c) {
        const int k = r[static_cast<size_t>(c)];
        if (k == 0) continue;
        const std::string s = std::to_string(c + 1);
        e.SetFieldText("No" + s, std::to_string(strata[static_cast<size_t>(k - 1)].first));
        e.SetFieldText("Tisou" + s, strata[static_cast<size_t>(k - 1)].second);
      }
    });
    return ends;
  }
};

}  // namespace

int16_t PrintZahyou(report::ReportEngine& e, const Input& in) {
  e.TopMargin = 0;
  e.LeftMargin = 0;
  e.FormPath(in.folder);
  e.FormName("Zahyou2.jfm");
  e.CharOverFlow = 1;
  e.PrintMode = 2;
  e.Start();
  Printer p{e, in};
  e.TopMargin = 2 * kRow;
  e.PartSelector = 0;
  e.PartName = "Header";
  e.DrawForm();
  e.TopMargin = kRow;
  int counter = 2;
  for (const auto& [line, title] : Lines(*in.t)) p.pageCounter += p.Line(line, title, counter);
  p.pageCounter += p.Tisou(counter);
  p.pageCounter += 1;
  p.DrawPageFrame(p.pageCounter);
  const int16_t pages = static_cast<int16_t>(p.pageCounter);
  e.End();
  return pages;
}

// ------------------------------------------------------------ Word

namespace {


using basWordOut::Insert;
const auto& ZahyouTag = basWordOut::Replace;

void WordLine(word::KorvelWord& w, const TerrainData& t, int line, const std::string& title, int& counter) {
  const int n = t.TikeiZahyouCount[static_cast<size_t>(line)];
  for (const Part& p : PlanLine(n, counter)) {
    if (p.breakBefore) w.InsertPageBreak();
    Insert(w, Arc(line) ? "Zahyou2_TitleEnko.doc" : "Zahyou2_Title.doc");
    ZahyouTag(w, "#ZahyouTitle#", title);
    for (const auto& r : p.rows) {
      Insert(w, Arc(line) ? "Zahyou2_GyouEnko.doc" : "Zahyou2_Gyou.doc");
      for (int c = 0; c < 3; ++c) {
        const int q = r[static_cast<size_t>(c)];
        if (q == 0) continue;
        const std::string s = std::to_string(c + 1);
        ZahyouTag(w, "#No" + s + "#", std::to_string(q));
        ZahyouTag(w, "#X" + s + "#", vb::Format(Point(t, line, q).X, "0.000"));
        ZahyouTag(w, "#Y" + s + "#", vb::Format(Point(t, line, q).Y, "0.000"));
        if (Arc(line)) ZahyouTag(w, "#Keijyou" + s + "#", Shape(t, line, q));
      }
      w.EndBlock();
    }
    // Each row is a table of its own here: the line goes under the last.
    w.SetRowBorder(w.TableRowCount(), -3, 6);
    if (p.breakAfter) w.InsertPageBreak();
  }
}

}  // namespace

void WordOutZahyouBody(word::KorvelWord& w, const Input& in) {
  const TerrainData& t = *in.t;
  w.SetTemplateFolder(in.folder);
  Insert(w, "Zahyou2_Header.doc");
  int counter = 2;
  for (const auto& [line, title] : Lines(t)) WordLine(w, t, line, title, counter);
  const auto strata = Strata(t);
  const Part p = PlanStrata(static_cast<int>(strata.size()), counter);
  if (!p.rows.empty()) {
    if (p.breakBefore) w.InsertPageBreak();
    Insert(w, "Zahyou2_TitleTisou.doc");
    for (const auto& r : p.rows) {
      Insert(w, "Zahyou2_GyouTisou.doc");
      for (int c = 0; c < 4; ++c) {
        const int k = r[static_cast<size_t>(c)];
        if (k == 0) continue;
        const std::string s = std::to_string(c + 1);
        ZahyouTag(w, "#No" + s + "#", std::to_string(strata[static_cast<size_t>(k - 1)].first));
        ZahyouTag(w, "#Tisou" + s + "#", strata[static_cast<size_t>(k - 1)].second);
      }
      w.EndBlock();
    }
    w.SetRowBorder(w.TableRowCount(), -3, 6);
  }
  if (in.printPageNo) w.SetPageNumbers(1, 0);
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 297, 210);
}

void WordOutZahyou(word::KorvelWord& w, const Input& in) {
  basWordOut::RunDocument(w, [&] { WordOutZahyouBody(w, in); });
}

}  // namespace basZahyou
