/*
 * Shows the calculated anchor rows in a grid, lets the user tick one, and leads on to lists,
 * reports, cost tables or the reaction body calculation. The rows live in core_, and the grid is a
 * copy of them, so edits go to core_ first or to both. Load() must run before Show(): it
 * calculates, fills the table and restores the tick. The ticked row passes ValidateSelection()
 * into morlak::g.PosCheckNo, and morlak::g.Closed1 tells the code after the dialog which way it
 * was left. Two smaller dialogs choose the sort order and confirm the conditions handed over.
 */
#include "anchor/calc/windows/cdlgResult.h"
#include "anchor/report/windows/ReportWindows.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/cdlgOppCalCore.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "common/spread/basSpreadOption.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

// Builds the object name of a control array member: Idx("lblValue", 2) gives "lblValue(2)".
QString Idx(const char* n, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); }
QLabel* Lab(QWidget* p, const QString& name, const QString& t, int x, int y, int w, int h = 18) {
  // The parent widget owns the label and deletes it, so callers keep plain pointers. Positions are
  // relative to that parent.
  auto* l = new QLabel(t, p);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}
QPushButton* Btn(QWidget* p, const QString& name, const QString& t, int x, int y, int w, int h = 28) {
  auto* b = new forms::CommandButton(t, p, name);
  b->setGeometry(x, y, w, h);
  return b;
}

// A value shown in the blank its caption leaves between "＝" and the unit
// ("水平間隔　　 a ＝　　　　　(m)"): set right, ending before the unit, as the
// caption is drawn at its font, so the two never run into each other.
void PlaceInBlank(const QLabel* caption, QLabel* value) {
  const QString t = caption->text();
  const int eq = t.indexOf(QChar(0xFF1D));
  // The last bracket is taken because a caption can hold an earlier one, such as the calculation
  // type in the Pr caption.
  const int unit = t.lastIndexOf(QLatin1Char('('));
  // Also covers a caption with no bracket, where unit is -1. The value then keeps the geometry it
  // had.
  if (eq < 0 || unit < eq) return;
  const QFontMetrics fm(caption->font());
  const int left = caption->x() + fm.horizontalAdvance(t.left(eq + 1));
  const int right = caption->x() + fm.horizontalAdvance(t.left(unit)) - fm.horizontalAdvance(QLatin1Char(' '));
  value->setGeometry(left, caption->y(), std::max(right - left, 0), caption->height());
}

// A button of the list and report row that shows only its picture.
QPushButton* IconBtn(QWidget* p, const QString& name, const QIcon& picture, int x, int y) {
  auto* b = forms::PictureButton(picture, QString(), name, p);
  b->setIconSize(QSize(20, 20));
  b->setGeometry(x, y, 34, 34);
  return b;
}

}  // namespace

