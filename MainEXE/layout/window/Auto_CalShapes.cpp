// The reaction-body shape tabs of the layout-conditions dialog: length
// rules, layout methods and box-out diameters of each reaction-body kind.
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/layout/window/Auto_CalParts.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "platform/vb/vb.h"
#include "reaction/facade/clsHanryoku.h"

using namespace autocal;

namespace {

using Options = std::array<QRadioButton*, 2>;
using Boxes = std::array<forms::NumberBox*, 2>;

// One length rule: "固定値" with its length, "スパン長に連動" with its factor.
void BuildRule(QWidget* parent, QGridLayout* g, int row, const char* optName, const char* boxName, const char* unit,
               double factorLo, double factorHi, Options& o, Boxes& b, QLabel** unitLabels = nullptr) {
  // Index 0 is the fixed length and index 1 the factor; ConnectRule stores this index as the
  // rule's Type, so the order must not change.
  o[0] = Radio(parent, Indexed(optName, 0), "固定値");
  o[1] = Radio(parent, Indexed(optName, 1), "スパン長に連動");
  // The group makes the two buttons exclusive, so checking one unchecks the other and both raise
  // toggled.
  auto* grp = new QButtonGroup(parent);
  grp->addButton(o[0]);
  grp->addButton(o[1]);
  b[0] = Box(parent, Indexed(boxName, 0), "0.00", 0, 9.99);
  b[1] = Box(parent, Indexed(boxName, 1), "0.00", factorLo, factorHi);
  QLabel* u0 = Label(parent, "(m)");
  QLabel* u1 = Label(parent, unit);
  g->addWidget(o[0], row, 0);
  g->addWidget(b[0], row, 1);
  g->addWidget(u0, row, 2);
  g->addWidget(o[1], row + 1, 0);
  g->addWidget(b[1], row + 1, 1);
  g->addWidget(u1, row + 1, 2);
  // Only callers that later grey the units out pass an array, which needs room for two pointers.
  if (unitLabels) unitLabels[0] = u0, unitLabels[1] = u1;
}

// The box-out diameter row of a shape tab.
void BuildD1(QWidget* parent, QBoxLayout* into, int i, std::array<forms::NumberBox*, 4>& boxes,
             std::array<forms::CommandButton*, 4>& buttons) {
  // The index i selects the slot in both arrays and the object name. ConnectShapes uses the same
  // index to pick the record that receives the diameter, so a tab must keep its number.
  auto* h = new QHBoxLayout;
  h->addWidget(Label(parent, "アンカー箱抜径"));
  h->addWidget(Label(parent, "D<sub>1</sub> ＝"));
  boxes[static_cast<size_t>(i)] = Box(parent, Indexed("imNumD1", i), "##0", 1, 999, "##0;;");
  LetZeroIn(boxes[static_cast<size_t>(i)]);
  h->addWidget(boxes[static_cast<size_t>(i)]);
  h->addWidget(Label(parent, "(mm)"));
  buttons[static_cast<size_t>(i)] = new forms::CommandButton(Q("参考値"), parent, Indexed("CmdD1", i));
  h->addWidget(buttons[static_cast<size_t>(i)]);
  h->addStretch(1);
  into->addLayout(h);
}

// Turns a stored 0 into an empty box: 0 gives no value, 0.3 gives 0.3.
std::optional<double> Shown0(double v) { return v != 0 ? std::optional<double>(v) : std::nullopt; }

}  // namespace

// ------------------------------------------------------------ build

QWidget* Auto_Cal::BuildFrameTab() {
  // The page is created without a parent, so the caller has to place it in one that takes it over.
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* har = Group(page, "張出し長", "FrameKonHaridashi");
  auto* hg = new QGridLayout(har);
  const char* beams[4] = {"縦梁　上側", "縦梁　下側", "横梁　左側", "横梁　右側"};
  const char* units[4] = {"×縦間隔", "×縦間隔", "×水平間隔", "×水平間隔"};
  for (int k = 0; k < 4; ++k) {
    auto* f = Group(har, beams[k]);
    auto* fg = new QGridLayout(f);
    // The byte arrays behind constData live until the end of this whole call, which is long enough
    // because BuildRule builds the object names before it returns. For k = 0 the buttons become
    // OptionKon1(0) and OptionKon1(1).
    BuildRule(f, fg, 0, QString("OptionKon%1").arg(k + 1).toUtf8().constData(),
              QString("imNum%1").arg(k + 1).toUtf8().constData(), units[k], 0.01, 9.99, OptionKon[k], imNumKon[k]);
    // Fills a two by two grid: k = 2, the left side of the horizontal beam, lands in row 1, column
    // 0.
    hg->addWidget(f, k / 2, k % 2);
  }
  hg->addWidget(Label(har, "※チェックOFF（カットしない）の場合も、はみ出すと「張出不可」になります"), 2, 0, 1, 2);
  ChkMinHaridashi = Check(har, "ChkMinHaridashi", "張出し長がのり面指定範囲からはみ出した場合はカットする");
  hg->addWidget(ChkMinHaridashi, 3, 0, 1, 2);
  auto* mh = new QHBoxLayout;
  mh->addWidget(Label(har, "ただし、カットした張出し長が"));
  imNMinHaridashi = Box(har, "imNMinHaridashi", "0.00", 0, 9.99);
  mh->addWidget(imNMinHaridashi);
  mh->addWidget(Label(har, "(m)　未満となる場合は「張出不可」とする"));
  mh->addStretch(1);
  hg->addLayout(mh, 4, 0, 1, 2);
  v->addWidget(har);
  auto* span = Group(page, "横梁", "FrameKonSpan");
  auto* sh = new QHBoxLayout(span);
  sh->addWidget(Label(span, "横梁におけるアンカーのスパン数"));
  imNSpanNum = Box(span, "imNSpanNum", "####0", 0, 99);
  sh->addWidget(imNSpanNum);
  sh->addWidget(Label(span, "(スパン)"));
  sh->addStretch(1);
  v->addWidget(span);
  BuildD1(page, v, 0, imNumD1, CmdD1);
  v->addStretch(1);
  return page;
}

