/*
 * Holds the serialisers of the reaction body's data objects to hand-written bytes and to their
 * rules for reading into an existing object. One Serialize call works in both directions, chosen
 * by its Boolean argument, and the fixture wraps it as Write, which returns the bytes, and Read,
 * which returns the position reached. List reads make new items, whereas child objects owned by a
 * single item are filled in place. Bad input has to fail before the target changes, and the
 * position then returns to where the read began.
 */
#include <gtest/gtest.h>

#include "MainEXE/project/serz/SerzHanData.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

using testsupport::Bytes;

std::string Rep(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

const std::string kNESng = Bytes({0x99, 0x76, 0x96, 0xFE});  // -1e38
const std::string kNELng = Bytes({0x00, 0x00, 0x00, 0x80});  // -2147483648
const std::string kNEInt = Bytes({0x00, 0x80});              // -32768
const std::string kTrue = Bytes({0xFF, 0xFF});
const std::string kFalse = Bytes({0, 0});

struct SerzTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "serz.bin").string();

  template <class S, class O>
  std::string Write(const S& serz, O& obj) {
    {
      BinFile f(path, BinFile::Mode::Write);
      serz.Serialize(obj, f, false, 0);
      f.Close();
    }
    return ReadAll(path);
  }
  // Reads obj from bytes; returns the position reached.
  template <class S, class O>
  uint64_t Read(const S& serz, O& obj, const std::string& bytes, float version = 0) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    serz.Serialize(obj, f, true, version);
    return f.Pos();
  }
};

// Builds a section whose height also sets d, so 300 gives d = 240. The stirrup IsSelect is False
// because a new range has True, and a field that was not read back would otherwise go unnoticed.
std::shared_ptr<CDataDanmen> Section(int32_t h) {
  auto s = std::make_shared<CDataDanmen>();
  s->IsSelect = vb::vbTrue;
  s->h = h;
  s->b = 400;
  s->d = h - 60;
  s->HaitiLen = 250.5f;
  s->ShinKaburi = 75;
  s->TekkinRange->IndexMin = 2;
  s->TekkinRange->IndexMax = 6;
  s->TekkinRange->MaxNum = 4;
  s->StirrupRange->IsSelect = vb::vbFalse;
  s->StirrupRange->IndexTekkin = 1;
  s->StirrupRange->num = 2;
  s->StirrupRange->MinLen = 100;
  s->StirrupRange->MaxLen = 300;
  return s;
}

TEST_F(SerzTest, ItemRecordsByHand) {
  CDataDanmenCommon c;
  EXPECT_EQ(Write(SerzDataDanmenCommon{}, c), Rep(kNESng, 3));
  CDataTekkinRange t;
  EXPECT_EQ(Write(SerzDataTekkinRange{}, t), Rep(kNEInt, 3));
  CDataStirrupRange s;
  EXPECT_EQ(Write(SerzDataStirrupRange{}, s), kTrue + Rep(kNEInt, 4));

  auto d = Section(300);
  // In order: IsSelect, h 300 = 0x012C, b 400 = 0x0190, d 240 = 0xF0, the Singles 250.5 and 75,
  // three Integers of the bar range, then the stirrup range. That is 2 + 3 * 4 + 2 * 4 + 6 + 10 =
  // 38 bytes.
  std::string want = kTrue + Bytes({0x2C, 0x01, 0, 0}) + Bytes({0x90, 0x01, 0, 0}) +
                     Bytes({0xF0, 0x00, 0, 0}) + Bytes({0, 0x80, 0x7A, 0x43}) +
                     Bytes({0, 0, 0x96, 0x42}) + Bytes({2, 0, 6, 0, 4, 0}) + kFalse +
                     Bytes({1, 0, 2, 0, 100, 0, 0x2C, 0x01});
  ASSERT_EQ(want.size(), 38u);
  EXPECT_EQ(Write(SerzDataDanmen{}, *d), want);

  CDataDanmen back;
  // CheckValueType is not part of a section's record, so the 5 has to survive the read. The range
  // object has to survive too, because its holder may have passed the pointer on.
  back.CheckValueType = 5;
  auto own = back.TekkinRange;
  EXPECT_EQ(Read(SerzDataDanmen{}, back, want), 38u);
  EXPECT_FALSE(back.CheckModify(*d));
  EXPECT_EQ(back.TekkinRange, own);
  EXPECT_EQ(back.CheckValueType, 5);
}

