// The result tree of one limit-state verification of a slope-frame beam:
//   CResSeinou -> WakuInfo (CResWakuInf), ResSeinouList (CResSeinouList)
//   CResSeinouList -> CResSeinouItem, numbered from 1, one per bar size tried
//   CResSeinouItem -> main bars, stirrups and the five check-value objects.
// Every class has InitData (defaults; a container gets new children), Copy
// (deep copy into the existing tree) and CheckModify (true when different,
// exact comparison). Children are shared references: assigning one shares
// it with the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/vb.h"
#include "reaction/VandraApi.h"
#include "reaction/limitstate/CResCheckValues.h"

namespace basKikaku {
struct KikakuTables;
}

class VANDRA_API CResWakuInf {
 public:
  void InitData() { *this = CResWakuInf(); }
  void Copy(const CResWakuInf& vData) { *this = vData; }
  bool CheckModify(const CResWakuInf& vData) const;

  float b = vb::kNotEnteredSng;   // mm
  float h = vb::kNotEnteredSng;   // mm
  float d = vb::kNotEnteredSng;   // effective depth, mm
  float D1 = vb::kNotEnteredSng;  // box-out diameter, mm (not filled by the verification)
  float fck = vb::kNotEnteredSng;
  std::string WakuZai;
};

// The main bars of a candidate. Yobikei, Phai and TekkinAs are read from
// the bar table row YobikeiIndex (and n); the values given to them are kept
// apart and serve only as this object's side of CheckModify.
class VANDRA_API CResTekkinInf {
 public:
  CResTekkinInf();
  void InitData();
  // Stores vData's derived values as this object's own.
  void Copy(const CResTekkinInf& vData);
  bool CheckModify(const CResTekkinInf& vData) const;

  // Size name and diameter of row YobikeiIndex; raise vb::errSubscript
  // outside rows 1 to 12.
  std::string Yobikei() const;
  void Yobikei(const std::string& v) { yobikei_ = v; }
  float Phai() const;
  void Phai(float v) { phai_ = v; }
  // 100 x n x area (cm2 -> mm2), to one decimal; 0 while n is not entered.
  float TekkinAs() const;
  void TekkinAs(float v) { tekkinAs_ = v; }

  // The bar table the derived values read (the component's by default).
  const basKikaku::KikakuTables* BarTables() const { return tables_; }
  void BarTables(const basKikaku::KikakuTables* t) { tables_ = t; }

  std::string Zaishitu;
  int16_t YobikeiIndex = vb::kNotEnteredInt;
  int16_t n = vb::kNotEnteredInt;     // 0: not even two bars fit
  int16_t nMax = vb::kNotEnteredInt;  // most bars that fit the placement width
  float HaitiLen = vb::kNotEnteredSng;
  float c = vb::kNotEnteredSng;   // cover, mm
  float cs = vb::kNotEnteredSng;  // centre spacing, mm
  float a = vb::kNotEnteredSng;   // clear spacing, mm

 private:
  std::string yobikei_;
  float phai_ = vb::kNotEnteredSng;
  float tekkinAs_ = vb::kNotEnteredSng;
  const basKikaku::KikakuTables* tables_;
};

class VANDRA_API CResStirrupInf {
 public:
  void InitData() { *this = CResStirrupInf(); }
  void Copy(const CResStirrupInf& vData) { *this = vData; }
  bool CheckModify(const CResStirrupInf& vData) const;

  bool IsHaiti = false;
  std::string Zaishitu;
  std::string Yobikei;
  float Phaiw = vb::kNotEnteredSng;
  int16_t nw = vb::kNotEnteredInt;
  float s = vb::kNotEnteredSng;  // spacing, mm; 0 when the candidate does not fit
  float StirrupAs = vb::kNotEnteredSng;
};

class VANDRA_API CResSeinouItem {
 public:
  CResSeinouItem() { InitData(); }
  void InitData();
  void Copy(const CResSeinouItem& vData);
  bool CheckModify(const CResSeinouItem& vData) const;

  // Back to the state of a new item, in place, when no one else holds one
  // of its parts; false (nothing changed) otherwise.
  bool Renew();

  bool IsSougouHantei = false;
  std::shared_ptr<CResTekkinInf> ResTekkinInf;
  std::shared_ptr<CResStirrupInf> ResStirrupInf;
  std::shared_ptr<CResMoment> ResMoment;
  std::shared_ptr<CResSendan> ResSendan;
  std::shared_ptr<CResMageHibi> ResMageHibi;
  std::shared_ptr<CResSendanHibi> ResSendanHibi;
  std::shared_ptr<CResTugite> ResTugite;
};

class VANDRA_API CResSeinouList {
 public:
  void InitData() { items_.clear(); }
  // A deep copy of obj's items, in obj's order.
  void Copy(const CResSeinouList& obj);
  std::shared_ptr<CResSeinouList> GetClone() const;
  bool CheckModify(const CResSeinouList& vData) const;
  void Add(std::shared_ptr<CResSeinouItem> item) { items_.push_back(std::move(item)); }
  std::shared_ptr<CResSeinouItem> AddNew();
  void Clear() { items_.clear(); }
  // Empties the list and keeps the items no one else holds for AddNew, which
  // hands them out renewed: a search over many candidates allocates once.
  void Recycle();
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  // 1-based; raise vb::errSubscript outside 1 to Count.
  const std::shared_ptr<CResSeinouItem>& item(int16_t Index) const;
  // Puts obj at Index in place of the item there.
  void item(int16_t Index, std::shared_ptr<CResSeinouItem> obj);

 private:
  std::vector<std::shared_ptr<CResSeinouItem>> items_;
  std::vector<std::shared_ptr<CResSeinouItem>> spare_;
};

class VANDRA_API CResSeinou {
 public:
  CResSeinou() { InitData(); }
  void InitData();
  // The state of a new object, reusing the parts no one else holds.
  void Renew();
  void Copy(const CResSeinou& vData);
  bool CheckModify(const CResSeinou& vData) const;

  std::shared_ptr<CResWakuInf> WakuInfo;
  std::shared_ptr<CResSeinouList> ResSeinouList;
  float Mdash_Moment = vb::kNotEnteredSng;      // M'd ultimate, kN.m
  float Vdash_Sendan = vb::kNotEnteredSng;      // V'd ultimate, kN
  float Mdash_MageHibi = vb::kNotEnteredSng;    // M'd serviceability
  float Vdash_SendanHibi = vb::kNotEnteredSng;  // V'd serviceability
  float Md_Moment = vb::kNotEnteredSng;         // Md of the bending check
  float Vd_Sendan = vb::kNotEnteredSng;         // Vd of the shear check
  float Md_MageHibi = vb::kNotEnteredSng;       // Md of the crack-width check
  float Vd_SendanHibi = vb::kNotEnteredSng;     // Vd of the shear-crack check
};
