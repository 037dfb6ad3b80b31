#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/facade/tests/FacadeFixture.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/NijiCore.h"
#include "reaction/limitstate/tests/SeinouFixture.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/basKikaku.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace facadecases {

struct Facade : facadetest::FacadeFixture {};

}  // namespace facadecases

using facadecases::Facade;

TEST_F(Facade, DataInitGivesDefaultsTablesAndAFrameListToCopy) {
  EXPECT_EQ(rec.Type_Han, hantype::Fukituke);
  EXPECT_EQ(rec.Han_Title, "吹付枠");
  EXPECT_EQ(vandra::g.HanTypeNames[24], "ユニバーサルボード");
  // The working record is not touched until the caller pushes one.
  EXPECT_EQ(han.HanType(), 1);
  han.HanData(rec);
  EXPECT_EQ(han.HanType(), 2);

  std::shared_ptr<CDataGenbaFrameList> list = han.GetGenbaFrameListClone();
  ASSERT_EQ(list->Count(), 5);
  for (int16_t i = 1; i <= 5; ++i) EXPECT_EQ(list->item(i)->DanmenList->Count(), 10);
  list->item(1)->DanmenList->item(1)->h = 1;
  EXPECT_NE(basKikaku::Tables().GenbaFrameList->item(1)->DanmenList->item(1)->h, 1);  // a copy
  EXPECT_EQ(han.GetGenbaFrameUniversalListClone()->Count(), 5);
  EXPECT_EQ(han.SetTekkinNameList().substr(0, 7), "D10\tD13");
  EXPECT_TRUE(han.cIsNiji(6) && han.cIsNiji(25) && !han.cIsNiji(24) && !han.cIsNiji(5));
  EXPECT_TRUE(han.cIsDokurituBan(3) && !han.cIsDokurituBan(4));
  EXPECT_EQ(han.PGetNameWakuzai(1, "モルタル"), "モルタル");
  EXPECT_EQ(han.PGetNameWakuzai(0, "モルタル"), "コンクリート");
  EXPECT_EQ(han.PGetNameWakuzai(1, ""), "モルタル");  // not chosen yet: the first material
}

// A wale report that an interrupted print left on does not outlive the next
// project, and the fonts are asked for again at its first report.
TEST_F(Facade, DataInitEndsAWaleReportAndAsksForTheFontsAgain) {
  vandra::g.Wale.HaraPrintFlag = 1;
  vandra::g.PrnState.FontsProbed = true;
  han.DataInit(rec, rec2);
  EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
  EXPECT_FALSE(vandra::g.PrnState.FontsProbed);
}

TEST_F(Facade, DamagedCatalogueIsReportedAfterTheRestLoaded) {
  const std::string dp = prog.Path().string() + "/HanData/";
  testsupport::WriteAll(dp + "KoIkei.dat", "KorvelSheet\t1\nbroken");
  basKikaku::DataInit();
  try {
    han.DataInitNijiData();
    ADD_FAILURE() << "no report";
  } catch (const vb::VbError& e) {
    EXPECT_NE(e.Description().find("「KoIkei.dat」が壊れています"), std::string::npos) << e.Description();
  }
  EXPECT_EQ(basKikaku::Tables().KoHCount, 10);
  EXPECT_EQ(basKikaku::Tables().GenbaFrameList->Count(), 5);
}

TEST_F(Facade, WindowEntriesPassTheRecordsThrough) {
  DataContener c;
  typHanInf r = rec;
  r.Type_Han = 25;
  typHan2Inf r2 = rec2;
  EXPECT_EQ(han.ExecCalc(r, r2, c), r);  // no window for an unknown type
  facadetest::RecordingWindows w;
  vandra::InstallWindows(&w);
  r.Type_Han = hantype::Genba;
  typHanInf back = han.ExecCalc(r, r2, c);
  EXPECT_EQ(back.SekkeiAnchor, 321);
  EXPECT_EQ(han.ReturnFlag(), 1);
  EXPECT_EQ(vandra::g.Design.CurTekkinRange, c.TekkinRange);  // the container's own objects

  // The automatic case's result: recomputed, shown, the caller's records
  // untouched and the container's objects let go.
  r.SekkeiAnchor = 100;
  const typHanInf before = r;
  han.ExecCalcFromAuto(r, r2, "D13-4本", c);
  EXPECT_EQ(r, before);
  EXPECT_EQ(vandra::g.SelectTekkin, "D13-4本");
  EXPECT_NE(vandra::g.Design.CurTekkinRange, c.TekkinRange);
  bool ok = false;
  han.ExecCalcKH(r, r2, ok);
  EXPECT_TRUE(ok);
  han.ExecCalcAEnd(6);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"calc 0", "result 0", "end 6"}));
  vandra::InstallWindows(nullptr);
}

