/*
 * Checks whether the entries of an anchor case can be calculated, and holds the method master,
 * unit conversion and text helpers beside that check. ChkAncData is the entry point: it answers
 * from the last passed case where it can, and otherwise runs CheckCase, which goes through the
 * force entries, the tendons and then the bond conditions, stopping at the first failure. The
 * failing step leaves its text in g.strChkMsg, and CheckCase shows it in one message box at the
 * end. The unit in morlak::g.pintUnit picks which element of the paired values is read.
 */
#include "anchor/calc/engine/basAnchorCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/MorlakState.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace basAnchor {

ModuleState g;

// Resets the module state but carries the unloadWindows callback across, because FatalErrorExit
// calls it; a plain reset would leave that exit with nothing to call.
void DataInit() {
  auto keep = g.unloadWindows;
  g = ModuleState{};
  g.unloadWindows = keep;
}

namespace {

constexpr const char* CR = "\r";

bool Blank(const std::string& v) { return vb::RTrim(v).empty(); }

// A range check whose message becomes the check message; true when it passed.
bool Range(std::string_view item, double v, float lo, float hi, std::string_view fmt) {
  // Nearly every value passes: the message is made only for one that does not.
  return vb::SingleWithin(v, lo, hi) || CheckInputValue(item, v, lo, hi, 0, fmt) == 0;
}

// The limits follow the unit: 0.05 fails in unit 0, where the lower limit is 0.1, and passes in
// the other, where it is 0.01.
bool Stress(std::string_view item, float v) {
  return morlak::g.pintUnit == 0 ? Range(item, v, 0.1f, 99.9f, "0.0")
                                 : Range(item, v, 0.01f, 9.99f, "0.00");
}

// True for the methods whose detail entries CheckCase has to find filled in; the codes count only
// under intCode 1.
bool IsDetailMethod(const typTENINF& t) {
  if (t.intCode != 1) return false;
  switch (t.intMeCode) {
    case 7: case 15: case 16: case 17: case 20: return true;
    default: return false;
  }
}

std::string LimitMessage(const std::string& first, float lo, float hi) {
  return first + CR + "入力範囲：  " + vb::Format(lo, "0.0") + "°～ " + vb::Format(hi, "0.0") +
         "° " + CR + CR +
         "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
}

// Steps 2 and 3 of the whole-case check: false after a failure.
bool CheckForce(const typANCINF& a) {
  // Index into the per-unit pairs: element 0 for unit 0, element 1 for any other value.
  const size_t u = morlak::g.pintUnit == 0 ? 0 : 1;
  if (a.bytExtType == 0) {
    // The assignment binds tighter than the comma, so this form stores the message and then
    // returns false.
    if (a.bytCalType > 1) return g.strChkMsg = "計算式の選択に誤りがあります。", false;
    // The Pr checked is the one the calculation reads: that of the unit in use.
    if (a.intPrCalcType == 0) {
      if (!Range("Pr (抵抗加算)", a.sngGRest[u], 0.01f, 9999.99f, "0.00")) return false;
    } else if (!Range("Pr (滑動減算)", a.dblPrMinus, 0.01f, 9999.99f, "0.00")) {
      return false;
    }
    // Where PFs does not apply (its box is disabled) no formula reads it.
    if (ancrules::isEnabledPFs(a) && !Range("計画安全率", a.sngPSafetyFac, 0.01f, 9.99f, "0.00"))
      return false;
    if (ancrules::isEnabledFo(a) && !Range("修正係数", a.dblFo, 0.00001f, 9.99999f, "0.00000"))
      return false;
    // The selectors are unsigned bytes with 0 and 1 as their valid values, so one upper test
    // covers them.
    if (a.bytEffPul > 1) return g.strChkMsg = "引き止め効果の選択に誤りがあります。", false;
    if (a.bytEffClamp > 1) return g.strChkMsg = "締め付け効果の選択に誤りがあります。", false;
    // The friction entry is required only with the clamping effect on; bytAngType changes the
    // label in the message, not the range.
    if (a.bytEffClamp == 1 &&
        !Range(a.bytAngType == 0 ? "tanφ" : "φ", a.sngAngFri, 0.00001f, 9.99999f, "0.00000"))
      return false;
    return true;
  }
  if (a.bytExtType == 1) {
    const float h = a.usrHor[u].sngHori;
    // Zero stands for an empty entry and is caught ahead of the range check, so the user reads
    // "not entered" rather than "out of range". The spacing and the drilling diameter below follow
    // the same order.
    if (h == 0) return g.strChkMsg = "必要水平力が入力されていません。", false;
    if (!Range("必要水平力", h, 0.1f, 9999.9f, u == 0 ? "0.00" : "0.0")) return false;
    // The spacing is needed only when bytHorUnit is 0, and that flag is read from element 0
    // whatever the unit in use.
    if (a.usrHor[0].bytHorUnit == 0) {
      if (a.sngHInterval == 0) return g.strChkMsg = "水平間隔が入力されていません。", false;
      if (!Range("水平間隔", a.sngHInterval, 0.01f, 9.99f, "0.00")) return false;
    }
    if (a.intHSakukouType == 1) {
      if (a.intHSakukou == 0) return g.strChkMsg = "削孔径が入力されていません。", false;
      if (!Range("削孔径", a.intHSakukou, 1, 999, "0")) return false;
    }
    const auto lim = morlak::g.tables.limit.pusrM0.usrVal[1];
    // The not-entered marker has to be ruled out first, or it would be compared with the limits as
    // if it were an angle.
    if (a.sngIncLow == vb::kNotEnteredSng || a.sngIncUpp == vb::kNotEnteredSng)
      return g.strChkMsg = "アンカー傾角が入力されていません。", false;
    // Written as "not inside" so that a NaN fails too.
    if (!(a.sngIncLow >= lim.sngLow && a.sngIncLow <= lim.sngUpp))
      return g.strChkMsg = LimitMessage("アンカー傾角の開始角が制限範囲を超えています。 ", lim.sngLow,
                                        lim.sngUpp),
             false;
    if (!(a.sngIncUpp >= lim.sngLow && a.sngIncUpp <= lim.sngUpp))
      return g.strChkMsg = LimitMessage("アンカー傾角の終了角が制限範囲を超えています。 ", lim.sngLow,
                                        lim.sngUpp),
             false;
    // Equal start and end angles pass, giving a single inclination; the pitch is still required
    // then.
    if (a.sngIncLow > a.sngIncUpp)
      return g.strChkMsg = std::string("傾角の指定に誤りがあります。") + CR +
                           "開始角度≦終了角度の値を指定してください。",
             false;
    if (a.sngIncInt == vb::kNotEnteredSng)
      return g.strChkMsg = "アンカー傾角(ピッチ)が入力されていません。", false;
    if (!Range("アンカー傾角(ピッチ)", a.sngIncInt, 0.1f, 45, "0.0")) return false;
    // Only the presence of the horizontal angle is tested here, and only when IsSuiheiKaku is on;
    // its size is not limited.
    if (a.IsSuiheiKaku != 0 && a.SuiheiKakudo == vb::kNotEnteredDbl)
      return g.strChkMsg = "アンカー水平角が入力されていません。", false;
  }
  // Reached with all entries accepted, and also for a bytExtType above 1, which has no force
  // entries checked here.
  return true;
}

// Everything the check of a case whose force comes from the earth pressure
// (bytExtType 0) reads: the unit, CheckForce's branch for it, the tendon
// entries in use and their details, the bond conditions. Nothing of the
// inclination, spacing, rows or grade is read there, and those are what a
// layout run changes from one design to the next. A field read by a new
// check of that branch must be added here.
struct ForceCaseKey {
  int16_t unit = 0, prCalcType = 0, anteiCalcType = 0, tendonNum = 0;
  uint8_t calType = 0, effPul = 0, effClamp = 0, angType = 0, assType = 0, tensType = 0;
  std::array<float, 2> gRest{};
  float pSafetyFac = 0, angFri = 0;
  double prMinus = 0, fo = 0;
  std::array<typCOND, 2> cond{};
  struct Entry {
    int16_t code = 0, me = 0;
    std::array<float, 2> stress{};
  };
  std::array<Entry, kTendonMax> entries{};
  std::array<TypDetailItemInf, kTendonMax> details{};
};
static_assert(std::is_trivially_copyable_v<ForceCaseKey> && std::is_trivially_copyable_v<TypDetailItemInf>);

// The key of a; its used entries only (the rest stay as the key was made).
void MakeKey(const typANCINF& a, ForceCaseKey& k) {
  k.unit = morlak::g.pintUnit;
  k.prCalcType = a.intPrCalcType;
  k.anteiCalcType = a.intAnteiCalctype;
  k.tendonNum = a.intTendonNum;
  k.calType = a.bytCalType;
  k.effPul = a.bytEffPul;
  k.effClamp = a.bytEffClamp;
  k.angType = a.bytAngType;
  k.assType = a.bytAssType;
  k.tensType = a.bytTensType;
  k.gRest = a.sngGRest;
  k.pSafetyFac = a.sngPSafetyFac;
  k.angFri = a.sngAngFri;
  k.prMinus = a.dblPrMinus;
  k.fo = a.dblFo;
  k.cond = a.usrCond;
  // The count is clamped to the array size, and a count below 1 gives 0 before the cast to an
  // unsigned type. Entries past n may hold values of an older case; HoldsKeyOf compares the same
  // first n, so they have no effect.
  const size_t n = a.intTendonNum < 1 ? 0 : std::min<size_t>(static_cast<size_t>(a.intTendonNum), kTendonMax);
  for (size_t i = 0; i < n; ++i) {
    const auto& t = a.usrTENDON[i];
    k.entries[i] = {t.intCode, t.intMeCode, t.sngStrsAdh};
    k.details[i] = a.usrTENDONDetail[i];
  }
}

// Compares bytes rather than values: a NaN matches itself, while 0 and -0 differ. A needless
// difference costs one more full check and cannot let a changed case through.
template <class T>
inline bool SameBits(const T& x, const T& y) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&x, &y, sizeof(T)) == 0;
}

