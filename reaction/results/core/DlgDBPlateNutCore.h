// The plate and nut choice over the anchor component's catalogues without
// its window: the cascade steel kind - method - standard - plate type - nut
// type and the tendon table, read through read-only connections with bound
// values only. The catalogues are never written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "reaction/model/HanRecords.h"

namespace hanresults {

class DlgDBPlateNutCore {
 public:
  struct Item {
    std::string text;
    int32_t data = 0;
  };
  struct List {
    std::vector<Item> items;
    int index = -1;  // the item shown, -1 none
    bool enabled = true;
    int32_t Data() const { return index >= 0 ? items[static_cast<size_t>(index)].data : -1; }
  };
  struct Row {
    std::string name;
    std::array<int32_t, 4> values{};  // u, t, c, D2; 0 shows as an empty cell
  };

  DlgDBPlateNutCore(const typSelectAncIndex& autoData, const typSelectAncIndex& selectData);

  // Connects to the three catalogues in folder (ending in a separator);
  // false with the connection message in Error() when one cannot be had.
  bool Open(const std::string& folder);
  const std::string& Error() const { return error_; }

  // Fills the lists and the table from the current selection.
  void Refresh();
  // The list choices by item position (ignored for -1).
  void ChooseKouzai(int item);
  void ChooseKouhou(int item);
  void ChooseKikaku(int item);
  void ChoosePlate(int item);
  void ChooseNut(int item);
  // "結果代入値に戻す": false (nothing done) without a handed-over selection.
  bool Back();
  // "代入" on a table row from 1: the selection and the four values; false
  // (the dialog stays) without a row.
  bool Take(int32_t row, std::array<int32_t, 4>& values);
  // The setting type is reset to "全て代入" by every refresh.
  int SetType() const { return setType_; }
  void SetSetType(int t) { setType_ = t; }

  const List& Kouzai() const { return kouzai_; }
  const List& Kouhou() const { return kouhou_; }
  const List& Kikaku() const { return kikaku_; }
  const List& Plate() const { return plate_; }
  const List& Nut() const { return nut_; }
  const std::vector<Row>& Rows() const { return rows_; }
  int32_t ActiveRow() const { return activeRow_; }
  const typSelectAncIndex& Selection() const { return sel_; }

  static constexpr const char* kBackMessage =
      "アンカーの個別計算もしくは、自動計算からの詳細計算を行うための条件が、代入されていません。";

 private:
  void FillKouzai();
  void FillKouhou();
  void FillKikaku();
  void FillTypes(bool plates);
  void FillRows();
  static void Show(List& l, int32_t data);

  typSelectAncIndex auto_, sel_;
  db::Connection tmst_, tendon_, name_;
  bool open_ = false;
  std::string error_;
  List kouzai_, kouhou_, kikaku_, plate_, nut_;
  std::vector<Row> rows_;
  int32_t activeRow_ = 0;
  int setType_ = 0;
};

}  // namespace hanresults
