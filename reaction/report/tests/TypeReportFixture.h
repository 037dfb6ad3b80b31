// Designed cases of the block and slab reports: the record through the
// allowable-stress design, the chosen bars as the result screen stages them,
// the print values loaded; the printed pages (the page trace) and the Word
// document of the type report.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/report/Report.h"
#include "platform/word/Word.h"
#include "reaction/design/HanDesign.h"
#include "reaction/design/tests/DesignFixture.h"
#include "reaction/report/PrnData.h"
#include "reaction/report/PrnNori.h"
#include "reaction/report/PrnNoriDoc.h"
#include "reaction/report/TypeReport.h"
#include "reaction/results/core/frmGRRes3Core.h"

namespace typetest {

using namespace prndata;

// The bars, steel and section ranges of the design tests.
using designtest::Shape;
using designtest::State;
using designtest::Tables;

// One designed body: SI, σck 24 (σca 8, τca 0.39, τpa 0.9, τoa 1.6,
// σsa 180), ground bearing checked.
struct Body {
  typHanInf h{};
  typHan2Inf h2{};
  std::array<hanresults::typPrnHari, 2> beams{};
  hanresults::NijiReportValues niji;
  ZivovReportValues zivov;
  PrnValues p;
  ReportState st;
  hancalc::DesignState ds = State();
  bool selectionSheet = false;
  bool autoCalc = false;
  // Applied to the print values after each load (a case the design does not
  // reach by itself).
  std::function<void(PrnValues&)> tweak;

