#include "MainEXE/drawing/CaseAnnotations.h"

#include <string>

#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"
#include "reaction/report/out/ReportOut.h"

namespace cadent {

void AddRowDimensions(const CadSheetState& s, CadEntityLists& l, const typZahyou& E, const typZahyou& F,
                      const typZahyou& T, double alpha) {
  if (!l.CadSizeLineList) return;
  const struct {
    const typZahyou& from;
    const typZahyou& to;
    double dist;
  } dims[3] = {{E, F, 0.8}, {F, T, 0.8}, {E, T, 1.4}};
  for (const auto& d : dims) {
    auto i = l.CadSizeLineList->AddNew();
    i->x1 = d.from.X;
    i->y1 = d.from.Y;
    i->x2 = d.to.X;
    i->y2 = d.to.Y;
    i->Dist = d.dist;
    i->Angle = alpha;
    i->LayerNo = s.CADLayerNo[kItemLeader];
    i->lineType = s.CADLayerLineType[kItemLeader];
  }
}

void AddCaseAnnotations(const CadSheetState& s, CadEntityLists& l, const CaseAnnotationInput& in) {
  const size_t n = in.heads.size();
  const int16_t layer = s.CADLayerNo[kItemLeader];
  for (size_t R = 0; R < n; ++R) {
    const typZahyou P = in.heads[R];
    const double free = R < in.freeLens.size() ? in.freeLens[R] : 0;
    const typZahyou N = MathModule::GetPolarPoint(P, -in.phi, in.La + free - in.K + 0.3);
    if (l.CadFontList) {
      auto t = l.CadFontList->AddNew();
      t->x = N.X;
      t->Y = N.Y;
      t->StringValue = std::to_string(R + 1);
      t->TextAlign = in.slopeFlag == 0 ? 16 : 18;
      t->LayerNo = layer;
      t->lineType = s.CADLayerLineType[kItemLeader];
    }
    const typLine seg{N.X, N.Y, P.X, P.Y};
    auto A = [&](double d) { return MathModule::GetPointAlongLine(seg, d); };
    if (R == 0 && l.CadAngleList) {
      auto m = l.CadAngleList->AddNew();
      const typZahyou V = A(-1.0);
      m->x = V.X;
      m->Y = V.Y;
      const typZahyou top = A(-1.5), bottom = A(-4.0);
      if (in.slopeFlag == 0) {
        m->TopLeftX = top.X, m->TopLeftY = top.Y;
        m->TopRightX = V.X + 0.5, m->TopRightY = V.Y;
        m->BottomLeftX = bottom.X, m->BottomLeftY = bottom.Y;
        m->BottomRightX = V.X + 3.0, m->BottomRightY = V.Y;
        m->TextAlign = 0;
      } else {
        m->TopLeftX = V.X - 0.5, m->TopLeftY = V.Y;
        m->TopRightX = top.X, m->TopRightY = top.Y;
        m->BottomLeftX = V.X - 3.0, m->BottomLeftY = V.Y;
        m->BottomRightX = bottom.X, m->BottomRightY = bottom.Y;
        m->TextAlign = 2;
      }
      m->LayerNo = layer;
      m->lineType = -1;
      m->AngleValue = vb::Format(in.alpha, "0.0") + "°";
    }
    const bool leader = n == 1 ? R == 0 : R == n - 1;
    if (leader && l.CadArrowList) {
      auto a = l.CadArrowList->AddNew();
      const typZahyou X = A(-0.8);
      a->x = X.X;
      a->Y = X.Y;
      a->offsetX = 3.0;
      a->offsetY = n == 1 ? 4.0 : 2.0;
      a->TextAlignV = 1;
      a->TextAlignH = in.slopeFlag == 0 ? 1 : 0;
      a->LayerNo = layer;
      a->StringValue1 = in.kouzai + "  " + in.method + " (" + in.tendon + ")";
      a->StringValue2 = "Td = " + vb::Format(in.td, "0.0") + " " + hanreport::UnitLabel("tf／本", s.unit) + "、ctc = " +
                        vb::Format(in.a, "0.00") + " m";
    }
  }
}

}  // namespace cadent
