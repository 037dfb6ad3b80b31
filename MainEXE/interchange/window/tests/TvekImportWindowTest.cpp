// The slope-stability data files delivered as samples, imported through
// "データ互換" into the sample project's window as an engineer does it: the
// file, the case, the question, the soils; then the automatic layout runs
// on the imported cross-section. Cancels and refusals change nothing.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include "MainEXE/autolayout/window/tests/RunnerFixture.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/window/CCaseSelectDlg.h"
#include "MainEXE/interchange/window/frmTovraVEKRead.h"
#include "MainEXE/layout/window/Norimen_Select.h"
#include "MainEXE/terrain/window/DlgXML.h"
#include "data/samples/TvekSamples.h"
#include "platform/forms/Tabs.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Utf8.h"

namespace {


std::string Sample(const char* name) { return (testsupport::SourceDir() / "data" / "samples" / name).string(); }

struct TvekImportWindow : Runner {
  // "データ互換" and its TovraVEK button.
  void ChooseTovraVEK() {
    ft::OnNextModal([](QWidget* d) {
      auto* m = qobject_cast<DlgXML*>(d);
      ASSERT_NE(m, nullptr);
      ASSERT_TRUE(m->CmdTovraVEK->isEnabled());
      EXPECT_EQ(m->CmdTovraVEK->toolTip(), Q("Plimoの安定計算ソフトTovraVEKからのデータ読み込みができます"));
      m->CmdTovraVEK->click();
    });
  }
  // A click on the view at a world point.
  void ClickAt(double x, double y) {
    const draw::Drawing& d = w->vsDraw1->Surface();
    const QPointF p(d.LogicalToDeviceX(basDrawAshiba::WorldToViewX(x)), d.LogicalToDeviceY(basDrawAshiba::WorldToViewY(y)));
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonPress, draw::kLeftButton, 0, p);
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonRelease, draw::kLeftButton, 0, p);
  }
  static void PickCase(QWidget* d, int row) {
    auto* c = qobject_cast<CCaseSelectDlg*>(d);
    ASSERT_NE(c, nullptr);
    c->m_CaseList->topLevelItem(row)->setSelected(true);
    ft::Click(d, "IDOK");
  }
};

