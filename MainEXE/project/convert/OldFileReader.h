// The reader of project files of versions 1.00 to 14.021 (everything after
// the two anchor records), the old cost-choice reader, and the checks and
// notices that follow the reading of any file up to 17.00.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "MainEXE/project/convert/OldProjectRecords.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"

namespace oldfile {

// What the old-file reader and checks need of the other components and of
// the main window. Every member may be left empty.
struct Environment {
  // The cost component knows the unit-price file / the labour-rate file named
  // in the choices (clsFrmSet::MTFileListExist, BugaFileListExist).
  std::function<bool(const typCOND_CHOICE&)> UnitPriceFileKnown;
  std::function<bool(const typCOND_CHOICE&)> LabourRateFileKnown;
  // Hands the cost choices to the cost component.
  std::function<void(const typCOND_CHOICE&)> SetCondChoice;
  // The colour of a soil class from the colour settings.
  std::function<int32_t(int16_t soilClass)> SoilColor;
  // The SI-conversion dialog (true once it converted; the result becomes the
  // project's modified flag).
  std::function<bool()> RunSIConversion;
  // The bearing-capacity dialog: asks for Siji and G_Jiban again.
  std::function<void(float& siji, float& gJiban, int16_t typeHan)> InputShiji;
  // The anchor component's building-standard check of a record.
  std::function<bool(const typANCINF&)> CheckAncDataSelectKentiku;
};

// Reads the cost choices of the header's layout and converts them.
typCOND_CHOICE ReadOldCondChoice(const std::string& header, vb::BinFile& f);
typCOND_CHOICE ConvOldCondChoice(const typOLD_COND_CHOICE& r);
typCOND_CHOICE ConvOldCondChoiceV1104(const typOLD_COND_CHOICE_V1104& r);
typCOND_CHOICE ConvOldCondChoiceV1202(const typOLD_COND_CHOICE_V1202& r);
typCOND_CHOICE ConvOldCondChoiceV1300(const typOLD_COND_CHOICE_V1300& r);
typCOND_CHOICE ConvOldCondChoiceV1304(const typOLD_COND_CHOICE_V1304& r);

// Reads the rest of a file of 1.00 to 14.021 positioned after its anchor
// records into s. A short or damaged file raises vb::VbError; the caller
// puts back the project it had. Returns true.
bool Load_AncFileV01ToV14(vb::BinFile& f, const std::string& header, ProjectState& s,
                          const Environment& env);

// The per-range, per-stratum and thickness values a file up to 13.030 does
// not hold, derived as the later versions expect (exposed for tests).
void DeriveUpTo13030(ProjectState& s, const Environment& env);

// Installs the old anchor-record reader, this reader and the post-load
// checks in the window's open path.
void Attach(frmMainMenuCore& w, Environment env);

// ------------------------------------------------------ post-load checks

// Runs the checks of the header's age in order (files up to 14.021, up to
// 15.002, up to 16.00, up to 17.00). Notices are information boxes with the
// application's title.
void RunPostLoadChecks(uint8_t unitConversion, const std::string& header, ProjectState& s,
                       const Environment& env);

void CheckOldFileV14(uint8_t unitConversion, const std::string& header, ProjectState& s,
                     const Environment& env);
void CheckOldFileV15(ProjectState& s);
void CheckOldFileV16(const std::string& header, ProjectState& s);
void CheckOldFileV17(ProjectState& s);

// Removes the tendon entries of withdrawn methods (their detail records move
// with the kept entries) and appends a line per removed entry to list.
void RemoveDeletedMethods(const std::string& header, typANCINF& rec, std::string& list);
void CheckDeletedHanTypes(const std::string& header, ProjectState& s);
void ResetHanType(typHanInf& rec);
// Closes gaps in slope ranges 0 to 9.
void CompactNorimen(LayoutConditions& lc);
// One pass: an entry moves ahead of the one before it when both have the
// same intCode and it has the smaller intMeCode (details move with it).
typANCINF SortTendonsByMethod(typANCINF rec);
typANCINF SwapTendons(typANCINF rec, int a, int b);

}  // namespace oldfile
