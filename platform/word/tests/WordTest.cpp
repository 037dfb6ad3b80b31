#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/WordFills.h"

using namespace word;

namespace {

// An 8 x 8 red PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x02\x00\x00"
    "\x00\x4b\x6d\x29\xdc\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x80\x15\x61\x17\x1d\xb4\x12\x00\x28"
    "\xff\x3f\xc1\x6e\xec\xdf\x61\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

TemplateBlock Para(const std::string& t) {
  TemplateBlock b;
  b.paragraph.text = t;
  return b;
}

struct Row : IRowObject {
  std::vector<std::string> v;
  explicit Row(std::vector<std::string> x) : v(std::move(x)) {}
  int32_t Colums(int32_t i) const override { return i + 1; }
  std::string Values(int32_t i) const override { return i < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(i)] : ""; }
};

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace wordtest {

struct WordFixture : ::testing::Test {
  testsupport::TempDir dir;
  void SetUp() override {
    // "Title.doc": the head with alternative placeholders (SI and gravity)
    // and a picture; "List.doc": a table with a prototype line.
    WriteTemplate({Para("アンカーの設計計算報告書 #題名#"), Para("設計アンカー力 Td = #Td# (kN/本)"),
                   Para("重力単位 #Td_G#"), Para("#図#"), Para("#段_1# 段目 #段_2# 段目 #段#")},
                  (dir.Path() / "Title.docx").string());
    TemplateBlock t;
    t.isTable = true;
    t.table.widthsMm = {20, 30, 40};
    t.table.rows = {{"傾角", "Td", "規格"}, {"#傾角#", "#Td#", "#規格#"}};
    WriteTemplate({Para("計算結果一覧 #題名#"), t}, (dir.Path() / "List.docx").string());
    testsupport::WriteAll(dir.Path() / "pic.png", kPng);
  }
  void Begin(KorvelWord& w) {
    w.OutputPath = (dir.Path() / "out.docx").string();
    w.BeginOutput();
    w.SetTemplateFolder(dir.Str());
  }
};

}  // namespace wordtest

using wordtest::WordFixture;

