// The tendon selection document: the standard two pages of the chosen
// method, one two-page form per method with its pictures, nothing of the
// case filled in.
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

// The first number is matched against intCalType and the second against intStaNo, where -1 accepts
// any value. The outer picture list is indexed by page, the inner one pairs a form field with its
// file. The list is a function static, so a pointer to one of its entries stays valid after the
// call.
const std::vector<SelectionForm>& SelectionForms() {
  static const std::vector<SelectionForm> forms = {
      {2, 2, "R_SEEETA.jfm", {{{"IMAGE_P1", "SEEETAP1.bmp"}}, {{"IMAGE_P2", "SEEETAP2.bmp"}}}},
      {2, 3, "R_SEEEUA.jfm", {{{"IMAGE_P1", "SEEEUAP1.bmp"}}, {{"IMAGE_P2", "SEEEUAP2.bmp"}}}},
      {3, -1, "R_KTB.jfm", {{{"IMAGE_P1", "KTBP1.emf"}}, {{"IMAGE_P2", "KTBP2.emf"}}}},
      {4, -1, "R_SSLCE.jfm", {{{"IMAGE_P11", "SSLCEP1.bmp"}, {"IMAGE_P12", "SSLCEP1.emf"}}, {{"IMAGE_P2", "SSLCEP2.emf"}}}},
      {5, -1, "R_NM.jfm",
       {{{"IMAGE_P11", "NMP1_1.bmp"}, {"IMAGE_P12", "NMP1_2.bmp"}, {"IMAGE_P13", "NMP1_3.bmp"}}, {{"IMAGE_P2", "NMP2.emf"}}}},
      {7, -1, "R_KTBSC.jfm", {{{"IMAGE_P1", "KTBSCP1.emf"}}, {{"IMAGE_P2", "KTBSCP2.emf"}}}},
      {8, -1, "R_SUPERMC.jfm", {{{"IMAGE_P1", "SUPERMCP1.emf"}}, {{"IMAGE_P2", "SUPERMCP2.bmp"}}}},
      {10, -1, "R_EHD.jfm", {{{"IMAGE_P1", "EHDP1.emf"}}, {{"IMAGE_P2", "EHDP2.emf"}}}},
      {13, -1, "R_OPS.jfm", {{{"IMAGE_P1", "OPSP1.emf"}}, {{"IMAGE_P2", "OPSP2.emf"}}}},
      {14, -1, "R_VSL.jfm", {{{"IMAGE_P1", "VSLP1.bmp"}}, {{"IMAGE_P2", "VSLP2.emf"}}}},
      {15, -1, "R_SHS.jfm", {{{"IMAGE_P1", "SHSP1.bmp"}}, {{"IMAGE_P2", "SHSP2.emf"}}}},
      {16, -1, "R_SFL.jfm", {{{"IMAGE_P1", "SFLP1.emf"}}, {{"IMAGE_P2", "SFLP2.emf"}}}},
      {17, -1, "R_SSLM.jfm", {{{"IMAGE_P1", "SSLMPP1.emf"}}, {{"IMAGE_P2", "SSLMP2.emf"}}}},
      {18, -1, "R_SSLP.jfm", {{{"IMAGE_P1", "SSLMPP1.emf"}}, {{"IMAGE_P2", "SSLPP2.emf"}}}},
      {20, -1, "R_RSI.jfm", {{{"IMAGE_P1", "RSI_1.bmp"}}, {{"IMAGE_P2", "RSI_2.bmp"}, {"IMAGE_P3", "RSI_3.bmp"}}}},
      {21, -1, "R_KPANC.jfm", {{{"IMAGE_P1", "KPANCP1.emf"}}, {{"IMAGE_P2", "KPANCP2.emf"}}}},
      {22, -1, "R_Kusabi.jfm", {{{"IMAGE_P1", "KusabiP1.emf"}}, {{"IMAGE_P21", "KusabiP21.jpg"}, {"IMAGE_P22", "KusabiP22.jpg"}}}},
      {23, -1, "R_QSA.jfm", {{{"IMAGE_P11", "QSA11.emf"}, {"IMAGE_P12", "QSA12.emf"}}, {{"IMAGE_P2", "QSA2.emf"}}}},
  };
  return forms;
}

namespace {

// The first matching entry wins, so an entry with -1 placed before a specific one of the same
// method would hide it. Method 2 has entries for intStaNo 2 and 3 alone; with any other value it
// yields null.
const SelectionForm* FormOf(const typCALREC& r) {
  for (const SelectionForm& f : SelectionForms())
    if (f.methodType == r.intCalType && (f.staNo < 0 || f.staNo == r.usrTen.intStaNo)) return &f;
  return nullptr;
}

// Page must be 1 or 2, since page - 1 indexes the pictures. A page that Drawn() turns down still
// goes through EndFormPage, with drawn left at 0, whereas a VbError while drawing is reported and
// skips EndFormPage.
int16_t PrintSelPage(Ctx& c, const SelectionForm& f, int16_t page) {
  int16_t drawn = 0;
  try {
    if (c.Drawn()) {
      drawn = 1;
      report::ReportEngine& e = c.e;
      e.TopMargin = 0;
      e.FormName(f.form);
      e.PageNo = page;
      for (const auto& [field, file] : f.pictures[page - 1]) e.SetFieldImage(field, c.Picture(file));
      e.DrawForm();
    }
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
  return EndFormPage(c, drawn);
}

}  // namespace

// Stricter than PrintSelectionDoc, which looks up the form without asking for an anchor name.
// CheckOutput in the dialog relies on this test.
bool HasSelectionDoc(const typCALREC& r) { return !r.usrTen.strAncName.empty() && FormOf(r) != nullptr; }

int16_t PrintSelectionDoc(Ctx& c, int16_t rowIdx) {
  int16_t result = 0;
  try {
    const SelectionForm* f = FormOf(c.Row(rowIdx));
    if (!f) return 0;
    for (int16_t page = 1; page <= 2; ++page) {
      result = PrintSelPage(c, *f, page);
      if (c.st.blnAborted) return result;
      // In mode 0 the run ends at the first page that returns 1, so page 2 is reached only if page
      // 1 returned something else.
      if (c.st.intReportMode == 0 && result == 1) return result;
      if (c.st.intReportMode == 1 && c.st.intCurPage > c.e.ToPage) return result;
    }
  } catch (const vb::VbError&) {
  }
  return result;
}

}  // namespace basReport
