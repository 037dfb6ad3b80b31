// Anchor-length rows of the quantity take-off: one row per anchor type with
// its number of anchors, the thickness added at the head and its drilling
// length per anchor in each of the five tabulation soil classes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/project/DataList.h"
#include "platform/vb/vb.h"

class CDataAncTyouItem {
 public:
  static constexpr int kSoilClasses = 5;

  CDataAncTyouItem() { InitData(); }

  std::string AncName;
  int16_t AncHonsuu = vb::kNotEnteredInt;
  double HanPlateAtusa = vb::kNotEnteredDbl;  // m
  std::string Bikou;
  double Grout = vb::kNotEnteredDbl;  // m3 per anchor; not stored

  // Drilling lengths per anchor, positions 1..count (5 in the system's use).
  const std::vector<double>& SakukouList() const { return sakukou_; }
  void SetSakukouList(std::vector<double> list) { sakukou_ = std::move(list); }
  // The length at a 1-based position; -1e308 outside the list.
  double SakukouAt(int position) const;
  // A new list of the same count: the given position takes value unchanged,
  // every other entry is rounded to three decimals. A position outside the
  // list replaces nothing and rounds every entry.
  void SetSakukouList(double value, int position);

  // Sum of the entered lengths; -1e308 when none is entered.
  double SakukouTyou() const;
  // 0 when the thickness is not entered, -1e308 when no drilling length is,
  // else drilling length + thickness.
  double AnchorTyou() const;
  // Thickness + drilling length + the tension allowance; -1e308 when any of
  // the three is not entered.
  double TendonTyou(double yotyou) const;
  // AncName, or "L=" + AnchorTyou as "0.000" + "m" when the name is empty
  // ("L=m" when the anchor length is not entered).
  std::string GetAncName() const;

  void InitData();
  void Copy(const CDataAncTyouItem& s) { *this = s; }
  bool CheckModify(const CDataAncTyouItem& o) const;
  // Reading fills a new row and assigns it only when the whole row was read.
  void Serialize(CDataAncTyouItem& row, vb::BinFile& f, bool loading, float version) const;

 private:
  friend class CDataAncTyouList;
  // The row's fields from the file, in place; raises on a short file.
  void ReadFields(vb::BinFile& f);

  std::vector<double> sakukou_;
};

class CDataAncTyouList : public CDataListBase<CDataAncTyouList, CDataAncTyouItem, false> {
 public:
  // The rows a read makes keep their storage for the next read (InitData
  // sets every member of a row).
  static constexpr bool kKeepsReadRows = true;
  // Anchors over the rows whose count is entered, as a 16-bit Integer; a
  // total beyond 32767 raises the overflow error.
  int16_t TotalAncHonsuu() const;
  // Reading builds a new list and replaces this one's rows only when every
  // row was read; a count over 32767 or beyond the file fails.
  void Serialize(CDataAncTyouList& list, vb::BinFile& f, bool loading, float version) const;
};
