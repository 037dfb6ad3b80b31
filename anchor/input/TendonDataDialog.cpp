#include "anchor/input/TendonDataDialog.h"

#include <algorithm>
#include <cmath>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/editors/TendonDataCore.h"
#include "anchor/input/CatalogueNameDialogs.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/input/TendonSubDialogs.h"
#include "anchor/input/tables/DrawCanvas.h"
#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

// The fibre tendon categories (codes 4 and 5) show no yield load.
bool ShowsYield(const basDB_TENDON::typTENDONREC& e) { return e.Key.intTdCode != 4 && e.Key.intTdCode != 5; }

using tendonspec::S;
constexpr int kCols = 11;
constexpr int32_t kGrey = 0xC0C0C0;
constexpr int32_t kLightGrey = 0xE0E0E0;
constexpr int32_t kLightYellow = 0xC0FFFF;
constexpr int32_t kWhite = 0xFFFFFF;

std::string Shown(double v) { return v == 0 ? std::string() : vb::CStr(v); }

using tablewidgets::Label;

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromUtf8(name));
  c->setGeometry(x, y, w, 24);
  return c;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
  auto* b = new forms::CommandButton(text, parent, QString::fromUtf8(name));
  b->setGeometry(x, y, w, 26);
  return b;
}

// The member's method-specific button: caption and dialog kind.
struct SubButton {
  int16_t code, meCode;
  const char* caption;
  int16_t kind;
};
constexpr SubButton kSubButtons[] = {
    {1, 6, "KTB設定...", 1},          {2, 1, "", 2},  // caption by steel type
    {1, 7, "SSL設定...", 3},          {1, 9, "SuperMC設定...", 4},
    {1, 15, "SSL設定...", 5},         {1, 16, "SSL設定...", 6},
    {1, 17, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ設定...", 7}, {1, 19, "先端固定長設定...", 8},
    {1, 20, "QSA設定...", 9},
};

}  // namespace