TEST_F(SerzTest, FrameListRoundTripMakesNewObjects) {
  CDataGenbaFrameList l;
  auto fr = l.AddNew();
  fr->DanmenList->CheckValueType = 1;
  fr->DanmenList->Add(Section(300));
  fr->DanmenList->Add(Section(350));
  fr->DanmenList->item(2)->CheckValueType = 1;
  fr->DanmenCommon->StirrupMarume = 10;
  fr->DanmenCommon->SuiheiAki = 25;
  fr->DanmenCommon->MinKaburi = 40;
  l.AddNew();  // an empty frame
  std::string bytes = Write(SerzDataGenbaFrameList{}, l);
  // Four bytes of frame count, then per frame a list header of 6 (CheckValueType and a four-byte
  // section count), 38 per section and 12 for the common values: 4 + 94 + 18 = 116. The empty
  // frame still takes its 18 bytes.
  EXPECT_EQ(bytes.size(), 4 + (6 + 2 * 38 + 12) + (6 + 12));
  EXPECT_EQ(bytes.substr(0, 10), Bytes({2, 0, 0, 0, 1, 0, 2, 0, 0, 0}));

  CDataGenbaFrameList back;
  auto stale = back.AddNew();
  EXPECT_EQ(Read(SerzDataGenbaFrameList{}, back, bytes), bytes.size());
  ASSERT_EQ(back.Count(), 2);
  EXPECT_NE(back.item(1), stale);
  EXPECT_FALSE(back.CheckModify(l));
  EXPECT_EQ(back.item(1)->DanmenList->CheckValueType, 1);
  ASSERT_EQ(back.item(1)->DanmenList->Count(), 2);
  EXPECT_NE(back.item(1)->DanmenList->item(1)->TekkinRange, nullptr);
  // The 1 set on this section before writing is not stored, so the new object shows its initial
  // value. The list's own CheckValueType, tested above, is stored.
  EXPECT_EQ(back.item(1)->DanmenList->item(2)->CheckValueType, -32768);
  EXPECT_EQ(back.item(2)->DanmenList->Count(), 0);

  // A frame read alone fills the frame's own children.
  CDataGenbaFrame one;
  auto ownList = one.DanmenList;
  std::string frameBytes = Write(SerzDataGenbaFrame{}, *fr);
  Read(SerzDataGenbaFrame{}, one, frameBytes);
  EXPECT_EQ(one.DanmenList, ownList);
  EXPECT_FALSE(one.CheckModify(*fr));
}

TEST_F(SerzTest, ListCountsAreBoundedByTheFile) {
  CDataGenbaFrameList l;
  l.AddNew()->DanmenList->Add(Section(300));
  // A count far beyond what the bytes can hold fails at once.
  CDataGenbaFrameList target;
  target.AddNew();
  // The count says 65535 frames and no bytes follow. The target keeps its one frame, so the
  // refusal comes before the old items are dropped.
  EXPECT_THROW(Read(SerzDataGenbaFrameList{}, target, Bytes({0xFF, 0xFF, 0, 0})), vb::VbError);
  EXPECT_EQ(target.Count(), 1);
  CDataDanmenList dl;
  // The count here is 16, which needs 16 * 38 = 608 bytes of sections where only 300 follow.
  EXPECT_THROW(Read(SerzDataDanmenList{}, dl, Bytes({0, 0, 0x10, 0, 0, 0}) + std::string(300, '\0')),
               vb::VbError);
  // A count of 0 or less empties the list and reads nothing more.
  CDataDanmenList full;
  full.Add(Section(300));
  EXPECT_EQ(Read(SerzDataDanmenList{}, full, Bytes({3, 0, 0xFE, 0xFF, 0xFF, 0xFF})), 6u);
  EXPECT_EQ(full.Count(), 0);
  EXPECT_EQ(full.CheckValueType, 3);
}