// Bits alike over the part of the key a's check reads, each field of the
// key against a's own (a's key is not made): the same values, so the same
// verdict. The details are compared with a's bytes, padding and all; where
// the key's copy left other padding, the case is only checked again.
bool HoldsKeyOf(const typANCINF& a, const ForceCaseKey& k) {
  if (k.unit != morlak::g.pintUnit || k.prCalcType != a.intPrCalcType || k.anteiCalcType != a.intAnteiCalctype ||
      k.tendonNum != a.intTendonNum || k.calType != a.bytCalType || k.effPul != a.bytEffPul ||
      k.effClamp != a.bytEffClamp || k.angType != a.bytAngType || k.assType != a.bytAssType ||
      k.tensType != a.bytTensType || !SameBits(k.gRest, a.sngGRest) || !SameBits(k.pSafetyFac, a.sngPSafetyFac) ||
      !SameBits(k.angFri, a.sngAngFri) || !SameBits(k.prMinus, a.dblPrMinus) || !SameBits(k.fo, a.dblFo) ||
      !SameBits(k.cond, a.usrCond))
    return false;
  const size_t n = a.intTendonNum < 1 ? 0 : std::min<size_t>(static_cast<size_t>(a.intTendonNum), kTendonMax);
  for (size_t i = 0; i < n; ++i) {
    const auto& t = a.usrTENDON[i];
    const auto& e = k.entries[i];
    if (e.code != t.intCode || e.me != t.intMeCode || !SameBits(e.stress, t.sngStrsAdh)) return false;
  }
  return std::memcmp(k.details.data(), a.usrTENDONDetail.data(), n * sizeof(TypDetailItemInf)) == 0;
}

