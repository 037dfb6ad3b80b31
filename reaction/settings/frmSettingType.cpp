// The type choice, the design method, the structural model and the product panel.
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClickPicture.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/SettingDialogs.h"
#include "reaction/settings/core/ProductTexts.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/windows/EditorWindows.h"
#include "reaction/tables/windows/frmSettingProducts.h"

using vandra::g;

namespace {

// With a null parent, the button belongs to no window until a layout installed on a widget takes
// it in. Whoever passes null must therefore place the button later.
QRadioButton* SettingTypeRadio(QWidget* p, const QString& t, const QString& n) {
  auto* r = new QRadioButton(t, p);
  r->setObjectName(n);
  return r;
}

// The list order of ModelItems matters: the position picked in the combo is what ModelCombo_Click
// stores as the model number, so inserting an item shifts the meaning of stored numbers.
QComboBox* Combo(QWidget* p, const QString& name, int16_t type) {
  auto* c = new QComboBox(p);
  c->setObjectName(name);
  for (const std::string& s : hansetting::ModelItems(type)) c->addItem(Q(s));
  return c;
}

}  // namespace

// Builds the widgets only. Which frames show, and for which type, is settled later by the click
// handlers. Radios, combos and buttons that several rows share in code are made first without a
// parent, and get one when they are placed in a grid or box layout further down.
void frmSetting::BuildTypeTab(QWidget* page) {
  auto* lay = new QVBoxLayout(page);
  FrameHanType = new QGroupBox(QStringLiteral("反力体種別"), page);
  FrameHanType->setObjectName("FrameHanType");
  auto* ht = new QHBoxLayout(FrameHanType);
  // The first radio sits directly in FrameHanType and the other two in the maker box. Qt makes
  // radios exclusive only among siblings, so the button group is what ties the three together.
  auto* groups = new QButtonGroup(this);
  OptHanType[0] = SettingTypeRadio(FrameHanType, QStringLiteral("現場打ち製品（一般・メーカー）"), "OptHanType(0)");
  auto* maker = new QGroupBox(QStringLiteral("二次製品メーカー"), FrameHanType);
  auto* ml = new QHBoxLayout(maker);
  OptHanType[1] = SettingTypeRadio(maker, QStringLiteral("コンクリート製品"), "OptHanType(1)");
  OptHanType[2] = SettingTypeRadio(maker, QStringLiteral("鋼製・FRP製品"), "OptHanType(2)");
  ml->addWidget(OptHanType[1]);
  ml->addWidget(OptHanType[2]);
  ht->addWidget(OptHanType[0]);
  ht->addWidget(maker);
  for (int i = 0; i < 3; ++i) {
    groups->addButton(OptHanType[i]);
    // QRadioButton::clicked comes from a user's click and not from setChecked. That is why code in
    // this class that checks an option itself also calls the handler when it wants the handler's
    // effects.
    connect(OptHanType[i], &QRadioButton::clicked, this, [this, i] { OptHanType_Click(i); });
  }
  lay->addWidget(FrameHanType);

  // The array index is the type number held in work_.Type_Han, 0 to 24. All 25 buttons are placed
  // below: 0 to 5 and 24 in the first frame, the other 18 in the two product panels. A new type
  // needs a place there too, or its button stays without a parent.
  for (int i = 0; i < 25; ++i) {
    optHanSyubetu[i] = SettingTypeRadio(nullptr, {}, QString("optHanSyubetu(%1)").arg(i));
    optHanSyubetu[i]->setEnabled(hansetting::IsTypeSelectable(static_cast<int16_t>(i)));
    connect(optHanSyubetu[i], &QRadioButton::clicked, this, [this, i] { optHanSyubetu_Click(i); });
  }
  // Group 0.
  FrameType[0] = new QGroupBox(QStringLiteral("現場打ち製品"), page);
  FrameType[0]->setObjectName("FrameType(0)");
  auto* g0 = new QGridLayout(FrameType[0]);
  auto* ippan = new QGroupBox(QStringLiteral("一般工法"), FrameType[0]);
  auto* il = new QGridLayout(ippan);
  il->addWidget(hanform::Label(ippan, QStringLiteral("のり枠")), 0, 0);
  il->addWidget(optHanSyubetu[0], 0, 1);
  il->addWidget(optHanSyubetu[1], 0, 2);
  LblFukituke = hanform::Label(ippan, QStringLiteral("吹付材料"), "LblFukituke");
  CmbFukituke = new QComboBox(ippan);
  CmbFukituke->setObjectName("CmbFukituke");
  CmbFukituke->addItems({QStringLiteral("モルタル"), QStringLiteral("コンクリート")});
  il->addWidget(LblFukituke, 0, 3);
  il->addWidget(CmbFukituke, 0, 4);
  il->addWidget(hanform::Label(ippan, QStringLiteral("板")), 1, 0);
  il->addWidget(optHanSyubetu[2], 1, 1);
  il->addWidget(optHanSyubetu[3], 1, 2);
  il->addWidget(optHanSyubetu[4], 1, 3);
  auto* mk = new QGroupBox(QStringLiteral("メーカー工法"), FrameType[0]);
  auto* mkl = new QHBoxLayout(mk);
  mkl->addWidget(hanform::Label(mk, QStringLiteral("独立板")));
  mkl->addWidget(optHanSyubetu[5]);
  mkl->addWidget(optHanSyubetu[24]);
  FrameCalcType = new QGroupBox(QStringLiteral("のり枠の設計方法"), FrameType[0]);
  FrameCalcType->setObjectName("FrameCalcType");
  auto* cl = new QVBoxLayout(FrameCalcType);
  OptSyousaType[0] = SettingTypeRadio(FrameCalcType, QStringLiteral("限界状態設計法（性能照査型）"), "OptSyousaType(0)");
  OptSyousaType[1] = SettingTypeRadio(FrameCalcType, QStringLiteral("許容応力度法（仕様規定型）"), "OptSyousaType(1)");
  for (int i = 0; i < 2; ++i) {
    cl->addWidget(OptSyousaType[i]);
    // The index, 0 or 1, is the value stored in work_.WakuCalcType.
    connect(OptSyousaType[i], &QRadioButton::clicked, this, [this, i] { OptSyousaType_Click(i); });
  }
  g0->addWidget(ippan, 0, 0);
  g0->addWidget(mk, 1, 0);
  g0->addWidget(FrameCalcType, 0, 1, 2, 1);
  lay->addWidget(FrameType[0]);
  // These seven radios are spread over two group boxes, so they need one button group to exclude
  // each other.
  auto* g0group = new QButtonGroup(this);
  for (int t : {0, 1, 2, 3, 4, 5, 24}) g0group->addButton(optHanSyubetu[t]);

  // Groups 1 and 2.
  FrameType[1] = new QGroupBox(QStringLiteral("二次製品"), page);
  FrameType[1]->setObjectName("FrameType(1)");
  auto* f1l = new QVBoxLayout(FrameType[1]);
  cmbPC = Combo(nullptr, "cmbPC", 6);
  cmbPUC0 = Combo(nullptr, "cmbPUC(0)", 7);
  cmbFIT = Combo(nullptr, "cmbFIT", 8);
  cmbFFU = Combo(nullptr, "cmbFFU", 11);
  cmbKTB = Combo(nullptr, "cmbKTB", 12);
  cmbDCR = Combo(nullptr, "cmbDCR", 13);
  cmbACR = Combo(nullptr, "cmbACR", 14);
  cmbGET = Combo(nullptr, "cmbGET", 15);
  cmbKoala0 = Combo(nullptr, "cmbKoala(0)", 16);
  cmbRCC = Combo(nullptr, "cmbRCC", 17);
  cmbKIT = Combo(nullptr, "cmbKIT", 18);
  cmbDSC = Combo(nullptr, "cmbDSC", 19);
  CmbASRC = Combo(nullptr, "CmbASRC", 22);
  CmbESCON = Combo(nullptr, "CmbESCON", 23);
  CmdPC = new forms::CommandButton(QStringLiteral("詳細設定"), nullptr, "CmdPC");
  CmdPUC = new forms::CommandButton(QStringLiteral("詳細設定"), nullptr, "CmdPUC");
  CmdKoala = new forms::CommandButton(QStringLiteral("詳細設定"), nullptr, "CmdKoala");
  CmdAPL = new forms::CommandButton(QStringLiteral("詳細設定"), nullptr, "CmdAPL");
  // Single table that pairs a type number with its model combo. It drives both the signal
  // connections and the placing in the grid, so a combo left out of it would be neither connected
  // nor shown.
  const std::array<std::pair<int16_t, QComboBox*>, 14> combos{{{6, cmbPC}, {7, cmbPUC0}, {8, cmbFIT}, {11, cmbFFU},
      {12, cmbKTB}, {13, cmbDCR}, {14, cmbACR}, {15, cmbGET}, {16, cmbKoala0}, {17, cmbRCC}, {18, cmbKIT},
      {19, cmbDSC}, {22, CmbASRC}, {23, CmbESCON}}};
  // The signal activated is sent for a user's pick only, so setting a combo from code does not
  // write to the record. The type is copied into the lambda because combos and the loop variable
  // are gone by the time it runs.
  for (auto [type, c] : combos)
    connect(c, &QComboBox::activated, this, [this, type = type](int i) { ModelCombo_Click(type, i); });
  // Lays out one type per row: column 1 the radio, column 2 its model combo if it has one, column
  // 3 its detail button if it has one. Column 0 is left for the headings.
  auto cell = [&](QGridLayout* gl, int row, int type) {
    gl->addWidget(optHanSyubetu[type], row, 1);
    for (auto [t, c] : combos)
      if (t == type) gl->addWidget(c, row, 2);
    if (type == 6) gl->addWidget(CmdPC, row, 3);
    if (type == 7) gl->addWidget(CmdPUC, row, 3);
    if (type == 16) gl->addWidget(CmdKoala, row, 3);
    if (type == 20) gl->addWidget(CmdAPL, row, 3);
  };
  for (int n = 0; n < 2; ++n) {
    FrameTypeNiji[n] = new QWidget(FrameType[1]);
    FrameTypeNiji[n]->setObjectName(QString("FrameTypeNiji(%1)").arg(n));
    auto* gl = new QGridLayout(FrameTypeNiji[n]);
    // Each product panel has its own button group, so a choice in one does not clear the choice in
    // the other. OptHanType_Click does that by hand when the user changes panels.
    auto* grp = new QButtonGroup(this);
    int row = 0;
    auto heading = [&](const QString& t) { gl->addWidget(hanform::Label(FrameTypeNiji[n], t), row, 0); };
    const std::vector<std::pair<QString, std::vector<int>>> rows =
        n == 0 ? std::vector<std::pair<QString, std::vector<int>>>{{QStringLiteral(" RC製品"), {17, 22, 23}},
                                                                   {QStringLiteral(" PC製品"), {6, 7, 9, 10}},
                                                                   {QStringLiteral("SRC製品"), {19, 8}}}
               : std::vector<std::pair<QString, std::vector<int>>>{{QStringLiteral(" 鋼製"), {12, 13, 14, 15, 16, 18, 20, 21}},
                                                                   {QStringLiteral("FRP + 鋼製"), {11}}};
    // A heading does not advance the row, so it stands beside the first type under it. In the
    // first panel RC takes rows 0 to 2, the PC heading lands on row 3 with type 6, and the SRC
    // heading on row 7 with type 19.
    for (const auto& [head, types] : rows) {
      heading(head);
      for (int t : types) {
        cell(gl, row++, t);
        grp->addButton(optHanSyubetu[t]);
      }
    }
    f1l->addWidget(FrameTypeNiji[n]);
  }
  lay->addWidget(FrameType[1]);
  // Both the index and the shown text are stored before SetWakuzaiCaptions runs, so that it works
  // with the new material.
  connect(CmbFukituke, &QComboBox::activated, this, [this](int i) {
    work_.FukitukeZaiIndex = static_cast<int16_t>(i);
    work_.FukitukeZai = CmbFukituke->currentText().toStdString();
    SetWakuzaiCaptions();
  });
  // The products' cost details: copies of the fields, stored back after OK;
  // the Koala window writes the record itself.
  connect(CmdPC, &QPushButton::clicked, this, [this] {
    int16_t joint = work_.Type_PC[1];
    // The result -1 is the window's OK. With any other result the local copy is dropped and the
    // record keeps its value. Element 0 of Type_PC is the model chosen in the combo and is not
    // touched here.
    if (frmSettingPC::ShowForm(joint, this) == -1) work_.Type_PC[1] = joint;
  });
  connect(CmdPUC, &QPushButton::clicked, this, [this] {
    int16_t puc = work_.Type_PUC[1], joint = work_.Type_PUC[2];
    // Element 0 of Type_PUC belongs to the model combo, so only elements 1 and 2 go through the
    // window. Both are stored together or not at all.
    if (frmSettingPUC::ShowForm(puc, joint, this) == -1) {
      work_.Type_PUC[1] = puc;
      work_.Type_PUC[2] = joint;
    }
  });
  connect(CmdAPL, &QPushButton::clicked, this, [this] {
    bool sheet = work_.IsAPLSheetEsty != 0;
    if (frmSettingAPL::ShowForm(sheet, this) == -1) work_.IsAPLSheetEsty = vb::ToBool16(sheet);
  });
  connect(CmdKoala, &QPushButton::clicked, this, [this] { frmSettingKoala::ShowForm(work_, this); });

  // Description panels.
  GenbaFrame = new QGroupBox(page);
  GenbaFrame->setObjectName("GenbaFrame");
  auto* gl = new QVBoxLayout(GenbaFrame);
  gl->addWidget(hanform::Label(GenbaFrame, QStringLiteral("- 特長 -"), "Label37(1)"));
  // Of this label array only 1 and 6 are created here: 1 takes the description and 6,
  // right-aligned, its source. SetTokutyouGenba fills them.
  LblTokutyouGENBA[1] = hanform::Label(GenbaFrame, {}, "LblTokutyouGENBA(1)");
  LblTokutyouGENBA[6] = hanform::Label(GenbaFrame, {}, "LblTokutyouGENBA(6)");
  LblTokutyouGENBA[6]->setAlignment(Qt::AlignRight);
  gl->addWidget(LblTokutyouGENBA[1]);
  gl->addWidget(LblTokutyouGENBA[6]);
  lay->addWidget(GenbaFrame);
  NijiFrame = new QGroupBox(page);
  NijiFrame->setObjectName("NijiFrame");
  auto* nl = new QGridLayout(NijiFrame);
  PicFrame = new forms::PictureBox(NijiFrame, "PicFrame");
  // The fixed size bounds the product pictures, since SetNijiPicture shrinks larger ones to the
  // inner size of this box.
  PicFrame->setFixedSize(160, 120);
  SprdTypeTable = new forms::Grid(NijiFrame);
  SprdTypeTable->setObjectName("SprdTypeTable");
  SprdTypeTable->SetMaxCols(3);
  SprdTypeTable->SetMaxRows(4);
  SprdTypeTable->SetText(1, 0, "設計荷重(kN)");
  SprdTypeTable->SetText(2, 0, "製品厚さ(mm)");
  SprdTypeTable->SetText(3, 0, "参考重量(kg)");
  SprdTypeTable->SetColWidth(-1, 12);
  SprdTypeTable->SetColWidth(0, 16);
  SprdTypeTable->SetCol(-1);
  SprdTypeTable->SetRow(-1);
  SprdTypeTable->SetLock(true);
  SprdTypeTable->SetVisibleRows(4);
  // Wide enough for the sizes of every type it shows.
  for (int16_t t = 0; t <= 24; ++t) {
    SetTypeTable(t);
    for (int c = 0; c <= 3; ++c) SprdTypeTable->FitColToText(c);
  }
  nl->addWidget(PicFrame, 0, 0, 3, 1);
  nl->addWidget(SprdTypeTable, 0, 1, 1, 2);
  nl->addWidget(hanform::Label(NijiFrame, QStringLiteral("- 特長 -"), "Label37(0)"), 1, 1);
  auto* lines = new QVBoxLayout;
  // Labels count from 1 here, while the lines that SetTokutyou puts into them count from 0.
  for (int i = 1; i <= 5; ++i) {
    LblTokutyou[i] = hanform::Label(NijiFrame, {}, QString("LblTokutyou(%1)").arg(i));
    lines->addWidget(LblTokutyou[i]);
  }
  nl->addLayout(lines, 2, 1, 1, 2);
  CmdKikaku = new forms::CommandButton(QStringLiteral("規格一覧"), NijiFrame, "CmdKikaku");
  CmdKikaku->setStyleSheet("background: #c0ffc0;");
  connect(CmdKikaku, &QPushButton::clicked, this,
          [this] { mSubHanryoku::ShowNijiTable(work_.Type_Han, false, work_, work2_, this); });
  CmdContact = new forms::CommandButton(QStringLiteral("連絡先"), NijiFrame, "CmdContact");
  connect(CmdContact, &QPushButton::clicked, this, [this] { frmSettingContact::ShowForm(work_.Type_Han, this); });
  FrameTEMIRA = new QWidget(NijiFrame);
  FrameTEMIRA->setObjectName("FrameTEMIRA");
  auto* tl = new QHBoxLayout(FrameTEMIRA);
  // The link target is only a placeholder that makes the label clickable. The address opened is
  // the one SetHpAddress left in portal_, read at the time of the click.
  LblHpAddress = hanform::Label(FrameTEMIRA, QStringLiteral("<a href=\"#\">Temiraネットへ</a>"), "LblHpAddress");
  LblHpAddress->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  tl->addWidget(LblHpAddress);
  connect(LblHpAddress, &QLabel::linkActivated, this, [this] {
    // Only a web address of the settings goes to the browser.
    if (hansetting::IsWebAddress(portal_)) sys::ShellOpen(portal_);
  });
  auto* bl = new QHBoxLayout;
  bl->addWidget(CmdKikaku);
  bl->addWidget(CmdContact);
  bl->addWidget(FrameTEMIRA);
  bl->addStretch();
  nl->addLayout(bl, 3, 0, 1, 3);
  lay->addWidget(NijiFrame);
  lay->addStretch();
}

