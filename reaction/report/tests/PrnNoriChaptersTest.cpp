// The chapters of the printed slope-frame report after the section forces,
// read back from the page trace: the limit-state verification of a beam the
// limit-state check has verified (every value against its result, several
// worked by hand from the formulas of the check), its limit notes and
// verdict blocks; the elastic-foundation and ground-bearing pages; the
// bearing-stress, anchor-plate and lap-joint chapters.
#include "reaction/limitstate/tests/SeinouFixture.h"
#include "reaction/report/tests/PrnNoriFixture.h"

using namespace prndata;
using namespace noritest;

namespace {

// A frame verified by the limit-state method: the fixture's beam (b 300,
// h 300, d 240, D13 bars, D10 stirrups, mortar f'ck 18) run through the
// check, its first candidate the adopted one.
struct LimitStateFrame {
  lstest::Beam beam;
  Frame f{1};
  explicit LimitStateFrame(bool stirrups = true, int16_t type = 1) {
    if (!stirrups) beam.stirrup.IsSelect = vb::vbFalse;
    beam.Run();
    f.h.Type_Han = type;
    f.h.WakuCalcType = 0;
    f.h.FukitukeZaiIndex = 0;
    f.h.Shiatsu[1][3] = 100;  // D1
    f.keisuu = std::make_shared<CDataSeinouKeisuu>(beam.k);
    f.res = std::make_shared<CResSeinou>(beam.res);
    f.item = beam.res.ResSeinouList->item(1);
    f.list = beam.res.ResSeinouList;
  }
  report::PageList Print(const std::string& data) { return f.Print(1, data, beam.stirrup.IsSelect != 0); }
};

// The chapter of a printed page trace from its first form on.
std::vector<std::string> From(const std::vector<std::string>& sheets, const std::string& first) {
  const auto it = std::find_if(sheets.begin(), sheets.end(), [&](const std::string& s) { return s.rfind(first, 0) == 0; });
  return {it, sheets.end()};
}

TEST_F(PrnNoriTest, LimitStateChapterPrintsTheVerifiedCandidateSectionBySection) {
  LimitStateFrame t;
  const report::PageList pl = t.Print(Data());
  Keep(pl, "limit-state-chapter");
  const std::vector<std::string> expected = {
      "N15S01_1@800 N15S01_2@15000 N15S01_3@19600",
      "N15S02@800",
      "N15S03@800",
      "N15S04@800",
      "N15S05@800 N15S05_OK@25300",
      "N15S06@800 N15S07_1True@17000",
      "N15S07_2@800 N15S08_1True@5500 N15S08_OK@17000",
      "N15S09@800",
      "N15S10@800",
      "N15S11@800 N15S11_Mor@16200 N15S11_VHantei@17500",
      "N15S11_True@800",
      "N171_1@800 N172_1@800 N173@800",
      "NTugiteSeinou1@800 NTugiteSeinou2@9400 NTugiteSeinou3@12300 NTugiteSeinou4@15300 NTugiteSeinou6@18800",
  };
  EXPECT_EQ(From(Sheets(pl), "N15S01_1"), expected);
  // No ground bearing: loads 3, the verification 4, bearing stress 5, the
  // lap joints 6 (the plate is not verified).
  for (const char* form : {"N15S01_1", "N15S02", "N15S03", "N15S04", "N15S06", "N15S09", "N15S11"})
    EXPECT_EQ(F(pl, form, "節"), "４") << form;
  EXPECT_EQ(F(pl, "N15S05", "節"), "<unset>");
  EXPECT_EQ(F(pl, "N171_1", "節"), "５");
  EXPECT_EQ(F(pl, "NTugiteSeinou1", "節"), "６");

  const CResSeinouItem& it = *t.f.item;
  const CResMoment& mo = *it.ResMoment;
  const CResSendan& se = *it.ResSendan;
  const CResMageHibi& mh = *it.ResMageHibi;
  const CResSendanHibi& sh = *it.ResSendanHibi;
  const CResTugite& tg = *it.ResTugite;
  const CResStirrupInf& st = *it.ResStirrupInf;
  const CResTekkinInf& bar = *it.ResTekkinInf;
  const CResSeinou& r = *t.f.res;
  // Every value against its result record in the pattern of its field.
  struct Row {
    const char *form, *field;
    double v;
    const char* fmt;
  };
  const Row rows[] = {
      {"N15S01_1", "b", r.WakuInfo->b, "##0"},       {"N15S01_1", "d", r.WakuInfo->d, "##0"},
      {"N15S01_1", "Ec", t.beam.k.Ec, "#0.0"},       {"N15S01_1", "As", bar.TekkinAs(), "###0.0"},
      {"N15S01_1", "Phai", bar.Phai(), "#0"},        {"N15S01_2", "s", st.s, "##0"},
      {"N15S01_2", "Aw", st.StirrupAs, "###0.0"},    {"N15S01_3", "cs", bar.cs, "##0"},
      {"N15S01_3", "a", bar.a, "##0"},               {"N15S02", "Gammab3", 1.1, "0.00"},
      {"N15S03", "M1", r.Mdash_Moment, "0.00"},      {"N15S03", "V2", r.Vdash_SendanHibi, "0.00"},
      {"N15S03", "Md2", r.Md_MageHibi, "0.00"},      {"N15S04", "EcuCalc", mo.EcuCalc, "0.0000"},
      {"N15S04", "pb", mo.pb, "0.00000"},            {"N15S04", "fyd", mo.fyd, "##0"},
      {"N15S05", "Mu", mo.Mu, "###0.00"},            {"N15S05", "k2", mo.k2, "0.0"},
      {"N15S05_OK", "SyousaM", mo.Syousa_Mud, "###0.00"}, {"N15S06", "Betad", se.Betad, "0.00"},
      {"N15S06", "BetapCalc", se.BetapCalc, "0.00"}, {"N15S07_1True", "Z", se.Z, "##0.0"},
      {"N15S07_1True", "Vsd", se.Vsd, "###0.00"},    {"N15S08_1True", "fwcd", se.fwcd, "0.00"},
      {"N15S08_OK", "SyousaV", se.SyousaVd, "0.00"}, {"N15S09", "j", mh.j, "0.000"},
      {"N15S09", "nDash", mh.nDash, "#0.00"},        {"N15S10", "w", mh.w, "0.000"},
      {"N15S10", "Syousaw", mh.Syousaw, "0.00"},     {"N15S11", "fvcd", sh.fvcd, "0.00"},
      {"N15S11_VHantei", "Vcd", sh.Vcd, "###0.00"},  {"N15S11_True", "SyousaSigma", sh.SyousaSigmawpd, "0.00"},
      {"NTugiteSeinou1", "fbod", tg.fbodCalc, "0.000"}, {"NTugiteSeinou3", "TugiteC", tg.c, "##0"},
      {"NTugiteSeinou6", "fbod", tg.fbod, "0.000"},
  };
  for (const Row& w : rows) EXPECT_EQ(F(pl, w.form, w.field), vb::Format(w.v, w.fmt)) << w.form << " " << w.field;

  // Worked by hand from the formulas of the check (the beam's own test
  // shows the steps): As = 4 x 126.7 = 506.8; f'cd = 18 / 1.3 = 13.846;
  // p = 506.8 / (300 x 240) = 0.0070389; 0.75 pb = 0.75 x 0.018286 = 0.013715.
  EXPECT_EQ(F(pl, "N15S01_1", "As"), "506.8");
  EXPECT_EQ(F(pl, "N15S04", "fcd"), "13.85");
  EXPECT_EQ(F(pl, "N15S04", "p"), "0.00704");
  EXPECT_EQ(F(pl, "N15S04", "pb75"), "0.01372");
  // M'd = 9.00 x γf 1.2 = 10.80; Md = 1.0 x 10.80.
  EXPECT_EQ(F(pl, "N15S03", "M1"), "10.80");
  EXPECT_EQ(F(pl, "N15S03", "Md1"), "10.80");
  // Vcd = 1.43 x 0.89 x 0.48 x 300 x 240 / 1.3 = 33 834 N; Vyd = 33.83 + 37.36.
  EXPECT_EQ(F(pl, "N15S06", "Vcd"), "33.83");
  EXPECT_EQ(F(pl, "N15S07_2", "Vyd"), "71.19");
  // γi Md / Mud = 1.2 x 10.80 / 32.73 = 0.396, rounded up to 0.40.
  EXPECT_EQ(F(pl, "N15S05_OK", "Mud"), "32.73");
  EXPECT_EQ(F(pl, "N15S05_OK", "SyousaM"), "0.40");
  // ld = 0.6 x 345 x 12.7 / (4 x 1.479) = 444.4, rounded up.
  EXPECT_EQ(F(pl, "NTugiteSeinou6", "ld"), "445");
  EXPECT_EQ(F(pl, "NTugiteSeinou6", "Alpha"), "0.6");

  // Texts of the sprayed frame of the first sprayed material.
  EXPECT_EQ(F(pl, "N15S01_1", "TekkinZaishitu"), "SD345  D13");
  EXPECT_EQ(F(pl, "N15S01_2", "TekkinZaishitu"), "SD345  D10");
  EXPECT_EQ(F(pl, "N15S01_1", "Title_fck"), "モルタルの設計基準強度(圧縮強度の特性値)");
  EXPECT_EQ(F(pl, "N15S01_1", "StirrupComment"), "せん断補強筋としてスターラップを配置する。");
  EXPECT_EQ(F(pl, "N15S01_3", "エル"), "l");
  EXPECT_EQ(F(pl, "N15S02", "Wakuzai"), "モルタル");
  EXPECT_EQ(F(pl, "N15S06", "SoejiMor"), "cd");
  EXPECT_EQ(F(pl, "N15S06", "SoejiCon"), "<unset>");
  EXPECT_EQ(F(pl, "N15S08_1True", "SoejiMor"), "wcd");
  EXPECT_EQ(F(pl, "N15S11", "SoejiMor"), "cd");
  EXPECT_EQ(F(pl, "N15S09", "Title_wa"), "引張鉄筋のかぶり c = 54 mm を用いて、「一般の環境」として求める。");
  EXPECT_EQ(F(pl, "N15S09", "Keisuu"), "0.0050");
  // Limit notes: α 0.81 > 0.68, ε'cu 0.0046 > 0.0035, k1 0.946 > 0.85; fvcd 0.48,
  // βd 1.43, βp 0.89, fwcd 4.65 and fbod 1.479 stay within theirs.
  EXPECT_EQ(F(pl, "N15S04", "AlphaComent"), "∴α=0.68");
  EXPECT_EQ(F(pl, "N15S04", "E") + F(pl, "N15S04", "Soeji") + F(pl, "N15S04", "EcuAns"), "∴ε'cu=0.0035");
  EXPECT_EQ(F(pl, "N15S05", "k") + F(pl, "N15S05", "Soeji") + F(pl, "N15S05", "k1Ans"), "∴k1=0.85");
  for (const char* f : {"f", "Bd", "Bp"}) EXPECT_EQ(F(pl, "N15S06", f), "<unset>") << f;
  EXPECT_EQ(F(pl, "N15S08_1True", "f"), "<unset>");
  EXPECT_EQ(F(pl, "NTugiteSeinou1", "f"), "<unset>");
  // Verdicts.
  EXPECT_EQ(F(pl, "N15S04", "Fugou"), "≦");
  EXPECT_EQ(F(pl, "N15S04", "Hantei"), "引張鉄筋が先に降伏することになる。　… OK");
  EXPECT_EQ(F(pl, "N15S05_OK", "Hantei"), "OK");
  EXPECT_EQ(F(pl, "N15S08_1True", "Hantei"), "せん断補強筋が先に降伏することになる。　… OK");
  EXPECT_EQ(F(pl, "N15S08_OK", "Fugou"), "≦");
  EXPECT_EQ(F(pl, "N15S10", "Hantei"), "OK");
  EXPECT_EQ(F(pl, "N15S11_VHantei", "Fugou"), "≧");
  EXPECT_EQ(F(pl, "N15S11_VHantei", "Hantei1"), "が必要である。");
  EXPECT_EQ(F(pl, "N15S11_VHantei", "7Vcd"), "33.36");
  EXPECT_EQ(F(pl, "N15S11_True", "Sigmawpd"), "2.94");
  EXPECT_EQ(F(pl, "N15S11_True", "Hantei"), "OK");
  // The bearing stress of a frame in the limit-state method is written f'.
  EXPECT_EQ(F(pl, "N171_1", "Kigou"), "f'");
}

TEST_F(PrnNoriTest, LimitStateChapterWithoutStirrupsOfACastInPlaceFrame) {
  LimitStateFrame t(false, 0);
  const report::PageList pl = t.Print(Data());
  Keep(pl, "limit-state-no-stirrups");
  const auto sheets = From(Sheets(pl), "N15S01_1");
  ASSERT_GE(sheets.size(), 11u);
  EXPECT_EQ(sheets[0], "N15S01_1@800 N15S01_3@15500");
  EXPECT_EQ(sheets[4], "N15S05@800 N15S05_OK@25300");
  EXPECT_EQ(sheets[5], "N15S06@800 N15S07_1False@17000 N15S07_2@18800 N15S08_1False@22800 N15S08_OK@25600");
  // 48.00 ≧ 0.7 Vcd: the check is needed and cannot be made without stirrups.
  EXPECT_EQ(sheets[8], "N15S11@800 N15S11_Con@16200 N15S11_VHantei@17500 N15S11_False@18800");
  EXPECT_EQ(sheets.back(), "NTugiteSeinou1@800 NTugiteSeinou3@9800 NTugiteSeinou5@12800 NTugiteSeinou6@16300");
  EXPECT_EQ(F(pl, "N15S01_1", "StirrupComment"), "スターラップを配置しないため、せん断補強筋は検討しない。");
  EXPECT_EQ(F(pl, "N15S01_1", "Title_fck"), "コンクリートの設計基準強度(圧縮強度の特性値)");
  EXPECT_EQ(F(pl, "N15S07_2", "Vsd"), "0.00");
  EXPECT_EQ(F(pl, "N15S06", "SoejiCon"), "cd");
  EXPECT_EQ(F(pl, "N15S06", "SoejiMor"), "<unset>");
  EXPECT_EQ(F(pl, "N15S08_1False", "Bun"), "せん断補強筋を配置しないので、コンクリート腹部の設計斜め圧縮破壊耐力の検討は省略する。");
  // 57.6 / 33.83 x 1.2 = 2.043, rounded up to 2.05: the design shear fails.
  EXPECT_EQ(F(pl, "N15S08_OK", "SyousaV"), "2.05");
  EXPECT_EQ(F(pl, "N15S08_OK", "Hantei"), "OUT");
  // kc = c / φ = 28 / 12.7 = 2.205: α 0.7.
  EXPECT_EQ(F(pl, "NTugiteSeinou5", "kc"), "2.205");
  EXPECT_EQ(F(pl, "NTugiteSeinou6", "Alpha"), "0.7");
}

// A candidate set by hand for the limit notes and verdict codes.
std::shared_ptr<CResSeinouItem> Handmade() {
  auto it = std::make_shared<CResSeinouItem>();
  it->ResMoment->p = 0.01f;
  it->ResMoment->pb75 = 0.01f;
  it->ResMoment->Syousa_p_Hantei = 1;
  it->ResSendan->SyousaVwcdHantei = 1;
  it->ResSendanHibi->Vcd7Hantei = 0;
  return it;
}

report::PageList Chapter(Frame& f, const std::string& data, bool stirrups) {
  f.h.WakuCalcType = 0;
  f.Load();
  report::ReportEngine e;
  hanreport::PrinterSettings ps;
  ps.formFolder = data + "form\\";
  e.Start();
  hanreport::PrinterOut o(e, ps);
  f.st.Chapter = 12;
  PrnNori::NoriInput in{&f.p, &f.st, &f.h, &f.h2, stirrups, false, "", data};
  PrnNori::Report(in, o).PrintLimitStateChecks();
  e.End();
  return e.TakePages();
}

TEST_F(PrnNoriTest, LimitStateNotesAtTheirLimitsAndVerdictCodes) {
  struct Case {
    float alpha, ecu, k1, fvcd, betad, fwcd;
    bool noted;
  };
  // Equal to the limit (as Singles): no note; just past it: the note.
  const Case cases[] = {{0.68f, 0.0025f, 0.85f, 0.72f, 1.5f, 9.8f, false},
                        {0.68f, 0.0035f, 0.85f, 0.72f, 1.5f, 9.8f, false},
                        {0.69f, 0.0024f, 0.86f, 0.73f, 1.51f, 9.81f, true},
                        {0.69f, 0.0036f, 0.86f, 0.73f, 1.51f, 9.81f, true}};
  for (const Case& c : cases) {
    Frame f(0);
    f.item = Handmade();
    f.item->ResMoment->AlphaCalc = c.alpha;
    f.item->ResMoment->EcuCalc = c.ecu;
    f.item->ResMoment->Ecu = c.ecu < 0.003f ? 0.0025f : 0.0035f;
    f.item->ResMoment->k1Calc = c.k1;
    f.item->ResSendan->fvcdCalc = c.fvcd;
    f.item->ResSendan->BetadCalc = c.betad;
    f.item->ResSendan->fwcdCalc = c.fwcd;
    const report::PageList pl = Chapter(f, Data(), true);
    const std::string none = "<unset>";
    EXPECT_EQ(F(pl, "N15S04", "AlphaComent") != none, c.noted) << c.alpha;
    EXPECT_EQ(F(pl, "N15S04", "E") != none, c.noted) << c.ecu;
    if (c.noted) EXPECT_EQ(F(pl, "N15S04", "EcuAns"), c.ecu < 0.003f ? "=0.0025" : "=0.0035");
    EXPECT_EQ(F(pl, "N15S05", "k1Ans") != none, c.noted) << c.k1;
    EXPECT_EQ(F(pl, "N15S06", "fvcdAns") != none, c.noted) << c.fvcd;
    EXPECT_EQ(F(pl, "N15S06", "BetadAns") != none, c.noted) << c.betad;
    EXPECT_EQ(F(pl, "N15S08_1True", "fwcdAns") != none, c.noted) << c.fwcd;
    // p equal to 0.75 pb passes; a two-digit chapter prints two full-width digits.
    EXPECT_EQ(F(pl, "N15S04", "Fugou"), "≦");
    EXPECT_EQ(F(pl, "N15S04", "節"), "１２");
  }

  // Verdict codes: 0 prints the failed block, anything else but 1 none.
  Frame f(0);
  f.item = Handmade();
  f.item->ResMoment->p = 0.02f;
  f.item->ResMoment->Syousa_p_Hantei = 0;
  f.item->ResSendan->SyousaVwcdHantei = 0;
  f.item->ResSendan->SyousaVwcdFugou = "＞";
  f.item->ResSendanHibi->Vcd7Hantei = 0;
  const report::PageList out = Chapter(f, Data(), true);
  const auto s = Sheets(out);
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(F(out, "N15S04", "Hantei"), "コンクリートの圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT");
  EXPECT_EQ(F(out, "N15S04", "Fugou"), "＞");
  EXPECT_EQ(s[4], "N15S05@800 N15S05_OUT@25300");
  EXPECT_EQ(s[6], "N15S07_2@800 N15S08_1True@5500 N15S08_OUT@17000");
  EXPECT_EQ(F(out, "N15S08_1True", "Hantei"), "コンクリート腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT");
  EXPECT_EQ(s[9], "N15S11@800 N15S11_Con@16200 N15S11_VHantei@17500");
  EXPECT_EQ(F(out, "N15S11_VHantei", "Hantei1"), "を省略できる。");

  Frame g(0);
  g.item = Handmade();
  g.item->ResMoment->Syousa_p_Hantei = vb::kNotEnteredInt;
  g.item->ResSendan->SyousaVwcdHantei = vb::kNotEnteredInt;
  g.item->ResSendanHibi->Vcd7Hantei = vb::kNotEnteredInt;
  const report::PageList none = Chapter(g, Data(), false);
  const auto n = Sheets(none);
  ASSERT_EQ(n.size(), 9u);
  EXPECT_EQ(n[4], "N15S05@800");
  EXPECT_EQ(n[5], "N15S06@800 N15S07_1False@17000 N15S07_2@18800 N15S08_1False@22800");
  // Not evaluated: the need of the check is not drawn, the chapter ends.
  EXPECT_EQ(n[8], "N15S11@800 N15S11_Con@16200");
}

}  // namespace
