// The branches of the pipeline by type, model and rule: contact area and
// ground pressure, loads of both models, beam constants, moments and shears,
// required steel and the design values. Every expected value is worked by
// hand in the comments; RHU(x, n) is half-up rounding to n decimals, RU
// rounding up.
#include <gtest/gtest.h>

#include "reaction/design/tests/DesignFixture.h"

using namespace designtest;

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

// A cast-in-place frame on elastic foundation with its own section per beam,
// SI, from the pipeline to the bars. Td = 150 kN reduced by ψ = 10°, ζ = 5°:
//  Td' = RHU(150 cos 10° cos 5° = 147.159, 1) = 147.2 kN.
//  Contact: L1 = 2.4 + 0.8 = 3.2, L2 = 1.2, b1 = 0.40, b2 = 0.35:
//           A = 0.4 x 3.2 + 0.35 x 1.2 - 0.4 x 0.35 = 1.56 m2,
//           q = RU(147.2 / 1.56 = 94.36, 0) = 95 kN/m2.
//  Beam 1, 400 x 450 (d 380), K = 3e4 kN/m3, E = 2.2e7 kN/m2:
//           I = RHU(10^3 x 0.45^3 x 0.4 / 12 = 3.0375, 2) = 3.04,
//           β = RHU((3e4 x 0.4 / (3.04e-3 x 4 x 2.2e7))^(1/4) = 0.4602, 2) = 0.46.
//  Beam 2, 350 x 350 (d 290): I = RHU(1.2505, 2) = 1.25,
//           β = RHU((3e4 x 0.35 / (1.25e-3 x 8.8e7))^(1/4) = 0.5558, 2) = 0.56.
//  Shares:  1/β1 = RHU(2.174, 2) = 2.17 m; arms 2.4, 0.8, 0.6, 0.6:
//           unlimited 3.2 / 4.4 = 0.727, 0.273; the 2.4 arm limited to 2.17:
//           2.97 / 4.17 = 0.712, 1.2 / 4.17 = 0.288;
//           p1 = RHU(0.712 x 147.2 = 104.806, 2) = 104.81, p2 = RHU(42.394, 2) = 42.39.
//  Moments: M1 = RHU(104.81 / (4 x 0.46) = 56.962, 2) = 56.96; correction
//           104.81 x 450 / 8000 = 5.90, limited (59.0 > 56.96) to
//           RHU(5.696, 2) = 5.70: Mmax1 = 51.26.
//           M2 = RHU(42.39 / 2.24 = 18.924, 2) = 18.92; correction
//           RHU(42.39 x 350 / 8000 = 1.8546, 2) = 1.85 (18.5 <= 18.92): Mmax2 = 17.07.
//  Shears at b/2 + h/2: x1 = 0.425, β1 x1 = 0.1955:
//           52.405 e^-0.1955 cos 0.1955 = 42.278 -> 42.28;
//           x2 = 0.35, β2 x2 = 0.196: 21.195 e^-0.196 cos 0.196 = 17.089 -> 17.09.
//  Steel:   As1 = 10^6 x 51.26 / (380 x 180 x 7/8) = 856.47 -> 856.5,
//           As2 = 10^6 x 17.07 / (290 x 157.5) = 373.73 -> 373.7 mm2.
//  Plate (Japan Anchor Association, u 150, D1 80, σsa 140):
//           P = RHU(73600) N, M = 80 x 73600 / 4 = 1472000 N.mm,
//           t' = RU(sqrt(6 x 1472000 / (150 x 140)) = 20.508, 1) = 20.6 mm.
//  Bars of beam 1, W = 300, D = 80, a = 25; D16: nMax = Int(2 (94.1 / 40.9 + 1)) = 6;
//           x 4 fails, x 6: As = 1191.6, p = RHU(RHU(1191.6 / 400, 4) / 380, 4)
//           = 0.0078, k = RHU(sqrt(0.117^2 + 0.234) - 0.117, 3) = 0.381,
//           j = 0.873, σs = RU(5.126e7 / (1191.6 x 0.873 x 380), 1) = 129.7,
//           σc = RU(129.7 / RHU(0.381 / 0.0156, 2) = 129.7 / 24.42, 2) = 5.32,
//           τ (maximum shear stress) = RU(42280 / 152000 / 0.873 = 0.3186, 3)
//           = 0.319 <= 0.39,
//           τo = RU(42280 / (6 x 50 x 380 x 0.873), 3) = 0.425; D10 and D13 fail
//           at every count (D13 x 6: σs 198.8).
//  Bars of beam 2, W = 250; D10: nMax = Int(2 (75.47 / 34.53 + 1)) = 6, x 6:
//           As = 428.0, p = 0.0042, k = 0.298, j = 0.901, σs = 152.7, σc = 4.31.
TEST(PipelineBranches, FrameOnElasticFoundationWithOwnSections) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Genba);
  h.SekkeiAnchor = 150;
  h.Hosei = 1;
  h.Hosei_H = 10;
  h.Hosei_V = 5;
  h.Siji = 95;
  h.Kouzou = 1;
  h.KajuuBuntan = 0;
  h.Type_Danmen = 1;
  h.Buntan = 0;
  h.Jiban = 3;
  h.HariDan = 2.2f;
  h.MmaxHosei = 1;
  h.MmaxHoseiLimit = 1;
  h.Type_SmaxSyousa = 2;
  Shape(h, 1, 0, 0, 2.4f, 0.8f);
  Shape(h, 2, 0, 0, 0.6f, 0.6f);
  Section(h, 1, 400, 450, 380);
  Section(h, 2, 350, 350, 290);
  h.Type_CalcHaitiLen = 0;
  h.HaitiLenKeijyou[1][1] = 300;
  h.HaitiLenKeijyou[1][2] = 250;
  h.Shiatsu[1][2] = 150;
  h.Shiatsu[1][3] = 80;
  h.PPlate = 0;
  h.PKyoyou = 0;
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  DesignState st = State();
  st.CurTekkinRange->IndexMin = 1;
  st.CurStirrupRange->IsSelect = vb::vbFalse;

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));  // q = qa passes
  EXPECT_FLOAT_EQ(h.HoseiAnchor, 147.2f);
  EXPECT_FLOAT_EQ(h.Sekimen, 1.56f);
  EXPECT_FLOAT_EQ(h.q, 95);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 3.04f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], 0.46f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[5][2], 1.25f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][2], 0.56f);
  EXPECT_FLOAT_EQ(st.ReportOneOverBeta, 2.17f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[3], 0.727f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[4], 0.273f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[1], 0.712f);
  EXPECT_FLOAT_EQ(h.BuntanRitsu[2], 0.288f);
  EXPECT_FLOAT_EQ(h.p[1], 104.81f);
  EXPECT_FLOAT_EQ(h.p[2], 42.39f);
  EXPECT_FLOAT_EQ(h.MmaxHoseiMae[1], 56.96f);
  EXPECT_FLOAT_EQ(h.MmaxHoseichiHari[1], 5.90f);
  EXPECT_FLOAT_EQ(h.MmaxHoseichi[1], 5.70f);
  EXPECT_FLOAT_EQ(h.Mmax[1], 51.26f);
  EXPECT_FLOAT_EQ(h.MmaxHoseiMae[2], 18.92f);
  EXPECT_FLOAT_EQ(h.MmaxHoseichi[2], 1.85f);
  EXPECT_FLOAT_EQ(h.Mmax[2], 17.07f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 51.26f);
  EXPECT_FLOAT_EQ(h.SmaxX[1], 0.425f);
  EXPECT_FLOAT_EQ(h.Smax[1], 42.28f);
  EXPECT_FLOAT_EQ(h.Smax[2], 17.09f);
  EXPECT_FLOAT_EQ(h.Smax[0], 42.28f);
  EXPECT_FLOAT_EQ(h.As1[1], 856.5f);
  EXPECT_FLOAT_EQ(h.As1[2], 373.7f);
  EXPECT_FLOAT_EQ(h.P_p, 73600);
  EXPECT_FLOAT_EQ(h.P_M, 1472000);
  EXPECT_FLOAT_EQ(h.P_td, 20.6f);

  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d16 = st.TekkinKekka[1][3];
  EXPECT_EQ(d16.nMax, 6);
  EXPECT_EQ(d16.n, 6);
  EXPECT_FLOAT_EQ(d16.TekkinAs, 1191.6f);
  EXPECT_FLOAT_EQ(d16.Ratio2, 0.0078f);
  EXPECT_FLOAT_EQ(d16.k, 0.381f);
  EXPECT_FLOAT_EQ(d16.j, 0.873f);
  EXPECT_FLOAT_EQ(d16.SigmaS, 129.7f);
  EXPECT_FLOAT_EQ(d16.SigmaC, 5.32f);
  EXPECT_FLOAT_EQ(d16.Tau, 0.319f);
  EXPECT_FLOAT_EQ(d16.TauO, 0.425f);
  EXPECT_EQ(d16.StirrupIndex, 0);
  EXPECT_FLOAT_EQ(st.TekkinKekka[1][2].SigmaS, 198.8f);
  const typTekkinKekka& d10 = st.TekkinKekka[2][1];
  EXPECT_EQ(d10.nMax, 6);
  EXPECT_EQ(d10.n, 6);
  EXPECT_FLOAT_EQ(d10.k, 0.298f);
  EXPECT_FLOAT_EQ(d10.SigmaS, 152.7f);
  EXPECT_FLOAT_EQ(d10.SigmaC, 4.31f);
  // Beam 1 is designed first, so its first passing size is the answer.
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D16");
  EXPECT_EQ(st.AutoDesignResult.BarCnt, 6);
}

