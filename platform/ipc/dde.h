// A DDE service between the processes of one user, as a DDEML server and
// its clients behave: a server registers a service name; a client opens a
// conversation on the service and a topic, then sends execute commands,
// pokes on named items, requests, and starts and stops advise loops; the
// server answers each transaction with an acknowledgement and posts data to
// every advise loop on an item whenever it has new data for it.
//
// A service is a sequenced-packet socket "dde.<service>" in the folder of
// the message slots (ipc::SlotFolder: 0700, owned by the user); the socket
// is 0600. A connection whose peer (SO_PEERCRED) is another user is closed
// unread. Every packet is one frame (see README.md for the wire format),
// at most kMaxFrameBytes; names and data are bytes (the callers' CP932).
//
// Qt-free; everything runs on the caller's thread. The server never waits:
// Poll takes what is there. A transaction's callback may run a nested event
// loop that polls again: the conversation being served is not read again
// until its callback returns; the others are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ipc {

inline constexpr size_t kMaxFrameBytes = 64 * 1024;
inline constexpr size_t kFrameHeaderBytes = 7;  // kind, id (4), item length (2)
inline constexpr size_t kMaxNameBytes = 255;    // service, topic and item names
inline constexpr size_t kMaxConversations = 32;
inline constexpr size_t kMaxAdviseLoops = 64;   // per conversation

// Acknowledgement flags, as DDEML's.
inline constexpr uint32_t kDdeFack = 0x8000;
inline constexpr uint32_t kDdeNotProcessed = 0;

enum class FrameKind : char {
  Connect = 'C',      // client: item = topic, data = service
  Execute = 'E',      // client: data = command
  Poke = 'P',         // client: item, data
  Request = 'R',      // client: item
  AdviseStart = 'S',  // client: item
  AdviseStop = 'T',   // client: item
  Ack = 'A',          // server: id of the transaction; data = flag (4 bytes), then request data
  Advise = 'V',       // server: id 0; item, data
};

struct Frame {
  FrameKind kind = FrameKind::Ack;
  uint32_t id = 0;
  std::string item;
  std::string data;
};

// The bytes of a frame; empty when the item is over kMaxNameBytes or the
// frame over kMaxFrameBytes.
std::string EncodeFrame(const Frame& f);
// nullopt for anything that is not exactly one well-formed frame: shorter
// than the header, an unknown kind, an item length beyond the packet or the
// name limit, a packet over kMaxFrameBytes.
std::optional<Frame> DecodeFrame(std::string_view bytes);

// The socket file of a service; the name is compared without regard to
// letter case and holds only ASCII letters, digits, "_" and "-" (at most 64).
// Empty for anything else and when the folder cannot be made safe.
std::string ServiceFile(std::string_view service);

// What the server's callback is asked.
enum class Transaction { Connect, Execute, Poke, Request, AdviseStart, AdviseStop, AdviseRequest, Disconnect };

struct DdeEvent {
  Transaction type = Transaction::Connect;
  uint64_t conversation = 0;
  std::string topic;  // of the conversation
  std::string item;   // item, or the command of an execute
  std::string data;   // poked bytes
};

struct DdeAnswer {
  uint32_t flag = kDdeNotProcessed;  // Connect, Execute, Poke, AdviseStart, AdviseStop
  std::optional<std::string> data;   // Request, AdviseRequest: the bytes to send, or none
};

class DdeServer {
 public:
  using Callback = std::function<DdeAnswer(const DdeEvent&)>;

  DdeServer() = default;
  ~DdeServer();
  DdeServer(const DdeServer&) = delete;
  DdeServer& operator=(const DdeServer&) = delete;

  // True when a live server of this user holds the service: a conversation
  // can be opened on it.
  static bool IsServed(std::string_view service);

  void SetCallback(Callback cb) { callback_ = std::move(cb); }
  // Registers the service name. False for a name ServiceFile refuses, when
  // a live server holds it, or when the socket cannot be made. A socket file
  // left behind by a server that ended is replaced.
  bool Register(std::string_view service);
  // Closes every conversation and the service; its socket file is removed.
  void Unregister();
  bool IsRegistered() const { return listen_ >= 0; }

  // Accepts waiting connections and serves at most one frame of each
  // conversation; never waits. Returns the number of frames served.
  size_t Poll();
  // Polls until nothing is left or timeoutMs passed, waiting for input
  // (for a server without another event loop).
  void PollFor(int timeoutMs);
  // The descriptors to watch for input (the service and every conversation).
  std::vector<int> Descriptors() const;

  // Asks the callback for the data of each advise loop on item in
  // conversations on topic (compared without regard to letter case), once
  // per loop, and sends what it gives. Returns the number of loops served.
  size_t PostAdvise(std::string_view topic, std::string_view item);

  size_t Conversations() const { return convs_.size(); }
  // Connections refused: another user, no credentials, over the limit.
  size_t Refused() const { return refused_; }

 private:
  struct Conversation {
    int fd = -1;
    bool connected = false;
    bool busy = false;
    std::string topic;
    std::set<std::string> advise;  // item names as the client sent them, upper-cased
  };
  void Accept();
  bool ServeOne(uint64_t id);
  void Drop(uint64_t id);
  bool SendTo(uint64_t id, const Frame& f);

  Callback callback_;
  int listen_ = -1;
  std::string path_;
  std::string service_;
  uint64_t dev_ = 0, ino_ = 0;
  uint64_t nextId_ = 1;
  std::map<uint64_t, Conversation> convs_;
  size_t refused_ = 0;
};

// One conversation of a client.
class DdeClient {
 public:
  DdeClient() = default;
  ~DdeClient();
  DdeClient(const DdeClient&) = delete;
  DdeClient& operator=(const DdeClient&) = delete;

  // Opens the conversation; false when no server of the service answers
  // or it refuses the topic within timeoutMs.
  bool Connect(std::string_view service, std::string_view topic, int timeoutMs = 5000);
  void Disconnect();
  bool IsConnected() const { return fd_ >= 0; }

  // Sends a transaction without waiting; its id, 0 when it could not be sent.
  uint32_t Send(FrameKind kind, std::string_view item, std::string_view data = {});
  // The next frame from the server (an acknowledgement or advise data);
  // nullopt after timeoutMs or when the server closed the conversation
  // (then IsConnected turns false). timeoutMs < 0 waits without limit.
  std::optional<Frame> Receive(int timeoutMs);

  // Sends and waits for the acknowledgement; advise data that arrives
  // meanwhile goes to onAdvise. The acknowledgement frame (its flag:
  // AckFlag), or nullopt after timeoutMs or a closed conversation.
  std::optional<Frame> Transact(FrameKind kind, std::string_view item, std::string_view data, int timeoutMs,
                                const std::function<void(const Frame&)>& onAdvise);

 private:
  int fd_ = -1;
  uint32_t nextId_ = 1;
};

// The flag of an acknowledgement frame and the data after it.
uint32_t AckFlag(const Frame& ack);
std::string AckData(const Frame& ack);

}  // namespace ipc
