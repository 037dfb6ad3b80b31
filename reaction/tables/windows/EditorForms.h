// What the standard-table windows share: the save question, the messages,
// the grid loaded from an opened catalogue sheet, the rows a list choice
// shows, and the bottom row of buttons.
#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/Utf8.h"

class QBoxLayout;
class QWidget;

namespace forms {
class CommandButton;
class Grid;
}  // namespace forms

namespace haneditors {
struct OpenedSheet;
}

namespace hantables {

// "現在の設定値を保存していいですか？" (Yes, No, Cancel; Yes the default).
int AskSave(QWidget* owner);
// OK of an edit-mode window: the save question, then on Yes save(), whose
// message (empty when saved) is shown on failure; the window then stays.
enum class SaveAnswer { Saved, Discarded, Stay };
SaveAnswer AskAndSave(QWidget* owner, const std::function<std::string()>& save);
// A failure the user must read (warning icon).
void ShowProblem(QWidget* owner, const std::string& message);
// Puts an opened sheet into the grid; false (and the message shown) when
// the file could not be opened: the window then does not open.
bool LoadGrid(forms::Grid& grid, const haneditors::OpenedSheet& opened, QWidget* owner);
// Ends an edit in progress, hides every row but first..last (none when
// last < first) with the redraw off, and makes (col, first) active.
void ShowRowRange(forms::Grid& grid, int32_t first, int32_t last, int32_t activeCol = 1);
// The same for columns.
void ShowColumnRange(forms::Grid& grid, int32_t first, int32_t last);
// Every cell locked and the sheet protected (view and choose modes).
void LockAll(forms::Grid& grid);
// The replace-on-typing rule of the table editors for a floating-point
// cell entering edit mode; other cells get `otherCells` when it is set.
void ReplaceRule(forms::Grid& grid, int32_t col, int32_t row, int otherCells = -1);

// OK and キャンセル at the bottom right of a layout.
struct OkCancel {
  forms::CommandButton* ok = nullptr;
  forms::CommandButton* cancel = nullptr;
};
OkCancel AddOkCancel(QWidget* form, QBoxLayout* row, const char* okName = "cmdOk", const char* cancelName = "cmdCancel");

}  // namespace hantables
