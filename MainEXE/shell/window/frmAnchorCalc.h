// "アンカー工計算": the design conditions the anchor calculation needs, their
// check, the calculation with the anchor component's result dialog and the
// read-back of the handed-over anchor.
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>

#include "MainEXE/shell/core/frmAnchorCalcCore.h"
#include "anchor/calc/AncRecords.h"
#include "platform/forms/Modal.h"

class QCheckBox;
class QLabel;
class QRadioButton;
namespace forms {
class CommandButton;
class FlatButton;
class NumberBox;
}  // namespace forms

class clsAnchor;

class frmAnchorCalc : public forms::StepWindow {
  Q_OBJECT
 public:
  explicit frmAnchorCalc(QWidget* owner = nullptr);
  ~frmAnchorCalc() override;

  // Close code: 0 cancelled or OK, 1 back to the anchor settings, 2 calculated
  // and the chosen anchor read, 3 quantity request.
  static uint8_t ShowForm(QWidget* owner = nullptr);

  // The anchor component's calculation with its result dialog over the
  // project's slope-anchor record; it leaves its close code in clsAnchor's
  // Closed1 and the quantity record of the chosen anchor in `chosen`.
  // Without one "計算" says the calculation is not available.
  using Runner = std::function<void(QWidget* owner, typ_Anc& chosen)>;
  static void SetExecCalc(Runner r);
  static bool HasExecCalc();
  // The reference list of drilling diameters: true with the chosen one.
  using SakukouReference = std::function<bool(int32_t& diameter, QWidget* owner)>;
  static void SetSakukouReference(SakukouReference r);
  // The quantity request of a result list: the soil classes of the
  // drilling, then the quantity conditions from the chosen anchor of a
  // record with the given bind type. False when cancelled.
  static bool QuantityRequest(const typ_Anc& chosen, int16_t steps, uint8_t bindType, QWidget* owner);
  // The result rows of the last run become the cost hand-off's
  // calculated-anchor buffer.
  static void CollectCalculatedAnchors(const clsAnchor& anchor);

  const AnchorCalcInput& Copy() const { return in_; }

  // ---- controls
  QCheckBox* ChkTd = nullptr;
  forms::NumberBox* imNTd = nullptr;
  forms::NumberBox* imNSuiheiKankaku = nullptr;
  QCheckBox* ChkTate = nullptr;
  forms::NumberBox* imNTate = nullptr;
  forms::NumberBox* imNDan = nullptr;
  std::array<forms::NumberBox*, 3> imNAncKeikaku{};
  forms::NumberBox* imNKoubai = nullptr;
  QCheckBox* chksuiheikouryo = nullptr;
  forms::NumberBox* imNSuiheiKakudo = nullptr;
  std::array<QRadioButton*, 2> OptSakukou{};
  forms::NumberBox* imNSakukou = nullptr;
  std::array<forms::CommandButton*, 4> cmdButton{};
  forms::CommandButton* CmdFai = nullptr;
  forms::FlatButton* PmFlatBtnSuiheikaku = nullptr;

 private:
  void Build();
  void LoadBoxes();
  void ApplyTdRule();
  void ApplyTateRule();
  void ApplySuiheiRule();
  void ApplySakukouRule();
  void KeikakuChanged(int i);
  void Calculate();
  bool ReadAncResult();
  void WriteBack();

  AnchorCalcInput in_;
  bool loading_ = false;
  std::array<QLabel*, 2> lblTd{};
  std::array<QLabel*, 3> lblTate{};
  std::array<QLabel*, 3> lblSuihei{};
  std::array<QLabel*, 7> lblKeikaku{};  // "～", "(°)" x3, "ピッチ", "すべり面勾配", "θ ＝"
  QLabel* lblSakukouMm = nullptr;
};
