/*
 * Passes each call on to the wrapped h_ and returns its result unchanged, so no calculation or
 * state of its own is added here. The non-const h and r go through by reference, so what h_ writes
 * to them reaches the caller.
 */
#include "MainEXE/autolayout/HanSelection.h"
#include "reaction/facade/clsHanryoku.h"

namespace autolayout {

int16_t ClsHanryokuComponent::HanType() { return h_.HanType(); }
void ClsHanryokuComponent::HanData(const typHanInf& v) { h_.HanData(v); }
typHanAutoN ClsHanryokuComponent::ExecCalcAN(typHanInf& h, const typHan2Inf& h2, typHanAutoN& r, DataContener& c) {
  return h_.ExecCalcAN(h, h2, r, c);
}
typHanAutoH ClsHanryokuComponent::ExecCalcAH(typHanInf& h, const typHan2Inf& h2, typHanAutoH& r, DataContener& c) {
  return h_.ExecCalcAH(h, h2, r, c);
}
typHanAutoJ ClsHanryokuComponent::ExecCalcAJ(typHanInf& h, const typHan2Inf& h2, typHanAutoJ& r, DataContener& c) {
  return h_.ExecCalcAJ(h, h2, r, c);
}
typHanAutoR ClsHanryokuComponent::ExecCalcAR(typHanInf& h, const typHan2Inf& h2, typHanAutoR& r, DataContener& c) {
  return h_.ExecCalcAR(h, h2, r, c);
}
// Unlike the other calculations, this one takes h2 non-const.
typHanAutoG ClsHanryokuComponent::ExecCalcAG(typHanInf& h, typHan2Inf& h2, typHanAutoG& r) {
  return h_.ExecCalcAG(h, h2, r);
}
typHanAuto2 ClsHanryokuComponent::ExecCalcA2(typHanInf& h, const typHan2Inf& h2, typHanAuto2& r) {
  return h_.ExecCalcA2(h, h2, r);
}

}  // namespace autolayout
