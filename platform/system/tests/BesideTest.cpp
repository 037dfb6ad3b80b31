#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/Beside.h"

namespace {

cpu_set_t MaskOfThisThread() {
  cpu_set_t s;
  CPU_ZERO(&s);
  EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof s, &s), 0);
  return s;
}

std::vector<int> Cpus(const cpu_set_t& s) {
  std::vector<int> out;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &s)) out.push_back(c);
  return out;
}

// Lets the calling thread run only on the given CPUs while it lives.
class OnlyOn {
 public:
  explicit OnlyOn(const std::vector<int>& cpus) : before_(MaskOfThisThread()) {
    cpu_set_t s;
    CPU_ZERO(&s);
    for (int c : cpus) CPU_SET(c, &s);
    EXPECT_EQ(pthread_setaffinity_np(pthread_self(), sizeof s, &s), 0);
  }
  ~OnlyOn() { pthread_setaffinity_np(pthread_self(), sizeof before_, &before_); }

 private:
  cpu_set_t before_;
};

TEST(Beside, GivesTheResultOrTheExceptionOfItsWork) {
  auto value = sys::StartBeside([] { return std::string("計算結果"); });
  ASSERT_TRUE(value.valid());
  EXPECT_EQ(value.get(), "計算結果");
  EXPECT_FALSE(value.valid());

  auto failing = sys::StartBeside([]() -> int { throw std::runtime_error("読めません"); });
  try {
    (void)failing.get();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "読めません");
  }

  sys::Beside<int> none;
  EXPECT_FALSE(none.valid());
}

// The work may refer to the maker's locals: its destruction, or an
// assignment over it, returns only once its thread has ended.
TEST(Beside, DestructionAndAssignmentOverItWaitForItsThread) {
  using namespace std::chrono_literals;
  std::atomic<bool> ended{false};
  {
    auto b = sys::StartBeside([&] {
      std::this_thread::sleep_for(50ms);
      ended = true;
    });
  }
  EXPECT_TRUE(ended);

  ended = false;
  auto b = sys::StartBeside([&] {
    std::this_thread::sleep_for(50ms);
    ended = true;
    return 1;
  });
  b = sys::StartBeside([] { return 2; });
  EXPECT_TRUE(ended);
  EXPECT_EQ(b.get(), 2);
}

TEST(Beside, ItsThreadKeepsOffTheCpuOfItsMaker) {
  const std::vector<int> allowed = Cpus(MaskOfThisThread());
  if (allowed.size() < 2) GTEST_SKIP() << "one CPU to run on";

  // Two CPUs to run on: the thread gets the one its maker is not on.
  {
    OnlyOn two({allowed[0], allowed[1]});
    bool checked = false;
    for (int attempt = 0; attempt < 20 && !checked; ++attempt) {
      const int before = sched_getcpu();
      // Its own mask and that of a thread it starts at once.
      auto b = sys::StartBeside([] {
        std::vector<int> child;
        std::thread([&] { child = Cpus(MaskOfThisThread()); }).join();
        return std::make_pair(Cpus(MaskOfThisThread()), child);
      });
      const int after = sched_getcpu();
      const auto [mask, child] = b.get();
      if (before != after) continue;  // the maker moved meanwhile
      const int other = before == allowed[0] ? allowed[1] : allowed[0];
      EXPECT_EQ(mask, std::vector<int>{other});
      EXPECT_EQ(child, std::vector<int>{other});
      checked = true;
    }
    EXPECT_TRUE(checked);
  }

  // One CPU: the thread runs where its maker may.
  {
    OnlyOn one({allowed[1]});
    auto b = sys::StartBeside([] { return Cpus(MaskOfThisThread()); });
    EXPECT_EQ(b.get(), std::vector<int>{allowed[1]});
  }
}

}  // namespace
