#include "anchor/selection/SelectionData.h"

namespace selection_detail {
void SubscriptError(const char* source) {
  throw vb::VbError(vb::errSubscript, source, "インデックスが有効範囲にありません。");
}
int16_t Count16(size_t n, const char* source) {
  if (n > 32767) throw vb::VbError(vb::errOverflow, source, "オーバーフローしました。");
  return static_cast<int16_t>(n);
}
}  // namespace selection_detail

void CPCType::InitData() {
  KouhouTypeNo = 0;
  PCTypeNo = 0;
  PCName.clear();
  IsCheck = false;
}

void CPCType::Copy(const CPCType& v) {
  KouhouTypeNo = v.KouhouTypeNo;
  PCTypeNo = v.PCTypeNo;
  PCName = v.PCName;
  IsCheck = v.IsCheck;
}

bool CPCType::CheckModify(const CPCType& v) const {
  return KouhouTypeNo != v.KouhouTypeNo || PCTypeNo != v.PCTypeNo || PCName != v.PCName ||
         IsCheck != v.IsCheck;
}

void CSelectAnc::InitData() {
  IsEikyuu = true;
  AncNo = 0;
  AncName.clear();
  PCTypeList = std::make_shared<CPCTypeList>();
}

void CSelectAnc::Copy(const CSelectAnc& v) {
  IsEikyuu = v.IsEikyuu;
  AncNo = v.AncNo;
  AncName = v.AncName;
  PCTypeList->Copy(*v.PCTypeList);
}

bool CSelectAnc::CheckModify(const CSelectAnc& v) const {
  if (IsEikyuu != v.IsEikyuu || AncNo != v.AncNo || AncName != v.AncName) return true;
  return PCTypeList->CheckModify(*v.PCTypeList);
}

int16_t CSelectAncList::AnchorTypeCNT() const {
  size_t n = 0;
  for (const auto& a : items_) n += static_cast<size_t>(a->PCTypeList->Count());
  return selection_detail::Count16(n, "CSelectAncList");
}

int16_t CSelectAncList::CheckCNT() const {
  size_t n = 0;
  for (const auto& a : items_)
    for (int16_t i = 1; i <= a->PCTypeList->Count(); ++i) n += a->PCTypeList->Item(i)->IsCheck ? 1 : 0;
  return selection_detail::Count16(n, "CSelectAncList");
}

int16_t IdConvertor::ToOldId(int16_t n) const {
  if (n < 1 || static_cast<size_t>(n) > pairs_.size()) selection_detail::SubscriptError("IdConvertor");
  return pairs_[static_cast<size_t>(n - 1)].oldId;
}

int16_t IdConvertor::RevToOldId(int16_t oldId) const {
  for (size_t i = 0; i < pairs_.size(); ++i)
    if (pairs_[i].oldId == oldId) return static_cast<int16_t>(i + 1);
  return 0;
}

void IdConvertor::AddId(int16_t newId, int16_t oldId) {
  std::string key = std::to_string(newId);
  for (const auto& p : pairs_)
    if (p.key == key)
      throw vb::VbError(457, "IdConvertor",
                        "このキーは既にこのコレクションの要素に割り当てられています。");
  if (pairs_.size() >= 32767) throw vb::VbError(vb::errOverflow, "IdConvertor", "オーバーフローしました。");
  pairs_.push_back({std::move(key), oldId});
}