// Builds and wires the controls only. The grid gets its columns and rows in Load(), so the dialog
// has nothing to show before that.
cdlgResult::cdlgResult(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("cdlgResult"));
  SetFixedDialogStyle();
  setFixedSize(900, 600);
  Label3[0] = Lab(this, Idx("Label3", 0), QString(), 16, 10, 420);
  lblValue[0] = Lab(this, Idx("lblValue", 0), QString(), 96, 10, 64);
  Label3[1] = Lab(this, Idx("Label3", 1), QStringLiteral("施工段数　　 m ＝　　　　  (段)"), 16, 32, 300);
  lblValue[1] = Lab(this, Idx("lblValue", 1), QString(), 120, 32, 60);
  Label3[2] = Lab(this, Idx("Label3", 2), QStringLiteral("水平間隔　　 a ＝　　　　　(m)"), 16, 54, 300);
  lblValue[2] = Lab(this, Idx("lblValue", 2), QString(), 120, 54, 60);
  // Right alignment makes the number end next to its unit once PlaceInBlank() has fitted the box
  // to the blank.
  for (QLabel* l : lblValue) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblSuiheikaku = Lab(this, QStringLiteral("LblSuiheikaku"), QString(), 300, 54, 290);
  sprRes = new forms::Grid(this);
  sprRes->setObjectName(QStringLiteral("sprRes"));
  sprRes->setGeometry(10, 78, 880, 330);
  Label1 = Lab(this, QStringLiteral("Label1"),
               QStringLiteral("※1 黒文字：設計ｱﾝｶｰ力に満足する最小のﾃﾝﾄﾞﾝ規格　青文字：変更されたﾃﾝﾄﾞﾝ規格　太文字：最大のﾃﾝﾄﾞﾝ規格\n"
                              "※2 入力した自由長は保存されません\n"
                              "lsa：ｸﾞﾗｳﾄとﾃﾝﾄﾞﾝとの付着から求まるﾃﾝﾄﾞﾝ拘束長　la ：ｸﾞﾗｳﾄと地盤の摩擦から求まるｱﾝｶｰ体長"),
               14, 412, 870, 54);
  cmdSpin[2] = Btn(this, Idx("cmdSpin", 2), QStringLiteral("最適"), 600, 40, 70, 30);
  cmdSpin[1] = Btn(this, Idx("cmdSpin", 1), QStringLiteral("→"), 676, 40, 50, 30);
  cmdSpin[0] = Btn(this, Idx("cmdSpin", 0), QStringLiteral("←(NoUse)"), 676, 8, 50, 30);
  cmdSpin[0]->hide();
  cmdSort = Btn(this, QStringLiteral("cmdSort"), QStringLiteral("並べ替え"), 780, 40, 100, 30);
  const int by = 494;
  cmdListOutWord = IconBtn(this, QStringLiteral("cmdListOutWord"), forms::WordPicture(), 10, by);
  cmdListPre = IconBtn(this, QStringLiteral("cmdListPre"), forms::PreviewPicture(), 46, by);
  cmdList = Btn(this, QStringLiteral("cmdList"), QStringLiteral("一覧表印刷"), 82, by, 100, 34);
  cmdListOutWord->setToolTip(QStringLiteral("一覧表をWordに出力"));
  cmdListPre->setToolTip(QStringLiteral("一覧表のプレビュー"));
  CmdHoukokuWD = IconBtn(this, QStringLiteral("CmdHoukokuWD"), forms::WordPicture(), 200, by);
  cmdReportPre = IconBtn(this, QStringLiteral("cmdReportPre"), forms::PreviewPicture(), 236, by);
  cmdReport = Btn(this, QStringLiteral("cmdReport"), QStringLiteral("報告書印刷"), 272, by, 100, 34);
  CmdHoukokuWD->setToolTip(QStringLiteral("報告書をWordに出力"));
  cmdReportPre->setToolTip(QStringLiteral("報告書のプレビュー"));
  FrameGaisan = new QGroupBox(QStringLiteral("概算工事費 総括表"), this);
  FrameGaisan->setObjectName(QStringLiteral("FrameGaisan"));
  // The frame starts at 494 - 22 = 472 and its buttons sit 20 lower, at 492, which brings them
  // level with the rest of the row.
  FrameGaisan->setGeometry(390, by - 22, 220, 60);
  cmdMoney = Btn(FrameGaisan, QStringLiteral("cmdMoney"), QStringLiteral("アンカー工"), 8, 20, 100);
  CmdIjikanri = Btn(FrameGaisan, QStringLiteral("CmdIjikanri"), QStringLiteral("維持管理工"), 112, 20, 100);
  CmdAncSuuryouList = Btn(this, QStringLiteral("CmdAncSuuryouList"), QStringLiteral("数量計算（アンカー工）"), 620, by, 170, 34);
  cmdCal = Btn(this, QStringLiteral("cmdCal"), QStringLiteral("反力体計算へ"), 620, 550, 170, 34);
  cmdEnd = Btn(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"), 800, 550, 90, 34);

  // Keeps at most one row ticked, in the grid and in core_ alike. If row 3 is ticked and the user
  // ticks row 5, the loop finds row 3, clears it in both places and stops. Unticking a row leaves
  // the others as they are.
  connect(sprRes, &forms::Grid::ButtonClicked, this, [this](int col, int row, int state) {
    // Row 0 of core_.rows is not a result row, so valid rows run from 1 to size() - 1. The
    // filling_ flag shuts out events caused by the dialog's own writes.
    if (filling_ || col != 1 || row < 1 || static_cast<size_t>(row) >= core_.rows.size()) return;
    core_.rows[static_cast<size_t>(row)].cell[1].text = state ? "1" : "0";
    if (state) {
      for (int r = 1; r <= sprRes->MaxRows(); ++r) {
        if (r == row || sprRes->GetText(1, r) != "1") continue;
        filling_ = true;
        sprRes->SetText(1, r, "0");
        filling_ = false;
        core_.rows[static_cast<size_t>(r)].cell[1].text = "0";
        break;
      }
    }
    // Needed after ticking and unticking alike, since both change which buttons may be used.
    ApplySelectionRule();
  });
  connect(sprRes, &forms::Grid::Change, this, [this](int col, int row) {
    if (filling_ || col != 9) return;
    // The core takes the typed text and decides what the row now holds. Columns 9 and 10 are both
    // written back from it, so the grid shows the accepted length and not the raw input.
    core_.FreeLengthEntered(static_cast<int16_t>(row), sprRes->GetText(9, row));
    const auto& c = core_.rows[static_cast<size_t>(row)].cell;
    // Without the flag, writing column 9 could come back into this handler as another change.
    filling_ = true;
    sprRes->SetText(9, row, c[9].text);
    sprRes->SetText(10, row, c[10].text);
    filling_ = false;
  });
  // Typing into a free-length cell replaces what it shows.
  connect(sprRes, &forms::Grid::EditMode, this, [this](int col, int row, int mode, bool) {
    if (mode == 1) basSpreadOption::SetEditReplace(*sprRes, col, row);
  });
  connect(cmdList, &QPushButton::clicked, this, [this] { reportwin::PrintResultList(this); });
  connect(cmdListPre, &QPushButton::clicked, this, [this] { reportwin::PreviewResultList(this); });
  connect(cmdListOutWord, &QPushButton::clicked, this, [this] {
    // While this is set, QueryClose() refuses to close the dialog under the running export.
    wordBusy_ = true;
    reportwin::WordResultList(this);
    wordBusy_ = false;
  });
  connect(cmdReport, &QPushButton::clicked, this, [this] {
    // With true, a row whose result is out of standard can still be reported, after the user
    // confirms it. The cost and calculation buttons differ in this: quantity and hand-over pass
    // false.
    if (ValidateSelection(true) < 0) return;
    reportwin::PrintRowReport(this);
  });
  connect(cmdReportPre, &QPushButton::clicked, this, [this] {
    if (ValidateSelection(true) < 0) return;
    reportwin::PreviewRowReport(this);
  });
  connect(CmdHoukokuWD, &QPushButton::clicked, this, [this] {
    if (ValidateSelection(true) < 0) return;
    reportwin::WordRowReport(this);
  });
  reportwin::Install();
  // No selection rule touches the list buttons, so those not offered are dealt with once here. The
  // buttons below need only the tooltip, because the Enable methods check IsOffered() each time
  // and keep them disabled.
  for (QWidget* b : {cmdList, cmdListPre, cmdListOutWord})
    if (!IsOffered(b)) CommonControl::SetNotAvailable(b);
  for (QWidget* b : std::initializer_list<QWidget*>{cmdReport, cmdReportPre, CmdHoukokuWD, cmdMoney, CmdIjikanri,
                                                    CmdAncSuuryouList})
    if (!IsOffered(b)) b->setToolTip(QString::fromUtf8(CommonControl::kNotAvailable));
  connect(cmdMoney, &QPushButton::clicked, this, [this] {
    if (ValidateSelection(true) < 0) return;
    // Closed1 must be set before accept(), because closing runs done(), which discards the entered
    // data when it still finds the value 2.
    morlak::g.Closed1 = 0;
    accept();
  });
  connect(CmdIjikanri, &QPushButton::clicked, this, [this] {
    if (ValidateSelection(true) < 0) return;
    const auto& s = morlak::g;
    // Refused only when IsIjikanri and DodomeSuihei are both set and the horizontal interval is 0.
    // The dialog then stays open with the message, and Closed1 keeps its value.
    if (s.usrAnc.sngHInterval != 0 || !s.IsIjikanri || !s.DodomeSuihei) {
      morlak::g.Closed1 = 4;
      accept();
      return;
    }
    forms::MsgBox(QStringLiteral("リフトオフ試験工、再緊張定着工の何れかの設定方法が「本数」の場合は、水平間隔を入力して下さい。"),
                  forms::vbExclamation, {}, this);
  });
  connect(CmdAncSuuryouList, &QPushButton::clicked, this, [this] {
    // PosCheckNo is set by this check, so the quantity below is filled only once a valid row is on
    // record.
    if (ValidateSelection(false) < 0) return;
    morlak::g.Closed1 = 3;
    core_.FillChosenQuantity();
    accept();
  });
  connect(cmdCal, &QPushButton::clicked, this, [this] {
    int16_t row = ValidateSelection(false);
    if (row < 0) return;
    // Stays 0 if the hand-over dialog is cancelled, in which case this dialog remains open. It
    // becomes 1 only after a confirmed hand-over.
    morlak::g.OppCalClose_Flag = 0;
    if (!cdlgOppCal::ShowForm(this)) return;
    morlak::g.OppCalClose_Flag = 1;
    // A grid row number is not an index into usrCalRow: the position depends on the sort key, so
    // it is looked up. A negative result means no such row, and the plate type is then left
    // unchanged.
    int16_t i = basCal::GetResultIndex(morlak::g.PosSortKey, morlak::g.PosCheckNo);
    if (i >= 0) morlak::g.AncPlateType = GetPlateType(basCal::g.usrCalRow[static_cast<size_t>(i)].intCalType);
    accept();
  });
  connect(cmdSort, &QPushButton::clicked, this, [this] {
    // The ticks are stored before the sort dialog opens, since sorting changes which result a row
    // number stands for.
    SaveCheckMarks();
    cdlgSort dlg(core_, this);
    // ShowModal() gives -1 for OK. After a cancel the order is unchanged, so the table is not
    // refilled.
    if (dlg.ShowModal() == -1) ShowTable();
  });
  connect(cmdSpin[1], &QPushButton::clicked, this, [this] {
    SaveCheckMarks();
    // Lives to the end of the handler, so the wait cursor covers both the reselection and the
    // refill of the grid.
    forms::WaitCursor wait;
    core_.ReselectAll(0);
    ShowTable();
  });
  connect(cmdSpin[0], &QPushButton::clicked, this, [this] {
    SaveCheckMarks();
    forms::WaitCursor wait;
    core_.ReselectAll(1);
    ShowTable();
  });
  connect(cmdSpin[2], &QPushButton::clicked, this, [this] { Optimum(); });
  connect(cmdEnd, &QPushButton::clicked, this, [this] { reject(); });
}

