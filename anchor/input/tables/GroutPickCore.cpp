#include "anchor/input/tables/GroutPickCore.h"

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "platform/vb/vb.h"

namespace tablecore {

frmSSLSigmacaCore::frmSSLSigmacaCore(int16_t mode, int16_t method)
    : mode_(mode), method_(method == 1 ? 1 : 0), ssl_(basAncIni::g.usrSK03), qsa_(basAncIni::g.usrSK09) {}

std::string frmSSLSigmacaCore::Label(int32_t col) const {
  if (col < 2 || col > 6) return {};
  const size_t k = static_cast<size_t>(col - 2);
  return method_ == 0 ? qsa_.strKyodo[k] : ssl_.strKyodo[1][k];
}

float frmSSLSigmacaCore::Value(int32_t col, int32_t row) const {
  if (col < 2 || col > 6 || (row != 2 && row != 3)) return 0;
  const size_t k = static_cast<size_t>(col - 2);
  if (method_ == 0) return row == 2 ? qsa_.sngTaub[k] : qsa_.sngSigmaca[k];
  return row == 2 ? ssl_.sngTaub[1][k] : ssl_.sngSigmaca[1][k];
}

std::string frmSSLSigmacaCore::Reference(int i) const {
  const std::string& s = method_ == 0 ? qsa_.strBunken[static_cast<size_t>(i & 1)] : (i == 0 ? ssl_.strBunken : ssl_.strHan);
  return i == 0 ? "参考文献：" + s : s;
}

void frmSSLSigmacaCore::ChangeCell(int32_t col, int32_t row, const std::string& text) {
  if (mode_ != kEdit || row != 3 || col < 2 || col > 6) return;
  const size_t k = static_cast<size_t>(col - 2);
  (method_ == 0 ? qsa_.sngSigmaca[k] : ssl_.sngSigmaca[1][k]) = VarToSgl(text);
}

bool frmSSLSigmacaCore::OkEdit() {
  int failed = basAncIni::UpdateIni_SK03(ssl_);
  failed += basAncIni::UpdateIni_SK09(qsa_);
  return failed == 0;
}

bool frmSSLSigmacaCore::OkAssign(int32_t col, int32_t row, const std::string& cellText, float* sigmaca) const {
  if (row != 3 || col < 2 || col > 6) return false;
  *sigmaca = VarToSgl(cellText);
  return true;
}

DlgRSITauTaCore::DlgRSITauTaCore() { basAncIni::ReadIni_RSITta(); }

float DlgRSITauTaCore::Table(int row) const {
  return row == 1 || row == 2 ? basAncIni::g.sngTauTa[static_cast<size_t>(row)] : 0.f;
}

std::string DlgRSITauTaCore::Enter(const std::string& text) {
  if (ancin::IsBlank(text) ||
      ancin::CheckInputValue("インジェクションパイプとグラウトの許容付着力", text, 0.01f, 1.0f, false, "0.00") != 0) {
    value_ = 0;
    return {};
  }
  value_ = RoundAs(VarToSgl(text), "0.00");
  return value_ != 0 ? ancin::FormatDecimalAlign(value_, "0.00", 1, 2) : std::string();
}

void DlgRSITauTaCore::Ok(const std::string& boxText, float* tauTa, int16_t* flag) const {
  if (ancin::IsBlank(vb::Trim(boxText))) {
    *tauTa = 0;
    *flag = 0;
    return;
  }
  *tauTa = RoundAs(VarToSgl(boxText), "0.00");
  *flag = -1;
}

}  // namespace tablecore
