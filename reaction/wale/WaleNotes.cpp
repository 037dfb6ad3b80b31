// The explanation windows of the steel-wale design: fixed texts, closed by
// their only button.
#include <array>
#include <vector>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"
#include "common/fileutil/MhtPage.h"
#include "reaction/facade/VandraState.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleWindows.h"

namespace {

// A label whose leading part stands under a radical sign of three strokes,
// the text itself left as it is written.
class RadicalLabel : public QLabel {
 public:
  // under must be the opening part of text exactly as written. Only its width is used, measured
  // from the left edge of the text, and nothing checks that the two agree.
  RadicalLabel(const QString& text, const QString& under, QWidget* parent) : QLabel(text, parent), under_(under) {
    // The left margin holds the hook of the sign and the top margin its bar, so neither is cut off
    // by the label's edge.
    setContentsMargins(kSign, 3, 0, 0);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The base class paints the text first and has closed its own painter by the time the one
    // below opens on the same widget.
    QLabel::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const QFontMetrics fm(font());
    const QRect r = contentsRect();
    // QLabel centres its text vertically by default, so the top of the line is found by centring
    // one font height in the contents. This holds for a single line of text only.
    const int top = r.top() + (r.height() - fm.height()) / 2;
    const double x0 = r.left(), bottom = top + fm.ascent(), mid = top + fm.height() * 0.6;
    const double over = top - 1.5, end = x0 + fm.horizontalAdvance(under_) + 1;
    p.setRenderHint(QPainter::Antialiasing);
    // With kSign at 10 the hook starts 8 pixels left of the text, dips to the baseline at 5, and
    // rises to the bar at 1. The bar then runs to one pixel past the end of under_.
    p.drawPolyline(QPolygonF({QPointF(x0 - kSign + 2, mid), QPointF(x0 - kSign / 2.0, bottom),
                              QPointF(x0 - 1, over), QPointF(end, over)}));
  }

