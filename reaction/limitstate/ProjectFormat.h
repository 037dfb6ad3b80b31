// The number formats of the limit-state check. The verification rounds a
// value by writing it with the format of its quantity and reading the text
// back, so that what it stores is what the screen and the report print;
// those print with the same formats.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/VandraApi.h"

class VANDRA_API ProjectFormat {
 public:
#define KV_LS_FORMATS(X)                                                                      \
  X(WakuDanmen, "##0") X(Gamma, "0.00") X(Kajyuu, "0.00") X(DanMenseki, "###0.0") X(fck, "#0") \
  X(Ec, "#0.0") X(Es, "##0") X(Honsuu, "#0") X(Phai, "#0") X(fyk, "##0") X(fwyk, "##0")       \
  X(s, "##0") X(fyd, "##0") X(Alpha, "0.00") X(Ecu, "0.0000") X(fcd, "#0.00") X(p, "0.00000") \
  X(beta, "0.0") X(Betad, "0.00") X(Betap, "0.00") X(k1Calc, "0.00") X(k2Calc, "0.0")        \
  X(Mud, "###0.00") X(fvcd, "0.00") X(Vcd, "###0.00") X(Vsd, "###0.00") X(Vyd, "###0.00")     \
  X(fwyd, "##0") X(Z, "##0.0") X(Vwcd, "###0.00") X(fwcd, "0.00") X(wa, "0.000")             \
  X(nDash, "#0.00") X(K, "0.000") X(j, "0.000") X(Sigmase, "##0.00") X(k1, "0.00")            \
  X(k2, "0.00") X(w, "0.000") X(Ecsd, "##0") X(Sigmaa, "##0") X(Sigmawpd, "##0.00")          \
  X(fbod, "0.000") X(kc, "0.000")
#define KV_LS_FORMAT_GET(name, text) \
  static std::string name() { return text; }
  KV_LS_FORMATS(KV_LS_FORMAT_GET)
#undef KV_LS_FORMAT_GET

  // The number of decimals a format prints: the characters after its
  // first ".", 0 when it has none.
  static int16_t GetDecimalPoint(const std::string& strFormat);
};

// The same texts as constants, for the verification's own use.
namespace lsfmt {
#define KV_LS_FORMAT_CONST(name, text) inline constexpr const char* name = text;
KV_LS_FORMATS(KV_LS_FORMAT_CONST)
#undef KV_LS_FORMAT_CONST
}  // namespace lsfmt
