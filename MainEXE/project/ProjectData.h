// The project data that the executable holds for the open project besides
// the terrain and layout-condition modules, and the routines that put every
// project record into the state of a new, empty project.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/project/DataClasses.h"
#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "anchor/calc/AncRecords.h"
#include "anchor/selection/CDataCheck.h"
#include "reaction/model/DataDanmen.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/DataUragome.h"

struct ProjectData {
  int16_t SIUnitFlag = 0;  // 1 SI, 0 gravitational
  int16_t SelectType = 0;
  int16_t SelectAncNumType = 0;
  int16_t ProjectModified = 0;     // Boolean
  int16_t AutoCalcWindowKept = 0;  // Boolean

  typANCINF MainAncInf{};    // slope anchors
  typANCINF DodomeAncInf{};  // retaining-wall anchors

  std::shared_ptr<CDataCheck> DataCheck = std::make_shared<CDataCheck>();
  std::shared_ptr<CDataSuuryouJyouken> SuuryouJyouken = std::make_shared<CDataSuuryouJyouken>();
  // Tabulation soil class 1..5 of each soil-class code; entries 1..10 used.
  std::array<int16_t, 11> DoshitsuTable{};
  std::shared_ptr<CDataThicknessList> ThicknessList = std::make_shared<CDataThicknessList>();

  std::string CadTitle;         // CAD drawing title
  std::string HikakuhyouTitle;  // comparison-table title

  // Horizontal-angle limits of the anchor calculation window and of the
  // retaining-wall anchors (the automatic calculation's pair is a layout
  // condition).
  int16_t AncCalcSuiheiFlag = 0;
  double AncCalcSuiheiKakudo = 0;
  int16_t DodomeSuiheiFlag = 0;
  double DodomeSuiheiKakudo = 0;

  std::shared_ptr<CDataDanmenCommon> DanmenCommon = std::make_shared<CDataDanmenCommon>();
  std::shared_ptr<CDataTekkinRange> TekkinRange = std::make_shared<CDataTekkinRange>();
  std::shared_ptr<CDataStirrupRange> StirrupRange = std::make_shared<CDataStirrupRange>();
  std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
  // The frame sections the automatic reaction-body design may choose from.
  std::shared_ptr<CDataGenbaFrameList> GenbaFrameList = std::make_shared<CDataGenbaFrameList>();
  std::shared_ptr<CDataUragome> Uragome = std::make_shared<CDataUragome>();

  // Layout results and their display copies.
  std::vector<TypKekka> AutoKekka;
  std::vector<TypKekka> DispKekka;
  int16_t AutoKekkaCount = 0;
  int16_t KekkaCount = 0;

  // Marks of the automatic calculation and of the drawings.
  int16_t AutoCalc_flag = 0;     // the layout conditions were committed
  int16_t LayoutRunMark = 0;     // layout engine
  int16_t LayoutDrawMark = 0;    // layout engine's drawing
  std::array<bool, 2> SectionDrawMarks{};  // cross-section window
};

namespace mdlMain {

// The one set of the process.
ProjectData& Project();
// Back to the state at program start (tests).
void DataInit();
// The project's unit system as the unit labels count it: 2 SI, 1 gravitational.
inline int16_t LabelUnit() { return static_cast<int16_t>(Project().SIUnitFlag == 1 ? 2 : 1); }

// Where a new project's frame sections come from (the reaction-body
// component's standard list); without a source the list starts empty.
void SetGenbaFrameListSource(std::function<std::shared_ptr<CDataGenbaFrameList>()> source);

void InitProjectObjects();
void InitProjectData();
void InitTisouData();
void InitEnkoData();
void InitNorimenAll();
void InitNorimen(int index);
void InitAutoCalcCondition();
void ResetKouhouOptionValues();
// Entry 1 (削孔なし) is left as it is.
void InitDoshitsuDefault(std::array<int16_t, 11>& table);

}  // namespace mdlMain
