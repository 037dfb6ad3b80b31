// Every result row of the fixed case set (DesignCaseSet.h) against the rows
// recorded in data/DesignRows.txt: the result records of the automatic
// layout's run, and for the dialog's run the cells of the result table, the
// key list and the table after a re-selection one size up. Any change to
// the design shows here as the first rows that differ.
//
// KORVEL_RECORD_DESIGN_ROWS=1 writes the file from the current engine
// instead of comparing (only after the change in results is understood).
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <type_traits>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgResultCore.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/ResultRecords.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

std::string Text(float v) {
  char b[32];
  auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}
std::string Text(double v) {
  char b[40];
  auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}
std::string Text(const std::string& s) {
  if (s.empty()) return "\"\"";
  std::string o;
  for (char c : s) {
    if (c == '|' || c == '\\') o += '\\', o += c;
    else if (c == '\r') o += "\\r";
    else if (c == '\n') o += "\\n";
    else o += c;
  }
  return o;
}
template <class T>
std::string Text(const T& v) requires std::is_integral_v<T> {
  return std::to_string(static_cast<long long>(v));
}

struct Fields {
  std::vector<std::string> v;
  template <class T>
  void operator()(const T& x) {
    if constexpr (requires { x.size(); x[0]; } && !std::is_same_v<T, std::string>) {
      for (const auto& e : x) (*this)(e);
    } else {
      v.push_back(Text(x));
    }
  }
};

}  // namespace

// Named, as the fixture below holds them.
namespace designrowstest {

// One kind of line of one design; a field equal to the same field of the
// last line of the same slot (the selected tendon of the row) is left
// empty, so the file stays small.
class Lines {
 public:
  explicit Lines(std::string tag) : tag_(std::move(tag)) {}
  void Reset() { prev_.clear(); }
  std::string Line(const std::vector<std::string>& f, size_t slot = 0) {
    if (prev_.size() <= slot) prev_.resize(slot + 1);
    auto& prev = prev_[slot];
    std::string s = tag_;
    for (size_t i = 0; i < f.size(); ++i) {
      s += '|';
      if (i < prev.size() && prev[i] == f[i]) continue;
      s += f[i];
    }
    prev = f;
    return s + "\n";
  }

 private:
  std::string tag_;
  std::vector<std::vector<std::string>> prev_;
};

}  // namespace designrowstest

namespace {

template <class R>
std::vector<std::string> Of(const R& r) {
  Fields f;
  VisitFields(f, r);
  return f.v;
}

std::vector<std::string> Of(const basCal::ResultRow& r) {
  std::vector<std::string> v;
  for (size_t c = 1; c < r.cell.size(); ++c) {
    v.push_back(Text(r.cell[c].text));
    v.push_back(Text(r.cell[c].color) + (r.cell[c].bold ? "b" : ""));
  }
  v.push_back(r.lockLf ? "L" : "-");
  return v;
}

// The design fields of a row, for the long layout run.
std::vector<std::string> Compact(const TypKekka& k) {
  return {Text(k.Anckeikaku), Text(k.sngTd), Text(k.Syubetu), Text(k.Tendon), Text(k.Tei_lsa),
          Text(k.Tei_la),     Text(k.Kettei_La), Text(k.strKekkaTendon)};
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace designrowstest {

class DesignRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    morlak::DataInit();
    basCal::DataInit();
    saved_ = catalogue::Location();
    anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
    anchor_.MainEXEPath(pf_.Path().string() + "/");
    anchor_.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  }
  void TearDown() override {
    anchor_.ExecCalcAEnd();
    morlak::UseCatalogue(nullptr);
    catalogue::Location() = saved_;
  }

  std::string Run(const enginetest::DesignCase& c) {
    std::string out = "# " + c.name + "\n";
    auto& st = morlak::g;
    st.pintUnit = c.unit;
    const int16_t reCal = st.tables.limit.pusrM2.intReCal;
    st.tables.limit.pusrM2.intReCal = c.reCal;
    kekka_.Reset();
    joy_.Reset();
    cells_.Reset();

    typANCINF a = c.a;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    const int16_t n = anchor_.ResultCount();
    out += "A|" + Text(n) + "|" + Text(anchor_.ResErrorNumber()) + "|" + Text(a.dblnalpha) + "|" +
           Text(anchor_.Closed1()) + "|" + morlak::ResultCore().Tag + "\n";
    std::vector<TypKekka> k(static_cast<size_t>(n > 0 ? n : 0));
    std::vector<typ_Anc> q(k.size() + 1);
    if (n > 0 && anchor_.MVkekka(k) && anchor_.Joy(q)) {
      const size_t slots = static_cast<size_t>(std::max<int16_t>(c.a.intTendonNum, 1));
      for (size_t i = 0; i < k.size(); ++i) {
        out += kekka_.Line(c.compact ? Compact(k[i]) : Of(k[i]), i % slots);
        if (!c.compact) out += joy_.Line(Of(q[i + 1]), i % slots);
      }
    }
    anchor_.ExecCalcAEnd();

    if (c.dialog) {
      cdlgResultCore core;
      st.usrAnc = c.a;
      st.PosSortKey = 1;
      const int16_t m = core.subCalc();
      out += "D|" + Text(m) + "|" + Text(st.ResErrorNumber) + "|" + Text(st.usrAnc.dblnalpha) + "\n";
      for (size_t r = 1; r < core.rows.size(); ++r) out += cells_.Line(Of(core.rows[r]));
      std::string keys = "S";
      for (const auto& s : basCal::SortList()) keys += "|" + s;
      out += keys + "\n";
      if (m > 0) {
        cells_.Reset();
        out += "R|" + Text(core.ReselectAll(0)) + "\n";
        for (size_t r = 1; r < core.rows.size(); ++r) out += cells_.Line(Of(core.rows[r]));
      }
      st.PosSortKey = 0;
    }
    st.tables.limit.pusrM2.intReCal = reCal;
    return out;
  }

  testsupport::TestProgramFolder pf_;
  catalogue::DbLocation saved_;
  clsAnchor anchor_;
  Lines kekka_{"K"}, joy_{"J"}, cells_{"C"};
};

}  // namespace designrowstest

