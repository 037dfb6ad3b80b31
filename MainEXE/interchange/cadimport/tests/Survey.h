// The survey drawing of the CAD import tests, written by ezdxf
// (makesurvey.py, millimetres) or by our own writer (metres), and the lines
// worked out by hand that the import must give.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace surveytest {

// The file ezdxf writes, or nothing when no python with ezdxf is here.
inline std::optional<std::string> EzdxfSurvey(const std::filesystem::path& dir) {
  const std::string py = testsupport::EzdxfPython();
  if (py.empty()) return std::nullopt;
  const std::string out = (dir / "survey_ezdxf.dxf").string();
  const std::string script = (testsupport::SourceDir() / "MainEXE/interchange/cadimport/tests/makesurvey.py").string();
  if (std::system((py + " '" + script + "' '" + out + "' 2>/dev/null").c_str()) != 0) return std::nullopt;
  return out;
}

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kArcStart = 236.30993247402023, kArcEnd = 326.30993247402023, kRadius = 18.02775637731995;

// The same drawing through the CAD control, in metres.
inline std::string OurSurvey(const std::filesystem::path& dir) {
  cad::CadControl c;
  c.NewDrawing();
  const char* names[] = {"GL", "STRATA", "WATER", "SLIP", "ORIG", "NOTE"};
  for (int i = 0; i < 6; ++i) c.AddLayer(static_cast<int16_t>(i), names[i], names[i]);
  auto line = [&](int layer, std::vector<cad::Point> pts) {
    c.SetPropLayer(static_cast<int16_t>(layer));
    c.CreateLine();
    for (auto p : pts) c.AddPoint(p.x, p.y);
    c.EntryShape();
  };
  line(0, {{0, 30}, {20, 30}, {40, 10}, {70, 10}});
  line(0, {{0, 0}, {1, 0}});
  line(1, {{0, 25}, {70, 5}});
  line(1, {{0, 20}, {70, 0}});
  line(2, {{0, 22}, {70, 8}});
  c.SetPropLayer(3);
  c.CreateArc(40, 30, kRadius, kArcStart * kDeg, kArcEnd * kDeg);
  c.EntryShape();
  // The bulge -0.2 over the chord (55,20)-(65,10): sagitta 0.2 x 14.142 / 2
  // to the left of the chord, the arc's middle at (61, 16).
  line(3, {{55, 20}, {61, 16}, {65, 10}, {70, 10}});
  c.Model().shapes.back().ints = {0};
  line(3, {{30, 15}, {10, 30}});
  line(4, {{0, 31}, {70, 11}});
  c.SetPropLayer(5);
  c.CreateText("測点 No.1", 1, 1, 2.5, 2.5, 0, 0, 0);
  c.EntryShape();
  c.SetDxfUnitScale(1000);
  const std::string out = (dir / "survey_ours.dxf").string();
  cad::WriteDxf(c.Model(), out);
  return out;
}

struct Pt {
  double x, y;
};

// The slip surface as imported at factor 1: the line reversed, the arc
// (its start on the line's end), the bulged polyline.
inline std::vector<Pt> SlipPoints() {
  const double m = (kArcStart + kArcEnd) / 2 * kDeg;
  return {{10, 30}, {30, 15}, {40 + kRadius * std::cos(m), 30 + kRadius * std::sin(m)}, {55, 20}, {61, 16}, {65, 10}, {70, 10}};
}
inline std::vector<int> SlipStyles() { return {0, 1, 0, 1, 0, 0, 0}; }

}  // namespace surveytest
