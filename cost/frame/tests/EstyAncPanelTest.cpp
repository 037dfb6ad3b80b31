// Kind 27, the anchor panel, with and without the permeable sheet, worked
// by hand from the shared fixture's wages and the rates set here.
#include <gtest/gtest.h>

#include "cost/frame/tests/CraneFixture.h"

namespace {
namespace esty_anc_panel_test {

namespace {

using namespace framecase;

// Panel (category 76, grade 1-1): the panel 35,000, the sheet (part 2)
// 600 a m^2; crane (45, 2) 50,000 a day.
// Sheet per m^2 (classes 0 and 3): 0.01 世話役 x 30,000 = 300 and 0.04
// 運転手 x 24,000 = 960; misc 5 % of labour; 150 m^2 a day.
// Installation per panel (classes 0, 1, 2): 0.05 x 30,000 = 1,500, 0.1 x
// 28,000 = 2,800, 0.1 x 25,000 = 2,500; crane 0.04 day; misc 5 % of
// labour; 20 panels a day. Misc of the step 1 % of all.
struct Fx : CraneFixture {
  Fx() {
    p.Kind(76, "アンカーパネル");
    p.Grade(76, 1, 1, "APL-1");
    p.Part(76, 1, "パネル", "基");
    p.Part(76, 2, "透水シート", "m^2");
    p.Price(76, 1, 1, {35000, 600});
    typBUGA_ITEM& s = b.Frame27.Item[0];
    s.Hensei = Vals({0.01f, 0, 0, 0.04f});
    s.Zappi = {1, 5.0f};
    s.Per = {1, "m^2"};
    typBUGA_ITEM& i = b.Frame27.Item[1];
    i.Hensei = Vals({0.05f, 0.1f, 0.1f});
    i.sglBuga = {0.04f};
    i.intBugaCnt = 0;
    i.Zappi = {1, 5.0f};
    i.Per = {1, "基"};
    b.Frame27.Zappi = {7, 1.0f};
    b.Frame27.sglVal = {150, 20};
  }
};

typCOND_FRAME Panels(float n, bool sheet) {
  typCOND_FRAME f = Step(21, n);
  f.IsAPLSheetEsty = sheet ? -1 : 0;
  f.sngSheetMenseki = 2.5f;
  return f;
}

TEST(EstyAncPanel, WithTheSheetMatchesTheHandCalculation) {
  // Sheet: 1,260 + material 600 + misc 63 = 1,923 a m^2; 2.5 x 12 = 30 m^2:
  // 57,690 yen; 1/150 = 0.007 day a m^2, 30 x 0.007 = 0.21 -> 0.2 -> 0.3.
  // Installation: 6,800 + crane 0.04 x 50,000 = 2,000 + misc 340 = 9,140 a
  // panel; 12 panels 109,680 yen; 0.05 day, 0.6 -> 0.9 calendar days.
  // Panels 12 x 35,000 = 420,000. Misc 1 % of 587,370 = 5,873.7 -> 5,874.
  // Step 593,244 yen, 0.3 + 0.9 = 1.2 days.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Panels(12, true)});
  const AmountPtr sheet = Item(r, 1, 1);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->strName, "透水シート敷設工");
  EXPECT_EQ(sheet->strTani, "m^2");
  EXPECT_FLOAT_EQ(sheet->sglSuryo, 30);
  EXPECT_EQ(sheet->lngTanka, 1923);
  EXPECT_EQ(sheet->lngKingaku, 57690);
  const AmountPtr set = Item(r, 1, 2);
  EXPECT_EQ(set->strName, "据付工");
  EXPECT_EQ(set->lngTanka, 9140);
  EXPECT_EQ(set->lngKingaku, 109680);
  const AmountPtr panel = Item(r, 1, 3);
  EXPECT_EQ(panel->strName, "アンカーパネル");
  EXPECT_EQ(panel->lngKingaku, 420000);
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 5874);
  EXPECT_EQ(r.e.StepKingaku(1), 593244);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 1.2f);
  // The sheet's sub-items: labour per m^2, the sheet material, misc.
  const std::vector<AmountPtr> sub = StepLines(r, 1, 2);
  ASSERT_GE(sub.size(), 3u);
  EXPECT_EQ(sub[0]->strName, "労務費");
  EXPECT_EQ(sub[0]->strTani, "m^2");
  EXPECT_EQ(sub[0]->lngKingaku, 1260);
  EXPECT_EQ(sub[1]->strName, "材料費");
  EXPECT_EQ(sub[1]->lngKingaku, 600);
}

TEST(EstyAncPanel, WithoutTheSheetAndWithoutOutputs) {
  // No sheet: 109,680 + 420,000 = 529,680; misc 5,296.8 -> 5,297; step
  // 534,977 yen, 0.9 days; work item 1 writes nothing.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Panels(12, false)});
  EXPECT_FALSE(Item(r, 1, 1));
  EXPECT_EQ(Item(r, 1, 2)->lngKingaku, 109680);
  EXPECT_EQ(r.e.StepKingaku(1), 534977);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.9f);

  // A daily output of 0: the installation's days are not set, its amount is
  // still quantity x price.
  fx.b.Frame27.sglVal[1] = 0;
  FrameRun noDays;
  Estimate(noDays, fx, {typCOND_FRAME{}, Panels(12, false)});
  EXPECT_EQ(Item(noDays, 1, 2)->lngKingaku, 109680);
  EXPECT_EQ(Item(noDays, 1, 2)->sglDay, kNS);
  EXPECT_EQ(noDays.e.StepDay(1), kNS);

  // The sheet with its area not set is not priced.
  typCOND_FRAME f = Panels(12, true);
  f.sngSheetMenseki = kNS;
  Fx fresh;
  FrameRun noArea;
  Estimate(noArea, fresh, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(noArea, 1, 1)->lngKingaku, kNL);
  EXPECT_EQ(noArea.e.StepKingaku(1), kNL);
}

}  // namespace

}  // namespace esty_anc_panel_test
}  // namespace