using designrowstest::DesignRowsTest;

namespace {

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

}  // namespace

TEST_F(DesignRowsTest, EveryRowOfTheFixedCaseSetIsAsRecorded) {
  const auto cases = enginetest::DesignCases();
  ASSERT_GE(cases.size(), 700u);
  std::string now;
  for (const auto& c : cases) now += Run(c);

  const auto file = testsupport::SourceDir() / "anchor/calc/engine/tests/data/DesignRows.txt";
  const char* record = std::getenv("KORVEL_RECORD_DESIGN_ROWS");
  if (record && std::string(record) == "1") {
    testsupport::WriteAll(file, now);
    GTEST_SKIP() << "recorded " << file;
  }
  const auto want = SplitLines(testsupport::ReadAll(file));
  ASSERT_FALSE(want.empty()) << "missing " << file;
  const auto got = SplitLines(now);
  std::string design;
  int shown = 0;
  for (size_t i = 0; i < std::max(want.size(), got.size()) && shown < 12; ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string g = i < got.size() ? got[i] : "<none>";
    if (!w.empty() && w[0] == '#') design = w;
    if (w != g) {
      ADD_FAILURE() << design << "\n  line " << i + 1 << "\n  recorded: " << w << "\n  now:      " << g;
      ++shown;
    }
  }
  EXPECT_EQ(got.size(), want.size());
}

namespace {

// The delivered catalogue behind a catalogue that may say its rows can
// change (stamp 0): a search over it is made candidate by candidate. Its
// tendon steps are counted.
class Forwarding : public basCal::ICalcCatalogue {
 public:
  Forwarding(basCal::MemoryCatalogue& m, bool stamped) : m_(m), stamped_(stamped) {}
  bool OpenTmst() override { return m_.OpenTmst(); }
  void CloseTmst() override { m_.CloseTmst(); }
  bool OpenTendon() override { return m_.OpenTendon(); }
  void CloseTendon() override { m_.CloseTendon(); }
  int16_t SearchTmst(int16_t a, int16_t b, int16_t c, int16_t d) override { return m_.SearchTmst(a, b, c, d); }
  int16_t ReadNextTmst(basCal::typTMSTREC& r) override { return m_.ReadNextTmst(r); }
  int16_t StepTmst(const basCal::typTMSTREC*& r) override { return m_.StepTmst(r); }
  int16_t SearchTendon(const basCal::typTENDONKEY& l, const basCal::typTENDONKEY& h, int16_t k) override {
    return m_.SearchTendon(l, h, k);
  }
  int16_t ReadNextTendon(basCal::typTENDONREC& r) override { return m_.ReadNextTendon(r); }
  int16_t ReadPrevTendon(basCal::typTENDONREC& r) override { return m_.ReadPrevTendon(r); }
  int16_t StepTendon(int16_t d, const basCal::typTENDONREC*& r) override {
    ++steps;
    return m_.StepTendon(d, r);
  }
  uint64_t Stamp() const override { return stamped_ ? m_.Stamp() : 0; }
  long steps = 0;

 private:
  basCal::MemoryCatalogue& m_;
  bool stamped_;
};

std::string RunText(const basCal::CalcLists& l, const basCal::DesignOutcome& o, long steps) {
  std::string s = Text(o.result) + "/" + Text(o.errorNumber) + "/" + Text(o.incomplete ? 1 : 0) + "/" +
                  Text(steps) + " T";
  for (const auto& t : l.usrCalTen)
    s += " " + Text(t.Key.intTdCode) + "." + Text(t.Key.intTdMeCode) + "." + Text(t.Key.intTdStCode) +
         "." + Text(t.Key.intTdNum);
  for (const auto& r : l.usrCalRow) {
    s += "\n" + Text(r.intStatus) + " " + Text(r.intTenIdx) + " " + Text(r.intTdNum) + " " +
         Text(r.usrTen.intStaNo) + " " + Text(r.usrForce.sngTd) + " " + Text(r.usrLsa.intKind) + " " +
         Text(r.usrLsa.sngLen) + " " + Text(r.usrLa.intKind) + " " + Text(r.usrLa.intErr) + " " +
         Text(r.usrLa.sngLa) + " " + Text(r.usrLa.sngLaDec) + " " + Text(r.intMstIdx) + " " +
         Text(r.sngTauFs) + " " + Text(r.sngSslL) + " " + Text(r.sngKsbLaRnd);
  }
  return s;
}

}  // namespace

// The search of a row may pass over the candidates the row before it (of
// the same tendon, a force no greater) refused before any routine was
// called. Every case of the set designed so and candidate by candidate
// (over a catalogue whose rows may change) gives the same rows, tendon list
// and catalogue reads, also with a read failing at points along the way.
// What a design keeps for the next (roundings of its values, texts, tendon
// rows) never shows: each case's rows are the same whichever cases were
// designed before it.
TEST_F(DesignRowsTest, EachDesignsRowsAreTheSameWhateverWasDesignedBefore) {
  const auto cases = enginetest::DesignCases();
  const size_t n = cases.size();
  std::vector<std::string> forward(n), backward(n);
  for (size_t i = 0; i < n; ++i) forward[i] = Run(cases[i]);
  for (size_t i = n; i-- > 0;) backward[i] = Run(cases[i]);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(backward[i], forward[i]) << cases[i].name;
}

