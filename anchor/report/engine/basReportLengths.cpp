// The tendon and allowable tensile force page, the tendon bond length, the
// anchor body length and the anchor length per stage.
#include "anchor/calc/AncDefaults.h"
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

void Line(Ctx& c, const std::string& text, double advance) {
  c.Field("文", text);
  c.e.DrawForm();
  c.Advance(advance);
}

std::string CheckLine(const std::string& label, float al, float t, float p, float td, const std::string& tdFmt,
                      const std::string& unit, int& ok) {
  const bool fine = p >= td;
  if (fine) ++ok;
  return "　" + vb::Format(al, "0.00") + label + vb::Format(al, "0.00") + "×" + vb::Format(t, "##0.000") + " = " +
         vb::Format(p, "##0.000") + " (" + unit + ") ≧ " + vb::Format(td, tdFmt) + " (" + unit + "/本)・・・" +
         (fine ? "OK" : "OUT");
}

std::string ProductLine(const std::string& label, float al, float t, float p, const std::string& open,
                        const std::string& unit, const std::string& close) {
  return "　" + vb::Format(al, "0.00") + label + vb::Format(al, "0.00") + "×" + vb::Format(t, "##0.000") + " = " +
         vb::Format(p, "##0.000") + open + unit + close;
}

// The ground's friction (geotechnical standard: ultimate skin friction and
// safety factor; building standard: allowable friction) with its unit.
void GroundFriction(Ctx& c, bool jgs, const std::string& unit) {
  const typANCINF& a = c.in.Anc();
  const size_t u = static_cast<size_t>(c.in.unit);
  if (jgs) {
    c.Field(AddSISuffix("τ", c.in.unit), a.usrCond[u].sngResFri);
    c.Field("Fs", a.usrCond[0].sngDSafetyFac);
  } else {
    c.Field(AddSISuffix("τa", c.in.unit), a.usrCond[u].sngStrsFri);
  }
  c.Field("単位2", unit);
}

void AllowTensionTusTys(Ctx& c, const typCALREC& r) {
  const typANCINF& a = c.in.Anc();
  const auto& ten = c.Ten(r);
  const size_t u = static_cast<size_t>(c.in.unit);
  const std::string unit = c.st.strUnitLabel[0];
  const int16_t t = r.intCalType;
  const bool strand = r.usrTen.intCode == 1 && t != 3 && t != 4 && t != 17 && t != 18 && t != 20 && t != 22 && t != 23;
  c.e.FormName("文.jfm");
  Line(c, a.bytAssType == 0 ? "　上の場合の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。"
                            : "　上の場合の定着完了時における許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。",
       1500);
  float aus = 0, ays = 0;
  TensileCoefs(c, false, aus, ays);
  const float tus = static_cast<float>(ten.lngTdTenLd[u] / 1000.0);
  const float tys = static_cast<float>(ten.lngTdSurLd[u] / 1000.0);
  const std::string tdFmt = c.in.unit == 0 ? "#0.00" : "##0.0";
  int ok = 0;
  const float td = r.usrForce.sngTd;
  Line(c, CheckLine(strand ? "・(Tus・N) = " : "・Tus = ", aus, tus, aus * tus, td, tdFmt, unit, ok), 500);
  Line(c, CheckLine(strand ? "・(Tys・N) = " : "・Tys = ", ays, tys, ays * tys, td, tdFmt, unit, ok), 1000);
  const std::string sp(10, ' ');
  if (strand) {
    const std::string& name = ten.strTdName;
    const size_t p = vb::InStrB(name, "-");
    const std::string n = p == 0 ? "**" : vb::MidB(name, p + 1, vb::LenB(name) - p);
    const auto& sta = c.Mst(r).MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo));
    Line(c, sp + "N  ：PC鋼より線本数（" + AlignText(2, n, 2) + " 本）", 500);
    Line(c, sp + "Tus：引張強度　　　（より線1本あたり " + vb::Format(sta.MT_TENLD[u] / 1000.0, "0.000") + " " + unit + "）", 500);
    Line(c, sp + "Tys：降伏強度　　　（より線1本あたり " + vb::Format(sta.MT_SURLD[u] / 1000.0, "0.000") + " " + unit + "）", 1000);
  } else {
    Line(c, sp + "Tus：引張強度（= " + vb::Format(tus, "##0.000") + " " + unit + "）", 500);
    Line(c, sp + "Tys：降伏強度（= " + vb::Format(tys, "##0.000") + " " + unit + "）", 1000);
  }
  Line(c, "　以上より、" + vb::RTrim(ten.strTdName) + " は、設計アンカー力に対して安全で" + (ok == 2 ? "ある。" : "ない。"),
       1500);
  if (a.bytAssType != 1) return;
  Line(c, "　なお、緊張力導入時の許容引張力は以下のとおりである。", 1000);
  TensileCoefs(c, true, aus, ays);
  const float pus = aus * tus, pys = ays * tys;
  if (r.usrTen.intCode == 1 && t != 3 && t != 4) {
    Line(c, ProductLine("・(Tus・N) = ", aus, tus, pus, " (", unit, ")"), 500);
    Line(c, ProductLine("・(Tys・N) = ", ays, tys, pys, " (", unit, ")"), 1000);
  } else {
    Line(c, ProductLine("・Tus = ", aus, tus, pus, "（", unit, "）"), 500);
    Line(c, ProductLine("・Tys = ", ays, tys, pys, " (", unit, ")"), 1000);
  }
  Line(c, "　したがって初期緊張力の上限は " + vb::Format(pys, "0.000") + " (" + unit + "/本) となる。", 1000);
}

