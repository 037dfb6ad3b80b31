#include "MainEXE/shell/window/frmSort.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/project/file/ProjectFile.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Utf8.h"

namespace {
constexpr int16_t kNone = 99;
}  // namespace

std::vector<frmSort::KeyItem> frmSort::Items(bool days, bool ijikanri) {
  struct Row {
    KeyItem item;
    int kind;  // 0 always, 1 days, 2 maintenance
  };
  static const Row rows[] = {
      {{"段数", 2}, 0},
      {{"間隔", 3}, 0},
      {{"アンカー傾角", 4}, 0},
      {{"設計アンカー力", 5}, 0},
      {{"アンカー種別", 6}, 0},
      {{"テンドン規格", 7}, 0},
      {{"アンカー長（10m当り）", 14}, 0},
      {{"アンカー金額（10m当り）", 15}, 0},
      {{"アンカー施工日数（10m当り）", 28}, 1},
      {{"反力体数量（10m当り）", 16}, 0},
      {{"反力体金額（10m当り）", 17}, 0},
      {{"反力体施工日数（10m当り）", 29}, 1},
      {{"維持管理金額（10m当り）", 26}, 2},
      {{"合計（金額）", 18}, 0},
      {{"合計（施工日数）", 30}, 1},
      {{"なし", kNone}, 0},
  };
  std::vector<KeyItem> out;
  for (const Row& r : rows)
    if (r.kind == 0 || (r.kind == 1 && days) || (r.kind == 2 && ijikanri)) out.push_back(r.item);
  return out;
}

frmSort::frmSort(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmSort");
  setWindowTitle(Q("計算結果の並べ替え"));
  SetFixedDialogStyle();
  const typCOND_CHOICE& c = projectfile::Records().CondChoice;
  const std::vector<KeyItem> items = Items(c.IsDayConstruct != 0, c.IsIjikanri != 0);
  auto* lay = new QVBoxLayout(this);
  const char* frames[3] = {"最優先されるキー", "２番目に優先されるキー", "３番目に優先されるキー"};
  for (int i = 0; i < 3; ++i) {
    auto* f = new QGroupBox(Q(frames[i]), this);
    auto* row = new QHBoxLayout(f);
    Combo1[i] = new QComboBox(f);
    Combo1[i]->setObjectName(QString("Combo1(%1)").arg(i));
    Combo1[i]->setEditable(false);
    for (const KeyItem& it : items) Combo1[i]->addItem(Q(it.text), int(it.code));
    CommonControl::SetComboDropHeight(Combo1[i], -1);
    Combo1[i]->setMinimumWidth(230);
    row->addWidget(Combo1[i]);
    for (int d = 0; d < 2; ++d) {
      sortkey[i][d] = new QRadioButton(Q(d == 0 ? "昇順" : "降順"), f);
      sortkey[i][d]->setObjectName(QString("sortkey%1(%2)").arg(i + 1).arg(d));
      row->addWidget(sortkey[i][d]);
      connect(sortkey[i][d], &QRadioButton::toggled, this, [this, i, d](bool on) {
        if (on) order_[i] = static_cast<int16_t>(d);
      });
    }
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i](int idx) {
      if (idx >= 0) key_[i] = static_cast<int16_t>(Combo1[i]->itemData(idx).toInt());
    });
    lay->addWidget(f);
  }
  CmdDefault = new forms::CommandButton(Q("初期値に戻す"), this, "CmdDefault");
  Command1 = new forms::CommandButton(Q("OK"), this, "Command1");
  Command2 = new forms::CommandButton(Q("キャンセル"), this, "Command2");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdDefault);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  lay->addLayout(buttons);

  connect(CmdDefault, &QPushButton::clicked, this, [this] {
    const int16_t defaults[3] = {18, 5, 6};
    for (int i = 0; i < 3; ++i) {
      Select(i, defaults[i]);
      sortkey[i][0]->setChecked(true);
    }
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    auto& keys = projectfile::Records().SortKeys;
    for (int i = 0; i < 3; ++i) {
      keys[i + 1].KeyIndex = key_[i];
      keys[i + 1].Order = order_[i];
    }
    accept();
  });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });

  const auto& keys = projectfile::Records().SortKeys;
  for (int i = 0; i < 3; ++i) {
    Select(i, keys[i + 1].KeyIndex);
    sortkey[i][keys[i + 1].Order == 1 ? 1 : 0]->setChecked(true);
    order_[i] = keys[i + 1].Order == 1 ? 1 : 0;
  }
}

int frmSort::FindItem(int list, int16_t code) const {
  for (int j = 0; j < Combo1[list]->count(); ++j)
    if (Combo1[list]->itemData(j).toInt() == code) return j;
  return -1;
}

void frmSort::Select(int list, int16_t code) {
  int j = FindItem(list, code);
  if (j < 0) j = FindItem(list, kNone);
  Combo1[list]->setCurrentIndex(j);
  key_[list] = static_cast<int16_t>(Combo1[list]->itemData(j).toInt());
}

int16_t frmSort::ShowForm(QWidget* owner) {
  frmSort f(owner);
  return f.ShowModal();
}
