#include "common/widgets/PmColorDialog.h"

#include <QtWidgets/QColorDialog>

#include "platform/forms/Colors.h"
#include "platform/forms/Modal.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"

PmColorDialog::PmColorDialog() { custom_.fill(0xFFFFFF); }

int32_t PmColorDialog::TranslateColor(int32_t oleColor) {
  return static_cast<int32_t>(sheet::OleToRgb(oleColor));
}

int32_t PmColorDialog::CustomColor(int StPlace) const {
  if (StPlace < 0 || StPlace > 15)
    throw vb::VbError(vb::errSubscript, "PmColorDialog", "インデックスが有効範囲にありません。");
  return TranslateColor(custom_[static_cast<size_t>(StPlace)]);
}

void PmColorDialog::SetCustomColor(int StPlace, int32_t color) {
  if (StPlace < 0 || StPlace > 15) return;
  custom_[static_cast<size_t>(StPlace)] = color;
}

bool PmColorDialog::Show(QWidget* hWnd, int32_t Flags) {
  // Qt keeps one custom-colour table for the process; hand it ours for this showing.
  const int n = std::min(QColorDialog::customCount(), 16);
  for (int i = 0; i < n; ++i) {
    const QColor c = forms::OleColor(custom_[static_cast<size_t>(i)]);
    QColorDialog::setCustomColor(i, c.isValid() ? c : QColor(Qt::white));
  }
  QColorDialog dlg(hWnd);
  dlg.setObjectName(QStringLiteral("PmColorDialog"));
  dlg.setWindowTitle(QStringLiteral("色の設定"));
  // The desktop's own dialog would not take our custom colours.
  dlg.setOption(QColorDialog::DontUseNativeDialog, true);
  if (Flags & cdCCRGBInit) {
    const QColor c = forms::OleColor(color_);
    if (c.isValid()) dlg.setCurrentColor(c);
  }
  if (forms::ExecModal(&dlg) != QDialog::Accepted) return false;
  for (int i = 0; i < n; ++i) {
    custom_[static_cast<size_t>(i)] = TranslateColor(forms::ToOleColor(QColorDialog::customColor(i)));
  }
  const QColor chosen = dlg.selectedColor().isValid() ? dlg.selectedColor() : dlg.currentColor();
  color_ = forms::ToOleColor(chosen);
  return true;
}
