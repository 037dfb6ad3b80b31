// The toolkit's least main window, the bound of the whole-process start-up:
// an application object, one main window with a menu bar (one menu of one
// item, as the main window's bar has menus) and a line of text shown, and
// the end as Korvel18's KORVEL18_SMOKE_QUIT=shown ends (once the window is
// exposed, which paints it). With --japanese the menu and the line are
// Japanese, as every window of Korvel18 is: the toolkit then also looks up
// and draws a face with the Japanese glyphs, which no Japanese window avoids.
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const bool japanese = argc > 1 && std::strcmp(argv[1], "--japanese") == 0;
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("least");
  // Without the bar the bound would leave out what any window with a menu
  // pays at its first show (the bar's extension button reads its icon).
  if (japanese) {
    w.menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"))->addAction(QString::fromUtf8("終了(&X)"));
    w.setCentralWidget(new QLabel(QString::fromUtf8("グラウンドアンカー設計")));
  } else {
    w.menuBar()->addMenu("File")->addAction("Quit");
    w.setCentralWidget(new QLabel("least"));
  }
  w.resize(800, 600);
  w.show();
  QTimer::singleShot(0, &w, [&w] {
    // The platform tells the window it is exposed after the show, and the
    // window paints then: a repaint before that paints nothing.
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fflush(stdout);
    std::_Exit(0);
  });
  return app.exec();
}