QWidget* Auto_Cal::BuildHeibanTab() {
  auto* page = new QWidget;
  auto* v = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* hai = Group(page, "配置方法", "FrameHeiHaichi");
  auto* hg = new QGridLayout(hai);
  const char* methods[3] = {"長さを指定する", "空き間隔を指定する", "地盤の許容支持力による最小形状"};
  auto* grp = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    OptHeibanHaichi[i] = Radio(hai, Indexed("OptHeibanHaichi", i), methods[i]);
    grp->addButton(OptHeibanHaichi[i]);
  }
  hg->addWidget(OptHeibanHaichi[0], 0, 0, 1, 2);
  const char* frames[4] = {"縦長", "横長", "縦方向", "横方向"};
  for (int k = 0; k < 4; ++k) {
    // A reference to the array slot, so the assignment below stores the new frame in the member.
    // For k = 3 it is FrameHeiAki[1].
    QGroupBox*& f = k < 2 ? FrameHeiShitei[static_cast<size_t>(k)] : FrameHeiAki[static_cast<size_t>(k - 2)];
    f = Group(hai, frames[k], Indexed(k < 2 ? "FrameHeiShitei" : "FrameHeiAki", k % 2));
    auto* fg = new QGridLayout(f);
    QLabel* units[2];
    // A length may take the entire span length, factor 1.0, while a gap stops at 0.99 and so
    // cannot use up all of it.
    BuildRule(f, fg, 0, QString("Optionhei%1").arg(k + 1).toUtf8().constData(),
              QString("imNumhei%1").arg(k + 1).toUtf8().constData(), "×スパン長", 0.01, k < 2 ? 1.0 : 0.99,
              Optionhei[k], imNumhei[k], units);
    LetZeroIn(imNumhei[k][1]);  // a 0 factor is refused at the start
    std::array<QLabel*, 4>& lbl = k < 2 ? LblHeiShitei : LblHeiAki;
    for (int u = 0; u < 2; ++u) {
      // Keeps the units so that SetHeibanHaichi can grey them out. For k = 3 and u = 1 the index
      // is 1 * 2 + 1 = 3.
      lbl[static_cast<size_t>((k % 2) * 2 + u)] = units[u];
      units[u]->setObjectName(Indexed(k < 2 ? "LblHeiShitei" : "LblHeiAki", (k % 2) * 2 + u));
    }
    // Puts the gap button into row 2, between the length frames in row 1 and the gap frames in row
    // 3, so the method buttons stand above the frames they govern.
    if (k == 2) hg->addWidget(OptHeibanHaichi[1], 2, 0, 1, 2);
    hg->addWidget(f, k < 2 ? 1 : 3, k % 2);
  }
  hg->addWidget(OptHeibanHaichi[2], 4, 0, 1, 2);
  QLabel* note = Label(hai, "10cmピッチの正方形で辺長を可変しますが、アンカー間隔やのり面指定範囲等の条件で、縦または横方向の辺長が限界になった場合は、片方の辺長のみ可変します。");
  note->setWordWrap(true);
  hg->addWidget(note, 5, 0, 1, 2);
  Label27 = Label(hai, "", "Label27");
  hg->addWidget(Label27, 6, 0, 1, 2);
  left->addWidget(hai);
  BuildD1(page, left, 1, imNumD1, CmdD1);
  left->addStretch(1);
  v->addLayout(left, 3);
  auto* kas = Group(page, "仮想梁幅の算出方法", "FrameKasouHeiban");
  auto* kv = new QVBoxLayout(kas);
  Picture1[0] = new forms::PictureBox(kas, "Picture1(0)");
  Picture1[0]->setFixedSize(154, 124);
  kv->addWidget(Picture1[0]);
  CmdKasouhariHeiban = new forms::CommandButton(Q("仮想梁幅設定"), kas, "CmdKasouhariHeiban");
  CmdSelectPlate[0] = new forms::CommandButton(Q("選択プレート確認"), kas, "CmdSelectPlate(0)");
  kv->addWidget(CmdKasouhariHeiban);
  kv->addWidget(CmdSelectPlate[0]);
  kv->addStretch(1);
  v->addWidget(kas, 1, Qt::AlignTop);
  return page;
}

