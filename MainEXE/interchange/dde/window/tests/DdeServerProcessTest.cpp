// The server mode as its client sees it: Korvel18 started with "/DDE#0"
// headless on a private program folder and runtime folder, driven by the
// client korvel18-dde; the modal windows are answered by a test script.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MainEXE/interchange/dde/tests/HandCaseRequest.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Wait.h"

namespace fs = std::filesystem;

namespace {

std::string Q(const std::string& s) { return "'" + s + "'"; }

using ddecase::CostRequest;

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace ddeserverprocesstest {

class DdeServerProcess : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  testsupport::TempDir runtime;
  fs::path home() const { return folder.Path(); }

  void SetUp() override {
    fs::copy_file(KORVEL18_EXE, home() / "Korvel18", fs::copy_options::overwrite_existing);
    ::chmod(runtime.Str().c_str(), 0700);
  }
  std::string Env(const fs::path& config) const {
    return "QT_QPA_PLATFORM=offscreen KORVEL18_HOME=" + Q(home().string()) + " KORVEL18_USER_TEMP=" +
           Q(home().string()) + " KORVEL18_CONFIG_HOME=" + Q(config.string()) +
           " XDG_RUNTIME_DIR=" + Q(runtime.Str());
  }
  // Starts a server in the background; its output and exit code go to files
  // named after tag. Its end timer ticks every 50 ms: a server told to end
  // is gone at once, not up to a second later. A server with a settings
  // folder of its own does not see another one's instance mark.
  void StartServer(const std::string& tag, const std::string& script = {}, const std::string& config = "config") {
    testsupport::WriteAll(home() / (tag + ".script"), "endtimer 50\n" + script);
    const std::string env = Env(home() / config) + " KORVEL18_TEST_SCRIPT=" +
                            Q((home() / (tag + ".script")).string()) + " KORVEL18_TEST_LOG=" +
                            Q((home() / (tag + ".log")).string());
    const std::string cmd = "cd " + Q(home().string()) + " && (" + env + " timeout 90 ./Korvel18 '/DDE#0' > " +
                            Q((home() / (tag + ".out")).string()) + " 2>&1; echo $? > " +
                            Q((home() / (tag + ".rc")).string()) + ") &";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // Each wait wakes when a file of the program folder changes.
  bool WaitFor(const std::string& tag, const std::string& text, int seconds = 30) {
    return testsupport::WaitInFolder(
        home(), [&] { return Out(tag).find(text) != std::string::npos; }, std::chrono::seconds(seconds));
  }
  std::string Out(const std::string& tag) const { return testsupport::ReadAll(home() / (tag + ".out")); }
  std::string Log(const std::string& tag) const { return testsupport::ReadAll(home() / (tag + ".log")); }
  // The server's exit code once it ended; -1 when it is still running after
  // the time given.
  int ExitCode(const std::string& tag, int seconds = 20) {
    const fs::path rc = home() / (tag + ".rc");
    std::string s;
    const bool ended = testsupport::WaitInFolder(
        home(),
        [&] {
          s = testsupport::ReadAll(rc);
          return !s.empty() && s.back() == '\n';
        },
        std::chrono::seconds(seconds));
    return ended ? std::stoi(s) : -1;
  }
  struct Run {
    int status = -1;
    std::string out;
  };
  Run Client(const std::string& args) {
    return Command("env XDG_RUNTIME_DIR=" + Q(runtime.Str()) + " " + KORVEL18_DDE_CLIENT +
                   " --timeout 30 " + args + " 2>&1");
  }
  static Run Command(const std::string& cmd) {
    Run r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }
  void TearDown() override {
    // A server a failed test left behind.
    Client("execute APPLI_END");
  }
};

}  // namespace ddeserverprocesstest

using ddeserverprocesstest::DdeServerProcess;

namespace {

bool Has(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

}  // namespace

// Tendon menu: each choice in the anchor component's dialog arrives on
// "TENDON_KIKAKU", the information frame shows it, "OK" ends the server.
TEST_F(DdeServerProcess, TendonChoiceThroughTheMenu) {
  StartServer("menu",
              "window\nclick CmdSelect(0)\n"
              "modal\ncell vaSpread1 2 2\nclick OKButton\n"
              "window\nlog LabelInfoSub(0)\nlog LabelInfoValue(2)\nlog LabelInfoValue(3)\nlog LabelInfoValue(6)\n"
              "click CmdSelect(0)\n"
              "modal\nclick CancelButton\n"
              "window\nlog LabelNowTitle\nlog CmdSelect(2)\nclick CommandClose\n");
  ASSERT_TRUE(WaitFor("menu", "DDE server KorvelServer ready")) << Out("menu");
  const Run r = Client(
      "advise TENDON_KIKAKU execute TENDON_KIKAKU expect TENDON_KIKAKU execute TENDON_KIKAKU expect TENDON_KIKAKU "
      "execute TENDON_KIKAKU expect TENDON_KIKAKU wait 5");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Has(r.out, "data TENDON_KIKAKU EHDアンカーHP,12.7mm,E5-2,77.2,90,366,312,\\0")) << r.out;
  EXPECT_TRUE(Has(r.out, "data TENDON_KIKAKU CANCELED\\0")) << r.out;
  EXPECT_TRUE(Has(r.out, "data TENDON_KIKAKU SERVERCLOSE\\0")) << r.out;
  EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
  EXPECT_EQ(ExitCode("menu"), 0) << Out("menu");
  const std::string log = Log("menu");
  EXPECT_NE(log.find("LabelInfoSub(0)=鋼材名：EHDアンカーHP"), std::string::npos) << log;
  EXPECT_NE(log.find("LabelInfoValue(2)=E5-2"), std::string::npos) << log;
  EXPECT_NE(log.find("LabelInfoValue(3)=77.2 (mm)"), std::string::npos) << log;
  EXPECT_NE(log.find("LabelInfoValue(6)=312  (kN)"), std::string::npos) << log;
  EXPECT_NE(log.find("LabelNowTitle=テンドン規格 (選択)"), std::string::npos) << log;
  EXPECT_NE(log.find("CmdSelect(2)=炭素繊維より線"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(runtime.Path() / "korvel18/dde.korvelserver"));
}

// Cost settings, cost requests good and bad, the lock of the cost menu, an
// unknown command, and the end by "APPLI_END".
TEST_F(DdeServerProcess, CostSettingsAndCostRequests) {
  StartServer("cost", "modal\nclick cmdOK\n");
  ASSERT_TRUE(WaitFor("cost", "DDE server KorvelServer ready")) << Out("cost");
  testsupport::WriteAll(home() / "notentered.txt", CostRequest("DataVersion 1.00", "PC鋼より線アンカー（標準型A）", ""));
  const Run r = Client("advise GAISAN_KOHI advise PRICE_RESULT execute GAISAN_KOHI execute JUNBI_GAISAN_KOHI "
                       "poke GAISAN_KOHI " + Q(CostRequest() + "\\0") +
                       " poke GAISAN_KOHI " + Q(CostRequest("DataVersion 1.00", "無い工法")) +
                       " poke GAISAN_KOHI " + Q(CostRequest("DataVersion 1.00", "PC鋼より線アンカー（標準型A）", "0")) +
                       " poke-file GAISAN_KOHI " + Q((home() / "notentered.txt").string()) +
                       " poke GAISAN_KOHI " + Q(CostRequest("dataversion 1.00")) +
                       " execute CALC_GAISAN_KOHI execute FINISH_GAISAN_KOHI execute foreground execute NONSENSE "
                       "request PRICE_RESULT execute appli_end wait 5");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Has(r.out, "data GAISAN_KOHI DIALOGRETURN,1,1,Tanka.t180,Bugakari.b180\\0")) << r.out;
  EXPECT_NE(r.out.find("data PRICE_RESULT 135123,削孔工(砂質土),φ90,m,4,3747,14988,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("総アンカー長12.30m,[EOF],\\0\\0\n"), std::string::npos) << r.out;
  size_t failures = 0;
  for (size_t at = 0; (at = r.out.find("data PRICE_RESULT -1\\0\n", at)) != std::string::npos; ++at) ++failures;
  EXPECT_EQ(failures, 3u) << r.out;  // unknown method, total 0, not entered; the other version gets nothing
  EXPECT_TRUE(Has(r.out, "ack execute NONSENSE 0")) << r.out;
  EXPECT_TRUE(Has(r.out, "ack execute CALC_GAISAN_KOHI 1")) << r.out;
  EXPECT_TRUE(Has(r.out, "ack request PRICE_RESULT 0")) << r.out;
  EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
  EXPECT_EQ(ExitCode("cost"), 0) << Out("cost");
  EXPECT_NE(Log("cost").find("modal frmJouken"), std::string::npos) << Log("cost");
}

// The executable's own tendon selection dialog: the poked tendon
// preselected, its answer on "SET_TENDON", then the program ends.
TEST_F(DdeServerProcess, TendonSelectionDialog) {
  StartServer("select",
              "modal\nlog CmbKouzai\nlog CmbKouhouName\nlog CmbKikaku\nlog CmbYobina\nlog LblYotyou\n"
              "log LblSakukoukei\nclick OKButton\n");
  ASSERT_TRUE(WaitFor("select", "DDE server KorvelServer ready")) << Out("select");
  const Run r = Client("advise SET_TENDON request SET_TENDON poke SET_TENDON " +
                       Q("PC鋼より線,PC鋼より線アンカー（標準型A）,12.7mm,E5-1,") + " wait 5");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Has(r.out, "data SET_TENDON PC鋼より線 , PC鋼より線アンカー（標準型A） , 12.7mm , E5-1 , 1000 , "
                         "38.6 , 183000 , 156000 , 90 , \\0"))
      << r.out;
  EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
  EXPECT_EQ(ExitCode("select"), 0) << Out("select");
  const std::string log = Log("select");
  EXPECT_NE(log.find("modal frmDDETendonSelect テンドン選択"), std::string::npos) << log;
  EXPECT_NE(log.find("CmbKikaku=12.7mm (2)"), std::string::npos) << log;
  EXPECT_NE(log.find("CmbYobina=E5-1 (7)"), std::string::npos) << log;
  EXPECT_NE(log.find("LblYotyou=1000"), std::string::npos) << log;
  EXPECT_NE(log.find("LblSakukoukei=90"), std::string::npos) << log;
}

// The summary window of a request, on each of its three items; closing it
// ends the server.
TEST_F(DdeServerProcess, SummaryWindowRequest) {
  for (const std::string item : {"DDE_KOZO_PRINT", "DDE_KOZO_WORD", "DDE_GAISAN_PRINT"}) {
    SCOPED_TRACE(item);
    const std::string tag = "summary-" + item;
    StartServer(tag, "modal\nlog lbl\nclick CmdClose\n");
    ASSERT_TRUE(WaitFor(tag, "DDE server KorvelServer ready")) << Out(tag);
    const Run r = Client("poke " + item + " " + Q(CostRequest()) + " wait 5");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "ack poke " + item + " 1")) << r.out;
    EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
    EXPECT_EQ(ExitCode(tag), 0) << Out(tag);
    EXPECT_NE(Log(tag).find("modal frmSoukatu 総括表"), std::string::npos) << Log(tag);
    EXPECT_NE(Log(tag).find("lbl=アンカー工"), std::string::npos) << Log(tag);
  }
}

