// The texts both cost reports share and the preview's zoom rules, against
// values worked out from the rules by hand.
#include <gtest/gtest.h>

#include "cost/anchor/basSorvant.h"
#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/clsPrintAmount.h"
#include "cost/output/report/frmPreviewCore.h"

using namespace costreport;

namespace {

// Far negative inputs such as -9.0e10f and -9999999 mark a value never set and give an empty text,
// while a real 0 prints as "0". A number too wide for its column becomes a row of # marks, but the
// Word variant of the quantity leaves it empty.
TEST(CostReportTexts, NumberColumns) {
  struct Case {
    const char* what;
    std::string got, want;
  };
  // Building this array already makes the calls, so each got holds its finished text before the
  // first comparison.
  const Case cases[] = {
      // quantity: "###0.000" padded to 8, "####.###" beyond 9999.999 / -999.999
      {"ryo 1.5", RyoText(1.5f), "   1.500"},
      {"ryo 123.456", RyoText(123.456f), " 123.456"},
      {"ryo 12345.5", RyoText(12345.5f), "####.###"},
      {"ryo -1000", RyoText(-1000.0f), "####.###"},
      {"ryo -999.999", RyoText(-999.999f), "-999.999"},
      {"ryo unset", RyoText(-9.0e10f), ""},
      {"word ryo 1.5", RyoTextWord(1.5f), "1.500"},
      {"word ryo 12345.5", RyoTextWord(12345.5f), ""},
      // unit price: "#,###,##0" from -999999 to 9999999
      {"tanka 1234567", TankaText(1234567), "1,234,567"},
      {"tanka 12345678", TankaText(12345678), "#,###,###"},
      {"tanka -1000000", TankaText(-1000000), "#,###,###"},
      {"tanka unset", TankaText(-9999999), ""},
      {"tanka 0", TankaText(0), "0"},
      // amount: "###,###,##0" from -99999999 to 999999999
      {"price 749833", PriceText(749833), "749,833"},
      {"price 1000000000", PriceText(1000000000), "###,###,###"},
      {"price unset", PriceText(-9999999), ""},
      // days
      {"day -1", DayText(-1, "0.0"), "  -  "},
      {"day 5.05", DayText(5.05f, "0.0"), "5.1"},
      {"day 0.1235", DayText(0.1235f, "0.000"), "0.124"},
      {"day unset", DayText(-9.0e10f, "0.0"), ""},
      {"word day -1", DayTextWord(-1, "0.000"), "-    "},
  };
  // EXPECT lets the loop go on after a mismatch, and the label tells which row differed.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(CostReportTexts, TitlesCaptionsAndHeadings) {
  // The caption brings its own trailing space, which is why the step form shows one space and the
  // total, step 0, shows two. With a single step in all, the caption stands alone.
  EXPECT_EQ(StepTitle(Caption(1), 2, 3, true), "アンカー工 (2段/3段)");
  EXPECT_EQ(StepTitle(Caption(1), 0, 3, true), "アンカー工  総括表");
  EXPECT_EQ(StepTitle(Caption(1), 1, 1, true), "アンカー工 ");
  // a breakdown page keeps the step form whatever the step
  EXPECT_EQ(StepTitle(Caption(28), 0, 3, false), "維持管理工 (0段/3段)");
  EXPECT_EQ(Caption(8), "反力体工 ");
  EXPECT_EQ(Subtitle(8), "吹付枠");
  EXPECT_EQ(Subtitle(3), "NMグラウンドアンカー");
  EXPECT_EQ(Subtitle(4), "アラミドFRPグラウンドアンカー");
  EXPECT_EQ(Subtitle(28), "");
  // Work 2 takes its subtitle from this shared string, so the assignment has to come before the
  // call.
  basSorvant::ReportSubtitle() = "スーパーアンカー";
  EXPECT_EQ(Subtitle(2), "スーパーアンカー");
  EXPECT_EQ(AtariSuffix(4), "当り施工日数)");
  EXPECT_EQ(AtariSuffix(5), "当り参考工費)");

  clsAmount last;
  last.sglSuryo = 1.5f;
  last.strTani = "m^2";
  // The opening bracket stays unclosed here because the suffix closes it: "(1.5㎡" and "当り参考工費)"
  // make one caption.
  EXPECT_EQ(AtariOf(last, true), "(1.5㎡");
  EXPECT_EQ(AtariOf(last, false), "(1.5m^2");
  last.sglSuryo = 10;
  last.strTani = "m^3";
  EXPECT_EQ(AtariOf(last, true), "(10m^3");  // only m^2 has a sign of its own
}

// One line object is changed step by step, so each expected name depends on the edits before it.
TEST(CostReportTexts, RowFormByTextLengthsInBytes) {
  clsAmount a;
  a.strName = "あいうえおかきくけこさ";  // 11 full-width: 22 bytes
  a.strKikaku = "123456789012";         // 12 bytes
  a.strBikou = "12345678901234567890";  // 20 bytes
  a.strTani = "m";
  // 22, 12 and 20 bytes still fit the narrow forms; one byte more in name and standard turns the
  // first two digits to 2, and a remark of 22 bytes turns the third.
  EXPECT_EQ(RowFormName(a, false), "1_1_1.jfm");
  a.strName += "x";  // 23 bytes
  a.strKikaku += "x";
  EXPECT_EQ(RowFormName(a, false), "2_2_1.jfm");
  a.strBikou = "備考備考備考備考備考備";  // 22 bytes
  a.strTani = "m^3";
  EXPECT_EQ(RowFormName(a, false), "R2_2_2.jfm");
  EXPECT_EQ(RowFormName(a, true), "DayR2_2_2.jfm");

  // Half-width kana count 1 and kanji 2, so 2 + 4 + 1 = 7.
  EXPECT_EQ(clsPrintAmount::LenMbcs("ｱｲ漢字a"), 7);
  EXPECT_EQ(clsPrintAmount::LeftMbcs("漢字ab", 3), "漢");  // half a character is left out
  EXPECT_EQ(clsPrintAmount::LeftMbcs("ab", 10), "ab");

  const UnitParts u = SplitUnit("m^3");
  EXPECT_TRUE(u.split);
  EXPECT_EQ(u.unit, "m");
  EXPECT_EQ(u.exponent, "3");
  EXPECT_FALSE(SplitUnit("本").split);
}

TEST(CostReportPreview, FittedZoomPageLabelAndButtons) {
  // A4: W = 2100 / 254 * 1440 = 11905.5 twips, H = 2970 / 254 * 1440 = 16837.8.
  using frmPreviewCore::CalcFitZoom;
  // 100 * 10715 / 11905.5 = 90.0; 100 * 20000 / 16837.8 = 118.8
  EXPECT_EQ(CalcFitZoom(10715, 20000, frmPreviewCore::PageWidth), 90);
  // The whole page takes the smaller of the two ratios, here 90 against 118.
  EXPECT_EQ(CalcFitZoom(10715, 20000, frmPreviewCore::WholePage), 90);
  // 100 * 12000 / 16837.8 = 71.27: the height decides the whole page
  EXPECT_EQ(CalcFitZoom(20000, 12000, frmPreviewCore::WholePage), 71);
  // more than 1.5 page widths: 168 is limited to 150; a small viewer gets 25
  EXPECT_EQ(CalcFitZoom(20000, 12000, frmPreviewCore::PageWidth), 150);
  // The height alone would give 100 * 2000 / 16837.8 = 11, which is raised to the lower limit.
  EXPECT_EQ(CalcFitZoom(2000, 2000, frmPreviewCore::WholePage), 25);
  EXPECT_EQ(frmPreviewCore::ZoomOfItem(2, 0, 0), 75);
  EXPECT_EQ(frmPreviewCore::ZoomOfItem(-1, 0, 0), -1);

  EXPECT_EQ(frmPreviewCore::PageLabel(1, 1), "P.1/1");
  EXPECT_FALSE(frmPreviewCore::NextEnabled(1, 1));
  EXPECT_FALSE(frmPreviewCore::PrevEnabled(1));
  EXPECT_TRUE(frmPreviewCore::NextEnabled(2, 3));
  EXPECT_TRUE(frmPreviewCore::PrevEnabled(3));
  // The viewer keeps margins inside the window: 15000 - 200 - 14300 leaves 500 at the right, and
  // 12000 - 700 - 10750 leaves 550 below.
  const auto r = frmPreviewCore::ViewerRect(15000, 12000);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 700);
  EXPECT_EQ(r.width, 14300);
  EXPECT_EQ(r.height, 10750);
}

}  // namespace
