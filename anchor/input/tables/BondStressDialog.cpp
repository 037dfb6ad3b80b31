// cdlgS30: the bond stress tables of the standards and the methods.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "anchor/input/tables/DrawCanvas.h"
#include "anchor/input/tables/TableDialogs.h"
#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

using namespace tablewidgets;
using tablecore::BondGrid;

namespace {

QLabel* Lab(QWidget* p, const QString& name, const QString& text, int x, int y) {
  auto* l = new QLabel(text, p);
  l->setObjectName(name);
  l->move(x, y);
  l->adjustSize();
  return l;
}

struct GridShape {
  int cols, rows;
  bool headers;  // header row 0 and header column 0 shown
};
const GridShape kShapes[tablecore::kBondGrids] = {
    {6, 5, false}, {6, 2, false}, {5, 3, false}, {4, 2, false}, {6, 2, false},
    {6, 2, false}, {4, 3, false}, {1, 2, true},  {1, 1, true},  {3, 2, false}};

std::string Joined(const std::array<std::string, 4>& lines, char sep) {
  std::string s;
  for (size_t i = 0; i < lines.size() && !vb::Trim(lines[i]).empty(); ++i) {
    if (i) s += sep;
    s += lines[i];
  }
  return s;
}
std::string Joined3(const std::array<std::string, 3>& lines) { return lines[0] + "\r" + lines[1] + "\r" + lines[2]; }

}  // namespace

cdlgS30::cdlgS30(int16_t mode, int16_t unit, int16_t tableKind, float rowValue, QWidget* owner)
    : TableDialog(owner, "cdlgS30", QStringLiteral("許容付着応力度"), 560, 420), core(mode, unit, rowValue) {
  cboAss = new QComboBox(this);
  cboAss->setObjectName(QStringLiteral("cboAss"));
  cboAss->setGeometry(14, 10, 260, 24);
  BuildGrids();
  picEdit = new QWidget(this);
  picEdit->setObjectName(QStringLiteral("picEdit"));
  picEdit->setGeometry(14, height() - 44, 300, 30);
  Lab(picEdit, QStringLiteral("Label1"), QStringLiteral("τb ＝"), 0, 6);
  imTxtValue = Box(picEdit, "imTxtValue", 80);
  imTxtValue->move(44, 2);
  Lab(picEdit, QStringLiteral("LblEditUnit"), QStringLiteral("(N/mm2)"), 130, 6);
  const char* sheets[] = {"地盤工学会",      "SEEEグラウンドアンカー協会", "日本建築学会",
                          "QSA型永久アンカー", "SSL永久アンカー",          "SHS永久アンカー",
                          "RSIグラウンドアンカー", "KP永久アンカー",        "EHDアンカーHP"};
  for (const char* s : sheets) cboAss->addItem(QString::fromUtf8(s));
  CommonControl::SetComboDropHeight(cboAss, 10);
  connect(cboAss, &QComboBox::currentIndexChanged, this, [this](int i) { ShowSheet(i); });
  ShowTables();
  for (int g = 0; g < tablecore::kBondGrids; ++g) {
    const BondGrid bg = static_cast<BondGrid>(g);
    forms::Grid* grid = grids[static_cast<size_t>(g)];
    connect(grid, &forms::Grid::Change, this, [this, bg, grid](int c, int r) {
      if (filling_ || core.Mode() != tablecore::kEdit) return;
      core.ChangeCell(bg, c, r, grid->GetText(c, r));
    });
    connect(grid, &forms::Grid::Click, this, [this, bg, grid](int c, int r) {
      if (core.Mode() != tablecore::kAssign || !tablecore::cdlgS30Core::IsValueCell(bg, c, r)) return;
      imTxtValue->SetText(QString::fromStdString(core.Pick(bg, grid->GetText(c, r))));
    });
  }
  // Only the SEEE grid in use shows a value cell as active.
  connect(grids[tablecore::spr10], &forms::Grid::CellChanged, this, [this](int, int) {
    if (grids[tablecore::spr10]->hasFocus()) grids[tablecore::spr11]->SetActiveCell(1, 1);
  });
  connect(grids[tablecore::spr11], &forms::Grid::CellChanged, this, [this](int, int) {
    if (grids[tablecore::spr11]->hasFocus()) grids[tablecore::spr10]->SetActiveCell(1, 1);
  });
  if (core.Mode() == tablecore::kEdit) {
    picEdit->hide();
    cboAss->setCurrentIndex(0);
    ShowSheet(0);
  } else {
    const int sheet = tablecore::SheetOfTableKind(tableKind);
    cboAss->setCurrentIndex(sheet);
    ShowSheet(sheet);
    for (forms::Grid* g : grids) LockAll(*g);
    if (rowValue != 0) imTxtValue->SetText(QString::fromStdString(ancin::FormatDecimalAlign(rowValue, "0.00", 1, 2)));
    WireAssignBox(imTxtValue, core.box);
    OKButton->setText(QStringLiteral("代入"));
    imTxtValue->setFocus();
  }
}

