/*
 * Connects the facade's editor requests to the windows of this program. InstallEditors registers a
 * single Host, and each of its overrides opens the matching window with the owner stored there.
 * Size tables take one more step through ShowNijiTable, which picks the window and the starting
 * sub-type.
 */
#include "reaction/tables/windows/EditorWindows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "reaction/facade/EditorHost.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"
#include "reaction/limitstate/window/DlgAnzenKeisuu.h"
#include "reaction/tables/editors/NijiCore.h"
#include "reaction/tables/windows/DlgWakuDanmen.h"
#include "reaction/tables/windows/frmHakonuki.h"
#include "reaction/tables/windows/frmKozai.h"
#include "reaction/tables/windows/frmKyoyo.h"
#include "reaction/tables/windows/frmNiji.h"

namespace mSubHanryoku {

void ShowNijiTable(int16_t typeHan, bool isEdit, typHanInf& han, typHan2Inf& han2, QWidget* owner) {
  // Type 5 has a window of its own and is handled before the NijiMemberOf test, which ends the
  // call for types without a table.
  if (typeHan == 5) {
    frmNijiZIVOV2::ShowForm(isEdit ? 1 : 0, owner);
    return;
  }
  if (!haneditors::NijiMemberOf(typeHan)) return;
  const int16_t* field = haneditors::NijiSubTypeField(typeHan, han, han2);
  // A type with no sub-type field in the records opens on sub-type 0.
  frmNiji::ShowForm(typeHan, isEdit, field ? *field : 0, owner);
}

}  // namespace mSubHanryoku

namespace {

class Host : public vandra::EditorHost {
 public:
  // QPointer turns null when the widget is destroyed, so a window opened later gets no owner
  // instead of a dangling one.
  QPointer<QWidget> owner;

  void ShowKozai(int window) override { frmKozai::ShowForm(window, owner); }
  void ShowKyoyo(int index) override {
    // Scratch values for the windows' parameters; whatever is put in them is dropped on return. An
    // index other than 0, 1 or 2 opens nothing.
    float s = 0, t = 0;
    double qa = 0;
    if (index == 0) frmKyoyoCon::ShowForm(1, 0, owner);
    if (index == 1) frmKyoyoKo::ShowForm(-1, s, t, owner);
    if (index == 2) frmKyoyoJi::ShowForm(1, qa, owner);
  }
  void ShowNiji(int16_t typeHan, bool isEdit, typHanInf& han, typHan2Inf& han2) override {
    mSubHanryoku::ShowNijiTable(typeHan, isEdit, han, han2, owner);
  }
  void ShowAnzenKeisuu(const std::string& wakuzai) override {
    int16_t mode = DlgAnzenKeisuuCore::kEditMode;
    std::string w = wakuzai;
    DlgAnzenKeisuu::ShowForm(mode, w, nullptr, owner);
  }
  bool ShowHakonuki(float& d1, bool isChange) override { return frmHakonuki::ShowForm(d1, isChange, owner) != 0; }
  bool ShowDanmen(int16_t hanType, bool isEdit, bool isSingleSelect, bool hasKaisetu, int32_t l, int32_t t, int32_t h,
                  int32_t w) override {
    return DlgWakuDanmen::ShowForm(hanType, isEdit, isSingleSelect, hasKaisetu, l, t, h, w, nullptr, nullptr, owner);
  }
};

}  // namespace

namespace hantables {

void InstallEditors(QWidget* owner) {
  // Static, because the facade keeps its address after this function returns. A second call reuses
  // the object and only changes the owner.
  static Host host;
  host.owner = owner;
  vandra::SetEditorHost(&host);
}

}  // namespace hantables
