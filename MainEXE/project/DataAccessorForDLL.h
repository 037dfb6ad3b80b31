// The executable's call-back object for the anchor component. It holds no
// data; the two operations reach the cost hand-off and the anchor
// component's kept free lengths through the handlers that those parts
// install at start-up (an operation without a handler does nothing).
#pragma once

#include <functional>

#include "anchor/calc/IMainDataAccessor.h"

class DataAccessorForDLL : public IMainDataAccessor {
 public:
  // The program's one instance, created on first use.
  static DataAccessorForDLL& Instance();

  void ClearSakkouTyo() override;
  void ClearFreeLength() override;

  // Clears the drilling lengths of the cost estimate's anchor-condition list.
  void SetClearSakkouTyoHandler(std::function<void()> h) { clearSakkouTyo_ = std::move(h); }
  // Empties the anchor component's kept free lengths.
  void SetClearFreeLengthHandler(std::function<void()> h) { clearFreeLength_ = std::move(h); }
  // Whether the parts have installed their handlers.
  bool HasClearSakkouTyoHandler() const { return static_cast<bool>(clearSakkouTyo_); }
  bool HasClearFreeLengthHandler() const { return static_cast<bool>(clearFreeLength_); }

 private:
  std::function<void()> clearSakkouTyo_;
  std::function<void()> clearFreeLength_;
};
