// The anchor calculation report and result list as Word documents: for each
// method route of the delivered catalogue a designed case written to .docx,
// all converted together by LibreOffice once and read back as text (skipped
// cleanly where soffice is missing): no placeholder left, the printed
// chapters' headings in their order, the design force, the allowable
// tensile force and the lengths as the calculation gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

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
#include "platform/testsupport/WordFills.h"
#include "platform/vb/vb.h"
#include "platform/word/LayoutTemplate.h"

namespace {
namespace report_word_test {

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
  // The pages written through the forms' twins into a document of its own.
  fs::path Written(const report::PageList& pages, int16_t unit) {
    word::KorvelWord w;
    const fs::path doc = tmp_.Path() / ("doc" + std::to_string(++written_) + ".docx");
    w.OutputPath = doc.string();
    w.BeginOutput();
    w.SetTemplateFolder(Forms());
    EXPECT_TRUE(basReportDoc::WritePages(pages, w, 0, {}, unit)) << w.LastErrorText();
    w.EndOutput();
    return doc;
  }
  std::string Forms() const { return pf_.Path().string() + "/KorvelData/form/"; }
  std::vector<std::string> DesignedReportParagraphs(typANCINF a);
  testsupport::TempDir tmp_;
  int written_ = 0;
};

struct Route {
  std::string name;
  int16_t type = 0;
  fs::path doc;
  std::vector<std::string> headings;
  std::vector<std::string> lines;  // whole lines the document must hold: a value beside its label, the Word wording
  std::vector<std::string> parts;  // texts some paragraph must hold, its tab stops left out
};

std::string F(double v, const char* fmt) { return vb::Format(v, fmt); }

// Lines of a converted document, without the tabs that lay them out.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    while (!l.empty() && l.front() == '\t') l.erase(l.begin());
    out.push_back(l);
  }
  return out;
}

// What the Word form of a designed row says in its own words: the lines of
// the tendon check, the design force, the method's sentences, each whole
// (numbers beside their labels), as the calculation gave the values.
std::vector<std::string> WordLines(const basCal::typCALREC& r, const basReport::ReportInput& in, const basReport::ReportState& st) {
  const auto& ten = basCal::TenOf(basCal::g, r);
  const auto& mst = basCal::MstOf(basCal::g, r);
  const int16_t t = r.intCalType;
  const float td = r.usrForce.sngTd;
  std::vector<std::string> w;
  w.push_back("以上より、1本当たりの設計アンカー力 (Td) は、 " + F(td, "##0.0") + " kN/本 となる。");
  if (r.usrForce.sngPo0 < r.usrForce.sngPo)
    w.push_back("　ここで Po<Pr となるので、安全をみて Po = Pr = " + F(r.usrForce.sngPo, "##0.0") + " kN/m とする。");
  if (t != 3 && t != 8) {
    // permanent anchor in normal use: 0.60 Tus, 0.75 Tys
    const float tus = ten.lngTdTenLd[1] / 1000.0f, tys = ten.lngTdSurLd[1] / 1000.0f;
    const float pu = 0.60f * tus, py = 0.75f * tys;
    const bool tusOnly = (r.usrTen.intCode == 4 || r.usrTen.intCode == 5) && r.usrTen.intMeCode == 1;
    const bool strand = r.usrTen.intCode == 1 && t != 4 && t != 17 && t != 18 && t != 20 && t != 22 && t != 23;
    auto check = [&](const std::string& label, float c, float x, const char* xf, float p) {
      return "　" + F(c, "0.00") + label + F(c, "0.00") + "×" + F(x, xf) + " = " + F(p, "##0.000") + " (kN) ≧ " + F(td, "##0.0") +
             " (kN/本) ・・・ " + (p >= td ? "OK" : "OUT");
    };
    const std::string sp(10, ' ');
    if (tusOnly) {
      w.push_back("上の場合の許容引張力は、引張強度(Tus)に対して以下のように計算できる。");
      w.push_back(check("・Tus = ", 0.60f, tus, "##0.000", pu));
      w.push_back(sp + "Tus:引張強度 (= " + F(tus, "##0.000") + " kN)");
    } else {
      w.push_back("上の場合の許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。");
      if (strand) {
        const auto& sta = mst.MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo));
        const size_t dash = ten.strTdName.find('-');
        const std::string n = dash == std::string::npos ? "**" : ten.strTdName.substr(dash + 1);
        w.push_back(check("・(Tus・N) = ", 0.60f, tus, "##0.000", pu));
        w.push_back(check("・(Tys・N) = ", 0.75f, tys, "##0.000", py));
        w.push_back(sp + "N  : PC鋼より線本数 (" + basReport::AlignText(2, vb::RTrim(n), 2) + " 本)");
        w.push_back(sp + "Tus:引張強度       (より線1本あたり " + F(sta.MT_TENLD[1] / 1000.0, "0.000") + " kN)");
        w.push_back(sp + "Tys:降伏強度       (より線1本あたり " + F(sta.MT_SURLD[1] / 1000.0, "0.000") + " kN)");
      } else {
        w.push_back(check("・Tus = ", 0.60f, tus, "0.000", pu));
        w.push_back(check("・Tys = ", 0.75f, tys, "##0.000", py));
        w.push_back(sp + "Tus:引張強度 (= " + F(tus, "##0.000") + " kN)");
        w.push_back(sp + "Tys:降伏強度 (= " + F(tys, "##0.000") + " kN)");
      }
    }
    const bool safe = pu >= td && (tusOnly || py >= td);
    w.push_back("以上より、" + vb::RTrim(ten.strTdName) + " は、設計アンカー力に対して安全で" + (safe ? "ある。" : "ない。"));
  }
  const auto& a = in.Anc();
  const float unit = a.usrCond[0].sngRndUnit;
  switch (t) {
    case 2: {
      const auto& fit = ten.usrTdLen[0];
      w.push_back(std::string(r.usrTen.intStaNo == 2 ? "F-TA" : "F-UA") + "型アンカー体寸法一覧表\t(大)");
      w.push_back("＝\t" + F(fit.intTdMan / 1000.0, "0.000") + " + " + F(r.usrSeeeLsa.sngLen, "0.00") + " + " + F(fit.intTdRng / 1000.0, "0.000"));
      w.push_back("＝\t" + std::string(r.usrSeeeLsa.intKind == 2 ? " - 3000 = " : "") + vb::CStr(r.usrSeeeLsa.lngLen) + " (mm) = " +
                  F(r.usrSeeeLsa.sngLen, "0.00") + " (m)");
      break;
    }
    case 3:
    case 8: {
      typCALREC before = r;
      if (r.intSpacingAdj == 2) before.intTenIdx = r.intSavedTenIdx;
      const auto& checked = basCal::TenOf(basCal::g, before);
      const auto& sta = mst.MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo));
      const std::string per = t == 3 ? "(より線1対あたり " : "(より線1本あたり ";
      w.push_back("なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるからグラウトとテンドンの間の付着によるアンカー体長は計算しない。");
      w.push_back("　" + vb::RTrim(checked.strTdName) + "の許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。");
      w.push_back(std::string(10, ' ') + "n   : 耐荷体配置数(" + vb::CStr(checked.intTdN) + " 個)");
      w.push_back(std::string(10, ' ') + "Tus : 引張強度　　" + per + F(sta.MT_TENLD[1] / 1000.0, "0.000") + " kN)");
      w.push_back(std::string(10, ' ') + "Tys : 降伏強度　　" + per + F(sta.MT_SURLD[1] / 1000.0, "0.000") + " kN)");
      break;
    }
    case 4:
    case 23: {
      w.push_back("テンドン規格\t：\t" + ten.strTdName + " (アンカー材:アンボンドPC鋼より線)");
      if (t == 23) {
        const float l2s = ten.intTdSslL3;
        const bool out = r.sngSslL > l2s;
        w.push_back("＝\t" + vb::CStr(r.sngSslL) + (out ? "  (mm)  ＞  L2s  =  " : "  (mm)  ≦  L2s  =  ") + vb::CStr(l2s) +
                    (out ? "  (mm)   ・・・　OUT" : "  (mm)   ・・・　OK"));
      }
      break;
    }
    case 17:
    case 18: {
      const bool ok = r.sngSslPa >= td;
      w.push_back("P0\t" + std::string(ok ? "≧" : "＜") + "\tTd ＝\t" + F(td, "0.00") + "\t(kN)\t" +
                  (ok ? "となるため定着可能。・・・　OK" : "となるため定着不可能。・・・OUT"));
      const std::string m = t == 17 ? "M" : "P", hr = t == 17 ? "1.0" : "1.5";
      w.push_back("ただし、SSL-" + m + "型の標準芯抜き閉塞長は " + hr + "m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = " + hr +
                  "m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。");
      break;
    }
    case 20:
      w.push_back("※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。");
      break;
    case 22: {
      const std::string lead = "アンカー体拘束具長(la)は、la = " + F(r.sngKsbLa, "0.00") +
                               " m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、";
      const float la = r.sngKsbLaRnd;
      if (la > 3.0f) w.push_back(lead + "配置できない。");
      else if (la >= 1.0f && la == r.sngKsbLa) w.push_back("アンカー体拘束具長(la)は、la = " + F(r.sngKsbLa, "0.00") + " とする。");
      else w.push_back(lead + F(la, "0.0") + " m とする。");
      w.push_back("La       =  la  +  hr   =   " + F(la, "0.0") + "  +  " + F(r.sngKsbTip, "0.0") + "   =  " + F(r.sngKsbLaTotal, "0.0") + "  (m)");
      w.push_back("hr       =  3.0  -  " + F(la, "0.0") + "  =  " + F(r.sngKsbTip0, "0.0") + " (m) " +
                  (r.sngKsbTip0 < 1.0f ? "※ hr ≧ 1.0 m より、hr = 1.0 m とする。" : ""));
      w.push_back("k [= 253.95・Ln(qu)+508.38]");
      break;
    }
    default: {
      // the anchor body length from the ground friction and its decision
      const auto& lim = in.tables->limit.pusrM2;
      const float need = r.usrLa.sngLaMax;
      w.push_back("＝\t" + vb::CStr(r.usrLa.lngLen) + " (mm) = " + F(r.usrLa.sngLa, "0.00") + " (m)");
      if (need == st.sngReportLa) w.push_back("　アンカー体長(La)は La = " + F(need, "##0.00") + " m とする。");
      else if (need >= lim.sngLow)
        w.push_back("アンカー体長(La)は La = " + F(need, "##0.00") + " m となるが、" + F(unit, "##0.0") + " m 単位で切り上げ " +
                    F(st.sngReportLa, "##0.0") + " m とする。");
      break;
    }
  }
  return w;
}


