/*
 * Receives and sends whole messages through named ipc slots and, separately, looks up the host's
 * IPv4 address. Until SlotOpen has succeeded, ReadData answers -1; SendData is static and needs no
 * open slot of its own.
 */
#include "MainEXE/interchange/zemra/clsMailslot.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/ipc/ipc.h"

// Defined here, where ipc::Slot is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
clsMailslot::clsMailslot() = default;
clsMailslot::~clsMailslot() = default;

bool clsMailslot::SlotOpen(std::string_view szMailslot) {
  if (slot_) {
    const bool closed = slot_->Close();
    slot_.reset();
    if (!closed) return false;
  }
  // Held locally until Create succeeds, so a failed open leaves slot_ null and ReadData answers
  // -1.
  auto s = std::make_unique<ipc::Slot>();
  if (!s->Create(szMailslot)) return false;
  slot_ = std::move(s);
  return true;
}

int32_t clsMailslot::ReadData(std::vector<uint8_t>& abyData, int32_t& nSize) {
  if (!slot_) return -1;
  const auto info = slot_->Peek();
  if (!info) return -1;
  std::string bytes;
  if (!slot_->Take(bytes)) {
    abyData.assign(info->nextSize, 0);
    return 0;
  }
  abyData.assign(bytes.begin(), bytes.end());
  nSize = static_cast<int32_t>(bytes.size());
  // The count was peeked before Take, so it still includes the message just taken.
  return static_cast<int32_t>(info->count - 1);
}

bool clsMailslot::SendData(std::string_view szMailslot, const std::vector<uint8_t>& abyData, int32_t nSize) {
  if (nSize < 0 || static_cast<size_t>(nSize) > abyData.size()) return false;
  return ipc::Send(szMailslot, std::string_view(reinterpret_cast<const char*>(abyData.data()),
                                                static_cast<size_t>(nSize)));
}

namespace basAPAddress {

std::string GetIPAddress() {
  char host[64] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  if (::getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) return {};
  std::string out;
  const auto* in = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
  // The AF_INET hint makes the sockaddr_in cast valid; the address is in network byte order, so
  // b[0] is the leftmost number.
  const auto* b = reinterpret_cast<const unsigned char*>(&in->sin_addr);
  out = std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." + std::to_string(b[3]);
  ::freeaddrinfo(res);
  return out;
}

}  // namespace basAPAddress
