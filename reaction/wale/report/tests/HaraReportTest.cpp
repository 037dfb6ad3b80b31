// The steel-wale report and list read back from the report engine's page
// trace and from the Word document: the pages of each load model in order
// and on their sheets, the values in the report's formats, the verdicts and
// the closing sentence, the list's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/testsupport/PageCheck.h"
#include "platform/report/Report.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/WordFills.h"
#include "platform/word/Word.h"
#include "reaction/report/PrnRtnDoc.h"
#include "reaction/report/tests/WrittenDocx.h"
#include "reaction/wale/core/BracketWindowCores.h"
#include "reaction/wale/core/WaleCalc.h"
#include "reaction/wale/core/WaleWindowCores.h"
#include "reaction/wale/report/basPrnHara.h"

using namespace basPrnHara;

namespace {

// A chosen section with values whose printed form is worked out below.
walecalc::WaleResult Section() {
  walecalc::WaleResult r;
  r.H = 300, r.B = 300, r.t1 = 10, r.t2 = 15, r.W = 94.0f;
  r.SigmaSa = 140, r.TauSa = 80;
  r.n = 150, r.m = 150, r.d2 = 0, r.d1 = 150;
  r.Hc = 298, r.Bc = 298, r.t1c = 8, r.t2c = 13;
  r.Zx = 1360000, r.Zy = 450000, r.Aw = 2700, r.Af = 9000;
  r.TdComp = {100, 0};
  r.wUpper = 25, r.wLower = 25;
  r.MUpper = {25.0f, 3.13f};
  r.SUpper = {12.5f, 37.5f};
  r.MLower = {25.0f, 3.13f};
  r.SLower = {12.5f, 37.5f};
  r.Mxmax = {25.0f, 25.0f};
  r.Sxmax = {37.5f, 37.5f};
  r.SigmaUpper = 18.4f, r.SigmaLower = 18.4f, r.TauUpper = 13.89f, r.TauxLower = 13.89f, r.TauyLower = 0;
  return r;
}

class HaraReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report::ClearFormCache();
    h_.KH_Td = 100, h_.KH_ln = 1, h_.KH_l = 3, h_.KH_ll = 0.5f, h_.KH_lr = 0.5f, h_.KH_alfa = 0;
    h_.KH_LB = 1.5f, h_.KH_Sayou = 0, h_.KH_Kouzai = 0, h_.KH_Sabishiro = 1, h_.KH_nmCalcType = 0;
    h_.KH_d3 = 300;
    h_.Chikumei = "北地区";
    h_.Sokusenmei = "No.3";
    h_.Bikou = "土留め";
    st_.KHResult = Section();
    walecalc::WaleRow row;
    row.rec = st_.KHResult;
    st_.KHResultRows = {row, row};
    st_.KHResultRows[1].rec.H = 350;
  }
  HaraInput In(int16_t kind = 0, int16_t which = 1) {
    HaraInput in;
    in.han = &h_;
    in.han2 = &h2_;
    in.wale = &st_;
    in.reportKind = kind;
    in.reportOrList = which;
    in.dataPath = pf_.Path().string() + "/HanData\\";
    return in;
  }
  // The engine may be the caller's (one that watches the fields set).
  report::PageList Print(const HaraInput& in, bool pageNo = false, int16_t unit = 2,
                         report::ReportEngine* engine = nullptr) {
    report::ReportEngine own;
    report::ReportEngine& e = engine ? *engine : own;
    PrinterSettings s;
    s.formFolder = in.dataPath + "form\\";
    s.printPageNo = pageNo;
    s.unit = unit;
    e.Start();
    PrinterOut o(e, s);
    PrintReport(in, o);
    e.End();
    return e.TakePages();
  }
  // The Word twin of the request into w, to be written as file.
  void Word(word::KorvelWord& w, const HaraInput& in, const char* file, int16_t unit = 2) {
    w.OutputPath = (pf_.Path() / file).string();
    w.BeginOutput();
    w.SetTemplateFolder(in.dataPath + "form\\");
    PrnRtnDoc::Doc d(w);
    d.SetUnit(unit);
    WordOut o(d, unit);
    PrintReport(in, o);
    EXPECT_EQ(w.LastErrorText(), "");
    EXPECT_TRUE(d.Missing().empty());
  }
  // Ends the document: the report filled every placeholder of its templates
  // but those of a line the case leaves out (unfilled, for the end of the
  // output to take away), and the written document shows none, nor an
  // exponent apart from its unit.
  void End(word::KorvelWord& w, const std::set<std::string>& unfilled = {}) {
    const std::vector<std::string> left = reporttest::Placeholders(w.PlainText());
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()), unfilled);
    w.EndOutput();
    ASSERT_TRUE(std::filesystem::exists(w.WrittenPath()));
    EXPECT_EQ(reporttest::DocxFaults(w.WrittenPath()), std::vector<std::string>{});
  }
  testsupport::TestProgramFolder pf_;
  typHanInf h_;
  typHan2Inf h2_;
  walecalc::WaleModuleState st_;
};

// The placeholders of the section page an SI report leaves out: the areas in
// cm² are gravitational only, and the end of the output takes them away.
const std::set<std::string> kSiSection = {"#Awebcm#", "#Afracm#", "#=_1#", "#=_2#", "#(_1#",
                                           "#(_2#",    "#2_1#",    "#2_2#", "#)_1#", "#)_2#"};

std::set<std::string> With(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The forms of each sheet, "name@top" in drawing order.
std::vector<std::string> Sheets(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& p : pl.pages) {
    std::string s;
    for (const report::PlacedForm& f : p.forms)
      s += (s.empty() ? "" : " ") + f.formName.substr(0, f.formName.size() - 4) + "@" +
           std::to_string(static_cast<int>(f.top));
    out.push_back(s);
  }
  return out;
}

std::string Field(const report::PageList& pl, const std::string& form, const std::string& field) {
  for (const report::Page& p : pl.pages)
    if (const std::string* v = p.Field(form, field)) return *v;
  return "<none>";
}

// The static texts of the first form of that name placed in the pages.
std::vector<std::string> Labels(const report::PageList& pl, const std::string& form) {
  std::vector<std::string> out;
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm* f : p.FormsNamed(form))
      if (const report::FormPage* fp = f->Page()) {
        for (const report::FormItem& i : fp->items)
          if (i.kind == report::ItemKind::Text) out.push_back(i.text);
        return out;
      }
  return out;
}

TEST(HaraVariants, PagesByLoadModelSpansAndOverhangs) {
  struct C {
    int16_t sayou, ln;
    double ll, lr;
    const char* K;
    double offset;
    int den;
    const char* S;
  } cases[] = {
      {1, 3, 0.5, 0.5, "1", 16700, 0, ""},     {0, 1, 0, 0, "3", 18000, 0, "_2"},
      {0, 1, 1.2, 1.2, "4", 19700, 0, "_3"},   {0, 1, 1.5, 1.0, "5", 19500, 0, "_4"},
      {0, 1, 1.0, 1.5, "5", 19500, 0, "_4"},   {0, 2, 0.5, 0.5, "1", 19500, 8, "_1"},
      {0, 3, 0.5, 0.5, "1", 19500, 10, "_1"},  {0, 5, 0.5, 0.5, "1", 19500, 9, "_1"},
  };
  for (const C& c : cases) {
    typHanInf h;
    h.KH_Sayou = c.sayou;
    h.KH_ln = c.ln;
    const BendingVariant v = UpperBendingVariant(h, c.ll, c.lr);
    EXPECT_EQ(v.K, c.K) << c.ln << " " << c.ll << " " << c.lr;
    EXPECT_EQ(v.offset, c.offset);
    EXPECT_EQ(v.denominator, c.den);
    EXPECT_EQ(PageSuffix(h, c.ll, c.lr), c.S);
  }
}

TEST(HaraVariants, EqualStressIsOut) {
  EXPECT_EQ(Judge(139.9, 140).text, "OK");
  EXPECT_EQ(Judge(139.9, 140).markPrinter, "＜");
  EXPECT_EQ(Judge(140, 140).text, "OUT");
  EXPECT_EQ(Judge(140, 140).markPrinter, "≧");
  // A single just below a four-decimal boundary prints from the rounded value.
  EXPECT_EQ(Round4(2.675f), 2.675);
}

TEST_F(HaraReportTest, DistributedOneSpanSheetsAndValues) {
  const report::PageList pl = Print(In());
  // Equal overhangs of one span: bending page 4 with the shear page at
  // 19700 on its sheet; the lower wale's pages "_3", its shear at 15800.
  const std::vector<std::string> want = {
      "O100_1@800", "O111_1@800", "O121_1@800", "O123_1@800", "O131_4@800 O1323_3@19700",
      "O1331_3@800 O13313_3@15800", "O1332@800", "O141@800", "O142_1@800"};
  EXPECT_EQ(Sheets(pl), want);
  // SI formats: Td "###0.0  ", l "#0.00 ", alpha "##0.0 ", n "###0   ".
  EXPECT_EQ(Field(pl, "O100_1.jfm", "Td_1"), "100.0  ");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "l"), "3.00 ");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "荷重種別"), "等分布荷重");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "n"), "150   ");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "鋼材種別"), "Ｈ");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "期間"), "(長期)");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "上部Mxmax_1"), "25.00");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "上部Sｘmax_1"), "37.50");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "τｓa_1"), "80.0 ");
  EXPECT_EQ(Field(pl, "O100_1.jfm", "タイトル"), "<none>");
  // The project's names head the page, the survey line under its own word.
  const std::vector<std::string> labels = Labels(pl, "O100_1.jfm");
  for (const char* l : {"地区名　：", "測線名　：", "備　考　："})
    EXPECT_NE(std::find(labels.begin(), labels.end(), l), labels.end()) << l;
  // The section page: nominal 300 x 300 x 10 x 15, reduced by c = 1.
  EXPECT_EQ(Field(pl, "O123_1.jfm", "H_1"), "300");
  EXPECT_EQ(Field(pl, "O123_1.jfm", "H_2"), "298.0");
  EXPECT_EQ(Field(pl, "O123_1.jfm", "t2_3"), "13.0");
  EXPECT_EQ(Field(pl, "O123_1.jfm", "Awebmm"), "2700");
  // Upper bending: Mmax the larger of 25.00 and 3.13; la = lr for equal
  // overhangs, so "a" takes r and "b" the script l.
  EXPECT_EQ(Field(pl, "O131_4.jfm", "Mxmax_1"), "25.00");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "Wxn_1"), "25.00");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "a"), "ｒ");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "b"), "l");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "分母_1"), "<none>");
  // Shears 12.50 and 37.50: the larger.
  EXPECT_EQ(Field(pl, "O1323_3.jfm", "Sxmax_1"), "37.50");
  // Checks: 18.4 < 140 and 13.89 < 80 everywhere: the section passes.
  EXPECT_EQ(Field(pl, "O141.jfm", "OK_1"), "OK");
  EXPECT_EQ(Field(pl, "O141.jfm", "比較_2"), "＜");
  EXPECT_EQ(Field(pl, "O141.jfm", "Mxmaxべき乗"), "6");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "TEXT_3"), "を使用すれば許容応力度を満足することが");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "TEXT_4"), "できる。");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "型"), "H");
  // The lower wale's combined stress in numbers keeps the moments' power
  // of ten, as its formula line above does.
  for (const char* power : {"Mmaxべき乗_1", "Mmaxべき乗_2", "Mmaxべき乗_3", "Mmaxべき乗_4"})
    EXPECT_EQ(Field(pl, "O142_1.jfm", power), "6") << power;
  // So do its two shear stresses in numbers (the force in kN, the stress in N/mm2).
  for (const char* power : {"Smaxべき乗_1", "Smaxべき乗_2", "Smaxべき乗_3", "Smaxべき乗_4"})
    EXPECT_EQ(Field(pl, "O142_1.jfm", power), "3") << power;
}

// Overhangs as the conditions window stores them (Singles): 1.20 m on both
// sides are equal overhangs, 1.30 m left of 1.20 m the longer left one.
TEST_F(HaraReportTest, OverhangsEnteredAsSinglesChooseTheirPages) {
  h_.KH_ll = h_.KH_lr = 1.2f;
  report::PageList pl = Print(In());
  EXPECT_EQ(Sheets(pl)[4], "O131_4@800 O1323_3@19700");
  EXPECT_EQ(Sheets(pl)[5], "O1331_3@800 O13313_3@15800");
  EXPECT_EQ(Sheets(pl)[6], "O1332@800");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "a"), "ｒ");
  EXPECT_EQ(Field(pl, "O131_4.jfm", "b"), "l");
  h_.KH_ll = 1.3f;
  pl = Print(In());
  EXPECT_EQ(Sheets(pl)[4], "O131_5@800 O1323_4@19500");
  EXPECT_EQ(Field(pl, "O131_5.jfm", "a"), "l");
  EXPECT_EQ(Field(pl, "O131_5.jfm", "b"), "ｒ");
  EXPECT_EQ(Field(pl, "O131_5.jfm", "la"), "1.30");
  EXPECT_EQ(Field(pl, "O131_5.jfm", "lb"), "1.20");
}

