/*
 * Each dialog here runs through a static ShowForm that builds it on the stack, loads the caller's
 * values, runs ShowModal and hands back its result: -1 after accept(), 0 after a cancel or a
 * closed window. Most ShowForms copy the edited values back themselves, and on -1. landform_M and
 * DlgTisouColor commit in their OK handlers instead, while frmTanenkoList and frmZahyouCopy fill
 * their output arguments whatever the result, so their callers must look at the return value
 * first. Object names such as "CmdOK" or "imNumber(0)" are the handles by which the tests find the
 * controls.
 */
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"

#include <algorithm>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "MainEXE/shell/startup/SettingsFiles.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


// The stretch in front pushes the buttons to the right edge. The row is created without a parent;
// the caller's addLayout takes it over.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QWidget* b : buttons) row->addWidget(b);
  return row;
}

// Makes a right-aligned number box with three decimals, limited to lo..hi. An empty box has no
// value, so readers of Value() must supply their own substitute.
forms::NumberBox* Box(QWidget* parent, const QString& name, double lo, double hi) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat("###0.000");
  b->SetDisplayFormat("###0.000");
  b->SetMinValue(lo);
  b->SetMaxValue(hi);
  b->SetClearOnDelete(true);
  b->setFixedWidth(80);
  b->setAlignment(Qt::AlignRight);
  return b;
}

// Turns the "not entered" number into an empty optional, which a box shows as blank. The exact
// comparison works because the sentinel is passed around unchanged, not calculated.
std::optional<double> Entered(double v) {
  if (v == vb::kNotEnteredDbl) return std::nullopt;
  return v;
}

// The picture of an arc kind: current point red, others black, the arc red.
QPixmap ArcPicture(int code) {
  // The pixmap has the icon size that Enko_type sets on its buttons, so the picture is shown
  // unscaled. code must be 0 to 5, since it also indexes the two text tables at the end.
  QPixmap pm(112, 68);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen black(Qt::black, 1.5), red(Qt::red, 2);
  // Leaves the painter without a pen and with a filled brush. Whatever is drawn after a dot has to
  // set its own pen again, and the arcs clear the brush too.
  auto dot = [&](QPointF c, bool current) {
    p.setPen(Qt::NoPen);
    p.setBrush(current ? Qt::red : Qt::black);
    p.drawEllipse(c, 3, 3);
  };
  // A double arrow from a to b: the tangent point that slides along a line.
  auto arrows = [&](QPointF a, QPointF b) {
    p.setPen(black);
    p.drawLine(a, b);
    // d is 5 pixels along the line and n is d turned by a right angle. From (30, 63) to (54, 63),
    // d is (5, 0) and n is (0, 5), so the head at a ends at (35, 66) and (35, 60). The two points
    // must differ, as their distance is the divisor.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()) * 5, n(-d.y(), d.x());
    p.drawLine(a, a + d + n * 0.6), p.drawLine(a, a + d - n * 0.6);
    p.drawLine(b, b - d + n * 0.6), p.drawLine(b, b - d - n * 0.6);
  };
  // Quarter arc from the left of its circle down to its bottom: (12, y) to (42, y + 30).
  auto quarter = [&](double y) {
    p.setPen(red);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. Starting
    // at 180 and sweeping 90 degrees therefore runs from the left point to the bottom. With y = 20
    // the circle's centre is (42, 20) and the arc ends at (42, 50).
    p.drawArc(QRectF(12, y - 30, 60, 60), 180 * 16, 90 * 16);
  };
  switch (code) {
    case 0:
      p.setPen(black);
      p.drawLine(QPointF(12, 20), QPointF(60, 60));
      dot({12, 20}, true), dot({60, 60}, false);
      break;
    case 1:
      p.setPen(red);
      p.setBrush(Qt::NoBrush);
      // The lower half of a circle with centre (38, 34) and radius 26, so the three dots lie on
      // its left, bottom and right points.
      p.drawArc(QRectF(12, 8, 52, 52), 180 * 16, 180 * 16);
      dot({12, 34}, true), dot({38, 60}, false), dot({64, 34}, false);
      break;
    case 2:
      // The arc reaches its bottom at (42, 50) running horizontally, so the line that starts there
      // continues it as a tangent.
      quarter(20);
      p.setPen(black);
      p.drawLine(QPointF(42, 50), QPointF(104, 50));
      dot({12, 20}, true), dot({42, 50}, false), dot({104, 50}, false);
      break;
    case 3:
      p.setPen(black);
      // The vertical line meets the arc at its leftmost point (12, 26), where the arc runs
      // vertically as well: a tangent leading into the arc.
      p.drawLine(QPointF(12, 6), QPointF(12, 26));
      quarter(26);
      dot({12, 6}, false), dot({12, 26}, true), dot({42, 56}, false);
      break;
    // Codes 4 and 5 share one drawing, an arc between a vertical and a horizontal tangent. They
    // differ in which tangent point is the current one; the double arrow is centred beside the
    // other, at x = 42 for code 4 and at y = 26 for code 5.
    default:
      p.setPen(black);
      p.drawLine(QPointF(12, 6), QPointF(12, 26));
      p.drawLine(QPointF(42, 56), QPointF(104, 56));
      quarter(26);
      // 円C: the tangent point on the second line is worked out; 円D: on the first.
      if (code == 4)
        arrows({30, 63}, {54, 63});
      else
        arrows({5, 14}, {5, 38});
      dot({12, 6}, false), dot({104, 56}, false);
      dot(code == 4 ? QPointF(12, 26) : QPointF(42, 56), true);
      break;
  }
  // The dots have switched the pen off, and drawText paints with the pen, so without this line the
  // captions would not appear.
  p.setPen(Qt::black);
  static const char* names[] = {"直線", "円E", "円A", "円B", "円C", "円D"};
  static const char* captions[] = {"", "3点", "点→接線", "接線→点", "接線→接線 ①", "接線→接線 ②"};
  p.drawText(QRectF(30, 2, 80, 14), Qt::AlignRight, Q(names[code]));
  p.drawText(QRectF(20, 16, 90, 14), Qt::AlignRight, Q(captions[code]));
  return pm;
}

}  // namespace

