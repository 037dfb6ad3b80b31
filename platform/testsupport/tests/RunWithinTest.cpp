// Cases run in child processes with a time limit: each case's result comes
// back in order, whatever ended the case, and a case that ends its child
// costs only that case; the rest go on in a new child.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testsupport/Damage.h"

namespace {

using testsupport::RunEachWithin;
using testsupport::RunWithin;

int counter = 0;  // what a case leaves behind for the next in its child

// The note: the process the case ran in and how many cases ran there before.
std::string Where() { return std::to_string(getpid()) + "/" + std::to_string(counter++); }

TEST(RunEachWithin, ResultsComeInOrderFromOneChild) {
  const auto r = RunEachWithin(40, 10, [](int i, std::string& note) {
    note = Where();
    return i * 6;
  });
  ASSERT_EQ(r.size(), 40u);
  const std::string pid = std::to_string(getpid());
  const std::string child = r[0].note.substr(0, r[0].note.find('/'));
  EXPECT_NE(child, pid);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(r[i].code, i * 6) << i;
    EXPECT_EQ(r[i].note, child + "/" + std::to_string(i)) << i;
  }
  EXPECT_EQ(counter, 0);  // nothing came back into this process
}

TEST(RunEachWithin, ACaseThatEndsItsChildCostsOnlyThatCase) {
  enum Kind { Value, Throws, Crashes, Exits, Hangs };
  const struct {
    Kind kind;
    int code;
    int child;  // the child it ran in, counted from 0
    int before;  // cases that ran in that child before it
  } cases[] = {
      {Value, 3, 0, 0},   {Throws, 254, 0, 1}, {Crashes, -2, 0, 2}, {Value, 4, 1, 0},
      {Exits, -3, 1, 1},   {Hangs, -1, 2, 0},   {Value, 5, 3, 0},    {Value, 6, 3, 1},
  };
  const int n = static_cast<int>(std::size(cases));
  // A limit a loaded machine keeps for the quick cases; the hang waits it out.
  const auto r = RunEachWithin(n, 2, [&](int i, std::string& note) {
    note = Where();
    switch (cases[i].kind) {
      case Value: return cases[i].code;
      case Throws: throw std::runtime_error("thrown");
      case Crashes: raise(SIGKILL); break;
      case Exits: _exit(7);
      case Hangs: for (;;) pause();
    }
    return 0;
  });
  ASSERT_EQ(r.size(), std::size(cases));
  std::vector<std::string> children;
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(r[i].code, cases[i].code) << i;
    if (cases[i].code < 0) {
      // Its child ended before it could tell.
      EXPECT_EQ(r[i].note, cases[i].kind == Exits ? "exit status 7" : "") << i;
      continue;
    }
    const std::string pid = r[i].note.substr(0, r[i].note.find('/'));
    if (static_cast<int>(children.size()) <= cases[i].child) children.resize(cases[i].child + 1);
    if (children[cases[i].child].empty()) children[cases[i].child] = pid;
    EXPECT_EQ(pid, children[cases[i].child]) << i;
    EXPECT_EQ(r[i].note, pid + "/" + std::to_string(cases[i].before)) << i;
  }
  EXPECT_NE(children[0], children[1]);
  EXPECT_NE(children[1], children[3]);
  EXPECT_EQ(counter, 0);
}

TEST(RunWithin, OneCaseInItsOwnChild) {
  EXPECT_EQ(RunWithin(10, [] { return ++counter; }), 1);
  EXPECT_EQ(RunWithin(10, [] { return ++counter; }), 1);
  EXPECT_EQ(RunWithin(10, []() -> int { throw 1; }), 254);
  EXPECT_EQ(RunWithin(10, [] { return raise(SIGKILL); }), -2);
  EXPECT_EQ(RunWithin(10, []() -> int { _exit(0); }), -3);  // not taken for a result of 0
  EXPECT_EQ(RunWithin(0.2, [] {
              for (;;) pause();
              return 0;
            }),
            -1);
  EXPECT_EQ(RunEachWithin(0, 10, [](int, std::string&) { return 0; }).size(), 0u);
}

}  // namespace
