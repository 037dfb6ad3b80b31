#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/excel/Excel.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Xlsx.h"
#include "platform/vb/vb.h"

using namespace excel;

namespace {

// Runs a Python script over the workbook with openpyxl and returns its output.
std::string ReadBack(const testsupport::TempDir& dir, const std::string& xlsx, const std::string& body) {
  const std::string script = (dir.Path() / "read.py").string();
  testsupport::WriteAll(script, "import openpyxl, sys\nwb = openpyxl.load_workbook(sys.argv[1])\n" + body);
  const std::string out = (dir.Path() / "read.txt").string();
  const std::string cmd = "/usr/bin/python3 '" + script + "' '" + xlsx + "' > '" + out + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << testsupport::ReadAll(out);
  return testsupport::ReadAll(out);
}

}  // namespace

TEST(Excel, WorkbookReadsBackInOpenpyxlWithSheetsValuesAndFormats) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "結果.xlsx").string();
  {
    Workbook b(path);
    Sheet& s = b.AddSheet("計算結果");
    CellFormat head;
    head.bold = true;
    head.border = 1;
    s.Write(0, 0, std::string("傾角"), head);
    s.Write(0, 1, std::string("Td(kN/本)"), head);
    CellFormat num;
    num.numFormat = "0.00";
    s.Write(1, 0, 30.0);
    s.Write(1, 1, 250.125, num);
    s.Formula(2, 1, "=B2*2");
    s.ColumnWidth(0, 12);
    s.RowHeight(0, 24);
    s.PageSetup(true, 20, 20, 15, 15, 1);
    b.AddSheet("比較");
    b.DefineName("印刷範囲", "=計算結果!$A$1:$B$3");
    EXPECT_THROW(b.AddSheet("計算結果"), vb::VbError);  // repeated
    EXPECT_THROW(b.AddSheet("a/b"), vb::VbError);
    b.Close();
  }
  const std::string got = ReadBack(dir, path,
                                   "s = wb['計算結果']\n"
                                   "print(wb.sheetnames)\n"
                                   "print(s['A1'].value, s['B1'].value, s['A1'].font.b, s['A2'].value, s['B2'].value)\n"
                                   "print(s['B2'].number_format, s['B3'].value, s.column_dimensions['A'].width)\n"
                                   "print(s.row_dimensions[1].height, s.page_setup.orientation, s.page_setup.paperSize)\n"
                                   "print(list(wb.defined_names.keys()) if hasattr(wb.defined_names,'keys') else [d.name for d in wb.defined_names.definedName])\n");
  EXPECT_NE(got.find("['計算結果', '比較']"), std::string::npos) << got;
  EXPECT_NE(got.find("傾角 Td(kN/本) True 30 250.125"), std::string::npos) << got;
  EXPECT_NE(got.find("0.00 =B2*2"), std::string::npos) << got;
  EXPECT_NE(got.find("24.0 landscape 9"), std::string::npos) << got;
  EXPECT_NE(got.find("印刷範囲"), std::string::npos) << got;
}

TEST(Excel, TemplateOfOurOwnIsFilledByPlaceholder) {
  testsupport::TempDir dir;
  const Template t = Template::Parse(
      "# a results sheet\n"
      "sheet 一覧表\n"
      "width A 14\n"
      "height 1 30\n"
      "page landscape fit=1\n"
      "merge A1:C1 bold size=14 align=center : #題名# の計算結果\n"
      "cell A2 border=1 : 必要抑止力\n"
      "cell B2 border=1 format=0.0 : #Pr#\n"
      "cell C2 : #未設定#\n"
      "name 印刷範囲 =一覧表!$A$1:$C$2\n");
  const std::string path = (dir.Path() / "t.xlsx").string();
  t.Write(path, {{"#題名#", "斜面A"}, {"#Pr#", "1250.5"}});
  const std::string got = ReadBack(dir, path,
                                   "s = wb['一覧表']\n"
                                   "print(s['A1'].value, '|', s['B2'].value, type(s['B2'].value).__name__, s['C2'].value)\n"
                                   "print(s.merged_cells.ranges)\n");
  EXPECT_NE(got.find("斜面A の計算結果 | 1250.5 float None"), std::string::npos) << got;
  EXPECT_NE(got.find("A1:C1"), std::string::npos) << got;
  for (const char* bad : {"", "cell A1 : x", "sheet s\ncell 1A : x", "sheet s\nmerge C1:A1 : x",
                          "sheet s\ncell A1 border=5 : x", "sheet s\nwidth A 0", "sheet s\nfoo"}) {
    EXPECT_THROW(Template::Parse(bad), vb::VbError) << bad;
  }
}

