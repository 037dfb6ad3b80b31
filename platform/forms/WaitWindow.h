// The wait window shown while long work runs on the user-interface thread.
// The work lets events run between its steps (DoEvents); a press of the
// window's cancel button then sets Cancelled() and raises
// OnCancelButtonClicked at once, while the work is still running.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace forms {

class WaitWindow : public QObject {
  Q_OBJECT
 public:
  explicit WaitWindow(QObject* parent = nullptr);
  ~WaitWindow() override;

  // Shows the window over its owner (the owner takes no input meanwhile).
  void Show(QWidget* owner, const QString& message = QStringLiteral("処理中です。しばらくお待ちください。"));
  void Close();
  bool IsShown() const;

  void SetMessage(const QString& message);
  // Progress value of max; max 0 shows a busy bar.
  void SetProgress(int value, int max);

  bool Cancelled() const { return cancelled_; }
  // Ready to be cancelled again (after the user declined to stop).
  void ResetCancel();
  // What the cancel button does; tests press it through here too.
  void PressCancel();

  // The window while shown (objectName "WaitWindow", cancel button "cmdCancel").
  QDialog* Window() const { return window_; }

 signals:
  void OnCancelButtonClicked();

 private:
  void FitToMessage();
  QPointer<QDialog> window_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace forms
