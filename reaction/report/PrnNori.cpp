#include "reaction/report/PrnNori.h"

#include <algorithm>

#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/limitstate/ProjectFormat.h"

namespace PrnNori {

namespace {

constexpr const char* kShearNote =
    "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。";

std::string PrnNoriTrim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Fmt(double v, const std::string& f) { return report::NumberText(v, f); }

bool Computed(float v) { return v != vb::kNotEnteredSng; }

}  // namespace

std::string FullWidthNumber(int n) {
  static const char* digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string ascii = std::to_string(n);
  std::string out;
  for (char c : ascii) out += c >= '0' && c <= '9' ? digits[c - '0'] : std::string(1, c);
  return out;
}

// ------------------------------------------------------------ page protocol

void Report::Open(const std::string& form, bool sameSheet, int32_t offset) {
  o_.Page(form, sameSheet, offset);
}

void Report::Num(const std::string& f, double v, const std::string& fmt) {
  o_.Num(f, v, fmt, fmt, hanreport::W::All, fmt);
}

void Report::UNum(const std::string& f, double v, const std::string& grav, const std::string& si) {
  o_.Num(f, v, grav, si, hanreport::W::All, si);
}

void Report::Text(const std::string& f, const std::string& t) { o_.Text(f, t, hanreport::W::All); }

// ------------------------------------------------------------ the driver

void Report::PrintReport() {
  auto& st = S();
  st.BodyName = "のり枠";
  st.PlateWord = "のり枠";
  st.StirrupFlag = 0;
  if (ListMode()) {
    st.StirrupFlag = 1;
  } else {
    // The stirrup name of the load-carrying beam (Buntan 0 to 2).
    const int16_t b = H().Buntan;
    if (b < 0 || b > 2) throw vb::VbError(vb::errSubscript, "PrnNori", "Buntan");
    if (!PrnNoriTrim(P().PrnStirrupName[static_cast<size_t>(b)]).empty()) st.StirrupFlag = 1;
  }
  PrintSummaryPages();
  if (ListMode()) {
    PrintListPages();
    return;
  }
  PrintLoadSharing();
  PrintShape();
  if (Allowable()) PrintAllowableStress();
  if (H().Kouzou == 1) PrintElasticBeam();
  if (H().IsSiji != 0) {
    PrintGroundBearing();
    st.Chapter = 4;
  } else {
    st.Chapter = 3;
  }
  PrintLoads();
  PrintSectionForces();
  ++st.Chapter;
  PrintStressChecks();
  ++st.Chapter;
  if (!in_.autoCalc && !(H().PPlate == 3 && H().PIsCalc != 0)) {
    PrintBearingStress();
    ++st.Chapter;
  }
  if (in_.selectTekkin.empty() && H().PIsCalc != 0) {
    PrintAnchorPlate();
    ++st.Chapter;
  }
  PrintTugite();
}

// ------------------------------------------------------------ shared pages

int32_t Report::PrintTitle(const std::string& title, const std::string& kind) {
  Open("Title");
  Text("タイトル", title);
  Text("枠", kind);
  Text("地区名", P().PrnChikumei);
  Text("測線名", P().PrnSokusenmei);
  Text("備考", P().PrnBikou);
  Close();
  return 4800;
}

int32_t Report::PrintMaterialTable(int32_t offset) {
  Open("F100_2", true, offset);
  Text("Wakuzai", P().PrnWakuzai);
  UNum("σck", P().PrnSigmaCk, "##0     ", "#0.0   ");
  UNum("σca", P().PrnSigmaCa, "##0     ", "#0.0   ");
  UNum("τca", P().PrnTauCa, "#0.00  ", "0.000 ");
  UNum("τoa", P().PrnTauOa, "#0.0   ", "0.00  ");
  UNum("σsa", P().PrnSigmaSa, "###0     ", "##0.0   ");
  Close();
  return offset + 3800;
}

int32_t Report::PrintForceTable(int32_t offset) {
  const auto& p = P();
  const bool two = p.PrnDanmen == 2 && p.PrnBuntan == 1;
  // Separate sections of which one beam carries give one set of values: the
  // form of one set shows them (the form of two holds a row per beam).
  Open(two ? "F100_3_1" : "F100_3_2", true, offset);
  const auto row = [&](const std::string& pre, size_t i) {
    UNum(pre + "Mmax", p.PrnMmax[i], "##0.000 ", "###0.00  ");
    UNum(pre + "Smax", p.PrnSmax[i], "##0.000 ", "###0.00  ");
    UNum(pre + "Asbar", p.PrnAsbar[i], "##0.000 ", "###0.0   ");
    if (p.PrnHaikin == 2) UNum(pre + "Asdashbar", p.PrnAsdashbar[i], "##0.000 ", two ? "###0.0  " : "###0.0   ");
  };
  if (two) {
    row("縦", 1);
    row("横", 2);
  } else {
    row("", static_cast<size_t>(std::clamp<int>(p.PrnBuntan - 1, 0, 2)));
  }
  Close();
  return offset + 3200;
}

void Report::PrintTekkinTable(int32_t offset) {
  const auto& p = P();
  const bool two = p.PrnDanmen == 2 && p.PrnBuntan == 1;
  const char* form = p.PrnHaikin == 1 ? (two ? "F100_4_1" : "F100_4_2") : (two ? "F100_4_3" : "F100_4_4");
  Open(form, true, offset);
  const auto dir = [&](const std::string& pre, size_t d) {
    UNum(pre + "σs", p.PrnSigmaS[d], "###0.0", "##0.0");
    UNum(pre + "σc", p.PrnSigmaC[d], "#0.0", "0.00");
    UNum(pre + "τc", p.PrnTauC[d], "#0.00", "0.000");
    UNum(pre + "τo", p.PrnTauO[d], "#0.00", "0.000");
    if (p.PrnHaikin == 1) {
      Text(pre + "鉄筋径", p.PrnBarName[d]);
      Text(pre + "本数", vb::CStr(p.PrnBarCount[d]));
      UNum(pre + "鉄筋量", p.PrnAs[d], "##0.00", "####0.0");
    } else {
      Text(pre + "引張鉄筋径", p.PrnBarName2[d]);
      Num(pre + "引張本数", p.PrnBarCount2[d], "#0");
      UNum(pre + "引張鉄筋量", p.PrnAs2[d], "##0.00", "####0.0");
      Text(pre + "圧縮鉄筋径", p.PrnCompBarName[d]);
      Num(pre + "圧縮本数", p.PrnCompBarCount[d], "#0");
      UNum(pre + "圧縮鉄筋量", p.PrnAsdash[d], "##0.00", "####0.0");
      UNum(pre + "σsdash", p.PrnSigmaSdash[d], "###0.0", "##0.00");
    }
    if (S().StirrupFlag == 1) {
      if (two && PrnNoriTrim(p.PrnStirrupName[d]).empty()) {
        Text(pre + "ス鉄筋径", "－");
        Text(pre + "ス間隔", "－");
      } else {
        Text(pre + "ス鉄筋径", p.PrnStirrupName[d]);
        if (p.PrnStirrupFound[d] != 0) {
          Num(pre + "ス間隔", p.PrnStirrupPitch[d], "###0");
          if (p.PrnShearNote[d] != 0) {
            Text(two ? "米印_" + pre : "米印", "※");
            Text("コメント", kShearNote);
          }
        } else {
          Text(pre + "ス間隔", "不可");
        }
      }
    } else {
      Text(pre + "ス鉄筋径", "－");
      Text(pre + "ス間隔", "－");
    }
    Text(two ? "判定" + pre : "判定", p.PrnStressOK[d] != 0 ? "OK" : "OUT");
  };
  if (two) {
    dir("縦", 1);
    dir("横", 2);
  } else {
    dir("", static_cast<size_t>(std::clamp<int>(p.PrnBuntan - 1, 0, 2)));
  }
  Close();
}

// ------------------------------------------------------------ head pages

void Report::PrintSummaryPages() {
  int32_t offset = PrintTitlePage();
  offset = PrintShapeSummary(offset);
  if (Allowable()) {
    offset = PrintMaterialTable(offset);
    offset = PrintForceTable(offset);
    if (!ListMode()) PrintTekkinTable(offset);
    o_.PrinterNewSheet();
  } else {
    PrintLimitStateSummary(offset);
  }
}

int32_t Report::PrintTitlePage() {
  const std::string title = ListMode() ? "のり枠工の設計計算一覧表" : "のり枠工の設計計算報告書";
  const std::string kind = H().Type_Han == 0 ? "(現場打コンクリート枠工)" : "(吹　付　枠　工)";
  return PrintTitle(title, kind);
}

int32_t Report::PrintShapeSummary(int32_t offset) {
  const auto& p = P();
  const auto& h = H();
  const bool elastic = h.Kouzou == 1, doubly = h.Type_Haikin == 1, separate = h.Type_Danmen == 1;
  struct Choice {
    const char* form;
    int32_t height;
  };
  const Choice c = elastic ? (doubly ? Choice{"F100_1S_2", 6350} : Choice{"F100_1S_1", 5750})
                   : doubly ? (separate ? Choice{"F100_1T_3", 9550} : Choice{"F100_1T_4", 7650})
                            : (separate ? Choice{"F100_1T_1", 8250} : Choice{"F100_1T_2", 7000});
  Open(c.form, true, offset);
  UNum("Td", p.PrnTd, "##0.00  ", "###0.0   ");
  const auto& W = p.PrnWakuKeijou;
  if (!elastic) {
    Num("l1n", W[1][1], "##0     ");
    Num("上", W[1][3], "0.00  ");
    Num("下", W[1][4], "0.00  ");
    Num("l2n", W[2][1], "##0     ");
    Num("左", W[2][3], "0.00  ");
    Num("右", W[2][4], "0.00  ");
    Num("l1", W[1][2], "0.00  ");
    Num("l2", W[2][2], "0.00  ");
  } else {
    Num("l1", W[1][5], "0.00  ");
    Num("l2", W[2][5], "0.00  ");
  }
  if (separate) {
    for (size_t k : {size_t{1}, size_t{2}}) {
      const std::string n = std::to_string(k);
      Num("h" + n, p.PrnH[k], "###0");
      Num("b" + n, p.PrnB[k], "###0");
      Num("d" + n, p.PrnD[k], "###0");
      if (doubly) Num("d" + n + "dash", p.PrnDdash[k], "###0");
    }
  } else {
    Num("h", p.PrnH[0], "###0");
    Num("b", p.PrnB[0], "###0");
    Num("d", p.PrnD[0], "###0");
    if (doubly) Num("ddash", p.PrnDdash[0], "###0");
  }
  if (elastic) {
    const bool si = Unit() == 2;
    Num("K", p.PrnJiban, "###0.0");
    Text("フィールド", si ? "×10" : "");
    Text("乗", si ? "4" : "");
    Num("E", p.PrnHariDan, "#0.0");
    Text("Eべき乗", si ? "7" : "5");
  }
  ScriptL("エル");
  Close();
  return offset + c.height;
}

void Report::PrintLimitStateSummary(int32_t offset) {
  const auto& p = P();
  const std::string& m = p.PrnWakuzai;
  Open("F100_5_1", true, offset);
  Text("Title_fck", m + "の設計基準強度");
  Text("Title_Es", m + "のヤング係数");
  Text("Title_k2", m + "の品質がひび割れ幅に及ぼす影響を表す係数");
  Text("Title_Ecsd", m + "の収縮等によるひび割れ幅の増加を考慮するための数値");
  if (p.PrnSeinouKeisuu) {
    const CDataSeinouKeisuu& k = *p.PrnSeinouKeisuu;
    Num("fck", k.fck, ProjectFormat::fck() + "     ");
    Num("Ec", k.Ec, ProjectFormat::Ec() + "     ");
    Num("fyk", k.fyk, ProjectFormat::fyk() + "     ");
    Num("Es", k.Es, ProjectFormat::Es() + "     ");
    Num("fwyk", k.fwyk, ProjectFormat::fwyk() + "     ");
    Num("k1", k.k1, ProjectFormat::k1() + "  ");
    Num("k2", k.k2, ProjectFormat::k2() + "  ");
    Num("Ecsd", k.Ecsd, ProjectFormat::Ecsd());
    Num("Sigmaa", k.Sigmaa, ProjectFormat::Sigmaa() + "     ");
  }
  CloseSheet();

  Open("F100_5_2");
  Text("Title_Gammac", m);
  Text("Title_Gammab", m + "が負担するせん断耐力");
  if (p.PrnSeinouKeisuu && p.PrnSeinouKeisuu->GammaKeisuu) GammaFields(*p.PrnSeinouKeisuu->GammaKeisuu);
  const std::string kf = ProjectFormat::Kajyuu();
  if (Computed(p.PrnMdMoment)) Num("Md1", p.PrnMdMoment, kf);
  if (Computed(p.PrnMdMageHibi)) Num("Md2", p.PrnMdMageHibi, kf);
  if (Computed(p.PrnVdSendan)) Num("Vd1", p.PrnVdSendan, kf);
  if (Computed(p.PrnVdSendanHibi)) Num("Vd2", p.PrnVdSendanHibi, kf);
  Close();
  if (ListMode()) return;
  Open("F100_5_3Title", true, 12000);
  Close();
  Open("F100_5_3Row", true, 13900);
  static const CResSeinouItem kNone;
  const CResSeinouItem& item = p.PrnResSeinouItem ? *p.PrnResSeinouItem : kNone;
  PrintLimitStateRow(item);
  Close();
  PrintLimitStateRange(14530, item);
  o_.PrinterNewSheet();
}

void Report::PrintLimitStateRow(const CResSeinouItem& item) {
  const CResTekkinInf& t = *item.ResTekkinInf;
  const CResStirrupInf& s = *item.ResStirrupInf;
  const bool placed = in_.stirrupsPlaced;
  Text("TekkinKei", t.YobikeiIndex >= 1 && t.YobikeiIndex <= 12 ? t.Yobikei() : std::string());
  Text("TekkinHonsuu", vb::CStr(static_cast<int32_t>(t.n)));
  if (placed) {
    Text("StirrupKei", s.Yobikei);
    Text("Kankaku", s.s != 0 ? Fmt(s.s, ProjectFormat::s()) : "配置不可");
  } else {
    Text("StirrupKei", "-");
    Text("Kankaku", "-");
  }
  std::string crack;
  if (s.s != 0) {
    const CResMoment& mo = *item.ResMoment;
    const CResSendan& se = *item.ResSendan;
    Num("Tekkinhi", mo.p, ProjectFormat::p());
    if (mo.Syousa_p_Hantei == 1) Num("Moment", mo.Syousa_Mud, ProjectFormat::Mud());
    else if (mo.Syousa_p_Hantei == 0) Text("Moment", "-  ");
    if (placed) Num("AssykuHakai", se.Vyd, ProjectFormat::Vyd());
    else Text("AssykuHakai", "-   ");
    if (se.SyousaVwcdHantei == 1) Num("Sendan", se.SyousaVd, ProjectFormat::Kajyuu());
    else if (se.SyousaVwcdHantei == 0) Text("Sendan", "-  ");
    Num("MageHibi", item.ResMageHibi->Syousaw, ProjectFormat::Kajyuu());
    const CResSendanHibi& sh = *item.ResSendanHibi;
    if (sh.Vcd7Hantei == 0) crack = "省略";
    else crack = placed ? Fmt(sh.SyousaSigmawpd, ProjectFormat::Sigmawpd()) : "要検討";
  }
  Text("SendanHibi", crack);
  Text("Hantei", item.IsSougouHantei ? "OK" : "OUT");
}

void Report::PrintLimitStateRange(int32_t offset, const CResSeinouItem& item) {
  Open("F100_5_3Range", true, offset);
  Text("TekkinHiRange", "≦" + Fmt(item.ResMoment->pb75, ProjectFormat::p()));
  Text("AssykuHakaiRange",
       in_.stirrupsPlaced ? "≦" + Fmt(item.ResSendan->Vwcd, ProjectFormat::Vwcd()) : std::string("-   "));
  Close();
}

// ------------------------------------------------------------ list pages

void Report::PrintListPages() {
  if (Allowable()) PrintAllowableCandidateList();
  else PrintLimitStateCandidateList();
}

void Report::PrintLimitStateCandidateList() {
  Open("F100_5_3Title", true, 12000);
  Close();
  int32_t offset = 13900;
  const auto& list = P().PrnResSeinouList;
  const int16_t count = list ? list->Count() : 0;
  for (int16_t i = 1; i <= 12; ++i) {
    if (i > 1) offset += 630;
    Open("F100_5_3Row", true, offset);
    if (count >= i) PrintLimitStateRow(*list->item(i));
    Close();
  }
  offset += 630;
  if (count > 0) PrintLimitStateRange(offset, *list->item(1));
  o_.PrinterNewSheet();
}

// One row of the allowable-stress candidate list; listing 0 one beam,
// 1 the vertical rows, 2 the horizontal rows of the two-beam listing.
void Report::FillCandidateRow(int r, size_t i, size_t e, int listing, bool& marked) {
  const auto& p = P();
  const std::string n = std::to_string(r);
  const bool doubly = H().Type_Haikin != 0;
  if (listing == 0) UNum("σs_" + n, p.PrnListSigmaS[i][e], "###0.0", "##0.00");
  else if (listing == 1) UNum("σs_" + n, p.PrnListSigmaS[i][e], "####0.0", "###0.0");
  else UNum("σs_" + n, p.PrnListSigmaS[i][e], "###0.0", "##0.0");
  UNum("σc_" + n, p.PrnListSigmaC[i][e], "#0.0", "0.00");
  UNum("τc_" + n, p.PrnListTauC[i][e], "#0.00", "0.000");
  UNum("τo_" + n, p.PrnListTauO[i][e], "#0.00", "0.000");
  if (!doubly) {
    Text("鉄筋径1_" + n, p.PrnListBarName1[i][e]);
    Text("本数1_" + n, vb::CStr(p.PrnListBarCount1[i][e]));
    UNum("鉄筋量1_" + n, p.PrnListAs1[i][e], "##0.00", "###0.0");
  } else {
    Text("鉄筋径1_" + n, p.PrnListBarNameD[i][e]);
    Num("本数1_" + n, p.PrnListBarCountD[i][e], "#0");
    UNum("鉄筋量1_" + n, p.PrnListAsD[i][e], "##0.00", "###0.0");
    Text("鉄筋径2_" + n, p.PrnListBarName2[i][e]);
    Num("本数2_" + n, p.PrnListBarCount2[i][e], "#0");
    UNum("鉄筋量2_" + n, p.PrnListAs2[i][e], "##0.00", "###0.0");
    UNum("σs’_" + n, p.PrnListSigmaSdash[i][e], "###0.0", "##0.00");
  }
  const std::string& stirrup = p.PrnListStirrupName[i][e];
  const double pitch = p.PrnListStirrupPitch[i][e];
  Text("鉄筋径3_" + n, stirrup.empty() ? "－" : stirrup);
  if (stirrup.empty()) Text("間隔_" + n, "－");
  else if (pitch != 0) Num("間隔_" + n, pitch, "##0");
  else Text("間隔_" + n, doubly ? "不可" : "配置不可");
  if (!stirrup.empty() && pitch != 0 && p.PrnListShearNote[i][e] != 0) {
    Text("印_" + n, "※");
    marked = true;
  }
  Text("判定_" + n, p.PrnListOK[i][e] != 0 ? "OK" : "OUT");
}

void Report::PrintAllowableCandidateList() {
  const auto& p = P();
  const auto& h = H();
  const bool doubly = h.Type_Haikin != 0, separate = h.Type_Danmen == 1;
  Open(std::string("I_") + (doubly ? (separate ? "5" : "7") : (separate ? "1" : "3")));
  const auto exists = [&](size_t i, size_t e) {
    return !(doubly ? p.PrnListBarNameD[i][e] : p.PrnListBarName1[i][e]).empty();
  };
  bool marked = false;
  if (h.Buntan == 0 && h.Type_Danmen == 1) {
    // The horizontal rows follow the vertical ones: every candidate once.
    int vertical = 0;
    for (size_t i = 1; i <= 12; ++i)
      if (exists(i, 1)) ++vertical;
    int rv = 0, rh = 0;
    for (size_t i = 1; i <= 12; ++i) {
      if (exists(i, 1)) {
        ++rv;
        FillCandidateRow(rv, i, 1, 1, marked);
        Text("梁_" + std::to_string(rv), "縦");
      }
      if (exists(i, 2)) {
        ++rh;
        FillCandidateRow(vertical + rh, i, 2, 2, marked);
        Text("梁_" + std::to_string(vertical + rh), "横");
      }
    }
  } else {
    const size_t b = h.Buntan == 0 ? 1 : static_cast<size_t>(std::clamp<int>(h.Buntan, 1, 2));
    for (size_t i = 1; i <= 12; ++i)
      if (exists(i, b)) FillCandidateRow(static_cast<int>(i), i, b, 0, marked);
  }
  Text("コメント", marked ? kShearNote : "");
  CloseSheet();
}

// ------------------------------------------------------------ design chapters

void Report::PrintLoadSharing() {
  const auto& p = P();
  const int16_t model = p.PrnKouzou, beams = p.PrnBuntan, perAnchor = p.PrnTypeW;
  std::string form = "111_0";
  int32_t policy = 12000;
  if (model == 1 && beams == 1) {
    if (perAnchor == 1 || perAnchor == 2) {
      form = "111_1";
      policy = 17500;
    } else {
      policy = 12500;
    }
  }
  Open((model == 1 ? "N" : "NS") + form);
  Text("枠1", S().BodyName + "工の設計計算");
  Text("枠2", S().BodyName);
  std::array<std::string, 5> line{};
  if (model == 1) {
    if (beams == 1) {
      if (perAnchor == 1) line[1] = "アンカー１本あたりの荷重を負担するのり枠長で均等配分する。";
      else if (perAnchor == 2) line[1] = "アンカー１本あたりの荷重を負担するのり枠面積で均等配分する。";
      else if (perAnchor == 3 || perAnchor == 4) {
        line[1] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
        line[2] = perAnchor == 3 ? "ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、"
                                 : "ただし、アンカー荷重は縦梁、および横梁の２方向の梁で負担するものとし、";
        const int16_t v = p.PrnTypeLh, w = p.PrnTypeLw;
        if (v == 1 && w == 1) {
          line[3] = "作用荷重は縦枠、横枠とも全アンカー力をのり枠長で均等配分する。";
        } else if (v == 1 && w == 2) {
          line[3] = "縦梁への作用荷重は、全アンカー力をのり枠長で均等配分し、横梁への作用荷重は、";
          line[4] = "連続梁と考え、１本のアンカー力をスパン長で均等配分する。";
        } else if (v == 2 && w == 1) {
          line[3] = "縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、";
          line[4] = "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。";
        } else if (v == 2 && w == 2) {
          line[3] = "縦梁、横梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配";
          line[4] = "分する。";
        }
      }
      if (perAnchor == 1 || perAnchor == 2) ScriptL("エル");
    } else if (beams == 2 || beams == 3) {
      const char* beam = beams == 2 ? "縦梁" : "横梁";
      const int16_t load = beams == 2 ? p.PrnTypeLh : p.PrnTypeLw;
      if (load == 1 || load == 2) {
        line[1] = std::string("応力計算は") + beam + "において行うものとする。";
        if (load == 1) {
          line[2] = std::string("ただし、アンカー荷重は") + beam + "の１方向の梁で負担するものとし、作用荷重は、全ア";
          line[3] = "ンカー力をのり枠長で均等配分する。";
        } else {
          line[2] = std::string("ただし、アンカー荷重は") + beam + "の１方向の梁で負担するものとし、作用荷重は、連続";
          line[3] = "梁と考え、１本のアンカー力をスパン長で均等配分する。";
        }
      }
    }
  } else {
    if (beams == 1) {
      const int16_t k = p.PrnKajuuBuntan;
      if (k == 1) {
        line[1] = "梁に作用する集中荷重を縦横２方向の梁で負担する。この際各々の梁に作用する力";
        line[2] = "は、縦横の分担率で配分する。";
      } else if (k == 2) {
        line[1] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        line[2] = "は縦梁、あるいは横梁の１方向の梁で負担する。";
      } else if (k == 3) {
        line[1] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        line[2] = "は縦梁、および横梁の２方向の梁で負担する。";
      }
    } else if (beams == 2) {
      line[1] = "作用荷重は縦梁の１方向で負担する。";
    } else if (beams == 3) {
      line[1] = "作用荷重は横梁の１方向で負担する。";
    }
  }
  for (int i = 1; i <= 4; ++i) Text("荷重負担" + std::to_string(i), line[static_cast<size_t>(i)]);
  Close();
  PrintDesignPolicy(policy);
  o_.PrinterNewSheet();
}

void Report::PrintDesignPolicy(int32_t offset) {
  if (!Allowable()) {
    Open("N113Seinou", true, offset);
  } else {
    Open("N113", true, offset);
    const std::string w = H().Type_Han <= 1 ? "のり枠" : "反力体";
    Text("Text1", "許容応力度設計法(仕様規定型)にて、" + w + "の安全性を検討する。");
    Text("Text2", w + "の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することによって確かめるものとする。");
    Text("Text3", "検討する" + w + "の応力度は次のとおりとする。");
    const int16_t t = H().Type_Han;
    Text("Oshinuki", t == 2 || t == 24 || t == 4 ? "・押し抜きせん断応力度" : "");
  }
  // The block is drawn without a new sheet; the caller starts the next.
  o_.PrinterEnd(false);
}

void Report::PrintShape() {
  const auto& p = P();
  const bool corr = p.PrnHosei == 2, doubly = p.PrnHaikin != 1, separate = p.PrnDanmen == 2;
  const int n = doubly ? (separate ? 3 : 4) : (separate ? 1 : 2);
  Open(std::string(p.PrnKouzou == 1 ? "N" : "NS") + "121" + (corr ? "e" : "") + "_" + std::to_string(n));
  UNum("Td", p.PrnTd, "##0.00", "###0.0");
  Text("枠1", S().BodyName + "の形状寸法");
  if (corr) {
    Num("ζ", p.PrnHoseiH, "#0.0");
    Num("φ", p.PrnHoseiV, "#0.0");
    UNum("Tddash", p.PrnTdDash, "##0.00", "###0.0");
  }
  const auto& W = p.PrnWakuKeijou;
  if (p.PrnKouzou == 1) {
    Num("l1n", W[1][1], "##0   ");
    Num("l2n", W[2][1], "##0   ");
    Num("l1", W[1][2], "0.00");
    Num("l2", W[2][2], "0.00");
  } else {
    Num("l1", W[1][5], "0.00");
    Num("l2", W[2][5], "0.00");
  }
  Num("l1a", W[1][3], "0.00");
  Num("l1b", W[1][4], "0.00");
  Num("l2a", W[2][3], "0.00");
  Num("l2b", W[2][4], "0.00");
  const std::string f = "###0   ";
  if (separate) {
    for (size_t k : {size_t{1}, size_t{2}}) {
      const std::string s = std::to_string(k);
      Num("b" + s, p.PrnB[k], f);
      Num("h" + s, p.PrnH[k], f);
      Num("d" + s, p.PrnD[k], f);
      if (doubly) Num("d" + s + "dash", p.PrnDdash[k], f);
    }
  } else {
    Num("b", p.PrnB[0], f);
    Num("h", p.PrnH[0], f);
    Num("d", p.PrnD[0], f);
    if (doubly) Num("ddash", p.PrnDdash[0], f);
  }
  ScriptL("エル");
  CloseSheet();
}

void Report::PrintAllowableStress() {
  const auto& p = P();
  Open("N123");
  const std::string& m = p.PrnWakuzai;
  Text("Titleσck", m + "の設計基準強度");
  Text("Titleσca", m + "の許容圧縮応力度");
  Text("Titleτca", m + "の許容せん断応力度");
  Text("Titleτoa", "鉄筋と" + m + "の許容付着応力度");
  UNum("σck", p.PrnSigmaCk, "##0    ", "#0.0  ");
  UNum("σca", p.PrnSigmaCa, "##0    ", "#0.0  ");
  UNum("τca", p.PrnTauCa, "#0.00 ", "0.000");
  UNum("τoa", p.PrnTauOa, "#0.0  ", "0.00 ");
  UNum("σsa", p.PrnSigmaSa, "###0    ", "##0.0  ");
  CloseSheet();
}

}  // namespace PrnNori

