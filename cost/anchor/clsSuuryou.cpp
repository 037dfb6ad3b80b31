/*
 * Fills, copies and compares a three-level tree of quantity data: a list holds groups, and a group
 * holds lines. Copying and comparing start at the list and pass down through the same-named
 * methods of the group and the line. Copies are built through AddNew, so they share no group or
 * line object with their source.
 */
#include "cost/anchor/clsSuuryou.h"

#include "platform/vb/vb.h"

namespace {
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& v, int index, const char* source) {
  // Positions count from 1, so with three entries 1 to 3 pass, while 0 and 4 raise error 9, the
  // subscript error.
  if (index < 1 || index > static_cast<int>(v.size()))
    throw vb::VbError(9, source, "インデックスが有効範囲にありません。");
  return v[static_cast<size_t>(index - 1)];
}
}  // namespace

// Assigning a fresh object also puts Suryou back to its -9.0e10 start value, not to 0.
void clsSuuryouItem::InitData() { *this = clsSuuryouItem(); }

void clsSuuryouItem::Copy(const clsSuuryouItem& v) { *this = v; }

bool clsSuuryouItem::CheckModify(const clsSuuryouItem& v) const {
  return Koumoku != v.Koumoku || Kikaku != v.Kikaku || Tani != v.Tani || Suryou != v.Suryou ||
         SuryouString != v.SuryouString || Bikou != v.Bikou;
}

void clsSuuryouCollect::InitData() {
  lines_.clear();
  Title.clear();
  Anctyou.clear();
  Tendontyou.clear();
  AncNum.clear();
  IsPrintOut = false;
}

void clsSuuryouCollect::Copy(const clsSuuryouCollect& obj) {
  // Copy first: obj may be this group.
  const std::vector<std::shared_ptr<clsSuuryouItem>> src = obj.lines_;
  for (const auto& l : src) AddNew()->Copy(*l);
  Title = obj.Title;
  Anctyou = obj.Anctyou;
  Tendontyou = obj.Tendontyou;
  AncNum = obj.AncNum;
  IsPrintOut = obj.IsPrintOut;
}

// The copy appends to a new, empty group, so the clone holds just this group's lines.
std::shared_ptr<clsSuuryouCollect> clsSuuryouCollect::GetClone() const {
  auto c = std::make_shared<clsSuuryouCollect>();
  c->Copy(*this);
  return c;
}

bool clsSuuryouCollect::CheckModify(const clsSuuryouCollect& v) const {
  if (Count() != v.Count() || Title != v.Title || Anctyou != v.Anctyou || Tendontyou != v.Tendontyou ||
      AncNum != v.AncNum || IsPrintOut != v.IsPrintOut)
    return true;
  // Lines are paired by position, so the same lines in another order count as modified. The count
  // test above must come first, as v is indexed by this group's positions.
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i]->CheckModify(*v.lines_[i])) return true;
  return false;
}

std::shared_ptr<clsSuuryouItem> clsSuuryouCollect::AddNew() {
  auto l = std::make_shared<clsSuuryouItem>();
  lines_.push_back(l);
  return l;
}

std::shared_ptr<clsSuuryouItem> clsSuuryouCollect::Item(int index) const {
  return At(lines_, index, "clsSuuryouCollect");
}

void clsSuuryouList::Copy(const clsSuuryouList& obj) {
  // AddNew may reallocate groups_, which would break the loop if obj is this list; with the
  // snapshot, two groups copied onto themselves give four.
  const std::vector<std::shared_ptr<clsSuuryouCollect>> src = obj.groups_;
  for (const auto& g : src) AddNew()->Copy(*g);
}

std::shared_ptr<clsSuuryouList> clsSuuryouList::GetClone() const {
  auto c = std::make_shared<clsSuuryouList>();
  c->Copy(*this);
  return c;
}

bool clsSuuryouList::CheckModify(const clsSuuryouList& v) const {
  if (Count() != v.Count()) return true;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i]->CheckModify(*v.groups_[i])) return true;
  return false;
}

std::shared_ptr<clsSuuryouCollect> clsSuuryouList::AddNew() {
  auto g = std::make_shared<clsSuuryouCollect>();
  groups_.push_back(g);
  return g;
}

std::shared_ptr<clsSuuryouCollect> clsSuuryouList::Item(int index) const {
  return At(groups_, index, "clsSuuryouList");
}
