// The design policy pages (restraining force, standard and way of support,
// bond stress with the method's bond table), the friction and safety factor
// tables, and the ground fracture load check of SSL-M and SSL-P.
#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

const char* kDash = "－";

// Turns the unit system into an index for the values stored per unit system. Anything but 0 or 1
// throws, which the page functions catch and report, instead of reading outside an array.
size_t UnitSlot(const Ctx& c) {
  if (c.in.unit != 0 && c.in.unit != 1) throw vb::VbError(vb::errSubscript, "basReport", "単位系が範囲外です。");
  return static_cast<size_t>(c.in.unit);
}

// The standard and the way of support by method type.
void StandardTexts(int16_t type, uint8_t ass, std::string& standard, std::string& support) {
  // The default from the chosen standard, empty for values other than 0 and 1. The cases below can
  // replace it whatever was chosen: type 4 shows the SSL association even when bytAssType is 1.
  // Types without a case keep this standard and the friction tension support.
  const std::string byStandard = ass == 0 ? "地盤工学会" : ass == 1 ? "日本建築学会" : "";
  standard = byStandard;
  support = "摩擦引張型";
  switch (type) {
    case 2: support = "摩擦圧縮型"; break;
    case 3: support = "荷重分散型"; break;
    case 4:
      standard = "SSLアンカー協会";
      support = "周面摩擦先端圧縮型";
      break;
    case 8: support = "スパイラル補強圧縮型"; break;
    case 11: support = "圧縮型"; break;
    case 17:
    case 18:
      standard = "SSLアンカー協会";
      support = "拡孔支圧型";
      break;
    case 20: standard = "地盤工学会"; break;
    case 22:
      standard = "地盤工学会";
      support = "荷重分散型";
      break;
    case 23:
      standard = "地盤工学会";
      support = "周面摩擦先端圧縮型";
      break;
    default: break;
  }
}

// Leaves a cell unset instead of printing 0 where a table has no value for that strength.
void FieldIfNonZero(Ctx& c, const std::string& f, float v) {
  if (v != 0) c.Field(f, v);
}

