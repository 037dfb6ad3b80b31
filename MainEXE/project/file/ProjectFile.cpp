#include "MainEXE/project/file/ProjectFile.h"

#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/SerzData.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/serz/HanRecordIO.h"
#include "MainEXE/project/serz/SerzHanData.h"
#include "anchor/calc/engine/clsAnchor.h"

#include <algorithm>

namespace {

std::unique_ptr<ProjectFileRecords> g_records = std::make_unique<ProjectFileRecords>();

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& s) {
  auto c = std::make_shared<T>();
  if (s) c->Copy(*s);
  return c;
}

template <class T>
bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (!a || !b) return !a && !b;
  return !a->CheckModify(*b);
}

[[noreturn]] void Damaged(const char* what) {
  throw vb::VbError(vb::errInvalidCall, "ProjectFile", std::string("ファイルの内容が不正です（") + what + "）。");
}

// A Long list count at the head of a block: a negative count is damage (the
// list serialisers would take it as an empty list and read on out of step).
void RequireCount(vb::BinFile& f) {
  const uint64_t at = f.Pos();
  const int32_t n = f.GetLng();
  f.Seek(at);
  if (n < 0) Damaged("件数");
}

// An Integer that indexes something later: refused outside lo..hi.
int16_t GetIndex(vb::BinFile& f, int lo, int hi, const char* what) {
  const int16_t v = f.GetInt();
  if (v < lo || v > hi) Damaged(what);
  return v;
}

}  // namespace

// ------------------------------------------------------------ module state

namespace projectfile {

ProjectFileRecords& Records() { return *g_records; }
void DataInit() { *g_records = ProjectFileRecords{}; }

void InitSortKeys() {
  auto& k = Records().SortKeys;
  k[1] = {18, 0};
  k[2] = {5, 0};
  k[3] = {6, 0};
}

void InitCondAncList() { Records().CondAncList.assign(500, typCOND_ANCLIST{}); }

}  // namespace projectfile

ProjectState ProjectState::Current() {
  return {mdlMain::Project(), layoutcond::State(), terrain::State(), projectfile::Records()};
}

ProjectData CloneProjectData(const ProjectData& p) {
  ProjectData c = p;
  c.DataCheck = Clone(p.DataCheck);
  c.SuuryouJyouken = Clone(p.SuuryouJyouken);
  c.ThicknessList = Clone(p.ThicknessList);
  c.DanmenCommon = Clone(p.DanmenCommon);
  c.TekkinRange = Clone(p.TekkinRange);
  c.StirrupRange = Clone(p.StirrupRange);
  c.SeinouKeisuu = Clone(p.SeinouKeisuu);
  c.GenbaFrameList = Clone(p.GenbaFrameList);
  c.Uragome = Clone(p.Uragome);
  // The backfill object's Copy shares its three lists; the reader fills
  // them in place.
  for (auto list : {&CDataUragome::SetSizeList, &CDataUragome::SetPriceList, &CDataUragome::SetDayList}) {
    auto& dst = (*c.Uragome).*list;
    dst = std::make_shared<VbCollection>(dst ? *dst : VbCollection{});
  }
  return c;
}

ProjectSnapshot ProjectSnapshot::Take() {
  ProjectSnapshot s;
  ProjectState cur = ProjectState::Current();
  s.p_ = CloneProjectData(cur.p);
  s.lc_ = std::make_shared<LayoutConditions>(cur.lc);
  s.t_ = std::make_shared<TerrainData>(cur.t);
  s.t_->FutuukaList = Clone(cur.t.FutuukaList);
  s.r_ = cur.r;
  return s;
}

// Copies again, so the snapshot can be restored more than once; in place,
// so references to the module states stay valid.
void ProjectSnapshot::Restore() const {
  ProjectState cur = ProjectState::Current();
  cur.p = CloneProjectData(p_);
  cur.lc = *lc_;
  cur.t = *t_;
  cur.t.FutuukaList = Clone(t_->FutuukaList);
  cur.r = r_;
}

void ResetProjectToNew() {
  ProjectState s = ProjectState::Current();
  projectfile::InitSortKeys();
  clsAnchor().DataInit_DefaultData(s.p.MainAncInf);
  clsAnchor().DataInit_DefaultData(s.p.DodomeAncInf);
  mdlMain::InitProjectObjects();
  HanInfDataInit(s.r.HanInf, s.r.Han2Inf);
  mdlMain::InitProjectData();
  clsFrmSet().DataInit(s.r.CondChoice);
  projectfile::InitCondAncList();
}

