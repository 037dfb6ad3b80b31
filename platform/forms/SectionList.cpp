/*
 * Shows the rows of one shared SectionFrame in a table, with three number boxes for the frame's
 * common values, and writes each edit straight back into that frame. Rebuild carries data from
 * frame to widgets; OnItemChanged and StoreCommon carry it back and then emit Changed. CellText
 * and StoreCell are the two halves of the cell conversion, so a field handled in one needs its
 * match in the other. The flag filling_ is up while the code itself writes to widgets, which keeps
 * those writes from being taken for user edits. Frame rows count from 1, table rows from 0.
 */
#include "platform/forms/SectionList.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/Table.h"
#include "platform/vb/vb.h"

namespace forms {

namespace {
// These must equal the defaults in SectionItem and SectionFrame: "not entered" is found by exact
// comparison, for the float as well.
constexpr int32_t kLongNone = INT32_MIN;
constexpr int32_t kIntNone = -32768;
constexpr float kSngNone = -1e38f;

bool IsBarColumn(int c) {
  return c == SectionListControl::colIndexMin || c == SectionListControl::colIndexMax ||
         c == SectionListControl::colStirrupIndex;
}
bool IsCheckColumn(int c) {
  return c == SectionListControl::colSelect || c == SectionListControl::colStirrup;
}

// Drop-down of the bar names for the bar-size cells.
class BarDelegate : public QStyledItemDelegate {
 public:
  BarDelegate(const SectionListControl* owner, QObject* parent)
      : QStyledItemDelegate(parent), owner_(owner) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    // Without names the plain text editor opens, and the user types the bar's index instead.
    if (!IsBarColumn(i.column()) || owner_->TekkinNames().isEmpty())
      return QStyledItemDelegate::createEditor(parent, o, i);
    auto* c = new QComboBox(parent);
    // The blank first entry lets the user clear the cell; StoreCell turns the empty text into
    // kIntNone.
    c->addItem(QString());
    c->addItems(owner_->TekkinNames());
    return c;
  }
  void setEditorData(QWidget* e, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(e)) {
      c->setCurrentText(i.data().toString());
      return;
    }
    QStyledItemDelegate::setEditorData(e, i);
  }
  void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(e)) {
      // Setting the model data raises itemChanged, so a picked name reaches the frame through
      // OnItemChanged just as typed text does.
      m->setData(i, c->currentText());
      return;
    }
    QStyledItemDelegate::setModelData(e, m, i);
  }

 private:
  const SectionListControl* owner_;
};

// Both integer markers give a blank, so one function serves the Long fields and those widened from
// Integers.
QString LongText(int32_t v) { return v == kLongNone || v == kIntNone ? QString() : QString::number(v); }
QString SngText(float v) { return v == kSngNone ? QString() : QString::fromStdString(vb::CStr(v)); }
}  // namespace

