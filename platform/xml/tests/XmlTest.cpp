#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/xml/xml.h"
#include "platform/testsupport/Damage.h"

namespace {

using xml::Document;
using xml::Node;

int32_t ErrorOf(const std::function<void()>& f, std::string* text = nullptr) {
  try {
    f();
  } catch (const vb::VbError& e) {
    if (text) *text = e.Description();
    return e.Number();
  }
  return 0;
}

// 日本 in CP932 (Shift_JIS): 0x93FA 0x967B.
const std::string kNihonSjis = "\x93\xFA\x96\x7B";

TEST(Xml, BuildsAndSavesShiftJisWithDeclarationAsWritten) {
  testsupport::TempDir dir;
  Document doc;
  doc.AppendProcessingInstruction("xml", R"(version="1.0" encoding = "shift_jis")");
  EXPECT_EQ(doc.Encoding(), "shift_jis");
  Node root = doc.Root().AppendElement("ROOT");
  root.AppendElement("NAME").AppendText("日本");
  Node site = root.AppendElement("SITE");
  site.SetAttribute("id", "a<\"b\">");
  site.AppendText("𠮷");  // no CP932 form: kept as a character reference

  std::string bytes = doc.SaveBytes();
  EXPECT_EQ(bytes, R"(<?xml version="1.0" encoding = "shift_jis"?><ROOT><NAME>)" + kNihonSjis +
                       R"(</NAME><SITE id="a&lt;&quot;b&quot;>">&#x20BB7;</SITE></ROOT>)");

  std::string path = (dir.Path() / "out.xml").string();
  doc.Save(path);
  EXPECT_EQ(testsupport::ReadAll(path), bytes);

  Document back;
  back.Load(path);
  EXPECT_EQ(back.Encoding(), "shift_jis");
  EXPECT_EQ(back.SelectSingleNode("/ROOT/NAME").Text(), "日本");
  EXPECT_EQ(back.SelectSingleNode("//SITE").Text(), "𠮷");
  EXPECT_EQ(back.SelectSingleNode("//SITE").Attribute("id"), "a<\"b\">");
  // Saved again, only the declaration is in its usual spelling.
  std::string again = back.SaveBytes();
  EXPECT_EQ(again.substr(0, 42), R"(<?xml version="1.0" encoding="shift_jis"?>)");
  EXPECT_EQ(again.substr(42), bytes.substr(44));
}

TEST(Xml, DeclarationNamesAndUtf8) {
  for (const char* n : {"shift_jis", "Shift_JIS", "Windows-31J", "cp932", "SJIS"}) EXPECT_TRUE(xml::IsCp932Encoding(n)) << n;
  EXPECT_FALSE(xml::IsCp932Encoding("UTF-8"));
  EXPECT_FALSE(xml::IsCp932Encoding("EUC-JP"));

  Document doc;
  doc.New("Windows-31J");
  doc.Root().AppendElement("a").AppendText("日本");
  EXPECT_EQ(doc.SaveBytes(), R"(<?xml version="1.0" encoding="Windows-31J"?><a>)" + kNihonSjis + "</a>");

  doc.New();  // UTF-8
  doc.Root().AppendElement("a").AppendText("日本");
  EXPECT_EQ(doc.SaveBytes(), R"(<?xml version="1.0" encoding="UTF-8"?><a>日本</a>)");

  Document u;
  u.LoadBytes("\xEF\xBB\xBF<a>日本</a>");  // byte-order mark
  EXPECT_EQ(u.DocumentElement().Text(), "日本");
  // Text handed over as UTF-8 is not decoded again, whatever it declares.
  u.LoadXml(R"(<?xml version="1.0" encoding="shift_jis"?><a>日本</a>)");
  EXPECT_EQ(u.DocumentElement().Text(), "日本");
  EXPECT_EQ(ErrorOf([&] { u.LoadBytes(R"(<?xml version="1.0" encoding="EUC-JP"?><a/>)"); }), xml::errEncoding);
}

// UTF-16 is read as a parser of the platform reads it: little- or
// big-endian, by its byte-order mark or by "<?" without one.
TEST(Xml, Utf16DocumentsAreRead) {
  auto le = [](std::u16string_view s, bool bom) {
    std::string b = bom ? std::string("\xFF\xFE") : std::string();
    for (char16_t c : s) b += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return b;
  };
  auto be = [](std::u16string_view s, bool bom) {
    std::string b = bom ? std::string("\xFE\xFF") : std::string();
    for (char16_t c : s) b += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    return b;
  };
  const std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>日本\U0001F600</a>";
  for (const std::string& bytes : {le(text, true), le(text, false), be(text, true), be(text, false), le(u"<a>日本\U0001F600</a>", true)}) {
    Document d;
    d.LoadBytes(bytes);
    EXPECT_EQ(d.DocumentElement().Text(), "日本\xF0\x9F\x98\x80");
  }
  struct Bad {
    const char* what;
    std::string bytes;
  };
  const std::vector<Bad> bad = {{"odd byte count", le(u"<a/>", true) + "x"},
                                {"a high surrogate alone", le(u"<a>\xD800</a>", true)},
                                {"a low surrogate alone", le(u"<a>\xDC00</a>", true)},
                                {"a high surrogate at the end", le(u"<a/>\xD83D", true)},
                                {"a zero character", le(std::u16string(u"<a>\0</a>", 8), true)},
                                {"not well-formed", le(u"<a>", true)}};
  for (const Bad& b : bad) {
    Document d;
    const int32_t e = ErrorOf([&] { d.LoadBytes(b.bytes); });
    EXPECT_TRUE(e == xml::errEncoding || e == xml::errParse) << b.what << ": " << e;
  }
}

// Bytes that the declared encoding (UTF-8 when none is named) cannot read
// are refused, never taken in as garbled text.
TEST(Xml, BytesTheEncodingCannotReadAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;  // the text read; empty: refused
  };
  const std::vector<Case> cases = {
      {"Shift_JIS without a declared encoding", R"(<?xml version="1.0"?><a>)" + kNihonSjis + "</a>", ""},
      {"Shift_JIS without a declaration", "<a>" + kNihonSjis + "</a>", ""},
      {"Shift_JIS declared UTF-8", R"(<?xml version="1.0" encoding="UTF-8"?><a>)" + kNihonSjis + "</a>", ""},
      {"Shift_JIS after a byte-order mark", "\xEF\xBB\xBF<a>" + kNihonSjis + "</a>", ""},
      {"a lead byte without its trail, declared shift_jis", R"(<?xml version="1.0" encoding="shift_jis"?><a>)" "\x93</a>", ""},
      {"UTF-8 without a declared encoding", R"(<?xml version="1.0"?><a>日本</a>)", "日本"},
      {"Shift_JIS declared shift_jis", R"(<?xml version="1.0" encoding="shift_jis"?><a>)" + kNihonSjis + "</a>", "日本"},
  };
  for (const Case& c : cases) {
    Document d;
    std::string why;
    const int32_t err = ErrorOf([&] { d.LoadBytes(c.bytes); }, &why);
    if (c.text.empty()) {
      EXPECT_EQ(err, xml::errEncoding) << c.what;
      EXPECT_NE(why.find("読めないバイト"), std::string::npos) << c.what << ": " << why;
    } else {
      EXPECT_EQ(err, 0) << c.what << ": " << why;
      EXPECT_EQ(d.DocumentElement().Text(), c.text) << c.what;
    }
  }
}

