// Command buttons that respect a refused Validate, and the flat help button.
#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>

namespace forms {

// A push button that does not act when the box it took the focus from
// refused its input (the original's CausesValidation).
class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Enter presses the button that has the focus, whichever is the default.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool swallow_ = false;
};

// The output pictures of the small buttons beside a print button: the
// Word document and the print preview.
QIcon WordPicture();
QIcon PreviewPicture();
// A button that shows only a picture, its meaning in its tooltip.
CommandButton* PictureButton(const QIcon& picture, const QString& tip, const QString& name, QWidget* parent);

// Opens a help page by name (a file of the program folder's Help folder, or
// an address). Replaceable, so tests see what would be opened.
using HelpOpener = std::function<bool(const QString& page)>;
void SetHelpOpener(HelpOpener opener);  // empty restores the default
bool OpenHelpPage(const QString& page);

// A tool button drawn by a style sheet of its window: the sheet's look
// draws no focus frame, so the button draws the dotted one itself while it
// has the focus the keyboard moved.
class ToolButton : public QToolButton {
  Q_OBJECT
 public:
  explicit ToolButton(QWidget* parent = nullptr) : QToolButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Enter presses the focused button, as a command button's does (the
  // toolkit's tool buttons take only Space and let a dialog's default go).
  void keyPressEvent(QKeyEvent* e) override;
};

// The flat "解説" button: a click raises Click; a button given a help page
// also opens that page through the help opener.
class FlatButton : public ToolButton {
  Q_OBJECT
 public:
  explicit FlatButton(QWidget* parent = nullptr, const QString& name = {},
                      const QString& caption = QStringLiteral("解説"));
  QString HelpPage() const { return page_; }
  void SetHelpPage(const QString& page) { page_ = page; }

 signals:
  void Click();

 private:
  QString page_;
};

}  // namespace forms
