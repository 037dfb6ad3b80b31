// The CAD import's exports: the settings every later import is set up with,
// and the import itself, whose dialog the host shows. What the dialog
// confirms becomes the shapes of a fresh model.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/vb.h"
#include "slopereader/Brenik11.h"
#include "slopereader/ReaderModel.h"
#include "slopereader/SlideShape.h"

namespace {

using namespace brenik::reader;

constexpr int kRoles = 5;
// A role's shape kind is its number.
constexpr BrenikLong kRoleSlip = 3;
constexpr double kNoLimit = 9e32;

// Kept for the life of the library; no session touches them.
struct CadSettings {
  std::string defaultExt;
  std::array<std::string, kRoles> captions;
  double xMin = -kNoLimit, xMax = kNoLimit, yMin = -kNoLimit, yMax = kNoLimit;
  BrenikLong priority = 0;
  CadSettings() {
    const char* utf8[kRoles] = {"地形", "地層", "水位", "すべり面", "原地形"};
    for (int i = 0; i < kRoles; ++i) captions[static_cast<size_t>(i)] = vb::ToCP932(utf8[i]);
  }
};

CadSettings& Settings() {
  static CadSettings s;
  return s;
}

std::string Text(const char* s) { return s ? s : ""; }

struct Line {
  BrenikLong role = 0;
  std::vector<double> x, y;
  std::vector<uint32_t> style;
};

// What the host hands back during one call.
struct Answer {
  std::vector<Line> lines;
};

void AddLine(void* context, BrenikLong role, BrenikLong n, const double* x, const double* y, const BrenikLong* style) {
  if (!context || role < 0 || role >= kRoles || n < 0 || (n > 0 && (!x || !y))) return;
  Line l;
  l.role = role;
  l.x.assign(x, x + n);
  l.y.assign(y, y + n);
  l.style.assign(static_cast<size_t>(n), 0);
  if (style && role == kRoleSlip)
    for (BrenikLong i = 0; i < n; ++i) l.style[static_cast<size_t>(i)] = static_cast<uint32_t>(style[i]);
  static_cast<Answer*>(context)->lines.push_back(std::move(l));
}

void SetModelBottom(void* context, double bottom) {
  if (context) Model().modelBottom = bottom;
}

// The slip surface into the condition list, active in the current case, and
// its draw points as Brenik_SetSlideShape would make them.
void AddSlip(const Line& l) {
  ReaderModel& m = Model();
  brenik::Shape s;
  s.pts.resize(l.x.size());
  for (size_t i = 0; i < l.x.size(); ++i) s.pts[i] = {l.x[i], l.y[i]};
  s.style = l.style;
  auto& slips = m.doc.shapes[static_cast<size_t>(kRoleSlip)];
  const bool first = slips.empty();
  slips.push_back(std::move(s));
  if (brenik::Case* c = CaseForShapes()) SetActive(*c, kRoleSlip, 0);
  if (!first) return;
  const std::vector<int32_t> st(l.style.begin(), l.style.end());
  m.slide = std::make_unique<std::vector<brenik::DrawPoint>>(brenik::ExpandSlide(l.x, l.y, st));
}

}  // namespace

extern "C" {

BrenikLong Brenik_OpenCadFile(const char* path, BrenikLong showTerrain, BrenikLong showStrata, BrenikLong showWater,
                              BrenikLong showSlip, BrenikLong showOriginal, BrenikLong offerSxfStep,
                              BrenikLong offerDwg, BrenikLong showBottom, BrenikLong controlFlag,
                              BrenikLong roundTo3) {
  ReaderModel& m = Model();
  if (!m.session || !m.host || !m.host->CadInsert) return 0;
  const typBrenikHost host = *m.host;
  const CadSettings& set = Settings();
  const std::string initialPath = Text(path);
  auto flag = [](BrenikLong f) -> BrenikLong { return f != 0 ? 1 : 0; };
  typBrenikCadRequest r{};
  r.initialPath = initialPath.c_str();
  r.defaultExt = set.defaultExt.c_str();
  for (int i = 0; i < kRoles; ++i) r.captions[i] = set.captions[static_cast<size_t>(i)].c_str();
  const BrenikLong shown[kRoles] = {showTerrain, showStrata, showWater, showSlip, showOriginal};
  for (int i = 0; i < kRoles; ++i) r.roleShown[i] = flag(shown[i]);
  r.offerSxfStep = flag(offerSxfStep);
  r.offerDwg = flag(offerDwg);
  r.showBottom = flag(showBottom);
  r.controlFlag = controlFlag;
  r.roundTo3 = flag(roundTo3);
  r.priorityLayer = set.priority;
  r.xMin = set.xMin, r.xMax = set.xMax, r.yMin = set.yMin, r.yMax = set.yMax;
  r.modelBottom = m.modelBottom;
  Answer answer;
  const typBrenikCadSink sink{&answer, AddLine, SetModelBottom};
  if (host.CadInsert(host.context, &r, &sink) != 1) return 0;

  // A fresh model with the confirmed lines, role by role.
  Brenik_Init();
  std::stable_sort(answer.lines.begin(), answer.lines.end(),
                   [](const Line& a, const Line& b) { return a.role < b.role; });
  for (const Line& l : answer.lines) {
    if (l.role == kRoleSlip) AddSlip(l);
    else Brenik_AddShape(l.role, static_cast<BrenikLong>(l.x.size()), l.x.data(), l.y.data());
  }
  return 1;
}

void Brenik_SetDefaultExt(const char* ext) { Settings().defaultExt = Text(ext); }

void Brenik_SetLayerName(const char* terrain, const char* strata, const char* water, const char* slip,
                         const char* original) {
  const char* names[kRoles] = {terrain, strata, water, slip, original};
  for (int i = 0; i < kRoles; ++i) Settings().captions[static_cast<size_t>(i)] = Text(names[i]);
}

void Brenik_SetLimit(double x1, double x2, double y1, double y2) {
  CadSettings& s = Settings();
  s.xMin = std::min(x1, x2), s.xMax = std::max(x1, x2);
  s.yMin = std::min(y1, y2), s.yMax = std::max(y1, y2);
}

void Brenik_SetProiorityLayer(BrenikLong layer) { Settings().priority = layer; }

}  // extern "C"
