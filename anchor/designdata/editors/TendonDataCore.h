// The Qt-free logic of the tendon data editor: the editing state
// the catalogue editors share (category, member, steel type, the working
// tendon list), the member list, the reading of a member's tendons and
// names, the cell edits, the saving with its renumbering, and the reply of
// the tendon chooser of the 3-D link.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace tendonspec {

inline constexpr int kListRows = 20;

struct EditState {
  int16_t intCurCategory = 0;  // position in the method groups
  int16_t intCurMember = 0;    // position in the method master
  int16_t intCurSteel = 0;     // 0 .. 6
  std::vector<int16_t> intMemberRow;
  int16_t intMemberNum = 0;
  std::array<basDB_TENDON::typTENDONREC, kListRows> usrTendonList{};
  int16_t intTendonListNum = 0;
  basDB_NAME::typNAMEREC usrCurNameRow;
  int16_t intPlateNo = 0;
  int16_t intNutNo = 0;
  std::array<int16_t, 10> intPlateMap{};
  std::array<int16_t, 10> intNutMap{};
  // The per-strand loads of the steel type shown: [0 kgf, 1 N].
  std::array<int32_t, 2> lngTenLD{};
  std::array<int32_t, 2> lngSurLD{};
};
EditState& S();
// The steel-type index the quantity button of the result dialog reads.
int16_t& SteelTypeIndex();

// The master rows (basAnchor's method master).
const basDB_TMST::typTMSTREC& CategoryRow();
basDB_TMST::typTMSTREC& MemberRow();
int16_t CategoryCode();

// Sets the category of a menu index; false when there is none.
bool SetCategory(int16_t menuIndex);
// The member list of the category in list order ("(未登録)" alone when
// empty); fills intMemberRow. ddeMode lists only the members the 3-D link
// may offer.
std::vector<std::string> MemberList(bool ddeMode);
// Selects member item p and steel type s: the steel type's plate, nut and
// per-strand loads.
void SelectMember(int16_t p);
void SelectSteel(int16_t s);
// Reads the tendons of the member and steel type into the working list:
// their number, -1 when the catalogue could not be read.
int16_t ReadTendons();
// The member's NAME row: 0 found, 1 none (names empty), -1 failed.
int16_t ReadNames();
// The plate (or nut) names listed, with the item standing for the current
// number (0 when none does); "(未登録)" alone when no name is set.
struct NameList {
  std::vector<std::string> items;
  int selected = 0;
};
NameList PlateList();
NameList NutList();

// One cell of the grid (columns 1 to 11) stored into entry row - 1;
// unit 0 kgf, 1 N. A refused perimeter (message shown) returns false.
bool SetCell(int32_t col, int32_t row, const std::string& text, int16_t unit);
// The perimeter's check (1 to 999.99), its message shown; true when refused.
bool PerimeterRefused(const std::string& text);
// Entry row - 1 cleared as an erased name clears it.
void ClearRow(int32_t row);
// True when every row of the first `rows` has a name.
bool AllNamed(int32_t rows);

// Saves the member and steel type shown: the master row of the member and
// its tendons, numbered afresh in list order (blank names take no number),
// the numbers no longer used deleted. Everything lands together: on a
// failure (reported) neither catalogue nor the master in memory changes and
// the working list is kept. On success the working list is emptied.
bool SaveAll();

// The chooser's reply: seven fields each followed by ",", or "CANCELED".
struct ReplyInput {
  std::string member;         // the member list's text
  std::string steelCaption;   // empty when no steel-type button is shown or chosen
  int32_t activeRow = 0;
  std::string name, perimeter, tensile, yield;  // texts of columns 2 to 5
  bool perimeterHidden = false;
  int16_t sakuType = 0;  // the steel type's standard drilling type (0 to 4)
};
std::string ReplyText(const ReplyInput& in, const std::array<basDB_TENDON::typTENDONREC, kListRows>& list);

// The SEEE anchor-body sum a + b + c ("" when 0, for the grid).
int32_t BodyLength(const basDB_TENDON::typTENDONLEN& len);

}  // namespace tendonspec
