// Every serialiser of the project file, both ways: an object with a distinct
// value in every field reads back equal, and the same record cut at any byte
// is refused, with the target still holding what it held and the file
// position where the read began.
#include <gtest/gtest.h>

#include <functional>

#include "MainEXE/project/SerzData.h"
#include "MainEXE/project/serz/SerzHanData.h"
#include "platform/testsupport/TestProgramFolder.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

// Runs one serialiser through a full round trip and then through each possible cut of its record.
// Callers supply the expected byte count, how to compare two objects, how to prepare a target and
// how to copy it, because the data classes differ in what their own CheckModify and Copy cover.
// The version goes to the reads only; the write passes 0.
struct SerzRoundTrip : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "rt.bin").string();

  // same(a, b): a holds every stored value of b. other() makes a target
  // that differs from the written object; snap(o) a deep copy of it.
  template <class S, class O>
  void Check(O& written, size_t bytes, const std::function<bool(const O&, const O&)>& same,
             const std::function<void(O&)>& other, const std::function<std::shared_ptr<O>(const O&)>& snap,
             float version = 0) {
    {
      BinFile f(path, BinFile::Mode::Write);
      S().Serialize(written, f, false, 0);
      f.Close();
    }
    const std::string good = ReadAll(path);
    // ASSERT_EQ returns from Check alone, so the calling test goes on with its next object after a
    // size mismatch.
    ASSERT_EQ(good.size(), bytes);
    {
      O back;
      // The target starts with other contents, so the comparison below cannot pass merely because
      // the read left fields alone.
      other(back);
      BinFile f(path, BinFile::Mode::Read);
      S().Serialize(back, f, true, version);
      EXPECT_TRUE(f.AtEnd());
      EXPECT_TRUE(same(back, written));
    }
    for (size_t cut = 0; cut < good.size(); ++cut) {
      WriteAll(path, good.substr(0, cut));
      O target;
      other(target);
      // The copy is taken before the read and must share nothing that a read refills. A shared
      // list would change together with the target, and the comparison at the end would pass in
      // spite of the damage.
      const std::shared_ptr<O> before = snap(target);
      BinFile f(path, BinFile::Mode::Read);
      EXPECT_THROW(S().Serialize(target, f, true, version), vb::VbError) << "cut at " << cut;
      EXPECT_EQ(f.Pos(), 0u) << "cut at " << cut;
      EXPECT_TRUE(same(target, *before)) << "cut at " << cut;
    }
  }
};

// CheckModify answers whether two objects differ, so its result is turned round to fit the same
// parameter of Check.
template <class O>
bool NotModified(const O& a, const O& b) {
  return !a.CheckModify(b);
}
// The copy is only as deep as the class's own Copy; a class that shares its lists there needs
// another snap function.
template <class O>
std::shared_ptr<O> CopyOf(const O& o) {
  auto c = std::make_shared<O>();
  c->Copy(o);
  return c;
}

TEST_F(SerzRoundTrip, ExecutableDataClasses) {
  CDataXYList pts;
  pts.Add(CDataXY{1.5, -2.25});
  pts.Add(CDataXY{3e5, vb::kNotEnteredDbl});
  pts.Add(CDataXY{-0.125, 7});
  auto otherPts = [](CDataXYList& l) { l.Add(CDataXY{9, 9}); };
  // Both template arguments have to be named: S appears in no parameter, and a lambda gives no
  // type for O through std::function. The size is a four-byte count plus two Doubles for each of
  // the three points.
  Check<SerzDataXYList, CDataXYList>(pts, 4 + 3 * 16, NotModified<CDataXYList>, otherPts,
                                     CopyOf<CDataXYList>);

  CDataXY p{4.5, -8.75};
  Check<SerzDataXY, CDataXY>(p, 16, NotModified<CDataXY>, [](CDataXY& o) { o = CDataXY{1, 2}; },
                             CopyOf<CDataXY>);

  CDataZahyouList z;
  z.Add(std::make_shared<CDataXYList>(pts));
  z.Add(std::make_shared<CDataXYList>());
  auto one = std::make_shared<CDataXYList>();
  one->Add(CDataXY{2, 3});
  z.Add(one);
  // Each inner list has a count of its own, so the empty one in the middle still takes 4 bytes: 4
  // + 52 + 4 + 20 = 80 in all.
  Check<SerzDataZahyouList, CDataZahyouList>(
      z, 4 + (4 + 48) + 4 + (4 + 16), NotModified<CDataZahyouList>,
      [&](CDataZahyouList& o) { o.Add(std::make_shared<CDataXYList>(*one)); }, CopyOf<CDataZahyouList>);

  CDataThicknessList t;
  for (auto v : {std::array<int16_t, 4>{1, 5, 2, vb::kNotEnteredInt}, std::array<int16_t, 4>{3, 7, -1, 25}}) {
    auto it = t.AddNew();
    it->AncGroup = v[0];
    it->AncMethod = v[1];
    it->AncType = v[2];
    it->Thickness = v[3];
  }
  Check<SerzDataThicknessList, CDataThicknessList>(
      t, 4 + 2 * 8, NotModified<CDataThicknessList>,
      [](CDataThicknessList& o) { o.AddNew()->Thickness = 40; }, CopyOf<CDataThicknessList>);
  Check<SerzDataThicknessItem, CDataThicknessItem>(
      *t.item(2), 8, NotModified<CDataThicknessItem>, [](CDataThicknessItem& o) { o.AncGroup = 9; },
      CopyOf<CDataThicknessItem>);
}

