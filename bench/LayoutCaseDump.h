// Every field of the layout cases of a run as text, numbers in hexadecimal
// floating point so that two dumps are equal only when every bit is. The
// benchmark writes it when asked (KORVEL_LAYOUT_DUMP=file), so a change to
// the hot paths can be checked to leave each result as it was.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/autolayout/HanSelection.h"

namespace layoutdump {

class Out {
 public:
  explicit Out(std::FILE* f) : f_(f) {}
  template <class T>
  void operator()(const char* name, const T& v) {
    std::fprintf(f_, "%s=", name);
    Value(v);
    std::fputc('\n', f_);
  }

 private:
  template <class T>
  void Value(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      std::fprintf(f_, "%d", v ? 1 : 0);
    } else if constexpr (std::is_floating_point_v<T>) {
      std::fprintf(f_, "%a", static_cast<double>(v));
    } else if constexpr (std::is_integral_v<T>) {
      std::fprintf(f_, "%lld", static_cast<long long>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      std::fprintf(f_, "\"%s\"", v.c_str());
    } else {
      // arrays and vectors of numbers
      std::fputc('[', f_);
      for (const auto& x : v) {
        Value(x);
        std::fputc(' ', f_);
      }
      std::fputc(']', f_);
    }
  }
  std::FILE* f_;
};

#define KD(rec, field) o(#field, (rec).field)

inline void Kekka(Out& o, const TypKekka& k) {
  KD(k, Dansuu); KD(k, Kankaku); KD(k, tatekankaku); KD(k, Anckeikaku); KD(k, AncRyoku); KD(k, Syubetu);
  KD(k, Tendon); KD(k, Tei_lsa); KD(k, Tei_la); KD(k, Kettei_La); KD(k, QSAL2Hantei); KD(k, sngL2);
  KD(k, SEEE_lsaHantei); KD(k, Kensuu); KD(k, mikakekei); KD(k, sakukoukei); KD(k, strAncMethod);
  KD(k, strKouzaiSyubetu); KD(k, strAncSyubetu); KD(k, Tys); KD(k, Tus); KD(k, Taub); KD(k, KeisuTys);
  KD(k, KeisuTus); KD(k, intAncType); KD(k, intKekkaType); KD(k, strKasetuEikyu); KD(k, strKouka); KD(k, sngTd);
  KD(k, strKekkaTendon); KD(k, intTaikataiNum); KD(k, snghr); KD(k, sngShiatutai); KD(k, Tei_lsaDash);
  KD(k, AshibaArea); KD(k, ErrNo); KD(k, theta); KD(k, vekflag); KD(k, RSItau); KD(k, RSIZouka); KD(k, RSITauta);
  KD(k, SSLGenbaHikinuki); KD(k, SSLKyokugen); KD(k, SSLSigmaca); KD(k, SSLTt); KD(k, SSLqu); KD(k, SSLPoason);
  KD(k, SSLPhi); KD(k, SSLc); KD(k, SSLDoshitu);
}

inline void Anc(Out& o, const typ_Anc& a) {
  KD(a, Int_Stdd1); KD(a, Int_Stdd2); KD(a, Int_StepNumAnc); KD(a, Int_StepNumframe); KD(a, Sgl_HorzSpace);
  KD(a, TDCODENUM); KD(a, TDMECODENUM); KD(a, TDSTCODE); KD(a, TDSTNUMCODE); KD(a, Int_DataNum); KD(a, Sgl_FixL);
  KD(a, Byt_PullType); KD(a, Sgl_Td); KD(a, Sgl_FreeL); KD(a, Int_DigFAI); KD(a, byt_BindType); KD(a, Byt_SI);
  KD(a, Sgl_RestL); KD(a, Sgl_MansL); KD(a, sgl_RingL); KD(a, intTdPltLeg); KD(a, Sgl_PlateThick);
  KD(a, sngTdPltH); KD(a, sgl_Nut); KD(a, Sgl_TeiL); KD(a, byt_NType); KD(a, lng_OPCLen); KD(a, byt_Extention);
  KD(a, sngHeisoku); KD(a, sngSSLShiatu); KD(a, sglInjectionKei); KD(a, sglRSITauR); KD(a, sglRSIMansL);
  KD(a, TeityakuType); KD(a, LiftoffIndex); KD(a, FixingIndex); KD(a, KUSABI_SentanLen); KD(a, KUSABI_la);
}

inline void Point(Out& o, const char* name, const typZahyou& p) {
  o(name, std::vector<double>{p.X, p.Y});
}

inline void Row(Out& o, const autolayout::CaseRow& r) {
  Point(o, "head", r.head);
  Point(o, "outer", r.outer);
  Point(o, "tip", r.tip);
  KD(r, freeLen); KD(r, totalLen); KD(r, slipAngle); KD(r, allowance); KD(r, raised); KD(r, faceAngle);
  KD(r, rangeNo); KD(r, placeNo); KD(r, soil);
}

inline void Hani(Out& o, const autolayout::typHanHaniKekka& k) {
  KD(k, RowSpanCount); KD(k, HanSpanCount); KD(k, Length1); KD(k, Length2); KD(k, BodyWidth); KD(k, BodyHeight);
  KD(k, Bars); KD(k, BarKei); KD(k, BarAs); KD(k, AncNukikei); KD(k, BarCnt); KD(k, Stirrup); KD(k, StirrupKei);
  KD(k, StirrupAs); KD(k, StirrupSpc); KD(k, ReportLong);
  if (k.DanmenCommon) {
    KD(*k.DanmenCommon, StirrupMarume); KD(*k.DanmenCommon, SuiheiAki); KD(*k.DanmenCommon, MinKaburi);
  }
  if (k.TekkinRange) {
    KD(*k.TekkinRange, IndexMin); KD(*k.TekkinRange, IndexMax); KD(*k.TekkinRange, MaxNum);
  }
  if (k.StirrupRange) {
    KD(*k.StirrupRange, IsSelect); KD(*k.StirrupRange, IndexTekkin); KD(*k.StirrupRange, num);
    KD(*k.StirrupRange, MinLen); KD(*k.StirrupRange, MaxLen);
  }
  KD(k, CalcHaitiLenType); KD(k, HaitiLenKeijyou); KD(k, DanmenKeijou1); KD(k, DanmenKeijou2); KD(k, ProductName);
  KD(k, Spacing); KD(k, UncoveredArea); KD(k, RangeCount); KD(k, LeftOverhang); KD(k, RightOverhang);
  const autolayout::typHanPrdInfo& p = k.ProductInfo;
  KD(p, PrdType); KD(p, PrdIndex); KD(p, PrdYobina); KD(p, PrdTate); KD(p, PrdYoko); KD(p, PrdTan); KD(p, PrdArea);
  KD(p, PrdCon); KD(p, PrdConType); KD(p, PrdSubType); KD(p, PrdFrameW); KD(p, PrdTa); KD(p, RC); KD(p, RC_B);
  KD(p, RC_t); KD(p, BP); KD(p, BP_B); KD(p, BP_t); KD(p, KS); KD(p, KS_b); KD(p, KS_t); KD(p, PrdD);
  KD(p, PrdBarKei);
  KD(k, RowValues); KD(k, PlateLeg); KD(k, PlateThick); KD(k, PlateH); KD(k, NutH); KD(k, DesignTd);
  KD(k, CorrectedTd); KD(k, KoalaUnpan); KD(k, KoalaKoubai); KD(k, KoalaDoshitu); KD(k, KoalaArea);
}

inline void Case(Out& o, const autolayout::LayoutCase& c) {
  Kekka(o, c.kekka);
  const autolayout::KekkaLen& l = c.len;
  KD(l, JiyuutyouLen); KD(l, TaityouLen); KD(l, AncLen); KD(l, AncLen10m); KD(l, AncKingaku); KD(l, HanSuuryou);
  KD(l, HanKingaku); KD(l, IjiKingaku); KD(l, AncNissuu); KD(l, HanNissuu); KD(l, GoukeiNissuu);
  KD(c.han, Size1); KD(c.han, Size2); KD(c.han, Size3); KD(c.han, Size4); KD(c.han, GradeText); KD(c.han, IsFit);
  KD(c, rangeRowCount);
  for (const auto& r : c.rows) Row(o, r);
  KD(c, combination); KD(c, resultIndex); KD(c, hasResult); KD(c, a); KD(c, alpha); KD(c, m); KD(c, b);
  KD(c, theta); KD(c, thetaName); KD(c, hasQuantity);
  Anc(o, c.quantity);
  if (c.noriList)
    for (const auto& n : *c.noriList) {
      KD(n, range); KD(n, Tate); KD(n, haitiSet); KD(n, haitiType); KD(n, AncHanare);
      Point(o, "TopPoint", n.TopPoint);
      Point(o, "BottomPoint", n.BottomPoint);
      KD(n, lineType); KD(n, AncNum); KD(n, JyogaiTop); KD(n, JyogaiBottom);
    }
  if (c.hani)
    for (const auto& k : *c.hani) Hani(o, k);
  for (const auto& m : c.margins) {
    KD(m, TopMargin); KD(m, BottomMargin); KD(m, FaceLength);
  }
}

#undef KD

// Writes the cases of a run; false when the file cannot be written.
inline bool Write(const std::string& path, const std::vector<autolayout::LayoutCase>& cases) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  Out o(f);
  for (size_t k = 0; k < cases.size(); ++k) {
    std::fprintf(f, "# case %zu\n", k);
    Case(o, cases[k]);
  }
  return std::fclose(f) == 0;
}

}  // namespace layoutdump
