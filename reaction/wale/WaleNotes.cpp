// The explanation windows of the steel-wale design: fixed texts, closed by
// their only button.
#include <QtCore/QFile>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

#include "platform/forms/Buttons.h"
#include "common/fileutil/MhtPage.h"
#include "reaction/facade/VandraState.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleWindows.h"

namespace {

class Note : public forms::FormDialog {
 public:
  Note(const char* name, const QString& caption, QWidget* owner, const char* closeName = "OKButton")
      : forms::FormDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
    lay = new QVBoxLayout(this);
    body = new QVBoxLayout;
    lay->addLayout(body);
    auto* b = new forms::CommandButton(QStringLiteral("閉じる"), this, closeName);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    bl->addWidget(b);
    lay->addLayout(bl);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
  }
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
  void Run() {
    SetFixedDialogStyle();
    forms::ExecModal(this);
  }
  QVBoxLayout* lay;
  QVBoxLayout* body;
};

}  // namespace

namespace walenotes {

void ShowTauRitu(QWidget* owner) {
  Note n("frmTauRitu", QStringLiteral("見込み許容せん断応力度の参考"), owner, "CmdClose");
  n.Text(QStringLiteral("構造用鋼材の許容応力度　(N/mm²)"));
  n.Text(QStringLiteral(
      "区分　　　　　　応力度の種類　SS400,SM400,SMA400W,SKK400,SKY400 ／ SM490,SKK490,SKY490 ／ SM490Y,SM520,"
      "SMA490W ／ SM570,SMA570W\n"
      "母材部　　　　　せん断　　　　80 ／ 105 ／ 120 ／ 145\n"
      "溶接部 工場溶接(すみ肉溶接、部分溶込みグルーブ溶接)　せん断　80 ／ 105 ／ 120 ／ 145\n"
      "溶接部 現場溶接　せん断　原則として工場溶接と同じ値とする。"));
  n.Text(QStringLiteral("参考文献 ： 道路橋示方書・同解説　(Ⅳ下部構造編) P167\n(平成24年3月　社団法人　日本道路協会)"));
  n.Text(QStringLiteral("鋼材の許容応力度　(N/mm²)\n種類　SS400　SM490\nせん断　120　160\n"
                        "工場溶接部は母材と同じ値を用い、現場溶接部は施工条件を考慮し 80 % とする。"));
  n.Text(QStringLiteral("参考文献 ： 道路土工　仮設構造物工指針 P47\n(平成11年3月　社団法人　日本道路協会)"));
  n.Run();
}

void ShowHosokuHTML(int kind, QWidget* owner) {
  const QString caption = kind == 1 ? QStringLiteral("許容せん断応力度(τca)の補正") : QStringLiteral("ブラケット枚数について");
  Note n("frmHosokuHTML", caption, owner);
  auto* browser = new QTextBrowser(&n);
  browser->setObjectName("WebBrowser1");
  browser->setMinimumSize(600, 400);
  n.body->addWidget(browser);
  if (kind == 0 || kind == 1) {
    const QString page = QString::fromStdString(vandra::g.MainEXEPath) +
                         (kind == 0 ? QStringLiteral("Help/braket/braketsuu.mht") : QStringLiteral("Help/Tauca.mht"));
    QFile f(page);
    if (f.open(QIODevice::ReadOnly)) {
      // The pages are web archives: the browser shows their HTML part.
      const QByteArray bytes = f.readAll();
      const auto html = mht::MhtPage(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      if (html) browser->setHtml(QString::fromStdString(*html));
    }
  }
  n.Run();
}

void ShowHosokuKajyuu(QWidget* owner) {
  Note n("frmHosokuKajyuu", QStringLiteral("作用荷重について"), owner);
  n.setStyleSheet("QDialog { background: #ffffe0; }");
  n.Text(QStringLiteral("等分布荷重\nアンカーを支点とし、背後の地盤反力を等分布荷重とするモデル。\n単純梁 または 連続梁 で検討します。"));
  n.Picture(walepic::kLoadDistributed);
  n.Text(QStringLiteral("集中荷重\n杭を支点とし、アンカー力を集中荷重とするモデル。\n単純梁 で検討します。"));
  n.Picture(walepic::kLoadConcentrated);
  n.Run();
}

void ShowDaizaPlate(QWidget* owner) {
  Note n("DlgDaizaPlate", QStringLiteral("プレート検討式の解説"), owner);
  n.Text(QStringLiteral("日本アンカー協会\nアンカーヘッド（またはナット）の端部にアンカー荷重の半分（Td/2）が集中荷重として作用するモデルです。"
                        "アンカーヘッド（またはナット）の大きさによってプレート有効幅を検討します。\n"
                        "参考文献：グラウンドアンカー設計施工マニュアル　P215\n平成25年6月　(一社) 日本アンカー協会"));
  n.Picture(walepic::kPlateModel, 0);
  n.Text(QStringLiteral("集中荷重モデル\nアンカーヘッド（またはナット）を考慮せず、プレート中心にアンカー荷重（Td）が集中荷重として作用するモデルです。"
                        "プレート全断面を有効幅として検討します。\nモデルから計算式を構築"));
  n.Picture(walepic::kPlateModel, 2);
  n.Text(QStringLiteral("等分布荷重モデル\nプレートを2枚使用することで、上部プレートを介して下部プレートに等分布荷重が作用するモデルです。"
                        "下部プレート全断面を有効幅として検討します。\nモデルから計算式を構築"));
  n.Picture(walepic::kPlateModel, 1);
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
  n.Text(QStringLiteral("合成応力\n溶接部に曲げモーメントおよびせん断力が組み合わされて作用する、合成応力度モデルとして照査します。\n参考文献：\n"
                        "グラウンドアンカー工法の調査・設計から施工まで　（社）地盤工学会（H9年3月）p.186\n"
                        "グラウンドアンカー工法設計施工指針　グラウンドアンカー技術協会（1996年6月）p.152\n"
                        "建築地盤アンカー設計施工指針・同解説　（社）日本建築学会（2018年1月）p.102\n"
                        "山留め設計指針　（社）日本建築学会（2020年8月）p.211"));
  n.Picture(walepic::kWeld, 0);
  n.Text(QStringLiteral("せん断力のみ\n溶接部にせん断力のみが作用するモデルとして照査します。\n参考文献：\n（参考文献は無いが、これまで経験的に用いられてきた）"));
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

void ShowHosokuKyakutyou(const QString& range, const QString& t1Line, const QString& t2Line, QWidget* owner) {
  Note n("frmHosokuKyakutyou", QStringLiteral("脚長について"), owner);
  n.Text(QStringLiteral("脚長　D　の範囲は\n√(2・t2)    ≦　D　＜ ｔ1"));
  n.Text(range + QStringLiteral(" とする。"), "LblHani");
  n.Text(t1Line, "LblTitle(0)");
  n.Text(t2Line, "LblTitle(1)");
  n.Text(QStringLiteral("参考文献 ： 道路橋示方書・同解説　(II鋼橋・鋼部材編) P219\n(平成29年11月　社団法人　日本道路協会)"));
  n.Run();
}

}  // namespace walenotes
