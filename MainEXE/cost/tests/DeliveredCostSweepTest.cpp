// Every tendon of the delivered catalogue, handed to the cost component as
// the main program hands a designed anchor, is estimated on the delivered
// labour-rate and unit-price files under every rate standard its method
// allows, on one small fixed case each; so is every reaction-body product
// and grade the results offer, and maintenance. No amount may be left not
// set. What the sweeps met is the coverage table data/COST-COVERAGE.md.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MainEXE/cost/bas_Gaisan.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/anchor/tests/CostCase.h"
#include "cost/anchor/tests/MaintCase.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/db/db.h"
#include "platform/sheet/SheetFile.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using basMath::kNL;
using basMath::kNS;

struct Tendon {
  int16_t code, me, st, num;
  std::string name;
  int16_t man[2], fix[2], rng[2], saku1;
  float sslShiatu, rsiDt, rsiMans, kusabi;
};

std::vector<Tendon> DeliveredTendons(const std::string& mdb) {
  db::Connection conn;
  conn.Open(mdb, db::OpenOptions{.readOnly = true});
  db::Recordset rs;
  rs.Open(conn, "SELECT * FROM TENDON ORDER BY TD_CODE, TD_MECODE, TD_STCODE, TD_NUM");
  std::vector<Tendon> out;
  // An empty column reads as 0, as the design reads it.
  auto i16 = [&](const std::string& n) { return rs.Fields(n).IsNull() ? int16_t{0} : rs.Fields(n).AsInt16(); };
  auto sgl = [&](const std::string& n) {
    return rs.Fields(n).IsNull() ? 0.0f : static_cast<float>(rs.Fields(n).AsDouble());
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    Tendon t{};
    t.code = i16("TD_CODE");
    t.me = i16("TD_MECODE");
    t.st = i16("TD_STCODE");
    t.num = i16("TD_NUM");
    t.name = rs.Fields("TD_NAME").AsString();
    for (int k = 0; k < 2; ++k) {
      const std::string n = std::to_string(k + 1);
      t.man[k] = i16("TD_MAN" + n);
      t.fix[k] = i16("TD_FIX" + n);
      t.rng[k] = i16("TD_RNG" + n);
    }
    t.saku1 = i16("TD_SAKU1");
    t.sslShiatu = sgl("TD_SSL_Shiatutai");
    t.rsiDt = sgl("TD_RSI_dt");
    t.rsiMans = sgl("TD_RSI_Mansyon");
    t.kusabi = sgl("TD_Kusabi_SentanLen");
    out.push_back(t);
  }
  return out;
}

// The anchor as the design hands it over: 300 kN, drilled at the tendon's
// catalogue diameter, anchorage 4 m, free length 6 m, closure 1.5 m.
typ_Anc DesignedAnchor(const Tendon& t) {
  typ_Anc a{};
  a.TDCODENUM = t.code;
  a.TDMECODENUM = t.me;
  a.TDSTCODE = t.st;
  a.Int_Stdd1 = static_cast<int16_t>(t.st + 1);
  a.Int_Stdd2 = static_cast<int16_t>(t.num + 1);
  a.Int_StepNumAnc = 1;
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Sgl_FixL = 4;
  a.Sgl_FreeL = 6;
  a.Byt_PullType = 1;
  a.Int_DigFAI = t.saku1 > 0 ? t.saku1 : 135;
  a.Sgl_RestL = 1000;
  a.intTdPltLeg = 250;
  a.Sgl_PlateThick = 25;
  const int k = t.code == 2 && t.st >= 2 ? 1 : 0;
  a.Sgl_MansL = t.man[k];
  a.Sgl_TeiL = t.fix[k];
  a.sgl_RingL = t.rng[k];
  a.sngHeisoku = 1.5f;
  a.sngSSLShiatu = t.sslShiatu;
  a.sglInjectionKei = t.rsiDt;
  a.sglRSITauR = 1.2f;
  a.sglRSIMansL = t.rsiMans;
  a.KUSABI_SentanLen = t.kusabi / 1000.0f;
  a.KUSABI_la = 3;
  return a;
}

struct Gap {
  std::string where, what;
};

// What the sweeps estimated, for the coverage table.
struct Coverage {
  struct Steel {
    std::string method, steel, first, last;
    int product = 0, grades = 0, priced = 0;
    std::set<std::string> keys;
    std::set<int> standards;
  };
  std::map<std::tuple<int, int, int>, Steel> steels;  // by method code, maker code, steel type
  struct Body {
    std::string name;
    int code = 0, grades = 0, priced = 0;
  };
  std::map<int, Body> bodies;  // by product number
  int maintenance = 0, maintenancePriced = 0;
  std::map<int, std::set<std::string>> readBy;  // price code -> estimates whose lines it priced
  struct Block {
    std::set<std::string> readBy;
    int estimates = 0, priced = 0;
  };
  std::map<std::string, Block> blocks;  // labour-rate block -> the estimates that read it
  void NoteBlock(const std::string& block, const std::string& by, bool priced) {
    Block& b = blocks[block];
    b.readBy.insert(by);
    ++b.estimates;
    if (priced) ++b.priced;
  }
};

