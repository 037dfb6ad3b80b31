// The standard-sections dialog without its window: working copies of the
// two section lists, their frames converted for the section-list control,
// the frame shown for each position of the frame-type list, and OK (copy
// back, check every frame, save both lists, hand back the chosen section).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/SectionFrame.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/tables/basKikaku.h"

namespace haneditors {

inline constexpr int16_t kUniversalType = 24;
// The frame-type list: the cross block comes before the flat block.
const std::array<const char*, 5>& DanmenFrameTypeNames();
// Reaction-body type (or frame position - 1) to list position: 2 and 3
// change places, every other value stays.
int16_t DanmenTypeToListIndex(int16_t v);
// The frame of GenbaFrameList (from 1) a list position shows.
int16_t DanmenFrameOfPosition(int position);

class WakuDanmenCore {
 public:
  WakuDanmenCore(int16_t hanType, bool isEdit, bool isSingleSelect, const basKikaku::KikakuTables& t);

  bool IsUniversal() const { return hanType_ == kUniversalType; }
  int CurrentIndex() const { return current_; }
  // Changes the list position shown; false when it is the one shown already.
  bool SetCurrentIndex(int position);
  // The control frame on show and the control's beam mode for it.
  std::shared_ptr<forms::SectionFrame> CurrentCtrlFrame() const;
  bool BeamMode() const { return !IsUniversal() && current_ <= 2; }
  const forms::SectionFrameCollection& CtrlFrames() const { return ctrl_; }
  std::string OkCaption() const;

  struct Outcome {
    bool done = false;      // the dialog closes with True
    std::string message;    // what to tell the user when not done
    int showPosition = -1;  // the list position to show first (an incomplete frame)
  };
  // OK with the control's chosen row (1-based, 0 for none).
  Outcome Confirm(const std::string& dataPath, int chosenRow, basKikaku::KikakuTables& t);

  std::shared_ptr<CDataDanmen> ChosenDanmen() const { return danmen_; }
  std::shared_ptr<CDataDanmenCommon> ChosenCommon() const { return common_; }
  const CDataGenbaFrameList& WorkFrames() const { return work_; }
  const CDataGenbaFrameList& WorkUniversal() const { return workUniversal_; }

 private:
  int16_t hanType_;
  bool isEdit_, single_;
  int current_ = 0;
  CDataGenbaFrameList work_, workUniversal_;
  forms::SectionFrameCollection ctrl_;
  std::shared_ptr<CDataDanmen> danmen_;
  std::shared_ptr<CDataDanmenCommon> common_;
};

}  // namespace haneditors
