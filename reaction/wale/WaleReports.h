// The report request of the steel-wale result windows: print (the print
// dialog), preview (the preview window) or Word, for the report kind and the
// report-or-list choice of the request; the report entries run over the
// component's records and steel-wale results.
#pragma once

#include <array>
#include <functional>
#include <cstdint>

#include "platform/forms/Modal.h"
#include "reaction/report/window/ReportRequest.h"

namespace forms {
class WaitWindow;
}
class QPushButton;
class QRadioButton;
class QWidget;

namespace walereports {

// index 0 print, 1 preview, 2 Word; which 1 calculation report, 2 list.
// The caller has set HaraReportKind; HaraPrintFlag is 1 for the request.
void Request(QWidget* host, int16_t index, int16_t which);

// Where the Word document goes (tests write it to a file of their own).
using WordTarget = hanreport::WordTarget;
void SetWordTarget(WordTarget t);

// The report choice of the bracket and pedestal windows: the reports before
// it and this one, or this one alone (option 0 is chosen on opening): a
// small fixed dialog.
class ReportChoice : public forms::FormDialog {
 public:
  struct Names {
    const char* form;
    const char* option;  // "optBR4": its buttons are "optBR4(0)", "optBR4(1)"
    const char* print;
    const char* cancel;
    const char* captions[2];
  };
  ReportChoice(const Names& names, int16_t mode, QWidget* owner);
  // True when the print button was pressed; option receives 0 or 1.
  bool Run(int16_t& option);

 protected:
  std::array<QRadioButton*, 2> opt_{};
  QPushButton* print_ = nullptr;
  QPushButton* cancel_ = nullptr;

 private:
  bool result_ = false;
};

// The bracket window's choice: the wale and bracket reports, or the bracket
// report alone.
class frmBR4 : public ReportChoice {
 public:
  frmBR4(int16_t mode, QWidget* owner);
  static bool ShowForm(int16_t mode, int16_t& option, QWidget* owner = nullptr);
  std::array<QRadioButton*, 2>& optBR4 = opt_;
  QPushButton*& cmdBR4_40 = print_;
  QPushButton*& cmdBR4_41 = cancel_;
};

// The pedestal window's choice: the wale, bracket and pedestal reports, or
// the pedestal report alone.
class frmBR5 : public ReportChoice {
 public:
  frmBR5(int16_t mode, QWidget* owner);
  static bool ShowForm(int16_t mode, int16_t& option, QWidget* owner = nullptr);
  std::array<QRadioButton*, 2>& optBR5 = opt_;
  QPushButton*& cmdBR5_43 = print_;
  QPushButton*& cmdBR5_44 = cancel_;
};

}  // namespace walereports
