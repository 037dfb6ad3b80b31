// Conversion of a project read from a file in gravitational units to SI
// units: the reaction-body record field by field here, the slope-anchor
// record by the anchor component, and the dialog's logic without widgets.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "MainEXE/project/file/ProjectFile.h"

namespace basHanTanni {

// Converts the reaction-body record with the factor f (kN per tf): each
// converted entry within its range becomes the product rounded half away
// from zero to its decimals; entries outside their range keep their value.
void ConvHanInfToSI(typHanInf& rec, float f);

}  // namespace basHanTanni

// The Qt-free side of the dialog frmSIConv.
class frmSIConvCore {
 public:
  // The factor list in its order (no entry is chosen at first).
  static const std::array<std::string, 6>& FactorTexts();
  // The leading number of a list text, leading blanks ignored.
  static float FactorOf(const std::string& text);

  // What the conversion hands to the components, in this order.
  std::function<void(bool)> SetHanSIunit;                 // clsHanryoku SIunit
  std::function<void(const typHanInf&)> SetHanData;       // clsHanryoku HanData
  std::function<void(int16_t)> Set_pintUnit;              // clsAnchor
  std::function<typANCINF(const typANCINF&, float, int16_t)> Change_Unit;  // clsAnchor

  // The OK button with the chosen list entry (-1 none): false after the
  // message "係数エラー", with nothing changed; otherwise converts the
  // project and returns true (the dialog then closes).
  bool OKButton_Click(int chosen, ProjectState& s);
};
