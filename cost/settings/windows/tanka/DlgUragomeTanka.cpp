#include "cost/settings/windows/tanka/DlgUragomeTanka.h"

#include <QtCore/QUrl>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <string>

#include "common/fileutil/PmFileUtil.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kLines[] = {
    "単価ファイルの価格（登録単価）は、概算工事費用に算出した平均施工単価になります。",
    "実際は各反力体で価格が設定されており、また、斜面勾配などの施工条件でも価格が異なります。",
    "詳細設計の際は、下記の連絡先にお問い合わせ下さい。",
    "なお、「○単価を指定する」を選択して、施工単価を直接入力することもできます。",
};

constexpr const char* kHeads[] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};

// The supplier of the backfill product. Placeholder contact data of this
// build: replace with the supplier's own before delivery.
constexpr const char* kContact[] = {
    "ざぶとんわく裏込め工",
    "株式会社ミナセ裏込工業　技術営業部",
    "〒000-0000　東京都千代田区丸の内0-0-0　ミナセビル5階",
    "03-0000-0000",
    "03-0000-0001",
    "https://www.minase-uragome.example.jp/",
    "info@minase-uragome.example.jp",
};

}  // namespace

DlgUragomeTanka::DlgUragomeTanka(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("DlgUragomeTanka"));
  setWindowTitle(Q("登録単価について"));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 8295, 4965);

  auto* fra = new QGroupBox(this);
  fra->setObjectName(Q("Frame1"));
  forms::MoveTwips(fra, 120, 60);
  forms::ResizeTwips(fra, 8055, 4140);
  int top = 180;
  int i = 0;
  for (const char* line : kLines) {
    auto* l = new QLabel(Q(line), fra);
    l->setObjectName(QString("Label1(%1)").arg(i++));
    forms::MoveTwips(l, 180, top);
    forms::ResizeTwips(l, 7740, 270);
    top += 300;
  }

  SprdContact = new forms::Grid(fra);
  SprdContact->setObjectName(Q("SprdContact"));
  forms::MoveTwips(SprdContact, 180, 1440);
  forms::ResizeTwips(SprdContact, 7740, 2580);
  forms::Grid& g = *SprdContact;
  CommonControl::SetSpreadStyle(g);
  g.SetMaxCols(1);
  g.SetMaxRows(7);
  g.SetColHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(0, 9);
  g.SetColWidth(1, 78);
  g.SetRowHeight(-1, 18);
  g.SetCol(-1);
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
  for (int r = 1; r <= 7; ++r) {
    g.SetText(0, r, kHeads[r - 1]);
    g.SetText(1, r, kContact[r - 1]);
  }
  // The address reads as a link.
  g.SetCol(1);
  g.SetRow(kRowUrl);
  g.SetForeColor(0xFF0000);

  OKButton = new forms::CommandButton(Q("閉じる"), this, Q("OKButton"));
  forms::MoveTwips(OKButton, 6720, 4320);
  forms::ResizeTwips(OKButton, 1455, 405);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
  connect(SprdContact, &forms::Grid::Click, this, [this](int col, int row) { SprdContact_Click(col, row); });
}

void DlgUragomeTanka::SprdContact_Click(int /*col*/, int row) {
  if (row != kRowUrl) return;
  const std::string url = SprdContact->GetText(1, kRowUrl);
  // Only a web address goes to the shell, never a file; the shell itself
  // refuses one with blanks. Nothing is reported when it cannot open it.
  const QString scheme = QUrl(QString::fromStdString(url)).scheme().toLower();
  if (scheme == u"http" || scheme == u"https") CommonConst::OpenDocument(0, url);
}

void DlgUragomeTanka::ShowForm(QWidget* owner) {
  DlgUragomeTanka d(owner);
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}
