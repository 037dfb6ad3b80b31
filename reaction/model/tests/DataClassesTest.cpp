#include <gtest/gtest.h>

#include "reaction/model/DataUragome.h"

namespace {

std::shared_ptr<CDataDanmen> ValidSection() {
  auto s = std::make_shared<CDataDanmen>();
  s->IsSelect = vb::vbTrue;
  s->h = 300;
  s->d = 240;
  s->TekkinRange->IndexMin = 2;
  s->TekkinRange->IndexMax = 5;
  s->StirrupRange->IsSelect = vb::vbFalse;
  return s;
}

TEST(DataDanmen, InitialValues) {
  CDataDanmen s;
  EXPECT_EQ(s.IsSelect, 0);
  EXPECT_EQ(s.h, INT32_MIN);
  EXPECT_EQ(s.b, INT32_MIN);
  EXPECT_EQ(s.d, INT32_MIN);
  EXPECT_EQ(s.HaitiLen, -1e38f);
  EXPECT_EQ(s.ShinKaburi, -1e38f);
  EXPECT_EQ(s.CheckValueType, -32768);
  EXPECT_EQ(s.TekkinRange->IndexMin, -32768);
  EXPECT_EQ(s.StirrupRange->IsSelect, -1);
  CDataDanmenCommon c;
  EXPECT_EQ(c.MinKaburi, -1e38f);
  EXPECT_FALSE(c.CheckItemData());
}

TEST(DataDanmen, StirrupAndBarRangeValidation) {
  CDataStirrupRange st;
  EXPECT_FALSE(st.CheckItemData());
  st.IsSelect = vb::vbFalse;
  EXPECT_TRUE(st.CheckItemData());
  st.IsSelect = vb::vbTrue;
  st.IndexTekkin = 1;
  st.num = 2;
  st.MinLen = st.MaxLen = 150;
  EXPECT_TRUE(st.CheckItemData());
  st.MinLen = 200;
  EXPECT_FALSE(st.CheckItemData());

  CDataTekkinRange t;
  t.IndexMin = 8;
  EXPECT_FALSE(t.CheckItemData());
  t.IndexMax = 3;  // order is not tested
  EXPECT_TRUE(t.CheckItemData());
}

TEST(DataDanmen, SectionValidationSteps) {
  CDataDanmen fresh;
  EXPECT_TRUE(fresh.CheckItemData());
  fresh.IsSelect = vb::vbTrue;
  EXPECT_FALSE(fresh.CheckItemData());

  auto s = ValidSection();
  s->CheckValueType = 1;
  s->b = 400;
  EXPECT_TRUE(s->CheckItemData(-1));
  EXPECT_FALSE(s->CheckItemData(0));
  EXPECT_FALSE(s->CheckItemData(1));
  s->ShinKaburi = 50;
  EXPECT_TRUE(s->CheckItemData(1));
  s->b = kNotEnteredLngHan;
  EXPECT_FALSE(s->CheckItemData(-1));

  s->CheckValueType = 0;
  s->ShinKaburi = -1e38f;
  for (int16_t t : {-1, 0, 1}) EXPECT_TRUE(s->CheckItemData(t)) << t;

  s->HaitiLen = -1e37f;  // set, although implausible
  s->CheckValueType = 1;
  s->b = -5;
  EXPECT_TRUE(s->CheckItemData(0));
}

TEST(DataDanmen, CopyIsDeepAndKeepsOwnChildren) {
  auto src = ValidSection();
  src->CheckValueType = 1;
  CDataDanmen dst;
  auto ownRange = dst.TekkinRange;
  dst.Copy(*src);
  EXPECT_EQ(dst.TekkinRange, ownRange);
  EXPECT_EQ(dst.TekkinRange->IndexMax, 5);
  EXPECT_EQ(dst.CheckValueType, 1);
  EXPECT_FALSE(dst.CheckModify(*src));
  src->TekkinRange->IndexMax = 6;
  EXPECT_EQ(dst.TekkinRange->IndexMax, 5);
  EXPECT_TRUE(dst.CheckModify(*src));

  CDataDanmen a, b;
  b.CheckValueType = 1;
  EXPECT_FALSE(a.CheckModify(b));
  b.StirrupRange->num = 4;
  EXPECT_TRUE(a.CheckModify(b));
}

TEST(DataDanmenList, CopyReplacesItemsWithNewOnes) {
  CDataDanmenList dst;
  std::vector<std::shared_ptr<CDataDanmen>> old = {dst.AddNew(), dst.AddNew(), dst.AddNew()};
  old[0]->h = 111;
  CDataDanmenList src;
  src.Add(ValidSection());
  src.Add(ValidSection());
  src.item(2)->h = 500;
  src.CheckValueType = 1;
  dst.Copy(src);
  ASSERT_EQ(dst.Count(), 2);
  EXPECT_EQ(dst.CheckValueType, 1);
  EXPECT_NE(dst.item(1), src.item(1));
  EXPECT_EQ(dst.item(2)->h, 500);
  EXPECT_EQ(old[0]->h, 111);
  EXPECT_FALSE(dst.CheckModify(src));
  dst.item(1)->h = 1;
  EXPECT_EQ(src.item(1)->h, 300);
  EXPECT_TRUE(dst.CheckModify(src));

  dst.Copy(dst);  // copying a list onto itself keeps it
  EXPECT_EQ(dst.Count(), 2);
}

TEST(DataDanmenList, CloneSharedItemsAndIndexes) {
  CDataDanmenList l;
  l.Add(ValidSection());
  l.Add(ValidSection());
  l.CheckValueType = 1;
  auto c = l.GetClone();
  ASSERT_EQ(c->Count(), 2);
  EXPECT_EQ(c->CheckValueType, 1);
  EXPECT_NE(c->item(1), l.item(1));
  EXPECT_FALSE(c->CheckModify(l));
  c->item(2)->ShinKaburi = 12;
  EXPECT_TRUE(c->CheckModify(l));

  auto x = std::make_shared<CDataDanmen>();
  l.AddNew();
  l.SetItem(2, x);
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.item(2), x);
  x->b = 77;
  EXPECT_EQ(l.item(2)->b, 77);
  l.Add(x);
  EXPECT_EQ(l.item(4), l.item(2));