// Page breaks, side borders and hidden sheets as the quantity sheets use
// them: breaks before rows 34 and 67 (1-based), a dotted inside edge with a
// thin frame side, and a book whose first sheet is hidden opens on the
// first shown one.
TEST(Excel, PageBreaksSideBordersAndHiddenSheets) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "改ページ.xlsx").string();
  {
    Workbook b(path);
    Sheet& first = b.AddSheet("総括表");
    first.Write(0, 0, std::string("a"));
    first.Hide();
    Sheet& s = b.AddSheet("計算書");
    CellFormat f;
    f.border = kBorderHair;
    f.left = kBorderThin;
    s.Write(0, 0, std::string("x"), f);
    CellFormat d;
    d.border = kBorderDotted;
    s.Write(1, 0, std::string("y"), d);
    s.PageBreaksBefore({0, 33, 66});  // 0: no break before the first row
    b.AddSheet("集計表(参考)").Write(0, 0, 1.0);
    EXPECT_THROW(first.Activate(), vb::VbError);
    b.Close();
  }
  const std::string got = ReadBack(dir, path,
                                   "print([ws.sheet_state for ws in wb.worksheets])\n"
                                   "print(wb.active.title)\n"
                                   "s = wb['計算書']\n"
                                   "print([b.id for b in s.row_breaks.brk])\n"
                                   "c = s['A1'].border\n"
                                   "print(c.left.style, c.top.style, c.right.style, c.bottom.style)\n"
                                   "print(s['A2'].border.top.style)\n");
  EXPECT_NE(got.find("['hidden', 'visible', 'visible']"), std::string::npos) << got;
  EXPECT_NE(got.find("計算書\n"), std::string::npos) << got;
  EXPECT_NE(got.find("[33, 66]"), std::string::npos) << got;  // breaks after rows 33 and 66
  EXPECT_NE(got.find("thin hair hair hair"), std::string::npos) << got;
  EXPECT_NE(got.find("\ndotted"), std::string::npos) << got;
}

