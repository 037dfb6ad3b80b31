#include "MainEXE/project/ProjectData.h"

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"

namespace {

std::unique_ptr<ProjectData> g_project = std::make_unique<ProjectData>();
std::function<std::shared_ptr<CDataGenbaFrameList>()> g_frameSource;

void SetLen(typAutoCalcLen& l, int16_t type, double kotei, double ritu) {
  l.Type = type;
  l.Kotei = kotei;
  l.Ritu = ritu;
}

}  // namespace

namespace mdlMain {

ProjectData& Project() { return *g_project; }
// In place, so references to the state stay valid.
void DataInit() { *g_project = ProjectData{}; }

void SetGenbaFrameListSource(std::function<std::shared_ptr<CDataGenbaFrameList>()> source) {
  g_frameSource = std::move(source);
}

void InitProjectObjects() {
  ProjectData& p = Project();
  LayoutConditions& lc = layoutcond::State();
  TerrainData& t = terrain::State();
  p.SelectAncNumType = 1;
  p.SelectType = 0;
  p.DataCheck->InitData();
  ResetKouhouOptionValues();
  for (auto& n : lc.NoriHani) n.MaxAnc = vb::kNotEnteredInt;
  p.SuuryouJyouken = std::make_shared<CDataSuuryouJyouken>();
  InitDoshitsuDefault(p.DoshitsuTable);
  lc.ToritukekakuLimit = vb::kNotEnteredDbl;
  p.ThicknessList = std::make_shared<CDataThicknessList>();
  lc.IsOtherThickness = vb::vbFalse;
  p.CadTitle = "標準断面図";
  p.HikakuhyouTitle = "アンカー工法による比較表";
  t.FutuukaList = std::make_shared<CDataXYList>();
  t.FutuukaFlag = 0;
  lc.IsSuiheikaku = 0;
  lc.Suiheikaku = vb::kNotEnteredDbl;
}

void InitProjectData() {
  ProjectData& p = Project();
  LayoutConditions& lc = layoutcond::State();
  TerrainData& t = terrain::State();

  for (auto& line : t.TikeiZahyou) line.fill(typZahyou{});
  for (auto* set : {&lc.NoriHani, &lc.NoriHaniWork})
    for (auto& n : *set) n.Point = {0, 0};
  t.TikeiZahyouCount.fill(0);
  t.SuberiPointType.fill(0);

  InitTisouData();
  InitEnkoData();

  p.SIUnitFlag = 1;
  p.LayoutDrawMark = 0;

  p.MainAncInf.bytTensType = 1;
  p.MainAncInf.bytEffPul = 1;
  p.MainAncInf.bytCalType = 1;

  t.HyoujiHani = typHyoujiHani{0, 100, 0, 100, 1, 1, 10, 10, 20, 20};

  InitNorimenAll();
  InitAutoCalcCondition();

  p.DanmenCommon = std::make_shared<CDataDanmenCommon>();
  p.TekkinRange = std::make_shared<CDataTekkinRange>();
  p.StirrupRange = std::make_shared<CDataStirrupRange>();
  p.SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
  p.GenbaFrameList = g_frameSource ? g_frameSource() : nullptr;
  if (!p.GenbaFrameList) p.GenbaFrameList = std::make_shared<CDataGenbaFrameList>();
  p.Uragome = std::make_shared<CDataUragome>();

  p.AutoKekka.assign(1, TypKekka{});
  p.DispKekka.assign(1, TypKekka{});
  p.AutoKekkaCount = 0;
  p.KekkaCount = 0;

  p.ProjectModified = vb::vbFalse;
  p.AutoCalcWindowKept = vb::vbFalse;
  p.AutoCalc_flag = 0;
  p.LayoutRunMark = 0;
  p.SectionDrawMarks = {false, false};
}

void InitTisouData() {
  TerrainData& t = terrain::State();
  for (int i = 0; i < kStrata; ++i) {
    t.TisouDoshituNo[i] = 0;
    t.TisouName[i].clear();
    t.TisouColor[i] = 0xFFFFFF;
  }
}

void InitEnkoData() { terrain::State().TanenkoZahyou.fill(vb::kNotEnteredDbl); }

void InitNorimenAll() {
  for (int i = 0; i <= 9; ++i) InitNorimen(i);
}

void InitNorimen(int index) {
  if (index < 0 || index >= kNoriHaniSlots)
    throw vb::VbError(vb::errSubscript, "mdlMain", "インデックスが有効範囲にありません。");
  typNoriHani& n = layoutcond::State().NoriHani[static_cast<size_t>(index)];
  n.LineType = 0;
  n.Point = {0, 0};
  n.Jyogai[0] = 0;
  n.Jyogai[1] = 0;
  n.JyogaiFlag = 0;
  n.Memo.clear();
  n.HaitiType = 4;
  n.Pich[1] = 0;
  n.Pich[2] = 0;
  n.Pich[3] = 0.5;
  n.Pich[4] = 0.5;
  n.AncEndType = 1;
  n.AncEndRitu = 0.5;
  n.AncEndLength = -32768.0;
}

void InitAutoCalcCondition() {
  ProjectData& p = Project();
  LayoutConditions& lc = layoutcond::State();

  lc.AutoCalcRangeA = {0, 0, 0};
  lc.AutoCalcRangeM = {0, 0, 0};
  lc.AutoCalcRangeAlpha = {vb::kNotEnteredDbl, vb::kNotEnteredDbl, vb::kNotEnteredDbl};

  lc.TateKankakuType = 0;
  lc.TateKankakuRitu = 1.0;
  lc.TateKankakuKotei = 0;

  lc.ThetaType = 1;
  lc.ThetaKotei = vb::kNotEnteredDbl;

  lc.JiyuutyouMarumeType = 0;
  lc.JiyuutyouMarume = 0.5;

  lc.YoyuutyouType = 1;
  lc.Yoyuutyou = 0.5;

  lc.SakukouType = 0;
  lc.SakukouKei = 0;

  lc.HaitiLenType = {0, 0, 0, 1, 0};

  lc.IsShiatuCalc = 0;

  lc.AutoCalcHogo.Hogo = 0;
  lc.AutoCalcHogo.HogoName = "のり枠";
  lc.AutoCalcHogo.HogoTanka = 0;
  lc.AutoCalcHogo.HogoDay = vb::kNotEnteredSng;

  p.AncCalcSuiheiFlag = 0;
  p.AncCalcSuiheiKakudo = vb::kNotEnteredDbl;
  p.DodomeSuiheiFlag = 0;
  p.DodomeSuiheiKakudo = vb::kNotEnteredDbl;
  lc.IsSuiheikaku = 0;
  lc.Suiheikaku = vb::kNotEnteredDbl;

  // Frames.
  typAutoCalcHanN& n = lc.AutoCalcHanN;
  n.Yobi1 = 0;
  n.Yobi2 = 0;
  n.SpanNum = 4;
  n.HaridashiCut = 0;
  n.MinHaridashi = 0;
  n.Yobi3 = 1;
  n.Yobi4 = 0.5;
  for (auto* l : {&n.HaridashiUe, &n.HaridashiShita, &n.HaridashiHidari, &n.HaridashiMigi})
    SetLen(*l, 1, 0, 0.5);
  n.Kobari = 0;
  n.KobariKankaku = 0;
  n.KobariDanmen = 0;
  n.KobariSize = 0;
  n.D1 = 0;

  // Flat blocks and universal boards.
  for (auto* h : {&lc.AutoCalcHanH, &lc.AutoCalcHanHU}) {
    h->KasouhariType = h == &lc.AutoCalcHanH ? 2 : 1;
    h->KasouhariLimit = 0;
    h->HaichiType = 1;
    SetLen(h->TateLen, 1, 0, 1.0);
    SetLen(h->YokoLen, 1, 0, 1.0);
    SetLen(h->TateAki, 1, 0, 0.5);
    SetLen(h->YokoAki, 1, 0, 0.5);
    h->D1 = 0;
    h->Yobi1 = 0;
  }

  // Cross blocks.
  typAutoCalcHanJ& j = lc.AutoCalcHanJ;
  j.HaichiType = 1;
  SetLen(j.TateLen, 1, 0, 1.0);
  SetLen(j.YokoLen, 1, 0, 1.0);
  SetLen(j.TateAki, 1, 0, 0.5);
  SetLen(j.YokoAki, 1, 0, 0.5);
  j.HariType = 0;
  j.HariHaba = 0;
  j.HariNaga = 0;
  j.D1 = 0;

  // Continuous plates.
  typAutoCalcHanR& r = lc.AutoCalcHanR;
  r.KasouhariType = 2;
  r.KasouhariLimit = 0;
  r.YokoSpanNum = 4;
  r.HaridashiCut = 0;
  r.MinHaridashi = 0;
  r.Yobi1 = 1;
  r.Yobi2 = 0.5;
  for (auto* l : {&r.HaridashiUe, &r.HaridashiShita, &r.HaridashiHidari, &r.HaridashiMigi})
    SetLen(*l, 1, 0, 0.5);
  r.D1 = 0;

  // Secondary products.
  typAutoCalcHan2& s = lc.AutoCalcHan2;
  s.HaichiType = 1;
  SetLen(s.TateAki, 1, 0, 0.5);
  SetLen(s.YokoAki, 1, 0, 0.5);
  s.IsMinSize = 0;
  s.MinSize = vb::kNotEnteredDbl;
  s.IsNoneHaichi = 0;
  s.IsSemiSquare45do = 0;
  s.IsPriorityTa = 0;
}

void ResetKouhouOptionValues() {
  LayoutConditions& lc = layoutcond::State();
  lc.RSIInjectionIndex = 1;
  lc.RSIPourCount = 1;
}

void InitDoshitsuDefault(std::array<int16_t, 11>& table) {
  table[2] = table[3] = 1;
  table[4] = table[5] = table[6] = 2;
  table[7] = 3;
  table[8] = 4;
  table[9] = table[10] = 5;
}

}  // namespace mdlMain