  try {
    l.item(5);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errSubscript);
  }
  EXPECT_THROW(l.SetItem(0, x), vb::VbError);
  CDataDanmenList empty;
  empty.Clear();
  EXPECT_EQ(empty.Count(), 0);
}

TEST(DataDanmenList, ValidationPassesModeAndStopsAtFirstFailure) {
  CDataDanmenList l;
  l.Add(ValidSection());
  auto bad = ValidSection();
  bad->d = kNotEnteredLngHan;
  l.Add(bad);
  l.Add(ValidSection());
  l.CheckValueType = 7;
  EXPECT_FALSE(l.CheckItemData());
  EXPECT_EQ(l.item(1)->CheckValueType, 7);
  EXPECT_EQ(l.item(2)->CheckValueType, 7);
  EXPECT_EQ(l.item(3)->CheckValueType, -32768);

  CDataGenbaFrame f;
  f.DanmenList->Add(ValidSection());
  f.DanmenCommon->StirrupMarume = 10;
  f.DanmenCommon->SuiheiAki = 25;
  EXPECT_FALSE(f.CheckItemData());
  CDataGenbaFrame g;
  g.DanmenCommon->Copy(*f.DanmenCommon);
  g.DanmenCommon->MinKaburi = 40;
  EXPECT_TRUE(g.CheckItemData());
}