TEST(Excel, ABookWithEverySheetHiddenIsRefused) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "none.xlsx").string();
  Workbook b(path);
  b.AddSheet("a").Hide();
  EXPECT_THROW(b.Close(), vb::VbError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A template page edited as the check list edits it: a row deleted takes
// the merge and height below it up; superscript and subscript runs, in a
// plain and in a merged cell; a formula that carries its stored result.
TEST(Excel, TemplatePageScriptsMergesAndFormulaResults) {
  testsupport::TempDir dir;
  const Template t = Template::Parse(
      "sheet 表\n"
      "cell A1 : 消える行\n"
      "height 2 30\n"
      "merge A2:B2 border=1 : 上\n"
      "cell A3 : 値\n");
  TemplatePage p(t.sheets[0], "ＭＳ Ｐゴシック", 10);
  p.DeleteRows(1);
  TemplatePage::Cell& m = p.At(1, 1);
  ASSERT_EQ(m.col2, 1);
  m.text = "τa";
  m.scripts = {{m.text.find('a'), 1, 2}};
  TemplatePage::Cell& sup = p.At(2, 1);
  sup.text = "150×10-6";
  sup.scripts = {{sup.text.find("-6"), 2, 1}};
  p.At(3, 1).text = "=SUM(A5:A6)";
  p.At(3, 1).result = 7.5;
  p.SetCell(5, 1, "3");
  p.SetCell(6, 1, "4.5");
  const std::string path = (dir.Path() / "p.xlsx").string();
  Workbook b(path);
  p.Write(b);
  b.Close();
  const std::string out = ReadBack(dir, path,
                                   "ws = wb.worksheets[0]\n"
                                   "print(ws.merged_cells.ranges[0].coord)\n"
                                   "print(ws.row_dimensions[1].height)\n"
                                   "print(ws['A3'].value, ws['A5'].value + ws['A6'].value)\n");
  EXPECT_EQ(out, "A1:B1\n30.0\n=SUM(A5:A6) 7.5\n");
  // The runs and the stored result, as the file holds them.
  const std::string strings = testsupport::ReadZipEntry(path, "xl/sharedStrings.xml");
  EXPECT_NE(strings.find("<vertAlign val=\"subscript\"/>"), std::string::npos) << strings;
  EXPECT_NE(strings.find("<vertAlign val=\"superscript\"/>"), std::string::npos);
  EXPECT_NE(strings.find(">-6</t>"), std::string::npos);
  const std::string sheet = testsupport::ReadZipEntry(path, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<f>SUM(A5:A6)</f><v>7.5</v>"), std::string::npos) << sheet;
}

// Filling by placeholder as the comparison table does: the first cell row by
// row that holds the tag gets the value as its whole text (a label beside
// the tag goes with it); a tag no cell holds is an error; a row copied 0
// times changes nothing, 3 times is followed by its copies and moves the
// rows below; a picture whose file is missing still clears its cell.
TEST(Excel, TemplatePageTagsRowCopiesAndPictures) {
  testsupport::TempDir dir;
  const Template t = Template::Parse(
      "sheet 表\n"
      "cell A1 : 見出し #Pr# (kN/m)\n"
      "cell B1 : #Pr# 二つ目\n"
      "cell A2 : 行 #n#\n"
      "cell A3 : 下\n"
      "cell A4 : #Pic#\n");
  TemplatePage p(t.sheets[0], "ＭＳ 明朝", 10);
  p.SetTag("Pr", "必要抑止力");
  EXPECT_EQ(p.At(1, 1).text, "必要抑止力");
  EXPECT_EQ(p.At(1, 2).text, "#Pr# 二つ目");
  EXPECT_THROW(p.SetTag("なし", "x"), vb::VbError);
  p.CopyInsertRows(2, 0);
  EXPECT_EQ(p.At(3, 1).text, "下");
  p.CopyInsertRows(2, 3);
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(p.At(r, 1).text, "行 #n#") << r;
  EXPECT_EQ(p.At(6, 1).text, "下");
  p.PictureAtTag("Pic", (dir.Path() / "none.png").string(), 1, 1);
  EXPECT_EQ(p.At(7, 1).text, "");
}

// Whoever runs the program, root too: a book marked read-only is kept, and
// no temporary stays beside it.
TEST(Excel, ABookMarkedReadOnlyIsKept) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "kept.xlsx").string();
  testsupport::WriteAll(path, "old book");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  EXPECT_THROW(
      {
        Workbook b(path);
        b.AddSheet("a");
        b.Close();
      },
      vb::VbError);
  EXPECT_EQ(testsupport::ReadAll(path), "old book");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

// One page across: a sheet without page breaks asks the reader to fit it
// ("fit to 1 page wide"); one with breaks keeps them and is printed at the
// scale that brings its columns onto the page. The quantity list's columns
// (17.5, 43, 5.13, fourteen of 7.63, 10 characters) are 127 + 306 + 40 +
// 14 * 58 + 75 = 1360 px = 1020 pt; A4 landscape less 600 and 400 twips of
// margin leaves 279.36 mm = 791.9 pt: 77 %.
TEST(Excel, FittedToOnePageAcrossWithAndWithoutPageBreaks) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "一覧表.xlsx").string();
  {
    Workbook b(path);
    Sheet& list = b.AddSheet("一覧表");
    list.ColumnWidth(0, 17.5);
    list.ColumnWidth(1, 43);
    list.ColumnWidth(2, 5.13);
    for (int c = 3; c <= 16; ++c) list.ColumnWidth(c, 7.63);
    list.ColumnWidth(17, 10);
    list.PageSetup(true, 600 / 56.7, 300 / 56.7, 600 / 56.7, 400 / 56.7, 1);
    EXPECT_EQ(list.ScaleToFitWidth(), 77);
    list.Write(0, 17, std::string("備考"));
    list.PageBreaksBefore({40});
    Sheet& results = b.AddSheet("結果");
    for (int c = 0; c < 30; ++c) results.ColumnWidth(c, 9);
    results.PageSetup(true, 20, 20, 15, 15, 1);
    results.Paper(8);
    // 30 columns of 68 px = 1530 pt on A3 landscape less 30 mm (1105.5 pt).
    EXPECT_EQ(results.ScaleToFitWidth(), 72);
    results.Write(0, 29, 1.0);
    Sheet& narrow = b.AddSheet("狭い");
    narrow.ColumnWidth(0, 10);
    narrow.PageSetup(false, 20, 20, 15, 15, 1);
    EXPECT_EQ(narrow.ScaleToFitWidth(), 100);
    b.Close();
  }
  const std::string got = ReadBack(dir, path,
                                   "for n in ['一覧表', '結果']:\n"
                                   "  s = wb[n]\n"
                                   "  p = s.sheet_properties.pageSetUpPr\n"
                                   "  print(n, bool(p and p.fitToPage), s.page_setup.fitToWidth or 1, s.page_setup.fitToHeight,"
                                   " s.page_setup.scale, s.page_setup.paperSize, [x.id for x in s.row_breaks.brk])\n");
  EXPECT_NE(got.find("一覧表 False "), std::string::npos) << got;
  EXPECT_NE(got.find(" 77 9 [40]"), std::string::npos) << got;
  EXPECT_NE(got.find("結果 True 1 0 None 8 []"), std::string::npos) << got;  // width 1 is the default
}

