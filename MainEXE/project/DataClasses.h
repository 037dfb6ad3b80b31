// Data classes of the executable: points and coordinate lines of the
// cross-section, the thicknesses added to each anchor, and the anchor lengths
// and slope faces of a slope-stability case.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "MainEXE/project/DataList.h"

class CDataXY {
 public:
  double Xvalue = vb::kNotEnteredDbl;
  double Yvalue = vb::kNotEnteredDbl;

  void InitData() {
    Xvalue = vb::kNotEnteredDbl;
    Yvalue = vb::kNotEnteredDbl;
  }
  void Copy(const CDataXY& s) {
    Xvalue = s.Xvalue;
    Yvalue = s.Yvalue;
  }
  // Exact comparison, no tolerance.
  bool CheckModify(const CDataXY& o) const { return Xvalue != o.Xvalue || Yvalue != o.Yvalue; }
};

// The points of a list lie side by side: a cross-section line of 500 points
// is one block, not 500 heap objects. The list protocol is CDataListBase's,
// except that items are the list's own values: Add copies the point in, and
// the pointers item() and AddNew() hand out stay valid until the list next
// changes its length or is replaced.
class CDataXYList {
 public:
  static constexpr int kMaxItems = CDataListBase<CDataXYList, CDataXY>::kMaxItems;

  void InitData() { items_.clear(); }
  void Copy(const CDataXYList& src) { items_ = src.items_; }
  std::unique_ptr<CDataXYList> GetClone() const { return std::make_unique<CDataXYList>(*this); }
  bool CheckModify(const CDataXYList& other) const {
    if (items_.size() != other.items_.size()) return true;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].CheckModify(other.items_[i])) return true;
    return false;
  }

  void Add(const std::shared_ptr<CDataXY>& item) {
    if (!item) throw vb::VbError(vb::errInvalidCall, "CDataList", "項目がありません。");
    Add(*item);
  }
  void Add(const CDataXY& item) {
    CheckRoom(1);
    items_.push_back(item);
  }
  CDataXY* AddNew() {
    CheckRoom(1);
    return &items_.emplace_back();
  }
  // n new points at the end, not entered; the first of them.
  CDataXY* AddNew(size_t n) {
    CheckRoom(n);
    const size_t old = items_.size();
    items_.resize(old + n);
    return items_.data() + old;
  }
  void Clear() { items_.clear(); }

  int16_t count() const { return static_cast<int16_t>(items_.size()); }
  CDataXY* item(int index) {
    CheckIndex(index);
    return &items_[static_cast<size_t>(index - 1)];
  }
  const CDataXY* item(int index) const {
    CheckIndex(index);
    return &items_[static_cast<size_t>(index - 1)];
  }
  void itemDelete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + (index - 1));
  }
  // The points in order, for code that writes or reads them as one block.
  const std::vector<CDataXY>& points() const { return items_; }

 private:
  void CheckRoom(size_t n) const {
    if (items_.size() + n > static_cast<size_t>(kMaxItems))
      throw vb::VbError(vb::errOverflow, "CDataList", "オーバーフローしました。");
  }
  void CheckIndex(int index) const {
    if (index < 1 || index > static_cast<int>(items_.size()))
      throw vb::VbError(vb::errSubscript, "CDataList", "インデックスが有効範囲にありません。");
  }

  std::vector<CDataXY> items_;
};
static_assert(sizeof(CDataXY) == 16 && std::is_standard_layout_v<CDataXY>,
              "a point is its two doubles, as in the project file");

class CDataZahyouList : public CDataListBase<CDataZahyouList, CDataXYList> {};

class CDataThicknessItem {
 public:
  int16_t AncGroup = vb::kNotEnteredInt;
  int16_t AncMethod = vb::kNotEnteredInt;
  int16_t AncType = vb::kNotEnteredInt;
  int16_t Thickness = vb::kNotEnteredInt;  // mm

  void InitData() { *this = CDataThicknessItem{}; }
  void Copy(const CDataThicknessItem& s) { *this = s; }
  bool CheckModify(const CDataThicknessItem& o) const {
    return AncGroup != o.AncGroup || AncMethod != o.AncMethod || AncType != o.AncType ||
           Thickness != o.Thickness;
  }
};
class CDataThicknessList : public CDataListBase<CDataThicknessList, CDataThicknessItem> {};