cdlgS1::cdlgS1(QWidget* owner) : TableDialog(owner, "cdlgS1", QString(), 820, 600) {
  dde_ = morlak::g.DDEswitch;
  Label(this, "Label1", QStringLiteral("鋼材名"), 12, 14);
  cboTendon = Combo(this, "cboTendon", 70, 10, 280);
  cmdEntry = Button(this, "cmdEntry", QStringLiteral("鋼材名の設定..."), 362, 9, 130);
  Frame1 = new QGroupBox(QStringLiteral("鋼材種別"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(12, 40, 796, 48);
  for (int s = 0; s < 7; ++s) {
    optType[static_cast<size_t>(s)] = new QRadioButton(QStringLiteral("種別%1").arg(s + 1), Frame1);
    optType[static_cast<size_t>(s)]->setObjectName(QString::fromStdString(tablewidgets::Indexed("optType", s)));
    optType[static_cast<size_t>(s)]->setGeometry(10 + s * 110, 18, 106, 22);
  }
  Label(this, "Label2(0)", QStringLiteral("プレート種別："), 12, 100);
  cboPlate = Combo(this, "cboPlate", 110, 96, 180);
  cmdPlateInf = Button(this, "cmdPlateInf", QStringLiteral("..."), 294, 95, 30);
  Label(this, "Label2(1)", QStringLiteral("ナット　種別："), 344, 100);
  cboNut = Combo(this, "cboNut", 442, 96, 180);
  cmdNutInf = Button(this, "cmdNutInf", QStringLiteral("..."), 626, 95, 30);
  cmdSub = Button(this, "cmdSub", QString(), 668, 95, 140);

  picPC = tablewidgets::Canvas(this, "picPC", 12, 128, 796, 26);
  imTxtTenLD = tablewidgets::Box(picPC, "imTxtTenLD", 60);
  imTxtSurLD = tablewidgets::Box(picPC, "imTxtSurLD", 60);
  picPC->InitMetrics();
  PlaceControl(picPC, imTxtTenLD, 27, 0);
  PlaceControl(picPC, imTxtSurLD, 48, 0);
  picPC->Figure = [this](basDraw::DrawSurface& s) {
    if (intCategoryCode_ != 1) return;  // only the strand category has per-strand loads
    tablewidgets::DrawText(s, 0, 0.2f, intSubDlgKind_ == 1 ? "PC鋼より線 1対あたり" : "PC鋼より線 1本あたり");
    tablewidgets::DrawText(s, 21, 0.2f, "Tus =");
    tablewidgets::DrawText(s, 35, 0.2f, basDraw::AlignText(0, unitText_, 5));
    tablewidgets::DrawText(s, 42, 0.2f, "Tys =");
    tablewidgets::DrawText(s, 56, 0.2f, basDraw::AlignText(0, unitText_, 5));
  };
  WireLoadBox(imTxtTenLD, true);
  WireLoadBox(imTxtSurLD, false);

  vaSpread1 = new forms::Grid(this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  CommonControl::SetSpreadStyle(*vaSpread1);
  vaSpread1->SetMaxCols(kCols);
  vaSpread1->SetMaxRows(tendonspec::kListRows);
  vaSpread1->SetRowHeight(-1, 10.9);
  vaSpread1->SetRowHeight(0, 26);
  const double widths[] = {0, 4, 14, 11, 10, 10, 6, 9, 9, 9, 10, 6};
  for (int c = 1; c <= kCols; ++c) vaSpread1->SetColWidth(c, widths[c]);
  vaSpread1->setGeometry(12, 160, 796, 330);
  // The designed cell types of the columns.
  auto column = [this](int c, int16_t type, int16_t decimals, double min, double max) {
    vaSpread1->SetCol(c);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCellType(type);
    if (type == sheet::CellTypeFloat) vaSpread1->SetTypeFloatDecimalPlaces(decimals);
    if (type == sheet::CellTypeFloat || type == sheet::CellTypeInteger) {
      vaSpread1->SetTypeFloatMin(min);
      vaSpread1->SetTypeFloatMax(max);
    }
  };
  column(1, sheet::CellTypeCheckBox, 0, 0, 0);
  column(2, sheet::CellTypeEdit, 0, 0, 0);
  column(3, sheet::CellTypeFloat, 1, 1.0, 999.9);
  column(4, sheet::CellTypeInteger, 0, 1, 999999);
  column(5, sheet::CellTypeInteger, 0, 1, 999999);
  column(6, sheet::CellTypeFloat, 0, 1, 9999);
  for (int c = 7; c <= 10; ++c) column(c, sheet::CellTypeInteger, 0, 1, 999);
  column(11, sheet::CellTypeFloat, 0, 1, 999);

  LblComment[0] = Label(this, "LblComment(0)",
                        QStringLiteral("見かけの周長は、日本アンカー協会の手引書の値を初期登録しています。"), 12, 496);
  LblComment[1] = Label(this, "LblComment(1)", QStringLiteral("（グラウンドアンカー設計・施工 手引書（案）H4.3）"), 28,
                        514);
  Label3[0] = Label(this, "Label3(0)", QStringLiteral("※プレート寸法（u,t,C）、ヘッド・ナット径（D2）は、"), 12, 536);
  Label3[1] = Label(this, "Label3(1)", QStringLiteral("現場打ち反力体で使用します。"), 28, 554);
  // The program's red help button, at the end of the note it explains.
  PmFlatBtn = new forms::FlatButton(this, QStringLiteral("PmFlatBtn"));
  PmFlatBtn->setGeometry(Label3[0]->x() + Label3[0]->sizeHint().width() + 8, 536, 40, 20);

  // Events.
  connect(cboTendon, &QComboBox::activated, this, [this](int p) { MemberSwitch(p); });
  for (int s = 0; s < 7; ++s)
    connect(optType[static_cast<size_t>(s)], &QRadioButton::toggled, this, [this, s](bool on) {
      if (on) SteelSwitch(s);
    });
  connect(cboPlate, &QComboBox::activated, this, [this](int i) {
    S().intPlateNo = S().intPlateMap[static_cast<size_t>(i) % 10];
    ShowPlate(S().intPlateNo);
  });
  connect(cboNut, &QComboBox::activated, this, [this](int i) {
    S().intNutNo = S().intNutMap[static_cast<size_t>(i) % 10];
    ShowNut(S().intNutNo);
  });
  connect(vaSpread1, &forms::Grid::Change, this, [this](int c, int r) {
    if (!filling_) GetCell(c, r);
  });
  // A perimeter the cell refuses is told as the perimeter's own check tells
  // it (item and bounds); the cell keeps the stored value.
  connect(vaSpread1, &forms::Grid::EntryRefused, this, [this](int c, int r, const QString& text, bool& handled) {
    if (c != 3 || r < 1 || r > tendonspec::kListRows) return;
    handled = tendonspec::PerimeterRefused(text.toStdString());
  });
  connect(vaSpread1, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    const int key = k.KeyCode;
    filling_ = true;  // the emptied cells are taken below, row by row
    CommonControl::SpreadDeleteKey(*vaSpread1, static_cast<int16_t>(key));
    filling_ = false;
    if (key == 46) GetAllCells();
  });
  connect(cmdSub, &QPushButton::clicked, this, [this] {
    if (intSubDlgKind_ == 2) {
      cdlgS1_SEEE d(this);
      d.ShowModal();
    } else if (intSubDlgKind_ == 1 || intSubDlgKind_ == 4) {
      cdlgS1_TaikataiLen d(this);
      d.ShowModal();
    } else if (intSubDlgKind_ == 3 || intSubDlgKind_ == 9) {
      int16_t result = 0;
      cdlgS1_SSLCE::ShowForm(intSubDlgKind_ == 3 ? 1 : 2, result, this);
    } else if (intSubDlgKind_ == 5 || intSubDlgKind_ == 6) {
      int16_t result = 0;
      cdlgS1_SSLMP::ShowForm(intSubDlgKind_ == 5 ? 0 : 1, result, this);
    } else if (intSubDlgKind_ == 7) {
      cdlgS1_RSI::ShowForm(optType[0]->isChecked(), this);
    } else if (intSubDlgKind_ == 8) {
      cdlgS1_Kusabi d(this);
      d.ShowModal();
    }
  });
  connect(cmdEntry, &QPushButton::clicked, this, [this] {
    cdlgS10 d(this);
    d.ShowModal();
  });
  for (auto [button, kind] : {std::pair{cmdPlateInf, int16_t{0}}, std::pair{cmdNutInf, int16_t{1}}})
    connect(button, &QPushButton::clicked, this, [this, kind = kind] {
      cdlgS12 d(kind, this);
      d.ShowModal();
    });
  connect(PmFlatBtn, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("DlgPlateNutComment", this); });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    if (dde_) morlak::g.DDEreturnText = "CANCELED";
  });

  // Loading.
  intUnit_ = morlak::g.pintUnit == 0 ? 0 : 1;
  S().intCurSteel = 0;
  intBusy_ = 1;
  setWindowTitle(QStringLiteral("テンドン規格－") + Q(tendonspec::CategoryRow().MT_MENAME));
  intCategoryCode_ = tendonspec::CategoryCode();

  FillTendonCombo(0);
  if (tag_ == QStringLiteral("ERR")) return;

  cmdEntry->setVisible(intCategoryCode_ == 9);
  SetUnit(intUnit_);
  const char* headers[] = {"", "対象", "呼び名", "見かけの周長\rU (mm)", "", "", "余長\r(mm)",
                           "ﾌﾟﾚｰﾄ辺長\ru (mm)", "ﾌﾟﾚｰﾄ厚さ\rt (mm)", "ﾌﾟﾚｰﾄ孔径\rC (mm)",
                           "ﾍｯﾄﾞ・ﾅｯﾄ径\rD2(mm)", "耐荷体\rN(個)"};
  for (int c = 1; c <= kCols; ++c)
    if (*headers[c]) vaSpread1->SetText(c, 0, headers[c]);
  if (intCategoryCode_ != 1) {
    imTxtTenLD->hide();
    imTxtSurLD->hide();
  }
  if (intCategoryCode_ == 4 || intCategoryCode_ == 5) {
    vaSpread1->SetCol(5);
    vaSpread1->SetRow(-1);
    vaSpread1->SetBackColor(kLightGrey);
  }
  intBusy_ = 0;
  if (dde_) ApplySelectionLook();
}