TEST_F(WordFixture, TwoTemplatesFilledConvertInLibreOfficeWithNothingLeftOver) {
  KorvelWord w;
  Begin(w);
  EXPECT_EQ(w.GetState(), StateWriting);
  w.InsertTemplate("Title.doc");  // the callers name .doc templates
  EXPECT_EQ(w.LastErrorText(), "");
  w.ReplaceTag("#題名#", "斜面A");
  w.ReplaceTag("#Td#", "250.0");
  w.ReplaceTag("#段_*#", "3", true);  // every numbered copy, not the bare name
  w.InsertPicture("#図#", (dir.Path() / "pic.png").string(), 95, 70);
  w.NewPage();
  w.InsertTemplate("\\List.doc");
  w.ReplaceTag("#題名#", "一覧");
  Row a({"30.0", "250.0", "E5-4"}), b({"35.0", "260.0", "E5-5"}), c({"40.0", "270.0", "E5-6"});
  w.FillTable({&a, &b, &c}, 3, 3, 2, 0);
  w.SetRowBorder(4, -3, 6);
  EXPECT_EQ(w.TableRowCount(), 4);
  EXPECT_EQ(w.TableCount(), 1);
  const std::string before = w.PlainText();
  // the head's title was replaced before the list came; the list's own title after
  EXPECT_NE(before.find("報告書 斜面A"), std::string::npos);
  EXPECT_NE(before.find("3 段目 3 段目 #段#"), std::string::npos);
  EXPECT_NE(before.find("#Td_G#"), std::string::npos);
  w.SetPageNumbers(1, 0);
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
  w.EndOutput();
  EXPECT_EQ(w.GetState(), StateIdle);
  const std::string docx = (dir.Path() / "out.docx").string();
  ASSERT_EQ(w.WrittenPath(), docx);
  // LibreOffice (a real reader) opens it; its text has the values and no "#".
  const std::string profile = "file://" + dir.Str() + "/lo";
  const std::string cmd = "cd '" + dir.Str() + "' && HOME='" + dir.Str() + "' soffice -env:UserInstallation=" +
                          profile + " --headless --convert-to pdf out.docx >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string pdf = dir.Str() + "/out.pdf";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + dir.Str() + "/out.txt'").c_str()), 0);
  const std::string text = testsupport::ReadAll(dir.Path() / "out.txt");
  for (const char* s : {"報告書 斜面", "250.0", "E5-6", "40.0", "計算結果一覧 一覧", "3 段目"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  // the picture is in the document and the list is on its own page
  EXPECT_EQ(std::system(("pdfimages -list '" + pdf + "' | grep -q 'png\\|image\\|rgb'").c_str()), 0);
  EXPECT_EQ(std::system(("pdfinfo '" + pdf + "' | grep -q '^Pages: *2$'").c_str()), 0);
}

TEST_F(WordFixture, ReplacementsKeepToTheTemplateInsertedLast) {
  KorvelWord w;
  Begin(w);
  w.InsertTemplate("Title.doc");
  w.InsertTemplate("List.doc");
  EXPECT_EQ(w.ReplaceTag("#題名#", "X"), 1);  // only the list's
  const std::string t = w.PlainText();
  EXPECT_NE(t.find("報告書 #題名#"), std::string::npos);
  EXPECT_NE(t.find("計算結果一覧 X"), std::string::npos);
  // first occurrence only, or every one
  w.InsertTemplate("Title.doc");
  EXPECT_EQ(w.ReplaceText("#段_1#", "a", 0), 1);
  EXPECT_EQ(w.ReplaceTag("#nothing#", "a"), 0);
  w.AbortOutput(99);
}

// A fill that finds its tag nowhere in its template is told, per insertion:
// a name filled both ways (its copies "_*" and itself) or twice misses
// nothing; one template's fill never counts for another, nor one
// document's for the next.
TEST_F(WordFixture, FillsOfTagsTheirTemplateLacksAreTold) {
  KorvelWord w;
  testsupport::WordFills fills(w, {"ignored"});
  Begin(w);
  w.InsertTemplate("Title.doc");
  w.ReplaceTag("#段#", "1");
  w.ReplaceTag("#段_*#", "1", true);  // both ways: one of them finds it
  w.ReplaceTag("#Td#", "1");
  w.ReplaceTag("#Td#", "1");  // twice: the first took it
  w.ReplaceTag("#Td_G_*#", "1", true);  // "#Td_G#" is no copy of a "#Td_G_n#"
  w.ReplaceTag("#ignored#", "1");
  w.InsertPicture("#図#", (dir.Path() / "pic.png").string(), 10, 10);
  w.InsertTemplate("List.doc");
  w.ReplaceText("#Td#", "1", 0);
  w.InsertPicture("#図#", (dir.Path() / "pic.png").string(), 10, 10);  // the title's, not the list's
  w.AbortOutput(99);
  Begin(w);
  w.InsertTemplate("List.doc");
  w.ReplaceText("#傾角#", "1", 0);
  w.AbortOutput(99);
  Begin(w);
  w.InsertTemplate("List.doc");
  w.ReplaceText("#規格#", "1", 0);
  w.ReplaceText("#題名_*#", "1", -1);  // copies of a name the list holds once
  w.AbortOutput(99);
  Begin(w);
  w.InsertTemplate("Title.doc");
  w.ReplaceText("#段_1#", "1", 0);
  w.ReplaceTag("#段_*#", "1", true);  // the copy left after the first
  w.ReplaceTag("#段#", "1");
  w.AbortOutput(99);
  EXPECT_EQ(fills.Lacking(), (std::set<std::string>{"Title.doc Td_G", "List.doc 図", "List.doc 題名"}));
}

// Where a page has just ended: at the start, right after a break, not
// after a template; the breaks that nothing follows go at the end, and
// the template inserted last can still be filled.
TEST_F(WordFixture, PageStartAndTrailingBreaks) {
  KorvelWord w;
  Begin(w);
  EXPECT_TRUE(w.AtPageStart());
  w.InsertTemplate("Title.doc");
  EXPECT_FALSE(w.AtPageStart());
  w.NewPage();
  EXPECT_TRUE(w.AtPageStart());
  w.InsertTemplate("List.doc");
  w.NewPage();
  w.NewPage();
  w.DropTrailingPageBreaks();
  EXPECT_FALSE(w.AtPageStart());
  EXPECT_EQ(w.ReplaceTag("#題名#", "一覧"), 1);
  w.EndOutput();
  const std::string xml = testsupport::ReadZipEntry(dir.Path() / "out.docx", "word/document.xml");
  size_t breaks = 0;
  for (size_t at = xml.find("w:type=\"page\""); at != std::string::npos; at = xml.find("w:type=\"page\"", at + 1))
    ++breaks;
  EXPECT_EQ(breaks, 1u);  // the one between the two templates
}

// The lines that end a page showing nothing (a template's fields filled
// empty or never filled, with blanks or the full-width blank between them,
// line feeds) are taken back before its break; a line with text, a
// picture or a break stays, and the template inserted last can still be
// filled.
TEST_F(WordFixture, BlankLinesBeforeABreakAreTakenBack) {
  WriteTemplate({Para("計算 #値#"), Para("#式1#"), Para("#式2#"), Para("#式3#　#式4#")}, (dir.Path() / "Tail.docx").string());
  KorvelWord w;
  Begin(w);
  w.InsertTemplate("Title.doc");
  w.InsertPicture("#図#", (dir.Path() / "pic.png").string(), 10, 10);
  w.DropTrailingBlankLines();  // nothing blank at the end: the template's last line has text
  w.InsertTemplate("Tail.doc");
  w.ReplaceText("#式1#", "", -1);
  w.ReplaceText("#式2#", " ", -1);
  w.LineFeed(2);
  w.DropTrailingBlankLines();
  EXPECT_EQ(w.ReplaceTag("#値#", "1"), 1);
  w.NewPage();
  w.LineFeed(1);
  w.DropTrailingBlankLines();  // the break stays
  EXPECT_TRUE(w.AtPageStart());
  w.InsertTemplate("List.doc");
  w.EndOutput();
  const std::string xml = testsupport::ReadZipEntry(dir.Path() / "out.docx", "word/document.xml");
  const size_t text = xml.find("計算 1"), brk = xml.find("w:type=\"page\"");
  ASSERT_NE(text, std::string::npos);
  ASSERT_NE(brk, std::string::npos);
  // the break's paragraph follows the line with the value at once
  const std::string between = xml.substr(text, brk - text);
  size_t paragraphs = 0;
  for (size_t at = between.find("<w:p>"); at != std::string::npos; at = between.find("<w:p>", at + 1)) ++paragraphs;
  for (size_t at = between.find("<w:p "); at != std::string::npos; at = between.find("<w:p ", at + 1)) ++paragraphs;
  EXPECT_EQ(paragraphs, 1u) << between;
  EXPECT_NE(xml.find("重力単位"), std::string::npos);
  EXPECT_NE(xml.find("<w:drawing"), std::string::npos);
}

TEST_F(WordFixture, StatesOfMissingFilesCancelAndDamagedTemplates) {
  {
    KorvelWord w;
  Begin(w);
    w.InsertTemplate("Missing.doc");
    EXPECT_NE(w.LastErrorText().find("Missing.doc"), std::string::npos);
    EXPECT_EQ(w.TableCount(), 0);
    // the user's cancel: state 2, nothing is written
    w.AbortOutput(2);
    EXPECT_EQ(w.GetState(), StateStopped);
    w.InsertTemplate("Title.doc");
    w.EndOutput();
    EXPECT_TRUE(w.WrittenPath().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.docx"));
  }
  {
    KorvelWord w;
    w.OutputPath = (dir.Path() / "out.docx").string();
    w.BeginOutput();
    w.SetTemplateFolder((dir.Path() / "nowhere").string());
    EXPECT_EQ(w.GetState(), StateCannotWrite);
  }
  {
    KorvelWord w;
    w.OutputPath = (dir.Path() / "no" / "folder" / "out.docx").string();
    w.BeginOutput();
    EXPECT_EQ(w.GetState(), StateCannotWrite);
  }
  {
    KorvelWord w;
    EXPECT_THROW(w.FillTable({}, 0, 0, 1), vb::VbError);  // no document: inactive, nothing happens
  }
  // damaged templates: random bytes, a truncated package, a zip without a body
  const std::string good = testsupport::ReadAll(dir.Path() / "List.docx");
  std::mt19937 rng(testsupport::FuzzSeed(5));
  for (int i = 0; i < testsupport::FuzzCases(60); ++i) {
    std::string s = good;
    if (i == 0) s = "not a zip";
    else if (i == 1) s = s.substr(0, s.size() / 2);
    else
      for (int k = 0; k < 4; ++k) s[rng() % s.size()] = static_cast<char>(rng());
    testsupport::WriteAll(dir.Path() / "Bad.docx", s);
    KorvelWord w;
  Begin(w);
    w.InsertTemplate("Bad.doc");  // never crashes; an error text or a (lucky) good read
    w.AbortOutput(99);
  }
}

// A picture that cannot be read, is no picture or is over the bound (a
// sparse file that starts as a PNG: no disk is taken) is refused with the
// picture error naming it, and the document goes on without it; a picture
// damaged inside still goes in whole when its kind is known.
TEST_F(WordFixture, DamagedAndOversizePicturesAreRefusedNamingTheFile) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::string bytes;
    uintmax_t size;  // when not 0, the file is made this long
    bool taken;
  };
  std::mt19937 rng(testsupport::FuzzSeed(6));
  const Case cases[] = {
      {"pic.png", kPng, 0, true},
      {"cut.png", kPng.substr(0, 12), 0, true},
      {"damaged.png", testsupport::DamageBytes(kPng.substr(8), rng).bytes.insert(0, kPng.substr(0, 8)), 0, true},
      {"empty.png", "", 0, false},
      {"text.png", "not a picture", 0, false},
      {"huge.png", kPng, (uintmax_t{64} << 20) + 1, false},
      {"missing.png", "", 0, false},
  };
  for (const Case& c : cases) {
    const fs::path p = dir.Path() / c.name;
    if (std::string(c.name) != "missing.png") testsupport::WriteAll(p, c.bytes);
    if (c.size) fs::resize_file(p, c.size);
    KorvelWord w;
    Begin(w);
    w.InsertTemplate("Title.doc");
    int32_t error = 0;
    std::string said;
    try {
      w.InsertPicture("#図#", p.string(), 10, 10);
    } catch (const vb::VbError& e) {
      error = e.Number();
      said = e.Description();
    }
    EXPECT_EQ(error, c.taken ? 0 : static_cast<int32_t>(errPicture)) << c.name;
    if (!c.taken) {
      EXPECT_EQ(said, "図 " + p.string() + " が読めません。");
    }
    EXPECT_EQ(w.ReplaceTag("#題名#", "続く"), 1) << c.name;  // the document goes on
    w.EndOutput();
    const std::string doc = testsupport::ReadAll(dir.Path() / "out.docx");
    EXPECT_FALSE(doc.empty()) << c.name;
    EXPECT_EQ(doc.find("word/media/image1") != std::string::npos, c.taken) << c.name;
  }
}

// Column heads in the template as written (before any filling): a head
// that fits stays whole at the cell's size; a head of several words goes on
// lines at its blanks at the size its widest word fits, worked out from the
// width rule (full-width 1, "m" 1, brackets and blank 0.4, half-width kana
// 0.5 of the size) and the room (width - 2 x 57 twips) x 0.95:
// 16.6 mm: room 39.29 pt, "上張出し長" 50 pt at 10 -> 7.5 pt;
// 11.4 mm: room 25.28 pt, "主鉄筋" 30 pt -> 8 pt;
// 15.5 mm: room 36.32 pt, "ｽﾀｰﾗｯﾌﾟ" 35 pt, "間隔(mm)" 48 pt -> 7.5 pt.
TEST_F(WordFixture, HeadsGoOnLinesAtTheirBlanksAtTheSizeTheirWidestWordFits) {
  TemplateBlock t;
  t.isTable = true;
  t.table.widthsMm = {12, 16.6, 11.4, 15.5};
  t.table.cellSize = 10;
  t.table.rows = {{"範囲", "上張出し長 (m)", "主鉄筋 本数", "ｽﾀｰﾗｯﾌﾟ 間隔(mm)"}, {"", "", "", ""}};
  const std::string path = (dir.Path() / "Heads.docx").string();
  WriteTemplate({t}, path);
  const std::string doc = testsupport::ReadZipEntry(path, "word/document.xml");
  // Each line of a head is a paragraph of its own: its size, its text (the
  // empty cells of the row below left out).
  std::vector<std::pair<std::string, std::string>> lines;
  for (size_t p = doc.find("<w:p>"); p != std::string::npos; p = doc.find("<w:p>", p + 1)) {
    const size_t e = doc.find("</w:p>", p);
    const std::string para = doc.substr(p, e - p);
    const size_t sz = para.find("<w:sz w:val=\"");
    const size_t t0 = para.find("<w:t");
    if (sz == std::string::npos || t0 == std::string::npos) continue;
    const size_t a = para.find('>', t0) + 1;
    const std::string text = para.substr(a, para.find("</w:t>", a) - a);
    if (!text.empty()) lines.emplace_back(para.substr(sz + 13, para.find('"', sz + 13) - sz - 13), text);
  }
  const std::vector<std::pair<std::string, std::string>> want{
      {"20", "範囲"}, {"15", "上張出し長"}, {"15", "(m)"}, {"16", "主鉄筋"}, {"16", "本数"}, {"15", "ｽﾀｰﾗｯﾌﾟ"}, {"15", "間隔(mm)"}};
  EXPECT_EQ(lines, want);
  // The cell margins the heads are fitted to stand on the table itself.
  EXPECT_NE(doc.find("<w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/>"), std::string::npos);
}

// A title cell over two columns ("<") and smaller cells: the rows filled
// below still have every column, the written document keeps the span.
TEST_F(WordFixture, TableTitleSpansColumnsAndCellsTakeTheirSize) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  TemplateBlock t;
  t.isTable = true;
  t.table.widthsMm = {20, 30, 40};
  t.table.cellSize = 7;
  t.table.rows = {{"1断面当り", "<", "合計"}, {"", "", ""}};
  WriteTemplate({t}, (dir.Path() / "Span.docx").string());
  KorvelWord w;
  Begin(w);
  w.InsertTemplate("Span.doc");
  ASSERT_EQ(w.LastErrorText(), "");
  Row a({"12.3", "9.0", "21.3"}), b({"1.0", "2.0", "3.0"});
  w.FillTable({&a, &b}, 3, 2, 2);
  EXPECT_EQ(w.TableRowCount(), 3);
  const std::string text = w.PlainText();
  for (const char* v : {"1断面当り", "合計", "12.3", "9.0", "21.3", "3.0"}) EXPECT_NE(text.find(v), std::string::npos) << v;
  w.EndOutput();
  const std::string xml = (dir.Path() / "document.xml").string();
  const std::string cmd = "python3 -c \"import sys, zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read("
                          "'word/document.xml').decode())\" '" + (dir.Path() / "out.docx").string() + "' > '" + xml + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string doc = testsupport::ReadAll(xml);
  EXPECT_NE(doc.find("<w:gridSpan w:val=\"2\""), std::string::npos);
  EXPECT_NE(doc.find("<w:sz w:val=\"14\""), std::string::npos);  // 7 pt in half points
  // The spanned cell is as wide as its two columns: 50 mm = 2835 twips.
  EXPECT_NE(doc.find("w:w=\"2835\""), std::string::npos);
}

