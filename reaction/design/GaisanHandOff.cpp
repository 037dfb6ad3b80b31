/*
 * Passes a reaction-body result to the cost component through a temporary text file and reports
 * failures in a message box. ShowGaisan builds the text with HanResText, writes it, calls the
 * component and then deletes the file. The two Uragome calls use no file and go straight to the
 * component through CallCost.
 */
#include "reaction/design/GaisanHandOff.h"

#include <filesystem>
#include <system_error>

#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "reaction/model/HanMessages.h"

namespace hancalc {

namespace {

// Values as the run time's Write # puts them: numbers in their shortest
// decimal or exponent form, Booleans as #TRUE# / #FALSE#.
void Line(std::string& out, const std::string& v) { out += v + "\r\n"; }
void Line(std::string& out, int32_t v) { Line(out, vb::CStr(v)); }
void Line(std::string& out, float v) { Line(out, vb::CStr(v)); }
void Line(std::string& out, double v) { Line(out, vb::CStr(v)); }
// Has its own name because a bool given to Line would be promoted to int32_t and written as a
// number.
void LineBool(std::string& out, bool v) { Line(out, std::string(v ? "#TRUE#" : "#FALSE#")); }

void ShowFailure(int32_t number, const std::string& description) {
  mSubHanryoku::Message("概算工事費設定ファイル書き込みエラー　エラー番号：" + std::to_string(number) + "\r" +
                        description);
}

// A missing or short list yields the fallback. The result is a reference, so the fallback must
// outlive its use.
const VbVariant& ItemOr(const std::shared_ptr<VbCollection>& list, int32_t i, const VbVariant& fallback) {
  return list && i <= list->Count() ? list->Item(i) : fallback;
}

}  // namespace

int16_t GaisanProductNo(int16_t typeHan) {
  // Indexed by type code: type 2 gives product 4, type 3 gives 3 and type 5 gives 12.
  static constexpr int16_t kNo[hantype::kCount] = {1,  2,  4,  3,  5,  12, 6,  7,  8,  9,  10, 11, 13,
                                                   13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  if (typeHan < 0 || typeHan >= hantype::kCount) return 0;
  return kNo[typeHan];
}

// The lines carry no names, so their order is the format. There are 31 before the rows, three per
// row and three after; a change in kRows changes the total.
std::string HanResText(const GaisanHandOff& v, const CDataUragome& u, double zivovC) {
  std::string s;
  Line(s, static_cast<int32_t>(v.bytSI));
  Line(s, int32_t{v.intNo});
  Line(s, int32_t{v.intStdd1});
  Line(s, int32_t{v.intStdd2});
  Line(s, v.sglColNum);
  Line(s, int32_t{v.intSpanNum});
  for (float f : {v.sglSpanL1, v.sglSpanL2, v.sglTopHari1, v.sglTopHari2, v.sglBtmHari1, v.sglBtmHari2, v.sglWidth,
                  v.sglHeight, v.sglVert, v.sglHorz, v.sglAncNum, v.sglTd})
    Line(s, f);
  Line(s, int32_t{v.intZIVOVTekkin});
  Line(s, v.sglBP_t);
  Line(s, int32_t{v.intKoalaDoshitu});
  Line(s, v.sngKoalaUnpan);
  Line(s, v.sngKoalaKoubai);
  Line(s, v.sngKoalaKimenMenseki);
  Line(s, v.sngPlateW);
  Line(s, int32_t{v.intJointEsty});
  Line(s, v.sngSheetMenseki);
  LineBool(s, v.IsAPLSheetEsty);
  LineBool(s, vb::FromBool16(u.IsUragome));
  Line(s, int32_t{u.Ritu});
  Line(s, int32_t{u.SetMortarH});
  // Missing rows are written as not-entered values, which keeps the later lines in their places.
  const VbVariant noLong = VbVariant::Long(INT32_MIN), noSng = VbVariant::Single(vb::kNotEnteredSng);
  for (int32_t i = 1; i <= CDataUragome::kRows; ++i) {
    Line(s, ItemOr(u.SetSizeList, i, noLong).ToLong());
    Line(s, ItemOr(u.SetPriceList, i, noLong).ToLong());
    Line(s, ItemOr(u.SetDayList, i, noSng).ToSingle());
  }
  Line(s, int32_t{u.TankaType});
  Line(s, int32_t{u.RegMortarHIndex});
  Line(s, zivovC);
  return s;
}

std::string HanResPath() { return sys::UserTempFolder() + kHanResFileName; }

bool ShowGaisan(IHanGaisan* cost, const GaisanHandOff& v, const CDataUragome& uragome, double zivovC) {
  // Declared outside the try block so that the clean-up below still knows the path after an
  // exception.
  std::string path;
  bool ok = true;
  try {
    path = HanResPath();
    if (!cost) throw vb::VbError(91, "mSubHanryoku", "概算工事費の計算部が設定されていません。");
    sys::WriteFileAtomic(path, HanResText(v, uragome, zivovC));
    // The component has to read the file during this call, because it is deleted right afterwards.
    cost->Soukatsu_Show_fromHan();
  } catch (const vb::VbError& e) {
    ShowFailure(e.Number(), e.Description());
    ok = false;
  } catch (const std::exception& e) {
    ShowFailure(vb::errInvalidCall, e.what());
    ok = false;
  }
  if (!path.empty()) {
    // With an error code remove does not throw, and a file that was never written is no error. A
    // failed deletion is reported only if nothing else was, so one message appears.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec && ok) {
      ShowFailure(vb::errPermissionDenied, "受け渡しファイルを削除できません：" + path);
      ok = false;
    }
  }
  return ok;
}

namespace {
// Shares the null check and the error message between the two calls below; a null cost object
// raises error 91 and ends as false.
template <class F>
bool CallCost(IHanGaisan* cost, F f) {
  try {
    if (!cost) throw vb::VbError(91, "mSubHanryoku", "概算工事費の計算部が設定されていません。");
    f(*cost);
  } catch (const vb::VbError& e) {
    ShowFailure(e.Number(), e.Description());
    return false;
  }
  return true;
}
}  // namespace

bool ShowTankaUragome(IHanGaisan* cost, int16_t& index) {
  return CallCost(cost, [&](IHanGaisan& c) { c.TankaUragome_Show_fromHan(index); });
}

bool ShowSekouryouUragome(IHanGaisan* cost, int16_t& index) {
  return CallCost(cost, [&](IHanGaisan& c) { c.SekouryouUragome_Show_fromHan(index); });
}

}  // namespace hancalc
