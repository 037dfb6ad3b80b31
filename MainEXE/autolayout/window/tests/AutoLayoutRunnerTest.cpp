// The automatic layout run from flow step 2 of the automatic-calculation
// window on the sample project: the layout conditions committed, the run
// with the window's progress bar, the cases published; cancel by "中断".
#include <QtCore/QFileInfo>
#include <set>

#include "platform/system/Desktop.h"
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>

#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "MainEXE/terrain/HanKeep.h"
#include "MainEXE/reports/basWordOut.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/WaitWindow.h"
#include "platform/testsupport/Pictures.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"

TEST_F(Runner, FlowStepTwoRunsTheSampleAndPublishesItsCases) {
  RunFlowStep2(Close);
  const auto& r = autolayout::Results();
  // a 2.0..3.0 by 0.5, m 2..4, alpha 20..40 by 5, two tendons.
  EXPECT_EQ(r.run.patterns, 90);
  EXPECT_EQ(r.AutoKekkaDispCount, 90);
  EXPECT_EQ(r.AutoCalcCancel, 0);
  EXPECT_EQ(r.AutoCostPending, 0);  // the results window that followed costed the cases
  EXPECT_EQ(mdlMain::Project().AutoKekkaCount, 90);
  // Designed anchors: with a reaction body, or marked 許容規格なし when the
  // component finds no section for the sample's frames.
  int valid = 0;
  for (const auto& c : r.run.cases) valid += c.kekka.ErrNo == 0 || c.kekka.ErrNo == 9;
  EXPECT_GT(valid, 0);
  // The window's controls are usable again; the bar and 中断 are gone.
  EXPECT_TRUE(w->PmFBFlow[0]->isEnabled());
  EXPECT_TRUE(w->CmdClose->isEnabled());
  EXPECT_FALSE(w->ProgressBar1->isVisible());
  EXPECT_FALSE(w->QuitCalcButton->isVisible());
  EXPECT_TRUE(w->Label_ShowXY->isVisible());
  EXPECT_FALSE(w->Busy());
  EXPECT_EQ(script.Unused(), "");
}

// "自動計算時のアンカー配置画像を保存する": the run records every case it
// stores with result rows (one frame a case, not one a combination), drawn
// over the cross-section, into the chosen movie file; the dialog says it
// writes a movie.
TEST_F(Runner, LayoutImagesOfTheRunAreRecordedAsAMovie) {
  testsupport::TempDir out;
  const std::string path = (out.Path() / "配置.avi").string();
  int shown = 0, stored = 0;
  autolayoutwin::RunProgressHook = [&](const autolayout::Progress& p) {
    shown += p.shown ? 1 : 0;
    for (const autolayout::LayoutCase& c : p.stored) stored += c.hasResult ? 1 : 0;
  };
  QString kind;
  ft::OnNextModal([&](QWidget* d) {
    ft::ChildAs<forms::TabControl>(d, "SSTab1")->SetTab(8);  // その他の設定
    auto* chk = ft::ChildAs<QCheckBox>(d, "ChkAutoImage");
    EXPECT_FALSE(chk->isChecked());
    chk->click();
    EXPECT_TRUE(ft::Child(d, "Command5")->isEnabled());
    ft::ChildAs<forms::TextBox>(d, "imText2")->SetText(QString::fromStdString(path));
    kind = ft::ChildAs<QLabel>(d, "LblAutoImageKind")->text();
    ft::Click(d, "CmdCalc");
  });
  ft::OnNextModal([](QWidget* k) { ft::Click(k, "CmdClose"); });
  w->PmFBFlow_Click(2);
  autolayoutwin::RunProgressHook = nullptr;
  EXPECT_EQ(kind, QString::fromUtf8("※ 配置画像を動画ファイル（AVI形式）に保存します。"));
  // 45 combinations of two designed tendons each.
  EXPECT_EQ(shown, 45);
  EXPECT_EQ(stored, 90);
  const std::string avi = testsupport::ReadAll(path);
  ASSERT_GT(avi.size(), 256u);
  auto u32 = [&avi](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(avi[at + static_cast<size_t>(i)]);
    return v;
  };
  EXPECT_EQ(avi.substr(0, 4), "RIFF");
  EXPECT_EQ(avi.substr(8, 4), "AVI ");
  EXPECT_EQ(avi.substr(24, 4), "avih");
  EXPECT_EQ(u32(48), 90u);  // frames
  EXPECT_EQ(u32(64), 600u);                          // width
  // The first frame: the cross-section with the case, not an empty picture.
  const size_t first = avi.find("00dc");
  ASSERT_NE(first, std::string::npos);
  const QImage frame = QImage::fromData(reinterpret_cast<const uchar*>(avi.data() + first + 8),
                                        static_cast<int>(u32(first + 4)), "JPEG");
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.size(), QSize(600, 600));
  int dark = 0;
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 600; x += 3) dark += qGray(frame.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
  if (testsupport::KeepingPictures())
    std::filesystem::copy_file(path, testsupport::PicturePath("layout-run.avi"),
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, CancelByTheWindowsButtonKeepsTheCasesDoneSoFar) {
  // The user presses 中断 as soon as the run lets events through, and
  // answers the question with Yes.
  ft::ScriptMsgBox({forms::vbYes});
  CancelPresser press(QuitCalc);
  RunFlowStep2();
  EXPECT_TRUE(press.pressed);
  const auto& r = autolayout::Results();
  EXPECT_EQ(r.AutoCalcCancel, -1);
  // The first combination was stored completely: its two tendons.
  EXPECT_EQ(r.AutoKekkaDispCount, 2);
  EXPECT_TRUE(w->PmFBFlow[0]->isEnabled());
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, NoAnswersNoToTheCancelQuestionAndTheRunGoesOn) {
  ft::ScriptMsgBox({forms::vbNo});
  CancelPresser press(QuitCalc);
  RunFlowStep2(Close);
  EXPECT_TRUE(press.pressed);
  EXPECT_EQ(autolayout::Results().AutoCalcCancel, 0);
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 90);
  EXPECT_EQ(script.Unused(), "");
}

