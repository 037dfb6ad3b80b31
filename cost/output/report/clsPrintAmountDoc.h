// The Word cost report: the tables of the printed report written into one
// Word document, built from the templates of the form folder (TITLE.doc,
// UtiwakeTitle.doc, RowTitle*.doc) by the component's Word-output object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cost/TesselApi.h"
#include "cost/anchor/clsAmount.h"
#include "platform/word/Word.h"

// One table row of a money or construction-days table (8 values).
class TESSEL_API CListItemforDoc : public word::IRowObject {
 public:
  int32_t Colums(int32_t index) const override;
  std::string Values(int32_t index) const override;
  // Stores the value in the property the placeholder names; any other
  // placeholder (and "#PRICE2_#") changes nothing.
  void SetFieldText(const std::string& StPlace, const std::string& StVal, bool YobiFlg = false);

  std::string memo, price, tanka, Ryo, Tan, Kikaku, Meisyo, TanRubi;
};

// One table row of a table with construction and calendar days (9 values).
class TESSEL_API CListItemDayforDoc : public word::IRowObject {
 public:
  int32_t Colums(int32_t index) const override;
  std::string Values(int32_t index) const override;
  void SetFieldText(const std::string& StPlace, const std::string& StVal, bool YobiFlg = false);

  std::string memo, price, price2, tanka, Ryo, Tan, Kikaku, Meisyo, TanRubi;
};

namespace costreport {

// The component's Word-output object, one for the life of the process; the
// windows' cancel sets its state to 2 through it.
TESSEL_API word::KorvelWord& WordOutput();
// What lets pending window messages run during an output (the window layer
// installs it; without one nothing runs).
TESSEL_API void SetMessagePump(std::function<void()> pump);

}  // namespace costreport

class TESSEL_API clsPrintAmountDoc {
 public:
  clsPrintAmountDoc();

  int16_t EstyKind = 0;
  int16_t EstyTableType = 0;
  int16_t CurDan = 0;
  int16_t TotalDan = 0;
  std::string AncAtari;
  int16_t CurRow = 0;
  float ExchangeRate = 0;
  std::string Note;  // under every summary table (its total is incomplete); empty none
  // True after an output the user broke off (state 2); the caller reads it
  // and sets it back.
  bool LBoNormalEndFlg = false;
  void PrintAmountCol(std::shared_ptr<const clsAmountCol> col);

  // Writes the whole document; a failure is reported to the user and leaves
  // no document.
  void Indicate();
  void UnderLine(word::KorvelWord& ctlJvrpt);
  void GiveTitle(word::KorvelWord& ctlJvrpt, uint8_t Flag, const std::string& subAtari);

 private:
  void Insert(word::KorvelWord& w, const std::string& name);
  void Summary(word::KorvelWord& w);
  void Breakdown(word::KorvelWord& w);
  void PageHeader(word::KorvelWord& w);
  void Heading(word::KorvelWord& w, const std::string& atari);
  void Table(word::KorvelWord& w, int s, int g, int i, int count, bool summary);
  void SetCaption();

  std::shared_ptr<const clsAmountCol> col_;
  std::string caption_;
  std::string subtitle_;
  int n_ = 0;
  int counter_ = 0;
};