// The paragraphs of a written document (table cells included), each its
// runs' texts joined, tabs left out.
std::vector<std::string> DocxParagraphs(const fs::path& docx) {
  pugi::xml_document doc;
  std::vector<std::string> out;
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  if (!doc.load_string(xml.c_str())) return out;
  for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
    std::string t;
    for (const pugi::xpath_node& r : p.node().select_nodes(".//w:t")) t += r.node().text().get();
    out.push_back(t);
  }
  return out;
}

// Whether a paragraph holds the number text whole (no digit or point on
// either side), so that "0.50" is not found in "0.500".
bool HoldsNumber(const std::vector<std::string>& paras, const std::string& want) {
  auto part = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; };
  for (const std::string& p : paras)
    for (size_t at = p.find(want); at != std::string::npos; at = p.find(want, at + 1)) {
      const bool left = at == 0 || !part(p[at - 1]);
      const size_t end = at + want.size();
      if (left && (end >= p.size() || !part(p[end]))) return true;
    }
  return false;
}

// Texts of the printed form that the Word form words otherwise.
const std::vector<std::string> kPrintedOnly = {"出典：", "引張強度（Tus）", "Po＜Pr", "（大）", "Ｆ－ＴＡ型アンカー体寸法", "/本)・・・",
                                               "アンカー材：", "設計アンカー力（Td）は", "(mm) 　= 　", "（より線1",
                                               " N /mm"};

}  // namespace

// The fracture-shape picture of an SSL or QSA report damaged in the program
// folder, its height the most negative 32-bit number: the document is still
// written (the height's negation overflowed: a sanitizer's report).
TEST_F(ReportWordTest, APictureOfAnImpossibleHeightStillWritesTheDocument) {
  // a bitmap's header: "BM", width 100 at byte 18, height at byte 22
  std::string bytes(58, '\0');
  bytes.replace(0, 2, "BM");
  bytes[18] = 100;
  bytes.replace(22, 4, std::string("\0\0\0\x80", 4));
  for (const char* name : {"破壊形状図.bmp", "破壊形状図QSA.bmp"}) {
    const fs::path bmp = pf_.Path() / "KorvelData/form" / name;
    fs::remove(bmp);  // a link to the delivered file
    testsupport::WriteAll(bmp, bytes);
  }
  int written = 0;
  for (const auto& m : enginetest::DesignMethods()) {
    for (int16_t steel : m.steels) {
      const int16_t shown = DesignRoute(m, steel);
      if (shown == 0) continue;
      const int16_t type = Row(shown).intCalType;
      if (type != 4 && type != 23) continue;
      const ReportInput in = Input(shown);
      ReportState st;
      ASSERT_TRUE(ConfirmDocuments(in, st, true, true));
      word::KorvelWord w;
      w.OutputPath = (tmp_.Path() / ("picture" + std::to_string(type) + ".docx")).string();
      ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
      ++written;
    }
  }
  EXPECT_GT(written, 0);
}

TEST_F(ReportWordTest, EveryMethodRouteWritesItsReportToWord) {
  std::vector<Route> routes;
  std::map<int16_t, int> types;
  for (const auto& m : enginetest::DesignMethods()) {
    for (int16_t steel : m.steels) {
      const int16_t shown = DesignRoute(m, steel);
      if (shown == 0) continue;
      const typCALREC& r = Row(shown);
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
      route.lines = WordLines(r, in, trace);
      if (r.intCalType == 20) {
        // the la formula with the drilling diameter put in, as the other lengths' formulas have their values
        const int16_t dA = Ten(r).intTdSaku.at(static_cast<size_t>(trace.intSakuIdx));
        const float tau = in.Anc().usrCond[1].sngResFri * r.usrDetail.RSI_TauR;
        route.parts.push_back("×1000／(π×" + vb::CStr(static_cast<int32_t>(dA)) + "×" + F(tau, "0.00") + ")");
      }
      word::KorvelWord w;
      route.doc = tmp_.Path() / (route.name + ".docx");
      w.OutputPath = route.doc.string();
      ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
      ASSERT_TRUE(fs::is_regular_file(route.doc));
      ++types[route.type];
      routes.push_back(std::move(route));
    }
  }
  ASSERT_GE(routes.size(), 20u);
  for (int16_t want : {0, 2, 3, 4, 8, 17, 18, 20, 22, 23}) EXPECT_GT(types[want], 0) << "method type " << want;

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
    const std::vector<std::string> lines = LinesOf(text);
    for (const std::string& want : r.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << "line " << want;
    for (const std::string& printed : kPrintedOnly) EXPECT_EQ(text.find(printed), std::string::npos) << printed;
    if (!r.parts.empty()) {
      const std::vector<std::string> paras = DocxParagraphs(r.doc);
      for (const std::string& part : r.parts)
        EXPECT_TRUE(std::any_of(paras.begin(), paras.end(), [&](const std::string& p) { return p.find(part) != p.npos; }))
            << "part " << part;
    }
    if (r.type == 22) {
      // k's formula stands where the printed page draws it: below the
      // drilling diameter, before the first length
      const auto line = [&](const std::string& part) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
        return it - lines.begin();
      };
      const auto k = line("k [= 253.95・Ln(qu)+508.38]");
      EXPECT_LT(line("削孔径"), k);
      EXPECT_LT(k, line("くさびの摩擦から求まる長さ"));
    }
    EXPECT_NE(text.find("出典:"), std::string::npos);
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

// A value set into a field its Word twin lacks is dropped without a word
// (the fill replaces nothing), though the printed page shows it: over every
// method route, in both systems, the selection document, the calculation
// document and both, and the result list, every field set stands on its
// twin.
TEST_F(ReportWordTest, EveryValueSetStandsOnItsWordTwin) {
  word::KorvelWord w;
  testsupport::WordFills fills(w);
  int routes = 0;
  for (const auto& m : enginetest::DesignMethods())
    for (int16_t steel : m.steels) {
      const int16_t shown = DesignRoute(m, steel);
      if (shown == 0) continue;
      ++routes;
      for (int16_t unit : {0, 1})
        for (const auto& [sel, calc] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
          ReportInput in = Input(shown);
          in.unit = unit;
          ReportState st;
          if (!ConfirmDocuments(in, st, sel, calc)) continue;  // no selection document for this route
          w.OutputPath = (tmp_.Path() / "fills.docx").string();
          EXPECT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten)
              << m.code << " " << steel << " " << w.LastErrorText();
          ReportState lst;
          EXPECT_EQ(basReportDoc::OutputListWord(in, lst, w), basReportDoc::WordWritten) << w.LastErrorText();
        }
    }
  ASSERT_GE(routes, 20);
  const std::set<std::string> byDesign = {
      // the twin words la in one sentence composed of these (laSentence), and
      // La and hr as lines of text without the script l
      "KUSABI_La.doc la", "KUSABI_La.doc laComment", "KUSABI_La.doc laCommentMarume",
      "KUSABI_La.doc laCommentRange", "KUSABI_La.doc エル_6", "KUSABI_La.doc エル_7", "KUSABI_La_hr1.doc エル_1",
  };
  EXPECT_EQ(fills.Lacking(), byDesign);
}

