/*
 * Runs reaction-body calculations and windows on the caller's records and hands the results back.
 * Each run copies the records into the one shared state g, works there, and then copies g back or
 * returns it, so a call replaces the working records of the call before, whichever instance made
 * it. The data path and the unit have to be set first, because table loading and force correction
 * read them from g. The automatic section members share one template that tries standard sections
 * in list order, while the product and ZIVOV choices go through selections of their own. Windows
 * are reached through an installed host; without one, the calculation still runs and nothing is
 * shown.
 */
#include "reaction/facade/clsHanryoku.h"
#include "reaction/facade/VandraState.h"

#include <future>
#include <system_error>
#include <type_traits>

#include "reaction/limitstate/basCalcSeinou.h"
#include "reaction/results/core/frmGRRes3Core.h"
#include "reaction/tables/HanryokuDb.h"
#include "reaction/tables/basKikaku.h"

namespace vandra {

// The hook captures nothing and looks g up when it runs, so it still works after DataInit has
// assigned a temporary state to g. Precondition: g.SeinouKeisuu and g.ResSeinou point at objects
// by then, since both are dereferenced; FreshResSeinou provides the second one before an automatic
// choice starts.
ComponentState::ComponentState() {
  // A search run of the limit-state verification over the current result,
  // with the limit-state values of the current call.
  Design.LimitStateCheck = [](const typHanInf& h, hancalc::DesignState& st) {
    basCalcSeinou::SeinouInput in = basCalcSeinou::InputFromDesign(h, st, *g.SeinouKeisuu, basKikaku::Tables());
    in.Candidates = &g.SeinouCandidates;
    basCalcSeinou::CalcSeinou(0, in, *g.ResSeinou, st.AutoDesignResult);
  };
}

ComponentState g;
// Puts the whole state back to its defaults, data path and unit included; the temporary's
// constructor sets the limit-state hook again. The window host lies outside g and stays installed.
// clsHanryoku::DataInit is a different function and does not call this one.
void DataInit() { g = ComponentState{}; }

namespace {
WindowHost* gWindows = nullptr;  // constant-initialised: set while libraries load
}  // namespace
void InstallWindows(WindowHost* host) { gWindows = host; }
WindowHost* Windows() { return gWindows; }

}  // namespace vandra

using vandra::g;

