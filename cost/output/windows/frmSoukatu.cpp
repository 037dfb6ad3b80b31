/*
 * Shows the cost summary of an estimate in a modal window, for one step or for all steps together,
 * and leads from there to the breakdown, the clipboard and the printed reports. step_ is the state
 * most methods share: 0 stands for all steps, otherwise it is the step on display. Whatever
 * changes it redraws the table, then renews the print caption and decides again whether the
 * breakdown button may be used. Table rows and texts come from frmSoukatuCore, while outputs are
 * packed into a request and run by costout.
 */
#include "cost/output/windows/frmSoukatu.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "common/spread/CommonControl.h"
#include "cost/output/windows/CostOutputs.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/output/windows/WindowParts.h"
#include "cost/output/windows/frmUtiwake.h"
#include "cost/settings/windows/CostDialogs.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

using costwin::Button;

namespace {

// The step box is entered as the cost editors' boxes are: trimmed and
// selected whole when it gets the focus.
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      // The cast holds as long as the filter is installed on line edits alone.
      auto* box = static_cast<QLineEdit*>(o);
      basF_BUGA::SelectAllText(box);
      // A mouse press that gave the focus would drop the selection again.
      QTimer::singleShot(0, box, [box] {
        // The timer runs after the current event is done, and by then the focus may have moved on.
        if (box->hasFocus()) box->selectAll();
      });
    }
    // Lets the box handle the event as well; returning true would swallow its own focus handling.
    return false;
  }
};

}  // namespace

