#include "common/widgets/frmHosokuDlg.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "platform/forms/Window.h"
#include "platform/forms/Utf8.h"

namespace {


// A fraction drawn as two labels over a line.
QWidget* Fraction(QWidget* parent, const char* num, const char* den) {
  auto* w = new QWidget(parent);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  auto* n = new QLabel(Q(num), w);
  auto* line = new QFrame(w);
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: black;");
  auto* d = new QLabel(Q(den), w);
  n->setAlignment(Qt::AlignCenter);
  d->setAlignment(Qt::AlignCenter);
  v->addWidget(n);
  v->addWidget(line);
  v->addWidget(d);
  return w;
}

// Red text over two red lines of its own width. The lines are drawn, not
// left to a style sheet border, which the application's style may not paint.
class DoubleUnderlined : public QLabel {
 public:
  DoubleUnderlined(QWidget* parent, const char* text) : QLabel(Q(text), parent) {
    setObjectName("LblUnderlined");
    setStyleSheet("color: red;");
    setContentsMargins(0, 0, 0, 5);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::red, 1));
    const int w = fontMetrics().horizontalAdvance(text());
    for (int y : {height() - 4, height() - 2}) p.drawLine(0, y, w, y);
  }
};

QHBoxLayout* Row(std::initializer_list<QWidget*> items) {
  auto* h = new QHBoxLayout;
  for (QWidget* w : items) h->addWidget(w);
  h->addStretch(1);
  return h;
}

}  // namespace

frmHosokuDlg::frmHosokuDlg(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmHosokuDlg");
  setWindowTitle(Q("必要抑止力について"));
  auto* v = new QVBoxLayout(this);
  auto* box = new QFrame(this);
  box->setFrameShape(QFrame::Box);
  auto* b = new QVBoxLayout(box);
  auto L = [box](const char* s) { return new QLabel(Q(s), box); };
  b->addWidget(L("必要抑止力の算出式には"));
  b->addLayout(Row({L("PFs ＝ "), Fraction(box, "ΣS ＋ Pr", "ΣT"), L("→　　Pr ＝ PFs・ΣT－ΣS"), L("・・・　(1) 抵抗加算")}));
  b->addLayout(Row({L("PFs ＝ "), Fraction(box, "ΣS", "ΣT － Pr"), L("→　　Pr ＝ ΣT －"), Fraction(box, "ΣS", "PFs"),
                    L("・・・　(2) 滑動減算")}));
  b->addWidget(L("の2種類があり、(1)式と(2)式でアンカー工計算（設計アンカー力 Td）の結果が異なります。"));
  b->addWidget(L("Korvelソフトでは、安定解析結果によって得られる Pr を手入力する仕組みになっております。"));
  b->addWidget(L("よって、事前に行った安定解析（計算書）が"));
  b->addLayout(Row({new DoubleUnderlined(box, "何れの式で算出した Pr かをご確認の上、安定解析と同じ式を選択"), L("して下さい。")}));
  v->addWidget(box);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  OKButton = new QPushButton(Q("閉じる"), this);
  OKButton->setObjectName("OKButton");
  row->addWidget(OKButton);
  v->addLayout(row);
  connect(OKButton, &QPushButton::clicked, this, [this] { reject(); });
}

void frmHosokuDlg::ShowForm(float top, float left, QWidget* owner) {
  frmHosokuDlg d(owner);
  d.SetFixedDialogStyle();
  d.adjustSize();
  forms::MoveTwips(&d, static_cast<int32_t>(std::lround(left)), static_cast<int32_t>(std::lround(top)));
  d.ShowModal();
}