// The bond stress table of the method (geotechnical standard only).
void BondTable(Ctx& c, int16_t type) {
  // Type 11 gets no table, so nothing is drawn for it even though the caller has already shown the
  // bond stress.
  if (type == 11) return;
  // Stands in when no settings are loaded, so the form is still drawn with default contents. It
  // must stay in this scope because t may refer to it.
  const basAncIni::ModuleState empty;
  const basAncIni::ModuleState& t = c.in.ini ? *c.in.ini : empty;
  const size_t u = UnitSlot(c);
  report::ReportEngine& e = c.e;
  const std::string unit2 = "(" + c.st.strUnitLabel[1];
  const std::string src = "出典：";
  auto idx = [](const char* p, int i) { return std::string(p) + std::to_string(i); };
  // The tables of the SI-only settings: values "VAL1", "VAL2", the source and its date.
  auto shortTable = [&](const char* form, std::initializer_list<float> values, const std::string& ref,
                        const std::string& date) {
    // Numbering starts at VAL1 here, while the larger tables below start at VAL0. These values
    // have no unit index, so both unit systems show the same numbers.
    e.FormName(form);
    int i = 1;
    for (float v : values) c.Field(idx("VAL", i++), v);
    c.Field("文献1", src + ref);
    c.Field("文献2", date);
  };
  switch (type) {
    case 2:
      e.FormName("SEEE1SI.jfm");
      c.Field("単位2", unit2);
      for (int i = 0; i < 4; ++i) {
        c.Field(idx("TITLE", i), t.usrSK4.strKyodo[u][static_cast<size_t>(i)]);
        // Mind the index order: in this table the stress is stored by strength and then unit,
        // while the titles, and the stresses of type 4, go by unit first.
        c.Field(idx("VAL", i), t.usrSK4.sngTaub[static_cast<size_t>(i)][u]);
      }
      c.Field("文献1", src + t.usrSK4.strBunken);
      c.Field("文献2", t.usrSK4.strHan);
      break;
    case 4:
      e.FormName("SSL1SI.jfm");
      c.Field("単位2", unit2);
      for (int i = 0; i < 5; ++i) {
        c.Field(idx("TITLE", i), t.usrSK03.strKyodo[u][static_cast<size_t>(i)]);
        FieldIfNonZero(c, idx("VAL", i), t.usrSK03.sngTaub[u][static_cast<size_t>(i)]);
      }
      c.Field("文献1", src + t.usrSK03.strBunken);
      c.Field("文献2", t.usrSK03.strHan);
      break;
    case 10: shortTable("EHD付着表.jfm", {t.usrSK10.sngTaub[0], t.usrSK10.sngTaub[1]}, t.usrSK10.strBunken, t.usrSK10.strHiduke); break;
    case 15:
      e.FormName("SHS付着表.jfm");
      c.Field("単位", unit2);
      // Six cells are filled from a table of three by two: VAL0 to VAL2 take the first column and
      // VAL3 to VAL5 the second. Cell 4, for example, reads row 1, column 1.
      for (int k = 0; k < 6; ++k)
        c.Field(idx("VAL", k), t.usrSK06.sngTaub[u][static_cast<size_t>(k % 3)][static_cast<size_t>(k / 3)]);
      c.Field("参考", src + t.usrSK06.strBunken);
      c.Field("参考日付", t.usrSK06.strHiduke);
      break;
    case 20: shortTable("RSI付着表.jfm", {t.usrSK07.sngTaub[0], t.usrSK07.sngTaub[1]}, t.usrSK07.strBunken, t.usrSK07.strHiduke); break;
    case 21: shortTable("KP付着表.jfm", {t.usrSK08.sngTaub}, t.usrSK08.strBunken, t.usrSK08.strHiduke); break;
    case 23:
      // The QSA table holds SI values only: gravity units show it empty.
      e.FormName("QSATaub.jfm");
      c.Field("単位2", unit2);
      // The titles stay empty together with the values, but the source lines below are written in
      // both unit systems.
      if (u == 1) {
        for (int i = 0; i < 5; ++i) {
          c.Field(idx("TITLE", i), t.usrSK09.strKyodo[static_cast<size_t>(i)]);
          FieldIfNonZero(c, idx("VAL", i), t.usrSK09.sngTaub[static_cast<size_t>(i)]);
        }
      }
      c.Field("文献1", src + t.usrSK09.strBunken[0]);
      c.Field("文献2", t.usrSK09.strBunken[1]);
      break;
    default:
      e.FormName("共通E-1SI.jfm");
      c.Field("単位2", unit2);
      // The field name joins the row and the column, so row 2, column 3 is VAL23. Cells with a
      // zero stay unset.
      for (int i = 0; i < 4; ++i) {
        c.Field(idx("TITLE", i), t.usrSK00.strKyodo[u][static_cast<size_t>(i)]);
        for (int j = 0; j < 4; ++j)
          FieldIfNonZero(c, idx("VAL", i) + std::to_string(j),
                         t.usrSK00.sngTaub[u][static_cast<size_t>(i)][static_cast<size_t>(j)]);
      }
      c.Field("参考1", src + t.usrSK00.strBunken);
      c.Field("参考2", t.usrSK00.strHan);
      break;
  }
  // Draws the one form chosen above. The position is not advanced, so the table has to be the last
  // thing on the page, as it is in PrintDesignPolicy.
  e.DrawForm();
}

}  // namespace

