// The small beams of the sample's frame on a CAD sheet: a case of the
// sample run recalculated while a sheet is composed with small beams set,
// one beam of 200 x 200 between each two rows of a range; the picture
// shows the beams' sections and, drawn over it for the eye, their bands.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/CadSheet.h"
#include "common/geometry/MathModule.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace kobarisampletest {
struct KobariSample : Runner {};
}  // namespace kobarisampletest

using kobarisampletest::KobariSample;

TEST_F(KobariSample, BeamsBetweenTheRowsOfEachRangeOnTheSheet) {
  RunFlowStep2(Close);
  const auto& cases = autolayout::Results().run.cases;
  // A designed case of four rows whose frame was chosen.
  int k = -1;
  for (size_t i = 0; i < cases.size() && k < 0; ++i)
    if (cases[i].kekka.ErrNo == 0 && cases[i].hani && cases[i].m == 4) k = static_cast<int>(i);
  ASSERT_GE(k, 0);
  const int16_t typeHan = projectfile::Records().HanInf.Type_Han;
  ASSERT_TRUE(typeHan == 0 || typeHan == 1);  // a slope frame

  LayoutConditions& lc = layoutcond::State();
  lc.AutoCalcHanN.Kobari = 1;
  lc.AutoCalcHanN.KobariDanmen = 1;  // 200 x 200, thinner than the main beams
  lc.AutoCalcHanN.KobariSize = 200;
  cadent::CadSheetState& sheet = cadent::SheetState();
  const cadent::CadSheetState saved = sheet;
  sheet.CADSheetMode = true;
  sheet.CADLayerOutflag[cadent::kItemStructure] = 1;
  sheet.CADLayerNo[cadent::kItemStructure] = 8;
  cadent::NewLists();

  w->ALL_Redraw();
  draw::Drawing& d = w->vsDraw1->Surface();
  cadent::CadShapeRecorder cad;
  autolayout::RecalcResult r;
  ASSERT_TRUE(autolayoutwin::RecalcCase(k, d, basDrawAshiba::Transform().DrawScale, false, &cad, &r));
  sheet = saved;
  lc.AutoCalcHanN.Kobari = 0;
  ASSERT_TRUE(r.found);

  // The rows per range of the case: a range of n rows has n - 1 beams.
  int expected = 0;
  for (int16_t n : cases[static_cast<size_t>(k)].rangeRowCount)
    if (n > 1) expected += n - 1;
  ASSERT_GT(expected, 0);
  // A band goes from one frame outline to the next along the face: its
  // base and its top edge, closed, 0.2 m thick.
  const double bh = 0.2;
  std::vector<const cadent::CadShapeRecorder::Shape*> bands;
  for (const auto& s : cad.shapes) {
    const size_t n = s.points.size();
    if (n < 5 || n % 2 == 0) continue;
    const size_t m = (n - 1) / 2;  // base points
    const double side = MathModule::GetDistance(s.points[m - 1], s.points[m]);
    if (std::fabs(side - bh) < 1e-3 && MathModule::GetDistance(s.points[0], s.points[1]) > 2 * bh) bands.push_back(&s);
  }
  EXPECT_EQ(static_cast<int>(bands.size()), expected);

  // For the eye: the bands drawn over the case in green.
  d.SetPenColor(0x00A000);
  d.SetPenWidth(1.0);
  for (const auto* s : bands)
    for (size_t i = 0; i + 1 < s->points.size(); ++i)
      basDrawAshiba::DrawLine(d, s->points[i].X, s->points[i].Y, s->points[i + 1].X, s->points[i + 1].Y,
                              basDrawAshiba::Transform().DrawScale);
  w->vsDraw1->update();
  forms::InstallJapaneseFonts();
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "kobari_case.png"));
  // And the rows' faces close up: the window around the bands, 2 m wider.
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const auto* s : bands)
    for (const typZahyou& p : s->points) {
      x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
  const double side = std::max(x1 - x0, y1 - y0) + 4;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const auto& t = basDrawAshiba::Transform();
  draw::Drawing zoom = d;
  const double sign = d.ScaleHeight() < 0 ? -1 : 1;
  zoom.SetCoordinateWindow((cx - side / 2 - t.DrawOriginX) * t.DrawScale, side * t.DrawScale,
                           (cy - sign * side / 2 - t.DrawOriginY) * t.DrawScale, sign * side * t.DrawScale);
  EXPECT_TRUE(draw::SavePng(zoom, QString::fromStdString(testsupport::PicturePath("kobari_zoom.png").string()), 1200));
}
