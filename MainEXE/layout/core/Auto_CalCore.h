// The layout-conditions dialog "配置条件" without its window: the working
// copies it edits, what opening takes from the project, the checks that
// gate the start of the automatic calculation (one message, the first
// failure in a fixed order) and the commit that writes the copies back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/DataClasses.h"
#include "anchor/calc/AncRecords.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/model/HanRecords.h"

namespace msubAnchor {
// 1-based entry of a standard frame list for a reaction-body type code:
// 1 for type 24 (universal board), Type_Han + 1 otherwise.
int16_t GetGenbaFrameIndex(int16_t Type_Han);
}  // namespace msubAnchor

namespace layout {

inline constexpr int kMaxPatterns = 500;

// The tabs of the dialog.
enum AutoCalTab : int {
  kTabHaichi = 0,     // "アンカー配置"
  kTabKikaku = 1,     // "反力体の検討規格"
  kTabFrame = 2,      // frames
  kTabHeiban = 3,     // flat block, universal board
  kTabJyuji = 4,      // cross block
  kTabRenzoku = 5,    // continuous plate
  kTabNiji = 6,       // ZIVOV and the precast products
  kTabThickness = 7,  // "アンカー長の調整"
  kTabOther = 8,      // "その他の設定"
};

// The shape tab of a reaction-body type (HanType = Type_Han + 1).
int ShapeTabOf(int16_t hanType);
// HanType 1 to 5 and 25 show the standard sections.
bool HasSectionTab(int16_t hanType);

// Everything the dialog edits before the commit.
struct AutoCalWork {
  typAutoCalcHanN HanN{};
  typAutoCalcHanH HanH{};  // flat block, or the universal board's record
  typAutoCalcHanJ HanJ{};
  typAutoCalcHanR HanR{};
  typAutoCalcHan2 Han2{};
  typAutoCalcHogo Hogo{};
  std::shared_ptr<CDataGenbaFrameList> FrameList;

  std::array<double, 3> RangeA{}, RangeM{}, RangeAlpha{};  // from, to, step
  int16_t TateKankakuType = 0;
  double TateKankakuRitu = 0;
  double TateKankakuKotei = 0;
  int16_t ThetaType = 0;
  double ThetaKotei = 0;
  int16_t SakukouType = 0;
  int16_t SakukouKei = 0;
  int16_t YoyuutyouHoukou = 0;
  int16_t IsSuiheikaku = 0;
  double Suiheikaku = 0;
  int16_t HaitiLenType = 0;  // of the current type
  int16_t IsTdLimit = 0;
  float sngTdLimit = 0;
  float Pr = 0;
  // Rounding choice and value, margin choice and arbitrary margin.
  double MarumeType = 0, Marume = 0, YoyuuType = 0, Yoyuu = 0;

  std::array<int16_t, 4> SSLKind{};  // elements 1..3
  int16_t IsRSI = 0;
};

// One selected tendon as opening found it in the catalogues.
struct TendonRow {
  bool found = false;  // the names could be read
  std::string method, standardName;
  int16_t intMeCode = 0;
  int16_t intStaNo = 0;
};

// What opening and the checks need from outside the dialog.
struct AutoCalContext {
  int16_t Type_Han = 0;
  bool IsUniversal = false;  // clsHanryoku::cIsUniversal of Type_Han
  bool IsSemiSquare = false;
  float Siji = 0;
  bool IsSiji = false;
  float IncLow = 0, IncUpp = 90;  // inclination limits of the anchor component
  bool IsDayConstruct = false;
  int32_t TendonNum = 0;
  int32_t ThicknessCount = 0;
  int16_t HanType() const { return static_cast<int16_t>(Type_Han + 1); }
};

// The controls the checks and the commit read themselves.
struct AutoCalControls {
  bool ChkMinSize = false;
  std::string imNMinSizeText;
  std::string imNumhei3Text1, imNumhei4Text1;  // the factor boxes of the clearances
  bool ChkAutoImage = false;
  std::string imText2;
  int CmbSSLDoshitu = -1, CmbRSI = -1;  // -1 nothing chosen
  std::string imNRSIRepeatPourNumText;
  double imNRSIRepeatPourNumValue = 0;
  bool ChkToritukekaku = false;
  std::string imNToritukekakuText;
  bool ChkOtherThickness = false;
  std::vector<std::string> ThicknessTexts;  // column 3 of the grid, rows 1..
};

// The one message of a failed check.
struct CheckFailure {
  std::string text;
  std::string title;  // empty: the application's title
  int style = 0;      // message-box style (OK button and icon)
  int tab = -1;       // tab to show, -1 none
  int d1Box = -1;     // index of the box-out diameter box to focus, -1 none
};

// The working copies of an opening: the records and scalars of the
// project, the tendon kinds of the selected tendons (reading stops at the
// first tendon whose names were not found), and the corrections the
// dialog makes on opening (ZIVOV drops the allowable-force method, a
// product without a semi-square model drops the 45-degree turn).
AutoCalWork LoadWork(const LayoutConditions& lc, const typANCINF& anc, float pr,
                     const CDataGenbaFrameList& frames, const AutoCalContext& x,
                     const std::vector<TendonRow>& tendons);

// The checks in their order; nothing when every check passed. syncFrame
// runs where the section-list control's frame is copied into the working
// list, before that frame is checked.
std::optional<CheckFailure> CheckJouken(AutoCalWork& w, const AutoCalControls& c, const AutoCalContext& x,
                                        const std::function<void()>& syncFrame = {});

// Where the commit writes.
struct CommitTarget {
  LayoutConditions& lc;
  typANCINF& anc;             // the slope anchor record
  typANCINF* keptAnc;         // the automatic-calculation window's kept copy, if any
  typHanInf& han;
  std::shared_ptr<CDataGenbaFrameList>& frames;
  CDataThicknessList& thickness;
  int16_t& AutoCalc_flag;
  // Writes Pr into a record as clsAnchor::SetPr does.
  std::function<void(typANCINF&, float)> setPr;
};

// The commit after passed checks, in its order.
void Commit(const AutoCalWork& w, const AutoCalControls& c, const AutoCalContext& x, CommitTarget t);

// ---- small rules the window shares

// Derives the precast layout method from the chosen option (0, 1 or 3)
// and the clearance check box.
void DeriveNijiHaichi(typAutoCalcHan2& r, int choice, bool akiChecked);
std::string GetMinSizeCaption(bool semiSquare, bool turned45);
// The model chosen for the current precast product is its semi-square one.
bool IsSemiSquare(const typHanInf& han, const typHan2Inf& han2);
// "[ qa =  ... (kN/m2) ]", the unit that of unit (1 gravitational, 2 SI).
std::string QaLabel(const typHanInf& han, int16_t unit = 2);
// The pattern count label: nothing below 1, else the digits.
std::string PatternLabel(int64_t n);

}  // namespace layout
