#include "anchor/input/HelpPopups.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"

namespace {

QLabel* Para(const QString& t) {
  auto* l = new QLabel(t);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The sketch of a retaining-wall anchor's inclination α, downward positive.
class AlphaSketch : public QWidget {
 public:
  AlphaSketch() {
    setObjectName(QStringLiteral("PicAlpha"));
    setFixedSize(360, 200);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(60, 20, 60, 190);  // the wall
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(60, 60, 330, 60);  // horizontal
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(60, 60, 320, 150);  // the anchor, pointing down into the ground
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRect(-40, -40, 200, 200), 0, -19 * 16);
    p.drawText(168, 84, QStringLiteral("α"));
    p.drawText(180, 190, QStringLiteral("水平より下向を正"));
  }
};

struct PopupText {
  const char* name;
  const char* caption;
  QStringList paragraphs;
  HelpPopup::Rows table;
  QStringList notes;
};

const std::vector<PopupText>& Texts() {
  static const std::vector<PopupText> t = {
      // One row per selection kind, in the order of the settings window's
      // options; no column headings.
      {"frmHosokuAncSelect", "アンカー選定についての補足説明", {},
       {{QString(), QString(), QString()},
        {QStringLiteral("アンカー工法を検索する【永久のみ】"),
         QStringLiteral("アンカー工法を検索する機能で、色々な条件で工法を絞り込みたい場合に使用します。"),
         QStringLiteral("対象は永久アンカーのみです。")},
        {QStringLiteral("採用工法が決まっている【永久のみ】"),
         QStringLiteral("採用したいアンカー工法が既に決まっている場合に使用します。\n"
                        "該当するアンカー工法のテンドン選定書が出力されます。"),
         QStringLiteral("対象は永久アンカーのみです。")},
        {QStringLiteral("複数の工法を任意に選定する【永久・仮設】"),
         QStringLiteral("複数のアンカー工法を任意に選定して検討する場合に使用します。"),
         QStringLiteral("対象はすべてのアンカー工法（永久および仮設）です。")}},
       {}},
      {"frmHosokuKouka", "アンカー機能の選定について",
       {QStringLiteral("アンカーの機能には次の二つがあります。"),
        QStringLiteral("① 引き止め効果：テンドンの引張力によってすべり土塊を引き止める効果 (Po・cosβ)"),
        QStringLiteral("② 締め付け効果：すべり面に垂直な力を与えて摩擦抵抗を増す効果 (Po・sinβ・tanφ)"),
        QStringLiteral("どちらの効果を見込むかによって設計の考え方と経済性が変わるため、設計の意図に合わせて選定してください。")},
       {},
       {}},
      {"frmHosokuPFs", "計算式について",
       {QStringLiteral("斜面の安全率の基本式"), QStringLiteral("アンカー力を安定計算に取り入れる方法には二つあります。")},
       {{QStringLiteral("方法"), QStringLiteral("考え方"), QStringLiteral("主な設計指針")},
        {QStringLiteral("抵抗加算"), QStringLiteral("アンカー力をすべりに抵抗する力に加える"),
         QStringLiteral("グラウンドアンカー設計・施工基準、同解説（地盤工学会）")},
        {QStringLiteral("滑動減算"), QStringLiteral("アンカー力をすべろうとする力から差し引く"),
         QStringLiteral("道路土工 切土工・斜面安定工指針（日本道路協会）")}},
       {QStringLiteral("それぞれの式の詳細は各指針の該当ページを参照してください。")}},
      // The sign note is drawn in the sketch itself.
      {"frmHosokuDodomeAlpha", "アンカー傾角について", {}, {}, {}},
      {"frmHosokuAncSelect1", "引張材の構成について", {},
       {{QStringLiteral("引張材"), QStringLiteral("特徴")},
        {QStringLiteral("PC鋼材"), QStringLiteral("防食が必要")},
        {QStringLiteral("樹脂被覆・シース付きPC鋼材"), QStringLiteral("工場で防食加工されたPC鋼材")},
        {QStringLiteral("連続繊維補強材"), QStringLiteral("腐食しない引張材")}},
       {}},
      {"frmHosokuAncSelect2", "応力の伝達方式について", {},
       {{QStringLiteral("伝達方式"), QStringLiteral("内容")},
        {QStringLiteral("摩擦型（引張型）"), QStringLiteral("グラウトに引張力が生じる")},
        {QStringLiteral("摩擦型（圧縮型・荷重分散圧縮型）"), QStringLiteral("グラウトに圧縮力が生じる")},
        {QStringLiteral("支圧型"), QStringLiteral("拡径した削孔の支圧で抵抗する")}},
       {}},
      {"frmHosokuAncSelect3", "定着機構について", {},
       {{QStringLiteral("定着方式"), QStringLiteral("再緊張（余長あり）"), QStringLiteral("再緊張（余長なし）"),
         QStringLiteral("調整可能な荷重"), QStringLiteral("セット量")},
        {QStringLiteral("くさび"), QStringLiteral("可能"), QStringLiteral("困難"), QStringLiteral("増加のみ"),
         QStringLiteral("2～12mm")},
        {QStringLiteral("ナット"), QStringLiteral("可能"), QStringLiteral("可能"), QStringLiteral("増減とも"),
         QStringLiteral("約1mm")},
        {QStringLiteral("くさび・ナット併用"), QStringLiteral("可能"), QStringLiteral("可能"),
         QStringLiteral("増減とも"), QStringLiteral("約1mm")}},
       {QStringLiteral("注1) 再緊張には定着具の余長が必要な場合があります。"),
        QStringLiteral("注2) セット量は定着具の種類により異なります。"),
        QStringLiteral("出典：グラウンドアンカー設計・施工基準、同解説")}},
      // The bodies whose certificates the selection list filters by.
      {"frmHosokuAncSelect5", "評定・審査機関について", {},
       {{QStringLiteral("評定・審査機関"), QStringLiteral("技術分野"), QStringLiteral("主な内容")},
        {QStringLiteral("(財)砂防・地すべり技術センター"), QStringLiteral("砂防・地すべり対策"),
         QStringLiteral("砂防技術・地すべり防止技術の審査証明")},
        {QStringLiteral("(財)土木研究センター"), QStringLiteral("土木"), QStringLiteral("建設技術の審査証明")}},
       {}},
      {"frmHosokuComment", "",
       {QStringLiteral("ここでは、テンドン選定書が出力されますが、その内容は標準的な一例でありますので、特別な場合はWord出力で編集してください。")},
       {},
       {}},
      {"DlgPlateNutComment", "プレート寸法、ヘッド・ナット径について",
       {QStringLiteral("プレート寸法（u, t, C）とヘッド・ナット径（D2）は、現場打ち反力体の支圧応力度およびプレートの計算に使用します（独立受圧板・連続版では仮想梁幅にも使用します）。"),
        QStringLiteral("初期値は各アンカーメーカーのカタログ値です。これらは標準的な箱抜き径とコンクリートまたはモルタルの強度から定められています。")},
       {},
       {}},
      {"DlgRSIComment", "RSIグラウンドアンカーの積算についての注意事項",
       {QStringLiteral("RSIグラウンドアンカーは、永久アンカーと仮設アンカーで、緊張・頭部処理工の歩掛とインジェクションパイプの単価が異なります。"),
        QStringLiteral("初期設定は永久アンカーの場合です。仮設アンカーとして積算する場合は、次の操作で設定を変更してください。"),
        QStringLiteral("メニュー［概算工事費］-［歩掛］-［RSIグラウンドアンカー工］を選択"),
        QStringLiteral("メニュー［概算工事費］-［単価］を選択")},
       {},
       {}},
      {"DlgRSIComment2", "周面摩擦抵抗と増加率について",
       {QStringLiteral("RSIグラウンドアンカーの引抜き抵抗の増加率は、周面摩擦抵抗の小さい地盤ほど大きくなり、一般に 1.5 ～ 2.0倍程度とされています。"),
        QStringLiteral("出典：RSIグラウンドアンカー工法 設計・施工マニュアル")},
       {},
       {}},
      {"frmHosokuDlg", "必要抑止力について",
       {QStringLiteral("必要抑止力（Pr）の定義には次の二つがあります。"),
        QStringLiteral("抵抗加算：PFs ＝ (ΣS ＋ Pr) ／ ΣT　　抑止力をすべりに抵抗する力に加える"),
        QStringLiteral("滑動減算：PFs ＝ ΣS ／ (ΣT － Pr)　　抑止力をすべろうとする力から差し引く"),
        QStringLiteral("ΣS：すべりに抵抗する力、ΣT：すべろうとする力、PFs：計画安全率")},
       {},
       {}},
  };
  return t;
}

const PopupText* Find(const char* name) {
  for (const PopupText& p : Texts())
    if (QString::fromUtf8(p.name) == QString::fromUtf8(name)) return &p;
  return nullptr;
}

}  // namespace

