#include "anchor/calc/engine/clsAnchor.h"

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgOppCalCore.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"

namespace {

std::unique_ptr<basCal::ICalcCatalogue> gCatalogue;
std::unique_ptr<cdlgResultCore> gHidden;  // the hidden dialog of ExecCalcA
cdlgResultCore gCore;
IMainDataAccessor* gAccessor = nullptr;

morlak::ComponentState& S() { return morlak::g; }

}  // namespace

cdlgResultCore& clsAnchor::ResultCore() { return gHidden ? *gHidden : gCore; }

void clsAnchor::UseCatalogue(std::unique_ptr<basCal::ICalcCatalogue> cat) {
  gCatalogue = std::move(cat);
  basCal::g.catalogue = gCatalogue.get();
}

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

bool clsAnchor::DataInit_LoadAnchorMDB() {
  auto& loc = catalogue::Location();
  if (!S().DataPath.empty()) loc.DataPath = S().DataPath;
  if (!S().DatabaseFolder.empty()) loc.DatabaseFolder = S().DatabaseFolder;
  if (!basAnchor::LoadTmstMaster()) return false;
  if (!S().DataPath.empty()) basAncIni::g.DataPath = S().DataPath;
  if (!S().MainEXEPath.empty()) basAncIni::g.MainEXEPath = S().MainEXEPath;
  if (!basAncIni::LoadAllIni()) return false;
  S().tables = morlak::TablesFromAncIni();
  auto cat = basCal::MemoryCatalogue::LoadFromDatabases();
  if (!cat) return false;
  UseCatalogue(std::move(cat));
  return true;
}

void clsAnchor::DataInit_DefaultData(typANCINF& AncData) {
  AncRecordRules::DataInit_DefaultData(S().usrAnc);
  AncData = S().usrAnc;
}

int16_t clsAnchor::CheckAncData(const typANCINF& tempAncData) {
  S().usrAnc = tempAncData;
  return basAnchor::ChkAncData(S().usrAnc);
}

bool clsAnchor::CheckAncDataSelectKentiku(const typANCINF& tempAncData) {
  S().usrAnc = tempAncData;
  return basAnchor::CheckSelectKentiku(S().usrAnc);
}

void clsAnchor::ExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                          int16_t& tmpSelectType) {
  auto& s = S();
  s.pblnAutoCalc = true;
  s.usrAnc = tempAncData;
  s.SelectAncNumType = tmpSelectAncNumType;
  s.SelectType = tmpSelectType;
  if (basAnchor::ChkAncData(s.usrAnc) == 0) {
    if (!gHidden) gHidden = std::make_unique<cdlgResultCore>();
    gHidden->Tag.clear();
    gHidden->writeCells = false;  // never shown: only the result records are built
    s.PosSortKey = 0;
    if (gHidden->subCalc() < 1) gHidden->Tag = "END";
    s.Closed1 = 2;
  }
  s.pblnAutoCalc = false;
  tempAncData = s.usrAnc;
}

void clsAnchor::ExecCalcAEnd() { gHidden.reset(); }

bool clsAnchor::MVkekka(std::vector<TypKekka>& KekkaData) const {
  const size_t n = static_cast<size_t>(ResultCount());
  if (KekkaData.size() < n || S().usrKekka.size() < n) return false;
  for (size_t i = 0; i < n; ++i) KekkaData[i] = S().usrKekka[i];
  return true;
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

AncLimit clsAnchor::AncLimitGet() const {
  AncLimit l = S().tables.limit;
  l.pusrKUSABI = typM2l{1.0f, 3.0f, 0, {}};
  return l;
}

void clsAnchor::Set_pintUnit(int16_t intUnit) { S().pintUnit = intUnit; }

typANCINF clsAnchor::Change_Unit(const typANCINF& AncData, float sngCoef, int16_t CnvMode) {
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
  return basCal::MstOf(R).MT_STA[static_cast<size_t>(s)].MT_STATITL;
}

int16_t clsAnchor::AncPlateType() const { return S().AncPlateType; }
void clsAnchor::SetDDEanchor(bool ddeswitch) { S().DDEswitch = ddeswitch; }
void clsAnchor::SetDDEreturnText(const std::string& text) { S().DDEreturnText = vb::Trim(text); }
std::string clsAnchor::GetDDEreturnText() const { return S().DDEreturnText; }
void clsAnchor::PrintPageNo(bool v) { S().PrintPageNo = v; }

float clsAnchor::GetPr(const typANCINF& AncData) const {
  return AncRecordRules::GetPr(AncData, S().pintUnit);
}
std::string clsAnchor::GetStringPr(const typANCINF& AncData, bool IsEnable) const {
  return AncRecordRules::GetStringPr(AncData, IsEnable);
}
bool clsAnchor::IsPrTypePlus(const typANCINF& AncData) const {
  return AncRecordRules::IsPrTypePlus(AncData);
}
std::string clsAnchor::GetStringAnteiCalc(const typANCINF& AncData) const {
  return AncRecordRules::GetStringAnteiCalc(AncData);
}
typANCINF clsAnchor::SetPr(typANCINF& AncData, float value) const {
  AncRecordRules::SetPr(AncData, value, S().pintUnit);
  return AncData;
}
bool clsAnchor::isEnabledPFs(const typANCINF& AncData) const {
  return AncRecordRules::isEnabledPFs(AncData);
}
bool clsAnchor::isEnabledFo(const typANCINF& AncData) const {
  return AncRecordRules::isEnabledFo(AncData);
}
double clsAnchor::GetNalpha() const { return basCal::CalcMAlphaBishop(); }
double clsAnchor::GetNalpha2() const { return basCal::CalcMAlphaJanbu(); }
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