// The layout conditions set the slope-anchor record up for the run (a
// design force not fixed, their horizontal angle); closing the window after
// the run puts back the record it was opened with, but for what the commit
// wrote into the kept copy too (drilling, Pr). Closed without a run, the
// record stays and takes the layout's drilling and angle values.
TEST_F(Runner, ClosingAfterARunPutsBackTheAnchorRecordItWasOpenedWith) {
  typANCINF& anc = mdlMain::Project().MainAncInf;
  anc.IsFixTd = vb::vbTrue;
  anc.sngFixTd = 150;
  anc.IsSuiheiKaku = vb::vbFalse;
  anc.SuiheiKakudo = 0;
  anc.intGSakukouType = 7;
  LayoutConditions& lc = layoutcond::State();
  lc.IsSuiheikaku = vb::vbTrue;
  lc.Suiheikaku = 5;
  w->Form_Load();
  RunFlowStep2(Close);
  ASSERT_GT(autolayout::Results().AutoKekkaDispCount, 0);
  EXPECT_EQ(anc.IsFixTd, 0);  // as the run designed
  EXPECT_EQ(anc.IsSuiheiKaku, vb::vbTrue);
  w->CmdClose->click();
  EXPECT_EQ(anc.IsFixTd, vb::vbTrue);
  EXPECT_FLOAT_EQ(anc.sngFixTd, 150);
  EXPECT_EQ(anc.IsSuiheiKaku, vb::vbFalse);
  EXPECT_EQ(anc.intGSakukouType, 7);
  EXPECT_EQ(anc.intASakukouType, lc.SakukouType);
  EXPECT_TRUE(autocalckeep::State().keptAnc == anc);

  // Opened again and closed without a run.
  w->show();
  w->Form_Load();
  w->CmdClose->click();
  EXPECT_EQ(anc.IsFixTd, vb::vbTrue);
  EXPECT_EQ(anc.IsSuiheiKaku, vb::vbTrue);
  EXPECT_FLOAT_EQ(anc.SuiheiKakudo, 5);
  EXPECT_EQ(anc.intGSakukouType, lc.SakukouType);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Runner, ACaseDrawnOnTheCrossSection) {
  RunFlowStep2(Close);
  const auto& cases = autolayout::Results().run.cases;
  const autolayout::LayoutCase* pick = nullptr;
  for (const auto& c : cases)
    if ((c.kekka.ErrNo == 0 || c.kekka.ErrNo == 9) && c.m == 4) {
      pick = &c;
      break;
    }
  ASSERT_NE(pick, nullptr);
  w->ALL_Redraw();
  draw::Drawing& d = w->vsDraw1->Surface();
  const size_t before = d.Items().size();
  autolayout::DrawCaseAnchors(d, *pick, basDrawAshiba::Transform().DrawScale);
  // Per row: the free length, four sides of the body and its number.
  EXPECT_EQ(d.Items().size() - before, 6 * pick->rows.size());
  w->vsDraw1->update();
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "autolayout_case.png"));
}