// ------------------------------------------------------------ comparison

namespace {

bool SameNoriHani(const typNoriHani& a, const typNoriHani& b) {
  return a.Point == b.Point && a.Pich == b.Pich && a.HaitiType == b.HaitiType &&
         a.JyogaiFlag == b.JyogaiFlag && a.Jyogai == b.Jyogai && a.LineType == b.LineType &&
         a.Memo == b.Memo && a.MaxAnc == b.MaxAnc && a.AncEndType == b.AncEndType &&
         a.AncEndRitu == b.AncEndRitu && a.AncEndLength == b.AncEndLength;
}

bool SameLayout(const LayoutConditions& a, const LayoutConditions& b) {
  for (int i = 0; i < kNoriHaniSlots; ++i)
    if (!SameNoriHani(a.NoriHani[i], b.NoriHani[i])) return false;
  return a.AutoCalcRangeA == b.AutoCalcRangeA && a.AutoCalcRangeM == b.AutoCalcRangeM &&
         a.AutoCalcRangeAlpha == b.AutoCalcRangeAlpha && a.TateKankakuType == b.TateKankakuType &&
         a.TateKankakuRitu == b.TateKankakuRitu && a.TateKankakuKotei == b.TateKankakuKotei &&
         a.JiyuutyouMarumeType == b.JiyuutyouMarumeType &&
         a.JiyuutyouMarume == b.JiyuutyouMarume && a.YoyuutyouType == b.YoyuutyouType &&
         a.Yoyuutyou == b.Yoyuutyou && a.YoyuutyouHoukou == b.YoyuutyouHoukou &&
         a.ThetaType == b.ThetaType && a.ThetaKotei == b.ThetaKotei &&
         a.SakukouType == b.SakukouType && a.SakukouKei == b.SakukouKei &&
         a.HaitiLenType == b.HaitiLenType && a.IsToritukekakuLimit == b.IsToritukekakuLimit &&
         a.ToritukekakuLimit == b.ToritukekakuLimit && a.IsSuiheikaku == b.IsSuiheikaku &&
         a.Suiheikaku == b.Suiheikaku && a.IsOtherThickness == b.IsOtherThickness &&
         a.IsShiatuCalc == b.IsShiatuCalc && a.SSLDoshituIndex == b.SSLDoshituIndex &&
         a.SSLDoshituCode[1] == b.SSLDoshituCode[1] && a.SSLDoshituCode[2] == b.SSLDoshituCode[2] &&
         a.SSLDoshituCode[3] == b.SSLDoshituCode[3] &&
         a.RSIInjectionIndex == b.RSIInjectionIndex && a.RSIPourCount == b.RSIPourCount &&
         RecordsEqual(a.AutoCalcHanN, b.AutoCalcHanN) && RecordsEqual(a.AutoCalcHanH, b.AutoCalcHanH) &&
         RecordsEqual(a.AutoCalcHanHU, b.AutoCalcHanHU) &&
         RecordsEqual(a.AutoCalcHanJ, b.AutoCalcHanJ) && RecordsEqual(a.AutoCalcHanR, b.AutoCalcHanR) &&
         RecordsEqual(a.AutoCalcHan2, b.AutoCalcHan2) && RecordsEqual(a.AutoCalcHogo, b.AutoCalcHogo);
}

bool SameTerrain(const TerrainData& a, const TerrainData& b) {
  for (int l = 0; l < kSavedLines; ++l)
    for (int k = 0; k < kSavedPoints; ++k)
      if (a.TikeiZahyou[l][k].X != b.TikeiZahyou[l][k].X ||
          a.TikeiZahyou[l][k].Y != b.TikeiZahyou[l][k].Y)
        return false;
  return a.TikeiZahyouCount == b.TikeiZahyouCount && a.SuberiPointType == b.SuberiPointType &&
         a.TeityakuPointType == b.TeityakuPointType && a.TisouDoshituNo == b.TisouDoshituNo &&
         a.TisouName == b.TisouName && a.TisouColor == b.TisouColor &&
         a.TanenkoZahyou == b.TanenkoZahyou && Same(a.FutuukaList, b.FutuukaList) &&
         a.FutuukaFlag == b.FutuukaFlag && RecordsEqual(a.HyoujiHani, b.HyoujiHani);
}

std::string SameProjectDataDiff(const ProjectData& a, const ProjectData& b) {
  if (!RecordsEqual(a.MainAncInf, b.MainAncInf)) return "slope-anchor record";
  if (!RecordsEqual(a.DodomeAncInf, b.DodomeAncInf)) return "retaining-wall anchor record";
  if (!Same(a.DataCheck, b.DataCheck)) return "search conditions";
  if (!Same(a.SuuryouJyouken, b.SuuryouJyouken)) return "quantity conditions";
  if (!Same(a.ThicknessList, b.ThicknessList)) return "thickness list";
  if (!Same(a.DanmenCommon, b.DanmenCommon) || !Same(a.TekkinRange, b.TekkinRange) ||
      !Same(a.StirrupRange, b.StirrupRange) || !Same(a.SeinouKeisuu, b.SeinouKeisuu) ||
      !Same(a.GenbaFrameList, b.GenbaFrameList))
    return "reaction-body objects";
  if (!Same(a.Uragome, b.Uragome)) return "backfill";
  return "project values";
}

bool SameProjectData(const ProjectData& a, const ProjectData& b) {
  for (int i = 1; i <= 10; ++i)
    if (a.DoshitsuTable[i] != b.DoshitsuTable[i]) return false;
  return a.SIUnitFlag == b.SIUnitFlag && a.SelectType == b.SelectType &&
         a.SelectAncNumType == b.SelectAncNumType && RecordsEqual(a.MainAncInf, b.MainAncInf) &&
         RecordsEqual(a.DodomeAncInf, b.DodomeAncInf) && Same(a.DataCheck, b.DataCheck) &&
         Same(a.SuuryouJyouken, b.SuuryouJyouken) && Same(a.ThicknessList, b.ThicknessList) &&
         a.CadTitle == b.CadTitle && a.HikakuhyouTitle == b.HikakuhyouTitle &&
         a.AncCalcSuiheiFlag == b.AncCalcSuiheiFlag &&
         a.AncCalcSuiheiKakudo == b.AncCalcSuiheiKakudo && a.DodomeSuiheiFlag == b.DodomeSuiheiFlag &&
         a.DodomeSuiheiKakudo == b.DodomeSuiheiKakudo && Same(a.DanmenCommon, b.DanmenCommon) &&
         Same(a.TekkinRange, b.TekkinRange) && Same(a.StirrupRange, b.StirrupRange) &&
         Same(a.SeinouKeisuu, b.SeinouKeisuu) && Same(a.GenbaFrameList, b.GenbaFrameList) &&
         Same(a.Uragome, b.Uragome);
}

}  // namespace

