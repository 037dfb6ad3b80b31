/*
 * Drives each dialog through its ShowForm the way a user would. ShowForm blocks until its dialog
 * closes, so a test first registers with OnNextModal what is to happen inside, then calls ShowForm
 * and checks the result and the arguments. Where a message box is expected, its answer is queued
 * beforehand with ScriptMsgBox and its text is read afterwards from ShownMsgBoxes. Checks on
 * controls stand inside the script, because the dialog no longer exists once ShowForm has
 * returned.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

namespace {

TEST(SectionDialogs, ArcTypeChoiceAndCancel) {
  ft::ScriptSession s;
  // Starts from a type other than the one clicked, so that the change to 4 can be seen.
  int16_t code = 3;
  ft::OnNextModal([](QWidget* w) { ft::Click(w, "Command4(4)"); });
  EXPECT_EQ(Enko_type::ShowForm(code), -1);
  EXPECT_EQ(code, 4);
  ft::OnNextModal([](QWidget* w) { ft::Click(w, "CmdCancel"); });
  EXPECT_EQ(Enko_type::ShowForm(code), 0);
  // Closing the window by its box has to count as a cancel, the same as the button.
  ft::OnNextModal([](QWidget* w) { ft::CloseBox(w); });
  EXPECT_EQ(Enko_type::ShowForm(code), 0);
  EXPECT_EQ(code, 4);
  // Confirms that every scripted step was used, that is, each expected dialog did open.
  EXPECT_EQ(s.Unused(), "");
}

TEST(SectionDialogs, SingleArcValuesEmptyMeansNotEntered) {
  ft::ScriptSession s;
  float top = 0, left = 0;
  // All three start as "not entered", so the boxes must open blank rather than show the sentinel
  // number.
  double x = vb::kNotEnteredDbl, y = vb::kNotEnteredDbl, r = vb::kNotEnteredDbl;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber(0)")->text(), "");
    ft::ChildAs<forms::NumberBox>(w, "imNumber(2)")->UserEnter("12.5");
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(frmTanenko::ShowForm(top, left, x, y, r), -1);
  // x was left blank and has to come back as exactly the sentinel, while the typed radius comes
  // back as a number.
  EXPECT_EQ(x, vb::kNotEnteredDbl);
  EXPECT_EQ(r, 12.5);
  ft::OnNextModal([](QWidget* w) {
    // The second run types a new radius and cancels; the 12.5 from the first run must survive.
    ft::ChildAs<forms::NumberBox>(w, "imNumber(2)")->UserEnter("3");
    ft::Click(w, "CmdCancel");
  });
  EXPECT_EQ(frmTanenko::ShowForm(top, left, x, y, r), 0);
  EXPECT_EQ(r, 12.5);
}

TEST(SectionDialogs, ArcListHasOneRowPerArc) {
  ft::ScriptSession s;
  float top = 0, left = 0;
  int16_t index = 0;
  ft::OnNextModal([](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "vaSpread1");
    // Three crossings make two arcs. Row 2 ends at the third crossing, hence 30.000 in the column
    // of the right X.
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->GetText(0, 2), "円弧2");
    EXPECT_EQ(g->GetText(3, 2), "30.000");
    g->SetActiveCell(1, 2);
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(frmTanenkoList::ShowForm(top, left, {{10, 0}, {20, 0}, {30, 0}}, index), -1);
  // The index counts from 1, so 2 is the arc from X = 20 to X = 30.
  EXPECT_EQ(index, 2);
}

TEST(SectionDialogs, DisplayRangeRefusesZeroSizes) {
  ft::ScriptSession s;
  // The bounds come first (X 0 to 100, Y 0 to 50), then the two flags, the grid intervals of 10
  // and the scale intervals of 20.
  typHyoujiHani h{0, 100, 0, 50, 1, 1, 10, 10, 20, 20};
  // One answer for one refusal: the first OK meets a width of 0, the second a width of |-20 - 0| =
  // 20.
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    ft::ChildAs<forms::NumberBox>(w, "imNumber(1)")->UserEnter("0");
    ft::Click(w, "CmdOK");  // width 0: refused
    ft::ChildAs<forms::NumberBox>(w, "imNumber(1)")->UserEnter("-20");  // reversed is accepted
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(landform_M::ShowForm(h), -1);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("間違った値が入力されています。設定しなおしてください。"));
  // The bound is stored as typed, neither swapped with the lower one nor made positive.
  EXPECT_EQ(h.Xmax, -20);
  ft::OnNextModal([](QWidget* w) {
    ft::ChildAs<forms::NumberBox>(w, "imNumber(6)")->UserEnter("5");
    ft::Click(w, "CmdCancel");
  });
  EXPECT_EQ(landform_M::ShowForm(h), 0);
  // The typed 5 stayed in the dialog's own copy, so the caller still has 10.
  EXPECT_EQ(h.GridX, 10);

  // A reversed record shows its signed size (10 - 50 = -40, 5 - 25 = -20)
  // and is accepted as it is.
  typHyoujiHani rev{50, 10, 25, 5, 0, 1, 10, 10, 20, 20};
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber(4)")->Value(), -40.0);
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber(5)")->Value(), -20.0);
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(landform_M::ShowForm(rev), -1);
  // OK recalculates the size as a positive number, but the bounds keep their reversed order in the
  // record.
  EXPECT_EQ(rev.Xmin, 50);
  EXPECT_EQ(rev.Ymax, 5);
}

// After a CAD import at the coordinates' limits the window sets the range a
// grid interval beyond them, -10000 to 10010 and -10010 to 10000: the boxes
// show it (width 20010), OK keeps it, and each bound takes back its own
// value when typed; beyond it the box still refuses.
TEST(SectionDialogs, DisplayRangeKeepsTheRangeTheWindowSetBeyondTheCoordinates) {
  ft::ScriptSession s;
  typHyoujiHani h{-10000, 10010, -10010, 10000, 1, 1, 10, 10, 20, 20};
  // The single answer is for the refused 10010.001, which is one step of the third decimal beyond
  // the widened limit.
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto box = [w](int i) { return ft::ChildAs<forms::NumberBox>(w, QString("imNumber(%1)").arg(i)); };
    EXPECT_EQ(box(0)->Value(), -10000.0);
    EXPECT_EQ(box(1)->Value(), 10010.0);
    EXPECT_EQ(box(2)->Value(), -10010.0);
    EXPECT_EQ(box(3)->Value(), 10000.0);
    EXPECT_EQ(box(4)->Value(), 20010.0);
    EXPECT_EQ(box(5)->Value(), 20010.0);
    EXPECT_TRUE(box(1)->UserEnter("10010"));
    EXPECT_FALSE(box(1)->UserEnter("10010.001"));
    EXPECT_EQ(box(1)->Value(), 10010.0);
    EXPECT_TRUE(testsupport::RenderPicture(w, "display-range-after-import.png"));
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(landform_M::ShowForm(h), -1);
  // OK itself raised no message, so the one shown is the refusal of the typed value.
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(h.Xmin, -10000);
  EXPECT_EQ(h.Xmax, 10010);
  EXPECT_EQ(h.Ymin, -10010);
  EXPECT_EQ(h.Ymax, 10000);
}

// A value typed beyond a box's range is refused with the box's item and
// range, and the box keeps what it had; the width of the widest range,
// -9999.999 to 9999.999, reads 19999.998.
TEST(SectionDialogs, DisplayRangeSaysValuesBeyondTheRange) {
  ft::ScriptSession s;
  typHyoujiHani h{0, 100, 0, 50, 1, 1, 10, 10, 20, 20};
  // Three refusals follow, one each for an X bound, a Y bound and a scale interval, so that the
  // item named in each message can be told apart.
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto box = [w](int i) { return ft::ChildAs<forms::NumberBox>(w, QString("imNumber(%1)").arg(i)); };
    EXPECT_FALSE(box(0)->UserEnter("99999"));
    EXPECT_EQ(box(0)->Value(), 0.0);
    EXPECT_FALSE(box(3)->UserEnter("-10000"));
    EXPECT_EQ(box(3)->Value(), 50.0);
    EXPECT_FALSE(box(8)->UserEnter("10000"));
    EXPECT_EQ(box(8)->Value(), 20.0);
    // The limits themselves are still accepted; the range includes both ends.
    box(0)->UserEnter("-9999.999");
    box(1)->UserEnter("9999.999");
    ft::Click(w, "CmdOK");
    // Read after the click on OK, whose handler recalculates the width from the two new bounds:
    // 9999.999 + 9999.999.
    EXPECT_EQ(box(4)->Value(), 19999.998);
  });
  EXPECT_EQ(landform_M::ShowForm(h), -1);
  const auto shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, QString::fromUtf8("Ｘ座標に範囲外の数値が入力されました。\n入力範囲：-9999.999 ～ 9999.999"));
  EXPECT_EQ(shown[1].text, QString::fromUtf8("Ｙ座標に範囲外の数値が入力されました。\n入力範囲：-9999.999 ～ 9999.999"));
  EXPECT_EQ(shown[2].text, QString::fromUtf8("目盛数値の間隔　Ｘ方向に範囲外の数値が入力されました。\n入力範囲：0.000 ～ 9999.999"));
  EXPECT_EQ(h.Xmin, -9999.999);
  EXPECT_EQ(h.Xmax, 9999.999);
  // The refused entries left no trace: the upper Y bound and the scale interval are still those of
  // the record.
  EXPECT_EQ(h.Ymax, 50);
  EXPECT_EQ(h.ScaleX, 20);

  // The single arc's boxes likewise.
  float top = 0, left = 0;
  double x = 1, y = 2, r = 3;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_FALSE(ft::ChildAs<forms::NumberBox>(w, "imNumber(2)")->UserEnter("12345"));
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(frmTanenko::ShowForm(top, left, x, y, r), -1);
  EXPECT_EQ(r, 3);
  // The radius has its own lower limit of 0 in the message, unlike the centre's boxes. The last
  // entry is taken because this message is the latest shown.
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("半径　Ｒに範囲外の数値が入力されました。\n入力範囲：0.000 ～ 9999.999"));
}

TEST(SectionDialogs, RangeOrderSwapsPriorities) {
  ft::ScriptSession s;
  // Places count from 0 here, while the cells show them from 1.
  std::array<int16_t, 10> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Two ranges have a length; the -1 of the others must appear as an empty cell.
  std::array<double, 10> len{12.5, 8, -1, -1, -1, -1, -1, -1, -1, -1};
  ft::OnNextModal([](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "SprdList");
    EXPECT_EQ(g->GetText(2, 3), "");
    EXPECT_EQ(g->GetText(2, 1), "12.500");
    ASSERT_TRUE(g->CommitUserText(1, 3, "1"));  // range 3 first: ranges 1 and 3 swap
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(Norimen_Replacement::ShowForm(order, len), -1);
  // Range 3 took place 0 from range 1, which got range 3's former place 2; all the others stay.
  EXPECT_EQ(order, (std::array<int16_t, 10>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9}));
  ft::OnNextModal([](QWidget* w) { ft::CloseBox(w); });
  EXPECT_EQ(Norimen_Replacement::ShowForm(order, len), 0);
  EXPECT_EQ(order[0], 2);

  // An order standing twice (two cells changed at once, so no swap) is
  // refused, and closing afterwards hands nothing back.
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    // order is changed before the cell. Should SetInteger raise a Change, the old and the new
    // place are then both 3, so the swap gives range 1 the 3 it already has and the duplicate
    // remains.
    static_cast<Norimen_Replacement*>(w)->order[4] = 3;
    ft::ChildAs<forms::Grid>(w, "SprdList")->SetInteger(1, 5, 3);
    ft::Click(w, "CmdOK");
    // The refused OK left the dialog open, so it has to be closed here for ShowForm to return.
    ft::CloseBox(w);
  });
  EXPECT_EQ(Norimen_Replacement::ShowForm(order, len), 0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("優先順位の入力に間違いがあります。"));
  EXPECT_EQ(order, (std::array<int16_t, 10>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SectionDialogs, CoordinateCopyTargetsThePagesLine) {
  ft::ScriptSession s;
  int16_t moto = -1, saki = -1;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(ft::ChildAs<QLineEdit>(w, "TxtSaki")->text(), QString::fromUtf8("地層線 ③"));
    ft::ChildAs<QComboBox>(w, "CmbMoto")->setCurrentIndex(1);
    ft::Click(w, "CmdCopy");
  });
  EXPECT_EQ(frmZahyouCopy::ShowForm(moto, saki, 1, 2), -1);
  EXPECT_EQ(saki, 5);
  EXPECT_EQ(moto, 1);
  ft::OnNextModal([](QWidget* w) { ft::Click(w, "CmdCancel"); });
  EXPECT_EQ(frmZahyouCopy::ShowForm(moto, saki, 5, 0), 0);
  // The target is filled in before the dialog opens, so it is known even after a cancel.
  EXPECT_EQ(saki, 23);
  EXPECT_EQ(ZahyouLineText(23), QString::fromUtf8("境界OUT"));
}

TEST(SectionDialogs, SoilColoursDefaultsThenCancelChangeNothing) {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession s;
  shellsettings::DataInit();
  // Gives each class a different colour, so a mix-up of indexes would show: class 3 holds 3007.
  for (int i = 0; i < 11; ++i) shellsettings::Settings().DoshitsuColor[i] = 1000 * i + 7;
  ft::OnNextModal([](QWidget* w) {
    ft::Click(w, "CmdDefault");
    ft::Click(w, "CmdCancel");
  });
  EXPECT_EQ(DlgTisouColor::ShowForm(), 0);
  // The defaults had reached the swatches but not the settings, since the dialog was cancelled.
  EXPECT_EQ(shellsettings::Settings().DoshitsuColor[3], 3007);
  ft::OnNextModal([](QWidget* w) {
    ft::Click(w, "CmdDefault");
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(DlgTisouColor::ShowForm(), -1);
  // The same click on the defaults followed by OK does reach the settings.
  EXPECT_EQ(shellsettings::Settings().DoshitsuColor[2], 0x96FAFA);
}

// From an order the caller already rearranged (ranges 10 to 1): a 0 or an
// emptied cell puts the cell's order back and changes nothing else; range 1
// moved to the first place swaps with range 10, which held it; 11 is beyond
// the cell. OK hands back every range's new 0-based place.
TEST(SectionDialogs, RangeOrderFromAReversedOrderKeepsItsCellOnZeroOrEmpty) {
  ft::ScriptSession s;
  std::array<int16_t, 10> order{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  std::array<double, 10> len{-1, -1, -1, -1, -1, -1, -1, -1, -1, 7.25};
  ft::OnNextModal([](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "SprdList");
    // Place 9 counted from 0 appears as 10, and the last range's place 0 as 1.
    EXPECT_EQ(g->GetText(1, 1), "10");
    EXPECT_EQ(g->GetText(1, 10), "1");
    EXPECT_EQ(g->GetText(2, 10), "7.250");
    // The cell accepts 0 and an empty text, hence the true result; it is the dialog that then
    // restores the 7.
    EXPECT_TRUE(g->CommitUserText(1, 4, "0"));
    EXPECT_EQ(g->GetText(1, 4), "7");
    EXPECT_TRUE(g->CommitUserText(1, 4, ""));
    EXPECT_EQ(g->GetText(1, 4), "7");
    // Here the cell's own maximum of 10 refuses the entry, so the 9 was never replaced.
    EXPECT_FALSE(g->CommitUserText(1, 2, "11"));
    EXPECT_EQ(g->GetText(1, 2), "9");
    EXPECT_TRUE(g->CommitUserText(1, 1, "1"));
    EXPECT_EQ(g->GetText(1, 10), "10");
    ft::Click(w, "CmdOK");
  });
  EXPECT_EQ(Norimen_Replacement::ShowForm(order, len), -1);
  // No swap or restored cell along the way led to a message at OK.
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // The first and the last range changed places, 9 for 0; the eight between them are as before.
  EXPECT_EQ(order, (std::array<int16_t, 10>{0, 8, 7, 6, 5, 4, 3, 2, 1, 9}));
}

// Every page of the coordinate tables names its own line as the target, the
// strata page the chosen stratum up to the twentieth; the source list starts
// there and offers all 24 lines.
TEST(SectionDialogs, CoordinateCopyTargetOfEveryPage) {
  ft::ScriptSession s;
  const struct {
    int16_t tab, stratum, line;
    const char* text;
  } cases[] = {
      {0, 7, 0, "地表面"},        {1, 0, 3, "地層線 ①"},  {1, 19, 22, "地層線 ⑳"}, {2, 5, 1, "すべり面"},
      {3, 0, 2, "定着地盤"},      {4, 0, 3, "地層線 ①"},  {5, 3, 23, "境界OUT"},
  };
  for (const auto& c : cases) {
    int16_t moto = -1, saki = -1;
    // Capturing c by reference is enough, as the script runs inside the ShowForm call of the same
    // pass.
    ft::OnNextModal([&c](QWidget* w) {
      EXPECT_EQ(ft::ChildAs<QLineEdit>(w, "TxtSaki")->text(), QString::fromUtf8(c.text)) << c.tab;
      auto* list = ft::ChildAs<QComboBox>(w, "CmbMoto");
      EXPECT_EQ(list->count(), 24);
      EXPECT_EQ(list->currentIndex(), c.line) << c.tab;
      ft::Click(w, "CmdCancel");
    });
    EXPECT_EQ(frmZahyouCopy::ShowForm(moto, saki, c.tab, c.stratum), 0);
    EXPECT_EQ(saki, c.line) << c.tab;
    // The source was not touched, so it still equals the target line on which the list opened.
    EXPECT_EQ(moto, c.line) << c.tab;
  }
}

}  // namespace
