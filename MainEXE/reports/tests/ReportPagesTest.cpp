// Where the printed simple report and the coordinate tables break their
// pages: 37 stage rows to a table page; a coordinate table that would keep
// fewer than 5 rows after its title starts a new page, a longer line goes
// on over parts with the title again; every point written once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MainEXE/reports/KaniReport.h"
#include "MainEXE/reports/basWordOut.h"
#include "MainEXE/reports/basZahyou.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

std::string Delivered(const char* sub) { return (testsupport::DeliveredProgramDir() / sub).string() + "/"; }

// Stage rows per page (by their numbers) of the printed simple report.
TEST(ReportPages, SimpleReportStageTablesOf37Rows) {
  struct Case {
    int stages;
    std::vector<int> perPage;  // stage rows on the pages after the first
  } cases[] = {{37, {37}}, {38, {37, 1}}, {74, {37, 37}}, {75, {37, 37, 1}}, {101, {37, 37, 27}}};  // 101 the most
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stages);
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.formFolder = Delivered("KorvelData/form");
    in.row.intKekkaType = 2;
    in.bodyLen = 4.5;
    for (int i = 0; i < c.stages; ++i) in.stages.push_back({1.25, 5.75, 30});
    report::ReportEngine e;
    const int16_t count = basPreview::PrintSimpleReport(e, 100, in);
    const report::PageList pages = e.TakePages();
    ASSERT_EQ(pages.pages.size(), c.perPage.size() + 1);
    EXPECT_EQ(count, static_cast<int16_t>(pages.pages.size()));
    EXPECT_EQ(kani::CountSimpleReportPages(c.stages), count);
    int next = 1;
    for (size_t p = 0; p < c.perPage.size(); ++p) {
      const auto rows = pages.pages[p + 1].FormsNamed("簡易報告書2枠.jfm");
      ASSERT_EQ(static_cast<int>(rows.size()), c.perPage[p]) << "page " << p + 2;
      for (const report::PlacedForm* r : rows) EXPECT_EQ(*r->FieldText("dansu"), std::to_string(next++));
      // The totals close the last page only.
      EXPECT_EQ(pages.pages[p + 1].FormsNamed("簡易報告書2合計.jfm").size(), p + 1 == c.perPage.size() ? 1u : 0u);
    }
    // The free lengths of every stage add up: 1.25 m a stage.
    const std::string* total = pages.pages.back().Field("簡易報告書2合計.jfm", "jiyuutyou_kei");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(vb::Val(*total), 1.25 * c.stages);
  }
}

// The Word row table of the simple report: pages of 37 rows, each a table
// of its own; only the last keeps its totals row and the averaging note;
// every row is listed once and the totals add them all (1.25 m a row).
TEST(ReportPages, SimpleReportWordRowTablesOf37Rows) {
  struct Case {
    int stages, tables;
    const char* total;
  } cases[] = {{37, 1, "46.25"}, {38, 2, "47.50"}, {75, 3, "93.75"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stages);
    testsupport::TempDir dir;
    word::KorvelWord w;
    w.OutputPath = (dir.Path() / "kani.docx").string();
    w.BeginOutput();
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.bodyLen = 4.5;
    in.avgSlope = "30.5";
    in.avgKind = "単純平均";
    for (int i = 0; i < c.stages; ++i) in.stages.push_back({1.25, 5.75, 30});
    basWordOut::KaniReportLengthTable(w, in);
    ASSERT_EQ(w.LastErrorText(), "");
    EXPECT_EQ(w.TableCount(), c.tables);
    std::map<std::string, int> lines;
    const std::string text = w.PlainText();
    for (size_t a = 0, e; a < text.size(); a = e + 1) {
      e = text.find('\n', a);
      if (e == std::string::npos) e = text.size();
      ++lines[text.substr(a, e - a)];
    }
    EXPECT_EQ(lines["1.25"], c.stages);
    EXPECT_EQ(lines["5.75"], c.stages);
    EXPECT_EQ(lines[std::to_string(c.stages)], 1);
    EXPECT_EQ(lines["合計"], 1);
    EXPECT_EQ(lines[c.total], 1);
    EXPECT_EQ(lines["※各段のすべり面勾配の総和を段数で除した角度"], 1);
    w.AbortOutput(1);
  }
}

