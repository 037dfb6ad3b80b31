// Backfill mortar settings under pressure plates, and the container of the
// data objects handed to the reaction-body component.
#pragma once

#include "reaction/VandraApi.h"

#include <cstdint>
#include <memory>

#include "reaction/model/DataDanmen.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/VbVariant.h"

class VANDRA_API CDataUragome {
 public:
  static constexpr int kRows = 5;

  CDataUragome() { InitData(); }
  // Scalars to their initial values and three new lists of five not-entered
  // entries (Long for sizes and prices, Single for daily outputs).
  void InitData();
  // Scalars are assigned; the three lists are taken over by reference, so
  // both objects share them afterwards.
  void Copy(const CDataUragome& vData);
  bool CheckModify(const CDataUragome& vData) const;

  int16_t IsUragome;        // Boolean
  int16_t TankaType;        // 0 registered prices, 1 user prices
  int16_t RegMortarHIndex;  // -1 none chosen
  int16_t SetMortarH;       // cm
  // Row i of the three lists belongs together. Entries are numbers or the
  // text of a number; readers convert them to Long (sizes, prices) and Single.
  std::shared_ptr<VbCollection> SetSizeList;
  std::shared_ptr<VbCollection> SetPriceList;
  std::shared_ptr<VbCollection> SetDayList;
  int16_t Ritu;             // %
  int16_t IsAddPlate;       // Boolean
  int16_t MortarHType;      // 0 average mortar thickness, 1 MortarH
  int16_t MortarH;          // mm
};

// Six references; a new container refers to six new objects.
class VANDRA_API DataContener {
 public:
  DataContener() { InitData(); }
  void InitData();

  std::shared_ptr<CDataDanmenCommon> DanmenCommon;
  std::shared_ptr<CDataTekkinRange> TekkinRange;
  std::shared_ptr<CDataStirrupRange> StirrupRange;
  std::shared_ptr<CDataGenbaFrame> GenbaFrameTBL;
  std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu;
  std::shared_ptr<CDataUragome> Uragome;
};
