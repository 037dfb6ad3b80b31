// The branches of the pipeline by type, model and rule: contact area and
// ground pressure, loads of both models, beam constants, moments and shears,
// required steel and the design values. Every expected value is worked by
// hand in the comments; RHU(x, n) is half-up rounding to n decimals, RU
// rounding up.
#include <gtest/gtest.h>

#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

namespace {

void Section(typHanInf& h, int beam, float b, float hh, float d) {
  h.DanmenKeijou[1][beam] = b;
  h.DanmenKeijou[2][beam] = hh;
  h.DanmenKeijou[3][beam] = d;
}

}  // namespace

TEST(PipelineBranches, ContactAreaByTypeAndModel) {
  struct Case {
    const char* what;
    int16_t type, kouzou, danmen;
    float b1, b2;
    float n1, l1, la1, lb1, n2, l2, la2, lb2;
    float area, q, L1, L2;
  } cases[] = {
      // Frame, elastic model, a section per beam: L1 = 2.0, L2 = 1.0;
      // A = 0.4 x 2.0 + 0.3 x 1.0 - 0.4 x 0.3 = 0.98, q = RU(100 / 0.98 = 102.04) = 103.
      {"frame, own sections", 0, 1, 1, 400, 300, 0, 0, 1.0f, 1.0f, 0, 0, 0.5f, 0.5f, 0.98f, 103, 2.0f, 1.0f},
      // Frame, support model, span 0 on beam 1: P1 = la + lb = 1.0, P2 = l = 1.5;
      // A = 0.4 (1.0 + 1.5 - 0.4) = 0.84, q = RU(119.05) = 120; L = n l + la + lb = 1.0 and 2.0.
      {"frame, span 0", 0, 0, 0, 400, 0, 2, 0, 0.5f, 0.5f, 1, 1.5f, 0.25f, 0.25f, 0.84f, 120, 1.0f, 2.0f},
      // Continuous slab, support model: L1 = 2.5 x 1 + 1 = 3.5, L2 = 1 x 2 + 1 = 3.0;
      // N1 = 2.5 to even = 2, N2 = 1: A = 3.5 x 3.0 / (3 x 2) = 1.75, q = RU(57.14) = 58.
      {"slab, per anchor", 4, 0, 0, 400, 0, 2.5f, 1.0f, 0.5f, 0.5f, 1, 2.0f, 0.5f, 0.5f, 1.75f, 58, 3.5f, 3.0f},
      // Continuous slab, elastic model: A = L1 L2 = 1.0 x 1.0.
      {"slab, elastic", 4, 1, 0, 400, 0, 2.5f, 1.0f, 0.5f, 0.5f, 1, 2.0f, 0.5f, 0.5f, 1.0f, 100, 1.0f, 1.0f},
      // Cross block without b1: no area, no pressure.
      {"cross block, b1 0", 3, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 1.0f, 1.0f},
      // Cross block: b (L1 + L2 - b) = 0.3 (1.0 + 1.0 - 0.3) = 0.51, q = RU(196.08) = 197.
      {"cross block", 3, 0, 0, 300, 0, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0.51f, 197, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    typHanInf h = BaseRecord(c.type);
    h.SekkeiAnchor = 100;
    h.Kouzou = c.kouzou;
    h.Type_Danmen = c.danmen;
    h.DanmenKeijou[1][1] = c.b1;
    h.DanmenKeijou[1][2] = c.b2;
    Shape(h, 1, c.n1, c.l1, c.la1, c.lb1);
    Shape(h, 2, c.n2, c.l2, c.la2, c.lb2);
    EXPECT_TRUE(CalcSekimen(h, 1)) << c.what;
    EXPECT_FLOAT_EQ(h.Sekimen, c.area) << c.what;
    EXPECT_FLOAT_EQ(h.q, c.q) << c.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][1], c.L1) << c.what;
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][2], c.L2) << c.what;
  }

  // A precast product type forms no area here: 0 and 0, which passes any qa.
  typHanInf p = BaseRecord(7);
  p.SekkeiAnchor = 100;
  Shape(p, 1, 0, 0, 0.5f, 0.5f);
  Shape(p, 2, 0, 0, 0.5f, 0.5f);
  p.Siji = 50;
  EXPECT_TRUE(CalcSekimen(p, 1));
  EXPECT_EQ(p.Sekimen, 0.0f);
  EXPECT_EQ(p.q, 0.0f);
}

