// The output facade as the reaction-body component sees it: the executable
// hands one of these, over its start-up output object, to
// clsHanryoku::clsGaisan. Before each request the held choices are taken
// afresh from the project, so the summary and the backfill views always work
// on the cost files chosen at that moment.
#pragma once

#include <functional>

#include "cost/TesselApi.h"
#include "cost/facade/clsFrmOut.h"
#include "reaction/facade/IHanGaisan.h"

class TESSEL_API HanGaisanLink final : public hancalc::IHanGaisan {
 public:
  using ChoiceSource = std::function<typCOND_CHOICE()>;
  // out must outlive the link; without a source the held choices stay as set.
  explicit HanGaisanLink(clsFrmOut& out, ChoiceSource choices = {}) : out_(out), choices_(std::move(choices)) {}

  void Soukatsu_Show_fromHan() override;
  void TankaUragome_Show_fromHan(int16_t& index) override;
  void SekouryouUragome_Show_fromHan(int16_t& index) override;
  void UragomeTankaNote_Show_fromHan() override;

 private:
  void Refresh() {
    if (choices_) out_.SetChoice(choices_());
  }
  clsFrmOut& out_;
  ChoiceSource choices_;
};