// The circled numbers ① to ⑳ are consecutive in Unicode from 0x2460, so k = 19 gives 0x2473, which
// is ⑳. Beyond 19 other characters follow; callers keep k within 0 to 19.
QString StratumLineText(int k) { return Q("地層線 ") + QChar(0x2460 + k); }

QString ZahyouLineText(int line) {
  switch (line) {
    case 0: return Q("地表面");
    case 1: return Q("すべり面");
    case 2: return Q("定着地盤");
    case 23: return Q("境界OUT");
    default: return line >= 3 && line <= 22 ? StratumLineText(line - 3) : QString();
  }
}

// ------------------------------------------------------------ Enko_type

Enko_type::Enko_type(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("Enko_type");
  setWindowTitle(Q("円弧のタイプ"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(Q("円弧の形状を選択してください"), this));
  auto* g = new QGridLayout;
  // 2 top left, 3 top right, 4 middle left, 5 middle right, 1 bottom left, 0 bottom right
  const int cell[6][2] = {{2, 1}, {2, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // The index i is the arc code itself: it picks the picture, the grid cell and the value that is
  // returned.
  for (int i = 0; i < 6; ++i) {
    Command4[i] = new forms::CommandButton({}, this, QString("Command4(%1)").arg(i));
    Command4[i]->setIcon(ArcPicture(i));
    Command4[i]->setIconSize(QSize(112, 68));
    g->addWidget(Command4[i], cell[i][0], cell[i][1]);
    // i is captured by value, because the click comes long after the loop has ended. One click
    // both chooses and closes, so there is no OK button.
    connect(Command4[i], &QPushButton::clicked, this, [this, i] {
      chosen = static_cast<int16_t>(i);
      accept();
    });
  }
  lay->addLayout(g);
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdCancel}));
}

int16_t Enko_type::ShowForm(int16_t& intVal, QWidget* owner) {
  Enko_type dlg(owner);
  const int16_t r = dlg.ShowModal();
  // After a cancel, chosen still holds its initial 0, which is a valid arc code; copying it
  // without this test would overwrite the caller's type.
  if (r == -1) intVal = dlg.chosen;
  return r;
}

// ------------------------------------------------------------ frmTanenko

frmTanenko::frmTanenko(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmTanenko");
  setWindowTitle(Q("単円弧の設定"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(Q("単円弧の中心座標と半径から"), this));
  lay->addWidget(new QLabel(Q("すべり面座標を算出します。"), this));
  auto* fra = new QGroupBox(Q("単円弧の中心座標"), this);
  fra->setObjectName("Frame1");
  auto* g = new QGridLayout(fra);
  const char* labels[3] = {"中心　Ｘ", "中心　Ｙ", "半径　Ｒ"};
  for (int i = 0; i < 3; ++i) {
    // The centre may lie on either side of the origin, while the radius starts at 0.
    imNumber[i] = Box(fra, QString("imNumber(%1)").arg(i), i == 2 ? 0 : -9999.999, 9999.999);
    // A value typed beyond the range is said, not cut to it.
    imNumber[i]->SetRangeMessage(Q(labels[i]));
    g->addWidget(new QLabel(Q(labels[i]), fra), i, 0);
    g->addWidget(imNumber[i], i, 1);
    g->addWidget(new QLabel(Q("（m）"), fra), i, 2);
  }
  lay->addWidget(fra);
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  // OK does not ask for all three boxes to be filled. ShowForm reports an empty one as
  // vb::kNotEnteredDbl.
  connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdOK, CmdCancel}));
}

