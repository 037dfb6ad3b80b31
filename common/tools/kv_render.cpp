// Renders a built-in sample headless to PNG so a person can look at it:
//   kv_render <sample> <out.png>
// Samples: gallery (the controls of the forms layer, with the grid when it
// is built), forms (without the grid), grid (the grid alone), msgbox (a
// message box), haitilen (the placement-length dialog).
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/widgets/DlgHaitiLen.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/forms.h"

#ifdef KV_RENDER_WITH_GRID
#include "platform/forms/grid/Grid.h"
#include "platform/forms/grid/GridGallery.h"
#endif

namespace {

QPixmap SamplePicture(QColor c, const QString& text) {
  QPixmap pm(96, 64);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setBrush(c);
  p.drawRoundedRect(QRect(8, 8, 80, 40), 6, 6);
  p.drawText(QRect(0, 48, 96, 16), Qt::AlignCenter, text);
  return pm;
}

QWidget* Gallery(bool withGrid) {
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("FormsGallery"));
  w->setWindowTitle(QStringLiteral("フォーム部品一覧"));
  auto* grid = new QGridLayout(w);

  // Number and text boxes.
  auto* boxes = new QGroupBox(QStringLiteral("数値・文字入力"), w);
  auto* bl = new QGridLayout(boxes);
  auto addRow = [&](int row, const QString& caption, QWidget* box) {
    bl->addWidget(new QLabel(caption, boxes), row, 0);
    bl->addWidget(box, row, 1);
  };
  auto* n1 = new forms::NumberBox(boxes, QStringLiteral("imNum1"));
  n1->SetFormat(QStringLiteral("###0.0"));
  n1->SetDisplayFormat(QStringLiteral("###0.0;;"));
  n1->SetValue(1234.56);
  addRow(0, QStringLiteral("必要抑止力  Pr ＝ (kN/m)"), n1);
  auto* n2 = new forms::NumberBox(boxes, QStringLiteral("imNum2"));
  n2->SetFormat(QStringLiteral("0.000"));
  addRow(1, QStringLiteral("未入力"), n2);
  auto* n3 = new forms::NumberBox(boxes, QStringLiteral("imNum3"));
  n3->SetFormat(QStringLiteral("#,###,##0"));
  n3->SetDisplayFormat(QStringLiteral("#,###,##0;;"));
  n3->SetValue(1234567);
  n3->SetEnabled(false);
  addRow(2, QStringLiteral("使用不可"), n3);
  auto* n4 = new forms::NumberBox(boxes, QStringLiteral("imNum4"));
  n4->SetValue(9.5);
  n4->SetBackColor(0xC0FFFF);
  addRow(3, QStringLiteral("背景色"), n4);
  auto* t1 = new forms::TextBox(boxes, QStringLiteral("imTxtName"));
  t1->SetMaxLength(40);
  t1->SetText(QStringLiteral("現場打ちコンクリート枠 ＳＳＬ－Ｐ３００"));
  addRow(4, QStringLiteral("名称"), t1);
  auto* help = new forms::FlatButton(boxes, QStringLiteral("PmFlatBtn1"));
  addRow(5, QStringLiteral("補足説明"), help);
  grid->addWidget(boxes, 0, 0);

  // Tabs.
  auto* tabs = new forms::TabControl(w, QStringLiteral("SSTab1"));
  for (const char* c : {"基本条件", "アンカー配置", "反力体の検討規格", "その他"}) {
    QWidget* page = tabs->AddTab(QString::fromUtf8(c));
    auto* pl = new QVBoxLayout(page);
    pl->addWidget(new QLabel(QString::fromUtf8(c) + QStringLiteral(" のページ"), page));
    pl->addWidget(new QCheckBox(QStringLiteral("反力体を 45°傾ける （セミスクエアのみ）"), page));
  }
  tabs->SetTabVisible(3, false);
  auto* tabBox = new QGroupBox(QStringLiteral("タブ"), w);
  auto* tl = new QVBoxLayout(tabBox);
  tl->addWidget(tabs);
  auto* strip = new forms::TabStrip(tabBox, QStringLiteral("TabStrip1"));
  for (const char* c : {"工費内訳", "労務費", "機械運転費", "材料費(損耗費) "})
    strip->AddTab(QString::fromUtf8(c));
  strip->SetSelectedIndex(2);
  tl->addWidget(strip);
  grid->addWidget(tabBox, 0, 1);