void AllowTensionTus(Ctx& c, const typCALREC& r) {
  const typANCINF& a = c.in.Anc();
  const auto& ten = c.Ten(r);
  const std::string unit = c.st.strUnitLabel[0];
  c.e.FormName("文.jfm");
  if (a.bytAssType == 0) Line(c, "　上の場合の許容引張力は、引張強度（Tus）に対して以下のように計算できる。", 1000);
  else Line(c, "　上の場合の定着完了時における許容引張力は、引張強度（Tus）に対して以下のように計算できる。", 1500);
  float aus = 0, ays = 0;
  TensileCoefs(c, false, aus, ays);
  const float tus = static_cast<float>(ten.lngTdTenLd[static_cast<size_t>(c.in.unit)] / 1000.0);
  int ok = 0;
  Line(c, CheckLine("・Tus = ", aus, tus, aus * tus, r.usrForce.sngTd, c.in.unit == 0 ? "#0.00" : "##0.0", unit, ok), 1000);
  Line(c, std::string(10, ' ') + "Tus：引張強度（= " + vb::Format(tus, "##0.000") + " " + unit + "）", 1000);
  Line(c, "　以上より、" + vb::RTrim(ten.strTdName) + " は、設計アンカー力に対して安全で" + (ok == 1 ? "ある。" : "ない。"),
       1500);
  if (a.bytAssType != 1) return;
  Line(c, "　なお、緊張力導入時の許容引張力は以下のとおりである。", 1000);
  TensileCoefs(c, true, aus, ays);
  const float pus = aus * tus;
  Line(c, ProductLine("・Tus = ", aus, tus, pus, "（", unit, "）"), 1000);
  Line(c, "　したがって初期緊張力の上限は " + vb::Format(pus, "0.000") + " (" + unit + "/本) となる。", 1000);
}

}  // namespace

void TensileCoefs(const Ctx& c, bool tensioning, float& aus, float& ays) {
  const typANCINF& a = c.in.Anc();
  const auto& k = c.in.tables->sngKeisu;
  aus = ays = 0;
  if (a.bytAssType == 0 && a.bytTensType <= 2) {
    aus = k[0][0][a.bytTensType];
    ays = k[0][1][a.bytTensType];
  } else if (a.bytAssType == 1) {
    const size_t slot = tensioning ? 1 : 2;
    aus = k[1][0][slot];
    ays = k[1][1][slot];
  }
}

