// Rate panels of the PC frame (panel 1), the PUC pressure plate (2) and the
// fit frame (3).
#include <QtWidgets/QLabel>

#include "cost/anchor/basMath.h"
#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanelList.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

namespace bugah {

namespace {

using namespace kit;

constexpr const char* kCorrNote =
    "※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 (20枚以上30枚未満)として　計算します。";

// Building blocks for the three panels below. Each method puts its labels and one grid on pic_ and
// hands the grid back, so that the constructor can lock cells in it and list it in focus_.
class FramePanel : public TablePanel {
 public:
  using TablePanel::TablePanel;

 protected:
  // The crew grid: one row "据付工" under the corner "工種".
  forms::Grid* Crew(const char* title, const char* name, int x, int y, std::initializer_list<const char*> trades) {
    Label(pic_, title, x, y);
    Label(pic_, "(人/日)", x + 280, y);
    forms::Grid* g = AddGrid(name, x, y + 20, 342, 40, 3, 1);
    g->SetColWidth(0, 10);
    g->SetColWidth(-1, 12);
    g->SetText(0, 0, "工種");
    ColHeads(*g, trades);
    RowHeads(*g, {"据付工"});
    DeleteKeyClears(g);
    return g;
  }
  // The installation correction: rows 1 and 3 are locked. The labels stand
  // as row headings (PC frame) or as fixed texts of data column 1.
  forms::Grid* Correction(const char* name, int x, int y, bool labelsInColumn1) {
    // The flag decides where the factor stands: in column 1 when the labels are row headings, in
    // column 2 when they fill column 1. The start columns in ClearGrids follow it: 1 for
    // sprSetCorrPC, 2 for sprSetCorrPUC and sprSetCorrFF. Change both together, or the labels and
    // the cleared range no longer fit each other.
    Label(pic_, "据付工の補正係数", x, y);
    const int cols = labelsInColumn1 ? 2 : 1;
    forms::Grid* g = AddGrid(name, x, y + 20, 271, 74, cols, 3);
    const char* labels[] = {"20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"};
    if (labelsInColumn1) {
      g->SetRowHeadersShow(false);
      g->SetColWidth(1, 27);
      g->SetColWidth(2, 10);
      ColHeads(*g, {"1列当りの平均据付枚数", "補正係数"});
      LabelCells(*g, 1, {labels[0], labels[1], labels[2]});
    } else {
      g->SetColWidth(0, 27);
      g->SetColWidth(1, 10);
      g->SetText(0, 0, "1列当りの平均据付枚数");
      ColHeads(*g, {"補正係数"});
      RowHeads(*g, {labels[0], labels[1], labels[2]});
    }
    DeleteKeyClears(g);
    return g;
  }
  void LockCorrection(forms::Grid* g) {
    // The factor is the last column in both layouts, so MaxCols() finds it without the flag: 1 for
    // the PC frame, 2 for the other two. Row 2, the range of 20 to under 30 that the note speaks
    // of, is not locked here.
    const int32_t col = g->MaxCols();
    LockCell(*g, col, 1);
    LockCell(*g, col, 3);
  }
  QLabel* Note(int x, int y, int w) {
    QLabel* l = Label(pic_, kCorrNote, x, y, w, 50);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  }
  // The miscellaneous costs: "諸雑費" over the base and the rate, a fixed
  // text in column 1 of the rows without a base.
  forms::Grid* Zappi(const char* name, int x, int y, std::initializer_list<const char*> rows,
                     std::initializer_list<std::pair<int32_t, const char*>> fixedTexts) {
    Label(pic_, "諸雑費率", x, y);
    Label(pic_, "(%)", x + 268, y);
    // The height allows 17 pixels for the heading and for each row, plus 4 for the frame: three
    // rows give 4 + 17 * 4 = 72.
    forms::Grid* g = AddGrid(name, x, y + 20, 296, 4 + 17 * (1 + static_cast<int>(rows.size())), 2,
                             static_cast<int>(rows.size()));
    g->SetColWidth(0, 16);
    g->SetColWidth(1, 18);
    g->SetColWidth(2, 6);
    g->SetText(1, 0, "諸雑費");
    // One heading lies over both the base in column 1 and the rate in column 2, so column 2 needs
    // no heading text of its own.
    g->AddCellSpan(1, 0, 2, 1);
    RowHeads(*g, rows);
    // The row numbers given here must agree with the order of the row headings; inserting a
    // heading before them shifts the text to another product row.
    for (const auto& [row, text] : fixedTexts) LabelCell(*g, 1, row, text);
    DeleteKeyClears(g);
    return g;
  }
  // The corner text is not part of Zappi(); it is written when the owner of the panel calls
  // SetGridHeaders().
  void ZappiCorner(const char* name) { GridNamed(name)->SetText(0, 0, "工種"); }
};

// The correction and cost grids come from the shared helpers with literal positions, so a taller
// grid does not push the ones below it down.
class PcPanel final : public FramePanel {
 public:
  explicit PcPanel(QWidget* pic) : FramePanel(pic) {
    forms::Grid* crew = Crew("編成人員", "sprHenseiPC", 10, 8, {"世話役", "普通作業員", "ブロック工"});
    Label(pic, "1日あたりの据付枚数", 10, 84);
    Label(pic, "(基/日)", 290, 84);
    forms::Grid* set = AddGrid("sprSetPc", 10, 104, 268, 40, 3, 1);
    set->SetRowHeadersShow(false);
    set->SetColWidth(-1, 12);
    ColHeads(*set, {"クロス", "セミスクエア", "スクエア"});
    DeleteKeyClears(set);
    forms::Grid* corr = Correction("sprSetCorrPC", 10, 164, false);
    Note(310, 184, 340);
    forms::Grid* zappi = Zappi("sprZappiPC", 10, 280, {"据付工", "特許権使用料", "PCフレーム工"},
                               {{2, "全合計(保護工除く)の"}, {3, "全合計の"}});
    SetCells(PcCells());
    LockCorrection(corr);
    // The correction comes first although it is the third grid from the top; focus_ is a separate
    // order from the layout.
    focus_ = {corr, crew, zappi, set};
  }
  void SetGridHeaders() override { ZappiCorner("sprZappiPC"); }
  void ClearGrids() override {
    // The cost grid starts at column 2, which leaves the base texts of column 1 to the separate
    // ClearColumn1 call.
    ClearFrom({{"sprSetPc", 1, 1}, {"sprSetCorrPC", 1, 1}, {"sprHenseiPC", 1, 1}, {"sprZappiPC", 2, 1}});
    ClearColumn1("sprZappiPC");
  }
};

class PucPanel final : public FramePanel {
 public:
  explicit PucPanel(QWidget* pic) : FramePanel(pic) {
    forms::Grid* crew = Crew("編成人員", "sprHenseiPUC", 10, 8, {"世話役", "普通作業員", "ブロック工"});
    Label(pic, "1日あたりの据付枚数", 10, 84);
    Label(pic, "(基/日)", 200, 84);
    forms::Grid* set = AddGrid("sprSetPUC", 10, 104, 240, 174, 1, 9);
    // Two heading columns: the shape in the outer one, the size in column 0. The numbers
    // themselves stand in data column 1.
    set->SetRowHeaderCols(2);
    set->SetColWidth(sheet::kSpreadHeader, 12);
    set->SetColWidth(0, 6);
    set->SetColWidth(1, 14);
    ColHeads(*set, {"普通ｺﾝｸﾘｰﾄ"});
    const char* shapes[] = {"クロス", "セミスクエア", "スクエア"};
    // Three shapes with three sizes each fill rows 1 to 9. For s = 1 the shape heading starts at
    // row 4 and spans rows 4 to 6; with k = 2 the size "300" goes to row 1 + 3 + 2 = 6.
    for (int s = 0; s < 3; ++s) {
      set->SetText(sheet::kSpreadHeader, 1 + 3 * s, shapes[s]);
      set->AddCellSpan(sheet::kSpreadHeader, 1 + 3 * s, 1, 3);
      const char* sizes[] = {"200", "250", "300"};
      for (int k = 0; k < 3; ++k) set->SetText(0, 1 + 3 * s + k, sizes[k]);
    }
    // Joins the corner over both heading columns; SetGridHeaders() writes its text into the first
    // cell of this span.
    set->AddCellSpan(sheet::kSpreadHeader, 0, 2, 1);
    DeleteKeyClears(set);
    forms::Grid* corr = Correction("sprSetCorrPUC", 370, 8, true);
    Note(370, 104, 290);
    forms::Grid* zappi =
        Zappi("sprZappiPUC", 370, 170, {"据付工", "特許権使用料", "PUC受圧板工"}, {{2, "受圧板価格の"}, {3, "全合計の"}});
    SetCells(PucCells());
    LockCorrection(corr);
    focus_ = {corr, crew, zappi, set};
  }
  void SetGridHeaders() override {
    ZappiCorner("sprZappiPUC");
    GridNamed("sprSetPUC")->SetText(sheet::kSpreadHeader, 0, "形状");
  }
  void ClearGrids() override {
    // The correction grid starts at column 2 here, because its column 1 holds the labels.
    ClearFrom({{"sprSetPUC", 1, 1}, {"sprSetCorrPUC", 2, 1}, {"sprHenseiPUC", 1, 1}, {"sprZappiPUC", 2, 1}});
    ClearColumn1("sprZappiPUC");
  }
};

// Besides its grids this panel has two single boxes outside them, the text box imtSetFF and the
// number box behind dailyOutput_. ShowValues, ReadValues and ClearGrids therefore each do the
// grids through TablePanel and then handle both boxes themselves; a further box needs a line in
// all three.
class FitPanel final : public FramePanel {
 public:
  explicit FitPanel(QWidget* pic) : FramePanel(pic) {
    forms::Grid* crew = Crew("据付工編成人員", "sprHenseiFF", 10, 8, {"世話役", "特殊作業員", "普通作業員"});
    Label(pic, "1日当りの据付基数", 10, 84);
    // The box is tied to its value through SetFFMember, so using this accessor on an empty list
    // adds element 0 to it.
    imtSetFF = CheckedBox(pic, "imtSetFF", "1日当りの据付基数",
                          [](typBUGA_DATA& w) -> float& { return SetFFMember(w); });
    imtSetFF->setGeometry(136, 81, 40, 22);
    imtSetFF->setAlignment(Qt::AlignRight);
    Label(pic, "(基/日)", 180, 84);

    Label(pic, "コンクリート打設工歩掛", 10, 116);
    Label(pic, "(100m3当り)", 250, 116);
    forms::Grid* con = AddGrid("sprConFF", 10, 136, 296, 106, 1, 5);
    con->SetRowHeaderCols(2);
    con->SetColWidth(sheet::kSpreadHeader, 24);
    con->SetColWidth(0, 6);
    con->SetColWidth(1, 10);
    ColHeads(*con, {"数量"});
    RowHeads(*con, {"世話役", "特殊作業員", "普通作業員", "コンクリートポンプ運転", "コンクリート補正係数"},
             sheet::kSpreadHeader);
    RowHeads(*con, {"人", "人", "人", "h", "－"}, 0);
    DeleteKeyClears(con);

    Label(pic, "日当たり施工量", 10, 262);
    auto* imNSekouryouFF = new forms::NumberBox(pic, Q("imNSekouryouFF"));
    imNSekouryouFF->setGeometry(110, 259, 64, 22);
    imNSekouryouFF->SetFormat(Q("##0.0"));
    imNSekouryouFF->SetMinValue(0);
    // 999.9 is the largest number that the format, with three whole digits and one decimal, can
    // show.
    imNSekouryouFF->SetMaxValue(999.9);
    // Replaces the empty MemberBox the member starts with; this has to happen before values are
    // shown or read.
    dailyOutput_ = MemberBox(imNSekouryouFF);
    Label(pic, "(m3/日)", 178, 262);

    forms::Grid* corr = Correction("sprSetCorrFF", 370, 8, true);
    Note(370, 104, 290);
    forms::Grid* zappi = Zappi("sprZappiFF", 370, 170, {"据付工", "コンクリート打設工", "フィットフレーム工"},
                               {{3, "全合計の"}});
    SetCells(FitCells());
    LockCorrection(corr);
    focus_ = {corr, con, zappi, crew};
  }
  static float& SetFFMember(typBUGA_DATA& w) {
    typBUGA_ITEM& it = w.Frame14.Item;
    // A list without element 0 (a damaged file) gets it, not entered.
    if (it.sglBuga.empty()) it.sglBuga.push_back(vb::kCostNotEnteredSng), it.intBugaCnt = 0;
    return it.sglBuga[0];
  }
  void SetGridHeaders() override {
    ZappiCorner("sprZappiFF");
    forms::Grid& con = *GridNamed("sprConFF");
    con.SetText(sheet::kSpreadHeader, 0, "名称");
    con.SetText(-999, 0, "単位");
  }
  void ShowValues(const typBUGA_DATA& w) override {
    TablePanel::ShowValues(w);
    const auto& b = w.Frame14.Item.sglBuga;
    // Reads the list directly instead of through SetFFMember, which needs a changeable block and
    // would add an element merely by showing it. An empty list gives an empty box.
    imtSetFF->SetText(QString::fromStdString(b.empty() ? std::string() : WholeBoxText(b[0])));
    dailyOutput_.Show(w.Frame14.sglVal2);
  }
  void ReadValues(typBUGA_DATA& w) override {
    TablePanel::ReadValues(w);
    const float v = BoxValue(imtSetFF->Text().toStdString());
    // Writes unless the list is empty and the box gives the not-entered value, so an empty list
    // stays empty when nothing was typed. With an existing element the value is written even when
    // it is the not-entered one, so that a cleared box replaces the old number.
    if (!w.Frame14.Item.sglBuga.empty() || v != vb::kCostNotEnteredSng) SetFFMember(w) = v;
    w.Frame14.sglVal2 = dailyOutput_.Read();
  }
  void ClearGrids() override {
    ClearFrom({{"sprSetCorrFF", 2, 1}, {"sprHenseiFF", 1, 1}, {"sprConFF", 1, 1}, {"sprZappiFF", 2, 1}});
    imtSetFF->SetText(QString());
    // Row 3 is the one that Zappi() gave a fixed text; keep this number in step with the
    // constructor.
    ClearColumn1("sprZappiFF", {3});
    dailyOutput_.Clear();
  }

 private:
  forms::TextBox* imtSetFF = nullptr;
  // Empty until the constructor assigns it, as the number box is made only there.
  MemberBox dailyOutput_{nullptr};  // imNSekouryouFF
};

}  // namespace

// The panel classes are local to this file, so other code gets them only through these three
// functions, as plain Panel pointers that it owns.
std::unique_ptr<Panel> MakePcPanel(QWidget* pic) { return std::make_unique<PcPanel>(pic); }
std::unique_ptr<Panel> MakePucPanel(QWidget* pic) { return std::make_unique<PucPanel>(pic); }
std::unique_ptr<Panel> MakeFitPanel(QWidget* pic) { return std::make_unique<FitPanel>(pic); }

}  // namespace bugah