TEST_F(DesignRowsTest, PassingOverRefusedCandidatesGivesTheRowsOfAFullSearch) {
  auto memory = basCal::MemoryCatalogue::LoadFromDatabases();
  ASSERT_TRUE(memory);
  Forwarding stamped(*memory, true), unstamped(*memory, false);
  const auto cases = enginetest::DesignCases();
  size_t compared = 0;
  for (const auto& c : cases) {
    morlak::CalcTables tables = morlak::g.tables;
    tables.limit.pusrM2.intReCal = c.reCal;
    for (int failAfter : {-1, 0, 3, 9, 25}) {
      std::string text[2];
      for (int k = 0; k < 2; ++k) {
        Forwarding& cat = k == 0 ? stamped : unstamped;
        basCal::CalcLists lists;
        cat.steps = 0;
        memory->FailTendonReadsAfter(failAfter);
        basCal::CalcContext ctx(c.a, tables, c.unit, true, lists, &cat);
        const auto out = basCal::DesignCase(ctx, basCal::DesignMode::Dialog);
        text[k] = RunText(lists, out, cat.steps);
      }
      memory->FailTendonReadsAfter(-1);
      ASSERT_EQ(text[0], text[1]) << c.name << " failing after " << failAfter;
      ++compared;
    }
  }
  EXPECT_GE(compared, 3500u);
}

// Designs one after another on the same lists take the tendon rows the
// last design left where they are the rows they read again. Every case of
// the set, in turn on two stamped catalogues, one whose rows may change and
// with a read failing part-way, leaves the lists (whole tendon rows too) a
// design on fresh lists leaves.
TEST_F(DesignRowsTest, TendonRowsKeptFromTheLastDesignAreThoseAFreshDesignReads) {
  auto memory = basCal::MemoryCatalogue::LoadFromDatabases();
  auto other = basCal::MemoryCatalogue::LoadFromDatabases();
  ASSERT_TRUE(memory && other);
  Forwarding unstamped(*memory, false);
  std::vector<basCal::ICalcCatalogue*> cats{memory.get(), other.get(), &unstamped};
  const auto cases = enginetest::DesignCases();
  basCal::CalcLists kept;
  size_t compared = 0, step = 0;
  for (const auto& c : cases) {
    morlak::CalcTables tables = morlak::g.tables;
    tables.limit.pusrM2.intReCal = c.reCal;
    // Mostly on one catalogue, as a layout run designs; now and then another.
    basCal::ICalcCatalogue* cat = cats[step % 7 == 3 ? 1 : step % 11 == 5 ? 2 : 0];
    const int failAfter = step % 13 == 7 ? 4 : -1;
    ++step;
    std::string text[2];
    std::vector<basCal::typTENDONREC> rows[2];
    for (int k = 0; k < 2; ++k) {
      basCal::CalcLists fresh;
      basCal::CalcLists& lists = k == 0 ? kept : fresh;
      memory->FailTendonReadsAfter(failAfter);
      other->FailTendonReadsAfter(failAfter);
      basCal::CalcContext ctx(c.a, tables, c.unit, true, lists, cat);
      const auto out = basCal::DesignCase(ctx, basCal::DesignMode::Dialog);
      // Method rows are kept on a stamped catalogue from before: a row names
      // its method by the method's codes here, not by its place in the list.
      basCal::CalcLists view = lists;
      for (auto& r : view.usrCalRow) {
        const auto& m = basCal::MstOf(lists, r);
        r.intMstIdx = static_cast<int16_t>(m.MT_CODE * 100 + m.MT_MECODE);
      }
      text[k] = RunText(view, out, 0);
      rows[k] = lists.usrCalTen;
    }
    memory->FailTendonReadsAfter(-1);
    other->FailTendonReadsAfter(-1);
    ASSERT_EQ(text[0], text[1]) << c.name;
    ASSERT_TRUE(rows[0] == rows[1]) << c.name;
    ++compared;
  }
  EXPECT_GE(compared, 700u);
}

// A record's method texts are found again by the method rows they came
// from, while those rows last. The case set designed in turn, the
// catalogue read anew now and then (the method rows go and come back in
// another order), gives the records each case gives on lists of its own.
TEST_F(DesignRowsTest, RecordTextsFollowTheMethodRowsWhenTheyAreReadAnew) {
  const auto cases = enginetest::DesignCases();
  auto records = [&](const enginetest::DesignCase& c) {
    auto& st = morlak::g;
    st.pintUnit = c.unit;
    const int16_t reCal = st.tables.limit.pusrM2.intReCal;
    st.tables.limit.pusrM2.intReCal = c.reCal;
    typANCINF a = c.a;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    st.tables.limit.pusrM2.intReCal = reCal;
    std::vector<TypKekka> k(static_cast<size_t>(std::max<int16_t>(anchor_.ResultCount(), 0)));
    std::string t = Text(k.size());
    if (!k.empty() && anchor_.MVkekka(k))
      for (const auto& r : k)
        for (const auto& f : Of(r)) t += "|" + f;
    return t;
  };
  std::vector<std::string> alone;
  for (const auto& c : cases) {
    basCal::DataInit();  // lists of its own: its method rows from the first
    alone.push_back(records(c));
  }
  basCal::DataInit();
  for (size_t i = 0; i < cases.size(); ++i) {
    if (i % 9 == 4) morlak::UseCatalogue(basCal::MemoryCatalogue::LoadFromDatabases());
    ASSERT_EQ(records(cases[i]), alone[i]) << cases[i].name;
  }
}