TEST_F(Facade, SectionSelectionTriesTheSelectedSectionsInOrder) {
  // A sprayed frame record given to the flat-block member: nothing but HanOK.
  typHanAutoH wrong;
  wrong.h = 77;
  DataContener c;
  typHanInf r = rec;
  const typHanInf unchanged = r;
  typHanAutoH back = han.ExecCalcAH(r, rec2, wrong, c);
  EXPECT_FALSE(vb::FromBool16(back.HanOK));
  EXPECT_EQ(back.h, 77);
  EXPECT_EQ(r, unchanged);

  // Five sections, the third and fifth selected; the third carries the
  // anchor force, so the fifth is never designed.
  r.WakuCalcType = 1;
  r.Kyoyou[1] = {0, 18, 6, 0.33f, 0.8f, 1.2f, 180};
  r.IsSiji = vb::vbFalse;
  r.Type_CalcHaitiLen = 1;
  auto frame = facadetest::SquareSections([](int k) { return k == 3 || k == 5; });
  c.GenbaFrameTBL = frame;
  typHanAutoN req;
  req.ln = {0, 3, 3};
  req.l = {0, 1.5f, 1.5f};
  req.la = req.lb = {0, 0.5f, 0.5f};
  req.AnchorPow = 100;
  req.sngAncNukikei = 90;
  typHanAutoN res = han.ExecCalcAN(r, rec2, req, c);
  EXPECT_TRUE(vb::FromBool16(res.HanOK));
  EXPECT_EQ(res.h, 500);
  EXPECT_EQ(res.b, 500);
  EXPECT_EQ(res.TekkinRange, frame->DanmenList->item(3)->TekkinRange);
  EXPECT_EQ(res.DanmenCommon, frame->DanmenCommon);
  EXPECT_FLOAT_EQ(res.HaitiLenKeijyou[2], 60);
  EXPECT_FALSE(res.Bars.empty());
  EXPECT_FLOAT_EQ(res.AnchorPowHosei, 100);
  EXPECT_FLOAT_EQ(r.DanmenKeijou[2][1], 500);  // the working record came back
  EXPECT_FALSE(vandra::g.Design.IsAutoDesign);

  // Loads taken by the horizontal beam alone: the section goes to direction 2
  // (the moments copy it across; the placement length stays with direction 2).
  typHanInf across = rec;
  across.WakuCalcType = 1;
  across.IsSiji = vb::vbFalse;
  across.Buntan = 2;
  DataContener one;
  one.GenbaFrameTBL = facadetest::SquareSections([](int k) { return k == 3; });
  typHanAutoN req2 = req;
  han.ExecCalcAN(across, rec2, req2, one);
  EXPECT_FLOAT_EQ(across.DanmenKeijou[1][2], 500);
  EXPECT_FLOAT_EQ(across.DanmenKeijou[2][2], 500);
  EXPECT_FLOAT_EQ(across.DanmenKeijou[3][2], 440);
  EXPECT_FLOAT_EQ(across.HaitiLenKeijyou[2][2], 60);
  EXPECT_FLOAT_EQ(across.HaitiLenKeijyou[2][1], rec.HaitiLenKeijyou[2][1]);
}

// Sprayed frames by the allowable-stress method on 1.5 m spans (3 spans, 0.5 m
// beyond the outer anchors), sections b = h = 300 to 700 mm all selected,
// qa given. The support model's contact area is b (1.5 + 1.5 - b) rounded to
// 0.01 m2: 0.81, 1.04, 1.25, 1.44, 1.61; q = Td / area rounded up (whole kN/m2,
// 0.1 tf/m2). A section whose q exceeds qa is passed over before its bars:
//   SI, qa 200: Td 162: 162 / 0.81 = 200 = qa -> 300. Td 162.1: 201, then 156 -> 400.
//     Td 250: 241, 200 = qa -> 500. Td 250.1: 201 -> 600 (174). Td 350: 218 at 700 -> none.
//   Gravitational, qa 20.4: Td 16.52: RU(20.395) = 20.4 -> 300. Td 16.53: 20.5, then
//     15.9 -> 400. Td 25.5: 24.6, 20.4 = qa -> 500. Td 25.51: 20.5 -> 600 (17.8).
// Without the ground check a narrower section carries each force that moved.
TEST_F(Facade, SectionSelectionPassesOverSectionsThatOverloadTheGround) {
  auto frame = facadetest::SquareSections([](int) { return true; });
  DataContener c;
  c.GenbaFrameTBL = frame;
  const struct {
    bool si;
    float td;
    bool ok;
    int16_t b;
    float area, q;
    bool moved;  // by the ground check
  } cases[] = {
      {true, 162, true, 300, 0.81f, 200, false},     {true, 162.1f, true, 400, 1.04f, 156, true},
      {true, 250, true, 500, 1.25f, 200, true},      {true, 250.1f, true, 600, 1.44f, 174, true},
      {true, 350, false, 700, 1.61f, 218, true},     {false, 16.52f, true, 300, 0.81f, 20.4f, false},
      {false, 16.53f, true, 400, 1.04f, 15.9f, true}, {false, 25.5f, true, 500, 1.25f, 20.4f, true},
      {false, 25.51f, true, 600, 1.44f, 17.8f, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.td) + (k.si ? " kN" : " tf"));
    han.SIunit(k.si);
    typHanInf r = rec;
    r.WakuCalcType = 1;
    r.Kyoyou[1] = k.si ? std::array<float, 7>{0, 18, 6, 0.33f, 0.8f, 1.2f, 180}
                       : std::array<float, 7>{0, 180, 60, 3.3f, 8, 12, 1800};
    r.Siji = k.si ? 200 : 20.4f;
    r.Type_CalcHaitiLen = 1;
    typHanInf free = r;
    free.IsSiji = vb::vbFalse;
    typHanAutoN req;
    req.ln = {0, 3, 3};
    req.l = {0, 1.5f, 1.5f};
    req.la = req.lb = {0, 0.5f, 0.5f};
    req.AnchorPow = k.td;
    req.sngAncNukikei = 90;
    typHanAutoN got = req;
    got = han.ExecCalcAN(r, rec2, got, c);
    EXPECT_EQ(vb::FromBool16(got.HanOK), k.ok);
    EXPECT_EQ(got.b, k.b);  // the winner, or the last section tried
    EXPECT_FLOAT_EQ(r.Sekimen, k.area);
    EXPECT_FLOAT_EQ(r.q, k.q);
    typHanAutoN any = req;
    any = han.ExecCalcAN(free, rec2, any, c);
    EXPECT_TRUE(vb::FromBool16(any.HanOK));
    if (k.moved)
      EXPECT_LT(any.b, k.b);
    else
      EXPECT_EQ(any.b, k.b);
  }
}

