// Entry point of the window tests: one QApplication, headless, set up as the
// program sets up its own (Japanese standard texts, the UI font), on a screen
// of the size the windows are laid out for. Every window a test shows must
// lie inside that screen's available area, as it is placed and as it stood
// last while shown.
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/forms/Application.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Window.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestFolder.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// A case that forks (to give up root's rights, to survive a damaged file)
// goes on in the child with only the forking thread. Qt's raster painting
// hands large fills to the global thread pool and waits for them: in the
// child the pool still counts its idle threads of the parent, hands them
// the fill and waits forever. The pool's threads end before each fork; the
// child (and the parent after it) starts new ones as it needs them.
void EndPoolThreadsBeforeFork() {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool && !pool->contains(QThread::currentThread())) pool->waitForDone();
}

// Each case starts as in a process of its own: message boxes of the code
// without windows not routed to the window layer (as the program runs
// headless), and no scripted answer, file or printer choice or hook on the
// next modal window left over from the case before.
class FreshCase : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    msgbox::SetHandler({});
    forms::testing::ResetMsgBox();
    forms::testing::ResetFileDialog();
    forms::testing::ResetModal();
    forms::testing::ResetPrintDialog();
  }
};

}  // namespace

int main(int argc, char** argv) {
  pthread_atfork(EndPoolThreadsBeforeFork, nullptr, nullptr);
  // The offscreen platform's own screen is 800 x 600; it takes others from a
  // file named in the platform argument.
  testsupport::TempDir scratch;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || std::string(platform) == "offscreen") {
    const std::filesystem::path screen = scratch.Path() / "screen.json";
    std::ofstream(screen) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
  }
  // Qt's file dialogs keep their folders in the user's configuration: a test
  // must neither read the user's nor change it.
  const std::filesystem::path config = scratch.Path() / "config";
  std::filesystem::create_directories(config);
  setenv("XDG_CONFIG_HOME", config.string().c_str(), 1);
  // Threads without GLib's event loop: a thread the toolkit starts in a
  // forked child (a pool thread for a large fill) makes its event loop
  // first, and GLib's allocator lock may have been held by a thread of the
  // parent at the fork, which leaves the child waiting forever.
  setenv("QT_NO_GLIB", "1", 1);
  int rc = 0;
  {
    QApplication app(argc, argv);
    forms::SetUpApplication();
    forms::testing::OnWindowShown([](const forms::testing::ShownWindow& w) {
      if (!w.Inside())
        ADD_FAILURE() << "window " << w.name.toStdString() << " lies outside the screen's available area "
                      << (w.hiding ? "as it hides: " : "as it is shown: ")
                      << w.frame.x() << "," << w.frame.y() << " " << w.frame.width() << "x" << w.frame.height()
                      << " in " << w.area.width() << "x" << w.area.height();
    });
    testing::InitGoogleTest(&argc, argv);
    testsupport::RunCasesInTheirFolders();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshCase);
    rc = RUN_ALL_TESTS();
  }
  return rc;
}