Coverage& Cov() {
  static Coverage c;
  return c;
}

// The delivered unit-price file as its text source holds it: rows by table.
struct PriceSource {
  struct Row {
    std::vector<std::string> v;
  };
  std::map<std::string, std::vector<Row>> tables;
  explicit PriceSource(const std::string& text) {
    std::istringstream in(text);
    std::string line, table;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      if (line[0] == '[') {
        table = line;
        continue;
      }
      Row r;
      std::string cell;
      bool quoted = false;
      for (char ch : line) {
        if (ch == '"') quoted = !quoted;
        else if (ch == ',' && !quoted) {
          r.v.push_back(vb::Trim(cell));
          cell.clear();
        } else cell += ch;
      }
      r.v.push_back(vb::Trim(cell));
      tables[table].push_back(r);
    }
  }
  int Count(const std::string& table, int code) const {
    int n = 0;
    auto it = tables.find(table);
    if (it == tables.end()) return 0;
    for (const Row& r : it->second) {
      // Table 6 rows start with the common flag's partner order: code first.
      if (!r.v.empty() && r.v[0] == std::to_string(code)) ++n;
    }
    return n;
  }
};

// The price codes whose rows a line shows: a machine by its class name and
// size, a labour or wear row by its part name.
struct CodeIndex {
  std::map<std::string, int> kindLine;
  std::set<std::pair<std::string, std::string>> machines;
  std::map<std::string, int> parts;
  explicit CodeIndex(const PriceSource& src) {
    for (const PriceSource::Row& r : src.tables.at("[Kind]"))
      if (r.v.size() >= 3) kindLine[r.v[2]] = std::stoi(r.v[0]);
    for (const PriceSource::Row& r : src.tables.at("[Stdd]"))
      if (r.v.size() >= 5) machines.insert({r.v[0], r.v[4]});
    for (const PriceSource::Row& r : src.tables.at("[Parts]"))
      if (r.v.size() >= 4 && (r.v[0] == "28" || r.v[0] == "29")) parts[r.v[3]] = std::stoi(r.v[0]);
  }
  void Note(const clsAmountCol& col, const std::string& estimate) const {
    for (const AmountPtr& l : col.Lines()) {
      if (l->ItemKind() != 3) continue;
      auto k = kindLine.find(l->strName);
      if (k != kindLine.end() && machines.count({std::to_string(k->second), l->strKikaku}))
        Cov().readBy[k->second].insert(estimate);
      auto p = parts.find(l->strName);
      if (p != parts.end()) Cov().readBy[p->second].insert(estimate);
    }
  }
};

const PriceSource& Source() {
  static const PriceSource s(testsupport::ReadAll(testsupport::SourceDir() / "data/program/Sorvant/Default/Tanka.t180.txt"));
  return s;
}
const CodeIndex& Codes() {
  static const CodeIndex c(Source());
  return c;
}

// Method and steel-type names of the delivered method master.
std::map<std::pair<int, int>, std::pair<std::string, std::vector<std::string>>> DeliveredMethods(const std::string& mdb) {
  db::Connection conn;
  conn.Open(mdb, db::OpenOptions{.readOnly = true});
  db::Recordset rs;
  rs.Open(conn, "SELECT * FROM TMST");
  std::map<std::pair<int, int>, std::pair<std::string, std::vector<std::string>>> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    auto text = [&](const std::string& n) { return rs.Fields(n).IsNull() ? std::string() : rs.Fields(n).AsString(); };
    auto& m = out[{rs.Fields("MT_CODE").AsInt16(), rs.Fields("MT_MECODE").AsInt16()}];
    m.first = text("MT_MENAME");
    for (int k = 1; k <= 7; ++k) m.second.push_back(text("MT_STANAME" + std::to_string(k)));
  }
  return out;
}

class DeliveredCostSweep : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  typCOND_CHOICE choice{};

  void SetUp() override {
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
    clsFrmSet().DataInit(choice);
    choice.IsIsetu = 1;
    choice.IsetuEntyou = 10;
    choice.IsAshiba = 1;
    choice.AshibaHaba = 4.5;
  }
  // Each sweep checks its estimates and notes what it met in Cov().
  void SweepAnchors();
  void SweepMaintenance();
  void SweepBodies();
};

// An amount shown as not available, or a quantity that cannot be one.
bool NotSet(const clsAmount& l) {
  if (l.lngKingaku == kNL) return true;
  if (l.strName.rfind("      ", 0) == 0) return false;  // a total ("合　計", "(計)") carries no quantity
  return l.sglSuryo == kNS || l.sglSuryo < 0;
}