// Two sections filled with different heights differ in h and d alone, which is enough to tell the
// target from the written object.
void FillSection(CDataDanmen& s, int32_t h) {
  s.IsSelect = vb::vbTrue;
  s.h = h;
  s.b = 400;
  s.d = h - 60;
  s.HaitiLen = 250.5f;
  s.ShinKaburi = 75.25f;
  s.TekkinRange->IndexMin = 2;
  s.TekkinRange->IndexMax = 6;
  s.TekkinRange->MaxNum = 4;
  s.StirrupRange->IsSelect = vb::vbFalse;
  s.StirrupRange->IndexTekkin = 1;
  s.StirrupRange->num = 3;
  s.StirrupRange->MinLen = 100;
  s.StirrupRange->MaxLen = 300;
}

void FillCommon(CDataDanmenCommon& c, float base) {
  c.StirrupMarume = base;
  c.SuiheiAki = base + 1.5f;
  c.MinKaburi = base + 2.75f;
}

// CheckValueType is stored in the list's header, so it is compared here in addition to what
// CheckModify looks at.
bool SameDanmenList(const CDataDanmenList& a, const CDataDanmenList& b) {
  return !a.CheckModify(b) && a.CheckValueType == b.CheckValueType;
}

// The loop indexes b by the count of a, so it runs only once CheckModify has found no difference.
// Items are numbered from 1.
bool SameFrameList(const CDataGenbaFrameList& a, const CDataGenbaFrameList& b) {
  if (a.CheckModify(b)) return false;
  for (int16_t i = 1; i <= a.Count(); ++i)
    if (a.item(i)->DanmenList->CheckValueType != b.item(i)->DanmenList->CheckValueType) return false;
  return true;
}

TEST_F(SerzRoundTrip, ReactionBodyObjects) {
  CDataDanmenCommon c;
  FillCommon(c, 10.5f);
  Check<SerzDataDanmenCommon, CDataDanmenCommon>(c, 12, NotModified<CDataDanmenCommon>,
                                                 [](CDataDanmenCommon& o) { FillCommon(o, 1); },
                                                 CopyOf<CDataDanmenCommon>);

  CDataDanmen s;
  FillSection(s, 500);
  Check<SerzDataTekkinRange, CDataTekkinRange>(*s.TekkinRange, 6, NotModified<CDataTekkinRange>,
                                               [](CDataTekkinRange& o) { o.MaxNum = 9; },
                                               CopyOf<CDataTekkinRange>);
  Check<SerzDataStirrupRange, CDataStirrupRange>(*s.StirrupRange, 10, NotModified<CDataStirrupRange>,
                                                 [](CDataStirrupRange& o) { o.MaxLen = 9; },
                                                 CopyOf<CDataStirrupRange>);
  Check<SerzDataDanmen, CDataDanmen>(s, 38, NotModified<CDataDanmen>,
                                     [](CDataDanmen& o) { FillSection(o, 700); }, CopyOf<CDataDanmen>);

  CDataDanmenList l;
  l.CheckValueType = 1;
  FillSection(*l.AddNew(), 500);
  FillSection(*l.AddNew(), 650);
  Check<SerzDataDanmenList, CDataDanmenList>(
      l, 6 + 2 * 38, SameDanmenList,
      [](CDataDanmenList& o) {
        o.CheckValueType = 0;
        FillSection(*o.AddNew(), 800);
      },
      [](const CDataDanmenList& o) { return o.GetClone(); });

  CDataGenbaFrameList frames;
  for (int k = 0; k < 2; ++k) {
    auto fr = frames.AddNew();
    fr->DanmenList->CheckValueType = static_cast<int16_t>(k);
    // Frame 0 gets one section of height 400, frame 1 two of 500 and 501. Unequal lengths make a
    // read that loses its place between frames show up.
    for (int i = 0; i <= k; ++i) FillSection(*fr->DanmenList->AddNew(), 400 + 100 * k + i);
    FillCommon(*fr->DanmenCommon, 20.0f + k);
  }
  Check<SerzDataGenbaFrameList, CDataGenbaFrameList>(
      frames, 4 + (6 + 38 + 12) + (6 + 2 * 38 + 12), SameFrameList,
      [](CDataGenbaFrameList& o) { FillSection(*o.AddNew()->DanmenList->AddNew(), 900); },
      [](const CDataGenbaFrameList& o) { return o.GetClone(); });
}

