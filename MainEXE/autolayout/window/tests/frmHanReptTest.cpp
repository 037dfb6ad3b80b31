// 反力体範囲別計算 from the results window over a small published run: the
// refusal of a case without a design, the range window's cells and totals
// from the case's estimates (worked by hand), costs not computed shown
// empty, the choice of a range, the sheet record, the preview and the Word
// output.
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <cstdlib>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/HanKeep.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Modal.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/grid/Grid.h"
#include "platform/selvo/Selvo.h"
#include "platform/system/Desktop.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
using namespace autolayout;

namespace {

constexpr int32_t NC = kCostNotComputed;

// Case 0: a = 2.5 m, 5 rows at 30 degrees over ranges 1 (2 rows) and 3
// (3 rows), a frame of 300 x 300 in both; case 1 the same without a design.
LayoutCase FrameCase(float force) {
  LayoutCase c;
  c.kekka.Kankaku = 2.5f;
  c.kekka.tatekankaku = 2.0f;
  c.kekka.AncRyoku = force;
  c.kekka.Anckeikaku = 30;
  c.kekka.Tendon = "E5-4";
  c.alpha = 30;
  c.hasResult = true;
  c.rangeRowCount.fill(-1);
  c.rangeRowCount[0] = 2;
  c.rangeRowCount[2] = 3;
  auto hani = std::make_shared<HaniKekkaSet>();
  for (int r : {0, 2}) {
    typHanHaniKekka& e = (*hani)[static_cast<size_t>(r)];
    e.Length1 = 0.5;
    e.Length2 = 0.75;
    e.BodyWidth = 300;
    e.BodyHeight = 300;
    e.Bars = "D13";
    e.BarCnt = 4;
    e.Stirrup = "D10";
    e.StirrupSpc = 150;
  }
  c.hani = hani;
  for (int i = 0; i < 5; ++i) {
    CaseRow row;
    row.rangeNo = static_cast<int16_t>(i < 2 ? 0 : 2);
    row.faceAngle = i < 2 ? 33.7 : 45.0;
    c.rows.push_back(row);
  }
  return c;
}

// Anchor rows 1..5: 250000, 251000, 252000, 253000, 254000 (1,260,000);
// frames 1,500,000 and 2,100,000; maintenance 12,000 a row (60,000).
std::array<typESTY_RESULT, 3> Estimates() {
  std::array<typESTY_RESULT, 3> e;
  e[0].lngSumAnc = 1260000;
  e[0].lngSumAncStep = {0, 250000, 251000, 252000, 253000, 254000};
  e[1].lngSumFrame = 3600000;
  e[1].lngSumFrameStep = {0, 1500000, 2100000};
  e[2].lngSumIjikanri = 60000;
  e[2].lngSumIjikanriStep = {0, 12000, 12000, 12000, 12000, 12000};
  return e;
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace hanrepttest {

struct HanRept : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::array<typESTY_RESULT, 3> est = Estimates();
  std::vector<std::string> opened;  // documents handed to the desktop
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    layoutcond::DataInit();
    ResultsInit();
    CurrentHanRept() = HanReptCase{};  // no range case of an earlier run
    ResetProjectToNew();
    ProjectFileRecords& r = projectfile::Records();
    r.HanInf.Type_Han = 0;  // cast-in-place frame
    r.HanInf.Han_Title = "現場打コンクリート枠";
    r.CondChoice.IsIjikanri = -1;
    RunResult run;
    run.cases = {FrameCase(300), FrameCase(0)};
    Publish(std::move(run));
    frmKekka::intSelectRow = 1;
    frmKekka::CaseCost = [](int) { return std::optional<CaseCost>{}; };
    frmKekka::CaseEstimate = [this](int) { return est; };
    sys::SetDocumentOpener([this](const std::string& p) {
      opened.push_back(p);
      return true;
    });
  }
  void TearDown() override {
    frmKekka::CaseCost = nullptr;
    frmKekka::CaseEstimate = nullptr;
    sys::SetDocumentOpener({});
    ft::ResetFileDialog();
    frmHanRept::OnWordWait = nullptr;
    ResultsInit();
    layoutcond::DataInit();
  }
  // The results window with case k ticked; then 反力体範囲別計算 and act
  // on the range window that opens (when given).
  void Open(int k, std::function<void(frmHanRept*)> act) {
    ft::OnNextModal([k, act](QWidget* d) {
      auto* w = qobject_cast<frmKekka*>(d);
      ASSERT_NE(w, nullptr);
      forms::Grid* base = w->SpreadBaseList;
      for (int r = 1; r <= base->MaxRows(); ++r) base->SetText(1, r, w->CaseOfRow(r) == k ? "1" : "0");
      if (act)
        ft::OnNextModal([act](QWidget* h) {
          auto* hw = qobject_cast<frmHanRept*>(h);
          ASSERT_NE(hw, nullptr);
          act(hw);
          if (hw->isVisible()) ft::Click(hw, "CmdClose");
        });
      ft::Click(w, "CmdHanryokutai");
      if (w->isVisible()) ft::Click(w, "CmdClose");
    });
    frmKekka::ShowForm(0);
  }
};

}  // namespace hanrepttest

