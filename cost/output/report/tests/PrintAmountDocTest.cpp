// The Word cost report written with the delivered templates: titles, tables,
// the page turns of long breakdowns, headings with exponents, and what a
// missing template or a cancel leaves; the document opened by LibreOffice
// when it is installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "cost/files/CostFolder.h"
#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/clsPrintAmountDoc.h"
#include "cost/output/report/tests/CostLines.h"
#include "cost/output/report/tests/HandCheckedLines.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/WordFills.h"

namespace fs = std::filesystem;

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

class PrintAmountDocTest : public ::testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  fs::path out;
  void SetUp() override {
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    out = folder.Path() / "cost.docx";
    costreport::WordOutput().OutputPath = out.string();
  }
  void TearDown() override {
    costreport::SetMessagePump({});
    costreport::WordOutput().OutputPath.clear();
  }
  // Converts the written document with LibreOffice into `format` in the
  // folder `dir` of the program folder.
  bool Convert(const std::string& format, const std::string& dir) const {
    const std::string root = folder.Path().string();
    const std::string cmd = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                            "/lo --headless --convert-to \"" + format + "\" --outdir '" + root + "/" + dir + "' '" +
                            out.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
  }
  // Writes the document; its text (one line a paragraph or cell).
  std::string Write(clsPrintAmountDoc& d) {
    d.Indicate();
    EXPECT_TRUE(fs::exists(out));
    return costreport::WordOutput().PlainText();
  }
};

TEST_F(PrintAmountDocTest, SummaryOfOneStepAndTheDayTable) {
  clsPrintAmountDoc d;
  d.PrintAmountCol(costlines::Build(3, 4, [](int) { return 0; }, [](int, int) { return 0; }));
  d.EstyTableType = 1;
  d.EstyKind = 1;
  d.TotalDan = 3;
  d.CurDan = 2;
  d.AncAtari = "(アンカー1本";
  std::string text = Write(d);
  EXPECT_NE(text.find("アンカー工 (2段/3段)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("(アンカー1本当り参考工費)\n"), std::string::npos) << text;
  EXPECT_EQ(costreport::WordOutput().TableCount(), 1);
  EXPECT_EQ(costreport::WordOutput().TableRowCount(), 1 + 4);  // column titles and one row a work item
  EXPECT_NE(text.find("工種4\n"), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  EXPECT_EQ(text.find("未完成"), std::string::npos) << text;

  // An incomplete total: the note follows the table.
  d.Note = "※計上できない項目があるため、合計は未完成です。";
  text = Write(d);
  EXPECT_NE(text.find("工種4\n"), std::string::npos) << text;
  EXPECT_GT(text.find("※計上できない項目があるため、合計は未完成です。\n"), text.find("工種4\n")) << text;
  EXPECT_EQ(text.find('#'), std::string::npos) << text;

  // construction and calendar days: nine values a row, the rate above the table
  clsPrintAmountDoc c;
  c.PrintAmountCol(costlines::Build(1, 3, [](int) { return 0; }, [](int, int) { return 0; }));
  c.EstyTableType = 3;
  c.EstyKind = 1;
  c.TotalDan = 1;
  c.CurDan = 1;
  c.ExchangeRate = 1.4f;
  c.AncAtari = "(アンカー1本";
  text = Write(c);
  EXPECT_NE(text.find("暦日換算率：1.400\n"), std::string::npos) << text;
  EXPECT_NE(text.find("(アンカー1本当り施工日数)\n"), std::string::npos) << text;
  EXPECT_EQ(costreport::WordOutput().TableRowCount(), 2 + 3);

  // Every step in days from the total of a section: the total per section,
  // each step per anchor, as the summary window heads them.
  c.PrintAmountCol(costlines::Build(2, 3, [](int) { return 0; }, [](int, int) { return 0; }));
  c.EstyTableType = 6;
  c.TotalDan = 2;
  c.CurDan = 0;
  c.AncAtari = "(1断面";
  text = Write(c);
  EXPECT_EQ(Count(text, "(1断面当り施工日数)\n"), 1u) << text;
  EXPECT_EQ(Count(text, "(アンカー1本当り施工日数)\n"), 2u) << text;
  EXPECT_LT(text.find("(1断面当り施工日数)"), text.find("アンカー工 (1段/2段)")) << text;

  // One step for all its anchors: the window heads it per section, so does Word.
  c.PrintAmountCol(costlines::Build(1, 3, [](int) { return 0; }, [](int, int) { return 0; }));
  c.TotalDan = 1;
  text = Write(c);
  EXPECT_EQ(Count(text, "(1断面当り施工日数)\n"), 1u) << text;
  EXPECT_EQ(text.find("アンカー1本"), std::string::npos) << text;
}

TEST_F(PrintAmountDocTest, FailedWriteIsReportedAndKeepsWhatStoodThere) {
  // Where the document is to go stands a folder with a file of the user's:
  // the document cannot take its place.
  fs::create_directories(out);
  testsupport::WriteAll(out / "keep.txt", "kept");
  auto Entries = [&] {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.Path())) names.insert(e.path().filename().string());
    return names;
  };
  const std::set<std::string> before = Entries();
  msgbox::Recorder rec;
  clsPrintAmountDoc d;
  d.PrintAmountCol(costlines::Build(1, 3, [](int) { return 0; }, [](int, int) { return 0; }));
  d.EstyTableType = 1;
  d.EstyKind = 1;
  d.TotalDan = 1;
  d.CurDan = 1;
  d.AncAtari = "(アンカー1本";
  d.Indicate();
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("を書き込めません"), std::string::npos) << rec.Boxes()[0].prompt;
  EXPECT_FALSE(d.LBoNormalEndFlg);
  EXPECT_TRUE(costreport::WordOutput().WrittenPath().empty());
  EXPECT_EQ(testsupport::ReadAll(out / "keep.txt"), "kept");
  // nothing half-written is left beside it
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(costreport::WordOutput().GetState(), word::StateIdle);
}

