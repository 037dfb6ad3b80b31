// The result panel of the cross-section window: the values of the layout
// case shown (spacing, vertical spacing, rows, inclination, design force,
// kind, tendon, anchorage length), the ranges of the conditions, the counter
// with its step buttons and "再表示", and the report buttons. The values and
// the stepping come worked out from casepanel; the boxes only show them.
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/autolayout/CasePanel.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/RowPlacement.h"
#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/ConectXML.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace {


// Builds the result panel once and then refills it from autolayout::Results(), the store of the
// last run. BuildCasePanel has to run first, because the other methods use its widgets without
// checking them. A step button goes through Command20_Click and casepanel::Step to Index_Set,
// which redraws the section, recalculates the case, fills the length tables and boxes and writes
// the XML. "再表示" takes the opposite way in: GET_index finds the case from the values standing in
// the boxes. KekkaIndex, the position for stepping, and CaseIndex, the case last drawn, are both
// zero-based.
LayoutConditions& LC() { return layoutcond::State(); }

constexpr int32_t kRed = 0x0000FF;   // OLE colour (BGR)
constexpr int32_t kBlack = 0x000000;

forms::NumberBox* ValueBox(QWidget* parent, const QString& name, const char* format) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat(Q(format));
  // The panel only shows its values; its frames are disabled in the
  // original, so neither Tab nor a click stops here.
  b->SetReadOnly(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAlignment(Qt::AlignRight);
  b->setFixedWidth(64);
  b->SetValue(0);
  return b;
}

// Only captions given a name get an object name; they are the ones kept in members, because their
// text or colour changes later.
QLabel* Caption(QWidget* parent, const char* text, const char* name = nullptr) {
  auto* l = new QLabel(Q(text), parent);
  if (name) l->setObjectName(name);
  return l;
}

// Captions, formats and units of spacing, vertical spacing, rows, inclination.
struct Row {
  const char* caption;
  const char* format;
  const char* unit;
  // Carries the closing bracket, since the opening one and the dash are captions of their own: a
  // range row reads "( 1.50 - 3.00 m )".
  const char* rangeUnit;
};
// The order is shared with values and names in BuildCasePanel and with the rows of
// casepanel::Ranges, so a row moved here must be moved there too.
constexpr Row kRows[4] = {{"水平間隔", "#0.00", "(m)", "m )"},
                          {"縦間隔", "#0.00", "(m)", "m )"},
                          {"施工段数", "#0", "(段)", "段 )"},
                          {"ｱﾝｶｰ傾角", "#0.0", "(°)", "°)"}};

}  // namespace

