/*
 * Carries the maintenance settings between a typCOND_CHOICE and the texts of the dialog's grid,
 * and checks them. CellText and ReadCells are counterparts: an empty cell and a field's
 * not-entered value stand for each other in both directions. ReadCells judges only the form and
 * range of what was typed; ValidateInput then decides whether a missing value matters under the
 * chosen modes.
 */
#include "cost/settings/IjikanriCore.h"

#include <type_traits>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/vb/vb.h"

namespace DlgIjikanriCore {

namespace {

const char* ColumnName(int col) { return col == kColLiftoff ? "リフトオフ試験工" : "再緊張定着工"; }

}  // namespace

// The mode and head rows are no number cells and give an empty text here.
std::string CellText(const typCOND_CHOICE& c, int row, int col) {
  const bool lift = col == kColLiftoff;
  auto whole = [](int32_t v, int32_t notEntered) { return v == notEntered ? std::string() : std::to_string(v); };
  switch (row) {
    case kRowRitu: {
      const double v = lift ? c.LiftoffRitu : c.FixRitu;
      return v == vb::kNotEnteredDbl ? std::string() : vb::CStr(v);
    }
    case kRowHonsu: return whole(lift ? c.LiftoffHonsu : c.FixHonsu, vb::kNotEnteredInt);
    case kRowEntyou: return lift ? whole(c.SekouEntyou, kSekouEntyouNotEntered) : std::string();
    case kRowCount: return whole(lift ? c.LiftoffCount : c.FixCount, vb::kNotEnteredInt);
    default: return {};
  }
}

// Example: with lift-off in mode 0 and re-tensioning in mode 1, column 1 has its rate open and its
// number locked, column 2 the reverse, and the length in column 1 is open because one column
// counts by number.
bool IsLocked(const typCOND_CHOICE& c, int row, int col) {
  const int16_t mode = col == kColLiftoff ? c.LiftoffCalcType : c.FixCalcType;
  switch (row) {
    case kRowRitu: return mode != 0;
    case kRowHonsu: return mode == 0;
    case kRowEntyou: return col != kColLiftoff || (c.LiftoffCalcType == 0 && c.FixCalcType == 0);
    default: return false;
  }
}

// A bad cell does not stop the reading. The message returned is the first in reading order: column
// 1 from top to bottom, then column 2.
std::string ReadCells(typCOND_CHOICE& c, const std::function<std::string(int row, int col)>& text) {
  std::string first;
  // One cell: empty gives the not-entered value; a number of the range is
  // taken; anything else keeps the field and is reported.
  auto read = [&](int row, int col, const char* item, double min, double max, auto& field, auto notEntered) {
    const std::string t = text(row, col);
    if (vb::Trim(t).empty()) {
      field = notEntered;
      return;
    }
    const std::string name = std::string(ColumnName(col)) + "の" + item;
    // Flag 0 keeps the warning box away. The message is copied at once because the next failing
    // cell overwrites strBugaMsg.
    if (basF_BUGA::CheckNumRange(name, t, static_cast<float>(min), static_cast<float>(max), 0, "0") !=
        basF_BUGA::kNumValid) {
      if (first.empty()) first = basF_BUGA::S().strBugaMsg;
      return;
    }
    using T = std::remove_reference_t<decltype(field)>;
    const double v = vb::CDbl(t);
    // Rates keep their decimals, so 12.5 stays 12.5; counts and the length go through CLng to a
    // whole number.
    if constexpr (std::is_floating_point_v<T>) field = v;
    else field = static_cast<T>(vb::CLng(v));
  };
  for (int col : {kColLiftoff, kColFix}) {
    const bool lift = col == kColLiftoff;
    read(kRowRitu, col, "実施率", 0.0, kRituMax, lift ? c.LiftoffRitu : c.FixRitu, vb::kNotEnteredDbl);
    read(kRowHonsu, col, "実施本数", 0, kHonsuMax, lift ? c.LiftoffHonsu : c.FixHonsu, vb::kNotEnteredInt);
    // The length starts at 1, while the other cells also accept 0.
    if (lift) read(kRowEntyou, col, "施工延長", 1, kEntyouMax, c.SekouEntyou, kSekouEntyouNotEntered);
    read(kRowCount, col, "実施回数", 0, kCountMax, lift ? c.LiftoffCount : c.FixCount, vb::kNotEnteredInt);
  }
  return first;
}

// Copied field by field so that the other choices in `to` stay as they are. A new maintenance
// setting has to be added here too, or SetDefaults will not reset it.
void CopyMaintenance(typCOND_CHOICE& to, const typCOND_CHOICE& from) {
  to.LiftoffCalcType = from.LiftoffCalcType;
  to.FixCalcType = from.FixCalcType;
  to.LiftoffHonsu = from.LiftoffHonsu;
  to.FixHonsu = from.FixHonsu;
  to.SekouEntyou = from.SekouEntyou;
  to.LiftoffCount = from.LiftoffCount;
  to.FixCount = from.FixCount;
  to.LiftoffRitu = from.LiftoffRitu;
  to.FixRitu = from.FixRitu;
  to.LiftoffHead = from.LiftoffHead;
  to.FixHead = from.FixHead;
  to.IsLiftoffZairyou = from.IsLiftoffZairyou;
  to.LiftoffZairyoumei = from.LiftoffZairyoumei;
  to.LiftoffZairyouTanka = from.LiftoffZairyouTanka;
  to.Liftoffkusabi = from.Liftoffkusabi;
  to.Liftoffnut = from.Liftoffnut;
  to.Liftoffkusabinut = from.Liftoffkusabinut;
}

void SetDefaults(typCOND_CHOICE& c) {
  typCOND_CHOICE d;
  // The defaults are made in a temporary, since DataInit applied to `c` itself would reach beyond
  // the maintenance settings.
  clsFrmSet().DataInit(d);
  CopyMaintenance(c, d);
}

std::string ValidateInput(const typCOND_CHOICE& c) {
  if (c.IsLiftoffZairyou != 0) {
    if (c.LiftoffZairyoumei.empty()) return "リフトオフ試験工の材料名称が未入力です。";
    if (c.LiftoffZairyouTanka == vb::kCostNotEnteredLng) return "リフトオフ試験工の単価が未入力です。";
    if (c.Liftoffkusabi == 0 && c.Liftoffnut == 0 && c.Liftoffkusabinut == 0)
      return "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。";
  }
  // Only the value the mode asks for is required: mode 0 needs the rate, otherwise the number. A
  // rate of 0 passes, because only the not-entered value counts as missing.
  if (c.LiftoffCalcType == 0) {
    if (c.LiftoffRitu == vb::kNotEnteredDbl) return "リフトオフ試験工の実施率が未入力です。";
  } else if (c.LiftoffHonsu == vb::kNotEnteredInt) {
    return "リフトオフ試験工の実施本数が未入力です。";
  }
  if (c.FixCalcType == 0) {
    if (c.FixRitu == vb::kNotEnteredDbl) return "再緊張定着工の実施率が未入力です。";
  } else if (c.FixHonsu == vb::kNotEnteredInt) {
    return "再緊張定着工の実施本数が未入力です。";
  }
  if ((c.LiftoffCalcType == 1 || c.FixCalcType == 1) && c.SekouEntyou == kSekouEntyouNotEntered)
    return "施工延長が未入力です。";
  if (c.LiftoffHead == -1 || c.FixHead == -1) return "くさびナットの歩掛が未選択です。";
  return {};
}

}  // namespace DlgIjikanriCore