// Plates: the request's beam-width formula and limit setting govern, not the
// record's. One section h = 300, d = 240 under a plate u = 200 mm:
// formula 0 gives u + d = 440, formula 1 u + 2d = 680. The limit (on when the
// setting is 0) is 2 x the shortest la or lb for a flat block, and the
// smaller span x 1000 for a continuous plate on supports.
TEST_F(Facade, PlateWidthFollowsTheRequestsFormulaAndLimit) {
  DataContener one;
  one.GenbaFrameTBL = facadetest::SquareSections([](int k) { return k == 1; });
  const struct {
    int16_t type, formula, recordLimit, requestLimit;
    float edge, span1;
    float b;
  } cases[] = {
      {hantype::Heiban, 0, 1, 0, 1.0f, 0, 440},   // limit 2000
      {hantype::Heiban, 0, 1, 0, 0.2f, 0, 400},   // limit 400, though the record's is off
      {hantype::Heiban, 0, 0, 1, 0.2f, 0, 440},   // off by the request
      {hantype::Heiban, 1, 1, 0, 0.3f, 0, 600},   // 680 limited to 600
      {hantype::Renzoku, 0, 1, 0, 0.5f, 0.3f, 300},  // spans 0.3 and 1.5: 300
      {hantype::Renzoku, 0, 0, 1, 0.5f, 0.3f, 440},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.type) + " formula " + std::to_string(k.formula) + " edge " +
                 std::to_string(k.edge));
    typHanInf r = rec;
    r.Type_Han = k.type;
    r.IsSiji = vb::vbFalse;
    r.WakuCalcType = 1;
    r.KasouHariLimit = k.recordLimit;
    const auto fill = [&](auto& q) {
      q.u = 200;
      q.KasouHari = k.formula;
      q.intKasouHariType = k.requestLimit;
      q.la = q.lb = {0, k.edge, k.edge};
      q.AnchorPow = 100;
    };
    float b = 0;
    if (k.type == hantype::Renzoku) {
      typHanAutoR q;
      fill(q);
      q.l = {0, k.span1, 1.5f};
      q.ln = {0, 1, 1};
      b = han.ExecCalcAR(r, rec2, q, one).b;
      EXPECT_FLOAT_EQ(r.WakuKeijou[2][1], k.span1);
    } else {
      typHanAutoH q;
      fill(q);
      b = han.ExecCalcAH(r, rec2, q, one).b;
    }
    EXPECT_FLOAT_EQ(b, k.b);
    EXPECT_EQ(r.Type_Harihaba, k.formula);
    EXPECT_FLOAT_EQ(r.Shiatsu[1][2], 200);
  }
}

// A plate carried by its horizontal beam alone takes the section and the
// virtual width as one carried by its vertical beam: the section h = 300,
// d = 240 under u = 200 gives u + d = 440 either way, and the same bars.
TEST_F(Facade, PlateOnItsHorizontalBeamAloneKeepsItsWidthAndBars) {
  DataContener one;
  one.GenbaFrameTBL = facadetest::SquareSections([](int k) { return k == 1; });
  const std::pair<int16_t, int16_t> kinds[] = {
      {hantype::Heiban, 0}, {hantype::Heiban, 1}, {hantype::Renzoku, 0}, {hantype::Renzoku, 1}};
  for (const auto& [type, model] : kinds) {
    std::array<typHanAutoR, 3> got{};
    for (const int16_t carried : {1, 2}) {
      SCOPED_TRACE(std::to_string(type) + " model " + std::to_string(model) + " Buntan " + std::to_string(carried));
      typHanInf r = rec;
      r.Kouzou = model;
      r.Jiban = 50000;
      r.HariDan = 25000;
      r.Type_Han = type;
      r.IsSiji = vb::vbFalse;
      r.WakuCalcType = 1;
      r.Kyoyou[1] = {0, 18, 6, 0.33f, 0.8f, 1.2f, 180};
      r.Type_CalcHaitiLen = 1;
      r.Buntan = carried;
      r.Type_w = 2;
      r.DanmenKeijou[1][2] = 0;  // nothing entered for the horizontal beam
      r.DanmenKeijou[2][2] = r.DanmenKeijou[3][2] = 0;
      typHanAutoR q;
      q.u = 200;
      q.KasouHari = 0;
      q.intKasouHariType = 1;
      q.la = q.lb = {0, 1.0f, 1.0f};
      q.l = {0, 1.5f, 1.5f};
      q.ln = {0, 1, 1};
      q.AnchorPow = 100;
      if (type == hantype::Renzoku) {
        got[carried] = han.ExecCalcAR(r, rec2, q, one);
      } else {
        typHanAutoH h;
        h.u = q.u;
        h.KasouHari = q.KasouHari;
        h.intKasouHariType = q.intKasouHariType;
        h.la = q.la;
        h.lb = q.lb;
        h.AnchorPow = q.AnchorPow;
        const typHanAutoH out = han.ExecCalcAH(r, rec2, h, one);
        got[carried].b = out.b;
        got[carried].HanOK = out.HanOK;
        got[carried].Bars = out.Bars;
        got[carried].BarCnt = out.BarCnt;
      }
      EXPECT_FLOAT_EQ(got[carried].b, 440);
      EXPECT_FLOAT_EQ(r.DanmenKeijou[1][carried], 440);
      EXPECT_FLOAT_EQ(r.DanmenKeijou[2][carried], 300);
    }
    EXPECT_TRUE(vb::FromBool16(got[1].HanOK));
    EXPECT_EQ(got[2].HanOK, got[1].HanOK);
    EXPECT_EQ(got[2].Bars, got[1].Bars);
    EXPECT_EQ(got[2].BarCnt, got[1].BarCnt);
  }
}

TEST_F(Facade, ProductChoiceReadsItsSizeFileOncePerRun) {
  typHanInf r = rec;
  r.Hosei = 1;
  r.Hosei_H = 0;
  r.Hosei_V = 0;
  // A withdrawn product: no choice, the force already corrected.
  r.Type_Han = 9;
  typHanAuto2 req;
  req.AnchorPow = 123.45f;
  typHanAuto2 out = han.ExecCalcA2(r, rec2, req);
  EXPECT_FALSE(vb::FromBool16(out.HanOK));
  EXPECT_FLOAT_EQ(out.AnchorPow, 123.5f);
  EXPECT_FLOAT_EQ(out.AnchorPowHosei, 123.5f);

  r.Type_Han = hantype::PUC;
  r.IsSiji = vb::vbFalse;
  typHanAuto2 p;
  p.Condition = 1;
  p.ancSpan = p.l = {0, 3, 3};
  p.Koteichi = {0, vb::vbTrue, vb::vbTrue};
  p.Haridashi = 4;
  p.AnchorPow = 160;
  for (int i = 0; i < 5; ++i) {
    typHanAuto2 q = p;
    q = han.ExecCalcA2(r, rec2, q);
    ASSERT_TRUE(vb::FromBool16(q.HanOK));
    EXPECT_GE(q.Ta, 160);
  }
  EXPECT_EQ(vandra::g.NijiFiles.Reads(), 1);
  han.ExecCalcAEnd(hantype::PUC);
}

