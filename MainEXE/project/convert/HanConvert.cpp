#include "MainEXE/project/convert/HanConvert.h"

#include <string_view>

#include "platform/vb/vb.h"

namespace {

// A record of layout LD with every field that LS holds too taken from src
// (by name and array index); everything else cleared. The reserved block is
// never copied.
template <int LD, int LS>
typHanInfLayout<LD> CopyShared(const typHanInfLayout<LS>& src) {
  // Walk the source layout over a record of the same type, then keep what
  // the target layout holds.
  typHanInfLayout<LS> view{};
  VisitFields(
      [](const HanFieldName& n, const auto& s, auto& d) {
        const std::string_view name = n.name;
        if (name != "dummy" && hanold::LayoutHas(LD, name, n.i1)) d = s;
      },
      src, view);
  typHanInfLayout<LD> out{};
  static_cast<typHanInf&>(out) = view;
  static_cast<hanold::OldOnlyFields&>(out) = view;
  return out;
}

// What no step of the chain carries over: the plate's elastic values and the
// sixth and seventh bar and spacing entries.
void NeverCarried(typHanInf& d) {
  d.PSayou = 0;
  d.PPoason = 0;
  d.PAncplateAna = 0;
  for (int i = 6; i <= 7; ++i) {
    d.G_Space[i] = 0;
    d.G_Tekkin[i] = 0;
  }
}

void ClearSectionTexts(typHanInf& d) {
  d.G_RC_B.clear();
  d.G_RC_t.clear();
  d.G_BP_B.clear();
  d.G_BP_t.clear();
}

// The pressure-plate results from P_A0 to p_Needh.
void ClearPlateResults(typHanInf& d) {
  for (float* v : {&d.P_A0, &d.P_A, &d.P_NeedLs, &d.P_Ps, &d.P_MaxMr, &d.P_MaxMt, &d.P_MaxMrR,
                   &d.P_MaxMtR, &d.p_Needh})
    *v = 0;
}

// Before 7.002 the numbers of the steel wale were kept in thousands. A
// not-entered value stays not entered (its product would leave the range of
// a Single).
float Times1000(float v) {
  if (v == 0 || v == vb::kNotEnteredSng) return v;
  return v * 1000.0f;
}

// Shared by layouts 4.01 and 6.03: the wale's two numbers in thousands and the
// plate's allowable stress still in P_Z.
template <int L>
typHanInfLayout<hanold::kCurrent> FromThousandthCoefficients(const typHanInfLayout<L>& src) {
  typHanInfLayout<hanold::kCurrent> d = CopyShared<hanold::kCurrent>(src);
  NeverCarried(d);
  d.KH_n = Times1000(src.KH_n);
  d.KH_m = Times1000(src.KH_m);
  d.P_Tsa = src.P_Z;
  ClearPlateResults(d);
  return d;
}

}  // namespace

namespace basConvert {

typOLD401HanInf ConvHanInf303(const typOLD303HanInf& src) {
  typOLD401HanInf d = CopyShared<4>(src);
  NeverCarried(d);
  ClearSectionTexts(d);
  d.P_As = d.P_Sc2 = d.P_M2 = d.P_Z2 = d.P_Ss2 = 0;
  ClearPlateResults(d);
  d.Type_KAL = {0, 0};
  d.intKoalaUnpanCheck = 1;
  d.sngKoalaUnpan = {0, 1.0f, 1.2f, 1.4f};
  d.intKoalaKoubaiCheck = 1;
  d.sngKoalaKoubai = {0, 1.0f, 1.2f, 1.4f};
  d.intKoalaDoshitu = 0;
  return d;
}

typHanInf ConvHanInf401(const typOLD401HanInf& src) { return FromThousandthCoefficients(src); }

typHanInf ConvHanInf603(const typOLD603HanInf& src) {
  typHanInfLayout<hanold::kCurrent> d = FromThousandthCoefficients(src);
  d.KH_d3 = vb::kNotEnteredSng;
  d.BR_Futanritu[1] = 0;
  d.BR_Futanritu[2] = 100;
  d.BR_W[1] = d.BR_W[2] = vb::kNotEnteredSng;
  d.BR_NB2 = 2;
  d.BR_KuiAtu = vb::kNotEnteredSng;
  for (float* v : {&d.KDcalc_G1, &d.KDcalc_G2, &d.KDcalc_E1, &d.KDcalc_E2, &d.KDcalc_D})
    *v = vb::kNotEnteredSng;
  return d;
}

typHanInf ConvHanInf702(const typOLD702HanInf& src) {
  typHanInfLayout<hanold::kCurrent> d = CopyShared<hanold::kCurrent>(src);
  NeverCarried(d);
  d.P_Tsa = src.P_Z;
  ClearPlateResults(d);
  return d;
}

typHanInf ConvHanInf803(const typOLD803HanInf& src) {
  typHanInfLayout<hanold::kCurrent> d = CopyShared<hanold::kCurrent>(src);
  NeverCarried(d);
  ClearSectionTexts(d);
  d.PIsCalc = vb::vbTrue;
  if (src.BR_BC[2] != 0) {
    d.BR_IsSameBC = vb::vbTrue;
    d.BR_InputYousetsu = src.BR_BC[2];
  } else {
    d.BR_IsSameBC = vb::vbFalse;
    d.BR_InputYousetsu = 0;
  }
  d.KD_uDash = vb::kNotEnteredSng;
  d.BR_SyousaType = 0;
  d.KD_CalcType = 0;
  d.Type_DSC = 0;
  d.IsAPLSheetEsty = vb::vbFalse;
  return d;
}

typHanInf ConvHanInf901(const typOLD901HanInf& src) {
  typHanInfLayout<hanold::kCurrent> d = CopyShared<hanold::kCurrent>(src);
  NeverCarried(d);
  ClearSectionTexts(d);
  d.IsAPLSheetEsty = vb::vbTrue;
  return d;
}

}  // namespace basConvert

namespace oldfile {

typOLD2HanInf ConvHanInfOldToOld2(const typOLDHanInf& src) { return CopyShared<2>(src); }
typOLD303HanInf ConvHanInfOld2To303(const typOLD2HanInf& src) {
  typOLD303HanInf d = CopyShared<3>(src);
  NeverCarried(d);
  return d;
}

typHanInf HanInfToCurrent(const typOLDHanInf& src) { return HanInfToCurrent(ConvHanInfOldToOld2(src)); }
typHanInf HanInfToCurrent(const typOLD2HanInf& src) { return HanInfToCurrent(ConvHanInfOld2To303(src)); }
typHanInf HanInfToCurrent(const typOLD303HanInf& src) {
  return basConvert::ConvHanInf401(basConvert::ConvHanInf303(src));
}
typHanInf HanInfToCurrent(const typOLD401HanInf& src) { return basConvert::ConvHanInf401(src); }
typHanInf HanInfToCurrent(const typOLD603HanInf& src) { return basConvert::ConvHanInf603(src); }
typHanInf HanInfToCurrent(const typOLD702HanInf& src) { return basConvert::ConvHanInf702(src); }
typHanInf HanInfToCurrent(const typOLD803HanInf& src) { return basConvert::ConvHanInf803(src); }
typHanInf HanInfToCurrent(const typOLD901HanInf& src) { return basConvert::ConvHanInf901(src); }

}  // namespace oldfile