// A frame's parts are its own, and a part held elsewhere outlives the
// frame and its reset with the values it had.
TEST(DataGenbaFrame, PartsAreItsOwnAndOutliveIt) {
  std::shared_ptr<CDataDanmenCommon> common;
  std::shared_ptr<CDataDanmenList> list;
  {
    CDataGenbaFrame f, g;
    ASSERT_NE(f.DanmenCommon, g.DanmenCommon);
    ASSERT_NE(f.DanmenList, g.DanmenList);
    f.DanmenCommon->MinKaburi = 40;
    f.DanmenList->Add(ValidSection());
    EXPECT_NE(g.DanmenCommon->MinKaburi, 40);
    EXPECT_EQ(g.DanmenList->Count(), 0);
    common = f.DanmenCommon;
    list = f.DanmenList;
    f.InitData();
    EXPECT_NE(f.DanmenCommon, common);
    EXPECT_NE(f.DanmenCommon->MinKaburi, 40);
    EXPECT_EQ(f.DanmenList->Count(), 0);
  }
  EXPECT_EQ(common->MinKaburi, 40);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->item(1)->h, 300);
}

// A section's two ranges are its own, and a range held elsewhere outlives
// the section and its reset with the values it had.
TEST(DataDanmen, RangesAreItsOwnAndOutliveIt) {
  std::shared_ptr<CDataTekkinRange> tekkin;
  std::shared_ptr<CDataStirrupRange> stirrup;
  {
    CDataDanmen a, b;
    ASSERT_NE(a.TekkinRange, b.TekkinRange);
    ASSERT_NE(a.StirrupRange, b.StirrupRange);
    a.TekkinRange->IndexMax = 7;
    a.StirrupRange->num = 3;
    EXPECT_NE(b.TekkinRange->IndexMax, 7);
    EXPECT_NE(b.StirrupRange->num, 3);
    tekkin = a.TekkinRange;
    stirrup = a.StirrupRange;
    a.InitData();
    EXPECT_NE(a.TekkinRange, tekkin);
    EXPECT_NE(a.StirrupRange, stirrup);
    EXPECT_NE(a.TekkinRange->IndexMax, 7);
    EXPECT_NE(a.StirrupRange->num, 3);
    CDataDanmen c;
    c.Copy(a);
    EXPECT_NE(c.TekkinRange, a.TekkinRange);
  }
  EXPECT_EQ(tekkin->IndexMax, 7);
  EXPECT_EQ(stirrup->num, 3);
}

TEST(DataGenbaFrameList, DeepCopyAndCompare) {
  CDataGenbaFrameList l;
  auto f = l.AddNew();
  f->DanmenList->Add(ValidSection());
  f->DanmenCommon->MinKaburi = 40;
  auto c = l.GetClone();
  ASSERT_EQ(c->Count(), 1);
  EXPECT_NE(c->item(1)->DanmenList->item(1), f->DanmenList->item(1));
  EXPECT_FALSE(c->CheckModify(l));
  f->DanmenCommon->MinKaburi = 41;
  EXPECT_TRUE(c->CheckModify(l));
  EXPECT_EQ(c->item(1)->DanmenCommon->MinKaburi, 40);
  l.AddNew();
  EXPECT_TRUE(c->CheckModify(l));
}

TEST(DataSeinouKeisuu, InitialValuesAndSubscripts) {
  CDataSeinouKeisuu s;
  EXPECT_EQ(s.k1, 1.0f);
  EXPECT_EQ(s.k2, 0.9f);
  EXPECT_EQ(s.Ecsd, 150.0f);
  EXPECT_EQ(s.TypeWa, 0);
  EXPECT_EQ(s.Sigmaa, 120.0f);
  EXPECT_TRUE(s.Tekkin.empty() && s.Stirrup.empty());
  for (float v : {s.fck, s.Ec, s.fyk, s.Es, s.fwyk, s.k4}) EXPECT_EQ(v, -1e38f);
  for (int16_t i = 1; i <= 2; ++i) EXPECT_EQ(s.GammaKeisuu->Gammai(i), -1e38f);
  EXPECT_EQ(s.GammaKeisuu->Gammab(5), -1e38f);
  EXPECT_THROW(s.GammaKeisuu->GammaS(3), vb::VbError);
  EXPECT_THROW(s.GammaKeisuu->SetGammab(6, 1.0f), vb::VbError);
  EXPECT_THROW(s.GammaKeisuu->Gammaf(0), vb::VbError);
}

