#include <gtest/gtest.h>

#include "MainEXE/project/RecordTestFill.h"
#include "MainEXE/project/convert/SharedFields.h"
#include "MainEXE/project/convert/basConvert.h"

using namespace basConvert;

namespace {

// Counts the top-level entries of a field list.
struct CountFields {
  int n = 0;
  template <class... T>
  void operator()(T&...) {
    ++n;
  }
};

// The by-name pairing must name every field of a layout: paired with itself
// a record yields each of its fields once (the tendon and detail arrays go
// their own way).
template <class L>
void ExpectPairingCoversLayout(const char* name) {
  SCOPED_TRACE(name);
  L a{};
  CountFields all;
  VisitFields(all, a);
  int paired = 0;
  shared::ForRecordFields(a, a, [&](auto&, auto&) { ++paired; });
  int arrays = 1;
  if constexpr (requires { a.usrTENDONSSL; }) ++arrays;
  if constexpr (requires { a.usrTENDONDetail; }) ++arrays;
  EXPECT_EQ(paired + arrays, all.n);

  auto& t = a.usrTENDON[0];
  CountFields tf;
  VisitFields(tf, t);
  int tp = 0;
  shared::ForTendonFields(t, t, [&](auto&, auto&) { ++tp; });
  EXPECT_EQ(tp, tf.n);
}

template <class E>
void ExpectDetailPairingCovers() {
  E e{};
  CountFields all;
  VisitFields(all, e);
  int paired = 0;
  shared::ForDetailFields(e, e, [&](auto&, auto&) { ++paired; });
  EXPECT_EQ(paired, all.n);
}

template <class L>
L Filled(int seed, int16_t tendonNum = 4) {
  L r{};
  FillDistinct(r, seed);
  r.intTendonNum = tendonNum;
  return r;
}

template <class L, class F>
auto ConvertKeepingSource(const L& src, F conv) {
  const L copy = src;
  auto d = conv(src);
  EXPECT_TRUE(RecordsEqual(src, copy)) << "the source changed";
  return d;
}

}  // namespace

TEST(OldAncLayouts, FieldListsGiveTheStoredSizesAndThePairingNamesEveryField) {
  // Bytes of a record with empty texts: the fixed bytes of each layout.
  EXPECT_EQ(RecordFileSize(typOLD2ANCINF{}), 647u);
  EXPECT_EQ(RecordFileSize(typOLD5ANCINF{}), 652u);
  EXPECT_EQ(RecordFileSize(typOLD602ANCINF{}), 2170u);
  EXPECT_EQ(RecordFileSize(typOLD703ANCINF{}), 2176u);
  EXPECT_EQ(RecordFileSize(typOLD901ANCINF{}), 2188u);
  EXPECT_EQ(RecordFileSize(typOLD1002ANCINF{}), 2452u);
  EXPECT_EQ(RecordFileSize(typOLD1104ANCINF{}), 2464u);
  EXPECT_EQ(RecordFileSize(typOLD1202ANCINF{}), 2589u);
  EXPECT_EQ(RecordFileSize(typOLD1404ANCINF{}), 2754u);
  EXPECT_EQ(RecordFileSize(typOLD1601ANCINF{}), 2764u);
  EXPECT_EQ(RecordFileSize(typOLD1703ANCINF{}), 2774u);
  EXPECT_EQ(RecordFileSize(typANCINF{}), 2802u);

  ExpectPairingCoversLayout<typOLD2ANCINF>("2");
  ExpectPairingCoversLayout<typOLD5ANCINF>("5");
  ExpectPairingCoversLayout<typOLD602ANCINF>("602");
  ExpectPairingCoversLayout<typOLD703ANCINF>("703");
  ExpectPairingCoversLayout<typOLD901ANCINF>("901");
  ExpectPairingCoversLayout<typOLD1002ANCINF>("1002");
  ExpectPairingCoversLayout<typOLD1104ANCINF>("1104");
  ExpectPairingCoversLayout<typOLD1202ANCINF>("1202");
  ExpectPairingCoversLayout<typOLD1404ANCINF>("1404");
  ExpectPairingCoversLayout<typOLD1601ANCINF>("1601");
  ExpectPairingCoversLayout<typOLD1703ANCINF>("1703");
  ExpectPairingCoversLayout<typANCINF>("current");
  ExpectDetailPairingCovers<TypOLD600SSLInf>();
  ExpectDetailPairingCovers<TypOLD1202DetailItemInf>();
  ExpectDetailPairingCovers<TypDetailItemInf>();
}

