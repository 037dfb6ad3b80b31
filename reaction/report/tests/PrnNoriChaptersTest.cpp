// The chapters of the printed slope-frame report after the section forces,
// read back from the page trace: the limit-state verification of a beam the
// limit-state check has verified (every value against its result, several
// worked by hand from the formulas of the check), its limit notes and
// verdict blocks; the elastic-foundation and ground-bearing pages; the
// bearing-stress, anchor-plate and lap-joint chapters.
#include <filesystem>
#include <functional>

#include "platform/system/system.h"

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
  // The formulas of kc, ld and w show φ as they were worked from it:
  // c = min(54, (69 − 12.7) / 2 = 28) = 28, kc = 28 / 12.7 + 15 x 142.7 /
  // (250 x 12.7) = 2.205 + 0.674 = 2.879 (13 gave 2.154 + 0.659 = 2.812).
  EXPECT_EQ(F(pl, "NTugiteSeinou4", "cMin"), "28");
  EXPECT_EQ(F(pl, "NTugiteSeinou4", "At"), "142.7");
  EXPECT_EQ(F(pl, "NTugiteSeinou4", "s"), "250");
  EXPECT_EQ(F(pl, "NTugiteSeinou4", "kc"), "2.879");
  for (const char* form : {"NTugiteSeinou1", "NTugiteSeinou4", "NTugiteSeinou6"})
    EXPECT_EQ(F(pl, form, "phai"), "12.7") << form;
  EXPECT_EQ(F(pl, "N15S10", "Phai"), "12.7");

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
  // A computed value is followed by its bound in brackets, never by "≦ 0.68"
  // alone, which read "0.81 ≦ 0.68" for the α above its limit.
  const std::pair<const char*, const char*> bounded[] = {
      {"N15S04", "AlphaCalc"}, {"N15S05", "k1Calc"},       {"N15S06", "fvcdCalc"}, {"N15S06", "BetadCalc"},
      {"N15S06", "BetapCalc"}, {"N15S08_1True", "fwcdCalc"}, {"N15S11", "fvcdCalc"}, {"NTugiteSeinou1", "fbod"}};
  for (const auto& [form, field] : bounded) {
    const std::string after = UnitAfter(pl, form, field);
    EXPECT_NE(after.rfind("≦", 0), 0u) << form << " " << field << ": " << after;
    EXPECT_NE(after.find("（"), std::string::npos) << form << " " << field << ": " << after;
  }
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
  EXPECT_EQ(F(pl, "NTugiteSeinou5", "c"), "28");
  EXPECT_EQ(F(pl, "NTugiteSeinou5", "phai"), "12.7");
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

// One chapter printed alone (chapter number 12) in the unit system.
report::PageList RunChapter(Frame& f, const std::string& data, bool stirrups, const std::function<void(PrnNori::Report&)>& fn,
                            int16_t unit = 2) {
  f.Load();
  report::ReportEngine e;
  hanreport::PrinterSettings ps;
  ps.formFolder = data + "form\\";
  ps.unit = unit;
  e.Start();
  hanreport::PrinterOut o(e, ps);
  f.st.Chapter = 12;
  f.st.Unit = unit;
  f.st.BodyName = f.st.PlateWord = "のり枠";
  PrnNori::NoriInput in{&f.p, &f.st, &f.h, &f.h2, stirrups, false, "", data};
  PrnNori::Report r(in, o);
  fn(r);
  e.End();
  return e.TakePages();
}