cdlgResult::~cdlgResult() = default;

cdlgResult::Offers& cdlgResult::Offered() {
  // One set of flags shared by all result dialogs, created on first use and kept until the program
  // ends. SetResultRequests() writes to it before a dialog is opened.
  static Offers o;
  return o;
}

// Compares pointers, so the buttons must exist before it is called. A widget not listed here
// counts as offered.
bool cdlgResult::IsOffered(const QWidget* b) const {
  const Offers& o = Offered();
  if (b == CmdHoukokuWD) return o.reportWord;
  if (b == cmdListOutWord) return o.listWord;
  if (b == cmdReport || b == cmdReportPre) return o.reportOutput;
  if (b == cmdList || b == cmdListPre) return o.listOutput;
  if (b == cmdMoney) return o.anchorCost;
  if (b == CmdIjikanri) return o.maintenanceCost;
  if (b == CmdAncSuuryouList) return o.quantity;
  return true;
}

int16_t cdlgResult::GetPlateType(int16_t calType) { return cdlgOppCalCore::PlateTypeOf(calType); }

void cdlgResult::subFormInit() {
  const auto& s = morlak::g;
  const typANCINF& a = s.usrAnc;
  // Reduces the unit setting to an index of 0 or 1: 0 means tf with two decimals, and any other
  // value means kN with one. The same index picks the entry of usrHor below.
  const int u = s.pintUnit == 0 ? 0 : 1;
  const std::string unit = u == 0 ? "tf" : "kN";
  const std::string fmt = u == 0 ? "##0.00" : "###0.0";
  auto header = cdlgResultCore::HeaderTexts(static_cast<int16_t>(u));
  sprRes->SetMaxCols(10);
  sprRes->SetRowHeadersShow(false);
  // Entry 0 is a filler, so that the column numbers 1 to 10 can be used directly as indexes.
  const double widths[] = {0, 4, 7, 9, 16, 14, 9, 8, 8, 8, 8};
  for (int c = 1; c <= 10; ++c) {
    sprRes->SetColWidth(c, widths[c]);
    std::string h = header[static_cast<size_t>(c)];
    // The heading texts break their lines with a carriage return, which is turned into the line
    // feed used for the grid.
    for (char& ch : h)
      if (ch == '\r') ch = '\n';
    sprRes->SetText(c, 0, h);
  }
  sprRes->SetRowHeight(0, 30);
  // Each heading on its two lines at the program's font.
  for (int c = 1; c <= 10; ++c) sprRes->FitColToText(c);
  sprRes->FitRowToText(0);
  // The kind column names the steel type only; its tooltip the whole kind.
  sprRes->CellToolTip = [this](int32_t c, int32_t r) {
    return c == 4 && r >= 1 ? Q(core_.RowKind(static_cast<int16_t>(r))) : QString();
  };
  // Type 0 is the slope anchor, with required force, number of stages and interval. Other types
  // are earth-retaining anchors: they show the horizontal force, and the stage line is hidden.
  if (a.bytExtType == 0) {
    Label3[0]->setText(Q("必要抑止力 (" + basCal::GetStringPrCalcType(a.intPrCalcType) + ")　Pr ＝　　   　 　(" + unit + "/m)"));
    // With a fixed Td no required force applies, so a dash stands in place of the value.
    lblValue[0]->setText(a.IsFixTd != 0 ? QStringLiteral("－  ")
                                        : Q(basAnchor::FormatDecimalAlign(vb::Val(basCal::FormatPrValue(a.intPrCalcType)), fmt, 4, 2)));
    lblValue[1]->setText(Q(basAnchor::FormatDecimalAlign(a.intGPlateNum, "0", 4, 2)));
    lblValue[2]->setText(Q(basAnchor::FormatDecimalAlign(a.sngGHInterval, "0.00", 4, 2)));
  } else {
    Label3[0]->setText(Q("必要水平力　Po ＝　　 　　　(" + unit + (a.usrHor[0].bytHorUnit == 0 ? "/m)" : "/本)")));
    lblValue[0]->setText(Q(basAnchor::FormatDecimalAlign(a.usrHor[u].sngHori, fmt, 4, 2)));
    Label3[1]->hide();
    lblValue[1]->hide();
    // The interval line stays when the force is given per metre, or when the maintenance cost
    // needs an interval. An interval of 0 is shown as blank, not as 0.00.
    if (a.usrHor[0].bytHorUnit == 0 || (s.IsIjikanri && s.DodomeSuihei)) {
      lblValue[2]->setText(a.sngHInterval == 0 ? QString() : Q(basAnchor::FormatDecimalAlign(a.sngHInterval, "0.00", 4, 2)));
    } else {
      Label3[2]->hide();
      lblValue[2]->hide();
    }
  }
  // Must follow the caption texts, since the position is measured from them; the first caption is
  // still empty when the constructor ends.
  for (int i = 0; i < 3; ++i) PlaceInBlank(Label3[i], lblValue[i]);
  LblSuiheikaku->setText(a.IsSuiheiKaku != 0
                             ? Q("アンカー水平角 ＝    " + vb::Format(a.SuiheiKakudo, "0.0") + "  (°)")
                             : QStringLiteral("アンカー水平角 ＝     －   (°)"));
  // Everything starts disabled until Load() has restored the tick and applied the selection rule.
  EnableReportButtons(false);
  EnableCostButtons(false);
}

