/*
 * Turns a calculated frame into the named text, integer and boolean values of a drawing data
 * object. Two builders reduce either the allowable-stress choice or the limit-state candidate to
 * one common FrameReinforcement, and FillFrameDrawing writes that together with the record's spans
 * and section. No state is kept between calls, so the caller only has to pick the builder that
 * matches its result. The filler reads back two values it has just set, so the order of its Set
 * calls matters.
 */
#include "reaction/results/core/FrameDrawing.h"

#include <cmath>

#include "platform/vb/vb.h"
#include "reaction/design/HanDesign.h"

namespace hanresults {

namespace {
std::string Plain(double v) { return vb::CStr(v); }
}  // namespace

FrameReinforcement AllowableReinforcement(const typHanInf& h, const typPrnHari& chosen,
                                          const CDataStirrupRange& stirrups, const basKikaku::KikakuTables& t) {
  FrameReinforcement r;
  r.Bar = chosen.TekkinName;
  // Catalogue rows count from 1. A name that is not found leaves the diameter 0, which then also
  // enters the placement width and the development length below.
  for (size_t i = 1; i < t.KoIkeiTable.size(); ++i)
    if (t.KoIkeiTable[i].Yobikei == r.Bar) {
      r.BarDiameter = t.KoIkeiTable[i].Phai;
      break;
    }
  r.Count = chosen.TekkinNum;
  r.HasStirrup = !chosen.StirrupName.empty();
  r.Stirrup = chosen.StirrupName;
  // The last two characters of the name are the diameter: "D13" gives 13. The length test keeps
  // size() - 2 from wrapping round on a shorter name, which gives 0.
  r.StirrupDiameter = r.Stirrup.size() >= 2 ? static_cast<int32_t>(vb::Val(r.Stirrup.substr(r.Stirrup.size() - 2))) : 0;
  r.Spacing = chosen.StirrupPitch == 0 ? std::string() : vb::CStr(int32_t{chosen.StirrupPitch});
  if (stirrups.IndexTekkin >= 1 && static_cast<size_t>(stirrups.IndexTekkin) < t.KoIkeiTable.size())
    r.CoverStirrup = t.KoIkeiTable[static_cast<size_t>(stirrups.IndexTekkin)].Phai;
  // Type 0 takes the stored width as it is. Otherwise the side distance is taken off twice and one
  // bar diameter added: 500 wide, 70 each side and a 16 mm bar give 500 - 140 + 16 = 376.
  r.PlacementWidth = h.Type_CalcHaitiLen == 0
                         ? h.HaitiLenKeijyou[1][1]
                         : static_cast<double>(h.DanmenKeijou[1][1]) - 2.0 * h.HaitiLenKeijyou[2][1] + r.BarDiameter;
  r.Development = vb::CStr(hancalc::CalcTeityakuLen(h, static_cast<float>(r.BarDiameter)));
  return r;
}

FrameReinforcement LimitStateReinforcement(const CResSeinouItem& item, const CDataStirrupRange& stirrups) {
  FrameReinforcement r;
  const CResTekkinInf& tk = *item.ResTekkinInf;
  // Name and diameter are asked for only with an index from 1 to 12; otherwise the bar stays empty
  // with diameter 0.
  const bool sized = tk.YobikeiIndex >= 1 && tk.YobikeiIndex <= 12;
  r.Bar = sized ? tk.Yobikei() : std::string();
  r.BarDiameter = sized ? tk.Phai() : 0;
  // Here and below, a "not entered" marker becomes 0 or an empty text, so that the marker number
  // itself never reaches the drawing.
  r.Count = tk.n == vb::kNotEnteredInt ? 0 : tk.n;
  r.HasStirrup = vb::FromBool16(stirrups.IsSelect);
  const CResStirrupInf& s = *item.ResStirrupInf;
  r.Stirrup = s.Yobikei;
  r.StirrupDiameter = s.Phaiw == vb::kNotEnteredSng ? 0 : vb::CInt(s.Phaiw);
  r.Spacing = s.s == vb::kNotEnteredSng ? std::string() : vb::CStr(s.s);
  r.CoverStirrup = s.Phaiw == vb::kNotEnteredSng ? 0 : s.Phaiw;
  r.PlacementWidth = tk.HaitiLen == vb::kNotEnteredSng ? 0 : tk.HaitiLen;
  r.Development = item.ResTugite->ld == vb::kNotEnteredSng ? std::string() : vb::CStr(item.ResTugite->ld);
  return r;
}

void FillFrameDrawing(selvo::SelvoData& d, const typHanInf& h, const CDataDanmenCommon& common,
                      const FrameReinforcement& r) {
  const auto& w = h.WakuKeijou;
  // A direction with no spans gives an empty text, not "0". The length comes from row 2 when
  // Kouzou is 0 and from row 5 otherwise.
  auto span = [&](int k) {
    if (w[1][static_cast<size_t>(k)] == 0) return std::string();
    return vb::CStr(h.Kouzou == 0 ? w[2][static_cast<size_t>(k)] : w[5][static_cast<size_t>(k)]);
  };
  const size_t dir = h.Buntan == 2 ? 2 : 1;
  d.SetText("SpanY", span(2));
  d.SetText("SpanX", span(1));
  d.SetText("Width", vb::CStr(h.DanmenKeijou[1][dir]));
  d.SetText("Height", vb::CStr(h.DanmenKeijou[2][dir]));
  d.SetText("Depth", vb::CStr(h.DanmenKeijou[3][dir]));
  d.SetText("HoleDiameter", vb::CStr(h.Shiatsu[1][3]));
  if (h.Type_Han == hantype::Genba) d.SetText("Material", "コンクリート");
  if (h.Type_Han == hantype::Fukituke) d.SetText("Material", "吹付" + h.FukitukeZai);
  d.SetText("ConcreteStrength", "f'ck=" + vb::CStr(h.Shiatsu[1][1]) + "N/mm2");
  d.SetText("MainBar", r.Bar);
  d.SetInteger("MainBarDiameter", vb::CInt(r.BarDiameter));
  d.SetText("MainBarCount", Plain(r.Count));
  // Clear spacing and diameter are Singles: their sum reads as one
  // ("40.9", not the Double of 15.9f).
  d.SetText("MainBarPitch", vb::CStr(common.SuiheiAki + static_cast<float>(r.BarDiameter)));
  d.SetBoolean("HasStirrup", r.HasStirrup);
  // The stirrup values follow the flag as the data object holds it; when it is false or absent
  // they are set to empty or 0, which overwrites what an earlier fill left.
  const bool has = d.Boolean("HasStirrup").value_or(false);
  d.SetText("Stirrup", has ? r.Stirrup : std::string());
  d.SetInteger("StirrupDiameter", has ? r.StirrupDiameter : 0);
  d.SetText("StirrupSpacing", has ? r.Spacing : std::string());
  // Read back from the text set above, so Width must be set before this line.
  const double width = vb::Val(d.Text("Width").value_or(""));
  const double s = has ? r.CoverStirrup : 0;
  // Half of what the bars and the stirrup on both sides leave, rounded down: width 500, stirrup 13
  // and placement 375 give (500 - 26 - 375) / 2 = 49.5, so 49.
  d.SetText("SideCover", Plain(std::floor((width - 2 * s - r.PlacementWidth) / 2)));
  d.SetText("DevelopmentLength", r.Development);
}

}  // namespace hanresults
