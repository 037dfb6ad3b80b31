// The values the frame-drawing hand-off gives the drawing program for a
// slope frame: spans, section, material, concrete strength and the chosen
// reinforcement (from the allowable-stress choice or the limit-state
// candidate).
#pragma once

#include <string>

#include "platform/selvo/Selvo.h"
#include "reaction/limitstate/CResSeinou.h"
#include "reaction/model/DataDanmen.h"
#include "reaction/results/core/ResultState.h"
#include "reaction/tables/basKikaku.h"

namespace hanresults {

struct FrameReinforcement {
  std::string Bar;           // "D13"
  double BarDiameter = 0;    // mm
  double Count = 0;
  bool HasStirrup = false;
  std::string Stirrup;
  int32_t StirrupDiameter = 0;
  std::string Spacing;       // mm, as text
  double CoverStirrup = 0;   // stirrup diameter for the side cover, mm
  double PlacementWidth = 0; // mm
  std::string Development;   // development length, mm, as text
};

inline constexpr const char* kSelvoRefused = "「複鉄筋計算」「異形断面」の場合はSELVOへの作図はできません。";
// Doubly reinforced frames and frames of two different sections are not drawn.
inline bool SelvoRefused(const typHanInf& h) { return h.Type_Haikin == 1 || h.Type_Danmen == 1; }

// The chosen arrangement of the calculated beam direction.
FrameReinforcement AllowableReinforcement(const typHanInf& h, const typPrnHari& chosen,
                                          const CDataStirrupRange& stirrups, const basKikaku::KikakuTables& t);
FrameReinforcement LimitStateReinforcement(const CResSeinouItem& item, const CDataStirrupRange& stirrups);

// Sets the eighteen values, in their order, into the data object.
void FillFrameDrawing(selvo::SelvoData& d, const typHanInf& h, const CDataDanmenCommon& common,
                      const FrameReinforcement& r);

}  // namespace hanresults