// Builds the same model and beam choice twice, once per tab page, with t = 0 for the first and t =
// 1 for the second. Both copies stand for the single pair work_.Kouzou and work_.Buntan, so the
// handlers must keep the two sets of radios in step.
void frmSetting::BuildModelTabs(QWidget* p1, QWidget* p2) {
  const QString cap0 = QStringLiteral("アンカー打設位置を支点とする方法"), cap1 = QStringLiteral("弾性床上の梁とする方法");
  for (int t = 0; t < 2; ++t) {
    auto* pageLay = new QVBoxLayout(t == 0 ? p1 : p2);
    auto* page = new QGroupBox(QStringLiteral("構造モデル"), t == 0 ? p1 : p2);
    page->setObjectName(QString("fraSetting(%1)").arg(t + 1));
    pageLay->addWidget(page);
    pageLay->addStretch();
    auto* lay = new QVBoxLayout(page);
    FrameKouzou[t] = new QGroupBox(page);
    FrameKouzou[t]->setObjectName(QString("FrameKouzou(%1)").arg(t));
    auto* gl = new QGridLayout(FrameKouzou[t]);
    std::array<QRadioButton*, 2>& opts = t == 0 ? optKouzou1 : optKouzou2;
    for (int i = 0; i < 2; ++i) {
      opts[i] = SettingTypeRadio(FrameKouzou[t], i == 0 ? cap0 : cap1, QString(t == 0 ? "optKouzou1(%1)" : "optKouzou2(%1)").arg(i));
      // Pictures are numbered t * 2 + i, so 0 and 1 lie on the first tab and 2 and 3 on the
      // second. An odd number is the elastic model on either tab; PicKouzou_Click and
      // ShowModelPictures rely on this.
      auto* pic = new ClickPicture(FrameKouzou[t], QString("PicKouzou(%1)").arg(t * 2 + i));
      pic->clicked = [this, k = t * 2 + i] { PicKouzou_Click(k); };
      pic->setFixedSize(220, 130);
      const hanpic::Kind k = t == 0 ? (i == 0 ? hanpic::kFrameSupports : hanpic::kFrameElastic)
                                    : (i == 0 ? hanpic::kFlatBlock : hanpic::kPlateElastic);
      pic->SetPicture(hanpic::Draw(k, pic->size()));
      PicKouzou[static_cast<size_t>(t * 2 + i)] = pic;
      gl->addWidget(opts[i], 0, i);
      gl->addWidget(pic, 1, i);
      connect(opts[i], &QRadioButton::clicked, this, [this, t, i] { optKouzou_Click(t, i); });
    }
    // The label shares grid cell 0, 0 with the first option. optHanSyubetu_Click shows one and
    // hides the other, so they do not overlap on screen.
    if (t == 1) {
      lblUniModel = hanform::Label(FrameKouzou[1], cap0, "lblUniModel");
      gl->addWidget(lblUniModel, 0, 0);
    }
    lay->addWidget(FrameKouzou[t]);
    fraKouzou[t] = new QGroupBox(QStringLiteral("計算する梁"), page);
    fraKouzou[t]->setObjectName(QString("fraKouzou(%1)").arg(t));
    auto* bl = new QHBoxLayout(fraKouzou[t]);
    std::array<QRadioButton*, 3>& b = t == 0 ? optKajuuBuntan1 : optKajuuBuntan2;
    const char* caps[] = {"縦・横", "縦のみ", "横のみ"};
    for (int i = 0; i < 3; ++i) {
      b[i] = SettingTypeRadio(fraKouzou[t], QString::fromUtf8(caps[i]), QString(t == 0 ? "optKajuuBuntan1(%1)" : "optKajuuBuntan2(%1)").arg(i));
      bl->addWidget(b[i]);
      // The same beam option is checked on the other tab. This causes no loop, because setChecked
      // does not send clicked.
      connect(b[i], &QRadioButton::clicked, this, [this, t, i] {
        SetCalcBeams(i);
        (t == 0 ? optKajuuBuntan2 : optKajuuBuntan1)[i]->setChecked(true);
      });
    }
    lay->addWidget(fraKouzou[t]);
  }
}

