// The quantity window's reception from ZEMRA5: a mailslot named after the
// computer's IPv4 address, polled by the window's 100 ms timer. Each tick
// opens the slot when it is not open yet and takes at most one message; a
// message names a quantity XML file, which is read into the window's copy
// of the conditions. Nothing here waits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDataSuuryouJyouken;
class clsMailslot;

namespace suuryou {

inline constexpr std::string_view kZemraSlot = "\\\\.\\mailslot\\ZEMRA5_TO_KORVEL_DATA";
inline constexpr std::string_view kMsgCannotReceive = "[ZEMRA5からの受信不可]";
inline constexpr std::string_view kMsgTransferFailed =
    "ZEMRA5からのデータ転送に失敗しました。\r"
    "もう一度、ZEMRA5からデータ転送を行うか、KORVELを再起動してからデータ転送を行ってください。";

// The slot's name: the fixed part followed directly by the address (the
// fixed part alone when there is none).
std::string ZemraSlotName();

enum class Received {
  Loaded,    // the file was read into the copy
  Refused,   // the file exists but the reader refused it (its message was shown); the copy is unchanged
  Failed,    // no such file, or the message could not be decoded: the transfer message was shown
};

// Decodes one message (a String not used, then the path of the file) and
// reads the file it names into copy.
Received TakeZemraMessage(const std::vector<uint8_t>& message, CDataSuuryouJyouken& copy);

class SuuryouReception {
 public:
  SuuryouReception();
  ~SuuryouReception();

  // Step one of a tick: when the slot is not open, a new slot object
  // replaces the old one and the slot is created; the status text says
  // whether the window can receive. True when the slot is open.
  bool EnsureOpen();
  // Step two: the next waiting message, if any.
  std::optional<std::vector<uint8_t>> Take();
  // A whole tick on a copy; nullopt when nothing arrived.
  std::optional<Received> OnTick(CDataSuuryouJyouken& copy);
  // The window unloads: the slot is closed; the next showing starts afresh.
  void Close();

  bool IsOpen() const { return open_; }
  // The hidden status box of the window.
  const std::string& txtMessage() const { return txtMessage_; }

 private:
  std::unique_ptr<clsMailslot> slot_;
  bool open_ = false;
  std::optional<std::string> name_;
  std::string txtMessage_;
};

}  // namespace suuryou