void DeliveredCostSweep::SweepAnchors() {
  const std::vector<Tendon> tendons =
      DeliveredTendons((folder.Path() / "KorvelData/AncDB00/dbTENDON.mdb").string());
  ASSERT_GT(tendons.size(), 250u);
  const auto methods = DeliveredMethods((folder.Path() / "KorvelData/AncDB00/dbTMST.mdb").string());
  std::vector<Gap> gaps;
  int estimates = 0;
  std::set<int> products;
  clsEstyCalc calc;
  for (const Tendon& t : tendons) {
    const typ_Anc a = DesignedAnchor(t);
    typCOND_ANC c{};
    bas_Gaisan::ConvAncToCondAnc(a, c, 1, 0, 2);
    if (c.intNo < 0 || c.intStdd1 < 0) continue;  // a method the cost component does not price
    products.insert(c.intNo);
    Coverage::Steel& cov = Cov().steels[{t.code, t.me, t.st}];
    const auto m = methods.find({t.code, t.me});
    if (cov.grades == 0) {
      cov.method = std::to_string(t.code) + "-" + std::to_string(t.me) + " " + (m != methods.end() ? m->second.first : "");
      cov.steel = m != methods.end() && t.st < 7 ? m->second.second[static_cast<size_t>(t.st)] : "";
      cov.first = t.name;
      cov.product = c.intNo;
    }
    cov.last = t.name;
    ++cov.grades;
    cov.keys.insert(std::to_string(c.intStdd1) + "-" + std::to_string(c.intStdd2));
    bool complete = true;
    c.sglFrameThick = 0.3f;
    c.sglFreeL = kNS;
    c.usrDigL.sglLength.fill(kNS);
    c.usrDigL.sglLength[3] = 4;
    c.usrDigL.sglLength[5] = 6;
    c.usrComm.bytIsWork = 1;
    c.usrComm.sglAncNum = 5;
    c.usrComm.sglHorzSpace = 2;
    c.usrComm.sglTd = {30, 300};
    c.usrComm.intSekouDan = 2;
    c.AshibaArea = 6;
    for (uint8_t method : {uint8_t{0}, uint8_t{1}}) {
      typCOND_CHOICE ch = choice;
      ch.bytMethodANC = method;
      typCOND_COMM comm{};
      comm.bytSI = 1;
      comm.intStepNumAnc = 1;
      std::vector<typCOND_ANC> anc{typCOND_ANC{}, c};
      std::vector<typCOND_FRAME> frame;
      const typESTY_RESULT r = calc.Keisan(ch, comm, anc, frame, 1);
      ++estimates;
      std::ostringstream where;
      where << t.name << " (" << t.code << "/" << t.me << "/" << t.st << "/" << t.num << ", product " << c.intNo
            << " " << c.intStdd1 << "-" << c.intStdd2 << ", standard " << int(r.bytEstyKind) << ")";
      const size_t before = gaps.size();
      cov.standards.insert(r.bytEstyKind);
      if (!calc.LoadError().empty()) gaps.push_back({where.str(), calc.LoadError()});
      if (r.bytEstyKind == 2) {
        // The anchor association's standard has no work items: the step
        // stays empty whatever the files hold (not a missing row).
        for (const AmountPtr& l : calc.GetSorvantAmtCol()->Lines())
          if (l->intStepCode != 0) gaps.push_back({where.str(), "a line under standard 2: " + l->strName});
        continue;
      }
      for (const AmountPtr& l : calc.GetSorvantAmtCol()->Lines())
        if (NotSet(*l)) gaps.push_back({where.str(), l->strName + " [" + std::to_string(l->ItemKind()) + "]"});
      if (!calc.DataProblems().empty()) gaps.push_back({where.str(), calc.DataProblems()});
      if (r.lngSumAnc == kNL || r.lngSumAnc <= 0) gaps.push_back({where.str(), "total"});
      // The cost report's subtitle names the method that was designed (the
      // NM report prints a subtitle of its own).
      if (r.bytEstyKind != 3 && m != methods.end() && basSorvant::ReportSubtitle().rfind(m->second.first, 0) != 0)
        gaps.push_back({where.str(), "subtitle " + basSorvant::ReportSubtitle() + " for " + m->second.first});
      if (gaps.size() != before) complete = false;
      const std::string estimate = "アンカー工(基準" + std::to_string(r.bytEstyKind) + ")";
      Cov().NoteBlock("Anc" + std::to_string(r.bytEstyKind), estimate, gaps.size() == before);
      Cov().readBy[c.intNo].insert(estimate);
      Codes().Note(*calc.GetSorvantAmtCol(), estimate);
      if (method == 0 && r.bytEstyKind != 1) break;  // the method's own standard only
    }
    if (complete) ++cov.priced;
  }
  std::map<std::string, std::set<std::string>> byPlace;
  for (const Gap& g : gaps) byPlace[g.where].insert(g.what);
  std::set<std::string> places;
  std::ostringstream msg;
  for (const auto& [p, w] : byPlace) {
    places.insert(p);
    msg << p << ":";
    for (const std::string& x : w) msg << " " << x << ";";
    msg << "\n";
  }
  EXPECT_TRUE(gaps.empty()) << estimates << " estimates, " << places.size() << " with gaps\n" << msg.str();
  // Every product the main program maps a delivered method onto.
  EXPECT_EQ(products, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 55, 56, 59, 63, 64, 70, 71, 77, 78, 84, 85, 86,
                                     88, 89}));
}