TEST(OldAncConvert, Step2AddsTheTendonTypeAndStressAsZero) {
  const auto s = Filled<typOLD2ANCINF>(1);
  const typOLD5ANCINF d = ConvertKeepingSource(s, ConvAncInf2);
  EXPECT_EQ(d.bytNType, 0);
  EXPECT_EQ(d.sngSigmaca, 0.0f);
  EXPECT_EQ(d.bytCallType, s.bytCallType);
  EXPECT_EQ(d.strNote, s.strNote);
  EXPECT_EQ(d.bytBindType, s.bytBindType);
  EXPECT_EQ(d.sngARest[1], s.sngARest[1]);
  EXPECT_EQ(d.sngARndUnit, s.sngARndUnit);
  EXPECT_EQ(d.usrTENDON[32].sngStrsAdh[1], s.usrTENDON[32].sngStrsAdh[1]);
  EXPECT_EQ(d.usrCond[1].sngRndUnit, s.usrCond[1].sngRndUnit);
}

TEST(OldAncConvert, Steps5And602GiveTheRecordStressOnlyToListedEarthAnchorTendons) {
  auto mark = [](auto& r) {
    r.intTendonNum = 3;
    for (auto& t : r.usrTENDON) t.intCode = 2;
    r.usrTENDON[0].intCode = 1, r.usrTENDON[0].intMeCode = 7;
    r.usrTENDON[1].intCode = 1, r.usrTENDON[1].intMeCode = 6;
    r.usrTENDON[2].intCode = 1, r.usrTENDON[2].intMeCode = 7;
    r.usrTENDON[3].intCode = 1, r.usrTENDON[3].intMeCode = 7;  // not listed
  };
  auto expect = [](const auto& d, float sigma) {
    for (int i = 0; i < 33; ++i) {
      SCOPED_TRACE(i);
      TypOLD600SSLInf want{};
      if (i == 0 || i == 2) want.sngSigmaca = sigma;
      EXPECT_TRUE(RecordsEqual(d.usrTENDONSSL[i], want));
      EXPECT_EQ(d.usrTENDON[i].strAncName, "");
      EXPECT_EQ(d.usrTENDON[i].strStaName, "");
    }
  };
  auto s5 = Filled<typOLD5ANCINF>(2);
  mark(s5);
  const typOLD602ANCINF d5 = ConvertKeepingSource(s5, ConvAncInf5);
  expect(d5, s5.sngSigmaca);
  EXPECT_EQ(d5.usrTENDON[3].intStaNo, s5.usrTENDON[3].intStaNo);
  EXPECT_EQ(d5.sngAMinLng, s5.sngAMinLng);

  // 6.00 records lose their own names and settings.
  auto s6 = Filled<typOLD602ANCINF>(3);
  mark(s6);
  const typOLD703ANCINF d6 = ConvertKeepingSource(s6, ConvAncInf602);
  expect(d6, s6.sngSigmaca);
  EXPECT_EQ(d6.intPrType, 0);
  EXPECT_EQ(d6.sngAncNum, 0.0f);
  EXPECT_EQ(d6.sngSigmaca, s6.sngSigmaca);
  EXPECT_EQ(d6.usrTENDON[5].sngStrsAdh[0], s6.usrTENDON[5].sngStrsAdh[0]);

  // No listed tendon: nobody gets the stress.
  s5.intTendonNum = 0;
  expect(ConvAncInf5(s5), 0.0f);
}

TEST(OldAncConvert, Step703AddsTheDrillingMethodsAsZeroAndKeepsTheListedSettings) {
  const auto s = Filled<typOLD703ANCINF>(4);
  const typOLD901ANCINF d = ConvertKeepingSource(s, ConvAncInf703);
  EXPECT_EQ(d.intGSakukouType, 0);
  EXPECT_EQ(d.intGSakukou, 0);
  EXPECT_EQ(d.intHSakukouType, 0);
  EXPECT_EQ(d.intHSakukou, 0);
  EXPECT_EQ(d.intASakukouType, 0);
  EXPECT_EQ(d.intASakukou, 0);
  EXPECT_EQ(d.intPrType, s.intPrType);
  EXPECT_EQ(d.usrTENDON[7].strStaName, s.usrTENDON[7].strStaName);
  for (int i = 0; i < 33; ++i)
    EXPECT_TRUE(RecordsEqual(d.usrTENDONSSL[i], i <= 4 ? s.usrTENDONSSL[i] : TypOLD600SSLInf{})) << i;
}