// Laid out by LibreOffice, the Word report keeps the printed report's
// pages and lines: a KTB row whose tendon was changed for its load bodies
// ends the page of the check with two empty formula lines, which no longer
// spill onto an empty page of their own before the break; the wedge
// anchor's formula of k, drawn over its page below the drilling diameter,
// follows that line as its own lines follow each other (it started as far
// down as on the printed page, and the restraint length went onto a page of
// its own); the wedge anchor's la1 formula stands on one line with its
// numbers to the closing bracket. The table of forty free lengths per
// stage stays on its page (each line was framed by two rules of its own in
// Word and the last five lines spilled onto a page of their own before the
// next block). All as many pages as printed.
TEST_F(ReportWordTest, LaidOutPagesKeepThePrintedPagesAndFormulaLines) {
  if (!HaveSoffice() || std::system("command -v pdftotext >/dev/null 2>&1") != 0 ||
      std::system("command -v pdfinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice or poppler is not installed";
  struct Doc {
    enginetest::MethodSel method;
    int16_t type;
    fs::path docx;
    int16_t printed = 0;
    int16_t stages = 0;  // free lengths per stage
  };
  std::vector<Doc> docs = {{{1, 6, {0}}, 3, {}}, {{1, 19, {0}}, 22, {}}, {{1, 1, {0}}, 0, {}, 0, 40}};
  for (Doc& d : docs) {
    const int16_t shown = DesignRoute(d.method, 0);
    ASSERT_GT(shown, 0) << d.type;
    const typCALREC& r = Row(shown);
    ASSERT_EQ(r.intCalType, d.type);
    if (d.type == 3) { ASSERT_EQ(r.intSpacingAdj, 2); }  // the tendon changed: the page of the check ends early
    const ReportInput in = Input(shown);
    ReportState st;
    ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
    if (d.stages > 0) {
      st.intLfPerStage = 1;
      st.intStageCount = d.stages;
      st.usrStageLen.clear();
      for (int16_t k = 0; k < d.stages; ++k) {
        const float lf = 5.0f + 0.25f * static_cast<float>(k);
        st.usrStageLen.push_back({static_cast<int16_t>(k + 1), lf, r.usrLa.sngLaDec + lf});
      }
    }
    ReportState trace = st;
    d.printed = static_cast<int16_t>(Trace(in, trace).pages.size());
    word::KorvelWord w;
    d.docx = tmp_.Path() / ("type" + std::to_string(d.type) + ".docx");
    w.OutputPath = d.docx.string();
    ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
  }
  ASSERT_TRUE(ConvertAll({docs[0].docx, docs[1].docx, docs[2].docx}, tmp_.Path(), "pdf"));
  for (const Doc& d : docs) {
    SCOPED_TRACE(d.type);
    fs::path pdf = d.docx;
    pdf.replace_extension(".pdf");
    const fs::path info = tmp_.Path() / "info.txt", text = tmp_.Path() / "layout.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'").c_str()), 0);
    std::smatch m;
    const std::string infoText = ReadAll(info);
    ASSERT_TRUE(std::regex_search(infoText, m, std::regex("Pages:\\s+([0-9]+)")));
    EXPECT_EQ(std::stoi(m[1]), d.printed);
    if (d.type != 22) continue;
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    const std::vector<std::string> lines = LinesOf(ReadAll(text));
    const auto la1 = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.find("(π・dA・τw)") != l.npos; });
    ASSERT_NE(la1, lines.end());
    EXPECT_TRUE(std::regex_search(*la1, std::regex("×1000／\\(π× +90 +× +1\\.72 +\\)$"))) << *la1;
  }
}

// RSI in gravitational units: the bond lengths are worked out in kN and
// N/mm2 (Td 50.0 tf = 490.3325 kN, tau_ba 8.0 kgf/cm2 = 0.784532 N/mm2);
// the Word lines give Td to 0.01 kN, so tau_ba is written to the digits that
// keep 490.33 x 1000 / (120.6 x 0.78453) = 5182.4 at the 5182 mm beside it
// (0.7845 gave 5182.5) and the printed 490.3 x 1000 / (120.6 x 0.78453) =
// 5182.0 there too.
TEST_F(ReportWordTest, GravitationalRsiBondLengthFollowsFromItsWordNumbers) {
  morlak::g.pintUnit = 0;
  typANCINF a = enginetest::SlopeCase();
  a.sngGRest = {40, 0};  // tf/m
  a.sngGrade = 30;
  a.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
  enginetest::SelectTendons(a, {1, 17, {0}}, 1);
  a.usrTENDON[0].strAncName = "工法";
  const int16_t shown = Design(a);
  ASSERT_GT(shown, 0);
  const typCALREC& r = Row(shown);
  ASSERT_EQ(r.intCalType, 20);
  ASSERT_EQ(r.usrLsa.lngLen, 5182);
  const ReportInput in = Input(shown);
  ReportState st;
  ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
  ReportState trace = st;
  const report::PageList pl = Trace(in, trace);
  word::KorvelWord w;
  const fs::path doc = tmp_.Path() / "rsi.docx";
  w.OutputPath = doc.string();
  ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
  morlak::g.pintUnit = 1;
  const std::regex line("([0-9.]+)×1000／\\(([0-9.]+)×([0-9.]+)\\)");
  std::vector<double> lsa;
  for (const std::string& p : DocxParagraphs(doc)) {
    std::string plain;
    for (char ch : p)
      if (ch != ' ') plain += ch;
    std::smatch m;
    if (std::regex_search(plain, m, line)) lsa.push_back(1000 * std::stod(m[1]) / (std::stod(m[2]) * std::stod(m[3])));
  }
  ASSERT_EQ(lsa.size(), 1u);
  EXPECT_EQ(std::lround(lsa[0]), 5182) << lsa[0];
  // the printed line from its own numbers
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm* f : p.FormsNamed("RSI_La.jfm")) {
      EXPECT_EQ(*f->FieldText("τb_1"), "0.78453");
      const double printed = 1000 * vb::Val(*f->FieldText("Td_1")) / (vb::Val(*f->FieldText("U_1")) * vb::Val(*f->FieldText("τb_1")));
      EXPECT_EQ(std::lround(printed), 5182) << printed;
    }
}