TEST_F(PrintAmountDocTest, BreakdownTurnsThePageByItsLineCount) {
  // 10 lines of 10 sub lines: the counter starts at 10 + 5 + 4 = 19; the
  // first sub block raises it to 30 (no turn), then 34; the second to 45,
  // which turns the page (0, then 4). Turns at the 2nd, 5th and 8th block:
  // four page headers, seven blocks under "UtiwakeTitle.doc".
  clsPrintAmountDoc d;
  d.PrintAmountCol(costlines::Build(2, 3, [](int) { return 10; }, [](int, int) { return 10; }));
  d.EstyTableType = 2;
  d.EstyKind = 1;
  d.TotalDan = 2;
  d.CurDan = 1;
  d.CurRow = 1;
  const std::string text = Write(d);
  EXPECT_EQ(Count(text, "アンカー工 (1段/2段)\n"), 4u) << text;
  EXPECT_EQ(Count(text, "当り参考工費)\n"), 11u);
  EXPECT_EQ(costreport::WordOutput().TableCount(), 11);
  EXPECT_NE(text.find("工種1\n"), std::string::npos);
  EXPECT_NE(text.find("内訳10\n"), std::string::npos);
}

TEST_F(PrintAmountDocTest, HeadingExponentQuantityAndDayTexts) {
  auto col = std::make_shared<clsAmountCol>();
  col->RedimStartIndex(1);
  col->AddStartIndex(1, 1, 1);
  col->Add(costlines::Make(1, 1, 0, 0, "削孔工", 2));
  auto big = costlines::Make(1, 1, 1, 0, "大量", 0);
  big->sglSuryo = 12345.5f;
  col->Add(big);
  auto last = costlines::Make(1, 1, 2, 0, "計", 1);
  last->sglSuryo = 10;
  last->strTani = "m^3";
  last->sglDay = -1;
  last->sglConstruct = 1.5f;
  col->Add(last);
  auto subLast = costlines::Make(1, 1, 2, 1, "小計");
  subLast->sglSuryo = 2.5f;
  subLast->strTani = "m^2";
  col->Add(subLast);
  for (int g = 2; g <= 3; ++g) {
    col->AddStartIndex(1, g, col->Count() + 1);
    col->Add(costlines::Make(1, g, 0, 0, "工種" + std::to_string(g)));
  }
  clsPrintAmountDoc d;
  d.PrintAmountCol(col);
  d.EstyTableType = 4;
  d.EstyKind = 1;
  d.TotalDan = 1;
  d.CurDan = 1;
  d.CurRow = 1;
  const std::string text = Write(d);
  // "(10m" and the exponent 3; "m^2" keeps its form in Word: "(2.5m" and 2
  EXPECT_NE(text.find("(10m3当り施工日数)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("(2.5m2当り施工日数)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n10.000\n"), std::string::npos);  // not padded
  EXPECT_EQ(text.find("12345"), std::string::npos);        // too wide: empty
  EXPECT_NE(text.find("\n-    \n"), std::string::npos);    // days per unit not applicable
  EXPECT_NE(text.find("\n1.500\n"), std::string::npos);    // construction days, three decimals
}

TEST_F(PrintAmountDocTest, MissingTemplateIsReportedOnceAndNothingIsWritten) {
  fs::remove(folder.Path() / "Sorvant" / "Form" / "RowTitle.docx");
  msgbox::Recorder rec;
  clsPrintAmountDoc d;
  d.EstyTableType = 1;
  d.EstyKind = 1;
  d.TotalDan = 1;
  d.CurDan = 1;
  d.Indicate();
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt,
            "Word出力に必要なファイルがありません。\r\nアプリケーションの再インストールを行ってください。");
  EXPECT_EQ(rec.Boxes()[0].style & msgbox::vbCritical, msgbox::vbCritical);
  EXPECT_FALSE(d.LBoNormalEndFlg);
  EXPECT_FALSE(fs::exists(out));
  // the library is free for the next output
  EXPECT_EQ(costreport::WordOutput().GetState(), word::StateIdle);
}

TEST_F(PrintAmountDocTest, CancelStopsTheOutputWithoutAMissingFileMessage) {
  for (bool missing : {false, true}) {
    if (missing) fs::remove(folder.Path() / "Sorvant" / "Form" / "RowTitle.docx");
    // The wait window's cancel arrives while the first table is written.
    costreport::SetMessagePump([] { costreport::WordOutput().AbortOutput(2); });
    msgbox::Recorder rec;
    clsPrintAmountDoc d;
    d.PrintAmountCol(costlines::Build(1, 3, [](int) { return 0; }, [](int, int) { return 0; }));
    d.EstyTableType = 5;
    d.EstyKind = 1;
    d.TotalDan = 1;
    d.CurDan = 0;
    d.Indicate();
    EXPECT_TRUE(d.LBoNormalEndFlg) << missing;
    EXPECT_TRUE(rec.Boxes().empty()) << missing;
    EXPECT_FALSE(fs::exists(out)) << missing;
  }
}

TEST_F(PrintAmountDocTest, RowObjectsKeepTheirOwnPlaceholders) {
  CListItemforDoc r;
  r.SetFieldText("#PRICE2_#", "x");
  r.SetFieldText("#OTHER#", "y");
  r.SetFieldText("#MEMO_#", "備考");
  r.SetFieldText("#RUBI_#", "3");
  EXPECT_EQ(r.Values(7), "備考");
  EXPECT_EQ(r.Values(3), "3");
  for (int i : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(r.Values(i), "") << i;
  EXPECT_EQ(r.Colums(7), 8);
  EXPECT_EQ(r.Colums(8), 0);
  CListItemDayforDoc d;
  d.SetFieldText("#PRICE2_#", "5.0");
  d.SetFieldText("#MEMO_#", "備考");
  EXPECT_EQ(d.Values(7), "5.0");
  EXPECT_EQ(d.Values(8), "備考");
  EXPECT_EQ(d.Colums(8), 9);
  EXPECT_EQ(d.Colums(9), 0);
  EXPECT_EQ(d.Values(-1), "");
}

// The document's body as Word reads it.
pugi::xml_document DocumentXml(const fs::path& docx) {
  pugi::xml_document doc;
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  return doc;
}

// The runs of a cell or paragraph: text, with "^" before a superscript run.
std::string Runs(pugi::xml_node n) {
  std::string out;
  for (const pugi::xpath_node& r : n.select_nodes(".//w:r")) {
    const std::string t = r.node().child("w:t").text().get();
    if (t.empty()) continue;
    const bool up = std::string(r.node().child("w:rPr").child("w:vertAlign").attribute("w:val").value()) == "superscript";
    out += (up ? "^" : "") + t;
  }
  return out;
}

TEST_F(PrintAmountDocTest, UnitsKeepTheirExponentAndFiguresSitRight) {
  // A breakdown whose lines are priced per m³: the unit is one cell "m" with
  // a superscript "3"; quantity, unit price and amount are set right.
  auto col = std::make_shared<clsAmountCol>();
  col->RedimStartIndex(1);
  col->AddStartIndex(1, 1, 1);
  col->Add(costlines::Make(1, 1, 0, 0, "グラウト工", 1));
  auto line = costlines::Make(1, 1, 1, 0, "グラウト材", 0);
  line->strTani = "m^3";
  line->sglSuryo = 2.5f;
  line->lngTanka = 12000;
  line->lngKingaku = 30000;
  col->Add(line);
  clsPrintAmountDoc d;
  d.PrintAmountCol(col);
  d.EstyTableType = 2;
  d.EstyKind = 1;
  d.TotalDan = 1;
  d.CurDan = 1;
  d.CurRow = 1;
  d.Indicate();
  ASSERT_TRUE(fs::exists(out));
  const pugi::xml_document doc = DocumentXml(out);
  pugi::xml_node row;
  for (const pugi::xpath_node& tr : doc.select_nodes("//w:tbl/w:tr"))
    if (Runs(tr.node().first_child().next_sibling()).find("グラウト材") != std::string::npos ||
        Runs(tr.node()).find("グラウト材") != std::string::npos)
      row = tr.node();
  ASSERT_TRUE(row);
  std::vector<pugi::xml_node> cells;
  for (pugi::xml_node tc : row.children("w:tc")) cells.push_back(tc);
  ASSERT_EQ(cells.size(), 7u);  // 名称 規格 単位 数量 単価 金額 摘要
  EXPECT_EQ(Runs(cells[2]), "m^3");
  EXPECT_EQ(Runs(cells[3]), "2.500");
  EXPECT_EQ(Runs(cells[5]), "30,000");
  for (size_t c : {3, 4, 5})
    EXPECT_STREQ(cells[c].child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "right") << c;
  EXPECT_STREQ(cells[0].child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "");
  // The heading's per-quantity text raises its exponent too.
  bool heading = false;
  for (const pugi::xpath_node& p : doc.select_nodes("//w:body/w:p"))
    heading |= Runs(p.node()) == "(2.5m^3当り参考工費)";
  EXPECT_TRUE(heading);
}

// The hand-checked estimate in Word, opened by LibreOffice: the values are
// there and no placeholder is left.
TEST_F(PrintAmountDocTest, HandCheckedEstimateOpensInLibreOffice) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  auto col = costlines::HandChecked();
  ASSERT_TRUE(col);
  clsPrintAmountDoc d;
  d.PrintAmountCol(col);
  d.EstyTableType = 5;
  d.EstyKind = 1;
  d.TotalDan = 2;
  d.CurDan = 0;
  d.AncAtari = "(アンカー1本";
  d.Indicate();
  ASSERT_TRUE(fs::exists(out));
  ASSERT_TRUE(Convert("txt:Text (encoded):UTF8", "txt"));
  const std::string text = testsupport::ReadAll(folder.Path() / "txt" / "cost.txt");
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("アンカー工  総括表"), std::string::npos);
  EXPECT_NE(text.find("アンカー工 (2段/2段)"), std::string::npos);
  EXPECT_NE(text.find("1,499,666"), std::string::npos);
  EXPECT_NE(text.find("749,833"), std::string::npos);
  std::smatch m;
  EXPECT_FALSE(std::regex_search(text, m, std::regex("#[A-Za-z_0-9]+#"))) << m.str();
  // Laid out, the longest name, grade and remark of the delivered tables stay
  // on one line of their cells.
  if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
    ASSERT_TRUE(Convert("pdf", "pdf"));
    const fs::path pdf = folder.Path() / "pdf" / "cost.pdf";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + pdf.string() + ".txt'").c_str()), 0);
    const std::string laid = testsupport::ReadAll(pdf.string() + ".txt");
    // (pdftotext puts a blank where Latin letters meet Japanese ones.)
    for (const char* whole : {"アンカー加工・組立、挿入工", "400kN ?未満", "ロータリーパーカッション式"})
      EXPECT_TRUE(std::regex_search(laid, std::regex(whole))) << whole << "\n" << laid.substr(0, 3000);
  }
  testsupport::KeepCopy(out, "cost-report.docx");
}