// Builds the controls, connects them and ends with Load, so the window is ready to show once
// constructed.
frmSoukatu::frmSoukatu(const frmSoukatuCore::Props& props, QWidget* owner) : forms::FormDialog(owner), p_(props) {
  setObjectName(Q("frmSoukatu"));
  setWindowTitle(Q("総括表"));
  SetFixedDialogStyle();
  QFont f;
  FrameButton = costwin::CoverFrame(this, 12780, 8565, f);
  // The controls sit on this frame and not on the window, because CostOutput passes the frame to
  // SetBusy to cover them together.
  QWidget* w = FrameButton;

  lbl = new QLabel(w);
  lbl->setObjectName(Q("lbl"));
  lbl->setGeometry(12, 8, 300, 24);
  QFont big = f;
  big.setPointSize(12);
  lbl->setFont(big);
  lblBugaRef = new QLabel(w);
  lblBugaRef->setObjectName(Q("lblBugaRef"));
  lblBugaRef->setGeometry(12, 34, 400, 18);
  lblBugaRef->setStyleSheet(Q("color: #804000; font-weight: bold;"));
  Label2[0] = new QLabel(Q("※ここでの金額は、概算数量と参考価格による概算工事費です。"), w);
  Label2[0]->setGeometry(420, 8, 420, 18);
  Label2[1] = new QLabel(Q("必要な場合は、メーカー等に確認することをお勧めします。"), w);
  Label2[1]->setGeometry(432, 26, 400, 18);
  for (QLabel* l : Label2) l->setStyleSheet(Q("color: #800000;"));

  cmdDecri = Button(w, "cmdDecri", "＜", 12, 58, 28, 24);
  imtCurDan = new QLineEdit(w);
  imtCurDan->setObjectName(Q("imtCurDan"));
  imtCurDan->setGeometry(42, 58, 40, 24);
  imtCurDan->setAlignment(Qt::AlignRight);
  // The box is the filter's parent, so the two are deleted together.
  imtCurDan->installEventFilter(new SelectOnFocus(imtCurDan));
  cmdIncri = Button(w, "cmdIncri", "＞", 84, 58, 28, 24);
  auto* l4 = new QLabel(Q("段/"), w);
  l4->setObjectName(Q("Label4"));
  l4->setGeometry(116, 62, 26, 18);
  lblTotalDan = new QLabel(w);
  lblTotalDan->setObjectName(Q("lblTotalDan"));
  lblTotalDan->setGeometry(142, 62, 30, 18);
  lblTotalDan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* l1 = new QLabel(Q("段"), w);
  l1->setObjectName(Q("Label1"));
  l1->setGeometry(174, 62, 20, 18);
  chkZendan = new QCheckBox(Q("全段表示"), w);
  chkZendan->setObjectName(Q("chkZendan"));
  chkZendan->setGeometry(206, 60, 100, 20);
  PmFlatBtnIjikanri = new forms::FlatButton(w, Q("PmFlatBtnIjikanri"), Q("解説"));
  PmFlatBtnIjikanri->setGeometry(312, 60, 44, 20);
  lblAtari1 = new QLabel(w);
  lblAtari1->setObjectName(Q("lblAtari1"));
  lblAtari1->setGeometry(480, 64, 356, 18);
  lblAtari1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  sprSou1 = new forms::Grid(w);
  sprSou1->setObjectName(Q("sprSou1"));
  sprSou1->setGeometry(12, 86, 828, 368);
  sprSou1->SetMaxCols(11);
  sprSou1->SetColHeaderRows(2);
  // Columns 9 and 10 share one upper heading and get their own lower ones after the loop. Column
  // 10 is passed over as the span of column 9 covers it; the other columns join both heading rows
  // into one cell.
  for (int c = 1; c <= 11; ++c) {
    if (c == 9) {
      sprSou1->AddCellSpan(9, sheet::kSpreadHeader, 2, 1);
      sprSou1->SetText(9, sheet::kSpreadHeader, "施工日数");
    } else if (c != 10) {
      sprSou1->AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
      sprSou1->SetText(c, sheet::kSpreadHeader, frmSoukatuCore::kHeader1[static_cast<size_t>(c)]);
    }
  }
  sprSou1->SetText(9, 0, "稼動日数");
  sprSou1->SetText(10, 0, "暦日数");
  // Entry 0 is a filler so that the index equals the column. SetColumnLayout later replaces some
  // of these widths, depending on the mode.
  const double widths[12] = {0, 3, 14.12, 10.75, 6.37, 8.5, 11.0, 11.12, 7.0, 7.0, 7.0, 16.25};
  for (int c = 1; c <= 11; ++c) sprSou1->SetColWidth(c, widths[c]);
  sprSou1->SetColHiddenAt(1, true);  // the print column is never filled
  sprSou1->SetRowHeadersShow(false);
  sprSou1->SetOperationMode(sheet::OperationModeSingle);
  for (int c = 5; c <= 10; ++c) {
    sprSou1->SetCol(c);
    sprSou1->SetRow(-1);
    sprSou1->SetTypeHAlign(sheet::TypeHAlignRight);
  }

  lblExchangeRate = new QLabel(w);
  lblExchangeRate->setObjectName(Q("lblExchangeRate"));
  lblExchangeRate->setGeometry(660, 458, 180, 18);
  lblExchangeRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblNMMessage = new QLabel(w);
  LblNMMessage->setObjectName(Q("LblNMMessage"));
  // Two lines when the incomplete note follows the note on what is not covered.
  LblNMMessage->setGeometry(12, 458, 620, 36);
  LblNMMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblNMMessage->setStyleSheet(Q("color: #FF0000;"));

  CmdCopy = Button(w, "CmdCopy", "コピー", 12, 500, 60);
  CmdCopy->setToolTip(Q("クリップボードにコピー"));
  cmdUtiwakeForm = Button(w, "cmdUtiwakeForm", "内訳表", 80, 500, 90);
  ChkPrintType = new QCheckBox(w);
  ChkPrintType->setObjectName(Q("ChkPrintType"));
  ChkPrintType->setGeometry(190, 480, 260, 18);
  CmdCostWord = Button(w, "CmdCostWord", "W", 190, 500, 32);
  CmdCostPreview = Button(w, "CmdCostPreview", "プレビュー", 224, 500, 80);
  CmdCostDirectOut = Button(w, "CmdCostDirectOut", "工事費印刷", 306, 500, 96);
  cmdConstructDay[0] = Button(w, "cmdConstructDay(0)", "W", 470, 500, 32);
  cmdConstructDay[1] = Button(w, "cmdConstructDay(1)", "プレビュー", 504, 500, 80);
  cmdConstructDay[2] = Button(w, "cmdConstructDay(2)", "施工日数印刷", 586, 500, 104);
  CmdClose = Button(w, "CmdClose", "閉じる", 744, 500, 96);
  CmdCostWord->setToolTip(Q("Word出力"));
  cmdConstructDay[0]->setToolTip(Q("Word出力"));

  connect(cmdDecri, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(cmdIncri, &QPushButton::clicked, this, [this] { Step(1); });
  connect(imtCurDan, &QLineEdit::editingFinished, this, [this] { ApplyStepBox(); });
  connect(chkZendan, &QCheckBox::clicked, this, [this] { ZendanClicked(); });
  connect(sprSou1, &forms::Grid::Click, this, [this](int, int row) { BreakdownRule(row); });
  connect(sprSou1, &forms::Grid::CellChanged, this, [this](int, int row) { BreakdownRule(row); });
  connect(sprSou1, &forms::Grid::DblClick, this, [this](int, int row) {
    // Must run first: the breakdown window opens by the button's state and by row_, and both have
    // to belong to the row that was double-clicked.
    BreakdownRule(row);
    OpenBreakdownWindow();
  });
  connect(cmdUtiwakeForm, &QPushButton::clicked, this, [this] { OpenBreakdownWindow(); });
  connect(CmdCopy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  connect(PmFlatBtnIjikanri, &forms::FlatButton::Click, this, [this] { costdlg::ShowIjikanriSuuryo(this); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { accept(); });
  connect(CmdCostPreview, &QPushButton::clicked, this, [this] { CostOutput(1, false); });
  connect(CmdCostDirectOut, &QPushButton::clicked, this, [this] { CostOutput(2, false); });
  connect(CmdCostWord, &QPushButton::clicked, this, [this] { CostOutput(0, false); });
  // The button index doubles as the output kind, matching the cost buttons above: 0 Word, 1
  // preview, 2 direct print.
  for (int i = 0; i < 3; ++i)
    connect(cmdConstructDay[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { CostOutput(i, true); });
  Load();
}

// Sets the starting state from the properties. An estimate with several steps opens on the view of
// all steps, one with a single step on step 1.
void frmSoukatu::Load() {
  CommonControl::SetSpreadStyle(*sprSou1);
  atari_ = frmSoukatuCore::AtariCaption(p_.bytUnit);
  PmFlatBtnIjikanri->hide();
  LblNMMessage->hide();
  cmdDecri->setEnabled(false);
  step_ = 1;
  row_ = 1;
  lbl->setText(Q(frmSoukatuCore::WorkName(p_.EstyKind)));
  lblBugaRef->setText(Q(frmSoukatuCore::BugaRef(p_.EstyKind, p_.AssembleType)));
  const std::string note = frmSoukatuCore::NoteText(p_);
  if (!note.empty()) {
    LblNMMessage->setText(Q(note));
    LblNMMessage->show();
  }
  if (p_.EstyKind == 28) PmFlatBtnIjikanri->show();
  SetColumnLayout();
  if (p_.SoukatuAmountCol && p_.SoukatuAmountCol->Count() > 0) {
    // Set before the view of all steps is chosen, since ZendanClicked reads the box when the user
    // later leaves that view.
    imtCurDan->setText(Q("1"));
    steps_ = p_.SoukatuAmountCol->StepNum();
    lblTotalDan->setText(QString::number(steps_));
    if (steps_ <= 1) {
      chkZendan->setEnabled(false);
      cmdDecri->setEnabled(false);
      cmdIncri->setEnabled(false);
    } else {
      chkZendan->setChecked(true);
      // Called by hand because setChecked does not emit clicked.
      ZendanClicked();
    }
    ShowSummary();
    SetPrintTypeCaption();
    // Has an effect for a single step; in the view of all steps step_ is 0 and the call returns at
    // once.
    BreakdownRule(1);
  } else {
    // Without amounts there is nothing to step through, open or copy. The disabled grid also makes
    // BreakdownRule return early, so the breakdown button stays off.
    for (QWidget* c : std::initializer_list<QWidget*>{chkZendan, cmdDecri, cmdIncri, imtCurDan, cmdUtiwakeForm,
                                                      CmdCostWord, CmdCostPreview, CmdCostDirectOut, sprSou1, CmdCopy})
      c->setEnabled(false);
    lblTotalDan->clear();
    lblAtari1->clear();
    sprSou1->SetMaxRows(0);
  }
}

// Chooses between two table layouts: day mode shows columns 8 to 10, the rate and the day output
// buttons, the other hides them and gives wider columns to the rest. Column 7, for example, gets
// 10 in day mode and 14 otherwise.
void frmSoukatu::SetColumnLayout() {
  const bool day = frmSoukatuCore::DayMode(p_);
  if (day) {
    lblExchangeRate->setText(Q("暦日換算率： " + vb::Format(p_.ExchangeRate, "0.000")));
    lblExchangeRate->show();
    const std::pair<int, double> w[] = {{6, 10}, {7, 10}, {8, 7}, {9, 7}, {10, 7}, {11, 17}};
    for (const auto& [c, v] : w) sprSou1->SetColWidth(c, v);
  } else {
    lblExchangeRate->hide();
    const std::pair<int, double> w[] = {{2, 20}, {3, 15}, {4, 8}, {5, 9}, {6, 12}, {7, 14}, {11, 20}};
    for (const auto& [c, v] : w) sprSou1->SetColWidth(c, v);
  }
  for (int c = 8; c <= 10; ++c) sprSou1->SetColHiddenAt(c, !day);
  for (QPushButton* b : cmdConstructDay) b->setVisible(day);
}

// Rebuilds the table for step_ and the caption above it. It has to run after a change of step_ or
// atari_, as the caption is what CopyToClipboard hands on.
void frmSoukatu::ShowSummary() {
  if (!p_.SoukatuAmountCol) return;
  const auto rows = frmSoukatuCore::Rows(*p_.SoukatuAmountCol, step_, p_.IsDayConstruct);
  forms::Grid& g = *sprSou1;
  g.SetMaxRows(static_cast<int32_t>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 1; c <= 11; ++c) g.SetText(c, static_cast<int32_t>(r + 1), rows[r][static_cast<size_t>(c)]);
  // Names, specifications and notes whole at the program's font.
  for (int c = 2; c <= 11; ++c)
    if (!g.ColHidden(c)) g.FitColToText(c);
  // atari_ brings the opening bracket and this line the closing one: "(1断面" becomes "(1断面
  // 当り参考工費)".
  lblAtari1->setText(Q(atari_ + " " + "当り参考工費)"));
}

void frmSoukatu::SetPrintTypeCaption() {
  ChkPrintType->setText(Q(frmSoukatuCore::PrintTypeCaption(chkZendan->isChecked(), imtCurDan->text().toInt())));
}

// Moves one step back or forward and ignores a move outside 1 to steps_. A text that is no number
// reads as 0, so forward leads to step 1 and back does nothing.
void frmSoukatu::Step(int delta) {
  const int v = imtCurDan->text().toInt() + delta;
  if (v < 1 || v > steps_) return;
  imtCurDan->setText(QString::number(v));
  step_ = v;
  ShowSummary();
  cmdDecri->setEnabled(v > 1);
  cmdIncri->setEnabled(v < steps_);
  SetPrintTypeCaption();
  // The remembered row is judged again, because the same row may have a breakdown in one step and
  // none in another.
  BreakdownRule(row_);
}

// Takes over a typed step number. In the view of all steps the box has no say, so the call ends at
// once.
void frmSoukatu::ApplyStepBox() {
  if (chkZendan->isChecked() || steps_ == 0) return;
  // Checked and told as the cost editors check their boxes; a refused text
  // reads as 0, which puts the step shown back.
  const std::string t = vb::Trim(imtCurDan->text().toStdString());
  int v = 0;
  if (basF_BUGA::CheckNumRange("段数", t, 1, static_cast<float>(steps_), 1, "0") == basF_BUGA::kNumValid) {
    v = static_cast<int>(vb::CDbl(vb::Format(vb::CDbl(t), "0")));
    imtCurDan->setText(QString::number(v));
  }
  // With step 2 of 5 shown, an entry of 4 redraws the table, while a refused 9 leaves v at 0 and
  // the box returns to 2 without a redraw.
  if (v != step_) {
    if (v == 0) {
      imtCurDan->setText(QString::number(step_));
    } else {
      step_ = v;
      ShowSummary();
    }
  }
  const int shown = imtCurDan->text().toInt();
  cmdIncri->setEnabled(shown < steps_);
  cmdDecri->setEnabled(shown > 1);
  // What the print of the breakdowns and the breakdown button refer to.
  SetPrintTypeCaption();
  BreakdownRule(row_);
}

// Switches between all steps and the step in the box. The box keeps its number while disabled,
// which is how the former step comes back when the check mark is removed.
void frmSoukatu::ZendanClicked() {
  if (chkZendan->isChecked()) {
    for (QWidget* c : std::initializer_list<QWidget*>{cmdDecri, cmdIncri, imtCurDan, cmdUtiwakeForm})
      c->setEnabled(false);
    step_ = 0;
    // Just for unit 2 does the caption depend on the view: a section for all steps, one anchor for
    // a single step. It must be set before ShowSummary puts it on display.
    if (p_.bytUnit == 2) atari_ = "(1断面";
  } else {
    step_ = imtCurDan->text().toInt();
    imtCurDan->setEnabled(true);
    // step_ already equals the box here, so this renews the step buttons and leaves the redraw to
    // ShowSummary below.
    ApplyStepBox();
    if (p_.bytUnit == 2) atari_ = "(アンカー1本";
  }
  ShowSummary();
  SetPrintTypeCaption();
  // Uses the grid's active row and not row_, because clicks made in the view of all steps did not
  // reach row_.
  if (!chkZendan->isChecked()) BreakdownRule(sprSou1->ActiveRow());
}

// Remembers the row and enables the breakdown button if that row of the current step has one. With
// all steps shown, or on a heading, it returns and leaves both the row and the button as they
// were.
void frmSoukatu::BreakdownRule(int row) {
  if (!sprSou1->isEnabled() || step_ == 0 || row <= 0 || !p_.SoukatuAmountCol) return;
  row_ = row;
  cmdUtiwakeForm->setEnabled(frmSoukatuCore::CanOpenBreakdown(*p_.SoukatuAmountCol, step_, row));
}

// The button's state serves as the permission for double-clicks too. Step, row and amounts must be
// handed over before ShowModal.
void frmSoukatu::OpenBreakdownWindow() {
  if (!cmdUtiwakeForm->isEnabled()) return;
  frmUtiwake u(this);
  u.UtiwakeAmountCol(p_.SoukatuAmountCol);
  u.UtiwakeCurDan(step_);
  u.UtiwakeTotalDan(steps_);
  u.UtiwakeCurRow(row_);
  u.EstyKind = p_.EstyKind;
  u.IsDayConstruct = p_.IsDayConstruct;
  u.ShowModal();
}

void frmSoukatu::CopyToClipboard() {
  QClipboard* cb = QApplication::clipboard();
  // Cleared before the text is known, so an empty result leaves the clipboard empty and shows no
  // message.
  cb->clear();
  const std::string text = frmSoukatuCore::CopyText(p_, step_, steps_, lblAtari1->text().toStdString());
  if (text.empty()) return;
  cb->setText(Q(text));
  forms::MsgBox(Q("クリップボードにコピーしました。"), forms::vbOKOnly | forms::vbInformation, {}, this);
}

void frmSoukatu::ShowForm(const frmSoukatuCore::Props& props, QWidget* owner) {
  frmSoukatu f(props, owner);
  forms::CenterOnOwner(&f, nullptr);
  forms::ExecModal(&f);
}

// Collects the window's current state for an output. CurDan is 0 in the view of all steps, and the
// exchange rate is filled in for day tables alone.
costout::Request frmSoukatu::OutputRequest(bool days) const {
  costout::Request r;
  r.col = p_.SoukatuAmountCol;
  const bool all = ChkPrintType->isChecked();
  // The check box picks the wider table of each pair: 5 instead of 1 for costs, 6 instead of 3 for
  // days.
  r.EstyTableType = days ? (all ? 6 : 3) : (all ? 5 : 1);
  r.EstyKind = p_.EstyKind;
  r.AncAtari = atari_;
  r.TotalDan = static_cast<int16_t>(steps_);
  r.CurDan = static_cast<int16_t>(step_);
  if (days) r.ExchangeRate = p_.ExchangeRate;
  if (p_.Incomplete) r.Note = frmSoukatuCore::kIncompleteNote;
  return r;
}

// The request is built at the click, so it reflects the step and check box of that moment. The
// callback lets Run switch the busy state of the frame on and off.
void frmSoukatu::CostOutput(int how, bool days) {
  costout::Run(this, how, OutputRequest(days), [this](bool b) { costout::SetBusy(FrameButton, busy_, b); });
}