std::string ProjectBlocksDiff(const ProjectState& a, const ProjectState& b) {
  if (!SameProjectData(a.p, b.p)) return SameProjectDataDiff(a.p, b.p);
  if (!SameLayout(a.lc, b.lc)) return "layout conditions";
  if (!SameTerrain(a.t, b.t)) return "terrain";
  if (!(a.r.HanInf == b.r.HanInf)) return "typHanInf";
  if (!(a.r.Han2Inf == b.r.Han2Inf)) return "typHan2Inf";
  if (!RecordsEqual(a.r.CondChoice, b.r.CondChoice)) return "typCOND_CHOICE";
  if (a.r.SortKeys != b.r.SortKeys) return "sort keys";
  return {};
}

bool ProjectBlocksEqual(const ProjectState& a, const ProjectState& b) {
  return ProjectBlocksDiff(a, b).empty();
}

// ------------------------------------------------------------ blocks

namespace fileblocks {

namespace {

// The Integers of the file's fixed arrays, one signature for both ways.
template <class T>
void IO(vb::BinFile& f, bool loading, T& v) {
  if (loading) {
    if constexpr (std::is_same_v<T, int16_t>) v = f.GetInt();
    else if constexpr (std::is_same_v<T, int32_t>) v = f.GetLng();
    else if constexpr (std::is_same_v<T, double>) v = f.GetDbl();
    else if constexpr (std::is_same_v<T, std::string>) v = GetFileStr(f);
    else ReadRecord(f, v);
  } else {
    if constexpr (std::is_same_v<T, int16_t>) f.PutInt(v);
    else if constexpr (std::is_same_v<T, int32_t>) f.PutLng(v);
    else if constexpr (std::is_same_v<T, double>) f.PutDbl(v);
    else if constexpr (std::is_same_v<T, std::string>) PutFileStr(f, v);
    else WriteRecord(f, v);
  }
}

void SerializeHanObjects(vb::BinFile& f, bool loading, ProjectData& p) {
  SerzDataDanmenCommon().Serialize(*p.DanmenCommon, f, loading, 0);
  SerzDataTekkinRange().Serialize(*p.TekkinRange, f, loading, 0);
  SerzDataStirrupRange().Serialize(*p.StirrupRange, f, loading, 0);
  SerzDataGenbaFrameList().Serialize(*p.GenbaFrameList, f, loading, 0);
  SerzDataSeinouKeisuu().Serialize(*p.SeinouKeisuu, f, loading, 0);
}

// Blocks 14 to 29, which both ways carry as they stand (point counts and
// point numbers are checked on reading).
void StrataAndSlopeBlocks(vb::BinFile& f, bool loading, ProjectState& s, const BlockHook& hook) {
  TerrainData& t = s.t;
  LayoutConditions& lc = s.lc;
  auto done = [&](int b) {
    if (hook) hook(b, f.Pos());
  };
  if (loading) {
    f.GetDbl();  // the marker
  } else {
    f.PutDbl(kMarker);
  }
  done(14);
  for (int l = 0; l < kLineSlots; ++l) {
    if (loading) {
      t.TikeiZahyouCount[l] = GetIndex(f, 0, kLinePoints, "地形線の点数");
    } else {
      int16_t n = t.TikeiZahyouCount[l];
      if (l < kSavedLines && n > kSavedPoints) n = kSavedPoints;
      f.PutInt(n);
    }
  }
  done(15);
  for (auto& v : t.SuberiPointType) IO(f, loading, v);
  done(16);
  for (auto& v : t.TeityakuPointType) IO(f, loading, v);
  done(17);
  for (auto& v : t.TisouDoshituNo) IO(f, loading, v);
  done(18);
  for (auto& v : t.TisouName) IO(f, loading, v);
  done(19);
  for (auto& v : t.TisouColor) IO(f, loading, v);
  done(20);
  for (auto& v : t.TanenkoZahyou) IO(f, loading, v);
  done(21);
  for (int end = 0; end < 2; ++end)
    for (auto& n : lc.NoriHani) {
      if (loading) n.Point[end] = GetIndex(f, 0, kLinePoints, "のり面範囲の点番号");
      else f.PutInt(n.Point[end]);
    }
  done(22);
  for (auto& n : lc.NoriHani)
    for (auto& v : n.Pich) IO(f, loading, v);
  done(23);
  for (auto& n : lc.NoriHani) {
    IO(f, loading, n.HaitiType);
    IO(f, loading, n.JyogaiFlag);
    IO(f, loading, n.LineType);
    IO(f, loading, n.MaxAnc);
  }
  done(24);
  for (int v = 0; v < 3; ++v)
    for (auto& n : lc.NoriHani) IO(f, loading, n.Jyogai[v]);
  done(25);
  for (auto& n : lc.NoriHani) IO(f, loading, n.Memo);
  done(26);
  for (auto& n : lc.NoriHani) {
    IO(f, loading, n.AncEndType);
    IO(f, loading, n.AncEndRitu);
    IO(f, loading, n.AncEndLength);
  }
  done(27);
  for (auto* q : {&lc.AutoCalcRangeA, &lc.AutoCalcRangeM, &lc.AutoCalcRangeAlpha})
    for (auto& v : *q) IO(f, loading, v);
  done(28);
  IO(f, loading, lc.TateKankakuKotei);
  IO(f, loading, lc.TateKankakuRitu);
  IO(f, loading, lc.TateKankakuType);
  IO(f, loading, lc.ThetaType);
  IO(f, loading, lc.JiyuutyouMarume);
  IO(f, loading, lc.Yoyuutyou);
  IO(f, loading, lc.YoyuutyouType);
  IO(f, loading, lc.JiyuutyouMarumeType);
  IO(f, loading, lc.YoyuutyouHoukou);
  done(29);
}

// Blocks 31 to 35.
void SortAndSoilBlocks(vb::BinFile& f, bool loading, ProjectState& s, const BlockHook& hook) {
  LayoutConditions& lc = s.lc;
  auto done = [&](int b) {
    if (hook) hook(b, f.Pos());
  };
  IO(f, loading, lc.ThetaKotei);
  done(31);
  for (auto& k : s.r.SortKeys) {
    IO(f, loading, k.KeyIndex);
    IO(f, loading, k.Order);
  }
  done(32);
  IO(f, loading, lc.IsShiatuCalc);
  done(33);
  for (int i = 1; i <= 3; ++i) IO(f, loading, lc.SSLDoshituCode[i]);
  done(34);
  IO(f, loading, lc.SSLDoshituIndex);
  done(35);
}

// Blocks 39 to 45; on reading the serialisers get the file's version.
void QuantityAndThicknessBlocks(vb::BinFile& f, bool loading, float version, ProjectState& s,
                                const BlockHook& hook) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  auto done = [&](int b) {
    if (hook) hook(b, f.Pos());
  };
  p.SuuryouJyouken->Serialize(*p.SuuryouJyouken, f, loading, version);
  done(39);
  for (int i = 1; i <= 10; ++i) IO(f, loading, p.DoshitsuTable[i]);
  done(40);
  IO(f, loading, lc.IsToritukekakuLimit);
  IO(f, loading, lc.ToritukekakuLimit);
  done(41);
  SerzDataUragome().Serialize(*p.Uragome, f, loading, version);
  done(42);
  IO(f, loading, lc.IsOtherThickness);
  done(43);
  if (loading) RequireCount(f);
  SerzDataThicknessList().Serialize(*p.ThicknessList, f, loading, version);
  done(44);
  IO(f, loading, p.CadTitle);
  IO(f, loading, p.HikakuhyouTitle);
  done(45);
}

void BoundaryBlocks(vb::BinFile& f, bool loading, float version, ProjectState& s,
                    const BlockHook& hook) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  if (loading) RequireCount(f);
  SerzDataXYList().Serialize(*s.t.FutuukaList, f, loading, version);
  if (hook) hook(46, f.Pos());
  IO(f, loading, s.t.FutuukaFlag);
  IO(f, loading, p.AncCalcSuiheiFlag);
  IO(f, loading, p.AncCalcSuiheiKakudo);
  IO(f, loading, p.DodomeSuiheiFlag);
  IO(f, loading, p.DodomeSuiheiKakudo);
  IO(f, loading, lc.IsSuiheikaku);
  IO(f, loading, lc.Suiheikaku);
  if (hook) hook(47, f.Pos());
}

}  // namespace

