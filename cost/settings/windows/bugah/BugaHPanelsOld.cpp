// Rate panels of the products no longer offered: the cross beam (panel 4),
// the KKE plate (5) and the FFU plate (6). No method shows them; they are
// filled and read like the others so that their blocks pass through a save
// as their cells hold them.
#include <QtWidgets/QLabel>

#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanelList.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

using namespace kit;

// Light green marks a removed product.
void RemovedLook(QWidget* pic, const char* caption) {
  // Without the automatic fill the widget would not paint the window colour set below.
  pic->setAutoFillBackground(true);
  QPalette p = pic->palette();
  p.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
  pic->setPalette(p);
  // The caption is kept as a hidden child of the panel; since it is hidden explicitly, it stays so
  // when the panel is shown.
  Label(pic, caption, 10, 396)->hide();
}

// Gives a grid two heading columns, the name outside and the unit in column 0, with the quantity
// in data column 1. Names and units are matched by position, so both lists need the same length as
// the grid has rows: five for the concrete grid, seven for the mortar grid.
forms::Grid* NameUnitGrid(TablePanel& panel, forms::Grid* g, std::initializer_list<const char*> names,
                          std::initializer_list<const char*> units) {
  (void)panel;
  g->SetRowHeaderCols(2);
  g->SetColWidth(sheet::kSpreadHeader, 22);
  g->SetColWidth(0, 5);
  g->SetColWidth(1, 9);
  ColHeads(*g, {"数量"});
  RowHeads(*g, names, sheet::kSpreadHeader);
  RowHeads(*g, units, 0);
  DeleteKeyClears(g);
  return g;
}

// One class serves panels 4 and 5, which share their layout. The flag picks the suffix of the grid
// names, the caption, one unit, the last cost row and the cell map; kke_ keeps it because
// ClearGrids() has to build the same names again.
class CrossBeamPanel final : public TablePanel {
 public:
  CrossBeamPanel(QWidget* pic, bool kke) : TablePanel(pic), kke_(kke) {
    // With kke set the crew grid becomes "sprHenseiKKE", otherwise "sprHenseiCB". The suffix must
    // be the same in ClearGrids().
    const std::string sfx = kke ? "KKE" : "CB";
    RemovedLook(pic, kke ? "(5)KKE受圧板" : "(4)クロースビーム");
    Label(pic, "●据付工編成人員", 10, 8);
    Label(pic, "(人/日)", 260, 8);
    forms::Grid* crew = AddGrid(("sprHensei" + sfx).c_str(), 10, 28, 310, 40, 4, 1);
    crew->SetRowHeadersShow(false);
    crew->SetColWidth(-1, 10.5);
    ColHeads(*crew, {"世話役", "法面工", "特殊作業員", "とび工"});
    DeleteKeyClears(crew);

    Label(pic, "●据付工歩掛", 10, 80);
    Label(pic, kke ? "(箇所/日)" : "(基/日)", 260, 80);
    forms::Grid* set = AddGrid(("sprSet" + sfx).c_str(), 10, 100, 330, 57, 5, 1);
    set->SetRowHeadersShow(false);
    // Two heading rows: the outer one carries the title of the design load over all five columns,
    // row 0 the limits. A load of 800 kN is above 768.6 and not above 988.2, so its number stands
    // in the third column.
    set->SetColHeaderRows(2);
    set->SetColWidth(-1, 8.7);
    set->SetText(1, sheet::kSpreadHeader, "設計荷重");
    set->AddCellSpan(1, sheet::kSpreadHeader, 5, 1);
    ColHeads(*set, {"439.2kN 以下", "768.6kN 以下", "988.2kN 以下", "1317.6kN 以下", "1317.6kN 超え"});
    DeleteKeyClears(set);

    Label(pic, "●コンクリート打設歩掛", 10, 170);
    Label(pic, "(10m 当り)", 230, 170);
    // The raised 3 of the cubic metre: a label of its own, 6 pixels higher than the unit and over
    // the gap left in its text. Moving the unit means moving this label too.
    Label(pic, "3", 270, 164);
    forms::Grid* con = NameUnitGrid(*this, AddGrid(("sprCon" + sfx).c_str(), 10, 190, 300, 108, 1, 5),
                                    {"世話役", "特殊作業員", "普通作業員", "トラッククレーン運転", "コンクリート補正係数"},
                                    {"人", "人", "人", "日", "－"});

    Label(pic, "●モルタル吹付歩掛", 350, 8);
    Label(pic, "(10m 当り)", 570, 8);
    // Raised by 6 pixels in the same way, for the unit of the mortar grid.
    Label(pic, "3", 610, 2);
    forms::Grid* mor = NameUnitGrid(
        *this, AddGrid(("sprMor" + sfx).c_str(), 350, 28, 300, 142, 1, 7),
        {"世話役", "法面工", "特殊作業員", "普通作業員", "モルタル吹付機運転", "トラクターショベル運転", "モルタル補正係数"},
        {"人", "人", "人", "人", "日", "日", "－"});

    Label(pic, "●諸雑費率", 350, 190);
    Label(pic, "(%)", 610, 190);
    forms::Grid* zappi = AddGrid(("sprZappi" + sfx).c_str(), 350, 210, 300, 89, 2, 4);
    zappi->SetColWidth(0, 16);
    zappi->SetColWidth(1, 18);
    zappi->SetColWidth(2, 7);
    zappi->SetText(1, 0, "諸雑費");
    zappi->AddCellSpan(1, 0, 2, 1);
    RowHeads(*zappi, {"据付工", "コンクリート打設工", "モルタル吹付工", kke ? "KKE受圧板工" : "クロースビーム工"});
    // Row 4 takes its base from this fixed text. The 4 passed to ClearColumn1 in ClearGrids()
    // names the same row.
    LabelCell(*zappi, 1, 4, "全合計の");
    DeleteKeyClears(zappi);
    (void)con, (void)mor;
    SetCells(CrossBeamCells(kke));
  }
  void ClearGrids() override {
    const std::string s = kke_ ? "KKE" : "CB";
    // The names are held in local strings because the list below takes bare character pointers,
    // which must stay valid until ClearFrom and ClearColumn1 have returned.
    const std::string h = "sprHensei" + s, t = "sprSet" + s, m = "sprMor" + s, c = "sprCon" + s, z = "sprZappi" + s;
    ClearFrom({{h.c_str(), 1, 1}, {t.c_str(), 1, 1}, {m.c_str(), 1, 1}, {c.c_str(), 1, 1}, {z.c_str(), 2, 1}});
    ClearColumn1(z.c_str(), {4});
  }

