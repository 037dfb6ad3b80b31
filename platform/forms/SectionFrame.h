// The section-list control's object model, free of Qt: a frame of section
// rows with the frame's common values, and a collection of frames. The
// control shows and edits a frame in place; the reaction-body component
// converts its own frames to and from these.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vb/vb.h"

namespace forms {

// One section row. Not entered: -2147483648 for the Longs from the section
// (b, h, d), -32768 for the Longs widened from Integers, -1e38 for Singles.
struct SectionItem {
  bool IsSelect = false;
  int32_t b = INT32_MIN;
  int32_t h = INT32_MIN;
  int32_t d = INT32_MIN;
  float HaitiLen = -1e38f;
  float ShinKaburi = -1e38f;
  int32_t TekkinIndexMin = -32768;
  int32_t TekkinIndexMax = -32768;
  int32_t TekkinMaxNum = -32768;
  bool StirrupIsSelect = false;
  int32_t StirrupIndexTekkin = -32768;
  int32_t StirrupNum = -32768;
  int32_t StirrupMinLen = -32768;
  int32_t StirrupMaxLen = -32768;
};

// A frame: sections from 1 and the three common values.
class SectionFrame {
 public:
  float MinKaburi = -1e38f;
  float SuiheiAki = -1e38f;
  float StirrupMarume = -1e38f;

  void Add(const SectionItem& item) { items_.push_back(item); }
  int Count() const { return static_cast<int>(items_.size()); }
  // index from 1; out of range raises vb::VbError (subscript out of range).
  SectionItem& Item(int index1) {
    if (index1 < 1 || index1 > Count())
      throw vb::VbError(vb::errSubscript, "SectionFrame", "インデックスが有効範囲にありません。");
    return items_[static_cast<size_t>(index1 - 1)];
  }
  const SectionItem& Item(int index1) const { return const_cast<SectionFrame*>(this)->Item(index1); }

 private:
  std::vector<SectionItem> items_;
};

// Frames from 1.
class SectionFrameCollection {
 public:
  void Add(std::shared_ptr<SectionFrame> f) { frames_.push_back(std::move(f)); }
  int Count() const { return static_cast<int>(frames_.size()); }
  std::shared_ptr<SectionFrame> Item(int index1) const {
    if (index1 < 1 || index1 > Count())
      throw vb::VbError(vb::errSubscript, "SectionFrameCollection", "インデックスが有効範囲にありません。");
    return frames_[static_cast<size_t>(index1 - 1)];
  }

 private:
  std::vector<std::shared_ptr<SectionFrame>> frames_;
};

}  // namespace forms