report::PageList Chapter(Frame& f, const std::string& data, bool stirrups) {
  f.h.WakuCalcType = 0;
  return RunChapter(f, data, stirrups, [](PrnNori::Report& r) { r.PrintLimitStateChecks(); });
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
    if (c.noted) { EXPECT_EQ(F(pl, "N15S04", "EcuAns"), c.ecu < 0.003f ? "=0.0025" : "=0.0035"); }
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

// A cast-in-place frame on the elastic foundation with the ground bearing
// checked: both beams, one section, the load split by the sharing ratios,
// the moment corrected with its limit; corrected anchor force 320 kN.
Frame Elastic() {
  Frame f(0);
  f.h.Kouzou = 1;
  f.h.IsSiji = -1;
  f.h.KajuuBuntan = 0;
  f.h.Hosei = 1;
  f.h.HoseiAnchor = 320;
  f.h.MmaxHosei = 1;
  f.h.MmaxHoseiLimit = 1;
  f.h.Jiban = 3.2f;
  f.h.HariDan = 2.5f;
  f.h.J_Eo = 2800;
  f.h.J_Alfa = 4;
  f.h.J_Av = 0.09f;
  f.h.J_Bv = 0.3f;
  f.h.Siji = 200;
  f.h.Sekimen = 1.35f;
  f.h.q = 222.2f;
  for (int b = 1; b <= 2; ++b) {
    f.h.WakuKeijou[5][b] = 6.0f;
    f.h.DanmenKeijou[5][b] = 0.675f;
    f.h.DanmenKeijou[6][b] = b == 1 ? 0.853f : 0.8f;
  }
  f.h.p = {0.f, 160.f, 150.f};
  f.h.MmaxHoseiMae = {0.f, 46.9f, 46.88f};
  f.h.MmaxHoseichiHari = {0.f, 12.0f, 11.25f};
  f.h.MmaxHoseichi10 = {0.f, 4.69f, 4.69f};
  f.h.MmaxHoseichi = {0.f, 4.69f, 4.69f};
  f.h.Mmax = {42.21f, 42.21f, 42.19f};
  f.h.Smax = {80.f, 80.f, 75.f};
  f.h.SmaxX = {0.f, 0.15f, 0.f};
  return f;
}

// The load pages name the body the loads act on, the text following it
// without a blank between ("のり枠　に作用する荷重", "のり枠の梁に作用する
// 等分布荷重…"), the word never narrowed into its field.
TEST_F(PrnNoriTest, LoadPagesNameTheBodyRightBeforeTheirText) {
  Frame supported(1);
  Frame elastic = Elastic();
  const struct {
    report::PageList pl;
    const char* form;
    const char* field;
    const char* text;  // what the row reads
  } cases[] = {{supported.Print(1, Data()), "N141_", "枠1", "のり枠　に作用する荷重"},
               {supported.Print(1, Data()), "N141_", "枠2", "のり枠の梁に作用する等分布荷重として算定する。"},
               {elastic.Print(1, Data()), "NS141_", "枠1", "のり枠に作用する集中荷重"},
               {elastic.Print(1, Data()), "NS142_", "枠1", "のり枠に作用する集中荷重"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.field);
    int seen = 0;
    for (const report::Page& pg : c.pl.pages)
      for (const report::PlacedForm& f : pg.forms) {
        const report::FormPage* fp = f.Page();
        if (f.formName.rfind(c.form, 0) != 0 || !fp) continue;
        const report::FormItem* field = fp->Field(c.field);
        const std::string* value = f.FieldText(c.field);
        ASSERT_TRUE(field && value) << f.formName;
        const report::FormItem* next = nullptr;
        for (const report::FormItem& t : fp->items)
          if (t.kind == report::ItemKind::Text && t.y == field->y && t.x > field->x && (!next || t.x < next->x)) next = &t;
        ASSERT_TRUE(next) << f.formName;
        EXPECT_EQ(*value + next->text.substr(0, std::string(c.text).size() - value->size()), c.text);
        const double used = TextEm(*value, field->size);
        EXPECT_GE(field->w, used) << f.formName << " narrows \"" << *value << "\"";
        EXPECT_LT(next->x - (field->x + used), 0.5 * field->size * 35.28) << f.formName << " leaves a blank after \"" << *value << "\"";
        ++seen;
      }
    EXPECT_GT(seen, 0);
  }
}

TEST_F(PrnNoriTest, ElasticFoundationFrameWithGroundBearing) {
  Frame f = Elastic();
  const report::PageList pl = f.Print(1, Data());
  Keep(pl, "elastic");
  const auto s = Sheets(pl);
  const std::vector<std::string> expected = {"NS124_2@800",    "N131_3@800",   "NS141_2@800", "NS142_1@800",
                                             "NS143_2@800",    "NS142_1@800",  "NS143_1@800", "N142_5@800",
                                             "N152_1@800"};
  EXPECT_EQ(std::vector<std::string>(std::find(s.begin(), s.end(), "NS124_2@800"), std::find(s.begin(), s.end(), "N152_1@800") + 1),
            expected);
  // The elastic-foundation constants in SI: K x 10000 without decimals
  // beside K itself; widths and heights in metres.
  EXPECT_EQ(F(pl, "NS124_2", "枠1"), "のり枠の設計条件");
  EXPECT_EQ(F(pl, "NS124_2", "soeji"), "");
  EXPECT_EQ(F(pl, "NS124_2", "項"), "４");
  EXPECT_EQ(F(pl, "NS124_2", "K_1"), "3.2");
  EXPECT_EQ(F(pl, "NS124_2", "K_2"), "32000");
  EXPECT_EQ(F(pl, "NS124_2", "30"), "0.3");
  EXPECT_EQ(F(pl, "NS124_2", "30_3"), "0.3");
  EXPECT_EQ(F(pl, "NS124_2", "Eべき乗"), "7");
  EXPECT_EQ(F(pl, "NS124_2", "I1べき乗"), "-3");
  EXPECT_EQ(F(pl, "NS124_2", "アルファ_2"), "4");
  EXPECT_EQ(F(pl, "NS124_2", "E0_2"), "2800");
  EXPECT_EQ(F(pl, "NS124_2", "Av"), "0.0900");
  EXPECT_EQ(F(pl, "NS124_2", "Bv"), "0.3000");
  EXPECT_EQ(F(pl, "NS124_2", "b2"), "0.300");
  EXPECT_EQ(F(pl, "NS124_2", "I"), "0.68");
  EXPECT_EQ(F(pl, "NS124_2", "β1"), "0.85");
  EXPECT_EQ(F(pl, "NS124_2", "（kgf／cm1³）"), "(kN/m³)");
  EXPECT_EQ(F(pl, "NS124_2", "cm／m"), "(m");
  // K of the loaded width Bv = √Av = √0.09 = 0.30 m, the formula with its
  // numbers as printed: K = 4 x 2800 / 0.3 x (0.3000 / 0.3)^(-3/4).
  const std::vector<std::string> rows = Rows(pl, "NS124_2");
  const auto has = [&](const std::string& t) { return std::find(rows.begin(), rows.end(), t) != rows.end(); };
  EXPECT_TRUE(has("載荷面積Av＝0.0900換算載荷幅Bv＝√0.0900＝0.3000")) << ::testing::PrintToString(rows);
  EXPECT_TRUE(has("K＝α・E0／0.3×(Bv／0.3)^(-3/4)")) << ::testing::PrintToString(rows);
  EXPECT_TRUE(has("＝4×2800／0.3×(0.3000／0.3)^(-3/4)＝32000")) << ::testing::PrintToString(rows);
  EXPECT_TRUE(has("２．４弾性床上の梁の設計条件")) << ::testing::PrintToString(rows);
  // One carrying beam: its number goes with the K it carries.
  Frame vertical = Elastic();
  vertical.h.Buntan = 1;
  const std::vector<std::string> one = Rows(vertical.Print(1, Data()), "NS124_2");
  EXPECT_NE(std::find(one.begin(), one.end(), "K1＝α・E0／0.3×(Bv／0.3)^(-3/4)"), one.end()) << ::testing::PrintToString(one);
  EXPECT_NE(std::find(one.begin(), one.end(), "２．４弾性床上の梁の設計条件"), one.end()) << ::testing::PrintToString(one);
  // Ground bearing: q 222 over qa 200 fails; the beam lengths of the elastic model.
  EXPECT_EQ(F(pl, "N131_3", "qa"), "200  ");
  EXPECT_EQ(F(pl, "N131_3", "l1"), "6.00");
  EXPECT_EQ(F(pl, "N131_3", "b"), "0.300");
  EXPECT_EQ(F(pl, "N131_3", "A"), "1.35");
  EXPECT_EQ(F(pl, "N131_3", "Td"), "320.0");
  EXPECT_EQ(F(pl, "N131_3", "Td名"), "Td'");
  EXPECT_EQ(F(pl, "N131_3", "q"), "222");
  EXPECT_EQ(F(pl, "N131_3", "比較1") + F(pl, "N131_3", "判定1"), "＞OUT");
  // The counter starts at 4 after the ground bearing.
  EXPECT_EQ(F(pl, "NS141_2", "節"), "４");
  EXPECT_EQ(F(pl, "NS142_1", "段", 0), "１．４．２ 縦");
  EXPECT_EQ(F(pl, "NS142_1", "段", 1), "１．４．３ 横");
  EXPECT_EQ(F(pl, "NS142_1", "枠1"), "のり枠");
  EXPECT_EQ(F(pl, "NS142_1", "p"), "160.00");
  EXPECT_EQ(F(pl, "NS142_1", "β"), "0.85");
  EXPECT_EQ(F(pl, "NS142_1", "Mmax"), "46.90");
  EXPECT_EQ(F(pl, "NS142_1", "hmm"), "300");
  EXPECT_EQ(F(pl, "NS142_1", "hm"), "0.300");
  EXPECT_EQ(F(pl, "NS142_1", "ΔMdash"), "12.00");
  EXPECT_EQ(F(pl, "NS142_1", "ΔMdashdash"), "4.69");
  EXPECT_EQ(F(pl, "NS142_1", "比較1"), "＞");
  EXPECT_EQ(F(pl, "NS142_1", "ΔM"), "4.69");
  EXPECT_EQ(F(pl, "NS142_1", "Mdashmax"), "42.21");
  EXPECT_EQ(F(pl, "NS142_1", "Mdashmax", 1), "42.19");
  EXPECT_EQ(F(pl, "NS142_1", "（tf・m）"), "(kN･m)");
  // The vertical beam has a shear check position, the horizontal one none.
  EXPECT_EQ(F(pl, "NS143_2", "x"), "0.150");
  EXPECT_EQ(F(pl, "NS143_2", "β"), "0.85");
  EXPECT_EQ(F(pl, "NS143_2", "Smax"), "80.00");
  EXPECT_EQ(F(pl, "NS143_1", "x"), "<unset>");
  EXPECT_EQ(F(pl, "NS143_1", "Smax"), "75.00");
  EXPECT_EQ(F(pl, "N142_5", "Mmax名"), "M'max");
  EXPECT_EQ(F(pl, "N152_1", "節"), "５");
}

// The correction of p = 160 kN under h = 300 mm is ΔM' = p h / 8000 = 6.00
// kN·m; its limit ΔM'' is Mmax / 10. The design limits it only when 10 ΔM'
// passes Mmax: with Mmax 60.00 the two are equal and ΔM' stands, so the page
// says ΔM' ≦ ΔM'' (it said ＞, a limit the design did not apply).
// The loads of the elastic model: split by ratios, each overhang counts up to
// the characteristic length c = 1/β (0.60 m here): 0.50 stays, 0.75 gives
// 0.60; the other sharings print the one load p1 alone.
TEST_F(PrnNoriTest, ElasticLoadPageLimitsTheOverhangsToTheCharacteristicLength) {
  for (int16_t unit : {1, 2}) {
    Frame f = Elastic();
    f.invBeta = 0.6f;
    f.h.BuntanRitsu[1] = 0.5625f;
    f.h.BuntanRitsu[2] = 0.4375f;
    const report::PageList pl = f.Print(1, Data(), true, unit);
    EXPECT_EQ(F(pl, "NS141_2", "l1a") + " " + F(pl, "NS141_2", "l1b"), "0.50 0.60") << unit;
    EXPECT_EQ(F(pl, "NS141_2", "1／β"), "0.60") << unit;
    EXPECT_EQ(F(pl, "NS141_2", "Dv") + " " + F(pl, "NS141_2", "Dh"), "0.563 0.438") << unit;  // half up
    EXPECT_EQ(F(pl, "NS141_2", "p2"), unit == 1 ? "150.000" : "150.00") << unit;
    EXPECT_EQ(F(pl, "NS141_2", "Td名") + " " + F(pl, "NS141_2", "Td"), unit == 1 ? "Td' 320.00" : "Td' 320.0") << unit;
  }
  Frame both = Elastic();
  both.invBeta = 0.6f;
  both.h.KajuuBuntan = 2;
  const report::PageList pl = both.Print(1, Data());
  EXPECT_EQ(F(pl, "NS141_4", "p1"), "160.00");
  for (const char* none : {"p2", "1／β", "Dv", "l1b"}) EXPECT_EQ(F(pl, "NS141_4", none), "<unset>") << none;
}

TEST_F(PrnNoriTest, ElasticMomentCorrectionComparesWithItsLimitAsTheDesignDoes) {
  const struct {
    float mmax, limit, dm;
    const char* sign;
  } cases[] = {{59.0f, 5.9f, 5.9f, "＞"}, {60.0f, 6.0f, 6.0f, "≦"}, {61.0f, 6.1f, 6.0f, "≦"}};
  for (const auto& c : cases) {
    Frame f = Elastic();
    f.h.MmaxHoseiMae[1] = c.mmax;
    f.h.MmaxHoseichiHari[1] = 6.0f;
    f.h.MmaxHoseichi10[1] = c.limit;
    f.h.MmaxHoseichi[1] = c.dm;
    f.h.Mmax[1] = c.mmax - c.dm;
    const report::PageList pl = f.Print(1, Data());
    EXPECT_EQ(F(pl, "NS142_1", "ΔMdash"), "6.00") << c.mmax;
    EXPECT_EQ(F(pl, "NS142_1", "ΔMdashdash"), vb::Format(c.limit, "0.00")) << c.mmax;
    EXPECT_EQ(F(pl, "NS142_1", "比較1"), c.sign) << c.mmax;
    EXPECT_EQ(F(pl, "NS142_1", "ΔM"), vb::Format(c.dm, "0.00")) << c.mmax;
  }
}

TEST_F(PrnNoriTest, ElasticPagesOfOneSetOfValuesAndTheGravitationalSystem) {
  // One set of values (the load not split): selector 0, correction without its limit.
  Frame f = Elastic();
  f.h.KajuuBuntan = 1;
  f.h.MmaxHoseiLimit = 0;
  f.h.J_Av = 0;
  f.h.Buntan = 0;
  const report::PageList pl = RunChapter(f, Data(), true, [](PrnNori::Report& r) {
    r.PrintElasticBeam();
    r.PrintSectionForces();
  }, 1);
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"NS124_4@800", "NS142_2@800", "NS143_2@800"}));
  EXPECT_EQ(F(pl, "NS124_4", "K_3"), "3.2");
  EXPECT_EQ(F(pl, "NS124_4", "Eべき乗"), "5");
  EXPECT_EQ(F(pl, "NS124_4", "フィールド"), "");
  EXPECT_EQ(F(pl, "NS124_4", "b"), "30.0");
  EXPECT_EQ(F(pl, "NS124_4", "β"), "0.8530");
  EXPECT_EQ(F(pl, "NS142_2", "段"), "１．１２．２ ");
  EXPECT_EQ(F(pl, "NS142_2", "p"), "160.000");
  EXPECT_EQ(F(pl, "NS142_2", "ΔMdash"), "<unset>");
  EXPECT_EQ(F(pl, "NS142_2", "比較1"), "<unset>");
  EXPECT_EQ(F(pl, "NS142_2", "Mdashmax"), "42.210");
  // Gravitational: β x 100 on the shear page.
  EXPECT_EQ(F(pl, "NS143_2", "β"), "85.30");
  EXPECT_EQ(F(pl, "NS143_2", "Smax"), "80.000");

  // The supported model prints no elastic page; a beam without spans is as
  // long as its overhangs, and q equal to qa passes.
  Frame g(1);
  g.h.IsSiji = -1;
  g.h.WakuKeijou[2][1] = 0;
  g.h.WakuKeijou[3][1] = 1.2f;
  g.h.WakuKeijou[4][1] = 0.8f;
  g.h.Siji = 150;
  g.h.q = 150;
  g.h.Type_Danmen = 1;
  const report::PageList gb = RunChapter(g, Data(), true, [](PrnNori::Report& r) {
    r.PrintElasticBeam();
    r.PrintGroundBearing();
  });
  EXPECT_EQ(Sheets(gb), (std::vector<std::string>{"N131_4@800"}));
  EXPECT_EQ(F(gb, "N131_4", "l1"), "2.00");
  EXPECT_EQ(F(gb, "N131_4", "l2"), "2.00");
  EXPECT_EQ(F(gb, "N131_4", "Td名"), "Td");
  EXPECT_EQ(F(gb, "N131_4", "Td"), "300.0");
  EXPECT_EQ(F(gb, "N131_4", "比較1") + F(gb, "N131_4", "判定1"), "≦OK");
  EXPECT_EQ(F(gb, "N131_4", "エル"), "l");
}

