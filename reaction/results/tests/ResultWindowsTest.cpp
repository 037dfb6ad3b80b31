// The result screens driven headless through the facade, as the condition
// windows and the automatic layout open them; the grids are read by name.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QLabel>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"
#include "platform/report/ReportView.h"
#include "platform/selvo/Selvo.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/UserCtrls.h"
#include "platform/forms/SectionList.h"
#include "platform/testsupport/RenderCheck.h"
#include "reaction/conditions/frmCalc6.h"
#include "reaction/conditions/frmCalcBase.h"
#include "reaction/conditions/frmCalcZIVOV.h"
#include "reaction/conditions/frmStirrup.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "platform/testsupport/RenderCheck.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/results/DlgDBPlateNut.h"
#include "reaction/results/ResultCommon.h"
#include "reaction/results/frmGRRes3.h"
#include "reaction/results/frmRes1.h"
#include "reaction/results/frmResSec.h"
#include "reaction/results/frmResSeinou.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/tables/basKikaku.h"

namespace ft = forms::testing;
using vandra::g;

namespace {

// Keeps a picture of the screen and checks that its texts read whole, not
// cut and not drawn over each other.
void Snap(QWidget* w, const char* name, bool whole = true) {
  EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name;
  if (whole) { EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << name; }
}

// Opens a condition window (open), prepares it, clicks 計算 and expects the
// damaged-number message and no result screen; then キャンセル.
void ExpectCalcRefusesNumbers(const std::function<void(QWidget*)>& prepare, const std::function<void()>& open) {
  bool result = false;
  ft::OnNextModal([&](QWidget* calc) {
    prepare(calc);
    ft::OnNextModal([&](QWidget* w) {
      result = true;
      ft::CloseBox(w);
    });
    ft::ScriptMsgBox({0});
    ft::Click(calc, "cmdButton(0)");
    ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
    EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, QString::fromUtf8(hancalc::kNumbersMessage));
    EXPECT_EQ(forms::testing::ShownMsgBoxes().back().title, QStringLiteral("入力条件エラー"));
    ft::Click(calc, "cmdButton(2)");
  });
  open();
  EXPECT_FALSE(result);
}

// Keeps what the reaction-body component hands to the cost part.
struct CostSpy : hancalc::IHanGaisan {
  std::string file;
  int calls = 0;
  void Soukatsu_Show_fromHan() override {
    ++calls;
    std::ifstream in(hancalc::HanResPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    file = s.str();
  }
  void TankaUragome_Show_fromHan(int16_t&) override {}
  void SekouryouUragome_Show_fromHan(int16_t&) override {}
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    const size_t e = text.find("\r\n", at);
    out.push_back(text.substr(at, e - at));
    at = e + 2;
  }
  return out;
}

struct Screens : ::testing::Test {
  testsupport::TestProgramFolder prog;
  testsupport::TempDir userTemp, selvoDir;
  clsHanryoku han;
  CostSpy cost;
  typHanInf rec{};
  typHan2Inf rec2{};
  DataContener box;
  ft::ScriptSession script;

  std::vector<std::string> opened;  // documents handed to the desktop

  void SetUp() override {
    sys::SetDocumentOpener([this](const std::string& p) {
      opened.push_back(p);
      return true;
    });
    setenv("KORVEL18_USER_TEMP", userTemp.Str().c_str(), 1);
    setenv("KORVEL18_SELVO_DIR", selvoDir.Str().c_str(), 1);
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    vandra::DataInit();
    basKikaku::DataInit();
    han.MainEXEPath(prog.Path().string() + "/");
    han.DataPath(prog.Path().string() + "/HanData\\");
    han.clsGaisan(&cost);
    han.DataInit(rec, rec2);
    han.SIunit(true);
    hanwindows::Install();
  }
  void TearDown() override {
    sys::SetDocumentOpener({});
    unsetenv("KORVEL18_USER_TEMP");
    unsetenv("KORVEL18_SELVO_DIR");
  }

  // The worked slope frame: Td 200 kN, one 400 x 400 section with d 340,
  // two spans of 2.0 m and ends of 0.5 m both ways, bars D13 to D19, D10
  // stirrups of two legs at 100 to 300 mm (10 mm steps), cover 40, clear
  // spacing 25, box-out 90: Mmax = 34.02 kN.m, Smax = 85.04 kN.
  void WorkedFrame() {
    rec.Type_Han = 0;
    rec.WakuCalcType = 1;
    rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = 200;
    rec.Kouzou = 0;
    rec.Type_w = 1;
    rec.Type_lh = rec.Type_lw = 0;
    rec.Type_Mmax = rec.Type_Smax = 2;
    rec.Type_SendanOuryoku = 0;  // τ = S / (b d), as worked below
    rec.Type_SmaxSyousa = 0;
    rec.SmaxSyousa = 0;
    for (int b = 1; b <= 2; ++b) {
      rec.WakuKeijou[1][b] = 2;
      rec.WakuKeijou[2][b] = 2.0f;
      rec.WakuKeijou[3][b] = 0.5f;
      rec.WakuKeijou[4][b] = 0.5f;
    }
    rec.DanmenKeijou[1][1] = 400;
    rec.DanmenKeijou[2][1] = 400;
    rec.DanmenKeijou[3][1] = 340;
    rec.Type_CalcHaitiLen = 1;
    rec.HaitiLenKeijyou[2][1] = 60;
    rec.Shiatsu[1][1] = 24;
    rec.Shiatsu[1][2] = 200;
    rec.Shiatsu[1][3] = 90;
    box.DanmenCommon->MinKaburi = 40;
    box.DanmenCommon->SuiheiAki = 25;
    box.DanmenCommon->StirrupMarume = 10;
    box.TekkinRange->IndexMin = 2;
    box.TekkinRange->IndexMax = 4;
    box.StirrupRange->IsSelect = vb::vbTrue;
    box.StirrupRange->IndexTekkin = 1;
    box.StirrupRange->num = 2;
    box.StirrupRange->MinLen = 100;
    box.StirrupRange->MaxLen = 300;
  }

  // A sprayed mortar frame of the limit-state verification (b = h = bh,
  // d = bh - 60, mortar 18 N/mm2, SD345) under the worked frame's loads.
  void LimitStateFrame(float td, float bh) {
    WorkedFrame();
    rec.Type_Han = 1;
    rec.WakuCalcType = 0;
    rec.FukitukeZai = "モルタル";
    rec.SekkeiAnchor = td;
    for (int j = 1; j <= 2; ++j) {
      rec.DanmenKeijou[1][j] = bh;
      rec.DanmenKeijou[2][j] = bh;
      rec.DanmenKeijou[3][j] = bh - 60;
    }
    rec.Type_CalcHaitiLen = 0;
    rec.HaitiLenKeijyou[1][1] = 220;
    box.DanmenCommon->MinKaburi = 30;
    box.DanmenCommon->StirrupMarume = 25;
    box.TekkinRange->IndexMin = 2;
    box.TekkinRange->IndexMax = 5;
    box.TekkinRange->MaxNum = vb::kNotEnteredInt;
    CDataSeinouKeisuu& k = *box.SeinouKeisuu;
    k.fck = 18;
    k.Ec = 22;
    k.Tekkin = k.Stirrup = "SD345";
    k.fyk = k.fwyk = 345;
    k.Es = 200;
    k.k1 = 1.0f;
    k.k2 = 0.9f;
    k.Ecsd = 150;
    k.TypeWa = 0;
    k.Sigmaa = 120;
    CDataGammaKeisuu& gk = *k.GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
      gk.SetGammaC(i, i == 1 ? 1.3f : 1.0f);
      gk.SetGammaS(i, 1.0f);
      gk.SetGammaa(i, 1.0f);
      gk.SetGammaf(i, i == 1 ? 1.2f : 1.0f);
      gk.SetGammai(i, i == 1 ? 1.2f : 1.0f);
    }
    for (int16_t i = 1; i <= 5; ++i) gk.SetGammab(i, i == 1 ? 1.15f : (i == 3 ? 1.1f : (i == 5 ? 1.0f : 1.3f)));
  }

  // The component's state as the frame calculation leaves it for the
  // limit-state screen (the record set beforehand): the box-out handed on,
  // the condition window's data objects, one bar size of the range, no size
  // preselected.
  void LimitStateScreenState(float boxOut, int16_t barRow) {
    g.HanInf.Shiatsu[1][3] = boxOut;
    g.Design.AncNukikei = boxOut;
    *g.Design.CurDanmenCommon = *box.DanmenCommon;
    *g.Design.CurTekkinRange = *box.TekkinRange;
    *g.Design.CurStirrupRange = *box.StirrupRange;
    g.Design.CurTekkinRange->IndexMin = g.Design.CurTekkinRange->IndexMax = barRow;
    *g.SeinouKeisuu = *box.SeinouKeisuu;
    g.SeinouKeisuu->GammaKeisuu = std::make_shared<CDataGammaKeisuu>(*box.SeinouKeisuu->GammaKeisuu);
    g.SelectTekkin.clear();
  }

  // The bodies worked by hand below (common values there).
  void HandWorkedBody(int16_t type, bool si, float td, float d, float q) {
    han.SIunit(si);
    WorkedFrame();
    rec.Type_Han = type;
    rec.SekkeiAnchor = td;
    if (si)
      rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
    else
      rec.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
    rec.Shiatsu[1][1] = si ? 24 : 240;
    box.DanmenCommon->MinKaburi = 30;
    box.TekkinRange->IndexMin = 2;
    box.TekkinRange->IndexMax = 3;
    box.TekkinRange->MaxNum = vb::kNotEnteredInt;
    const float h = type == hantype::Genba ? 400 : type == hantype::Heiban ? 250 : type == hantype::Universal ? 200 : 300;
    rec.DanmenKeijou[1][1] = 300;
    rec.DanmenKeijou[2][1] = h;
    rec.DanmenKeijou[3][1] = d;
    if (type == hantype::Genba) {
      rec.Kouzou = 1;
      rec.KajuuBuntan = 0;
      rec.Jiban = 5;
      rec.HariDan = 2.5f;
      rec.MmaxHosei = 1;
      rec.MmaxHoseiLimit = 1;
      rec.Type_SmaxSyousa = 1;
      rec.HaitiLenKeijyou[2][1] = 50;
      rec.WakuKeijou[3][1] = 1.5f;
      rec.WakuKeijou[4][1] = 2.0f;
      rec.WakuKeijou[3][2] = rec.WakuKeijou[4][2] = 0.75f;
    } else {
      const float arm = type == hantype::Heiban ? 1.0f : type == hantype::Universal ? 0.5f : 0.6f;
      for (int b = 1; b <= 2; ++b) {
        rec.WakuKeijou[1][b] = rec.WakuKeijou[2][b] = 0;
        rec.WakuKeijou[3][b] = rec.WakuKeijou[4][b] = arm;
      }
    }
    if (type == hantype::Heiban) {
      rec.Type_Harihaba = 0;
      rec.KasouHariLimit = 0;
      rec.Type_w = 3;
      rec.Type_MmaxSyousa = 2;
      rec.Type_SmaxSyousa = 1;
      box.TekkinRange->MaxNum = 4;
    }
    if (type == hantype::Universal) {
      rec.Type_Harihaba = 0;
      rec.KasouHariLimit = 0;
      rec.Type_w = 2;
      rec.Type_MmaxSyousa = rec.Type_SmaxSyousa = 1;  // at u / 2
      box.TekkinRange->MaxNum = 4;
    }
    if (type == hantype::Jyuji) {
      rec.Type_w = 1;
      rec.Type_MmaxSyousa = 1;
      rec.Type_SmaxSyousa = 2;
      rec.Type_CalcHaitiLen = 0;
      rec.HaitiLenKeijyou[1][1] = 200;
      rec.IsSiji = vb::vbTrue;
      rec.Siji = q;
    }
  }

  // Runs 計算 in the condition window and acts on the result screen.
  void WordOfTheAllowableScreen(QWidget* w);
  void ReportsOfThePrecastScreen(QWidget* w, const basKikaku::typNijiSizeRow& size);
  void ReportsOfTheZivovScreen(QWidget* w);
  void Calculate(const std::function<void(QWidget*)>& onResult) { CalculateFrom({}, onResult); }
  // The same, with a look at the condition window before 計算.
  void CalculateFrom(const std::function<void(QWidget*)>& onConditions, const std::function<void(QWidget*)>& onResult) {
    ft::OnNextModal([&](QWidget* calc) {
      if (onConditions) onConditions(calc);
      ft::OnNextModal([&](QWidget* result) {
        onResult(result);
        ft::CloseBox(result);
      });
      ft::Click(calc, "cmdButton(0)");  // 計算
      ft::Click(calc, "cmdButton(1)");  // OK
    });
    rec = han.ExecCalc(rec, rec2, box);
  }
};

std::string Cell(forms::Grid* g, int c, int r) { return g->GetText(c, r); }

// The text of a written Word document (its runs, without markup).
std::string DocText(const std::string& docx) {
  const std::string xml = testsupport::TempDir().Str() + ".xml";
  if (std::system(("unzip -p '" + docx + "' word/document.xml > '" + xml + "' 2>/dev/null").c_str()) != 0) return {};
  const std::string raw = testsupport::ReadAll(xml);
  std::filesystem::remove(xml);
  std::string out;
  bool tag = false;
  for (char c : raw) {
    if (c == '<') tag = true;
    else if (c == '>') tag = false;
    else if (!tag) out.push_back(c);
  }
  return out;
}
int32_t Fore(forms::Grid* g, int c, int r) {
  g->SetCol(c);
  g->SetRow(r);
  return g->ForeColor();
}
void Tick(forms::Grid* g, int r, bool on = true) {
  g->SetText(1, r, on ? "1" : "0");  // as the grid's click does
  emit g->ButtonClicked(1, r, on ? 1 : 0);
}

