/*
 * Searches anchor methods by ticked conditions and lets the user choose standards from the hits on
 * a second page. ShowForm runs the first search, restores the earlier choice and opens the window.
 * From then on a changed condition box stores the marks in the core, searches again and redraws
 * the hit grid. Both pages work on the list held by the core, so the next page shows the latest
 * hits. The loading_ flag must be set while boxes are filled by code, because their signals would
 * otherwise start searches.
 */
#include "anchor/selection/windows/frmSelectAnchorList.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <QtGui/QMouseEvent>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/selection/windows/DlgAncKensaku.h"
#include "anchor/selection/windows/SelectionWidgets.h"
#include "anchor/selection/windows/UserCtrlAncSelect.h"
#include "common/fileutil/PmFileUtil.h"
#include "common/fileutil/SorvantIni.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"

using selwin::Place;
using selwin::T;

namespace {

// Describes one condition group, with positions in twips. captions and places are read with the
// same index, so each caption needs its own place. The frame's position and the help button's are
// relative to Frame1, those in places to the group's frame.
struct GroupLayout {
  const char* frame;
  const char* caption;
  int left, top, width, height;
  const char* switchName;
  const char* switchCaption;
  const char* typeName;
  std::vector<const char*> captions;
  std::vector<std::pair<int, int>> places;
  int helpLeft, helpTop;  // -1: no help button
};

// BuildConditions reads this table with the group numbers of CDataCheck, so the entries must stay
// in the order of that enumeration and there must be one for each group.
const std::vector<GroupLayout>& Groups() {
  static const std::vector<GroupLayout> g = {
      {"Frame3", "引張材の構成", 240, 300, 2475, 1935, "ChkZairyou", "引張材での検討する", "ChkZairyouType",
       {"合成樹脂被覆", "シース材主体", "連続繊維補強材"}, {{960, 570}, {960, 900}, {540, 1320}}, 1470, 240},
      {"Frame2", "応力の伝達方式　", 2820, 300, 3045, 1935, "ChkKata", "伝達方式での検討する", "ChkKataType",
       {"引張力", "圧縮力", "圧縮力(荷重分散型)", "拡孔支圧型"}, {{1080, 540}, {1080, 855}, {1080, 1155}, {600, 1530}},
       4260, 240},
      {"Frame4", "定着機構", 5940, 300, 1635, 1455, "ChkTeityakugu", "定着機構", "ChkTeityakuguType",
       {"くさび", "ナット", "くさびナット"}, {{300, 360}, {300, 660}, {300, 990}}, 6810, 210},
      {"Frame5", "加工条件　", 8580, 390, 1725, 1125, "ChkKakou", "加工条件", "ChkKakouType", {"現場加工", "工場加工"},
       {{240, 360}, {240, 690}}, -1, -1},
      {"Frame6", "評定・審査機関　", 240, 2370, 3135, 1125, "ChkSyoumeisyo", "評定・審査機関", "ChkSyoumeisyoType",
       {"(財)砂防・地すべり技術センター", "(財)土木研究センター"}, {{300, 330}, {300, 660}}, 1620, 2310},
  };
  return g;
}

constexpr QRgb kKeyBlue = 0xFF0000FF;  // pure blue: left out when copied

// The character beside the study link (pose 0 standing, pose 1 pointing at
// the link, 87 x 93) and its balloon (144 x 41), each on pure blue.
QImage SourcePicture(int i) {
  const QSize size = i == 2 ? QSize(144, 41) : QSize(87, 93);
  QImage img(size, QImage::Format_RGB32);
  img.fill(kKeyBlue);
  // Antialiasing stays at its default, off. Smoothed edges would mix with the blue background, and
  // ComposeOver, which compares exact colours, would leave a bluish rim.
  QPainter p(&img);
  if (i == 2) {
    // A speech balloon whose tail points right, towards the character.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 255, 235));
    p.drawRoundedRect(QRectF(1, 1, 128, 38), 10, 10);
    const QPointF tail[] = {{127, 14}, {143, 20}, {127, 26}};
    // The tail is filled without a pen, which covers the body's right outline between y 14 and 26.
    // Only the two slanted edges are then drawn, so the tail opens into the body.
    p.setPen(Qt::NoPen);
    p.drawPolygon(tail, 3);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(127, 14), QPointF(143, 20));
    p.drawLine(QPointF(143, 20), QPointF(127, 26));
    return img;
  }
  const QPointF c(43.5, 34);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(70, 110, 180));  // body
  p.drawRoundedRect(QRectF(22, 58, 43, 32), 6, 6);
  p.setBrush(QColor(255, 224, 189));  // face
  p.drawEllipse(c, 22, 22);
  p.setBrush(QColor(250, 200, 0));  // helmet
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 * 16
  // gives the upper half, a dome.
  p.drawChord(QRectF(c.x() - 24, c.y() - 28, 48, 36), 0, 180 * 16);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(c.x() - 8, c.y() + 3), 2.5, 2.5);
  p.drawEllipse(QPointF(c.x() + 8, c.y() + 3), 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 224, 189), 5, Qt::SolidLine, Qt::RoundCap));
  if (i == 0) {
    p.drawArc(QRectF(c.x() - 8, c.y() + 5, 16, 10), 200 * 16, 140 * 16);  // a smile would be thin; arms down
    p.drawLine(QPointF(22, 64), QPointF(14, 84));
    p.drawLine(QPointF(65, 64), QPointF(73, 84));
  } else {
    p.drawLine(QPointF(22, 64), QPointF(8, 50));   // the arm raised towards the balloon
    p.drawLine(QPointF(65, 64), QPointF(78, 88));  // and down towards the link
  }
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  // Pose 0 gets a straight mouth. In pose 1 the arc starts at 200 degrees and spans 140, ending at
  // 340, so it follows the lower side of its ellipse as a smile.
  if (i == 0) p.drawLine(QPointF(c.x() - 5, c.y() + 12), QPointF(c.x() + 5, c.y() + 12));
  else p.drawArc(QRectF(c.x() - 7, c.y() + 6, 14, 10), 200 * 16, 140 * 16);
  return img;
}