namespace PrnNori {

// ------------------------------------------------------------ loads

void Report::PrintLoads() {
  if (H().Kouzou == 0) PrintLoadsSupported();
  else PrintLoadsElastic();
}

void Report::PrintLoadsSupported() {
  const auto& p = P();
  const int16_t beams = p.PrnBuntan, v = p.PrnTypeLh, w = p.PrnTypeLw, perAnchor = p.PrnTypeW;
  std::string file;
  if (beams == 2) file = v == 1 ? "141_215" : "141_225";
  else if (beams == 3) file = w == 1 ? "141_317" : "141_327";
  else {
    const int row = v == 1 ? (w == 1 ? 1 : 2) : (w == 1 ? 3 : 4);
    file = "141_1" + std::to_string(row) + std::to_string(std::clamp<int>(perAnchor, 1, 4));
  }
  Open("N" + file);
  Chapter();
  Text("枠2", S().BodyName);
  Text("枠1", S().BodyName + "　");
  const auto& W = p.PrnWakuKeijou;
  if (beams == 1 || beams == 2) {
    Num("l1", W[1][2], "0.00");
    Num("l1a", W[1][3], "0.00");
    Num("l1b", W[1][4], "0.00");
    Num("l1n1", W[1][1], "#0");
    Num("l1n2", W[1][1], "#0");
    Num("lh", p.PrnLh, "#0.00");
  }
  if (beams == 1 || beams == 3) {
    Num("l2", W[2][2], "0.00");
    Num("l2a", W[2][3], "0.00");
    Num("l2b", W[2][4], "0.00");
    Num("l2n1", W[2][1], "#0");
    Num("l2n2", W[2][1], "#0");
    Num("lw", p.PrnLw, "#0.00");
  }
  const bool corr = p.PrnHosei == 2;
  Text("Td名", corr ? "Td'" : "Td");
  UNum("Td", corr ? p.PrnTdDash : p.PrnTd, "##0.00", "###0.0");
  if (perAnchor == 2) Num("b", p.PrnB[1] / 1000, "0.000");
  if (beams == 1 || beams == 2) UNum("w1", p.PrnW[1], "0.000", "#0.00");
  if (beams == 1 || beams == 3) UNum("w2", p.PrnW[2], "0.000", "#0.00");
  ScriptL("エル");
  CloseSheet();
}

void Report::PrintLoadsElastic() {
  const auto& p = P();
  const int16_t k = p.PrnKajuuBuntan;
  Open("NS141_" + std::to_string(std::clamp<int>(k + 1, 2, 4)));
  Chapter();
  Text("枠1", S().PlateWord);
  const bool corr = p.PrnHosei == 2;
  Text("Td名", corr ? "Td'" : "Td");
  UNum("Td", corr ? p.PrnTdDash : p.PrnTd, "##0.00", "###0.0");
  if (k == 1) {
    const double c = p.PrnInvBeta;
    const auto lim = [c](double a) { return a <= c ? a : c; };
    const auto& W = p.PrnWakuKeijou;
    Num("l1a", lim(W[1][3]), "#0.00");
    Num("l1b", lim(W[1][4]), "#0.00");
    Num("l2a", lim(W[2][3]), "#0.00");
    Num("l2b", lim(W[2][4]), "#0.00");
    Num("Dv", p.PrnDv, "0.000");
    Num("Dh", p.PrnDh, "0.000");
    Num("1／β", c, "#0.00");
    UNum("p1", p.PrnP[1], "##0.000", "###0.00");
    UNum("p2", p.PrnP[2], "##0.000", "###0.00");
  } else {
    UNum("p1", p.PrnP[1], "##0.000", "###0.00");
  }
  ScriptL("エル");
  CloseSheet();
}

// ------------------------------------------------------------ section forces

void Report::PrintSectionForces() {
  const auto& h = H();
  if (h.Kouzou == 0) {
    if (h.Buntan == 0 || h.Buntan == 1) PrintVerticalBeamForces();
    if (h.Buntan == 0 || h.Buntan == 2) PrintHorizontalBeamForces();
    if (h.Buntan == 0 && h.Type_Danmen == 0) PrintMmaxHosei();
    return;
  }
  if (h.Buntan != 0 || h.Type_Danmen != 0) return;
  if (h.KajuuBuntan == 0) {
    PrintElasticBeamMoments(1, 2);
    PrintElasticBeamShear(1);
    PrintElasticBeamMoments(2, 3);
    PrintElasticBeamShear(2);
    PrintMmaxHosei();
  } else {
    PrintElasticBeamMoments(0, 2);
    PrintElasticBeamShear(0);
  }
}

void Report::PrintVerticalBeamForces() { BeamForces(1); }
void Report::PrintHorizontalBeamForces() { BeamForces(2); }

void Report::BeamForces(int k) {
  const auto& p = P();
  const size_t b = static_cast<size_t>(k);
  const auto& W = p.PrnWakuKeijou;
  const double n = W[b][1], x = p.PrnSmaxX[b];
  const int col = n == 0 ? 1 : n == 1 ? 2 : n == 2 ? 3 : n == 3 ? 4 : 6;
  const int group = (k == 1 ? 1 : 3) + (x != 0 ? 1 : 0);
  Open("N142_" + std::to_string(group) + std::to_string(col));
  Chapter();
  const std::string f1 = "##0.000", f2 = "###0.00";
  if (n == 0) {
    UNum("MmaxA", p.PrnMmaxC[b], f1, f2);
    UNum("SmaxA", p.PrnSmaxC[b], f1, f2);
  } else if (n == 1) {
    UNum("MmaxC", p.PrnMmaxC[b], f1, f2);
    UNum("MmaxA", p.PrnMmaxA[b], f1, f2);
    UNum("SmaxA", p.PrnSmaxC[b], f1, f2);
    UNum("SmaxAdash", p.PrnSmaxA[b], f1, f2);
  } else {
    UNum("MmaxC", p.PrnMmaxC[b], f1, f2);
    UNum("MmaxA", p.PrnMmaxA[b], f1, f2);
    UNum("SmaxC", p.PrnSmaxC[b], f1, f2);
    UNum("SmaxA", p.PrnSmaxA[b], f1, f2);
  }
  // The longer overhang first.
  const double a = W[b][3], bo = W[b][4];
  const std::string d = std::to_string(k), first = "l" + d + "a", second = "l" + d + "b";
  const std::string za = k == 1 ? "1ａ" : "2ａ", zb = k == 1 ? "1ｂ" : "2ｂ";
  if (a < bo) {
    Num(first, bo, "#0.00");
    Num(second, a, "#0.00");
    Text("LsoeA", zb);
    Text("LsoeB", za);
    Text("AorB", "B");
  } else {
    Num(first, a, "#0.00");
    Num(second, bo, "#0.00");
    Text("LsoeA", za);
    Text("LsoeB", zb);
    Text("AorB", "A");
  }
  if (k == 1) {
    Num("l1", W[1][2], "#0.00");
    UNum("w1", p.PrnW[1], "##0.000", "#0.00");
  } else {
    Num("l2", W[2][2], "0.00");
    UNum("w2", p.PrnW[2], "0.000", "#0.00");
  }
  if (x != 0) Num("x", x, "0.000");
  UNum("Smax" + d, p.PrnSmax[b], f1, f2);
  UNum("Mmax" + d, p.PrnMmax[b], f1, f2);
  if (k == 2) {
    const bool only = p.PrnBuntan == 3;
    Text("段", only ? "１．" + FullWidthNumber(S().Chapter) + "．２ 最大曲げモーメント・最大せん断力" : "");
    Text("カッコ", only ? "(1)" : "(2)");
  }
  PrintCoefficientFractions(static_cast<int16_t>(k));
  ScriptL("エル");
  CloseSheet();
}

void Report::PrintMmaxHosei() {
  const auto& p = P();
  Open("N142_5");
  UNum("Mmax", p.PrnMmax[0], "##0.000", "###0.00");
  UNum("Smax", p.PrnSmax[0], "##0.000", "###0.00");
  PrintMmaxName();
  CloseSheet();
}

void Report::PrintElasticBeam() {
  const auto& p = P();
  if (p.PrnKouzou != 2) return;
  const bool si = Unit() == 2;
  Open(p.PrnJAv > 0 ? "NS124_2" : "NS124_4");
  Text("枠1", S().BodyName + "の設計条件");
  Text("soeji", H().Buntan == 0 ? std::string() : vb::CStr(H().Buntan));
  Text("項", H().Type_Han <= 1 && H().WakuCalcType == 0 ? "３" : "４");
  Text("フィールド", si ? "×10" : "");
  Text("乗", si ? "4" : "");
  Text("30", si ? "0.3" : "30");
  Text("Eべき乗", si ? "7" : "5");
  for (const char* f : {"Iべき乗", "I1べき乗", "I2べき乗"}) Text(f, si ? "-3" : "5");
  Num("K_1", p.PrnJiban, "###0.0");
  Num("E", p.PrnHariDan, "##0.0");
  Num("アルファ", p.PrnJAlfa, "#0");
  Num("アルファ_2", p.PrnJAlfa, "#0");
  UNum("E0", p.PrnJEo, "#####0", "#######0");
  UNum("E0_2", p.PrnJEo, "#####0", "#######0");
  for (const char* f : {"K_2", "K_3"}) {
    if (si) Num(f, p.PrnJiban * 10000, "#######0");
    else Num(f, p.PrnJiban, "###0.0");
  }
  UNum("Bv", p.PrnJBv, "##0.00", "0.0000");
  UNum("Av", p.PrnJAv, "#####0", "#0.0000");
  UNum("Av_2", p.PrnJAv, "#####0", "#0.0000");
  const double scale = si ? 1000 : 10;
  const std::string f = si ? "0.000" : "##0.0";
  const char* sfx[3] = {"", "1", "2"};
  for (size_t k = 0; k < 3; ++k) {
    Num(std::string("b") + sfx[k], p.PrnB[k] / scale, f);
    Num(std::string("h") + sfx[k], p.PrnH[k] / scale, f);
    Num(std::string("I") + sfx[k], p.PrnI[k], "#0.00");
    UNum(std::string("β") + sfx[k], p.PrnBeta[k], "0.0000", "##0.00");
  }
  CloseSheet();
}

void Report::PrintGroundBearing() {
  const auto& p = P();
  Open(p.PrnDanmen == 1 ? "N131_3" : "N131_4");
  UNum("qa", p.PrnSiji, "##0.0 ", "###0  ");
  const auto& W = p.PrnWakuKeijou;
  for (size_t k : {size_t{1}, size_t{2}}) {
    // A beam without spans is as long as its two overhangs.
    const double l = p.PrnKouzou == 1 ? (W[k][2] > 0 ? W[k][2] : W[k][3] + W[k][4]) : W[k][5];
    Num("l" + std::to_string(k), l, "0.00");
  }
  Num("b1", p.PrnB[1] / 1000, "0.000");
  Num("b2", p.PrnB[2] / 1000, "0.000");
  Num("A", p.PrnSekimen, "#0.00");
  Num("b", p.PrnB[0] / 1000, "0.000");
  UNum("Td", p.PrnHosei == 2 ? p.PrnTdDash : p.PrnTd, "##0.00", "###0.0");
  UNum("q", p.PrnQ, "##0.0", "###0");
  Verdict("比較1", "判定1", p.PrnQ, p.PrnSiji);
  PrintTdName();
  ScriptL("エル");
  CloseSheet();
}

void Report::PrintElasticBeamMoments(int16_t beam, int16_t section) {
  const auto& p = P();
  const size_t s = static_cast<size_t>(std::clamp<int>(beam, 0, 2));
  const size_t v = s == 0 ? 1 : s;  // selector 0 prints the values of beam 1
  const bool corr = H().MmaxHosei == 1, limit = H().MmaxHoseiLimit == 1;
  Open(std::string("NS142_") + (corr ? (limit ? "1" : "2") : "3"));
  Text("段", "１．" + FullWidthNumber(S().Chapter) + "．" + FullWidthNumber(section) + " " +
                (beam == 1 ? "縦" : beam == 2 ? "横" : ""));
  Text("枠1", S().PlateWord);
  UNum("p", p.PrnP[v], "##0.000", "###0.00");
  UNum("β", p.PrnBeta[v], "0.0000", "##0.00");
  const std::string f1 = "##0.000", f2 = "###0.00";
  UNum("Mmax", p.PrnMmaxHoseiMae[v], f1, f2);
  if (corr) {
    Num("hmm", p.PrnH[v], "###0");
    Num("hm", p.PrnH[v] / 1000, "0.000");
    if (limit) {
      UNum("ΔMdash", p.PrnMmaxHoseichiHari[v], f1, f2);
      UNum("ΔMdashdash", p.PrnMmaxHoseichi10[v], f1, f2);
      Text("比較1", prndata::CorrectionSign(p.PrnMmaxHoseichiHari[v], p.PrnMmaxHoseichi10[v]));
    }
    UNum("ΔM", p.PrnMmaxHoseichi[v], f1, f2);
    UNum("Mdashmax", p.PrnMmax[s], f1, f2);
  }
  CloseSheet();
}

void Report::PrintElasticBeamShear(int16_t beam) {
  const auto& p = P();
  const size_t s = static_cast<size_t>(std::clamp<int>(beam, 0, 2));
  const size_t v = s == 0 ? 1 : s;
  const double x = p.PrnSmaxX[v];
  Open(x != 0 ? "NS143_2" : "NS143_1");
  UNum("p", p.PrnP[v], "##0.000", "###0.00");
  if (x != 0) {
    Num("x", x, "0.000");
    Num("β", Unit() == 1 ? p.PrnBeta[v] * 100 : p.PrnBeta[v], "##0.00");
  }
  UNum("Smax", p.PrnSmax[s], "##0.000", "###0.00");
  CloseSheet();
}

// ------------------------------------------------------------ formula labels

void Report::PrintMmaxName() { Text("Mmax名", H().MmaxHosei == 1 && H().Kouzou == 1 ? "M'max" : "Mmax"); }

void Report::PrintTdName() { Text("Td名", H().Hosei == 0 ? "Td" : "Td'"); }

void Report::PrintCoefficientFractions(int16_t direction) {
  const double n = P().PrnWakuKeijou[static_cast<size_t>(direction == 2 ? 2 : 1)][1];
  const int row = n == 2 ? 0 : n == 3 ? 1 : 2;
  static const int mmax[3][3][2] = {{{1, 8}, {1, 10}, {1, 8}}, {{1, 10}, {1, 10}, {1, 10}}, {{1, 9}, {1, 10}, {3, 28}}};
  static const int smax[3][3][2] = {{{5, 8}, {3, 5}, {5, 8}}, {{3, 5}, {3, 5}, {3, 5}}, {{3, 5}, {3, 5}, {17, 28}}};
  const int16_t tm = H().Type_Mmax, ts = H().Type_Smax;
  if (tm >= 0 && tm <= 2) {
    Num("Mnume", mmax[row][tm][0], "#0");
    Num("Mdeno", mmax[row][tm][1], "#0");
  }
  if (ts >= 0 && ts <= 2) {
    Num("Snume", smax[row][ts][0], "#0");
    Num("Sdeno", smax[row][ts][1], "#0");
  }
}

// ------------------------------------------------------------ stress checks

void Report::PrintStressChecks() {
  if (!Allowable()) {
    PrintLimitStateChecks();
    return;
  }
  // The print values: the ZIVOV report sets its own variant before the call.
  const int16_t beams = P().PrnBuntan, sections = P().PrnDanmen;
  if (beams == 1 && sections == 1) {
    PrintBeamStressChecks(0, 1);
  } else if (beams == 1 && sections == 2) {
    PrintBeamStressChecks(1, 0);
    ++S().Chapter;
    PrintBeamStressChecks(2, 0);
  } else if (beams == 2) {
    PrintBeamStressChecks(1, 0);
  } else if (beams == 3) {
    PrintBeamStressChecks(2, 0);
  }
}

void Report::Verdict(const std::string& cmp, const std::string& verdict, double v, double a) {
  const bool out = v > a;
  Text(cmp, out ? "＞" : "≦");
  Text(verdict, out ? "OUT" : "OK");
}

void Report::PrintBeamStressChecks(int16_t direction, int16_t same) {
  const auto& p = P();
  const size_t i = static_cast<size_t>(std::clamp<int>(direction, 0, 2));
  const std::string& m = p.PrnWakuzai;
  const bool grav = Unit() == 1;
  const std::string title = std::string("（") + (direction == 1 ? "縦" : "横") + "梁）";
  const auto cm = [&](const std::string& f, double mm) {
    if (grav) Num(f, mm / 10, "##0.0");
    else Num(f, mm, "###0");
  };
  int32_t next = 0;
  if (H().Type_Haikin == 0) {
    Open("N152_1");
    Text("枠1", same != 0 ? std::string() : title);
    Chapter();
    Num("b", p.PrnB[i], "###0");
    Num("d", p.PrnD[i], "###0");
    Num("h", p.PrnH[i], "###0");
    Text("引張鉄筋径", p.PrnBarName[i]);
    Num("引張本数", p.PrnBarCount[i], "#0");
    UNum("As", p.PrnAs[i], "##0.000", "###0.0");
    UNum("引張as", p.PrnAst[i], "#0.0000", "###0.00");
    Num("p", p.PrnRatioP[i], "0.0000");
    Num("k", p.PrnK[i], "0.000");
    Num("j", p.PrnJ[i], "0.000");
    Num("m", p.PrnM[i], "#0.00");
    CloseSheet();
    Open("N152_3");
    Num("b", p.PrnB[i], "###0");
    Num("d", p.PrnD[i], "###0");
    UNum("As", p.PrnAs[i], "##0.000", "###0.0");
    Num("j", p.PrnJ[i], "0.000");
    Num("m", p.PrnM[i], "#0.00");
    UNum("Mmax", p.PrnMmax[i], "##0.000", "###0.00");
    Text("べき乗", grav ? "5" : "6");
    UNum("σs", p.PrnSigmaS[i], "###0.0", "##0.0");
    UNum("σsa", p.PrnSigmaSa, "###0", "##0.0");
    Verdict("比較1", "判定1", p.PrnSigmaS[i], p.PrnSigmaSa);
    Text("Titleσc", m + "の圧縮応力度");
    UNum("σc", p.PrnSigmaC[i], "##0.0", "#0.00");
    UNum("σca", p.PrnSigmaCa, "##0", "#0.0");
    Verdict("比較2", "判定2", p.PrnSigmaC[i], p.PrnSigmaCa);
    PrintMmaxName();
    Close();
    next = 8500;
  } else {
    Open("N152_2");
    if (same == 0) Text("枠1", title);
    Chapter();
    Num("b", p.PrnB[i], "###0");
    Num("d", p.PrnD[i], "###0");
    Num("h", p.PrnH[i], "###0");
    Num("ddash", p.PrnDdash[i], "###0");
    Text("圧縮鉄筋径", p.PrnCompBarName[i]);
    Num("圧縮本数", p.PrnCompBarCount[i], "#0");
    UNum("Asdash", p.PrnAsdash[i], "##0.000", "###0.0");
    UNum("圧縮as", p.PrnAsc[i], "#0.0000", "###0.00");
    Text("引張鉄筋径", p.PrnBarName2[i]);
    Num("引張本数", p.PrnBarCount2[i], "#0");
    UNum("As", p.PrnAs2[i], "##0.000", "###0.0");
    UNum("引張as", p.PrnAst[i], "#0.0000", "###0.00");
    Num("比率", p.PrnAs2[i] != 0 ? p.PrnAsdash[i] / p.PrnAs2[i] : 0, "0.00");
    Num("pdash", p.PrnRatioPdash[i], "0.0000");
    Num("p", p.PrnRatioP2[i], "0.0000");
    Num("k", p.PrnK[i], "0.000");
    Num("j", p.PrnJ[i], "0.000");
    UNum("x", p.PrnX[i], "#0.00", "##0.0");
    CloseSheet();
    Open("N153_1");
    Text("Titleσc", m + "の圧縮応力度");
    cm("b", p.PrnB[i]);
    cm("d", p.PrnD[i]);
    cm("ddash", p.PrnDdash[i]);
    UNum("Mmax", p.PrnMmax[i], "##0.000", "###0.00");
    Num("p", p.PrnRatioP2[i], "0.0000");
    Num("pdash", p.PrnRatioPdash[i], "0.0000");
    Num("k", p.PrnK[i], "0.000");
    Num("j", p.PrnJ[i], "0.000");
    Text("べき乗", grav ? "5" : "6");
    UNum("σc", p.PrnSigmaC[i], "##0.0", "#0.00");
    UNum("σca", p.PrnSigmaCa, "##0", "#0.0");
    Verdict("比較1", "判定1", p.PrnSigmaC[i], p.PrnSigmaCa);
    UNum("σsdash", p.PrnSigmaSdash[i], "###0.0", "##0.00");
    UNum("σs", p.PrnSigmaS[i], "####0.0", "###0.0");
    UNum("σsa", p.PrnSigmaSa, "###0", "##0.0");
    Verdict("比較2", "判定2", p.PrnSigmaS[i], p.PrnSigmaSa);
    PrintMmaxName();
    Close();
    next = 16500;
  }
  const bool stirrups = !PrnNoriTrim(p.PrnStirrupName[i]).empty();
  const int form = H().Type_SendanOuryoku == 0 ? (stirrups ? 1 : 2) : (stirrups ? 3 : 4);
  Open("N15X_" + std::to_string(form), true, next);
  Text("Titleτc", m + "のせん断応力度");
  Text("Titleτo", "鉄筋と" + m + "の付着応力度");
  cm("b", p.PrnB[i]);
  cm("d", p.PrnD[i]);
  UNum("Smax", p.PrnSmax[i], "##0.000", "###0.00");
  Text("べき乗", "3");
  Num("j", p.PrnJ[i], "0.000");
  UNum("τc", p.PrnTauC[i], "#0.00", "0.000");
  UNum("τca", p.PrnTauCa, "#0.00", "0.000");
  Verdict("比較1", "判定1", p.PrnTauC[i], p.PrnTauCa);
  UNum("U", p.PrnU[i], "#0.0", "###0");
  Num("本数", p.PrnBarCount[i], "#0");
  UNum("τo", p.PrnTauO[i], "#0.00", "0.000");
  UNum("τoa", p.PrnTauOa, "#0.0", "0.00");
  Verdict("比較2", "判定2", p.PrnTauO[i], p.PrnTauOa);
  CloseSheet();
  if (!stirrups) return;
  Open(H().Type_Sendan == 0 ? "N15y_1" : "N15y_2");
  Chapter();
  Text("段", "３");
  Text("TitleSc", m + "の負担するせん断力");
  cm("b", p.PrnB[i]);
  cm("d", p.PrnD[i]);
  UNum("τca", p.PrnTauCa, "#0.00", "0.000");
  Num("j", p.PrnJ[i], "0.000");
  UNum("Sc", p.PrnSc[i], "####0.0", "#####0");
  UNum("Smax", p.PrnSmax[i], "##0.000", "###0.00");
  Text("べき乗", "3");
  UNum("Sv", p.PrnSv[i], "####0.0", "#####0");
  // No arrangement fits (the screen's "配置不可"): the page says so and
  // passes nothing; the empty areas (0 ≧ 0) prove no shear capacity.
  const bool placed = p.PrnStirrupFound[i] != 0;
  if (placed) Num("Sp", p.PrnStirrupPitch[i], "#0");
  else Text("Sp", "－");
  UNum("σsa", p.PrnSigmaSa, "###0", "##0.0");
  UNum("asbar", p.PrnAsbarReq[i], "#0.0000", "###0.00");
  Text("鉄筋径", p.PrnStirrupName[i]);
  UNum("as", p.PrnAsReq[i], "##0.0000", "####0.00");
  Num("本数", p.PrnStirrupFound[i], "#0");
  UNum("As", p.PrnStirrupArea[i], "##0.0000", "####0.00");
  const bool enough = placed && p.PrnStirrupArea[i] >= p.PrnAsbarReq[i];
  Text("比較1", !placed ? "" : enough ? "≧" : "＜");
  Text("判定1", !placed ? "配置不可" : enough ? "OK" : "OUT");
  CloseSheet();
}

}  // namespace PrnNori
