// Automatic choices (precast sizes, ZIVOV) and the cost hand-off file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/design/GaisanHandOff.h"
#include "reaction/design/HanAuto.h"
#include "reaction/design/tests/ZivovFixture.h"

namespace fs = std::filesystem;
using namespace hancalc;

namespace {

NijiSizeCells Size(double tate, double ta, double area = 1.0, const char* use = "1") {
  NijiSizeCells c;
  c.IsUse = use;
  c.Yobina = "S" + std::to_string(static_cast<int>(tate));
  for (int k : {3, 4}) c.col[static_cast<size_t>(k)] = tate;
  c.col[6] = 20;
  c.col[7] = area;
  c.col[8] = ta;
  c.col[9] = 0.5;
  return c;
}

typHanAuto2 Request(int16_t condition, float spacing, float room) {
  typHanAuto2 r;
  r.Condition = condition;
  r.ancSpan = {0, spacing, spacing};
  r.l = {0, room, room};
  r.Koteichi = {0, vb::vbTrue, vb::vbTrue};
  r.value = {0, 0, 0};
  r.Haridashi = 5;
  r.AnchorPow = 150;
  return r;
}

typHanAuto2 Choose(const std::vector<NijiSizeCells>& rows, typHanAuto2 r, bool isSiji = false, float siji = 0,
                   int16_t unitFlag = 1) {
  std::vector<NijiCandidate> c;
  for (size_t i = 0; i < rows.size(); ++i) c.push_back({static_cast<int16_t>(i + 1), &rows[i]});
  SelectNijiSize(c, r, false, isSiji, siji, unitFlag);
  return r;
}

}  // namespace

TEST(NijiChoice, ATableOfRequests) {
  // Sizes in table order 150, 100, 120 cm with Ta 300, 100, 200 kN.
  const std::vector<NijiSizeCells> three = {Size(150, 300), Size(100, 100), Size(120, 200)};
  struct {
    const char* what;
    typHanAuto2 req;
    std::vector<NijiSizeCells> rows;
    bool isSiji;
    float siji;
    bool ok;
    int16_t index, err;
    float size;
  } cases[] = {
      // Minimum mode meets 1.0 m first; Ta 100 < 150, so 1.2 m; the index is its table position.
      {"minimum", Request(1, 3, 3), three, false, 0, true, 3, 0, 1.2f},
      // Maximum mode meets 1.5 m first: Ta enough, and it fits.
      {"maximum", Request(0, 3, 3), three, false, 0, true, 1, 0, 1.5f},
      // 1.5 m carries the force but not fits the room of 1.3 m: the scan ends
      // there, the smaller 1.2 m that would fit is not tried (code 3).
      {"room", Request(0, 3, 1.3f), three, false, 0, false, 0, 3, 0},
      // The same with an overhang limit of 1.4 m below the 1.5 m size: code 1.
      {"overhang", [] { typHanAuto2 r = Request(0, 3, 1.3f); r.Haridashi = 1.4f; return r; }(), three, false, 0,
       false, 0, 1, 0},
      // Minimum mode: 1.2 m (the first with Ta enough) does not fit 1.1 m of
      // room; 1.5 m would neither be tried: code 3.
      {"minimum room", Request(1, 3, 1.1f), three, false, 0, false, 0, 3, 0},
      // With the bearing test: 1.5 m (A 1.0, q 150) passes qa 160 but not the
      // room, so 1.2 m is not tried.
      {"bearing then room", Request(0, 3, 1.3f), three, true, 160, false, 0, 3, 0},
      // A size failing the bearing goes on to the next (1.2 m, A 2.0: q 75).
      {"bearing goes on", Request(0, 3, 1.3f), {Size(150, 300, 1.0), Size(120, 200, 2.0)}, true, 100, true, 2, 0,
       1.2f},
      // Nothing fits the spacing: code 3.
      {"no size fits", Request(0, 0.5f, 3), three, false, 0, false, 0, 3, 0},
      // Ground pressure RU(150 / 1.0) = 150 above qa 120 for every size: code 2.
      {"bearing", Request(0, 3, 3), three, true, 120, false, 0, 2, 0},
      // Minimum mode: the first size wider than the spacing (1.2 > 1.1) stops with 2.
      {"minimum stops", Request(1, 1.1f, 3), three, false, 0, false, 0, 2, 0},
      // An unticked size is not a candidate.
      {"unticked", Request(1, 3, 3), {Size(100, 500, 1.0, "0"), Size(200, 500)}, false, 0, true, 2, 0, 2.0f},
  };
  for (auto& c : cases) {
    typHanAuto2 r = Choose(c.rows, c.req, c.isSiji, c.siji);
    EXPECT_EQ(vb::FromBool16(r.HanOK), c.ok) << c.what;
    EXPECT_EQ(r.ErrIndex, c.err) << c.what;
    if (c.ok) {
      EXPECT_EQ(r.HanIndex, c.index) << c.what;
      EXPECT_FLOAT_EQ(r.HanTate, c.size) << c.what;
      EXPECT_FLOAT_EQ(r.HanSize[1], c.size) << c.what;
      EXPECT_FLOAT_EQ(r.Ta, static_cast<float>(*c.rows[static_cast<size_t>(c.index - 1)].col[8])) << c.what;
    }
  }
  // Gravitational units, Ta still in kN: minimum mode passes 1.0 m (100 kN)
  // and 1.2 m (200 kN) for 20.4 tf = 200.06 kN and takes 1.5 m (300 kN);
  // 20.3 tf = 199.07 kN is carried by 1.2 m.
  typHanAuto2 tf = Request(1, 3, 3);
  tf.AnchorPow = 20.4f;
  EXPECT_FLOAT_EQ(Choose(three, tf, false, 0, 0).HanTate, 1.5f);
  tf.AnchorPow = 20.3f;
  EXPECT_FLOAT_EQ(Choose(three, tf, false, 0, 0).HanTate, 1.2f);
  // A lower limit of 100 cm excludes the 1.0 m size (equal counts as at most).
  typHanAuto2 m = Request(1, 3, 3);
  m.AnchorPow = 50;
  m.IsMinSize = vb::vbTrue;
  m.minSize = 100;
  EXPECT_FLOAT_EQ(Choose(three, m).HanTate, 1.2f);
  // Td' 250 on 1.44 m2: pressure RU(173.6) = 174, within 180.
  typHanAuto2 b = Request(0, 3, 3);
  b.AnchorPow = 250;
  EXPECT_TRUE(vb::FromBool16(Choose({Size(120, 300, 1.44)}, b, true, 180).HanOK));
  EXPECT_FALSE(vb::FromBool16(Choose({Size(120, 300, 1.44)}, b, true, 173).HanOK));
}

TEST(NijiChoice, SubTypesAndTurnedShapes) {
  typHanInf h{};
  typHan2Inf h2{};
  // GET sub-type 1 and FFU sub-type 0 have no rows: code 3.
  std::vector<NijiSizeCells> rows(82, Size(100, 500));
  for (auto [type, sub] : {std::pair{15, 1}, std::pair{11, 0}}) {
    h.Type_GET = h.Type_FFU = static_cast<int16_t>(sub);
    typHanAuto2 r = Request(0, 3, 3);
    SelectNiji(static_cast<int16_t>(type), rows, r, h, h2, 1);
    EXPECT_FALSE(vb::FromBool16(r.HanOK));
    EXPECT_EQ(r.ErrIndex, 3);
  }
  // PC semi-square (sub-type 1) turned by 45 degrees: the diagonal is the
  // size; an empty diagonal is 9999 m and fails the spacing.
  h.Type_PC[0] = 1;
  std::vector<NijiSizeCells> pc(55, Size(200, 500));
  pc[20].col[5] = 150;
  typHanAuto2 r = Request(0, 1.6f, 3);
  r.IsSemiSquare45do = vb::vbTrue;
  SelectNiji(6, pc, r, h, h2, 1);
  EXPECT_TRUE(vb::FromBool16(r.HanOK));
  EXPECT_EQ(r.HanIndex, 2);  // row 20 is the second of rows 19 to 36
  EXPECT_FLOAT_EQ(r.HanSize[1], 1.5f);
  EXPECT_FLOAT_EQ(r.HanTate, 2.0f);
}

