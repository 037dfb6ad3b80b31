#include "anchor/calc/engine/clsAnchor.h"

#include "anchor/calc/engine/MorlakAccess.h"

#include <array>
#include <atomic>
#include <new>
#include <type_traits>
#include <utility>
#include <filesystem>
#include <future>
#include <system_error>
#include <optional>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgOppCalCore.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"
#include "anchor/selection/basSelectAnc.h"
#include "common/dbxml/ADOFunction.h"
#include "platform/db/db.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::unique_ptr<basCal::ICalcCatalogue> gCatalogue;
std::optional<cdlgResultCore> gHidden;  // the hidden dialog of ExecCalcA
cdlgResultCore gCore;
IMainDataAccessor* gAccessor = nullptr;
basDB_TMST::typTMSTREC gDdeMethod;     // rows found by GetAnchorKozaiID
basDB_TENDON::typTENDONREC gDdeTendon;

morlak::ComponentState& S() { return morlak::g; }

// Modification time and size of the two databases when they were read.
struct Stamp {
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
  bool operator==(const Stamp&) const = default;
};
std::array<Stamp, 2> gStamps{};
int gLoads = 0;

std::array<std::string, 2> DatabasePaths() {
  return {catalogue::DbFilePath("dbTMST.mdb"), catalogue::DbFilePath("dbTENDON.mdb")};
}

std::array<Stamp, 2> StampsOf(const std::array<std::string, 2>& paths) {
  std::array<Stamp, 2> s{};
  for (size_t i = 0; i < 2; ++i) {
    std::error_code ec;
    s[i].time = std::filesystem::last_write_time(paths[i], ec);
    s[i].size = std::filesystem::file_size(paths[i], ec);
  }
  return s;
}

std::array<Stamp, 2> CurrentStamps() { return StampsOf(DatabasePaths()); }

// Both databases' rows read ahead of DataInit_LoadAnchorMDB, with the files'
// times and sizes before and after (equal, or the rows are not used).
struct DatabasesAhead {
  bool read = false;
  bool withTendons = false;  // the tendon rows were read too
  bool tendonsReadable = false;  // else their first row reads
  std::array<std::string, 2> paths;
  std::array<Stamp, 2> stamps{};
  std::vector<basDB_TMST::typTMSTREC> methods;
  std::vector<basCal::typTENDONREC> tendons;
};
std::future<DatabasesAhead>& Ahead() {
  static std::future<DatabasesAhead> f;
  return f;
}
// Set by ReadMethodsAhead: the next load leaves the tendon rows for later.
bool gTendonsLater = false;
// The catalogue in use has not taken its tendon rows yet: it is current
// while the TMST file is as it was read.
bool gTendonsPending = false;
// The tendon rows ReadTendonsAhead reads (only the tendons of DatabasesAhead).
std::future<DatabasesAhead>& TendonsAhead() {
  static std::future<DatabasesAhead> f;
  return f;
}

// Rows of both databases, or of TMST only, read on a thread of their own.
std::future<DatabasesAhead> ReadAhead(bool methods, bool tendons) {
  return std::async(std::launch::async, [paths = DatabasePaths(), methods, tendons] {
    DatabasesAhead a;
    a.withTendons = tendons;
    a.paths = paths;
    a.stamps = StampsOf(paths);
    try {
      a.read = (!methods || basDB_TMST::ReadAllTmstQuietly(paths[0], a.methods)) &&
               (!tendons || basDB_TENDON::ReadAllTendonsQuietly(paths[1], a.tendons)) && StampsOf(paths) == a.stamps;
      a.tendonsReadable = a.read && (tendons || basDB_TENDON::FirstTendonReadsQuietly(paths[1]));
    } catch (const std::exception&) {
      a.read = false;
    }
    return a;
  });
}

// The tendon rows of a catalogue loaded without them: those ReadTendonsAhead
// read while the file is as it was read, else read now (with the module's
// message when it cannot be); none when they cannot be read.
std::vector<basCal::typTENDONREC> TakeTendonsAhead();

morlak::IAnchorWindows* gWindows = nullptr;

