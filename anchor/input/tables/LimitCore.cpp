#include "anchor/input/tables/LimitCore.h"

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace tablecore {

LimitCore::LimitCore(int16_t index) : index_(index) {
  const auto& g = basAncIni::g;
  m0_ = g.usrM0;
  m1_ = g.usrM1;
  m2_ = index == 3 ? g.usrM3 : g.usrM2;
  if (index == 1) option_ = m1_ == 0 || m1_ == 1 ? m1_ : -1;
  if (index == 2) option_ = m2_.intReCal == 0 || m2_.intReCal == 1 ? m2_.intReCal : -1;
}

std::string LimitCore::Title() const {
  static const char* t[] = {"アンカー傾角の制限", "必要アンカー力の計算上の制限", "アンカー体長の制限",
                            "アンカー自由長の制限"};
  return index_ >= 0 && index_ <= 3 ? t[index_] : "";
}

int LimitCore::Pairs() const { return index_ == 0 ? 2 : index_ == 1 ? 0 : 1; }

float& LimitCore::Value(int element, bool upper) {
  if (index_ == 0) return m0_.sngVal[static_cast<size_t>(element * 2 + (upper ? 1 : 0))];
  return upper ? m2_.sngUpp : m2_.sngLow;
}
float LimitCore::ValueOf(int element, bool upper) const { return const_cast<LimitCore*>(this)->Value(element, upper); }

std::string LimitCore::BoxText(int element, bool upper) const {
  const float v = ValueOf(element, upper);
  const bool shown = index_ == 0 ? v >= 0 : v != 0;
  return shown ? ancin::FormatDecimalAlign(v, "0.0", 2, 1) : std::string();
}

bool LimitCore::LeaveBox(int element, bool upper, const std::string& text, std::string* shown) {
  std::string item;
  float low = 0.1f, high = 99.9f;
  if (index_ == 0) {
    item = upper ? "アンカー傾角の制限(上限値)" : "アンカー傾角の制限(下限値)";
    low = 0, high = 90;
  } else {
    item = Title() + (upper ? "(上限値)" : "(下限値)");
  }
  float& v = Value(element, upper);
  if (ancin::CheckInputValue(item, text, low, high, true, "0.0") != 0) {
    if (shown) *shown = vb::Format(v, "0.0");
    return false;
  }
  v = RoundAs(VarToSgl(text), "0.0");
  if (shown) *shown = ancin::IsBlank(vb::Trim(text)) ? std::string() : ancin::FormatDecimalAlign(v, "0.0", 2, 1);
  return true;
}

int16_t LimitCore::Option() const { return option_; }

std::string LimitCore::Reference(int i) const {
  const std::string& s = index_ == 0 ? (i == 0 ? m0_.strBunken : m0_.strHan) : m2_.strRef[static_cast<size_t>(i & 1)];
  return i == 0 ? "参考文献：" + s : s;
}

bool LimitCore::Ok(const std::array<std::array<std::string, 2>, 2>& boxes) {
  for (int e = 0; e < Pairs(); ++e) {
    if (VarToSgl(boxes[static_cast<size_t>(e)][0]) > VarToSgl(boxes[static_cast<size_t>(e)][1])) {
      std::string m = index_ == 0 ? (e == 0 ? "アンカー傾角(のり面アンカー工)の制限の指定に誤りがあります。"
                                            : "アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。")
                                  : Title() + "の指定に誤りがあります。";
      msgbox::Show(m + "\r下限値≦上限値の値を指定してください。", msgbox::vbOKOnly | msgbox::vbExclamation,
                   "入力エラー");
      return false;
    }
  }
  switch (index_) {
    case 0: return basAncIni::UpdateIni_M0(m0_) == 0;
    case 1:
      if (option_ == 0 || option_ == 1) m1_ = option_;
      return basAncIni::UpdateIni_M1(m1_) == 0;
    case 2:
      if (option_ == 0 || option_ == 1) m2_.intReCal = option_;
      return basAncIni::UpdateIni_M2(m2_) == 0;
    case 3: return basAncIni::UpdateIni_M3(m2_) == 0;
    default: return true;
  }
}

}  // namespace tablecore