// The source picture over the fill colour, its pure blue pixels left out.
QPixmap ComposeOver(const QImage& src, const QColor& fill) {
  QImage out(src.size(), QImage::Format_RGB32);
  const QRgb back = fill.rgb();
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    // The top byte is forced to FF before comparing, so that only the colour decides: 0x000000FF
    // and 0xFF0000FF both count as background, while 0xFF0001FF is kept.
    for (int x = 0; x < src.width(); ++x) d[x] = (s[x] | 0xFF000000) == kKeyBlue ? back : s[x];
  }
  return QPixmap::fromImage(out);
}

}  // namespace

frmSelectAnchorList::frmSelectAnchorList(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("frmSelectAnchorList"));
  setWindowTitle(QStringLiteral("アンカー工法検索"));
  SetFixedDialogStyle();
  setFixedSize(T(8145), T(8220));

  // This frame is the first page and the list control below the second. They cover nearly the same
  // area, and ChangePage shows one of them at a time.
  FrameJyouken = new QFrame(this);
  FrameJyouken->setObjectName(QStringLiteral("FrameJyouken"));
  Place(FrameJyouken, 60, 30, 8055, 7635);
  Frame1 = new QGroupBox(QStringLiteral("引張材の条件"), FrameJyouken);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Place(Frame1, 120, 210, 7755, 3795);
  BuildConditions();

  SprdKouhou = new forms::Grid(FrameJyouken);
  SprdKouhou->setObjectName(QStringLiteral("SprdKouhou"));
  Place(SprdKouhou, 120, 4140, 7755, 3075);
  SprdKouhou->SetMaxCols(2);
  SprdKouhou->SetMaxRows(0);
  SprdKouhou->SetColWidth(1, 16);
  SprdKouhou->SetColWidth(2, 41.13);
  SprdKouhou->SetRowHeight(sheet::kSpreadHeader, 15.68);
  SprdKouhou->SetText(1, sheet::kSpreadHeader, "鋼材名");
  SprdKouhou->SetText(2, sheet::kSpreadHeader, "工法名");

  Label2 = new QLabel(QStringLiteral("※　アンカー規格の決定は[次へ]ボタンを押すと選択できます。"), FrameJyouken);
  Label2->setObjectName(QStringLiteral("Label2"));
  Place(Label2, 150, 7320, 6225, 225);

  UserCtrlAncSelect_ = new UserCtrlAncSelect(this);
  Place(UserCtrlAncSelect_, 90, -30, 7850, 7605);
  // Hidden until the next button is pressed; it has no list before then.
  UserCtrlAncSelect_->hide();

  const char* backNext[] = {"<< 戻る", "次へ >>"};
  for (int i = 0; i < 2; ++i) {
    CmdBackNext[i] = new forms::CommandButton(QString::fromUtf8(backNext[i]), this,
                                              QStringLiteral("CmdBackNext(%1)").arg(i));
    Place(CmdBackNext[i], i == 0 ? 150 : 1680, 7710, 1425, 405);
    connect(CmdBackNext[i], &QPushButton::clicked, this, [this, i] { CmdBackNext_Click(i); });
  }
  CmdOK = new forms::CommandButton(QStringLiteral("決定"), this, QStringLiteral("CmdOK"));
  Place(CmdOK, 5100, 7740, 1215, 375);
  CmdCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CmdCancel"));
  Place(CmdCancel, 6510, 7740, 1215, 375);
  connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  // Cancelling leaves confirmed_ alone, so ShowForm returns without writing anything back.
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(UserCtrlAncSelect_, &UserCtrlAncSelect::ClickCheckMark, this, [this] { CheckOKEnabled(); });
  connect(UserCtrlAncSelect_, &UserCtrlAncSelect::ClickKaisetuButton, this,
          [this] { selwin::ShowClickedExplanation(*UserCtrlAncSelect_, this); });
}