  explicit Body(int16_t type) {
    HanInfDataInit(h, h2);
    DataInitHan2Inf(h2);
    h.Type_Han = type;
    h.WakuCalcType = 1;
    h.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
    h.IsSiji = vb::vbTrue;
    h.Chikumei = "北地区";
    h.Sokusenmei = "No.7";
    h.Bikou = "受圧板";
  }
  // The design, then the bars of the automatic design as the chosen
  // arrangement of both beams.
  bool Design() {
    const auto t = Tables();
    if (!hancalc::CalcHanryoku(h, h2, ds, t)) return false;
    hancalc::CalcShiatsu(h, h2, 1);
    hancalc::AutoDesignTekkin(h, ds, t);
    const auto& a = ds.AutoDesignResult;
    for (int b = 0; b < 2; ++b) {
      auto& r = beams[static_cast<size_t>(b)];
      const hancalc::typTekkinKekka* k = nullptr;
      for (int i = 1; i <= 4; ++i)
        if (t.KoIkeiTable[static_cast<size_t>(i)].Yobikei == a.Bars) k = &ds.TekkinKekka[1][static_cast<size_t>(i)];
      r.TekkinName = a.Bars;
      r.TekkinNum = a.BarCnt;
      r.TekkinAs = a.BarAs;
      if (k) {
        r.SigmaS = k->SigmaS;
        r.SigmaC = k->SigmaC;
        r.TauC = k->Tau;
        r.TauO = k->TauO;
        r.TekkinMenseki = k->BarArea;
        r.TekkinShuuchou = k->BarPerimeter;
        r.Keisuu = {k->Ratio1, k->Ratio2, k->k, k->j, k->SigmaRatio};
      }
      r.IsOK = a.HanOK;
      if (!a.Stirrup.empty()) {
        r.StirrupName = a.Stirrup;
        r.StirrupNum = 2;
        r.StirrupPitch = a.StirrupSpc;
        r.StirrupMenseki = a.StirrupAs;
        r.IsStirrupShear = true;
      }
      r.List[1] = {a.Bars, static_cast<double>(a.BarCnt), a.BarAs, "", 0, 0, "", 0, 0, r.SigmaS, 0, r.SigmaC, r.TauC,
                   r.TauO, a.Stirrup, a.Stirrup.empty() ? "" : std::to_string(a.StirrupSpc), !a.Stirrup.empty(), a.HanOK};
    }
    return true;
  }
  void Load() {
    PrintSources s;
    s.han = &h;
    s.han2 = &h2;
    s.beams = &beams;
    s.niji = &niji;
    s.zivov = &zivov;
    s.kasouB = h.Shiatsu[1][4];
    s.barD16Phai = Tables().KoIkeiTable[3].Phai;
    s.invBeta = ds.ReportOneOverBeta;
    LoadPrintData(s, p);
    if (tweak) tweak(p);
  }
  typereport::Input In(const std::string& dataPath) {
    typereport::Input in;
    in.p = &p;
    in.st = &st;
    in.typeHan = h.Type_Han;
    in.plateType = h2.PlateType;
    in.typeKtb = h.Type_KTB;
    in.autoCalc = autoCalc;
    in.selectionSheet = selectionSheet;
    in.dataPath = dataPath;
    return in;
  }
  // The engine may be the caller's (one that watches the fields set).
  report::PageList Print(int16_t kind, const std::string& dataPath, int16_t unit = 2,
                         report::ReportEngine* engine = nullptr) {
    Load();
    st.Unit = unit;
    st.Kind = kind;
    report::ReportEngine own;
    report::ReportEngine& e = engine ? *engine : own;
    hanreport::PrinterSettings ps;
    ps.formFolder = dataPath + "form\\";
    ps.unit = unit;
    e.Start();
    hanreport::PrinterOut o(e, ps);
    PrnNori::NoriInput ni;
    ni.prn = &p;
    ni.st = &st;
    ni.han = &h;
    ni.han2 = &h2;
    ni.autoCalc = autoCalc;
    ni.dataPath = dataPath;
    PrnNori::Report frame(ni, o);
    typereport::PrinterChapters ch(frame);
    typereport::Find(h.Type_Han)->body(In(dataPath), o, ch);
    e.End();
    return e.TakePages();
  }
  // The Word document written into w (begun, template folder set); false
  // when a template could not be read.
  bool Word(word::KorvelWord& w, int16_t kind, const std::string& dataPath, std::vector<std::string>* missing = nullptr,
            int16_t unit = 2) {
    Load();
    st.Unit = unit;
    st.Kind = kind;
    PrnRtnDoc::Doc d(w);
    PrnNoriDoc::DocInput in;
    in.p = &p;
    in.st = &st;
    in.typeHan = h.Type_Han;
    in.wakuCalcType = 1;
    in.plateType = h2.PlateType;
    in.typeKtb = h.Type_KTB;
    in.autoCalc = autoCalc;
    in.selectionSheet = selectionSheet;
    in.printPageNo = true;
    in.dataPath = dataPath;
    const auto out = PrnRtnDoc::Write(d, [&] { PrnNoriDoc::OutputWordByType(d, in); });
    if (missing) *missing = d.Missing();
    return out == PrnRtnDoc::Outcome::Written;
  }
};

// The body in the gravitational system: σck 240, σca 80, τca 3.9, τpa 9.0,
// τoa 16 and σsa 1800 kgf/cm², Td (and Td') in tf, qa in tf/m².
inline Body Gravitational(Body b, float td, float qa) {
  b.ds.UnitFlag = 0;
  b.h.Kyoyou[1] = {0, 240, 80, 3.9f, 9.0f, 16.0f, 1800};
  b.h.Shiatsu[1][1] = 240;
  b.h.SekkeiAnchor = b.h.HoseiAnchor = td;
  b.h.Siji = qa;
  return b;
}

// The flat block of the design tests: Td 250 kN, plate 1.5 x 1.5 m (ends
// 0.75 m), h 300, d 240, u 200, the virtual beam b = u + d = 440.
inline Body FlatBlock(int16_t type = hantype::Heiban) {
  Body b(type);
  auto& h = b.h;
  h.SekkeiAnchor = 250;
  h.HoseiAnchor = 250;
  h.Siji = 150;
  h.Kouzou = 0;
  h.Type_w = 1;
  h.Type_Harihaba = 0;
  h.KasouHariLimit = 0;
  h.Type_MmaxSyousa = 1;
  h.Type_SmaxSyousa = 2;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 0, 0, 0.75f, 0.75f);
  Shape(h, 2, 0, 0, 0.75f, 0.75f);
  h.DanmenKeijou[2][1] = 300;
  h.DanmenKeijou[3][1] = 240;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  return b;
}

// The cross block of the design tests: elastic model, Td 150 kN turned by
// 10 degrees (Td' 147.7), section 400 x 350 (d 290), arms 1.0 / 1.0 and
// 0.5 / 0.5 m, K 5, E 2.5, qa 200.
inline Body CrossBlock() {
  Body b(hantype::Jyuji);
  auto& h = b.h;
  h.SekkeiAnchor = 150;
  h.Hosei = 1;
  h.Hosei_H = 10;
  h.Hosei_V = 0;
  h.Kouzou = 1;
  h.KajuuBuntan = 0;
  h.Jiban = 5;
  h.HariDan = 2.5f;
  h.Siji = 200;
  h.Type_SmaxSyousa = 1;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 0, 0, 1.0f, 1.0f);
  Shape(h, 2, 0, 0, 0.5f, 0.5f);
  h.DanmenKeijou[1][1] = 400;
  h.DanmenKeijou[2][1] = 350;
  h.DanmenKeijou[3][1] = 290;
  h.Type_CalcHaitiLen = 0;
  h.HaitiLenKeijyou[1][1] = 280;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  return b;
}