void coordinate_INPUT::BuildCasePanel(QVBoxLayout* f3) {
  QWidget* parent = f3->parentWidget();
  auto* top = new QHBoxLayout;
  Frame5 = new QGroupBox(parent);
  Frame5->setObjectName("Frame5");
  auto* g5 = new QGridLayout(Frame5);
  Frame6 = new QGroupBox(Q("計算条件の範囲"), parent);
  Frame6->setObjectName("Frame6");
  auto* g6 = new QGridLayout(Frame6);
  // Addresses of the members, so that the loop can store each new box in its own member.
  forms::NumberBox** values[4] = {&imNumber5, &imNumber6, &imNumber7, &imNumber8};
  const char* names[4] = {"imNumber5", "imNumber6", "imNumber7", "imNumber8"};
  for (int i = 0; i < 4; ++i) {
    const Row& r = kRows[i];
    g5->addWidget(Caption(Frame5, r.caption), i, 0);
    *values[i] = ValueBox(Frame5, names[i], r.format);
    g5->addWidget(*values[i], i, 1);
    g5->addWidget(Caption(Frame5, r.unit), i, 2);
    g6->addWidget(Caption(Frame6, "("), i, 0);
    for (int k = 0; k < 2; ++k) {
      imNumberRange[i][k] = ValueBox(Frame6, QString("imNumber%1(%2)").arg(i + 1).arg(k), r.format);
      imNumberRange[i][k]->setFixedWidth(52);
      // Column 1 for k = 0 and column 3 for k = 1, which leaves column 2 between them for the
      // dash.
      g6->addWidget(imNumberRange[i][k], i, 1 + 2 * k);
    }
    g6->addWidget(Caption(Frame6, "-"), i, 2);
    g6->addWidget(Caption(Frame6, r.rangeUnit), i, 4);
  }
  top->addWidget(Frame5);
  top->addWidget(Frame6);
  f3->addLayout(top);

  Frame4 = new QGroupBox(parent);
  Frame4->setObjectName("Frame4");
  auto* g4 = new QGridLayout(Frame4);
  g4->addWidget(Caption(Frame4, "設計ｱﾝｶｰ力"), 0, 0);
  imNumber11 = ValueBox(Frame4, "imNumber11", "####0.0");
  g4->addWidget(imNumber11, 0, 1);
  Label9 = Caption(Frame4, "（kN/本）", "Label9");
  g4->addWidget(Label9, 0, 2);
  g4->addWidget(Caption(Frame4, "ｱﾝｶｰ種別"), 1, 0);
  Label15 = Caption(Frame4, "", "Label15");
  g4->addWidget(Label15, 1, 1, 1, 3);
  g4->addWidget(Caption(Frame4, "ﾃﾝﾄﾞﾝ規格"), 2, 0);
  Label16 = Caption(Frame4, "", "Label16");
  g4->addWidget(Label16, 2, 1, 1, 3);
  // Over kind and tendon while a run goes.
  imTAuto = new QLineEdit(Q("自動計算中 ..."), Frame4);
  imTAuto->setObjectName("imTAuto");
  imTAuto->setReadOnly(true);
  imTAuto->setFocusPolicy(Qt::NoFocus);
  imTAuto->hide();
  // Shares rows 1 and 2, columns 1 to 3, with Label15 and Label16. Being created after them it is
  // stacked above them, so showing it covers both.
  g4->addWidget(imTAuto, 1, 1, 2, 3);
  g4->addWidget(Caption(Frame4, "ｱﾝｶｰ体長"), 3, 0);
  imNumber9 = ValueBox(Frame4, "imNumber9", "#0.0");
  g4->addWidget(imNumber9, 3, 1);
  g4->addWidget(Caption(Frame4, "(m)"), 3, 2);
  PmFErrNo = new forms::CommandButton(Q("解説"), Frame4, "PmFErrNo");
  g4->addWidget(PmFErrNo, 0, 3);
  connect(PmFErrNo, &QPushButton::clicked, this, [this] { LayoutHelpDialog::Show<frmKekkaOUT>(this); });
  g4->setColumnStretch(3, 1);
  f3->addWidget(Frame4);
  // The design force follows the project's units.
  if (mdlMain::Project().SIUnitFlag == 0) {
    // One tf is about 9.8 kN, so the same force is a smaller number here: 500 kN is about 51 tf.
    // Hence the lower limit and the second decimal. The kN format and unit set above serve the
    // other branch.
    imNumber11->SetMaxValue(9999);
    imNumber11->SetFormat(Q("####0.00"));
    Label9->setText(Q("（tf/本）"));
  } else {
    imNumber11->SetMaxValue(99999);
  }

  // Creates SpdKekkaList and vaSpread2, which ClearCasePanel uses. The call stands here because f3
  // stacks its contents in the order they are added: the tables come below Frame4 and above the
  // buttons.
  BuildLenTables(f3);

  auto* steps = new QHBoxLayout;
  CmdRedraw = new forms::CommandButton(Q("再表示"), parent, "CmdRedraw");
  CmdRedraw->setToolTip(Q("ユーザの設定条件により再表示"));
  connect(CmdRedraw, &QPushButton::clicked, this, [this] { ReDrawKekka(); });
  steps->addWidget(CmdRedraw);
  const char* arrows[4] = {"《", "<", ">", "》"};
  for (int i = 0; i < 4; ++i) {
    Command20[i] = new forms::CommandButton(Q(arrows[i]), parent, QString("Command20(%1)").arg(i));
    Command20[i]->setToolTip(Q("ステップ計算"));
    Command20[i]->setFixedWidth(34);
    // i is captured by value, as the loop variable is gone by the time of a click. It reaches
    // casepanel::Step as the kind of step, so it must keep the order of arrows.
    connect(Command20[i], &QPushButton::clicked, this, [this, i] { Command20_Click(i); });
    steps->addWidget(Command20[i]);
  }
  Frame10 = new QGroupBox(parent);
  Frame10->setObjectName("Frame10");
  auto* c10 = new QHBoxLayout(Frame10);
  c10->setContentsMargins(4, 2, 4, 2);
  // Element 1 holds the number of the case shown and element 0 the total, so the third of twelve
  // cases reads "3 / 12".
  for (int k : {1, 0}) {
    imNCounter[k] = ValueBox(Frame10, QString("imNCounter(%1)").arg(k), "##0");
    imNCounter[k]->setFixedWidth(44);
  }
  c10->addWidget(imNCounter[1]);
  c10->addWidget(Caption(Frame10, "/"));
  c10->addWidget(imNCounter[0]);
  steps->addWidget(Frame10);
  steps->addStretch(1);
  f3->addLayout(steps);
}

