// Automatic choices (precast sizes, ZIVOV) and the cost hand-off file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/design/GaisanHandOff.h"
#include "reaction/design/HanAuto.h"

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

TEST(NijiChoice, SizeFileIsReadOncePerRunAndAgainOnlyWhenChanged) {
  testsupport::TestProgramFolder prog;
  const std::string dp = (prog.Path() / "HanData").string() + "/";
  NijiSizeFiles files;
  const auto& rows = files.Rows(dp, 6);
  ASSERT_EQ(rows.size(), 55u);
  EXPECT_EQ(rows[1].Yobina, "PC-100A");
  for (int i = 0; i < 10; ++i) files.Rows(dp, 6);
  EXPECT_EQ(files.Reads(), 1);
  files.Release(6);
  files.Rows(dp, 6);
  EXPECT_EQ(files.Reads(), 1);  // unchanged on disk
  sheet::Sheet s = sheet::ReadSheetFile(dp + "NijiPC.dat");
  s.SetText(2, 1, "PC-NEW");
  sheet::WriteSheetFile(dp + "NijiPC.dat", s);
  EXPECT_EQ(files.Rows(dp, 6)[1].Yobina, "PC-100A");  // held during the run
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

namespace {

basKikaku::KikakuTables ZivovTables() {
  basKikaku::KikakuTables t;
  t.KoIkeiTable[3] = {true, "D16", 1.56, 15.9, 1.986, 5.0};
  t.RCPlateTable.resize(3);
  t.RCPlateTable[1].Henchou = 1000;
  t.RCPlateTable[2].Henchou = 1600;
  t.BasePlateTable.resize(6);
  for (int p = 1; p <= 5; ++p) {
    t.BasePlateTable[static_cast<size_t>(p)].Henchou = static_cast<float>(300 + 100 * p);
    t.BasePlateTable[static_cast<size_t>(p)].Atusa = {0, 16, 19, 22};
  }
  t.KabuShikiitaTable.resize(2);
  t.KabuShikiitaTable[1] = {1, "KS-250", 250, 22, 60, 0, 0, ""};
  return t;
}

typHanInf ZivovRecord() {
  typHanInf h{};
  typHan2Inf h2{};
  HanInfDataInit(h, h2);
  h.Type_Han = hantype::ZIVOV;
  h.HoseiAnchor = 200;
  h.G_TL = 60;
  h.IsSiji = vb::vbTrue;
  h.Siji = 200;
  h.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  h.Type_SendanOuryoku = 1;
  h.G_Jiban = 1000;
  h.G_Ouryokudo[1][1] = 140;
  h.G_Ouryokudo[2][1] = 80;
  return h;
}

}  // namespace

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