// The result rows are handed out into the caller's buffer whatever its rows
// held: fresh ones, the last case's rows, rows whose texts were moved out.
TEST_F(DesignRowsTest, RowsHandedOutAreTheRecordsWhateverTheBufferHeld) {
  const auto cases = enginetest::DesignCases();
  std::vector<TypKekka> last, moved;
  size_t compared = 0;
  for (const auto& c : cases) {
    morlak::g.pintUnit = c.unit;
    typANCINF a = c.a;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    const size_t n = static_cast<size_t>(std::max<int16_t>(anchor_.ResultCount(), 0));
    if (n == 0) continue;
    std::vector<TypKekka> fresh(n);
    ASSERT_TRUE(anchor_.MVkekka(fresh));
    last.resize(std::max(last.size(), n + 1));
    moved = last;
    std::vector<TypKekka> sink;
    for (auto& r : moved) sink.push_back(std::move(r));
    for (auto* buf : {&last, &moved}) {
      ASSERT_TRUE(anchor_.MVkekka(*buf)) << c.name;
      for (size_t i = 0; i < n; ++i) ASSERT_EQ(Of((*buf)[i]), Of(fresh[i])) << c.name << " row " << i;
    }
    ++compared;
  }
  EXPECT_GE(compared, 500u);
}

// The layout's entry checks the case once: over the case set and records the
// check refuses, it answers, shows and leaves behind what the check and then
// the hidden calculation of the same case do.
TEST_F(DesignRowsTest, CheckingOnceGivesWhatTheCheckAndTheHiddenCalculationGive) {
  auto cases = enginetest::DesignCases();
  for (const auto& [name, change] : std::initializer_list<std::pair<const char*, void (*)(typANCINF&)>>{
           {"no design force", [](typANCINF& a) { a.sngGRest = {0, 0}; }},
           {"no tendon", [](typANCINF& a) { a.intTendonNum = 0; }},
           {"tension type", [](typANCINF& a) { a.bytAssType = 0, a.bytTensType = 3; }},
       }) {
    enginetest::DesignCase c = cases.front();
    c.name = name;
    change(c.a);
    cases.push_back(c);
  }
  int16_t refused = 0;
  for (const auto& c : cases) {
    morlak::g.pintUnit = c.unit;
    std::string text[2];
    int16_t code[2] = {};
    for (int k = 0; k < 2; ++k) {
      basCal::g.usrCalRow.clear();  // the last case's rows must not stand for this one
      morlak::g.usrKekka.clear();
      morlak::g.Closed1 = 0;
      typANCINF a = c.a;
      a.dblnalpha = -1;
      int16_t numType = 0, selType = 1;
      msgbox::Recorder rec;
      if (k == 0) {
        code[k] = anchor_.psubChkAnc(a);
        if (code[k] == 0) anchor_.ExecCalcA(a, numType, selType);
      } else {
        code[k] = anchor_.CheckAndExecCalcA(a, numType, selType);
      }
      const int16_t n = anchor_.ResultCount();
      std::string& t = text[k];
      t = Text(n) + "|" + Text(anchor_.ResErrorNumber()) + "|" + Text(a.dblnalpha) + "|" + Text(anchor_.Closed1());
      for (const auto& b : rec.Boxes()) t += "\nbox " + b.title + ": " + b.prompt;
      std::vector<TypKekka> kk(static_cast<size_t>(n));
      std::vector<typ_Anc> q(kk.size() + 1);
      if (n > 0 && anchor_.MVkekka(kk) && anchor_.Joy(q))
        for (size_t i = 0; i < kk.size(); ++i) {
          for (const auto& f : Of(kk[i])) t += "|" + f;
          for (const auto& f : Of(q[i + 1])) t += "|" + f;
        }
      else if (n > 0)
        t += "|no records";
    }
    EXPECT_EQ(code[0], code[1]) << c.name;
    EXPECT_EQ(text[0], text[1]) << c.name;
    refused += code[1] != 0;
  }
  EXPECT_GE(refused, 3);
}

