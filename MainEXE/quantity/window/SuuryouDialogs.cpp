/*
 * Builds and runs the modal dialogs of the quantity take-off: a confirmation of merged anchor
 * rows, a bulk naming form, three explanation texts and a picker for bearing plates. A static
 * ShowForm makes its dialog on the stack, centres it on the owner, blocks until it is closed and
 * hands the outcome back through the return value and reference parameters, so no dialog outlives
 * its call. The explanations share one helper and differ only in their texts and one drawn figure.
 * The plate picker alone reads databases, and it closes each connection once its rows are read.
 */
#include "MainEXE/quantity/window/SuuryouDialogs.h"

#include <cmath>

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/quantity/CheckControl.h"
#include "MainEXE/quantity/TendonCatalogue.h"
#include "common/dbxml/basDB.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Utf8.h"
#include "platform/sheet/Color.h"
#include "platform/forms/Window.h"
#include "platform/vb/vb.h"

namespace suuryouwin {

namespace {

// The layout is created without a parent, so the caller has to hand it to addLayout, which takes
// ownership. The stretch comes first and pushes the buttons to the right edge, in the order given.
QHBoxLayout* Buttons(std::initializer_list<QWidget*> ws) {
  auto* h = new QHBoxLayout;
  h->addStretch();
  for (QWidget* w : ws) h->addWidget(w);
  return h;
}

// An anchor drilled into the ground with its lengths: the tendon beyond
// the head (tension allowance), the reaction body at the head, the drill
// hole through the five drilling soil classes and the anchor body at the
// tip, with the full, anchor, free, anchor-body and drilling lengths.
QPixmap AnchorLengthsFigure() {
  constexpr double kW = 600, kH = 350, kDeg = 25;
  QPixmap pm(static_cast<int>(kW), static_cast<int>(kH));
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const double rad = kDeg * 3.14159265358979 / 180;
  // Qt's y axis points down, so u runs right and down into the ground at 25 degrees, and n, at a
  // right angle to it, points up and right. Both have length 1, so distances along and across the
  // anchor are plain pixels: the tip at s = 430 falls at about (520, 302), inside the 600 x 350
  // picture.
  const QPointF head(130, 120), u(std::cos(rad), std::sin(rad)), n(std::sin(rad), -std::cos(rad));
  // A point s along the anchor from the ground at its head, o across it (up-right positive).
  auto at = [&](double s, double o) { return head + u * s + n * o; };
  // Places along the anchor in pixels, with the ground at 0 and negative values in the air. They
  // obey the formulas printed beside the figure: drilling length 430 plus thickness 15 gives
  // anchor length 445, plus the allowance of 40 gives full length 485, and 445 less the body of
  // 140 leaves a free length of 305. Change one mark and the dimension lines follow, as they use
  // the same constants.
  constexpr double kEnd = -55, kPlate = -15, kBody = 290, kTip = 430;
  // The ground and the soil classes: one band each along the drill hole.
  const double bounds[] = {0, 80, 160, 240, 330};
  const char* soils[] = {"粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩"};
  const QColor fills[] = {QColor(236, 222, 196), QColor(222, 206, 172), QColor(210, 196, 170), QColor(200, 200, 200),
                          QColor(176, 176, 180)};
  // A band starts at the height where the drill hole enters its class, so the horizontal borders
  // cross the anchor line exactly at bounds[i]. The last class has no lower bound and is filled
  // down to the picture's edge. The first border is the ground surface, drawn thicker and solid.
  for (int i = 0; i < 5; ++i) {
    const double y0 = at(bounds[i], 0).y(), y1 = i < 4 ? at(bounds[i + 1], 0).y() : kH;
    p.fillRect(QRectF(0, y0, kW, y1 - y0), fills[i]);
    p.setPen(QPen(QColor(110, 90, 60), i == 0 ? 2 : 1, i == 0 ? Qt::SolidLine : Qt::DashLine));
    p.drawLine(QPointF(0, y0), QPointF(kW, y0));
    p.setPen(Qt::black);
    p.drawText(QRectF(6, y0, 110, y1 - y0), Qt::AlignLeft | Qt::AlignVCenter, Q(soils[i]));
  }
  // The drill hole, the anchor body, the tendon and the reaction body.
  p.setPen(QPen(QColor(150, 150, 150), 9, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at(0, 0), at(kTip, 0));
  // Painting order matters here: the wider anchor body covers the lower end of the drill hole, and
  // the thin tendon is drawn over both. Flat caps end the thick lines exactly at their marks; Qt's
  // default square cap would lengthen each end by half the pen width.
  p.setPen(QPen(QColor(70, 70, 70), 13, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at(kBody, 0), at(kTip, 0));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(at(kEnd, 0), at(kTip, 0));
  p.setBrush(QColor(190, 190, 190));
  p.drawPolygon(QPolygonF({at(kPlate, 20), at(0, 20), at(0, -20), at(kPlate, -20)}));
  p.setBrush(Qt::NoBrush);
  // Dimension lines parallel to the anchor, each with its name.
  auto dim = [&](double s0, double s1, double o, const char* name, double textOff, QPointF shift = {}) {
    p.setPen(QPen(Qt::black, 1));
    // The line runs from s0 to s1 at distance o from the anchor, with a cross tick of 4 pixels to
    // either side at both ends.
    p.drawLine(at(s0, o), at(s1, o));
    for (double s : {s0, s1}) p.drawLine(at(s, o - 4), at(s, o + 4));
    // Inside dim this name hides the point head; the lambda at was made earlier and goes on using
    // the point.
    auto head = [&](QPointF tip, QPointF dir) {
      const QPointF nn(-dir.y(), dir.x());
      p.setBrush(Qt::black);
      // A filled triangle, 7 pixels long and 6 wide at its base, with its tip on the end of the
      // dimension line. dir has to be a unit vector for these sizes to hold, which u and -u are.
      p.drawPolygon(QPolygonF({tip, tip - dir * 7 + nn * 3, tip - dir * 7 - nn * 3}));
      p.setBrush(Qt::NoBrush);
    };
    head(at(s1, o), u);
    head(at(s0, o), -u);
    // The name is centred on the middle of the dimension, moved textOff further across the anchor
    // and then by shift in picture coordinates. The text itself stays horizontal in a box of 120 x
    // 18 pixels.
    const QPointF c = at((s0 + s1) / 2, o + textOff) + shift;
    p.drawText(QRectF(c.x() - 60, c.y() - 9, 120, 18), Qt::AlignCenter, Q(name));
  };
  // The offsets 95, 68 and 41 stack the dimensions so that a total lies outside its parts.
  dim(kEnd, kTip, 95, "全長", 11);
  dim(kPlate, kTip, 68, "アンカー長", 11);
  // This span is only 40 pixels long, too short for a text box of 120, so the name is shifted to
  // the left of the line instead of above it.
  dim(kEnd, kPlate, 41, "緊張余長", 0, QPointF(-62, -6));
  dim(kPlate, kBody, 41, "自由長", 11);
  dim(kBody, kTip, 41, "アンカー体長", 11);
  // A negative offset puts the drilling length on the lower side of the anchor, and its text
  // offset is negative too, to keep the name outside the line.
  dim(0, kTip, -26, "削孔長", -12);
  p.setPen(Qt::black);
  // The reaction body's name in the air left of the head.
  const QRectF plateText(4, 100, 76, 18);
  p.drawText(plateText, Qt::AlignLeft | Qt::AlignVCenter, Q("反力体等厚さ"));
  p.drawLine(QPointF(plateText.right(), plateText.center().y()), at(kPlate, 0));
  return pm;
}

// A fixed explanation with one button "閉じる", and a picture under the
// texts when one is given.
void Explain(QWidget* owner, const char* name, const char* caption, const std::vector<std::string>& lines,
             const QPixmap* picture = nullptr) {
  // The labels, picture box and button are children of d and go with it when the function returns.
  // There is nothing to hand back: the button only rejects, and the result of ShowModal is
  // ignored.
  forms::ModalDialog d(owner);
  d.setObjectName(name);
  d.setWindowTitle(Q(caption));
  auto* v = new QVBoxLayout(&d);
  for (const auto& l : lines) {
    auto* lab = new QLabel(Q(l), &d);
    lab->setWordWrap(true);
    v->addWidget(lab);
  }
  if (picture) {
    auto* box = new forms::PictureBox(&d, QStringLiteral("PicAnchor"));
    box->SetPicture(*picture);
    box->setFixedSize(picture->size() + QSize(4, 4));
    v->addWidget(box);
  }
  auto* close = new forms::CommandButton(Q("閉じる"), &d, "CmdClose");
  QObject::connect(close, &QPushButton::clicked, &d, &QDialog::reject);
  v->addLayout(Buttons({close}));
  d.SetFixedDialogStyle();
  forms::CenterOnOwner(&d, owner);
  d.ShowModal();
}

}  // namespace

// ------------------------------------------------------------ the merge

DlgSuuryouTougou::DlgSuuryouTougou(QWidget* owner) : forms::ModalDialog(owner) {
  // Both grids are laid out alike, so that the merged row reads as a continuation of the list
  // above it. Only the frame and the headings are made here; ShowForm sets the number of rows and
  // fills them.
  setObjectName("DlgSuuryouTougou");
  setWindowTitle(Q("アンカータイプの統合"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(Q("【選択データ】"), this));
  SprdList = new forms::Grid(this);
  SprdList->setObjectName("SprdList");
  SprdList->setMinimumSize(820, 210);
  v->addWidget(SprdList);
  auto* arrow = new QLabel(Q("↓"), this);
  arrow->setAlignment(Qt::AlignCenter);
  v->addWidget(arrow);
  SprdAnchorInf = new forms::Grid(this);
  SprdAnchorInf->setObjectName("SprdAnchorInf");
  SprdAnchorInf->setMinimumSize(820, 44);
  SprdAnchorInf->setMaximumHeight(48);
  v->addWidget(SprdAnchorInf);
  v->addWidget(new QLabel(Q("※反力体等厚さ(m)および各削孔土質(m)は、本数を重みとした加重平均値となります。"), this));
  OKButton = new forms::CommandButton(Q("統合"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  v->addLayout(Buttons({OKButton, CancelButton}));
  // Protection is switched on for the whole grid, while SetRowFormat sets the lock on the single
  // cells.
  for (forms::Grid* g : {SprdList, SprdAnchorInf}) {
    CommonControl::SetSpreadStyle(*g);
    g->SetMaxCols(12);
    g->SetProtect(true);
  }
  SprdList->SetColHeaderRows(3);
  const struct {
    int col, row;
    const char* text;
  } heads[] = {{1, 1, "アンカータイプ\n呼び名"}, {2, 1, "本数\n(本/式)"}, {3, 2, "全長\n(ﾃﾝﾄﾞﾝ長)\n(m)"},
               {4, 2, "アンカー長\n(m)"},       {5, 2, "反力体等\n厚さ(m)"}, {6, 2, "削孔長\n(m)"},
               {7, 3, "粘性土・\n砂質土"},       {8, 3, "レキ質土"},          {9, 3, "玉石\n混り土"},
               {10, 3, "軟岩"},                  {11, 3, "硬岩"},             {12, 1, "備考"}};
  // row is the header row, 1 to 3, in which a heading starts; it then spans down to the third.
  // "本数" starts in row 1 and covers three rows, "全長" starts in row 2 and covers two, and the soil
  // names take row 3 alone. The rows left free above them hold the two group headings set below,
  // over columns 3 to 11 and 7 to 11.
  for (const auto& h : heads) {
    SprdList->SetText(h.col, sheet::kSpreadHeader + h.row - 1, h.text);
    if (h.row < 3) SprdList->AddCellSpan(h.col, sheet::kSpreadHeader + h.row - 1, 1, 4 - h.row);
  }
  SprdList->SetText(0, sheet::kSpreadHeader, "No");
  SprdList->AddCellSpan(0, sheet::kSpreadHeader, 1, 3);
  SprdList->SetText(3, sheet::kSpreadHeader, "アンカー1本当たり数量　(m/本)");
  SprdList->AddCellSpan(3, sheet::kSpreadHeader, 9, 1);
  SprdList->SetText(7, sheet::kSpreadHeader + 1, "削孔土質 (m)");
  SprdList->AddCellSpan(7, sheet::kSpreadHeader + 1, 5, 1);
  SprdList->SetRowHeight(sheet::kSpreadHeader, 12);
  SprdList->SetRowHeight(sheet::kSpreadHeader + 1, 12);
  SprdList->SetRowHeight(sheet::kSpreadHeader + 2, 34);
  // The merged row needs no headings of its own, because it has the same columns and widths as the
  // list. A change to the widths has to reach both grids, or the values no longer stand under
  // their headings.
  SprdAnchorInf->SetColHeadersShow(false);
  const double widths[12] = {14, 5, 7, 7, 6, 6, 6, 6, 6, 6, 6, 14};
  for (forms::Grid* g : {SprdList, SprdAnchorInf})
    for (int c = 1; c <= 12; ++c) g->SetColWidth(c, widths[c - 1]);
  SetFixedDialogStyle();
}

// Prepares one row before Fill writes into it. SetCol and SetRow choose the cell that the
// following setters act on, so they have to come first in each pass.
void DlgSuuryouTougou::SetRowFormat(forms::Grid& g, int row) {
  g.SetRowHeight(row, 12);
  for (int c = 1; c <= 12; ++c) {
    g.SetCol(c), g.SetRow(row);
    // The full length in column 3 arrives as finished text and therefore gets a text cell, but it
    // is aligned right like the numbers around it. Of the number cells, only the count in column 2
    // has no decimals.
    const bool text = c == 1 || c == 3 || c == 12;
    g.SetCellType(text ? sheet::CellTypeEdit : sheet::CellTypeFloat);
    if (!text) g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(c == 2 ? 0 : 1));
    g.SetTypeHAlign(c == 1 || c == 12 ? sheet::TypeHAlignLeft : sheet::TypeHAlignRight);
    g.SetTypeVAlign(sheet::TypeVAlignCenter);
    g.SetLock(true);  // nothing typed here is taken over
    // The computed cells in the colour of locked cells: pale yellow above,
    // pale green in the merged row.
    if (c == 3 || c == 4 || c == 6)
      g.SetBackColor(&g == SprdList ? sheet::RGB(255, 255, 221) : sheet::RGB(234, 254, 218));
  }
  // The line to the right of column 2 separates the count from the quantities per anchor.
  g.SetCellBorder(2, row, 2, row, sheet::kBorderRight, sheet::RGB(0, 0, 0), 1);
}

// Writes one anchor type into one row of either grid. The full length is not worked out here: the
// caller passes it as text, the same for all rows of the dialog.
void DlgSuuryouTougou::Fill(forms::Grid& g, int row, const CDataAncTyouItem& it, const std::string& zentyou) {
  using CheckControl::FormatUnlessUnset;
  SetRowFormat(g, row);
  g.SetText(1, row, it.AncName);
  g.SetText(2, row, FormatUnlessUnset(it.AncHonsuu, vb::kNotEnteredInt, "0"));
  g.SetText(3, row, zentyou);
  g.SetText(5, row, FormatUnlessUnset(it.HanPlateAtusa, vb::kNotEnteredDbl, "0.0"));
  bool any = false;
  double sum = 0;
  for (int i = 1; i <= 5; ++i) {
    const double v = it.SakukouAt(i);
    g.SetText(6 + i, row, FormatUnlessUnset(v, vb::kNotEnteredDbl, "0.0"));
    // The values are rounded to one decimal before they are added, so that the total agrees with
    // the figures on screen. With 1.24 and 2.34 the cells show 1.2 and 2.3 and the total 3.5,
    // where the raw sum 3.58 would show 3.6. any records that at least one soil length is entered;
    // otherwise columns 6 and 4 stay empty, even if a thickness is given.
    if (v != vb::kNotEnteredDbl) any = true, sum += vb::FormatRound(v, 1);
  }
  // The formulas of columns 6 and 4: the drilling total, plus the thickness.
  g.SetText(6, row, any ? vb::Format(sum, "0.0") : std::string());
  // An unset thickness counts as 0, so the anchor length then equals the drilling length. With a
  // total of 3.5 and a thickness of 0.34, column 4 shows 3.8.
  const double thick = it.HanPlateAtusa == vb::kNotEnteredDbl ? 0 : vb::FormatRound(it.HanPlateAtusa, 1);
  g.SetText(4, row, any ? vb::Format(sum + thick, "0.0") : std::string());
  g.SetText(12, row, it.Bikou);
}

// Only asks for confirmation: BaseList and Kekka are not changed, and carrying out the merge on
// true is left to the caller.
bool DlgSuuryouTougou::ShowForm(double, const std::string& Zentyou, const CDataAncTyouList& BaseList,
                                const CDataAncTyouItem& Kekka, QWidget* owner) {
  DlgSuuryouTougou d(owner);
  const CDataAncTyouList base = BaseList;  // the dialog's own copies
  const CDataAncTyouItem merged = Kekka;
  // Redrawing is held back while the rows are written and must be switched on again before the
  // dialog is shown. The rows have to exist before Fill formats them, hence SetMaxRows first;
  // items are counted from 1 like the grid rows.
  d.SprdList->SetReDraw(false);
  d.SprdList->SetMaxRows(base.count());
  for (int r = 1; r <= base.count(); ++r) d.Fill(*d.SprdList, r, *base.item(r), Zentyou);
  d.SprdList->SetReDraw(true);
  d.SprdAnchorInf->SetMaxRows(1);
  d.Fill(*d.SprdAnchorInf, 1, merged, Zentyou);
  forms::CenterOnOwner(&d, owner);
  return d.ShowModal() != 0;
}

// ------------------------------------------------------- the bulk naming

DlgSuuryouAncName::DlgSuuryouAncName(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgSuuryouAncName");
  setWindowTitle(Q("アンカータイプ呼び名の一括入力"));
  auto* v = new QVBoxLayout(this);
  auto* opts = new QHBoxLayout;
  // Both radio buttons have the dialog as parent, which makes them exclude each other without a
  // button group.
  Option[0] = new QRadioButton(Q("アンカー長"), this);
  Option[1] = new QRadioButton(Q("全長（テンドン長）"), this);
  Option[0]->setObjectName("Option_0");
  Option[1]->setObjectName("Option_1");
  opts->addWidget(Option[0]), opts->addWidget(Option[1]);
  v->addLayout(opts);
  auto* fr = new QGroupBox(Q("アンカータイプ呼び名"), this);
  auto* h = new QHBoxLayout(fr);
  LblLength = new QLabel(fr);
  LblLength->setObjectName("LblLength");
  txtAdd = new forms::TextBox(fr, "txtAdd");
  h->addWidget(LblLength), h->addWidget(new QLabel(Q("＋"), fr)), h->addWidget(txtAdd);
  v->addWidget(fr);
  OKButton = new forms::CommandButton(Q("一括入力"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  v->addLayout(Buttons({OKButton, CancelButton}));
  // Wide enough for the caption: the title bar would cut it short.
  v->addItem(new QSpacerItem(fontMetrics().horizontalAdvance(windowTitle()) + 140, 0, QSizePolicy::Fixed,
                             QSizePolicy::Minimum));
  // A change of choice fires toggled on both buttons, once with false and once with true. Only the
  // button switched on writes the label, so the order of the two signals does not matter.
  for (int i = 0; i < 2; ++i)
    connect(Option[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) LblLength->setText(Q(i == 0 ? "アンカー長" : "全長(テンドン長)"));
    });
  SetFixedDialogStyle();
}

// The dialog only collects the kind of length and the text to append; the names themselves are put
// together by the caller. Any type other than 0 selects the full length.
bool DlgSuuryouAncName::ShowForm(int16_t& type, std::string& add, QWidget* owner) {
  DlgSuuryouAncName d(owner);
  d.Option[type == 0 ? 0 : 1]->setChecked(true);
  d.LblLength->setText(Q(type == 0 ? "アンカー長" : "全長(テンドン長)"));
  d.txtAdd->SetText(Q(add));
  forms::CenterOnOwner(&d, owner);
  const bool ok = d.ShowModal() != 0;
  // The chosen option goes back to the caller on cancel as well, while add changes only after
  // "一括入力".
  type = d.Option[0]->isChecked() ? 0 : 1;
  if (ok) add = d.txtAdd->Text().toStdString();
  return ok;
}

// ------------------------------------------------------- explanations

void DlgSuuryouInfo::ShowForm(QWidget* owner) {
  // Explain receives the address of this local pixmap. That works because it copies nothing for
  // later and returns only after the dialog has closed.
  const QPixmap figure = AnchorLengthsFigure();
  Explain(owner, "DlgSuuryouInfo", "アンカー数量について",
          {"①数量の入力方法", "「本数」は、工事一式当たりのアンカー本数を入力して下さい。",
           "「反力体等厚さ」および「削孔土質」は、アンカー1本当たりの数量を入力して下さい。", "②算出式",
           "全長 ＝ アンカー長 ＋ 緊張余長", "アンカー長 ＝ 削孔長 ＋ 反力体等厚さ", "自由長 ＝ アンカー長 － アンカー体長",
           "削孔長 ＝ 各削孔土質の合計", "グラウト ＝ π × 削孔径² ÷ 4 × 削孔長 × (1 ＋ ロス率)"},
          &figure);
}

void DlgSuuryouLoss::ShowForm(QWidget* owner) {
  // The last two literals have no comma between them, so the compiler joins them into one
  // paragraph. A comma there would split the sentence over two labels.
  Explain(owner, "DlgSuuryouLoss", "ロス率について",
          {"国土交通省土木工事積算基準",
           "設計におけるロス率（K）は、2.2を標準とする。ただし、過去の実績や土質条件等により本係数を使用することが不合理で"
           "ある場合は、別途考慮する。"});
}

void DlgSuuryouIsetu::ShowForm(QWidget* owner) {
  Explain(owner, "DlgSuuryouIsetu", "移設工および足場工について",
          {"「ボーリングマシン移設」および「足場工」は、工事一式当たりの数量を入力して下さい。"});
}

// ---------------------------------------------------- the plate reference

DlgSuuryouPlateList::DlgSuuryouPlateList(int16_t kouzai, int16_t kouhou, int16_t kikaku, QWidget* owner)
    : forms::ModalDialog(owner), kouzai_(kouzai), kouhou_(kouhou), kikaku_(kikaku) {
  setObjectName("DlgSuuryouPlateList");
  setWindowTitle(Q("プレート規格の参照"));
  auto* v = new QVBoxLayout(this);
  LblKouhou = new QLabel(this);
  LblKouhou->setObjectName("LblKouhou");
  v->addWidget(LblKouhou);
  auto* h = new QHBoxLayout;
  CmbPlateType = new QComboBox(this);
  CmbPlateType->setObjectName("CmbPlateType");
  h->addWidget(new QLabel(Q("プレート種別　："), this)), h->addWidget(CmbPlateType, 1);
  v->addLayout(h);
  SprdKikaku = new forms::Grid(this);
  SprdKikaku->setObjectName("SprdKikaku");
  SprdKikaku->setMinimumSize(320, 260);
  CommonControl::SetSpreadStyle(*SprdKikaku);
  SprdKikaku->SetMaxCols(3);
  // The grid starts without rows; LoadPlateSizes sets their number from what it finds.
  SprdKikaku->SetMaxRows(0);
  SprdKikaku->SetText(1, 0, "呼び名");
  SprdKikaku->SetText(2, 0, "プレート辺長\n(mm)");
  SprdKikaku->SetText(3, 0, "プレート厚さ\n(mm)");
  SprdKikaku->SetRowHeight(0, 34);
  SprdKikaku->SetColWidth(1, 15.25);
  SprdKikaku->SetColWidth(2, 9.37);
  SprdKikaku->SetColWidth(3, 9.37);
  SprdKikaku->SetOperationMode(sheet::OperationModeSingle);
  v->addWidget(SprdKikaku);
  OKButton = new forms::CommandButton(Q("代入"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // activated fires only when the user picks an entry, not on setCurrentIndex. ShowForm therefore
  // has to load the sizes of the first type itself.
  connect(CmbPlateType, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { LoadPlateSizes(i); });
  v->addLayout(Buttons({OKButton, CancelButton}));
  SetFixedDialogStyle();
}

// Replaces the grid's content with the sizes for one entry of the plate type box, counted from 0.
// The connection is opened and closed within each call, so none is held while the dialog waits for
// the user.
void DlgSuuryouPlateList::LoadPlateSizes(int plateTypeIndex) {
  basDB::ConnectionPtr tendon;
  std::vector<suuryoucat::PlateRow> rows;
  if (basDB::OpenConnection(tendon, suuryoucat::AncDbPath("dbTENDON.mdb"))) {
    try {
      rows = suuryoucat::LoadPlateSizes(*tendon, kouzai_, kouhou_, kikaku_, plateTypeIndex);
    } catch (const vb::VbError& e) {
      forms::MsgBox(Q("『データベースに接続できませんでした。』" + e.Description()), forms::vbInformation, {}, this);
    }
  }
  basDB::CloseConnection(tendon);
  forms::Grid& g = *SprdKikaku;
  // If the database does not open or the query throws, rows is still empty and the grid is
  // cleared. Sizes of the plate type chosen before can then not be assigned under the new one.
  g.SetMaxRows(static_cast<int32_t>(rows.size()));
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
    const auto& r = rows[static_cast<size_t>(i - 1)];
    for (int c = 1; c <= 3; ++c) {
      g.SetCol(c), g.SetRow(i);
      g.SetCellType(sheet::CellTypeStaticText);
      g.SetTypeHAlign(c == 1 ? sheet::TypeHAlignLeft : sheet::TypeHAlignRight);
    }
    g.SetText(1, i, r.name);
    // A size of 0 is shown as an empty cell. OKButton_Click skips empty cells and leaves its
    // result at 0, so the value survives the way through the grid: side 200 with thickness 0 shows
    // "200" and a blank, and returns 200 and 0.
    g.SetText(2, i, r.side != 0 ? std::to_string(r.side) : std::string());
    g.SetText(3, i, r.thick != 0 ? std::to_string(r.thick) : std::string());
  }
}

void DlgSuuryouPlateList::OKButton_Click() {
  const int row = SprdKikaku->ActiveRow();
  // This also covers an empty grid, where MaxRows is 0 and no row can pass. The dialog then stays
  // open.
  if (row <= 0 || row > SprdKikaku->MaxRows()) {
    forms::MsgBox(Q("代入する規格を選択して下さい。"), forms::vbInformation, {}, this);
    return;
  }
  // ShowForm goes by this flag and not by the result of ShowModal, so it is set only once a valid
  // row is known.
  IsAssigned = true;
  const std::string side = SprdKikaku->GetText(2, row), thick = SprdKikaku->GetText(3, row);
  if (!side.empty() && vb::IsNumeric(side)) PlateSide = vb::CLng(vb::CDbl(side));
  if (!thick.empty() && vb::IsNumeric(thick)) PlateThick = vb::CLng(vb::CDbl(thick));
  accept();
}

bool DlgSuuryouPlateList::ShowForm(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t selectIndex,
                                   const std::string& label, int32_t& plateSide, int32_t& plateThick, QWidget* owner) {
  // Both results are cleared at the start, so after a cancel they are 0 and no longer hold what
  // the caller passed in.
  plateSide = plateThick = 0;
  DlgSuuryouPlateList d(kouzai, kouhou, kikaku, owner);
  basDB::ConnectionPtr name;
  // The plate types come from dbNAME, the sizes from dbTENDON. If the types cannot be read the
  // dialog still appears, but with an empty grid in which "代入" finds no row to take.
  if (basDB::OpenConnection(name, suuryoucat::AncDbPath("dbNAME.mdb"))) {
    d.LblKouhou->setText(Q(label));
    std::vector<std::string> types;
    try {
      types = suuryoucat::LoadPlateTypes(*name, kouzai, kouhou);
    } catch (const vb::VbError& e) {
      forms::MsgBox(Q("『データベースに接続できませんでした。』" + e.Description()), forms::vbInformation, {}, owner);
    }
    for (const auto& t : types) d.CmbPlateType->addItem(Q(t));
    // Without a plate type there is no size column to show.
    if (!types.empty()) {
      d.CmbPlateType->setCurrentIndex(0);
      d.LoadPlateSizes(0);
    }
    // Must follow LoadPlateSizes, which sets the number of rows. An index of 0 or one beyond the
    // list leaves the active cell as it is.
    if (selectIndex >= 1 && selectIndex <= d.SprdKikaku->MaxRows()) d.SprdKikaku->SetActiveCell(1, selectIndex);
  }
  basDB::CloseConnection(name);
  forms::CenterOnOwner(&d, owner);
  d.ShowModal();
  if (!d.IsAssigned) return false;
  plateSide = d.PlateSide;
  plateThick = d.PlateThick;
  return true;
}

}  // namespace suuryouwin