using hanrepttest::HanRept;

TEST_F(HanRept, CaseWithoutDesignIsRefused) {
  ft::ScriptMsgBox({forms::vbOK});
  Open(1, nullptr);
  ASSERT_FALSE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "計算不能なデータのため、[反力体範囲別計算]には進めません｡ ");
  EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);
  EXPECT_EQ(CurrentHanRept().caseNo, -1);  // nothing was costed
}

TEST_F(HanRept, RangeRowsAndTotalsOfTheCase) {
  bool seen = false;
  Open(0, [&](frmHanRept* w) {
    seen = true;
    forms::Grid& g = *w->SprdList;
    EXPECT_EQ(w->windowTitle(), "反力体設置範囲別詳細　(現場打コンクリート枠)");
    EXPECT_EQ(w->Variant(), 1);
    // Range 1: 2 rows, 1 span; 250,000 + 251,000 = 501,000; maintenance
    // 2 x 12,000; 501,000 + 1,500,000 + 24,000 = 2,025,000.
    // Range 3: 3 rows, 2 spans; 759,000; 36,000; 2,895,000.
    struct {
      int row;
      const char *range, *spans, *an, *han, *iji, *sum;
    } rows[] = {{1, "1", "1", "501,000", "1,500,000", "24,000", "2,025,000"},
                {2, "3", "2", "759,000", "2,100,000", "36,000", "2,895,000"}};
    for (const auto& r : rows) {
      EXPECT_EQ(g.DisplayText(2, r.row), r.range);
      EXPECT_EQ(g.DisplayText(3, r.row), r.spans);
      EXPECT_EQ(g.DisplayText(4, r.row), "0.50");
      EXPECT_EQ(g.DisplayText(5, r.row), "0.75");
      EXPECT_EQ(g.DisplayText(14, r.row), r.an);
      EXPECT_EQ(g.DisplayText(15, r.row), r.han);
      EXPECT_EQ(g.DisplayText(16, r.row), r.iji);
      EXPECT_EQ(g.DisplayText(17, r.row), r.sum);
    }
    EXPECT_EQ(g.DisplayText(12, 2), "45.0");
    EXPECT_EQ(g.DisplayText(13, 2), "15.0");  // 90 - (30 + 45)
    EXPECT_EQ(g.DisplayText(3, 3), "");
    // Totals: 1,260,000 + 3,600,000 + 60,000 = 4,920,000.
    EXPECT_EQ(g.DisplayText(1, 11), "合 計   ");
    EXPECT_EQ(g.DisplayText(14, 11), "1,260,000");
    EXPECT_EQ(g.DisplayText(15, 11), "3,600,000");
    EXPECT_EQ(g.DisplayText(16, 11), "60,000");
    EXPECT_EQ(g.DisplayText(17, 11), "4,920,000");
    EXPECT_EQ(w->imNumber1->Text(), "2.50");
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->LblToritukekaku[0]->isHidden());
    EXPECT_TRUE(w->LblSemiSquer45do->isHidden());
    EXPECT_EQ(g.GetText(1, 1), "1");
    // No reaction-body settings to go on to: greyed with the tooltip.
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->Command4->toolTip(), "この機能はまだ利用できません。");
    EXPECT_TRUE(testsupport::RenderPicture(w, "hanrept_frame.png"));
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(CurrentHanRept().caseNo, 0);
  // The frame drawing got the case's anchor values.
  EXPECT_EQ(SelvoDataObject()->Text("Tendon").value_or("?"), "E5-4");
  EXPECT_EQ(SelvoDataObject()->Text("Anckeikaku").value_or("?"), "30");
}