// A design takes the start of a tendon's rows from the last design where
// the tendon's entry and details are alike under the same method rows. The
// second design of each pair, on the lists the first left, gives what it
// gives on a copy of those lists that keeps no start: the second case is
// the first with one thing changed that a start is made from, or the same
// case on another catalogue (the method rows read anew), there also after
// a design of its second tendon alone (which reads that tendon's method
// first, so the method rows stand in another order).
TEST_F(DesignRowsTest, KeptTendonStartsAreTheStartsADesignMakesAgain) {
  auto memory = basCal::MemoryCatalogue::LoadFromDatabases();
  auto other = basCal::MemoryCatalogue::LoadFromDatabases();
  ASSERT_TRUE(memory && other);
  enum Where { kSame, kOther, kOtherAfterSecondTendon };
  struct Change {
    const char* what;
    void (*apply)(typANCINF&);
    Where where = kSame;
  };
  const Change changes[] = {
      {"nothing", [](typANCINF&) {}},
      {"another catalogue", [](typANCINF&) {}, kOther},
      {"another catalogue after the second tendon", [](typANCINF&) {}, kOtherAfterSecondTendon},
      {"a detail", [](typANCINF& a) { a.usrTENDONDetail[0].RSI_TauR += 0.5f; }},
      {"the second tendon's detail", [](typANCINF& a) { a.usrTENDONDetail[1].sngqu += 1.0f; }},
      {"the anchor text", [](typANCINF& a) { a.usrTENDON[0].strAncName += "別"; }},
      {"the steel text", [](typANCINF& a) { a.usrTENDON[0].strStaName = "x"; }},
      {"the steel type", [](typANCINF& a) { a.usrTENDON[0].intStaNo = static_cast<int16_t>(a.usrTENDON[0].intStaNo ^ 1); }},
      {"the method", [](typANCINF& a) { a.usrTENDON[0].intMeCode = static_cast<int16_t>(a.usrTENDON[0].intMeCode + 1); }},
      {"the bond stress", [](typANCINF& a) { a.usrTENDON[1].sngStrsAdh[1] += 0.01f; }},
      {"the fixing", [](typANCINF& a) { a.usrTENDON[0].FixingIndex = static_cast<int16_t>(a.usrTENDON[0].FixingIndex + 1); }},
  };
  const auto cases = enginetest::DesignCases();
  size_t compared = 0, reused = 0;
  for (size_t i = 0; i < cases.size(); i += 3) {
    const auto& c = cases[i];
    morlak::CalcTables tables = morlak::g.tables;
    tables.limit.pusrM2.intReCal = c.reCal;
    for (const Change& ch : changes) {
      basCal::CalcLists lists;
      auto design = [&](const typANCINF& a, basCal::CalcLists& l, basCal::ICalcCatalogue* cat) {
        basCal::CalcContext ctx(a, tables, c.unit, true, l, cat);
        return basCal::DesignCase(ctx, basCal::DesignMode::Dialog);
      };
      design(c.a, lists, memory.get());
      typANCINF b = c.a;
      ch.apply(b);
      basCal::ICalcCatalogue* cat = ch.where == kSame ? memory.get() : other.get();
      if (ch.where == kOtherAfterSecondTendon) {
        typANCINF second = c.a;
        second.usrTENDON[0] = c.a.usrTENDON[1];
        second.usrTENDONDetail[0] = c.a.usrTENDONDetail[1];
        second.intTendonNum = 1;
        design(second, lists, cat);
      }
      basCal::CalcLists direct = lists;
      for (auto& e : direct.startEpochs) e = 0;
      const auto ko = design(b, lists, cat);
      const auto dout = design(b, direct, cat);
      for (size_t t = 0; t < lists.startEpochs.size(); ++t)
        reused += direct.startEpochs[t] != 0 && lists.rowStarts[t] == direct.rowStarts[t];
      ASSERT_EQ(ko.result, dout.result) << c.name << ", " << ch.what;
      ASSERT_EQ(ko.errorNumber, dout.errorNumber) << c.name << ", " << ch.what;
      ASSERT_EQ(ko.incomplete, dout.incomplete) << c.name << ", " << ch.what;
      ASSERT_TRUE(lists.usrCalRow == direct.usrCalRow) << c.name << ", " << ch.what;
      ASSERT_TRUE(lists.usrCalTen == direct.usrCalTen) << c.name << ", " << ch.what;
      ASSERT_EQ(lists.usrCalMst.size(), direct.usrCalMst.size()) << c.name << ", " << ch.what;
      ++compared;
    }
  }
  EXPECT_GE(compared, 2000u);
  EXPECT_GT(reused, 0u);
}

// A design told its starts are kept (the case before had the same tendon
// entries and details) takes them without comparing the entries again, but
// only under the method rows they were made with. The second design of each
// line gives what it gives on a copy of the lists that keeps no start: the
// next case of the same tendons, and the same on another catalogue (its
// method rows are read anew: a start whose method rows are gone is made
// again).
TEST_F(DesignRowsTest, KeptStartsOfTheCaseBeforeAreTheStartsADesignMakesAgain) {
  auto memory = basCal::MemoryCatalogue::LoadFromDatabases();
  auto other = basCal::MemoryCatalogue::LoadFromDatabases();
  ASSERT_TRUE(memory && other);
  const auto cases = enginetest::DesignCases();
  size_t compared = 0;
  for (size_t i = 0; i < cases.size(); i += 3) {
    const auto& c = cases[i];
    morlak::CalcTables tables = morlak::g.tables;
    tables.limit.pusrM2.intReCal = c.reCal;
    for (basCal::ICalcCatalogue* cat : {memory.get(), other.get()}) {
      basCal::CalcLists lists;
      auto design = [&](const typANCINF& a, basCal::CalcLists& l, basCal::ICalcCatalogue* on, bool kept) {
        basCal::CalcContext ctx(a, tables, c.unit, true, l, on);
        ctx.startsKept = kept;
        return basCal::DesignCase(ctx, basCal::DesignMode::Dialog);
      };
      ASSERT_GE(design(c.a, lists, memory.get(), false).result, 0) << c.name;
      // The next case of the automatic layout: another inclination and slip angle.
      typANCINF next = c.a;
      next.sngGIncLow = next.sngGIncUpp = static_cast<float>(next.sngGIncLow + 3);
      next.sngGrade = static_cast<float>(next.sngGrade + 2);
      basCal::CalcLists direct = lists;
      for (auto& e : direct.startEpochs) e = 0;
      const auto ko = design(next, lists, cat, true);
      const auto dout = design(next, direct, cat, false);
      const char* on = cat == memory.get() ? "the same catalogue" : "another catalogue";
      ASSERT_EQ(ko.result, dout.result) << c.name << ", " << on;
      ASSERT_EQ(ko.errorNumber, dout.errorNumber) << c.name << ", " << on;
      ASSERT_TRUE(lists.usrCalRow == direct.usrCalRow) << c.name << ", " << on;
      ASSERT_TRUE(lists.usrCalTen == direct.usrCalTen) << c.name << ", " << on;
      ASSERT_EQ(lists.usrCalMst.size(), direct.usrCalMst.size()) << c.name << ", " << on;
      ++compared;
    }
  }
  EXPECT_GE(compared, 60u);
}