frmSelectAnchorList::~frmSelectAnchorList() = default;

// Builds the contents of Frame1, which must exist already. The group boxes come from the Groups()
// table; the tree lines, the table button and the study link are placed by hand.
void frmSelectAnchorList::BuildConditions() {
  const auto& groups = Groups();
  // Counts the help buttons apart from the groups, since one group has none. The fifth group's
  // button thus lands in slot 3, though its name and its popup end in 5.
  int help = 0;
  for (int g = 0; g < CDataCheck::kGroups; ++g) {
    const GroupLayout& l = groups[static_cast<size_t>(g)];
    auto* f = new QGroupBox(QString::fromUtf8(l.caption), Frame1);
    f->setObjectName(QLatin1String(l.frame));
    Place(f, l.left, l.top, l.width, l.height);
    GroupFrame[g] = f;
    // The processing conditions are not shown; their marks still count.
    if (g == CDataCheck::GKakou) f->hide();
    SwitchBox[g] = new QCheckBox(QString::fromUtf8(l.switchCaption), f);
    SwitchBox[g]->setObjectName(QLatin1String(l.switchName));
    SwitchBox[g]->hide();
    // The first group's switch is not connected, as SetCheckGroup turns that group on whatever the
    // box says.
    if (g != CDataCheck::GZairyou)
      connect(SwitchBox[g], &QCheckBox::toggled, this, [this] {
        if (loading_) return;
        // The switches are stored before the search, so that it runs with the new state.
        SetCheckGroup();
        ReSearch();
      });
    for (size_t k = 0; k < l.captions.size(); ++k) {
      auto* b = new QCheckBox(QString::fromUtf8(l.captions[k]), f);
      b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(l.typeName)).arg(k));
      // up to the frame's inner edge: "圧縮力(荷重分散型)" needs all of it
      Place(b, l.places[k].first, l.places[k].second, l.width - l.places[k].first - 15, 270);
      // While loading, a search here would first copy all boxes into the conditions and so
      // overwrite the marks of groups not loaded yet.
      connect(b, &QCheckBox::toggled, this, [this] {
        if (!loading_) ReSearch();
      });
      TypeBox[g].push_back(b);
    }
    if (l.helpLeft >= 0) {
      auto* b = new forms::FlatButton(Frame1, QStringLiteral("PmFlatBtn%1").arg(g + 1));
      // The button is a child of Frame1 and is created after the group's frame, so it lies on top
      // of it, beside the caption.
      Place(b, l.helpLeft, l.helpTop, 600, 300);
      const QByteArray popup = QByteArray("frmHosokuAncSelect") + QByteArray::number(g + 1);
      // The popup name is captured by value; a pointer to its text would be invalid once the loop
      // has moved on.
      connect(b, &forms::FlatButton::Click, this, [this, popup] { HelpPopup::Show(popup.constData(), this); });
      PmFlatBtn[static_cast<size_t>(help++)] = b;
    }
  }
  // The tree lines of the first two groups.
  auto label = [](QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    Place(l, x, y, 900, 240);
  };
  label(GroupFrame[CDataCheck::GZairyou], QStringLiteral("Label1(1)"), QStringLiteral("PC鋼材"), 510, 360);
  label(GroupFrame[CDataCheck::GKata], QStringLiteral("Label1(0)"), QStringLiteral("摩擦型"), 600, 360);
  auto line = [](QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QFrame(parent);
    // The longer side decides the direction: 15 x 960 becomes a vertical line, 240 x 15 a
    // horizontal one.
    l->setFrameShape(w > h ? QFrame::HLine : QFrame::VLine);
    l->setStyleSheet(QStringLiteral("color: #808080"));
    Place(l, x, y, std::max(w, 15), std::max(h, 15));
  };
  line(GroupFrame[CDataCheck::GZairyou], 300, 480, 15, 960);
  line(GroupFrame[CDataCheck::GZairyou], 300, 1440, 240, 15);
  line(GroupFrame[CDataCheck::GZairyou], 600, 600, 15, 420);
  line(GroupFrame[CDataCheck::GZairyou], 600, 690, 360, 15);
  line(GroupFrame[CDataCheck::GZairyou], 600, 1020, 360, 15);
  line(GroupFrame[CDataCheck::GKata], 360, 480, 15, 1170);
  line(GroupFrame[CDataCheck::GKata], 360, 1650, 240, 15);
  line(GroupFrame[CDataCheck::GKata], 720, 600, 15, 690);
  for (int y : {660, 975, 1275}) line(GroupFrame[CDataCheck::GKata], 720, y, 360, 15);

  CmdJyoukenTable = new forms::CommandButton(QStringLiteral("検索条件一覧表"), Frame1, QStringLiteral("CmdJyoukenTable"));
  Place(CmdJyoukenTable, 3510, 3120, 1605, 375);
  connect(CmdJyoukenTable, &QPushButton::clicked, this, [this] { CmdJyoukenTable_Click(); });

  DestPictureBox = new QLabel(Frame1);
  DestPictureBox->setObjectName(QStringLiteral("DestPictureBox"));
  Place(DestPictureBox, 6150, 1860, 1260, 1440);
  DestPictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  DestPictureBox2 = new QLabel(Frame1);
  DestPictureBox2->setObjectName(QStringLiteral("DestPictureBox2"));
  Place(DestPictureBox2, 3840, 2340, 2160, 630);
  DestPictureBox2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // As a child of the balloon, the text appears and disappears with it and needs no handling of
  // its own.
  Label3 = new QLabel(QStringLiteral("アンカーについて勉強をしよう！！"), DestPictureBox2);
  Label3->setObjectName(QStringLiteral("Label3"));
  Place(Label3, 270, 120, 1395, 405);
  Label3->setAttribute(Qt::WA_TranslucentBackground);
  Label3->setWordWrap(true);
  DestPictureBox2->hide();
  // The source pictures are drawn once and kept, so that they can be composed again over another
  // background colour.
  for (int i = 0; i < 3; ++i) {
    ChaPictureBox[static_cast<size_t>(i)] = SourcePicture(i);
    MakeCharaPicture(i);
  }

  LblHpAddress = new QLabel(QStringLiteral("アンカーの勉強へ"), Frame1);
  LblHpAddress->setObjectName(QStringLiteral("LblHpAddress"));
  Place(LblHpAddress, 6090, 3330, 1365, 195);
  LblHpAddress->setStyleSheet(QStringLiteral("color: #0000FF"));
  LineHpAddress = new QFrame(Frame1);
  LineHpAddress->setObjectName(QStringLiteral("LineHpAddress"));
  LineHpAddress->setStyleSheet(QStringLiteral("background: #0000FF"));
  // The height is one pixel, not twips, while the width is the distance from 6060 to 7500 twips.
  LineHpAddress->setGeometry(selwin::T(6060), selwin::T(3510), selwin::T(7500 - 6060), 1);
  // The pointer and the underline follow the mouse over the link and the
  // frame's background.
  Frame1->setMouseTracking(true);
  LblHpAddress->setMouseTracking(true);
  // Both widgets are filtered: moves over the label start the hover effect, moves over the frame
  // end it.
  Frame1->installEventFilter(this);
  LblHpAddress->installEventFilter(this);
}