// The key of the last case of that kind that passed, if any.
struct PassedCase {
  bool held = false;
  ForceCaseKey key;
  // MakeKey writes here, so key keeps describing the last passed case until the new one has passed
  // too.
  ForceCaseKey probe;
};
PassedCase& Passed() {
  static PassedCase p;
  return p;
}

int16_t CheckCase(const typANCINF& a);

}  // namespace

// Makes the next ChkAncData call for a bytExtType 0 case run the full check, whatever the stored
// key holds.
void ForgetPassedCase() { Passed().held = false; }

// Returns 0 when the case passes, 1 after a failure with its own message, and 2 when the details
// of a method are incomplete. Only bytExtType 0 uses the stored key; other cases also depend on
// entries and limit tables the key does not hold, so they are checked on each call.
int16_t ChkAncData(const typANCINF& a) {
  if (a.bytExtType != 0) return CheckCase(a);
  PassedCase& p = Passed();
  // A case alike in all the check reads to one that passed passes too,
  // without a message.
  if (p.held && HoldsKeyOf(a, p.key)) {
    g.strChkMsg.clear();
    return 0;
  }
  MakeKey(a, p.probe);
  const int16_t r = CheckCase(a);
  // A failed case also drops the earlier pass, so going back to that earlier case means one full
  // check again.
  p.held = r == 0;
  if (p.held) std::swap(p.key, p.probe);
  return r;
}

