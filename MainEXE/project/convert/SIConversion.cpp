#include "MainEXE/project/convert/SIConversion.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace basHanTanni {

namespace {

// One entry: within lo..hi (Single comparison) it becomes the product with
// the multiplier, as a Single, formatted to the pattern's decimals.
void Entry(float& v, float mult, float lo, float hi, const char* pattern) {
  if (!(v >= lo && v <= hi)) return;
  const float product = v * mult;
  v = static_cast<float>(vb::Val(vb::Format(product, pattern)));
}

// The entries whose product is a Double; their upper bound 999999 is
// compared in double precision.
void EntryDouble(float& v, double mult, float lo, const char* pattern) {
  if (!(v >= lo && static_cast<double>(v) <= 999999.0)) return;
  const double product = static_cast<double>(v) * mult;
  v = static_cast<float>(vb::Val(vb::Format(product, pattern)));
}

}  // namespace

void ConvHanInfToSI(typHanInf& r, float f) {
  const float f10 = f / 10.0f;    // kgf/cm3 to 10^4 kN/m3
  const float f100 = f / 100.0f;  // kgf/cm2 to N/mm2
  Entry(r.Jiban, f10, 0.1f, 9999.9f, "###0.0");
  Entry(r.HariDan, f10, 0.1f, 9999.9f, "#0.0");
  Entry(r.Siji, f, 0.1f, 999.9f, "###0");
  EntryDouble(r.J_Av, 1.0 / 10000.0, 1.0f, "#0.0000");
  EntryDouble(r.J_Bv, 1.0 / 100.0, 1.0f, "#######0");
  if (r.J_Eo >= 1.0f && static_cast<double>(r.J_Eo) <= 999999.0) {
    const float product = r.J_Eo * (f * 10.0f);
    r.J_Eo = static_cast<float>(vb::Val(vb::Format(product, "#######0")));
  }
  auto& k = r.Kyoyou[1];
  Entry(k[1], f100, 1, 999, "#0");
  Entry(k[2], f100, 1, 999, "##.00");
  Entry(k[3], f100, 0.01f, 99.99f, "#.000");
  Entry(k[4], f100, 0.01f, 99.99f, "#.000");
  Entry(k[5], f100, 0.1f, 99.9f, "#.00");
  Entry(k[6], f100, 1, 9999, "##0");
  Entry(r.SekkeiAnchor, f, 0.01f, 999.99f, "####.0");
  Entry(r.Shiatsu[1][1], f100, 0.01f, 999.99f, "#0");
  Entry(r.G_Jiban, f, 0.1f, 999.9f, "###0");
  Entry(r.G_Ouryokudo[1][1], f100, 1, 9999, "####.0");
  Entry(r.G_Ouryokudo[2][1], f100, 1, 9999, "####.0");
  for (int i = 1; i <= 5; ++i) {
    float& v = r.G_Tekkin[i];
    if (v >= 0.001f && v <= 99.999f) v = static_cast<float>(vb::Val(vb::Format(v / 1000.0f, "####.0")));
  }
  Entry(r.KH_Td, f, 0.01f, 999.99f, "####.0");
  Entry(r.PAtsusa, 10, 0.1f, 99.9f, "##0");
  Entry(r.PHAtsusa, 10, 0.1f, 99.9f, "##0");
}

}  // namespace basHanTanni

const std::array<std::string, 6>& frmSIConvCore::FactorTexts() {
  static const std::array<std::string, 6> texts = {" 9.80665", " 9.8066", " 9.807", " 9.81", " 9.8", "10"};
  return texts;
}

float frmSIConvCore::FactorOf(const std::string& text) { return static_cast<float>(vb::Val(text)); }

bool frmSIConvCore::OKButton_Click(int chosen, ProjectState& s) {
  if (chosen < 0 || chosen >= static_cast<int>(FactorTexts().size())) {
    msgbox::Show("係数が選択されていません。\r係数を選択してください。", msgbox::vbOKOnly | msgbox::vbExclamation,
                 "係数エラー");
    return false;
  }
  const float f = FactorOf(FactorTexts()[static_cast<size_t>(chosen)]);
  s.p.SIUnitFlag = 1;
  if (SetHanSIunit) SetHanSIunit(true);
  basHanTanni::ConvHanInfToSI(s.r.HanInf, f);
  if (SetHanData) SetHanData(s.r.HanInf);
  // The unit index sets the direction of the anchor component's conversion.
  if (Set_pintUnit) Set_pintUnit(s.p.SIUnitFlag);
  if (Change_Unit) s.p.MainAncInf = Change_Unit(s.p.MainAncInf, f, 0);
  return true;
}