// At the end of the output the placeholders nobody filled go, but the
// overflow marks of amounts ("#,###,###", "###,###,###") are values and stay.
TEST_F(WordFixture, LeftPlaceholdersGoOverflowMarksAndValuesStay) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  WriteTemplate({Para("単価 #単価# 円"), Para("金額 #金額# 円"), Para("備考 #備考#"), Para("工区 #工区#")},
                (dir.Path() / "Amount.docx").string());
  KorvelWord w;
  Begin(w);
  w.InsertTemplate("Amount.doc");
  w.ReplaceTag("#単価#", "#,###,###");
  w.ReplaceTag("#金額#", "###,###,###");
  // A user's text that looks like a placeholder is no template's: it stays.
  w.ReplaceTag("#工区#", "#1工区と#2工区#");
  w.EndOutput();
  ASSERT_EQ(w.GetState(), StateIdle);
  const std::string xml = dir.Str() + "/document.xml";
  const std::string cmd = "python3 -c \"import zipfile,sys; open(sys.argv[2],'wb').write(zipfile.ZipFile(sys.argv[1]).read("
                          "'word/document.xml'))\" '" +
                          dir.Str() + "/out.docx' '" + xml + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = testsupport::ReadAll(xml);
  EXPECT_NE(text.find("単価 #,###,### 円"), std::string::npos);
  EXPECT_NE(text.find("金額 ###,###,### 円"), std::string::npos);
  EXPECT_EQ(text.find("#備考#"), std::string::npos);
  EXPECT_NE(text.find("備考 "), std::string::npos);
  EXPECT_NE(text.find("工区 #1工区と#2工区#"), std::string::npos);
}

