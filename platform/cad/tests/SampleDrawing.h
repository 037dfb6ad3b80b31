// A drawing with every kind of shape, two layers with their line types and
// Japanese texts, built through the control's operations.
#pragma once

#include "platform/cad/CadDrawing.h"

namespace cadtest {

// Drives a local control through its own operations and returns the finished model. Each shape is
// begun by a Create call, given points where it needs them, and closed by EntryShape. Tests
// address shapes and layers by index, such as shapes[1] for the first text, so new ones belong at
// the end.
inline cad::Drawing SampleDrawing(double unitFactor = 1000) {
  cad::CadControl c;
  c.NewDrawing();
  c.AddLayer(0, "地形線", "D-BGD");
  c.SetLayerLineType(0, c.AddLineType("D-BGD", 0, 1, 0, 0xFFFFFF));
  c.AddLayer(1, "すべり面", "D-STR-STR2");
  c.SetLayerLineType(1, c.AddLineType("D-STR-STR2", 2, 5, 0xFF00FF, 0xFF00FF));
  c.AddLayer(2, "図枠", "D-TTL");
  c.SetLayerLineType(2, c.AddLineType("D-TTL", 0, 8, 0x00FFFF, 0x00FFFF));
  // No layer takes this line type; its index is kept for the one shape that sets it directly.
  const int16_t red = c.AddLineType("構造物点線", 2, 5, 0x0000FF, 0x0000FF);
  c.SetPaper(1, 1, 10.0, 0, 0);
  c.SetPaperArea(1, 420.5, 297, 40, 10);
  c.SetScale(100);
  c.SetDxfUnitScale(unitFactor);
  c.SetPropLayer(0);
  c.SetPropLineType(-1);
  c.CreateLine();
  // The first std::pair fixes the list's element type, which the bare braces after it could not
  // supply.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 5.0}, {20.0, 5.25}}) c.AddPoint(x, y);
  c.EntryShape();
  c.CreateText("地層名 テスト", 5, 5, 5, 5, 0, 0, 6);
  c.EntryShape();
  // Stays set through the dotted line below, until layer 2 is chosen.
  c.SetPropLayer(1);
  c.CreateArc(10, 10, 5, 0.25, 1.5);
  c.EntryShape();
  c.CreateCrossHatch(0, 0.5, 0, 45);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}}) c.AddPoint(x, y);
  c.EntryShape();
  c.CreateLeader("足場面積 3.500 (m2)", 3.5, 3.5, 0);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {-1.0, 3.0}, {-5.0, 3.0}}) c.AddPoint(x, y);
  c.EntryShape();
  c.CreateDimLine(0, 1, 10, 1, 0, 0, 10, 0, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 3.5);
  c.EntryShape();
  c.CreateAngleDim(0, 0, 0.4, 0.3, 0.5, 0, 4, 3, 3, 0, 0, 1, 0, " ", 3.5);
  c.EntryShape();
  c.SetPropLineType(red);
  c.CreateLine();
  c.AddPoint(-1, -1);
  c.AddPoint(-2, -3);
  c.EntryShape();
  c.SetPropLayer(2);
  // Drops the index held in red, so the title text does not carry it.
  c.SetPropLineType(-1);
  c.CreateText("標準断面図", 40, 30, 10, 10, 0, 0, 14);
  c.EntryShape();
  return c.Model();
}

}  // namespace cadtest
