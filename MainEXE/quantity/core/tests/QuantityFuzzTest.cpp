// A readable but damaged project can hold any number in its quantity
// conditions. From a complete set of conditions (strand anchor E5-3 of the
// sample case, three anchor types), one or two number fields of the record
// or of its rows are set to values no user enters (NaN, infinities, huge
// sizes, -1, 0, the not-entered markers of the other types) and "計算書作成"
// runs as the window runs it: shown, read back, checked, costed, composed.
// Each case must end, in its own child and within its time, refused with a
// message, or with sheets whose every quantity and text is a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MainEXE/quantity/core/frmSuuryouJyoukenCore.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {
namespace quantity_fuzz_test {

using namespace suuryou;

// Where the damage lands in an Integer field: the value as far as it fits,
// else the largest or the smallest Integer.
int16_t Int(float v) {
  if (std::isnan(v)) return -1;
  if (v >= 32767) return 32767;
  if (v <= -32768) return -32767;
  return static_cast<int16_t>(v);
}

double U() { return vb::kNotEnteredDbl; }

// The conditions of the hand-checked sample take-off, every input set; with
// method another strand method of the catalogue, its first tendon and the
// inputs of its own (KTB with PC frames, whose plate boxes are not used;
// SSL, SSL-MP, RSI, the wedge method).
CDataSuuryouJyouken Complete(int16_t method = 1) {
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 2;
  if (method != 1) q.KouhouIndex = method, q.KikakuIndex = -1, q.YobinaIndex = 0;
  q.HanryokuType = 0, q.SSLExtention = 3, q.SSLHeisoutyou = 1.5, q.KusabiKousokugutyou = 1.0;
  q.Td = 412.5f;
  q.yotyou = 1.0, q.La = 4.5, q.fai = 115, q.PlateHaba = 230, q.PlateAtusa = 19;
  q.Sakukoutype = 1, q.KumitateType = 0, q.TeityakuMethodType = 0, q.IsDaiza = 1;
  q.Isetu = 2, q.Ashiba = 120;
  q.AnctyouList->Clear();
  const double soils[3][5] = {{3.0, U(), U(), 5.5, U()}, {2.0, 4.0, U(), 6.5, U()}, {U(), U(), 1.5, U(), 7.0}};
  const int16_t counts[3] = {6, 4, 2};
  for (int r = 0; r < 3; ++r) {
    auto row = q.AnctyouList->AddNew();
    row->AncName = "タイプ" + std::to_string(r + 1);
    row->AncHonsuu = counts[r];
    row->HanPlateAtusa = 0.5;
    row->SetSakukouList(std::vector<double>(soils[r], soils[r] + 5));
  }
  return q;
}

// The number fields a damaged record can bring, by name.
struct Field {
  std::string name;
  std::function<void(CDataSuuryouJyouken&, float)> set;
};

std::vector<Field> Fields() {
  std::vector<Field> f = {
      {"Td", [](CDataSuuryouJyouken& q, float v) { q.Td = v; }},
      {"yotyou", [](CDataSuuryouJyouken& q, float v) { q.yotyou = v; }},
      {"La", [](CDataSuuryouJyouken& q, float v) { q.La = v; }},
      {"fai", [](CDataSuuryouJyouken& q, float v) { q.fai = v; }},
      {"PlateHaba", [](CDataSuuryouJyouken& q, float v) { q.PlateHaba = v; }},
      {"PlateAtusa", [](CDataSuuryouJyouken& q, float v) { q.PlateAtusa = v; }},
      {"LossRitu", [](CDataSuuryouJyouken& q, float v) { q.LossRitu = v; }},
      {"Isetu", [](CDataSuuryouJyouken& q, float v) { q.Isetu = v; }},
      {"Ashiba", [](CDataSuuryouJyouken& q, float v) { q.Ashiba = v; }},
      {"SSLHeisoutyou", [](CDataSuuryouJyouken& q, float v) { q.SSLHeisoutyou = v; }},
      {"KusabiKousokugutyou", [](CDataSuuryouJyouken& q, float v) { q.KusabiKousokugutyou = v; }},
      {"SSLExtention", [](CDataSuuryouJyouken& q, float v) { q.SSLExtention = Int(v); }},
  };
  for (int r = 1; r <= 3; ++r) {
    const std::string p = "row" + std::to_string(r) + ".";
    f.push_back({p + "AncHonsuu",
                 [r](CDataSuuryouJyouken& q, float v) { q.AnctyouList->item(r)->AncHonsuu = Int(v); }});
    f.push_back({p + "HanPlateAtusa",
                 [r](CDataSuuryouJyouken& q, float v) { q.AnctyouList->item(r)->HanPlateAtusa = v; }});
    for (int i = 1; i <= 5; ++i)
      f.push_back({p + "Sakukou(" + std::to_string(i) + ")", [r, i](CDataSuuryouJyouken& q, float v) {
                     auto row = q.AnctyouList->item(r);
                     std::vector<double> l = row->SakukouList();
                     l[static_cast<size_t>(i - 1)] = v;
                     row->SetSakukouList(l);
                   }});
  }
  return f;
}

bool Finite(const std::string& text) {
  for (const char* bad : {"inf", "Inf", "nan", "NaN", "E+", "E-"})
    if (text.find(bad) != std::string::npos) return false;
  return true;
}

// The first line of the sheets whose quantity or text is not a finite
// number, as "sheet line: text"; empty when all are.
std::string BadLine(const suuryousheet::QuantitySheets& s) {
  auto group = [](const std::string& sheet, const clsSuuryouCollect& g) -> std::string {
    for (const std::string* t : {&g.Title, &g.Anctyou, &g.Tendontyou, &g.AncNum})
      if (!Finite(*t)) return sheet + " head: " + *t;
    for (int i = 1; i <= g.Count(); ++i) {
      const auto& l = *g.Item(i);
      if (!std::isfinite(l.Suryou) || !Finite(l.SuryouString) || !Finite(l.Kikaku) || !Finite(l.Bikou))
        return sheet + " " + std::to_string(i) + ": " + l.Koumoku + " " + l.SuryouString + " " + l.Bikou;
    }
    return {};
  };
  std::string bad = group("summary", *s.Soukatu);
  if (bad.empty()) bad = group("aggregate", *s.Syukei);
  for (int p = 1; bad.empty() && p <= s.Keisansyo->Count(); ++p)
    bad = group("sheet " + std::to_string(p), *s.Keisansyo->Item(p));
  for (int p = 1; bad.empty() && p <= s.Ichiran->Count(); ++p)
    bad = group("list " + std::to_string(p), *s.Ichiran->Item(p));
  return bad;
}

class QuantityFuzzTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  typCOND_CHOICE choice{};
  void SetUp() override {
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
    clsFrmSet().DataInit(choice);
  }

