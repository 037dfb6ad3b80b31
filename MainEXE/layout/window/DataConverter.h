// Between the frames of the reaction-body data and the frames the
// section-list control edits, as the automatic-calculation window keeps
// them (the reaction-body editors have their own, in reaction/model).
#pragma once

#include <memory>

#include "platform/forms/SectionList.h"
#include "reaction/model/DataDanmenList.h"

namespace autocalframes {

// A new control frame, one section item per section.
std::shared_ptr<forms::SectionFrame> GenbaFrameToCtrlFrame(const CDataGenbaFrame& frame);
// The control frame back into an existing frame, item by item (sections
// beyond the control's count are removed, missing ones added).
void CtrlFrameToGenbaFrame(const forms::SectionFrame& ctrl, CDataGenbaFrame& frame);

}  // namespace autocalframes