TEST_F(HaraReportTest, ConcentratedAndMultiSpanPages) {
  h_.KH_Sayou = 1;
  h2_.KH_S_lr = 0.8f;
  h2_.KH_S_LB = 2.0f;
  st_.KHResult.PUpper = 50, st_.KHResult.PLower = 50;
  st_.KHResult.MLower = {20.0f, 30.0f};
  report::PageList pl = Print(In());
  EXPECT_EQ(Sheets(pl)[4], "OS131_1@800 OS1323@16700");
  EXPECT_EQ(Sheets(pl)[5], "OS1331@800 OS13313@12600");
  EXPECT_EQ(Field(pl, "OS100_1.jfm", "荷重種別"), "集中荷重");
  EXPECT_EQ(Field(pl, "OS100_1.jfm", "lr"), "0.80");
  EXPECT_EQ(Field(pl, "OS100_1.jfm", "lB"), "2.00");
  // Concentrated loads: the lower bending prints MLower(0) even when (1) is larger.
  EXPECT_EQ(Field(pl, "OS1331.jfm", "Mxmax_1"), "20.00");
  EXPECT_EQ(Field(pl, "OS1331.jfm", "Pxm_1"), "50.00");

  h_.KH_Sayou = 0;
  h_.KH_ln = 4;
  pl = Print(In());
  EXPECT_EQ(Sheets(pl)[4], "O131_1@800 O1323_1@19500");
  EXPECT_EQ(Sheets(pl)[5], "O1331_1@800 O13313_1@16000");
  EXPECT_EQ(Field(pl, "O131_1.jfm", "分母_1"), "9");
  EXPECT_EQ(Field(pl, "O1323_1.jfm", "分子_1"), "17");
  EXPECT_EQ(Field(pl, "O1323_1.jfm", "分母_1"), "28");
}

// On piles ll and lr are the anchor's distances from the two piles; the
// conditions window calls them 左間隔長 and 右間隔長, and the pages that print
// them must not call them overhangs. Sheet-pile wales keep their overhangs.
TEST_F(HaraReportTest, PilesNameTheirSpacingsAsTheConditionsWindowDoes) {
  auto joined = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& t : v) s += t + "|";
    return s;
  };
  h_.KH_Sayou = 1;
  h2_.KH_S_lr = 0.8f;
  report::PageList pl = Print(In());
  for (const char* form : {"OS100_1.jfm", "OS121_1.jfm"}) {
    const std::string labels = joined(Labels(pl, form));
    EXPECT_EQ(labels.find("張出し長"), std::string::npos) << form << ": " << labels;
    EXPECT_NE(labels.find("間隔長"), std::string::npos) << form << ": " << labels;
  }
  EXPECT_NE(joined(Labels(pl, "OS100_1.jfm")).find("左間隔長"), std::string::npos);
  EXPECT_NE(joined(Labels(pl, "OS100_1.jfm")).find("右間隔長"), std::string::npos);
  pl = Print(In(0, 2));
  EXPECT_EQ(joined(Labels(pl, "OSI100_1.jfm")).find("張出し長"), std::string::npos);
  EXPECT_NE(joined(Labels(pl, "OSI100_1.jfm")).find("左間隔長"), std::string::npos);
  {
    word::KorvelWord w;
    Word(w, In(), "piles.docx");
    const std::string text = w.PlainText();
    EXPECT_EQ(text.find("張出し長"), std::string::npos);
    EXPECT_NE(text.find("左間隔長"), std::string::npos);
    EXPECT_NE(text.find("右間隔長"), std::string::npos);
    End(w, kSiSection);
  }

  h_.KH_Sayou = 0;
  pl = Print(In());
  EXPECT_NE(joined(Labels(pl, "O100_1.jfm")).find("張出し長（左）"), std::string::npos);
  EXPECT_NE(joined(Labels(pl, "O121_1.jfm")).find("張出し長"), std::string::npos);
  EXPECT_EQ(joined(Labels(pl, "O100_1.jfm")).find("間隔長"), std::string::npos);
}

TEST_F(HaraReportTest, StressAtItsAllowableFailsTheSection) {
  st_.KHResult.TauyLower = 80;  // equal to tau_sa
  const report::PageList pl = Print(In());
  EXPECT_EQ(Field(pl, "O142_1.jfm", "比較_3"), "≧");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "OK_3"), "OUT");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "TEXT_3"), "を使用しても許容応力度を満足することが");
  EXPECT_EQ(Field(pl, "O142_1.jfm", "TEXT_4"), "できない。");
}

TEST_F(HaraReportTest, ListShowsExactlyTheListedRows) {
  report::PageList pl = Print(In(0, 2));
  ASSERT_EQ(Sheets(pl).size(), 2u);
  EXPECT_EQ(Sheets(pl)[0], "OI100_1@800");
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "タイトル"), "鋼製腹起こしの設計計算一覧表");
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "d3"), "300   ");
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "上部Mxmax_1"), "-  ");
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "H"), "<none>");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_1"), "300");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_2"), "350");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_3"), "<none>");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "d1_1"), "150.0");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "n1"), "150");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "上部τx_1"), "13.89");

  // The list is one page, never continued: 30 sections, and the 99 a steel
  // table can hold at most, all on the list page.
  st_.KHResultRows.resize(30, st_.KHResultRows[0]);
  st_.KHResultRows[29].rec.H = 400;
  pl = Print(In(0, 2));
  ASSERT_EQ(Sheets(pl).size(), 2u);
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_30"), "400");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_31"), "<none>");
  st_.KHResultRows.resize(basKikaku::kKoHMaxRows, st_.KHResultRows[0]);
  st_.KHResultRows.back().rec.H = 500;
  pl = Print(In(0, 2));
  ASSERT_EQ(Sheets(pl).size(), 2u);
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_99"), "500");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "τｙ_99"), Field(pl, "OI_1.jfm", "τｙ_1"));
  // A first row of H 0 ends the list at once.
  st_.KHResultRows[0].rec.H = 0;
  pl = Print(In(0, 2));
  ASSERT_EQ(Sheets(pl).size(), 2u);
  EXPECT_EQ(Field(pl, "OI_1.jfm", "H_1"), "<none>");
  st_.KHResultRows.resize(2);
  st_.KHResultRows[0].rec.H = 300;

  h_.KH_nmCalcType = 1;  // n and m entered
  pl = Print(In(0, 2));
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "d3"), " -   ");
  EXPECT_EQ(Field(pl, "OI100_1.jfm", "上部Mxmax_1"), "25.00");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "d2_1"), "-");
  EXPECT_EQ(Field(pl, "OI_1.jfm", "d1_2"), "-");
}

TEST_F(HaraReportTest, PageNumbersOncePerSheetAndNothingForOtherKinds) {
  const report::PageList pl = Print(In(), true);
  ASSERT_EQ(pl.pages.size(), 9u);
  for (size_t i = 0; i < pl.pages.size(); ++i) {
    ASSERT_EQ(pl.pages[i].texts.size(), 1u) << i;
    EXPECT_EQ(pl.pages[i].texts[0].text, std::to_string(i + 1));
  }
  EXPECT_TRUE(Print(In(7)).pages.empty());
  EXPECT_TRUE(Print(In(-1)).pages.empty());
}

TEST_F(HaraReportTest, WordDocumentHasEveryPlaceholderFilled) {
  word::KorvelWord w;
  Word(w, In(), "wale.docx");
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("100.0"), std::string::npos);  // Td "###0.0"
  EXPECT_NE(text.find("できる。"), std::string::npos);
  EXPECT_NE(text.find("298.0"), std::string::npos);  // H_2 reduced
  End(w, kSiSection);
  // The exponents of the stress formulas are superscripts: "×10⁶", "×10³".
  const std::string xml = testsupport::ReadZipEntry(w.WrittenPath(), "word/document.xml");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  std::string raised;
  for (const pugi::xpath_node& r : doc.select_nodes("//w:r[w:rPr/w:vertAlign[@w:val='superscript']]"))
    raised += r.node().child("w:t").text().get();
  EXPECT_NE(raised.find("6"), std::string::npos) << raised;
  EXPECT_NE(raised.find("3"), std::string::npos) << raised;
  EXPECT_EQ(text.find("×10　6"), std::string::npos);
  // Every power of ten has its exponent, in the formula and in its figures.
  int powers = 0;
  for (size_t at = text.find("×10"); at != std::string::npos; at = text.find("×10", at + 1), ++powers) {
    const std::string after = text.substr(at + std::string("×10").size(), 2);
    EXPECT_TRUE(after[0] == '6' || after[0] == '3' || after.rfind("³", 0) == 0)
        << text.substr(at > 40 ? at - 40 : 0, 80);
  }
  EXPECT_GE(powers, 4);
}

// The placeholders of the bracket pages that the long-term allowable stress
// leaves out: the line of the short-term increase.
const std::set<std::string> kLongTermBracket = {"#Tanki#",     "#Tanki_Sigma#", "#Tanki_sa#",     "#Tanki_Equal#",
                                                "#Tankiσsa#",  "#Tanki_Tani#",  "#Tanki_Jijyou#", "#Tanki_TaniEnd#"};

// The bracket values of an angle bracket pair: lambda 28.5 of the lower
// selects the middle buckling rule; the weld's combined stress equals tau_a.
void AngleBrackets(typHanInf& h, walecalc::BracketState& b) {
  h.BR_KouzaiType = 0;
  h.BR_SyousaType = 0;
  h.BR_typYousetsu = 1;
  h.BR_TdKeiSuu = 0.5f;
  b.Angle = {38.7f, 38.7f};
  b.Lambda = {18.0f, 28.5f};
  b.SigmaDiag = {30, 30};
  b.SigmaCa = {140, 131.3f};
  b.SigmaChord = {20, 20};
  b.ChordSigmaSa = 140;
  b.load.PD = {2.0f, 2.0f};
  b.load.PA = {30.0f, 30.0f};
  b.load.eD = {250, 250};
  b.load.eA = {300, 300};
  b.load.TauA = 40;
  b.load.SigmaC = 40;  // equal: the weld passes
}

TEST_F(HaraReportTest, BracketReportAloneAndBehindTheWale) {
  AngleBrackets(h_, st_.Br);
  report::PageList pl = Print(In(2));
  const std::vector<std::string> want = {"B161@800", "B162ComT@800 B162RA@800", "B163Com@800 B163_1@800",
                                         "B161@800", "B162ComT@800 B162RA@800", "B163Com@800 B163_2@800",
                                         "B151@800"};
  EXPECT_EQ(Sheets(pl), want);
  // Printed alone the brackets are chapters 1 and 2, in full-width digits.
  EXPECT_EQ(pl.pages[0].forms[0].FieldText("節") ? *pl.pages[0].forms[0].FieldText("節") : "", "１");
  EXPECT_EQ(*pl.pages[3].forms[0].FieldText("節"), "２");
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("節"), "２");
  EXPECT_EQ(*pl.pages[0].forms[0].FieldText("Jyouge"), "上部");
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("Fugou"), "≦");
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("Hantei"), "OK");
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("比率100"), "50");
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("Ryou1"), " ・ 2");
  // M = 2.0 x 250 + 30.0 x 300
  EXPECT_EQ(*pl.pages[6].forms[0].FieldText("Shiki_M"), "2.0 × 250 + 30.0 × 300");
  EXPECT_NE(pl.pages[5].forms[1].FieldText("Kyoyou"), nullptr);

  pl = Print(In(1));
  ASSERT_EQ(pl.pages.size(), 16u);
  EXPECT_EQ(*pl.pages[9].forms[0].FieldText("節"), "５");
  EXPECT_EQ(*pl.pages[15].forms[0].FieldText("節"), "６");

  // Plate brackets: conditions, then loads and the plate check on one sheet.
  h_.BR_KouzaiType = 1;
  st_.Br.PlateSigma = {100, 150};
  st_.Br.SigmaSa = 150;
  pl = Print(In(2));
  ASSERT_EQ(pl.pages.size(), 5u);
  EXPECT_EQ(Sheets(pl)[1], "B162ComT@800 B162PL@800");
  EXPECT_EQ(*pl.pages[3].forms[1].FieldText("σOK"), "OUT");
  EXPECT_EQ(*pl.pages[3].forms[1].FieldText("σFugou"), "≧");
}

