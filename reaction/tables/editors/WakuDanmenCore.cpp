#include "reaction/tables/editors/WakuDanmenCore.h"

#include "platform/vb/vb.h"
#include "reaction/model/DataConverter.h"
#include "reaction/tables/HanryokuDb.h"

namespace haneditors {

const std::array<const char*, 5>& DanmenFrameTypeNames() {
  static const std::array<const char*, 5> names = {"現場打ちコンクリート枠", "吹付枠", "十字ブロック", "平板ブロック",
                                                   "連続板"};
  return names;
}

int16_t DanmenTypeToListIndex(int16_t v) { return v == 2 ? 3 : v == 3 ? 2 : v; }

int16_t DanmenFrameOfPosition(int position) { return static_cast<int16_t>(DanmenTypeToListIndex(static_cast<int16_t>(position)) + 1); }

WakuDanmenCore::WakuDanmenCore(int16_t hanType, bool isEdit, bool isSingleSelect, const basKikaku::KikakuTables& t)
    : hanType_(hanType), isEdit_(isEdit), single_(isSingleSelect) {
  work_.Copy(*t.GenbaFrameList);
  workUniversal_.Copy(*t.GenbaFrameUniversalList);
  if (IsUniversal()) {
    if (workUniversal_.Count() >= 1) ctrl_.Add(DataConverter::GenbaFrameToCtrlFrame(*workUniversal_.item(1)));
  } else {
    // Item p + 1 is the frame of list position p.
    for (int p = 0; p < 5; ++p) {
      const int16_t f = DanmenFrameOfPosition(p);
      if (f <= work_.Count()) ctrl_.Add(DataConverter::GenbaFrameToCtrlFrame(*work_.item(f)));
    }
    current_ = DanmenTypeToListIndex(hanType);
    if (current_ < 0 || current_ > 4) current_ = 0;
  }
}

bool WakuDanmenCore::SetCurrentIndex(int position) {
  if (IsUniversal() || position == current_ || position < 0 || position > 4) return false;
  current_ = position;
  return true;
}

std::shared_ptr<forms::SectionFrame> WakuDanmenCore::CurrentCtrlFrame() const {
  const int item = IsUniversal() ? 1 : current_ + 1;
  return item <= ctrl_.Count() ? ctrl_.Item(item) : nullptr;
}

std::string WakuDanmenCore::OkCaption() const {
  if (isEdit_) return "OK";
  return single_ ? "代入" : "一括代入";
}

WakuDanmenCore::Outcome WakuDanmenCore::Confirm(const std::string& dataPath, int chosenRow,
                                                basKikaku::KikakuTables& t) {
  Outcome out;
  std::shared_ptr<CDataGenbaFrame> shown;
  if (IsUniversal()) {
    if (ctrl_.Count() >= 1 && workUniversal_.Count() >= 1) {
      DataConverter::CtrlFrameToGenbaFrame(*ctrl_.Item(1), *workUniversal_.item(1));
      shown = workUniversal_.item(1);
    }
  } else {
    for (int p = 0; p < ctrl_.Count(); ++p)
      DataConverter::CtrlFrameToGenbaFrame(*ctrl_.Item(p + 1), *work_.item(DanmenFrameOfPosition(p)));
    for (int16_t i = 1; i <= work_.Count(); ++i)
      if (!work_.item(i)->CheckItemData(-1)) {
        out.showPosition = DanmenTypeToListIndex(static_cast<int16_t>(i - 1));
        out.message = std::string(DanmenFrameTypeNames()[static_cast<size_t>(out.showPosition)]) +
                      "に未入力の値もしくは、間違った値があります。確認してください。";
        return out;
      }
    const int16_t f = DanmenFrameOfPosition(current_);
    if (f <= work_.Count()) shown = work_.item(f);
  }
  // The calculation windows take the chosen section: one must be chosen.
  const bool chosen = shown && chosenRow >= 1 && chosenRow <= shown->DanmenList->Count();
  if (single_ && !chosen) {
    out.message = "断面が選択されていません。代入する断面を選択して下さい。";
    return out;
  }
  try {
    basKikaku::SaveDanmenTables(dataPath, work_, workUniversal_, t);
  } catch (const vb::VbError& e) {
    out.message = "標準断面を保存できませんでした。\r" + e.Description();
    return out;
  }
  if (chosen) {
    danmen_ = shown->DanmenList->item(static_cast<int16_t>(chosenRow));
    common_ = shown->DanmenCommon;
  }
  out.done = true;
  return out;
}

}  // namespace haneditors
