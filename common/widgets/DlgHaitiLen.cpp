#include "common/widgets/DlgHaitiLen.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/forms/Pictures.h"
#include "platform/forms/Window.h"

namespace {
void Arrow(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  auto head = [&](QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip - u * 7 + n * 3);
    path.lineTo(tip - u * 7 - n * 3);
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
  };
  head(a, b);
  head(b, a);
}
}  // namespace

QPixmap DlgHaitiLen::DrawFigure(const QSize& size) {
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  const QRectF beam(w * 0.18, h * 0.22, w * 0.64, h * 0.52);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(230, 230, 230));
  p.drawRect(beam);

  // Main bars near the bottom face, their centres at the cover from the sides.
  const double cover = beam.width() * 0.12;
  const double r = beam.height() * 0.06;
  const double yBar = beam.bottom() - cover;
  p.setBrush(Qt::black);
  const int nBars = 4;
  for (int i = 0; i < nBars; ++i) {
    const double x = beam.left() + cover + (beam.width() - 2 * cover) * i / (nBars - 1);
    p.drawEllipse(QPointF(x, yBar), r, r);
  }
  p.setBrush(Qt::NoBrush);

  QFont f = p.font();
  f.setPixelSize(std::max(10, static_cast<int>(h * 0.055)));
  p.setFont(f);
  p.setPen(QPen(Qt::blue, 1));
  // Width of the beam above it.
  const double yTop = beam.top() - h * 0.08;
  Arrow(p, {beam.left(), yTop}, {beam.right(), yTop});
  p.drawText(QRectF(beam.left(), yTop - h * 0.09, beam.width(), h * 0.08), Qt::AlignCenter,
             QStringLiteral("梁幅"));
  // Placement length: outer edge to outer edge of the outer bars.
  const double yLen = beam.bottom() + h * 0.08;
  const double x0 = beam.left() + cover - r, x1 = beam.right() - cover + r;
  p.setPen(QPen(Qt::red, 1));
  Arrow(p, {x0, yLen}, {x1, yLen});
  p.drawText(QRectF(x0, yLen + 2, x1 - x0, h * 0.08), Qt::AlignCenter, QStringLiteral("鉄筋の配置長"));
  // Cover to the bar centre on the left.
  p.setPen(QPen(Qt::darkGreen, 1));
  const double yCov = yBar - r - h * 0.07;
  Arrow(p, {beam.left(), yCov}, {beam.left() + cover, yCov});
  p.drawText(QRectF(beam.left() - w * 0.17, yCov - h * 0.1, w * 0.2, h * 0.08),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("芯かぶり"));
  // Bar size on the right bar.
  p.setPen(QPen(Qt::darkMagenta, 1));
  const double xr = beam.right() - cover;
  p.drawLine(QPointF(xr - r, yBar), QPointF(xr - r, yBar - r * 3));
  p.drawLine(QPointF(xr + r, yBar), QPointF(xr + r, yBar - r * 3));
  p.drawText(QRectF(xr + r + 4, yBar - r * 4.5, w * 0.2, h * 0.08), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("鉄筋径"));
  return pm;
}

DlgHaitiLen::DlgHaitiLen(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("DlgHaitiLen"));
  setWindowTitle(QStringLiteral("鉄筋の配置長"));
  SetFixedDialogStyle();
  auto* lay = new QVBoxLayout(this);
  Picture1 = new forms::PictureBox(this, QStringLiteral("Picture1"));
  Picture1->setFixedSize(360, 220);
  Picture1->SetPicture(DrawFigure(Picture1->contentsRect().size()));
  Label1 = new QLabel(QStringLiteral("※芯かぶりから計算する場合は、以下の式による。"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("鉄筋の配置長 ＝ 梁幅 － 芯かぶり × 2 ＋ 鉄筋径"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  lay->addWidget(Picture1, 0, Qt::AlignHCenter);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdClose);
  lay->addLayout(row);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void DlgHaitiLen::ShowForm(QWidget* owner) {
  DlgHaitiLen dlg(owner);
  dlg.adjustSize();
  forms::CenterOnOwner(&dlg, owner);
  dlg.ShowModal();
}
