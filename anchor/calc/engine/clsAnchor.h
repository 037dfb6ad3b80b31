// The public classes of the anchor component Morlak18: the facade clsAnchor
// and the helper DataKeeperForMorlakDll. Every instance of either class sees
// the one component state; the members that open windows reach the windows
// the component's window library installed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "anchor/MorlakApi.h"
#include "anchor/calc/AncRecords.h"
#include "anchor/calc/IMainDataAccessor.h"
#include "anchor/selection/CDataCheck.h"

namespace selvo {
class SelvoData;
}

class MORLAK_API clsAnchor {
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
  // Starts reading both databases' rows for the next DataInit_LoadAnchorMDB
  // on a thread of its own (with the paths set); that call waits for them
  // and reads again when either file changed since. The reading shows nothing.
  void ReadDatabasesAhead();
  // The same for the method rows only: the next DataInit_LoadAnchorMDB
  // leaves the tendon rows to the first tendon search of a calculation,
  // which takes those ReadTendonsAhead read (waiting for them) or reads
  // them itself. Start-up reads them once its window is up.
  void ReadMethodsAhead();
  void ReadTendonsAhead();
  void DataInit_DefaultData(typANCINF& AncData);
  // Version of the method-search database at DBPath ("11.01" for one without
  // a version table); empty when the file cannot be read.
  std::string GetAnchorMDBVersion(const std::string& DBPath);
  int16_t CheckAncData(const typANCINF& tempAncData);
  bool CheckAncDataSelectKentiku(const typANCINF& tempAncData);
  // The calculation hidden for the automatic layout; the case comes back
  // with the run's m_alpha / n_alpha.
  void ExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType);
  // psubChkAnc of the case, then ExecCalcA of it when it passes, checking it
  // once: the check's code (0 calculated); a refused case leaves the
  // component as it was.
  int16_t CheckAndExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType);
  // The same for a caller with a number of its own (NewCaseCaller) that
  // says whether the case differs from the one it handed last only in the
  // fields morlak::AssignLayoutFields copies: then, where the component's
  // case is still the whole copy of that one, only those fields are copied.
  int16_t CheckAndExecCalcA(typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                            uint64_t caller, bool layoutFieldsOnly);
  // A caller number no other caller has (never 0).
  static uint64_t NewCaseCaller();
  void ExecCalcAEnd();
  // False (nothing copied) when the caller's array is too small.
  bool MVkekka(std::vector<TypKekka>& KekkaData) const;
  // The rows MVkekka copies, in place (valid until the next calculation);
  // empty where it would fail or there are none.
  std::span<const TypKekka> KekkaRows() const;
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
  // Rows 1..n of the quantity records in place (valid until the next
  // calculation) where Joy would copy every one of them into an array of
  // n + 2; empty otherwise (Joy fails, or leaves some of them blank).
  std::span<const typ_Anc> JoyRows(size_t n) const;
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

  // The anchor settings window, modal, on a copy of the record: the edited
  // record after OK (IsOK true; the selection kinds, the search conditions
  // and the quantity record written back), the given one after cancel.
  typANCINF DataSetting(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                        CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken, int32_t ownerLeft,
                        int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth, int16_t TeityakuMethod = 0,
                        int16_t LiftoffHead = 0, int16_t FixHead = 0, bool* IsOK = nullptr);
  // The calculation with its result dialog, modal; the quantity record of
  // the chosen anchor comes back in SuuryouJyouken, the close code in Closed1.
  // SelvoData: the main program's frame-drawing data, kept for the hand-over.
  void ExecCalc(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType,
                const CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
                std::shared_ptr<selvo::SelvoData> SelvoData = nullptr);
  // The condition table of the method search (the main window's menu command).
  void mnuJyoukenTable();
  // The report of result row intIdx (from 1) of the last calculation, with
  // the free length of each row; OutFlg 0 print, 1 preview, 2 Word. False
  // in a build without the component's windows.
  bool DataSet_hanRept(const typANCINF& AncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                       int16_t OutFlg);
  // The report of the 3-D slope-stability program: designs the case for
  // every angle whose design force can be computed, each tendon's row with
  // the free length FreeL (0: the rows' own), and, for ReportType 0, puts out
  // the calculation report of the first row alone: PrintType 0 in the
  // preview, any other into a Word document. The output's windows are owned
  // by the window hwnd (0 or unknown: the active one). Other report types
  // output nothing. False when the design gave no row (nothing is put out)
  // or a report was asked of a build without the component's windows.
  bool VEK3DReportOut(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType,
                      const CDataCheck& tmpDataCheckMK, int16_t ReportType, int16_t PrintType, int32_t hwnd,
                      float FreeL = 0);
  // Which steps the caller has behind the settings window's go-to buttons
  // ("反力体設定へ", "自動計算へ"); a missing one keeps its button greyed.
  void SetNextSteps(bool reactionBodySettings, bool autoCalc);
  // Which requests of the result dialog the caller serves (the cost of the
  // anchor work, of the maintenance, the quantities); the others keep their
  // buttons greyed.
  void SetResultRequests(bool anchorCost, bool maintenanceCost, bool quantity);
  // The tendon data dialog of the category Index (the main menu's
  // list of categories), modal; under the selection switch a chooser that
  // leaves its reply for GetDDEreturnText.
  void mnuSKikaku(int16_t Index);
  // The drilling-diameter dialog of the category Index, modal.
  void mnuSSaku(int16_t Index);
  // The main menu's allowable-value items, modal, in edit mode: 0 bond
  // stresses, 1 skin friction, 2 safety factors, 3 allowable tensile force,
  // 4 grout compressive stress; other indexes do nothing.
  void mnuSKyo(int16_t Index);
  // The main menu's limit items: 0 inclination, 1 Po < Pr, 2 anchor body
  // length, 3 free length; other indexes do nothing.
  void mnuSMax(int16_t Index);
  // The same calculation without a window: designs the case for every
  // inclination and selected tendon and keeps the result records (MVkekka,
  // Joy, ResultCount). Starts afresh: the sort order, the chosen row and the
  // kept free lengths of an earlier run do not carry over. The number of
  // result rows, or -1 when the run could not be made.
  int16_t Calculate(const typANCINF& tempAncData, int16_t tmpSelectAncNumType, int16_t tmpSelectType);
};

class MORLAK_API DataKeeperForMorlakDll {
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