TEST_F(Runner, ResultsWindowListsTheCasesAndHandsTheChosenOneBack) {
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    seen = true;
    forms::Grid* base = k->SpreadBaseList;
    ASSERT_EQ(base->MaxRows(), 90);
    EXPECT_EQ(k->SpreadKekka->MaxRows(), 90);
    // A fresh run designates the first row in sort order whose anchors were
    // designed, and shows it: without totals the cases that could not be
    // placed (配置不可) but have a design force sort among the others.
    const auto& cases = autolayout::Results().run.cases;
    int first = 0;
    for (int r = 1; r <= 90 && first == 0; ++r) {
      const int16_t err = cases[static_cast<size_t>(k->CaseOfRow(r))].kekka.ErrNo;
      if (err == 0 || err >= 7) first = r;
    }
    ASSERT_GT(first, 1);  // the sample's first rows in sort order are 配置不可
    EXPECT_EQ(k->Rows()[0][7].text.rfind("配置不可", 0), 0u);
    EXPECT_EQ(k->GetCheckedRow(), first);
    EXPECT_EQ(frmKekka::intSelectRow, first);
    EXPECT_EQ(w->CaseIndex, k->CaseOfRow(first));
    EXPECT_EQ(base->GetText(1, 1), "0");
    // Without totals the rows follow the design force: non-decreasing
    // among the designed cases, which come before the failed ones.
    double last = -1;
    bool blank = false;
    for (int r = 1; r <= 90; ++r) {
      const auto& row = k->Rows()[static_cast<size_t>(r - 1)];
      if (row[5].text.empty()) {
        blank = true;
        continue;
      }
      EXPECT_FALSE(blank) << r;
      EXPECT_GE(row[5].value, last) << r;
      last = row[5].value;
    }
    // The three grids show the same case in a row.
    const auto& row3 = k->Rows()[2];
    EXPECT_EQ(base->GetText(7, 3), row3[7].text);
    EXPECT_EQ(k->SpreadKekka->GetText(3, 3), row3[10].text);
    EXPECT_EQ(k->SpreadKekka->GetText(4, 3), row3[11].text);
    // The kind column shows the steel type only; its tooltip names the whole
    // kind of the case in that row: the steel and the method.
    int kinds = 0;
    for (int r = 1; r <= 90; ++r) {
      const QString shown = QString::fromStdString(base->GetText(6, r));
      if (shown.isEmpty()) continue;
      ++kinds;
      const QString tip = ft::CellTip(base, 6, r);
      EXPECT_TRUE(tip.endsWith(shown) && tip.contains(QStringLiteral("アンカー"))) << r << " " << tip.toStdString();
    }
    EXPECT_GT(kinds, 0);
    EXPECT_EQ(ft::CellTip(base, 3, 1), QString());  // a whole text has no tooltip

    // Ticking row 5 moves the designation and the highlight and shows it.
    base->SetCol(1);
    base->SetRow(5);
    base->SetValue("1");
    emit base->ButtonClicked(1, 5, 1);
    EXPECT_EQ(k->GetCheckedRow(), 5);
    EXPECT_EQ(frmKekka::intSelectRow, 5);
    EXPECT_EQ(w->CaseIndex, k->CaseOfRow(5));
    base->SetCol(2);
    base->SetRow(5);
    EXPECT_EQ(base->BackColor(), 0xE1FFE1);
    base->SetRow(1);
    EXPECT_EQ(base->BackColor(), 0xFFFFFF);

    // The copy: four header lines and one line per case; the ticked case marked.
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdCopy");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 95);  // the last line feed leaves an empty part
    EXPECT_TRUE(lines[0].startsWith("No.\t指定\t段数\t"));
    EXPECT_TRUE(lines[8].startsWith("5\t●\t"));
    EXPECT_TRUE(lines[4].startsWith("1\t\t"));
    // Steps not built yet stay greyed.
    EXPECT_FALSE(ft::Child(k, "CmdSettingAnchor")->isEnabled());
    EXPECT_EQ(ft::Child(k, "CmdSettingAnchor")->toolTip(), "この機能はまだ利用できません。");
    EXPECT_TRUE(testsupport::RenderPicture(k, "autolayout_results.png"));
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(script.Unused(), "");
  // Closing hands the designated case back to the cross-section.
  const auto& cases = autolayout::Results().run.cases;
  ASSERT_GE(w->CaseIndex, 0);
  EXPECT_LT(w->CaseIndex, static_cast<int>(cases.size()));
  EXPECT_TRUE(w->PmFBFlow[3]->isEnabled());
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "autolayout_chosen_case.png"));
  // Every case with rows went through the reaction-body choice and keeps
  // its per-range records.
  for (const auto& c : cases) {
    if (!c.rows.empty()) {
      EXPECT_TRUE(c.hani);
    }
  }
}

// The first case of the last run without a fault whose reaction body fits,
// with m rows; -1 when there is none.
static int FirstFitCase(int m) {
  const auto& cases = autolayout::Results().run.cases;
  for (size_t i = 0; i < cases.size(); ++i)
    if (cases[i].kekka.ErrNo == 0 && cases[i].han.IsFit && cases[i].m == m) return static_cast<int>(i);
  return -1;
}

// Showing a case recalculates it: the same rows as the run stored, the
// reaction bodies drawn at the heads and along the faces, and the rows left
// for the reports.
TEST_F(Runner, ShownCaseIsRecalculatedWithItsReactionBodies) {
  RunFlowStep2(Close);
  const auto& cases = autolayout::Results().run.cases;
  const int k = FirstFitCase(4);
  ASSERT_GE(k, 0);
  const autolayout::LayoutCase stored = cases[static_cast<size_t>(k)];
  w->Index_Set(k);
  const autolayout::ShownCase& shown = autolayout::Results().shown;
  ASSERT_EQ(shown.k, k);
  ASSERT_EQ(shown.rows.size(), stored.rows.size());
  for (size_t i = 0; i < shown.rows.size(); ++i) {
    EXPECT_DOUBLE_EQ(shown.rows[i].freeLen, stored.rows[i].freeLen) << i;
    EXPECT_DOUBLE_EQ(shown.rows[i].allowance, stored.rows[i].allowance) << i;
  }
  EXPECT_EQ(shown.resultIndex, stored.resultIndex);
  EXPECT_FLOAT_EQ(shown.anc.sngGHInterval, static_cast<float>(stored.a));
  EXPECT_EQ(shown.anc.intGPlateNum, 4);
  const draw::Drawing& d = w->vsDraw1->Surface();
  int bodies = 0;
  for (const auto& i : d.Items()) bodies += d.Styles()[i.style].penColor == autolayout::kHanColour;
  // At least a body outline per row and the band's face and outer lines.
  EXPECT_GE(bodies, 4 * static_cast<int>(shown.rows.size()) + 2);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "autolayout_recalc_case.png"));
}

