// Print values of three slope frames for the Word report tests: a
// cast-in-place frame and a sprayed frame designed by allowable stress, and
// a frame verified by the limit-state method, with the delivered templates.
#pragma once

#include <memory>
#include <string>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/word/Word.h"
#include "reaction/report/PrnNoriDoc.h"
#include "reaction/tables/basKikaku.h"

namespace framefix {

// Builds the inputs of one Word report of a slope frame and runs the report writer on them.
// Constructing a Frame gives the cast-in-place frame; Sprayed or LimitState then overwrites what
// differs, so either is called before Write. Write hands the frame's input to PrnNoriDoc and
// returns the text, outcome and missing names. The input points at p and st of the same object, so
// a Frame has to stay where it was built: a copy would still print the first one's values.
struct Frame {
  prndata::PrnValues p;
  prndata::ReportState st;
  PrnNoriDoc::DocInput in;
  basKikaku::KikakuTables bars;
  // Starts empty and reaches the print values only when LimitState has filled it, so a frame
  // designed by allowable stress carries no limit-state result.
  std::shared_ptr<CResSeinouItem> item = std::make_shared<CResSeinouItem>();

  Frame() {
    // Unit 2 is the SI system: the anchor force below is in kN, the section sizes in mm and the
    // stresses in N/mm².
    st.Unit = 2;
    st.Kind = 1;
    in.p = &p;
    in.st = &st;
    in.typeHan = 0;
    in.wakuCalcType = 1;
    in.stirrupSelect = true;
    auto& v = p;
    v.PrnChikumei = "北地区";
    v.PrnSokusenmei = "No.12";
    v.PrnBikou = "のり面対策";
    // The print value is the frame type plus one, so it must move together with in.typeHan: 0 goes
    // with 1 here, 1 goes with 2 in Sprayed.
    v.PrnHanType = 1;
    v.PrnWakuzai = "コンクリート";
    v.PrnIsSiji = true;
    v.PrnHosei = 1;
    v.PrnKouzou = 1;
    v.PrnHaikin = 1;
    v.PrnBuntan = 1;
    v.PrnDanmen = 1;
    v.PrnSendanOuryoku = 1;
    v.PrnTypeLh = v.PrnTypeLw = 1;
    v.PrnTypeW = 1;
    v.PrnKajuuBuntan = 1;
    v.PrnTd = 300;
    v.PrnTdDash = 300;
    // two spans of 2.5 m each way, ends 0.5 and 0.8 m
    for (int b : {1, 2}) {
      v.PrnWakuKeijou[b][1] = 2;
      v.PrnWakuKeijou[b][2] = 2.5;
      v.PrnWakuKeijou[b][3] = 0.5;
      v.PrnWakuKeijou[b][4] = 0.8;
      // The whole beam length follows from the four values above: 2 x 2.5 + 0.5 + 0.8 = 6.3. PrnLh
      // and PrnLw repeat it and the distributed load is divided by their sum, so a changed span
      // has to be carried through all of them.
      v.PrnWakuKeijou[b][5] = 6.3;
    }
    v.PrnB = {300, 300, 300};
    v.PrnH = {300, 300, 300};
    v.PrnD = {230, 230, 230};
    v.PrnDdash = {70, 70, 70};
    v.PrnLh = v.PrnLw = 6.3;
    v.PrnW = {23.81, 23.81, 23.81};  // Td / (lh + lw) = 300 / 12.6
    // The governing moment and shear repeat the larger of the C and A values below: 29.76 against
    // 15.24 and 71.43 against 38.1.
    v.PrnMmax = {29.76, 29.76, 29.76};
    v.PrnSmax = {71.43, 71.43, 71.43};
    v.PrnMmaxC = {5.95, 5.95, 15.24};
    v.PrnMmaxA = {29.76, 29.76, 29.76};
    v.PrnSmaxC = {38.1, 38.1, 38.1};
    v.PrnSmaxA = {71.43, 71.43, 71.43};
    v.PrnTypeMmax = 1;
    v.PrnTypeSmax = 1;
    v.PrnSigmaCk = 18;
    v.PrnSigmaCa = 6;
    v.PrnTauCa = 0.33;
    v.PrnTauOa = 1.2;
    v.PrnSigmaSa = 180;
    v.PrnAsbar = {783.5, 783.5, 783.5};
    v.PrnSiji = 200;
    // Anchor force over contact area: 300 / 2.6 = 115.38, rounded up to 115.4, which stays below
    // the 200 of PrnSiji.
    v.PrnQ = 115.4;
    v.PrnSekimen = 2.6;
    for (int i : {0, 1, 2}) {
      v.PrnBarName[i] = v.PrnBarName2[i] = "D19";
      v.PrnBarCount[i] = v.PrnBarCount2[i] = 3;
      // Three D19 of 286.5 mm² give 859.5, and the steel ratio is 859.5 / (300 x 230) = 0.012457.
      // Name, count, both areas and ratio belong together, as nothing here computes them.
      v.PrnAs[i] = v.PrnAs2[i] = 859.5;
      v.PrnAst[i] = 286.5;
      v.PrnRatioP[i] = 0.012457;
      v.PrnK[i] = 0.4363;
      v.PrnJ[i] = 0.8546;
      v.PrnM[i] = 10.55;
      v.PrnSigmaS[i] = 176.2;
      v.PrnSigmaC[i] = 5.71;
      v.PrnTauC[i] = 1.211;
      v.PrnTauO[i] = 1.016;
      v.PrnU[i] = 180;
      v.PrnStirrupName[i] = "D13";
      v.PrnStirrupPitch[i] = 150;
      v.PrnStirrupFound[i] = 2;
      v.PrnAsReq[i] = 126.7;
      v.PrnStirrupArea[i] = 253.4;
      v.PrnAsbarReq[i] = 210.37;
      v.PrnSc[i] = 19464;
      v.PrnSv[i] = 51966;
      v.PrnStressOK[i] = 1;
      v.PrnShearNote[i] = 1;
      v.PrnLapPhi[i] = 19;
      v.PrnLapLd[i] = 720;
    }
    v.PrnMenseki = 1;
    v.PrnShiatsuU = 200;
    v.PrnShiatsuD = 90;
    // A = 300 x 300 = 90000 (box-out not deducted), Aa = 200² − π 90² / 4
    // = 33638; σba1 = (0.25 + 0.05 x 90000 / 33638) x 18 = 6.907 -> 6.90,
    // σba2 = 9.0; σb = 300e3 / 33638 = 8.918 -> 8.92 (rounded up).
    v.PrnSA = 90000;
    v.PrnSAA = 33638;
    v.PrnSb = 8.92;
    // The allowable is the smaller of σba1 and σba2, 6.9 against 9. The bearing stress of 8.92
    // lies above it, so this frame exceeds its allowable bearing stress.
    v.PrnSba = 6.9;
    v.PrnSba1 = 6.9;
    v.PrnSba2 = 9;
    v.PrnPIsCalc = true;
    v.PrnPPlate = 2;
    v.PrnPHaba = 200;
    v.PrnPNut = 60;
    v.PrnPAna = 20;
    // A quarter of the anchor force in N, 300 x 1000 / 4 = 75000. The moment is half of it times
    // the box-out less the nut: 75000 / 2 x (90 - 60) = 1125000 N·mm.
    v.PrnPp = 75000;
    v.PrnPM = 1125000;
    v.PrnPAtsusa = 28;
    v.PrnPtd = 24.5;
    v.PrnPlateSigmaSa = 140;
    in.plateType = 0;
  }