// Rebuilds one composed picture from its source. The palette colour is written into the pixels, so
// a changed palette has no effect until this runs again.
void frmSelectAnchorList::MakeCharaPicture(int i) {
  ChaMaskPictureBox[static_cast<size_t>(i)] =
      ComposeOver(ChaPictureBox[static_cast<size_t>(i)], palette().color(QPalette::Button));
  DestPictureBox->update();
}

// Shows the pointing pose and the balloon while the link is hovered, otherwise the standing pose
// alone. The pictures must have been composed by MakeCharaPicture before.
void frmSelectAnchorList::DrawChara(bool hover) {
  DestPictureBox->setAutoFillBackground(true);
  QPalette pal = DestPictureBox->palette();
  pal.setColor(QPalette::Window, Frame1->palette().color(QPalette::Window));
  DestPictureBox->setPalette(pal);
  if (hover) {
    DestPictureBox->setPixmap(ChaMaskPictureBox[1]);
    DestPictureBox2->setPixmap(ChaMaskPictureBox[2]);
    DestPictureBox2->show();
  } else {
    DestPictureBox->setPixmap(ChaMaskPictureBox[0]);
    DestPictureBox2->hide();
  }
  DestPictureBox->update();
}

void frmSelectAnchorList::SetLinkHover(bool on) {
  linkHover_ = on;
  DrawChara(on);
  LineHpAddress->setVisible(on);
  if (on && !mouseIcon_.pixmap().isNull()) setCursor(mouseIcon_);
  else unsetCursor();
}

