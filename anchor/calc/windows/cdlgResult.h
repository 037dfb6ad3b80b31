// The result dialog of the anchor calculation: loading it runs the
// calculation; the user ticks one row and asks for a report, a cost, the
// quantities or the hand-over, changes the order or steps the standards.
// How it ended is left in Closed1 (component state). The table's contents
// come from cdlgResultCore; this window only shows them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "anchor/calc/engine/cdlgResultCore.h"
#include "platform/forms/Modal.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class Grid;
}

class cdlgResult : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit cdlgResult(QWidget* owner = nullptr);
  ~cdlgResult() override;

  // Loads the dialog (runs the calculation); Tag() is "END" when there is
  // no result. Then Show() shows it modally.
  void Load();
  QString Tag() const { return QString::fromStdString(core_.Tag); }
  void Show();
  void subFormInit();

  cdlgResultCore& Core() { return core_; }

  // The requests of the dialog the program can serve: the list and report
  // output, and the main program's anchor cost, maintenance cost and quantity
  // steps. A request it cannot serve leaves its buttons disabled, saying so.
  struct Offers {
    bool listOutput = true;
    bool reportOutput = true;
    bool anchorCost = false;
    bool maintenanceCost = false;
    bool quantity = false;
    bool listWord = true;    // the Word form of the list and report
    bool reportWord = true;
  };
  static Offers& Offered();

  std::array<QLabel*, 3> Label3{};
  std::array<QLabel*, 3> lblValue{};
  QLabel* LblSuiheikaku = nullptr;
  forms::Grid* sprRes = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 3> cmdSpin{};
  QPushButton* cmdSort = nullptr;
  QPushButton* cmdList = nullptr;
  QPushButton* cmdListPre = nullptr;
  QPushButton* cmdListOutWord = nullptr;
  QPushButton* cmdReport = nullptr;
  QPushButton* cmdReportPre = nullptr;
  QPushButton* CmdHoukokuWD = nullptr;
  QGroupBox* FrameGaisan = nullptr;
  QPushButton* cmdMoney = nullptr;
  QPushButton* CmdIjikanri = nullptr;
  QPushButton* CmdAncSuuryouList = nullptr;
  QPushButton* cmdCal = nullptr;
  QPushButton* cmdEnd = nullptr;

  // Ticked row and its state: the row when exactly one is ticked and it has
  // a standard; -1 none, -2 several, -3 the row has no fitting standard.
  int16_t GetCheckedRow(int16_t& row) const;
  int16_t ValidateSelection(bool acceptNoStandard);
  static int16_t GetPlateType(int16_t calType);

 protected:
  bool QueryClose() override;
  void done(int r) override;

 private:
  void ShowTable();
  void SaveCheckMarks();
  int16_t FindCheckedRow() const;
  void CheckRow(int16_t row);
  void EnableReportButtons(bool on);
  void EnableCostButtons(bool on);
  void ApplySelectionRule();
  void Optimum();
  bool IsOffered(const QWidget* button) const;

  cdlgResultCore core_;
  bool filling_ = false;
  bool wordBusy_ = false;  // the list is written to Word: the dialog does not close
};

// "計算結果の並べ替え": row order by inclination (0) or by anchor type (1).
class cdlgSort : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit cdlgSort(cdlgResultCore& core, QWidget* owner = nullptr);
  std::array<QRadioButton*, 2> optType{};
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

// The hand-over of the chosen anchor: shows its conditions; "代入" writes the
// hand-over file and confirms.
class cdlgOppCal : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit cdlgOppCal(QWidget* owner = nullptr);
  // True when the hand-over was confirmed (the file written).
  static bool ShowForm(QWidget* owner);
  std::array<QLabel*, 6> lblData{};
  QLabel* LblSetumei = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};
