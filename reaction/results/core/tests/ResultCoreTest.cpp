// The result screens' logic that needs no window: the cost hand-off records
// of each screen and their file, and the precast-product size tables.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/basKikaku.h"

#include "reaction/results/core/HanGaisanFill.h"
#include "reaction/results/core/frmGRRes3Core.h"
#include "reaction/results/core/frmResSecCore.h"

namespace {

using hanresults::kBlue;
using hanresults::kRed;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t e = text.find("\r\n", at);
    out.push_back(text.substr(at, e - at));
    at = e + 2;
  }
  return out;
}

// The worked slope frame: two spans of 2.0 m both ways with ends of 0.5 m,
// one section 400 x 400, Td 200 kN.
typHanInf WorkedFrame() {
  typHanInf h{};
  h.Type_Han = 0;
  h.SekkeiAnchor = 200;
  for (int b = 1; b <= 2; ++b) {
    h.WakuKeijou[1][b] = 2;
    h.WakuKeijou[2][b] = 2.0f;
    h.WakuKeijou[3][b] = 0.5f;
    h.WakuKeijou[4][b] = 0.5f;
    h.WakuKeijou[5][b] = 5.0f;
    h.DanmenKeijou[1][b] = 400;
    h.DanmenKeijou[2][b] = 400;
  }
  return h;
}

TEST(CostHandOff, FrameFileHoldsTheFortyNineLinesOfTheCase) {
  const hancalc::GaisanHandOff v = hanresults::FrameGaisan(WorkedFrame(), 1, false, 1);
  CDataUragome u;
  u.IsUragome = vb::vbTrue;
  u.Ritu = 80;
  const std::vector<std::string> l = Lines(hancalc::HanResText(v, u, 0.05));
  ASSERT_EQ(l.size(), 49u);
  // SI, product 1 (cast-in-place frame), codes 1 / 0, 2 + 1 = 3 columns,
  // 2 spans, spans 2.0 m, ends 0.5 m, member 0.4 x 0.4 m, no outer size,
  // one anchor of 200 kN; then the product fields, the backfill and Zivov_c.
  const std::vector<std::string> head = {"1", "1", "1", "0", "3", "2", "2", "2", "0.5", "0.5", "0.5", "0.5",
                                         "0.4", "0.4", "0", "0", "1", "200", "0", "0", "0", "0", "0", "0",
                                         "0", "0", "0", "#FALSE#", "#TRUE#", "80"};
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]) << "line " << i + 1;
  EXPECT_EQ(l[48], "0.05");
}

