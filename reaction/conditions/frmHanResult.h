// What 計算 produced for one reaction body, until the result screens come:
// the ground pressure, loads, moments, shears, required steel, bearing,
// punching shear and the reinforcement the allowable-stress design chose.
#pragma once

#include <QtCore/QString>
#include <vector>

#include "platform/forms/Modal.h"

namespace forms {
class Grid;
}

class frmHanResult : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit frmHanResult(bool limitState, QWidget* owner = nullptr);
  static void ShowForm(bool limitState, QWidget* owner);
  // The rows shown: item and value text (also for tests).
  static std::vector<std::pair<QString, QString>> Rows(bool limitState);
  forms::Grid* grdResult = nullptr;
};
