// The CAD import's exports with a scripted host: what the dialog is set up
// with (the call's flags and the setters' settings), Cancel and the
// refusals leaving the model, and the confirmed lines read back as shapes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/vb/vb.h"
#include "slopereader/Brenik11.h"

namespace {
namespace cad_export_test {

namespace {

std::string J(const char* utf8) { return vb::ToCP932(utf8); }

struct SentLine {
  BrenikLong role;
  std::vector<double> x, y;
  std::vector<BrenikLong> style;  // empty: no codes given
};

// The dialog as a script: what it was asked, what it answers.
struct Dialog {
  int calls = 0;
  std::string path, ext;
  std::array<std::string, 5> captions;
  typBrenikCadRequest seen{};
  std::vector<SentLine> lines;  // handed over before the answer
  bool ok = true;
  double bottom = 0;
  bool setBottom = false;
};

typBrenikHost HostOf(Dialog& d) {
  typBrenikHost h{};
  h.context = &d;
  h.CadInsert = [](void* c, const typBrenikCadRequest* r, const typBrenikCadSink* sink) -> BrenikLong {
    auto& d = *static_cast<Dialog*>(c);
    ++d.calls;
    d.seen = *r;
    d.path = r->initialPath;
    d.ext = r->defaultExt;
    for (int i = 0; i < 5; ++i) d.captions[static_cast<size_t>(i)] = r->captions[i];
    for (const SentLine& l : d.lines)
      sink->AddLine(sink->context, l.role, static_cast<BrenikLong>(l.x.size()), l.x.data(), l.y.data(),
                    l.style.empty() ? nullptr : l.style.data());
    if (d.setBottom) sink->SetModelBottom(sink->context, d.bottom);
    return d.ok ? 1 : 0;
  };
  return h;
}

struct CadExports : ::testing::Test {
  Dialog d;
  typBrenikHost host{};
  void SetUp() override {
    host = HostOf(d);
    Brenik_SetHost(&host);
    Brenik_Init();
  }
  void TearDown() override {
    Brenik_Exit();
    Brenik_SetHost(nullptr);
    // The settings outlive sessions: back to those of a loaded library.
    Brenik_SetDefaultExt("");
    Brenik_SetLayerName(J("地形").c_str(), J("地層").c_str(), J("水位").c_str(), J("すべり面").c_str(),
                        J("原地形").c_str());
    Brenik_SetLimit(-9e32, 9e32, -9e32, 9e32);
    Brenik_SetProiorityLayer(0);
  }
  static BrenikLong Open(std::array<BrenikLong, 10> f, const char* path = "") {
    return Brenik_OpenCadFile(path, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
  }
};

TEST_F(CadExports, FlagsAndSettingsReachTheDialog) {
  d.ok = false;
  // As the executable calls it; then every flag as 1; then none.
  struct Row {
    std::array<BrenikLong, 10> flags;
    std::array<BrenikLong, 5> shown;
    BrenikLong sxf, dwg, bottom, control, round;
  };
  for (const Row& r : {Row{{-1, -1, 0, -1, 0, -1, -1, 0, -1, -1}, {1, 1, 0, 1, 0}, 1, 1, 0, -1, 1},
                       Row{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 1, 1, 1, 1, 1},
                       Row{{0, 0, 0, 0, 0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 0}, 0, 0, 0, 7, 0}}) {
    EXPECT_EQ(Open(r.flags, "start-folder"), 0);
    const typBrenikCadRequest& s = d.seen;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.roleShown[i], r.shown[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(s.offerSxfStep, r.sxf);
    EXPECT_EQ(s.offerDwg, r.dwg);
    EXPECT_EQ(s.showBottom, r.bottom);
    EXPECT_EQ(s.controlFlag, r.control) << "handed on unchanged";
    EXPECT_EQ(s.roundTo3, r.round);
  }
  EXPECT_EQ(d.calls, 3);
  EXPECT_EQ(d.path, "start-folder");
  // The settings of a loaded library.
  EXPECT_EQ(d.ext, "");
  EXPECT_EQ(d.captions, (std::array<std::string, 5>{J("地形"), J("地層"), J("水位"), J("すべり面"), J("原地形")}));
  EXPECT_EQ(d.seen.xMin, -9e32);
  EXPECT_EQ(d.seen.xMax, 9e32);
  EXPECT_EQ(d.seen.yMin, -9e32);
  EXPECT_EQ(d.seen.yMax, 9e32);
  EXPECT_EQ(d.seen.priorityLayer, 0);

  // Set once, kept for every later call, across sessions.
  Brenik_SetDefaultExt("dxf");
  Brenik_SetLayerName(J("現況").c_str(), "B", "", nullptr, "E");
  Brenik_SetLimit(10, 0, 5, 5);
  Brenik_SetProiorityLayer(2);
  Brenik_Exit();
  Brenik_Init();
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  EXPECT_EQ(d.path, "");
  EXPECT_EQ(d.ext, "dxf");
  EXPECT_EQ(d.captions, (std::array<std::string, 5>{J("現況"), "B", "", "", "E"}));
  EXPECT_EQ(d.seen.xMin, 0);
  EXPECT_EQ(d.seen.xMax, 10);
  EXPECT_EQ(d.seen.yMin, 5);
  EXPECT_EQ(d.seen.yMax, 5);
  EXPECT_EQ(d.seen.priorityLayer, 2);
  Brenik_SetLimit(-3, 4, 9, -1);
  Brenik_SetProiorityLayer(9);  // the dialog takes it as 0
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  EXPECT_EQ(d.seen.xMin, -3);
  EXPECT_EQ(d.seen.xMax, 4);
  EXPECT_EQ(d.seen.yMin, -1);
  EXPECT_EQ(d.seen.yMax, 9);
  EXPECT_EQ(d.seen.priorityLayer, 9);
}

TEST_F(CadExports, CancelAndRefusalsLeaveTheModel) {
  const double x[2] = {0, 10}, y[2] = {5, 5};
  ASSERT_EQ(Brenik_AddShape(0, 2, x, y), 0);  // what the session held before
  // Lines handed over before a Cancel are dropped; the bottom is kept.
  d.lines = {{0, {1, 2}, {3, 4}, {}}};
  d.ok = false;
  d.setBottom = true;
  d.bottom = -12.5;
  EXPECT_EQ(Open({-1, -1, 0, -1, 0, -1, -1, 0, -1, -1}), 0);
  EXPECT_EQ(Brenik_GetModelBottom(), -12.5);
  double rx[4], ry[4];
  ASSERT_EQ(Brenik_GetCoordinats(0, 0, rx, ry, nullptr, 4), 2);
  EXPECT_EQ(rx[1], 10);
  // The dialog is given the bottom as it stands.
  d.setBottom = false;
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  EXPECT_EQ(d.seen.modelBottom, -12.5);
  // Without a host's dialog, without a host, without a session: 0, no dialog.
  const int before = d.calls;
  typBrenikHost none{};
  Brenik_SetHost(&none);
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  Brenik_SetHost(nullptr);
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  Brenik_SetHost(&host);
  Brenik_Exit();
  d.ok = true;
  EXPECT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0);
  EXPECT_EQ(d.calls, before);
  Brenik_Init();
  EXPECT_EQ(Brenik_GetModelBottom(), -12.5) << "no session resets it";
}

TEST_F(CadExports, ConfirmedLinesBecomeTheShapesOfAFreshModel) {
  const double x[2] = {0, 10}, y[2] = {5, 5};
  Brenik_AddShape(1, 2, x, y);
  Brenik_SetSlideShape(2, x, y, nullptr);
  // Handed over in any order; the model takes them role by role. The slip
  // surface runs straight to (-10, 0), then on the three-point arc through
  // (0, -10) to (10, 0), centre (0, 0) and radius 10.
  d.lines = {
      {4, {0, 50}, {31, 11}, {}},
      {1, {0, 70}, {25, 5}, {}},
      {0, {0, 20, 40, 70}, {30, 30, 10, 10}, {}},
      {3, {-20, -10, 0, 10}, {0, 0, -10, 0}, {0, 1, 0, 0}},
      {1, {0, 70}, {20, 0}, {9, 9}},  // codes of a line that is no slip surface are not kept
      {2, {0, 70}, {22, 8}, {}},
      {7, {0}, {0}, {}},  // no such role
  };
  d.setBottom = true;
  d.bottom = -4;
  ASSERT_EQ(Open({-1, -1, 0, -1, 0, -1, -1, 0, -1, -1}), 1);
  EXPECT_EQ(Brenik_GetModelBottom(), -4);
  EXPECT_EQ(Brenik_GetShapeCount(0), 1);
  EXPECT_EQ(Brenik_GetShapeCount(1), 2) << "the stratum line of before is gone";
  EXPECT_EQ(Brenik_GetShapeCount(2), 1);
  EXPECT_EQ(Brenik_GetShapeCount(3), 1);
  EXPECT_EQ(Brenik_GetShapeCount(4), 1);
  double rx[8], ry[8];
  BrenikLong st[8];
  ASSERT_EQ(Brenik_GetCoordinats(0, 0, rx, ry, nullptr, 8), 4);
  EXPECT_EQ(rx[2], 40);
  EXPECT_EQ(ry[2], 10);
  ASSERT_EQ(Brenik_GetCoordinats(1, 1, rx, ry, st, 8), 2);
  EXPECT_EQ(ry[0], 20);
  char name[32];
  ASSERT_EQ(Brenik_GetShapeName(1, 0, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), J("地層境界"));
  ASSERT_EQ(Brenik_GetCoordinats(2, 0, rx, ry, nullptr, 8), 2);
  EXPECT_EQ(ry[1], 8);
  ASSERT_EQ(Brenik_GetCoordinats(4, 0, rx, ry, nullptr, 8), 2);
  EXPECT_EQ(ry[0], 31);
  std::memset(st, 0x7F, sizeof st);
  ASSERT_EQ(Brenik_GetCoordinats(3, 0, rx, ry, st, 8), 4);
  EXPECT_EQ((std::vector<BrenikLong>(st, st + 4)), (std::vector<BrenikLong>{0, 1, 0, 0}));
  EXPECT_EQ(ry[2], -10);
  // Its draw points: the arc's middle point is not one of them.
  ASSERT_EQ(Brenik_GetSlidePointsCount(), 3);
  double px = 0, py = 0;
  BrenikLong isArc = 0;
  typBrenikArc arc{};
  ASSERT_EQ(Brenik_GetSlidePoint(1, &px, &py, &isArc, &arc), 1);
  EXPECT_EQ(px, -10);
  EXPECT_EQ(isArc, 1);
  EXPECT_NEAR(arc.centerX, 0, 1e-9);
  EXPECT_NEAR(arc.centerY, 0, 1e-9);
  EXPECT_NEAR(arc.radius, 10, 1e-9);
  ASSERT_EQ(Brenik_GetSlidePoint(2, &px, &py, &isArc, &arc), 1);
  EXPECT_EQ(px, 10);
  EXPECT_EQ(isArc, 0);

  // OK with nothing chosen: an empty model without a case.
  d.lines.clear();
  ASSERT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 1);
  EXPECT_EQ(Brenik_GetShapeCount(0), -1);
  EXPECT_EQ(Brenik_GetCoordinats(3, 0, rx, ry, st, 8), -1);
  EXPECT_EQ(Brenik_GetSlidePointsCount(), -1);
  // Only a slip surface: case 0 holds it and no terrain.
  d.lines = {{3, {0, 10}, {10, 0}, {}}};
  ASSERT_EQ(Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 1);
  EXPECT_EQ(Brenik_GetShapeCount(0), 0);
  EXPECT_EQ(Brenik_GetCoordinats(3, 0, rx, ry, st, 8), 2);
  EXPECT_EQ(st[0], 0);
  EXPECT_EQ(Brenik_GetSlidePointsCount(), 2);
}

}  // namespace

}  // namespace cad_export_test
}  // namespace
