// Cells, colours and result records of rows of the different method types,
// written from prepared calculation rows.
#include <gtest/gtest.h>

#include "anchor/calc/engine/cdlgResultCore.h"
#include "anchor/calc/engine/tests/EngineFixture.h"

using namespace basCal;
using enginetest::EngineTest;
using enginetest::Method;
using enginetest::Tendon;

class ResultTableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g.usrCalRow.reserve(16);  // the tests hold references to stored rows
    g.usrCalMst.reserve(16);
    g.usrCalTen.reserve(16);
    SortList().clear();
  }
  // A stored row of the given method with Td 100 and La 3.0.
  typCALREC& Add(int16_t code, int16_t me, const std::string& name = "T") {
    auto r = RowFor(Method(code, me, "M"), Tendon(code, me, 0, 0, name, 50, 1, 1, 115), 100);
    g.sngCalAngle = {30};
    r.usrLa.sngLaDec = 3.0f;
    r.usrLa.sngLa = 2.0f;
    r.usrLsa.sngLen = 2.5f;
    g.usrCalRow.push_back(r);
    SortList().push_back(SortKeyOf(r, r.intTdNum, static_cast<int>(g.usrCalRow.size() - 1)));
    return g.usrCalRow.back();
  }
  void Fill() {
    core.rows.clear();
    core.FillResultTable();
  }
  cdlgResultCore core;
};

TEST_F(ResultTableTest, WedgeRowsAreRedAboveThreeMetres) {
  auto& w = Add(1, 19);
  w.sngKsbLaRnd = 3.0f;
  w.usrLa.sngLaRnd = 3.0f;
  Fill();
  EXPECT_EQ(core.rows[1].cell[6].text, "－");  // no lsa for the wedge anchor
  EXPECT_EQ(core.rows[1].cell[7].text, "3.0");
  EXPECT_EQ(core.rows[1].cell[7].color, kBlack);
  EXPECT_EQ(core.rows[1].cell[8].color, kBlack);
  w.sngKsbLaRnd = 3.2f;
  w.usrLa.sngLaRnd = 3.2f;
  Fill();
  EXPECT_EQ(core.rows[1].cell[7].text, "3.2");
  EXPECT_EQ(core.rows[1].cell[7].color, kRed);
  EXPECT_EQ(core.rows[1].cell[8].color, kRed);
}

TEST_F(ResultTableTest, MarksOfTheMethodChecks) {
  auto& ce = Add(1, 7);  // SSL-CE whose la could not be computed: its la in red
  ce.usrLa.intErr = 1;
  auto& m = Add(1, 15);  // SSL-M: neither lsa nor la
  m.usrLsa.sngLen = -1;
  auto& q = Add(1, 20);  // QSA: L beyond the tendon's L3
  q.sngSslL = 401;
  q.usrLsa.lngLen = 400;
  auto& s = Add(2, 1);  // SEEE fitting type: bond with fittings beyond the fittings
  s.usrTen.intStaNo = 2;
  SetCalType(s);
  s.sngLsaMin = 1.65f;
  s.sngSeeeParts = 0.23f;
  Fill();
  EXPECT_EQ(core.rows[1].cell[7].text, "2.00");
  EXPECT_EQ(core.rows[1].cell[7].color, kRed);
  EXPECT_EQ(core.rows[1].cell[8].text, "〃  ");
  EXPECT_EQ(core.rows[2].cell[6].text, "－");
  EXPECT_EQ(core.rows[2].cell[7].text, "－");
  EXPECT_EQ(core.rows[3].cell[6].color, kRed);
  EXPECT_EQ(core.rows[4].cell[6].color, kRed);
  const auto& k = morlak::g.usrKekka;
  EXPECT_EQ(k[0].intKekkaType, 8);
  EXPECT_EQ(k[1].intKekkaType, 3);
  EXPECT_EQ(k[1].Tei_lsa, 0);
  EXPECT_EQ(k[1].Tei_la, 0);
  EXPECT_EQ(k[2].intKekkaType, 7);
  EXPECT_EQ(k[2].QSAL2Hantei, 1);
  EXPECT_EQ(k[3].intKekkaType, 1);
  EXPECT_EQ(k[3].SEEE_lsaHantei, 1);
}

// A row whose La shows the ditto mark still has its anchor length L = La +
// Lf in column 10, from the table's fill and from a typed free length alike
// (La 3.0 of the row).
TEST_F(ResultTableTest, ADittoRowShowsItsAnchorLength) {
  auto& ce = Add(1, 7);
  ce.usrLa.intErr = 1;
  ce.sngLf = 4.5f;
  Fill();
  EXPECT_EQ(core.rows[1].cell[8].text, "〃  ");
  EXPECT_EQ(core.rows[1].cell[9].text, "4.50");
  EXPECT_EQ(core.rows[1].cell[10].text, "7.50");
  morlak::g.tables.limit.pusrM3.sngLow = 4;
  morlak::g.tables.limit.pusrM3.sngUpp = 30;
  ASSERT_EQ(core.FreeLengthEntered(1, "5.5"), 0);
  EXPECT_EQ(core.rows[1].cell[9].text, "5.50");
  EXPECT_EQ(core.rows[1].cell[10].text, "8.50");
  ASSERT_EQ(core.FreeLengthEntered(1, ""), 0);
  EXPECT_EQ(core.rows[1].cell[10].text, "");
}