// The order counts: the columns are set up before the rows are filled, the tick is restored only
// when the rows exist, and the buttons are set from that tick.
void cdlgResult::Load() {
  CommonControl::SetSpreadStyle(*sprRes);
  subFormInit();
  core_.Tag.clear();
  // Fewer than one result marks the dialog with END, which tells RunResultDialog() not to show it.
  // The grid is emptied, so the code below finds no row to tick.
  if (core_.subCalc() < 1) {
    core_.Tag = "END";
    sprRes->SetMaxRows(0);
    for (auto* b : {cmdList, cmdListPre, cmdListOutWord, cmdSort, cmdSpin[1], cmdSpin[2]}) b->setEnabled(false);
  } else {
    ShowTable();
  }
  const bool slope = morlak::g.usrAnc.bytExtType == 0;
  setWindowTitle(slope ? QStringLiteral("アンカー工計算結果") : QStringLiteral("土留めアンカー工計算結果"));
  cmdCal->setText(slope ? QStringLiteral("反力体計算へ") : QStringLiteral("鋼製腹起こし工計算へ"));
  morlak::g.HasChangedAnchorSelection = false;
  // PosCheckNo holds the row chosen last time. CheckRow() ignores it if the new table has fewer
  // rows.
  if (morlak::g.PosCheckNo >= 1) CheckRow(morlak::g.PosCheckNo);
  // Applied at once, so a reopened dialog's buttons match its ticked row.
  ApplySelectionRule();
  // 2 stands for closing without going on. It remains unless one of the buttons that lead further
  // replaces it.
  morlak::g.Closed1 = 2;
}