// A number text filled into a template cell is stored as a number, as Excel
// stores one, merged or not; where the template gives no format it shows the
// decimals it was given, where it gives one that format stands.
TEST(Excel, TemplatePageNumberTextsAreNumbersShownAsGiven) {
  testsupport::TempDir dir;
  const Template t = Template::Parse(
      "sheet 表\n"
      "merge A1:C1 : #Pr#\n"
      "cell A2 : #d#\n"
      "cell A3 : #n#\n"
      "cell A4 format=#,##0 : #k#\n"
      "merge A5:C5 : #s#\n"
      "cell A6 : #v#\n");
  TemplatePage p(t.sheets[0], "ＭＳ 明朝", 10);
  p.SetTag("Pr", "300.0");
  p.SetTag("d", "3.00");
  p.SetTag("n", "3");
  p.SetTag("k", "1234.5");
  p.SetTag("s", "－");
  p.SetTag("v", "1.2.3");
  const std::string path = (dir.Path() / "p.xlsx").string();
  Workbook b(path);
  p.Write(b);
  b.Close();
  namespace xl = testsupport::xlsx;
  const xl::Book book = xl::Read(path);
  ASSERT_TRUE(book.whole);
  const xl::Sheet& s = book.sheets.at(0);
  struct Case {
    const char* at;
    char kind;
    const char* value;
    const char* format;
    const char* shown;
  } cases[] = {
      {"A1", 'n', "300", "0.0", "300.0"},  {"A2", 'n', "3", "0.00", "3.00"},
      {"A3", 'n', "3", "General", "3"},    {"A4", 'n', "1234.5", "#,##0", "1,235"},
      {"A5", 's', "－", "General", "－"}, {"A6", 's', "1.2.3", "General", "1.2.3"},
  };
  for (const Case& c : cases) {
    const xl::Cell* x = s.At(c.at);
    ASSERT_NE(x, nullptr) << c.at;
    EXPECT_EQ(x->kind, c.kind) << c.at;
    EXPECT_EQ(x->value, c.value) << c.at;
    EXPECT_EQ(x->numFormat, c.format) << c.at;
    EXPECT_EQ(xl::Shown(*x), c.shown) << c.at;
  }
  EXPECT_EQ(s.merges, (std::vector<std::string>{"A1:C1", "A5:C5"}));
}