 private:
  static constexpr int kSign = 10;
  QString under_;
};

// A dialog filled from top to bottom: each builder appends to body in the order of the calls, and
// Run comes last. The functions below keep it on the stack, and the widgets are its children, so
// they go with it when the function returns.
class Note : public forms::FormDialog {
 public:
  Note(const char* name, const QString& caption, QWidget* owner, const char* closeName = "OKButton")
      : forms::FormDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
    lay = new QVBoxLayout(this);
    body = new QVBoxLayout;
    // body is nested ahead of the button row, so content added long after construction still lands
    // above the button.
    lay->addLayout(body);
    auto* b = new forms::CommandButton(QStringLiteral("閉じる"), this, closeName);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    bl->addWidget(b);
    lay->addLayout(bl);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
  }
  // Long text wraps at 640 pixels or less. The label is returned for further styling, such as a
  // frame, but stays owned by the dialog.
  QLabel* Text(const QString& t, const char* name = nullptr) {
    auto* l = new QLabel(t, this);
    l->setWordWrap(true);
    l->setMaximumWidth(640);
    if (name) l->setObjectName(name);
    body->addWidget(l);
    return l;
  }
  void Picture(walepic::Kind k, int variant = 0) {
    auto* l = new QLabel(this);
    l->setPixmap(walepic::Draw(k, {240, 110}, variant));
    body->addWidget(l);
  }
  // One model beside the others: its title box, its text and its figure.
  void Model(const QString& title, const QStringList& lines, walepic::Kind k, int variant = 0, bool picture = true) {
    // The shared row is created by the first model and takes its place in body at that moment.
    // Later models join it to the right, even if other content was added in between.
    if (!models) {
      models = new QHBoxLayout;
      body->addLayout(models);
    }
    auto* col = new QVBoxLayout;
    auto* t = new QLabel(title, this);
    t->setFrameShape(QFrame::Box);
    t->setAlignment(Qt::AlignCenter);
    col->addWidget(t);
    for (const QString& line : lines) {
      auto* l = new QLabel(line, this);
      l->setWordWrap(true);
      // A fixed width gives the columns the same measure as the wrapped text, whatever the length
      // of the lines.
      l->setFixedWidth(260);
      col->addWidget(l);
    }
    if (picture) {
      auto* l = new QLabel(this);
      l->setPixmap(walepic::Draw(k, {240, 110}, variant));
      col->addWidget(l);
    }
    // The stretch takes up spare height at the foot, so the title boxes stay level when one model
    // has six lines and its neighbour three.
    col->addStretch();
    models->addLayout(col);
  }
  // A read-only table; the header rows first, spans as (col, row, cols, rows)
  // with rows counted from the first header row as 1; the values from
  // firstValueCol on are centred.
  forms::Grid* Table(const char* name, const std::vector<std::vector<QString>>& rows, int headerRows,
                     const std::vector<std::array<int, 4>>& spans, const std::vector<double>& widths, int firstValueCol) {
    auto* g = new forms::Grid(this);
    g->setObjectName(name);
    CommonControl::SetSpreadStyle(*g);
    // The first row sets the column count. rows must therefore not be empty, each row needs at
    // least that many entries, and widths needs one per column, because the loops below index them
    // unchecked.
    const int cols = static_cast<int>(rows[0].size());
    g->SetMaxCols(cols);
    g->SetMaxRows(static_cast<int>(rows.size()) - headerRows);
    g->SetColHeaderRows(headerRows);
    g->SetRowHeadersShow(false);
    g->SetScrollBars(sheet::ScrollBarsNone);
    // Turns a row counted over the whole table into a grid row. With two header rows, 1 and 2
    // become kSpreadHeader and kSpreadHeader + 1, and 3 becomes data row 1.
    auto row = [headerRows](int r) { return r <= headerRows ? sheet::kSpreadHeader + r - 1 : r - headerRows; };
    // With two header rows the span {4, 5, 4, 1} starts at column 4 of data row 3 and covers
    // columns 4 to 7.
    for (const auto& sp : spans) g->AddCellSpan(sp[0], row(sp[1]), sp[2], sp[3]);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
      for (int c = 1; c <= cols; ++c) {
        // Type, wrapping and alignment are set for data cells only; header cells receive just
        // their text.
        if (r > headerRows) {
          g->SetCol(c);
          g->SetRow(row(r));
          g->SetCellType(sheet::CellTypeStaticText);
          g->SetTypeTextWordWrap(true);
          g->SetTypeHAlign(c >= firstValueCol ? sheet::TypeHAlignCenter : sheet::TypeHAlignLeft);
        }
        g->SetText(c, row(r), rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)].toStdString());
      }
    for (int c = 1; c <= cols; ++c) g->SetColWidth(c, widths[static_cast<size_t>(c - 1)]);
    // Row heights are fitted only now, because the height of wrapped text depends on both the text
    // and the column width.
    for (int h = 0; h < headerRows; ++h) g->FitRowToText(sheet::kSpreadHeader + h);
    for (int r = 1; r <= g->MaxRows(); ++r) g->FitRowToText(r);
    g->SetVisibleCols(cols);
    g->SetVisibleRows(g->MaxRows());
    g->SetProtect(true);
    // The lock goes to the position set just before it, and -1 in both addresses the whole grid
    // instead of one cell.
    g->SetCol(-1);
    g->SetRow(-1);
    g->SetLock(true);
    // With the scroll bars off, the grid has to be as large as its content. The size is taken
    // after widths, heights and visible counts are settled, since it follows from them.
    g->setFixedSize(g->sizeHint());
    body->addWidget(g);
    return g;
  }
  void Run() {
    SetFixedDialogStyle();
    forms::ExecModal(this);
  }
  QVBoxLayout* lay;
  // Where the builders append. It may be pointed at another layout for a while, as
  // ShowHosokuKyakutyou does to fill a framed box.
  QVBoxLayout* body;
  // Null until the first call of Model.
  QHBoxLayout* models = nullptr;
};

}  // namespace

