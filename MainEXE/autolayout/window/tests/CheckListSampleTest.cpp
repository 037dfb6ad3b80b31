// "チェックリスト" of the sample run, per reaction-body type: the workbook
// the results window writes for a ticked case, read back with openpyxl and
// converted by LibreOffice. The anchor sheet holds the case's own results
// at the rows its result type keeps; one reaction-body sheet per slope
// range with rows, of the kind of the type. The expected rows and values
// are worked from the case's records and the row rules, not read from the
// writer.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <QtCore/QFileInfo>
#include <cmath>
#include <fstream>

#include "MainEXE/autolayout/tests/CheckListBook.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/Xlsx.h"

namespace {

struct KindCase {
  int16_t typeHan, waku;
  const char* what;
  int armsRow;  // template row of the first span or arm value of the kind
};

std::string F(double v, const char* p) { return vb::Format(v, p); }

// The rows a case's anchor sheet loses before template row r.
int DeletedBefore(int r, bool pfs, bool fo, int type) {
  int n = 0;
  auto gone = [&](int row, bool del) { n += row < r && del; };
  gone(6, !pfs);
  gone(7, !fo);
  gone(27, type != 5);
  gone(29, type != 5);
  gone(30, type != 7 && type != 8);
  for (int row = 31; row <= 35; ++row) gone(row, type != 3 && type != 4);
  for (int row = 36; row <= 37; ++row) gone(row, type != 4);
  return n;
}

class CheckListSample : public Runner, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CheckListSample, WorkbookOfTheTickedCase) {
  if (testsupport::OpenpyxlPython().empty()) GTEST_SKIP() << "openpyxl not installed";
  const KindCase& kc = GetParam();
  projectfile::Records().HanInf.Type_Han = kc.typeHan;
  projectfile::Records().HanInf.WakuCalcType = kc.waku;
  clsHanryoku().HanData(projectfile::Records().HanInf);
  // The sample leaves the blocks' box-out diameter to the engineer too.
  layoutcond::State().AutoCalcHanH.D1 = 90;
  layoutcond::State().AutoCalcHanHU.D1 = 90;
  const std::string path = (folder.Path() / "チェック.xlsx").string();
  int k = -1;
  RunFlowStep2([&](frmKekka* w) {
    forms::Grid* base = w->SpreadBaseList;
    const auto& cases = autolayout::Results().run.cases;
    int row = 0;
    for (int r = 1; r <= base->MaxRows() && row == 0; ++r) {
      const autolayout::LayoutCase& c = cases[static_cast<size_t>(w->CaseOfRow(r))];
      bool rows = false;
      for (int m = 0; m < 10; ++m) rows = rows || c.rangeRowCount[static_cast<size_t>(m)] > 0;
      if (c.kekka.ErrNo == 0 && c.hani && rows) row = r;
    }
    ASSERT_GT(row, 0) << "no case of the sample with a " << kc.what;
    for (int r = 1; r <= base->MaxRows(); ++r) {
      base->SetCol(1);
      base->SetRow(r);
      base->SetValue(r == row ? "1" : "0");
    }
    emit base->ButtonClicked(1, row, 1);
    k = w->CaseOfRow(row);
    sys::SetDocumentOpener([](const std::string&) { return true; });
    ft::ScriptFileDialog({QString::fromStdString(path)});
    ft::Click(w, "CmdCheckTable");
    sys::SetDocumentOpener({});
  });
  ASSERT_GE(k, 0);
  ASSERT_TRUE(std::filesystem::exists(path)) << (ft::ShownMsgBoxes().empty() ? "" : ft::ShownMsgBoxes().back().text.toStdString());
  const autolayout::LayoutResults& res = autolayout::Results();
  const autolayout::LayoutCase& c = res.run.cases[static_cast<size_t>(k)];
  ASSERT_EQ(res.shown.k, k);  // the case was shown before it was written
  const typANCINF& anc = res.shown.anc;
  const TypKekka& kk = c.kekka;
  const checklistbook::Book b = checklistbook::Read(path);
  testsupport::KeepCopy(path, std::string("checklist_") + kc.what + ".xlsx");
  // What a reader meets: values stored as numbers, no label cut by its column.
  for (const std::string& f : testsupport::xlsx::BookFaults(path)) ADD_FAILURE() << f;