// The Word form's own number formats: each field drawn alone on its
// delivered form with a number, the page written into the twin, the .docx
// read back. The printed page keeps its format; the document shows the
// value in the Word form's pattern (the texts worked out by hand from the
// patterns: "#" a digit shown when significant, halves away from zero on
// the decimal form).
TEST_F(ReportWordTest, WordFieldsTakeTheirOwnNumberFormats) {
  using report::FieldValue;
  const std::string folder = pf_.Path().string() + "/KorvelData/form/";
  struct Case {
    const char* form;
    const char* field;
    FieldValue value;
    int16_t unit;
    std::string printed, word;
  };
  const std::vector<Case> cases = {
      // design conditions and the opening: tanφ to five places, the force pair, α and the stresses
      {"地すべり1-2.jfm", "tanφ", 0.5f, 1, "0.500", "0.50000"},
      {"地すべり4_Suihei.jfm", "tanφ", 0.5f, 1, "0.500", "0.50000"},
      {"地すべり4_n_Suihei.jfm", "tanφ", 0.12345f, 1, "0.123", "0.12345"},
      {"地すべり1-1.jfm", "Pr", FieldValue(40.0, "0.0"), 0, "40.0", "40.00"},
      {"地すべり1-1.jfm", "Pr_SI", FieldValue(392.3, "0.0"), 1, "392.3", "392.3"},
      {"不足水平力1-1_Suihei.jfm", "Po_SI", 12.25f, 1, "12.3", "12.25"},
      {"不足水平力1-1_Suihei.jfm", "Suihei", 12.34f, 1, "12.3", "12.34"},
      {"不足水平力2.jfm", "Po_SI", 12.25f, 1, "12.3", "12.25"},
      {"地すべり2-3.jfm", "α", 30.25f, 1, "30.3", "30.25"},
      {"地すべり2-1_ｎ_Suihei.jfm", "α", 30.0f, 1, "30.0", "30.0"},
      {"共通B-1.jfm", "τb", 8.25f, 0, "8.3", "8.25"},
      {"共通B-1.jfm", "τ", 0.125f, 0, "0.1", "0.13"},
      {"共通B-2.jfm", "τa", 0.125f, 0, "0.1", "0.13"},
      {"共通B-RSI1.jfm", "τta", 0.5f, 0, "0.50", "0.5"},
      {"共通B-RSI1.jfm", "τta", 0.5f, 1, "0.50", "0.50"},
      {"共通B-RSI1.jfm", "τ", FieldValue(0.175f, "0.00"), 0, "0.18", "0.18"},
      {"共通B-RSI2.jfm", "τa", 0.125f, 0, "0.13", "0.13"},
      // the bond stress and its tables
      {"共通E.jfm", "τb", 8.25f, 0, "8.3", "8.25"},
      {"共通E.jfm", "τb_SI", 0.8f, 1, "0.80", "0.80"},
      {"共通E-1SI.jfm", "VAL00", 0.8f, 1, "0.8", "0.80"},
      {"共通E-1SI.jfm", "VAL33", 1.2f, 1, "1.2", "1.20"},
      {"SSL1SI.jfm", "VAL0", 0.8f, 1, "0.8", "0.80"},
      {"SEEE1SI.jfm", "VAL3", 0.8f, 1, "0.8", "0.80"},
      {"QSATaub.jfm", "VAL4", 0.8f, 1, "0.8", "0.80"},
      {"RSI付着表.jfm", "VAL2", 0.8f, 1, "0.8", "0.80"},
      {"KP付着表.jfm", "VAL1", 0.8f, 1, "0.8", "0.80"},
      {"EHD付着表.jfm", "VAL1", 0.8f, 1, "0.8", "0.80"},
      {"SHS付着表.jfm", "VAL0", 1.05f, 1, "1.05", "1.1"},
      {"SHS付着表.jfm", "VAL5", 0.8f, 1, "0.8", "0.8"},
      // the friction tables
      {"共通F-1.jfm", "τ", 0.5f, 1, "0.50", "0.50"},
      {"共通F-1.jfm", "τ", 5.0f, 0, "5.00", "5.0"},
      {"共通F-1.jfm", "τ", FieldValue(0.175f, "0.00"), 1, "0.18", "0.18"},
      {"共通F-2.jfm", "τa", 0.125f, 1, "0.125", "0.13"},
      {"共通F-1表SI.jfm", "VAL00L", 1.5f, 1, "1.50", "1.50"},
      {"共通F-1表SI.jfm", "VAL24U", 2.5f, 1, "2.50", "2.50"},
      {"共通F-1表SI.jfm", "VAL30", 0.8f, 1, "0.8", "0.8"},
      {"共通G.jfm", "Fs", 2.25f, 1, "2.25", "2.3"},
      {"共通G'.jfm", "VAL21", 1.25f, 1, "1.25", "1.3"},
      // the tendon bond and the anchor body length
      {"共通M-1.jfm", "τ", 5.125f, 0, "5.1", "5.13"},
      {"共通M-1.jfm", "τb", 8.25f, 0, "8.3", "8.25"},
      {"共通M-1.jfm", "τ_SI", 0.125f, 1, "0.13", "0.13"},
      {"共通M-2.jfm", "τa", 5.125f, 0, "5.1", "5.13"},
      {"共通O.jfm", "ds", 47.12f, 1, "47.1", "47.12"},
      {"KTB2-1.jfm", "Fs", 3.0f, 1, "3.0", "3"},
      {"KTB2-1.jfm", "τ", 5.125f, 0, "5.1", "5.13"},
      {"KTB2-2.jfm", "τa", 5.125f, 0, "5.1", "5.13"},
      {"共通Q-1.jfm", "Fs", 2.25f, 1, "2.25", "2.3"},
      // the design force by the stability method
      {"地すべり8A_A1.jfm", "Pr", FieldValue(40.0, "0.0"), 0, "40.0", "40.00"},
      {"地すべり8C_C2.jfm", "Ans", 123.45f, 1, "123.45", "123.5"},
      {"地すべり8B_B1.jfm", "Ans", 12.5f, 0, "12.50", "12.50"},
      // the result summary
      {"KTB1-1.jfm", "Td", 12.3f, 0, "12.30", "12.3"},
      {"KTB1-1.jfm", "Lf", 10.25f, 0, "10.25", "10.25"},
      {"KTB1-2.jfm", "Td", 12.3f, 0, "12.30", "12.3"},
      {"共通C-32.jfm", "傾角", 30.0f, 1, "30.0", "30.00"},
      {"共通C-32.jfm", "Td_SI", 450.0f, 1, "450.0", "450.00"},
      {"共通C-32.jfm", "Lf", 10.25f, 1, "10.25", "10.25"},
      {"共通C-RSI2.jfm", "ds", 47.12f, 1, "47.1", "47.12"},
      {"共通C-RSI2.jfm", "la", 3.56f, 1, "3.56", "3.6"},
      // a format the caller gives for the document: ahead of the twin's, and
      // on a form whose twin has none (the summary and the list share one)
      {"共通F-1.jfm", "τ", FieldValue(0.5f).InWord("0.000"), 1, "0.50", "0.500"},
      {"共通C-22.jfm", "lsa", FieldValue(7.5f).InWord("General Number"), 1, "7.50", "7.5"},
      {"共通C-22.jfm", "lsa", 7.5f, 1, "7.50", "7.50"},
      {"共通C-22.jfm", "Td", FieldValue(123.45f).InWord("0.0"), 0, "123.45", "123.5"},
      // SEEE: Td plain, where the bond length chapter of the same form formats it
      {"共通P-1.jfm", "Td_SI", FieldValue(450.0f).InWord("General Number"), 1, "450.0", "450"},
      {"共通P-2.jfm", "Td", FieldValue(45.1f).InWord("General Number"), 0, "45.10", "45.1"},
      {"共通P-1.jfm", "Td", 45.1f, 0, "45.10", "45.10"},
      // the wedge anchor: τ to two places, a and Fs to one
      {"KUSABI_La.jfm", "τ", 0.5f, 1, "0.5", "0.50"},
      {"KUSABI_La.jfm", "a", 2.25f, 1, "2.25", "2.3"},
      {"KUSABI_La.jfm", "Fs_1", 2.25f, 1, "2.25", "2.3"},
      {"KUSABI_La.jfm", "la1", 1.6f, 1, "1.60", "1.60"},
      // RSI: Td plain; U, dt and Fs to one place
      {"RSI_La.jfm", "Td_1", 120.0f, 1, "120.0", "120"},
      {"RSI_La.jfm", "Td_3", 123.4f, 1, "123.4", "123.4"},
      {"RSI_La.jfm", "U_1", 47.12f, 1, "47.12", "47.1"},
      {"RSI_La.jfm", "U_2", 47.0f, 1, "47", "47.0"},
      {"RSI_La.jfm", "dt_1", 12.34f, 1, "12.34", "12.3"},
      {"RSI_La.jfm", "dt_2", 12.0f, 1, "12", "12.0"},
      {"RSI_La.jfm", "Fs_2", 2.25f, 1, "2.25", "2.3"},
      {"RSI_La.jfm", "τb_1", 0.8f, 1, "0.80", "0.80"},
      {"RSI_La.jfm", "τb_2", 0.784532f, 0, "0.78453", "0.78453"},
      // KTB's load bodies, the SSL closure and the compression types write as printed
      {"KTB6.jfm", "La", 6.0f, 1, "6.0", "6.0"},
      {"KTB6.jfm", "lab", 1.5f, 1, "1.50", "1.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.field + " unit " + std::to_string(c.unit));
    report::ReportEngine e;
    e.OutDevice = report::DeviceWindow;
    e.FormPath(folder);
    e.Start();
    e.FormName(c.form);
    ASSERT_NE(e.SetFieldText(c.field, c.value), report::errNoField);
    e.DrawForm();
    e.End();
    const report::PageList pages = e.TakePages();
    EXPECT_EQ(*pages.pages.at(0).forms.at(0).FieldText(c.field), c.printed);
    const std::vector<std::string> paras = DocxParagraphs(Written(pages, c.unit));
    EXPECT_TRUE(HoldsNumber(paras, c.word)) << "want " << c.word;
    if (c.word != c.printed) { EXPECT_FALSE(HoldsNumber(paras, c.printed)) << "printed " << c.printed; }
  }

  // An N value of 0 heads its row with nothing in the Word table; the sub-
  // headings number with half-width brackets.
  struct TextCase {
    const char* form;
    const char* field;
    FieldValue value;
    std::string absent, present;
  };
  for (const TextCase& c : std::vector<TextCase>{{"共通F-1表SI.jfm", "N00", int16_t{0}, "N値0", "N値"},
                                                  {"共通Q.jfm", "No", "（2）", "（2）", "(2)"},
                                                  {"共通Q.jfm", "No", "（4）", "（4）", "(4)"}}) {
    SCOPED_TRACE(std::string(c.form) + " " + c.field);
    report::ReportEngine e;
    e.FormPath(folder);
    e.Start();
    e.FormName(c.form);
    e.SetFieldText(c.field, c.value);
    e.DrawForm();
    e.End();
    bool present = false;
    for (const std::string& p : DocxParagraphs(Written(e.TakePages(), 1))) {
      EXPECT_EQ(p.find(c.absent), std::string::npos) << p;
      present = present || p.find(c.present) != std::string::npos;
    }
    EXPECT_TRUE(present) << c.present;
  }
}

// The result list and the report's summary fill one form (共通C-21/22) and
// write its numbers apart: the list in its row patterns (Td "###0.00" under
// gravitational units, lengths "#0.00"), the summary Td to one place and the
// lengths plain. Both run for the same row of a designed case, the row's
// numbers set to tell the patterns apart; only the pages of that form are
// written, so no other chapter's number is read.
TEST_F(ReportWordTest, ListAndSummaryWriteTheirSharedFormEachInItsOwnFormats) {
  typANCINF a = enginetest::SlopeCase(400);
  a.sngGrade = 30;
  enginetest::SelectTendons(a, {1, 1, {0}}, 1);
  const int16_t shown = Design(a);
  ASSERT_GT(shown, 0);
  for (typCALREC& r : basCal::g.usrCalRow) r.sngLf = 0;  // the forms without a free length
  typCALREC& r = basCal::g.usrCalRow[static_cast<size_t>(shown - 1)];
  ASSERT_TRUE(basCal::IsLsaMethod(r.intCalType) && basCal::IsLaMethod(r.intCalType)) << r.intCalType;
  r.usrForce.sngTd = 123.4f;
  r.usrLsa.intErr = 0;
  r.usrLsa.sngLen = 7.5f;
  r.usrLa.intErr = 0;
  r.usrLa.sngLa = 6.5f;
  ReportInput in = Input(shown);
  in.unit = 0;
  auto only = [](report::PageList pl) {
    for (report::Page& p : pl.pages)
      std::erase_if(p.forms, [](const report::PlacedForm& f) { return f.formName != "共通C-22.jfm"; });
    return pl;
  };
  ReportState st;
  ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
  const std::vector<std::string> summary = DocxParagraphs(Written(only(Trace(in, st)), 0));
  report::ReportEngine e;
  e.OutDevice = report::DeviceWindow;
  st.intListPages = CountPages(in, st, e, 0);
  st.intReportMode = 1;
  e.FromPage = 1;
  e.ToPage = st.intListPages;
  PrintList(in, st, e, 0);
  const std::vector<std::string> list = DocxParagraphs(Written(only(e.TakePages()), 0));
  for (const auto& [text, inSummary, inList] : std::vector<std::tuple<std::string, bool, bool>>{
           {"123.4", true, false}, {"123.40", false, true}, {"7.5", true, false}, {"7.50", false, true},
           {"6.5", true, false}, {"6.50", false, true}}) {
    EXPECT_EQ(HoldsNumber(summary, text), inSummary) << "summary " << text;
    EXPECT_EQ(HoldsNumber(list, text), inList) << "list " << text;
  }
}

// A free length typed to the centimetre (7.25 m) stands whole in the Word
// summary of the load-distributed and the closure anchors, as on the printed
// page: to one place it read 7.3 (or 7.2) beside L = La + 7.25, so the line no
// longer added up. Each route's first designed row, only its summary form
// written.
TEST_F(ReportWordTest, WordSummaryFreeLengthAddsUpToTheAnchorLength) {
  struct Case {
    const char* form;
    std::vector<int16_t> types;
  };
  for (const Case& c : std::vector<Case>{{"KTB1-1.jfm", {3, 8}}, {"共通C-32.jfm", {17, 18}}}) {
    SCOPED_TRACE(c.form);
    int16_t shown = 0;
    for (const auto& m : enginetest::DesignMethods()) {
      for (int16_t steel : m.steels) {
        const int16_t s = DesignRoute(m, steel);
        if (s > 0 && std::ranges::find(c.types, Row(s).intCalType) != c.types.end()) shown = s;
        if (shown > 0) break;
      }
      if (shown > 0) break;
    }
    ASSERT_GT(shown, 0) << "no designed row of the route";
    basCal::g.usrCalRow[static_cast<size_t>(shown - 1)].sngLf = 7.25f;
    ReportInput in = Input(shown);
    in.unit = 1;
    ReportState st;
    ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
    report::PageList pl = Trace(in, st);
    for (report::Page& p : pl.pages)
      std::erase_if(p.forms, [&](const report::PlacedForm& f) { return f.formName != c.form; });
    // each text of the document apart: a summary line is one paragraph of
    // tab-separated cells
    std::vector<std::string> texts;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testsupport::ReadZipEntry(Written(pl, 1), "word/document.xml").c_str()));
    for (const pugi::xpath_node& t : doc.select_nodes("//w:t")) texts.push_back(t.node().text().get());
    const float la = st.sngReportLa;
    ASSERT_GT(la, 0.0f);
    EXPECT_TRUE(HoldsNumber(texts, "7.25"));
    EXPECT_FALSE(HoldsNumber(texts, "7.3"));
    EXPECT_FALSE(HoldsNumber(texts, "7.2"));
    // L is La + Lf, printed to the centimetre beside them
    EXPECT_TRUE(HoldsNumber(texts, vb::Format(la + 7.25f, "0.00"))) << "La " << la;
  }
}

