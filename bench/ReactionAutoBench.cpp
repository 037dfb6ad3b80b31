// 500 automatic reaction-body choices in a row, as the automatic layout asks
// for them: the size of a precast product for varying anchor forces and
// spacings, and the section design of a sprayed frame over its standard
// sections. The size file and the tables are read once before timing;
// nothing inside the loop touches a file or a database.
#include <benchmark/benchmark.h>

#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/design/HanAuto.h"
#include "reaction/tables/basKikaku.h"

namespace {

struct Setup {
  testsupport::TestProgramFolder pf;
  std::string dataPath = pf.Path().string() + "/HanData/";
  basKikaku::KikakuTables tables;
  hancalc::NijiSizeFiles files;
  Setup() {
    basKikaku::LoadAll(dataPath, tables);
    files.Rows(dataPath, 7);
  }
};

Setup& Once() {
  static Setup s;
  return s;
}

void BM_500ProductChoices(benchmark::State& state) {
  Setup& s = Once();
  typHanInf h{};
  typHan2Inf h2{};
  HanInfDataInit(h, h2);
  h.Type_Han = hantype::PUC;
  h.IsSiji = vb::vbTrue;
  h.Siji = 300;
  int chosen = 0;
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      typHanAuto2 r;
      r.Condition = static_cast<int16_t>(i % 2);
      const float spacing = 1.5f + 0.1f * static_cast<float>(i % 15);
      r.ancSpan = {0, spacing, spacing};
      r.l = {0, spacing, spacing};
      r.Koteichi = {0, vb::vbTrue, vb::vbTrue};
      r.Haridashi = 4;
      r.AnchorPow = 150.0f + static_cast<float>(i % 40) * 10.0f;
      h.Type_PUC[0] = static_cast<int16_t>(i % 3);
      hancalc::SelectNiji(h.Type_Han, s.files.Rows(s.dataPath, h.Type_Han), r, h, h2, 1);
      chosen += r.HanOK != 0;
    }
  }
  benchmark::DoNotOptimize(chosen);
  if (s.files.Reads() != 1) state.SkipWithError("the size file was read again");
}
BENCHMARK(BM_500ProductChoices)->Unit(benchmark::kMillisecond);

void BM_500FrameSectionDesigns(benchmark::State& state) {
  Setup& s = Once();
  const CDataGenbaFrame& frame = *s.tables.GenbaFrameList->item(2);
  typHanInf base{};
  typHan2Inf h2{};
  HanInfDataInit(base, h2);
  base.Type_Han = hantype::Fukituke;
  base.WakuCalcType = 1;
  base.Kyoyou[1] = {0, 18, 6, 0.33f, 0.8f, 1.2f, 180};
  base.IsSiji = vb::vbFalse;
  base.Type_CalcHaitiLen = 1;
  base.Shiatsu[1][2] = 200;
  int ok = 0;
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      typHanInf h = base;
      for (int d = 1; d <= 2; ++d) {
        h.WakuKeijou[1][d] = 3;
        h.WakuKeijou[2][d] = 1.5f + 0.1f * static_cast<float>(i % 10);
        h.WakuKeijou[3][d] = h.WakuKeijou[4][d] = 0.5f;
      }
      h.SekkeiAnchor = 100.0f + static_cast<float>(i % 30) * 10.0f;
      hancalc::DesignState st;
      st.UnitFlag = 1;
      st.IsAutoDesign = true;
      st.AncNukikei = 90;
      st.CurDanmenCommon = frame.DanmenCommon;
      for (int16_t k = 1; k <= frame.DanmenList->Count() && !st.AutoDesignResult.HanOK; ++k) {
        const CDataDanmen& sec = *frame.DanmenList->item(k);
        if (!vb::FromBool16(sec.IsSelect)) continue;
        h.DanmenKeijou[1][1] = static_cast<float>(sec.b);
        h.DanmenKeijou[2][1] = static_cast<float>(sec.h);
        h.DanmenKeijou[3][1] = static_cast<float>(sec.d);
        h.HaitiLenKeijyou[2][1] = sec.ShinKaburi;
        st.CurTekkinRange = sec.TekkinRange;
        st.CurStirrupRange = sec.StirrupRange;
        if (hancalc::CalcHanryoku(h, h2, st, s.tables)) hancalc::AutoDesignTekkin(h, st, s.tables);
      }
      ok += st.AutoDesignResult.HanOK;
    }
  }
  benchmark::DoNotOptimize(ok);
}
BENCHMARK(BM_500FrameSectionDesigns)->Unit(benchmark::kMillisecond);

}  // namespace
