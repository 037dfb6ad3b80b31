// The frames of the printed slope-frame report tests and the readers of
// the report engine's page trace.
#pragma once

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnData.h"
#include "reaction/report/PrnNori.h"

namespace noritest {

using namespace prndata;


// A frame designed by the allowable-stress method: two spans of 2.0 m each
// way, overhangs 0.5 m, one section 300 x 300 (d 225), D13 x 3 bars.
struct Frame {
  typHanInf h;
  typHan2Inf h2;
  std::array<hanresults::typPrnHari, 2> beams{};
  hanresults::NijiReportValues niji;
  ZivovReportValues zivov;
  PrnValues p;
  ReportState st;
  explicit Frame(int16_t type) {
    h.Type_Han = type;
    h.FukitukeZai = "モルタル";
    h.WakuCalcType = 1;
    h.Chikumei = "北地区";
    h.Sokusenmei = "No.12";
    h.Bikou = "法面";
    h.SekkeiAnchor = 300;
    h.Type_w = 0;
    for (int b = 1; b <= 2; ++b) {
      h.WakuKeijou[1][b] = 2;
      h.WakuKeijou[2][b] = 2.0f;
      h.WakuKeijou[3][b] = 0.5f;
      h.WakuKeijou[4][b] = 0.75f;
      h.DanmenKeijou[1][b] = 300;
      h.DanmenKeijou[2][b] = 300;
      h.DanmenKeijou[3][b] = 225;
      h.DanmenKeijou[4][b] = 75;
    }
    h.Shiatsu[1][1] = 18;
    h.Kyoyou[1] = {0.f, 0.f, 6.f, 0.33f, 0.f, 1.6f, 180.f};
    h.w = {0.f, 37.5f, 37.5f};
    h.Mmax = {15.f, 15.f, 12.5f};
    h.Smax = {45.f, 45.f, 40.f};
    h.mmaxc = {0.f, 15.f, 12.5f};
    h.mmaxa = {0.f, 7.5f, 6.25f};
    h.smaxc = {0.f, 45.f, 40.f};
    h.smaxa = {0.f, 37.5f, 35.f};
    h.As1 = {0.f, 420.5f, 350.25f};
    h.As2 = {0.f, 0.f, 0.f};
    for (auto& r : beams) {
      r.TekkinName = "D13";
      r.TekkinNum = 3;
      r.TekkinAs = 380.1f;
      r.TekkinMenseki = 126.7f;
      r.TekkinShuuchou = 120;
      r.SigmaS = 175.4f;
      r.SigmaC = 5.25f;
      r.TauC = 0.712f;
      r.TauO = 1.25f;
      r.StirrupName = "D10";
      r.StirrupNum = 2;
      r.StirrupMenseki = 71.33f;
      r.StirrupPitch = 150;
      r.ShearSc = 14580;
      r.ShearSs = 30420;
      r.StirrupAwReq = 120.5f;
      r.Keisuu = {1.267f, 0.00563f, 0.302f, 0.899f, 8.26f};
      r.IsOK = true;
      r.IsStirrupShear = true;
      r.List[1] = {"D13", 3, 380.1, "", 0, 0, "", 0, 0, 175.4, 0, 5.25, 0.712, 1.25, "D10", "150(300)", true, true};
      r.List[2] = {"D16", 2, 397.2, "", 0, 0, "", 0, 0, 181.5, 0, 5.6, 0.712, 1.5, "D10", "配置不可", false, false};
    }
    beams[1].SigmaS = 185.0f;  // over σsa 180: the horizontal check fails
    beams[1].IsOK = false;
  }
  // The limit-state objects a limit-state frame reports (empty: none).
  std::shared_ptr<CDataSeinouKeisuu> keisuu;
  std::shared_ptr<CResSeinou> res;
  std::shared_ptr<CResSeinouItem> item;
  std::shared_ptr<CResSeinouList> list;
  float invBeta = 0;  // 1/β of the vertical beam, as the load calculation leaves it
  void Load() {
    PrintSources s;
    s.invBeta = invBeta;
    s.han = &h;
    s.han2 = &h2;
    s.beams = &beams;
    s.niji = &niji;
    s.zivov = &zivov;
    s.seinouKeisuu = keisuu;
    s.resSeinou = res;
    s.resSeinouItem = item;
    s.resSeinouList = list;
    LoadPrintData(s, p);
  }
  // The engine may be the caller's (one that watches the fields set).
  report::PageList Print(int16_t kind, const std::string& dataPath, bool stirrups = true, int16_t unit = 2,
                         report::ReportEngine* engine = nullptr) {
    Load();
    st.Unit = unit;
    st.Kind = kind;
    report::ReportEngine own;
    report::ReportEngine& e = engine ? *engine : own;
    hanreport::PrinterSettings ps;
    ps.formFolder = dataPath + "form\\";
    ps.unit = unit;
    e.Start();
    hanreport::PrinterOut o(e, ps);
    PrnNori::NoriInput in;
    in.prn = &p;
    in.st = &st;
    in.han = &h;
    in.han2 = &h2;
    in.stirrupsPlaced = stirrups;
    in.dataPath = dataPath;
    PrnNori::Report(in, o).PrintReport();
    e.End();
    return e.TakePages();
  }
};

// The forms of each sheet, "name@top" in drawing order.
inline std::vector<std::string> Sheets(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& pg : pl.pages) {
    std::string s;
    for (const report::PlacedForm& f : pg.forms)
      s += (s.empty() ? "" : " ") + f.formName.substr(0, f.formName.size() - 4) + "@" +
           std::to_string(static_cast<int>(f.top));
    out.push_back(s);
  }
  return out;
}

