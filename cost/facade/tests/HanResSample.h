// A hand-over file of the reaction-body component, written out by hand.
#pragma once

#include <string>
#include <vector>

namespace hanressample {

// A sprayed-frame step as the reaction-body screens write it (SI units):
// product 2, grades 1/0, 1 column, spans 2.0/2.0 m, beam 0.2 x 0.2 m,
// 12 anchors at 300 kN, backfill at 50 %, mortar 10 cm, user rows 30/40 cm.
inline std::vector<std::string> Values() {
  return {"1",     "2",      "1",     "0",      "1",      "0",     "2",      "2",      "0.5",  "0.5",
          "0.5",   "0.5",    ".2",    "0.2",    "0",      "0",     "12",     "300",    "0",    "0",
          "0",     "0",      "0",     "0",      "0",      "0",     "0",      "#FALSE#", "#TRUE#", "50",
          "10",    "30",     "1200",  "25",     "40",     "1500",  "20.5",   "-2147483648",
          "-2147483648", "-1E+38", "-2147483648", "-2147483648", "-1E+38", "-2147483648", "-2147483648",
          "-1E+38", "1",     "1",     "8.8E-02"};
}

inline std::string Text(const std::vector<std::string>& v, const char* sep = "\r\n") {
  std::string s;
  for (const std::string& x : v) s += x + sep;
  return s;
}

}  // namespace hanressample
