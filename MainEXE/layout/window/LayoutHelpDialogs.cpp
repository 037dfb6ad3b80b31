#include "MainEXE/layout/window/LayoutHelpDialogs.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <vector>

#include "common/fileutil/MhtPage.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "reaction/facade/clsHanryoku.h"
#include "platform/forms/Utf8.h"

namespace {


QLabel* Text(QWidget* parent, const char* s, bool wrap = true) {
  auto* l = new QLabel(Q(s), parent);
  l->setWordWrap(wrap);
  return l;
}

// The dark red bold mark of a numbered entry.
QLabel* Mark(QWidget* parent, const char* s) {
  auto* l = new QLabel(Q(s), parent);
  l->setStyleSheet("color: #C00000; font-weight: bold;");
  return l;
}

void Arrow(QPainter& p, QPointF a, QPointF b, bool bothEnds = false) {
  p.drawLine(a, b);
  auto head = [&](QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip - u * 8 + n * 3.5);
    path.lineTo(tip - u * 8 - n * 3.5);
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
  };
  head(b, a);
  if (bothEnds) head(a, b);
}

// A blank figure and its painter set up for line art.
struct Figure {
  QPixmap pm;
  std::unique_ptr<QPainter> p;
  Figure(int w, int h) : pm(w, h) {
    pm.fill(Qt::white);
    p = std::make_unique<QPainter>(&pm);
    p->setRenderHint(QPainter::Antialiasing);
    QFont f = p->font();
    f.setPixelSize(12);
    p->setFont(f);
    p->setPen(QPen(Qt::black, 1.2));
  }
  QPixmap Done() {
    p.reset();
    return pm;
  }
};

forms::PictureBox* Picture(QWidget* parent, const QPixmap& pm, const QString& name = {}) {
  auto* b = new forms::PictureBox(parent, name);
  b->SetPicture(pm);
  b->setFixedSize(pm.size() + QSize(4, 4));
  return b;
}

// A slope face with anchors drilled into it; returns the anchor ends.
void Slope(QPainter& p, QRectF r, int anchors, double len, std::vector<QPointF>* heads = nullptr) {
  const QPointF top(r.left() + r.width() * 0.25, r.top()), toe(r.right() - r.width() * 0.1, r.bottom());
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(QPointF(r.left(), r.top()), top);
  p.drawLine(top, toe);
  p.setPen(QPen(Qt::black, 1.5));
  for (int i = 0; i < anchors; ++i) {
    const double t = (i + 1.0) / (anchors + 1.0);
    const QPointF h = top + (toe - top) * t;
    p.drawLine(h, h + QPointF(-len, len * 0.35));
    p.fillRect(QRectF(h.x() - 4, h.y() - 4, 8, 8), QColor(90, 90, 90));
    if (heads) heads->push_back(h);
  }
}

}  // namespace

// ------------------------------------------------------------ help dialog

