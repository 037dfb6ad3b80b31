// A design through libMorlak18.so and clsAnchor.h alone, as a caller outside
// the component makes it: load the delivered catalogue, run the calculation,
// read the result records.
#include <gtest/gtest.h>

#include <vector>

#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/tests/FacadeFixture.h"

class FacadeTest : public FacadeFixture {};

TEST_F(FacadeTest, TheSlopeCaseIsDesignedThroughTheFacade) {
  const typANCINF a = enginetest::SlopeCase();
  ASSERT_EQ(anchor_.CheckAncData(a), 0);
  ASSERT_EQ(anchor_.Calculate(a, 0, 1), 16);  // 8 angles x 2 steel types
  EXPECT_EQ(anchor_.ResultCount(), 16);
  EXPECT_EQ(anchor_.Closed1(), 2);
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));
  // The delivered limits keep Po at least Pr (M_1), so against the engine's
  // whole-design test with its own tables only the low angles change:
  // alpha 10, 12.7 mm: n = cos35 + 0.5 sin35 = 1.10594, Po = 300 / n = 271.3 < 300 -> 300;
  //   Td = 300 x 2.5 / 2 = 375.0; Ta = 109.8 n: 3 strands 329.4 < 375, 4 give 439.2 -> E5-4
  //   lsa = 375000 / (120.6 x 0.8) = 3886.8 -> 3.89 m; la = 375000 x 2.5 / (pi x 90 x 0.5)
  //   = 6631.5 -> 6.64 m; La = 6.64 rounded up to 0.5 -> 7.0
  // alpha 45, 15.2 mm: Po = 369.6 > 300 stays; Td 462.0 -> E6-3, La 8.17 -> 8.5.
  EXPECT_FLOAT_EQ(k[0].Anckeikaku, 10.0f);
  EXPECT_FLOAT_EQ(k[0].sngTd, 375.0f);
  EXPECT_EQ(k[0].Tendon, "E5-4");
  EXPECT_FLOAT_EQ(k[0].Tei_lsa, 3.89f);
  EXPECT_FLOAT_EQ(k[0].Tei_la, 6.64f);
  EXPECT_FLOAT_EQ(k[0].Kettei_La, 7.0f);
  EXPECT_FLOAT_EQ(k[15].Anckeikaku, 45.0f);
  EXPECT_FLOAT_EQ(k[15].sngTd, 462.0f);
  EXPECT_EQ(k[15].Tendon, "E6-3");
  EXPECT_FLOAT_EQ(k[15].Kettei_La, 8.5f);
  std::vector<typ_Anc> q(17);
  ASSERT_TRUE(anchor_.Joy(q));
  EXPECT_EQ(q[1].Int_DataNum, 16);
}

TEST_F(FacadeTest, ARunStartsAfreshWhateverTheLastOneLeft) {
  const typANCINF a = enginetest::SlopeCase();
  ASSERT_EQ(anchor_.Calculate(a, 0, 1), 16);
  anchor_.PosCheckNo(5);
  anchor_.PosSortKey(1);
  ASSERT_EQ(anchor_.Calculate(a, 0, 1), 16);
  EXPECT_EQ(anchor_.PosCheckNo(), 0);
  EXPECT_EQ(anchor_.PosSortKey(), 0);
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));
  EXPECT_FLOAT_EQ(k[0].Anckeikaku, 10.0f);  // first row in calculation order again
}
