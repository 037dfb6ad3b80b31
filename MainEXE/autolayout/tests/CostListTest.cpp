// The cost list by layout as a worksheet, and the workbook read back.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <fstream>

#include "MainEXE/autolayout/CostList.h"
#include "MainEXE/autolayout/ResultExport.h"
#include "MainEXE/reports/KekkaListText.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/Xlsx.h"

using namespace autolayout;

namespace {

KekkaCell T(const char* s) {
  KekkaCell c;
  c.text = s;
  return c;
}

// Two rows as the list shows them: a frame case with its amounts and an
// anchor error with nothing but its mark.
std::vector<KekkaRow> TwoRows() {
  std::vector<KekkaRow> rows(2);
  KekkaRow& r = rows[0];
  r[2] = T("3");
  r[3] = T("2.50");
  r[4] = T("30.0");
  r[5] = T("302.8");
  r[6] = T("SEEE");
  r[7] = T("F100TA");
  r[8] = T("3.21");
  r[9] = T("－");
  r[10] = T("4.0");
  r[14] = T("101.20");
  r[15] = T("1,234");
  r[16] = T("角度OUT");
  r[17] = T("");
  r[18] = T("2,345");
  r[26] = T("0");
  r[28] = T("3.5");
  r[29] = T("4.0");
  r[30] = T("7.5");
  r[31] = T("300×300");
  KekkaRow& e = rows[1];
  e[2] = T("4");
  e[3] = T("2.00");
  e[7] = T("定着長不足");
  return rows;
}

ListSheet Lay(const std::vector<KekkaRow>& rows, IchiranOptions o) {
  ListSheet s;
  EXPECT_TRUE(WriteIchiranSheet(CopyListToIchiranText(rows), o, s));
  return s;
}

}  // namespace

TEST(CostListSheet, HeaderRowsAndDataCells) {
  const ListSheet s = Lay(TwoRows(), {2, 1, true, true});
  EXPECT_EQ(s.name, "アンカー配置別概算工事費一覧表");
  EXPECT_EQ(s.At(1, 1).text, "アンカー配置別概算工事費一覧表");
  EXPECT_EQ(s.paper, 8);
  EXPECT_TRUE(s.landscape);
  ASSERT_EQ(s.Cols(), 24);
  ASSERT_EQ(s.Rows(), 8);
  EXPECT_EQ(s.At(3, 10).text, "1本当りアンカー体長");
  EXPECT_EQ(s.At(5, 12).text, "(決定値)");
  EXPECT_EQ(s.At(3, 16).text, "施工延長10m当り 参考工費");
  EXPECT_EQ(s.At(6, 19).text, "(m)");
  EXPECT_EQ(s.At(6, 24).text, "(日)");

  // Row 1 of the list (sheet row 7).
  EXPECT_TRUE(s.At(7, 1).number);
  EXPECT_EQ(s.At(7, 1).value, 1);
  EXPECT_EQ(s.At(7, 2).text, "");
  EXPECT_EQ(s.At(8, 2).text, "☆");  // the designated row only
  struct Want {
    int col;
    bool number;
    double value;
    const char* text;
    const char* format;
  } want[] = {
      {3, true, 3, "3", "0"},
      {4, true, 2.5, "2.50", "0.00"},
      {6, true, 302.8, "302.8", "0.0"},
      {7, false, 0, "SEEE", "@"},
      {8, false, 0, "F100TA", "@"},
      {9, false, 0, "300×300", "@"},         // the reaction-body grade from list column 31
      {10, true, 3.21, "3.21", "0.00"},
      {11, false, 0, "－", "0.00"},          // no value: the mark stays text
      {16, true, 101.2, "101.20", "0.00"},
      {17, true, 1234, "1,234", "#,#"},       // thousands separator read as Excel reads it
      {18, true, 3.5, "3.5", "0.0"},          // anchor days from list column 28
      {19, false, 0, "角度OUT", "0.00"},
      {20, false, 0, "", "#,#"},              // an empty cell stays empty
      {22, true, 0, "0", "#,#"},              // shown empty by "#,#"
      {23, true, 2345, "2,345", "#,#"},
      {24, true, 7.5, "7.5", "0.0"},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(w.col);
    const SheetCell& c = s.At(7, w.col);
    EXPECT_EQ(c.number, w.number);
    if (w.number) {
      EXPECT_DOUBLE_EQ(c.value, w.value);
    }
    EXPECT_EQ(c.text, w.text);
    EXPECT_EQ(c.numFormat, w.format);
  }
  // Alignment: data right, the mark column centred, kinds and grades left;
  // the header centred and its groups centred across their columns.
  EXPECT_EQ(s.At(7, 3).align, SheetCell::Right);
  EXPECT_EQ(s.At(8, 2).align, SheetCell::Center);
  EXPECT_EQ(s.At(7, 8).align, SheetCell::Left);
  EXPECT_EQ(s.At(4, 5).align, SheetCell::Center);
  EXPECT_EQ(s.At(3, 16).align, SheetCell::CenterAcross);
  EXPECT_EQ(s.At(3, 22).align, SheetCell::CenterAcross);
  EXPECT_EQ(s.At(1, 24).align, SheetCell::CenterAcross);
  EXPECT_EQ(s.At(2, 1).align, SheetCell::Left);
  EXPECT_EQ(s.widths[9], 15);
  EXPECT_EQ(s.widths[16], 11);
  EXPECT_EQ(s.widths[20], 9);
}