// "キャンセル" of the tendon menu answers SERVERCANCEL; cost settings left
// with their own "キャンセル" answer SERVERCANCEL with no values, and the
// cost menu's "閉じる" ends the server.
TEST_F(DdeServerProcess, CancelOnTheServerWindowAndOnTheCostSettings) {
  StartServer("cancel", "window\nclick CommandCancel\n");
  ASSERT_TRUE(WaitFor("cancel", "DDE server KorvelServer ready")) << Out("cancel");
  Run r = Client("advise TENDON_KIKAKU execute TENDON_KIKAKU expect TENDON_KIKAKU wait 5");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Has(r.out, "data TENDON_KIKAKU SERVERCANCEL\\0")) << r.out;
  EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
  EXPECT_EQ(ExitCode("cancel"), 0) << Out("cancel");

  StartServer("costcancel",
              "modal\nclick cmdCancel\n"
              "window\nlog LabelNowTitle\nlog CmdSelect(1)\nclick CmdSelect(0)\nclick CmdSelect(1)\n");
  ASSERT_TRUE(WaitFor("costcancel", "DDE server KorvelServer ready")) << Out("costcancel");
  r = Client("advise GAISAN_KOHI execute GAISAN_KOHI expect GAISAN_KOHI wait 5");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Has(r.out, "data GAISAN_KOHI SERVERCANCEL,-,-,-,-\\0")) << r.out;
  EXPECT_TRUE(Has(r.out, "disconnected")) << r.out;
  EXPECT_EQ(ExitCode("costcancel"), 0) << Out("costcancel");
  const std::string log = Log("costcancel");
  EXPECT_NE(log.find("LabelNowTitle=概算工事費 (設定欄)"), std::string::npos) << log;
  EXPECT_NE(log.find("CmdSelect(1)=閉じる"), std::string::npos) << log;
  EXPECT_NE(log.find("modal frmJouken"), std::string::npos) << log;
}