// Texts from a project may hold control characters (a damaged or foreign
// file's): XML 1.0 has no form for most of them, and a word processor
// refuses a document that writes them as character references. They are
// left out; tabs and line ends, and every other character, stay.
TEST_F(WordFixture, ControlCharactersOfTextsAreLeftOutOfTheDocument) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  KorvelWord w;
  Begin(w);
  w.InsertTemplate("List.doc");
  w.ReplaceTag("#題名#", "北\x01谷\x0b地\x1f区\x7f\tA&B<");
  Row row({std::string("1\x02" "0", 3), "\x1b" "Td", "規\x0c格"});
  w.FillTable({&row}, 3, 1, 2);
  w.EndOutput();
  ASSERT_EQ(w.GetState(), StateIdle);
  const std::string xml = testsupport::ReadZipEntry(dir.Path() / "out.docx", "word/document.xml");
  EXPECT_EQ(xml.find("&#"), std::string::npos);
  EXPECT_NE(xml.find("計算結果一覧 北谷地区\x7f\tA&amp;B&lt;"), std::string::npos);
  for (const char* cell : {">10<", ">Td<", ">規格<"}) EXPECT_NE(xml.find(cell), std::string::npos) << cell;
  // A strict XML 1.0 reader takes the document.
  testsupport::WriteAll(dir.Path() / "document.xml", xml);
  EXPECT_EQ(std::system(("python3 -c \"import sys, xml.dom.minidom as m; m.parse(sys.argv[1])\" '" +
                         dir.Str() + "/document.xml'").c_str()),
            0);
}