namespace {
int16_t CheckCase(const typANCINF& a) {
  // Must be emptied first: a message left by an earlier check would be taken for a failure of this
  // one further down.
  g.strChkMsg.clear();
  // Starts as failed, so the early returns in the lambda need only set a message; 0 is assigned
  // once the last check has passed.
  int16_t result = 1;
  const size_t u = morlak::g.pintUnit == 0 ? 0 : 1;
  [&] {
    if (!CheckForce(a)) return;
    if (a.intTendonNum < 1) {
      g.strChkMsg = std::string("テンドン選択がされていません。") + CR +
                    "[アンカー工法選択]より、テンドンをひとつ以上選択してください。";
      return;
    }
    const int n = a.intTendonNum < kTendonMax ? a.intTendonNum : kTendonMax;
    for (int i = 0; i < n; ++i) {
      const auto& t = a.usrTENDON[static_cast<size_t>(i)];
      // These methods skip the bond stress check, so their entry may stay empty.
      const bool noBond = t.intCode == 1 && (t.intMeCode == 6 || t.intMeCode == 9 || t.intMeCode == 19);
      if (!noBond && !Stress("許容付着応力度", t.sngStrsAdh[u])) return;
      // IsDetailMethod has already required intCode 1, hence the fixed kind. No message text is
      // set here; result 2 selects the one shown below.
      if (IsDetailMethod(t) && !IsDetailSet(1, t.intMeCode, a.usrTENDONDetail[static_cast<size_t>(i)])) {
        result = 2;
        return;
      }
    }
    if (a.bytAssType == 0) {
      if (a.bytTensType > 2) {
        g.strChkMsg = std::string("許容引張力の選択に誤りがあります。") + CR +
                      "仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。";
        return;
      }
      if (!Stress("周面摩擦抵抗", a.usrCond[u].sngResFri)) return;
      // The safety factor is read from element 0 in both units, unlike the friction value above
      // it.
      if (!Range("設計安全率", a.usrCond[0].sngDSafetyFac, 1, 9.9f, "0.0")) return;
    } else if (a.bytAssType == 1) {
      if (!Stress("許容摩擦応力度", a.usrCond[u].sngStrsFri)) return;
    }
    // Indexed by bytAssType, not by the unit. A bytAssType of 2 or more takes 0.0, which is under
    // the 0.1 minimum, so such a case ends with the rounding unit message instead of reading past
    // the array.
    const float unit = a.bytAssType <= 1 ? a.usrCond[a.bytAssType].sngRndUnit : 0.0f;
    if (!Range("丸め単位", unit, 0.1f, 5.0f, "0.0")) return;
    result = 0;
  }();
  if (!g.strChkMsg.empty()) {
    msgbox::Show(g.strChkMsg, msgbox::vbExclamation, kCaseErrorTitle);
    return 1;
  }
  if (result == 2) {
    msgbox::Show(std::string("詳細設定内の入力条件が不十分です。") + CR + "再度条件を確認してください。",
                 msgbox::vbExclamation, kCaseErrorTitle);
    return 2;
  }
  return result;
}
}  // namespace

// False when bytAssType is 1 and a chosen tendon uses one of the methods IsDetailMethod lists. It
// sets no message, so telling the user is left to the caller.
bool CheckSelectKentiku(const typANCINF& a) {
  if (a.bytAssType != 1) return true;
  const int n = a.intTendonNum < kTendonMax ? a.intTendonNum : kTendonMax;
  for (int i = 0; i < n; ++i) {
    const auto& t = a.usrTENDON[static_cast<size_t>(i)];
    if (t.intCode == 1 && (t.intMeCode == 7 || t.intMeCode == 15 || t.intMeCode == 16 ||
                           t.intMeCode == 17 || t.intMeCode == 20))
      return false;
  }
  return true;
}