TEST(NijiChoice, MinimumModeOptions) {
  // Sizes 1.0 m (Ta 200) and 1.2 m (Ta 160), Td' 150.
  const std::vector<NijiSizeCells> rows = {Size(100, 200, 1.0), Size(120, 160, 1.0)};
  // By size the 1.0 m comes first and carries the force.
  EXPECT_FLOAT_EQ(Choose(rows, Request(1, 3, 3), false, 0).HanTate, 1.0f);
  // By the allowable anchor force the 1.2 m (Ta 160) comes first.
  typHanAuto2 ta = Request(1, 3, 3);
  ta.IsSortPriorityTa = vb::vbTrue;
  const typHanAuto2 byTa = Choose(rows, ta, false, 0);
  EXPECT_FLOAT_EQ(byTa.HanTate, 1.2f);
  EXPECT_EQ(byTa.HanIndex, 2);
  // Placement ignored: neither spacing 0.5 nor room 0.5 counts.
  typHanAuto2 none = Request(1, 0.5f, 0.5f);
  none.IsNoneHaichi = vb::vbTrue;
  EXPECT_TRUE(vb::FromBool16(Choose(rows, none, false, 0).HanOK));
  // Td' 250 and spacing 1.1: 1.0 m passes the spacing but its Ta 200 is too
  // small; then 1.2 m, the last candidate, is wider than the spacing: code 3 stays.
  typHanAuto2 last = Request(1, 1.1f, 3);
  last.AnchorPow = 250;
  const typHanAuto2 l = Choose(rows, last, false, 0);
  EXPECT_FALSE(vb::FromBool16(l.HanOK));
  EXPECT_EQ(l.ErrIndex, 3);
}

TEST(NijiChoice, BearingAreaAndUnits) {
  // Bearing areas of 0 are skipped with no code: after passing the spacing, code 2.
  const std::vector<NijiSizeCells> bare = {Size(100, 300, 0), Size(120, 300, 0)};
  typHanAuto2 max = Request(1, 3, 3);
  max.Condition = 0;
  const typHanAuto2 b = Choose(bare, max, true, 500);
  EXPECT_FALSE(vb::FromBool16(b.HanOK));
  EXPECT_EQ(b.ErrIndex, 2);
  // Gravitational units: Td' 25 tf on 1.44 m2, pressure RU(17.36, 1) = 17.4 tf/m2.
  const std::vector<NijiSizeCells> one = {Size(120, 300, 1.44)};
  max.AnchorPow = 25;
  EXPECT_TRUE(vb::FromBool16(Choose(one, max, true, 17.4f, 0).HanOK));
  EXPECT_FALSE(vb::FromBool16(Choose(one, max, true, 17.3f, 0).HanOK));
}

namespace {

// 180 x 160, 160 x 160 and 140 x 120 cm in table order, bearing areas 2.56,
// 2.0 and 1.44 m2, Ta 300, 250 and 200 kN.
std::vector<NijiSizeCells> ThreeRectangles() {
  std::vector<NijiSizeCells> rows = {Size(180, 300, 2.56), Size(160, 250, 2.0), Size(140, 200, 1.44)};
  rows[0].col[4] = 160;
  rows[2].col[4] = 120;
  return rows;
}

// Maximum mode, spacings 1.8 and 1.5 m; room 1.4 m as 30 % off 2.0 m and
// 1.2 m as 1.5 m less 0.3 m.
typHanAuto2 RectangleRequest(float td) {
  typHanAuto2 r = Request(0, 0, 0);
  r.ancSpan = {0, 1.8f, 1.5f};
  r.l = {0, 2.0f, 1.5f};
  r.Koteichi = {0, vb::vbFalse, vb::vbTrue};
  r.value = {0, 0.3f, 0.3f};
  r.AnchorPow = td;
  return r;
}

}  // namespace

// Sorted 180, 160, 140 cm (descending): 180 x 160 and 160 x 160 are wider
// than the 1.5 m spacing (code 3, the scan goes on); 140 x 120 fits both
// spacings exactly. SI: Td' 200 = Ta 200 is carried; pressure
// RU(200 / 1.44 = 138.9, 0) = 139 kN/m2; room lim1 = RHU(0.7 x 2.0, 3) = 1.4
// and lim2 = 1.2, both equal to the size: chosen, the third of the table.
// Gravitational: 20.39 tf = 199.96 kN is carried, 20.4 tf = 200.06 kN is
// not; pressure RU(20.39 / 1.44 = 14.160, 1) = 14.2 tf/m2.
TEST(NijiChoice, BoundariesWorkedByHand) {
  const std::vector<NijiSizeCells> rows = ThreeRectangles();
  const typHanAuto2 r = Choose(rows, RectangleRequest(200), true, 139);
  ASSERT_TRUE(vb::FromBool16(r.HanOK));
  EXPECT_EQ(r.ErrIndex, 0);
  EXPECT_EQ(r.HanIndex, 3);
  EXPECT_EQ(r.HanYobina, "S140");
  EXPECT_FLOAT_EQ(r.HanSize[1], 1.4f);
  EXPECT_FLOAT_EQ(r.HanSize[2], 1.2f);
  EXPECT_FLOAT_EQ(r.HanYoko, 1.2f);
  EXPECT_FLOAT_EQ(r.HanArea, 1.44f);
  EXPECT_FLOAT_EQ(r.Ta, 200);

  struct {
    const char* what;
    float td, siji;
    int16_t unit;
    float l1, haridashi, span2;
    bool ok;
    int16_t code;
  } cases[] = {
      {"pressure 139 above qa 138", 200, 138, 1, 2.0f, 5, 1.5f, false, 2},
      {"Td' 200.1 above Ta 200", 200.1f, 500, 1, 2.0f, 5, 1.5f, false, 2},
      {"room RHU(0.7 x 1.99) = 1.393 below 1.4", 200, 500, 1, 1.99f, 5, 1.5f, false, 3},
      {"the same with the overhang limit 1.39 below 1.4", 200, 500, 1, 1.99f, 1.39f, 1.5f, false, 1},
      {"room 0.7 x 1.9995 = 1.39965 rounds to 1.400", 200, 500, 1, 1.9995f, 5, 1.5f, true, 0},
      {"overhang limit equal to the size", 200, 500, 1, 2.0f, 1.4f, 1.5f, true, 0},
      {"spacing 1.19 below every size: none passed it", 200, 500, 1, 2.0f, 5, 1.19f, false, 3},
      {"20.39 tf carried, 14.2 tf/m2 equal to qa", 20.39f, 14.2f, 0, 2.0f, 5, 1.5f, true, 0},
      {"pressure 14.2 tf/m2 above qa 14.1", 20.39f, 14.1f, 0, 2.0f, 5, 1.5f, false, 2},
      {"20.4 tf above Ta 200 kN", 20.4f, 500, 0, 2.0f, 5, 1.5f, false, 2},
  };
  for (const auto& c : cases) {
    typHanAuto2 q = RectangleRequest(c.td);
    q.l[1] = c.l1;
    q.Haridashi = c.haridashi;
    q.ancSpan[2] = c.span2;
    const typHanAuto2 a = Choose(rows, q, true, c.siji, c.unit);
    EXPECT_EQ(vb::FromBool16(a.HanOK), c.ok) << c.what;
    EXPECT_EQ(a.ErrIndex, c.code) << c.what;
    if (c.ok) { EXPECT_EQ(a.HanIndex, 3) << c.what; }
  }
}

