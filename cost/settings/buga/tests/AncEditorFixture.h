// Fixtures of the NM, SSL/QSA and RSI editor cores: controls on plain
// sheets, the delivered labour rates, and a block whose every Single holds a
// number of its own, so a cell that shows the wrong member shows the wrong
// number.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/settings/buga/BugaAncCells.h"
#include "platform/sheet/Sheet.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ancfixture {

class FakeControls : public bugaanc::Controls {
 public:
  explicit FakeControls(int grids) : grids_(static_cast<size_t>(grids)) {}
  sheet::Sheet& Grid(int id) override { return grids_.at(static_cast<size_t>(id)); }
  std::string BoxText(int id) const override {
    auto it = boxes.find(id);
    return it == boxes.end() ? std::string() : it->second;
  }
  void SetBoxText(int id, const std::string& text) override { boxes[id] = text; }
  int ChoiceIndex(int id) const override {
    auto it = choices.find(id);
    return it == choices.end() ? -1 : it->second;
  }
  void SetChoiceIndex(int id, int index) override { choices[id] = index; }
  std::string ChoiceText(int id) const override {
    const int i = ChoiceIndex(id);
    return i >= 0 && i < bugaanc::kCostBaseCount ? bugaedit::kCostBases[i] : std::string();
  }

  std::map<int, std::string> boxes;
  std::map<int, int> choices;

 private:
  std::vector<sheet::Sheet> grids_;
};

// Gives every Single of a part the next whole number.
struct Stamper {
  static constexpr bool kReading = false;
  float next = 1;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t&, int64_t, int16_t = 4096) {}
  void Val(const char*, float& x, int = -1, int = -1, int = -1) { x = next++; }
  template <class T>
  void Val(const char*, T&, int = -1, int = -1, int = -1) {}
};

template <class T>
void Stamp(T& part) {
  Stamper s;
  Visit(s, part);
}

// The part as the labour-rate file holds it.
template <class T>
std::string Bytes(T part) {
  costfile::TextWriter w;
  basF_BUGA::WriteBugaPart(w, part);
  return w.Bytes();
}

// The delivered labour rates, read from a private program folder.
class Delivered : public ::testing::Test {
 protected:
  void SetUp() override {
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    ASSERT_EQ(basF_BUGA::LoadBugaFile("Bugakari.b180"), 0);
  }
  typBUGA_DATA& Data() { return basF_BUGA::S().BugaData; }
  testsupport::TestProgramFolder folder;
};

}  // namespace ancfixture
