/*
 * Prints the calculation report of a precast product: on request the selection sheet with its
 * pictures, then the check of the chosen size. A static table ties the type number to the form
 * code, the product name and the pictures of each page, and both the title and the selection sheet
 * look it up there. The check writes the input values, judges the anchor force and, where
 * required, the ground pressure, and joins the results into one closing sentence. Each block must
 * be filled before it is ended, and the closing sentence goes into the block opened last.
 */
#include "reaction/report/basSec.h"

#include <algorithm>

#include "common/geometry/UnitFactors.h"
#include "platform/report/Report.h"
#include "platform/vb/vb.h"

namespace basSec {

using basHei::Pen;
using hanreport::W;

namespace {

// Each row holds the type, the code, the name and then one inner list per page of field and file
// pairs. The empty second page of type 12 is needed: PrintSelectionSheet puts the series picture
// there. The list is built on the first call and lives until the program ends, so pointers into it
// stay valid.
const std::vector<Product>& Products() {
  static const std::vector<Product> list = {
      {6, "PC", "PCフレーム", {{{"PC1", "PC1.bmp"}}, {{"PC2", "PC2.emf"}}}},
      {7, "PUC", "PUC受圧板", {{{"PUC1", "PUC1.emf"}}, {{"PUC2", "PUC2.emf"}}}},
      {8, "FIT", "フィットフレーム", {{{"FIT1", "FIT11.bmp"}, {"FIT2", "FIT12.bmp"}}, {{"Kikaku", "FIT2.emf"}}}},
      {9, "CLS", "クロースビーム", {{{"CLS1", "CLS1.emf"}}, {{"CLS2", "CLS2.emf"}}}},
      {10, "KKE", "KKE受圧板", {{{"KKE1", "KKE1.emf"}}, {{"KKE2", "KKE2.emf"}}}},
      {11, "FFU", "FFU受圧板", {{{"FFU1", "FFU1.bmp"}}, {{"FFU2", "FFU2.emf"}}, {{"FFU3", "FFU3.emf"}}}},
      {12, "KTB", "スーパーメタルフレーム", {{{"KTB1", "KTB1.bmp"}}, {}}},
      {13, "DCR", "ダクタイルフレーム",
       {{{"DCR1", "DCR1.bmp"}},
        {{"DCR21", "DCR21.emf"}, {"DCR22", "DCR22.emf"}, {"DCR23", "DCR23.emf"}, {"DCR24", "DCR24.emf"}}}},
      {14, "ACR", "ACRフレーム",
       {{{"ACR11", "ACR11.bmp"}, {"ACR12", "ACR12.bmp"}, {"ACR13", "ACR13.bmp"}}, {{"ACR2", "ACR2.bmp"}}}},
      {15, "GET", "GET受圧板", {{{"GET1", "GET1.emf"}}, {{"GET2", "GET2.bmp"}}}},
      {16, "KAL", "コアラ受圧板", {{{"KAL1", "KAL1.emf"}}, {{"KAL2", "KAL2.emf"}}}},
      {17, "RCC", "RCクロアブロック", {{{"RCC1", "RCC1.bmp"}}, {{"RCC2", "RCC2.bmp"}}}},
      {18, "KIT", "KIT受圧板", {{{"KIT1", "KIT1.bmp"}}, {{"KIT2", "KIT2.emf"}}, {{"KIT3", "KIT3.emf"}}}},
      {19, "DSC", "D&S円形受圧板", {{{"DSC1", "DSC1.bmp"}, {"DSC2", "DSC2.bmp"}}, {{"DSC3", "DSC3.bmp"}}}},
      {20, "APL", "アンカーパネル", {{{"APL1", "APL1.bmp"}, {"APL2", "APL2.bmp"}}, {{"APL3", "APL3.emf"}}}},
      {21, "AS", "AS鋼製受圧板", {{{"AS1", "AS1_1.bmp"}, {"AS2", "AS1_2.bmp"}}, {{"AS3", "AS2.emf"}}}},
      {22, "ASRC", "ASRC受圧板", {{{"ASRC1", "ASRC1.bmp"}, {"ASRC2", "ASRC2.bmp"}}, {{"ASRC3", "ASRC3.emf"}}}},
      {23, "ESCON", "ESCON受圧板", {{{"ESCON1", "ESCON1.bmp"}}, {{"ESCON2", "ESCON2.emf"}}}},
  };
  return list;
}

// Strips plain spaces at both ends and keeps those inside: "  A 1 " becomes "A 1". A text of
// spaces only has no first character to start from and returns empty before the length is worked
// out.
std::string SecTrim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The thickness is shown in metres, so small sizes need more decimals. 12.5 cm is 0.125 m, which
// two decimals could not show.
std::string ThicknessFormat(int16_t t) {
  if (t == 18) return "0.0000";
  if (t == 12 || t == 14 || t == 15 || t == 16 || t == 17 || t == 20 || t == 21) return "0.000";
  return "0.00";
}

}  // namespace

// Callers must handle nullptr: Title falls back to a general product name, and the selection sheet
// is skipped.
const Product* ProductOf(int16_t typeHan) {
  for (const Product& p : Products())
    if (p.typeHan == typeHan) return &p;
  return nullptr;
}

std::string KtbSeriesPicture(int16_t typeKtb) {
  switch (typeKtb) {
    case 0:
    case 1: return "KTB2KS.emf";
    case 2: return "KTB2KSG.emf";
    case 3: return "KTB2オクト.emf";
    default: return {};
  }
}

std::string Title(int16_t typeHan, bool) {
  const Product* p = ProductOf(typeHan);
  return std::string(p ? p->name : "二次製品") + "の設計計算報告書";
}

// Type 9 puts the second size first. Sizes 200 and 150 with thickness 30 give "1.50 × 2.00 × 0.30"
// for type 9, but "2.00 × 1.50 × 0.30" for type 6.
std::string DimensionText(int16_t t, double s1, double s2, double th) {
  const std::string x = " × ";
  if (t == 9) return report::NumberText(s2 / 100, "0.00") + x + report::NumberText(s1 / 100, "0.00") + x + report::NumberText(th / 100, "0.00");
  return report::NumberText(s1 / 100, "0.00") + x + report::NumberText(s2 / 100, "0.00") + x + report::NumberText(th / 100, ThicknessFormat(t));
}

// Only the size is trimmed; the title and the series go in as they are given.
std::string Conclusion(const std::string& title, const std::string& series, const std::string& size, bool adopted) {
  return "したがって、" + title + " " + series + " " + SecTrim(size) + " " + (adopted ? "を採用する。" : "は使用できない。");
}

void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) {
  Pen pen(in, o, ch);
  // No list form: a list request prints the report.
  pen.S().Kind = 1;
  if (in.selectionSheet) basSec::PrintSelectionSheet(pen);
  PrintProductCheck(pen);
  if (pen.Word() && in.printPageNo) o.WordPageNumbers();
}