// The text of a field on the n-th form of that name (0-based), or "<unset>".
inline std::string F(const report::PageList& pl, const std::string& form, const std::string& field, int n = 0) {
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* f : pg.FormsNamed(form + ".jfm"))
      if (n-- == 0) {
        const std::string* t = f->FieldText(field);
        return t ? *t : "<unset>";
      }
  return "<no form>";
}

// What stands right after a field on its row of the first form of that
// name: the first word of a fixed text, or the name of the (label) field.
inline std::string UnitAfter(const report::PageList& pl, const std::string& form, const std::string& field) {
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* f : pg.FormsNamed(form + ".jfm")) {
      const report::FormPage* page = f->Page();
      const report::FormItem* at = page ? page->Field(field) : nullptr;
      if (!at) return "<no field>";
      const report::FormItem* next = nullptr;
      for (const report::FormItem& it : page->items)
        if ((it.kind == report::ItemKind::Text || it.kind == report::ItemKind::Field) && it.y == at->y &&
            it.x > at->x && (!next || it.x < next->x))
          next = &it;
      if (!next) return "<nothing>";
      if (next->kind != report::ItemKind::Text) return next->name;
      const std::string& t = next->text;
      return t.substr(0, std::min(t.find(' '), t.find("　")));
    }
  return "<no form>";
}

inline void Keep(const report::PageList& pl, const std::string& stem) {
  for (size_t i = 0; i < pl.pages.size(); ++i)
    report::SavePagePng(pl, static_cast<int>(i),
                        QString::fromStdString(testsupport::PicturePath(stem + "-" + std::to_string(i + 1) + ".png").string()));
  report::WritePdf(pl, testsupport::PicturePath(stem + ".pdf").string());
}

// The width the report engine gives a text at a size in page units: a
// half-width character half an em, any other one em.
inline double TextEm(const std::string& s, double pt) {
  double w = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const bool halfKana = n == 3 && i + 1 < s.size() && c == 0xEF &&
                          (static_cast<unsigned char>(s[i + 1]) == 0xBD || static_cast<unsigned char>(s[i + 1]) == 0xBE);
    w += c < 0x80 || halfKana ? 0.5 : 1.0;
    i += n;
  }
  return w * pt * 35.2778;
}

