// Data classes of the anchor method selection: rows of the selection
// database, the methods and standards offered and chosen, and the id
// converter. Lists hold shared references with positions from 1; only Copy,
// GetClone and AddNew create items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/vb.h"

// ---------------------------------------------------------------- rows

// A row of KouhouListTBL.
struct KouhouListItem {
  int16_t KouhouID = 0;
  std::string KouhouName;
  int16_t JyoukenID = 0;  // 1: a method for permanent anchors
  int16_t DelFlag = 0;    // 0: listed
};

// A row of KikakuTypeTBL.
struct KikakuTypeItem {
  int16_t KouhouTypeID = 0;  // tendon kind 1 to 9 (9 registered by the user)
  int16_t KouhouID = 0;
  int16_t KikakuID = 0;
  std::string KikakuName;
};

// A row of CheckMarkTBL.
struct CheckMarkItem {
  int16_t CheckMarkNo = 0;  // 1 to 14
  int16_t KouhouID = 0;
};

// ------------------------------------------------------------ list base

namespace selection_detail {
[[noreturn]] void SubscriptError(const char* source);
int16_t Count16(size_t n, const char* source);
}  // namespace selection_detail

template <class T>
class SelectionList {
 public:
  void InitData() { items_.clear(); }
  // Appends deep copies of the other list's items after this list's own.
  void Copy(const SelectionList& other) {
    std::vector<std::shared_ptr<T>> src = other.items_;  // safe when other is this list
    for (const auto& s : src) {
      auto n = std::make_shared<T>();
      n->Copy(*s);
      items_.push_back(std::move(n));
    }
  }
  bool CheckModify(const SelectionList& other) const {
    if (items_.size() != other.items_.size()) return true;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->CheckModify(*other.items_[i])) return true;
    return false;
  }
  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::shared_ptr<T> AddNew() {
    items_.push_back(std::make_shared<T>());
    return items_.back();
  }
  void Clear() { items_.clear(); }
  int16_t Count() const { return selection_detail::Count16(items_.size(), T::kListName); }
  const std::shared_ptr<T>& Item(int16_t index) const {
    if (index < 1 || static_cast<size_t>(index) > items_.size())
      selection_detail::SubscriptError(T::kListName);
    return items_[static_cast<size_t>(index - 1)];
  }

 protected:
  std::vector<std::shared_ptr<T>> items_;
};

// ------------------------------------------------------- selection classes

// One standard of a method.
class CPCType {
 public:
  static constexpr const char* kListName = "CPCTypeList";
  CPCType() { InitData(); }
  void InitData();
  void Copy(const CPCType& v);
  bool CheckModify(const CPCType& v) const;

  int16_t KouhouTypeNo;
  int16_t PCTypeNo;
  std::string PCName;
  bool IsCheck;
};

class CPCTypeList : public SelectionList<CPCType> {
 public:
  CPCTypeList() { InitData(); }
  std::shared_ptr<CPCTypeList> GetClone() const {
    auto c = std::make_shared<CPCTypeList>();
    c->Copy(*this);
    return c;
  }
};

// One anchor method with its standards.
class CSelectAnc {
 public:
  static constexpr const char* kListName = "CSelectAncList";
  CSelectAnc() { InitData(); }
  void InitData();
  // Takes the values and appends copies of the other's standards to this
  // object's own list.
  void Copy(const CSelectAnc& v);
  bool CheckModify(const CSelectAnc& v) const;

  bool IsEikyuu;
  int16_t AncNo;
  std::string AncName;
  std::shared_ptr<CPCTypeList> PCTypeList;
};

class CSelectAncList : public SelectionList<CSelectAnc> {
 public:
  CSelectAncList() { InitData(); }
  std::shared_ptr<CSelectAncList> GetClone() const {
    auto c = std::make_shared<CSelectAncList>();
    c->Copy(*this);
    return c;
  }
  // Standards of all methods together, and those chosen.
  int16_t AnchorTypeCNT() const;
  int16_t CheckCNT() const;
};

// Pairs (new id, old id) answered by position from 1.
class IdConvertor {
 public:
  // Raises error 9 outside 1 to Count.
  int16_t ToOldId(int16_t n) const;
  // Position of the first pair with this old id; 0 when none.
  int16_t RevToOldId(int16_t oldId) const;
  // A new id already present raises error 457 and adds nothing.
  void AddId(int16_t newId, int16_t oldId);
  int16_t Count() const { return selection_detail::Count16(pairs_.size(), "IdConvertor"); }

 private:
  struct Pair {
    std::string key;
    int16_t oldId;
  };
  std::vector<Pair> pairs_;
};
