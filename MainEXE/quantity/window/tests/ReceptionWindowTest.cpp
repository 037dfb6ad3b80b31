// The quantity window receiving from ZEMRA5 through a real local slot, and
// its web button, headless through the named controls.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MainEXE/interchange/zemra/PmByteStream.h"
#include "MainEXE/interchange/zemra/clsMailslot.h"
#include "MainEXE/quantity/core/SuuryouReception.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Utf8.h"

namespace {
namespace reception_window_test {

using namespace suuryouwin;
namespace ft = forms::testing;

namespace {

// Stands in for the real catalogue with fixed lists, whatever indexes it is asked with. The names
// are the ones kFile uses, so a received name can be found in the combo boxes; 15.2mm and E5-2 are
// second entries, so a window that merely stayed on the first entry would fail the checks.
class FakeCatalogue : public suuryou::ICatalogue {
 public:
  std::vector<suuryoucat::ListItem> Kouzai() override { return {{"PC鋼より線", 1}}; }
  std::vector<suuryoucat::ListItem> Kouhou(int16_t) override { return {{"標準型A", 1}}; }
  suuryoucat::KikakuList Kikaku(int16_t, int16_t) override { return {true, {{"12.7mm", 0}, {"15.2mm", 1}}}; }
  std::vector<suuryoucat::ListItem> Yobina(int16_t, int16_t, int16_t) override {
    return {{"E5-1", 0}, {"E5-2", 1}, {"E5-3", 2}};
  }
  suuryoucat::TendonQuantity Quantity(int16_t, int16_t, int16_t, int16_t, int16_t) override { return {}; }
};

// The text declares shift_jis, so SetUp converts it with vb::ToCP932 before writing it. The two
// SURYOU_LIST rows fill different length elements on purpose: the first has NENSEIDO_SASHITUDO and
// NANGAN, the second REKISHITUDO and KOUGAN, so the total in column 3 is checked through different
// columns.
const char* const kFile =
    "<?xml version=\"1.0\" encoding=\"shift_jis\"?><PLIMO_APP_COMMON_DATASTRUCTURE>"
    "<ANCINFO><KOUZAI>PC鋼より線</KOUZAI><KOUHOU>標準型A</KOUHOU><KIKAKU>15.2mm</KIKAKU><YOBINA>E5-2</YOBINA>"
    "<YOTYOU>1.25</YOTYOU><ANCTAITYOU>4.5</ANCTAITYOU><KAJYUU>412.5</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI></ANCINFO>"
    "<SURYOU_LIST><ANCTYPE>10.25m タイプ</ANCTYPE><ANCNUM>6</ANCNUM><HANRYOKUATUSA>0.5</HANRYOKUATUSA>"
    "<NENSEIDO_SASHITUDO>3.0</NENSEIDO_SASHITUDO><NANGAN>5.5</NANGAN></SURYOU_LIST>"
    "<SURYOU_LIST><ANCTYPE>7.75m タイプ</ANCTYPE><ANCNUM>4</ANCNUM><HANRYOKUATUSA>0.5</HANRYOKUATUSA>"
    "<REKISHITUDO>2.0</REKISHITUDO><KOUGAN>4.0</KOUGAN></SURYOU_LIST>"
    "</PLIMO_APP_COMMON_DATASTRUCTURE>";


// Runs the event loop until done() or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  // The window's timer ticks only while events are processed, so a plain sleep would never see the
  // slot open or a message arrive. The condition is tested before the clock, so one that is
  // already true returns at once.
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// Each test gets its own temporary folder, which holds the sent file and serves as
// XDG_RUNTIME_DIR. The variable has to be set before a window or a probe touches the slot.
class ReceptionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    setenv("XDG_RUNTIME_DIR", dir_.Str().c_str(), 1);
    file_ = dir_.Str() + "/tmpZE5.XML";
    testsupport::WriteAll(file_, vb::ToCP932(kFile));
    // ShowForm builds its window itself, so the fake reaches it through this factory. Tests that
    // construct the window directly pass the fake to the constructor instead.
    frmSuuryouJyouken::SetCatalogueFactory([] { return std::make_unique<FakeCatalogue>(); });
  }
  void TearDown() override {
    frmSuuryouJyouken::SetCatalogueFactory({});
    ft::ResetMsgBox();
    ft::ResetModal();
    unsetenv("XDG_RUNTIME_DIR");
  }
  // The message is two strings in a fixed order, the sender's name and then the path of the file.
  // A failed ASSERT leaves only this function, so the calling test goes on and fails at its next
  // wait.
  static void Send(const std::string& path) {
    PmByteStream s;
    s.SetSize(2048);
    s.AddString("ZEMRA5");
    s.AddString(path);
    const auto m = s.GetByteArray();
    ASSERT_TRUE(clsMailslot::SendData(suuryou::ZemraSlotName(), m, static_cast<int32_t>(m.size())));
  }
  // The slot is created by the first tick after the window shows.
  static bool SlotHeld() {
    // Opening succeeds only when nobody holds the name, so failure means that a window has it. The
    // probe is a local, gone before the event loop runs again, so the window's tick does not meet
    // it.
    clsMailslot probe;
    return !probe.SlotOpen(suuryou::ZemraSlotName());
  }
  testsupport::TempDir dir_;
  std::string file_;
};

}  // namespace