SectionListControl::SectionListControl(QWidget* parent, const QString& name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  table_ = new forms::Table(0, colCount, this);
  table_->setObjectName(QStringLiteral("SectionTable"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("検討"), QStringLiteral("梁幅\nb(mm)"), QStringLiteral("梁高\nh(mm)"),
       QStringLiteral("有効高\nd(mm)"), QStringLiteral("配置長\n(mm)"), QStringLiteral("芯かぶり\n(mm)"),
       QStringLiteral("主筋\n最小径"), QStringLiteral("主筋\n最大径"), QStringLiteral("最大本数\n(片側)"),
       QStringLiteral("スター\nラップ"), QStringLiteral("スター\nラップ径"), QStringLiteral("組数"),
       QStringLiteral("最小間隔\n(mm)"), QStringLiteral("最大間隔\n(mm)")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The table does not take ownership of a delegate, so the parent given here is what deletes it.
  // The delegate asks this control for the names each time an editor opens and so sees a list set
  // later.
  table_->setItemDelegate(new BarDelegate(this, table_));
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Whole-row selection is what ChosenRow relies on: selectedRows() reports only rows selected in
  // full.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lay->addWidget(table_);

  commonPanel_ = new QWidget(this);
  auto* row = new QHBoxLayout(commonPanel_);
  row->setContentsMargins(0, 0, 0, 0);
  auto addBox = [&](const QString& caption, const QString& objName) {
    row->addWidget(new QLabel(caption, commonPanel_));
    auto* b = new NumberBox(commonPanel_, objName);
    b->setFixedWidth(70);
    b->SetMinValue(0);
    b->SetMaxValue(9999.9);
    row->addWidget(b);
    // A change in one box stores all three. While Rebuild fills the boxes one by one, those not
    // yet filled still hold the previous frame's values, and storing then would copy them into the
    // new frame.
    connect(b, &NumberBox::Change, this, [this] {
      if (!filling_) StoreCommon();
    });
    return b;
  };
  minKaburi_ = addBox(QStringLiteral("最小かぶり(mm)"), QStringLiteral("imnMinKaburi"));
  suiheiAki_ = addBox(QStringLiteral("鉄筋の最小水平あき(mm)"), QStringLiteral("imnSuiheiAki"));
  stirrupMarume_ = addBox(QStringLiteral("スターラップ間隔の丸め(mm)"), QStringLiteral("imnStirrupMarume"));
  row->addStretch();
  lay->addWidget(commonPanel_);

  kaisetu_ = new QLabel(
      QStringLiteral("※検討欄にチェックを付けた断面を順に検討します。鉄筋径は呼び径で指定します。"), this);
  kaisetu_->setWordWrap(true);
  kaisetu_->setVisible(false);
  lay->addWidget(kaisetu_);

  connect(table_, &QTableWidget::itemChanged, this, &SectionListControl::OnItemChanged);
  ApplyColumnVisibility();
}

// An empty string is handled apart because split would make one empty name of it. Empty names
// between Tabs are kept, so later indexes do not shift. Cells already shown keep their text until
// the next rebuild.
void SectionListControl::SetTekkinNameList(const QString& tabJoined) {
  barNames_ = tabJoined.isEmpty() ? QStringList() : tabJoined.split(u'\t');
}

void SectionListControl::SetHasKaisetu(bool on) {
  hasKaisetu_ = on;
  kaisetu_->setVisible(on);
}

// Editability is a flag on each cell item, set in Rebuild, so a change of mode needs the rows made
// anew.
void SectionListControl::SetIsEdit(bool on) {
  isEdit_ = on;
  Rebuild();
}

// Ticks already in the frame stay as they are; the others are cleared when the user next ticks a
// row.
void SectionListControl::SetIsSingleSelect(bool on) {
  singleSelect_ = on;
  Rebuild();
}

void SectionListControl::SetHaitiLenMode(int mode) {
  haitiLenMode_ = mode;
  ApplyColumnVisibility();
}

void SectionListControl::SetBeamMode(bool on) {
  beamMode_ = on;
  ApplyColumnVisibility();
}

bool SectionListControl::DisplaySwitch(int n) const {
  return n >= 1 && n <= 4 && switches_[static_cast<size_t>(n - 1)];
}

void SectionListControl::SetDisplaySwitch(int n, bool on) {
  if (n < 1 || n > 4) return;
  switches_[static_cast<size_t>(n - 1)] = on;
  ApplyColumnVisibility();
}

// Columns are hidden, not removed, so the Column numbers stay valid and hidden cells still hold
// their values.
void SectionListControl::ApplyColumnVisibility() {
  table_->setColumnHidden(colSelect, !switches_[0]);
  for (int c : {colIndexMin, colIndexMax, colMaxNum}) table_->setColumnHidden(c, !switches_[1]);
  commonPanel_->setVisible(switches_[2]);
  for (int c : {colStirrup, colStirrupIndex, colStirrupNum, colStirrupMin, colStirrupMax}) {
    table_->setColumnHidden(c, !switches_[3]);
  }
  table_->setColumnHidden(colD, !beamMode_);
  table_->setColumnHidden(colHaitiLen, haitiLenMode_ != 0);
  table_->setColumnHidden(colShinKaburi, haitiLenMode_ != 1);
}

// The frame is shared, not copied, and a null one empties the table and disables the boxes.
void SectionListControl::ShowFrame(std::shared_ptr<SectionFrame> frame) {
  frame_ = std::move(frame);
  Rebuild();
  // A row picked in the frame shown before is no pick in this one.
  table_->clearSelection();
  // Clearing the selection is not enough, since ChosenRow falls back on the current row.
  table_->setCurrentCell(-1, -1);
}

// For use after the frame or the bar names were changed from outside, which the control does not
// notice by itself.
void SectionListControl::Redisplay() {
  Rebuild();
  ApplyColumnVisibility();
}

QString SectionListControl::CellText(const SectionItem& s, int column) const {
  auto bar = [&](int32_t idx) {
    // With three names, index 2 shows the second name and index 5 shows "5"; -32768 shows a blank.
    if (idx >= 1 && idx <= barNames_.size()) return barNames_[idx - 1];
    return LongText(idx);
  };
  switch (column) {
    case colB:
      return LongText(s.b);
    case colH:
      return LongText(s.h);
    case colD:
      return LongText(s.d);
    case colHaitiLen:
      return SngText(s.HaitiLen);
    case colShinKaburi:
      return SngText(s.ShinKaburi);
    case colIndexMin:
      return bar(s.TekkinIndexMin);
    case colIndexMax:
      return bar(s.TekkinIndexMax);
    case colMaxNum:
      return LongText(s.TekkinMaxNum);
    case colStirrupIndex:
      return bar(s.StirrupIndexTekkin);
    case colStirrupNum:
      return LongText(s.StirrupNum);
    case colStirrupMin:
      return LongText(s.StirrupMinLen);
    case colStirrupMax:
      return LongText(s.StirrupMaxLen);
    default:
      return QString();
  }
}

void SectionListControl::Rebuild() {
  // Each setItem and SetValue below could otherwise be handled as an edit and written back into
  // the frame.
  filling_ = true;
  const int n = frame_ ? frame_->Count() : 0;
  table_->setRowCount(n);
  for (int r = 0; r < n; ++r) {
    const SectionItem& s = frame_->Item(r + 1);
    for (int c = 0; c < colCount; ++c) {
      auto* it = new QTableWidgetItem;
      Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (IsCheckColumn(c)) {
        it->setCheckState((c == colSelect ? s.IsSelect : s.StirrupIsSelect) ? Qt::Checked : Qt::Unchecked);
        // The 検討 column can be ticked even when editing is off, so a section can still be chosen
        // in a view-only list.
        if (c == colSelect || isEdit_) f |= Qt::ItemIsUserCheckable;
      } else {
        it->setText(CellText(s, c));
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (isEdit_) f |= Qt::ItemIsEditable;
      }
      it->setFlags(f);
      // The table owns its items and deletes the one replaced here, so no item pointer may be kept
      // across a rebuild.
      table_->setItem(r, c, it);
    }
  }
  minKaburi_->SetValue(frame_ && frame_->MinKaburi != kSngNone ? std::optional<double>(frame_->MinKaburi)
                                                               : std::nullopt);
  suiheiAki_->SetValue(frame_ && frame_->SuiheiAki != kSngNone ? std::optional<double>(frame_->SuiheiAki)
                                                               : std::nullopt);
  stirrupMarume_->SetValue(frame_ && frame_->StirrupMarume != kSngNone
                               ? std::optional<double>(frame_->StirrupMarume)
                               : std::nullopt);
  for (NumberBox* b : {minKaburi_, suiheiAki_, stirrupMarume_}) b->setEnabled(isEdit_ && frame_);
  filling_ = false;
}

// Turns cell text into the field's value; empty or out-of-range whole numbers become that field's
// "not entered" marker.
void SectionListControl::StoreCell(SectionItem& s, int column, const QString& text) {
  const QString t = text.trimmed();
  auto lng = [&](int32_t none) -> int32_t {
    if (t.isEmpty()) return none;
    const double v = vb::Val(t.toStdString());
    // Checked before the cast, which could not hold such values. The lower bound is one above
    // INT32_MIN because that value itself means "not entered". Within range, 300.5 rounds to 301.
    if (!std::isfinite(v) || v > INT32_MAX || v < INT32_MIN + 1.0) return none;
    return static_cast<int32_t>(std::lround(v));
  };
  auto sng = [&]() -> float { return t.isEmpty() ? kSngNone : static_cast<float>(vb::Val(t.toStdString())); };
  auto bar = [&]() -> int32_t {
    if (t.isEmpty()) return kIntNone;
    // Names are tried before numbers: a list holding the name "16" in third place gives 3 for
    // "16", not 16. Of equal names the first counts.
    const int i = barNames_.indexOf(t);
    if (i >= 0) return i + 1;
    const int32_t v = lng(kIntNone);
    return v < 1 || v > 32767 ? kIntNone : v;
  };
  auto small = [&]() -> int32_t {
    const int32_t v = lng(kIntNone);
    // Keeps to the 16-bit range without -32768, the marker: 40000 is stored as not entered and the
    // cell goes blank.
    return v < -32767 || v > 32767 ? kIntNone : v;
  };
  switch (column) {
    case colB:
      s.b = lng(kLongNone);
      break;
    case colH:
      s.h = lng(kLongNone);
      break;
    case colD:
      s.d = lng(kLongNone);
      break;
    case colHaitiLen:
      s.HaitiLen = sng();
      break;
    case colShinKaburi:
      s.ShinKaburi = sng();
      break;
    case colIndexMin:
      s.TekkinIndexMin = bar();
      break;
    case colIndexMax:
      s.TekkinIndexMax = bar();
      break;
    case colMaxNum:
      s.TekkinMaxNum = small();
      break;
    case colStirrupIndex:
      s.StirrupIndexTekkin = bar();
      break;
    case colStirrupNum:
      s.StirrupNum = small();
      break;
    case colStirrupMin:
      s.StirrupMinLen = small();
      break;
    case colStirrupMax:
      s.StirrupMaxLen = small();
      break;
    default:
      break;
  }
}

void SectionListControl::OnItemChanged(QTableWidgetItem* item) {
  // Without the filling_ test, the setCheckState and setText calls below would come back into this
  // method.
  if (filling_ || !frame_) return;
  const int r = item->row();
  const int c = item->column();
  if (r < 0 || r >= frame_->Count()) return;
  SectionItem& s = frame_->Item(r + 1);
  if (IsCheckColumn(c)) {
    const bool on = item->checkState() == Qt::Checked;
    if (c == colSelect) {
      s.IsSelect = on;
      if (on && singleSelect_) {
        filling_ = true;
        for (int o = 1; o <= frame_->Count(); ++o) {
          if (o == r + 1) continue;
          // Frame and cell are both updated by hand, as the raised filling_ keeps the untick from
          // storing itself.
          frame_->Item(o).IsSelect = false;
          table_->item(o - 1, colSelect)->setCheckState(Qt::Unchecked);
        }
        filling_ = false;
        // ChosenRow looks at the selected row before the ticks, so the selection has to follow the
        // new tick.
        table_->setCurrentCell(r, colSelect);
      }
    } else {
      s.StirrupIsSelect = on;
    }
  } else {
    StoreCell(s, c, item->text());
    filling_ = true;
    // Shows what was really stored: "300.6" typed for b becomes 301, and a bar index within the
    // list turns into its name.
    item->setText(CellText(s, c));
    filling_ = false;
  }
  emit Changed();
}

void SectionListControl::StoreCommon() {
  if (!frame_) return;
  // IsNull is tested first because an empty box has no value to dereference.
  auto get = [](NumberBox* b) { return b->IsNull() ? kSngNone : static_cast<float>(*b->Value()); };
  frame_->MinKaburi = get(minKaburi_);
  frame_->SuiheiAki = get(suiheiAki_);
  frame_->StirrupMarume = get(stirrupMarume_);
  emit Changed();
}

// Changes the table item only; the itemChanged signal then stores the value as for a typed edit. A
// row or column without a cell is ignored.
void SectionListControl::EditCell(int row1, int column, const QString& text) {
  QTableWidgetItem* it = table_->item(row1 - 1, column);
  if (!it) return;
  if (IsCheckColumn(column)) {
    // Empty text, "0" and "false" in any case untick; all other text ticks, "1" and "-1" included.
    const bool on = !(text.isEmpty() || text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0);
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  } else {
    if (!(it->flags() & Qt::ItemIsEditable)) return;
    it->setText(text);
  }
}

int SectionListControl::ChosenRow() const {
  if (!frame_ || frame_->Count() == 0) return 0;
  // The row the user picked (clicked, moved to or ticked) comes first: the
  // ticks a frame arrives with mark the sections the design tries, several
  // of them, and are no choice of this one.
  const QModelIndexList picked = table_->selectionModel()->selectedRows();
  if (!picked.isEmpty()) {
    const int r = picked.front().row();
    if (r >= 0 && r < frame_->Count()) return r + 1;
  }
  // Used only when no row is selected; if a frame arrives with rows 2 and 4 ticked, 2 is returned.
  if (singleSelect_) {
    for (int i = 1; i <= frame_->Count(); ++i) {
      if (frame_->Item(i).IsSelect) return i;
    }
  }
  const int r = table_->currentRow();
  return r >= 0 && r < frame_->Count() ? r + 1 : 0;
}

void SectionListControl::SetChosenRow(int row1) {
  if (!frame_ || row1 < 1 || row1 > frame_->Count()) return;
  // Making the cell current also selects its row, which ChosenRow then returns. Column colB is one
  // that ApplyColumnVisibility never hides. A row1 of 0 does not clear the choice.
  table_->setCurrentCell(row1 - 1, colB);
}

}  // namespace forms
