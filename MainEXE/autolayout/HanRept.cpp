/*
 * Prices the slope ranges of a layout case from its three estimates and turns them into grid texts
 * and a printable sheet record. MakeHanReptCase copies the case and has WriteRangeCosts price the
 * copy; FillHanReptGrid then formats that copy and writes range totals back into it, so the costs
 * must be set first. MakeHanRangeSheet works from the shown cell texts instead of the case. The
 * marker kCostNotComputed passes through the sums, so one unpriced amount blanks each total that
 * includes it.
 */
#include "MainEXE/autolayout/HanRept.h"

#include <limits>

#include "platform/selvo/Selvo.h"
#include "platform/vb/vb.h"

namespace autolayout {

int32_t AddCost(int32_t a, int32_t b) {
  if (a == kCostNotComputed || b == kCostNotComputed) return kCostNotComputed;
  // Widened to 64 bits before adding, since a signed 32-bit overflow is undefined. 2000000000 +
  // 500000000 passes the limit of 2147483647 and comes back as not computed.
  const int64_t s = static_cast<int64_t>(a) + b;
  if (s > std::numeric_limits<int32_t>::max() || s < std::numeric_limits<int32_t>::min()) return kCostNotComputed;
  return static_cast<int32_t>(s);
}

int32_t SumCost(const std::vector<int32_t>& list, int first, int last) {
  // An interval with last below first passes this check and sums to 0. FillHanReptGrid does not
  // ask for one, as it skips ranges without rows.
  if (first < 0 || last >= static_cast<int>(list.size())) return kCostNotComputed;
  int32_t s = 0;
  for (int i = first; i <= last; ++i) {
    s = AddCost(s, list[static_cast<size_t>(i)]);
    if (s == kCostNotComputed) return s;
  }
  return s;
}

std::string CostText(int32_t a) { return a == kCostNotComputed ? std::string() : std::to_string(a); }

namespace {

// A step amount of an estimate: not computed outside the steps it has.
int32_t Step(const std::vector<int32_t>& steps, int i) {
  // Steps count from 1 and element 0 is unused: a list of size 4 holds steps 1 to 3.
  if (i < 1 || i >= static_cast<int>(steps.size())) return kCostNotComputed;
  return steps[static_cast<size_t>(i)];
}

// A total of 0 counts as unpriced, so its steps do not appear as costs of 0 yen.
bool Priced(int32_t total) { return total != kCostNotComputed && total > 0; }

}  // namespace

namespace {

// The range costs; the reaction-body step of each range only when bodies.
int32_t WriteRangeCosts(HaniKekkaSet& hani, const std::array<int16_t, kRanges>& rowCount,
                        const std::array<typESTY_RESULT, 3>& est, bool ijikanri, bool bodies) {
  // An anchor estimate that priced nothing may still hold the steps of an
  // earlier case: its steps are not read.
  const bool ancPriced = est[0].lngSumAnc != kCostNotComputed;
  const bool framePriced = Priced(est[1].lngSumFrame);
  const bool ijiPriced = Priced(est[2].lngSumIjikanri);
  // The two counters move differently. With row counts 2, 0, 3, range 0 reads anchor steps 1 and 2
  // and body step 1, while range 2 reads anchor steps 3 to 5 and body step 2.
  int k = 1;      // running anchor step over the rows of every range
  int entry = 0;  // reaction-body entry: one per range that holds rows
  for (int r = 0; r < kRanges; ++r) {
    typHanHaniKekka& e = hani[static_cast<size_t>(r)];
    const int rows = rowCount[static_cast<size_t>(r)];
    if (rows > 0) {
      ++entry;
      if (bodies) e.ReportLong[1] = framePriced ? Step(est[1].lngSumFrameStep, entry) : kCostNotComputed;
      if (ijikanri) {
        int32_t iji = 0;
        // Reads k + j without moving k, so this must run before the anchor loop below, which takes
        // k past the rows of this range. One unpriced step makes the amount of the whole range not
        // computed.
        for (int j = 0; j < rows; ++j) iji = AddCost(iji, ijiPriced ? Step(est[2].lngSumIjikanriStep, k + j) : kCostNotComputed);
        e.ReportLong[2] = iji;
      }
    }
    e.RowValues.assign(static_cast<size_t>(rows > 0 ? rows : 1), 0);
    for (int j = 0; j < rows; ++j, ++k)
      e.RowValues[static_cast<size_t>(j)] = ancPriced ? Step(est[0].lngSumAncStep, k) : kCostNotComputed;
  }
  if (!ijikanri) return 0;
  return est[2].lngSumIjikanri;
}

}  // namespace

int32_t SetRangeCosts(HaniKekkaSet& hani, const std::array<int16_t, kRanges>& rowCount,
                      const std::array<typESTY_RESULT, 3>& est, bool ijikanri) {
  return WriteRangeCosts(hani, rowCount, est, ijikanri, true);
}

void SetRangeAnchorCosts(HaniKekkaSet& hani, const std::array<int16_t, kRanges>& rowCount,
                         const std::array<typESTY_RESULT, 3>& est, bool ijikanri) {
  WriteRangeCosts(hani, rowCount, est, ijikanri, false);
}

HanReptCase MakeHanReptCase(const LayoutCase& c, int caseNo, const std::array<typESTY_RESULT, 3>& est, bool ijikanri) {
  HanReptCase h;
  h.caseNo = caseNo;
  h.Kankaku = c.kekka.Kankaku;
  h.tatekankaku = c.kekka.tatekankaku;
  h.AncRyoku = c.kekka.AncRyoku;
  h.Anckeikaku = c.kekka.Anckeikaku;
  h.sakukoukei = c.kekka.sakukoukei;
  h.rowCount = c.rangeRowCount;
  // The costs set below go into this copy. A case without range results leaves the records at
  // their defaults.
  if (c.hani) h.hani = *c.hani;
  h.joy = c.quantity;
  // The face and mounting angle of a range: those of its first row.
  std::array<bool, kRanges> seen{};
  // A range that no row belongs to keeps 0 for both angles.
  for (const CaseRow& row : c.rows) {
    if (row.rangeNo < 0 || row.rangeNo >= kRanges) continue;
    const size_t r = static_cast<size_t>(row.rangeNo);
    if (seen[r]) continue;
    seen[r] = true;
    h.norimen[r] = row.faceAngle;
    // With alpha 25 and a face at 60 degrees this gives 90 - 85 = 5.
    h.toritukekaku[r] = 90 - (c.alpha + row.faceAngle);
  }
  h.IjikanriTotal = SetRangeCosts(h.hani, h.rowCount, est, ijikanri);
  return h;
}

HanReptCase& CurrentHanRept() {
  static HanReptCase c;
  return c;
}

// The static pointer keeps one reference, so the object outlives the callers that drop theirs.
std::shared_ptr<selvo::SelvoData> SelvoDataObject() {
  static const auto d = std::make_shared<selvo::SelvoData>();
  return d;
}

void SetSelvoDataFromCase(selvo::SelvoData& d, const TypKekka& k, const typANCINF& anc) {
  // The values are matched to names by position, so this order must stay in step with
  // kAnchorTextNames.
  const auto& name = selvo::kAnchorTextNames;
  d.SetText(name[0], k.strKouzaiSyubetu);
  d.SetText(name[1], k.Tendon);
  d.SetText(name[2], vb::CStr(k.Anckeikaku));
  d.SetText(name[3], anc.intASakukouType != 0 ? vb::CStr(static_cast<int32_t>(anc.intASakukou)) : vb::CStr(k.sakukoukei));
  d.SetText(name[4], vb::CStr(k.sngTd));
}

int16_t HanReptVariant(int16_t hanType) {
  switch (hanType) {
    case 1:
    case 2:
    case 5: return 1;
    case 3:
    case 4:
    case 25: return 2;
    case 6: return 4;
    default: return 3;
  }
}

HanReptGrid FillHanReptGrid(HanReptCase& c, const HanReptOptions& o) {
  HanReptGrid g;
  g.variant = HanReptVariant(o.hanType);
  g.rangeOfRow.fill(-1);
  int32_t ancSum = 0, hanSum = 0;
  int n = 0;
  // Ranges run from 0 to 10 but there are ten data rows; the limit on n keeps a range from being
  // written over totals row 11.
  for (int r = 0; r < kRanges && n < kHanReptRows; ++r) {
    const int cnt = c.rowCount[static_cast<size_t>(r)];
    if (cnt <= 0) continue;
    ++n;
    g.rangeOfRow[static_cast<size_t>(n)] = r;
    auto& row = g.cells[static_cast<size_t>(n)];
    typHanHaniKekka& e = c.hani[static_cast<size_t>(r)];
    row[2] = std::to_string(r + 1);
    // Spans lie between rows, so four rows give 3. A single row gives 0, which still is text: the
    // sheet output stops at the first row whose span text is empty.
    row[3] = std::to_string(cnt - 1);
    switch (g.variant) {
      case 1:
      case 2:
        row[4] = vb::Format(e.Length1, "#0.00");
        row[5] = vb::Format(e.Length2, "#0.00");
        row[6] = vb::Format(e.BodyWidth, "0");
        row[7] = vb::Format(e.BodyHeight, "0");
        row[8] = e.Bars;
        row[9] = std::to_string(e.BarCnt);
        row[10] = e.Stirrup.empty() ? "-" : e.Stirrup;
        row[11] = e.StirrupSpc == 0 ? "-" : std::to_string(e.StirrupSpc);
        break;
      // The units are turned around here: a BodyHeight of 400 shows as 0.400, and a Length1 of
      // 0.25 shows as 250.
      case 4:
        row[4] = vb::Format(e.BodyWidth, "#0.000");
        row[5] = vb::Format(static_cast<double>(e.BodyHeight) / 1000, "#0.000");
        row[6] = vb::Format(e.Length1 * 1000, "0");
        row[7] = vb::Format(e.Length2 * 1000, "0");
        row[8] = e.Bars;
        row[9] = std::to_string(e.BarCnt);
        break;
      default:
        // A length of 0 leaves its cell empty instead of showing 0.00.
        if (e.Length1 != 0) row[4] = vb::Format(e.Length1, "#0.00");
        if (e.Length2 != 0) row[5] = vb::Format(e.Length2, "#0.00");
        row[6] = e.ProductName;
        break;
    }
    row[12] = vb::Format(c.norimen[static_cast<size_t>(r)], "0.0");
    row[13] = vb::Format(c.toritukekaku[static_cast<size_t>(r)], "0.0");

    // Needs at least cnt elements in RowValues, which WriteRangeCosts provides. A shorter list, or
    // one unpriced row, makes the anchor cost of the range not computed.
    const int32_t an = SumCost(e.RowValues, 0, cnt - 1);
    e.ReportLong[0] = an;
    const int32_t han = e.ReportLong[1];
    row[14] = CostText(an);
    row[15] = CostText(han);
    int32_t total = AddCost(an, han);
    if (o.ijikanri) {
      row[16] = CostText(e.ReportLong[2]);
      total = AddCost(total, e.ReportLong[2]);
    } else {
      row[16] = "-";
    }
    e.ReportLong[3] = total;
    row[17] = CostText(total);
    ancSum = AddCost(ancSum, an);
    hanSum = AddCost(hanSum, han);
  }
  g.filled = n;
  auto& t = g.cells[kHanReptTotalRow];
  t[1] = "合 計   ";
  t[14] = CostText(ancSum);
  t[15] = CostText(hanSum);
  // If one range has no body cost, columns 15 and 17 are blank in its row and in the totals, while
  // the anchor sum in column 14 still shows.
  int32_t total = AddCost(ancSum, hanSum);
  if (o.ijikanri) {
    // The case's maintenance total, not the sum of the rows.
    total = AddCost(total, c.IjikanriTotal);
    t[16] = CostText(c.IjikanriTotal);
  } else {
    t[16] = "-";
  }
  t[17] = CostText(total);
  return g;
}

typHanRangeSheet& HanRangeSheetData() {
  static typHanRangeSheet s;
  return s;
}

// The callback takes column then row, the reverse of HanReptGrid::cells[row][col].
typHanRangeSheet MakeHanRangeSheet(const HanReptHeader& h, int16_t variant,
                                   const std::function<std::string(int col, int row)>& cell) {
  typHanRangeSheet s;
  s.Title = h.title;
  s.Kankaku = h.values[0];
  s.TateKankaku = h.values[1];
  s.AncRyoku = h.values[2];
  s.AncRyokuTani = h.forceUnit;
  s.AncKeikaku = h.values[3];
  // The sheet writer compares these flags with vb::vbTrue, which is -1, so a plain 1 would not
  // count as set.
  s.IsSemiSquer = h.semiSquer ? vb::vbTrue : vb::vbFalse;
  s.IsToritukekaku = h.limitOn ? vb::vbTrue : vb::vbFalse;
  s.ToritukekakuLimit = vb::Format(h.limit, "0.0");
  for (int n = 1; n <= kHanReptRows; ++n) {
    typHanRangeRow& r = s.Rows[static_cast<size_t>(n)];
    r.Hani = cell(2, n);
    r.TateSpan = cell(3, n);
    // Columns 4 and 5 mean overhangs in variants 1 and 4 and lengths in the others; the pair not
    // used stays empty.
    if (variant == 1 || variant == 4) {
      r.Haridashi = {cell(4, n), cell(5, n)};
    } else {
      r.Nagasa = {cell(4, n), cell(5, n)};
    }
    if (variant == 3)
      r.KikakuName = cell(6, n);
    else
      r.HariHaba = cell(6, n);
    // FillHanReptGrid leaves columns 7 to 11 empty for variant 3, as column 6 already holds the
    // product name there.
    r.BuzaiTaka = cell(7, n);
    r.SyuTekkin = cell(8, n);
    r.Honsuu = cell(9, n);
    r.Stirrup = cell(10, n);
    r.StirrupKankaku = cell(11, n);
    r.NorimenKoubai = cell(12, n);
    r.Toritukekaku = cell(13, n);
    r.cost = {cell(14, n), cell(15, n), cell(16, n), cell(17, n)};
  }
  s.Total = {cell(14, kHanReptTotalRow), cell(15, kHanReptTotalRow), cell(16, kHanReptTotalRow),
             cell(17, kHanReptTotalRow)};
  return s;
}

}  // namespace autolayout
