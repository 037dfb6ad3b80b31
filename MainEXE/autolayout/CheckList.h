// The check list of a layout case ("チェックリスト"): a workbook written
// from the template of our own (KorvelAuto/Default/templateチェック表.txt)
// through platform/excel. Sheet 1 lists the design conditions and anchor
// results of the case, rows that do not apply deleted, then the table of
// its anchor rows with the total. Sheets 2 to 6 of the template are the
// reaction-body sheets of the five kinds; the one of the case's kind is
// copied once per slope range with placed rows and filled with that range's
// reaction body, the others are dropped. Plain C++: the window gathers the
// records of the case it has just shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/autolayout/HanSelection.h"
#include "anchor/calc/AncRecords.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"

namespace checklist {

inline constexpr const char* kTemplate = "templateチェック表.txt";
inline constexpr int kLengthFirstRow = 44;  // the first row of the length table before deletions

// One row of anchors: its free length and its anchor length (free length
// plus anchorage length), m.
struct LengthRow {
  double freeLen = 0, ancLen = 0;
};

struct AnchorSource {
  typANCINF anc{};      // the slope-anchor record, set to the case
  TypKekka kekka{};     // the case's result row
  int16_t unitIndex = 1;  // the project's unit flag: the friction entry of usrCond
  std::vector<LengthRow> lengths;  // top to bottom
};

struct BodySource {
  int16_t hanType = 0;  // Type_Han + 1 as the component reports it; 0 no reaction body
  typHanInf r{};        // the component's record after the case
  // The project's correction of the anchor force.
  int16_t hosei = 0;
  float hoseiH = 0, hoseiV = 0;
  typHan2Inf han2{};    // the project's second record
  std::shared_ptr<const CDataSeinouKeisuu> seinou;
  std::shared_ptr<const CDataUragome> uragome;
  int16_t unitFlag = 1;  // 1 SI
  std::array<int16_t, autolayout::kRanges> rangeRows{};  // anchor rows per slope range
  std::shared_ptr<const autolayout::HaniKekkaSet> hani;  // null: no reaction body chosen
  // The shape name of a product variant (type code, variant index).
  std::function<std::string(int16_t, int16_t)> shapeName;
};

struct Source {
  AnchorSource anchor;
  BodySource body;
};

enum class Kind { LSF, ASF, BLK, PRO, GRS };

// The reaction-body sheet kind of a HanType (type code + 1) and frame
// design method (WakuCalcType: 0 limit states, other allowable stresses).
Kind SheetKind(int16_t hanType, int16_t wakuCalcType);
// The slope ranges (from 1) with anchor rows, of ranges 1 to 10.
std::vector<int> RangesWithRows(const BodySource& b);
// The sheet names written, in order.
std::vector<std::string> SheetNames(const std::string& templateText, const Source& s);
// Writes the workbook; raises vb::VbError (errTemplate, errWorkbook).
void Write(const std::string& path, const std::string& templateText, const Source& s);

}  // namespace checklist
