// Values a design cannot hold, read from a damaged project file: refused
// with the file and the field named, or reset with a notice, never taken.
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "MainEXE/project/file/ProjectRanges.h"
#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/serz/HanRecordIO.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "data/samples/SampleProject.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class ProjectRangesTest : public ProjectFileFixture {
 protected:
  // Opens path into a fresh window with another project open; the boxes shown.
  bool Open(const std::string& path, std::vector<std::string>& prompts) {
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    const bool ok = w.Load_AncFile(path);
    for (const auto& b : rec.Boxes()) prompts.push_back(b.prompt);
    return ok;
  }
};

TEST_F(ProjectRangesTest, TheSampleWithOneCoordinateBitFlippedIsRefusedNamingThePoint) {
  std::string b = ReadAll(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18");
  const double twelve = 12.0;
  const size_t at = b.find(std::string(reinterpret_cast<const char*>(&twelve), 8));
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(b.find(std::string(reinterpret_cast<const char*>(&twelve), 8), at + 1), std::string::npos);
  b[at + 7] = static_cast<char>(b[at + 7] ^ 0x02);  // exponent bit: 12 m becomes 1.5 x 2^35 m
  double flipped;
  std::memcpy(&flipped, b.data() + at, 8);
  ASSERT_NEAR(flipped, 5.15e10, 1e8);
  const std::string path = PathIn("flipped.kw18");
  WriteAll(path, b);

  FillEveryBlock(3);
  ProjectSnapshot before = ProjectSnapshot::Take();
  std::vector<std::string> prompts;
  EXPECT_FALSE(Open(path, prompts));
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "ファイル読み込みに失敗しました。\n\nファイル名：" + path +
                            "\n地形線 0 の 2 点目の X 座標の値が範囲外です。ファイルが壊れている可能性があります。");
  EXPECT_TRUE(CurrentEquals(before));
}

TEST_F(ProjectRangesTest, ValuesNoDesignCanHoldAreRefusedWithTheFieldNamed) {
  struct Case {
    const char* field;
    std::function<void(ProjectState&)> damage;
  };
  const std::vector<Case> cases = {
      // A NaN passes every "outside the limits" test of the design, so every
      // inclination would be designed with the same Td.
      {"斜面アンカーのアンカー傾角（開始角）", [](ProjectState& s) { s.p.MainAncInf.sngGIncLow = static_cast<float>(kNaN); }},
      {"斜面アンカーのアンカー傾角（終了角）", [](ProjectState& s) { s.p.MainAncInf.sngIncUpp = 135; }},
      {"土留めアンカーのアンカー傾角（ピッチ）", [](ProjectState& s) { s.p.DodomeAncInf.sngGIncInt = -1; }},
      {"斜面アンカーのアンカー水平角", [](ProjectState& s) { s.p.MainAncInf.SuiheiKakudo = kInf; }},
      // In the user's words where the windows name the value, its place in
      // the file behind for support.
      {"斜面アンカーの設計データ（ファイル内の位置：6 番目の値）", [](ProjectState& s) { s.p.MainAncInf.sngGRest[0] = static_cast<float>(kNaN); }},
      {"反力体データの設計アンカー力の補正（水平）（ファイル内の位置：Hosei_H）", [](ProjectState& s) { s.r.HanInf.Hosei_H = static_cast<float>(kInf); }},
      {"反力体データの鋼製腹起こしの設計アンカー力（ファイル内の位置：KH_Td）", [](ProjectState& s) { s.r.HanInf.KH_Td = static_cast<float>(kNaN); }},
      {"反力体データのブラケットの設計条件（ファイル内の位置：BR_W(1)）", [](ProjectState& s) { s.r.HanInf.BR_W[1] = static_cast<float>(kInf); }},
      {"反力体データのアンカープレートの設定（ファイル内の位置：PAtsusa）", [](ProjectState& s) { s.r.HanInf.PAtsusa = static_cast<float>(kInf); }},
      {"地形線 3 の 1 点目の Y 座標", [](ProjectState& s) { s.t.TikeiZahyou[3][0].Y = -2e6; }},
      {"地形線 0 の 500 点目の X 座標", [](ProjectState& s) { s.t.TikeiZahyou[0][499].X = kNaN; }},
      {"境界線の 2 点目の Y 座標", [](ProjectState& s) {
         s.t.FutuukaList->AddNew();
         auto p = s.t.FutuukaList->AddNew();
         p->Xvalue = 1;
         p->Yvalue = kNaN;
       }},
      {"単一円弧の半径", [](ProjectState& s) { s.t.TanenkoZahyou = {10, 20, -3}; }},
      {"のり面範囲 2の割付開始位置", [](ProjectState& s) { s.lc.NoriHani[1].Pich[2] = kNaN; }},
      {"余裕長", [](ProjectState& s) { s.lc.Yoyuutyou = 1e300; }},
      {"斜面アンカーの水平角", [](ProjectState& s) { s.p.AncCalcSuiheiKakudo = 400; }},
  };
  for (const Case& c : cases) {
    ResetAll();
    sampleproject::Build();
    ProjectState s = ProjectState::Current();
    c.damage(s);
    const std::string path = PathIn("damaged.kw18");
    WriteWithBlocks(path);
    ResetAll();
    FillEveryBlock(4);
    ProjectSnapshot before = ProjectSnapshot::Take();
    std::vector<std::string> prompts;
    EXPECT_FALSE(Open(path, prompts)) << c.field;
    ASSERT_EQ(prompts.size(), 1u) << c.field;
    EXPECT_EQ(prompts[0], "ファイル読み込みに失敗しました。\n\nファイル名：" + path + "\n" + c.field +
                              "の値が範囲外です。ファイルが壊れている可能性があります。");
    EXPECT_TRUE(CurrentEquals(before)) << c.field;
  }
}

