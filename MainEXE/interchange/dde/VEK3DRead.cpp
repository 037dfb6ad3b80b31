/*
 * Turns a comma-separated request into cost records, runs the calculation and shows its summary.
 * ReadRequest checks everything into a local CostRequest first; ReadDdeData then copies it into
 * the shared records of bas_Gaisan, which both the calculation and the summary window use.
 * ShowGaisanFromDde goes on only when that succeeded, and resets the records last.
 */
#include "MainEXE/interchange/dde/VEK3DRead.h"

#include <cmath>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/interchange/dde/basDDEmodule.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/vb/vb.h"
#include "reaction/model/HanRecords.h"

namespace VEK3DRead {

// Running out of text is no error here: further calls keep returning empty fields, and it is up to
// the caller to refuse them.
std::string CutCsvField(std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return {};
  std::string field = vb::Trim(std::string_view(text).substr(0, comma));
  text.erase(0, comma + 1);
  return field;
}

namespace {

// Strict conversions: the whole field must be such a number.
bool ToDouble(const std::string& s, double& out) {
  try {
    out = vb::CDbl(s);
    return std::isfinite(out);
  } catch (const vb::VbError&) {
    return false;
  }
}

bool ToInteger(const std::string& s, int16_t& out) {
  double d = 0;
  if (!ToDouble(s, d)) return false;
  try {
    // CInt throws when the value does not fit 16 bits, which makes the field unreadable rather
    // than cut short.
    out = vb::CInt(d);
    return true;
  } catch (const vb::VbError&) {
    return false;
  }
}

bool ToByte(const std::string& s, uint8_t& out) {
  double d = 0;
  if (!ToDouble(s, d)) return false;
  const double r = std::nearbyint(d);  // half to even
  // The range is tested after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and is
  // refused.
  if (r < 0 || r > 255) return false;
  out = static_cast<uint8_t>(r);
  return true;
}

void Skip(std::string& t, int fields) {
  for (int i = 0; i < fields; ++i) CutCsvField(t);
}

void PostFailure() {
  // The text is set first so that it is in place when the advise goes out.
  clsFrmSet().SetDDEreturnText("-1");
  basDDEmodule::PostAdvise(basDDEmodule::kItemPriceResult);
}

}  // namespace

RequestRead ReadRequest(std::string& t, CostRequest& r) {
  if (CutCsvField(t) != kDataVersion) return RequestRead::NotThisVersion;
  AnchorDataForDDE& a = r.anc;
  a.strKozai = CutCsvField(t);
  a.strSyubetu = CutCsvField(t);
  a.strKikakuYobina = CutCsvField(t);
  bool ok = ToInteger(CutCsvField(t), a.AncType);
  Skip(t, 4);
  // The conversion stands before "&& ok" on purpose: the field must be cut even after an earlier
  // failure. The other way round, short-circuiting would leave it in the text and shift all later
  // fields.
  ok = ToDouble(CutCsvField(t), a.AncAllLen) && ok;
  ok = ToDouble(CutCsvField(t), a.AncFreeLen) && ok;
  ok = ToDouble(CutCsvField(t), a.AncFixLen) && ok;
  ok = ToDouble(CutCsvField(t), a.HorzSpace) && ok;
  ok = ToDouble(CutCsvField(t), a.AncNeedPower) && ok;
  ok = ToInteger(CutCsvField(t), a.SEEEpower) && ok;
  ok = ToInteger(CutCsvField(t), a.OPClenOption) && ok;
  ok = ToInteger(CutCsvField(t), a.SSLtaigeoID) && ok;
  ok = ToDouble(CutCsvField(t), a.SSLheisoku) && ok;
  ok = ToByte(CutCsvField(t), r.digType) && ok;
  ok = ToByte(CutCsvField(t), r.assembleType) && ok;
  r.fileNameT = CutCsvField(t);
  r.fileNameB = CutCsvField(t);
  ok = ToDouble(CutCsvField(t), r.thick) && ok;
  Skip(t, 21);
  // Unlike the strict conversions above, Val takes a leading number and gives 0 for blank text, so
  // an empty drilling length counts as 0.
  for (double& v : r.v) v = vb::Val(CutCsvField(t));
  ok = ok && kLengthRange.Holds(a.AncAllLen) && kLengthRange.Holds(a.AncFreeLen) && kLengthRange.Holds(a.AncFixLen) &&
       kSpacingRange.Holds(a.HorzSpace) && kForceRange.Holds(a.AncNeedPower) && kDrillingRange.Holds(r.thick);
  // The drilling lengths of the ten soil classes; the other three are not used.
  for (size_t i = 1; i <= 10; ++i) ok = ok && std::isfinite(r.v[i]) && kDrillingRange.Holds(r.v[i]);
  return ok ? RequestRead::Read : RequestRead::Unreadable;
}

bool ReadDdeData(std::string& text, clsEstyCalc& c) {
  CostRequest r;
  const RequestRead read = ReadRequest(text, r);
  if (read == RequestRead::NotThisVersion) return false;
  if (read == RequestRead::Unreadable) {
    PostFailure();
    return false;
  }
  // Shared records are written only from here on, after the whole request has been read and its
  // ranges checked.
  typCOND_CHOICE& ch = bas_Gaisan::Choice();
  ch.bytDigTypeANC = r.digType;
  ch.bytAssembleType = r.assembleType;
  ch.strFileNameT = r.fileNameT;
  ch.strFileNameB = r.fileNameB;
  ch.TeityakuMethod = 1;
  ch.IsDaiza = 0;

  clsAnchor anchor;
  int16_t m = -1, s = -1, k = -1;
  anchor.GetAnchorKozaiID(r.anc, m, s, k);
  // The ids start at -1 so that a lookup without a match shows. kLengthRange begins at 0, so a
  // zero total length has to be refused here.
  if (m == -1 || k == -1 || r.anc.AncAllLen == 0) {
    PostFailure();
    return false;
  }
  bas_Gaisan::State& st = bas_Gaisan::S();
  typCOND_COMM& comm = st.comm;
  comm.bytBroadKind = 0;
  comm.bytSI = 1;
  comm.bytUnit = 0;
  // The calculation gets exactly one anchor step and no frame step; its data goes into entry 1 of
  // st.anc below.
  comm.intStepNumAnc = 1;
  comm.intStepNumFrame = 0;
  comm.intStepNo = 1;

  typ_Anc q{};
  anchor.GetUniqueAnchorGaisan(m, s, k, r.anc, q);
  typCOND_ANC& e = st.anc[1];
  bas_Gaisan::SetCondAncForDDE(q, e);
  // Both arrays are used from index 1, so v[0], v[11] and v[12] are read from the text but not
  // passed on.
  for (size_t i = 1; i <= 10; ++i) e.usrDigL.sglLength[i] = static_cast<float>(r.v[i]);
  e.sglFrameThick = static_cast<float>(r.thick);
  // The free length is extended by the thickness of the reaction body: 10 m with 0.5 m gives 10.5
  // m. This and the neighbouring assignments follow SetCondAncForDDE so that the request's own
  // values stand.
  e.sglFreeL = static_cast<float>(r.anc.AncFreeLen + r.thick);
  e.usrComm.sglAncNum = 1;
  e.usrComm.bytIsWork = 1;
  e.usrComm.sglHorzSpace = static_cast<float>(r.anc.HorzSpace);
  e.usrComm.sglTd[1] = static_cast<float>(r.anc.AncNeedPower);
  e.intAncTaiGeo = r.anc.SSLtaigeoID;

  st.resultAnc = c.Keisan(ch, comm, st.anc, st.frame, 1);
  // Without usable cost data the totals stay "not set": no cost to report.
  if (!c.LoadError().empty()) {
    PostFailure();
    return false;
  }
  return true;
}

void ShowGaisanFromDde(std::string& text) {
  clsEstyCalc c;
  // Nothing is left to report here: ReadDdeData has already posted "-1" where an answer is due.
  if (!ReadDdeData(text, c)) return;
  bas_Gaisan::State& st = bas_Gaisan::S();
  {
    // The inner block destroys the window object before the records it was given are reset.
    clsFrmOut out;
    out.SetChoice(bas_Gaisan::Choice());
    out.Soukatsu_Show(bas_Gaisan::Choice(), st.comm, st.anc, st.frame);
  }
  // The request has overwritten the shared choice and anchor entry, so the defaults are restored
  // to keep its values out of later work.
  ProjectState p = ProjectState::Current();
  mdlMain::InitProjectObjects();
  clsAnchor().DataInit_DefaultData(p.p.MainAncInf);
  clsAnchor().DataInit_DefaultData(p.p.DodomeAncInf);
  HanInfDataInit(p.r.HanInf, p.r.Han2Inf);
  clsFrmSet().DataInit(bas_Gaisan::Choice(), false);
  bas_Gaisan::InitCondAncList();
}

}  // namespace VEK3DRead