std::vector<basCal::typTENDONREC> TakeTendonsAhead() {
  DatabasesAhead ahead;
  if (std::future<DatabasesAhead>& f = TendonsAhead(); f.valid()) ahead = f.get();
  const auto paths = DatabasePaths();
  gTendonsPending = false;
  if (ahead.read && ahead.withTendons && ahead.paths[1] == paths[1] && ahead.stamps[1] == StampsOf(paths)[1]) {
    gStamps[1] = ahead.stamps[1];
    return std::move(ahead.tendons);
  }
  std::vector<basCal::typTENDONREC> rows;
  if (!basDB_TENDON::ReadAllTendons(rows)) rows.clear();
  gStamps[1] = StampsOf(paths)[1];  // after the read, as a load takes them
  return rows;
}

bool UseLoaded(std::unique_ptr<basCal::MemoryCatalogue> cat) {
  if (!cat) return false;
  morlak::UseCatalogue(std::move(cat));
  gStamps = CurrentStamps();  // after the read: opening may touch the files
  ++gLoads;
  basCal::g.beforeDialogRun = [] { morlak::RefreshCatalogue(); };
  return true;
}

bool LoadCatalogue() { return UseLoaded(basCal::MemoryCatalogue::LoadFromDatabases()); }

}  // namespace

namespace morlak {

cdlgResultCore& ResultCore() { return gHidden ? *gHidden : gCore; }

void UseCatalogue(std::unique_ptr<basCal::ICalcCatalogue> cat) {
  gCatalogue = std::move(cat);
  basCal::g.catalogue = gCatalogue.get();
  basCal::g.beforeDialogRun = nullptr;  // a catalogue handed in is not re-read
  gTendonsPending = false;
}

bool RefreshCatalogue() {
  if (gLoads > 0) {
    const std::array<Stamp, 2> now = CurrentStamps();
    if (gTendonsPending ? now[0] == gStamps[0] : now == gStamps) return true;
  }
  return LoadCatalogue();
}

int CatalogueLoads() { return gLoads; }

void WaitForDatabasesAhead() {
  if (const std::future<DatabasesAhead>& f = Ahead(); f.valid()) f.wait();
  if (const std::future<DatabasesAhead>& f = TendonsAhead(); f.valid()) f.wait();
}

void InstallWindows(IAnchorWindows* windows) { gWindows = windows; }
IAnchorWindows* Windows() { return gWindows; }

}  // namespace morlak

void clsAnchor::DataPath(const std::string& v) { S().DataPath = v; }
std::string clsAnchor::DataPath() const { return S().DataPath; }
void clsAnchor::MainEXEPath(const std::string& v) { S().MainEXEPath = v; }
std::string clsAnchor::MainEXEPath() const { return S().MainEXEPath; }
void clsAnchor::DatabaseFolder(const std::string& v) { S().DatabaseFolder = v; }
std::string clsAnchor::DatabaseFolder() const { return S().DatabaseFolder; }
int16_t clsAnchor::ResultCount() const { return static_cast<int16_t>(basCal::g.usrCalRow.size()); }
void clsAnchor::ResErrorNumber(int16_t v) { S().ResErrorNumber = v; }
int16_t clsAnchor::ResErrorNumber() const { return S().ResErrorNumber; }
void clsAnchor::IsIjikanri(bool v) { S().IsIjikanri = v; }
void clsAnchor::DodomeSuihei(bool v) { S().DodomeSuihei = v; }

namespace {

// Starts reading ahead into f (with the paths set), once the reading before
// has ended; no thread to spare leaves the rows to be read where they are
// taken.
void StartReading(std::future<DatabasesAhead>& f, bool methods, bool tendons) {
  auto& loc = catalogue::Location();
  if (!S().DataPath.empty()) loc.DataPath = S().DataPath;
  if (!S().DatabaseFolder.empty()) loc.DatabaseFolder = S().DatabaseFolder;
  if (f.valid()) f.wait();
  try {
    f = ReadAhead(methods, tendons);
  } catch (const std::system_error&) {
    f = {};
  }
}

}  // namespace

void clsAnchor::ReadDatabasesAhead() {
  StartReading(Ahead(), true, true);
  gTendonsLater = false;
}

void clsAnchor::ReadMethodsAhead() {
  StartReading(Ahead(), true, false);
  gTendonsLater = true;
}

void clsAnchor::ReadTendonsAhead() { StartReading(TendonsAhead(), false, true); }