namespace {

// Tells SectionDesign which member called it: it decides the accepted body types and whether the
// section's width is taken over.
enum class Family { N, H, J, R };

bool FamilyHas(Family f, int16_t type) {
  switch (f) {
    case Family::N: return type == hantype::Genba || type == hantype::Fukituke;
    case Family::H: return hancalc::IsHeibanUniversal(type);
    case Family::J: return type == hantype::Jyuji;
    case Family::R: return type == hantype::Renzoku;
  }
  return false;
}

// Every automatic choice starts a limit-state result of its own; the last
// one is renewed in place when no one kept it.
void FreshResSeinou() {
  // A count of 1 means g is the sole owner, so renewing changes nobody else's result. With a
  // second holder the count is 2 and a new object is made, leaving the kept result as it was.
  if (g.ResSeinou && g.ResSeinou.use_count() == 1)
    g.ResSeinou->Renew();
  else
    g.ResSeinou = std::make_shared<CResSeinou>();
}

// The correction depends on g.UnitFlag, so SIunit has to be set before a force is corrected.
float HoseiOf(const typHanInf& h) {
  return h.Hosei == 1 ? hancalc::CalcTdDash(h.SekkeiAnchor, h.Hosei_H, h.Hosei_V, g.UnitFlag) : h.SekkeiAnchor;
}

// The plate choice in row 1 of the ZIVOV table is one the result screen
// checks (it checks nothing without plates) and the check refuses.
bool ZivovRefused() {
  const basKikaku::KikakuTables& t = basKikaku::Tables();
  // Row 1 is the working row, so the table needs at least two entries. False means "not refused":
  // a short table or a plate with a zero size lets ExecCalcFromAuto go on to the result screen.
  if (t.ZivovTable.size() < 2) return false;
  const basKikaku::typZivovRow& p = t.ZivovTable[1];
  if (p.RC_B == 0 || p.RC_t == 0 || p.BP_B == 0 || p.BP_t == 0) return false;
  return hanresults::ZivovCheckRefused(g.HanInf, g.Han2Inf, p, t, g.UnitFlag);
}

// A text of the ZIVOV member lists as a number; nothing for an empty text
// or one that is no number.
bool TextNumber(const std::string& s, double& v) {
  if (s.empty() || !vb::IsNumeric(s)) return false;
  v = vb::CDbl(s);
  return true;
}

// The plate choice of row 1 of the ZIVOV table from the record's texts.
void PrepareZivov(bool emptyGivesZero) {
  // The flag decides what an empty or non-numeric text does to the row, which outlives the call.
  // With 1500 left in RC_B and an empty G_RC_B, false (ExecCalc) keeps 1500 and true
  // (ExecCalcFromAuto) sets 0, so a case does not inherit the plate of the case before.
  g.Zivov.HanAutoG.AnchorPow = 0;
  basKikaku::KikakuTables& t = basKikaku::Tables();
  if (t.ZivovTable.size() < 2) return;
  basKikaku::typZivovRow& row = t.ZivovTable[1];
  const typHanInf& h = g.HanInf;
  auto take = [&](const std::string& text, float& field) {
    double v = 0;
    if (TextNumber(text, v))
      field = static_cast<float>(v);
    else if (emptyGivesZero)
      field = 0;
  };
  take(h.G_RC_B, row.RC_B);
  take(h.G_RC_t, row.RC_t);
  take(h.G_BP_B, row.BP_B);
  take(h.G_BP_t, row.BP_t);
  // The record counts from 0 and the table from 1, so G_Type_Saku 0 reads entry 1. The sign test
  // below is needed as well as the size test: -1 wraps round to entry 0 here and would pass the
  // size test. An index outside the table leaves KS and KS_b unchanged.
  const size_t ks = static_cast<size_t>(h.G_Type_Saku) + 1;
  if (h.G_Type_Saku >= 0 && ks < t.KabuShikiitaTable.size()) {
    row.KS = t.KabuShikiitaTable[ks].Yobina;
    row.KS_b = t.KabuShikiitaTable[ks].Henchou;
  }
  double n = 0;
  if (TextNumber(h.G_TekkinNum, n))
    row.TekkinNum = vb::CInt(n);
  else if (emptyGivesZero)
    row.TekkinNum = 0;
}

// The state points at the container's own objects from here on, not at copies, so ExecCalcFromAuto
// replaces several of them again before it returns.
void TakeContainer(DataContener& c) {
  g.Design.CurDanmenCommon = c.DanmenCommon;
  g.Design.CurTekkinRange = c.TekkinRange;
  g.Design.CurStirrupRange = c.StirrupRange;
  g.SeinouKeisuu = c.SeinouKeisuu;
  g.Uragome = c.Uragome;
}

// Designs the first selected section for which bars are found, so the order of the list is the
// order of preference. The request types differ in their fields; the requires tests drop an
// assignment at compile time where the field does not exist. A wrong body type or a refused force
// returns early with HanOK false and the caller's record untouched; later failures still write the
// record back.
template <class Req>
Req SectionDesign(Family fam, typHanInf& tempHanData, const typHan2Inf& tempHan2Data, Req& req,
                  DataContener& c) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHan2Data;
  hancalc::DesignState& st = g.Design;
  st.AncNukikei = req.sngAncNukikei;
  if constexpr (requires { req.intKasouHariType; }) st.KasouHariLimitInUse = req.intKasouHariType;
  if (fam == Family::N) g.SeinouKeisuu = c.SeinouKeisuu;
  // Has to come before the loop, because the limit-state hook writes into g.ResSeinou.
  FreshResSeinou();
  typHanInf& h = g.HanInf;
  if (!FamilyHas(fam, h.Type_Han)) {
    req.HanOK = vb::vbFalse;
    return req;
  }
  h.Type_Danmen = 0;
  h.Type_Haikin = 0;
  // Both arrays are used from index 1. Rows 1 to 4 of WakuKeijou take ln, l, la and lb: with ln =
  // {0, 3, 3} and la = {0, 0.5, 0.5}, WakuKeijou[1][1] becomes 3 and WakuKeijou[3][2] becomes 0.5.
  for (int d = 1; d <= 2; ++d) {
    if constexpr (requires { req.ln; }) {
      h.WakuKeijou[1][d] = req.ln[static_cast<size_t>(d)];
      h.WakuKeijou[2][d] = req.l[static_cast<size_t>(d)];
    }
    h.WakuKeijou[3][d] = req.la[static_cast<size_t>(d)];
    h.WakuKeijou[4][d] = req.lb[static_cast<size_t>(d)];
  }
  if constexpr (requires { req.u; }) {
    h.Shiatsu[1][2] = static_cast<float>(req.u);
    h.Type_Harihaba = req.KasouHari;
  }
  h.SekkeiAnchor = req.AnchorPow;
  // Works on the SekkeiAnchor set just above, so the two steps cannot be swapped. A force that is
  // NaN, infinite, zero or negative ends the request.
  if (!hancalc::TakeDesignForce(h, g.UnitFlag)) {
    req.HanOK = vb::vbFalse;
    return req;
  }
  h.bolShiatuCalcONOFF = req.bolShiatuONOFF;
  // The result record stays in the state between calls. Without this reset, a list with no
  // selected section would report the success of an earlier request.
  st.AutoDesignResult.HanOK = false;
  st.IsAutoDesign = true;
  const int dir = h.Buntan == 2 ? 2 : 1;
  // Without a frame table an empty list stands in: the loop does not run, GenbaFrameTBL is not
  // dereferenced inside it, and HanOK stays false.
  const std::shared_ptr<CDataDanmenList> list =
      c.GenbaFrameTBL ? c.GenbaFrameTBL->DanmenList : std::make_shared<CDataDanmenList>();
  const int16_t count = list->Count();
  // Numbers that overflow on the way (a damaged request) design nothing.
  try {
    for (int16_t i = 1; i <= count; ++i) {
      const std::shared_ptr<CDataDanmen>& sec = list->item(i);
      if (!vb::FromBool16(sec->IsSelect)) continue;
      // For the other two families the section supplies no width here; a request whose b is a
      // float gets the width from the working record after the loop.
      if (fam == Family::N || fam == Family::J) {
        h.Shiatsu[1][4] = static_cast<float>(sec->b);
        h.DanmenKeijou[1][dir] = static_cast<float>(sec->b);
        if constexpr (std::is_same_v<decltype(req.b), int16_t>) req.b = static_cast<int16_t>(sec->b);
      }
      req.h = static_cast<int16_t>(sec->h);
      h.DanmenKeijou[2][dir] = static_cast<float>(sec->h);
      h.DanmenKeijou[3][dir] = static_cast<float>(sec->d);
      h.HaitiLenKeijyou[1][dir] = sec->HaitiLen;
      h.HaitiLenKeijyou[2][dir] = sec->ShinKaburi;
      req.HaitiLenKeijyou[1] = sec->HaitiLen;
      req.HaitiLenKeijyou[2] = sec->ShinKaburi;
      // The ranges belong to the section, so they are set before the calculation and bar choice
      // that use them. When no section succeeds, the request gets those of the section tried last.
      st.CurDanmenCommon = c.GenbaFrameTBL->DanmenCommon;
      st.CurTekkinRange = sec->TekkinRange;
      st.CurStirrupRange = sec->StirrupRange;
      if (!hancalc::CalcHanryoku(h, g.Han2Inf, st, basKikaku::Tables())) continue;
      hancalc::AutoDesignTekkin(h, st, basKikaku::Tables());
      // If sections 1, 2 and 3 are selected and 2 is the first with a bar arrangement, 3 is not
      // tried and req.h and the record keep the sizes of section 2.
      if (st.AutoDesignResult.HanOK) break;
    }
  } catch (const vb::VbError&) {
    st.AutoDesignResult.HanOK = false;
  }
  // Placed after the catch, so an overflow in the middle of a section does not leave the state in
  // automatic mode.
  st.IsAutoDesign = false;
  req.DanmenCommon = st.CurDanmenCommon;
  req.TekkinRange = st.CurTekkinRange;
  req.StirrupRange = st.CurStirrupRange;
  const hancalc::AutoDesignResultRec& r = st.AutoDesignResult;
  req.HanOK = vb::ToBool16(r.HanOK);
  req.Bars = r.Bars;
  req.BarCnt = r.BarCnt;
  req.Stirrup = r.Stirrup;
  req.StirrupSpc = r.StirrupSpc;
  req.BarKei = r.BarKei;
  req.BarAs = r.BarAs;
  req.StirrupKei = r.StirrupKei;
  req.StirrupAs = r.StirrupAs;
  if constexpr (std::is_same_v<decltype(req.b), float>) req.b = h.DanmenKeijou[1][1];
  req.AnchorPowHosei = h.HoseiAnchor;
  // Reads the caller's type before the next line overwrites that record, so an N request returns
  // with the type it came with.
  if (fam == Family::N) h.Type_Han = tempHanData.Type_Han;
  tempHanData = h;
  return req;
}

}  // namespace

