// korvel18-dde: opens one conversation with a DDE service of this user (by
// default "KorvelServer", topic "KorvelTopic") and runs its actions in order,
// printing every acknowledgement and every piece of advise data.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MainEXE/interchange/dde/client/DdeClientText.h"
#include "platform/ipc/dde.h"

namespace {

constexpr const char* kUsage =
    "usage: korvel18-dde [-s SERVICE] [-t TOPIC] [--timeout SECONDS] ACTION...\n"
    "actions, run in order on one conversation:\n"
    "  advise ITEM          start an advise loop on ITEM\n"
    "  unadvise ITEM        stop it\n"
    "  execute COMMAND      an execute command\n"
    "  poke ITEM TEXT       poke TEXT on ITEM\n"
    "  poke-file ITEM FILE  poke the bytes of FILE on ITEM\n"
    "  request ITEM         a request on ITEM\n"
    "  async                the next transaction is sent without waiting for its acknowledgement\n"
    "  expect ITEM          wait (at most the timeout) until advise data of ITEM has arrived\n"
    "  wait SECONDS         print what arrives for that long\n"
    "TEXT and COMMAND are UTF-8, sent as CP932; \\0 \\r \\n \\t \\\\ \\xNN stand for bytes.\n"
    "Output, one line each: 'ack ACTION ARGUMENT FLAG' (FLAG 1 processed, 0 not),\n"
    "'data ITEM TEXT' for advise data, 'request ITEM TEXT', 'disconnected'.\n"
    "Exit status: 0 done, 1 usage, 2 no server, 3 timed out or the conversation ended.\n";

// The state of the one conversation. Print files the item of each piece of advise data in arrived,
// and Expect takes it from there, so data that comes while another action waits is not lost to a
// later expect.
struct Session {
  ipc::DdeClient client;
  int timeoutMs = 30000;
  std::deque<std::string> arrived;  // items of advise data not yet expected
  bool saidGone = false;

  void Print(const ipc::Frame& f) {
    // Expect and Wait pass every frame here, so an acknowledgement that arrives during them, such
    // as that of an async transaction, is dropped without output.
    if (f.kind != ipc::FrameKind::Advise) return;
    std::printf("data %s %s\n", ddeclient::Printable(f.item).c_str(), ddeclient::Printable(f.data).c_str());
    std::fflush(stdout);
    // Kept as raw CP932 bytes; Expect compares them exactly, so case counts.
    arrived.push_back(f.item);
  }
  void Gone() {
    // Callers also come here after a plain timeout, when the conversation still stands and nothing
    // is to be said.
    if (saidGone || client.IsConnected()) return;
    saidGone = true;
    std::printf("disconnected\n");
    std::fflush(stdout);
  }
  // Waits for the acknowledgement of id (0: none awaited), printing data.
  bool Await(uint32_t id, const std::string& what, const std::string& arg) {
    // One deadline covers the whole wait. The time left is worked out again for each frame, so a
    // steady flow of advise data cannot prolong it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (client.IsConnected()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      auto f = client.Receive(static_cast<int>(left.count()));
      if (!f) break;
      if (f->kind == ipc::FrameKind::Advise) {
        Print(*f);
      } else if (f->kind == ipc::FrameKind::Ack && f->id == id) {
        const bool done = ipc::AckFlag(*f) != ipc::kDdeNotProcessed;
        // A request prints two lines, its data first and then the acknowledgement.
        if (what == "request") {
          std::printf("request %s %s\n", ddeclient::Printable(arg).c_str(), ddeclient::Printable(ipc::AckData(*f)).c_str());
        }
        std::printf("ack %s %s %d\n", what.c_str(), ddeclient::Printable(arg).c_str(), done ? 1 : 0);
        std::fflush(stdout);
        return true;
      }
    }
    Gone();
    std::fprintf(stderr, "korvel18-dde: no answer to %s %s\n", what.c_str(), arg.c_str());
    return false;
  }
  bool Expect(const std::string& item) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      // Searched before the clock is looked at, so data already here satisfies an expect even with
      // a timeout of 0.
      for (auto it = arrived.begin(); it != arrived.end(); ++it)
        if (*it == item) {
          // Everything before the match goes too: with A, B, C arrived, expecting B leaves only C,
          // and a later expect of A needs new data.
          arrived.erase(arrived.begin(), it + 1);
          return true;
        }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !client.IsConnected()) break;
      if (auto f = client.Receive(static_cast<int>(left.count()))) Print(*f);
    }
    Gone();
    std::fprintf(stderr, "korvel18-dde: no data on %s\n", item.c_str());
    return false;
  }
  // Running out of time is the normal end here. A lost conversation cuts the wait short and is
  // reported, but is no failure of this action.
  void Wait(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (client.IsConnected()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      if (auto f = client.Receive(static_cast<int>(left.count()))) Print(*f);
    }
    Gone();
  }
};