TEST_F(TvekImportWindow, CasesFileThroughTheDataExchangeDialogThenTheLayoutRuns) {
  const TerrainData& t = terrain::State();
  const auto memo = layoutcond::State().NoriHani[0].Memo;
  ChooseTovraVEK();
  ft::ScriptFileDialog({QString::fromStdString(Sample(tveksamples::kCasesFile))});
  ft::OnNextModal([](QWidget* d) {
    auto* c = qobject_cast<CCaseSelectDlg*>(d);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), Q("Tovra VEK ファイルの読込み"));
    EXPECT_EQ(c->m_strSiteName->text(), Q("〇〇地区法面対策工"));
    EXPECT_EQ(c->m_strLineName->text(), Q("No.12+5.0"));
    EXPECT_EQ(c->m_strRemarks->text(), Q("サンプルデータ（複数ケース・水位あり）"));
    EXPECT_TRUE(c->m_strRemarks->isReadOnly());
    ASSERT_EQ(c->m_CaseList->topLevelItemCount(), 3);  // case 0 is not offered
    EXPECT_EQ(c->m_CaseList->topLevelItem(0)->text(0), Q("CASE1 常時"));
    EXPECT_EQ(c->m_CaseList->topLevelItem(0)->text(1), Q("指定すべり面"));
    EXPECT_EQ(c->m_CaseList->topLevelItem(2)->text(1), Q("繰返し円弧"));
    EXPECT_EQ(c->m_CaseList->headerItem()->text(1), Q("計算タイプ"));
    // OK with nothing chosen asks for a case and stays.
    ft::Click(d, "IDOK");
    EXPECT_EQ(c->m_nSelectCase, -1);
    EXPECT_TRUE(c->isVisible());
    c->m_CaseList->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(testsupport::RenderPicture(c, "tvek_case_dialog.png"));
    ft::Click(d, "IDOK");
  });
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});  // the case message, then the question
  ft::OnNextModal([](QWidget* d) {
    auto* s = qobject_cast<frmTovraVEKRead*>(d);
    ASSERT_NE(s, nullptr);
    forms::Grid& g = *s->vaSpread1;
    EXPECT_EQ(g.GetText(1, sheet::kSpreadHeader), "TovraVEK");
    EXPECT_EQ(g.GetText(4, sheet::kSpreadHeader), "Korvel");
    EXPECT_EQ(g.GetText(5, sheet::kSpreadHeader + 1), "地質");
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(1, 2), "風化岩層");
    EXPECT_EQ(g.GetText(2, 2), "軟岩");
    EXPECT_EQ(g.GetText(4, 2), "風化岩層");
    g.SetCol(3), g.SetRow(2);
    EXPECT_EQ(g.BackColor(), 180 + 200 * 256 + 120 * 65536);
    g.SetCol(5), g.SetRow(1);
    EXPECT_EQ(g.TypeComboBoxCurSel(), 0);  // 未設定
    EXPECT_EQ(g.TypeComboBoxCount(), 11);
    const int16_t codes[] = {3, 8, 9};  // 砂質土, 軟岩, 中硬岩
    for (int r = 1; r <= 3; ++r) {
      g.SetCol(5), g.SetRow(r);
      g.SetTypeComboBoxCurSel(codes[r - 1]);
    }
    EXPECT_TRUE(testsupport::RenderPicture(s, "tvek_soil_dialog.png"));
    ft::Click(d, "OKButton");
  });
  w->PmFBPlimoFile_Click();
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("ケース名を選択してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[1].text, Q("現在表示している地形データが消去されます。よろしいですか？"));

  // Case 2: the sample's ground, its second slip surface with the arc code,
  // the two stratum lines cut at the ground's ends; no anchorage ground.
  ASSERT_EQ(t.TikeiZahyouCount[kGroundLine], 6);
  EXPECT_EQ(t.TikeiZahyou[0][4].X, 40);
  EXPECT_EQ(t.TikeiZahyou[0][4].Y, 36);
  ASSERT_EQ(t.TikeiZahyouCount[kSlipLine], 4);
  EXPECT_EQ(t.TikeiZahyou[1][1].X, 12);
  EXPECT_EQ(t.SuberiPointType[1], 2);
  EXPECT_EQ(t.TikeiZahyouCount[kAnchorageLine], 0);
  EXPECT_EQ(t.TikeiZahyouCount[3], 3);
  EXPECT_EQ(t.TikeiZahyouCount[4], 2);
  EXPECT_EQ(t.TikeiZahyou[4][0].Y, 8.313);  // 8.3125 rounded half away from zero
  // The view: the lines widened to the case's range x 0..60, y 0..50.
  EXPECT_EQ(t.HyoujiHani.Xmin, 0);
  EXPECT_EQ(t.HyoujiHani.Xmax, 60);
  EXPECT_EQ(t.HyoujiHani.Ymin, 0);
  EXPECT_EQ(t.HyoujiHani.Ymax, 50);
  // Three strata with the soils chosen and the file's names and colours.
  ASSERT_EQ(t.TisouCount, 3);
  EXPECT_EQ(t.TisouName[0], "表土層");
  EXPECT_EQ(t.TisouDoshituNo[0], 3);
  EXPECT_EQ(t.TisouDoshituNo[1], 8);
  EXPECT_EQ(t.TisouDoshituNo[2], 9);
  EXPECT_EQ(t.TisouName[2], "基盤岩");
  EXPECT_EQ(t.TisouColor[1], 180 + 200 * 256 + 120 * 65536);
  // The slope ranges lost their points and kept the rest.
  EXPECT_EQ(layoutcond::State().NoriHani[0].Point, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(layoutcond::State().NoriHani[0].Memo, memo);
  EXPECT_EQ(w->SSTab1->Tab(), 0);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "tvek_imported_cross_section.png"));
  EXPECT_TRUE(draw::SavePng(w->vsDraw1->Surface(),
                            QString::fromStdString(testsupport::PicturePath("tvek_imported_view.png").string()), 900));
  // The strata page lists them with their soil classes.
  w->SSTab1->SetTab(4);
  forms::Grid* strataGrid = ft::ChildAs<forms::Grid>(w.get(), "SpdTisou");
  ASSERT_NE(strataGrid, nullptr);
  EXPECT_EQ(strataGrid->MaxRows(), 3);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "tvek_imported_soils.png"));

  // The engineer finishes the cross-section: the anchorage ground from the
  // slip surface, the two slopes on the new ground; then flow step 2.
  w->SSTab1->SetTab(3);
  ft::ScriptMsgBox({forms::vbYes});
  w->CmbSuberiToTeityaku_Click();
  EXPECT_EQ(t.TikeiZahyouCount[kAnchorageLine], 4);
  w->PmFBFlow_Click(1);
  Norimen_Select* dlg = w->SlopeRangeDialog();
  ASSERT_NE(dlg, nullptr);
  ClickAt(40.3, 35.6);  // top of the upper slope: ground point 5 (40, 36)
  ClickAt(28.2, 28.4);  // its foot: point 4
  dlg->CmbNorimen->setCurrentIndex(1);
  ClickAt(24.1, 27.8);  // the lower slope: point 3 down to point 2
  ClickAt(11.8, 20.2);
  ft::Click(dlg, "CmdOK");
  EXPECT_EQ(layoutcond::State().NoriHani[0].Point, (std::array<int16_t, 2>{5, 4}));
  EXPECT_EQ(layoutcond::State().NoriHani[1].Point, (std::array<int16_t, 2>{3, 2}));
  RunFlowStep2(Close);
  const auto& r = autolayout::Results();
  EXPECT_EQ(r.AutoCalcCancel, 0);
  EXPECT_GT(r.run.patterns, 0);
  int valid = 0;
  for (const auto& c : r.run.cases) valid += c.kekka.ErrNo == 0 || c.kekka.ErrNo == 9;
  EXPECT_GT(valid, 0);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "tvek_layout_run.png"));
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(TvekImportWindow, CancelsAndRefusalsChangeNothing) {
  const TerrainData before = terrain::State();
  auto same = [&] {
    const TerrainData& t = terrain::State();
    EXPECT_EQ(t.TikeiZahyouCount, before.TikeiZahyouCount);
    EXPECT_EQ(t.TisouDoshituNo, before.TisouDoshituNo);
    EXPECT_EQ(t.TikeiZahyou[0][1].X, before.TikeiZahyou[0][1].X);
  };
  // The file dialog cancelled.
  ChooseTovraVEK();
  ft::ScriptFileDialog({std::nullopt});
  w->PmFBPlimoFile_Click();
  same();
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // A damaged file: the reader's message, nothing else.
  const std::string cut = (folder.Path() / "cut.qw8").string();
  const std::string bytes = tveksamples::Bytes(tveksamples::OneCase());
  testsupport::WriteAll(cut, bytes.substr(0, bytes.size() / 3));
  ChooseTovraVEK();
  ft::ScriptFileDialog({QString::fromStdString(cut)});
  ft::ScriptMsgBox({forms::vbOK});
  w->PmFBPlimoFile_Click();
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("TovraVEKファイルの読み込みに失敗しました。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].buttons, forms::vbOKOnly);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, 0) << "an OK button alone";
  same();
  // The case dialog cancelled: no question.
  ChooseTovraVEK();
  ft::ScriptFileDialog({QString::fromStdString(Sample(tveksamples::kOneCaseFile))});
  ft::OnNextModal([](QWidget* d) { ft::Click(d, "IDCANCEL"); });
  w->PmFBPlimoFile_Click();
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
  same();
  // OK in the case dialog without a case: its message with an OK button
  // alone, the dialog stays; a case chosen then goes on to the question,
  // cancelled there.
  ft::ResetMsgBox();
  ChooseTovraVEK();
  ft::ScriptFileDialog({QString::fromStdString(Sample(tveksamples::kOneCaseFile))});
  ft::OnNextModal([](QWidget* d) {
    ft::Click(d, "IDOK");
    EXPECT_TRUE(d->isVisible());
    PickCase(d, 0);
  });
  ft::ScriptMsgBox({forms::vbOK, forms::vbCancel});
  w->PmFBPlimoFile_Click();
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("ケース名を選択してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].buttons, forms::vbOKOnly);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, 0);
  same();
  // The soil dialog cancelled: the lines come over, the strata have no soil.
  ChooseTovraVEK();
  ft::ScriptFileDialog({QString::fromStdString(Sample(tveksamples::kOneCaseFile))});
  ft::OnNextModal([](QWidget* d) { PickCase(d, 0); });
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* d) { ft::Click(d, "CancelButton"); });
  w->PmFBPlimoFile_Click();
  const TerrainData& t = terrain::State();
  EXPECT_EQ(t.TikeiZahyouCount[kGroundLine], 6);
  EXPECT_EQ(t.TikeiZahyouCount[kSlipLine], 4);
  EXPECT_EQ(t.SuberiPointType[0], 1);  // the three-point arc of the one-case file
  EXPECT_EQ(t.TisouCount, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.TisouDoshituNo[i], 0) << i;
    EXPECT_EQ(t.TisouName[i], "") << i;
  }
  EXPECT_EQ(TvekIn::Module().InCasePac.top, 45);
  EXPECT_EQ(script.Unused(), "");
}

}  // namespace