TEST_F(HanRept, ReportOutputHandsTheTickedRangeOver) {
  struct Call {
    int range;
    float force;
    float width;
    std::string selected;
  };
  std::vector<Call> calls;
  frmHanRept::HanReportStep = [&](int range, const typHanInf& han, const typHan2Inf&, const std::string& selected) {
    calls.push_back({range, han.SekkeiAnchor, han.DanmenKeijou[1][1], selected});
  };
  Open(0, [&](frmHanRept* w) {
    EXPECT_TRUE(w->CmdHanReportOut->isEnabled());
    // Row 2 shows range 3 (engine range 2).
    forms::Grid& g = *w->SprdList;
    g.SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
    ft::Click(w, "CmdHanReportOut");
    // A row without a range hands nothing over.
    g.SetText(1, 4, "1");
    w->SprdList_ButtonClicked(1, 4, 1);
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(w, "CmdHanReportOut");
    EXPECT_TRUE(w->isVisible());  // the range window stays open
  });
  frmHanRept::HanReportStep = nullptr;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].range, 2);
  EXPECT_FLOAT_EQ(calls[0].force, 300);
  EXPECT_FLOAT_EQ(calls[0].width, 300);
  EXPECT_EQ(calls[0].selected, "D13");
}

TEST_F(HanRept, CostsNotComputedAreEmptyAndMaintenanceLeftOut) {
  projectfile::Records().CondChoice.IsIjikanri = 0;
  est[1].lngSumFrame = NC;  // reaction bodies not priced
  Open(0, [&](frmHanRept* w) {
    forms::Grid& g = *w->SprdList;
    EXPECT_EQ(g.DisplayText(14, 1), "501,000");
    EXPECT_EQ(g.DisplayText(15, 1), "");
    EXPECT_EQ(g.DisplayText(17, 1), "");
    EXPECT_EQ(g.DisplayText(14, 11), "1,260,000");
    EXPECT_EQ(g.DisplayText(15, 11), "");
    EXPECT_EQ(g.DisplayText(17, 11), "");
    // Without maintenance column 16 is hidden and holds "-".
    EXPECT_TRUE(g.ColHidden(16));
    for (int r : {1, 2, 11}) EXPECT_EQ(g.DisplayText(16, r), "-") << r;
    EXPECT_DOUBLE_EQ(g.ColWidth(14) / g.ColWidth(4), 10.5 / 7.5);  // wider without the maintenance column
  });
}

TEST_F(HanRept, ChoosingARange) {
  Open(0, [&](frmHanRept* w) {
    forms::Grid& g = *w->SprdList;
    // Ticking row 2 clears row 1.
    g.SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
    EXPECT_EQ(g.GetText(1, 1), "0");
    EXPECT_EQ(w->CheckedRow(), 2);
    EXPECT_EQ(w->ChosenRange(), 1);
    // A row below the case's ranges.
    g.SetText(1, 5, "1");
    w->SprdList_ButtonClicked(1, 5, 1);
    ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(w->ChosenRange(), -1);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択したチェックは範囲外です。指定し直してください。");
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, "選択エラー");
    // The only ticked row unticked.
    g.SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
    g.SetText(1, 2, "0");
    ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(w->ChosenRange(), -1);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択対象がチェックされていません。1つ選択してください。");
  });
}

