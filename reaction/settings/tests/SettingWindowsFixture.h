// What the window tests of the reaction-body settings share: the program
// folder, the facade over fresh records and the scripted message boxes.
#pragma once

#include <QtWidgets/QRadioButton>
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include <QtWidgets/QLabel>
#include "reaction/facade/clsHanryoku.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/SettingDialogs.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/basKikaku.h"

namespace ft = forms::testing;

namespace {

[[maybe_unused]] void Snap(QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name; }

struct Windows : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  DataContener box;
  ft::ScriptSession script;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    vandra::DataInit();
    basKikaku::DataInit();
    han.MainEXEPath(prog.Path().string() + "/");
    han.DataPath(prog.Path().string() + "/HanData\\");
    han.DataInit(rec, rec2);
    han.SIunit(true);
    hanwindows::Install();
  }

  // The worked slope frame (type 0): Td 200 kN, one section 400 x 400 with
  // d 340, two spans of 2.0 m and ends of 0.5 m both ways, w = Td / (2 lh),
  // bars D13 to D19 with D10 stirrups.
  void WorkedFrame() {
    rec.Type_Han = 0;
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = 200;
    rec.Kouzou = 0;
    rec.Type_w = 1;
    rec.Type_lh = rec.Type_lw = 0;
    rec.Type_Mmax = rec.Type_Smax = 2;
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
    rec.Shiatsu[1][2] = 200;
    rec.Shiatsu[1][3] = 90;
    BarsD13ToD19();
    box.StirrupRange->IsSelect = vb::vbTrue;
    box.StirrupRange->IndexTekkin = 1;
    box.StirrupRange->num = 2;
    box.StirrupRange->MinLen = 100;
    box.StirrupRange->MaxLen = 300;
  }

  // Cover 40, clear spacing 25, stirrup rounding 10 (mm), bars D13 to D19.
  void BarsD13ToD19() {
    box.DanmenCommon->MinKaburi = 40;
    box.DanmenCommon->SuiheiAki = 25;
    box.DanmenCommon->StirrupMarume = 10;
    box.TekkinRange->IndexMin = 2;
    box.TekkinRange->IndexMax = 4;
  }

  // A flat block of edges la = lb (m) both ways, h and d (mm) in both beams,
  // bars D13 to D19 and no stirrups.
  void FlatBlock(float edge, float h, float d) {
    rec.Type_Han = 2;
    rec.WakuCalcType = 1;
    rec.IsSiji = vb::vbFalse;
    for (int b = 1; b <= 2; ++b) {
      rec.WakuKeijou[3][b] = edge;
      rec.WakuKeijou[4][b] = edge;
      rec.WakuKeijou[5][b] = 2 * edge;
      rec.DanmenKeijou[2][b] = h;
      rec.DanmenKeijou[3][b] = d;
    }
    BarsD13ToD19();
    box.StirrupRange->IsSelect = vb::vbFalse;
  }

  // Opens the settings window and runs act on it.
  bool Settings(const std::function<void(frmSetting*)>& act) {
    ft::OnNextModal([&](QWidget* w) { act(qobject_cast<frmSetting*>(w)); });
    return han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
  }
};

[[maybe_unused]] std::string Tabs(frmSetting* f) {
  std::string s;
  for (int i = 0; i < f->SSTab1->count(); ++i) s += f->SSTab1->TabVisible(i) ? '1' : '0';
  return s;
}

}  // namespace