LayoutHelpDialog::LayoutHelpDialog(const QString& objectName, const QString& title, QWidget* owner)
    : forms::ModalDialog(owner) {
  setObjectName(objectName);
  setWindowTitle(title);
  auto* v = new QVBoxLayout(this);
  body_ = new QWidget(this);
  v->addWidget(body_, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  OKButton = new forms::CommandButton(Q("閉じる"), this, "OKButton");
  row->addWidget(OKButton);
  v->addLayout(row);
  connect(OKButton, &QPushButton::clicked, this, [this] { reject(); });
}

void LayoutHelpDialog::Open() {
  SetFixedDialogStyle();
  adjustSize();
  forms::CenterOnOwner(this, parentWidget());
  ShowModal();
}

// ------------------------------------------------------------ slope-range pictures

QPixmap NorimenHaniPicture(int image) {
  if (image < 1 || image > 4) return {};
  const bool continuous = image >= 3, excluded = image == 2 || image == 4;
  Figure f(150, 62);
  QPainter& p = *f.p;
  // The ground line: one straight face, or faces with berms between them.
  std::vector<QPointF> pts;
  if (continuous) pts = {{22, 16}, {52, 28}, {70, 28}, {100, 41}, {118, 41}, {134, 52}};
  else pts = {{22, 16}, {134, 52}};
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
  p.setPen(QPen(QColor(120, 80, 40), 1, Qt::DotLine));
  p.drawLine(QPointF(4, pts.front().y()), pts.front());
  p.drawLine(pts.back(), QPointF(148, pts.back().y()));
  // The excluded sections at both ends of the range.
  if (excluded) {
    auto along = [&](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
    p.setPen(QPen(QColor(255, 140, 0), 5));
    p.drawLine(pts[0], along(pts[0], pts[1], continuous ? 0.45 : 0.2));
    const size_t n = pts.size();
    p.drawLine(along(pts[n - 1], pts[n - 2], continuous ? 0.6 : 0.2), pts[n - 1]);
  }
  // The top and bottom points of the range.
  p.setPen(QPen(Qt::red, 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(pts.front(), 4, 4);
  p.drawEllipse(pts.back(), 4, 4);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRectF(30, 0, 60, 14), Q("上端点"));
  p.drawText(QRectF(64, 47, 50, 14), Q("下端点"));
  return f.Done();
}

QPixmap HaitiTypePicture(int image) {
  if (image < 1 || image > 5) return {};
  const int mode = image - 1;
  Figure f(150, 96);
  QPainter& p = *f.p;
  const QPointF top(22, 34), toe(128, 90);
  auto at = [&](double t) { return top + (toe - top) * t; };
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(top, toe);
  // The anchors, placed from where the mode starts.
  std::vector<double> ts;
  if (mode == 0) ts = {0.2, 0.4, 0.6, 0.8};
  else if (mode == 1 || mode == 3) ts = {0.25, 0.47, 0.69};
  else ts = {0.31, 0.53, 0.75};
  p.setPen(QPen(Qt::black, 1.4));
  for (double t : ts) {
    const QPointF h = at(t);
    p.drawLine(h, h + QPointF(-26, 12));
    p.fillRect(QRectF(h.x() - 3, h.y() - 3, 6, 6), QColor(90, 90, 90));
  }
  // The start offset: both ends alike for the centred mode, else from the
  // top or the bottom end, a length or a factor of the vertical spacing.
  const QPointF off(8, -15);
  p.setPen(QPen(Qt::blue, 1));
  if (mode == 0) {
    Arrow(p, at(0.5) + off, at(0.2) + off);
    Arrow(p, at(0.5) + off, at(0.8) + off);
    p.drawText(QRectF(at(0.5).x() - 4, at(0.5).y() - 34, 40, 14), Q("中央"));
  } else {
    const bool fromTop = mode == 1 || mode == 3;
    const QPointF a = fromTop ? at(0) : at(1), b = fromTop ? at(ts.front()) : at(ts.back());
    Arrow(p, a + off, b + off, true);
    const QString what = mode <= 2 ? Q("L (m)") : Q("n×縦間隔");
    const QPointF m = (a + b) / 2 + off;
    if (fromTop) p.drawText(QRectF(m.x() - 10, m.y() - 18, 72, 14), what);
    else p.drawText(QRectF(70, m.y() - 28, 76, 14), Qt::AlignRight, what);
  }
  return f.Done();
}

// ------------------------------------------------------------ frmH4

QPixmap KasouhariPicture(int formula, bool grey) {
  static const char* kNames[8] = {"b = u + d", "b = u + 2・d", "b = u + h", "b = u + 2・h",
                                  "b = d",     "b = 2・d",     "b = h",     "b = 2・h"};
  Figure f(150, 120);
  QPainter& p = *f.p;
  const QColor ink = grey ? QColor(170, 170, 170) : Qt::black;
  const bool plate = formula < 4;
  const bool useH = formula % 4 >= 2;
  const bool twice = formula % 2 == 1;
  // Section through the member: height h, effective depth d.
  const QRectF member(20, 40, 110, 50);
  p.setPen(QPen(ink, 1.2));
  p.setBrush(grey ? QColor(240, 240, 240) : QColor(225, 235, 245));
  p.drawRect(member);
  p.setBrush(Qt::NoBrush);
  const double cx = member.center().x();
  const double u = plate ? 24 : 0;
  if (plate) p.fillRect(QRectF(cx - u / 2, member.top() - 5, u, 5), grey ? QColor(190, 190, 190) : QColor(60, 60, 60));
  const double depth = useH ? member.height() : member.height() * 0.78;
  const double spread = twice ? depth : depth / 2;
  // 45-degree spread lines from the load to the width b.
  p.setPen(QPen(grey ? ink : QColor(200, 0, 0), 1, Qt::DashLine));
  const double y0 = member.top(), y1 = member.top() + (twice ? depth / 2 : depth / 2);
  p.drawLine(QPointF(cx - u / 2, y0), QPointF(cx - u / 2 - spread, y1));
  p.drawLine(QPointF(cx + u / 2, y0), QPointF(cx + u / 2 + spread, y1));
  p.setPen(QPen(grey ? ink : QColor(0, 0, 200), 1));
  Arrow(p, QPointF(cx - u / 2 - spread, y1 + 4), QPointF(cx + u / 2 + spread, y1 + 4), true);
  p.drawText(QRectF(member.left(), y1 + 6, member.width(), 14), Qt::AlignCenter, "b");
  if (plate) p.drawText(QRectF(cx - 20, member.top() - 20, 40, 14), Qt::AlignCenter, "u");
  // The depth used and its half.
  p.setPen(QPen(ink, 1));
  Arrow(p, QPointF(member.right() + 8, member.top()), QPointF(member.right() + 8, member.top() + depth), true);
  p.drawText(QRectF(member.right() + 9, member.top() + depth / 2 - 7, 20, 14), Qt::AlignLeft, useH ? "h" : "d");
  p.drawText(QRectF(0, 100, 150, 18), Qt::AlignCenter, Q(kNames[formula]));
  return f.Done();
}

QPixmap SemiPicture(bool turned45) {
  Figure f(60, 60);
  QPainter& p = *f.p;
  p.translate(30, 30);
  if (turned45) p.rotate(45);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(-16, -16, 32, 32));
  // The anchor head at the centre.
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(0, 0), 3, 3);
  return f.Done();
}

korvel::frmH4::frmH4(int16_t model, int16_t limit, bool universal, QWidget* owner)
    : forms::ModalDialog(owner), model_(model), limit_(limit) {
  setObjectName("frmH4");
  setWindowTitle(Q("仮想梁幅の選択"));
  auto* v = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  static const char* kNames[8] = {"b = u + d", "b = u + 2・d", "b = u + h", "b = u + 2・h",
                                  "b = d",     "b = 2・d",     "b = h",     "b = 2・h"};
  for (int i = 0; i < 8; ++i) {
    optH4_5[i] = new QRadioButton(Q(kNames[i]), this);
    optH4_5[i]->setObjectName(QString("optH4_5(%1)").arg(i));
    Picture1[i] = Picture(this, KasouhariPicture(i, true), QString("Picture1(%1)").arg(i));
    Picture1[i]->installEventFilter(this);
    grid->addWidget(Picture1[i], (i / 4) * 2, i % 4);
    grid->addWidget(optH4_5[i], (i / 4) * 2 + 1, i % 4);
    connect(optH4_5[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Select(i);
    });
    Picture1[i]->setCursor(Qt::PointingHandCursor);
  }
  v->addLayout(grid);
  v->addWidget(Text(this, "b : 仮想梁幅　　d : 有効高　　h : 梁高", false));
  auto* lim = new QGroupBox(Q("仮想梁幅の制限"), this);
  auto* lg = new QGridLayout(lim);
  Option1[0] = new QRadioButton(Q("部材断面の寸法によって制限する"), lim);
  Option1[1] = new QRadioButton(Q("部材断面の寸法によって制限しない"), lim);
  for (int i = 0; i < 2; ++i) {
    Option1[i]->setObjectName(QString("Option1(%1)").arg(i));
    lg->addWidget(Option1[i], i, 0, 1, 3);
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) limit_ = static_cast<int16_t>(i);
    });
  }
  lg->addWidget(Text(lim, "平板ブロック", false), 2, 0);
  lg->addWidget(Text(lim, "辺長(片側)×2 以下", false), 2, 1, 1, 2);
  lg->addWidget(Text(lim, "連続板", false), 3, 0);
  lg->addWidget(Text(lim, "スパン長", false), 3, 1);
  lg->addWidget(Text(lim, "以下（等分布荷重時）", false), 3, 2);
  lg->addWidget(Text(lim, "辺長(片側)×2 以下（集中荷重時）", false), 4, 1, 1, 2);
  lg->addWidget(Text(lim, "※辺長(片側)の値が異なる場合は、短い方を採用", false), 5, 0, 1, 3);
  v->addWidget(lim);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  cmdH4_7 = new forms::CommandButton(Q("OK"), this, "cmdH4_7");
  cmdH4_8 = new forms::CommandButton(Q("キャンセル"), this, "cmdH4_8");
  row->addWidget(cmdH4_7);
  row->addWidget(cmdH4_8);
  v->addLayout(row);
  connect(cmdH4_7, &QPushButton::clicked, this, [this] { accept(); });
  connect(cmdH4_8, &QPushButton::clicked, this, [this] { reject(); });

  const int16_t start = model_;
  if (start >= 0 && start < 8) {
    optH4_5[static_cast<size_t>(start)]->setChecked(true);
    Select(start);
  }
  if (limit_ >= 0 && limit_ < 2) Option1[static_cast<size_t>(limit_)]->setChecked(true);
  if (universal)
    for (int i = 4; i < 8; ++i) {
      optH4_5[i]->hide();
      Picture1[i]->hide();
    }
}