TEST_F(HanRept, SheetPreviewAndWord) {
  layoutcond::State().IsToritukekakuLimit = -1;
  layoutcond::State().ToritukekakuLimit = 30;
  testsupport::TempDir out;
  const std::string docx = (out.Path() / "range.docx").string();
  const QString answer = QString::fromStdString(docx);
  Open(0, [&](frmHanRept* w) {
    EXPECT_FALSE(w->LblToritukekaku[0]->isHidden());
    EXPECT_EQ(w->imNToritukekaku->Text(), "30.0");
    bool previewed = false;
    ft::OnNextModal([&](QWidget* p) {
      previewed = p->objectName() == "frmPreview";
      if (auto* pw = qobject_cast<report::PreviewWindow*>(p)) {
        EXPECT_EQ(pw->JiveViewCtrl1->Pages().pages.size(), 1u);
        EXPECT_TRUE(report::SavePagePng(pw->JiveViewCtrl1->Pages(), 0,
                                        QString::fromStdString(testsupport::PicturePath("hanrept_page.png").string()), 110));
      }
      p->close();
    });
    ft::Click(w, "CmdPrint(0)");
    EXPECT_TRUE(previewed);
    const typHanRangeSheet& s = HanRangeSheetData();
    EXPECT_EQ(s.Title, "(現場打コンクリート枠)");
    EXPECT_EQ(s.Kankaku, "2.50");
    EXPECT_EQ(s.IsToritukekaku, -1);
    EXPECT_EQ(s.Rows[2].TateSpan, "2");
    EXPECT_EQ(s.Rows[2].cost.Goukei, "2,895,000");
    EXPECT_EQ(s.Rows[3].TateSpan, "");
    EXPECT_EQ(s.Total.Goukei, "4,920,000");
    // The work file of the preview is not left behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "KorvelAuto" / "ANC_SET.rdf"));

    // 範囲別一覧印刷: the one page on the printer (a PDF here).
    const std::string pdf = (out.Path() / "printed.pdf").string();
    setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
    ft::Click(w, "CmdPrint(1)");
    unsetenv("KORVEL18_PRINT_PDF");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(report::QtOutputHost::LastPrintedPages(), 1);

    // Word: asked where, under the report's name; written there and opened.
    ft::ScriptFileDialog({answer});
    ft::Click(w, "CmdWordOut");
    EXPECT_TRUE(std::filesystem::exists(docx));
    testsupport::KeepCopy(docx, "range.docx");
    // Across the page, as its template is: the sixteen columns keep their
    // amounts on one line.
    EXPECT_NE(testsupport::ReadZipEntry(docx, "word/document.xml").find(R"(w:orient="landscape")"), std::string::npos);
    EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("範囲別一覧.docx"));
    EXPECT_EQ(opened, (std::vector<std::string>{docx}));
    EXPECT_FALSE(w->IsBusy());
    EXPECT_TRUE(w->FrameButton->isEnabled());

    // Closing is refused while the output runs.
    std::filesystem::remove(docx);
    bool stayed = false;
    frmHanRept::OnWordWait = [&](forms::WaitWindow&) {
      w->close();
      stayed = w->isVisible() && w->IsBusy();
    };
    ft::ScriptFileDialog({answer});
    ft::Click(w, "CmdWordOut");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(std::filesystem::exists(docx));

    // Cancel in the wait window: no document, the window is usable again.
    std::filesystem::remove(docx);
    frmHanRept::OnWordWait = [](forms::WaitWindow& wait) { wait.PressCancel(); };
    ft::ScriptFileDialog({answer});
    ft::Click(w, "CmdWordOut");
    EXPECT_FALSE(std::filesystem::exists(docx));
    EXPECT_TRUE(w->FrameButton->isEnabled());
    // A cancelled save dialog: nothing is written.
    frmHanRept::OnWordWait = [](forms::WaitWindow&) { ADD_FAILURE() << "output started"; };
    ft::ScriptFileDialog({std::nullopt});
    ft::Click(w, "CmdWordOut");
    EXPECT_FALSE(std::filesystem::exists(docx));

    // A document that cannot be written is said as it is, never passed
    // over nor taken for a missing template; nothing is opened.
    frmHanRept::OnWordWait = {};
    const size_t openedBefore = opened.size();
    std::filesystem::create_directory(out.Path() / "taken.docx");  // a folder where the file should go
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {out.Path() / "gone" / "range.docx", "がありません。"}, {out.Path() / "taken.docx", "を書き込めません。"}};
    for (const auto& [target, said] : cases) {
      ft::ScriptFileDialog({QString::fromStdString(target.string())});
      ft::ScriptMsgBox({forms::vbOK});
      const size_t shown = ft::ShownMsgBoxes().size();
      ft::Click(w, "CmdWordOut");
      ASSERT_EQ(ft::ShownMsgBoxes().size(), shown + 1) << target;
      const std::string text = ft::ShownMsgBoxes().back().text.toStdString();
      EXPECT_NE(text.find(said), std::string::npos) << text;
      EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbExclamation);
      EXPECT_EQ(opened.size(), openedBefore);
      EXPECT_TRUE(w->FrameButton->isEnabled());
    }
  });
}

