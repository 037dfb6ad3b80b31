// The results window's quantity take-off of a case, the hand-back file of
// the designated case, the selection-conditions report and the size table,
// on the sample project's automatic calculation.
#include <cmath>

#include <QtCore/QFileInfo>

#include "platform/system/Desktop.h"
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"
#include "MainEXE/interchange/ConectXML.h"
#include "platform/xml/xml.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/report/ReportView.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"

namespace {

void Tick(forms::Grid* base, int row) {
  for (int r = 1; r <= base->MaxRows(); ++r) {
    base->SetCol(1);
    base->SetRow(r);
    base->SetValue(r == row ? "1" : "0");
  }
  emit base->ButtonClicked(1, row, 1);
}

std::string HandBackText(const std::filesystem::path& file) {
  xml::Document d;
  d.LoadBytes(testsupport::ReadAll(file));
  return d.Xml();
}

std::string Element(const std::string& xml, const std::string& name) {
  const std::string open = "<" + name + ">";
  const size_t a = xml.find(open);
  if (a == std::string::npos) return "(none)";
  const size_t b = xml.find("</" + name + ">", a);
  return xml.substr(a + open.size(), b - a - open.size());
}

double Round1(double v) { return std::floor(v * 10 + 0.5) / 10; }

}  // namespace

// "数量計算（アンカー工）": refused without a tick and for a case without an
// anchorage length; Cancel in the soil dialog changes nothing; after OK the
// project's quantity conditions hold the case, one row per anchor row adding
// up to its anchor length to 0.1 m, and the quantity window follows.
TEST_F(Runner, QuantityTakeOffOfTheTickedCase) {
  ProjectData& p = mdlMain::Project();
  int opened = 0;
  // The quantity window as the main window opens it, on the filled conditions.
  w->hooks.OpenQuantity = [&] {
    ++opened;
    ft::OnNextModal([&](QWidget* d) {
      d->resize(1100, 760);
      EXPECT_TRUE(testsupport::RenderPicture(d, "quantity_from_case.png"));
      d->close();
    });
    suuryouwin::frmSuuryouJyouken::ShowForm(p.SuuryouJyouken, nullptr);
  };
  const std::shared_ptr<CDataSuuryouJyouken> before = p.SuuryouJyouken;
  int chosen = -1;
  RunFlowStep2([&](frmKekka* k) {
    EXPECT_TRUE(ft::Child(k, "CmdAncSuuryouList")->isEnabled());
    forms::Grid* base = k->SpreadBaseList;
    Tick(base, 1);
    base->SetCol(1);
    base->SetRow(1);
    base->SetValue("0");
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdAncSuuryouList");
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, "選択エラー");

    auto& cases = autolayout::Results().run.cases;
    int designed = 0;
    for (int r = 1; r <= base->MaxRows() && designed == 0; ++r) {
      const auto& c = cases[static_cast<size_t>(k->CaseOfRow(r))];
      if (c.kekka.ErrNo == 0 && c.kekka.AncRyoku != 0 && c.kekka.Kettei_La != 0 && c.hasQuantity && c.rows.size() > 1)
        designed = r;
    }
    ASSERT_GT(designed, 0);
    // A force but no anchorage length: still refused.
    const int failed = designed == 1 ? 2 : 1;
    TypKekka& f = cases[static_cast<size_t>(k->CaseOfRow(failed))].kekka;
    f.AncRyoku = 100;
    f.Kettei_La = 0;
    Tick(base, failed);
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(k, "CmdAncSuuryouList");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, "計算不能なデータのため、[数量計算(アンカー工)]には進めません。");
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);

    Tick(base, designed);
    chosen = k->CaseOfRow(designed);
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->objectName(), "DlgSuuryouDoshitsu");
      ft::Click(d, "CancelButton");
    });
    ft::Click(k, "CmdAncSuuryouList");
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(p.SuuryouJyouken, before);
    ft::OnNextModal([](QWidget* d) { ft::Click(d, "OKButton"); });
    ft::Click(k, "CmdAncSuuryouList");
  });
  EXPECT_EQ(script.Unused(), "");
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(w->isVisible());
  const autolayout::LayoutCase& c = autolayout::Results().run.cases[static_cast<size_t>(chosen)];
  const CDataSuuryouJyouken& q = *p.SuuryouJyouken;
  EXPECT_EQ(q.KouzaiIndex, c.quantity.TDCODENUM);
  EXPECT_EQ(q.KikakuIndex, c.quantity.TDSTCODE);
  EXPECT_FLOAT_EQ(q.Td, c.quantity.Sgl_Td[1]);
  EXPECT_DOUBLE_EQ(q.La, c.quantity.Sgl_FixL);
  EXPECT_EQ(q.Ashiba, vb::kNotEnteredSng);
  // The case's anchor data stay the project's.
  EXPECT_FLOAT_EQ(p.MainAncInf.sngGHInterval, static_cast<float>(c.a));
  EXPECT_EQ(p.MainAncInf.intGPlateNum, c.m);
  ASSERT_EQ(q.AnctyouList->count(), c.quantity.Int_StepNumAnc);
  ASSERT_EQ(static_cast<size_t>(q.AnctyouList->count()), c.rows.size());
  for (int o = 1; o <= q.AnctyouList->count(); ++o) {
    // The row's soil lengths (to the mm, as the cost records hold them)
    // and the allowance at the head make its anchor length.
    const autolayout::CaseRow& row = c.rows[static_cast<size_t>(o - 1)];
    double len = row.soil[11];
    for (size_t j = 1; j <= 10; ++j) len += std::round(row.soil[j] * 1000) / 1000;
    const CDataAncTyouItem& item = *q.AnctyouList->item(o);
    double parts = item.HanPlateAtusa;
    for (double s : item.SakukouList())
      if (s != vb::kNotEnteredDbl) parts += s;
    EXPECT_NEAR(parts, Round1(len), 1e-6) << o;
    EXPECT_NEAR(item.AnchorTyou(), Round1(len), 1e-6) << o;
  }
}

