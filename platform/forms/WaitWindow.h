// The wait window shown while long work runs on the user-interface thread.
// The work lets events run between its steps (Pump, or DoEvents); a press
// of the window's cancel button then sets Cancelled() and raises
// OnCancelButtonClicked at once, while the work is still running.
#pragma once

#include <QtCore/QObject>
#include <cstdint>
#include <functional>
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
  // For work that calls Pump between its steps: shown as Show shows it, but
  // without letting events run, so that it paints (and a cancel is seen) at
  // the first Pump that is due; work quicker than that costs no painting.
  void ShowForWork(QWidget* owner, const QString& message = QStringLiteral("処理中です。しばらくお待ちください。"));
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

  // What work calls between its steps, as often as it likes (every row):
  // events run (the window paints, a cancel is seen) only once
  // kPumpEveryMs has passed since Show or the last time they ran, so a
  // step costs a clock read. Returns Cancelled().
  static constexpr int64_t kPumpEveryMs = 50;
  bool Pump();

  // The clock Pump reads, in milliseconds; empty restores the steady clock.
  // Tests set their own so that nothing depends on how fast they run.
  using Clock = std::function<int64_t()>;
  static void SetClock(Clock clock);

  // The window while shown (objectName "WaitWindow", cancel button "cmdCancel").
  QDialog* Window() const { return window_; }

 signals:
  void OnCancelButtonClicked();

 private:
  void FitToMessage();
  void ShowWindow(QWidget* owner, const QString& message);
  QPointer<QDialog> window_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelled_ = false;
  int64_t pumped_ = 0;  // the clock when events last ran
};

}  // namespace forms