// A record's values at the edge of the range: taken up to the limit either
// way and the sentinels, refused just beyond it and far beyond it.
TEST_F(ProjectRangesTest, RecordValuesAtTheEdgeOfTheRangeAreTakenOrRefusedAsTheLimitSays) {
  const float edge = static_cast<float>(projectranges::kMaxMagnitude);  // 999999995904, inside
  const float beyond = std::nextafter(edge, std::numeric_limits<float>::infinity());
  const struct {
    float v;
    bool refused;
  } cases[] = {{edge, false},   {-edge, false},  {beyond, true},          {-beyond, true},
               {5e12f, true},   {-3e13f, true},  {1e30f, true},           {vb::kNotEnteredSng, false},
               {-0.0f, false},  {1e-40f, false}, {static_cast<float>(kNaN), true}};
  for (const auto& c : cases) {
    ResetAll();
    sampleproject::Build();
    ProjectState s = ProjectState::Current();
    s.p.MainAncInf.sngGRest[0] = c.v;
    std::string refusal;
    try {
      projectranges::CheckLoaded(s);
    } catch (const vb::VbError& e) {
      refusal = e.Description();
    }
    EXPECT_EQ(refusal, c.refused ? "斜面アンカーの設計データ（ファイル内の位置：6 番目の値）" : "") << c.v;
  }
}

TEST_F(ProjectRangesTest, ADisplayRangeThatCannotBeDrawnIsResetWithANotice) {
  for (auto damage : std::vector<std::function<void(typHyoujiHani&)>>{
           [](typHyoujiHani& h) { h.GridX = kNaN; },
           [](typHyoujiHani& h) { h.Xmax = 5e10; },
           [](typHyoujiHani& h) { h.Ymin = h.Ymax; },
       }) {
    ResetAll();
    sampleproject::Build();
    ProjectState s = ProjectState::Current();
    damage(s.t.HyoujiHani);
    const std::string path = PathIn("range.kw18");
    WriteWithBlocks(path);
    ResetAll();
    std::vector<std::string> prompts;
    ASSERT_TRUE(Open(path, prompts));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "ファイル名：" + path + "\n表示範囲の値が正しくないため、初期値に戻しました。");
    EXPECT_TRUE(RecordsEqual(ProjectState::Current().t.HyoujiHani, typHyoujiHani{}));
  }
  // The sample itself opens without a word (a copy of its own: the
  // delivered file may be read-only for the user, which the opening says).
  const std::string sample = PathIn("slope-anchor-sample.kw18");
  std::filesystem::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", sample);
  std::vector<std::string> prompts;
  ASSERT_TRUE(Open(sample, prompts));
  EXPECT_TRUE(prompts.empty());
}

}  // namespace

namespace {

// A terrain line with one value off the coordinate range at every place, in
// lines of every length the wide checks split differently: refused naming
// that point and axis; the range's edges and the not-entered marks pass.
TEST(ProjectRangesLines, EveryPointOffTheRangeIsRefusedWhereverItLies) {
  const double edge = projectranges::kMaxCoordinate;
  for (int32_t count : {1, 7, 8, 16, 17, 32, 33, 48, 64, 500}) {
    std::vector<double> values(2 * static_cast<size_t>(count));
    for (size_t i = 0; i < values.size(); ++i) values[i] = (i % 3 == 0 ? -edge : edge) * (i % 5 == 0 ? 1.0 : 0.5);
    // A not-entered mark sends its line to the point by point check: it
    // lies in a line of its own.
    const double marked[2] = {vb::kNotEnteredDbl, 0.0};
    const auto check = [&] {
      projectranges::CheckSavedLines({{reinterpret_cast<const char*>(values.data()), 1},
                                      {reinterpret_cast<const char*>(marked), 1},
                                      {reinterpret_cast<const char*>(values.data()), count}});
    };
    EXPECT_NO_THROW(check()) << count;
    for (size_t at = 0; at < values.size(); ++at) {
      for (double off : {std::nextafter(edge, 2 * edge), -std::nextafter(edge, 2 * edge), kNaN, -kInf}) {
        const double kept = values[at];
        values[at] = off;
        try {
          check();
          ADD_FAILURE() << "taken: " << off << " at " << at << " of " << count;
        } catch (const vb::VbError& e) {
          // The first line holds the first point alone.
          const std::string line = at < 2 ? "0" : "2";
          EXPECT_EQ(e.Description(), "地形線 " + line + " の " + std::to_string(at / 2 + 1) + " 点目の" +
                                         (at % 2 ? " Y 座標" : " X 座標"))
              << count << " " << at;
        }
        values[at] = kept;
      }
    }
  }
}

}  // namespace

