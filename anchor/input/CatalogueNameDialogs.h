// The catalogue name dialogs of the catalogue editors: the user's own
// tendon members (cdlgS10), the plate or nut names of the member edited
// (cdlgS12), the drilling-type names of the member edited (cdlgS20). The
// logic lives in tendonspec (anchor/designdata/editors/CatalogueNameCore.h).
// Each refreshes its opener after a successful change and closes; a change
// that could not be written keeps the dialog open.
#pragma once

#include <cstdint>
#include <vector>

#include "anchor/input/tables/TableDialogs.h"

class QComboBox;
class QLabel;
class cdlgS1;
class cdlgS2;
namespace forms {
class Grid;
class TextBox;
}  // namespace forms

class cdlgS10 : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS10(cdlgS1* opener);
  QComboBox* cboTendon = nullptr;
  forms::TextBox* imTxtTen = nullptr;
  forms::Grid* sprType = nullptr;
  void ShowMember();
  bool SaveMember();
  bool DeleteMember();

 protected:
  bool OnOK() override;

 private:
  cdlgS1* opener_;
  std::vector<int16_t> positions_;
  int selected_ = 0;
};

class cdlgS12 : public TableDialog {
  Q_OBJECT
 public:
  // kind 0 plate names, 1 nut names.
  cdlgS12(int16_t kind, cdlgS1* opener);
  forms::Grid* sprName = nullptr;

 protected:
  bool OnOK() override;

 private:
  int16_t kind_;
  cdlgS1* opener_;
};

class cdlgS20 : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS20(cdlgS2* opener);
  forms::Grid* vaSpread1 = nullptr;
  void FillNames();
  bool SaveNames();

 protected:
  bool OnOK() override;

 private:
  cdlgS2* opener_;
};
