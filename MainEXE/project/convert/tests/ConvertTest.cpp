#include <gtest/gtest.h>

#include <string>

#include "MainEXE/project/RecordTestFill.h"
#include "MainEXE/project/convert/SharedFields.h"
#include "MainEXE/project/convert/basConvert.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace basConvert;

namespace {

// Little-endian bytes appended by hand, field after field.
struct Bytes {
  std::string b;
  template <class T>
  void raw(T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void u8(uint8_t v) { raw(v); }
  void i16(int16_t v) { raw(v); }
  void f32(float v) { raw(v); }
  void f64(double v) { raw(v); }
  void text(const std::string& ascii) {
    i16(static_cast<int16_t>(ascii.size()));
    b += ascii;
  }
};

// A 15.002/16.00 anchor record: 3 texts, 33 tendons of the current
// generation with names, intTendonNum 3, and wedge settings in every detail.
std::string HandMade1601() {
  Bytes w;
  w.text("D1");
  w.text("L2");
  w.text("N3");
  w.u8(4);
  w.u8(5);
  w.f32(6.5f);
  w.f32(6.75f);
  w.f32(7.5f);
  w.f32(8.5f);
  w.i16(9);
  w.f32(10.5f);
  w.f32(11.5f);
  w.f32(12.5f);
  w.i16(13);
  w.i16(14);
  w.i16(-1);  // IsFixTd
  w.f32(16.5f);
  w.i16(0);  // IsTdLimit
  w.f32(18.5f);
  w.i16(-1);  // IsTate
  w.f64(20.25);
  w.u8(1);
  w.f32(21.5f);
  w.u8(0);
  w.f32(21.75f);
  w.f32(22.5f);
  w.f32(23.5f);
  w.f32(24.5f);
  w.f32(25.5f);
  w.i16(26);
  w.i16(27);
  w.u8(28);
  w.f32(29.5f);
  w.u8(30);
  w.u8(31);
  w.u8(32);
  w.f32(33.5f);
  for (int i = 0; i < 33; ++i) {
    w.i16(static_cast<int16_t>(100 + i));
    w.i16(static_cast<int16_t>(200 + i));
    w.i16(static_cast<int16_t>(300 + i));
    w.f32(i + 0.5f);
    w.f32(i + 0.75f);
    w.text("A" + std::to_string(i));
    w.text("S" + std::to_string(i));
    w.i16(static_cast<int16_t>(400 + i));
    w.i16(static_cast<int16_t>(500 + i));
    w.i16(static_cast<int16_t>(600 + i));
  }
  w.i16(3);  // intTendonNum
  w.u8(36);
  for (int c = 0; c < 2; ++c) {
    w.f32(37 + c + 0.0f);
    w.f32(37 + c + 0.25f);
    w.f32(37 + c + 0.5f);
    w.f32(37 + c + 0.75f);
  }
  w.u8(38);
  w.u8(39);
  w.f32(40.5f);
  for (int i = 0; i < 33; ++i) {
    w.f32(1000.0f + i);
    w.i16(static_cast<int16_t>(1100 + i));
    w.i16(static_cast<int16_t>(1200 + i));
    w.f32(1300.0f + i);
    w.f32(1400.0f + i);
    w.i16(static_cast<int16_t>(1500 + i));
    w.f32(1600.0f + i);
    w.f32(1700.0f + i);
    w.f32(1800.0f + i);
    w.f32(1900.0f + i);
    w.f32(2000.0f + i);
    w.f32(2100.0f + i);
    w.f32(2200.0f + i);
    w.f32(2300.0f + i);
    w.u8(static_cast<uint8_t>(i + 1));
    w.f32(2400.0f + i);
  }
  w.i16(42);
  w.f32(43.5f);
  w.i16(44);
  w.i16(45);
  return w.b;
}

size_t TextBytes1601() {
  size_t n = 6;
  for (int i = 0; i < 33; ++i) n += 2 * std::to_string(i).size() + 2;
  return n;
}

// Checks a record converted from HandMade1601 against the values written.
template <class R>
void ExpectHandMade1601Values(const R& r) {
  EXPECT_EQ(r.strDistName, "D1");
  EXPECT_EQ(r.strLineName, "L2");
  EXPECT_EQ(r.strNote, "N3");
  EXPECT_EQ(r.bytExtType, 4);
  EXPECT_EQ(r.bytAssType, 5);
  EXPECT_EQ(r.sngGRest[0], 6.5f);
  EXPECT_EQ(r.sngGRest[1], 6.75f);
  EXPECT_EQ(r.sngGrade, 7.5f);
  EXPECT_EQ(r.sngGHInterval, 8.5f);
  EXPECT_EQ(r.intGPlateNum, 9);
  EXPECT_EQ(r.sngGIncLow, 10.5f);
  EXPECT_EQ(r.sngGIncUpp, 11.5f);
  EXPECT_EQ(r.sngGIncInt, 12.5f);
  EXPECT_EQ(r.intGSakukouType, 13);
  EXPECT_EQ(r.intGSakukou, 14);
  EXPECT_EQ(r.IsFixTd, -1);
  EXPECT_EQ(r.sngFixTd, 16.5f);
  EXPECT_EQ(r.IsTdLimit, 0);
  EXPECT_EQ(r.sngTdLimit, 18.5f);
  EXPECT_EQ(r.IsTate, -1);
  EXPECT_EQ(r.tatekankaku, 20.25);
  EXPECT_EQ(r.usrHor[0].bytHorUnit, 1);
  EXPECT_EQ(r.usrHor[0].sngHori, 21.5f);
  EXPECT_EQ(r.usrHor[1].bytHorUnit, 0);
  EXPECT_EQ(r.usrHor[1].sngHori, 21.75f);
  EXPECT_EQ(r.sngHInterval, 22.5f);
  EXPECT_EQ(r.sngIncLow, 23.5f);
  EXPECT_EQ(r.sngIncUpp, 24.5f);
  EXPECT_EQ(r.sngIncInt, 25.5f);
  EXPECT_EQ(r.intHSakukouType, 26);
  EXPECT_EQ(r.intHSakukou, 27);
  EXPECT_EQ(r.bytCalType, 28);
  EXPECT_EQ(r.sngPSafetyFac, 29.5f);
  EXPECT_EQ(r.bytEffPul, 30);
  EXPECT_EQ(r.bytEffClamp, 31);
  EXPECT_EQ(r.bytAngType, 32);
  EXPECT_EQ(r.sngAngFri, 33.5f);
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    const auto& t = r.usrTENDON[i];
    EXPECT_EQ(t.intCode, 100 + i);
    EXPECT_EQ(t.intMeCode, 200 + i);
    EXPECT_EQ(t.intStaNo, 300 + i);
    EXPECT_EQ(t.sngStrsAdh[0], i + 0.5f);
    EXPECT_EQ(t.sngStrsAdh[1], i + 0.75f);
    EXPECT_EQ(t.strAncName, "A" + std::to_string(i));
    EXPECT_EQ(t.strStaName, "S" + std::to_string(i));
    EXPECT_EQ(t.TeityakuType, 400 + i);
    EXPECT_EQ(t.LiftoffIndex, 500 + i);
    EXPECT_EQ(t.FixingIndex, 600 + i);
  }
  EXPECT_EQ(r.intTendonNum, 3);
  EXPECT_EQ(r.bytTensType, 36);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(r.usrCond[c].sngResFri, 37 + c + 0.0f);
    EXPECT_EQ(r.usrCond[c].sngStrsFri, 37 + c + 0.25f);
    EXPECT_EQ(r.usrCond[c].sngDSafetyFac, 37 + c + 0.5f);
    EXPECT_EQ(r.usrCond[c].sngRndUnit, 37 + c + 0.75f);
  }
  EXPECT_EQ(r.bytBindType, 38);
  EXPECT_EQ(r.bytNType, 39);
  EXPECT_EQ(r.sngSigmaca, 40.5f);
  // Details of tendons 0..3 (the listed ones and one more); wedge never.
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    const auto& d = r.usrTENDONDetail[i];
    if (i <= 3) {
      EXPECT_EQ(d.sngSigmaca, 1000.0f + i);
      EXPECT_EQ(d.IntGenbaHikinuki, 1100 + i);
      EXPECT_EQ(d.IntKyokugen, 1200 + i);
      EXPECT_EQ(d.sngHakaiAnzenritu, 1300.0f + i);
      EXPECT_EQ(d.sngMaxKajyuu, 1400.0f + i);
      EXPECT_EQ(d.intDoshitu, 1500 + i);
      EXPECT_EQ(d.sngHeisokuAnzenritu, 1600.0f + i);
      EXPECT_EQ(d.sngqu, 1700.0f + i);
      EXPECT_EQ(d.sngPoason, 1800.0f + i);
      EXPECT_EQ(d.sngk0, 1900.0f + i);
      EXPECT_EQ(d.sngFai, 2000.0f + i);
      EXPECT_EQ(d.sngC, 2100.0f + i);
      EXPECT_EQ(d.RSI_TauR, 2200.0f + i);
      EXPECT_EQ(d.RSI_TauTa, 2300.0f + i);
    } else {
      EXPECT_TRUE(RecordsEqual(d, TypDetailItemInf{}));
    }
    EXPECT_EQ(d.KUSABI_k_type, 0);
    EXPECT_EQ(d.KUSABI_k, 0.0f);
  }
  EXPECT_EQ(r.intPrType, 42);
  EXPECT_EQ(r.sngAncNum, 43.5f);
  EXPECT_EQ(r.intASakukouType, 44);
  EXPECT_EQ(r.intASakukou, 45);
  EXPECT_EQ(r.IsSuiheiKaku, 0);
  EXPECT_EQ(r.SuiheiKakudo, -1e308);
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace oldancfiletest {

class OldAncFileTest : public ::testing::Test {
 public:
  const std::filesystem::path& Dir() const { return dir.Path(); }

 protected:
  std::string Put(const std::string& bytes) {
    const std::string p = (dir.Path() / ("r" + std::to_string(++n) + ".bin")).string();
    testsupport::WriteAll(p, bytes);
    return p;
  }
  testsupport::TempDir dir;
  int n = 0;
};

}  // namespace oldancfiletest

