/*
 * Checks PmByteStream from both ends: the exact bytes each Add leaves, and what the Gets make of
 * whole, short and damaged messages. Expected bytes are spelled out by hand, so a mistake shared
 * by writer and reader cannot cancel itself out. The failure tests look at the position or the
 * contents after the throw as well, because callers rely on a refused call having moved nothing.
 * The last test repeats this over pseudo-random messages from a fixed seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "MainEXE/interchange/zemra/PmByteStream.h"
#include "platform/vb/vb.h"

namespace {

// Takes ints so the byte lists can be written without a cast on each value; the cast happens here.
std::vector<uint8_t> B(std::initializer_list<int> v) {
  std::vector<uint8_t> out;
  for (int x : v) out.push_back(static_cast<uint8_t>(x));
  return out;
}

// Runs add on a fresh stream and returns just the bytes written: the default reserve gives a
// buffer of 65 bytes, but GetByteArray stops at the write position.
std::vector<uint8_t> Written(const std::function<void(PmByteStream&)>& add, int32_t reserve = 64) {
  PmByteStream s;
  s.SetSize(reserve);
  add(s);
  return s.GetByteArray();
}

}  // namespace

TEST(PmByteStream, ValuesAreWrittenLittleEndianWithoutPadding) {
  struct Case {
    const char* what;
    std::function<void(PmByteStream&)> add;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"String abc", [](PmByteStream& s) { s.AddString("abc"); }, B({6, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0})},
      {"empty String", [](PmByteStream& s) { s.AddString(""); }, B({0, 0, 0, 0})},
      // あ U+3042, 漢 U+6F22: one code unit each.
      {"String あ漢", [](PmByteStream& s) { s.AddString("あ漢"); }, B({4, 0, 0, 0, 0x42, 0x30, 0x22, 0x6F})},
      // 𠀋 U+2000B: the surrogate pair D840 DC0B.
      {"String outside the BMP", [](PmByteStream& s) { s.AddString("\xF0\xA0\x80\x8B"); },
       B({4, 0, 0, 0, 0x40, 0xD8, 0x0B, 0xDC})},
      {"Integer -2", [](PmByteStream& s) { s.AddInteger(-2); }, B({0xFE, 0xFF})},
      {"Long 1", [](PmByteStream& s) { s.AddLong(1); }, B({1, 0, 0, 0})},
      {"Long -1", [](PmByteStream& s) { s.AddLong(-1); }, B({0xFF, 0xFF, 0xFF, 0xFF})},
      {"Double 1.0", [](PmByteStream& s) { s.AddDouble(1.0); }, B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"Byte then Integer", [](PmByteStream& s) { s.AddByte(0xAB), s.AddInteger(0x1234); }, B({0xAB, 0x34, 0x12})},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.add), c.bytes) << c.what;
}

TEST(PmByteStream, AReceivedMessageReadsBackItsTwoStrings) {
  PmByteStream w;
  w.SetSize(200);
  w.AddString("ZEMRA5");
  w.AddString("C:\\作業\\数量.xml");
  const std::vector<uint8_t> message = w.GetByteArray();
  // Each string is a four-byte count plus two bytes a unit, 44 bytes in all.
  EXPECT_EQ(message.size(), 4u + 12u + 4u + 24u);  // 6 and 12 code units

  PmByteStream r;
  r.SetByteArray(message);
  EXPECT_EQ(r.GetString(), "ZEMRA5");
  EXPECT_EQ(r.GetString(), "C:\\作業\\数量.xml");
  EXPECT_EQ(r.ReadPosition(), static_cast<int32_t>(message.size()));
  // A new message into the same stream keeps the read position.
  r.SetByteArray(message);
  // The position is still 44, the end of the new message too, so not even the count can be read. A
  // receiver that reuses its stream must call ResetReadCursor between messages.
  EXPECT_THROW(r.GetString(), vb::VbError);
  r.ResetReadCursor();
  EXPECT_EQ(r.GetString(), "ZEMRA5");
}

// Each case opens with a good "A" of 4 + 2 bytes, so the second read starts at position 6 and
// fails there. The cases fail at different points: with no count or a cut one, GetLong throws; a
// count of 8 with two bytes left, or of -2, is refused after the count was read.
TEST(PmByteStream, ReadsOutsideTheBufferFailAndMoveNothing) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"only one String", B({2, 0, 0, 0, 0x41, 0})},
      {"count beyond the bytes", B({2, 0, 0, 0, 0x41, 0, 8, 0, 0, 0, 0x41, 0})},
      {"negative count", B({2, 0, 0, 0, 0x41, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x41, 0})},
      {"count cut short", B({2, 0, 0, 0, 0x41, 0, 1, 0})},
  };
  for (const Case& c : cases) {
    PmByteStream s;
    s.SetByteArray(c.bytes);
    EXPECT_EQ(s.GetString(), "A") << c.what;
    try {
      s.GetString();
      ADD_FAILURE() << c.what << ": read past the buffer";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), vb::errSubscript) << c.what;
    }
    // For the two bad counts this proves that the position went back from 10 to 6.
    EXPECT_EQ(s.ReadPosition(), 6) << c.what;
  }
  PmByteStream odd;  // an odd count: the last byte belongs to no character
  odd.SetByteArray(B({3, 0, 0, 0, 0x41, 0, 0x42}));
  EXPECT_EQ(odd.GetString(), "A");
  // Four count bytes plus all three counted bytes, although just two of them became text.
  EXPECT_EQ(odd.ReadPosition(), 7);
  PmByteStream lone;  // a lone surrogate cannot be UTF-8
  lone.SetByteArray(B({2, 0, 0, 0, 0x00, 0xD8}));
  EXPECT_EQ(lone.GetString(), "\xEF\xBF\xBD");
}

TEST(PmByteStream, AddsThatDoNotFitWriteNothing) {
  PmByteStream s;
  s.SetSize(5);  // six bytes
  s.AddLong(7);
  EXPECT_THROW(s.AddLong(8), vb::VbError);
  EXPECT_THROW(s.AddString("x"), vb::VbError);  // 4 + 2 bytes
  // Fits the last two bytes exactly, which it could not do had either refused Add moved the write
  // position.
  s.AddInteger(9);
  EXPECT_EQ(s.GetByteArray(), B({7, 0, 0, 0, 9, 0}));
  PmByteStream none;
  // Without SetSize the buffer is empty, so even one byte is refused.
  EXPECT_THROW(none.AddByte(1), vb::VbError);
  EXPECT_TRUE(none.GetByteArray().empty());
  EXPECT_THROW(none.SetSize(-1), vb::VbError);
}

// Bounded fuzzing of received messages: random bytes and well-formed
// messages with bytes changed, read as the receiver reads them and on. Each
// read either gives its value within the bytes or fails with the
// out-of-range error and leaves the read position where it was.
TEST(PmByteStream, DamagedMessagesAreReadWithinTheirBytesOrRefused) {
  PmByteStream w;
  w.SetSize(200);
  w.AddString("ZEMRA5");
  w.AddString("C:\\作業\\数量.xml");
  const std::vector<uint8_t> good = w.GetByteArray();
  // The fixed seed gives the same messages on each run, so a round number in a failure message can
  // be reproduced.
  std::mt19937 rng(20260105);
  int refused = 0, read = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> m;
    // Even rounds use 0 to 39 random bytes; odd rounds change one to four bytes of the good
    // message and cut about a third of them short, possibly to nothing.
    if (round % 2 == 0) {
      m.resize(rng() % 40);
      for (uint8_t& b : m) b = static_cast<uint8_t>(rng());
    } else {
      m = good;
      for (int k = 0, n = 1 + static_cast<int>(rng() % 4); k < n; ++k) m[rng() % m.size()] = static_cast<uint8_t>(rng());
      if (rng() % 3 == 0) m.resize(rng() % m.size());
    }
    PmByteStream s;
    s.SetByteArray(m);
    for (int step = 0; step < 6; ++step) {
      const int32_t before = s.ReadPosition();
      try {
        // Adding round varies which kind of read comes first and so where the later ones land.
        switch ((round + step) % 4) {
          case 0: case 1: s.GetString(); break;
          case 2: s.GetLong(); break;
          default: s.GetDouble(); break;
        }
        ++read;
        // Strictly greater, since even an empty string consumes its four count bytes.
        ASSERT_GT(s.ReadPosition(), before) << round;
        ASSERT_LE(s.ReadPosition(), static_cast<int32_t>(m.size())) << round;
      } catch (const vb::VbError& e) {
        ++refused;
        ASSERT_EQ(e.Number(), vb::errSubscript) << round;
        ASSERT_EQ(s.ReadPosition(), before) << round;
        // Ends this message; the next round starts with a new stream.
        break;
      }
    }
  }
  // Both outcomes must occur, or the loop would pass without having tested one of them.
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}