// The filled fields of the printed pages whose text (its blanks too) is
// wider than the field, which the page then draws narrowed: "form field
// "text"" for each; a wrapped field goes on over its lines and is none.
inline std::vector<std::string> NarrowedFields(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms) {
      const report::FormPage* fp = f.Page();
      if (!fp) continue;
      for (const report::FormItem& it : fp->items) {
        if (it.kind != report::ItemKind::Field || it.wrap) continue;
        const std::string* t = f.FieldText(it.name);
        if (!t || t->empty()) continue;
        const double size = it.raised ? it.size * 0.6 : it.size;
        if (TextEm(*t, size) > it.w * 1.02)
          out.push_back(f.formName + " " + it.name + " \"" + *t + "\"");
      }
    }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The units of pages printed in the gravitational system: no fixed text of a
// form shows a force or a stress in SI units, and every unit field (named by
// its gravitational unit) shows a gravitational unit. Returns the number of
// unit fields seen.
inline int ExpectGravitationalUnits(const report::PageList& pl) {
  const auto si = [](const std::string& t) {
    for (const char* u : {"kN", "N/mm", "N･mm", "N･m"})
      if (t.find(u) != std::string::npos) return true;
    return false;
  };
  int units = 0;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms) {
      const report::FormPage* fp = f.Page();
      if (!fp) continue;
      for (const report::FormItem& it : fp->items) {
        if (it.kind == report::ItemKind::Text) { EXPECT_FALSE(si(it.text)) << f.formName << ": " << it.text; }
        if (it.kind != report::ItemKind::Field) continue;
        const bool unit = it.name.find("tf") != std::string::npos || it.name.find("kgf") != std::string::npos ||
                          it.name.rfind("cm", 0) == 0 || it.name.rfind("（cm", 0) == 0;
        if (!unit) continue;
        ++units;
        const std::string* t = f.FieldText(it.name);
        const std::string got = t ? *t : "<unset>";
        EXPECT_TRUE(!si(got) && got.find("mm") == std::string::npos &&
                    (got.find("tf") != std::string::npos || got.find("kgf") != std::string::npos ||
                     got.find("cm") != std::string::npos))
            << f.formName << ": " << it.name << " = " << got;
      }
    }
  return units;
}

// The chapter headings of a printed report in their order: a row that
// opens with the chapter number "節" followed by "．" and the chapter's
// title ("４．荷重"); a section ("４．３" + title) is none.
inline std::vector<std::string> ChapterHeadings(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms) {
      const report::FormPage* fp = f.Page();
      if (!fp) continue;
      for (size_t i = 0; i + 1 < fp->items.size(); ++i) {
        const report::FormItem& a = fp->items[i];
        const report::FormItem& b = fp->items[i + 1];
        if (a.kind != report::ItemKind::Field || a.name != "節" || b.kind != report::ItemKind::Text || b.y != a.y) continue;
        if (b.text.rfind("．", 0) != 0 || b.text.size() <= std::string("．").size()) continue;
        const bool before = std::any_of(fp->items.begin(), fp->items.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const report::FormItem& o) { return o.y == a.y && o.x < a.x; });
        if (before) continue;  // "１．" + number: a section of the chapter
        const std::string* n = f.FieldText("節");
        out.push_back((n ? *n : "?") + b.text);
      }
    }
  return out;
}

// The rows of a placed form, top to bottom: its texts and field values
// left to right.
inline std::vector<std::string> Lines(const report::PlacedForm& f) {
  const report::FormPage* fp = f.Page();
  if (!fp) return {};
  std::map<double, std::map<double, std::string>> rows;
  for (const report::FormItem& it : fp->items) {
    if (it.kind == report::ItemKind::Text) rows[it.y][it.x] += it.text;
    if (it.kind == report::ItemKind::Field)
      if (const std::string* v = f.FieldText(it.name)) rows[it.y][it.x] += *v;
  }
  std::vector<std::string> out;
  for (const auto& [y, items] : rows) {
    std::string line;
    for (const auto& [x, t] : items) line += t;
    out.push_back(line);
  }
  return out;
}

