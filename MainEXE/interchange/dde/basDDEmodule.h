// The DDE server of the executable's server mode for the 3-D slope-stability
// program: the service "KorvelServer" with the topic "KorvelTopic" over the
// platform's DDE stand-in, the single-instance rule, and the transaction
// callback with the whole protocol. Qt-free: the server window stands behind
// IServerWindow, its timer calls Poll.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ipc/dde.h"

namespace basDDEmodule {

inline constexpr const char* kService = "KorvelServer";
inline constexpr const char* kTopic = "KorvelTopic";
inline constexpr const char* kItemTendonKikaku = "TENDON_KIKAKU";
inline constexpr const char* kItemGaisanKohi = "GAISAN_KOHI";
inline constexpr const char* kItemPriceResult = "PRICE_RESULT";
inline constexpr const char* kItemKozoPrint = "DDE_KOZO_PRINT";
inline constexpr const char* kItemKozoWord = "DDE_KOZO_WORD";
inline constexpr const char* kItemGaisanPrint = "DDE_GAISAN_PRINT";
inline constexpr const char* kItemSetTendon = "SET_TENDON";

// What the callback asks of the server window.
class IServerWindow {
 public:
  virtual ~IServerWindow() = default;
  virtual std::string SendingText() const = 0;
  virtual bool ActiveDialog() const = 0;
  virtual void SetEndWorkFlag(bool on) = 0;
  virtual void HideWindow() = 0;
  virtual void BringWindowToFront() = 0;
  // Unloads every window: the program ends once the callback has returned.
  virtual void UnloadAll() = 0;
  virtual void SetCommandMenu(int16_t mode) = 0;
  virtual void SetCommandEnable(bool on) = 0;
  virtual void CmdSelect_Option_Gaisan() = 0;
  virtual void CmdSelect_Execute_Gaisan(std::string& text) = 0;
  virtual void SetTendon(std::string& text) = 0;
};
void SetServerWindow(IServerWindow* w);

// How the program ends at once (DdeServerEnd), with an exit code.
void SetProgramEnd(std::function<void(int code)> end);

// 0 started, 1 the server could not be made (no safe folder), 3 another
// server of the service already runs (its message shown).
int16_t DdeServerInit();
void DdeServerTerm();
void DdeServerEnd();
void ClearDdeHandles();
// True after the service name was registered.
bool Registered();
// Components released, then DdeServerTerm.
void ReleaseDllObjects();

// The callback of every transaction.
ipc::DdeAnswer DdeCallback(const ipc::DdeEvent& e);

// Posts the item on "KorvelTopic": each advise loop on it is asked for its
// data now. False when the server does not run.
bool PostAdvise(std::string_view item);
// Serves what waits (the server window's timer).
size_t Poll();

// The message of a second server, with its line breaks (CR).
std::string SecondServerMessage();

}  // namespace basDDEmodule