// Bar rows of the worked frame, worked by hand (SI, n = 15, σsa 180,
// σca 8, τa 0.39, τoa 1.6):
//   D13 (126.7 mm2, U 40): 2 and 4 bars fail σs (425.1, 218.0); 6 bars:
//     As 760.2, p = 1.9005 / 340 -> 0.0056, k = 0.334, j = 0.889,
//     σs = 34.02e6 / (760.2 x 0.889 x 340) = 148.06 -> 148.1,
//     σc = 148.1 / (0.334 / 0.0112 -> 29.82) -> 4.97,
//     τ = 85040 / (400 x 340) -> 0.626 > τa: stirrups carry it,
//     τo = 85040 / (6 x 40 x 340 x 0.889) / 2 -> 0.587,
//     Sc = 0.39 x 400 x 340 x 0.889 / 2 = 23576, S' = 61464,
//     s max = 2 x 71.33 x 180 x 340 x 0.889 / 61464 -> 126, used 120.
//   D16 (198.6 mm2, U 50): 4 bars: As 794.4, p 0.0058, k 0.339, j 0.887,
//     σs 142.1, σc 142.1 / 29.22 -> 4.87, τo 0.705, s max 125.
//   D19 (286.5 mm2, U 60): 4 bars: As 1146.0, p 0.0084, k 0.392, j 0.869,
//     σs 100.5, σc 100.5 / 23.33 -> 4.31, τo 0.600, s max 122.
// The Word document of a frame screen's button, saved as file: the save
// dialog proposes the report's title; the document's text.
std::string WordOf(QWidget* w, const char* button, const std::string& file) {
  ft::ScriptFileDialog({QString::fromStdString(file)});
  const size_t asked = ft::ShownFileDialogs().size();
  ft::Click(w, button);
  EXPECT_EQ(ft::ShownFileDialogs().size(), asked + 1) << button;
  if (ft::ShownFileDialogs().size() != asked + 1) return {};
  const bool list = std::string_view(button).starts_with("cmdReportList");
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(),
            list ? QStringLiteral("のり枠工の設計計算一覧表.docx") : QStringLiteral("のり枠工の設計計算報告書.docx"));
  // kept beside the pictures, to be opened in a word processor
  if (testsupport::KeepingPictures() && std::filesystem::exists(file))
    std::filesystem::copy_file(file, testsupport::PicturePath(std::filesystem::path(file).filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  return DocText(file);
}

// Word from the allowable-stress screen of the worked frame (D13 x 6
// chosen, D16 changed to two bars): the list of every grid row, staged from
// the grids, where the rows of a longer list kept from before are gone; the
// report of the chosen row; a cancelled save dialog and a cancel in the wait
// window write nothing.
void Screens::WordOfTheAllowableScreen(QWidget* w) {
  const std::string list = (prog.Path() / "list.docx").string(), docx = (prog.Path() / "report.docx").string();
  ASSERT_TRUE(ft::ChildAs<QWidget>(w, "cmdReportList(2)")->isEnabled());
  g.Results.PrnHariData[0].List[12].Tekkin = "D32";
  g.Results.PrnHariData[1].List[12].Tekkin = "D32";
  const std::string ltext = WordOf(w, "cmdReportList(2)", list), text = WordOf(w, "cmdReport(2)", docx);
  EXPECT_EQ(opened, (std::vector<std::string>{list, docx}));
  ASSERT_FALSE(ltext.empty());
  EXPECT_EQ(ltext.find('#'), std::string::npos) << ltext;
  EXPECT_EQ(ltext.find("D32"), std::string::npos) << "a row of the earlier list";
  // The grid rows in their order, with the grid's values and verdicts.
  size_t at = ltext.find("のり枠工の設計計算一覧表");
  for (const char* t : {"D13", "6", "760.2", "148.1", "4.97", "OK", "D16", "2", "275.4", "OUT", "D19", "4", "1146.0",
                        "100.5", "OK"}) {
    ASSERT_NE(at, std::string::npos) << t;
    at = ltext.find(t, at);
    EXPECT_NE(at, std::string::npos) << t;
  }
  EXPECT_NE(text.find("のり枠工の設計計算報告書"), std::string::npos);
  EXPECT_NE(text.find("148.1"), std::string::npos);
  EXPECT_NE(text.find("支圧応力度の検討"), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos);

  bool waited = false;
  hanreport::SetWordTarget({[&](forms::WaitWindow& ww) {
    waited = true;
    // The screen stays open while its document is written.
    EXPECT_TRUE(hanreport::WordRunning());
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ww.PressCancel();
  }});
  const std::string none = (prog.Path() / "none.docx").string();
  ft::ScriptFileDialog({std::nullopt});
  ft::Click(w, "cmdReport(2)");
  EXPECT_FALSE(waited) << "no wait window after a cancelled save dialog";
  ft::ScriptFileDialog({QString::fromStdString(none)});
  ft::Click(w, "cmdReportList(2)");
  EXPECT_TRUE(waited);
  hanreport::SetWordTarget({});
  EXPECT_FALSE(std::filesystem::exists(none));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Screens, AllowableStressScreenListsTheSizesChoosesAndChangesBars) {
  WorkedFrame();
  // Backfill on at 80 %, mortar 5 cm, two of the five size / price / output
  // rows entered, user prices, mortar row 2; ZIVOV cover 50 mm.
  CDataUragome& u = *box.Uragome;
  u.IsUragome = vb::vbTrue;
  u.Ritu = 80;
  u.SetMortarH = 5;
  u.TankaType = 1;
  u.RegMortarHIndex = 2;
  u.SetSizeList->SetItem(1, VbVariant::Long(300));
  u.SetPriceList->SetItem(1, VbVariant::Long(12000));
  u.SetDayList->SetItem(1, VbVariant::Single(2.5f));
  u.SetSizeList->SetItem(2, VbVariant::Long(500));
  u.SetPriceList->SetItem(2, VbVariant::Long(18500));
  u.SetDayList->SetItem(2, VbVariant::Single(1.75f));
  rec2.Zivov_c = 50;
  bool checked = false;
  Calculate([&](QWidget* w) {
    auto* f = qobject_cast<frmRes1*>(w);
    ASSERT_NE(f, nullptr);
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(0)");
    EXPECT_EQ(f->LblTd->text(), "200.0");
    EXPECT_EQ(f->LblMmax->text(), "34.02");
    EXPECT_EQ(f->LblSmax->text(), "85.04");
    EXPECT_TRUE(s->RowHidden(1)) << "D10 is outside the range";
    EXPECT_TRUE(s->RowHidden(5));
    const char* rows[3][9] = {{"D13", "6", "760.2", "148.1", "4.97", "0.626", "0.587", "D10", "120(126)"},
                              {"D16", "4", "794.4", "142.1", "4.87", "0.626", "0.705", "D10", "120(125)"},
                              {"D19", "4", "1146.0", "100.5", "4.31", "0.626", "0.600", "D10", "120(122)"}};
    for (int r = 2; r <= 4; ++r) {
      ASSERT_FALSE(s->RowHidden(r));
      for (int c = 2; c <= 10; ++c) EXPECT_EQ(Cell(s, c, r), rows[r - 2][c - 2]) << "row " << r << " col " << c;
      EXPECT_EQ(Fore(s, 7, r), hanresults::kGreen) << "τc carried by stirrups";
      EXPECT_EQ(Fore(s, 5, r), hanresults::kBlack);
      EXPECT_EQ(Cell(s, 12, r), "1");
    }
    EXPECT_EQ(s->MaxRows(), 21) << "three rows shown, nine blank filler rows";
    EXPECT_FALSE(f->CmdSELVO->isEnabled());
    EXPECT_FALSE(f->cmdRES1_13->isEnabled());
    // The frame's report waits for a chosen row; its list does not.
    for (auto* b : f->outputs.report) EXPECT_FALSE(b->isEnabled());
    for (auto* b : f->outputs.list) {
      EXPECT_TRUE(b->isEnabled());
      EXPECT_TRUE(b->toolTip().isEmpty());
    }

    Tick(s, 2);  // D13
    for (auto* b : f->outputs.report) {
      EXPECT_TRUE(b->isEnabled());
      EXPECT_TRUE(b->toolTip().isEmpty());
    }
    EXPECT_TRUE(f->CmdSELVO->isEnabled());
    EXPECT_TRUE(f->cmdRES1_13->isEnabled());
    const hanresults::typPrnHari& p = g.Results.PrnHariData[0];
    EXPECT_EQ(p.TekkinName, "D13");
    EXPECT_EQ(p.TekkinNum, 6);
    EXPECT_FLOAT_EQ(p.TekkinAs, 760.2f);
    EXPECT_FLOAT_EQ(p.SigmaS, 148.1f);
    EXPECT_EQ(p.StirrupName, "D10");
    EXPECT_EQ(p.StirrupPitch, 120);
    EXPECT_TRUE(p.IsOK);
    EXPECT_TRUE(p.IsStirrupShear);
    Tick(s, 3);  // another row of the same grid unticks the first
    EXPECT_EQ(Cell(s, 1, 2), "0");
    EXPECT_EQ(g.Results.PrnHariData[0].TekkinName, "D16");
    Tick(s, 14);  // a filler row takes no tick
    EXPECT_EQ(Cell(s, 1, 14), "0");
    EXPECT_EQ(g.Results.PrnHariData[0].TekkinName, "D16");

    // Two D16 bars: As 397.2, p 0.0029, k 0.255, j 0.915,
    // σs = 34.02e6 / (397.2 x 0.915 x 340) = 275.31 -> 275.4 > 180: red.
    ft::OnNextModal([](QWidget* d) {
      auto* spd = ft::ChildAs<forms::Grid>(d, "spd1");
      EXPECT_TRUE(spd->ColHidden(2)) << "singly reinforced";
      spd->SetInteger(1, 2, 2);
      ft::Click(d, "cmdButton(0)");
    });
    ft::Click(w, "cmdRES1_13");
    EXPECT_EQ(Cell(s, 3, 3), "2");
    EXPECT_EQ(Cell(s, 5, 3), "275.4");
    EXPECT_EQ(Fore(s, 5, 3), hanresults::kRed);
    EXPECT_EQ(Cell(s, 12, 3), "0");
    EXPECT_EQ(Cell(s, 1, 3), "1") << "the changed row is chosen again";
    EXPECT_EQ(g.Results.PrnHariData[0].TekkinNum, 2);
    EXPECT_FALSE(g.Results.PrnHariData[0].IsOK);
    // Back to D13 with its six bars, then draw and cost it, after an
    // earlier hand-off of a ZIVOV and Koala kind whose product fields must
    // not reach this one.
    Tick(s, 2);
    Snap(w, "allowable-stress.png");
    // Required As and the allowable stresses stand under their columns
    // (As, σs, σc, τc, τo), each ending at its column's right edge.
    const char* allow[5] = {"lblRes1_as(0)", "lblRes1_ssa(0)", "lblRes1_ssc(0)", "lblRes1_tca(0)", "lblRes1_toa(0)"};
    for (int k = 0; k < 5; ++k) {
      auto* l = ft::ChildAs<QLabel>(w, allow[k]);
      const QRect col = s->CellRect(4 + k, sheet::kSpreadHeader + 1);
      const int colLeft = s->viewport()->mapTo(w, col.topLeft()).x(), colRight = s->viewport()->mapTo(w, col.topRight()).x();
      const int textRight = l->mapTo(w, l->contentsRect().topRight()).x();
      const int textLeft = textRight - l->fontMetrics().horizontalAdvance(l->text());
      EXPECT_GE(textLeft, colLeft) << allow[k];
      EXPECT_LE(textRight, colRight) << allow[k];
      EXPECT_GE(textRight, colRight - 4) << allow[k] << " ends at the column's right edge";
    }
    WordOfTheAllowableScreen(w);
    ft::Click(w, "CmdSELVO");
    hancalc::GaisanHandOff earlier;
    earlier.intNo = 17;
    earlier.intStdd1 = 3;
    earlier.intStdd2 = 4;
    earlier.intZIVOVTekkin = 8;
    earlier.sglBP_t = 0.022f;
    earlier.intKoalaDoshitu = 2;
    earlier.sngKoalaUnpan = 20;
    earlier.sngKoalaKoubai = 3;
    earlier.sngKoalaKimenMenseki = 3;
    earlier.sngPlateW = 0.6f;
    earlier.intJointEsty = 1;
    earlier.sngSheetMenseki = 1.5f;
    earlier.IsAPLSheetEsty = true;
    ASSERT_TRUE(hanresults::HandOverCost(earlier));
    ft::Click(w, "cmdGaisan");
    checked = true;
  });
  ASSERT_TRUE(checked);
  // The drawing: spans l, the section, σck, D13 x 6 at 25 + 12.7, D10 at
  // 120, side cover (400 - 2 x 9.53 - 292.7) / 2 = 44.1 -> 44, development
  // 12.7 x 180 / (4 x 1.6) = 357.19 -> 358.
  std::ifstream in(selvoDir.Path() / selvo::SelvoOutput::kFileName, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  bool interactive = false;
  const selvo::SelvoData d = selvo::Parse(ss.str(), &interactive);
  EXPECT_TRUE(interactive);
  EXPECT_EQ(d.Text("SpanX"), "2");
  EXPECT_EQ(d.Text("Width"), "400");
  EXPECT_EQ(d.Text("Depth"), "340");
  EXPECT_EQ(d.Text("Material"), "コンクリート");
  EXPECT_EQ(d.Text("ConcreteStrength"), "f'ck=24N/mm2");
  EXPECT_EQ(d.Text("MainBar"), "D13");
  EXPECT_EQ(d.Integer("MainBarDiameter"), 13);
  EXPECT_EQ(d.Text("MainBarCount"), "6");
  EXPECT_EQ(d.Text("MainBarPitch"), "37.7");
  EXPECT_EQ(d.Boolean("HasStirrup"), true);
  EXPECT_EQ(d.Integer("StirrupDiameter"), 10);
  EXPECT_EQ(d.Text("StirrupSpacing"), "120");
  EXPECT_EQ(d.Text("SideCover"), "44");
  EXPECT_EQ(d.Text("DevelopmentLength"), "358");
  EXPECT_EQ(*g.FrameDrawingData, d) << "the output is kept for the next one";
  // The cost file of the frame, line by line: SI; product 1 (cast-in-place
  // frame) with codes 1 and 0; n2 + 1 = 3 columns; 2 spans; spans l = 2.0 m
  // (supports); overhangs la = lb = 0.5 m; member 0.4 x 0.4 m; no outer
  // size; one anchor of Td 200 kN; every product field 0 and #FALSE#
  // (nothing of the earlier hand-off); backfill on, 80 %, 5 cm; the five
  // size / price / output rows (unset ones as -2147483648 and -1E+38);
  // user prices; mortar row 2; ZIVOV cover 50.
  ASSERT_EQ(cost.calls, 2);
  const std::vector<std::string> l = Lines(cost.file);
  const std::vector<std::string> expected = {
      "1", "1", "1", "0", "3", "2", "2", "2", "0.5", "0.5", "0.5", "0.5", "0.4", "0.4", "0", "0", "1", "200",
      "0", "0", "0", "0", "0", "0", "0", "0", "0", "#FALSE#",
      "#TRUE#", "80", "5",
      "300", "12000", "2.5", "500", "18500", "1.75",
      "-2147483648", "-2147483648", "-1E+38", "-2147483648", "-2147483648", "-1E+38",
      "-2147483648", "-2147483648", "-1E+38",
      "1", "2", "50"};
  ASSERT_EQ(expected.size(), 49u);
  ASSERT_EQ(l.size(), 49u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(l[i], expected[i]) << "line " << i + 1;
  EXPECT_FALSE(std::filesystem::exists(hancalc::HanResPath())) << "removed after the call";
}

// The allowable-stress screen of the blocks and the slab: every report,
// list and Word button enabled once a row is chosen; the preview shows the
// type's report, Word writes it under its title with nothing left to fill;
// the universal board's selection-sheet box puts its two sheets first.
// The worked frame of a gravitational project (Td 20.39 tf, allowable
// stresses in kgf/cm2): the forces in tf and tf.m under their units, the
// section in mm as its labels say although the design holds it in cm, and
// D13 x 6 with σs = RU(1e5 x 3.468 / (7.602 x 0.889 x 34), 1) = 1509.3.
TEST_F(Screens, GravitationalScreenShowsTonneForceAndTheSectionInMillimetres) {
  han.SIunit(false);
  WorkedFrame();
  rec.SekkeiAnchor = 20.39f;
  rec.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  rec.Shiatsu[1][1] = 240;
  Calculate([&](QWidget* w) {
    auto* f = qobject_cast<frmRes1*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LblTd->text(), "20.4");
    EXPECT_EQ(f->LblMmax->text(), "3.47");
    EXPECT_EQ(f->LblSmax->text(), "8.67");
    const QStringList labels = [&] {
      QStringList l;
      for (auto* q : w->findChildren<QLabel*>()) l << q->text();
      return l;
    }();
    for (const char* u : {"(tf/本)", "(tf･m)", "(tf)"}) EXPECT_TRUE(labels.contains(QString::fromUtf8(u))) << u;
    const char* boxes[3] = {"imnRES1_5", "imnRES1_6", "imnRES1_7"};
    const double mm[3] = {400, 400, 340};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, boxes[i])->Value(), mm[i]) << boxes[i];
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(0)");
    EXPECT_EQ(Cell(s, 2, 2), "D13");
    EXPECT_EQ(Cell(s, 3, 2), "6");
    EXPECT_EQ(Cell(s, 5, 2), "1509.3");
    // The bar areas in cm² and the stresses in kgf/cm², as the values are.
    const int32_t h1 = sheet::kSpreadHeader, h2 = h1 + 1;
    EXPECT_EQ(Cell(s, 4, h1), "鉄筋量\nAs(cm2)");
    EXPECT_EQ(Cell(s, 5, h1), "応力度 (kgf/cm2)");
    forms::Grid* d = ft::ChildAs<forms::Grid>(w, "grdRes1(2)");
    EXPECT_EQ(Cell(d, 4, h2), "鉄筋量\n(cm2)");
    EXPECT_EQ(Cell(d, 7, h2), "鉄筋量\n(cm2)");
    EXPECT_EQ(Cell(d, 8, h1), "応力度 (kgf/cm2)");
    // The Word report of D13 x 6: its bar areas in cm² as the design holds
    // them (6 x 1.267 = 7.602 -> 7.6; stirrups 2 x 0.7133 = 1.4266 -> 1.43).
    Tick(s, 2);
    const std::string text = WordOf(w, "cmdReport(2)", (prog.Path() / "gravitational.docx").string());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("As = 7.6 cm²　(1本 1.27 cm²)"), std::string::npos) << text;
    EXPECT_NE(text.find("(1本 0.71 cm²)　As = 1.43 cm²"), std::string::npos) << text;
    EXPECT_EQ(text.find("7.6 mm²"), std::string::npos);
  });
  han.SIunit(true);
  Calculate([&](QWidget* w) {
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(0)");
    EXPECT_EQ(Cell(s, 4, sheet::kSpreadHeader), "鉄筋量\nAs(mm2)");
    EXPECT_EQ(Cell(s, 5, sheet::kSpreadHeader), "応力度 (N/mm2)");
  });
}

// Three reaction bodies worked by hand from the formulas, in both unit
// systems, each with its main bars at the allowable steel stress exactly
// (σs = σsa passes) and at the largest count the section allows. Common:
// one section, both beams, D13 and D16, cover 30, clear spacing 25, box-out
// 90, D10 stirrups of two legs at 100 to 300 mm in 10 mm steps; SI σca 8,
// τa 0.39, τoa 1.6, σsa 180; tf σca 80, τa 3.9, τoa 16, σsa 1800 (kgf/cm2).
//
// Slope frame on the elastic foundation (b 300, h 400, d 335; K 5, E 2.5;
// arms 1.5 / 2.0 and 0.75 / 0.75 m; share ratio, correction limited to a
// tenth, shear at b/2): I = 0.4^3 x 0.3 / 12 x 10^3 = 1.60, β = (5e4 x 0.3 /
// (1.6e-3 x 4 x 2.5e7))^(1/4) = 0.553 -> 0.55 (tf 0.0055 /cm), 1/β = 1.82, so
// 2.0 is limited: ratio 3.32 / 4.82 = 0.689. SI Td 96.8: p1 = 66.70, Mmax =
// 66.7 / 2.2 = 30.32, correction 66.7 x 0.4 / 8 = 3.335 -> 3.34 > 3.03, so
// 3.03: Mmax 27.29; Smax = 33.35 x e^-0.0825 cos 0.0825 = 30.60. D13 x 4
// (the count limit: W = 300 - 2 x 50 + 12.7, ((212.7 - 90) / 2 - 12.7) / 37.7
// = 1.29 -> Int(4.58) = 4): As 506.8, p = 1.6893 / 335 -> 0.0050, k 0.320,
// j 0.893, σs = 27.29e6 / (506.8 x 0.893 x 335) = 179.99 -> 180.0, σc =
// 180 / 32 -> 5.63, τ = 30600 / (300 x 335) -> 0.305, τo -> 0.640; two bars
// give 349.5. D16 x 4 (2 give 227.2): 794.4, 117.6, 4.86, τo 0.524. Required
// 27.29e6 / (335 x 180 x 0.875) = 517.2. tf Td 9.68: p1 6.670, Mmax 3.032 -
// 0.303 = 2.729, Smax 3.061, D13 x 4 σs 1800.0 (σc 56.30, τ 3.05, τo 6.40),
// D16 x 4 σs 1176.0; required 5.172 cm2.
//
// Flat block ("pressure plate", b = u + d with u 200, h 250, arms 1.0 m
// each way, at most four bars a face, each beam carries Td / 2, moments at
// b/2 + h/2, shears at b/2). SI d 190, b 390, Td 263.8: w = 131.9 / 2.0 =
// 65.95, x 0.32, Mmax = 65.95 / 2 x 0.68^2 = 15.25, Smax = 65.95 x 0.805 =
// 53.09; D13 x 4 (nine would fit): p = 1.2995 / 190 -> 0.0068, k 0.361,
// j 0.880, σs = 15.25e6 / (506.8 x 0.88 x 190) = 179.97 -> 180.0, σc 6.79,
// τ 0.717 > τa: Sc = 0.39 x 390 x 190 x 0.88 / 2 = 12716, S' = 40374,
// s max = 2 x 71.33 x 180 x 190 x 0.88 / 40374 = 106.3 -> 106, s = 100, the
// least spacing exactly; τo = 53090 / (4 x 40 x 190 x 0.88) / 2 -> 0.993.
// D16 x 4: 117.9, 5.90, τo 0.816, s max 102. Required 509.6. tf d 183,
// b 383, Td 25.07: w 6.268, Mmax 1.464, Smax 5.068; D13 x 4 σs 1800.0,
// σc 70.30, τ 7.24, τo 9.87, 100(106); D16 σs 1179.3, σc 61.00, 100(102).
//
// Cross block (b 300, h 300, arms 0.6 m, w = Td / (lh + lw - b), moments at
// b/2, shears at b/2 + h/2, bars over 200 mm, the ground checked at q = qa
// exactly). SI d 240, Td 398.6: area 0.3 x (2.4 - 0.3) = 0.63 m2, q =
// 398.6 / 0.63 = 632.7 -> 633; w = 398.6 / 2.1 = 189.81, Mmax = 94.905 x
// 0.45^2 = 19.22, Smax = 189.81 x 0.3 = 56.94; D13 x 4 (((200 - 90) / 2 -
// 12.7) / 37.7 -> Int(4.24) = 4): p 0.0070, k 0.365, j 0.878, σs =
// 19.22e6 / (506.8 x 0.878 x 240) = 179.97 -> 180.0, σc 6.91, τ 0.791,
// Sc 12327, S' 44613, s max 121 -> 120, τo 0.845. D16 may take three
// bars, so only two are tried: 397.2, σs 226.8 > 180, out. Required 508.5.
// tf d 235, Td 38.99: q = 61.89 -> 61.9; w 18.567, Mmax 1.880, Smax 5.570;
// D13 x 4 σs 1800.0, σc 70.30, τ 7.91, τo 8.45, 120(121); D16 x 2 2265.6.
//
// Universal board, the flat block's rules but checked at half the plate
// width u = 200 (not at b/2): arms 0.5 m, h 200, d 150, b = u + d = 350,
// each beam carries Td over lh = 1.0. SI Td 100: w = 100, x = 0.1, Mmax =
// 50 x 0.4^2 = 8.00, Smax = 40.00; D13 x 4 (at most four): p = 1.448 / 150
// -> 0.0097, k 0.413, j 0.862, σs = 8e6 / (506.8 x 0.862 x 150) = 122.08 ->
// 122.1, σc 122.1 / 21.29 -> 5.74, τ 0.762, Sc 8825, S' 31175, s max 106,
// τo 0.967; D16 x 2: 153.7, 6.20, τo 1.526, 108. Required 338.6. tf 10.2:
// w 10.200, Mmax 0.816, Smax 4.080; D13 x 4 1245.3, 58.50, 9.87, 100(103);
// D16 x 2 1567.1, 63.20, 15.57, 100(105); required 3.454.
//
// Their condition windows' bearing tab (u 200, D 90, square plate, A = b1²):
// Aa = 40000 - 8100π/4 = 33638; frame and cross b1 300: σba = RD((4500 /
// 33638 + 0.25) x 24, 2) = 9.21 (tf 92.10), flat b1 = b: 11.42 (390²) and
// 112.32 (383²); σb = RU(Td' x 1000 / 33638, 2): 2.88, 7.85, 11.85 (OUT);
// tf x 100000: 28.78, 74.53, 115.92 (OUT); the universal board (350²):
// σba 10.37 / 103.70, σb 2.98 / 30.33. The flat block's punching tab:
// up = π x 190 + 4 x 200 = 1396.9, τp = RU(263800 / (1396.9 x 190), 3) =
// 0.994 (tf: π x 18.3 + 80 = 137.5, RU(25070 / (18.3 x 137.5), 2) = 9.97,
// shown with the two decimals it is worked to); the universal board's: π x 150 +
// 800 = 1271.2, RU(100000 / (1271.2 x 150), 3) = 0.525 (tf: 127.1, 5.36).
TEST_F(Screens, HandWorkedBodiesAtTheAllowableStressWithTheLargestCount) {
  struct Row {
    int r;
    const char* cells[9];  // name, count, As, σs, σc, τ, τo, stirrup, spacing
    bool ok;
  };
  struct Body {
    const char* name;
    bool si;
    int16_t type;
    float td, d;
    const char *tdText, *mmax, *smax, *asReq;
    Row rows[2];
    float q;
    const char *sb, *sba, *bearing, *up, *tp;
  };
  const Body bodies[] = {
      {"frame-si", true, hantype::Genba, 96.8f, 335, "96.8", "27.29", "30.60", "517.2",
       {{2, {"D13", "4", "506.8", "180.0", "5.63", "0.305", "0.640", "", ""}, true},
        {3, {"D16", "4", "794.4", "117.6", "4.86", "0.305", "0.524", "", ""}, true}}, 0, "2.88", "9.21", "OK", nullptr, nullptr},
      {"frame-tf", false, hantype::Genba, 9.68f, 335, "9.7", "2.73", "3.06", "5.172",
       {{2, {"D13", "4", "5.1", "1800.0", "56.30", "3.050", "6.400", "", ""}, true},
        {3, {"D16", "4", "7.9", "1176.0", "48.60", "3.050", "5.240", "", ""}, true}}, 0, "28.78", "92.10", "OK", nullptr, nullptr},
      {"flat-si", true, hantype::Heiban, 263.8f, 190, "263.8", "15.25", "53.09", "509.6",
       {{2, {"D13", "4", "506.8", "180.0", "6.79", "0.717", "0.993", "D10", "100(106)"}, true},
        {3, {"D16", "4", "794.4", "117.9", "5.90", "0.717", "0.816", "D10", "100(102)"}, true}}, 0, "7.85", "11.42", "OK", "1396.9", "0.994"},
      {"flat-tf", false, hantype::Heiban, 25.07f, 183, "25.1", "1.46", "5.07", "5.079",
       {{2, {"D13", "4", "5.1", "1800.0", "70.30", "7.240", "9.870", "D10", "100(106)"}, true},
        {3, {"D16", "4", "7.9", "1179.3", "61.00", "7.240", "8.110", "D10", "100(102)"}, true}}, 0, "74.53", "112.32", "OK", "137.5", "9.97"},
      {"cross-si", true, hantype::Jyuji, 398.6f, 240, "398.6", "19.22", "56.94", "508.5",
       {{2, {"D13", "4", "506.8", "180.0", "6.91", "0.791", "0.845", "D10", "120(121)"}, true},
        {3, {"D16", "2", "397.2", "226.8", "7.52", "0.791", "1.335", "D10", "120(123)"}, false}}, 633, "11.85", "9.21", "OUT", nullptr, nullptr},
      {"cross-tf", false, hantype::Jyuji, 38.99f, 235, "39.0", "1.88", "5.57", "5.079",
       {{2, {"D13", "4", "5.1", "1800.0", "70.30", "7.910", "8.450", "D10", "120(121)"}, true},
        {3, {"D16", "2", "4.0", "2265.6", "76.00", "7.910", "13.340", "D10", "120(123)"}, false}}, 61.9f, "115.92", "92.10", "OUT", nullptr, nullptr},
      {"universal-si", true, hantype::Universal, 100, 150, "100.0", "8.00", "40.00", "338.6",
       {{2, {"D13", "4", "506.8", "122.1", "5.74", "0.762", "0.967", "D10", "100(106)"}, true},
        {3, {"D16", "2", "397.2", "153.7", "6.20", "0.762", "1.526", "D10", "100(108)"}, true}}, 0, "2.98", "10.37", "OK", "1271.2", "0.525"},
      {"universal-tf", false, hantype::Universal, 10.2f, 150, "10.2", "0.82", "4.08", "3.454",
       {{2, {"D13", "4", "5.1", "1245.3", "58.50", "7.780", "9.870", "D10", "100(103)"}, true},
        {3, {"D16", "2", "4.0", "1567.1", "63.20", "7.780", "15.570", "D10", "100(105)"}, true}}, 0, "30.33", "103.70", "OK", "127.1", "5.36"},
  };
  for (const Body& c : bodies) {
    HandWorkedBody(c.type, c.si, c.td, c.d, c.q);
    if (c.type == hantype::Heiban || c.type == hantype::Universal) rec.Kyoyou[1][4] = c.si ? 1.0f : 10.0f;
    bool shown = false;
    CalculateFrom([&](QWidget* calc) {
      auto* form = dynamic_cast<frmCalcBase*>(calc);
      ASSERT_NE(form, nullptr) << c.name;
      form->SSTab1->setCurrentIndex(1);  // 支圧応力度
      EXPECT_EQ(ft::ChildAs<QLabel>(calc, "LblAa")->text().toStdString(), "33638") << c.name;
      EXPECT_EQ(ft::ChildAs<QLabel>(calc, "LblSigmab(0)")->text().toStdString(), c.sb) << c.name;
      EXPECT_EQ(ft::ChildAs<QLabel>(calc, "LblSigmab(1)")->text().toStdString(), c.sba) << c.name;
      EXPECT_EQ(ft::ChildAs<QLabel>(calc, "LblHantei")->text().toStdString(), c.bearing) << c.name;
      Snap(calc, (std::string("hand-") + c.name + "-bearing.png").c_str(), false);
      if (c.up) {
        form->SSTab1->setCurrentIndex(3);  // 押し抜きせん断応力度
        EXPECT_EQ(ft::ChildAs<forms::NumberBox>(calc, "imNumber2(2)")->text().toStdString(), c.up) << c.name;
        EXPECT_EQ(ft::ChildAs<forms::NumberBox>(calc, "imNumber2(3)")->text().toStdString(), c.tp) << c.name;
        EXPECT_EQ(ft::ChildAs<QLabel>(calc, "Label8")->text().toStdString(), "OK") << c.name;
        Snap(calc, (std::string("hand-") + c.name + "-punching.png").c_str(), false);
      }
      form->SSTab1->setCurrentIndex(0);
    }, [&](QWidget* w) {
      auto* f = qobject_cast<frmRes1*>(w);
      ASSERT_NE(f, nullptr) << c.name;
      shown = true;
      EXPECT_EQ(f->LblTd->text().toStdString(), c.tdText) << c.name;
      EXPECT_EQ(f->LblMmax->text().toStdString(), c.mmax) << c.name;
      EXPECT_EQ(f->LblSmax->text().toStdString(), c.smax) << c.name;
      EXPECT_EQ(ft::ChildAs<QLabel>(w, "lblRes1_as(0)")->text().toStdString(), c.asReq) << c.name;
      forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(0)");
      for (const Row& r : c.rows) {
        ASSERT_FALSE(s->RowHidden(r.r)) << c.name;
        for (int col = 2; col <= 10; ++col)
          EXPECT_EQ(Cell(s, col, r.r), r.cells[col - 2]) << c.name << " row " << r.r << " col " << col;
        EXPECT_EQ(Cell(s, 12, r.r), r.ok ? "1" : "0") << c.name << " row " << r.r;
        EXPECT_EQ(Fore(s, 5, r.r), r.ok ? hanresults::kBlack : hanresults::kRed) << c.name << " σs at σsa passes";
      }
      Snap(w, (std::string("hand-") + c.name + ".png").c_str());
    });
    EXPECT_TRUE(shown) << c.name;
    if (c.q != 0) {
      EXPECT_FLOAT_EQ(rec.Sekimen, 0.63f) << c.name;
      EXPECT_FLOAT_EQ(rec.q, c.q) << c.name << " q equal to qa passes";
    }
  }
  han.SIunit(true);
}