namespace {

// A product record with the force correction on and the bearing checked.
typHanInf SkewedProduct(typHanInf r, int16_t type, float psi, float zeta, float siji) {
  r.Type_Han = type;
  r.Hosei = 1;
  r.Hosei_H = psi;
  r.Hosei_V = zeta;
  r.IsSiji = vb::vbTrue;
  r.Siji = siji;
  return r;
}

// A product request with the same spacing and room in both directions, the
// margins fixed.
typHanAuto2 SquareRequest(int16_t condition, float room, float haridashi, float td) {
  typHanAuto2 q;
  q.Condition = condition;
  q.ancSpan = q.l = {0, room, room};
  q.Koteichi = {0, vb::vbTrue, vb::vbTrue};
  q.Haridashi = haridashi;
  q.AnchorPow = td;
  return q;
}

}  // namespace

// A skewed anchor whose Td' lands on the Ta of a delivered size (cross
// series, minimum mode, spacings and room 2.5 m, bearing on); the plates
// 100A and 200A (A 0.45 and 1.8 m2) bear too much on the smaller one.
// PC, SI: 436 kN x cos 12 x cos 10 = 436 x 0.963287 = 419.993, Td' 420.0 =
// Ta of PC-200A4 (table row 10): carried; q = RU(420.0 / 1.8 = 233.33, 0) =
// 234 <= qa 240: chosen. PUC, whose class 407.1 kN is a Double below its
// Single: 422.6 kN -> 407.085 -> Td' 407.1 = Ta of PUC-200A5 (row 13),
// q = RU(407.1 / 1.8 = 226.17) = 227 <= 230. Gravitational: 43.09 tf ->
// 41.508 -> 41.51 tf = 407.074 kN <= 407.1, q = RU(41.51 / 1.8 = 23.06, 1)
// = 23.1 <= 23.5 tf/m2: PUC-200A5 as well; 43.10 tf -> 41.52 tf = 407.172
// kN is not carried: PUC-200A6 (Ta 471.4, row 14).
TEST_F(Facade, SkewedAnchorOnTheTaOfAProductSizeIsCarried) {
  struct {
    int16_t type;
    bool si;
    float td, siji;
    const char* size;
    int16_t index;
    float tdDash;
  } cases[] = {
      {hantype::PC, true, 436, 240, "PC-200A4", 10, 420.0f},
      {hantype::PUC, true, 422.6f, 230, "PUC-200A5", 13, 407.1f},
      {hantype::PUC, false, 43.09f, 23.5f, "PUC-200A5", 13, 41.51f},
      {hantype::PUC, false, 43.10f, 23.5f, "PUC-200A6", 14, 41.52f},
  };
  for (const auto& c : cases) {
    han.SIunit(c.si);
    typHanInf r = SkewedProduct(rec, c.type, 12, 10, c.siji);
    r.Type_PC[0] = 0;
    r.Type_PUC[0] = 0;
    typHanAuto2 q = SquareRequest(1, 2.5f, 3, c.td);
    const typHanAuto2 out = han.ExecCalcA2(r, rec2, q);
    EXPECT_FLOAT_EQ(out.AnchorPowHosei, c.tdDash) << c.td;
    ASSERT_TRUE(vb::FromBool16(out.HanOK)) << c.td;
    EXPECT_EQ(out.HanYobina, c.size) << c.td;
    EXPECT_EQ(out.HanIndex, c.index) << c.td;
    han.ExecCalcAEnd(c.type);
  }
  han.SIunit(true);
}

// A second skewed anchor, gravitational units, maximum mode, the delivered
// PUC semi-square series (rows 25 to 39: plates 100B, 200B, 300B, diagonals
// 0.80, 1.60, 2.40 m, A 0.75, 3.0, 6.75 m2, classes 150, 262.5, 375, 487.5,
// 600 kN) turned by 45 degrees: 45 tf x cos 15 x cos 5 = 45 x 0.962250 =
// 43.301, Td' 43.30 tf = 424.63 kN. Spacings 2.0 m: the five 300B (diagonal
// 2.40 m) fail (code 3, the scan goes on); 200B1 to 200B3 carry less;
// PUC-200B4, diagonal 1.60 m, Ta 487.5 kN, q = RU(43.30 / 3.0 = 14.433, 1)
// = 14.5 tf/m2 <= 15.0, room 1.65 m: chosen, the 9th of the series. qa 14.4:
// 200B4 and 200B5 too much (code 2), 100B1 to 100B3 carry less, 100B4 and
// 100B5 q = RU(57.73, 1) = 57.8 (code 2): none, code 2. Room 1.59 m below
// 1.60: the scan ends there with code 3, with the overhang limit 1.5 m code 1.
TEST_F(Facade, TurnedProductInTheMaximumModeWorkedByHand) {
  han.SIunit(false);
  struct {
    float siji, room, haridashi;
    bool ok;
    int16_t code;
  } cases[] = {
      {15.0f, 1.65f, 3, true, 0},
      {14.4f, 1.65f, 3, false, 2},
      {15.0f, 1.59f, 3, false, 3},
      {15.0f, 1.59f, 1.5f, false, 1},
  };
  for (const auto& c : cases) {
    typHanInf r = SkewedProduct(rec, hantype::PUC, 15, 5, c.siji);
    r.Type_PUC[0] = 1;
    typHanAuto2 q;
    q.Condition = 0;
    q.ancSpan = {0, 2.0f, 2.0f};
    q.l = {0, c.room, 2.5f};
    q.Koteichi = {0, vb::vbTrue, vb::vbTrue};
    q.Haridashi = c.haridashi;
    q.IsSemiSquare45do = vb::vbTrue;
    q.AnchorPow = 45;
    const typHanAuto2 out = han.ExecCalcA2(r, rec2, q);
    EXPECT_FLOAT_EQ(out.AnchorPow, 43.30f) << c.siji << " " << c.room;
    EXPECT_EQ(vb::FromBool16(out.HanOK), c.ok) << c.siji << " " << c.room;
    EXPECT_EQ(out.ErrIndex, c.code) << c.siji << " " << c.room;
    if (c.ok) {
      EXPECT_EQ(out.HanYobina, "PUC-200B4");
      EXPECT_EQ(out.HanIndex, 9);
      EXPECT_FLOAT_EQ(out.HanSize[1], 1.6f);
      EXPECT_FLOAT_EQ(out.HanSize[2], 1.6f);
      EXPECT_FLOAT_EQ(out.HanTate, 2.0f);
      EXPECT_FLOAT_EQ(out.HanArea, 3.0f);
      EXPECT_FLOAT_EQ(out.Ta, 487.5f);
    }
    han.ExecCalcAEnd(hantype::PUC);
  }
  han.SIunit(true);
}