using oldancfiletest::OldAncFileTest;

TEST_F(OldAncFileTest, HandWritten16RecordReadsAndConvertsFieldByField) {
  const std::string bytes = HandMade1601();
  ASSERT_EQ(bytes.size(), 2764 + TextBytes1601());
  const std::string path = Put(bytes + "\x7f");

  vb::BinFile f(path, vb::BinFile::Mode::Read);
  const typOLD1703ANCINF r = ReadOldAncInf1601(f);
  EXPECT_EQ(f.Pos(), bytes.size());
  ExpectHandMade1601Values(r);

  // The hook the project-file reader calls, for both headers of the layout.
  for (int header : {30, 31}) {
    SCOPED_TRACE(header);
    vb::BinFile g(path, vb::BinFile::Mode::Read);
    typANCINF cur;
    ReadOldAncInf(g, fileheader::Text(header), cur);
    EXPECT_EQ(g.Pos(), bytes.size());
    ExpectHandMade1601Values(cur);
    EXPECT_EQ(cur.intAnteiCalctype, 0);
    EXPECT_EQ(cur.intPrCalcType, 0);
    EXPECT_EQ(cur.dblFo, 0.0);
    EXPECT_EQ(cur.dblPrMinus, 0.0);
    EXPECT_EQ(cur.dblnalpha, 0.0);
  }
}

