// The reader of the anchor hand-over file "~AncMRes.tmp", which the anchor
// component writes in the user's temporary folder when the user hands the chosen
// anchor over to the reaction-body or steel-wale design.
#pragma once

#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"
#include "reaction/model/HanRecords.h"

namespace mdlMain {

// The values of lines 1 to 10 of the last hand-over read.
struct AncHandOver {
  int16_t Dansuu = 0;       // number of rows
  float Kankaku = 0;        // horizontal spacing, m
  bool IsTate = false;      // a vertical spacing is given
  float TateKankaku = 0;    // vertical spacing, m
  float Keikaku = 0;        // inclination, degrees
  float Td = 0;             // design anchor force
  int16_t PlateThick = 0;
  int16_t PlateWidth = 0;
  float DaizaD = 0;
  float DaizaDr = 0;
};

struct HandOverState {
  AncHandOver values;
};
extern HandOverState gHandOver;
void HandOverDataInit();

// Full path of the hand-over file in the user's temporary folder (raises
// vb::VbError when that folder cannot be had).
std::string AncMResPath();

// 0 when the file was read (and deleted), 1 when it does not exist or
// cannot be opened. Kind 1 fills SelectAncIndex (and AutoCalcAncIndex) of
// han2, kind 2 DodomeSelectAncIndex (and DodomeDefaultAncIndex); any other
// kind reads lines 1 to 10 only. A line that does not convert leaves its
// value as it was.
uint8_t ReadAncMRes(int16_t& kind, typHan2Inf& han2);

// The read-back of a retaining-wall anchor result into the reaction-body
// records: 0 read and copied, 1 no hand-over file. The spacing is taken
// only when the retaining-wall anchors give one spacing for all.
uint8_t ReadDodomeAncResult(const typANCINF& dodome, typHanInf& h, typHan2Inf& han2);

}  // namespace mdlMain