void cdlgS1::FillTendonCombo(int index) {
  tag_ = QStringLiteral("NoWrite");
  const bool any = tendonwin::FillMemberList(cboTendon, dde_);
  for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(vaSpread1),
                     static_cast<QWidget*>(cboPlate), static_cast<QWidget*>(cboNut),
                     static_cast<QWidget*>(cmdPlateInf), static_cast<QWidget*>(cmdNutInf),
                     static_cast<QWidget*>(OKButton)})
    w->setEnabled(any);
  cmdSub->setVisible(any);
  if (!any || index < 0 || index >= cboTendon->count()) index = 0;
  cboTendon->setCurrentIndex(index);
  MemberSwitch(index);
  if (tag_ != QStringLiteral("ERR")) tag_.clear();
}

void cdlgS1::FillPlateNutCombos() { FillPlateNut(); }

void cdlgS1::MemberSwitch(int p) {
  if (cboTendon->itemText(p) == QStringLiteral("(未登録)") || S().intMemberNum == 0) return;
  if (intBusy_ == 0 && tag_.isEmpty()) {
    if (intCategoryCode_ != 9) {
      if (p == intPrevIndex_) return;
      if (!CheckName()) {
        forms::MsgBox(QStringLiteral("呼び名を入力してください。"), forms::vbInformation, {}, this);
        cboTendon->setCurrentIndex(intPrevIndex_);
        return;
      }
    }
    if (!SaveOrFail()) return;
  }
  intPrevIndex_ = static_cast<int16_t>(p);
  intBusy_ = 1;
  tendonspec::SelectMember(static_cast<int16_t>(p));
  const basDB_TMST::typTMSTREC& m = tendonspec::MemberRow();
  tendonwin::ShowSteelTypeButtons(optType, intCategoryCode_ == 9);
  S().intCurSteel = 0;
  SetSubButton();
  const bool comment = m.MT_CODE == 1 && m.MT_MECODE == 1;
  LblComment[0]->setVisible(comment);
  LblComment[1]->setVisible(comment);
  const int32_t rows = vaSpread1->MaxRows();
  if (m.MT_CODE == 1) {
    picPC->setVisible(intSubDlgKind_ <= 2);
    imTxtTenLD->show();
    imTxtSurLD->show();
    picPC->update();
    const int16_t k = intSubDlgKind_;
    if (k == 1 || k == 3 || k == 4 || k == 5 || k == 6 || k == 8 || k == 9) {
      vaSpread1->SetColHiddenAt(3, true);
      vaSpread1->SetColHiddenAt(11, !(k == 1 || k == 4));
      vaSpread1->SetCol(3);
      vaSpread1->SetRow(1);
      vaSpread1->SetCol2(3);
      vaSpread1->SetRow2(rows);
      vaSpread1->SetBlockMode(true);
      vaSpread1->SetCellType(sheet::CellTypeStaticText);
      vaSpread1->SetBackColor(kGrey);
      vaSpread1->SetBlockMode(false);
      vaSpread1->SetCellBorder(3, 1, 3, rows, sheet::kBorderLeft | sheet::kBorderRight | sheet::kBorderTop |
                                                  sheet::kBorderBottom, 0, 1);
    } else {
      vaSpread1->SetColHiddenAt(3, false);
      vaSpread1->SetColHiddenAt(11, true);
      vaSpread1->ClearBlock(3, 1, 3, rows);
    }
  } else {
    vaSpread1->SetColHiddenAt(11, true);
  }
  if (!FillGrid()) {
    tag_ = QStringLiteral("ERR");
    return;
  }
  tendonspec::SelectSteel(S().intCurSteel);
  SetUnit(intUnit_);
  if (const int16_t n = tendonspec::ReadNames(); n != 0 && n != 1) {
    tag_ = QStringLiteral("ERR");
    return;
  }
  FillPlateNut();
  intBusy_ = 0;
}