bool korvel::frmH4::eventFilter(QObject* o, QEvent* e) {
  // A click on a picture selects its option.
  if (e->type() == QEvent::MouseButtonPress)
    for (int i = 0; i < 8; ++i)
      if (o == Picture1[i]) optH4_5[i]->setChecked(true);
  return forms::ModalDialog::eventFilter(o, e);
}

void korvel::frmH4::Select(int i) {
  // The chosen model in colour, the others greyed under the veil.
  for (int k = 0; k < 8; ++k) Picture1[k]->SetPicture(KasouhariPicture(k, k != i));
  model_ = static_cast<int16_t>(i);
}

int16_t korvel::frmH4::ShowForm(int16_t& model, int16_t& limit, QWidget* owner) {
  const int16_t typeHan = projectfile::Records().HanInf.Type_Han;
  frmH4 d(model, limit, clsHanryoku().cIsUniversal(typeHan), owner);
  d.SetFixedDialogStyle();
  d.adjustSize();
  forms::CenterOnOwner(&d, owner);
  const int16_t ok = d.ShowModal();
  if (ok == -1) {
    model = d.Model();
    limit = d.Limit();
  }
  return ok;
}

// ------------------------------------------------------------ plates

DlgSelectPlate::DlgSelectPlate(QWidget* owner)
    : LayoutHelpDialog("DlgSelectPlate", Q("選択プレートの確認"), owner) {
  auto* v = new QVBoxLayout(Body());
  SprdSelectPlate = new forms::Grid(Body());
  SprdSelectPlate->setObjectName("SprdSelectPlate");
  CommonControl::SetSpreadStyle(*SprdSelectPlate);
  SprdSelectPlate->SetMaxCols(3);
  SprdSelectPlate->SetText(1, 0, "アンカー工法");
  SprdSelectPlate->SetText(2, 0, "テンドン規格");
  SprdSelectPlate->SetText(3, 0, "プレート種別");
  SprdSelectPlate->SetColWidth(1, 22);
  SprdSelectPlate->SetColWidth(2, 18);
  SprdSelectPlate->SetColWidth(3, 16);
  const typANCINF& anc = mdlMain::Project().MainAncInf;
  const int n = std::clamp<int>(anc.intTendonNum, 0, kTendonMax);
  SprdSelectPlate->SetMaxRows(n);
  clsAnchor anchor;
  for (int i = 1; i <= n; ++i) {
    const typTENINF& t = anc.usrTENDON[static_cast<size_t>(i - 1)];
    std::string plate, method, standardName;
    if (!anchor.GET_DBName(t.intCode, t.intMeCode, t.intStaNo, plate, method, standardName)) break;
    SprdSelectPlate->SetText(1, i, method);
    SprdSelectPlate->SetText(2, i, standardName);
    SprdSelectPlate->SetText(3, i, plate);
  }
  // every method name and plate kind reads whole
  for (int c = 1; c <= 3; ++c) SprdSelectPlate->FitColToText(c);
  SprdSelectPlate->SetVisibleRows(std::max(n, 3));
  SprdSelectPlate->setMinimumWidth(520);
  v->addWidget(SprdSelectPlate);
  v->addWidget(Text(Body(), "※"));
  for (const char* s : {"[仮想梁幅設定]でプレート幅 u を使用するモデルの場合は、現在選択されているプレート種別が正しいかどうか確認してください。",
                        "プレート種別の選択は、トップ画面メニュー[アンカー情報]-[テンドン規格]から該当するより線を選択した画面で行えます。"}) {
    QLabel* l = Text(Body(), s);
    l->setStyleSheet("color: red;");
    v->addWidget(l);
  }
}

