// The main window: the project's common information, the buttons of the
// design steps and the menus. The File menu, the save procedure and autosave
// are the project-file part's (frmMainMenuCore, free of any toolkit); this
// window shows them and attaches their dialogs.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "MainEXE/project/file/frmMainMenuCore.h"
#include "anchor/calc/AncRecords.h"
#include "MainEXE/shell/startup/RecentFiles.h"
#include "common/spread/CommonControl.h"

class QAction;
class DataKeeperForMorlakDll;
class DataKeeperForTesselDll;
class coordinate_INPUT;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
namespace forms {
class CommandButton;
class TextBox;
}  // namespace forms

namespace shellwin {

// Tooltip of the buttons and menu items whose part is not in this build.
inline constexpr const char* kNotAvailable = CommonControl::kNotAvailable;

// The steps of the design chains that the components provide. An empty step
// leaves its button disabled.
struct DesignSteps {
  // The anchor settings window over the slope-anchor record of the project;
  // closeFlag receives how it was left (2 anchor calculation, 3 reaction-body
  // settings, 4 automatic calculation). True when closed with OK.
  std::function<bool(QWidget* owner, uint8_t& closeFlag)> AnchorSettings;
  // The anchor calculation window: close code 0 to 3.
  std::function<uint8_t(QWidget* owner)> AnchorCalc;
  // The condition table of the anchor method search (menu "検索条件一覧表").
  std::function<void(QWidget* owner)> JyoukenTable;
  // The anchor settings window over the retaining-wall anchor record (the
  // method selection always of type 1); the quantity record of the chosen
  // anchor comes back. True when closed with OK.
  std::function<bool(QWidget* owner, typANCINF& rec, typ_Anc& quantity)> DodomeSettings;
  // The calculation of the retaining-wall anchor record with its result
  // list, modal; the quantity record of the chosen anchor comes back.
  std::function<void(QWidget* owner, typANCINF& rec, typ_Anc& quantity)> DodomeExecCalc;
};
DesignSteps& Steps();

class frmMainMenu : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMainMenu(QWidget* parent = nullptr);
  ~frmMainMenu() override;

  // Asks, before the window is built, for what its first layout and paint
  // ask the font database for (the window font for the scripts of its
  // texts, which the database keeps) and draws its picture: start-up does
  // it while it waits for the components to load.
  static void DrawAhead();

  // Sizes the window to its contents before it is first shown, its
  // groups' layouts laid out first, so that showing it lays nothing out
  // again.
  void SizeBeforeShow();

  // Its captions (labels, buttons, group titles, the menu bar's titles)
  // are drawn in the window's face alone, the font the application's
  // widgets draw in, where the face has every glyph of them, else in the
  // boxes' font with the stand-ins for the glyphs it lacks. Called when
  // the window is built; code that changes a caption calls it again.
  void FitCaptionFonts();

  // The project-file side (File menu, save, autosave).
  frmMainMenuCore& File() { return file_; }
  // The autosave settings file, with the comparison window's web-page
  // switch that it keeps.
  void IniFileRead();

  void Form_Load();
  // Runs the closing sequence; false when the user chose to stay.
  bool Form_Unload();
  // Where the program ends after a confirmed unload; replaceable for tests.
  std::function<void()> EndProgram;

  void cmdCommon_Click(int index);
  void cmdAnchor_Click(int index);
  void cmdDodome_Click(int index);
  // The requests that the retaining-wall result list ended with (cost of
  // the anchor work, maintenance cost, quantities), served until the list
  // ends without one.
  void ServeDodomeRequests(typANCINF& rec, typ_Anc& quantity, DataKeeperForMorlakDll& keeper,
                           DataKeeperForTesselDll& costKeeper);
  void cmdSuuryouList_Click();
  // The quantity-conditions window on the project's conditions; also the
  // end of the design chains.
  void OpenfrmSuuryouJyouken();
  void imTxtGenba_Change(int index);
  void mnuAKikakuX_Click(int index);
  void mnuASakuX_Click(int index);
  void mnuALimitX_Click(int index);

  void LoadRecentFiles();
  void mnuRecentFile_Click(int index);
  // While the automatic-calculation window stands in for the main window,
  // the main window takes no input (its client area and menus are
  // disabled, its close box is refused); the windows it owns stay usable.
  void ShowTaskbar();
  void HideTaskbar();
  bool StoodIn() const { return stoodIn_; }
  // Shows what the project-file side holds (caption, common information).
  void RefreshFromFile();
  // Enables the buttons whose steps are installed.
  void RefreshAvailability();
  // Starts or stops the autosave timer as the autosave settings say.
  void UpdateTimer();
  // Enables 上書き保存 only for an existing, writable file of today's format;
  // runs each time the File menu is about to show its items.
  void UpdateSaveMenu();

