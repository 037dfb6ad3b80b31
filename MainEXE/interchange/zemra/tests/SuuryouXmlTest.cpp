#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include <sys/stat.h>

#include "MainEXE/interchange/zemra/SuuryouXml.h"
#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace {

constexpr double kNE = vb::kNotEnteredDbl;

std::string Doc(const std::string& body, const std::string& encoding = "UTF-8") {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<PLIMO_APP_COMMON_DATASTRUCTURE>" + body +
         "</PLIMO_APP_COMMON_DATASTRUCTURE>";
}

const std::string kInfo =
    "<ANCINFO><KOUHOU>ＳＳＬ工法</KOUHOU><YOTYOU> 1.25 </YOTYOU><ANCTAITYOU>3.0</ANCTAITYOU>"
    "<KAJYUU>300.5</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI><KOUZAI>PC鋼より線</KOUZAI>"
    "<KIKAKU>A種</KIKAKU><YOBINA>1S15.2</YOBINA></ANCINFO>";

// Two rows, their children in no particular order, a soil class left blank
// in the first and missing in the second.
const std::string kRows =
    "<SURYOU_LIST><ANCNUM>12</ANCNUM><ANCTYPE>10.8m タイプ</ANCTYPE><HANRYOKUATUSA>0.5</HANRYOKUATUSA>"
    "<NENSEIDO_SASHITUDO>1.5</NENSEIDO_SASHITUDO><REKISHITUDO>2.3456</REKISHITUDO><TAMAISHI></TAMAISHI>"
    "<NANGAN>3.0</NANGAN><KOUGAN>1.23456</KOUGAN></SURYOU_LIST>"
    "<LIST><SURYOU_LIST><KOUGAN>4</KOUGAN><ANCTYPE>B</ANCTYPE><ANCNUM>12.5</ANCNUM>"
    "<HANRYOKUATUSA>0.3</HANRYOKUATUSA><NENSEIDO_SASHITUDO>2</NENSEIDO_SASHITUDO><REKISHITUDO>3</REKISHITUDO>"
    "<NANGAN>5</NANGAN></SURYOU_LIST></LIST>";

// Conditions that already hold something, so that a change shows.
CDataSuuryouJyouken Held(int rows) {
  CDataSuuryouJyouken q;
  q.yotyou = 9.0, q.La = 9.0, q.Td = 9.0f, q.fai = 99.0, q.kouzai = "old", q.LossRitu = 5.0f;
  for (int i = 0; i < rows; ++i) {
    auto r = q.AnctyouList->AddNew();
    r->AncName = "held" + std::to_string(i);
    r->AncHonsuu = 3;
  }
  return q;
}

