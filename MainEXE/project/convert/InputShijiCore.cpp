#include "MainEXE/project/convert/InputShijiCore.h"

#include <cmath>

#include "reaction/model/HanRecords.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace frmInputShijiCore {

double BoxValue(float stored) { return std::floor(static_cast<double>(stored)); }

std::string StoredValueLine(float stored) {
  return "※ ファイルに保存されている値は 「" + vb::Format(stored, "0.0") + " kN/㎡ 」ですが、上の値に変更します。";
}

bool AsksUltimate(int16_t typeHan) { return typeHan == hantype::ZIVOV; }

bool OK_Click(std::optional<double> allowable, std::optional<double> ultimate, float& siji, float& gJiban) {
  const char* missing = !allowable ? "地盤の許容支持力が入力されていません。入力して下さい。"
                        : !ultimate ? "地盤の限界支持力が入力されていません。入力して下さい。"
                                    : nullptr;
  if (missing) {
    msgbox::Show(missing, msgbox::vbOKOnly | msgbox::vbInformation);
    return false;
  }
  siji = static_cast<float>(*allowable);
  gJiban = static_cast<float>(*ultimate);
  return true;
}

}  // namespace frmInputShijiCore
