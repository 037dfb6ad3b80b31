#include "MainEXE/terrain/HanKeep.h"

namespace autocalckeep {

HanKeep& State() {
  static HanKeep s;
  return s;
}

void KeepHanAtOpening(const typHanInf& working) {
  State().KeepHan_flag = -1;
  State().kept = working;
}

void KeepHanOnClose(typHanInf& working) {
  HanKeep& s = State();
  if (s.KeepHan_flag == 0)
    working = s.kept;
  else
    s.KeepHan_flag = 0;
  s.kept = working;
}

void KeepAncAtOpening(const typANCINF& working) {
  State().KeepAnc_flag = -1;
  State().keptAnc = working;
}

void KeepAncOnClose(typANCINF& working, const std::function<void(typANCINF&)>& keepFields) {
  HanKeep& s = State();
  if (s.KeepAnc_flag == 0) {
    working = s.keptAnc;
  } else {
    s.KeepAnc_flag = 0;
    if (keepFields) keepFields(working);
  }
  s.keptAnc = working;
}

}  // namespace autocalckeep