// Maintenance of 40 anchors under every design-force class and both
// anchorage types: lift-off by rate, re-tensioning by number.
void DeliveredCostSweep::SweepMaintenance() {
  clsEstyCalc calc;
  std::ostringstream msg;
  for (float td : {300.0f, 1000.0f, 1800.0f, 2500.0f}) {
    for (int16_t anchorage : {int16_t{0}, int16_t{1}}) {
      typCOND_CHOICE ch = choice;
      ch.IsIjikanri = 1;
      typCOND_COMM comm{};
      std::vector<typCOND_ANC> anc(2);
      costcase::MaintCase::Set(ch, comm, anc, 1);  // the hand-worked case

      comm.Td = td;
      comm.LiftoffTeityakuType = comm.FixingTeityakuType = anchorage;
      const typESTY_RESULT r = calc.Keisan3(ch, comm, anc, 1);
      const size_t before = msg.str().size();
      for (const AmountPtr& l : calc.GetIjikanriEstyAmtCol()->Lines())
        if (NotSet(*l)) msg << td << " kN, anchorage " << anchorage << ": " << l->strName << "\n";
      if (r.lngSumIjikanri == kNL || r.lngSumIjikanri <= 0) msg << td << " kN, anchorage " << anchorage << ": total\n";
      if (!calc.DataProblems().empty()) msg << td << " kN, anchorage " << anchorage << ": " << calc.DataProblems() << "\n";
      ++Cov().maintenance;
      if (msg.str().size() == before) ++Cov().maintenancePriced;
      Cov().NoteBlock("Iji", "維持管理工", msg.str().size() == before);
      Codes().Note(*calc.GetIjikanriEstyAmtCol(), "維持管理工");
    }
  }
  EXPECT_EQ(msg.str(), "");
}

// The grades the reaction-body results hand to the estimate, product by
// product: (grade 1, the rows of grade 2; 0 for a product priced without
// them). The pressure plates' series and rows are the blocks of their size
// tables in HanData; the PC frame, PUC plate and fit frame take the size
// column into grade 1.
struct FrameGrades {
  int16_t no;
  int16_t code;  // the price code of the product
  const char* name;
  std::vector<std::pair<int16_t, int16_t>> grades;  // (grade 1, rows)
  const char* sizes = nullptr;  // the size table of HanData whose rows the grades are, in order
};

std::vector<FrameGrades> OfferedFrameGrades() {
  auto puc = [] {
    std::vector<std::pair<int16_t, int16_t>> g;
    for (int16_t k = 1; k <= 18; ++k) g.push_back({k, int16_t((k - 1) % 9 < 3 ? 8 : 5)});
    return g;
  };
  return {
      {1, 19, "現場打ち", {{1, 0}}},
      {2, 20, "吹付枠", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {3, 19, "十字ブロック", {{1, 0}}},
      {4, 19, "平板ブロック", {{1, 0}}},
      {5, 19, "連続板", {{1, 0}}},
      {6, 58, "PCフレーム", {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}}},
      {7, 22, "PUC受圧板", puc()},
      {8, 23, "フィットフレーム", {{1, 4}, {2, 4}, {3, 5}, {4, 5}}},
      {11, 26, "FFU受圧板", {{1, 74}, {2, 7}}, "NijiFFU.dat"},
      {12, 27, "ZIVOV", {{1, 0}, {2, 0}, {3, 0}}},
      {13, 57, "スーパーメタルフレーム", {{1, 13}, {2, 12}, {3, 30}, {4, 10}}, "NijiKTB.dat"},
      {15, 65, "ACRフレーム", {{1, 13}, {2, 13}}, "NijiACR.dat"},
      {16, 66, "GET受圧板", {{1, 4}}, "NijiGET.dat"},
      {17, 67, "コアラ受圧板", {{1, 6}, {2, 6}, {3, 6}}, "NijiKAL.dat"},
      {18, 68, "RCクロアブロック", {{1, 18}, {2, 12}}, "NijiRCC.dat"},
      {19, 69, "KIT受圧板", {{1, 36}, {2, 42}}, "NijiKIT.dat"},
      {20, 75, "D&S円形受圧板", {{1, 12}, {2, 11}}, "NijiDSC.dat"},
      {21, 76, "アンカーパネル", {{1, 39}}, "NijiAPL.dat"},
      {22, 90, "AS鋼製受圧板", {{1, 21}}, "NijiAS.dat"},
      {23, 91, "ASRC受圧板", {{1, 7}, {2, 9}}, "NijiASRC.dat"},
      {24, 92, "ESCON受圧板", {{1, 15}, {2, 15}}, "NijiESCON.dat"},
      {25, 93, "ユニバーサルボード", {{1, 0}}},
  };
}