void cdlgS1::SteelSwitch(int s) {
  if (intBusy_ == 0 && !SaveOrFail()) return;
  S().intCurSteel = static_cast<int16_t>(s);
  if (intBusy_ != 0) return;
  if (!FillGrid()) {
    tag_ = QStringLiteral("ERR");
    reject();
    return;
  }
  tendonspec::SelectSteel(static_cast<int16_t>(s));
  SetUnit(intUnit_);
  SelectListed(cboPlate, S().intPlateMap, S().intPlateNo, true);
  SelectListed(cboNut, S().intNutMap, S().intNutNo, false);
  if (tendonspec::MemberRow().MT_CODE == 2 && tendonspec::MemberRow().MT_MECODE == 1) SetSEEECaption();
}

// The listed item standing for `number` (item 0 when none does) selected,
// its sizes shown and its number taken.
void cdlgS1::SelectListed(QComboBox* box, const std::array<int16_t, 10>& map, int16_t number, bool plate) {
  int pos = 0;
  for (int i = 0; i < box->count() && i < 10; ++i)
    if (map[static_cast<size_t>(i)] == number) {
      pos = i;
      break;
    }
  box->setCurrentIndex(pos);
  const bool listed = box->itemText(pos) != QStringLiteral("(未登録)");
  int16_t& no = plate ? S().intPlateNo : S().intNutNo;
  no = listed ? map[static_cast<size_t>(pos)] : 0;
  if (plate) ShowPlate(no);
  else ShowNut(no);
}

void cdlgS1::FillPlateNut() {
  const tendonspec::NameList plates = tendonspec::PlateList(), nuts = tendonspec::NutList();
  for (auto [box, list] : {std::pair{cboPlate, &plates}, std::pair{cboNut, &nuts}}) {
    box->blockSignals(true);
    box->clear();
    for (const std::string& s : list->items) box->addItem(Q(s));
    box->blockSignals(false);
  }
  SelectListed(cboPlate, S().intPlateMap, S().intPlateNo, true);
  SelectListed(cboNut, S().intNutMap, S().intNutNo, false);
}

