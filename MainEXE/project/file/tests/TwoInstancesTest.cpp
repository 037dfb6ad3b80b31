// Two instances of the program on one project: a save over a file another
// instance wrote since this one read it asks first, and neither instance's
// save removes the other's temporary.
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