TEST(Xml, XPathAndNavigation) {
  Document doc;
  doc.LoadXml(
      "<R><SITE><SITE_NAME> 現場,1 </SITE_NAME></SITE>"
      "<FEATURE><FEATURE_TYPE>A</FEATURE_TYPE></FEATURE>"
      "<FEATURE><FEATURE_TYPE>B</FEATURE_TYPE><SHAPE><VERTEX_NUM>1 2</VERTEX_NUM></SHAPE></FEATURE></R>");
  EXPECT_EQ(doc.SelectSingleNode("//SITE/SITE_NAME").Text(), " 現場,1 ");
  EXPECT_TRUE(doc.SelectSingleNode("//NOPE").IsNull());
  auto features = doc.SelectNodes("//FEATURE");
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[1].SelectSingleNode("FEATURE_TYPE").Text(), "B");
  EXPECT_EQ(features[1].Text(), "B1 2");  // all text below, in order
  EXPECT_EQ(doc.DocumentElement().ElementsByTagName("FEATURE_TYPE").size(), 2u);
  EXPECT_EQ(features[0].FirstChild().Name(), "FEATURE_TYPE");
  EXPECT_EQ(features[0].NextSibling(), features[1]);
  EXPECT_EQ(features[0].Parent(), doc.DocumentElement());
  EXPECT_EQ(ErrorOf([&] { doc.SelectNodes("//[bad"); }), xml::errXPath);
  EXPECT_EQ(ErrorOf([&] { doc.SelectNodes("count(//FEATURE)"); }), xml::errXPath);
  EXPECT_EQ(ErrorOf([] { Node().Text(); }), xml::errNullNode);
}

