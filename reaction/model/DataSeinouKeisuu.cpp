#include "reaction/model/DataSeinouKeisuu.h"

size_t CDataGammaKeisuu::Pos(int16_t index, int16_t hi) {
  if (index < 1 || index > hi)
    throw vb::VbError(vb::errSubscript, "CDataGammaKeisuu", "インデックスが有効範囲にありません。");
  return static_cast<size_t>(index);
}

void CDataGammaKeisuu::InitData() {
  for (auto* a : {&gammaS_, &gammaC_, &gammaf_, &gammaa_, &gammai_}) a->fill(vb::kNotEnteredSng);
  gammab_.fill(vb::kNotEnteredSng);
}

void CDataGammaKeisuu::Copy(const CDataGammaKeisuu& v) {
  gammaS_ = v.gammaS_;
  gammaC_ = v.gammaC_;
  gammaf_ = v.gammaf_;
  gammaa_ = v.gammaa_;
  gammai_ = v.gammai_;
  gammab_ = v.gammab_;
}

bool CDataGammaKeisuu::CheckModify(const CDataGammaKeisuu& v) const {
  for (int16_t i = 1; i <= 2; ++i) {
    if (GammaS(i) != v.GammaS(i) || GammaC(i) != v.GammaC(i) || Gammaf(i) != v.Gammaf(i) ||
        Gammaa(i) != v.Gammaa(i) || Gammai(i) != v.Gammai(i))
      return true;
  }
  for (int16_t i = 1; i <= 5; ++i)
    if (Gammab(i) != v.Gammab(i)) return true;
  return false;
}

void CDataSeinouKeisuu::InitData() {
  GammaKeisuu = std::make_shared<CDataGammaKeisuu>();
  fck = Ec = vb::kNotEnteredSng;
  Tekkin.clear();
  fyk = Es = vb::kNotEnteredSng;
  Stirrup.clear();
  fwyk = vb::kNotEnteredSng;
  k1 = 1.0f;
  k2 = 0.9f;
  Ecsd = 150.0f;
  TypeWa = 0;
  k4 = vb::kNotEnteredSng;
  Sigmaa = 120.0f;
}

void CDataSeinouKeisuu::Copy(const CDataSeinouKeisuu& v) {
  GammaKeisuu->Copy(*v.GammaKeisuu);
  fck = v.fck;
  Ec = v.Ec;
  Tekkin = v.Tekkin;
  fyk = v.fyk;
  Es = v.Es;
  Stirrup = v.Stirrup;
  fwyk = v.fwyk;
  k1 = v.k1;
  k2 = v.k2;
  Ecsd = v.Ecsd;
  TypeWa = v.TypeWa;
  k4 = v.k4;
  Sigmaa = v.Sigmaa;
}

bool CDataSeinouKeisuu::CheckModify(const CDataSeinouKeisuu& v) const {
  return GammaKeisuu->CheckModify(*v.GammaKeisuu) || fck != v.fck || Ec != v.Ec ||
         Tekkin != v.Tekkin || fyk != v.fyk || Es != v.Es || Stirrup != v.Stirrup ||
         fwyk != v.fwyk || k1 != v.k1 || k2 != v.k2 || Ecsd != v.Ecsd || TypeWa != v.TypeWa ||
         k4 != v.k4 || Sigmaa != v.Sigmaa;
}
