/*
 * Checks the form services from the outside: each test builds its own controls, acts on them as a
 * user or a form would, and compares what they show or report. Several services are reached
 * through process-wide hooks (the wait window's clock, the help opener, the project folder, the
 * scripted file and print dialogs). Tests that set such a hook clear it again at their end,
 * because it often points at their local variables and would carry over into later tests. Clicks
 * are queued with zero timers, so they arrive only when the code under test lets events run.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "platform/forms/PrintDialogs.h"
#include "platform/forms/forms.h"
#include "platform/print/Printer.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

// A message that grows while the work runs (a count of cases) shows whole:
// the window grows with it.
TEST(WaitWindow, AGrowingMessageShowsWhole) {
  QWidget owner;
  owner.show();
  forms::WaitWindow wait;
  wait.Show(&owner, QStringLiteral("自動計算中です。"));
  auto* label = wait.Window()->findChild<QLabel*>(QStringLiteral("lblMessage"));
  ASSERT_NE(label, nullptr);
  wait.SetMessage(QStringLiteral("自動計算中です。　a = 2.00 m　m = 2 段　α = 20.0 °　（2 / 90 件）") +
                  QStringLiteral("　残りの組み合わせを順に計算しています。しばらくお待ちください。"));
  // Layout changes travel as posted events in Qt, so the sizes are measured only after events have
  // run.
  forms::DoEvents();
  // heightForWidth is the height the wrapped text needs at the label's present width, so a lower
  // label would cut lines off. The next check catches a label that grew past the window's edge.
  EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  EXPECT_TRUE(wait.Window()->rect().contains(label->geometry()));
  wait.Close();
}

TEST(WaitWindow, CancelReachesWorkRunningOnTheUiThread) {
  QWidget owner;
  owner.show();
  forms::WaitWindow wait;
  int cancelEvents = 0;
  // -1 stands for no cancel seen, since 0 is a real step.
  int stepAtCancel = -1;
  int step = 0;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, [&] {
    ++cancelEvents;
    stepAtCancel = step;
  });
  wait.Show(&owner, QStringLiteral("報告書を出力しています"));
  ASSERT_TRUE(wait.IsShown());
  EXPECT_EQ(wait.Window()->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
            QStringLiteral("報告書を出力しています"));
  // The user presses cancel while the third step runs.
  QPushButton* cancel = wait.Window()->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
  ASSERT_NE(cancel, nullptr);
  for (step = 0; step < 100 && !wait.Cancelled(); ++step) {
    wait.SetProgress(step, 100);
    // The click is queued, not made here, so it is delivered from inside DoEvents as a real press
    // would be. The handler then sees step 3, the loop counts on to 4, finds Cancelled() true and
    // stops, well under the bound of 10 checked below.
    if (step == 3) QTimer::singleShot(0, cancel, &QPushButton::click);
    forms::DoEvents();
  }
  EXPECT_TRUE(wait.Cancelled());
  EXPECT_EQ(cancelEvents, 1);
  EXPECT_EQ(stepAtCancel, 3);
  EXPECT_LT(step, 10);
  wait.Close();
  EXPECT_FALSE(wait.IsShown());
  // Shown again, the window starts without a cancel.
  wait.Show(&owner);
  EXPECT_FALSE(wait.Cancelled());
  wait.Close();
}

// The clock the wait window reads, set by a test: nothing depends on how
// fast the test runs.
struct WaitClock {
  int64_t now = 1000;
  // The hook keeps a pointer to this object, so the destructor has to take the hook out before the
  // object is gone.
  WaitClock() { forms::WaitWindow::SetClock([this] { return now; }); }
  ~WaitClock() { forms::WaitWindow::SetClock({}); }
};

// Work calls Pump after every row; events run (a press of cancel is seen,
// the window paints) only once 50 ms have passed on the window's clock
// since Show or since they last ran.
TEST(WaitWindow, PumpLetsEventsRunAtMostEvery50Ms) {
  // Declared before the wait window, so it is destroyed after it and the window never reads a
  // clock that no longer exists.
  WaitClock clock;
  QWidget owner;
  owner.show();
  forms::WaitWindow wait;
  wait.Show(&owner);
  QPushButton* cancel = wait.Window()->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
  ASSERT_NE(cancel, nullptr);
  int ran = 0;
  QObject counter;
  struct Step {
    int64_t at;
    bool events;  // what is queued runs at this step
  } steps[] = {{1000, false}, {1049, false}, {1050, true}, {1050, false},
               {1099, false}, {1100, true},  {1400, true}, {1449, false}};
  // The 50 ms count from the last time events ran, not from a fixed grid. Show is at 1000, so 1049
  // is 49 ms on and holds, and 1050 runs. The second 1050 is 0 ms on, 1099 is 49 and 1100 is 50.
  // The long gap to 1400 gives one run, and 1449 is 49 ms after that.
  for (const Step& s : steps) {
    clock.now = s.at;
    QTimer::singleShot(0, &counter, [&ran] { ++ran; });
    const int before = ran;
    EXPECT_FALSE(wait.Pump());
    EXPECT_EQ(ran > before, s.events) << s.at;
    // Empties the queue after a pump that held back, so that the next step counts only its own
    // timer. It goes round the window and does not move its time base: 1100 is still due, counted
    // from 1050, although events ran here at 1099.
    QCoreApplication::processEvents();  // what stayed queued
  }
  // A cancel pressed now is seen at the first pump that is due.
  QTimer::singleShot(0, cancel, &QPushButton::click);
  EXPECT_FALSE(wait.Pump());  // at 1449
  clock.now = 1450;
  EXPECT_TRUE(wait.Pump());
  EXPECT_TRUE(wait.Cancelled());
  wait.Close();
}

// Shown for work, the window is up at once with its message, but nothing
// queued runs (it has not painted, a cancel waits) until the first pump 50 ms
// after the start.
TEST(WaitWindow, ShownForWorkLetsEventsRunAtTheFirstDuePump) {
  WaitClock clock;
  QWidget owner;
  owner.show();
  forms::WaitWindow wait;
  int ran = 0;
  QObject counter;
  // Queued before the window is shown, so the count also tells whether ShowForWork itself lets
  // events run.
  QTimer::singleShot(0, &counter, [&ran] { ++ran; });
  wait.ShowForWork(&owner, QStringLiteral("出力しています"));
  ASSERT_TRUE(wait.IsShown());
  EXPECT_EQ(wait.Window()->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("出力しています"));
  QTimer::singleShot(0, wait.Window()->findChild<QPushButton*>(QStringLiteral("cmdCancel")), &QPushButton::click);
  // Pumps at 1000, 1007 and so on up to 1049, which is the last moment before events are due.
  for (clock.now = 1000; clock.now < 1050; clock.now += 7) EXPECT_FALSE(wait.Pump());
  EXPECT_EQ(ran, 0);
  clock.now = 1050;
  EXPECT_TRUE(wait.Pump());
  EXPECT_EQ(ran, 1);
  wait.Close();
  EXPECT_FALSE(wait.IsShown());
}

TEST(FileDialogs, FilterConversion) {
  // A filter is a row of caption|pattern pairs; the result joins them with ";;". Patterns are
  // split at semicolons and each is given in both cases, so *.dat;*.txt becomes four patterns,
  // while *.* has no letters and stays single. A closing bar adds nothing, and a caption without a
  // pattern gives an empty filter.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"AVIファイル (*.avi)|*.avi|", "AVIファイル (*.avi) (*.avi *.AVI)"},
      {"KORVELファイル|*.kw18|全てのファイル|*.*", "KORVELファイル (*.kw18 *.KW18);;全てのファイル (*.*)"},
      {"データ (*.dat;*.txt)|*.dat;*.txt", "データ (*.dat;*.txt) (*.dat *.DAT *.txt *.TXT)"},
      {"", ""},
      {"片割れ", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::ConvertFilter(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST(FileDialogs, ScriptedCommonDialogAndCancelError) {
  ft::ResetFileDialog();
  // One answer is used up by each dialog shown: a path for the first, then two cancels.
  ft::ScriptFileDialog({QStringLiteral("/tmp/x.avi"), std::nullopt, std::nullopt});  // fixed-path-ok: never opened
  forms::CommonDialog cd;
  cd.DialogTitle = QStringLiteral("地形動画ファイルの保存");
  cd.Filter = QStringLiteral("AVIファイル (*.avi)|*.avi|");
  cd.Flags = forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly;
  cd.CancelError = true;
  EXPECT_TRUE(cd.ShowSave());
  EXPECT_EQ(cd.FileName, QStringLiteral("/tmp/x.avi"));  // fixed-path-ok: never opened
  // With CancelError set, a cancel arrives as a VbError instead of a false result, so the line
  // after ShowSave is reached only when nothing was raised.
  try {
    cd.ShowSave();
    ADD_FAILURE() << "cancel did not raise";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), forms::kCdlCancel);
  }
  // Without CancelError the cancel is just a false result, and FileName keeps the path chosen
  // earlier.
  cd.CancelError = false;
  EXPECT_FALSE(cd.ShowOpen());
  EXPECT_EQ(cd.FileName, QStringLiteral("/tmp/x.avi"));  // fixed-path-ok: never opened
  // Cancelled dialogs are recorded too, so all three calls are there, in order: save, save, open.
  ASSERT_EQ(ft::ShownFileDialogs().size(), 3u);
  EXPECT_TRUE(ft::ShownFileDialogs()[0].request.save);
  EXPECT_FALSE(ft::ShownFileDialogs()[2].request.save);
  EXPECT_EQ(ft::ShownFileDialogs()[0].request.title, QStringLiteral("地形動画ファイルの保存"));
  ft::ResetFileDialog();
}

TEST(TabControl, ClickGivesThePreviousTabAndHiddenTabsAreSkipped) {
  forms::TabControl tab(nullptr, QStringLiteral("SSTab1"));
  for (const char* c : {"基本", "アンカー", "反力体", "その他"}) tab.AddTab(QString::fromUtf8(c));
  std::vector<int> previous;
  QObject::connect(&tab, &forms::TabControl::Click, [&](int p) { previous.push_back(p); });
  // Click carries the tab that was left. Going from 0 to 2 reports 0, choosing 2 again changes
  // nothing and reports nothing, and going back to 0 reports 2.
  tab.SetTab(2);
  tab.SetTab(2);
  tab.SetTab(0);
  EXPECT_EQ(previous, (std::vector<int>{0, 2}));
  tab.SetTab(3);
  // Hiding the tab that is showing moves the choice to its neighbour, here from 3 to 2. Showing it
  // again is checked only for its visibility.
  tab.SetTabVisible(3, false);
  EXPECT_FALSE(tab.TabVisible(3));
  EXPECT_EQ(tab.Tab(), 2);
  tab.SetTabVisible(3, true);
  EXPECT_TRUE(tab.TabVisible(3));
  EXPECT_EQ(tab.TabCaption(1), QStringLiteral("アンカー"));
}

TEST(TabStrip, TabsCountFromOne) {
  forms::TabStrip strip(nullptr, QStringLiteral("TabStrip1"));
  int clicks = 0;
  QObject::connect(&strip, &forms::TabStrip::Click, [&] { ++clicks; });
  // Because tabs count from one, 0 means that none is selected. The first tab added becomes the
  // selected one, and adding more leaves it so.
  EXPECT_EQ(strip.SelectedIndex(), 0);
  strip.AddTab(QStringLiteral("工費内訳"));
  strip.AddTab(QStringLiteral("労務費"));
  EXPECT_EQ(strip.AddTab(QStringLiteral("材料費(損耗費) "), QStringLiteral("zai")), 3);
  EXPECT_EQ(strip.SelectedIndex(), 1);
  // Drops whatever clicks the adding raised, so only the selection of tab 3 is counted.
  clicks = 0;
  strip.SetSelectedIndex(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(strip.TabKey(3), QStringLiteral("zai"));
  EXPECT_EQ(strip.TabCaption(3), QStringLiteral("材料費(損耗費) "));
  strip.Clear();
  EXPECT_EQ(strip.Count(), 0);
}

TEST(FlatButton, ClickRaisesTheEventAndOpensItsPageThroughTheOpener) {
  std::vector<QString> opened;
  // The opener stands in for the program that would show the page. Only the button with a page set
  // calls it, so opened ends with a single name.
  forms::SetHelpOpener([&](const QString& p) {
    opened.push_back(p);
    return true;
  });
  forms::FlatButton plain(nullptr, QStringLiteral("PmFlatBtn1"));
  forms::FlatButton help(nullptr, QStringLiteral("PmFlatBtnHelp"));
  help.SetHelpPage(QStringLiteral("Haichi.mht"));
  int clicks = 0;
  QObject::connect(&plain, &forms::FlatButton::Click, [&] { ++clicks; });
  EXPECT_EQ(plain.text(), QStringLiteral("解説"));
  plain.click();
  help.click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("Haichi.mht")}));
  // The opener holds a reference to opened and must go before that vector does.
  forms::SetHelpOpener({});
}

TEST(SectionList, EditsGoIntoTheFrameShownAndNotEnteredShowsBlank) {
  auto frame = std::make_shared<forms::SectionFrame>();
  for (int i = 1; i <= 3; ++i) {
    forms::SectionItem s;
    // The rows get b = 400, 500, 600 and h = 500, 600, 700; later checks rely on these numbers.
    s.b = 300 + 100 * i;
    s.h = 400 + 100 * i;
    s.d = 330 + 100 * i;
    s.TekkinIndexMin = 2;
    s.TekkinIndexMax = 4;
    frame->Add(s);
  }
  // -1e38 marks a float that was not entered. The table shows it as a blank cell, not as a number.
  frame->Item(2).HaitiLen = -1e38f;
  frame->MinKaburi = 40;
  forms::SectionListControl ctl(nullptr, QStringLiteral("UCtrlDanmenTable"));
  // The names are split at tabs and counted from one, so index 2 shows as D13 and choosing D22
  // stores 5.
  ctl.SetTekkinNameList(QStringLiteral("D10\tD13\tD16\tD19\tD22"));
  ctl.SetHaitiLenMode(0);
  ctl.ShowFrame(frame);
  QTableWidget* t = ctl.Table();
  ASSERT_EQ(t->rowCount(), 3);
  EXPECT_EQ(t->item(0, forms::SectionListControl::colB)->text(), QStringLiteral("400"));
  EXPECT_EQ(t->item(1, forms::SectionListControl::colHaitiLen)->text(), QString());
  EXPECT_EQ(t->item(0, forms::SectionListControl::colIndexMin)->text(), QStringLiteral("D13"));

  // EditCell and the frame count rows from one, while the Qt table counts from zero: row 3 here is
  // Item(3), but t->item(2, ...).
  ctl.EditCell(3, forms::SectionListControl::colB, QStringLiteral("650"));
  EXPECT_EQ(frame->Item(3).b, 650);
  EXPECT_EQ(frame->Item(2).b, 500);
  ctl.EditCell(1, forms::SectionListControl::colIndexMax, QStringLiteral("D22"));
  EXPECT_EQ(frame->Item(1).TekkinIndexMax, 5);
  // An emptied cell stores the field's own mark for not entered: -32768 for this count, INT32_MIN
  // for the height below.
  ctl.EditCell(1, forms::SectionListControl::colMaxNum, QString());
  EXPECT_EQ(frame->Item(1).TekkinMaxNum, -32768);
  ctl.EditCell(2, forms::SectionListControl::colH, QString());
  EXPECT_EQ(frame->Item(2).h, INT32_MIN);

  // Single selection: one check at most, and it is the chosen row.
  ctl.SetIsSingleSelect(true);
  ctl.EditCell(1, forms::SectionListControl::colSelect, QStringLiteral("1"));
  ctl.EditCell(3, forms::SectionListControl::colSelect, QStringLiteral("1"));
  EXPECT_FALSE(frame->Item(1).IsSelect);
  EXPECT_TRUE(frame->Item(3).IsSelect);
  EXPECT_EQ(ctl.ChosenRow(), 3);

  // Not editable: sizes stay, check marks still work.
  ctl.SetIsEdit(false);
  ctl.SetIsSingleSelect(false);
  // The edit is ignored, so b keeps the 300 + 100 * 1 = 400 it was built with.
  ctl.EditCell(1, forms::SectionListControl::colB, QStringLiteral("999"));
  EXPECT_EQ(frame->Item(1).b, 400);
  ctl.EditCell(1, forms::SectionListControl::colSelect, QStringLiteral("1"));
  EXPECT_TRUE(frame->Item(1).IsSelect);
  // With single selection off, checking row 1 no longer clears the check that row 3 already had.
  EXPECT_TRUE(frame->Item(3).IsSelect);
}

TEST(SectionList, CollectionsCountFromOne) {
  forms::SectionFrameCollection frames;
  frames.Add(std::make_shared<forms::SectionFrame>());
  EXPECT_EQ(frames.Count(), 1);
  EXPECT_NE(frames.Item(1), nullptr);
  // An index past the end raises an error instead of giving a null pointer, and so does index 1 of
  // an empty frame.
  EXPECT_THROW(frames.Item(2), vb::VbError);
  EXPECT_THROW(frames.Item(1)->Item(1), vb::VbError);
}

TEST(Twips, FifteenTwipsPerPixel) {
  // Conversion rounds to the nearest pixel: 9030 / 15 is exactly 602, 7 / 15 = 0.47 gives 0, and 8
  // / 15 = 0.53 gives 1, with the sign mirrored for -8.
  EXPECT_EQ(forms::TwipsToPixels(9030), 602);
  EXPECT_EQ(forms::TwipsToPixels(7), 0);
  EXPECT_EQ(forms::TwipsToPixels(8), 1);
  EXPECT_EQ(forms::TwipsToPixels(-8), -1);
  EXPECT_EQ(forms::PixelsToTwips(602), 9030);
  // The ends of the Long range: 2147483647 / 15 = 143165576.47 and
  // -2147483648 / 15 = -143165576.53, rounded half away from zero.
  EXPECT_EQ(forms::TwipsToPixels(2147483647), 143165576);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
  // have a wider type.
  EXPECT_EQ(forms::TwipsToPixels(-2147483647 - 1), -143165577);
}

TEST(Colors, LongsAndSystemColours) {
  // Red sits in the lowest byte, the reverse of the usual RRGGBB order; so 0x12, 0x34, 0x56 below
  // comes back as 0x563412. A value with the top bit set names a system colour, and 0x7F000000 is
  // neither kind and gives an invalid colour.
  EXPECT_EQ(forms::OleColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(forms::OleColor(static_cast<int32_t>(0x8000000Fu)), QColor(212, 208, 200));
  EXPECT_FALSE(forms::OleColor(0x7F000000).isValid());
  EXPECT_EQ(forms::ToOleColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Render, WindowsFontsResolveToJapaneseFonts) {
  forms::InstallJapaneseFonts();
  // QFontInfo tells which font is really used, whereas QFont would only repeat the name asked for.
  // The IPA fonts must therefore be available where the test runs.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family(), QStringLiteral("IPAMincho"));
}

TEST(Render, WidgetToPng) {
  QTemporaryDir dir;
  QWidget w;
  w.resize(120, 40);
  auto* l = new QLabel(QStringLiteral("配置条件"), &w);
  l->move(5, 5);
  const QString path = dir.filePath(QStringLiteral("w.png"));
  // The widget is drawn without being shown, and the picture takes its size, 120 by 40.
  ASSERT_TRUE(forms::RenderToPng(&w, path));
  QImage img(path);
  EXPECT_EQ(img.size(), QSize(120, 40));
  EXPECT_FALSE(w.isVisible());
}

TEST(Window, ControlPositionsInTwips) {
  QWidget w;
  auto* c = new QWidget(&w);
  forms::MoveTwips(c, 1500, 300);
  forms::ResizeTwips(c, 9030, 990);
  // At 15 twips per pixel: 1500 gives 100, 300 gives 20, 9030 gives 602 and 990 gives 66. All are
  // multiples of 15, so reading them back in twips loses nothing.
  EXPECT_EQ(c->geometry(), QRect(100, 20, 602, 66));
  EXPECT_EQ(forms::LeftTwips(c), 1500);
  EXPECT_EQ(forms::TopTwips(c), 300);
  EXPECT_EQ(forms::WidthTwips(c), 9030);
  EXPECT_EQ(forms::HeightTwips(c), 990);
}

TEST(ImageList, PicturesCountFromOne) {
  forms::ImageList list;
  QPixmap a(4, 4), b(8, 8);
  a.fill(Qt::red);
  b.fill(Qt::blue);
  EXPECT_EQ(list.Add(a), 1);
  EXPECT_EQ(list.Add(b, QStringLiteral("tilted")), 2);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.ListImage(2).size(), QSize(8, 8));
  EXPECT_EQ(list.ListImage(QStringLiteral("tilted")).size(), QSize(8, 8));
  // Unlike the section collections, a wrong index or an unknown key gives a null picture and
  // raises nothing.
  EXPECT_TRUE(list.ListImage(0).isNull());
  EXPECT_TRUE(list.ListImage(3).isNull());
  EXPECT_TRUE(list.ListImage(QStringLiteral("none")).isNull());
}

TEST(SectionList, ModesChooseTheColumnsShown) {
  using C = forms::SectionListControl;
  forms::SectionListControl ctl;
  auto frame = std::make_shared<forms::SectionFrame>();
  frame->Add(forms::SectionItem{});
  ctl.ShowFrame(frame);
  QTableWidget* t = ctl.Table();
  struct Case {
    int haitiLenMode;
    bool beam;
    bool stirrups;
    bool lenShown, coverShown, dShown, stirrupShown;
  } cases[] = {
      {0, true, true, true, false, true, true},
      {1, true, false, false, true, true, false},
      {-1, false, true, false, false, false, true},
  };
  // Mode 0 shows the length column, mode 1 the cover column and -1 neither. The D column follows
  // beam mode and the stirrup column follows switch 4. One control goes through all the cases, so
  // each setting must also undo the one before it.
  for (const Case& c : cases) {
    ctl.SetHaitiLenMode(c.haitiLenMode);
    ctl.SetBeamMode(c.beam);
    ctl.SetDisplaySwitch(4, c.stirrups);
    EXPECT_EQ(!t->isColumnHidden(C::colHaitiLen), c.lenShown) << c.haitiLenMode;
    EXPECT_EQ(!t->isColumnHidden(C::colShinKaburi), c.coverShown) << c.haitiLenMode;
    EXPECT_EQ(!t->isColumnHidden(C::colD), c.dShown) << c.haitiLenMode;
    EXPECT_EQ(!t->isColumnHidden(C::colStirrupNum), c.stirrupShown) << c.haitiLenMode;
  }
  // The last case left switch 4 on; switch 5 was not touched and reads off.
  EXPECT_TRUE(ctl.DisplaySwitch(4));
  EXPECT_FALSE(ctl.DisplaySwitch(5));
}

TEST(SectionList, CommonValuesAreEditedInTheFrame) {
  forms::SectionListControl ctl;
  auto frame = std::make_shared<forms::SectionFrame>();
  frame->MinKaburi = 40;
  ctl.ShowFrame(frame);
  auto* box = ctl.findChild<forms::NumberBox*>(QStringLiteral("imnSuiheiAki"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsNull());  // -1e38 shows empty
  // The typed value must reach the frame through the control and change that one field only.
  box->UserEnter(QStringLiteral("25"));
  EXPECT_EQ(frame->SuiheiAki, 25.0f);
  EXPECT_EQ(frame->MinKaburi, 40.0f);
  EXPECT_EQ(frame->StirrupMarume, -1e38f);  // still not entered
}

// Where an open or save dialog starts when its caller names no folder: the
// open project's folder, else the user's documents, never the folder the
// program was started in.
TEST(FileDialogs, DialogsStartInTheProjectsFolderElseTheDocuments) {
  QTemporaryDir project, other;
  ASSERT_TRUE(project.isValid() && other.isValid());
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be named by the system and yet not exist; then the home folder takes
  // its place.
  const QString fallback = QFileInfo(docs).isDir() ? docs : QDir::homePath();
  forms::FileDialogRequest r;
  EXPECT_EQ(forms::StartFolderFor(r), fallback);
  forms::SetProjectFolder([&] { return project.path(); });
  EXPECT_EQ(forms::StartFolderFor(r), project.path());
  r.fileName = QStringLiteral("計算書.docx");  // a bare name proposes no folder
  EXPECT_EQ(forms::StartFolderFor(r), project.path());
  // The first source that names a folder wins: initDir, then the folder of a full fileName, then
  // the project's folder, then the fallback. So this path beats the project, and initDir below
  // beats this path.
  r.fileName = other.filePath(QStringLiteral("計算書.docx"));
  EXPECT_EQ(forms::StartFolderFor(r), other.path());
  r.initDir = project.path();
  EXPECT_EQ(forms::StartFolderFor(r), project.path());
  forms::SetProjectFolder([] { return QString(); });  // no project open
  EXPECT_EQ(forms::StartFolderFor(forms::FileDialogRequest{}), fallback);
  // The hook may not outlive the temporary folder that the test's lambda refers to.
  forms::SetProjectFolder({});
}

// Printing to a file proposes the document's name in the folder the file
// dialogs start in, not in the folder the program was started from.
TEST(PrintDialogs, PrintingToAFileProposesTheProjectsFolder) {
  QTemporaryDir project;
  ASSERT_TRUE(project.isValid());
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString fallback = QFileInfo(docs).isDir() ? docs : QDir::homePath();
  EXPECT_EQ(forms::PrintFileProposal(QStringLiteral("報告書")), QDir(fallback).filePath(QStringLiteral("報告書.pdf")));
  forms::SetProjectFolder([&] { return project.path(); });
  // The document name is made into a file name: an empty one becomes print, an .rdf ending is
  // replaced, the part up to a slash is dropped and a colon turns into an underscore, so a/b:c
  // gives b_c.pdf.
  const std::pair<const char*, const char*> names[] = {
      {"アンカーの設計計算報告書", "アンカーの設計計算報告書.pdf"}, {"", "print.pdf"}, {"一覧.rdf", "一覧.pdf"}, {"a/b:c", "b_c.pdf"}};
  for (const auto& [doc, file] : names)
    EXPECT_EQ(forms::PrintFileProposal(QString::fromUtf8(doc)), project.filePath(QString::fromUtf8(file))) << doc;

  // The dialog is handed the proposal while its printer names no file.
  namespace ft = forms::testing;
  auto printer = print::NewPrinter();
  printer->setDocName(QStringLiteral("報告書"));
  ft::ResetPrintDialog();
  // The scripted answer is a cancel, hence the false result; the request is recorded all the same.
  ft::ScriptPrintDialog({std::nullopt});
  EXPECT_FALSE(forms::ShowPrintDialog(nullptr, *printer, 1, 2, 1, 2));
  ASSERT_EQ(ft::ShownPrintDialogs().size(), 1u);
  EXPECT_EQ(ft::ShownPrintDialogs()[0].fileProposal, project.filePath(QStringLiteral("報告書.pdf")));
  ft::ResetPrintDialog();

  // The toolkit's dialog shows it in its file field.
  QString shown;
  // ExecDialog does not return until the dialog closes, so the look at its field has to be queued
  // beforehand and runs inside the dialog's own event loop. Without the reject the test would wait
  // for ever.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
        if (auto* f = d->findChild<QLineEdit*>(QStringLiteral("filename"))) shown = f->text();
        d->reject();
      }
  });
  const QString proposal = forms::PrintFileProposal(printer->docName());
  EXPECT_FALSE(print::Module().ExecDialog(nullptr, *printer, 1, 2, 1, 2, proposal));
  EXPECT_EQ(shown, proposal);
  forms::SetProjectFolder({});
}