// A second server says so and ends; a client of another user is refused;
// the first server keeps serving.
TEST_F(DdeServerProcess, SecondInstanceAndAnotherUser) {
  StartServer("first");
  ASSERT_TRUE(WaitFor("first", "DDE server KorvelServer ready")) << Out("first");
  // The second meets the first at the service alone: the pause of a second
  // instance is the start-up's own test.
  StartServer("second", {}, "config-second");
  EXPECT_EQ(ExitCode("second", 30), 1) << Out("second");
  EXPECT_NE(Out("second").find("コンピュータの再起動を行って下さい。"), std::string::npos) << Out("second");
  EXPECT_NE(Out("second").find("[Error:サーバーエラー]"), std::string::npos) << Out("second");
  EXPECT_EQ(Out("second").find("ready"), std::string::npos);

  if (::geteuid() == 0) {
    // Open the way on purpose, so that only the credential check stands; the
    // peer sends its execute straight to the server's socket.
    const fs::path dir = runtime.Path() / "korvel18";
    const fs::path socket = dir / "dde.korvelserver";
    ::chmod(runtime.Str().c_str(), 0755);
    ::chmod(dir.c_str(), 0777);
    ::chmod(socket.c_str(), 0666);
    // From inside the folder: the temporary folders above may be closed to it.
    const Run other = Command("cd " + Q(dir.string()) + " && setpriv --reuid=65534 --regid=65534 --clear-groups " +
                              std::string(KORVEL18_DDE_PEER) + " " + Q(socket.filename().string()) +
                              " KorvelServer KorvelTopic APPLI_END 2>&1");
    ::chmod(dir.c_str(), 0700);
    ::chmod(socket.c_str(), 0600);
    EXPECT_EQ(other.out, "closed\n");  // reached the server, which hung up unread
    EXPECT_EQ(other.status, 3);
    EXPECT_TRUE(WaitFor("first", "DDE server KorvelServer refused a connection", 5)) << Out("first");
  }
  const Run own = Client("execute FOREGROUND execute APPLI_END wait 5");
  EXPECT_TRUE(Has(own.out, "ack execute FOREGROUND 1")) << own.out;
  EXPECT_EQ(ExitCode("first"), 0) << Out("first");
}
