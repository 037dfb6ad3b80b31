/*
 * Shows the small modal windows around the cost settings: the calendar-day rate, the choice of
 * soil columns and a set of fixed explanations. The rate dialog is filled from reference
 * parameters, takes its arithmetic and its check from DlgDayCore, and writes the values back after
 * the modal run. The soil choice keeps its flags in a member that its user loads before showing it
 * and reads afterwards. The explanations share one builder, Explain, which lays out text, an
 * optional table and a close button; the Show functions supply the content and, where needed, a
 * position, a size or extra controls.
 */
#include "cost/settings/windows/CostDialogs.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string_view>

#include "common/spread/CommonControl.h"
#include "cost/settings/JoukenCore.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Colors.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Twips.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


}  // namespace

// ------------------------------------------------------------------ DlgDay

DlgDay::DlgDay(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("DlgDay"));
  setWindowTitle(Q("暦日換算率の設定"));
  SetFixedDialogStyle();
  setFixedSize(300, 230);
  auto* fra = new QGroupBox(Q("暦日換算率"), this);
  fra->setGeometry(10, 8, 280, 170);
  optType[0] = new QRadioButton(Q("暦日／稼働日"), fra);
  optType[0]->setObjectName(Q("optType(0)"));
  optType[0]->setGeometry(12, 20, 130, 20);
  txtResult = new QLineEdit(fra);
  txtResult->setObjectName(Q("txtResult"));
  txtResult->setGeometry(30, 44, 70, 22);
  // The result is computed from the two day counts, so it can be read but not typed.
  txtResult->setReadOnly(true);
  txtResult->setAlignment(Qt::AlignRight);
  auto* l1 = new QLabel(Q("稼動日"), fra);
  // The four labels are collected so that ApplyType can grey them together with their boxes.
  dayLabels_ << l1;
  l1->setGeometry(120, 46, 40, 20);
  imNWorkDay = new forms::NumberBox(fra, Q("imNWorkDay"));
  imNWorkDay->setGeometry(162, 44, 50, 22);
  imNWorkDay->SetFormat(Q("##0"));
  // The range starts at 1, but the box can also be empty. Recalc and the OK handler read an empty
  // box as 0, which CheckOk refuses when the rate is to be computed.
  imNWorkDay->SetMinValue(1);
  imNWorkDay->SetMaxValue(366);
  auto* d1 = new QLabel(Q("(日)"), fra);
  dayLabels_ << d1;
  d1->setGeometry(216, 46, 30, 20);
  auto* l2 = new QLabel(Q("暦日"), fra);
  dayLabels_ << l2;
  l2->setGeometry(120, 74, 40, 20);
  imNCalendarDay = new forms::NumberBox(fra, Q("imNCalendarDay"));
  imNCalendarDay->setGeometry(162, 72, 50, 22);
  imNCalendarDay->SetFormat(Q("##0"));
  imNCalendarDay->SetMinValue(1);
  imNCalendarDay->SetMaxValue(366);
  auto* d2 = new QLabel(Q("(日)"), fra);
  dayLabels_ << d2;
  d2->setGeometry(216, 74, 30, 20);
  optType[1] = new QRadioButton(Q("指定する"), fra);
  optType[1]->setObjectName(Q("optType(1)"));
  optType[1]->setGeometry(12, 106, 130, 20);
  imNExchangeRate = new forms::NumberBox(fra, Q("imNExchangeRate"));
  imNExchangeRate->setGeometry(30, 130, 70, 22);
  imNExchangeRate->SetFormat(Q("0.000"));
  imNExchangeRate->SetMinValue(0.001);
  imNExchangeRate->SetMaxValue(99.999);
  auto* ok = new forms::CommandButton(Q("OK"), this, Q("cmdOK"));
  ok->setGeometry(100, 190, 90, 28);
  auto* cancel = new forms::CommandButton(Q("キャンセル"), this, Q("cmdCancel"));
  cancel->setGeometry(198, 190, 90, 28);
  // Qt emits clicked for user action and not for setChecked, so ShowForm can preset the choice
  // without running this and has to call ApplyType itself.
  for (int i = 0; i < 2; ++i)
    connect(optType[i], &QRadioButton::clicked, this, [this, i] {
      type_ = static_cast<int16_t>(i);
      ApplyType();
    });
  // The result follows when a day box is left, not while digits are being typed.
  connect(imNWorkDay, &forms::NumberBox::LostFocus, this, [this] { Recalc(); });
  connect(imNCalendarDay, &forms::NumberBox::LostFocus, this, [this] { Recalc(); });
  connect(imNExchangeRate, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) {
    // Delete empties the rate box altogether. A null box is how a missing rate is told apart from
    // an entered one.
    if (k.KeyCode == forms::vbKeyDelete) imNExchangeRate->SetNull();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // Brings the displayed rate in line with the boxes before they are checked.
    Recalc();
    const auto w = static_cast<int16_t>(imNWorkDay->ValueOr(0));
    const auto c = static_cast<int16_t>(imNCalendarDay->ValueOr(0));
    // Which inputs matter depends on the type: with type 1 an empty day box is accepted, with type
    // 0 an empty rate is.
    const std::string msg = DlgDayCore::CheckOk(type_, w, c, imNExchangeRate->IsNull());
    if (!msg.empty()) {
      forms::MsgBox(QString::fromStdString(msg), forms::vbOKOnly | forms::vbInformation, {}, this);
      return;
    }
    // Set here and nowhere else, so Cancel or closing the window by its frame leaves the result
    // false.
    result_ = true;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DlgDay::ApplyType() {
  // Type 0 computes the rate from the days, type 1 takes the typed rate; one side is enabled while
  // the other is greyed.
  const bool days = type_ == 0;
  for (QLabel* l : dayLabels_) l->setEnabled(days);
  CommonControl::SetEnabledColor(days, imNWorkDay);
  CommonControl::SetEnabledColor(days, imNCalendarDay);
  // OLE colours keep red in the lowest byte, so 0xC0FFFF is a pale yellow. The high bit of the
  // other value marks a system colour, and the cast is needed because that number exceeds a signed
  // 32-bit literal.
  const QColor back = forms::OleColor(days ? 0xC0FFFF : static_cast<int32_t>(0x8000000Fu));
  txtResult->setStyleSheet(QStringLiteral("background-color: %1;").arg(back.name()));
  CommonControl::SetEnabledColor(!days, imNExchangeRate);
}

void DlgDay::Recalc() {
  // With 22 working and 30 calendar days the box shows 1.364. With no working days RateText
  // returns an empty text, so nothing is divided and the box goes blank.
  txtResult->setText(QString::fromStdString(DlgDayCore::RateText(static_cast<int16_t>(imNWorkDay->ValueOr(0)),
                                                                 static_cast<int16_t>(imNCalendarDay->ValueOr(0)))));
}

bool DlgDay::ShowForm(int16_t& rateType, int16_t& workDay, int16_t& calendarDay, float& rate, QWidget* owner) {
  DlgDay d(owner);
  // Any stored value other than 0 is taken as 1, which keeps the index into optType within its two
  // buttons.
  d.type_ = rateType == 0 ? 0 : 1;
  d.optType[d.type_]->setChecked(true);
  // A stored count outside the boxes' range (0 days) is not shown as a count.
  if (workDay >= 1 && workDay <= 366) d.imNWorkDay->SetValue(workDay);
  if (calendarDay >= 1 && calendarDay <= 366) d.imNCalendarDay->SetValue(calendarDay);
  // Programmatic filling does not count on the focus signals, so the result is computed once by
  // hand.
  d.Recalc();
  // The sentinel becomes an empty box. Any other rate goes through its three-decimal text, because
  // a float 1.364 widened directly to double is slightly off 1.364.
  if (rate == vb::kNotEnteredSng) d.imNExchangeRate->SetNull();
  else d.imNExchangeRate->SetValue(vb::CDbl(vb::Format(rate, "0.000")));
  // Must follow the setting of type_, since the enabled state is derived from it.
  d.ApplyType();
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
  // Written back however it closed; the caller keeps them only after OK.
  rateType = d.type_;
  // An empty box returns the count that came in. A stored 0, which was never put into the box,
  // therefore stays 0 unless the user enters a number.
  workDay = static_cast<int16_t>(d.imNWorkDay->ValueOr(workDay));
  calendarDay = static_cast<int16_t>(d.imNCalendarDay->ValueOr(calendarDay));
  // The reverse of the loading step: an empty box goes back as the not-entered sentinel, not as 0.
  rate = d.imNExchangeRate->IsNull() ? vb::kNotEnteredSng : static_cast<float>(d.imNExchangeRate->ValueOr(0));
  return d.result_;
}

// ------------------------------------------------------------ frmGeoChoice

frmGeoChoice::frmGeoChoice(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(Q("frmGeoChoice"));
  setWindowTitle(Q("土質表示選択"));
  SetFixedDialogStyle();
  setFixedSize(240, 330);
  sprGeo = new forms::Grid(this);
  sprGeo->setObjectName(Q("sprGeo"));
  sprGeo->setGeometry(10, 10, 220, 270);
  CommonControl::SetSpreadStyle(*sprGeo);
  sprGeo->SetMaxCols(1);
  sprGeo->SetMaxRows(10);
  // Column 0 and row 0 are the headers, so the grid has one data column and ten data rows.
  sprGeo->SetText(0, 0, "土質");
  sprGeo->SetText(1, 0, "列表示");
  sprGeo->SetColWidth(0, 10);
  sprGeo->SetColWidth(1, 10);
  // The order is fixed: entry r - 1 names grid row r, and row r stands for flag r in SetDisp and
  // in the OK handler.
  static const char* kSoil[10] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                  "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};
  for (int r = 1; r <= 10; ++r) {
    sprGeo->SetText(0, r, kSoil[r - 1]);
    sprGeo->SetCol(1);
    sprGeo->SetRow(r);
    sprGeo->SetCellType(sheet::CellTypeComboBox);
    // The tab separates the entries. SetDisp selects them by position, 0 for する and 1 for しない,
    // while the OK handler compares the text, so a change here must be made in both places.
    sprGeo->SetTypeComboBoxList("する\tしない");
  }
  auto* ok = new forms::CommandButton(Q("OK"), this, Q("cmdOK"));
  ok->setGeometry(40, 292, 90, 28);
  auto* cancel = new forms::CommandButton(Q("キャンセル"), this, Q("cmdCancel"));
  cancel->setGeometry(138, 292, 90, 28);
  connect(ok, &QPushButton::clicked, this, [this] {
    // Anything but する is stored as 0. Flags 11 and 12 have no row and keep what SetDisp put in;
    // Cancel skips this loop, so GetDisp then returns the flags as they were loaded.
    for (int r = 1; r <= 10; ++r) flags_[static_cast<size_t>(r)] = sprGeo->DisplayText(1, r) == "する" ? -1 : 0;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Over the screen's middle, not its owner's.
  forms::CenterOnOwner(this, nullptr);
}

void frmGeoChoice::SetDisp(const std::array<int16_t, 13>& flags) {
  // The whole array is kept, not just the ten flags with a row, so that GetDisp can give 11 and 12
  // back unchanged.
  flags_ = flags;
  for (int r = 1; r <= 10; ++r) {
    sprGeo->SetCol(1);
    sprGeo->SetRow(r);
    // -1 selects the first entry; any other value is shown as しない.
    sprGeo->SetTypeComboBoxCurSel(flags[static_cast<size_t>(r)] == -1 ? 0 : 1);
  }
}

void frmGeoChoice::GetDisp(std::array<int16_t, 13>& flags) const {
  // Element 0 of the caller's array is left as it is.
  for (int i = 1; i <= 12; ++i) flags[static_cast<size_t>(i)] = flags_[static_cast<size_t>(i)];
}

// ----------------------------------------------------- explanation dialogs

namespace costdlg {

namespace {

struct Table {
  std::vector<std::vector<const char*>> rows;  // first row: the headers
  // Rows whose first cell holds "†" show these columns on this back colour.
  std::vector<int> markCols = {};
  // Read only for rows with the mark and columns in markCols, so a table without marked columns
  // can leave it unset.
  int32_t markBack = -1;
};

// How an explanation window looks where its own form says: its size in
// twips, the text on a framed panel, the text in 9-point "ＭＳ ゴシック".
struct Look {
  // These act as a lower bound: the window grows beyond them when the text needs more room.
  int32_t width = 0, height = 0;
  bool gothic = false;
};

// A fixed text (and table), closed with "閉じる".
// `extra` adds controls below the text.
void Explain(const char* name, const char* caption, const QString& text, const Table* table, QWidget* owner,
             const float* top = nullptr, const float* left = nullptr,
             const std::function<void(QDialog&, QVBoxLayout*)>& extra = {}, const Look* look = nullptr) {
  // The dialog lives on the stack and ExecModal runs before it goes out of scope, so the text,
  // table and look need to last only for this call.
  forms::FormDialog d(owner);
  d.setObjectName(Q(name));
  d.setWindowTitle(Q(caption));
  d.SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(&d);
  // body receives the text and the extra controls, lay the table and the close button. Without a
  // Look they are the same layout; with one, body is the inside of the framed panel.
  QVBoxLayout* body = lay;
  QGroupBox* panel = nullptr;
  if (look) {
    panel = new QGroupBox(&d);
    panel->setObjectName(Q("fraText"));
    body = new QVBoxLayout(panel);
    lay->addWidget(panel);
  }
  auto* l = new QLabel(text, &d);
  l->setObjectName(Q("lblText"));
  // With a Look the text breaks only at its own newlines, so the longest line sets the width.
  // Without one it wraps, and the minimum width below keeps it from becoming a narrow column.
  l->setWordWrap(!look);
  if (look && look->gothic) l->setFont(QFont(Q("ＭＳ ゴシック"), 9));
  if (!look) l->setMinimumWidth(460);
  body->addWidget(l);
  if (table) {
    auto* g = new forms::Grid(&d);
    g->setObjectName(Q("sprTable"));
    CommonControl::SetSpreadStyle(*g);
    // The header row decides the number of columns. The table needs at least that row, and the
    // other rows at least as many cells, because they are read by index without a check.
    const int cols = static_cast<int>(table->rows[0].size());
    g->SetMaxCols(cols);
    // The header row fills grid row 0 and is not counted, so rows[r] lands in grid row r.
    g->SetMaxRows(static_cast<int>(table->rows.size()) - 1);
    g->SetRowHeadersShow(false);
    for (int c = 1; c <= cols; ++c) {
      g->SetText(c, 0, table->rows[0][static_cast<size_t>(c - 1)]);
      g->SetColWidth(c, c == 1 ? 30 : 12);
    }
    for (size_t r = 1; r < table->rows.size(); ++r) {
      for (int c = 1; c <= cols; ++c) g->SetText(c, static_cast<int>(r), table->rows[r][static_cast<size_t>(c - 1)]);
      // The mark in the first cell is both visible to the reader and the switch for the colouring;
      // unmarked rows go straight to the next one.
      if (std::string_view(table->rows[r][0]).find("†") == std::string_view::npos) continue;
      for (int c : table->markCols) {
        g->SetCol(c);
        g->SetRow(static_cast<int>(r));
        g->SetBackColor(table->markBack);
      }
    }
    // an empty heading belongs to the one left of it: "地盤形状" heads two columns
    for (int c = 1, from = 1; c <= cols; ++c) {
      // With the headings 工法名, アンカー頭部の定着方式, empty, empty, from stops at 2, column 3 waits because
      // column 4 is empty too, and column 4 as the last one creates a span of three columns from
      // column 2. An empty first heading starts its own group, having nothing to its left.
      const bool joins = c > 1 && !*table->rows[0][static_cast<size_t>(c - 1)];
      if (!joins) from = c;
      // The test for the last column comes first, since the next heading is read by index and does
      // not exist there.
      if (joins && (c == cols || *table->rows[0][static_cast<size_t>(c)])) g->AddCellSpan(from, 0, c - from + 1, 1);
    }
    for (int c = 1; c <= cols; ++c) g->FitColToText(c);  // "1 以上　（標準1回）"
    g->SetProtect(true);
    // The pair -1, -1 addresses the whole sheet, so the lock covers all cells; with protection on,
    // the table can only be read.
    g->SetCol(-1);
    g->SetRow(-1);
    g->SetLock(true);
    g->SetVisibleRows(static_cast<int>(table->rows.size()));
    // About 22 pixels for each row, the header included, plus a little for the frame, so that a
    // short table shows without scrolling.
    g->setMinimumHeight(22 * static_cast<int>(table->rows.size()) + 10);
    lay->addWidget(g);
  }
  // Runs after the table has been added. Without a Look the extra controls therefore appear below
  // the table, and with one below the text inside the panel.
  if (extra) extra(d, body);
  if (panel) body->addStretch();  // the text at the top of its panel
  auto* close = new forms::CommandButton(Q("閉じる"), &d, Q("cmdClose"));
  QObject::connect(close, &QPushButton::clicked, &d, &QDialog::accept);
  lay->addWidget(close, 0, Qt::AlignRight);
  // The natural size must be known before the difference to the wanted size can be taken.
  d.adjustSize();
  // The form's size, unless the text needs more room in this font: the
  // panel takes what the form has over (the layout fixes the size when shown).
  if (panel) {
    // At 15 twips to the pixel a width of 6795 is 453 pixels, so a dialog that came out 400 wide
    // gives its panel 53 more. A negative difference means the text already needs more than the
    // form has, and it is cut to 0.
    const int dw = forms::TwipsToPixels(look->width) - d.width();
    const int dh = forms::TwipsToPixels(look->height) - d.height();
    panel->setMinimumSize(panel->width() + std::max(dw, 0), panel->height() + std::max(dh, 0));
    d.adjustSize();
  }
  // A position counts only when both coordinates are given; otherwise the window is centred on its
  // owner.
  if (top && left) forms::MoveTwips(&d, static_cast<int32_t>(*left), static_cast<int32_t>(*top));
  else forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}

}  // namespace

// The position is taken by reference but only read: moving the window does not change the caller's
// values. Both are in twips.
void ShowSakukouType(float& top, float& left, QWidget* owner) {
  Explain("DlgSakukouType", "削孔方式について",
          Q("単管削孔は、次の土質を削孔する場合、自動的に二重管削孔となります。\n"
            "・国土交通省基準、SSL・QSAアンカー、RSIグラウンドアンカー：「軟岩」「中硬岩」「硬岩」\n"
            "・NMグラウンドアンカー：「玉石」「軟岩」「中硬岩」「硬岩」\n\n"
            "アンカー工の歩掛は国土交通省の積算基準によりますが、SSL永久アンカー、QSA永久アンカー、"
            "RSIグラウンドアンカー、NMグラウンドアンカーは各協会の歩掛で積算します。"),
          nullptr, owner, &top, &left);
}

void ShowKumitateType(float& top, float& left, QWidget* owner) {
  Explain("DlgKumitateType", "組立加工方式について",
          Q("アンカーの組立加工を現場で行うか、工場で行うかを選択します。\n"
            "「現場のみ」「工場のみ」の工法は切り替わりません。\n"
            "工場組立加工では現場の労務が少なくなりますが、アンカー材料費に工場組立加工費が加算されます。\n"
            "「工場のみ」の工法は材料単価に工場組立加工費が含まれているため、加算しません。"),
          nullptr, owner, &top, &left);
}

// Columns 2 and 3, wedge and wedge-and-nut, are coloured in the rows marked with †, the methods
// whose prices change with the chosen anchorage. Marking another method takes no more than adding
// the sign to its name.
void ShowTeityaku(QWidget* owner) {
  // The anchorage heads its three columns; their names make the first row.
  static const Table t{{{"工法名", "アンカー頭部の定着方式", "", ""},
                        {"", "くさび", "くさびナット", "ナット"},
                        {"EHDアンカーHP", "", "○", ""},
                        {"KPアンカー †", "○", "○", ""},
                        {"KTB・引張型SCアンカー †", "○※1", "○", ""},
                        {"KTB・荷重分散型永久アンカー †", "○※1", "○", ""},
                        {"OPSアンカー", "", "○", ""},
                        {"QSA型永久アンカー", "○", "", ""},
                        {"RSIグラウンドアンカー　RSI-F-U", "", "", "○"},
                        {"RSIグラウンドアンカー　RSI-KS", "○", "", ""},
                        {"SHS永久アンカー †", "○", "○", ""},
                        {"SSL-CE型永久アンカー", "○", "", ""},
                        {"SSL-M型永久アンカー", "○", "", ""},
                        {"SSL-P型永久アンカー", "○", "", ""},
                        {"SuperMCアンカー †", "○", "○", ""},
                        {"VSL永久アンカー †", "○", "○", ""},
                        {"スーパーフロテックアンカー †", "○※2", "○※2", ""},
                        {"SEEEグラウンドアンカー F-TA型", "", "", "○"},
                        {"SEEEグラウンドアンカー F-UA型", "", "", "○"},
                        {"NMグラウンドアンカー", "", "", "○"},
                        {"仮設-残置式[KJS・KTB・SHS]", "○", "", ""},
                        {"SEEEグラウンドアンカー F型", "", "", "○"}},
                       {2, 3},
                       0xB0FFFF};
  Explain("DlgTeityaku", "定着方式について",
          Q("くさび定着・くさびナット定着の選択により、下表の†の工法について、定着具・キャップの単価と"
            "防錆油の数量が切り替わります。詳しくは取り扱い説明書（概算工事費編）の「3.単価」「4.材料情報」を"
            "ご覧ください。"),
          &t, owner, nullptr, nullptr, [](QDialog& d, QVBoxLayout* body) {
            // The notes explain signs used in the table, so they are added through the callback,
            // which places them beneath it.
            auto* notes = new QLabel(Q("※1 「くさび」はL型（ナット付きですが、くさびとして扱います）を計上します。\n"
                                       "※2 「くさび」は簡易調整型、「くさびナット」はシム付きの標準型を計上します。"),
                                     &d);
            notes->setObjectName(Q("lblNotes"));
            body->addWidget(notes);
          });
}

// By the formulas in the text, 3 tiers at 2 m spacing over 40 m give 4/3 x 2/40 = 0.067 moves per
// anchor, or 4/3 x 10/40 = 0.333 per 10 m.
void ShowIsetu(QWidget* owner) {
  Explain("DlgIsetu", "ボーリングマシン移設について",
          Q("ボーリングマシンの上下方向の移設を計上します（水平方向の移設は削孔工の歩掛に含まれます）。\n"
            "移設回数はアンカーの段数に作業基地への戻りを加えた（段数＋1）回です。\n\n"
            "アンカー工計算（アンカー1本当り）：\n　数量（回） ＝ (段数+1)÷段数 × 水平間隔÷実施延長\n"
            "自動計算（施工延長10m当り）：\n　数量（回） ＝ (段数+1)÷段数 × 10m÷実施延長"),
          nullptr, owner);
}

void ShowAshibaHaba(QWidget* owner) {
  Explain("DlgAshibaHaba", "足場工について",
          Q("自動計算では、配置断面から足場面積を求め、足場工の数量（空m3）を算出します。\n"
            "アンカー工計算では、入力した足場面積を用います。\n"
            "国土交通省の積算基準では、作業足場の幅を4.5mとしています。"),
          nullptr, owner);
}

// For example, 10 m2 per tier at 3 m spacing is 30 m3 of scaffold space. An area of 30 m2 for a
// section of 3 tiers is first divided down to the same 10 m2.
void ShowAshibaArea(QWidget* owner) {
  Explain("DlgAshibaArea", "足場工数量について",
          Q("足場工数量（空m3） ＝ 1段（1本）当りの足場面積 × 水平間隔\n\n"
            "全段（1断面）の足場面積を入力した場合は、段数で割った平均を1段当りの足場面積とします。"),
          nullptr, owner);
}

// The lengths build on each other: 18 m drilled and 0.5 m of bearing structure make an 18.5 m
// anchor, 1.5 m extra makes a 20 m tendon, and a 6 m anchor body leaves 12.5 m free length.
void ShowKaisetuSakukou(QWidget* owner) {
  Explain("DlgKaisestuSakukou", "アンカー長および削孔長について",
          Q("全長（テンドン長） ＝ アンカー長 ＋ 余長\n"
            "アンカー長 ＝ 削孔長 ＋ 反力体厚さ等\n"
            "自由長 ＝ アンカー長 － アンカー体長\n"
            "削孔長 ＝ 各層の削孔長の合計"),
          nullptr, owner);
}

// The empty second heading makes Explain stretch 地盤形状 over columns 1 and 2. Only headings are
// joined, so the body rows give both cells in full.
void ShowRSIRepeatPour(QWidget* owner) {
  static const Table t{{{"地盤形状", "", "計画注入回数"},
                        {"沖積層", "粘性土", "1 以上　（標準1回）"},
                        {"沖積層", "砂質土", "1 以上　（標準1回）"},
                        {"風化の著しい岩盤", "風化の著しい岩盤", "1 以上　（標準1回）"},
                        {"亀裂の発達した岩", "", "2 以上"},
                        {"逸材の著しい埋土", "", "2 以上"}}};
  Explain("DlgRSIRepeatPour", "注入工の設定について",
          Q("Aタイプ ： グラウトの逸脱防止のみを目的とする場合、100cm間隔を使用する。\n"
            "Bタイプ ： 引抜き抵抗力の増加を目的とする場合、50cm間隔を使用する。\n\n◆ 注入回数の選定例"),
          &t, owner);
}

void ShowRSIHosei(QWidget* owner) {
  static const Table t{{{"作業条件", "補正係数", "備考"},
                        {"標準", "1.0", ""},
                        {"狭", "1.1～1.3", ""},
                        {"トンネル内", "1.2～1.5", ""},
                        {"深度", "1.1～1.3", "自由長が30mを超える場合"},
                        {"その他", "実状に応じ補正", ""}}};
  // There is no introductory text here; the label stays empty and the table says it all.
  Explain("DlgRSIHosei", "繰り返し注入工の補正係数", QString(), &t, owner);
}

// By the text, 100 m at 2.5 m spacing with 4 tiers is 160 anchors. Testing 8 of them is a rate of
// 5 %, and doing so twice gives 1 x 5 / 100 x 2 = 0.1 per anchor.
void ShowIjikanriSuuryo(QWidget* owner) {
  static const Look look{6795, 3705, false};
  Explain("DlgIjikanriSuuryo", "維持管理工の数量計算について",
          Q("リフトオフ試験工および再緊張定着工の数量(本)は、以下のように算出します。\n\n"
            "数量 (本) ＝ アンカー1本(※) × 実施率 (%) ÷ 100 (%) × 実施回数\n"
            "(※)自動計算の場合は、10m当りのアンカー本数\n\n"
            "設定方法を\"本数\"にした場合、実施率(%)は以下のように算出します。\n"
            "実施率 (%) ＝ 施工延長当りの実施本数 ÷ 全体本数 × 100 (%)\n"
            "全体本数 ＝ 施工延長 ÷ 水平間隔 × 施工段数\n"
            "(実施率 (%) ＞ 100% の場合は100% にします)"),
          nullptr, owner, nullptr, nullptr, {}, &look);
}

void ShowIjikanribugakari(QWidget* owner) {
  static const Look look{6615, 2670, true};
  Explain("DlgIjikanribugakari", "維持管理工の歩掛について",
          Q(" くさびナットの歩掛（施工能率）については、「クサビ」「ナット」の\n"
            "いづれの歩掛に準拠するかを選択して下さい。\n"
            "　歩掛の詳細については、こちらをクリックして下さい。"),
          nullptr, owner, nullptr, nullptr, [](QDialog& d, QVBoxLayout* lay) {
            // The layout passed in is the panel's, since a Look is given, so the arrow and the
            // button end up inside the frame right under the text.
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(Q("→"), &d));
            auto* page = new forms::FlatButton(&d, Q("PmFlatBtnIjikanri"), Q("技術情報ページ"));
            // The maker's page is a setting; without one the button stays greyed.
            const std::string address = frmJoukenCore::WebPage(frmJoukenCore::kPageIjikanriBugakari);
            if (address.empty()) CommonControl::SetNotAvailable(page);
            else page->SetHelpPage(QString::fromStdString(address));
            row->addWidget(page);
            // Takes up the rest of the row, which keeps the arrow and button together on the left.
            row->addStretch();
            lay->addLayout(row);
          },
          &look);
}

void ShowKintyoujigu(QWidget* owner) {
  // The fixed line breaks of the text decide its width, as a Look turns wrapping off; the size
  // here only adds room around it.
  static const Look look{5790, 2115, true};
  Explain("DlgKintyoujigu", "緊張治具の計上について",
          Q("再緊張余長が短い等の理由から、特殊ジャッキや緊張用治具を\n"
            "使用する場合、別途計上することが出来ます。\n\n"
            "また、計上する定着具を指定することも出来ます。\n"),
          nullptr, owner, nullptr, nullptr, {}, &look);
}

}  // namespace costdlg