// A small body of each kind: four bodies of a 2.0 x 2.0 m plate (or frame
// cell of spans 2.0 and 2.5 m, members 0.3 x 0.3 m), 300 kN, no backfill.
typCOND_FRAME SmallBody(int16_t no, int16_t s1, int16_t s2) {
  typCOND_FRAME f;
  f.intNo = no;
  f.intStdd1 = s1;
  f.intStdd2 = s2;
  f.sglColNum = 2;
  typFRAME_SIZE& m = f.usrMainSize;
  m.intSpanNum = 1;
  m.sglSpanL1 = 2.0f;
  m.sglSpanL2 = 2.5f;
  m.sglTopHari1 = m.sglTopHari2 = m.sglBtmHari1 = m.sglBtmHari2 = 0.6f;
  m.sglWidth = m.sglHeight = 0.3f;
  m.sglVert = m.sglHorz = 2.0f;
  m.sglBP_t = 0.019f;
  if (no == 12) m.sglHorz = 0.5f;  // ZIVOV: the base plate BP50
  m.intZIVOVTekkin = 8;
  f.usrChildSize.sglWidth = f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.5f;
  f.usrComm.bytIsWork = 1;
  f.usrComm.sglAncNum = 4;
  f.usrComm.sglTd = {30, 300};
  f.sngPlateW = 0.3f;
  f.sngKoalaKimenMenseki = 4;
  f.sngSheetMenseki = 4;
  f.IsAPLSheetEsty = -1;
  f.ZIVOV_c = 0.1;
  for (size_t i = 1; i <= 5; ++i) f.UragomeSize[i] = f.UragomeTanka[i] = INT32_MIN;
  return f;
}

// The plate's sizes of a row of its size table as the results hand them
// over (cm to m).
void TakeSizes(typCOND_FRAME& body, const sheet::Sheet& table, int32_t row) {
  body.usrMainSize.sglVert = static_cast<float>(vb::Val(table.GetText(3, row)) / 100);
  body.usrMainSize.sglHorz = static_cast<float>(vb::Val(table.GetText(4, row)) / 100);
  body.usrMainSize.sglHeight = static_cast<float>(vb::Val(table.GetText(6, row)) / 100);
}

// One reaction-body step, SI units, through the whole estimate.
typESTY_RESULT EstimateBody(clsEstyCalc& calc, typCOND_CHOICE& choice, const typCOND_FRAME& body) {
  typCOND_COMM comm{};
  comm.bytSI = 1;
  comm.bytBroadKind = 1;
  comm.intStepNumFrame = 1;
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame{typCOND_FRAME{}, body};
  return calc.Keisan(choice, comm, anc, frame, 1);
}

void DeliveredCostSweep::SweepBodies() {
  clsEstyCalc calc;
  std::map<std::string, std::set<std::string>> gaps;
  int estimates = 0;
  for (const FrameGrades& p : OfferedFrameGrades()) {
    sheet::Sheet table;
    if (p.sizes) table = sheet::ReadSheetFile((folder.Path() / "HanData" / p.sizes).string());
    int32_t tableRow = 0;
    for (const auto& [s1, rows] : p.grades)
      for (int16_t r = rows ? 1 : 0; r <= rows; ++r) {
        typCOND_FRAME body = SmallBody(p.no, s1, r);
        if (p.sizes) {
          ++tableRow;
          ASSERT_LE(tableRow, table.MaxRows()) << p.sizes;
          TakeSizes(body, table, tableRow);
        }
        const typESTY_RESULT res = EstimateBody(calc, choice, body);
        ++estimates;
        const std::string where = std::string(p.name) + " " + std::to_string(s1) + "-" + std::to_string(r);
        const size_t before = gaps.size();
        if (!calc.LoadError().empty()) gaps[where].insert(calc.LoadError());
        for (const AmountPtr& l : calc.GetFrameEstyAmtCol()->Lines())
          if (NotSet(*l)) gaps[where].insert(l->strName);
        if (res.lngSumFrame == kNL || res.lngSumFrame <= 0) gaps[where].insert("total");
        if (!calc.DataProblems().empty()) gaps[where].insert(calc.DataProblems());
        char block[16];
        std::snprintf(block, sizeof block, "Frame%02d", static_cast<int>(res.bytEstyKind));
        Cov().NoteBlock(block, p.name, gaps.size() == before);
        Coverage::Body& cov = Cov().bodies[p.no];
        cov.name = p.name;
        cov.code = p.code;
        ++cov.grades;
        if (gaps.size() == before) ++cov.priced;
        Cov().readBy[p.code].insert("反力体工");
        Codes().Note(*calc.GetFrameEstyAmtCol(), "反力体工");
      }
    if (p.sizes) { EXPECT_EQ(tableRow, table.MaxRows()) << p.sizes << ": every row of the size table"; }
  }
  std::ostringstream msg;
  for (const auto& [w, what] : gaps) {
    msg << w << ":";
    for (const std::string& x : what) msg << " " << x << ";";
    msg << "\n";
  }
  EXPECT_TRUE(gaps.empty()) << estimates << " estimates, " << gaps.size() << " with gaps\n" << msg.str();
}