TEST(PipelineBranches, GroundPressureVerdictAndActingForce) {
  // Flat block 1.5 x 1.5 m: A = 2.25 m2.
  typHanInf h = BaseRecord(hantype::Heiban);
  Shape(h, 1, 0, 0, 0.75f, 0.75f);
  Shape(h, 2, 0, 0, 0.75f, 0.75f);
  h.SekkeiAnchor = 100;
  // q = RU(100 / 2.25 = 44.44) = 45: equal to qa passes, above fails.
  h.Siji = 45;
  EXPECT_TRUE(CalcSekimen(h, 1));
  h.Siji = 44;
  EXPECT_FALSE(CalcSekimen(h, 1));
  EXPECT_FLOAT_EQ(h.q, 45);
  // Reduced force ψ = 60°: Td' = RHU(100 cos 60° = 50.0, 1) = 50.0, q = RU(22.22) = 23.
  h.Hosei = 1;
  h.Hosei_H = 60;
  CalcSekimen(h, 1);
  EXPECT_FLOAT_EQ(h.HoseiAnchor, 50);
  EXPECT_FLOAT_EQ(h.q, 23);
  // Any other switch value refreshes Td' but the body carries Td.
  h.Hosei = 2;
  h.HoseiAnchor = 0;
  CalcSekimen(h, 1);
  EXPECT_FLOAT_EQ(h.HoseiAnchor, 50);
  EXPECT_FLOAT_EQ(h.q, 45);
  // Gravitational units: Td = 25 tf, q = RU(25 / 2.25 = 11.11, 1) = 11.2 tf/m2.
  typHanInf g = BaseRecord(hantype::Heiban);
  Shape(g, 1, 0, 0, 0.75f, 0.75f);
  Shape(g, 2, 0, 0, 0.75f, 0.75f);
  g.SekkeiAnchor = 25;
  CalcSekimen(g, 0);
  EXPECT_FLOAT_EQ(g.q, 11.2f);
}

TEST(PipelineBranches, FailedPressureInAutomaticDesignStopsBeforeTheLoads) {
  const basKikaku::KikakuTables t = Tables();
  auto record = [] {
    typHanInf h = BaseRecord(hantype::Jyuji);
    h.SekkeiAnchor = 100;
    h.Kouzou = 0;
    h.Type_w = 2;
    Section(h, 1, 300, 300, 240);
    Shape(h, 1, 0, 0, 0.5f, 0.5f);
    Shape(h, 2, 0, 0, 0.5f, 0.5f);
    // A = 0.3 (1 + 1 - 0.3) = 0.51, q = 197 > qa 100.
    h.Siji = 100;
    h.w[1] = 123;
    h.Mmax[1] = 45;
    return h;
  };
  typHan2Inf h2{};
  DesignState st = State();
  st.IsAutoDesign = true;
  typHanInf a = record();
  EXPECT_FALSE(CalcHanryoku(a, h2, st, t));
  EXPECT_FLOAT_EQ(a.q, 197);
  EXPECT_FLOAT_EQ(a.w[1], 123);
  EXPECT_FLOAT_EQ(a.Mmax[1], 45);
  // Interactively the pipeline goes on: w(1) = T / lh = 100 / 1.0.
  st.IsAutoDesign = false;
  typHanInf b = record();
  EXPECT_FALSE(CalcHanryoku(b, h2, st, t));
  EXPECT_FLOAT_EQ(b.w[1], 100);
  // Without the bearing check nothing is computed for the pressure.
  typHanInf c = record();
  c.IsSiji = vb::vbFalse;
  c.q = 7;
  EXPECT_TRUE(CalcHanryoku(c, h2, st, t));
  EXPECT_FLOAT_EQ(c.q, 7);
}