// Laid out on its page by LibreOffice, every quantity of the tables stays
// whole on one line of its cell, up to the largest the format prints
// (9999.999): the summary with money, with construction and calendar days,
// and the breakdown with days.
// A value filled into a tag its template lacks is dropped without a word:
// over every table type and kind of work, with a note and a heading with an
// exponent, every tag filled stands on its template.
TEST_F(PrintAmountDocTest, EveryValueFilledStandsOnItsTemplate) {
  testsupport::WordFills fills(costreport::WordOutput());
  for (int16_t type = 1; type <= 6; ++type)
    for (int16_t kind = 1; kind <= 7; ++kind) {
      auto col = costlines::Build(2, 3, [](int) { return 3; }, [](int, int) { return 2; });
      col->SearchItem(1, 1, 3, 0)->strTani = "m^3";  // the headings' last lines: an exponent
      col->SearchItem(1, 1, 1, 2)->strTani = "m^2";
      clsPrintAmountDoc d;
      d.PrintAmountCol(col);
      d.EstyTableType = type;
      d.EstyKind = kind;
      d.TotalDan = 2;
      d.CurDan = 1;
      d.CurRow = 1;
      d.ExchangeRate = 1.5f;
      d.AncAtari = "(施工延長10.0m";
      d.Note = "注記";
      d.Indicate();
      EXPECT_TRUE(fs::exists(out)) << type << " " << kind;
    }
  EXPECT_EQ(fills.Lacking(), std::set<std::string>{});
}

