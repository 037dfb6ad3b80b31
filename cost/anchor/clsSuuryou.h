// The quantity lists the cost part hands to the main program's quantity
// take-off: a list of groups (one per anchor step), each a title, a few
// texts and its quantity lines. Groups and lines are shared objects: Add
// keeps the given object itself, Copy makes new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cost/TesselApi.h"

class TESSEL_API clsSuuryouItem {
 public:
  void InitData();
  void Copy(const clsSuuryouItem& vData);
  bool CheckModify(const clsSuuryouItem& vData) const;

  std::string Koumoku;
  std::string Kikaku;
  std::string Tani;
  float Suryou = -9.0e10f;
  std::string SuryouString;
  std::string Bikou;
};

class TESSEL_API clsSuuryouCollect {
 public:
  void InitData();
  // Appends copies of obj's lines, then takes its header texts.
  void Copy(const clsSuuryouCollect& obj);
  std::shared_ptr<clsSuuryouCollect> GetClone() const;
  // True when the line counts or the header texts differ, or a pair of lines differs.
  bool CheckModify(const clsSuuryouCollect& vData) const;
  void Add(std::shared_ptr<clsSuuryouItem> item) { lines_.push_back(std::move(item)); }
  std::shared_ptr<clsSuuryouItem> AddNew();
  void Clear() { lines_.clear(); }
  int16_t Count() const { return static_cast<int16_t>(lines_.size()); }
  // 1-based; a position outside 1..Count raises the subscript error.
  std::shared_ptr<clsSuuryouItem> Item(int index) const;

  std::string Title;
  std::string Anctyou;
  std::string Tendontyou;
  std::string AncNum;
  bool IsPrintOut = false;

 private:
  std::vector<std::shared_ptr<clsSuuryouItem>> lines_;
};

class TESSEL_API clsSuuryouList {
 public:
  // Empties the list; Fai and SakukouType stay.
  void InitData() { groups_.clear(); }
  // Appends copies of obj's groups; Fai and SakukouType are not copied.
  void Copy(const clsSuuryouList& obj);
  std::shared_ptr<clsSuuryouList> GetClone() const;
  bool CheckModify(const clsSuuryouList& vData) const;
  void Add(std::shared_ptr<clsSuuryouCollect> item) { groups_.push_back(std::move(item)); }
  std::shared_ptr<clsSuuryouCollect> AddNew();
  void Clear() { groups_.clear(); }
  int16_t Count() const { return static_cast<int16_t>(groups_.size()); }
  std::shared_ptr<clsSuuryouCollect> Item(int index) const;

  int16_t Fai = 0;          // drill diameter, mm; -1 none
  int16_t SakukouType = 0;  // 0 single pipe, 1 double pipe

 private:
  std::vector<std::shared_ptr<clsSuuryouCollect>> groups_;
};
