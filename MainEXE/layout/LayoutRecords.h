// Layout conditions of the automatic calculation: the ranges it loops over,
// the scalar conditions, one shape record per reaction-body kind, the
// slope-protection cost record, and the slope ranges on the ground line.
// Records are value-initialised to the conditions of a new project; the
// module state starts zeroed, as at program start, until the new-project
// reset runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/vb/vb.h"

// A length rule: fixed length, or a factor times a spacing or span.
struct typAutoCalcLen {
  int16_t Type = 1;  // 0 fixed ("固定値"), 1 linked ("スパン長に連動")
  double Kotei = 0;  // m
  double Ritu = 0.5;
};

// Frames (reaction-body types 1 and 2).
struct typAutoCalcHanN {
  int16_t Yobi1 = 0;
  double Yobi2 = 0;
  double SpanNum = 4;
  int16_t HaridashiCut = 0;
  double MinHaridashi = 0;
  int16_t Yobi3 = 1;
  double Yobi4 = 0.5;
  typAutoCalcLen HaridashiUe{};
  typAutoCalcLen HaridashiShita{};
  typAutoCalcLen HaridashiHidari{};
  typAutoCalcLen HaridashiMigi{};
  int16_t Kobari = 0;
  double KobariKankaku = 0;
  int16_t KobariDanmen = 0;
  double KobariSize = 0;
  float D1 = 0;
};

// Flat blocks (type 3) and universal boards (type 25).
struct typAutoCalcHanH {
  int16_t KasouhariType = 2;
  int16_t KasouhariLimit = 0;
  int16_t HaichiType = 1;
  typAutoCalcLen TateLen{1, 0, 1};
  typAutoCalcLen YokoLen{1, 0, 1};
  typAutoCalcLen TateAki{1, 0, 0.5};
  typAutoCalcLen YokoAki{1, 0, 0.5};
  float D1 = 0;
  int16_t Yobi1 = 0;
};

// Cross blocks (type 4).
struct typAutoCalcHanJ {
  int16_t HaichiType = 1;
  typAutoCalcLen TateLen{1, 0, 1};
  typAutoCalcLen YokoLen{1, 0, 1};
  typAutoCalcLen TateAki{1, 0, 0.5};
  typAutoCalcLen YokoAki{1, 0, 0.5};
  int16_t HariType = 0;
  double HariHaba = 0;
  double HariNaga = 0;
  float D1 = 0;
};

// Continuous plates (type 5).
struct typAutoCalcHanR {
  int16_t KasouhariType = 2;
  int16_t KasouhariLimit = 0;
  int16_t YokoSpanNum = 4;
  int16_t HaridashiCut = 0;
  double MinHaridashi = 0;
  int16_t Yobi1 = 1;
  double Yobi2 = 0.5;
  typAutoCalcLen HaridashiUe{};
  typAutoCalcLen HaridashiShita{};
  typAutoCalcLen HaridashiHidari{};
  typAutoCalcLen HaridashiMigi{};
  float D1 = 0;
};

// ZIVOV and the precast products (types 6 to 24).
struct typAutoCalcHan2 {
  int16_t HaichiType = 1;
  typAutoCalcLen TateAki{1, 0, 0.5};
  typAutoCalcLen YokoAki{1, 0, 0.5};
  int16_t IsMinSize = 0;
  double MinSize = vb::kNotEnteredDbl;
  int16_t IsNoneHaichi = 0;
  int16_t IsSemiSquare45do = 0;
  int16_t IsPriorityTa = 0;
};

// Slope-protection work of the approximate cost.
struct typAutoCalcHogo {
  int16_t Hogo = 0;
  std::string HogoName = "のり枠";
  int32_t HogoTanka = 0;
  float HogoDay = vb::kNotEnteredSng;
};

// The universal board's record differs from the flat block's only in the
// virtual beam width formula.
inline typAutoCalcHanH UniversalBoardDefaults() {
  typAutoCalcHanH h;
  h.KasouhariType = 1;
  return h;
}

// One slope range on the ground line (11 slots; 0..9 are shown as 範囲１..１０).
struct typNoriHani {
  std::array<int16_t, 2> Point{};                     // 1-based ground points, 0 = not set
  std::array<double, 5> Pich{0, 0, 0, 0.5, 0.5};      // start offset per start mode
  int16_t HaitiType = 4;                              // start mode 0..4
  int16_t JyogaiFlag = 0;
  std::array<double, 3> Jyogai{};                     // top, bottom, effective length
  int16_t LineType = 0;                               // 0 単線, 1 連続線
  std::string Memo;
  int16_t MaxAnc = vb::kNotEnteredInt;                // -32768 no limit
  int16_t AncEndType = 1;
  double AncEndRitu = 0.5;
  double AncEndLength = -32768.0;                     // -32768 not entered
};
inline constexpr int kNoriHaniSlots = 11;

