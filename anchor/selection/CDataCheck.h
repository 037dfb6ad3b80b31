// Search conditions of the anchor method selection: five groups, each with a
// switch (the group takes part in the search) and a fixed set of check marks
// numbered from 1. Element k of group g stands for check-mark number
// kMarkOffset[g] + k of the selection database (1 to 14 in all).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "anchor/MorlakApi.h"

class MORLAK_API CDataCheck {
 public:
  enum Group : int { GZairyou, GKata, GTeityakugu, GKakou, GSyoumeisyo, kGroups };
  static constexpr std::array<int, kGroups> kMarkCount = {3, 4, 3, 2, 2};
  static constexpr std::array<int, kGroups> kMarkOffset = {0, 3, 7, 10, 12};

  CDataCheck() { InitData(); }
  // All switches True, all check marks False.
  void InitData();
  void Copy(const CDataCheck& vData);
  // True when any switch or check mark differs.
  bool CheckModify(const CDataCheck& vData) const;

  // Generic access by group.
  bool Switch(Group g) const { return switches_[g]; }
  void SetSwitch(Group g, bool v) { switches_[g] = v; }
  // A new list of the group's full size; the object keeps its own marks.
  std::vector<bool> Marks(Group g) const;
  // Sets elements 1 to n from a list of n items; elements above n keep their
  // values. A list longer than the group sets the group's elements and then
  // raises error 9.
  void SetMarks(Group g, const std::vector<bool>& list);
  // The same from n values in a row.
  void SetMarks(Group g, const bool* list, size_t n);
  // The database's check-mark number of element k (from 1) of group g.
  static int16_t CheckMarkNo(Group g, int k) { return static_cast<int16_t>(kMarkOffset[g] + k); }

  bool Zairyou() const { return Switch(GZairyou); }
  void SetZairyou(bool v) { SetSwitch(GZairyou, v); }
  std::vector<bool> ZairyouType() const { return Marks(GZairyou); }
  void SetZairyouType(const std::vector<bool>& l) { SetMarks(GZairyou, l); }
  bool Kata() const { return Switch(GKata); }
  void SetKata(bool v) { SetSwitch(GKata, v); }
  std::vector<bool> KataType() const { return Marks(GKata); }
  void SetKataType(const std::vector<bool>& l) { SetMarks(GKata, l); }
  bool Teityakugu() const { return Switch(GTeityakugu); }
  void SetTeityakugu(bool v) { SetSwitch(GTeityakugu, v); }
  std::vector<bool> TeityakuguType() const { return Marks(GTeityakugu); }
  void SetTeityakuguType(const std::vector<bool>& l) { SetMarks(GTeityakugu, l); }
  bool Kakou() const { return Switch(GKakou); }
  void SetKakou(bool v) { SetSwitch(GKakou, v); }
  std::vector<bool> KakouType() const { return Marks(GKakou); }
  void SetKakouType(const std::vector<bool>& l) { SetMarks(GKakou, l); }
  bool Syoumeisyo() const { return Switch(GSyoumeisyo); }
  void SetSyoumeisyo(bool v) { SetSwitch(GSyoumeisyo, v); }
  std::vector<bool> SyoumeisyoType() const { return Marks(GSyoumeisyo); }
  void SetSyoumeisyoType(const std::vector<bool>& l) { SetMarks(GSyoumeisyo, l); }

 private:
  std::array<bool, kGroups> switches_{};
  // Element 0 of each group unused.
  std::array<std::array<bool, 5>, kGroups> marks_{};
};
