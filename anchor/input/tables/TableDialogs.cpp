#include "anchor/input/tables/TableDialogs.h"

#include <algorithm>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/draw/basDraw.h"
#include "anchor/input/tables/DrawCanvas.h"
#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"

using namespace tablewidgets;

// ---------------------------------------------------------------- frame

TableDialog::TableDialog(QWidget* owner, const char* name, const QString& caption, int w, int h)
    : forms::ModalDialog(owner) {
  setObjectName(QLatin1String(name));
  setWindowTitle(caption);
  SetFixedDialogStyle();
  setFixedSize(w, h);
  OKButton = new forms::CommandButton(QStringLiteral("OK"), this, QStringLiteral("OKButton"));
  OKButton->setGeometry(w - 216, h - 40, 100, 28);
  CancelButton = new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CancelButton"));
  CancelButton->setGeometry(w - 108, h - 40, 100, 28);
  connect(OKButton, &QPushButton::clicked, this, [this] {
    if (!OnOK()) return;
    accepted_ = true;
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

// ---------------------------------------------------------------- cdlgS33

cdlgS33::cdlgS33(int16_t mode, typANCINF* anc, QWidget* owner)
    : TableDialog(owner, "cdlgS33", QStringLiteral("設計安全率"), 470, 300),
      core(mode, basAncIni::g.usrSK3, anc ? anc->usrCond[0].sngDSafetyFac : 0.f),
      anc_(anc) {
  picArea = Canvas(this, "picArea", 0, 0, width(), height() - 48);
  sprValue = MakeGrid(this, "sprValue", 16, 12, 6, 3);
  sprValue->SetColWidth(1, 7);
  sprValue->SetColWidth(2, 9);
  sprValue->SetColWidth(3, 7);
  for (int c : {4, 6}) sprValue->SetColWidth(c, 7);
  sprValue->SetColWidth(5, 3);
  filling_ = true;
  sprValue->SetText(1, sheet::kSpreadHeader, "　　");
  sprValue->AddCellSpan(1, sheet::kSpreadHeader, 3, 1);
  sprValue->SetText(4, sheet::kSpreadHeader, "安全率");
  sprValue->AddCellSpan(4, sheet::kSpreadHeader, 3, 1);
  StaticCell(*sprValue, 1, 1, "ランクB");
  sprValue->AddCellSpan(1, 1, 2, 1);
  StaticCell(*sprValue, 1, 2, "ランクA");
  sprValue->AddCellSpan(1, 2, 1, 2);
  StaticCell(*sprValue, 2, 2, "(常時)");
  StaticCell(*sprValue, 2, 3, "(地震時)");
  for (int r = 1; r <= 3; ++r) StaticCell(*sprValue, 3, r, " Tug /");
  StaticCell(*sprValue, 5, 1, "");
  sprValue->AddCellSpan(5, 1, 2, 1);
  StaticCell(*sprValue, 5, 2, "");
  sprValue->AddCellSpan(5, 2, 2, 1);
  StaticCell(*sprValue, 5, 3, "～");
  for (auto [c, r] : {std::pair{4, 1}, {4, 2}, {4, 3}, {6, 3}}) {
    FloatCell(*sprValue, c, r, 1, 0.1, 9.9);
    sprValue->SetFloat(c, r, core.CellValue(c, r));
  }
  filling_ = false;
  sprValue->SetActiveCell(4, 1);
  FitGrid(*sprValue);

  const typSK3 t = core.Work();
  imTxtValue = Box(this, "imTxtValue", 90);
  picArea->Figure = [this, t](basDraw::DrawSurface& s) {
    DrawText(s, 2.0f, 6.5f, "参考文献：");
    DrawText(s, 12.0f, 6.5f, t.strBunken);
    DrawText(s, 27.0f, 7.5f, t.strHan);
    if (core.Mode() == tablecore::kAssign) DrawText(s, 4.0f, 8.2f, "Fs ＝");
  };
  if (core.Mode() == tablecore::kEdit) {
    imTxtValue->hide();
    OKButton->setText(QStringLiteral("OK"));
    connect(sprValue, &forms::Grid::Change, this, [this](int c, int r) {
      if (filling_ || !tablecore::cdlgS33Core::IsValueCell(c, r)) return;
      if (!core.ChangeCell(c, r, sprValue->GetText(c, r))) {
        filling_ = true;
        sprValue->SetFloat(c, r, core.CellValue(c, r));
        filling_ = false;
        sprValue->setFocus();
      }
    });
    // A number too large for the cell is refused by the cell itself; it says
    // so with this dialog's own item and range, not the cell's 0.1 to 9.9.
    connect(sprValue, &forms::Grid::EntryRefused, this, [](int c, int r, const QString& text, bool& handled) {
      if (tablecore::cdlgS33Core::IsValueCell(c, r))
        handled = tablecore::cdlgS33Core::CheckCellText(text.toStdString()) != 0;
    });
    // Keys go to the active value cell, not to OK (created first).
    sprValue->setFocus();
  } else {
    LockAll(*sprValue);
    imTxtValue->SetText(QString::fromStdString(core.box.sngValue > 0 ? core.box.Shown(core.box.sngValue) : ""));
    picArea->InitMetrics();
    PlaceControl(picArea, imTxtValue, 11.0f, 8.0f);
    OKButton->setText(QStringLiteral("代入"));
    connect(sprValue, &forms::Grid::Click, this, [this](int c, int r) {
      if (!tablecore::cdlgS33Core::IsValueCell(c, r)) return;
      imTxtValue->SetText(QString::fromStdString(core.Pick(sprValue->GetText(c, r))));
    });
    WireAssignBox(imTxtValue, core.box);
    imTxtValue->setFocus();
  }
}

bool cdlgS33::OnOK() {
  if (core.Mode() == tablecore::kEdit) return core.OkEdit();
  if (anc_) core.OkAssign(imTxtValue->Text().toStdString(), *anc_, &settingsText_);
  return true;
}

// ---------------------------------------------------------------- cdlgS35

cdlgS35::cdlgS35(QWidget* owner)
    : TableDialog(owner, "cdlgS35", QStringLiteral("許容引張り力"), 640, 330), core(basAncIni::g.usrSK5) {
  picArea = Canvas(this, "picArea", 0, 0, width(), height() - 48);
  cboAss = new QComboBox(this);
  cboAss->setObjectName(QStringLiteral("cboAss"));
  cboAss->setGeometry(16, 10, 200, 24);
  lblSprValue = new QLabel(QStringLiteral("テンドンの極限・降伏引張り力に対する低減率"), this);
  lblSprValue->setObjectName(QStringLiteral("lblSprValue"));
  lblSprValue->setGeometry(40, 44, 400, 18);
  sprValue = MakeGrid(this, "sprValue", 40, 66, 6, 5);
  sprValue->SetColHeadersShow(false);
  const double widths[] = {0, 7, 8, 12, 4, 12, 4};
  for (int c = 1; c <= 6; ++c) sprValue->SetColWidth(c, widths[c]);
  filling_ = true;
  StaticCell(*sprValue, 1, 1, "");
  sprValue->AddCellSpan(1, 1, 2, 2);
  StaticCell(*sprValue, 3, 1, "ﾃﾝﾄﾞﾝ極限引張り力 (Tus)に対して");
  sprValue->AddCellSpan(3, 1, 1, 2);
  StaticCell(*sprValue, 5, 1, "ﾃﾝﾄﾞﾝ降伏引張り力 (Tys)に対して");
  sprValue->AddCellSpan(5, 1, 1, 2);
  for (int c : {4, 6}) {
    StaticCell(*sprValue, c, 1, "");
    StaticCell(*sprValue, c, 2, "");
  }
  for (int c = 3; c <= 5; c += 2) {
    sprValue->SetCol(c);
    sprValue->SetRow(1);
    sprValue->SetTypeTextWordWrap(true);
  }
  StaticCell(*sprValue, 1, 3, "ランクB");
  sprValue->AddCellSpan(1, 3, 2, 1);
  StaticCell(*sprValue, 1, 4, "ランクA");
  sprValue->AddCellSpan(1, 4, 1, 2);
  StaticCell(*sprValue, 2, 4, "(常時)");
  StaticCell(*sprValue, 2, 5, "(地震時)");
  for (int r = 3; r <= 5; ++r) {
    StaticCell(*sprValue, 4, r, "Tus");
    StaticCell(*sprValue, 6, r, "Tys");
    for (int c : {3, 5}) {
      FloatCell(*sprValue, c, r, 2, 0.01, 9.99);
      sprValue->SetFloat(c, r, core.CellValue(c, r));
    }
  }
  filling_ = false;
  sprValue->FitRowToText(2);  // the two heads joined over rows 1-2 shown whole
  FitGrid(*sprValue);
  for (int i = 0; i < 2; ++i) {
    imTxtTus[i] = Box(this, Indexed("imTxtTus", i).c_str(), 70);
    imTxtTys[i] = Box(this, Indexed("imTxtTys", i).c_str(), 70);
    imTxtTus[i]->SetText(QString::fromStdString(core.BoxText(i, 0)));
    imTxtTys[i]->SetText(QString::fromStdString(core.BoxText(i, 1)));
    for (int f = 0; f < 2; ++f) {
      forms::TextBox* b = f == 0 ? imTxtTus[i] : imTxtTys[i];
      b->SetArrowKeysMoveFocus(true);
      connect(b, &forms::InputBoxBase::Validate, this, [this, b, i, f](bool& cancel) {
        std::string shown;
        bool ok = core.LeaveBox(i, f, b->Text().toStdString(), &shown);
        b->SetText(QString::fromStdString(shown));
        if (!ok) cancel = true;
      });
    }
  }
  LayBoxes();
  connect(sprValue, &forms::Grid::Change, this, [this](int c, int r) {
    if (filling_ || !tablecore::cdlgS35Core::IsValueCell(c, r)) return;
    if (!core.ChangeCell(c, r, sprValue->GetText(c, r))) {
      filling_ = true;
      sprValue->SetFloat(c, r, core.CellValue(c, r));
      filling_ = false;
      sprValue->setFocus();
    }
  });
  // A rate too large for the cell (0.01 to 9.99) is refused by the cell
  // itself; it says so with the rule's own range 0.01 to 1.00.
  connect(sprValue, &forms::Grid::EntryRefused, this, [](int c, int r, const QString& text, bool& handled) {
    if (tablecore::cdlgS35Core::IsValueCell(c, r))
      handled = tablecore::cdlgS35Core::CheckCellText(text.toStdString()) != 0;
  });
  cboAss->addItem(QStringLiteral("地盤工学会"));
  cboAss->addItem(QStringLiteral("日本建築学会"));
  connect(cboAss, &QComboBox::currentIndexChanged, this, [this](int i) { DrawRule(i); });
  cboAss->setCurrentIndex(0);
  DrawRule(0);
}

void cdlgS35::LayBoxes() {
  picArea->InitMetrics();
  // Each rate box stands in the eight cells before "Tusと" and
  // "Tysの小さいほうの値".
  for (int i = 0; i < 2; ++i)
    for (forms::TextBox* b : {imTxtTus[i], imTxtTys[i]}) FitBoxToCells(b, 8, 70);
  PlaceControl(picArea, imTxtTus[0], 20, 3.7f);
  PlaceControl(picArea, imTxtTys[0], 35, 3.7f);
  PlaceControl(picArea, imTxtTus[1], 20, 5.7f);
  PlaceControl(picArea, imTxtTys[1], 35, 5.7f);
}

void cdlgS35::showEvent(QShowEvent* e) {
  TableDialog::showEvent(e);
  LayBoxes();
}

void cdlgS35::DrawRule(int index) {
  const typSK5Std jgs = core.Work().usrKijun[0], aij = core.Work().usrKijun[1];
  const bool isJgs = index == 0;
  sprValue->setVisible(isJgs);
  lblSprValue->setVisible(isJgs);
  for (int i = 0; i < 2; ++i) {
    imTxtTus[i]->setVisible(!isJgs);
    imTxtTys[i]->setVisible(!isJgs);
  }
  if (isJgs) sprValue->SetActiveCell(3, 3);
  picArea->Figure = [isJgs, jgs, aij](basDraw::DrawSurface& s) {
    if (!isJgs) {
      for (float row : {4.0f, 6.0f}) {
        DrawText(s, 6.0f, row, row == 4.0f ? "緊張力導入時" : "定着完了時");
        DrawText(s, 28.0f, row, "Tusと");
        DrawText(s, 43.0f, row, "Tysの小さいほうの値");
      }
      DrawText(s, 30.0f, 8.0f, "(注) Tus：PC鋼材規格引張強度");
      DrawText(s, 30.0f, 9.0f, "　　 Tys：PC鋼材規格降伏点強度");
    }
    DrawText(s, 6.0f, 11.5f, "参考文献：");
    DrawText(s, 16.0f, 11.5f, isJgs ? jgs.strBunken : aij.strBunken);
    DrawText(s, 30.0f, 12.5f, isJgs ? jgs.strHan : aij.strHan);
  };
  picArea->update();
}

bool cdlgS35::OnOK() { return core.Ok(); }

// ---------------------------------------------------------------- cdlgS31

cdlgS31::cdlgS31(int16_t mode, int16_t unit, typANCINF* anc, QWidget* owner)
    : TableDialog(owner, "cdlgS31", QStringLiteral("アンカー体の周面摩擦抵抗"), 520, 640),
      core(mode, unit, basAncIni::g.usrSK1, anc ? anc->usrCond[unit == 0 ? 0 : 1].sngResFri : 0.f),
      anc_(anc) {
  picArea = Canvas(this, "picArea", 0, 0, width(), height() - 48);
  lblUnit = new QLabel(QStringLiteral("(N/mm2)"), this);
  lblUnit->setObjectName(QStringLiteral("lblUnit"));
  lblUnit->setGeometry(400, 8, 80, 18);
  sprValue = MakeGrid(this, "sprValue", 24, 28, 6, 16);
  sprValue->SetColHeadersShow(false);
  const double widths[] = {0, 6, 5, 8, 8, 3, 8};
  for (int c = 1; c <= 6; ++c) sprValue->SetColWidth(c, widths[c]);
  const typSK1& t = core.Work();
  filling_ = true;
  StaticCell(*sprValue, 1, 1, "地盤種類");
  sprValue->AddCellSpan(1, 1, 3, 1);
  StaticCell(*sprValue, 4, 1, "摩擦抵抗");
  sprValue->AddCellSpan(4, 1, 3, 1);
  StaticCell(*sprValue, 1, 2, "岩盤");
  sprValue->AddCellSpan(1, 2, 2, 4);
  const char* rock[] = {"硬　岩", "軟　岩", "風化岩", "土　丹"};
  for (int i = 0; i < 4; ++i) StaticCell(*sprValue, 3, 2 + i, rock[i]);
  for (int first : {6, 11}) {
    StaticCell(*sprValue, 1, first, first == 6 ? "砂礫" : "砂");
    sprValue->AddCellSpan(1, first, 1, 5);
    StaticCell(*sprValue, 2, first, "Ｎ値");
    sprValue->AddCellSpan(2, first, 1, 5);
    for (int i = 0; i < 5; ++i) StaticCell(*sprValue, 3, first + i, vb::CStr(t.intNchi[static_cast<size_t>(i)]));
  }
  StaticCell(*sprValue, 1, 16, "粘性土");
  sprValue->AddCellSpan(1, 16, 3, 1);
  StaticCell(*sprValue, 4, 16, vb::Format(t.sngNenchaku, "0.0") + "c");
  sprValue->AddCellSpan(4, 16, 3, 1);
  for (int r = 2; r <= 15; ++r) {
    StaticCell(*sprValue, 5, r, "～");
    for (int c : {4, 6}) {
      FloatCell(*sprValue, c, r, 2, 0.01, 9.999);
      sprValue->SetFloat(c, r, core.CellValue(c, r));
    }
  }
  filling_ = false;
  sprValue->SetRowHeight(-1, 15);
  sprValue->SetActiveCell(4, 2);
  FitGrid(*sprValue);
  Label1 = new QLabel(QStringLiteral("(ｃは粘着力)"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(sprValue->x() + sprValue->width() + 6, sprValue->y() + sprValue->height() - 20);
  Label1->adjustSize();

  imTxtValue = Box(this, "imTxtValue", 64);
  const bool assign = core.Mode() == tablecore::kAssign;
  const std::string unitText = std::string("(") + (core.Unit() == 0 ? "kgf/cm2" : "N/mm2") + ")   ";
  picArea->Figure = [t, assign, unitText](basDraw::DrawSurface& s) {
    DrawText(s, 3.0f, 17.5f, "参考文献：");
    DrawText(s, 13.0f, 17.5f, t.strBunken[1]);
    DrawText(s, 27.0f, 18.5f, t.strHan[1]);
    if (assign) {
      DrawText(s, 4.0f, 20.8f, "τ ＝");
      DrawText(s, 20.0f, 20.8f, unitText);
    }
  };
  if (!assign) {
    imTxtValue->hide();
    connect(sprValue, &forms::Grid::Change, this, [this](int c, int r) {
      if (!filling_) core.ChangeCell(c, r, sprValue->GetText(c, r));
    });
    sprValue->setFocus();
  } else {
    LockAll(*sprValue);
    imTxtValue->SetText(QString::fromStdString(core.box.Shown(core.box.sngValue)));
    OKButton->setText(QStringLiteral("代入"));
    connect(sprValue, &forms::Grid::Click, this, [this](int c, int r) {
      if (tablecore::cdlgS31Core::IsValueCell(c, r)) SetAssignText(imTxtValue, core.Pick(c, r));
    });
    WireAssignBox(imTxtValue, core.box, 4, 5);
    imTxtValue->setFocus();
  }
  LayFigure();
}

void cdlgS31::LayFigure() {
  // The figure's rows count from the surface's top; where the grid reaches
  // past row 17.5 the surface moves down until the reference drawn there
  // stands clear under the grid.
  picArea->InitMetrics();
  const int below = std::max(0, sprValue->y() + sprValue->height() + 4 - basDraw::ControlPoint(0, 17.5f).y);
  picArea->setGeometry(0, below, width(), height() - 48 - below);
  if (core.Mode() != tablecore::kAssign) return;
  FitBoxToCells(imTxtValue, 9, 64);  // up to the unit at column 20
  PlaceControl(picArea, imTxtValue, 11.0f, 20.6f);
}

void cdlgS31::showEvent(QShowEvent* e) {
  TableDialog::showEvent(e);
  LayFigure();
}

bool cdlgS31::OnOK() {
  if (core.Mode() == tablecore::kEdit) return core.OkEdit();
  if (anc_) core.OkAssign(imTxtValue->Text().toStdString(), *anc_, &settingsText_);
  return true;
}

cdlgS32::cdlgS32(int16_t unit, typANCINF* anc, QWidget* owner)
    : TableDialog(owner, "cdlgS32", QStringLiteral("定着地盤の許容摩擦応力度"), 780, 560),
      core(unit, anc ? anc->usrCond[unit == 0 ? 0 : 1].sngStrsFri : 0.f),
      unit_(unit),
      anc_(anc) {
  picArea = Canvas(this, "picArea", 8, 8, width() - 16, height() - 56);
  imTxtValue = Box(picArea, "imTxtValue", 64);
  OKButton->setText(QStringLiteral("代入"));
  const std::string unitText = std::string("(") + (unit == 0 ? "kgf/cm2" : "N/mm2") + ")   ";
  picArea->Figure = [unitText](basDraw::DrawSurface& s) {
    DrawFrictionGuide(s);
    DrawText(s, 4.0f, 18.2f, "τa ＝");
    DrawText(s, 20.0f, 18.2f, unitText);
  };
  imTxtValue->SetText(QString::fromStdString(core.box.Shown(core.box.sngValue)));
  LayBox();
  WireAssignBox(imTxtValue, core.box, 4, 5);
  imTxtValue->setFocus();
}

void cdlgS32::LayBox() {
  picArea->InitMetrics();
  FitBoxToCells(imTxtValue, 9, 64);  // up to the unit at column 20
  PlaceControl(picArea, imTxtValue, 11.0f, 18.0f);
}

void cdlgS32::showEvent(QShowEvent* e) {
  TableDialog::showEvent(e);
  LayBox();
}

bool cdlgS32::OnOK() {
  if (anc_) core.OkAssign(imTxtValue->Text().toStdString(), *anc_, &settingsText_);
  return true;
}