TEST(CostHandOff, FrameAndBlockRules) {
  typHanInf h = WorkedFrame();
  struct Case {
    const char* what;
    int16_t type, kouzou;
    float l1, n1, width;
    bool limitState;
    int16_t no, stdd1, spans;
    float span1, vert, top1, w;
  };
  // Spans: l, or la + lb when l is 0 (supports), L on elastic ground;
  // n1 rounds half to even; a sprayed frame's code is its width / 100 on
  // the allowable-stress screen only; blocks hand over their outer sizes.
  const Case cases[] = {
      {"frame", 0, 0, 2.0f, 2, 400, false, 1, 1, 2, 2.0f, 0, 0.5f, 0.4f},
      {"no span length", 0, 0, 0, 2, 400, false, 1, 1, 2, 1.0f, 0, 0.5f, 0.4f},
      {"elastic ground", 0, 1, 2.0f, 2, 400, false, 1, 1, 2, 5.0f, 0, 0.5f, 0.4f},
      {"2.5 spans", 0, 0, 2.0f, 2.5f, 400, false, 1, 1, 2, 2.0f, 0, 0.5f, 0.4f},
      {"3.5 spans", 0, 0, 2.0f, 3.5f, 400, false, 1, 1, 4, 2.0f, 0, 0.5f, 0.4f},
      {"sprayed 350", 1, 0, 2.0f, 2, 350, false, 2, 3, 2, 2.0f, 0, 0.5f, 0.35f},
      {"sprayed 350 limit state", 1, 0, 2.0f, 2, 350, true, 2, 1, 2, 2.0f, 0, 0.5f, 0.35f},
      {"flat block", 2, 0, 2.0f, 2, 400, false, 4, 1, 0, 0, 5.0f, 0, 0},
      {"cross block", 3, 0, 2.0f, 2, 400, false, 3, 1, 0, 0, 5.0f, 0.5f, 0.4f},
      {"universal board", 24, 0, 2.0f, 2, 400, false, 25, 1, 0, 0, 5.0f, 0, 0},
  };
  for (const Case& c : cases) {
    h.Type_Han = c.type;
    h.Kouzou = c.kouzou;
    h.WakuKeijou[2][1] = c.l1;
    h.WakuKeijou[1][1] = c.n1;
    h.DanmenKeijou[1][1] = c.width;
    const hancalc::GaisanHandOff v = hanresults::FrameGaisan(h, 1, c.limitState, 1);
    EXPECT_EQ(v.intNo, c.no) << c.what;
    EXPECT_EQ(v.intStdd1, c.stdd1) << c.what;
    EXPECT_EQ(v.intSpanNum, c.spans) << c.what;
    EXPECT_FLOAT_EQ(v.sglSpanL1, c.span1) << c.what;
    EXPECT_FLOAT_EQ(v.sglVert, c.vert) << c.what;
    EXPECT_FLOAT_EQ(v.sglTopHari1, c.top1) << c.what;
    EXPECT_FLOAT_EQ(v.sglWidth, c.w) << c.what;
    EXPECT_FLOAT_EQ(v.sglTd, 200) << c.what;
  }
  // Two different sections: the tab on show decides the member.
  h.Type_Han = 0;
  h.Type_Danmen = 1;
  h.DanmenKeijou[1][2] = 300;
  h.DanmenKeijou[2][2] = 250;
  EXPECT_FLOAT_EQ(hanresults::FrameGaisan(h, 1, false, 2).sglWidth, 0.3f);
  EXPECT_FLOAT_EQ(hanresults::FrameGaisan(h, 1, false, 2).sglHeight, 0.25f);
  EXPECT_FLOAT_EQ(hanresults::FrameGaisan(h, 1, true, 2).sglWidth, 0.4f);
}

// A PC catalogue of 54 rows: series 1 (rows 19 to 36) has force classes of
// 100 to 350 kN for three plate sizes of 0.5, 0.8 and 1.2 m2.
basKikaku::KikakuTables PcTables() {
  basKikaku::KikakuTables t;
  auto& rows = t.Niji[6];
  rows.assign(55, {});
  const char* plate[3] = {"A", "B", "C"};
  const double area[3] = {0.5, 0.8, 1.2};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 6; ++r) {
      auto& s = rows[static_cast<size_t>(19 + c * 6 + r)];
      s.Yobina = std::string("PC-") + plate[c] + std::to_string(r + 1);
      s.Ta = 100 + 50 * r;
      s.Area = area[c];
      s.Tate = 150 + 30 * c;
      s.Yoko = 120 + 30 * c;
      s.FrameW = 0.5 + c;
    }
  return t;
}

