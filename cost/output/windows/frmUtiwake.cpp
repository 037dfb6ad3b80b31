/*
 * Builds the breakdown window of one work item and fills its grid from an amount collection set
 * beforehand. The setters and the two public fields must be given before Load, which picks the
 * column layout, measures the four tabs and widens the window. Tab clicks and Load both go through
 * ShowBreakdown, which keeps the built table in table_, so the copy matches the tab on show. The
 * report buttons work from a request made of the same collection, step and item.
 */
#include "cost/output/windows/frmUtiwake.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <initializer_list>

#include "common/spread/CommonControl.h"
#include "cost/output/windows/CostOutputs.h"
#include "cost/output/windows/WindowParts.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"

using costwin::Button;

frmUtiwake::frmUtiwake(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmUtiwake"));
  setWindowTitle(Q("内訳表"));
  SetFixedDialogStyle();
  QFont f;
  FrameButton = costwin::CoverFrame(this, 11805, 8520, f);
  QWidget* w = FrameButton;
  lblHyoudai = new QLabel(w);
  lblHyoudai->setObjectName(Q("lblHyoudai"));
  lblHyoudai->setGeometry(12, 8, 420, 20);
  QFont bold = f;
  bold.setBold(true);
  bold.setPointSizeF(9.75);
  lblHyoudai->setFont(bold);
  lblKingaku = new QLabel(w);
  lblKingaku->setObjectName(Q("lblKingaku"));
  lblKingaku->setGeometry(440, 8, 330, 20);
  lblKingaku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblAtari = new QLabel(w);
  lblAtari->setObjectName(Q("lblAtari"));
  lblAtari->setGeometry(440, 30, 330, 18);
  lblAtari->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TabStrip1 = new forms::TabStrip(w, Q("TabStrip1"));
  TabStrip1->setGeometry(12, 50, 760, 24);
  for (const char* t : frmUtiwakeCore::kTabs) TabStrip1->AddTab(Q(t));
  sprUti1 = new forms::Grid(w);
  sprUti1->setObjectName(Q("sprUti1"));
  sprUti1->setGeometry(12, 74, 760, 390);
  sprUti1->SetMaxCols(9);
  sprUti1->SetMaxRows(30);
  // Entry 0 is a filler, so that an index equals its grid column; row 0 takes the headings.
  const char* heads[10] = {"", "名称", "規格", "単位", "数量", "単価(円)", "金額(円)", "単位日数", "施工日数", "摘要"};
  for (int c = 1; c <= 9; ++c) sprUti1->SetText(c, 0, heads[c]);
  const std::pair<int, double> widths[] = {{1, 18.37}, {2, 10.75}, {3, 6.37}, {7, 7.25}, {8, 7.25}, {9, 14.37}};
  for (const auto& [c, v] : widths) sprUti1->SetColWidth(c, v);
  sprUti1->SetOperationMode(sheet::OperationModeSingle);
  // Columns 4 to 8 hold the figures; row -1 addresses the whole column, so the alignment also
  // covers rows added later.
  for (int c = 4; c <= 8; ++c) {
    sprUti1->SetCol(c);
    sprUti1->SetRow(-1);
    sprUti1->SetTypeHAlign(sheet::TypeHAlignRight);
  }
  Command5 = Button(w, "Command5", "W", 90, 480, 32);
  Command11 = Button(w, "Command11", "プレビュー", 124, 480, 80);
  Command1 = Button(w, "Command1", "工事費印刷", 206, 480, 96);
  cmdConstructDay[0] = Button(w, "cmdConstructDay(0)", "W", 330, 480, 32);
  cmdConstructDay[1] = Button(w, "cmdConstructDay(1)", "プレビュー", 364, 480, 80);
  cmdConstructDay[2] = Button(w, "cmdConstructDay(2)", "施工日数印刷", 446, 480, 104);
  Command2 = Button(w, "Command2", "閉じる", 676, 480, 96);
  CmdCopy = Button(this, "CmdCopy", "コピー", 12, 480, 60);
  CmdCopy->setToolTip(Q("クリップボードにコピー"));
  Command5->setToolTip(Q("Word出力"));
  cmdConstructDay[0]->setToolTip(Q("Word出力"));
  connect(Command5, &QPushButton::clicked, this, [this] { CostOutput(0, false); });
  connect(Command11, &QPushButton::clicked, this, [this] { CostOutput(1, false); });
  connect(Command1, &QPushButton::clicked, this, [this] { CostOutput(2, false); });
  // The index doubles as the output kind of CostOutput: 0 Word, 1 preview, 2 print. It is captured
  // by value because the loop variable is gone by the time of a click.
  for (int i = 0; i < 3; ++i)
    connect(cmdConstructDay[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { CostOutput(i, true); });
  connect(TabStrip1, &forms::TabStrip::Click, this, [this] {
    // The strip counts from 1 and tab_ from 0: the third tab gives 3 - 1 = 2.
    tab_ = TabStrip1->SelectedIndex() - 1;
    ShowBreakdown();
  });
  connect(CmdCopy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  connect(Command2, &QPushButton::clicked, this, [this] { accept(); });
}

void frmUtiwake::Load() {
  CommonControl::SetSpreadStyle(*sprUti1);
  // Needs both a suitable estimate kind and estimated days: kind 9 with days shows columns 7 and
  // 8, kind 1 with days hides them.
  dayColumns_ = frmUtiwakeCore::DayColumns(EstyKind, IsDayConstruct);
  if (dayColumns_) {
    const std::pair<int, double> w[] = {{5, 8.0}, {6, 8.0}, {7, 7.25}, {8, 7.25}, {9, 14.37}};
    for (const auto& [c, v] : w) sprUti1->SetColWidth(c, v);
  } else {
    const std::pair<int, double> w[] = {{4, 9.0}, {5, 10.0}, {6, 13.0}, {9, 20.87}};
    for (const auto& [c, v] : w) sprUti1->SetColWidth(c, v);
  }
  sprUti1->SetColHiddenAt(7, !dayColumns_);
  sprUti1->SetColHiddenAt(8, !dayColumns_);
  for (QPushButton* b : cmdConstructDay) b->setVisible(dayColumns_);
  tab_ = 0;
  // With no collection, or an item number beyond the step's count, the layout is set but the title
  // stays empty and nothing is measured.
  if (!col_ || col_->GeneCount(step_) < item_) return;
  // The columns of names, specifications, units and remarks take the width
  // of their longest text on any tab; the window grows with them.
  for (int tab = 3; tab >= 0; --tab) {
    tab_ = tab;
    ShowBreakdown();
    for (int c : {1, 2, 3, 9}) sprUti1->FitColToText(c, false);
  }
  GrowToColumns();
  lblHyoudai->setText(Q(frmUtiwakeCore::Title(*col_, step_, item_)));
}

// Widens the window until column 9 fits beside the scroll bar; it never narrows it.
void frmUtiwake::GrowToColumns() {
  sprUti1->SetLeftCol(1);
  // QRect::right() is the last pixel inside, hence the + 1. With right 799, frame 1 and a scroll
  // bar of 16, need is 800 + 2 + 16 = 818, and a grid 760 wide grows by 58.
  const int need = sprUti1->CellRect(9, 1).right() + 1 + 2 * sprUti1->frameWidth() +
                   sprUti1->verticalScrollBar()->sizeHint().width();
  const int grow = need - sprUti1->width();
  if (grow <= 0) return;
  for (QWidget* w : std::initializer_list<QWidget*>{this, FrameButton, TabStrip1, sprUti1})
    w->resize(w->width() + grow, w->height());
  // These sit at the right edge, so they shift by the same amount to keep their margin.
  for (QWidget* w : std::initializer_list<QWidget*>{lblKingaku, lblAtari, Command2}) w->move(w->x() + grow, w->y());
}

void frmUtiwake::SelectTab(int tab) { TabStrip1->SetSelectedIndex(tab + 1); }

void frmUtiwake::ShowBreakdown() {
  forms::Grid& g = *sprUti1;
  // Blanks every row first, since a tab with fewer lines would otherwise keep rows of the previous
  // one.
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= 9; ++c) g.SetText(c, r, "");
  if (!col_) return;
  table_ = frmUtiwakeCore::Build(*col_, step_, item_, tab_, IsDayConstruct);
  // The row count only grows: 45 lines raise 30 rows to 45, and a later tab of 5 lines leaves 40
  // blank.
  if (static_cast<int>(table_.rows.size()) > g.MaxRows()) g.SetMaxRows(static_cast<int32_t>(table_.rows.size()));
  for (size_t r = 0; r < table_.rows.size(); ++r)
    for (int c = 1; c <= 9; ++c) g.SetText(c, static_cast<int32_t>(r + 1), table_.rows[r][static_cast<size_t>(c)]);
  lblKingaku->setText(Q(table_.kingakuLabel));
  lblAtari->setText(Q(table_.atariLabel));
}

void frmUtiwake::CopyToClipboard() {
  QClipboard* cb = QApplication::clipboard();
  // Cleared before the check, so with nothing to copy the clipboard ends up empty and no message
  // appears.
  cb->clear();
  if (!col_ || col_->Count() == 0) return;
  cb->setText(Q(frmUtiwakeCore::CopyText(table_, lblHyoudai->text().toStdString(), tab_, dayColumns_)));
  forms::MsgBox(Q("クリップボードにコピーしました。"), forms::vbOKOnly | forms::vbInformation, {}, this);
}

void frmUtiwake::ShowModal() {
  Load();
  // Centred after Load, because loading may have changed the width.
  forms::CenterOnOwner(this, parentWidget());
  forms::ExecModal(this);
}

// The selected tab is not passed on, so the report does not depend on it.
costout::Request frmUtiwake::OutputRequest(bool days) const {
  costout::Request r;
  r.col = col_;
  r.CurRow = static_cast<int16_t>(item_);
  r.EstyKind = EstyKind;
  r.EstyTableType = days ? 4 : 2;
  r.CurDan = static_cast<int16_t>(step_);
  r.TotalDan = static_cast<int16_t>(steps_);
  return r;
}

void frmUtiwake::CostOutput(int how, bool days) {
  // The callback switches busy_ together with the frame; while busy_ is set, QueryClose refuses to
  // close the window.
  costout::Run(this, how, OutputRequest(days), [this](bool b) { costout::SetBusy(FrameButton, busy_, b); });
}
