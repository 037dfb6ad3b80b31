#include "MainEXE/shell/window/AppMain.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QIconEngine>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProxyStyle>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/startup/DefaultFiles.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/startup/StartupSettings.h"
#include "MainEXE/shell/window/ComponentSteps.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/frmSort.h"
#include "MainEXE/shell/window/ProductPicture.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/terrain/TerrainData.h"
#include "MainEXE/interchange/dde/basDDEmodule.h"
#include "MainEXE/interchange/dde/window/DdeTestScript.h"
#include "MainEXE/interchange/dde/window/frmDDEForm.h"
#include "MainEXE/interchange/zemra/SuuryouXml.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/forms/Application.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/system/Beside.h"
#include "platform/system/system.h"
#include "reaction/facade/clsHanryoku.h"

namespace shellwin {

// The splash window: 7500 x 6000 twips, centred, no caption, not in the
// taskbar; painted before the start-up work that follows lets no events run.
std::unique_ptr<QLabel> ShowSplash() {
  auto s = std::make_unique<QLabel>();
  s->setObjectName("frmSplash");
  s->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool);
  s->setFixedSize(forms::TwipsToPixels(7500), forms::TwipsToPixels(6000));
  s->setAlignment(Qt::AlignCenter);
  // Its colours and font set on it: a style sheet would make the toolkit
  // parse it and draw the splash through a style of its own.
  QPalette colours = s->palette();
  colours.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf2));
  colours.setColor(QPalette::WindowText, QColor(0x22, 0x33, 0x44));
  s->setPalette(colours);
  QFont font = s->font();
  font.setPixelSize(26);
  font.setBold(true);
  s->setFont(font);
  // Where the face has every glyph of its text, drawn without fallbacks:
  // the splash then asks the font database for no fallback list, and
  // shows sooner; the window's are asked for while the components load
  // (frmMainMenu::DrawAhead).
  SetFixedText(s.get(), QString::fromUtf8("KORVEL\nVersion 18\n\nグラウンドアンカー工"));
  if (QScreen* sc = QGuiApplication::primaryScreen()) {
    const QRect r = sc->availableGeometry();
    s->move(r.center() - QPoint(s->width() / 2, s->height() / 2));
  }
  forms::ShowPainted(s.get());
  return s;
}

namespace {

// The style's icon, read from the style only when it is first drawn or
// measured. The icon files are read through the image readers, and the
// first read of a file consults every image-format plugin, which loads
// them all; the menu bar's extension button, shown only when the bar
// does not fit its window, would do that at every start.
class IconOnFirstUse : public QIconEngine {
 public:
  IconOnFirstUse(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
    Icon().paint(p, r, Qt::AlignCenter, m, s);
  }
  QSize actualSize(const QSize& size, QIcon::Mode m, QIcon::State s) override { return Icon().actualSize(size, m, s); }
  QPixmap pixmap(const QSize& size, QIcon::Mode m, QIcon::State s) override { return Icon().pixmap(size, m, s); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode m, QIcon::State s, qreal scale) override {
    return Icon().pixmap(size, scale, m, s);
  }
  QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override { return Icon().availableSizes(m, s); }
  // The style's own icon for these buttons is never empty; asked before
  // it is drawn, the answer must not read it.
  bool isNull() override { return icon_ ? icon_->isNull() : style_.isNull(); }
  QString key() const override { return QStringLiteral("KorvelIconOnFirstUse"); }
  QIconEngine* clone() const override {
    auto* c = new IconOnFirstUse(style_, which_);
    c->icon_ = icon_;
    return c;
  }

