// A readable but damaged project (or hand-over record) can hold any number
// in the records of an estimate. From the small anchor step and from three
// reaction-body steps on the delivered cost files, random number fields are
// set to values no user enters (NaN, infinities, huge sizes, -1, 0, the
// not-entered marker) and the estimate runs through the component's entry
// as the main program calls it (the drilling-length window skipped as the
// hand-over link skips it, no summary window). Each case must return, in its
// own child and within its time: refused with a message, or with finite
// totals, quantities and days.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/facade/tests/HandCaseAnchors.h"
#include "cost/files/CostFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// The float fields of the records, each by a name for the failure text.
std::vector<std::pair<std::string, float*>> AncFields(typCOND_ANC& a) {
  // Each entry points into the caller's record, so the list is usable only while that record stays
  // in place. A case stores a position in this list, not a name, so adding or moving an entry
  // changes which field a given seed hits.
  std::vector<std::pair<std::string, float*>> f = {
      {"sglPlateThick", &a.sglPlateThick}, {"sglMansL", &a.sglMansL},       {"sglTeiL", &a.sglTeiL},
      {"sglRingL", &a.sglRingL},           {"sglRestL", &a.sglRestL},       {"sglFreeL", &a.sglFreeL},
      {"sglFixL", &a.sglFixL},             {"sglFrameThick", &a.sglFrameThick}, {"sglHeisoku", &a.sglHeisoku},
      {"sglPlateL", &a.sglPlateL},         {"sglSSLShiatu", &a.sglSSLShiatu}, {"sglInjectionKei", &a.sglInjectionKei},
      {"sglRSITauR", &a.sglRSITauR},       {"sglRSIMansL", &a.sglRSIMansL}, {"KUSABI_SentanLen", &a.KUSABI_SentanLen},
      {"KUSABI_la", &a.KUSABI_la},         {"sglAncNum", &a.usrComm.sglAncNum},
      {"sglHorzSpace", &a.usrComm.sglHorzSpace}, {"sglVertSpace", &a.usrComm.sglVertSpace},
      {"sglTd(0)", &a.usrComm.sglTd[0]},   {"sglTd(1)", &a.usrComm.sglTd[1]}};
  for (size_t i = 0; i < a.usrDigL.sglLength.size(); ++i)
    f.emplace_back("sglLength(" + std::to_string(i) + ")", &a.usrDigL.sglLength[i]);
  return f;
}

// Appends the float sizes of one plate to the list in f. The prefix p keeps the two plates of a
// step apart in the failure text, as in "main.SpanL1" and "child.SpanL1". intSpanNum is an integer
// and stays undamaged.
void SizeFields(const std::string& p, typFRAME_SIZE& s, std::vector<std::pair<std::string, float*>>& f) {
  // The first element spells out std::pair because the type of the braced list is deduced from it;
  // the bare pairs after it could not give one.
  for (auto [n, v] : {std::pair{"SpanL1", &s.sglSpanL1}, {"SpanL2", &s.sglSpanL2}, {"TopHari1", &s.sglTopHari1},
                      {"TopHari2", &s.sglTopHari2}, {"BtmHari1", &s.sglBtmHari1}, {"BtmHari2", &s.sglBtmHari2},
                      {"Width", &s.sglWidth}, {"Height", &s.sglHeight}, {"TanbuAtu", &s.sglTanbuAtu},
                      {"Vert", &s.sglVert}, {"Horz", &s.sglHorz}, {"BP_t", &s.sglBP_t}})
    f.emplace_back(p + n, v);
}

std::vector<std::pair<std::string, float*>> FrameFields(typCOND_FRAME& r) {
  std::vector<std::pair<std::string, float*>> f = {
      {"sglRowNum", &r.sglRowNum},     {"sglColNum", &r.sglColNum},       {"sglChildSetWidth", &r.sglChildSetWidth},
      {"sglAncNum", &r.usrComm.sglAncNum}, {"sglSuryoIn", &r.sglSuryoIn}, {"sglDayIn", &r.sglDayIn},
      {"sngKoalaUnpan", &r.sngKoalaUnpan}, {"sngKoalaKoubai", &r.sngKoalaKoubai},
      {"sngKoalaKimenMenseki", &r.sngKoalaKimenMenseki}, {"sngPlateW", &r.sngPlateW},
      {"sngSheetMenseki", &r.sngSheetMenseki}};
  SizeFields("main.", r.usrMainSize, f);
  SizeFields("child.", r.usrChildSize, f);
  // Starts at 1, as the backfill entries set in FrameStep do.
  for (size_t i = 1; i < r.UragomeDayConstruct.size(); ++i)
    f.emplace_back("UragomeDayConstruct(" + std::to_string(i) + ")", &r.UragomeDayConstruct[i]);
  return f;
}