TEST_F(SerzTest, CoefficientsBytesAndRoundTrip) {
  CDataSeinouKeisuu s;
  std::string bytes = Write(SerzDataSeinouKeisuu{}, s);
  ASSERT_EQ(bytes.size(), 106u);
  // Two texts without content add only their two-byte lengths, written here with kFalse for its
  // zero bytes. The defaults that are not blank are 1.0, 0.9, 150 and 120, and the last 15 Singles
  // are the coefficients: five kinds with two entries and one with five.
  std::string want = kNESng + kNESng + kFalse + kNESng + kNESng + kFalse + kNESng +
                     Bytes({0, 0, 0x80, 0x3F}) + Bytes({0x66, 0x66, 0x66, 0x3F}) +
                     Bytes({0, 0, 0x16, 0x43}) + kFalse + kNESng + Bytes({0, 0, 0xF0, 0x42}) +
                     Rep(kNESng, 15);
  EXPECT_EQ(bytes, want);

  s.fck = 18;
  s.Ec = 22;
  s.Tekkin = "SD345";
  s.Stirrup = "SD295A";
  s.fyk = 345;
  s.Es = 200;
  s.fwyk = 295;
  s.k1 = 1.1f;
  s.k2 = 0.8f;
  s.Ecsd = 140;
  s.TypeWa = 3;
  s.k4 = 0.005f;
  s.Sigmaa = 100;
  for (int16_t i = 1; i <= 2; ++i) {
    s.GammaKeisuu->SetGammaS(i, 1.0f + i);
    s.GammaKeisuu->SetGammaC(i, 1.3f + i);
    s.GammaKeisuu->SetGammaf(i, 1.1f + i);
    s.GammaKeisuu->SetGammaa(i, 1.2f + i);
    s.GammaKeisuu->SetGammai(i, 1.4f + i);
  }
  for (int16_t i = 1; i <= 5; ++i) s.GammaKeisuu->SetGammab(i, 1.0f + 0.05f * i);
  bytes = Write(SerzDataSeinouKeisuu{}, s);
  EXPECT_EQ(bytes.size(), 106u + 5 + 6);
  CDataSeinouKeisuu back;
  auto own = back.GammaKeisuu;
  Read(SerzDataSeinouKeisuu{}, back, bytes);
  EXPECT_FALSE(back.CheckModify(s));
  EXPECT_EQ(back.GammaKeisuu, own);

  // Three bytes less cuts into the last coefficient, after all the other fields could be read. The
  // object still has to equal a new one, so nothing may be assigned until the whole record is in.
  WriteAll(path, bytes.substr(0, bytes.size() - 3));
  CDataSeinouKeisuu untouched;
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_THROW(SerzDataSeinouKeisuu{}.Serialize(untouched, f, true, 0), vb::VbError);
  EXPECT_FALSE(untouched.CheckModify(CDataSeinouKeisuu{}));
  EXPECT_EQ(f.Pos(), 0u);
}