// The hand-back file follows the designated case: written when the window
// shows it and when a row is ticked, deleted on untick and on close; with
// no records nothing is written.
TEST_F(Runner, HandBackFileFollowsTheDesignatedCase) {
  const std::filesystem::path file = folder.Path() / "tmpTVEKInput.xml";
  RunFlowStep2([&](frmKekka* k) {
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto& cases = autolayout::Results().run.cases;
    auto check = [&](int row) {
      const autolayout::LayoutCase& c = cases[static_cast<size_t>(k->CaseOfRow(row))];
      const std::string x = HandBackText(file);
      EXPECT_EQ(Element(x, "Td_v17"), vb::CStr(vb::FormatRound(c.kekka.AncRyoku, 2))) << row;
      EXPECT_EQ(Element(x, "SuiheiKankaku"), vb::CStr(vb::FormatRound(c.a, 2))) << row;
      EXPECT_EQ(Element(x, "JiyutyoCount"), std::to_string(c.rows.size())) << row;
    };
    check(k->GetCheckedRow());
    forms::Grid* base = k->SpreadBaseList;
    int other = 0;
    for (int r = 2; r <= base->MaxRows() && other == 0; ++r)
      if (cases[static_cast<size_t>(k->CaseOfRow(r))].kekka.AncRyoku !=
          cases[static_cast<size_t>(k->CaseOfRow(1))].kekka.AncRyoku)
        other = r;
    ASSERT_GT(other, 0);
    Tick(base, other);
    check(other);
    k->UpdateKekkaXml(other, true);
    EXPECT_FALSE(std::filesystem::exists(file));
    k->UpdateKekkaXml(other, false);
    check(other);
    // No records: nothing is written.
    std::filesystem::remove(file);
    CDataTVEKKekkaList saved;
    saved.Copy(ConectXML::KekkaList());
    ConectXML::KekkaList().InitData();
    k->UpdateKekkaXml(other, false);
    EXPECT_FALSE(std::filesystem::exists(file));
    ConectXML::KekkaList().Copy(saved);
    k->UpdateKekkaXml(other, false);
    EXPECT_TRUE(std::filesystem::exists(file));
  });
  EXPECT_EQ(script.Unused(), "");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The selection conditions without a ticked case: the page previewed and
// printed (to the PDF a printer-less run writes), its Word form written
// with the busy state ended; the size table of a secondary product opens
// for viewing.
TEST_F(Runner, SelectionConditionsAndSizeTable) {
  ProjectData& p = mdlMain::Project();
  p.DataCheck->SetZairyouType({true, false, true});
  p.DataCheck->SetKataType({false, true});
  const std::filesystem::path pdf = testsupport::PicturePath("select_conditions.pdf");
  std::filesystem::remove(pdf);
  const std::filesystem::path docx = folder.Path() / "senteijyouken.docx";
  std::vector<std::string> opened;
  sys::SetDocumentOpener([&](const std::string& f) {
    opened.push_back(f);
    return true;
  });
  RunFlowStep2([&](frmKekka* k) {
    forms::Grid* base = k->SpreadBaseList;
    for (int r = 1; r <= base->MaxRows(); ++r) {
      base->SetCol(1);
      base->SetRow(r);
      base->SetValue("0");
    }
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(ft::Child(k, QString("CmdAncJyouken(%1)").arg(i))->isEnabled()) << i;
    int pages = 0;
    std::string firstPart, marks;
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(d->objectName(), "frmPreview");
      auto* v = qobject_cast<report::PreviewWindow*>(d);
      ASSERT_NE(v, nullptr);
      pages = v->JiveViewCtrl1->ViewPageCount();
      const auto drawn = v->JiveViewCtrl1->Pages().pages.at(0).FormsNamed("選定条件.jfm");
      if (drawn.size() > 2) {
        firstPart = drawn[1]->part;
        for (const char* f : {"Check1", "Check2", "Check3"}) marks += drawn[1]->FieldText(f) ? "o" : "-";
        marks += drawn[2]->part;
      }
      d->close();
    });
    ft::Click(k, "CmdAncJyouken(1)");
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(firstPart, "1");
    EXPECT_EQ(marks, "o-o2");  // types 1 and 3 of the first group; the second group has its marks

    setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
    ft::Click(k, "CmdAncJyouken(2)");
    unsetenv("KORVEL18_PRINT_PDF");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(k->isEnabled());

    ft::ScriptFileDialog({QString::fromStdString(docx.string())});
    ft::Click(k, "CmdAncJyouken(0)");
    EXPECT_TRUE(std::filesystem::exists(docx));
    EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("選定条件.docx"));
    EXPECT_EQ(opened, (std::vector<std::string>{docx.string()}));
    EXPECT_TRUE(ft::Child(k, "CmdClose")->isEnabled());  // the busy state ended

    // A secondary product shows its size table for viewing.
    EXPECT_TRUE(ft::Child(k, "CmdNijiList")->isEnabled());
    const int16_t saved = projectfile::Records().HanInf.Type_Han;
    projectfile::Records().HanInf.Type_Han = 6;
    QString shown;
    ft::OnNextModal([&](QWidget* d) {
      shown = d->objectName();
      d->close();
    });
    k->CmdNijiList_Click();
    projectfile::Records().HanInf.Type_Han = saved;
    EXPECT_FALSE(shown.isEmpty());
  });
  sys::SetDocumentOpener({});
  EXPECT_EQ(script.Unused(), "");
}