// A calculation that left no result row has nothing to list: no document is
// begun, so none is left behind to be opened.
TEST_F(ReportWordTest, ListWithoutResultRowsBeginsNoDocument) {
  basCal::g.usrCalRow.clear();
  ReportState st;
  word::KorvelWord w;
  w.OutputPath = (tmp_.Path() / "list.docx").string();
  EXPECT_EQ(basReportDoc::OutputListWord(Input(1), st, w), basReportDoc::WordNoRows);
  EXPECT_EQ(w.GetState(), word::StateIdle);
  EXPECT_FALSE(fs::exists(w.OutputPath));
}

// A subscript (the a of la, the ab of lab) is set small beside its script
// l; the sentence going on after it is body text, on the page and in its
// twin alike: no delivered form sets a sentence at a subscript's size.
TEST_F(ReportWordTest, DeliveredFormsSetNoSentenceAtSubscriptSize) {
  int texts = 0;
  for (const fs::directory_entry& d : fs::directory_iterator(Forms())) {
    if (d.path().extension() != ".jfm") continue;
    const std::shared_ptr<const report::Form> form = report::LoadForm(d.path().string());
    for (const report::FormPage& page : form->pages)
      for (const report::FormItem& it : page.items) {
        if (it.kind != report::ItemKind::Text) continue;
        ++texts;
        const bool sentence = it.text.ends_with("。");
        EXPECT_FALSE(sentence && it.size <= 8) << d.path().filename().string() << ": " << it.text;
      }
  }
  EXPECT_GT(texts, 1000);
}

// The anchor kind block names the rank under the geotechnical standard
// only (the building standard gives none): its label and colon go with it,
// in Word as on the printed page.
TEST_F(ReportWordTest, AnchorRankLineOnlyWithARank) {
  for (const bool rank : {true, false}) {
    SCOPED_TRACE(rank);
    report::ReportEngine e;
    e.OutDevice = report::DeviceWindow;
    e.FormPath(Forms());
    e.Start();
    e.FormName("共通D.jfm");
    e.SetFieldText("種別1", "工法");
    if (rank) e.SetFieldText("種別2", "ランクB");
    e.DrawForm();
    e.End();
    std::vector<std::string> lines;
    for (const std::string& p : DocxParagraphs(Written(e.TakePages(), 1)))
      if (!p.empty()) lines.push_back(p);
    const bool shown = std::find(lines.begin(), lines.end(), "アンカーランク：ランクB") != lines.end();
    EXPECT_EQ(shown, rank);
    for (const std::string& p : lines) {
      EXPECT_EQ(p.find('#'), std::string::npos) << p;
      if (!rank) { EXPECT_EQ(p.find("アンカーランク"), std::string::npos) << p; }
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "アンカー種別：工法"), lines.end());
  }
}

// The shared sentence field wraps on the printed page into a rectangle
// higher than its 5 mm strip; its Word line stays one strip (283 twips)
// high, the paragraph wrapping by itself.
TEST_F(ReportWordTest, WrappingSentenceKeepsItsTwinLineOneStripHigh) {
  const std::shared_ptr<const report::Form> form = report::LoadForm((fs::path(Forms()) / "文.jfm").string());
  ASSERT_TRUE(form);
  const report::FormItem* field = form->pages.front().Field("文");
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->wrap);
  EXPECT_GT(field->h, form->pages.front().height);
  const std::string xml = testsupport::ReadZipEntry(fs::path(Forms()) / "文.docx", "word/document.xml");
  EXPECT_NE(xml.find("w:line=\"283\" w:lineRule=\"atLeast\""), std::string::npos);
  EXPECT_NE(xml.find("#文#"), std::string::npos);
  // Two sentences 15 mm apart on the page: the document leaves the two
  // empty lines of the 10 mm between the strips, not the 3 mm below the
  // wrapping rectangle.
  report::ReportEngine e;
  e.OutDevice = report::DeviceWindow;
  e.FormPath(Forms());
  e.Start();
  for (const char* s : {"一つ目の文。", "二つ目の文。"}) {
    e.FormName("文.jfm");
    e.SetFieldText("文", s);
    e.DrawForm();
    e.TopMargin = e.TopMargin + 1500;
  }
  e.End();
  const std::vector<std::string> paras = DocxParagraphs(Written(e.TakePages(), 1));
  const auto first = std::find(paras.begin(), paras.end(), "一つ目の文。");
  const auto second = std::find(paras.begin(), paras.end(), "二つ目の文。");
  ASSERT_NE(first, paras.end());
  ASSERT_NE(second, paras.end());
  EXPECT_EQ(second - first, 3);
}

// A sentence field wrapping in a rectangle of several of its lines (QSA2's
// 15 mm for 9 pt text): each Word line is one text line high, 9 x 1.5 =
// 13.5 pt (270 twips), and the rest of the rectangle, 42.52 - 13.5 = 29.02
// pt (580 twips), follows as space; a line of the rectangle's whole height
// would set every wrapped line 15 mm below the one before.
TEST_F(ReportWordTest, SentenceInATallRectangleWrapsAtItsOwnLineHeight) {
  const std::shared_ptr<const report::Form> form = report::LoadForm((fs::path(Forms()) / "QSA2.jfm").string());
  ASSERT_TRUE(form);
  const report::FormItem* field = form->pages.front().Field("文");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->wrap);
  EXPECT_EQ(field->h, 1500);
  pugi::xml_document doc;
  const std::string xml = testsupport::ReadZipEntry(fs::path(Forms()) / "QSA2.docx", "word/document.xml");
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  const pugi::xpath_node p = doc.select_node("//w:p[.//w:t[text()='#文#']]");
  ASSERT_TRUE(p);
  const pugi::xml_node sp = p.node().child("w:pPr").child("w:spacing");
  EXPECT_STREQ(sp.attribute("w:line").value(), "270");
  EXPECT_STREQ(sp.attribute("w:lineRule").value(), "atLeast");
  EXPECT_STREQ(sp.attribute("w:after").value(), "580");
}

// The Word report of the case's first designed row with one tendon of
// method (1, 1); empty when the case gives no row or no document.
std::vector<std::string> ReportWordTest::DesignedReportParagraphs(typANCINF a) {
  enginetest::SelectTendons(a, {1, 1, {0}}, 1);
  const int16_t shown = Design(a);
  if (shown <= 0) return {};
  ReportState st;
  const ReportInput in = Input(shown);
  if (!ConfirmDocuments(in, st, false, true)) return {};
  word::KorvelWord w;
  w.OutputPath = (tmp_.Path() / "designed.docx").string();
  if (basReportDoc::OutputReportWord(in, st, w) != basReportDoc::WordWritten) return {};
  return DocxParagraphs(w.OutputPath);
}

// The nα of the Bishop and Janbu methods under the clamping effect:
// Bishop's cos θ (1 + tan θ tan φ / Fs), Janbu's cos² θ (1 + tan θ tan φ / Fs).
// θ 30°, tan φ 0.5, Fs 1.2: 0.8660 x 1.2406 = 1.0744 and 0.75 x 1.2406 = 0.9304.
TEST_F(ReportWordTest, NalphaFormulaOfEachMethodStandsWithItsValue) {
  for (const auto& [method, formula, value] : std::vector<std::tuple<int16_t, std::string, std::string>>{
           {1, "nα ＝cos(30.00)×{1+tan(30.00)×0.50000／1.20}", "1.0744"},
           {2, "nα ＝cos2(30.00)×{1+tan(30.00)×0.50000／1.20}", "0.9304"}}) {
    SCOPED_TRACE(method);
    typANCINF a = enginetest::SlopeCase(400);
    a.sngGrade = 30;
    a.intAnteiCalctype = method;
    const std::vector<std::string> paras = DesignedReportParagraphs(a);
    ASSERT_FALSE(paras.empty());
    const auto at = std::find(paras.begin(), paras.end(), formula);
    ASSERT_NE(at, paras.end()) << formula;
    ASSERT_NE(at + 1, paras.end());
    EXPECT_NE(at[1].find(value), std::string::npos) << at[1];
    anchor_.ExecCalcAEnd();
  }
}

