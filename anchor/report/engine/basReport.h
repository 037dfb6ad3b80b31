// The anchor calculation report, printer form: one report run lays out the
// design calculation report of one result row (or the result list) page by
// page through the report engine, in preview (one page), print (a range) or
// page-count mode. Functions of their inputs: the calculation's case and
// lists come in through ReportInput, the run's own values live in
// ReportState; only the component's windows and facade fill both from the
// component state (ReportWindows / ReportFacade).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/CalcTables.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/designdata/basAncIni.h"
#include "platform/report/Report.h"

namespace basReport {

using basCal::typCALREC;

struct typSTAGELEN {
  int16_t intStage = 0;
  float sngLf = 0;
  float sngL = 0;
};

// What the report reads of the calculation and of the component.
struct ReportInput {
  const typANCINF* anc = nullptr;
  const basCal::CalcLists* lists = nullptr;
  const morlak::CalcTables* tables = nullptr;
  int16_t unit = 1;             // 0 gravity, 1 SI
  int16_t selRow = 1;           // 1-based displayed row of the report
  int16_t sortMode = 0;
  bool printPageNo = false;
  int16_t mtExtraFont = 0, timesFont = 0;
  std::string formPath;         // DataPath & "form\"
  bool mainRequest = false;     // the main program asked (drilling diameter of the layout)
  int16_t selectAncType = 0;
  // Displayed row (1-based) to calculation row; -1 when there is none.
  std::function<int16_t(int16_t sortMode, int16_t displayed)> resultIndex;
  // The design-value tables of the settings files (the bond and friction
  // tables of the policy pages); null prints those tables empty.
  const basAncIni::ModuleState* ini = nullptr;
  // The tendon catalogue (the SEEE dimension table); null leaves it out.
  basCal::ICalcCatalogue* catalogue = nullptr;
  std::string dataPath;         // DataPath: the pictures under "Form\"
  const typANCINF& Anc() const { return *anc; }
  const basCal::CalcLists& L() const { return *lists; }
  int16_t ResultCount() const { return static_cast<int16_t>(lists->usrCalRow.size()); }
};

// The run's state (module variables of the report).
struct ReportState {
  int16_t intReportMode = 0;  // 0 preview, 1 print, 2 page count
  int16_t intOutSelectDoc = 0, intOutCalcDoc = 1;
  int16_t intPreviewKind = 0;  // 0 result list, 1 report
  int32_t intZoom = 100;
  int16_t intCurPage = 1, intStartPage = 0, intTotalPages = 0, intListPages = 0;
  int16_t intPageStep = 1000;
  std::array<int16_t, 3> intSectionNo{};
  // values of the reported row (SetReportCommon)
  std::string strMethodTitle;
  std::array<std::string, 3> strUnitLabel, strNumFormat;
  std::string strRankText, strEffectText;
  int16_t intSakuIdx = 0;
  float sngReportLa = 0;
  int16_t intPrintAncLen = 0;
  // the output dialog's choices
  int16_t intLaSpecified = 0;
  float sngLaSpecified = 0;
  float sngReportLab = 0;
  int16_t intLfPerStage = 0;
  int16_t intStageCount = 0;
  std::vector<typSTAGELEN> usrStageLen;
  int16_t intOpenFrmType = 0;
  // The job was abandoned after a printing-environment error: the run ends.
  bool blnAborted = false;
};

struct Ctx {
  const ReportInput& in;
  ReportState& st;
  report::ReportEngine& e;
  const typCALREC& Row(int16_t idx) const;
  const basCal::typTENDONREC& Ten(const typCALREC& r) const { return basCal::TenOf(in.L(), r); }
  const basCal::typTMSTREC& Mst(const typCALREC& r) const { return basCal::MstOf(in.L(), r); }
  float Angle(const typCALREC& r) const { return basCal::AngleOf(in.L(), r); }
  bool Drawn() const { return st.intReportMode != 2 && st.intCurPage >= st.intStartPage; }
  // advance topmargin by n x zoom / 100
  void Advance(double n) { e.TopMargin += n * st.intZoom / 100.0; }
  int32_t Field(const std::string& f, const report::FieldValue& v) { return e.SetFieldText(f, v); }
  // The drilling diameter of the row: the case's own when it gives one, else
  // the catalogue's of the steel type's class; 0 when neither has one.
  int16_t Drill(const basCal::typTENDONREC& ten) const;
  // Sets field "dA" (or the given one) to the drilling diameter when there is one.
  void DrillField(const basCal::typTENDONREC& ten, const std::string& field = "dA");
  // DataPath & "Form\" & file, a metafile or JPEG picture named by its
  // delivered PNG.
  std::string Picture(const std::string& file) const;
};

// ---- run (Report run)
int16_t PrintReport(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t& page);
int16_t CountPages(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t kind);
int16_t PrintList(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t page);

// ---- page frame and helpers
void SetReportCommon(Ctx& c, int16_t row);
int16_t EndFormPage(Ctx& c, int16_t drawn);
std::string AddSISuffix(const std::string& name, int16_t flag);
// The required restraining force as the page writes it (one decimal), kept a
// number so that the Word form can write it in a format of its own.
report::FieldValue PrValue(const typANCINF& a, int16_t unit);
std::string GetStringRank(uint8_t t);
std::string GetStringKouka(uint8_t clamp, uint8_t pull);
void SetScriptLField(Ctx& c, const std::string& field);  // mtextra::SetScriptLField
// The bond-length head of the shared summary and list form "共通C-21.jfm":
// L2 (QSA), L2+L3 (SSL-CE), else the script l and its subscript "sa".
void SetBondLengthHead(Ctx& c, int16_t type);
void SetSectionNo(Ctx& c, int16_t drawFlag, int16_t level, const std::string& field);
// The printing-environment error: the message and the job abandoned; the
// run then ends and the calling windows stay open.
void PrintEnvError(Ctx& c, const vb::VbError& err);
std::string FormatDecimalAlign(double v, const std::string& fmt, int intW, int decW);
std::string AlignText(int mode, const std::string& text, int width);

// Coefficients of Tus and Tys: the standard and tension type of the case,
// or the building standard's at prestressing (tensioning) or at lock-off.
void TensileCoefs(const Ctx& c, bool tensioning, float& aus, float& ays);

// ---- pages
void PrintDesignConditions(Ctx& c, int16_t kind, int16_t rowNo);
int16_t PrintSummaryChapter(Ctx& c, int16_t row);
int16_t PrintDesignForce(Ctx& c, int16_t row);
int16_t PrintTendonData(Ctx& c, int16_t row);
int16_t PrintTendonBond(Ctx& c, int16_t row);
int16_t PrintAnchorBody(Ctx& c, int16_t row);
void PrintAnchorBodyLen(Ctx& c, const typCALREC& rec, float laFinal);
int16_t PrintAnchorLength(Ctx& c, int16_t row);
// design policy, friction tables, SSL fracture load
int16_t PrintDesignPolicy(Ctx& c, int16_t row);
int16_t PrintFrictionTables(Ctx& c, int16_t row);
int16_t PrintSslFractureLoad(Ctx& c, int16_t row);
// the method chapters
int16_t PrintSslRestraint(Ctx& c, int16_t row);
int16_t PrintSslFailureShape(Ctx& c, int16_t row);
int16_t PrintSslBearingBody(Ctx& c, int16_t row);
int16_t PrintSslMClosure(Ctx& c, int16_t row);
int16_t PrintSslPClosure(Ctx& c, int16_t row);
int16_t PrintRsiLa(Ctx& c, int16_t row);
int16_t PrintKusabiLa(Ctx& c, int16_t row);
void PrintSeee(Ctx& c, int16_t row);
// The catalogue rows of one SEEE body kind (steel code 2 or 3): 0 read,
// 1 no catalogue or a failed search, 2 none, else the failed read's status.
int16_t LoadSeeeTendons(Ctx& c, int16_t kind, std::vector<basCal::typTENDONREC>& rows);
int16_t PrintKtbAnchorBody(Ctx& c, int16_t row, int16_t methodType);
// the tendon selection document
int16_t PrintSelectionDoc(Ctx& c, int16_t row);
// Whether the report puts out a tendon selection document for the row: its
// entry names a method and the method has one.
bool HasSelectionDoc(const typCALREC& r);
struct SelectionForm {
  int16_t methodType;
  int16_t staNo;  // -1: any steel type
  const char* form;
  std::vector<std::pair<const char*, const char*>> pictures[2];  // field, file per page
};
const std::vector<SelectionForm>& SelectionForms();

}  // namespace basReport
