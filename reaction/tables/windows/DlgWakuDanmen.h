// "標準断面": the standard sections of the five frame and slab types, or of
// the universal board, in the section-list control; OK checks every frame
// and saves both lists.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/forms/Modal.h"
#include "reaction/model/DataDanmen.h"
#include "reaction/tables/editors/WakuDanmenCore.h"

class QComboBox;
class QWidget;

namespace forms {
class CommandButton;
class Grid;
class SectionListControl;
}  // namespace forms

class DlgWakuDanmen : public forms::FormDialog {
  Q_OBJECT
 public:
  // True after a successful OK; Danmen and DanmenCommon then are the chosen
  // section and its frame's common values (unchanged otherwise, also when
  // no section was chosen).
  static bool ShowForm(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu, int32_t ownerLeft,
                       int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                       std::shared_ptr<CDataDanmen>* Danmen = nullptr,
                       std::shared_ptr<CDataDanmenCommon>* DanmenCommon = nullptr, QWidget* owner = nullptr);

  DlgWakuDanmen(int16_t hanType, bool isEdit, bool isSingleSelect, bool hasKaisetu, QWidget* owner);
  void CmbFrameType_Click(int position);
  void OKButton_Click();
  void ShowCurrentFrame();

  QComboBox* CmbFrameType = nullptr;
  forms::SectionListControl* UCtrlDanmenTable = nullptr;
  QWidget* PicUniversal = nullptr;
  forms::Grid* sprdref = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

  haneditors::WakuDanmenCore core;

 private:
  bool result_ = false;
};
