// The chapters of the methods with rules of their own: the compression types
// (SSL-CE, QSA), the closure lengths of SSL-M and SSL-P, RSI, the wedge
// anchor, the SEEE anchorage body and the load bodies of KTB and SUPERMC.
// Every length comes from the calculation's row; the pages format it and
// compose the sentences around it.
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

std::string F(double v, const char* fmt) { return vb::Format(v, fmt); }
std::string Plain(float v) { return vb::CStr(v); }
std::string Plain(int32_t v) { return vb::CStr(v); }

float RoundingUnit(const Ctx& c) {
  const uint8_t k = c.in.Anc().bytAssType;
  if (k > 1) throw vb::VbError(vb::errSubscript, "basReport", "設計基準が範囲外です。");
  return c.in.Anc().usrCond[k].sngRndUnit;
}

size_t UnitSlot(const Ctx& c) {
  if (c.in.unit != 0 && c.in.unit != 1) throw vb::VbError(vb::errSubscript, "basReport", "単位系が範囲外です。");
  return static_cast<size_t>(c.in.unit);
}

void Heads(Ctx& c, int16_t drawn, const char* f1, const char* f2, const char* f3) {
  SetSectionNo(c, drawn, 1, f1);
  SetSectionNo(c, drawn, 2, f2);
  SetSectionNo(c, drawn, 2, f3);
}

void ScriptL(Ctx& c, int n) {
  for (int i = 1; i <= n; ++i) SetScriptLField(c, "エル_" + std::to_string(i));
}

// A gravitational Td and friction, converted to kN and N/mm2, carry more
// digits than the SI values these pages were laid out for: they are shown
// to the digits the lengths were worked out from, so that the formula with
// its printed numbers gives the length beside it.
std::string KiloNewtonText(const Ctx& c, float td, const char* siFormat) {
  return F(td, c.in.unit == 0 ? "###0.00" : siFormat);
}
std::string FrictionText(const Ctx& c, float tau) { return F(tau, c.in.unit == 0 ? "###0.00##" : "###0.00"); }

}  // namespace

// ------------------------------------------------ compression types (4, 23)