void cdlgResult::Show() { ShowModal(); }

// Rewrites the whole grid from core_.rows, ticks included. Anything that exists only in the grid
// is lost, so callers save or read what they need first.
void cdlgResult::ShowTable() {
  filling_ = true;
  sprRes->SetReDraw(false);
  // Element 0 is not shown: 13 elements give 12 grid rows. The empty case is tested first because
  // size() is unsigned and 0 - 1 would wrap round.
  const int32_t n = core_.rows.empty() ? 0 : static_cast<int32_t>(core_.rows.size() - 1);
  sprRes->SetMaxRows(n);
  for (int32_t r = 1; r <= n; ++r) {
    const auto& row = core_.rows[static_cast<size_t>(r)];
    for (int c = 1; c <= 10; ++c) {
      // Column and row select the current cell, and the setters that follow act on it, so these
      // two calls must come first.
      sprRes->SetCol(c);
      sprRes->SetRow(r);
      if (c == 1) {
        sprRes->SetCellType(sheet::CellTypeCheckBox);
      } else if (c == 9) {
        sprRes->SetCellType(sheet::CellTypeEdit);
        sprRes->SetTypeHAlign(sheet::TypeHAlignRight);
        // The free length is the only column open to typing, and the core can lock it row by row.
        sprRes->SetLock(row.lockLf);
      } else {
        sprRes->SetCellType(sheet::CellTypeStaticText);
        sprRes->SetTypeHAlign(c == 4 || c == 5 ? sheet::TypeHAlignLeft : sheet::TypeHAlignRight);
      }
      const basCal::ResultCell& cell = row.cell[static_cast<size_t>(c)];
      // Any tick text other than "1" becomes "0", so the later comparisons with "1" are reliable.
      sprRes->SetText(c == 1 ? (cell.text == "1" ? "1" : "0") : cell.text);
      sprRes->SetForeColor(cell.color);
      sprRes->SetFontBold(cell.bold);
    }
  }
  // Column 1 is left out because it holds only the check box.
  for (int c = 2; c <= 10; ++c) sprRes->FitColToText(c);
  sprRes->SetReDraw(true);
  filling_ = false;
}

