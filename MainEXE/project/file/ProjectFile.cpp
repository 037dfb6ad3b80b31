#include "MainEXE/project/file/ProjectFile.h"

#include "MainEXE/project/PmFileIO.h"
#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/SerzData.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/file/ProjectRanges.h"
#include "MainEXE/project/serz/HanRecordIO.h"
#include "MainEXE/project/serz/SerzHanData.h"
#include "anchor/calc/engine/clsAnchor.h"

#include <algorithm>
#include <mutex>
#include <type_traits>

namespace {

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

// A snapshot's copies of the terrain and the layout conditions are large:
// their storage is kept for the next snapshot, so each open neither
// allocates them afresh (each large allocation makes the heap sort its
// small free blocks) nor faults the memory in again. Never destroyed:
// snapshots may outlive the statics.
template <class T>
struct Spare {
  std::mutex m;
  std::unique_ptr<T> kept;
  static Spare& Of() {
    static auto* s = new Spare;
    return *s;
  }
};

// A copy made by assign(to) into kept storage, or into a new T; given back
// to be kept when the last holder lets go. Assignment gives the same values
// whatever the storage held.
template <class T, class Assign>
std::shared_ptr<T> KeptCopy(Assign&& assign) {
  std::unique_ptr<T> p;
  {
    std::lock_guard<std::mutex> lock(Spare<T>::Of().m);
    p = std::move(Spare<T>::Of().kept);
  }
  if (!p) p = std::make_unique<T>();
  assign(*p);
  return std::shared_ptr<T>(p.release(), [](T* q) {
    std::unique_ptr<T> back(q);
    // The kept storage holds no project's object alive.
    if constexpr (requires { q->FutuukaList.reset(); }) q->FutuukaList.reset();
    std::lock_guard<std::mutex> lock(Spare<T>::Of().m);
    if (!Spare<T>::Of().kept) Spare<T>::Of().kept = std::move(back);
  });
}

}  // namespace

// Everything of the terrain but its coordinate table (the first member; a
// member added to the terrain fails the size check until it is added here).
struct TerrainRest {
  decltype(TerrainSaved::TikeiZahyouCount) TikeiZahyouCount;
  decltype(TerrainSaved::SuberiPointType) SuberiPointType;
  decltype(TerrainSaved::TeityakuPointType) TeityakuPointType;
  decltype(TerrainSaved::TisouDoshituNo) TisouDoshituNo;
  decltype(TerrainSaved::TisouName) TisouName;
  decltype(TerrainSaved::TisouColor) TisouColor;
  decltype(TerrainSaved::TanenkoZahyou) TanenkoZahyou;
  decltype(TerrainSaved::FutuukaList) FutuukaList;
  decltype(TerrainSaved::FutuukaFlag) FutuukaFlag;
  decltype(TerrainSaved::HyoujiHani) HyoujiHani;
};

