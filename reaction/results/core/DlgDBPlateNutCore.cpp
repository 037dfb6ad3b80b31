/*
 * Keeps the selection behind the plate and nut window and reads the matching lists and rows from
 * three read-only catalogues. The selection is the source: Refresh queries the lists from it,
 * marks the chosen items and then reads the rows. The choices build on each other from material to
 * method to standard, so choosing a higher one resets those below it. Database errors after
 * opening are caught, kept as text, and leave empty lists.
 */
#include "reaction/results/core/DlgDBPlateNutCore.h"

#include <cmath>

#include "platform/vb/vb.h"

namespace hanresults {

namespace {

// A whole number of a catalogue cell; empty and damaged cells read as 0.
int32_t Whole(const db::Value& v) {
  if (v.IsNull()) return 0;
  try {
    const double d = v.AsDouble();
    // The limit is tested before the conversion because a 32-bit integer ends at 2147483647: a
    // cell with 3e9 reads as 0 instead of overflowing.
    return std::isfinite(d) && std::fabs(d) < 1e9 ? static_cast<int32_t>(vb::CLng(d)) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

int32_t Code(const db::Value& v) { return Whole(v); }

// Column names are built from the program's own numbers, never from data.
std::string Col(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

}  // namespace

// The selection is the working state that every choice changes; the automatic data stay as they
// came, so that Back can return to them.
DlgDBPlateNutCore::DlgDBPlateNutCore(const typSelectAncIndex& autoData, const typSelectAncIndex& selectData)
    : auto_(autoData), sel_(selectData) {}

// The folder must end with a separator, as the file names are simply appended. False means that a
// catalogue could not be opened; a failed material query still gives true, with an empty list and
// the error text set.
bool DlgDBPlateNutCore::Open(const std::string& folder) {
  db::OpenOptions ro;
  ro.readOnly = true;
  try {
    tmst_.Open(folder + "dbTMST.mdb", ro);
    tendon_.Open(folder + "dbTENDON.mdb", ro);
    name_.Open(folder + "dbNAME.mdb", ro);
  } catch (const std::exception& e) {
    error_ = std::string("『データベースに接続できませんでした。』") + e.what();
    return false;
  }
  // Has to be set before Refresh, which returns at once while it is false.
  open_ = true;
  try {
    FillKouzai();
  } catch (const std::exception& e) {
    error_ = e.what();
    kouzai_ = List{};
  }
  Refresh();
  return true;
}

// Finds the item by its data and not by its position, as codes may have gaps: with codes 1, 2 and
// 5, data 5 gives index 2 and data 3 gives -1. The first match wins.
void DlgDBPlateNutCore::Show(List& l, int32_t data) {
  l.index = -1;
  if (data < 0) return;
  for (size_t i = 0; i < l.items.size(); ++i)
    if (l.items[i].data == data) {
      l.index = static_cast<int>(i);
      return;
    }
}

// Rows with method code 0 name the materials themselves; FillKouhou reads the other rows of the
// same table as the methods.
void DlgDBPlateNutCore::FillKouzai() {
  kouzai_.items.clear();
  db::Recordset rs;
  rs.Open(tmst_, "SELECT MT_CODE, MT_MENAME FROM TMST WHERE MT_MECODE = 0 AND MT_DLTFLG = ? ORDER BY MT_CODE",
          {db::Value("0")});
  for (; !rs.Eof(); rs.MoveNext()) kouzai_.items.push_back({rs.Fields("MT_MENAME").AsString(), Code(rs.Fields("MT_CODE"))});
}

void DlgDBPlateNutCore::FillKouhou() {
  kouhou_.items.clear();
  if (sel_.IndexKouzai < 0) return;
  db::Recordset rs;
  rs.Open(tmst_,
          "SELECT MT_MECODE, MT_MENAME FROM TMST WHERE MT_CODE = ? AND MT_MECODE <> 0 AND MT_DLTFLG = ? "
          "ORDER BY MT_MEDISPNO",
          {db::Value(int64_t{sel_.IndexKouzai}), db::Value("0")});
  for (; !rs.Eof(); rs.MoveNext()) kouhou_.items.push_back({rs.Fields("MT_MENAME").AsString(), Code(rs.Fields("MT_MECODE"))});
}

void DlgDBPlateNutCore::FillKikaku() {
  kikaku_.items.clear();
  kikaku_.enabled = false;
  if (sel_.IndexKouzai < 0 || sel_.IndexKouhou < 0) return;
  db::Recordset rs;
  rs.Open(tmst_, "SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ? AND MT_DLTFLG = ?",
          {db::Value(int64_t{sel_.IndexKouzai}), db::Value(int64_t{sel_.IndexKouhou}), db::Value("0")});
  if (rs.Eof()) return;
  kikaku_.enabled = true;
  const int32_t k = Whole(rs.Fields("MT_STANUM"));
  // The names stand in numbered columns from 1, but their data count from 0: MT_STANAME2 gets data
  // 1, which FillRows compares with TD_STCODE. The field test ends the loop when the stored count
  // is larger than the table has columns.
  for (int32_t i = 1; i <= k && rs.HasField(Col("MT_STANAME", i)); ++i)
    kikaku_.items.push_back({rs.Fields(Col("MT_STANAME", i)).AsString(), i - 1});
  // With a single standard there is nothing to choose, so the list is emptied and disabled, and
  // FillRows then reads the rows without a standard filter.
  if (kikaku_.items.size() <= 1) {
    kikaku_.items.clear();
    kikaku_.enabled = false;
  }
}

void DlgDBPlateNutCore::FillTypes(bool plates) {
  List& l = plates ? plate_ : nut_;
  l.items.clear();
  if (sel_.IndexKouzai < 0 || sel_.IndexKouhou < 0) return;
  db::Recordset rs;
  rs.Open(name_, "SELECT * FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ?",
          {db::Value(int64_t{sel_.IndexKouzai}), db::Value(int64_t{sel_.IndexKouhou})});
  if (rs.Eof()) return;
  int32_t n = 0;
  for (int i = 1; i <= 10; ++i) {
    const std::string c = Col(plates ? "NM_PLATE" : "NM_NAT", i);
    if (!rs.HasField(c)) break;
    const std::string text = rs.Fields(c).AsString();
    // The number counts only names that are not empty: with columns 1 and 3 filled, the items get
    // 1 and 2.
    if (!text.empty()) l.items.push_back({text, ++n});
  }
}

void DlgDBPlateNutCore::FillRows() {
  rows_.clear();
  if (sel_.IndexKouzai < 0 || sel_.IndexKouhou < 0) return;
  std::string sql = "SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?";
  db::Params params{db::Value(int64_t{sel_.IndexKouzai}), db::Value(int64_t{sel_.IndexKouhou})};
  if (kikaku_.enabled && sel_.IndexKikaku >= 0) {
    sql += " AND TD_STCODE = ?";
    params.push_back(db::Value(int64_t{sel_.IndexKikaku}));
  }
  // The order matters beyond display, because IndexYobina stores the position of a row in this
  // result.
  sql += " ORDER BY TD_NUM";
  db::Recordset rs;
  rs.Open(tendon_, sql, params);
  // The chosen types become column numbers: plate type 2 reads TD_PLTLEG2, TD_PLTTHK2 and TD_PLTH2
  // into values 0 to 2, and the nut type fills value 3 in the same way.
  const int p = plate_.Data(), q = nut_.Data();
  for (; !rs.Eof(); rs.MoveNext()) {
    Row r;
    r.name = rs.Fields("TD_NAME").AsString();
    if (p >= 1 && p <= 10 && rs.HasField(Col("TD_PLTLEG", p))) {
      r.values[0] = Whole(rs.Fields(Col("TD_PLTLEG", p)));
      r.values[1] = Whole(rs.Fields(Col("TD_PLTTHK", p)));
      r.values[2] = Whole(rs.Fields(Col("TD_PLTH", p)));
    }
    if (q >= 1 && q <= 10 && rs.HasField(Col("TD_NUT", q))) r.values[3] = Whole(rs.Fields(Col("TD_NUT", q)));
    rows_.push_back(std::move(r));
  }
}

// Rebuilds everything below the material list from the selection. The lists must be filled and
// marked before FillRows, which depends on the plate, nut and standard shown. It also sets the
// type of taking back to 0.
void DlgDBPlateNutCore::Refresh() {
  if (!open_) return;
  setType_ = 0;
  rows_.clear();
  activeRow_ = 0;
  // A damaged catalogue leaves its lists empty rather than ending the dialog.
  try {
    FillKouhou();
    FillKikaku();
    FillTypes(true);
    FillTypes(false);
  } catch (const std::exception& e) {
    error_ = e.what();
    kouhou_.items.clear();
    kikaku_.items.clear();
    plate_.items.clear();
    nut_.items.clear();
  }
  Show(kouzai_, sel_.IndexKouzai);
  Show(kouhou_, sel_.IndexKouhou);
  Show(kikaku_, sel_.IndexKikaku);
  Show(plate_, sel_.IndexPlate);
  Show(nut_, sel_.IndexNut);
  // Plate and nut columns follow the types shown.
  if (!kikaku_.enabled || kikaku_.index >= 0) {
    // Reached only when no standard is needed or one is chosen; until then the row list stays
    // empty.
    try {
      FillRows();
    } catch (const std::exception& e) {
      error_ = e.what();
      rows_.clear();
    }
    // The stored row counts from 1 and is used only if the present list is long enough: 12 with 8
    // rows leaves no active row.
    if (sel_.IndexYobina > 0 && sel_.IndexYobina <= static_cast<int32_t>(rows_.size())) activeRow_ = sel_.IndexYobina;
  }
}

// Fills only the method list and does not go through Refresh, so no rows appear until a method is
// chosen.
void DlgDBPlateNutCore::ChooseKouzai(int item) {
  if (!open_ || item < 0 || item >= static_cast<int>(kouzai_.items.size())) return;
  sel_.IndexKouhou = sel_.IndexKikaku = sel_.IndexPlate = sel_.IndexNut = -1;
  kouhou_ = List{};
  // The standard list is emptied; it stays enabled or not until a method is chosen.
  kikaku_.items.clear();
  kikaku_.index = -1;
  plate_ = List{};
  nut_ = List{};
  rows_.clear();
  activeRow_ = 0;
  kouzai_.index = item;
  sel_.IndexKouzai = static_cast<int16_t>(kouzai_.items[static_cast<size_t>(item)].data);
  try {
    FillKouhou();
  } catch (const std::exception& e) {
    error_ = e.what();
    kouhou_.items.clear();
  }
}

// Standard, plate and nut belong to the former method and are reset before the new lists are read.
void DlgDBPlateNutCore::ChooseKouhou(int item) {
  if (!open_ || kouzai_.index < 0 || item < 0 || item >= static_cast<int>(kouhou_.items.size())) return;
  sel_.IndexKikaku = sel_.IndexPlate = sel_.IndexNut = -1;
  sel_.IndexKouhou = static_cast<int16_t>(kouhou_.items[static_cast<size_t>(item)].data);
  Refresh();
}

// Plate and nut choices stay, as their names depend on material and method alone.
void DlgDBPlateNutCore::ChooseKikaku(int item) {
  if (!open_ || kouzai_.index < 0 || kouhou_.index < 0 || item < 0 ||
      item >= static_cast<int>(kikaku_.items.size()))
    return;
  sel_.IndexKikaku = static_cast<int16_t>(kikaku_.items[static_cast<size_t>(item)].data);
  Refresh();
}

void DlgDBPlateNutCore::ChoosePlate(int item) {
  if (!open_ || item < 0 || item >= static_cast<int>(plate_.items.size())) return;
  sel_.IndexPlate = static_cast<int16_t>(plate_.items[static_cast<size_t>(item)].data);
  Refresh();
}

void DlgDBPlateNutCore::ChooseNut(int item) {
  if (!open_ || item < 0 || item >= static_cast<int>(nut_.items.size())) return;
  sel_.IndexNut = static_cast<int16_t>(nut_.items[static_cast<size_t>(item)].data);
  Refresh();
}

// A material of -1 means that there are no automatic data to return to. Otherwise the whole
// selection is replaced, stored row included.
bool DlgDBPlateNutCore::Back() {
  if (auto_.IndexKouzai == -1) return false;
  sel_ = auto_;
  Refresh();
  return true;
}

// Rows count from 1, so row 3 hands over rows_[2]. Outside the list nothing is written, neither
// the selection nor values.
bool DlgDBPlateNutCore::Take(int32_t row, std::array<int32_t, 4>& values) {
  if (row <= 0 || row > static_cast<int32_t>(rows_.size())) return false;
  sel_.IndexYobina = static_cast<int16_t>(row);
  values = rows_[static_cast<size_t>(row - 1)].values;
  return true;
}

}  // namespace hanresults