bool frmSelectAnchorList::IsLinkHover() const { return linkHover_; }

void frmSelectAnchorList::LblHpAddress_Click() {
  if (studyPage_.empty()) return;
  CommonConst::OpenDocument(0, studyPage_);
  // The opened page usually covers this window, and then no mouse move arrives to end the hover
  // effect, so it is ended here.
  SetLinkHover(false);
}

bool frmSelectAnchorList::eventFilter(QObject* watched, QEvent* event) {
  // A disabled link neither reacts to the mouse nor opens anything.
  if (event->type() == QEvent::MouseMove && LblHpAddress->isEnabled()) {
    // The link's own move ends here: passed on, it would reach the frame
    // below and undo itself.
    if (watched == LblHpAddress) {
      SetLinkHover(true);
      return true;
    }
    if (watched == Frame1) SetLinkHover(false);
  } else if (watched == LblHpAddress && event->type() == QEvent::MouseButtonRelease && LblHpAddress->isEnabled()) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::LeftButton && LblHpAddress->rect().contains(m->position().toPoint())) LblHpAddress_Click();
  }
  return forms::ModalDialog::eventFilter(watched, event);
}

bool frmSelectAnchorList::ShowForm(db::Connection& cn, const std::shared_ptr<CSelectAncList>& list,
                                   int16_t& selectType, CDataCheck& conditions, const IdConvertor& conv,
                                   const std::vector<basSelectAnc::SelectKikaku>& chosen, QWidget* owner) {
  frmSelectAnchorList w(owner);
  w.cn_ = &cn;
  w.selectType_ = selectType;
  w.core_ = std::make_unique<frmSelectAnchorListCore>(cn, list, conditions);
  // Called directly and not through SearchReported, so a failed search throws to the caller before
  // any window appears.
  w.core_->Search();
  // Must follow the search: the earlier choice is ticked on the methods the search has put into
  // the list.
  basSelectAnc::CheckSelectedTypes(*list, conv, chosen);
  w.Form_Load();
  w.ShowModal();
  // Any close other than a confirmed one returns here, ahead of both write-backs, so selectType
  // keeps its value.
  if (!w.confirmed_) return false;
  selectType = w.selectType_;
  conditions.Copy(w.core_->Conditions());
  return true;
}

