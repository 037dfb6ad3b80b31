// The CAD sheet a composition fills: whether a sheet is being composed, the
// layer table of its items, and the CAD control the drawings write their
// shapes into (world metres, each shape on the current layer).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/geometry/GeoTypes.h"

namespace cadent {

inline constexpr int kCadItems = 22;  // items 0..21 of the layer table
inline constexpr int kItemStructure = 8;  // "構造物"
inline constexpr int kItemDrip = 9;       // "水切り線"
inline constexpr int kItemLeader = 10;    // "旗上げ"

struct CadSheetState {
  bool CADSheetMode = false;  // a sheet is being composed
  std::array<int16_t, kCadItems> CADLayerNo{};
  std::array<int16_t, kCadItems> CADLayerOutflag{};  // 1: the item is output
  std::array<int16_t, kCadItems> CADLayerLineType{};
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
  virtual void CreateLine() = 0;
  virtual void AddPoint(double x, double y) = 0;
  virtual void EntryShape() = 0;
};

// Keeps the shapes in memory, in the order they were committed.
class CadShapeRecorder final : public ICadSurface {
 public:
  struct Shape {
    int16_t layer = 0;
    std::vector<typZahyou> points;
  };
  void SetCurrentLayer(int16_t layerNo) override { layer_ = layerNo; ++layerCalls; }
  void SetLayerAttribute(bool) override { ++attributeCalls; }
  void CreateLine() override { open_ = Shape{layer_, {}}; }
  void AddPoint(double x, double y) override { open_.points.push_back({x, y}); }
  void EntryShape() override { shapes.push_back(open_); }
  std::vector<Shape> shapes;
  int layerCalls = 0;
  int attributeCalls = 0;

 private:
  int16_t layer_ = 0;
  Shape open_;
};

}  // namespace cadent