// The picture a form of the trace shows in a field, its file name only.
std::string Pic(const report::PageList& pl, const std::string& form, const std::string& field) {
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* f : pg.FormsNamed(form + ".jfm"))
      for (const auto& [name, file] : f->images)
        if (name == field) return std::filesystem::path(sys::NativePath(file)).filename().string();
  return "<none>";
}

TEST_F(PrnNoriTest, BearingStressPagesByAreaPlateAndType) {
  Frame f(1);
  f.h.Shiatsu[1][2] = 150;
  f.h.Shiatsu[1][3] = 60;
  f.h.S_A = 87173;
  f.h.S_AA = 19673;
  f.h.S_Sba1 = 6.49f;
  f.h.S_Sba2 = 9.0f;
  f.h.S_Sba = 6.49f;
  f.h.S_Sb = 6.49f;  // equal to σba: passes
  f.h.HoseiAnchor = 127.7f;
  const report::PageList pl = RunChapter(f, Data(), true, [](PrnNori::Report& r) { r.PrintBearingStress(); });
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"N171_1@800 N172_1@800 N173@800"}));
  EXPECT_EQ(F(pl, "N171_1", "節"), "１２");
  EXPECT_EQ(F(pl, "N171_1", "Kigou"), "σ");
  EXPECT_EQ(F(pl, "N171_1", "TitleA"), "モルタル面の全面積");
  EXPECT_EQ(F(pl, "N171_1", "u_2"), "150");
  EXPECT_EQ(F(pl, "N171_1", "D_3"), "60");
  EXPECT_EQ(F(pl, "N171_1", "b2_2"), "300");
  EXPECT_EQ(F(pl, "N171_1", "A"), "87173");
  EXPECT_EQ(F(pl, "N172_1", "Aa"), "19673");
  EXPECT_EQ(F(pl, "N173", "σck"), "18.0");
  EXPECT_EQ(F(pl, "N173", "σba1"), "6.49");
  EXPECT_EQ(F(pl, "N173", "Td"), "127.7");
  EXPECT_EQ(F(pl, "N173", "べき乗"), "3");
  EXPECT_EQ(F(pl, "N173", "比較1") + F(pl, "N173", "判定1"), "≦OK");
  EXPECT_EQ(F(pl, "N173", "Td名"), "Td");
  EXPECT_EQ(F(pl, "N173", "（kgf／cm²）"), "(N/mm²)");
  EXPECT_EQ(Pic(pl, "N173", "Zu"), "PlateS.png");

  // Area without the box-out: the second block at 1400; a round plate; the
  // continuous plate takes the virtual-beam picture; gravitational formats,
  // the areas in cm² (87173 mm² = 871.73 cm², 19673 mm² = 196.73 cm²).
  f.h.Type_Menseki = 1;
  f.h2.PlateType = 1;
  f.h.Type_Han = 4;
  f.h.S_Sb = 6.5f;
  const report::PageList two = RunChapter(f, Data(), true, [](PrnNori::Report& r) { r.PrintBearingStress(); }, 1);
  EXPECT_EQ(Sheets(two), (std::vector<std::string>{"N171_2@800 N172_2@1400 N173@1400"}));
  EXPECT_EQ(F(two, "N171_2", "A"), "872");
  EXPECT_EQ(F(two, "N173", "A"), "871.73");
  EXPECT_EQ(F(two, "N172_2", "Aa"), "196.73");
  EXPECT_EQ(F(two, "N173", "Aa_1"), "196.73");
  EXPECT_EQ(F(two, "N173", "σck"), "18");
  EXPECT_EQ(F(two, "N173", "比較1") + F(two, "N173", "判定1"), "＞OUT");
  EXPECT_EQ(Pic(two, "N173", "Zu"), "PlateCkasou.png");
}