TEST(PipelineBranches, UniformLoadRules) {
  // Frame with n = 3, l = 2.0, ends 0.5: L = 7.0; Type_lh 0 gives lh = 7.0 / 4 = 1.75,
  // Type_lh 1 the span 2.0. Vertical beam only, Type_w 2: w1 = T / lh, w2 = 0, w0 = w1.
  struct {
    int16_t typeLh, typeW;
    float lh, w1, w0;
  } frame[] = {
      {0, 2, 1.75f, 57.14f, 57.14f},  // 100 / 1.75 = 57.142
      {1, 2, 2.0f, 50.0f, 50.0f},
      {1, 3, 2.0f, 25.0f, 25.0f},  // (T / 2) / lh
      {1, 0, 2.0f, 0.0f, 0.0f},    // shared loads need both beams
  };
  for (const auto& c : frame) {
    typHanInf h = BaseRecord(hantype::Genba);
    h.SekkeiAnchor = 100;
    h.Buntan = 1;
    h.Type_lh = c.typeLh;
    h.Type_w = c.typeW;
    Shape(h, 1, 3, 2.0f, 0.5f, 0.5f);
    Shape(h, 2, 1, 1.0f, 0.5f, 0.5f);
    h.w[2] = 9;
    CalcUniformLoad(h, 1);
    EXPECT_FLOAT_EQ(h.WakuKeijou[5][1], 7.0f);
    EXPECT_FLOAT_EQ(h.lh, c.lh) << c.typeLh << "/" << c.typeW;
    EXPECT_FLOAT_EQ(h.lw, 0.0f);
    EXPECT_FLOAT_EQ(h.w[1], c.w1) << c.typeLh << "/" << c.typeW;
    EXPECT_FLOAT_EQ(h.w[2], 0.0f);
    EXPECT_FLOAT_EQ(h.w[0], c.w0);
  }
  // Flat block: lh, lw are the full lengths whatever Type_lh says; Type_w 3:
  // w1 = 50 / 1.2 = 41.67, w2 = 50 / 0.8 = 62.5; the governing load is w2.
  typHanInf b = BaseRecord(hantype::Heiban);
  b.SekkeiAnchor = 100;
  b.Type_lh = b.Type_lw = 1;
  b.Type_w = 3;
  Shape(b, 1, 2, 5.0f, 0.6f, 0.6f);
  Shape(b, 2, 2, 5.0f, 0.4f, 0.4f);
  CalcUniformLoad(b, 1);
  EXPECT_FLOAT_EQ(b.lh, 1.2f);
  EXPECT_FLOAT_EQ(b.lw, 0.8f);
  EXPECT_FLOAT_EQ(b.w[1], 41.67f);
  EXPECT_FLOAT_EQ(b.w[2], 62.5f);
  EXPECT_FLOAT_EQ(b.w[0], 62.5f);
  // Gravitational units, sprayed frame, one span of 2 m with ends 0.5, Type_w 0:
  // lh = lw = 3 / 2 = 1.5, w = 10 / 3.0 = 3.333 tf/m (three decimals).
  typHanInf g = BaseRecord(hantype::Fukituke);
  g.SekkeiAnchor = 10;
  g.Type_w = 0;
  Shape(g, 1, 1, 2.0f, 0.5f, 0.5f);
  Shape(g, 2, 1, 2.0f, 0.5f, 0.5f);
  CalcUniformLoad(g, 0);
  EXPECT_FLOAT_EQ(g.lh, 1.5f);
  EXPECT_FLOAT_EQ(g.w[1], 3.333f);
  EXPECT_FLOAT_EQ(g.w[2], 3.333f);
  // A precast type has no rule: lengths and loads stay 0.
  typHanInf o = BaseRecord(7);
  o.SekkeiAnchor = 10;
  o.Type_w = 2;
  Shape(o, 1, 0, 0, 0.5f, 0.5f);
  CalcUniformLoad(o, 1);
  EXPECT_FLOAT_EQ(o.lh, 0.0f);
  EXPECT_FLOAT_EQ(o.w[1], 0.0f);
}