  // The sprayed frame: two sections, double reinforcement, no ground bearing,
  // the SSL anchor plate (no bearing chapter).
  void Sprayed() {
    // Only the differences are set here; whatever is not assigned, such as the anchor force and
    // the stirrups, keeps the constructor's value.
    in.typeHan = 1;
    auto& v = p;
    v.PrnHanType = 2;
    v.PrnWakuzai = "モルタル";
    v.PrnIsSiji = false;
    v.PrnHaikin = 2;
    v.PrnDanmen = 2;
    // Index 2, the horizontal beam, has the smaller second section; index 0 and 1 share the first
    // one.
    v.PrnB = {300, 300, 250};
    v.PrnH = {300, 300, 250};
    v.PrnD = {230, 230, 190};
    v.PrnPPlate = 4;
    v.PrnPSayou = 150;
    v.PrnPPs = 4.244f;
    v.PrnPPoason = 0.3f;
    v.PrnPAncplateAna = 45;
    v.PrnPMaxMr = 2210;
    v.PrnPMaxMt = 1830;
    v.PrnPMaxMrR = 23;
    v.PrnPMaxMtR = 23;
    v.PrnPNeedh = 12;
    for (int i : {0, 1, 2}) {
      v.PrnCompBarName[i] = "D13";
      v.PrnCompBarCount[i] = 2;
      v.PrnAsdash[i] = 253.4;
      v.PrnAsc[i] = 126.7;
      v.PrnRatioP2[i] = 0.012457;
      v.PrnRatioPdash[i] = 0.003672;
      v.PrnX[i] = 100.3;
      v.PrnSigmaSdash[i] = 61.37;
    }
    v.PrnSigmaS[2] = 181.5;  // OUT in the horizontal beams
    // The verdict is a stored value, not derived from the stress, so it is set by hand to agree
    // with 181.5 against the allowable 180.
    v.PrnStressOK[2] = 0;
  }

