/*
 * Designs a reinforced-concrete beam once for each usable bar size and turns the results into
 * coloured grid rows, of which one per grid can be chosen for printing. ShowResults clears the
 * state, gathers the design values and has SetResultGrid run the design and format the cells.
 * CheckClick then copies a chosen row into the print record of its beam and decides whether the
 * outputs are enabled. The design records in st_ are shared by the singly and doubly reinforced
 * grids of a beam, and the bars kept there are the input of the next design. A grid must therefore
 * be filled before a row of it is chosen.
 */
#include "reaction/results/core/frmRes1Core.h"

#include <algorithm>

#include "platform/vb/vb.h"

namespace hanresults {

namespace {

// The cell keeps the unrounded value beside its formatted text. StoreChoice reads the text for bar
// count and area, but the value for the verdict columns. Decimals outside 0 to 3 are brought to
// the nearest format.
ResCell Num(double v, int decimals, int32_t color = kBlack) {
  static const char* kFmt[] = {"0", "0.0", "0.00", "0.000"};
  ResCell c;
  c.number = true;
  c.value = v;
  c.text = vb::Format(v, kFmt[std::clamp(decimals, 0, 3)]);
  c.color = color;
  return c;
}

ResCell Text(std::string s, int32_t color = kBlack) {
  ResCell c;
  c.text = std::move(s);
  c.color = color;
  return c;
}

// The bars of the row's count do not fit the section (its depth, or its
// width on a plate), so that no stress was worked for them: the row fails
// with the zeros of a cleared record, and its count is what says why. Bars
// that fit without room for their stirrups say so in the stirrup cell.
bool BarsDoNotFit(const hancalc::typTekkinKekka& r) {
  // With IsFit false and StirrupIndex 0 the result is true and the count turns red. With IsFit
  // false, a StirrupIndex set and nw 0 it is false, because StirrupCells already shows the reason.
  return !r.IsFit && !(r.StirrupIndex != 0 && r.nw == 0);
}

}  // namespace

frmRes1Core::frmRes1Core(typHanInf& h, hancalc::DesignState& st, const basKikaku::KikakuTables& t,
                         std::array<typPrnHari, 2>& prn, std::string preselected, int16_t unitFlag)
    : h_(h), st_(st), t_(t), prn_(prn), preselected_(std::move(preselected)), unit_(unitFlag) {}

// Bar numbers count from 1. Index 0 means no bar and gives an empty name, as does an index past
// the end of the table.
std::string frmRes1Core::BarName(int16_t index) const {
  if (index < 1 || static_cast<size_t>(index) >= t_.KoIkeiTable.size()) return {};
  return t_.KoIkeiTable[static_cast<size_t>(index)].Yobikei;
}

void frmRes1Core::Open() {
  // Every opening starts at the ratio 1; the required compression steel,
  // worked out with the record's ratio, follows it.
  if (h_.TekkinHi != 1) {
    h_.TekkinHi = 1;
    hancalc::CalcRequiredAs(h_, unit_);
  }
  ShowResults();
  if (preselectedRow_ == 0) return;
  // The preselected arrangement is chosen as a click chooses it, so the
  // outputs never run without the chosen-arrangement record.
  const int32_t row = preselectedRow_;
  const int16_t m = Mode();
  int untick = 0;
  for (int beam = 0; beam < 2; ++beam) {
    // Mode 0 designs the first beam alone, mode 1 the second alone and mode 2 both, so the grid of
    // a beam that was not designed is passed over.
    if ((beam == 0 && m == 1) || (beam == 1 && m == 0)) continue;
    const int g = GridOf(h_.Type_Haikin, beam);
    // The name match in SetResultGrid does not look at the verdict, so a preselected row may be
    // hidden when ShowOut is off. Such a row is not chosen.
    if (!Row(g, row).hidden) CheckClick(g, row, true, &untick);
  }
}

void frmRes1Core::ShowResults() {
  // Zeroed records make SetResultGrid start each row again with its own bar size, which drops bars
  // entered through RebarChange.
  for (auto& beam : st_.TekkinKekka) beam.fill(hancalc::typTekkinKekka{});
  rowChosen_.fill(0);
  chosenRow_.fill(0);
  outputs_ = false;
  for (auto& g : grids_) g.fill(ResRow{});
  shown_.fill(0);
  // 13 is one past the last bar row and stands for a grid that shows no row; SetResultGrid lowers
  // it with std::min.
  first_.fill(13);
  // Must come before the grids are filled, since SetResultGrid takes the beam sizes from
  // st_.Design.
  hancalc::SetMaxResults(h_, st_);
  const int16_t m = Mode();
  if (m != 1) SetResultGrid(0, h_.Type_Haikin);
  if (m != 0) SetResultGrid(1, h_.Type_Haikin);
}

// True when a stirrup bar is set, its count is not zero and the stirrup check IsOut[4] has not
// failed. The shear stress cell uses this to choose between green and red.
bool frmRes1Core::IsStirrupReinforced(int beam, int k) const {
  const hancalc::typTekkinKekka& r = R(beam, k);
  return !r.IsOut[4] && r.StirrupIndex != 0 && r.nw != 0;
}

void frmRes1Core::SetResultGrid(int beam, int haikin) {
  const int g = GridOf(haikin, beam);
  auto& grid = grids_[static_cast<size_t>(g)];
  // CurTekkinRange is dereferenced without a test, so it must point to a range before any grid is
  // filled.
  const CDataTekkinRange& range = *st_.CurTekkinRange;
  const hancalc::DesignValues& v = st_.Design;
  const size_t bi = static_cast<size_t>(beam);
  // With a beam width of 0 neither design below runs and this stays false, so the rows count as
  // failed.
  bool result = false;
  int32_t shown = 0, first = 13;
  preselectedRow_ = 0;
  for (int k = 1; k <= kBarRows; ++k) {
    ResRow& row = grid[static_cast<size_t>(k)];
    row = ResRow{};
    row.hidden = false;
    const bool usable = static_cast<size_t>(k) < t_.KoIkeiTable.size() && t_.KoIkeiTable[static_cast<size_t>(k)].IsUse;
    // Rows outside the bar range, or whose size is not in use, are hidden before any design and do
    // not enter the shown count.
    if (k < range.IndexMin || k > range.IndexMax || !usable) {
      row.hidden = true;
      continue;
    }
    hancalc::typTekkinKekka& r = R(beam, k);
    // A size is filled in only where none is set. Row 5 thus starts with bar 5, while a size
    // written by RebarChange is kept when the grid is designed again.
    if (r.YobikeiIndex == 0) r.YobikeiIndex = static_cast<int16_t>(k);
    if (r.YobikeiIndexC == 0) r.YobikeiIndexC = static_cast<int16_t>(k);
    const int16_t size = static_cast<int16_t>(k);
    if (haikin == 0 && v.BeamB[bi] != 0) {
      result = hancalc::DesignSingleTekkin(h_, beam, size, v.BeamB[bi], v.BeamD[bi], v.BeamH[bi], st_, t_);
      SetSingleRow(beam, k);
      // The last two columns hold 1 or 0 for stirrup reinforcement and for the verdict.
      // StoreChoice reads them back as 11 and 12 here, and as 15 and 16 in a doubly reinforced
      // grid.
      row.c[11] = Num(IsStirrupReinforced(beam, k) ? 1 : 0, 0);
      row.c[12] = Num(result ? 1 : 0, 0);
    } else if (v.BeamB[bi] != 0) {
      result = hancalc::DesignDoubleTekkin(h_, beam, size, v.BeamB[bi], v.BeamD[bi], v.BeamDc[bi], v.BeamH[bi], st_, t_);
      SetDoubleRow(beam, k);
      row.c[15] = Num(IsStirrupReinforced(beam, k) ? 1 : 0, 0);
      row.c[16] = Num(result ? 1 : 0, 0);
    }
    if (!ShowOut && !result) row.hidden = true;
    if (!preselected_.empty() && row.c[2].text == preselected_) preselectedRow_ = k;
    // If ShowOut is off and only rows 4 and 5 pass, shown becomes 2 and first becomes 4, and
    // GridRows then gives 24 - 2 = 22.
    if (result || ShowOut) {
      ++shown;
      first = std::min(first, static_cast<int32_t>(k));
    }
  }
  shown_[static_cast<size_t>(g)] = shown;
  first_[static_cast<size_t>(g)] = first;
}

// Fills two neighbouring cells, the stirrup bar and its pitch with the largest pitch in brackets,
// such as 200(250). Without a stirrup index both stay blank. A count of 100 or more turns both
// red, while a failed IsOut[4] turns only the pitch red.
void frmRes1Core::StirrupCells(ResRow& row, int col, const hancalc::typTekkinKekka& r) const {
  if (r.StirrupIndex != 0 && r.nw != 0) {
    row.c[static_cast<size_t>(col)] = Text(BarName(r.StirrupIndex), r.nw > 99 ? kRed : kBlack);
    row.c[static_cast<size_t>(col + 1)] =
        Text(vb::CStr(r.s) + "(" + vb::CStr(r.sMax) + ")", (r.nw >= 100 || r.IsOut[4]) ? kRed : kBlack);
  } else if (r.StirrupIndex != 0) {
    row.c[static_cast<size_t>(col)] = Text(BarName(r.StirrupIndex));
    row.c[static_cast<size_t>(col + 1)] = Text("配置不可", kRed);
  }
}

void frmRes1Core::SetSingleRow(int beam, int k) {
  // The singly reinforced grids are 0 and 1, so the beam number is the grid number; SetDoubleRow
  // adds 2 for the same reason.
  ResRow& row = grids_[static_cast<size_t>(beam)][static_cast<size_t>(k)];
  const hancalc::typTekkinKekka& r = R(beam, k);
  auto red = [](bool out) { return out ? kRed : kBlack; };
  row.c[2] = Text(BarName(r.YobikeiIndex));
  row.c[3] = Num(r.n, 0, red(r.nMax < r.n || BarsDoNotFit(r)));
  row.c[4] = Num(r.TekkinAs, 1);
  row.c[5] = Num(r.SigmaS, 1, red(r.IsOut[0]));
  row.c[6] = Num(r.SigmaC, 2, red(r.IsOut[1]));
  // A shear stress over its limit is green when the stirrups make up for it, and red when they do
  // not.
  row.c[7] = Num(r.Tau, 3, r.IsOut[2] ? (IsStirrupReinforced(beam, k) ? kGreen : kRed) : kBlack);
  row.c[8] = Num(r.TauO, 3, red(r.IsOut[3]));
  StirrupCells(row, 9, r);
}

void frmRes1Core::SetDoubleRow(int beam, int k) {
  ResRow& row = grids_[static_cast<size_t>(beam + 2)][static_cast<size_t>(k)];
  const hancalc::typTekkinKekka& r = R(beam, k);
  auto red = [](bool out) { return out ? kRed : kBlack; };
  row.c[2] = Text(BarName(r.YobikeiIndex));
  // More compression bars than fit fail the row: the count says why.
  const bool compression = r.nC > r.nMaxC;
  row.c[3] = Num(r.n, 0, red(!compression && BarsDoNotFit(r)));
  row.c[4] = Num(r.TekkinAs, 1);
  row.c[5] = Text(BarName(r.YobikeiIndexC));
  row.c[6] = Num(r.nC, 0, red(compression));
  row.c[7] = Num(r.TekkinAsC, 1);
  row.c[8] = Num(r.SigmaS, 1, red(r.IsOut[0]));
  row.c[9] = Num(r.SigmaSC, 2, red(r.IsOut[0]));
  row.c[10] = Num(r.SigmaC, 2, red(r.IsOut[1]));
  row.c[11] = Num(r.Tau, 3, r.IsOut[2] ? (IsStirrupReinforced(beam, k) ? kGreen : kRed) : kBlack);
  row.c[12] = Num(r.TauO, 3, red(r.IsOut[3]));
  StirrupCells(row, 13, r);
}

// The tab decides only when both beams are designed; otherwise Buntan does. The result counts from
// 1, while grids and records count beams from 0, so callers subtract 1.
int frmRes1Core::CurrentBeam(int tab) const {
  if (Mode() == 2) return tab == 2 ? 2 : 1;
  return h_.Buntan == 2 ? 2 : 1;
}

// Both grids of a beam write the same print record: grids 1 and 3 go to prn_[1]. The fields for
// compression steel are therefore reset for a singly reinforced choice, or values of an earlier
// doubly reinforced one would remain.
void frmRes1Core::StoreChoice(int grid, int rowNo) {
  const ResRow& row = Row(grid, rowNo);
  const int beam = grid % 2;
  const bool doubly = grid >= 2;
  const hancalc::typTekkinKekka& r = R(beam, rowNo);
  typPrnHari& p = prn_[static_cast<size_t>(beam)];
  // Count and area as the grid shows them.
  p.TekkinName = row.c[2].text;
  p.TekkinNum = static_cast<int16_t>(vb::CInt(vb::CDbl(row.c[3].text.empty() ? "0" : row.c[3].text)));
  // The area passes through its one-decimal text, so 12.68 is stored as 12.7 and the printout
  // agrees with the grid. An empty cell is read as 0.
  p.TekkinAs = static_cast<float>(vb::CDbl(row.c[4].text.empty() ? "0" : row.c[4].text));
  p.TekkinMenseki = r.BarArea;
  p.TekkinShuuchou = r.BarPerimeter;
  p.TekkinName2 = doubly ? BarName(r.YobikeiIndexC) : std::string();
  p.TekkinNum2 = doubly ? r.nC : int16_t{0};
  p.TekkinAs2 = doubly ? r.TekkinAsC : 0;
  p.TekkinMenseki2 = doubly ? r.BarAreaC : 0;
  p.TekkinShuuchou2 = doubly ? r.BarPerimeterC : 0;
  p.SigmaS = r.SigmaS;
  p.SigmaS2 = doubly ? r.SigmaSC : 0;
  p.SigmaC = r.SigmaC;
  p.TauC = r.Tau;
  p.TauO = r.TauO;
  p.StirrupName = r.StirrupIndex != 0 ? BarName(r.StirrupIndex) : std::string();
  p.StirrupNum = r.nw;
  p.StirrupMenseki = r.StirrupArea;
  p.StirrupPitch = r.StirrupIndex != 0 ? static_cast<int16_t>(vb::CInt(r.s)) : int16_t{0};
  p.ShearSc = r.Sc;
  p.ShearSs = r.SDash;
  p.StirrupAwReq = r.StirrupAsReq;
  p.Keisuu = {r.Ratio1, r.Ratio2, r.k, r.j, r.SigmaRatio};
  p.Keisuu6 = r.x;
  p.TekkinKei = r.Phai;
  p.TeichakuNaga = r.TeityakuLen;
  const int okCol = doubly ? 16 : 12, shearCol = doubly ? 15 : 11;
  // These flags come from cells that SetResultGrid writes after the design, not from the design
  // record.
  p.IsOK = row.c[static_cast<size_t>(okCol)].value == 1;
  p.IsStirrupShear = row.c[static_cast<size_t>(shearCol)].value == 1;
}

void frmRes1Core::UpdateOutputs() {
  // The pair of grids of the reinforcement kind on show.
  const int base = 2 * h_.Type_Haikin;
  const bool a = rowChosen_[static_cast<size_t>(base)] == 1, b = rowChosen_[static_cast<size_t>(base + 1)] == 1;
  // In this one case both beams need a chosen row before the outputs open; in the others one is
  // enough.
  if (h_.Type_Danmen == 1 && h_.Buntan == 0)
    outputs_ = a && b;
  else
    outputs_ = a || b;
}

// Keeps one ticked row per grid. If row 5 is chosen and row 7 is clicked, untick receives 5 and
// row 7 takes over. A click on a filler row hands back that row itself and leaves the choice as it
// was.
void frmRes1Core::CheckClick(int grid, int row, bool ticked, int* untick) {
  *untick = 0;
  if (grid < 0 || grid > 3) return;
  if (row > kBarRows || row < 1) {
    *untick = row;
    return;
  }
  const size_t g = static_cast<size_t>(grid);
  if (!ticked) {
    // chosenRow_ keeps its number after the tick is gone, so RowChosen must be asked to learn
    // whether the row is still chosen.
    rowChosen_[g] = 0;
    outputs_ = false;
    return;
  }
  if (rowChosen_[g] == 1 && chosenRow_[g] != row) *untick = chosenRow_[g];
  rowChosen_[g] = 1;
  chosenRow_[g] = row;
  StoreChoice(grid, row);
  UpdateOutputs();
}

void frmRes1Core::ChosenBars(int tab, int16_t& index, int32_t& num, int16_t& index2, int32_t& num2) const {
  const int g = ShownGrid(tab);
  // With no row chosen yet the number is 0; the clamp then gives the bars of row 1.
  const int k = std::clamp(chosenRow_[static_cast<size_t>(g)], 1, kBarRows);
  const hancalc::typTekkinKekka& r = R(CurrentBeam(tab) - 1, k);
  index = r.YobikeiIndex;
  num = r.n;
  index2 = r.YobikeiIndexC;
  num2 = r.nC;
}

void frmRes1Core::RebarChange(int tab, int16_t index, int32_t num, int16_t index2, int32_t num2) {
  const int t = CurrentBeam(tab);
  const int g = ShownGrid(tab);
  const int k = chosenRow_[static_cast<size_t>(g)];
  if (k < 1 || k > kBarRows) return;
  hancalc::typTekkinKekka& r = R(t - 1, k);
  r.YobikeiIndex = index;
  // The count is limited before it is narrowed to 16 bits, so 120 becomes 99 and a negative entry
  // becomes 0.
  r.n = static_cast<int16_t>(std::clamp<int32_t>(num, 0, 99));
  r.YobikeiIndexC = index2;
  r.nC = static_cast<int16_t>(std::clamp<int32_t>(num2, 0, 99));
  SetResultGrid(t - 1, h_.Type_Haikin);
  rowChosen_[static_cast<size_t>(g)] = 0;
  int untick = 0;
  // Choosing the row again copies the new results into the print record, which would otherwise
  // still hold those of the old bars.
  CheckClick(g, k, true, &untick);
}

bool frmRes1Core::RatioChange(double ratio, int tab) {
  // The small tolerance lets the limits themselves pass despite rounding. Written as a negated
  // test, it also refuses a value that is not a number.
  if (!(ratio >= 0.01 - 1e-9 && ratio <= 1.0 + 1e-9)) return false;
  h_.TekkinHi = static_cast<float>(ratio);
  const int haikin = h_.Type_Haikin;
  auto redo = [&](int t) {
    for (int k = 1; k <= kBarRows; ++k) {
      // The counts of the old ratio are cleared, but the bar sizes stay, so sizes changed through
      // RebarChange carry over to the new ratio.
      R(t - 1, k).n = 0;
      R(t - 1, k).nC = 0;
    }
    if (Mode() != 2) {
      hancalc::CalcRequiredAs(h_, unit_);
      hancalc::SetMaxResults(h_, st_);
    }
    SetResultGrid(t - 1, haikin);
    const int g = GridOf(haikin, t - 1);
    rowChosen_[static_cast<size_t>(g)] = 0;
    int untick = 0;
    if (chosenRow_[static_cast<size_t>(g)] != 0) CheckClick(g, chosenRow_[static_cast<size_t>(g)], true, &untick);
  };
  if (Mode() == 2) {
    // With two beams the required steel and the design values are worked out once for both, before
    // either grid is filled; the lambda does this itself in the other modes.
    hancalc::CalcRequiredAs(h_, unit_);
    hancalc::SetMaxResults(h_, st_);
    redo(1);
    redo(2);
  } else {
    redo(CurrentBeam(tab));
  }
  return true;
}

// The force the design used: Td' when corrected, else Td.
std::string frmRes1Core::TdText() const { return vb::Format(st_.Design.DesignTd, "0.0"); }
std::string frmRes1Core::MmaxText(int tab) const { return vb::Format(h_.Mmax[static_cast<size_t>(std::clamp(tab, 0, 2))], "0.00"); }
std::string frmRes1Core::SmaxText(int tab) const { return vb::Format(h_.Smax[static_cast<size_t>(std::clamp(tab, 0, 2))], "0.00"); }

std::array<float, 4> frmRes1Core::Section(int beam) const {
  const size_t b = static_cast<size_t>(std::clamp(beam, 0, 1));
  const hancalc::DesignValues& v = st_.Design;
  // The design sizes are in cm in gravitational units; the boxes show mm.
  const float mm = unit_ == 1 ? 1.0f : 10.0f;
  return {v.BeamB[b] * mm, v.BeamH[b] * mm, v.BeamD[b] * mm, v.BeamDc[b] * mm};
}

frmRes1Core::AllowTexts frmRes1Core::Allowables(int beam) const {
  const hancalc::DesignValues& v = st_.Design;
  const bool si = unit_ == 1;
  AllowTexts a;
  a.as = vb::Format(v.BeamAsReq[static_cast<size_t>(std::clamp(beam, 0, 1))], si ? "##0.0" : "#0.000");
  a.ssa = vb::Format(v.AllowSigmaSa, si ? "##0.0" : "####0");
  a.ssc = vb::Format(v.AllowSigmaCa, si ? "#0.0" : "##0");
  a.tca = vb::Format(v.AllowTauA, si ? "0.000" : "#0.00");
  a.toa = vb::Format(v.AllowTauOa, si ? "0.00" : "#0.0");
  return a;
}

}  // namespace hanresults
