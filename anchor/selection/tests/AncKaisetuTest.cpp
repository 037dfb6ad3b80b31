// The explanation contents of the anchor methods: which methods have an
// entry, which share their association's contact and page, and that only a
// web address is ever taken as a page.
#include <gtest/gtest.h>

#include <random>

#include "anchor/selection/AncKaisetu.h"
#include "platform/system/system.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

struct AncKaisetuTest : ::testing::Test {
  testsupport::TempDir dir;
  std::string Ini() const { return (dir.Path() / "AncKaisetu.ini").string(); }
  void Write(const std::string& utf8) const { testsupport::WriteAll(Ini(), vb::ToCP932(utf8)); }
};

TEST_F(AncKaisetuTest, ListedMethodsAndWhatTheyShare) {
  const std::string contacts[] = {"1", "2", "5", "6", "8", "9", "12", "13", "14", "15", "18", "29", "30"};
  std::string ini;
  for (const auto& c : contacts)
    ini += "[Contact" + c + "]\r\nName=協会" + c + "\r\nPortal=https://temira.example/" + c + "\r\n";
  for (int id = 0; id <= 31; ++id) ini += "[Method" + std::to_string(id) + "]\r\nTokutyou1=特長" + std::to_string(id) + "\r\n";
  Write(ini);
  // id: contact block, features of, has a page
  const struct {
    int16_t id;
    const char* contact;
    int features;
    bool page;
  } listed[] = {{1, "1", 1, true},    {28, "1", 28, true},  {2, "2", 2, true},    {3, "2", 3, true},
                {5, "5", 5, true},    {6, "6", 6, false},   {7, "6", 6, false},   {8, "8", 8, false},
                {9, "9", 9, true},    {10, "9", 10, true},  {11, "9", 11, true},  {12, "12", 12, true},
                {13, "13", 13, true}, {14, "14", 14, true}, {15, "15", 15, true}, {16, "15", 15, true},
                {18, "18", 18, true}, {29, "29", 29, true}, {30, "30", 30, false}};
  for (const auto& l : listed) {
    SCOPED_TRACE(l.id);
    const anckaisetu::Entry e = anckaisetu::EntryOf(l.id, Ini());
    EXPECT_TRUE(e.listed);
    EXPECT_EQ(e.contact[0], std::string("協会") + l.contact);
    EXPECT_EQ(e.features[0], "特長" + std::to_string(l.features));
    EXPECT_EQ(e.portal, l.page ? std::string("https://temira.example/") + l.contact : std::string());
  }
  for (int16_t id : {0, 4, 17, 19, 20, 27, 31, -1}) {
    SCOPED_TRACE(id);
    const anckaisetu::Entry e = anckaisetu::EntryOf(id, Ini());
    EXPECT_FALSE(e.listed);
    EXPECT_EQ(e.features[0], "");
    EXPECT_EQ(e.contact[0], "");
    EXPECT_EQ(e.portal, "");
  }
}

TEST_F(AncKaisetuTest, OnlyAWebAddressIsAPageAndAMissingFileLeavesTheEntryEmpty) {
  const anckaisetu::Entry none = anckaisetu::EntryOf(1, Ini());
  EXPECT_TRUE(none.listed);
  for (const auto& f : none.features) EXPECT_EQ(f, "");
  EXPECT_EQ(none.portal, "");
  for (const char* p : {"C:\\Windows\\notepad.exe", "file:///etc/passwd", "https://a b", "http://"}) {
    SCOPED_TRACE(p);
    Write(std::string("[Contact1]\r\nPortal=") + p + "\r\n");
    EXPECT_EQ(anckaisetu::EntryOf(28, Ini()).portal, "");
  }
  Write("[Contact1]\r\nPortal=  HTTPS://temira.example/kp  \r\nTEL=03-0000-0000\r\n");
  EXPECT_EQ(anckaisetu::EntryOf(28, Ini()).portal, "HTTPS://temira.example/kp");
  EXPECT_EQ(anckaisetu::EntryOf(28, Ini()).contact[2], "03-0000-0000");
}

// Damaged copies of a contents file: the explanation of every method, listed
// or not, is read without a fault; every text is valid text, only a web
// address becomes a page, and a method without an entry shows nothing.
TEST_F(AncKaisetuTest, DamagedContentsFileGivesValidTextsAndOnlyWebPages) {
  std::string ini;
  for (const char* c : {"1", "2", "5", "6", "8", "9", "12", "13", "14", "15", "18", "29", "30"})
    ini += std::string("[Contact") + c + "]\r\nName=協会" + c + "\r\nAddress=東京都千代田区" + c +
           "\r\nTEL=03-0000-000" + c + "\r\nURL=https://assoc.example/" + c +
           "\r\nPortal=https://temira.example/" + c + "\r\n";
  for (int id = 1; id <= 30; ++id)
    for (int k = 1; k <= 4; ++k)
      ini += (k == 1 ? "[Method" + std::to_string(id) + "]\r\n" : std::string()) + "Tokutyou" +
             std::to_string(k) + "=特長" + std::to_string(id) + "の" + std::to_string(k) + "\r\n";
  const std::string original = vb::ToCP932(ini);
  std::mt19937 rng(testsupport::FuzzSeed(20261230));
  for (int round = 0; round < testsupport::FuzzCases(80); ++round) {
    const testsupport::DamagedFile d = testsupport::Damage(original, rng);
    testsupport::WriteAll(Ini(), d.bytes);
    for (int16_t id = -1; id <= 32; ++id) {
      SCOPED_TRACE(d.what + " id " + std::to_string(id));
      const anckaisetu::Entry e = anckaisetu::EntryOf(id, Ini());
      std::vector<std::string> texts(e.features.begin(), e.features.end());
      texts.insert(texts.end(), e.contact.begin(), e.contact.end());
      texts.push_back(e.portal);
      for (const std::string& t : texts) {
        EXPECT_TRUE(vb::IsValidUtf8(t)) << t;
        if (!e.listed) {
          EXPECT_EQ(t, "");
        }
      }
      EXPECT_TRUE(e.portal.empty() || sys::IsWebAddress(e.portal)) << e.portal;
    }
  }
}

}  // namespace