bool clsAnchor::DataInit_LoadAnchorMDB() {
  const bool tendonsLater = std::exchange(gTendonsLater, false);
  auto& loc = catalogue::Location();
  if (!S().DataPath.empty()) loc.DataPath = S().DataPath;
  if (!S().DatabaseFolder.empty()) loc.DatabaseFolder = S().DatabaseFolder;
  // The rows read ahead, while both files are as they were read.
  DatabasesAhead ahead;
  if (std::future<DatabasesAhead>& f = Ahead(); f.valid()) ahead = f.get();
  if (ahead.read && (ahead.paths != DatabasePaths() || ahead.stamps != StampsOf(ahead.paths))) ahead = {};
  // The method master and the catalogue hold the same TMST rows: one read.
  std::vector<basDB_TMST::typTMSTREC> methods = std::move(ahead.methods);
  if (!ahead.read && !basDB_TMST::ReadAllTmst(methods)) return false;
  if (!basAnchor::LoadTmstMaster(methods)) return false;
  if (!S().DataPath.empty()) basAncIni::g.DataPath = S().DataPath;
  if (!S().MainEXEPath.empty()) basAncIni::g.MainEXEPath = S().MainEXEPath;
  if (!basAncIni::LoadAllIni()) return false;
  S().tables = morlak::TablesFromAncIni();
  // The tendon rows when the first tendon search asks for them, where
  // their file reads (else read now, for the messages and the failure of
  // a plain load); the file's stamp is the one of the rows taken then.
  if (tendonsLater && ahead.read && ahead.tendonsReadable) {
    gTendonsPending = UseLoaded(basCal::MemoryCatalogue::FromRowsLater(std::move(methods), TakeTendonsAhead));
    return gTendonsPending;
  }
  if (ahead.read && ahead.withTendons)
    return UseLoaded(basCal::MemoryCatalogue::FromRows(std::move(methods), std::move(ahead.tendons)));
  return UseLoaded(basCal::MemoryCatalogue::LoadFromDatabases(std::move(methods)));
}

void clsAnchor::DataInit_DefaultData(typANCINF& AncData) {
  S().caseCaller = 0;
  ancrules::DataInit_DefaultData(S().usrAnc);
  AncData = S().usrAnc;
}

std::string clsAnchor::GetAnchorMDBVersion(const std::string& DBPath) {
  try {
    db::Connection conn;
    db::OpenOptions o;
    o.readOnly = true;
    conn.Open(sys::NativePath(DBPath), o);
    // A database without the version table is of the layout before it.
    if (!ADOFunction::TableExists(conn, "FileVersionTBL")) return "11.01";
    return vb::Format(vb::Val(basSelectAnc::GetFileVersion(conn)), "0.00");
  } catch (const std::exception&) {
    return "";
  }
}

int16_t clsAnchor::CheckAncData(const typANCINF& tempAncData) {
  S().caseCaller = 0;
  S().usrAnc = tempAncData;
  return basAnchor::ChkAncData(S().usrAnc);
}

bool clsAnchor::CheckAncDataSelectKentiku(const typANCINF& tempAncData) {
  S().caseCaller = 0;
  S().usrAnc = tempAncData;
  return basAnchor::CheckSelectKentiku(S().usrAnc);
}