// The delivered FIT web type (rows 9 to 18: plates 100B and 300B, A 0.45
// and 4.05 m2, classes 150, 262.5, 375, 487.5, 600 kN) turned by 45
// degrees, SI, maximum mode, 300 kN square to the plate, spacings and room
// 2.0 m: the diagonal 0.8 x 300 = 2.40 m of the 300B sizes does not fit
// (their side of 3.0 m even less); 100B1 and 100B2 carry less; FIT-100B3,
// diagonal 0.80 m, Ta 375 kN, q = RU(300 / 0.45 = 666.67, 0) = 667 kN/m2 <=
// 667: chosen, the 3rd of its series. qa 666: 100B3 bears too much and so do
// 100B4 and 100B5 on the same plate (code 2).
TEST_F(Facade, TurnedFitWebTypeIsChosenByItsDiagonal) {
  struct {
    float siji;
    bool ok;
    int16_t code;
  } cases[] = {{667, true, 0}, {666, false, 2}};
  for (const auto& c : cases) {
    typHanInf r = SkewedProduct(rec, hantype::FIT, 0, 0, c.siji);
    r.Type_FIT = 1;
    typHanAuto2 q = SquareRequest(0, 2.0f, 3, 300);
    q.IsSemiSquare45do = vb::vbTrue;
    const typHanAuto2 out = han.ExecCalcA2(r, rec2, q);
    EXPECT_EQ(vb::FromBool16(out.HanOK), c.ok) << c.siji;
    EXPECT_EQ(out.ErrIndex, c.code) << c.siji;
    if (c.ok) {
      EXPECT_EQ(out.HanYobina, "FIT-100B3");
      EXPECT_EQ(out.HanIndex, 3);
      EXPECT_FLOAT_EQ(out.HanSize[1], 0.8f);
      EXPECT_FLOAT_EQ(out.HanSize[2], 0.8f);
      EXPECT_FLOAT_EQ(out.HanArea, 0.45f);
      EXPECT_FLOAT_EQ(out.Ta, 375.0f);
    }
    han.ExecCalcAEnd(hantype::FIT);
  }
}

// The delivered PC cross series (rows 1 to 18: 100A1 to 300A6, Ta 150 to
// 600 kN in steps of 90, the same classes in every size), minimum mode,
// spacings and room 3.5 m, no bearing check: the first size that carries
// Td' is a 100 cm plate, and a Td' above 600 kN finds none (code 2).
// SI: 150.0 -> 100A1; 600.0 -> 100A6 (Ta equal to Td'); 600.1 -> none.
// With the correction on at angles 0, 600.04 rounds to 600.0 first.
// Gravitational, Td' tf x 9.80665 against Ta kN: 15.29 tf = 149.94 kN ->
// 100A1; 15.30 tf = 150.04 kN -> 100A2 (Ta 240); 61.18 tf = 599.97 kN ->
// 100A6; 61.19 tf = 600.07 kN -> none; 61.184 corrected to 61.18 -> 100A6.
TEST_F(Facade, ProductForceAtAndAboveTheLargestClassWorkedByHand) {
  struct {
    bool si;
    int16_t hosei;
    float td, tdDash;
    const char* size;  // nullptr: none
    int16_t index;
    float ta;
  } cases[] = {
      {true, 0, 150.0f, 150.0f, "PC-100A1", 1, 150},   {true, 0, 600.0f, 600.0f, "PC-100A6", 6, 600},
      {true, 0, 600.1f, 600.1f, nullptr, 0, 0},        {true, 1, 600.04f, 600.0f, "PC-100A6", 6, 600},
      {true, 1, 600.06f, 600.1f, nullptr, 0, 0},       {false, 0, 15.29f, 15.29f, "PC-100A1", 1, 150},
      {false, 0, 15.30f, 15.30f, "PC-100A2", 2, 240},  {false, 0, 61.18f, 61.18f, "PC-100A6", 6, 600},
      {false, 0, 61.19f, 61.19f, nullptr, 0, 0},       {false, 1, 61.184f, 61.18f, "PC-100A6", 6, 600},
  };
  for (const auto& c : cases) {
    han.SIunit(c.si);
    typHanInf r = rec;
    r.Type_Han = hantype::PC;
    r.Type_PC[0] = 0;
    r.IsSiji = vb::vbFalse;
    r.Hosei = c.hosei;
    r.Hosei_H = 0;
    r.Hosei_V = 0;
    typHanAuto2 q = SquareRequest(1, 3.5f, 4, c.td);
    const typHanAuto2 out = han.ExecCalcA2(r, rec2, q);
    EXPECT_FLOAT_EQ(out.AnchorPow, c.tdDash) << c.td;
    EXPECT_FLOAT_EQ(out.AnchorPowHosei, c.tdDash) << c.td;
    EXPECT_EQ(vb::FromBool16(out.HanOK), c.size != nullptr) << c.td;
    if (c.size) {
      EXPECT_EQ(out.ErrIndex, 0) << c.td;
      EXPECT_EQ(out.HanYobina, c.size) << c.td;
      EXPECT_EQ(out.HanIndex, c.index) << c.td;
      EXPECT_FLOAT_EQ(out.Ta, c.ta) << c.td;
      EXPECT_FLOAT_EQ(out.HanTate, 1.0f) << c.td;
      EXPECT_FLOAT_EQ(out.HanArea, 0.45f) << c.td;
    } else {
      EXPECT_EQ(out.ErrIndex, 2) << c.td;
    }
    han.ExecCalcAEnd(hantype::PC);
  }
  han.SIunit(true);
}

