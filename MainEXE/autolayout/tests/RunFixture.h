// The stand-ins the run's tests share: an anchor component whose rows are
// a function of the call, and the straight slope of the placement tests.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout::runfixture {

// The anchor component stand-in: rows made by a function of the call.
class FakeDesigner : public IAnchorDesigner {
 public:
  std::function<std::vector<TypKekka>(const typANCINF&, int call, int16_t& err)> rows;
  int calls = 0;
  int ended = 0;
  AncLimit limit{};
  FakeDesigner() {
    limit.pusrM2.sngUpp = 10;  // largest anchorage length
    limit.pusrM3.sngLow = 4;   // shortest free length
    limit.pusrKUSABI.sngUpp = 3;
  }
  AncLimit Limits() override { return limit; }
  std::span<const TypKekka> Design(typANCINF& anc, int16_t, int16_t, int16_t& err, CaseChange) override {
    err = 0;
    last_ = rows(anc, calls, err);
    ++calls;
    return last_;
  }
  // One record per row, telling its call and row apart.
  std::span<const typ_Anc> QuantityRecords() override {
    joy_.assign(last_.size(), typ_Anc{});
    for (size_t i = 0; i < joy_.size(); ++i) {
      joy_[i].Int_StepNumAnc = static_cast<int16_t>(calls * 10 + static_cast<int>(i));
      joy_[i].Sgl_HorzSpace = last_[i].Kettei_La;
    }
    return joy_;
  }
  void End() override { ++ended; }

 private:
  std::vector<TypKekka> last_;
  std::vector<typ_Anc> joy_;
};

inline TypKekka Row(float la, int16_t dansuu, const char* tendon = "T1") {
  TypKekka k;
  k.Kettei_La = la;
  k.Dansuu = dansuu;
  k.Tendon = tendon;
  k.intKekkaType = 2;
  return k;
}

// The slope of the placement tests: face (0, 6)-(8, 0), slip surface
// x = -2, anchorage ground x = -6, margin 1.0 m along the anchor.
struct World {
  std::vector<typZahyou> ground{{0, 6}, {8, 0}};
  std::vector<typZahyou> slipLine{{-2, 20}, {-2, -10}};
  std::vector<typZahyou> anchLine{{-6, 20}, {-6, -10}};
  std::vector<DrawPoint> slip{{-2, 20, 0, {}}, {-2, -10, 0, {}}};
  std::vector<DrawPoint> anch{{-6, 20, 0, {}}, {-6, -10, 0, {}}};
  LayoutConditions lc;
  RunInput in;
  World() {
    typNoriHani& r = lc.NoriHani[0];
    r.Point = {1, 2};
    r.HaitiType = 4;
    r.Pich[4] = 0.5;
    r.AncEndType = 1;
    r.AncEndRitu = 0.5;
    lc.AutoCalcRangeA = {2.0, 2.0, 1.0};
    lc.AutoCalcRangeM = {3, 3, 1};
    lc.AutoCalcRangeAlpha = {30, 30, 10};
    lc.TateKankakuType = 0;
    lc.TateKankakuRitu = 1;
    lc.JiyuutyouMarumeType = 0;  // 0.5 m
    lc.YoyuutyouHoukou = 1;
    lc.Yoyuutyou = 1.0;
    lc.ThetaType = 2;  // simple average
    in.lc = &lc;
    in.ground = ground;
    in.slipLine = slipLine;
    in.anchorageLine = anchLine;
    in.slipDrawn = slip;
    in.anchorageDrawn = anch;
    in.anc.intTendonNum = 1;
  }
};


}  // namespace autolayout::runfixture
