/*
 * Exercises the in-memory selection data without opening a database. The check-mark tests cover
 * list lengths, numbering across groups, copying, comparing, and lists of the wrong length. The
 * list tests build methods through one helper, then check which operations share objects and which
 * duplicate them. The last two cover the id table and the starting values of the row structures.
 * Each test creates its own objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "anchor/selection/CDataCheck.h"
#include "anchor/selection/SelectionData.h"

namespace {

using G = CDataCheck::Group;

TEST(CDataCheck, DefaultsAndListLengths) {
  CDataCheck c;
  EXPECT_TRUE(c.Zairyou() && c.Kata() && c.Teityakugu() && c.Kakou() && c.Syoumeisyo());
  // The five lengths, 3 + 4 + 3 + 2 + 2, add up to the 14 check-mark numbers tested below.
  EXPECT_EQ(c.ZairyouType(), std::vector<bool>(3, false));
  EXPECT_EQ(c.KataType(), std::vector<bool>(4, false));
  EXPECT_EQ(c.TeityakuguType(), std::vector<bool>(3, false));
  EXPECT_EQ(c.KakouType(), std::vector<bool>(2, false));
  EXPECT_EQ(c.SyoumeisyoType(), std::vector<bool>(2, false));
  EXPECT_FALSE(c.CheckModify(CDataCheck{}));
  // Check-mark numbers 1 to 14 across the groups.
  EXPECT_EQ(CDataCheck::CheckMarkNo(G::GZairyou, 1), 1);
  // A number is the position in the group plus the lengths of the groups before it: 3 + 4 = 7
  // here, and 3 + 4 + 1 = 8 on the next line.
  EXPECT_EQ(CDataCheck::CheckMarkNo(G::GKata, 4), 7);
  EXPECT_EQ(CDataCheck::CheckMarkNo(G::GTeityakugu, 1), 8);
  EXPECT_EQ(CDataCheck::CheckMarkNo(G::GSyoumeisyo, 2), 14);
}

TEST(CDataCheck, CopyAndCompare) {
  CDataCheck a, b;
  a.SetKakou(false);
  a.SetKataType({false, true, false, true});
  b.Copy(a);
  EXPECT_FALSE(b.CheckModify(a));
  b.SetSyoumeisyoType({false, true});
  EXPECT_TRUE(b.CheckModify(a));

  // The two differences sit at opposite ends, the first group's switch and the last group's last
  // mark, so a comparison that stops early or starts late is noticed.
  CDataCheck s1, s2;
  s2.SetZairyou(false);
  EXPECT_TRUE(s1.CheckModify(s2));
  CDataCheck last;
  last.SetSyoumeisyoType({false, true});
  EXPECT_TRUE(CDataCheck{}.CheckModify(last));
}

// Copied over a check holding the opposite values, every switch and every
// mark of every group is the source's, with either pattern.
TEST(CDataCheck, CopyTakesEverySwitchAndMarkOfEveryGroup) {
  for (int pattern = 0; pattern < 2; ++pattern) {
    CDataCheck a, b;
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      const auto grp = static_cast<G>(g);
      std::vector<bool> marks(static_cast<size_t>(CDataCheck::kMarkCount[g]));
      // Marks alternate, and the phase shifts with the group and the pattern: group 1 in pattern 0
      // gets false, true, false, true.
      for (size_t k = 0; k < marks.size(); ++k) marks[k] = (g + k + pattern) % 2 == 0;
      a.SetSwitch(grp, (g + pattern) % 2 == 0);
      a.SetMarks(grp, marks);
      b.SetSwitch(grp, (g + pattern) % 2 != 0);
      for (size_t k = 0; k < marks.size(); ++k) marks[k] = !marks[k];
      b.SetMarks(grp, marks);
    }
    b.Copy(a);
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      const auto grp = static_cast<G>(g);
      EXPECT_EQ(b.Switch(grp), a.Switch(grp)) << g;
      EXPECT_EQ(b.Marks(grp), a.Marks(grp)) << g;
    }
    EXPECT_FALSE(b.CheckModify(a));
  }
}

TEST(CDataCheck, ListsAreValuesAndShortOrLongAssignments) {
  CDataCheck c;
  std::vector<bool> l = c.KataType();
  l[0] = true;
  EXPECT_FALSE(c.KataType()[0]);
  c.SetKataType({true, true, true, true});
  // A short list overwrites only the leading marks; the other three keep their true.
  c.SetKataType({false});
  EXPECT_EQ(c.KataType(), (std::vector<bool>{false, true, true, true}));
  try {
    // The first four values are stored before the fifth raises the subscript error, so a failed
    // assignment still changes the marks.
    c.SetKataType({true, false, false, false, true});
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errSubscript);
  }
  EXPECT_EQ(c.KataType(), (std::vector<bool>{true, false, false, false}));
}

std::shared_ptr<CSelectAnc> Method(int16_t no, int standards) {
  auto a = std::make_shared<CSelectAnc>();
  a->AncNo = no;
  a->AncName = "工法" + std::to_string(no);
  for (int i = 1; i <= standards; ++i) {
    auto p = a->PCTypeList->AddNew();
    p->PCTypeNo = static_cast<int16_t>(i);
    p->PCName = "規格" + std::to_string(i);
  }
  return a;
}

TEST(SelectionLists, NewEmptyAndIndexErrors) {
  CSelectAncList l;
  EXPECT_EQ(l.Count(), 0);
  // Positions count from 1, so 0 is an error whatever the list holds, and 1 is an error while it
  // is empty.
  EXPECT_THROW(l.Item(0), vb::VbError);
  EXPECT_THROW(l.Item(1), vb::VbError);
  l.Clear();
  CSelectAnc a;
  EXPECT_TRUE(a.IsEikyuu);
  EXPECT_EQ(a.AncNo, 0);
  EXPECT_TRUE(a.AncName.empty());
  EXPECT_EQ(a.PCTypeList->Count(), 0);
  EXPECT_FALSE(CPCTypeList{}.CheckModify(CPCTypeList{}));
}

TEST(SelectionLists, CopyAppendsAndCloneIsDeep) {
  CSelectAncList dst, src;
  dst.Add(Method(1, 1));
  dst.Add(Method(2, 1));
  for (int16_t i = 3; i <= 5; ++i) src.Add(Method(i, 2));
  // Copy appends rather than replaces: 2 + 3 = 5, with the source's first method at position 3.
  dst.Copy(src);
  ASSERT_EQ(dst.Count(), 5);
  EXPECT_EQ(dst.Item(1)->AncNo, 1);
  EXPECT_EQ(dst.Item(3)->AncNo, 3);
  dst.Item(3)->PCTypeList->Item(1)->PCName = "変更";
  EXPECT_EQ(src.Item(1)->PCTypeList->Item(1)->PCName, "規格1");

  auto c = src.GetClone();
  ASSERT_EQ(c->Count(), 3);
  EXPECT_EQ(c->AnchorTypeCNT(), 6);
  // Compares pointers: the clone must own new methods and new standards, although CheckModify
  // finds the contents equal.
  EXPECT_NE(c->Item(2), src.Item(2));
  EXPECT_NE(c->Item(2)->PCTypeList->Item(2), src.Item(2)->PCTypeList->Item(2));
  EXPECT_FALSE(c->CheckModify(src));
  EXPECT_EQ(src.Count(), 3);

  // Add keeps the caller's pointer, unlike Copy, so a later rename shows through the list.
  auto shared = Method(9, 0);
  src.Add(shared);
  shared->AncName = "後から";
  EXPECT_EQ(src.Item(4)->AncName, "後から");
}

TEST(SelectionLists, CountsAndComparisons) {
  CSelectAncList l;
  l.Add(Method(1, 2));
  l.Add(Method(2, 0));
  l.Add(Method(3, 3));
  EXPECT_EQ(l.AnchorTypeCNT(), 5);
  l.Item(1)->PCTypeList->Item(2)->IsCheck = true;
  l.Item(3)->PCTypeList->Item(1)->IsCheck = true;
  l.Item(3)->PCTypeList->Item(3)->IsCheck = true;
  EXPECT_EQ(l.CheckCNT(), 3);
  EXPECT_EQ(CSelectAncList{}.CheckCNT(), 0);

  CPCType p, q;
  q.IsCheck = true;
  EXPECT_TRUE(p.CheckModify(q));
  // A different number of standards alone counts as a change.
  EXPECT_TRUE(Method(1, 2)->CheckModify(*Method(1, 3)));
  EXPECT_FALSE(Method(1, 2)->CheckModify(*Method(1, 2)));
}

TEST(IdConvertor, ByPosition) {
  IdConvertor c;
  c.AddId(1, 10);
  c.AddId(2, 8);
  c.AddId(3, 10);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.ToOldId(2), 8);
  // Old id 10 was added at positions 1 and 3; the reverse lookup returns the first, and 0 when
  // nothing matches.
  EXPECT_EQ(c.RevToOldId(10), 1);
  EXPECT_EQ(c.RevToOldId(99), 0);
  try {
    // Id 2 is already taken; the refused call must leave the count at 3.
    c.AddId(2, 5);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), 457);
  }
  EXPECT_EQ(c.Count(), 3);
  EXPECT_THROW(c.ToOldId(4), vb::VbError);
}

TEST(SelectionRows, StartAtZero) {
  KouhouListItem k;
  KikakuTypeItem t;
  CheckMarkItem m;
  EXPECT_EQ(k.KouhouID + k.JyoukenID + k.DelFlag + t.KikakuID + m.CheckMarkNo, 0);
  EXPECT_TRUE(k.KouhouName.empty() && t.KikakuName.empty());
}

}  // namespace