// Products whose sub-type is kept in the second record, on their delivered
// size tables. ESCON, maximum mode, turned by 45 degrees, spacings and room
// 2.0 m, bearing on: the B series (rows 16 to 30) by diagonal 0.8 x side;
// 300B to 257B (2.40 to 2.06 m) overhang the spacing, ESC-243B (diagonal
// 1.94 m, Ta 471.4 kN, A 4.429 m2, the 11th of its series) is the first that
// fits. SI: 471.4 carried (equal), q = RU(471.4 / 4.429 = 106.43, 0) = 107
// within 107, not within 106 (code 2: the smaller sizes carry less); 471.5
// carried by none (code 2). Gravitational: 48.06 tf = 471.31 kN carried,
// q = RU(48.06 / 4.429 = 10.851, 1) = 10.9 within 10.9; 48.07 tf = 471.41 kN
// is not. The A series of the same request is checked by its sides: 243A
// (2.43 m) overhangs, ESC-200A (2.00 m, Ta 375, 8th) carries 375 with
// q = RU(375 / 1.8 = 208.3, 0) = 209.
// ASRC, minimum mode, the correction at psi 20 (cos 0.9396926), spacings and
// room 3.0 m, no bearing check, B series rows 8 to 16 (Ta 150 to 600 kN):
// SI 458.87 -> 431.197 -> Td' 431.2 = Ta of ASRC-225B (6th); 459.0 -> 431.3
// -> ASRC-250B (7th, Ta 487.5); 638.5 -> 599.99 -> 600.0 -> ASRC-300B (9th,
// the largest); 638.6 -> 600.1: none (code 2). Gravitational, Td' in two
// decimals: 46.79 -> 43.968 -> 43.97 tf = 431.198 kN -> 225B; 46.80 ->
// 43.98 tf = 431.296 kN -> 250B; 65.1 -> 61.17 tf = 599.87 kN -> 300B;
// 65.2 -> 61.27 tf = 600.85 kN: none.
TEST_F(Facade, ProductsWithTheirSubTypeInTheSecondRecordWorkedByHand) {
  struct {
    int16_t type, sub;
    bool si;
    float td, siji, tdDash;
    const char* size;  // nullptr: none, code 2
    int16_t index;
    float side, ta, area;
  } cases[] = {
      {hantype::ESCON, 1, true, 471.4f, 107, 471.4f, "ESC-243B", 11, 1.94f, 471.4f, 4.429f},
      {hantype::ESCON, 1, true, 471.4f, 106, 471.4f, nullptr, 0, 0, 0, 0},
      {hantype::ESCON, 1, true, 471.5f, 200, 471.5f, nullptr, 0, 0, 0, 0},
      {hantype::ESCON, 1, false, 48.06f, 10.9f, 48.06f, "ESC-243B", 11, 1.94f, 471.4f, 4.429f},
      {hantype::ESCON, 1, false, 48.06f, 10.8f, 48.06f, nullptr, 0, 0, 0, 0},
      {hantype::ESCON, 1, false, 48.07f, 20, 48.07f, nullptr, 0, 0, 0, 0},
      {hantype::ESCON, 0, true, 375, 209, 375, "ESC-200A", 8, 2.0f, 375, 1.8f},
      {hantype::ASRC, 1, true, 458.87f, 0, 431.2f, "ASRC-225B", 6, 2.25f, 431.2f, 4.809f},
      {hantype::ASRC, 1, true, 459.0f, 0, 431.3f, "ASRC-250B", 7, 2.5f, 487.5f, 5.938f},
      {hantype::ASRC, 1, true, 638.5f, 0, 600.0f, "ASRC-300B", 9, 3.0f, 600, 8.55f},
      {hantype::ASRC, 1, true, 638.6f, 0, 600.1f, nullptr, 0, 0, 0, 0},
      {hantype::ASRC, 1, false, 46.79f, 0, 43.97f, "ASRC-225B", 6, 2.25f, 431.2f, 4.809f},
      {hantype::ASRC, 1, false, 46.80f, 0, 43.98f, "ASRC-250B", 7, 2.5f, 487.5f, 5.938f},
      {hantype::ASRC, 1, false, 65.1f, 0, 61.17f, "ASRC-300B", 9, 3.0f, 600, 8.55f},
      {hantype::ASRC, 1, false, 65.2f, 0, 61.27f, nullptr, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.sub << (c.si ? " SI " : " tf ") << c.td << " qa " << c.siji);
    han.SIunit(c.si);
    const bool escon = c.type == hantype::ESCON;
    typHanInf r = SkewedProduct(rec, c.type, escon ? 0 : 20, 0, c.siji);
    r.IsSiji = vb::ToBool16(escon);
    typHan2Inf r2 = rec2;
    r2.Type_ESCON = escon ? c.sub : 0;
    r2.Type_ASRC = escon ? 0 : c.sub;
    const typHan2Inf before = r2;
    typHanAuto2 q = escon ? SquareRequest(0, 2.0f, 3, c.td) : SquareRequest(1, 3.0f, 4, c.td);
    q.IsSemiSquare45do = vb::ToBool16(escon);
    const typHanAuto2 out = han.ExecCalcA2(r, r2, q);
    EXPECT_EQ(r2, before);
    EXPECT_FLOAT_EQ(out.AnchorPow, c.tdDash);
    EXPECT_FLOAT_EQ(out.AnchorPowHosei, c.tdDash);
    EXPECT_FLOAT_EQ(r.HoseiAnchor, c.tdDash);
    ASSERT_EQ(vb::FromBool16(out.HanOK), c.size != nullptr);
    if (c.size) {
      EXPECT_EQ(out.ErrIndex, 0);
      EXPECT_EQ(out.HanYobina, c.size);
      EXPECT_EQ(out.HanIndex, c.index);
      EXPECT_FLOAT_EQ(out.HanSize[1], c.side);
      EXPECT_FLOAT_EQ(out.HanSize[2], c.side);
      EXPECT_FLOAT_EQ(out.Ta, c.ta);
      EXPECT_FLOAT_EQ(out.HanArea, c.area);
    } else {
      EXPECT_EQ(out.ErrIndex, 2);
    }
    han.ExecCalcAEnd(c.type);
  }
  han.SIunit(true);
}