void clsHanryoku::DataPath(const std::string& v) { g.DataPath = v; }
std::string clsHanryoku::DataPath() const { return g.DataPath; }
void clsHanryoku::MainEXEPath(const std::string& v) { g.MainEXEPath = v; }
std::string clsHanryoku::MainEXEPath() const { return g.MainEXEPath; }
void clsHanryoku::HanData(const typHanInf& v) { g.HanInf = v; }
typHanInf clsHanryoku::HanData() const { return g.HanInf; }
int16_t clsHanryoku::HanType() const { return static_cast<int16_t>(g.HanInf.Type_Han + 1); }
// The two flags add up as bits: both set gives 3, the automatic calculation alone gives 2.
int16_t clsHanryoku::ReturnFlag() const {
  return static_cast<int16_t>((g.GoOtherFormFlag ? 1 : 0) + (g.GoAutoCalcFlag ? 2 : 0));
}
void clsHanryoku::SIunit(bool v) {
  g.UnitFlag = v ? 1 : 0;
  // The design state has its own copy of the unit; both must change together, as SectionDesign
  // passes one as an argument and the other inside st.
  g.Design.UnitFlag = g.UnitFlag;
}
bool clsHanryoku::SIunit() const { return g.UnitFlag == 1; }
float clsHanryoku::HoseiAnchorOf(const typHanInf& h) const { return HoseiOf(h); }