int16_t Group(int16_t t) { return hansetting::GetTypeGroup(t); }

// Central handler for a type: it updates the record, then brings the whole form in line with it.
// It is also called with the type already held, just to refresh the form; the first block is then
// skipped, so the model and the check positions stay as they are.
void frmSetting::optHanSyubetu_Click(int index) {
  const int16_t idx = static_cast<int16_t>(index);
  if (idx != work_.Type_Han) {
    if (idx == hantype::Universal) {
      work_.Type_SmaxSyousa = 1;
      work_.Type_MmaxSyousa = 1;
      // The old model has to be tested before Kouzou is overwritten on the next line. Only a
      // change away from the elastic model resets the beam choice; a choice made under the support
      // model is kept.
      if (work_.Kouzou == 1) work_.Buntan = 0;
      work_.Kouzou = 0;
      optKouzou2[0]->setChecked(true);
      optKouzou_Click(1, 0);
    } else {
      work_.Type_SmaxSyousa = 0;
      work_.Type_MmaxSyousa = 0;
      optKouzou1[work_.Kouzou == 1 ? 1 : 0]->setChecked(true);
      // work_.Type_Han still holds the previous type while optKouzou_Click runs. What that call
      // shows by type is therefore worked out again below, once the new type is stored.
      optKouzou_Click(0, work_.Kouzou);
    }
    optSmax[work_.Type_SmaxSyousa]->setChecked(true);
    // The input box is open only with option 0; with the other options the user cannot type a
    // position. The same goes for imnMmax below.
    hanform::SetControlEnabled(imnSmax, work_.Type_SmaxSyousa == 0);
    optMmax[work_.Type_MmaxSyousa]->setChecked(true);
    hanform::SetControlEnabled(imnMmax, work_.Type_MmaxSyousa == 0);
  }
  work_.Type_Han = idx;
  // Keeps the type as the latest of its group, so that OptHanType_Click can bring it back when the
  // user returns to that group.
  hansetting::RememberGroupType(lastGroupType_, idx);
  optHanSyubetu[idx]->setChecked(true);
  ShowMomentFrames();
  // The same condition stands in optKouzou_Click, for a change of model without a change of type.
  // Keep the two alike.
  fraK->setVisible(idx != 2 && idx != 3 && idx != 24 && work_.Kouzou == 0);
  // A name held in g.HanTypeNames goes before the built-in one, which serves only where that entry
  // is empty.
  work_.Han_Title = g.HanTypeNames[static_cast<size_t>(idx)].empty() ? HanTypeName(idx) : g.HanTypeNames[static_cast<size_t>(idx)];
  setWindowTitle(Q("反力体設定 - " + work_.Han_Title));
  // All product controls are disabled first, and the switch below enables those of the chosen
  // type. A new product control must be added in both places, or it stays enabled for other types.
  for (QWidget* w : std::initializer_list<QWidget*>{cmbPC, CmdPC, cmbPUC0, CmdPUC, cmbFIT, cmbFFU, cmbKTB, cmbDCR, cmbACR,
                                                    cmbKoala0, CmdKoala, cmbRCC, cmbKIT, cmbGET, cmbDSC, CmdAPL, CmbASRC,
                                                    CmbESCON})
    hanform::SetControlEnabled(w, false);
  // Undoes what type 24 hides further down. Without these calls, the options and the button would
  // stay hidden after leaving that type.
  optKouzou2[0]->show();
  optKouzou2[1]->show();
  PicKouzou[3]->show();
  lblUniModel->hide();
  CmdKikaku->show();
  ShowModelPictures(work_.Kouzou);
  // Types 0, 1 and 4 title the first tab's frame, and 2, 3 and 24 the second's. For other types
  // both titles stay as they were.
  switch (idx) {
    case 0: case 1: FrameKouzou[0]->setTitle(QStringLiteral("枠を梁のモデルとして検討")); break;
    case 4: FrameKouzou[0]->setTitle(QStringLiteral("板の中に仮想梁を想定するモデルとして検討")); break;
    case 2: case 24: FrameKouzou[1]->setTitle(QStringLiteral("板の中に仮想梁を想定するモデルとして検討")); break;
    case 3: FrameKouzou[1]->setTitle(QStringLiteral("十字ブロックを梁のモデルとして検討")); break;
    default: break;
  }
  if (idx == 24) {
    optKouzou2[0]->hide();
    optKouzou2[1]->hide();
    lblUniModel->show();
    PicKouzou[3]->hide();
    CmdKikaku->hide();
  }
  // The product's own controls.
  auto avail = [&](QWidget* w) { hanform::SetControlEnabled(w, true); };
  // Types 0 to 5, 9, 10, 21 and 24 have no case and end up with none of these controls enabled.
  switch (idx) {
    case 6: avail(cmbPC), avail(CmdPC); break;
    case 7: avail(cmbPUC0), avail(CmdPUC); break;
    case 8: avail(cmbFIT); break;
    case 11: avail(cmbFFU); break;
    case 12: avail(cmbKTB); break;
    case 13: avail(cmbDCR); break;
    case 14: avail(cmbACR); break;
    case 15: avail(cmbGET); break;
    case 16: avail(cmbKoala0), avail(CmdKoala); break;
    case 17: avail(cmbRCC); break;
    case 18: avail(cmbKIT); break;
    case 19: avail(cmbDSC); break;
    case 20: avail(CmdAPL); break;
    case 22: avail(CmbASRC); break;
    case 23: avail(CmbESCON); break;
    default: break;
  }
  LblFukituke->setEnabled(idx == 1);
  CmbFukituke->setEnabled(idx == 1);
  const bool frame = idx == 0 || idx == 1;
  FrameCalcType->setEnabled(frame);
  OptSyousaType[0]->setEnabled(frame);
  OptSyousaType[1]->setEnabled(frame);
  // The column and row select the cell that the lock and colour calls after them act on, so they
  // must come first.
  spdKyoyou->SetCol(4);
  spdKyoyou->SetRow(1);
  const bool punch = idx == 2 || idx == 4 || idx == 5 || idx == 24;
  spdKyoyou->SetLock(!punch);
  // For types outside the punch set, background and text get the same colour, which makes the
  // locked value unreadable without erasing it. It shows again when a type of the set is chosen.
  spdKyoyou->SetBackColor(punch ? 0xFFFFFF : static_cast<int32_t>(0x8000000Fu));
  spdKyoyou->SetForeColor(punch ? 0x000000 : static_cast<int32_t>(0x8000000Fu));
  ShowTypeFrames(Group(idx), idx);
  SetWakuzaiCaptions();
  if (idx <= 4 || idx == 24) {
    // Types 0, 1 and 3 give picture 1, types 2 and 4 picture 2, and type 24 picture 3. The product
    // types skip this and leave the last picture in place.
    const int img = (idx <= 1 || idx == 3) ? 1 : (idx == 24 ? 3 : 2);
    ShowImage(ImgSendanichi, hanpic::kCheckPosition, img);
  }
  ShowBuntanPicture();
  FrameSc->setVisible(idx != 5);
  for (QWidget* w : FrmSc) w->setVisible(idx != 5);
  SetUragomeData();
  ApplyTabs();
  // Each run ends on the first tab, also when the handler was called only to refresh.
  SSTab1->setCurrentIndex(0);
}

