/*
 * Opens the design-value dialogs modally and, in assign mode, hands the result back to the caller.
 * The edit and assign openers first store their mode in morlak::g.pintDlgMode, so the shared state
 * agrees with the mode passed to the dialogs; the limit opener leaves it alone. An assign opener
 * writes through its output pointer only after an accepted dialog, and that pointer may be null.
 */
#include "anchor/input/tables/TableMenus.h"

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/input/tables/TableDialogs.h"

namespace ancwindows {

void mnuSKyo(int16_t index, QWidget* owner) {
  morlak::g.pintDlgMode = tablecore::kEdit;
  const int16_t unit = morlak::g.pintUnit;
  switch (index) {
    case 0: {
      // No tendon row is being filled here, so -1 and 0 take the place of the table kind and row
      // value that AssignBondStress passes.
      cdlgS30 d(tablecore::kEdit, unit, -1, 0, owner);
      d.ShowModal();
      break;
    }
    case 1: {
      cdlgS31 d(tablecore::kEdit, unit, nullptr, owner);
      d.ShowModal();
      break;
    }
    case 2: {
      cdlgS33 d(tablecore::kEdit, nullptr, owner);
      d.ShowModal();
      break;
    }
    case 3: {
      cdlgS35 d(owner);
      d.ShowModal();
      break;
    }
    case 4: {
      // Both locals are dropped after the call: the menu has no case to hand a stress to.
      float sigmaca = 0;
      int16_t flag = 0;
      frmSSLSigmaca::ShowForm(sigmaca, 0, flag, owner);
      break;
    }
    default: break;
  }
}

void mnuSMax(int16_t index, QWidget* owner) {
  if (index < 0 || index > 3) return;
  LimitDialog d(index, owner);
  d.ShowModal();
}

bool AssignReferenceValue(int index, typANCINF& a, int16_t unit, std::string* boxText, QWidget* owner) {
  morlak::g.pintDlgMode = tablecore::kAssign;
  switch (index) {
    case 0: {
      cdlgS31 d(tablecore::kAssign, unit, &a, owner);
      d.ShowModal();
      if (d.Accepted() && boxText) *boxText = d.SettingsText();
      return d.Accepted();
    }
    case 1: {
      cdlgS32 d(unit, &a, owner);
      d.ShowModal();
      if (d.Accepted() && boxText) *boxText = d.SettingsText();
      return d.Accepted();
    }
    case 2: {
      cdlgS33 d(tablecore::kAssign, &a, owner);
      d.ShowModal();
      if (d.Accepted() && boxText) *boxText = d.SettingsText();
      return d.Accepted();
    }
    default: return false;
  }
}

bool AssignBondStress(int16_t tableKind, float rowValue, int16_t unit, float* value, QWidget* owner) {
  morlak::g.pintDlgMode = tablecore::kAssign;
  cdlgS30 d(tablecore::kAssign, unit, tableKind, rowValue, owner);
  d.ShowModal();
  // After a cancel *value keeps its old content, so the caller must test the return value to tell
  // whether it was set.
  if (d.Accepted() && value) *value = d.AssignedValue();
  return d.Accepted();
}

}  // namespace ancwindows
