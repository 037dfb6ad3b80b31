#include "MainEXE/quantity/AncMerge.h"

#include <cmath>

#include "platform/vb/vb.h"

namespace suuryou {

namespace {

constexpr double kUnset = vb::kNotEnteredDbl;

bool Equal(double a, double b) { return std::fabs(a - b) < 1e-6; }

double Round1(double v) { return vb::FormatRound(v, 1); }

std::string Again(std::string_view what) {
  return std::string(what) + "\rもう一度確認して下さい。";
}

}  // namespace

MergePlan PlanMerge(const AncGrid& grid) {
  MergePlan plan;
  const int active = grid.ActiveRow;
  const std::string ref = grid.Text(kColAnchor, active);
  if (vb::Trim(ref).empty() || !vb::IsNumeric(ref)) return plan;  // NoReference
  const int first = std::min(grid.BlockFirst, grid.BlockLast);
  const int last = std::max(grid.BlockFirst, grid.BlockLast);
  plan.outcome = MergePlan::Outcome::Refused;
  if (first < 1 || first == last || last > grid.RowCount()) {
    plan.message = kMsgMergeRange;
    return plan;
  }
  plan.anctyou = vb::CDbl(ref);
  plan.zentyou = grid.Text(kColFull, active);

  const CDataAncTyouList image = grid.ReadAll();
  for (int r = first; r <= last; ++r) {
    const CDataAncTyouItem& row = *image.item(r);
    if (row.AncHonsuu == vb::kNotEnteredInt) {
      plan.message = Again("選択している範囲に、アンカー本数が未入力のものが含まれています。");
      return plan;
    }
    if (row.HanPlateAtusa == kUnset) {
      plan.message = Again("選択している範囲に、反力体等の厚さが未入力のものが含まれています。");
      return plan;
    }
    if (!Equal(row.AnchorTyou(), plan.anctyou)) {
      plan.message = Again("選択している範囲に、異なった長さのアンカー長が含まれています。");
      return plan;
    }
  }

  // Combination, the count summed wide so that an overflow is caught below.
  CDataAncTyouItem& m = plan.merged;
  int32_t count = 0;
  int taken = 0;
  double thick = kUnset;
  std::vector<double> soil(5, kUnset);
  for (int r = first; r <= last; ++r) {
    auto row = image.item(r);
    if (!Equal(row->AnchorTyou(), plan.anctyou)) continue;
    plan.selected.Add(row);
    if (++taken == 1) {
      m.AncName = row->AncName;
      m.Bikou = row->Bikou;
    }
    const double n = row->AncHonsuu;
    count += row->AncHonsuu;
    thick = (thick == kUnset ? 0 : thick) + row->HanPlateAtusa * n;
    for (int i = 0; i < 5; ++i) {
      const double L = row->SakukouAt(i + 1);
      if (L == kUnset) continue;
      soil[static_cast<size_t>(i)] = (soil[static_cast<size_t>(i)] == kUnset ? 0 : soil[static_cast<size_t>(i)]) + L * n;
    }
  }
  // A sum beyond the 16-bit count ends the merge as a failure does:
  // silently, the grid unchanged.
  if (count > 32767) {
    plan.outcome = MergePlan::Outcome::Failed;
    return plan;
  }
  m.AncHonsuu = static_cast<int16_t>(count);
  m.HanPlateAtusa = thick;
  m.SetSakukouList(soil);
  if (taken < 2) {
    plan.outcome = MergePlan::Outcome::Single;
    return plan;
  }
  // Averages need anchors to weigh by: without any the merge fails the
  // same silent way.
  if (count <= 0) {
    plan.outcome = MergePlan::Outcome::Failed;
    return plan;
  }
  const double N = count;
  m.HanPlateAtusa = Round1(thick / N);
  for (double& v : soil)
    if (v != kUnset) v = Round1(v / N);
  int chosen = 0;
  double best = -99999;
  for (int i = 0; i < 5; ++i)
    if (soil[static_cast<size_t>(i)] != kUnset && soil[static_cast<size_t>(i)] > best) {
      best = soil[static_cast<size_t>(i)];
      chosen = i + 1;
    }
  m.SetSakukouList(soil);
  if (chosen > 0) {
    double t = m.HanPlateAtusa;
    for (int i = 0; i < 5; ++i)
      if (i + 1 != chosen && soil[static_cast<size_t>(i)] != kUnset) t += soil[static_cast<size_t>(i)];
    m.SetSakukouList(Round1(plan.anctyou - t), chosen);
  }

  for (int r = 1; r <= image.count(); ++r) {
    if (r < first || r > last) {
      plan.newRows.Add(image.item(r));
    } else if (r == first) {
      plan.newRows.Add(std::make_shared<CDataAncTyouItem>(m));
    }
  }
  plan.outcome = MergePlan::Outcome::Ready;
  return plan;
}

void ApplyMerge(AncGrid& grid, const MergePlan& plan, const CalcInputs& in) {
  grid.ClearAll();
  grid.SetRowCount(plan.newRows.count());
  for (int r = 1; r <= plan.newRows.count(); ++r) grid.WriteRow(r, *plan.newRows.item(r));
  grid.ActiveRow = std::min(grid.ActiveRow, grid.RowCount());
  grid.CalcRowValues(in);
}

}  // namespace suuryou
