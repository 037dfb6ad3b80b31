// What the report tests share: a catalogue whose every method can design a
// case, and the row of a designed case the report is printed for.
#pragma once

#include <memory>
#include <vector>

#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "platform/report/Report.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace reporttest {

// The delivered catalogue (already loaded) in memory. It holds placeholders
// for the bearing body of SSL-M and SSL-P (area 1 mm2, length 90): with them
// no row of those routes can be designed, so the bodies get an area and a
// length in metres. False when the catalogue cannot be read.
inline bool UseDesigningCatalogue() {
  std::vector<basCal::typTMSTREC> methods;
  std::vector<basCal::typTENDONREC> tendons;
  if (!basDB_TMST::ReadAllTmst(methods) || !basDB_TENDON::ReadAllTendons(tendons)) return false;
  for (auto& t : tendons)
    if (t.Key.intTdCode == 1 && (t.Key.intTdMeCode == 15 || t.Key.intTdMeCode == 16)) {
      t.sngTdSslF = 20000.0f + 5000.0f * t.Key.intTdNum;
      t.sngTdSslShiatutai = t.sngTdSslShiatutai / 100;
    }
  morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(std::move(methods), std::move(tendons)));
  return basCal::g.catalogue != nullptr;
}

// The displayed number of the first result row with a tendon and an anchor
// body length, or 0.
inline int16_t FirstDesignedRow() {
  const auto& rows = basCal::g.usrCalRow;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].intStatus != -1 && rows[i].usrLa.sngLaDec > 0 && rows[i].usrForce.sngTd > 0)
      return static_cast<int16_t>(i + 1);
  return 0;
}

// A copy of the program folder with the designing catalogue: a case designed
// and the report input of one of its rows.
class ReportCaseTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    report::ClearFormCache();
    saved_ = catalogue::Location();
    anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
    anchor_.MainEXEPath(pf_.Path().string() + "/");
    anchor_.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
    ASSERT_TRUE(UseDesigningCatalogue());
  }
  void TearDown() override {
    anchor_.ExecCalcAEnd();
    catalogue::Location() = saved_;
    morlak::UseCatalogue(nullptr);
  }

  // Designs the case and returns the displayed number of the first row with
  // a tendon and an anchor body length, or 0.
  int16_t Design(typANCINF a) {
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    return FirstDesignedRow();
  }
  // A slope case of one method and steel type, designed at the first of a
  // few forces that gives a designed row; its displayed number, or 0.
  int16_t DesignRoute(const enginetest::MethodSel& m, int16_t steel) {
    for (float pr : {400.0f, 150.0f, 800.0f, 60.0f, 30.0f}) {
      enginetest::MethodSel one{m.code, m.me, {steel}};
      typANCINF a = enginetest::SlopeCase(pr);
      a.sngGrade = 30;
      enginetest::SelectTendons(a, one, 1);
      a.usrTENDON[0].strAncName = "工法" + std::to_string(m.me);  // as the tendon list names the entry
      if (const int16_t shown = Design(a); shown > 0) return shown;
    }
    return 0;
  }
  basReport::ReportInput Input(int16_t row) {
    basReport::ReportInput in = basReport::ComponentInput();
    in.formPath = pf_.Path().string() + "/KorvelData/form\\";
    in.dataPath = pf_.Path().string() + "/KorvelData\\";
    in.selRow = row;
    in.sortMode = 0;
    in.selectAncType = 2;
    return in;
  }
  const basCal::typCALREC& Row(int16_t shown) const { return basCal::g.usrCalRow[static_cast<size_t>(shown - 1)]; }
  const basCal::typTENDONREC& Ten(const basCal::typCALREC& r) const { return basCal::TenOf(basCal::g, r); }

  testsupport::TestProgramFolder pf_;
  catalogue::DbLocation saved_;
  clsAnchor anchor_;
};

}  // namespace reporttest
