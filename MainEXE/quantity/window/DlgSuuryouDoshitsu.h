// "土質の設定": before a quantity take-off from calculated anchors, the soil
// kinds of the cross-section are assigned to the five drilling soil classes
// of the ministry's tabulation form.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "MainEXE/quantity/core/DlgSuuryouDoshitsuCore.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/grid/Grid.h"

namespace suuryouwin {

class DlgSuuryouDoshitsu : public forms::ModalDialog {
  Q_OBJECT
 public:
  DlgSuuryouDoshitsu(const std::array<int16_t, 11>& table, const std::vector<typCOND_ANC>& anc, int16_t count,
                     QWidget* owner = nullptr);
  // Shows the anchor records 1..count; on "数量計算へ" the classes go into
  // table (entries 2..10) and the result is true. The records are not changed.
  static bool ShowForm(const std::vector<typCOND_ANC>& anc, int16_t count, std::array<int16_t, 11>& table,
                       QWidget* owner = nullptr);

  forms::Grid* SprdDoshitsu = nullptr;   // soil kind -> class
  forms::Grid* SprdSakukou = nullptr;    // drilling lengths per anchor
  forms::CommandButton* CmdDefault = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

  const suuryou::DlgSuuryouDoshitsuCore& Core() const { return core_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void ShowClasses();
  void ReadClasses();

  suuryou::DlgSuuryouDoshitsuCore core_;
};

}  // namespace suuryouwin
