// Whole-case input checks of the anchor component, the single-value check of
// every input box, the method master held in memory and the conversion of a
// case between gravity units and SI.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace basAnchor {

inline constexpr const char* kCaseErrorTitle = "入力条件エラー";
inline constexpr const char* kInputErrorTitle = "入力エラー";

struct typANCMASTER {
  basDB_TMST::typTMSTREC usrTmst;
  std::array<int16_t, 7> intSelect{};
  std::array<std::array<float, 2>, 7> sngStrsAdh{};
  std::array<TypDetailItemInf, 7> usrDetail{};
  std::array<int16_t, 7> intTeityakuType{};
  std::array<int16_t, 7> intLiftoffIndex{};
  std::array<int16_t, 7> intFixingIndex{};
};

struct ModuleState {
  std::string strChkMsg;  // text of the last failed check
  std::vector<typANCMASTER> usrAncMaster;  // 0 .. n + 29
  int16_t intAncMasterNum = 0;
  std::vector<int16_t> intMethodGroup;
  int16_t intMethodGroupNum = 0;
  std::function<void()> unloadWindows;  // called by FatalErrorExit
};
extern ModuleState g;
void DataInit();

// 0 fit for calculation, 1 a value missing or wrong, 2 detailed settings of a
// tendon incomplete (a message box shown for 1 and 2).
int16_t ChkAncData(const typANCINF& a);
// The next check of a case goes the whole way (the last passing case is
// no longer remembered).
void ForgetPassedCase();
using CheckFrame = morlak::CheckFrame;
inline CheckFrame CurrentCheckFrame() {
  const auto& lim = morlak::g.tables.limit.pusrM0.usrVal[1];
  return {morlak::g.pintUnit, lim.sngLow, lim.sngUpp};
}
// ChkAncData of a, where a differs from passed, a case that passed under
// frame f, only in the fields morlak::AssignLayoutFields copies.
//
// Of the layout fields the check reads only the extension type: the grade,
// spacing, rows, the slope case's inclination (the G fields; a retaining
// wall's are others), the vertical spacing and the Bishop or Janbu factor
// are read by no step of it. So with the same extension type, unit and
// limit (bits alike) the verdict is passed's: 0, with no message. The last
// passing case remembered by ChkAncData may then differ from the direct
// route's; that only decides whether a later check is made whole. Inline:
// a layout run asks it before every design.
inline int16_t ChkAncDataLayoutOf(const typANCINF& a, const typANCINF& passed, const CheckFrame& f) {
  const CheckFrame now = CurrentCheckFrame();
  if (a.bytExtType == passed.bytExtType && now.unit == f.unit &&
      std::bit_cast<uint32_t>(now.limLow) == std::bit_cast<uint32_t>(f.limLow) &&
      std::bit_cast<uint32_t>(now.limUpp) == std::bit_cast<uint32_t>(f.limUpp)) {
    g.strChkMsg.clear();
    return 0;
  }
  return ChkAncData(a);
}
bool CheckSelectKentiku(const typANCINF& a);
// 0 blank or within low..high, 1 not a number, 2 out of range.
int16_t CheckInputValue(const std::string& item, const std::string& value, float low, float high,
                        int16_t show, const std::string& format);
int16_t CheckInputValue(std::string_view item, double value, float low, float high,
                        int16_t show, std::string_view format);
std::string FormatDecimalAlign(double value, const std::string& format, int intWidth,
                               int decWidth);
double CDblBlank(const std::string& v);
int16_t CIntBlank(const std::string& v);
int32_t CLngBlank(const std::string& v);
double SinDeg(double a);
double CosDeg(double a);
double TanDeg(double a);
double AtnDeg(double x);
void FatalErrorExit();
// Whether the detailed settings a method needs are complete.
bool IsDetailSet(int16_t kind, int16_t meCode, const TypDetailItemInf& d);

// The method master: every TMST row with the selection working values; the
// second form from rows already read (basDB_TMST::ReadAllTmst).
bool LoadTmstMaster();
bool LoadTmstMaster(const std::vector<basDB_TMST::typTMSTREC>& rows);
float ConvertStressUnit(int16_t unit, float value, float coef);
void ConvertUnits(int16_t unit, float coef, int16_t mode, typANCINF& a);

}  // namespace basAnchor
