#include "anchor/input/tables/SpacingCore.h"

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "platform/msgbox/MsgBox.h"

namespace tablecore {

SpacingCore::SpacingCore(int16_t meCode) : flag_(meCode == 9 ? 1 : 0) {
  const typKTB& live = flag_ == 0 ? basAncIni::g.usrKTB : basAncIni::g.usrSUPERMC;
  box_[0].item = "耐荷体最小間隔";
  box_[0].low = 0.1f, box_[0].high = 5.0f;
  box_[0].sngValue = live.sngMin;
  box_[1].item = "耐荷体最大間隔";
  box_[1].low = 1.0f, box_[1].high = 10.0f;
  box_[1].sngValue = live.sngMax;
  for (AssignBox& b : box_) b.format = "0.0", b.intWidth = 2, b.decWidth = 1;
}

std::string SpacingCore::Title() const {
  return flag_ == 0 ? "KTB永久アンカー設定" : "SuperMCアンカー設定";
}

std::string SpacingCore::BoxText(int i) const {
  return ancin::FormatDecimalAlign(box_[i & 1].sngValue, "0.0", 2, 1);
}

bool SpacingCore::Leave(int i, const std::string& text, std::string* shown) {
  const bool ok = box_[i & 1].Leave(text, shown, true);
  if (ok && shown) *shown = BoxText(i);
  return ok;
}

bool SpacingCore::Ok() {
  if (box_[0].sngValue > box_[1].sngValue) {
    msgbox::Show("耐荷体間隔の指定に誤りがあります。\r最小間隔≦最大間隔の値を指定してください。",
                 msgbox::vbOKOnly | msgbox::vbExclamation, "入力エラー");
    return false;
  }
  return basAncIni::UpdateIni_KTB(Pair(), flag_) == 0;
}

}  // namespace tablecore