// A continuous slab on 3 x 2 spans of 1.5 m with ends of 0.5 m (12
// anchors), supported model, Td 200 kN, h 300, d 240, u 200, qa 200.
inline Body Slab() {
  Body b(hantype::Renzoku);
  auto& h = b.h;
  h.SekkeiAnchor = 200;
  h.HoseiAnchor = 200;
  h.Siji = 200;
  h.Kouzou = 0;
  h.Type_w = 0;
  h.Type_lh = h.Type_lw = 1;
  h.Type_Harihaba = 0;
  h.KasouHariLimit = 0;
  h.Type_Mmax = h.Type_Smax = 2;
  h.Type_SendanOuryoku = 0;
  Shape(h, 1, 3, 1.5f, 0.5f, 0.5f);
  Shape(h, 2, 2, 1.5f, 0.5f, 0.5f);
  h.DanmenKeijou[2][1] = 300;
  h.DanmenKeijou[3][1] = 240;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  return b;
}

// The cross block on supports (no elastic model, the force not corrected).
inline Body SupportedCross() {
  Body b = CrossBlock();
  b.h.Kouzou = 0;
  b.h.Type_w = 0;
  b.h.Hosei = 0;
  return b;
}
// The slab on an elastic foundation (K 5), a beam height 2.5, double bars
// with the compression bars 60 from the face.
inline Body ElasticSlab() {
  Body b = Slab();
  b.h.Kouzou = 1;
  b.h.Jiban = 5;
  b.h.HariDan = 2.5f;
  b.h.Type_Haikin = 1;
  b.h.DanmenKeijou[4][1] = 60;
  return b;
}

// ZIVOV in SI: Td 300 kN, Tt 85 % = 255 kN, qa 200, q20 2000, steel plates
// 140 / 80 N/mm2; RC plate 1600 x 300 with 10 D16 (cover 88, d = 300 - 88 -
// 15.9 = 196), base plate 400 x 40, lower sill plate side 200. Run through
// the result screen's check and its report staging.
inline Body Zivov(bool selectionSheet = false) {
  Body b(hantype::ZIVOV);
  auto& h = b.h;
  h.SekkeiAnchor = 300;
  h.HoseiAnchor = 300;
  h.Siji = 200;
  h.G_TL_X = 85;
  h.G_TL = 255;
  h.G_Jiban = 2000;
  h.G_Ouryokudo[1][1] = 140;
  h.G_Ouryokudo[2][1] = 80;
  h.Type_SendanOuryoku = 0;
  h.Han_Title = "ZIVOV";
  h.Shiatsu[1][1] = 24;
  b.h2.Zivov_dType = 0;
  b.h2.Zivov_c = 88;
  b.selectionSheet = selectionSheet;
  return b;
}
// The same plates in gravitational units: Td 30 tf, Tt 85 % = 25.5 tf,
// qa 20 and q20 200 tf/m², steel plates 1400 / 800 kgf/cm², σck 240.
inline Body ZivovGravitational() {
  Body b = Zivov();
  auto& h = b.h;
  h.SekkeiAnchor = h.HoseiAnchor = 30;
  h.Siji = 20;
  h.G_TL = 25.5f;
  h.G_Jiban = 200;
  h.G_Ouryokudo[1][1] = 1400;
  h.G_Ouryokudo[2][1] = 800;
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9, 16, 1800};
  h.Shiatsu[1][1] = 240;
  return b;
}
// unit: the result screen's unit flag (1 SI, 0 gravitational).
inline bool StageZivov(Body& b, int16_t unit = 1) {
  basKikaku::KikakuTables t = Tables();
  t.ZivovTable.resize(2);
  auto& row = t.ZivovTable[1];
  row.RC_B = 1600;
  row.RC_t = 300;
  row.BP_B = 400;
  row.BP_t = 40;
  row.KS = "敷板-200";
  row.KS_b = 200;
  row.TekkinNum = 10;
  hancalc::ZivovState z;
  hanresults::frmGRRes3Core core(b.h, b.h2, z, t, unit);
  if (!core.Open()) return false;
  core.StageReport(b.selectionSheet, b.beams[0], b.zivov, b.niji);
  return true;
}

// A precast product with one size of its catalogue as the product screen
// hands it over (sizes in cm, A in m2, W in t) and the bearing pressure
// q = RU(Td / A) the screen sets; qa 200.
inline Body Precast(int16_t type, const char* title, hanresults::NijiReportValues v, float td) {
  Body b(type);
  auto& h = b.h;
  h.SekkeiAnchor = td;
  h.HoseiAnchor = td;
  h.Siji = 200;
  h.Han_Title = title;
  b.niji = v;
  h.q = v.A != 0 ? static_cast<float>(std::ceil(td / v.A)) : 0;
  return b;
}

}  // namespace typetest