int16_t frmTanenko::ShowForm(float& Ftop, float& FLeft, double& x, double& y, double& r, QWidget* owner) {
  frmTanenko dlg(owner);
  // MoveTwips takes the left edge first, the reverse of this method's parameter order. The casts
  // drop any fraction of a twip.
  forms::MoveTwips(&dlg, static_cast<int32_t>(FLeft), static_cast<int32_t>(Ftop));
  // Pointers in box order let one loop load the three values and another store them, so the order
  // must match imNumber: X, Y, radius.
  double* v[3] = {&x, &y, &r};
  for (int i = 0; i < 3; ++i) dlg.imNumber[i]->SetValue(Entered(*v[i]));
  const int16_t res = dlg.ShowModal();
  // After a cancel the caller's numbers stay untouched. After OK an empty box goes back as the
  // same sentinel that Entered() turned into a blank.
  if (res == -1)
    for (int i = 0; i < 3; ++i) *v[i] = dlg.imNumber[i]->Value().value_or(vb::kNotEnteredDbl);
  return res;
}

// ------------------------------------------------------------ frmTanenkoList

frmTanenkoList::frmTanenkoList(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmTanenkoList");
  setWindowTitle(Q("円弧の選択"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  vaSpread1 = new forms::Grid(this);
  vaSpread1->setObjectName("vaSpread1");
  CommonControl::SetSpreadStyle(*vaSpread1);
  vaSpread1->SetMaxCols(4);
  vaSpread1->SetColHeaderRows(2);
  // The upper header row carries two titles, each spanning an X and a Y column: columns 1 and 2
  // for the left end, 3 and 4 for the right end. The captions of the single columns go into row 0.
  vaSpread1->AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  vaSpread1->AddCellSpan(3, sheet::kSpreadHeader, 2, 1);
  vaSpread1->SetText(1, sheet::kSpreadHeader, "左端座標");
  vaSpread1->SetText(3, sheet::kSpreadHeader, "右端座標");
  for (int c = 1; c <= 4; ++c) vaSpread1->SetText(c, 0, c % 2 ? "X座標(m)" : "Y座標(m)");
  vaSpread1->SetOperationMode(sheet::OperationModeSingle);
  vaSpread1->SetVisibleRows(6);
  lay->addWidget(vaSpread1);
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdOK, CmdCancel}));
}

int16_t frmTanenkoList::ShowForm(float& Ftop, float& FLeft, const std::vector<typZahyou>& k, int16_t& retIndex,
                                 QWidget* owner) {
  frmTanenkoList dlg(owner);
  forms::MoveTwips(&dlg, static_cast<int32_t>(FLeft), static_cast<int32_t>(Ftop));
  // n crossings bound n - 1 arcs, so three crossings give two rows. The size is cast before the
  // subtraction because an unsigned 0 - 1 would wrap to a huge number; with none or one crossing
  // the list is empty.
  const int rows = std::max<int>(static_cast<int>(k.size()) - 1, 0);
  forms::Grid& g = *dlg.vaSpread1;
  g.SetMaxRows(rows);
  for (int i = 1; i <= rows; ++i) {
    g.SetText(0, i, "円弧" + std::to_string(i));
    // Row i runs from crossing k[i - 1] to k[i], so neighbouring rows share a crossing: with X at
    // 10, 20 and 30, row 2 reads 20.000 to 30.000.
    g.SetText(1, i, vb::Format(k[i - 1].X, "0.000"));
    g.SetText(2, i, vb::Format(k[i - 1].Y, "0.000"));
    g.SetText(3, i, vb::Format(k[i].X, "0.000"));
    g.SetText(4, i, vb::Format(k[i].Y, "0.000"));
  }
  for (int c = 1; c <= 4; ++c)
    for (int i = 1; i <= rows; ++i) {
      // SetLock works on the cell picked by SetCol and SetRow, hence the walk over all cells. The
      // list is there to choose from, not to edit.
      g.SetCol(c), g.SetRow(i);
      g.SetLock(true);
    }
  // Starts on the first arc, so that OK without a further choice returns that one.
  g.SetActiveCell(1, 1);
  const int16_t res = dlg.ShowModal();
  // Set after a cancel as well. The index is 1-based like the grid rows: index r means the arc
  // between crossings r - 1 and r of the 0-based vector.
  retIndex = static_cast<int16_t>(g.ActiveRow());
  return res;
}

