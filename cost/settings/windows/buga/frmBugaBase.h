// The window every labour-rate editor derives from: the fixed dialog with
// the tab control SSTab1 and its page boxes, the file choice cboData, the
// history label, the three buttons, the misc-rate boxes with their cost-base
// choices and the grids' Delete key. The steps themselves are those of
// bugaedit::EditorCore; an editor adds its pages, maps and the copies
// between its block and its controls.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <string>
#include <vector>

#include "cost/settings/FileLists.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct typBUGA_ZAPPI;
namespace forms {
class Grid;
class TabControl;
class TextBox;
}  // namespace forms

class frmBugaBase : public forms::FormDialog, public bugaedit::EditorCore {
  Q_OBJECT
 public:
  // The window load: grid look, the editor's run-time headers and maps
  // (OnLoad), the file list, the read of fileName and the first tab. The
  // window is not shown; ShowModalEditor shows it.
  void Load(const std::string& fileName);
  // Modal, without an owner; returns when the window has closed.
  void ShowModalEditor();
  // Builds an editor, loads the file and shows it modally.
  template <class Editor>
  static void ShowEditor(const std::string& fileName) {
    Editor e;
    e.Load(fileName);
    e.ShowModalEditor();
  }

  forms::TabControl* SSTab1 = nullptr;  // none in an editor of one page
  std::vector<QWidget*> Pages;           // the page boxes, by tab
  QComboBox* cboData = nullptr;
  QLabel* lblHistory = nullptr;
  QPushButton* Command4 = nullptr;  // "名前を付けて保存"
  QPushButton* Command1 = nullptr;  // "上書き保存"
  QPushButton* Command2 = nullptr;  // "キャンセル"

 protected:
  // A fixed dialog of the given size (twips), font "ＭＳ ゴシック" 9 point.
  frmBugaBase(const QString& objectName, const QString& caption, int widthTw, int heightTw);

  // The tab control with one page box per caption, named pagePrefix(i),
  // each 9800 twips wide and pageHeightTw high.
  void MakeTabs(const QString& pagePrefix, const std::vector<QString>& captions, int pageHeightTw = 5200);
  // The single page of an editor without tabs, placed in twips.
  QWidget* MakePage(const QString& name, int leftTw, int topTw, int widthTw, int heightTw);

  // Controls on a page (pixel geometry).
  QLabel* AddLabel(QWidget* page, const QString& text, int x, int y, int w, int h = 18);
  forms::Grid* AddGrid(QWidget* page, const QString& name, int x, int y, int w, int h);
  // The Delete key empties the active cell or the selected block.
  static void AttachDeleteKey(forms::Grid* grid);
  // A seven-entry cost-base choice.
  QComboBox* AddCostBase(QWidget* page, const QString& name, int x, int y, int w = 150);
  // A rate box of digits and signs with the given design maximum length.
  forms::TextBox* AddRateBox(QWidget* page, const QString& name, int maxLength, int x, int y, int w = 36);
  // The checks of a validated misc-rate box: at most two characters while
  // it has the focus; on leaving, 0 to 99 checked with itemName() in the
  // messages, a refused entry gets the working copy's rate back, and the
  // rate becomes the box's value. arrowKeys: Up and Down move the focus.
  void ValidateRateBox(forms::TextBox* box, std::function<std::string()> itemName, std::function<float&()> rate,
                       bool arrowKeys = true);

  // A misc rate and its controls.
  static void ShowZappi(QComboBox* base, QLineEdit* box, const typBUGA_ZAPPI& z);
  static void ReadZappi(QComboBox* base, QLineEdit* box, typBUGA_ZAPPI& z);
  static void ShowRate(QLineEdit* box, float rate);
  static void ReadRate(QLineEdit* box, float& rate);

  // The editor's own opening: run-time header texts, maps, hidden rows.
  virtual void OnLoad() {}
  // After the first read, shown or not.
  virtual void AfterOpening() {}

  // The window side of the core.
  void FillFileChoice() override;
  void SelectFileChoice(const std::string& name) override;
  void SetSaveEnabled(bool on) override;
  void SetHistory(const std::string& text) override;
  void ShowTab(int tab) override;
  void CloseWindow() override;
  std::optional<std::string> AskSaveAsName() override;

  bool QueryClose() override;
  void done(int r) override;

 private:
  // Widens or raises a grid without scroll bars to its columns and rows.
  void FitGridsToCells();
  basF_PBFILE2::typFILE_LIST& fileList_;
};