// The head row of every kind of result names the force column "Td (kN/本)"
// (the forms are the anchor report's, whose head leaves it to this field).
TEST(ReportPages, SimpleReportResultHeadNamesTheForceColumn) {
  const std::map<int16_t, const char*> heads{{0, "KTB1-2.jfm"}, {1, "共通C-21.jfm"}, {2, "共通C-21.jfm"},
                                             {3, "共通C-41.jfm"}, {4, "共通C-41.jfm"}, {5, "共通C-RSI1.jfm"},
                                             {6, "共通C-41.jfm"}, {7, "共通C-21.jfm"}, {8, "共通C-21.jfm"}};
  for (const auto& [kind, form] : heads) {
    SCOPED_TRACE(kind);
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.formFolder = Delivered("KorvelData/form");
    in.row.intKekkaType = kind;
    in.stages.push_back({1.25, 5.75, 30});
    report::ReportEngine e;
    basPreview::PrintSimpleReport(e, 100, in);
    const report::PageList pages = e.TakePages();
    const std::string* head = nullptr;
    for (const report::Page& p : pages.pages)
      if (!head) head = p.Field(in.formFolder + form, "単位");
    ASSERT_NE(head, nullptr) << form;
    EXPECT_EQ(*head, "Td (kN/本)");
  }
}

// The unit texts of the printed simple report follow the project, as the
// values beside them do: a gravitational case prints its tf and kgf/cm2
// (5.1 kgf/cm2 is the 0.5 N/mm2 of the SI element) under their own units.
TEST(ReportPages, SimpleReportUnitsFollowTheProject) {
  struct Case {
    int16_t unit, kind;
    uint8_t assType;
    const char *prUnit, *stress, *tdHead, *bForm, *tauField, *tau;
  } cases[] = {
      {1, 2, 0, "kN/m", "N/mm", "Td (kN/本)", "共通B-1.jfm", "τ_SI", "0.50"},
      {0, 2, 0, "tf/m", "kgf/cm", "Td (tf/本)", "共通B-1.jfm", "τ_SI", "5.10"},
      {1, 2, 1, "kN/m", "N/mm", "Td (kN/本)", "共通B-2.jfm", "τa_SI", "0.30"},
      {0, 2, 1, "tf/m", "kgf/cm", "Td (tf/本)", "共通B-2.jfm", "τa_SI", "3.00"},
      // The RSI friction times its rate 1.2: 0.5 x 1.2 = 0.60; 5.1 x 1.2 = 6.12.
      {1, 5, 0, "kN/m", "N/mm", "Td (kN/本)", "共通B-RSI1.jfm", "τ", "0.60"},
      {0, 5, 0, "tf/m", "kgf/cm", "Td (tf/本)", "共通B-RSI1.jfm", "τ", "6.12"},
  };
  const std::map<int16_t, const char*> heads{{2, "共通C-21.jfm"}, {5, "共通C-RSI1.jfm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " kind " << c.kind << " type " << int{c.assType});
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.formFolder = Delivered("KorvelData/form");
    in.unit = c.unit;
    in.anc.bytAssType = c.assType;
    in.anc.usrCond[0].sngResFri = 5.1f;
    in.anc.usrCond[1].sngResFri = 0.5f;
    in.anc.usrCond[0].sngStrsFri = 3.0f;
    in.anc.usrCond[1].sngStrsFri = 0.3f;
    in.anc.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
    in.anc.usrTENDONDetail[0].RSI_TauR = 1.2f;
    in.row.intKekkaType = c.kind;
    in.stages.push_back({1.25, 5.75, 30});
    report::ReportEngine e;
    basPreview::PrintSimpleReport(e, 100, in);
    const report::PageList pages = e.TakePages();
    auto field = [&](const std::string& form, const char* name) {
      for (const report::Page& p : pages.pages)
        if (const std::string* t = p.Field(in.formFolder + form, name)) return *t;
      return std::string("(not set)");
    };
    EXPECT_EQ(field("地すべり1-1.jfm", "単位"), c.prUnit);
    EXPECT_EQ(field(c.bForm, "記号1"), c.stress);
    EXPECT_EQ(field(c.bForm, "記号2"), c.stress);
    EXPECT_EQ(field(c.bForm, c.tauField), c.tau);
    EXPECT_EQ(field(heads.at(c.kind), "単位"), c.tdHead);
  }
}

struct Table {
  std::string title;
  std::vector<std::array<int, 4>> rows;  // point numbers, 0 empty
};

// The tables of each page, in order.
std::vector<std::vector<Table>> TablesByPage(const report::PageList& pages) {
  std::vector<std::vector<Table>> out;
  for (const report::Page& p : pages.pages) {
    std::vector<Table>& page = out.emplace_back();
    for (const report::PlacedForm& f : p.forms) {
      if (f.part == "Title" || f.part == "TitleEnko") page.push_back({*f.FieldText("ZahyouTitle"), {}});
      if (f.part == "TitleTisou") page.push_back({"地層", {}});
      if (f.part == "Gyou" || f.part == "GyouEnko" || f.part == "GyouTisou") {
        std::array<int, 4> r{};
        for (int c = 0; c < 4; ++c)
          if (const std::string* no = f.FieldText("No" + std::to_string(c + 1))) r[static_cast<size_t>(c)] = std::stoi(*no);
        page.back().rows.push_back(r);
      }
    }
  }
  return out;
}

TerrainData Terrain(int ground, int slip, int strata) {
  TerrainData t;
  auto line = [&t](int l, int n) {
    t.TikeiZahyouCount[static_cast<size_t>(l)] = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) t.TikeiZahyou[static_cast<size_t>(l)][static_cast<size_t>(i)] = {i * 0.5, 10 + i * 0.25};
  };
  line(kGroundLine, ground);
  line(kSlipLine, slip);
  // Strata with a class: up to ten on every other index (numbers 1, 3,
  // 5, ...), more on every index.
  for (int i = 0; i < strata; ++i) {
    const size_t at = static_cast<size_t>(strata <= 10 ? 2 * i : i);
    t.TisouDoshituNo[at] = 2;
    t.TisouName[at] = "層" + std::to_string(i);
  }
  return t;
}