void PrintSelectionSheet(Pen& pen) {
  const Product* prod = ProductOf(pen.in.typeHan);
  if (!prod) return;
  const std::string form = std::string("RNiji_") + prod->code;
  const std::string ktb = pen.in.typeHan == 12 ? KtbSeriesPicture(pen.in.typeKtb) : std::string();
  const auto pictures = [&](size_t k) {
    // A picture alone on its page (a size table) takes the text width, as
    // on the printed sheet, so that a long catalogue stays legible. Several
    // share the page's height as the printed sheet shares it (240 mm, 6 mm
    // apart), or four of them run over onto a page of their own in Word.
    const size_t n = std::max<size_t>(1, prod->pages[k].size());
    const double share = (240.0 - 6.0 * static_cast<double>(n - 1)) / static_cast<double>(n);
    // The height is always 0.6 of the width. One picture gets 160 × 96 mm. Two have a share of 117
    // mm each but stop at the 120 mm width, so 120 × 72. Four have a share of 55.5 mm, which gives
    // 92.5 × 55.5.
    const double w = std::min(n == 1 ? 160.0 : 120.0, share / 0.6), h = w * 0.6;
    for (const Picture& pic : prod->pages[k])
      pen.o.Picture(pic.field, pen.Figure(std::string("BMP\\Report\\") + pic.file), w, h);
    if (pen.in.typeHan == 12 && k == 1 && !ktb.empty())
      pen.o.Picture(pen.Word() ? "Image" : "KTB2", pen.Figure("BMP\\Report\\" + ktb), w, h);
  };
  if (pen.Word()) {
    // One template holds every page.
    pen.Open(form);
    for (size_t k = 0; k < prod->pages.size(); ++k) pictures(k);
    // A series without a picture leaves the Word form's place of it empty.
    if (pen.in.typeHan == 12 && ktb.empty()) pen.o.Text("Image", "", W::One);
    pen.o.WordPageEnd();
    return;
  }
  for (size_t k = 0; k < prod->pages.size(); ++k) {
    pen.Open(form);
    // The form opens at its first page, so later pages are selected by number, k = 1 being page 2.
    // This comes before the pictures because their fields belong to the page selected.
    if (k > 0) pen.o.PrinterSubPage(form, static_cast<int16_t>(k + 1));
    pictures(k);
    pen.o.PrinterEnd(true);
  }
}