TEST_F(PrnNoriTest, AnchorPlatePagesOfTheFourPlateKinds) {
  Frame f(1);
  f.h.PIsCalc = -1;
  f.h.Shiatsu[1][2] = 150;
  f.h.Shiatsu[1][3] = 60;
  f.h.PNut = 60;
  f.h.PAna = 20;
  f.h.PAtsusa = 16;
  f.h.PHaba = 150;
  f.h.P_Ssa = 140;
  f.h.P_Tsa = 80;
  f.h.HoseiAnchor = 127.7f;
  f.h.P_p = 63850;
  f.h.P_M = 0;
  const auto plate = [&](int16_t kind, int16_t unit = 2) {
    f.h.PPlate = kind;
    return RunChapter(f, Data(), true, [](PrnNori::Report& r) { r.PrintAnchorPlate(); }, unit);
  };
  // The association's formula: no nut or hole values; no moment.
  const report::PageList a = plate(0);
  EXPECT_EQ(Sheets(a), (std::vector<std::string>{"N191_1@800"}));
  EXPECT_EQ(F(a, "N191_1", "節"), "１２");
  EXPECT_EQ(F(a, "N191_1", "D2_1"), "<unset>");
  EXPECT_EQ(F(a, "N191_1", "c_2"), "<unset>");
  EXPECT_EQ(F(a, "N191_1", "tdash"), "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。");
  EXPECT_EQ(F(a, "N191_1", "D1_2"), "60 ");
  EXPECT_EQ(F(a, "N191_1", "Td"), "127.7");
  EXPECT_EQ(F(a, "N191_1", "Px"), "63850");
  // The force and the load carry the unit of a force, the moment its own.
  EXPECT_EQ(F(a, "N191_1", "（kgf）"), "(N)");
  EXPECT_EQ(F(a, "N191_1", "（kgf）_1"), "(N)");
  EXPECT_EQ(F(a, "N191_1", "（kgf・cm）"), "(N･mm)");
  EXPECT_EQ(Pic(a, "N191_1", "IMAGE"), "アンカー協会.png");
  // SEEE with a corrected force and a moment, gravitational: Td' 12.77 tf,
  // u 150, D1 60, D2 40, c 20 mm: Px = RHU(12.77 / 4 x 1000) = 3193 kgf,
  // held M = RHU(3193 / 2 / 10 x (6.0 - 4.0)) = 319, a tenth of the 3190
  // kgf·cm printed (3193 / 2 x 2.0 = 3193 before the calculation's rounding),
  // and with σsa 1400 kgf/cm² t' = RU(√(6 x 3190 / ((15.0 - 2.0) x 1400)),
  // 2) = 1.03 cm: the lengths are in cm, so is t', as the chosen t (held in
  // cm).
  f.h.Hosei = 1;
  f.h.PNut = 40;
  f.h.HoseiAnchor = 12.77f;
  f.h.P_p = 3193;
  f.h.P_M = 319;
  f.h.P_td = 1.03f;
  const report::PageList b = plate(1, 1);
  if (testsupport::KeepingPictures()) Keep(b, "seee-plate-gravitational");
  EXPECT_EQ(F(b, "N191_2", "tdash"), "   =   1.0  (cm)");
  EXPECT_EQ(F(b, "N191_2", "M"), "3190");
  EXPECT_EQ(F(b, "N191_2", "t"), "16.0");
  EXPECT_EQ(F(b, "N191_2", "cm"), "cm");
  // u itself stays in mm beside the u in cm.
  EXPECT_EQ(F(b, "N191_2", "u_5"), "150.0");
  EXPECT_EQ(UnitAfter(b, "N191_2", "u_5"), "mm）");
  EXPECT_EQ(UnitAfter(b, "N191_2", "Px"), "（kgf）_1");
  EXPECT_EQ(F(b, "N191_2", "u_2"), "15.0");
  EXPECT_EQ(F(b, "N191_2", "D2_2"), "4.0");
  EXPECT_EQ(F(b, "N191_2", "c_1"), "20");
  EXPECT_EQ(F(b, "N191_2", "Td名"), "Td'");
  EXPECT_EQ(F(b, "N191_2", "（kgf・cm）"), "(kgf･cm)");
  EXPECT_EQ(Pic(b, "N191_2", "IMAGE"), "SEEE'.png");
  // In SI t' is worked in mm: the same moment page says so.
  f.h.P_td = 10.3f;
  EXPECT_EQ(F(plate(1, 2), "N191_2", "tdash"), "   =   10.3  (mm)");
  f.h.PNut = 60;
  f.h.HoseiAnchor = 127.7f;
  // KTB: nut as wide as the box-out, no moment block fields.
  f.h.Hosei = 0;
  f.h.SekkeiAnchor = 120;
  f.h.PKTB_Tau = 40.5f;
  const report::PageList k = plate(2, 1);
  EXPECT_EQ(Sheets(k), (std::vector<std::string>{"N191_KTB@800 N191_KTB_2@800"}));
  EXPECT_EQ(F(k, "N191_KTB", "Td"), "120.0");
  EXPECT_EQ(F(k, "N191_KTB", "TdKigou"), "Td");
  EXPECT_EQ(F(k, "N191_KTB", "τsa"), "80  ");
  EXPECT_EQ(F(k, "N191_KTB", "FugouTau") + F(k, "N191_KTB", "HanteiTau"), "≦OK");
  EXPECT_EQ(Pic(k, "N191_KTB", "プレート図"), "KTB1.png");
  f.h.PNut = 40;
  f.h.Hosei = 1;
  f.h.PKTB_Sigma = 150.2f;
  const report::PageList k1 = plate(2);
  EXPECT_EQ(Sheets(k1), (std::vector<std::string>{"N191_KTB@800 N191_KTB_1@800"}));
  EXPECT_EQ(F(k1, "N191_KTB_1", "Comment").rfind("ナットの端に Td'/4 が作用し、", 0), 0u);
  EXPECT_EQ(F(k1, "N191_KTB_1", "Td"), "127.7");
  EXPECT_EQ(F(k1, "N191_KTB_1", "FugouSigma") + F(k1, "N191_KTB_1", "HanteiSigma"), "＞OUT");
  // M = Td / 4 x (D1 - D2) / 2 with the force in N and the lengths in mm
  // is in N·mm: σ = M / Z with Z in mm³ is then in N/mm².
  EXPECT_EQ(F(k1, "N191_KTB_1", "kgf・cm"), "N･mm");
  if (testsupport::KeepingPictures()) Keep(k1, "ktb-plate");
  // A gravitational project holds the plate in cm: 2.8 is the 28 mm plate,
  // and As = U x t and Z take it in mm.
  f.h.PAtsusa = 2.8f;
  const report::PageList kg = plate(2, 1);
  EXPECT_EQ(F(kg, "N191_KTB", "t"), "28");
  EXPECT_EQ(F(kg, "N191_KTB_1", "t"), "28");
  EXPECT_EQ(F(kg, "N191_KTB_1", "kgf・cm"), "kgf･cm");
  if (testsupport::KeepingPictures()) Keep(kg, "ktb-plate-gravitational");
  EXPECT_EQ(Pic(k1, "N191_KTB", "プレート図"), "KTB2.png");
  // SSL: equal moments take (Mr)max.
  f.h.P_MaxMr = 12;
  f.h.P_MaxMt = 12;
  f.h.P_MaxMrR = 31.6f;
  f.h.PAncplateAna = 40;
  const report::PageList sl = plate(3);
  EXPECT_EQ(Sheets(sl), (std::vector<std::string>{"N191_SSLAncPlate2@800", "N191_SSLAncPlate3@800", "N191_SSLAncPlate4@800"}));
  EXPECT_EQ(F(sl, "N191_SSLAncPlate2", "節_2"), "１２");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate2", "bPer2"), "20");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate2", "TdKigou"), "Td'");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate3", "HankeiHoukou"),
            "  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、32 mm であり、その時(Mr)maxは次式の通りである。");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate3", "b_2"), "20");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate4", "判定"), "≧");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate4", "Mmax"), "12");
  EXPECT_EQ(F(sl, "N191_SSLAncPlate4", "Bunshi"), "6 × 12　×　1.5");
  EXPECT_EQ(Pic(sl, "N191_SSLAncPlate2", "プレート図"), "SSL.png");
  // Gravitational: h' and t are in cm, 1.6 against a 1.5 plate.
  f.h.p_Needh = 1.6f;
  f.h.PAtsusa = 1.5f;
  const report::PageList sg = plate(3, 1);
  EXPECT_EQ(F(sg, "N191_SSLAncPlate4", "計算厚さ"), "1.6");
  EXPECT_EQ(F(sg, "N191_SSLAncPlate4", "決定厚"), "1.5");
  // Another kind prints nothing.
  EXPECT_TRUE(Sheets(plate(4)).empty());
}