QWidget* Auto_Cal::BuildJyujiTab() {
  auto* page = new QWidget;
  auto* v = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* hai = Group(page, "配置方法", "FrameJyuHaichi");
  auto* hg = new QGridLayout(hai);
  OptJyujiHaichi[0] = Radio(hai, "OptJyujiHaichi(0)", "長さを指定する");
  OptJyujiHaichi[1] = Radio(hai, "OptJyujiHaichi(1)", "空き間隔を指定する");
  auto* grp = new QButtonGroup(this);
  grp->addButton(OptJyujiHaichi[0]);
  grp->addButton(OptJyujiHaichi[1]);
  hg->addWidget(OptJyujiHaichi[0], 0, 0, 1, 2);
  const char* frames[4] = {"縦長", "横長", "縦方向", "横方向"};
  for (int k = 0; k < 4; ++k) {
    // As on the flat-block tab, f aliases the member slot that the new frame is stored in.
    QGroupBox*& f = k < 2 ? FrameJyuShite[static_cast<size_t>(k)] : FrameJyuAki[static_cast<size_t>(k - 2)];
    f = Group(hai, frames[k], Indexed(k < 2 ? "FrameJyuShite" : "FrameJyuAki", k % 2));
    auto* fg = new QGridLayout(f);
    QLabel* units[2];
    BuildRule(f, fg, 0, QString("OptionJyu%1").arg(k + 1).toUtf8().constData(),
              QString("imNumJyu%1").arg(k + 1).toUtf8().constData(), "×スパン長", 0.01, k < 2 ? 1.0 : 0.99,
              OptionJyu[k], imNumJyu[k], units);
    // The gap factors keep their lower bound of 0.01 here, unlike on the flat-block tab, where all
    // four factor boxes accept 0.
    if (k < 2) LetZeroIn(imNumJyu[k][1]);  // the lengths' 0 is refused at the start
    std::array<QLabel*, 4>& lbl = k < 2 ? LblJyuShitei : LblJyuAki;
    for (int u = 0; u < 2; ++u) {
      lbl[static_cast<size_t>((k % 2) * 2 + u)] = units[u];
      units[u]->setObjectName(Indexed(k < 2 ? "LblJyuShitei" : "LblJyuAki", (k % 2) * 2 + u));
    }
    if (k == 2) hg->addWidget(OptJyujiHaichi[1], 2, 0, 1, 2);
    hg->addWidget(f, k < 2 ? 1 : 3, k % 2);
  }
  // The beam choice is kept, hidden.
  FrameJyuHari = Group(hai, "梁長固定", "FrameJyuHari");
  // These controls must exist although the frame is hidden: ConnectShapes, LoadShapes and
  // SetJyujiHaichi use rule 4 without a null check.
  auto* jg = new QGridLayout(FrameJyuHari);
  OptionJyu[4][0] = Radio(FrameJyuHari, "OptionJyu5(0)", "梁幅固定");
  OptionJyu[4][1] = Radio(FrameJyuHari, "OptionJyu5(1)", "梁長固定");
  auto* g5 = new QButtonGroup(this);
  g5->addButton(OptionJyu[4][0]);
  g5->addButton(OptionJyu[4][1]);
  imNumJyu[4][0] = Box(FrameJyuHari, "imNumJyu5(0)", "###0", 0, 9999);
  imNumJyu[4][1] = Box(FrameJyuHari, "imNumJyu5(1)", "###0.00", 0, 9999.99);
  jg->addWidget(OptionJyu[4][0], 0, 0);
  jg->addWidget(imNumJyu[4][0], 0, 1);
  jg->addWidget(OptionJyu[4][1], 1, 0);
  jg->addWidget(imNumJyu[4][1], 1, 1);
  FrameJyuHari->hide();
  hg->addWidget(FrameJyuHari, 4, 0, 1, 2);
  left->addWidget(hai);
  BuildD1(page, left, 2, imNumD1, CmdD1);
  left->addStretch(1);
  v->addLayout(left, 3);
  // Two cross blocks with their lengths and the clearance between them.
  QPixmap pm(180, 150);
  // A new QPixmap has undefined contents, so it is filled before anything is drawn on it.
  pm.fill(Qt::white);
  {
    // The painter has its own block so that it is finished with the pixmap before SetPicture reads
    // it.
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 2; ++k) {
      // The centres are at x = 50 and 135 with arms of 35, so the blocks cover 15 to 85 and 100 to
      // 170. The dimension lines below rely on these numbers: the length runs from 15 to 85 and
      // the gap from 85 to 100. Moving a block means moving its lines too.
      const double cx = 50 + k * 85, cy = 70;
      p.setBrush(QColor(200, 210, 225));
      p.drawRect(QRectF(cx - 35, cy - 8, 70, 16));
      p.drawRect(QRectF(cx - 8, cy - 35, 16, 70));
      p.setBrush(Qt::black);
      p.drawEllipse(QPointF(cx, cy), 3, 3);
    }
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(QPointF(15, 125), QPointF(85, 125));
    p.drawText(QRectF(15, 128, 70, 16), Qt::AlignCenter, Q("横長"));
    p.drawLine(QPointF(85, 110), QPointF(100, 110));
    p.drawText(QRectF(70, 92, 60, 16), Qt::AlignCenter, Q("空き"));
    // The vertical arm runs from 70 - 35 = 35 to 70 + 35 = 105, which are the ends of this line.
    p.drawLine(QPointF(160, 35), QPointF(160, 105));
    p.drawText(QRectF(130, 5, 50, 16), Qt::AlignCenter, Q("縦長"));
  }
  auto* pic = new forms::PictureBox(page, "PictureJyuji");
  pic->SetPicture(pm);
  pic->setFixedSize(184, 154);
  v->addWidget(pic, 1, Qt::AlignTop);
  return page;
}

QWidget* Auto_Cal::BuildRenzokuTab() {
  auto* page = new QWidget;
  auto* v = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* span = Group(page, "横スパン数", "FrameRenSpan");
  auto* sh = new QHBoxLayout(span);
  sh->addWidget(Label(span, "横梁におけるアンカーのスパン数"));
  imNRenzokuYokoSpan = Box(span, "imNRenzokuYokoSpan", "#0", 0, 99);
  sh->addWidget(imNRenzokuYokoSpan);
  sh->addWidget(Label(span, "(スパン)"));
  sh->addStretch(1);
  left->addWidget(span);
  auto* har = Group(page, "張出し長", "FrameRenHaridashi");
  auto* hg = new QGridLayout(har);
  const char* beams[4] = {"縦梁　上側", "縦梁　下側", "横梁　左側", "横梁　右側"};
  for (int k = 0; k < 4; ++k) {
    auto* f = Group(har, beams[k]);
    auto* fg = new QGridLayout(f);
    // No unit labels are collected, because the overhang rules are in use whatever the method, and
    // only the boxes switch between fixed length and factor.
    BuildRule(f, fg, 0, QString("OptionRen%1").arg(k + 1).toUtf8().constData(),
              QString("imNumRen%1").arg(k + 1).toUtf8().constData(), "×スパン長", 0.01, 9.99, OptionRen[k],
              imNumRen[k]);
    hg->addWidget(f, k / 2, k % 2);
  }
  hg->addWidget(Label(har, "※チェックOFF（カットしない）の場合も、はみ出すと「張出不可」になります"), 2, 0, 1, 2);
  ChkHaridashiCut2 = Check(har, "ChkHaridashiCut2", "張出し長がのり面指定範囲からはみ出した場合はカットする");
  hg->addWidget(ChkHaridashiCut2, 3, 0, 1, 2);
  auto* mh = new QHBoxLayout;
  mh->addWidget(Label(har, "ただし、カットした張出し長が"));
  imNMinHaridashi2 = Box(har, "imNMinHaridashi2", "0.00", 0, 9.99);
  mh->addWidget(imNMinHaridashi2);
  mh->addWidget(Label(har, "(m)　未満となる場合は「張出不可」とする"));
  mh->addStretch(1);
  hg->addLayout(mh, 4, 0, 1, 2);
  left->addWidget(har);
  // Slot 3 ties this row to w_.HanR.D1 in ConnectShapes.
  BuildD1(page, left, 3, imNumD1, CmdD1);
  left->addStretch(1);
  v->addLayout(left, 3);
  auto* kas = Group(page, "仮想梁幅の算出方法", "FrameKasouRenzoku");
  auto* kv = new QVBoxLayout(kas);
  Picture1[1] = new forms::PictureBox(kas, "Picture1(1)");
  Picture1[1]->setFixedSize(154, 124);
  kv->addWidget(Picture1[1]);
  CmdKasouhariRenzoku = new forms::CommandButton(Q("仮想梁幅設定"), kas, "CmdKasouhariRenzoku");
  CmdSelectPlate[1] = new forms::CommandButton(Q("選択プレート確認"), kas, "CmdSelectPlate(1)");
  kv->addWidget(CmdKasouhariRenzoku);
  kv->addWidget(CmdSelectPlate[1]);
  kv->addStretch(1);
  v->addWidget(kas, 1, Qt::AlignTop);
  return page;
}