int16_t PrintTendonData(Ctx& c, int16_t rowIdx) {
  int16_t drawn = 0;
  try {
    if (!c.Drawn()) {
      SetSectionNo(c, 0, 1, "IND");
    } else {
      drawn = 1;
      const typCALREC& r = c.Row(rowIdx);
      c.e.FormName("共通I.jfm");
      SetSectionNo(c, 1, 1, "IND");
      c.Field("テンドン種類", c.st.strMethodTitle);
      c.Field("テンドン規格", c.Ten(r).strTdName);
      c.e.DrawForm();
      c.Advance(2500);
      if ((r.usrTen.intCode == 4 || r.usrTen.intCode == 5) && r.usrTen.intMeCode == 1) AllowTensionTus(c, r);
      else AllowTensionTusTys(c, r);
    }
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
  return EndFormPage(c, drawn);
}

int16_t PrintTendonBond(Ctx& c, int16_t rowIdx) {
  const typANCINF& a = c.in.Anc();
  try {
    const typCALREC& r = c.Row(rowIdx);
    const int16_t t = r.intCalType;
    const bool ends = t == 2 || t == 11;
    if (!c.Drawn()) {
      SetSectionNo(c, 0, 1, "IND1");
      SetSectionNo(c, 0, 2, "IND2");
      if (t == 3 || t == 8) SetSectionNo(c, 0, 2, "IND3");
      return ends ? EndFormPage(c, 0) : 0;
    }
    report::ReportEngine& e = c.e;
    const auto& ten = c.Ten(r);
    const size_t u = static_cast<size_t>(c.in.unit);
    const std::string unit1 = "(" + c.st.strUnitLabel[1];
    if (t == 3 || t == 8) {
      const bool jgs = a.bytAssType == 0;
      e.FormName(jgs ? "KTB2-1.jfm" : "KTB2-2.jfm");
      GroundFriction(c, jgs, unit1);
      c.DrillField(ten);
      SetSectionNo(c, 1, 1, "IND1");
      SetSectionNo(c, 1, 2, "IND2");
      SetSectionNo(c, 1, 2, "IND3");
      e.DrawForm();
      c.Advance(jgs ? 6000 : 5300);
      return 0;
    }
    const bool jgs = a.bytAssType == 0;
    e.FormName(jgs ? "共通M-1.jfm" : "共通M-2.jfm");
    SetSectionNo(c, 1, 1, "IND1");
    SetSectionNo(c, 1, 2, "IND2");
    GroundFriction(c, jgs, unit1);
    const float taub = r.usrTen.sngStrsAdh[u];
    c.Field(AddSISuffix("τb", c.in.unit), taub);
    c.Field("単位1", unit1);
    e.DrawForm();
    c.Advance(jgs ? 4400 : 3600);
    e.FormName("共通O.jfm");
    c.Field("TITLE", t == 2 ? "テンドンの定着体の周長" : "テンドンの周長");
    if (ten.sngTdSyutyou != 0) c.Field("ds", ten.sngTdSyutyou);
    c.DrillField(ten);
    e.DrawForm();
    c.Advance(2200);
    if (t != 2) {
      const int16_t formula = r.usrLsa.intKind;
      if (formula != 1 && formula != 2) {
        // no bond-length form names another formula: its heading number is only counted
        SetSectionNo(c, 0, 2, "IND");
        return ends ? EndFormPage(c, 1) : 0;
      }
      e.FormName(formula == 2 ? "共通P-2.jfm" : "共通P-1.jfm");
      SetSectionNo(c, 1, 2, "IND");
      c.Field("lsa", "sa");
      SetScriptLField(c, "エル");
      c.Field(AddSISuffix("Td", c.in.unit), r.usrForce.sngTd);
      const std::string circ =
          c.in.unit == 0 ? vb::Format(ten.sngTdSyutyou / 10.0, "0.00") : vb::CStr(ten.sngTdSyutyou);
      c.Field("分母", circ + "×" + vb::Format(taub, c.st.strNumFormat[1]));
      const std::string minus = c.in.unit == 0 ? " - 300" : " - 3000";
      const std::string small = c.in.unit == 0 ? " (cm) = " : " (mm) = ";
      std::string res = formula == 2 ? minus + " = " : std::string();
      if (formula == 2) c.Field("minus", minus);
      if (r.usrLsa.intErr != 0) res += "計算不可能";
      else res += vb::CStr(r.usrLsa.lngLen) + small + vb::Format(r.usrLsa.sngLen, "0.00") + " (m)";
      c.Field("Res", res);
      e.DrawForm();
      c.Advance(6500);
    } else {
      PrintSeee(c, rowIdx);
    }
    return ends ? EndFormPage(c, 1) : 0;
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

void PrintAnchorBodyLen(Ctx& c, const typCALREC& rec, float laFinal) {
  const typANCINF& a = c.in.Anc();
  report::ReportEngine& e = c.e;
  const auto& ten = c.Ten(rec);
  const int16_t t = rec.intCalType;
  const bool ktb = t == 3 || t == 8;
  const auto drill = ancrules::DrillingInForce(a, c.in.mainRequest);
  const int32_t dMm = drill.type != 0 ? static_cast<int32_t>(drill.diameter)
                                      : ten.intTdSaku.at(static_cast<size_t>(c.st.intSakuIdx));
  // la is worked out in cm under gravity units: the diameter in the formula
  // is in cm beside tf and kgf/cm2 (in mm it gave a tenth of the la beside it)
  const std::string D = c.in.unit == 0 ? vb::Format(dMm / 10.0, "0.0")
                                       : drill.type != 0 ? vb::CStr(dMm) : vb::Format(dMm, "##0");
  e.FormName("共通Q.jfm");
  c.Field("No", ktb ? "（1）" : t == -1 ? "（3）" : "（2）");
  c.Field("TITLE1", ktb || t == -1 ? vb::RTrim(ten.strTdName) + "を使用した場合" : "アンカー体長の算出");
  e.DrawForm();
  if (t != -1) c.Advance(1000);
  const int16_t n = rec.usrLa.intKind;
  e.FormName("共通Q-" + vb::CStr(static_cast<int32_t>(n)) + ".jfm");
  if (t != -1) c.Field("TITLE2", "グラウトと地盤の摩擦から求まるアンカー体長");
  const size_t u = static_cast<size_t>(c.in.unit);
  const std::string nf = c.st.strNumFormat[1];
  if (n == 1) {
    c.Field("Fs", a.usrCond[0].sngDSafetyFac);
    c.Field("分母", "π×" + D + "×" + vb::Format(a.usrCond[u].sngResFri, nf));
  } else if (n == 2) {
    c.Field("分母", "π×" + D + "×" + vb::Format(a.usrCond[u].sngStrsFri, nf));
  } else if (n == 3) {
    c.Field("分母", "3×π×" + D + "×" + vb::Format(a.usrCond[u].sngStrsFri, nf));
  }
  SetScriptLField(c, "エル");
  c.Field(AddSISuffix("Td", c.in.unit), rec.usrForce.sngTd);
  // la is worked out in cm under gravity units, in mm under SI: the 2 m of
  // the third formula and the unit of the result follow it
  const bool cm = c.in.unit == 0;
  std::string prefix;
  if (n == 3) {
    const std::string minus = cm ? " - 200" : " - 2000";
    c.Field("minus", minus);
    prefix = minus + " = ";
  }
  if (rec.usrLa.intErr != 0) {
    c.Field("Res", prefix + "計算不可能");
    e.DrawForm();
    return;
  }
  c.Field("Res", prefix + vb::CStr(rec.usrLa.lngLen) + (cm ? " (cm) 　= 　" : " (mm) 　= 　") +
                    vb::Format(rec.usrLa.sngLa, "0.00") + " (m)");
  e.DrawForm();
  c.Advance(4200);
  e.FormName("共通Q.jfm");
  c.Field("No", ktb ? "（2）" : t == -1 ? "（4）" : "（3）");
  c.Field("TITLE1", "アンカー体長の決定");
  e.DrawForm();
  c.Advance(1000);
  if (ktb || t == -1) {
    e.FormName("文l.jfm");
  } else {
    e.FormName("文l2.jfm");
    SetScriptLField(c, "エル1");
    SetScriptLField(c, "エル2");
    c.Field("符号", rec.usrLsa.sngLen >= rec.usrLa.sngLa ? " ≧ " : " ＜ ");
    c.Field("lsa", vb::Format(rec.usrLsa.sngLen, "##0.00"));
    c.Field("la", vb::Format(rec.usrLa.sngLa, "0.00"));
  }
  const float req = rec.usrLa.sngLaMax;
  std::string text = "　アンカー体長（La）は La = " + vb::Format(req, "##0.00");
  const auto& lim = c.in.tables->limit.pusrM2;
  if (req == laFinal) {
    text += " m とする。";
  } else {
    text += " m となるが、";
    if (c.st.intLaSpecified == 1) {
      // a La typed to 0.01 m is the La the rest of the report adds: its second decimal stays
      text += "余裕を考慮した上 " + vb::Format(c.st.sngReportLa, "##0.0#") + " m とする。";
    } else if (req >= lim.sngLow) {
      // the rounding of this page's length: before the load bodies were
      // adjusted it is not the report's final La (4.43 m rounded up to 4.5,
      // where the final 3.5 m stood)
      text += vb::Format(a.usrCond[a.bytAssType <= 1 ? a.bytAssType : 0].sngRndUnit, "##0.0") + " m 単位で切り上げ " +
              vb::Format(laFinal, "##0.0") + " m とする。";
    } else {
      text += vb::Format(lim.sngLow, "##0.0") + " m 以上" + vb::Format(lim.sngUpp, "##0.0") + " m 以下の範囲とされているため " +
              vb::Format(lim.sngLow, "##0.0") + " m とする。";
    }
  }
  c.Field("文", text);
  e.DrawForm();
  c.Advance(1000);
}

int16_t PrintAnchorBody(Ctx& c, int16_t rowIdx) {
  int16_t drawn = 0;
  try {
    const typCALREC& row = c.Row(rowIdx);
    const bool ktb = row.intCalType == 3 || row.intCalType == 8;
    if (c.Drawn()) {
      drawn = 1;
      typCALREC rec = row;
      if (ktb && rec.intSpacingAdj != 0) {
        // The first page shows the tendon and la before the load bodies were adjusted.
        if (rec.intSpacingAdj == 2) rec.intTenIdx = rec.intSavedTenIdx;
        rec.usrLa = rec.usrSavedLa;
        PrintAnchorBodyLen(c, rec, row.usrSavedLa.sngLaDec);
      } else {
        PrintAnchorBodyLen(c, rec, c.st.sngReportLa);
      }
    }
    if (ktb) {
      const int16_t r = PrintKtbAnchorBody(c, rowIdx, row.intCalType);
      if (c.st.blnAborted) return 0;
      if (c.st.intReportMode == 0 && r == 2) return 1;
      return EndFormPage(c, r == 0 ? 0 : 1);
    }
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
  return EndFormPage(c, drawn);
}

int16_t PrintAnchorLength(Ctx& c, int16_t rowIdx) {
  int16_t result = 0;
  try {
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    int16_t drawn = c.Drawn() ? 1 : 0;
    if (c.st.intLfPerStage == 1) {
      if (drawn) {
        e.FormName("地すべり11.jfm");
        SetSectionNo(c, 1, 1, "IND");
        e.DrawForm();
        c.Advance(1000);
        e.FormName("文.jfm");
        c.Field("文", "　各段の自由長を考慮した場合のアンカー長は以下の通りとなる。");
        e.DrawForm();
        c.Advance(1000);
      }
      float total = 0;
      int laidOut = 0;
      for (int16_t k = 0; k < c.st.intStageCount && static_cast<size_t>(k) < c.st.usrStageLen.size(); ++k) {
        const typSTAGELEN& sl = c.st.usrStageLen[static_cast<size_t>(k)];
        if (laidOut % 40 == 0) {
          if (total != 0) {
            result = EndFormPage(c, drawn);
            if (c.st.blnAborted) return 0;
            if (c.st.intReportMode == 0 && result == 1) return result;
            if (c.st.intReportMode == 1 && c.st.intCurPage > e.ToPage) return result;
          }
          if (c.Drawn()) {
            drawn = 1;
            if (total != 0) e.TopMargin = (c.st.intPageStep + 2000) * c.st.intZoom / 100.0;
            e.FormName("地すべり11-0.jfm");
            e.DrawForm();
            c.Advance(1000);
            e.FormName("地すべり11-1.jfm");
          } else {
            drawn = 0;
          }
        }
        if (drawn) {
          c.Field("段", sl.intStage);
          c.Field("Lf", sl.sngLf);
          c.Field("La", c.st.sngReportLa);
          c.Field("L", vb::Format(static_cast<float>(c.st.sngReportLa + sl.sngLf), "#0.00"));
          e.DrawForm();
          c.Advance(500);
        }
        ++laidOut;
        total = vb::CSng(vb::Format(static_cast<float>(total + sl.sngL), "0.00"));
      }
      if (drawn) {
        e.FormName("地すべり11-2.jfm");
        c.Field("Total", total);
        e.DrawForm();
        if (r.intCalType == 22) {
          c.Advance(500);
          e.FormName("文.jfm");
          c.Field("文", "　　　※削孔長は別途、先端固定長(" + vb::CStr(c.Ten(r).sngTdSentanLen) +
                            " mm)を考慮する必要がある。");
          e.DrawForm();
        }
      }
      return EndFormPage(c, drawn);
    }
    if (r.sngLf > 0 && drawn) {
      e.TopMargin = c.st.intPageStep * c.st.intZoom / 100.0;
      e.FormName("地すべり11.jfm");
      SetSectionNo(c, 1, 1, "IND");
      e.DrawForm();
      c.Advance(1000);
      e.FormName("文.jfm");
      c.Field("文", "　アンカー自由長(Lf)を " + vb::Format(r.sngLf, "0.00") + " m とすると、アンカー長(L)[余長を除く]は、");
      e.DrawForm();
      c.Advance(1000);
      const float L = c.st.sngReportLa + r.sngLf;
      // one decimal as La is designed; a La typed to 0.01 m in the output
      // dialog keeps its second, or the sum would not read true
      c.Field("文", "　　　L = La + Lf = " + vb::Format(c.st.sngReportLa, "0.0#") + " + " + vb::Format(r.sngLf, "0.00") +
                        " = " + vb::Format(L, "0.00") + " (m)");
      e.DrawForm();
      c.Advance(1000);
      c.Field("文", "となる。");
      e.DrawForm();
      c.Advance(1000);
    } else {
      drawn = 0;
    }
    return EndFormPage(c, drawn);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return result;
  }
}

}  // namespace basReport