// ------------------------------------------------------------ explanations

DlgPriorityTa::DlgPriorityTa(QWidget* owner) : LayoutHelpDialog("DlgPriorityTa", Q("配置方法について"), owner) {
  auto* v = new QVBoxLayout(Body());
  v->setContentsMargins(0, 0, 0, 0);
  WebBrowser = new QTextBrowser(Body());
  WebBrowser->setObjectName("WebBrowser");
  WebBrowser->setOpenLinks(false);
  WebBrowser->setMinimumSize(620, 460);
  v->addWidget(WebBrowser);
  const QString path = QString::fromStdString(sys::NativePath(sys::GetAppPath() + "\\Help\\Haichi.mht"));
  const std::optional<std::string> page = mht::ReadHelpPage(path.toStdString());
  if (page) WebBrowser->setHtml(QString::fromUtf8(page->data(), static_cast<qsizetype>(page->size())));
  else WebBrowser->setPlainText(Q("ページを表示できませんでした。") + "\n" + path);
}

DlgNoneHaichi::DlgNoneHaichi(QWidget* owner)
    : LayoutHelpDialog("DlgNoneHaichi", Q("反力体の配置判定を無視する場合について"), owner) {
  auto* v = new QVBoxLayout(Body());
  v->addWidget(Text(Body(),
                    "反力体の配置判定を無視すると、反力体の寸法（縦・横）がアンカーの間隔（縦・横）を超える場合でも配置します。"
                    "このとき、隣り合う反力体は重なって配置されます。"));
  Figure f(420, 200);
  QPainter& p = *f.p;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      const QPointF a(110 + c * 100, 60 + r * 80);
      p.setPen(QPen(QColor(0, 0, 160), 1.2));
      p.setBrush(QColor(120, 160, 230, 110));
      p.drawRect(QRectF(a.x() - 60, a.y() - 45, 120, 90));  // larger than the spacing
      p.setBrush(Qt::black);
      p.drawEllipse(a, 3, 3);
    }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::red, 1));
  Arrow(*f.p, QPointF(110, 185), QPointF(210, 185), true);
  p.drawText(QRectF(110, 160, 100, 20), Qt::AlignCenter, Q("アンカー間隔"));
  v->addWidget(Picture(Body(), f.Done(), "Picture1"));
}