  // Sheets: the anchor sheet, then one per slope range with rows.
  std::vector<std::string> sheets{"アンカー"};
  std::vector<int> ranges;
  for (int m = 0; m < 10; ++m)
    if (c.rangeRowCount[static_cast<size_t>(m)] > 0) {
      ranges.push_back(m + 1);
      sheets.push_back("反力体_のり面範囲" + std::to_string(m + 1));
    }
  EXPECT_EQ(b.sheets, sheets);

  // The anchor sheet: the template's labels, the case's values.
  clsAnchor calc;
  const bool pfs = calc.isEnabledPFs(anc), fo = calc.isEnabledFo(anc);
  const int type = kk.intKekkaType;
  auto at = [&](const char* col, int r) { return std::string("アンカー!") + col + std::to_string(r - DeletedBefore(r, pfs, fo, type)); };
  const char* methods[] = {"フェレニウス / 修正フェレニウス式", "ビショップ式", "ヤンブ式"};
  EXPECT_EQ(b.V(at("B", 4)), "安定計算式");
  EXPECT_EQ(b.V(at("D", 4)), methods[anc.intAnteiCalctype]);
  EXPECT_EQ(b.V(at("B", 8)), "すべり面の平均傾斜角 θ");
  EXPECT_DOUBLE_EQ(b.N(at("F", 8)), vb::Val(F(kk.theta, "0.00")));
  EXPECT_DOUBLE_EQ(b.N(at("F", 9)), vb::Val(F(std::atan(anc.sngAngFri) * 45 / std::atan(1.0), "0.000")));
  EXPECT_DOUBLE_EQ(b.N(at("F", 10)), vb::Val(F(c.a, "0.00")));
  EXPECT_DOUBLE_EQ(b.N(at("F", 11)), vb::Val(F(c.b, "0.00")));
  EXPECT_DOUBLE_EQ(b.N(at("F", 12)), c.m);
  EXPECT_DOUBLE_EQ(b.N(at("F", 13)), vb::Val(F(c.alpha, "0.0")));
  EXPECT_EQ(b.V(at("D", 17)), kk.strKouka);
  EXPECT_EQ(b.V(at("D", 21)), kk.Tendon);
  EXPECT_EQ(b.V(at("B", 22)), "設計アンカー力 Td");
  EXPECT_DOUBLE_EQ(b.N(at("F", 22)), vb::Val(F(kk.AncRyoku, "0.0")));
  EXPECT_DOUBLE_EQ(b.N(at("F", 23)), vb::Val(F(kk.Kettei_La, "0.0")));
  // The case's mikakekei is the tendon's apparent perimeter (163.7 mm for
  // the sample's strand), so its line is named for a perimeter.
  EXPECT_EQ(b.V(at("B", 24)), "テンドンの見かけ周長");
  if (kk.mikakekei != 0) { EXPECT_DOUBLE_EQ(b.N(at("F", 24)), vb::Val(F(kk.mikakekei, "0.0"))); }
  EXPECT_DOUBLE_EQ(b.N(at("F", 25)), kk.sakukoukei);
  EXPECT_EQ(b.V(at("B", 38)), "設計安全率 Fs");
  // The length table: one line per row of anchors of the case.
  const int s = 44 - DeletedBefore(44, pfs, fo, type);
  ASSERT_EQ(res.shown.rows.size(), static_cast<size_t>(c.m));
  double sum = 0;
  for (size_t i = 0; i < res.shown.rows.size(); ++i) {
    const std::string r = std::to_string(s + static_cast<int>(i));
    const autolayout::CaseRow& row = res.shown.rows[i];
    EXPECT_EQ(b.V("アンカー!C" + r), std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(b.N("アンカー!D" + r), vb::Val(F(row.freeLen, "0.00")));
    EXPECT_DOUBLE_EQ(b.N("アンカー!E" + r), vb::Val(F(kk.Kettei_La, "0.0")));
    EXPECT_DOUBLE_EQ(b.N("アンカー!F" + r), vb::Val(F(row.totalLen, "0.00")));
    sum += vb::Val(F(row.totalLen, "0.00"));
  }
  const std::string t = std::to_string(s + c.m);
  EXPECT_EQ(b.V("アンカー!E" + t), "合計");
  EXPECT_EQ(b.V("アンカー!F" + t), "=SUM(F" + std::to_string(s) + ":F" + std::to_string(s + c.m - 1) + ")");

  // The reaction-body sheets: the type, the range, the anchor force, the
  // rows of the range as spans.
  const int hoseiGone = projectfile::Records().HanInf.Hosei == 1 ? 0 : 3;
  for (int m : ranges) {
    SCOPED_TRACE(m);
    const std::string sh = "反力体_のり面範囲" + std::to_string(m) + "!";
    EXPECT_EQ(b.V(sh + "A2"), HanTypeName(kc.typeHan));
    EXPECT_EQ(b.V(sh + "G2"), "[のり面範囲" + std::to_string(m) + "]");
    EXPECT_EQ(b.V(sh + "B4"), "設計アンカー力 Td");
    EXPECT_DOUBLE_EQ(b.N(sh + "E4"), vb::Val(F(kk.AncRyoku, "0.0")));
    const std::string r = std::to_string(kc.armsRow - hoseiGone);
    const autolayout::typHanHaniKekka& h = (*c.hani)[static_cast<size_t>(m - 1)];
    EXPECT_EQ(b.V(sh + "B" + r), "縦スパン数");
    EXPECT_DOUBLE_EQ(b.N(sh + "E" + r), c.rangeRowCount[static_cast<size_t>(m - 1)] - 1);
    auto below = [&](int n) { return sh + "E" + std::to_string(kc.armsRow - hoseiGone + n); };
    EXPECT_DOUBLE_EQ(b.N(below(1)), vb::Val(F(c.b, "0.00")));
    if (kc.typeHan == hantype::PC) {
      // Spans across: 10 m over the horizontal spacing, halves to even.
      EXPECT_DOUBLE_EQ(b.N(below(2)), std::nearbyint(10 / c.a));
      EXPECT_DOUBLE_EQ(b.N(below(3)), vb::Val(F(c.a, "0.00")));
    } else {
      EXPECT_DOUBLE_EQ(b.N(below(2)), vb::Val(F(h.Length1, "0.00")));
      EXPECT_DOUBLE_EQ(b.N(below(4)), h.HanSpanCount);
      EXPECT_DOUBLE_EQ(b.N(below(5)), vb::Val(F(c.a, "0.00")));
    }
  }

  // LibreOffice opens it: the total of the length table comes out as the
  // sum of its lines; the pages kept as pictures.
  if (std::system("test -e \"$(dirname \"$(readlink -f \"$(command -v soffice)\")\")/libsclo.so\"") != 0)
    GTEST_SKIP() << "LibreOffice Calc is not installed";
  const std::string root = folder.Path().string();
  auto office = [&](const std::string& to) {
    const std::string cmd = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                            "/lo --headless --convert-to " + to + " --outdir '" + root + "/out' '" + path +
                            "' >/dev/null 2>&1";
    return std::system(cmd.c_str());
  };
  ASSERT_EQ(office("csv:\"Text - txt - csv (StarCalc)\":44,34,76"), 0);
  const std::string csv = testsupport::ReadAll(folder.Path() / "out" / "チェック.csv");
  const size_t line = csv.find("合計");
  ASSERT_NE(line, std::string::npos) << csv;
  const std::string rest = csv.substr(line, csv.find('\n', line) - line);
  EXPECT_NEAR(vb::Val(rest.substr(rest.find(',') + 1)), sum, 1e-9) << rest;
  ASSERT_EQ(office("pdf"), 0);
  const std::filesystem::path pdf = folder.Path() / "out" / "チェック.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  testsupport::KeepCopy(pdf, std::string("checklist_") + kc.what + ".pdf");
  if (testsupport::KeepingPictures() && std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
    std::system(("pdftoppm -r 60 -png '" + pdf.string() + "' '" +
                 testsupport::PicturePath(std::string("checklist_") + kc.what).string() + "'")
                    .c_str());
}

INSTANTIATE_TEST_SUITE_P(Types, CheckListSample,
                         ::testing::Values(KindCase{hantype::Genba, 0, "frame", 26},
                                           KindCase{hantype::PC, 0, "product", 8}),
                         [](const auto& i) { return std::string(i.param.what); });

}  // namespace
