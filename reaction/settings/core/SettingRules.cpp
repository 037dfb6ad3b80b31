/*
 * Decides what the settings window shows, accepts and stores, working on the records passed in and
 * keeping no state of its own. The type number drives most of it: it selects the group, the load
 * tab and, through LoadTab, the full tab set. On leaving, LeaveCheckMessage comes first, and
 * StoreOnLeave changes the record once that message is empty. The calculator runs the same way,
 * with CalcSubgrade giving K and SubgradeRangeMessage judging it.
 */
#include "reaction/settings/core/SettingRules.h"

#include <cmath>

#include "platform/system/system.h"
#include "reaction/design/HanDesign.h"

namespace hansetting {

// The result is 0, 1 or 2 even for an unknown type; RememberGroupType uses it as an array index
// without a check.
int16_t GetTypeGroup(int16_t type) {
  if ((type >= 0 && type <= 5) || type == hantype::Universal) return 0;
  switch (type) {
    case 6: case 7: case 8: case 9: case 10: case 17: case 19: case 22: case 23: return 1;
    default: return 2;
  }
}

void RememberGroupType(std::array<int16_t, 3>& last, int16_t type) {
  static constexpr std::array<int16_t, 3> kDefaults{0, 8, 21};
  const int16_t g = GetTypeGroup(type);
  // Stored before the defaults are filled in, so the chosen type is kept. With all three at
  // -32768, type 6 gives 0, 6, 21.
  last[static_cast<size_t>(g)] = type;
  for (size_t i = 0; i < 3; ++i)
    if (last[i] == vb::kNotEnteredInt) last[i] = kDefaults[i];
}

// A list of exclusions: a number that is no type at all also returns true.
bool IsTypeSelectable(int16_t type) {
  return type != 9 && type != 10 && type != 11 && type != 13 && type != 14;
}

int LoadTab(int16_t type, int16_t kouzou) {
  // Has to precede the range test, which would give -1 for this type. The structural model has no
  // influence on it.
  if (type == hantype::Universal) return kTabLoadPlate;
  if (type < 0 || type > 4) return -1;
  if (kouzou != 0) return kTabLoadElastic;
  return (type == 2 || type == 3) ? kTabLoadPlate : kTabLoadFrame;
}

TabSet VisibleTabs(int16_t type, int16_t wakuCalcType, int16_t kouzou) {
  TabSet t{};
  t[kTabType] = t[kTabBearing] = t[kTabBackfill] = true;
  const int load = LoadTab(type, kouzou);
  // LoadTab returns -1 for type 5 and the products; without this test the cast would turn that
  // into a huge index.
  if (load >= 0) t[static_cast<size_t>(load)] = true;
  switch (type) {
    case 0:
    case 1:
      t[kTabModelFrame] = true;
      t[kTabMoment] = true;
      // For types 0 and 1 the design method swaps tabs. With method 0 and model 0, type 0 shows
      // tabs 0, 1, 3, 6, 8, 9, 10 and 12; any other method shows 7 in place of 8 and 9.
      if (wakuCalcType == 0) t[kTabMaterials] = t[kTabCracks] = true;
      else t[kTabAllowable] = true;
      break;
    case 4:
      t[kTabModelFrame] = t[kTabAllowable] = t[kTabMoment] = true;
      break;
    case 2:
    case 3:
    case 24:
      t[kTabModelPlate] = t[kTabAllowable] = t[kTabMoment] = true;
      break;
    case 5:
      t[kTabAllowable] = t[kTabZivov] = true;
      break;
    default: break;
  }
  return t;
}

namespace {

// An entry is blank when empty, null, whitespace text or the Long not-entered mark. A numeric 0 is
// an entered value.
bool Blank(const VbVariant& v) {
  if (v.IsEmpty() || v.IsNull()) return true;
  if (v.Type() == VbVariant::vbString) return vb::Trim(v.AsString()).empty();
  if (v.Type() == VbVariant::vbLong) return v.AsLong() == kNotEnteredLngHan;
  return false;
}

double Number(const VbVariant& v) {
  // Text that is not numeric counts as 0, so it fails the order check after any positive size.
  if (v.Type() == VbVariant::vbString) return vb::IsNumeric(v.AsString()) ? vb::CDbl(v.AsString()) : 0.0;
  return v.ToDouble();
}

}  // namespace

bool CheckUragomeSizeOrder(const VbCollection& sizes) {
  // Holds the latest entered size and is carried across blanks: for 100, blank, 90 it is still 100
  // when 90 is compared, and the check fails. Equal sizes pass, and fewer than two entries always
  // pass.
  double last = -1;
  const int32_t n = std::min<int32_t>(sizes.Count(), CDataUragome::kRows);
  for (int32_t i = 1; i < n; ++i) {
    if (!Blank(sizes.Item(i))) last = Number(sizes.Item(i));
    const VbVariant& next = sizes.Item(i + 1);
    if (!Blank(next) && Number(next) < last) return false;
  }
  return true;
}

// The order of the tests decides which message the user sees when several inputs are wanting. Some
// fields count 0 as not entered, while others use a not-entered mark, so a 0 in those passes.
std::string LeaveCheckMessage(const typHanInf& h, const typHan2Inf& h2, const CDataUragome& u) {
  const bool elastic = h.Kouzou == 1 && h.Type_Han != hantype::Universal;
  if (elastic && h.Jiban == 0) return "地盤反力係数が入力されていません。\r[作用荷重]より入力して下さい。";
  if (elastic && h.HariDan == 0) return "梁の弾性係数が入力されていません。\r[作用荷重]より入力して下さい。";
  if (vb::FromBool16(h.IsSiji) && h.Siji == 0)
    return "地盤の許容支持力が入力されていません。\r[地盤支持力・Tdの補正]より入力して下さい。";
  // The backfill checks apply only when backfill is switched on. TankaType 1 tests the user's own
  // sizes and mortar thickness; other values test the selected index instead.
  if (vb::FromBool16(u.IsUragome)) {
    if (u.TankaType == 1 && u.SetSizeList && !CheckUragomeSizeOrder(*u.SetSizeList))
      return "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値を入力してください。空白はOKです。";
    if (u.TankaType == 1 && u.SetMortarH == vb::kNotEnteredInt) return "概算工事費設定のモルタルの平均厚さが未入力です。";
    if (u.TankaType != 1 && u.RegMortarHIndex == -1) return "概算工事費設定のモルタルの平均厚さが未選択です。";
    if (u.Ritu == vb::kNotEnteredInt) return "概算工事費設定の裏込め工の施工率が未入力です。";
    if (vb::FromBool16(u.IsAddPlate) && u.MortarHType == 1 && u.MortarH == vb::kNotEnteredInt)
      return "自動計算時の反力体厚さに含める裏込め厚さが未入力です。";
  }
  if (h.Type_Han == hantype::ZIVOV && h2.Zivov_c == vb::kNotEnteredDbl)
    return "ZIVOV詳細設定の芯かぶりが未入力です。";
  if (h.Type_Han == hantype::ZIVOV && h.G_Jiban == 0) return "ZIVOV詳細設定の地盤の限界支持力が未入力です。";
  return {};
}

void StoreOnLeave(typHanInf& h, const CDataSeinouKeisuu& s, int16_t typeAtOpen) {
  if (h.Type_Han <= 4) {
    // Limit-state frames take the strength from the performance factors; the other types up to 4
    // take the allowable-stress value.
    const bool limitStateFrame = (h.Type_Han == 0 || h.Type_Han == 1) && h.WakuCalcType == 0;
    h.Shiatsu[1][1] = limitStateFrame ? s.fck : h.Kyoyou[1][1];
  }
  // Reset only when the type differs from the one at opening, so a formula chosen for an unchanged
  // type survives.
  if (h.Type_Han != typeAtOpen) h.Type_Harihaba = h.Type_Han == hantype::Universal ? 1 : 2;
}

const std::array<FactorCell, 14>& SafetyFactorCells() {
  static const std::array<FactorCell, 14> cells{{
      {1, 1, 'C', 1}, {1, 5, 'C', 2}, {2, 1, 'S', 1}, {4, 1, 'b', 1}, {4, 2, 'b', 2},
      {4, 3, 'b', 3}, {4, 4, 'b', 4}, {3, 5, 'b', 5}, {5, 1, 'a', 1}, {5, 5, 'a', 2},
      {6, 1, 'f', 1}, {6, 5, 'f', 2}, {7, 1, 'i', 1}, {7, 5, 'i', 2},
  }};
  return cells;
}

float SafetyFactor(const CDataGammaKeisuu& k, const FactorCell& c) {
  switch (c.field) {
    case 'C': return k.GammaC(c.index);
    case 'S': return k.GammaS(c.index);
    case 'b': return k.Gammab(c.index);
    case 'a': return k.Gammaa(c.index);
    case 'f': return k.Gammaf(c.index);
    // Serves 'i' and also any letter not listed above.
    default: return k.Gammai(c.index);
  }
}

void SetSafetyFactorAt(CDataGammaKeisuu& k, int col, int row, float v) {
  // Keeps the row valid as a γb index, since columns 3 and 4 pass it on directly.
  if (row < 1 || row > 5) return;
  const int16_t i = row == 5 ? 2 : 1;
  switch (col) {
    case 1: k.SetGammaC(i, v); break;
    case 2: k.SetGammaS(1, v); break;
    case 3:
    case 4: k.SetGammab(static_cast<int16_t>(row), v); break;
    case 5: k.SetGammaa(i, v); break;
    case 6: k.SetGammaf(i, v); break;
    case 7: k.SetGammai(i, v); break;
    default: break;
  }
}

// Products with only cross and square models map any non-zero model to 2, skipping semi-square.
// Type 12 maps its model 3 to 1, and type 16 treats models 0 and 1 both as cross.
int16_t GetZabutonType(const typHanInf& h, const typHan2Inf& h2) {
  switch (h.Type_Han) {
    case 0: case 1: case 3: case 21: return 0;
    case 15: case 19: return 1;
    case 2: case 4: case 5: case 20: return 2;
    case 6: return h.Type_PC[0];
    case 7: return h.Type_PUC[0];
    case 8: return h.Type_FIT;
    case 11: return h.Type_FFU != 0 ? 2 : 0;
    case 12: return h.Type_KTB == 3 ? 1 : h.Type_KTB;
    case 14: return h.Type_ACR;
    case 16: return (h.Type_KAL[0] != 0 && h.Type_KAL[0] != 1) ? 1 : 0;
    case 17: return h.Type_RCC != 0 ? 2 : 0;
    case 18: return h.Type_KIT;
    case 22: return h2.Type_ASRC != 0 ? 2 : 0;
    case 23: return h2.Type_ESCON;
    default: return -1;
  }
}

bool IsWebAddress(const std::string& a) { return sys::IsWebAddress(a); }

SubgradeResult CalcSubgrade(const SubgradeInputs& in) {
  SubgradeResult r;
  if (in.AvEntered && in.Av != 0) r.Bv = hancalc::RoundHalfUp(static_cast<float>(std::sqrt(in.Av)), 4);
  if (in.EoEntered && in.Eo != 0 && in.AlfaEntered && in.Alfa != 0)
    r.Kvo = hancalc::RoundHalfUp(static_cast<float>(in.Alfa * in.Eo / 0.3 / 10000.0), 2);
  if (r.Bv != 0 && r.Kvo != 0)
    r.K = hancalc::RoundHalfUp(static_cast<float>(r.Kvo * std::pow(r.Bv / 0.3, -0.75)), 1);
  return r;
}

std::string SubgradeRangeMessage(double K) {
  // K is a rounded Single; against the Double 9999.9 the Single 9999.9 lies
  // above and would be refused at the very limit the message names.
  const float k = static_cast<float>(K);
  // Both limits are inclusive. A K of 0, which CalcSubgrade leaves when an input is missing, gets
  // the message too.
  if (k >= 0.1f && k <= 9999.9f) return {};
  return "算出された地盤反力係数 K が入力範囲を越えました。\r入力制限 ： 0.1～9999.9 (kN/m3)\r\r値を見直してください。";
}

BearingLine JibanshijiLine(const typHanInf& h, const std::string& unit) {
  if (!vb::FromBool16(h.IsSiji)) return {"※ 地盤の許容支持力の検討をしない", ""};
  const std::string qa = vb::CStr(h.Siji);
  // Without a positive q there is nothing to compare, so asterisks stand in its place and the
  // verdict stays empty. A q equal to qa is OK.
  if (h.q > 0)
    return {"地盤支持力 q = " + vb::CStr(h.q) + unit + " ≦ qa = " + qa + unit + "→", h.q > h.Siji ? "OUT" : "OK"};
  return {"地盤支持力 q =  **** " + unit + " ≦ qa = " + qa + unit + "→", ""};
}

float FrameLength(int16_t kouzou, float ln, float l, float la, float lb) {
  // With ln 2, l 3 and la and lb 1 each, model 0 gives 8 and any other model gives 2.
  return kouzou == 0 ? ln * l + la + lb : la + lb;
}

}  // namespace hansetting