// The relation Pr = Po·{...} above each method's Po page is the one whose
// bracket the page divides Pr by: PFs before cos(α+θ) when the planned
// safety factor weighs the pulling effect, PFs under the tightening term
// in sliding subtraction, and Janbu's fo only where PFs brings it in. Each
// of the six formulas naming PFs explains it below, and Janbu's nα is named
// as Janbu's.
TEST_F(ReportWordTest, StabilityFormulaOfEachVariantIsTheOneItsPoPageDividesBy) {
  struct Case {
    int16_t method, prCalc;
    uint8_t calType;
    const char* formula;
  };
  const Case cases[] = {
      {0, 0, 1, "Pr ＝ Po・{cos(α＋θ)＋sin(α＋θ)・tanφ}"},
      {0, 0, 0, "Pr ＝ Po・{PFs・cos(α＋θ)＋sin(α＋θ)・tanφ}"},
      {0, 1, 1, "Pr ＝ Po・{cos(α＋θ)＋sin(α＋θ)・tanφ／PFs}"},
      {1, 0, 1, "Pr ＝ Po・{cos(α＋θ)＋sin α・tanφ／nα}"},
      {1, 0, 0, "Pr ＝ Po・{PFs・cos(α＋θ)＋sin α・tanφ／nα}"},
      {1, 1, 1, "Pr ＝ Po・{cos(α＋θ)＋sin α・tanφ／nα／PFs}"},
      {2, 0, 1, "Pr ＝ Po・{cos(α＋θ)／cos θ＋sin α・tanφ／nα}"},
      {2, 0, 0, "Pr ＝ Po・{PFs／fo・cos(α＋θ)／cos θ＋sin α・tanφ／nα}"},
      {2, 1, 1, "Pr ＝ Po・{cos(α＋θ)／cos θ＋sin α・tanφ／nα・fo／PFs}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.prCalc) + "/" + std::to_string(c.calType));
    typANCINF a = enginetest::SlopeCase(400);
    a.intAnteiCalctype = c.method;
    a.intPrCalcType = c.prCalc;
    a.dblPrMinus = 400;
    a.bytCalType = c.calType;
    a.dblFo = 1.1;
    const std::vector<std::string> paras = DesignedReportParagraphs(a);
    ASSERT_FALSE(paras.empty());
    const auto at = std::find_if(paras.begin(), paras.end(),
                                 [](const std::string& p) { return p.rfind("Pr ＝ Po・", 0) == 0; });
    ASSERT_NE(at, paras.end());
    EXPECT_EQ(*at, c.formula);
    const bool namesPFs = std::string(c.formula).find("PFs") != std::string::npos;
    EXPECT_EQ(std::count(at, paras.end(), "PFs：計画安全率"), namesPFs ? 1 : 0);
    EXPECT_EQ(std::count(at, paras.end(), "fo ：ヤンブ法の補正係数"),
              std::string(c.formula).find("fo") != std::string::npos ? 1 : 0);
    // nα is the method's own factor
    if (c.method != 0) {
      EXPECT_EQ(std::count(at, paras.end(), c.method == 1 ? "nα：ビショップ法の係数" : "nα：ヤンブ法の係数"), 1);
    }
    anchor_.ExecCalcAEnd();
  }
}

// Pr shared by n anchors in gravitational units (no window sets it; a
// project carries it): Fellenius, 30 tf/m, θ 25°, α 30°, tan φ 0.5:
// n = cos 55° + 0.5 sin 55° = 0.98315, Po = 30.514 → 30.6 tf; Td = 30.6 /
// 2.5 / cos 10° = 12.429 → 12.5 tf. The printed page and the document both
// put these numbers in, the unit without "/m".
TEST_F(ReportWordTest, ForceSharedByAnchorsInGravitationalUnits) {
  morlak::g.pintUnit = 0;
  typANCINF a = enginetest::SlopeCase();
  a.sngGRest = {30, 0};
  a.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
  a.intPrType = 1;
  a.sngAncNum = 2.5f;
  a.sngGIncLow = a.sngGIncUpp = 30;
  a.IsSuiheiKaku = vb::vbTrue;
  a.SuiheiKakudo = 10;
  enginetest::SelectTendons(a, {1, 1, {0}}, 1);
  const int16_t shown = Design(a);
  morlak::g.pintUnit = 1;
  ASSERT_GT(shown, 0);
  EXPECT_FLOAT_EQ(Row(shown).usrForce.sngPo, 30.6f);
  EXPECT_FLOAT_EQ(Row(shown).usrForce.sngTd, 12.5f);
  ReportInput in = Input(shown);
  in.unit = 0;
  ReportState st;
  ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
  ReportState trace = st;
  const report::PageList pl = Trace(in, trace);
  std::map<std::string, std::string> printed;
  for (const report::Page& p : pl.pages)
    for (const char* form : {"地すべり8A_A1.jfm", "地すべり10_n_Suihei.jfm", "地すべり4_n_Suihei.jfm"})
      for (const report::PlacedForm* f : p.FormsNamed(form))
        for (const char* field : {"分母", "単位", "分子", "施工段数", "Td1", "単位1", "n", "a", "m"})
          if (const std::string* v = f->FieldText(field)) printed[std::string(form) + "|" + field] = *v;
  EXPECT_EQ(printed["地すべり8A_A1.jfm|分母"], "cos(55.00)＋sin(55.00)×0.50000");
  EXPECT_EQ(printed["地すべり8A_A1.jfm|単位"], "(tf)");
  EXPECT_EQ(printed["地すべり10_n_Suihei.jfm|分子"], "30.60");
  EXPECT_EQ(printed["地すべり10_n_Suihei.jfm|施工段数"], "2.500");
  EXPECT_EQ(printed["地すべり10_n_Suihei.jfm|Td1"], "12.50");
  EXPECT_EQ(printed["地すべり10_n_Suihei.jfm|単位1"], "(tf/本)");
  EXPECT_EQ(printed["地すべり4_n_Suihei.jfm|n"], "2.500");
  word::KorvelWord w;
  w.OutputPath = (tmp_.Path() / "shared.docx").string();
  ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
  const std::vector<std::string> paras = DocxParagraphs(w.OutputPath);
  EXPECT_NE(std::find(paras.begin(), paras.end(), "以上より、1本当たりの設計アンカー力 (Td) は、 12.50 tf/本 となる。"),
            paras.end());
}

// The divisor of the force per anchor reads as one text in Word too, its
// angle straight after "cos(" (the twin set "2", "・cos(", "15.0" and ")" at
// four tab stops: "2\t・cos(\t15.0\t)"), per metre and per anchor alike;
// the angle's own line still reads 15.0.
TEST_F(ReportWordTest, HorizontalAngleDivisorIsOneTextInWord) {
  for (const int16_t perAnchor : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(perAnchor);
    typANCINF a = enginetest::SlopeCase();
    a.IsSuiheiKaku = vb::vbTrue;
    a.SuiheiKakudo = 15;
    a.intPrType = perAnchor;
    a.sngAncNum = 2.5f;
    enginetest::SelectTendons(a, {1, 1, {0}}, 1);
    const int16_t shown = Design(a);
    ASSERT_GT(shown, 0);
    ReportInput in = Input(shown);
    ReportState st;
    ASSERT_TRUE(ConfirmDocuments(in, st, false, true));
    word::KorvelWord w;
    w.OutputPath = (tmp_.Path() / "angle.docx").string();
    ASSERT_EQ(basReportDoc::OutputReportWord(in, st, w), basReportDoc::WordWritten) << w.LastErrorText();
    // The paragraphs with their tabs.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testsupport::ReadZipEntry(w.OutputPath, "word/document.xml").c_str()));
    std::vector<std::string> lines;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
      std::string t;
      for (pugi::xml_node r : p.node().children("w:r"))
        for (pugi::xml_node c : r.children())
          t += std::string(c.name()) == "w:tab" ? "\t" : std::string(c.name()) == "w:t" ? c.text().get() : "";
      lines.push_back(t);
    }
    const std::string divisor = perAnchor ? "2.500・cos(15.0)" : "2・cos(15.0)";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(divisor) != std::string::npos;
    })) << divisor;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find("αH ＝") != std::string::npos && l.find("15.0") != std::string::npos && l.find("cos") == std::string::npos;
    }));
  }
}

// The heads of the delivered list twin stay whole in their narrow columns:
// "傾角 α(°)" on two lines at the heads' 9 pt, the force head (its unit
// the case's) fitted to "Td (kN/本)" on one line.
TEST_F(ReportWordTest, DeliveredListHeadsStayWhole) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(testsupport::ReadZipEntry(fs::path(Forms()) / "一覧C-21.docx", "word/document.xml").c_str()));
  std::map<std::string, std::string> size;  // paragraph text -> half-points of its runs
  for (const pugi::xpath_node& p : doc.select_nodes("//w:tc/w:p")) {
    std::string text;
    for (const pugi::xpath_node& r : p.node().select_nodes("w:r")) text += r.node().child("w:t").text().get();
    if (const pugi::xml_node sz = p.node().select_node("w:r/w:rPr/w:sz").node()) size[text] = sz.attribute("w:val").value();
  }
  EXPECT_EQ(size["傾角"], "18");
  EXPECT_EQ(size["α(°)"], "18");
  EXPECT_EQ(size["#単位#"], "18");  // 45.0 pt in 17.5 mm (49.5 pt) at 9 pt: whole at the heads' size
  EXPECT_EQ(size["種別"], "18");
}

