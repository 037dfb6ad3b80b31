// Currency, CP932 and binary files.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

#include <sys/stat.h>

#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

using vb::BinFile;
using vb::Currency;

TEST(Currency, ConversionRoundsHalfToEvenAtFourDecimals) {
  struct {
    double in;
    int64_t raw;
  } cases[] = {
      {1.5, 15000},        {0.00005, 0},  // the double product is exactly 0.5: tie to even
      {0.00015, 1},                       // product 1.4999999999999998 rounds down
      {0.000125, 1},                      // 1.25 exactly representable: tie to even 1
      {0.000375, 4},                      // 3.75: tie to even 4
      {-0.000125, -1},     {-2.5, -25000}, {123456.78905, 1234567890},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::FromDouble(c.in).raw, c.raw) << c.in;
}

TEST(Currency, ArithmeticAndOverflow) {
  Currency a = Currency::FromDouble(1.2345), b = Currency::FromDouble(10);
  EXPECT_EQ((a * b).raw, 123450);
  // 0.0001 * 0.5 = 0.00005: tie rounds to even 0; 0.0003*0.5 = 0.00015 -> 0.0002
  EXPECT_EQ((Currency::FromRaw(1) * Currency::FromRaw(5000)).raw, 0);
  EXPECT_EQ((Currency::FromRaw(3) * Currency::FromRaw(5000)).raw, 2);
  EXPECT_THROW(Currency::FromDouble(1e15), vb::VbError);
  EXPECT_THROW(Currency::FromDouble(NAN), vb::VbError);
  EXPECT_THROW(Currency::FromDouble(9e14) * Currency::FromDouble(100), vb::VbError);
  EXPECT_NO_THROW(Currency::FromDouble(9.2e14));
}

// Products round half to even at the fourth decimal whether they fit 64
// bits or need the wide path (above 2^62), negative ones included.
TEST(Currency, ProductTiesSmallAndWide) {
  struct Case {
    int64_t a, b, raw;
  } cases[] = {
      {-1, 5000, 0},        // -0.00005 -> 0
      {-3, 5000, -2},       // -0.00015 -> -0.0002
      {7, 5000, 4},         // 0.00035 -> 0.0004
      // (1e12 + 1) x 5 005 000 / 1e4 = 500 500 000 000 500.5 -> ...500
      {1000000000001, 5005000, 500500000000500},
      // (1e12 + 1) x 5 015 000 / 1e4 = 501 500 000 000 501.5 -> ...502
      {1000000000001, 5015000, 501500000000502},
      {-1000000000001, 5015000, -501500000000502},
  };
  for (const auto& c : cases)
    EXPECT_EQ((Currency::FromRaw(c.a) * Currency::FromRaw(c.b)).raw, c.raw) << c.a << " x " << c.b;
}

TEST(Cp932, RoundTripAndKnownBytes) {
  EXPECT_EQ(vb::ToCP932("τ"), "\x83\xD1");
  EXPECT_EQ(vb::ToCP932("ｱ"), "\xB1");  // half-width katakana is one byte
  EXPECT_EQ(vb::ToCP932("abc"), "abc");
  const std::string mixed = "アンカー工 No.1 ～ ①";
  EXPECT_EQ(vb::FromCP932(vb::ToCP932(mixed)), mixed);
}

TEST(Cp932, UnrepresentableAndInvalidBytesNeverThrow) {
  EXPECT_EQ(vb::ToCP932("a😀b"), "a?b");
  EXPECT_EQ(vb::FromCP932("a\x81"), "a\xEF\xBF\xBD");  // lead byte cut off
  EXPECT_EQ(vb::FromCP932(std::string("\xA0z", 2)).back(), 'z');
  // a lead byte without a valid second byte does not swallow the next character
  EXPECT_EQ(vb::FromCP932("\x81 a"), "\xEF\xBF\xBD a");
  EXPECT_EQ(vb::ToCP932(std::string("\xE3\x00\x82" "b", 4)), std::string("?\0?b", 4));
}