TEST(Xml, DamagedDocumentsGiveThePosition) {
  Document doc;
  std::string text;
  EXPECT_EQ(ErrorOf([&] { doc.LoadXml("<a>\n  <b>日本</a>"); }, &text), xml::errParse);
  EXPECT_NE(text.find("行 2"), std::string::npos) << text;
  // The user reads what is wrong in Japanese, with no words of the parser.
  struct Case {
    const char* xml;
    const char* says;
  } cases[] = {{"<a>\n  <b>日本</a>", "終了タグ"},
               {"<a><", "タグ"},
               {"<a b=1/>", "属性"},
               {"<a><!-- x", "コメント"},
               {"<a>", "閉じられていない"},
               {"", "要素がありません"},
               {"<!-- only a comment -->", "要素がありません"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { doc.LoadXml(c.xml); }, &text), xml::errParse) << c.xml;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.xml << ": " << text;
    EXPECT_EQ(std::find_if(text.begin(), text.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }), text.end())
        << c.xml << ": " << text;
  }
  EXPECT_TRUE(doc.DocumentElement().IsNull());

  testsupport::TempDir dir;
  EXPECT_EQ(ErrorOf([&] { doc.Load((dir.Path() / "none.xml").string()); }), vb::errFileNotFound);

  // Arbitrary bytes: an error or a document, never a crash.
  std::mt19937 rng(testsupport::FuzzSeed(12345));
  const std::string seed = R"(<?xml version="1.0" encoding="shift_jis"?><R a="1"><B>x&amp;</B><![CDATA[z]]></R>)";
  std::string seed16 = "\xFF\xFE";  // the same in UTF-16
  for (char c : std::string(R"(<?xml version="1.0" encoding="UTF-16"?><R a="1"><B>x&amp;</B><![CDATA[z]]></R>)"))
    seed16 += {c, '\0'};
  for (int i = 0; i < testsupport::FuzzCases(2000); ++i) {
    std::string s = i % 2 ? seed16 : seed;
    for (int k = 0; k < 4; ++k) s[rng() % s.size()] = static_cast<char>(rng() & 0xFF);
    s.resize(rng() % (s.size() + 1));
    try {
      doc.LoadBytes(s);
      (void)doc.SaveBytes();
    } catch (const vb::VbError&) {
    }
  }
}

TEST(Xml, EntitiesAreNeverLoadedOrExpanded) {
  Document doc;
  std::string text;
  const char* external =
      R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY xxe SYSTEM "file:///etc/passwd">]><r>&xxe;</r>)";
  EXPECT_EQ(ErrorOf([&] { doc.LoadXml(external); }, &text), xml::errEntities);
  EXPECT_NE(text.find("DTD"), std::string::npos);

  std::string laughs = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)";
  for (int i = 1; i <= 9; ++i) {
    std::string prev = i == 1 ? "lol" : "lol" + std::to_string(i - 1);
    laughs += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&" + prev + ";";
    laughs += "\">";
  }
  laughs += "]><lolz>&lol9;</lolz>";
  EXPECT_EQ(ErrorOf([&] { doc.LoadXml(laughs); }), xml::errEntities);

  // A DOCTYPE naming an outside DTD is not fetched; the document reads
  // without it and an unknown reference stays as it stands.
  doc.LoadXml(R"(<!DOCTYPE r SYSTEM "http://example.invalid/r.dtd"><r>a&amp;&foo;</r>)");
  EXPECT_EQ(doc.DocumentElement().Text(), "a&&foo;");
  EXPECT_EQ(doc.Xml().find("DOCTYPE"), std::string::npos);
}

TEST(Xml, SaveReplacesWholeOrNothing) {
  testsupport::TempDir dir;
  std::string path = (dir.Path() / "keep.xml").string();
  testsupport::WriteAll(path, "old");
  Document doc;
  doc.New("shift_jis");
  doc.Root().AppendElement("a");
  doc.Save(path);
  EXPECT_EQ(testsupport::ReadAll(path), R"(<?xml version="1.0" encoding="shift_jis"?><a/>)");

  std::string missing = (dir.Path() / "no" / "such" / "x.xml").string();
  EXPECT_EQ(ErrorOf([&] { doc.Save(missing); }), vb::errPathNotFound);

  doc.New("ISO-2022-JP");
  doc.Root().AppendElement("a");
  EXPECT_EQ(ErrorOf([&] { doc.Save(path); }), xml::errEncoding);
  EXPECT_EQ(testsupport::ReadAll(path), R"(<?xml version="1.0" encoding="shift_jis"?><a/>)");
  size_t files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1u);  // no temporary left behind
}

}  // namespace