// Step 1 of the hand-checked case (749,833 yen once drilled 4 m in sandy
// and 6 m in gravelly soil).
typCOND_ANC AnchorStep() {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  // Fill sets every drilling length to kNS; the two lines below then enter 4 m and 6 m, 10 m in
  // all. Its choice and comm are dropped here, since the fixture and each case bring their own.
  handcase::Fill(choice, comm, anc);
  anc[1].usrDigL.sglLength[3] = 4;
  anc[1].usrDigL.sglLength[5] = 6;
  return anc[1];
}

// A step of product no with n anchors, marked as in work. Sizes are left to the caller.
typCOND_FRAME FrameStep(int no, float n) {
  typCOND_FRAME f;
  f.intNo = static_cast<int16_t>(no);
  f.intStdd1 = 1;
  f.intStdd2 = 0;
  f.usrComm.bytIsWork = 1;
  f.usrComm.sglAncNum = n;
  // INT32_MIN is the not-entered marker, so the five backfill rows count as blank rather than as
  // zero.
  for (size_t i = 1; i <= 5; ++i) f.UragomeSize[i] = f.UragomeTanka[i] = INT32_MIN;
  return f;
}

// The delivered blocks and plate: a cross block, a flat block, a
// continuous plate of three spans and two columns.
std::vector<typCOND_FRAME> FrameSteps() {
  typCOND_FRAME cross = FrameStep(3, 4);
  typFRAME_SIZE& c = cross.usrMainSize;
  c.sglTopHari1 = c.sglTopHari2 = c.sglBtmHari1 = c.sglBtmHari2 = 0.6f;
  c.sglWidth = 0.3f;
  c.sglHeight = 0.25f;
  typCOND_FRAME flat = FrameStep(4, 2);
  flat.usrMainSize.sglVert = flat.usrMainSize.sglHorz = 1.0f;
  flat.usrMainSize.sglHeight = 0.2f;
  typCOND_FRAME plate = FrameStep(5, 1);
  typFRAME_SIZE& p = plate.usrMainSize;
  p.sglTopHari1 = p.sglBtmHari1 = p.sglTopHari2 = p.sglBtmHari2 = 0.5f;
  p.sglSpanL1 = p.sglSpanL2 = 2.0f;
  p.intSpanNum = 3;
  p.sglWidth = 1.0f;
  p.sglHeight = 0.2f;
  plate.sglColNum = 2;
  // Steps are counted from 1, so an empty record holds place 0 and the three real ones sit at 1 to
  // 3.
  return {typCOND_FRAME{}, cross, flat, plate};
}

// Puts the name of the first non-finite value into bad and keeps it when later ones fail too. The
// answer is read from bad itself, so it must be empty on entry.
bool ResultFinite(const typESTY_RESULT& r, std::string& bad) {
  auto check = [&](const char* what, float v) {
    if (!std::isfinite(v) && bad.empty()) bad = what;
  };
  check("sglFreeL", r.sglFreeL);
  check("sglSuryoFrame", r.sglSuryoFrame);
  check("sglSumAncDay", r.sglSumAncDay);
  check("sglSumFrameDay", r.sglSumFrameDay);
  for (float v : r.sglSumAncStepDay) check("sglSumAncStepDay", v);
  for (float v : r.sglSumFrameStepDay) check("sglSumFrameStepDay", v);
  return bad.empty();
}

// Runs the estimate with no windows installed and hand-over mode on. Both settings are shared by
// the whole process, so TearDown puts back the earlier windows and turns the mode off for the
// tests that follow.
class CostFuzzTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  typCOND_CHOICE choice{};
  void SetUp() override {
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    typCOND_COMM comm{};
    std::vector<typCOND_ANC> anc;
    handcase::Fill(choice, comm, anc);
    // Must be read before the null is installed, or there would be nothing to restore.
    saved = tesselwin::Windows();
    tesselwin::Install(nullptr);
    tesselwin::Dde().on = true;
  }
  void TearDown() override {
    tesselwin::Install(saved);
    tesselwin::Dde().on = false;
  }
  tesselwin::IWindows* saved = nullptr;
};

