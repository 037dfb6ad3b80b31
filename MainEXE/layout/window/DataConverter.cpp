#include "MainEXE/layout/window/DataConverter.h"

namespace autocalframes {

std::shared_ptr<forms::SectionFrame> GenbaFrameToCtrlFrame(const CDataGenbaFrame& frame) {
  auto out = std::make_shared<forms::SectionFrame>();
  if (frame.DanmenCommon) {
    out->MinKaburi = frame.DanmenCommon->MinKaburi;
    out->SuiheiAki = frame.DanmenCommon->SuiheiAki;
    out->StirrupMarume = frame.DanmenCommon->StirrupMarume;
  }
  if (!frame.DanmenList) return out;
  for (int32_t i = 1; i <= frame.DanmenList->Count(); ++i) {
    const CDataDanmen& d = *frame.DanmenList->item(static_cast<int16_t>(i));
    forms::SectionItem s;
    s.IsSelect = d.IsSelect != 0;
    s.b = d.b;
    s.h = d.h;
    s.d = d.d;
    s.HaitiLen = d.HaitiLen;
    s.ShinKaburi = d.ShinKaburi;
    if (d.TekkinRange) {
      s.TekkinIndexMin = d.TekkinRange->IndexMin;
      s.TekkinIndexMax = d.TekkinRange->IndexMax;
      s.TekkinMaxNum = d.TekkinRange->MaxNum;
    }
    if (d.StirrupRange) {
      s.StirrupIsSelect = d.StirrupRange->IsSelect != 0;
      s.StirrupIndexTekkin = d.StirrupRange->IndexTekkin;
      s.StirrupNum = d.StirrupRange->num;
      s.StirrupMinLen = d.StirrupRange->MinLen;
      s.StirrupMaxLen = d.StirrupRange->MaxLen;
    }
    out->Add(s);
  }
  return out;
}

namespace {
int16_t Narrow(int32_t v) {
  return v < INT16_MIN || v > INT16_MAX ? vb::kNotEnteredInt : static_cast<int16_t>(v);
}
}  // namespace

void CtrlFrameToGenbaFrame(const forms::SectionFrame& ctrl, CDataGenbaFrame& frame) {
  if (!frame.DanmenCommon) frame.DanmenCommon = std::make_shared<CDataDanmenCommon>();
  if (!frame.DanmenList) frame.DanmenList = std::make_shared<CDataDanmenList>();
  frame.DanmenCommon->MinKaburi = ctrl.MinKaburi;
  frame.DanmenCommon->SuiheiAki = ctrl.SuiheiAki;
  frame.DanmenCommon->StirrupMarume = ctrl.StirrupMarume;
  CDataDanmenList& list = *frame.DanmenList;
  while (list.Count() < ctrl.Count()) list.AddNew();
  if (list.Count() > ctrl.Count()) {
    auto fresh = std::make_shared<CDataDanmenList>();
    fresh->CheckValueType = list.CheckValueType;
    for (int32_t i = 1; i <= ctrl.Count(); ++i) fresh->Add(list.item(static_cast<int16_t>(i)));
    frame.DanmenList = fresh;
  }
  for (int i = 1; i <= ctrl.Count(); ++i) {
    const forms::SectionItem& s = ctrl.Item(i);
    CDataDanmen& d = *frame.DanmenList->item(static_cast<int16_t>(i));
    d.IsSelect = vb::ToBool16(s.IsSelect);
    d.b = s.b;
    d.h = s.h;
    d.d = s.d;
    d.HaitiLen = s.HaitiLen;
    d.ShinKaburi = s.ShinKaburi;
    if (!d.TekkinRange) d.TekkinRange = std::make_shared<CDataTekkinRange>();
    d.TekkinRange->IndexMin = Narrow(s.TekkinIndexMin);
    d.TekkinRange->IndexMax = Narrow(s.TekkinIndexMax);
    d.TekkinRange->MaxNum = Narrow(s.TekkinMaxNum);
    if (!d.StirrupRange) d.StirrupRange = std::make_shared<CDataStirrupRange>();
    d.StirrupRange->IsSelect = vb::ToBool16(s.StirrupIsSelect);
    d.StirrupRange->IndexTekkin = Narrow(s.StirrupIndexTekkin);
    d.StirrupRange->num = Narrow(s.StirrupNum);
    d.StirrupRange->MinLen = Narrow(s.StirrupMinLen);
    d.StirrupRange->MaxLen = Narrow(s.StirrupMaxLen);
  }
}

}  // namespace autocalframes