// ------------------------------------------------------------ frmHosokuKakudo

frmHosokuKakudo::frmHosokuKakudo(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmHosokuKakudo");
  setWindowTitle(Q("すべり面勾配について"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  auto* fra = new QGroupBox(this);
  auto* f = new QVBoxLayout(fra);
  for (const char* t : {"【単純平均】は、θの合計をアンカーの本数で割った値です。",
                        "【作図平均】は、最下段アンカーとすべり面との交点から、最上段アンカーとすべり面の交点を結んだ線の角度をすべり面角度として算出します。",
                        "旧来、図面からの拾い出しにより角度を求めていた経緯から、【作図平均】で行う場合が多いようです。"}) {
    auto* l = new QLabel(Q(t), fra);
    // The wrapped paragraphs take their line length from the dialog width fixed at the end of this
    // constructor.
    l->setWordWrap(true);
    f->addWidget(l);
  }
  lay->addWidget(fra);
  auto* close = new forms::CommandButton(Q("閉じる"), this, "CmdClose");
  // There is nothing to confirm here, so ShowForm drops the result and closing the window has the
  // same effect as the button.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  lay->addLayout(ButtonRow({close}));
  setFixedWidth(520);
}

void frmHosokuKakudo::ShowForm(QWidget* owner) {
  frmHosokuKakudo dlg(owner);
  dlg.ShowModal();
}

// ------------------------------------------------------------ landform_M

landform_M::landform_M(typHyoujiHani& range, QWidget* owner)
    : forms::ModalDialog(owner), range_(range), work_(range) {
  // range_ refers to the caller's record, which must outlive the dialog, and work_ is a copy made
  // at the start. OnOK is the one place that writes range_, so leaving by any other way changes
  // nothing for the caller.
  setObjectName("landform_M");
  setWindowTitle(Q("表示範囲の設定"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  auto* axes = new QGroupBox(Q("座標軸の設定"), this);
  auto* g = new QGridLayout(axes);
  const char* names[10] = {"imNumber(0)", "imNumber(1)", "imNumber(2)", "imNumber(3)", "imNumber(4)",
                           "imNumber(5)", "imNumber(6)", "imNumber(7)", "imNumber(8)", "imNumber(9)"};
  // A value typed beyond the range is said with the box's item and range,
  // not cut to it; the width and the height, worked out from two bounds,
  // reach twice the range of one, and a reversed record loads a negative one.
  const char* items[10] = {"Ｘ座標", "Ｘ座標", "Ｙ座標", "Ｙ座標", "", "",
                           "グリッドの間隔　Ｘ方向", "グリッドの間隔　Ｙ方向", "目盛数値の間隔　Ｘ方向", "目盛数値の間隔　Ｙ方向"};
  for (int i = 0; i < 10; ++i) {
    // Boxes 6 to 9 hold distances between lines and get the interval limits; the ones before them
    // hold coordinates or differences of coordinates.
    const geo::Range r = i >= 6 ? kIntervalRange : kCoordinateRange;
    if (i == 4 || i == 5) {
      // A difference of two coordinates spans lo - hi to hi - lo: limits of ±9999.999 give
      // ±19999.998. These two boxes get no range message because nobody types into them.
      imNumber[i] = Box(this, Q(names[i]), r.lo - r.hi, r.hi - r.lo);
      continue;
    }
    imNumber[i] = Box(this, Q(names[i]), r.lo, r.hi);
    imNumber[i]->SetRangeMessage(Q(items[i]));
  }
  // The window sets the range beyond the coordinates itself (after a CAD
  // import at their limits a grid interval past them): the bounds take the
  // record's own ends, so that OK does not cut them, up to twice the range.
  for (int axis : {0, 1}) {
    // Both ends enter the minimum and the maximum, since a record may be reversed. With -10000 and
    // 10010 and a coordinate range of ±9999.999, lo becomes -10000 and hi 10010, and the width may
    // run from -20010 to 20010.
    const double a = axis == 0 ? work_.Xmin : work_.Ymin, b = axis == 0 ? work_.Xmax : work_.Ymax;
    const double lo = std::max(std::min({kCoordinateRange.lo, a, b}), 2 * kCoordinateRange.lo);
    const double hi = std::min(std::max({kCoordinateRange.hi, a, b}), 2 * kCoordinateRange.hi);
    // Axis 0 owns boxes 0, 1 and 4, axis 1 owns boxes 2, 3 and 5.
    for (int i : {2 * axis, 2 * axis + 1}) {
      imNumber[i]->SetMinValue(lo);
      imNumber[i]->SetMaxValue(hi);
    }
    imNumber[4 + axis]->SetMinValue(lo - hi);
    imNumber[4 + axis]->SetMaxValue(hi - lo);
  }
  g->addWidget(new QLabel(Q("Ｘ座標："), axes), 0, 0);
  g->addWidget(imNumber[0], 0, 1);
  g->addWidget(new QLabel(Q("～"), axes), 0, 2);
  g->addWidget(imNumber[1], 0, 3);
  g->addWidget(new QLabel(Q("(m)"), axes), 0, 4);
  g->addWidget(new QLabel(Q("Ｙ座標："), axes), 1, 0);
  g->addWidget(imNumber[2], 1, 1);
  g->addWidget(new QLabel(Q("～"), axes), 1, 2);
  g->addWidget(imNumber[3], 1, 3);
  g->addWidget(new QLabel(Q("(m)"), axes), 1, 4);
  auto* size = new QGroupBox(axes);
  // Adding the width and height boxes to this group's layout makes them its children, so disabling
  // the group makes them display-only.
  size->setEnabled(false);
  auto* sg = new QGridLayout(size);
  sg->addWidget(new QLabel(Q("Ｘ座標の幅"), size), 0, 0);
  sg->addWidget(imNumber[4], 0, 1);
  sg->addWidget(new QLabel(Q("Ｙ座標の高さ"), size), 1, 0);
  sg->addWidget(imNumber[5], 1, 1);
  g->addWidget(size, 0, 5, 2, 1);
  lay->addWidget(axes);
  auto* show = new QGroupBox(Q("表示の設定"), this);
  auto* sh = new QHBoxLayout(show);
  ChkJiku = new QCheckBox(Q("座標軸"), show);
  ChkJiku->setObjectName("ChkJiku");
  ChkGrid = new QCheckBox(Q("グリッド"), show);
  ChkGrid->setObjectName("ChkGrid");
  sh->addWidget(ChkJiku);
  sh->addWidget(ChkGrid);
  lay->addWidget(show);
  auto* grid = new QGroupBox(Q("グリッドの設定"), this);
  auto* gg = new QGridLayout(grid);
  gg->addWidget(new QLabel(Q("グリッドの間隔"), grid), 0, 0);
  gg->addWidget(new QLabel(Q("Ｘ方向"), grid), 0, 1);
  gg->addWidget(imNumber[6], 0, 2);
  gg->addWidget(new QLabel(Q("Ｙ方向"), grid), 0, 3);
  gg->addWidget(imNumber[7], 0, 4);
  gg->addWidget(new QLabel(Q("(m)"), grid), 0, 5);
  gg->addWidget(new QLabel(Q("目盛数値の間隔"), grid), 1, 0);
  gg->addWidget(new QLabel(Q("Ｘ方向"), grid), 1, 1);
  gg->addWidget(imNumber[8], 1, 2);
  gg->addWidget(new QLabel(Q("Ｙ方向"), grid), 1, 3);
  gg->addWidget(imNumber[9], 1, 4);
  gg->addWidget(new QLabel(Q("(m)"), grid), 1, 5);
  lay->addWidget(grid);
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  connect(CmdOK, &QPushButton::clicked, this, &landform_M::OnOK);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdOK, CmdCancel}));

  // The values go in after the limits were widened above; a record that reaches beyond the
  // coordinate range would otherwise meet limits narrower than itself.
  imNumber[0]->SetValue(work_.Xmin);
  imNumber[1]->SetValue(work_.Xmax);
  imNumber[2]->SetValue(work_.Ymin);
  imNumber[3]->SetValue(work_.Ymax);
  imNumber[6]->SetValue(work_.GridX);
  imNumber[7]->SetValue(work_.GridY);
  imNumber[8]->SetValue(work_.ScaleX);
  imNumber[9]->SetValue(work_.ScaleY);
  // A flag counts as on when it is exactly 1; any other value shows unchecked and is written back
  // as 0 by OK.
  ChkJiku->setChecked(work_.JikuFlag == 1);
  ChkGrid->setChecked(work_.GridFlag == 1);
  // The size is signed at first, so a record from 50 to 10 shows -40. As soon as Refresh runs, the
  // same bounds show 40.
  imNumber[4]->SetValue(work_.Xmax - work_.Xmin);
  imNumber[5]->SetValue(work_.Ymax - work_.Ymin);
  // The four bounds are what width and height depend on. editingFinished comes once an entry is
  // complete, so half-typed numbers do not make the size flicker.
  for (int i : {0, 1, 2, 3})
    connect(imNumber[i], &QLineEdit::editingFinished, this, &landform_M::Refresh);
}

// An empty bound counts as 0, so bounds of "" and 100 give a width of 100. The absolute value
// makes the order of the bounds irrelevant.
void landform_M::Refresh() {
  auto v = [this](int i) { return imNumber[i]->Value().value_or(0); };
  imNumber[4]->SetValue(std::abs(v(1) - v(0)));
  imNumber[5]->SetValue(std::abs(v(3) - v(2)));
}

void landform_M::OnOK() {
  // Brings width and height up to date with the bounds, so the check below does not depend on a
  // finished edit having triggered it.
  Refresh();
  auto v = [this](int i) { return imNumber[i]->Value().value_or(0); };
  // A zero width or height means two equal bounds, and an empty interval reads as 0 too. The
  // bounds themselves are left out because 0 is a normal coordinate. Reversed bounds pass: 0 and
  // -20 give a width of 20.
  for (int i : {4, 5, 6, 7, 8, 9})
    if (v(i) == 0) {
      forms::MsgBox(Q("間違った値が入力されています。設定しなおしてください。"), forms::vbExclamation, {}, this);
      return;
    }
  work_.Xmin = v(0), work_.Xmax = v(1), work_.Ymin = v(2), work_.Ymax = v(3);
  work_.GridX = v(6), work_.GridY = v(7), work_.ScaleX = v(8), work_.ScaleY = v(9);
  work_.JikuFlag = ChkJiku->isChecked() ? 1 : 0;
  work_.GridFlag = ChkGrid->isChecked() ? 1 : 0;
  // The caller's record changes in one step, after every check has passed; a refusal above returns
  // with the dialog open and range_ as it was.
  range_ = work_;
  accept();
}

int16_t landform_M::ShowForm(typHyoujiHani& range, QWidget* owner) {
  landform_M dlg(range, owner);
  return dlg.ShowModal();
}

// ------------------------------------------------------------ DlgTisouColor

DlgTisouColor::DlgTisouColor(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgTisouColor");
  setWindowTitle(Q("地層の配色設定"));
  SetFixedDialogStyle();
  // Edits go to this copy. The program's settings keep their colours until OK.
  colors = shellsettings::Settings().DoshitsuColor;
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(Q("色の部分をダブルクリックすると色の変更ができます。"), this));
  auto* fra = new QGroupBox(Q("配色"), this);
  auto* g = new QGridLayout(fra);
  static const char* names[11] = {"：未設定", "：削孔なし", "：粘性土", "：砂質土", "：崩積土", "：礫質土",
                                  "：砂礫",   "：玉石",     "：軟岩",   "：中硬岩", "：硬岩"};
  // The index ties the name, the swatch and the entry in colors together, so the order of names
  // must follow the order of DoshitsuColor.
  for (int i = 0; i < 11; ++i) {
    PicColor[i] = new QLabel(fra);
    PicColor[i]->setObjectName(QString("PicColor(%1)").arg(i));
    PicColor[i]->setFixedSize(40, 20);
    PicColor[i]->setFrameShape(QFrame::Box);
    // QLabel has no double-click signal, so the dialog watches its swatches' events and
    // eventFilter picks out the double click.
    PicColor[i]->installEventFilter(this);
    // The first five classes fill the left pair of columns, the other six the right pair: class 5
    // starts at the top right and class 10 ends in row 5.
    const int col = i < 5 ? 0 : 2, row = i < 5 ? i : i - 5;
    g->addWidget(PicColor[i], row, col);
    g->addWidget(new QLabel(Q(names[i]), fra), row, col + 1);
    Paint(i);
  }
  lay->addWidget(fra);
  CmdDefault = new forms::CommandButton(Q("初期値に戻す"), this, "CmdDefault");
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  // Resets the dialog's copy and its swatches, nothing more; a cancel afterwards still leaves the
  // settings as they were.
  connect(CmdDefault, &QPushButton::clicked, this, [this] {
    colors = shellsettings::kDefaultDoshitsuColor;
    for (int i = 0; i < 11; ++i) Paint(i);
  });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // WriteColorIni is passed no colours, so the new ones have to be in the settings before it is
    // called.
    shellsettings::Settings().DoshitsuColor = colors;
    shellsettings::WriteColorIni();
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(CmdDefault);
  row->addStretch(1);
  row->addWidget(CmdOK);
  row->addWidget(CmdCancel);
  lay->addLayout(row);
}