// A white 40 x 30 PNG.
const char kFigure[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x28\x00\x00\x00\x1e\x08"
    "\x00\x00\x00\x00\x7b\xb6\x03\x01\x00\x00\x00\x18\x49\x44\x41\x54\x78\x9c\x63\xf8\x4f\x24\x60\x18\x55"
    "\x38\xaa\x70\x54\xe1\xa8\xc2\xc1\xac\x10\x00\x3a\x46\xab\x8d\xd0\xd4\x3e\xf9\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82";

TEST_F(HaraReportTest, BracketReportInWordHasPlainChapterDigits) {
  AngleBrackets(h_, st_.Br);
  // The figures of the upper and lower angle brackets under an H-beam and of the weld.
  // New files in place of the delivered ones (which the folder only links).
  for (const char* name : {"H1.png", "両方.png"}) {
    const std::filesystem::path figure = pf_.Path() / "HanData" / "form" / std::filesystem::u8path(name);
    std::filesystem::remove(figure);
    std::ofstream(figure, std::ios::binary).write(kFigure, sizeof kFigure - 1);
  }
  word::KorvelWord w;
  Word(w, In(2), "bracket.docx");
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("2　．　下部"), std::string::npos) << text;
  EXPECT_NE(text.find("2.0×250＋30.0×300"), std::string::npos);
  End(w, kLongTermBracket);
  // The figures come at their own size, as the report gives none: the 40 x 30
  // pixel figure at 96 dpi is 40 / 96 x 25.4 = 10.583 mm = 381000 EMU wide
  // and 285750 high (never 0 x 0).
  const std::string xml = "unzip -p '" + w.WrittenPath() + "' word/document.xml";
  EXPECT_EQ(std::system((xml + " | grep -q 'wp:extent cx=\"381000\" cy=\"285750\"'").c_str()), 0);
  EXPECT_NE(std::system((xml + " | grep -q 'wp:extent cx=\"0\"'").c_str()), 0);
}

// A pedestal of a = b = 150 under Tdx = 100 kN: M = 100 x 150 x 150 / 300
// x 1000 = 7 500 000 N·mm, RA = RB = 50 000 N. The plate model 0 values of
// G 100, Dr 40: X = (100 - 40) / 2 = 30, 2X + Dr = 100, straight shear
// length 200, circular pi x 40 = 125.66 -> 126, the shorter one 126.
void Pedestal(typHanInf& h, walecalc::WaleModuleState& st, int16_t model) {
  h.KD_t1 = 9, h.KD_a = 150, h.KD_b = 150, h.KD_h1 = 40, h.KD_h2 = 40, h.KD_h3 = 60;
  h.KD_Dr = 40, h.KD_G = 100, h.KD_D = 26, h.KD_u = 150, h.KD_t2 = 12, h.KD_uDash = 120;
  h.KD_CalcType = model;
  st.Br.SigmaSa = 140, st.Br.TauSa = 80;
  walecalc::DaizaResults& r = st.KD;
  r.M = 7500000, r.RA = 50000, r.RB = 50000, r.h1Min = 34.7f, r.h2Min = 34.7f, r.h3Min = 134.2f;
  r.X = 30, r.uMin1 = 100, r.ShearLen1 = 200, r.ShearLen2 = 126, r.t2Shear = 10;
  r.HalfG = 50, r.uMin2 = 90, r.bNet = 64, r.PlateM = 1500000, r.t2Bend = 31.7f;
  r.q = 833.3f, r.qLen = 100, r.PM = 1041625, r.PS = 41665, r.PZ = 3600, r.PA = 1800;
  r.PSigma = 140, r.PTau = 23.1f;
}

// A value filled into a tag its template lacks is dropped without a word:
// over the reports (wale, wale with brackets, brackets, the chain, the
// pedestal), report and list, both systems, the load models, spans and
// overhangs, the sections, bracket kinds and pedestal models, every name
// filled stands on its template (the unit labels are offered to every
// template), but for those that leave it out by design.
TEST_F(HaraReportTest, EveryValueFilledStandsOnItsTemplate) {
  word::KorvelWord w;
  const std::vector<std::string>& labels = PrnRtnDoc::UnitLabelNames();
  testsupport::WordFills fills(w, std::set<std::string>(labels.begin(), labels.end()));
  AngleBrackets(h_, st_.Br);
  const struct {
    int16_t sayou, ln;
    float ll, lr;
  } spans[] = {{0, 1, 0.5f, 0.5f}, {0, 1, 0, 0}, {0, 1, 1.5f, 1.0f}, {0, 3, 0.5f, 0.5f}, {1, 1, 1.2f, 0}, {1, 3, 0.5f, 0.5f}};
  for (int16_t kind : {0, 1, 2, 3, 4})
    for (int16_t which : {1, 2})
      for (int16_t unit : {1, 2})
        for (const auto& sp : spans)
          for (int16_t variant : {0, 1, 2}) {
            h_.KH_Sayou = sp.sayou, h_.KH_ln = sp.ln, h_.KH_ll = sp.ll, h_.KH_lr = sp.lr;
            h2_.KH_S_lr = h_.KH_l - sp.ll;
            h_.KH_Kouzai = static_cast<int16_t>(variant % 2);
            h_.KH_nmCalcType = static_cast<int16_t>(variant / 2);
            h_.BR_KouzaiType = static_cast<int16_t>(variant % 2);
            h_.BR_SyousaType = static_cast<int16_t>(variant / 2);
            h_.BR_typYousetsu = static_cast<int16_t>(variant == 1);
            Pedestal(h_, st_, variant);
            Word(w, In(kind, which), "fills.docx", unit);
            w.AbortOutput(99);
          }
  // The pages of the wale, brackets and pedestal write the l of a length
  // as text: the script l offered to every page stands on none.
  std::set<std::string> lacking;
  for (const std::string& l : fills.Lacking())
    if (!l.ends_with(" エル")) lacking.insert(l);
  const std::set<std::string> byDesign = {
      // the summaries give the upper and the lower member's forces and stresses
      "O100_1.doc Mxmax", "O100_1.doc Sxmax", "O100_1.doc 曲げσ", "O100_1.doc せん断τx", "O100_1.doc せん断τy",
      "OS100_1.doc Mxmax", "OS100_1.doc Sxmax", "OS100_1.doc 曲げσ", "OS100_1.doc せん断τx", "OS100_1.doc せん断τy",
      "OI100_1.doc Mxmax", "OI100_1.doc Sxmax", "OSI100_1.doc Mxmax", "OSI100_1.doc Sxmax",
      // concentrated loads have no span count
      "OS100_1.doc ln", "OSI100_1.doc ln", "OS121_1.doc ln", "OS131_1.doc ln", "OS1331.doc ln",
      "B151_2.doc Tau",  // judged on the shear alone
      "B161PL.doc L1", "B161PL.doc L2", "B161PL.doc L3",  // a plate bracket has no angle section
  };
  EXPECT_EQ(lacking, byDesign);
}

TEST_F(HaraReportTest, PedestalAloneChaptersAndModelPages) {
  Pedestal(h_, st_, 0);
  report::PageList pl = Print(In(4), true);
  const std::vector<std::string> want = {"KD_1@800", "KD_2@800", "KD_3@800 KD_3_1@800", "KD_4@800 KD_4_1@800"};
  EXPECT_EQ(Sheets(pl), want);
  // Alone: the pedestal is chapter 1, its plate chapter 2; full-width digits.
  EXPECT_EQ(Field(pl, "KD_1.jfm", "節_1"), "１");
  EXPECT_EQ(Field(pl, "KD_2.jfm", "節_1"), "１");
  EXPECT_EQ(Field(pl, "KD_3.jfm", "節_1"), "２");
  EXPECT_EQ(Field(pl, "KD_4.jfm", "節"), "２");
  for (size_t i = 0; i < pl.pages.size(); ++i) EXPECT_EQ(pl.pages[i].texts.at(0).text, std::to_string(i + 1));
  EXPECT_EQ(Field(pl, "KD_1.jfm", "l"), "300");
  EXPECT_EQ(Field(pl, "KD_1.jfm", "期間"), "(長期)");
  EXPECT_EQ(Field(pl, "KD_2.jfm", "Mmax_1"), "7500000");
  EXPECT_EQ(Field(pl, "KD_2.jfm", "SA_1"), "50000");
  EXPECT_EQ(Field(pl, "KD_2.jfm", "ans3"), "134.2");
  EXPECT_EQ(Field(pl, "KD_3_1.jfm", "lr_1"), "126");
  EXPECT_EQ(Field(pl, "KD_3_1.jfm", "l_1"), "126");
  EXPECT_EQ(Field(pl, "KD_3_1.jfm", "比較"), "＜");
  EXPECT_EQ(Field(pl, "KD_4_1.jfm", "X’"), "50.0");
  EXPECT_EQ(Field(pl, "KD_4_1.jfm", "Mmax_1"), "1500000");

  // The governing shear length: the straight one when the circle is longer
  // (Dr 80, G 90: X 5, 2 x (10 + 80) = 180 against pi x 80 = 251).
  st_.KD.ShearLen1 = 180, st_.KD.ShearLen2 = 251;
  pl = Print(In(4));
  EXPECT_EQ(Field(pl, "KD_3_1.jfm", "比較"), "＞");
  EXPECT_EQ(Field(pl, "KD_3_1.jfm", "l_1"), "180");

  // G = Dr: X = 0, no shear and no bending of the plate.
  st_.KD.X = 0;
  pl = Print(In(4));
  EXPECT_EQ(Sheets(pl)[2], "KD_3@800 KD_3_2@800");
  EXPECT_EQ(Sheets(pl)[3], "KD_4@800 KD_4_2@800");
  EXPECT_EQ(Field(pl, "KD_3_2.jfm", "X_1"), "0.0");
  EXPECT_EQ(Field(pl, "KD_3_2.jfm", "Comment"), "X≦0より、せん断力は発生しない。");
  EXPECT_EQ(Field(pl, "KD_4_2.jfm", "Comment"), "X≦0より、曲げモーメントは発生しない。");

  // A model outside 0 to 2: the conditions and the pedestal only.
  h_.KD_CalcType = 5;
  EXPECT_EQ(Print(In(4)).pages.size(), 2u);
}

TEST_F(HaraReportTest, PedestalPlateModelsAndVerdicts) {
  Pedestal(h_, st_, 1);
  // u' 120 >= G 100: the loaded length is G, the figure page 2 of the form.
  report::PageList pl = Print(In(4));
  ASSERT_EQ(pl.pages.size(), 4u);
  EXPECT_EQ(Sheets(pl)[2], "KD_Toubunpu3@800 KD_Toubunpu3@800");
  EXPECT_EQ(pl.pages[2].forms[1].pageNo, 2);
  EXPECT_EQ(Sheets(pl)[3], "KD_Toubunpu4@800");
  h_.KD_uDash = 80;
  pl = Print(In(4));
  EXPECT_EQ(pl.pages[2].forms[1].pageNo, 3);

  // The plate passes at its allowable value and fails a tenth above it.
  struct C {
    float sigma, tau;
    const char *fs, *hs, *ft, *ht;
  } cases[] = {{140.0f, 80.0f, "≦", "OK", "≦", "OK"}, {140.1f, 80.1f, "＞", "OUT", "＞", "OUT"}};
  for (const C& c : cases) {
    st_.KD.PSigma = c.sigma, st_.KD.PTau = c.tau;
    for (int16_t model : {1, 2}) {
      h_.KD_CalcType = model;
      pl = Print(In(4));
      const char* form = model == 1 ? "KD_Toubunpu4.jfm" : "KD_Syutyu4.jfm";
      EXPECT_EQ(Field(pl, form, "Fugouσ"), c.fs) << model;
      EXPECT_EQ(Field(pl, form, "Hanteiσ"), c.hs);
      EXPECT_EQ(Field(pl, form, "Fugouτ"), c.ft);
      EXPECT_EQ(Field(pl, form, "Hanteiτ"), c.ht);
    }
  }
  EXPECT_EQ(Sheets(pl)[2], "KD_Syutyu3@800");
  // Gravitational units: the model pages write their numbers in general form.
  pl = Print(In(4), false, 1);
  EXPECT_EQ(Field(pl, "KD_Syutyu3.jfm", "Td"), "100");
  EXPECT_EQ(Field(pl, "KD_Syutyu4.jfm", "Taus"), "80.1");
  EXPECT_EQ(Field(pl, "KD_1.jfm", "t1"), "9.0");
}

// The rows of the first placed form of that name as printed: texts and
// field values left to right, blanks left out.
std::vector<std::string> Rows(const report::PageList& pl, const std::string& form) {
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm* f : p.FormsNamed(form)) {
      const report::FormPage* fp = f->Page();
      if (!fp) return {};
      std::map<double, std::map<double, std::string>> rows;
      for (const report::FormItem& i : fp->items) {
        if (i.kind == report::ItemKind::Text) rows[i.y][i.x] += i.text;
        if (i.kind == report::ItemKind::Field)
          if (const std::string* v = f->FieldText(i.name)) rows[i.y][i.x] += *v;
      }
      std::vector<std::string> out;
      for (const auto& [y, items] : rows) {
        std::string line;
        for (const auto& [x, t] : items) line += t;
        for (const char* blank : {"　", " "})
          for (size_t k; (k = line.find(blank)) != std::string::npos;) line.erase(k, std::strlen(blank));
        out.push_back(line);
      }
      return out;
    }
  return {};
}