namespace {
// The hidden calculation of ExecCalcA; checked says the case passed the
// record check already (the working record is a copy of it).
//
// The case is copied whole unless its caller (nonzero) says it differs from
// the one it handed last only in the layout fields and the working record is
// still the whole copy of that one: then copying those fields gives the
// whole copy. The record stays that copy through the design: the design
// reads it (CalcContext holds it const) and writes only the Bishop or Janbu
// factor, which goes back into the caller's case below, so afterwards the
// two are equal in every field. The component's entries that take a case,
// a refused check, the end of the hidden calculation and DataInit clear the
// mark, and any other caller's design replaces it; the windows that edit
// the record directly do so only outside a run, which holds the component
// from its first design until its ExecCalcAEnd.
void HiddenCalc(typANCINF& tempAncData, int16_t selectAncNumType, int16_t selectType, bool checked,
                uint64_t caller = 0, bool layoutFieldsOnly = false) {
  auto& s = S();
  s.pblnAutoCalc = true;
  const bool sameCase = layoutFieldsOnly && caller != 0 && s.caseCaller == caller;
  if (sameCase) {
    morlak::AssignLayoutFields(s.usrAnc, tempAncData);
  } else {
    morlak::AssignCase(s.usrAnc, tempAncData);
    s.caseDesign = 0;  // the starts of no design are this case's
  }
  s.caseCaller = caller;
  s.SelectAncNumType = selectAncNumType;
  s.SelectType = selectType;
  if (checked || basAnchor::ChkAncData(s.usrAnc) == 0) {
    if (!gHidden) gHidden.emplace();
    gHidden->Tag.clear();
    gHidden->writeCells = false;  // never shown: only the result records are built
    s.PosSortKey = 0;
    // The tendon entries are those of the last case, whose design wrote
    // the lists last and ran whole: the starts it left are this case's.
    // (Without a caller no next case is its: nothing is kept for one.)
    const bool startsKept = sameCase && s.caseDesign != 0 && s.caseDesign == basCal::g.lastDesign;
    const int16_t n = gHidden->subCalc(startsKept);
    if (caller != 0) s.caseDesign = n >= 0 ? basCal::g.lastDesign : 0;
    if (n < 1) gHidden->Tag = "END";
    s.Closed1 = 2;
  }
  s.pblnAutoCalc = false;
  // The run changes only the case's Bishop or Janbu factor.
  tempAncData.dblnalpha = s.usrAnc.dblnalpha;
}
}  // namespace

void clsAnchor::ExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                          int16_t& tmpSelectType) {
  HiddenCalc(tempAncData, tmpSelectAncNumType, tmpSelectType, false);
}

int16_t clsAnchor::CheckAndExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                                     int16_t& tmpSelectType) {
  return CheckAndExecCalcA(tempAncData, tmpSelectAncNumType, tmpSelectType, 0, false);
}

int16_t clsAnchor::CheckAndExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                                     uint64_t caller, bool layoutFieldsOnly) {
  // The check reads only the case, the unit and the tables, none of which
  // the calculation's preamble changes: its verdict on the copy would be
  // this one. Where the record is the whole copy of the caller's last case
  // (which passed, under caseCallerFrame) and only layout fields changed, the
  // check weighs just what of those it reads.
  const bool sameCaller = layoutFieldsOnly && caller != 0 && S().caseCaller == caller;
  const int16_t chk = sameCaller ? basAnchor::ChkAncDataLayoutOf(tempAncData, S().usrAnc, S().caseCallerFrame)
                                 : basAnchor::ChkAncData(tempAncData);
  // A refused case is not copied: the record is no longer that of the
  // caller's last case.
  if (chk == 0) {
    S().caseCallerFrame = basAnchor::CurrentCheckFrame();
    HiddenCalc(tempAncData, tmpSelectAncNumType, tmpSelectType, true, caller, layoutFieldsOnly);
  } else {
    S().caseCaller = 0;
  }
  return chk;
}

uint64_t clsAnchor::NewCaseCaller() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

void clsAnchor::ExecCalcAEnd() {
  S().caseCaller = 0;
  gHidden.reset();
}

typANCINF clsAnchor::DataSetting(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                                 int16_t& tmpSelectType, CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
                                 int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                                 int16_t TeityakuMethod, int16_t LiftoffHead, int16_t FixHead, bool* IsOK) {
  if (IsOK) *IsOK = false;
  if (!gWindows) return tempAncData;
  return gWindows->DataSetting(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK, SuuryouJyouken,
                               ownerLeft, ownerTop, ownerHeight, ownerWidth, TeityakuMethod, LiftoffHead,
                               FixHead, IsOK);
}

void clsAnchor::ExecCalc(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType,
                         const CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
                         std::shared_ptr<selvo::SelvoData> SelvoData) {
  S().SelvoData = std::move(SelvoData);
  if (gWindows)
    gWindows->ExecCalc(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK, SuuryouJyouken);
}

void clsAnchor::mnuJyoukenTable() {
  if (gWindows) gWindows->mnuJyoukenTable();
}

bool clsAnchor::DataSet_hanRept(const typANCINF& AncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                                int16_t OutFlg) {
  if (!gWindows) return false;
  gWindows->DataSet_hanRept(AncData, intIdx, Jiyuutyou, OutFlg);
  return true;
}