void cdlgResult::SaveCheckMarks() { core_.StoreChecks(); }

int16_t cdlgResult::FindCheckedRow() const {
  for (int r = 1; r <= sprRes->MaxRows(); ++r)
    if (sprRes->GetText(1, r) == "1") return static_cast<int16_t>(r);
  // 0 means no tick. CheckRow() ignores that value, so the result can be passed straight on.
  return 0;
}

// Ticks a row from code, in the grid and in core_. It does not clear other ticks or update the
// buttons, so callers run ApplySelectionRule() afterwards.
void cdlgResult::CheckRow(int16_t row) {
  if (row <= 0 || row > sprRes->MaxRows()) return;
  filling_ = true;
  sprRes->SetText(1, row, "1");
  filling_ = false;
  core_.rows[static_cast<size_t>(row)].cell[1].text = "1";
}

// Returns the ticked row, or -1 for none, -2 for several and -3 for a row with no valid result.
// With rows 2 and 5 ticked, count is 2, row is 2 and the result is -2.
int16_t cdlgResult::GetCheckedRow(int16_t& row) const {
  int count = 0;
  row = 0;
  for (int r = 1; r <= sprRes->MaxRows(); ++r) {
    if (sprRes->GetText(1, r) != "1") continue;
    ++count;
    if (count == 1) row = static_cast<int16_t>(r);
  }
  if (count == 0) return -1;
  if (count > 1) return -2;
  // A row that cannot be found under the current sort key is treated like one with a negative
  // status. The argument row still holds its number, which ValidateSelection() uses for a report.
  int16_t i = basCal::GetResultIndex(morlak::g.PosSortKey, row);
  if (i < 0 || basCal::g.usrCalRow[static_cast<size_t>(i)].intStatus < 0) return -3;
  return row;
}