TEST(CostListSheet, EdgesFollowTheHeaderGroups) {
  const ListSheet s = Lay(TwoRows(), {1, 1, true, true});
  // The right edge of each column starts at the header row of its group:
  // column 10 (lsa) at row 6, 11 at row 5, 13 at row 4, 12 at row 3.
  struct Edge {
    int col, from;
  } edges[] = {{1, 3}, {9, 3}, {10, 6}, {11, 5}, {12, 3}, {13, 4}, {16, 5}, {18, 4}, {22, 3}, {23, 4}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.col);
    if (e.from > 3) {
      EXPECT_FALSE(s.At(e.from - 1, e.col).right);
    }
    for (int r = e.from; r <= 8; ++r) EXPECT_TRUE(s.At(r, e.col).right) << r;
  }
  for (int r = 3; r <= 8; ++r) EXPECT_TRUE(s.At(r, 1).left && s.At(r, 24).right);
  EXPECT_TRUE(s.At(3, 5).top && s.At(8, 24).bottom && s.At(8, 1).top);
  EXPECT_TRUE(s.At(6, 3).top);
  EXPECT_FALSE(s.At(6, 2).top);
  EXPECT_TRUE(s.At(5, 11).top && s.At(5, 20).top);
  EXPECT_FALSE(s.At(5, 14).top);
  EXPECT_FALSE(s.At(7, 5).bottom);

  // No cases: the title and the header only, with no edges at all.
  const ListSheet empty = Lay({}, {0, 1, true, true});
  ASSERT_EQ(empty.Rows(), 6);
  EXPECT_EQ(empty.At(3, 1).text, "No");
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 24; ++c) {
      const SheetCell& x = empty.At(r, c);
      EXPECT_FALSE(x.top || x.bottom || x.left || x.right) << r << "," << c;
    }
}

TEST(CostListSheet, ColumnsLeftOutByTheCostSettings) {
  struct Case {
    bool days, upkeep;
    int cols;
    const char* lastHead3;
    const char* lastHead4;
  } cases[] = {
      {true, true, 24, "", "施工日数"},
      {true, false, 23, "", "施工日数"},
      {false, true, 21, "合計", "金額"},
      {false, false, 20, "合計", "金額"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.days << k.upkeep);
    const ListSheet s = Lay(TwoRows(), {1, 1, k.days, k.upkeep});
    ASSERT_EQ(s.Cols(), k.cols);
    EXPECT_EQ(s.At(3, k.cols).text, k.lastHead3);
    EXPECT_EQ(s.At(4, k.cols).text, k.lastHead4);
    // The total amount follows its header.
    const int total = k.days ? k.cols - 1 : k.cols;
    EXPECT_EQ(s.At(7, total).value, 2345);
  }
  // Without days but with maintenance: 維持管理 right before the total, the
  // anchor days gone.
  const ListSheet s = Lay(TwoRows(), {1, 1, false, true});
  EXPECT_EQ(s.At(4, 20).text, "維持管理");
  EXPECT_EQ(s.At(5, 18).text, "数量");
  EXPECT_TRUE(s.At(4, 20).left);
  EXPECT_TRUE(s.At(3, 21).right);
}

TEST(CostListSheet, UnitOfTheReactionBodyQuantityAndCancel) {
  const std::pair<int16_t, const char*> units[] = {{1, "(m)"}, {2, "(m)"}, {5, "(㎡)"}, {0, "(基)"},
                                                   {3, "(基)"}, {4, "(基)"}, {6, "(基)"}, {25, "(基)"}};
  for (const auto& [type, unit] : units) EXPECT_EQ(Lay({}, {0, type, true, true}).At(6, 19).text, unit) << type;

  int asked = 0;
  ListSheet s;
  EXPECT_FALSE(WriteIchiranSheet(CopyListToIchiranText(TwoRows()), {1, 1, true, true}, s, [&] { return ++asked >= 1; }));
  EXPECT_EQ(asked, 1);  // stopped after the first row
  EXPECT_TRUE(s.At(8, 3).text.empty());
}