void frmSelectAnchorList::Form_Load() {
  CommonControl::SetSpreadStyle(*SprdKouhou);
  // Composed again with the palette valid now; the constructor may have used another one.
  for (int i = 0; i < 3; ++i) MakeCharaPicture(i);
  DrawChara(false);
  // The program folder's pointer; the default one when it cannot be read.
  mouseIcon_ = forms::PointerFromFile(QString::fromStdString(sys::NativePath(morlak::g.MainEXEPath + "Common\\ubi.ico")),
                                      QCursor(Qt::PointingHandCursor));
  // The maker's page for studying anchors is a setting: greyed without one,
  // as the program's other web pages are.
  studyPage_ = sorvantini::WebPage(morlak::g.MainEXEPath, kStudyPageKey);
  if (studyPage_.empty()) CommonControl::SetNotAvailable(LblHpAddress);
  else LblHpAddress->setToolTip(QString::fromStdString(studyPage_));
  // ChangePage and SetCheckData run under the flag, so that filling the boxes does not start a
  // search for each changed one. ShowForm has already searched.
  loading_ = true;
  ChangePage(0);
  SetCheckData();
  loading_ = false;
  // Has to wait until the flag is cleared, because it returns at once while loading.
  SetCheckGroup();
  DispKouhouList();
  CheckOKEnabled();
}

void frmSelectAnchorList::SetCheckData() {
  const CDataCheck& c = core_->Conditions();
  for (int g = 0; g < CDataCheck::kGroups; ++g) {
    const auto group = static_cast<CDataCheck::Group>(g);
    // The first group's switch box is skipped, as its state is not used anywhere.
    if (g != CDataCheck::GZairyou) SwitchBox[g]->setChecked(c.Switch(group));
    const std::vector<bool> marks = c.Marks(group);
    // Stops at the shorter of the two, so surplus marks are ignored and surplus boxes keep their
    // state.
    for (size_t k = 0; k < marks.size() && k < TypeBox[g].size(); ++k) TypeBox[g][k]->setChecked(marks[k]);
  }
}

// Copies the type boxes into the conditions. Disabled and hidden boxes are read too, so a group
// that is switched off keeps its marks. The switches are not stored here but in SetCheckGroup.
void frmSelectAnchorList::GetCheckData() {
  CDataCheck& c = core_->Conditions();
  for (int g = 0; g < CDataCheck::kGroups; ++g) {
    std::vector<bool> marks;
    for (QCheckBox* b : TypeBox[g]) marks.push_back(b->isChecked());
    c.SetMarks(static_cast<CDataCheck::Group>(g), marks);
  }
}

void frmSelectAnchorList::EnableType(int group, bool on) {
  for (QCheckBox* b : TypeBox[group]) b->setEnabled(on);
}

// Stores the group switches in the conditions and enables each group's boxes to match. The first
// group is always on.
void frmSelectAnchorList::SetCheckGroup() {
  if (loading_) return;
  CDataCheck& c = core_->Conditions();
  c.SetZairyou(true);
  EnableType(CDataCheck::GZairyou, true);
  // Starting at GKata covers the remaining groups only as long as GZairyou is the one group before
  // it.
  for (int g = CDataCheck::GKata; g < CDataCheck::kGroups; ++g) {
    const bool on = SwitchBox[g]->isChecked();
    c.SetSwitch(static_cast<CDataCheck::Group>(g), on);
    EnableType(g, on);
  }
  CheckOKEnabled();
}

