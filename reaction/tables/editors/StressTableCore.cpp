/*
 * Serves the steel, ground, concrete and Hakonuki table windows by turning an option or a chosen
 * cell into rows, values or text. Most functions only read the sheet they are given. The steel
 * pair is the one that is saved here, after every cell of both sheets has passed the check.
 */
#include "reaction/tables/editors/StressTableCore.h"

#include "platform/vb/vb.h"
#include "reaction/tables/editors/CatalogueEditing.h"

namespace haneditors {

std::string CheckSteelSheets(const sheet::Sheet& ss400, const sheet::Sheet& ss490) {
  for (const sheet::Sheet* s : {&ss400, &ss490})
    for (int32_t r = 1; r <= s->MaxRows(); ++r)
      for (int32_t c = 1; c <= s->MaxCols(); ++c) {
        double v = 0;
        // Written as !(v > 0) so that NaN is refused along with 0 and negative numbers.
        if (!s->GetFloat(c, r, &v) || !(v > 0)) return "未入力の項目があります。入力して下さい。";
      }
  return {};
}

std::string SaveSteel(const std::string& dataPath, const sheet::Sheet& ss400, const sheet::Sheet& ss490,
                      basKikaku::KikakuTables& t) {
  if (std::string e = CheckSteelSheets(ss400, ss490); !e.empty()) return e;
  // Both sheets go in one call, so the two files are replaced together or not at all.
  return SaveCatalogues(dataPath,
                        {{kSteel400File, &ss400, LoaderOf(kSteel400File)}, {kSteel490File, &ss490, LoaderOf(kSteel490File)}},
                        t);
}

std::optional<SteelChoice> ChooseSteel(const sheet::Sheet& ss400, int32_t col) {
  // Columns 1 and 2 can be chosen; row 1 supplies the first value of the result and row 2 the
  // second.
  if (col < 1 || col > 2) return std::nullopt;
  double s = 0, u = 0;
  ss400.GetFloat(col, 1, &s);
  ss400.GetFloat(col, 2, &u);
  return SteelChoice{static_cast<float>(s), static_cast<float>(u)};
}

// Index 1 gives rows 10 to 19; any other index gives rows 1 to 9.
RowRange GroundRows(int index) { return index == 1 ? RowRange{10, 19} : RowRange{1, 9}; }

std::optional<double> ChooseGround(const sheet::Sheet& s, int32_t col, int32_t row) {
  if (col < 1 || col > 3 || row < 1) return std::nullopt;
  double v = 0;
  // A cell without a readable number counts as a choice of 0, whereas a position outside the table
  // gives no choice.
  return s.GetFloat(col, row, &v) ? v : 0.0;
}

// ConcreteListIndex returns positions in this list, so reordering it or inserting an entry before
// 7 changes which standard those types get.
const std::array<const char*, kConcreteStandards>& ConcreteStandards() {
  static const std::array<const char*, kConcreteStandards> names = {
      "(一社)全国特定法面保護協会　のり枠工の設計・施工指針(改定版第3版)　（H25.10）",
      "NEXCO　設計要領第一集　土工保全編・土工建設編（R6.7)",
      "フリーフレーム協会　フリーフレーム工法設計・施工の手引き（H15.3）",
      "(社)土木学会　コンクリート標準示方書（H14.3）",
      "(社)土木学会　コンクリート標準示方書（H14.3）【地震時】",
      "(社)日本道路協会　道路橋示方書　Ⅳ下部構造編（H24.3）",
      "(社)日本道路協会　道路橋示方書　Ⅳ下部構造編（H24.3）【地震時】",
      "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）",
      "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）【地震時】",
  };
  return names;
}

int ConcreteListIndex(int16_t typeHan) {
  if (typeHan >= 2 && typeHan <= 5) return 7;
  if (typeHan == 24) return 3;
  return 0;
}

std::string ConcreteChoiceText(const sheet::Sheet& s, int32_t row, int16_t unitFlag) {
  // Flag 1 reads columns 8 to 13 and any other flag columns 1 to 6; column 7 belongs to neither
  // block.
  const int32_t first = 7 * (unitFlag == 1 ? 1 : 0) + 1;
  return s.ClipText(first, row, first + 5, row);
}

// Any kind other than 1 or 2 gets the first block, rows 1 to 8.
RowRange HakonukiRows(int kind) {
  if (kind == 1) return {9, 16};
  if (kind == 2) return {17, 23};
  return {1, 8};
}

std::string HakonukiD1Text(const sheet::Sheet& s, int32_t row) {
  double v = 0;
  // An unreadable cell is shown as 0 instead of being reported.
  if (!s.GetFloat(3, row, &v)) v = 0;
  return vb::CStr(static_cast<float>(v));
}

}  // namespace haneditors
