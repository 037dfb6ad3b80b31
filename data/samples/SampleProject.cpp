#include "data/samples/SampleProject.h"

#include <array>
#include <utility>

#include "MainEXE/project/file/ProjectFile.h"
#include "platform/system/system.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/limitstate/basIniFile.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"

namespace {

using Pt = std::pair<double, double>;

void SetLine(TerrainData& t, int line, std::initializer_list<Pt> points) {
  int k = 0;
  for (const Pt& p : points) {
    t.TikeiZahyou[line][k] = {p.first, p.second};
    ++k;
  }
  t.TikeiZahyouCount[line] = static_cast<int16_t>(k);
}

}  // namespace

namespace sampleproject {

void FillVersionInfo(typVersionInfo& v) {
  v.strSystemVersion = versiontexts::SavedBy(18, 2);
  v.strOS = versiontexts::OS("Linux");
  versiontexts::SetMemory(v, 25, 8589934592ull, 6442450944ull);
}

void Build() {
  ResetProjectToNew();
  ProjectState s = ProjectState::Current();
  // The standard frames a new project starts with, as delivered.
  clsHanryoku han;
  han.DataPath(sys::GetAppPath() + "HanData/Default/");
  han.GetdanmenList();
  s.p.GenbaFrameList = han.GetGenbaFrameListClone();
  // The sprayed frames of this cut carry up to some 640 kN an anchor: besides
  // the standard sections (150 to 400) the 500 and 600 sections are offered.
  {
    const auto frame = s.p.GenbaFrameList->item(2);
    for (int16_t i = 1; i <= frame->DanmenList->Count(); ++i) {
      const auto sec = frame->DanmenList->item(i);
      if (sec->b == 500 || sec->b == 600) sec->IsSelect = -1;
    }
  }

  typANCINF& a = s.p.MainAncInf;
  a.strDistName = "北谷地区";
  a.strLineName = "No.12測線";
  a.strNote = "切土のり面 1:0.8 グラウンドアンカー工 サンプル";
  // Design conditions: restraining force 300 kN/m by resistance addition
  // (Fellenius), slip surface 30 degrees, tan(phi) 0.5, two rows at 2.5 m,
  // inclinations 10 to 45 degrees, permanent anchors by the JGS standard with
  // both steel types of the standard strand method.
  a.bytAssType = 0;
  a.bytTensType = 1;
  a.bytCalType = 1;
  a.bytEffPul = 1;
  a.bytEffClamp = 1;
  a.sngGRest = {0, 300};
  a.sngGrade = 30;
  a.sngAngFri = 0.5f;
  a.sngPSafetyFac = 1.2f;
  a.sngGHInterval = 2.5f;
  a.intGPlateNum = 2;
  a.sngGIncLow = 10;
  a.sngGIncUpp = 45;
  a.sngGIncInt = 5;
  a.intTendonNum = 2;
  for (int16_t k = 0; k < 2; ++k) {
    typTENINF& ten = a.usrTENDON[static_cast<size_t>(k)];
    ten.intCode = 1;
    ten.intMeCode = 1;
    ten.intStaNo = k;
    ten.sngStrsAdh = {8.0f, 0.8f};  // tendon-grout bond, kgf/cm2 and N/mm2
    ten.strAncName = "PC鋼より線アンカー（標準型A）";
    ten.strStaName = k == 0 ? "12.7mm" : "15.2mm";
  }
  a.usrCond[1].sngResFri = 0.5f;     // ground friction, N/mm2
  a.usrCond[0].sngDSafetyFac = 2.5f;
  a.usrCond[0].sngRndUnit = 0.5f;
  a.usrCond[1].sngRndUnit = 0.5f;

  // Cut slope of two benches; elevations in m.
  TerrainData& t = s.t;
  SetLine(t, kGroundLine,
          {{0, 0}, {12, 0}, {20, 10}, {22, 10}, {30, 20}, {32, 20}, {40, 30}, {60, 30}});
  SetLine(t, kSlipLine, {{8, 0}, {14, 2.5}, {20, 6}, {26, 10.5}, {32, 16}, {37, 23}, {41, 30}});
  SetLine(t, kAnchorageLine, {{0, -4}, {16, -1.5}, {28, 5}, {40, 13}, {60, 18}});
  SetLine(t, kFirstStratumLine, {{0, -3}, {14, -1.5}, {24, 6}, {34, 15}, {42, 22}, {60, 25}});
  SetLine(t, kFirstStratumLine + 1, {{0, -7}, {30, 3}, {60, 14}});
  for (int k = 0; k < t.TikeiZahyouCount[kSlipLine]; ++k) t.SuberiPointType[k] = 0;
  // Three strata from the top down: the surface layer, weathered and fresh rock.
  const struct {
    const char* name;
    int16_t soil;
    int32_t colour;  // the soil class's delivered colour
  } strata[] = {{"①層 崩積土", 4, 0xE6E6AA}, {"②層 軟岩", 8, 0xD2C8FA}, {"③層 中硬岩", 9, 0xD2FFFF}};
  for (int i = 0; i < 3; ++i) {
    t.TisouName[i] = strata[i].name;
    t.TisouDoshituNo[i] = strata[i].soil;
    t.TisouColor[i] = strata[i].colour;
  }
  t.HyoujiHani = typHyoujiHani{-5, 65, -10, 40, 1, 1, 5, 5, 10, 10};

  // The two slopes of the cut: the upper one over both benches along the
  // ground (points 4 to 7), the lower one straight (points 2 to 3).
  LayoutConditions& lc = s.lc;
  typNoriHani& n = lc.NoriHani[0];
  n.Point = {7, 4};
  n.HaitiType = 1;
  n.Pich[1] = 1.5;
  n.LineType = 1;
  n.Memo = "上段・中段のり面";
  typNoriHani& n2 = lc.NoriHani[1];
  n2.Point = {3, 2};
  n2.HaitiType = 4;
  n2.LineType = 0;
  n2.Memo = "下段のり面";
  lc.AutoCalcRangeA = {2.0, 3.0, 0.5};
  lc.AutoCalcRangeM = {2, 4, 1};
  lc.AutoCalcRangeAlpha = {20, 40, 5};
  lc.AutoCalcHogo.Hogo = 1;
  lc.AutoCalcHogo.HogoTanka = 18000;
  lc.AutoCalcHogo.HogoDay = 25;

  // Sprayed frames designed by the limit-state method (the new record's
  // default): the materials and safety factors are the settings form's
  // reference values -- sprayed mortar f'ck 18 N/mm2 with Ec 22 kN/mm2, SD345
  // bars (fyk 345 N/mm2, Es 200 kN/mm2) and stirrups, the guideline's factor
  // set. Without them no section can pass the check.
  CDataSeinouKeisuu& k = *s.p.SeinouKeisuu;
  const DlgWakuKeisuuCore::Row& mortar = DlgWakuKeisuuCore::Rows()[0];
  const DlgTekkinKeisuuCore::Row& bar = DlgTekkinKeisuuCore::Rows()[1];
  k.fck = mortar.fck;
  k.Ec = mortar.Ec;
  k.Tekkin = bar.name;
  k.fyk = bar.fyk;
  k.Es = DlgTekkinKeisuuCore::kEs;
  k.Stirrup = bar.name;
  k.fwyk = bar.fyk;
  basIniFile::ApplySet(basIniFile::GuidelineSet(), *k.GammaKeisuu);
  // The anchor's box-out diameter under the frame's plate.
  lc.AutoCalcHanN.D1 = 90;

  s.p.CadTitle = "標準断面図（No.12）";

  // The cost settings an estimate needs beyond the defaults of a new
  // project: the construction length the boring machine is moved along,
  // and the height of the scaffold over the anchor heads.
  s.r.CondChoice.IsetuEntyou = 50.0;
  s.r.CondChoice.AshibaHikou = 2.0;
  // The frames sit on rock of the cut face: no ground-bearing check, so no
  // allowable bearing capacity is asked for.
  s.r.HanInf.IsSiji = 0;
}

void BuildGravitational() {
  Build();
  ProjectState s = ProjectState::Current();
  s.p.SIUnitFlag = 0;
  typANCINF& a = s.p.MainAncInf;
  a.sngGRest[0] = 30.59f;         // 300 kN/m / 9.80665, tf/m
  a.usrCond[0].sngResFri = 5.1f;  // 0.5 N/mm2 x 100 / 9.80665, kgf/cm2
}

}  // namespace sampleproject
