#include "MainEXE/autolayout/frmKekkaCore.h"

#include <gtest/gtest.h>

using namespace autolayout;

namespace {

// A designed frame case: 3 rows at a = 2.0, section 300 x 300 under every row.
LayoutCase Frame(int16_t err = 0, bool fit = true) {
  LayoutCase c;
  c.hasResult = true;
  c.kekka.Dansuu = 3;
  c.kekka.Kankaku = 2.0f;
  c.kekka.Anckeikaku = 30;
  c.kekka.AncRyoku = 403.7f;
  c.kekka.Syubetu = "SEEE";
  c.kekka.Tendon = "F100TA";
  c.kekka.Tei_lsa = 3.25f;
  c.kekka.Tei_la = 0;
  c.kekka.Kettei_La = 4.5f;
  c.kekka.ErrNo = err;
  c.len.JiyuutyouLen = 65;
  c.len.TaityouLen = 13.5;
  c.len.AncLen = 78.5;
  c.len.AncLen10m = 392.5;
  c.han = {2.5f, 2.0f, 300, 300, "", fit};
  return c;
}

CaseCost Cost(int32_t anc, int32_t frame, int32_t iji, float ancDay = 5.1f, float frameDay = 3.0f) {
  CaseCost g;
  g.lngSumAnc = anc;
  g.sglSumAncDay = ancDay;
  g.lngSumFrame = frame;
  g.sglSuryoFrame = 28.5f;
  g.sglSumFrameDay = frameDay;
  g.lngSumIjikanri = iji;
  return g;
}

KekkaOptions Opt(bool iji = true, bool days = true, int16_t typeHan = 0) { return {typeHan, iji, days}; }

}  // namespace

TEST(frmKekkaCore, DesignedCaseShowsItsLengthsAmountsAndDays) {
  LayoutCase c = Frame();
  frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500), true);
  const KekkaRow r = frmKekkaCore::FillRow(c, 4, Opt());
  EXPECT_EQ(r[19].text, "4");
  EXPECT_EQ(r[24].text, "5");
  EXPECT_EQ(r[2].text, "3");
  EXPECT_EQ(r[3].text, "2.00");
  EXPECT_EQ(r[5].text, "403.7");
  EXPECT_EQ(r[7].text, "F100TA");
  EXPECT_EQ(r[7].foreColor, 0);
  EXPECT_EQ(r[8].text, "3.25");
  EXPECT_EQ(r[9].text, "－");
  EXPECT_EQ(r[10].text, "4.5");
  EXPECT_EQ(r[14].text, "392.50");
  // Int(1 234 567 / 1000) = 1234, Int(456 789 / 1000) = 456, 12 500 / 1000
  // rounded half to even = 12; total 1702.
  EXPECT_EQ(r[15].text, "1,234");
  EXPECT_EQ(r[17].text, "456");
  EXPECT_EQ(r[26].text, "12");
  EXPECT_EQ(r[18].text, "1,702");
  EXPECT_EQ(r[16].text, "28.50");
  EXPECT_EQ(r[28].text, "5.1");
  EXPECT_EQ(r[29].text, "3.0");
  EXPECT_EQ(r[30].text, "8.1");
  EXPECT_EQ(r[31].text, "300×300");
}

// Singles on a rounding edge show their own digits rounded half up, as the
// check list shows the same values: 345.65, 1.005, 4.45 and 12.45 days
// (each widened to Double lies just below the half).
TEST(frmKekkaCore, SinglesOnARoundingEdge) {
  LayoutCase c = Frame();
  c.kekka.AncRyoku = 345.65f;
  c.kekka.Tei_lsa = 1.005f;
  c.kekka.Kettei_La = 4.45f;
  frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500, 12.45f, 3.0f), true);
  const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
  EXPECT_EQ(r[5].text, "345.7");
  EXPECT_EQ(r[8].text, "1.01");
  EXPECT_EQ(r[10].text, "4.5");
  EXPECT_EQ(r[27].text, "12.5");
  EXPECT_EQ(r[28].text, "12.5");
  EXPECT_EQ(frmKekkaCore::MirrorKekka(r)[9].text, "12.5");
  // 12.45 + 3.0 = 15.45 in Single.
  EXPECT_EQ(r[30].text, "15.5");
  // The sort still sees the value itself.
  EXPECT_DOUBLE_EQ(r[5].value, static_cast<double>(345.65f));
}

