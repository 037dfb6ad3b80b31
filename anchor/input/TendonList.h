// The method master the settings window works on (every row of the method
// catalogue with the selection flag and the working values of each steel
// type), and the walks that keep the tendon list of the case, the grid rows
// and the master in step. No widget here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace ancin {

using typANCMASTER = basAnchor::typANCMASTER;

struct MethodMaster {
  std::vector<typANCMASTER> usrAncMaster;
  int16_t intAncMasterNum = 0;
};

// Working values as after a load: flags and stresses 0, details zero with
// KUSABI_k not entered, head indexes -1.
void ClearWorkingValues(typANCMASTER& m);
// Loads the component's method master (basAnchor::LoadTmstMaster) and takes
// a working copy of it; false when it cannot be read.
bool LoadTmstMaster(MethodMaster& master);

// A row of the master is live when MT_DLTFLG reads as 0.
bool IsLive(const basDB_TMST::typTMSTREC& r);
bool IsOneRowMethod(const basDB_TMST::typTMSTREC& r);

struct TendonRowMapEntry {
  int16_t master = 0;
  int16_t sta = 0;
};

// One grid row the master's flags give.
struct SelectedRow {
  int16_t master = 0;
  int16_t sta = 0;
  std::string methodName;
  std::string nameText;  // joined by "、" for a one-row method
};
std::vector<SelectedRow> SelectedRows(const MethodMaster& master);

// Restores the flags and working values from the case's tendon list (which
// follows the master order); returns the row map of the matched tendons.
std::vector<TendonRowMapEntry> RestoreSelection(MethodMaster& master, const typANCINF& a);
// The row map of the case's tendon list, without touching the master.
std::vector<TendonRowMapEntry> RebuildTendonRowMap(const MethodMaster& master, const typANCINF& a);

// The grid fill's effect on the case: mode 1 rewrites tendon entries from
// the master; both modes set intTendonNum to the row count and clear the
// entries behind it. Returns the rows and counts the rows without Tys.
struct FillResult {
  std::vector<SelectedRow> rows;
  int16_t intMethod41Num = 0;
  int16_t intMethod51Num = 0;
};
FillResult FillTendonList(const MethodMaster& master, typANCINF& a, int16_t mode);

// Master row and steel type a search-database method id and standard
// number select; master row -1 when the id table has no such id.
TendonRowMapEntry SearchIdToMaster(const MethodMaster& master, const std::vector<int16_t>& oldIdOfNewId,
                                   int16_t n, int16_t m);

// The id table (new id -> old method number), position = new id; entry 0 unused.
std::vector<int16_t> BuildIdTable(int16_t sharedOldId = 22, int16_t userOldIdTop = 32, int16_t userIdOffset = 31);

}  // namespace ancin