// A sprayed frame as a simple beam (one span) over its anchors, gravitational
// units, one section 300 x 300 (d 240) for both beams, Td = 12.5 tf.
//  Loads:   beam 1 n = 1, l = 2.4, la = 0.6, lb = 0.4, load length by span:
//           lh = 2.4; beam 2 n = 1, l = 2.0, la = lb = 0.5, whole length:
//           lw = 3.0 / 2 = 1.5; w = RHU(12.5 / 3.9 = 3.2051, 3) = 3.205 tf/m.
//  Contact: panels P = l: A = 0.3 (2.4 + 2.0 - 0.3) = 1.23 m2,
//           q = RU(12.5 / 1.23 = 10.163, 1) = 10.2 tf/m2.
//  Beam 1:  mmaxc = 3.205 / (8 x 2.4^2) x (3.0^2 - 0.4^2) x (1.8^2 - 0.4^2)
//           = 1.8937 -> 1.894, mmaxa = 3.205 / 2 x 0.6^2 = 0.577;
//           x = b/2 = 0.15: smaxc = 3.205 / 4.8 x (5.76 + 0.36 - 0.16)
//           - 3.205 x 0.15 = 3.4988 -> 3.499, smaxa = 3.205 x 0.45 = 1.442.
//  Beam 2:  mmaxc = 3.205 / 32 x 6 x 2 = 1.202, mmaxa = 0.401;
//           smaxc = 3.205 / 4 x 4 - 0.481 = 2.724, smaxa = 1.122.
//  Steel:   d = 24 cm: As = 10^5 x 1.894 / (24 x 1800 x 7/8) = 5.0106 -> 5.011 cm2.
//  Bars:    b, d, h = 30, 24, 30 cm; W = 200 mm, D = 80: D13 nMax =
//           Int(2 (47.3 / 37.7 + 1)) = 4; x 2: σs = RU(1.894e5 / (2.534 x
//           0.908 x 24), 1) = 3429.9 > 1800; x 4: As = 5.068, p =
//           RHU(RHU(5.068 / 30, 4) / 24, 4) = 0.0070, k = RHU(sqrt(0.105^2 +
//           0.21) - 0.105, 3) = 0.365, j = 0.878, σs = RU(1773.53, 1) = 1773.6,
//           σc = RU(1773.6 / RHU(0.365 / 0.014, 2) = 1773.6 / 26.07, 1) = 68.1,
//           τ (maximum shear stress) = RU(3499 / 720 / 0.878 = 5.535, 2) = 5.54
//           > 5.0, so τo is taken with half the shear: RU(3499 / (4 x 4.0 x 24 x
//           0.878) / 2 = 5.189, 2) = 5.19.
//  Stirrups D10 x 2: Sc = RHU(5.0 x 30 x 24 x 0.878 / 2, 1) = 1580.4 kgf,
//           S' = 3499 - 1580.4 = 1918.6; fit (40 + 9.53) x 2 + 200 = 299.06 <= 300
//           and 6.35 + 240 + 9.53 + 40 = 295.88 <= 300 mm;
//           sMax = RD(2 x 0.7133 x 1800 x 24 x 0.878 / 1918.6 = 28.203 cm) = 282 mm,
//           s = 280; Aw' = 28.0 x 1918.6 / (1800 x 24 x 0.878) = 1.416328, rounded up at
//           four decimals in four-decimal fixed point (1.4163 held) = 1.4163.
TEST(PipelineBranches, SimpleBeamFrameInGravitationalUnits) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Fukituke);
  h.Kyoyou[1] = {0, 240, 80, 5.0f, 9.0f, 16.0f, 1800};
  h.SekkeiAnchor = 12.5f;
  h.Siji = 10.2f;
  h.Kouzou = 0;
  h.Type_Danmen = 0;
  h.Buntan = 0;
  h.Type_w = 0;
  h.Type_lh = 1;
  h.Type_lw = 0;
  h.Type_Mmax = h.Type_Smax = 0;
  h.Type_SmaxSyousa = 1;
  Shape(h, 1, 1, 2.4f, 0.6f, 0.4f);
  Shape(h, 2, 1, 2.0f, 0.5f, 0.5f);
  Section(h, 1, 300, 300, 240);
  h.Type_CalcHaitiLen = 0;
  h.HaitiLenKeijyou[1][1] = 200;
  h.Shiatsu[1][2] = 150;
  h.Shiatsu[1][3] = 80;
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  DesignState st = State();
  st.UnitFlag = 0;

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));  // q equal to qa passes
  EXPECT_FLOAT_EQ(h.Sekimen, 1.23f);
  EXPECT_FLOAT_EQ(h.q, 10.2f);
  EXPECT_FLOAT_EQ(h.lh, 2.4f);
  EXPECT_FLOAT_EQ(h.lw, 1.5f);
  EXPECT_FLOAT_EQ(h.w[0], 3.205f);
  EXPECT_FLOAT_EQ(h.mmaxc[1], 1.894f);
  EXPECT_FLOAT_EQ(h.mmaxa[1], 0.577f);
  EXPECT_FLOAT_EQ(h.smaxc[1], 3.499f);
  EXPECT_FLOAT_EQ(h.smaxa[1], 1.442f);
  EXPECT_FLOAT_EQ(h.mmaxc[2], 1.202f);
  EXPECT_FLOAT_EQ(h.mmaxa[2], 0.401f);
  EXPECT_FLOAT_EQ(h.smaxc[2], 2.724f);
  EXPECT_FLOAT_EQ(h.smaxa[2], 1.122f);
  EXPECT_FLOAT_EQ(h.Mmax[0], 1.894f);
  EXPECT_FLOAT_EQ(h.Smax[0], 3.499f);
  EXPECT_FLOAT_EQ(h.As1[1], 5.011f);
  EXPECT_FLOAT_EQ(h.As1[2], 0);

  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d13 = st.TekkinKekka[1][2];
  EXPECT_EQ(d13.nMax, 4);
  EXPECT_EQ(d13.n, 4);
  EXPECT_FLOAT_EQ(d13.TekkinAs, 5.068f);
  EXPECT_FLOAT_EQ(d13.Ratio2, 0.0070f);
  EXPECT_FLOAT_EQ(d13.k, 0.365f);
  EXPECT_FLOAT_EQ(d13.j, 0.878f);
  EXPECT_FLOAT_EQ(d13.SigmaS, 1773.6f);
  EXPECT_FLOAT_EQ(d13.SigmaC, 68.1f);
  EXPECT_FLOAT_EQ(d13.Tau, 5.54f);
  EXPECT_FLOAT_EQ(d13.TauO, 5.19f);
  EXPECT_FLOAT_EQ(d13.Sc, 1580.4f);
  EXPECT_FLOAT_EQ(d13.SDash, 1918.6f);
  EXPECT_FLOAT_EQ(d13.sMax, 282);
  EXPECT_FLOAT_EQ(d13.s, 280);
  EXPECT_FLOAT_EQ(d13.StirrupAsReq, 1.4163f);
  EXPECT_FALSE(d13.IsOut[4]);
  EXPECT_TRUE(st.AutoDesignResult.HanOK);
  EXPECT_EQ(st.AutoDesignResult.Bars, "D13");
  EXPECT_EQ(st.AutoDesignResult.StirrupSpc, 280);

  // A ground pressure one step above qa fails.
  h.Siji = 10.1f;
  EXPECT_FALSE(CalcHanryoku(h, h2, st, t));
}

