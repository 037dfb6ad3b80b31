// Two instances of the program on one project: a save over a file another
// instance wrote since this one read it asks first, and neither instance's
// save removes the other's temporary.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "MainEXE/project/file/tests/ProjectTestSupport.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;

TEST_F(ProjectFileFixture, ASaveOverAFileChangedSinceItWasReadAsksFirst) {
  const std::string path = PathIn("shared.kw18");
  FillEveryBlock(1);
  ASSERT_FALSE(WriteWithBlocks(path).empty());
  frmMainMenuCore first, second;
  Attach(first);
  Attach(second);
  ASSERT_TRUE(first.Load_AncFile(path));
  ASSERT_TRUE(second.Load_AncFile(path));
  {
    msgbox::Recorder rec;
    FillEveryBlock(2);
    ASSERT_EQ(first.Save_AncFile(path), 0);
    EXPECT_TRUE(rec.Boxes().empty());  // its own last read
  }
  const std::string firsts = ReadAll(path);
  FillEveryBlock(3);
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    EXPECT_EQ(second.Save_AncFile(path), 2);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt,
              "このファイルは、開いた後（または前回の保存の後）にほかで変更されています。\n"
              "別の KORVEL で保存された可能性があります。\n\n上書きしますか？\n\n     " + path);
    EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbYesNo | msgbox::vbExclamation);
  }
  EXPECT_EQ(ReadAll(path), firsts);  // nothing overwritten
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbYes);
    EXPECT_EQ(second.Save_AncFile(path), 0);
    EXPECT_EQ(rec.Boxes().size(), 1u);
  }
  EXPECT_NE(ReadAll(path), firsts);
  {
    msgbox::Recorder rec;  // its own save: no question the next time
    EXPECT_EQ(second.Save_AncFile(path), 0);
    EXPECT_TRUE(rec.Boxes().empty());
  }
}

// Two processes saving one project on and on. Each used to remove the
// other's temporary as a leftover, and most saves then failed with "path not
// found". Every save succeeds now (each is asked, and answers yes), and the
// folder holds the project alone afterwards.
TEST_F(ProjectFileFixture, TwoProcessesSavingOneProjectNeverBreakEachOthersSaves) {
  const std::string path = PathIn("raced.kw18");
  FillEveryBlock(1);
  ASSERT_FALSE(WriteWithBlocks(path).empty());
  auto instance = [&](int seed) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int failed = 0, asked = 0;
    msgbox::SetHandler([&](std::string_view prompt, int, std::string_view) {
      if (prompt.find("上書きしますか") != std::string_view::npos) {
        ++asked;
        return msgbox::vbYes;
      }
      ++failed;  // any other box is a failure message
      return msgbox::vbOK;
    });
    frmMainMenuCore w;
    Attach(w);
    if (!w.Load_AncFile(path)) _exit(100);
    for (int i = 0; i < 25; ++i) {
      FillEveryBlock(seed + i);
      if (w.Save_AncFile(path) != 0) ++failed;
    }
    _exit(failed);
  };
  const pid_t a = instance(10), b = instance(50);
  int sa = 0, sb = 0;
  waitpid(a, &sa, 0);
  waitpid(b, &sb, 0);
  ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
  EXPECT_EQ(WEXITSTATUS(sa), 0);
  EXPECT_EQ(WEXITSTATUS(sb), 0);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"raced.kw18"});
  frmMainMenuCore reader;
  msgbox::Recorder rec;
  EXPECT_TRUE(reader.Load_AncFile(path));
  EXPECT_TRUE(rec.Boxes().empty());
}

// Two processes saving one project as fast as they can, each answering yes
// to the question. A save that replaced a file this instance had not seen
// (the other's newer save) without asking lost that save: the check and the
// rename were not one step, and the stamp kept was taken after the rename.
TEST_F(ProjectFileFixture, RacingSavesNeverReplaceTheOthersSaveWithoutTheQuestion) {
  const std::string path = PathIn("tight.kw18");
  FillEveryBlock(1);
  ASSERT_FALSE(WriteWithBlocks(path).empty());
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  auto instance = [&](int seed) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    bool asked = false;
    int lost = 0, failed = 0;
    msgbox::SetHandler([&](std::string_view prompt, int, std::string_view) {
      if (prompt.find("上書きしますか") == std::string_view::npos) {
        ++failed;
        return msgbox::vbOK;
      }
      asked = true;
      return msgbox::vbYes;
    });
    frmMainMenuCore w;
    Attach(w);
    std::string seen = ReadAll(path);
    if (!w.Load_AncFile(path)) _exit(100);
    // Both have read the project before either saves.
    char c = 0;
    if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(101);
    std::string replaced;
    w.WriteBlockHook = [&](int, uint64_t) {
      if (replaced.empty()) replaced = ReadAll(path);
    };
    const std::string own = PathIn("own" + std::to_string(seed) + ".kw18");
    for (int i = 0; i < 50; ++i) {
      FillEveryBlock(seed + i);
      asked = false;
      replaced.clear();
      const uint8_t r = w.Save_AncFile(path);
      if (r != 0) ++failed;
      else if (!asked && replaced != seen) ++lost;
      // The bytes it wrote: the same project written once more apart.
      WriteWithBlocks(own);
      if (r == 0) seen = ReadAll(own);
    }
    _exit(std::min(lost, 99) + (failed ? 100 : 0));
  };
  const pid_t a = instance(10), b = instance(70);
  char c[2] = {0, 0};
  int got = 0;
  while (got < 2 && read(ready[0], c, 1) == 1) ++got;
  EXPECT_EQ(got, 2);
  EXPECT_EQ(write(go[1], c, 2), 2);
  int sa = 0, sb = 0;
  waitpid(a, &sa, 0);
  waitpid(b, &sb, 0);
  for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
  ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
  EXPECT_EQ(WEXITSTATUS(sa), 0) << "saves lost without the question (100 and more: a save failed)";
  EXPECT_EQ(WEXITSTATUS(sb), 0) << "saves lost without the question (100 and more: a save failed)";
}

}  // namespace
