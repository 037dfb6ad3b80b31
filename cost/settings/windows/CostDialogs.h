// The small dialogs of the cost windows: the construction-days dialog, the
// soil-display choice and the explanation dialogs of the "解説" buttons.
#pragma once

#include <QtCore/QList>

#include <array>
#include <cstdint>

#include "platform/forms/Modal.h"

class QLabel;
class QRadioButton;
class QLineEdit;
namespace forms {
class Grid;
class NumberBox;
}  // namespace forms

// "暦日換算率の設定". The four values are written back however the dialog
// closes; True after OK.
class DlgDay : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit DlgDay(QWidget* owner = nullptr);
  static bool ShowForm(int16_t& rateType, int16_t& workDay, int16_t& calendarDay, float& rate,
                       QWidget* owner = nullptr);

  std::array<QRadioButton*, 2> optType{};
  forms::NumberBox* imNWorkDay = nullptr;
  forms::NumberBox* imNCalendarDay = nullptr;
  QLineEdit* txtResult = nullptr;
  forms::NumberBox* imNExchangeRate = nullptr;

 private:
  void ApplyType();
  void Recalc();
  QList<QLabel*> dayLabels_;
  int16_t type_ = 0;
  bool result_ = false;
};

// "土質表示選択": which soil-class columns the drilling-length window shows.
// Flags 1..12 (-1 shown, 0 hidden); 11 and 12 pass through.
class frmGeoChoice : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmGeoChoice(QWidget* owner = nullptr);
  void SetDisp(const std::array<int16_t, 13>& flags);
  void GetDisp(std::array<int16_t, 13>& flags) const;
  forms::Grid* sprGeo = nullptr;

 private:
  std::array<int16_t, 13> flags_{};
};

namespace costdlg {

void ShowSakukouType(float& top, float& left, QWidget* owner);
void ShowKumitateType(float& top, float& left, QWidget* owner);
void ShowTeityaku(QWidget* owner);
void ShowIsetu(QWidget* owner);
void ShowAshibaHaba(QWidget* owner);
void ShowAshibaArea(QWidget* owner);
void ShowKaisetuSakukou(QWidget* owner);
void ShowRSIRepeatPour(QWidget* owner);
// "繰り返し注入工の補正係数", opened by the RSI labour-rate editor.
void ShowRSIHosei(QWidget* owner);
// The explanations of the maintenance settings.
void ShowIjikanriSuuryo(QWidget* owner);
void ShowIjikanribugakari(QWidget* owner);
void ShowKintyoujigu(QWidget* owner);

}  // namespace costdlg