// The anchor report takes the ticked case: without a tick the selection
// error; with one, the case recalculated and its own position, record and
// free lengths handed to the report. The explanation buttons open their
// windows.
TEST_F(Runner, AnchorReportAndExplanationsOfTheResultsWindow) {
  struct Call {
    typANCINF anc;
    int position, output;
    std::vector<double> free;
  };
  std::vector<Call> calls;
  frmKekka::AnchorReport = [&](const typANCINF& anc, int position, const std::vector<double>& free, int output,
                               QWidget*) { calls.push_back({anc, position, output, free}); };
  int chosen = -1;
  RunFlowStep2([&](frmKekka* k) {
    EXPECT_TRUE(ft::Child(k, "CmdAnchorReport(0)")->isEnabled());
    forms::Grid* base = k->SpreadBaseList;
    for (int r = 1; r <= base->MaxRows(); ++r) {
      base->SetCol(1);
      base->SetRow(r);
      base->SetValue("0");
    }
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdAnchorReport(0)");
    ASSERT_FALSE(ft::ShownMsgBoxes().empty());
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択対象がチェックされていません。１つ選択してください。");
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, "選択エラー");
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbExclamation);
    EXPECT_TRUE(calls.empty());

    // Tick the row of a second-tendon case and ask for the preview.
    int row = 0;
    for (int r = 1; r <= base->MaxRows() && row == 0; ++r) {
      const auto& c = autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(r))];
      if (c.resultIndex == 1 && !c.rows.empty()) row = r;
    }
    ASSERT_GT(row, 0);
    chosen = k->CaseOfRow(row);
    base->SetCol(1);
    base->SetRow(row);
    base->SetValue("1");
    emit base->ButtonClicked(1, row, 1);
    ft::Click(k, "CmdAnchorReport(1)");
    // the Word button: the same case, to the Word kind of the output dialog
    EXPECT_TRUE(ft::Child(k, "CmdAnchorReport(2)")->isEnabled());
    ft::Click(k, "CmdAnchorReport(2)");

    QString title;
    ft::OnNextModal([&](QWidget* d) {
      title = d->windowTitle();
      d->close();
    });
    ft::Click(k, "PmFlatBtn1");
    EXPECT_EQ(title, "アンカーのエラーメッセージについて");
  });
  frmKekka::AnchorReport = nullptr;
  ASSERT_GE(chosen, 0);
  ASSERT_EQ(calls.size(), 2u);
  const autolayout::LayoutCase& c = autolayout::Results().run.cases[static_cast<size_t>(chosen)];
  EXPECT_EQ(calls[0].position, 2);
  EXPECT_EQ(calls[0].output, 1);
  EXPECT_EQ(calls[1].position, 2);
  EXPECT_EQ(calls[1].output, 2);
  EXPECT_FLOAT_EQ(calls[1].anc.sngGIncUpp, calls[0].anc.sngGIncUpp);
  EXPECT_EQ(calls[1].free, calls[0].free);
  EXPECT_FLOAT_EQ(calls[0].anc.sngGIncUpp, static_cast<float>(c.alpha));
  ASSERT_EQ(calls[0].free.size(), c.rows.size());
  for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_DOUBLE_EQ(calls[0].free[i], c.rows[i].freeLen);
  EXPECT_EQ(script.Unused(), "");
}

