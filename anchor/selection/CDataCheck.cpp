/*
 * Keeps five switches and their check marks, and translates between internal arrays counted from 1
 * and plain lists counted from 0. kMarkCount is the limit for copies, comparisons and assignments
 * alike, so element 0 and the spare elements above a group's count play no part in them.
 */
#include "anchor/selection/CDataCheck.h"

#include "platform/vb/vb.h"

void CDataCheck::InitData() {
  switches_.fill(true);
  for (auto& g : marks_) g.fill(false);
}

// Every switch and every mark a group holds (elements 1 to its count),
// without a list made per group; the unused elements are never read.
void CDataCheck::Copy(const CDataCheck& v) {
  for (int g = 0; g < kGroups; ++g) {
    switches_[g] = v.switches_[g];
    for (int k = 1; k <= kMarkCount[g]; ++k) marks_[g][k] = v.marks_[g][k];
  }
}

bool CDataCheck::CheckModify(const CDataCheck& v) const {
  bool differ = false;
  for (int g = 0; g < kGroups; ++g) {
    auto grp = static_cast<Group>(g);
    if (Switch(grp) != v.Switch(grp)) differ = true;
    std::vector<bool> other = v.Marks(grp);
    for (size_t i = 1; i <= other.size(); ++i) {
      // The two sides are offset by one: for GKata, with four marks, marks_[g][4] is compared with
      // other[3].
      if (marks_[g][i] != other[i - 1]) {
        differ = true;
        break;
      }
    }
  }
  return differ;
}

std::vector<bool> CDataCheck::Marks(Group g) const {
  std::vector<bool> list(static_cast<size_t>(kMarkCount[g]));
  for (int k = 1; k <= kMarkCount[g]; ++k) list[static_cast<size_t>(k - 1)] = marks_[g][k];
  return list;
}

namespace {
template <class List, size_t N>
void SetFrom(std::array<bool, N>& marks, int count, const List& list, size_t n) {
  for (size_t i = 1; i <= n; ++i) {
    // Tested element by element, so four items for GKakou, which holds two, store the first two
    // and throw at i = 3.
    if (static_cast<int>(i) > count)
      throw vb::VbError(vb::errSubscript, "CDataCheck", "インデックスが有効範囲にありません。");
    marks[i] = list[i - 1];
  }
}
}  // namespace

void CDataCheck::SetMarks(Group g, const std::vector<bool>& list) { SetFrom(marks_[g], kMarkCount[g], list, list.size()); }

void CDataCheck::SetMarks(Group g, const bool* list, size_t n) { SetFrom(marks_[g], kMarkCount[g], list, n); }