// A size-table edit saved after a run reaches the next run's choice, also
// when the edited file has the length of the old one and is written in the
// same tick of the file clock as the run read it: PC-100A6 lowered from 600.0
// to 590.0 kN no longer carries 600 kN, PC-200A6 (row 12) does.
TEST_F(Facade, ASavedSizeEditReachesTheNextChoice) {
  const std::string dp = vandra::g.DataPath;
  typHanInf r = rec;
  r.Type_Han = hantype::PC;
  r.Type_PC[0] = 0;
  r.IsSiji = vb::vbFalse;
  for (int round = 0; round < 20; ++round) {
    const double ta = round % 2 == 0 ? 590.0 : 600.0;
    typHanAuto2 q = SquareRequest(1, 3.5f, 4, 600);
    q = han.ExecCalcA2(r, rec2, q);
    han.ExecCalcAEnd(hantype::PC);
    haneditors::OpenedSheet o = haneditors::OpenCatalogue(dp, "NijiPC.dat");
    ASSERT_TRUE(o.ok) << o.message;
    o.sheet.SetFloat(8, 6, ta);
    ASSERT_EQ(haneditors::SaveNiji(*haneditors::NijiMemberOf(hantype::PC), dp, o.sheet, basKikaku::Tables()), "");
    q = SquareRequest(1, 3.5f, 4, 600);
    q = han.ExecCalcA2(r, rec2, q);
    han.ExecCalcAEnd(hantype::PC);
    ASSERT_TRUE(vb::FromBool16(q.HanOK)) << round;
    EXPECT_EQ(q.HanYobina, ta < 600 ? "PC-200A6" : "PC-100A6") << round;
  }
}

// The ZIVOV plate the ground needs, x = RoundUp(sqrt(Td / qa), 1), against
// the trial sizes: 242 / 200 = 1.21 (the Single 1.2100000) gives sqrt
// 1.1000000, rounded up in four decimals to 1.1, so a trial of 1.1 goes on
// and 1.09 is too small; 243 / 200 = 1.215 gives 1.1023 and 1.2. The larger
// trial side is the plate (1.1 and 1.3: 1.3). Gravitational, tf and tf/m2:
// 24.2 / 20 and 24.3 / 20 alike. A trial too small leaves the request's
// plate fields as the caller wrote them (-1 here).
TEST_F(Facade, ZivovTrialSizeAgainstTheSizeTheGroundNeeds) {
  struct {
    bool si;
    float td, qa, v1, v2;
    float haba;  // -1: refused before any search
  } cases[] = {
      {true, 242, 200, 1.1f, 1.1f, 1.1f},  {true, 242, 200, 1.09f, 1.09f, -1}, {true, 243, 200, 1.1f, 1.1f, -1},
      {true, 243, 200, 1.2f, 1.0f, 1.2f},  {true, 242, 200, 1.1f, 1.3f, 1.3f},  {false, 24.2f, 20, 1.1f, 1.1f, 1.1f},
      {false, 24.3f, 20, 1.1f, 1.1f, -1},  {false, 24.3f, 20, 1.0f, 1.2f, 1.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.td << " on " << c.qa << ", trial " << c.v1 << " " << c.v2);
    han.SIunit(c.si);
    typHanInf r = rec;
    r.Type_Han = hantype::ZIVOV;
    r.IsSiji = vb::vbTrue;
    r.Siji = c.qa;
    typHan2Inf r2 = rec2;
    typHanAutoG q;
    q.value = {0, c.v1, c.v2};
    q.AnchorPow = c.td;
    q.HanHaba = q.RC_B = -1;
    const typHanAutoG out = han.ExecCalcAG(r, r2, q);
    EXPECT_FLOAT_EQ(out.HanHaba, c.haba);
    EXPECT_FLOAT_EQ(out.RC_B, c.haba);
    if (c.haba < 0) {
      EXPECT_FALSE(vb::FromBool16(out.HanOK));
    }
  }
  han.SIunit(true);
}

TEST_F(Facade, SettingWindowHandsTheRecordsBackEditedOnlyWhenConfirmed) {
  facadetest::RecordingWindows w;
  vandra::InstallWindows(&w);
  clsHanryoku han;
  DataContener c;
  typHanInf h = rec;
  typHan2Inf h2 = rec2;
  EXPECT_FALSE(han.ShowfrmSetting(h, h2, c, 10, 20, 300, 400));
  EXPECT_EQ(h, rec);
  // The window works on the container's own objects, not on copies.
  EXPECT_EQ(vandra::g.SeinouKeisuu, c.SeinouKeisuu);
  EXPECT_EQ(vandra::g.Uragome, c.Uragome);
  w.settingResult = -1;
  EXPECT_TRUE(han.ShowfrmSetting(h, h2, c, 10, 20, 300, 400));
  EXPECT_EQ(h.Type_Han, 4);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"setting 10,20,300,400", "setting 10,20,300,400"}));
  vandra::InstallWindows(nullptr);
}

