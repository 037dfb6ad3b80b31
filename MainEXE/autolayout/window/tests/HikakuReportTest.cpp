// The comparison by anchor method from the results window of the sample
// project's run: the cases become proposals in list order, up to 12 are
// ticked, and the comparison workbook is written with each case drawn and
// estimated, and read back with openpyxl.
#include <QtWidgets/QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MainEXE/autolayout/Proposal.h"
#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/InputBoxes.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/Xlsx.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace hikakutest {

// The results-window fixture with the delivered cost files and a
// relocation length, so that the cases whose tendon the unit prices hold
// get an anchor-work amount.
struct Hikaku : Runner {
  std::string savedPath, savedDb;
  void SetUp() override {
    Runner::SetUp();
    savedPath = clsFrmOut::MainEXEPath();
    savedDb = clsFrmOut::AncDBDataPath();
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
    projectfile::Records().CondChoice.IsetuEntyou = 50;
  }
  void TearDown() override {
    clsFrmOut::SetMainEXEPath(savedPath);
    clsFrmOut::SetAncDBDataPath(savedDb);
  }
  // The run of flow step 2; inside acts on the comparison window opened
  // from the results window.
  void OpenComparison(std::function<void(frmKekka*, frmHikakuReport*)> inside) {
    RunFlowStep2([inside](frmKekka* k) {
      ASSERT_TRUE(k->CmdHikakuTable->isEnabled());
      ft::OnNextModal([k, inside](QWidget* c) {
        auto* h = qobject_cast<frmHikakuReport*>(c);
        ASSERT_NE(h, nullptr);
        inside(k, h);
        if (h->isVisible()) ft::Click(h, "CmdClose");
      });
      ft::Click(k, "CmdHikakuTable");
    });
  }
};

}  // namespace hikakutest

using hikakutest::Hikaku;

namespace {

void Tick(forms::Grid* g, int row, bool on) {
  g->SetCol(2);
  g->SetRow(row);
  g->SetValue(on ? "1" : "0");
  emit g->ButtonClicked(2, row, on ? 1 : 0);
}

int32_t Back(forms::Grid* g, int col, int row) {
  g->SetCol(col);
  g->SetRow(row);
  return g->BackColor();
}

}  // namespace