// Three more bodies worked by hand, on the options the worked bodies above
// leave alone, each at σs = σsa exactly with the largest count its section
// allows; SI and tf (allowable stresses as above, box-out 90, D10 stirrups
// of two legs at 100 to 300 mm in 10 mm steps).
//
// Sprayed frame on supports, four spans of 1.5 m, ends 0.5 m, loads over
// the span (lh = lw = 1.5), w = T / (lh + lw) without the crossing, the
// third table (3/28, 17/28), shear at b/2 + h/2 = 0.35 m as S / (b j d),
// Sc = τa b d / 2; b = h = 350, d 274, bars 60 from the face (W = 230 + φ),
// cover 40, clear spacing 25. SI Td 277.1: w = 92.37, span 3/28 x 92.37 x
// 2.25 = 22.27 over the end 46.185 x 0.25 = 11.55; shear 17/28 x 92.37 x
// 1.5 - 92.37 x 0.35 = 51.79 (the end 13.86); required 22.27e6 / (274 x
// 180 x 0.875) = 516.0. D13: ((242.7 - 90) / 2 - 12.7) / 37.7 = 1.69 ->
// Int(5.38) = 5, so four: p = 1.448 / 274 -> 0.0053, k 0.327, j 0.891,
// σs = 22.27e6 / (506.8 x 0.891 x 274) = 179.99 -> 180.0, σc 180 / 30.85
// -> 5.84, τ = 51790 / (350 x 274) / 0.891 -> 0.607, Sc = 0.39 x 350 x
// 274 / 2 = 18701, S' 33089, s max = 142.66 x 180 x 274 x 0.891 / 33089 =
// 189.5 -> 189, s 180, τo = 51790 / (4 x 40 x 274 x 0.891) / 2 -> 0.663;
// two bars give 349.1. D16 x 4: 117.7, 5.02, 0.621, 0.544, 180(184); D19
// (at most four) x 2: 573.0, 160.3, 5.60, 0.611, 0.890, 180(188). tf Td
// 27.71: w 9.237, M 2.227, S 5.179, required 5.161; D13 x 4 σs 1800.0,
// σc 58.40, τ 6.07, Sc 1870.1, τo 6.63, 180(189).
//
// Continuous plate on supports ("pressure plate" of spans): two spans of
// 1.2 m one way, 0.7 m the other, ends 0.4 m, area per anchor 3.2 x 2.2 / 9
// = 0.78 m2 and q = qa exactly (SI 711.4 / 0.78 = 912.05 -> 913; tf 91.24
// -> 91.3); loads over the length per anchor (lh = 3.2 / 3 -> 1.07, lw =
// 2.2 / 3 -> 0.73), each beam carrying Td / 2, the second table (1/10,
// 3/5); b = u + 2h = 800 limited by the shorter span to 700; h 300, d 240,
// shear at b/2 + h/2 = 0.5 m, cover 30, clear spacing 50. SI: w1 = 355.7 /
// 1.07 = 332.43: span 33.243 x 1.44 = 47.87 over the end 26.59; the 0.7 m
// way's end 38.98 governs its span 23.88 but not the first beam; shear
// 0.72 x 332.43 - 166.215 = 73.13; required 1266.4. D13: (305 - 12.7) /
// 62.7 = 4.66 -> Int(11.3) = 11, so ten (they fit: 700 - 25.4 - 62.7 x 8
// - 90 - 19.06 = 63.9): p = 1.81 / 240 -> 0.0075, k = 0.4875 - 0.1125 =
// 0.375, j 0.875, σs = 47.87e6 / (1267 x 0.875 x 240) = 179.92 -> 180.0,
// σc = 180 / 25 = 7.20, τ = 73130 / (700 x 240) -> 0.436, Sc = 0.39 x 700 x
// 240 x 0.875 / 2 = 28665, s max = 142.66 x 180 x 240 x 0.875 / 44465 =
// 121.3 -> 121, s 120; τo 0.436. D16 x 8 (at most ten): 145.5, 6.75, 0.442,
// 110(118). Punching: up = π x 240 + 800 = 1554.0, τp = 711400 / (1554 x
// 240) -> 1.908 > 0.9 (tf 155.4, 19.09). tf Td 71.17: M 4.789, S 7.317,
// required 12.669; D13 x 10 σs 1800.0, σc 72.00; D16 x 8 1455.4, 67.50.
//
// Cross block on the elastic foundation (one section b 300, h 320, d 235;
// arms 0.6 and 0.5 m), the force shared equally, the moment corrected
// without the tenth limit, shear at 150 mm; q = qa exactly on 0.3 x (1.2 +
// 1.0 - 0.3) = 0.57 m2. I = 0.32^3 x 0.3 / 12 x 10^3 -> 0.82, β = (1.5e4 /
// 8.2e4)^(1/4) -> 0.65 (tf 0.0065 /cm). SI Td 109.1 (q 191.4 -> 192): p =
// 54.55 each, M = 54.55 / 2.6 = 20.98 - 54.55 x 0.32 / 8 (2.18) = 18.80,
// S = 27.275 x e^-0.0975 cos 0.0975 = 24.62, required 507.9. D13 (W 192.7:
// Int(4.05) = 4) x 4: p = 1.6893 / 235 -> 0.0072, k 0.369, j 0.877, σs =
// 18.8e6 / (506.8 x 0.877 x 235) = 179.99 -> 180.0, σc 180 / 25.63 -> 7.03,
// τ = 24620 / (300 x 235) -> 0.350 (no stirrups), τo 0.747; D16 (at most
// three) x 2: 226.6 out. tf Td 10.91 (q 19.2): M 2.098 - 0.218 = 1.880,
// S 2.462; D13 x 4 1800.0, 70.30, 3.50, 7.47.
//
// The same block on supports with each beam its own section (b 300 and 250,
// h 300, d 240, arms 0.6 and 0.5 m; each beam carries Td over its length;
// moments and shears at 100 mm; area 0.36 + 0.25 - 0.075 = 0.535 -> 0.54).
// SI Td 123.3 (q 228.3 -> 229): w1 = 102.75, M1 = 51.375 x 0.25 = 12.84,
// S1 = 51.38, required 339.7; w2 = 123.3, M2 = 61.65 x 0.16 = 9.86, S2 =
// 49.32, required 260.8. The narrow beam takes two D13 only (W 142.7:
// Int(2.72)): p = 1.0136 / 240 -> 0.0042, k 0.298, j 0.901, σs = 9.86e6 /
// (253.4 x 0.901 x 240) = 179.95 -> 180.0, σc 5.08, τ = 49320 / 60000 =
// 0.822, Sc = 0.39 x 250 x 240 x 0.901 / 2 = 10542, s max = 142.66 x 180 x
// 240 x 0.901 / 38778 -> 143, s 140, τo 1.426. Beam 1 D13 x 4 120.3, 4.62,
// 0.714, 130(138). tf Td 12.33: M2 0.986 gives 1799.5 (0.987 would give
// 1801.3 > 1800), M1 1.284, S 5.138 and 4.932.
TEST_F(Screens, HandWorkedSpansPlatesAndOwnSectionsAtTheLargestCount) {
  struct Row {
    int r;
    const char* cells[9];  // name, count, As, σs, σc, τ, τo, stirrup, spacing
    bool ok;
  };
  struct Beam {
    const char *mmax, *smax, *asReq;
    Row rows[3];
  };
  struct Body {
    const char* name;
    bool si;
    int16_t type;
    float td, q;
    const char* tdText;
    Beam beams[2];  // the second only where each beam has its own section
    const char *up, *tp;
  };
  const Body bodies[] = {
      {"spans-si", true, hantype::Fukituke, 277.1f, 0, "277.1",
       {{"22.27", "51.79", "516.0",
         {{2, {"D13", "4", "506.8", "180.0", "5.84", "0.607", "0.663", "D10", "180(189)"}, true},
          {3, {"D16", "4", "794.4", "117.7", "5.02", "0.621", "0.544", "D10", "180(184)"}, true},
          {4, {"D19", "2", "573.0", "160.3", "5.60", "0.611", "0.890", "D10", "180(188)"}, true}}}},
       nullptr, nullptr},
      {"spans-tf", false, hantype::Fukituke, 27.71f, 0, "27.7",
       {{"2.23", "5.18", "5.161",
         {{2, {"D13", "4", "5.1", "1800.0", "58.40", "6.070", "6.630", "D10", "180(189)"}, true},
          {3, {"D16", "4", "7.9", "1176.1", "50.10", "6.210", "5.440", "D10", "180(184)"}, true},
          {4, {"D19", "2", "5.7", "1602.8", "56.00", "6.110", "8.900", "D10", "180(188)"}, true}}}},
       nullptr, nullptr},
      {"plate-si", true, hantype::Renzoku, 711.4f, 913, "711.4",
       {{"47.87", "73.13", "1266.4",
         {{2, {"D13", "10", "1267.0", "180.0", "7.20", "0.436", "0.436", "D10", "120(121)"}, true},
          {3, {"D16", "8", "1588.8", "145.5", "6.75", "0.436", "0.442", "D10", "110(118)"}, true}}}},
       "1554.0", "1.908"},
      {"plate-tf", false, hantype::Renzoku, 71.17f, 91.3f, "71.2",
       {{"4.79", "7.32", "12.669",
         {{2, {"D13", "10", "12.7", "1800.0", "72.00", "4.360", "4.360", "D10", "120(121)"}, true},
          {3, {"D16", "8", "15.9", "1455.4", "67.50", "4.360", "4.420", "D10", "110(118)"}, true}}}},
       "155.4", "19.09"},
      {"elastic-cross-si", true, hantype::Jyuji, 109.1f, 192, "109.1",
       {{"18.80", "24.62", "507.9",
         {{2, {"D13", "4", "506.8", "180.0", "7.03", "0.350", "0.747", "", ""}, true},
          {3, {"D16", "2", "397.2", "226.6", "7.60", "0.350", "1.179", "", ""}, false}}}},
       nullptr, nullptr},
      {"elastic-cross-tf", false, hantype::Jyuji, 10.91f, 19.2f, "10.9",
       {{"1.88", "2.46", "5.079",
         {{2, {"D13", "4", "5.1", "1800.0", "70.30", "3.500", "7.470", "", ""}, true},
          {3, {"D16", "2", "4.0", "2265.6", "76.00", "3.500", "11.790", "", ""}, false}}}},
       nullptr, nullptr},
      {"own-sections-si", true, hantype::Jyuji, 123.3f, 229, "123.3",
       {{"12.84", "51.38", "339.7",
         {{2, {"D13", "4", "506.8", "120.3", "4.62", "0.714", "0.762", "D10", "130(138)"}, true},
          {3, {"D16", "2", "397.2", "151.6", "5.03", "0.714", "1.205", "D10", "140(140)"}, true}}},
        {"9.86", "49.32", "260.8",
         {{2, {"D13", "2", "253.4", "180.0", "5.08", "0.822", "1.426", "D10", "140(143)"}, true},
          {3, {"D16", "2", "397.2", "117.5", "4.35", "0.822", "1.167", "D10", "130(139)"}, true}}}},
       nullptr, nullptr},
      {"own-sections-tf", false, hantype::Jyuji, 12.33f, 22.9f, "12.3",
       {{"1.28", "5.14", "3.397",
         {{2, {"D13", "4", "5.1", "1202.4", "46.20", "7.140", "7.620", "D10", "130(138)"}, true},
          {3, {"D16", "2", "4.0", "1515.2", "50.30", "7.140", "12.050", "D10", "140(140)"}, true}}},
        {"0.99", "4.93", "2.609",
         {{2, {"D13", "2", "2.5", "1799.5", "50.80", "8.220", "14.260", "D10", "140(143)"}, true},
          {3, {"D16", "2", "4.0", "1174.1", "43.50", "8.220", "11.670", "D10", "130(139)"}, true}}}},
       nullptr, nullptr},
  };
  for (const Body& c : bodies) {
    han.SIunit(c.si);
    WorkedFrame();
    rec.Type_Han = c.type;
    rec.SekkeiAnchor = c.td;
    rec.Kyoyou[1] = c.si ? std::array<float, 7>{0, 24, 8, 0.39f, 0.9f, 1.6f, 180}
                         : std::array<float, 7>{0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
    rec.Shiatsu[1][1] = c.si ? 24 : 240;
    rec.Type_Sendan = 0;
    if (c.type == hantype::Fukituke) {
      rec.Type_w = 0;
      rec.Type_lh = rec.Type_lw = 1;
      rec.Type_SmaxSyousa = 2;
      rec.Type_SendanOuryoku = 1;
      rec.Type_Sendan = 1;
      for (int b = 1; b <= 2; ++b) {
        rec.WakuKeijou[1][b] = 4;
        rec.WakuKeijou[2][b] = 1.5f;
      }
      rec.DanmenKeijou[1][1] = rec.DanmenKeijou[2][1] = 350;
      rec.DanmenKeijou[3][1] = 274;
    }
    if (c.type == hantype::Renzoku) {
      rec.Type_w = 3;
      rec.Type_Mmax = rec.Type_Smax = 1;
      rec.Type_SmaxSyousa = 2;
      rec.Type_Harihaba = 3;
      rec.KasouHariLimit = 0;
      rec2.PlateType = 0;
      const float span[3] = {0, 1.2f, 0.7f};
      for (int b = 1; b <= 2; ++b) {
        rec.WakuKeijou[1][b] = 2;
        rec.WakuKeijou[2][b] = span[b];
        rec.WakuKeijou[3][b] = rec.WakuKeijou[4][b] = 0.4f;
      }
      rec.DanmenKeijou[2][1] = 300;
      rec.DanmenKeijou[3][1] = 240;
      box.DanmenCommon->MinKaburi = 30;
      box.DanmenCommon->SuiheiAki = 50;
      box.TekkinRange->IndexMax = 3;
    }
    if (c.type == hantype::Jyuji) {
      // Each beam its own section only on supports: the elastic model's
      // window takes one section for both.
      const bool own = c.beams[1].mmax != nullptr;
      rec.Type_Danmen = own ? 1 : 0;
      rec.Kouzou = own ? 0 : 1;
      rec.KajuuBuntan = 2;
      rec.Jiban = 5;
      rec.HariDan = 2.5f;
      rec.MmaxHosei = 1;
      rec.MmaxHoseiLimit = 0;
      rec.Type_w = 2;
      rec.Type_MmaxSyousa = rec.Type_SmaxSyousa = 0;
      rec.MmaxSyousa = 100;
      rec.SmaxSyousa = own ? 100 : 150;
      const float b[3] = {0, 300, own ? 250.0f : 300.0f}, arm[3] = {0, 0.6f, 0.5f};
      for (int i = 1; i <= 2; ++i) {
        rec.WakuKeijou[1][i] = rec.WakuKeijou[2][i] = 0;
        rec.WakuKeijou[3][i] = rec.WakuKeijou[4][i] = arm[i];
        rec.DanmenKeijou[1][i] = b[i];
        rec.DanmenKeijou[2][i] = own ? 300 : 320;
        rec.DanmenKeijou[3][i] = own ? 240 : 235;
        rec.HaitiLenKeijyou[2][i] = 60;
      }
      box.TekkinRange->IndexMax = 3;
    }
    if (c.q != 0) {
      rec.IsSiji = vb::vbTrue;
      rec.Siji = c.q;
    }
    bool shown = false;
    CalculateFrom([&](QWidget* calc) {
      if (!c.up) return;
      auto* form = dynamic_cast<frmCalcBase*>(calc);
      ASSERT_NE(form, nullptr) << c.name;
      form->SSTab1->setCurrentIndex(3);  // 押し抜きせん断応力度
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(calc, "imNumber2(2)")->text().toStdString(), c.up) << c.name;
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(calc, "imNumber2(3)")->text().toStdString(), c.tp) << c.name;
      EXPECT_EQ(ft::ChildAs<QLabel>(calc, "Label8")->text().toStdString(), "OUT") << c.name;
      Snap(calc, (std::string("hand-") + c.name + "-punching.png").c_str(), false);
      form->SSTab1->setCurrentIndex(0);
    }, [&](QWidget* w) {
      auto* f = qobject_cast<frmRes1*>(w);
      ASSERT_NE(f, nullptr) << c.name;
      shown = true;
      EXPECT_EQ(f->LblTd->text().toStdString(), c.tdText) << c.name;
      const int beams = c.beams[1].mmax ? 2 : 1;
      for (int b = 0; b < beams; ++b) {
        const Beam& e = c.beams[b];
        if (beams == 2) {
          f->tabRES1_9->setCurrentIndex(b);
          f->tabRES1_9_Click();
        }
        EXPECT_EQ(f->LblMmax->text().toStdString(), e.mmax) << c.name << " beam " << b;
        EXPECT_EQ(f->LblSmax->text().toStdString(), e.smax) << c.name << " beam " << b;
        const QString grid = QString("grdRes1(%1)").arg(b);
        EXPECT_EQ(ft::ChildAs<QLabel>(w, QString("lblRes1_as(%1)").arg(b))->text().toStdString(), e.asReq) << c.name << " beam " << b;
        forms::Grid* s = ft::ChildAs<forms::Grid>(w, grid);
        for (const Row& r : e.rows) {
          if (r.r == 0) continue;
          ASSERT_FALSE(s->RowHidden(r.r)) << c.name << " beam " << b;
          for (int col = 2; col <= 10; ++col)
            EXPECT_EQ(Cell(s, col, r.r), r.cells[col - 2]) << c.name << " beam " << b << " row " << r.r << " col " << col;
          EXPECT_EQ(Cell(s, 12, r.r), r.ok ? "1" : "0") << c.name << " beam " << b << " row " << r.r;
        }
        Snap(w, (std::string("hand-") + c.name + (b ? "-beam2" : "") + ".png").c_str());
      }
    });
    EXPECT_TRUE(shown) << c.name;
    if (c.q != 0) { EXPECT_FLOAT_EQ(rec.q, c.q) << c.name << " q equal to qa passes"; }
  }
  han.SIunit(true);
}