 private:
  QIcon& Icon() {
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
    return *icon_;
  }
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

// The application's style, which hands out the extension buttons' icons
// (of menu bars and toolbars) as icons read at their first use.
class ExtensionIconsOnFirstUse : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new IconOnFirstUse(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

QStyle* NewApplicationStyle() { return new ExtensionIconsOnFirstUse; }

namespace {

// The bytes of v as the toolkit writes them into its pixmap keys: in
// memory order, the low digit of each byte first.
template <class T>
QString KeyHex(T v) {
  static const char digits[] = "0123456789abcdef";
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  QString out;
  for (size_t i = 0; i < sizeof(T); ++i) {
    out += QLatin1Char(digits[b[i] & 0xf]);
    out += QLatin1Char(digits[b[i] >> 4]);
  }
  return out;
}

}  // namespace

QString PixmapFileKey(const QString& path) {
  const QFileInfo info(path);
  return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
         KeyHex(static_cast<uint>(info.lastModified().toSecsSinceEpoch())) +
         KeyHex(static_cast<quint64>(info.size())) + KeyHex(0u);  // a pixmap, not a bitmap
}

bool PutGroupBoxFrameAhead(const QStyle* style) {
  auto* proxy = qobject_cast<const QProxyStyle*>(style);
  const QStyle* own = proxy ? proxy->baseStyle() : style;
  if (!own || own->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;
  const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  const QString key = PixmapFileKey(path);
  QPixmap kept;
  if (QPixmapCache::find(key, &kept)) return true;
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  return QPixmapCache::insert(key, QPixmap::fromImage(image));
}

namespace {

// The fonts offered for printing: the system's font families.
std::vector<std::string> PrinterFonts() {
  std::vector<std::string> out;
  for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
  return out;
}

}  // namespace

namespace {

// What of the restoring of the master copies ends the program: all but the
// cost files, which the calculations ask about where they are needed and go
// on without cost results.
std::vector<std::string> FatalProblems(const mdlMain::RestoreResult& restore) {
  std::vector<std::string> fatal;
  for (const std::string& p : restore.problems)
    if (p.find("/Sorvant/") == std::string::npos) fatal.push_back(p);
  return fatal;
}

}  // namespace

namespace {

// What start-up found before the main window, in the order it is told:
// the restore of the master copies, the anchor component's databases and
// settings, the reaction-body component's tables.
struct StartLoads {
  mdlMain::RestoreResult restore;
  bool anchorLoaded = false;
  std::optional<std::string> reactionProblem;
};

// Each step only when the one before left the program able to go on, as
// start-up ends at the first of them that fails.
StartLoads LoadBeforeWindow(const std::string& app, clsHanryoku& hanryoku, bool readAhead) {
  StartLoads r;
  r.restore = mdlMain::RestoreDefaultFiles(app);
  if (!FatalProblems(r.restore).empty()) return r;
  if (readAhead) {
    // The tendon rows only once the window is up (ReadTendonsOncePainted):
    // nothing before it reads them.
    clsAnchor().ReadMethodsAhead();
    clsHanryoku().ReadTablesAhead();
  }
  r.anchorLoaded = clsAnchor().DataInit_LoadAnchorMDB();
  if (!r.anchorLoaded) return r;
  try {
    ProjectState s = ProjectState::Current();
    hanryoku.DataInit(s.r.HanInf, s.r.Han2Inf);
  } catch (const vb::VbError& e) {
    r.reactionProblem = e.Description();
  }
  return r;
}

// While it lives, a box that code on another thread asks for
// (msgbox::Show) is shown by the thread in Serve, through the handler that
// was there before, in the order asked; the asking thread waits for the
// answer as it waited for its own box. Boxes asked on the thread that made
// it, and once Serve has returned or Close was called, go straight through.
class BoxesFromLoadingThread {
 public:
  BoxesFromLoadingThread() : owner_(std::this_thread::get_id()) {
    previous_ = msgbox::SetHandler(
        [this](const std::string& prompt, int style, const std::string& title) { return Ask(prompt, style, title); });
  }
  ~BoxesFromLoadingThread() { msgbox::SetHandler(std::move(previous_)); }
  BoxesFromLoadingThread(const BoxesFromLoadingThread&) = delete;
  BoxesFromLoadingThread& operator=(const BoxesFromLoadingThread&) = delete;

  // Shows the boxes asked until the thread of f marks its end (Done), then
  // gives its result.
  template <class T>
  T Serve(sys::Beside<T>& f) {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      cv_.wait(lock, [this] { return asked_.has_value() || done_; });
      if (!asked_) break;
      const Asked a = *asked_;
      asked_.reset();
      lock.unlock();
      const int answer = Show(a.prompt, a.style, a.title);
      lock.lock();
      answer_ = answer;
      cv_.notify_all();
    }
    closed_ = true;
    lock.unlock();
    return f.get();
  }

  // The loading thread's end, however its work ends.
  void Done() {
    std::lock_guard<std::mutex> lock(m_);
    done_ = true;
    cv_.notify_all();
  }

  // No more serving (start-up left before Serve): a thread still asking
  // shows its box itself.
  void Close() {
    std::lock_guard<std::mutex> lock(m_);
    closed_ = true;
    cv_.notify_all();
  }

 private:
  struct Asked {
    std::string prompt;
    int style;
    std::string title;
  };

  int Show(const std::string& prompt, int style, const std::string& title) {
    if (previous_) return previous_(prompt, style, title);
    // What msgbox::Show does without a handler.
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), prompt.c_str());
    return msgbox::DefaultAnswer(style);
  }

  int Ask(const std::string& prompt, int style, const std::string& title) {
    if (std::this_thread::get_id() == owner_) return Show(prompt, style, title);
    std::unique_lock<std::mutex> lock(m_);
    // One box at a time, each answered before the next is asked.
    cv_.wait(lock, [this] { return closed_ || (!asking_); });
    if (closed_) {
      lock.unlock();
      return Show(prompt, style, title);
    }
    asking_ = true;
    asked_ = Asked{prompt, style, title};
    cv_.notify_all();
    cv_.wait(lock, [this] { return answer_.has_value() || (closed_ && asked_); });
    int answer;
    if (answer_) {
      answer = *answer_;
      answer_.reset();
    } else {
      asked_.reset();
      lock.unlock();
      answer = Show(prompt, style, title);
      lock.lock();
    }
    asking_ = false;
    cv_.notify_all();
    return answer;
  }

  const std::thread::id owner_;
  msgbox::Handler previous_;
  std::mutex m_;
  std::condition_variable cv_;
  bool asking_ = false;
  std::optional<Asked> asked_;
  std::optional<int> answer_;
  bool done_ = false;
  bool closed_ = false;
};

}  // namespace

namespace {

// Starts reading the anchor catalogue's tendon rows once w has painted, on
// a thread of their own (the first calculation waits for them): the window
// shows no sooner for reading them before.
class ReadTendonsOncePainted : public QObject {
 public:
  explicit ReadTendonsOncePainted(QWidget* w) : QObject(w) { w->installEventFilter(this); }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      o->removeEventFilter(this);
      // After the paint and its flush: the turn of the event loop after it.
      QTimer::singleShot(0, this, [this] {
        clsAnchor().ReadTendonsAhead();
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void ReportStartupFailure(const std::string& text) {
  std::fprintf(stderr, "Korvel18: %s\n", text.c_str());
  if (!forms::IsHeadless()) forms::MsgBox(text, forms::vbCritical);
}

namespace {

// Started by ZEMRA5: the quantities it left beside the program, then the
// quantity window once the event loop runs. What was read is a change of
// the project, so closing asks to save it.
void OpenZemra5Quantities(frmMainMenu& w) {
  const std::string ze5 = sys::NativePath(sys::GetAppPath() + "tmpZE5.XML");
  std::error_code ec;
  if (std::filesystem::is_regular_file(ze5, ec) &&
      ConectXML::ReadSuuryouXml(ze5, *mdlMain::Project().SuuryouJyouken))
    mdlMain::Project().ProjectModified = vb::vbTrue;
  QTimer::singleShot(0, &w, [&w] { w.OpenfrmSuuryouJyouken(); });
}

// The hidden server window instead of the main window; no settings file is
// read. A second server, or a service that cannot be made, ends the program.
StartResult StartDdeServer() {
  StartResult result;
  bas_Gaisan::S().ddeServer = true;
  // The server window is hidden: closing the last dialog must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  if (const char* script = std::getenv("KORVEL18_TEST_SCRIPT"); script && *script) {
    const char* log = std::getenv("KORVEL18_TEST_LOG");
    if (!ddetest::InstallScript(script, log ? log : "")) std::fprintf(stderr, "Korvel18: cannot read %s\n", script);
  }
  basDDEmodule::SetProgramEnd([](int code) { QCoreApplication::exit(code); });
  auto w = std::make_unique<frmDDEForm>();
  if (!w->Form_Load(mdlMain::Startup().RunMode)) {
    result.exitCode = 1;
    return result;
  }
  if (!basDDEmodule::Registered()) {
    ReportStartupFailure("DDEサーバーを開始できませんでした。プログラムを終了します。");
    result.exitCode = 1;
    return result;
  }
  std::printf("Korvel18: DDE server %s ready\n", basDDEmodule::kService);
  std::fflush(stdout);
  result.serverWindow = std::move(w);
  return result;
}

}  // namespace

StartResult StartUp(const std::vector<std::string>& args) {
  StartResult result;
  forms::InstallJapaneseFonts();
  forms::SetAppTitle(QString::fromUtf8(msgbox::kAppTitle.data(), static_cast<int>(msgbox::kAppTitle.size())));
  // Boxes of window-less code are real boxes wherever a user can see them.
  if (!forms::IsHeadless()) forms::RouteCoreMessageBoxes();

  static mdlMain::InstanceMark instance;
  mdlMain::WaitIfAnotherInstance(instance);
  const std::string app = sys::GetAppPath();
  mdlMain::DeleteTVEKInputXml(app);

  std::vector<std::string> argv{"Korvel18"};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string commandLine = mdlMain::CommandLineFromArgs(argv);
  mdlMain::StartupState& st = mdlMain::Startup();
  const mdlMain::RunModeDecision mode = mdlMain::DecideRunMode(commandLine);
  st.RunMode = mode.RunMode;
  st.DdeClientNumber = mode.DdeClientNumber;
  const bool dde = st.RunMode == mdlMain::kRunDde;

  clsAnchor anchor;
  anchor.MainEXEPath(app);
  anchor.DataPath(app + "KorvelData/");
  anchor.DatabaseFolder("AncDB00\\");
  clsFrmOut::SetMainEXEPath(app);
  clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
  clsHanryoku hanryoku;
  hanryoku.MainEXEPath(app);
  hanryoku.DataPath(app + "HanData\\");
  // The reaction-body screens ask the cost part through this object.
  hanryoku.clsGaisan(&bas_Gaisan::HanCostObject());

  // A new project's standard frames are a copy of the reaction-body
  // component's list.
  mdlMain::SetGenbaFrameListSource([] { return clsHanryoku().GetGenbaFrameListClone(); });

  // The master copies are restored and the components load beside the
  // splash, on a thread that also starts reading the anchor databases and
  // the reaction-body tables' files ahead of their loads (on CPUs other
  // than this thread's, as that thread and the threads it starts keep off
  // it). The boxes the loads ask for are shown on this thread while it
  // waits for them; what went wrong is told below, in the order the loads
  // ran.
  BoxesFromLoadingThread boxes;
  sys::Beside<StartLoads> loading;
  struct CloseBoxes {
    BoxesFromLoadingThread& boxes;
    ~CloseBoxes() { boxes.Close(); }
  } closeBoxes{boxes};  // before the loading waits for its thread
  try {
    loading = sys::StartBeside([app, &hanryoku, &boxes] {
      struct MarkDone {
        BoxesFromLoadingThread& boxes;
        ~MarkDone() { boxes.Done(); }
      } done{boxes};
      return LoadBeforeWindow(app, hanryoku, true);
    });
  } catch (const std::system_error&) {
    // No thread to spare: loaded below, and every file read in its place.
  }

  // The server mode shows nothing until its client asks.
  std::unique_ptr<QLabel> splash = dde ? nullptr : ShowSplash();
  if (!dde) QApplication::setOverrideCursor(Qt::WaitCursor);
  struct CursorBack {
    bool on;
    ~CursorBack() {
      if (on) QApplication::restoreOverrideCursor();
    }
  } cursorBack{!dde};
  mdlMain::SetFontFlags(st, PrinterFonts());
  // While the components load, what the window's first layout and paint
  // would ask of the font database, and its picture; a picture left over
  // when start-up ends before the window goes with the application's fonts.
  struct PictureBack {
    ~PictureBack() { DropProductPictureAhead(); }
  } pictureBack;
  if (!dde) {
    frmMainMenu::DrawAhead();
    PutGroupBoxFrameAhead(QApplication::style());
  }
  // The terrain tables (about 200 KB to clear) are made at their first use,
  // not before main: by the loading thread when it takes the project's
  // state for the reaction-body load, or here while the loads run on,
  // whichever comes first.
  (void)terrain::State();
  StartLoads loads = loading.valid() ? boxes.Serve(loading) : LoadBeforeWindow(app, hanryoku, false);
  // Without the master copies the program cannot work: say what is missing
  // and end.
  const std::vector<std::string> fatal = FatalProblems(loads.restore);
  if (!fatal.empty()) {
    loads.restore.problems = fatal;
    splash.reset();
    ReportStartupFailure(loads.restore.Message());
    result.exitCode = 1;
    return result;
  }
  if (!loads.anchorLoaded) {
    splash.reset();
    ReportStartupFailure("アンカーのデータベースまたは設定ファイルを読み込めませんでした。\n\n"
                         "プログラムを終了します。");
    result.exitCode = 1;
    return result;
  }
  // A reaction-body catalogue that cannot be read is reported and the
  // program goes on.
  if (loads.reactionProblem) {
    splash.reset();
    ReportStartupFailure(*loads.reactionProblem);
  }
  ResetProjectToNew();
  hanryoku.SIunit(mdlMain::Project().SIUnitFlag == 1);
  hanryoku.HanData(ProjectState::Current().r.HanInf);
  anchor.Set_Flag(st.HasMTExtraFont, st.HasTimesNewRomanFont);
  anchor.Set_pintUnit(mdlMain::Project().SIUnitFlag);

  InstallComponentSteps();
  frmKekka::SortDialog = [](QWidget* owner) { return frmSort::ShowForm(owner) == -1; };
  frmKekka::AnchorReport = [](const typANCINF& anc, int position, const std::vector<double>& freeLens, int output,
                              QWidget*) {
    clsAnchor().DataSet_hanRept(anc, static_cast<int16_t>(position), freeLens, static_cast<int16_t>(output));
  };
  frmKekka::CostSummary = [](autolayout::CaseConditions& c, QWidget*) {
    const LayoutConditions& lc = layoutcond::State();
    bas_Gaisan::ShowCaseSummary(c.comm, c.anc, c.frame, lc.RSIInjectionIndex, lc.RSIPourCount);
  };
  if (dde) {
    clsAnchor().ReadTendonsAhead();  // no window to wait for
    return StartDdeServer();
  }
  QApplication::restoreOverrideCursor();
  splash.reset();
  auto w = std::make_unique<frmMainMenu>();
  forms::SetDefaultOwner(w.get());
  w->SizeBeforeShow();
  if (QScreen* sc = QGuiApplication::primaryScreen()) {
    const QRect r = sc->availableGeometry();
    w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
  }
  new ReadTendonsOncePainted(w.get());
  w->show();
  w->Form_Load();

  // The settings before the project named on the command line: a file of
  // an earlier version takes its strata colours from the soil-class colours.
  shellsettings::SetPageNoReceivers(
      {[](bool on) { clsAnchor().PrintPageNo(on); }, [](bool on) { clsHanryoku().PrintPageNo(on); }});
  mdlMain::ReadStartupSettings(st.RunMode, projectfile::Records().VersionInfo, [&w] { w->IniFileRead(); });
  if (st.RunMode == mdlMain::kRunNormal) {
    // A project named on the command line; the reaction-body component
    // takes the record whatever the load gave, as after every open.
    mdlMain::OpenCommandLineFile(
        commandLine, st,
        [&w](const std::string& path) {
          if (!w->File().Load_AncFile(path)) return false;
          w->File().CurrentFilePath = path;
          w->File().DialogFileName = path;
          mdlMain::Project().ProjectModified = 0;
          w->File().NoteProjectOnDisk();
          return true;
        },
        [] { clsHanryoku().HanData(ProjectState::Current().r.HanInf); });
    w->LoadRecentFiles();
  }
  w->UpdateTimer();
  w->RefreshFromFile();
  if (st.RunMode == mdlMain::kRunZemra5) OpenZemra5Quantities(*w);
  result.window = std::move(w);
  return result;
}

int Main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before the application's fonts and palette are set up: a style set
  // after them would set them up again.
  QApplication::setStyle(NewApplicationStyle());
  forms::SetUpApplication();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  StartResult r = StartUp(args);
  if (r.serverWindow) return app.exec();
  if (!r.window) return r.exitCode;
  frmMainMenu* w = r.window.get();

  const char* png = std::getenv("KORVEL18_SMOKE_PNG");
  const char* quit = std::getenv("KORVEL18_SMOKE_QUIT");
  // "shown": the start-up benchmark's end, the moment the window is up and
  // painted once: when the platform has told it it is exposed (after the
  // show), which paints it; a repaint before that paints nothing.
  if (quit && std::string(quit) == "shown") {
    QTimer::singleShot(0, w, [w] {
      while (!w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      std::fflush(stdout);
      std::_Exit(0);
    });
  }
  if ((png && *png) || (quit && std::string(quit) == "1")) {
    QTimer::singleShot(0, w, [w, png, quit] {
      std::printf("Korvel18: main window shown: %s\n", w->windowTitle().toStdString().c_str());
      std::fflush(stdout);
      if (png && *png && !forms::RenderToPng(w, QString::fromLocal8Bit(png)))
        std::fprintf(stderr, "Korvel18: cannot write %s\n", png);
      if (quit && std::string(quit) == "1") {
        forms::testing::ScriptMsgBox({forms::vbYes});
        w->close();
      }
    });
  }
  return app.exec();
}

}  // namespace shellwin
