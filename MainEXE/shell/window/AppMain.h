// The entry point of the executable: run mode, splash, component set-up,
// restore of missing data files, anchor database load, project defaults,
// then the main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QString;
class QStyle;
class QWidget;

namespace shellwin {

class frmMainMenu;

// Shows the splash window, painted, and returns it; start-up closes it.
std::unique_ptr<QLabel> ShowSplash();

// The executable's style: the toolkit's own, but for the icons of the menu
// bars' and toolbars' extension buttons, which it reads at their first use
// (they show only when a bar does not fit: read at once, the first icon
// read loads every image-format plugin).
QStyle* NewApplicationStyle();

// The key under which the toolkit's QPixmap(path) keeps the picture of
// the file at path in the pixmap cache.
QString PixmapFileKey(const QString& path);

// Where style is (over) the toolkit's Fusion style, reads the picture its
// group boxes' frames are drawn from into the pixmap cache, where the
// style's own read of it finds it: that read, the first of an image in the
// process, would load every image-format plugin to ask each about a PNG,
// a format the toolkit reads itself. False where nothing was put there.
bool PutGroupBoxFrameAhead(const QStyle* style);

// What start-up made; the window lives until the event loop ends.
struct StartResult {
  int exitCode = 0;  // used when neither window is made: the program ends at once
  std::unique_ptr<frmMainMenu> window;
  // The hidden server window of the DDE server mode (no main window then).
  std::unique_ptr<QWidget> serverWindow;
};

// Runs the start-up of Main over the arguments after the program name. A
// QApplication must exist. Missing master files or a database that cannot
// be loaded end start-up with a message and exit code 1.
StartResult StartUp(const std::vector<std::string>& args);

// Shows a start-up failure: a message box, and stderr when there is no
// screen to show it on.
void ReportStartupFailure(const std::string& text);

// Main: StartUp, then the event loop. Environment for tests only:
// KORVEL18_SMOKE_PNG=<file> renders the main window there once shown;
// KORVEL18_SMOKE_QUIT=1 quits through the window's own closing sequence
// (its question answered Yes) as soon as it is shown;
// KORVEL18_TEST_SCRIPT=<file> answers the modal windows of the DDE server
// mode (MainEXE/interchange/dde/window/DdeTestScript.h), logging to
// KORVEL18_TEST_LOG.
int Main(int argc, char** argv);

}  // namespace shellwin