 private:
  bool kke_;
};

// Three grids stacked in one column at literal positions. The middle one describes its rows by
// label cells in columns 1 and 2 instead of row headings, and has the output in column 3.
class FfuPanel final : public TablePanel {
 public:
  explicit FfuPanel(QWidget* pic) : TablePanel(pic) {
    RemovedLook(pic, "(6)FFU受圧板");
    Label(pic, "受圧板設置工編成人員", 10, 8);
    Label(pic, "(人/日)", 290, 8);
    forms::Grid* crew = AddGrid("sprHenseiFFU", 10, 28, 330, 40, 3, 1);
    crew->SetColWidth(0, 10);
    crew->SetColWidth(-1, 12);
    ColHeads(*crew, {"世話役", "特殊作業員", "普通作業員"});
    RowHeads(*crew, {"据付工"});
    DeleteKeyClears(crew);

    Label(pic, "受圧板設置工施工能率", 10, 84);
    Label(pic, "(基/日)", 290, 84);
    forms::Grid* set = AddGrid("sprSetFFU", 10, 104, 370, 90, 3, 4);
    set->SetRowHeadersShow(false);
    set->SetColWidth(1, 18);
    set->SetColWidth(2, 22);
    set->SetColWidth(3, 10);
    ColHeads(*set, {"形状", "規格", "施工能率"});
    // The first shape covers rows 1 to 3 through the span below, so rows 2 and 3 get empty texts;
    // they also keep the fourth text on row 4.
    LabelCells(*set, 1, {"スクエア", "", "", "スクエア(RF受圧板)"});
    set->AddCellSpan(1, 1, 1, 3);
    LabelCells(*set, 2, {"500S ～ 1600S", "1700S ～ 1900S", "2000S ～ 2400S", "RF1100S ～ RF1500S"});
    DeleteKeyClears(set);

    Label(pic, "諸雑費率", 10, 210);
    Label(pic, "(%)", 290, 210);
    forms::Grid* zappi = AddGrid("sprZappiFFU", 10, 230, 300, 55, 2, 2);
    zappi->SetColWidth(0, 16);
    zappi->SetColWidth(1, 18);
    zappi->SetColWidth(2, 7);
    zappi->SetText(1, 0, "諸雑費");
    zappi->AddCellSpan(1, 0, 2, 1);
    RowHeads(*zappi, {"受圧板設置工", "FFU受圧板工"});
    // The fixed base belongs to row 2, the product row, and is the row named to ClearColumn1 in
    // ClearGrids().
    LabelCell(*zappi, 1, 2, "全合計の");
    DeleteKeyClears(zappi);
    SetCells(FfuCells());
  }
  // Only the corner of the cost grid is written here; the other headings are set once in the
  // constructor.
  void SetGridHeaders() override { GridNamed("sprZappiFFU")->SetText(0, 0, "工種"); }
  void ClearGrids() override {
    ClearFrom({{"sprHenseiFFU", 1, 1}, {"sprSetFFU", 1, 1}, {"sprZappiFFU", 2, 1}});
    ClearColumn1("sprZappiFFU", {2});
  }
};

}  // namespace

// The flag alone separates these two products: false builds the CB grids, true the KKE grids.
std::unique_ptr<Panel> MakeCrossBeamPanel(QWidget* pic) { return std::make_unique<CrossBeamPanel>(pic, false); }
std::unique_ptr<Panel> MakeKkePanel(QWidget* pic) { return std::make_unique<CrossBeamPanel>(pic, true); }
std::unique_ptr<Panel> MakeFfuPanel(QWidget* pic) { return std::make_unique<FfuPanel>(pic); }

}  // namespace bugah
