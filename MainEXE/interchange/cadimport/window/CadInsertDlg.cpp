/*
 * Drives a modal dialog that turns a drawing file into cross-section lines. A file read passes
 * into the importer c_, which the caller owns; choosing layers finds the end points, and these go
 * through scaling and moving into the three grids and the preview. Each handler follows the same
 * path: fields into c_, the ends worked out again, then grids and picture written back from c_.
 * The widgets show c_ and signal when they are written to, so filling_ is raised around such
 * writes to keep the handlers from answering their own output. Closing with OK converts what c_
 * then holds.
 */
#include "MainEXE/interchange/cadimport/window/CadInsertDlg.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/cad/CadView.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MsgBox.h"
#include "platform/cad/SheetFile.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/CellHelpers.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace cadimport {
namespace {


void Warn(QWidget* owner, const std::string& text) {
  forms::MsgBox(Q(text), forms::vbOKOnly | forms::vbExclamation, Q(kCaption), owner);
}

// A grid of two data columns "X", "Y" under its title, rows 左端, 右端 and
// (for the first two grids) 距離.
forms::Grid* EndGrid(QWidget* parent, const char* name, bool distance) {
  // Row 0 and column 0 hold the titles, so data starts at cell (1, 1): X in column 1, Y in column
  // 2, the left end in row 1, the right end in row 2. FillGrid, TypedMoved and UpdateMoveControls
  // count on this layout.
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  g->SetMaxCols(2);
  g->SetMaxRows(distance ? 3 : 2);
  g->SetText(1, 0, "X");
  g->SetText(2, 0, "Y");
  g->SetText(0, 1, "左端");
  g->SetText(0, 2, "右端");
  if (distance) g->SetText(0, 3, "距離");
  // Room for a survey in millimetres, "-12345678.1234"; a wider number
  // widens its column.
  g->SetColWidth(1, 14);
  g->SetColWidth(2, 14);
  return g;
}

// The grids' cells: 4 decimals, an unset value an empty cell and back.
double CellValue(forms::Grid* g, int col, int row) { return gridcell::GetText(*g, col, row, kUnset); }
// An end that is unset gives an unset distance, so the cell stays empty instead of showing a
// difference from the marker value.
double Distance(double a, double b) { return a == kUnset || b == kUnset ? kUnset : std::fabs(a - b); }

void FillGrid(forms::Grid* g, const CadEndPoints& e, bool distance) {
  // The sine of a whole turn is a few 1e-16 below zero: a point at 0 reads
  // 0.0000, not -0.0000.
  auto cell = [g](int col, int row, double v) {
    // 0.00005 is half of the last decimal shown: -0.00003 would round to -0.0000 and is written as
    // 0, while -0.00007 stays and reads -0.0001. An unset value passes through unaltered, so that
    // its cell is left empty.
    gridcell::SetText(*g, col, row, v != kUnset && std::fabs(v) < 0.00005 ? 0.0 : v, 4);
  };
  cell(1, 1, e.leftX);
  cell(2, 1, e.leftY);
  cell(1, 2, e.rightX);
  cell(2, 2, e.rightY);
  if (distance) {
    cell(1, 3, Distance(e.leftX, e.rightX));
    cell(2, 3, Distance(e.leftY, e.rightY));
  }
  // A number wider than its cell widens the column instead of losing its
  // last digits.
  g->FitColToText(1);
  g->FitColToText(2);
}

// The lowest byte is red and the third one blue: 0x0000FF gives pure red, 0x800000 a dark blue,
// 0x008080 equal parts of red and green.
QColor Bgr(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

PreviewFrame::PreviewFrame(CadImporter& c, QWidget* parent) : QWidget(parent), c_(c) {
  setObjectName("FraPreview");
  setMinimumSize(360, 290);
}

void PreviewFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Render(p);
}

void PreviewFrame::Render(QPainter& p) {
  const QRect r = rect();
  p.fillRect(r, Qt::white);
  p.setPen(Qt::black);
  // drawRect paints one pixel beyond the width and height it is given, so the rectangle is made
  // one smaller to keep the right and lower border inside the frame.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // QRect::right() is left + width - 1, hence the + 1: a frame 400 wide at 0 passes 0 and 400. The
  // result stays in last_ for Last(), also when it is blank and nothing more is drawn.
  last_ = DrawPreview(c_, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  if (last_.blank) return;
  p.setClipRect(r);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor pens[7] = {Qt::black, Bgr(0x008080), Bgr(0x800000), Bgr(0x0000FF), Qt::black, Bgr(0x808080), Bgr(0x800000)};
  for (const PreviewPolyline& l : last_.lines) {
    // The pen number picks the colour and is held to 0..6, the bounds of the table, so a number
    // outside it takes the nearest entry.
    QPen pen(pens[std::clamp(l.pen, 0, 6)], 1);
    if (l.pen == kRoleWater) pen.setStyle(Qt::DashDotLine);
    if (l.pen == 5) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    for (size_t i = 1; i < l.points.size(); ++i)
      p.drawLine(l.points[i - 1].first, l.points[i - 1].second, l.points[i].first, l.points[i].second);
  }
  p.setPen(Qt::red);
  p.setBrush(Qt::red);
  for (const PreviewCircle& c : last_.circles) p.drawEllipse(QPoint(c.x, c.y), c.r, c.r);
  p.setBrush(Qt::NoBrush);
  QFont f(Q("ＭＳ ゴシック"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(15);
  p.setFont(f);
  p.setPen(Bgr(0xFF0000));
  for (const PreviewText& t : last_.texts) {
    p.save();
    // Moving the origin to the text's anchor first makes the turn go round that anchor; restore()
    // then undoes both for the next text.
    p.translate(t.x, t.y);
    if (t.turned) p.rotate(-90);
    const int w = p.fontMetrics().horizontalAdvance(Q(t.text));
    // The shift along the text's own direction: for a width of 40 it is 0 for align 0, -20 for 1
    // and -40 for any other value. drawText takes a baseline, so adding the ascent puts the top of
    // the text on the anchor.
    const int x = t.align == 0 ? 0 : t.align == 1 ? -w / 2 : -w;
    p.drawText(x, p.fontMetrics().ascent(), Q(t.text));
    p.restore();
  }
  if (!last_.notice.empty()) p.drawText(r.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, Q(last_.notice));
}

CCadInsertDlg::CCadInsertDlg(CadImporter& c, QWidget* owner) : FormDialog(owner), c_(c) {
  setObjectName("CCadInsertDlg");
  setWindowTitle(Q("CADから挿入"));
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left, 0);
  top->addLayout(right, 1);

  CmdOpenFile = new QPushButton(Q("ファイルを開く"), this);
  CmdOpenFile->setObjectName("CmdOpenFile");
  // In a dialog a push button is otherwise an auto-default one that Enter may click; here
  // keyPressEvent alone decides what Enter does.
  CmdOpenFile->setAutoDefault(false);
  left->addWidget(CmdOpenFile, 0, Qt::AlignLeft);

  auto* layers = new QGroupBox(Q("レイヤー選択"), this);
  layers->setObjectName("FraLayers");
  auto* lg = new QGridLayout(layers);
  // Roles that are not shown get their label and list too, merely hidden, so the loops over
  // CmbLayer in OpenFile and OnLayerChange need no null check.
  for (int i = 0; i < kRoles; ++i) {
    LblLayer[i] = new QLabel(Q(c_.roleCaptions[static_cast<size_t>(i)]), layers);
    LblLayer[i]->setObjectName(QString("LblLayer(%1)").arg(i));
    CmbLayer[i] = new QComboBox(layers);
    CmbLayer[i]->setObjectName(QString("CmbLayer(%1)").arg(i));
    CmbLayer[i]->setMinimumWidth(150);
    lg->addWidget(LblLayer[i], i, 0);
    lg->addWidget(CmbLayer[i], i, 1);
    LblLayer[i]->setVisible(c_.roleShown[static_cast<size_t>(i)]);
    CmbLayer[i]->setVisible(c_.roleShown[static_cast<size_t>(i)]);
    connect(CmbLayer[i], &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_) OnLayerChange();
    });
  }
  lg->addWidget(new QLabel(Q("読込座標 (m)"), layers), kRoles, 0, 1, 2);
  GrdRead = EndGrid(layers, "GrdRead", true);
  lg->addWidget(GrdRead, kRoles + 1, 0, 1, 2);
  left->addWidget(layers);

  auto* corr = new QGroupBox(Q("座標補正"), this);
  corr->setObjectName("FraCorrection");
  auto* cv = new QVBoxLayout(corr);
  auto* sr = new QHBoxLayout;
  sr->addWidget(new QLabel(Q("補正倍率："), corr));
  TxtScale = new QLineEdit(corr);
  TxtScale->setObjectName("TxtScale");
  TxtScale->setAlignment(Qt::AlignRight);
  sr->addWidget(TxtScale);
  SpnScale = new QSpinBox(corr);
  SpnScale->setObjectName("SpnScale");
  // The spin holds no factor, only a direction. It rests at 0, a click takes it to 1 or -1, and
  // OnScaleSpin puts it back; left at 1 it could not step up again.
  SpnScale->setRange(-1, 1);
  SpnScale->setValue(0);
  SpnScale->setFixedWidth(18);
  SpnScale->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  sr->addWidget(SpnScale);
  cv->addLayout(sr);
  cv->addWidget(new QLabel(Q("補正後座標 (m)"), corr));
  GrdCorrected = EndGrid(corr, "GrdCorrected", true);
  cv->addWidget(GrdCorrected);
  ChkMove = new QCheckBox(Q("座標を移動する"), corr);
  ChkMove->setObjectName("ChkMove");
  cv->addWidget(ChkMove);
  auto* rr = new QHBoxLayout;
  OptLeft = new QRadioButton(Q("左端を指定"), corr);
  OptLeft->setObjectName("OptLeft");
  OptRight = new QRadioButton(Q("右端を指定"), corr);
  OptRight->setObjectName("OptRight");
  rr->addWidget(OptLeft);
  rr->addWidget(OptRight);
  cv->addLayout(rr);
  cv->addWidget(new QLabel(Q("移動後座標 (m)"), corr));
  GrdMoved = EndGrid(corr, "GrdMoved", false);
  cv->addWidget(GrdMoved);
  left->addWidget(corr);

  auto* bottom = new QGroupBox(Q("底面標高"), this);
  bottom->setObjectName("FraBottom");
  FraBottom = bottom;
  auto* bv = new QGridLayout(bottom);
  ChkAutoBottom = new QCheckBox(Q("底面標高を自動設定"), bottom);
  ChkAutoBottom->setObjectName("ChkAutoBottom");
  bv->addWidget(ChkAutoBottom, 0, 0, 1, 2);
  bv->addWidget(new QLabel(Q("yb"), bottom), 1, 0);
  TxtBottom = new QLineEdit(bottom);
  TxtBottom->setObjectName("TxtBottom");
  TxtBottom->setAlignment(Qt::AlignRight);
  bv->addWidget(TxtBottom, 1, 1);
  left->addWidget(bottom);
  bottom->setVisible(c_.showBottom);
  left->addStretch(1);

  CadFile = new cad::CadView(this, "CadFile");
  // The file's view widens with the dialog; the preview takes the height.
  CadFile->setMinimumWidth(360);
  CadFile->setFixedHeight(290);
  CadFile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  right->addWidget(CadFile, 0);
  FraPreview = new PreviewFrame(c_, this);
  right->addWidget(FraPreview, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  CmdOK = new QPushButton(Q("OK"), this);
  CmdOK->setObjectName("CmdOK");
  CmdCancel = new QPushButton(Q("キャンセル"), this);
  CmdCancel->setObjectName("CmdCancel");
  CmdOK->setAutoDefault(false);
  CmdCancel->setAutoDefault(false);
  buttons->addWidget(CmdOK);
  buttons->addWidget(CmdCancel);
  right->addLayout(buttons);

  connect(CmdOpenFile, &QPushButton::clicked, this, [this] { OnOpenFile(); });
  connect(TxtScale, &QLineEdit::editingFinished, this, [this] {
    if (!filling_) OnScaleKillFocus();
  });
  // The field is the spin's buddy: its arrow keys step the factor too.
  TxtScale->installEventFilter(this);
  // Enter on a grid that edits no cell moves on, before the grid takes it.
  for (forms::Grid* g : {GrdRead, GrdCorrected, GrdMoved}) g->installEventFilter(this);
  connect(SpnScale, &QSpinBox::valueChanged, this, [this](int v) {
    if (filling_ || v == 0) return;
    OnScaleSpin(v > 0);
  });
  connect(ChkMove, &QCheckBox::toggled, this, [this] {
    if (!filling_) OnMoveCheck();
  });
  // The two radio buttons share a parent and exclude each other, so picking either one toggles
  // OptLeft. Connecting OptRight as well would run OnMoveCheck twice for one click.
  connect(OptLeft, &QRadioButton::toggled, this, [this] {
    if (!filling_) OnMoveCheck();
  });
  connect(ChkAutoBottom, &QCheckBox::toggled, this, [this] {
    if (!filling_) OnAutoBottomCheck();
  });
  connect(TxtBottom, &QLineEdit::editingFinished, this, [this] {
    if (!filling_) OnBottomKillFocus();
  });
  connect(GrdMoved, &forms::Grid::Change, this, [this](int, int) {
    if (!filling_) OnMovedGridChange();
  });
  connect(CmdOK, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  // The state a new dialog starts in.
  c_.readEnds = c_.correctedEnds = c_.movedEnds = CadEndPoints{};
  WriteFields();
  // WriteFields sets the check boxes with filling_ raised, so their handlers do not run; what
  // those would enable or lock is set here directly.
  TxtBottom->setEnabled(!c_.autoBottom);
  UpdateMoveControls();
  WriteGrids();
  // Taken last, when all controls are in place and the hidden ones are known, so the first layout
  // is also the smallest.
  setMinimumSize(sizeHint());
  setMaximumSize(1980, 1200);
}

// result is written only on OK. The handlers work on c itself, so a factor or layer set before a
// cancel stays in c.
int CCadInsertDlg::ShowForm(CadImporter& c, ImportResult& result, QWidget* owner) {
  CCadInsertDlg dlg(c, owner);
  if (forms::ExecModal(&dlg) != QDialog::Accepted) return 0;
  result = dlg.Result();
  return 1;
}

// Ends with filling_ false whatever it was before; a caller that still has widgets to set must
// raise it again afterwards, as OnScaleSpin does.
void CCadInsertDlg::WriteFields() {
  filling_ = true;
  TxtScale->setText(Q(vb::CStr(c_.scaleFactor)));
  ChkMove->setChecked(c_.moveCoords);
  OptLeft->setChecked(c_.specifiedEnd == 0);
  OptRight->setChecked(c_.specifiedEnd == 1);
  ChkAutoBottom->setChecked(c_.autoBottom);
  TxtBottom->setText(Q(vb::CStr(c_.bottomElevation)));
  filling_ = false;
}

bool CCadInsertDlg::ReadFields() {
  const std::string s = vb::Trim(TxtScale->text().toStdString());
  // The numeric test comes first, so CDbl never sees text that is no number. Both limits are
  // themselves accepted.
  const bool ok = vb::IsNumeric(s) && vb::CDbl(s) >= 1e-8 && vb::CDbl(s) <= 1e7;
  if (!ok) {
    forms::MsgBox(Q("補正倍率には 1e-08 から 1e+07 までの数値を入力してください。"), forms::vbOKOnly | forms::vbExclamation,
                  Q(kCaption), this);
    TxtScale->setFocus();
    return false;
  }
  // Values are stored as they pass: a refused factor leaves c_ untouched, while a refused bottom
  // comes after the factor and both check boxes were taken.
  c_.scaleFactor = vb::CDbl(s);
  c_.moveCoords = ChkMove->isChecked();
  c_.autoBottom = ChkAutoBottom->isChecked();
  const std::string b = vb::Trim(TxtBottom->text().toStdString());
  if (!vb::IsNumeric(b)) {
    forms::MsgBox(Q("底面標高には数値を入力してください。"), forms::vbOKOnly | forms::vbExclamation, Q(kCaption), this);
    TxtBottom->setFocus();
    return false;
  }
  c_.bottomElevation = vb::CDbl(b);
  c_.specifiedEnd = OptRight->isChecked() ? 1 : 0;
  return true;
}

CadEndPoints CCadInsertDlg::TypedMoved() const {
  return {CellValue(GrdMoved, 1, 1), CellValue(GrdMoved, 2, 1), CellValue(GrdMoved, 1, 2), CellValue(GrdMoved, 2, 2)};
}

void CCadInsertDlg::WriteGrids() {
  filling_ = true;
  FillGrid(GrdRead, c_.readEnds, true);
  FillGrid(GrdCorrected, c_.correctedEnds, true);
  FillGrid(GrdMoved, c_.movedEnds, false);
  filling_ = false;
}

void CCadInsertDlg::UpdateMoveControls() {
  OptLeft->setEnabled(c_.moveCoords);
  OptRight->setEnabled(c_.moveCoords);
  for (int row = 1; row <= 2; ++row) {
    // Rows count from 1, specifiedEnd from 0: with the move on and the right end chosen (1), row 2
    // opens for typing and row 1 is locked. With the move off both are locked.
    const bool typed = c_.moveCoords && row - 1 == c_.specifiedEnd;
    gridcell::SetLock(*GrdMoved, 1, row, 2, row, typed ? 0 : 1);
    gridcell::SetBackColorBlock(*GrdMoved, 1, row, 2, row, !c_.moveCoords ? 0xD0D0D0 : typed ? 0xFFFFFF : 0xD2FFFF);
  }
  GrdMoved->SetProtect(true);
}

void CCadInsertDlg::Redraw() {
  FraPreview->update();
  // The bottom estimate follows every drawing.
  if (c_.autoBottom) {
    // update() only queues a paint, so the preview is worked out here at once, over the same area
    // as Render uses, for the estimate it leaves in c_; the returned geometry is not needed.
    // WriteFields then rewrites every field, so a refused factor still standing in TxtScale gives
    // way to the last one accepted.
    DrawPreview(c_, 0, 0, FraPreview->width(), FraPreview->height());
    WriteFields();
  }
}

bool CCadInsertDlg::OpenFile(const QString& path) {
  const std::string p = path.toStdString();
  errno = 0;
  // Not blocking: a pipe without a writer is read (empty) and refused, not waited for.
  if (const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    ::close(fd);
  } else {
    Warn(this, OpenFailureText(CauseOfErrno(errno)));
    return false;
  }
  const cad::Format format = cad::FormatOfPath(p);
  if (const std::string refusal = cad::InputRefusalOf(format); !refusal.empty()) {
    Warn(this, refusal);
    return false;
  }
  bool stated = false;
  cad::Drawing d;
  try {
    d = format == cad::Format::Zmv ? cad::ReadSheetFile(p) : cad::ReadDxf(p, &stated);
  } catch (const vb::VbError& e) {
    Warn(this, e.Description());
    return false;
  }
  // Reached only after the whole file was read: every refusal above returns with the former
  // drawing, lists and grids still in place. For a sheet file stated remains false, as only
  // ReadDxf sets it.
  c_.SetDrawing(d, format == cad::Format::Zmv ? "zmv" : "dxf", stated);
  CadFile->Control().Model() = c_.Drawing();
  CadFile->ZoomAll();
  // Clearing and filling a list changes its current index, which would start OnLayerChange while
  // the other lists are still half filled.
  filling_ = true;
  const auto names = c_.LayerNames();
  for (QComboBox* b : CmbLayer) {
    b->clear();
    b->addItem(Q(kNoLayer));
    for (const std::string& n : names) b->addItem(Q(n));
    b->setCurrentIndex(0);
  }
  filling_ = false;
  WriteFields();
  WriteGrids();
  Redraw();
  return true;
}

void CCadInsertDlg::OnOpenFile() {
  forms::FileDialogRequest r;
  r.title = Q("ファイルを開く");
  r.filter = Q(FileFilter());
  const std::string ext = c_.defaultExt.empty() ? "zmv" : c_.defaultExt;
  r.defaultExt = Q(ext);
  r.fileName = Q("*." + ext);
  r.initDir = Q(c_.initialPath);
  r.flags = forms::cdlOFNFileMustExist | forms::cdlOFNHideReadOnly;
  // A cancelled file dialog gives no path, and nothing changes.
  if (const auto path = forms::ShowFileDialog(this, r)) OpenFile(*path);
}

void CCadInsertDlg::OnLayerChange() {
  for (int i = 0; i < kRoles; ++i) c_.layers[static_cast<size_t>(i)] = CmbLayer[i]->currentText().toStdString();
  // A refused field is said and keeps its last value; the ends follow the
  // layers chosen all the same, or OK would check other lines than it takes.
  ReadFields();
  // Each step feeds the next, so the order matters. With ends read at X 0 and 70 and a factor of
  // 0.5, the corrected right end is 35; a left end typed as 100 then puts the moved right end at
  // 135.
  c_.FindReferenceEnds();
  c_.UpdateCorrected();
  c_.UpdateMoved(TypedMoved());
  WriteGrids();
  Redraw();
}

void CCadInsertDlg::OnScaleKillFocus() {
  if (!ReadFields()) return;
  c_.UpdateCorrected();
  c_.UpdateMoved(TypedMoved());
  WriteGrids();
  Redraw();
}

void CCadInsertDlg::OnScaleSpin(bool up) {
  // The step's sign runs against the arrow: -1 goes to the larger factor. It starts from
  // c_.scaleFactor, not from the text in the field.
  c_.StepScale(up ? -1 : 1);
  c_.UpdateCorrected();
  c_.UpdateMoved(TypedMoved());
  WriteFields();
  filling_ = true;
  SpnScale->setValue(0);
  filling_ = false;
  WriteGrids();
  Redraw();
}

void CCadInsertDlg::OnMoveCheck() {
  if (!ReadFields()) return;
  // Must follow ReadFields, since it looks at moveCoords and specifiedEnd in c_ and not at the
  // buttons.
  UpdateMoveControls();
  c_.UpdateMoved(TypedMoved());
  WriteGrids();
  Redraw();
}

void CCadInsertDlg::OnAutoBottomCheck() {
  if (!ReadFields()) return;
  TxtBottom->setEnabled(!c_.autoBottom);
  Redraw();
}

void CCadInsertDlg::OnBottomKillFocus() {
  const double before = c_.bottomElevation;
  if (!ReadFields()) return;
  // Leaving the field also ends up here, so modelBottom is set only when the number really differs
  // from the one held before.
  if (c_.bottomElevation != before) {
    c_.modelBottom = c_.bottomElevation;
    Redraw();
  }
}

void CCadInsertDlg::OnMovedGridChange() {
  c_.UpdateMoved(TypedMoved());
  // Writes the grid whose change is being handled; filling_ drops any Change signal this raises,
  // so the handler does not call itself again.
  WriteGrids();
  Redraw();
}

void CCadInsertDlg::OnOK() {
  if (!ReadFields()) return;
  c_.UpdateMoved(TypedMoved());
  // The range is checked before converting, so a refusal keeps the dialog open and result_ as it
  // was. A notice from the conversion is only shown and does not stop the dialog from closing.
  if (const std::string m = c_.CheckRange(); !m.empty()) {
    Warn(this, m);
    return;
  }
  result_ = c_.ConvertToModel();
  if (!result_.notice.empty()) Warn(this, result_.notice);
  accept();
}

bool CCadInsertDlg::eventFilter(QObject* o, QEvent* e) {
  if (o == TxtScale && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      // A factor typed and not yet left is the one stepped from.
      if (ReadFields()) OnScaleSpin(key == Qt::Key_Up);
      // The key is consumed even when the field was refused. With 5 typed, ReadFields stores 5
      // first, so up gives 10 and down gives 1.
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress && (o == GrdRead || o == GrdCorrected || o == GrdMoved)) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // A grid with a cell being edited keeps its Enter.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !static_cast<forms::Grid*>(o)->IsEditing()) {
      focusNextChild();
      return true;
    }
  }
  return FormDialog::eventFilter(o, e);
}

void CCadInsertDlg::keyPressEvent(QKeyEvent* e) {
  // Enter confirms only on OK; elsewhere it moves to the next control.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // While a grid edits a cell, Enter goes to the base class and neither moves the focus nor
    // confirms from here.
    for (forms::Grid* g : {GrdRead, GrdCorrected, GrdMoved})
      if (g->IsEditing()) return FormDialog::keyPressEvent(e);
    if (focusWidget() == CmdOK) return OnOK();
    focusNextChild();
    return;
  }
  FormDialog::keyPressEvent(e);
}

}  // namespace cadimport
