#include "MainEXE/drawing/CadExportRecords.h"

#include "MainEXE/project/PmFileIO.h"

void CDataCADLayeritem::InitData() {
  Outflag = 0;
  LayerName1.clear();
  LayerName2.clear();
  LineColor = 0;
  LineThickness = 0;
}

void CDataCADLayeritem::Copy(const CDataCADLayeritem& o) {
  Outflag = o.Outflag;
  LayerName1 = o.LayerName1;
  LayerName2 = o.LayerName2;
  LineColor = o.LineColor;
  LineThickness = o.LineThickness;
}

bool CDataCADLayeritem::CheckModify(const CDataCADLayeritem& o) const {
  return Outflag != o.Outflag || LayerName1 != o.LayerName1 || LayerName2 != o.LayerName2 ||
         LineColor != o.LineColor || LineThickness != o.LineThickness;
}

void CDataCADLayerList::Copy(CDataCADLayerList& target) const {
  const auto rows = rows_;  // the target may be this list
  for (const auto& r : rows) target.Add(r);
}

std::shared_ptr<CDataCADLayerList> CDataCADLayerList::GetClone() const {
  auto clone = std::make_shared<CDataCADLayerList>();
  Copy(*clone);
  return clone;
}

bool CDataCADLayerList::CheckModify(const CDataCADLayerList& o) const {
  if (rows_.size() != o.rows_.size()) return true;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const auto& a = rows_[i];
    const auto& b = o.rows_[i];
    if (a == b) continue;
    if (!a || !b || a->CheckModify(*b)) return true;
  }
  return false;
}

CDataCADLayerList::Row CDataCADLayerList::AddNew() {
  auto row = std::make_shared<CDataCADLayeritem>();
  rows_.push_back(row);
  return row;
}

void CDataCADLayerList::Clear() {
  while (!rows_.empty()) rows_.pop_back();
}

CDataCADLayerList::Row CDataCADLayerList::item(int16_t position) const {
  if (position < 1 || position > count()) throw vb::VbError(vb::errSubscript, "CDataCADLayerList", "インデックスが有効範囲にありません。");
  return rows_[static_cast<size_t>(position - 1)];
}

void CDataCADLayerList::item(int16_t position, Row row) {
  if (position < 1 || position > count()) throw vb::VbError(vb::errSubscript, "CDataCADLayerList", "インデックスが有効範囲にありません。");
  rows_[static_cast<size_t>(position - 1)] = std::move(row);
}

void CDataCADExportInfo::InitData() {
  LayerList = std::make_shared<CDataCADLayerList>();
  CADTitle.clear();
  DLFlag = true;
  DLValue = -1e308;
  SoilPosition = 0;
  CADUnit = 0;
  PaperSize = 1;
  ScaleIndex = 3;
}

void CDataCADExportInfo::Copy(const CDataCADExportInfo& o) {
  CADTitle = o.CADTitle;
  DLFlag = o.DLFlag;
  DLValue = o.DLValue;
  SoilPosition = o.SoilPosition;
  CADUnit = o.CADUnit;
  PaperSize = o.PaperSize;
  ScaleIndex = o.ScaleIndex;
  if (o.LayerList) {
    if (!LayerList) LayerList = std::make_shared<CDataCADLayerList>();
    o.LayerList->Copy(*LayerList);
  }
}

bool CDataCADExportInfo::CheckModify(const CDataCADExportInfo& o) const {
  const CDataCADLayerList empty;
  const auto& a = LayerList ? *LayerList : empty;
  const auto& b = o.LayerList ? *o.LayerList : empty;
  return a.CheckModify(b) || CADTitle != o.CADTitle || DLFlag != o.DLFlag || DLValue != o.DLValue ||
         SoilPosition != o.SoilPosition || CADUnit != o.CADUnit || PaperSize != o.PaperSize ||
         ScaleIndex != o.ScaleIndex;
}

void SerzDataCADLayerItem::Serialize(CDataCADLayeritem& row, vb::BinFile& f, bool loading, int32_t) {
  if (loading) {
    row.Outflag = f.GetInt();
    row.LayerName1 = GetFileStr(f);
    row.LayerName2 = GetFileStr(f);
    row.LineColor = f.GetLng();
    row.LineThickness = f.GetLng();
  } else {
    f.PutInt(row.Outflag);
    PutFileStr(f, row.LayerName1);
    PutFileStr(f, row.LayerName2);
    f.PutLng(row.LineColor);
    f.PutLng(row.LineThickness);
  }
}

void SerzDataCADLayerList::Serialize(CDataCADLayerList& list, vb::BinFile& f, bool loading, int32_t version) {
  if (loading) {
    const int32_t n = f.GetLng();
    list.Clear();
    if (n > 32767 || n < -32768) throw vb::VbError(vb::errOverflow, "SerzDataCADLayerList", "オーバーフローしました。");
    for (int32_t i = 1; i <= n; ++i) {
      auto row = std::make_shared<CDataCADLayeritem>();
      SerzDataCADLayerItem{}.Serialize(*row, f, true, version);
      list.Add(row);
    }
  } else {
    // The counters are wider than the count, so a list of 32767 rows ends.
    f.PutLng(list.count());
    for (int32_t i = 1; i <= list.count(); ++i)
      SerzDataCADLayerItem{}.Serialize(*list.item(static_cast<int16_t>(i)), f, false, version);
  }
}