// "アンカー設定へ（詳細計算）": a case without a design is refused; after Yes the
// case's combination becomes the project's anchor data, the cross-section
// window closes and the anchor settings open.
TEST_F(Runner, DetailedDesignLeavesWithTheCasesCombination) {
  std::vector<int> opened;
  w->hooks.OpenSettings = [&](int i) { opened.push_back(i); };
  // The anchor window's own horizontal angle, given before the layout ran.
  mdlMain::Project().AncCalcSuiheiFlag = vb::vbTrue;
  mdlMain::Project().AncCalcSuiheiKakudo = 33.5;
  int chosen = -1;
  RunFlowStep2([&](frmKekka* k) {
    EXPECT_TRUE(ft::Child(k, "CmdSettingAnchor")->isEnabled());
    forms::Grid* base = k->SpreadBaseList;
    auto tick = [&](int row) {
      for (int r = 1; r <= base->MaxRows(); ++r) {
        base->SetCol(1);
        base->SetRow(r);
        base->SetValue(r == row ? "1" : "0");
      }
      emit base->ButtonClicked(1, row, 1);
    };
    auto& cases = autolayout::Results().run.cases;
    int designed = 0;
    for (int r = 1; r <= base->MaxRows() && designed == 0; ++r) {
      const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))].kekka;
      if (c.ErrNo == 0 && c.AncRyoku != 0 && c.Kettei_La != 0) designed = r;
    }
    ASSERT_GT(designed, 0);
    // A case the component could not design: no anchor force.
    const int failed = designed == 1 ? 2 : 1;
    cases[static_cast<size_t>(k->CaseOfRow(failed))].kekka.AncRyoku = 0;
    tick(failed);
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdSettingAnchor");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。");
    EXPECT_TRUE(k->isVisible());
    // No to the question changes nothing.
    tick(designed);
    ft::ScriptMsgBox({forms::vbNo});
    ft::Click(k, "CmdSettingAnchor");
    EXPECT_TRUE(k->isVisible());
    chosen = k->CaseOfRow(designed);
    ft::ScriptMsgBox({forms::vbYes});
    ft::Click(k, "CmdSettingAnchor");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text,
              "今すぐ計算結果を閉じ、選択している配置条件でアンカーの詳細計算を行いますか？\n");
  });
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(opened, std::vector<int>{0});
  EXPECT_FALSE(w->isVisible());
  const autolayout::LayoutCase& c = autolayout::Results().run.cases[static_cast<size_t>(chosen)];
  const typANCINF& a = mdlMain::Project().MainAncInf;
  EXPECT_FLOAT_EQ(a.sngGHInterval, static_cast<float>(c.a));
  EXPECT_EQ(a.intGPlateNum, c.m);
  EXPECT_FLOAT_EQ(a.sngGIncUpp, static_cast<float>(c.alpha));
  EXPECT_EQ(a.IsTate, vb::vbTrue);
  // ... and the layout's angle setting replaces it.
  EXPECT_EQ(mdlMain::Project().AncCalcSuiheiFlag, layoutcond::State().IsSuiheikaku);
  EXPECT_EQ(mdlMain::Project().AncCalcSuiheiKakudo, layoutcond::State().Suiheikaku);
  EXPECT_NE(mdlMain::Project().AncCalcSuiheiKakudo, 33.5);
  EXPECT_EQ(script.Unused(), "");
}

// Flow step 3 before any run: the empty results list once the sample's
// slope ranges are set, the message without them.
TEST_F(Runner, ResultsStepWithoutARun) {
  int listed = -1;
  ft::OnNextModal([&](QWidget* d) {
    if (auto* k = qobject_cast<frmKekka*>(d)) listed = k->SpreadBaseList->MaxRows();
    ft::Click(d, "CmdClose");
  });
  w->SSTab1->SetTab(2);
  w->PmFBFlow_Click(3);
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(w->SSTab1->Tab(), 0);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  for (auto& r : layoutcond::State().NoriHaniWork) r.Point = {0, 0};
  ft::ScriptMsgBox({forms::vbOK});
  w->PmFBFlow_Click(3);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "のり面設定が行なわれてません。");
  EXPECT_EQ(script.Unused(), "");
}

// "チェックリスト": without a ticked case the selection error; with one, the
// workbook written where asked under the list's name and opened.
TEST_F(Runner, CheckListOfTheTickedCase) {
  const std::string book = (folder.Path() / "チェック.xlsx").string();
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    seen = true;
    EXPECT_TRUE(ft::Child(k, "CmdCheckTable")->isEnabled());
    forms::Grid* base = k->SpreadBaseList;
    for (int r = 1; r <= base->MaxRows(); ++r) {
      base->SetCol(1);
      base->SetRow(r);
      base->SetValue("0");
    }
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdCheckTable");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択対象がチェックされていません。１つ選択してください。");
    auto& cases = autolayout::Results().run.cases;
    int designed = 0;
    for (int r = 1; r <= base->MaxRows() && designed == 0; ++r) {
      const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))].kekka;
      if (c.ErrNo == 0 && c.AncRyoku != 0 && c.Kettei_La != 0) designed = r;
    }
    ASSERT_GT(designed, 0);
    base->SetCol(1);
    base->SetRow(designed);
    base->SetValue("1");
    emit base->ButtonClicked(1, designed, 1);
    std::vector<std::string> books;
    sys::SetDocumentOpener([&](const std::string& f) {
      books.push_back(f);
      return false;
    });
    ft::ScriptFileDialog({QString::fromStdString(book)});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdCheckTable");
    EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("チェックリスト.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(book)) << ft::ShownMsgBoxes().back().text.toStdString();
    EXPECT_EQ(books, (std::vector<std::string>{book}));
    EXPECT_TRUE(k->CmdClose->isEnabled());
    // Cancelled in the wait window: written all the same, not opened, no message.
    {
      const std::string kept = (folder.Path() / "中断.xlsx").string();
      const size_t boxes = ft::ShownMsgBoxes().size();
      CancelPresser press;
      ft::ScriptFileDialog({QString::fromStdString(kept)});
      ft::Click(k, "CmdCheckTable");
      EXPECT_TRUE(press.pressed);
      EXPECT_TRUE(std::filesystem::exists(kept));
      EXPECT_EQ(books.size(), 1u);
      EXPECT_EQ(ft::ShownMsgBoxes().size(), boxes);
    }
    // A target another program holds (a folder here, which cannot be opened
    // for writing): the message for a file open in Excel, nothing written.
    const std::filesystem::path held = folder.Path() / "開いている.xlsx";
    std::filesystem::create_directory(held);
    ft::ScriptFileDialog({QString::fromStdString(held.string())});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdCheckTable");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text,
              "保存しようとしたファイルが開かれているため、Excelファイルへの出力ができませんでした。");
    // The template gone: the start-up failure with the file's error.
    std::filesystem::remove(folder.Path() / "KorvelAuto" / "Default" / "templateチェック表.txt");
    const std::string other = (folder.Path() / "二つ目.xlsx").string();
    ft::ScriptFileDialog({QString::fromStdString(other)});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdCheckTable");
    const QString text = ft::ShownMsgBoxes().back().text;
    // Two line breaks after the caption line (the box shows CR LF as one).
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Excelの起動に失敗しました。\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("templateチェック表.txt"))) << text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(books.size(), 1u);
    EXPECT_TRUE(k->CmdClose->isEnabled());
    sys::SetDocumentOpener({});
  });
  EXPECT_TRUE(seen);
}