TEST(PrecastTable, MatrixOfThePcFrameWithItsColoursAndTheAutomaticChoice) {
  const basKikaku::KikakuTables t = PcTables();
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_Han = 6;
  h.Type_PC = {1, 1};
  h.HoseiAnchor = 200;
  h.IsSiji = vb::vbTrue;
  h.Siji = 300;
  hanresults::frmResSecCore s(h, h2, t, "PC-B3", 1);
  s.Fill();
  EXPECT_TRUE(s.Matrix());
  EXPECT_EQ(s.NijiRowCount(), 6);
  EXPECT_EQ(s.GridRows(), 25);
  EXPECT_EQ(s.Header2()[2], "0.500");
  EXPECT_EQ(s.Header2()[4], "0.800");
  EXPECT_EQ(s.Header2()[6], "1.200");
  EXPECT_EQ(s.Row(1)[1].text, "   100.0");
  EXPECT_EQ(s.Row(6)[1].text, "   350.0");
  // Force: Ta >= 200 passes (row 3 is exactly 200). Bearing: 200 / 0.5 =
  // 400 > 300 fails the whole first plate; 250 and 167 pass.
  EXPECT_EQ(s.Row(3)[3].text, "PC-A3");
  EXPECT_EQ(s.Row(3)[3].color, kRed);
  EXPECT_EQ(s.Row(2)[5].color, kRed);   // 150 kN
  EXPECT_EQ(s.Row(3)[5].color, kBlue);  // 200 kN on 0.8 m2
  EXPECT_EQ(s.Row(3)[7].color, kBlue);
  ASSERT_EQ(s.Preselected().size(), 1u);
  EXPECT_EQ(s.Preselected()[0], (std::pair<int, int32_t>{4, 3}));
  EXPECT_EQ(s.Row(3)[4].text, "1");
  // Column 4 row 3 of series 1 is catalogue row 1 x 6 + 2 + 18 + 1 = 27.
  EXPECT_EQ(s.CatalogueRow(4, 3), 27);
  EXPECT_EQ(t.Niji[6][27].Yobina, "PC-B3");
  EXPECT_EQ(s.ProductText(), " (セミスクエア タイプ)");
  // The report's values of that cell: its series and the columns of row 27.
  const hanresults::NijiReportValues r = s.ReportValues(4, 3);
  EXPECT_EQ(r.Series, "セミスクエア");
  EXPECT_EQ(r.SizeName, "PC-B3");
  EXPECT_DOUBLE_EQ(r.Ta, 200);
  EXPECT_DOUBLE_EQ(r.A, 0.8);
  EXPECT_DOUBLE_EQ(r.AfterTa, 1.5);
  EXPECT_DOUBLE_EQ(r.Col1, 180);
  EXPECT_DOUBLE_EQ(r.Col2, 150);
  EXPECT_EQ(s.ReportValues(1, 3).SizeName, "") << "a cell that is not a size";
  // The bearing pressure of a size: Td / A rounded up, a whole number in
  // SI, one decimal in gravitational units; none without an area.
  EXPECT_FLOAT_EQ(hanresults::frmResSecCore::Bearing(200, 0.8, 1), 250);
  EXPECT_FLOAT_EQ(hanresults::frmResSecCore::Bearing(200, 0.82, 1), 244);  // 243.9
  EXPECT_FLOAT_EQ(hanresults::frmResSecCore::Bearing(20, 0.82, 0), 24.4f);  // 24.39
  EXPECT_FLOAT_EQ(hanresults::frmResSecCore::Bearing(200, 0, 1), 0);

  // Its cost record: code 4 / 2 + 1 x 3 = 5, row 3; sizes of row 27 in m.
  const hancalc::GaisanHandOff v = hanresults::NijiGaisan(h, h2, t, s, 1, 4, 3);
  EXPECT_EQ(v.intNo, 6);
  EXPECT_EQ(v.intStdd1, 5);
  EXPECT_EQ(v.intStdd2, 3);
  EXPECT_FLOAT_EQ(v.sglVert, 1.8f);
  EXPECT_FLOAT_EQ(v.sglHorz, 1.5f);
  EXPECT_FLOAT_EQ(v.sngPlateW, 1.5f);
  EXPECT_EQ(v.intJointEsty, 1);
  // A frame handed over next carries none of the product's fields.
  const hancalc::GaisanHandOff f = hanresults::FrameGaisan(WorkedFrame(), 1, false, 1);
  EXPECT_EQ(f.intJointEsty, 0);
  EXPECT_FLOAT_EQ(f.sngPlateW, 0);

  // Gravitational units: Td' 20.4 tf is 200.06 kN, more than the 200 kN of
  // row 3 (red), less than the 250 kN of row 4 (blue); the bearing alone
  // (20.4 / 0.8 = 25.5 tf/m2 within qa 30) passes.
  h.HoseiAnchor = 20.4f;
  h.Siji = 30;
  hanresults::frmResSecCore grav(h, h2, t, "", 0);
  grav.Fill();
  EXPECT_EQ(grav.Row(3)[5].color, kRed);
  EXPECT_EQ(grav.Row(4)[5].color, kBlue);
}

