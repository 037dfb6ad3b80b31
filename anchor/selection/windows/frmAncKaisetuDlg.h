// The explanation window of one anchor method ("…の説明"): its features, the
// contact of its association and the link to its portal page. Opened from
// the "説明" buttons of the method lists and of the search-condition table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QtGui/QCursor>

#include "platform/forms/Modal.h"

class QFrame;
class QLabel;
class QWidget;
namespace forms {
class Grid;
class CommandButton;
}  // namespace forms

class frmAncKaisetuDlg : public forms::FormDialog {
  Q_OBJECT
 public:
  // Shows the window modally for the method; returns when it is closed.
  static void ShowForm(int16_t kouhouId, const std::string& name, QWidget* owner = nullptr);
  // The contents file of the explanations in the anchor data folder.
  static std::string ContentsPath();

  explicit frmAncKaisetuDlg(QWidget* owner = nullptr);
  void Fill(int16_t kouhouId, const std::string& name);

  QLabel* Label37 = nullptr;
  std::array<QLabel*, 5> LblTokutyou{};  // 1..4
  forms::Grid* SprdContact = nullptr;
  QWidget* FrameTEMIRA = nullptr;
  QLabel* LblHpAddress = nullptr;
  QFrame* LineHpAddress = nullptr;  // the link's underline, shown while the mouse is on it
  forms::CommandButton* OKButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetLinkHover(bool on);
  std::string portal_;
  QCursor mouseIcon_;
};