// The table route against the converter's own: every byte and every
// two-byte sequence, alone and between ASCII, and random texts of valid,
// damaged and cut-off characters (each in the table's order of first use).
TEST(Cp932, DecodesAsTheConverterDoesForEveryByteAndPair) {
  // Also into a text that held something: none of it may stay.
  std::string into;
  auto same = [&into](const std::string& in) {
    const std::string direct = vb::detail::FromCP932ByConverter(in);
    ASSERT_EQ(vb::FromCP932(in), direct) << testing::PrintToString(in);
    into.assign(in.size() % 2 ? "held before, longer than any short text" : "h");
    vb::FromCP932(in, into);
    ASSERT_EQ(into, direct) << testing::PrintToString(in);
  };
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    same(one);
    same("a" + one + "\x82\xA0");
    for (int t = 0; t < 256; ++t) {
      const std::string pair{static_cast<char>(b), static_cast<char>(t)};
      same(pair);
      same("x" + pair + "\x88\x9F" + pair + "y");
    }
  }
  std::mt19937 rng(932);
  const std::string pieces[] = {"a", "~", "\\", "\xB1", "\xDF", "\x82\xA0", "\x93\xFA", "\x81\x5C",
                                "\x87\x40", "\xED\x40", "\xFA\x40", "\x81", "\x85\x40", "\xA0", "\xFD",
                                "\x80", std::string(1, '\0'), "\x81\x7F"};
  // Texts that grow the most: every byte a half-width katakana (three bytes
  // each), at lengths up to a field's.
  for (size_t len : {1, 2, 3, 7, 64, 255, 4000}) {
    std::string kana(len, '\xB1');
    for (size_t i = 0; i < len; ++i) kana[i] = static_cast<char>(0xA1 + (i * 7) % 63);
    same(kana);
    same(kana + "\x82\xA0");
  }
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    const int len = static_cast<int>(rng() % 9);
    for (int i = 0; i < len; ++i) text += pieces[rng() % std::size(pieces)];
    same(text);
  }
}

TEST(BinFile, ValuesAreLittleEndianWithoutPadding) {
  testsupport::TempDir dir;
  std::string p = (dir.Path() / "v.bin").string();
  {
    BinFile f(p, BinFile::Mode::Write);
    f.PutInt(0x1234);
    f.PutLng(-2);
    f.PutSng(1.0f);
    f.PutDbl(-1e308);
    f.PutBool(true);
    f.PutCur(Currency::FromDouble(1.5));
    f.PutByte(7);
    EXPECT_EQ(f.Pos(), 2u + 4 + 4 + 8 + 2 + 8 + 1);
    f.Close();
  }
  std::string bytes = testsupport::ReadAll(p);
  ASSERT_EQ(bytes.size(), 29u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x34\x12\xFE\xFF\xFF\xFF", 6));
  EXPECT_EQ(bytes.substr(6, 4), std::string("\x00\x00\x80\x3F", 4));
  EXPECT_EQ(bytes.substr(18, 2), std::string("\xFF\xFF", 2));
  EXPECT_EQ(bytes.substr(20, 8), std::string("\x98\x3A\x00\x00\x00\x00\x00\x00", 8));

  BinFile f(p, BinFile::Mode::Read);
  EXPECT_EQ(f.GetInt(), 0x1234);
  EXPECT_EQ(f.GetLng(), -2);
  EXPECT_EQ(f.GetSng(), 1.0f);
  EXPECT_EQ(f.GetDbl(), -1e308);
  EXPECT_TRUE(f.GetBool());
  EXPECT_EQ(f.GetCur().raw, 15000);
  EXPECT_EQ(f.GetByte(), 7);
  EXPECT_TRUE(f.AtEnd());
}

// Small values and large blocks in any order, across the writer's own
// gathering of bytes, a value patched after a seek back, and a file left
// without Close: the bytes are the ones put, in order.
TEST(BinFile, WritesInAnyMixKeepTheirOrder) {
  testsupport::TempDir dir;
  const std::string p = (dir.Path() / "mix.bin").string();
  std::string expected;
  {
    BinFile f(p, BinFile::Mode::Write);
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 20000; ++i) {
        f.PutLng(i + round);
        const int32_t v = i + round;
        expected.append(reinterpret_cast<const char*>(&v), 4);
      }
      const std::string block(static_cast<size_t>(70000 + round), static_cast<char>('a' + round));
      f.PutBytes(block.data(), block.size());
      expected += block;
      f.PutByte(static_cast<uint8_t>(round));
      expected += static_cast<char>(round);
    }
    EXPECT_EQ(f.Pos(), expected.size());
    const uint64_t end = f.Pos();
    f.Seek(8);
    f.PutInt(0x7A7B);
    expected[8] = 0x7B;
    expected[9] = 0x7A;
    f.Seek(end);
    f.PutDbl(2.5);
    const double d = 2.5;
    expected.append(reinterpret_cast<const char*>(&d), 8);
    EXPECT_EQ(f.Size(), expected.size());
    f.Close();
  }
  EXPECT_TRUE(testsupport::ReadAll(p) == expected);

  const std::string q = (dir.Path() / "unclosed.bin").string();
  {
    BinFile f(q, BinFile::Mode::Write);
    f.PutLng(42);
    f.PutBytes("tail", 4);
  }
  EXPECT_EQ(testsupport::ReadAll(q), std::string("\x2A\x00\x00\x00tail", 8));
}

