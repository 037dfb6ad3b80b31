// Conversions of the old reaction-body, second reaction-body, cost-choice
// and layout-condition records.
#include <gtest/gtest.h>

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/convert/HanConvert.h"
#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/serz/HanRecordIO.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/HanRecordTestFill.h"

namespace {

using basConvert::ConvHanInf603;
using basConvert::ConvHanInf702;
using basConvert::ConvHanInf803;
using basConvert::ConvHanInf901;

// Gives a conversion test a source record that starts zeroed and then takes values derived from
// the seed. A test then overwrites by hand just the fields whose rule it checks and compares the
// others with this source.
template <int L>
typHanInfLayout<L> Filled(int seed) {
  typHanInfLayout<L> r{};
  FillHanRecordDistinct(r, seed);  // every field of every layout
  return r;
}

// Bytes of a layout apart from its texts and Variants, and its number of
// texts: an empty text is its count alone, an empty Variant its type code.
template <int L>
std::pair<size_t, int> FixedBytesAndTexts() {
  const typHanInfLayout<L> r{};
  int texts = 0, variants = 0;
  // The lambda is instantiated for the type of each field visited, so the choice is made at
  // compile time and a field that is neither a text nor a Variant adds to neither count.
  VisitFields(
      [&](const HanFieldName&, const auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) ++texts;
        if constexpr (std::is_same_v<T, VbVariant>) ++variants;
      },
      r);
  // The message carries the layout number, since the same check runs for each instantiation.
  EXPECT_EQ(variants, 16) << L;
  // The Variants' two-byte type codes are taken off, but the counts of the empty texts stay in.
  // For layout 1 the record measures 760 + 2 * 16 = 792 bytes, and its 4 text counts are part of
  // the 760.
  return {RecordFileSize(r) - 2 * static_cast<size_t>(variants), texts};
}

// Pins the file form of the layouts: a field added, dropped or retyped in a shared field list
// shifts one of these pairs, and old files would then be read out of step. Size alone does not
// identify a layout, as 8 and the current one both give 994 bytes and 10 texts.
TEST(HanConvert, EachLayoutHoldsItsStoredSizeAndTexts) {
  using P = std::pair<size_t, int>;
  EXPECT_EQ(FixedBytesAndTexts<1>(), (P{760, 4}));
  EXPECT_EQ(FixedBytesAndTexts<2>(), (P{776, 4}));
  EXPECT_EQ(FixedBytesAndTexts<3>(), (P{858, 8}));
  EXPECT_EQ(FixedBytesAndTexts<4>(), (P{892, 8}));
  EXPECT_EQ(FixedBytesAndTexts<6>(), (P{908, 9}));
  EXPECT_EQ(FixedBytesAndTexts<7>(), (P{968, 9}));
  EXPECT_EQ(FixedBytesAndTexts<8>(), (P{994, 10}));
  EXPECT_EQ(FixedBytesAndTexts<9>(), (P{992, 10}));
  EXPECT_EQ(FixedBytesAndTexts<hanold::kCurrent>(), (P{994, 10}));
}

