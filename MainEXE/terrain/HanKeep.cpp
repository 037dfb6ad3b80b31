#include "MainEXE/terrain/HanKeep.h"

namespace autocalckeep {

namespace {
// Both records close alike: back from the kept copy unless the flag keeps
// the working one (then the flag is cleared and keepFields applied); the
// kept copy then equals the working record.
template <class Record>
void OnClose(int16_t& flag, Record& kept, Record& working, const std::function<void(Record&)>& keepFields) {
  if (flag == 0) {
    working = kept;
  } else {
    flag = 0;
    if (keepFields) keepFields(working);
  }
  kept = working;
}
}  // namespace

HanKeep& State() {
  static HanKeep s;
  return s;
}

void KeepHanAtOpening(const typHanInf& working) {
  State().KeepHan_flag = -1;
  State().kept = working;
}

void KeepHanOnClose(typHanInf& working) { OnClose<typHanInf>(State().KeepHan_flag, State().kept, working, {}); }

void KeepAncAtOpening(const typANCINF& working) {
  State().KeepAnc_flag = -1;
  State().keptAnc = working;
}

void KeepAncOnClose(typANCINF& working, const std::function<void(typANCINF&)>& keepFields) {
  OnClose(State().KeepAnc_flag, State().keptAnc, working, keepFields);
}

}  // namespace autocalckeep