// A gravitational project's run holds its design force in tf: the printed
// sheet names that unit, as the window's own label does.
TEST_F(HanRept, GravitationalSheetNamesTheForceUnit) {
  mdlMain::Project().SIUnitFlag = 0;
  std::string unit = "(not printed)";
  Open(0, [&](frmHanRept* w) {
    ft::OnNextModal([&](QWidget* p) {
      if (auto* pw = qobject_cast<report::PreviewWindow*>(p))
        for (const report::Page& pg : pw->JiveViewCtrl1->Pages().pages)
          for (const report::PlacedForm& f : pg.forms)
            if (const std::string* t = f.FieldText("設計アンカー力単位")) unit = *t;
      p->close();
    });
    ft::Click(w, "CmdPrint(0)");
  });
  EXPECT_EQ(unit, "(tf/本)");
  mdlMain::Project().SIUnitFlag = 1;
}

TEST_F(HanRept, SecondaryProductTurnedByFortyFiveDegrees) {
  projectfile::Records().HanInf.Type_Han = 6;  // a precast product
  layoutcond::State().AutoCalcHan2.IsSemiSquare45do = -1;
  Open(0, [&](frmHanRept* w) {
    EXPECT_EQ(w->Variant(), 3);
    EXPECT_FALSE(w->LblSemiSquer45do->isHidden());
    for (int c = 7; c <= 11; ++c) EXPECT_TRUE(w->SprdList->ColHidden(c)) << c;
    ft::OnNextModal([](QWidget* p) { p->close(); });
    ft::Click(w, "CmdPrint(0)");
    EXPECT_EQ(HanRangeSheetData().IsSemiSquer, -1);
  });
  // Not turned: the note stays hidden.
  layoutcond::State().AutoCalcHan2.IsSemiSquare45do = 0;
  Open(0, [&](frmHanRept* w) { EXPECT_TRUE(w->LblSemiSquer45do->isHidden()); });
}