TEST(OldAncConvert, Step901MovesTheSettingsIntoTheDetailsWithoutRsiValues) {
  const auto s = Filled<typOLD901ANCINF>(5);
  const typOLD1002ANCINF d = ConvertKeepingSource(s, ConvAncInf901);
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    const auto& e = d.usrTENDONDetail[i];
    if (i > 4) {
      EXPECT_TRUE(RecordsEqual(e, TypOLD1202DetailItemInf{}));
      continue;
    }
    const auto& o = s.usrTENDONSSL[i];
    EXPECT_EQ(e.sngSigmaca, o.sngSigmaca);
    EXPECT_EQ(e.IntGenbaHikinuki, o.IntGenbaHikinuki);
    EXPECT_EQ(e.IntKyokugen, o.IntKyokugen);
    EXPECT_EQ(e.sngHakaiAnzenritu, o.sngHakaiAnzenritu);
    EXPECT_EQ(e.sngMaxKajyuu, o.sngMaxKajyuu);
    EXPECT_EQ(e.intDoshitu, o.intDoshitu);
    EXPECT_EQ(e.sngHeisokuAnzenritu, o.sngHeisokuAnzenritu);
    EXPECT_EQ(e.sngqu, o.sngqu);
    EXPECT_EQ(e.sngPoason, o.sngPoason);
    EXPECT_EQ(e.sngk0, o.sngk0);
    EXPECT_EQ(e.sngFai, o.sngFai);
    EXPECT_EQ(e.sngC, o.sngC);
    EXPECT_EQ(e.RSI_TauR, 0.0f);
    EXPECT_EQ(e.RSI_TauTa, 0.0f);
  }
  EXPECT_EQ(d.intASakukou, s.intASakukou);
  EXPECT_EQ(d.intHSakukouType, s.intHSakukouType);
}

TEST(OldAncConvert, Step1002AddsTheFreeLengthSettingsOff) {
  const auto s = Filled<typOLD1002ANCINF>(6);
  const typOLD1104ANCINF d = ConvertKeepingSource(s, ConvAncInf1002);
  EXPECT_EQ(d.IsFixTd, 0);
  EXPECT_EQ(d.sngFixTd, 0.0f);
  EXPECT_EQ(d.IsTdLimit, 0);
  EXPECT_EQ(d.sngTdLimit, 0.0f);
  EXPECT_EQ(d.usrTENDONDetail[4].RSI_TauTa, s.usrTENDONDetail[4].RSI_TauTa);
  EXPECT_EQ(d.bytAHBlankType, s.bytAHBlankType);
}

TEST(OldAncConvert, Step1104DropsTheAutoLayoutGroupButMovesItsDrillingMethod) {
  const auto s = Filled<typOLD1104ANCINF>(7);
  const typOLD1202ANCINF d = ConvertKeepingSource(s, ConvAncInf1104);
  EXPECT_EQ(d.intASakukouType, s.intASakukouType);
  EXPECT_EQ(d.intASakukou, s.intASakukou);
  EXPECT_EQ(d.sngAncNum, s.sngAncNum);
  EXPECT_EQ(d.strDistName, s.strDistName);
  EXPECT_EQ(d.sngTdLimit, s.sngTdLimit);
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.usrTENDON[i].strAncName, s.usrTENDON[i].strAncName);
    EXPECT_EQ(d.usrTENDON[i].TeityakuType, -1);
    EXPECT_EQ(d.usrTENDON[i].LiftoffIndex, -1);
    EXPECT_EQ(d.usrTENDON[i].FixingIndex, -1);
  }
}

