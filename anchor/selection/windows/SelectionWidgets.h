// Small helpers the selection windows share: their layouts are in twips.
#pragma once

#include <QtCore/QString>

#include "platform/forms/Twips.h"

class QWidget;
class UserCtrlAncSelect;

namespace selwin {

inline int T(int twips) { return forms::TwipsToPixels(twips); }
// Places a widget by its twips rectangle.
void Place(QWidget* w, int left, int top, int width, int height);
// The "選択エラー" refusal of a choice above the limit; true when shown.
bool RefuseTooMany(int checked, QWidget* owner);
// The explanation window of the method whose "説明" the list control
// reported last (ClickKaisetuButton).
void ShowClickedExplanation(const UserCtrlAncSelect& list, QWidget* owner);

}  // namespace selwin