// Every field of a result record set to what no design writes.
void Junk(TypKekka& k) {
  k.Dansuu = k.QSAL2Hantei = k.SEEE_lsaHantei = k.Kensuu = k.intAncType = k.intKekkaType = 77;
  k.intTaikataiNum = k.ErrNo = k.vekflag = k.SSLGenbaHikinuki = k.SSLKyokugen = 77;
  k.Kankaku = k.tatekankaku = k.Anckeikaku = k.AncRyoku = k.Tei_lsa = k.Tei_la = k.Kettei_La = 7.7f;
  k.sngL2 = k.sngTd = k.snghr = k.sngShiatutai = k.Tei_lsaDash = k.RSItau = k.RSIZouka = 7.7f;
  k.RSITauta = k.SSLSigmaca = k.SSLTt = k.SSLqu = k.SSLPoason = k.SSLPhi = k.SSLc = k.SSLDoshitu = 7.7f;
  k.mikakekei = k.sakukoukei = k.Tys = k.Tus = k.Taub = k.KeisuTys = k.KeisuTus = 7.7;
  k.AshibaArea = k.theta = 7.7;
  for (std::string* t : {&k.Syubetu, &k.Tendon, &k.strAncMethod, &k.strKouzaiSyubetu, &k.strAncSyubetu,
                         &k.strKasetuEikyu, &k.strKouka, &k.strKekkaTendon})
    *t = "a leftover text of an earlier design";
}

// Records are written over the last design's: each comes out as a fresh one,
// also the fields only some methods write (QSA and SEEE checks) when the row
// is now of another method.
TEST_F(ResultTableTest, RecordsWrittenOverEarlierOnesAreWhole) {
  auto& q = Add(1, 20);  // QSA: L beyond the tendon's L3
  q.sngSslL = 401;
  q.usrLsa.lngLen = 400;
  auto& s = Add(2, 1);  // SEEE fitting type
  s.usrTen.intStaNo = 2;
  SetCalType(s);
  s.sngLsaMin = 1.65f;
  s.sngSeeeParts = 0.23f;
  Add(1, 1);
  Fill();
  const std::vector<TypKekka> fresh = morlak::g.usrKekka;
  ASSERT_EQ(fresh.size(), 3u);
  EXPECT_EQ(fresh[0].QSAL2Hantei, 1);
  EXPECT_EQ(fresh[1].SEEE_lsaHantei, 1);
  for (auto& k : morlak::g.usrKekka) Junk(k);
  Fill();
  for (size_t i = 0; i < fresh.size(); ++i) EXPECT_TRUE(morlak::g.usrKekka[i] == fresh[i]) << i;
  // The QSA and SEEE rows become rows of the plain method.
  for (size_t i = 0; i < 2; ++i) {
    g.usrCalRow[i] = g.usrCalRow[2];
    g.usrCalRow[i].intAngleIdx = 0;
  }
  for (auto& k : morlak::g.usrKekka) Junk(k);
  Fill();
  for (size_t i = 0; i < fresh.size(); ++i) EXPECT_TRUE(morlak::g.usrKekka[i] == fresh[2]) << i;
  EXPECT_EQ(morlak::g.usrKekka[0].QSAL2Hantei, 0);
  EXPECT_EQ(morlak::g.usrKekka[0].sngL2, 0);
  EXPECT_EQ(morlak::g.usrKekka[1].SEEE_lsaHantei, 0);
}

TEST_F(ResultTableTest, RecordTextsAreCutAtBytes) {
  Add(1, 1, "ＡＢＣＤＥＦ");  // 12 bytes: the first 9 bytes keep four whole characters
  g.usrCalMst[0].MT_MENAME = "あいうえおかきくけこさしすせそたちつてと";  // 40 bytes
  g.usrCalMst[0].MT_STANUM = 2;
  Fill();
  const auto& k = morlak::g.usrKekka[0];
  EXPECT_EQ(k.strKekkaTendon, "ＡＢＣＤ");
  // base "(" method ")" " " steel name: 40 + 1 + 40 + ... cut at 50 bytes
  // without splitting a double-byte character: 40 + 1 + 4 x 2 = 49.
  EXPECT_EQ(vb::LenB(k.strAncSyubetu), 49u);
  EXPECT_EQ(k.strAncSyubetu.substr(0, 3), "あ");
  EXPECT_EQ(k.intKekkaType, 2);
}