void PrintProductCheck(Pen& pen) {
  const auto& p = pen.P();
  const int16_t t = pen.in.typeHan;
  const bool corr = p.PrnHosei == 2;
  // With correction the reduced force Td' is the one judged, here and in the ground block; the
  // plain Td is still printed.
  const double td = corr ? p.PrnTdDash : p.PrnTd;
  const bool cls = t == 9;
  // The catalogues give Ta in kN; a gravitational report gives it, and
  // compares it with Td, in tf.
  const double ta = pen.Gravity() ? p.PrnNiji1 / units::kKiloNewtonPerTonneForce : p.PrnNiji1;
  // Both sides must be in the unit of the report, which is why ta is converted above. Equality
  // passes.
  const bool forceOk = td <= ta;
  // The numbers of the worked lines keep their held decimals in a
  // gravitational Word document: "15.1 / 1.050 = 15" would stand for
  // 15.14 / 1.050 = 14.5.
  const auto word = [&](const std::string& grav, const std::string& si) { return pen.HeldWordFormat(grav, si); };
  pen.Open(p.PrnHosei == 1 ? "Niji" : "Niji'");
  pen.Text("地区名", p.PrnChikumei);
  pen.Text("側線名", p.PrnSokusenmei);
  pen.Text("備考", p.PrnBikou);
  pen.Text("タイトル", p.PrnHanTitle + "の設計計算報告書");
  // The check block's numbers are numbered placeholders in Word: the
  // ground-bearing block's plain ones take other values.
  pen.o.Num("Td", p.PrnTd, "##0.00", "###0.0 ", W::All, word("##0.00", "###0.0"));
  pen.o.Num("qa", p.PrnSiji, "##0.0 ", "###0   ", W::All, word("##0.0 ", "###0"));
  // The empty Word text for a given series means "same as the printer", not a blank. The label
  // calls below rely on the same rule.
  pen.Text("タイプ", p.PrnNijiType.empty() ? "―" : p.PrnNijiType, p.PrnNijiType.empty() ? "-" : "");
  pen.Text("規格", p.PrnNijiKikaku);
  pen.o.Num("Ta", ta, "##0.00 ", "###0.0  ", W::All, word("##0.00 ", "###0.0"));
  pen.o.Num1("A", p.PrnNiji2, "##0.000", W::All, "##0.000");
  const bool kal = t == 16;
  pen.o.Num1("W", p.PrnNiji3 * 1000, kal ? "###0    " : "###0.0  ", W::One, kal ? "###0" : "###0.0");
  pen.o.Num("q", p.PrnQ, "##0.0  ", "###0   ", W::All, word("##0.0  ", "###0"));
  pen.Text("長さ", DimensionText(t, p.PrnNijiSize[0], p.PrnNijiSize[1], p.PrnNiji5));
  pen.Text("縦", cls ? "Ｂ" : "縦", cls ? "B" : "");
  pen.Text("横", cls ? "Ｂ" : "横", cls ? "B" : "");
  pen.Text("寸法厚", "×厚さ)");
  // Type 9 labels its sizes B2 and B1, in that order, to match the swapped sizes of DimensionText.
  // A change to one needs the other.
  pen.Text("One", cls ? "２" : "", cls ? "2" : "");
  pen.Text("Two", cls ? "１" : "", cls ? "1" : "");
  // These two fields have no value for a product and are written empty, so that their Word
  // placeholders disappear.
  pen.Text("スラブ", "");
  pen.Text("t", "");
  const auto verdict = [&](bool ok) {
    pen.Text("比較1", ok ? "≦" : "＞");
    pen.Text("OK1", ok ? "OK" : "OUT");
  };
  // The printer judges Td first and, corrected, Td' again; Word once.
  if (!pen.Word()) verdict(p.PrnTd <= ta);
  if (corr) {
    pen.o.Num("Tddash", p.PrnTdDash, "##0.00 ", "###0.0 ", W::All, word("##0.00 ", "###0.0"));
    pen.o.Num1("ζ", p.PrnHoseiH, "#0.0", W::All, "#0.0");
    pen.o.Num1("φ", p.PrnHoseiV, "#0.0", W::All, "#0.0");
  }
  // Without correction td is Td itself, so the printer's verdict above already stands and only
  // Word still needs one.
  if (pen.Word() || corr) verdict(forceOk);
  bool adopted = forceOk;
  // The ground check is optional. When it runs, the product is adopted only if both checks pass.
  if (p.PrnIsSiji) {
    const bool groundOk = p.PrnQ <= p.PrnSiji;
    adopted = adopted && groundOk;
    // Draws the check block without a new sheet, because the ground block follows on the same one,
    // at 23000 with correction and at 18000 without.
    pen.o.PrinterEnd(false);
    // The check template's conclusion stays empty: it stands below.
    if (pen.Word()) pen.o.Text("結果", "", W::One);
    pen.Open("NijiJiban", true, corr ? 23000 : 18000);
    pen.Text("TdKigou", corr ? "Td'" : "Td");
    pen.o.Num("Td", td, "##0.00", "###0.0 ", W::One, word("##0.00", "###0.0"));
    pen.o.Num1("A", p.PrnNiji2, "##0.000", W::One, "##0.000");
    pen.o.Num("q", p.PrnQ, "##0.0  ", "###0   ", W::One, word("##0.0  ", "###0"));
    pen.o.Num("qa", p.PrnSiji, "##0.0 ", "###0   ", W::One, word("##0.0 ", "###0"));
    pen.Text("比較2", groundOk ? "≦" : "＞");
    pen.Text("OK2", groundOk ? "OK" : "OUT");
  }
  // Goes into the ground block if there is one, otherwise into the check form, and is written
  // after both verdicts are known.
  pen.o.Text("結果", Conclusion(p.PrnHanTitle, p.PrnNijiType, p.PrnNijiKikaku, adopted), W::One);
  pen.o.PrinterEnd(true);
}

}  // namespace basSec
