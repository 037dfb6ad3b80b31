// Named message slots between the processes of one user, as mailslots
// behave: one process holds a slot and polls it without waiting; any number
// of senders write whole messages to it by name; messages keep their
// boundaries and their order.
//
// A slot is a datagram socket in the user's runtime folder
// ($XDG_RUNTIME_DIR/korvel18, else /tmp/korvel18-<uid>), which is kept
// 0700 and owned by the user; the socket itself is 0600. Every message
// carries the sender's credentials from the kernel, and a message from
// another user is dropped unread, so only the same user can reach a slot.
// Messages are byte strings of at most kMaxMessageBytes.
//
// Qt-free (POSIX sockets); everything runs on the caller's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ipc {

inline constexpr size_t kMaxMessageBytes = 64 * 1024;
// Messages a slot takes into its own queue at one poll; the rest wait in
// the socket for the next poll.
inline constexpr size_t kMaxQueued = 256;

// The folder holding the slots, created when missing. Empty when it cannot
// be made safe (not a folder, a link, another owner, or not creatable).
std::string SlotFolder();

// The socket file of a slot name. A name is the system's mailslot name
// ("\\.\mailslot\NAME") or NAME alone; NAME holds only ASCII letters,
// digits, ".", "_" and "-", does not start with ".", and is compared without
// regard to letter case, as mailslot names are. Empty for anything else
// (other machines' slots "\\host\mailslot\..." included) and when the folder
// cannot be made safe.
std::string SlotFile(std::string_view name);

class Slot {
 public:
  Slot() = default;
  ~Slot();
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  // Creates the slot. False for a name SlotFile refuses, when another live
  // process holds a slot of that name, or when the socket cannot be made.
  // A socket file left behind by a process that ended is replaced.
  bool Create(std::string_view name);
  // Closes the slot and removes its socket file (only while it is still
  // this slot's). False when closing the socket failed; the slot is closed
  // either way.
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Size of the next message and the number waiting (that one included);
  // nullopt when none waits or the slot is not open. Never waits.
  struct Info {
    size_t nextSize = 0;
    size_t count = 0;
  };
  std::optional<Info> Peek();
  // Takes the next message; false when none waits.
  bool Take(std::string& bytes);

  // Messages dropped so far: from another user, without credentials, or
  // over the size limit.
  size_t Dropped() const { return dropped_; }

 private:
  void Drain();
  int fd_ = -1;
  std::string path_;
  uint64_t dev_ = 0, ino_ = 0;  // the bound socket file, to remove only ours
  std::deque<std::string> queue_;
  std::vector<char> buf_;
  size_t dropped_ = 0;
};

// Writes one message to the named slot without waiting. False when the name
// is refused, no slot of that name is held, the message is over the limit,
// or the slot's queue is full.
bool Send(std::string_view name, std::string_view bytes);

}  // namespace ipc
