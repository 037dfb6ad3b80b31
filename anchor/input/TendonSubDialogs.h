// The method-specific tendon data dialogs behind the tendon data
// dialog's method button: SSL-CE/QSA lengths, SSL-M/P bearing area and
// length, RSI injection pipe, wedge tip fixing length. Each edits the values
// of the working tendon list (tendonspec::SubDataCore); OK puts them back,
// the tendon data dialog saves them.
#pragma once

#include <cstdint>

#include "anchor/designdata/editors/TendonSubCore.h"
#include "anchor/input/tables/TableDialogs.h"

class QLabel;
namespace forms {
class Grid;
}  // namespace forms

// The grid of the named entries of the working list, column 1 the name.
class TendonSubDialog : public TableDialog {
  Q_OBJECT
 public:
  TendonSubDialog(QWidget* owner, const char* name, const QString& caption, tendonspec::SubDataCore::Kind kind);
  forms::Grid* vaSpread1 = nullptr;
  tendonspec::SubDataCore core;

 protected:
  bool OnOK() override;
  // Column c (2 or 3 or 4) of every row: integer or number cells.
  void IntegerColumn(int c, int32_t min, int32_t max);
  void NumberColumn(int c, int decimals, double min, double max);
  void Header(int c, const char* text);
  // The values into the cells (after the cell types are set).
  void Fill();
  int extra_ = 0;  // room below the grid
};

class cdlgS1_SSLCE : public TendonSubDialog {
  Q_OBJECT
 public:
  // kind 1 SSL-CE, 2 QSA.
  cdlgS1_SSLCE(int16_t kind, QWidget* owner = nullptr);
  // Always 0 in result.
  static void ShowForm(int16_t kind, int16_t& result, QWidget* owner = nullptr);
};

class cdlgS1_SSLMP : public TendonSubDialog {
  Q_OBJECT
 public:
  // kind 0 type M, 1 type P.
  cdlgS1_SSLMP(int16_t kind, QWidget* owner = nullptr);
  QLabel* LblComment = nullptr;
  // result true after OK.
  static void ShowForm(int16_t kind, int16_t& result, QWidget* owner = nullptr);
};

class cdlgS1_RSI : public TendonSubDialog {
  Q_OBJECT
 public:
  // The manchette column only with `manchette`.
  cdlgS1_RSI(bool manchette, QWidget* owner = nullptr);
  static void ShowForm(bool manchette, QWidget* owner = nullptr);
};

// The wedge anchor's tip fixing length; reads its grid on OK.
class cdlgS1_Kusabi : public TableDialog {
  Q_OBJECT
 public:
  explicit cdlgS1_Kusabi(QWidget* owner = nullptr);
  forms::Grid* SprdList = nullptr;

 protected:
  bool OnOK() override;
};
