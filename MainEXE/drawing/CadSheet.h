// The CAD sheet a composition fills: whether a sheet is being composed, the
// layer table of its items, and the CAD control the drawings write their
// shapes into (world metres, each shape on the current layer).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/GeoTypes.h"
#include "platform/cad/CadDrawing.h"

namespace cadent {

inline constexpr int kCadItems = 22;  // items 0..21 of the layer table
inline constexpr int kItemStructure = 8;  // "構造物"
inline constexpr int kItemDrip = 9;       // "水切り線"
inline constexpr int kItemLeader = 10;    // "旗上げ"

// The layer table of the sheet: one row per kind of sheet content, its
// defaults set by basZemra5ocx::SetDefaultLayers, edited in the export
// dialog's grid; the layer and line-type numbers are those the last
// composition made.
struct CadSheetState {
  bool CADSheetMode = false;  // a sheet is being composed
  std::array<int16_t, kCadItems> CADLayerNo{};
  std::array<int16_t, kCadItems> CADLayerOutflag{};  // 1: the item is output
  std::array<int16_t, kCadItems> CADLayerLineType{};
  std::array<std::string, kCadItems> CadLayerName1{};  // item name
  std::array<std::string, kCadItems> CadLayerName2{};  // CAD layer name
  std::array<int32_t, kCadItems> CadLineColor{};       // &HBBGGRR
  std::array<int32_t, kCadItems> CadLineThickness{};   // width index 0..8
  std::array<int32_t, kCadItems> CadLineStyle{};
  int32_t CadDotLineTypeNo = 0;                        // the pen "構造物点線"
  int16_t unit = 2;  // the project's while composing: 1 gravitational (tf), 2 SI
  bool Output(int item) const { return CADLayerOutflag[static_cast<size_t>(item)] == 1; }
};
CadSheetState& SheetState();

// The CAD control as the drawings drive it.
class ICadSurface {
 public:
  virtual ~ICadSurface() = default;
  virtual void SetCurrentLayer(int16_t layerNo) = 0;
  // The control's layer attribute call that follows a layer selection or
  // precedes a shape; a selected layer followed by it is the current one.
  virtual void SetLayerAttribute(bool on) = 0;
  // The pen of the following shapes (-1: the layer's), for the dotted
  // structure lines.
  virtual void SetLineType(int16_t lineType) = 0;
  virtual void CreateLine() = 0;
  virtual void AddPoint(double x, double y) = 0;
  virtual void EntryShape() = 0;
};

// The drawings' calls on the CAD file control.
class CadControlSurface final : public ICadSurface {
 public:
  explicit CadControlSurface(cad::CadControl& c) : c_(c) {}
  void SetCurrentLayer(int16_t layerNo) override { c_.SetPropLayer(layerNo); }
  void SetLayerAttribute(bool) override { c_.SetPropLineType(-1); }
  void SetLineType(int16_t lineType) override { c_.SetPropLineType(lineType); }
  void CreateLine() override { c_.CreateLine(); }
  void AddPoint(double x, double y) override { c_.AddPoint(x, y); }
  void EntryShape() override { c_.EntryShape(); }
  cad::CadControl& Control() { return c_; }

 private:
  cad::CadControl& c_;
};

// Keeps the shapes in memory, in the order they were committed.
class CadShapeRecorder final : public ICadSurface {
 public:
  struct Shape {
    int16_t layer = 0;
    std::vector<typZahyou> points;
    int16_t lineType = -1;
  };
  void SetCurrentLayer(int16_t layerNo) override { layer_ = layerNo; ++layerCalls; }
  void SetLayerAttribute(bool) override {
    ++attributeCalls;
    lineType_ = -1;
  }
  void SetLineType(int16_t lineType) override { lineType_ = lineType; }
  void CreateLine() override { open_ = Shape{layer_, {}, lineType_}; }
  void AddPoint(double x, double y) override { open_.points.push_back({x, y}); }
  void EntryShape() override { shapes.push_back(open_); }
  std::vector<Shape> shapes;
  int layerCalls = 0;
  int attributeCalls = 0;

 private:
  int16_t layer_ = 0;
  int16_t lineType_ = -1;
  Shape open_;
};

}  // namespace cadent
