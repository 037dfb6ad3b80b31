// A fixed set of design cases over the delivered catalogue: every method
// family with its steel types over a grid of forces and slopes, the
// standards, tension types, unit systems and stability methods on the
// standard strand anchor, retaining-wall cases, the options that change a
// design (fixed drilling diameter and force, the Td limit, the bond and
// N-value types, re-calculation), and the 500 slope cases the automatic
// layout benchmark runs. The whole set is deterministic: the recorded rows
// of every design are held in data/DesignRows.txt.
#pragma once

#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/tests/SlopeCase.h"

namespace enginetest {

struct DesignCase {
  std::string name;
  typANCINF a;
  int16_t unit = 1;     // 0 gravity units, 1 SI
  int16_t reCal = 0;    // the limit setting "再計算"
  bool dialog = true;   // also run as the result dialog (cells, keys, re-selection)
  bool compact = false; // record the design fields of each row only
};

struct MethodSel {
  int16_t code, me;
  std::vector<int16_t> steels;
};

inline const std::vector<MethodSel>& DesignMethods() {
  static const std::vector<MethodSel> m = {
      {1, 1, {0, 1}},  {1, 2, {0, 1}},  {1, 4, {0, 1}},  {1, 6, {0, 1}},  {1, 7, {0, 1}},
      {1, 9, {0, 1}},  {1, 10, {0, 1}}, {1, 11, {0, 1}}, {1, 12, {0, 1}}, {1, 15, {0, 1}},
      {1, 16, {0, 1}}, {1, 17, {0, 1}}, {1, 18, {0, 1}}, {1, 19, {0, 1}}, {1, 20, {0, 1}},
      {2, 1, {0, 1, 2, 3}}, {4, 1, {0, 1}}};
  return m;
}

// The detailed settings each method needs, and its bond stress by unit.
inline void SelectTendons(typANCINF& a, const MethodSel& m, float soilKind = 1) {
  a.intTendonNum = static_cast<int16_t>(m.steels.size());
  for (size_t i = 0; i < m.steels.size(); ++i) {
    auto& t = a.usrTENDON[i];
    t = typTENINF{};
    t.intCode = m.code;
    t.intMeCode = m.me;
    t.intStaNo = m.steels[i];
    t.sngStrsAdh = {8.0f + static_cast<float>(i), 0.8f + 0.1f * static_cast<float>(i)};
    auto& d = a.usrTENDONDetail[i];
    d = TypDetailItemInf{};
    d.sngSigmaca = 24.0f;
    d.sngHakaiAnzenritu = 2.5f;
    d.sngHeisokuAnzenritu = 2.0f;
    d.sngqu = 1.2f;
    d.sngPoason = 0.3f;
    d.sngk0 = 0.5f;
    d.sngFai = 30.0f;
    d.sngC = 20.0f;
    d.intDoshitu = static_cast<int16_t>(soilKind);
    d.RSI_TauR = 1.5f;
    d.RSI_TauTa = 2.0f;
    d.KUSABI_k_type = 0;
  }
}

inline std::vector<DesignCase> DesignCases() {
  std::vector<DesignCase> out;
  auto add = [&](std::string name, const typANCINF& a, int16_t unit = 1) {
    DesignCase c;
    c.name = std::move(name);
    c.a = a;
    c.unit = unit;
    out.push_back(std::move(c));
    return &out.back();
  };

  // Every method family over forces and slopes, three angles each.
  const float prs[] = {150, 400, 800};
  const float grades[] = {15, 30};
  int k = 0;
  for (const auto& m : DesignMethods()) {
    for (float pr : prs) {
      for (float grade : grades) {
        typANCINF a = SlopeCase(pr);
        a.sngGrade = grade;
        a.sngGIncLow = 10;
        a.sngGIncUpp = 40;
        a.sngGIncInt = 15;
        a.sngGHInterval = 1.5f + 0.5f * static_cast<float>(k % 4);
        a.intGPlateNum = static_cast<int16_t>(1 + k % 3);
        SelectTendons(a, m, static_cast<float>(k % 2));
        add("method " + std::to_string(m.code) + "," + std::to_string(m.me) + " Pr " +
                std::to_string(static_cast<int>(pr)) + " grade " +
                std::to_string(static_cast<int>(grade)),
            a);
        ++k;
      }
    }
  }

  // The standard strand anchor under every standard, tension type, unit
  // system, stability method and kind of Pr.
  for (int16_t unit = 0; unit < 2; ++unit) {
    for (uint8_t ass = 0; ass < 2; ++ass) {
      for (uint8_t tens = 0; tens < 3; ++tens) {
        for (int16_t stab = 0; stab < 3; ++stab) {
          for (int16_t prk = 0; prk < 2; ++prk) {
            typANCINF a = SlopeCase(320);
            a.sngGRest[0] = 32.5f;
            a.dblPrMinus = unit == 0 ? 28.0 : 280.0;
            a.sngGIncLow = 5;
            a.sngGIncUpp = 45;
            a.sngGIncInt = 20;
            a.bytAssType = ass;
            a.bytTensType = tens;
            a.intAnteiCalctype = stab;
            a.intPrCalcType = prk;
            a.dblFo = 1.1;
            a.bytCalType = static_cast<uint8_t>((stab + prk) % 2);
            a.bytEffPul = static_cast<uint8_t>(tens == 2 ? 0 : 1);
            a.bytEffClamp = static_cast<uint8_t>(tens == 0 && stab != 0 ? 0 : 1);
            a.usrCond[0].sngResFri = 5.0f;
            a.usrCond[0].sngStrsFri = 4.0f;
            a.usrCond[1].sngStrsFri = 0.4f;
            a.usrCond[1].sngRndUnit = ass == 1 ? 0.1f : 0.5f;
            add("standard unit " + std::to_string(unit) + " ass " + std::to_string(ass) +
                    " tens " + std::to_string(tens) + " stab " + std::to_string(stab) +
                    " pr " + std::to_string(prk),
                a, unit);
          }
        }
      }
    }
  }

  // Retaining-wall cases: required horizontal force per metre or per anchor.
  const MethodSel wallMethods[] = {{1, 1, {0, 1}}, {2, 1, {0, 1, 2, 3}}, {1, 11, {0, 1}}};
  for (const auto& m : wallMethods) {
    for (float h : {100.0f, 300.0f, 600.0f}) {
      for (uint8_t per = 0; per < 2; ++per) {
        typANCINF a = SlopeCase(300);
        a.bytExtType = 1;
        a.usrHor[0].bytHorUnit = per;
        a.usrHor[1].sngHori = h;
        a.sngHInterval = 2.0f;
        a.sngIncLow = 10;
        a.sngIncUpp = 40;
        a.sngIncInt = 10;
        SelectTendons(a, m);
        add("wall " + std::to_string(m.code) + "," + std::to_string(m.me) + " H " +
                std::to_string(static_cast<int>(h)) + " per " + std::to_string(per),
            a);
      }
    }
  }

  // Options that change a design.
  for (int opt = 0; opt < 12; ++opt) {
    typANCINF a = SlopeCase(250.0f + 50.0f * static_cast<float>(opt));
    a.sngGIncLow = 10;
    a.sngGIncUpp = 45;
    a.sngGIncInt = 7.5f;
    const MethodSel& m = DesignMethods()[static_cast<size_t>(opt) % 3 == 0 ? 15 : (opt % 3 == 1 ? 7 : 0)];
    SelectTendons(a, m);
    a.intGSakukouType = static_cast<int16_t>(opt % 2);
    a.intGSakukou = 135;
    a.intASakukouType = static_cast<int16_t>((opt / 2) % 2);
    a.intASakukou = 115;
    a.bytBindType = static_cast<uint8_t>((opt / 3) % 2);
    a.bytNType = static_cast<uint8_t>((opt / 4) % 2);
    a.IsFixTd = static_cast<int16_t>(opt % 5 == 0 ? -1 : 0);
    a.sngFixTd = 380;
    a.IsTdLimit = static_cast<int16_t>(opt % 4 == 3 ? -1 : 0);
    a.sngTdLimit = 300;
    a.IsSuiheiKaku = static_cast<int16_t>(opt % 6 == 1 ? -1 : 0);
    a.SuiheiKakudo = 20;
    DesignCase* c = add("option " + std::to_string(opt), a);
    c->reCal = static_cast<int16_t>(opt % 3 == 2 ? 1 : 0);
  }

  // The automatic layout's run of the benchmark.
  for (int i = 0; i < 500; ++i) {
    DesignCase* c = add("layout " + std::to_string(i), SlopeCase(200.0f + 0.4f * static_cast<float>(i)));
    c->dialog = false;
    c->compact = true;
  }
  return out;
}

}  // namespace enginetest