// A head form drawn as the report draws it, with the length symbol in
// its symbol fields.
report::PageList DrawHead(const std::string& folder, const std::string& form, std::initializer_list<const char*> ells) {
  report::ReportEngine e;
  e.FormPath(folder);
  e.Start();
  e.FormName(form);
  for (const char* f : ells) e.SetFieldText(f, "l");
  e.DrawForm();
  e.End();
  return e.TakePages();
}

// The bond-length heads of the RSI table (lsa, lsa', la) each carry the
// length symbol of its own field, right before the head's text in the head's
// cell, on paper and in Word.
TEST_F(ReportWordTest, RsiHeadsCarryTheirOwnLengthSymbol) {
  const report::PageList pl = DrawHead(Forms(), "共通C-RSI1.jfm", {"エル_1", "エル_2", "エル_3"});
  const report::FormPage* fp = pl.pages.at(0).forms.at(0).Page();
  ASSERT_NE(fp, nullptr);
  auto item = [&](report::ItemKind k, const std::string& key) -> const report::FormItem* {
    for (const report::FormItem& i : fp->items)
      if (i.kind == k && (k == report::ItemKind::Field ? i.name : i.text) == key) return &i;
    return nullptr;
  };
  std::vector<double> cols;  // the column lines of the head
  for (const report::FormItem& i : fp->items)
    if (i.kind == report::ItemKind::Line && i.w == 0) cols.push_back(i.x);
  std::sort(cols.begin(), cols.end());
  for (const auto& [ell, head] : std::vector<std::pair<const char*, const char*>>{
           {"エル_1", "sa (m)"}, {"エル_2", "sa' (m)"}, {"エル_3", "a (m)"}}) {
    SCOPED_TRACE(ell);
    const report::FormItem* l = item(report::ItemKind::Field, ell);
    const report::FormItem* t = item(report::ItemKind::Text, head);
    ASSERT_TRUE(l && t);
    // Right before the text: starting at most 3 mm before it.
    EXPECT_LT(l->x, t->x);
    EXPECT_LE(t->x - l->x, 300);
    // In the same cell as its text.
    const auto cell = std::upper_bound(cols.begin(), cols.end(), t->x);
    ASSERT_NE(cell, cols.begin());
    EXPECT_GE(l->x, *(cell - 1));
  }
  const std::vector<std::string> paras = DocxParagraphs(Written(pl, 2));
  for (const char* head : {"lsa (m)", "lsa' (m)", "la (m)"})
    EXPECT_EQ(std::count(paras.begin(), paras.end(), head), 1) << head << "\n" << ::testing::PrintToString(paras);
  EXPECT_EQ(std::count(paras.begin(), paras.end(), "l"), 0) << ::testing::PrintToString(paras);
}

// The list tables over several tendon methods have a column for each value
// of their lines and none more: the head, its line and its Word twin end at
// the last value's column, across the table's full width.
TEST_F(ReportWordTest, SeveralMethodListsEndAtTheirLastColumn) {
  struct Case {
    const char *head, *line;
    size_t columns;  // the values of a line
    const char* last;  // the field of the last column
  } cases[] = {{"一覧C-11.jfm", "一覧C-12.jfm", 9, "L"}, {"一覧C-21.jfm", "一覧C-22.jfm", 10, "La"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    report::ReportEngine e;
    e.FormPath(Forms());
    e.Start();
    e.FormName(c.head);
    e.DrawForm();
    e.FormName(c.line);
    e.DrawForm();
    e.End();
    const report::PageList pl = e.TakePages();
    for (const report::PlacedForm& f : pl.pages.at(0).forms) {
      SCOPED_TRACE(f.formName);
      const report::FormPage* fp = f.Page();
      ASSERT_NE(fp, nullptr);
      double right = 0, lastLine = 0, lastField = 0;
      size_t lines = 0;
      for (const report::FormItem& i : fp->items) {
        if (i.kind == report::ItemKind::Box) right = i.x + i.w;
        if (i.kind == report::ItemKind::Line && i.w == 0) ++lines, lastLine = std::max(lastLine, i.x);
        if (i.kind == report::ItemKind::Field && i.name == c.last) lastField = i.x;
      }
      EXPECT_EQ(right, 19500);  // the width of the page's other tables
      EXPECT_EQ(lines + 1, c.columns);
      if (f.formName == c.line) { EXPECT_GT(lastField, lastLine); }  // the last value in the last cell
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testsupport::ReadZipEntry(Written(pl, 2), "word/document.xml").c_str()));
    for (const pugi::xpath_node& row : doc.select_nodes("//w:tr"))
      EXPECT_EQ(row.node().select_nodes("w:tc").size(), c.columns);
  }
}

// The list of one tendon method without free lengths shares its head with
// the report's summary: its bond-length column is headed by the length it
// holds (lsa, or the bearing body's L2+L3 and L2 of SSL-CE and QSA), as
// there, on paper and in Word; the list left the subscript out and the head
// read "l (m)", the symbol of the whole length L = La + Lf of the other lists.
TEST_F(ReportWordTest, OneMethodListHeadsTheBondLengthColumnByItsLength) {
  for (const auto& [method, type, head] : std::vector<std::tuple<enginetest::MethodSel, int16_t, std::string>>{
           {{1, 1, {0}}, 0, "lsa(m)"}, {{1, 7, {0}}, 4, "L2+L3(m)"}, {{1, 20, {0}}, 23, "L2(m)"}}) {
    SCOPED_TRACE(head);
    const int16_t shown = DesignRoute(method, 0);
    ASSERT_GT(shown, 0);
    ASSERT_EQ(Row(shown).intCalType, type);
    ASSERT_EQ(Input(shown).Anc().intTendonNum, 1);
    for (const typCALREC& r : basCal::g.usrCalRow) ASSERT_EQ(r.sngLf, 0.0f);
    ReportState st;
    word::KorvelWord w;
    w.OutputPath = (tmp_.Path() / ("onelist" + std::to_string(type) + ".docx")).string();
    ASSERT_EQ(basReportDoc::OutputListWord(Input(shown), st, w), basReportDoc::WordWritten) << w.LastErrorText();
    const std::vector<std::string> paras = DocxParagraphs(w.OutputPath);
    EXPECT_EQ(std::count(paras.begin(), paras.end(), head), 1) << ::testing::PrintToString(paras);
    EXPECT_EQ(std::count(paras.begin(), paras.end(), "l(m)"), 0);
  }
}

// The Word list over several tendon methods names the kind before the
// standard, in its heads and in every line; the printed list keeps its order.
TEST_F(ReportWordTest, WordListNamesTheKindBeforeTheStandard) {
  const std::string folder = Forms();
  for (const auto& [head, line] : std::vector<std::pair<const char*, const char*>>{{"一覧C-11.jfm", "一覧C-12.jfm"},
                                                                                   {"一覧C-21.jfm", "一覧C-22.jfm"}}) {
    SCOPED_TRACE(head);
    report::ReportEngine e;
    e.FormPath(folder);
    e.Start();
    e.FormName(head);
    e.DrawForm();
    e.TopMargin = 1000;
    e.FormName(line);
    e.SetFieldText("規格", "E5-4");
    e.SetFieldText("種別", "PC鋼より線");
    e.DrawForm();
    e.End();
    const std::vector<std::string> paras = DocxParagraphs(Written(e.TakePages(), 1));
    auto at = [&](const std::string& t) {
      return std::find(paras.begin(), paras.end(), t) - paras.begin();
    };
    ASSERT_LT(at("テンドン規格"), static_cast<long>(paras.size()));
    ASSERT_LT(at("E5-4"), static_cast<long>(paras.size()));
    EXPECT_LT(at("種別"), at("テンドン規格"));
    EXPECT_LT(at("PC鋼より線"), at("E5-4"));
    EXPECT_LT(at("テンドン規格"), at("PC鋼より線"));  // the heads above the line
  }
}

