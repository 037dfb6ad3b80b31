// The standard frames converted for the section-list control and back, and
// the standard-sections dialog's logic on the delivered database.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/DataConverter.h"
#include "reaction/tables/HanryokuDb.h"
#include "reaction/tables/editors/WakuDanmenCore.h"

namespace {
namespace sections_test {

namespace fs = std::filesystem;
using namespace haneditors;

namespace {

struct Folder {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
  basKikaku::KikakuTables t;
  Folder() { basKikaku::LoadAll(dp, t); }
};

std::shared_ptr<CDataGenbaFrame> FrameOf(int sections) {
  auto f = std::make_shared<CDataGenbaFrame>();
  for (int i = 1; i <= sections; ++i) {
    auto d = f->DanmenList->AddNew();
    d->IsSelect = i % 2 ? -1 : 0;
    d->b = 300 + 10 * i;
    d->h = 400 + 10 * i;
    d->d = 320 + 10 * i;
    d->HaitiLen = 250.5f;
    d->ShinKaburi = 60;
    d->TekkinRange->IndexMin = 2;
    d->TekkinRange->IndexMax = static_cast<int16_t>(3 + i % 4);
    d->TekkinRange->MaxNum = 6;
    d->StirrupRange->IsSelect = -1;
    d->StirrupRange->IndexTekkin = 1;
    d->StirrupRange->num = 2;
    d->StirrupRange->MinLen = 100;
    d->StirrupRange->MaxLen = 300;
    d->CheckValueType = 1;
  }
  f->DanmenCommon->MinKaburi = 40;
  f->DanmenCommon->SuiheiAki = 25;
  f->DanmenCommon->StirrupMarume = 50;
  return f;
}

}  // namespace

TEST(DataConverter, RoundTripKeepsEveryValueAndSentinel) {
  auto frame = FrameOf(10);
  frame->DanmenList->item(4)->HaitiLen = -1e38f;
  frame->DanmenList->item(4)->TekkinRange->MaxNum = -32768;
  frame->DanmenList->item(5)->b = -2147483647 - 1;
  CDataGenbaFrame before;
  before.Copy(*frame);
  auto ctrl = DataConverter::GenbaFrameToCtrlFrame(*frame);
  ASSERT_EQ(ctrl->Count(), 10);
  EXPECT_TRUE(ctrl->Item(1).IsSelect);
  EXPECT_FALSE(ctrl->Item(2).IsSelect);
  EXPECT_EQ(ctrl->Item(3).TekkinIndexMax, 6);
  EXPECT_EQ(ctrl->Item(4).TekkinMaxNum, -32768);
  EXPECT_FLOAT_EQ(ctrl->MinKaburi, 40);
  EXPECT_FLOAT_EQ(ctrl->StirrupMarume, 50);
  DataConverter::CtrlFrameToGenbaFrame(*ctrl, *frame);
  EXPECT_FALSE(frame->CheckModify(before));
  EXPECT_EQ(frame->DanmenList->item(4)->HaitiLen, -1e38f);
  EXPECT_EQ(frame->DanmenList->item(1)->CheckValueType, 1);  // does not cross
  // An edit in the control reaches that section only.
  ctrl->Item(3).b = 777;
  DataConverter::CtrlFrameToGenbaFrame(*ctrl, *frame);
  EXPECT_EQ(frame->DanmenList->item(3)->b, 777);
  before.DanmenList->item(3)->b = 777;
  EXPECT_FALSE(frame->CheckModify(before));
  // A frame without sections keeps its common values.
  auto empty = DataConverter::GenbaFrameToCtrlFrame(*FrameOf(0));
  EXPECT_EQ(empty->Count(), 0);
  EXPECT_FLOAT_EQ(empty->SuiheiAki, 25);
}

// A frame at the list's largest count, 32767 sections, converts whole both
// ways (a 16-bit loop index wrapped past the last one).
TEST(DataConverter, AFullSectionListConvertsWhole) {
  auto frame = FrameOf(32767);
  auto ctrl = DataConverter::GenbaFrameToCtrlFrame(*frame);
  ASSERT_EQ(ctrl->Count(), 32767);
  EXPECT_EQ(ctrl->Item(32767).b, 300 + 10 * 32767);
  ctrl->Item(32767).h = 555;
  DataConverter::CtrlFrameToGenbaFrame(*ctrl, *frame);
  ASSERT_EQ(frame->DanmenList->Count(), 32767);
  EXPECT_EQ(frame->DanmenList->item(32767)->h, 555);
  EXPECT_EQ(frame->DanmenList->item(32766)->h, 400 + 10 * 32766);
}

TEST(WakuDanmen, ListPositionsAndFrames) {
  struct {
    int16_t in, out;
  } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {24, 24}};
  for (const auto& c : cases) EXPECT_EQ(DanmenTypeToListIndex(c.in), c.out);
  const int16_t frames[5] = {1, 2, 4, 3, 5};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(DanmenFrameOfPosition(p), frames[p]);
  Folder f;
  // The flat block (type 2) opens on 平板ブロック, frame 3, as plates; the
  // cross block (3) on 十字ブロック, frame 4, as beams.
  WakuDanmenCore flat(2, true, false, f.t), cross(3, true, false, f.t);
  EXPECT_EQ(flat.CurrentIndex(), 3);
  EXPECT_STREQ(DanmenFrameTypeNames()[3], "平板ブロック");
  EXPECT_FALSE(flat.BeamMode());
  EXPECT_EQ(cross.CurrentIndex(), 2);
  EXPECT_TRUE(cross.BeamMode());
  EXPECT_EQ(cross.CurrentCtrlFrame()->Item(1).b, f.t.GenbaFrameList->item(4)->DanmenList->item(1)->b);
  EXPECT_FALSE(cross.SetCurrentIndex(2));
  EXPECT_TRUE(cross.SetCurrentIndex(0));
  WakuDanmenCore universal(24, true, false, f.t);
  EXPECT_FALSE(universal.BeamMode());
  EXPECT_EQ(universal.CtrlFrames().Count(), 1);
  EXPECT_EQ(WakuDanmenCore(0, true, false, f.t).OkCaption(), "OK");
  EXPECT_EQ(WakuDanmenCore(0, false, true, f.t).OkCaption(), "代入");
  EXPECT_EQ(WakuDanmenCore(0, false, false, f.t).OkCaption(), "一括代入");
}

TEST(WakuDanmen, AnIncompleteFrameIsShownAndNothingIsSaved) {
  Folder f;
  WakuDanmenCore d(0, true, false, f.t);
  // A selected section of the cross block without its height.
  ASSERT_TRUE(d.SetCurrentIndex(2));
  forms::SectionItem& s = d.CurrentCtrlFrame()->Item(1);
  s.IsSelect = true;
  s.h = -2147483647 - 1;
  ASSERT_TRUE(d.SetCurrentIndex(0));
  d.CurrentCtrlFrame()->Item(2).b = 555;
  const WakuDanmenCore::Outcome o = d.Confirm(f.dp, 1, f.t);
  EXPECT_FALSE(o.done);
  EXPECT_EQ(o.showPosition, 2);
  EXPECT_EQ(o.message, "十字ブロックに未入力の値もしくは、間違った値があります。確認してください。");
  basKikaku::KikakuTables again;
  basKikaku::LoadDanmenTables(f.dp, again);
  EXPECT_NE(again.GenbaFrameList->item(1)->DanmenList->item(2)->b, 555);
  EXPECT_NE(f.t.GenbaFrameList->item(1)->DanmenList->item(2)->b, 555);
}

TEST(WakuDanmen, OkSavesBothListsAndHandsBackTheChosenSection) {
  Folder f;
  WakuDanmenCore d(1, false, true, f.t);
  d.CurrentCtrlFrame()->Item(2).b = 555;
  // The calculation windows need a chosen section.
  WakuDanmenCore::Outcome o = d.Confirm(f.dp, 0, f.t);
  EXPECT_FALSE(o.done);
  EXPECT_NE(o.message.find("断面が選択されていません"), std::string::npos);
  o = d.Confirm(f.dp, 2, f.t);
  ASSERT_TRUE(o.done) << o.message;
  ASSERT_TRUE(d.ChosenDanmen());
  EXPECT_EQ(d.ChosenDanmen()->b, 555);
  EXPECT_EQ(f.t.GenbaFrameList->item(2)->DanmenList->item(2)->b, 555);
  basKikaku::KikakuTables again;
  basKikaku::LoadDanmenTables(f.dp, again);
  EXPECT_EQ(again.GenbaFrameList->item(2)->DanmenList->item(2)->b, 555);
  // A database that cannot be written: said, lists in memory unchanged.
  WakuDanmenCore e(1, true, false, f.t);
  e.CurrentCtrlFrame()->Item(2).b = 666;
  fs::remove(f.dp + basKikaku::kHanryokuDbName);
  fs::create_directory(f.dp + basKikaku::kHanryokuDbName);
  msgbox::Recorder rec;
  o = e.Confirm(f.dp, 0, f.t);
  EXPECT_FALSE(o.done);
  EXPECT_NE(o.message.find("標準断面を保存できませんでした"), std::string::npos);
  EXPECT_EQ(f.t.GenbaFrameList->item(2)->DanmenList->item(2)->b, 555);
}

}  // namespace sections_test
}  // namespace
