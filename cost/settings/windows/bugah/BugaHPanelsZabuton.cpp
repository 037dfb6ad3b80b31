// Panel 19: the daily outputs of the zabuton backfill by type, mortar
// thickness and plate size; also the whole of the read-only backfill view.
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <array>

#include "common/spread/CommonControl.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "platform/forms/Keys.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

namespace zb = bugahcells::zabuton;

class ZabutonPanel : public Panel {
 public:
  explicit ZabutonPanel(QWidget* pic) : pic_(pic) {
    auto* title = new QLabel(Q("日当たり施工量 (基/日)"), pic_);
    title->move(10, 8);
    const char* types[] = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};
    for (int i = 0; i < 3; ++i) {
      auto* o = new QRadioButton(Q(types[i]), pic_);
      o->setObjectName(QString("OptZabuton(%1)").arg(i));
      o->setGeometry(20 + 150 * i, 28, 140, 22);
      OptZabuton[static_cast<size_t>(i)] = o;
      QObject::connect(o, &QRadioButton::toggled, o, [this, i](bool on) {
        if (on) OnZabutonTypeClick(i);
      });
    }
    sprZabuton = new forms::Grid(pic_);
    sprZabuton->setObjectName(Q("sprZabuton"));
    CommonControl::SetSpreadStyle(*sprZabuton);
    zb::Design(*sprZabuton);
    sprZabuton->setGeometry(10, 56, sprZabuton->sizeHint().width(), sprZabuton->sizeHint().height());
    QObject::connect(sprZabuton, &forms::Grid::KeyDown, sprZabuton, [this](forms::KeyArgs& k) {
      CommonControl::SpreadDeleteKey(*sprZabuton, static_cast<int16_t>(k.KeyCode));
    });
    const int y = sprZabuton->geometry().bottom() + 8;
    (new QLabel(Q("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"), pic_))->move(10, y);
    (new QLabel(Q("※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長 l になります"), pic_))
        ->move(10, y + 18);
  }

  QWidget* Pic() const override { return pic_; }
  void SetGridHeaders() override { zb::SetHeaders(*sprZabuton); }
  // Each opening starts on the cross type, editable, all types offered.
  void OnLoad() override {
    SetType(0);
    readOnly_ = false;
    for (QRadioButton* o : OptZabuton) o->setEnabled(true);
    sprZabuton->SetCol(-1);
    sprZabuton->SetRow(-1);
    sprZabuton->SetLock(false);
  }

  void ShowValues(const typBUGA_DATA& work) override {
    block_ = work.FrameCommon;
    shown_ = true;
    if (!readOnly_) zb::LockUnused(*sprZabuton, block_);
    zb::ShowAll(*sprZabuton, block_, ZabutonType);
    // Selecting an option that is off switches to its type.
    OptZabuton[static_cast<size_t>(ZabutonType)]->setChecked(true);
  }

  void ReadValues(typBUGA_DATA& work) override {
    if (!shown_) return;  // nothing of a file was shown: the block stays
    zb::ReadType(*sprZabuton, block_, ZabutonType);
    work.FrameCommon = block_;
  }

  void ReadOnlyView(int16_t zabutonIndex) override {
    readOnly_ = true;
    OptZabuton[0]->setChecked(true);
    sprZabuton->SetCol(-1);
    sprZabuton->SetRow(-1);
    sprZabuton->SetLock(true);
    sprZabuton->SetProtect(true);
    if (zabutonIndex < 0 || zabutonIndex > 2) {
      OptZabuton[0]->setChecked(true);
      return;
    }
    OptZabuton[static_cast<size_t>(zabutonIndex)]->setChecked(true);
    for (size_t i = 0; i < 3; ++i) OptZabuton[i]->setEnabled(OptZabuton[i]->isChecked());
  }

  // The Click of the options: the band shown until now goes back into the
  // block before the chosen type is shown.
  void OnZabutonTypeClick(int index) {
    zb::ReadType(*sprZabuton, block_, ZabutonType);
    zb::ShowType(*sprZabuton, block_, index);
    SetType(static_cast<int16_t>(index));
  }

  int16_t ZabutonType = 0;
  std::array<QRadioButton*, 3> OptZabuton{};
  forms::Grid* sprZabuton = nullptr;

 private:
  // The window holds the type too; the panel keeps it for use on its own.
  void SetType(int16_t t) {
    ZabutonType = t;
    if (frmBugaH* w = frmBugaH::Of(pic_)) w->Core().ZabutonType = t;
  }

  QWidget* pic_;
  typBUGA_MATRIX block_;
  bool shown_ = false;
  bool readOnly_ = false;
};

}  // namespace

std::unique_ptr<Panel> MakePanel19(QWidget* pic) { return std::make_unique<ZabutonPanel>(pic); }

}  // namespace bugah