void DlgTisouColor::Paint(int i) {
  // The colour is packed with red in the lowest byte, then green, then blue, the reverse of the
  // usual #RRGGBB notation. 0x96FAFA therefore paints as rgb(250,250,150).
  const int32_t c = colors[i];
  PicColor[i]->setStyleSheet(QString("background-color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

void DlgTisouColor::PicColor_DblClick(int i) {
  // The current colour is set before Show so that the chooser can start from it, and it also fills
  // the first custom slot. If the chooser is cancelled, neither colors nor the swatch changes.
  chooser_.SetColor(colors[i]);
  chooser_.SetCustomColor(0, colors[i]);
  if (chooser_.Show(this, PmColorDialog::cdCCRGBInit | PmColorDialog::cdCCFullOpen)) {
    colors[i] = chooser_.Color();
    Paint(i);
  }
}

// A double click on a swatch is consumed here; every other event goes on to the base class, so the
// dialog's normal handling is kept.
bool DlgTisouColor::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 11; ++i)
      if (o == PicColor[i]) {
        PicColor_DblClick(i);
        return true;
      }
  return forms::ModalDialog::eventFilter(o, e);
}

int16_t DlgTisouColor::ShowForm(QWidget* owner) {
  DlgTisouColor dlg(owner);
  return dlg.ShowModal();
}

// ------------------------------------------------------------ Norimen_Replacement

Norimen_Replacement::Norimen_Replacement(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("Norimen_Replacement");
  setWindowTitle(Q("のり面指定範囲の並べ替え"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  SprdList = new forms::Grid(this);
  SprdList->setObjectName("SprdList");
  CommonControl::SetSpreadStyle(*SprdList);
  SprdList->SetMaxCols(2);
  SprdList->SetMaxRows(10);
  SprdList->SetText(1, 0, "並べ替え順");
  SprdList->SetText(2, 0, "のり長(m)");
  SprdList->SetColWidth(1, 10);
  SprdList->SetColWidth(2, 12);
  for (int r = 1; r <= 10; ++r) {
    SprdList->SetText(0, r, "範囲" + std::to_string(r));
    SprdList->SetCol(1), SprdList->SetRow(r);
    SprdList->SetCellType(sheet::CellTypeInteger);
    // 0 is no valid place, but the cell lets it through so that OnChange can answer it by
    // restoring the old one. Values above 10 are stopped by the cell itself.
    SprdList->SetTypeIntegerMin(0);
    SprdList->SetTypeIntegerMax(10);
    SprdList->SetCol(2);
    SprdList->SetLock(true);
  }
  SprdList->SetVisibleRows(10);
  lay->addWidget(SprdList);
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  connect(SprdList, &forms::Grid::Change, this, &Norimen_Replacement::OnChange);
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    std::array<int, 11> seen{};
    for (int r = 1; r <= 10; ++r) {
      int32_t v = 0;
      // The order of the conditions matters: v has to be known to lie in 1 to 10 before it indexes
      // seen. seen[v]++ is 0 at the first sight of a place and non-zero at the second, so ten rows
      // that pass form a complete permutation. This catches duplicates that did not come through
      // OnChange's swap.
      if (!SprdList->GetInteger(1, r, &v) || v < 1 || v > 10 || seen[v]++) {
        forms::MsgBox(Q("優先順位の入力に間違いがあります。"), forms::vbInformation, {}, this);
        return;
      }
    }
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdOK, CmdCancel}));
}