// The hand-worked slope frame doubly reinforced (d' 50, ratio 1, so the
// compression bars pair with the tension bars one for one): with p = p' =
// 0.0050 and d'/d = 50 / 335, k = √(225 x 0.01² + 30 x (0.005 + 0.005 x
// 0.1493)) - 0.15 = 0.2923 -> 0.2923 at four decimals -> 0.292, j 0.903,
// σc = 27.29e6 / (300 x 335² x (0.292 x 0.903 / 2 + 15 x 0.005 x (0.292 -
// 0.1493) x 0.8507 / 0.292)) = 4.972 -> 4.98, σs = 15 x 0.708 x 4.98 / 0.292
// = 181.1 -> 181.2 > 180: four D13 bars, the largest count, fail although
// singly reinforced they stand at 180.0 (the compression bars lie below the
// concrete's resultant and shorten the lever arm). σs' = 15 x 4.98 x (1 -
// 50 / 97.8) -> 36.52. D16 x 4: k 0.336, σc 3.95, σs 117.1, σs' 32.94.
// tf: D13 σc 49.80, σs 1811.3 > 1800, σs' 365.20; D16 σc 39.50, σs 1170.9.
TEST_F(Screens, HandWorkedFrameDoublyReinforcedAtTheLargestCount) {
  struct Row {
    int r;
    const char* cells[11];  // name, count, As, name, count, As', σs, σs', σc, τ, τo
    bool ok;
  };
  const struct {
    bool si;
    float td;
    Row rows[2];
  } cases[] = {
      {true, 96.8f,
       {{2, {"D13", "4", "506.8", "D13", "4", "506.8", "181.2", "36.52", "4.98", "0.305", "0.633"}, false},
        {3, {"D16", "4", "794.4", "D16", "4", "794.4", "117.1", "32.94", "3.95", "0.305", "0.515"}, true}}},
      {false, 9.68f,
       {{2, {"D13", "4", "5.1", "D13", "4", "5.1", "1811.3", "365.20", "49.80", "3.050", "6.330"}, false},
        {3, {"D16", "4", "7.9", "D16", "4", "7.9", "1170.9", "329.40", "39.50", "3.050", "5.150"}, true}}},
  };
  for (const auto& c : cases) {
    HandWorkedBody(hantype::Genba, c.si, c.td, 335, 0);
    rec.Type_Haikin = 1;
    rec.DanmenKeijou[4][1] = 50;
    bool shown = false;
    Calculate([&](QWidget* w) {
      shown = true;
      forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(2)");
      for (const Row& r : c.rows) {
        ASSERT_FALSE(s->RowHidden(r.r)) << c.si;
        for (int col = 2; col <= 12; ++col)
          EXPECT_EQ(Cell(s, col, r.r), r.cells[col - 2]) << c.si << " row " << r.r << " col " << col;
        EXPECT_EQ(Cell(s, 16, r.r), r.ok ? "1" : "0") << c.si << " row " << r.r;
        EXPECT_EQ(Fore(s, 8, r.r), r.ok ? hanresults::kBlack : hanresults::kRed) << c.si << " row " << r.r;
      }
      Snap(w, c.si ? "hand-frame-doubly-si.png" : "hand-frame-doubly-tf.png");
    });
    EXPECT_TRUE(shown) << c.si;
  }
  han.SIunit(true);
}

TEST_F(Screens, BlockAndSlabScreensPreviewAndWriteTheirReports) {
  const struct {
    int16_t type;
    const char* title;
  } cases[] = {{hantype::Heiban, "平板ブロックの設計計算報告書"},
               {hantype::Universal, "ユニバーサルボードの設計計算報告書"},
               {hantype::Jyuji, "十字ブロック工の設計計算報告書"},
               {hantype::Renzoku, "連続板の設計計算報告書"}};
  for (const auto& c : cases) {
    WorkedFrame();
    rec.Type_Han = c.type;
    rec.Type_Harihaba = 0;
    rec.KasouHariLimit = 1;
    rec.Kyoyou[1][4] = 0.9f;
    if (c.type != hantype::Renzoku)
      for (int b = 1; b <= 2; ++b) rec.WakuKeijou[1][b] = rec.WakuKeijou[2][b] = 0;
    bool shown = false;
    Calculate([&](QWidget* w) {
      shown = true;
      auto* f = qobject_cast<frmRes1*>(w);
      ASSERT_NE(f, nullptr) << c.title;
      for (const char* b : {"cmdReportList(0)", "cmdReportList(1)", "cmdReportList(2)"}) {
        EXPECT_TRUE(ft::ChildAs<QWidget>(w, b)->isEnabled()) << c.title << " " << b;
        EXPECT_TRUE(ft::ChildAs<QWidget>(w, b)->toolTip().isEmpty()) << c.title << " " << b;
      }
      Tick(ft::ChildAs<forms::Grid>(w, "grdRes1(0)"), 1);
      for (const char* b : {"cmdReport(0)", "cmdReport(1)", "cmdReport(2)"})
        EXPECT_TRUE(ft::ChildAs<QWidget>(w, b)->isEnabled()) << c.title << " " << b;
      const bool universal = c.type == hantype::Universal;
      EXPECT_EQ(f->CheckHanReport->isVisibleTo(w), universal) << c.title;
      if (universal) {
        EXPECT_TRUE(f->CheckHanReport->isEnabled());
        f->CheckHanReport->setChecked(true);
      }
      std::vector<std::string> firstSheets;
      ft::OnNextModal([&](QWidget* pv) {
        auto* v = dynamic_cast<report::PreviewWindow*>(pv);
        ASSERT_NE(v, nullptr);
        const report::PageList& pl = v->JiveViewCtrl1->Pages();
        for (size_t i = 0; i < std::min<size_t>(3, pl.pages.size()); ++i)
          firstSheets.push_back(pl.pages[i].forms.empty() ? "" : pl.pages[i].forms[0].formName);
        pv->close();
      });
      ft::Click(w, "cmdReport(1)");
      ASSERT_EQ(firstSheets.size(), 3u) << c.title;
      EXPECT_EQ(firstSheets[0], universal ? "RNiji_Universal.jfm" : "Title.jfm") << c.title;
      const std::string docx = (prog.Path() / (std::to_string(c.type) + ".docx")).string();
      ft::ScriptFileDialog({QString::fromStdString(docx)});
      ft::Click(w, "cmdReport(2)");
      ASSERT_FALSE(ft::ShownFileDialogs().empty());
      EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(),
                QString::fromUtf8(c.title) + QStringLiteral(".docx"));
      const std::string text = DocText(docx);
      EXPECT_NE(text.find(c.title), std::string::npos) << c.title;
      EXPECT_NE(text.find("応力度の照査"), std::string::npos) << c.title;
      EXPECT_EQ(text.find('#'), std::string::npos) << c.title;
      if (universal) {
        EXPECT_NE(text.find("受圧板選定書"), std::string::npos);
      }
    });
    EXPECT_TRUE(shown) << c.title;
  }
}

TEST_F(Screens, DoublyReinforcedScreenDesignsWithTheRatioOfTheUser) {
  WorkedFrame();
  rec.Type_Haikin = 1;
  rec.DanmenKeijou[4][1] = 60;
  Calculate([&](QWidget* w) {
    auto* f = qobject_cast<frmRes1*>(w);
    EXPECT_TRUE(f->fraHuku->isVisible());
    EXPECT_EQ(f->imnTekkinhi->Text(), "1.00");
    EXPECT_FLOAT_EQ(g.HanInf.TekkinHi, 1.0f);
    EXPECT_TRUE(f->fraRes1_9[2]->isVisible());
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(2)");
    const hancalc::typTekkinKekka& r = g.Design.TekkinKekka[1][3];
    EXPECT_EQ(Cell(s, 3, 3), vb::CStr(int32_t{r.n}));
    EXPECT_EQ(Cell(s, 6, 3), vb::CStr(int32_t{r.nC}));
    EXPECT_EQ(Cell(s, 8, 3), vb::Format(r.SigmaS, "0.0"));
    // The list staging takes the rows of the doubly reinforced grids (2
    // vertical, 3 horizontal), cell by cell, and empties the rows after them.
    std::array<hanresults::typPrnHari, 2> data{};
    data[0].List[12].Tekkin1 = "D32";
    data[0].PlateSelect = true;
    hanreport::StageAllowableList(f->Core(), g.HanInf, data);
    EXPECT_FALSE(data[0].PlateSelect);
    for (int beam = 0; beam < 2; ++beam) {
      const hanresults::frmRes1Core& core = f->Core();
      const int grid = hanresults::frmRes1Core::GridOf(1, beam);
      EXPECT_EQ(grid, 2 + beam);
      size_t k = 0;
      for (int row = 1; row <= 12; ++row) {
        const hanresults::ResRow& r = core.Row(grid, row);
        if (r.c[2].text.empty()) continue;
        const hanresults::typPrnHariList& l = data[static_cast<size_t>(beam)].List[++k];
        EXPECT_EQ(l.Tekkin1, r.c[2].text) << beam << " " << row;
        EXPECT_EQ(l.Tekkin2, r.c[5].text) << beam << " " << row;
        EXPECT_EQ(l.Stirrup, r.c[13].text) << beam << " " << row;
        EXPECT_EQ(l.StirrupPitch, r.c[14].text) << beam << " " << row;
        EXPECT_EQ(l.IsOK, r.c[16].value == 1) << beam << " " << row;
        if (row == 3 && beam == 0) {
          // The values on the screen, as the design left them.
          const hancalc::typTekkinKekka& t = g.Design.TekkinKekka[1][3];
          EXPECT_DOUBLE_EQ(l.Num1, t.n);
          EXPECT_DOUBLE_EQ(l.Num2, t.nC);
          EXPECT_NEAR(l.SigmaS, t.SigmaS, 0.05);
          EXPECT_EQ(l.Tekkin1, Cell(s, 2, 3));
        }
      }
      if (beam == 0) {
        EXPECT_GT(k, 0u) << "the vertical grid has rows";
      }
      for (size_t row = k + 1; row <= 12; ++row) EXPECT_TRUE(data[static_cast<size_t>(beam)].List[row].Tekkin1.empty()) << row;
    }
    f->imnTekkinhi->UserEnter("0.8");
    EXPECT_FLOAT_EQ(g.HanInf.TekkinHi, 0.8f);
    EXPECT_NEAR(g.HanInf.As2[1], g.HanInf.As1[1] * 0.8f, 0.05f) << "As' follows the new ratio";
    Snap(w, "allowable-stress-doubly.png");
  });
}

// Compression bars beyond the count that fits fail the row (its verdict
// cell 0) and their count is red, as the singly reinforced count is; the
// count that just fits stays black.
TEST_F(Screens, DoublyReinforcedCompressionCountBeyondItsLimitIsRed) {
  WorkedFrame();
  rec.Type_Haikin = 1;
  rec.DanmenKeijou[4][1] = 60;
  Calculate([&](QWidget* w) {
    hanresults::frmRes1Core& core = qobject_cast<frmRes1*>(w)->Core();
    const int grid = hanresults::frmRes1Core::GridOf(1, 0);
    const hancalc::typTekkinKekka& r = g.Design.TekkinKekka[1][3];
    ASSERT_GE(r.nMaxC, 2);
    EXPECT_EQ(core.Row(grid, 3).c[6].color, hanresults::kBlack) << "the design pairs a count that fits";
    int untick = 0;
    core.CheckClick(grid, 3, true, &untick);
    const int32_t limit = r.nMaxC;
    core.RebarChange(1, r.YobikeiIndex, r.n, r.YobikeiIndexC, limit + 1);
    EXPECT_EQ(r.nC, limit + 1);
    EXPECT_EQ(core.Row(grid, 3).c[6].color, hanresults::kRed);
    EXPECT_EQ(core.Row(grid, 3).c[16].value, 0) << "the row fails";
    EXPECT_EQ(core.Row(grid, 3).c[3].color, hanresults::kBlack) << "the tension count is not the one";
    core.RebarChange(1, r.YobikeiIndex, r.n, r.YobikeiIndexC, limit);
    EXPECT_EQ(core.Row(grid, 3).c[6].color, hanresults::kBlack);
  });
}

// Bars too deep for the section (d 340 + cover 40 + half the bar above h
// 400: D41 of 41.3 mm needs 400.65, D38 of 38.1 mm 399.05) are never
// checked: the row fails with As and every stress 0, and its bar count is
// red, as a count beyond the width's limit is; the count of D38 beside it
// stays black. The universal board designs singly reinforced, the frame
// here doubly (its compression count stays black).
TEST_F(Screens, BarsTooDeepForTheSectionFailWithTheirCountRed) {
  const struct {
    const char* what;
    int16_t type, haikin;
    int grid, okCol;
  } cases[] = {{"universal board", hantype::Universal, 0, 0, 12}, {"doubly reinforced frame", 0, 1, 2, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkedFrame();
    rec.Type_Han = c.type;
    rec.Type_Haikin = c.haikin;
    rec.DanmenKeijou[4][1] = 60;
    rec.Type_Harihaba = 0;
    rec.KasouHariLimit = 1;
    rec.Kyoyou[1][4] = 0.9f;
    if (c.type == hantype::Universal)
      for (int b = 1; b <= 2; ++b) rec.WakuKeijou[1][b] = rec.WakuKeijou[2][b] = 0;
    box.TekkinRange->IndexMin = 10;  // D38
    box.TekkinRange->IndexMax = 11;  // D41
    bool shown = false;
    Calculate([&](QWidget* w) {
      shown = true;
      hanresults::frmRes1Core& core = qobject_cast<frmRes1*>(w)->Core();
      const hanresults::ResRow& deep = core.Row(c.grid, 11);
      const hanresults::ResRow& fits = core.Row(c.grid, 10);
      EXPECT_EQ(deep.c[2].text, "D41");
      EXPECT_FALSE(g.Design.TekkinKekka[1][11].IsFit);
      EXPECT_EQ(deep.c[c.okCol].value, 0) << "the row fails";
      EXPECT_EQ(deep.c[4].value, 0);
      EXPECT_EQ(deep.c[3].color, hanresults::kRed);
      EXPECT_EQ(fits.c[2].text, "D38");
      EXPECT_EQ(fits.c[3].color, hanresults::kBlack);
      // The frame's D38 fits, but not with its stirrups, and the stirrup cell says so.
      if (c.haikin == 0) {
        EXPECT_TRUE(g.Design.TekkinKekka[1][10].IsFit);
      } else {
        EXPECT_EQ(fits.c[14].text, "配置不可");
      }
      if (c.haikin == 1) {
        EXPECT_EQ(deep.c[6].color, hanresults::kBlack) << "the compression count is not the one";
      }
    });
    EXPECT_TRUE(shown);
  }
}

// A Td that came in without its Td' (the anchor hand-over sets Td alone),
// or beside an older Td', is checked as it stands: without the correction
// Td' is Td. Worked frame: u 200, D 90, square plate: Aa = 40000 - 6361.7
// = 33638 mm2, σb = RU(200000 / 33638, 2) = 5.95; A = 400^2 = 160000,
// σba = RD((0.05 x 160000 / 33638 + 0.25) x 24, 2) = 11.70 (below 12.0).
TEST_F(Screens, BearingCheckTakesTheTdOnScreenAsTdDashWithoutTheCorrection) {
  for (float older : {0.0f, 150.0f}) {
    SCOPED_TRACE(older);
    WorkedFrame();
    rec.Hosei = 0;
    rec.HoseiAnchor = older;
    std::string onTab, verdict;
    float sb = -1, sba = -1, td = -1;
    ft::OnNextModal([&](QWidget* calc) {
      auto* f = dynamic_cast<frmCalcBase*>(calc);
      ASSERT_NE(f, nullptr);
      f->SSTab1->setCurrentIndex(1);  // 支圧応力度
      onTab = ft::ChildAs<QLabel>(calc, "LblSigmab(0)")->text().toStdString();
      verdict = ft::ChildAs<QLabel>(calc, "LblHantei")->text().toStdString();
      ft::OnNextModal([&](QWidget* result) {
        td = g.HanInf.HoseiAnchor;
        sb = g.HanInf.S_Sb;
        sba = g.HanInf.S_Sba;
        ft::CloseBox(result);
      });
      ft::Click(calc, "cmdButton(0)");  // 計算
      ft::Click(calc, "cmdButton(1)");  // OK
    });
    rec = han.ExecCalc(rec, rec2, box);
    EXPECT_EQ(onTab, "5.95");
    EXPECT_EQ(verdict, "OK");
    EXPECT_FLOAT_EQ(td, 200);
    EXPECT_FLOAT_EQ(sb, 5.95f);
    EXPECT_FLOAT_EQ(sba, 11.70f);
    EXPECT_FLOAT_EQ(rec.HoseiAnchor, 200);
  }
}

// In gravitational units σck is in kgf/cm² and Td' in tf: σb comes out in
// kgf/cm² beside σba. The worked frame's plate (Aa = 33638 mm2 = 336.38 cm2,
// A = 160000 mm2) under 40 tf: σb = RU(40000 / 336.38 = 118.913, 2) = 118.92
// > σba = RD((0.05 x 160000 / 33638 + 0.25) x 240 = 117.078, 2) = 117.07: OUT.
TEST_F(Screens, GravitationalBearingCheckWorksInKilogramForcePerSquareCentimetre) {
  han.SIunit(false);
  WorkedFrame();
  rec.Hosei = 0;
  rec.SekkeiAnchor = 40;
  rec.HoseiAnchor = 40;
  rec.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  rec.Shiatsu[1][1] = 240;
  std::string sb, sba, verdict;
  QStringList labels;
  ft::OnNextModal([&](QWidget* calc) {
    auto* f = dynamic_cast<frmCalcBase*>(calc);
    ASSERT_NE(f, nullptr);
    f->SSTab1->setCurrentIndex(1);  // 支圧応力度
    sb = ft::ChildAs<QLabel>(calc, "LblSigmab(0)")->text().toStdString();
    sba = ft::ChildAs<QLabel>(calc, "LblSigmab(1)")->text().toStdString();
    verdict = ft::ChildAs<QLabel>(calc, "LblHantei")->text().toStdString();
    for (auto* q : calc->findChildren<QLabel*>()) labels << q->text();
    ft::CloseBox(calc);
  });
  han.ExecCalc(rec, rec2, box);
  han.SIunit(true);
  EXPECT_EQ(sb, "118.92");
  EXPECT_EQ(sba, "117.07");
  EXPECT_EQ(verdict, "OUT");
  EXPECT_TRUE(labels.contains(QStringLiteral("(kgf/cm2)")));  // σck's unit
}

// The plate width and the box-out diameter carry their unit between the box
// and its reference button, as the condition form shows them.
TEST(BearingControl, PlateWidthAndBoxOutDiameterNameMillimetres) {
  UserCtrlShiatu shiatu;
  for (QWidget* box : {static_cast<QWidget*>(shiatu.imNu), static_cast<QWidget*>(shiatu.imND1)}) {
    auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    int row = 0, col = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &col, &rs, &cs);
    auto* unit = qobject_cast<QLabel*>(grid->itemAtPosition(row, col + 1)->widget());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), "(mm)");
    auto* button = qobject_cast<QPushButton*>(grid->itemAtPosition(row, col + 2)->widget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("参考値"));
  }
}

// The effective-area row reads "Aa ＝" and the formula of the plate shape:
// the frames hold the formula alone, one shown at a time.
TEST(BearingControl, EffectiveAreaShowsTheFormulaOfThePlateShape) {
  UserCtrlShiatu shiatu;
  shiatu.show();
  struct Case {
    int16_t shape;
    const char* formula;
  } cases[] = {{0, "u² － π・D² / 4"}, {1, "π・u² / 4 － π・D² / 4"}};
  for (const Case& c : cases) {
    typHan2Inf h2{};
    h2.PlateType = c.shape;
    CHanInf in;
    in.SetTypeValue(typHanInf{});
    in.SetTypeValue2(h2);
    shiatu.SetHanInf(in);
    shiatu.SetDataUserCtrlShiatu();
    QStringList row;
    for (QLabel* l : shiatu.frmPlateshiki[0]->parentWidget()->findChildren<QLabel*>())
      if (l->isVisible()) row << l->text();
    EXPECT_EQ(row, (QStringList{QStringLiteral("Aa ＝"), QString::fromUtf8(c.formula)})) << c.shape;
    Snap(&shiatu, c.shape == 0 ? "bearing-area-square.png" : "bearing-area-round.png");
  }
}

// The result screen opens at the ratio 1 each time, whatever the record or
// an earlier calculation held; after it the condition window writes its
// inputs back, so neither the results nor the ratio set on the screen stay
// in the record handed back (nor in a project saved from it).
TEST_F(Screens, EachCalculationStartsAtRatioOneAndHandsBackOnlyTheInputs) {
  WorkedFrame();
  rec.Type_Haikin = 1;
  rec.TekkinHi = 0.5f;  // as a project saved by an earlier build may hold it
  rec.DanmenKeijou[4][1] = 60;
  std::vector<std::string> ratios;
  std::vector<float> held, as1, as2;
  ft::OnNextModal([&](QWidget* calc) {
    for (int round = 0; round < 2; ++round) {
      ft::OnNextModal([&](QWidget* result) {
        auto* f = qobject_cast<frmRes1*>(result);
        ratios.push_back(f->imnTekkinhi->Text().toStdString());
        held.push_back(g.HanInf.TekkinHi);
        as1.push_back(g.HanInf.As1[1]);
        as2.push_back(g.HanInf.As2[1]);
        f->imnTekkinhi->UserEnter("0.7");
        ft::CloseBox(result);
      });
      ft::Click(calc, "cmdButton(0)");  // 計算
    }
    ft::Click(calc, "cmdButton(1)");  // OK
  });
  rec = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(ratios, (std::vector<std::string>{"1.00", "1.00"}));
  EXPECT_EQ(held, (std::vector<float>{1.0f, 1.0f}));
  ASSERT_EQ(as1.size(), 2u);
  EXPECT_GT(as1[0], 0);
  for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(as2[i], as1[i]) << "As' = As x 1";
  // The record handed back: the inputs as they came, no results.
  EXPECT_FLOAT_EQ(rec.TekkinHi, 0.5f);
  EXPECT_FLOAT_EQ(rec.As1[1], 0);
  EXPECT_FLOAT_EQ(rec.As2[1], 0);
  EXPECT_FLOAT_EQ(rec.Mmax[0], 0);
  EXPECT_FLOAT_EQ(rec.SekkeiAnchor, 200);
}