// The numbers of the chapter headings of the printed pages in their order,
// the fixed ones of a form's text and those of its number field alike: a
// row (texts and field values left to right) that opens with full-width
// digits and then "．" or an ideographic space, not followed by a digit
// ("２．設計条件", "８　押し抜き…"; "２．１ 形状寸法" is a section).
inline std::vector<int> ChapterNumbers(const report::PageList& pl) {
  static const std::string kDot = "．", kIdeo = "　";
  auto digit = [](const std::string& s, size_t i) {  // a full-width digit at i: its value, else -1
    return s.size() >= i + 3 && s.compare(i, 2, "\xEF\xBC") == 0 && static_cast<unsigned char>(s[i + 2]) >= 0x90 &&
                   static_cast<unsigned char>(s[i + 2]) <= 0x99
               ? static_cast<unsigned char>(s[i + 2]) - 0x90
               : -1;
  };
  std::vector<int> out;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms) {
      for (const std::string& line : Lines(f)) {
        size_t i = line.find_first_not_of(' ');
        if (i == std::string::npos) continue;
        int n = -1;
        for (int d; (d = digit(line, i)) >= 0; i += 3) n = (n < 0 ? 0 : n * 10) + d;
        if (n < 0) continue;
        while (i < line.size() && line[i] == ' ') ++i;
        const bool dot = line.compare(i, kDot.size(), kDot) == 0, ideo = line.compare(i, kIdeo.size(), kIdeo) == 0;
        if (!dot && !ideo) continue;
        i += kDot.size();
        while (i < line.size() && line[i] == ' ') ++i;
        if (digit(line, i) < 0) out.push_back(n);
      }
    }
  return out;
}

// The rows of the first form of that name as a reader reads them: texts
// and field values left to right, without blanks (half-width or
// ideographic), so a printed formula can be read with its numbers.
inline std::vector<std::string> Rows(const report::PageList& pl, const std::string& form) {
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* f : pg.FormsNamed(form + ".jfm")) {
      std::vector<std::string> out;
      for (const std::string& line : Lines(*f)) {
        std::string packed;
        for (size_t i = 0; i < line.size();) {
          if (line[i] == ' ') {
            ++i;
          } else if (line.compare(i, 3, "　") == 0) {
            i += 3;
          } else {
            packed += line[i++];
          }
        }
        out.push_back(packed);
      }
      return out;
    }
  return {};
}

// True when the chapters count 1, 2, 3, ... in order, each number once.
inline ::testing::AssertionResult CountedThrough(const std::vector<int>& numbers) {
  for (size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != static_cast<int>(i) + 1)
      return ::testing::AssertionFailure() << "chapters " << ::testing::PrintToString(numbers);
  return ::testing::AssertionSuccess();
}

// True when no chapter number heads two chapters.
inline ::testing::AssertionResult EachChapterNumberOnce(const std::vector<std::string>& headings) {
  std::set<std::string> numbers;
  for (const std::string& h : headings) {
    const std::string n = h.substr(0, h.find("．"));
    if (!numbers.insert(n).second) {
      std::string all;
      for (const std::string& x : headings) all += x + " / ";
      return ::testing::AssertionFailure() << "chapter " << n << " twice: " << all;
    }
  }
  return ::testing::AssertionSuccess();
}

class PrnNoriTest : public ::testing::Test {
 protected:
  void SetUp() override { report::ClearFormCache(); }
  std::string Data() const { return pf_.Path().string() + "/HanData\\"; }
  testsupport::TestProgramFolder pf_;
};

}  // namespace noritest