TEST(PipelineBranches, ElasticConstantsInBothUnitSystems) {
  // SI, b = h = 300 mm, K = 5 x 10^4, E = 2.5 x 10^7:
  //  I = RHU(10^3 x 0.3^4 / 12 = 0.675, 2) = 0.68;
  //  β = RHU((5e4 x 0.3 / (0.68e-3 x 4 x 2.5e7))^(1/4) = 0.6853, 2) = 0.69.
  // Gravitational, b = h = 30 cm, K = 5, E = 2.5 x 10^5:
  //  I = RHU(30^4 / 12 / 10^5 = 0.675, 2) = 0.68;
  //  β = RHU((5 x 30 / (10^5 x 4 x 2.5e5 x 0.68))^(1/4) = 0.006853, 4) = 0.0069.
  // Beam 2 with h = 0 has neither.
  for (int16_t u : {1, 0}) {
    typHanInf h = BaseRecord(hantype::Jyuji);
    h.Jiban = 5;
    h.HariDan = 2.5f;
    Section(h, 1, 300, 300, 240);
    Section(h, 2, 300, 0, 240);
    h.DanmenKeijou[5][2] = h.DanmenKeijou[6][2] = 9;
    CalcElasticBeamConst(h, u);
    EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 0.68f) << u;
    EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], u == 1 ? 0.69f : 0.0069f) << u;
    EXPECT_EQ(h.DanmenKeijou[5][2], 0.0f) << u;
    EXPECT_EQ(h.DanmenKeijou[6][2], 0.0f) << u;
  }
}

TEST(PipelineBranches, PointLoadSharing) {
  DesignState st = State();
  auto record = [](int16_t kajuu, int16_t buntan, float T) {
    typHanInf h = BaseRecord(hantype::Jyuji);
    h.Kouzou = 1;
    h.SekkeiAnchor = T;
    h.KajuuBuntan = kajuu;
    h.Buntan = buntan;
    Shape(h, 1, 0, 0, 1.0f, 1.0f);
    Shape(h, 2, 0, 0, 0.5f, 0.5f);
    return h;
  };
  // Share ratio with 1/β = 1/1.25 = 0.8 m: unlimited (1+1)/3 = 0.667 and 0.333;
  // arms limited to 0.8, 0.8, 0.5, 0.5: 1.6 / 2.6 = 0.615 and 1.0 / 2.6 = 0.385;
  // p1 = 0.615 x 100 = 61.5, p2 = 38.5, governing 61.5.
  typHanInf r = record(0, 0, 100);
  r.DanmenKeijou[6][1] = 1.25f;
  CalcPointLoad(r, st);
  EXPECT_FLOAT_EQ(st.ReportOneOverBeta, 0.8f);
  EXPECT_FLOAT_EQ(r.BuntanRitsu[3], 0.667f);
  EXPECT_FLOAT_EQ(r.BuntanRitsu[4], 0.333f);
  EXPECT_FLOAT_EQ(r.BuntanRitsu[1], 0.615f);
  EXPECT_FLOAT_EQ(r.BuntanRitsu[2], 0.385f);
  EXPECT_FLOAT_EQ(r.p[1], 61.5f);
  EXPECT_FLOAT_EQ(r.p[2], 38.5f);
  EXPECT_FLOAT_EQ(r.p[0], 61.5f);
  EXPECT_FLOAT_EQ(r.lh, 2.0f);
  EXPECT_FLOAT_EQ(r.lw, 1.0f);
  // Gravitational units: β per cm, 1/(0.0125 x 100) = 0.8 m; 10 tf gives 6.15 and 3.85.
  DesignState sg = State();
  sg.UnitFlag = 0;
  typHanInf g = record(0, 0, 10);
  g.DanmenKeijou[6][1] = 0.0125f;
  CalcPointLoad(g, sg);
  EXPECT_FLOAT_EQ(sg.ReportOneOverBeta, 0.8f);
  EXPECT_FLOAT_EQ(g.p[1], 6.15f);
  EXPECT_FLOAT_EQ(g.p[2], 3.85f);
  // β1 = 0: no load, the ratios stay as they were.
  typHanInf z = record(0, 0, 100);
  z.BuntanRitsu[1] = 0.5f;
  CalcPointLoad(z, st);
  EXPECT_FLOAT_EQ(z.p[1], 0.0f);
  EXPECT_FLOAT_EQ(z.p[2], 0.0f);
  EXPECT_FLOAT_EQ(z.BuntanRitsu[1], 0.5f);
  // One-way beams, horizontal only: p1 = 0, p2 = T, governing p2; lh keeps its value.
  typHanInf o = record(1, 2, 100);
  o.lh = 9.99f;
  CalcPointLoad(o, st);
  EXPECT_FLOAT_EQ(o.p[1], 0.0f);
  EXPECT_FLOAT_EQ(o.p[2], 100.0f);
  EXPECT_FLOAT_EQ(o.p[0], 100.0f);
  EXPECT_FLOAT_EQ(o.lh, 9.99f);
  // Equal shares: T / 2 each whatever the beams.
  typHanInf e = record(2, 1, 101);
  CalcPointLoad(e, st);
  EXPECT_FLOAT_EQ(e.p[1], 50.5f);
  EXPECT_FLOAT_EQ(e.p[2], 50.5f);
  EXPECT_FLOAT_EQ(e.p[0], 50.5f);
  // Any other rule: no load.
  typHanInf x = record(3, 0, 100);
  CalcPointLoad(x, st);
  EXPECT_FLOAT_EQ(x.p[0], 0.0f);
}

