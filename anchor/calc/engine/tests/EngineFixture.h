// Hand-made catalogue rows and a reset component state for the calculation
// tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgResultCore.h"

namespace enginetest {

inline basCal::typTMSTREC Method(int16_t code, int16_t me, const std::string& name,
                                 int16_t staNum = 1, const std::string& intflg = "0") {
  basCal::typTMSTREC m;
  m.MT_CODE = code;
  m.MT_MECODE = me;
  m.MT_MENAME = name;
  m.MT_STANUM = staNum;
  m.MT_INTFLG = intflg;
  for (int s = 0; s < 7; ++s) {
    m.MT_STA[static_cast<size_t>(s)].MT_STANAME = "ST" + std::to_string(s);
    m.MT_STA[static_cast<size_t>(s)].MT_STATITL = "TITLE" + std::to_string(s);
    m.MT_STA[static_cast<size_t>(s)].MT_SAKUF = "0";
  }
  return m;
}

// A tendon row with SI loads in N (gravity loads = SI / 10), perimeter U mm
// and drilling diameter saku1 mm.
inline basCal::typTENDONREC Tendon(int16_t code, int16_t me, int16_t st, int16_t num,
                                   const std::string& name, float U, int32_t tusN, int32_t tysN,
                                   int16_t saku1 = 135) {
  basCal::typTENDONREC t;
  t.Key = {code, me, st, num};
  t.strTdFlg = "1";
  t.strTdName = name;
  t.sngTdSyutyou = U;
  t.lngTdTenLd = {tusN / 10, tusN};
  t.lngTdSurLd = {tysN / 10, tysN};
  t.intTdSaku[0] = saku1;
  return t;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    morlak::DataInit();
    basCal::DataInit();
    auto& tb = morlak::g.tables;
    // JGS: temporary 0.65/0.80, permanent 0.60/0.75, seismic 0.75/0.90;
    // AIJ at lock-off 0.70/0.80.
    tb.sngKeisu[0][0] = {0.65f, 0.60f, 0.75f};
    tb.sngKeisu[0][1] = {0.80f, 0.75f, 0.90f};
    tb.sngKeisu[1][0] = {0, 0.80f, 0.70f};
    tb.sngKeisu[1][1] = {0, 0.90f, 0.80f};
    tb.limit.pusrM2.sngLow = 3.0f;
    tb.limit.pusrM2.sngUpp = 10.0f;
    tb.limit.pusrM3 = {4.0f, 30.0f, 0, {}};
    morlak::g.pintUnit = 1;
    auto& a = morlak::g.usrAnc;
    a.bytAssType = 0;
    a.bytTensType = 1;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[1].sngResFri = 0.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.usrCond[1].sngRndUnit = 0.5f;
  }
  void TearDown() override { basCal::g.catalogue = nullptr; }

  // A design context of the fixture's case, tables and unit system into the
  // lists of basCal::g, made anew from their current values at each call.
  basCal::CalcContext& C() {
    ctx_.emplace(basCal::CurrentContext());
    return *ctx_;
  }

  void UseCatalogue(std::vector<basCal::typTMSTREC> m, std::vector<basCal::typTENDONREC> t) {
    cat_ = std::make_unique<basCal::MemoryCatalogue>(std::move(m), std::move(t));
    basCal::g.catalogue = cat_.get();
  }

  // A row of the lists for the given method and tendon (both appended).
  basCal::typCALREC RowFor(const basCal::typTMSTREC& m, const basCal::typTENDONREC& t,
                           float td) {
    basCal::typCALREC r;
    r.usrTen.intCode = t.Key.intTdCode;
    r.usrTen.intMeCode = t.Key.intTdMeCode;
    r.usrTen.intStaNo = t.Key.intTdStCode;
    basCal::g.usrCalMst.push_back(m);
    r.intMstIdx = static_cast<int16_t>(basCal::g.usrCalMst.size() - 1);
    r.intMstBase = r.intMstIdx;
    basCal::g.usrCalTen.push_back(t);
    r.intTenIdx = static_cast<int16_t>(basCal::g.usrCalTen.size() - 1);
    r.intTdNum = t.Key.intTdNum;
    r.usrForce.sngTd = td;
    basCal::SetCalType(r);
    return r;
  }

  std::unique_ptr<basCal::MemoryCatalogue> cat_;
  std::optional<basCal::CalcContext> ctx_;  // the context C() made last
};

}  // namespace enginetest
