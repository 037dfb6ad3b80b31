// The members of the cost component's output object that the reaction-body
// component calls. The cost component implements it; the main program hands
// the object to clsHanryoku::clsGaisan, so this component never links the
// cost component.
#pragma once

#include <cstdint>

namespace hancalc {

class IHanGaisan {
 public:
  virtual ~IHanGaisan() = default;
  // Reads the hand-off file and shows the cost summary (modal).
  virtual void Soukatsu_Show_fromHan() = 0;
  virtual void TankaUragome_Show_fromHan(int16_t& index) = 0;
  virtual void SekouryouUragome_Show_fromHan(int16_t& index) = 0;
  // The note on the registered backfill unit prices (modal); nothing where
  // the cost component has no windows.
  virtual void UragomeTankaNote_Show_fromHan() {}
};

}  // namespace hancalc