frmHosokuJyogaikukan::frmHosokuJyogaikukan(QWidget* owner)
    : LayoutHelpDialog("frmHosokuJyogaikukan", Q("除外区間と制限区間の違いについて"), owner) {
  auto* v = new QVBoxLayout(Body());
  Figure f(520, 210);
  QPainter& p = *f.p;
  const QPointF top(60, 30), toe(480, 180);
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(top, toe);
  auto at = [&](double t) { return top + (toe - top) * t; };
  p.setPen(QPen(QColor(255, 140, 0), 6));
  p.drawLine(at(0.35), at(0.5));  // excluded interval
  p.setPen(QPen(QColor(0, 150, 0), 6));
  p.drawLine(at(0.7), at(0.8));  // restricted interval
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRectF(at(0.35).x() + 20, at(0.35).y() - 38, 120, 16), Q("除外区間"));
  p.drawText(QRectF(at(0.7).x() + 20, at(0.7).y() - 38, 120, 16), Q("制限区間"));
  for (double t : {0.12, 0.24, 0.56, 0.66, 0.88}) {
    const QPointF h = at(t);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(h, h + QPointF(-70, 35));
    p.fillRect(QRectF(h.x() - 6, h.y() - 6, 12, 12), QColor(90, 90, 90));
  }
  // A reaction body in the excluded interval is out of the effective length.
  const QPointF out = at(0.44);
  p.setPen(QPen(Qt::red, 1.5));
  p.drawEllipse(out, 12, 12);
  p.drawText(QRectF(out.x() - 40, out.y() + 14, 100, 16), Q("配置OUT"));
  // The text leads to the figure below it.
  for (const char* s : {"除外区間を設けた場合の配置開始位置と配置制限（制限区間）の関係は下図のようになります。",
                        "除外区間は、座標指定したのり長を単純にカットする機能ですので、除外区間に反力体を設置した",
                        "（有効のり長をはみ出した）場合は、配置OUTとなります。",
                        "一方、制限区間はアンカーの打設のみを制限する機能ですので、反力体の配置には影響しません。"})
    v->addWidget(Text(Body(), s, false));
  v->addWidget(Picture(Body(), f.Done(), "Picture1"));
}

DlgSounyuYotyou::DlgSounyuYotyou(QWidget* owner)
    : LayoutHelpDialog("DlgSounyuYotyou", Q("定着地盤の挿入余裕長について"), owner) {
  auto* v = new QVBoxLayout(Body());
  auto* pics = new QHBoxLayout;
  for (int k = 0; k < 2; ++k) {
    auto* col = new QVBoxLayout;
    col->addWidget(Text(Body(), k == 0 ? "定着地盤線に直行方向" : "アンカー打設方向", false));
    Figure f(240, 160);
    QPainter& p = *f.p;
    p.setPen(QPen(QColor(150, 100, 30), 1.5, Qt::DashLine));
    p.drawLine(QPointF(10, 60), QPointF(230, 110));  // anchorage ground line
    p.drawText(QRectF(150, 70, 90, 16), Q("定着地盤線"));
    p.setPen(QPen(Qt::black, 2));
    const QPointF head(40, 10), cross(118, 84.5);
    const QPointF tip = cross + (cross - head) * 0.55;
    p.drawLine(head, tip);
    p.setPen(QPen(Qt::red, 1.2));
    if (k == 0) {
      // Measured at right angles to the ground line.
      const QPointF n(-50.0 / 225.6, 220.0 / 225.6);
      const QPointF foot = cross + n * 0;
      Arrow(p, foot + QPointF(20, -4.5), foot + QPointF(20, -4.5) + n * 40, true);
    } else {
      Arrow(p, cross, tip, true);
    }
    p.drawText(QRectF(140, 125, 100, 16), Q("挿入余裕長"));
    col->addWidget(Picture(Body(), f.Done(), QString("Picture1(%1)").arg(k)));
    pics->addLayout(col);
  }
  v->addLayout(pics);
  struct Quote {
    const char* source;
    const char* text;
  } quotes[] = {
      {"グラウンドアンカー設計・施工基準，同解説（地盤工学会）",
       "アンカー体は、すべり面から十分な余裕をもった位置に設けるものとし、一般にすべり面から 1～3m 程度の余裕をとる。"},
      {"斜面安定工の設計要領",
       "アンカー体の設置位置は、すべり面より少なくとも 1.0～1.5m 以上深い位置とすることが望ましい。"},
  };
  for (const Quote& q : quotes) {
    auto* box = new QGroupBox(Q(q.source), Body());
    auto* bl = new QVBoxLayout(box);
    bl->addWidget(Text(box, q.text));
    v->addWidget(box);
  }
  setMinimumWidth(560);
}

DlgSuiheikaku::DlgSuiheikaku(QWidget* owner) : LayoutHelpDialog("DlgSuiheikaku", Q("アンカー水平角"), owner) {
  auto* v = new QVBoxLayout(Body());
  Figure f(420, 300);
  QPainter& p = *f.p;
  p.drawText(QRectF(0, 4, 420, 18), Qt::AlignCenter, Q("地すべり方向"));
  p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
  p.drawLine(QPointF(210, 26), QPointF(210, 280));
  p.setPen(QPen(Qt::black, 2));
  Arrow(p, QPointF(210, 26), QPointF(210, 90));
  const double a = 20 * M_PI / 180;
  for (int i = 0; i < 3; ++i) {
    const QPointF h(90 + i * 120, 130);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(h, h + QPointF(0, 140));
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.drawLine(h, h + QPointF(std::sin(a) * 140, std::cos(a) * 140));
    p.fillRect(QRectF(h.x() - 7, h.y() - 7, 14, 14), QColor(90, 90, 90));
    p.setPen(QPen(Qt::red, 1));
    p.drawArc(QRectF(h.x() - 50, h.y() - 50, 100, 100), -90 * 16, static_cast<int>(20 * 16));
  }
  p.drawText(QRectF(230, 190, 160, 16), Q("アンカー水平角"));
  p.drawText(QRectF(228, 172, 40, 16), Q("αH"));
  v->addWidget(Picture(Body(), f.Done(), "Picture1"));
}

