// The conditions and results of one layout case as they are handed back to
// the slope-stability program: one record per case of the last automatic
// run, never saved in the project file. Values are stored as given.
#pragma once

#include <memory>
#include <string>

#include "MainEXE/project/DataClasses.h"

class CDataTVEKKekkaItem {
 public:
  CDataTVEKKekkaItem() { InitData(); }
  CDataTVEKKekkaItem(const CDataTVEKKekkaItem& o) { InitData(); Copy(o); }
  CDataTVEKKekkaItem& operator=(const CDataTVEKKekkaItem& o) {
    if (this != &o) Copy(o);
    return *this;
  }

  // Assigning a list shares it (several cases of one combination hold one).
  std::shared_ptr<CDataTVEKKekkaNoriList> NoriList;
  double Td, Td_v17, AlphaH;
  int16_t IsAlphaH;
  double La, kakudo, Suihei;
  int16_t AnteiType, PrType;
  double Pr, PFs, Fo;
  int16_t SlopeType;
  double SlopeValue;
  int16_t FormulaType, Hikitome, Simetuke, phiType;
  double Tanphi;
  int16_t coefficientType;
  double coefficientTysValue, coefficientTusValue, Tau, Taub, Fs;
  int16_t BookType, AncTaValid;
  std::string AncName, AncSyubetu, AncYobina;
  double Syutyo, sakukoukei, Tys, Tus;
  std::shared_ptr<CDataAncLenList> AncTyoList;

  void InitData() {
    NoriList = std::make_shared<CDataTVEKKekkaNoriList>();
    AncTyoList = std::make_shared<CDataAncLenList>();
    for (double* d : Doubles()) *d = vb::kNotEnteredDbl;
    for (int16_t* i : Integers()) *i = vb::kNotEnteredInt;
    AncName.clear();
    AncSyubetu.clear();
    AncYobina.clear();
  }
  // A deep copy: this record keeps its own two lists.
  void Copy(const CDataTVEKKekkaItem& s) {
    if (!NoriList) NoriList = std::make_shared<CDataTVEKKekkaNoriList>();
    if (!AncTyoList) AncTyoList = std::make_shared<CDataAncLenList>();
    NoriList->Copy(*s.NoriList);
    const auto src = s.Doubles();
    const auto dst = Doubles();
    for (size_t i = 0; i < dst.size(); ++i) *dst[i] = *src[i];
    const auto si = s.Integers();
    const auto di = Integers();
    for (size_t i = 0; i < di.size(); ++i) *di[i] = *si[i];
    AncName = s.AncName;
    AncSyubetu = s.AncSyubetu;
    AncYobina = s.AncYobina;
    AncTyoList->Copy(*s.AncTyoList);
  }
  // Exact comparison of every field and of both lists.
  bool CheckModify(const CDataTVEKKekkaItem& o) const {
    if (NoriList->CheckModify(*o.NoriList) || AncTyoList->CheckModify(*o.AncTyoList)) return true;
    const auto a = Doubles();
    const auto b = o.Doubles();
    for (size_t i = 0; i < a.size(); ++i)
      if (*a[i] != *b[i]) return true;
    const auto ai = Integers();
    const auto bi = o.Integers();
    for (size_t i = 0; i < ai.size(); ++i)
      if (*ai[i] != *bi[i]) return true;
    return AncName != o.AncName || AncSyubetu != o.AncSyubetu || AncYobina != o.AncYobina;
  }

 private:
  std::array<double*, 20> Doubles() const {
    auto* t = const_cast<CDataTVEKKekkaItem*>(this);
    return {&t->Td,     &t->Td_v17, &t->AlphaH,     &t->La,     &t->kakudo,
            &t->Suihei, &t->Pr,     &t->PFs,        &t->Fo,     &t->SlopeValue,
            &t->Tanphi, &t->coefficientTysValue, &t->coefficientTusValue, &t->Tau,
            &t->Taub,   &t->Fs,     &t->Syutyo,     &t->sakukoukei, &t->Tys, &t->Tus};
  }
  std::array<int16_t*, 11> Integers() const {
    auto* t = const_cast<CDataTVEKKekkaItem*>(this);
    return {&t->IsAlphaH, &t->AnteiType, &t->PrType,          &t->SlopeType, &t->FormulaType, &t->Hikitome,
            &t->Simetuke, &t->phiType,   &t->coefficientType, &t->BookType,  &t->AncTaValid};
  }
};