TEST_F(SerzTest, BackfillDefaultsByHandAndVersions) {
  CDataUragome u;
  std::string bytes = Write(SerzDataUragome{}, u);
  // Four two-byte fields put the first list count at offset 8. Each list takes 2 + 5 * 4 = 22
  // bytes, which puts the next counts at 30 and 52, and four more two-byte fields end the record
  // at 82.
  std::string want = kFalse + kFalse + Bytes({0xFF, 0xFF}) + kNEInt + Bytes({5, 0}) +
                     Rep(kNELng, 5) + Bytes({5, 0}) + Rep(kNELng, 5) + Bytes({5, 0}) +
                     Rep(kNESng, 5) + Bytes({100, 0}) + kFalse + kFalse + kNEInt;
  ASSERT_EQ(want.size(), 82u);
  EXPECT_EQ(bytes, want);

  CDataUragome back;
  back.Ritu = 5;
  EXPECT_EQ(Read(SerzDataUragome{}, back, bytes, 13), 82u);
  EXPECT_FALSE(back.CheckModify(u));

  // A version 12 record has no day list: 60 bytes, the day list untouched.
  std::string v12 = bytes.substr(0, 30) + bytes.substr(52);
  ASSERT_EQ(v12.size(), 60u);
  CDataUragome old;
  old.SetDayList->SetItem(2, VbVariant::Single(3.5f));
  auto dayList = old.SetDayList;
  EXPECT_EQ(Read(SerzDataUragome{}, old, v12, 12), 60u);
  EXPECT_EQ(old.SetDayList, dayList);
  EXPECT_EQ(old.SetDayList->Item(2), VbVariant::Single(3.5f));

  // No writer writes a negative count: each of the three is refused, the
  // object and the position left as they were.
  for (size_t at : {8u, 30u, 52u}) {
    // FF FF is a count of -1. A section list takes such a count as empty, but here it is refused.
    std::string bad = bytes;
    bad.replace(at, 2, Bytes({0xFF, 0xFF}));
    CDataUragome kept;
    kept.SetMortarH = 7;
    WriteAll(path, bad);
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(SerzDataUragome{}.Serialize(kept, f, true, 13), vb::VbError) << at;
    EXPECT_EQ(f.Pos(), 0u) << at;
    EXPECT_EQ(kept.SetMortarH, 7) << at;
    // With the bad count at 52 the first two lists have already been read correctly, and still the
    // object's own list keeps its five entries.
    EXPECT_EQ(kept.SetSizeList->Count(), 5) << at;
  }
}

TEST_F(SerzTest, BackfillConvertsEntriesAndRefillsSharedLists) {
  CDataUragome u;
  u.IsUragome = vb::vbTrue;
  u.TankaType = 1;
  u.RegMortarHIndex = 2;
  u.SetMortarH = 5;
  u.SetSizeList = std::make_shared<VbCollection>();
  u.SetSizeList->Add(VbVariant::String("1500"));
  u.SetSizeList->Add(VbVariant::Integer(2000));
  u.SetPriceList = std::make_shared<VbCollection>();
  u.SetPriceList->Add(VbVariant::Double(1234.5));  // rounds half to even
  u.SetDayList = std::make_shared<VbCollection>();
  u.SetDayList->Add(VbVariant::Long(30));
  u.Ritu = 80;
  u.IsAddPlate = vb::vbTrue;
  u.MortarHType = 1;
  u.MortarH = 50;
  std::string bytes = Write(SerzDataUragome{}, u);
  // Entries leave in the type of their list, whatever Variant they came in: the text "1500"
  // becomes the Long 0x05DC, 1234.5 the Long 1234 = 0x04D2, and the Long 30 the Single 30.0.
  EXPECT_EQ(bytes, kTrue + Bytes({1, 0, 2, 0, 5, 0}) + Bytes({2, 0, 0xDC, 0x05, 0, 0, 0xD0, 0x07, 0, 0}) +
                       Bytes({1, 0, 0xD2, 0x04, 0, 0}) + Bytes({1, 0, 0, 0, 0xF0, 0x41}) +
                       Bytes({80, 0}) + kTrue + Bytes({1, 0, 50, 0}));

  CDataUragome mine, copy;
  copy.Copy(mine);  // shares mine's lists
  Read(SerzDataUragome{}, mine, bytes, 18.002f);
  EXPECT_EQ(mine.SetSizeList->Count(), 2);
  EXPECT_EQ(mine.SetSizeList->Item(1), VbVariant::Long(1500));
  EXPECT_EQ(copy.SetSizeList->Count(), 2);  // the same list object was refilled
  EXPECT_EQ(mine.SetPriceList->Item(1), VbVariant::Long(1234));
  EXPECT_EQ(mine.SetDayList->Item(1), VbVariant::Single(30.0f));
  EXPECT_EQ(mine.MortarH, 50);

  // An entry that is no number fails before anything is written.
  CDataUragome bad;
  // The bad entry sits in the last of the three lists, so position 0 shows that conversion is
  // finished for all of them before the first field is written.
  bad.SetDayList->SetItem(3, VbVariant::String("abc"));
  {
    BinFile f(path, BinFile::Mode::Write);
    EXPECT_THROW(SerzDataUragome{}.Serialize(bad, f, false, 0), vb::VbError);
    EXPECT_EQ(f.Pos(), 0u);
  }
}

