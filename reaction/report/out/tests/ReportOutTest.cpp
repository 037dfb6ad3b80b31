// The printer twin: the unit labels (a field named by its gravitational unit
// text gets the text of the report's unit system, half-width, with the
// parentheses the name carries) and the script-l symbol.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/Report.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/report/PrnRtnDoc.h"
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

// A label may carry its unit's exponent, and a bracket it opens may close
// after the exponent: the text is the unit of the system, then the exponent,
// then the bracket.
TEST(ReportOutUnitLabel, ALabelCarriesItsExponentAndItsClosingBracket) {
  struct Case {
    const char* name;
    const char* grav;
    const char* si;
  };
  const Case cases[] = {
      {"kgf／cm²", "kgf/cm²", "N/mm²"},       {"（kgf／cm²）", "(kgf/cm²)", "(N/mm²)"},
      {"（kgf／cm²", "(kgf/cm²", "(N/mm²"},   {"（tf／m²）", "(tf/m²)", "(kN/m²)"},
      {"（kgf／cm1³）", "(kgf/cm³)", "(kN/m³)"}, {"kgf／cm1²", "kgf/cm²", "kN/m²"},
      {"cm³", "cm³", "mm³"},                 {"（cm²）", "(cm²)", "(mm²)"},
      // no exponent after a closed bracket, no second exponent, none alone
      {"（cm）²", "", ""}, {"cm²²", "", ""}, {"²", "", ""}, {"（²）", "", ""}, {"kgf／cm²）", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitLabel(c.name, 1), c.grav) << c.name;
    EXPECT_EQ(UnitLabel(c.name, 2), c.si) << c.name;
  }
  // the Word templates' placeholders of such labels are filled as well
  const auto& names = PrnRtnDoc::UnitLabelNames();
  for (const char* n : {"kgf／cm²", "（tf／m²）", "（kgf／cm1³）", "cm³"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

// The script-l symbol on the printer: drawn in "MT Extra" (or italic "Times
// New Roman") into the field and each numbered copy until the first copy the
// form lacks, 12 pt in a field taller than 3 mm, 8 pt otherwise; a plain "l"
// when the system has neither font.
TEST(ReportOutScriptL, FontAndSizeByTheFieldAndTheFontsThereAre) {
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "L.jfm",
                        "form L\npage 1 size 21000 3000\n"
                        "field エル 1000 0 300 500\nfield エル_1 2000 0 300 250\nfield エル_2 3000 0 300 500\n"
                        "field エル_4 4000 0 300 500\n");
  struct Case {
    bool mt, times;
    const char* font;
    bool italic;
  };
  for (const Case c : {Case{true, true, "MT Extra", false}, Case{false, true, "Times New Roman", true},
                       Case{false, false, "", false}}) {
    report::ClearFormCache();
    report::ReportEngine e;
    hanreport::PrinterSettings s;
    s.formFolder = dir.Str() + "/";
    s.mtExtraFont = c.mt;
    s.timesFont = c.times;
    e.Start();
    hanreport::PrinterOut o(e, s);
    o.Page("L", false, 0);
    o.ScriptL("エル");
    o.PrinterEnd(false);
    e.End();
    const report::PageList pl = e.TakePages();
    ASSERT_EQ(pl.pages.size(), 1u);
    const report::Page& pg = pl.pages[0];
    if (!*c.font) {
      EXPECT_TRUE(pg.texts.empty());
      for (const char* f : {"エル", "エル_1", "エル_2"}) ASSERT_TRUE(pg.Field("L.jfm", f)) << f;
      EXPECT_EQ(*pg.Field("L.jfm", "エル_1"), "l");
      EXPECT_EQ(pg.Field("L.jfm", "エル_4"), nullptr) << "after the first missing copy";
      continue;
    }
    ASSERT_EQ(pg.texts.size(), 3u) << c.font << ": エル, エル_1, エル_2, not エル_4";
    const double sizes[] = {12, 8, 12};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(pg.texts[i].text, "l");
      EXPECT_EQ(pg.texts[i].font, c.font);
      EXPECT_EQ(pg.texts[i].italic, c.italic);
      EXPECT_DOUBLE_EQ(pg.texts[i].size, sizes[i]) << c.font << " " << i;
    }
  }
}
