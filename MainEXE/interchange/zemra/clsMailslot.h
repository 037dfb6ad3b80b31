// A server mailslot over the platform's message slots: the quantity window
// holds one open while it is shown and polls it from its timer. Releasing
// the object closes the slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ipc {
class Slot;
}

class clsMailslot {
 public:
  clsMailslot();
  ~clsMailslot();
  clsMailslot(const clsMailslot&) = delete;
  clsMailslot& operator=(const clsMailslot&) = delete;

  // Closes a slot this object holds (False when that fails, and nothing is
  // created), then creates the named slot; True when it was created.
  bool SlotOpen(std::string_view szMailslot);
  // -1 when no message waits (abyData and nSize untouched); otherwise the
  // message is in abyData, its length in nSize, and the result is the
  // number of messages still waiting after it.
  int32_t ReadData(std::vector<uint8_t>& abyData, int32_t& nSize);
  // Writes one message of nSize bytes from the start of abyData into the
  // named slot; True when it was written.
  static bool SendData(std::string_view szMailslot, const std::vector<uint8_t>& abyData, int32_t nSize);

 private:
  std::unique_ptr<ipc::Slot> slot_;
};

namespace basAPAddress {
// The first IPv4 address of the local host name in dotted decimal; empty
// when the name cannot be resolved to one.
std::string GetIPAddress();
}  // namespace basAPAddress