TEST_F(ReceptionWindowTest, AFileSentByZemra5FillsTheOpenWindow) {
  frmSuuryouJyouken w(nullptr, std::make_unique<FakeCatalogue>());
  w.Begin(CDataSuuryouJyouken());
  EXPECT_FALSE(SlotHeld());  // not before the window shows
  w.show();
  ASSERT_TRUE(WaitFor(SlotHeld));
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 100);
  EXPECT_TRUE(w.txtMessage->isHidden());
  EXPECT_EQ(w.txtMessage->text(), "");

  Send(file_);
  // The row count is the sign that the file has been read; the fields are compared only after it.
  ASSERT_TRUE(WaitFor([&] { return w.SprdAnchorInf->MaxRows() == 2; }));
  EXPECT_EQ(w.CmbKouzai->currentText(), Q("PC鋼より線"));
  EXPECT_EQ(w.CmbKikaku->currentText(), "15.2mm");
  EXPECT_EQ(w.CmbYobina->currentText(), "E5-2");
  EXPECT_EQ(w.imNYotyou->Text(), "1.250");
  EXPECT_EQ(w.imNLa->Text(), "4.5");
  EXPECT_EQ(w.imNTd->Text(), "412.5");
  EXPECT_EQ(w.imNSakukoukei->Text(), "115");
  forms::Grid& g = *w.SprdAnchorInf;
  EXPECT_EQ(g.GetText(1, 1), "10.25m タイプ");
  EXPECT_EQ(g.GetText(2, 1), "6");
  EXPECT_EQ(g.GetText(8, 1), "3.0");
  EXPECT_EQ(g.GetText(11, 1), "5.5");
  EXPECT_EQ(g.GetText(7, 1), "8.5");    // 3.0 + 5.5
  EXPECT_EQ(g.GetText(3, 1), "10.25");  // 0.5 + 8.5 + 1.25
  EXPECT_EQ(g.GetText(3, 2), "7.75");   // 0.5 + 2.0 + 4.0 + 1.25
  // The sum of the two ANCNUM values, 6 + 4.
  EXPECT_EQ(w.LblSouHonsuu->text(), "10");
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_TRUE(testsupport::RenderPicture(&w, "frmSuuryouJyouken_received.png"));

  // A path that names no file: the two-line message, nothing changes.
  ft::ScriptMsgBox({0});
  // A hand-made edit in row 2 works as a marker: had the failed transfer reloaded or cleared the
  // grid, this text would be gone.
  g.SetText(1, 2, "手で変えた名前");
  Send(dir_.Str() + "/none.xml");
  // The scripted answer is used up when the box appears, so a pending count of 0 tells that the
  // message was shown.
  ASSERT_TRUE(WaitFor([] { return ft::PendingMsgBoxAnswers() == 0; }));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            Q("ZEMRA5からのデータ転送に失敗しました。\nもう一度、ZEMRA5からデータ転送を行うか、KORVELを再起動してからデータ"
              "転送を行ってください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbInformation);
  EXPECT_EQ(g.GetText(1, 2), "手で変えた名前");

  w.hide();  // unloading lets the slot go
  EXPECT_FALSE(SlotHeld());
}