// The Td column is headed by the unit of the run's Td: kN in SI, tf in
// gravitational units.
TEST(CostListSheet, TdHeadingNamesTheUnitSystem) {
  IchiranOptions o{0, 1, true, true};
  EXPECT_EQ(Lay(TwoRows(), o).At(6, 6).text, "Td(kN/本)");
  o.unit = 1;
  EXPECT_EQ(Lay(TwoRows(), o).At(6, 6).text, "Td(tf/本)");
}

// The workbook as openpyxl reads it: sheet, paper, fonts, numbers with
// their formats, edges.
TEST(CostListBook, ReadBack) {
  const std::string py = testsupport::OpenpyxlPython();
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/一覧表.xlsx";
  IchiranOptions o{2, 1, false, false};
  o.methods = {"KTB(引張型)", "KTB(引張型)"};
  ASSERT_TRUE(ExportIchiranBook(book, TwoRows(), o));
  testsupport::KeepCopy(book, "ichiran.xlsx");
  const std::string script = dir.Str() + "/check.py";
  std::ofstream(script) << R"PY(import sys, openpyxl
b = openpyxl.load_workbook(sys.argv[1])
ws = b.active
print("|".join(b.sheetnames), ws.page_setup.paperSize, ws.page_setup.orientation, ws.max_column)
print(ws["A1"].value, ws["A1"].alignment.horizontal, ws["C7"].font.name, ws["C7"].font.sz)
print(ws["A7"].value, ws["B8"].value, ws["C7"].value, ws["C7"].number_format, ws["Q7"].value, ws["Q7"].number_format)
print(ws["K7"].value, ws["K7"].data_type, ws["I7"].value, ws["T7"].value, ws["T3"].value, ws["T4"].value)
print(ws["J6"].border.right.style, ws["J5"].border.right.style, ws["A3"].border.left.style, ws["H7"].alignment.horizontal)
print(ws["A9"].value, ws["A10"].value, ws["A11"].value, ws.max_row)
)PY";
  const std::string out = dir.Str() + "/out.txt";
  ASSERT_EQ(std::system((py + " " + script + " '" + book + "' > " + out).c_str()), 0);
  std::ifstream in(out);
  std::string l[6];
  for (std::string& x : l) std::getline(in, x);
  EXPECT_EQ(l[0], "アンカー配置別概算工事費一覧表 8 landscape 20");
  EXPECT_EQ(l[1], "アンカー配置別概算工事費一覧表 centerContinuous ＭＳ 明朝 9.0");
  EXPECT_EQ(l[2], "1 ☆ 3 0 1234 #,#");
  EXPECT_EQ(l[3], "－ s 300×300 2345 合計 金額");
  EXPECT_EQ(l[4], "hair None hair left");
  EXPECT_EQ(l[5], "None ※アンカー種別の工法 No.1～2　KTB(引張型) 11");
}

// A cancel while the list is laid out or while its cells are written (the
// n-th question) leaves the folder as it was: no book, no temporary file.
// Never asked to stop, the book is written after as many questions as the
// list has rows laid out and written.
TEST(CostListBook, CancelAtAnyRowLeavesNothing) {
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/一覧表.xlsx";
  IchiranOptions o{2, 1, false, false};
  int asked = 0;
  ASSERT_TRUE(ExportIchiranBook(book, TwoRows(), o, [&] { return ++asked < 0; }));
  // 2 rows, the edges and the end laid out; 6 head rows and 2 written
  EXPECT_EQ(asked, 4 + 8);
  std::filesystem::remove(book);
  for (int stopAt : {1, 3, 4, 5, 12}) {
    int n = 0;
    EXPECT_FALSE(ExportIchiranBook(book, TwoRows(), o, [&] { return ++n >= stopAt; })) << stopAt;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Str())) << stopAt;
  }
}