bool clsAnchor::VEK3DReportOut(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType,
                               const CDataCheck& tmpDataCheckMK, int16_t ReportType, int16_t PrintType, int32_t hwnd,
                               float FreeL) {
  auto& s = S();
  s.caseCaller = 0;
  s.usrAnc = tempAncData;
  s.SelectAncNumType = tmpSelectAncNumType;
  s.SelectType = tmpSelectType;
  s.sngVekFreeLen = FreeL;
  if (basCal::g.beforeDialogRun) basCal::g.beforeDialogRun();
  const int16_t n = morlak::ResultCore().subCalcVEK3D();
  if (gWindows) gWindows->VEK3DReportOut(tmpDataCheckMK, n > 0 ? ReportType : int16_t{-1}, PrintType, hwnd);
  // A report of no row would print an empty case.
  if (n < 1) return false;
  return ReportType != 0 || gWindows != nullptr;
}

void clsAnchor::SetNextSteps(bool reactionBodySettings, bool autoCalc) {
  if (gWindows) gWindows->SetNextSteps(reactionBodySettings, autoCalc);
}

void clsAnchor::SetResultRequests(bool anchorCost, bool maintenanceCost, bool quantity) {
  if (gWindows) gWindows->SetResultRequests(anchorCost, maintenanceCost, quantity);
}

void clsAnchor::mnuSKikaku(int16_t Index) {
  if (gWindows) gWindows->mnuSKikaku(Index);
}

void clsAnchor::mnuSSaku(int16_t Index) {
  if (gWindows) gWindows->mnuSSaku(Index);
}

void clsAnchor::mnuSKyo(int16_t Index) {
  if (gWindows) gWindows->mnuSKyo(Index);
}

void clsAnchor::mnuSMax(int16_t Index) {
  if (gWindows) gWindows->mnuSMax(Index);
}

int16_t clsAnchor::Calculate(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType) {
  auto& s = S();
  s.caseCaller = 0;
  s.usrAnc = tempAncData;
  s.SelectAncNumType = tmpSelectAncNumType;
  s.SelectType = tmpSelectType;
  s.pintStageNum = tempAncData.intGPlateNum;
  s.PosSortKey = 0;
  s.PosCheckNo = 0;
  morlak::ClearFreeLength();
  cdlgResultCore core;
  core.writeCells = false;  // no window: only the result records
  const int16_t n = core.subCalc();
  s.Closed1 = 2;
  return n;
}

bool clsAnchor::MVkekka(std::vector<TypKekka>& KekkaData) const {
  const size_t n = static_cast<size_t>(ResultCount());
  if (KekkaData.size() < n || S().usrKekka.size() < n) return false;
  static_assert(std::is_nothrow_default_constructible_v<TypKekka>);
  for (size_t i = 0; i < n; ++i) {
    // Made anew as a copy, which costs less than assigning to the caller's
    // row (mostly an emptied one, its texts moved out). A copy that runs out
    // of memory leaves a blank row.
    TypKekka& d = KekkaData[i];
    d.~TypKekka();
    try {
      new (&d) TypKekka(S().usrKekka[i]);
    } catch (...) {
      new (&d) TypKekka();
      throw;
    }
  }
  return true;
}

std::span<const TypKekka> clsAnchor::KekkaRows() const {
  const int16_t n = ResultCount();
  if (n <= 0 || S().usrKekka.size() < static_cast<size_t>(n)) return {};
  return {S().usrKekka.data(), static_cast<size_t>(n)};
}

int16_t clsAnchor::Closed1() const { return S().Closed1; }
void clsAnchor::Closed1(int16_t v) { S().Closed1 = static_cast<uint8_t>(v); }
int16_t clsAnchor::PosCheckNo() const { return S().PosCheckNo; }
void clsAnchor::PosCheckNo(int16_t v) { S().PosCheckNo = v; }
int16_t clsAnchor::PosSortKey() const { return S().PosSortKey; }
void clsAnchor::PosSortKey(int16_t v) { S().PosSortKey = v; }
int16_t clsAnchor::psubChkAnc(const typANCINF& usrAnc) { return basAnchor::ChkAncData(usrAnc); }

bool clsAnchor::Joy(std::vector<typ_Anc>& YetJoy) const {
  const auto& q = S().usrJoy;
  if (q.size() < 2) return true;
  const size_t n = q[1].Int_DataNum > 0 ? static_cast<size_t>(q[1].Int_DataNum) : 0;
  if (YetJoy.size() < n + 1 || q.size() < n + 1) return false;
  for (size_t i = 1; i <= n; ++i) YetJoy[i] = q[i];
  return true;
}