TEST_F(DeliveredCostSweep, EveryTendonUnderEveryStandard) { SweepAnchors(); }
TEST_F(DeliveredCostSweep, MaintenanceUnderEveryForceClassAndAnchorage) { SweepMaintenance(); }
TEST_F(DeliveredCostSweep, EveryReactionBodyProductAndGrade) { SweepBodies(); }

// A grade row the catalogue hands no tendon over for (KTB6-10, the fifth row of
// 15.2 mm strand that the material editor's columns asked for) is priced like
// the others: its prices are the first grade's x (1 + 0.25 x 4) x 1.4 = 2.8.
TEST_F(DeliveredCostSweep, AGradeOnlyTheEditorsShowIsPriced) {
  costcase::Case k(1);
  typCOND_ANC& c = k.anc[1];
  c.intNo = 4;
  c.intStdd1 = 2;
  c.intStdd2 = 5;
  c.TeityakuMethod = 1;  // wedge-nut: the anti-corrosion material is s(2)
  std::vector<typCOND_FRAME> frame;
  clsEstyCalc calc;
  const typESTY_RESULT r = calc.Keisan(choice, k.comm, k.anc, frame, 1);
  ASSERT_TRUE(calc.LoadError().empty()) << calc.LoadError();
  EXPECT_NE(r.lngSumAnc, kNL);
  // Per anchor: 1.2 kg of anti-corrosion at 1,600 x 2.8 = 4,480 yen is 5,376 yen;
  // 0.5 kg of filler at 4,480 yen is 2,240 yen.
  struct Want {
    const char* name;
    float qty;
    int32_t price, amount;
  } wants[] = {{"防錆材", 1.2f, 4480, 5376}, {"充填材", 0.5f, 4480, 2240}};
  for (const Want& w : wants) {
    int found = 0;
    for (const AmountPtr& l : calc.GetSorvantAmtCol()->Lines()) {
      if (l->strName != w.name) continue;
      ++found;
      EXPECT_FLOAT_EQ(l->sglSuryo, w.qty) << w.name;
      EXPECT_EQ(l->lngTanka, w.price) << w.name;
      EXPECT_EQ(l->lngKingaku, w.amount) << w.name;
    }
    EXPECT_EQ(found, 1) << w.name;
  }
}

// A size chosen on a reaction-body result screen reaches the estimate as
// (product, grade 1, grade 2); the load names the product's grade rows from
// its size table in HanData in order, so the grade's row must be that of the
// chosen size, and its price the same row's. Prices of the delivered rows:
// first price + step x (grade 2 - 1) + size step x (grade 1 - 1); fit frame
// 36,000, 3,000, 4,000; PC 85,000, 4,000, 8,000; PUC 42,000, 2,500, 3,000;
// the plates first price / 5 as size step (FFU 38,000, 2,500; KTB 62,000,
// 3,000; ACR 45,000, 1,500; GET 41,000, 1,500; Koala 52,000, 2,500; RCC
// 36,000, 2,000; KIT 39,000, 2,000; D&S 33,000, 2,500; panel 28,000, 1,500;
// AS 47,000, 2,500; ASRC 43,000, 2,500; ESCON 40,000, 2,000).
TEST_F(DeliveredCostSweep, AChosenSizeIsNamedAndPricedByItsOwnRow) {
  struct Case {
    int16_t no, s1, s2;
    const char* sizes;  // HanData size table
    int32_t tableRow;   // the row of the chosen size
    const char* name;
    int32_t price;      // of the product line; 0: the product has none (FFU: installation only)
  } cases[] = {
      // Fit frame N型, second column, row 4: grade 1 = 0 x 2 + 2, table row r + 4.
      {8, 2, 4, "NijiFIT.dat", 8, "FIT-300A4", 36000 + 3 * 3000 + 1 * 4000},
      // WEB型, first column, row 2: grade 1 = 1 x 2 + 1, table row r + 8.
      {8, 3, 2, "NijiFIT.dat", 10, "FIT-100B2", 36000 + 1 * 3000 + 2 * 4000},
      // PC series 1, column 2, row 3: grade 1 = 2 + 1 x 3, table row 1 x 6 + 2 + 18 + 1.
      {6, 5, 3, "NijiPC.dat", 27, "PC-200B3", 85000 + 2 * 4000 + 4 * 8000},
      // PUC series 1, column 3, row 2: grade 1 = 3 + 3, table row 25 + 1 + 2 x 5.
      {7, 6, 2, "NijiPUC.dat", 36, "PUC-300B2", 42000 + 1 * 2500 + 5 * 3000},
      // PUC lightweight, series 0, column 2, row 3: grade 1 = 2 + 9, table row 1 + 2 + 8.
      {7, 11, 3, "NijiPUC.dat", 11, "PUC-200A3", 42000 + 2 * 2500 + 10 * 3000},
      // The plates: grade 1 the series, table row = first row of the series - 1 + r.
      {11, 2, 3, "NijiFFU.dat", 77, "FFU-167B", 0},
      {13, 3, 5, "NijiKTB.dat", 30, "SMF-128C", 62000 + 4 * 3000 + 2 * 12400},
      {15, 2, 13, "NijiACR.dat", 26, "ACR-300B", 45000 + 12 * 1500 + 9000},
      {16, 1, 4, "NijiGET.dat", 4, "GET-300", 41000 + 3 * 1500},
      {17, 3, 6, "NijiKAL.dat", 18, "KAL-300C", 52000 + 5 * 2500 + 2 * 10400},
      {18, 2, 12, "NijiRCC.dat", 30, "RCC-300B", 36000 + 11 * 2000 + 7200},
      {19, 2, 1, "NijiKIT.dat", 37, "KIT-100B", 39000 + 7800},
      {20, 2, 11, "NijiDSC.dat", 23, "DS-225B", 33000 + 10 * 2500 + 6600},
      {21, 1, 39, "NijiAPL.dat", 39, "APL-300", 28000 + 38 * 1500},
      {22, 1, 21, "NijiAS.dat", 21, "AS-300", 47000 + 20 * 2500},
      {23, 2, 9, "NijiASRC.dat", 16, "ASRC-300B", 43000 + 8 * 2500 + 8600},
      {24, 2, 15, "NijiESCON.dat", 30, "ESC-300B", 40000 + 14 * 2000 + 8000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.name << " (" << k.no << ", " << k.s1 << ", " << k.s2 << ")");
    const sheet::Sheet table = sheet::ReadSheetFile((folder.Path() / "HanData" / k.sizes).string());
    ASSERT_EQ(table.GetText(2, k.tableRow), k.name);
    typCOND_FRAME body = SmallBody(k.no, k.s1, k.s2);
    TakeSizes(body, table, k.tableRow);
    clsEstyCalc calc;
    EstimateBody(calc, choice, body);
    ASSERT_TRUE(calc.LoadError().empty()) << calc.LoadError();
    // Every line that names a size of the table names the chosen one.
    std::set<std::string> sizeNames, named;
    for (int32_t row = 1; row <= table.MaxRows(); ++row) sizeNames.insert(table.GetText(2, row));
    AmountPtr product;
    for (const AmountPtr& l : calc.GetFrameEstyAmtCol()->Lines()) {
      if (!sizeNames.count(l->strKikaku)) continue;
      named.insert(l->strKikaku);
      if (!product) product = l;
    }
    EXPECT_EQ(named, std::set<std::string>{k.name});
    if (k.price && product) { EXPECT_EQ(product->lngTanka, k.price) << product->strName; }
  }
}