// Switches between the three groups and returns to the type last used in the chosen one. The first
// call swaps the frames while the old type is still held; optHanSyubetu_Click at the end repeats
// it with the final type.
void frmSetting::OptHanType_Click(int index) {
  ShowTypeFrames(static_cast<int16_t>(index), work_.Type_Han);
  if (index == 0) {
    // A held type from 0 to 4, or Universal, already belongs to this group and is kept. With type
    // 17 held, for example, the type becomes lastGroupType_[0].
    if (work_.Type_Han >= 5 && work_.Type_Han != hantype::Universal) work_.Type_Han = lastGroupType_[0];
  } else {
    // The two product groups share one frame: the other group's option last
    // shown is cleared.
    QRadioButton* other = optHanSyubetu[lastGroupType_[index == 1 ? 2 : 1]];
    if (QButtonGroup* grp = other->group()) {
      // An exclusive QButtonGroup does not let its checked button be unchecked, so the rule is
      // lifted for the one call and then restored.
      grp->setExclusive(false);
      other->setChecked(false);
      grp->setExclusive(true);
    } else {
      other->setChecked(false);
    }
    work_.Type_Han = lastGroupType_[index == 1 ? 1 : 2];
  }
  optHanSyubetu[work_.Type_Han]->setChecked(true);
  // Checking the radio from code sends no clicked signal, so the handler is called directly.
  optHanSyubetu_Click(work_.Type_Han);
  ShowBuntanPicture();
}