namespace {

// Sets the k-th Single or Double a record's field list reaches (k from 0)
// to the c-th value of its type, and counts them.
struct PokeNumber : recio::Walker<PokeNumber> {
  static constexpr double kLimit = projectranges::kMaxMagnitude;
  static constexpr int kCases = 7;
  static constexpr bool kRefused[kCases] = {true, true, true, true, false, false, false};
  int target = -1, c = 0, count = 0;
  template <class T>
  void Leaf(T& v) {
    if constexpr (std::is_same_v<T, float>) {
      const float values[kCases] = {static_cast<float>(kNaN), 2e12f, -2e12f, -std::numeric_limits<float>::infinity(),
                                    static_cast<float>(kLimit), -static_cast<float>(kLimit), vb::kNotEnteredSng};
      if (count++ == target) v = values[c];
    } else if constexpr (std::is_same_v<T, double>) {
      const double values[kCases] = {kNaN, 2 * kLimit, -2 * kLimit, -kInf, kLimit, vb::kNotEnteredDbl,
                                     static_cast<double>(vb::kNotEnteredSng)};
      if (count++ == target) v = values[c];
    }
  }
  template <class T>
  void Leaf(const T&) {}
};

// Every Single and Double of every record the check scans, one at a time:
// a NaN or a value beyond the limit is refused naming the record (or the
// anchor's named field), the limit itself and the not-entered marks are
// taken.
TEST_F(ProjectRangesTest, EveryNumberOfEveryScannedRecordIsChecked) {
  ResetAll();
  sampleproject::Build();
  const ProjectState base = ProjectState::Current();
  const struct {
    const char* record;
    std::function<void(ProjectState&, PokeNumber&)> walk;
  } records[] = {
      {"斜面アンカー", [](ProjectState& s, PokeNumber& w) { w(s.p.MainAncInf); }},
      {"土留めアンカー", [](ProjectState& s, PokeNumber& w) { w(s.p.DodomeAncInf); }},
      {"反力体データ", [](ProjectState& s, PokeNumber& w) { w(s.r.HanInf); }},
      {"反力体データ", [](ProjectState& s, PokeNumber& w) { w(s.r.Han2Inf); }},
      {"概算工事費の条件", [](ProjectState& s, PokeNumber& w) { w(s.r.CondChoice); }},
      {"自動計算の反力体条件", [](ProjectState& s, PokeNumber& w) { w(s.lc.AutoCalcHanN); }},
      {"自動計算の反力体条件", [](ProjectState& s, PokeNumber& w) { w(s.lc.AutoCalcHanJ); }},
      {"自動計算の反力体条件", [](ProjectState& s, PokeNumber& w) { w(s.lc.AutoCalcHan2); }},
      {"自動計算ののり面保護工", [](ProjectState& s, PokeNumber& w) { w(s.lc.AutoCalcHogo); }},
  };
  for (const auto& r : records) {
    ProjectState s = ProjectState::Current();
    PokeNumber counter;
    r.walk(s, counter);
    ASSERT_GT(counter.count, 0) << r.record;
    for (int k = 0; k < counter.count; ++k) {
      for (int c = 0; c < PokeNumber::kCases; ++c) {
        ProjectState t = ProjectState::Current();
        t.p.MainAncInf = base.p.MainAncInf;
        t.p.DodomeAncInf = base.p.DodomeAncInf;
        t.r.HanInf = base.r.HanInf;
        t.r.Han2Inf = base.r.Han2Inf;
        t.r.CondChoice = base.r.CondChoice;
        t.lc.AutoCalcHanN = base.lc.AutoCalcHanN;
        t.lc.AutoCalcHanJ = base.lc.AutoCalcHanJ;
        t.lc.AutoCalcHan2 = base.lc.AutoCalcHan2;
        t.lc.AutoCalcHogo = base.lc.AutoCalcHogo;
        PokeNumber poke;
        poke.target = k;
        poke.c = c;
        r.walk(t, poke);
        std::string refusal;
        try {
          projectranges::CheckLoaded(t);
        } catch (const vb::VbError& e) {
          refusal = e.Description();
        }
        if (PokeNumber::kRefused[c]) {
          EXPECT_EQ(refusal.rfind(r.record, 0), 0u) << r.record << " " << k << " " << c << " " << refusal;
        } else if (refusal.find("傾角") == std::string::npos && refusal.find("水平角") == std::string::npos &&
                   refusal.find("本数") == std::string::npos) {
          EXPECT_EQ(refusal, "") << r.record << " " << k << " " << c;  // the angles have limits of their own
        }
      }
    }
  }
}

}  // namespace