TEST(DataSeinouKeisuu, CopyCompareAndNewChild) {
  CDataSeinouKeisuu a, b;
  a.Tekkin = "SD345";
  a.GammaKeisuu->SetGammab(4, 1.3f);
  b.Copy(a);
  EXPECT_FALSE(b.CheckModify(a));
  a.GammaKeisuu->SetGammab(4, 1.2f);
  EXPECT_TRUE(b.CheckModify(a));
  EXPECT_EQ(b.GammaKeisuu->Gammab(4), 1.3f);

  b.Copy(a);
  b.Tekkin = "sd345";
  EXPECT_TRUE(b.CheckModify(a));

  auto handed = a.GammaKeisuu;
  a.InitData();
  EXPECT_NE(a.GammaKeisuu, handed);
  EXPECT_EQ(handed->Gammab(4), 1.2f);
  EXPECT_EQ(a.GammaKeisuu->Gammab(4), -1e38f);
}

TEST(DataUragome, InitialValuesAndSharedLists) {
  CDataUragome u;
  EXPECT_EQ(u.IsUragome, 0);
  EXPECT_EQ(u.RegMortarHIndex, -1);
  EXPECT_EQ(u.SetMortarH, -32768);
  EXPECT_EQ(u.Ritu, 100);
  EXPECT_EQ(u.MortarH, -32768);
  for (auto* l : {u.SetSizeList.get(), u.SetPriceList.get(), u.SetDayList.get()}) EXPECT_EQ(l->Count(), 5);
  EXPECT_EQ(u.SetPriceList->Item(5), VbVariant::Long(INT32_MIN));
  EXPECT_EQ(u.SetDayList->Item(1), VbVariant::Single(-1e38f));

  CDataUragome a, b;
  EXPECT_FALSE(a.CheckModify(b));
  b.Copy(a);
  a.SetSizeList = std::make_shared<VbCollection>();
  EXPECT_EQ(b.SetSizeList->Count(), 5);
  a.SetPriceList->Remove(1);
  EXPECT_EQ(b.SetPriceList->Count(), 4);

  CDataUragome c, d;
  d.Ritu = 90;
  EXPECT_TRUE(c.CheckModify(d));
  CDataUragome e;
  e.SetDayList = std::make_shared<VbCollection>(*c.SetDayList);
  e.SetDayList->SetItem(3, VbVariant::Single(12.5f));
  EXPECT_TRUE(c.CheckModify(e));
  // The entered text of a number equals the number.
  e.SetDayList->SetItem(3, VbVariant::Single(-1e38f));
  e.SetSizeList = std::make_shared<VbCollection>(*c.SetSizeList);
  c.SetSizeList->SetItem(2, VbVariant::Long(1500));
  e.SetSizeList->SetItem(2, VbVariant::Integer(1500));
  EXPECT_FALSE(c.CheckModify(e));
}

TEST(DataContener, SixDistinctNewObjects) {
  DataContener c;
  EXPECT_EQ(c.SeinouKeisuu->Sigmaa, 120.0f);
  EXPECT_EQ(c.Uragome->Ritu, 100);
  EXPECT_EQ(c.GenbaFrameTBL->DanmenList->Count(), 0);
  auto x = std::make_shared<CDataUragome>();
  c.Uragome = x;
  x->Ritu = 50;
  EXPECT_EQ(c.Uragome->Ritu, 50);
  auto old = c.DanmenCommon;
  c.InitData();
  EXPECT_NE(c.DanmenCommon, old);
  EXPECT_NE(c.Uragome, x);
}

}  // namespace