// All cases are drawn before the first one runs, so a case number means the same damage in the
// child that estimates it and in the text that describes it.
TEST_F(CostFuzzTest, DamagedNumbersGiveFiniteEstimates) {
  struct Case {
    bool frame;
    // Position in the field list and the new value. If two changes hit the same field, the later
    // one stands.
    std::vector<std::pair<size_t, float>> changes;
    size_t step = 1;
  };
  std::mt19937 rng(testsupport::FuzzSeed(8404));
  const auto& bad = testsupport::DamagedNumbers();
  typCOND_ANC a0 = AnchorStep();
  std::vector<typCOND_FRAME> f0 = FrameSteps();
  // The records a0 and f0 serve only to count the fields; step 1 stands for all three frame steps,
  // which list the same fields.
  const size_t ancCount = AncFields(a0).size(), frameCount = FrameFields(f0[1]).size();
  std::vector<Case> cases;
  for (int i = 0; i < testsupport::FuzzCases(600); ++i) {
    Case c;
    // Even cases damage the anchor step, odd ones a frame step: 600 cases give 300 of each.
    c.frame = i % 2 == 1;
    // Only the drawn frame step is damaged; the other two are estimated beside it with their sound
    // numbers.
    c.step = c.frame ? 1 + rng() % 3 : 1;
    const int n = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < n; ++k)
      c.changes.emplace_back(rng() % (c.frame ? frameCount : ancCount), bad[rng() % bad.size()]);
    cases.push_back(c);
  }
  // Fills fresh records first and takes the field pointers afterwards, because assigning the
  // vectors would leave earlier pointers dangling. The child passes null for what; describe passes
  // a string to collect the names and values.
  auto build = [&](const Case& c, std::vector<typCOND_ANC>& anc, std::vector<typCOND_FRAME>& frames,
                   std::string* what) {
    anc = {typCOND_ANC{}, AnchorStep()};
    frames = FrameSteps();
    const auto fields = c.frame ? FrameFields(frames[c.step]) : AncFields(anc[1]);
    for (const auto& [k, v] : c.changes) {
      *fields[k].second = v;
      if (what) *what += fields[k].first + "=" + std::to_string(v) + " ";
    }
  };
  // The result is 0 for a good case, 1 for a refusal without a message and 2 for a non-finite
  // result, whose field name is left in note.
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    const Case& c = cases[static_cast<size_t>(i)];
    std::vector<typCOND_ANC> anc;
    std::vector<typCOND_FRAME> frames;
    build(c, anc, frames, nullptr);
    typCOND_COMM comm{};
    comm.bytSI = 1;
    // Only the step count of the damaged kind is set; the other stays 0 although both record lists
    // are passed.
    if (c.frame) {
      comm.bytBroadKind = 1;
      comm.intStepNumFrame = 3;
    } else {
      comm.intStepNumAnc = 1;
    }
    // Stands before the call so that a box raised by the estimate is recorded and can be counted
    // below.
    msgbox::Recorder rec;
    clsFrmOut out;
    const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frames);
    if (!out.LastError().empty()) return rec.Boxes().empty() ? 1 : 0;
    if (!ResultFinite(r, note)) return 2;
    // The same word is handed to FailingCases below, to count the cases that gave an estimate
    // apart from the refused ones.
    note = "estimated";
    return 0;
  });
  auto describe = [&](int i) {
    const Case& c = cases[static_cast<size_t>(i)];
    std::vector<typCOND_ANC> anc;
    std::vector<typCOND_FRAME> frames;
    std::string what = c.frame ? "frame step " + std::to_string(c.step) + ": " : "anchor: ";
    build(c, anc, frames, &what);
    return what;
  };
  int estimated = 0;
  const auto failing = testsupport::FailingCases(results, describe, "estimated", &estimated);
  // Prints at most 12 failures; the check below gives their full number.
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  // Without this, a component that refused every case with a message would pass. With 600 cases,
  // at least 151 must be estimated.
  EXPECT_GT(estimated, static_cast<int>(cases.size()) / 4);
}

}  // namespace