// Reuses the type handler with the held type, so that everything shown for it is worked out again
// after the method has been stored.
void frmSetting::OptSyousaType_Click(int index) {
  work_.WakuCalcType = static_cast<int16_t>(index);
  optHanSyubetu_Click(work_.Type_Han);
}

// Applies a model chosen on either tab to both. Choosing index 1 on tab 0 with Buntan at 2, for
// example, sets Buntan to 0, checks beam option 0 on both tabs, stores Kouzou as 1, checks
// optKouzou2[1] and hides both beam frames.
void frmSetting::optKouzou_Click(int tab, int index) {
  fraKouzou[tab]->setVisible(index == 0);
  // The elastic model offers no beam choice, so it goes back to 0, both directions. This must come
  // before Buntan is used as an index below.
  if (index == 1) work_.Buntan = 0;
  optKajuuBuntan1[work_.Buntan]->setChecked(true);
  optKajuuBuntan2[work_.Buntan]->setChecked(true);
  SetCalcBeams(work_.Buntan);
  // Stored before ShowMomentFrames, which reads the model from the record and not from the
  // argument.
  work_.Kouzou = static_cast<int16_t>(index);
  (tab == 0 ? optKouzou2 : optKouzou1)[index]->setChecked(true);
  fraKouzou[1 - tab]->setVisible(index == 0);
  fraK->setVisible(index == 0 && work_.Type_Han != 2 && work_.Type_Han != 3 && work_.Type_Han != 24);
  ShowMomentFrames();
  ShowModelPictures(static_cast<int16_t>(index));
  ApplyTabs();
}