// Takes fractions: "1.5" gives 1500 ms. Text that is no number gives 0.
int Seconds(const char* s) { return static_cast<int>(std::strtod(s, nullptr) * 1000); }

}  // namespace

int main(int argc, char** argv) {
  std::string service = "KorvelServer", topic = "KorvelTopic";
  Session s;
  int i = 1;
  // Options stand before the first action; the first other word ends the loop with i still on it.
  // An option without its value, as a last "-s", is left for the action loop too.
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "-s" || a == "-t" || a == "--timeout") && i + 1 < argc) {
      if (a == "-s") service = argv[++i];
      else if (a == "-t") topic = argv[++i];
      else s.timeoutMs = Seconds(argv[++i]);
    } else if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      break;
    }
  }
  if (i >= argc) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (!s.client.Connect(service, topic, s.timeoutMs)) {
    std::fprintf(stderr, "korvel18-dde: no server of %s answers\n", service.c_str());
    return 2;
  }
  bool async = false;
  // Arguments are checked only as each action is reached, so the actions before a usage error have
  // already run.
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    // Must be called before the ++i that reads the arguments: with argc 5 and i 3, need(1) holds
    // and need(2) fails.
    auto need = [&](int n) {
      if (i + n < argc) return true;
      std::fprintf(stderr, "korvel18-dde: %s needs %d argument(s)\n%s", a.c_str(), n, kUsage);
      return false;
    };
    ipc::FrameKind kind{};
    std::string item, data, shown;
    if (a == "async") {
      // Stays set until a transaction is sent; an expect or wait in between does not use it up.
      async = true;
      continue;
    } else if (a == "advise" || a == "unadvise" || a == "request") {
      if (!need(1)) return 1;
      kind = a == "advise" ? ipc::FrameKind::AdviseStart
             : a == "unadvise" ? ipc::FrameKind::AdviseStop : ipc::FrameKind::Request;
      item = ddeclient::ArgumentBytes(argv[++i]);
      shown = item;
    } else if (a == "execute") {
      if (!need(1)) return 1;
      kind = ipc::FrameKind::Execute;
      data = ddeclient::ArgumentBytes(argv[++i]);
      shown = data;
    } else if (a == "poke" || a == "poke-file") {
      if (!need(2)) return 1;
      kind = ipc::FrameKind::Poke;
      item = ddeclient::ArgumentBytes(argv[++i]);
      shown = item;
      if (a == "poke") {
        data = ddeclient::ArgumentBytes(argv[++i]);
      } else {
        // Binary, so line ends and zero bytes arrive unchanged. Neither escapes nor the CP932
        // conversion apply to a file's content.
        std::ifstream in(argv[++i], std::ios::binary);
        if (!in) {
          std::fprintf(stderr, "korvel18-dde: cannot read %s\n", argv[i]);
          return 1;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        data = ss.str();
      }
    } else if (a == "expect") {
      if (!need(1)) return 1;
      if (!s.Expect(ddeclient::ArgumentBytes(argv[++i]))) return 3;
      continue;
    } else if (a == "wait") {
      if (!need(1)) return 1;
      s.Wait(Seconds(argv[++i]));
      continue;
    } else {
      std::fprintf(stderr, "korvel18-dde: unknown action %s\n%s", a.c_str(), kUsage);
      return 1;
    }
    const uint32_t id = s.client.Send(kind, item, data);
    // An id of 0 means nothing was sent, so there is no acknowledgement to wait for.
    if (id == 0) {
      s.Gone();
      std::fprintf(stderr, "korvel18-dde: cannot send %s\n", a.c_str());
      return 3;
    }
    if (async) {
      async = false;
      continue;
    }
    // Flag 0 is still an answer, so the run goes on and may end with status 0; only a missing
    // acknowledgement stops it.
    if (!s.Await(id, a, shown)) return 3;
  }
  return 0;
}
