// The steel-member editors without their windows: deformed bars, H-sections,
// channels, equal and unequal angles. Window n (1 to 5) edits one catalogue
// file; the H-section and channel windows also add and delete rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sheet/Sheet.h"
#include "reaction/tables/basKikaku.h"

namespace haneditors {

struct KozaiMember {
  int window;             // 1 to 5 (frmKozai1 to frmKozai5)
  const char* name;       // "frmKozai2"
  const char* caption;    // "Ｈ形鋼規格"
  const char* file;       // "KoH.dat"
  int fixedRows;          // 0: as many rows as the file holds, at most 99
  int areaCol;            // the area column, captioned with the next one
  int firstBox, boxes;    // the add-a-row dialog's boxes (counted tables)
  const char* firstTwo;   // what columns 2 and 3 hold, for the messages
};
inline constexpr int kKozaiMaxRows = 99;

// Window 1 to 5; null for any other number.
const KozaiMember* KozaiMemberOf(int window);

// The rows a counted table shows: up to the last row holding anything in
// columns 2 on, so no row of the file is dropped.
int32_t KozaiUsedRows(const sheet::Sheet& s);

// Gives the opened sheet its row count and the captions the windows write
// into the first column-header row. Returns the least number of rows the
// table keeps (the visible-row count stored with the sheet, at least 1).
int32_t PrepareKozaiSheet(const KozaiMember& m, sheet::Sheet& s);

// A counted table is read up to its first row whose columns 2 and 3 are
// empty or 0: such a row before a filled one would hide the rows after it
// from the designs. The message naming that row, or empty.
std::string CheckKozaiRows(const KozaiMember& m, const sheet::Sheet& s);

// The add-a-row dialog: the position of the first box that is empty or
// holds 0, or -1 when every box holds a number other than 0.
int FirstUnfilledBox(const std::vector<std::optional<double>>& boxes);
// Appends a row with the values from column 2 on; column 1 (the mark) stays
// empty. False at 99 rows.
bool AppendKozaiRow(sheet::Sheet& s, const std::vector<double>& values);
// Deleting the active row: empty when allowed, else the message.
std::string KozaiDeleteRefusal(const sheet::Sheet& s, int32_t minRows);
// Deletes the row; the rows below move up and the count drops by one.
void DeleteKozaiRow(sheet::Sheet& s, int32_t row);

// Checks and saves the sheet and rebuilds the member's table; the message
// of what failed, or empty (file and table then agree).
std::string SaveKozai(const KozaiMember& m, const std::string& dataPath, const sheet::Sheet& s,
                      basKikaku::KikakuTables& t);

}  // namespace haneditors