std::span<const typ_Anc> clsAnchor::JoyRows(size_t n) const {
  const auto& q = S().usrJoy;
  if (n == 0 || q.size() < 2 || q[1].Int_DataNum <= 0) return {};
  // Joy copies m rows where the array holds them: all of 1..n when m is n
  // or n + 1.
  const size_t m = static_cast<size_t>(q[1].Int_DataNum);
  if (m < n || m > n + 1 || q.size() < m + 1) return {};
  return {q.data() + 1, n};
}

AncLimit clsAnchor::AncLimitGet() const {
  AncLimit l = S().tables.limit;
  l.pusrKUSABI = typM2l{1.0f, 3.0f, 0, {}};
  return l;
}

void clsAnchor::Set_pintUnit(int16_t intUnit) { S().pintUnit = intUnit; }

typANCINF clsAnchor::Change_Unit(const typANCINF& AncData, float sngCoef, int16_t CnvMode) {
  S().caseCaller = 0;
  S().usrAnc = AncData;
  if (CnvMode == 0 || CnvMode == 1) basAnchor::ConvertUnits(S().pintUnit, sngCoef, CnvMode, S().usrAnc);
  return S().usrAnc;
}

void clsAnchor::Set_Flag(int16_t imtflag, int16_t itimeflag) {
  S().intMtExtra = imtflag;
  S().intTimes = itimeflag;
}

bool clsAnchor::ReMainfrm_Flag() const { return S().frmAnchorClose_Flag != 0; }
uint8_t clsAnchor::frmAnchorClose_Flag() const { return S().frmAnchorClose_Flag; }
void clsAnchor::SetfrmAnchorClose(uint8_t v) { S().frmAnchorClose_Flag = v; }
uint8_t clsAnchor::OppCalClose_Flag() const { return S().OppCalClose_Flag; }

std::string clsAnchor::Anc_Syubetu(int16_t cnt) const {
  if (cnt < 0 || static_cast<size_t>(cnt) >= basCal::g.usrCalRow.size()) return "";
  const auto& R = basCal::g.usrCalRow[static_cast<size_t>(cnt)];
  const int s = R.usrTen.intStaNo;
  if (s < 0 || s > 6) return "";
  return basCal::MstOf(basCal::g, R).MT_STA[static_cast<size_t>(s)].MT_STATITL;
}

int16_t clsAnchor::AncPlateType() const { return S().AncPlateType; }
void clsAnchor::SetDDEanchor(bool ddeswitch) { S().DDEswitch = ddeswitch; }
void clsAnchor::SetDDEreturnText(const std::string& text) { S().DDEreturnText = vb::Trim(text); }
std::string clsAnchor::GetDDEreturnText() const { return S().DDEreturnText; }
void clsAnchor::PrintPageNo(bool v) { S().PrintPageNo = v; }

float clsAnchor::GetPr(const typANCINF& AncData) const {
  return ancrules::GetPr(AncData, S().pintUnit);
}
std::string clsAnchor::GetStringPr(const typANCINF& AncData, bool IsEnable) const {
  return ancrules::GetStringPr(AncData, IsEnable);
}
bool clsAnchor::IsPrTypePlus(const typANCINF& AncData) const {
  return ancrules::IsPrTypePlus(AncData);
}
std::string clsAnchor::GetStringAnteiCalc(const typANCINF& AncData) const {
  return ancrules::GetStringAnteiCalc(AncData);
}
typANCINF clsAnchor::SetPr(typANCINF& AncData, float value) const {
  ancrules::SetPr(AncData, value, S().pintUnit);
  return AncData;
}
bool clsAnchor::isEnabledPFs(const typANCINF& AncData) const {
  return ancrules::isEnabledPFs(AncData);
}
bool clsAnchor::isEnabledFo(const typANCINF& AncData) const {
  return ancrules::isEnabledFo(AncData);
}
double clsAnchor::GetNalpha() const { return basCal::CalcMAlphaBishop(S().usrAnc); }
double clsAnchor::GetNalpha2() const { return basCal::CalcMAlphaJanbu(S().usrAnc); }
bool clsAnchor::IsCalcIncomplete() const { return S().CalcIncomplete; }