// Sets all 15 coefficients from base, which makes 15 * 4 = 60 bytes in the record. Calls with
// different bases give objects that differ.
void FillGamma(CDataGammaKeisuu& g, float base) {
  for (int16_t i = 1; i <= 2; ++i) {
    g.SetGammaS(i, base + i);
    g.SetGammaC(i, base + 0.1f * i);
    g.SetGammaf(i, base + 0.2f * i);
    g.SetGammaa(i, base + 0.3f * i);
    g.SetGammai(i, base + 0.4f * i);
  }
  for (int16_t i = 1; i <= 5; ++i) g.SetGammab(i, base + 0.05f * i);
}

TEST_F(SerzRoundTrip, CoefficientsBackfillAndSearchConditions) {
  CDataGammaKeisuu g;
  FillGamma(g, 1.0f);
  Check<SerzDataGammaKeisuu, CDataGammaKeisuu>(g, 60, NotModified<CDataGammaKeisuu>,
                                               [](CDataGammaKeisuu& o) { FillGamma(o, 3.0f); },
                                               CopyOf<CDataGammaKeisuu>);

  CDataSeinouKeisuu s;
  FillGamma(*s.GammaKeisuu, 1.5f);
  s.fck = 24;
  s.Ec = 25;
  s.Tekkin = "SD345";
  s.fyk = 345;
  s.Es = 200;
  s.Stirrup = "異形鉄筋";  // 8 bytes in CP932
  s.fwyk = 295;
  s.k1 = 1.1f;
  s.k2 = 1.2f;
  s.Ecsd = 150;
  s.TypeWa = 2;
  s.k4 = 0.85f;
  s.Sigmaa = 180;
  auto otherSeinou = [](CDataSeinouKeisuu& o) {
    o.Tekkin = "SD295";
    o.TypeWa = 1;
    FillGamma(*o.GammaKeisuu, 4.0f);
  };
  // Of the 119 bytes, 106 are the record with both texts empty. The rest is 5 for "SD345" and 8
  // for the four Japanese characters, since text counts in its stored bytes.
  Check<SerzDataSeinouKeisuu, CDataSeinouKeisuu>(s, 106 + 5 + 8, NotModified<CDataSeinouKeisuu>,
                                                 otherSeinou, CopyOf<CDataSeinouKeisuu>);

  // The backfill object's Copy shares its lists, so the snapshot copies them.
  auto deep = [](const CDataUragome& o) {
    auto c = std::make_shared<CDataUragome>();
    c->Copy(o);
    // A read refills the collection objects it finds instead of replacing them, so each of the
    // three has to be a collection of its own.
    c->SetSizeList = std::make_shared<VbCollection>(*o.SetSizeList);
    c->SetPriceList = std::make_shared<VbCollection>(*o.SetPriceList);
    c->SetDayList = std::make_shared<VbCollection>(*o.SetDayList);
    return c;
  };
  CDataUragome u;
  u.IsUragome = vb::vbTrue;
  u.TankaType = 1;
  u.RegMortarHIndex = 2;
  u.SetMortarH = 15;
  u.SetSizeList->Clear();
  // 70000 does not fit in 16 bits, so it comes back right only if entries keep all four bytes. The
  // three lists get 3, 2 and 4 entries, so a count applied to the wrong list would show.
  for (int32_t v : {100, 200, 70000}) u.SetSizeList->Add(VbVariant::Long(v));
  u.SetPriceList->Clear();
  for (int32_t v : {1200, 1500}) u.SetPriceList->Add(VbVariant::Long(v));
  u.SetDayList->Clear();
  for (float v : {0.5f, 1.25f, 2.0f, 3.75f}) u.SetDayList->Add(VbVariant::Single(v));
  u.Ritu = 90;
  u.IsAddPlate = vb::vbTrue;
  u.MortarHType = 1;
  u.MortarH = 30;
  // Four two-byte fields stand before the lists and four after them, giving 8 + 14 + 10 + 18 + 8 =
  // 58 bytes. Version 13 is needed for the day list to be read.
  Check<SerzDataUragome, CDataUragome>(u, 8 + (2 + 12) + (2 + 8) + (2 + 16) + 8, NotModified<CDataUragome>,
                                       [](CDataUragome& o) { o.Ritu = 50; }, deep, 13.0f);

  CDataCheck ck;
  for (int gi = 0; gi < CDataCheck::kGroups; ++gi) {
    const auto g = static_cast<CDataCheck::Group>(gi);
    ck.SetSwitch(g, gi % 2 == 1);
    std::vector<bool> m(static_cast<size_t>(CDataCheck::kMarkCount[gi]));
    // The marks alternate, and the start shifts with the group: group 0 gets on, off, on and group
    // 1 off, on, off, on. A mark that moves by one place therefore changes the result.
    for (size_t k = 0; k < m.size(); ++k) m[k] = (k + static_cast<size_t>(gi)) % 2 == 0;
    ck.SetMarks(g, m);
  }
  Check<CDataCheckSerz, CDataCheck>(ck, 58, NotModified<CDataCheck>,
                                    [](CDataCheck& o) { o.SetSwitch(CDataCheck::Group(0), false); },
                                    CopyOf<CDataCheck>);
}

}  // namespace