void cdlgS30::BuildGrids() {
  const QRect area(14, 44, width() - 28, height() - 100);
  const int panelOf[tablecore::kBondGrids] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 8};
  const char* panelNames[9] = {"picArea0", "picArea1", "picArea2", "picArea9", "picArea3",
                               "picArea6", "picArea7", "picArea8", "picArea10"};
  for (int p = 0; p < 9; ++p) {
    picArea[static_cast<size_t>(p)] = new QWidget(this);
    picArea[static_cast<size_t>(p)]->setObjectName(QString::fromUtf8(panelNames[p]));
    picArea[static_cast<size_t>(p)]->setGeometry(area);
  }
  int yOnPanel[9] = {24, 24, 24, 24, 24, 24, 24, 24, 24};
  for (int g = 0; g < tablecore::kBondGrids; ++g) {
    const GridShape& sh = kShapes[g];
    QWidget* panel = picArea[static_cast<size_t>(panelOf[g])];
    if (g == tablecore::spr11) {
      Lab(panel, QStringLiteral("lbl03"), QStringLiteral("タイブルアンカーＡ型・Ｕ型定着体とグラウトの許容付着応力度"), 0,
          yOnPanel[panelOf[g]]);
      yOnPanel[panelOf[g]] += 22;
    }
    forms::Grid* grid = MakeGrid(panel, tablecore::GridName(static_cast<BondGrid>(g)), 0, yOnPanel[panelOf[g]], sh.cols, sh.rows);
    grid->SetColHeadersShow(sh.headers);
    grid->SetRowHeadersShow(sh.headers);
    grids[static_cast<size_t>(g)] = grid;
  }
}

