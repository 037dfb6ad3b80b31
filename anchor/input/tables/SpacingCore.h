// The Qt-free logic of the load-bearing body spacing dialog of the KTB and
// SuperMC members: the minimum and maximum spacing of the method, checked as
// they are entered and as a pair on OK, written to the method's file; the
// live table takes the pair only once the file holds it.
#pragma once

#include <cstdint>
#include <string>

#include "anchor/designdata/AncIniTables.h"
#include "anchor/input/tables/TableDialogCore.h"

namespace tablecore {

class SpacingCore {
 public:
  // meCode 6: KTB, 9: SuperMC (members of the strand category).
  explicit SpacingCore(int16_t meCode);
  int16_t Flag() const { return flag_; }  // 0 KTB, 1 SuperMC
  std::string Title() const;
  // The text of a box: 0 the minimum, 1 the maximum.
  std::string BoxText(int i) const;
  // Leaving a box: false when refused (message shown, *shown the old value).
  bool Leave(int i, const std::string& text, std::string* shown);
  // Checks the pair and writes it; false keeps the dialog open.
  bool Ok();
  typKTB Pair() const { return {box_[0].sngValue, box_[1].sngValue}; }

 private:
  int16_t flag_;
  AssignBox box_[2];
};

}  // namespace tablecore