// ld = σsa φ / (4 τoa) rounded up: 180 x 12.7 / (4 x 1.60) = 357.2 -> 358 and
// 180 x 15.9 / 6.4 = 447.2 -> 448; φ stands with its decimal, as the page's
// formula needs it (13 and 16 would give 365.6 and 450).
TEST_F(PrnNoriTest, LapJointOfTheAllowableStressMethodTakesTheCarryingBeam) {
  Frame f(1);
  f.beams[0].TekkinKei = 12.7f;
  f.beams[0].TeichakuNaga = 358;
  f.beams[1].TekkinKei = 15.9f;
  f.beams[1].TeichakuNaga = 448;
  for (int16_t buntan : {0, 1, 2}) {
    f.h.Buntan = buntan;
    const report::PageList pl = RunChapter(f, Data(), true, [](PrnNori::Report& r) { r.PrintTugite(); });
    EXPECT_EQ(F(pl, "NTugite", "φ"), buntan == 2 ? "15.9" : "12.7");
    EXPECT_EQ(F(pl, "NTugite", "ld"), buntan == 2 ? "448" : "358");
    EXPECT_EQ(F(pl, "NTugite", "σsa"), "180.0");
    EXPECT_EQ(F(pl, "NTugite", "τoa"), "1.60");
    EXPECT_EQ(F(pl, "NTugite", "Titleτoa"), "鉄筋とモルタルの許容付着応力度");
    EXPECT_EQ(F(pl, "NTugite", "エル_1"), "l");
  }
}


