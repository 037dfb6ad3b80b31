// What the NM, SSL/QSA and RSI labour-rate editor windows share: their
// controls handed to the editor's Qt-free core by its ids, and the check of
// a number box with limits and a format of its own.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <string>
#include <vector>

#include "cost/settings/buga/BugaAncCells.h"
#include "platform/forms/Utf8.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
namespace forms {
class Grid;
class NumberBox;
class TextBox;
}  // namespace forms

namespace bugaancwin {

class Controls : public bugaanc::Controls {
 public:
  std::vector<forms::Grid*> grids;  // by grid id
  std::vector<QLineEdit*> boxes;    // by box id; a forms::NumberBox shows and gives its number
  std::vector<QComboBox*> choices;  // by choice id

  sheet::Sheet& Grid(int id) override;
  std::string BoxText(int id) const override;
  void SetBoxText(int id, const std::string& text) override;
  int ChoiceIndex(int id) const override;
  void SetChoiceIndex(int id, int index) override;
  std::string ChoiceText(int id) const override;
};

// The focus-in, arrow-key and leave handling of a checked number box: at
// most rule.maxLenWithFocus characters while it has the focus; on leaving
// the text is checked against the rule's limits (messages named by name()),
// a refused entry gets value() back in the rule's format, and value() takes
// the box's number. Nothing is checked while closing() is true.
void CheckedBox(forms::TextBox* box, const bugaanc::BoxRule& rule, std::function<std::string()> name,
                std::function<float&()> value, std::function<bool()> closing);

// The page "移設、足場、その他" of the SSL/QSA and RSI editors: boring-machine
// relocation, scaffold and the anchor work's misc rate.
struct MoveAshibaPage {
  forms::Grid* sprMachineMove = nullptr;
  forms::Grid* sprAshiba = nullptr;
  QComboBox* CboMachineMoveZ = nullptr;
  QComboBox* CboAshibaZ = nullptr;
  forms::TextBox* imTMachineMoveZ = nullptr;
  forms::TextBox* imTAshibaZ = nullptr;
  forms::TextBox* imtAncZ = nullptr;
  forms::NumberBox* imTAshibaDay = nullptr;
};
// ashibaFrame and ashibaTitle: the scaffold frame's caption and grid title;
// ancMaxLength: the length imtAncZ takes.
MoveAshibaPage BuildMoveAshibaPage(QWidget* page, const char* ashibaFrame, const char* ashibaTitle, int ancMaxLength);

// A misc rate's label, cost-base choice (seven bases), "の", box and "(%)"
// from (x, y); without base no choice; a fixed base text in place of the
// choice when baseText is given (the choice is then hidden).
void MiscRate(QWidget* page, int x, int y, const char* label, const char* baseName, const char* boxName,
              int boxMaxLength, QComboBox** base, forms::TextBox** box, const char* baseText = nullptr);
// A rate box of digits and signs ("#").
forms::TextBox* RateBox(QWidget* page, const char* name, int maxLength, int x, int y, int w = 36);
QLabel* Label(QWidget* page, const char* text, int x, int y, int w, int h = 18);

}  // namespace bugaancwin
