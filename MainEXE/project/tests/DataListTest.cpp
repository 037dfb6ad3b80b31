/*
 * Exercises the project's list classes and the item records they hold. Items are addressed from 1
 * to count(), and a bad index, a null point or growth past the limit raises vb::VbError.
 * CheckModify returns true when two objects differ, so EXPECT_FALSE on it means equal contents.
 * Independence of copies is proved by changing one side and reading the other, for Copy, GetClone
 * and copy construction alike.
 */
#include <gtest/gtest.h>

#include "MainEXE/project/DataClasses.h"

namespace {

// True when l.itemDelete(1) compiles for the list type. Nothing is run, so the static_asserts in
// AncLenItemTest can require the method to be absent from a list.
template <class L>
constexpr bool CanDelete = requires(L l) { l.itemDelete(1); };

std::shared_ptr<CDataXY> Pt(double x, double y) {
  auto p = std::make_shared<CDataXY>();
  p->Xvalue = x;
  p->Yvalue = y;
  return p;
}

TEST(CDataXYListTest, NewListAndAddNew) {
  CDataXYList l;
  EXPECT_EQ(l.count(), 0);
  l.Clear();
  EXPECT_EQ(l.count(), 0);
  auto p = l.AddNew();
  EXPECT_EQ(l.count(), 1);
  EXPECT_EQ(p->Xvalue, -1e308);
  EXPECT_EQ(p->Yvalue, -1e308);
  EXPECT_EQ(l.item(1), p);
}

TEST(CDataXYListTest, IndexesOutsideOneToCountFailAndChangeNothing) {
  CDataXYList l;
  l.Add(Pt(1, 2));
  // With one item in the list, 0 and 2 are the nearest indexes on either side of the valid range 1
  // to 1.
  for (int bad : {0, 2, -1}) {
    EXPECT_THROW(l.item(bad), vb::VbError) << bad;
    EXPECT_THROW(l.itemDelete(bad), vb::VbError) << bad;
  }
  EXPECT_EQ(l.count(), 1);
}

// Points are the list's own values, side by side: adding copies the point in,
// and a change through item() is the list's.
TEST(CDataXYListTest, PointsAreTheListsOwnValuesSideBySide) {
  CDataXYList l;
  auto p = Pt(1, 2);
  l.Add(p);
  p->Xvalue = 9;
  EXPECT_EQ(l.item(1)->Xvalue, 1);
  l.item(1)->Yvalue = 5;
  EXPECT_EQ(l.points()[0].Yvalue, 5);
  // AddNew(3) appends three points and returns the address of the first, so the count goes from 1
  // to 4 and first is item 2. Item 4 lying exactly two elements further on holds only while the
  // points are stored contiguously.
  CDataXY* first = l.AddNew(3);
  ASSERT_EQ(l.count(), 4);
  EXPECT_EQ(first, l.item(2));
  EXPECT_EQ(l.item(4), l.item(2) + 2);
  EXPECT_EQ(l.item(4)->Xvalue, -1e308);
  EXPECT_THROW(l.Add(std::shared_ptr<CDataXY>()), vb::VbError);
  // Four points plus kMaxItems more would pass the limit. The request is refused as a whole and
  // the count stays 4, unlike FillNew on the thickness list, which keeps the rows that still fit.
  EXPECT_THROW(l.AddNew(CDataXYList::kMaxItems), vb::VbError);
  EXPECT_EQ(l.count(), 4);
}

TEST(CDataXYListTest, DeleteMovesLaterItemsUp) {
  CDataXYList l;
  l.Add(Pt(1, 1));
  auto second = Pt(2, 2);
  auto third = Pt(3, 3);
  l.Add(second);
  l.Add(third);
  l.itemDelete(2);
  EXPECT_EQ(l.count(), 2);
  // False means no difference: item 2 now holds the values (3, 3) that were added third.
  EXPECT_FALSE(l.item(2)->CheckModify(*third));
  EXPECT_EQ(l.item(1)->Xvalue, 1);
}

TEST(CDataXYListTest, CopyIsDeepAndReplacesContents) {
  CDataXYList src, dst;
  // Item i + 1 holds (i, -i), so item 2 is (1, -1), the value looked for in the source after the
  // copy is changed. dst starts with five rows so that Copy has to drop the surplus.
  for (int i = 0; i < 3; ++i) src.Add(Pt(i, -i));
  for (int i = 0; i < 5; ++i) dst.AddNew();
  dst.Copy(src);
  ASSERT_EQ(dst.count(), 3);
  EXPECT_FALSE(dst.CheckModify(src));
  for (int i = 1; i <= 3; ++i) EXPECT_NE(dst.item(i), src.item(i));
  dst.item(2)->Yvalue = 42;
  EXPECT_EQ(src.item(2)->Yvalue, -1);
  EXPECT_TRUE(dst.CheckModify(src));
}

TEST(CDataXYListTest, GetCloneLeavesTheSourceIntact) {
  CDataXYList src;
  src.Add(Pt(1.5, 2.5));
  auto clone = src.GetClone();
  EXPECT_EQ(src.count(), 1);
  ASSERT_EQ(clone->count(), 1);
  EXPECT_FALSE(clone->CheckModify(src));
  EXPECT_NE(clone->item(1), src.item(1));
}

TEST(CDataXYListTest, CheckModifyComparesCountThenEveryElementExactly) {
  CDataXYList a, b;
  a.Add(Pt(1.0, 2.0));
  b.Add(Pt(1.0, 2.0));
  EXPECT_FALSE(a.CheckModify(b));
  b.Add(Pt(3, 3));
  EXPECT_TRUE(a.CheckModify(b));
  // Both lists now have two points, so only the element comparison can report the difference. It
  // has no tolerance: 3.0000001 against 3 counts as modified.
  a.Add(Pt(3, 3.0000001));
  EXPECT_TRUE(a.CheckModify(b));
  EXPECT_TRUE(Pt(1.0, 2.0)->CheckModify(*Pt(1.0, 2.0000001)));
  EXPECT_FALSE(CDataXY().CheckModify(CDataXY()));
}

TEST(CDataZahyouListTest, CopyIsDeepDownToThePoints) {
  CDataZahyouList z;
  auto line = z.AddNew();
  line->Add(Pt(1, 1));
  CDataZahyouList c;
  c.Copy(z);
  // The first item() picks a line, the second a point of that line. If Copy shared the lines, the
  // 7 would show up in z.
  c.item(1)->item(1)->Xvalue = 7;
  EXPECT_EQ(z.item(1)->item(1)->Xvalue, 1);
  // Copy construction is deep too.
  CDataZahyouList d = z;
  d.item(1)->item(1)->Yvalue = 8;
  EXPECT_EQ(z.item(1)->item(1)->Yvalue, 1);
}

TEST(CDataListTest, ListRefusesToGrowBeyondItsCount) {
  CDataThicknessList l;
  for (int i = 0; i < 32767; ++i) l.AddNew();
  EXPECT_EQ(l.count(), 32767);
  EXPECT_THROW(l.AddNew(), vb::VbError);
  EXPECT_EQ(l.count(), 32767);
}

// Rows a reader makes together stay rows of their own: each fresh, each
// changed, deleted and kept alive alone, and the count limit refuses the
// same row AddNew would.
TEST(CDataListTest, RowsMadeTogetherAreRowsOfTheirOwn) {
  CDataThicknessList l;
  l.AddNew()->Thickness = 7;
  int16_t next = 0;
  // The callback runs once for each new row, in order, and finds the default value there before it
  // writes. Rows 2 to 5 get 1 to 4 behind the existing 7.
  l.FillNew(4, [&](CDataThicknessItem& it) {
    EXPECT_EQ(it.Thickness, vb::kNotEnteredInt);
    it.Thickness = ++next;
  });
  ASSERT_EQ(l.count(), 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(l.item(i)->Thickness, i == 1 ? 7 : i - 1);
  // Item 3 holds 2. Once item 2 is deleted this row becomes item 2, and the row holding 3 moves up
  // to item 3.
  auto kept = l.item(3);
  l.itemDelete(2);
  l.item(2)->Thickness = 40;  // the row kept, item 3 before the delete
  EXPECT_EQ(kept->Thickness, 40);
  EXPECT_EQ(l.item(3)->Thickness, 3);
  CDataThicknessList copy = l;
  copy.item(2)->Thickness = 1;
  EXPECT_EQ(kept->Thickness, 40);
  l.Clear();
  EXPECT_EQ(kept->Thickness, 40);  // alive on its own

  CDataThicknessList full;
  full.FillNew(32765, [](CDataThicknessItem&) {});
  int filled = 0;
  // From 32765 rows only two more fit under 32767: the callback runs twice, the third row raises,
  // and the two rows already made stay in the list.
  EXPECT_THROW(full.FillNew(3, [&](CDataThicknessItem&) { ++filled; }), vb::VbError);
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(full.count(), 32767);
  // A count of zero or less makes no row and raises nothing, even on a full list.
  full.FillNew(0, [](CDataThicknessItem&) { ADD_FAILURE(); });
  full.FillNew(-1, [](CDataThicknessItem&) { ADD_FAILURE(); });
  EXPECT_EQ(full.count(), 32767);
}

TEST(ThicknessItemTest, DefaultsAndComparison) {
  CDataThicknessItem a, b;
  EXPECT_EQ(a.AncGroup, -32768);
  EXPECT_EQ(a.AncMethod, -32768);
  EXPECT_EQ(a.AncType, -32768);
  EXPECT_EQ(a.Thickness, -32768);
  EXPECT_FALSE(a.CheckModify(b));
  b.Thickness = 12;
  EXPECT_TRUE(a.CheckModify(b));
  CDataThicknessList src;
  src.Add(std::make_shared<CDataThicknessItem>(b));
  src.AddNew()->AncGroup = 3;
  CDataThicknessList dst;
  dst.Copy(src);
  ASSERT_EQ(dst.count(), 2);
  EXPECT_EQ(dst.item(1)->Thickness, 12);
  EXPECT_EQ(dst.item(2)->AncGroup, 3);
}

TEST(AncLenItemTest, DefaultsAndExactComparison) {
  CDataAncLenItem a, b;
  EXPECT_EQ(a.Jiyutyo, -1e308);
  EXPECT_EQ(a.HanAtusa, -1e308);
  EXPECT_FALSE(a.CheckModify(b));
  b.HanAtusa = 0.3;
  EXPECT_TRUE(a.CheckModify(b));
  static_assert(!CanDelete<CDataAncLenList>);
  static_assert(CanDelete<CDataThicknessList>);
}

TEST(TVEKKekkaNoriItemTest, OwnPointsCopyAndComparison) {
  CDataTVEKKekkaNoriItem a;
  // The points are held by pointer, so these compare addresses: each of the three must be an
  // object of its own.
  EXPECT_NE(a.basePoint, a.TopPoint);
  EXPECT_NE(a.TopPoint, a.BottomPoint);
  EXPECT_EQ(a.TopPoint->Xvalue, -1e308);
  EXPECT_EQ(a.haitiType, -32768);
  EXPECT_EQ(a.AncHanare, -1e308);
  a.TopPoint->Xvalue = 5;
  a.AncNum = 3;
  CDataTVEKKekkaNoriItem b;
  b.Copy(a);
  EXPECT_FALSE(b.CheckModify(a));
  EXPECT_NE(b.TopPoint, a.TopPoint);
  b.TopPoint->Yvalue = 1;
  EXPECT_EQ(a.TopPoint->Yvalue, -1e308);
  EXPECT_TRUE(b.CheckModify(a));
  CDataTVEKKekkaNoriItem c(a);
  // If the copy constructor shared the points, this change would reach a as well and CheckModify
  // would find no difference.
  c.basePoint->Xvalue = 2;
  EXPECT_TRUE(c.CheckModify(a));
}

}  // namespace

