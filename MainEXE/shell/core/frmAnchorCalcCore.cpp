/*
 * Carries the anchor design conditions from the slope-anchor record into an AnchorCalcInput, tests
 * them and writes them back. FromRecord and SaveToAncInf mirror each other, while CheckInput reads
 * the copy and changes nothing, so a caller can test before saving. CopyHandOverToHan is a
 * separate path: it takes an anchor already read from the hand-over file and sets the
 * reaction-body fields that depend on it. The methods are static and share no state.
 */
#include "MainEXE/shell/core/frmAnchorCalcCore.h"

#include "platform/vb/vb.h"
#include "reaction/facade/clsHanryoku.h"

AnchorCalcInput frmAnchorCalcCore::FromRecord(const typANCINF& a, int16_t suiheiFlag, double suiheiKakudo) {
  AnchorCalcInput in;
  in.sngFixTd = a.sngFixTd;
  in.IsFixTd = a.IsFixTd != 0;
  in.sngGHInterval = a.sngGHInterval;
  in.IsTate = a.IsTate != 0;
  in.tatekankaku = a.tatekankaku;
  in.intGPlateNum = a.intGPlateNum;
  in.sngGIncLow = a.sngGIncLow;
  in.sngGIncUpp = a.sngGIncUpp;
  in.sngGIncInt = a.sngGIncInt;
  in.sngGrade = a.sngGrade;
  in.SuiheiFlag = suiheiFlag != 0;
  in.SuiheiKakudo = suiheiKakudo;
  in.intGSakukouType = a.intGSakukouType;
  in.intGSakukou = a.intGSakukou;
  return in;
}

// Flags go back as vbTrue or vbFalse, so a nonzero value other than vbTrue in the record is
// normalised by a load and save.
void frmAnchorCalcCore::SaveToAncInf(const AnchorCalcInput& in, typANCINF& a, int16_t& suiheiFlag, double& suiheiKakudo) {
  a.sngGHInterval = in.sngGHInterval;
  a.intGPlateNum = in.intGPlateNum;
  a.sngGIncLow = in.sngGIncLow;
  a.sngGIncUpp = in.sngGIncUpp;
  a.sngGIncInt = in.sngGIncInt;
  a.sngGrade = in.sngGrade;
  a.intGSakukouType = in.intGSakukouType;
  a.intGSakukou = in.intGSakukou;
  a.sngFixTd = in.sngFixTd;
  a.IsFixTd = in.IsFixTd ? vb::vbTrue : vb::vbFalse;
  a.tatekankaku = in.tatekankaku;
  a.IsTate = in.IsTate ? vb::vbTrue : vb::vbFalse;
  suiheiFlag = in.SuiheiFlag ? vb::vbTrue : vb::vbFalse;
  suiheiKakudo = in.SuiheiKakudo;
  // Reads the reference set two lines above, so the project's flag and the record's copy agree.
  a.IsSuiheiKaku = suiheiFlag;
  a.SuiheiKakudo = in.SuiheiKakudo;
}

std::string frmAnchorCalcCore::RangeMessage(bool start, float lo, float hi, bool plain) {
  auto num = [plain](float v) { return plain ? vb::CStr(v) : vb::Format(v, "0.0"); };
  return std::string(start ? "アンカー傾角の開始角が制限範囲を超えています。 "
                           : "アンカー傾角の終了角が制限範囲を超えています。 ") +
         "\r" + "入力範囲：  " + num(lo) + "°～ " + num(hi) + "° " + "\r\r" +
         "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
}

// The order of the tests decides which message appears when several inputs are bad. A fixed Td
// returns early, so end angle, pitch and gradient may stay unentered there.
std::string frmAnchorCalcCore::CheckInput(const AnchorCalcInput& in, float lo, float hi) {
  const float ne = vb::kNotEnteredSng;
  if (in.sngGHInterval == 0) return "水平間隔が入力されていません。";
  if (in.intGPlateNum == 0) return "施工段数が入力されていません。";
  if (in.intGSakukouType == 1 && in.intGSakukou == 0) return "削孔径が入力されていません。";
  if (in.sngGIncLow == ne) return "アンカー傾角が入力されていません。";
  const float start = in.sngGIncLow;
  if (in.IsFixTd) {
    if (start < lo || start > hi) return RangeMessage(true, lo, hi, true);
    if (in.sngFixTd == 0) return "指定する設計アンカー力が入力されていません。";
    if (in.IsTate && in.tatekankaku == 0) return "縦間隔が入力されていません。";
    return {};
  }
  if (in.sngGIncUpp == ne) return "アンカー傾角が入力されていません。";
  if (in.sngGIncInt == ne) return "アンカー傾角のピッチが入力されていません。";
  // Tested before the limits: with 10 to 5 and a lower limit of 10, the reversed range is
  // reported, not the end angle.
  if (start > in.sngGIncUpp) return "アンカー傾角の設定範囲が逆になってます。 ";
  if (start < lo || start > hi) return RangeMessage(true, lo, hi, false);
  if (in.sngGIncUpp < lo || in.sngGIncUpp > hi) return RangeMessage(false, lo, hi, false);
  if (in.sngGrade == ne) return "すべり面勾配が入力されていません。";
  if (in.sngGrade > 90) return "すべり面勾配に範囲外の数値が入力されました。\r入力範囲：  0°≦ θ ≦ 90° ";
  if (in.IsTate && in.tatekankaku == 0) return "縦間隔が入力されていません。";
  return {};
}

void frmAnchorCalcCore::CopyHandOverToHan(const mdlMain::AncHandOver& h, typHanInf& han) {
  // Holds the gaps between rows: 4 rows give 3.
  han.WakuKeijou[1][1] = static_cast<float>(h.Dansuu - 1);
  han.WakuKeijou[2][2] = h.Kankaku;
  if ((han.Type_Han == 0 || han.Type_Han == 1 || han.Type_Han == 4) && h.IsTate)
    han.WakuKeijou[2][1] = h.TateKankaku;
  han.SekkeiAnchor = h.Td;
  // Must follow the line above, because the corrected force is worked out from the record's new
  // SekkeiAnchor.
  han.HoseiAnchor = clsHanryoku().HoseiAnchorOf(han);
  han.PAtsusa = h.PlateThick;
  han.Shiatsu[1][2] = h.PlateWidth;
  han.PHaba = h.PlateWidth;
  han.PNut = 0;
  han.PAna = 0;
  han.PAncplateAna = 0;
}
