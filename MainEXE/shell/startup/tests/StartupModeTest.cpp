/*
 * Checks what start-up decides from the command line, the font list, the instance mark and the
 * files handed between programs. The command-line cases run as a table through one parameterised
 * body; other tests pass in callbacks that record their calls, so order and waiting time are
 * checked without a real load or a real wait. Files are written in temporary folders, reached
 * through a path argument or an environment variable. Those variables and the Startup() record
 * belong to the whole process, so a test that changes them has to put them back.
 */
#include "MainEXE/shell/startup/StartupMode.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>

#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using namespace mdlMain;

namespace {

// The path is asked of CommandLineFilePath whatever the mode, so rows with a switch carry an
// openPath too, equal to their line.
struct CommandLineCase {
  const char* line;
  int16_t mode;
  int32_t client;
  const char* openPath;  // what normal mode hands to the project reader
};
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << '[' << c.line << ']'; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ModeClientAndPath) {
  const auto& c = GetParam();
  RunModeDecision d = DecideRunMode(c.line);
  EXPECT_EQ(d.RunMode, c.mode) << c.line;
  EXPECT_EQ(d.DdeClientNumber, c.client) << c.line;
  EXPECT_EQ(CommandLineFilePath(c.line), c.openPath) << c.line;
}

// "/DDE#1#77" splits into "/DDE#1" and "77"; the first part matches no switch, hence normal mode
// and client 0. Switches match by exact case. 99999999999 is beyond the int32_t limit of
// 2147483647 and gives 0, while blanks around 42 are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandLineCase{"/DDE#123456", kRunDde, 123456, "/DDE#123456"},
        CommandLineCase{"/DDE", kRunDde, 0, "/DDE"},
        CommandLineCase{"/DDE#", kRunDde, 0, "/DDE#"},
        // The switch is the text before the last "#".
        CommandLineCase{"/DDE#1#77", kRunNormal, 0, "/DDE#1#77"},
        CommandLineCase{"/dde#123456", kRunNormal, 0, "/dde#123456"},
        CommandLineCase{"/dde", kRunNormal, 0, "/dde"},
        CommandLineCase{"/ZEMRA5", kRunZemra5, 0, "/ZEMRA5"},
        CommandLineCase{"/ZEMRA5#任意のテキスト", kRunZemra5, 0, "/ZEMRA5#任意のテキスト"},
        CommandLineCase{"/zemra5", kRunNormal, 0, "/zemra5"},
        // Not a number after "#": no client number rather than a failure.
        CommandLineCase{"/DDE#abc", kRunDde, 0, "/DDE#abc"},
        CommandLineCase{"/DDE#99999999999", kRunDde, 0, "/DDE#99999999999"},
        CommandLineCase{"/DDE#-5", kRunDde, -5, "/DDE#-5"},
        CommandLineCase{"/DDE# 42 ", kRunDde, 42, "/DDE# 42 "},
        // A path holding "#" is opened whole.
        CommandLineCase{"/home/u/現場#2/計画.kw18", kRunNormal, 0, "/home/u/現場#2/計画.kw18"},  // fixed-path-ok: never opened
        CommandLineCase{"/UNKNOWN", kRunNormal, 0, "/UNKNOWN"},
        CommandLineCase{"\"/home/u/my plan.kw18\"", kRunNormal, 0, "/home/u/my plan.kw18"},  // fixed-path-ok: never opened
        CommandLineCase{"\"/home/u/a#b.kw18\"", kRunNormal, 0, "/home/u/a#b.kw18"},  // fixed-path-ok: never opened
        CommandLineCase{"", kRunNormal, 0, ""},
        // A lone quote leaves nothing to open.
        CommandLineCase{"\"", kRunNormal, 0, ""}));

// A path the shell split at its blank comes back whole, as the arguments are joined with one
// space.
TEST(CommandLineFromArgs, JoinsArgumentsAfterTheProgram) {
  EXPECT_EQ(CommandLineFromArgs({"korvel18"}), "");
  EXPECT_EQ(CommandLineFromArgs({"korvel18", "/DDE#42"}), "/DDE#42");
  EXPECT_EQ(CommandLineFromArgs({"korvel18", "/home/u/my", "plan.kw18"}), "/home/u/my plan.kw18");  // fixed-path-ok: never opened
}

TEST(OpenCommandLineFile, PathWithoutQuotesBecomesTheCurrentFile) {
  StartupState s;
  std::vector<std::string> calls;
  // Refuses exactly one path, so the same callback drives both the successful and the failed load.
  auto load = [&](const std::string& p) {
    calls.push_back("load " + p);
    return p != "/p/bad.kw18";
  };
  auto hand = [&] { calls.push_back("hand"); };

  // With nothing to open, neither callback may run.
  EXPECT_FALSE(OpenCommandLineFile("", s, load, hand));
  EXPECT_TRUE(calls.empty());

  EXPECT_TRUE(OpenCommandLineFile("\"/p/my #1.kw18\"", s, load, hand));
  EXPECT_EQ(s.CurrentFilePath, "/p/my #1.kw18");
  EXPECT_EQ(calls, (std::vector<std::string>{"load /p/my #1.kw18", "hand"}));

  // A failed load leaves the current file and still hands the records over.
  calls.clear();
  // A new state is needed: s already holds the path opened above, which would hide whether a
  // failed load wrote one.
  StartupState fresh;
  EXPECT_FALSE(OpenCommandLineFile("/p/bad.kw18", fresh, load, hand));
  EXPECT_TRUE(fresh.CurrentFilePath.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"load /p/bad.kw18", "hand"}));
}