TEST_F(SerzTest, SearchConditionsByHandAndRoundTrip) {
  CDataCheck c;
  std::string bytes = Write(CDataCheckSerz{}, c);
  std::string want;
  // A group is a switch, a four-byte count and one Boolean per mark. Five groups with 14 marks
  // make 5 * 6 + 14 * 2 = 58 bytes.
  for (int n : {3, 4, 3, 2, 2}) want += kTrue + Bytes({n, 0, 0, 0}) + Rep(kFalse, n);
  ASSERT_EQ(want.size(), 58u);
  EXPECT_EQ(bytes, want);
  CDataCheck back;
  Read(CDataCheckSerz{}, back, bytes);
  EXPECT_FALSE(back.CheckModify(c));

  c.SetKata(false);
  c.SetTeityakuguType({false, true, true});
  c.SetSyoumeisyoType({true, false});
  bytes = Write(CDataCheckSerz{}, c);
  EXPECT_EQ(bytes.size(), 58u);
  Read(CDataCheckSerz{}, back, bytes);
  EXPECT_FALSE(back.CheckModify(c));

  // Fewer marks than the group has set the first ones; the rest keep theirs.
  CDataCheck partial;
  partial.SetKakouType({true, true});
  std::string few;
  few += kTrue + Bytes({0, 0, 0, 0});
  few += kFalse + Bytes({1, 0, 0, 0}) + kTrue;
  // A count of -1 is taken as no marks: the read goes straight on to the next group's switch and
  // ends exactly at the end of the 34 bytes.
  few += kTrue + Bytes({0xFF, 0xFF, 0xFF, 0xFF});
  few += kTrue + Bytes({1, 0, 0, 0}) + kFalse;
  few += kTrue + Bytes({0, 0, 0, 0});
  EXPECT_EQ(Read(CDataCheckSerz{}, partial, few), few.size());
  EXPECT_FALSE(partial.Kata());
  EXPECT_EQ(partial.KataType(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(partial.KakouType(), (std::vector<bool>{false, true}));
}

TEST_F(SerzTest, SearchConditionsRefuseBadCountsAndShortRecords) {
  CDataCheck c;
  c.SetZairyouType({true, true, true});
  std::string good = Write(CDataCheckSerz{}, c);
  // The first group takes 2 + 4 + 3 * 2 = 12 bytes, so substr(12) begins at the second group. The
  // record stays well formed apart from one mark too many. The other two inputs lack the last byte
  // or end inside the first count.
  std::string tooMany = kTrue + Bytes({4, 0, 0, 0}) + Rep(kTrue, 4) + good.substr(12);
  for (const std::string& bytes : {tooMany, good.substr(0, 57), good.substr(0, 3)}) {
    CDataCheck target;
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(CDataCheckSerz{}.Serialize(target, f, true, 0), vb::VbError);
    EXPECT_FALSE(target.CheckModify(CDataCheck{}));
    EXPECT_EQ(f.Pos(), 0u);
  }
}

TEST_F(SerzTest, TruncatedFrameListLeavesTheListAlone) {
  CDataGenbaFrameList l;
  l.AddNew()->DanmenList->Add(Section(300));
  l.AddNew()->DanmenList->Add(Section(320));
  std::string bytes = Write(SerzDataGenbaFrameList{}, l);
  CDataGenbaFrameList target;
  auto keep = target.AddNew();
  keep->DanmenCommon->MinKaburi = 33;
  // The same target serves all the cuts, so a change made by one failed read would also show in
  // later passes. Cut 0 is left out; the step of 7 lands in counts, sections and common values
  // alike.
  for (size_t cut = 1; cut < bytes.size(); cut += 7) {
    WriteAll(path, bytes.substr(0, cut));
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(SerzDataGenbaFrameList{}.Serialize(target, f, true, 0), vb::VbError) << cut;
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target.item(1), keep);
    EXPECT_EQ(f.Pos(), 0u);
  }
}

}  // namespace
