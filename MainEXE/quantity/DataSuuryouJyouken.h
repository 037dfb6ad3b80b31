// Conditions of the quantity take-off of the anchor work: the chosen tendon,
// design values, construction conditions, method options, sheet options and
// the anchor-length rows. One per project, stored as the quantity block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "MainEXE/quantity/DataAncTyou.h"

class CDataSuuryouJyouken {
 public:
  CDataSuuryouJyouken() { InitData(); }
  // Copies take their own rows.
  CDataSuuryouJyouken(const CDataSuuryouJyouken& o) { InitData(); Copy(o); }
  CDataSuuryouJyouken& operator=(const CDataSuuryouJyouken& o) {
    if (this != &o) Copy(o);
    return *this;
  }

  int16_t KouzaiIndex;
  int16_t KouhouIndex;
  int16_t KikakuIndex;
  int16_t YobinaIndex;
  float Td;
  double yotyou;
  double La;
  double fai;
  double PlateHaba;
  double PlateAtusa;
  int16_t Sakukoutype;
  int16_t IsBousyoku;
  int16_t BousyokuType;
  int16_t KumitateType;
  int16_t TeityakuMethodType;
  int16_t IsDaiza;
  float LossRitu;
  float Isetu;
  float Ashiba;
  // The record's own rows; the setter stores the given list itself.
  std::shared_ptr<CDataAncTyouList> AnctyouList;
  int16_t SEEEKousoku;
  int16_t SSLExtention;
  int16_t HanryokuType;
  int16_t RSITyuunyuuType;
  double SSLHeisoutyou;
  int16_t PrintSoukatu;
  int16_t IsIsetu;
  int16_t IsAshiba;
  int16_t SyousaiInfo;
  int16_t InputType;
  std::string InputAddString;
  int16_t IchiranHeaderType;
  double KusabiKousokugutyou;
  std::string kouzai;
  std::string kouhou;
  std::string kikaku;
  std::string Yobina;

  void InitData();
  // Takes every field, names included, and a copy of each row.
  void Copy(const CDataSuuryouJyouken& o);
  // True when any field, name text or row differs (exact comparison).
  bool CheckModify(const CDataSuuryouJyouken& o) const;
  // Writes the current layout whatever the version; reads the optional
  // fields by the file's version. Reading fills a new record and assigns it
  // to rec only when the whole block was read; a failed read leaves rec and
  // the file position as they were.
  void Serialize(CDataSuuryouJyouken& rec, vb::BinFile& f, bool loading, float version) const;

  double TotalGrout() const;
  double TotalSakukouTyou() const;
  // soilClass 1..5 of the tabulation form.
  double TotalSakukouTyouDoshitu(int16_t soilClass) const;
  double TotalAncHonsuu() const;
};