// The hidden calculation keeps the starts of a caller's last case for its
// next, whose layout fields alone changed, only while that case's design
// was the last to write the lists: after a design of other tendons in
// between (the second tendon first), the next case's rows are those of the
// same case copied whole.
TEST_F(DesignRowsTest, AHiddenCaseKeepsTheStartsOnlyOfTheDesignThatWroteTheListsLast) {
  const auto cases = enginetest::DesignCases();
  size_t compared = 0;
  for (size_t i = 0; i < cases.size(); i += 3) {
    const auto& c = cases[i];
    if (c.a.intTendonNum < 2) continue;
    auto& st = morlak::g;
    st.pintUnit = c.unit;
    const int16_t reCal = st.tables.limit.pusrM2.intReCal;
    st.tables.limit.pusrM2.intReCal = c.reCal;
    for (const bool between : {false, true}) {
      const uint64_t caller = clsAnchor::NewCaseCaller();
      int16_t numType = 0, selType = 1;
      typANCINF a = c.a;
      if (anchor_.CheckAndExecCalcA(a, numType, selType, caller, false) != 0) break;
      if (between) {
        typANCINF swapped = c.a;
        std::swap(swapped.usrTENDON[0], swapped.usrTENDON[1]);
        std::swap(swapped.usrTENDONDetail[0], swapped.usrTENDONDetail[1]);
        basCal::CalcContext ctx(swapped, st.tables, st.pintUnit, true, basCal::g, basCal::g.catalogue);
        basCal::DesignCase(ctx, basCal::DesignMode::Dialog);
      }
      typANCINF next = c.a;
      next.sngGIncLow = next.sngGIncUpp = static_cast<float>(next.sngGIncLow + 3);
      next.sngGrade = static_cast<float>(next.sngGrade + 2);
      typANCINF b = next;
      ASSERT_EQ(anchor_.CheckAndExecCalcA(b, numType, selType, caller, true), 0) << c.name;
      const auto kept = anchor_.KekkaRows();
      const std::vector<TypKekka> got(kept.begin(), kept.end());
      typANCINF whole = next;
      ASSERT_EQ(anchor_.CheckAndExecCalcA(whole, numType, selType, clsAnchor::NewCaseCaller(), false), 0) << c.name;
      const auto fresh = anchor_.KekkaRows();
      ASSERT_TRUE(std::equal(got.begin(), got.end(), fresh.begin(), fresh.end()))
          << c.name << (between ? ", after a design in between" : "");
      ++compared;
    }
    st.tables.limit.pusrM2.intReCal = reCal;
  }
  EXPECT_GE(compared, 30u);
}

// A result record keeps its texts where they were made from the sources they
// would be made from now. After every design of the case set, in turn and
// each case also with another tension type, other effects (both, and each
// alone, and one changed from the design before while the other stays) and
// a tendon without its catalogue row, the component's records
// are those made afresh into empty records from the same design.
TEST_F(DesignRowsTest, RecordTextsKeptFromTheirSourcesAreTheTextsMadeAfresh) {
  const auto cases = enginetest::DesignCases();
  size_t compared = 0;
  auto design = [&](const enginetest::DesignCase& c, const typANCINF& a0, const char* what) {
    morlak::g.pintUnit = c.unit;
    typANCINF a = a0;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    std::vector<int16_t> order(basCal::g.usrCalRow.size());
    for (size_t r = 1; r <= order.size(); ++r)
      order[r - 1] = basCal::GetResultIndex(morlak::g.PosSortKey, static_cast<int16_t>(r));
    std::vector<TypKekka> fresh;
    std::vector<typ_Anc> joy;
    // As the hidden calculation made them (its drilling diameters are the
    // run's).
    morlak::g.pblnAutoCalc = true;
    basCal::MakeResultRecords(basCal::CurrentContext(), order, fresh, joy);
    morlak::g.pblnAutoCalc = false;
    ASSERT_EQ(morlak::g.usrKekka.size(), fresh.size()) << c.name << ", " << what;
    for (size_t i = 0; i < fresh.size(); ++i)
      ASSERT_EQ(Of(morlak::g.usrKekka[i]), Of(fresh[i])) << c.name << ", " << what << ", row " << i;
    ++compared;
  };
  for (const auto& c : cases) {
    design(c, c.a, "as it is");
    typANCINF b = c.a;
    b.bytTensType = static_cast<uint8_t>((b.bytTensType + 1) % 3);
    design(c, b, "another tension type");
    b = c.a;
    b.bytEffClamp = static_cast<uint8_t>(b.bytEffClamp ^ 1);
    b.bytEffPul = static_cast<uint8_t>(b.bytEffPul ^ 1);
    design(c, b, "other effects");
    b = c.a;
    b.bytEffClamp = static_cast<uint8_t>(b.bytEffClamp ^ 1);
    design(c, b, "the other clamping effect alone");
    b = c.a;
    b.bytEffPul = static_cast<uint8_t>(b.bytEffPul ^ 1);
    design(c, b, "the other pull-out effect alone");
    // From the design before, only the clamping effect changes.
    b.bytEffClamp = static_cast<uint8_t>(b.bytEffClamp ^ 1);
    design(c, b, "then the other clamping effect too");
    b = c.a;
    b.usrTENDON[0].intStaNo = static_cast<int16_t>((b.usrTENDON[0].intStaNo + 1) % 4);
    design(c, b, "the first tendon from another steel type");
    design(c, c.a, "as it is again");
  }
  // Rows re-selected outside a design name no catalogue rows for their
  // tendons: their texts are made again.
  EXPECT_GE(compared, 2500u);
}

