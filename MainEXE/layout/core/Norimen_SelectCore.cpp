/*
 * Edits the slope ranges in two places, the working set in lc_ and the Dlg array, while the
 * committed set stays unchanged until Commit. Open fills both from the committed set, clearing,
 * reordering and picking change them, and Commit writes them back. Commit does not run
 * CheckNorimenData itself, so the caller has to see a 0 from it first. Snapshot is the source for
 * reordering. Range ends are held as 1-based numbers of ground-line points, with 0 for an end that
 * is not set.
 */
#include "MainEXE/layout/core/Norimen_SelectCore.h"

#include <cmath>

#include "MainEXE/terrain/core/TerrainEdit.h"
#include "common/geometry/MathModule.h"

namespace layout {
namespace {
void CopyRange(const typNoriHani& s, typNoriHani& d) { terrainedit::CopyWorkFields(s, d); }
}  // namespace

void Norimen_SelectCore::Open() {
  OkFlag = false;
  for (int r = 0; r < kNoriHaniSlots; ++r) {
    const typNoriHani& c = lc_.NoriHani[r];
    CopyRange(c, Snapshot[r]);
    Snapshot[r].AncEndType = c.AncEndType;
    Snapshot[r].AncEndRitu = c.AncEndRitu;
    Snapshot[r].AncEndLength = c.AncEndLength;
    Snapshot[r].MaxAnc = c.MaxAnc;
    Dlg[r] = {c.MaxAnc, c.AncEndType, c.AncEndRitu, c.AncEndLength};
  }
  terrainedit::CopyNorimenToWork(lc_);
}

void Norimen_SelectCore::CalcAllNorinaga(const std::function<float(int)>& norimenLine) {
  for (int r = 0; r < kNoriHaniSlots; ++r) {
    const auto& p = lc_.NoriHaniWork[r].Point;
    // The callback runs when both ends are set; a range with one end or none gets -1, which cannot
    // be taken for a length of 0.
    Norinaga[r] = (p[0] != 0 && p[1] != 0) ? norimenLine(r) : -1;
  }
}

void Norimen_SelectCore::ClearHaniData(int r) {
  typNoriHani& w = lc_.NoriHaniWork[r];
  w.LineType = 0;
  w.Point = {0, 0};
  w.JyogaiFlag = 0;
  w.Jyogai = {0, 0, 0};
  w.Memo.clear();
  // A cleared slot must still pass CheckNorimenData: type 4 reads Pich[4], set to 0.5 below, and
  // restriction type 0 leaves the -32768 length unchecked.
  w.HaitiType = 4;
  w.Pich[1] = 0, w.Pich[2] = 0, w.Pich[3] = 0.5, w.Pich[4] = 0.5;
  Dlg[r] = {vb::kNotEnteredInt, 0, 0.5, -32768.0};
}

void Norimen_SelectCore::SaveHaniSnapshot() {
  for (int r = 0; r <= 9; ++r) {
    CopyRange(lc_.NoriHaniWork[r], Snapshot[r]);
    Snapshot[r].MaxAnc = Dlg[r].MaxAnc;
    Snapshot[r].AncEndType = Dlg[r].AncEndType;
    Snapshot[r].AncEndRitu = Dlg[r].AncEndRitu;
    Snapshot[r].AncEndLength = Dlg[r].AncEndLength;
  }
}

// Reads from Snapshot alone, so a slot may be overwritten before its own range has moved: order
// {1, 0, ...} exchanges the first two. Call SaveHaniSnapshot first, or the ranges go back to their
// state at the last snapshot. Targets outside 0 to 9 are skipped.
void Norimen_SelectCore::ApplyOrder(const std::array<int16_t, 10>& order) {
  for (int b = 0; b <= 9; ++b) {
    const int c = order[b];
    if (c < 0 || c > 9) continue;
    CopyRange(Snapshot[b], lc_.NoriHaniWork[c]);
    Dlg[c] = {Snapshot[b].MaxAnc, Snapshot[b].AncEndType, Snapshot[b].AncEndRitu, Snapshot[b].AncEndLength};
  }
}

int16_t Norimen_SelectCore::CheckNorimenData() const {
  bool earlierEmpty = false;
  for (int r = 0; r <= 9; ++r) {
    const typNoriHani& w = lc_.NoriHaniWork[r];
    const int set = (w.Point[0] != 0) + (w.Point[1] != 0);
    // Tested before the one-end case, so a gap is reported first: with ranges 1 and 3 set and 2
    // empty, r = 1 raises the flag and r = 2 returns 4.
    if (earlierEmpty && set >= 1) return 4;
    if (set == 1) return 1;
    if (w.Jyogai[2] < 0) return 2;
    // The bounds on HaitiType also protect the array access, since the type is the index into
    // Pich.
    if (w.HaitiType > 0 && w.HaitiType <= 4 && w.Pich[w.HaitiType] == 0) return 3;
    if ((Dlg[r].AncEndType == 2 && Dlg[r].AncEndLength == -32768) ||
        (Dlg[r].AncEndType == 1 && Dlg[r].AncEndRitu == -32768))
      return 3;
    if (set == 0) earlierEmpty = true;
  }
  return 0;
}

std::string Norimen_SelectCore::CheckMessage(int16_t code) {
  switch (code) {
    case 1: return "のり面座標が入力されていません。";
    case 2: return "除外区間の指定が間違っています。入力しなおしてください。";
    case 3: return "アンカー配置方法の入力が足りません。入力しなおしてください。";
    case 4: return "のり面座標は、[範囲1]から順番に入力してください。";
    default: return {};
  }
}

void Norimen_SelectCore::Commit() {
  OkFlag = true;
  for (int r = 0; r <= 9; ++r) {
    const typNoriHani& w = lc_.NoriHaniWork[r];
    typNoriHani& c = lc_.NoriHani[r];
    CopyRange(w, c);
    // Must follow CopyRange, so that exclusion values left behind a cleared flag do not reach the
    // committed set.
    c.Jyogai = w.JyogaiFlag != 0 ? w.Jyogai : std::array<double, 3>{0, 0, 0};
    c.MaxAnc = Dlg[r].MaxAnc;
    c.AncEndType = Dlg[r].AncEndType;
    c.AncEndRitu = Dlg[r].AncEndRitu;
    c.AncEndLength = Dlg[r].AncEndLength;
  }
}

void Norimen_SelectCore::Cancel() {
  for (int r = 0; r <= 9; ++r) {
    lc_.NoriHaniWork[r].Point = lc_.NoriHani[r].Point;
    lc_.NoriHaniWork[r].LineType = lc_.NoriHani[r].LineType;
  }
}

EndPick PickEnd(const TerrainData& t, LayoutConditions& lc, int r, int row, double x, double y, bool typed,
                int activeCol, int16_t slopeFlag, bool& topPicked, bool& bottomPicked) {
  EndPick out;
  if (row != 1 && row != 2) return out;
  if (r < 0 || r >= kNoriHaniSlots) return out;
  const int k = row - 1;
  auto& pts = lc.NoriHaniWork[r].Point;
  const int n = t.TikeiZahyouCount[kGroundLine];
  const auto& g = t.TikeiZahyou[kGroundLine];
  std::vector<int> order;
  for (int i = 0; i < n; ++i) order.push_back(slopeFlag ? n - 1 - i : i);
  int found = -1;
  if (typed) {
    for (int i : order)
      if (static_cast<float>(g[i].X) == static_cast<float>(x) && static_cast<float>(g[i].Y) == static_cast<float>(y)) {
        found = i;
        break;
      }
    if (found < 0) {
      if (pts[k] == 0) {
        out.messages.push_back("地表面座標にない座標が入力されました。もう一度入力して下さい。");
        out.clearRow = true;
      }
      // Empties the cell the user was not editing, so the value just typed stays as the start of a
      // new pair.
      out.clearCol = activeCol == 1 ? 2 : 1;
      out.clearLength = true;
      pts[k] = 0;
      return out;
    }
  } else {
    double best = 999999999.0;
    for (int i : order) {
      const double d = MathModule::GetDistance(g[i], typZahyou{x, y});
      if (d < best) {
        best = d;
        found = i;
      }
    }
    if (found < 0) return out;
    out.nextRow = row == 1 ? 2 : 1;
  }
  out.found = true;
  out.point = g[found];
  pts[k] = static_cast<int16_t>(found + 1);
  (row == 1 ? topPicked : bottomPicked) = true;
  // The flags outlast a call, and a failed typed pair sets the point to 0 without lowering its
  // flag. The tests for 0 therefore keep the index below from becoming -1.
  if (topPicked && bottomPicked && pts[0] != 0 && pts[1] != 0) {
    const typZahyou top = g[pts[0] - 1], bottom = g[pts[1] - 1];
    if (top.X == bottom.X && top.Y == bottom.Y) {
      out.messages.push_back("上端点と下端点は重なってはいけません。");
      out.clearRow = true;
      out.found = false;
      pts[k] = 0;
      (row == 1 ? topPicked : bottomPicked) = false;
    } else if (top.Y < bottom.Y) {
      out.messages.push_back("上端点と下端点を入替えます。");
      // The upper end is the one with the larger Y, so ends picked the wrong way round are
      // exchanged, not refused.
      std::swap(pts[0], pts[1]);
      out.swapped = true;
    }
  }
  return out;
}

}  // namespace layout
