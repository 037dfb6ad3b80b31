// The detailed settings of single tendons: grout compressive stress (SSL-CE,
// QSA), bearing-body class (OPC), anchorage-body type (SEEE), skin friction
// (RSI), ground reaction coefficient (wedge anchor) and the design
// conditions of the SSL-M/P anchors. Each ShowForm takes the values by
// reference, returns them also after Cancel and is True only after OK.
#pragma once

#include <array>
#include <cstdint>

#include "anchor/input/tables/TableDialogs.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class FlatButton;
class TextBox;
}  // namespace forms

// Frame shared by the detail dialogs: the table dialogs' OK and Cancel and
// the check of a box entry.
class DetailDialogBase : public TableDialog {
  Q_OBJECT
 public:
  explicit DetailDialogBase(QWidget* owner, const char* name, const QString& caption, int w, int h)
      : TableDialog(owner, name, caption, w, h) {}
  bool Result() const { return Accepted(); }

 protected:
  // Validation of a box: CheckInputValue with the message; a failed entry
  // empties the box and keeps the focus there (cancel). A passed entry is
  // shown aligned and true is returned with *value set (blank: *blank).
  bool CheckBoxEntry(forms::TextBox* box, const char* item, float low, float high, const char* format,
                     int decimals, float* value, bool* blank, bool& cancel);
  forms::TextBox* MakeBox(QWidget* parent, const char* name, int x, int y, int w);
};

class DlgSetSSLCE : public DetailDialogBase {
  Q_OBJECT
 public:
  DlgSetSSLCE(float sigmaca, int16_t kouhoutype, QWidget* owner = nullptr);
  static int16_t ShowForm(float& Sigmaca, int16_t kouhoutype, QWidget* owner = nullptr);
  QLabel* Label6 = nullptr;
  forms::TextBox* imTxtSigmaca = nullptr;
  QLabel* lbl052 = nullptr;
  QPushButton* cmdEx = nullptr;
  float mSigmaca = 0;

 protected:
  bool OnOK() override;
};

class DlgSetChoice : public DetailDialogBase {
  Q_OBJECT
 public:
  DlgSetChoice(const char* name, const QString& caption, const char* frameName, const QString& frameTitle,
               const char* optName, const QString& opt0, const QString& opt1, uint8_t value, QWidget* owner);
  QGroupBox* frame = nullptr;
  std::array<QRadioButton*, 2> options{};
  uint8_t mValue = 0;

 protected:
  bool OnOK() override;
};

struct DlgSetOPC {
  static int16_t ShowForm(uint8_t& IntNType, QWidget* owner = nullptr);
};
struct DlgSetSEEE {
  static int16_t ShowForm(uint8_t& IntKousokuType, QWidget* owner = nullptr);
};

class DlgSetRSI : public DetailDialogBase {
  Q_OBJECT
 public:
  DlgSetRSI(float tau, float tauR, float tauTa, QWidget* owner = nullptr);
  static int16_t ShowForm(float tau, float& TauR, float& tauTa, QWidget* owner = nullptr);
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* LblTau = nullptr;
  QLabel* LblTauRitu = nullptr;
  forms::TextBox* imTauR = nullptr;
  forms::TextBox* imTauta = nullptr;
  QPushButton* CmdTauta = nullptr;
  forms::FlatButton* PmFlatBtn1 = nullptr;
  forms::FlatButton* PmFlatBtnComment = nullptr;
  float mTau = 0, mTauR = 0, mTauTa = 0;
  void UpdateLabels();
  void CheckTauTa();

 protected:
  bool OnOK() override;
};

class DlgSetKUSABI : public DetailDialogBase {
  Q_OBJECT
 public:
  DlgSetKUSABI(uint8_t kType, float k, float tau, QWidget* owner = nullptr);
  // tau: the case's skin friction of the current unit.
  static int16_t ShowForm(uint8_t& kType, float& k, QWidget* owner = nullptr);
  std::array<QRadioButton*, 2> OptkType{};
  std::array<QLabel*, 3> lblk{};
  forms::TextBox* imTk = nullptr;
  QLabel* lblTau = nullptr;
  QLabel* lbltauw = nullptr;
  QLabel* lblr = nullptr;
  QLabel* Lbla = nullptr;
  std::array<QLabel*, 2> LblLimit{};
  QLabel* LblMarume = nullptr;
  uint8_t mKType = 0;
  float mK = -1e38f;
  float mTau = 0;
  void ShowTauW();

 protected:
  bool OnOK() override;
};

// Values of the SSL-M/P dialog.
struct SslPmValues {
  int16_t IntGenbaHikinuki = 0;
  int16_t IntKyokugen = 0;
  int16_t intDoshitu = 0;
  float sngTt = 0;
  float sngfs = 0;
  float sngmk = 0;
  float sngqu = 0;
  float sngPoason = 0;
  float sngFai = 0;
  float sngC = 0;
};

// The two safety factors that follow from the answers.
void SslPmSafetyFactors(int16_t ancType, SslPmValues& v);

class DlgSetSSLPM : public DetailDialogBase {
  Q_OBJECT
 public:
  DlgSetSSLPM(int16_t ancType, const SslPmValues& v, QWidget* owner = nullptr);
  static int16_t ShowForm(int16_t AncType, SslPmValues& v, QWidget* owner = nullptr);
  forms::TextBox* imTqu = nullptr;
  forms::TextBox* imTPoason = nullptr;
  forms::TextBox* imTFai = nullptr;
  forms::TextBox* imTC = nullptr;
  forms::TextBox* imTTt = nullptr;
  QGroupBox* FrameDoshituType = nullptr;
  std::array<QRadioButton*, 2> OpDoshitu{};
  std::array<QLabel*, 2> LblPNentyaku{};
  QCheckBox* ChkGenba = nullptr;
  QGroupBox* Framef = nullptr;
  std::array<QRadioButton*, 2> Optf{};
  std::array<QLabel*, 2> LblTt{};
  SslPmValues mV;
  int16_t mAncType = 0;

 protected:
  bool OnOK() override;

 private:
  void SetTestLoadEnabled(bool on);
};