// The room is rounded half away from zero to three decimals: 1.0625 m
// (exact in a Single) gives 1.063, which a 106.3 cm size fits; 1.0624 gives
// 1.062 (code 3).
TEST(NijiChoice, RoomIsRoundedHalfUpToMillimetres) {
  const std::vector<NijiSizeCells> one = {Size(106.3, 300)};
  for (const auto& [room, ok] : {std::pair{1.0625f, true}, std::pair{1.0624f, false}}) {
    typHanAuto2 q = Request(0, 2, room);
    q.Koteichi = {0, vb::vbFalse, vb::vbFalse};
    const typHanAuto2 a = Choose(one, q);
    EXPECT_EQ(vb::FromBool16(a.HanOK), ok) << room;
    EXPECT_EQ(a.ErrIndex, ok ? 0 : 3) << room;
  }
}

// Damaged numbers in a request or a size table: a size is chosen only by
// tests that hold; before, a Td' or qa that is no number passed its test,
// a negative bearing area gave a pressure that passed, and lengths that are
// no number raised an error out of the choice.
TEST(NijiChoice, DamagedNumbersChooseNoSize) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct {
    const char* what;
    float td, siji, area3, l1, span1;
    int16_t code;
  } cases[] = {
      {"Td' NaN", nan, 500, 1.44f, 2.0f, 1.8f, 2},
      {"qa NaN", 200, nan, 1.44f, 2.0f, 1.8f, 2},
      {"bearing area -1 skipped", 200, 500, -1, 2.0f, 1.8f, 2},
      {"pressure beyond the rounding", 1e30f, 500, 1.44f, 2.0f, 1.8f, 2},
      {"length NaN", 200, 500, 1.44f, nan, 1.8f, 3},
      {"length infinite", 200, 500, 1.44f, inf, 1.8f, 3},
      {"spacing infinite", 200, 500, 1.44f, 2.0f, inf, 3},
  };
  for (const auto& c : cases) {
    std::vector<NijiSizeCells> rows = ThreeRectangles();
    rows[2].col[7] = c.area3;
    rows[2].col[8] = 1e31;  // carries any finite force
    typHanAuto2 q = RectangleRequest(c.td);
    q.l[1] = c.l1;
    q.ancSpan[1] = c.span1;
    typHanAuto2 a;
    ASSERT_NO_THROW(a = Choose(rows, q, true, c.siji)) << c.what;
    EXPECT_FALSE(vb::FromBool16(a.HanOK)) << c.what;
    EXPECT_EQ(a.ErrIndex, c.code) << c.what;
  }
  // Cells that are no number count as empty: the row is no candidate.
  std::vector<NijiSizeCells> rows = ThreeRectangles();
  rows[2].col[8] = nan;
  EXPECT_FALSE(vb::FromBool16(Choose(rows, RectangleRequest(200), true, 500).HanOK));
}

// The delivered PC table, semi-square series (rows 19 to 36) turned by 45
// degrees, minimum mode, SI, Td' 300 kN, spacings and room 2.5 m, qa 150
// kN/m2. The series holds the plates 100B, 200B, 300B (diagonals 0.80, 1.60,
// 2.40 m; A 0.75, 3.0, 6.75 m2), each in the force classes 150, 240, 330,
// 420, 510, 600 kN. 100B: Ta 330 carries 300 but q = RU(300 / 0.75) = 400
// > 150 (code 2), as for 420 to 600. 200B3 (row 27, the 9th of the series):
// Ta 330, q = RU(300 / 3.0) = 100 <= 150: chosen; height 0.20 m, W = 3.0 x
// 0.20 x 2.45 x 0.4 = 0.588 t. With qa 100 (q equal to it) 200B3 still;
// qa 99 fails all of 200B (same area), 300B3 (the 15th): q = RU(44.4) = 45.
// Spacings 1.59 m: the diagonal 1.60 m of 200B1 stops the scan (code 2).
// Not turned, the side 2.0 m is the size.
TEST(NijiChoice, DeliveredPcTableWorkedByHand) {
  testsupport::TestProgramFolder prog;
  const std::string dp = (prog.Path() / "HanData").string() + "/";
  NijiSizeFiles files;
  const std::vector<NijiSizeCells>& rows = files.Rows(dp, 6);
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_PC[0] = 1;
  h.IsSiji = vb::vbTrue;
  auto choose = [&](float siji, float spacing, bool turned) {
    h.Siji = siji;
    typHanAuto2 r = Request(1, spacing, 2.5f);
    r.AnchorPow = 300;
    r.Haridashi = 3;
    r.IsSemiSquare45do = vb::ToBool16(turned);
    SelectNiji(6, rows, r, h, h2, 1);
    return r;
  };
  typHanAuto2 r = choose(150, 2.5f, true);
  ASSERT_TRUE(vb::FromBool16(r.HanOK));
  EXPECT_EQ(r.HanYobina, "PC-200B3");
  EXPECT_EQ(r.HanIndex, 9);
  EXPECT_FLOAT_EQ(r.HanSize[1], 1.6f);
  EXPECT_FLOAT_EQ(r.HanSize[2], 1.6f);
  EXPECT_FLOAT_EQ(r.HanTate, 2.0f);
  EXPECT_FLOAT_EQ(r.HanHeight, 0.2f);
  EXPECT_FLOAT_EQ(r.HanArea, 3.0f);
  EXPECT_FLOAT_EQ(r.Ta, 330.0f);
  EXPECT_FLOAT_EQ(r.FrameW, 0.588f);
  r = choose(100, 2.5f, true);
  EXPECT_EQ(r.HanYobina, "PC-200B3");
  r = choose(99, 2.5f, true);
  EXPECT_EQ(r.HanYobina, "PC-300B3");
  EXPECT_EQ(r.HanIndex, 15);
  EXPECT_FLOAT_EQ(r.HanSize[1], 2.4f);
  r = choose(150, 1.59f, true);
  EXPECT_FALSE(vb::FromBool16(r.HanOK));
  EXPECT_EQ(r.ErrIndex, 2);
  r = choose(150, 2.5f, false);
  EXPECT_EQ(r.HanYobina, "PC-200B3");
  EXPECT_FLOAT_EQ(r.HanSize[1], 2.0f);
}

TEST(NijiChoice, SizeFileIsReadOncePerRunAndAgainOnlyWhenChanged) {
  testsupport::TestProgramFolder prog;
  const std::string dp = (prog.Path() / "HanData").string() + "/";
  NijiSizeFiles files;
  const auto& rows = files.Rows(dp, 6);
  ASSERT_EQ(rows.size(), 55u);
  EXPECT_EQ(rows[1].Yobina, "PC-100A1");
  for (int i = 0; i < 10; ++i) files.Rows(dp, 6);
  EXPECT_EQ(files.Reads(), 1);
  files.Release(6);
  files.Rows(dp, 6);
  EXPECT_EQ(files.Reads(), 1);  // unchanged on disk
  sheet::Sheet s = sheet::ReadSheetFile(dp + "NijiPC.dat");
  s.SetText(2, 1, "PC-NEW");
  sheet::WriteSheetFile(dp + "NijiPC.dat", s);
  EXPECT_EQ(files.Rows(dp, 6)[1].Yobina, "PC-100A1");  // held during the run
  files.Release(6);
  EXPECT_EQ(files.Rows(dp, 6)[1].Yobina, "PC-NEW");
  EXPECT_EQ(files.Reads(), 2);
  // An unreadable table offers nothing.
  testsupport::WriteAll(dp + "NijiRCC.dat", "garbage");
  EXPECT_TRUE(files.Rows(dp, 17).empty());
}