std::shared_ptr<CDataGenbaFrameList> clsHanryoku::GetGenbaFrameListClone() const {
  return basKikaku::Tables().GenbaFrameList->GetClone();
}
std::shared_ptr<CDataGenbaFrameList> clsHanryoku::GetGenbaFrameUniversalListClone() const {
  return basKikaku::Tables().GenbaFrameUniversalList->GetClone();
}

void clsHanryoku::GetdanmenList() { basKikaku::LoadDanmenTables(g.DataPath, basKikaku::Tables()); }

namespace {
// Made after the file list the reading walks, so that at exit it goes first
// and waits for a reading still under way.
std::future<basKikaku::SheetsAhead>& TablesAhead() {
  // Function-local statics are destroyed in reverse order of construction, and a future from
  // std::async blocks in its destructor until its thread ends. Building the file list first
  // therefore keeps it alive for a reading that is still running at exit.
  basKikaku::CatalogueFiles();
  static std::future<basKikaku::SheetsAhead> f;
  return f;
}
}  // namespace

void clsHanryoku::ReadTablesAhead() {
  std::future<basKikaku::SheetsAhead>& f = TablesAhead();
  // Without this wait the new reading would start while the old one still ran. The old result is
  // dropped when f is assigned.
  if (f.valid()) f.wait();
  try {
    // The path is copied into the task, so a later DataPath call does not touch what the thread
    // reads. launch::async makes it start now instead of at get().
    f = std::async(std::launch::async, [path = g.DataPath] { return basKikaku::ReadSheetsAhead(path); });
  } catch (const std::system_error&) {
    f = {};  // no thread to spare: DataInitNijiData reads the files itself
  }
}

void clsHanryoku::DataInitNijiData() {
  basKikaku::SheetsAhead ahead;
  // get() waits for the reading and leaves the future invalid, so each reading is used once; a
  // further call without ReadTablesAhead passes an empty ahead.
  if (std::future<basKikaku::SheetsAhead>& f = TablesAhead(); f.valid()) ahead = f.get();
  const std::vector<std::string> problems = basKikaku::LoadAll(g.DataPath, basKikaku::Tables(), &ahead);
  // The product files may have been restored: the automatic choice reads them anew.
  g.NijiFiles.Clear();
  if (problems.empty()) return;
  std::string text = "反力体の規格データを読み込めませんでした。";
  for (const std::string& p : problems) text += "\n" + p;
  throw vb::VbError(vb::errTypeMismatch, "clsHanryoku", text);
}

// Unlike vandra::DataInit this keeps the working state. DataPath has to be set before the call,
// because the tables are read from there.
void clsHanryoku::DataInit(typHanInf& tmpHanInf, typHan2Inf& tmpHan2Inf) {
  // A wale report left on by an interrupted print ends here; the next report
  // asks the system for its fonts again.
  g.Wale.HaraPrintFlag = 0;
  g.PrnState.FontsProbed = false;
  for (int16_t i = 0; i < hantype::kCount; ++i) g.HanTypeNames[static_cast<size_t>(i)] = HanTypeName(i);
  HanInfDataInit(tmpHanInf, tmpHan2Inf);
  g.CostObject = clsGaisan_;
  // Comes last because it can raise: the records, type names and cost object are already in place
  // for a caller that catches the error.
  DataInitNijiData();
}