// The document in UTF-16, little-endian with a byte-order mark or
// big-endian without one.
std::string Utf16(const std::string& utf8, bool littleEndian) {
  std::string out = littleEndian ? "\xFF\xFE" : "";
  auto unit = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
  };
  for (size_t i = 0, len = 0; i < utf8.size(); i += len) {
    const char32_t cp = vb::detail::Utf8Decode(utf8, i, len);
    if (cp < 0x10000) {
      unit(cp);
    } else {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

bool Read(const std::string& bytes, CDataSuuryouJyouken& q, std::string* message = nullptr) {
  std::string m;
  bool parse = false;
  const bool ok = ConectXML::ReadSuuryouXmlBytes(bytes, q, m, parse);
  if (message) *message = m;
  return ok;
}

}  // namespace

TEST(SuuryouXml, TheAnchorAndItsRowsAreTakenWhateverTheOrder) {
  CDataSuuryouJyouken q = Held(5);
  ASSERT_TRUE(Read(Doc(kInfo + kRows), q));
  EXPECT_EQ(q.yotyou, 1.25);
  EXPECT_EQ(q.La, 3.0);
  EXPECT_EQ(q.Td, 300.5f);
  EXPECT_EQ(q.fai, 115.0);
  EXPECT_EQ(q.kouzai, "PC鋼より線");
  EXPECT_EQ(q.kouhou, "ＳＳＬ工法");
  EXPECT_EQ(q.kikaku, "A種");
  EXPECT_EQ(q.Yobina, "1S15.2");
  EXPECT_EQ(q.LossRitu, 5.0f);  // not in the file: kept
  ASSERT_EQ(q.AnctyouList->count(), 2);
  const CDataAncTyouItem& a = *q.AnctyouList->item(1);
  EXPECT_EQ(a.AncName, "10.8m タイプ");
  EXPECT_EQ(a.AncHonsuu, 12);
  EXPECT_EQ(a.HanPlateAtusa, 0.5);
  // Each length is set by its class in turn, and setting one rounds the
  // others to three decimals: 2.3456 becomes 2.346, the last (硬岩) stays.
  EXPECT_EQ(a.SakukouList(), (std::vector<double>{1.5, 2.346, kNE, 3.0, 1.23456}));
  const CDataAncTyouItem& b = *q.AnctyouList->item(2);
  EXPECT_EQ(b.AncName, "B");
  EXPECT_EQ(b.AncHonsuu, 12);  // 12.5 to an Integer rounds half to even
  EXPECT_EQ(b.SakukouList(), (std::vector<double>{2, 3, kNE, 5, 4}));
}

TEST(SuuryouXml, BlankValuesBecomeNotEntered) {
  CDataSuuryouJyouken q = Held(1);
  const std::string doc = Doc(
      "<ANCINFO><YOTYOU/><ANCTAITYOU/><KAJYUU>  </KAJYUU><SAKUKOUKEI/><KOUZAI></KOUZAI><KOUHOU/><KIKAKU/>"
      "<YOBINA/></ANCINFO><SURYOU_LIST><ANCTYPE/><ANCNUM> </ANCNUM><HANRYOKUATUSA/></SURYOU_LIST>");
  ASSERT_TRUE(Read(doc, q));
  EXPECT_EQ(q.yotyou, kNE);
  EXPECT_EQ(q.La, kNE);
  EXPECT_EQ(q.Td, vb::kNotEnteredSng);
  EXPECT_EQ(q.fai, kNE);
  EXPECT_EQ(q.kouzai, "");
  EXPECT_EQ(q.Yobina, "");
  ASSERT_EQ(q.AnctyouList->count(), 1);
  const CDataAncTyouItem& r = *q.AnctyouList->item(1);
  EXPECT_EQ(r.AncName, "");
  EXPECT_EQ(r.AncHonsuu, vb::kNotEnteredInt);
  EXPECT_EQ(r.HanPlateAtusa, kNE);
  EXPECT_EQ(r.SakukouList(), std::vector<double>(5, kNE));
}

// An element the file should hold but lacks is a damaged file: read as not
// entered it would change the quantities unseen.
TEST(SuuryouXml, AMissingElementIsRefusedWithItsName) {
  const std::string row =
      "<SURYOU_LIST><ANCTYPE>A</ANCTYPE><ANCNUM>3</ANCNUM><HANRYOKUATUSA>0.5</HANRYOKUATUSA></SURYOU_LIST>";
  auto without = [](std::string doc, const std::string& tag) {
    const size_t a = doc.find("<" + tag + ">");
    const size_t b = doc.find("</" + tag + ">", a);
    return doc.erase(a, b + tag.size() + 3 - a);
  };
  for (const char* tag : {"YOTYOU", "ANCTAITYOU", "KAJYUU", "SAKUKOUKEI", "KOUZAI", "KOUHOU", "KIKAKU", "YOBINA"}) {
    CDataSuuryouJyouken q = Held(2);
    std::string m;
    EXPECT_FALSE(Read(Doc(without(kInfo, tag) + row), q, &m)) << tag;
    EXPECT_EQ(m, std::string("「ANCINFO」の「") + tag + "」がありません。");
    EXPECT_EQ(q.yotyou, 9.0);
    EXPECT_EQ(q.AnctyouList->count(), 2);
  }
  for (const char* tag : {"ANCTYPE", "ANCNUM", "HANRYOKUATUSA"}) {
    CDataSuuryouJyouken q = Held(2);
    std::string m;
    EXPECT_FALSE(Read(Doc(kInfo + without(row, tag)), q, &m)) << tag;
    EXPECT_EQ(m, std::string("「SURYOU_LIST」の「") + tag + "」がありません。");
  }
}

TEST(SuuryouXml, WithoutRowsTheHeldRowsStayAndThreeRowsReplaceFive) {
  CDataSuuryouJyouken q = Held(2);
  ASSERT_TRUE(Read(Doc(kInfo), q));
  EXPECT_EQ(q.yotyou, 1.25);
  ASSERT_EQ(q.AnctyouList->count(), 2);
  EXPECT_EQ(q.AnctyouList->item(2)->AncName, "held1");

  CDataSuuryouJyouken r = Held(5);
  std::string rows;
  for (const char* n : {"一", "二", "三"})
    rows += std::string("<SURYOU_LIST><ANCTYPE>") + n + "</ANCTYPE><ANCNUM/><HANRYOKUATUSA/></SURYOU_LIST>";
  ASSERT_TRUE(Read(Doc(kInfo + rows), r));
  ASSERT_EQ(r.AnctyouList->count(), 3);
  EXPECT_EQ(r.AnctyouList->item(1)->AncName, "一");
  EXPECT_EQ(r.AnctyouList->item(3)->AncName, "三");
}

TEST(SuuryouXml, AShiftJisFileIsRead) {
  CDataSuuryouJyouken q;
  ASSERT_TRUE(Read(vb::ToCP932(Doc(kInfo + kRows, "shift_jis")), q));
  EXPECT_EQ(q.kouzai, "PC鋼より線");
  EXPECT_EQ(q.AnctyouList->item(1)->AncName, "10.8m タイプ");
}

// Whatever encoding the parser of the platform reads, UTF-16 among them.
TEST(SuuryouXml, AUtf16FileIsRead) {
  for (bool le : {true, false}) {
    CDataSuuryouJyouken q;
    std::string message;
    ASSERT_TRUE(Read(Utf16(Doc(kInfo + kRows, "UTF-16"), le), q, &message)) << le << ": " << message;
    EXPECT_EQ(q.kouzai, "PC鋼より線");
    EXPECT_EQ(q.kouhou, "ＳＳＬ工法");
    EXPECT_DOUBLE_EQ(q.yotyou, 1.25);
    ASSERT_EQ(q.AnctyouList->count(), 2);
    EXPECT_EQ(q.AnctyouList->item(1)->AncName, "10.8m タイプ");
    EXPECT_EQ(q.AnctyouList->item(2)->AncHonsuu, 12);  // 12.5 to even
  }
}

TEST(SuuryouXml, AFileThatCannotBeTakenChangesNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // part of the message
    bool parseError;
  };
  std::string many;
  for (int i = 0; i < 101; ++i) many += "<SURYOU_LIST><ANCTYPE/><ANCNUM>1</ANCNUM><HANRYOKUATUSA/></SURYOU_LIST>";
  auto load = [](const std::string& v) {
    std::string info = kInfo;
    return info.replace(info.find("300.5"), 5, v);
  };
  const Case cases[] = {
      {"not well-formed", Doc(kInfo + "<SURYOU_LIST>"), "XML", true},
      {"entities declared", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "", true},
      {"no ANCINFO", Doc(kRows), "ANCINFO", false},
      {"a load that is no number", Doc(load("abc") + kRows), "「KAJYUU」の値「abc」は数値",
       false},
      {"a load beyond the Single range", Doc(load("1e39")), "範囲外", false},
      {"a count beyond 16 bits",
       Doc(kInfo + "<SURYOU_LIST><ANCTYPE/><ANCNUM>70000</ANCNUM><HANRYOKUATUSA/></SURYOU_LIST>"),
       "「ANCNUM」の値「70000」は範囲外", false},
      {"a bad length in the last row",
       Doc(kInfo + kRows + "<SURYOU_LIST><ANCTYPE/><ANCNUM/><HANRYOKUATUSA/><NANGAN>x</NANGAN></SURYOU_LIST>"), "NANGAN",
       false},
      {"more anchor types than the window holds", Doc(kInfo + many), "アンカータイプ数は、100までです。", false},
      {"far too large", std::string(ConectXML::kMaxSuuryouXmlBytes + 1, ' '), "大きすぎ", false},
  };
  for (const Case& c : cases) {
    CDataSuuryouJyouken q = Held(2);
    const CDataSuuryouJyouken before = q;
    std::string message;
    bool parse = false;
    EXPECT_FALSE(ConectXML::ReadSuuryouXmlBytes(c.bytes, q, message, parse)) << c.what;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(parse, c.parseError) << c.what;
    EXPECT_FALSE(q.CheckModify(before)) << c.what;
  }
}