TEST_F(ResultTableTest, QuantityRecordsAndAFixedDrillingDiameter) {
  auto& r = Add(2, 1);  // SEEE steel type 0: only the sleeve of fitting type 0
  g.usrCalTen[0].usrTdLen[0] = {300, 400, 200};
  g.usrCalTen[0].intTdRemain = 1000;
  morlak::g.usrAnc.bytTensType = 2;
  Fill();
  auto q = morlak::g.usrJoy[1];
  EXPECT_EQ(q.Byt_PullType, 1);  // both permanent classes
  EXPECT_EQ(q.Int_DigFAI, 115);
  EXPECT_FLOAT_EQ(q.Sgl_MansL, 300);
  EXPECT_FLOAT_EQ(q.Sgl_TeiL, 0);
  EXPECT_FLOAT_EQ(q.Sgl_RestL, 1000);
  EXPECT_EQ(q.Int_DataNum, 1);
  EXPECT_DOUBLE_EQ(morlak::g.usrKekka[0].sakukoukei, 115);
  morlak::g.usrAnc.bytTensType = 0;
  morlak::g.usrAnc.intGSakukouType = 1;
  morlak::g.usrAnc.intGSakukou = 135;
  r.intCheck = 1;
  Fill();
  EXPECT_EQ(morlak::g.usrJoy[1].Byt_PullType, 0);
  EXPECT_EQ(morlak::g.usrJoy[1].Int_DigFAI, 135);
  EXPECT_EQ(core.rows[1].cell[1].text, "1");
  // The quantity button's record of the chosen row.
  morlak::g.PosCheckNo = 1;
  morlak::g.usrSuuryou.Sgl_FreeL = 7;
  core.FillChosenQuantity();
  EXPECT_EQ(morlak::g.usrSuuryou.Int_StepNumAnc, 1);
  EXPECT_FLOAT_EQ(morlak::g.usrSuuryou.Sgl_Td[1], 100);
  EXPECT_EQ(morlak::g.usrSuuryou.Int_DigFAI, 135);
  EXPECT_EQ(morlak::g.usrSuuryou.Sgl_FreeL, 7);  // not written by the button
  // In a gravitational run the row's Td is in tf: the quantity conditions
  // get it in kN, 100 x 9.80665 = 980.665 -> 980.7.
  morlak::g.pintUnit = 0;
  core.FillChosenQuantity();
  EXPECT_FLOAT_EQ(morlak::g.usrSuuryou.Sgl_Td[1], 980.7f);
  morlak::g.pintUnit = 1;
}

// Td in column 3 by the unit ("##0.00" tf, "###0.0" kN, halves up); the
// result record keeps two decimals in both.
TEST_F(ResultTableTest, TheForceColumnFollowsTheUnit) {
  struct Case {
    int16_t unit;
    float td;
    const char* shown;
    float record;
  } cases[] = {
      {0, 12.345f, "12.35", 12.35f},
      {0, 5.0f, "5.00", 5.0f},
      {1, 1234.56f, "1234.6", 1234.56f},
      {1, 98.04f, "98.0", 98.04f},
  };
  for (const auto& c : cases) {
    g.usrCalRow.clear();
    SortList().clear();
    morlak::g.pintUnit = c.unit;
    Add(1, 1).usrForce.sngTd = c.td;
    Fill();
    EXPECT_EQ(core.rows[1].cell[3].text, c.shown) << c.td;
    EXPECT_FLOAT_EQ(morlak::g.usrKekka[0].AncRyoku, c.record) << c.td;
  }
  morlak::g.pintUnit = 1;
}

TEST_F(ResultTableTest, HeaderTextsFollowTheUnit) {
  auto h = cdlgResultCore::HeaderTexts(0);
  EXPECT_EQ(h[3], "設計ｱﾝｶｰ力\rTd(tf/本)");
  EXPECT_EQ(cdlgResultCore::HeaderTexts(1)[3], "設計ｱﾝｶｰ力\rTd(kN/本)");
  EXPECT_EQ(h[9], "自由長\rLf(m)※2");
}

// The sort key: code, method and steel type, tendon number and row index as
// zero-filled decimals of 3, 3, 2, 4 and 4 digits ("%03d" and so on: a field
// too wide for its width keeps all its digits, a minus sign counts in it).
TEST(SortKey, FieldsAsZeroFilledDecimals) {
  struct Case {
    int16_t code, me, sta, td;
    int index;
    const char* key;
  } cases[] = {
      {1, 1, 0, 0, 0, "001001000000:0000"},
      {12, 345, 7, 9999, 15, "012345079999:0015"},
      {999, 99, 99, 1234, 9999, "999099991234:9999"},
      {1000, 1, 0, 0, 0, "1000001000000:0000"},
      {5, 1, 10, 10000, 12345, "00500110" "10000:12345"},
      {-1, 2, -1, -5, -7, "-01002-1-005:-007"},
      {0, 0, 0, 0, 100000, "000000000000:100000"},
  };
  for (const auto& c : cases) {
    typCALREC row;
    row.usrTen.intCode = c.code;
    row.usrTen.intMeCode = c.me;
    row.usrTen.intStaNo = c.sta;
    EXPECT_EQ(SortKeyOf(row, c.td, c.index), c.key) << c.key;
    std::string kept(40, 'x');  // a key written over a longer one
    WriteSortKey(kept, row, c.td, c.index);
    EXPECT_EQ(kept, c.key);
  }
}