// The leading :: selects the free function; without it the member would call itself without end.
// The same holds for the next member.
void clsHanryoku::DataInitHan2Inf(typHan2Inf& tmpHan2Inf) { ::DataInitHan2Inf(tmpHan2Inf); }
typHanInf clsHanryoku::DataInitKoaraFrame(typHanInf& tmpHanInf) { return ::DataInitKoaraFrame(tmpHanInf); }

bool clsHanryoku::ShowfrmSetting(typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& c,
                                 int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHanData2;
  g.SeinouKeisuu = c.SeinouKeisuu;
  g.Uragome = c.Uragome;
  // The window edits the working records in g, which are copied back whatever it returns. Without
  // a host the result is 0, so the caller gets false and unchanged records.
  const int16_t result = vandra::Windows() ? vandra::Windows()->ShowSettingWindow(ownerLeft, ownerTop, ownerHeight, ownerWidth) : 0;
  tempHanData = g.HanInf;
  tempHanData2 = g.Han2Inf;
  return result == -1;
}

typHanInf clsHanryoku::ExecCalc(const typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& c,
                                std::shared_ptr<selvo::SelvoData> SelvoData) {
  TakeContainer(c);
  // A null argument keeps the drawing data of an earlier call.
  if (SelvoData) g.FrameDrawingData = std::move(SelvoData);
  g.SelectTekkin.clear();
  g.ResSeinou = std::make_shared<CResSeinou>();
  g.HanInf = tempHanData;
  g.Han2Inf = tempHanData2;
  g.Design.IsAutoDesign = false;
  const int16_t type = tempHanData.Type_Han;
  if (type == hantype::ZIVOV) PrepareZivov(false);
  // A type outside 0 to kCount - 1 opens no window, and the record is returned without a user's
  // edits.
  if (type >= 0 && type < hantype::kCount && vandra::Windows()) vandra::Windows()->ShowCalcWindow(type);
  tempHanData2 = g.Han2Inf;
  return g.HanInf;
}

void clsHanryoku::ExecCalcFromAuto(const typHanInf& tempHanData, const typHan2Inf& tempHan2Data,
                                   const std::string& tempSelectTekkin, DataContener& c,
                                   std::shared_ptr<selvo::SelvoData> SelvoData) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHan2Data;
  g.SelectTekkin = tempSelectTekkin;
  TakeContainer(c);
  if (SelvoData) g.FrameDrawingData = std::move(SelvoData);
  // The case's Td comes with the record; its Td' is worked out here, not
  // taken from the project.
  const bool computed = hancalc::RunGuarded([] {
    // Td' has to be set before CalcHanryoku works on the record. The bool of CalcHanryoku is not
    // used here; computed turns false when the guard stops the work.
    g.HanInf.HoseiAnchor = HoseiOf(g.HanInf);
    hancalc::CalcHanryoku(g.HanInf, g.Han2Inf, g.Design, basKikaku::Tables());
  });
  const int16_t type = g.HanInf.Type_Han;
  // Row 1 must be filled before ZivovRefused reads it below. Texts of 1500, 300, 400 and 19 with a
  // finite allowable stress lead to the result screen, while a NaN stress leads to the message.
  if (computed && type == hantype::ZIVOV) PrepareZivov(true);
  // The result screen of a record its check cannot work out would show a
  // failed check of zeros: the message of the condition window instead.
  if (!computed || (type == hantype::ZIVOV && ZivovRefused()))
    hancalc::RefuseNumbers();
  else if (type >= 0 && type < hantype::kCount && vandra::Windows())
    vandra::Windows()->ShowAutoResult(type);
  // The container's objects are no longer referenced.
  g.Design.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
  // New default objects rather than null pointers, since later code, such as the limit-state hook
  // with its coefficients, dereferences them.
  g.Design.CurTekkinRange = std::make_shared<CDataTekkinRange>();
  g.Design.CurStirrupRange = std::make_shared<CDataStirrupRange>();
  g.SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
}

typHanInf clsHanryoku::ExecCalcKH(const typHanInf& tempHanData, typHan2Inf& tempHan2Data, bool& IsOK) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHan2Data;
  IsOK = vandra::Windows() ? vandra::Windows()->ShowSteelWale() : false;
  tempHan2Data = g.Han2Inf;
  return g.HanInf;
}