TEST(PipelineBranches, MomentAndShearChoices) {
  DesignState st = State();
  // Universal board (support model even with Kouzou 1), check position 1 =
  // PHaba / 2 = 0.15 m; a = max(1.0, 0.8), w = 10:
  //  mmaxc = 10 / 2 x 0.85^2 = 3.6125 -> 3.61; smaxc = 10 x 0.85 = 8.5.
  typHanInf u = BaseRecord(hantype::Universal);
  u.Kouzou = 1;
  u.PHaba = 300;
  u.DanmenKeijou[1][1] = 800;
  u.Type_MmaxSyousa = u.Type_SmaxSyousa = 1;
  Shape(u, 1, 0, 0, 1.0f, 0.8f);
  u.w[1] = 10;
  CalcMmax(u, 1, st);
  CalcSmax(u, 1, st);
  EXPECT_FLOAT_EQ(u.MmaxX[1], 0.15f);
  EXPECT_FLOAT_EQ(u.mmaxc[1], 3.61f);
  EXPECT_FLOAT_EQ(u.mmaxa[1], 0.0f);
  EXPECT_FLOAT_EQ(u.Mmax[1], 3.61f);
  EXPECT_FLOAT_EQ(u.smaxc[1], 8.5f);

  // Frame without spans (n = 0): a cantilever, mmaxc = w/2 a^2 = 5 x 0.36 = 1.8,
  // smaxc = w (a - x) = 10 (0.6 - 0.1) = 5.0 with x given as 100 mm.
  typHanInf c = BaseRecord(hantype::Genba);
  Shape(c, 1, 0, 0, 0.6f, 0.4f);
  c.w[1] = 10;
  c.Type_SmaxSyousa = 0;
  c.SmaxSyousa = 100;
  CalcMmax(c, 1, st);
  CalcSmax(c, 1, st);
  EXPECT_FLOAT_EQ(c.mmaxc[1], 1.8f);
  EXPECT_FLOAT_EQ(c.mmaxa[1], 0.0f);
  EXPECT_FLOAT_EQ(c.smaxc[1], 5.0f);
  EXPECT_FLOAT_EQ(c.smaxa[1], 0.0f);
  // An unknown coefficient table leaves the span moment as it was.
  Shape(c, 1, 3, 2.0f, 0.5f, 0.5f);
  c.Type_Mmax = 7;
  c.mmaxc[1] = 1.11f;
  CalcMmax(c, 1, st);
  EXPECT_FLOAT_EQ(c.mmaxc[1], 1.11f);
  EXPECT_FLOAT_EQ(c.mmaxa[1], 1.25f);  // 10 / 2 x 0.5^2

  // Vertical beam only: the governing moment is beam 1's even when beam 2's is larger.
  typHanInf v = BaseRecord(hantype::Genba);
  v.Buntan = 1;
  Shape(v, 1, 0, 0, 0.5f, 0.5f);
  v.w[1] = 8;
  v.Mmax[2] = 50;
  CalcMmax(v, 1, st);
  EXPECT_FLOAT_EQ(v.Mmax[0], 1.0f);  // 8 / 2 x 0.25

  // Elastic model, gravitational units: p = 10 tf, β = 0.005 /cm:
  //  Mmax = 10 / (400 x 0.005) = 5.0 tf.m;
  //  with x = 400 mm, βx = 0.5 /m x 0.4 = 0.2: S = 5 e^-0.2 cos 0.2 = 4.012 tf, no end shear.
  DesignState sg = State();
  sg.UnitFlag = 0;
  typHanInf e = BaseRecord(hantype::Jyuji);
  e.Kouzou = 1;
  e.Type_Danmen = 1;
  e.p[1] = 10;
  e.DanmenKeijou[6][1] = 0.005f;
  e.Type_SmaxSyousa = 0;
  e.SmaxSyousa = 400;
  e.smaxa[1] = 3;
  CalcMmax(e, 1, sg);
  CalcSmax(e, 1, sg);
  EXPECT_FLOAT_EQ(e.Mmax[1], 5.0f);
  EXPECT_FLOAT_EQ(e.smaxc[1], 4.012f);
  EXPECT_FLOAT_EQ(e.smaxa[1], 0.0f);
  // At x = 0 the shear is p / 2.
  e.SmaxSyousa = 0;
  CalcSmax(e, 1, sg);
  EXPECT_FLOAT_EQ(e.Smax[1], 5.0f);

  // One section for the horizontal beam only: its section is copied to beam 1.
  typHanInf m = BaseRecord(hantype::Genba);
  m.Buntan = 2;
  Section(m, 2, 350, 450, 390);
  m.DanmenKeijou[4][2] = 60;
  CalcMmax(m, 2, st);
  EXPECT_FLOAT_EQ(m.DanmenKeijou[1][1], 350);
  EXPECT_FLOAT_EQ(m.DanmenKeijou[2][1], 450);
  EXPECT_FLOAT_EQ(m.DanmenKeijou[3][1], 390);
  EXPECT_FLOAT_EQ(m.DanmenKeijou[4][1], 60);
}

