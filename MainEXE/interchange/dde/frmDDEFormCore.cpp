/*
 * Builds and reads the comma-separated texts the server exchanges with its client, and runs the
 * cost work around them. A cost request goes through ExecuteGaisan; the settings form is framed by
 * BeforeGaisanSettings and AfterGaisanSettings, which must be called in that order. Both paths
 * leave the reply in the clsFrmSet text store and then post the item, and the server's callback
 * fetches it from there.
 */
#include "MainEXE/interchange/dde/frmDDEFormCore.h"

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "MainEXE/interchange/dde/basDDEmodule.h"
#include "cost/anchor/clsEstyCalc.h"
#include "platform/vb/vb.h"

namespace ddeform {

namespace {

// A field is the text before the next comma; after it the text is what
// follows that comma, or stays whole when there is none.
struct Cutter {
  std::string rest;
  bool Next(std::string& field) {
    const size_t c = rest.find(',');
    if (c == std::string::npos) {
      // rest stays as it is: "a,b" yields "a", then false with "b" still in rest.
      field.clear();
      return false;
    }
    field = rest.substr(0, c);
    rest.erase(0, c + 1);
    return true;
  }
};

std::string Number(double v, const char* unit) {
  if (v == -9e32) return std::string("---") + unit;
  return vb::CStr(v) + unit;
}

// A comma inside a name would shift every field after it for the reader.
std::string NoCommas(std::string s) {
  std::erase(s, ',');
  return s;
}

}  // namespace

std::array<InformRow, 9> InformRows(const std::string& text) {
  std::array<InformRow, 9> rows;
  Cutter cut{text};
  std::string f;
  rows[0].name = cut.Next(f) ? "鋼材名：" + f : "鋼材名： ---";
  rows[1] = {"鋼材種別", cut.Next(f) ? f : "---"};
  rows[2] = {"規格名", cut.Next(f) ? f : "---"};
  const char* names[] = {"周長 U", "削孔径 da", "引張荷重 Tus"};
  const char* units[] = {" (mm)", " (mm)", "  (kN)"};
  for (int i = 0; i < 3; ++i) {
    // A missing number counts as 0 and shows as "0 (mm)", whereas missing texts show dashes.
    const double v = cut.Next(f) ? vb::Val(f) : 0;
    rows[3 + i] = {names[i], Number(v, units[i])};
  }
  // Read from rest, not with Next, so the value counts with or without a closing comma: "312,"
  // gives 312. The last two rows stay blank.
  rows[6] = {"降伏荷重 Tys", Number(vb::Val(cut.rest), "  (kN)")};
  return rows;
}

std::string GaisanSettingsReply(bool dialogOk, const typCOND_CHOICE& c) {
  if (!dialogOk) return "SERVERCANCEL,-,-,-,-";
  return "DIALOGRETURN," + std::to_string(c.bytDigTypeANC) + "," + std::to_string(c.bytAssembleType) + "," +
         c.strFileNameT + "," + c.strFileNameB;
}

std::string PriceResultText(const typESTY_RESULT& result, const clsAmountCol* lines) {
  std::string body;
  if (lines) {
    const int16_t n = lines->GeneCount(1);
    for (int g = 1; g <= n; ++g) {
      const AmountPtr l = lines->SearchItemDown(1, g, 0, 0);
      if (!l) continue;  // a general code without its line: left out
      body += NoCommas(l->strName) + "," + NoCommas(l->strKikaku) + "," + NoCommas(l->strTani) + "," +
              vb::CStr(l->sglSuryo) + "," + vb::CStr(l->lngTanka) + "," + vb::CStr(l->lngKingaku) + "," +
              NoCommas(l->strBikou) + ",";
    }
  }
  // A zero character within the body would end the text early for a reader; only the closing one
  // may remain.
  std::erase(body, '\0');
  if (body.empty()) body = "(No Information)";
  return vb::CStr(result.lngSumAnc) + "," + body + "[EOF]," + std::string(1, '\0');
}

void ExecuteGaisan(std::string& text) {
  clsEstyCalc c;
  if (!VEK3DRead::ReadDdeData(text, c)) return;
  const auto lines = c.GetSorvantAmtCol();
  // Stored before the post, since the post makes advise loops ask for the text.
  clsFrmSet().SetDDEreturnText(PriceResultText(bas_Gaisan::S().resultAnc, lines.get()));
  basDDEmodule::PostAdvise(basDDEmodule::kItemPriceResult);
}

clsFrmSet& CostSettings() {
  static clsFrmSet set;
  return set;
}

void LoadCostDefaults() {
  CostSettings().DataInit(bas_Gaisan::Choice(), true);
  CostSettings().SetCondChoice(bas_Gaisan::Choice());
}

void BeforeGaisanSettings() {
  clsFrmSet& set = CostSettings();
  // Cleared so that an old "DIALOGOK" cannot pass for the answer of the form about to open.
  set.SetDDEreturnText("");
  set.DataInit(bas_Gaisan::Choice(), false);
  set.SetCondChoice(bas_Gaisan::Choice());
  const std::vector<typCOND_ANCLIST> blank(2);
  set.SetCondAnclist(blank, blank);
}

void AfterGaisanSettings() {
  clsFrmSet& set = CostSettings();
  bas_Gaisan::Choice() = set.GetCondChoice();
  // Until this call the store holds the form's own result; it is compared first, then overwritten
  // by the reply.
  set.SetDDEreturnText(GaisanSettingsReply(set.GetDDEreturnText() == "DIALOGOK", bas_Gaisan::Choice()));
  basDDEmodule::PostAdvise(basDDEmodule::kItemGaisanKohi);
}

std::string AppTitle(int major, int minor) {
  // The minor number counts in hundredths: 18 and 2 give 18.02, 18 and 10 give 18.1.
  return "Korvel Version " + vb::CStr(major + minor / 100.0);
}

}  // namespace ddeform