std::string clsHanryoku::PGetNameWakuzai(int16_t HanType, const std::string& strWakuzai) const {
  return hancalc::GetWakuzaiName(HanType, strWakuzai);
}
bool clsHanryoku::cIsHeibanUniversal(int16_t t) const { return hancalc::IsHeibanUniversal(t); }
bool clsHanryoku::cIsUniversal(int16_t t) const { return t == hantype::Universal; }
// The bound leaves out code 5, the ZIVOV body, which has an automatic choice of its own.
bool clsHanryoku::cIsNiji(int16_t t) const { return t > 5 && t != hantype::Universal; }
bool clsHanryoku::cIsDokurituBan(int16_t t) const { return t == 2 || t == 3 || t == hantype::Universal; }

typHanAutoN clsHanryoku::ExecCalcAN(typHanInf& t, const typHan2Inf& t2, typHanAutoN& req, DataContener& c) {
  return SectionDesign(Family::N, t, t2, req, c);
}
typHanAutoH clsHanryoku::ExecCalcAH(typHanInf& t, const typHan2Inf& t2, typHanAutoH& req, DataContener& c) {
  return SectionDesign(Family::H, t, t2, req, c);
}
typHanAutoJ clsHanryoku::ExecCalcAJ(typHanInf& t, const typHan2Inf& t2, typHanAutoJ& req, DataContener& c) {
  return SectionDesign(Family::J, t, t2, req, c);
}
typHanAutoR clsHanryoku::ExecCalcAR(typHanInf& t, const typHan2Inf& t2, typHanAutoR& req, DataContener& c) {
  return SectionDesign(Family::R, t, t2, req, c);
}

typHanAutoG clsHanryoku::ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& req) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHanData2;
  // The request travels inside g.Zivov, where the selection reads it and leaves its answer; it is
  // copied out again at the end, together with both records, even when nothing was chosen.
  g.Zivov.HanAutoG = req;
  FreshResSeinou();
  if (!hancalc::RunGuarded([] { hancalc::AutoDesignZivov(g.HanInf, g.Han2Inf, g.Zivov, g.UnitFlag, basKikaku::Tables()); }))
    g.Zivov.HanAutoG.HanOK = vb::vbFalse;
  tempHanData = g.HanInf;
  tempHanData2 = g.Han2Inf;
  req = g.Zivov.HanAutoG;
  return req;
}

typHanAuto2 clsHanryoku::ExecCalcA2(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAuto2& req) {
  g.HanInf = tempHanData;
  g.Han2Inf = tempHan2Data;
  typHanInf& h = g.HanInf;
  h.SekkeiAnchor = req.AnchorPow;
  const bool force = hancalc::TakeDesignForce(h, g.UnitFlag);
  // Both request fields now hold Td', so the uncorrected force is gone from the request. A caller
  // that uses the request again has to set AnchorPow anew, or a record with Hosei 1 would be
  // corrected twice.
  req.AnchorPow = h.HoseiAnchor;
  req.AnchorPowHosei = h.HoseiAnchor;
  FreshResSeinou();
  // A refused force or a type without a product choice reads no size file. Unlike SectionDesign,
  // this member writes the working record back after a refusal too.
  if (force && hancalc::HasNijiChoice(h.Type_Han)) {
    const auto& rows = g.NijiFiles.Rows(g.DataPath, h.Type_Han);
    if (!hancalc::RunGuarded([&] { hancalc::SelectNiji(h.Type_Han, rows, req, h, g.Han2Inf, g.UnitFlag); }))
      req.HanOK = vb::vbFalse;
  } else {
    req.HanOK = vb::vbFalse;
  }
  tempHanData = h;
  return req;
}

// Belongs after the last case of a run, since the cases before it share the size rows held in
// g.NijiFiles.
void clsHanryoku::ExecCalcAEnd(int16_t Type_Han) {
  g.NijiFiles.Release(Type_Han);
  if (vandra::Windows()) vandra::Windows()->EndAutoRun(Type_Han);
}

void clsHanryoku::GET_BPPriceOnly() { basKikaku::LoadBasePlateTable(g.DataPath, basKikaku::Tables()); }

std::string clsHanryoku::SetTekkinNameList() const { return basKikaku::GetTekkinNameList(basKikaku::Tables()); }
void clsHanryoku::PrintPageNo(bool v) { g.PrintPageNoFlag = v; }