void Norimen_Replacement::OnChange(int col, int row) {
  // guard_ keeps a Change raised by the SetInteger calls below, or by the loading in ShowForm,
  // from being taken for another user edit.
  if (guard_ || col != 1 || row < 1 || row > 10) return;
  guard_ = true;
  int32_t v = 0;
  // The cell already holds the new number at this point, so the old one has to come from order,
  // which mirrors column 1 as of the last edit.
  const int16_t previous = order[row - 1];
  if (!SprdList->GetInteger(1, row, &v) || v == 0) {
    SprdList->SetInteger(1, row, previous);
  } else {
    // The row that held the typed place receives the edited row's old one, so the places remain a
    // permutation. From 1, 2, 3, typing 1 into row 3 finds row 1 and gives it 3: the result is 3,
    // 2, 1.
    for (int r = 1; r <= 10; ++r)
      if (r != row && order[r - 1] == v) {
        SprdList->SetInteger(1, r, previous);
        break;
      }
    // Reads the column back into order, ready to supply the old value at the next edit.
    for (int r = 1; r <= 10; ++r) {
      int32_t w = 0;
      if (SprdList->GetInteger(1, r, &w)) order[r - 1] = static_cast<int16_t>(w);
    }
  }
  guard_ = false;
}

int16_t Norimen_Replacement::ShowForm(std::array<int16_t, 10>& replace, const std::array<double, 10>& len,
                                      QWidget* owner) {
  Norimen_Replacement dlg(owner);
  for (int r = 1; r <= 10; ++r) {
    // The caller counts places from 0, the grid from 1. order is filled together with the cells
    // because OnChange relies on the two agreeing.
    dlg.order[r - 1] = static_cast<int16_t>(replace[r - 1] + 1);
    dlg.guard_ = true;
    dlg.SprdList->SetInteger(1, r, dlg.order[r - 1]);
    // A length of -1 marks a range without one and is shown as a blank cell.
    dlg.SprdList->SetText(2, r, len[r - 1] == -1 ? std::string() : vb::Format(len[r - 1], "0.000"));
    dlg.guard_ = false;
  }
  const int16_t res = dlg.ShowModal();
  // OK let the dialog close on a permutation of 1 to 10, so the values handed back are 0 to 9,
  // each once.
  if (res == -1)
    for (int r = 1; r <= 10; ++r) {
      int32_t v = 0;
      dlg.SprdList->GetInteger(1, r, &v);
      replace[r - 1] = static_cast<int16_t>(v - 1);
    }
  return res;
}

