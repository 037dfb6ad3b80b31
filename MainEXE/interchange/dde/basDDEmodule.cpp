/*
 * Runs the one DDE server of the process and turns transactions into calls on the server window or
 * reply texts. Poll serves what waits, and the platform server hands each event to DdeCallback,
 * which picks by transaction type and then by item or command. Replies take two steps: a result is
 * left in a store and its item announced with PostAdvise, then the AdviseRequest that follows
 * fetches the text. The functions share the state behind M(); execute commands that arrive while
 * no window is set are acknowledged without effect.
 */
#include "MainEXE/interchange/dde/basDDEmodule.h"

#include <cstdio>
#include <memory>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/output/CondChoice.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace basDDEmodule {

namespace {

struct Module {
  std::unique_ptr<ipc::DdeServer> server;  // the instance; none when 0
  bool registered = false;
  // Not owned. Its users check only for null, so it must be set back to null before the window is
  // destroyed.
  IServerWindow* window = nullptr;
  std::function<void(int)> end;
};
Module& M() {
  static Module m;
  return m;
}

// Changes a to z only, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool StartsWith(const std::string& s, std::string_view name) { return s.compare(0, name.size(), name) == 0; }

// CF_TEXT data: the text in CP932 and one zero byte.
std::string CfText(const std::string& utf8) { return vb::ToCP932(utf8) + std::string(1, '\0'); }

ipc::DdeAnswer Flag(bool processed) {
  ipc::DdeAnswer a;
  a.flag = processed ? ipc::kDdeFack : ipc::kDdeNotProcessed;
  return a;
}

// Matches by beginning, so a trailing zero byte or further words do no harm. FACK says only that
// the command is known: it is also given when an open dialog keeps the menu from changing.
ipc::DdeAnswer Execute(const std::string& command) {
  IServerWindow* w = M().window;
  const std::string c = UpperAscii(command);
  if (StartsWith(c, kItemTendonKikaku)) {
    if (w && !w->ActiveDialog()) w->SetCommandMenu(1);
  } else if (StartsWith(c, kItemKozoPrint)) {
  } else if (StartsWith(c, kItemGaisanKohi)) {
    if (w && !w->ActiveDialog()) w->SetCommandMenu(3);
  } else if (StartsWith(c, "JUNBI_GAISAN_KOHI")) {
    if (w) w->CmdSelect_Option_Gaisan();
  } else if (StartsWith(c, "CALC_GAISAN_KOHI")) {
    if (w) w->SetCommandEnable(false);
  } else if (StartsWith(c, "FINISH_GAISAN_KOHI")) {
    if (w) w->SetCommandEnable(true);
  } else if (StartsWith(c, "FOREGROUND")) {
    if (w) w->BringWindowToFront();
  } else if (StartsWith(c, "APPLI_END")) {
    if (w) {
      w->SetEndWorkFlag(true);
      w->UnloadAll();
    }
  } else if (StartsWith(c, kItemSetTendon)) {
  } else {
    return Flag(false);
  }
  return Flag(true);
}

// The item must match in full, unlike an execute command: "SET_TENDON" followed by a zero byte is
// not processed.
ipc::DdeAnswer Poke(const std::string& item, std::string text) {
  IServerWindow* w = M().window;
  if (item == kItemGaisanKohi) {
    if (w) w->CmdSelect_Execute_Gaisan(text);
  } else if (item == kItemKozoPrint || item == kItemKozoWord || item == kItemGaisanPrint) {
    if (w) w->HideWindow();
    VEK3DRead::ShowGaisanFromDde(text);
    if (w) w->SetEndWorkFlag(true);
  } else if (item == kItemSetTendon) {
    if (w) w->SetTendon(text);
  } else {
    return Flag(false);
  }
  return Flag(true);
}

// Served once: the text is cleared when it has been given.
template <class Store>
ipc::DdeAnswer ServeOnce(Store store) {
  ipc::DdeAnswer a;
  const std::string text = store.GetDDEreturnText();
  // Leaves data unset, which is no data at all, unlike the single zero byte CfText makes of an
  // empty text.
  if (text.empty()) return a;
  a.data = CfText(text);
  store.SetDDEreturnText("");
  return a;
}

}  // namespace

void SetServerWindow(IServerWindow* w) { M().window = w; }
void SetProgramEnd(std::function<void(int)> end) { M().end = std::move(end); }

void ClearDdeHandles() {
  M().server.reset();
  M().registered = false;
}

std::string SecondServerMessage() {
  return "コンピュータの再起動を行って下さい。\r[Error:サーバーエラー]\r\r"
         "再起動を行っても改善されない場合はご連絡ください。";
}

int16_t DdeServerInit() {
  ClearDdeHandles();
  if (ipc::ServiceFile(kService).empty()) return 1;
  M().server = std::make_unique<ipc::DdeServer>();
  M().server->SetCallback(DdeCallback);
  // Asked before Register, since afterwards this process itself serves the name.
  if (ipc::DdeServer::IsServed(kService)) {
    msgbox::Show(SecondServerMessage(), msgbox::vbExclamation, "エラー");
    return 3;
  }
  M().registered = M().server->Register(kService);
  return 0;
}

void DdeServerTerm() {
  if (M().server) M().server->Unregister();
  ClearDdeHandles();
}

void DdeServerEnd() {
  DdeServerTerm();
  if (M().end) M().end(0);
}

bool Registered() { return M().registered; }

void ReleaseDllObjects() {
  bas_Gaisan::ReleaseEstyCalc();
  bas_Gaisan::ReleaseFrmOut();
  DdeServerTerm();
}

bool PostAdvise(std::string_view item) {
  if (!M().server || !M().server->IsRegistered()) return false;
  M().server->PostAdvise(kTopic, item);
  return true;
}

size_t Poll() {
  if (!M().server) return 0;
  // Refused() is a running count: 2 before and 4 after the poll give two log lines.
  const size_t refusedBefore = M().server->Refused();
  const size_t served = M().server->Poll();
  // A refused peer is worth a line in the server's log: it may be another
  // user trying the service.
  for (size_t i = refusedBefore; i < M().server->Refused(); ++i)
    std::fprintf(stderr, "Korvel18: DDE server %s refused a connection\n", kService);
  return served;
}

ipc::DdeAnswer DdeCallback(const ipc::DdeEvent& e) {
  using ipc::Transaction;
  // Received bytes become text as they are: a zero byte at the end stays.
  const std::string item = UpperAscii(vb::FromCP932(e.item));
  switch (e.type) {
    case Transaction::Connect:
    case Transaction::AdviseStart:
    case Transaction::AdviseStop:
      return Flag(true);
    case Transaction::AdviseRequest: {
      if (item == kItemTendonKikaku) return ServeOnce(clsAnchor());
      // Both cost items read one store, so whichever is asked for first takes the text and the
      // other then gets none.
      if (item == kItemGaisanKohi || item == kItemPriceResult) return ServeOnce(clsFrmSet());
      ipc::DdeAnswer a;
      if (item == kItemSetTendon) a.data = CfText(M().window ? M().window->SendingText() : std::string());
      return a;
    }
    case Transaction::Execute:
      // The command arrives in the item field. It is converted afresh because Execute folds the
      // case itself.
      return Execute(vb::FromCP932(e.item));
    case Transaction::Poke:
      return Poke(item, vb::FromCP932(e.data));
    // A plain request gets no data; replies go out through advise loops alone.
    case Transaction::Request:
    case Transaction::Disconnect:
      break;
  }
  return {};
}

}  // namespace basDDEmodule