class CDataAncLenItem {
 public:
  double Jiyutyo = vb::kNotEnteredDbl;
  double HanAtusa = vb::kNotEnteredDbl;

  void InitData() { *this = CDataAncLenItem{}; }
  void Copy(const CDataAncLenItem& s) { *this = s; }
  bool CheckModify(const CDataAncLenItem& o) const {
    return Jiyutyo != o.Jiyutyo || HanAtusa != o.HanAtusa;
  }
};
// Anchor lengths of a case offer no itemDelete.
class CDataAncLenList : public CDataListBase<CDataAncLenList, CDataAncLenItem, false> {};

// One slope face of a slope-stability case. The three points are the item's
// own objects; reading a point field returns that object, writing replaces it.
class CDataTVEKKekkaNoriItem {
 public:
  CDataTVEKKekkaNoriItem() { InitData(); }
  CDataTVEKKekkaNoriItem(const CDataTVEKKekkaNoriItem& o) { InitData(); Copy(o); }
  CDataTVEKKekkaNoriItem& operator=(const CDataTVEKKekkaNoriItem& o) {
    if (this != &o) Copy(o);
    return *this;
  }

  std::shared_ptr<CDataXY> basePoint;
  std::shared_ptr<CDataXY> TopPoint;
  std::shared_ptr<CDataXY> BottomPoint;
  int16_t haitiType = vb::kNotEnteredInt;
  int16_t lineType = vb::kNotEnteredInt;
  double AncHanare = vb::kNotEnteredDbl;
  int16_t AncNum = vb::kNotEnteredInt;
  double Tate = vb::kNotEnteredDbl;
  double JyogaiTop = vb::kNotEnteredDbl;
  double JyogaiBottom = vb::kNotEnteredDbl;

  void InitData() {
    basePoint = std::make_shared<CDataXY>();
    TopPoint = std::make_shared<CDataXY>();
    BottomPoint = std::make_shared<CDataXY>();
    haitiType = lineType = AncNum = vb::kNotEnteredInt;
    AncHanare = Tate = JyogaiTop = JyogaiBottom = vb::kNotEnteredDbl;
  }
  // Copies point coordinates into this item's own points.
  void Copy(const CDataTVEKKekkaNoriItem& s) {
    EnsurePoints();
    basePoint->Copy(*s.basePoint);
    TopPoint->Copy(*s.TopPoint);
    BottomPoint->Copy(*s.BottomPoint);
    haitiType = s.haitiType;
    lineType = s.lineType;
    AncHanare = s.AncHanare;
    AncNum = s.AncNum;
    Tate = s.Tate;
    JyogaiTop = s.JyogaiTop;
    JyogaiBottom = s.JyogaiBottom;
  }
  bool CheckModify(const CDataTVEKKekkaNoriItem& o) const {
    return basePoint->CheckModify(*o.basePoint) || TopPoint->CheckModify(*o.TopPoint) ||
           BottomPoint->CheckModify(*o.BottomPoint) || haitiType != o.haitiType ||
           lineType != o.lineType || AncHanare != o.AncHanare || AncNum != o.AncNum ||
           Tate != o.Tate || JyogaiTop != o.JyogaiTop || JyogaiBottom != o.JyogaiBottom;
  }

 private:
  void EnsurePoints() {
    if (!basePoint) basePoint = std::make_shared<CDataXY>();
    if (!TopPoint) TopPoint = std::make_shared<CDataXY>();
    if (!BottomPoint) BottomPoint = std::make_shared<CDataXY>();
  }
};
class CDataTVEKKekkaNoriList : public CDataListBase<CDataTVEKKekkaNoriList, CDataTVEKKekkaNoriItem> {};

// Lists whose items belong to the data interchange (slope-stability cases)
// and to the comparison report (design proposals); code that uses them
// includes the item's own header.
class CDataTVEKKekkaItem;
class CDataProposalItem;
class CDataTVEKKekkaList : public CDataListBase<CDataTVEKKekkaList, CDataTVEKKekkaItem> {};
class CDataProposalList : public CDataListBase<CDataProposalList, CDataProposalItem> {};