QString FractionHtml(const QString& lead, const QString& num, const QString& den) {
  return QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td rowspan=2 valign=middle>%1&nbsp;</td>"
                        "<td align=center style='border-bottom:1px solid black'>%2</td></tr>"
                        "<tr><td align=center>%3</td></tr></table>")
      .arg(lead.toHtmlEscaped(), num.toHtmlEscaped(), den.toHtmlEscaped());
}

HelpPopup::HelpPopup(QWidget* owner, const char* name, const QString& caption, const QStringList& paragraphs,
                     const Rows& table, const QStringList& notes)
    : forms::ModalDialog(owner) {
  setObjectName(QString::fromUtf8(name));
  setWindowTitle(caption);
  SetFixedDialogStyle();
  auto* v = new QVBoxLayout(this);
  for (const QString& p : paragraphs) {
    v->addWidget(Para(p));
    // The basic formula stands under its heading as a fraction.
    if (QString::fromUtf8(name) == QStringLiteral("frmHosokuPFs") && v->count() == 1) {
      auto* fs = new QLabel(FractionHtml(QStringLiteral("Fs ="), QStringLiteral("すべりに抵抗する力"),
                                         QStringLiteral("すべろうとする力")));
      fs->setObjectName(QStringLiteral("LblFs"));
      fs->setTextFormat(Qt::RichText);
      v->addWidget(fs);
    }
  }
  if (QString::fromUtf8(name) == QStringLiteral("frmHosokuDodomeAlpha")) v->addWidget(new AlphaSketch);
  if (!table.empty()) {
    vaSpread1 = new forms::Grid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    CommonControl::SetSpreadStyle(*vaSpread1);
    const int cols = static_cast<int>(table[0].size());
    vaSpread1->SetMaxCols(cols);
    vaSpread1->SetMaxRows(static_cast<int>(table.size()) - 1);
    vaSpread1->SetRowHeadersShow(false);
    vaSpread1->SetScrollBars(sheet::ScrollBarsNone);
    // Each column as wide as its longest line (a full-width character counts
    // two), at most 30; the rows as tall as their wrapped texts.
    bool headed = false;
    auto units = [](const QString& line) {
      int n = 0;
      for (QChar ch : line) n += ch.unicode() < 0x80 ? 1 : 2;
      return n;
    };
    for (int c = 1; c <= cols; ++c) {
      int widest = 6;
      for (const auto& row : table)
        for (const QString& line : row[static_cast<size_t>(c - 1)].split(QLatin1Char('\n')))
          widest = std::max(widest, units(line) + 2);
      vaSpread1->SetColWidth(c, std::min(widest, 30));
      vaSpread1->SetText(c, sheet::kSpreadHeader, table[0][static_cast<size_t>(c - 1)].toStdString());
      headed = headed || !table[0][static_cast<size_t>(c - 1)].isEmpty();
    }
    vaSpread1->SetColHeadersShow(headed);
    for (size_t r = 1; r < table.size(); ++r)
      for (int c = 1; c <= cols; ++c) {
        vaSpread1->SetCol(c);
        vaSpread1->SetRow(static_cast<int>(r));
        vaSpread1->SetCellType(sheet::CellTypeStaticText);
        vaSpread1->SetTypeTextWordWrap(true);
        vaSpread1->SetText(c, static_cast<int>(r), table[r][static_cast<size_t>(c - 1)].toStdString());
      }
    for (int c = 1; c <= cols; ++c) vaSpread1->FitColToWords(c);
    vaSpread1->SetRowHeight(-1, 30);
    vaSpread1->FitRowToText(sheet::kSpreadHeader);
    for (int r = 1; r < static_cast<int>(table.size()); ++r) vaSpread1->FitRowToText(r);
    vaSpread1->SetVisibleCols(cols);
    vaSpread1->SetVisibleRows(vaSpread1->MaxRows());
    vaSpread1->SetProtect(true);
    vaSpread1->SetCol(-1);
    vaSpread1->SetRow(-1);
    vaSpread1->SetLock(true);
    vaSpread1->setFixedSize(vaSpread1->sizeHint());
    v->addWidget(vaSpread1);
  }
  for (const QString& n : notes) v->addWidget(Para(n));
  OKButton = new forms::CommandButton(QStringLiteral("閉じる"), this, QStringLiteral("OKButton"));
  OKButton->setFixedWidth(100);
  v->addWidget(OKButton, 0, Qt::AlignHCenter);
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
  setMinimumWidth(420);
  setMaximumWidth(720);
  if (QString::fromUtf8(name) == QStringLiteral("frmHosokuComment")) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 232));
    setPalette(pal);
  }
}

bool HelpPopup::Show(const char* name, QWidget* owner) {
  const PopupText* t = Find(name);
  if (!t) return false;
  HelpPopup p(owner, t->name, QString::fromUtf8(t->caption), t->paragraphs, t->table, t->notes);
  p.ShowModal();
  return true;
}

bool HelpPopup::ShowAt(const char* name, float top, float left, QWidget* owner) {
  const PopupText* t = Find(name);
  if (!t) return false;
  HelpPopup p(owner, t->name, QString::fromUtf8(t->caption), t->paragraphs, t->table, t->notes);
  forms::MoveTwips(&p, static_cast<int32_t>(left), static_cast<int32_t>(top));
  p.ShowModal();
  return true;
}