TEST_F(PrintAmountDocTest, QuantitiesStayOnOneLineOfTheirCells) {
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
  const float quantities[] = {9999.999f, 186.12f, 54.0f};
  const char* shown[] = {"9999.999", "186.120", "54.000"};
  for (int16_t type : {1, 3, 4}) {
    auto col = costlines::Build(1, 5, [](int) { return 3; }, [](int, int) { return 0; });
    for (int k = 0; k < 3; ++k) {
      for (const auto& line : {col->SearchItem(1, k + 1, 0, 0), col->SearchItem(1, 1, k + 1, 0)}) {
        ASSERT_TRUE(line);
        line->sglSuryo = quantities[k];
        line->sglDay = 0.05f;
        line->sglConstruct = 500.0f;
        line->sglCalendar = 750.0f;
      }
    }
    clsPrintAmountDoc d;
    d.PrintAmountCol(col);
    d.EstyTableType = type;
    d.EstyKind = 7;
    d.TotalDan = 1;
    d.CurDan = 1;
    d.CurRow = 1;
    d.ExchangeRate = 1.5f;
    d.AncAtari = "(施工延長10.0m";
    d.Indicate();
    ASSERT_TRUE(fs::exists(out)) << type;
    ASSERT_TRUE(Convert("pdf", "pdf")) << type;
    const fs::path pdf = folder.Path() / "pdf" / "cost.pdf";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + pdf.string() + ".txt'").c_str()), 0) << type;
    const std::string laid = testsupport::ReadAll(pdf.string() + ".txt");
    ASSERT_FALSE(laid.empty()) << type;
    for (const char* q : shown) EXPECT_NE(laid.find(q), std::string::npos) << "table type " << type << ": " << q << "\n" << laid;
  }
}

}  // namespace