DlgAncToritukekaku::DlgAncToritukekaku(QWidget* owner)
    : LayoutHelpDialog("DlgAncToritukekaku", Q("反力体とアンカー取付角(δ)について"), owner) {
  auto* v = new QVBoxLayout(Body());
  {
    Figure f(460, 240);
    QPainter& p = *f.p;
    const QPointF top(80, 30), toe(380, 210);
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(QPointF(20, 210), toe);  // horizontal
    p.drawLine(top, toe);
    const QPointF h = top + (toe - top) * 0.45;
    const QPointF along = (toe - top) / std::hypot(toe.x() - top.x(), toe.y() - top.y());
    const QPointF normal(-along.y(), along.x());
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(h, h + normal * 150);
    p.drawLine(h, h + QPointF(-170, 0));
    p.setPen(QPen(QColor(0, 0, 160), 2));
    const double alpha = 25 * M_PI / 180;
    p.drawLine(h, h + QPointF(-std::cos(alpha) * 170, std::sin(alpha) * 170));
    p.fillRect(QRectF(h.x() - 10, h.y() - 10, 20, 20), QColor(110, 110, 110));
    p.setPen(QPen(Qt::red, 1));
    p.drawText(QRectF(h.x() - 170, h.y() + 18, 60, 16), Q("α"));
    p.drawText(QRectF(h.x() - 80, h.y() + 70, 80, 16), Q("+δ / −δ"));
    p.drawText(QRectF(330, 185, 40, 16), Q("θ0"));
    p.drawText(QRectF(150, 5, 300, 18), Q("δ ＝ 90° − (θ0 ＋ α)"));
    v->addWidget(Picture(Body(), f.Done(), "Picture1(0)"));
  }
  {
    Figure f(460, 170);
    QPainter& p = *f.p;
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(QPointF(20, 20), QPointF(200, 150));
    p.drawText(QRectF(20, 150, 200, 16), Q("単線：のり面の勾配を θ0"));
    const QPointF pts[] = {{240, 20}, {300, 70}, {330, 75}, {400, 140}, {440, 145}};
    for (int i = 0; i + 1 < 5; ++i) p.drawLine(pts[i], pts[i + 1]);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(pts[0], pts[4]);
    p.drawText(QRectF(240, 150, 220, 16), Q("連続線：範囲の弦の勾配を θ0"));
    v->addWidget(Picture(Body(), f.Done(), "Picture1(1)"));
  }
  v->addWidget(Text(Body(), "※アンカー水平角は対象外", false));
}

DlgTdLimit::DlgTdLimit(QWidget* owner) : LayoutHelpDialog("DlgTdLimit", Q("設計アンカー力の制限について"), owner) {
  auto* v = new QVBoxLayout(Body());
  struct Box {
    const char* title;
    std::vector<const char*> passages;
  };
  const char* disaster = "アンカー1本当たりの設計荷重は、アンカー定着地盤の周面摩擦抵抗力並びに地表面の地耐力等の地盤条件を考慮して決定するが、一般的に300～1,000kN/本である。";
  const Box boxes[] = {
      {"道路土工 切土工・斜面安定工指針  社団法人 日本道路協会　平成21年6月　p.288",
       {"アンカー1本あたりの設計アンカー力は、あまり大きくせず危険負担を軽減することが望ましい。一般的目安として、150～800kN/本程度が多く使用されている。"}},
      {"設計要領第一集　土工保全編・土工建設編　東・中・西日本高速道路株式会社　令和6年7月　p.2-95",
       {"アンカーは、地盤のクリープ等による緊張力の低下により再緊張の必要性が生じるなど、維持管理が必要な構造物である。このことから、あまり大きな緊張力で設計することは危険であるため注意が必要である。",
        "アンカーは、維持管理が必要であること、また、実態調査結果では、約70%が800kN以下であることから、設計アンカー力は、800kN以下にすることが望ましい。"}},
      {"令和6年 災害手帳\n社団法人　全日本建設技術協会\n令和6年6月　p.545", {disaster}},
      {"災害復旧事業における地すべり対策の手引き\n社団法人全国防災協会\n平成18年5月　p.77", {disaster}},
  };
  for (const Box& b : boxes) {
    auto* frame = new QFrame(Body());
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet("QFrame { background: white; }");
    auto* fl = new QVBoxLayout(frame);
    QLabel* t = Text(frame, b.title);
    t->setStyleSheet("font-weight: bold;");
    fl->addWidget(t);
    for (const char* s : b.passages) fl->addWidget(Text(frame, s));
    v->addWidget(frame);
  }
  setMinimumWidth(600);
}