// The paper of a document: its own set-up when the output gives one, else
// that of its first template, whatever an earlier output on the same object
// set.
TEST_F(WordFixture, PaperOfItsOwnSetUpElseOfItsFirstTemplate) {
  WriteTemplate({Para("横 #題名#")}, (dir.Path() / "Wide.docx").string(), 297, 210);
  const auto paper = [&] {
    const std::string xml = testsupport::ReadZipEntry(dir.Path() / "out.docx", "word/document.xml");
    const size_t at = xml.find("<w:pgSz");
    return at == std::string::npos ? std::string() : xml.substr(at, xml.find("/>", at) + 2 - at);
  };
  const std::string upright = R"(<w:pgSz w:w="11906" w:h="16838"/>)";
  const std::string across = R"(<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/>)";
  const struct {
    const char* first;
    bool setUp;  // the output sets A4 upright itself
    std::string want;
  } cases[] = {
      {"Wide.doc", false, across},
      {"Title.doc", false, upright},
      {"Wide.doc", true, upright},
  };
  KorvelWord w;
  for (const auto& c : cases) {
    // An output before, across, on the same object.
    Begin(w);
    w.SetPageSetup(20, 20, 15, 15, 10, 10, 297, 210);
    w.InsertTemplate("List.doc");
    w.EndOutput();
    EXPECT_EQ(paper(), across);

    Begin(w);
    w.InsertTemplate(c.first);
    if (c.setUp) w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
    w.InsertTemplate("List.doc");
    w.EndOutput();
    EXPECT_EQ(paper(), c.want) << c.first << " " << c.setUp;
  }
}
