// Redrawing the cross-section view of the automatic-calculation window: 23
// lines of 500 points each (with their point numbers) and 20 filled strata,
// as the display list the window builds and its painting into the view's
// pixels. The strata are recognised once before timing.
#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>
#include <cstdlib>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"
#include "platform/draw/DrawView.h"

namespace {

struct Section {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core{terrain::State(), layoutcond::State(), d};
  Section() {
    terrain::DataInit();
    layoutcond::DataInit();
    TerrainData& t = terrain::State();
    // A long slope over 500 m, its slip surface, anchorage ground and 20 strata below.
    auto line = [&](int l, double base, double amp) {
      for (int k = 0; k < 500; ++k) {
        const double x = k;
        t.TikeiZahyou[l][k] = {x, base + 0.25 * x + amp * std::sin(x / 23.0)};
      }
      t.TikeiZahyouCount[l] = 500;
    };
    line(0, 40, 3);
    line(1, 34, 2);
    line(2, 28, 2);
    for (int s = 0; s < 20; ++s) line(3 + s, 25 - 3.0 * s, 1.5);
    for (int i = 0; i < 20; ++i) {
      t.TisouDoshituNo[i] = static_cast<int16_t>(1 + i % 10);
      t.TisouColor[i] = 0x404040 + 0x0A0B0C * i;
      t.TisouName[i] = "層" + std::to_string(i + 1);
    }
    t.HyoujiHani = {0, 500, -40, 200, 1, 1, 10, 10, 50, 50};
    layoutcond::State().NoriHaniWork[0].Point = {300, 100};
    core.Set_DrawRange(t.HyoujiHani);
    core.Resize_DrawArea(720, 720);
    std::optional<terrain::coordinate_INPUTCore::Notice> n;
    built = core.Tisou_Ninshiki(d, true, &n);
  }
  int16_t built = 0;
};

Section& S() {
  static Section s;
  return s;
}

void Paint(const draw::Drawing& d, QImage& img) {
  img.fill(Qt::white);
  QPainter p(&img);
  draw::Paint(p, d);
}

void BM_CoordinateViewRedraw(benchmark::State& state) {
  Section& s = S();
  QImage img(720, 720, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s.core.ALL_Redraw();
    Paint(s.d, img);
    benchmark::DoNotOptimize(img.constBits());
  }
  state.counters["items"] = static_cast<double>(s.d.Items().size());
}
BENCHMARK(BM_CoordinateViewRedraw)->Unit(benchmark::kMillisecond);

void BM_StrataViewRedraw(benchmark::State& state) {
  Section& s = S();
  if (s.built < 20) state.SkipWithError("strata were not built");
  QImage img(720, 720, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s.core.Draw_TikeiPolygon(s.d);
    Paint(s.d, img);
    benchmark::DoNotOptimize(img.constBits());
  }
  state.counters["strata"] = terrain::State().TisouCount;
}
BENCHMARK(BM_StrataViewRedraw)->Unit(benchmark::kMillisecond);

void BM_CoordinateViewDisplayListOnly(benchmark::State& state) {
  Section& s = S();
  for (auto _ : state) {
    s.core.ALL_Redraw();
    benchmark::DoNotOptimize(s.d.Items().data());
  }
}
BENCHMARK(BM_CoordinateViewDisplayListOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
