// The reaction bodies of a layout case on the cross-section: the frame band
// along each slope range, the body outline at every anchor head, the drip
// line of a slope frame, and, while a CAD sheet is composed, the same lines
// as CAD shapes and one leader per range with the body's grade.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/CadSheet.h"
#include "platform/draw/Drawing.h"

namespace autolayout {

inline constexpr int32_t kHanColour = 0x6000BF;  // RGB(191, 0, 96)

using Corners = std::array<typZahyou, 5>;  // corners in 1..4

// Everything the drawing of one case reads besides its rows.
struct HanDrawContext {
  draw::Drawing* d = nullptr;
  cadent::ICadSurface* cad = nullptr;                 // null: no CAD control
  const cadent::CadSheetState* sheet = nullptr;       // null: no sheet composed
  cadent::CadEntityLists* lists = nullptr;            // the leader list of the sheet
  double scale = 0;
  std::span<const typZahyou> ground;                  // g(k) is entry k
  const std::array<typNoriHani, kNoriHaniSlots>* ranges = nullptr;
  int16_t slopeFlag = 0;                              // 1: the slip surface descends toward +x
  int16_t groundDirFlag = 0;
  int16_t hanType = 0;                                // Type_Han + 1
  const HaniKekkaSet* hani = nullptr;
  double uragomeAddH = 0;                             // back-fill in front of the face, m
  bool isUragome = false;
  double uragomeMortarH = 0;                          // cm, for the leader
  std::string hanTitle;                               // without parentheses
  bool semiSquare45 = false;                          // products set at 45°

  bool Composing() const { return sheet && sheet->CADSheetMode; }
  bool Output(int item) const { return sheet && sheet->Output(item); }
  int16_t Layer(int item) const { return sheet ? sheet->CADLayerNo[static_cast<size_t>(item)] : 0; }
  void SelectLayer(int item) const;
  const typHanHaniKekka& Range(int r) const;
};

std::string GetHanTypeName(int16_t hanType);
// "RC" and the codes of the plate width (m) and height (mm).
std::string GetRCSizeText(float height, float width);
// "BP" and the codes of the plate width and thickness (m).
std::string GetBPSizeText(float thickness, float width);

// Closed outline of corners 1..4 (lineStyle 0 solid, 1 dotted, others keep
// the pen style); a CAD shape too while a sheet is composed and cadFlag is 1.
void DrawRectOutline(const HanDrawContext& c, const Corners& k, int32_t colour, double penWidth, int16_t lineStyle,
                     int16_t cadFlag);
// The base point of the body at a head: the foot, on the line the back-fill
// off the face, of the perpendicular from where the anchor axis passes half
// the body height. False when the axis or the perpendicular misses.
bool HanBasePoint(const HanDrawContext& c, const typZahyou& head, const typZahyou& farEnd, double faceAngle,
                  double backfill, double height, typZahyou& base);
// The outline standing on base B: width along the face (faceAngle,
// degrees), height to the air side. Corner 1 lies up the face, corner 2
// down it, 3 and 4 their outer ends.
Corners BodyCorners(const HanDrawContext& c, const typZahyou& base, double faceAngle, double width, double height);
// The body at a head, centred on the anchor axis at half its height.
void DrawHanOutlineAtHead(const HanDrawContext& c, const typZahyou& head, const typZahyou& farEnd, double faceAngle,
                          double backfill, double height, double width);
void DrawHanOutline(const HanDrawContext& c, const typZahyou& base, double faceAngle, double height, double width,
                    double backfill);
// The horizontal drip line from a frame corner to the nearest ground crossing (CAD only).
void AddMizukiriLine(const HanDrawContext& c, const typZahyou& corner);

// The bands of slope ranges 0..9 from their anchor heads (bottom row first).
// A range whose outer rows cannot be put on its ground line is left undrawn;
// the ranges after it are still drawn. Returns the ranges drawn.
int DrawHanryoku(const HanDrawContext& c, std::array<std::vector<typZahyou>, kRanges> rangeAncPoints);

// The grade text of a range's leader.
std::string HanLeaderText(const HanDrawContext& c, int range);

}  // namespace autolayout