// ------------------------------------------------------------ frmZahyouCopy

frmZahyouCopy::frmZahyouCopy(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmZahyouCopy");
  setWindowTitle(Q("座標データコピー"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(Q("コピー元"), this));
  CmbMoto = new QComboBox(this);
  CmbMoto->setObjectName("CmbMoto");
  // Items are added in line order, so an item's position is its line number. ShowForm relies on
  // that in both directions.
  for (int i = 0; i <= 23; ++i) CmbMoto->addItem(ZahyouLineText(i));
  lay->addWidget(CmbMoto);
  lay->addWidget(new QLabel(Q("↓"), this));
  lay->addWidget(new QLabel(Q("コピー先"), this));
  TxtSaki = new QLineEdit(this);
  TxtSaki->setObjectName("TxtSaki");
  TxtSaki->setReadOnly(true);
  lay->addWidget(TxtSaki);
  auto* fra = new QGroupBox(Q("説明"), this);
  auto* f = new QVBoxLayout(fra);
  for (const char* t : {"地層線やすべり面の座標をアンカーの定着地盤線の座標にコピーする場合に用いることができます。",
                        "・すべり面の円弧形状はコピーされません。", "・コピー先に入力済みのデータがあっても上書きされます。"}) {
    auto* l = new QLabel(Q(t), fra);
    l->setWordWrap(true);
    f->addWidget(l);
  }
  lay->addWidget(fra);
  CmdCopy = new forms::CommandButton(Q("コピー"), this, "CmdCopy");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  // The dialog copies no coordinates itself. It reports the source and target lines, and the
  // copying is left to the caller.
  connect(CmdCopy, &QPushButton::clicked, this, [this] {
    if (CmbMoto->currentText().isEmpty()) {
      forms::MsgBox(Q("データが入ってないので指定を変更してください。"), forms::vbExclamation, {}, this);
      return;
    }
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lay->addLayout(ButtonRow({CmdCopy, CmdCancel}));
  setFixedWidth(360);
}

int16_t frmZahyouCopy::ShowForm(int16_t& Moto, int16_t& Saki, int16_t TabType, int16_t TisouType, QWidget* owner) {
  frmZahyouCopy dlg(owner);
  Saki = TabType == 0 ? 0 : TabType == 1 ? static_cast<int16_t>(TisouType + 3) : TabType == 5 ? 23
                                                                                           : static_cast<int16_t>(TabType - 1);
  dlg.TxtSaki->setText(ZahyouLineText(Saki));
  dlg.CmbMoto->setCurrentIndex(Saki);
  const int16_t res = dlg.ShowModal();
  // Both line numbers are set after a cancel too, so the caller must test the result before
  // copying.
  Moto = static_cast<int16_t>(dlg.CmbMoto->currentIndex());
  return res;
}