// Turns the codes of GetCheckedRow() into messages. A negative return tells the caller to stop, as
// the user has already been informed.
int16_t cdlgResult::ValidateSelection(bool acceptNoStandard) {
  int16_t row = 0;
  int16_t st = GetCheckedRow(row);
  const QString title = QStringLiteral("選択エラー");
  if (st == -1) {
    forms::MsgBox(QStringLiteral("処理対象が選択されていません。\r処理対象をひとつ選択してください。"), forms::vbExclamation, title, this);
    return -1;
  }
  if (st == -2) {
    forms::MsgBox(QStringLiteral("処理対象が複数選択されています。\r処理対象はひとつだけ選択してください。"), forms::vbExclamation, title, this);
    return -2;
  }
  if (st == -3) {
    if (!acceptNoStandard) {
      forms::MsgBox(QStringLiteral("選択した規格は処理対象外です。\r有効な規格を選択してください。"), forms::vbExclamation, title, this);
      return -3;
    }
    if (forms::MsgBox(QStringLiteral("選択した規格はＯＵＴです。\r出力しますか？"), forms::vbYesNo | forms::vbCritical,
                      QStringLiteral("報告書出力"), this) != forms::vbYes)
      return -3;
    // The user agreed to output the row, so its number replaces the code -3 and is recorded like
    // that of a valid row.
    st = row;
  }
  // Reached only with a usable row, so a refused selection leaves the earlier choice in place.
  morlak::g.PosCheckNo = st;
  return st;
}

void cdlgResult::EnableReportButtons(bool on) {
  // A button that is not offered stays disabled whatever the selection is.
  for (auto* b : {cmdReport, cmdReportPre, CmdHoukokuWD}) b->setEnabled(on && IsOffered(b));
}

void cdlgResult::EnableCostButtons(bool on) {
  cmdMoney->setEnabled(on && IsOffered(cmdMoney));
  CmdAncSuuryouList->setEnabled(on && IsOffered(CmdAncSuuryouList));
  cmdCal->setEnabled(on);
  // Maintenance cost needs one more condition than the others: IsIjikanri must be set in the
  // working case.
  CmdIjikanri->setEnabled(on && morlak::g.IsIjikanri && IsOffered(CmdIjikanri));
}

void cdlgResult::ApplySelectionRule() {
  int16_t row = 0;
  int16_t st = GetCheckedRow(row);
  // An out-of-standard row gives -3, which enables the reports but not the cost buttons. With no
  // tick or several, both groups are disabled.
  EnableReportButtons(st >= 0 || st == -3);
  EnableCostButtons(st >= 0);
}

void cdlgResult::Optimum() {
  SaveCheckMarks();
  DataKeeperForMorlakDll keeper;
  keeper.KeepFreeLength();
  // Read before the table is refilled, because ShowTable() overwrites the tick column.
  const int16_t t = FindCheckedRow();
  if (core_.subCalc() < 1) core_.Tag = "END";
  ShowTable();
  CheckRow(t);
  // The same row number may now have another status, so the buttons are worked out again.
  ApplySelectionRule();
}

bool cdlgResult::QueryClose() { return !wordBusy_; }

void cdlgResult::done(int r) {
  // Every way out passes here. With 2 the dialog was closed without going on, and the free lengths
  // entered are cleared; the other values keep them for the next step.
  if (morlak::g.Closed1 == 2) {
    DataKeeperForMorlakDll keeper;
    // The accessor may be null, and then there is nothing to clear. It is detached only after both
    // clearing calls have used it.
    if (IMainDataAccessor* acc = keeper.MainDataAccessor()) {
      acc->ClearSakkouTyo();
      acc->ClearFreeLength();
      keeper.MainDataAccessor(nullptr);
    }
  }
  forms::ModalDialog::done(r);
}

// ---------------------------------------------------------------- sort