TEST(PipelineBranches, RequiredSteelByBeams) {
  // SI, M = 10 kN.m, d = 250 mm, σsa = 180: As = 10^7 / (250 x 180 x 7/8) = 253.97 -> 254.0;
  // doubly reinforced with TekkinHi 0.5: As' = 126.98 -> 127.0.
  typHanInf h = BaseRecord(hantype::Genba);
  h.Type_Danmen = 1;
  h.Type_Haikin = 1;
  h.TekkinHi = 0.5f;
  h.DanmenKeijou[3][1] = 250;
  h.DanmenKeijou[3][2] = 250;
  h.Mmax = {20, 10, 20};
  // Vertical beam only: beam 2 has no tension steel and keeps its compression steel.
  h.Buntan = 1;
  h.As2[2] = 9.9f;
  CalcRequiredAs(h, 1);
  EXPECT_FLOAT_EQ(h.As1[1], 254.0f);
  EXPECT_FLOAT_EQ(h.As2[1], 127.0f);
  EXPECT_FLOAT_EQ(h.As1[2], 0.0f);
  EXPECT_FLOAT_EQ(h.As2[2], 9.9f);
  // Horizontal beam only with d2 = 0: both tension areas 0, compression kept.
  h.Buntan = 2;
  h.DanmenKeijou[3][2] = 0;
  CalcRequiredAs(h, 1);
  EXPECT_FLOAT_EQ(h.As1[1], 0.0f);
  EXPECT_FLOAT_EQ(h.As1[2], 0.0f);
  EXPECT_FLOAT_EQ(h.As2[1], 127.0f);
  // σsa = 0: nothing for any beam.
  h.Buntan = 0;
  h.DanmenKeijou[3][2] = 250;
  h.Kyoyou[1][6] = 0;
  CalcRequiredAs(h, 1);
  EXPECT_FLOAT_EQ(h.As1[1], 0.0f);
  EXPECT_FLOAT_EQ(h.As1[2], 0.0f);
  // Both beams, own sections, singly reinforced: As2 are 0.
  h.Kyoyou[1][6] = 180;
  h.Type_Haikin = 0;
  CalcRequiredAs(h, 1);
  EXPECT_FLOAT_EQ(h.As1[1], 254.0f);
  EXPECT_FLOAT_EQ(h.As1[2], 507.9f);  // 2 x 253.97 = 507.94
  EXPECT_FLOAT_EQ(h.As2[1], 0.0f);
  EXPECT_FLOAT_EQ(h.As2[2], 0.0f);
  // Gravitational units, one section: d = 250 / 10 = 25 cm, M0 = 1.0 tf.m, σsa 1800:
  // As = 10^5 / (25 x 1800 x 7/8) = 2.540 cm2 (three decimals); As1(2) = 0.
  typHanInf g = BaseRecord(hantype::Genba);
  g.Kyoyou[1][6] = 1800;
  g.DanmenKeijou[3][1] = 250;
  g.Mmax = {1.0f, 0.4f, 1.0f};
  CalcRequiredAs(g, 0);
  EXPECT_FLOAT_EQ(g.As1[1], 2.54f);
  EXPECT_FLOAT_EQ(g.As1[2], 0.0f);
  // Any other Buntan computes nothing.
  g.Buntan = 3;
  g.As1[1] = 7;
  CalcRequiredAs(g, 0);
  EXPECT_FLOAT_EQ(g.As1[1], 7.0f);
}