// The delivered PC, PUC and FIT tables as the matrix shows them: every size
// of a column has the column's plate (the area in its heading), every size of
// a row the row's Ta, so a size's colour is that of its own Ta and area.
// Td' 300 kN, qa 150 kN/m2: blue from Ta 300 on where 300 / A <= 150, i.e.
// A >= 2.0 m2 (PC and PUC cross 0.45, 1.8, 4.05 m2; semi-square 0.75, 3.0,
// 6.75; square 0.95, 3.8, 8.55; FIT 0.45 and 4.05 by 0.45 x (size / 100)^2).
TEST(PrecastTable, DeliveredTablesAreGridsOfPlateSizesAndForceClasses) {
  testsupport::TestProgramFolder prog;
  basKikaku::KikakuTables t;
  ASSERT_TRUE(basKikaku::LoadAll((prog.Path() / "HanData").string() + "/", t).empty());
  const struct {
    int16_t type, series;
    int32_t classes;
    const char* areas[3];
    const char* firstTa;
    const char* secondTa;
  } cases[] = {
      {hantype::PC, 0, 6, {"0.450", "1.800", "4.050"}, "   150.0", "   240.0"},
      {hantype::PC, 1, 6, {"0.750", "3.000", "6.750"}, "   150.0", "   240.0"},
      {hantype::PC, 2, 6, {"0.950", "3.800", "8.550"}, "   150.0", "   240.0"},
      {hantype::PUC, 0, 8, {"0.450", "1.800", "4.050"}, "   150.0", "   214.3"},
      {hantype::PUC, 1, 5, {"0.750", "3.000", "6.750"}, "   150.0", "   262.5"},
      {hantype::PUC, 2, 5, {"0.950", "3.800", "8.550"}, "   150.0", "   262.5"},
      {hantype::FIT, 0, 4, {"0.450", "4.050", ""}, "   150.0", "   300.0"},
      {hantype::FIT, 1, 5, {"0.450", "4.050", ""}, "   150.0", "   262.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " series " << c.series);
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = c.type;
    h.Type_PC = {c.series, c.series};
    h.Type_PUC = {c.series, c.series};
    h.Type_FIT = c.series;
    h.HoseiAnchor = 300;
    h.IsSiji = vb::vbTrue;
    h.Siji = 150;
    hanresults::frmResSecCore s(h, h2, t, "", 1);
    s.Fill();
    ASSERT_EQ(s.NijiRowCount(), c.classes);
    EXPECT_EQ(s.Row(1)[1].text, c.firstTa);
    EXPECT_EQ(s.Row(2)[1].text, c.secondTa);
    const auto& table = t.Niji[static_cast<size_t>(c.type)];
    for (int col = 1; col <= s.SizeColumns(); ++col) {
      EXPECT_EQ(s.Header2()[static_cast<size_t>(2 * col)], c.areas[col - 1]);
      const basKikaku::typNijiSizeRow& top = table[static_cast<size_t>(s.CatalogueRow(2 * col, 1))];
      for (int32_t r = 1; r <= c.classes; ++r) {
        const basKikaku::typNijiSizeRow& size = table[static_cast<size_t>(s.CatalogueRow(2 * col, r))];
        const basKikaku::typNijiSizeRow& lead = table[static_cast<size_t>(s.CatalogueRow(2, r))];
        EXPECT_EQ(s.Row(r)[static_cast<size_t>(2 * col + 1)].text, size.Yobina);
        EXPECT_EQ(size.Area, top.Area) << size.Yobina;
        EXPECT_EQ(size.Tate, top.Tate) << size.Yobina;
        EXPECT_EQ(size.Yoko, top.Yoko) << size.Yobina;
        EXPECT_EQ(size.Ta, lead.Ta) << size.Yobina;
        const bool passes = size.Ta >= 300 && size.Area >= 2.0;
        EXPECT_EQ(s.Row(r)[static_cast<size_t>(2 * col + 1)].color, passes ? kBlue : kRed) << size.Yobina;
      }
    }
  }
  // A name picks one size: unique within each table.
  for (int16_t type : {hantype::PC, hantype::PUC, hantype::FIT}) {
    std::set<std::string> names;
    const auto& table = t.Niji[static_cast<size_t>(type)];
    for (size_t r = 1; r < table.size(); ++r) EXPECT_TRUE(names.insert(table[r].Yobina).second) << table[r].Yobina;
  }
}

TEST(PrecastTable, ListEndsAtTheFirstEmptySizeAndTakesNoTickBelowIt) {
  basKikaku::KikakuTables t;
  auto& rows = t.Niji[15];  // GET, series 0: rows 1 to 4
  rows.assign(5, {});
  const double ta[] = {100, 200, 300, 0};
  const double area[] = {0.4, 0, 1.0, 1.0};
  for (int i = 0; i < 4; ++i) {
    rows[static_cast<size_t>(i + 1)].Yobina = " GET-" + std::to_string(i + 1) + " ";
    rows[static_cast<size_t>(i + 1)].Ta = ta[i];
    rows[static_cast<size_t>(i + 1)].Area = area[i];
  }
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_Han = 15;
  h.HoseiAnchor = 200;
  h.IsSiji = vb::vbTrue;
  h.Siji = 250;
  hanresults::frmResSecCore s(h, h2, t, "GET-3", 1);
  s.Fill();
  EXPECT_EQ(s.NijiRowCount(), 3);
  EXPECT_EQ(s.Row(1)[2].text, "GET-1");  // trimmed
  EXPECT_EQ(s.Row(1)[3].color, kRed);     // 100 < 200
  EXPECT_EQ(s.Row(2)[3].color, kBlue);    // 200 = 200
  EXPECT_EQ(s.Row(1)[4].color, kRed);     // 200 / 0.4 = 500 > 250
  EXPECT_EQ(s.Row(2)[4].color, kRed);     // no area
  EXPECT_EQ(s.Row(3)[4].color, kBlue);    // 200 / 1.0
  EXPECT_EQ(s.Row(4)[2].text, "");
  EXPECT_EQ(s.Row(3)[1].text, "1");       // the trimmed name matches
  EXPECT_EQ(s.ProductText(), " (ポリゴンタイプ)");
  std::pair<int, int32_t> untick;
  s.CheckClick(1, 4, true, &untick);
  EXPECT_FALSE(s.Selected());
  EXPECT_EQ(untick, (std::pair<int, int32_t>{1, 4}));
  s.CheckClick(1, 2, true, &untick);
  s.CheckClick(1, 3, true, &untick);
  EXPECT_EQ(untick, (std::pair<int, int32_t>{1, 2}));
  EXPECT_EQ(s.SelectedRow(), 3);
  s.CheckClick(1, 3, false, &untick);
  EXPECT_FALSE(s.Selected());
  // Without the bearing check every area passes.
  h.IsSiji = vb::vbFalse;
  s.Fill();
  EXPECT_EQ(s.Row(2)[4].color, kBlue);
}

TEST(CostHandOff, KoalaAndZivov) {
  basKikaku::KikakuTables t;
  auto& rows = t.Niji[16];
  rows.assign(19, {});
  rows[8] = {true, "KAL-2", 150, 200, 0, 30, 0, 0.6, 250, 0.1};
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_Han = 16;
  h.Type_KAL = {1, 0};
  h.intKoalaUnpanCheck = 2;
  h.sngKoalaUnpan = {0, 10, 20, 30};
  h.intKoalaKoubaiCheck = 3;
  h.sngKoalaKoubai = {0, 1, 2, 3};
  h.SekkeiAnchor = 150;
  hanresults::frmResSecCore s(h, h2, t, "", 1);
  s.Fill();
  // Series 1 starts at row 7: row 2 of the table is catalogue row 8.
  const hancalc::GaisanHandOff k = hanresults::NijiGaisan(h, h2, t, s, 1, 1, 2);
  EXPECT_EQ(k.intNo, 17);
  EXPECT_EQ(k.intStdd1, 2);
  EXPECT_FLOAT_EQ(k.sngKoalaKimenMenseki, 3.0f);  // 150 x 200 / 10000
  EXPECT_FLOAT_EQ(k.sngKoalaUnpan, 20);
  EXPECT_FLOAT_EQ(k.sngKoalaKoubai, 3);
  EXPECT_FLOAT_EQ(k.sglHeight, 0.3f);

  typHanInf z{};
  z.SekkeiAnchor = 300;
  z.HoseiAnchor = 282.5f;
  z.G_Type_Saku = 1;
  basKikaku::typZivovRow plate;
  plate.RC = "RC-1625";
  plate.BP_B = 400;
  plate.BP_t = 40;
  plate.TekkinNum = 8;
  const hancalc::GaisanHandOff v = hanresults::ZivovGaisan(z, plate, 1);
  EXPECT_EQ(v.intNo, 12);
  EXPECT_EQ(v.intStdd1, 2);
  EXPECT_FLOAT_EQ(v.sglVert, 1.6f);
  EXPECT_FLOAT_EQ(v.sglHeight, 0.25f);
  EXPECT_FLOAT_EQ(v.sglHorz, 0.4f);
  EXPECT_FLOAT_EQ(v.sglBP_t, 0.04f);
  EXPECT_EQ(v.intZIVOVTekkin, 8);
  EXPECT_FLOAT_EQ(v.sglTd, 282.5f);  // Td', not Td
}

// The cost records of a ticked size, per product: the codes from the cell
// and the series, the sizes from the catalogue row the cell stands for
// (cm to m), the plate value unchanged.
TEST(CostHandOff, CatalogueSizesOfThePrecastProducts) {
  basKikaku::KikakuTables t;
  // Tate, Yoko, Naname, Height, Extra, Area, Ta, FrameW.
  auto row = [](const char* name, double tate, double yoko, double height, double extra, double area, double w) {
    basKikaku::typNijiSizeRow r;
    r.IsUse = true;
    r.Yobina = name;
    r.Tate = tate;
    r.Yoko = yoko;
    r.Height = height;
    r.Extra = extra;
    r.Area = area;
    r.Ta = 500;
    r.FrameW = w;
    return r;
  };
  t.Niji[8].assign(19, {});
  t.Niji[8][8] = row("FIT-300A4", 300, 300, 25, 0, 4.05, 1.24);   // N type, second plate, class 4
  t.Niji[8][14] = row("FIT-300B1", 300, 300, 15, 0, 4.05, 0.744);  // WEB type, second plate, class 1
  for (int i = 9; i <= 13; ++i) t.Niji[8][static_cast<size_t>(i)] = row("FIT-B", 100, 100, 15, 0, 0.45, 0.083);
  for (int i = 1; i <= 7; ++i) t.Niji[8][static_cast<size_t>(i)] = row("FIT-A", 100, 100, 15, 0, 0.45, 0.083);
  t.Niji[14].assign(27, {});
  for (int i = 14; i <= 16; ++i) t.Niji[14][static_cast<size_t>(i)] = row("ACR", 120, 110, 18, 0, 1.0, 0.2);
  t.Niji[14][16] = row("ACR-3", 160, 140, 18, 12, 2.24, 0.35);
  t.Niji[20].assign(40, {});
  for (int i = 1; i <= 5; ++i) t.Niji[20][static_cast<size_t>(i)] = row("APL", 100, 100, 10, 0, 1.0, 0.1);
  t.Niji[20][5] = row("APL-5", 150, 120, 12, 0, 1.8, 0.25);
  struct Case {
    const char* what;
    int16_t type, series;
    int col;
    int32_t r;
    int16_t no, stdd1, stdd2;
    float vert, horz, height, plateW, sheet;
  };
  // FIT: column 4 is the second plate, code series x 2 + 2, and codes 2 and
  // 4 take rows r + 4 and r + 13. ACR series 1 starts at row 14, its height
  // is V5 (the unloaded number), its plate value V8. APL: row r, its sheet
  // area V5 (the area).
  const Case cases[] = {
      {"FIT N, second plate", 8, 0, 4, 4, 8, 2, 4, 3.0f, 3.0f, 0.25f, 1.24f, 0},
      {"FIT WEB, second plate", 8, 1, 4, 1, 8, 4, 1, 3.0f, 3.0f, 0.15f, 0.744f, 0},
      {"ACR semi-square", 14, 1, 1, 3, 15, 2, 3, 1.6f, 1.4f, 0.12f, 0.35f, 0},
      {"APL", 20, 0, 1, 5, 21, 1, 5, 1.5f, 1.2f, 0.12f, 0.25f, 1.8f},
  };
  for (const Case& c : cases) {
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = c.type;
    h.Type_FIT = c.series;
    h.Type_ACR = c.series;
    h.HoseiAnchor = 100;
    h.SekkeiAnchor = 120;
    hanresults::frmResSecCore s(h, h2, t, "", 1);
    s.Fill();
    const hancalc::GaisanHandOff v = hanresults::NijiGaisan(h, h2, t, s, 1, c.col, c.r);
    EXPECT_EQ(v.intNo, c.no) << c.what;
    EXPECT_EQ(v.intStdd1, c.stdd1) << c.what;
    EXPECT_EQ(v.intStdd2, c.stdd2) << c.what;
    EXPECT_FLOAT_EQ(v.sglVert, c.vert) << c.what;
    EXPECT_FLOAT_EQ(v.sglHorz, c.horz) << c.what;
    EXPECT_FLOAT_EQ(v.sglHeight, c.height) << c.what;
    EXPECT_FLOAT_EQ(v.sngPlateW, c.plateW) << c.what;
    EXPECT_FLOAT_EQ(v.sngSheetMenseki, c.sheet) << c.what;
    EXPECT_FLOAT_EQ(v.sglTd, 120) << c.what << ": Td, not Td'";
  }
  // The withdrawn products hand over the base values only.
  for (int16_t type : {int16_t{9}, int16_t{10}, int16_t{13}}) {
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = type;
    hanresults::frmResSecCore s(h, h2, t, "", 1);
    s.Fill();
    const hancalc::GaisanHandOff v = hanresults::NijiGaisan(h, h2, t, s, 1, 1, 1);
    EXPECT_EQ(v.intNo, type);
    EXPECT_EQ(v.intStdd2, 0);
    EXPECT_FLOAT_EQ(v.sglVert, 0);
    EXPECT_FLOAT_EQ(v.sglAncNum, 1);
  }
}

// "計算" of the ZIVOV condition window hands the chosen plates on in row 1
// of the ZIVOV table: RC 1600 x 400 is "RC-1640", base 500 x 22 "BP5022",
// the lower sole plate of drilling class 1 from row 2.
TEST(ZivovConditions, ThePlatesChosenAreHandedOn) {
  typHanInf h{};
  h.G_RC_B = "1600";
  h.G_RC_t = "400";
  h.G_BP_B = "500";
  h.G_BP_t = "22";
  h.G_TekkinNum = "8";
  h.G_Type_Saku = 1;
  basKikaku::KikakuTables t;
  t.KabuShikiitaTable.resize(3);
  t.KabuShikiitaTable[2].Yobina = "KS-2";
  t.KabuShikiitaTable[2].Henchou = 230;
  hanresults::StoreZivovPlates(h, t);
  ASSERT_GE(t.ZivovTable.size(), 2u);
  const basKikaku::typZivovRow& p = t.ZivovTable[1];
  EXPECT_EQ(p.RC, "RC-1640");
  EXPECT_FLOAT_EQ(p.RC_B, 1600);
  EXPECT_FLOAT_EQ(p.RC_t, 400);
  EXPECT_EQ(p.BP, "BP5022");
  EXPECT_FLOAT_EQ(p.BP_B, 500);
  EXPECT_FLOAT_EQ(p.BP_t, 22);
  EXPECT_EQ(p.KS, "KS-2");
  EXPECT_FLOAT_EQ(p.KS_b, 230);
  EXPECT_EQ(p.TekkinNum, 8);
  // A drilling class without its sole plate row leaves the sole plate as it was.
  h.G_Type_Saku = 5;
  t.ZivovTable[1].KS = "kept";
  hanresults::StoreZivovPlates(h, t);
  EXPECT_EQ(t.ZivovTable[1].KS, "kept");
}

}  // namespace