std::vector<int> LinesOverSavedPoints(const TerrainData& t) {
  std::vector<int> lines;
  for (int l = 0; l < kSavedLines; ++l)
    if (t.TikeiZahyouCount[l] > kSavedPoints) lines.push_back(l);
  return lines;
}

void ResetKouhouOptions(ProjectState& s) {
  const typANCINF& a = s.p.MainAncInf;
  const int n = std::clamp<int>(a.intTendonNum, 0, kTendonMax);
  for (int i = 0; i < n; ++i)
    if (a.usrTENDON[i].intCode == 1 && a.usrTENDON[i].intMeCode == 17) return;
  s.lc.RSIInjectionIndex = 1;
  s.lc.RSIPourCount = 1;
}

void Write(vb::BinFile& f, ProjectState& s, const BlockHook& hook, const std::string& header) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  auto done = [&](int b) {
    if (hook) hook(b, f.Pos());
  };
  const std::string h = header.empty() ? fileheader::Current() : header;
  f.PutBytes(h.data(), h.size());
  done(1);
  ::Write(f, s.r.VersionInfo);
  done(2);
  f.PutInt(p.SIUnitFlag);
  done(3);
  ::Write(f, p.MainAncInf);
  done(4);
  ::Write(f, p.DodomeAncInf);
  done(5);
  f.PutInt(p.SelectType);
  done(6);
  f.PutInt(p.SelectAncNumType);
  done(7);
  CDataCheckSerz().Serialize(*p.DataCheck, f, false, 0);
  done(8);
  PutHanInf(f, s.r.HanInf);
  done(9);
  PutHan2Inf(f, s.r.Han2Inf);
  done(10);
  ::Write(f, s.r.CondChoice);
  done(11);
  WriteRecord(f, s.t.HyoujiHani);
  done(12);
  CDataZahyouList z = terrain::BuildSavedLines(s.t);
  SerzDataZahyouList().Serialize(z, f, false, 0);
  done(13);
  StrataAndSlopeBlocks(f, false, s, hook);
  WriteRecord(f, lc.AutoCalcHogo);
  WriteRecord(f, lc.AutoCalcHanN);
  WriteRecord(f, lc.AutoCalcHanH);
  WriteRecord(f, lc.AutoCalcHanJ);
  WriteRecord(f, lc.AutoCalcHanR);
  WriteRecord(f, lc.AutoCalcHan2);
  WriteRecord(f, lc.AutoCalcHanHU);
  done(30);
  SortAndSoilBlocks(f, false, s, hook);
  SerializeHanObjects(f, false, p);
  done(36);
  f.PutInt(lc.SakukouType);
  f.PutInt(lc.SakukouKei);
  for (int16_t v : lc.HaitiLenType) f.PutInt(v);
  done(37);
  ResetKouhouOptions(s);
  f.PutInt(s.r.HanInf.IsAPLSheetEsty);
  f.PutInt(lc.RSIInjectionIndex);
  f.PutInt(lc.RSIPourCount);
  done(38);
  QuantityAndThicknessBlocks(f, false, 0, s, hook);
  BoundaryBlocks(f, false, 0, s, hook);
}