QWidget* Auto_Cal::BuildNijiTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* hai = Group(page, "配置方法", "FrameNijiHaichi");
  auto* hg = new QGridLayout(hai);
  OptNijiHaichi[0] = Radio(hai, "OptNijiHaichi(0)", "最大寸法 （配置可能な最大形状）");
  OptNijiHaichi[1] = Radio(hai, "OptNijiHaichi(1)", "最小寸法 （地盤支持力による最小形状）");
  // The index is the choice handed to SetNijiHaichi, not a HaichiType. Slot 2 of the array stays
  // null, since type 2 is expressed by button 0 together with the gap tick.
  OptNijiHaichi[3] = Radio(hai, "OptNijiHaichi(3)", "最小寸法 （許容アンカー力による最小形状）");
  auto* grp = new QButtonGroup(this);
  // Names the indices one by one, because a plain loop over the array would reach the null slot 2.
  for (int i : {0, 1, 3}) grp->addButton(OptNijiHaichi[static_cast<size_t>(i)]);
  PmFlatBtnPriorityTa = new forms::FlatButton(hai, "PmFlatBtnPriorityTa");
  hg->addWidget(OptNijiHaichi[0], 0, 0, 1, 2);
  hg->addWidget(PmFlatBtnPriorityTa, 0, 2);
  ChkAkikankaku = Check(hai, "ChkAkikankaku", "空き間隔を指定（最小間隔）する");
  hg->addWidget(ChkAkikankaku, 1, 0, 1, 2);
  for (int k = 0; k < 2; ++k) {
    FrameNijiAki[static_cast<size_t>(k)] = Group(hai, k == 0 ? "縦方向" : "横方向", Indexed("FrameNijiAki", k));
    auto* fg = new QGridLayout(FrameNijiAki[static_cast<size_t>(k)]);
    QLabel* units[2];
    BuildRule(FrameNijiAki[static_cast<size_t>(k)], fg, 0, QString("OptionNiji%1").arg(k + 1).toUtf8().constData(),
              QString("imNumNiji%1").arg(k + 1).toUtf8().constData(), "×スパン長", 0.01, 9.99, OptionNiji[k],
              imNumNiji[k], units);
    for (int u = 0; u < 2; ++u) {
      // Two units per direction: the horizontal direction, k = 1, takes slots 2 and 3.
      LblNijiAki[static_cast<size_t>(k * 2 + u)] = units[u];
      units[u]->setObjectName(Indexed("LblNijiAki", k * 2 + u));
    }
    hg->addWidget(FrameNijiAki[static_cast<size_t>(k)], 2, k);
  }
  hg->addWidget(OptNijiHaichi[1], 3, 0, 1, 2);
  hg->addWidget(OptNijiHaichi[3], 4, 0, 1, 2);
  FrameMinOption = Group(hai, "最小寸法の条件", "FrameMinOption");
  auto* mg = new QGridLayout(FrameMinOption);
  ChkMinSize = Check(FrameMinOption, "ChkMinSize", "反力体寸法(縦・横)");
  imNMinSize = Box(FrameMinOption, "imNMinSize", "##0.0", 0, 999.9);
  LblMinSize = Label(FrameMinOption, "(cm) 以下は除外する", "LblMinSize");
  ChkNoneHaichi = Check(FrameMinOption, "ChkNoneHaichi", "反力体の配置判定を無視する");
  PmFlatBtnNoneHaichi = new forms::FlatButton(FrameMinOption, "PmFlatBtnNoneHaichi");
  mg->addWidget(ChkMinSize, 0, 0);
  mg->addWidget(imNMinSize, 0, 1);
  mg->addWidget(LblMinSize, 0, 2);
  mg->addWidget(ChkNoneHaichi, 1, 0, 1, 2);
  mg->addWidget(PmFlatBtnNoneHaichi, 1, 2, Qt::AlignLeft);
  hg->addWidget(FrameMinOption, 5, 0, 1, 3);
  Label31 = Label(hai, "", "Label31");
  hg->addWidget(Label31, 6, 0, 1, 3);
  v->addWidget(hai);
  auto* row = new QHBoxLayout;
  ChkSemiSquer45do = Check(page, "ChkSemiSquer45do", "反力体を 45°傾ける （セミスクエアのみ）");
  PicSemi = new forms::PictureBox(page, "PicSemi");
  PicSemi->setFixedSize(64, 64);
  CmdNijiList = new forms::CommandButton(Q("規格一覧"), page, "CmdNijiList");
  row->addWidget(ChkSemiSquer45do);
  row->addWidget(PicSemi);
  row->addStretch(1);
  row->addWidget(CmdNijiList);
  v->addLayout(row);
  v->addStretch(1);
  return page;
}

// ------------------------------------------------------------ handlers

void Auto_Cal::SetLenEnabled(bool fixed, forms::NumberBox* box0, forms::NumberBox* box1) {
  // Relies on box0 being the fixed length and box1 the factor; swapped arguments would open the
  // box that the rule's Type does not use.
  CommonControl::SetEnabledColor(fixed, box0);
  CommonControl::SetEnabledColor(!fixed, box1);
}