// Checks the first two steps one at a time, then sends the same source through the whole chain, so
// a failure can be placed in an early step or a later one.
TEST(HanConvert, TheOldestLayoutThroughItsFourSteps) {
  typOLDHanInf src = Filled<1>(10);
  src.KH_n = 2.5f;
  src.KH_m = 0;
  src.Type_PC[0] = 3;
  src.MmaxHoseichiHari = {0, 7.5f, 8.5f};
  const typOLD2HanInf two = oldfile::ConvHanInfOldToOld2(src);
  EXPECT_EQ(two.G_Space[6], 0.0f);
  EXPECT_EQ(two.G_Space[7], 0.0f);
  EXPECT_EQ(two.G_Space[5], src.G_Space[5]);
  EXPECT_EQ(two.Type_KTB, 0);
  EXPECT_EQ(two.dummy, (std::array<int16_t, 12>{}));
  const typOLD303HanInf three = oldfile::ConvHanInfOld2To303(two);
  EXPECT_EQ(three.MmaxHoseichiHari, src.MmaxHoseichiHari);
  // The sixth and seventh entries that the 1072-byte layout holds are not
  // carried into the 1160-byte one either.
  const typOLD2HanInf two2 = Filled<2>(11);
  const typOLD303HanInf three2 = oldfile::ConvHanInfOld2To303(two2);
  // The source entries must be nonzero here, or the zeros expected below would prove nothing.
  EXPECT_NE(two2.G_Space[6], 0.0f);
  EXPECT_NE(two2.G_Tekkin[7], 0.0f);
  for (int i : {6, 7}) {
    EXPECT_EQ(three2.G_Space[i], 0.0f) << i;
    EXPECT_EQ(three2.G_Tekkin[i], 0.0f) << i;
  }
  // Index 5 is still carried over, which puts the cut exactly between 5 and 6.
  EXPECT_EQ(three2.G_Space[5], two2.G_Space[5]);
  EXPECT_EQ(three2.G_Tekkin[1], two2.G_Tekkin[1]);

  const typHanInf h = oldfile::HanInfToCurrent(src);
  EXPECT_EQ(h.Type_KTB, 0);
  EXPECT_EQ(h.Type_DCR, 0);
  EXPECT_EQ(h.Type_ACR, 0);
  EXPECT_EQ(h.Type_GET, 0);
  // These expected values are constants, not values of the source, so they hold whatever seed
  // filled the record.
  EXPECT_EQ(h.intKoalaUnpanCheck, 1);
  EXPECT_EQ(h.intKoalaKoubaiCheck, 1);
  EXPECT_EQ(h.sngKoalaUnpan, (std::array<float, 4>{0, 1.0f, 1.2f, 1.4f}));
  EXPECT_EQ(h.sngKoalaKoubai, (std::array<float, 4>{0, 1.0f, 1.2f, 1.4f}));
  EXPECT_EQ(h.Type_PC[0], 3);
  EXPECT_EQ(h.Type_PC[1], 0);
  EXPECT_EQ(h.Type_PUC[2], 0);
  EXPECT_EQ(h.Type_PUC[1], src.Type_PUC[1]);
  // KH_n is multiplied by 1000 on the way, 2.5 becoming 2500, and a zero stays zero.
  EXPECT_EQ(h.KH_n, 2500.0f);
  EXPECT_EQ(h.KH_m, 0.0f);
  EXPECT_EQ(h.G_Space[6], 0.0f);
  EXPECT_EQ(h.G_Tekkin[7], 0.0f);
  // The value changes its field name: P_Z of the old layout arrives as P_Tsa.
  EXPECT_EQ(h.P_Tsa, src.P_Z);
  EXPECT_EQ(h.Chikumei, src.Chikumei);
  EXPECT_EQ(h.G_Select, src.G_Select);
  EXPECT_EQ(h.PSayou, 0.0f);
  EXPECT_TRUE(h.G_RC_B.empty());
  EXPECT_EQ(h.IsAPLSheetEsty, 0);
}