bool clsAnchor::HandOver() {
  auto& s = S();
  s.OppCalClose_Flag = 0;
  const int16_t i = basCal::GetResultIndex(s.PosSortKey, s.PosCheckNo);
  if (i < 0) return false;
  if (!cdlgOppCalCore::Confirm()) return false;
  s.OppCalClose_Flag = 1;
  s.AncPlateType = cdlgOppCalCore::PlateTypeOf(basCal::g.usrCalRow[static_cast<size_t>(i)].intCalType);
  s.Closed1 = 2;
  return true;
}

void DataKeeperForMorlakDll::KeepFreeLength() { morlak::KeepFreeLength(); }
void DataKeeperForMorlakDll::RestoreFreeLength() { morlak::RestoreFreeLength(); }
void DataKeeperForMorlakDll::ClearFreeLength() { morlak::ClearFreeLength(); }
bool DataKeeperForMorlakDll::HasChangedAnchorSelection() const { return S().HasChangedAnchorSelection; }
int32_t DataKeeperForMorlakDll::OwnerWindowHandle() const { return S().OwnerWindowHandle; }
void DataKeeperForMorlakDll::OwnerWindowHandle(int32_t v) { S().OwnerWindowHandle = v; }
IMainDataAccessor* DataKeeperForMorlakDll::MainDataAccessor() const { return gAccessor; }
void DataKeeperForMorlakDll::MainDataAccessor(IMainDataAccessor* v) { gAccessor = v; }

// ------------------------------------------------------------ catalogue look-ups

bool clsAnchor::GET_DBName(int16_t Code, int16_t MECODE, int16_t STCODE, std::string& strPlateNo1,
                           std::string& strAnc, std::string& strKikaku) {
  bool ok = false;
  if (basDB_NAME::OpenNameDB() == 0) return false;
  if (basDB_TMST::OpenTmstDB() != 0) {
    try {
      int16_t plateNo = 0;
      if (basDB_TMST::GetPlateNo(Code, MECODE, STCODE, plateNo, strAnc, strKikaku) != 0)
        ok = basDB_NAME::GetPlateName(Code, MECODE, plateNo, strPlateNo1) != 0;
    } catch (const vb::VbError&) {
      ok = false;
    }
    basDB_TMST::CloseTmstDB();
  }
  basDB_NAME::CloseNameDB();
  return ok;
}

bool clsAnchor::GET_TeityakuguInfo(int16_t Code, int16_t MECODE, int16_t STCODE,
                                   std::string& strAnc, std::string& strKikaku,
                                   int16_t& teityakuIndex, std::string& strNutNo1,
                                   int16_t& kakouIndex) {
  bool ok = false;
  if (basDB_NAME::OpenNameDB() == 0) return false;
  if (basDB_TMST::OpenTmstDB() != 0) {
    try {
      int16_t nutNo = 0;
      ok = basDB_TMST::GetNutNo(Code, MECODE, STCODE, nutNo, strAnc, strKikaku) != 0 &&
           basDB_NAME::GetNutName(Code, MECODE, nutNo, strNutNo1) != 0 &&
           basDB_TMST::GetTeityakugu(Code, MECODE, STCODE, teityakuIndex) != 0 &&
           basDB_TMST::GetKakoukou(Code, MECODE, STCODE, kakouIndex) != 0;
    } catch (const vb::VbError&) {
      ok = false;
    }
    basDB_TMST::CloseTmstDB();
  }
  basDB_NAME::CloseNameDB();
  return ok;
}

