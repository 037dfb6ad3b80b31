// Conversion between a standard frame and the section-list control's frame
// object: the control is loaded from a new frame object and its edits are
// written back into the standard frame it was loaded from.
#pragma once

#include <memory>

#include "platform/forms/SectionFrame.h"
#include "reaction/VandraApi.h"
#include "reaction/model/DataDanmenList.h"

namespace DataConverter {

// A new control frame with one item per section of frame, in list order,
// and the frame's three common values; frame is not changed.
VANDRA_API std::shared_ptr<forms::SectionFrame> GenbaFrameToCtrlFrame(const CDataGenbaFrame& frame);

// Writes the control frame's section values and common values into the
// sections and common values frame already holds (no section is added or
// removed; sections beyond the control's count keep their values).
VANDRA_API void CtrlFrameToGenbaFrame(const forms::SectionFrame& ctrlFrame, CDataGenbaFrame& frame);

}  // namespace DataConverter