TEST(frmKekkaCore, AmountsInThousands) {
  struct Row {
    int32_t anc, iji;
    bool ijikanri;
    const char* a;
    const char* m;
    const char* total;
  };
  const Row rows[] = {
      {12999, 13500, true, "12", "14", "482"},  // 12 + 456 + 14 (13.5 to even)
      {12999, 12500, true, "12", "12", "480"},  // 12.5 to even: 12
      {12999, 12500, false, "12", "", "468"},   // without maintenance: 12 + 456
      {12999, -1, true, "12", "", ""},          // a missing part: no total
  };
  for (const Row& w : rows) {
    LayoutCase c = Frame();
    frmKekkaCore::ApplyCost(c, Cost(w.anc, 456789, w.iji), w.ijikanri);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt(w.ijikanri));
    EXPECT_EQ(r[15].text, w.a) << w.iji;
    EXPECT_EQ(r[26].text, w.m) << w.iji;
    EXPECT_EQ(r[18].text, w.total) << w.iji << " " << w.ijikanri;
  }
}

// An estimate that could not price a row of the cost data files: the share
// and the total say "未完成" in red instead of a blank; a complete share keeps
// its amount; an anchor error shows no mark.
TEST(frmKekkaCore, IncompleteEstimateIsMarked) {
  {
    LayoutCase c = Frame();
    CaseCost g = Cost(-1, 456789, 12500);
    g.ancIncomplete = true;
    frmKekkaCore::ApplyCost(c, g, true);
    EXPECT_EQ(c.len.CostIncomplete, 1);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    for (int col : {15, 18}) {
      EXPECT_EQ(r[static_cast<size_t>(col)].text, "未完成") << col;
      EXPECT_EQ(r[static_cast<size_t>(col)].foreColor, kRed) << col;
    }
    EXPECT_EQ(r[17].text, "456");
    EXPECT_EQ(frmKekkaCore::MirrorTotal(r)[1].text, "未完成");
  }
  {
    LayoutCase c = Frame();
    CaseCost g = Cost(1234567, -1, -1);
    g.frameIncomplete = g.ijiIncomplete = true;
    frmKekkaCore::ApplyCost(c, g, true);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    EXPECT_EQ(r[15].text, "1,234");
    EXPECT_EQ(r[17].text, "未完成");
    EXPECT_EQ(r[26].text, "未完成");
    EXPECT_EQ(r[18].text, "未完成");
  }
  {
    LayoutCase c = Frame(3);
    CaseCost g = Cost(-1, 456789, 12500);
    g.ancIncomplete = true;
    frmKekkaCore::ApplyCost(c, g, true);
    EXPECT_EQ(c.len.CostIncomplete, 0);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    EXPECT_EQ(r[18].text, "");
  }
}

TEST(frmKekkaCore, FailedCasesCarryTheirMarks) {
  {
    // An anchor error: red mark, no lengths, no amounts, anchor amount none.
    LayoutCase c = Frame(3);
    c.kekka.Tendon = "配置不可2";
    frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500), true);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    EXPECT_EQ(r[7].foreColor, kRed);
    for (int col : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 27, 28, 29, 30, 31})
      EXPECT_EQ(r[static_cast<size_t>(col)].text, "") << col;
    EXPECT_EQ(c.len.AncKingaku, -1);
    EXPECT_EQ(c.len.AncLen10m, 0);
    EXPECT_DOUBLE_EQ(c.len.TaityouLen, 13.5);
  }
  {
    // Attachment angle over its limit with a body chosen.
    LayoutCase c = Frame(7);
    frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500), true);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    EXPECT_EQ(r[16].text, "角度OUT");
    EXPECT_EQ(r[16].foreColor, kRed);
    EXPECT_EQ(c.len.HanKingaku, -1);
    for (int col : {17, 18, 29, 30}) EXPECT_EQ(r[static_cast<size_t>(col)].text, "") << col;
    EXPECT_EQ(r[15].text, "1,234");
    EXPECT_EQ(r[28].text, "5.1");
    const auto k = frmKekkaCore::MirrorKekka(r);
    EXPECT_EQ(k[10].text, "角度OUT");
    EXPECT_EQ(k[10].foreColor, kRed);
  }
  {
    // No standard passes: the mark in the grade and in GradeText.
    LayoutCase c = Frame(9, false);
    c.han.Size3 = 0;
    frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500), true);
    const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
    EXPECT_EQ(r[31].text, "許容規格なし");
    EXPECT_EQ(r[31].foreColor, kRed);
    EXPECT_EQ(r[25].text, "許容規格なし");
    EXPECT_EQ(c.han.GradeText, "許容規格なし");
    for (int col : {16, 17, 18, 29, 30}) EXPECT_EQ(r[static_cast<size_t>(col)].text, "") << col;
  }
}