// Each layout enters the chain at its own step, so a rule touches only the layouts older than it.
// KH_n shows this: 2.5 becomes 2500 from layout 6 but stays 2.5 from layout 7.
TEST(HanConvert, StepRulesOfTheNewerLayouts) {
  typOLD603HanInf s6 = Filled<6>(20);
  s6.KH_n = 2.5f;
  s6.KH_m = vb::kNotEnteredSng;  // stays not entered
  const typHanInf h6 = ConvHanInf603(s6);
  EXPECT_EQ(h6.KH_n, 2500.0f);
  // The marker must be left out of the factor of 1000, since a scaled marker would no longer
  // compare equal to it and would pass for an entered value.
  EXPECT_EQ(h6.KH_m, vb::kNotEnteredSng);
  EXPECT_EQ(h6.KH_d3, vb::kNotEnteredSng);
  EXPECT_EQ(h6.BR_Futanritu[1], 0);
  EXPECT_EQ(h6.BR_Futanritu[2], 100);
  EXPECT_EQ(h6.BR_NB2, 2);
  EXPECT_EQ(h6.KDcalc_D, vb::kNotEnteredSng);
  EXPECT_EQ(h6.G_RC_t, s6.G_RC_t);  // texts of 4.00 to 7.002 survive
  EXPECT_EQ(h6.G_TekkinNum, s6.G_TekkinNum);
  EXPECT_EQ(h6.P_A0, 0.0f);

  typOLD702HanInf s7 = Filled<7>(30);
  s7.KH_n = 2.5f;
  const typHanInf h7 = ConvHanInf702(s7);
  EXPECT_EQ(h7.KH_n, 2.5f);
  EXPECT_EQ(h7.P_Tsa, s7.P_Z);
  EXPECT_EQ(h7.BR_KuiAtu, s7.BR_KuiAtu);
  EXPECT_EQ(h7.FukitukeZai, "");  // not in 7.002

  for (float bc : {0.0f, 12.5f}) {
    typOLD803HanInf s8 = Filled<8>(40);
    s8.BR_BC[2] = bc;
    const typHanInf h8 = ConvHanInf803(s8);
    // The flag is derived from BR_BC[2]: 12.5 gives -1, the Visual Basic True, and 0 gives 0. The
    // value itself goes to BR_InputYousetsu in both cases.
    EXPECT_EQ(h8.BR_IsSameBC, bc != 0 ? -1 : 0);
    EXPECT_EQ(h8.BR_InputYousetsu, bc);
    EXPECT_EQ(h8.PIsCalc, -1);
    EXPECT_EQ(h8.KD_uDash, vb::kNotEnteredSng);
    EXPECT_EQ(h8.IsAPLSheetEsty, 0);
    EXPECT_TRUE(h8.G_RC_B.empty());
    EXPECT_EQ(h8.P_A0, s8.P_A0);  // plate results survive from 8.002 on
    EXPECT_EQ(h8.PKTB_Sigma, s8.PKTB_Sigma);
    EXPECT_EQ(h8.FukitukeZai, s8.FukitukeZai);
  }
  typOLD901HanInf s9 = Filled<9>(50);
  const typHanInf h9 = ConvHanInf901(s9);
  // Layout 9 gives -1 where layout 8 gives 0, so this flag depends on the age of the record.
  EXPECT_EQ(h9.IsAPLSheetEsty, -1);
  EXPECT_EQ(h9.BR_InputYousetsu, s9.BR_InputYousetsu);
  EXPECT_EQ(h9.PSayou, 0.0f);
  EXPECT_EQ(h9.G_Space[6], 0.0f);
  EXPECT_EQ(h9.bolShiatuCalcONOFF, s9.bolShiatuCalcONOFF);
  // Whatever the reserve holds, the result is the same.
  typOLD803HanInf a = Filled<8>(60), b = a;
  // The two sources differ in the reserve alone, so a reserve value that reached a compared field
  // would make the results unequal.
  b.dummy.fill(77);
  EXPECT_TRUE(ConvHanInf803(a) == ConvHanInf803(b));
}

TEST(HanConvert, SecondRecordOverTheDefaults) {
  typOLD1304Han2Inf r{};
  r.KH_S_lr = 1.5f;
  r.KH_S_LB = 2.5f;
  r.Zivov_dType = 3;
  r.Zivov_c = 70;
  r.PlateType = 9;  // not in this layout: the default stays
  const typHan2Inf h = oldfile::Han2InfToCurrent(r);
  EXPECT_EQ(h.KH_S_lr, 1.5f);
  EXPECT_EQ(h.Zivov_c, 70.0);
  EXPECT_EQ(h.PlateType, 0);
  // The source was zeroed, so -1 can only come from the defaults; a copied index would be 0.
  EXPECT_EQ(h.SelectAncIndex.IndexNut, -1);
  typOLD1404Han2Inf r4{};
  r4.AutoCalcAncIndex.IndexPlate = 4;
  r4.Type_ESCON = 2;
  const typHan2Inf h4 = oldfile::Han2InfToCurrent(r4);
  EXPECT_EQ(h4.AutoCalcAncIndex.IndexPlate, 4);
  EXPECT_EQ(h4.DodomeSelectAncIndex.IndexPlate, -1);
  EXPECT_EQ(h4.Type_ESCON, 2);
}