// Takes the case from the last run by its zero-based index. An index outside the list leaves the
// panel as it is.
void coordinate_INPUT::ShowCaseValues(int k, int ancCount) {
  const autolayout::LayoutResults& res = autolayout::Results();
  if (k < 0 || k >= static_cast<int>(res.run.cases.size())) return;
  ShowCaseValues(res.run.cases[static_cast<size_t>(k)].kekka, ancCount, k, res.AutoKekkaDispCount);
}

// CaseShown settles the values and the red marks; this method only hands them to the widgets. The
// vertical spacing is not read from kk directly but worked out from its Kankaku and the present
// layout conditions.
void coordinate_INPUT::ShowCaseValues(const TypKekka& kk, int ancCount, int k, int count) {
  const casepanel::Shown s = casepanel::CaseShown(kk, ancCount, autolayout::GetTateKankaku(LC(), kk.Kankaku),
                                                  clsAnchor().AncLimitGet(), k, count);
  // The labels are coloured by style sheet, while the number boxes take the OLE constants; both
  // give the same red.
  auto colour = [](QWidget* w, bool red) { w->setStyleSheet(red ? "color: rgb(255,0,0);" : "color: rgb(0,0,0);"); };
  imNumber8->SetForeColor(s.inclineRed ? kRed : kBlack);
  colour(Label15, s.kindRed);
  colour(Label16, s.kindRed);
  Label15->setText(QString::fromStdString(s.kind));
  Label16->setText(QString::fromStdString(s.tendon));
  imNumber11->SetValue(s.force);
  // ShowRunCase passes a count of 0, and the counter then keeps what it shows.
  if (count > 0) {
    imNCounter[1]->SetValue(s.counter);
    imNCounter[0]->SetValue(s.total);
  }
  imNumber5->SetValue(s.spacing);
  imNumber6->SetValue(s.vertical);
  imNumber7->SetValue(s.rows);
  imNumber7->SetForeColor(s.rowsRed ? kRed : kBlack);
  imNumber8->SetValue(s.incline);
  imNumber9->SetValue(s.bodyLen);
  imNumber9->SetForeColor(s.bodyRed ? kRed : kBlack);
}

// Setting the counter to 0 also makes HasShownCase refuse the report of a case until one is shown
// again. The colours are not touched here; ShowCaseValues sets them on each call.
void coordinate_INPUT::ClearCasePanel() {
  for (forms::NumberBox* b : {imNumber5, imNumber6, imNumber7, imNumber8, imNumber9, imNumber11, imNCounter[0], imNCounter[1]})
    b->SetValue(0);
  for (auto& r : imNumberRange)
    for (forms::NumberBox* b : r) b->SetValue(0);
  Label15->setText({});
  Label16->setText({});
  SpdKekkaList->ClearTextBlock(-1, -1, -1, -1);
  // Starts at cell 1, 1 to keep the headings in row 0 and column 0, which BuildLenTables writes.
  // SpdKekkaList gets its headings again from FillLenTables.
  vaSpread2->ClearTextBlock(1, 1, -1, -1);
}

