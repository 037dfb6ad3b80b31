#include "anchor/input/tables/TableDialogCore.h"

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace tablecore {
namespace {

void Warn(const std::string& text) { msgbox::Show(text, msgbox::vbOKOnly | msgbox::vbExclamation, "入力エラー"); }

const std::string kLowUpp = "下限値≦上限値の値を指定してください。";

}  // namespace

float VarToSgl(std::string_view text) {
  if (ancin::IsBlank(std::string(text))) return 0;
  if (!vb::IsNumeric(text)) return 0;
  try {
    return vb::CSng(text);
  } catch (const vb::VbError&) {
    return 0;
  }
}

float RoundAs(float v, const char* format) { return vb::CSng(vb::Format(v, format)); }

std::string AssignBox::Shown(float v) const {
  return v != 0 ? ancin::FormatDecimalAlign(v, format, intWidth, decWidth) : std::string();
}

bool AssignBox::Leave(const std::string& text, std::string* shown, bool message) {
  if (ancin::CheckInputValue(item, text, low, high, message, format) != 0) {
    if (shown) *shown = vb::Format(sngValue, format);
    return false;
  }
  sngValue = RoundAs(VarToSgl(text), format);
  if (shown) *shown = Shown(sngValue);
  return true;
}

AssignBox FrictionBox(const char* item, int16_t unit, float value) {
  AssignBox b;
  b.item = item;
  if (unit == 0) {
    b.low = 0.1f, b.high = 99.9f, b.format = "0.0";
  } else {
    b.low = 0.01f, b.high = 9.99f, b.format = "0.00";
  }
  b.intWidth = 2, b.decWidth = 2;
  b.sngValue = RoundAs(value, b.format);
  return b;
}

// ---------------------------------------------------------------- cdlgS33

cdlgS33Core::cdlgS33Core(int16_t mode, const typSK3& table, float caseFs) : mode_(mode), work_(table) {
  box.item = "設計安全率";
  box.low = 1.0f, box.high = 9.9f, box.format = "0.0", box.intWidth = 1, box.decWidth = 1;
  box.sngValue = RoundAs(caseFs, "0.0");
}

namespace {
int S33Slot(int32_t col, int32_t row) {
  if (col == 4 && row >= 1 && row <= 3) return row - 1;
  if (col == 6 && row == 3) return 3;
  return -1;
}
}  // namespace

bool cdlgS33Core::IsValueCell(int32_t col, int32_t row) { return S33Slot(col, row) >= 0; }

float cdlgS33Core::CellValue(int32_t col, int32_t row) const {
  int s = S33Slot(col, row);
  return s < 0 ? 0.f : work_.sngVal[static_cast<size_t>(s)];
}

int16_t cdlgS33Core::CheckCellText(const std::string& text) {
  return ancin::CheckInputValue("安全率", text, 1.0f, 9.9f, true, "0.0");
}

bool cdlgS33Core::ChangeCell(int32_t col, int32_t row, const std::string& text) {
  const float v = RoundAs(VarToSgl(text), "0.0");
  if (CheckCellText(vb::Format(v, "0.0")) != 0) return false;
  int s = S33Slot(col, row);
  if (s >= 0) work_.sngVal[static_cast<size_t>(s)] = v;
  return true;
}

std::string cdlgS33Core::Pick(const std::string& cellText) const {
  return ancin::FormatDecimalAlign(VarToSgl(cellText), "0.0", 1, 1);
}

bool cdlgS33Core::OkEdit() {
  if (work_.sngVal[2] > work_.sngVal[3]) {
    Warn("永久アンカー(地震時)の指定に誤りがあります。\r" + kLowUpp);
    return false;
  }
  return basAncIni::UpdateIni_SK3(work_) == 0;
}

void cdlgS33Core::OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const {
  a.usrCond[0].sngDSafetyFac = VarToSgl(boxText);
  if (settingsText) *settingsText = ancin::FormatDecimalAlign(a.usrCond[0].sngDSafetyFac, "0.0", 2, 2);
}

// ---------------------------------------------------------------- cdlgS35

cdlgS35Core::cdlgS35Core(const typSK5& table) : work_(table) {}

bool cdlgS35Core::IsValueCell(int32_t col, int32_t row) { return (col == 3 || col == 5) && row >= 3 && row <= 5; }

float cdlgS35Core::CellValue(int32_t col, int32_t row) const {
  if (!IsValueCell(col, row)) return 0;
  return work_.usrKijun[0].sngKeisu[col == 5 ? 1 : 0][static_cast<size_t>(row - 3)];
}

int16_t cdlgS35Core::CheckCellText(const std::string& text) {
  return ancin::CheckInputValue("許容引張力", text, 0.01f, 1.0f, true, "0.00");
}

bool cdlgS35Core::ChangeCell(int32_t col, int32_t row, const std::string& text) {
  const float v = RoundAs(VarToSgl(text), "0.00");
  if (CheckCellText(vb::Format(v, "0.00")) != 0) return false;
  if (row >= 3 && row <= 5) work_.usrKijun[0].sngKeisu[col == 5 ? 1 : 0][static_cast<size_t>(row - 3)] = v;
  return true;
}

std::string cdlgS35Core::BoxText(int element, int factor) const {
  const float v = work_.usrKijun[1].sngKeisu[static_cast<size_t>(factor)][static_cast<size_t>(element + 1)];
  return v != 0 ? ancin::FormatDecimalAlign(v, "0.00", 1, 2) : std::string();
}

bool cdlgS35Core::LeaveBox(int element, int factor, const std::string& text, std::string* shown) {
  float& rate = work_.usrKijun[1].sngKeisu[static_cast<size_t>(factor)][static_cast<size_t>(element + 1)];
  const char* item = factor == 0 ? "引張強度(Tus)" : "降伏強度(Tys)";
  if (ancin::CheckInputValue(item, text, 0.01f, 1.0f, true, "0.00") != 0) {
    if (shown) *shown = vb::Format(rate, "0.00");
    return false;
  }
  rate = RoundAs(VarToSgl(text), "0.00");
  if (shown) *shown = ancin::IsBlank(vb::Trim(text)) ? std::string() : ancin::FormatDecimalAlign(rate, "0.00", 1, 2);
  return true;
}

bool cdlgS35Core::Ok() { return basAncIni::UpdateIni_SK5(work_) == 0; }

// ---------------------------------------------------------------- cdlgS31

cdlgS31Core::cdlgS31Core(int16_t mode, int16_t unit, const typSK1& table, float caseTau)
    : mode_(mode), unit_(unit == 0 ? 0 : 1), work_(table) {
  box = FrictionBox("周面摩擦抵抗", unit_, caseTau);
}

bool cdlgS31Core::IsValueCell(int32_t col, int32_t row) { return (col == 4 || col == 6) && row >= 2 && row <= 15; }

float cdlgS31Core::CellValue(int32_t col, int32_t row) const {
  if (!IsValueCell(col, row)) return 0;
  return work_.sngTau[col == 6 ? 1 : 0][static_cast<size_t>(row - 2)][1];
}

void cdlgS31Core::ChangeCell(int32_t col, int32_t row, const std::string& text) {
  if (IsValueCell(col, row)) work_.sngTau[col == 6 ? 1 : 0][static_cast<size_t>(row - 2)][1] = VarToSgl(text);
}

std::string cdlgS31Core::Pick(int32_t col, int32_t row) {
  if (!IsValueCell(col, row)) return box.Shown(box.sngValue);
  const float v = work_.sngTau[col == 6 ? 1 : 0][static_cast<size_t>(row - 2)][static_cast<size_t>(unit_)];
  box.sngValue = RoundAs(v, box.format);
  return box.Shown(box.sngValue);
}

bool cdlgS31Core::OkEdit() {
  struct Group {
    int first, count;
    const char* name;
  };
  for (const Group& g : {Group{0, 4, "岩盤"}, Group{4, 5, "砂礫"}, Group{9, 5, "砂"}}) {
    for (int r = g.first; r < g.first + g.count; ++r) {
      if (work_.sngTau[0][static_cast<size_t>(r)][1] > work_.sngTau[1][static_cast<size_t>(r)][1]) {
        Warn(std::string(g.name) + "の指定に誤りがあります。\r" + kLowUpp);
        return false;
      }
    }
  }
  return basAncIni::UpdateIni_SK1(work_) == 0;
}

void cdlgS31Core::OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const {
  a.usrCond[static_cast<size_t>(unit_)].sngResFri = VarToSgl(boxText);
  if (settingsText) *settingsText = boxText;
}

// ---------------------------------------------------------------- cdlgS32

cdlgS32Core::cdlgS32Core(int16_t unit, float caseTau) : unit_(unit == 0 ? 0 : 1) {
  box = FrictionBox("許容摩擦応力度", unit_, caseTau);
}

void cdlgS32Core::OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const {
  a.usrCond[static_cast<size_t>(unit_)].sngStrsFri = VarToSgl(boxText);
  if (settingsText) *settingsText = boxText;
}

}  // namespace tablecore
