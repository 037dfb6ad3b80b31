// The cost request of the hand-worked anchor (DdeProtocolTest.cpp): E5-1 of
// the standard type A, total 12.3 m, free 8.0 m, anchorage 4.0 m, spacing
// 2 m, 300 kN, frame 0.3 m, 4 m of sand and 6 m of gravel: 135,123 yen.
#pragma once

#include <string>

namespace ddecase {

inline std::string CostRequest(const std::string& version = "DataVersion 1.00",
                               const std::string& method = "PC鋼より線アンカー（標準型A）",
                               const std::string& total = "12.3") {
  std::string r = version + "," + method + ",12.7mm,E5-1,0,a,b,c,d," + total +
                  ",8.0,4.0,2.0,300,0,0,0,0,0,0,Tanka.t180,Bugakari.b180,0.3,";
  for (int i = 24; i <= 44; ++i) r += "x,";
  return r + "0,0,0,4,0,6,0,0,0,0,0,0,0,";
}

}  // namespace ddecase