// "mt extra" fails by its case and "Times New Roman Bold" by its extra word: part of a name does
// not count.
TEST(SetFontFlags, ExactNamesOnly) {
  StartupState s;
  SetFontFlags(s, {"Arial", "mt extra", "Times New Roman Bold"});
  EXPECT_EQ(s.HasMTExtraFont, 0);
  EXPECT_EQ(s.HasTimesNewRomanFont, 0);
  SetFontFlags(s, {"MT Extra", "Times New Roman"});
  EXPECT_EQ(s.HasMTExtraFont, 1);
  EXPECT_EQ(s.HasTimesNewRomanFont, 1);
}

TEST(InstanceMark, SecondInstanceWaitsThreeSecondsThenGoesOn) {
  testsupport::TempDir cfg;
  setenv("KORVEL18_CONFIG_HOME", cfg.Str().c_str(), 1);
  // No wait passes -1, so finding it unchanged proves that the sleeper was not called.
  int slept = -1;
  auto sleeper = [&](int ms) { slept = ms; };
  {
    InstanceMark first;
    EXPECT_FALSE(first.OtherWasRunning());
    EXPECT_FALSE(WaitIfAnotherInstance(first, sleeper));
    EXPECT_EQ(slept, -1);
    // Made while the first still lives, in the same process: a second mark is noticed without a
    // second program.
    InstanceMark second;
    EXPECT_TRUE(second.OtherWasRunning());
    EXPECT_TRUE(WaitIfAnotherInstance(second, sleeper));
    EXPECT_EQ(slept, 3000);
  }
  // The first one gone, the next start is alone again.
  InstanceMark again;
  EXPECT_FALSE(again.OtherWasRunning());
  unsetenv("KORVEL18_CONFIG_HOME");
}

TEST(HandOverFiles, TVEKInputXmlIsDeletedWhenPresent) {
  testsupport::TempDir app;
  // StartUp appends file names directly to the program folder, so the path is given with its
  // closing slash here too.
  std::string appPath = app.Str() + "/";
  EXPECT_TRUE(DeleteTVEKInputXml(appPath));  // nothing there
  testsupport::WriteAll(app.Path() / "tmpTVEKInput.xml", "<x/>");
  // This one must survive: StartUp calls the deletion at every start, and OpenZemra5Quantities
  // reads tmpZE5.XML later in the same start.
  testsupport::WriteAll(app.Path() / "tmpZE5.XML", "<x/>");
  EXPECT_TRUE(DeleteTVEKInputXml(appPath));
  EXPECT_FALSE(fs::exists(app.Path() / "tmpTVEKInput.xml"));
  EXPECT_TRUE(fs::exists(app.Path() / "tmpZE5.XML"));
}

// The hand-over file lives in the user's temporary folder, here the scratch one.
struct UserTempAt {
  explicit UserTempAt(const std::string& dir) { setenv("KORVEL18_USER_TEMP", dir.c_str(), 1); }
  // Also runs when an ASSERT leaves the test early, so the next test does not inherit the folder.
  ~UserTempAt() { unsetenv("KORVEL18_USER_TEMP"); }
};

TEST(HandOverFiles, StaleAncMResIsRemovedBeforeACalculation) {
  testsupport::TempDir app;
  UserTempAt temp(app.Str());
  // An empty result means the calculation may go on; a missing file counts the same as one that
  // was removed.
  EXPECT_FALSE(ClearAncMResBeforeCalc().has_value());
  testsupport::WriteAll(app.Path() / "~AncMRes.tmp", "2\r\n1.5\r\n");
  EXPECT_FALSE(ClearAncMResBeforeCalc().has_value());
  EXPECT_FALSE(fs::exists(app.Path() / "~AncMRes.tmp"));
}

TEST(HandOverFiles, AncMResThatCannotBeRemovedStopsTheCalculation) {
  testsupport::TempDir app;
  UserTempAt temp(app.Str());
  // A folder with something in it, under the file's name, makes a plain remove fail whatever
  // rights the user running the test has.
  fs::create_directory(app.Path() / "~AncMRes.tmp");
  testsupport::WriteAll(app.Path() / "~AncMRes.tmp" / "x", "x");
  auto msg = ClearAncMResBeforeCalc();
  ASSERT_TRUE(msg.has_value());
  EXPECT_NE(msg->find("~AncMRes.tmp"), std::string::npos);
  EXPECT_NE(msg->find("計算を中止します。"), std::string::npos);
}

// Each field first gets a value other than its start value, so the checks fail if StartupDataInit
// skips one. The reset also leaves the shared record as other tests expect it.
TEST(StartupState, DataInitRestoresTheStartValues) {
  Startup().RunMode = kRunDde;
  Startup().DdeClientNumber = 9;
  Startup().CurrentFilePath = "x";
  StartupDataInit();
  EXPECT_EQ(Startup().RunMode, kRunNormal);
  EXPECT_EQ(Startup().DdeClientNumber, 0);
  EXPECT_TRUE(Startup().CurrentFilePath.empty());
}

}  // namespace
