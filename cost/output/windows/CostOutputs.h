// The cost outputs the summary and the breakdown windows share: the printed
// report shown in the preview or printed directly, and the Word report
// behind the wait window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cost/anchor/clsAmount.h"

class QWidget;

namespace costout {

struct Request {
  std::shared_ptr<const clsAmountCol> col;
  int16_t EstyKind = 0;
  int16_t EstyTableType = 1;
  int16_t CurDan = 0;
  int16_t TotalDan = 0;
  int16_t CurRow = 0;
  std::string AncAtari;
  float ExchangeRate = 0;
  std::string Note;  // printed under every summary table: its total is incomplete
};

// The printed report, then the preview window; nothing is shown when the
// report failed (its message has been given).
void Preview(QWidget* owner, const Request& r);
// The printed report, then printed through a hidden viewer on the owner; a
// failure is reported, a cancelled print dialog is not.
void DirectPrint(QWidget* owner, const Request& r);
// The Word report behind the wait window, whose cancel stops it. busy(true)
// before, busy(false) after. True when the user broke it off (the owner is
// then brought to the front).
bool Word(QWidget* owner, const Request& r, const std::function<void(bool)>& busy);

// One output by how: 0 Word, 1 preview, 2 direct print.
void Run(QWidget* owner, int how, const Request& r, const std::function<void(bool)>& busy);

// The busy state of a window during a Word output: its frame of controls
// disabled and the hourglass shown.
void SetBusy(QWidget* frame, bool& flag, bool busy);

// Runs when the wait window of a Word output has been shown (tests press
// its cancel from here with PressWordCancel).
void SetWaitShownHook(std::function<void()> onShown);
void PressWordCancel();

}  // namespace costout