// A candidate whose bars cannot be placed (not even two fit: n = 0) keeps
// the check's not-entered values in its spacing, clear spacing, fyd, fbod,
// alpha and ratios: no page prints them as a number, the fields stay empty.
TEST_F(PrnNoriTest, NotEnteredValuesOfACandidateWithoutBarsPrintEmpty) {
  LimitStateFrame t;
  const float none = vb::kNotEnteredSng;
  auto& it = *t.f.item;
  it.ResTekkinInf->n = 0;
  it.ResTekkinInf->cs = it.ResTekkinInf->a = none;
  it.ResMoment->fyd = it.ResMoment->p = it.ResMoment->Syousa_Mud = none;
  it.ResTugite->fbod = it.ResTugite->fbodCalc = it.ResTugite->Alpha = none;
  it.ResSendan->SyousaVd = it.ResMageHibi->Syousaw = none;
  const report::PageList pl = t.Print(Data());
  Keep(pl, "limit-state-no-bars");
  int fields = 0;
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm& f : pg.forms)
      for (const auto& [name, text] : f.fields) {
        ++fields;
        EXPECT_EQ(text.find("99999"), std::string::npos) << f.formName << " " << name << " = " << text;
      }
  EXPECT_GT(fields, 200);
  EXPECT_EQ(F(pl, "F100_5_3Row", "Tekkinhi"), "");
  EXPECT_EQ(F(pl, "NTugiteSeinou6", "fbod"), "");
  EXPECT_EQ(F(pl, "NTugiteSeinou6", "Alpha"), "");
}


}  // namespace

namespace {

// The limit-state pages hold their values at full size in both unit systems,
// with stirrups and without: f'cd of every mortar (13.85 for f'ck 18), the
// limit notes (=0.0035, ∴α=0.68, =0.85), Z and Aw of 100 mm and more, a
// four-digit-and-decimals Vwcd (257.54), the three-letter subscript wcd, the
// serviceability and lap-joint values, the range row (≦0.01372) and the
// material block.
TEST_F(PrnNoriTest, LimitStatePagesNarrowNoValueIntoItsField) {
  for (bool stirrups : {true, false})
    for (int16_t unit : {1, 2}) {
      LimitStateFrame t(stirrups);
      std::vector<std::string> narrowed;
      const report::PageList pl = t.f.Print(1, Data(), stirrups, unit);
      if (stirrups) Keep(pl, "limit-state-unit" + std::to_string(unit));
      for (const std::string& s : NarrowedFields(pl))
        // ∴ε' is as wide as the face draws it: its ε is narrower than the em
        // the check counts.
        if (s.rfind("N15S04.jfm E ", 0) != 0) narrowed.push_back(s);
      EXPECT_EQ(narrowed, std::vector<std::string>{}) << stirrups << " " << unit;
    }
}

}  // namespace
