/*
 * Asks which reports to output and sends a steel-wale report request on to print, preview or Word.
 * ReportChoice holds the shared layout and behaviour; frmBR4 and frmBR5 supply only names and
 * captions, and their ShowForm runs the dialog modally and hands back the choice. Request then
 * routes by index and keeps the global HaraPrintFlag raised around the output, so that the common
 * print entry picks the steel-wale report.
 */
#include "reaction/wale/WaleReports.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <string>

#include "platform/forms/Modal.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/PrnRtnDoc.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/wale/report/basPrnHara.h"

namespace walereports {

namespace {

// The title bar's icon, close button and margins beside the title's text.
constexpr int kTitleRoom = 120;

basPrnHara::HaraInput Input(int16_t which) { return PrnRtn::WaleInput(which); }

}  // namespace

void SetWordTarget(WordTarget t) { hanreport::SetWordTarget(std::move(t)); }

ReportChoice::ReportChoice(const Names& n, int16_t mode, QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(QString::fromUtf8(n.form));
  setWindowTitle(mode == 2 ? QStringLiteral("報告書(Microsoft Word)の出力") : QStringLiteral("報告書の出力"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  for (size_t i = 0; i < 2; ++i) {
    opt_[i] = new QRadioButton(QString::fromUtf8(n.captions[i]), this);
    opt_[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(n.option)).arg(i));
    lay->addWidget(opt_[i]);
  }
  opt_[0]->setChecked(true);
  auto* bl = new QHBoxLayout;
  // The stored output mode is tested first: 0 captions the button 印刷 whatever mode holds, and only
  // after that does mode 2 give 作成.
  const int16_t outputMode = vandra::g.Wale.HaraOutputMode;
  print_ = new QPushButton(outputMode == 0 ? QStringLiteral("印刷")
                           : mode == 2     ? QStringLiteral("作成")
                                           : QStringLiteral("プレビュー"),
                           this);
  print_->setObjectName(QString::fromUtf8(n.print));
  cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel_->setObjectName(QString::fromUtf8(n.cancel));
  bl->addWidget(print_);
  bl->addWidget(cancel_);
  lay->addLayout(bl);
  // The size is fixed here, wide enough for the title beside the close
  // button: the Word caption is longer than the options.
  const QSize hint = sizeHint();
  setFixedSize(std::max(hint.width(), fontMetrics().horizontalAdvance(windowTitle()) + kTitleRoom), hint.height());
  connect(print_, &QPushButton::clicked, this, [this] {
    // Only this handler sets result_, and it does so before accept() ends the modal loop, so
    // cancelling or closing the window leaves it false.
    result_ = true;
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

bool ReportChoice::Run(int16_t& option) {
  forms::ExecModal(this);
  // option is written on cancel as well, so a caller should use it only when the return value is
  // true.
  option = opt_[1]->isChecked() ? 1 : 0;
  return result_;
}

frmBR4::frmBR4(int16_t mode, QWidget* owner)
    : ReportChoice({"frmBR4", "optBR4", "cmdBR4_40", "cmdBR4_41", {"鋼製腹起こし　＋　ブラケット", "ブラケットのみ"}},
                   mode, owner) {}

bool frmBR4::ShowForm(int16_t mode, int16_t& option, QWidget* owner) {
  frmBR4 d(mode, owner);
  return d.Run(option);
}

frmBR5::frmBR5(int16_t mode, QWidget* owner)
    : ReportChoice({"frmBR5",
                    "optBR5",
                    "cmdBR5_43",
                    "cmdBR5_44",
                    {"鋼製腹起こし　＋　ブラケット　＋　鋼製台座", "鋼製台座のみ"}},
                   mode, owner) {}

bool frmBR5::ShowForm(int16_t mode, int16_t& option, QWidget* owner) {
  frmBR5 d(mode, owner);
  return d.Run(option);
}

void Request(QWidget* host, int16_t index, int16_t which) {
  auto& st = vandra::g.Wale;
  st.HaraPrintFlag = 1;
  if (index == 2) {
    hanreport::RequestWordFile(
        host, which == 2 ? QStringLiteral("鋼製腹起こし一覧表") : QStringLiteral("鋼製腹起こし計算書"),
        [which](hanreport::WordOut& o) {
          basPrnHara::PrintReport(Input(which), o);
          // Page numbers go in after the report body, and only when PrintPageNoFlag is set.
          if (vandra::g.PrintPageNoFlag) o.Doc().PageNumbers();
        });
  } else {
    // The result screens' print entry: its dispatcher hands the run to the
    // steel-wale report while HaraPrintFlag is 1.
    hanreport::PrintReport(host, index, which);
  }
  // Lowered again so that later prints from the ordinary result screens are not taken for
  // steel-wale reports.
  st.HaraPrintFlag = 0;
}

}  // namespace walereports