void frmSetting::PicKouzou_Click(int index) {
  // Universal has only the support model, so its picture is not a choice.
  if (work_.Type_Han == hantype::Universal) return;
  // Pictures 1 and 3 mean model 1, pictures 0 and 2 model 0. The first tab's options are enough
  // for the rest, since optKouzou_Click passes the choice on to the second tab.
  const int16_t model = index == 1 || index == 3 ? 1 : 0;
  work_.Kouzou = model;
  // Choosing the option runs the model handler only when the model changes.
  if (optKouzou1[model]->isChecked()) return;
  optKouzou1[model]->setChecked(true);
  optKouzou_Click(0, model);
}

void frmSetting::ShowModelPictures(int16_t model) {
  // Universal counts as the support model here whatever number is passed in.
  const bool elastic = model != 0 && work_.Type_Han != hantype::Universal;
  for (int i = 0; i < 4; ++i) {
    // The pictures of the model in use stay normal and the others are greyed. With the elastic
    // model 1 and 3 are normal; otherwise 0 and 2 are.
    bool normal = (i % 2 == 1) == elastic;
    basPicGray::SetPictureGray(*PicKouzou[static_cast<size_t>(i)], *veil_, normal);
  }
}

// Shows at most one of the two moment frames: the first for the elastic model, the second for the
// support model and only for some types. It reads both type and model from the record, so they
// must be stored before the call.
void frmSetting::ShowMomentFrames() {
  const int16_t t = work_.Type_Han;
  if (work_.Kouzou == 1 && t != 24) {
    fraMmax[0]->show();
    fraMmax[1]->hide();
  } else {
    fraMmax[0]->hide();
    fraMmax[1]->setVisible(hancalc::IsHeibanUniversal(t) || t == 3);
  }
  // Type 24 has no third check position, and its second is measured by u instead of b.
  optSmax[2]->setVisible(t != 24);
  optMmax[2]->setVisible(t != 24);
  optSmax[1]->setText(t == 24 ? QStringLiteral("ｘ ＝ u/2") : QStringLiteral("ｘ ＝ b/2"));
  optMmax[1]->setText(t == 24 ? QStringLiteral("ｘ ＝ u/2") : QStringLiteral("ｘ ＝ b/2"));
}