TEST(SuuryouXml, TheFileReaderShowsWhyItRefused) {
  testsupport::TempDir dir;
  const std::string good = dir.Str() + "/good.xml", bad = dir.Str() + "/bad.xml", odd = dir.Str() + "/odd.xml";
  testsupport::WriteAll(good, Doc(kInfo + kRows));
  testsupport::WriteAll(bad, "<ANCINFO>");
  testsupport::WriteAll(odd, Doc(kRows));
  msgbox::Recorder rec;
  CDataSuuryouJyouken q = Held(1);
  EXPECT_TRUE(ConectXML::ReadSuuryouXml(good, q));
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_EQ(q.AnctyouList->count(), 2);

  EXPECT_FALSE(ConectXML::ReadSuuryouXml(bad, q));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbOKOnly);  // the parser's reason, no icon
  EXPECT_NE(rec.Boxes()[0].prompt.find("XML"), std::string::npos);

  EXPECT_FALSE(ConectXML::ReadSuuryouXml(odd, q));
  EXPECT_FALSE(ConectXML::ReadSuuryouXml(dir.Str() + "/missing.xml", q));
  ASSERT_EQ(rec.Boxes().size(), 3u);
  EXPECT_EQ(rec.Boxes()[1].style, msgbox::vbInformation);
  EXPECT_NE(rec.Boxes()[1].prompt.find("ANCINFO"), std::string::npos);
  EXPECT_NE(rec.Boxes()[2].prompt.find("missing.xml"), std::string::npos);
  EXPECT_EQ(q.AnctyouList->count(), 2);

  // A folder, a pipe without a writer (not waited for) and a file past the
  // bound: each one box (the folder's and the large file's naming the
  // file), the quantities kept.
  namespace fs = std::filesystem;
  const fs::path folder = dir.Path() / "folder.xml", pipe = dir.Path() / "pipe.xml", big = dir.Path() / "big.xml";
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  testsupport::WriteAll(big, Doc(kInfo + kRows));
  fs::resize_file(big, ConectXML::kMaxSuuryouXmlBytes + 1);
  for (const fs::path& p : {folder, pipe, big}) {
    const int r = testsupport::RunWithin(10, [&] {
      msgbox::Recorder boxes;
      CDataSuuryouJyouken kept = Held(1);
      const CDataSuuryouJyouken before = kept;
      if (ConectXML::ReadSuuryouXml(p.string(), kept) || kept.CheckModify(before)) return 1;
      if (boxes.Boxes().size() != 1) return 2;
      // the pipe reads empty: refused as the parser says
      if (p != pipe && boxes.Boxes()[0].prompt.find(p.string()) == std::string::npos) return 3;
      return 0;
    });
    EXPECT_EQ(r, 0) << p;
  }
}

