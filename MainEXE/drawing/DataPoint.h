// Points and point lists that carry the polylines and polygons built while
// drawing (scaffolds, auxiliary polygons of the layout drawing).
#pragma once

#include "MainEXE/project/DataList.h"

class CDataPoint {
 public:
  double PtX = vb::kNotEnteredDbl;
  double PtY = vb::kNotEnteredDbl;

  void InitData() { PtX = PtY = vb::kNotEnteredDbl; }
  void Copy(const CDataPoint& s) {
    PtX = s.PtX;
    PtY = s.PtY;
  }
  // Exact comparison.
  bool CheckModify(const CDataPoint& o) const { return PtX != o.PtX || PtY != o.PtY; }
};

class CDataPointList : public CDataListBase<CDataPointList, CDataPoint> {};