// A continuous slab on elastic foundation, SI, one section for both beams,
// Td = Td' = 300 kN shared equally, plate u 200 under a 90 box-out.
//  Contact: L1 = 1.0 + 1.0 = 2.0, L2 = 0.25 + 0.75 = 1.0: A = 2.0 m2, q = 150.
//  Virtual width b = u + 2 d = 200 + 380 = 580 before the limit; limit
//           min(2 x 250 (the shorter edge), 1000 x min(L1, L2) = 1000) = 500.
//  Constants with b = 500, h = 250: I = RHU(10^3 x 0.25^3 x 0.5 / 12 = 0.651, 2)
//           = 0.65, β = RHU((5e4 x 0.5 / (0.65e-3 x 4 x 2.5e7))^(1/4) = 0.7875, 2) = 0.79.
//  Loads and forces: p = 150 each; M = RHU(150 / 3.16 = 47.468, 2) = 47.47 in both
//           beams (beam 2 takes beam 1's section), S = p / 2 = 75 at x = 0.
//  Steel:   As = 10^6 x 47.47 / (190 x 157.5) = 1586.30 -> 1586.3 mm2.
//  Punching (square plate): up = RHU(π 190 + 800 = 1396.90, 1) = 1396.9 mm,
//           τp = RU(300000 / (1396.9 x 190) = 1.13032, 3) = 1.131 N/mm2.
//  Plate:   P = 150000 N, M = 90 x 150000 / 4 = 3375000 N.mm,
//           t' = RU(sqrt(6 x 3375000 / (200 x 140)) = 26.893, 1) = 26.9 mm.
//  Bars:    W = b = 500; D10: nMax = Int(2 (195.47 / 34.53 + 1)) = 13, so the
//           counts 2 to 12 are tried, all with σc above 8 (x 12: σs = 337.1).
//           D19: nMax = Int(2 (185.9 / 44.1 + 1)) = 10; at x 10: As = 2865.0,
//           p = RHU(5.73 / 190, 4) = 0.0302, k = 0.601, j = 0.8, σs = 109.1,
//           σc = RU(109.1 / 9.95, 2) = 10.97 > 8, τ = RU(75000 / 95000 / 0.8, 3)
//           = 0.987 > 0.39 with no stirrups allowed: the section fails.
TEST(PipelineBranches, ContinuousSlabOnElasticFoundationWithPunching) {
  const basKikaku::KikakuTables t = Tables();
  typHanInf h = BaseRecord(hantype::Renzoku);
  h.SekkeiAnchor = 300;
  h.HoseiAnchor = 300;
  h.Hosei = 0;
  h.Kouzou = 1;
  h.KajuuBuntan = 2;
  h.Type_Danmen = 0;
  h.Buntan = 0;
  h.Jiban = 5;
  h.HariDan = 2.5f;
  h.Type_Harihaba = 1;
  h.KasouHariLimit = 0;
  h.Type_SmaxSyousa = 0;
  h.SmaxSyousa = 0;
  Shape(h, 1, 0, 0, 1.0f, 1.0f);
  Shape(h, 2, 0, 0, 0.25f, 0.75f);
  Section(h, 1, 0, 250, 190);
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  h.PPlate = 0;
  h.PKyoyou = 0;
  typHan2Inf h2{};
  DataInitHan2Inf(h2);
  h2.PlateType = 0;
  DesignState st = State();
  st.CurTekkinRange->IndexMin = 1;
  st.CurStirrupRange->IsSelect = vb::vbFalse;

  EXPECT_TRUE(CalcHanryoku(h, h2, st, t));
  EXPECT_FLOAT_EQ(h.Sekimen, 2.0f);
  EXPECT_FLOAT_EQ(h.q, 150);
  EXPECT_FLOAT_EQ(st.KasouHarihabaMae, 580);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[1][1], 500);
  EXPECT_FLOAT_EQ(h.Shiatsu[1][4], 500);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[5][1], 0.65f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][1], 0.79f);
  EXPECT_FLOAT_EQ(h.DanmenKeijou[6][2], 0.79f);
  EXPECT_FLOAT_EQ(h.p[1], 150);
  EXPECT_FLOAT_EQ(h.p[2], 150);
  EXPECT_FLOAT_EQ(h.Mmax[1], 47.47f);
  EXPECT_FLOAT_EQ(h.Mmax[2], 47.47f);
  EXPECT_FLOAT_EQ(h.Smax[0], 75);
  EXPECT_FLOAT_EQ(h.As1[1], 1586.3f);
  EXPECT_FLOAT_EQ(h.As1[2], 0);
  EXPECT_FLOAT_EQ(h.O_up, 1396.9f);
  EXPECT_FLOAT_EQ(h.O_Tp, 1.131f);
  EXPECT_FLOAT_EQ(h.P_M, 3375000);
  EXPECT_FLOAT_EQ(h.P_td, 26.9f);

  st.IsAutoDesign = true;
  AutoDesignTekkin(h, st, t);
  const typTekkinKekka& d10 = st.TekkinKekka[1][1];
  EXPECT_EQ(d10.nMax, 13);
  EXPECT_EQ(d10.n, 12);
  EXPECT_FLOAT_EQ(d10.SigmaS, 337.1f);
  const typTekkinKekka& d19 = st.TekkinKekka[1][4];
  EXPECT_EQ(d19.nMax, 10);
  EXPECT_EQ(d19.n, 10);
  EXPECT_FLOAT_EQ(d19.TekkinAs, 2865.0f);
  EXPECT_FLOAT_EQ(d19.Ratio2, 0.0302f);
  EXPECT_FLOAT_EQ(d19.k, 0.601f);
  EXPECT_FLOAT_EQ(d19.j, 0.8f);
  EXPECT_FLOAT_EQ(d19.SigmaS, 109.1f);
  EXPECT_FLOAT_EQ(d19.SigmaC, 10.97f);
  EXPECT_FLOAT_EQ(d19.Tau, 0.987f);
  EXPECT_TRUE(d19.IsOut[1]);
  EXPECT_TRUE(d19.IsOut[2] && d19.IsOut[4]);
  EXPECT_FALSE(st.AutoDesignResult.HanOK);
}
