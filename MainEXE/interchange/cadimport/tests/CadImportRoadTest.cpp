// The CAD import of the cross-section through the reader library, with the
// dialog scripted over the importer the request set up: what the request
// asks for, the survey's lines read back into the import buffer point by
// point, Cancel and an error in the dialog leaving the buffer, and at most
// 20 stratum lines; and the host's answer by itself against a recording sink.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/cadimport/CadImportRequest.h"
#include "MainEXE/interchange/cadimport/tests/Survey.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/vb/vb.h"

namespace {

using namespace cadimport;

// The scripted dialog of one test: HostOf's callback copies the importer into seen before act can
// change it, so a test can tell the request's settings from its own.
struct Script {
  std::unique_ptr<CadImporter> seen;  // the importer as the request set it up
  std::function<bool(CadImporter&, ImportResult&)> act;
};

// The host keeps a pointer to s, so s must outlive it. A test sets act before it reads; an empty
// act would throw inside AnswerRequest and look like a cancel.
typBrenikHost HostOf(Script& s) {
  typBrenikHost h{};
  h.context = &s;
  // The callback is a plain C function pointer, so the lambda captures nothing and finds its
  // Script through the context.
  h.CadInsert = [](void* c, const typBrenikCadRequest* r, const typBrenikCadSink* sink) -> BrenikLong {
    auto& s = *static_cast<Script*>(c);
    return AnswerRequest(*r, *sink, [&s](CadImporter& imp, ImportResult& res) {
      s.seen = std::make_unique<CadImporter>(imp);
      return s.act(imp, res);
    });
  };
  return h;
}

// The import buffer is module-wide state, so it is reset before and after each test; otherwise one
// test's lines or marker counts would show up in the next.
struct CadImportRoad : ::testing::Test {
  Script script;
  typBrenikHost host{};
  void SetUp() override {
    testsupport::OpenReaderLibrary();
    ASSERT_NE(tvekin::BrenikCad(), nullptr) << tvekin::LoadError();
    TvekIn::DataInit();
    // The context points at the fixture's own script, so an act assigned later in a test, or
    // replaced between two reads, is the one that runs.
    host = HostOf(script);
  }
  void TearDown() override { TvekIn::DataInit(); }
  // A wrong count ends only this helper, and the test goes on to the next line. The tolerance is
  // half of the 0.001 step the coordinates are rounded to.
  static void Expect(const TvekIn::InLine& in, const std::vector<surveytest::Pt>& want, const std::string& what) {
    ASSERT_EQ(in.Count, static_cast<int16_t>(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(in.X[i], want[i].x, 0.0005) << what << " " << i;
      EXPECT_NEAR(in.Y[i], want[i].y, 0.0005) << what << " " << i;
    }
  }
};

TEST_F(CadImportRoad, TheSurveyReachesTheBufferThroughTheReader) {
  testsupport::TempDir dir;
  std::vector<std::pair<std::string, std::string>> files = {{"ours", surveytest::OurSurvey(dir.Path())}};
  if (auto e = surveytest::EzdxfSurvey(dir.Path())) files.push_back({"ezdxf", *e});
  for (const auto& [who, path] : files) {
    SCOPED_TRACE(who);
    // Every layer chosen; the roles the cross-section hides give nothing.
    // Factor 0.5, the left end moved to (100, 50).
    script.act = [path = path](CadImporter& c, ImportResult& r) {
      bool stated = false;
      // Read first: an argument beside the call may be taken before it sets stated.
      cad::Drawing d = cad::ReadDxf(path, &stated);
      c.SetDrawing(d, "dxf", stated);
      c.layers = {"GL", "STRATA", "WATER", "SLIP", "ORIG"};
      c.FindReferenceEnds();
      c.scaleFactor = 0.5;
      c.UpdateCorrected();
      c.moveCoords = true;
      // kUnset leaves the right end to follow from the left one: the terrain's ends (0, 30) and
      // (70, 10) at factor 0.5 become (100, 50) and (135, 40).
      c.UpdateMoved({100, 50, kUnset, kUnset});
      // A range message turns into a cancel here, so it would fail the check for -1 below.
      if (!c.CheckRange().empty()) return false;
      r = c.ConvertToModel();
      return true;
    };
    // ReadCadFile reports OK as -1, although AnswerRequest answers the library with 1.
    ASSERT_EQ(TvekIn::ReadCadFile(host), -1);

    // The copy dates from before the script ran, so these values come from the request alone. The
    // arrays follow the role order: terrain, strata, water, slip surface, original terrain.
    const CadImporter& seen = *script.seen;
    EXPECT_EQ(seen.roleShown, (std::array<bool, kRoles>{true, true, false, true, false}));
    EXPECT_TRUE(seen.offerSxfStep);
    EXPECT_TRUE(seen.offerDwg);
    EXPECT_FALSE(seen.showBottom);
    EXPECT_EQ(seen.controlFlag, -1);
    EXPECT_TRUE(seen.roundTo3);
    EXPECT_EQ(seen.defaultExt, "") << "the dialog then proposes ZMV";
    EXPECT_EQ(seen.initialPath, "");
    EXPECT_EQ(seen.roleCaptions, (std::array<std::string, kRoles>{"地形", "地層", "水位", "すべり面", "原地形"}));
    // The dialog's OK holds the ends to what the terrain can take.
    EXPECT_EQ(seen.xMin, -9999.999);
    EXPECT_EQ(seen.xMax, 9999.999);
    EXPECT_EQ(seen.yMin, -9999.999);
    EXPECT_EQ(seen.yMax, 9999.999);

    auto moved = [](std::vector<surveytest::Pt> p) {
      // The same change worked out by hand, about the terrain's left end (0, 30): (40, 10) goes to
      // (0.5 x 40 + 100, 0.5 x (10 - 30) + 50) = (120, 40).
      for (auto& q : p) q = {0.5 * q.x + 100, 0.5 * (q.y - 30) + 50};
      return p;
    };
    const TvekIn::State& s = TvekIn::Module();
    Expect(s.InTikei, moved({{0, 30}, {20, 30}, {40, 10}, {70, 10}}), "terrain");
    ASSERT_EQ(s.InTisouLineCount, 2);
    Expect(s.InTisou[0], moved({{0, 25}, {70, 5}}), "stratum 1");
    Expect(s.InTisou[1], moved({{0, 20}, {70, 0}}), "stratum 2");
    Expect(s.InSuberi, moved(surveytest::SlipPoints()), "slip surface");
    const auto styles = surveytest::SlipStyles();
    for (size_t i = 0; i < styles.size(); ++i) EXPECT_EQ(s.InSuberi.Type[i], styles[i]) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.InTikei.Type[i], 0) << "the ground carries no codes";
  }
}

TEST_F(CadImportRoad, CancelAndAnErrorInTheDialogLeaveTheBuffer) {
  TvekIn::State& s = TvekIn::Module();
  // Marker counts that neither script produces: if a read that ends without OK cleared or filled
  // the buffer, 77 and 3 would be gone.
  s.InTikei.Count = 77;
  s.InTisouLineCount = 3;
  int runs = 0;
  script.act = [&](CadImporter&, ImportResult& r) {
    ++runs;
    r.terrain = ImportLine{{0, 1}, {0, 1}, {}};  // converted, then cancelled
    return false;
  };
  EXPECT_EQ(TvekIn::ReadCadFile(host), 0);
  script.act = [&](CadImporter&, ImportResult&) -> bool {
    ++runs;
    // The throw has to stop in AnswerRequest, which is called from the library's C code; the read
    // then returns 0 just as after the cancel.
    throw vb::VbError(13, "CadImport", "型が一致しません。");
  };
  EXPECT_EQ(TvekIn::ReadCadFile(host), 0);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(s.InTikei.Count, 77);
  EXPECT_EQ(s.InTisouLineCount, 3);
  // Each import closed its session.
  EXPECT_EQ(tvekin::Brenik()->GetShapeCount(0), -1);
}

TEST_F(CadImportRoad, TwentyFiveStrataGiveTheFirstTwenty) {
  cad::Drawing d;
  d.layers = {{0, "GL", "GL", -1}, {1, "S", "S", -1}};
  cad::Shape g;
  g.kind = cad::ShapeKind::Polyline;
  g.layer = 0;
  g.points = {{0, 100}, {100, 100}};
  d.shapes.push_back(g);
  for (int i = 1; i <= 25; ++i) {
    cad::Shape l = g;
    l.layer = 1;
    l.points = {{0, 100.0 - 3 * i}, {100, 100.0 - 3 * i}};
    d.shapes.push_back(l);
  }
  script.act = [&](CadImporter& c, ImportResult& r) {
    c.SetDrawing(d, "zmv", false);
    // The layers are chosen after SetDrawing because a new drawing sets every role back to
    // kNoLayer.
    c.layers[kRoleTerrain] = "GL";
    c.layers[kRoleStrata] = "S";
    r = c.ConvertToModel();
    return true;
  };
  ASSERT_EQ(TvekIn::ReadCadFile(host), -1);
  const TvekIn::State& s = TvekIn::Module();
  EXPECT_EQ(s.InTikei.Count, 2);
  ASSERT_EQ(s.InTisouLineCount, 20);
  // Line i lies at 100 - 3i, so the twentieth is at 100 - 60 = 40; any other value would mean that
  // lines were dropped from the front or reordered.
  EXPECT_EQ(s.InTisou[19].Y[0], 40);
  // HandOver sends nothing for a role without a line, and the buffer then shows -1 rather than 0.
  EXPECT_EQ(s.InSuberi.Count, -1) << "no slip surface was chosen";
}

// What the answer hands to the reader's sink.
struct Recorded {
  // Roles and styles grow together, one entry for each AddLine, so the same index in both means
  // the same line; bottoms has one entry for each SetModelBottom.
  std::vector<BrenikLong> roles;
  std::vector<std::vector<BrenikLong>> styles;
  std::vector<double> bottoms;
};

typBrenikCadSink SinkOf(Recorded& r) {
  typBrenikCadSink s{};
  s.context = &r;
  s.AddLine = [](void* c, BrenikLong role, BrenikLong n, const double*, const double*, const BrenikLong* style) {
    auto& r = *static_cast<Recorded*>(c);
    r.roles.push_back(role);
    // The codes are copied because the array behind the pointer is a local of Send and is gone
    // after the call.
    r.styles.emplace_back(style, style + n);
  };
  s.SetModelBottom = [](void* c, double b) { static_cast<Recorded*>(c)->bottoms.push_back(b); };
  return s;
}

TEST(CadImportRequest, TheAnswerHandsBackTheLinesAfterOkAndTheBottomAfterEveryEnding) {
  typBrenikCadRequest req{};
  const std::string caption = vb::ToCP932("現況地形");
  const char* captions[5] = {caption.c_str(), "B", "C", "D", "E"};
  // The request holds bare pointers, so the CP932 text in caption has to live until the last
  // AnswerRequest.
  for (int i = 0; i < 5; ++i) req.captions[i] = captions[i];
  req.roleShown[0] = req.roleShown[3] = 1;
  req.priorityLayer = 1;
  req.xMin = 5, req.xMax = -5, req.yMin = -1, req.yMax = 1;
  req.modelBottom = -3;
  ImportResult made;
  // The original terrain is set first and the water level left empty, so the recorded roles show
  // HandOver's own order and that it passes over what is missing. The stratum carries a code of 1,
  // which must arrive as 0.
  made.original = ImportLine{{0, 1}, {2, 3}, {0, 0}};
  made.terrain = ImportLine{{0, 1}, {2, 3}, {0, 0}};
  made.strata = {ImportLine{{0, 1}, {2, 2}, {0, 1}}};
  made.slip = ImportLine{{0, 1, 2}, {5, 4, 5}, {1, 0, 0}};
  Recorded rec;
  const typBrenikCadSink sink = SinkOf(rec);
  double seenBottom = 0;
  auto dialog = [&](bool ok) {
    // ok is captured by value because it is a parameter of the outer lambda, gone by the time the
    // dialog runs; the test's own locals can be held by reference.
    return [&, ok](CadImporter& c, ImportResult& r) {
      EXPECT_EQ(c.roleCaptions[0], "現況地形");
      EXPECT_EQ(c.roleShown, (std::array<bool, kRoles>{true, false, false, true, false}));
      EXPECT_EQ(c.priorityLayer, 1);
      EXPECT_EQ(c.xMin, -5);
      EXPECT_EQ(c.xMax, 5);
      EXPECT_EQ(c.defaultExt, "") << "null texts are empty";
      seenBottom = c.modelBottom;
      c.modelBottom = ok ? -8 : -9;  // as a preview's estimate would
      r = made;
      return ok;
    };
  };
  // This dialog fills the result before it returns false, so the empty list of roles shows that
  // the return value alone decides whether lines are sent.
  EXPECT_EQ(AnswerRequest(req, sink, dialog(false)), 0);
  EXPECT_EQ(seenBottom, -3);
  EXPECT_TRUE(rec.roles.empty()) << "nothing after Cancel";
  EXPECT_EQ(AnswerRequest(req, sink, dialog(true)), 1);
  EXPECT_EQ(rec.roles, (std::vector<BrenikLong>{kRoleTerrain, kRoleStrata, kRoleSlip, kRoleOriginal}));
  EXPECT_EQ(rec.styles[1], (std::vector<BrenikLong>{0, 0})) << "only the slip surface carries codes";
  EXPECT_EQ(rec.styles[2], (std::vector<BrenikLong>{1, 0, 0}));
  // The cancelled run gave -9 and the accepted one -8: both are values the dialog set, not the
  // request's -3.
  EXPECT_EQ(rec.bottoms, (std::vector<double>{-9, -8}));
}

}  // namespace