  // Pictures, normal and greyed.
  auto* pics = new QGroupBox(QStringLiteral("画像の選択表示"), w);
  auto* ppl = new QHBoxLayout(pics);
  auto* veil = new forms::PictureBox(pics);
  QPixmap grey(96, 64);
  grey.fill(QColor(192, 192, 192));
  veil->SetPicture(grey);
  veil->hide();
  for (int i = 0; i < 3; ++i) {
    auto* p = new forms::PictureBox(pics, QStringLiteral("PicType%1").arg(i));
    p->setFrameShape(QFrame::NoFrame);
    p->setFixedSize(96, 64);
    p->SetPicture(SamplePicture(i == 0   ? QColor(80, 140, 220)
                                : i == 1 ? QColor(220, 120, 60)
                                         : QColor(90, 180, 90),
                                QStringLiteral("タイプ%1").arg(i + 1)));
    bool normal = i == 1;
    basPicGray::SetPictureGray(*p, *veil, normal);
    ppl->addWidget(p);
  }
  grid->addWidget(pics, 1, 0);

  // Buttons.
  auto* btns = new QGroupBox(QStringLiteral("ボタン"), w);
  auto* btl = new QHBoxLayout(btns);
  btl->addWidget(new forms::CommandButton(QStringLiteral("OK"), btns, QStringLiteral("OKButton")));
  btl->addWidget(
      new forms::CommandButton(QStringLiteral("キャンセル"), btns, QStringLiteral("CancelButton")));
  btl->addWidget(new forms::CommandButton(QStringLiteral("標準断面"), btns, QStringLiteral("CmdDanmen")));
  grid->addWidget(btns, 1, 1);

  // Section list.
  auto frame = std::make_shared<forms::SectionFrame>();
  const int sizes[][3] = {{300, 300, 230}, {400, 400, 330}, {500, 500, 420}, {600, 600, 510}};
  for (int i = 0; i < 4; ++i) {
    forms::SectionItem s;
    s.IsSelect = i != 3;
    s.b = sizes[i][0];
    s.h = sizes[i][1];
    s.d = sizes[i][2];
    s.HaitiLen = static_cast<float>(sizes[i][0] - 100);
    s.TekkinIndexMin = 2;
    s.TekkinIndexMax = 4;
    s.TekkinMaxNum = 4;
    s.StirrupIsSelect = i >= 2;
    s.StirrupIndexTekkin = 1;
    s.StirrupNum = 2;
    s.StirrupMinLen = 100;
    s.StirrupMaxLen = 300;
    frame->Add(s);
  }
  frame->MinKaburi = 40;
  frame->SuiheiAki = 25;
  frame->StirrupMarume = 50;
  auto* sec = new forms::SectionListControl(w, QStringLiteral("UCtrlDanmenTable"));
  sec->SetTekkinNameList(QStringLiteral("D10\tD13\tD16\tD19\tD22\tD25"));
  sec->SetHasKaisetu(true);
  sec->ShowFrame(frame);
  sec->setMinimumSize(760, 220);
  auto* secBox = new QGroupBox(QStringLiteral("断面一覧"), w);
  auto* sl = new QVBoxLayout(secBox);
  sl->addWidget(sec);
  grid->addWidget(secBox, 2, 0, 1, 2);
#ifdef KV_RENDER_WITH_GRID
  if (!withGrid) return w;
  auto* gridBox = new QGroupBox(QStringLiteral("表"), w);
  auto* gl = new QVBoxLayout(gridBox);
  QWidget* g = forms::BuildGridGallery(gridBox);
  g->setMinimumSize(g->size());  // the gallery comes sized to show all of it
  gl->addWidget(g);
  grid->addWidget(gridBox, 3, 0, 1, 2);
#endif
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: kv_render <gallery|forms|grid|msgbox|haitilen> <out.png>\n");
    return 2;
  }
  forms::SetUpApplication();
  const QString sample = QString::fromLocal8Bit(argv[1]);
  std::unique_ptr<QWidget> w;
  if (sample == u"gallery" || sample == u"forms") {
    w.reset(Gallery(sample == u"gallery"));
#ifdef KV_RENDER_WITH_GRID
  } else if (sample == u"grid") {
    w.reset(forms::BuildGridGallery(nullptr));
#endif
  } else if (sample == u"msgbox") {
    w.reset(forms::MakeMessageBox(QStringLiteral("終了します。よろしいですか？"),
                                  forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2,
                                  QStringLiteral("KORVEL")));
  } else if (sample == u"haitilen") {
    w = std::make_unique<DlgHaitiLen>();
  } else {
    std::fprintf(stderr, "kv_render: unknown sample %s\n", argv[1]);
    return 2;
  }
  if (!forms::RenderToPng(w.get(), QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "kv_render: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