// The cost pass of the results window with the delivered cost files and a
// relocation length entered: anchor amounts and days in the cost grid,
// sorted by the anchor amount; the list written to a workbook through the
// save dialog, and a cancelled dialog writes nothing.
TEST_F(Runner, ResultsWindowCostsTheCasesAndExportsTheList) {
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  projectfile::Records().CondChoice.IsetuEntyou = 50;
  // Cheapest anchor work first.
  auto& keys = projectfile::Records().SortKeys;
  keys[1] = {15, 0};
  keys[2] = {5, 0};
  keys[3] = {6, 0};
  const std::string book = (folder.Path() / "一覧.xlsx").string();
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    seen = true;
    ASSERT_EQ(k->SpreadBaseList->MaxRows(), 90);
    // Row 1 carries the cheapest priced case: its amount in thousands of
    // yen, rounded down, in the anchor amount column of the cost grid.
    const autolayout::KekkaRow& first = k->Rows()[0];
    const auto& c = autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(1))];
    ASSERT_GT(c.len.AncKingaku, 0);
    EXPECT_EQ(first[15].value, c.len.AncKingaku / 1000);
    EXPECT_EQ(k->SpreadKekka->GetText(8, 1), first[15].text);
    EXPECT_EQ(k->SpreadKekka->GetText(9, 1), vb::Format(c.len.AncNissuu, "0.0"));
    double last = 0;
    for (const auto& row : k->Rows()) {
      if (row[15].text.empty()) break;
      EXPECT_GE(row[15].value, last);
      last = row[15].value;
    }
    // The sample's sprayed frames are priced too: on the first row whose
    // case has them, the total is the anchor and the reaction-body amounts
    // in thousands of yen.
    int framed = 0;
    for (int r = 1; r <= k->SpreadBaseList->MaxRows() && !framed; ++r)
      if (autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(r))].len.HanKingaku > 0) framed = r;
    ASSERT_GT(framed, 0);
    const auto& f = autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(framed))];
    ASSERT_GT(f.len.AncKingaku, 0);
    EXPECT_EQ(k->SpreadTotal->GetText(1, framed),
              vb::Format(f.len.AncKingaku / 1000 + f.len.HanKingaku / 1000, "#,##0"));

    ft::ScriptFileDialog({std::nullopt});
    ft::Click(k, "CmdExcelSelf");
    EXPECT_FALSE(std::filesystem::exists(book));
    // Saved where asked under the list's name, then opened (or, with no
    // application for it, said where it went).
    std::vector<std::string> books;
    sys::SetDocumentOpener([&](const std::string& f) {
      books.push_back(f);
      return false;
    });
    ft::ScriptFileDialog({QString::fromStdString(book)});
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdExcelSelf");
    EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(),
              QStringLiteral("アンカー配置別概算工事費一覧表.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(book));
    testsupport::KeepCopy(book, "ichiran_sample.xlsx");
    EXPECT_EQ(books, (std::vector<std::string>{book}));
    EXPECT_TRUE(ft::ShownMsgBoxes().back().text.contains(QString::fromStdString(book)));
    EXPECT_TRUE(k->CmdClose->isEnabled());  // the busy state ended
    // No events run per row: on a clock that stands still the list is
    // written inside the busy state without letting anything queued run (the
    // wait window paints at its first due pump), and what is queued waits
    // until the click is over.
    int64_t now = 0;
    forms::WaitWindow::SetClock([&now] { return now; });
    int ticks = 0;
    {
      QTimer tick;
      tick.setInterval(0);
      QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
      tick.start();
      ft::ScriptFileDialog({QString::fromStdString(book)});
      ft::ScriptMsgBox({forms::vbOK});  // written, no application to open it
      ft::Click(k, "CmdExcelSelf");
      EXPECT_EQ(ticks, 0);
    }
    EXPECT_EQ(books.size(), 2u);
    // A clock that moves on: the wait window comes up over the greyed
    // window, and a press of cancel there stops the export while the list
    // is laid out or while it is written. The book written before stays as
    // it was and no temporary file is left beside it.
    const std::string written = testsupport::ReadAll(book);
    const auto entries = [&] {
      std::set<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(folder.Path())) names.insert(e.path().filename().string());
      return names;
    };
    const std::set<std::string> before = entries();
    struct Cancel {
      const char* when;
      std::function<int64_t()> clock;
    } cancels[] = {
        {"while laid out", [&now] { return now += 10; }},                         // due at the 6th reading
        {"while written", [&now] { return ++now >= 120 ? 1000 : int64_t{0}; }},  // past the 90 rows laid out
    };
    for (const Cancel& c : cancels) {
      now = 0;
      forms::WaitWindow::SetClock(c.clock);
      bool pressed = false, greyed = false;
      QTimer press;
      press.setInterval(0);
      QObject::connect(&press, &QTimer::timeout, [&] {
        if (QPushButton* b = WaitCancel()) {
          press.stop();
          pressed = true;
          greyed = !k->CmdClose->isEnabled();
          b->click();
        }
      });
      press.start();
      ft::ScriptFileDialog({QString::fromStdString(book)});
      ft::Click(k, "CmdExcelSelf");
      EXPECT_TRUE(pressed) << c.when;
      EXPECT_TRUE(greyed) << c.when;
      EXPECT_TRUE(k->CmdClose->isEnabled()) << c.when;
      EXPECT_EQ(books.size(), 2u) << c.when;  // nothing opened
      EXPECT_EQ(testsupport::ReadAll(book), written) << c.when;
      EXPECT_EQ(entries(), before) << c.when;
    }
    forms::WaitWindow::SetClock({});
    sys::SetDocumentOpener({});
    // Under the table a note names the method of every row, which the kind
    // column (the steel type alone) cannot tell apart.
    const std::string method1 = k->MethodOfRow(1);
    EXPECT_EQ(method1, autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(1))].kekka.strAncSyubetu);
    ASSERT_FALSE(method1.empty());
    if (const std::string py = testsupport::OpenpyxlPython(); !py.empty()) {
      const std::string out = (folder.Path() / "note.txt").string();
      const std::string cmd = py + " -c \"import sys, openpyxl; ws = openpyxl.load_workbook(sys.argv[1]).active; "
                                   "print('|'.join(str(ws.cell(r, 1).value) for r in range(98, ws.max_row + 1)))\" '" +
                              book + "' > '" + out + "'";
      ASSERT_EQ(std::system(cmd.c_str()), 0);
      const std::string note = testsupport::ReadAll(out);
      EXPECT_EQ(note.rfind("※アンカー種別の工法|", 0), 0u) << note;  // 90 rows from row 7, a blank row
      EXPECT_NE(note.find("　" + method1), std::string::npos) << note;
    }
    EXPECT_TRUE(testsupport::RenderPicture(k, "autolayout_results_cost.png"));
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(script.Unused(), "");
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
}