// Frames under the limit-state method take their bars from the limit-state
// verification: the fixture's beam (see the limit-state tests) gives D10 x 4
// with stirrups D10 at 225 as the first passing size.
namespace {

// The limit-state beam of the fixture with the forces M and V in the
// component's design state, for an automatic design over sizes 1 to maxSize.
typHanInf LimitStateBeam(const lstest::Beam& beam, float M, float V, int16_t maxSize) {
  typHanInf h = beam.h;
  h.Mmax[1] = M;
  h.Mmax[2] = 7.5f;
  h.Smax[1] = V;
  h.Smax[2] = 40.0f;
  hancalc::DesignState& st = vandra::g.Design;
  *st.CurDanmenCommon = beam.common;
  *st.CurTekkinRange = beam.range;
  st.CurTekkinRange->IndexMin = 1;
  st.CurTekkinRange->IndexMax = maxSize;
  *st.CurStirrupRange = beam.stirrup;
  vandra::g.SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
  vandra::g.SeinouKeisuu->Copy(beam.k);
  st.AncNukikei = beam.D1;
  st.IsAutoDesign = true;
  return h;
}

}  // namespace

TEST_F(Facade, ReinforcementOfALimitStateFrameComesFromTheLimitStateCheck) {
  lstest::Beam beam;
  const typHanInf h = LimitStateBeam(beam, 9.0f, 48.0f, 3);
  hancalc::DesignState& st = vandra::g.Design;
  hancalc::AutoDesignTekkin(h, st, basKikaku::Tables());
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D10");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 4);
  EXPECT_EQ(st.AutoDesignResult.StirrupSpc, 225);
  ASSERT_EQ(vandra::g.ResSeinou->ResSeinouList->Count(), 1);
  EXPECT_FLOAT_EQ(vandra::g.ResSeinou->Md_Moment, 10.8f);
  // The allowable-stress records stay empty.
  EXPECT_EQ(st.TekkinKekka[1][1].n, 0);
}

// Every automatic choice, the product size and the ZIVOV search too, starts
// from an empty limit-state result: what an earlier check left is gone.
TEST_F(Facade, AutomaticChoicesStartAnEmptyLimitStateResult) {
  for (const char* member : {"ExecCalcA2", "ExecCalcAG", "ExecCalcAH of a frame"}) {
    SCOPED_TRACE(member);
    lstest::Beam beam;
    const typHanInf frame = LimitStateBeam(beam, 9.0f, 48.0f, 3);
    hancalc::AutoDesignTekkin(frame, vandra::g.Design, basKikaku::Tables());
    ASSERT_EQ(vandra::g.ResSeinou->ResSeinouList->Count(), 1);
    const std::shared_ptr<CResSeinou> kept = vandra::g.ResSeinou;  // held, as a report would
    typHanInf r = rec;
    if (std::string_view(member) == "ExecCalcA2") {
      r.Type_Han = hantype::PUC;
      typHanAuto2 q;
      q.AnchorPow = 100;
      han.ExecCalcA2(r, rec2, q);
    } else if (std::string_view(member) == "ExecCalcAG") {
      r.Type_Han = hantype::ZIVOV;
      typHanAutoG q;
      q.AnchorPow = 100;
      han.ExecCalcAG(r, rec2, q);
    } else {
      // A record the member does not serve: nothing designed, the result new all the same.
      DataContener c;
      typHanAutoH q;
      EXPECT_FALSE(vb::FromBool16(han.ExecCalcAH(r, rec2, q, c).HanOK));
    }
    EXPECT_NE(vandra::g.ResSeinou, kept);
    EXPECT_EQ(vandra::g.ResSeinou->ResSeinouList->Count(), 0);
    EXPECT_EQ(vandra::g.ResSeinou->Md_Moment, vb::kNotEnteredSng);
    EXPECT_EQ(kept->ResSeinouList->Count(), 1);
  }
}

// The component keeps the force-free values of the automatic limit-state
// searches for the next ones; a search after a change of the mortar, the
// factors or the section gives what the component gives from scratch.
TEST_F(Facade, KeptLimitStateValuesFollowAChangedProject) {
  lstest::Beam beam;
  auto design = [&](const std::function<void(typHanInf&, CDataSeinouKeisuu&)>& change, bool fromScratch) {
    typHanInf h = LimitStateBeam(beam, 11.0f, 45.0f, 4);
    hancalc::DesignState& st = vandra::g.Design;
    change(h, *vandra::g.SeinouKeisuu);
    if (fromScratch) vandra::g.SeinouCandidates.Clear();
    hancalc::AutoDesignTekkin(h, st, basKikaku::Tables());
    const hancalc::AutoDesignResultRec& r = st.AutoDesignResult;
    return std::to_string(r.HanOK) + r.Bars + "x" + std::to_string(r.BarCnt) + " s" + std::to_string(r.StirrupSpc);
  };
  const auto same = [](typHanInf&, CDataSeinouKeisuu&) {};
  const std::string before = design(same, true);
  EXPECT_EQ(before, "1D10x4 s250");
  const struct {
    const char* name;
    std::function<void(typHanInf&, CDataSeinouKeisuu&)> change;
  } changes[] = {
      {"mortar", [](typHanInf&, CDataSeinouKeisuu& k) { k.fck = 12; }},
      {"factor", [](typHanInf&, CDataSeinouKeisuu& k) { k.GammaKeisuu->SetGammab(1, 1.6f); }},
      {"section", [](typHanInf& h, CDataSeinouKeisuu&) { h.DanmenKeijou[3][1] = 200; }},
  };
  for (const auto& c : changes) {
    design(same, false);  // the fixture's values are kept
    const std::string kept = design(c.change, false);
    EXPECT_NE(kept, before) << c.name;
    EXPECT_EQ(kept, design(c.change, true)) << c.name;
    EXPECT_EQ(design(same, false), before) << c.name;
  }
}