  // "計算書作成" on the conditions q: 0 refused with a message (note
  // "refused"), 1 refused silently, 2 a sheet not finite; 3 composed
  // without the cost component's lines.
  int MakeSheets(const CDataSuuryouJyouken& q, std::string& note) {
    msgbox::Recorder rec;
    frmSuuryouJyoukenCore c(MakeDbCatalogue());
    c.Begin(q);
    c.Load();
    std::optional<suuryousheet::QuantitySheets> s;
    try {
      s = c.MakeSheets(choice);
    } catch (const vb::VbError& e) {
      // The window shows the description of a box that cannot be read.
      note = "refused";
      return e.Description().empty() ? 1 : 0;
    }
    if (!s) {
      note = "refused";
      return rec.Boxes().empty() ? 1 : 0;
    }
    note = BadLine(*s);
    if (!note.empty()) return 2;
    if (!s->costProblem.empty()) {
      note = s->costProblem;
      return 3;
    }
    return 0;
  }
};

// The fixture itself composes its sheets, with the cost component's lines.
TEST_F(QuantityFuzzTest, TheCompleteConditionsComposeFiniteSheets) {
  for (int16_t method : {1, 6, 7, 15, 17, 19}) {
    std::string note;
    EXPECT_EQ(MakeSheets(Complete(method), note), 0) << method << ": " << note;
    EXPECT_EQ(note, "") << method;
  }
}

// The anchor-body length of a damaged record read as the Single marker:
// the free lengths handed to the cost component overflowed and a material
// line read "Infinity". Now it is refused.
TEST_F(QuantityFuzzTest, AnAnchorBodyLengthOfTheSingleMarkerIsRefused) {
  CDataSuuryouJyouken q = Complete();
  q.La = -1e38;
  msgbox::Recorder rec;
  frmSuuryouJyoukenCore c(MakeDbCatalogue());
  c.Begin(q);
  c.Load();
  EXPECT_FALSE(c.MakeSheets(choice));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "計算できない数値が入力されています。入力値を確認してください。");
  EXPECT_EQ(rec.Boxes()[0].title, "入力条件エラー");
  EXPECT_FALSE(c.IsAccepted);
}

