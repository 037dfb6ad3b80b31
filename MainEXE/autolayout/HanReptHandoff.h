// A slope range of a layout case handed to the reaction-body design: the
// range's automatic result written into the project's reaction-body records
// and a data container, and the slope gradient the frame drawing is given.
// Plain C++.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"

namespace autolayout {

struct HanHandoffSetup {
  const LayoutConditions* lc = nullptr;
  std::shared_ptr<CDataSeinouKeisuu> seinou;  // the project's
  std::shared_ptr<CDataUragome> uragome;      // the project's
};

// Range r (0..10) of the case into han, han2 and the container; mode 1 for
// the report output, 0 for the detailed design (no plate leg then).
void SetHanDataFromRange(typHanInf& han, typHan2Inf& han2, const HanReptCase& c, int r, DataContener& cont,
                         int16_t mode, const HanHandoffSetup& s);

// The text handed to the component with the range: the main bars of the
// frames, blocks and plates (types 1 to 5 and 25), nothing for ZIVOV, the
// product's standard name otherwise.
std::string SelectedTextOfRange(const typHanHaniKekka& e, int16_t hanType);

// The slope gradient 1 : n of a range from its first and last ground
// points: n = 1 / tan of the direction from the last point to the first, as
// "0.00", the angle's sign turned when the slope faces the other way
// (slopeFlag); empty for a level range.
std::string SlopeGradientText(const typZahyou& first, const typZahyou& last, bool slopeFlag);

}  // namespace autolayout
