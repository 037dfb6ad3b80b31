// The anchor calculation report and result list as Word documents: for each
// method route of the delivered catalogue a designed case written to .docx,
// all converted together by LibreOffice once and read back as text (skipped
// cleanly where soffice is missing): no placeholder left, the printed
// chapters' headings in their order, the design force, the allowable
// tensile force and the lengths as the calculation gave them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/basReportDoc.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "anchor/report/engine/tests/ReportCases.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

using namespace basReport;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool HaveSoffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Converts the documents to text in one LibreOffice run of a private profile.
bool ConvertAll(const std::vector<fs::path>& docs, const fs::path& work, const char* to) {
  std::string cmd = "cd '" + work.string() + "' && soffice -env:UserInstallation=file://" + (work / "profile").string() +
                    " --headless --convert-to '" + std::string(to) + "' --outdir '" + work.string() + "'";
  for (const fs::path& d : docs) cmd += " '" + d.string() + "'";
  cmd += " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// The headings of the laid-out report in page order: the heading number a
// form's IND field took and the bold heading text beside it.
std::vector<std::string> Headings(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm& f : p.forms) {
      const report::FormPage* fp = f.Page();
      if (!fp) continue;
      for (const report::FormItem& it : fp->items)
        if (it.kind == report::ItemKind::Text && it.bold && it.size >= 12 && !vb::Trim(it.text).empty())
          out.push_back(vb::Trim(it.text));
    }
  return out;
}

class ReportWordTest : public reporttest::ReportCaseTest {
 protected:
  // The printed trace of the same report.
  report::PageList Trace(const ReportInput& in, ReportState& st) {
    report::ReportEngine e;
    st.intTotalPages = CountPages(in, st, e, 1);
    st.intReportMode = 1;
    st.intZoom = 100;
    int16_t none = 0;
    PrintReport(in, st, e, none);
    return e.TakePages();
  }
  testsupport::TempDir tmp_;
};

struct Route {
  std::string name;
  int16_t type = 0;
  fs::path doc;
  std::vector<std::string> headings;
  std::vector<std::string> numbers;  // texts the document must hold
};

}  // namespace

TEST_F(ReportWordTest, EveryMethodRouteWritesItsReportToWord) {
  std::vector<Route> routes;
  std::map<int16_t, bool> typesDone;
  for (const auto& m : enginetest::DesignMethods()) {
    for (int16_t steel : m.steels) {
      const int16_t shown = DesignRoute(m, steel);
      if (shown == 0) continue;
      const typCALREC& r = Row(shown);
      if (typesDone[r.intCalType]) continue;  // one document per route
      typesDone[r.intCalType] = true;
      Route route;
      route.type = r.intCalType;
      route.name = std::to_string(m.code) + "-" + std::to_string(m.me) + "-" + std::to_string(steel) + "_type" +
                   std::to_string(r.intCalType);
      SCOPED_TRACE(route.name);
      const ReportInput in = Input(shown);
      ReportState st;
      ASSERT_TRUE(ConfirmDocuments(in, st, true, true));
      ReportState trace = st;
      const report::PageList pl = Trace(in, trace);
      route.headings = Headings(pl);
      word::KorvelWord w;
      route.doc = tmp_.Path() / (route.name + ".docx");
      w.OutputPath = route.doc.string();
      ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
      ASSERT_TRUE(fs::is_regular_file(route.doc));
      // the design force, the anchor body length, and the route's own lengths
      route.numbers.push_back(vb::Format(r.usrForce.sngTd, "0.0"));
      route.numbers.push_back(vb::Format(r.usrLa.sngLaDec, "0.0"));
      if (basCal::IsLsaMethod(route.type) && r.usrLsa.sngLen > 0) route.numbers.push_back(vb::Format(r.usrLsa.sngLen, "0.00"));
      if (route.type != 3 && route.type != 8) {
        // allowable tensile force: the coefficient of permanent normal use
        // (0.60 of Tus) times the tendon's tensile load in kN
        const auto& ten = basCal::TenOf(basCal::g, r);
        const double tus = ten.lngTdTenLd[1] / 1000.0;
        route.numbers.push_back(vb::Format(0.60 * tus, "##0.0"));
      }
      routes.push_back(std::move(route));
    }
  }
  ASSERT_GE(routes.size(), 10u);

  // The result list of a strand anchor case over three pages (18 rows, 45,
  // the rest): every row with its standard and design force.
  {
    typANCINF a = enginetest::SlopeCase(400);
    a.sngGrade = 30;
    a.sngGIncInt = 1;
    enginetest::SelectTendons(a, {1, 1, {0, 1}}, 1);
    ASSERT_GT(Design(a), 0);
    ASSERT_GT(basCal::g.usrCalRow.size(), 63u);
  }
  std::vector<std::string> listTexts = {"アンカーの設計計算一覧表"};
  for (const typCALREC& r : basCal::g.usrCalRow) {
    if (r.intStatus == -1) continue;
    listTexts.push_back(vb::RTrim(basCal::TenOf(basCal::g, r).strTdName));
    listTexts.push_back(vb::Format(r.usrForce.sngTd, "0.0"));
  }
  ASSERT_GT(listTexts.size(), 3u);
  const fs::path listDoc = tmp_.Path() / "list.docx";
  {
    ReportState st;
    word::KorvelWord w;
    w.OutputPath = listDoc.string();
    ASSERT_EQ(basReportDoc::OutputListWord(Input(1), st, w), basReportDoc::WordWritten) << w.LastErrorText();
    EXPECT_EQ(st.intListPages, 3);
  }

  if (!HaveSoffice()) GTEST_SKIP() << "soffice is not installed";
  std::vector<fs::path> docs{listDoc};
  for (const Route& r : routes) docs.push_back(r.doc);
  ASSERT_TRUE(ConvertAll(docs, tmp_.Path(), "txt:Text (encoded):UTF8"));
  const std::string list = ReadAll(tmp_.Path() / "list.txt");
  for (const std::string& t : listTexts) EXPECT_NE(list.find(t), std::string::npos) << "list: " << t;
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    fs::path txt = r.doc;
    txt.replace_extension(".txt");
    const std::string text = ReadAll(txt);
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(std::regex_search(text, std::regex("#[^#\\s,]{1,40}#"))) << "placeholder left";
    size_t at = 0;
    for (const std::string& h : r.headings) {
      const size_t f = text.find(h, at);
      EXPECT_NE(f, std::string::npos) << "heading " << h;
      if (f != std::string::npos) at = f + h.size();
    }
    for (const std::string& n : r.numbers) EXPECT_NE(text.find(n), std::string::npos) << "number " << n;
    if (const char* keep = std::getenv("KORVEL18_PNG_DIR"); keep && &r == &routes.front()) {
      fs::create_directories(fs::path(keep) / "ReportWordTest");
      fs::copy_file(listDoc, fs::path(keep) / "ReportWordTest" / listDoc.filename(), fs::copy_options::overwrite_existing);
    }
    if (const char* keep = std::getenv("KORVEL18_PNG_DIR")) {
      fs::create_directories(fs::path(keep) / "ReportWordTest");
      fs::copy_file(r.doc, fs::path(keep) / "ReportWordTest" / r.doc.filename(), fs::copy_options::overwrite_existing);
    }
  }
}