TEST(PipelineBranches, DesignValuesOfOneSection) {
  typHanInf h = BaseRecord(hantype::Genba);
  h.Hosei = 1;
  h.SekkeiAnchor = 100;
  h.HoseiAnchor = 90;
  h.Buntan = 2;
  Section(h, 1, 400, 400, 340);
  Section(h, 2, 300, 450, 390);
  h.DanmenKeijou[4][2] = vb::kNotEnteredSng;
  h.Mmax = {0, 12, 12};
  h.Smax = {0, 30, 20};
  // SI: sizes in mm; the horizontal beam's section serves both entries; d' not
  // entered gives 0; equal moments give entry 1; the shear of beam 1 governs.
  DesignState st = State();
  SetMaxResults(h, st);
  EXPECT_FLOAT_EQ(st.Design.DesignTd, 90);
  EXPECT_FLOAT_EQ(st.Design.BeamB[0], 300);
  EXPECT_FLOAT_EQ(st.Design.BeamH[0], 450);
  EXPECT_FLOAT_EQ(st.Design.BeamD[1], 390);
  EXPECT_FLOAT_EQ(st.Design.BeamDc[0], 0);
  EXPECT_FLOAT_EQ(st.Design.GoverningMmax, 12);
  EXPECT_FLOAT_EQ(st.Design.GoverningSmax, 30);
  EXPECT_FLOAT_EQ(st.Design.AllowSigmaCa, 8);
  EXPECT_FLOAT_EQ(st.Design.AllowSigmaSa, 180);
  // Gravitational units: the same sizes in cm; own sections stay apart.
  DesignState sg = State();
  sg.UnitFlag = 0;
  h.Type_Danmen = 1;
  h.Hosei = 0;
  SetMaxResults(h, sg);
  EXPECT_FLOAT_EQ(sg.Design.DesignTd, 100);
  EXPECT_FLOAT_EQ(sg.Design.BeamB[0], 40);
  EXPECT_FLOAT_EQ(sg.Design.BeamB[1], 30);
  EXPECT_FLOAT_EQ(sg.Design.BeamD[0], 34);
}
