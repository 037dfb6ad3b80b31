/*
 * Checks the answers and titles of message boxes with no user present. A live Recorder takes each
 * box shown, notes its prompt and title, and gives back a queued answer or, with none left, the
 * default one. The tests rely on scope: when a Recorder ends, boxes go to the one before it again.
 */
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"

using namespace msgbox;

TEST(MsgBox, DefaultAnswerFollowsButtonSetAndDefaultButton) {
  struct {
    int style, result;
  } cases[] = {
      {vbOKOnly, vbOK},
      {vbYesNo, vbYes},
      {vbYesNo | vbDefaultButton2, vbNo},
      {vbYesNoCancel | vbDefaultButton3, vbCancel},
      {vbOKCancel | vbExclamation | vbDefaultButton2, vbCancel},
      {vbRetryCancel | vbCritical, vbRetry},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.result) << c.style;
}

TEST(MsgBox, RecorderAnswersInOrderAndRestoresPreviousHandler) {
  {
    Recorder outer;
    {
      Recorder rec;
      rec.Answer(vbNo);
      EXPECT_EQ(Show("終了します。よろしいですか？", vbYesNo | vbQuestion), vbNo);
      EXPECT_EQ(Show("次", vbYesNo | vbDefaultButton2), vbNo);  // queue empty: default
      // ASSERT ends the test here, so the indexing below cannot run past a shorter list.
      ASSERT_EQ(rec.Boxes().size(), 2u);
      EXPECT_EQ(rec.Boxes()[0].prompt, "終了します。よろしいですか？");
      EXPECT_EQ(rec.Boxes()[0].title, std::string(kAppTitle));
    }
    Show("外", vbOKOnly, "ＤＢエラー");
    // One box only: the two shown in the inner scope went to rec and were not passed on.
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].title, "ＤＢエラー");
  }
}

TEST(MsgBox, AppTitleNamesBoxesWithoutOneAndAnEmptyOneRestoresTheDefault) {
  Recorder rec;
  SetAppTitle("Korvel Version 18.02");
  Show("a");
  Show("b", vbOKOnly, "エラー");
  SetAppTitle("");
  Show("c");
  ASSERT_EQ(rec.Boxes().size(), 3u);
  EXPECT_EQ(rec.Boxes()[0].title, "Korvel Version 18.02");
  EXPECT_EQ(rec.Boxes()[1].title, "エラー");
  EXPECT_EQ(rec.Boxes()[2].title, std::string(kAppTitle));
}