// The sprayed frame of the limit-state verification's own tests (b 300,
// h 300, d 240, mortar 18 N/mm2, SD345), under the worked frame's loads.
TEST_F(Screens, LimitStateScreenListsTheCandidatesWithTheirCheckValues) {
  LimitStateFrame(60, 300);
  int candidates = 0;
  Calculate([&](QWidget* w) {
    auto* f = qobject_cast<frmResSeinou*>(w);
    ASSERT_NE(f, nullptr);
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
    const CResSeinou& res = *g.ResSeinou;
    candidates = res.ResSeinouList->Count();
    EXPECT_EQ(f->LblTd->text(), "60.0");
    EXPECT_EQ(f->Lblb->text(), "300");
    EXPECT_EQ(f->LblSyukyokuMd->text(), QString::fromStdString(vb::Format(res.Md_Moment, "0.00")));
    for (int16_t i = 1; i <= candidates; ++i) {
      const CResSeinouItem& it = *res.ResSeinouList->item(i);
      EXPECT_EQ(Cell(s, 2, i), it.ResTekkinInf->Yobikei());
      EXPECT_EQ(Cell(s, 3, i), vb::CStr(int32_t{it.ResTekkinInf->n}));
      if (it.ResTekkinInf->n > 1 && it.ResStirrupInf->s != 0) {
        EXPECT_EQ(Cell(s, 8, i), vb::Format(it.ResMoment->Syousa_Mud, "###0.00"));
        EXPECT_EQ(Cell(s, 10, i), vb::Format(it.ResSendan->SyousaVd, "0.00"));
        EXPECT_EQ(Cell(s, 13, i), it.IsSougouHantei ? "OK" : "OUT");
        EXPECT_EQ(Fore(s, 13, i), it.IsSougouHantei ? hanresults::kBlue : hanresults::kRed);
      }
    }
    EXPECT_EQ(Cell(s, 7, 13), "≦" + vb::CStr(res.ResSeinouList->item(1)->ResMoment->pb75));
    EXPECT_FALSE(f->CmdTekkinChange->isEnabled());
    Tick(s, 1);
    EXPECT_TRUE(f->CmdTekkinChange->isEnabled());
    EXPECT_EQ(f->Core().Selected(), 1);
    // Word: the report and the list of the chosen candidate; a folder that
    // cannot be written is reported and nothing is left there.
    ASSERT_TRUE(f->outputs.report[2]->isEnabled());
    ASSERT_TRUE(f->outputs.list[2]->isEnabled());
    const std::string docx = (prog.Path() / "seinou.docx").string(), list = (prog.Path() / "list.docx").string();
    const std::string text = WordOf(w, "cmdReport(2)", docx), ltext = WordOf(w, "cmdReportList(2)", list);
    EXPECT_EQ(opened, (std::vector<std::string>{docx, list}));
    EXPECT_NE(text.find("限界状態設計法による照査"), std::string::npos);
    EXPECT_NE(text.find(res.ResSeinouList->item(1)->ResTekkinInf->Yobikei()), std::string::npos);
    EXPECT_NE(text.find(vb::Format(res.ResSeinouList->item(1)->ResMoment->Mud, "###0.00")), std::string::npos);
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_NE(ltext.find("限界状態設計法による照査一覧"), std::string::npos);
    EXPECT_EQ(ltext.find("応力度の照査"), std::string::npos);
    // (/proc takes no new files, whoever runs the test)
    const std::string rodoc = "/proc/korvel-seinou.docx";
    forms::testing::ScriptMsgBox({forms::vbOK});
    ft::ScriptFileDialog({QString::fromStdString(rodoc)});
    ft::Click(w, "cmdReport(2)");
    const auto& shown = forms::testing::ShownMsgBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("書き込めません"))) << shown[0].text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(rodoc));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(opened.size(), 2u);
    forms::testing::ResetMsgBox();
    // Twelve bars cannot fit the placement width: the count turns red.
    ft::OnNextModal([](QWidget* d) {
      ft::ChildAs<forms::Grid>(d, "spd1")->SetInteger(1, 2, 12);
      ft::Click(d, "cmdButton(0)");
    });
    ft::Click(w, "CmdTekkinChange");
    EXPECT_EQ(Cell(s, 3, 1), "12");
    EXPECT_EQ(Fore(s, 3, 1), hanresults::kRed);
    EXPECT_EQ(Cell(s, 1, 1), "1");
    Snap(w, "limit-state.png");
    ft::Click(w, "cmdGaisan");
  });
  EXPECT_EQ(candidates, 4) << "one candidate per usable bar size D13 to D22";
  ASSERT_EQ(cost.calls, 1);
  EXPECT_EQ(Lines(cost.file)[2], "1") << "the limit-state screen hands code 1 for a sprayed frame";
}

// Without stirrups the stirrup and diagonal-compression cells hold hyphens,
// and the shear-crack cell tells whether the check would be needed. Td 90:
// Vd = 37.01 serviceability; D13 x 4 (p 0.00704, βp 0.89) has 0.7 Vcd =
// R(0.7 x 47.65) = 33.36 ≦ 37.01: "要検討 " in red; D16 x 4 (p = 794.4 / 72000
// = 0.01103, βp = R(1.1033^(1/3)) = 1.03) has 0.7 x R(1.43 x 1.03 x 0.52 x
// 72000 / 1000) = 0.7 x 55.15 = 38.61 > 37.01: "省略 ".
TEST_F(Screens, LimitStateScreenWithoutStirrups) {
  LimitStateFrame(90, 300);
  box.StirrupRange->IsSelect = vb::vbFalse;
  Calculate([&](QWidget* w) {
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
    ASSERT_EQ(Cell(s, 2, 2), "D16");
    EXPECT_EQ(Cell(s, 4, 1), "-");
    EXPECT_EQ(Cell(s, 5, 1), "-");
    EXPECT_EQ(Cell(s, 6, 1), "-  ");
    EXPECT_EQ(Cell(s, 9, 1), "-    ");
    EXPECT_EQ(Cell(s, 12, 1), "要検討 ");
    EXPECT_EQ(Fore(s, 12, 1), hanresults::kRed);
    EXPECT_EQ(Cell(s, 12, 2), "省略 ");
    EXPECT_EQ(Cell(s, 9, 13), "-");
    EXPECT_EQ(Cell(s, 10, 1), "1.58");  // ⌈44.41 / 33.83 x 1.2⌉₂ = ⌈1.5753⌉₂, Vyd = Vcd
    EXPECT_EQ(Cell(s, 13, 1), "OUT");
  });
}

// The limit-state screen shows every force in kN, as the check works in kN:
// a gravitational project's Td of 6.12 tf reads 6.12 x 9.80665 = 60.02 ->
// "60.0" beside its caption "(kN/本)", not 6.1 kN. A project whose mortar
// factor is 0 (the input check asks only that it is entered) has nothing
// verified: the bar ratio that was never worked out shows as an empty cell.
TEST_F(Screens, LimitStateScreenShowsTdInKiloNewtonsAndNoValueItDidNotWorkOut) {
  han.SIunit(false);
  LimitStateFrame(6.12f, 300);
  Calculate([&](QWidget* w) {
    auto* f = qobject_cast<frmResSeinou*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LblTd->text(), "60.0");
    const QStringList labels = [&] {
      QStringList l;
      for (auto* q : w->findChildren<QLabel*>()) l << q->text();
      return l;
    }();
    EXPECT_TRUE(labels.contains(QStringLiteral("(kN/本)")));
    EXPECT_FALSE(labels.contains(QStringLiteral("(tf/本)")));
  });
  han.SIunit(true);
  LimitStateFrame(60, 300);
  box.SeinouKeisuu->GammaKeisuu->SetGammaC(1, 0);
  Calculate([&](QWidget* w) {
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
    EXPECT_EQ(ft::ChildAs<QLabel>(w, "LblTd")->text(), "60.0");
    ASSERT_EQ(g.ResSeinou->ResSeinouList->Count(), 4);
    // Every count tried, the last kept: nMax = Int(((220 − 90) / 2 − φ) / (φ + 25) + 1) x 2)
    // is 4 for D13 to D19 and Int(3.81) = 3 for D22, which tries 2 only.
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(Cell(s, 3, r), r < 4 ? "4" : "2") << r;
      EXPECT_EQ(Cell(s, 7, r), "") << r;
      EXPECT_EQ(Cell(s, 13, r), "OUT") << r;
    }
  });
}

// The screen's texts of one candidate worked by hand (the limit-state
// check's own worked case: D10 x 4 in a 240 x 250 beam, d 194, of a
// gravitational project, M 1.0707 tf.m and V 3.3314 tf): bending and shear at
// 1.00, the stirrup spacing at its largest 300, Td 2.5 tf shown as R(24.516).
TEST_F(Screens, LimitStateScreenShowsAHandWorkedCandidateInItsFormats) {
  han.SIunit(false);
  LimitStateFrame(2.5f, 240);
  typHanInf& h = g.HanInf;
  h = rec;
  h.DanmenKeijou[2][1] = h.DanmenKeijou[2][2] = 250;
  h.DanmenKeijou[3][1] = h.DanmenKeijou[3][2] = 194;
  h.HaitiLenKeijyou[1][1] = 150;
  h.Mmax[1] = h.Mmax[2] = 1.0707f;
  h.Smax[1] = h.Smax[2] = 3.3314f;
  LimitStateScreenState(60, 1);
  g.Design.CurStirrupRange->IndexTekkin = 1;
  g.SeinouKeisuu->k2 = 0.8f;
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    shown = true;
    auto* f = qobject_cast<frmResSeinou*>(w);
    ASSERT_NE(f, nullptr);
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
    EXPECT_EQ(f->LblTd->text(), "24.5");
    EXPECT_EQ(f->Lblb->text(), "240");
    EXPECT_EQ(f->Lblh->text(), "250");
    EXPECT_EQ(f->Lbld->text(), "194");
    EXPECT_EQ(f->LblSyukyokuMd->text(), "12.60");
    EXPECT_EQ(f->LblSyukyokuVd->text(), "39.20");
    EXPECT_EQ(f->LblShiyouMd->text(), "10.50");
    EXPECT_EQ(f->LblShiyouVd->text(), "32.67");
    const char* want[] = {"", "", "D10", "4", "D10", "2", "300", "0.00613", "1.00", "47.09", "1.00", "0.96", "0.19",
                          "OK"};
    for (int c = 2; c <= 13; ++c) EXPECT_EQ(Cell(s, c, 1), want[c]) << c;
    for (int c : {3, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(Fore(s, c, 1), hanresults::kBlack) << c;
    EXPECT_EQ(Fore(s, 13, 1), hanresults::kBlue);
    EXPECT_EQ(Cell(s, 7, 13), "≦0.01372");
    EXPECT_EQ(Cell(s, 9, 13), "≦166.54");
    EXPECT_EQ(Cell(s, 2, 2), "");
    Snap(w, "limit-state-at-capacity.png");
    Tick(s, 1);
    const std::string docx = (prog.Path() / "capacity.docx").string();
    const std::string text = WordOf(w, "cmdReport(2)", docx);
    // The report prints the same values in the same formats (φ 9.53 with
    // the bar format "#0").
    for (const char* printed :
         {"D1 = 60 mm", "As = 285.3 mm²", "かぶり c = 51 mm　中心間隔 cs = 47 mm　あき a = 37 mm",
          "p = As / (b × d) = 285.3 / (240 × 194) = 0.00613", "0.75 × pb = 0.01372", "= 17.39 kN･m",
          "Mud = Mu / γb = 15.12 kN･m", "1.20 × 12.60 / 15.12 = 1.00　≦　1.0", "Vcd = βd × βp × fvcd × b × d / γb = 21.92 kN",
          "z = d / 1.15 = 194 / 1.15 = 168.7 mm", "= 25.17 kN", "Vyd = Vcd + Vsd = 21.92 + 25.17 = 47.09 kN",
          "Vwcd = fwcd × b × d / γb = 166.54 kN", "1.20 × 39.20 / 47.09 = 1.00　≦　1.0",
          "wa = 0.0050 × c = 0.0050 × 51 = 0.255 mm", "k = √(2n'p + (n'p)²) − n'p = 0.283", "j = 1 − k / 3 = 0.906",
          "= 209.39 N/mm²", "= 0.243 mm", "1.00 × 0.243 / 0.255 = 0.96", "0.7 × Vcd = 0.7 × 30.87 = 21.61 kN",
          "(32.67 − 30.87) × 10³ × 300 / (142.7 × 168.7) = 22.43 N/mm²", "1.00 × 22.43 / 120 = 0.19",
          "fbod = 0.28 × f'ck^(2/3) / γc = 1.479 N/mm²", "kc = 2.742　より　α = 0.6", "重ね継手長　ld = 334 mm"})
      EXPECT_NE(text.find(printed), std::string::npos) << printed;
    ft::CloseBox(w);
  });
  frmResSeinou::ShowForm(1);
  EXPECT_TRUE(shown);
  han.SIunit(true);
}

// One bar size (D13) at its largest count in both unit systems, at the
// bending capacity and just past it. The limit-state check's own beam (b = h
// = 300, d 240, L 220 beside a box-out of 100, 25 mm clear: nMax =
// Int(((220 − 100) / 2 − 12.7) / 37.7 + 1) x 2) = Int(4.509) = 4) with the
// user's k4 0.006. Worked by hand:
//   M 22.72 kN.m (2.3168 tf.m x 9.80665 = 22.72005), V 48 kN (4.8946 tf =
//   47.9996): M'd = Md = R(27.264) = 27.26, Vd = 57.60; serviceability 22.72, 48.00;
//   M 22.73 (2.3178 tf.m = 22.7299): Md = R(27.276) = 27.28.
//   Two bars: Mud 17.30, ⌈1.2 x 27.26 / 17.30⌉₂ = 1.90 fails, so four are tried.
//   Four bars: As 506.8, p 0.00704 ≦ 0.75 pb 0.01372, Mu 37.64, Mud 32.73:
//   ⌈1.2 x 27.26 / 32.73 = 0.99945⌉₂ = 1.00 passes, ⌈1.2 x 27.28 / 32.73 =
//   1.00018⌉₂ = 1.01 fails at the largest count, which the row keeps (black:
//   4 ≦ nMax). Shear: Vcd 33.83, s 250, Vyd 71.19 ≦ Vwcd 257.54, ⌈57.6 / 71.19
//   x 1.2⌉₂ = 0.98. Crack: c 54, cs 69, k 0.299, j 0.900, σse = R(22.72e6 /
//   109468.8 = 207.548) = 207.55 (22.73: 207.64), w = R(0.00118775 x 0.99 x
//   255.41 = 0.3003) = 0.300, wa = 0.006 x 54 = 0.324, ⌈0.9259⌉₂ = 0.93.
//   Shear crack: 48.00 ≧ 0.7 x 47.65 = 33.36, σwpd = R(350 x 250 / 29781.49) =
//   2.94, ⌈2.94 / 120⌉₂ = 0.03. Lap: kc 2.879, α 0.6, ld 445.
TEST_F(Screens, LimitStateScreenAtTheLargestCountInBothUnitSystems) {
  const struct {
    bool si;
    float td, M, V;
    const char* md;
    const char* ratio;
    bool ok;
  } cases[] = {{true, 60, 22.72f, 48, "27.26", "1.00", true},
               {true, 60, 22.73f, 48, "27.28", "1.01", false},
               {false, 6.12f, 2.3168f, 4.8946f, "27.26", "1.00", true},
               {false, 6.12f, 2.3178f, 4.8946f, "27.28", "1.01", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.si ? "SI " : "gravitational ") + c.ratio);
    han.SIunit(c.si);
    LimitStateFrame(c.td, 300);
    typHanInf& h = g.HanInf;
    h = rec;
    h.Mmax[0] = h.Mmax[1] = h.Mmax[2] = c.M;
    h.Smax[0] = h.Smax[1] = h.Smax[2] = c.V;
    LimitStateScreenState(100, 2);
    g.SeinouKeisuu->TypeWa = 3;
    g.SeinouKeisuu->k4 = 0.006f;
    bool shown = false;
    ft::OnNextModal([&](QWidget* w) {
      shown = true;
      auto* f = qobject_cast<frmResSeinou*>(w);
      ASSERT_NE(f, nullptr);
      forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
      EXPECT_EQ(f->LblTd->text(), "60.0");
      EXPECT_EQ(f->LblSyukyokuMd->text(), c.md);
      EXPECT_EQ(f->LblSyukyokuVd->text(), "57.60");
      EXPECT_EQ(f->LblShiyouMd->text(), c.ok ? "22.72" : "22.73");
      EXPECT_EQ(f->LblShiyouVd->text(), "48.00");
      const char* want[] = {"", "", "D13", "4", "D10", "2", "250", "0.00704", c.ratio, "71.19", "0.98", "0.93", "0.03",
                            c.ok ? "OK" : "OUT"};
      for (int col = 2; col <= 13; ++col) EXPECT_EQ(Cell(s, col, 1), want[col]) << col;
      for (int col : {3, 7, 9, 10, 11, 12}) EXPECT_EQ(Fore(s, col, 1), hanresults::kBlack) << col;
      EXPECT_EQ(Fore(s, 8, 1), c.ok ? hanresults::kBlack : hanresults::kRed);
      EXPECT_EQ(Fore(s, 13, 1), c.ok ? hanresults::kBlue : hanresults::kRed);
      EXPECT_EQ(Cell(s, 7, 13), "≦0.01372");
      EXPECT_EQ(Cell(s, 9, 13), "≦257.54");
      EXPECT_EQ(Cell(s, 2, 2), "");
      Snap(w, (std::string("limit-state-largest-count-") + (c.si ? "si-" : "grav-") + c.ratio + ".png").c_str());
      Tick(s, 1);
      const std::string docx = (prog.Path() / "largest.docx").string();
      const std::string text = WordOf(w, "cmdReport(2)", docx);
      // The report prints the same numbers, the verdict of the largest count
      // included.
      const std::string bending = std::string("γi × Md / Mud = 1.20 × ") + c.md + " / 32.73 = " + c.ratio +
                                  (c.ok ? "　≦　1.0　…　OK" : "　＞　1.0　…　OUT");
      const std::string sigma = std::string("σse = Md / (As × j × d) = ") + (c.ok ? "22.72" : "22.73") +
                                " × 10⁶ / (506.8 × 0.900 × 240) = " + (c.ok ? "207.55" : "207.64") + " N/mm²";
      for (const std::string& printed :
           {std::string("主鉄筋　SD345 D13　φ = 13 mm　4 本　As = 506.8 mm²"),
            std::string("かぶり c = 54 mm　中心間隔 cs = 69 mm　あき a = 56 mm"), std::string("= 37.64 kN･m"),
            std::string("Mud = Mu / γb = 32.73 kN･m"), bending, std::string("Vyd = Vcd + Vsd = 33.83 + 37.36 = 71.19 kN"),
            std::string("γi × Vd / Vyd = 1.20 × 57.60 / 71.19 = 0.98　≦　1.0"),
            std::string("wa = 0.0060 × c = 0.0060 × 54 = 0.324 mm"), sigma,
            std::string("γi × w / wa = 1.00 × 0.300 / 0.324 = 0.93　≦　1.0"),
            std::string("(48.00 − 47.65) × 10³ × 250 / (142.7 × 208.7) = 2.94 N/mm²"),
            std::string("kc = 2.879　より　α = 0.6"), std::string("重ね継手長　ld = 445 mm")})
        EXPECT_NE(text.find(printed), std::string::npos) << printed;
      ft::CloseBox(w);
    });
    frmResSeinou::ShowForm(1);
    EXPECT_TRUE(shown);
  }
  han.SIunit(true);
}

// The limit-state screen hands "鉄筋の変更" its candidate's bars and 0, 0 for
// the compression side; the dialog shows that side by the working record's
// reinforcement, as it does for the allowable-stress screen.
TEST_F(Screens, LimitStateBarChangeShowsTheCompressionSideOfADoublyReinforcedRecord) {
  for (const int16_t haikin : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(haikin);
    LimitStateFrame(60, 300);
    rec.Type_Haikin = haikin;
    bool seen = false;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = qobject_cast<frmResSeinou*>(w);
      ASSERT_NE(f, nullptr);
      ASSERT_TRUE(f->CmdTekkinChange->isEnabled()) << "the automatic case's D16 is ticked";
      int16_t index = 0;
      int32_t num = 0;
      f->Core().SelectedBars(index, num);
      ft::OnNextModal([&](QWidget* d) {
        auto* spd = ft::ChildAs<forms::Grid>(d, "spd1");
        EXPECT_EQ(spd->ColHidden(2), haikin == 0);
        spd->SetCol(1);
        spd->SetRow(1);
        EXPECT_EQ(spd->TypeComboBoxCurSel(), index - 1);
        int32_t v = -1;
        EXPECT_TRUE(spd->GetInteger(1, 2, &v));
        EXPECT_EQ(v, num);
        EXPECT_TRUE(spd->GetInteger(2, 2, &v));
        EXPECT_EQ(v, 0);
        seen = true;
        ft::Click(d, "cmdButton(1)");
      });
      ft::Click(w, "CmdTekkinChange");
      ft::CloseBox(w);
    });
    han.ExecCalcFromAuto(rec, rec2, "D16", box);
    EXPECT_TRUE(seen);
  }
}