void clsAnchor::GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID,
                                 int16_t& syubetuID, int16_t& kikakuYobinaID) {
  zaiID = syubetuID = kikakuYobinaID = -1;
  if (ancDDE.strKikakuYobina.empty()) return;
  const auto& master = basAnchor::g.usrAncMaster;
  if (!ancDDE.strKozai.empty()) {
    const bool skipFirst = ancDDE.strKozai.find("VSL永久") != std::string::npos;
    bool skipped = false;
    for (size_t i = 0; i < master.size(); ++i) {
      if (vb::Trim(master[i].usrTmst.MT_MENAME) != ancDDE.strKozai) continue;
      if (skipFirst && !skipped) {
        skipped = true;
        continue;
      }
      zaiID = static_cast<int16_t>(i);
      break;
    }
  }
  if (zaiID < 0) return;
  const auto& M = master[static_cast<size_t>(zaiID)].usrTmst;
  gDdeMethod = M;
  if (!ancDDE.strSyubetu.empty()) {
    for (int16_t k = 0; k < 7; ++k) {
      if (vb::Trim(M.MT_STA[static_cast<size_t>(k)].MT_STANAME) == ancDDE.strSyubetu) {
        syubetuID = k;
        break;
      }
    }
  }
  if (!basCal::g.catalogue) return;
  auto& cat = basCal::Catalogue();
  auto find = [&](int16_t k) -> int16_t {
    const int16_t n = cat.SearchTendon({M.MT_CODE, M.MT_MECODE, k, 0}, {M.MT_CODE, M.MT_MECODE, k, 9999}, 0);
    for (int16_t pos = 0; pos < n; ++pos) {
      basDB_TENDON::typTENDONREC t;
      if (cat.ReadNextTendon(t) != 0) break;
      if (vb::Trim(t.strTdName) == ancDDE.strKikakuYobina) {
        gDdeTendon = t;
        return pos;
      }
    }
    return -1;
  };
  if (!cat.OpenTendon()) return;
  if (syubetuID < 0) {
    for (int16_t k = 0; k < 7 && syubetuID < 0; ++k) {
      const int16_t pos = find(k);
      if (pos >= 0) {
        syubetuID = k;
        kikakuYobinaID = pos;
      }
    }
  } else {
    kikakuYobinaID = find(syubetuID);
  }
  cat.CloseTendon();
}

void clsAnchor::GetUniqueAnchorGaisan(int16_t, int16_t syubetuID, int16_t,
                                      const AnchorDataForDDE& ancDDE, typ_Anc& q) {
  const auto& M = gDdeMethod;
  const auto& T = gDdeTendon;
  const size_t s = (syubetuID >= 0 && syubetuID <= 6) ? static_cast<size_t>(syubetuID) : 0;
  q.Int_StepNumAnc = 1;
  q.Int_StepNumframe = 0;
  q.Int_Stdd1 = static_cast<int16_t>(T.Key.intTdStCode + 1);
  q.Int_Stdd2 = static_cast<int16_t>(T.Key.intTdNum + 1);
  q.TDCODENUM = T.Key.intTdCode;
  q.TDSTCODE = T.Key.intTdStCode;
  q.TDMECODENUM = T.Key.intTdMeCode;
  q.Sgl_FreeL = vb::CInt(ancDDE.AncFreeLen);
  q.Sgl_FixL = static_cast<float>(ancDDE.AncFixLen);
  q.Byt_PullType = static_cast<uint8_t>(ancDDE.AncType < 2 ? ancDDE.AncType : 1);
  const double k = vb::Val(M.MT_STA[s].MT_SAKUF);
  q.Int_DigFAI = (k >= 0 && k <= 4) ? T.intTdSaku[static_cast<size_t>(vb::CInt(k))] : 0;
  q.byt_NType = static_cast<uint8_t>(ancDDE.OPClenOption);
  q.lng_OPCLen = ancDDE.OPClenOption == 1 ? T.intTdOpc[1] : T.intTdOpc[0];
  q.byt_Extention = 0;
  q.byt_BindType = static_cast<uint8_t>(ancDDE.SEEEpower);
  const auto& f = T.usrTdLen[ancDDE.SEEEpower == 1 ? 1 : 0];
  q.Sgl_MansL = f.intTdMan;
  q.Sgl_TeiL = f.intTdFix;
  q.sgl_RingL = f.intTdRng;
  q.Int_DataNum = 1;
  q.Byt_SI = 1;
  q.Sgl_RestL = 0;
  q.Sgl_HorzSpace = static_cast<float>(ancDDE.HorzSpace);
  q.Sgl_Td[1] = static_cast<float>(ancDDE.AncNeedPower);
  const int16_t p = M.MT_STA[s].MT_PLATENO;
  const auto& pl = T.usrTdPlate[(p >= 0 && p <= 9) ? static_cast<size_t>(p) : 0];
  q.intTdPltLeg = pl.intTdPltLeg;
  q.Sgl_PlateThick = pl.intTdPltThk;
  q.sngTdPltH = pl.sngTdPltH;
  q.sgl_Nut = pl.sngTdNut;
  q.sngHeisoku = static_cast<float>(ancDDE.SSLheisoku);
  q.sngSSLShiatu = T.sngTdSslShiatutai;
}