// The records are made in one pass over the rows with the case's drilling
// worked out once. Over the case set, in the hidden calculation and in the
// dialog's run, each as it is and with a fixed drilling diameter in force,
// every quantity record is what the quantity record of its row alone is
// (from a blank record), and every result record's drilling diameter that
// of its row as the result table shows it.
TEST_F(DesignRowsTest, QuantityRecordsAreThoseOfEachRowOnItsOwn) {
  const auto cases = enginetest::DesignCases();
  auto& st = morlak::g;
  size_t rows = 0, fixed = 0, fromRow = 0;
  auto compare = [&](const enginetest::DesignCase& c, const char* what) {
    ASSERT_EQ(st.usrJoy.size(), basCal::g.usrCalRow.size() + 1) << c.name << ", " << what;
    ASSERT_EQ(st.usrKekka.size(), basCal::g.usrCalRow.size()) << c.name << ", " << what;
    const basCal::CalcContext ctx = basCal::CurrentContext();
    for (size_t r = 1; r <= st.usrKekka.size(); ++r) {
      const int16_t i = basCal::GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
      typ_Anc want{};
      int16_t drill = 0;
      if (i >= 0) {
        const auto& row = basCal::g.usrCalRow[static_cast<size_t>(i)];
        basCal::FillQuantityRecord(ctx, row, want);
        drill = basCal::DrillDiameterShown(basCal::g, st.usrAnc, st.pblnAutoCalc, row);
        (ancrules::DrillingInForce(st.usrAnc, st.pblnAutoCalc).type != 0 ? fixed : fromRow) += 1;
      }
      ASSERT_EQ(Of(st.usrJoy[r]), Of(want)) << c.name << ", " << what << ", row " << r;
      ASSERT_EQ(st.usrKekka[r - 1].sakukoukei, drill) << c.name << ", " << what << ", row " << r;
      ++rows;
    }
  };
  for (const auto& c : cases) {
    st.pintUnit = c.unit;
    typANCINF fixedDrill = c.a;
    fixedDrill.intASakukouType = 1;
    fixedDrill.intASakukou = 146;
    fixedDrill.intGSakukouType = fixedDrill.intHSakukouType = 1;
    fixedDrill.intGSakukou = fixedDrill.intHSakukou = 115;
    for (const auto& [a0, what] : {std::pair{&c.a, "as it is"}, std::pair{static_cast<const typANCINF*>(&fixedDrill), "fixed drilling"}}) {
      typANCINF a = *a0;
      int16_t numType = 0, selType = 1;
      anchor_.ExecCalcA(a, numType, selType);
      // The hidden calculation's drilling is the automatic layout's.
      st.pblnAutoCalc = true;
      compare(c, what);
      st.pblnAutoCalc = false;
      anchor_.ExecCalcAEnd();
      if (!c.dialog) continue;
      cdlgResultCore core;
      st.usrAnc = *a0;
      st.PosSortKey = 1;
      if (core.subCalc() > 0) compare(c, what);
      st.PosSortKey = 0;
    }
  }
  EXPECT_GE(rows, 2000u);
  EXPECT_GT(fixed, 500u);
  EXPECT_GT(fromRow, 500u);
}

// A quantity record starts from the one last made for its row where its
// tendon's fields come from the same sources. After every design of the case
// set, in turn and each case also with another nut type, another binding
// and then as it was, every quantity record is still the one
// its row makes from a blank record; the nut type and the binding do change
// records of the same tendon rows (the key must hold them).
TEST_F(DesignRowsTest, QuantityRecordsStartFromTheLastOnlyForTheSameSources) {
  const auto cases = enginetest::DesignCases();
  auto& st = morlak::g;
  size_t rows = 0, changed = 0;
  std::vector<typ_Anc> before;
  auto design = [&](const enginetest::DesignCase& c, const typANCINF& a0, const char* what) {
    st.pintUnit = c.unit;
    typANCINF a = a0;
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    ASSERT_EQ(st.usrJoy.size(), basCal::g.usrCalRow.size() + 1) << c.name << ", " << what;
    st.pblnAutoCalc = true;  // the drilling of the hidden calculation
    const basCal::CalcContext ctx = basCal::CurrentContext();
    for (size_t r = 1; r < st.usrJoy.size(); ++r) {
      const int16_t i = basCal::GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
      typ_Anc want{};
      if (i >= 0) basCal::FillQuantityRecord(ctx, basCal::g.usrCalRow[static_cast<size_t>(i)], want);
      ASSERT_EQ(Of(st.usrJoy[r]), Of(want)) << c.name << ", " << what << ", row " << r;
      if (r < before.size() && before[r].TDCODENUM == want.TDCODENUM && before[r].TDSTCODE == want.TDSTCODE &&
          before[r].Int_Stdd2 == want.Int_Stdd2 &&
          (before[r].lng_OPCLen != want.lng_OPCLen || before[r].Sgl_MansL != want.Sgl_MansL ||
           before[r].byt_BindType != want.byt_BindType))
        ++changed;
      ++rows;
    }
    st.pblnAutoCalc = false;
    before = st.usrJoy;
  };
  for (const auto& c : cases) {
    design(c, c.a, "as it is");
    typANCINF b = c.a;
    b.bytNType = static_cast<uint8_t>((b.bytNType + 1) % 3);
    design(c, b, "another nut type");
    b = c.a;
    b.bytBindType = static_cast<uint8_t>(b.bytBindType ^ 1);
    design(c, b, "another binding");
    design(c, c.a, "as it is again");
    anchor_.ExecCalcAEnd();
  }
  EXPECT_GE(rows, 2000u);
  EXPECT_GT(changed, 100u);
}

// The records keep roundings from one design to the next in each thread.
// Every case designed first, and second after the case before it, in a
// thread of its own (nothing kept yet) gives the rows, records and cells it
// gives in a thread that designed the whole set before it.
TEST_F(DesignRowsTest, RecordsOfAThreadsFirstDesignsAreThoseOfLaterOnes) {
  const auto cases = enginetest::DesignCases();
  for (const auto& c : cases) Run(c);
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string first, second;
    std::thread([&] {
      first = Run(cases[i]);
      if (i + 1 < cases.size()) second = Run(cases[i + 1]);
    }).join();
    ASSERT_EQ(first, Run(cases[i])) << cases[i].name;
    if (i + 1 < cases.size()) {
      ASSERT_EQ(second, Run(cases[i + 1])) << cases[i + 1].name << " after " << cases[i].name;
    }
  }
}

