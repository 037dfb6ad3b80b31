// The settings of one CAD export as a record: title, DL elevation, soil-table
// position, output unit, paper, scale and the layer rows; and the readers and
// writers of the layer rows on an open binary file. Nothing in the program
// fills these records today: the dialog keeps its settings in its controls
// and the project file holds only the sheet title.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/vb.h"

// One layer row.
class CDataCADLayeritem {
 public:
  CDataCADLayeritem() { InitData(); }
  void InitData();
  void Copy(const CDataCADLayeritem& other);
  // True at the first difference: Outflag, LayerName1, LayerName2, LineColor, LineThickness.
  bool CheckModify(const CDataCADLayeritem& other) const;

  int16_t Outflag = 0;
  std::string LayerName1, LayerName2;
  int32_t LineColor = 0;
  int32_t LineThickness = 0;
};

// The ordered rows, positions 1 to count. Rows are shared objects: Copy,
// GetClone and Add hand over the same rows.
class CDataCADLayerList {
 public:
  using Row = std::shared_ptr<CDataCADLayeritem>;
  CDataCADLayerList() { InitData(); }
  void InitData() { rows_.clear(); }
  // Appends this list's rows, in order, to target.
  void Copy(CDataCADLayerList& target) const;
  std::shared_ptr<CDataCADLayerList> GetClone() const;
  bool CheckModify(const CDataCADLayerList& other) const;
  void Add(Row row) { rows_.push_back(std::move(row)); }
  Row AddNew();
  void Clear();
  int16_t count() const { return static_cast<int16_t>(rows_.size()); }
  // Positions outside 1..count raise vb::errSubscript.
  Row item(int16_t position) const;
  void item(int16_t position, Row row);

 private:
  std::vector<Row> rows_;
};

class CDataCADExportInfo {
 public:
  CDataCADExportInfo() { InitData(); }
  void InitData();
  // Takes the values of other and appends its rows to this record's list.
  void Copy(const CDataCADExportInfo& other);
  bool CheckModify(const CDataCADExportInfo& other) const;

  std::shared_ptr<CDataCADLayerList> LayerList;
  std::string CADTitle;
  bool DLFlag = true;
  double DLValue = -1e308;
  int16_t SoilPosition = 0;
  int16_t CADUnit = 0;
  int16_t PaperSize = 1;
  int16_t ScaleIndex = 3;
};

// Little-endian, no padding: Integer Outflag, the two texts as a 16-bit CP932
// byte count and the bytes, Long LineColor, Long LineThickness.
struct SerzDataCADLayerItem {
  void Serialize(CDataCADLayeritem& row, vb::BinFile& f, bool loading, int32_t version);
};
// A Long row count, then the rows in order. Loading clears the list first; a
// count above 32767 raises errOverflow before any row is read.
struct SerzDataCADLayerList {
  void Serialize(CDataCADLayerList& list, vb::BinFile& f, bool loading, int32_t version);
};