TEST(SuuryouXml, DamagedFilesNeverBreakTheReader) {
  const std::string seeds[] = {vb::ToCP932(Doc(kInfo + kRows, "shift_jis")), Utf16(Doc(kInfo + kRows, "UTF-16"), true)};
  std::mt19937 rng(testsupport::FuzzSeed(20261217));
  for (int i = 0; i < testsupport::FuzzCases(3000); ++i) {
    std::string b = seeds[i % 2];
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !b.empty(); ++e) {
      const size_t at = rng() % b.size();
      switch (rng() % 4) {
        case 0: b[at] = static_cast<char>(rng()); break;
        case 1: b.erase(at, 1 + rng() % 16); break;
        case 2: b.insert(at, b.substr(rng() % b.size(), rng() % 40)); break;
        default: b.resize(at); break;
      }
    }
    CDataSuuryouJyouken q = Held(2);
    const CDataSuuryouJyouken before = q;
    std::string message;
    bool parse = false;
    if (!ConectXML::ReadSuuryouXmlBytes(b, q, message, parse)) {
      EXPECT_FALSE(q.CheckModify(before)) << i;
      EXPECT_FALSE(message.empty()) << i;
    } else {
      EXPECT_LE(q.AnctyouList->count(), 100) << i;
    }
  }
}