TEST(OldAncConvert, Steps1202To1703ClearWhatTheOlderLayoutCouldNotHold) {
  const auto s12 = Filled<typOLD1202ANCINF>(8);
  const typOLD1703ANCINF d12 = ConvertKeepingSource(s12, ConvAncInf1202);
  EXPECT_EQ(d12.IsTate, 0);
  EXPECT_EQ(d12.tatekankaku, 0.0);
  EXPECT_EQ(d12.IsSuiheiKaku, 0);
  EXPECT_EQ(d12.SuiheiKakudo, 0.0);
  EXPECT_EQ(d12.usrTENDONDetail[4].RSI_TauR, s12.usrTENDONDetail[4].RSI_TauR);
  EXPECT_EQ(d12.usrTENDONDetail[4].KUSABI_k_type, 0);
  EXPECT_EQ(d12.usrTENDON[2].FixingIndex, s12.usrTENDON[2].FixingIndex);

  const auto s14 = Filled<typOLD1404ANCINF>(9);
  const typOLD1703ANCINF d14 = ConvertKeepingSource(s14, ConvAncInf1404);
  EXPECT_EQ(d14.IsTate, 0);
  EXPECT_EQ(d14.tatekankaku, 0.0);
  EXPECT_EQ(d14.IsSuiheiKaku, 0);
  EXPECT_EQ(d14.SuiheiKakudo, 0.0);
  EXPECT_NE(s14.usrTENDONDetail[2].KUSABI_k, 0.0f);
  EXPECT_EQ(d14.usrTENDONDetail[2].KUSABI_k, 0.0f);
  EXPECT_EQ(d14.usrTENDONDetail[2].KUSABI_k_type, 0);
  EXPECT_EQ(d14.usrTENDONDetail[2].sngC, s14.usrTENDONDetail[2].sngC);
  EXPECT_EQ(d14.intASakukou, s14.intASakukou);

  const auto s16 = Filled<typOLD1601ANCINF>(10);
  const typOLD1703ANCINF d16 = ConvertKeepingSource(s16, ConvAncInf1601);
  EXPECT_EQ(d16.IsTate, s16.IsTate);
  EXPECT_EQ(d16.tatekankaku, s16.tatekankaku);
  EXPECT_EQ(d16.IsSuiheiKaku, 0);
  EXPECT_EQ(d16.SuiheiKakudo, vb::kNotEnteredDbl);
  EXPECT_EQ(d16.usrTENDONDetail[0].KUSABI_k, 0.0f);

  const auto s17 = Filled<typOLD1703ANCINF>(11);
  const typANCINF d17 = ConvertKeepingSource(s17, ConvAncInf1703);
  EXPECT_EQ(d17.IsSuiheiKaku, s17.IsSuiheiKaku);
  EXPECT_EQ(d17.SuiheiKakudo, s17.SuiheiKakudo);
  EXPECT_EQ(d17.usrTENDONDetail[3].KUSABI_k_type, 0);
  EXPECT_EQ(d17.usrTENDONDetail[3].KUSABI_k, 0.0f);
  EXPECT_EQ(d17.usrTENDONDetail[3].RSI_TauTa, s17.usrTENDONDetail[3].RSI_TauTa);
  EXPECT_EQ(d17.intAnteiCalctype, 0);
  EXPECT_EQ(d17.intPrCalcType, 0);
  EXPECT_EQ(d17.dblFo, 0.0);
  EXPECT_EQ(d17.dblPrMinus, 0.0);
  EXPECT_EQ(d17.dblnalpha, 0.0);
}

TEST(OldAncConvert, DetailsAreCopiedForTheListedTendonsAndOneMore) {
  struct Case {
    int16_t tendonNum;
    int lastCopied;  // -1: none
  };
  for (const Case c : {Case{0, 0}, Case{5, 5}, Case{32, 32}, Case{33, 32}, Case{40, 32},
                       Case{vb::kNotEnteredInt, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.tendonNum);
    const auto s = Filled<typOLD1703ANCINF>(12, c.tendonNum);
    const typANCINF d = ConvAncInf1703(s);
    for (int i = 0; i < 33; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(d.usrTENDONDetail[i].sngqu, i <= c.lastCopied ? s.usrTENDONDetail[i].sngqu : 0.0f);
      EXPECT_EQ(d.usrTENDON[i].strStaName, s.usrTENDON[i].strStaName);
    }
    EXPECT_EQ(d.intTendonNum, c.tendonNum);
  }
}

TEST(OldAncConvert, AOneZeroZeroRecordRunsTheWholeChain) {
  auto s = Filled<typOLD2ANCINF>(13, 2);
  for (auto& t : s.usrTENDON) t.intCode = 1, t.intMeCode = 7;
  const typANCINF d = ConvAncInfToCurrent(s);
  EXPECT_EQ(d.strDistName, s.strDistName);
  EXPECT_EQ(d.sngGRest[1], s.sngGRest[1]);
  EXPECT_EQ(d.usrHor[1].sngHori, s.usrHor[1].sngHori);
  EXPECT_EQ(d.sngAngFri, s.sngAngFri);
  EXPECT_EQ(d.bytBindType, s.bytBindType);
  EXPECT_EQ(d.intTendonNum, 2);
  EXPECT_EQ(d.bytNType, 0);
  EXPECT_EQ(d.sngSigmaca, 0.0f);
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.usrTENDON[i].intStaNo, s.usrTENDON[i].intStaNo);
    EXPECT_EQ(d.usrTENDON[i].strAncName, "");
    EXPECT_EQ(d.usrTENDON[i].strStaName, "");
    EXPECT_EQ(d.usrTENDON[i].TeityakuType, -1);
    EXPECT_EQ(d.usrTENDON[i].LiftoffIndex, -1);
    EXPECT_EQ(d.usrTENDON[i].FixingIndex, -1);
    EXPECT_TRUE(RecordsEqual(d.usrTENDONDetail[i], TypDetailItemInf{}));
  }
  EXPECT_EQ(d.IsFixTd, 0);
  EXPECT_EQ(d.intGSakukouType, 0);
  EXPECT_EQ(d.intPrType, 0);
  EXPECT_EQ(d.SuiheiKakudo, 0.0);
  EXPECT_EQ(d.intAnteiCalctype, 0);
  EXPECT_EQ(d.dblnalpha, 0.0);
}