// The largest take-off the boxes and the grid allow: 100 anchor types of 999
// anchors, each 9.9 m in 粘性土・砂質土 with 0.3 m on top, 99.9 relocations
// and 99999.9 m3 of scaffolding. By hand: drilling 9.9 x 999 x 100 =
// 989010.0 m; 99900 anchors, all of class 1; grout per anchor 0.115^2 x pi/4
// x 9.9 x 3.2 = 0.3291 -> 0.33, all anchors 0.33 x 99900 = 32967.00 m3;
// relocation per anchor 99.9 / 99900 = 0.001 -> 0.00, per type 0.999 ->
// 1.00, the work 99.90.
TEST_F(QuantityFuzzTest, TheLargestTakeOff) {
  CDataSuuryouJyouken q = Complete();
  q.Isetu = 99.9f, q.Ashiba = 99999.9f;
  q.AnctyouList->Clear();
  for (int r = 1; r <= 100; ++r) {
    auto row = q.AnctyouList->AddNew();
    row->AncName = "T" + std::to_string(r);
    row->AncHonsuu = 999;
    row->HanPlateAtusa = 0.3;
    row->SetSakukouList({9.9, U(), U(), U(), U()});
  }
  msgbox::Recorder rec;
  frmSuuryouJyoukenCore c(MakeDbCatalogue());
  c.Begin(q);
  c.Load();
  const auto s = c.MakeSheets(choice);
  ASSERT_TRUE(s) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].prompt);
  EXPECT_EQ(s->costProblem, "");
  EXPECT_EQ(BadLine(*s), "");
  const clsSuuryouCollect& a = *s->Syukei;
  EXPECT_EQ(a.Item(1)->SuryouString, "989010.0");
  EXPECT_EQ(a.Item(1)->Bikou, "ΣL=989010.0m");
  EXPECT_EQ(a.Item(7)->SuryouString, "99900.0");
  EXPECT_EQ(a.Item(8)->SuryouString, "－");
  EXPECT_EQ(a.Item(11)->SuryouString, "32967.00");
  EXPECT_EQ(a.Item(13)->SuryouString, "99900.0");
  EXPECT_EQ(a.Item(15)->SuryouString, "99.90");
  EXPECT_EQ(s->Keisansyo->Item(100)->Item(13)->SuryouString, "0.00");
  ASSERT_EQ(s->Ichiran->Count(), 100);
  EXPECT_EQ(s->Ichiran->Item(100)->Item(15)->SuryouString, "1.00");
  EXPECT_EQ(s->Ichiran->Item(100)->AncNum, "999本");
  EXPECT_EQ(s->Soukatu->Item(s->Soukatu->Count())->SuryouString, "99999.9");
}

TEST_F(QuantityFuzzTest, DamagedNumbersAreRefusedOrGiveFiniteSheets) {
  std::mt19937 rng(testsupport::FuzzSeed(8510));
  const auto& bad = testsupport::DamagedNumbers();
  const std::vector<Field> fields = Fields();
  const int16_t methods[] = {1, 6, 7, 15, 17, 19};
  struct Case {
    int16_t method;
    std::vector<std::pair<size_t, float>> changes;
  };
  std::vector<Case> cases;
  for (int i = 0; i < testsupport::FuzzCases(1000); ++i) {
    Case c;
    c.method = methods[rng() % 6];
    const int n = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < n; ++k) c.changes.emplace_back(rng() % fields.size(), bad[rng() % bad.size()]);
    cases.push_back(c);
  }
  auto build = [&](const Case& c, std::string* what) {
    CDataSuuryouJyouken q = Complete(c.method);
    if (what) *what += "method " + std::to_string(c.method) + ": ";
    for (const auto& [k, v] : c.changes) {
      fields[k].set(q, v);
      if (what) *what += fields[k].name + "=" + std::to_string(v) + " ";
    }
    return q;
  };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 10, [&](int i, std::string& note) {
    return MakeSheets(build(cases[static_cast<size_t>(i)], nullptr), note);
  });
  auto describe = [&](int i) {
    std::string what;
    build(cases[static_cast<size_t>(i)], &what);
    return what;
  };
  int refused = 0;
  const auto failing = testsupport::FailingCases(results, describe, "refused", &refused);
  for (size_t i = 0; i < failing.size() && i < 12; ++i) ADD_FAILURE() << failing[i];
  EXPECT_TRUE(failing.empty()) << failing.size() << " cases failed";
  // Damage to a field the chosen method does not use reaches the sheets.
  EXPECT_LT(refused, static_cast<int>(cases.size()));
}

}  // namespace quantity_fuzz_test
}  // namespace