// Reads the conditions as they stand now, not those stored with a run.
void coordinate_INPUT::ShowAutoCalcRange() {
  const auto r = casepanel::Ranges(LC());
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k) imNumberRange[i][k]->SetValue(r[i][k]);
}

// Looks the case up by spacing, rows, inclination and kind as displayed, an empty box counting as
// 0. Changing what ShowCaseValues puts in these boxes or in Label15 therefore changes what is
// looked up.
int coordinate_INPUT::GET_index() {
  const autolayout::LayoutResults& res = autolayout::Results();
  return casepanel::GetIndex(res.run.cases, res.AutoKekkaDispCount, static_cast<float>(imNumber5->ValueOr(0)),
                             static_cast<int16_t>(imNumber7->ValueOr(0)), static_cast<float>(imNumber8->ValueOr(0)),
                             Label15->text().toStdString());
}

void coordinate_INPUT::ReShowKekka() {
  const int count = autolayout::Results().AutoKekkaDispCount;
  const int i = GET_index();
  if (count == 0 || i > count) return;
  // Kept so that the step buttons go on from the case found.
  KekkaIndex = i;
  Index_Set(i);
}

// Does nothing unless AutoCalc_flag is -1 and the run has cases to show. SaveTikeizuFile relies on
// the false result to call ALL_Redraw itself.
bool coordinate_INPUT::ReDrawKekka() {
  if (mdlMain::Project().AutoCalc_flag != -1 || autolayout::Results().AutoKekkaDispCount <= 0) return false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ReShowKekka();
  QGuiApplication::restoreOverrideCursor();
  return true;
}

void coordinate_INPUT::Command20_Click(int index) {
  const int count = autolayout::Results().AutoKekkaDispCount;
  // The test for an empty run must precede the clamp below: a count of 0 would give it the upper
  // bound -1 under the lower bound 0, which std::clamp does not allow.
  if (mdlMain::Project().AutoCalc_flag != -1 || count <= 0) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // KekkaIndex may lie beyond the present list. With a count of 5 and an index of 9, the step
  // starts from 4, the last case.
  KekkaIndex = casepanel::Step(std::clamp(KekkaIndex, 0, count - 1), index, count);
  Index_Set(KekkaIndex);
  QGuiApplication::restoreOverrideCursor();
}

// Shows case k of the last run on the cross-section.
void coordinate_INPUT::Index_Set(int k) {
  const auto& cases = autolayout::Results().run.cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return;
  // The simple report picks its case by CaseIndex, so it follows the section drawn, not
  // KekkaIndex.
  CaseIndex = k;
  // The section is redrawn first, because RecalcCase is then given the same surface to work on.
  ALL_Redraw();
  // The case is recalculated: its anchors, reaction bodies and scaffolding.
  autolayout::RecalcResult r;
  // isVisibleTo asks whether the box would show within this window, so the answer does not depend
  // on the window itself being on screen.
  const bool ashiba = ChkDrawAshiba->isVisibleTo(this) && ChkDrawAshiba->isChecked();
  const bool redone =
      autolayoutwin::RecalcCase(k, vsDraw1->Surface(), basDrawAshiba::Transform().DrawScale, ashiba, nullptr, &r);
  // Without a successful recalculation the length tables are not refilled. When it succeeds but
  // r.rows is empty, ShowAncLenTable uses the rows and angle stored with the case.
  if (redone) ShowAncLenTable(k, r.rows, r.theta, r.thetaName);
  ShowCaseValues(k, casepanel::AncCount(cases[static_cast<size_t>(k)]));
  vsDraw1->update();
  // The writer is given a number counted from 1: case 0 goes out as 1.
  ConectXML::WriteKekkaXml(k + 1);
}