namespace {

// Field of case row `row` of a page of the list (any row form).
const std::string* ListRowField(const report::Page& p, size_t row, const char* field) {
  std::vector<const report::PlacedForm*> rows;
  for (const report::PlacedForm& f : p.forms)
    if (f.formName.rfind("List_Row_", 0) == 0) rows.push_back(&f);
  return row < rows.size() ? rows[row]->FieldText(field) : nullptr;
}

}  // namespace

// The cost list by layout from the sample's results: printed without preview
// (to the PDF that stands in for the printer), previewed in landscape,
// written to Word with the wait window and its cancel; every output reads
// the rows as the window shows them.
TEST_F(Runner, CostListOnThePrinterInThePreviewAndInWord) {
  namespace fs = std::filesystem;
  const std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  ProjectFileRecords& rec = projectfile::Records();
  rec.CondChoice.IsetuEntyou = 50;  // priced anchors need a relocation length
  rec.CondChoice.IsDayConstruct = -1;
  rec.SortKeys[1] = {15, 0};
  rec.SortKeys[2] = {5, 0};
  rec.SortKeys[3] = {6, 0};
  shellsettings::Settings().PrintPageNo = true;
  const fs::path pdf = testsupport::PicturePath("costlist_printed.pdf");
  const fs::path doc = folder.Path() / "一覧表.docx";
  word::KorvelWord& wordLib = basWordOut::KorvelWord();
  std::vector<std::string> opened;
  sys::SetDocumentOpener([&](const std::string& f) {
    opened.push_back(f);
    return true;
  });
  bool seen = false;
  RunFlowStep2([&](frmKekka* k) {
    seen = true;
    ASSERT_EQ(k->Rows().size(), 90u);
    for (const char* b : {"CmdIchiranPrinter", "CmdIchiranPreview", "CmdIchiranWord"}) {
      auto* button = k->findChild<QPushButton*>(b);
      ASSERT_NE(button, nullptr) << b;
      EXPECT_TRUE(button->isEnabled()) << b;
    }

    // The printer: "金額" (kind 0), 90 cases on 1 + ceil(80 / 25) = 5 pages.
    setenv("KORVEL18_PRINT_PDF", pdf.string().c_str(), 1);
    fs::remove(pdf);
    ft::Click(k, "CmdIchiranPrinter");
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(report::QtOutputHost::LastPrintedPages(), 5);
    EXPECT_TRUE(k->isEnabled());
    EXPECT_FALSE(fs::exists(folder.Path() / "KorvelAuto" / "ANC_SET.rdf"));
    // The printed page names the method of its first case under the rows.
    {
      const std::string txt = (folder.Path() / "list.txt").string();
      ASSERT_EQ(std::system(("pdftotext -f 1 -l 1 '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
      const std::string page1 = testsupport::ReadAll(txt);
      EXPECT_NE(page1.find("※アンカー種別の工法"), std::string::npos) << page1;
      EXPECT_NE(page1.find(k->MethodOfRow(1)), std::string::npos) << k->MethodOfRow(1);
    }
    // The copy holds the rows in the order shown.
    ASSERT_EQ(k->IchiranText.size(), 90u);
    for (size_t r : {size_t{0}, size_t{41}, size_t{89}})
      for (int c : {2, 3, 7, 15, 31}) EXPECT_EQ(k->IchiranText[r][static_cast<size_t>(c)], k->Rows()[r][static_cast<size_t>(c)].text);

    // The preview: "金額＋施工日数" (kind 1), landscape, the shown rows.
    k->OptIchiranType[1]->setChecked(true);
    bool previewed = false;
    ft::OnNextModal([&](QWidget* d) {
      auto* v = dynamic_cast<report::PreviewWindow*>(d);
      ASSERT_NE(v, nullptr);
      previewed = true;
      const report::PageList& pages = v->JiveViewCtrl1->Pages();
      ASSERT_EQ(pages.pages.size(), 5u);
      EXPECT_GT(pages.paperWidth, pages.paperHeight);
      const std::string* tendon = ListRowField(pages.pages[0], 0, "KORVEL8");
      ASSERT_NE(tendon, nullptr);
      EXPECT_EQ(*tendon, k->Rows()[0][7].text);
      const std::string* no = ListRowField(pages.pages[1], 0, "番号");
      ASSERT_NE(no, nullptr);
      EXPECT_EQ(*no, "11");
      // The cheapest case first, with its days (kind 1).
      ASSERT_FALSE(k->Rows()[0][14].text.empty());
      const std::string* day = ListRowField(pages.pages[0], 0, "AncDay");
      ASSERT_NE(day, nullptr);
      EXPECT_EQ(*day, k->Rows()[0][28].text);
      EXPECT_EQ(ListRowField(pages.pages[0], 0, "danmen_anchor"), nullptr);
      EXPECT_TRUE(testsupport::RenderPicture(v, "costlist_preview.png"));
      ft::Click(v, "CmdClose");
    });
    ft::Click(k, "CmdIchiranPreview");
    EXPECT_TRUE(previewed);

    // Word, stopped from the wait window: no document, the window back.
    fs::remove(doc);
    QTimer timer;
    timer.setInterval(0);
    // Pressed once the document is being written.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QPushButton* b = WaitCancel();
      if (b && wordLib.GetState() == word::StateWriting) {
        timer.stop();
        b->click();
      }
    });
    timer.start();
    ft::ScriptFileDialog({QString::fromStdString(doc.string())});
    ft::Click(k, "CmdIchiranWord");
    timer.stop();
    EXPECT_EQ(basWordOut::State().WordOutCancelled, -1);
    EXPECT_FALSE(fs::exists(doc));
    EXPECT_TRUE(k->CmdClose->isEnabled());  // the busy state ended

    // Word to the end: saved where asked, then opened.
    ft::ScriptFileDialog({QString::fromStdString(doc.string())});
    ft::Click(k, "CmdIchiranWord");
    EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("工事費一覧表.docx"));
    EXPECT_EQ(opened, (std::vector<std::string>{doc.string()}));
    EXPECT_EQ(basWordOut::State().WordOutCancelled, 0);
    EXPECT_EQ(basWordOut::State().LastError, "");
    EXPECT_TRUE(fs::exists(doc));
    EXPECT_EQ(basWordOut::State().KekkaListPageCount, 5);
    EXPECT_NE(wordLib.PlainText().find(k->Rows()[89][7].text), std::string::npos);
    EXPECT_TRUE(k->CmdClose->isEnabled());

    EXPECT_TRUE(testsupport::RenderPicture(k, "costlist_results.png"));
  });
  sys::SetDocumentOpener({});
  EXPECT_TRUE(seen);
  EXPECT_EQ(script.Unused(), "");
  unsetenv("KORVEL18_PRINT_PDF");
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
}

