// Limit-state material values, crack-check coefficients and partial safety
// factors of slope-frame beams.
#pragma once

#include "reaction/VandraApi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vb/vb.h"

// Partial safety factors. Index 1 is the ultimate, 2 the serviceability
// limit state; the member factor has four ultimate entries (1 bending and
// axial, 2 shear by the frame material, 3 shear by the shear reinforcement,
// 4 diagonal compression) and the serviceability entry 5.
// An index outside the range raises error 9 and stores nothing.
class VANDRA_API CDataGammaKeisuu {
 public:
  CDataGammaKeisuu() { InitData(); }
  void InitData();
  void Copy(const CDataGammaKeisuu& vData);
  bool CheckModify(const CDataGammaKeisuu& vData) const;

  float GammaS(int16_t Index) const { return gammaS_[Pos(Index, 2)]; }
  void SetGammaS(int16_t Index, float v) { gammaS_[Pos(Index, 2)] = v; }
  float GammaC(int16_t Index) const { return gammaC_[Pos(Index, 2)]; }
  void SetGammaC(int16_t Index, float v) { gammaC_[Pos(Index, 2)] = v; }
  float Gammaf(int16_t Index) const { return gammaf_[Pos(Index, 2)]; }
  void SetGammaf(int16_t Index, float v) { gammaf_[Pos(Index, 2)] = v; }
  float Gammaa(int16_t Index) const { return gammaa_[Pos(Index, 2)]; }
  void SetGammaa(int16_t Index, float v) { gammaa_[Pos(Index, 2)] = v; }
  float Gammai(int16_t Index) const { return gammai_[Pos(Index, 2)]; }
  void SetGammai(int16_t Index, float v) { gammai_[Pos(Index, 2)] = v; }
  float Gammab(int16_t Index) const { return gammab_[Pos(Index, 5)]; }
  void SetGammab(int16_t Index, float v) { gammab_[Pos(Index, 5)] = v; }

 private:
  static size_t Pos(int16_t index, int16_t hi);
  std::array<float, 3> gammaS_{}, gammaC_{}, gammaf_{}, gammaa_{}, gammai_{};
  std::array<float, 6> gammab_{};
};

class VANDRA_API CDataSeinouKeisuu {
 public:
  CDataSeinouKeisuu() { InitData(); }
  // A new factor object replaces the old one, which lives on for whoever holds it.
  void InitData();
  void Copy(const CDataSeinouKeisuu& vData);
  bool CheckModify(const CDataSeinouKeisuu& vData) const;

  std::shared_ptr<CDataGammaKeisuu> GammaKeisuu;
  float fck;          // f'ck, N/mm2
  float Ec;           // kN/mm2
  std::string Tekkin; // grade of the main bars
  float fyk;          // N/mm2
  float Es;           // kN/mm2
  std::string Stirrup;
  float fwyk;         // N/mm2
  float k1;
  float k2;
  float Ecsd;         // x 10^-6
  int16_t TypeWa;     // 0 ordinary, 1 corrosive, 2 severely corrosive, 3 user k4
  float k4;
  float Sigmaa;       // N/mm2
};