// Module state of the layout conditions and slope ranges.
struct LayoutConditions {
  // Ranges of the run; element 0 from, 1 to, 2 step.
  std::array<double, 3> AutoCalcRangeA{};
  std::array<double, 3> AutoCalcRangeM{};
  std::array<double, 3> AutoCalcRangeAlpha{};

  int16_t TateKankakuType = 0;
  double TateKankakuRitu = 0;
  double TateKankakuKotei = 0;
  double JiyuutyouMarumeType = 0;
  double JiyuutyouMarume = 0;
  double YoyuutyouType = 0;
  double Yoyuutyou = 0;
  int16_t YoyuutyouHoukou = 0;
  int16_t ThetaType = 0;
  double ThetaKotei = 0;
  int16_t SakukouType = 0;
  int16_t SakukouKei = 0;
  std::array<int16_t, 5> HaitiLenType{};  // by Type_Han 0..4
  int16_t IsToritukekakuLimit = 0;
  double ToritukekakuLimit = 0;
  int16_t IsSuiheikaku = 0;
  double Suiheikaku = 0;
  int16_t IsOtherThickness = 0;
  int16_t IsAutoImage = 0;
  std::string AutoImageFile;
  int16_t IsShiatuCalc = 0;
  int16_t SSLDoshituIndex = 0;
  std::array<int16_t, 4> SSLDoshituCode{};  // elements 1..3 used
  int16_t RSIInjectionIndex = 0;
  int16_t RSIPourCount = 0;

  typAutoCalcHanN AutoCalcHanN{};
  typAutoCalcHanH AutoCalcHanH{};
  typAutoCalcHanH AutoCalcHanHU = UniversalBoardDefaults();
  typAutoCalcHanJ AutoCalcHanJ{};
  typAutoCalcHanR AutoCalcHanR{};
  typAutoCalcHan2 AutoCalcHan2{};
  typAutoCalcHogo AutoCalcHogo{};

  std::array<typNoriHani, kNoriHaniSlots> NoriHani{};
  std::array<typNoriHani, kNoriHaniSlots> NoriHaniWork{};
  // The top / bottom end of the range shown has been picked since the last
  // clear (shared by the slope-range dialog and the cross-section view).
  bool NoriTopPicked = false;
  bool NoriBottomPicked = false;
};

namespace layoutcond {
// The one set of the process.
LayoutConditions& State();
// Back to the state at program start (tests).
void DataInit();
}  // namespace layoutcond

// ------------------------------------------------------------ field lists

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcLen> && ...) {
  f(r.Type...);
  f(r.Kotei...);
  f(r.Ritu...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHanN> && ...) {
  f(r.Yobi1...);
  f(r.Yobi2...);
  f(r.SpanNum...);
  f(r.HaridashiCut...);
  f(r.MinHaridashi...);
  f(r.Yobi3...);
  f(r.Yobi4...);
  f(r.HaridashiUe...);
  f(r.HaridashiShita...);
  f(r.HaridashiHidari...);
  f(r.HaridashiMigi...);
  f(r.Kobari...);
  f(r.KobariKankaku...);
  f(r.KobariDanmen...);
  f(r.KobariSize...);
  f(r.D1...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHanH> && ...) {
  f(r.KasouhariType...);
  f(r.KasouhariLimit...);
  f(r.HaichiType...);
  f(r.TateLen...);
  f(r.YokoLen...);
  f(r.TateAki...);
  f(r.YokoAki...);
  f(r.D1...);
  f(r.Yobi1...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHanJ> && ...) {
  f(r.HaichiType...);
  f(r.TateLen...);
  f(r.YokoLen...);
  f(r.TateAki...);
  f(r.YokoAki...);
  f(r.HariType...);
  f(r.HariHaba...);
  f(r.HariNaga...);
  f(r.D1...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHanR> && ...) {
  f(r.KasouhariType...);
  f(r.KasouhariLimit...);
  f(r.YokoSpanNum...);
  f(r.HaridashiCut...);
  f(r.MinHaridashi...);
  f(r.Yobi1...);
  f(r.Yobi2...);
  f(r.HaridashiUe...);
  f(r.HaridashiShita...);
  f(r.HaridashiHidari...);
  f(r.HaridashiMigi...);
  f(r.D1...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHan2> && ...) {
  f(r.HaichiType...);
  f(r.TateAki...);
  f(r.YokoAki...);
  f(r.IsMinSize...);
  f(r.MinSize...);
  f(r.IsNoneHaichi...);
  f(r.IsSemiSquare45do...);
  f(r.IsPriorityTa...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typAutoCalcHogo> && ...) {
  f(r.Hogo...);
  f(r.HogoName...);
  f(r.HogoTanka...);
  f(r.HogoDay...);
}