// A large section under a large force: stirrups that cannot be placed
// ("配置不可") and a long criterion of the diagonal compression are shown
// whole in their columns.
TEST_F(Screens, LimitStateScreenShowsLongCellTextsWhole) {
  LimitStateFrame(300, 600);
  rec.WakuKeijou[2][1] = rec.WakuKeijou[2][2] = 2.5f;
  box.TekkinRange->IndexMin = 1;
  box.TekkinRange->IndexMax = 6;
  box.DanmenCommon->MinKaburi = 40;
  box.DanmenCommon->StirrupMarume = 10;
  std::string cut;
  bool unplaced = false;
  Calculate([&](QWidget* w) {
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdRes");
    for (int r = 1; r <= 12; ++r) unplaced = unplaced || Cell(s, 6, r) == "配置不可";
    cut = ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString();
  });
  EXPECT_TRUE(unplaced);
  EXPECT_EQ(cut, "");
}

// "鉄筋の変更": the bar names of the bar table in its order, the sizes as
// positions from 1; a singly reinforced beam shows the tension side only
// and gets its compression values back as given; a count of 0 is kept.
TEST_F(Screens, RebarChangeDialogHandsBackPositionsAndCounts) {
  const std::string names = basKikaku::GetTekkinNameList(basKikaku::Tables());
  ASSERT_GE(std::count(names.begin(), names.end(), '\t'), 2);
  auto pick = [](forms::Grid* spd, int col, int16_t entry) {
    spd->SetCol(col);
    spd->SetRow(1);
    spd->SetTypeComboBoxCurSel(entry);
  };
  int16_t i1 = 2, i2 = 5;
  int32_t n1 = 4, n2 = 3;
  g.HanInf.Type_Haikin = 0;
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("鉄筋の変更"));
    auto* spd = ft::ChildAs<forms::Grid>(d, "spd1");
    EXPECT_TRUE(spd->ColHidden(2));
    spd->SetCol(1);
    spd->SetRow(1);
    EXPECT_EQ(spd->TypeComboBoxList(), names);
    EXPECT_EQ(spd->TypeComboBoxCurSel(), 1) << "size 2 is entry 1";
    pick(spd, 1, 2);  // the third name
    spd->SetInteger(1, 2, 0);
    ft::Click(d, "cmdButton(0)");
  });
  ASSERT_TRUE(hanresults::ShowRebarChange(i1, n1, i2, n2, nullptr));
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(n1, 0);
  EXPECT_EQ(i2, 5);
  EXPECT_EQ(n2, 3);
  // Doubly reinforced: both sides; キャンセル after changes hands back nothing.
  g.HanInf.Type_Haikin = 1;
  ft::OnNextModal([&](QWidget* d) {
    auto* spd = ft::ChildAs<forms::Grid>(d, "spd1");
    EXPECT_FALSE(spd->ColHidden(2));
    spd->SetCol(2);
    spd->SetRow(1);
    EXPECT_EQ(spd->TypeComboBoxCurSel(), 4);
    int32_t v = -1;
    EXPECT_TRUE(spd->GetInteger(2, 2, &v));
    EXPECT_EQ(v, 3);
    pick(spd, 2, 0);
    Snap(d, "rebar-change.png");
    ft::Click(d, "cmdButton(1)");
  });
  EXPECT_FALSE(hanresults::ShowRebarChange(i1, n1, i2, n2, nullptr));
  EXPECT_EQ(i2, 5);
  // The caution before a report of an automatic case: its close box is "いいえ".
  ft::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("自動計算時の注意事項"));
    Snap(d, "caution-auto.png");
    ft::CloseBox(d);
  });
  EXPECT_FALSE(hanresults::ShowCautionAutoCalc(nullptr));
  ft::OnNextModal([](QWidget* d) { ft::Click(d, "OKButton"); });
  EXPECT_TRUE(hanresults::ShowCautionAutoCalc(nullptr));
}

TEST_F(Screens, AutomaticCaseTicksItsSizeAndFillsTheChoiceFirst) {
  WorkedFrame();
  bool seen = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* f = qobject_cast<frmRes1*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CalcType(), 0);
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdRes1(0)");
    EXPECT_EQ(Cell(s, 1, 3), "1");
    EXPECT_TRUE(f->CmdSELVO->isEnabled());
    EXPECT_EQ(g.Results.PrnHariData[0].TekkinName, "D16") << "the outputs never run without the choice";
    // Word of the automatic case: the report asks the caution first
    // ("いいえ": no file is asked for), then leaves out the bearing-stress
    // chapter; the list never asks.
    bool cautioned = false;
    ft::OnNextModal([&](QWidget* d) {
      cautioned = d->objectName() == QStringLiteral("DlgCautionAutoCalc");
      ft::Click(d, "CmdCancel");
    });
    ft::Click(w, "cmdReport(2)");
    EXPECT_TRUE(cautioned);
    EXPECT_TRUE(ft::ShownFileDialogs().empty());
    ft::OnNextModal([&](QWidget* d) { ft::Click(d, "OKButton"); });
    const std::string text = WordOf(w, "cmdReport(2)", (prog.Path() / "auto.docx").string());
    EXPECT_NE(text.find("のり枠工の設計計算報告書"), std::string::npos);
    EXPECT_EQ(text.find("支圧応力度の検討"), std::string::npos);
    EXPECT_FALSE(g.PrnState.AutoCalc);
    const std::string ltext = WordOf(w, "cmdReportList(2)", (prog.Path() / "auto-list.docx").string());
    EXPECT_NE(ltext.find("D16"), std::string::npos);
    EXPECT_EQ(opened.size(), 2u);
    seen = true;
    ft::CloseBox(w);
  });
  han.ExecCalcFromAuto(rec, rec2, "D16", box);
  EXPECT_TRUE(seen);
}

// A PC frame, semi-square series (catalogue rows 19 to 36: three plate
// sizes of six force classes each), Td 200 kN, bearing 300 kN/m2 checked.
// The three report buttons of the precast screen with the size of
// catalogue row 27 ticked (plate 2 of the semi-square series, class 3) and
// the selection document asked for: the preview begins with the product's
// two sheets and checks that size, q = RU(200 / A) kept in the record;
// Word writes it under the report's title; the print runs the same pages.
void Screens::ReportsOfThePrecastScreen(QWidget* w, const basKikaku::typNijiSizeRow& size) {
  auto* f = qobject_cast<frmResSec*>(w);
  f->CheckHanReport->setChecked(true);
  std::vector<std::string> sheets;
  std::map<std::string, std::string> check;
  ft::OnNextModal([&](QWidget* pv) {
    auto* v = dynamic_cast<report::PreviewWindow*>(pv);
    ASSERT_NE(v, nullptr);
    const report::PageList& pl = v->JiveViewCtrl1->Pages();
    for (const report::Page& pg : pl.pages) sheets.push_back(pg.forms.empty() ? "" : pg.forms[0].formName);
    for (const char* n : {"規格", "タイプ", "Ta_1", "A_1", "q_1", "Td_1", "OK1"})
      if (const std::string* t = pl.pages.back().Field("Niji.jfm", n)) check[n] = *t;
    pv->close();
  });
  ft::Click(w, "cmdnijibutton(1)");
  EXPECT_EQ(sheets, (std::vector<std::string>{"RNiji_PC.jfm", "RNiji_PC.jfm", "Niji.jfm"}));
  const float q = std::ceil(static_cast<float>(200 / size.Area));
  EXPECT_EQ(check["規格"], size.Yobina);
  EXPECT_EQ(check["タイプ"], "セミスクエア");
  EXPECT_EQ(check["Ta_1"], vb::Format(size.Ta, "###0.0  "));
  EXPECT_EQ(check["A_1"], vb::Format(size.Area, "##0.000"));
  EXPECT_EQ(check["q_1"], vb::Format(q, "###0   "));
  EXPECT_EQ(check["Td_1"], "200.0 ");
  EXPECT_EQ(check["OK1"], size.Ta >= 200 ? "OK" : "OUT");
  EXPECT_FLOAT_EQ(g.HanInf.q, q) << "the record keeps the bearing pressure";
  // Word.
  const std::string docx = (prog.Path() / "pc.docx").string();
  ft::ScriptFileDialog({QString::fromStdString(docx)});
  ft::Click(w, "cmdnijibutton(2)");
  ASSERT_FALSE(ft::ShownFileDialogs().empty());
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(),
            QStringLiteral("PCフレームの設計計算報告書.docx"));
  const std::string text = DocText(docx);
  EXPECT_NE(text.find("PCフレーム　受圧板選定書"), std::string::npos);
  EXPECT_NE(text.find(size.Yobina), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  // The print: the same three sheets into the file of the print dialog.
  report::IOutputHost* old = report::OutputHost();
  report::InstallQtOutputHost();
  const std::string pdf = (prog.Path() / "pc.pdf").string();
  forms::testing::ScriptPrintDialog({forms::testing::PrintChoice{QString::fromStdString(pdf)}});
  ft::Click(w, "cmdnijibutton(0)");
  EXPECT_EQ(forms::testing::PendingPrintDialogAnswers(), 0u);
  report::SetOutputHost(old);
  forms::testing::ResetPrintDialog();
  EXPECT_EQ(std::system(("pdfinfo '" + pdf + "' | grep -q '^Pages: *3$'").c_str()), 0);
}

TEST_F(Screens, PrecastTableListsTheSeriesWithVerdictsAndTicksTheAutomaticChoice) {
  rec.Type_Han = hantype::PC;
  rec.Han_Title = HanTypeName(hantype::PC);
  rec.Type_PC = {1, 0};
  rec.SekkeiAnchor = 200;
  rec.HoseiAnchor = 200;
  rec.IsSiji = vb::vbTrue;
  rec.Siji = 300;
  const auto& pc = basKikaku::Tables().Niji[hantype::PC];
  ASSERT_GE(pc.size(), 37u);
  // The size of plate 2, force class 3 (catalogue row 19 + 6 + 2).
  const std::string chosen = pc[27].Yobina;
  bool seen = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* f = qobject_cast<frmResSec*>(w);
    ASSERT_NE(f, nullptr);
    forms::Grid* s = ft::ChildAs<forms::Grid>(w, "grdP1_4");
    EXPECT_TRUE(f->fraNijiseihin->title().endsWith(QStringLiteral(" (セミスクエア タイプ)")));
    EXPECT_EQ(f->Core().NijiRowCount(), 6);
    for (int c = 1; c <= 3; ++c) {
      const auto& first = pc[static_cast<size_t>(19 + 6 * (c - 1))];
      EXPECT_EQ(Cell(s, 2 * c, sheet::kSpreadHeader + 1), vb::Format(first.Area, "#0.000"));
      for (int r = 1; r <= 6; ++r) {
        const auto& z = pc[static_cast<size_t>(19 + 6 * (c - 1) + r - 1)];
        EXPECT_EQ(Cell(s, 2 * c + 1, r), z.Yobina);
        // Red unless Ta >= Td and Td / A <= the allowable bearing pressure.
        const bool ok = static_cast<float>(z.Ta) >= 200.0f && static_cast<float>(200.0 / first.Area) <= 300.0f;
        EXPECT_EQ(Fore(s, 2 * c + 1, r), ok ? hanresults::kBlue : hanresults::kRed) << z.Yobina;
      }
    }
    EXPECT_EQ(Cell(s, 1, 3), "   " + vb::Format(pc[21].Ta, "##0.0"));
    EXPECT_EQ(Cell(s, 4, 3), "1") << "the automatic choice is ticked";
    EXPECT_EQ(f->Core().SelectedCol(), 4);
    EXPECT_EQ(f->Core().SelectedRow(), 3);
    EXPECT_TRUE(f->cmdGaisan->isEnabled());
    // The note of "解説" opens left of its button, 680 twips below its top.
    QPoint at;
    ft::OnNextModal([&](QWidget* note) {
      EXPECT_EQ(note->objectName(), QStringLiteral("frmHosokuDlg"));
      at = note->pos();
      note->close();
    });
    ft::Click(w, "PmFlatBtn");
    const auto tw = [](int px) { return forms::PixelsToTwips(px); };
    EXPECT_EQ(at, QPoint(forms::TwipsToPixels(tw(w->x()) - 2250 + tw(f->PmFlatBtn->x())),
                         forms::TwipsToPixels(tw(w->y()) + 680 + tw(f->PmFlatBtn->y()))));
    // The report of the ticked size and its selection document stand ready.
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(f->cmdnijibutton[i]->isEnabled()) << i;
      EXPECT_TRUE(f->cmdnijibutton[i]->toolTip().isEmpty()) << i;
    }
    EXPECT_TRUE(f->CheckHanReport->isEnabled());
    EXPECT_TRUE(f->CheckHanReport->toolTip().isEmpty());
    // A second size unticks the first; a tick below the sizes is undone.
    s->SetText(6, 2, "1");
    emit s->ButtonClicked(6, 2, 1);
    EXPECT_EQ(Cell(s, 4, 3), "0");
    s->SetText(2, 9, "1");
    emit s->ButtonClicked(2, 9, 1);
    EXPECT_EQ(Cell(s, 2, 9), "0");
    EXPECT_EQ(f->Core().SelectedRow(), 2);
    s->SetText(4, 3, "1");
    emit s->ButtonClicked(4, 3, 1);
    Snap(w, "precast-pc.png");
    ReportsOfThePrecastScreen(w, pc[27]);
    ft::Click(w, "cmdGaisan");
    seen = true;
    ft::CloseBox(w);
  });
  han.ExecCalcFromAuto(rec, rec2, chosen, box);
  ASSERT_TRUE(seen);
  // The hand-off file of the chosen size: 49 lines, product 6, code
  // 4 / 2 + 1 x 3 = 5 (plate column 2 of the semi-square series), class 3.
  ASSERT_EQ(cost.calls, 1);
  const std::vector<std::string> l = Lines(cost.file);
  ASSERT_EQ(l.size(), 49u);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[1], "6");
  EXPECT_EQ(l[2], "5");
  EXPECT_EQ(l[3], "3");
  EXPECT_EQ(l[17], "200") << "Td";
}

TEST_F(Screens, PrecastConditionWindowShowsTheProductOfItsTypeAndKeepsItsRecord) {
  rec.Type_Han = hantype::ACR;
  rec.Type_ACR = 0;
  rec.SekkeiAnchor = 150;
  rec.Hosei = 1;
  rec.Hosei_H = 60;  // Td' = 150 cos 60 = 75.0
  rec.IsSiji = vb::vbFalse;
  int shown = 0;
  ft::OnNextModal([&](QWidget* calc) {
    auto* c = qobject_cast<frmCalc6*>(calc);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("反力体計算 - ") + QString::fromStdString(HanTypeName(hantype::ACR)));
    EXPECT_TRUE(c->fraHosei->isVisibleTo(c));
    EXPECT_EQ(c->ImnHoseiAnchor->Text(), "75.0");
    c->imnSekkeiAnchor->UserEnter("100");
    EXPECT_EQ(c->ImnHoseiAnchor->Text(), "50.0");
    ft::OnNextModal([&](QWidget* w) {
      forms::Grid* s = ft::ChildAs<forms::Grid>(w, "SprdACR");
      const auto& acr = basKikaku::Tables().Niji[hantype::ACR];
      for (int r = 1; r <= 13 && static_cast<size_t>(r) < acr.size() && acr[static_cast<size_t>(r)].Ta >= 0.01; ++r) {
        const auto& z = acr[static_cast<size_t>(r)];
        EXPECT_EQ(Cell(s, 3, r), vb::Format(z.Ta, "##0.0"));
        EXPECT_EQ(Cell(s, 4, r), vb::Format(z.Area, "##0.000"));
        EXPECT_EQ(Fore(s, 3, r), static_cast<float>(z.Ta) >= 50.0f ? hanresults::kBlue : hanresults::kRed);
        EXPECT_EQ(Fore(s, 4, r), hanresults::kBlue) << "no bearing check";
        ++shown;
      }
      EXPECT_NE(Cell(s, 1, 1), "1") << "an interactive case ticks nothing";
      EXPECT_FALSE(qobject_cast<frmResSec*>(w)->cmdGaisan->isEnabled());
      Snap(w, "precast-acr.png");
      g.HanInf.q = 999;  // what the screen leaves is not kept
      ft::CloseBox(w);
    });
    ft::Click(calc, "cmdButton(0)");
    Snap(calc, "precast-conditions.png");
    ft::Click(calc, "cmdButton(2)");  // キャンセル: the record of 計算 stays
  });
  rec = han.ExecCalc(rec, rec2, box);
  EXPECT_GT(shown, 0);
  EXPECT_FLOAT_EQ(rec.SekkeiAnchor, 100);
  EXPECT_FLOAT_EQ(rec.HoseiAnchor, 50);
  EXPECT_NE(rec.q, 999);
  EXPECT_EQ(rec.Han_Title, HanTypeName(hantype::ACR));
}

// A damaged project's Td that is no number: the number box stays empty, and
// 計算 refuses the record instead of a result screen that passes the ground
// bearing of every size (NaN compares as not above qa).
TEST_F(Screens, PrecastConditionWindowRefusesATdThatIsNoNumber) {
  rec.Type_Han = hantype::ACR;
  rec.Type_ACR = 0;
  rec.SekkeiAnchor = std::numeric_limits<float>::quiet_NaN();
  ExpectCalcRefusesNumbers([](QWidget*) {}, [&] { han.ExecCalc(rec, rec2, box); });
}

// The three report buttons of the ZIVOV screen (the case below): the
// preview begins with the selection sheets and reports the check on the
// screen; Word writes it; after each output the record is as it was.
void Screens::ReportsOfTheZivovScreen(QWidget* w) {
  auto* f = qobject_cast<frmGRRes3*>(w);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f->cmdGRRES1_14[static_cast<size_t>(i)]->isEnabled()) << i;
    EXPECT_TRUE(f->cmdGRRES1_14[static_cast<size_t>(i)]->toolTip().isEmpty()) << i;
  }
  EXPECT_TRUE(f->CheckHanReport->isEnabled());
  f->CheckHanReport->setChecked(true);
  const typHanInf before = g.HanInf;
  std::vector<std::string> sheets;
  std::map<std::string, std::string> v;
  ft::OnNextModal([&](QWidget* pv) {
    auto* view = dynamic_cast<report::PreviewWindow*>(pv);
    ASSERT_NE(view, nullptr);
    const report::PageList& pl = view->JiveViewCtrl1->Pages();
    for (const report::Page& pg : pl.pages) sheets.push_back(pg.forms.empty() ? "" : pg.forms[0].formName);
    for (const report::Page& pg : pl.pages)
      for (const auto& [form, field] : std::vector<std::pair<const char*, const char*>>{
               {"G100.jfm", "RC受圧板"}, {"G100.jfm", "ベースプレート"}, {"G100.jfm", "MmaxRC"}, {"G100.jfm", "本数"},
               {"G12.jfm", "q"}, {"G12.jfm", "判定1"}, {"G15.jfm", "qt"}, {"G15.jfm", "Tt"}, {"G111_1.jfm", "d"}})
        if (const std::string* t = pg.Field(form, field)) v[std::string(form) + ":" + field] = *t;
    pv->close();
  });
  ft::Click(w, "cmdGRRES1_14(1)");
  ASSERT_GE(sheets.size(), 3u);
  EXPECT_EQ(sheets[0], "RNiji_ZIVOV.jfm");
  EXPECT_EQ(sheets[2], "G100.jfm");
  EXPECT_EQ(sheets.back(), "G162.jfm");
  EXPECT_EQ(v["G100.jfm:RC受圧板"], "RC-1640");
  EXPECT_EQ(v["G100.jfm:ベースプレート"], "BP5022");
  EXPECT_EQ(v["G100.jfm:MmaxRC"], "18.91  ");
  EXPECT_EQ(v["G100.jfm:本数"], "8");
  EXPECT_EQ(v["G12.jfm:q"], "79");
  EXPECT_EQ(v["G12.jfm:判定1"], "OUT") << "q 79 above qa 78";
  EXPECT_EQ(v["G15.jfm:qt"], "720");
  EXPECT_EQ(v["G15.jfm:Tt"], "180.0");
  EXPECT_EQ(v["G111_1.jfm:d"], "0.334");
  EXPECT_TRUE(g.HanInf == before) << "the record is put back after the preview";
  const std::string docx = (prog.Path() / "zivov.docx").string();
  ft::ScriptFileDialog({QString::fromStdString(docx)});
  ft::Click(w, "cmdGRRES1_14(2)");
  ASSERT_FALSE(ft::ShownFileDialogs().empty());
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(),
            QStringLiteral("ZIVOVの設計計算報告書.docx"));
  const std::string text = DocText(docx);
  EXPECT_NE(text.find("ZIVOV　受圧板選定書"), std::string::npos);
  EXPECT_NE(text.find("RC-1640"), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  EXPECT_TRUE(g.HanInf == before) << "and after the Word output";
  forms::testing::ScriptPrintDialog({std::nullopt});
  ft::Click(w, "cmdGRRES1_14(0)");
  forms::testing::ResetPrintDialog();
  EXPECT_TRUE(g.HanInf == before) << "and after the print";
}

// The combo box's entry of that text chosen.
void PickText(QComboBox* box, const char* text) {
  const int i = box->findText(QString::fromUtf8(text));
  ASSERT_GE(i, 0) << text;
  box->setCurrentIndex(i);
}