void cdlgS1::SetSubButton() {
  const basDB_TMST::typTMSTREC& m = tendonspec::MemberRow();
  intSubDlgKind_ = 0;
  for (const SubButton& b : kSubButtons)
    if (b.code == m.MT_CODE && b.meCode == m.MT_MECODE) {
      intSubDlgKind_ = b.kind;
      cmdSub->setText(QString::fromUtf8(b.caption));
    }
  if (intSubDlgKind_ == 2) SetSEEECaption();
  cmdSub->setVisible(intSubDlgKind_ != 0);
  cmdSub->setEnabled(!dde_);
}

void cdlgS1::SetSEEECaption() {
  const int16_t s = S().intCurSteel;
  cmdSub->setText(s == 2 || s == 3 ? QStringLiteral("アンカー体設定") : QStringLiteral("マンション長設定"));
}

bool cdlgS1::FillGrid() {
  filling_ = true;
  vaSpread1->SetReDraw(false);
  vaSpread1->ClearTextBlock(-1, -1, -1, -1);
  const int16_t n = tendonspec::ReadTendons();
  if (n > 0 && intCategoryCode_ != 9) vaSpread1->SetMaxRows(n);
  for (int i = 0; i < std::max<int>(n, 0); ++i) {
    const basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(i)];
    const int r = i + 1;
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetCellType(sheet::CellTypeCheckBox);
    vaSpread1->SetTypeCheckCenter(true);
    vaSpread1->SetBackColor(kWhite);
    vaSpread1->SetValue(e.strTdFlg == "1" ? "1" : "0");
    vaSpread1->SetText(2, r, vb::RTrim(e.strTdName));
    if (e.sngTdSyutyou != 0) vaSpread1->SetFloat(3, r, e.sngTdSyutyou);
    if (e.intTdRemain != 0) vaSpread1->SetFloat(6, r, e.intTdRemain);
  }
  vaSpread1->SetActiveCell(1, 1);
  vaSpread1->SetTopRow(1);
  vaSpread1->SetLeftCol(1);
  vaSpread1->SetReDraw(true);
  filling_ = false;
  return n >= 0;
}

void cdlgS1::SetUnit(int16_t unit) {
  intUnit_ = unit;
  unitText_ = unit == 0 ? "(kgf)" : "(N)";
  unitLimit_ = unit == 0 ? 999999 : 9999999;
  const int length = unit == 0 ? 6 : 7;
  const size_t u = static_cast<size_t>(unit);
  filling_ = true;
  if (intCategoryCode_ == 1) {
    if (intSubDlgKind_ != 3 && intSubDlgKind_ != 4) {
      imTxtTenLD->SetMaxLength(length);
      imTxtSurLD->SetMaxLength(length);
      imTxtTenLD->SetText(Q(Shown(S().lngTenLD[u])));
      imTxtSurLD->SetText(Q(Shown(S().lngSurLD[u])));
    }
    picPC->update();
  }
  vaSpread1->SetText(4, 0, "引張荷重\rTus " + unitText_);
  vaSpread1->SetText(5, 0, "降伏荷重\rTys " + unitText_);
  for (int r = 1; r <= vaSpread1->MaxRows() && r <= tendonspec::kListRows; ++r) {
    const basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(r - 1)];
    const bool named = !vb::RTrim(e.strTdName).empty();
    for (int c : {4, 5}) {
      if (c == 5 && !ShowsYield(e)) continue;
      vaSpread1->SetCol(c);
      vaSpread1->SetRow(r);
      vaSpread1->SetTypeIntegerMax(unitLimit_);
      const int32_t v = c == 4 ? e.lngTdTenLd[u] : e.lngTdSurLd[u];
      if (named && v != 0) vaSpread1->SetInteger(c, r, v);
    }
    if (named && e.intTdN != 0) vaSpread1->SetFloat(11, r, e.intTdN);
  }
  filling_ = false;
}

void cdlgS1::ShowPlate(int16_t p) {
  filling_ = true;
  vaSpread1->SetReDraw(false);
  for (int r = 1; r <= vaSpread1->MaxRows() && r <= tendonspec::kListRows; ++r) {
    const basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(r - 1)];
    if (vb::RTrim(e.strTdName).empty()) continue;
    const basDB_TENDON::typTENDONPLATE& k = e.usrTdPlate[static_cast<size_t>(p) % 10];
    vaSpread1->SetText(7, r, Shown(k.intTdPltLeg));
    vaSpread1->SetText(8, r, Shown(k.intTdPltThk));
    vaSpread1->SetText(9, r, Shown(std::nearbyint(k.sngTdPltH)));
  }
  vaSpread1->SetReDraw(true);
  filling_ = false;
}