TEST(Zivov, CountsOverhangsAndNames) {
  struct {
    float x;
    bool ok;
    int16_t lo, hi;
  } cases[] = {{50, false, 0, 0}, {50.5f, true, 4, 4}, {100, true, 4, 4}, {100.5f, true, 6, 6},
               {300, true, 6, 8}, {301, true, 8, 8}, {500, true, 8, 10}};
  for (const auto& c : cases) {
    int16_t lo = -1, hi = -1;
    EXPECT_EQ(CalcTekkinNum(c.x, lo, hi), c.ok) << c.x;
    EXPECT_EQ(lo, c.lo) << c.x;
    EXPECT_EQ(hi, c.hi) << c.x;
  }
  EXPECT_FLOAT_EQ(CalcOverhang(2000, 600), 500);
  EXPECT_FLOAT_EQ(CalcOverhang(1000, 400), 100);
  EXPECT_FLOAT_EQ(CalcOverhang(1000, 500), 50);
  EXPECT_EQ(GetRCPlateName("1500", "400"), "RC-1540");
  EXPECT_EQ(GetRCPlateName("3000", "600"), "RC-3060");
  EXPECT_EQ(GetBasePlateName("600", "19"), "BP6019");
  EXPECT_EQ(GetBasePlateName("400", "16"), "BP4016");
}

// RC plate 1500 x 300, base plate 400 x 19, sole plate 250, 8 bars D16, SI,
// Td = 200 kN, Tt = 60 kN, cover 88 and the bar diameter:
//  d = (300 - 88 - 15.9) / 1000 = 0.196 m; overhangs l = 0.55, lp = 0.075 m.
//  q = RU(200 / 2.25) = 89; w = 133.33 kN/m, M = RHU(0.55^2 x 133.33 / 2) = 20.17,
//  S = RHU(133.33 x 0.55) = 73.33.
//  Base plate: qt = 60 / 0.16 = 375, wt = 150, M = RHU(0.075^2 x 75) = 0.42,
//  S = 11.25; σs1 = RU(6 x 0.42 / (0.4 x 0.019^2 x 1000), 1) = 17.5,
//  τs1 = RU(11.25 / 7.6, 2) = 1.49.
//  Bars: As = 8 x 198.6 = 1588.8, AsReq = RU(20170 / (180 x 7/8 x 0.196), 1) = 653.4,
//  p = RHU(1588.8 / 294000, 4) = 0.0054, k = 0.330, j = 0.890, k/2p = 30.56,
//  σs = RU(20170 / (1588.8 x 0.89 x 0.196), 1) = 72.8, σc = RU(72.8 / 30.56, 2) = 2.39,
//  τ = RU(73.33 / 294 / 0.89, 3) = 0.281, τo = RU(73.33 / (50 x 8 x 0.196 x 0.89), 3) = 1.051.
TEST(Zivov, CheckOfOneCombination) {
  const basKikaku::KikakuTables t = ZivovTables();
  typHanInf h = ZivovRecord();
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  ZivovState z;
  EXPECT_FALSE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 1, t));  // manual path
  const typZivovResult& r = z.ZivovResult[1];
  EXPECT_FLOAT_EQ(r.RC_d, 0.196f);
  EXPECT_FLOAT_EQ(r.RC_over, 0.55f);
  EXPECT_FLOAT_EQ(r.BP_over, 0.075f);
  EXPECT_FLOAT_EQ(r.q, 89);
  EXPECT_FLOAT_EQ(r.w, 133.33f);
  EXPECT_FLOAT_EQ(r.MmaxRC, 20.17f);
  EXPECT_FLOAT_EQ(r.SmaxRC, 73.33f);
  EXPECT_FLOAT_EQ(r.qt, 375);
  EXPECT_FLOAT_EQ(r.Mmaxsp, 0.42f);
  EXPECT_FLOAT_EQ(r.SigmaS1, 17.5f);
  EXPECT_FLOAT_EQ(r.TauS1, 1.49f);
  EXPECT_FLOAT_EQ(r.AsReq, 653.4f);
  EXPECT_FLOAT_EQ(r.As, 1588.8f);
  EXPECT_FLOAT_EQ(h.G_Tekkin[1], 1588.8f);
  EXPECT_FLOAT_EQ(r.p, 0.0054f);
  EXPECT_FLOAT_EQ(r.k, 0.33f);
  EXPECT_FLOAT_EQ(r.kp, 30.56f);
  EXPECT_FLOAT_EQ(r.SigmaS, 72.8f);
  EXPECT_FLOAT_EQ(r.SigmaC, 2.39f);
  EXPECT_FLOAT_EQ(r.Tau, 0.281f);
  EXPECT_FLOAT_EQ(r.TauO, 1.051f);
  for (bool ng : z.ZivovNG) EXPECT_FALSE(ng);
  // No bars: the bar and base-plate checks count as failed.
  CalcZivov(1500, 300, 400, 19, 250, 0, h, h2, z, 1, t);
  for (int i : {1, 2, 3, 4, 6, 7}) EXPECT_TRUE(z.ZivovNG[static_cast<size_t>(i)]) << i;
  EXPECT_FALSE(z.ZivovNG[0] || z.ZivovNG[5]);
}

