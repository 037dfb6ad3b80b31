#include "reaction/model/DataDanmenList.h"

#include "reaction/model/SharedParts.h"

namespace {
[[noreturn]] void SubscriptError(const char* source) {
  throw vb::VbError(vb::errSubscript, source, "インデックスが有効範囲にありません。");
}

template <class V>
int16_t CountOf(const V& items, const char* source) {
  if (items.size() > 32767) throw vb::VbError(vb::errOverflow, source, "オーバーフローしました。");
  return static_cast<int16_t>(items.size());
}

template <class V>
size_t Position(const V& items, int16_t index, const char* source) {
  if (index < 1 || static_cast<size_t>(index) > items.size()) SubscriptError(source);
  return static_cast<size_t>(index - 1);
}

// Deep copies of the source's items in place of this list's (the old items
// live on for whoever still holds them).
template <class T>
void CopyItems(std::vector<std::shared_ptr<T>>& dst, const std::vector<std::shared_ptr<T>>& src) {
  std::vector<std::shared_ptr<T>> fresh;
  fresh.reserve(src.size());
  for (const auto& s : src) {
    auto n = std::make_shared<T>();
    n->Copy(*s);
    fresh.push_back(std::move(n));
  }
  dst = std::move(fresh);
}

template <class T>
bool ItemsDiffer(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i]->CheckModify(*b[i])) return true;
  return false;
}
}  // namespace

// ------------------------------------------------------------ CDataDanmenList

void CDataDanmenList::Copy(const CDataDanmenList& obj) {
  CheckValueType = obj.CheckValueType;
  if (&obj == this) return;
  CopyItems(items_, obj.items_);
}

std::shared_ptr<CDataDanmenList> CDataDanmenList::GetClone() const {
  auto c = std::make_shared<CDataDanmenList>();
  c->Copy(*this);
  return c;
}

bool CDataDanmenList::CheckModify(const CDataDanmenList& v) const { return ItemsDiffer(items_, v.items_); }

void CDataDanmenList::Add(std::shared_ptr<CDataDanmen> item) { items_.push_back(std::move(item)); }

std::shared_ptr<CDataDanmen> CDataDanmenList::AddNew() {
  items_.push_back(std::make_shared<CDataDanmen>());
  return items_.back();
}

int16_t CDataDanmenList::Count() const { return CountOf(items_, "CDataDanmenList"); }

const std::shared_ptr<CDataDanmen>& CDataDanmenList::item(int16_t Index) const {
  return items_[Position(items_, Index, "CDataDanmenList")];
}

void CDataDanmenList::SetItem(int16_t Index, std::shared_ptr<CDataDanmen> obj) {
  items_[Position(items_, Index, "CDataDanmenList")] = std::move(obj);
}

bool CDataDanmenList::CheckItemData(int16_t HaitiLenType) {
  for (auto& s : items_) {
    s->CheckValueType = CheckValueType;
    if (!s->CheckItemData(HaitiLenType)) return false;
  }
  return true;
}

// ------------------------------------------------------------ CDataGenbaFrame

void CDataGenbaFrame::InitData() {
  hanmodel::MakeSharedParts(DanmenList, DanmenCommon);
}

void CDataGenbaFrame::Copy(const CDataGenbaFrame& v) {
  DanmenList->Copy(*v.DanmenList);
  DanmenCommon->Copy(*v.DanmenCommon);
}

bool CDataGenbaFrame::CheckModify(const CDataGenbaFrame& v) const {
  return DanmenList->CheckModify(*v.DanmenList) || DanmenCommon->CheckModify(*v.DanmenCommon);
}

bool CDataGenbaFrame::CheckItemData(int16_t HaitiLenType) {
  if (!DanmenList->CheckItemData(HaitiLenType)) return false;
  return DanmenCommon->CheckItemData();
}

// -------------------------------------------------------- CDataGenbaFrameList

void CDataGenbaFrameList::Copy(const CDataGenbaFrameList& obj) {
  if (&obj == this) return;
  CopyItems(items_, obj.items_);
}

std::shared_ptr<CDataGenbaFrameList> CDataGenbaFrameList::GetClone() const {
  auto c = std::make_shared<CDataGenbaFrameList>();
  c->Copy(*this);
  return c;
}

bool CDataGenbaFrameList::CheckModify(const CDataGenbaFrameList& v) const {
  return ItemsDiffer(items_, v.items_);
}

void CDataGenbaFrameList::Add(std::shared_ptr<CDataGenbaFrame> item) { items_.push_back(std::move(item)); }

std::shared_ptr<CDataGenbaFrame> CDataGenbaFrameList::AddNew() {
  items_.push_back(std::make_shared<CDataGenbaFrame>());
  return items_.back();
}

int16_t CDataGenbaFrameList::Count() const { return CountOf(items_, "CDataGenbaFrameList"); }

const std::shared_ptr<CDataGenbaFrame>& CDataGenbaFrameList::item(int16_t Index) const {
  return items_[Position(items_, Index, "CDataGenbaFrameList")];
}

void CDataGenbaFrameList::SetItem(int16_t Index, std::shared_ptr<CDataGenbaFrame> obj) {
  items_[Position(items_, Index, "CDataGenbaFrameList")] = std::move(obj);
}