// Returns 0 for a value in range, 1 for text that is no number and 2 for a number out of range.
// Blank text returns 0 as well, so a required entry needs its own test. A passing value leaves
// g.strChkMsg as it was.
int16_t CheckInputValue(const std::string& item, const std::string& value, float low, float high,
                        int16_t show, const std::string& format) {
  if (Blank(value)) return 0;
  int16_t r = 1;
  if (vb::IsNumeric(value)) {
    if (vb::SingleWithin(vb::CDbl(value), low, high)) return 0;
    r = 2;
  }
  if (r == 1) {
    g.strChkMsg = item + "に数値以外の文字が入力されました。" + CR + "数値を入力してください。";
  } else {
    g.strChkMsg = item + "に範囲外の数値が入力されました。" + CR + "入力範囲：" +
                  vb::Format(low, format) + " ～ " + vb::Format(high, format);
  }
  if (show == 1) msgbox::Show(g.strChkMsg, msgbox::vbExclamation, kInputErrorTitle);
  return r;
}

// The value is already a number, so the result is 0 or 2. The message is stored even when show is
// not 1, which lets CheckCase display it later.
int16_t CheckInputValue(std::string_view item, double value, float low, float high,
                        int16_t show, std::string_view format) {
  if (vb::SingleWithin(value, low, high)) return 0;
  g.strChkMsg = std::string(item) + "に範囲外の数値が入力されました。" + CR + "入力範囲：" +
                vb::Format(low, format) + " ～ " + vb::Format(high, format);
  if (show == 1) msgbox::Show(g.strChkMsg, msgbox::vbExclamation, kInputErrorTitle);
  return 2;
}

// Lines numbers up on the decimal point by padding with spaces. With format "0.00" and widths 3
// and 3, 3.5 becomes "  3.50 ". Parts longer than their width are kept whole, so such a line grows
// wider.
std::string FormatDecimalAlign(double value, const std::string& format, int intWidth,
                               int decWidth) {
  std::string t = vb::Format(value, format);
  auto pad = [](std::string s, int w, bool front) {
    const int len = static_cast<int>(s.size());
    if (len >= w) return s;
    return front ? std::string(static_cast<size_t>(w - len), ' ') + s
                 : s + std::string(static_cast<size_t>(w - len), ' ');
  };
  const size_t p = t.find('.');
  if (p != std::string::npos)
    return pad(t.substr(0, p), intWidth, true) + "." + pad(t.substr(p + 1), decWidth, false);
  // Text without a point gets decWidth + 1 spaces, the extra one standing in for the point, so its
  // total width matches the other lines.
  return pad(t, intWidth, true) + std::string(static_cast<size_t>(decWidth + 1), ' ');
}

// Blank text reads as 0 in these three, so the result cannot tell an empty entry from a typed 0.
// Other text goes to the conversion without a numeric test.
double CDblBlank(const std::string& v) { return Blank(v) ? 0 : vb::CDbl(v); }
int16_t CIntBlank(const std::string& v) { return Blank(v) ? 0 : vb::CInt(vb::CDbl(v)); }
int32_t CLngBlank(const std::string& v) { return Blank(v) ? 0 : vb::CLng(vb::CDbl(v)); }

double SinDeg(double a) { return calcnum::SinDeg(a); }
double CosDeg(double a) { return calcnum::CosDeg(a); }
double TanDeg(double a) { return calcnum::TanDeg(a); }
double AtnDeg(double x) { return calcnum::AtnDeg(x); }

void FatalErrorExit() {
  msgbox::Show("致命的なエラーです。", msgbox::vbCritical, "");
  if (g.unloadWindows) g.unloadWindows();
}

// Tells whether the detail entries a method needs are filled in. Zero counts as missing, except
// for method 19, where the not-entered marker does and a typed 0 is accepted.
bool IsDetailSet(int16_t kind, int16_t meCode, const TypDetailItemInf& d) {
  if (kind != 1) return true;
  switch (meCode) {
    case 7:
    case 20:
      return d.sngSigmaca != 0;
    case 15:
    case 16:
      // The maximum load is needed only when IntGenbaHikinuki is 1; the three values below are
      // needed either way.
      if (d.IntGenbaHikinuki == 1 && d.sngMaxKajyuu == 0) return false;
      return d.sngqu != 0 && d.sngPoason != 0 && d.sngFai != 0;
    case 17:
      return d.RSI_TauR != 0 && d.RSI_TauTa != 0;
    case 19:
      return d.KUSABI_k_type != 1 || d.KUSABI_k != vb::kNotEnteredSng;
    default:
      return true;
  }
}

// ------------------------------------------------------------ method master

