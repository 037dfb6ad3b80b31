// One row of a Word table of the result list (and of the simple report's
// length table) as texts: filled by placeholder name, each value formatted
// by its placeholder's pattern, read back by the Word layer through Colums
// and Values for the layout UseFileFlg names. Plain C++.
#pragma once

#include <cstdint>
#include <string>

#include "platform/word/Word.h"

class clsAnchorList : public word::IRowObject {
 public:
  // isIjikanri: the project's maintenance choice, read at every Values call;
  // none counts as not chosen.
  explicit clsAnchorList(const int16_t* isIjikanri = nullptr) : ijikanri_(isIjikanri) {}

  std::string No, Dan, Sui, Kaku, Td, Anchor1, Anchor8, DanJiyuu, DanKettei, DanHonsuu, DanTeityaku, DanAnchorr,
      AnAnchor, AnKingaku, HanKikaku, HanTate, HanYoko, HanAtusa, HanSuu, HanKingaku, IjiKingaku, goukei, Kigou1,
      Kigou2, Dansu, Jiyuutyou, teityakutyou, Anctyou, suberimen, HanKikakuRC, HanKikakuBP, AncDay, HanDay, TotalDay;

  int32_t UseFileFlg() const { return useFileFlg_; }
  // 1 to 7 also choose the layout; any other number keeps the one before.
  void UseFileFlg(int32_t layout);

  // The table column (1 to 19) of value `index` of the layout; 0 outside it.
  int32_t Colums(int32_t index) const override;
  // Its text; "-99999" outside the layout, and for the maintenance amount
  // while maintenance is not chosen.
  std::string Values(int32_t index) const override;

  // Stores the value under the property the placeholder names, formatted by
  // its pattern (a text that is not a number as it is); an unknown
  // placeholder changes nothing.
  void SetFieldText(const std::string& placeholder, const std::string& value);
  void SetFieldText(const std::string& placeholder, int32_t value);

  // The number of fields of a layout (0 for none).
  static int32_t FieldCount(int32_t layout);

 private:
  const std::string* Field(int32_t overall) const;
  const int16_t* ijikanri_;
  int32_t useFileFlg_ = 0;
  int32_t offset_ = 0;
};