void frmSetting::ShowLoadTabs(int16_t) { ApplyTabs(); }

// Picks the load-share picture from the type and the two flags Type_lh and Type_lw. Types not
// named here leave the pictures as they are.
void frmSetting::ShowBuntanPicture() {
  const int16_t t = work_.Type_Han;
  if (t == 0 || t == 1 || t == 4) {
    const int base = t == 4 ? 4 : 0;
    int n = 0;
    // The four cases amount to base + 4 - lh - 2 * lw. Type 4 with lh = 1 and lw = 0 gives 4 + 3 =
    // 7; type 0 with both at 1 gives 1. Flags with other values leave n at 0, and the old picture
    // stays.
    if (work_.Type_lh == 0 && work_.Type_lw == 0) n = base + 4;
    else if (work_.Type_lh == 1 && work_.Type_lw == 0) n = base + 3;
    else if (work_.Type_lh == 0 && work_.Type_lw == 1) n = base + 2;
    else if (work_.Type_lh == 1 && work_.Type_lw == 1) n = base + 1;
    if (n) ShowImage(PicBuntan[0], hanpic::kLoadShare, n);
  } else if (t == 2) {
    ShowImage(PicBuntan[1], hanpic::kPlateSupports, 2);
  } else if (t == 3) {
    ShowImage(PicBuntan[1], hanpic::kPlateSupports, 1);
  }
}

// Image n of a picture's list: drawn, and named for what reads it back.
void frmSetting::ShowImage(forms::PictureBox* pic, hanpic::Kind kind, int n) {
  pic->SetPicture(hanpic::Draw(kind, pic->size(), n));
  pic->setProperty("image", n);
}

// Group 0 has a frame of its own, while groups 1 and 2 share FrameType[1] and differ in the inner
// panel shown.
void frmSetting::ShowTypeFrames(int16_t group, int16_t type) {
  if (group == 0) {
    FrameType[0]->show();
    FrameType[1]->hide();
    // Types 5 and 24 are maker products listed in group 0, so they take the product panel instead
    // of the general description.
    const bool niji = type == 5 || type == 24;
    GenbaFrame->setVisible(!niji);
    NijiFrame->setVisible(niji);
  } else {
    FrameType[0]->hide();
    FrameType[1]->show();
    GenbaFrame->hide();
    NijiFrame->show();
    FrameTypeNiji[0]->setVisible(group == 1);
    FrameTypeNiji[1]->setVisible(group == 2);
  }
  ShowTypeOutline(type);
}

void frmSetting::ShowTypeOutline(int16_t type) {
  // Types 0 to 4 use only the general description. The product panel keeps its old contents, which
  // is harmless because ShowTypeFrames hides it for them.
  if (type < 5) {
    SetTokutyouGenba(type);
    return;
  }
  NijiFrame->setTitle(QStringLiteral("概要 (") + optHanSyubetu[type]->text() + ")");
  SetTypeTable(type);
  SetTokutyou(type);
  SetHpAddress(type);
}

void frmSetting::SetTokutyouGenba(int16_t type) {
  const hansetting::GenbaFeature f = hansetting::GenbaFeatures(type);
  // The texts may hold carriage returns as line breaks; they become line feeds for the label.
  LblTokutyouGENBA[1]->setText(Q(f.text).replace('\r', '\n'));
  LblTokutyouGENBA[6]->setText(Q(f.source));
}

