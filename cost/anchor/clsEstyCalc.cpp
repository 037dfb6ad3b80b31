#include "cost/anchor/clsEstyCalc.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/anchor/UnitPriceMemo.h"
#include "cost/anchor/clsEstyIjikanri.h"
#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "cost/files/PriceIndex.h"
#include "cost/files/PriceNames.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

namespace {

// When and how big a file was, to tell that it is the one read before.
struct FileStamp {
  std::string path;
  bool exists = false;
  uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const FileStamp&) const = default;
};
FileStamp Stamp(const std::string& path) {
  FileStamp f;
  f.path = path;
  std::error_code e1, e2;
  f.size = std::filesystem::file_size(path, e1);
  f.time = std::filesystem::last_write_time(path, e2);
  f.exists = !e1 && !e2;
  return f;
}

// The cost data as the last successful load left it, with the files it was
// read from: a load of the same, unchanged files takes this copy instead of
// reading them again. Whatever changed the shared copy since is undone.
struct LoadedCopy {
  std::vector<FileStamp> files;  // unit prices, labour rates, tendon names
  basF_PRICE::State price;
  basF_BUGA::State buga;
  // What a successful load sets in the shared copies, and only that.
  void Restore() const {
    basF_PRICE::State& p = basF_PRICE::S();
    p.PriceData = price.PriceData;
    p.strPriceHeader = price.strPriceHeader;
    p.strPriceLoadError = price.strPriceLoadError;
    p.strPriceHistory = price.strPriceHistory;
    basF_BUGA::State& b = basF_BUGA::S();
    b.BugaData = buga.BugaData;
    b.strBugaHeader = buga.strBugaHeader;
    b.strBugaLoadError = buga.strBugaLoadError;
    b.strBugaHistory = buga.strBugaHistory;
  }
};
std::vector<FileStamp> StampsOf(const typCOND_CHOICE& choice) {
  const costfile::Folders& f = costfile::ProgramFolders();
  auto at = [&](const std::string& name) {
    const auto p = costfile::SorvantPath(f.MainEXEPath, name);
    return p ? Stamp(*p) : FileStamp{};
  };
  std::vector<FileStamp> v{at(choice.strFileNameT), at(choice.strFileNameB),
                           Stamp(basF_PRICE::TendonDbPath(f.MainEXEPath, f.AncDBDataPath))};
  for (const FileStamp& s : v)
    if (!s.exists) v.clear();  // nothing to compare with: read them
  return v;
}

// The component's shared state of the entry: whether the cost data in the
// file modules' shared copies is loaded, and from which files.
struct EntryState {
  std::shared_ptr<const LoadedCopy> copy;
  // The index built on the data of that load: after taking the copy back,
  // the tables hold those rows again.
  std::shared_ptr<basF_PRICE::PriceIndex> copyIndex;
  bool loaded = false;
  // Look-ups by key on the loaded price data, built with each load.
  std::shared_ptr<basF_PRICE::PriceIndex> index;
  // Counts the loads (or restores) of the shared copies: what was worked
  // out from one load is not used with another.
  uint64_t generation = 0;
  std::string fileT, fileB;
  int32_t OnerFormtype = 0;
  int16_t RSIInjectionType = 0;
  int16_t RSIRepeatPourNum = 0;
  int32_t StepObjIndex = 0;
  int32_t AshibaUnitIndex = 0;
  double AshibaAreaValue = vb::kNotEnteredDbl;
};
EntryState& EstyCalcE() {
  static EntryState s;
  return s;
}

uint8_t StepCountByte(int16_t n) {
  if (n > 255) throw vb::VbError(6, "clsEstyCalc", "オーバーフローしました。");
  return n > 0 ? static_cast<uint8_t>(n) : 0;
}

}  // namespace

clsEstyCalc::clsEstyCalc() {
  EstyCalcE().loaded = false;
  EstyCalcE().index.reset();
  basF_PRICE::S().PriceData.intKindCount = 0;
  basF_BUGA::S().BugaData.Anc1.Dig.intCnt = 0;
}