// Cost choices: each layout's bytes written by hand, read and converted.
TEST(OldCondChoice, EachLayoutReadsAndConverts) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "cc.bin").string();
  auto str = [](vb::BinFile& f, const std::string& s) { PutFileStr(f, s); };
  typCOND_CHOICE defaults;
  // Serves as the reference for fields that an old file does not hold.
  clsFrmSet().DataInit(defaults);
  {
    // 2.02: method, digging, unit-price file, labour-rate file.
    {
      vb::BinFile f(path, vb::BinFile::Mode::Write);
      f.PutByte(1);
      f.PutByte(2);
      str(f, "単価.t100");
      str(f, "歩掛.b100");
    }
    vb::BinFile f(path, vb::BinFile::Mode::Read);
    const typCOND_CHOICE c = oldfile::ReadOldCondChoice(fileheader::Text(3), f);
    // Being at the end shows that the reader took exactly the bytes of this layout, no field too
    // few.
    EXPECT_TRUE(f.AtEnd());
    EXPECT_EQ(c.bytMethodANC, 1);
    EXPECT_EQ(c.bytDigTypeANC, 2);
    EXPECT_EQ(c.strFileNameT, "単価.t100");
    EXPECT_EQ(c.strFileNameB, "歩掛.b100");
    EXPECT_EQ(c.bytAssembleType, defaults.bytAssembleType);
    EXPECT_EQ(c.IsIsetu, 0);
    EXPECT_EQ(c.IsAshiba, 0);
    EXPECT_EQ(c.IsDayConstruct, 0);
    EXPECT_EQ(c.IsDaiza, defaults.IsDaiza);
  }
  {
    // 11.021: as above with the assembly type last.
    {
      vb::BinFile f(path, vb::BinFile::Mode::Write);
      f.PutByte(0);
      f.PutByte(1);
      str(f, "T");
      str(f, "B");
      f.PutByte(3);
    }
    vb::BinFile f(path, vb::BinFile::Mode::Read);
    const typCOND_CHOICE c = oldfile::ReadOldCondChoice(fileheader::Text(22), f);
    EXPECT_TRUE(f.AtEnd());
    EXPECT_EQ(c.bytAssembleType, 3);
    EXPECT_EQ(c.strFileNameT, "T");
    EXPECT_EQ(c.strFileNameB, "B");
  }
  {
    // 12.001: 55 bytes and three texts; construction days and rate new.
    typCOND_CHOICE full;
    clsFrmSet().DataInit(full);
    full.strFileNameB = "B";
    full.strFileNameT = "T";
    full.SekouEntyou = 123;
    full.Liftoffkusabinut = -1;
    // Differs from the 20 expected of a file without this field, so the result tells whether it
    // was read.
    full.WorkDay = 99;
    {
      vb::BinFile f(path, vb::BinFile::Mode::Write);
      WriteRecord(f, full);
    }
    const std::string all = testsupport::ReadAll(path);
    // Three two-byte counts, one byte each for "B" and "T", and the third text in CP932, the
    // encoding its length has in the file.
    const size_t texts = 3 * 2 + 2 + vb::ToCP932(full.LiftoffZairyoumei).size();
    // The older layout is a prefix of the current record, with all three texts before the cut, so
    // cutting the current bytes yields an old record.
    testsupport::WriteAll(path, all.substr(0, 55 + texts));
    vb::BinFile f(path, vb::BinFile::Mode::Read);
    const typCOND_CHOICE c = oldfile::ReadOldCondChoice(fileheader::Text(23), f);
    EXPECT_TRUE(f.AtEnd());
    EXPECT_EQ(c.SekouEntyou, 123);
    EXPECT_EQ(c.Liftoffkusabinut, -1);
    EXPECT_EQ(c.WorkDay, 20);
    EXPECT_EQ(c.CalendarDay, 30);
    EXPECT_EQ(c.ExchangeRate, vb::kNotEnteredSng);
    EXPECT_EQ(c.IsIsetu, 0);
    EXPECT_EQ(c.IsAshiba, 0);
    // 13.030: 95 bytes; the pedestal item is off.
    testsupport::WriteAll(path, all.substr(0, 95 + texts));
    vb::BinFile g(path, vb::BinFile::Mode::Read);
    const typCOND_CHOICE d = oldfile::ReadOldCondChoice(fileheader::Text(27), g);
    EXPECT_TRUE(g.AtEnd());
    // The 40 further bytes take in WorkDay, so the written 99 now arrives in place of 20.
    EXPECT_EQ(d.WorkDay, 99);
    EXPECT_EQ(d.IsDaiza, 0);
  }
}