// Searches with the stored conditions and reports a failure in a message. Both callers go on to
// redraw whatever the result.
bool frmSelectAnchorList::SearchReported() {
  try {
    core_->Search();
    return true;
  } catch (const std::exception& e) {
    // Emptied before the message, so that the hits of the previous search do not pass for the
    // result of this one.
    core_->List()->Clear();
    forms::MsgBox(QStringLiteral("アンカー工法を検索できませんでした。\r") + QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
    return false;
  }
}

void frmSelectAnchorList::ReSearch() {
  if (loading_) return;
  // The boxes are copied first, since the search reads the conditions and not the widgets.
  GetCheckData();
  SearchReported();
  DispKouhouList();
  CheckOKEnabled();
}

void frmSelectAnchorList::DispKouhouList() {
  SprdKouhou->SetReDraw(false);
  // Dropping all rows first removes those of the last search; the count then grows with each hit,
  // and no hits leave an empty grid.
  SprdKouhou->SetMaxRows(0);
  int32_t r = 0;
  for (const auto& row : core_->GridRows()) {
    ++r;
    SprdKouhou->SetMaxRows(r);
    SprdKouhou->SetRowHeight(r, 11.5);
    SprdKouhou->SetRow(r);
    for (int c : {1, 2}) {
      SprdKouhou->SetCol(c);
      SprdKouhou->SetCellType(sheet::CellTypeStaticText);
      SprdKouhou->SetTypeHAlign(sheet::TypeHAlignLeft);
      SprdKouhou->SetTypeVAlign(sheet::TypeVAlignCenter);
      // Only the narrow first column wraps; method names stay on one line.
      SprdKouhou->SetTypeTextWordWrap(c == 1);
    }
    // A row without a kind name leaves its first cell blank.
    if (!row.kindName.empty()) SprdKouhou->SetText(1, r, row.kindName);
    SprdKouhou->SetText(2, r, row.ancName);
  }
  SprdKouhou->SetReDraw(true);
}

// Page 1 is the list control; any other number shows the conditions. Exactly one of the two page
// buttons is enabled afterwards, so neither can lead past an end.
void frmSelectAnchorList::ChangePage(int page) {
  if (page == 1) {
    Place(UserCtrlAncSelect_, 90, -30, 7850, 7605);
    FrameJyouken->hide();
    UserCtrlAncSelect_->show();
    CmdBackNext[0]->setEnabled(true);
    CmdBackNext[1]->setEnabled(false);
  } else {
    Place(FrameJyouken, 60, 30, 8055, 7635);
    FrameJyouken->show();
    UserCtrlAncSelect_->hide();
    CmdBackNext[0]->setEnabled(false);
    CmdBackNext[1]->setEnabled(true);
  }
  CheckOKEnabled();
}

// The core does not exist until ShowForm creates it, and the button stays disabled as long as
// there is none.
void frmSelectAnchorList::CheckOKEnabled() { CmdOK->setEnabled(core_ && core_->OKEnabled()); }

void frmSelectAnchorList::CmdBackNext_Click(int index) {
  // Going back only switches the page; the list and its ticks are left as they are.
  if (index == 0) {
    ChangePage(0);
    return;
  }
  // List, mode and height are handed over before the page changes, because showing the control
  // already makes it draw from them.
  UserCtrlAncSelect_->SetAncSlectList(core_->List());
  UserCtrlAncSelect_->SetAncSelectType(selectType_);
  // The grid starts at 360 twips inside the control, so 7100 lets it end at 7460, within the
  // control's 7605; its own default height of 8655 would run past the bottom.
  UserCtrlAncSelect_->SetCtrlSizeHeight(7100);
  ChangePage(1);
  UserCtrlAncSelect_->Refresh();  // shows the ticks the list holds now
}

void frmSelectAnchorList::CmdOK_Click() {
  // Too many ticks keep the window open, with nothing confirmed.
  if (selwin::RefuseTooMany(core_->List()->CheckCNT(), this)) return;
  confirmed_ = true;
  // Done before the window closes, as ShowForm copies the conditions to the caller right after.
  GetCheckData();
  accept();
}

void frmSelectAnchorList::CmdJyoukenTable_Click() {
  // Without saved marks the current hits still hold, so no new search is made.
  if (!DlgAncKensaku::ShowForm(*cn_, this)) return;
  // Repeats the search with the conditions as stored; the boxes need no copying, because each
  // change to one has already stored them.
  SearchReported();
  DispKouhouList();
  CheckOKEnabled();
}