TEST(frmKekkaCore, GradeTextByType) {
  struct Row {
    int16_t typeHan;
    AutoHanKekka h;
    const char* text;
  };
  const Row rows[] = {
      {0, {2.5f, 2.0f, 300, 300, "", true}, "300×300"},
      {0, {2.5f, 2.0f, 0, 0, "", true}, "   -   "},  // sections differ between ranges
      {2, {1.2f, 1.0f, 150, 400, "", true}, "1.20×1.00"},
      {3, {1.2f, 1.0f, 150, 400, "", true}, "1.20×1.00"},
      // Plate 1.5 m x 300 mm, base plate 0.45 m x 0.025 m.
      {5, {0.45f, 0.025f, 300, 1.5f, "", true}, "RC1530,BP4525"},
      // A base plate 0.0245 m thick: the Single 24.5 mm rounds up to 25.
      {5, {0.45f, 0.0245f, 300, 1.5f, "", true}, "RC1530,BP4525"},
      {12, {1.2f, 1.2f, 250, 0, "KTB-1", true}, "KTB-1"},
  };
  for (const Row& w : rows) {
    LayoutCase c = Frame();
    c.han = w.h;
    frmKekkaCore::ApplyCost(c, Cost(1, 1, 1), false);
    EXPECT_EQ(frmKekkaCore::FillRow(c, 0, Opt(false, false, w.typeHan))[31].text, w.text) << w.typeHan;
  }
  EXPECT_EQ(frmKekkaCore::BaseHeader(31, 0, 5), "反力体規格\n(RC,BP)");
  EXPECT_EQ(frmKekkaCore::BaseHeader(31, 3, 5), "－");
  EXPECT_EQ(frmKekkaCore::KekkaHeader(10, 3, 5), "(基)");
  EXPECT_EQ(frmKekkaCore::KekkaHeader(10, 3, 4), "(㎡)");
}

TEST(frmKekkaCore, SortByTheStoredKeys) {
  // Totals 300, none, 100, 100; forces 420, 400, 410, 405.
  std::vector<KekkaRow> rows(4);
  const double totals[4] = {300, 0, 100, 100};
  const double forces[4] = {420, 400, 410, 405};
  const int dansuu[4] = {2, 5, 3, 4};
  for (size_t i = 0; i < 4; ++i) {
    if (totals[i] != 0) rows[i][18] = {std::to_string(static_cast<int>(totals[i])), true, totals[i]};
    rows[i][5] = {std::to_string(static_cast<int>(forces[i])), true, forces[i]};
    rows[i][2] = {std::to_string(dansuu[i]), true, static_cast<double>(dansuu[i])};
  }
  // Defaults: total, force, kinds ascending; the case without a total last.
  EXPECT_EQ(frmKekkaCore::SortOrder(rows, {{{18, 0}, {5, 0}, {6, 0}}}), (std::vector<int>{3, 2, 0, 1}));
  // Rows descending as the only key.
  EXPECT_EQ(frmKekkaCore::SortOrder(rows, {{{99, 0}, {2, 1}, {99, 0}}}), (std::vector<int>{1, 3, 2, 0}));
  // No key: the order stays.
  EXPECT_EQ(frmKekkaCore::SortOrder(rows, {{{99, 0}, {99, 0}, {99, 0}}}), (std::vector<int>{0, 1, 2, 3}));
}

// Without totals (no cost files) the default keys order by the design
// force, and a case whose anchors could not be placed may come first: the
// designation of a fresh run passes over it to the first designed case.
TEST(frmKekkaCore, AFreshRunDesignatesTheFirstDesignedCase) {
  std::vector<LayoutCase> cases{Frame(4), Frame(3), Frame(9, false), Frame(0)};
  std::vector<KekkaRow> rows;
  for (size_t k = 0; k < cases.size(); ++k) rows.push_back(frmKekkaCore::FillRow(cases[k], static_cast<int>(k), Opt()));
  EXPECT_EQ(frmKekkaCore::FirstDesignedRow(rows, cases), 3);  // a reaction-body mark is a designed anchor
  std::swap(rows[0], rows[3]);
  EXPECT_EQ(frmKekkaCore::FirstDesignedRow(rows, cases), 1);
  EXPECT_EQ(frmKekkaCore::FirstDesignedRow({rows[1], rows[1]}, cases), 1);  // every case failed
  EXPECT_EQ(frmKekkaCore::FirstDesignedRow({}, cases), 0);
}

