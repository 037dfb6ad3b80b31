#include "cost/output/core/frmDigLCore.h"

#include "cost/anchor/basMath.h"
#include "platform/vb/vb.h"

frmDigLCore& frmDigLCore::Data() {
  static frmDigLCore d;
  return d;
}

void frmDigLCore::SetStepNum(int16_t n) {
  stepNum_ = n < 0 ? 0 : n;
  dig_.assign(static_cast<size_t>(stepNum_) + 1, typCOND_DIG{});
  thick_.assign(static_cast<size_t>(stepNum_) + 1, 0.0f);
}

void frmDigLCore::SetDigL(uint8_t step, const std::array<float, 13>& lengths, float thick) {
  if (step < 1 || step > stepNum_) return;
  typCOND_DIG& d = dig_[step];
  for (int j = 1; j <= 11; ++j) d.sglLength[static_cast<size_t>(j)] = lengths[static_cast<size_t>(j)];
  d.sglLength[0] = 0;
  d.sglLength[12] = 0;
  thick_[step] = thick;
}

void frmDigLCore::PutDigL(uint8_t step, const std::array<float, 13>& lengths, float thick) {
  if (step < 1 || step > stepNum_) return;
  dig_[step].sglLength = lengths;
  thick_[step] = thick;
}

std::array<float, 13> frmDigLCore::GetDigL(uint8_t step) const {
  if (step < 1 || step > stepNum_) return {};
  return dig_[step].sglLength;
}

float frmDigLCore::GetFrameThick(uint8_t step) const {
  if (step < 1 || step > stepNum_) return 0;
  return thick_[step];
}

void frmDigLCore::SetCommStep(const typCOND_COMM_STEP& s) {
  const int16_t keep = step_.intSekouDan;
  step_ = s;
  step_.intSekouDan = keep;
}

namespace diglrules {

int16_t CheckDigL(const std::vector<RowState>& rows, float fixL, bool existFreeL) {
  for (const RowState& r : rows) {
    if (r.locked) continue;
    double len = 0;
    if (vb::IsNumeric(r.anchorLength)) len = vb::CDbl(r.anchorLength);
    if (!(len > 0)) return 0;
    // The anchor body length is a Single: compared at its precision, a
    // length typed equal to it (4.3 against 4.3f) is not shorter.
    if (static_cast<float>(len) < fixL && !existFreeL) return 2;
  }
  return 1;
}

std::string TdHeading(uint8_t bytSI) {
  return bytSI == 0 ? "設計アンカー力 (tf/本)" : "設計アンカー力 (kN/本)";
}

std::string CheckMessage(int16_t result) {
  if (result == 0) return "削孔長を入力してください。";
  if (result == 2) return "削孔長≧アンカー体長となるように、入力してください。";
  return {};
}

float CellLength(const std::string& text) {
  const float v = basMath::TextToSgl(text);
  return v >= 0 ? v : basMath::kNS;
}

std::string AnchorLengthText(const std::vector<std::string>& cells) {
  double sum = 0;
  for (const std::string& c : cells)
    if (vb::IsNumeric(c)) sum += vb::CDbl(c);
  return vb::Format(sum, "0.0");
}

Ashiba CalcAshibaSuryou(int from, const std::string& perStep, const std::string& all, int16_t steps,
                        bool listMode, float horzSpace) {
  Ashiba a{perStep, all, {}};
  const std::string& typed = from == 1 ? all : perStep;
  if (typed.empty() || !vb::IsNumeric(typed)) return a;
  const double v = vb::CDbl(typed);
  if (from == 1) {
    a.perStep = steps > 0 ? vb::Format(v / steps, "0.000") : std::string();
  } else {
    a.all = vb::Format(v * steps, "0.000");
  }
  if (a.perStep.empty()) return a;
  const double one = vb::CDbl(a.perStep);
  a.quantity = vb::Format(one * (listMode ? 10.0 : static_cast<double>(horzSpace)), "0.000");
  return a;
}

int16_t SslDoshituAfterOk(int16_t ancNo, int16_t strandType, int listIndex, int16_t prev) {
  if (ancNo == 71) {
    if (strandType != 1) return 2;
    static constexpr int16_t kCodes[3] = {2, 3, 8};
    return listIndex >= 0 && listIndex < 3 ? kCodes[listIndex] : 2;
  }
  if (ancNo == 70) return 8;
  return prev;
}

}  // namespace diglrules