namespace {

static_assert(sizeof(TerrainSaved) == sizeof(TerrainSaved::TikeiZahyou) + sizeof(TerrainRest));

template <class To, class From>
void AssignRest(To& to, const From& from) {
  to.TikeiZahyouCount = from.TikeiZahyouCount;
  to.SuberiPointType = from.SuberiPointType;
  to.TeityakuPointType = from.TeityakuPointType;
  to.TisouDoshituNo = from.TisouDoshituNo;
  to.TisouName = from.TisouName;
  to.TisouColor = from.TisouColor;
  to.TanenkoZahyou = from.TanenkoZahyou;
  to.FutuukaList = from.FutuukaList;
  to.FutuukaFlag = from.FutuukaFlag;
  to.HyoujiHani = from.HyoujiHani;
}

std::shared_ptr<TerrainSaved> CopyTerrain(const TerrainSaved& t) {
  return KeptCopy<TerrainSaved>([&](TerrainSaved& to) { to = t; });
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

// Made at the first use, at start-up on the loading thread, which then
// faults its pages in instead of the main thread before the window. Never
// destroyed: statics may use it at exit.
ProjectFileRecords& Records() {
  static ProjectFileRecords* const records = new ProjectFileRecords();
  return *records;
}
void DataInit() { Records() = ProjectFileRecords{}; }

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

namespace {

ProjectData CloneProjectData(const ProjectData& p, bool shareReplaced) {
  ProjectData c = p;
  c.DataCheck = Clone(p.DataCheck);
  if (!shareReplaced) {
    c.SuuryouJyouken = Clone(p.SuuryouJyouken);
    c.ThicknessList = Clone(p.ThicknessList);
  }
  // The three section values copied into one allocation, each pointer
  // sharing its count: each lives as long as anyone holds any of them.
  struct SectionValues {
    CDataDanmenCommon common;
    CDataTekkinRange tekkin;
    CDataStirrupRange stirrup;
  };
  auto values = std::make_shared<SectionValues>();
  if (p.DanmenCommon) values->common.Copy(*p.DanmenCommon);
  if (p.TekkinRange) values->tekkin.Copy(*p.TekkinRange);
  if (p.StirrupRange) values->stirrup.Copy(*p.StirrupRange);
  c.DanmenCommon = std::shared_ptr<CDataDanmenCommon>(values, &values->common);
  c.TekkinRange = std::shared_ptr<CDataTekkinRange>(values, &values->tekkin);
  CDataStirrupRange* stirrup = &values->stirrup;
  c.StirrupRange = std::shared_ptr<CDataStirrupRange>(std::move(values), stirrup);
  c.SeinouKeisuu = Clone(p.SeinouKeisuu);
  // An open's copy holds the frames themselves in a list of its own: the
  // readers put new frames into the project's list (or clear it) and never
  // change a frame the list held, so the held frames keep their values, and
  // putting them back (Restore) copies them deeply.
  if (shareReplaced && p.GenbaFrameList) c.GenbaFrameList = std::make_shared<CDataGenbaFrameList>(*p.GenbaFrameList);
  else c.GenbaFrameList = Clone(p.GenbaFrameList);
  // Copy construction takes the members Copy assigns (all of them) without
  // the default object's three lists first. Both share their three lists;
  // the reader fills them in place, so the copy takes lists of its own.
  c.Uragome = p.Uragome ? std::make_shared<CDataUragome>(*p.Uragome) : std::make_shared<CDataUragome>();
  for (auto list : {&CDataUragome::SetSizeList, &CDataUragome::SetPriceList, &CDataUragome::SetDayList}) {
    auto& dst = (*c.Uragome).*list;
    dst = std::make_shared<VbCollection>(dst ? *dst : VbCollection{});
  }
  return c;
}

}  // namespace

ProjectData CloneProjectData(const ProjectData& p) { return CloneProjectData(p, false); }

namespace {

// The records without their cost anchor conditions (the state's stay).
ProjectFileRecords CopyAllButCostList(ProjectFileRecords& from) {
  std::vector<typCOND_ANCLIST> list;
  list.swap(from.CondAncList);
  struct Back {
    ProjectFileRecords& from;
    std::vector<typCOND_ANCLIST>& list;
    ~Back() { from.CondAncList.swap(list); }
  } back{from, list};
  return from;
}

}  // namespace

// The members are made as copies in place: a default snapshot would first
// build a new project's objects and 500 cost rows only to drop them, and
// copies handed in would be moved member by member (every text of both
// anchor records) and then destroyed.
ProjectSnapshot::ProjectSnapshot(const ProjectData& p, bool shareReplaced, ProjectFileRecords& r, bool forOpen)
    : p_(CloneProjectData(p, shareReplaced)), r_(forOpen ? CopyAllButCostList(r) : r) {}

ProjectSnapshot ProjectSnapshot::Take(bool shareReplaced, bool forOpen) {
  ProjectState cur = ProjectState::Current();
  ProjectSnapshot s(cur.p, shareReplaced, cur.r, forOpen);
  s.lc_ = KeptCopy<LayoutConditions>([&](LayoutConditions& to) { to = cur.lc; });
  if (forOpen) {
    s.rest_ = KeptCopy<TerrainRest>([&](TerrainRest& to) { AssignRest(to, cur.t); });
    if (!shareReplaced) s.rest_->FutuukaList = Clone(cur.t.FutuukaList);
  } else {
    s.t_ = CopyTerrain(cur.t);
    if (!shareReplaced) s.t_->FutuukaList = Clone(cur.t.FutuukaList);
  }
  s.forOpen_ = forOpen;
  return s;
}

ProjectState ProjectSnapshot::View() {
  if (!view_) view_ = std::make_shared<TerrainData>();
  if (forOpen_) {
    view_->TikeiZahyou = terrain::State().TikeiZahyou;
    AssignRest(*view_, *rest_);
  } else {
    static_cast<TerrainSaved&>(*view_) = *t_;
  }
  return {p_, *lc_, *view_, r_};
}

// Copies again, so the snapshot can be restored more than once; in place,
// so references to the module states stay valid.
void ProjectSnapshot::Restore() const {
  ProjectState cur = ProjectState::Current();
  cur.p = CloneProjectData(p_);
  cur.lc = *lc_;
  if (forOpen_) AssignRest(cur.t, *rest_);
  else static_cast<TerrainSaved&>(cur.t) = *t_;
  cur.t.FutuukaList = Clone(forOpen_ ? rest_->FutuukaList : t_->FutuukaList);
  if (forOpen_) {
    ProjectFileRecords r = r_;
    r.CondAncList = std::move(cur.r.CondAncList);
    cur.r = std::move(r);
  } else {
    cur.r = r_;
  }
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

// The blocks after the unit flag, one pass for both ways. Writing always
// writes the current layout; reading follows the layout the header names.
// Counts and point numbers that index something later are checked on
// reading.
class BlockIO {
 public:
  BlockIO(vb::BinFile& f, bool loading, const std::string& header, const BlockHook& hook)
      : f(f), loading(loading), header(header), version(loading ? GetDocVersion(header) : 0),
        hook_(hook) {}

  vb::BinFile& f;
  const bool loading;
  const std::string header;
  // The document version handed to the serialisers (0 when writing).
  const float version;

  // True when the file holds what the current layout holds at this point:
  // always when writing, by the header test when reading.
  bool Has(bool newerThanHeaderTest) const { return !loading || newerThanHeaderTest; }

  // A value or a whole record, both ways.
  template <class T>
  void operator()(T& v) {
    if constexpr (std::is_same_v<T, int16_t>) {
      loading ? void(v = f.GetInt()) : f.PutInt(v);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      loading ? void(v = f.GetLng()) : f.PutLng(v);
    } else if constexpr (std::is_same_v<T, double>) {
      loading ? void(v = f.GetDbl()) : f.PutDbl(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      loading ? ReadFileStr(f, v) : PutFileStr(f, v);
    } else if constexpr (requires { ::Read(f, v); }) {
      loading ? ::Read(f, v) : ::Write(f, v);  // records with checks of their own
    } else {
      loading ? ReadRecord(f, v) : WriteRecord(f, v);
    }
  }
  // An Integer that indexes something later: refused outside lo..hi on reading.
  void Index(int16_t& v, int lo, int hi, const char* what) {
    if (!loading) return f.PutInt(v);
    v = GetIndex(f, lo, hi, what);
  }
  // An array of numbers, element by element; a read takes them in one step
  // where the bytes left hold them all (else as element by element).
  template <class A>
  void Numbers(A& a) {
    if (!loading) {
      for (auto& v : a) (*this)(v);
      return;
    }
    recio::Reader r(f);
    r(a);
  }
  // A list serialiser's Long count is refused when negative on reading.
  void ListCount() {
    if (loading) RequireCount(f);
  }
  void Done(int block) {
    if (hook_) hook_(block, f.Pos());
  }
  // Where the read coordinate lines go instead of the terrain (reading).
  std::vector<XYLineBytes>* leftLines = nullptr;

 private:
  const BlockHook& hook_;
};

// Record 1 of block 30 in files of 15.002 and 16.00: the unit price is an
// Integer, in thousands of yen.
void ReadOldHogo(vb::BinFile& f, typAutoCalcHogo& rec) {
  typAutoCalcHogo h;
  h.Hogo = f.GetInt();
  h.HogoName = GetFileStr(f);
  h.HogoTanka = f.GetInt();
  h.HogoDay = f.GetSng();
  rec = h;
}

// Blocks 4 to 47.
void Blocks(BlockIO& io, ProjectState& s, const OldAncReader& readOldAnc) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  TerrainData& t = s.t;
  vb::BinFile& f = io.f;

  if (io.Has(IsNewerThan_17_00(io.header))) {
    io(p.MainAncInf);
    io.Done(4);
    io(p.DodomeAncInf);
  } else {
    if (!readOldAnc)
      throw vb::VbError(vb::errInvalidCall, "ProjectFile",
                        "このバージョンのアンカー設計データは読み込めません。");
    readOldAnc(f, io.header, p.MainAncInf);
    io.Done(4);
    readOldAnc(f, io.header, p.DodomeAncInf);
  }
  io.Done(5);
  io(p.SelectType);
  io.Done(6);
  io(p.SelectAncNumType);
  io.Done(7);
  CDataCheckSerz().Serialize(*p.DataCheck, f, io.loading, 0);
  io.Done(8);
  io(s.r.HanInf);
  io.Done(9);
  io(s.r.Han2Inf);
  io.Done(10);
  io(s.r.CondChoice);
  io.Done(11);
  io(t.HyoujiHani);
  io.Done(12);
  if (io.loading) {
    RequireCount(f);
    // The points are checked and taken where the file's bytes hold them.
    std::vector<XYLineBytes> lines = ReadZahyouListBytes(f);
    projectranges::CheckSavedLines(lines);
    if (io.leftLines) *io.leftLines = std::move(lines);
    else terrain::TakeSavedLines(lines, t);
  } else {
    // The saved lines as the list writer writes them (terrain::BuildSavedLines),
    // straight from the table: a point's bytes are its X and Y.
    static_assert(sizeof(typZahyou) == sizeof(CDataXY));
    f.PutLng(kSavedLines);
    for (int l = 0; l < kSavedLines; ++l) {
      f.PutLng(kSavedPoints);
      f.PutBytes(t.TikeiZahyou[static_cast<size_t>(l)].data(), sizeof(typZahyou) * kSavedPoints);
    }
  }
  io.Done(13);
  // Every writer writes the marker: any other value means the blocks before
  // it were cut, doubled or moved, and all that follows is out of step.
  double marker = kMarker;
  io(marker);
  if (io.loading && marker != kMarker) Damaged("区切り");
  io.Done(14);
  for (int l = 0; l < kLineSlots; ++l) {
    // The writer keeps 500 points of a line.
    int16_t n = t.TikeiZahyouCount[l];
    if (!io.loading && l < kSavedLines && n > kSavedPoints) n = kSavedPoints;
    io.Index(n, 0, kLinePoints, "地形線の点数");
    if (io.loading) t.TikeiZahyouCount[l] = n;
  }
  io.Done(15);
  io.Numbers(t.SuberiPointType);
  io.Done(16);
  io.Numbers(t.TeityakuPointType);
  io.Done(17);
  io.Numbers(t.TisouDoshituNo);
  io.Done(18);
  for (auto& v : t.TisouName) io(v);
  io.Done(19);
  io.Numbers(t.TisouColor);
  io.Done(20);
  io.Numbers(t.TanenkoZahyou);
  io.Done(21);
  for (int end = 0; end < 2; ++end)
    for (auto& n : lc.NoriHani) io.Index(n.Point[end], 0, kLinePoints, "のり面範囲の点番号");
  io.Done(22);
  for (auto& n : lc.NoriHani) io.Numbers(n.Pich);
  io.Done(23);
  for (auto& n : lc.NoriHani) {
    io(n.HaitiType);
    io(n.JyogaiFlag);
    io(n.LineType);
    io(n.MaxAnc);
  }
  io.Done(24);
  for (int v = 0; v < 3; ++v)
    for (auto& n : lc.NoriHani) io(n.Jyogai[v]);
  io.Done(25);
  for (auto& n : lc.NoriHani) io(n.Memo);
  io.Done(26);
  for (auto& n : lc.NoriHani) {
    io(n.AncEndType);
    io(n.AncEndRitu);
    io(n.AncEndLength);
  }
  io.Done(27);
  for (auto* q : {&lc.AutoCalcRangeA, &lc.AutoCalcRangeM, &lc.AutoCalcRangeAlpha}) io.Numbers(*q);
  io.Done(28);
  io(lc.TateKankakuKotei);
  io(lc.TateKankakuRitu);
  io(lc.TateKankakuType);
  io(lc.ThetaType);
  io(lc.JiyuutyouMarume);
  io(lc.Yoyuutyou);
  io(lc.YoyuutyouType);
  io(lc.JiyuutyouMarumeType);
  io(lc.YoyuutyouHoukou);
  io.Done(29);
  const bool v17 = io.Has(IsNewerThan_16_00(io.header));
  if (v17) io(lc.AutoCalcHogo);
  else ReadOldHogo(f, lc.AutoCalcHogo);
  io(lc.AutoCalcHanN);
  io(lc.AutoCalcHanH);
  io(lc.AutoCalcHanJ);
  io(lc.AutoCalcHanR);
  io(lc.AutoCalcHan2);
  if (io.Has(fileheader::Number(io.header) == fileheader::kCurrent)) io(lc.AutoCalcHanHU);
  io.Done(30);
  io(lc.ThetaKotei);
  io.Done(31);
  for (auto& k : s.r.SortKeys) {
    io(k.KeyIndex);
    io(k.Order);
  }
  io.Done(32);
  io(lc.IsShiatuCalc);
  io.Done(33);
  for (int i = 1; i <= 3; ++i) io(lc.SSLDoshituCode[i]);
  io.Done(34);
  io(lc.SSLDoshituIndex);
  io.Done(35);
  SerializeHanObjects(f, io.loading, p);
  io.Done(36);
  io(lc.SakukouType);
  io(lc.SakukouKei);
  io.Numbers(lc.HaitiLenType);
  io.Done(37);
  if (!io.loading) ResetKouhouOptions(s);
  io(s.r.HanInf.IsAPLSheetEsty);
  io(lc.RSIInjectionIndex);
  io(lc.RSIPourCount);
  if (io.loading) ResetKouhouOptions(s);
  io.Done(38);
  p.SuuryouJyouken->Serialize(*p.SuuryouJyouken, f, io.loading, io.version);
  io.Done(39);
  for (int i = 1; i <= 10; ++i) io(p.DoshitsuTable[i]);
  io.Done(40);
  io(lc.IsToritukekakuLimit);
  io(lc.ToritukekakuLimit);
  io.Done(41);
  SerzDataUragome().Serialize(*p.Uragome, f, io.loading, io.version);
  io.Done(42);
  io(lc.IsOtherThickness);
  io.Done(43);
  io.ListCount();
  SerzDataThicknessList().Serialize(*p.ThicknessList, f, io.loading, io.version);
  io.Done(44);
  io(p.CadTitle);
  io(p.HikakuhyouTitle);
  io.Done(45);
  if (!v17) {
    lc.AutoCalcHogo.HogoTanka *= 1000;
    return;
  }
  io.ListCount();
  SerzDataXYList().Serialize(*t.FutuukaList, f, io.loading, io.version);
  if (io.loading) projectranges::CheckBoundary(*t.FutuukaList);
  io.Done(46);
  io(t.FutuukaFlag);
  io(p.AncCalcSuiheiFlag);
  io(p.AncCalcSuiheiKakudo);
  io(p.DodomeSuiheiFlag);
  io(p.DodomeSuiheiKakudo);
  io(lc.IsSuiheikaku);
  io(lc.Suiheikaku);
  io.Done(47);
}

}  // namespace

void SerializeHanObjects(vb::BinFile& f, bool loading, ProjectData& p) {
  SerzDataDanmenCommon().Serialize(*p.DanmenCommon, f, loading, 0);
  SerzDataTekkinRange().Serialize(*p.TekkinRange, f, loading, 0);
  SerzDataStirrupRange().Serialize(*p.StirrupRange, f, loading, 0);
  SerzDataGenbaFrameList().Serialize(*p.GenbaFrameList, f, loading, 0);
  SerzDataSeinouKeisuu().Serialize(*p.SeinouKeisuu, f, loading, 0);
}

std::string UnsavableCharacters(ProjectState& s) {
  UnsavableChars found;
  try {
    // The whole write, into nothing: every text takes the writer's own path.
    vb::BinFile f("/dev/null", vb::BinFile::Mode::Write);
    Write(f, s);
    f.Close();
  } catch (const vb::VbError&) {
    return {};
  }
  std::string shown;
  for (size_t i = 0; i < found.Found().size() && i < 10; ++i) shown += (i ? " " : "") + found.Found()[i];
  if (found.Found().size() > 10) shown += " など";
  return shown;
}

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
  const std::string h = header.empty() ? fileheader::Current() : header;
  BlockIO io(f, false, h, hook);
  f.PutBytes(h.data(), h.size());
  io.Done(1);
  io(s.r.VersionInfo);
  io.Done(2);
  io(s.p.SIUnitFlag);
  io.Done(3);
  Blocks(io, s, {});
}

void ReadV15ToVxx(vb::BinFile& f, const std::string& header, ProjectState& s,
                  const OldAncReader& readOldAnc, const BlockHook& hook, std::vector<XYLineBytes>* lines) {
  BlockIO io(f, true, header, hook);
  io.leftLines = lines;
  Blocks(io, s, readOldAnc);
}

}  // namespace fileblocks
