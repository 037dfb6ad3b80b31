#include "cost/settings/windows/EditorSupport.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>

#include "cost/settings/BugaEdit.h"
#include "platform/vb/vb.h"

namespace basF_PBFILE2 {

void SetFileCombo(typFILE_LIST& list, QComboBox* combo, const std::string& name) {
  combo->clear();
  MakeFileList(list);
  if (list.intCount == 0) {
    combo->setCurrentIndex(-1);
    return;
  }
  for (const std::string& n : list.strFile) combo->addItem(QString::fromStdString(n));
  combo->setCurrentIndex(FindFileIndex(list, name, 0));
}

}  // namespace basF_PBFILE2

namespace basF_BUGA {

void CheckNumText(const std::string& itemName, QLineEdit* box, float min, float max, float storedValue,
                  const std::string& format, int16_t intWidth, int16_t decWidth, int16_t& errFlag) {
  if (CheckNumRange(itemName, box->text().toStdString(), min, max, 1, format) != kNumValid) {
    box->setText(QString::fromStdString(vb::Format(storedValue, format)));
    box->setFocus(Qt::OtherFocusReason);
    errFlag = -1;
    return;
  }
  const QString aligned = QString::fromStdString(AlignNumText(box->text().toStdString(), format, intWidth, decWidth));
  // Typing is limited to five characters; the aligned text itself may be
  // longer and must not be cut.
  box->setMaxLength(std::max(5, static_cast<int>(aligned.size())));
  box->setText(aligned);
}

void SelectAllText(QLineEdit* box) {
  box->setText(QString::fromStdString(vb::Trim(box->text().toStdString())));
  box->selectAll();
}

bool MoveFocusByArrow(int16_t keyCode) {
  if (keyCode != 38 && keyCode != 40) return false;
  QWidget* w = QApplication::focusWidget();
  if (!w) return true;
  const bool back = keyCode == 38;
  QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  return true;
}

}  // namespace basF_BUGA
