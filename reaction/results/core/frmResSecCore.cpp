/*
 * Builds the size table of one precast product family and series, colours the sizes by anchor
 * force and bearing pressure, and keeps track of the one ticked size. Fill finds the block of
 * catalogue rows for the series and lays it out either as a matrix of plate sizes or as a plain
 * list. CheckClick accepts only rows that Fill found to hold a size, so it refuses ticks until
 * Fill has run. CatalogueRow goes the other way, from a grid cell back to the catalogue, and
 * ReportValues uses it to collect the values for the report.
 */
#include "reaction/results/core/frmResSecCore.h"

#include <algorithm>

#include "common/geometry/CommonEvent.h"
#include "common/geometry/UnitFactors.h"
#include "platform/vb/vb.h"

namespace hanresults {

namespace {

// Strips spaces and tabs only; full-width spaces stay. A text of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The families whose names are compared as stored (not trimmed).
bool ComparedAsStored(int16_t type) { return type <= 11; }

ResCell Cell(std::string text, int32_t color = kBlack) {
  ResCell c;
  c.text = std::move(text);
  c.color = color;
  return c;
}

}  // namespace

// The family is copied here, while the series is read through h_ and h2_ on each use. A later
// change of series is thus seen at the next Fill, but a change of family needs a new object. The
// referenced records must outlive it.
frmResSecCore::frmResSecCore(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t,
                             std::string preselected, int16_t unitFlag)
    : h_(h), h2_(h2), t_(t), pre_(std::move(preselected)), type_(h.Type_Han), unit_(unitFlag) {}

int16_t frmResSecCore::Series(int16_t type, const typHanInf& h, const typHan2Inf& h2) {
  switch (type) {
    case 6: return h.Type_PC[0];
    case 7: return h.Type_PUC[0];
    case 8: return h.Type_FIT;
    case 11: return h.Type_FFU;
    case 12: return h.Type_KTB;
    case 13: return h.Type_DCR;
    case 14: return h.Type_ACR;
    case 15: return h.Type_GET;
    case 16: return h.Type_KAL[0];
    case 17: return h.Type_RCC;
    case 18: return h.Type_KIT;
    case 19: return h.Type_DSC;
    case 22: return h2.Type_ASRC;
    case 23: return h2.Type_ESCON;
    default: return 0;
  }
}

// The position in each list is the series number that Series returns, so the order of the names
// must not change.
std::vector<std::string> frmResSecCore::SeriesItems(int16_t type) {
  switch (type) {
    case 6:
    case 7: return {"クロス", "セミスクエア", "スクエア"};
    case 8: return {"N型", "WEB型"};
    case 11: return {"クロス", "スクエア", "スクエア(RF受圧板)", "スクエア(複合タイプ)"};
    case 12: return {"クロス", "セミスクエア", "スクエア（全面緑化型）", "オクト（全面緑化型）"};
    case 13: return {"クロス", "セミスクエア", "スクエア", "スクエアミニ"};
    case 14: return {"クロス", "セミスクエア", "スクエア", "セミスクエアミニ"};
    case 15: return {"ポリゴンタイプ", "スタータイプ"};
    case 16: return {"クロス[一体型]", "クロス[組立型]", "セミスクエア"};
    case 17:
    case 22: return {"クロス", "スクエア"};
    case 18:
    case 23: return {"クロス", "セミスクエア"};
    case 19: return {"Dタイプ", "DSタイプ"};
    default: return {};
  }
}

std::string frmResSecCore::ProductText() const {
  const std::vector<std::string> items = SeriesItems(type_);
  const int16_t s = Series(type_, h_, h2_);
  if (items.empty() || s < 0 || static_cast<size_t>(s) >= items.size()) return {};
  std::string text = items[static_cast<size_t>(s)];
  // The names of these two families already end in タイプ. For the others it is added, so WEB型
  // becomes " (WEB型 タイプ)".
  if (type_ != hantype::GET && type_ != hantype::DSC) text += " タイプ";
  return " (" + text + ")";
}

int frmResSecCore::SizeColumns() const { return type_ == hantype::FIT ? 2 : 3; }

frmResSecCore::Scroll frmResSecCore::VerticalScroll() const {
  if (type_ == hantype::FFU) return Scroll::Always;
  if (type_ == hantype::KTB || type_ == hantype::KIT || type_ == hantype::ESCON) return Scroll::WhenLong;
  return Scroll::Unchanged;
}

// Catalogue rows count from 1. A row outside the table gives a shared blank row, so callers can
// read fields without testing the index.
const basKikaku::typNijiSizeRow& frmResSecCore::Size(int32_t r) const {
  static const basKikaku::typNijiSizeRow none{};
  const auto& table = t_.Niji[static_cast<size_t>(type_)];
  if (r < 1 || static_cast<size_t>(r) >= table.size()) return none;
  return table[static_cast<size_t>(r)];
}

// Blue means the size can carry the design force, and equality passes. In gravitational units a
// Td' of 10 tf asks for about 98 kN, so a Ta of 100 is blue and one of 95 is red.
int32_t frmResSecCore::ForceColor(double ta) const {
  if (unit_ == 1) return static_cast<float>(ta) >= h_.HoseiAnchor ? kBlue : kRed;
  // Ta in kN against a gravitational Td' in tf.
  return ta >= h_.HoseiAnchor * units::kKiloNewtonPerTonneForce ? kBlue : kRed;
}

// Everything is blue when the bearing check is off. Otherwise an area of 0 is red, tested before
// the division. A force of 300 on an area of 1.5 gives 200, which is blue at a limit of 200 and
// red at 199.
int32_t frmResSecCore::GetSijiColor(double area) const {
  if (!vb::FromBool16(h_.IsSiji)) return kBlue;
  if (area == 0) return kRed;
  return static_cast<float>(h_.HoseiAnchor / area) > h_.Siji ? kRed : kBlue;
}

// Gives the first catalogue row and the number of rows. Families without a series have fixed
// blocks, the others ask the table functions for theirs, and an unlisted family gives {0, 0},
// which fills an empty list.
std::pair<int32_t, int32_t> frmResSecCore::ListBlock() const {
  using namespace basKikaku;
  const int16_t s = Series(type_, h_, h2_);
  auto block = [&](int32_t (*row)(int16_t, int16_t), int32_t (*count)(int16_t)) {
    return std::pair<int32_t, int32_t>{row(0, s), count(s)};
  };
  switch (type_) {
    case 9: return {1, 19};
    case 10: return {1, 5};
    case 11: return block(GetNijiFFURow, GetNijiFFUCount);
    case 12: return block(GetNijiKTBRow, GetNijiKTBCount);
    case 13: return block(GetNijiDCRRow, GetNijiDCRCount);
    case 14: return block(GetNijiACRRow, GetNijiACRCount);
    case 15: return block(GetNijiGETRow, GetNijiGETCount);
    case 16: return block(GetNijiKALRow, GetNijiKALCount);
    case 17: return block(GetNijiRCCRow, GetNijiRCCCount);
    case 18: return block(GetNijiKITRow, GetNijiKITCount);
    case 19: return block(GetNijiDSCRow, GetNijiDSCCount);
    case 20: return {1, 39};
    case 21: return {1, 21};
    case 22: return block(GetNijiASRCRow, GetNijiASRCCount);
    case 23: return block(GetNijiESCONRow, GetNijiESCONCount);
    default: return {0, 0};
  }
}

void frmResSecCore::Fill() {
  preselected_.clear();
  // The automatic choice is marked only in the cells and in preselected_. Selected stays false
  // until CheckClick is called for it.
  selected_ = false;
  selCol_ = 0;
  selRow_ = 0;
  header1_.clear();
  header2_.clear();
  rowCount_ = 0;
  if (Matrix()) {
    const int16_t s = Series(type_, h_, h2_);
    int32_t first = 0, n = 0;
    if (type_ == hantype::PC && s >= 0 && s <= 2) {
      // Each series takes 18 rows, so series 0, 1 and 2 start at rows 1, 19 and 37.
      first = 18 * s + 1;
      n = 18;
    } else if (type_ == hantype::PUC && s >= 0 && s <= 2) {
      first = basKikaku::GetNijiPUCRow(0, s);
      // The second call gives the last row of the series, hence the + 1 for the count.
      n = basKikaku::GetNijiPUCRow(1, s) - first + 1;
    } else if (type_ == hantype::FIT && (s == 0 || s == 1)) {
      // Series 0 is rows 1 to 8 and series 1 is rows 9 to 18, which makes 4 and 5 grid rows in two
      // columns.
      first = s == 0 ? 1 : 9;
      n = s == 0 ? 8 : 10;
    }
    FillMatrix(first, n, SizeColumns());
  } else {
    const auto [first, n] = ListBlock();
    FillList(first, std::max<int32_t>(0, n));
  }
}

// The catalogue runs down one plate size before the next begins. With 18 sizes in 3 columns nr is
// 6, so grid row 2 of the third plate size is catalogue row first + 2 * 6 + 1. Each plate size has
// a tick column 2c and a name column 2c + 1, after the force in column 1.
void frmResSecCore::FillMatrix(int32_t first, int32_t n, int nc) {
  const int32_t nr = n / nc;
  // Must be set before the cells are allocated, because GridRows depends on it. The extra element
  // in each dimension lets rows and columns count from 1.
  listed_ = nr;
  rows_.assign(static_cast<size_t>(GridRows()) + 1, std::vector<ResCell>(static_cast<size_t>(Columns()) + 1));
  header1_.assign(static_cast<size_t>(Columns()) + 1, std::string());
  header2_.assign(static_cast<size_t>(Columns()) + 1, std::string());
  header1_[1] = "許容ｱﾝｶｰ力\nTa(kN/本)";
  header1_[2] = "受圧面積 A(m2)";
  if (nr == 0) return;
  std::vector<double> area(static_cast<size_t>(nc) + 1);
  for (int c = 1; c <= nc; ++c) {
    // The first size of a column gives the area for its header and for the bearing colour of the
    // whole column.
    area[static_cast<size_t>(c)] = Size(first + (c - 1) * nr).Area;
    header2_[static_cast<size_t>(2 * c)] = vb::Format(area[static_cast<size_t>(c)], "#0.000");
  }
  for (int32_t r = 1; r <= nr; ++r) {
    auto& row = rows_[static_cast<size_t>(r)];
    const basKikaku::typNijiSizeRow& lead = Size(first + r - 1);
    // A row without a force ends the table, and rowCount_ keeps the last good row as the limit for
    // clicks.
    if (lead.Ta < 0.01) break;
    rowCount_ = r;
    row[1] = Cell("   " + vb::Format(lead.Ta, "##0.0"));
    for (int c = 1; c <= nc; ++c) {
      const basKikaku::typNijiSizeRow& s = Size(first + (c - 1) * nr + r - 1);
      // One name cell shows both rules, so failing either makes it red. The force rule uses the
      // size's own Ta, not the one shown in column 1.
      const bool red = ForceColor(s.Ta) == kRed || GetSijiColor(area[static_cast<size_t>(c)]) == kRed;
      row[static_cast<size_t>(2 * c + 1)] = Cell(s.Yobina, red ? kRed : kBlue);
      if (!pre_.empty() && s.Yobina == pre_) {
        row[static_cast<size_t>(2 * c)].text = "1";
        preselected_.push_back({2 * c, r});
      }
    }
  }
}

void frmResSecCore::FillList(int32_t first, int32_t n) {
  listed_ = n;
  rows_.assign(static_cast<size_t>(GridRows()) + 1, std::vector<ResCell>(5));
  header1_ = {"", "対\n象", "規格", "許容ｱﾝｶｰ力\nTa(kN/本)", "受圧面積\nA(m2)"};
  if (!HeaderTexts()) header1_.assign(5, std::string());
  for (int32_t i = 0; i < n; ++i) {
    const basKikaku::typNijiSizeRow& s = Size(first + i);
    // The list stops at the first size without a force, even if n is larger; the remaining grid
    // rows stay blank and refuse ticks.
    if (s.Ta < 0.01) break;
    rowCount_ = i + 1;
    auto& row = rows_[static_cast<size_t>(i + 1)];
    const std::string name = Trim(s.Yobina);
    row[2] = Cell(name);
    // The name is shown trimmed in either case, but for types up to 11 trailing blanks count in
    // the comparison: a stored "A " does not match "A".
    if (!pre_.empty() && (ComparedAsStored(type_) ? s.Yobina : name) == pre_) {
      row[1].text = "1";
      preselected_.push_back({1, i + 1});
    }
    // Unlike the matrix, the list has a cell for each rule, so the colour shows whether force or
    // area is at fault.
    row[3] = Cell(vb::Format(s.Ta, "##0.0"), ForceColor(s.Ta));
    row[4] = Cell(vb::Format(s.Area, "##0.000"), GetSijiColor(s.Area));
  }
}

void frmResSecCore::CheckClick(int col, int32_t row, bool ticked, std::pair<int, int32_t>* untick) {
  *untick = {0, 0};
  // Rows without a size take no tick (the catalogue may end before the
  // series' own length).
  if (row > rowCount_ || row < 1 || !IsCheckColumn(col)) {
    *untick = {col, row};
    return;
  }
  if (ticked) {
    if (selected_ && (selCol_ != col || selRow_ != row)) *untick = {selCol_, selRow_};
    selected_ = true;
    selCol_ = col;
    selRow_ = row;
  } else {
    // The column and row keep their last values, so they mean something only while Selected is
    // true.
    selected_ = false;
  }
}

int32_t frmResSecCore::CatalogueRow(int col, int32_t row) const {
  const int16_t s = Series(type_, h_, h2_);
  if (Matrix()) {
    // The tick column and the name column of a plate size give the same index: columns 6 and 7
    // both give 2. The force column gives -1 and so returns 0.
    const int g = col / 2 - 1;
    if (g < 0 || g >= SizeColumns()) return 0;
    switch (type_) {
      // This repeats the layout of FillMatrix and must change with it. Column 6, row 2 of series 0
      // gives 2 * 6 + 1 + 0 + 1 = 14, the row FillMatrix read for that cell.
      case hantype::PC: return g * 6 + (row - 1) + s * 18 + 1;
      case hantype::PUC: return basKikaku::GetNijiPUCRow(0, s) + (row - 1) + g * (s == 0 ? 8 : 5);
      default: return s == 0 ? (row - 1) + g * 4 + 1 : (row - 1) + g * 5 + 8 + 1;
    }
  }
  // These families get no row here; ReportValues works out theirs from the list, within rowCount_.
  if (type_ == hantype::CloseBeam || type_ == hantype::KKE || type_ == hantype::DCR) return 0;
  return ListBlock().first + row - 1;
}

NijiReportValues frmResSecCore::ReportValues(int col, int32_t row) const {
  NijiReportValues v;
  int32_t n = CatalogueRow(col, row);
  if (type_ == hantype::CloseBeam || type_ == hantype::KKE || type_ == hantype::DCR)
    n = row >= 1 && row <= rowCount_ ? ListBlock().first + row - 1 : 0;
  const auto& table = t_.Niji[static_cast<size_t>(type_)];
  // A row outside the table returns the default values, before even the series name is set.
  if (n < 1 || static_cast<size_t>(n) >= table.size()) return v;
  const basKikaku::typNijiSizeRow& s = table[static_cast<size_t>(n)];
  const std::vector<std::string> items = SeriesItems(type_);
  const int16_t k = Series(type_, h_, h2_);
  if (k >= 0 && static_cast<size_t>(k) < items.size()) v.Series = items[static_cast<size_t>(k)];
  v.SizeName = s.Yobina;
  v.Ta = s.Ta;
  v.A = s.Area;
  v.AfterTa = s.FrameW;
  v.Col4 = s.Height;
  v.Col1 = s.Tate;
  v.Col2 = s.Yoko;
  return v;
}

float frmResSecCore::Bearing(float hoseiAnchor, double area, int16_t unitFlag) {
  if (area == 0) return 0;
  // The digit count is 0 in SI and 1 in gravitational units. With an area of 2.4 a force of 500
  // gives 208.33 and so 209 in SI, while 50 gives 20.83 and so 20.9 in gravitational units.
  return CommonEvent::RoundUp(static_cast<float>(hoseiAnchor / area), static_cast<int16_t>(1 - unitFlag));
}

}  // namespace hanresults
