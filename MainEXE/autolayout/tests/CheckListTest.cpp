// The check list workbook written from the delivered template and read back
// with openpyxl: the anchor sheet with its quantities, the rows that do not
// apply deleted and the length table moved up with its total; one
// reaction-body sheet per slope range from the sheet of the case's kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "MainEXE/autolayout/CheckList.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/HanRecords.h"

namespace {

struct Book {
  std::string sheets;
  std::map<std::string, std::string> cell;
};

Book ReadBack(const std::string& path) {
  Book b;
  const std::string py = testsupport::OpenpyxlPython();
  testsupport::TempDir dir;
  const std::string script = dir.Str() + "/read.py", out = dir.Str() + "/out.txt";
  std::ofstream(script) << R"PY(import sys, openpyxl
b = openpyxl.load_workbook(sys.argv[1])
print("S\t" + "|".join(b.sheetnames))
for ws in b.worksheets:
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None and c.value != "":
                print("C\t%s!%s\t%s" % (ws.title, c.coordinate, c.value))
)PY";
  EXPECT_EQ(std::system((py + " " + script + " '" + path + "' > " + out).c_str()), 0);
  std::ifstream in(out);
  for (std::string l; std::getline(in, l);) {
    std::istringstream s(l);
    std::string kind, a, v;
    std::getline(s, kind, '\t');
    std::getline(s, a, '\t');
    std::getline(s, v);
    if (kind == "S") b.sheets = a;
    else if (kind == "C") b.cell[a] = v;
  }
  return b;
}

checklist::Input Sample() {
  checklist::Input in;
  in.templateText =
      testsupport::ReadAll(testsupport::SourceDir() / "data/program/KorvelAuto/Default" / checklist::kTemplate);
  in.anchor[4] = {"修正フェレニウス法", ""};
  in.anchor[5] = {"Pr", "250.0"};
  in.anchor[14] = {"", "-"};
  in.anchor[23] = {"", "4.5"};
  in.deleted = {6, 7};
  in.lengths = {{5.0, 4.5, 9.5}, {6.0, 4.5, 10.5}};
  return in;
}

TEST(CheckList, KindsAndNames) {
  EXPECT_EQ(checklist::SheetKind(hantype::Genba, 0), "LSF");
  EXPECT_EQ(checklist::SheetKind(hantype::Fukituke, 1), "ASF");
  EXPECT_EQ(checklist::SheetKind(hantype::Renzoku, 0), "ASF");
  EXPECT_EQ(checklist::SheetKind(hantype::Jyuji, 0), "BLK");
  EXPECT_EQ(checklist::SheetKind(hantype::ZIVOV, 0), "GRS");
  EXPECT_EQ(checklist::SheetKind(hantype::KTB, 0), "PRO");
  checklist::Input in;
  in.kind = "PRO";
  in.ranges = {{1, "KTB", {}}, {3, "KTB", {}}};
  EXPECT_EQ(checklist::SheetNames(in), (std::vector<std::string>{"アンカー", "反力体_のり面範囲1", "反力体_のり面範囲3"}));
}

TEST(CheckList, AnchorSheetAndReactionBodySheetsReadBack) {
  if (testsupport::OpenpyxlPython().empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  const std::string path = dir.Str() + "/チェックリスト.xlsx";
  checklist::Input in = Sample();
  in.kind = "LSF";
  checklist::RangeSheet r1{1, "現場打コンクリート枠", {}};
  r1.rows["設計アンカー力 Td"] = {"", "300.0"};
  r1.rows["縦スパン数"] = {"", "2"};
  r1.rows["主鉄筋"] = {"D13", ""};
  r1.rows["ないラベル"] = {"x", "y"};
  checklist::RangeSheet r2{2, "現場打コンクリート枠", {}};
  in.ranges = {r1, r2};
  checklist::Write(path, in);
  const Book b = ReadBack(path);
  EXPECT_EQ(b.sheets, "アンカー|反力体_のり面範囲1|反力体_のり面範囲2");
  const auto& c = b.cell;
  auto at = [&](const std::string& k) { auto it = c.find(k); return it == c.end() ? std::string("<none>") : it->second; };
  EXPECT_EQ(at("アンカー!B4"), "安定計算式");
  EXPECT_EQ(at("アンカー!D4"), "修正フェレニウス法");
  EXPECT_EQ(at("アンカー!F5"), "250");
  // PFs and fo deleted: θ moves up to row 6, αH (14) to 12 and shows a dash.
  EXPECT_EQ(at("アンカー!B6"), "すべり面の平均傾斜角 θ");
  EXPECT_EQ(at("アンカー!F12"), "－");
  EXPECT_EQ(at("アンカー!F21"), "4.5");
  EXPECT_EQ(at("アンカー!B36"), "設計安全率 Fs");
  EXPECT_EQ(at("アンカー!B38"), "アンカー長一覧");
  // The length table from row 44 - 2.
  EXPECT_EQ(at("アンカー!C40"), "段");
  EXPECT_EQ(at("アンカー!C42"), "1");
  EXPECT_EQ(at("アンカー!D42"), "5");
  EXPECT_EQ(at("アンカー!F43"), "10.5");
  EXPECT_EQ(at("アンカー!G43"), "□");
  EXPECT_EQ(at("アンカー!C44"), "合計");
  EXPECT_EQ(at("アンカー!F44"), "=SUM(F42:F43)");
  EXPECT_EQ(at("反力体_のり面範囲1!A2"), "現場打コンクリート枠");
  EXPECT_EQ(at("反力体_のり面範囲1!G2"), "[のり面範囲1]");
  EXPECT_EQ(at("反力体_のり面範囲1!E4"), "300");
  EXPECT_EQ(at("反力体_のり面範囲1!E26"), "2");
  EXPECT_EQ(at("反力体_のり面範囲1!C43"), "D13");
  EXPECT_EQ(at("反力体_のり面範囲2!G2"), "[のり面範囲2]");
  EXPECT_EQ(at("反力体_のり面範囲2!B62"), "裏込め厚さ");
  for (const auto& [k, v] : c) EXPECT_EQ(v.find('#'), std::string::npos) << k << " " << v;
}

TEST(CheckList, NoReactionBodyKeepsTheAnchorSheetOnly) {
  if (testsupport::OpenpyxlPython().empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  const std::string path = dir.Str() + "/c.xlsx";
  checklist::Input in = Sample();
  in.ranges = {{1, "x", {}}};
  checklist::Write(path, in);
  EXPECT_EQ(ReadBack(path).sheets, "アンカー");
}

}  // namespace
