// The unit labels of the printer twin: a field named by its gravitational
// unit text gets the text of the report's unit system, half-width, with the
// parentheses the name carries.
#include <gtest/gtest.h>

#include "reaction/report/out/ReportOut.h"

using hanreport::UnitLabel;

TEST(ReportOutUnitLabel, EachNameGivesItsUnitInBothSystems) {
  struct Case {
    const char* name;
    const char* grav;
    const char* si;
  };
  const Case cases[] = {
      {"（tf・m）", "(tf･m)", "(kN･m)"}, {"tf／本", "tf/本", "kN/本"},   {"kgf／cm1", "kgf/cm", "kN/m"},
      {"（kgf／cm1", "(kgf/cm", "(kN/m"}, {"cm／m", "(cm", "(m"},       {"（cm）", "(cm)", "(mm)"},
      {"（kgf・cm", "(kgf･cm", "(N･mm"},  {"tf／ヶ所", "tf/ヶ所", "kN/ヶ所"}, {"kg／m）", "kg/m)", "kg/m)"},
      {"（tf）", "(tf)", "(kN)"},         {"kgf", "kgf", "N"},           {"（tf／m", "(tf/m", "(kN/m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitLabel(c.name, 1), c.grav) << c.name;
    EXPECT_EQ(UnitLabel(c.name, 2), c.si) << c.name;
  }
  EXPECT_EQ(UnitLabel("N/mm2", 2), "");
  EXPECT_EQ(UnitLabel("（tf・m)", 1), "");
}