TEST_F(ReceptionWindowTest, OkHandsTheReceivedRowsBackAndCancelDoesNot) {
  for (const char* button : {"CmdCancel", "cmdOK"}) {
    auto data = std::make_shared<CDataSuuryouJyouken>();
    data->AnctyouList->AddNew()->AncName = "元の行";
    // The second pointer keeps the old object alive, so comparing addresses after ShowForm tells
    // whether the caller's data was replaced or left alone.
    const auto before = data;
    // This must be registered before ShowForm, which blocks in the modal window; the steps run
    // while that window is open and end by clicking the button.
    ft::OnNextModal([&](QWidget* d) {
      auto* w = static_cast<frmSuuryouJyouken*>(d);
      ASSERT_TRUE(WaitFor(SlotHeld));
      Send(file_);
      ASSERT_TRUE(WaitFor([&] { return w->SprdAnchorInf->MaxRows() == 2; }));
      ft::Click(d, button);
    });
    frmSuuryouJyouken::ShowForm(data);
    if (std::string(button) == "cmdOK") {
      ASSERT_NE(data, before);
      ASSERT_EQ(data->AnctyouList->count(), 2);
      // Items count from 1, so item(2) is the last received row.
      EXPECT_EQ(data->AnctyouList->item(2)->AncName, "7.75m タイプ");
      EXPECT_EQ(data->yotyou, 1.25);
    } else {
      EXPECT_EQ(data, before);
      ASSERT_EQ(data->AnctyouList->count(), 1);
      EXPECT_EQ(data->AnctyouList->item(1)->AncName, "元の行");
    }
    // The slot must be free after either button, as the second pass opens a new window that needs
    // it.
    EXPECT_FALSE(SlotHeld()) << button;
  }
}

TEST_F(ReceptionWindowTest, ASecondWindowCannotReceiveAndSaysSo) {
  clsMailslot other;
  ASSERT_TRUE(other.SlotOpen(suuryou::ZemraSlotName()));
  frmSuuryouJyouken w(nullptr, std::make_unique<FakeCatalogue>());
  w.Begin(CDataSuuryouJyouken());
  w.show();
  ASSERT_TRUE(WaitFor([&] { return !w.txtMessage->text().isEmpty(); }));
  EXPECT_EQ(w.txtMessage->text(), Q("[ZEMRA5からの受信不可]"));
  // Opening another name makes this holder give up the first one. The window keeps trying on its
  // timer, so it takes the slot and clears its notice without being reopened.
  ASSERT_TRUE(other.SlotOpen("\\\\.\\mailslot\\SOMEWHERE_ELSE"));
  ASSERT_TRUE(WaitFor([&] { return w.txtMessage->text().isEmpty(); }));
}

TEST_F(ReceptionWindowTest, TheWebButtonOpensOnlyAPlainWebAddress) {
  testsupport::TestProgramFolder folder;
  // The program path is static and outlives the test, so it is put back at the end. The loop uses
  // EXPECT and not ASSERT, so a failing case still reaches that line.
  const std::string saved = clsFrmOut::MainEXEPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  struct Case {
    const char* line;  // the [WebPage] entry, "" for none
    const char* opens;  // "" = greyed
  };
  const Case cases[] = {
      {"", ""},
      {"Suuryou=https://example.com/suuryou", "https://example.com/suuryou"},
      {"Suuryou=http://example.com/a?b=1", "http://example.com/a?b=1"},
      {"Suuryou=file:///etc/passwd", ""},
      {"Suuryou=https://example.com/a b", ""},
      {"Suuryou=javascript:alert(1)", ""},
      {"Ijikanri=https://example.com/other", ""},  // another button's page
  };
  for (const Case& c : cases) {
    // The stream is a temporary that closes at the end of this statement, so the entry is on disk
    // before the window is built. Each case needs a new window, because the button's state is
    // checked straight after construction.
    std::ofstream(folder.Path() / "Sorvant" / "Sorvant.ini") << "[WebPage]\r\n" << c.line << "\r\n";
    frmSuuryouJyouken w(nullptr, std::make_unique<FakeCatalogue>());
    forms::FlatButton* b = w.PmFlatBtnSuuryouWeb;
    EXPECT_EQ(b->text(), Q("数量計算について"));
    if (!*c.opens) {
      EXPECT_FALSE(b->isEnabled()) << c.line;
      EXPECT_EQ(b->toolTip(), Q("この機能はまだ利用できません。")) << c.line;
      continue;
    }
    EXPECT_TRUE(b->isEnabled()) << c.line;
    EXPECT_EQ(forms::testing::ClickForHelpPage(b), Q(c.opens)) << c.line;
  }
  clsFrmOut::SetMainEXEPath(saved);
}

}  // namespace reception_window_test
}  // namespace