cdlgSort::cdlgSort(cdlgResultCore& core, QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("cdlgSort"));
  setWindowTitle(QStringLiteral("計算結果の並べ替え"));
  SetFixedDialogStyle();
  setFixedSize(300, 150);
  // Both radio buttons get this box as parent, and Qt makes radio buttons with the same parent
  // exclude each other.
  auto* f = new QGroupBox(this);
  f->setObjectName(QStringLiteral("Frame1"));
  f->setGeometry(12, 8, 276, 80);
  optType[0] = new QRadioButton(QStringLiteral("アンカー傾角優先"), f);
  optType[1] = new QRadioButton(QStringLiteral("アンカー種別優先"), f);
  for (int i = 0; i < 2; ++i) {
    optType[i]->setObjectName(Idx("optType", i));
    optType[i]->setGeometry(16, 14 + 30 * i, 240, 22);
  }
  const int16_t key = morlak::g.PosSortKey;
  // The key is used as an array index, so it is checked first. With any other key neither button
  // is preselected.
  if (key == 0 || key == 1) optType[key]->setChecked(true);
  OKButton = Btn(this, QStringLiteral("OKButton"), QStringLiteral("OK"), 100, 100, 90);
  CancelButton = Btn(this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 198, 100, 90);
  // Holds a reference to the caller's core, which must outlive this dialog. The result dialog
  // meets this by opening it as a local object.
  connect(OKButton, &QPushButton::clicked, this, [this, &core] {
    if (optType[0]->isChecked()) core.SortDialogOk(0);
    else if (optType[1]->isChecked()) core.SortDialogOk(1);
    else morlak::g.HasChangedAnchorSelection = false;
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

// ---------------------------------------------------------------- hand-over

cdlgOppCal::cdlgOppCal(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("cdlgOppCal"));
  SetFixedDialogStyle();
  // Taken once, as the dialog is built; the captions, values and visible lines below all come from
  // this copy.
  const cdlgOppCalCore::Conditions c = cdlgOppCalCore::ShowConditions();
  setWindowTitle(Q(c.caption));
  // "以下の条件で、…を行います。" introduces the values: it stands above them.
  LblSetumei = Lab(this, QStringLiteral("LblSetumei"), Q(c.setumei), 14, 10, 432, 36);
  LblSetumei->setWordWrap(true);
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  const char* names[] = {"設計アンカー力", "アンカー施工段数", "アンカー水平間隔", "アンカー傾角", "テンドン規格", "縦間隔"};
  // The condition labels as the dialog names them: Label2(0..3), Label7(0)
  // for the tendon, Label2(4) for the vertical spacing.
  const QString labelNames[] = {Idx("Label2", 0), Idx("Label2", 1), Idx("Label2", 2), Idx("Label2", 3),
                                Idx("Label7", 0), Idx("Label2", 4)};
  const char* syms[] = {"Td ＝", "m  ＝", "a  ＝", "α ＝", "", "b  ＝"};
  const QString symNames[] = {QStringLiteral("Label6"), QStringLiteral("Label3"), Idx("Label4", 0),
                              QStringLiteral("Label5"), QString(), Idx("Label4", 1)};
  const QString unitNames[] = {Idx("lblUnit", 0), Idx("lblUnit", 1), Idx("lblUnit", 2), Idx("lblUnit", 3), QString(),
                               Idx("lblUnit", 4)};
  const QString units[] = {Q(c.unit0), QStringLiteral("(段)"), QStringLiteral("(m)"), QStringLiteral("(°)"), QString(), QStringLiteral("(m)")};
  // The six arrays run in parallel: entry i of each belongs to the same line, so a new line needs
  // an entry in all of them.
  const bool visible[] = {true, c.rowsLineVisible, c.spacingLineVisible, true, true, c.verticalLineVisible};
  // The lines shown close up: a hidden line leaves no gap.
  int y = 16;
  for (int i = 0; i < 6; ++i) {
    auto* n = Lab(frame, labelNames[i], QString::fromUtf8(names[i]), 14, y, 140);
    auto* s = Lab(frame, symNames[i], QString::fromUtf8(syms[i]), 160, y, 50);
    lblData[i] = Lab(frame, Idx("lblData", i), Q(c.lblData[static_cast<size_t>(i)]), 214, y, i == 4 ? 210 : 100);
    if (i != 4) lblData[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* u = Lab(frame, unitNames[i], units[i], 320, y, 100);
    for (QWidget* w : {static_cast<QWidget*>(n), static_cast<QWidget*>(s), static_cast<QWidget*>(lblData[i]),
                       static_cast<QWidget*>(u)})
      w->setVisible(visible[i]);
    // With all six lines visible y ends at 16 + 6 * 28 = 184; with one hidden it ends at 156.
    if (visible[i]) y += 28;
  }
  // The frame, the buttons and the dialog height follow from y. QRect's bottom() is top + height -
  // 1, so the text ends at 45 and the frame starts at 52. With six lines it is 190 high, the
  // buttons are at 254 and the dialog is 294 high.
  frame->setGeometry(12, LblSetumei->geometry().bottom() + 7, 436, y + 6);
  const int buttons = frame->geometry().bottom() + 13;
  setFixedSize(460, buttons + 28 + 12);
  OKButton = Btn(this, QStringLiteral("OKButton"), QStringLiteral("代入"), 250, buttons, 96);
  CancelButton = Btn(this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 352, buttons, 96);
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // If Confirm() returns false the dialog stays open, so the result dialog does not go on.
    if (cdlgOppCalCore::Confirm()) accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

bool cdlgOppCal::ShowForm(QWidget* owner) {
  cdlgOppCal dlg(owner);
  // True only for OK. The caller treats false as a cancel and stays where it is.
  return dlg.ShowModal() == -1;
}
