// Design-value tables of the anchor component, one record per settings file.
// Unit index u: 0 gravity units (kgf/cm2), 1 SI units (N/mm2). Every number is
// a Single. The tables are loaded once by basAncIni and read from memory by
// the calculation, the dialogs and the reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"  // typM2l

// "SK_00.ini": tendon-grout bond stress by grout strength.
struct typSK00 {
  std::array<std::array<std::string, 5>, 2> strKyodo;  // [u][strength]
  std::array<std::array<std::string, 4>, 2> strSyurui;  // [kind 0 PC, 1 異形PC][line]
  // [u][strength][combination]: 0 temporary PC, 1 temporary deformed bar,
  // 2 permanent PC, 3 permanent deformed bar.
  std::array<std::array<std::array<float, 4>, 5>, 2> sngTaub{};
  std::string strBunken;
  std::string strHan;
};

// "SK_01.ini": F and F-TA types of the SEEE method.
struct typSK01 {
  std::array<std::array<std::string, 4>, 2> strKyodo;  // [u][strength]
  std::array<std::string, 3> strSyurui;
  // [u][row][strength]: row 0 temporary F, 1 permanent F, 2 permanent F-TA.
  std::array<std::array<std::array<float, 4>, 3>, 2> sngTaub{};
  std::array<std::string, 2> strBunken;
  std::array<std::string, 2> strHan;
};

// "SK_02.ini": long-term, short-term and temporary bond stress of PC steel.
struct typSK02 {
  std::array<std::string, 3> strSyurui;
  std::array<std::array<float, 3>, 2> sngTaub{};  // [u][0 長期, 1 短期, 2 仮設]
  float sngBaisu = 0;
  std::string strBunken;
  std::string strHan;
};

// "SK_03.ini": CE type of the SSL method.
struct typSK03 {
  std::array<std::array<std::string, 5>, 2> strKyodo;  // [u][strength]
  std::array<std::array<float, 5>, 2> sngTaub{};       // [u][strength]
  std::array<std::array<float, 5>, 2> sngSigmaca{};    // [u][strength]
  std::string strBunken;
  std::string strHan;
};

// "SK_05.ini": OPC method (compression type).
struct typSK05 {
  std::array<std::array<std::string, 3>, 2> strKyodo;  // [u][strength]
  std::array<std::array<float, 4>, 2> sngTaub{};       // [u][24, 30, 40, 小さい地盤]
  std::array<std::string, 2> strBunken;                // [u]
};

// "SK_06.ini": SHS method.
struct typSK06 {
  // [u][sheath 0 ステンレス, 1 ポリエチレン, 2 補強ポリエチレン][ground 0 土砂, 1 岩盤]
  std::array<std::array<std::array<float, 2>, 3>, 2> sngTaub{};
  std::string strBunken;
  std::string strHiduke;
};

// "SK_07.ini": RSI method, SI only.
struct typSK07 {
  std::array<float, 2> sngTaub{};  // 0 仮設, 1 永久
  std::string strBunken;
  std::string strHiduke;
};

// "SK_08.ini": KP method, SI only.
struct typSK08 {
  float sngTaub = 0;  // permanent anchors
  std::string strBunken;
  std::string strHiduke;
};

// "SK_09.ini": QSA type, SI only.
struct typSK09 {
  std::array<std::string, 5> strKyodo;
  std::array<float, 5> sngTaub{};
  std::array<float, 5> sngSigmaca{};
  std::array<std::string, 2> strBunken;
};

// "SK_10.ini": EHD-HP method, SI only.
struct typSK10 {
  std::array<float, 2> sngTaub{};  // grout strength 0: 24, 1: 30
  std::string strBunken;
  std::string strHiduke;
};

// "KTB.ini", "SUPERMC.ini": spacing of the load-bearing bodies, m.
struct typKTB {
  float sngMin = 0;
  float sngMax = 0;
};

// "SK_1.ini": skin friction resistance of the anchor body.
struct typSK1 {
  std::array<int16_t, 5> intNchi{};  // N values of rows 1 to 5
  // [bound 0 lower, 1 upper][row][u]: rows 0-3 hard rock, soft rock,
  // weathered rock, mudstone; 4-8 gravel N1-N5; 9-13 sand N1-N5.
  std::array<std::array<std::array<float, 2>, 14>, 2> sngTau{};
  float sngNenchaku = 0;  // factor on the cohesion c
  std::array<std::string, 2> strBunken;  // [u]
  std::array<std::string, 2> strHan;     // [u]
};

// "SK_4.ini": anchorage body (A and U types) to grout, permanent anchors.
struct typSK4 {
  std::array<std::array<std::string, 4>, 2> strKyodo;  // [u][column]
  // [column][u]: columns 0-2 large restraint, 3 small restraint.
  std::array<std::array<float, 2>, 4> sngTaub{};
  std::string strBunken;
  std::string strHan;
};

// One standard of "SK_5.ini".
struct typSK5Std {
  // [factor 0 on Tus, 1 on Tys][case]
  std::array<std::array<float, 3>, 2> sngKeisu{};
  std::string strBunken;
  std::string strHan;
};

// "SK_5.ini": allowable tensile force coefficients. Standard 0 地盤工学会
// (cases 0 temporary, 1 permanent normal, 2 permanent seismic), standard 1
// 日本建築学会 (case 1 at prestressing, 2 at lock-off; case 0 unused).
struct typSK5 {
  std::array<typSK5Std, 2> usrKijun;
};

// "SK_3.ini" (design safety factors: 0 temporary, 1 permanent normal,
// 2/3 permanent seismic lower/upper) and "M_0.ini" (inclination limits:
// 0/1 landslide force lower/upper, 2/3 deficient horizontal force).
struct typSK3 {
  std::array<float, 4> sngVal{};
  std::string strBunken;
  std::string strHan;
};