frmKekkaOUT::frmKekkaOUT(QWidget* owner)
    : LayoutHelpDialog("frmKekkaOUT", Q("アンカーのエラーメッセージについて"), owner) {
  auto* v = new QVBoxLayout(Body());
  v->addWidget(Text(Body(), "アンカーの計算結果がでない場合は、テンドン規格欄にエラーメッセージを表示します。その内容は以下のとおりです。"));
  auto* g = new QGridLayout;
  struct Entry {
    const char* mark;
    const char* text;
    int picture;  // -1 none
  } entries[] = {
      {"[配置不可1]", "すべり面または定着地盤にアンカー材が交差しない場合。", 0},
      {"[配置不可2]", "指定したのり面範囲内にアンカーを設置できない場合。", 1},
      {"[計算不能]",
       "Po ＝ Pr ／ (cosβ＋sinβ・tanφ)\nTd ＝ (Po・a ／ m) ・ (1 ／ cos αH)\nαH : アンカー水平角\n"
       "上記のPo式またはTd式(水平角考慮)の\n分母が極小となり、設計アンカー力が、9999.9(kN)を超える場合。\nさらに、\n"
       "Po式では分母が0未満となり、設計アンカー力がマイナスになる場合。",
       -1},
      {"[ﾃﾝﾄﾞﾝなし]", "設計アンカー力を満足するテンドン規格が存在しない場合。", 2},
      {"[La範囲外]", "アンカー体長(La)が上限値を超えた場合。", 3},
      {"[Td範囲外]", "指定した設計アンカー力の制限値を超えた場合。", -1},
  };
  for (int i = 0; i < 6; ++i) {
    auto* cell = new QVBoxLayout;
    cell->addWidget(Mark(Body(), (std::to_string(i + 1) + ".  " + entries[i].mark).c_str()));
    cell->addWidget(Text(Body(), entries[i].text));
    if (entries[i].picture >= 0) {
      Figure f(220, 120);
      QPainter& p = *f.p;
      std::vector<QPointF> heads;
      const int n = entries[i].picture == 1 ? 5 : 4;
      Slope(p, QRectF(10, 10, 200, 100), n, 70, &heads);
      p.setPen(QPen(QColor(200, 0, 0), 1.2, Qt::DashLine));
      if (entries[i].picture == 0) {
        p.drawLine(QPointF(10, 90), QPointF(210, 60));  // slip surface
        p.setPen(QPen(Qt::red, 1.5));
        p.drawEllipse(heads[0] + QPointF(-35, 12), 22, 14);
        p.drawEllipse(heads[1] + QPointF(-35, 12), 22, 14);
      } else if (entries[i].picture == 1) {
        p.setPen(QPen(Qt::red, 1.5));
        p.drawEllipse(heads[0], 10, 10);
        for (size_t k = 0; k < heads.size(); ++k)
          p.drawText(QRectF(heads[k].x() + 6, heads[k].y() - 16, 14, 14), QString::number(k + 1));
      } else {
        p.setPen(QPen(Qt::red, 1.5));
        for (size_t k = 0; k < heads.size(); ++k) {
          p.drawText(QRectF(heads[k].x() + 6, heads[k].y() - 16, 14, 14), QString::number(k + 1));
          if (entries[i].picture == 2) p.drawEllipse(heads[k], 8, 8);
        }
        if (entries[i].picture == 3) p.drawLine(heads[2] + QPointF(-70, 24.5), heads[2] + QPointF(-100, 35));
      }
      cell->addWidget(Picture(Body(), f.Done(), QString("Picture%1").arg(i + 1)));
    }
    cell->addStretch(1);
    g->addLayout(cell, i / 3, i % 3);
  }
  v->addLayout(g);
}

