// The facade's menu members that open the standard-table editors: each picks
// the window by its arguments and opens it through the editor host.
#include "reaction/facade/EditorHost.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/tables/editors/NijiCore.h"

namespace vandra {

namespace {
EditorHost* g_editors = nullptr;
}

void SetEditorHost(EditorHost* host) { g_editors = host; }
EditorHost* GetEditorHost() { return g_editors; }

}  // namespace vandra

void clsHanryoku::mnuSetTekkin() {
  if (auto* h = vandra::GetEditorHost()) h->ShowKozai(1);
}

void clsHanryoku::mnuSetKouzai(int16_t Index) {
  if (Index < 1 || Index > 4) return;
  if (auto* h = vandra::GetEditorHost()) h->ShowKozai(Index + 1);
}

void clsHanryoku::mnuSetKyoyo(int16_t Index) {
  if (Index < 0 || Index > 2) return;
  if (auto* h = vandra::GetEditorHost()) h->ShowKyoyo(Index);
}

void clsHanryoku::mnuSetNiji(int16_t Index, bool IsEdit) {
  // Codes 9, 10 and 13 have no size table; 5 is the ZIVOV member window.
  if (Index != 5 && !haneditors::NijiMemberOf(Index)) return;
  if (auto* h = vandra::GetEditorHost()) h->ShowNiji(Index, IsEdit, vandra::g.HanInf, vandra::g.Han2Inf);
}

void clsHanryoku::mnuSetZivov() { mnuSetNiji(5, true); }

void clsHanryoku::mnuSetAnzenKeisuu() {
  if (auto* h = vandra::GetEditorHost())
    h->ShowAnzenKeisuu(PGetNameWakuzai(vandra::g.HanInf.Type_Han, vandra::g.HanInf.FukitukeZai));
}

bool clsHanryoku::mnuSetAncHakonuki(float& D1, bool IsChange) {
  auto* h = vandra::GetEditorHost();
  return h && h->ShowHakonuki(D1, IsChange);
}

bool clsHanryoku::mnuHDanmenShow(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu, int32_t ownerLeft,
                                 int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth) {
  auto* h = vandra::GetEditorHost();
  return h && h->ShowDanmen(HanType, IsEdit, IsSingleSelect, HasKaisetu, ownerLeft, ownerTop, ownerHeight, ownerWidth);
}
