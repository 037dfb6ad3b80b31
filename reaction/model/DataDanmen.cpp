#include "reaction/model/DataDanmen.h"

#include "reaction/model/SharedParts.h"

namespace {
constexpr int16_t kNEInt = vb::kNotEnteredInt;
constexpr float kNESng = vb::kNotEnteredSng;
bool Set(int16_t v) { return v != kNEInt; }
bool Set(int32_t v) { return v != kNotEnteredLngHan; }
bool Set(float v) { return v != kNESng; }
}  // namespace

void CDataTekkinRange::InitData() { IndexMin = IndexMax = MaxNum = kNEInt; }

void CDataTekkinRange::Copy(const CDataTekkinRange& v) {
  IndexMin = v.IndexMin;
  IndexMax = v.IndexMax;
  MaxNum = v.MaxNum;
}

bool CDataTekkinRange::CheckModify(const CDataTekkinRange& v) const {
  return IndexMin != v.IndexMin || IndexMax != v.IndexMax || MaxNum != v.MaxNum;
}

bool CDataTekkinRange::CheckItemData() const { return Set(IndexMin) && Set(IndexMax); }

void CDataStirrupRange::InitData() {
  IsSelect = vb::vbTrue;
  IndexTekkin = num = MinLen = MaxLen = kNEInt;
}

void CDataStirrupRange::Copy(const CDataStirrupRange& v) {
  IsSelect = v.IsSelect;
  IndexTekkin = v.IndexTekkin;
  num = v.num;
  MinLen = v.MinLen;
  MaxLen = v.MaxLen;
}

bool CDataStirrupRange::CheckModify(const CDataStirrupRange& v) const {
  return IsSelect != v.IsSelect || IndexTekkin != v.IndexTekkin || num != v.num ||
         MinLen != v.MinLen || MaxLen != v.MaxLen;
}

bool CDataStirrupRange::CheckItemData() const {
  if (IsSelect != vb::vbTrue) return true;
  if (!Set(IndexTekkin) || !Set(num) || !Set(MinLen) || !Set(MaxLen)) return false;
  return MinLen <= MaxLen;
}

void CDataDanmenCommon::InitData() { StirrupMarume = SuiheiAki = MinKaburi = kNESng; }

void CDataDanmenCommon::Copy(const CDataDanmenCommon& v) {
  StirrupMarume = v.StirrupMarume;
  SuiheiAki = v.SuiheiAki;
  MinKaburi = v.MinKaburi;
}

bool CDataDanmenCommon::CheckModify(const CDataDanmenCommon& v) const {
  return StirrupMarume != v.StirrupMarume || SuiheiAki != v.SuiheiAki || MinKaburi != v.MinKaburi;
}

bool CDataDanmenCommon::CheckItemData() const {
  return Set(StirrupMarume) && Set(SuiheiAki) && Set(MinKaburi);
}

void CDataDanmen::InitData() {
  IsSelect = vb::vbFalse;
  h = b = d = kNotEnteredLngHan;
  HaitiLen = ShinKaburi = kNESng;
  hanmodel::MakeSharedParts(TekkinRange, StirrupRange);
  CheckValueType = kNEInt;
}

void CDataDanmen::Copy(const CDataDanmen& v) {
  IsSelect = v.IsSelect;
  h = v.h;
  b = v.b;
  d = v.d;
  HaitiLen = v.HaitiLen;
  ShinKaburi = v.ShinKaburi;
  TekkinRange->Copy(*v.TekkinRange);
  StirrupRange->Copy(*v.StirrupRange);
  CheckValueType = v.CheckValueType;
}

bool CDataDanmen::CheckModify(const CDataDanmen& v) const {
  // CheckValueType is a validation mode, not data: it is not compared.
  return IsSelect != v.IsSelect || h != v.h || b != v.b || d != v.d || HaitiLen != v.HaitiLen ||
         ShinKaburi != v.ShinKaburi || TekkinRange->CheckModify(*v.TekkinRange) ||
         StirrupRange->CheckModify(*v.StirrupRange);
}

bool CDataDanmen::CheckItemData(int16_t HaitiLenType) const {
  if (IsSelect != vb::vbTrue) return true;
  if (!Set(h)) return false;
  if (CheckValueType == 1) {
    if (!Set(b)) return false;
    if (HaitiLenType == 0 && !Set(HaitiLen)) return false;
    if (HaitiLenType == 1 && !Set(ShinKaburi)) return false;
  }
  if (!Set(d)) return false;
  if (!TekkinRange->CheckItemData()) return false;
  return StirrupRange->CheckItemData();
}
