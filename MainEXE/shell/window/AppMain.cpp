#include "MainEXE/shell/window/AppMain.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QImageReader>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <system_error>
#include <thread>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/startup/DefaultFiles.h"
#include "MainEXE/shell/startup/OsVersion.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/ComponentSteps.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/frmSort.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/layout/LayoutRecords.h"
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
  s->setStyleSheet("background:#f4f6f2; color:#234; font-size:26px; font-weight:bold;");
  s->setText(QString::fromUtf8("KORVEL\nVersion 18\n\nグラウンドアンカー工"));
  if (QScreen* sc = QGuiApplication::primaryScreen()) {
    const QRect r = sc->availableGeometry();
    s->move(r.center() - QPoint(s->width() / 2, s->height() / 2));
  }
  forms::ShowPainted(s.get());
  return s;
}

void LoadImageFormatPlugins() {
  // Bytes of no format the reader is told of, from a device without a file
  // name: the reader asks every plugin whether it reads them, which loads
  // them all, as the menu bar's first icon read does. The plugins' objects
  // belong to the main thread whichever thread loads them.
  QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
  QBuffer device(&bytes);
  if (!device.open(QIODevice::ReadOnly)) return;
  QImageReader reader(&device);
  (void)reader.canRead();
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

  // The master copies are restored beside the splash, on a thread that then
  // starts reading the anchor databases and the reaction-body tables' files
  // (the loads below take what was read only while each file is as it was
  // read). None of it shows anything; what went wrong is told below.
  std::future<mdlMain::RestoreResult> restoring;
  try {
    restoring = std::async(std::launch::async, [app] {
      mdlMain::RestoreResult r = mdlMain::RestoreDefaultFiles(app);
      if (FatalProblems(r).empty()) {
        clsAnchor().ReadDatabasesAhead();
        clsHanryoku().ReadTablesAhead();
      }
      return r;
    });
  } catch (const std::system_error&) {
    // No thread to spare: restored below, and every file read in its place.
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
  // The main window's menu bar reads an icon before the window shows; the
  // plugins that read consults load on a thread beside the loads below.
  // Not beside the splash: while a library loads, the first calls into a
  // library loaded at run time (the platform plugin) wait for it.
  std::future<void> imagePlugins;
  if (!dde) {
    try {
      imagePlugins = std::async(std::launch::async, LoadImageFormatPlugins);
    } catch (const std::system_error&) {
      // The menu bar loads them itself.
    }
  }

  // Without the master copies the program cannot work: say what is missing
  // and end.
  mdlMain::RestoreResult restore = restoring.valid() ? restoring.get() : mdlMain::RestoreDefaultFiles(app);
  const std::vector<std::string> fatal = FatalProblems(restore);
  if (!fatal.empty()) {
    restore.problems = fatal;
    splash.reset();
    ReportStartupFailure(restore.Message());
    result.exitCode = 1;
    return result;
  }

  if (!anchor.DataInit_LoadAnchorMDB()) {
    splash.reset();
    ReportStartupFailure("アンカーのデータベースまたは設定ファイルを読み込めませんでした。\n\n"
                         "プログラムを終了します。");
    result.exitCode = 1;
    return result;
  }

  // The reaction-body component's records and standard tables; a new
  // project's standard frames are a copy of the component's list. A
  // catalogue that cannot be read is reported and the program goes on.
  mdlMain::SetGenbaFrameListSource([] { return clsHanryoku().GetGenbaFrameListClone(); });
  {
    ProjectState s = ProjectState::Current();
    try {
      hanryoku.DataInit(s.r.HanInf, s.r.Han2Inf);
    } catch (const vb::VbError& e) {
      splash.reset();
      ReportStartupFailure(e.Description());
    }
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
  if (dde) return StartDdeServer();
  QApplication::restoreOverrideCursor();
  splash.reset();
  auto w = std::make_unique<frmMainMenu>();
  forms::SetDefaultOwner(w.get());
  w->adjustSize();
  if (QScreen* sc = QGuiApplication::primaryScreen()) {
    const QRect r = sc->availableGeometry();
    w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
  }
  w->show();
  w->Form_Load();

  if (st.RunMode == mdlMain::kRunNormal) {
    // A project named on the command line.
    const std::string path = mdlMain::CommandLineFilePath(commandLine);
    if (!path.empty() && w->File().Load_AncFile(path)) {
      w->File().CurrentFilePath = path;
      w->File().DialogFileName = path;
      st.CurrentFilePath = path;
      mdlMain::Project().ProjectModified = 0;
    }
    w->LoadRecentFiles();
  }
  w->IniFileRead();
  shellsettings::ReadColorIni();
  shellsettings::ReadSystemIni();
  mdlMain::SetVersionInfo(projectfile::Records().VersionInfo);
  shellsettings::ReadPrintSetIni();
  shellsettings::SetPageNoReceivers(
      {[](bool on) { clsAnchor().PrintPageNo(on); }, [](bool on) { clsHanryoku().PrintPageNo(on); }});
  shellsettings::SetPrintPageNo(shellsettings::Settings().PrintPageNo);
  w->UpdateTimer();
  w->RefreshFromFile();
  if (st.RunMode == mdlMain::kRunZemra5) OpenZemra5Quantities(*w);
  result.window = std::move(w);
  return result;
}

int Main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  // painted once.
  if (quit && std::string(quit) == "shown") {
    QTimer::singleShot(0, w, [w] {
      w->repaint();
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
