#include "reaction/model/DataUragome.h"

namespace {
std::shared_ptr<VbCollection> Filled(const VbVariant& v) {
  auto c = std::make_shared<VbCollection>();
  for (int i = 0; i < CDataUragome::kRows; ++i) c->Add(v);
  return c;
}

bool ListsDiffer(const VbCollection& a, const VbCollection& b) {
  if (a.Count() != b.Count()) return true;
  for (int32_t i = 1; i <= a.Count(); ++i)
    if (VbVariant::Differ(a.Item(i), b.Item(i))) return true;
  return false;
}
}  // namespace

void CDataUragome::InitData() {
  IsUragome = vb::vbFalse;
  TankaType = 0;
  RegMortarHIndex = -1;
  SetMortarH = vb::kNotEnteredInt;
  SetSizeList = Filled(VbVariant::Long(kNotEnteredLngHan));
  SetPriceList = Filled(VbVariant::Long(kNotEnteredLngHan));
  SetDayList = Filled(VbVariant::Single(vb::kNotEnteredSng));
  Ritu = 100;
  IsAddPlate = vb::vbFalse;
  MortarHType = 0;
  MortarH = vb::kNotEnteredInt;
}

void CDataUragome::Copy(const CDataUragome& v) {
  IsUragome = v.IsUragome;
  TankaType = v.TankaType;
  RegMortarHIndex = v.RegMortarHIndex;
  SetMortarH = v.SetMortarH;
  SetSizeList = v.SetSizeList;
  SetPriceList = v.SetPriceList;
  SetDayList = v.SetDayList;
  Ritu = v.Ritu;
  IsAddPlate = v.IsAddPlate;
  MortarHType = v.MortarHType;
  MortarH = v.MortarH;
}

bool CDataUragome::CheckModify(const CDataUragome& v) const {
  if (IsUragome != v.IsUragome || TankaType != v.TankaType || RegMortarHIndex != v.RegMortarHIndex ||
      SetMortarH != v.SetMortarH || Ritu != v.Ritu || IsAddPlate != v.IsAddPlate ||
      MortarHType != v.MortarHType || MortarH != v.MortarH)
    return true;
  return ListsDiffer(*SetSizeList, *v.SetSizeList) || ListsDiffer(*SetPriceList, *v.SetPriceList) ||
         ListsDiffer(*SetDayList, *v.SetDayList);
}

void DataContener::InitData() {
  DanmenCommon = std::make_shared<CDataDanmenCommon>();
  TekkinRange = std::make_shared<CDataTekkinRange>();
  StirrupRange = std::make_shared<CDataStirrupRange>();
  GenbaFrameTBL = std::make_shared<CDataGenbaFrame>();
  SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
  Uragome = std::make_shared<CDataUragome>();
}