// The coverage table of the delivered cost data, as the sweeps find it,
// is the one kept in data/COST-COVERAGE.md (scripts/update-cost-coverage
// writes that file from the sweeps after a change of the data).
TEST_F(DeliveredCostSweep, CoverageTableIsTheKeptOne) {
  Cov() = Coverage{};
  SweepAnchors();
  SweepMaintenance();
  SweepBodies();
  ASSERT_FALSE(HasFailure()) << "a sweep has gaps: the table would show them";
  const Coverage& c = Cov();
  std::ostringstream t;
  t << "# Coverage of the delivered cost data\n\n"
       "Generated by `scripts/update-cost-coverage` through the test `DeliveredCostSweep.CoverageTableIsTheKeptOne` "
       "(MainEXE/cost/tests/DeliveredCostSweepTest.cpp), which compares it with this file, from estimates on the delivered "
       "`Sorvant/Default/Bugakari.b180` and `Tanka.t180` (written by `scripts/gen-cost-data.py`): "
       "every tendon of `KorvelData/Default/dbTENDON.mdb` as the main program hands a designed anchor "
       "to the estimate, under every labour-rate standard its method allows; every reaction-body product "
       "and grade the reaction-body results hand over, with the sizes of its row in `HanData`; maintenance "
       "under every force class and anchorage. \"priced\" counts the estimates in which every line has "
       "its unit price, quantity and amount. Sources of the figures: data/SOURCES.md.\n\n";
  t << "## Anchors: methods and steel types of the tendon catalogue\n\n"
       "Standard 1 is the ministry's estimation standard, 2 the anchor association's (no work items: its "
       "estimate stays empty, not applicable), 3 NM, 5 SSL/QSA, 6 RSI. Withdrawn methods whose grades "
       "the main program hands over without specification keys (1-11, 1-12) are not estimated.\n\n"
       "| method | steel type | tendons | product (keys) | standards | priced |\n|---|---|---|---|---|---|\n";
  for (const auto& [key, st] : c.steels) {
    std::string keys, stds;
    for (const std::string& k : st.keys) keys += (keys.empty() ? "" : ", ") + k;
    if (st.keys.size() > 4) keys = *st.keys.begin() + " … " + *st.keys.rbegin() + " (" + std::to_string(st.keys.size()) + ")";
    for (int k : st.standards) stds += (stds.empty() ? "" : ", ") + std::to_string(k);
    t << "| " << st.method << " | " << st.steel << " | " << st.first << " … " << st.last << " | " << st.product
      << " (" << keys << ") | " << stds << " | " << st.priced << " of " << st.grades << " |\n";
  }
  t << "\n## Reaction bodies: products and grades the results offer\n\n"
       "| product | price code | grades | priced |\n|---|---|---|---|\n";
  for (const auto& [no, b] : c.bodies)
    t << "| " << no << " " << b.name << " | " << b.code << " | " << b.grades << " | " << b.priced << " of " << b.grades
      << " |\n";
  t << "\n## Maintenance\n\n" << c.maintenancePriced << " of " << c.maintenance
    << " estimates priced (design force 300, 1000, 1800 and 2500 kN; wedge and nut anchorage).\n";
  t << "\n## Labour-rate blocks of Bugakari.b180 that the estimates read\n\n"
       "Entries of each block in the delivered text source, and the estimates above that read it (the anchor "
       "standards by their block, each reaction-body kind by its own, maintenance by Iji); \"priced\" counts "
       "those whose lines are all priced and whose estimate reports no missing row.\n\n"
       "| block | entries | read by | priced |\n|---|---|---|---|\n";
  std::map<std::string, int> entries;
  {
    std::istringstream in(testsupport::ReadAll(testsupport::SourceDir() / "data/program/Sorvant/Default/Bugakari.b180.txt"));
    std::string line;
    bool blocks = false;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      if (line[0] == '[') {
        blocks = line.rfind("[Blocks]", 0) == 0;
        continue;
      }
      if (!blocks || line.find('=') == std::string::npos) continue;
      ++entries[line.substr(0, line.find_first_of(".( ="))];
    }
  }
  std::vector<std::string> unreadBlocks;
  for (const auto& [block, n] : entries) {
    auto b = c.blocks.find(block);
    if (b == c.blocks.end()) {
      unreadBlocks.push_back(block);
      continue;
    }
    std::string who;
    for (const std::string& w : b->second.readBy) who += (who.empty() ? "" : ", ") + w;
    t << "| " << block << " | " << n << " | " << who << " | " << b->second.priced << " of " << b->second.estimates
      << " |\n";
    EXPECT_EQ(b->second.priced, b->second.estimates) << block;
  }
  for (const auto& [block, b] : c.blocks) EXPECT_TRUE(entries.count(block)) << block << ": read, but not delivered";
  std::string restBlocks;
  for (const std::string& k : unreadBlocks) restBlocks += (restBlocks.empty() ? "" : ", ") + k;
  t << "\nBlocks these estimates do not read: " << restBlocks
    << " (Anc2 and Anc4: standards without work items; FrameCommon: the backfill days, and the frame kinds of "
       "products the results do not offer, checked by the hand-worked tests of the reaction-body estimate).\n";

  t << "\n## Price codes of Tanka.t180 that the estimates read\n\n"
       "Rows of the four tables by code (specifications, parts, prices, material values) and the estimates "
       "whose lines read them (products by their steps, machines by their class and size, labour and "
       "drilling wear by their parts).\n\n"
       "| code | name | specifications | parts | prices | material values | read by |\n|---|---|---|---|---|---|---|\n";
  const PriceSource& src = Source();
  std::map<int, std::string> names;
  for (const PriceSource::Row& r : src.tables.at("[Kind]")) names[std::stoi(r.v[0])] = r.v[1];
  std::vector<int> unread;
  for (const auto& [code, name] : names) {
    auto by = c.readBy.find(code);
    const int n2 = src.Count("[Stdd]", code), n3 = src.Count("[Parts]", code), n4 = src.Count("[Tanka]", code),
              n6 = src.Count("[ZaiInfo]", code);
    if (by == c.readBy.end()) {
      if (n2 + n3 + n4 + n6 > 0) unread.push_back(code);
      continue;
    }
    std::string who;
    for (const std::string& w : by->second) who += (who.empty() ? "" : ", ") + w;
    t << "| " << code << " | " << name << " | " << n2 << " | " << n3 << " | " << n4 << " | " << n6 << " | " << who
      << " |\n";
    EXPECT_GT(n4, 0) << code << ": read by an estimate, but no price row";
  }
  std::string rest;
  for (int k : unread) rest += (rest.empty() ? "" : ", ") + std::to_string(k);
  t << "\nCodes with rows that these lines do not show by name: " << rest
    << " (the grout materials 30, read through the grouting items; the backfill 87 and the frame machines of "
       "steps these small cases do not take, checked by the hand-worked tests of the reaction-body "
       "estimate; the consumables of repeated injection 79 and enlarging 72, priced through their items).\n";

  // The table as the sweeps found it goes to the test's own folder, or where
  // scripts/update-cost-coverage asks; the kept one is only compared.
  const char* out = std::getenv("KORVEL18_COVERAGE_OUT");
  const std::filesystem::path made = out && *out ? std::filesystem::path(out) : folder.Path() / "COST-COVERAGE.md";
  testsupport::WriteAll(made, t.str());
  const auto file = testsupport::SourceDir() / "data/COST-COVERAGE.md";
  EXPECT_EQ(testsupport::ReadAll(file), t.str()) << "the kept table differs from " << made
                                                 << "; after a change of the data, run scripts/update-cost-coverage "
                                                    "and look at the difference";
}

}  // namespace