// "反力体設定へ（詳細計算)" on range 3 (engine range 2) of the frame case:
// No leaves every record and window as it was; Yes writes the range into
// the project's reaction-body records as the detailed design starts from
// them, closes the range and results windows and marks the records to be
// kept by the automatic-calculation window.
TEST_F(HanRept, DetailedDesignOfARange) {
  frmHanRept::HanDesignStep = true;
  layoutcond::State().AutoCalcHanN.D1 = 90;
  layoutcond::State().AutoCalcHanH.D1 = 75;
  layoutcond::State().AutoCalcHanH.KasouhariType = 1;
  // The case's range 3 and the anchor it used (PC strand, method 7: plate
  // kind 3).
  LayoutCase c = FrameCase(300);
  {
    auto hani = std::make_shared<HaniKekkaSet>(*c.hani);
    typHanHaniKekka& e = (*hani)[2];
    e.RowSpanCount = 2;
    e.HanSpanCount = 4;
    e.Spacing = {2.0, 2.5};
    e.LeftOverhang = 0.4;
    e.RightOverhang = 0.45;
    e.BodyWidth = 350;
    e.BodyHeight = 320;
    e.DanmenKeijou1 = 3;
    e.DanmenKeijou2 = 4;
    e.DanmenCommon = std::make_shared<CDataDanmenCommon>();
    e.DanmenCommon->MinKaburi = 77;
    c.hani = hani;
  }
  c.quantity.TDCODENUM = 1;
  c.quantity.TDMECODENUM = 7;
  c.quantity.TDSTCODE = 5;
  c.quantity.TDSTNUMCODE = 6;
  c.quantity.intTdPltLeg = 250;
  RunResult run;
  run.cases = {c, FrameCase(0)};
  Publish(std::move(run));
  const ProjectFileRecords& rec = projectfile::Records();
  auto tickRange3 = [](frmHanRept* w) {
    w->SprdList->SetText(1, 2, "1");
    w->SprdList_ButtonClicked(1, 2, 1);
  };

  // No: nothing changes, both windows stay.
  const typHanInf before = rec.HanInf;
  const typHan2Inf before2 = rec.Han2Inf;
  autocalckeep::State().KeepHan_flag = 0;
  frmKekka::LeaveRequest = frmKekka::Leave::None;
  bool resultsOpen = false;
  Open(0, [&](frmHanRept* w) {
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Command4->toolTip(), "");
    tickRange3(w);
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "hanrept_design.png"));
    ft::ScriptMsgBox({forms::vbNo});
    ft::Click(w, "Command4");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\n");
    EXPECT_EQ(ft::ShownMsgBoxes().back().buttons, forms::vbYesNo);
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);
    EXPECT_TRUE(w->isVisible());
    resultsOpen = w->parentWidget() && w->parentWidget()->isVisible();
  });
  EXPECT_TRUE(resultsOpen);
  EXPECT_TRUE(rec.HanInf == before);
  EXPECT_TRUE(rec.Han2Inf == before2);
  EXPECT_EQ(autocalckeep::State().KeepHan_flag, 0);
  EXPECT_EQ(frmKekka::LeaveRequest, frmKekka::Leave::None);

  // Yes, for a cast-in-place frame (Kouzou 0), a frame built the other way
  // (Kouzou 1) and a flat block (Type_Han 2): the overhangs by type.
  struct Case {
    const char* what;
    int16_t typeHan, kouzou;
    float w31, w32, w41, w42;  // WakuKeijou (3,1), (3,2), (4,1), (4,2)
    float shiatsu13;
  } cases[] = {
      // Top 0.5 and bottom 0.75 (Length1, Length2), left 0.4, right 0.45.
      {"frame", 0, 0, 0.5f, 0.4f, 0.75f, 0.45f, 90},
      {"frame, Kouzou 1", 0, 1, 0.45f, 0.4f, 0.45f, 0.4f, 90},
      // A block's overhangs are half its sizes: 0.5 / 2, 0.75 / 2.
      {"flat block", 2, 0, 0.25f, 0.375f, 0.25f, 0.375f, 75},
  };
  for (const Case& k : cases) {
    ProjectFileRecords& r = projectfile::Records();
    r.HanInf.Type_Han = k.typeHan;
    r.HanInf.Kouzou = k.kouzou;
    r.HanInf.Shiatsu[1][2] = 99;
    r.HanInf.PHaba = 99;
    r.HanInf.PPlate = 0;
    autocalckeep::State().KeepHan_flag = 0;
    frmKekka::LeaveRequest = frmKekka::Leave::None;
    bool closed = false;
    Open(0, [&](frmHanRept* w) {
      tickRange3(w);
      ft::ScriptMsgBox({forms::vbYes});
      ft::Click(w, "Command4");
      closed = !w->isVisible();
    });
    EXPECT_TRUE(closed) << k.what;
    EXPECT_EQ(frmKekka::LeaveRequest, frmKekka::Leave::HanDesign) << k.what;
    EXPECT_EQ(autocalckeep::State().KeepHan_flag, -1) << k.what;
    const typHanInf& h = r.HanInf;
    EXPECT_FLOAT_EQ(h.SekkeiAnchor, 300) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[1][1], 2) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[1][2], 4) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[2][1], 2.0f) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[2][2], 2.5f) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[3][1], k.w31) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[3][2], k.w32) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[4][1], k.w41) << k.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[4][2], k.w42) << k.what;
    // Section: width 350 in both directions, height 320, the third values.
    EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 350) << k.what;
    EXPECT_FLOAT_EQ(h.DanmenKeijou[1][2], 350) << k.what;
    EXPECT_FLOAT_EQ(h.DanmenKeijou[2][1], 320) << k.what;
    EXPECT_FLOAT_EQ(h.DanmenKeijou[3][1], 3) << k.what;
    EXPECT_FLOAT_EQ(h.DanmenKeijou[3][2], 4) << k.what;
    // The detailed design sets no plate leg (the report output would take 250).
    EXPECT_FLOAT_EQ(h.Shiatsu[1][2], 0) << k.what;
    EXPECT_FLOAT_EQ(h.PHaba, 0) << k.what;
    EXPECT_FLOAT_EQ(h.Shiatsu[1][3], k.shiatsu13) << k.what;
    EXPECT_EQ(h.PPlate, 3) << k.what;  // steel kind 1 with method 7
    const typSelectAncIndex& ix = r.Han2Inf.AutoCalcAncIndex;
    EXPECT_EQ(ix.IndexKouzai, 1) << k.what;
    EXPECT_EQ(ix.IndexKouhou, 7) << k.what;
    EXPECT_EQ(ix.IndexKikaku, 5) << k.what;
    EXPECT_EQ(ix.IndexYobina, 6) << k.what;
    EXPECT_EQ(ix.IndexPlate, -1) << k.what;
    EXPECT_EQ(ix.IndexNut, -1) << k.what;
    EXPECT_TRUE(r.Han2Inf.SelectAncIndex == ix) << k.what;
    // The range's section values, copied into the project's own object.
    const auto& mine = mdlMain::Project().DanmenCommon;
    EXPECT_FLOAT_EQ(mine->MinKaburi, 77) << k.what;
    EXPECT_NE(mine.get(), CurrentHanRept().hani[2].DanmenCommon.get()) << k.what;
  }
  // A secondary product (Type_Han 6): the records are written, the
  // project's section objects are left alone.
  projectfile::Records().HanInf.Type_Han = 6;
  mdlMain::Project().DanmenCommon->MinKaburi = 11;
  Open(0, [&](frmHanRept* w) {
    tickRange3(w);
    ft::ScriptMsgBox({forms::vbYes});
    ft::Click(w, "Command4");
  });
  EXPECT_EQ(frmKekka::LeaveRequest, frmKekka::Leave::HanDesign);
  EXPECT_FLOAT_EQ(rec.HanInf.SekkeiAnchor, 300);
  EXPECT_FLOAT_EQ(mdlMain::Project().DanmenCommon->MinKaburi, 11);
  frmHanRept::HanDesignStep = false;
  frmKekka::LeaveRequest = frmKekka::Leave::None;
  autocalckeep::State().KeepHan_flag = 0;
}