void cdlgS1::ShowNut(int16_t n) {
  filling_ = true;
  for (int r = 1; r <= vaSpread1->MaxRows() && r <= tendonspec::kListRows; ++r) {
    const basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(r - 1)];
    if (!vb::RTrim(e.strTdName).empty())
      vaSpread1->SetText(10, r, Shown(std::nearbyint(e.usrTdPlate[static_cast<size_t>(n) % 10].sngTdNut)));
  }
  filling_ = false;
}

void cdlgS1::GetCell(int c, int r) {
  if (r < 1 || r > tendonspec::kListRows) return;
  basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(r - 1)];
  const bool hadName = !vb::RTrim(e.strTdName).empty();
  const std::string text = c == 1 ? vaSpread1->CellAt(1, r) ? vaSpread1->CellAt(1, r)->value : std::string()
                                  : vaSpread1->GetText(c, r);
  filling_ = true;
  if (!tendonspec::SetCell(c, r, text, intUnit_)) {
    vaSpread1->SetText(3, r, Shown(e.sngTdSyutyou));  // the refused perimeter comes back
  } else if (c == 1 && !hadName) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetValue("0");
  } else if (c == 2 && vb::RTrim(text).empty() && hadName) {
    vaSpread1->ClearTextBlock(1, r, kCols, r);
  } else if (c == 2 && !hadName && !vb::RTrim(text).empty()) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetValue("1");
  }
  filling_ = false;
}

void cdlgS1::GetAllCells() {
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r)
    for (int c = 1; c <= vaSpread1->MaxCols(); ++c) {
      // The yield column that is left empty for a tendon is not read back:
      // its empty cell would wipe the catalogue's yield loads.
      if (c == 5 && r <= tendonspec::kListRows && !ShowsYield(S().usrTendonList[static_cast<size_t>(r - 1)]))
        continue;
      GetCell(c, r);
    }
}

bool cdlgS1::CheckName() {
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r)
    if (CommonControl::GetSpreadText(*vaSpread1, 2, r).empty()) return false;
  return true;
}

void cdlgS1::WireLoadBox(forms::TextBox* box, bool tensile) {
  box->SetArrowKeysMoveFocus(true);
  connect(box, &forms::InputBoxBase::GotFocus, box, [box] { box->selectAll(); });
  connect(box, &forms::InputBoxBase::Validate, this, [this, box, tensile](bool& cancel) {
    std::array<int32_t, 2>& pair = tensile ? S().lngTenLD : S().lngSurLD;
    const size_t u = static_cast<size_t>(intUnit_);
    const std::string text = box->Text().toStdString();
    if (basAnchor::CheckInputValue(tensile ? "引張荷重" : "降伏荷重", text, 1.0f,
                                   static_cast<float>(unitLimit_), 1, "0") != 0) {
      box->SetText(Q(vb::Format(pair[u], "0")));
      cancel = true;
      return;
    }
    pair[u] = basAnchor::CLngBlank(text);
    box->SetText(vb::RTrim(text).empty() ? QString() : Q(vb::Format(pair[u], "0")));
  });
}

void cdlgS1::ApplySelectionLook() {
  picPC->hide();
  for (QWidget* w : {static_cast<QWidget*>(cboPlate), static_cast<QWidget*>(cmdPlateInf),
                     static_cast<QWidget*>(cboNut), static_cast<QWidget*>(cmdNutInf),
                     static_cast<QWidget*>(cmdSub), static_cast<QWidget*>(cmdEntry),
                     static_cast<QWidget*>(imTxtTenLD), static_cast<QWidget*>(imTxtSurLD)})
    w->setEnabled(false);
  vaSpread1->SetProtect(true);
  vaSpread1->SetCol(-1);
  vaSpread1->SetRow(-1);
  vaSpread1->SetLock(true);
  vaSpread1->MutableLook().lockBackColor = kLightYellow;
  morlak::g.DDEreturnText.clear();
  vaSpread1->SetColHiddenAt(1, true);
  vaSpread1->SetOperationMode(sheet::OperationModeSingle);
}

bool cdlgS1::SaveOrFail() {
  if (tendonspec::SaveAll()) return true;
  basAnchor::FatalErrorExit();
  reject();
  return false;
}