// ZIVOV: RC plate 1600 x 400 with 8 D16, base plate 500 x 22, Td 200 kN,
// Tt 90 % = 180 kN, cover 50 (d = 400 - 50 - 15.9 -> 0.334 m), worked by
// hand (SI):
//   q = 200 / 1.6^2 = 78.125 -> 79 (rounded up), w = 125 kN/m,
//   overhang (1.6 - 0.5) / 2 = 0.55: Mmax = 0.55^2 x 125 / 2 -> 18.91,
//   Smax = 125 x 0.55 = 68.75; qt = 180 / 0.25 = 720;
//   As = 8 x 198.6 = 1588.8, p = 1588.8 / (1.6e6 x 0.334) -> 0.0030,
//   k = sqrt(0.045^2 + 0.09) - 0.045 -> 0.258, j = 0.914, k/2p = 43.0,
//   σs = 18910 / (1588.8 x 0.914 x 0.334) = 38.99 -> 39.0,
//   σc = 39.0 / 43.0 -> 0.91, τc = 68.75 / (534.4 x 0.914) = 0.1408 -> 0.141
//   (the project's shear stress S / (b d j)),
//   τo = 68.75 / (50 x 8 x 0.334 x 0.914) = 0.5630 -> 0.563 (rounding up
//   looks at four decimals).
TEST_F(Screens, ZivovThroughItsWindowAndResultScreen) {
  rec.Type_Han = hantype::ZIVOV;
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  rec.SekkeiAnchor = 200;
  rec.IsSiji = vb::vbTrue;
  rec.Siji = 78;  // q 79 exceeds it
  rec.G_Jiban = 1000;
  rec.G_Ouryokudo[1][1] = 140;
  rec.G_Ouryokudo[2][1] = 80;
  rec2.Zivov_c = 50;
  rec2.Zivov_dType = 0;
  bool seen = false;
  ft::OnNextModal([&](QWidget* calc) {
    auto* c = qobject_cast<frmCalcZIVOV*>(calc);
    ASSERT_NE(c, nullptr);
    PickText(c->ComboRC_B, "1600");
    PickText(c->ComboRC_t, "400");
    PickText(c->ComboBP_B, "500");
    PickText(c->ComboBP_t, "22");
    EXPECT_EQ(c->ComboBPHonsuu->count(), 1);
    // No bar count yet: 計算 says so and stays.
    ft::ScriptMsgBox({0});
    ft::Click(calc, "cmdButton(0)");
    ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
    EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, QStringLiteral("主鉄筋本数が選択されていません。"));
    PickText(c->ComboBPHonsuu, "8");
    c->imNTt->UserEnter("90");
    EXPECT_EQ(c->imnG1_6->Text(), "180.0");
    EXPECT_EQ(c->imTextRCName->Text(), "RC-1640");
    EXPECT_EQ(c->imTextBPName->Text(), "BP5022");
    EXPECT_EQ(c->LblRC->text(), QStringLiteral("《 寸法 ： 1600 × 1600 × 400  (mm) 》"));
    Snap(calc, "zivov-conditions.png");
    ft::OnNextModal([&](QWidget* w) {
      auto* f = qobject_cast<frmGRRes3*>(w);
      ASSERT_NE(f, nullptr);
      // The note of "解説": 800 twips right of its button.
      QPoint at;
      ft::OnNextModal([&](QWidget* note) {
        at = note->pos();
        note->close();
      });
      ft::Click(w, "PmFlatBtn");
      const QPoint btn = f->PmFlatBtn->mapTo(w, QPoint(0, 0));
      const auto tw = [](int px) { return forms::PixelsToTwips(px); };
      // (Its top, below the screen's foot here, is kept on the screen.)
      EXPECT_EQ(at.x(), forms::TwipsToPixels(tw(w->x()) + 800 + tw(btn.x())));
      EXPECT_EQ(f->LblRC[2]->text(), "RC-1640");
      EXPECT_EQ(f->LblShiatu[2]->text(), "BP5022");
      EXPECT_EQ(f->LblRC[3]->text(), "334");
      EXPECT_EQ(f->LblTekkin->text(), QStringLiteral("( 主鉄筋 : D16 × 8 本 )"));
      EXPECT_EQ(f->lbl1jiKintyou->text(),
                QStringLiteral("設計アンカー力の 90 ％ より、一次緊張定着荷重 Tt は、 180.0 (kN/本) となる。"));
      forms::Grid* rc = ft::ChildAs<forms::Grid>(w, "SpdRC");
      EXPECT_EQ(Cell(rc, 1, 1), "79");
      EXPECT_EQ(Fore(rc, 1, 1), hanresults::kRed);
      EXPECT_EQ(Cell(rc, 2, 1), "18.91");
      EXPECT_EQ(Cell(rc, 3, 1), "68.75");
      EXPECT_EQ(Cell(rc, 1, 2), "78");
      EXPECT_EQ(Cell(rc, 2, 2), "-");
      forms::Grid* st = ft::ChildAs<forms::Grid>(w, "SpdOuryoku");
      EXPECT_EQ(Cell(st, 1, 1), "39.0");
      EXPECT_EQ(Cell(st, 2, 1), "0.9");
      EXPECT_EQ(Cell(st, 3, 1), "0.141");
      EXPECT_EQ(Cell(st, 4, 1), "0.563");
      for (int col = 1; col <= 4; ++col) EXPECT_EQ(Fore(st, col, 1), hanresults::kBlue) << col;
      EXPECT_EQ(Cell(st, 1, 2), "180");
      EXPECT_EQ(Cell(st, 4, 2), "1.60");
      forms::Grid* bp = ft::ChildAs<forms::Grid>(w, "SpdShiatu");
      EXPECT_EQ(Cell(bp, 1, 1), "720");
      EXPECT_EQ(Fore(bp, 1, 1), hanresults::kBlue);
      EXPECT_EQ(Cell(bp, 1, 2), "1000");
      const hancalc::typZivovResult& r = g.Zivov.ZivovResult[1];
      EXPECT_EQ(Cell(st, 5, 1), vb::Format(r.SigmaS1, "0.0"));
      EXPECT_EQ(Fore(st, 5, 1), g.Zivov.ZivovNG[6] ? hanresults::kRed : hanresults::kBlue);
      Snap(w, "zivov-result.png");
      ReportsOfTheZivovScreen(w);
      ft::Click(w, "cmdGRRES1_15");
      seen = true;
      ft::CloseBox(w);
    });
    ft::Click(calc, "cmdButton(0)");
    ft::Click(calc, "cmdButton(1)");
  });
  rec = han.ExecCalc(rec, rec2, box);
  ASSERT_TRUE(seen);
  EXPECT_EQ(rec.G_RC_B, "1600");
  EXPECT_EQ(rec.G_TekkinNum, "8");
  EXPECT_FLOAT_EQ(rec.G_TL, 180);
  // The cost file: ZIVOV (12), RC plate 1.6 x 0.4 m, base plate 0.5 m,
  // 0.022 m thick, 8 bars.
  ASSERT_EQ(cost.calls, 1);
  const std::vector<std::string> l = Lines(cost.file);
  ASSERT_EQ(l.size(), 49u);
  EXPECT_EQ(l[1], "12");
  EXPECT_EQ(l[14], "1.6");
  EXPECT_EQ(l[13], "0.4");
  EXPECT_EQ(l[15], "0.5");
  EXPECT_EQ(l[18], "8");
  EXPECT_EQ(l[19], "0.022");
}

// A gravitational project: Td 30 tf on an RC plate 1000 x 1000 and a base
// plate 400 x 400. By hand q = 30 / 1.0² = 30 tf/m², arm (1.0 - 0.4) / 2 =
// 0.3 m: Mmax = 30 x 0.3² / 2 = 1.35 tf・m, Smax = 30 x 0.3 = 9.00 tf;
// Tt = 30 % of 30 = 9.0 tf, qt = 9.0 / 0.4² = 56.25 tf/m². The screen names
// those units, and kgf/cm² beside σs and its allowable 1800.
TEST_F(Screens, GravitationalZivovResultScreenNamesItsUnits) {
  han.SIunit(false);
  rec.Type_Han = hantype::ZIVOV;
  rec.Kyoyou[1] = {0, 180, 60, 3.9f, 6.0f, 12.0f, 1800};
  rec.SekkeiAnchor = 30;
  rec.G_Jiban = 100;
  rec.G_Ouryokudo[1][1] = 2100;
  rec.G_Ouryokudo[2][1] = 1200;
  rec2.Zivov_c = 88;
  rec2.Zivov_dType = 0;
  bool seen = false;
  ft::OnNextModal([&](QWidget* calc) {
    auto* c = qobject_cast<frmCalcZIVOV*>(calc);
    ASSERT_NE(c, nullptr);
    PickText(c->ComboRC_B, "1000");
    PickText(c->ComboRC_t, "300");
    PickText(c->ComboBP_B, "400");
    PickText(c->ComboBP_t, "16");
    PickText(c->ComboBPHonsuu, "4");
    c->imNTt->UserEnter("30");
    ft::OnNextModal([&](QWidget* w) {
      auto* f = qobject_cast<frmGRRes3*>(w);
      ASSERT_NE(f, nullptr);
      QStringList labels;
      for (auto* q : w->findChildren<QLabel*>()) labels << q->text();
      EXPECT_TRUE(labels.contains(QStringLiteral("(tf/本)")));
      EXPECT_TRUE(labels.contains(QStringLiteral("(kgf/cm<sup>2</sup>)")));
      for (const QString& l : labels) EXPECT_FALSE(l.contains("kN") || l.contains("N/mm")) << l.toStdString();
      EXPECT_EQ(f->lbl1jiKintyou->text(),
                QStringLiteral("設計アンカー力の 30 ％ より、一次緊張定着荷重 Tt は、 9.0 (tf/本) となる。"));
      const int32_t H = sheet::kSpreadHeader;
      forms::Grid* rc = ft::ChildAs<forms::Grid>(w, "SpdRC");
      forms::Grid* bp = ft::ChildAs<forms::Grid>(w, "SpdShiatu");
      EXPECT_EQ(Cell(rc, 1, H), "q\n(tf/m2)");
      EXPECT_EQ(Cell(bp, 1, H), "qt\n(tf/m2)");
      for (forms::Grid* g : {rc, bp}) {
        EXPECT_EQ(Cell(g, 2, H), "Mmax\n(tf・m)");
        EXPECT_EQ(Cell(g, 3, H), "Smax\n(tf)");
      }
      EXPECT_EQ(Cell(rc, 1, 1), "30");
      EXPECT_EQ(Cell(rc, 2, 1), "1.35");
      EXPECT_EQ(Cell(rc, 3, 1), "9.00");
      EXPECT_EQ(Cell(bp, 1, 1), "56.3");
      forms::Grid* st = ft::ChildAs<forms::Grid>(w, "SpdOuryoku");
      EXPECT_EQ(Cell(st, 1, 2), "1800");
      seen = true;
      ft::CloseBox(w);
    });
    ft::Click(calc, "cmdButton(0)");
    ft::CloseBox(calc);
  });
  han.ExecCalc(rec, rec2, box);
  han.SIunit(true);
  EXPECT_TRUE(seen);
}

// The largest ZIVOV: RC plate 3000 x 600, base plate 800 x 22 on the lower
// sole plate of the larger drilling class (KS-300), so the overhang (3000 -
// 800 - 400) / 2 = 900 offers 2 x 3 + 4 = 10 to 2 x 5 + 4 = 14 bars; the
// largest, 14, with the cover 88 less the bar (d = 600 - 88 - 15.9 ->
// 0.496 m), Tt 40 %, the ground, the bearing under the base plate and σs
// each at its allowable value. By hand, SI Td 1142.9: q = 1142.9 / 9.00 =
// 126.99 -> 127 = qa; w = 380.97, l = 1.1 m: Mmax = 1.21 x 380.97 / 2 =
// 230.49, Smax = 419.07; Tt = 457.2, qt = 457.2 / 0.64 = 714.4 -> 715 =
// q20; wt = 571.5, lp = 0.4 - 0.15 = 0.25: Mmax 17.86, Smax 142.88, σs1 =
// 6 x 17.86 / (0.8 x 0.022² x 1000) = 276.8 > 210, τs1 = 142.88 / 17.6 ->
// 8.12; As = 14 x 198.6 = 2780.4, p = 2780.4 / (10^6 x 3 x 0.496) ->
// 0.0019, k 0.212, j 0.929, k/2p 55.79, σs = 230490 / (2780.4 x 0.929 x
// 0.496) = 179.91 -> 180.0, σc 3.23, τ = 419.07 / 1488 -> 0.282, τo =
// 419.07 / (50 x 14 x 0.496 x 0.929) -> 1.300, required 230490 / (180 x
// 0.875 x 0.496) -> 2950.5. tf Td 114.3: q 12.7 = qa, Mmax 23.051, Smax
// 41.910, Tt 45.72, qt 71.44 -> 71.5 = q20, σs1 2767.6 > 2100, τs1 81.2,
// σs = 23051 / (27.804 x 0.929 x 0.496) = 1799.24 -> 1799.3 (the box's
// next force, 114.4, gives 1800.8), σc 32.3, τ 2.82, τo 13.00, required
// 29.508 cm2.
TEST_F(Screens, LargestZivovWorkedByHandAtItsAllowableValues) {
  struct Case {
    bool si;
    float td, qa, q20, s1a, t1a;
    const char *tension, *rc[3], *bp[3], *st[6];
    float asReq, sigmaC, tau, tauO;
  };
  const Case cases[] = {
      {true, 1142.9f, 127, 715, 210, 120,
       "設計アンカー力の 40 ％ より、一次緊張定着荷重 Tt は、 457.2 (kN/本) となる。",
       {"127", "230.49", "419.07"}, {"715", "17.86", "142.88"},
       {"180.0", "3.2", "0.282", "1.300", "276.8", "8.12"}, 2950.5f, 3.23f, 0.282f, 1.3f},
      {false, 114.3f, 12.7f, 71.5f, 2100, 1200,
       "設計アンカー力の 40 ％ より、一次緊張定着荷重 Tt は、 45.7 (tf/本) となる。",
       {"12.7", "23.05", "41.91"}, {"71.5", "1.79", "14.29"},
       {"1799.3", "32.3", "2.820", "13.000", "2767.6", "81.20"}, 29.508f, 32.3f, 2.82f, 13.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.si ? "SI" : "tf");
    han.SIunit(c.si);
    rec = typHanInf{};
    rec2 = typHan2Inf{};
    han.DataInit(rec, rec2);
    rec.Type_Han = hantype::ZIVOV;
    rec.Kyoyou[1] = c.si ? std::array<float, 7>{0, 24, 8, 0.39f, 0.9f, 1.6f, 180}
                         : std::array<float, 7>{0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
    rec.Type_SendanOuryoku = 0;
    rec.SekkeiAnchor = c.td;
    rec.Hosei = 0;
    rec.IsSiji = vb::vbTrue;
    rec.Siji = c.qa;
    rec.G_Jiban = c.q20;
    rec.G_Ouryokudo[1][1] = c.s1a;
    rec.G_Ouryokudo[2][1] = c.t1a;
    rec2.Zivov_c = 88;
    rec2.Zivov_dType = 0;
    bool seen = false;
    ft::OnNextModal([&](QWidget* calc) {
      auto* z = qobject_cast<frmCalcZIVOV*>(calc);
      ASSERT_NE(z, nullptr);
      z->optG2_11[1]->click();  // 削孔径φ101mm以上
      PickText(z->ComboRC_B, "3000");
      PickText(z->ComboRC_t, "600");
      PickText(z->ComboBP_B, "800");
      PickText(z->ComboBP_t, "22");
      QStringList counts;
      for (int i = 0; i < z->ComboBPHonsuu->count(); ++i) counts << z->ComboBPHonsuu->itemText(i);
      EXPECT_EQ(counts.join(','), "10,12,14");
      PickText(z->ComboBPHonsuu, "14");
      z->imNTt->UserEnter("40");
      EXPECT_EQ(z->imTextRCName->Text(), "RC-3060");
      EXPECT_EQ(z->imTextBPName->Text(), "BP8022");
      ft::OnNextModal([&](QWidget* w) {
        auto* f = qobject_cast<frmGRRes3*>(w);
        ASSERT_NE(f, nullptr);
        seen = true;
        EXPECT_EQ(f->LblRC[3]->text(), "496");
        EXPECT_EQ(f->LblTekkin->text(), QStringLiteral("( 主鉄筋 : D16 × 14 本 )"));
        EXPECT_EQ(f->lbl1jiKintyou->text().toStdString(), c.tension);
        forms::Grid* rc = ft::ChildAs<forms::Grid>(w, "SpdRC");
        forms::Grid* bp = ft::ChildAs<forms::Grid>(w, "SpdShiatu");
        forms::Grid* st = ft::ChildAs<forms::Grid>(w, "SpdOuryoku");
        for (int col = 1; col <= 3; ++col) {
          EXPECT_EQ(Cell(rc, col, 1), c.rc[col - 1]) << col;
          EXPECT_EQ(Cell(bp, col, 1), c.bp[col - 1]) << col;
        }
        EXPECT_EQ(Fore(rc, 1, 1), hanresults::kBlue) << "q equal to qa passes";
        EXPECT_EQ(Fore(bp, 1, 1), hanresults::kBlue) << "qt equal to q20 passes";
        for (int col = 1; col <= 6; ++col) {
          EXPECT_EQ(Cell(st, col, 1), c.st[col - 1]) << col;
          EXPECT_EQ(Fore(st, col, 1), col == 5 ? hanresults::kRed : hanresults::kBlue) << col;
        }
        const hancalc::typZivovResult& r = g.Zivov.ZivovResult[1];
        EXPECT_FLOAT_EQ(r.AsReq, c.asReq);
        EXPECT_FLOAT_EQ(r.SigmaC, c.sigmaC);
        EXPECT_FLOAT_EQ(r.Tau, c.tau);
        EXPECT_FLOAT_EQ(r.TauO, c.tauO);
        EXPECT_FLOAT_EQ(r.p, 0.0019f);
        EXPECT_FLOAT_EQ(r.k, 0.212f);
        EXPECT_FLOAT_EQ(r.j, 0.929f);
        EXPECT_FLOAT_EQ(r.kp, 55.79f);
        Snap(w, c.si ? "zivov-largest-si.png" : "zivov-largest-tf.png");
        ft::CloseBox(w);
      });
      ft::Click(calc, "cmdButton(0)");
      ft::Click(calc, "cmdButton(2)");  // キャンセル: what 計算 stored stays
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_TRUE(seen);
    EXPECT_EQ(out.G_TekkinNum, "14");
    EXPECT_EQ(out.G_Type_Saku, 1);
  }
  han.SIunit(true);
}

// A damaged project whose allowable shear stress is no number: 計算 refuses
// the record with the damaged-number message instead of a result screen of
// zeros (before, the check let τ pass against NaN).
TEST_F(Screens, ZivovWindowRefusesNumbersTheCheckCannotUse) {
  rec.Type_Han = hantype::ZIVOV;
  rec.Kyoyou[1] = {0, 24, 8, std::numeric_limits<float>::quiet_NaN(), 0.9f, 1.6f, 180};
  rec.SekkeiAnchor = 200;
  rec.G_Jiban = 1000;
  rec.G_Ouryokudo[1][1] = 140;
  rec.G_Ouryokudo[2][1] = 80;
  ExpectCalcRefusesNumbers(
      [](QWidget* calc) {
        auto* c = qobject_cast<frmCalcZIVOV*>(calc);
        ASSERT_NE(c, nullptr);
        c->ComboBPHonsuu->setCurrentIndex(0);
      },
      [&] { han.ExecCalc(rec, rec2, box); });
}

// The delivered anchor catalogues: steel kind 1 (PC鋼より線), method 1, its
// standard 0, plate type 1 and nut type 1; tendon E5-1 has a plate of
// 200 x 19 mm with an 87 mm hole and a 118 mm nut.
TEST_F(Screens, PlateAndNutDialogTakesTheHandedOverTendon) {
  const typSelectAncIndex handed{1, 1, 0, 1, 1, 1};
  typSelectAncIndex mine{-1, -1, -1, -1, -1, -1};
  double u = -1, t = -1, c = -1, d2 = -1;
  int16_t settype = -1;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = qobject_cast<DlgDBPlateNut*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->frmSetType->isVisibleTo(d));
    EXPECT_GT(d->CmbKouzai->count(), 0);
    EXPECT_EQ(d->SprdKikaku->MaxRows(), 0);
    ft::Click(w, "CmdBack");
    forms::Grid* s = d->SprdKikaku;
    ASSERT_GT(s->MaxRows(), 0);
    EXPECT_EQ(s->ActiveRow(), 1);
    EXPECT_EQ(Cell(s, 1, 1), "E5-1");
    EXPECT_EQ(Cell(s, 2, 1), "200");
    EXPECT_EQ(Cell(s, 3, 1), "19");
    EXPECT_EQ(Cell(s, 4, 1), "87");
    EXPECT_EQ(Cell(s, 5, 1), "118");
    Snap(w, "plate-nut.png");
    ft::Click(w, "OKButton");
  });
  ASSERT_TRUE(DlgDBPlateNut::ShowForm(2, handed, mine, u, t, c, d2, settype));
  EXPECT_EQ(mine, handed);
  EXPECT_EQ(u, 200);
  EXPECT_EQ(t, 19);
  EXPECT_EQ(c, 87);
  EXPECT_EQ(d2, 118);
  EXPECT_EQ(settype, 0);
  // Opened on a chosen tendon further down the list, the list still opens
  // at its first row with its headings, the chosen row active.
  typSelectAncIndex fifth = handed;
  fifth.IndexYobina = 5;
  ft::OnNextModal([&](QWidget* w) {
    auto* s = qobject_cast<DlgDBPlateNut*>(w)->SprdKikaku;
    EXPECT_EQ(s->ActiveRow(), 5);
    EXPECT_EQ(ft::GridsAwayFromTopLeft(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(ft::CutTexts(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("plate-nut-fifth.png")));
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(DlgDBPlateNut::ShowForm(2, handed, fifth, u, t, c, d2, settype));
  // Without a handed-over selection the back button only says so.
  ft::OnNextModal([&](QWidget* w) {
    ft::ScriptMsgBox({0});
    ft::Click(w, "CmdBack");
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(DlgDBPlateNut::ShowForm(1, typSelectAncIndex{-1, -1, -1, -1, -1, -1}, mine, u, t, c, d2, settype));
  ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text.toStdString(),
            hanresults::DlgDBPlateNutCore::kBackMessage);
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().title, QStringLiteral("Korvel Version 18"));

  // The bearing-stress control takes the plate width of the tendon and
  // makes the plate square.
  UserCtrlShiatu shiatu;
  typHan2Inf h2{};
  h2.PlateType = 1;
  h2.AutoCalcAncIndex = handed;
  h2.SelectAncIndex = typSelectAncIndex{-1, -1, -1, -1, -1, -1};
  CHanInf in;
  in.SetTypeValue(typHanInf{});
  in.SetTypeValue2(h2);
  shiatu.SetHanInf(in);
  shiatu.SetDataUserCtrlShiatu();
  ft::OnNextModal([&](QWidget* w) {
    ft::Click(w, "CmdBack");
    Snap(w, "plate-nut-bearing.png");
    ft::Click(w, "OKButton");
  });
  ft::Click(&shiatu, "CmdU");
  EXPECT_EQ(shiatu.imNu->Text(), "200");
  const CHanInf out = shiatu.GetHanInf();
  EXPECT_FLOAT_EQ(out.TypeValue().Shiatsu[1][2], 200);
  EXPECT_EQ(out.TypeValue2().PlateType, 0);
  EXPECT_EQ(out.TypeValue2().SelectAncIndex, handed);
}

// Without the anchor catalogues the dialog says so in the connection's own
// box (OK only, no icon) and opens as designed: empty lists, the nut list
// not switched off even for the bearing check, 代入 without a row doing
// nothing.
TEST_F(Screens, PlateAndNutDialogWithoutCataloguesOpensEmpty) {
  testsupport::TempDir empty;
  han.MainEXEPath(empty.Str() + "/");
  typSelectAncIndex mine{1, 1, 0, 1, 1, 1};
  const typSelectAncIndex before = mine;
  double u = -1, t = -1, c = -1, d2 = -1;
  int16_t settype = -1;
  forms::testing::ResetMsgBox();
  ft::ScriptMsgBox({0});
  bool stayed = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = qobject_cast<DlgDBPlateNut*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CmbKouzai->count(), 0);
    EXPECT_EQ(d->SprdKikaku->MaxRows(), 0);
    EXPECT_TRUE(d->CmbNutType->isEnabled());
    EXPECT_TRUE(d->LblNut->isEnabled());
    ft::Click(w, "OKButton");
    stayed = w->isVisible();
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(DlgDBPlateNut::ShowForm(1, before, mine, u, t, c, d2, settype));
  han.MainEXEPath(prog.Path().string() + "/");
  EXPECT_TRUE(stayed) << "代入 without a row keeps the dialog";
  EXPECT_EQ(mine, before);
  EXPECT_EQ(u, -1);
  EXPECT_EQ(settype, -1);
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  const auto& box = forms::testing::ShownMsgBoxes().back();
  EXPECT_TRUE(box.text.startsWith(QStringLiteral("『データベースに接続できませんでした。』"))) << box.text.toStdString();
  EXPECT_EQ(box.icon, 0);
  EXPECT_EQ(box.buttons, forms::vbOKOnly);
}

// The anchor-plate control's 参考値: the same tendon gives the plate
// thickness, the hole (also the SSL plate's hole) and, with "全て代入", the
// nut; "プレートのみ代入" keeps the nut. The plate width stays the bearing
// check's.
// The SEEE plate (width, nut, hole and thickness boxes) of a 250 mm plate
// with a 50 mm nut, handed the tendon of handed.
void HandTendonPlate(UserCtrlAncPlate& plate, const typSelectAncIndex& handed) {
  typHanInf h{};
  h.PIsCalc = vb::vbTrue;
  h.PPlate = 1;
  h.Shiatsu[1][2] = 250;
  h.PNut = 50;
  typHan2Inf h2{};
  h2.AutoCalcAncIndex = handed;
  h2.SelectAncIndex = typSelectAncIndex{-1, -1, -1, -1, -1, -1};
  CHanInf in;
  in.SetTypeValue(h);
  in.SetTypeValue2(h2);
  plate.SetHanInf(in);
  plate.SetDataUserCtrlAncPlate();
}

TEST_F(Screens, AnchorPlateReferenceTakesThicknessHoleAndNut) {
  const typSelectAncIndex handed{1, 1, 0, 1, 1, 1};
  UserCtrlAncPlate plate;
  HandTendonPlate(plate, handed);
  ASSERT_TRUE(plate.CmdU->isEnabled());
  ASSERT_TRUE(plate.CmdU->isVisibleTo(&plate));
  auto choose = [](int settype) {
    return [settype](QWidget* w) {
      auto* d = qobject_cast<DlgDBPlateNut*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->frmSetType->isVisibleTo(d));
      ft::Click(w, "CmdBack");
      d->OptSettype[static_cast<size_t>(settype)]->click();
      ft::Click(w, "OKButton");
    };
  };
  ft::OnNextModal(choose(1));
  ft::Click(&plate, "CmdU");
  typHanInf out = plate.GetHanInf().TypeValue();
  EXPECT_FLOAT_EQ(out.PAtsusa, 19);
  EXPECT_FLOAT_EQ(out.PAna, 87);
  EXPECT_FLOAT_EQ(out.PAncplateAna, 87);
  EXPECT_FLOAT_EQ(out.PNut, 50);            // plate only
  EXPECT_FLOAT_EQ(out.Shiatsu[1][2], 250);  // not the tendon's 200
  EXPECT_EQ(plate.GetHanInf().TypeValue2().SelectAncIndex, handed);
  ft::OnNextModal(choose(0));
  ft::Click(&plate, "CmdU");
  out = plate.GetHanInf().TypeValue();
  EXPECT_FLOAT_EQ(out.PNut, 118);
  EXPECT_EQ(plate.imnAPNut[1]->Text(), "118");
  EXPECT_EQ(plate.imnAPAna[1]->Text(), "87");
  EXPECT_EQ(plate.imnPAtsusa[1]->Text(), "19.0");
  // Cancelled: nothing changes.
  ft::OnNextModal([](QWidget* w) { ft::Click(w, "CancelButton"); });
  ft::Click(&plate, "CmdU");
  EXPECT_FLOAT_EQ(plate.GetHanInf().TypeValue().PNut, 118);
}

// In a gravitational project the plate thickness is held in cm: the
// catalogue's 19 mm plate is t = 1.9, not a 19 cm plate.
TEST_F(Screens, AnchorPlateReferenceThicknessInCentimetresInGravitationalUnits) {
  han.SIunit(false);
  UserCtrlAncPlate plate;
  HandTendonPlate(plate, typSelectAncIndex{1, 1, 0, 1, 1, 1});
  ft::OnNextModal([](QWidget* w) {
    auto* d = qobject_cast<DlgDBPlateNut*>(w);
    ASSERT_NE(d, nullptr);
    ft::Click(w, "CmdBack");
    d->OptSettype[1]->click();
    ft::Click(w, "OKButton");
  });
  ft::Click(&plate, "CmdU");
  const typHanInf out = plate.GetHanInf().TypeValue();
  EXPECT_FLOAT_EQ(out.PAtsusa, 1.9f);
  EXPECT_FLOAT_EQ(out.PAna, 87);  // the hole stays in mm
  EXPECT_EQ(plate.imnPAtsusa[1]->Text(), "1.9");
}

// "標準断面" of the condition forms: the list of the form's type opens in
// assignment mode; the chosen row's sizes go into the section and its bars
// and stirrups become the form's.
struct StandardSection {
  forms::SectionItem item;
  float minKaburi = 0;
  bool opened = false;
};
ft::ModalHook ChooseStandardSection(StandardSection& out, int row) {
  return [&out, row](QWidget* w) {
    out.opened = true;
    EXPECT_EQ(w->objectName(), "DlgWakuDanmen");
    EXPECT_EQ(ft::ChildAs<forms::CommandButton>(w, "OKButton")->text(), QStringLiteral("代入"));
    auto* ctl = ft::ChildAs<forms::SectionListControl>(w, "UCtrlDanmenTable");
    ASSERT_GE(ctl->Frame()->Count(), row);
    out.item = ctl->Frame()->Item(row);
    out.minKaburi = ctl->Frame()->MinKaburi;
    // The user ticks the row (twice when it is ticked for the automatic
    // design already): the only tick of the single choice.
    ctl->EditCell(row, forms::SectionListControl::colSelect, "0");
    ctl->EditCell(row, forms::SectionListControl::colSelect, "1");
    ASSERT_EQ(ctl->ChosenRow(), row);
    ft::Click(w, "OKButton");
  };
}

TEST_F(Screens, StandardSectionGoesToBothBeamsOfTheFrame) {
  WorkedFrame();  // bars placed from the cover
  StandardSection chosen;
  ft::OnNextModal([&](QWidget* calc) {
    EXPECT_TRUE(ft::Child(calc, "CmdYuukou")->isEnabled());
    ft::OnNextModal(ChooseStandardSection(chosen, 2));
    ft::Click(calc, "CmdYuukou");
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(calc, "OptHaitiLen(0)")->isChecked());
    auto* grid = ft::ChildAs<forms::Grid>(calc, "spdKeijou(1)");
    EXPECT_EQ(Cell(grid, 1, 1), std::to_string(chosen.item.b));
    EXPECT_EQ(Cell(grid, 1, 2), std::to_string(chosen.item.h));
    EXPECT_EQ(Cell(grid, 1, 3), std::to_string(chosen.item.d));
    EXPECT_TRUE(testsupport::RenderPicture(calc, "frmCalc1-standard-section.png"));
    ft::Click(calc, "cmdButton(1)");  // OK
  });
  rec = han.ExecCalc(rec, rec2, box);
  ASSERT_TRUE(chosen.opened);
  ASSERT_NE(chosen.item.b, INT32_MIN);
  EXPECT_EQ(rec.Type_CalcHaitiLen, 0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[1][i], static_cast<float>(chosen.item.b)) << i;
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[2][i], static_cast<float>(chosen.item.h)) << i;
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[3][i], static_cast<float>(chosen.item.d)) << i;
    const float len = chosen.item.HaitiLen == -1e38f ? 0.0f : chosen.item.HaitiLen;
    EXPECT_FLOAT_EQ(rec.HaitiLenKeijyou[1][i], len) << i;
  }
  // The bars and the cover of the chosen section reach the caller's objects.
  EXPECT_FLOAT_EQ(box.DanmenCommon->MinKaburi, chosen.minKaburi);
  EXPECT_EQ(box.TekkinRange->IndexMin, chosen.item.TekkinIndexMin);
  EXPECT_EQ(box.TekkinRange->IndexMax, chosen.item.TekkinIndexMax);
  // Cancelled: nothing changes.
  const typHanInf before = rec;
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "CancelButton"); });
    ft::Click(calc, "CmdYuukou");
    ft::Click(calc, "cmdButton(1)");
  });
  rec = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(rec.DanmenKeijou, before.DanmenKeijou);
}

