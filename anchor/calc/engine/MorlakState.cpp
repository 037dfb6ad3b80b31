#include "anchor/calc/engine/MorlakState.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "anchor/calc/engine/RecordCopy.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"

namespace morlak {

ComponentState g;

namespace {
// A confirmed edit of a design table reaches the calculation at once, not
// only after the next load of the settings files.
const bool kTablesFollowStore = [] {
  basAncIni::SetTablesChangedHook([] { g.tables = TablesFromAncIni(); });
  return true;
}();
}  // namespace

void DataInit() {
  g = ComponentState{};
  catalogue::ResetLocation();  // where the databases are read is the component's too
}

// The record is its three texts, numbers, the tendon entries, numbers: the
// numbers on either side of the entries are copied as the blocks they are,
// so every field gets from's value exactly as the implicit assignment
// gives it (only padding bytes may differ, and no one reads them).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void AssignCase(typANCINF& to, const typANCINF& from) {
  // A field added to the record must keep these true (a text may sit only
  // where a text is copied as one).
  static_assert(sizeof(typANCINF) == 5208 && sizeof(typTENINF) == 88);
  static_assert(std::is_trivially_copyable_v<typHOR> && std::is_trivially_copyable_v<typCOND> &&
                std::is_trivially_copyable_v<TypDetailItemInf>);
  constexpr size_t kNumbers = offsetof(typANCINF, bytExtType);
  constexpr size_t kEntries = offsetof(typANCINF, usrTENDON);
  constexpr size_t kAfter = offsetof(typANCINF, intTendonNum);
  static_assert(offsetof(typANCINF, strNote) == 2 * sizeof(std::string) && kNumbers == 3 * sizeof(std::string) &&
                kAfter == kEntries + sizeof(typANCINF::usrTENDON));
  if (&to == &from) return;
  KeepText(to.strDistName, from.strDistName);
  KeepText(to.strLineName, from.strLineName);
  KeepText(to.strNote, from.strNote);
  auto* tb = reinterpret_cast<unsigned char*>(&to);
  const auto* fb = reinterpret_cast<const unsigned char*>(&from);
  std::memcpy(tb + kNumbers, fb + kNumbers, kEntries - kNumbers);  // bytExtType .. sngAngFri
  // 33 entries a design, most of them unused: where neither side holds a
  // text, KeepText would leave both texts as they are (equal sizes of
  // zero), so only the numbers are copied, without its four tests.
  for (size_t i = 0; i < from.usrTENDON.size(); ++i) {
    typTENINF& t = to.usrTENDON[i];
    const typTENINF& f = from.usrTENDON[i];
    if ((t.strAncName.size() | t.strStaName.size() | f.strAncName.size() | f.strStaName.size()) == 0)
      AssignTendonNumbers(t, f);
    else
      AssignTendon(t, f);
  }
  std::memcpy(tb + kAfter, fb + kAfter, sizeof(typANCINF) - kAfter);  // intTendonNum .. dblnalpha
}
#pragma GCC diagnostic pop

void AssignLayoutFields(typANCINF& to, const typANCINF& from) {
  to.bytExtType = from.bytExtType;
  to.sngGrade = from.sngGrade;
  to.sngGHInterval = from.sngGHInterval;
  to.intGPlateNum = from.intGPlateNum;
  to.sngGIncLow = from.sngGIncLow;
  to.sngGIncUpp = from.sngGIncUpp;
  to.sngGIncInt = from.sngGIncInt;
  to.tatekankaku = from.tatekankaku;
  to.dblnalpha = from.dblnalpha;
}

CalcTables TablesFromAncIni() {
  const auto& s = basAncIni::g;
  CalcTables t;
  for (size_t k = 0; k < 2; ++k) t.sngKeisu[k] = s.usrSK5.usrKijun[k].sngKeisu;
  t.ktbMin = s.usrKTB.sngMin;
  t.ktbMax = s.usrKTB.sngMax;
  t.smcMin = s.usrSUPERMC.sngMin;
  t.smcMax = s.usrSUPERMC.sngMax;
  auto& m0 = t.limit.pusrM0;
  m0.usrVal[0] = {s.usrM0.sngVal[0], s.usrM0.sngVal[1]};
  m0.usrVal[1] = {s.usrM0.sngVal[2], s.usrM0.sngVal[3]};
  m0.strRef = {s.usrM0.strBunken, s.usrM0.strHan};
  t.limit.pusrM1.intRe = s.usrM1;
  t.limit.pusrM2 = s.usrM2;
  t.limit.pusrM3 = s.usrM3;
  t.limit.pusrKUSABI = typM2l{1.0f, 3.0f, 0, {}};
  return t;
}

}  // namespace morlak