// The twins' own wording of the printed sentences, each case as the printed
// page has it and as the Word document words it, through the rules that the
// form sources deliver beside the forms; also the cases no designed route
// reaches (the building standard, the tensile-only check, gravity units, the
// spacing adjustment of KTB, the free length, a wedge la that fits).
TEST_F(ReportWordTest, DeliveredTwinRulesWordThePrintedSentences) {
  const std::string folder = Forms();
  struct Case {
    const char* form;
    std::string printed, word;
  };
  const std::string sp(10, ' ');
  const std::vector<Case> cases = {
      {"文", "　上の場合の定着完了時における許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。",
       "上の場合の定着完了時における許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。"},
      {"文", "　上の場合の許容引張力は、引張強度（Tus）に対して以下のように計算できる。", "上の場合の許容引張力は、引張強度(Tus)に対して以下のように計算できる。"},
      {"文", "　上の場合の定着完了時における許容引張力は、引張強度（Tus）に対して以下のように計算できる。",
       "上の場合の定着完了時における許容引張力は、引張強度(Tus)に対して以下のように計算できる。"},
      {"文", "　0.60・(Tus・N) = 0.60×74.640 = 44.784 (tf) ≧ 44.90 (tf/本)・・・OUT",
       "　0.60・(Tus・N) = 0.60×74.640 = 44.784 (tf) ≧ 44.90 (tf/本) ・・・ OUT"},
      {"文", sp + "N  ：PC鋼より線本数（10 本）", sp + "N  : PC鋼より線本数 (10 本)"},
      {"文", sp + "Tys：降伏強度　　　（より線1本あたり 15.900 tf）", sp + "Tys:降伏強度       (より線1本あたり 15.900 tf)"},
      {"文", sp + "Tus：引張強度（= 732.000 kN）", sp + "Tus:引張強度 (= 732.000 kN)"},
      {"文", sp + "Tys：降伏強度（= 624.000 kN）", sp + "Tys:降伏強度 (= 624.000 kN)"},
      {"文", "　以上より、E5-4 は、設計アンカー力に対して安全でない。", "以上より、E5-4 は、設計アンカー力に対して安全でない。"},
      {"文", "　なお、緊張力導入時の許容引張力は以下のとおりである。", "なお、緊張力導入時の許容引張力は以下のとおりである。"},
      {"文", "　0.70・Tus = 0.70×732.000 = 512.400（kN）", "　0.70・Tus = 0.70×732.000 = 512.400 (kN)"},
      {"文", "　0.65・(Tys・N) = 0.65×624.000 = 405.600 (kN)", "　0.65・(Tys・N) = 0.65×624.000 = 405.600 (kN)"},
      {"文", "　したがって初期緊張力の上限は 405.600 (kN/本) となる。", "したがって初期緊張力の上限は 405.600 (kN/本) となる。"},
      // KTB and SUPERMC keep their opening blank
      {"文", "　以上より、KTB5-2は、設計アンカー力に対して安全である。", "　以上より、KTB5-2は、設計アンカー力に対して安全である。"},
      {"文", sp + "Tys：降伏強度　　（より線1本あたり 156.000 kN）", sp + "Tys : 降伏強度　　(より線1本あたり 156.000 kN)"},
      {"文", sp + "n  ：耐荷体配置数（ 12 個）", sp + "n   : 耐荷体配置数(12 個)"},
      {"文", "　アンカー体長（la）より La = 6.0 m となるが、安全を考慮し 7.0 m とする。", "アンカー体長(la)より La = 6.0 m となるが、安全を考慮し 7.0 m とする。"},
      {"文", "　したがって、KTB5-2 を使用する。", "　したがって、KTB5-2 を使用する。"},
      {"文", "　各段の自由長を考慮した場合のアンカー長は以下の通りとなる。", "各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"},
      {"文", "　　　※削孔長は別途、先端固定長(300 mm)を考慮する必要がある。", "   ※削孔長は別途、先端固定長(300 mm)を考慮する必要がある。"},
      {"文", "　アンカー自由長(Lf)を 12.50 m とすると、アンカー長(L)[余長を除く]は、", "アンカー自由長(Lf)を 12.50 m とすると、アンカー長(L)[余長を除く] は、"},
      {"文", "　　　L = La + Lf = 6.0 + 12.50 = 18.50 (m)", "　　　L = La + Lf = 6.0 + 12.50 = 18.50 (m)"},
      {"文", "　　　※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、",
       "※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。"},
      {"文", "　　　　 繰り返し注入による増加率を乗じた数値である。", ""},
      {"文", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 40.00 tf/m とする。", "　ここで Po<Pr となるので、安全をみて Po = Pr = 40.00 tf/m とする。"},
      {"文l2", "　アンカー体長（La）は La = 2.31 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。",
       "アンカー体長(La)は La = 2.31 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
      {"文l2", "　アンカー体長（La）は La = 4.50 m とする。", "　アンカー体長(La)は La = 4.50 m とする。"},
      {"文l", "　アンカー体長（La）は La = 4.62 m となるが、余裕を考慮した上 6.0 m とする。", "アンカー体長(La)は La = 4.62 m となるが、余裕を考慮した上 6.0 m とする。"},
      {"共通Q-3", " - 2000 = 4562 (mm) 　= 　4.57 (m)", " - 2000 = 4562 (mm) = 4.57 (m)"},
      {"共通Q-3", " - 200 = 457 (cm) 　= 　4.57 (m)", " - 200 = 457 (cm) = 4.57 (m)"},
      // the drilling diameter as the printed page gives it: in cm under gravity units, in mm under SI
      {"共通Q-1", "π×13.5×5.0", "π×13.5×5.0"},
      {"共通Q-3", "3×π×9.0×3.5", "3×π×9.0×3.5"},
      {"共通Q-1", "π×135×0.50", "π×135×0.50"},
      {"共通P-2", " - 300 = 412 (cm) 　= 　4.12 (m)", " - 300 = 412 (cm) = 4.12 (m)"},
      {"KTB7", "　耐荷体1個当りのアンカー体長の制限値は、1.0 m ≦ lab ≦ 3.0 m であり、", "耐荷体1個当りのアンカー体長の制限値は、1.0 m ≦ lab ≦ 3.0 m"},
      {"KTB7", "これを満足しない。", "であり、これを満足しない。"},
      {"KTB7", "　したがって、lab ≧ 1.0 m となるように、アンカー体長（La）を伸ばすこととする。", "したがって、lab ≧ 1.0 m となるように、アンカー体長(La)を伸ばすこととする。"},
      {"KTB7", "　したがって、lab ≦ 3.0 m となるように、KTB5-3を使用する。", "したがって、lab ≦ 3.0 m となるように、KTB5-3を使用する。"},
      {"KTB7", "La = n・lab", "La   =  n・lab"},
      {"KTB7", "   = 5×1.00 = 5.0 m", "  =  5×1.00  =  5.0 m"},
      {"SSLHakaiKajyuu", "となるため定着不可能。 ・・・　OUT", "となるため定着不可能。・・・OUT"},
      {"SSLHakaiKajyuuHikinuki", "となるため定着不可能。・・・　OUT", "となるため定着不可能。・・・OUT"},
      {"SSLHakaiKajyuuHikinuki", "となるため定着可能。 ・・・　OK", "となるため定着可能。・・・　OK"},
      // SSL-M already names the 0.5 m steps; SSL-P on rock gets them
      {"SSLHeisoku1", "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。",
       "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"},
      {"SSLHeisoku1", "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m とする。",
       "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"},
      {"QSA2", "2000   (mm)    ≦  L2s  =  2400   (mm)   ・・・　OK", "2000  (mm)  ≦  L2s  =  2400  (mm)   ・・・　OK"},
      // Td 100 kN, D 90, ds 12.7, tau 0.50, sigma 24.0: (100000 - 24 x 6235) / (pi x 90 x 0.50) = -351
      {"QSA2", "-351   (mm)    ≦  L2s  =  400   (mm)   ・・・　OK", "-351  (mm)  ≦  L2s  =  400  (mm)   ・・・　OK"},
      {"QSA2", "2401   (mm)    ＞  L2s  =  2400   (mm)   ・・・　OUT", "2401  (mm)  ＞  L2s  =  2400  (mm)   ・・・　OUT"},
      {"SEEE2", "（小）", "(小)"},
      {"SEEE2", "Ｆ－ＵＡ型アンカー体寸法一覧表", "F-UA型アンカー体寸法一覧表"},
      {"QSA1", "QSA-7 (アンカー材：アンボンドPC鋼より線)", "QSA-7 (アンカー材:アンボンドPC鋼より線)"},
      {"共通E-1SI", "出典：グラウンドアンカー設計・施工基準", "出典:グラウンドアンカー設計・施工基準"},
      // the stress unit under SI: its leading blank, none inside
      {"共通B-1", " N /mm", " N/mm"},
      {"共通M-1", "( N /mm", "( N/mm"},
      {"共通E", "( N /mm", "( N/mm"},
      {"共通F-1表SI", "( N /mm", "( N/mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + ": " + c.printed);
    const word::TwinRules rules = word::ReadTwinRules(word::TwinRulesPath(folder + c.form + ".jfm"));
    ASSERT_FALSE(rules.Empty());
    EXPECT_EQ(rules.Apply(c.printed), c.word);
  }

  // The wedge anchor's la in one sentence, from the three printed pieces;
  // the short form when la fits as it is.
  const word::TwinRules wedge = word::ReadTwinRules(word::TwinRulesPath(folder + "KUSABI_La.jfm"));
  ASSERT_EQ(wedge.values.size(), 1u);
  auto sentence = [&](std::map<std::string, std::string> fields) {
    return wedge.Compose(wedge.values[0].second, [&](const std::string& n) -> const std::string* {
      auto it = fields.find(n);
      return it == fields.end() ? nullptr : &it->second;
    });
  };
  EXPECT_EQ(sentence({{"la", "1.60"}, {"laCommentRange", "m とする。"}}), "アンカー体拘束具長(la)は、la = 1.60 とする。");
  EXPECT_EQ(sentence({{"la", "3.10"},
                      {"laCommentRange", "m となるが、1.0 m 以上 3.0 m 以下の範囲で"},
                      {"laCommentMarume", "0.2 m 丸めとされているため"},
                      {"laComment", "配置できない。"}}),
            "アンカー体拘束具長(la)は、la = 3.10 m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、配置できない。");
  EXPECT_EQ(sentence({{"la", "0.84"},
                      {"laCommentRange", "m となるが、1.0 m 以上 3.0 m 以下の範囲で"},
                      {"laCommentMarume", "0.2 m 丸めとされているため"},
                      {"laComment", "1.0 m とする。"}}),
            "アンカー体拘束具長(la)は、la = 0.84 m となるが、1.0 m 以上 3.0 m 以下の範囲で 0.2 m 丸めとされているため、1.0 m とする。");
}

}  // namespace report_word_test
}  // namespace