void clsEstyCalc::InitEstyResult(typESTY_RESULT& r) {
  r.bytEstyKind = 0;
  r.sglFreeL = basMath::kNS;
  r.lngSumAnc = basMath::kNL;
  r.lngSumFrame = basMath::kNL;
  r.lngSumFIn = basMath::kNL;
  r.lngSumFHari = basMath::kNL;
  r.sglSuryoFrame = basMath::kNS;
  r.lngSumIjikanri = basMath::kNL;
  r.sglSumAncDay = basMath::kNS;
  r.sglSumFrameDay = basMath::kNS;
}

// Loads both files unless this object's data is loaded from the same names.
// A file that is missing, of another edition or damaged leaves the data
// unused: the run estimates nothing and LoadError names the file.
bool clsEstyCalc::EnsureData(const typCOND_CHOICE& choice) {
  EntryState& e = EstyCalcE();
  if (e.loaded && e.fileT == choice.strFileNameT && e.fileB == choice.strFileNameB) {
    loadError_.clear();
    loadNotice_ = basF_BUGA::S().strBugaLoadNotice;
    return true;
  }
  e.loaded = false;
  e.index.reset();
  const std::vector<FileStamp> files = StampsOf(choice);
  bool restored = false;
  if (e.copy && !files.empty() && e.copy->files == files) {
    e.copy->Restore();
    restored = true;
  } else {
    e.copy.reset();
    e.copyIndex.reset();
    if (basF_PRICE::LoadPriceFile(choice.strFileNameT) != basF_PRICE::kLoaded) {
      loadError_ = basF_PRICE::S().strPriceLoadError;
      return false;
    }
    if (basF_BUGA::LoadBugaFile(choice.strFileNameB) != basF_BUGA::kLoaded) {
      loadError_ = basF_BUGA::S().strBugaLoadError;
      return false;
    }
    // Stamped before reading: a file changed meanwhile is read again next time.
    if (!files.empty()) e.copy = std::make_shared<LoadedCopy>(LoadedCopy{files, basF_PRICE::S(), basF_BUGA::S()});
  }
  loadError_.clear();
  const typPRICE_DATA& price = basF_PRICE::S().PriceData;
  if (restored && e.copyIndex && e.copyIndex->Covers(price)) {
    e.index = e.copyIndex;
  } else {
    e.index = std::make_shared<basF_PRICE::PriceIndex>(price);
    e.copyIndex = e.copy ? e.index : nullptr;
  }
  e.loaded = true;
  ++e.generation;
  e.fileT = choice.strFileNameT;
  e.fileB = choice.strFileNameB;
  loadNotice_ = basF_BUGA::S().strBugaLoadNotice;
  return true;
}

// The loaded data for a calculator, loading the files when it has steps;
// a failed load makes the calculator estimate nothing.
void clsEstyCalc::GiveData(clsEstyBase& base, const typCOND_CHOICE& choice, int16_t steps) {
  const bool ok = steps <= 0 || EnsureData(choice);
  const bool loaded = ok && EstyCalcE().loaded;
  costmemo::UnitPriceMemo* memo = nullptr;
  if (memo_ && loaded && base.WithItem() == 0) {
    memo_->Validate(EstyCalcE().generation, choice);
    memo = memo_.get();
  }
  base.SetData({&basF_PRICE::S().PriceData, &basF_BUGA::S().BugaData, !ok, loaded ? EstyCalcE().index.get() : nullptr, memo});
}

size_t clsEstyCalc::KeptUnitPrices() const { return memo_ ? memo_->Size() : 0; }

void clsEstyCalc::KeepUnitPrices(bool on) {
  if (!on) memo_.reset();
  else if (!memo_) memo_ = std::make_shared<costmemo::UnitPriceMemo>();
}

