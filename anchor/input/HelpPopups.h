// The help pop-ups of the anchor windows: fixed explanations, sometimes with
// a read-only table or a sketch, closed by "閉じる". They read and write
// nothing.
#pragma once

#include <QtCore/QString>
#include <vector>

#include "platform/forms/Modal.h"

class QPushButton;
namespace forms {
class Grid;
}

// Rich text of a formula: `lead` followed by `num` over a line over `den`.
QString FractionHtml(const QString& lead, const QString& num, const QString& den);

class HelpPopup : public forms::ModalDialog {
  Q_OBJECT
 public:
  // A row of the pop-up's table; the first row is the header.
  using Rows = std::vector<std::vector<QString>>;
  HelpPopup(QWidget* owner, const char* name, const QString& caption, const QStringList& paragraphs,
            const Rows& table = {}, const QStringList& notes = {});
  QPushButton* OKButton = nullptr;
  forms::Grid* vaSpread1 = nullptr;
  // Shows a pop-up by name modally; false for an unknown name.
  static bool Show(const char* name, QWidget* owner);
  // Shows it with its top-left corner at (top, left) in twips, as the
  // pop-ups placed beside their button.
  static bool ShowAt(const char* name, float top, float left, QWidget* owner);
};