TEST(OldAutoCalc, LayoutRecordsOfEarlierVersions) {
  // Sizes in the file: 124, 82 and 92 bytes.
  EXPECT_EQ(RecordFileSize(typOLDAutoCalcHanN{}), 124u);
  EXPECT_EQ(RecordFileSize(typOLDAutoCalcHanH{}), 82u);
  EXPECT_EQ(RecordFileSize(typOLDAutoCalcHanR{}), 92u);
  EXPECT_EQ(RecordFileSize(typOLD1000AutoCalcHan2{}), 38u);
  EXPECT_EQ(RecordFileSize(typOLD1201AutoCalcHan2{}), 52u);

  for (int16_t field4 : {0, 1}) {
    LayoutConditions lc;  // new-project values: field 6 is 1, field 7 0.5
    // The converters receive only lc and take the old records from this shared object, so it must
    // be filled before they are called. Each record is reset first to keep the previous pass out.
    auto& old = basConvert::OldAutoCalc();
    old.N = {};
    old.N.HaridashiCut = field4;
    old.N.MinHaridashi = 2.5;
    old.N.Yobi3 = 7;  // not in the old record: never copied
    old.N.D1 = 3.25f;
    old.R = {};
    // The opposite of the value in N, so that a converter reading the wrong record would be
    // noticed.
    old.R.HaridashiCut = static_cast<int16_t>(1 - field4);
    old.R.HaridashiMigi.Ritu = 0.75;
    old.H = {};
    old.H.D1 = 4.5f;
    // A nonzero start makes the reset to 0 by the conversion visible.
    lc.AutoCalcHanH.Yobi1 = 5;
    basConvert::ConvOldAutoCalcHanH(lc);
    basConvert::ConvOldAutoCalcHanNR(lc);
    // HaridashiCut arrives inverted: 1 gives 0 and 0 gives 1. The 7 put in the old Yobi3 shows up
    // in neither case.
    EXPECT_EQ(lc.AutoCalcHanN.Yobi3, field4 == 1 ? 0 : 1);
    EXPECT_EQ(lc.AutoCalcHanN.Yobi4, 0.5);
    EXPECT_EQ(lc.AutoCalcHanN.MinHaridashi, 2.5);
    EXPECT_EQ(lc.AutoCalcHanN.D1, 3.25f);
    EXPECT_EQ(lc.AutoCalcHanR.Yobi1, field4 == 1 ? 1 : 0);  // independent of the frame record
    EXPECT_EQ(lc.AutoCalcHanR.HaridashiMigi.Ritu, 0.75);
    EXPECT_EQ(lc.AutoCalcHanH.D1, 4.5f);
    EXPECT_EQ(lc.AutoCalcHanH.Yobi1, 0);
  }
}

}  // namespace