// The proposals follow the list rows and keep their cases; ticks up to 12
// tint their rows, the 13th is refused and undone; nothing ticked writes
// nothing; four ticked rows give a book of two sheets with each case drawn.
// The drawing of a case follows the cross-section window's scaffold box: the
// scaffold is in the picture while the box is ticked, not once it is cleared.
TEST_F(Hikaku, CaseDrawingsFollowTheScaffoldBox) {
  auto& cc = projectfile::Records().CondChoice;
  cc.IsAshiba = vb::vbTrue;
  if (cc.AshibaHaba == vb::kNotEnteredDbl) cc.AshibaHaba = 1.0;
  if (cc.AshibaHikou == vb::kNotEnteredDbl) cc.AshibaHikou = 1.0;
  w->Form_Load();
  ASSERT_TRUE(w->ChkDrawAshiba->isVisibleTo(w.get()));
  ASSERT_TRUE(w->ChkDrawAshiba->isChecked());
  bool seen = false;
  OpenComparison([&](frmKekka*, frmHikakuReport* h) {
    seen = true;
    const auto& cases = autolayout::Results().run.cases;
    int k = -1;
    for (size_t i = 0; i < cases.size() && k < 0; ++i)
      if (!cases[i].rows.empty() && cases[i].kekka.AshibaArea > 0) k = static_cast<int>(i);
    ASSERT_GE(k, 0);
    auto bytes = [](const std::string& path) {
      std::ifstream in(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string on = folder.Path().string() + "/on.png", off = folder.Path().string() + "/off.png",
                      again = folder.Path().string() + "/again.png";
    ASSERT_EQ(h->DrawCaseToFile(static_cast<int16_t>(k), on).file, on);
    w->ChkDrawAshiba->setChecked(false);
    ASSERT_EQ(h->DrawCaseToFile(static_cast<int16_t>(k), off).file, off);
    w->ChkDrawAshiba->setChecked(true);
    ASSERT_EQ(h->DrawCaseToFile(static_cast<int16_t>(k), again).file, again);
    EXPECT_NE(bytes(on), bytes(off));
    EXPECT_EQ(bytes(on), bytes(again));
    if (const char* dir = std::getenv("KORVEL18_PNG_DIR")) {
      std::filesystem::copy_file(on, std::string(dir) + "/hikaku_case_scaffold.png",
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(off, std::string(dir) + "/hikaku_case_no_scaffold.png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  });
  ASSERT_TRUE(seen);
}

TEST_F(Hikaku, ChooseUpToTwelveAndWriteTheBook) {
  const std::string book = folder.Path().string() + "/比較表.xlsx";
  bool seen = false;
  OpenComparison([&](frmKekka* k, frmHikakuReport* h) {
    seen = true;
    const CDataProposalList& list = basProposal::ProposalList();
    forms::Grid* g = h->SpreadBaseList;
    const int n = static_cast<int>(k->Rows().size());
    ASSERT_EQ(list.count(), n);
    ASSERT_EQ(g->MaxRows(), n);
    const auto& cases = autolayout::Results().run.cases;
    for (int b = 1; b <= n; ++b) {
      const CDataProposalItem& p = *list.item(b);
      const int kcase = k->CaseOfRow(b);
      ASSERT_EQ(p.Index, kcase) << b;
      EXPECT_EQ(p.Yobina, cases[static_cast<size_t>(kcase)].kekka.Tendon) << b;
      // Numbered as the cross-section window's counter numbers the case.
      EXPECT_EQ(g->GetText(1, b), std::to_string(kcase + 1)) << b;
    }
    EXPECT_EQ(h->imTTitle->Text().toStdString(), "アンカー工法による比較表");
    EXPECT_TRUE(h->LblHanryokutai->text().startsWith(QString::fromUtf8("反力体種別（")));

    // Nothing ticked: a message and no book.
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(h, "CmdExcel");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text.toStdString(), "比較項目にチェックが付いていません。");
    EXPECT_FALSE(std::filesystem::exists(book));

    for (int r = 1; r <= 12; ++r) Tick(g, r, true);
    EXPECT_EQ(Back(g, 3, 12), 0xE1FFE1);
    ft::ScriptMsgBox({forms::vbOK});
    Tick(g, 13, true);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);  // the message once
    EXPECT_EQ(ft::ShownMsgBoxes().back().text.toStdString(), "一度に選択できる個数は、12個までです。");
    EXPECT_EQ(g->CellAt(2, 13)->value, "0");
    EXPECT_EQ(Back(g, 3, 13), 0xFFFFFF);
    EXPECT_EQ(g->CellAt(2, 12)->value, "1");
    // Unticking turns a row white again; four rows stay.
    for (int r = 5; r <= 12; ++r) Tick(g, r, false);
    EXPECT_EQ(Back(g, 3, 5), 0xFFFFFF);
    EXPECT_EQ(Back(g, 3, 4), 0xE1FFE1);
    h->imTTitle->SetText(QString::fromUtf8("比較表（試験）"));
    EXPECT_EQ(mdlMain::Project().HikakuhyouTitle, "比較表（試験）");

    h->resize(1100, 640);
    EXPECT_TRUE(testsupport::RenderPicture(h, "hikaku_window.png"));

    ft::ScriptFileDialog({QString::fromStdString(book)});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(h, "CmdExcel");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 3u);
    // No application opens the book here: the message says where it went.
    EXPECT_TRUE(ft::ShownMsgBoxes().back().text.contains(QString::fromStdString(book)))
        << ft::ShownMsgBoxes().back().text.toStdString();
    EXPECT_EQ(h->SelectCount, 4);
    // A book that cannot be written is reported with its reason, never as
    // written.
    const std::string bad = folder.Path().string() + "/no such folder/比較表.xlsx";
    ft::ScriptFileDialog({QString::fromStdString(bad)});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(h, "CmdExcel");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 4u);
    const std::string failed = ft::ShownMsgBoxes().back().text.toStdString();
    EXPECT_EQ(failed.rfind("Excelファイルへの出力ができませんでした。\n", 0), 0u) << failed;
    EXPECT_GT(failed.size(), std::string("Excelファイルへの出力ができませんでした。\n\n").size()) << failed;
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_TRUE(h->isEnabled());
    // The slots are rows 1 to 4 in grid order, with the lengths of the
    // recalculated cases.
    for (int s = 1; s <= 4; ++s) {
      const basProposal::typProposal& p = basProposal::S().ProposalTable[static_cast<size_t>(s)];
      EXPECT_EQ(p.Index, k->CaseOfRow(s)) << s;
      if (!cases[static_cast<size_t>(p.Index)].rows.empty()) {
        EXPECT_GT(p.AncL1, 0) << s;
        EXPECT_GE(p.AncL2, p.AncL1) << s;
      }
    }
  });
  ASSERT_TRUE(seen);
  EXPECT_EQ(script.Unused(), "");
  // What a reader meets: the values stand as numbers, no text is cut.
  for (const std::string& f : testsupport::xlsx::BookFaults(book)) ADD_FAILURE() << f;

  const std::string py = testsupport::OpenpyxlPython();
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  ASSERT_TRUE(std::filesystem::exists(book));
  testsupport::KeepCopy(book, "hikaku_book.xlsx");
  const std::string scriptPy = folder.Path().string() + "/read.py", out = folder.Path().string() + "/out.txt";
  std::ofstream(scriptPy) << R"PY(import sys, openpyxl, zipfile
b = openpyxl.load_workbook(sys.argv[1])
print("|".join(b.sheetnames))
s1, s2 = b["1"], b["2"]
print(s1["D1"].value, s2["D1"].value, s1["D3"].value, s1["T3"].value, s2["D3"].value, s2["L3"].value)
print(s1["G6"].value, s1["G11"].value, s1["G16"].value)
# Position 1's lines: the estimate's summary, then the reaction body two rows below the last.
names = [(r, s1.cell(r, 4).value) for r in range(19, 80) if s1.cell(r, 4).value]
print(len(names), names[-1][1], names[-1][0] - names[-2][0], type(s1["H19"].value).__name__)
left = [c.value for row in s1.iter_rows() for c in row if isinstance(c.value, str) and "#" in c.value]
z = zipfile.ZipFile(sys.argv[1])
pics = sum(z.read(n).decode().count("<xdr:pic>") for n in z.namelist() if n.startswith("xl/drawings/drawing"))
print(len(left), pics, sum(1 for n in z.namelist() if n.startswith("xl/media/")))
)PY";
  ASSERT_EQ(std::system((py + " " + scriptPy + " '" + book + "' > " + out).c_str()), 0);
  std::ifstream in(out);
  std::string l[5];
  for (std::string& x : l) std::getline(in, x);
  EXPECT_EQ(l[0], "1|2");
  EXPECT_EQ(l[1], "比較表（試験） 比較表（試験） 第1案 第3案 第4案 None");
  const basProposal::typProposal& p1 = basProposal::S().ProposalTable[1];
  ASSERT_EQ(p1.issuiheikaku, 0);  // the sample's anchors have no horizontal angle
  EXPECT_EQ(l[2], p1.AncName + " " + std::to_string(p1.Dan) + " －");
  // The first case is priced (the list is sorted by its total): summary
  // lines, the last of them two rows above the reaction-body line, amounts
  // as numbers.
  EXPECT_EQ(l[3].substr(l[3].find(' ')), " " + p1.HanryokuName + " 2 int") << l[3];
  EXPECT_GE(std::stoi(l[3]), 4) << l[3];
  // No tag left; one drawing per proposal (the sample's frame has no
  // product picture), each of its own case: cases of other geometry give
  // other pictures.
  EXPECT_EQ(l[4].substr(0, 4), "0 4 ") << l[4];
  EXPECT_GE(std::stoi(l[4].substr(4)), 2) << l[4];
}