void clsEstyCalc::SetStepCounts(const typCOND_COMM& comm) {
  bytRunKind = comm.bytBroadKind;
  bytStepNumAnc = StepCountByte(comm.intStepNumAnc);
  bytStepNumFrame = StepCountByte(comm.intStepNumFrame);
  if (comm.intStepNumAnc > 0) {
    usrResult.lngSumAncStep.assign(static_cast<size_t>(comm.intStepNumAnc) + 1, 0);
    usrResult.sglSumAncStepDay.assign(static_cast<size_t>(comm.intStepNumAnc) + 1, 0);
  }
  if (comm.intStepNumFrame > 0) {
    usrResult.lngSumFrameStep.assign(static_cast<size_t>(comm.intStepNumFrame) + 1, 0);
    usrResult.sglSumFrameStepDay.assign(static_cast<size_t>(comm.intStepNumFrame) + 1, 0);
  }
}

typESTY_RESULT clsEstyCalc::Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                                   std::vector<typCOND_FRAME>& Frame, uint8_t WithItem) {
  StepCountByte(comm.intStepNumAnc);
  StepCountByte(comm.intStepNumFrame);
  // Only an anchor estimate needs the anchor calculator; the others clean
  // the caller's records all the same.
  std::optional<clsEstyAnc> anchors;
  if (comm.bytBroadKind == 0) anchors.emplace().SetCond(choice, comm, anc, WithItem);
  else clsEstyAnc::CleanCond(comm, anc);
  SetStepCounts(comm);
  InitEstyResult(usrResult);
  loadError_.clear();
  dataProblems_.clear();
  if (bytRunKind == 0) {
    clsEstyAnc& calc = *anchors;
    const DataKeeperForTesselDll keeper;
    calc.InjectionType = keeper.RSIInjectionType();
    calc.RepeatPourNum = keeper.RSIRepeatPourNum();
    calc.IsIsetu = choice.IsIsetu != 0;
    calc.IsetuEntyou = choice.IsetuEntyou;
    calc.IsAshiba = choice.IsAshiba != 0;
    calc.AshibaHaba = choice.AshibaHaba;
    GiveData(calc.Base(), choice, comm.intStepNumAnc);
    calc.Esty();
    colAncAmt = calc.Base().GetAmtCol();
    usrResult.bytEstyKind = calc.Base().EstyKind;
    usrResult.lngSumAnc = calc.TotalKingaku();
    usrResult.sglSumAncDay = calc.TotalDay();
    if (bytStepNumAnc > 0)
      for (int i = 1; i < static_cast<int>(usrResult.lngSumAncStep.size()); ++i) {
        usrResult.lngSumAncStep[static_cast<size_t>(i)] = calc.StepKingaku(i);
        usrResult.sglSumAncStepDay[static_cast<size_t>(i)] = calc.StepDay(i);
      }
    usrResult.sglFreeL = calc.sglFreeTyo;
    dataProblems_ = calc.DataProblems();
  }
  if (bytRunKind == 1) {
    // The step records are read only for a reaction-body estimate: an anchor
    // estimate may come with no reaction-body records at all.
    clsEstyFrame frame;
    frame.SetCond(choice, comm, Frame, WithItem);
    GiveData(frame.Base(), choice, comm.intStepNumFrame);
    frame.Esty();
    colFrameAmt = frame.Base().GetAmtCol();
    usrResult.bytEstyKind = frame.Base().EstyKind;
    usrResult.lngSumFrame = frame.TotalKingaku();
    usrResult.sglSumFrameDay = frame.TotalDay();
    if (bytStepNumFrame > 0)
      for (int i = 1; i < static_cast<int>(usrResult.lngSumFrameStep.size()); ++i) {
        usrResult.lngSumFrameStep[static_cast<size_t>(i)] = frame.StepKingaku(i);
        usrResult.sglSumFrameStepDay[static_cast<size_t>(i)] = frame.StepDay(i);
      }
    usrResult.lngSumFHari = frame.lngKingakuKobari;
    usrResult.lngSumFIn = frame.lngKingakuIn;
    usrResult.sglSuryoFrame = frame.sglFrameSuryo;
    if (loadError_.empty()) loadError_ = frame.DataError();
    dataProblems_ = frame.Base().DataProblems();
  }
  // Maintenance runs through Keisan3.
  return usrResult;
}