namespace {

// The rule a pair edits, found when the handler runs (the working copy is
// replaced on opening).
using RuleOf = std::function<typAutoCalcLen&()>;

// The boxes are captured by reference, so b must be an array that lives as long as the dialog, as
// the member arrays passed by ConnectShapes do. The options are needed only while connecting.
void ConnectRule(Auto_Cal* d, Options& o, Boxes& b, RuleOf rule) {
  for (int i = 0; i < 2; ++i)
    QObject::connect(o[static_cast<size_t>(i)], &QRadioButton::toggled, d, [d, &b, rule, i](bool on) {
      // Switching a pair raises toggled on both buttons; only the one turned on may write, or the
      // result would depend on the order of the signals.
      if (!on) return;
      rule().Type = static_cast<int16_t>(i);
      d->SetLenEnabled(i == 0, b[0], b[1]);
    });
  // Stored when the box loses the focus, so half-typed lengths do not reach the record. An empty
  // box stores 0.
  QObject::connect(b[0], &forms::NumberBox::LostFocus, d, [&b, rule] { rule().Kotei = b[0]->IsNull() ? 0 : V(b[0]); });
  // An empty factor box stores 0, which the checks refuse where it matters.
  QObject::connect(b[1], &forms::NumberBox::LostFocus, d, [&b, rule] { rule().Ritu = V(b[1]); });
}

// Shows one rule without touching the record directly, but the check at the end can run the
// handler of ConnectRule, which writes Type. The two flags choose whether a 0 appears as an empty
// box: with emptyRitu0 a Ritu of 0 shows nothing, without it 0.
void LoadRule(Options& o, Boxes& b, const typAutoCalcLen& l, bool emptyKotei0, bool emptyRitu0) {
  b[0]->SetValue(emptyKotei0 ? Shown0(l.Kotei) : std::optional<double>(l.Kotei));
  b[1]->SetValue(emptyRitu0 ? Shown0(l.Ritu) : std::optional<double>(l.Ritu));
  // A Type other than 0 counts as the factor. If the button is checked already, Qt sends no
  // toggled signal, so callers cannot rely on this line to enable the right box.
  o[l.Type == 0 ? 0 : 1]->setChecked(true);
}

}  // namespace

void Auto_Cal::ConnectShapes() {
  // These references lead into w_ itself. The handlers outlive this method, yet stay valid because
  // w_ is a member that keeps its address when a new value is assigned to it.
  typAutoCalcHanN& n = w_.HanN;
  typAutoCalcHanH& h = w_.HanH;
  typAutoCalcHanJ& j = w_.HanJ;
  typAutoCalcHanR& r = w_.HanR;
  typAutoCalcHan2& s = w_.Han2;
  // The order must match the builders: entry k belongs to the frame built with the same k, so a
  // swapped entry would store one side's overhang under another.
  typAutoCalcLen* nRules[4] = {&n.HaridashiUe, &n.HaridashiShita, &n.HaridashiHidari, &n.HaridashiMigi};
  typAutoCalcLen* hRules[4] = {&h.TateLen, &h.YokoLen, &h.TateAki, &h.YokoAki};
  typAutoCalcLen* jRules[4] = {&j.TateLen, &j.YokoLen, &j.TateAki, &j.YokoAki};
  typAutoCalcLen* rRules[4] = {&r.HaridashiUe, &r.HaridashiShita, &r.HaridashiHidari, &r.HaridashiMigi};
  for (int k = 0; k < 4; ++k) {
    // The pointer is copied into the lambda because the rule arrays are local and gone when this
    // method returns.
    ConnectRule(this, OptionKon[k], imNumKon[k], [p = nRules[k]]() -> typAutoCalcLen& { return *p; });
    ConnectRule(this, Optionhei[k], imNumhei[k], [p = hRules[k]]() -> typAutoCalcLen& { return *p; });
    ConnectRule(this, OptionJyu[k], imNumJyu[k], [p = jRules[k]]() -> typAutoCalcLen& { return *p; });
    ConnectRule(this, OptionRen[k], imNumRen[k], [p = rRules[k]]() -> typAutoCalcLen& { return *p; });
  }
  ConnectRule(this, OptionNiji[0], imNumNiji[0], [&s]() -> typAutoCalcLen& { return s.TateAki; });
  ConnectRule(this, OptionNiji[1], imNumNiji[1], [&s]() -> typAutoCalcLen& { return s.YokoAki; });

  // Unlike the rule boxes, these single values are stored on Change and not on leaving the box.
  connect(imNSpanNum, &forms::NumberBox::Change, this, [this] { w_.HanN.SpanNum = V(imNSpanNum); });
  connect(imNMinHaridashi, &forms::NumberBox::Change, this, [this] { w_.HanN.MinHaridashi = V(imNMinHaridashi); });
  connect(imNRenzokuYokoSpan, &forms::NumberBox::Change, this,
          [this] { w_.HanR.YokoSpanNum = vb::CInt(V(imNRenzokuYokoSpan)); });
  connect(imNMinHaridashi2, &forms::NumberBox::Change, this, [this] { w_.HanR.MinHaridashi = V(imNMinHaridashi2); });
  connect(imNumJyu[4][0], &forms::NumberBox::Change, this, [this] { w_.HanJ.HariHaba = V(imNumJyu[4][0]); });
  connect(imNumJyu[4][1], &forms::NumberBox::Change, this, [this] { w_.HanJ.HariNaga = V(imNumJyu[4][1]); });
  for (int i = 0; i < 2; ++i)
    connect(OptionJyu[4][i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) w_.HanJ.HariType = static_cast<int16_t>(i);
    });
  for (int i = 0; i < 4; ++i)
    connect(imNumD1[i], &forms::NumberBox::Change, this, [this, i] {
      // An emptied box keeps the diameter stored before.
      if (imNumD1[i]->IsNull()) return;
      const float d = static_cast<float>(V(imNumD1[i]));
      // The index is the one given to BuildD1: 0 frames, 1 flat block, 2 cross block, 3 continuous
      // plate.
      if (i == 0) w_.HanN.D1 = d;
      else if (i == 1) w_.HanH.D1 = d;
      else if (i == 2) w_.HanJ.D1 = d;
      else w_.HanR.D1 = d;
    });
  for (int i = 0; i < 3; ++i)
    connect(OptHeibanHaichi[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      // The method is stored here because SetHeibanHaichi only changes the controls. For the cross
      // block and the products the setter writes the record itself.
      w_.HanH.HaichiType = static_cast<int16_t>(i);
      SetHeibanHaichi(i);
    });
  for (int i = 0; i < 2; ++i)
    connect(OptJyujiHaichi[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) SetJyujiHaichi(i);
    });
  for (int i : {0, 1, 3})
    connect(OptNijiHaichi[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) SetNijiHaichi(i);
    });
  // Connected to clicked, not toggled, so that the setChecked in LoadShapes does not trigger it.
  // Choice 0 is fixed because the tick can be used only under that button; SetNijiHaichi disables
  // it for the smallest sizes.
  connect(ChkAkikankaku, &QCheckBox::clicked, this, [this] { SetNijiHaichi(0); });
  connect(ChkMinSize, &QCheckBox::toggled, this, [this](bool on) {
    // During loading the tick alone must not open the size box: that also depends on the method,
    // and SetNijiHaichi settles it at the end of LoadShapes.
    if (IsFormLoading) return;
    w_.Han2.IsMinSize = vb::ToBool16(on);
    SetMinSizeEnabled(on);
  });
  connect(imNMinSize, &forms::NumberBox::LostFocus, this, [this] {
    // A 0 typed reads "0.0" once the box has formatted it: not entered too.
    const QString t = imNMinSize->Text();
    // An empty box and a 0 both become the not-entered marker, while 12.5 is stored as 12.5.
    w_.Han2.MinSize = t.isEmpty() || t == "0" || V(imNMinSize) == 0 ? vb::kNotEnteredDbl : V(imNMinSize);
  });
  connect(ChkNoneHaichi, &QCheckBox::toggled, this, [this](bool on) { w_.Han2.IsNoneHaichi = vb::ToBool16(on); });
  connect(ChkSemiSquer45do, &QCheckBox::toggled, this, [this](bool on) {
    w_.Han2.IsSemiSquare45do = vb::ToBool16(on);
    // The picture and the caption of the size tick both follow the tilt. LoadShapes repeats the
    // two updates, since toggled is not sent when the stored state equals the current one.
    PicSemi->SetPicture(SemiPicture(on));
    ChkMinSize->setText(QString::fromStdString(layout::GetMinSizeCaption(x_.IsSemiSquare, on)));
  });
  connect(ChkMinHaridashi, &QCheckBox::toggled, this, [this](bool on) {
    // Stored as 1 or 0, and LoadShapes compares with 1, so another stored value is shown as
    // unticked. The least overhang matters only when cutting, hence its box follows the tick.
    w_.HanN.HaridashiCut = on ? 1 : 0;
    CommonControl::SetEnabledColor(on, imNMinHaridashi);
  });
  connect(ChkHaridashiCut2, &QCheckBox::toggled, this, [this](bool on) {
    w_.HanR.HaridashiCut = on ? 1 : 0;
    CommonControl::SetEnabledColor(on, imNMinHaridashi2);
  });
  connect(CmdKasouhariHeiban, &QPushButton::clicked, this, [this] { CmdKasouhari_Click(false); });
  connect(CmdKasouhariRenzoku, &QPushButton::clicked, this, [this] { CmdKasouhari_Click(true); });
  for (forms::CommandButton* b : CmdSelectPlate)
    connect(b, &QPushButton::clicked, this, [this] { LayoutHelpDialog::Show<DlgSelectPlate>(this); });
  // The lambda copies b, so that each connection keeps its own button for OpenHelp.
  for (forms::FlatButton* b : {PmFlatBtnNoneHaichi, PmFlatBtnPriorityTa})
    connect(b, &forms::FlatButton::Click, this, [this, b] { OpenHelp(b); });
  for (int i = 0; i < 4; ++i)
    connect(CmdD1[i], &QPushButton::clicked, this, [this, i] { CmdD1_Click(i); });
  // Type_Han is read at the click and not when connecting, so the list fits the context in force
  // at that moment.
  connect(CmdNijiList, &QPushButton::clicked, this, [this] { clsHanryoku().mnuSetNiji(x_.Type_Han, false); });
}