std::vector<std::vector<Table>> Print(const TerrainData& t, int16_t* count = nullptr) {
  report::ReportEngine e;
  basZahyou::Input in{&t, true, Delivered("KorvelAuto")};
  const int16_t n = basZahyou::PrintZahyou(e, in);
  if (count) *count = n;
  return TablesByPage(e.TakePages());
}

// Rows r of a part holding points from..to, three columns of r rows.
std::vector<std::array<int, 4>> Rows(int first, int r, int last) {
  std::vector<std::array<int, 4>> rows;
  for (int k = 0; k < r; ++k) {
    std::array<int, 4> row{};
    for (int c = 0; c < 3; ++c) {
      const int q = first + c * r + k;
      row[static_cast<size_t>(c)] = q <= last ? q : 0;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ReportPages, CoordinateTableRowsOfAFewPoints) {
  // Up to five points one a row; six points two rows of three.
  auto one = Print(Terrain(5, 6, 0));
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(one[0].size(), 2u);
  EXPECT_EQ(one[0][0].rows, (std::vector<std::array<int, 4>>{{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}}));
  EXPECT_EQ(one[0][1].title, "すべり面");
  EXPECT_EQ(one[0][1].rows, (std::vector<std::array<int, 4>>{{1, 3, 5, 0}, {2, 4, 6, 0}}));
}

TEST(ReportPages, CoordinateTablesStartAndContinueOnTheRightPage) {
  struct Case {
    const char* what;
    int ground, slip, strata;
    std::vector<std::vector<std::pair<std::string, std::vector<std::array<int, 4>>>>> pages;
  };
  // 75 ground points take 25 rows: the counter ends at 2 + 3 + 25 = 30, so
  // 4 rows are left after a title.
  const Case cases[] = {
      {"15 slip points (5 rows) do not fit the 4 rows left: a new page", 75, 15, 0,
       {{{"地表面", Rows(1, 25, 75)}}, {{"すべり面", Rows(1, 5, 15)}}}},
      {"6 slip points (2 rows) fit", 75, 6, 0, {{{"地表面", Rows(1, 25, 75)}, {"すべり面", Rows(1, 2, 6)}}}},
      // 72 points: the counter at 29, 5 rows left after a title: the slip
      // surface starts there with 5 rows and goes on over the page.
      {"30 slip points split 5 + 5 rows", 72, 30, 0,
       {{{"地表面", Rows(1, 24, 72)}, {"すべり面", Rows(1, 5, 15)}}, {{"すべり面", Rows(16, 5, 30)}}}},
      // 200 points: 32 rows (96 points), 34 rows (102), then the last two
      // one to a row.
      {"a long line over three pages", 200, 0, 0,
       {{{"地表面", Rows(1, 32, 96)}}, {{"地表面", Rows(97, 34, 198)}}, {{"地表面", {{199, 0, 0, 0}, {200, 0, 0, 0}}}}}},
      // The strata table: 6 strata in two rows of four columns, on the page
      // when they fit the 4 rows left; 20 strata (5 rows) go to a new page.
      {"six strata fit", 75, 0, 6, {{{"地表面", Rows(1, 25, 75)}, {"地層", {{1, 5, 9, 0}, {3, 7, 11, 0}}}}}},
      {"twenty strata do not", 75, 0, 20,
       {{{"地表面", Rows(1, 25, 75)}}, {{"地層", {{1, 6, 11, 16}, {2, 7, 12, 17}, {3, 8, 13, 18}, {4, 9, 14, 19}, {5, 10, 15, 20}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int16_t count = 0;
    const auto got = Print(Terrain(c.ground, c.slip, c.strata), &count);
    EXPECT_EQ(count, static_cast<int16_t>(c.pages.size()));
    ASSERT_EQ(got.size(), c.pages.size());
    for (size_t p = 0; p < got.size(); ++p) {
      ASSERT_EQ(got[p].size(), c.pages[p].size()) << "page " << p + 1;
      for (size_t i = 0; i < got[p].size(); ++i) {
        EXPECT_EQ(got[p][i].title, c.pages[p][i].first) << "page " << p + 1;
        EXPECT_EQ(got[p][i].rows, c.pages[p][i].second) << "page " << p + 1 << " table " << i;
      }
    }
  }
}

// The document's text: a cell ends in "|", a paragraph in a line break, a
// page break is "\f".
std::string DocumentText(const std::string& docx) {
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  std::string out;
  for (size_t i = 0; i < xml.size();) {
    if (xml[i] != '<') {
      const size_t e = xml.find('<', i);
      out += xml.substr(i, e - i);
      i = e;
      continue;
    }
    const size_t e = xml.find('>', i);
    const std::string tag = xml.substr(i, e - i + 1);
    if (tag == "</w:p>") out += '\n';
    else if (tag == "</w:tc>") out += '|';
    else if (tag == "</w:tr>") out += '\n';
    else if (tag.find("w:type=\"page\"") != std::string::npos) out += '\f';
    i = e + 1;
  }
  // A cell's last paragraph ends with the cell.
  for (size_t at; (at = out.find("\n|")) != std::string::npos;) out.erase(at, 1);
  return out;
}

// The text of the Word simple report's conditions part written for a case.
std::string ConditionsText(const kani::Input& in) {
  testsupport::TempDir dir;
  word::KorvelWord w;
  w.OutputPath = (dir.Path() / "kani.docx").string();
  w.BeginOutput();
  basWordOut::KaniReportConditions(w, in);
  EXPECT_EQ(w.LastErrorText(), "");
  w.EndOutput();
  return DocumentText(w.OutputPath);
}

// Where the printed result block and the stage table stand: the
// pressure-dispersion kind (5) opens page 2 with the result at 1500 and
// puts the stage table under it at 2000; every other kind keeps its result
// on page 1 under the header (15500), the landslide blocks (2500 and 3000)
// and the condition block (3000), at 24000, and starts page 2 with the
// table at -500. A zoom of 50 halves the advances: 300 to the first row.
TEST(ReportPages, SimpleReportResultAndStageTablePlaces) {
  struct Case {
    int16_t kind;
    int32_t zoom;
    size_t resultPage;
    double resultTop, titleTop, firstRowTop;
  } cases[] = {{5, 100, 1, 1500, 2000, 2600}, {2, 100, 0, 24000, -500, 100}, {5, 50, 1, 1500, 2000, 2300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " zoom " << c.zoom);
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.formFolder = Delivered("KorvelData/form");
    in.row.intKekkaType = c.kind;
    in.stages.push_back({1.25, 5.75, 30});
    report::ReportEngine e;
    EXPECT_EQ(basPreview::PrintSimpleReport(e, c.zoom, in), 2);
    const report::PageList pages = e.TakePages();
    ASSERT_EQ(pages.pages.size(), 2u);
    const auto common = pages.pages[c.resultPage].FormsNamed(in.formFolder + "共通C.jfm");
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(pages.pages[1 - c.resultPage].FormsNamed(in.formFolder + "共通C.jfm").size(), 0u);
    EXPECT_DOUBLE_EQ(common[0]->top, c.resultTop);
    const auto title = pages.pages[1].FormsNamed("簡易報告書2タイトル.jfm");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_DOUBLE_EQ(title[0]->top, c.titleTop);
    const auto rows = pages.pages[1].FormsNamed("簡易報告書2枠.jfm");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0]->top, c.firstRowTop);
  }
}

// Nothing of the printed simple report is written over something else: an
// RSI case puts its result table and the stage table on one page (from
// 1500 and 2000), where the stage table's title stood over the result's
// value row, and its 37 rows brought the totals' note down over the page
// number. Each shown text is the rectangle of its item where its form is
// placed on the page.
TEST(ReportPages, SimpleReportTextsDoNotOverlap) {
  struct Box {
    double x0, y0, x1, y1;
    size_t form;
    std::string what;
  };
  // Every kind of result, each with the landslide blocks of every height.
  for (int16_t kind = 0; kind <= 8; ++kind)
    for (int blocks = 0; blocks < 3; ++blocks) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " blocks " << blocks);
      kani::Input in;
      in.anc.bytEffClamp = blocks == 1 ? 1 : 0;
      in.anc.sngAngFri = 0.5f;
      in.anc.bytCalType = blocks == 2 ? 1 : 0;
      in.pfs = blocks != 0;
      in.fo = blocks == 1;
      in.autoFolder = Delivered("KorvelAuto");
      in.formFolder = Delivered("KorvelData/form");
      in.row.intKekkaType = kind;
      in.row.Anckeikaku = 30;
      in.row.sngTd = 400;
      in.row.strKekkaTendon = "E5-4";
      in.row.sakukoukei = 135;
      in.row.mikakekei = 41.2f;
      in.row.Tei_lsa = 3.2f;
      in.row.Tei_lsaDash = 2.1f;
      in.row.Tei_la = 5.4f;
      in.row.Kettei_La = 5.5f;
      for (int i = 0; i < 37; ++i) in.stages.push_back({10.0 + i, 5.5, 30});
      in.bodyLen = 5.5;
      in.avgSlope = "30.00";
      in.avgKind = "単純平均";
      report::ReportEngine e;
      basPreview::PrintSimpleReport(e, 100, in);
      const report::PageList pages = e.TakePages();
      for (size_t p = 0; p < pages.pages.size(); ++p) {
        std::vector<Box> boxes;
        for (size_t n = 0; n < pages.pages[p].forms.size(); ++n) {
          const report::PlacedForm& f = pages.pages[p].forms[n];
          const report::FormPage* page = f.Page();
          if (!page) continue;
          for (const report::FormItem& it : page->items) {
            const std::string* shown = it.kind == report::ItemKind::Text    ? &it.text
                                       : it.kind == report::ItemKind::Field ? f.ItemText(it)
                                                                            : nullptr;
            if (!shown || shown->empty() || *shown == " ") continue;
            boxes.push_back({f.left + it.x, f.top + it.y, f.left + it.x + it.w, f.top + it.y + it.h, n,
                             f.formName.substr(f.formName.find_last_of("/\\") + 1) + " " + *shown});
          }
        }
        for (size_t a = 0; a < boxes.size(); ++a)
          for (size_t b = a + 1; b < boxes.size(); ++b) {
            const Box &u = boxes[a], &w = boxes[b];
            // A form's own items are laid out together; the fault is one
            // form drawn over another.
            const bool over = u.form != w.form && u.x0 < w.x1 && w.x0 < u.x1 && u.y0 < w.y1 && w.y0 < u.y1;
            EXPECT_FALSE(over) << "page " << p + 1 << ": " << u.what << " / " << w.what;
          }
      }
    }
}

// The conditions part of the Word simple report by kind of result: which
// templates, which tendon entry, which values with which roundings, and
// where the second part's page begins.
TEST(ReportPages, SimpleReportWordConditionsByResultKind) {
  kani::Input base;
  base.autoFolder = Delivered("KorvelAuto");
  typANCINF& a = base.anc;
  a.usrCond[0].sngDSafetyFac = 2.46f;  // "0.0": 2.5
  a.usrCond[1].sngDSafetyFac = 3.0f;   // never read
  a.usrCond[1].sngResFri = 0.456f;     // "0.00": 0.46
  a.usrCond[1].sngStrsFri = 1.26f;     // "0.0": 1.3
  a.usrCond[0].sngStrsFri = 9.9f;      // never read in SI
  a.sngPSafetyFac = 1.2f;
  a.usrTENDON[0].sngStrsAdh = {7.7f, 0};     // entry 0 has no allowable bond
  a.usrTENDON[1].sngStrsAdh = {7.7f, 0.8f};  // entry 1: 0.80
  a.usrTENDONDetail[1].RSI_TauR = 1.234f;    // "0.00": 1.23; "0.0": 1.2
  a.usrTENDONDetail[1].RSI_TauTa = 2.346f;   // "0.00": 2.35
  base.resultCount = 3;
  base.calcType = "フェレニウス式";
  base.pr = 300.04f;  // "0.0": 300.0
  TypKekka& k = base.row;
  k.Kankaku = 2.5;
  k.tatekankaku = 3;
  k.Dansuu = 4;
  k.Anckeikaku = 27.5;
  k.theta = 45.678;  // "0.00": 45.68
  k.sngTd = 321.25f;  // "0.0": 321.3 (half away from zero)
  k.Kettei_La = 6.25;  // "0.0": 6.3
  k.Tei_lsa = 3.456f;  // "0.00": 3.46
  k.Tei_la = 5.678f;   // "0.00": 5.68
  k.sakukoukei = 115;
  base.stages.push_back({1, 2, 30});

  struct Case {
    const char* what;
    int16_t kind, assType, caseNo;
    uint8_t clamp, calType;
    bool pfs, fo;
    std::vector<std::string> present, absent;
    // The last text of the first page, before the page break.
    std::string lastOfPage1;
  } cases[] = {
      // Case 7 of 3 results wraps round to entry 0: no allowable bond.
      // tan φ 0.5: arctan 26.5650512° -> 26.565. Type 1 with PFs and fo
      // both on takes the plain layout page, no PFs.
      {"anchor body of friction, entry 0", 2, 0, 7, 1, 1, true, true,
       {"0.5 (φ=26.565°)", "45.68", "300.0", "|－ (°)|", "|2.50 (m)|", "|3.00 (m)|", "|4 (段)|", "|27.5 (°)|",
        "|0.46 (N/mm2)|", "|2.5|", "見かけ周長", "|－ (mm)|", "|321.3 (kN/本)|", "|6.3 (m)|", "|3.46 (m)|", "|5.68 (m)|"},
       {"1.20", "0.80", "3.0|"},
       "|6.3 (m)|"},
      // Case 2 of 3 results: entry 1. The allowable friction 1.3 times the
      // increase ratio 1.23 is 1.599; the result block opens page 2, its
      // force passed as the number it is.
      {"pressure-dispersion type, allowable friction, entry 1", 5, 1, 2, 0, 0, true, false,
       {"|1.20|", "|1.599 (N/mm2) [増加率：1.2]|", "|2.35 (N/mm2)|", "|0.80 (N/mm2)|", "|321.25 (kN/本)|",
        "|3.46 (m)|", "|5.68 (m)|"},
       {"φ=", "0.46"},
       "|2.35 (N/mm2)|"},
      // The tendon-length kind with no calculable anchor body says so.
      {"KTB kind without an anchor body length", 0, 0, 1, 0, 0, false, false,
       {"|計算不能 (m)|", "|321.3|", "|3.46 (m)|"},
       {"|5.68 (m)|", "1.20"},
       "|6.3 (m)|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kani::Input in = base;
    in.row.intKekkaType = c.kind;
    in.anc.bytAssType = c.assType;
    in.caseNo = c.caseNo;
    in.anc.bytEffClamp = c.clamp;
    in.anc.sngAngFri = 0.5f;
    in.anc.bytCalType = c.calType;
    in.pfs = c.pfs;
    in.fo = c.fo;
    if (c.kind == 0) in.row.Tei_la = 0;
    const std::string text = ConditionsText(in);
    for (const std::string& t : c.present) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const std::string& t : c.absent) EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
    const size_t brk = text.find('\f');
    ASSERT_NE(brk, std::string::npos) << text;
    std::string page1 = text.substr(0, brk);
    while (page1.ends_with('\n')) page1.pop_back();
    EXPECT_TRUE(page1.ends_with(c.lastOfPage1)) << page1;
  }
}

// The Word simple report names its values in the project's units, as the
// printed one does: a gravitational case writes its tf and kgf/cm2 (the
// elements of unit 0) under tf/m, kgf/cm2 and tf/本, never the SI texts.
TEST(ReportPages, SimpleReportWordUnitsFollowTheProject) {
  struct Case {
    int16_t unit, kind;
    uint8_t assType;
    std::vector<std::string> present;
  } cases[] = {
      {1, 2, 0, {"|300.0 (kN/m)|", "|0.50 (N/mm2)|", "|0.80 (N/mm2)|", "|321.3 (kN/本)|"}},
      {0, 2, 0, {"|30.6 (tf/m)|", "|5.10 (kgf/cm2)|", "|8.00 (kgf/cm2)|", "|32.8 (tf/本)|"}},
      // The allowable friction of the project's element: 0.3 N/mm2, 3 kgf/cm2.
      {1, 2, 1, {"|0.3 (N/mm2)|", "|0.80 (N/mm2)|"}},
      {0, 2, 1, {"|3.0 (kgf/cm2)|", "|8.00 (kgf/cm2)|"}},
      // The friction times its rate 1.2: 0.5 x 1.2 = 0.6; 5.1 x 1.2 = 6.12.
      {1, 5, 0, {"|0.6 (N/mm2) [増加率：1.2]|", "|0.80 (N/mm2)|", "|2.00 (N/mm2)|", "|321.25 (kN/本)|"}},
      {0, 5, 0, {"|6.12 (kgf/cm2) [増加率：1.2]|", "|8.00 (kgf/cm2)|", "|2.00 (kgf/cm2)|", "|32.75 (tf/本)|"}},
      {0, 5, 1, {"|36 (kgf/cm2) [増加率：1.2]|"}},  // 30 x 1.2
      {1, 0, 0, {"設計アンカー力 Td (kN/本)|321.3|"}},
      {0, 0, 0, {"設計アンカー力 Td (tf/本)|32.8|"}},
      {0, 3, 0, {"設計アンカー力 Td (tf/本)|32.75|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " kind " << c.kind << " type " << int{c.assType});
    const bool si = c.unit == 1;
    kani::Input in;
    in.autoFolder = Delivered("KorvelAuto");
    in.unit = c.unit;
    in.pr = si ? 300.0f : 30.6f;
    in.anc.bytAssType = c.assType;
    in.anc.usrCond[0].sngResFri = 5.1f;
    in.anc.usrCond[1].sngResFri = 0.5f;
    in.anc.usrCond[0].sngStrsFri = c.kind == 5 ? 30.0f : 3.0f;
    in.anc.usrCond[1].sngStrsFri = 0.3f;
    in.anc.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
    in.anc.usrTENDONDetail[0].RSI_TauR = 1.2f;
    in.anc.usrTENDONDetail[0].RSI_TauTa = 2.0f;
    in.row.intKekkaType = c.kind;
    in.row.sngTd = si ? 321.25f : 32.75f;
    in.row.Tei_la = 5.0f;
    in.stages.push_back({1.25, 5.75, 30});
    const std::string text = ConditionsText(in);
    for (const std::string& t : c.present) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const char* t : si ? std::vector<const char*>{"tf/", "kgf"} : std::vector<const char*>{"kN", "N/mm"})
      EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
  }
}

}  // namespace

// A value set into a field its form lacks is dropped without a word: over
// the result kinds, the calculation and effect types, the bond kinds, both
// unit systems and a table of one and of two pages, every value the
// printed simple report sets stands on its form.
TEST(ReportPages, SimpleReportSetsEveryValueOnItsForm) {
  testsupport::LackingFieldsEngine e;
  for (int16_t unit : {0, 1})
    for (int16_t kind = 0; kind <= 8; ++kind)
      for (int k = 0; k < 24; ++k) {
        kani::Input in;
        in.autoFolder = Delivered("KorvelAuto");
        in.formFolder = Delivered("KorvelData/form");
        in.unit = unit;
        in.row.intKekkaType = kind;
        in.row.mikakekei = 12.5f;
        in.row.theta = 25;
        in.anc.bytCalType = static_cast<uint8_t>(k % 3);
        in.anc.bytEffClamp = static_cast<uint8_t>((k / 3) % 3);
        in.anc.bytAssType = static_cast<uint8_t>((k / 9) % 2);
        in.anc.IsSuiheiKaku = static_cast<int16_t>(k % 2 ? -1 : 0);
        in.anc.SuiheiKakudo = 20;
        in.anc.sngAngFri = 0.5f;
        for (auto& t : in.anc.usrTENDON) t.sngStrsAdh = {8.0f, 0.8f};
        in.pfs = k % 4 != 0;
        in.fo = k % 4 == 3;
        in.pr = 150;
        in.calcType = "計算";
        in.comment = "注記";
        in.avgKind = k % 3 == 0 ? "作図平均" : k % 3 == 1 ? "単純平均" : "";
        in.avgSlope = "25.00";
        in.bodyLen = 4.5;
        for (int i = 0; i < (k % 2 ? 3 : 40); ++i) in.stages.push_back({1.25, 5.75, 30});
        basPreview::PrintSimpleReport(e, 100, in);
      }
  for (const char* f : {"簡易報告書2枠.jfm", "簡易報告書2合計.jfm"}) EXPECT_TRUE(e.forms.contains(f)) << f;
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}

// A value set into a field its part lacks is dropped without a word: the
// coordinate tables of every kind of line, short and long, over pages, and
// the strata of one and of several rows, set every value on the part drawn.
TEST(ReportPages, CoordinateTablesSetEveryValueOnTheirParts) {
  testsupport::LackingFieldsEngine e;
  for (int n : {3, 7, 40, 200})
    for (int strata : {1, 4, 12}) {
      TerrainData t = Terrain(n, n, strata);
      for (int l : {kAnchorageLine, kFirstStratumLine, kFirstStratumLine + 1})
        for (int i = 0; i < n; ++i) {
          t.TikeiZahyouCount[static_cast<size_t>(l)] = static_cast<int16_t>(n);
          t.TikeiZahyou[static_cast<size_t>(l)][static_cast<size_t>(i)] = {i * 0.5, 5 + i * 0.25};
        }
      basZahyou::Input in{&t, n % 2 == 1, Delivered("KorvelAuto")};
      EXPECT_GT(basZahyou::PrintZahyou(e, in), 0);
    }
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}

// The Word coordinate tables of a small cross-section with every kind of
// table: coordinates in "0.000" (ties of the binary value away from zero),
// the circled number of each stratum line, the segment shapes of the slip
// surface and the anchorage ground (an unknown code shows nothing), and the
// strata numbered by their slot + 1. Six slip points give two rows of three.
TEST(ReportPages, CoordinateTablesInWord) {
  TerrainData t;
  auto line = [&t](int l, std::vector<typZahyou> pts) {
    t.TikeiZahyouCount[static_cast<size_t>(l)] = static_cast<int16_t>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) t.TikeiZahyou[static_cast<size_t>(l)][i] = pts[i];
  };
  line(kGroundLine, {{0, 10}, {-1.0625, 2.25}, {12.5, 0.0625}});
  line(kFirstStratumLine + 4, {{1, -2}, {3, -4.5}});
  line(kFirstStratumLine + 19, {{7, 8}});
  line(kSlipLine, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  for (int16_t i = 0; i < 6; ++i) t.SuberiPointType[static_cast<size_t>(i)] = i;
  line(kAnchorageLine, {{9, 9}});
  t.TeityakuPointType[0] = 6;
  t.TisouDoshituNo[0] = 2, t.TisouName[0] = "表土";
  t.TisouDoshituNo[3] = 8, t.TisouName[3] = "軟岩層";
  t.TisouDoshituNo[20] = 10, t.TisouName[20] = "基盤";

  testsupport::TempDir dir;
  word::KorvelWord w;
  w.OutputPath = (dir.Path() / "zahyou.docx").string();
  basZahyou::WordOutZahyou(w, basZahyou::Input{&t, false, Delivered("KorvelAuto")});
  ASSERT_EQ(basWordOut::State().LastError, "");
  EXPECT_EQ(basWordOut::State().WordOutCancelled, 0);
  const std::string head = "No|X (m)|Y (m)|No|X (m)|Y (m)|No|X (m)|Y (m)|\n";
  const std::string arcHead = "No|X (m)|Y (m)|形状|No|X (m)|Y (m)|形状|No|X (m)|Y (m)|形状|\n";
  EXPECT_EQ(DocumentText(w.OutputPath),
            "座標一覧表\n"
            "地表面\n" + head +
                "1|0.000|10.000|||||||\n"
                "2|-1.063|2.250|||||||\n"
                "3|12.500|0.063|||||||\n"
                "地層線⑤\n" + head +
                "1|1.000|-2.000|||||||\n"
                "2|3.000|-4.500|||||||\n"
                "地層線⑳\n" + head +
                "1|7.000|8.000|||||||\n"
                "すべり面\n" + arcHead +
                "1|1.000|1.000|直線|3|3.000|3.000|円A|5|5.000|5.000|円C|\n"
                "2|2.000|2.000|円E|4|4.000|4.000|円B|6|6.000|6.000|円D|\n"
                "定着地盤\n" + arcHead +
                "1|9.000|9.000||||||||||\n"
                "地質\nNo|地層名|No|地層名|No|地層名|No|地層名|\n"
                "1|表土|||||||\n"
                "4|軟岩層|||||||\n"
                "21|基盤|||||||\n");
  // A4 landscape, margins 20, 20, 15, 15, 10, 10 mm in twips (mm x 1440 /
  // 25.4, rounded): 1134, 1134, 850, 850, 567, 567; no page numbers here.
  const std::string xml = testsupport::ReadZipEntry(w.OutputPath, "word/document.xml");
  EXPECT_NE(xml.find(R"(<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/>)"), std::string::npos) << xml;
  EXPECT_NE(xml.find(R"(<w:pgMar w:top="1134" w:bottom="1134" w:left="850" w:right="850" w:header="567" w:footer="567")"),
            std::string::npos);
  EXPECT_EQ(xml.find("footerReference"), std::string::npos);
  // A second run with page numbers on: numbered, and the earlier outcome gone.
  word::KorvelWord n;
  n.OutputPath = (dir.Path() / "numbered.docx").string();
  basZahyou::WordOutZahyou(n, basZahyou::Input{&t, true, Delivered("KorvelAuto")});
  ASSERT_EQ(basWordOut::State().LastError, "");
  EXPECT_NE(testsupport::ReadZipEntry(n.OutputPath, "word/document.xml").find("footerReference"), std::string::npos);
  EXPECT_EQ(DocumentText(n.OutputPath), DocumentText(w.OutputPath));
}

// The printed page frames: every page has one, the last included, numbered
// 1, 2, ... when page numbers are on and without a number when they are off.
// 120 ground points take 40 rows: 32 on page 1, 8 on page 2.
TEST(ReportPages, CoordinateTablePageFramesAndTheirNumbers) {
  const TerrainData t = Terrain(120, 0, 0);
  for (bool numbered : {true, false}) {
    SCOPED_TRACE(numbered);
    report::ReportEngine e;
    EXPECT_EQ(basZahyou::PrintZahyou(e, basZahyou::Input{&t, numbered, Delivered("KorvelAuto")}), 2);
    const report::PageList pages = e.TakePages();
    ASSERT_EQ(pages.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
      const auto frames = pages.pages[p].FormsNamed("Zahyou2ページ.jfm");
      ASSERT_EQ(frames.size(), 1u) << p;
      const std::string* no = frames[0]->FieldText("ページ");
      if (numbered) {
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(*no, std::to_string(p + 1));
      } else {
        EXPECT_EQ(no, nullptr);
      }
    }
  }
}