std::shared_ptr<clsSuuryouList> clsEstyCalc::Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                                     std::vector<typCOND_ANC>& anc, int16_t RSIInjectionType,
                                                     uint8_t WithItem) {
  StepCountByte(comm.intStepNumAnc);
  auto list = std::make_shared<clsSuuryouList>();
  clsEstyAnc calc;
  calc.SetCond(choice, comm, anc, WithItem);
  calc.InjectionType = RSIInjectionType;
  GiveData(calc.Base(), choice, comm.intStepNumAnc);
  calc.MakeListAncSuuryou(anc, *list);
  return list;
}

typESTY_RESULT clsEstyCalc::Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                                    uint8_t WithItem) {
  bytRunKind = comm.bytBroadKind;
  bytStepNumAnc = StepCountByte(comm.intStepNumAnc);
  if (comm.intStepNumAnc > 0) usrResult.lngSumIjikanriStep.assign(static_cast<size_t>(comm.intStepNumAnc) + 1, 0);
  InitEstyResult(usrResult);
  loadError_.clear();
  dataProblems_.clear();
  clsEstyIjikanri calc;
  calc.SetCond(choice, comm, anc, WithItem);
  GiveData(calc.Base(), choice, comm.intStepNumAnc);
  calc.Esty();
  colIjikanriAmt = calc.Base().GetAmtCol();
  usrResult.bytEstyKind = calc.Base().EstyKind;
  usrResult.lngSumIjikanri = calc.TotalKingaku();
  for (int i = 1; i < static_cast<int>(usrResult.lngSumIjikanriStep.size()) && i <= calc.StepNum(); ++i)
    usrResult.lngSumIjikanriStep[static_cast<size_t>(i)] = calc.StepKingaku(i);
  dataProblems_ = calc.Base().DataProblems();
  return usrResult;
}

// ---------------------------------------------------------------- DataKeeperForTesselDll

void DataKeeperForTesselDll::SetDefault_frmDigLData() {
  EstyCalcE().StepObjIndex = 0;
  EstyCalcE().AshibaUnitIndex = 0;
  EstyCalcE().AshibaAreaValue = vb::kNotEnteredDbl;
}
void DataKeeperForTesselDll::SetTargetRangeOfAnchorForAutoCalc() { EstyCalcE().StepObjIndex = 1; }
void DataKeeperForTesselDll::OnerFormtype(int16_t v) { EstyCalcE().OnerFormtype = v; }
int16_t DataKeeperForTesselDll::OnerFormtype() const { return static_cast<int16_t>(EstyCalcE().OnerFormtype); }
void DataKeeperForTesselDll::RSIInjectionType(int16_t v) { EstyCalcE().RSIInjectionType = v; }
int16_t DataKeeperForTesselDll::RSIInjectionType() const { return EstyCalcE().RSIInjectionType; }
void DataKeeperForTesselDll::RSIRepeatPourNum(int16_t v) { EstyCalcE().RSIRepeatPourNum = v; }
int16_t DataKeeperForTesselDll::RSIRepeatPourNum() const { return EstyCalcE().RSIRepeatPourNum; }
void DataKeeperForTesselDll::AshibaAreaValue(double v) { EstyCalcE().AshibaAreaValue = v; }
double DataKeeperForTesselDll::AshibaAreaValue() const { return EstyCalcE().AshibaAreaValue; }
void DataKeeperForTesselDll::StepObjIndex(int32_t v) { EstyCalcE().StepObjIndex = v; }
int32_t DataKeeperForTesselDll::StepObjIndex() const { return EstyCalcE().StepObjIndex; }
void DataKeeperForTesselDll::AshibaUnitIndex(int32_t v) { EstyCalcE().AshibaUnitIndex = v; }
int32_t DataKeeperForTesselDll::AshibaUnitIndex() const { return EstyCalcE().AshibaUnitIndex; }