void Auto_Cal::CmdD1_Click(int i) {
  float d1 = 0;
  // A table closed without a choice leaves the box as it was.
  if (!clsHanryoku().mnuSetAncHakonuki(d1, false)) return;
  // Only the box is set here; the Change handler from ConnectShapes carries the diameter into the
  // record of body kind i.
  imNumD1[static_cast<size_t>(i)]->SetValue(d1);
}

void Auto_Cal::CmdKasouhari_Click(bool renzoku) {
  // Type and limit are references into the working copy, so what ShowForm writes to them is
  // already stored when it returns. The picture is therefore drawn afterwards, from the type as it
  // then stands.
  int16_t& type = renzoku ? w_.HanR.KasouhariType : w_.HanH.KasouhariType;
  int16_t& limit = renzoku ? w_.HanR.KasouhariLimit : w_.HanH.KasouhariLimit;
  korvel::frmH4::ShowForm(type, limit, this);
  ShowKasouhariPicture(renzoku ? 1 : 0, type);
}

void Auto_Cal::ShowKasouhariPicture(int picture, int formula) {
  // Formulas 0 to 7 have a picture. For another value, such as -1 or 8, the box is cleared so that
  // it does not keep showing the previous formula.
  if (formula < 0 || formula > 7) {
    Picture1[static_cast<size_t>(picture)]->SetPicture({});
    return;
  }
  Picture1[static_cast<size_t>(picture)]->SetPicture(KasouhariPicture(formula));
}

// Works by switching everything off and then opening one pair of rules, so the result does not
// depend on which method was active before.
void Auto_Cal::SetHeibanHaichi(int method) {
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 2; ++i) {
      CommonControl::SetEnabledColor(false, imNumhei[k][i]);
      Optionhei[k][i]->setEnabled(false);
    }
  // In Qt a disabled group box also disables its children, so a frame has to be enabled again
  // along with its buttons and boxes.
  for (QGroupBox* f : {FrameHeiShitei[0], FrameHeiShitei[1], FrameHeiAki[0], FrameHeiAki[1]}) f->setEnabled(false);
  for (QLabel* l : LblHeiShitei) l->setEnabled(false);
  for (QLabel* l : LblHeiAki) l->setEnabled(false);
  // Method 2, the smallest shape by ground capacity, needs no lengths or gaps and ends here with
  // all rules off.
  if (method != 0 && method != 1) return;
  // Lengths are rules 0 and 1, gaps 2 and 3; method 1 starts at 2 and so opens rules 2 and 3.
  const int k0 = method == 0 ? 0 : 2;
  const typAutoCalcLen* rules[4] = {&w_.HanH.TateLen, &w_.HanH.YokoLen, &w_.HanH.TateAki, &w_.HanH.YokoAki};
  (method == 0 ? FrameHeiShitei : FrameHeiAki)[0]->setEnabled(true);
  (method == 0 ? FrameHeiShitei : FrameHeiAki)[1]->setEnabled(true);
  for (QLabel* l : method == 0 ? LblHeiShitei : LblHeiAki) l->setEnabled(true);
  for (int k = k0; k < k0 + 2; ++k) {
    for (int i = 0; i < 2; ++i) {
      // Opens both boxes for the moment; SetLenEnabled below closes the one that the rule's Type
      // does not use.
      CommonControl::SetEnabledColor(true, imNumhei[k][i]);
      Optionhei[k][i]->setEnabled(true);
    }
    const int t = rules[k]->Type == 0 ? 0 : 1;
    Optionhei[k][t]->setChecked(true);
    // Called directly because setChecked sends no signal when the button is already checked, and
    // both boxes would then stay open.
    SetLenEnabled(t == 0, imNumhei[k][0], imNumhei[k][1]);
  }
}