// A quantity record is written whole over whatever its place held: with
// every field of the kept records set to a value no design writes before
// each design, every record is still the one its row makes from a blank
// record (and the first one, and those of rows without a calculation row,
// blank).
TEST_F(DesignRowsTest, QuantityRecordsKeepNothingOfWhatTheirPlacesHeld) {
  const auto cases = enginetest::DesignCases();
  auto& st = morlak::g;
  typ_Anc marked;
  auto* bytes = reinterpret_cast<unsigned char*>(&marked);
  for (size_t i = 0; i < sizeof marked; ++i) bytes[i] = 0x41;  // every field nonzero and finite
  size_t rows = 0;
  for (const auto& c : cases) {
    st.pintUnit = c.unit;
    typANCINF a = c.a;
    int16_t numType = 0, selType = 1;
    st.usrJoy.assign(st.usrJoy.size() + 40, marked);
    anchor_.ExecCalcA(a, numType, selType);
    ASSERT_EQ(st.usrJoy.size(), basCal::g.usrCalRow.size() + 1) << c.name;
    ASSERT_EQ(Of(st.usrJoy[0]), Of(typ_Anc{})) << c.name;
    st.pblnAutoCalc = true;  // the drilling of the hidden calculation
    const basCal::CalcContext ctx = basCal::CurrentContext();
    for (size_t r = 1; r < st.usrJoy.size(); ++r) {
      const int16_t i = basCal::GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
      typ_Anc want{};
      if (i >= 0) basCal::FillQuantityRecord(ctx, basCal::g.usrCalRow[static_cast<size_t>(i)], want);
      ASSERT_EQ(Of(st.usrJoy[r]), Of(want)) << c.name << ", row " << r;
      ++rows;
    }
    st.pblnAutoCalc = false;
    anchor_.ExecCalcAEnd();
  }
  EXPECT_GE(rows, 1000u);
}

// A result record and its quantity record start from those last made for
// their place only while the row's method row and steel type are those they
// were made with too. One tendon row, copied from one catalogue row, under
// steel types and method rows whose entries name other plates, nuts and
// titles: each step changes one of them alone, and each record follows it.
TEST(ResultRecordsKept, AnotherMethodRowOrSteelTypeOfTheSameTendonIsMadeAgain) {
  basDB_TMST::typTMSTREC m0;
  m0.MT_MENAME = "工法A";
  m0.MT_STANUM = 2;
  m0.MT_STA[0].MT_STATITL = "題0";
  m0.MT_STA[0].MT_PLATENO = 1;
  m0.MT_STA[0].MT_NUTNO = 2;
  m0.MT_STA[1].MT_STATITL = "題1";
  m0.MT_STA[1].MT_PLATENO = 3;
  m0.MT_STA[1].MT_NUTNO = 4;
  basDB_TMST::typTMSTREC m1 = m0;
  m1.MT_MENAME = "工法B";
  m1.MT_STA[1].MT_STATITL = "題B";
  m1.MT_STA[1].MT_PLATENO = 5;
  m1.MT_STA[1].MT_NUTNO = 6;
  basDB_TENDON::typTENDONREC ten;
  ten.strTdName = "T1";
  for (size_t i = 0; i < ten.usrTdPlate.size(); ++i) {
    ten.usrTdPlate[i].intTdPltThk = static_cast<int16_t>(10 * (i + 1));
    ten.usrTdPlate[i].sngTdNut = static_cast<float>(100 * (i + 1));
  }
  const basDB_TENDON::typTENDONREC catalogueRow = ten;
  basCal::CalcLists L;
  L.usrCalMst = {m0, m1};
  L.usrCalTen = {ten};
  L.tenFrom = {&catalogueRow};
  L.tenLive = 1;
  L.tenStamp = 7;
  L.mstEpoch = 9;
  L.usrCalRow.resize(1);
  L.usrCalRow[0].intTenIdx = 0;
  const typANCINF a{};
  const morlak::CalcTables tables{};
  const basCal::CalcContext c(a, tables, 1, false, L, nullptr);
  std::vector<TypKekka> kekka;
  std::vector<typ_Anc> joy;
  std::vector<morlak::RecordTextsFrom> from;
  // Plate n and nut n of the entry are the tendon's plate row n: 10 (n + 1)
  // mm thick, nut 100 (n + 1).
  const struct {
    int16_t mst, base, sta;
    float plate, nut;
    const char *title, *method, *kouzai;
  } steps[] = {
      {0, 0, 0, 20, 300, "題0", "工法A", "工法A"}, {0, 0, 1, 40, 500, "題1", "工法A", "工法A"},
      {1, 0, 1, 60, 700, "題B", "工法B", "工法A"}, {1, 1, 1, 60, 700, "題B", "工法B", "工法B"},
      {0, 0, 1, 40, 500, "題1", "工法A", "工法A"}, {0, 0, 0, 20, 300, "題0", "工法A", "工法A"},
  };
  for (const auto& s : steps) {
    auto& row = L.usrCalRow[0];
    row.intMstIdx = s.mst;
    row.intMstBase = s.base;
    row.usrTen.intStaNo = s.sta;
    basCal::MakeResultRecords(c, {0}, kekka, joy, &from);
    ASSERT_EQ(joy.size(), 2u);
    const std::string at = std::to_string(s.mst) + " " + std::to_string(s.base) + " " + std::to_string(s.sta);
    EXPECT_EQ(joy[1].Sgl_PlateThick, s.plate) << at;
    EXPECT_EQ(joy[1].sgl_Nut, s.nut) << at;
    EXPECT_EQ(kekka[0].Syubetu, s.title) << at;
    EXPECT_EQ(kekka[0].strAncMethod, s.method) << at;
    EXPECT_EQ(kekka[0].strKouzaiSyubetu, s.kouzai) << at;
    EXPECT_EQ(kekka[0].Tendon, "T1");
  }
}