void ReadV15ToVxx(vb::BinFile& f, const std::string& header, ProjectState& s,
                  const OldAncReader& readOldAnc, const BlockHook& hook) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  auto done = [&](int b) {
    if (hook) hook(b, f.Pos());
  };
  const float version = GetDocVersion(header);
  const bool v17 = IsNewerThan_16_00(header);

  if (IsNewerThan_17_00(header)) {
    ::Read(f, p.MainAncInf);
    done(4);
    ::Read(f, p.DodomeAncInf);
  } else {
    if (!readOldAnc)
      throw vb::VbError(vb::errInvalidCall, "ProjectFile",
                        "このバージョンのアンカー設計データは読み込めません。");
    readOldAnc(f, header, p.MainAncInf);
    done(4);
    readOldAnc(f, header, p.DodomeAncInf);
  }
  done(5);
  p.SelectType = f.GetInt();
  done(6);
  p.SelectAncNumType = f.GetInt();
  done(7);
  CDataCheckSerz().Serialize(*p.DataCheck, f, true, 0);
  done(8);
  GetHanInf(f, s.r.HanInf);
  done(9);
  GetHan2Inf(f, s.r.Han2Inf);
  done(10);
  ::Read(f, s.r.CondChoice);
  done(11);
  ReadRecord(f, s.t.HyoujiHani);
  done(12);
  {
    CDataZahyouList z;
    RequireCount(f);
    SerzDataZahyouList().Serialize(z, f, true, version);
    terrain::TakeSavedLines(z, s.t);
  }
  done(13);
  StrataAndSlopeBlocks(f, true, s, hook);
  if (v17) {
    ReadRecord(f, lc.AutoCalcHogo);
  } else {
    // Files before 17.00 hold the unit price as an Integer (thousands of yen).
    typAutoCalcHogo h;
    h.Hogo = f.GetInt();
    h.HogoName = GetFileStr(f);
    h.HogoTanka = f.GetInt();
    h.HogoDay = f.GetSng();
    lc.AutoCalcHogo = h;
  }
  ReadRecord(f, lc.AutoCalcHanN);
  ReadRecord(f, lc.AutoCalcHanH);
  ReadRecord(f, lc.AutoCalcHanJ);
  ReadRecord(f, lc.AutoCalcHanR);
  ReadRecord(f, lc.AutoCalcHan2);
  if (fileheader::Number(header) == fileheader::kCurrent)
    ReadRecord(f, lc.AutoCalcHanHU);
  done(30);
  SortAndSoilBlocks(f, true, s, hook);
  SerializeHanObjects(f, true, p);
  done(36);
  lc.SakukouType = f.GetInt();
  lc.SakukouKei = f.GetInt();
  for (int16_t& v : lc.HaitiLenType) v = f.GetInt();
  done(37);
  s.r.HanInf.IsAPLSheetEsty = f.GetInt();
  lc.RSIInjectionIndex = f.GetInt();
  lc.RSIPourCount = f.GetInt();
  ResetKouhouOptions(s);
  done(38);
  QuantityAndThicknessBlocks(f, true, version, s, hook);
  if (v17) {
    BoundaryBlocks(f, true, version, s, hook);
  } else {
    lc.AutoCalcHogo.HogoTanka *= 1000;
  }
}

}  // namespace fileblocks
