// The public classes of the anchor component, without their windows: the
// facade clsAnchor and the helper DataKeeperForMorlakDll. Every instance of
// either class sees the one component state (morlak::g); the members that
// open windows belong to the window layer and are not here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/IMainDataAccessor.h"
#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/cdlgResultCore.h"

class clsAnchor {
 public:
  void DataPath(const std::string& v);
  std::string DataPath() const;
  void MainEXEPath(const std::string& v);
  std::string MainEXEPath() const;
  void DatabaseFolder(const std::string& v);
  std::string DatabaseFolder() const;
  int16_t ResultCount() const;
  void ResErrorNumber(int16_t v);
  int16_t ResErrorNumber() const;
  void IsIjikanri(bool v);
  void DodomeSuihei(bool v);

  // Loads the method master and every design settings file, then reads the
  // catalogues once into memory for the calculation; true when all succeed.
  bool DataInit_LoadAnchorMDB();
  void DataInit_DefaultData(typANCINF& AncData);
  // Version of the method-search database at DBPath ("11.01" for one without
  // a version table); empty when the file cannot be read.
  std::string GetAnchorMDBVersion(const std::string& DBPath);
  int16_t CheckAncData(const typANCINF& tempAncData);
  bool CheckAncDataSelectKentiku(const typANCINF& tempAncData);
  // The calculation hidden for the automatic layout; the case comes back
  // with the run's m_alpha / n_alpha.
  void ExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType);
  void ExecCalcAEnd();
  // False (nothing copied) when the caller's array is too small.
  bool MVkekka(std::vector<TypKekka>& KekkaData) const;
  int16_t Closed1() const;
  void Closed1(int16_t v);
  int16_t PosCheckNo() const;
  void PosCheckNo(int16_t v);
  int16_t PosSortKey() const;
  void PosSortKey(int16_t v);
  int16_t psubChkAnc(const typANCINF& usrAnc);
  // Quantity rows 1..n into YetJoy (1-based, element 0 untouched); false
  // when the caller's array is too small.
  bool Joy(std::vector<typ_Anc>& YetJoy) const;
  AncLimit AncLimitGet() const;
  void Set_pintUnit(int16_t intUnit);
  typANCINF Change_Unit(const typANCINF& AncData, float sngCoef, int16_t CnvMode);
  void Set_Flag(int16_t imtflag, int16_t itimeflag);
  bool ReMainfrm_Flag() const;
  uint8_t frmAnchorClose_Flag() const;
  void SetfrmAnchorClose(uint8_t v);
  uint8_t OppCalClose_Flag() const;
  std::string Anc_Syubetu(int16_t cnt) const;
  int16_t AncPlateType() const;
  void SetDDEanchor(bool ddeswitch);
  void SetDDEreturnText(const std::string& text);
  std::string GetDDEreturnText() const;
  void PrintPageNo(bool v);
  float GetPr(const typANCINF& AncData) const;
  std::string GetStringPr(const typANCINF& AncData, bool IsEnable = false) const;
  bool IsPrTypePlus(const typANCINF& AncData) const;
  std::string GetStringAnteiCalc(const typANCINF& AncData) const;
  typANCINF SetPr(typANCINF& AncData, float value) const;
  bool isEnabledPFs(const typANCINF& AncData) const;
  bool isEnabledFo(const typANCINF& AncData) const;
  double GetNalpha() const;
  double GetNalpha2() const;
  // Catalogue look-ups: true when every step completed.
  bool GET_DBName(int16_t Code, int16_t MECODE, int16_t STCODE, std::string& strPlateNo1,
                  std::string& strAnc, std::string& strKikaku);
  bool GET_TeityakuguInfo(int16_t Code, int16_t MECODE, int16_t STCODE, std::string& strAnc,
                          std::string& strKikaku, int16_t& teityakuIndex, std::string& strNutNo1,
                          int16_t& kakouIndex);
  // A tendon request of the 3-D slope-stability link: method (master row),
  // steel type (0..6) and position of the tendon in its steel type; -1 for
  // what could not be resolved.
  void GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID, int16_t& syubetuID,
                        int16_t& kikakuYobinaID);
  // The quantity record of a resolved request (the method and tendon rows
  // kept by GetAnchorKozaiID).
  void GetUniqueAnchorGaisan(int16_t zaiID, int16_t syubetuID, int16_t kikakuYobinaID,
                             const AnchorDataForDDE& ancDDE, typ_Anc& localTypAnc);
  // Whether the last run could not try every selected tendon.
  bool IsCalcIncomplete() const;

  // The hand-over of the chosen row (the result dialog's button): writes the
  // file; on success sets the hand-over flag and the plate type.
  bool HandOver();

  // The result model of the last run (the result window shows it).
  static cdlgResultCore& ResultCore();
  // The catalogue the calculation reads: the rows read by
  // DataInit_LoadAnchorMDB, or one handed in (tests, benchmarks).
  static void UseCatalogue(std::unique_ptr<basCal::ICalcCatalogue> cat);
  // Reads the catalogue databases into memory again when they changed since
  // the last read (a run started by the user does this first); true when the
  // rows in memory are current. loads counts the reads.
  static bool RefreshCatalogue();
  static int CatalogueLoads();
};

class DataKeeperForMorlakDll {
 public:
  void KeepFreeLength();
  void RestoreFreeLength();
  void ClearFreeLength();
  bool HasChangedAnchorSelection() const;
  int32_t OwnerWindowHandle() const;
  void OwnerWindowHandle(int32_t v);
  IMainDataAccessor* MainDataAccessor() const;
  void MainDataAccessor(IMainDataAccessor* v);
};