// A flat block keeps its virtual beam width: beam 1 takes h and d only, and
// the width follows the new height by the form's rule (b = u + h, u 200).
TEST_F(Screens, StandardSectionOfAFlatBlockKeepsTheVirtualBeamWidth) {
  WorkedFrame();
  rec.Type_Han = 2;
  rec.Type_Harihaba = 2;
  rec.KasouHariLimit = 1;  // not limited by the member section
  rec.Kyoyou[1][4] = 0.9f;
  StandardSection chosen;
  ft::OnNextModal([&](QWidget* calc) {
    auto* grid = ft::ChildAs<forms::Grid>(calc, "spdKeijou(1)");
    ft::OnNextModal(ChooseStandardSection(chosen, 2));
    ft::Click(calc, "CmdYuukou");
    EXPECT_EQ(Cell(grid, 1, 2), std::to_string(chosen.item.h));
    EXPECT_EQ(Cell(grid, 1, 3), std::to_string(chosen.item.d));
    ft::Click(calc, "cmdButton(1)");
  });
  rec = han.ExecCalc(rec, rec2, box);
  ASSERT_TRUE(chosen.opened);
  EXPECT_FLOAT_EQ(rec.DanmenKeijou[2][1], static_cast<float>(chosen.item.h));
  EXPECT_FLOAT_EQ(rec.DanmenKeijou[3][1], static_cast<float>(chosen.item.d));
  EXPECT_FLOAT_EQ(rec.DanmenKeijou[1][1], 200.0f + static_cast<float>(chosen.item.h));
  EXPECT_NE(rec.DanmenKeijou[1][1], static_cast<float>(chosen.item.b));
}

// A cross block takes the section on both beams and places its bars from
// the cover, whatever placement was chosen before.
TEST_F(Screens, StandardSectionOfACrossBlockGoesToBothBeamsFromTheCover) {
  WorkedFrame();
  rec.Type_Han = 3;
  rec.Type_CalcHaitiLen = 0;
  StandardSection chosen;
  ft::OnNextModal([&](QWidget* calc) {
    auto* grid = ft::ChildAs<forms::Grid>(calc, "spdKeijou(1)");
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(calc, "OptHaitiLen(0)")->isChecked());
    ft::OnNextModal(ChooseStandardSection(chosen, 2));
    ft::Click(calc, "CmdYuukou");
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(calc, "OptHaitiLen(1)")->isChecked());
    for (int beam = 1; beam <= 2; ++beam) {
      EXPECT_EQ(Cell(grid, beam, 1), std::to_string(chosen.item.b)) << beam;
      EXPECT_EQ(Cell(grid, beam, 2), std::to_string(chosen.item.h)) << beam;
      EXPECT_EQ(Cell(grid, beam, 3), std::to_string(chosen.item.d)) << beam;
    }
    ft::Click(calc, "cmdButton(1)");
  });
  rec = han.ExecCalc(rec, rec2, box);
  ASSERT_TRUE(chosen.opened);
  ASSERT_NE(chosen.item.b, INT32_MIN);
  EXPECT_EQ(rec.Type_CalcHaitiLen, 1);
  const float cover = chosen.item.ShinKaburi == -1e38f ? 0.0f : chosen.item.ShinKaburi;
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[1][i], static_cast<float>(chosen.item.b)) << i;
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[2][i], static_cast<float>(chosen.item.h)) << i;
    EXPECT_FLOAT_EQ(rec.DanmenKeijou[3][i], static_cast<float>(chosen.item.d)) << i;
    EXPECT_FLOAT_EQ(rec.HaitiLenKeijyou[2][i], cover) << i;
  }
}

TEST_F(Screens, BearingStressBoxOutReferenceTakesOnlyAChosenDiameter) {
  UserCtrlShiatu shiatu;
  typHanInf h{};
  h.Shiatsu[1][3] = 80;
  CHanInf in;
  in.SetTypeValue(h);
  in.SetTypeValue2(typHan2Inf{});
  shiatu.SetHanInf(in);
  shiatu.SetDataUserCtrlShiatu();
  ASSERT_TRUE(shiatu.CmdD1->isEnabled());
  // Closed without a choice: D stays.
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー箱抜径の参考"));
    ft::Click(w, "CancelButton");
  });
  ft::Click(&shiatu, "CmdD1");
  EXPECT_FLOAT_EQ(shiatu.GetHanInf().TypeValue().Shiatsu[1][3], 80);
  // A row chosen: the box and D take its diameter.
  double chosen = 0;
  ft::OnNextModal([&chosen](QWidget* w) {
    ASSERT_TRUE(ft::ChildAs<forms::Grid>(w, "SpdTable")->MoveActiveCell(1, 2));
    chosen = ft::ChildAs<forms::NumberBox>(w, "imTD1")->Value().value_or(0);
    ft::Click(w, "OKButton");
  });
  ft::Click(&shiatu, "CmdD1");
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(shiatu.imND1->Value(), std::optional<double>(chosen));
  EXPECT_FLOAT_EQ(shiatu.GetHanInf().TypeValue().Shiatsu[1][3], static_cast<float>(chosen));
}

// The plate's load and moment against their unit labels, worked by hand for
// Td = 300 kN, u = 250 mm, D1 = 100 mm, σsa = 140 N/mm² (SS400, long-term):
//   日本アンカー協会: Px = 300 / 2 × 1000 = 150000 N, M = 100 × 150000 / 4
//     = 3750000 N・mm, t' = √(6 × 3750000 / (250 × 140)) = 25.35… → 25.4 mm;
//   SEEE (D2 = 50, c = 40): Px = 300 / 4 × 1000 = 75000 N,
//     M = 75000 / 2 × (100 − 50) = 1875000 N・mm,
//     t' = √(6 × 1875000 / ((250 − 40) × 140)) = 19.56… → 19.6 mm.
// The largest Td and D1 the windows take still fit their boxes.
TEST_F(Screens, AnchorPlateShowsLoadAndMomentInTheUnitsOfTheirLabels) {
  auto unitOf = [](QGroupBox* frame, QWidget* box) {
    auto* g = qobject_cast<QGridLayout*>(frame->layout());
    int at = g->indexOf(box), row = 0, col = 0, rs = 0, cs = 0;
    g->getItemPosition(at, &row, &col, &rs, &cs);
    auto* l = qobject_cast<QLabel*>(g->itemAtPosition(row, col + 1)->widget());
    return l ? l->text() : QString();
  };
  struct Case {
    int16_t set;
    float td, d1;
    const char* px;
    const char* m;
    const char* tdash;
  } cases[] = {
      {0, 300, 100, "150000", "3750000", "25.4"},
      {1, 300, 100, "75000", "1875000", "19.6"},
      // M = 999 × 4999950 / 4 = 1248737512.5, kept in a Single.
      {0, 9999.9f, 999, "4999950", "1248737536", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.px);
    UserCtrlAncPlate plate;
    typHanInf h{};
    h.PIsCalc = vb::vbTrue;
    h.PPlate = c.set;
    h.PKyoyou = 0;
    h.SekkeiAnchor = c.td;
    h.Shiatsu[1][2] = 250;
    h.Shiatsu[1][3] = c.d1;
    h.PNut = 50;
    h.PAna = 40;
    CHanInf in;
    in.SetTypeValue(h);
    in.SetTypeValue2(typHan2Inf{});
    plate.SetHanInf(in);
    plate.SetDataUserCtrlAncPlate();
    QGroupBox* frame = plate.fraAPlate[static_cast<size_t>(c.set)];
    Snap(&plate, c.set == 0 ? (c.td < 1000 ? "anchor-plate-association.png" : "anchor-plate-largest.png")
                            : "anchor-plate-seee.png");
    forms::NumberBox* px = plate.imnAPPx[static_cast<size_t>(c.set)];
    EXPECT_EQ(px->Text().toStdString(), c.px);
    EXPECT_EQ(unitOf(frame, px), QStringLiteral("(N)"));
    if (c.set == 0) {
      EXPECT_EQ(plate.imnAPM0->Text().toStdString(), c.m);
      EXPECT_EQ(unitOf(frame, plate.imnAPM0), QStringLiteral("(N・mm)"));
      if (c.tdash) { EXPECT_EQ(plate.imnAPHAtsusa0->Text().toStdString(), c.tdash); }
      // The box is wide enough for its largest value.
      EXPECT_GE(plate.imnAPM0->maximumWidth(),
                plate.imnAPM0->fontMetrics().horizontalAdvance(plate.imnAPM0->Text()) + 12);
    } else {
      EXPECT_EQ(plate.LblAPM1->text().toStdString(), c.m);
      EXPECT_EQ(unitOf(frame, plate.LblAPM1), QStringLiteral("(N・mm)"));
      EXPECT_EQ(plate.LblAPHAtsusa1->text().toStdString(), c.tdash);
    }
  }
}

}  // namespace

namespace {

// The condition window of every reaction-body type, as it opens on the
// delivered defaults, shows its texts whole, not cut and not drawn over
// each other.
TEST_F(Screens, EveryConditionWindowShowsItsTextsWhole) {
  std::map<std::string, std::string> found;
  for (int16_t type = 0; type < hantype::kCount; ++type) {
    typHanInf r = rec;
    r.Type_Han = type;
    const std::string name = "type" + std::to_string(type) + "-" + HanTypeName(type);
    ft::OnNextModal([&](QWidget* calc) {
      QStringList cut;
      ft::OnEveryPage(calc, [&](int page) {
        cut << ft::NotShownWhole(calc);
        EXPECT_TRUE(testsupport::RenderPicture(calc, QStringLiteral("conditions-%1-%2.png").arg(type).arg(page)));
      });
      cut.removeDuplicates();
      found[name] = cut.join(QStringLiteral(" | ")).toStdString();
      ft::CloseBox(calc);
    });
    han.ExecCalc(r, rec2, box);
    ft::ResetModal();
  }
  // the ZIVOV conditions refilled with two-digit bar counts
  typHanInf z = rec;
  z.Type_Han = hantype::ZIVOV;
  ft::OnNextModal([&](QWidget* calc) {
    auto* c = qobject_cast<frmCalcZIVOV*>(calc);
    ASSERT_NE(c, nullptr);
    c->ComboRC_B->setCurrentText("2000");
    c->ComboBP_B->setCurrentText("600");
    c->ComboBPHonsuu->setCurrentText("10");
    ASSERT_EQ(c->ComboBPHonsuu->currentText(), "10");
    QCoreApplication::processEvents();
    found["ZIVOV-10"] = ft::NotShownWhole(calc).join(QStringLiteral(" | ")).toStdString();
    ft::CloseBox(calc);
  });
  han.ExecCalc(z, rec2, box);
  ft::ResetModal();
  // and the stirrup explanation the frame conditions open
  ft::OnNextModal([&](QWidget* w) {
    found["frmStirrup"] = ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmStirrup.png")));
    ft::CloseBox(w);
  });
  frmStirrup::ShowForm(nullptr);
  EXPECT_EQ(found.size(), static_cast<size_t>(hantype::kCount) + 2);
  for (const auto& [name, cut] : found) EXPECT_EQ(cut, "") << name;
}

}  // namespace

