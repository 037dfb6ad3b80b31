// The product size-table editors without their windows (one family, one
// member per product), the lower base plates of the ZIVOV standard-member
// window, and the choice of editor by reaction-body type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sheet/Sheet.h"
#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/tables/editors/StressTableCore.h"

namespace haneditors {

struct NijiSubType {
  const char* caption;
  RowRange rows;        // an empty range has last = first - 1
  bool hidden = false;  // its option button is not shown
  int32_t activeRow = 0;  // row of the active cell when chosen; 0: the first row
};

struct NijiMember {
  int16_t typeHan;
  const char* name;     // "frmNijiPC"
  const char* file;     // "NijiPC.dat"
  const char* caption;  // "PCフレーム 規格"
  std::vector<NijiSubType> subs;  // empty: the whole sheet as loaded
  bool takesSubType = true;       // ShowForm reads a sub-type argument
  bool buttonsHidden = false;     // option buttons hidden and disabled (GET)
  int16_t editStart = 0;          // the sub-type edit mode opens on
  int32_t visibleRows = 0;        // 0: as the sheet has it
  bool noScrollBars = false;
  bool activeCellAtStart = false;  // cell (1, 1) active after loading
  bool secondNote = false;         // Koala's note on its initial values
};

// The member of a type code (5 to 23 with a size table, and 21, 22); null
// for the codes without one.
const NijiMember* NijiMemberOf(int16_t typeHan);
const std::vector<NijiMember>& NijiMembers();

// The sub-type the window opens on: edit mode its own start, view mode the
// record's (a sub-type the window has no range for opens on its first).
int16_t NijiStartSubType(const NijiMember& m, bool isEdit, int16_t recordSubType);
// The rows to show for a sub-type; the whole sheet when the member has none.
RowRange NijiRows(const NijiMember& m, int16_t sub, const sheet::Sheet& s);
// The active row after choosing a sub-type.
int32_t NijiActiveRow(const NijiMember& m, int16_t sub);

// The header texts of columns 7 to 9 that the window writes.
void SetNijiHeaders(sheet::Sheet& s);

// Saves the sheet to the product's file and rebuilds its size table.
std::string SaveNiji(const NijiMember& m, const std::string& dataPath, const sheet::Sheet& s,
                     basKikaku::KikakuTables& t);

// The record field that holds a product's sub-type (null for none):
// typHanInf's for most, typHan2Inf's for ASRC and ESCON.
int16_t* NijiSubTypeField(int16_t typeHan, typHanInf& han, typHan2Inf& han2);

// ---- ZIVOV lower base plates
struct ShikiitaRow {
  std::string Yobina;
  std::string Henchou;  // text of the cell
};
// Rows 1 and 2 must have a name and a side; the first missing one's message.
std::string CheckShikiita(const std::vector<ShikiitaRow>& rows);
// Writes the names and sides into a copy of the tables and saves them to
// the database; only then do the tables take them. False when the save
// failed (the database message has been shown).
bool SaveShikiita(const std::string& dataPath, const std::vector<ShikiitaRow>& rows, basKikaku::KikakuTables& t);

}  // namespace haneditors
