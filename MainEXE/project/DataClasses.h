// Data classes of the executable: points and coordinate lines of the
// cross-section, the thicknesses added to each anchor, and the anchor lengths
// and slope faces of a slope-stability case.
#pragma once

#include <memory>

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

class CDataXYList : public CDataListBase<CDataXYList, CDataXY> {};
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