void cdlgS1::Reply() {
  const int16_t t = static_cast<int16_t>(vb::Val(
      tendonspec::MemberRow().MT_STA[static_cast<size_t>(S().intCurSteel) % 7].MT_SAKUF));
  if (t < 0 || t > 4) {
    forms::MsgBox(QStringLiteral("今選択したアンカーは登録できませんでした。"), forms::vbOKOnly, {}, this);
    morlak::g.DDEreturnText = "CANCELED";
    return;
  }
  tendonspec::ReplyInput in;
  in.member = cboTendon->currentText().toStdString();
  for (QRadioButton* b : optType)
    if (b->isChecked() && !optType[0]->isHidden()) in.steelCaption = b->text().toStdString();
  in.activeRow = vaSpread1->ActiveRow();
  in.name = vaSpread1->GetText(2, in.activeRow);
  in.perimeter = vaSpread1->GetText(3, in.activeRow);
  in.tensile = vaSpread1->GetText(4, in.activeRow);
  in.yield = vaSpread1->GetText(5, in.activeRow);
  in.perimeterHidden = vaSpread1->ColHidden(3);
  in.sakuType = t;
  morlak::g.DDEreturnText = tendonspec::ReplyText(in, S().usrTendonList);
}

bool cdlgS1::OnOK() {
  if (intCategoryCode_ != 9 && !CheckName()) {
    forms::MsgBox(QStringLiteral("呼び名を入力してください。"), forms::vbInformation, {}, this);
    return false;
  }
  if (dde_) Reply();
  else tendonspec::SaveAll();
  return true;
}

// ---------------------------------------------------------------- cdlgS1_SEEE

cdlgS1_SEEE::cdlgS1_SEEE(QWidget* owner)
    : TableDialog(owner, "cdlgS1_SEEE", QStringLiteral("詳細情報-アンカー体"), 520, 420) {
  tabsSoil = new forms::TabStrip(this, QStringLiteral("tabsSoil"));
  tabsSoil->AddTab(QStringLiteral("標準タイプ (拘束<大>)"));
  tabsSoil->AddTab(QStringLiteral("長尺タイプ (拘束<小>)"));
  tabsSoil->setGeometry(12, 8, 496, 26);
  vaSpread1 = new forms::Grid(this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  CommonControl::SetSpreadStyle(*vaSpread1);
  vaSpread1->SetMaxCols(5);
  vaSpread1->SetMaxRows(tendonspec::kListRows);
  vaSpread1->SetRowHeight(0, 24);
  const double widths[] = {0, 14, 10, 10, 10, 12};
  const char* headers[] = {"", "呼び名", "マンション\ra (mm)", "定着体\rb (mm)", "支圧部\rc (mm)", "計\ra+b+c=l(mm)"};
  const double max[] = {0, 0, 999, 9999, 99, 0};
  filling_ = true;
  for (int c = 1; c <= 5; ++c) {
    vaSpread1->SetColWidth(c, widths[c]);
    vaSpread1->SetText(c, 0, headers[c]);
    vaSpread1->SetCol(c);
    vaSpread1->SetRow(-1);
    if (c >= 2 && c <= 4) {
      vaSpread1->SetCellType(sheet::CellTypeInteger);
      vaSpread1->SetTypeIntegerMin(0);
      vaSpread1->SetTypeIntegerMax(static_cast<int32_t>(max[c]));
    } else if (c == 5) {
      vaSpread1->SetCellType(sheet::CellTypeStaticText);
      vaSpread1->SetTypeHAlign(sheet::TypeHAlignRight);
      vaSpread1->SetBackColor(kLightGrey);
    } else {
      vaSpread1->SetLock(true);
    }
  }
  int named = 0;
  for (int r = 1; r <= tendonspec::kListRows; ++r) {
    if (tendonspec::SeeeCore::Named(r)) {
      vaSpread1->SetText(1, r, vb::RTrim(S().usrTendonList[static_cast<size_t>(r - 1)].strTdName));
      ++named;
    } else {
      vaSpread1->SetCol(-1);
      vaSpread1->SetRow(r);
      vaSpread1->SetLock(true);
    }
  }
  vaSpread1->SetMaxRows(named);
  filling_ = false;
  vaSpread1->setGeometry(12, 40, 496, 320);
  tabsSoil->SetSelectedIndex(1);
  ShowType(1);
  connect(tabsSoil, &forms::TabStrip::Click, this, [this] { ShowType(static_cast<int16_t>(tabsSoil->SelectedIndex())); });
  connect(vaSpread1, &forms::Grid::Change, this, [this](int c, int r) {
    if (filling_) return;
    const std::string sum = core.Change(c, r, vaSpread1->GetText(c, r));
    if (c < 2 || c > 4) return;
    filling_ = true;
    vaSpread1->SetText(5, r, sum);
    filling_ = false;
  });
  if (tendonspec::SeeeCore::ManchetteOnly()) {
    tabsSoil->hide();
    vaSpread1->SetText(2, 0, "マンション長 (mm)");
    for (int c = 3; c <= 5; ++c) vaSpread1->SetColHiddenAt(c, true);
    vaSpread1->setGeometry(12, 20, 268, 320);
    const int top = vaSpread1->y() + vaSpread1->height() + 13;
    OKButton->move(80, top);
    CancelButton->move(180, top);
    setFixedSize(293, top + 66);
    setWindowTitle(QStringLiteral("詳細情報-マンション長"));
  }
}

void cdlgS1_SEEE::ShowType(int16_t type) {
  core.SetType(type);
  filling_ = true;
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r)
    if (tendonspec::SeeeCore::Named(r))
      for (int c = 2; c <= 5; ++c) vaSpread1->SetText(c, r, core.CellText(c, r));
  filling_ = false;
}

