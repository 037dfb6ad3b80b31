// The data-exchange menu "データ互換" of the cross-section window: it only
// returns the chosen action. -1 closed ("閉じる" or the close box), 0 read and
// 1 save the common terrain XML file, 2 the TovraVEK import, 3 the CAD export,
// 4 the CAD import.
#pragma once

#include <cstdint>

#include "platform/forms/Modal.h"

class QPushButton;

class DlgXML : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit DlgXML(QWidget* owner = nullptr);
  // Shown at the given screen position (twips).
  static int16_t ShowForm(int32_t posLeft, int32_t posTop, QWidget* owner = nullptr);

  QPushButton* CmdXML[2] = {nullptr, nullptr};
  QPushButton* CmdTovraVEK = nullptr;
  QPushButton* CmdZEMRA5 = nullptr;
  QPushButton* FileMenuCADImport = nullptr;
  QPushButton* CmdClose = nullptr;
  int16_t Result() const { return result_; }

 private:
  int16_t result_ = -1;
};
