#include "reaction/report/PrnData.h"

#include <cmath>
#include <cstdlib>

#include "reaction/design/HanDesign.h"

namespace prndata {

namespace {

double D(float v) { return static_cast<double>(v); }
int16_t Plus1(int16_t v) { return static_cast<int16_t>(v + 1); }

// Index 0 copies beam 1 for sources that hold only the two beams.
Beam3 FromBeams(const std::array<float, 3>& a) { return {D(a[1]), D(a[1]), D(a[2])}; }
// Sources with their own index 0.
Beam3 From012(const std::array<float, 3>& a) { return {D(a[0]), D(a[1]), D(a[2])}; }

template <typename F>
Beam3 PerBeam(const std::array<hanresults::typPrnHari, 2>& w, F f) {
  return {static_cast<double>(f(w[0])), static_cast<double>(f(w[0])), static_cast<double>(f(w[1]))};
}
template <typename F>
std::array<std::string, 3> PerBeamText(const std::array<hanresults::typPrnHari, 2>& w, F f) {
  return {f(w[0]), f(w[0]), f(w[1])};
}

int16_t Flag(bool b) { return b ? int16_t{-1} : int16_t{0}; }

}  // namespace

double CandidateSpacing(const std::string& text) {
  size_t a = text.find_first_not_of(' ');
  size_t b = text.find_last_not_of(' ');
  const std::string trimmed = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
  if (text.empty() || trimmed == "配置不可") return 0;
  const std::string head = text.substr(0, text.find('('));
  // Read a decimal number from the start, blanks skipped; no number gives 0.
  std::string digits;
  bool dot = false, any = false;
  size_t i = 0;
  while (i < head.size() && (head[i] == ' ' || head[i] == '\t')) ++i;
  if (i < head.size() && (head[i] == '+' || head[i] == '-')) digits += head[i++];
  for (; i < head.size(); ++i) {
    const char c = head[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
    } else if (c == '.' && !dot) {
      digits += c;
      dot = true;
    } else {
      break;
    }
  }
  return any ? std::strtod(digits.c_str(), nullptr) : 0;
}

int16_t RoundHalfEven(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

void LoadPrintData(const PrintSources& src, PrnValues& p) {
  const typHanInf& h = *src.han;
  const typHan2Inf& h2 = *src.han2;
  const auto& w = *src.beams;

  // 1. The load-sharing section.
  const size_t s0 = h.Buntan == 2 ? 2 : 1;

  // 2. Identification and switches.
  p.PrnChikumei = h.Chikumei;
  p.PrnSokusenmei = h.Sokusenmei;
  p.PrnBikou = h.Bikou;
  p.PrnHanType = Plus1(h.Type_Han);
  p.PrnWakuzai = hancalc::GetWakuzaiName(h.Type_Han, h.FukitukeZai);
  p.PrnIsSiji = h.IsSiji != 0;
  p.PrnTd = D(h.SekkeiAnchor);
  p.PrnTdDash = D(h.HoseiAnchor);
  p.PrnHosei = Plus1(h.Hosei);
  p.PrnHoseiH = D(h.Hosei_H);
  p.PrnHoseiV = D(h.Hosei_V);
  p.PrnKouzou = Plus1(h.Kouzou);
  p.PrnHaikin = Plus1(h.Type_Haikin);
  p.PrnBuntan = Plus1(h.Buntan);
  p.PrnDanmen = Plus1(h.Type_Danmen);

  // 3. Frame shape, then τpa.
  for (size_t b = 1; b <= 2; ++b)
    for (size_t k = 1; k <= 5; ++k) p.PrnWakuKeijou[b][k] = D(h.WakuKeijou[k][b]);
  p.PrnTaupa = D(h.Kyoyou[1][4]);

  // 4. Sections and the elastic-foundation constants.
  const auto section = [&](size_t k) -> Beam3 {
    return {D(h.DanmenKeijou[k][s0]), D(h.DanmenKeijou[k][1]), D(h.DanmenKeijou[k][2])};
  };
  p.PrnB = section(1);
  p.PrnH = section(2);
  p.PrnD = section(3);
  p.PrnDdash = section(4);
  p.PrnJiban = D(h.Jiban);
  p.PrnHariDan = D(h.HariDan);
  p.PrnI = section(5);
  p.PrnBeta = section(6);

  // 5. Loads, ground bearing.
  p.PrnTypeLh = Plus1(h.Type_lh);
  p.PrnTypeLw = Plus1(h.Type_lw);
  p.PrnTypeW = Plus1(h.Type_w);
  p.PrnLh = D(h.lh);
  p.PrnLw = D(h.lw);
  p.PrnW = From012(h.w);
  p.PrnSA = D(h.S_A);
  p.PrnSAA = D(h.S_AA);
  p.PrnMenseki = Plus1(h.Type_Menseki);
  p.PrnKajuuBuntan = Plus1(h.KajuuBuntan);
  p.PrnP = FromBeams(h.p);
  p.PrnDv = D(h.BuntanRitsu[1]);
  p.PrnDh = D(h.BuntanRitsu[2]);
  p.PrnMmaxX = D(h.MmaxX[1]);
  p.PrnSiji = D(h.Siji);
  p.PrnQ = D(h.q);
  p.PrnSekimen = D(h.Sekimen);
  p.PrnSendanOuryoku = Plus1(h.Type_SendanOuryoku);

  // 6. Allowable values, section forces, required steel.
  p.PrnSigmaCk = D(h.Shiatsu[1][1]);
  p.PrnSigmaCa = D(h.Kyoyou[1][2]);
  p.PrnTauCa = D(h.Kyoyou[1][3]);
  p.PrnTauOa = D(h.Kyoyou[1][5]);
  p.PrnSigmaSa = D(h.Kyoyou[1][6]);
  p.PrnSmaxX = FromBeams(h.SmaxX);
  p.PrnMmax = From012(h.Mmax);
  p.PrnSmax = From012(h.Smax);
  p.PrnAsbar = FromBeams(h.As1);
  p.PrnAsdashbar = FromBeams(h.As2);
  p.PrnMmaxHosei = h.MmaxHosei;
  p.PrnMmaxHoseiLimit = h.MmaxHoseiLimit;

  // 7. Bearing stress and anchor plate.
  p.PrnShiatsuU = D(h.Shiatsu[1][2]);
  p.PrnShiatsuD = D(h.Shiatsu[1][3]);
  p.PrnSb = D(h.S_Sb);
  p.PrnSba = D(h.S_Sba);
  p.PrnSba1 = D(h.S_Sba1);
  p.PrnSba2 = D(h.S_Sba2);
  p.PrnPIsCalc = h.PIsCalc != 0;
  p.PrnPPlate = Plus1(h.PPlate);
  p.PrnPHaba = D(h.PHaba);
  p.PrnPNut = D(h.PNut);
  p.PrnPAna = D(h.PAna);
  p.PrnPp = D(h.P_p);
  p.PrnPM = D(h.P_M);
  p.PrnPAtsusa = D(h.PAtsusa);
  p.PrnPtd = D(h.P_td);
  p.PrnPlateSigmaSa = D(h.P_Ssa);
  p.PrnPlateTauSa = D(h.P_Tsa);
  p.PrnPSs = D(h.P_Ss);

  // 8. Support and span forces.
  p.PrnMmaxC = FromBeams(h.mmaxc);
  p.PrnMmaxA = FromBeams(h.mmaxa);
  p.PrnSmaxC = FromBeams(h.smaxc);
  p.PrnSmaxA = FromBeams(h.smaxa);

  // 9. Bar-design results of the two beams.
  p.PrnBarName = PerBeamText(w, [](const auto& r) { return r.TekkinName; });
  p.PrnBarCount = PerBeam(w, [](const auto& r) { return r.TekkinNum; });
  p.PrnAs = PerBeam(w, [](const auto& r) { return r.TekkinAs; });
  p.PrnBarName2 = p.PrnBarName;
  p.PrnBarCount2 = p.PrnBarCount;
  p.PrnAs2 = p.PrnAs;
  p.PrnCompBarName = PerBeamText(w, [](const auto& r) { return r.TekkinName2; });
  p.PrnCompBarCount = PerBeam(w, [](const auto& r) { return r.TekkinNum2; });
  p.PrnAsdash = PerBeam(w, [](const auto& r) { return r.TekkinAs2; });
  p.PrnAst = PerBeam(w, [](const auto& r) { return r.TekkinMenseki; });
  p.PrnAsc = PerBeam(w, [](const auto& r) { return r.TekkinMenseki2; });
  p.PrnSigmaS = PerBeam(w, [](const auto& r) { return r.SigmaS; });
  p.PrnSigmaSdash = PerBeam(w, [](const auto& r) { return r.SigmaS2; });
  p.PrnSigmaC = PerBeam(w, [](const auto& r) { return r.SigmaC; });
  p.PrnTauC = PerBeam(w, [](const auto& r) { return r.TauC; });
  p.PrnTauO = PerBeam(w, [](const auto& r) { return r.TauO; });
  p.PrnStirrupName = PerBeamText(w, [](const auto& r) { return r.StirrupName; });
  p.PrnStirrupFound = PerBeam(w, [](const auto& r) { return r.StirrupNum; });
  p.PrnAsReq = PerBeam(w, [](const auto& r) { return r.StirrupMenseki; });
  p.PrnStirrupPitch = PerBeam(w, [](const auto& r) { return r.StirrupPitch; });
  p.PrnSc = PerBeam(w, [](const auto& r) { return r.ShearSc; });
  p.PrnSv = PerBeam(w, [](const auto& r) { return r.ShearSs; });
  p.PrnAsbarReq = PerBeam(w, [](const auto& r) { return r.StirrupAwReq; });
  // Section factors: p of double reinforcement, p (single) and p' (double),
  // k, j, m; then x.
  p.PrnRatioP2 = PerBeam(w, [](const auto& r) { return r.Keisuu[0]; });
  p.PrnRatioP = PerBeam(w, [](const auto& r) { return r.Keisuu[1]; });
  p.PrnRatioPdash = p.PrnRatioP;
  p.PrnK = PerBeam(w, [](const auto& r) { return r.Keisuu[2]; });
  p.PrnJ = PerBeam(w, [](const auto& r) { return r.Keisuu[3]; });
  p.PrnM = PerBeam(w, [](const auto& r) { return r.Keisuu[4]; });
  p.PrnX = PerBeam(w, [](const auto& r) { return r.Keisuu6; });
  p.PrnStressOK = {Flag(w[0].IsOK), Flag(w[0].IsOK), Flag(w[1].IsOK)};
  p.PrnShearNote = {Flag(w[0].IsStirrupShear), Flag(w[0].IsStirrupShear), Flag(w[1].IsStirrupShear)};

  // 10. Moment corrections.
  p.PrnMmaxHoseiMae = FromBeams(h.MmaxHoseiMae);
  p.PrnMmaxHoseichiHari = FromBeams(h.MmaxHoseichiHari);
  p.PrnMmaxHoseichi10 = FromBeams(h.MmaxHoseichi10);
  p.PrnMmaxHoseichi = FromBeams(h.MmaxHoseichi);

  // 11. Bar perimeter, stirrup area, plate checks.
  p.PrnU = PerBeam(w, [](const auto& r) { return r.TekkinShuuchou; });
  for (size_t j = 0; j < 3; ++j) {
    const auto& r = w[j == 2 ? 1 : 0];
    p.PrnStirrupArea[j] = static_cast<double>(static_cast<float>(r.StirrupNum) * r.StirrupMenseki);
  }
  p.PrnKTBAs = D(h.PKTB_As);
  p.PrnKTBTau = D(h.PKTB_Tau);
  p.PrnKTBM = D(h.PKTB_M);
  p.PrnKTBZ = D(h.PKTB_Z);
  p.PrnKTBSigma = D(h.PKTB_Sigma);
  p.PrnPSayou = h.PSayou;
  p.PrnPPoason = h.PPoason;
  p.PrnPAncplateAna = h.PAncplateAna;
  p.PrnPPs = h.P_Ps;
  p.PrnPMaxMr = h.P_MaxMr;
  p.PrnPMaxMt = h.P_MaxMt;
  p.PrnPMaxMrR = h.P_MaxMrR;
  p.PrnPMaxMtR = h.P_MaxMtR;
  p.PrnPNeedh = h.p_Needh;

  // 12. Candidate tables: only those of the reinforcement kind in use.
  const bool doubly = h.Type_Haikin != 0;
  for (size_t i = 1; i <= 12; ++i) {
    for (size_t j = 0; j < 3; ++j) {
      const hanresults::typPrnHariList& r = w[j == 2 ? 1 : 0].List[i];
      if (doubly) {
        p.PrnListBarNameD[i][j] = r.Tekkin1;
        p.PrnListBarCountD[i][j] = r.Num1;
        p.PrnListAsD[i][j] = r.As1;
        p.PrnListBarName2[i][j] = r.Tekkin2;
        p.PrnListBarCount2[i][j] = r.Num2;
        p.PrnListAs2[i][j] = r.As2;
        p.PrnListSigmaSdash[i][j] = r.SigmaS2;
      } else {
        p.PrnListBarName1[i][j] = r.Tekkin;
        p.PrnListBarCount1[i][j] = r.Num;
        p.PrnListAs1[i][j] = r.As;
      }
      p.PrnListSigmaS[i][j] = r.SigmaS;
      p.PrnListSigmaC[i][j] = r.SigmaC;
      p.PrnListTauC[i][j] = r.TauC;
      p.PrnListTauO[i][j] = r.TauO;
      p.PrnListStirrupName[i][j] = r.Stirrup;
      p.PrnListStirrupPitch[i][j] = CandidateSpacing(r.StirrupPitch);
      p.PrnListShearNote[i][j] = Flag(r.IsShear);
      p.PrnListOK[i][j] = Flag(r.IsOK);
    }
  }

  // 13. Precast product, selected section, second frame set, punching shear,
  // ZIVOV, texts, subgrade reaction, variants, lap joints, limit state.
  const hanresults::NijiReportValues& n = *src.niji;
  p.PrnNiji1 = n.Ta;
  p.PrnNiji2 = n.A;
  p.PrnNiji3 = n.AfterTa;
  p.PrnNiji5 = n.Col4;
  p.PrnNijiSize = {n.Col1, n.Col2};
  p.PrnHSel = D(h.DanmenKeijou[2][s0]);
  p.PrnBSel = D(h.DanmenKeijou[1][s0]);
  p.PrnL1 = D(h.WakuKeijou[5][1]);
  p.PrnL2 = D(h.WakuKeijou[5][2]);
  p.PrnL1a = D(h.WakuKeijou[3][1]);
  p.PrnL1b = D(h.WakuKeijou[4][1]);
  p.PrnL2a = D(h.WakuKeijou[3][2]);
  p.PrnL2b = D(h.WakuKeijou[4][2]);
  p.PrnOup = D(h.O_up);
  p.PrnOTp = D(h.O_Tp);
  p.PrnNodeCount = (D(h.WakuKeijou[1][1]) + 1) * (D(h.WakuKeijou[1][2]) + 1);
  const ZivovReportValues& z = *src.zivov;
  p.PrnZivov0 = z.Value[1];
  p.PrnZivov1 = z.Value[2];
  p.PrnZivovMmax = z.Value[4];
  p.PrnZivovSmax = z.Value[5];
  p.PrnZivovSigmaS = z.Value[6];
  p.PrnZivovTauS = z.Value[7];
  p.PrnZivovN = z.Value[8];
  p.PrnZivovU = z.Value[9];
  p.PrnZivovM = z.Value[10];
  p.PrnZivovT = z.Value[11];
  p.PrnZivovI = z.Value[12];
  p.PrnZivovK = z.Value[13];
  p.PrnZivovJ = z.Value[14];
  p.PrnZivovRCL = z.Value[15];
  p.PrnZivovAsp = z.Value[16];
  p.PrnZivovWt = z.Value[17];
  p.PrnGSigmaSa = D(h.G_Ouryokudo[1][1]);
  p.PrnGTauSa = D(h.G_Ouryokudo[2][1]);
  p.PrnGTL = D(h.G_TL);
  p.PrnGTLX = static_cast<double>(h.G_TL_X);
  p.PrnRCPlateName = z.RCPlateName;
  p.PrnBasePlateName = z.BasePlateName;
  p.PrnSillPlateName = z.SillPlateName;
  p.PrnBarD16 = RoundHalfEven(src.barD16Phai);
  p.PrnHanTitle = h.Han_Title;
  p.PrnNijiType = n.Series;
  p.PrnNijiKikaku = n.SizeName;
  p.PrnJAv = D(h.J_Av);
  p.PrnJBv = D(h.J_Bv);
  p.PrnJEo = D(h.J_Eo);
  p.PrnJAlfa = D(h.J_Alfa);
  p.PrnHarihaba = Plus1(h.Type_Harihaba);
  p.PrnSendan = Plus1(h.Type_Sendan);
  p.PrnTypeMmax = Plus1(h.Type_Mmax);
  p.PrnTypeSmax = Plus1(h.Type_Smax);
  p.PrnKasouB = D(src.kasouB);
  p.PrnInvBeta = D(src.invBeta);
  p.PrnLapPhi = PerBeam(w, [](const auto& r) { return r.TekkinKei; });
  p.PrnLapLd = PerBeam(w, [](const auto& r) { return r.TeichakuNaga; });
  if (src.seinouKeisuu) p.PrnSeinouKeisuu = src.seinouKeisuu;
  if (src.resSeinouItem) p.PrnResSeinouItem = src.resSeinouItem;
  if (src.resSeinouList) p.PrnResSeinouList = src.resSeinouList;
  if (src.resSeinou) {
    const CResSeinou& r = *src.resSeinou;
    p.PrnResWakuInf = r.WakuInfo;
    p.PrnMdashMoment = r.Mdash_Moment;
    p.PrnVdashSendan = r.Vdash_Sendan;
    p.PrnMdashMageHibi = r.Mdash_MageHibi;
    p.PrnVdashSendanHibi = r.Vdash_SendanHibi;
    p.PrnMdMoment = r.Md_Moment;
    p.PrnVdSendan = r.Vd_Sendan;
    p.PrnMdMageHibi = r.Md_MageHibi;
    p.PrnVdSendanHibi = r.Vd_SendanHibi;
  }
  p.PrnZivovDType = h2.Zivov_dType;
  p.PrnZivovC = h2.Zivov_c;
}

}  // namespace prndata