TEST_F(OldAncFileTest, TruncatedRecordFailsAndLeavesTargetAndPositionAlone) {
  const std::string bytes = HandMade1601();
  typANCINF before;
  FillDistinct(before, 9);
  for (size_t cut : {size_t{0}, size_t{1}, size_t{7}, size_t{300}, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    const std::string path = Put(bytes.substr(0, cut));
    vb::BinFile f(path, vb::BinFile::Mode::Read);
    EXPECT_THROW(ReadOldAncInf1601(f), vb::VbError);
    EXPECT_EQ(f.Pos(), 0u);
    typANCINF rec = before;
    EXPECT_THROW(ReadOldAncInf(f, fileheader::Text(31), rec), vb::VbError);
    EXPECT_EQ(f.Pos(), 0u);
    EXPECT_TRUE(RecordsEqual(rec, before));
  }
}

TEST_F(OldAncFileTest, TendonCountOutsideTheListIsRefused) {
  // intTendonNum sits behind the 33 tendon entries; overwrite it.
  const std::string good = HandMade1601();
  size_t pos = 3 * (2 + 2);                                 // the record's texts
  pos += 2 + 8 + 4 + 4 + 2 + 12 + 4 + 6 + 6 + 2 + 8;        // bytExtType .. tatekankaku
  pos += 10 + 16 + 4 + 1 + 4 + 3 + 4;                       // usrHor .. sngAngFri
  pos += 33 * (20 + 2 + 2) + (TextBytes1601() - 6);         // the tendon entries
  ASSERT_EQ(good.substr(pos, 2), std::string("\x03\x00", 2));
  for (int16_t bad : {int16_t{34}, int16_t{-1}, int16_t{3000}}) {
    std::string b = good;
    b[pos] = static_cast<char>(bad & 0xff);
    b[pos + 1] = static_cast<char>((bad >> 8) & 0xff);
    vb::BinFile f(Put(b), vb::BinFile::Mode::Read);
    typANCINF rec;
    rec.strNote = "keep";
    EXPECT_THROW(ReadOldAncInf(f, fileheader::Text(30), rec), vb::VbError);
    EXPECT_EQ(f.Pos(), 0u);
    EXPECT_EQ(rec.strNote, "keep");
  }
  std::string none = good;
  none[pos] = 0x00;
  none[pos + 1] = static_cast<char>(0x80);  // -32768: not entered
  vb::BinFile f(Put(none), vb::BinFile::Mode::Read);
  const typOLD1703ANCINF r = ReadOldAncInf1601(f);
  EXPECT_EQ(r.intTendonNum, vb::kNotEnteredInt);
  EXPECT_TRUE(RecordsEqual(r.usrTENDONDetail[0], TypDetailItemInf{}));
  EXPECT_EQ(r.usrTENDON[32].strStaName, "S32");
}

namespace {

// Writes a filled record of layout L and reads it back through the hook
// under each header given.
template <class L>
void ExpectHeadersReadLayout(OldAncFileTest& t, std::initializer_list<int> headers, const char* name) {
  SCOPED_TRACE(name);
  L src{};
  FillDistinct(src, 21);
  src.intTendonNum = 6;
  const std::string path = (t.Dir() / (std::string(name) + ".bin")).string();
  {
    vb::BinFile f(path, vb::BinFile::Mode::Write);
    WriteRecord(f, src);
    f.PutInt(0x1234);  // what follows the record
  }
  for (int h : headers) {
    SCOPED_TRACE(h);
    vb::BinFile f(path, vb::BinFile::Mode::Read);
    typANCINF rec;
    ReadOldAncInf(f, fileheader::Text(h), rec);
    EXPECT_TRUE(RecordsEqual(rec, ConvAncInfToCurrent(src)));
    EXPECT_EQ(f.GetInt(), 0x1234);
  }
}

}  // namespace

TEST_F(OldAncFileTest, EveryHeaderReadsTheLayoutOfItsVersion) {
  ExpectHeadersReadLayout<typOLD2ANCINF>(*this, {1, 3}, "2");
  ExpectHeadersReadLayout<typOLD5ANCINF>(*this, {4, 5, 6, 7}, "5");
  ExpectHeadersReadLayout<typOLD602ANCINF>(*this, {8}, "602");
  ExpectHeadersReadLayout<typOLD703ANCINF>(*this, {9, 10}, "703");
  ExpectHeadersReadLayout<typOLD901ANCINF>(*this, {11, 12, 13, 14}, "901");
  ExpectHeadersReadLayout<typOLD1002ANCINF>(*this, {15, 16}, "1002");
  ExpectHeadersReadLayout<typOLD1104ANCINF>(*this, {17, 18, 19, 20, 21, 22}, "1104");
  ExpectHeadersReadLayout<typOLD1202ANCINF>(*this, {23}, "1202");
  ExpectHeadersReadLayout<typOLD1404ANCINF>(*this, {24, 25, 26, 27, 28, 29}, "1404");
  ExpectHeadersReadLayout<typOLD1601ANCINF>(*this, {30, 31}, "1601");
  ExpectHeadersReadLayout<typOLD1703ANCINF>(*this, {32}, "1703");

  // The read operations of the four newest layouts agree with the hook.
  typOLD1703ANCINF src{};
  FillDistinct(src, 22);
  src.intTendonNum = 2;
  const std::string path = Put("");
  {
    vb::BinFile f(path, vb::BinFile::Mode::Write);
    WriteRecord(f, src);
  }
  vb::BinFile f(path, vb::BinFile::Mode::Read);
  EXPECT_TRUE(RecordsEqual(ReadOldAncInf1703(f), ConvAncInf1703(src)));
  EXPECT_TRUE(f.AtEnd());

  // A header of no known version: refused, nothing read or changed.
  vb::BinFile g(path, vb::BinFile::Mode::Read);
  typANCINF rec;
  rec.strNote = "keep";
  for (const std::string& h : {std::string(64, ' '), std::string("short"), fileheader::Text(2)}) {
    EXPECT_THROW(ReadOldAncInf(g, h, rec), vb::VbError);
    EXPECT_EQ(g.Pos(), 0u);
    EXPECT_EQ(rec.strNote, "keep");
  }
}