void frmSetting::SetTypeTable(int16_t type) {
  const auto rows = hansetting::TypeTable(type);
  for (int r = 1; r <= 4; ++r) {
    // Grid row 0 holds the column titles, so data row r comes from element r - 1. SetText takes
    // the column before the row.
    const hansetting::SizeRow& s = rows[static_cast<size_t>(r - 1)];
    SprdTypeTable->SetText(0, r, s.header);
    SprdTypeTable->SetText(1, r, s.load);
    SprdTypeTable->SetText(2, r, s.thickness);
    SprdTypeTable->SetText(3, r, s.weight);
  }
}

void frmSetting::SetTokutyou(int16_t type) {
  const auto lines = hansetting::FeatureLines(type);
  for (int i = 1; i <= 4; ++i) LblTokutyou[i]->setText(Q(lines[static_cast<size_t>(i - 1)]));
  LblTokutyou[5]->clear();
  // The value -1 stands for a type without a model, such as 9, 10, 20 or 21. The other cases read
  // the combos as they stand, so these must show the record's models before this runs.
  int16_t model = -1;
  switch (type) {
    case 6: model = static_cast<int16_t>(cmbPC->currentIndex()); break;
    case 7: model = static_cast<int16_t>(cmbPUC0->currentIndex()); break;
    case 8: model = static_cast<int16_t>(cmbFIT->currentIndex()); break;
    // This type's model is numbered from 1, unlike the combo's index, so it is taken from the
    // record.
    case 11: model = work_.Type_FFU; break;
    case 12: model = static_cast<int16_t>(cmbKTB->currentIndex()); break;
    case 13: model = static_cast<int16_t>(cmbDCR->currentIndex()); break;
    case 14: model = static_cast<int16_t>(cmbACR->currentIndex()); break;
    case 15: model = static_cast<int16_t>(cmbGET->currentIndex()); break;
    case 16: model = static_cast<int16_t>(cmbKoala0->currentIndex()); break;
    case 17: model = static_cast<int16_t>(cmbRCC->currentIndex()); break;
    case 18: model = static_cast<int16_t>(cmbKIT->currentIndex()); break;
    case 19: model = static_cast<int16_t>(cmbDSC->currentIndex()); break;
    case 22: model = static_cast<int16_t>(CmbASRC->currentIndex()); break;
    case 23: model = static_cast<int16_t>(CmbESCON->currentIndex()); break;
    default: break;
  }
  SetNijiPicture(type, model);
}

void frmSetting::SetNijiPicture(int16_t type, int16_t model) {
  const std::string file = hansetting::NijiPictureFile(type, model);
  // The file name is kept as a property even when it is empty or the picture cannot be loaded.
  PicFrame->setProperty("file", Q(file));
  QPixmap pic;
  if (!file.empty()) pic.load(Q(sys::NativePath(g.DataPath + "BMP\\" + file)));
  // A picture larger than the box is shown whole, made smaller.
  const QSize room = PicFrame->InnerSize();
  // Smaller pictures are not enlarged. If the room were 160 by 120, a 400 by 200 picture would be
  // scaled by 0.4 to 160 by 80.
  if (!pic.isNull() && (pic.width() > room.width() || pic.height() > room.height()))
    pic = pic.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Without a file, or after a failed load, the pixmap is null. It is still set, so the previous
  // product's picture does not stay on show.
  PicFrame->SetPicture(pic);
}

void frmSetting::SetHpAddress(int16_t type) {
  // Cleared first, so a type without a page cannot keep the address of the one before it.
  portal_.clear();
  if (hansetting::HasPortalPage(type)) {
    // The page of each product is a setting of the data folder.
    const std::string ini = sys::NativePath(g.DataPath + "Temira.ini");
    // The key is made from the type number, so type 13 reads Type13. An entry that is not a web
    // address leaves portal_ empty, and the link is then hidden.
    std::string a = profile::GetPrivateProfileString("Temira", "Type" + std::to_string(type), "", 256, ini);
    if (hansetting::IsWebAddress(a)) portal_ = a;
  }
  FrameTEMIRA->setVisible(!portal_.empty());
}

// Stores the model under the field of its type and changes the picture. Only the combo of the
// chosen type is enabled, so the picture shown belongs to the type in use.
void frmSetting::ModelCombo_Click(int16_t type, int index) {
  const int16_t i = static_cast<int16_t>(index);
  int16_t model = i;
  switch (type) {
    // Only element 0 is the model. The same holds for Type_PUC; the other elements come from the
    // detail windows.
    case 6: work_.Type_PC[0] = i; break;
    case 7: work_.Type_PUC[0] = i; break;
    case 8: work_.Type_FIT = i; break;
    // Stored one higher than the index, so the first item gives 1. The picture must be looked up
    // with this number too, hence the change to model.
    case 11: work_.Type_FFU = model = static_cast<int16_t>(i + 1); break;
    case 12: work_.Type_KTB = i; break;
    case 13: work_.Type_DCR = i; break;
    case 14: work_.Type_ACR = i; break;
    case 15: work_.Type_GET = i; break;
    case 16: work_.Type_KAL[0] = i; break;
    case 17: work_.Type_RCC = i; break;
    case 18: work_.Type_KIT = i; break;
    case 19: work_.Type_DSC = i; break;
    // Types 22 and 23 keep their models in the second record, work2_, not in work_.
    case 22: work2_.Type_ASRC = i; break;
    case 23: work2_.Type_ESCON = i; break;
    default: break;
  }
  SetNijiPicture(type, model);
}