  // The automatic-calculation window once opened (hidden when closed).
  coordinate_INPUT* AutoCalcWindow() const { return autoCalc_; }
  void RefreshAutoCalcWindow();

  // The menu item or submenu of this name ("mnuFileX(4)", "mnuAKikaku").
  QAction* Action(const QString& name) const;

  // ---- controls (objectName = member name; arrays as "name(i)")
  QGroupBox* fraGenba = nullptr;
  std::array<QLabel*, 3> lblGenba{};
  std::array<forms::TextBox*, 3> imTxtGenba{};
  QLabel* Image1 = nullptr;
  QGroupBox* fraAnchor0 = nullptr;  // "fraAnchor(0)"
  QGroupBox* fraCommon = nullptr;
  std::array<forms::CommandButton*, 3> cmdCommon{};
  QGroupBox* Frame2 = nullptr;
  std::array<forms::CommandButton*, 4> cmdAnchor{};  // no index 1
  QGroupBox* fraDodome = nullptr;
  std::array<forms::CommandButton*, 2> cmdDodome{};
  forms::CommandButton* cmdSuuryouList = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void BuildMenus();
  // Items and submenus go into a menu (a menu of the menu bar, or the
  // action of a submenu) in the order they are made. A menu takes them
  // when it first shows, and a submenu is made when its menu first shows:
  // a menu takes each item with connections of its own, and most menus are
  // never opened in a session. The window owns the items and finds them by
  // name all along.
  QAction* Item(QObject* menu, const QString& name, const QString& caption, std::function<void()> action = {});
  QMenu* Top(const QString& name, const QString& caption);
  QAction* Sub(QObject* menu, const QString& name, const QString& caption);
  void Shows(QMenu* menu, QObject* items);
  void AddLater(QMenu* menu, QObject* items);
  std::map<QObject*, QList<QAction*>> later_;
  std::set<QAction*> subMenus_;
  void Unavailable(QAction* a);
  void Unavailable(QWidget* w);
  void AttachFileSide();
  void FileCommand(int index);
  void Timer1_Timer();
  bool SaveBeforeQuit();
  void RestoreFiles(const char* question, const std::string& from, const std::string& to,
                    std::initializer_list<const char*> names);
  void OpenManual(const char* name);
  // Help menu: the support page and the technical-information portal,
  // addresses under [WebPage] of the cost folder's Sorvant.ini.
  static constexpr const char* kPageSupport = "Support";
  static constexpr const char* kPagePortal = "Temira";
  void RefreshWebPages();
  void OpenWebPage(const char* key);
  void ReloadHanTables();
  void StandardSections(int16_t hanType);
  void ShowGenba();

  frmMainMenuCore file_;
  shellsettings::RecentFileMenu recent_;
  std::map<QString, QAction*> actions_;
  void OpenAutoCalc();
  // The cost-part checks that come before the automatic (0) and the anchor
  // calculation (2): false when the step must not go on (the user was sent
  // to the cost settings or told what is missing).
  bool CostPartReady(int index);
  // The reaction-body settings (反力体設定) and calculation (反力体計算).
  void HanSettings();
  // The cost settings (CostSteps.cpp) and the one settings object of the
  // cost component.
  void CostSettings();
  // The labour-rate editor of a kind, the unit-price editor of a group
  // (0 to 2) or the material editor (-1), each on the project's cost files;
  // a file that is missing or of another edition asks to set them again.
  void ShowBugakariEditor(int16_t kind);
  void ShowPriceEditor(int index);
  bool AskCostFileAgain(const char* firstLine, const std::string& fileName);
  static clsFrmSet& CostSet();
  void HanCalculation();
  coordinate_INPUT* autoCalc_ = nullptr;
  bool unloaded_ = false;
  // The font of the boxes: the window's face with the stand-ins of its
  // gothic behind it (the captions' fallbacks too), looked up once.
  QFont standIns_;
  bool stoodIn_ = false;
  QPointer<QWidget> focusBeforeStandIn_;  // given back when the stand-in closes
  bool loadingGenba_ = false;
};

}  // namespace shellwin
