#include "cost/output/windows/UragomeViews.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "cost/output/windows/WindowParts.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"

using costwin::Q;

namespace {

// Loads the file and shows the view on it; -1 when the file is not listed.
template <class Window, class Data>
int16_t ShowView(int16_t (*open)(const std::string&, Data&, std::string&), const std::string& fileName,
                 int16_t index, QWidget* owner) {
  Data d;
  std::string error;
  const int16_t r = open(fileName, d, error);
  if (r == -1) return -1;
  if (r != 0) {
    forms::MsgBox(Q(error), forms::vbOKOnly | forms::vbExclamation, {}, owner);
    return 0;
  }
  Window w(owner);
  w.Load(d, fileName, index);
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
  return 0;
}

}  // namespace

frmUragomeView::frmUragomeView(const char* name, const char* caption, const char* valueHeading, QWidget* owner)
    : forms::FormDialog(owner) {
  setObjectName(Q(name));
  setWindowTitle(Q(caption));
  setFont(QFont(Q("ＭＳ ゴシック"), 9));
  auto* lay = new QVBoxLayout(this);
  lblFile = new QLabel(this);
  lblFile->setObjectName(Q("lblFile"));
  lay->addWidget(lblFile);
  auto* types = new QHBoxLayout;
  for (int i = 0; i < uragomeview::kTypes; ++i) {
    OptZabuton[static_cast<size_t>(i)] = new QRadioButton(Q(uragomeview::kTypeNames[static_cast<size_t>(i)]), this);
    OptZabuton[static_cast<size_t>(i)]->setObjectName(QString("OptZabuton(%1)").arg(i));
    types->addWidget(OptZabuton[static_cast<size_t>(i)]);
    connect(OptZabuton[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ShowType(i);
    });
  }
  types->addStretch();
  lay->addLayout(types);
  auto* heading = new QLabel(Q(valueHeading), this);
  heading->setObjectName(Q("lblValue"));
  lay->addWidget(heading);
  sprUragome = new forms::Grid(this);
  sprUragome->setObjectName(Q("sprUragome"));
  sprUragome->SetOperationMode(sheet::OperationModeReadOnly);
  sprUragome->SetProtect(true);
  sprUragome->setMinimumSize(520, 170);
  lay->addWidget(sprUragome);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdClose = new forms::CommandButton(Q("閉じる"), this, Q("cmdClose"));
  cmdClose->setMinimumWidth(96);
  buttons->addWidget(cmdClose);
  lay->addLayout(buttons);
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
  SetFixedDialogStyle();
}

void frmUragomeView::Prepare(const std::string& fileName, int16_t index) {
  lblFile->setText(Q("ファイル名：" + fileName));
  CommonControl::SetSpreadStyle(*sprUragome);
  const uragomeview::TypeChoice c = uragomeview::Choose(index);
  for (int i = 0; i < uragomeview::kTypes; ++i) OptZabuton[static_cast<size_t>(i)]->setEnabled(c.enabled[static_cast<size_t>(i)]);
  ShowType(c.selected);
}

void frmUragomeView::ShowType(int type) {
  if (!OptZabuton[static_cast<size_t>(type)]->isChecked()) {
    OptZabuton[static_cast<size_t>(type)]->setChecked(true);  // shows the table through toggled
    return;
  }
  const uragomeview::Grid t = Table(type);
  forms::Grid& g = *sprUragome;
  const int cols = static_cast<int>(t.colHeads.size());
  const int rows = static_cast<int>(t.rowHeads.size());
  g.SetMaxCols(std::max(cols, 1));
  g.SetMaxRows(std::max(rows, 1));
  for (int r = 0; r <= g.MaxRows(); ++r)
    for (int c = 0; c <= g.MaxCols(); ++c) g.SetText(c, r, "");
  g.SetText(0, 0, t.corner);
  g.SetColWidth(0, 16);
  for (int c = 1; c <= cols; ++c) {
    g.SetText(c, 0, t.colHeads[static_cast<size_t>(c - 1)]);
    g.SetColWidth(c, 10);
    g.SetCol(c);
    g.SetRow(-1);
    g.SetTypeHAlign(sheet::TypeHAlignRight);
  }
  for (int r = 1; r <= rows; ++r) {
    g.SetText(0, r, t.rowHeads[static_cast<size_t>(r - 1)]);
    for (int c = 1; c <= cols; ++c) g.SetText(c, r, t.cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
  }
}

frmTankaView::frmTankaView(QWidget* owner) : frmUragomeView("frmTankaView", "裏込め工の登録単価 閲覧", "単価（円）", owner) {}

void frmTankaView::Load(const typPRICE_DATA& d, const std::string& fileName, int16_t index) {
  data_ = d;
  Prepare(fileName, index);
}

int16_t frmTankaView::ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner) {
  return ShowView<frmTankaView, typPRICE_DATA>(uragomeview::OpenPrice, fileName, index, owner);
}

frmBugaHView::frmBugaHView(QWidget* owner) : frmUragomeView("frmBugaHView", "裏込め工の登録歩掛 閲覧", "日当り施工量（箇所／日）", owner) {}

void frmBugaHView::Load(const typBUGA_DATA& d, const std::string& fileName, int16_t index) {
  data_ = d;
  Prepare(fileName, index);
}

int16_t frmBugaHView::ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner) {
  return ShowView<frmBugaHView, typBUGA_DATA>(uragomeview::OpenBuga, fileName, index, owner);
}