void cdlgS30::ShowTables() {
  const tablecore::BondTables& t = core.Work();
  const size_t u = static_cast<size_t>(core.Unit());
  filling_ = true;
  auto& g0 = *grids[tablecore::spr0];
  StaticCell(g0, 1, 1, "グラウトの設計基準強度");
  g0.AddCellSpan(1, 1, 2, 1);
  for (int c = 3; c <= 6; ++c) StaticCell(g0, c, 1, t.sk00.strKyodo[u][static_cast<size_t>(c - 3)]);
  StaticCell(g0, 1, 2, "ランクB");
  g0.AddCellSpan(1, 2, 1, 2);
  StaticCell(g0, 1, 4, "ランクA");
  g0.AddCellSpan(1, 4, 1, 2);
  for (int r : {2, 4}) {
    StaticCell(g0, 2, r, Joined(t.sk00.strSyurui[0], '\n'));
    StaticCell(g0, 2, r + 1, Joined(t.sk00.strSyurui[1], '\n'));
  }
  g0.SetColWidth(1, 6);
  g0.SetColWidth(2, 14);
  auto& g10 = *grids[tablecore::spr10];
  StaticCell(g10, 1, 1, "");
  StaticCell(g10, 2, 1, "グラウトの設計基準強度");
  for (int c = 3; c <= 6; ++c) StaticCell(g10, c, 1, t.sk01.strKyodo[u][static_cast<size_t>(c - 3)]);
  StaticCell(g10, 1, 2, "仮設");
  StaticCell(g10, 2, 2, Joined3(t.sk01.strSyurui));
  g10.SetColWidth(2, 18);
  auto& g11 = *grids[tablecore::spr11];
  StaticCell(g11, 1, 1, "アンカーに対する拘束力");
  StaticCell(g11, 2, 1, "大きい地盤");
  g11.AddCellSpan(2, 1, 3, 1);
  StaticCell(g11, 5, 1, "小さい地盤");
  StaticCell(g11, 1, 2, "グラウトの設計基準強度");
  for (int c = 2; c <= 5; ++c) StaticCell(g11, c, 2, t.sk4.strKyodo[u][static_cast<size_t>(c - 2)]);
  StaticCell(g11, 1, 3, "タイブルアンカー定着体 （永久アンカー）");
  g11.SetColWidth(1, 24);
  auto& g2 = *grids[tablecore::spr2];
  const char* h2[] = {"引張材種類", "長期", "短期", "仮設"};
  for (int c = 1; c <= 4; ++c) StaticCell(g2, c, 1, h2[c - 1]);
  StaticCell(g2, 1, 2, Joined3(t.sk02.strSyurui));
  g2.SetColWidth(1, 18);
  auto& gq = *grids[tablecore::SprdQSA];
  StaticCell(gq, 1, 1, "グラウトの設計基準強度");
  for (int c = 2; c <= 6; ++c) StaticCell(gq, c, 1, u == 1 ? t.sk09.strKyodo[static_cast<size_t>(c - 2)] : "");
  StaticCell(gq, 1, 2, "QSAアンカー");
  auto& g3 = *grids[tablecore::spr3];
  StaticCell(g3, 1, 1, "グラウトの設計基準強度");
  for (int c = 2; c <= 6; ++c) StaticCell(g3, c, 1, t.sk03.strKyodo[u][static_cast<size_t>(c - 2)]);
  StaticCell(g3, 1, 2, "SSLアンカー(CE型)");
  for (forms::Grid* g : {&gq, &g3}) g->SetColWidth(1, 20);
  auto& g6 = *grids[tablecore::spr6];
  StaticCell(g6, 1, 1, "");
  StaticCell(g6, 2, 1, "ステンレスシース");
  StaticCell(g6, 3, 1, "ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ");
  StaticCell(g6, 4, 1, "補強ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ");
  StaticCell(g6, 1, 2, "土砂");
  StaticCell(g6, 1, 3, "岩盤");
  for (int c = 2; c <= 4; ++c) g6.SetColWidth(c, 18);
  auto& g7 = *grids[tablecore::spr7];
  g7.SetText(1, sheet::kSpreadHeader, "設計基準強度\n24以上");
  g7.SetText(sheet::kSpreadHeader, 1, "仮設アンカー(PC鋼より線束、PC鋼より線)");
  g7.SetText(sheet::kSpreadHeader, 2, "永久アンカー(PC鋼より線束、PC鋼より線)");
  g7.SetColWidth(0, 36);
  auto& g8 = *grids[tablecore::spr8];
  g8.SetText(1, sheet::kSpreadHeader, "設計基準強度\n24以上");
  g8.SetText(sheet::kSpreadHeader, 1, "KPアンカー");
  g8.SetColWidth(0, 20);
  for (forms::Grid* g : {&g7, &g8}) {
    g->SetColWidth(1, 12);
    g->SetRowHeight(0, 28);
  }
  auto& ge = *grids[tablecore::SprdEHDHP];
  StaticCell(ge, 1, 1, "グラウト設計基準強度");
  StaticCell(ge, 2, 1, "24");
  StaticCell(ge, 3, 1, "30");
  StaticCell(ge, 1, 2, "EHDアンカーHP");
  ge.SetColWidth(1, 20);

  for (int g = 0; g < tablecore::kBondGrids; ++g) {
    const BondGrid bg = static_cast<BondGrid>(g);
    forms::Grid& grid = *grids[static_cast<size_t>(g)];
    for (int r = 1; r <= grid.MaxRows(); ++r)
      for (int c = 1; c <= grid.MaxCols(); ++c) {
        if (!tablecore::cdlgS30Core::IsValueCell(bg, c, r)) continue;
        if (bg == tablecore::SprdEHDHP) FloatCell(grid, c, r, 2, 0, 99999999.99);
        else if (bg == tablecore::spr7 || bg == tablecore::spr8) FloatCell(grid, c, r, 2, 0.01, 9.99);
        // The gravity slots hold kgf/cm2: the stress limits of that unit.
        else if (core.Unit() == 0) FloatCell(grid, c, r, 2, 0.1, 99.9);
        else FloatCell(grid, c, r, 2, 0.01, 9.999);
        const float v = core.CellValue(bg, c, r);
        if (v == 0 && tablecore::cdlgS30Core::ZeroIsBlank(bg)) grid.SetText(c, r, "");
        else grid.SetFloat(c, r, v);
      }
    if (!kShapes[g].headers)
      for (int r = 1; r <= grid.MaxRows(); ++r) grid.SetRowHeight(r, r == 2 && (bg == tablecore::spr10 || bg == tablecore::spr2) ? 40 : 20);
    // every label whole: the tendon kinds of the store may run to three lines
    for (int c = 0; c <= grid.MaxCols(); ++c) grid.FitColToText(c, false);
    for (int r = 0; r <= grid.MaxRows(); ++r) grid.FitRowToText(r);
    FitGrid(grid);
  }
  filling_ = false;

  // Units and references of every panel.
  const QString unitText = QStringLiteral("(N/mm2)");
  struct Ref {
    int panel;
    std::string a, b;
  };
  const Ref refs[] = {{0, t.sk00.strBunken, t.sk00.strHan},      {1, t.sk01.strBunken[0], t.sk01.strHan[0]},
                      {2, t.sk02.strBunken, t.sk02.strHan},      {3, t.sk09.strBunken[0], t.sk09.strBunken[1]},
                      {4, t.sk03.strBunken, t.sk03.strHan},      {5, t.sk06.strBunken, t.sk06.strHiduke},
                      {6, t.sk07.strBunken, t.sk07.strHiduke},   {7, t.sk08.strBunken, t.sk08.strHiduke},
                      {8, t.sk10.strBunken, "          " + t.sk10.strHiduke}};
  const char* refNames[9] = {"LblBunken0", "LblBunken1", "LblBunken2", "LblBunken4", "LblBunken3",
                             "LblBunken6", "LblBunken7", "LblBunken8", "LblBunken10"};
  const char* unitNames[9] = {"lblUnit0", "lblUnit10", "lblUnit2", "lblUnit4", "lblUnit3",
                              "lblUnit6", "lblUnit7",  "lblUnit8", "lblUnitEHD"};
  for (const Ref& r : refs) {
    QWidget* p = picArea[static_cast<size_t>(r.panel)];
    Lab(p, QString::fromUtf8(unitNames[r.panel]), unitText, p->width() - 80, 0);
    const int y = p->height() - 44;
    Lab(p, QString::fromUtf8(Indexed(refNames[r.panel], 0).c_str()), QString::fromStdString("参考文献：" + r.a), 0, y);
    Lab(p, QString::fromUtf8(Indexed(refNames[r.panel], 1).c_str()), QString::fromStdString(r.b), 120, y + 20);
  }
  // The SEEE panel quotes a second reference beside its second grid.
  QWidget* seee = picArea[1];
  Lab(seee, QStringLiteral("lblUnit11"), unitText, seee->width() - 80, grids[tablecore::spr11]->y() - 20);
  Lab(seee, QStringLiteral("LblBunken1(2)"), QString::fromStdString("参考文献：" + t.sk01.strBunken[1]), 0,
      seee->height() - 88);
  Lab(seee, QStringLiteral("LblBunken1(3)"), QString::fromStdString(t.sk01.strHan[1]), 120, seee->height() - 68);
  // The second SEEE grid stands below the first.
  grids[tablecore::spr11]->move(0, grids[tablecore::spr10]->y() + grids[tablecore::spr10]->height() + 40);
  seee->findChild<QLabel*>(QStringLiteral("lbl03"))->move(0, grids[tablecore::spr11]->y() - 20);
  seee->findChild<QLabel*>(QStringLiteral("lblUnit11"))->move(seee->width() - 80, grids[tablecore::spr11]->y() - 20);
}

void cdlgS30::ShowSheet(int i) {
  for (size_t p = 0; p < picArea.size(); ++p) picArea[p]->setVisible(static_cast<int>(p) == i);
  switch (i) {
    case 0: grids[tablecore::spr0]->SetActiveCell(3, 2); break;
    case 1:
      grids[tablecore::spr10]->SetActiveCell(3, 2);
      grids[tablecore::spr11]->SetActiveCell(2, 3);
      break;
    default:
      for (int g = 0; g < tablecore::kBondGrids; ++g)
        if (tablecore::SheetOfGrid(static_cast<BondGrid>(g)) == i) {
          forms::Grid* grid = grids[static_cast<size_t>(g)];
          grid->SetActiveCell(std::min(2, grid->MaxCols()), std::min(2, grid->MaxRows()));
        }
  }
}

bool cdlgS30::OnOK() {
  if (core.Mode() == tablecore::kEdit) return core.OkEdit();
  assigned_ = tablecore::VarToSgl(imTxtValue->Text().toStdString());
  return true;
}
