// The tendon data dialog: the tendons of one member and steel type
// of a tendon category in a grid, with the plate and nut kinds and the
// per-strand loads; it saves what it shows when the user leaves a member or a
// steel type and on OK. With the component's selection switch set it is a
// read-only chooser whose answer is the component's reply text. The logic
// lives in tendonspec (anchor/designdata/editors/TendonDataCore.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QtCore/QString>

#include "anchor/designdata/editors/SeeeCore.h"
#include "anchor/input/tables/SpacingCore.h"
#include "anchor/input/tables/TableDialogs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class DrawCanvas;
namespace forms {
class FlatButton;
class Grid;
class TabStrip;
class TextBox;
}  // namespace forms

class cdlgS1 : public TableDialog {
  Q_OBJECT
 public:
  // Loads the category set with tendonspec::SetCategory; Tag() is "ERR"
  // when the catalogue could not be read.
  explicit cdlgS1(QWidget* owner = nullptr);
  QComboBox* cboTendon = nullptr;
  QPushButton* cmdEntry = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 7> optType{};
  QComboBox* cboPlate = nullptr;
  QPushButton* cmdPlateInf = nullptr;
  QComboBox* cboNut = nullptr;
  QPushButton* cmdNutInf = nullptr;
  QPushButton* cmdSub = nullptr;
  DrawCanvas* picPC = nullptr;
  forms::TextBox* imTxtTenLD = nullptr;
  forms::TextBox* imTxtSurLD = nullptr;
  forms::Grid* vaSpread1 = nullptr;
  std::array<QLabel*, 2> LblComment{};
  std::array<QLabel*, 2> Label3{};
  forms::FlatButton* PmFlatBtn = nullptr;
  const QString& Tag() const { return tag_; }
  int16_t SubDialogKind() const { return intSubDlgKind_; }
  // The member list refilled with item `index` shown (a negative one or one
  // past the end shows the first), without saving what was shown.
  void FillTendonCombo(int index);
  // The plate and nut lists refilled from the member's names.
  void FillPlateNutCombos();

 protected:
  bool OnOK() override;

 private:
  void MemberSwitch(int p);
  void SteelSwitch(int s);
  void SetUnit(int16_t unit);
  void ShowPlate(int16_t p);
  void ShowNut(int16_t n);
  void GetCell(int c, int r);
  void GetAllCells();
  bool CheckName();
  // The tendons of the member and steel type into the grid; false when the
  // catalogue could not be read.
  bool FillGrid();
  void FillPlateNut();
  void SelectListed(QComboBox* box, const std::array<int16_t, 10>& map, int16_t number, bool plate);
  void SetSubButton();
  void SetSEEECaption();
  void WireLoadBox(forms::TextBox* box, bool tensile);
  void ApplySelectionLook();
  bool SaveOrFail();
  void Reply();

  QString tag_;
  bool dde_ = false;
  int16_t intBusy_ = 0;
  int16_t intSubDlgKind_ = 0;
  int16_t intUnit_ = 0;
  int16_t intPrevIndex_ = 0;
  int16_t intCategoryCode_ = 0;
  std::string unitText_;
  int32_t unitLimit_ = 999999;
};

// The SEEE anchor-body lengths of the listed tendons, one anchor-body type
// per tab; OK puts both types back into the working tendon list.
class cdlgS1_SEEE : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS1_SEEE(QWidget* owner = nullptr);
  forms::TabStrip* tabsSoil = nullptr;
  forms::Grid* vaSpread1 = nullptr;
  tendonspec::SeeeCore core;

 protected:
  bool OnOK() override;

 private:
  void ShowType(int16_t type);
};

// The spacing of the load-bearing bodies of the KTB or SuperMC member
// selected in the tendon data dialog; OK writes the method's file.
class cdlgS1_TaikataiLen : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS1_TaikataiLen(QWidget* owner = nullptr);
  forms::TextBox* imTxtMin = nullptr;
  forms::TextBox* imTxtMax = nullptr;
  tablecore::SpacingCore core;

 protected:
  bool OnOK() override;
};

namespace tendonwin {

// The steel-type buttons of the member shown: one per named steel type,
// the first one chosen; a single steel type shows no button unless
// keepSingle (the user's own category). The number of named types.
int ShowSteelTypeButtons(std::array<QRadioButton*, 7>& buttons, bool keepSingle);

// The member list of the category into a list box, its first item chosen:
// false when the category has no member (the list shows "(未登録)").
bool FillMemberList(QComboBox* box, bool ddeMode);

// The category of a main-menu index made the one the editors show (the
// method master read first when it is not yet); false when there is none.
bool OpenCategory(int16_t index);

// A catalogue editor of the category at a main-menu index, shown modally
// unless its catalogue could not be read.
template <class Dialog>
void ShowCategoryEditor(int16_t index, QWidget* owner) {
  if (!OpenCategory(index)) return;
  Dialog d(owner);
  if (d.Tag() != QStringLiteral("ERR")) d.ShowModal();
}

}  // namespace tendonwin

namespace ancwindows {

// The 規格 item of the main menu: the tendon data dialog of the
// category at `index` in menu order.
void mnuSKikaku(int16_t index, QWidget* owner = nullptr);

}  // namespace ancwindows
