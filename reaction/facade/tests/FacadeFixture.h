// The facade set up on the delivered data, and the standard frame of its
// automatic-design tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/tables/basKikaku.h"

namespace facadetest {

// A fresh component over a program folder of its own, SI units.
struct FacadeFixture : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  void SetUp() override {
    vandra::DataInit();
    basKikaku::DataInit();
    han.MainEXEPath(prog.Path().string() + "/");
    han.DataPath(prog.Path().string() + "/HanData\\");
    han.DataInit(rec, rec2);
    han.SIunit(true);
  }
};

// The windows of the component, recorded; the condition window leaves by
// "反力体設定へ" with a changed Td, the settings window by settingResult.
struct RecordingWindows : vandra::WindowHost {
  std::vector<std::string> calls;
  void ShowCalcWindow(int16_t t) override {
    calls.push_back("calc " + std::to_string(t));
    vandra::g.GoOtherFormFlag = true;  // the window's "反力体設定へ"
    vandra::g.HanInf.SekkeiAnchor = 321;
  }
  int16_t ShowSettingWindow(int32_t l, int32_t t, int32_t h, int32_t w) override {
    calls.push_back("setting " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(h) + "," +
                    std::to_string(w));
    if (settingResult == -1) vandra::g.HanInf.Type_Han = 4;  // the window stores only when left with OK
    return settingResult;
  }
  int16_t settingResult = 0;
  void ShowAutoResult(int16_t t) override { calls.push_back("result " + std::to_string(t)); }
  bool ShowSteelWale() override { return true; }
  void EndAutoRun(int16_t t) override { calls.push_back("end " + std::to_string(t)); }
};

// A standard frame of five square sections b = h = 300 to 700 mm, d = h - 60,
// the bar sizes 1 to 6 and stirrups of size 1; sections 1 to 5 selected as
// the predicate says.
inline std::shared_ptr<CDataGenbaFrame> SquareSections(const std::function<bool(int)>& selected) {
  auto frame = std::make_shared<CDataGenbaFrame>();
  frame->DanmenCommon->MinKaburi = 40;
  frame->DanmenCommon->SuiheiAki = 25;
  frame->DanmenCommon->StirrupMarume = 10;
  for (int k = 1; k <= 5; ++k) {
    auto s = frame->DanmenList->AddNew();
    s->IsSelect = vb::ToBool16(selected(k));
    s->b = s->h = 200 + 100 * k;
    s->d = s->h - 60;
    s->ShinKaburi = 60;
    s->TekkinRange->IndexMin = 1;
    s->TekkinRange->IndexMax = 6;
    s->StirrupRange->IsSelect = vb::vbTrue;
    s->StirrupRange->IndexTekkin = 1;
    s->StirrupRange->num = 2;
    s->StirrupRange->MinLen = 50;
    s->StirrupRange->MaxLen = 300;
  }
  return frame;
}

}  // namespace facadetest
