#include <gtest/gtest.h>

#include "platform/vb/vb.h"
#include "reaction/model/VbVariant.h"

namespace {

TEST(VbVariant, TypesAndStrictEquality) {
  EXPECT_EQ(VbVariant().Type(), VbVariant::vbEmpty);
  EXPECT_EQ(VbVariant::Null().Type(), VbVariant::vbNull);
  EXPECT_EQ(VbVariant::Integer(3).Type(), VbVariant::vbInteger);
  EXPECT_EQ(VbVariant::Long(3).Type(), VbVariant::vbLong);
  EXPECT_EQ(VbVariant::Single(3).Type(), VbVariant::vbSingle);
  EXPECT_EQ(VbVariant::Double(3).Type(), VbVariant::vbDouble);
  EXPECT_EQ(VbVariant::String("3").Type(), VbVariant::vbString);
  EXPECT_EQ(VbVariant::Boolean(true).Type(), VbVariant::vbBoolean);
  EXPECT_EQ(VbVariant::Boolean(true).AsBoolean16(), -1);
  EXPECT_NE(VbVariant::Integer(3), VbVariant::Long(3));
  EXPECT_NE(VbVariant::Integer(-1), VbVariant::Boolean(true));
  EXPECT_EQ(VbVariant::String("枠"), VbVariant::String("枠"));
}

TEST(VbVariant, Conversions) {
  EXPECT_EQ(VbVariant().ToLong(), 0);
  EXPECT_EQ(VbVariant::Integer(-7).ToLong(), -7);
  EXPECT_EQ(VbVariant::Double(2.5).ToLong(), 2);  // half to even
  EXPECT_EQ(VbVariant::Double(3.5).ToLong(), 4);
  EXPECT_EQ(VbVariant::String("1500").ToLong(), 1500);
  EXPECT_EQ(VbVariant::Long(12).ToSingle(), 12.0f);
  EXPECT_TRUE(VbVariant::Integer(2).ToBool());
  EXPECT_FALSE(VbVariant().ToBool());
  try {
    VbVariant::Null().ToLong();
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), 94);
  }
}

TEST(VbVariant, RunTimeComparison) {
  EXPECT_FALSE(VbVariant::Differ(VbVariant::Integer(5), VbVariant::Double(5.0)));
  EXPECT_TRUE(VbVariant::Differ(VbVariant::Integer(5), VbVariant::String("5")));
  EXPECT_FALSE(VbVariant::Differ(VbVariant(), VbVariant::Long(0)));
  EXPECT_FALSE(VbVariant::Differ(VbVariant(), VbVariant::String("")));
  EXPECT_TRUE(VbVariant::Differ(VbVariant::String("a"), VbVariant::String("A")));
  EXPECT_FALSE(VbVariant::Differ(VbVariant::Null(), VbVariant::Long(1)));
}

TEST(VbCollection, OneBasedPositions) {
  VbCollection c;
  EXPECT_THROW(c.Item(1), vb::VbError);
  c.Add(VbVariant::Long(1));
  c.Add(VbVariant::Long(2));
  c.Remove(1);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(c.Item(1), VbVariant::Long(2));
  EXPECT_THROW(c.SetItem(2, VbVariant()), vb::VbError);
}

}  // namespace

namespace {
TEST(VbVariant, TextThatIsNoNumberIsATypeMismatch) {
  try {
    VbVariant::String("abc").ToLong();
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errTypeMismatch);
  }
  EXPECT_TRUE(VbVariant::String("True").ToBool());
  EXPECT_EQ(VbVariant::String(" 12.5 ").ToSingle(), 12.5f);
}
}  // namespace
