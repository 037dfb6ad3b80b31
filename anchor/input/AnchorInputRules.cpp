#include "anchor/input/AnchorInputRules.h"

#include <cmath>
#include <cstring>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/vb/vb.h"

namespace ancin {

namespace {

std::string TrimRight(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}
std::string TrimLeft(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

// A number of the box formatted and read back: the value rounded to the
// decimals shown.
double RoundByFormat(double v, const char* format) { return vb::Val(vb::Format(v, format)); }

// A number half typed: a sign, a point or a thousands comma still waiting
// for its digits ("-", ".", "1,"). Emptying the box there loses what was
// typed: ".5" would end as 5 and "1,200" as 200.
bool IsNumberBeingTyped(const std::string& text) {
  const std::string s = vb::NarrowNumberText(text);
  size_t k = s.find_first_not_of(' ');
  if (k == std::string::npos) return false;
  if (s[k] == '+' || s[k] == '-') ++k;
  bool point = false;
  for (; k < s.size(); ++k) {
    const char c = s[k];
    if (c == '.' && !point) point = true;
    else if (c == ',' && !point) continue;
    else if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsBlank(const std::string& text) { return TrimRight(text).empty(); }

int16_t CheckInputValue(const std::string& item, const std::string& text, float low, float high,
                        bool show, const std::string& format, std::string* message) {
  // The boxes keep Val of their text, which stops at a comma, while the check
  // reads commas as thousands: "2,5" would pass as 25 and be kept as 2. A
  // comma is therefore no part of a number here.
  const bool comma = text.find(',') != std::string::npos || text.find("\xEF\xBC\x8C") != std::string::npos;
  int16_t r = basAnchor::CheckInputValue(item, comma ? std::string("?") : text, low, high, show ? 1 : 0, format);
  if (r != 0 && message) *message = basAnchor::g.strChkMsg;
  return r;
}

std::string FormatDecimalAlign(double value, const std::string& format, int intWidth, int decWidth) {
  return basAnchor::FormatDecimalAlign(value, format, intWidth, decWidth);
}

bool IsDetailSet(int16_t kind, int16_t makerCode, const TypDetailItemInf& d) {
  return basAnchor::IsDetailSet(kind, makerCode, d);
}

int16_t ChkAncData(const typANCINF& a) { return basAnchor::ChkAncData(a); }

bool CheckSelectKentiku(const typANCINF& a) { return basAnchor::CheckSelectKentiku(a); }

std::string BuildingStandardMessage() {
  return "以下のアンカー工法は、建築基準に対応していないため、\n選択画面から削除してください。\n\n\n"
         "   ・QSA型永久アンカー\n   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）\n"
         "   ・SSL永久アンカー（CE型、M型、P型）";
}

void SetTendonHeadIndexes(typANCINF& a, int16_t teityakuMethod, int16_t liftoffHead, int16_t fixHead) {
  for (int i = 0; i < a.intTendonNum && i < kTendonMax; ++i) {
    typTENINF& t = a.usrTENDON[i];
    int16_t l = 0, f = 0;
    switch (t.TeityakuType) {
      case 1: l = 1; f = 1; break;
      case 2: if (teityakuMethod != 0) { l = liftoffHead; f = fixHead; } break;
      case 3: l = liftoffHead; f = fixHead; break;
      default: break;
    }
    t.LiftoffIndex = l;
    t.FixingIndex = f;
  }
}

// ---------------------------------------------------------------- boxes

namespace {

const BoxRule kRules[] = {
    {"imTextPr", "Pr (抵抗加算)", 0.1f, 9999.9f, "0.0", Reaction::Empty, 4, 1, true, true},
    {"imTextPrMinus", "Pr (滑動減算) ", 0.1f, 9999.9f, "0.0", Reaction::Empty, 4, 1, true, true},
    {"imTxt031", "計画安全率", 0.01f, 9.99f, "0.00", Reaction::Empty, 1, 2, true, true},
    {"imTextFo", "fo", 0.0001f, 9.9999f, "0.0000", Reaction::Empty, 1, 4, true, true},
    {"imTxt032(0)", "tanφ", 0.00001f, 9.99999f, "0.00000", Reaction::Refill, 1, 5, true, true},
    {"imTxt032(1)", "φ", 0.001f, 84.289f, "0.000", Reaction::Refill, 1, 3, true, true},
    {"imTxt051", "周面摩擦抵抗", 0.01f, 9.99f, "0.00", Reaction::Refill, 2, 2, true, true},
    {"imTxt052", "許容摩擦応力度", 0.01f, 9.99f, "0.00", Reaction::Refill, 2, 2, true, true},
    {"imTxt053", "設計安全率", 1.0f, 9.9f, "0.0", Reaction::Refill, 2, 2, true, true},
    {"imTxt054", "丸め単位", 0.1f, 5.0f, "0.0", Reaction::Refill, 2, 2, true, true},
    {"imTxt025(0)", "開始角度", 0, 90, "0.0", Reaction::Focus, 2, 1, true, true},
    {"imTxt025(1)", "終了角度", 0, 90, "0.0", Reaction::Focus, 2, 1, true, true},
    {"imTxt025(2)", "アンカー傾角(ピッチ)", 0.1f, 45, "0.0", Reaction::Focus, 2, 1, true, true},
    {"imTSuiheikakudo", "アンカー水平角", -89.9f, 89.9f, "0.0", Reaction::Focus, 2, 1, true, true},
    {"imTSakukou", "削孔径", 1, 999, "##0", Reaction::Refill, 3, 0, true, false},
    {"imNumDodome(0)", "必要水平力", 0.1f, 9999.9f, "0.0", Reaction::Empty, 0, 0, false, true},
    {"imNumDodome(1)", "水平間隔", 0.01f, 9.99f, "0.00", Reaction::Empty, 0, 0, false, true},
};

// Read and write the field of a box as a double.
double GetField(const std::string& n, const typANCINF& a, int u) {
  int ra = a.bytAssType <= 1 ? a.bytAssType : 0;
  if (n == "imTextPr") return a.sngGRest[u];
  if (n == "imTextPrMinus") return a.dblPrMinus;
  if (n == "imTxt031") return a.sngPSafetyFac;
  if (n == "imTextFo") return a.dblFo;
  if (n == "imTxt032(0)") return a.sngAngFri;
  if (n == "imTxt032(1)") return a.sngAngFri == 0 ? 0 : calcnum::AtnDeg(a.sngAngFri);
  if (n == "imTxt051") return a.usrCond[u].sngResFri;
  if (n == "imTxt052") return a.usrCond[u].sngStrsFri;
  if (n == "imTxt053") return a.usrCond[0].sngDSafetyFac;
  if (n == "imTxt054") return a.usrCond[ra].sngRndUnit;
  if (n == "imTxt025(0)") return a.sngIncLow;
  if (n == "imTxt025(1)") return a.sngIncUpp;
  if (n == "imTxt025(2)") return a.sngIncInt;
  if (n == "imTSuiheikakudo") return a.SuiheiKakudo;
  if (n == "imTSakukou") return a.intHSakukou;
  if (n == "imNumDodome(0)") return a.usrHor[u].sngHori;
  if (n == "imNumDodome(1)") return a.sngHInterval;
  return 0;
}

void SetField(const std::string& n, typANCINF& a, int u, double v) {
  int ra = a.bytAssType <= 1 ? a.bytAssType : 0;
  auto sng = [](double x) { return static_cast<float>(x); };
  if (n == "imTextPr") a.sngGRest[u] = sng(v);
  else if (n == "imTextPrMinus") a.dblPrMinus = v;
  else if (n == "imTxt031") a.sngPSafetyFac = sng(v);
  else if (n == "imTextFo") a.dblFo = static_cast<double>(sng(v));  // taken through a Single
  else if (n == "imTxt032(0)") a.sngAngFri = sng(v);
  else if (n == "imTxt051") a.usrCond[u].sngResFri = sng(v);
  else if (n == "imTxt052") a.usrCond[u].sngStrsFri = sng(v);
  else if (n == "imTxt053") a.usrCond[0].sngDSafetyFac = sng(v);
  else if (n == "imTxt054") a.usrCond[ra].sngRndUnit = sng(v);
  else if (n == "imTxt025(0)") a.sngIncLow = sng(v);
  else if (n == "imTxt025(1)") a.sngIncUpp = sng(v);
  else if (n == "imTxt025(2)") a.sngIncInt = sng(v);
  else if (n == "imTSuiheikakudo") a.SuiheiKakudo = v == kNotEnteredDbl ? v : static_cast<double>(sng(v));
  else if (n == "imTSakukou") a.intHSakukou = static_cast<int16_t>(v);
  else if (n == "imNumDodome(0)") a.usrHor[u].sngHori = sng(v);
  else if (n == "imNumDodome(1)") a.sngHInterval = sng(v);
}

double BlankValue(const std::string& n) {
  if (n.rfind("imTxt025(", 0) == 0) return kNotEnteredSng;
  if (n == "imTSuiheikakudo") return kNotEnteredDbl;
  return 0;
}

bool IsNotEntered(double v) { return v == static_cast<double>(kNotEnteredSng) || v == kNotEnteredDbl; }

std::string Show(const BoxRule& r, double v) {
  return r.aligned ? FormatDecimalAlign(v, r.format, r.intWidth, r.decWidth) : vb::Format(v, r.format);
}

}  // namespace

const BoxRule* FindBoxRule(const std::string& name) {
  for (const BoxRule& r : kRules)
    if (name == r.name) return &r;
  return nullptr;
}

namespace {
// The friction boxes hold the stress of the unit system: in gravity units
// kgf/cm2, within the limits the case check holds them to (0.1 to 99.9, one
// decimal), not the N/mm2 limits that would refuse a rock's 12.0.
const BoxRule* RuleInUnit(const std::string& name, int16_t unit) {
  static const BoxRule kGravity[] = {
      {"imTxt051", "周面摩擦抵抗", 0.1f, 99.9f, "0.0", Reaction::Refill, 2, 2, true, true},
      {"imTxt052", "許容摩擦応力度", 0.1f, 99.9f, "0.0", Reaction::Refill, 2, 2, true, true},
  };
  if (unit == 0)
    for (const BoxRule& r : kGravity)
      if (name == r.name) return &r;
  return FindBoxRule(name);
}
}  // namespace

std::string FieldText(const std::string& name, const typANCINF& a, int16_t unit) {
  const BoxRule* r = RuleInUnit(name, unit);
  if (!r) return {};
  double v = GetField(name, a, unit == 0 ? 0 : 1);
  // Boxes with a not-entered mark (the angles) show 0 as the number it is;
  // an empty box there would store "not entered" when it is left.
  if (IsNotEntered(v) || (v == 0 && BlankValue(name) == 0)) return {};
  return Show(*r, v);
}

void ClearField(const std::string& name, typANCINF& a, int16_t unit) {
  int u = unit == 0 ? 0 : 1;
  if (name == "imTxt032(1)") {
    a.sngAngFri = 0;
    return;
  }
  SetField(name, a, u, BlankValue(name));
}

bool ChangeBox(const std::string& name, const std::string& text, typANCINF& a, int16_t unit) {
  const BoxRule* r = FindBoxRule(name);
  if (!r || r->aligned) return true;
  const bool number = vb::IsNumeric(text);
  SetField(name, a, unit == 0 ? 0 : 1, number ? static_cast<double>(vb::CSng(text)) : 0.0);
  return number || IsNumberBeingTyped(text);
}

BoxResult LeaveBox(const std::string& name, const std::string& text, typANCINF& a, int16_t unit,
                   std::string* otherText) {
  BoxResult res;
  const BoxRule* r = RuleInUnit(name, unit);
  if (!r) return res;
  const int u = unit == 0 ? 0 : 1;
  // The force boxes store while they are typed into (ChangeBox): leaving
  // one checks the text and shows the field in the box's format, the field
  // keeping what was typed; an empty one is left alone.
  if (!r->aligned) {
    res.text = text;
    if (vb::Trim(text).empty()) return res;
    res.code = CheckInputValue(r->item, text, r->low, r->high, r->message, r->format);
    if (res.code != 0) {
      SetField(name, a, u, 0);
      res.text.clear();
    } else {
      res.text = vb::Format(GetField(name, a, u), r->format);
    }
    return res;
  }
  res.code = CheckInputValue(r->item, text, r->low, r->high, r->message, r->format);
  if (res.code != 0) {
    switch (r->reaction) {
      case Reaction::Empty:
        SetField(name, a, u, 0);
        res.text.clear();
        break;
      case Reaction::Focus:
        res.text.clear();
        res.keepFocus = true;
        break;
      case Reaction::Refill: {
        double v = GetField(name, a, u);
        res.text = v == 0 ? std::string() : vb::Format(v, r->format);
        break;
      }
    }
    return res;
  }
  const bool blank = IsBlank(text);
  if (name == "imTxt032(1)") {
    // φ is stored as tanφ.
    if (blank || TrimLeft(text).empty()) {
      a.sngAngFri = 0;
      res.text.clear();
      if (otherText) otherText->clear();
      return res;
    }
    double phi = RoundByFormat(vb::Val(text), r->format);
    res.text = Show(*r, phi);
    a.sngAngFri = static_cast<float>(RoundByFormat(calcnum::TanDeg(phi), "0.00000"));
    if (otherText) *otherText = FormatDecimalAlign(a.sngAngFri, "0.00000", 1, 5);
    return res;
  }
  if (blank) {
    SetField(name, a, u, BlankValue(name));
    res.text.clear();
  } else {
    double v = RoundByFormat(vb::Val(text), r->format);
    SetField(name, a, u, v);
    res.text = Show(*r, v);
  }
  if (name == "imTxt032(0)" && otherText) {
    *otherText = a.sngAngFri == 0 ? std::string()
                                  : FormatDecimalAlign(calcnum::AtnDeg(a.sngAngFri), "0.000", 1, 3);
  }
  return res;
}

// ---------------------------------------------------------------- display

std::array<std::string, 4> FormulaTexts(int16_t anteiType) {
  switch (anteiType) {
    case 1:
      return {"ΣS ＋ Po・(cosβ＋sinα・tanφ／nα)", "ΣT", "ΣS ＋ Po・sinα・tanφ／nα", "ΣT － Po・cosβ"};
    case 2:
      return {"ΣS ＋ Po・(cosβ／cosθ＋sinα・tanφ／nα)", "ΣT", "ΣS ＋ Po・sinα・tanφ／nα",
              "ΣT － Po・cosβ／cosθ"};
    default:
      return {"ΣS ＋ Po・(cosβ＋sinβ・tanφ)", "ΣT", "ΣS ＋ Po・sinβ・tanφ", "ΣT － Po・cosβ"};
  }
}

TensileTexts MakeTensileTexts(const std::array<std::array<std::array<float, 3>, 2>, 2>& coef,
                              int16_t tendonNum, int16_t noTysRows) {
  TensileTexts t;
  auto f = [](float v) { return vb::Format(v, "0.00"); };
  const bool noTys = tendonNum != 0 && noTysRows == tendonNum;
  for (int c = 0; c < 3; ++c) {
    t.lbl041[c] = f(coef[0][0][c]);
    t.lbl042[c] = noTys ? " -" : f(coef[0][1][c]);
  }
  if (tendonNum == 0) return t;
  if (noTys) {
    t.lbl043 = {f(coef[1][0][1]), "Tus", "", ""};
    t.lbl044 = {f(coef[1][0][2]), "Tus", "", ""};
  } else {
    t.lbl043 = {f(coef[1][0][1]), "Tus と", f(coef[1][1][1]), "Tys の小さいほうの値"};
    t.lbl044 = {f(coef[1][0][2]), "Tus と", f(coef[1][1][2]), "Tys の小さいほうの値"};
  }
  return t;
}

UnitDisplay UnitDisplayOf(int16_t unit) {
  if (unit == 0) return {"kgf/cm2", "0.0", 1, 0.1, 99.9, "tf"};
  return {"N/mm2", "0.00", 2, 0.01, 9.999, "kN"};
}

bool HasNoBondStress(int16_t code, int16_t meCode) {
  return code == 1 && (meCode == 6 || meCode == 9 || meCode == 19);
}

bool HasDetailButton(const typTENINF& t) {
  if (t.intCode == 1) {
    switch (t.intMeCode) {
      case 7: case 11: case 15: case 16: case 17: case 19: case 20: return true;
      default: return false;
    }
  }
  return t.intCode == 2 && (t.intStaNo == 2 || t.intStaNo == 3);
}

int16_t BondTableKind(const typTENINF& t, uint8_t assType) {
  if (t.intCode == 1) {
    switch (t.intMeCode) {
      case 7: return 4;
      case 11: return 5;
      case 2: return 6;
      case 17: return 9;
      case 18: return 10;
      case 20: return 3;
      case 10: return 12;
      case 6: case 9: case 19: return -1;
      default: break;
    }
  } else if (t.intCode == 2) {
    return 1;
  }
  return assType == 0 ? 0 : 2;
}

float K0FromPoisson(float nu) {
  if (nu == 1) return 0;
  return vb::CSng(vb::Format(nu / (1 - nu), "0.000"));
}

}  // namespace ancin
