#include "anchor/calc/engine/cdlgOppCalCore.h"

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgResultCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/selvo/Selvo.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

using namespace basCal;

namespace {

const typCALREC* ChosenRow() {
  const int16_t i = GetResultIndex(morlak::g.PosSortKey, morlak::g.PosCheckNo);
  if (i < 0) return nullptr;
  return &g.usrCalRow[static_cast<size_t>(i)];
}

float AngleOf(const typCALREC& R) { return basCal::AngleOf(g, R); }

std::string Bool(bool b) { return b ? "#TRUE#" : "#FALSE#"; }

int16_t DrillOf(const typCALREC& R) {
  const auto& st = morlak::g;
  if (GetSakukouType(st.usrAnc, st.pblnAutoCalc) == 0 && (R.usrTen.intStaNo < 0 || R.usrTen.intStaNo > 6))
    return 0;
  return DrillDiameterShown(g, st.usrAnc, st.pblnAutoCalc, R);
}

}  // namespace

std::string cdlgOppCalCore::FilePath() {
  // In the user's own temporary folder, not the (possibly shared) program folder.
  return sys::UserTempFolder() + kHandOverFileName;
}

cdlgOppCalCore::Conditions cdlgOppCalCore::ShowConditions() {
  Conditions c;
  const auto& a = morlak::g.usrAnc;
  const typCALREC* R = ChosenRow();
  const float td = R ? R->usrForce.sngTd : 0.0f;
  if (morlak::g.pintUnit == 0) {
    c.lblData[0] = basAnchor::FormatDecimalAlign(td, "0.00", 4, 2);
    c.unit0 = "(tf/本)";
  } else {
    c.lblData[0] = basAnchor::FormatDecimalAlign(td, "0.0", 4, 1);
    c.unit0 = "(kN/本)";
  }
  if (a.bytExtType == 0) {
    c.caption = "反力体計算(詳細計算)へ代入";
    c.setumei = "以下の条件で、反力体計算(詳細計算)を行います。";
    c.lblData[1] = basAnchor::FormatDecimalAlign(a.intGPlateNum, "0", 4, 2);
    c.lblData[2] = basAnchor::FormatDecimalAlign(a.sngGHInterval, "0.00", 4, 2);
    c.lblData[5] = a.IsTate != 0 ? basAnchor::FormatDecimalAlign(a.tatekankaku, "0.00", 4, 2) : "    -";
  } else {
    c.caption = "腹起こし工計算へ代入";
    c.setumei = "以下の条件で、腹起こし工計算を行います。";
    c.rowsLineVisible = false;
    if (a.usrHor[0].bytHorUnit != 0) c.spacingLineVisible = false;
    else c.lblData[2] = basAnchor::FormatDecimalAlign(a.sngHInterval, "0.00", 4, 2);
    c.verticalLineVisible = false;
  }
  c.lblData[3] = basAnchor::FormatDecimalAlign(R ? AngleOf(*R) : 0.0f, "0.0", 4, 2);
  c.lblData[4] = R ? TenOf(g, *R).strTdName : "";
  return c;
}

std::string cdlgOppCalCore::HandOverText() {
  const auto& a = morlak::g.usrAnc;
  const typCALREC* R = ChosenRow();
  std::string out;
  auto line = [&](const std::string& s) { out += s + "\r\n"; };
  if (a.bytExtType == 0) {
    line(vb::CStr(static_cast<int32_t>(a.intGPlateNum)));
    line(vb::CStr(a.sngGHInterval));
    line(Bool(a.IsTate != 0));
    line(a.IsTate != 0 ? vb::CStr(a.tatekankaku) : "0");
  } else {
    line("1");
    line(a.usrHor[0].bytHorUnit == 0 ? vb::CStr(a.sngHInterval) : "1");
    line("0");
    line("0");
  }
  line(vb::CStr(R ? AngleOf(*R) : 0.0f));
  line(vb::CStr(R ? R->usrForce.sngTd : 0.0f));
  for (int i = 0; i < 4; ++i) line("0");
  const auto& T = R ? TenOf(g, *R) : typTENDONREC{};
  line(vb::CStr(static_cast<int32_t>(T.Key.intTdCode)));
  line(vb::CStr(static_cast<int32_t>(T.Key.intTdMeCode)));
  line(vb::CStr(static_cast<int32_t>(T.Key.intTdStCode)));
  line(vb::CStr(static_cast<int32_t>(T.Key.intTdNum + 1)));
  return vb::ToCP932(out);
}

std::array<std::string, 6> cdlgOppCalCore::FrameTexts() {
  std::array<std::string, 6> t{};
  const typCALREC* R = ChosenRow();
  if (!R) return t;
  t[0] = MstBaseOf(g, *R).MT_MENAME;
  t[1] = TenOf(g, *R).strTdName;
  t[2] = vb::CStr(AngleOf(*R));
  t[3] = vb::CStr(static_cast<int32_t>(DrillOf(*R)));
  t[4] = vb::CStr(R->usrForce.sngTd);
  t[5] = "";
  return t;
}

uint8_t cdlgOppCalCore::WriteHandOverFile(std::array<std::string, 6>* frameTexts) {
  uint8_t result = 0;
  try {
    sys::WriteFileAtomic(FilePath(), HandOverText());
  } catch (const std::exception&) {
    result = 1;
  }
  // The frame drawing of the next design names the anchor it was handed,
  // whether or not the file could be written.
  const std::array<std::string, 6> texts = FrameTexts();
  if (const auto& d = morlak::g.SelvoData)
    for (size_t i = 0; i < texts.size(); ++i) d->SetText(selvo::kAnchorTextNames[i], texts[i]);
  if (frameTexts) *frameTexts = texts;
  return result;
}

bool cdlgOppCalCore::Confirm(std::array<std::string, 6>* frameTexts) {
  if (WriteHandOverFile(frameTexts) != 0) {
    std::string name;
    try {
      name = FilePath();
    } catch (const vb::VbError& e) {
      name = e.Description();  // the temporary folder itself is the fault
    }
    msgbox::Show(std::string("選択したアンカーの引き渡しファイルを書き込めませんでした。") + "\r" +
                     "ファイル名：" + name,
                 msgbox::vbExclamation, "環境エラー");
    return false;
  }
  return true;
}

int16_t cdlgOppCalCore::PlateTypeOf(int16_t calType) {
  switch (calType) {
    case 1: case 2: return 1;
    case 3: case 7: case 10: case 21: return 2;
    case 4: case 17: case 18: case 23: return 3;
    default: return 0;
  }
}