bool LoadTmstMaster() {
  std::vector<basDB_TMST::typTMSTREC> rows;
  return basDB_TMST::ReadAllTmst(rows) && LoadTmstMaster(rows);
}

// Returns false before touching g when no row is usable or the count would not fit int16_t, so a
// master loaded earlier stays in place.
bool LoadTmstMaster(const std::vector<basDB_TMST::typTMSTREC>& rows) {
  // The key range the method search covers, at most what a count can hold.
  std::vector<const basDB_TMST::typTMSTREC*> kept;
  kept.reserve(rows.size());
  for (const basDB_TMST::typTMSTREC& r : rows)
    if (r.MT_CODE >= 0 && r.MT_CODE <= 999 && r.MT_MECODE >= 0 && r.MT_MECODE <= 999) kept.push_back(&r);
  if (kept.empty() || kept.size() > 32767) return false;
  const size_t n = kept.size();
  // Each entry is written once: copies of one made ready, the rows copied
  // straight from the caller's (the catalogue keeps those).
  typANCMASTER blank;
  // IsDetailSet looks for this marker in KUSABI_k, so a blank entry must carry it rather than 0.
  for (auto& d : blank.usrDetail) d.KUSABI_k = vb::kNotEnteredSng;
  blank.intTeityakuType.fill(-1);
  blank.intLiftoffIndex.fill(-1);
  blank.intFixingIndex.fill(-1);
  // Leaves 30 blank entries after the n loaded ones; intAncMasterNum counts only the loaded rows.
  g.usrAncMaster.assign(n + 30, blank);
  g.intMethodGroup.assign(n + 30, 0);
  int16_t groups = 0;
  for (size_t i = 0; i < n; ++i) {
    // A row with MT_MECODE 0 opens a group, and its index is recorded: method codes 0, 1, 2, 0, 1
    // give groups at 0 and 3, with a count of 2.
    if (kept[i]->MT_MECODE == 0) g.intMethodGroup[static_cast<size_t>(groups++)] = static_cast<int16_t>(i);
    g.usrAncMaster[i].usrTmst = *kept[i];
  }
  g.intAncMasterNum = static_cast<int16_t>(n);
  g.intMethodGroupNum = groups;
  return true;
}

float ConvertStressUnit(int16_t unit, float value, float coef) {
  if (unit == 1) return static_cast<float>(calcnum::FmtRound(static_cast<double>(value) * coef * 1e-2, 2));
  if (unit == 0 && coef != 0)
    return static_cast<float>(calcnum::FmtRound(static_cast<double>(value) / coef * 1e2, 1));
  return 0;
}

// Fills the values of the given unit from those of the other one, in place. Any other unit or mode
// leaves the case untouched.
void ConvertUnits(int16_t unit, float coef, int16_t mode, typANCINF& a) {
  if ((unit != 0 && unit != 1) || (mode != 0 && mode != 1)) return;
  const size_t t = unit == 1 ? 1 : 0, s = 1 - t;
  // Mode 0 overwrites the target; mode 1 fills it only where it is 0, so values already entered
  // survive.
  auto set = [&](float& target, float v) {
    if (mode == 0 || target == 0) target = v;
  };
  // Forces have no factor of 100, unlike stresses: with coef 10, 12.00 becomes 120.0 for unit 1
  // and converts back to 12.00.
  auto force = [&](float v) {
    return unit == 1 ? static_cast<float>(calcnum::FmtRound(static_cast<double>(v) * coef, 1))
                     : (coef != 0 ? static_cast<float>(calcnum::FmtRound(v / static_cast<double>(coef), 2))
                                  : 0.0f);
  };
  set(a.sngGRest[t], force(a.sngGRest[s]));
  set(a.usrHor[t].sngHori, force(a.usrHor[s].sngHori));
  const int n = a.intTendonNum < kTendonMax ? a.intTendonNum : kTendonMax;
  for (int i = 0; i < n; ++i) {
    auto& st = a.usrTENDON[static_cast<size_t>(i)].sngStrsAdh;
    set(st[t], ConvertStressUnit(unit, st[s], coef));
  }
  if (a.bytAssType == 0) set(a.usrCond[t].sngResFri, ConvertStressUnit(unit, a.usrCond[s].sngResFri, coef));
  else if (a.bytAssType == 1)
    set(a.usrCond[t].sngStrsFri, ConvertStressUnit(unit, a.usrCond[s].sngStrsFri, coef));
}

}  // namespace basAnchor