// Line damage to a file laid out one element a line, as ZEMRA5 writes it:
// refused, or read the same, never read differently unseen. A row lists
// only the soil classes it drills, so a soil line lost reads as a class
// not drilled: counted apart.
TEST(SuuryouXml, LineDamageIsRefusedOrReadsTheSame) {
  // A line ends after every end tag and after the start tag of an element
  // that holds elements (an empty element stays on its line: a line put
  // inside it would be its value).
  std::string pretty;
  const std::string doc = Doc(kInfo + kRows);
  for (size_t i = 0; i < doc.size(); ++i) {
    pretty += doc[i];
    if (doc[i] != '>') continue;
    const size_t open = doc.rfind('<', i);
    const bool endTag = doc[open + 1] == '/' || doc[open + 1] == '?' || doc[i - 1] == '/';
    if (endTag || (i + 2 < doc.size() && doc[i + 1] == '<' && doc[i + 2] != '/')) pretty += '\n';
  }
  CDataSuuryouJyouken base = Held(2);
  std::string m;
  ASSERT_TRUE(Read(pretty, base, &m)) << m;
  std::mt19937 rng(testsupport::FuzzSeed(52));
  testsupport::FuzzCounts counts;
  int soilLines = 0, rowSwaps = 0;
  for (int round = 0; round < testsupport::FuzzCases(400); ++round) {
    const testsupport::DamagedFile d = testsupport::DamageLines(pretty, rng);
    CDataSuuryouJyouken q = Held(2);
    const bool read = Read(d.bytes, q, &m);
    const bool same = read && !q.CheckModify(base);
    if (read && !same) {
      bool soil = d.kind == testsupport::DamageKind::DeleteLine;
      if (soil) {
        // The lost line: the first where the damaged text departs from the original.
        size_t at = 0;
        while (at < d.bytes.size() && d.bytes[at] == pretty[at]) ++at;
        const std::string lost = pretty.substr(pretty.rfind('\n', at) + 1, 40);
        soil = false;
        for (const char* tag : {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI", "NANGAN", "KOUGAN"})
          soil = soil || lost.find(tag) != std::string::npos;
      }
      if (soil) {
        ++soilLines;
        continue;
      }
      // Elements of two rows exchanged: each row still whole, the order of
      // elements means nothing in XML.
      if (d.kind == testsupport::DamageKind::SwapLines) {
        ++rowSwaps;
        continue;
      }
    }
    counts.Add(d, read ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, same);
    EXPECT_FALSE(read && !same) << d.what;
  }
  std::cout << counts.Line("quantity XML (ZEMRA5)") << "; soil-class lines lost, read as not drilled " << soilLines
            << "; elements of two rows exchanged " << rowSwaps << "\n";
}