void Auto_Cal::SetJyujiHaichi(int method) {
  // Stored before the method is examined, so even a value that opens no rule is kept in the
  // record.
  w_.HanJ.HaichiType = static_cast<int16_t>(method);
  // Runs over five rules, so the hidden beam choice is switched off too and only method 2 opens it
  // again.
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 2; ++i) {
      CommonControl::SetEnabledColor(false, imNumJyu[k][i]);
      OptionJyu[k][i]->setEnabled(false);
    }
  for (QGroupBox* f : {FrameJyuShite[0], FrameJyuShite[1], FrameJyuAki[0], FrameJyuAki[1]}) f->setEnabled(false);
  for (QLabel* l : LblJyuShitei) l->setEnabled(false);
  for (QLabel* l : LblJyuAki) l->setEnabled(false);
  if (method == 2) {
    // A fixed beam length: no button on the tab, a stored record may hold it.
    for (int i = 0; i < 2; ++i) OptionJyu[4][i]->setEnabled(true);
    CommonControl::SetEnabledColor(false, imNumJyu[4][0]);
    CommonControl::SetEnabledColor(true, imNumJyu[4][1]);
    OptionJyu[4][1]->setChecked(true);
    // Written here as well, since the button may already be checked and its handler would then not
    // run.
    w_.HanJ.HariType = 1;
    return;
  }
  // A method other than 0 and 1 leaves all rules disabled, and no rule type is read or changed.
  if (method != 0 && method != 1) return;
  const int k0 = method == 0 ? 0 : 2;
  const typAutoCalcLen* rules[4] = {&w_.HanJ.TateLen, &w_.HanJ.YokoLen, &w_.HanJ.TateAki, &w_.HanJ.YokoAki};
  (method == 0 ? FrameJyuShite : FrameJyuAki)[0]->setEnabled(true);
  (method == 0 ? FrameJyuShite : FrameJyuAki)[1]->setEnabled(true);
  for (QLabel* l : method == 0 ? LblJyuShitei : LblJyuAki) l->setEnabled(true);
  // Follows the flat block: method 0 opens rules 0 and 1, method 1 rules 2 and 3. SetLenEnabled
  // has to come last, because the inner loop opens both boxes of a rule.
  for (int k = k0; k < k0 + 2; ++k) {
    for (int i = 0; i < 2; ++i) {
      CommonControl::SetEnabledColor(true, imNumJyu[k][i]);
      OptionJyu[k][i]->setEnabled(true);
    }
    const int t = rules[k]->Type == 0 ? 0 : 1;
    OptionJyu[k][t]->setChecked(true);
    SetLenEnabled(t == 0, imNumJyu[k][0], imNumJyu[k][1]);
  }
}

void Auto_Cal::SetNijiHaichi(int choice) {
  // Derives the stored method from the button and the gap tick. From here on only HaichiType is
  // consulted, because the choice has another numbering: LoadShapes shows type 2 as button 0 with
  // the tick set, and type 1 as button 1 or 3.
  layout::DeriveNijiHaichi(w_.Han2, choice, ChkAkikankaku->isChecked());
  const bool aki = w_.Han2.HaichiType == 2;
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 2; ++i) {
      CommonControl::SetEnabledColor(aki, imNumNiji[k][i]);
      OptionNiji[k][i]->setEnabled(aki);
    }
    FrameNijiAki[static_cast<size_t>(k)]->setEnabled(aki);
  }
  for (QLabel* l : LblNijiAki) l->setEnabled(aki);
  // Only with gaps in use does the Type of the rules decide which box is open; otherwise the loop
  // above has closed them all.
  if (aki) {
    const typAutoCalcLen* rules[2] = {&w_.Han2.TateAki, &w_.Han2.YokoAki};
    for (int k = 0; k < 2; ++k) {
      const int t = rules[k]->Type == 0 ? 0 : 1;
      OptionNiji[k][t]->setChecked(true);
      SetLenEnabled(t == 0, imNumNiji[k][0], imNumNiji[k][1]);
    }
  }
  const int16_t m = w_.Han2.HaichiType;
  // The gap tick belongs to the largest size. It must stay enabled under type 2 as well, or it
  // could not be removed once set.
  ChkAkikankaku->setEnabled(m == 0 || m == 2);
  ChkNoneHaichi->setEnabled(m == 1);
  ChkMinSize->setEnabled(m == 1);
  // The size box needs both the smallest-size method and its tick. With type 0 it stays closed
  // even if IsMinSize is still set from before.
  SetMinSizeEnabled(m == 1 && w_.Han2.IsMinSize != 0);
}