bool HasRow(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The pedestal's values are in the unit system's units (forces tf or kN,
// lengths cm or mm, stresses kgf/cm² or N/mm²), and so are the units printed
// beside them, on paper and in Word.
TEST_F(HaraReportTest, PedestalUnitsFollowTheUnitSystem) {
  Pedestal(h_, st_, 0);
  const struct {
    int16_t unit;
    std::vector<std::pair<const char*, std::string>> rows;
  } cases[] = {
      {1,
       {{"KD_1.jfm", "アンカー設計力Td＝100tf"},
        {"KD_1.jfm", "許容応力度(長期)σsa＝140kgf/cm²τsa＝80kgf/cm²"},
        {"KD_1.jfm", "台座の板厚（2枚）t1＝9.0cm"},
        {"KD_2.jfm", "曲げモーメントMmax＝Tdx・a・b／l＝7500000.0kgf･cm"},
        {"KD_2.jfm", "反力SA＝Tdx・b／l＝50000.0kgfSB＝Tdx・a／l＝50000.0kgf"},
        {"KD_Toubunpu4.jfm", "w＝833.3kgf/cmB＝100cmG＝100cm"},
        {"KD_Toubunpu4.jfm", "Z＝u・t2²／6＝3600cm³A＝u・t2＝1800cm²"}}},
      {2,
       {{"KD_1.jfm", "アンカー設計力Td＝100.0kN"},
        {"KD_1.jfm", "許容応力度(長期)σsa＝140.0N/mm²τsa＝80.0N/mm²"},
        {"KD_1.jfm", "台座の板厚（2枚）t1＝9mm"},
        {"KD_2.jfm", "曲げモーメントMmax＝Tdx・a・b／l＝7500000N･mm"},
        {"KD_2.jfm", "反力SA＝Tdx・b／l＝50000NSB＝Tdx・a／l＝50000N"},
        {"KD_Toubunpu4.jfm", "w＝833.3N/mmB＝100mmG＝100mm"},
        {"KD_Toubunpu4.jfm", "Z＝u・t2²／6＝3600mm³A＝u・t2＝1800mm²"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    h_.KD_CalcType = 0;
    const report::PageList model0 = Print(In(4), false, c.unit);
    h_.KD_CalcType = 1;
    const report::PageList model1 = Print(In(4), false, c.unit);
    for (const auto& [form, row] : c.rows) {
      const std::vector<std::string> rows = Rows(std::string(form).rfind("KD_Toubunpu", 0) == 0 ? model1 : model0, form);
      EXPECT_TRUE(HasRow(rows, row)) << form << ": " << row << "\n" << ::testing::PrintToString(rows);
    }
  }
  // The Word document of a gravitational report carries the same units.
  h_.KD_CalcType = 0;
  word::KorvelWord w;
  Word(w, In(4), "pedestal-gravitational.docx", 1);
  const std::string text = w.PlainText();
  for (const char* t : {"tf", "kgf･cm", "kgf/cm", "cm"}) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  for (const char* t : {"kN", "N･mm", "N/mm", "mm"}) EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
  End(w);
}

// The Word pedestal of each plate model, the association's with X above and
// at most 0 among them, in both systems: the printer's names of a value
// ("X’", "2・bes_1") are no placeholders of the Word twin, so the report
// fills all there are; G / 2 stands once after its formula.
TEST_F(HaraReportTest, PedestalWordOfEveryPlateModelFillsEveryPlaceholder) {
  const struct {
    int16_t model;
    float x;
    const char* text;
  } cases[] = {{0, 30, "（G／2 ＝　50.0　"}, {0, 0, "X≦0より、曲げモーメントは発生しない。"},
               {1, 30, "線荷重　w ＝ Td×10³／u' ＝"}, {2, 30, "（支圧板の中央に集中荷重）"}};
  for (const auto& c : cases)
    for (int16_t unit : {1, 2}) {
      SCOPED_TRACE(std::to_string(c.model) + " X " + std::to_string(c.x) + " unit " + std::to_string(unit));
      Pedestal(h_, st_, c.model);
      st_.KD.X = c.x;
      word::KorvelWord w;
      Word(w, In(4), "pedestal.docx", unit);
      EXPECT_NE(w.PlainText().find(c.text), std::string::npos) << w.PlainText();
      End(w);
    }
}

TEST_F(HaraReportTest, WaleBracketAndPedestalRunOnWithTheirChapters) {
  AngleBrackets(h_, st_.Br);
  Pedestal(h_, st_, 0);
  const report::PageList pl = Print(In(3), true);
  // 9 wale sheets, 7 bracket sheets, 4 pedestal sheets, numbered through.
  ASSERT_EQ(pl.pages.size(), 20u);
  EXPECT_EQ(pl.pages[19].texts.at(0).text, "20");
  EXPECT_EQ(*pl.pages[9].forms[0].FieldText("節"), "５");
  EXPECT_EQ(*pl.pages[16].forms[0].FieldText("節_1"), "７");
  EXPECT_EQ(*pl.pages[18].forms[0].FieldText("節_1"), "８");

  word::KorvelWord w;
  Word(w, In(3), "pedestal.docx");
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("7　．　鋼製台座の設計"), std::string::npos) << text;
  EXPECT_NE(text.find("8　．　支圧板の設計（日本アンカー協会）"), std::string::npos);
  // G / 2 under the Word name "X'" of the printer's "X’", its unit a label of its own
  EXPECT_NE(text.find("50.0　mm　）"), std::string::npos);
  End(w, With(kLongTermBracket, kSiSection));
}


// The chapter numbers that head the rows of the printed sheets, in order:
// a full-width number before "．", from the form's text or from "節".
std::vector<int> ChapterHeads(const report::PageList& pl) {
  static const std::string kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::vector<int> out;
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm& f : p.forms) {
      const report::FormPage* fp = f.Page();
      if (!fp) continue;
      std::map<double, std::map<double, std::string>> rows;
      for (const report::FormItem& i : fp->items) {
        if (i.kind == report::ItemKind::Text) rows[i.y][i.x] += i.text;
        if (i.kind == report::ItemKind::Field)
          if (const std::string* v = f.FieldText(i.name)) rows[i.y][i.x] += *v;
      }
      for (const auto& [y, items] : rows) {
        std::string line;
        for (const auto& [x, t] : items) line += t;
        for (const char* blank : {"　", " "})
          for (size_t k; (k = line.find(blank)) != std::string::npos;) line.erase(k, std::strlen(blank));
        int n = -1;
        size_t at = 0;
        for (bool more = true; more;) {
          more = false;
          for (int d = 0; d < 10; ++d)
            if (line.compare(at, kDigits[d].size(), kDigits[d]) == 0) {
              n = (n < 0 ? 0 : n * 10) + d;
              at += kDigits[d].size();
              more = true;
            }
        }
        if (n >= 0 && line.compare(at, std::string("．").size(), "．") == 0) out.push_back(n);
      }
    }
  return out;
}

// Behind the wale report the bracket chapters 5 and 6 and the pedestal
// chapters 7 and 8 go on from the wale's own 1 to 4: no number twice.
TEST_F(HaraReportTest, ChaptersRunOnThroughWaleBracketAndPedestal) {
  AngleBrackets(h_, st_.Br);
  Pedestal(h_, st_, 0);
  const std::vector<int> heads = ChapterHeads(Print(In(3)));
  std::vector<int> distinct;
  for (int n : heads)
    if (distinct.empty() || distinct.back() != n) distinct.push_back(n);
  EXPECT_EQ(distinct, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << ::testing::PrintToString(heads);
}


// A printed formula evaluated as an engineer would: the names are the
// page's own values, "・" and "×" multiply, "／" divides, "²" squares.
// Nothing for a text with anything else in it (cos α, subscripts).
class Formula {
 public:
  using Names = std::function<std::optional<double>(const std::string&)>;
  static std::optional<double> Eval(const std::string& text, const Names& names) {
    std::string s;
    static const std::pair<const char*, const char*> ops[] = {{"・", "*"}, {"×", "*"}, {"／", "/"}, {"＋", "+"},
                                                              {"－", "-"}, {"²", "^"}, {"（", "("}, {"）", ")"},
                                                              {"　", ""}, {" ", ""}};
    for (size_t i = 0; i < text.size();) {
      bool done = false;
      for (const auto& [from, to] : ops)
        if (text.compare(i, std::strlen(from), from) == 0) {
          s += to;
          i += std::strlen(from);
          done = true;
          break;
        }
      if (done) continue;
      if (static_cast<unsigned char>(text[i]) >= 0x80) return std::nullopt;
      s += text[i++];
    }
    Formula f(s, names);
    const std::optional<double> v = f.Sum();
    if (!v || f.i_ != s.size()) return std::nullopt;
    return v;
  }

 private:
  Formula(std::string s, const Names& n) : s_(std::move(s)), names_(n) {}
  std::optional<double> Sum() {
    std::optional<double> v = Product();
    while (v && i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
      const char op = s_[i_++];
      const std::optional<double> r = Product();
      if (!r) return std::nullopt;
      v = op == '+' ? *v + *r : *v - *r;
    }
    return v;
  }
  std::optional<double> Product() {
    std::optional<double> v = Power();
    while (v && i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
      const char op = s_[i_++];
      const std::optional<double> r = Power();
      if (!r) return std::nullopt;
      v = op == '*' ? *v * *r : *v / *r;
    }
    return v;
  }
  std::optional<double> Power() {
    std::optional<double> v = Primary();
    while (v && i_ < s_.size() && s_[i_] == '^') {
      ++i_;
      v = *v * *v;
    }
    return v;
  }
  std::optional<double> Primary() {
    if (i_ >= s_.size()) return std::nullopt;
    if (s_[i_] == '(') {
      ++i_;
      const std::optional<double> v = Sum();
      if (!v || i_ >= s_.size() || s_[i_] != ')') return std::nullopt;
      ++i_;
      return v;
    }
    const size_t a = i_;
    if (std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
      return std::stod(s_.substr(a, i_ - a));
    }
    while (i_ < s_.size() && std::isalnum(static_cast<unsigned char>(s_[i_]))) ++i_;
    if (i_ == a) return std::nullopt;
    return names_(s_.substr(a, i_ - a));
  }
  std::string s_;
  const Names& names_;
  size_t i_ = 0;
};

// Every formula row of the force pages checked by hand from the printed
// values: "name ＝ formula ＝ value". Returns the names of the rows checked.
std::vector<std::string> CheckFormulas(const report::PageList& pl) {
  std::vector<std::string> checked;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms) {
      const report::FormPage* fp = f.Page();
      // The force pages (the stress pages write their powers of ten apart).
      if (!fp || !(f.formName.rfind("O13", 0) == 0 || f.formName.rfind("OS13", 0) == 0)) continue;
      const auto value = [&](const std::string& name) -> std::optional<double> {
        for (const std::string& field : {name, name + "_1"})
          if (const std::string* t = f.FieldText(field))
            if (t->find_first_of("0123456789") != std::string::npos) return vb::Val(*t);
        return std::nullopt;
      };
      std::map<double, std::vector<const report::FormItem*>> rows;
      for (const report::FormItem& it : fp->items)
        if (it.kind == report::ItemKind::Text || it.kind == report::ItemKind::Field) rows[it.y].push_back(&it);
      for (auto& [y, items] : rows) {
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::string line;
        for (const report::FormItem* it : items) {
          if (it->kind == report::ItemKind::Text) line += it->text;
          else if (const std::string* t = f.FieldText(it->name)) line += " " + *t + " ";
        }
        // One formula per "＝ ... ＝ value" run; a line may hold two.
        std::vector<std::string> parts;
        for (size_t a = 0;;) {
          const size_t e = line.find("＝", a);
          parts.push_back(line.substr(a, e == std::string::npos ? std::string::npos : e - a));
          if (e == std::string::npos) break;
          a = e + std::string("＝").size();
        }
        for (size_t k = 1; k + 1 < parts.size(); ++k) {
          const std::optional<double> calc = Formula::Eval(parts[k], value);
          if (!calc) continue;
          const double printed = vb::Val(parts[k + 1]);
          std::string name = parts[k - 1];
          while (!name.empty() && name.back() == ' ') name.pop_back();
          for (const std::string sep : {" ", "　"})
            if (const size_t at = name.rfind(sep); at != std::string::npos) name = name.substr(at + sep.size());
          EXPECT_NEAR(*calc, printed, 0.005 * std::abs(printed) + 0.02)
              << f.formName << ": " << name << " ＝" << parts[k] << "＝ " << parts[k + 1];
          checked.push_back(f.formName.substr(0, f.formName.size() - 4) + " " + name);
        }
      }
    }
  return checked;
}

// The force pages of real loads: every printed formula gives the printed
// value from the printed inputs (three spans: the line load spreads the four
// anchor forces over 7 m, Wxn = 500.09 x 226 / 400 x 4 / 7 = 161.46 kN/m).
TEST_F(HaraReportTest, EveryPrintedFormulaGivesItsValueFromThePrintedInputs) {
  struct Case {
    int16_t sayou, ln;
    float l, ll, lr;
    std::vector<std::string> must;
  };
  const Case cases[] = {
      {0, 3, 2.0f, 0.5f, 0.5f, {"O131_1 Wxn", "O131_1 Mx1max", "O131_1 Mx2max", "O1323_1 Sx1max", "O1323_1 Sx2max",
                                "O1331_1 Wxm", "O13313_1 Sx2max", "O1332 Mymax", "O1332 Symax"}},
      {0, 1, 3.0f, 0.5f, 0.5f, {"O131_4 Mx1max", "O1323_3 Sx1max", "O1323_3 Sx2max", "O1331_3 Mx1max"}},
      {0, 1, 3.0f, 1.0f, 0.4f, {"O131_5 Wxn", "O131_5 Mx1max", "O1323_4 Sx2max", "O13313_4 Sx2max"}},
      {0, 1, 3.0f, 0.0f, 0.0f, {"O131_3 Mx1max", "O1323_2 Sx2max"}},
      {0, 4, 2.5f, 0.8f, 0.3f, {"O131_1 Mx1max", "O1323_1 Sx2max"}},
      {1, 1, 3.0f, 1.2f, 0.0f, {"OS131_1 Pxn", "OS131_1 Mxmax", "OS1323 Sxl", "OS1323 Sxr", "OS1331 Mxmax",
                                "OS13313 Sxr", "OS1332 Mymax", "OS1332 Syl"}},
  };
  for (const Case& c : cases) {
    h_.KH_Td = 500.09f, h_.KH_alfa = 0, h_.KH_n = 174, h_.KH_m = 226, h_.KH_nmCalcType = 1;
    h_.KH_Sayou = c.sayou, h_.KH_ln = c.ln, h_.KH_l = c.l, h_.KH_ll = c.ll, h_.KH_lr = c.lr, h_.KH_LB = 1.5f;
    h2_.KH_S_lr = c.l - c.ll, h2_.KH_S_LB = 1.5f;
    walecalc::WaleResult r = Section();
    walecalc::WaleForces forces;
    walecalc::CalcWaleLoads(h_, h2_, h_.KH_m, h_.KH_n, 1, r, forces);
    r.n = h_.KH_n, r.m = h_.KH_m;
    st_.KHResult = r;
    const report::PageList pl = Print(In());
    const std::vector<std::string> checked = CheckFormulas(pl);
    for (const std::string& m : c.must)
      EXPECT_NE(std::find(checked.begin(), checked.end(), m), checked.end()) << m << " not checked (" << c.ln << ")";
    if (c.ln == 3) { EXPECT_EQ(Field(pl, "O131_1.jfm", "Wxn_1"), "161.46"); }
  }
}


// A wale of channels on piles under a skewed anchor, carried through the
// whole chain as the windows run it (wale, brackets of unequal-leg angles,
// pedestal with the distributed-load plate), and its Word report. Worked by
// hand, SI, SS400 long term (140 / 80 N/mm2):
// Td = 100 kN at 5 deg: Th = 99.6195 -> 99.62, Tv = 8.7156 -> 8.72.
// Channel 300 x 90 x 9 x 13, d3 = 250: d2 = 300 tan 5 = 26.25 -> 26,
// d1 = (250 - 26) / 2 = 112.0, L = 250 + 9 = 259, n = 4.5 + 112 = 116.5 -> 117
// (half away from zero), m = 142.
// Piles l = 2.5 m, load at a = 0.4 m, b = 2.1 m: ab / l = 0.336.
// PUpper = 99.62 x 142 / 259 = 54.618 -> 54.62, PLower = 99.62 x 117 / 259 =
// 45.002 -> 45.00; Mx upper = 0.336 x 54.62 = 18.352 -> 18.35, Sx upper =
// 0.84 x 54.62 = 45.881 -> 45.88; Mx lower = 15.12, Sx lower = 37.80;
// My = 0.336 x 8.72 = 2.930 -> 2.93, Sy = 0.84 x 8.72 = 7.325 -> 7.32.
// Zx 429 000, Zy 45 700 mm3, Aw = 274 x 9 = 2466, Af = 2 x 13 x 90 = 2340 mm2:
// sigma upper = 18.35e6 / 429000 = 42.774 -> 42.8, tau upper = 45880 / 2466 =
// 18.605 -> 18.61, sigma lower = 35.245 + 2.93e6 / 45700 = 99.359 -> 99.4,
// tau x = 37800 / 2466 = 15.329 -> 15.33, tau y = 7320 / 2340 = 3.128 -> 3.13.
// The channel wale below on its piles, listed and its 300 section ticked as
// the results window does; then the bracket conditions (AB 400, BC 150 above
// and 250 below, filler 20, the wale's weight at H / 2 + w, the anchor at
// H + w, the lower bracket taking the whole vertical component, one bracket
// each, weld on one side, D 6, L' 240) stored as the conditions window stores
// them before its calculation.
basKikaku::KikakuTables ChannelTables() {
  basKikaku::KikakuTables t;
  t.KozaiSS400Table[1].v = {0, 0, 140, 210};
  t.KozaiSS400Table[2].v = {0, 0, 80, 120};
  t.KoMizoCount = 2;
  t.KoMizoTable[1] = {true, {250, 90, 9, 13, 14, 7, 44.07, 34.6, 4180, 294, 334, 44.5}};
  t.KoMizoTable[2] = {true, {300, 90, 9, 13, 14, 7, 48.57, 38.1, 6440, 309, 429, 45.7}};
  t.KoHutoTable[1] = {true, {90, 75, 9, 14.04, 11.0, 109, 68.1, 2.79, 2.2, 17.4, 12.4}};
  t.KoHutoTable[2] = {true, {100, 75, 7, 11.87, 9.32, 118, 56.9, 3.15, 2.19, 17.0, 10.0}};
  return t;
}
void ChannelWaleAndBrackets(typHanInf& h, typHan2Inf& h2, walecalc::WaleModuleState& st,
                            const basKikaku::KikakuTables& t, int16_t term, int16_t bracket) {
  h.KH_Kouzai = 1, h.KH_Sayou = 1, h.KH_Td = 100, h.KH_alfa = 5, h.KH_l = 2.5f, h.KH_ll = 0.4f;
  h.KH_nmCalcType = 0, h.KH_d3 = 250, h.KH_Sabishiro = 1, h.KH_Kyoyou = term, h.KH_KouzaiType = 0;
  h.KH_YoyuuNaga = 0.5f;
  h.KH_ln = -32768;  // no span count under concentrated loads: the window leaves it unentered
  frmCalc5Core::ApplyLoadModel(h, h2);
  st = walecalc::WaleModuleState{};
  frmKHRes1Core wale(st, h, h2, t, 1);
  ASSERT_TRUE(wale.Init());
  ASSERT_TRUE(wale.Fill(true));
  ASSERT_EQ(st.KHResultRows.size(), 2u);
  wale.Tick(2, true);
  h.BR_KouzaiType = bracket, h.BR_DB1Type = 1, h.BR_NB1 = 1, h.BR_NB2 = 1;
  h.BR_Futanritu[1] = 0, h.BR_Futanritu[2] = 100;
  h.BR_W[1] = h.BR_W[2] = 20, h.BR_AB[1] = h.BR_AB[2] = 400, h.BR_BC[1] = 150, h.BR_BC[2] = 250;
  h.BR_PLt[1] = h.BR_PLt[2] = 9, h.BR_KuiAtu = 12;
  h.BR_typYousetsu = 0, h.BR_Kyokutyou = 6, h.BR_TdKeiSuu = 1.0f, h.BR_InputYousetsu = 240, h.BR_SyousaType = 0;
  h.BR_IsSameBC = 0;
  ASSERT_EQ(frmBR1Core::CheckBracketInput(h), 0);
  ASSERT_EQ(frmBR1Core::CheckBracketGeometry(h, st.KHResult), 0);
  frmBR1Core::StoreEccentricities(h, st.KHResult.H, st.Br);
  st.Br.NodoAtu = hancalc::CalcWeldThroat(h.BR_Kyokutyou);
  st.Br.TauA = frmBR1Core::GetTauA(h, t, 1);
  st.Br.load.TauA = static_cast<float>(vb::CDbl(frmBR1Core::TauAWeldText(h, st.Br.TauA)));
  frmBR1Core::PrepareCalculation(h, t, st.Br);
}

TEST_F(HaraReportTest, ChannelsOnPilesUnderASkewedAnchorThroughTheChain) {
  typHanInf& h = h_;
  const basKikaku::KikakuTables t = ChannelTables();
  ASSERT_NO_FATAL_FAILURE(ChannelWaleAndBrackets(h, h2_, st_, t, 0, 0));
  const walecalc::WaleResult& r = st_.KHResult;
  EXPECT_EQ(r.H, 300);
  EXPECT_FLOAT_EQ(r.TdComp[0], 99.62f);
  EXPECT_FLOAT_EQ(r.TdComp[1], 8.72f);
  EXPECT_EQ(r.d2, 26);
  EXPECT_FLOAT_EQ(r.d1, 112.0f);
  EXPECT_EQ(r.L, 259);
  EXPECT_EQ(r.n, 117);
  EXPECT_EQ(r.m, 142);
  EXPECT_FLOAT_EQ(r.PUpper, 54.62f);
  EXPECT_FLOAT_EQ(r.PLower, 45.00f);
  EXPECT_FLOAT_EQ(r.Mxmax[0], 18.35f);
  EXPECT_FLOAT_EQ(r.Sxmax[0], 45.88f);
  EXPECT_FLOAT_EQ(r.SUpper[1], 8.74f);
  EXPECT_FLOAT_EQ(r.Mxmax[1], 15.12f);
  EXPECT_FLOAT_EQ(r.Sxmax[1], 37.80f);
  EXPECT_FLOAT_EQ(r.Mymax, 2.93f);
  EXPECT_FLOAT_EQ(r.Symax, 7.32f);
  EXPECT_FLOAT_EQ(r.SVert[1], 1.40f);
  EXPECT_EQ(r.Zx, 429000);
  EXPECT_EQ(r.Zy, 45700);
  EXPECT_EQ(r.Aw, 2466);
  EXPECT_EQ(r.Af, 2340);
  EXPECT_FLOAT_EQ(r.SigmaUpper, 42.8f);
  EXPECT_FLOAT_EQ(r.TauUpper, 18.61f);
  EXPECT_FLOAT_EQ(r.SigmaLower, 99.4f);
  EXPECT_FLOAT_EQ(r.TauxLower, 15.33f);
  EXPECT_FLOAT_EQ(r.TauyLower, 3.13f);

  // Brackets: the wale's weight at H / 2 + w = 170, the anchor at H + w =
  // 320. Wale weight 38.1 kg/m -> 0.3736 kN/m over l + 2 l' = 3.5 m: P1 = 1.3076
  // -> 1.3 kN; P2 = 8.72 -> 8.7 kN below, 0 above. theta = atan(150/400) =
  // 20.556 -> 20.6 deg above, atan(250/400) = 32.005 -> 32.0 deg below.
  // Angle 90 x 75 x 9: A = 1404 mm2, ix = 27.9 mm.
  // Upper: V = 1.3 x 170 / 400 = 0.5525 -> 0.6, chord = 0.6 / tan 20.6 =
  // 1.596 -> 1.6, diagonal = 0.6 / sin 20.6 = 1.705 -> 1.7; sigma chord =
  // 1600 / 1404 = 1.140 -> 1.2, diagonal 400 / cos 20.6 = 427.3 -> 427,
  // lambda = 427 / 27.9 = 15.30 -> 15.3 (<= 18: 140), sigma diag = 1.211 -> 1.3.
  // Lower: V = (221 + 8.7 x 320) / 400 = 7.5125 -> 7.5, chord = 7.5 / tan
  // 32.0 = 12.003 -> 12.0, diagonal = 7.5 / sin 32.0 = 14.153 -> 14.2;
  // sigma chord = 12000 / 1404 = 8.547 -> 8.6, diagonal 400 / cos 32.0 =
  // 471.67 -> 472, lambda = 16.92 -> 16.9, sigma diag = 14200 / 1404 = 10.114
  // -> 10.2.
  frmBR2Core br(st_, h, t, 1);
  ASSERT_TRUE(br.Fill(1, true));
  ASSERT_EQ(br.Rows().size(), 2u);
  br.Tick(0, 1, true);
  br.Tick(1, 1, true);
  const walecalc::BracketState& b = st_.Br;
  EXPECT_FLOAT_EQ(b.load.W[1], 0.3736f);
  EXPECT_FLOAT_EQ(b.load.PD[0], 1.3f);
  EXPECT_FLOAT_EQ(b.load.PA[0], 0.0f);
  EXPECT_FLOAT_EQ(b.load.PA[1], 8.7f);
  EXPECT_FLOAT_EQ(b.Angle[0], 20.6f);
  EXPECT_FLOAT_EQ(b.Angle[1], 32.0f);
  const float want[2][9] = {{0.6f, 1.6f, 1.7f, 1.2f, 427, 15.3f, 140, 1.3f, 1404},
                            {7.5f, 12.0f, 14.2f, 8.6f, 472, 16.9f, 140, 10.2f, 1404}};
  for (size_t k = 0; k < 2; ++k) {
    const float got[9] = {b.ForceV[k], b.ForceChord[k], b.ForceDiag[k], b.SigmaChord[k], b.DiagLen[k],
                          b.Lambda[k], b.SigmaCa[k], b.SigmaDiag[k], b.SecA[k]};
    for (size_t j = 0; j < 9; ++j) EXPECT_FLOAT_EQ(got[j], want[k][j]) << "bracket " << k << " value " << j;
  }
  // The weld of the lower bracket, one side, D = 6: a = 6 cos 45 = 4.24 -> 4;
  // L' = 240: Z = 4 x 240^2 / 6 = 38400, A = 960; M = 1.3 x 170 + 8.7 x 320 =
  // 3005, S = 10.0; sigma = 3005000 / 38400 = 78.255 -> 78.26, tau = 10000 /
  // 960 = 10.417 -> 10.42; combined sqrt(78.26^2 + 10.42^2) = 78.951 -> 78.96
  // <= 80.0. Required length with k = 0.08 x 4 = 0.32: sqrt(100 +
  // sqrt(10000 + (12 x 3005 x 0.32)^2)) / (sqrt2 x 0.32) = 238.40 -> 238.4.
  EXPECT_EQ(b.load.Z, 38400);
  EXPECT_EQ(b.load.A, 960);
  EXPECT_EQ(b.load.M, 3005);
  EXPECT_FLOAT_EQ(b.load.S, 10.0f);
  EXPECT_FLOAT_EQ(b.load.Sigma, 78.26f);
  EXPECT_FLOAT_EQ(b.load.Tau, 10.42f);
  EXPECT_FLOAT_EQ(b.load.SigmaC, 78.96f);
  EXPECT_FLOAT_EQ(b.load.LDash, 238.4f);

  // Pedestal between the members, L = n + m = 259, a = 100, b = 159, t1 = 9,
  // P = 99.62 kN: f = 100 x 159 / 259 = 61.38996, M = 61.38996 x 99620 =
  // 6115667.9 -> 6115668 N mm, RA = 99620 x 159 / 259 = 61156.7 -> 61157,
  // RB = 38463.3 -> 38463; h1 = 61157 / (80 x 18) = 42.47 -> 42.5, h2 =
  // 38463 / 1440 = 26.71 -> 26.7, h3 = sqrt(3 x 6115668 / 1260 = 14561.11) =
  // 120.67 -> 120.7. h1 entered at its minimum meets it; h2 = 26.6 does not.
  // Plate on the distributed load: Td = 100 kN over u' = 150 on G = 120: q =
  // 100000 / 150 = 666.7 N/mm, loaded length G = 120; PM = 666.7 x 120 / 4 x
  // (120 - 60) = 1200060, PS = 666.7 x 60 = 40002; u = 200, t2 = 25: PZ =
  // 200 x 625 / 6 = 20833, PA = 5000; sigma = 57.6, tau = 8.0; t2 >=
  // sqrt(6 x 1200060 / (140 x 200)) = 16.036 -> 16.1 (shear 40002 / 16000 =
  // 2.50 -> 2.6).
  frmBR3Core pd(st_, h, h2_, 1);
  pd.work.KD_t1 = 9, pd.work.KD_a = 100;
  ASSERT_TRUE(pd.ActionPointChanged());
  EXPECT_EQ(pd.work.KD_b, 159);
  pd.work.KD_h1 = 42.5f, pd.work.KD_h2 = 26.6f, pd.work.KD_h3 = 130;
  pd.work.KD_CalcType = 1, pd.work.KD_Dr = 60, pd.work.KD_G = 120, pd.work.KD_D = 40;
  pd.work.KD_u = 200, pd.work.KD_uDash = 150, pd.work.KD_t2 = 25;
  const auto heights = pd.Height();
  ASSERT_TRUE(heights);
  EXPECT_EQ(heights->h1, "(mm) (h1≧42.5)");
  EXPECT_EQ(heights->h2, "(mm) (h2≧26.7)");
  EXPECT_EQ(heights->h3, "(mm) (h3≧120.7)");
  const auto plate = pd.Plate();
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->t2Caption, "(mm) (t2≧16.1)");
  const walecalc::DaizaResults& kd = st_.KD;
  EXPECT_EQ(kd.M, 6115668);
  EXPECT_EQ(kd.RA, 61157);
  EXPECT_EQ(kd.RB, 38463);
  EXPECT_FLOAT_EQ(kd.q, 666.7f);
  EXPECT_EQ(kd.qLen, 120);
  EXPECT_EQ(kd.PM, 1200060);
  EXPECT_EQ(kd.PS, 40002);
  EXPECT_EQ(kd.PZ, 20833);
  EXPECT_EQ(kd.PA, 5000);
  EXPECT_FLOAT_EQ(kd.PSigma, 57.6f);
  EXPECT_FLOAT_EQ(kd.PTau, 8.0f);
  EXPECT_FLOAT_EQ(kd.t2Min, 16.1f);
  const frmBR3Core::Gate gate = pd.ReportGate();
  EXPECT_EQ(gate.error, "");
  EXPECT_NE(gate.question.find("-\r・h2 ： B点の部材高\r-"), std::string::npos) << gate.question;
  h = pd.work;

  // The report of the three: the hand values as printed. A channel is
  // checked with its nominal section, whatever the allowance, and its page
  // says so (no reduced dimensions of 0).
  const report::PageList pl = Print(In(3));
  EXPECT_EQ(Field(pl, "O123_4.jfm", "H_2"), "300.0");
  EXPECT_EQ(Field(pl, "O123_4.jfm", "t2_3"), "13.0");
  EXPECT_EQ(Field(pl, "KD_2.jfm", "Mmax_1"), "6115668");
  // The unentered span count is no number of the report.
  for (const char* form : {"OS100_1.jfm", "OS121_1.jfm", "OS131_1.jfm", "OS1331.jfm"})
    for (const char* field : {"ln", "ln_1"}) EXPECT_EQ(Field(pl, form, field), "<none>") << form << " " << field;
  word::KorvelWord w;
  Word(w, In(3), "chain.docx");
  const std::string text = w.PlainText();
  End(w, With(kLongTermBracket, kSiSection));
  for (const char* line : {
           "計算に用いる寸法　　　　300.0　×　90.0　×　9.0　×　13.0　mm",
           "フランジ厚（計算用）t2 ＝　13.0　mm",
           "Tdx ＝ Td・cosα ＝　99.62　kN　　　Tdy ＝ Td・sinα ＝　8.72　kN",
           "Pxn ＝ Tdx・m／(n＋m) ＝　54.62　kN",
           "Mxmax ＝ Pxn・ll・lr／l ＝　18.35　kN･m",
           "Sxl ＝ Pxn・lr／l ＝　45.88　kN　　　Sxr ＝ Pxn・ll／l ＝　8.74　kN",
           "Pxm ＝ Tdx・n／(n＋m) ＝　45.00　kN",
           "Mymax ＝ Py・ll・lr／l ＝　2.93　kN･m",
           "Syl ＝ Py・lr／l ＝　7.32　kN　　　Syr ＝ Py・ll／l ＝　1.40　kN",
           "　＝　18.35　×106／　429000　＝　42.8　N/mm²　<　σsa ＝　140.0　N/mm²　OK",
           "　＝　15.12　×106／Zx ＋　2.93　×106／Zy ＝　99.4　N/mm²　<　140.0　OK",
           "τy ＝ Symax×103／Af ＝　7.32　×103／　2340　＝　3.13　<　80.0　OK",
           "以上より、　[　－　300　×　90　×　9.0　×　13.0　　×　2　本",
           "鉛直反力　RA ＝ (N1・DB1 ＋ N2・DB2)／AB ＝　7.5　kN",
           "上弦材　NAB ＝ RA／tanθ ＝　12.0　kN　（θ ＝　32.0　°）",
           "斜材長　l ＝　472　mm　回転半径　ix ＝　27.9　mm　細長比　λ ＝ l／ix ＝　16.9",
           "σ ＝ NAC／As ＝　10.2　N/mm²　<　σca ＝　140.0　N/mm²　OK",
           "脚長　D ＝　6　mm　のど厚　a ＝　4　mm",
           "M ＝　1.3×170＋8.7×320　＝　3005　kN･mm",
           "τ ＝ √(σb² ＋ τs²) ＝　78.96　N/mm²　≦　τa ＝　80.0　N/mm²　OK",
           "曲げモーメント　Mmax ＝ Tdx・a・b／l ＝　6115668　N･mm",
           "反力　SA ＝ Tdx・b／l ＝　61157　N　　SB ＝ Tdx・a／l ＝　38463　N",
           "M ＝ w・B／4・(G － B／2) ＝　1200060　N･mm",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("公称寸法からさびしろを差し引いたもの"), std::string::npos);
  EXPECT_EQ(text.find("-32768"), std::string::npos);
  EXPECT_EQ(text.find("スパン数"), std::string::npos);
}


// The same wale under short-term allowables (SS400 210 / 120 N/mm2) on plate
// brackets 9 mm thick, AB 400 wide and BC 150 / 250 high, and a pedestal
// under the association's plate model. Hand values:
// Plate sections: Z = 9 x 150^2 / 6 = 33750 above, 9 x 250^2 / 6 = 93750
// below; A = 1350, 2250. Upper: M = 1.3 x 170 = 221 kN mm, S = 1.3 kN;
// sigma = 221000 / 33750 = 6.548 -> 6.5, tau = 1300 / 1350 = 0.963 -> 1.0.
// Lower: M = 221 + 8.7 x 320 = 3005, S = 10.0; sigma = 3005000 / 93750 =
// 32.053 -> 32.1, tau = 10000 / 2250 = 4.444 -> 4.4.
// Weld: tau_a' = 120 x 1.0 = 120.0; as before 78.96 <= 120.0; required
// length with k = 0.12 x 4 = 0.48: sqrt(100 + sqrt(10000 + (12 x 3005 x
// 0.48)^2)) / (sqrt2 x 0.48) = 194.37 -> 194.4.
// Pedestal heights (a 100, b 159, RA 61157, RB 38463, M 6115668): h1 =
// 61157 / (120 x 18) = 28.31 -> 28.3, h2 = 38463 / 2160 = 17.81 -> 17.8,
// h3 = sqrt(18347004 / 1890 = 9707.41) = 98.53 -> 98.5.
// Plate, Dr 50, G 100, D 40, Td 100 kN: X = 25.0, 2X + Dr = 100, straight
// 200, circular pi x 50 = 157.08 -> 157, the shorter 157; t2 >= 100000 /
// (120 x 157) = 5.308 -> 5.4 (shear); Dr + G / 2 = 100 = u min; b = 100 - 40
// = 60; M = 100 x 1000 / 2 x 25 = 1,250,000; t2 >= sqrt(6 x 1250000 / (210 x
// 60)) = 24.40 -> 24.4 (bending), the thicker 24.4.
TEST_F(HaraReportTest, PlateBracketsShortTermAndTheAssociationPlateThroughTheChain) {
  typHanInf& h = h_;
  const basKikaku::KikakuTables t = ChannelTables();
  ASSERT_NO_FATAL_FAILURE(ChannelWaleAndBrackets(h, h2_, st_, t, 1, 1));
  EXPECT_EQ(st_.KHResult.SigmaSa, 210);
  EXPECT_EQ(st_.KHResult.TauSa, 120);
  frmBR2Core br(st_, h, t, 1);
  ASSERT_TRUE(br.CheckPlates());
  const walecalc::BracketState& b = st_.Br;
  EXPECT_EQ(b.SigmaSa, 210);
  EXPECT_EQ(b.TauSa, 120);
  const float want[2][6] = {{33750, 1350, 221, 1.3f, 6.5f, 1.0f}, {93750, 2250, 3005, 10.0f, 32.1f, 4.4f}};
  for (size_t k = 0; k < 2; ++k) {
    const float got[6] = {b.PlateZ[k], b.PlateA[k], b.PlateM[k], b.PlateS[k], b.PlateSigma[k], b.PlateTau[k]};
    for (size_t j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(got[j], want[k][j]) << "plate " << k << " value " << j;
  }
  EXPECT_FLOAT_EQ(b.load.TauA, 120);
  EXPECT_FLOAT_EQ(b.load.SigmaC, 78.96f);
  EXPECT_FLOAT_EQ(b.load.LDash, 194.4f);

  frmBR3Core pd(st_, h, h2_, 1);
  pd.work.KD_t1 = 9, pd.work.KD_a = 100;
  ASSERT_TRUE(pd.ActionPointChanged());
  pd.work.KD_h1 = 28.3f, pd.work.KD_h2 = 17.8f, pd.work.KD_h3 = 98.5f;
  pd.work.KD_CalcType = 0, pd.work.KD_Dr = 50, pd.work.KD_G = 100, pd.work.KD_D = 40;
  pd.work.KD_u = 100, pd.work.KD_t2 = 25;
  const auto heights = pd.Height();
  ASSERT_TRUE(heights);
  EXPECT_EQ(heights->h3, "(mm) (h3≧98.5)");
  const auto plate = pd.Plate();
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->uCaption, "(mm) (u ≧100.0)");
  EXPECT_EQ(plate->t2Caption, "(mm) (t2≧24.4)");
  const walecalc::DaizaResults& kd = st_.KD;
  EXPECT_FLOAT_EQ(kd.h1Min, 28.3f);
  EXPECT_FLOAT_EQ(kd.h2Min, 17.8f);
  EXPECT_FLOAT_EQ(kd.h3Min, 98.5f);
  EXPECT_EQ(kd.ShearLen2, 157);
  EXPECT_FLOAT_EQ(kd.t2Shear, 5.4f);
  EXPECT_EQ(kd.bNet, 60);
  EXPECT_DOUBLE_EQ(kd.PlateM, 1250000);
  EXPECT_FLOAT_EQ(kd.t2Bend, 24.4f);
  // Every value at its minimum: nothing to ask.
  const frmBR3Core::Gate gate = pd.ReportGate();
  EXPECT_EQ(gate.error, "");
  EXPECT_EQ(gate.question, "");
  h = pd.work;

  word::KorvelWord w;
  Word(w, In(3), "plates.docx");
  const std::string text = w.PlainText();
  End(w, kSiSection);
  for (const char* line : {
           "M ＝ N1・DB1 ＋ N2・DB2 ＝　221　kN･mm　　S ＝ N1 ＋ N2 ＝　1.3　kN",
           "σ ＝ M／Z ＝　6.5　N/mm²　<　σsa ＝　210.0　N/mm²　OK",
           "τ ＝ S／A ＝　1.0　N/mm²　<　τsa ＝　120.0　N/mm²　OK",
           "Z ＝　93750　mm³　　A ＝　2250　mm²",
           "σ ＝ M／Z ＝　32.1　N/mm²　<　σsa ＝　210.0　N/mm²　OK",
           "許容応力度（　短期　）　τa ＝　120.0　N/mm²　×　1.0　（　100　％）＝　120.0　N/mm²",
           "τ ＝ √(σb² ＋ τs²) ＝　78.96　N/mm²　≦　τa ＝　120.0　N/mm²　OK",
           "支点A　　h1 ≧ SA／(τsa・2・t1) ＝　28.3　mm　　→　h1 ＝　28.3　mm",
           "作用点　 h3 ≧ √(3・Mmax／(σsa・t1)) ＝　98.5　mm",
           "円形のせん断長　π・Dr ＝　157　mm　＜　2・(2X ＋ Dr)",
           "必要板厚　t2 ≧ Td×10³／(τsa・　l　) ＝　5.4　mm",
           "曲げモーメント　M ＝ Td×10³／2・X ＝　1250000　N･mm",
           "必要板厚　t2 ≧ √(6・M／(σsa・be)) ＝　24.4　mm",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
}


// Angle brackets under short-term allowables with diagonals slender enough
// for the middle buckling rule: AB 600 at both brackets.
// Upper, BC 150: theta = atan(150 / 600) = 14.04 -> 14.0 deg; V = 1.3 x 170 /
// 600 = 0.368 -> 0.4, chord 0.4 / tan 14 = 1.604 -> 1.6, diagonal 0.4 / sin 14
// = 1.653 -> 1.7; diagonal 600 / cos 14 = 618.4 -> 618, lambda = 618 / 27.9 =
// 22.15 -> 22.2: sigma_ca = 140 - 0.82 x 4.2 = 136.556 -> 136.5 (down), short
// term x 1.5 = 204.75 -> 204.7 (down); sigma diag = 1700 / 1404 = 1.211 -> 1.3.
// Lower, BC 250: theta = atan(250 / 600) = 22.62 -> 22.6 deg; V = 3005 / 600 =
// 5.008 -> 5.0, chord 5.0 / tan 22.6 = 12.01 -> 12.0, diagonal 5.0 / sin 22.6
// = 13.01 -> 13.0; diagonal 600 / cos 22.6 = 649.9 -> 650, lambda = 23.30 ->
// 23.3: sigma_ca = 140 - 0.82 x 5.3 = 135.654 -> 135.6, x 1.5 = 203.4; sigma
// diag = 13000 / 1404 = 9.259 -> 9.3. The upper chord is checked against the
// short-term 210.
TEST_F(HaraReportTest, ShortTermAngleBracketsOnTheMiddleBucklingRule) {
  typHanInf& h = h_;
  const basKikaku::KikakuTables t = ChannelTables();
  ASSERT_NO_FATAL_FAILURE(ChannelWaleAndBrackets(h, h2_, st_, t, 1, 0));
  h.BR_AB[1] = h.BR_AB[2] = 600;
  frmBR1Core::PrepareCalculation(h, t, st_.Br);
  frmBR2Core br(st_, h, t, 1);
  ASSERT_TRUE(br.Fill(1, true));
  br.Tick(0, 1, true);
  br.Tick(1, 1, true);
  const walecalc::BracketState& b = st_.Br;
  EXPECT_FLOAT_EQ(b.ChordSigmaSa, 210);
  const float want[2][9] = {{14.0f, 0.4f, 1.6f, 1.7f, 618, 22.2f, 136.5f, 204.7f, 1.3f},
                            {22.6f, 5.0f, 12.0f, 13.0f, 650, 23.3f, 135.6f, 203.4f, 9.3f}};
  for (size_t k = 0; k < 2; ++k) {
    const float got[9] = {b.Angle[k],   b.ForceV[k],   b.ForceChord[k], b.ForceDiag[k], b.DiagLen[k],
                          b.Lambda[k],  b.SigmaCaL[k], b.SigmaCaS[k],   b.SigmaDiag[k]};
    for (size_t j = 0; j < 9; ++j) EXPECT_FLOAT_EQ(got[j], want[k][j]) << "bracket " << k << " value " << j;
    EXPECT_FLOAT_EQ(b.SigmaCa[k], b.SigmaCaS[k]);
  }
  HaraInput in = In(2);
  in.ss400SigmaLong = 140;
  word::KorvelWord w;
  Word(w, in, "short.docx");
  const std::string text = w.PlainText();
  End(w);
  for (const char* line : {
           "σ ＝ NAB／As ＝　1.2　N/mm²　<　σsa ＝　210.0　N/mm²　OK",
           "斜材長　l ＝　618　mm　回転半径　ix ＝　27.9　mm　細長比　λ ＝ l／ix ＝　22.2",
           "許容軸方向圧縮応力度　　18 ＜ λ ≦ 92 ：σca ＝ σsa − 0.82(λ − 18)\n基本の許容応力度　σsa ＝　140.0　N/mm²\n"
           "σca ＝　136.5　N/mm²\n短期のため1.5倍すると　σ　sa　=　204.7",
           "σ ＝ NAC／As ＝　1.3　N/mm²　<　σca ＝　204.7　N/mm²　OK",
           "σca ＝　135.6　N/mm²\n短期のため1.5倍すると　σ　sa　=　203.4",
           "σ ＝ NAC／As ＝　9.3　N/mm²　<　σca ＝　203.4　N/mm²　OK",
           "許容応力度（　短期　）　τa ＝　120.0　N/mm²",
           // the unit's exponent raised against it, the bracket closed after it
           "=　204.7　(N/mm2)\nNAC",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // Printed: "(N/mm )" keeps a blank, and the raised "2" stands in it, not
  // after the closing bracket.
  const report::PageList pl = Print(in);
  EXPECT_EQ(Field(pl, "B163_2.jfm", "Tanki_Tani"), "(N/mm )");
  EXPECT_EQ(Field(pl, "B163_2.jfm", "Tanki_Jijyou"), "2");
  const report::FormItem *unit = nullptr, *exponent = nullptr;
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm* f : p.FormsNamed("B163_2.jfm"))
      if (const report::FormPage* fp = f->Page())
        for (const report::FormItem& i : fp->items) {
          if (i.name == "Tanki_Tani") unit = &i;
          if (i.name == "Tanki_Jijyou") exponent = &i;
        }
  ASSERT_TRUE(unit && exponent);
  EXPECT_TRUE(exponent->raised);
  const double halfWidth = unit->size * 35.3 / 2;  // one half-width character, 1/100 mm
  EXPECT_NEAR(exponent->x, unit->x + 5 * halfWidth, 2);  // after "(N/mm"
  EXPECT_LE(exponent->x + exponent->w, unit->x + 6 * halfWidth + 2);  // before ")"
}


// A channel needs no corrosion allowance, so the conditions window lets its
// box stay emptied (unentered): the check takes nothing off, and the report
// prints every page with an allowance of 0.0 instead of stopping on the
// marker (which no four-decimal number holds).
TEST_F(HaraReportTest, AChannelWithAnUnenteredAllowancePrintsWhole) {
  typHanInf& h = h_;
  const basKikaku::KikakuTables t = ChannelTables();
  ASSERT_NO_FATAL_FAILURE(ChannelWaleAndBrackets(h, h2_, st_, t, 0, 0));
  const size_t sheets = Print(In(1)).pages.size();
  h.KH_Sabishiro = -1e38f;
  h.AlfaLimit1 = 0, h.AlfaLimit2 = 45;
  ASSERT_EQ(frmCalc5Core::CheckWaleInput(h).message, "");
  frmKHRes1Core wale(st_, h, h2_, t, 1);
  ASSERT_TRUE(wale.Init());
  ASSERT_TRUE(wale.Fill(true));
  wale.Tick(2, true);
  EXPECT_FLOAT_EQ(st_.KHResult.SigmaLower, 99.4f);
  const report::PageList pl = Print(In(1));
  EXPECT_EQ(pl.pages.size(), sheets);
  EXPECT_EQ(Field(pl, "OS100_1.jfm", "さびしろ"), "0.0 ");
  EXPECT_EQ(Field(pl, "O123_4.jfm", "さびしろ"), "0.0");
  for (const int16_t which : {1, 2}) {
    word::KorvelWord w;
    Word(w, In(which == 1 ? 1 : 0, which), which == 1 ? "report.docx" : "list.docx");
    EXPECT_NE(w.PlainText().find("さびしろ　　　　　　 c ＝　0.0　mm"), std::string::npos) << which;
    EXPECT_NE(w.PlainText().find(which == 1 ? "6　．(6) 溶接部の照査" : "鋼製腹起こしの設計計算一覧表"),
              std::string::npos) << which;
    w.EndOutput();
  }
}

// The wale, its brackets (angle and plate) and pedestal (both plate models)
// run on with page numbers, the concentrated loads over spans, and the list,
// SI and gravitational: no text drawn over another, through the rules of
// its cell or off the paper.
TEST_F(HaraReportTest, PagesHaveNoTextsOverOneAnother) {
  // Where the form places them so on purpose: the short-term unit "(N/mm )"
  // keeps a blank that its raised "2" fills.
  const std::vector<std::string> deliberate = {"B163_1.jfm (N/mm ) / B163_1.jfm 2", "B163_2.jfm (N/mm ) / B163_2.jfm 2",
                                               "B163_3.jfm (N/mm ) / B163_3.jfm 2"};
  std::string all;
  auto check = [&](const std::string& name, const report::PageList& pl) {
    ASSERT_FALSE(pl.pages.empty()) << name;
    all += pagecheck::Unexplained(name, pl, deliberate);
  };
  for (int16_t unit : {1, 2}) {
    const std::string u = " unit " + std::to_string(unit);
    check("list" + u, Print(In(0, 2), true, unit));
    AngleBrackets(h_, st_.Br);
    for (int16_t model : {0, 1}) {
      Pedestal(h_, st_, model);
      check("wale, brackets, pedestal " + std::to_string(model) + u, Print(In(3), true, unit));
    }
    h_.BR_KouzaiType = 1;
    check("plate brackets" + u, Print(In(2), true, unit));
    h_.BR_KouzaiType = 0;
    const int16_t term = h_.KH_Kyoyou;
    h_.KH_Kyoyou = 1;
    check("short-term angle brackets" + u, Print(In(2), true, unit));
    h_.KH_Kyoyou = term;
    h_.KH_Sayou = 1;
    h_.KH_ln = 3;
    h2_.KH_S_lr = 0.8f;
    h2_.KH_S_LB = 2.0f;
    check("concentrated" + u, Print(In(), true, unit));
    h_.KH_Sayou = 0;
    h_.KH_ln = 1;
  }
  EXPECT_EQ(all, "");
}

}  // namespace

namespace {

// The two-span wale on the largest H-beam 400 x 400 x 13 x 21, corroded by
// 1 mm, in tf: Td 50 at 20 degrees, spans 3.0 m, overhangs 0.5 / 0.8 m, lB
// 1.5 m, n 277, m 423 (the values worked by hand in the wale check's table).
walecalc::WaleResult TwoSpansInTons() {
  walecalc::WaleResult r;
  r.H = 400, r.B = 400, r.t1 = 13, r.t2 = 21, r.W = 172;
  r.SigmaSa = 1400, r.TauSa = 800;
  r.n = 277, r.m = 423, r.d2 = 146, r.d1 = 77, r.L = 700;
  r.Hc = 398, r.Bc = 398, r.t1c = 11, r.t2c = 19;
  r.Zx = 3016.19f, r.Zy = 1003.73f, r.AwCm = 39.60f, r.AfCm = 151.24f;
  r.TdComp = {46.985f, 17.101f};
  r.wUpper = 11.668f, r.wLower = 7.641f;
  r.MUpper = {13.13f, 3.73f};
  r.SUpper = {9.33f, 21.88f};
  r.MLower = {8.60f, 2.45f};
  r.SLower = {6.11f, 14.33f};
  r.SVert = {8.55f, 0};
  r.Mxmax = {13.13f, 8.60f};
  r.Sxmax = {21.88f, 14.33f};
  r.Mymax = 6.41f, r.Symax = 8.55f;
  r.SigmaUpper = 435.4f, r.TauUpper = 552.6f, r.SigmaLower = 923.8f, r.TauxLower = 361.9f, r.TauyLower = 56.6f;
  return r;
}

}  // namespace

// Gravitational units on the printer: the first format of every pair, the
// moments' power of ten 5, the stress formulas' areas in cm2 and the area
// fields of mm2 left empty.
TEST_F(HaraReportTest, TwoSpansInTonsPrintTheGravitationalFormats) {
  h_.KH_Td = 50, h_.KH_ln = 2, h_.KH_l = 3, h_.KH_ll = 0.5f, h_.KH_lr = 0.8f, h_.KH_alfa = 20, h_.KH_LB = 1.5f;
  st_.KHResult = TwoSpansInTons();
  const report::PageList pl = Print(In(), false, 1);
  const std::vector<std::string> want = {
      "O100_1@800", "O111_1@800", "O121_1@800", "O123_1@800", "O131_1@800 O1323_1@19500",
      "O1331_1@800 O13313_1@16000", "O1332@800", "O141@800", "O142_1@800"};
  EXPECT_EQ(Sheets(pl), want);
  const struct {
    const char* form;
    const char* field;
    const char* text;
  } fields[] = {
      {"O100_1.jfm", "Td", "50.00 "},          {"O100_1.jfm", "α", "20.00"},
      {"O100_1.jfm", "σsa", "1400   "},        {"O100_1.jfm", "τｓa", "800   "},
      {"O100_1.jfm", "上部Mxmax", "13.130"},    {"O100_1.jfm", "上部Sｘmax", "21.880"},
      {"O100_1.jfm", "下部Mxmax", "8.600"},     {"O100_1.jfm", "Mｙmax", "6.410"},
      {"O100_1.jfm", "Symax", "8.550"},         {"O100_1.jfm", "Zx", "3016.19"},
      {"O100_1.jfm", "Zy", "1003.73"},          {"O100_1.jfm", "上部σx", "435.4"},
      {"O100_1.jfm", "上部τx", "552.6"},        {"O100_1.jfm", "下部σ", "923.8"},
      {"O100_1.jfm", "下部τｘ", "361.9"},       {"O100_1.jfm", "下部τｙ", "56.6"},
      {"O121_1.jfm", "Td", "50.00 "},
      {"O121_1.jfm", "ln", "2"},                {"O121_1.jfm", "lr", "0.80"},
      {"O121_1.jfm", "α", "20.00"},             {"O123_1.jfm", "H_2", "398.0"},
      {"O123_1.jfm", "Zx", "3016.19"},          {"O123_1.jfm", "Awebmm", ""},
      {"O123_1.jfm", "σsa", "1400  "},
      {"O131_1.jfm", "Tdx", "46.985"},          {"O131_1.jfm", "Tdy", "17.101"},
      {"O131_1.jfm", "Wxn", "11.668"},          {"O131_1.jfm", "分母", "8"},
      {"O131_1.jfm", "Mx1max", "13.130"},       {"O131_1.jfm", "Mx2max", "3.730"},
      {"O131_1.jfm", "la", "0.80"},             {"O131_1.jfm", "lb", "0.50"},
      {"O131_1.jfm", "a", "ｒ"},                {"O131_1.jfm", "Mxmax", "13.130"},
      {"O1323_1.jfm", "分子", "5"},             {"O1323_1.jfm", "Sx1max", "9.330"},
      {"O1323_1.jfm", "Sxmax", "21.880"},       {"O1331_1.jfm", "Wxm", "7.641"},
      {"O1331_1.jfm", "Mx1max", "8.600 "},      {"O1331_1.jfm", "Mxmax", "8.600 "},
      {"O13313_1.jfm", "Sx2max", "14.330"},     {"O13313_1.jfm", "Sxmax", "14.330 "},
      {"O1332.jfm", "Py", "17.101"},            {"O1332.jfm", "Mymax", "6.410"},
      {"O1332.jfm", "Symax", "8.550"},          {"O141.jfm", "Mxmax", "13.130 "},
      {"O141.jfm", "Mxmaxべき乗", "5"},         {"O141.jfm", "Zx", "3016.19"},
      {"O141.jfm", "σsa", "1400"},              {"O141.jfm", "Aweb", "39.60"},
      {"O141.jfm", "τ", "552.6"},               {"O141.jfm", "OK_2", "OK"},
      {"O142_1.jfm", "Mmaxべき乗", "5"},        {"O142_1.jfm", "Afra", "151.24"},
      {"O142_1.jfm", "τy", "56.6"},             {"O142_1.jfm", "τsa", "800"},
      {"O142_1.jfm", "TEXT_4", "できる。"},
  };
  // A field the form carries in numbered copies only is read from its first copy.
  const auto shown = [&](const char* form, const std::string& field) {
    const std::string v = Field(pl, form, field);
    return v != "<none>" ? v : Field(pl, form, field + "_1");
  };
  for (const auto& f : fields) EXPECT_EQ(shown(f.form, f.field), f.text) << f.form << " " << f.field;
}

// The Word list holds a row for every section a steel table can have; the
// rows no section fills show only the full-width blanks of their columns and
// are taken back, so that the list stays on its one page behind the first.
TEST_F(HaraReportTest, WordListEndsWithItsLastSection) {
  word::KorvelWord w;
  Word(w, In(0, 2), "list.docx");
  End(w, {});
  const std::string xml = testsupport::ReadZipEntry(w.WrittenPath(), "word/document.xml");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  std::vector<std::string> lines;
  for (const pugi::xpath_node& p : doc.select_nodes("//w:body/w:p")) {
    std::string t;
    for (const pugi::xpath_node& r : p.node().select_nodes(".//w:t")) t += r.node().text().get();
    lines.push_back(t);
  }
  ASSERT_FALSE(lines.empty());
  // The fixture's two sections (300 and 350 high), the last one ending the document.
  EXPECT_EQ(lines.back().rfind("350", 0), 0u) << lines.back();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("300", 0) == 0; }), 1);
}

// A value set into a field its form lacks is dropped without a word: every
// report kind, report and list, the load models and span counts, H and
// channel wales, the bracket and pedestal variants, both systems, set every
// value on its form.
TEST_F(HaraReportTest, EveryValueSetStandsOnItsForm) {
  testsupport::LackingFieldsEngine e;
  for (int k = 0; k < 48; ++k) {
    SetUp();
    AngleBrackets(h_, st_.Br);
    Pedestal(h_, st_, static_cast<int16_t>(k % 2));
    h_.KD_CalcType = static_cast<int16_t>(k % 3);
    h_.KH_Sayou = static_cast<int16_t>((k / 2) % 2);
    h_.KH_ln = static_cast<int16_t>(1 + k % 4);
    h_.KH_Kouzai = static_cast<int16_t>((k / 4) % 2);
    h_.KH_Sabishiro = k % 3 == 0 ? 0.0f : 1.0f;
    h_.KH_nmCalcType = static_cast<int16_t>((k / 8) % 2);
    h_.KH_alfa = k % 5 == 0 ? 10.0f : 0.0f;
    h_.BR_KouzaiType = static_cast<int16_t>(k % 3);
    h_.BR_SyousaType = static_cast<int16_t>((k / 3) % 2);
    h_.BR_typYousetsu = static_cast<int16_t>((k / 6) % 2);
    for (int16_t kind = 0; kind <= 4; ++kind)
      for (int16_t which : {1, 2})
        for (int16_t unit : {1, 2}) Print(In(kind, which), k % 2 == 0, unit, &e);
  }
  for (const char* f : {"B161.jfm", "KD_1.jfm", "KD_Toubunpu4.jfm", "KD_Syutyu4.jfm", "O123_1.jfm", "O123_4.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  std::set<std::string> byDesign = {
      "B151_2.jfm Tau",                                                   // the shear alone is checked
      "B161PL.jfm L1", "B161PL.jfm L2", "B161PL.jfm L3",                  // a plate bracket has no angle section
      "KD_3.jfm X", "KD_3.jfm bes",                                       // the block below on the sheet shows them
  };
  // the distributed load shows the lower wale in its own row
  for (const char* f : {"O100_1", "OI100_1", "OS100_1", "OSI100_1"})
    for (const char* v : {"Mxmax", "Sｘmax"}) byDesign.insert(std::string(f) + ".jfm " + v);
  for (const char* f : {"O100_1", "OS100_1"})
    for (const char* v : {"曲げσ", "せん断τx", "せん断τｙ"}) byDesign.insert(std::string(f) + ".jfm " + v);
  // concentrated loads have no span count
  for (const char* f : {"OS100_1", "OS121_1", "OS131_1", "OS1331", "OSI100_1"}) byDesign.insert(std::string(f) + ".jfm ln");
  // the wale and bracket forms write the length symbol l in their texts
  for (const char* f : {"B161", "B161PL", "B162ComS", "B162ComT", "B163Com", "B163_1", "B163_2", "O100_1", "O121_1",
                        "O131_1", "O131_4", "O1323_1", "O1323_3", "O13313_1", "O13313_3", "O1331_1", "O1331_3", "O1332",
                        "OI100_1", "OS100_1", "OS121_1", "OS131_1", "OS1323", "OS1331", "OS13313", "OS1332", "OSI100_1"})
    byDesign.insert(std::string(f) + ".jfm エル");
  EXPECT_EQ(e.lacking, byDesign);
}

// A gravitational section page gives the web and flange areas in cm² beside
// the mm² of SI: H 300, t1 10, t2 15, B 300 give Aw = (300 - 2 x 15) x 10
// = 2700 mm² = 27.00 cm² and Af = 2 x 15 x 300 = 9000 mm² = 90.00 cm²
// (the calculation holds them in cm² alone in that system). SI shows none of
// the cm² fields.
TEST_F(HaraReportTest, GravitationalSectionPageGivesTheAreasInSquareCentimetres) {
  for (int16_t kouzai : {0, 1}) {
    h_.KH_Kouzai = kouzai;
    walecalc::WaleResult& r = st_.KHResult;
    r.Aw = 0, r.Af = 0, r.AwCm = 27.0f, r.AfCm = 90.0f;
    const char* form = kouzai == 1 ? "O123_4.jfm" : "O123_1.jfm";
    const report::PageList grav = Print(In(), false, 1);
    const struct {
      const char *field, *text;
    } cells[] = {{"Awebcm", "27.00"}, {"Afracm", "90.00"}, {"＝", "="}, {"＝_1", "="}, {"（", "(cm"},
                 {"（_1", "(cm"},     {"2", "２"},         {"2_1", "２"}, {"）", ")"},   {"）_1", ")"}};
    for (const auto& c : cells) EXPECT_EQ(Field(grav, form, c.field), c.text) << form << " " << c.field;
    r.Aw = 2700, r.Af = 9000, r.AwCm = 0, r.AfCm = 0;
    const report::PageList si = Print(In(), false, 2);
    EXPECT_EQ(Field(si, form, "Awebmm"), "2700");
    for (const auto& c : cells) EXPECT_EQ(Field(si, form, c.field), "<none>") << form << " " << c.field;
  }
}

// The Word twin of the section page gives the same cm² areas in the
// gravitational system, and in SI leaves their placeholders to the end of
// the output, which takes them away: the document shows no cm² there.
TEST_F(HaraReportTest, GravitationalWordSectionGivesTheAreasInSquareCentimetres) {
  for (int16_t kouzai : {0, 1}) {
    SCOPED_TRACE(kouzai);
    h_.KH_Kouzai = kouzai;
    walecalc::WaleResult& r = st_.KHResult;
    r.Aw = 0, r.Af = 0, r.AwCm = 27.0f, r.AfCm = 90.0f;
    {
      word::KorvelWord w;
      Word(w, In(), "grav.docx", 1);
      const std::string text = w.PlainText();
      EXPECT_NE(text.find("mm²　=　27.00　(cm2)"), std::string::npos) << text;
      EXPECT_NE(text.find("mm²　=　90.00　(cm2)"), std::string::npos) << text;
      End(w);
    }
    r.Aw = 2700, r.Af = 9000, r.AwCm = 0, r.AfCm = 0;
    word::KorvelWord w;
    Word(w, In(), "si.docx", 2);
    EXPECT_NE(w.PlainText().find("Aw ＝　2700　mm²"), std::string::npos) << w.PlainText();
    End(w, kSiSection);
    const std::string xml = testsupport::ReadZipEntry(w.WrittenPath(), "word/document.xml");
    EXPECT_NE(xml.find("2700"), std::string::npos);
    for (const char* t : {"(cm", "Awebcm", "Afracm", "#"}) EXPECT_EQ(xml.find(t), std::string::npos) << t;
  }
}