TEST(BinFile, ReadPastEndRaisesAndKeepsPosition) {
  testsupport::TempDir dir;
  std::string p = (dir.Path() / "short.bin").string();
  testsupport::WriteAll(p, std::string("\x01\x02\x03", 3));
  BinFile f(p, BinFile::Mode::Read);
  EXPECT_EQ(f.GetInt(), 0x0201);
  try {
    f.GetLng();
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errPastEndOfFile);
  }
  EXPECT_EQ(f.Pos(), 2u);
  EXPECT_EQ(f.GetByte(), 3);
}

// Each file read holds its own bytes and no more, whatever the storage held
// before (it is kept from one file read to the next): larger files before
// smaller, empty ones, two open at once, and a file read again after it
// changed.
TEST(BinFile, EachFileReadHoldsExactlyItsBytes) {
  testsupport::TempDir dir;
  std::mt19937 rng(7);
  auto bytes = [&](size_t n) {
    std::string b(n, '\0');
    for (char& c : b) c = static_cast<char>(rng());
    return b;
  };
  const std::string p = (dir.Path() / "f.bin").string(), q = (dir.Path() / "g.bin").string();
  for (size_t n : {size_t{300000}, size_t{5}, size_t{0}, size_t{70001}, size_t{1}, size_t{300001}, size_t{4096}}) {
    const std::string b = bytes(n);
    testsupport::WriteAll(p, b);
    BinFile f(p, BinFile::Mode::Read);
    ASSERT_EQ(f.Size(), n);
    EXPECT_EQ(f.ReadFrom().size, static_cast<int64_t>(n));
    EXPECT_TRUE(f.GetBytes(n) == b) << n;
    EXPECT_THROW(f.GetByte(), vb::VbError) << n;
    // A second file open beside it has storage of its own.
    const std::string c = bytes(n / 2 + 3);
    testsupport::WriteAll(q, c);
    BinFile g(q, BinFile::Mode::Read);
    EXPECT_TRUE(g.GetBytes(c.size()) == c) << n;
    f.Seek(0);
    EXPECT_TRUE(f.GetBytes(n) == b) << n;
    f.Close();
    EXPECT_EQ(f.Size(), 0u);
  }
}

TEST(BinFile, OpenErrorsCarryNumbers) {
  testsupport::TempDir dir;
  try {
    BinFile f((dir.Path() / "missing.bin").string(), BinFile::Mode::Read);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errFileNotFound);
  }
  EXPECT_THROW(BinFile((dir.Path() / "no" / "such.bin").string(), BinFile::Mode::Write),
               vb::VbError);
  BinFile closed;
  EXPECT_THROW(closed.GetInt(), vb::VbError);
  // No plain file to read: refused, a pipe without a writer not waited for.
  const std::filesystem::path pipe = dir.Path() / "pipe.bin", folder = dir.Path() / "folder.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directories(folder);
  for (const auto& p : {pipe, folder}) {
    const int r = testsupport::RunWithin(10, [&] {
      try {
        BinFile f(p.string(), BinFile::Mode::Read);
      } catch (const vb::VbError& e) {
        return e.Number() == vb::errPathFileAccess ? 0 : 2;
      }
      return 1;
    });
    EXPECT_EQ(r, 0) << p;
  }
}