// Works in three stages: fill the controls from copies, put the copies back into w_, then select
// the methods. The last stage must follow the second, because the method setters read the rule
// types from w_ and the selection handlers write to it.
void Auto_Cal::LoadShapes() {
  // Copies, so that the handlers the boxes raise do not overwrite them.
  const typAutoCalcHanN n = w_.HanN;
  const typAutoCalcHanH h = w_.HanH;
  const typAutoCalcHanJ j = w_.HanJ;
  const typAutoCalcHanR r = w_.HanR;
  const typAutoCalcHan2 s = w_.Han2;

  // Tab 2.
  const typAutoCalcLen nRules[4] = {n.HaridashiUe, n.HaridashiShita, n.HaridashiHidari, n.HaridashiMigi};
  for (int k = 0; k < 4; ++k) {
    // Both flags are false, so an overhang of 0 is shown as a number and not as an empty box.
    LoadRule(OptionKon[k], imNumKon[k], nRules[k], false, false);
    // Needed beside LoadRule: when the right button is already checked, no handler runs to enable
    // its box.
    SetLenEnabled(nRules[k].Type == 0, imNumKon[k][0], imNumKon[k][1]);
  }
  imNSpanNum->SetValue(n.SpanNum);
  ChkMinHaridashi->setChecked(n.HaridashiCut == 1);
  CommonControl::SetEnabledColor(n.HaridashiCut == 1, imNMinHaridashi);
  imNMinHaridashi->SetValue(n.MinHaridashi);
  imNumD1[0]->SetValue(Shown0(n.D1));

  // Tab 3.
  const typAutoCalcLen hRules[4] = {h.TateLen, h.YokoLen, h.TateAki, h.YokoAki};
  // A fixed length of 0 is shown empty, a fixed gap of 0 as a number, and a factor of 0 is empty
  // in all four rules. The boxes are not enabled here, as SetHeibanHaichi does that below.
  for (int k = 0; k < 4; ++k) LoadRule(Optionhei[k], imNumhei[k], hRules[k], k < 2, true);
  imNumD1[1]->SetValue(Shown0(h.D1));

  // Tab 4.
  const typAutoCalcLen jRules[4] = {j.TateLen, j.YokoLen, j.TateAki, j.YokoAki};
  // The same rule as for the flat block: for k = 0 a Kotei of 0 leaves the box empty, for k = 2 it
  // is shown.
  for (int k = 0; k < 4; ++k) LoadRule(OptionJyu[k], imNumJyu[k], jRules[k], k < 2, true);
  imNumJyu[4][0]->SetValue(j.HariHaba);
  imNumJyu[4][1]->SetValue(j.HariNaga);
  OptionJyu[4][j.HariType == 1 ? 1 : 0]->setChecked(true);
  imNumD1[2]->SetValue(Shown0(j.D1));

  // Tab 5.
  imNRenzokuYokoSpan->SetValue(r.YokoSpanNum);
  ChkHaridashiCut2->setChecked(r.HaridashiCut == 1);
  // Set directly, because the tick sends no toggled signal when it already has the stored state.
  CommonControl::SetEnabledColor(r.HaridashiCut == 1, imNMinHaridashi2);
  imNMinHaridashi2->SetValue(r.MinHaridashi);
  const typAutoCalcLen rRules[4] = {r.HaridashiUe, r.HaridashiShita, r.HaridashiHidari, r.HaridashiMigi};
  for (int k = 0; k < 4; ++k) {
    LoadRule(OptionRen[k], imNumRen[k], rRules[k], false, false);
    SetLenEnabled(rRules[k].Type == 0, imNumRen[k][0], imNumRen[k][1]);
  }
  imNumD1[3]->SetValue(Shown0(r.D1));

  // Tab 6.
  LoadRule(OptionNiji[0], imNumNiji[0], s.TateAki, false, true);
  LoadRule(OptionNiji[1], imNumNiji[1], s.YokoAki, false, true);
  ChkMinSize->setChecked(s.IsMinSize != 0);
  imNMinSize->SetValue(forms::Entered(s.MinSize));
  ChkNoneHaichi->setChecked(s.IsNoneHaichi != 0);
  ChkSemiSquer45do->setChecked(s.IsSemiSquare45do != 0);

  // Undoes what the handlers wrote while the controls were being filled, such as a Type reduced to
  // 0 or 1. Values assigned to w_ after this point stay.
  w_.HanN = n;
  w_.HanH = h;
  w_.HanJ = j;
  w_.HanR = r;
  w_.Han2 = s;

  // The clamp keeps the array index valid: a stored 7 checks button 2. If that button was not
  // checked before, its handler then writes 2 into the working copy.
  OptHeibanHaichi[static_cast<size_t>(std::clamp<int>(h.HaichiType, 0, 2))]->setChecked(true);
  // Receives the stored value and not the clamped one. It is called even if the button has already
  // triggered it, because a button that was checked before sends no signal.
  SetHeibanHaichi(h.HaichiType);
  if (h.HaichiType == 0 || h.HaichiType == 1) OptJyujiHaichi[0]->setEnabled(true);
  // Method 2 has no button, so for it the selection is left alone and only the call of
  // SetJyujiHaichi below applies it.
  if (j.HaichiType == 0 || j.HaichiType == 1) OptJyujiHaichi[static_cast<size_t>(j.HaichiType)]->setChecked(true);
  SetJyujiHaichi(j.HaichiType);
  w_.HanJ.HariHaba = j.HariHaba;
  w_.HanJ.HariNaga = j.HariNaga;

  ShowKasouhariPicture(0, h.KasouhariType);
  ShowKasouhariPicture(1, r.KasouhariType);

  // ZIVOV has no smallest size by the allowable anchor force.
  const bool zivov = x_.Type_Han == 5;
  PmFlatBtnPriorityTa->setVisible(!zivov);
  OptNijiHaichi[3]->setVisible(!zivov);
  // Must come before the method button is checked, because SetNijiHaichi reads this tick; with the
  // tick unset a stored type 2 would lose its gaps.
  ChkAkikankaku->setChecked(s.HaichiType == 2);
  // Translates the stored type back into a button: types 0 and 2 give button 0, type 1 gives
  // button 3 when IsPriorityTa is set and button 1 otherwise.
  int choice = 0;
  if (s.HaichiType == 1) choice = s.IsPriorityTa != 0 ? 3 : 1;
  OptNijiHaichi[static_cast<size_t>(choice)]->setChecked(true);
  // Covers the case where the button was checked already. A second run does no harm, since choice
  // and tick are the same.
  SetNijiHaichi(choice);
  // The tilt tick and its picture are shown for semi-square bodies only; for the others the stored
  // tilt remains in the record without being offered.
  ChkSemiSquer45do->setVisible(x_.IsSemiSquare);
  PicSemi->setVisible(x_.IsSemiSquare);
  PicSemi->SetPicture(SemiPicture(s.IsSemiSquare45do != 0));
  ChkMinSize->setText(QString::fromStdString(layout::GetMinSizeCaption(x_.IsSemiSquare, s.IsSemiSquare45do != 0)));
}
