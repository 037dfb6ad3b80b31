// The README's "What it does not do yet" and section 2 of the delivered
// Readme.txt are one list in two languages: the same item numbers, and every
// Japanese caption an English item quotes stands in the Japanese item of the
// same number. An item added to one list only, or moved in one only, fails.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"

namespace {

using Items = std::map<int, std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::string Stripped(const std::string& l) {
  const size_t b = l.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : l.substr(b);
}

// Numbered items from `from` (exclusive) up to the first line for which
// `stop` holds: a line matching `item` starts one, indented lines continue
// it (joined with `glue`), anything else ends it.
Items ParseItems(const std::vector<std::string>& lines, size_t from, const std::regex& item, const char* glue,
                 bool (*stop)(const std::string&)) {
  Items items;
  int current = 0;
  for (size_t i = from; i < lines.size() && !stop(lines[i]); ++i) {
    std::smatch m;
    if (std::regex_match(lines[i], m, item)) {
      current = std::stoi(m[1]);
      EXPECT_EQ(items.count(current), 0u) << "item " << current << " twice";
      items[current] = m[2];
    } else if (current != 0 && lines[i].rfind("  ", 0) == 0 && !Stripped(lines[i]).empty()) {
      items[current] += glue + Stripped(lines[i]);
    } else {
      current = 0;
    }
  }
  return items;
}

// The index of the line that is `heading`; a failure when there is none.
size_t LineOf(const std::vector<std::string>& lines, const std::string& heading) {
  size_t at = 0;
  while (at < lines.size() && lines[at] != heading) ++at;
  EXPECT_LT(at, lines.size()) << "no line \"" << heading << "\"";
  return at;
}

Items ReadmeMdItems(const std::string& text) {
  const auto lines = Lines(text);
  return ParseItems(lines, LineOf(lines, "## What it does not do yet") + 1, std::regex(R"((\d+)\. (.*))"), " ",
                    [](const std::string& l) { return l.rfind("## ", 0) == 0; });
}

// Section 2 starts after its heading and the rule below it.
Items ReadmeTxtItems(const std::string& text) {
  const auto lines = Lines(text);
  return ParseItems(lines, LineOf(lines, "2. このバージョンでまだできないこと") + 2,
                    std::regex(R"( *\((\d+)\) (.*))"), "", [](const std::string& l) { return l.rfind("-----", 0) == 0; });
}

// The texts in double quotes that hold a character beyond ASCII.
std::vector<std::string> JapaneseQuotes(const std::string& item) {
  std::vector<std::string> out;
  const std::regex quote("\"([^\"]*)\"");
  for (std::sregex_iterator it(item.begin(), item.end(), quote), end; it != end; ++it) {
    const std::string q = (*it)[1];
    for (unsigned char c : q)
      if (c >= 0x80) {
        out.push_back(q);
        break;
      }
  }
  return out;
}

std::vector<int> Numbers(const Items& items) {
  std::vector<int> n;
  for (const auto& [k, v] : items) n.push_back(k);
  return n;
}

// What keeps the two lists from being one list; empty when they agree.
std::vector<std::string> Differences(const Items& english, const Items& japanese) {
  std::vector<std::string> d;
  if (english.empty()) d.push_back("the English list is empty");
  if (Numbers(english) != Numbers(japanese)) d.push_back("the lists number their items differently");
  int expected = 1;
  for (const auto& [n, text] : english)
    if (n != expected++) d.push_back("item " + std::to_string(n) + " breaks the numbering 1, 2, …");
  for (const auto& [n, text] : english) {
    const auto quotes = JapaneseQuotes(text);
    if (quotes.empty()) d.push_back("item " + std::to_string(n) + " names no Japanese caption");
    const auto j = japanese.find(n);
    if (j == japanese.end()) continue;
    for (const std::string& q : quotes)
      if (j->second.find(q) == std::string::npos)
        d.push_back("item " + std::to_string(n) + ": \"" + q + "\" is not in 「" + j->second + "」");
  }
  return d;
}

TEST(MissingFunctionsLists, ReadmeAndReadmeTxtListTheSameItems) {
  const auto root = testsupport::SourceDir();
  const std::string md = testsupport::ReadAll(root / "README.md");
  const std::string txt = testsupport::ReadAll(root / "data" / "program" / "Readme.txt");
  ASSERT_FALSE(md.empty());
  ASSERT_FALSE(txt.empty());
  EXPECT_EQ(Differences(ReadmeMdItems(md), ReadmeTxtItems(txt)), std::vector<std::string>{});
}

// The comparison itself catches the drifts it is there for.
TEST(MissingFunctionsLists, AnItemInOneListOnlyOrMovedFails) {
  const std::string md =
      "# X\n\n## What it does not do yet\n\nIntro \"この機能\".\n\n"
      "1. The \"報告書\" buttons and\n   the \"受圧板選定書\" box.\n2. The \"チェックリスト\".\n\n## Next\n3. \"外\"\n";
  const std::string txt =
      "---\n2. このバージョンでまだできないこと\n---\n\n前文\n\n"
      "    (1) 反力体の報告書と「受圧板\n        選定書」\n    (2) ［チェックリスト］\n\n---\n3. 起動\n";
  const Items e = ReadmeMdItems(md), j = ReadmeTxtItems(txt);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e.at(1), "The \"報告書\" buttons and the \"受圧板選定書\" box.");
  EXPECT_EQ(j.at(1), "反力体の報告書と「受圧板選定書」");
  EXPECT_TRUE(Differences(e, j).empty());

  struct Drift {
    const char* what;
    Items english, japanese;
  };
  Items added = j;
  added[3] = "追加";
  Items swapped = j;
  std::swap(swapped[1], swapped[2]);
  Items gap = e;
  gap[4] = gap[2];
  gap.erase(2);
  const Drift drifts[] = {
      {"an item added to the Japanese list only", e, added},
      {"two Japanese items swapped", e, swapped},
      {"a gap in the numbers", gap, Items{{1, j.at(1)}, {4, j.at(2)}}},
      {"an English item without a Japanese caption", Items{{1, "Nothing quoted."}}, Items{{1, "何か"}}},
  };
  for (const Drift& d : drifts) {
    EXPECT_FALSE(Differences(d.english, d.japanese).empty()) << d.what;
  }
}

}  // namespace
