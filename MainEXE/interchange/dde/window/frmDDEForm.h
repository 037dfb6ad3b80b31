// The hidden window of the DDE server mode: starts the server at load, shows
// the tendon menu (mode 1) or holds the hidden cost menu (mode 3) the client
// asks for, runs the cost settings, the cost requests and the tendon
// selection dialog, and ends the server.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "MainEXE/interchange/dde/basDDEmodule.h"

class QGroupBox;
class QLabel;
class QTimer;
namespace forms {
class CommandButton;
}

class frmDDEForm : public QWidget, public basDDEmodule::IServerWindow {
  Q_OBJECT
 public:
  explicit frmDDEForm(QWidget* parent = nullptr);
  ~frmDDEForm() override;

  // The Load event: false when another server runs (its message shown, the
  // server ended: the program must end).
  bool Form_Load(int16_t runMode);

  void SetCommandMenu(int16_t mode) override;
  void SetCommandEnable(bool on) override;
  void SetInformLabels(bool on);
  void CmdSelect_Click(int index);
  void CmdSelect_Option_Gaisan() override;
  void CmdSelect_Execute_Gaisan(std::string& text) override;
  void SetTendon(std::string& text) override;
  void CommonEnding();

  std::string SendingText() const override { return SendingText_; }
  bool ActiveDialog() const override { return ActiveDialog_; }
  void SetEndWorkFlag(bool on) override { EndWorkFlag = on; }
  void HideWindow() override;
  void BringWindowToFront() override;
  void UnloadAll() override;

  int16_t CommandMode = 0;
  bool ActiveDialog_ = false;
  std::string SendingText_;
  bool EndWorkFlag = false;

  QLabel* LabelNowTitle = nullptr;
  std::array<forms::CommandButton*, 6> CmdSelect{};
  QGroupBox* LabelInfoMain = nullptr;
  std::array<QLabel*, 9> LabelInfoSub{};
  std::array<QLabel*, 9> LabelInfoValue{};
  QLabel* LabelRemark = nullptr;
  forms::CommandButton* CommandClose = nullptr;
  forms::CommandButton* CommandCancel = nullptr;
  QTimer* TimerEndCall = nullptr;
  QTimer* TimerServe = nullptr;

  // How the program ends once every window is unloaded (replaced by tests).
  static std::function<void()>& EndProgram();
  // Run each time the tendon or the cost menu is shown (the test script's hook).
  static std::function<void(frmDDEForm*)>& OnMenuShown();
  // The end timer's interval in milliseconds for windows made from now on
  // (1000; the test script shortens it).
  static int& EndTimerInterval();

 private:
  void CloseOrCancel(const char* reply);
  void SetClientHeight(int twips);
};
