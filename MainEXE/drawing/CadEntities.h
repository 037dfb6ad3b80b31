// Annotations of a CAD sheet being composed: texts, leaders, dimension lines
// and angle marks in world metres, collected by the drawings and written onto
// the sheet by the composition, each on its own layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/vb.h"

namespace cadent {

inline constexpr double kNone = vb::kNotEnteredDbl;

struct CCADFontItem {
  double x = kNone;
  double Y = kNone;
  std::string StringValue;
  int16_t TextAlign = 0;
  double fontsize = 3.5;
  int16_t LayerNo = 0;
  int16_t lineType = 0;
  void InitData() { *this = CCADFontItem{}; }
  void Copy(const CCADFontItem& s) { *this = s; }
  bool CheckModify(const CCADFontItem& o) const;
};

struct CCADArrowItem {
  double x = kNone;
  double Y = kNone;
  double offsetX = kNone;
  double offsetY = kNone;
  std::string StringValue1;
  std::string StringValue2;
  int16_t TextAlignH = 0;  // 0 the bend to the left (-x)
  int16_t TextAlignV = 0;  // 0 the bend above (+y)
  double fontsize = 3.5;
  int16_t LayerNo = 0;
  int16_t lineType = 0;
  void InitData() { *this = CCADArrowItem{}; }
  void Copy(const CCADArrowItem& s) { *this = s; }
  bool CheckModify(const CCADArrowItem& o) const;
};

struct CCADSizeLineItem {
  double x1 = kNone;
  double y1 = kNone;
  double x2 = kNone;
  double y2 = kNone;
  double Dist = kNone;
  double Angle = kNone;
  double fontsize = 3.5;
  int16_t LayerNo = 0;
  int16_t lineType = 0;
  void InitData() { *this = CCADSizeLineItem{}; }
  void Copy(const CCADSizeLineItem& s) { *this = s; }
  bool CheckModify(const CCADSizeLineItem& o) const;
};

struct CCADAngleItem {
  double x = kNone;
  double Y = kNone;
  double TopLeftX = kNone, TopLeftY = kNone;
  double TopRightX = kNone, TopRightY = kNone;
  double BottomLeftX = kNone, BottomLeftY = kNone;
  double BottomRightX = kNone, BottomRightY = kNone;
  double fontsize = 3.5;
  int16_t LayerNo = 0;
  int16_t lineType = 0;
  std::string AngleValue = "\u3000";
  int16_t TextAlign = 0;
  void InitData() { *this = CCADAngleItem{}; }
  void Copy(const CCADAngleItem& s) { *this = s; }
  bool CheckModify(const CCADAngleItem& o) const;
};

// A list of shared entities, 1-based.
template <class T>
class CadList {
 public:
  void InitData() { items_.clear(); }
  // Appends copies of the source's items (this list is not emptied first).
  void Copy(const CadList& src) {
    for (const auto& i : src.items_) items_.push_back(std::make_shared<T>(*i));
  }
  std::shared_ptr<CadList> GetClone() const {
    auto c = std::make_shared<CadList>();
    c->Copy(*this);
    return c;
  }
  bool CheckModify(const CadList& o) const {
    if (items_.size() != o.items_.size()) return true;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->CheckModify(*o.items_[i])) return true;
    return false;
  }
  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::shared_ptr<T> AddNew() {
    items_.push_back(std::make_shared<T>());
    return items_.back();
  }
  void Clear() {
    while (!items_.empty()) items_.pop_back();
  }
  int16_t count() const { return static_cast<int16_t>(items_.size()); }
  // Positions outside 1..count raise error 9.
  const std::shared_ptr<T>& item(int16_t index) const;

 private:
  std::vector<std::shared_ptr<T>> items_;
};

using CCADFontList = CadList<CCADFontItem>;
using CCADArrowList = CadList<CCADArrowItem>;
using CCADSizeLineList = CadList<CCADSizeLineItem>;
using CCADAngleList = CadList<CCADAngleItem>;

// The four lists of the process; null until the first composition.
struct CadEntityLists {
  std::shared_ptr<CCADFontList> CadFontList;
  std::shared_ptr<CCADArrowList> CadArrowList;
  std::shared_ptr<CCADSizeLineList> CadSizeLineList;
  std::shared_ptr<CCADAngleList> CadAngleList;
};
CadEntityLists& Lists();
// Four new empty lists (the start of a composition).
void NewLists();

template <class T>
const std::shared_ptr<T>& CadList<T>::item(int16_t index) const {
  if (index < 1 || index > count()) throw vb::VbError(vb::errSubscript, "CadList", "インデックスが有効範囲にありません。");
  return items_[static_cast<size_t>(index - 1)];
}

}  // namespace cadent