// The result panel lists the shown case: one line per anchored row of the
// case with its free length, and the totals over them; per 10 m of slope
// each row has 10 / a anchors.
TEST_F(Runner, ShownCaseFillsTheLengthTables) {
  RunFlowStep2(Close);
  const auto& cases = autolayout::Results().run.cases;
  const int k = FirstFitCase(4);
  ASSERT_GE(k, 0);
  w->Index_Set(k);
  const autolayout::LayoutCase& c = cases[static_cast<size_t>(k)];
  ASSERT_EQ(w->SpdKekkaList->MaxRows(), 4);
  double free = 0, total = 0;
  for (const auto& r : c.rows) {
    free += r.freeLen;
    total += r.totalLen;
  }
  EXPECT_EQ(w->vaSpread2->GetText(1, 1), vb::CStr(free));
  EXPECT_EQ(w->vaSpread2->GetText(2, 1), vb::CStr(total));
  EXPECT_EQ(w->vaSpread2->GetText(1, 2), vb::Format(10 / c.a * free, "0.00"));
  EXPECT_EQ(w->vaSpread2->GetText(3, 2), c.thetaName);
  w->CmdReplace[0]->click();  // the result panel in place of the coordinates
  EXPECT_TRUE(w->SpdKekkaList->isVisible());
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "autolayout_length_tables.png"));
}