// Gravitational units, RC plate 1500 x 300, base plate 400 x 19, sole plate
// 250, 8 bars D16 (1.986 cm2, perimeter 5.0 cm), Td = 20 tf, Tt = 6 tf, the
// depth without the bar diameter (dType 1): d = (300 − 88) / 1000 = 0.212 m.
//  q = RU(20 / 2.25 = 8.89, 1) = 8.9 > qa 8: flag 0;
//  w = RHU(13.333, 3) = 13.333; M = RHU(0.3025 x 13.333 / 2 = 2.0166, 3) = 2.017;
//  S = RHU(7.3332, 3) = 7.333;
//  qt = RU(6 / 0.16, 1) = 37.5 <= 40; wt = 15; Msp = RHU(0.0421875, 3) = 0.042; Ssp = 1.125;
//  σs1 = RU(6 x 0.042 / (10 x 0.4 x 0.019^2) = 174.52, 1) = 174.6;
//  τs1 = RU(1.125 / (10 x 0.4 x 0.019) = 14.803, 1) = 14.9;
//  AsReq = RU(2017 / (1800 x 7/8 x 0.212) = 6.0407, 3) = 6.041; As = RHU(15.888, 3);
//  p = RHU(15.888 / (10^4 x 1.5 x 0.212) = 0.004996, 4) = 0.005;
//  k = RHU(sqrt(0.075^2 + 0.15) − 0.075 = 0.31949, 3): four decimals 0.3195 first, so 0.320;
//  j = RHU(0.89333, 3) = 0.893, k/2p = 32.0;
//  σs = RU(2017 / (15.888 x 0.893 x 0.212) = 670.58, 1) = 670.6; σc = RU(670.6 / 32 = 20.956, 1) = 21.0;
//  τ = RU(7.333 / (10 x 1.5 x 0.212) = 2.306, 2) = 2.31 (not divided by j);
//  τo = RU(73.33 / (5 x 8 x 0.212 x 0.893) = 9.6835, 2) = 9.69.
TEST(Zivov, GravitationalUnitsAndTheAutomaticVerdict) {
  const basKikaku::KikakuTables t = ZivovTables();
  typHanInf h = ZivovRecord();
  h.HoseiAnchor = 20;
  h.G_TL = 6;
  h.Siji = 8;
  h.Kyoyou[1] = {0, 240, 80, 3.9f, 9, 16, 1800};
  h.Type_SendanOuryoku = 0;
  h.G_Jiban = 40;
  h.G_Ouryokudo[1][1] = 1400;
  h.G_Ouryokudo[2][1] = 800;
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  h2.Zivov_dType = 1;
  ZivovState z;
  z.HanAutoG.AnchorPow = 20;  // the automatic path
  EXPECT_FALSE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  const typZivovResult& r = z.ZivovResult[1];
  EXPECT_FLOAT_EQ(r.RC_d, 0.212f);
  EXPECT_FLOAT_EQ(r.q, 8.9f);
  EXPECT_FLOAT_EQ(r.w, 13.333f);
  EXPECT_FLOAT_EQ(r.MmaxRC, 2.017f);
  EXPECT_FLOAT_EQ(r.SmaxRC, 7.333f);
  EXPECT_FLOAT_EQ(r.qt, 37.5f);
  EXPECT_FLOAT_EQ(r.Mmaxsp, 0.042f);
  EXPECT_FLOAT_EQ(r.Smaxsp, 1.125f);
  EXPECT_FLOAT_EQ(r.SigmaS1, 174.6f);
  EXPECT_FLOAT_EQ(r.TauS1, 14.9f);
  EXPECT_FLOAT_EQ(r.AsReq, 6.041f);
  EXPECT_FLOAT_EQ(r.As, 15.888f);
  EXPECT_FLOAT_EQ(r.p, 0.005f);
  EXPECT_FLOAT_EQ(r.k, 0.32f);
  EXPECT_FLOAT_EQ(r.j, 0.893f);
  EXPECT_FLOAT_EQ(r.kp, 32.0f);
  EXPECT_FLOAT_EQ(r.SigmaS, 670.6f);
  EXPECT_FLOAT_EQ(r.SigmaC, 21.0f);
  EXPECT_FLOAT_EQ(r.Tau, 2.31f);
  EXPECT_FLOAT_EQ(r.TauO, 9.69f);
  EXPECT_TRUE(z.ZivovNG[0]);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(z.ZivovNG[static_cast<size_t>(i)]) << i;
  // The request is filled whatever the verdict.
  EXPECT_TRUE(vb::FromBool16(z.HanAutoG.HanOK));
  EXPECT_EQ(z.HanAutoG.BarCnt, 8);
  EXPECT_EQ(z.HanAutoG.Bars, "D16");
  EXPECT_FLOAT_EQ(z.HanAutoG.HanHaba, 1.5f);
  // qa 9 passes the pressure: every check passes.
  h.Siji = 9;
  EXPECT_TRUE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  // Without the bearing test the pressure is not judged.
  h.Siji = 1;
  h.IsSiji = vb::vbFalse;
  EXPECT_TRUE(CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  // No RC side: False at once, flags clear, results as they were.
  h.IsSiji = vb::vbTrue;
  EXPECT_FALSE(CalcZivov(0, 300, 400, 19, 250, 8, h, h2, z, 0, t));
  for (bool ng : z.ZivovNG) EXPECT_FALSE(ng);
  EXPECT_FLOAT_EQ(r.SigmaS, 670.6f);
}

namespace {

// RC plate 2000 x 400, base plate 600 x 22, sole plate 300, 10 bars D16;
// cover 88 and the bar diameter; τ divided by j. Each allowable value is the
// result the hand working below gives, so every check sits on its limit.
typHanInf BoundaryRecord(int16_t unit) {
  typHanInf h = ZivovRecord();
  h.Type_SendanOuryoku = 1;
  if (unit == 1) {
    h.HoseiAnchor = 400;
    h.G_TL = 240;
    h.Siji = 100;
    h.Kyoyou[1] = {0, 24, 2.3f, 0.261f, 0.9f, 1.041f, 91.7f};
    h.G_Jiban = 667;
    h.G_Ouryokudo[1][1] = 93;
    h.G_Ouryokudo[2][1] = 4.55f;
  } else {
    h.HoseiAnchor = 40;
    h.G_TL = 24;
    h.Siji = 10;
    h.Kyoyou[1] = {0, 240, 23, 2.61f, 9, 10.41f, 917};
    h.G_Jiban = 66.7f;
    h.G_Ouryokudo[1][1] = 929.8f;
    h.G_Ouryokudo[2][1] = 45.5f;
  }
  return h;
}

}  // namespace

// By hand, SI (Td 400 kN, Tt 240 kN):
//  d = RHU3((400 - 88 - 15.9) / 1000 = 0.2961) = 0.296; l = (2.0 - 0.6) / 2 = 0.7,
//  lp = 0.3 - 0.15 = 0.15.
//  ARC = 4.00, q = RU(100, 0) = 100; w = 200, M = RHU(0.49 x 200 / 2) = 49.00,
//  S = 140.00.
//  Asp = 0.360, qt = RU(666.67, 0) = 667; wt = 400, Msp = RHU(0.0225 x 200) = 4.50,
//  Ssp = 60.00; σs1 = RU(27 / (0.6 x 0.022^2 x 1000) = 92.975, 1) = 93.0,
//  τs1 = RU(60 / 13.2 = 4.545, 2) = 4.55.
//  As = RHU(10 x 198.6, 1) = 1986.0; AsReq = RU(49000 / (91.7 x 7/8 x 0.296) = 2063.13, 1) = 2063.2;
//  p = RHU(1986 / 592000 = 0.003355, 4) = 0.0034; k = RHU(sqrt(0.051^2 + 0.102)
//  - 0.051 = 0.27242, 3) = 0.272; j = RHU(0.90933, 3) = 0.909; k/2p = 40.00.
//  σs = RU(49000 / (1986 x 0.909 x 0.296) = 91.698, 1) = 91.7;
//  σc = RU(91.7 / 40 = 2.2925, 2) = 2.30;
//  τ = RU(140 / 592 / 0.909 = 0.26016, 3) = 0.261;
//  τo = RU(140 / (50 x 10 x 0.296 x 0.909) = 1.04064, 3) = 1.041.
// Gravitational (Td 40 tf, Tt 24 tf, bar area 1.986 cm2, perimeter 5.0 cm):
//  q = 10.0, w = 20.000, M = 4.900, S = 14.000; qt = RU(66.667, 1) = 66.7,
//  wt = 40.000, Msp = 0.450, Ssp = 6.000;
//  σs1 = RU(2.7 / (10 x 0.6 x 0.022^2) = 929.75, 1) = 929.8;
//  τs1 = RU(6 / 0.132 = 45.45, 1) = 45.5; As = 19.860;
//  AsReq = RU(4900 / (917 x 7/8 x 0.296) = 20.6313, 3) = 20.632; p, k, j, k/2p as in SI;
//  σs = RU(4900 / (19.86 x 0.909 x 0.296) = 916.98, 1) = 917.0;
//  σc = RU(22.925, 1) = 23.0; τ = RU(14 / 5.92 / 0.909 = 2.6016, 2) = 2.61;
//  τo = RU(140 / 13.4532 = 10.406, 2) = 10.41.
TEST(Zivov, ChecksOnTheirLimitsWorkedByHand) {
  const basKikaku::KikakuTables t = ZivovTables();
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  struct Expect {
    float q, w, M, S, qt, wt, Msp, Ssp, s1, t1, As, AsReq, sS, sC, tau, tauO;
  };
  const Expect si = {100, 200, 49, 140, 667, 400, 4.5f, 60, 93, 4.55f, 1986, 2063.2f, 91.7f, 2.3f, 0.261f, 1.041f};
  const Expect gr = {10, 20, 4.9f, 14, 66.7f, 40, 0.45f, 6, 929.8f, 45.5f, 19.86f, 20.632f, 917, 23, 2.61f, 10.41f};
  for (int16_t unit : {int16_t{1}, int16_t{0}}) {
    const Expect& e = unit == 1 ? si : gr;
    typHanInf h = BoundaryRecord(unit);
    ZivovState z;
    z.HanAutoG.AnchorPow = h.HoseiAnchor;
    EXPECT_TRUE(CalcZivov(2000, 400, 600, 22, 300, 10, h, h2, z, unit, t)) << unit;
    const typZivovResult& r = z.ZivovResult[1];
    EXPECT_FLOAT_EQ(r.RC_d, 0.296f);
    EXPECT_FLOAT_EQ(r.RC_over, 0.7f);
    EXPECT_FLOAT_EQ(r.BP_over, 0.15f);
    EXPECT_FLOAT_EQ(r.ARC, 4);
    EXPECT_FLOAT_EQ(r.Asp, 0.36f);
    const float got[] = {r.q,      r.w,      r.MmaxRC, r.SmaxRC, r.qt, r.wt,   r.Mmaxsp, r.Smaxsp,
                         r.SigmaS1, r.TauS1, r.As,     r.AsReq,  r.SigmaS, r.SigmaC, r.Tau, r.TauO};
    const float want[] = {e.q, e.w, e.M, e.S, e.qt, e.wt, e.Msp, e.Ssp, e.s1, e.t1, e.As, e.AsReq, e.sS, e.sC, e.tau, e.tauO};
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "unit " << unit << " value " << i;
    EXPECT_FLOAT_EQ(r.p, 0.0034f);
    EXPECT_FLOAT_EQ(r.k, 0.272f);
    EXPECT_FLOAT_EQ(r.j, 0.909f);
    EXPECT_FLOAT_EQ(r.kp, 40);
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(z.ZivovNG[static_cast<size_t>(i)]) << "unit " << unit << " flag " << i;

    // One step of the last decimal below each limit sets its flag alone.
    struct {
      float* field;
      float below;
      int flag;
    } steps[] = {{&h.Siji, unit == 1 ? 99.9f : 9.9f, 0},
                 {&h.Kyoyou[1][6], unit == 1 ? 91.6f : 916.9f, 1},
                 {&h.Kyoyou[1][2], unit == 1 ? 2.29f : 22.9f, 2},
                 {&h.Kyoyou[1][3], unit == 1 ? 0.26f : 2.6f, 3},
                 {&h.Kyoyou[1][5], unit == 1 ? 1.04f : 10.4f, 4},
                 {&h.G_Jiban, unit == 1 ? 666 : 66.6f, 5},
                 {&h.G_Ouryokudo[1][1], unit == 1 ? 92.9f : 929.7f, 6},
                 {&h.G_Ouryokudo[2][1], unit == 1 ? 4.54f : 45.4f, 7}};
    for (const auto& s : steps) {
      const float keep = *s.field;
      *s.field = s.below;
      EXPECT_FALSE(CalcZivov(2000, 400, 600, 22, 300, 10, h, h2, z, unit, t)) << unit << " flag " << s.flag;
      for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(z.ZivovNG[static_cast<size_t>(i)], i == s.flag) << "unit " << unit << " flag " << s.flag << " " << i;
      *s.field = keep;
    }
  }
}

// Numbers the check cannot work with refuse the combination: every check
// failed, the results 0. Before, an allowable value or force that is no
// number passed its comparison (the automatic verdict True), a kp of 0 gave
// σc 0, and sizes beyond the rounding raised an error out of the check.
TEST(Zivov, DamagedNumbersRefuseTheCombination) {
  static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  basKikaku::KikakuTables t = ZivovTables();
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  struct {
    const char* what;
    std::function<void(typHanInf&, typHan2Inf&, basKikaku::KikakuTables&)> damage;
    float L;
  } cases[] = {
      {"Td NaN", [](typHanInf& h, typHan2Inf&, basKikaku::KikakuTables&) { h.HoseiAnchor = nan; }, 1500},
      {"τca NaN", [](typHanInf& h, typHan2Inf&, basKikaku::KikakuTables&) { h.Kyoyou[1][3] = nan; }, 1500},
      {"σsa 0", [](typHanInf& h, typHan2Inf&, basKikaku::KikakuTables&) { h.Kyoyou[1][6] = 0; }, 1500},
      {"cover beyond the plate", [](typHanInf&, typHan2Inf& h2, basKikaku::KikakuTables&) { h2.Zivov_c = 400; }, 1500},
      {"D16 area 0", [](typHanInf&, typHan2Inf&, basKikaku::KikakuTables& t) { t.KoIkeiTable[3].As = 0; }, 1500},
      {"Td beyond the rounding", [](typHanInf& h, typHan2Inf&, basKikaku::KikakuTables&) { h.HoseiAnchor = 1e30f; }, 1500},
      {"RC side beyond the rounding", [](typHanInf&, typHan2Inf&, basKikaku::KikakuTables&) {}, 1e30f},
      // 4 bars on a 3 km plate: p = RHU(794.4 / (1e6 x 3000 x 0.196), 4) = 0, so kp has no value.
      {"steel ratio 0", [](typHanInf&, typHan2Inf&, basKikaku::KikakuTables&) {}, 3e6f},
  };
  for (const auto& c : cases) {
    typHanInf h = ZivovRecord();
    typHan2Inf h2c = h2;
    basKikaku::KikakuTables tc = t;
    c.damage(h, h2c, tc);
    ZivovState z;
    z.HanAutoG.AnchorPow = 200;
    bool ok = true;
    ASSERT_NO_THROW(ok = CalcZivov(c.L, 300, 400, 19, 250, c.L > 1e6f ? 4 : 8, h, h2c, z, 1, tc)) << c.what;
    EXPECT_FALSE(ok) << c.what;
    EXPECT_TRUE(z.Refused) << c.what;
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(z.ZivovNG[static_cast<size_t>(i)]) << c.what << " flag " << i;
    EXPECT_FLOAT_EQ(z.ZivovResult[1].SigmaS, 0) << c.what;
    EXPECT_FLOAT_EQ(h.G_Tekkin[1], 0) << c.what;
  }
  // The next sound check is not refused.
  typHanInf h = ZivovRecord();
  ZivovState z;
  z.Refused = true;
  CalcZivov(1500, 300, 400, 19, 250, 8, h, h2, z, 1, t);
  EXPECT_FALSE(z.Refused);
  // Overhangs that are no number, or whose counts leave the Integer, offer no count.
  int16_t lo = -1, hi = -1;
  EXPECT_FALSE(CalcTekkinNum(nan, lo, hi));
  EXPECT_FALSE(CalcTekkinNum(1e30f, lo, hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_TRUE(CalcTekkinNum(3.1e6f, lo, hi));
  EXPECT_EQ(hi, 2 * 15500 + 4);
}

TEST(Zivov, AutomaticDesignOfOneTrialSize) {
  const basKikaku::KikakuTables t = ZivovTables();
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  // Trial 1.5 m without the bearing test: the RC row is the first of at
  // least 1500 mm (1600); the 400 mm base plate leaves (1600 - 800) / 2 = 400
  // mm of overhang and 8 bars; the first combination passes.
  typHanInf h = ZivovRecord();
  h.IsSiji = vb::vbFalse;
  ZivovState z;
  z.HanAutoG.value = {0, 1.5f, 1.5f};
  z.HanAutoG.AnchorPow = 200;
  AutoDesignZivov(h, h2, z, 1, t);
  const typHanAutoG& g = z.HanAutoG;
  EXPECT_TRUE(vb::FromBool16(g.HanOK));
  EXPECT_FLOAT_EQ(h.G_TL, 60);  // 30 % of Td'
  EXPECT_FLOAT_EQ(g.HanHaba, 1.5f);
  EXPECT_FLOAT_EQ(g.RC_B, 1.5f);
  EXPECT_FLOAT_EQ(g.HanTakasa, 0.3f);
  EXPECT_FLOAT_EQ(g.BasePlateHaba, 0.4f);
  EXPECT_FLOAT_EQ(g.BasePlateAtusa, 0.016f);
  EXPECT_EQ(g.RC, "RC-1530");
  EXPECT_EQ(g.BP, "BP4016");
  EXPECT_EQ(g.KS, "KS-250");
  EXPECT_FLOAT_EQ(g.KS_b, 250);
  EXPECT_EQ(g.BarCnt, 8);
  EXPECT_EQ(h.G_TekkinNum, "8");
  EXPECT_FLOAT_EQ(g.d, 0.196f);
  EXPECT_FLOAT_EQ(g.BarKei, 15.9f);
  EXPECT_EQ(g.Bars, "D16");
  EXPECT_FLOAT_EQ(g.AnchorPowHosei, 200);

  // Tt = 0.99 x 1999.9 = 1979.901 (the share a Double): the Single nearest
  // to it, not 1999.9 x 99 / 100 in Singles (1979.9011).
  typHanInf tt = ZivovRecord();
  tt.G_TL_X = 99;
  ZivovState zt;
  zt.HanAutoG.value = {0, 1.5f, 1.5f};
  zt.HanAutoG.AnchorPow = 1999.9f;
  AutoDesignZivov(tt, h2, zt, 1, t);
  EXPECT_EQ(tt.G_TL, 1979.901f);

  // With a first RC row of 1600 mm the trial 1.5 m is too small at once.
  basKikaku::KikakuTables big = t;
  big.RCPlateTable[1].Henchou = 1600;
  ZivovState z2;
  z2.HanAutoG.value = {0, 1.5f, 1.5f};
  z2.HanAutoG.AnchorPow = 200;
  typHanInf h3 = ZivovRecord();
  h3.IsSiji = vb::vbFalse;
  AutoDesignZivov(h3, h2, z2, 1, big);
  EXPECT_FALSE(vb::FromBool16(z2.HanAutoG.HanOK));
  EXPECT_FLOAT_EQ(z2.HanAutoG.HanHaba, 0);

  // Bearing: sqrt(300 / 200) = 1.22 gives 1.3 m; a trial of 1.2 fails at once.
  typHanInf h4 = ZivovRecord();
  ZivovState z3;
  z3.HanAutoG.value = {0, 1.2f, 1.2f};
  z3.HanAutoG.AnchorPow = 300;
  AutoDesignZivov(h4, h2, z3, 1, t);
  EXPECT_FALSE(vb::FromBool16(z3.HanAutoG.HanOK));
}

// The search of two anchors worked by hand: RC rows 1000 to 2500 mm, base
// plates 400 to 800 mm of 16, 19 and 22 mm, sole plate 250 mm, qa 100,
// bearing under the base plate 240, base-plate stresses 140 and 80, cover
// 88 and D16 (d = 0.196 m at 300 mm, 0.296 m at 400 mm); Tt = 30 % of Td.
//
// Td 200 kN: x = RU(sqrt(200 / 100) = 1.414, 1) = 1.5, the trial 1.5 passes
// equal; the RC row is 1500 itself. The 400 plate (overhang 350, 8 bars)
// bears qt = 60 / 0.16 = 375 > 240: no thickness or count helps. The 500
// plate (overhang 300, 6 to 8 bars) bears 60 / 0.25 = 240, at the limit:
//   base plate 16 mm: wt = 120, M = RHU(0.125^2 x 60) = 0.94, σs1 = RU(5.64 / 0.128) = 44.1;
//   RC 300: q = RU(88.9) = 89, w = 133.33, M = 16.67, S = 66.67; 6 bars: As = 1191.6,
//   p = 0.0041, k = 0.295, j = 0.902, k/2p = 35.98, σs = RU(16670 / 210.67) = 79.2,
//   σc = 2.21, τ = RU(0.2268 / 0.902, 3) = 0.252, τo = RU(66.67 / 53.04) = 1.257.
// With a limit of 239 the 500 plate fails too and the 600 plate comes next
// (qt = RU(166.67) = 167, σs1 = 59.8).
//
// Td 400 kN, trials 2.0 and 1.8: x = 2.0, RC row 2000. qt = 120 / u²: 750,
// 480, 334, RU(244.9) = 245 for 400 to 700, all above 240; the 800 plate
// (overhang 400, 8 bars) bears 188. Its 16 mm fails σs1 = RU(34.02 / 0.2048)
// = 166.2 > 140; 19 mm gives 117.8. q = 400 / 4 = 100, equal to qa.
//   RC 300: M = 36, S = 120, p = 0.0041, σs = 128.2, τo = RU(120 / 70.717) = 1.697 > 1.6;
//   RC 400: d = 0.296, p = 0.0027, k = 0.247, j = 0.918, σs = 83.4, τo = 1.104.
// With a bond limit of 1.7 the 300 mm plate with the 19 mm base plate passes.
TEST(Zivov, SearchOfTwoAnchorsWorkedByHand) {
  basKikaku::KikakuTables t = ZivovTables();
  t.RCPlateTable.resize(5);
  for (int i = 1; i <= 4; ++i) t.RCPlateTable[static_cast<size_t>(i)].Henchou = static_cast<float>(500 + 500 * i);
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  struct {
    const char* what;
    float td, v1, v2, jiban, bond;
    int16_t unit;
    bool ok;
    float rcT, bpB, bpT;
    int16_t bars;
    const char *rc, *bp;
    float psi = 0, zeta = 0, tdDash = 0;  // the angle correction and its Td'
  } cases[] = {
      {"200 kN", 200, 1.5f, 1.5f, 240, 1.6f, 1, true, 0.3f, 0.5f, 0.016f, 6, "RC-1530", "BP5016"},
      {"200 kN, qt limit 239", 200, 1.5f, 1.5f, 239, 1.6f, 1, true, 0.3f, 0.6f, 0.016f, 6, "RC-1530", "BP6016"},
      {"200 kN, trial 1.4", 200, 1.4f, 1.4f, 240, 1.6f, 1, false, 0, 0, 0, 0, "", ""},
      {"400 kN", 400, 2.0f, 1.8f, 240, 1.6f, 1, true, 0.4f, 0.8f, 0.019f, 8, "RC-2040", "BP8019"},
      {"400 kN, bond 1.7", 400, 1.8f, 2.0f, 240, 1.7f, 1, true, 0.3f, 0.8f, 0.019f, 8, "RC-2030", "BP8019"},
      // ψ 20°, ζ 10°: Td' = RHU(400 x 0.92542 = 370.17, 1) = 370.2, Tt = 111.06; x stays
      // 2.0 (from Td). The 700 plate now bears RU(226.7) = 227 (overhang 450, 8 to 10
      // bars): σs1 = RU(24.12 / 0.1792) = 134.6 with 16 mm; RC 300: M = 39.10,
      // S = 120.32, 8 bars τo = 1.702 > 1.6; 10 bars: p = 0.0051, k = 0.322, j = 0.893,
      // σs = 112.5, τ = 0.344, τo = RU(120.32 / 87.514) = 1.375.
      {"400 kN skewed", 400, 2.0f, 2.0f, 240, 1.6f, 1, true, 0.3f, 0.7f, 0.016f, 10, "RC-2030", "BP7016", 20, 10,
       370.2f},
      // Gravitational units, 20 tf on qa 10: x = 1.5; qt 6 / 0.25 = 24.0 at the
      // limit 24 for the 500 plate (σs1 = 440.7, σs = 791.4, τo = 12.58 of 16).
      {"20 tf", 20, 1.5f, 1.5f, 24, 16, 0, true, 0.3f, 0.5f, 0.016f, 6, "RC-1530", "BP5016"},
      {"20 tf, qt limit 23.9", 20, 1.5f, 1.5f, 23.9f, 16, 0, true, 0.3f, 0.6f, 0.016f, 6, "RC-1530", "BP6016"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    typHanInf h = ZivovRecord();
    h.Hosei = c.psi != 0 ? 1 : 0;
    h.Hosei_H = c.psi;
    h.Hosei_V = c.zeta;
    const bool si = c.unit == 1;
    h.Siji = si ? 100 : 10;
    h.G_Jiban = c.jiban;
    h.G_Ouryokudo[1][1] = si ? 140 : 1400;
    h.G_Ouryokudo[2][1] = si ? 80 : 800;
    h.Kyoyou[1] = si ? std::array<float, 7>{0, 24, 8, 0.39f, 0.9f, c.bond, 180}
                     : std::array<float, 7>{0, 240, 80, 3.9f, 9, c.bond, 1800};
    ZivovState z;
    z.HanAutoG.value = {0, c.v1, c.v2};
    z.HanAutoG.AnchorPow = c.td;
    AutoDesignZivov(h, h2, z, c.unit, t);
    const typHanAutoG& g = z.HanAutoG;
    ASSERT_EQ(vb::FromBool16(g.HanOK), c.ok);
    if (!c.ok) {
      EXPECT_FLOAT_EQ(g.HanHaba, 0);  // refused before any search
      continue;
    }
    EXPECT_FLOAT_EQ(g.HanHaba, c.td > (si ? 300 : 30) ? 2.0f : 1.5f);
    EXPECT_FLOAT_EQ(g.HanTakasa, c.rcT);
    EXPECT_FLOAT_EQ(g.BasePlateHaba, c.bpB);
    EXPECT_FLOAT_EQ(g.BasePlateAtusa, c.bpT);
    EXPECT_EQ(g.BarCnt, c.bars);
    EXPECT_EQ(g.RC, c.rc);
    EXPECT_EQ(g.BP, c.bp);
    EXPECT_FLOAT_EQ(g.d, c.rcT > 0.35f ? 0.296f : 0.196f);
    const float tdDash = c.tdDash != 0 ? c.tdDash : c.td;
    EXPECT_FLOAT_EQ(g.AnchorPowHosei, tdDash);
    EXPECT_FLOAT_EQ(h.G_TL, tdDash * 0.3f);
  }
  // The two winners' checks as worked above.
  typHanInf h = ZivovRecord();
  h.Siji = 100;
  h.G_Jiban = 240;
  h.G_Ouryokudo[1][1] = 140;
  ZivovState z;
  z.HanAutoG.value = {0, 1.5f, 1.5f};
  z.HanAutoG.AnchorPow = 200;
  AutoDesignZivov(h, h2, z, 1, t);
  const typZivovResult& r = z.ZivovResult[1];
  EXPECT_FLOAT_EQ(r.qt, 240);
  EXPECT_FLOAT_EQ(r.SigmaS1, 44.1f);
  EXPECT_FLOAT_EQ(r.SigmaS, 79.2f);
  EXPECT_FLOAT_EQ(r.Tau, 0.252f);
  EXPECT_FLOAT_EQ(r.TauO, 1.257f);
  z.HanAutoG.value = {0, 2.0f, 1.8f};
  z.HanAutoG.AnchorPow = 400;
  AutoDesignZivov(h, h2, z, 1, t);
  EXPECT_FLOAT_EQ(r.q, 100);
  EXPECT_FLOAT_EQ(r.qt, 188);
  EXPECT_FLOAT_EQ(r.SigmaS1, 117.8f);
  EXPECT_FLOAT_EQ(r.SigmaS, 83.4f);
  EXPECT_FLOAT_EQ(r.TauO, 1.104f);
}

namespace {

struct FakeCost : IHanGaisan {
  std::string seen;
  bool fail = false;
  void Soukatsu_Show_fromHan() override {
    seen = testsupport::ReadAll(HanResPath());
    if (fail) throw vb::VbError(438, "clsFrmOut", "オブジェクトは、このプロパティまたはメソッドをサポートしていません。");
  }
  void TankaUragome_Show_fromHan(int16_t& i) override { seen = std::to_string(i); }
  void SekouryouUragome_Show_fromHan(int16_t&) override {}
};

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t p; (p = s.find("\r\n", start)) != std::string::npos; start = p + 2) out.push_back(s.substr(start, p - start));
  return out;
}

}  // namespace

TEST(CostHandOff, FileLayoutAndProductNumbers) {
  GaisanHandOff v;
  v.bytSI = 1;
  v.intNo = GaisanProductNo(hantype::Heiban);
  v.sglTd = 250.5f;
  v.sglWidth = 1.5f;
  CDataUragome u;
  const std::vector<std::string> l = Lines(HanResText(v, u, 88.0));
  ASSERT_EQ(l.size(), 49u);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[1], "4");
  EXPECT_EQ(l[2], "1");       // intStdd1
  EXPECT_EQ(l[12], "1.5");    // sglWidth
  EXPECT_EQ(l[16], "1");      // sglAncNum
  EXPECT_EQ(l[17], "250.5");  // sglTd
  EXPECT_EQ(l[27], "#FALSE#");
  EXPECT_EQ(l[28], "#FALSE#");  // backfill off, its lines still there
  EXPECT_EQ(l[29], "100");
  EXPECT_EQ(l[30], "-32768");
  EXPECT_EQ(l[31], "-2147483648");
  EXPECT_EQ(l[33], "-1E+38");
  EXPECT_EQ(l[46], "0");
  EXPECT_EQ(l[47], "-1");
  EXPECT_EQ(l[48], "88");
  struct {
    int16_t type, no;
  } nos[] = {{0, 1},   {1, 2},   {2, 4},   {3, 3},   {4, 5},   {5, 12},  {6, 6},   {9, 9},  {10, 10},
             {11, 11}, {12, 13}, {13, 13}, {14, 15}, {16, 17}, {23, 24}, {24, 25}, {25, 0}, {-1, 0}};
  for (const auto& n : nos) EXPECT_EQ(GaisanProductNo(n.type), n.no) << n.type;
}

TEST(CostHandOff, FileIsInTheUsersFolderAndRemovedOnEveryPath) {
  testsupport::TestProgramFolder prog;  // a private user folder as well
  EXPECT_EQ(fs::path(HanResPath()).parent_path(), fs::path(sys::UserTempFolder()).parent_path());
  FakeCost cost;
  GaisanHandOff v;
  CDataUragome u;
  EXPECT_TRUE(ShowGaisan(&cost, v, u, 88.0));
  EXPECT_EQ(Lines(cost.seen).size(), 49u);
  EXPECT_FALSE(fs::exists(HanResPath()));

  cost.fail = true;
  msgbox::Recorder boxes;
  EXPECT_FALSE(ShowGaisan(&cost, v, u, 88.0));
  EXPECT_FALSE(fs::exists(HanResPath()));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].prompt,
            "概算工事費設定ファイル書き込みエラー　エラー番号：438\rオブジェクトは、このプロパティまたはメソッドをサポートしていません。");
  // No cost object: the same message, nothing left behind.
  EXPECT_FALSE(ShowGaisan(nullptr, v, u, 88.0));
  EXPECT_FALSE(fs::exists(HanResPath()));
  int16_t idx = 3;
  EXPECT_TRUE(ShowTankaUragome(&cost, idx));
  EXPECT_EQ(cost.seen, "3");
}