int16_t PrintSslRestraint(Ctx& c, int16_t rowIdx) {
  try {
    const typCALREC& r = c.Row(rowIdx);
    const typANCINF& a = c.in.Anc();
    const auto& ten = c.Ten(r);
    // la is worked out in kN and N/mm2: a gravitational Td (tf) and
    // friction (kgf/cm2) are shown as the calculation took them.
    const float td = basCal::ForceInKiloNewton(c.in.unit, r.usrForce.sngTd), fs = a.usrCond[0].sngDSafetyFac;
    const float D = static_cast<float>(c.Drill(ten));
    const float tau = basCal::StressInNewtonPerMm2(c.in.unit, a.usrCond[UnitSlot(c)].sngResFri);
    if (!c.Drawn()) {
      SetSectionNo(c, 0, 1, "節1");
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const int16_t t = r.intCalType;
    e.FormName("SSLKousoku1.jfm");
    Heads(c, 1, "節1", "節2", "節3");
    SetScriptLField(c, "エル_1");
    c.Field("設計アンカー力", KiloNewtonText(c, td, "###0.0"));
    c.Field("設計アンカー力2", KiloNewtonText(c, td, "###0.0"));
    c.Field("安全率", F(fs, "0.0"));
    c.Field("安全率2", F(fs, "0.0"));
    c.Field("削孔径", F(D, "###0"));
    c.Field("削孔径3", F(D, "###0"));
    c.Field("周面摩擦抵抗", FrictionText(c, tau));
    c.Field("周面摩擦抵抗2", FrictionText(c, tau));
    c.Field("アンカー体長mm", F(r.usrLa.lngLen, "0"));
    c.Field("アンカー体長", F(r.usrLa.sngLa, "###0.00"));
    e.DrawForm();
    e.TopMargin = c.st.intZoom / 100.0 * 15000;
    e.FormName("SSLKousoku11.jfm");
    const float grout = r.usrLsa.sngLen;
    std::string symbol;
    if (t == 4 || t == 23) {
      symbol = t == 4 ? "L2+L3" : "L2";
      // The grout check stands in the section after this one: 1.5 as the
      // chapters usually run, 1.4 when a fixed Td leaves the force chapter out.
      const auto& n = c.st.intSectionNo;
      const std::string next = vb::CStr(static_cast<int32_t>(n[0])) + "." + vb::CStr(static_cast<int32_t>(n[1] + 1));
      c.Field("bun1", "「" + next + " グラウトの圧縮応力度の検討」より求まる、" + (t == 4 ? "アンカー体長" : "耐荷体") +
                          "の長さ (" + symbol + ") = " + F(grout, "##0.00") + " (m)");
    }
    SetScriptLField(c, "エル_1");
    c.Field("la", F(r.usrLa.sngLa, "###0.00"));
    c.Field("L2", F(grout, "##0.00"));
    c.Field("Fugou", r.usrLa.sngLa > grout ? "＞" : "≦");
    c.Field("Kigou", symbol);
    std::string s = "アンカー体長(La)は La = ";
    const float need = r.usrLa.sngLaMax, adopted = r.usrLa.sngLaDec;
    const auto& lim = c.in.tables->limit.pusrM2;
    if (c.st.intLaSpecified == 1) {
      // the La typed in the output dialog, which the other pages report too
      s += F(need, "##0.00") + " (m) となるが、余裕を考慮した上 " + F(c.st.sngReportLa, "##0.0#") + " (m) とする。";
    } else if (need == adopted) {
      s += F(adopted, "##0.00") + " (m) とする。";
    } else {
      s += F(need, "##0.00") + " (m) となるが、";
      if (need >= lim.sngLow)
        s += F(RoundingUnit(c), "##0.0") + " (m) 単位で切り上げ " + F(c.st.sngReportLa, "##0.0") + " (m) とする。";
      else
        s += F(lim.sngLow, "##0.0") + " (m) 以上 " + F(lim.sngUpp, "##0.0") + " (m) 以下 の範囲とされているため " +
             F(lim.sngLow, "##0.0") + " (m) とする。";
    }
    c.Field("bun2", s);
    e.DrawForm();
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

int16_t PrintSslFailureShape(Ctx& c, int16_t rowIdx) {
  try {
    if (!c.Drawn()) {
      SetSectionNo(c, 0, 1, "節");
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const auto& ten = c.Ten(r);
    const auto& mst = c.Mst(r);
    const int16_t n = r.usrTen.intStaNo;
    if (n < 0 || n > 6) throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
    std::string kind = vb::RTrim(mst.MT_MENAME) + " ";
    if (r.intCalType == 4) {
      e.FormName("SSLKousoku2.jfm");
      SetSectionNo(c, 1, 1, "節");
      kind += vb::RTrim(mst.MT_STA[static_cast<size_t>(n)].MT_STATITL);
      e.SetFieldImage("破壊形状", c.in.formPath + "破壊形状図.bmp");
      c.Field("L2", static_cast<int32_t>(ten.intTdSslL2));
      c.Field("L3", static_cast<int32_t>(ten.intTdSslL3));
    } else {
      e.FormName("QSA1.jfm");
      SetSectionNo(c, 1, 1, "節");
      e.SetFieldImage("破壊形状", c.in.formPath + "破壊形状図QSA.bmp");
      c.Field("L2", static_cast<int32_t>(ten.intTdSslL3));
    }
    c.Field("アンカー種別", kind + "  周面摩擦先端圧縮型");
    c.Field("テンドン規格", ten.strTdName + " (アンカー材：アンボンドPC鋼より線)");
    c.Field("文", F(r.usrDetail.sngSigmaca, "0.0"));
    e.DrawForm();
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

int16_t PrintSslBearingBody(Ctx& c, int16_t rowIdx) {
  try {
    const typCALREC& r = c.Row(rowIdx);
    const typANCINF& a = c.in.Anc();
    const auto& ten = c.Ten(r);
    // L2n as the calculation worked it out: in kN and N/mm2
    const float td = basCal::ForceInKiloNewton(c.in.unit, r.usrForce.sngTd);
    const float D = static_cast<float>(c.Drill(ten));
    const float tau = basCal::StressInNewtonPerMm2(c.in.unit, a.usrCond[UnitSlot(c)].sngResFri);
    const float sigma = r.usrDetail.sngSigmaca, area = r.sngSslAc, l2n = r.sngSslL;
    if (!c.Drawn()) return EndFormPage(c, 0);
    report::ReportEngine& e = c.e;
    if (r.intCalType == 4) {
      e.FormName("SSLKousoku3.jfm");
      const int32_t l2s = ten.intTdSslL2;
      // the sheath's tenth of a millimetre as on the QSA page: 12.7 put into
      // the area formula as 13 gave 6229 beside the 6235 worked out from it
      c.Field("シース直径", F(ten.sngTdSslDs, "##0.0"));
      c.Field("シース直径2", F(ten.sngTdSslDs, "##0.0"));
      c.Field("L2", F(r.sngSslUnit, "###0"));
      c.Field("L2n", F(l2n, "###0"));
      for (const char* f : {"L3", "L32", "L33"}) c.Field(f, F(ten.intTdSslL3, "###0"));
      // by the kits the calculation took: they cover L2n before its rounding
      // to whole millimetres, so 1000.3 shown as 1000 still takes one
      if (r.bytSslExtNum > 0)
        c.Field("文", "この結果、標準固定金具付着長 L2sが " + Plain(l2s) +
                          " (mm) であるから L2n ＞ L2sとなり、必要固定金具付着長 L2n よりも不足しているため、500 (mm) "
                          "単位で加算を行う。よって、エキステンションキットを" +
                          Plain(static_cast<int32_t>(r.bytSslExtNum)) + " (本) 使用し、L2 は " + Plain(r.sngSslUnit) +
                          " (mm) とする。");
      else
        c.Field("文", "この結果、標準固定金具付着長 L2sが " + Plain(l2s) +
                          " (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n を満たしている。よって、L2 は " +
                          Plain(l2s) + " (mm) とする。");
      c.Field("耐荷体の長さ", F(r.sngSslTotal, "###0"));
    } else {
      e.FormName("QSA2.jfm");
      const int32_t l2s = ten.intTdSslL3;
      c.Field("シース直径", F(ten.sngTdSslDs, "##0.0"));
      c.Field("シース直径2", F(ten.sngTdSslDs, "##0.0"));
      const std::string head = "この結果、標準耐荷体付着長 L2sが " + Plain(l2s) + " (mm) であるから ";
      if (l2n > static_cast<float>(l2s)) {
        c.Field("文", head + "L2n ＞ L2s となり、必要耐荷体付着長 L2n よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す必要がある。");
        c.Field("L2nHantei", Plain(l2n) + "   (mm)    ＞  L2s  =  " + Plain(l2s) + "   (mm)   ・・・　OUT");
      } else {
        c.Field("L2nHantei", Plain(l2n) + "   (mm)    ≦  L2s  =  " + Plain(l2s) + "   (mm)   ・・・　OK");
        c.Field("L2OK1", "以上より、");
        c.Field("L2OK2", "耐荷体の長さ　=　L2");
        c.Field("L2OK3", "=  " + Plain(r.sngSslTotal) + "  (mm)");
        c.Field("文", head + "L2n ≦ L2s となり、必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は " +
                          Plain(l2s) + " (mm) とする。");
      }
    }
    c.Field("設計アンカー力", KiloNewtonText(c, td, "###0.0"));
    c.Field("設計アンカー力2", KiloNewtonText(c, td, "###0.0"));
    for (const char* f : {"削孔径", "削孔径2", "削孔径3"}) c.Field(f, F(D, "###0"));
    c.Field("周面摩擦抵抗", FrictionText(c, tau));
    c.Field("周面摩擦抵抗2", FrictionText(c, tau));
    c.Field("圧縮応力度", F(sigma, "0.0"));
    c.Field("圧縮応力度2", F(sigma, "0.0"));
    c.Field("断面積", F(area, "0"));
    c.Field("断面積2", F(area, "0"));
    e.DrawForm();
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

// ------------------------------------------------ closure types (17, 18)

namespace {

// The inputs of the closure check on SSLHeisoku1/2 (the clay form adds the
// cohesion and three more copies of the friction angle). The formula line of
// SSL-M puts in its K = nu / (1 - nu), the coefficient its length was
// computed with, whatever k0 the settings hold.
void ClosureInputs(Ctx& c, const typCALREC& r, bool clay, bool sslM) {
  const auto& d = r.usrDetail;
  // the closure formulas are in kN: a gravitational Td (tf) enters converted
  const std::string td = F(basCal::ForceInKiloNewton(c.in.unit, r.usrForce.sngTd), "###0.00"), qu = F(d.sngqu, "0.000"), fs = F(d.sngHeisokuAnzenritu, "0.0"),
                    k0 = F(d.sngk0, "0.000"), phi = F(d.sngFai, "0.00"), coh = F(d.sngC, "0.0");
  c.Field("設計アンカー力", td);
  c.Field("一軸圧縮強度", qu);
  c.Field("安全率", fs);
  c.Field("k0", k0);
  c.Field("ポアソン比", F(d.sngPoason, "0.00"));
  c.Field("内部摩擦角", phi);
  if (clay) c.Field("粘着力", coh);
  c.Field("設計アンカー力_2", td);
  c.Field("一軸圧縮強度_2", qu);
  c.Field("安全率_2", fs);
  c.Field("k0_2", sslM ? F(basCal::SslMSideCoef(d.sngPoason), "0.000") : k0);
  c.Field("内部摩擦角_2", phi);
  if (clay) {
    for (const char* f : {"内部摩擦角_3", "内部摩擦角_4", "内部摩擦角_5"}) c.Field(f, phi);
    c.Field("粘着力_2", coh);
  }
  c.Field("計算閉塞長", F(r.usrLa.sngLa, "0.00"));
}

std::string ClosureSentence(float hr, const char* limit) {
  if (hr != 0) return "よって、採用する芯抜き閉塞長 hr は、" + F(hr, "0.0") + " m とする。";
  return std::string("芯抜き閉塞長 hr は ") + limit + " m 以下とするため採用できない。・・・ OUT";
}

std::string RoundUpSentence(const Ctx& c, float la) {
  return F(RoundingUnit(c), "##0.0") + " m 単位で切り上げ " + F(la, "0.0") + " m とする。";
}

}  // namespace

namespace {

// The closure page of SSL-M (pType false) or SSL-P: the check of the closure
// length on the form of the ground case, then La = hr + the bearing body.
int16_t ClosurePage(Ctx& c, int16_t rowIdx, bool pType) {
  try {
    if (!c.Drawn()) {
      SetSectionNo(c, 0, 1, "節1");
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const bool clay = pType && r.usrDetail.intDoshitu == 0;
    e.FormName(clay ? "SSLHeisoku2.jfm" : "SSLHeisoku1.jfm");
    c.Advance(80);
    Heads(c, 1, "節1", "節2", "節3");
    const std::string steps = "また、標準タイプを超える場合は、0.5m単位で増すものとする。";
    if (pType) {
      const std::string standard =
          "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m とする。";
      c.Field("式のコメント", clay ? "◆ 定着地盤が完全に粘土状の場合" : "◆ 定着地盤が風化岩で岩芯が残っている場合");
      c.Field("hrコメント", clay ? standard + steps : standard);
    } else {
      c.Field("hrコメント",
              "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.0m とする。" +
                  steps);
      c.Field("式のコメント", "");
    }
    ClosureInputs(c, r, clay, !pType);
    const float hr = r.sngSslClose;
    // SSL-M of steel type 0 allows 1.5 m at most, the others 2.0 m.
    c.Field("閉塞長", ClosureSentence(hr, !pType && r.usrTen.intStaNo == 0 ? "1.5" : "2.0"));
    e.DrawForm();
    if (hr != 0) {
      const float body = c.Ten(r).sngTdSslShiatutai;
      const float sum = hr + body;
      const std::string sentence = RoundUpSentence(c, r.usrLa.sngLaDec);
      e.FormName(pType ? "SSL_LaP.jfm" : "SSL_LaM.jfm");
      c.Advance(pType ? 20000 : 19500);
      c.Field("hr", F(hr, "0.0"));
      if (pType) {
        c.Field("lp", F(body, "0.0"));
        c.Field("lp_2", F(body, "0.0"));
        c.Field("La", F(sum, "0.0"));
        c.Field("La_2", sentence);
      } else {
        c.Field("LM1_1", F(body, "0.000"));
        c.Field("LM1_2", F(body, "0.000"));
        c.Field("CalcLa", F(sum, "0.000"));
        c.Field("La", sentence);
      }
      e.DrawForm();
    }
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

}  // namespace

int16_t PrintSslMClosure(Ctx& c, int16_t rowIdx) { return ClosurePage(c, rowIdx, false); }
int16_t PrintSslPClosure(Ctx& c, int16_t rowIdx) { return ClosurePage(c, rowIdx, true); }

// ------------------------------------------------ RSI (20)

int16_t PrintRsiLa(Ctx& c, int16_t rowIdx) {
  try {
    if (!c.Drawn()) {
      Heads(c, 0, "IND1", "IND2", "IND3");
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const typANCINF& a = c.in.Anc();
    const auto& ten = c.Ten(r);
    const size_t u = UnitSlot(c);
    e.FormName("RSI_La.jfm");
    Heads(c, 1, "IND1", "IND2", "IND3");
    ScriptL(c, 6);
    // The two tendon bond lengths are worked out in kN and N/mm2, the length
    // from the ground friction in the project's units (tf, kgf/cm2, cm in a
    // gravitational case): each formula shows the values it took.
    // (a converted Td to 0.01 kN: the Word form writes it as a plain number)
    const float tdSi = c.in.unit == 0 ? static_cast<float>(vb::FormatRound(basCal::ForceInKiloNewton(0, r.usrForce.sngTd), 2))
                                      : r.usrForce.sngTd;
    for (int n = 1; n <= 3; ++n) c.Field("Td_" + std::to_string(n), n < 3 ? tdSi : r.usrForce.sngTd);
    const auto& d = r.usrDetail;
    const float tau = d.RSI_TauR * (a.bytAssType == 0 ? a.usrCond[u].sngResFri : a.usrCond[u].sngStrsFri);
    const bool cm = c.in.unit == 0;
    c.Field("τ単位", cm ? "kgf/cm²" : "N/mm²");
    for (int n = 1; n <= 2; ++n) {
      const std::string k = "_" + std::to_string(n);
      c.Field("Fs" + k, a.usrCond[0].sngDSafetyFac);
      c.Field("U" + k, ten.sngTdSyutyou);
      c.Field("τb" + k, basCal::StressInNewtonPerMm2(c.in.unit, r.usrTen.sngStrsAdh[u]));
      // la took the product unrounded: 0.35 x 1.5 = 0.525 shown as 0.52 gave
      // a la 81 mm longer than the one beside it
      c.Field("τ" + k, F(tau, "0.00##"));
      c.Field("τta" + k, d.RSI_TauTa);
      c.Field("dt" + k, ten.sngTdRsiDt);
    }
    c.Field("τR_1", d.RSI_TauR);
    c.DrillField(ten);
    // in the la formula as it takes it: cm beside tf and kgf/cm2
    if (const int16_t dA = c.Drill(ten); dA != 0) c.Field("dA_2", cm ? F(dA / 10.0, "0.0") : vb::CStr(static_cast<int32_t>(dA)));
    c.Field("Res_lsa", Plain(r.usrLsa.lngLen) + "  (mm)  =  " + F(r.usrLsa.sngLen, "0.00") + " (m)");
    c.Field("Res_lsaDash", Plain(r.lngRsiLp) + "  (mm)  =  " + F(r.sngRsiLp, "0.00") + " (m)");
    // la to the centimetre as the calculation keeps it and lsa, lsa' stand:
    // to a tenth, 5.78 m read 5.8 inside max( ... ) = 5.78
    c.Field("Res_la", Plain(r.usrLa.lngLen) + (cm ? "  (cm)  =  " : "  (mm)  =  ") + F(r.usrLa.sngLa, "0.00") + " (m)");
    c.Field("Res_Maxla", F(r.usrLsa.sngLen, "0.00") + " , " + F(r.sngRsiLp, "0.00") + " , " + F(r.usrLa.sngLa, "0.00"));
    c.Field("Res_Max", F(r.usrLa.sngLaMax, "0.00") + " (m)");
    const float need = r.usrLa.sngLaMax, rounded = r.usrLa.sngLaRnd;
    std::string s = "アンカー体長（La）は La = ";
    // Compared with the La the report adopts (typed, or the rounded length
    // raised to the lower limit), as on the general page: a length that
    // needs no rounding is not stated as La when another La is adopted.
    if (need == c.st.sngReportLa) {
      s += F(need, "##0.00") + " m とする。";
    } else {
      s += F(need, "##0.00") + " m となるが、";
      const auto& lim = c.in.tables->limit.pusrM2;
      if (c.st.intLaSpecified == 1) s += "余裕を考慮した上 " + F(c.st.sngReportLa, "##0.0#") + " m とする。";
      else if (need >= lim.sngLow) s += F(RoundingUnit(c), "##0.0") + " m 単位で切り上げ " + F(rounded, "##0.0") + " m とする。";
      else
        s += F(lim.sngLow, "##0.0") + " m 以上" + F(lim.sngUpp, "##0.0") + " m 以下の範囲とされているため " +
             F(lim.sngLow, "##0.0") + " m とする。";
    }
    c.Field("KekkaLa", s);
    e.DrawForm();
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

// ------------------------------------------------ wedge anchor (22)

int16_t PrintKusabiLa(Ctx& c, int16_t rowIdx) {
  try {
    if (!c.Drawn()) {
      Heads(c, 0, "IND1", "IND2", "IND3");
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const typANCINF& a = c.in.Anc();
    const auto& d = r.usrDetail;
    e.FormName("KUSABI_La.jfm");
    Heads(c, 1, "IND1", "IND2", "IND3");
    ScriptL(c, 8);
    // The wedge formulas are in kN and N/mm2: a gravitational Td (tf) and
    // friction (kgf/cm2) are shown as the calculation took them.
    c.Field("τ", basCal::StressInNewtonPerMm2(c.in.unit, a.usrCond[UnitSlot(c)].sngResFri));
    c.Field("a", r.sngKsbA);
    c.Field("r", r.sngKsbR);
    c.Field("k", d.KUSABI_k_type != 0 ? d.KUSABI_k : r.sngKsbK);
    c.Field("q", r.sngKsbKr);
    for (int n = 1; n <= 2; ++n) {
      const std::string k = "_" + std::to_string(n);
      c.Field("Fs" + k, a.usrCond[0].sngDSafetyFac);
      c.Field("Td" + k, KiloNewtonText(c, basCal::ForceInKiloNewton(c.in.unit, r.usrForce.sngTd), "0.0"));
      c.Field("qu" + k, F(r.sngKsbQ, "0.0"));
      c.Field("τw" + k, F(r.sngKsbTauW, "0.00"));
    }
    const float dA = static_cast<float>(c.Drill(c.Ten(r)));
    for (int n = 1; n <= 3; ++n) c.Field("dA_" + std::to_string(n), dA);
    auto res = [&](float mm, float m) {
      return mm > 0 ? Plain(mm) + "  (mm)  =  " + F(m, "0.00") + "  (m)" : std::string("計算不可能");
    };
    c.Field("Res_la1", res(r.sngKsbLa1mm, r.sngKsbLa1));
    c.Field("Res_la2", res(r.sngKsbLa2mm, r.sngKsbLa2));
    c.Field("la1", r.sngKsbLa1);
    c.Field("la2", r.sngKsbLa2);
    c.Field("Res_Max", F(r.sngKsbLa, "0.00") + "  (m)");
    c.Field("la", r.sngKsbLa);
    const float la = r.sngKsbLaRnd;
    if (la > 3.0f) {
      c.Field("laCommentRange", "m となるが、1.0 m 以上 3.0 m 以下の範囲で");
      c.Field("laCommentMarume", "0.2 m 丸めとされているため");
      c.Field("laComment", "配置できない。");
    } else if (la >= 1.0f && la == r.sngKsbLa) {
      c.Field("laCommentRange", "m とする。");
    } else {
      c.Field("laCommentRange", "m となるが、1.0 m 以上 3.0 m 以下の範囲で");
      c.Field("laCommentMarume", "0.2 m 丸めとされているため");
      c.Field("laComment", F(la, "0.0") + " m とする。");
    }
    const bool typed = c.st.intLaSpecified == 1;
    const float hrTyped = c.st.sngReportLa - la;
    // a La typed to 0.01 m keeps its second decimal, here and in hr, or the
    // sum would not read true
    if (typed)
      c.Field("Res_La", F(la, "0.0") + "  +  " + F(hrTyped, "##0.0#") + "   =  " + F(c.st.sngReportLa, "0.0#") + "  (m)");
    else
      c.Field("Res_La", F(la, "0.0") + "  +  " + F(r.sngKsbTip, "0.0") + "   =  " + F(r.sngKsbLaTotal, "0.0") + "  (m)");
    e.DrawForm();
    if (d.KUSABI_k_type == 0) {
      e.FormName("KUSABI_La_k.jfm");
      e.DrawForm();
    }
    c.Advance(22500);
    if (typed) {
      e.FormName("KUSABI_La_hr2.jfm");
      c.Field("Res_hr", "拘束具埋設区間長(hr)は、余裕を考慮した上、" + F(hrTyped, "##0.0#") + " m とする。");
    } else {
      e.FormName("KUSABI_La_hr1.jfm");
      SetScriptLField(c, "エル_1");
      c.Field("Res_hr", "3.0  -  " + F(la, "0.0") + "  =  " + F(r.sngKsbTip0, "0.0") + " (m) ");
      c.Field("kome", r.sngKsbTip0 < 1.0f ? "※ hr ≧ 1.0 m より、hr = 1.0 m とする。" : "");
    }
    e.DrawForm();
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

// ------------------------------------------------ SEEE (2)

int16_t LoadSeeeTendons(Ctx& c, int16_t kind, std::vector<basCal::typTENDONREC>& rows) {
  basCal::ICalcCatalogue* cat = c.in.catalogue;
  if (!cat || !cat->OpenTendon()) return 1;
  int16_t status = 0;
  const int16_t n = cat->SearchTendon({2, 1, kind, 0}, {2, 1, kind, 9999}, 0);
  if (n < 0) {
    status = 1;
  } else if (n == 0) {
    status = 2;
  } else {
    rows.assign(static_cast<size_t>(n), basCal::typTENDONREC{});
    for (size_t i = 0; i < rows.size(); ++i) {
      status = cat->ReadNextTendon(rows[i]);
      if (status != 0) {
        rows.resize(i);
        break;
      }
    }
  }
  cat->CloseTendon();
  return status;
}

void PrintSeee(Ctx& c, int16_t rowIdx) {
  try {
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const auto& ten = c.Ten(r);
    const size_t u = UnitSlot(c);
    const size_t t = c.in.Anc().bytBindType == 1 ? 1 : 0;
    const auto& lsa = r.usrSeeeLsa;
    const bool formula2 = lsa.intKind == 2;
    const bool bondForm = lsa.intKind == 1 || formula2;  // no form names another formula
    if (bondForm) {
      e.FormName(formula2 ? "共通P-2.jfm" : "共通P-1.jfm");
      SetSectionNo(c, 1, 2, "IND");
    } else {
      SetSectionNo(c, 0, 2, "IND");
    }
    c.Field("lsa", "sa'");
    // the bond length chapter fills the same form: the Word form of this one writes Td plain
    c.Field(AddSISuffix("Td", c.in.unit), report::FieldValue(r.usrForce.sngTd).InWord("General Number"));
    SetScriptLField(c, "エル");
    const std::string circ = u == 0 ? F(ten.sngTdSyutyou / 10.0, "0.00") : vb::CStr(ten.sngTdSyutyou);
    c.Field("分母", circ + "×" + F(r.usrTen.sngStrsAdh[u], c.st.strNumFormat[1].c_str()));
    const std::string minus = u == 0 ? " - 300" : " - 3000";
    std::string res = formula2 ? minus + " = " : std::string();
    if (formula2) c.Field("minus", minus);
    if (lsa.intErr != 0) res += "計算不可能";
    else res += Plain(lsa.lngLen) + (u == 0 ? " (cm) 　= 　" : " (mm) 　= 　") + F(lsa.sngLen, "0.00") + " (m)";
    c.Field("Res", res);
    if (bondForm) {
      e.DrawForm();
      c.Advance(6200);
    }
    const auto& fit = ten.usrTdLen[t];
    if (r.sngLsaMin > r.sngSeeeParts) {
      e.FormName("SEEE4-2.jfm");
      ScriptL(c, 5);
    } else {
      e.FormName("SEEE4-1.jfm");
      ScriptL(c, 2);
    }
    c.Field("shiki_1", F(fit.intTdMan / 1000.0, "0.000") + "  +  " + F(lsa.sngLen, "0.00") + "  +  " +
                           F(fit.intTdRng / 1000.0, "0.000"));
    c.Field("shiki_2", F(r.sngLsaMin, "0.00") + " (m)");
    e.DrawForm();
    c.Advance(4000);
    const int16_t sta = r.usrTen.intStaNo;
    std::vector<basCal::typTENDONREC> rows;
    if ((sta == 2 || sta == 3) && LoadSeeeTendons(c, sta, rows) != 0) return;
    e.FormName("SEEE2.jfm");
    SetScriptLField(c, "エル_2");
    if (sta == 2) {
      c.Field("TITLE1", "Ｆ－ＴＡ型アンカー体寸法一覧表");
      c.Field("a", "マンション");
    } else if (sta == 3) {
      c.Field("TITLE1", "Ｆ－ＵＡ型アンカー体寸法一覧表");
      c.Field("a", "下部マンション");
    }
    c.Field("TITLE2", t == 0 ? "（大）" : "（小）");
    e.DrawForm();
    c.Advance(2000);
    e.FormName("SEEE2-1.jfm");
    for (const auto& row : rows) {
      const auto& len = row.usrTdLen[t];
      const float l = static_cast<float>(len.intTdMan + len.intTdFix + len.intTdRng);
      if (l == 0) continue;
      c.Field("Mark", r.intTdNum == row.Key.intTdNum ? "★" : "  ");
      c.Field("規格", vb::LeftB(row.strTdName, 9));
      if (len.intTdMan != 0) c.Field("a", len.intTdMan);
      if (len.intTdFix != 0) c.Field("b", len.intTdFix);
      if (len.intTdRng != 0) c.Field("c", len.intTdRng);
      c.Field("l", l);
      e.DrawForm();
      c.Advance(500);
    }
    e.FormName("SEEE2-2.jfm");
    e.DrawForm();
    c.Advance(500);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
  }
}

// ------------------------------------------------ load bodies (3, 8)

int16_t PrintKtbAnchorBody(Ctx& c, int16_t rowIdx, int16_t type) {
  int16_t flag = 0;
  try {
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const size_t u = UnitSlot(c);
    const int16_t adj = r.intSpacingAdj;
    const basCal::typTENDONREC& used = c.Ten(r);
    typCALREC before = r;
    if (adj == 2) before.intTenIdx = r.intSavedTenIdx;
    const basCal::typTENDONREC& checked = c.Ten(before);
    const float la0 = adj == 0 ? c.st.sngReportLa : r.usrSavedLa.sngLaDec;
    const float lab0 = adj == 0 ? c.st.sngReportLab : r.usrSavedLsa.sngLen;
    const auto& tb = *c.in.tables;
    const float labMin = type == 8 ? tb.smcMin : tb.ktbMin, labMax = type == 8 ? tb.smcMax : tb.ktbMax;
    const std::string unit = c.st.strUnitLabel[0];
    const std::string name = vb::RTrim(checked.strTdName), usedName = vb::RTrim(used.strTdName);
    auto line = [&](const std::string& text, double h) {
      c.Field("文", text);
      e.DrawForm();
      c.Advance(h);
    };
    auto ktb6 = [&](float la, int16_t n, float lab, double h) {
      e.FormName("KTB6.jfm");
      SetScriptLField(c, "エル");
      // a La typed to 0.01 m keeps its second decimal, or La / n would not
      // give the lab beside it
      c.Field("La", report::FieldValue(la, "0.0#"));
      c.Field("n", n);
      c.Field("lab", lab);
      e.DrawForm();
      c.Advance(h);
    };
    if (c.Drawn()) {
      flag = 1;
      float cTus = 0, cTys = 0;
      TensileCoefs(c, false, cTus, cTys);
      const float tus = static_cast<float>(checked.lngTdTenLd[u] / 1000.0);
      const float tys = static_cast<float>(checked.lngTdSurLd[u] / 1000.0);
      const float t1 = cTus * tus, t2 = cTys * tys, td = r.usrForce.sngTd;
      const std::string tdText = F(td, u == 0 ? "#0.00" : "##0.0");
      auto check = [&](const char* label, float coef, float strength, float product) {
        return "　" + F(coef, "0.00") + "・(" + label + "・n) = " + F(coef, "0.00") + "×" + F(strength, "##0.000") + " = " +
               F(product, "0.000") + " (" + unit + ") ≧ " + tdText + " (" + unit + "/本)・・・" +
               (product >= td ? "OK" : "OUT");
      };
      const auto& sta = c.Mst(r).MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo));
      const char* per = type == 3 ? "（より線1対あたり " : "（より線1本あたり ";
      const std::string sp(10, ' ');
      e.FormName("文.jfm");
      c.Advance(200);
      line("　なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるからグラウトとテンドンの間の付着によるアンカー体長は計算しない。",
           1200);
      line("　" + name + "の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対して以下のように計算できる。", 1500);
      line(check("Tus", cTus, tus, t1), 500);
      line(check("Tys", cTys, tys, t2), 800);
      line(sp + "n  ：耐荷体配置数（ " + Plain(static_cast<int32_t>(checked.intTdN)) + " 個）", 500);
      line(sp + "Tus：引張強度　　" + per + F(sta.MT_TENLD[u] / 1000.0, "0.000") + " " + unit + "）", 500);
      line(sp + "Tys：降伏強度　　" + per + F(sta.MT_SURLD[u] / 1000.0, "0.000") + " " + unit + "）", 1000);
      line("　以上より、" + name + "は、設計アンカー力に対して安全で" + (t1 >= td && t2 >= td ? "ある。" : "ない。"), 500);
      ktb6(la0, checked.intTdN, lab0, 4200);
      const std::string limits = "　耐荷体1個当りのアンカー体長の制限値は、" + F(labMin, "0.0") + " m ≦ lab ≦ " + F(labMax, "0.0") + " m であり、";
      if (adj == 1) {
        e.FormName("KTB7.jfm");
        c.Field("文1", limits);
        c.Field("文2", "これを満足しない。");
        c.Field("文3", "　したがって、lab ≧ " + F(labMin, "0.0") + " m となるように、アンカー体長（La）を伸ばすこととする。");
        c.Field("式1", "La = n・lab");
        c.Field("式2", "   = " + Plain(static_cast<int32_t>(checked.intTdN)) + "×" + F(labMin, "0.00") + " = " +
                          F(r.usrLa.sngLaDec, "0.0") + " m");
        e.DrawForm();
        c.Advance(4000);
        if (r.usrLa.sngLaDec != c.st.sngReportLa) {
          e.FormName("文.jfm");
          line("　アンカー体長（la）より La = " + F(r.usrLa.sngLaDec, "0.0") + " m となるが、安全を考慮し " +
                   F(c.st.sngReportLa, "0.0#") + " m とする。",
               1000);
        }
      } else if (adj == 2) {
        e.FormName("KTB7.jfm");
        c.Field("文1", limits);
        c.Field("文2", "これを満足しない。");
        c.Field("文3", "　したがって、lab ≦ " + F(labMax, "0.0") + " m となるように、" + usedName + "を使用する。");
        e.DrawForm();
        c.Advance(2500);
      }
    }
    if (adj != 0) {
      const int16_t ended = EndFormPage(c, flag);
      (void)ended;
      if (c.st.blnAborted) return 0;
      if (c.st.intReportMode == 0 && flag == 1) return 2;
      if (c.st.intReportMode == 1 && c.st.intCurPage > e.ToPage) return 0;
      flag = 0;
      if (c.Drawn()) {
        flag = 1;
        if (adj == 2) {
          typCALREC second = r;
          second.intCalType = -1;
          PrintAnchorBodyLen(c, second, c.st.sngReportLa);
        }
        ktb6(c.st.sngReportLa, used.intTdN, c.st.sngReportLab, 4500);
      }
    }
    if (c.Drawn()) {
      flag = 1;
      e.FormName("文.jfm");
      c.Field("文", "　したがって、" + usedName + " を使用する。");
      e.DrawForm();
    }
    return flag;
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return flag;
  }
}

}  // namespace basReport