frmKekkaOUT2::frmKekkaOUT2(QWidget* owner)
    : LayoutHelpDialog("frmKekkaOUT2", Q("反力体のエラーメッセージについて"), owner) {
  auto* v = new QVBoxLayout(Body());
  v->addWidget(Text(Body(), "反力体の計算結果がでない場合は、反力体規格欄にエラーメッセージを表示します。その内容は以下のとおりです。"));
  v->addWidget(Mark(Body(), "1.  [許容規格なし]"));
  for (const char* s : {"許容アンカー力（※1）または地盤支持力の照査で、許容値を満足する規格が存在しない場合。",
                        "（※1）現場打ち製品の許容アンカー力は、下表の照査項目に分類されます。",
                        "詳細については、［反力体範囲別計算］→［反力体報告書出力］で確認することができます。"})
    v->addWidget(Text(Body(), s));
  Sprd = new forms::Grid(Body());
  Sprd->setObjectName("Sprd");
  CommonControl::SetSpreadStyle(*Sprd);
  Sprd->SetMaxCols(8);
  Sprd->SetMaxRows(4);
  Sprd->SetColHeadersShow(false);
  Sprd->SetRowHeadersShow(false);
  const char* kAllowable[] = {"圧縮応力", "せん断\n応力", "付着応力", "引張応力\n（鉄筋）", "", ""};
  const char* kLimit[] = {"釣合い\n鉄筋比", "曲げの\n安全性", "斜め\n圧縮破壊", "せん断の\n安全性", "曲げ\nひび割れ", "せん断\nひび割れ"};
  // The texts stored with the grid; loading puts the two-line names in.
  Sprd->SetText(1, 1, "現場打ちコンクリート枠、吹付枠");
  Sprd->SetText(1, 3, "十字ブロック");
  Sprd->SetText(1, 4, "平板ブロック、連続板");
  Sprd->SetText(2, 1, "限界状態設計法");
  for (int r = 2; r <= 4; ++r) Sprd->SetText(2, r, "許容応力度法");
  for (int c = 0; c < 6; ++c) {
    Sprd->SetText(3 + c, 1, kLimit[c]);
    for (int r = 2; r <= 4; ++r) Sprd->SetText(3 + c, r, kAllowable[c]);
  }
  Sprd->SetText(1, 1, "現場打ちコンクリート枠\n吹付枠");
  Sprd->SetText(1, 4, "平板ブロック、連続板\nユニバーサルボード");
  Sprd->SetColWidth(1, 22);
  Sprd->SetColWidth(2, 12);
  for (int c = 3; c <= 8; ++c) Sprd->SetColWidth(c, 9.5);
  for (int c = 1; c <= 8; ++c) Sprd->FitColToText(c);  // "限界状態設計法" needs more than 12
  Sprd->SetRowHeight(-1, 28);
  Sprd->SetVisibleRows(4);
  Sprd->setMinimumWidth(720);
  v->addWidget(Sprd);
  v->addWidget(Mark(Body(), "2.  [張出不可]"));
  v->addWidget(Text(Body(), "各配置のり面の中で、張出し長（上または下）がのり面範囲から、はみ出る場合。"));
  {
    Figure f(360, 90);
    QPainter& p = *f.p;
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(QPointF(20, 60), QPointF(260, 60));  // slope range
    p.setPen(QPen(Qt::black, 6));
    p.drawLine(QPointF(40, 45), QPointF(320, 45));  // beam
    p.setPen(QPen(Qt::black, 1));
    for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(60 + k * 90, 45), 4, 4);
    p.setPen(QPen(Qt::red, 1));
    Arrow(p, QPointF(240, 25), QPointF(320, 25), true);
    p.drawText(QRectF(235, 6, 120, 16), Q("張出し長"));
    p.drawText(QRectF(20, 66, 200, 16), Q("のり面範囲"));
    v->addWidget(Picture(Body(), f.Done(), "Picture1"));
  }
  v->addWidget(Mark(Body(), "3.  [配置規格なし]"));
  v->addWidget(Text(Body(),
                    "二次製品で、配置可能な規格（アンカー間隔以下の反力体サイズ）が存在しない場合。　または、十字・平板ブロック、"
                    "ユニバーサルボードの長さ指定で、アンカー間隔を上回る固定値を入力した場合。"));
  {
    Figure f(360, 90);
    QPainter& p = *f.p;
    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    p.setBrush(QColor(120, 160, 230, 110));
    p.drawRect(QRectF(80, 20, 200, 50));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(130, 45), 4, 4);
    p.drawEllipse(QPointF(230, 45), 4, 4);
    p.setPen(QPen(Qt::red, 1));
    Arrow(p, QPointF(130, 80), QPointF(230, 80), true);
    p.drawText(QRectF(130, 2, 120, 16), Q("アンカー間隔"));
    v->addWidget(Picture(Body(), f.Done(), "Picture2"));
  }
}

frmKekkaOUT3::frmKekkaOUT3(QWidget* owner)
    : LayoutHelpDialog("frmKekkaOUT3", Q("その他のエラーメッセージについて"), owner) {
  auto* v = new QVBoxLayout(Body());
  v->addWidget(Text(Body(), "その他の条件より計算結果がでない場合は、反力体の数量欄にエラーメッセージを表示します。", false));
  v->addWidget(Text(Body(), "その内容は以下のとおりです。", false));
  auto* row = new QHBoxLayout;
  {
    auto* c = new QVBoxLayout;
    c->addWidget(Mark(Body(), "1.  [角度OUT]"));
    c->addWidget(Text(Body(), "アンカー取付角の制限値を超えた場合。"));
    c->addWidget(Text(Body(), "※詳細については、［反力体範囲別計算］で確認することができます。"));
    Figure f(260, 160);
    QPainter& p = *f.p;
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(QPointF(60, 10), QPointF(200, 150));
    const QPointF h(130, 80);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(h, h + QPointF(-80, 80));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(h, h + QPointF(-120, 10));
    p.fillRect(QRectF(h.x() - 8, h.y() - 8, 16, 16), QColor(110, 110, 110));
    p.setPen(QPen(Qt::red, 1));
    p.drawText(QRectF(10, 120, 250, 16), Q("δ ＝ 90° − (θ0 ＋ α)"));
    c->addWidget(Picture(Body(), f.Done(), "Picture1"));
    row->addLayout(c);
  }
  {
    auto* c = new QVBoxLayout;
    c->addWidget(Mark(Body(), "2.  [境界OUT]"));
    c->addWidget(Text(Body(), "アンカーが境界線と交差した場合。"));
    Figure f(260, 160);
    QPainter& p = *f.p;
    std::vector<QPointF> heads;
    Slope(p, QRectF(60, 10, 190, 140), 3, 110, &heads);
    p.setPen(QPen(QColor(0, 120, 0), 2));
    p.drawLine(QPointF(70, 10), QPointF(70, 155));
    p.setPen(QPen(Qt::red, 1.5));
    p.drawEllipse(QPointF(70, heads[0].y() + (heads[0].x() - 70) * 0.35), 9, 9);
    c->addWidget(Picture(Body(), f.Done(), "Picture2"));
    row->addLayout(c);
  }
  v->addLayout(row);
}