namespace walenotes {

void ShowTauRitu(QWidget* owner) {
  Note n("frmTauRitu", QStringLiteral("見込み許容せん断応力度の参考"), owner, "CmdClose");
  const QString unit = QStringLiteral("(N/mm²)");
  n.Text(QStringLiteral("構造用鋼材の許容応力度　") + unit);
  const QString g1 = QStringLiteral("SS400\nSM400\nSMA400W\nSKK400\nSKY400"), g2 = QStringLiteral("SM490\nSKK490\nSKY490"),
                g3 = QStringLiteral("SM490Y\nSM520\nSMA490W"), g4 = QStringLiteral("SM570\nSMA570W");
  const QString same = QStringLiteral("原則として工場溶接と同じ値とする。");
  // The empty entries are placeholders that lie under a span: {1, 4, 1, 2}, for instance, draws
  // the weld heading over rows 4 and 5. A change to the rows has to be matched in the spans.
  n.Table("vaSpread1",
          {{QStringLiteral("区分"), {}, QStringLiteral("応力度の種類"), QStringLiteral("鋼材記号"), {}, {}, {}},
           {{}, {}, {}, g1, g2, g3, g4},
           {QStringLiteral("母材部"), {}, QStringLiteral("せん断"), "80", "105", "120", "145"},
           {QStringLiteral("溶接部"), QStringLiteral("工場溶接\n(すみ肉溶接、部分溶込みグルーブ溶接)"), QStringLiteral("せん断"),
            "80", "105", "120", "145"},
           {{}, QStringLiteral("現場溶接"), QStringLiteral("せん断"), same, {}, {}, {}}},
          2, {{1, 1, 2, 2}, {3, 1, 1, 2}, {4, 1, 4, 1}, {1, 3, 2, 1}, {1, 4, 1, 2}, {4, 5, 4, 1}},
          {7, 32, 11, 9, 9, 9, 9}, 4);
  n.Text(QStringLiteral("参考文献 ： 道路橋示方書・同解説　(Ⅳ下部構造編) P167\n(平成24年3月　社団法人　日本道路協会)"));
  n.Text(QStringLiteral("鋼材の許容応力度　") + unit);
  n.Table("vaSpread2",
          {{QStringLiteral("種類"), QStringLiteral("SS400"), QStringLiteral("SM490")},
           {QStringLiteral("せん断"), "120", "160"}},
          1, {}, {12, 10, 10}, 2);
  // Applied to the table above, 80 % gives 96 for SS400 and 128 for SM490.
  n.Text(QStringLiteral("工場溶接部は母材と同じ値を用い、現場溶接部は施工条件を考慮し 80 % とする。"));
  n.Text(QStringLiteral("参考文献 ： 道路土工　仮設構造物工指針 P47\n(平成11年3月　社団法人　日本道路協会)"));
  n.Run();
}

// kind 1 explains the correction of τca and 0 the number of brackets. Any other value gets the
// caption of 0 but loads no page.
void ShowHosokuHTML(int kind, QWidget* owner) {
  const QString caption = kind == 1 ? QStringLiteral("許容せん断応力度(τca)の補正") : QStringLiteral("ブラケット枚数について");
  Note n("frmHosokuHTML", caption, owner);
  auto* browser = new QTextBrowser(&n);
  browser->setObjectName("WebBrowser1");
  browser->setMinimumSize(600, 400);
  n.body->addWidget(browser);
  if (kind == 0 || kind == 1) {
    // The path is joined without a separator, so MainEXEPath has to end with one.
    const QString page = QString::fromStdString(vandra::g.MainEXEPath) +
                         (kind == 0 ? QStringLiteral("Help/braket/braketsuu.mht") : QStringLiteral("Help/Tauca.mht"));
    // The pages are web archives: the browser shows their HTML part.
    if (const auto html = mht::ReadHelpPage(page.toStdString())) browser->setHtml(QString::fromStdString(*html));
  }
  // A page that could not be read leaves the browser empty; the window opens all the same.
  n.Run();
}

void ShowHosokuKajyuu(QWidget* owner) {
  Note n("frmHosokuKajyuu", QStringLiteral("作用荷重について"), owner);
  // The selector limits the colour to the dialog itself, so the button keeps its own look.
  n.setStyleSheet("QDialog { background: #ffffe0; }");
  // The markup makes QLabel treat the line as rich text, which it detects by itself in its default
  // text format.
  const QString beam = QStringLiteral("<span style=\"color:#0000ff; font-weight:bold\">%1</span>");
  n.Model(QStringLiteral("等分布荷重"),
          {QStringLiteral("アンカーを支点とし、背後の地盤反力を等分布荷重とするモデル。"),
           beam.arg(QStringLiteral("単純梁")) + QStringLiteral(" または ") + beam.arg(QStringLiteral("連続梁")) +
               QStringLiteral(" で検討します。")},
          walepic::kLoadDistributed);
  n.Model(QStringLiteral("集中荷重"),
          {QStringLiteral("杭を支点とし、アンカー力を集中荷重とするモデル。"),
           beam.arg(QStringLiteral("単純梁")) + QStringLiteral(" で検討します。")},
          walepic::kLoadConcentrated);
  n.Run();
}

void ShowDaizaPlate(QWidget* owner) {
  Note n("DlgDaizaPlate", QStringLiteral("プレート検討式の解説"), owner);
  n.Model(QStringLiteral("日本アンカー協会"),
          {QStringLiteral("アンカーヘッド（またはナット）の端部にアンカー荷重の半分（Td/2）が集中荷重として作用するモデルです。"
                          "アンカーヘッド（またはナット）の大きさによってプレート有効幅を検討します。"),
           QStringLiteral("参考文献：グラウンドアンカー設計施工マニュアル　P215\n平成25年6月　(一社) 日本アンカー協会")},
          walepic::kPlateModel, 0);
  // The variant numbers belong to the drawing and do not follow the order on screen: 2 is the
  // single central load, 1 the distributed one.
  n.Model(QStringLiteral("集中荷重モデル"),
          {QStringLiteral("アンカーヘッド（またはナット）を考慮せず、プレート中心にアンカー荷重（Td）が集中荷重として作用するモデルです。"
                          "プレート全断面を有効幅として検討します。"),
           QStringLiteral("モデルから計算式を構築")},
          walepic::kPlateModel, 2);
  n.Model(QStringLiteral("等分布荷重モデル"),
          {QStringLiteral("プレートを2枚使用することで、上部プレートを介して下部プレートに等分布荷重が作用するモデルです。"
                          "下部プレート全断面を有効幅として検討します。"),
           QStringLiteral("モデルから計算式を構築")},
          walepic::kPlateModel, 1);
  n.Run();
}

void ShowHosokuFutanritu(QWidget* owner) {
  Note n("frmHosokuFutanritu", QStringLiteral("アンカー荷重の負担率について"), owner);
  n.Text(QStringLiteral("『グラウンドアンカー設計施工マニュアル　平成25年6月   （一社）日本アンカー協会』の計算例では、ブラケットに作用するアンカー荷重は、"
                        "下部のみに作用するものとして検討しています。この場合、上部0％、下部100％と入力して下さい。"));
  n.Text(QStringLiteral("一方、都市土木などでは下図のように、上下継ぎ材等を用いて腹起こしを一体構造とし、経験的に上部50％、下部50％とされた事例もあります。"));
  n.Picture(walepic::kWalePair);
  n.Run();
}

void ShowBracketSyousa(QWidget* owner) {
  Note n("DlgBracketSyousa", QStringLiteral("ブラケット計算の応力度照査方法について"), owner);
  // Both models of this window show the same figure; they differ in text alone.
  n.Model(QStringLiteral("合成応力"),
          {QStringLiteral("溶接部に曲げモーメントおよびせん断力が組み合わされて作用する、合成応力度モデルとして照査します。"),
           QStringLiteral("参考文献："),
           QStringLiteral("グラウンドアンカー工法の調査・設計から施工まで\n（社）地盤工学会（H9年3月）p.186"),
           QStringLiteral("グラウンドアンカー工法設計施工指針\nグラウンドアンカー技術協会（1996年6月）p.152"),
           QStringLiteral("建築地盤アンカー設計施工指針・同解説\n（社）日本建築学会（2018年1月）p.102"),
           QStringLiteral("山留め設計指針\n（社）日本建築学会（2020年8月）p.211")},
          walepic::kWeld, 0);
  n.Model(QStringLiteral("せん断力のみ"),
          {QStringLiteral("溶接部にせん断力のみが作用するモデルとして照査します。"), QStringLiteral("参考文献："),
           QStringLiteral("（参考文献は無いが、これまで経験的に用いられてきた）")},
          walepic::kWeld, 0);
  n.Run();
}

void ShowHosokuPlateAtu(QWidget* owner) {
  Note n("frmHosokuPlateAtu", QStringLiteral("板厚について"), owner);
  auto* box = n.Text(QStringLiteral("市場品として入手しやすい鋼板\n材質　：　SS400　,　SM400A　,　SM490A\n"
                                    "板厚　：　9　,　12　,　16　,　19　,　22　,　25　,　28　,　32  (mm)"));
  box->setFrameShape(QFrame::Box);
  n.Text(QStringLiteral("参考文献　：　'16 Design Data Book(デザインデータブック) P174\n（2016年5月版 日本橋梁建設協会）"));
  n.Run();
}

// The caller passes finished strings: range is completed here by the closing words, while t1Line
// and t2Line appear unchanged.
void ShowHosokuKyakutyou(const QString& range, const QString& t1Line, const QString& t2Line, QWidget* owner) {
  Note n("frmHosokuKyakutyou", QStringLiteral("脚長について"), owner);
  // The rule, the caller's range and the two thicknesses in one framed box.
  auto* box = new QFrame(&n);
  box->setFrameShape(QFrame::Box);
  auto* bl = new QVBoxLayout(box);
  QVBoxLayout* outer = n.body;
  // From here the builders fill the box. Adding a label to the box's layout also makes the box its
  // parent, although Text creates it under the dialog.
  n.body = bl;
  n.Text(QStringLiteral("脚長　D　の範囲は"));
  auto* rule = new RadicalLabel(QStringLiteral("2・t2    ≦　D　＜ ｔ1"), QStringLiteral("2・t2"), &n);
  rule->setObjectName("LblRule");
  n.body->addWidget(rule);
  n.Text(range + QStringLiteral(" とする。"), "LblHani");
  n.Text(t1Line, "LblTitle(0)");
  n.Text(t2Line, "LblTitle(1)");
  // body is put back before the reference is added, otherwise that text would end up inside the
  // frame.
  n.body = outer;
  outer->addWidget(box);
  // Text turns wrapping on for every label it makes, so switching it off has to wait until this
  // last one exists.
  n.Text(QStringLiteral("参考文献 ： 道路橋示方書・同解説　(II鋼橋・鋼部材編) P219\n(平成29年11月　社団法人　日本道路協会)"));
  // Short lines: each keeps to one line, the dialog as wide as the longest.
  for (auto* l : n.findChildren<QLabel*>()) l->setWordWrap(false);
  n.Run();
}

}  // namespace walenotes