bool cdlgS1_SEEE::OnOK() {
  core.Ok();
  return true;
}

// ---------------------------------------------------------------- cdlgS1_TaikataiLen

cdlgS1_TaikataiLen::cdlgS1_TaikataiLen(QWidget* owner)
    : TableDialog(owner, "cdlgS1_TaikataiLen", QString(), 420, 150), core(tendonspec::MemberRow().MT_MECODE) {
  setWindowTitle(Q(core.Title()));
  const char* lines[] = {"耐荷体最小間隔　＝　　　　　　(m)", "耐荷体最大間隔　＝　　　　　　(m)"};
  std::array<forms::TextBox*, 2> boxes{};
  for (int i = 0; i < 2; ++i) {
    QLabel* l = Label(this, tablewidgets::Indexed("Label3", i).c_str(), QString::fromUtf8(lines[i]), 24, 22 + i * 34);
    const int x = l->x() + l->fontMetrics().horizontalAdvance(QStringLiteral("耐荷体最小間隔　＝")) + 6;
    boxes[static_cast<size_t>(i)] = tablewidgets::Box(this, i == 0 ? "imTxtMin" : "imTxtMax", 60);
    forms::TextBox* b = boxes[static_cast<size_t>(i)];
    b->move(x, l->y() - 3);
    b->SetArrowKeysMoveFocus(true);
    b->SetText(Q(core.BoxText(i)));
    connect(b, &forms::InputBoxBase::GotFocus, b, [b] {
      b->SetText(b->Text().trimmed());
      b->selectAll();
    });
    connect(b, &forms::InputBoxBase::Validate, this, [this, b, i](bool& cancel) {
      std::string shown;
      if (!core.Leave(i, b->Text().toStdString(), &shown)) cancel = true;
      b->SetText(Q(shown));
    });
  }
  imTxtMin = boxes[0];
  imTxtMax = boxes[1];
}

bool cdlgS1_TaikataiLen::OnOK() {
  if (core.Ok()) return true;
  if (core.Pair().sngMin > core.Pair().sngMax) imTxtMin->setFocus();
  return false;
}

namespace tendonwin {

int ShowSteelTypeButtons(std::array<QRadioButton*, 7>& buttons, bool keepSingle) {
  const basDB_TMST::typTMSTREC& m = tendonspec::MemberRow();
  int shown = 0;
  for (int s = 0; s < 7; ++s) {
    QRadioButton* b = buttons[static_cast<size_t>(s)];
    const std::string name = vb::RTrim(m.MT_STA[static_cast<size_t>(s)].MT_STANAME);
    b->setVisible(!name.empty());
    if (name.empty()) continue;
    b->setText(Q(name));
    ++shown;
    if (s == 0) b->setChecked(true);
  }
  if (!keepSingle && shown <= 1) buttons[0]->hide();
  return shown;
}

bool FillMemberList(QComboBox* box, bool ddeMode) {
  const std::vector<std::string> members = tendonspec::MemberList(ddeMode);
  box->clear();
  for (const std::string& m : members) box->addItem(Q(m));
  box->setCurrentIndex(0);
  box->setMaxVisibleItems(std::max(1, static_cast<int>(members.size())));
  return S().intMemberNum > 0;
}

bool OpenCategory(int16_t index) {
  morlak::g.pintMenuMethod = index;
  if (basAnchor::g.intMethodGroupNum == 0 && !basAnchor::LoadTmstMaster()) return false;
  return tendonspec::SetCategory(index);
}

}  // namespace tendonwin

namespace ancwindows {

void mnuSKikaku(int16_t index, QWidget* owner) { tendonwin::ShowCategoryEditor<cdlgS1>(index, owner); }

}  // namespace ancwindows