// The kind column names only the steel type ("SEEE" for two methods alike):
// a note under the table gives each method with the numbers of its rows.
TEST(CostListSheet, NoteNamesTheMethodOfEveryRow) {
  struct Case {
    std::vector<std::string> methods;
    std::vector<std::string> note;
  } cases[] = {
      {{}, {}},
      {{"", ""}, {}},
      {{"SEEE(F型)"}, {"※アンカー種別の工法", "No.1　SEEE(F型)"}},
      {{"A(甲)", "A(甲)", "B(乙) PC鋼より線", "A(甲)", "B(乙) PC鋼より線", "A(甲)", "A(甲)", ""},
       {"※アンカー種別の工法", "No.1～2, 4, 6～7　A(甲)", "No.3, 5　B(乙) PC鋼より線"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.methods.size());
    EXPECT_EQ(kekkalist::MethodNote(k.methods), k.note);
  }
  // A page's cases only, with their numbers in the whole list.
  const std::vector<std::string> many = {"A", "B", "A", "A", "C", "B"};
  EXPECT_EQ(kekkalist::MethodNote(many, 3, 5), (std::vector<std::string>{"※アンカー種別の工法", "No.3～4　A", "No.5　C"}));
  EXPECT_EQ(kekkalist::MethodNote(many, 6, 9), (std::vector<std::string>{"※アンカー種別の工法", "No.6　B"}));

  IchiranOptions o{1, 1, false, false};
  o.methods = {"KTB(引張型)", "KTB(荷重分散型)"};
  const ListSheet s = Lay(TwoRows(), o);
  ASSERT_EQ(s.Rows(), 8 + 1 + 3);  // the table, a blank row, the note
  EXPECT_EQ(s.Cols(), 20);
  EXPECT_EQ(s.At(7, 7).text, "SEEE");  // the kind column as the list shows it
  for (int c = 1; c <= 20; ++c) EXPECT_EQ(s.At(9, c).text, "");
  EXPECT_EQ(s.At(10, 1).text, "※アンカー種別の工法");
  EXPECT_EQ(s.At(11, 1).text, "No.1　KTB(引張型)");
  EXPECT_EQ(s.At(12, 1).text, "No.2　KTB(荷重分散型)");
  EXPECT_EQ(s.At(12, 1).align, SheetCell::Left);
  EXPECT_FALSE(s.At(10, 1).top || s.At(10, 1).left || s.At(12, 1).bottom);
  EXPECT_TRUE(s.At(8, 1).bottom);  // the table's edge stays on its last row
}

// What a reader meets in the book over the cost settings, the unit systems
// and the reaction-body units, with no case, one and the 500 a layout
// keeps: numbers stand as numbers in their formats, no text or number is
// cut by its column, the sheet is fitted to one A3 page across, and the
// title and the header rows are there even without a case.
TEST(CostListBook, WhatAReaderMeets) {
  namespace xl = testsupport::xlsx;
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/一覧表.xlsx";
  std::vector<KekkaRow> many;
  for (int i = 0; i < 500; ++i) {
    const std::vector<KekkaRow> two = TwoRows();
    many.push_back(two[static_cast<size_t>(i % 2)]);
  }
  // The widest grades the list shows: a frame of bars and plate, a product.
  many[0][31] = T("RC3016,BP2220");
  many[2][31] = T("ユニバーサルボード");
  many[0][15] = T("99,999");
  many[0][18] = T("199,999");
  const std::vector<KekkaRow> none, one{TwoRows()[0]};
  for (const std::vector<KekkaRow>* rows : std::vector<const std::vector<KekkaRow>*>{&none, &one, &many})
    for (int16_t unit : {1, 2})
      for (int16_t han : {1, 3, 5})
        for (bool days : {false, true})
          for (bool iji : {false, true}) {
            SCOPED_TRACE(testing::Message() << rows->size() << " rows, unit " << unit << ", type " << han << ", days "
                                            << days << ", iji " << iji);
            IchiranOptions o{1, han, days, iji, unit};
            o.methods.assign(rows->size(), "KTB(引張型)");
            ASSERT_TRUE(ExportIchiranBook(book, *rows, o));
            for (const std::string& f : xl::BookFaults(book)) ADD_FAILURE() << f;
            const xl::Book b = xl::Read(book);
            ASSERT_EQ(b.sheets.size(), 1u);
            const xl::Sheet& s = b.sheets[0];
            EXPECT_EQ(s.paper, 8);
            EXPECT_TRUE(s.landscape);
            EXPECT_TRUE(s.fitToPage && s.fitWidth == 1);
            EXPECT_EQ(s.V("A1"), kIchiranTitle);
            EXPECT_EQ(s.V("A3"), "No");
            EXPECT_EQ(s.LastCol() + 1, days ? (iji ? 24 : 23) : (iji ? 21 : 20));
            if (!rows->empty()) {
              EXPECT_EQ(s.V("A7"), "1");
              EXPECT_EQ(s.At("D7")->numFormat, "0.00");
            }
          }
}
