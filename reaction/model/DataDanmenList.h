// Section lists and standard frames. Lists hold shared references with
// positions from 1: Add and the item setter store the caller's object itself;
// only AddNew, Copy and GetClone create items.
#pragma once

#include "reaction/VandraApi.h"

#include <memory>
#include <vector>

#include "reaction/model/DataDanmen.h"

class VANDRA_API CDataDanmenList {
 public:
  CDataDanmenList() { InitData(); }
  void InitData() { items_.clear(); }
  // Replaces the items by deep copies of the source's and takes its CheckValueType.
  void Copy(const CDataDanmenList& obj);
  std::shared_ptr<CDataDanmenList> GetClone() const;
  bool CheckModify(const CDataDanmenList& vData) const;
  void Add(std::shared_ptr<CDataDanmen> item);
  std::shared_ptr<CDataDanmen> AddNew();
  void Clear() { items_.clear(); }
  // Counts above 32767 raise an overflow error, as the 16-bit count did.
  int16_t Count() const;
  // Positions outside 1 to Count raise error 9.
  const std::shared_ptr<CDataDanmen>& item(int16_t Index) const;
  void SetItem(int16_t Index, std::shared_ptr<CDataDanmen> obj);
  // Gives every section the list's CheckValueType, then validates them in
  // order; the first failing section decides.
  bool CheckItemData(int16_t HaitiLenType = -1);

  int16_t CheckValueType = 0;

 private:
  std::vector<std::shared_ptr<CDataDanmen>> items_;
};

// One standard frame: its sections and their common values.
class VANDRA_API CDataGenbaFrame {
 public:
  CDataGenbaFrame() { InitData(); }
  void InitData();
  void Copy(const CDataGenbaFrame& vData);
  bool CheckModify(const CDataGenbaFrame& vData) const;
  bool CheckItemData(int16_t HaitiLenType = -1);

  std::shared_ptr<CDataDanmenList> DanmenList;
  std::shared_ptr<CDataDanmenCommon> DanmenCommon;
};

class VANDRA_API CDataGenbaFrameList {
 public:
  CDataGenbaFrameList() { InitData(); }
  void InitData() { items_.clear(); }
  void Copy(const CDataGenbaFrameList& obj);
  std::shared_ptr<CDataGenbaFrameList> GetClone() const;
  bool CheckModify(const CDataGenbaFrameList& vData) const;
  void Add(std::shared_ptr<CDataGenbaFrame> item);
  std::shared_ptr<CDataGenbaFrame> AddNew();
  void Clear() { items_.clear(); }
  int16_t Count() const;
  const std::shared_ptr<CDataGenbaFrame>& item(int16_t Index) const;
  void SetItem(int16_t Index, std::shared_ptr<CDataGenbaFrame> obj);

 private:
  std::vector<std::shared_ptr<CDataGenbaFrame>> items_;
};