// Prints in order the force conditions by bytExtType, the standard with the way of support, and
// then the bond stress where the method uses one. Forms stack downwards, so every Advance has to
// match the height of the form drawn just before it.
int16_t PrintDesignPolicy(Ctx& c, int16_t rowIdx) {
  const typANCINF& a = c.in.Anc();
  try {
    const int16_t drawn = c.Drawn() ? 1 : 0;
    if (!drawn) {
      SetSectionNo(c, 0, 0, "IND1");
      SetSectionNo(c, 0, 1, "IND2");
      SetSectionNo(c, 0, 2, "IND3");
      if (a.bytExtType == 0) SetSectionNo(c, 0, 2, "IND4");
      SetSectionNo(c, 0, 2, "IND");
    } else {
      report::ReportEngine& e = c.e;
      const typCALREC& r = c.Row(rowIdx);
      const size_t u = UnitSlot(c);
      const std::string unit0 = c.st.strUnitLabel[0];
      // The caller names the field for the angle, since it differs between forms. Without a plan
      // angle, a dash goes to a separate field whose name is the same on all of them.
      auto planAngle = [&](const char* f) {
        if (a.IsSuiheiKaku != 0) c.Field(f, a.SuiheiKakudo);
        else c.Field("αHなし", kDash);
      };
      // The three opening headings. They are fields of the form, so this runs after FormName and
      // once per drawn chapter.
      auto heads = [&] {
        SetSectionNo(c, 1, 0, "IND1");
        SetSectionNo(c, 1, 1, "IND2");
        SetSectionNo(c, 1, 2, "IND3");
      };
      if (a.bytExtType == 1) {
        e.FormName("不足水平力2.jfm");
        heads();
        // The force is taken for the current unit system, but whether it is per metre or per
        // anchor is read from entry 0, as PrintDesignForce does.
        c.Field(AddSISuffix("Po", c.in.unit), a.usrHor[u].sngHori);
        const uint8_t hu = a.usrHor[0].bytHorUnit;
        if (hu == 0) c.Field("単位", "(" + unit0 + "/m)");
        else if (hu == 1) c.Field("単位", "(" + unit0 + "/本)");
        e.DrawForm();
        c.Advance(3800);
        // Only a force per metre needs the spacing, so that form has one more line and is 800
        // taller. For any other setting neither form is drawn and no height is used.
        if (hu == 0) {
          e.FormName("不足水平力3-1_Suihei.jfm");
          planAngle("Suihei");
          c.Field("a", a.sngHInterval);
          c.Field("α", c.Angle(r));
          e.DrawForm();
          c.Advance(2700);
        } else if (hu == 1) {
          e.FormName("不足水平力3-2_Suihei.jfm");
          planAngle("Suihei");
          c.Field("α", c.Angle(r));
          e.DrawForm();
          c.Advance(1900);
        }
      } else if (a.bytExtType == 0) {
        // Collects the height of the form still open, which depends on the choices below. It is
        // applied after the shared draw at the end of this branch.
        double advance = 0;
        // A Td given directly needs no required force or safety factor, so one form with the
        // arrangement of the anchors is enough.
        if (a.IsFixTd != 0) {
          e.FormName("地すべり4_Td指定.jfm");
          heads();
          c.Field("a", a.sngGHInterval);
          c.Field("m", a.intGPlateNum);
          c.Field("α", c.Angle(r));
          planAngle("Suiheikaku");
          advance = 6500;
        } else {
          // fo is shown only together with the planned safety factor, which leaves three forms.
          // Each added line is 800 high: 5800, 6600 and 7400.
          const bool pfs = ancrules::isEnabledPFs(a), fo = pfs && ancrules::isEnabledFo(a);
          e.FormName(!pfs ? "地すべり3_01.jfm" : !fo ? "地すべり3_02.jfm" : "地すべり3_03.jfm");
          heads();
          c.Field(AddSISuffix("Pr", c.in.unit), basCal::FormatPrValue(a, c.in.unit));
          c.Field("単位1", "(" + unit0 + (a.intPrType == 0 ? "/m" : "") + ")");
          c.Field("θ", vb::Format(a.sngGrade, "#0.00"));
          c.Field("calcType", basCal::GetStringAnteiCalcType(a.intAnteiCalctype));
          if (a.intPrCalcType == 1) c.Field("comment", "(" + basCal::GetStringPrCalcType(a.intPrCalcType) + ")");
          if (pfs) c.Field("PFs", a.sngPSafetyFac);
          if (fo) c.Field("fo", vb::Format(a.dblFo, "0.0000"));
          e.DrawForm();
          c.Advance(!pfs ? 5800 : !fo ? 6600 : 7400);
          // A force per metre needs spacing and stages, so both are always printed. For a whole
          // block they are optional and left out when zero, and the number of anchors is added
          // instead.
          if (a.intPrType == 0) {
            e.FormName("地すべり4_Suihei.jfm");
            advance = 6000;
            planAngle("Suiheikaku");
            SetSectionNo(c, 1, 2, "IND4");
            c.Field("a", a.sngGHInterval);
            c.Field("m", a.intGPlateNum);
          } else {
            e.FormName("地すべり4_n_Suihei.jfm");
            advance = 6800;
            planAngle("Suiheikaku");
            SetSectionNo(c, 1, 2, "IND4");
            if (a.sngGHInterval != 0) c.Field("a", a.sngGHInterval);
            if (a.intGPlateNum != 0) c.Field("m", a.intGPlateNum);
          }
          c.Field("α", c.Angle(r));
          if (a.intPrType != 0) c.Field("n", a.sngAncNum);
          c.Field("β", r.usrForce.dblBeta);
          c.Field("抑止機能", c.st.strEffectText);
          // The friction line appears only with the clamping effect and makes the form 800 taller,
          // 6800 instead of 6000 for a force per metre.
          if (a.bytEffClamp == 1) {
            c.Field("タイトル2", "すべり面の内部摩擦角");
            c.Field("記号2", "tanφ");
            c.Field("等号2", "=");
            c.Field("tanφ", a.sngAngFri);
            // The stored value is the tangent, so the angle is worked back from it: 0.57735 is
            // shown as 30.000°.
            c.Field("φ", "(φ=" + vb::Format(basAnchor::AtnDeg(a.sngAngFri), "0.000") + "°)");
            advance += 800;
          }
        }
        e.DrawForm();
        c.Advance(advance);
      }
      const int16_t type = r.intCalType;
      e.FormName("共通D.jfm");
      SetSectionNo(c, 1, 2, "IND");
      std::string standard, support;
      StandardTexts(type, a.bytAssType, standard, support);
      c.Field("適用基準", standard);
      c.Field("支持方式", support);
      c.Field("種別1", c.st.strMethodTitle);
      double advance = 0;
      // The rank line belongs to standard 0 only and accounts for the 400 difference in height.
      // With any other value than 0 or 1 the position does not move.
      if (a.bytAssType == 0) {
        c.Field("種別2", c.st.strRankText);
        advance = 3800;
      } else if (a.bytAssType == 1) {
        advance = 3400;
      }
      e.DrawForm();
      c.Advance(advance);
      // Methods without a bond stress skip this form, and with it the table that explains the
      // value.
      if (basCal::IsTaubMethod(type)) {
        e.FormName("共通E.jfm");
        c.Field(AddSISuffix("τb", c.in.unit), r.usrTen.sngStrsAdh[u]);
        c.Field("単位1", "(" + c.st.strUnitLabel[1]);
        e.DrawForm();
        c.Advance(800);
        if (a.bytAssType == 0) BondTable(c, type);
      }
    }
    // The page is ended here only for standard 0. Otherwise it is left open and 0 is returned even
    // if forms were drawn, so a 0 does not show that nothing was printed.
    if (a.bytAssType == 0) return EndFormPage(c, drawn);
    return 0;
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

// Prints the skin friction for the chosen standard, then for standard 0 its table and the safety
// factor, and last the drill diameter. The row is read even when nothing is drawn, because the
// method type decides how the page ends; rowIdx must therefore be valid in both cases.
int16_t PrintFrictionTables(Ctx& c, int16_t rowIdx) {
  const typANCINF& a = c.in.Anc();
  try {
    const typCALREC& r = c.Row(rowIdx);
    const int16_t type = r.intCalType;
    const int16_t drawn = c.Drawn() ? 1 : 0;
    // The height of the last form drawn, kept back until it is known what follows. It is zero when
    // nothing was drawn.
    const double closing = drawn ? 800 : 0;
    if (drawn) {
      report::ReportEngine& e = c.e;
      const size_t u = UnitSlot(c);
      const auto& cond = a.usrCond[u];
      const float rate = r.usrDetail.RSI_TauR;
      // Prints a note of two lines but draws only the first. The second is left filled in on the
      // open form, and the caller's next DrawForm puts it on the page, so no FormName may come in
      // between.
      auto rsiNote = [&](const char* first) {
        e.FormName("文.jfm");
        c.Field("文", first);
        e.DrawForm();
        c.Advance(400);
        c.Field("文", "　　　　 繰り返し注入による増加率を乗じた数値である。");
      };
      if (a.bytAssType == 1) {
        e.FormName("共通F-2.jfm");
        if (type != 20) {
          c.Field("τa", cond.sngStrsFri);
        } else {
          // For type 20 the stress is shown with the increase already applied: 0.2 at a rate of
          // 1.5 gives 0.3, with the rate printed beside it.
          c.Field("τa", static_cast<float>(cond.sngStrsFri * rate));
          c.Field("τR", "[増加率：" + vb::Format(rate, "0.0") + "]");
          e.DrawForm();
          c.Advance(700);
          rsiNote("　　　※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、");
        }
        // For type 20 this draws the second line of the note; for other types it draws the stress
        // form itself.
        e.DrawForm();
        c.Advance(800);
      } else if (a.bytAssType == 0) {
        e.FormName("共通F-1.jfm");
        if (type == 20) {
          // The product gets a fixed format of two decimals, while the plain value in the other
          // branch keeps the format of the form.
          c.Field("τ", report::FieldValue(static_cast<float>(cond.sngResFri * rate), "0.00"));
          c.Field("τR", "[増加率：" + vb::Format(rate, "0.0") + "]");
          e.DrawForm();
          c.Advance(800);
          rsiNote("　　　※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、");
        } else {
          c.Field("τ", cond.sngResFri);
        }
        e.DrawForm();
        c.Advance(800);
        const basAncIni::ModuleState empty;
        const basAncIni::ModuleState& t = c.in.ini ? *c.in.ini : empty;
        const auto& sk1 = t.usrSK1;
        e.FormName("共通F-1表SI.jfm");
        c.Field("単位2", "(" + c.st.strUnitLabel[1]);
        // Each N value stands in two places on the form, so N03 and N13 both show the fourth
        // entry.
        for (int i = 0; i < 5; ++i)
          for (int j = 0; j < 2; ++j)
            c.Field("N" + std::to_string(j) + std::to_string(i), sk1.intNchi[static_cast<size_t>(i)]);
        auto pair = [&](int group, int i, size_t row) {
          const std::string f = "VAL" + std::to_string(group) + std::to_string(i);
          c.Field(f + "L", sk1.sngTau[0][row][u]);
          c.Field(f + "U", sk1.sngTau[1][row][u]);
        };
        // The fourteen stored rows are split into groups of four, five and five, starting at rows
        // 0, 4 and 9. Adding a line to one group moves the start of those after it.
        for (int i = 0; i < 4; ++i) pair(0, i, static_cast<size_t>(i));
        for (int i = 0; i < 5; ++i) pair(1, i, static_cast<size_t>(4 + i));
        for (int i = 0; i < 5; ++i) pair(2, i, static_cast<size_t>(9 + i));
        c.Field("VAL30", sk1.sngNenchaku);
        c.Field("Bunken", "出典：" + sk1.strBunken[1] + sk1.strHan[1]);
        e.DrawForm();
        c.Advance(10500);
        e.FormName("共通G.jfm");
        c.Field("Fs", a.usrCond[0].sngDSafetyFac);
        e.DrawForm();
        // The table of safety factors is added up to and including 2.5. It takes 5250 in all,
        // against 1500 when it is left out.
        if (a.usrCond[0].sngDSafetyFac <= 2.5f) {
          c.Advance(750);
          e.FormName("共通G'.jfm");
          const auto& sk3 = t.usrSK3;
          c.Field("VAL0", sk3.sngVal[0]);
          c.Field("VAL1", sk3.sngVal[1]);
          c.Field("VAL20", sk3.sngVal[2]);
          c.Field("VAL21", sk3.sngVal[3]);
          c.Field("Bunken", "出典：" + sk3.strBunken + sk3.strHan);
          e.DrawForm();
          c.Advance(4500);
        } else {
          c.Advance(1500);
        }
      }
      e.FormName("共通H.jfm");
      // Status -1 means that the row has no standard, so there is no tendon record to look up. The
      // form is drawn all the same, without the diameter.
      if (r.intStatus != -1) c.DrillField(c.Ten(r));
      e.DrawForm();
      if (type == 20) {
        c.Advance(closing);
        e.FormName("共通RSITauta.jfm");
        c.Field("τta", vb::Format(r.usrDetail.RSI_TauTa, "0.00"));
        e.DrawForm();
      }
    }
    // For this combination the page is left open so that more can follow on it. The position moves
    // by 1600 after drawing, and by 800 even when nothing was drawn.
    if (a.bytExtType == 1 && type == 3) {
      c.Advance(closing + 800);
      return 0;
    }
    return EndFormPage(c, drawn);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

// Compares the allowable load with the design force, in one of two layouts: from a pull-out test,
// or from the strength of the ground and the bearing area. The loads are read from the row; only
// the final comparison is made here.
int16_t PrintSslFractureLoad(Ctx& c, int16_t rowIdx) {
  try {
    const int16_t drawn = c.Drawn() ? 1 : 0;
    if (!drawn) {
      SetSectionNo(c, 0, 1, "節1");
    } else {
      report::ReportEngine& e = c.e;
      const typCALREC& r = c.Row(rowIdx);
      const auto& d = r.usrDetail;
      // With a test, the maximum test load takes the place of strength, area and estimated load.
      // The fields of the two forms differ, so this flag has to govern both the form and the
      // values.
      const bool test = d.IntGenbaHikinuki != 0;
      e.FormName(test ? "SSLHakaiKajyuuHikinuki.jfm" : "SSLHakaiKajyuu.jfm");
      c.Advance(80);
      SetSectionNo(c, 1, 1, "節1");
      SetSectionNo(c, 1, 2, "節2");
      SetSectionNo(c, 1, 2, "節3");
      const std::string fs = vb::Format(d.sngHakaiAnzenritu, "0.0");
      // The fracture load is worked out in kN (qu in MPa): a gravitational Td
      // (tf) is shown and weighed in kN as the calculation weighs it.
      const float td = basCal::ForceInKiloNewton(c.in.unit, r.usrForce.sngTd);
      c.Field("設計アンカー力", vb::Format(td, "0.00"));
      if (test) {
        const std::string load = vb::Format(d.sngMaxKajyuu, "0.00");
        // The form gives each input twice, so one text fills both fields and they cannot differ.
        c.Field("最大試験荷重", load);
        c.Field("最大試験荷重_2", load);
        c.Field("安全率", fs);
        c.Field("安全率_2", fs);
        c.Field("定着土質コメント", d.IntKyokugen != 0 ? "(極限引抜き力を得ていない)" : "(極限引抜き力を得ている)");
      } else {
        const std::string qu = vb::Format(d.sngqu, "0.000"), area = vb::Format(r.sngSslF, "0.00"),
                          pmax = vb::Format(r.sngSslPuEst, "0.00");
        c.Field("一軸圧縮強度", qu);
        c.Field("一軸圧縮強度_2", qu);
        c.Field("支圧面積", area);
        c.Field("支圧面積_2", area);
        c.Field("安全率", fs);
        c.Field("安全率_2", fs);
        c.Field("Pmax_1", pmax);
        c.Field("Pmax_2", pmax);
      }
      c.Field("P0", vb::Format(r.sngSslPa, "0.00"));
      // The stored values decide, not the texts shown.
      const bool ok = r.sngSslPa >= td;
      c.Field("符号", ok ? "≧" : "＜");
      c.Field("結果", ok ? "となるため定着可能。 ・・・　OK"
                         : test ? "となるため定着不可能。・・・　OUT" : "となるため定着不可能。 ・・・　OUT");
      e.DrawForm();
    }
    return EndFormPage(c, drawn);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

}  // namespace basReport
