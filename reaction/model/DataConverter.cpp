#include "reaction/model/DataConverter.h"

namespace DataConverter {

std::shared_ptr<forms::SectionFrame> GenbaFrameToCtrlFrame(const CDataGenbaFrame& frame) {
  auto out = std::make_shared<forms::SectionFrame>();
  const CDataDanmenList& list = *frame.DanmenList;
  for (int32_t i = 1; i <= list.Count(); ++i) {
    const CDataDanmen& d = *list.item(static_cast<int16_t>(i));
    forms::SectionItem s;
    s.IsSelect = d.IsSelect != 0;
    s.b = d.b;
    s.h = d.h;
    s.d = d.d;
    s.HaitiLen = d.HaitiLen;
    s.ShinKaburi = d.ShinKaburi;
    s.TekkinIndexMin = d.TekkinRange->IndexMin;
    s.TekkinIndexMax = d.TekkinRange->IndexMax;
    s.TekkinMaxNum = d.TekkinRange->MaxNum;
    s.StirrupIsSelect = d.StirrupRange->IsSelect != 0;
    s.StirrupIndexTekkin = d.StirrupRange->IndexTekkin;
    s.StirrupNum = d.StirrupRange->num;
    s.StirrupMinLen = d.StirrupRange->MinLen;
    s.StirrupMaxLen = d.StirrupRange->MaxLen;
    out->Add(s);
  }
  out->MinKaburi = frame.DanmenCommon->MinKaburi;
  out->StirrupMarume = frame.DanmenCommon->StirrupMarume;
  out->SuiheiAki = frame.DanmenCommon->SuiheiAki;
  return out;
}

void CtrlFrameToGenbaFrame(const forms::SectionFrame& ctrlFrame, CDataGenbaFrame& frame) {
  // Booleans of the records are -1/0.
  auto b16 = [](bool v) -> int16_t { return v ? -1 : 0; };
  auto i16 = [](int32_t v) { return static_cast<int16_t>(v); };
  CDataDanmenList& list = *frame.DanmenList;
  for (int i = 1; i <= ctrlFrame.Count(); ++i) {
    const forms::SectionItem& s = ctrlFrame.Item(i);
    CDataDanmen& d = *list.item(static_cast<int16_t>(i));
    d.IsSelect = b16(s.IsSelect);
    d.b = s.b;
    d.h = s.h;
    d.d = s.d;
    d.HaitiLen = s.HaitiLen;
    d.ShinKaburi = s.ShinKaburi;
    d.TekkinRange->IndexMin = i16(s.TekkinIndexMin);
    d.TekkinRange->IndexMax = i16(s.TekkinIndexMax);
    d.TekkinRange->MaxNum = i16(s.TekkinMaxNum);
    d.StirrupRange->IsSelect = b16(s.StirrupIsSelect);
    d.StirrupRange->IndexTekkin = i16(s.StirrupIndexTekkin);
    d.StirrupRange->num = i16(s.StirrupNum);
    d.StirrupRange->MinLen = i16(s.StirrupMinLen);
    d.StirrupRange->MaxLen = i16(s.StirrupMaxLen);
  }
  frame.DanmenCommon->MinKaburi = ctrlFrame.MinKaburi;
  frame.DanmenCommon->StirrupMarume = ctrlFrame.StirrupMarume;
  frame.DanmenCommon->SuiheiAki = ctrlFrame.SuiheiAki;
}

}  // namespace DataConverter