  // The frame verified by the limit-state method, stirrups placed.
  void LimitState() {
    in.wakuCalcType = 0;
    // Thirteen rows make the indices 0 to 12 valid, but only row 4 holds a bar, so YobikeiIndex
    // below has to be 4. The 2.865 is the D19 area in cm², the 286.5 mm² of the constructor.
    bars.KoIkeiTable.resize(13);
    bars.KoIkeiTable[4] = {true, "D19", 2.25, 19.1, 2.865, 6.0};
    auto& it = *item;
    auto& t = *it.ResTekkinInf;
    t.BarTables(&bars);
    t.YobikeiIndex = 4;
    t.n = 3;
    t.Zaishitu = "SD345";
    t.HaitiLen = 200;
    t.c = 50;
    // Bar spacing (300 - 2 x 50 - 19.1) / 2 = 90.45; the clear spacing takes off one more
    // diameter, 90.45 - 19.1 = 71.35.
    t.cs = 90.45f;
    t.a = 71.35f;
    auto& s = *it.ResStirrupInf;
    s.IsHaiti = true;
    s.Zaishitu = "SD345";
    s.Yobikei = "D13";
    s.Phaiw = 12.7f;
    s.nw = 2;
    s.s = 150;
    s.StirrupAs = 253.4f;
    auto& m = *it.ResMoment;
    // Values ending in Calc are as computed, their partners as limited. Here α, ε'cu and k1 all
    // pass their limits (0.808 to 0.68, 0.0045 to 0.0035, 0.946 to 0.85), while the shear values
    // below are equal in each pair.
    m.AlphaCalc = 0.808f;
    m.Alpha = 0.68f;
    m.EcuCalc = 0.0045f;
    m.Ecu = 0.0035f;
    m.fcd = 13.85f;
    m.fyd = 345;
    m.p = 0.012457f;
    m.pb = 0.03044f;
    m.pb75 = 0.02283f;
    m.beta = 0.8f;
    m.k1Calc = 0.946f;
    m.k1 = 0.85f;
    m.k2 = 1.0f;
    m.Mu = 60.2f;
    m.Mud = 54.73f;
    m.Syousa_Mud = 0.62f;
    m.Syousa_Mud_Fugou = "≦";
    m.Syousa_p_Hantei = 1;
    m.Syousa_Mud_Hantei = 1;
    auto& v = *it.ResSendan;
    v.fvcdCalc = 0.48f;
    v.fvcd = 0.48f;
    v.BetadCalc = 1.29f;
    v.Betad = 1.29f;
    v.BetapCalc = 1.08f;
    v.Betap = 1.08f;
    v.Vcd = 37.62f;
    v.fwyd = 345;
    v.Z = 200;
    v.Vsd = 77.7f;
    // Concrete and stirrup shares added: 37.62 + 77.7 = 115.32.
    v.Vyd = 115.32f;
    v.fwcdCalc = 4.65f;
    v.fwcd = 4.65f;
    v.Vwcd = 245.1f;
    v.SyousaVd = 0.72f;
    v.SyousaVwcdFugou = "≦";
    v.SyousaVdFugou = "≦";
    v.SyousaVwcdHantei = 1;
    v.SyousaVdHantei = 1;
    auto& w = *it.ResMageHibi;
    w.waKeisuu = 0.005f;
    w.wa = 0.25f;
    w.waBikou = "一般の環境";
    w.nDash = 7.67f;
    w.K = 0.35f;
    w.j = 0.883f;
    w.Sigmase = 120.5f;
    w.w = 0.18f;
    w.Syousaw = 0.72f;
    w.SyousaFugou = "≦";
    w.SyousaHantei = 1;
    auto& vh = *it.ResSendanHibi;
    vh.fcd = 18;
    vh.fvcdCalc = 0.52f;
    vh.fvcd = 0.52f;
    vh.Vcd = 50.1f;
    // 0.7 x 50.1 = 35.07. The shear of 50.2 is above it, hence the sign ＞ and the code 1.
    vh.Vcd7 = 35.07f;
    vh.Vcd7Fugou = "＞";
    vh.Vcd7Hantei = 1;
    vh.Sigmawpd = 35.2f;
    vh.SyousaSigmawpd = 0.35f;
    vh.SyousaSigmawpdFugou = "≦";
    vh.SyousaSigmawpdHantei = 1;
    auto& tg = *it.ResTugite;
    tg.fbodCalc = 1.64f;
    tg.fbod = 1.64f;
    tg.c = 35.7f;
    tg.kc = 2.93f;
    tg.Alpha = 0.6f;
    tg.ld = 600;
    it.IsSougouHantei = true;
    p.PrnResSeinouItem = item;
    p.PrnResWakuInf = std::make_shared<CResWakuInf>();
    p.PrnResWakuInf->b = 300;
    p.PrnResWakuInf->h = 300;
    p.PrnResWakuInf->d = 230;
    p.PrnSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    auto& k = *p.PrnSeinouKeisuu;
    k.fck = 18;
    k.Ec = 22;
    k.fyk = 345;
    k.Es = 200;
    k.fwyk = 345;
    k.k1 = 1;
    k.k2 = 1;
    k.Ecsd = 150;
    k.Sigmaa = 120;
    auto& g = *k.GammaKeisuu;
    // Index 1 holds the factors of the strength checks, index 2 those of the crack checks: fcd is
    // 18 / 1.3 = 13.85 in the moment result and 18 / 1.0 in the shear-crack result.
    g.SetGammaC(1, 1.3f);
    g.SetGammaC(2, 1.0f);
    g.SetGammaS(1, 1.0f);
    g.SetGammaS(2, 1.0f);
    // Slot 0 is a filler that keeps the array index equal to the factor number 1 to 5.
    const float gb[6] = {0, 1.1f, 1.3f, 1.1f, 1.3f, 1.0f};
    for (int16_t i = 1; i <= 5; ++i) g.SetGammab(i, gb[i]);
    g.SetGammaa(1, 1.0f);
    g.SetGammaa(2, 1.0f);
    g.SetGammaf(1, 1.2f);
    g.SetGammaf(2, 1.0f);
    g.SetGammai(1, 1.15f);
    g.SetGammai(2, 1.0f);
    p.PrnMdashMoment = 25.4f;
    p.PrnVdashSendan = 60.3f;
    p.PrnMdashMageHibi = 21.1f;
    p.PrnVdashSendanHibi = 50.2f;
    // The design forces are the unfactored ones times γf: 25.4 x 1.2 = 30.48 and 60.3 x 1.2 =
    // 72.36. The crack checks use 1.0, so their values repeat.
    p.PrnMdMoment = 30.48f;
    p.PrnVdSendan = 72.36f;
    p.PrnMdMageHibi = 21.1f;
    p.PrnVdSendanHibi = 50.2f;
    p.PrnResSeinouList = std::make_shared<CResSeinouList>();
    p.PrnResSeinouList->Add(item);
  }
};

// The Word document of the frame as written: its text before it is ended
// (placeholders left unfilled still show).
struct Written {
  std::string text;
  PrnRtnDoc::Outcome outcome;
  std::vector<std::string> missing;
};

// Leaves the document open, since the text has to be read before it is ended. The same w can be
// passed again for the next frame.
inline Written Write(Frame& f, word::KorvelWord& w, const testsupport::TestProgramFolder& prog,
                     const std::string& out) {
  w.OutputPath = out;
  // A previous Write left its document in the writing state, so it is dropped before a new one
  // begins.
  if (w.OutputState() == word::StateWriting) w.AbortDocument(99);
  w.BeginDocument();
  w.TemplateFolder(prog.Path().string() + "/HanData/form\\");
  PrnRtnDoc::Doc d(w);
  Written r;
  r.outcome = PrnRtnDoc::Write(d, [&] { PrnNoriDoc::OutputWordByType(d, f.in); });
  r.text = w.PlainText();
  r.missing = d.Missing();
  return r;
}

}  // namespace framefix