TEST(frmKekkaCore, CopyGivesHeaderLinesAndOneLinePerRow) {
  LayoutCase c = Frame();
  frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500, -1, 3.0f), false);
  const std::vector<KekkaRow> rows{frmKekkaCore::FillRow(c, 0, Opt(false, false))};
  const std::string t = frmKekkaCore::CopyText(rows, 0, Opt(false, false));
  std::vector<std::string> lines;
  size_t p = 0;
  for (size_t q; (q = t.find('\n', p)) != std::string::npos; p = q + 1) lines.push_back(t.substr(p, q - p));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(p, t.size());
  for (const std::string& l : lines) EXPECT_EQ(l.back(), '\t');
  // Shown columns only: base 1-7 and 31, cost 1-8, 10, 11 (no days, no
  // maintenance), total 1.
  EXPECT_EQ(lines[0],
            "No.\t指定\t段数\t水平間隔\tｱﾝｶｰ傾角\t設計ｱﾝｶｰ力\tｱﾝｶｰ種別\tﾃﾝﾄﾞﾝ規格\t反力体規格(断面形状)\t"
            "1本当り ｱﾝｶｰ体長\t\t\t1断面当り ｱﾝｶｰ長\t\t\t施工延長 １０.０m当り 参考工費\t\t\t\t\t");
  EXPECT_EQ(lines[4].rfind("1\t●\t3\t", 0), 0u);
  EXPECT_NE(lines[4].find("\t300×300\t3.25\t－\t4.5\t65.00\t13.5\t78.50\t392.50\t1,234\t28.50\t456\t1,690\t"),
            std::string::npos);
  // Not checked: an empty cell.
  EXPECT_EQ(frmKekkaCore::CopyText(rows, -1, Opt(false, false)).find("●"), std::string::npos);
  EXPECT_EQ(frmKekkaCore::CopyText({}, -1, Opt()), "");
}

TEST(frmKekkaCore, AnchorDaysNoneShowAsDash) {
  LayoutCase c = Frame();
  // Days returned as none (-1): hidden column 27 reads -1.0.
  frmKekkaCore::ApplyCost(c, Cost(1234567, 456789, 12500, -1, 3.0f), true);
  const KekkaRow r = frmKekkaCore::FillRow(c, 0, Opt());
  EXPECT_EQ(r[27].text, "-1.0");
  EXPECT_EQ(r[28].text, "");
  const auto k = frmKekkaCore::MirrorKekka(r);
  EXPECT_EQ(k[9].text, "-");
  EXPECT_EQ(k[9].align, 1);
  EXPECT_FLOAT_EQ(c.len.GoukeiNissuu, kNotComputed);
  // Days not computed at all: the total stays not computed, column 28 unwritten.
  LayoutCase d = Frame();
  frmKekkaCore::ApplyCost(d, Cost(1234567, 456789, 12500, kNotComputed, 3.0f), true);
  EXPECT_FLOAT_EQ(d.len.AncNissuu, kNotComputed);
  const KekkaRow s = frmKekkaCore::FillRow(d, 0, Opt());
  EXPECT_EQ(s[28].text, "");
  EXPECT_EQ(s[30].text, "");
  // Reaction-body days not computed beside 5.1 anchor days: the sum is a
  // Single, where -9.0E10 (-89,999,998,976) + 5.1 rounds back to -9.0E10
  // (the step there is 8,192), so the total days stay empty; summed in
  // Double they would show -89999998970.9.
  LayoutCase e = Frame();
  frmKekkaCore::ApplyCost(e, Cost(1234567, 456789, 12500, 5.1f, kNotComputed), true);
  EXPECT_FLOAT_EQ(e.len.AncNissuu, 5.1f);
  EXPECT_FLOAT_EQ(e.len.HanNissuu, -1);
  EXPECT_EQ(e.len.GoukeiNissuu, kNotComputed);
  const KekkaRow u = frmKekkaCore::FillRow(e, 0, Opt());
  EXPECT_EQ(u[28].text, "5.1");
  EXPECT_EQ(u[29].text, "");
  EXPECT_EQ(u[30].text, "");
  EXPECT_EQ(frmKekkaCore::MirrorTotal(u)[2].text, "");
}
