#pragma once
// The messages between the kit and its scanner helper: the kit asks, the
// helper answers, one at a time over a stream socket. A message is its length
// (4 bytes) and that many bytes. Readers refuse lengths above the limit and
// payloads that end early, so a broken peer is an error, never a crash.
// Page data does not travel here but through a shared buffer.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scankit::helper {

constexpr std::uint32_t kMaxMessageBytes = 1u << 20;
// The shared buffer one read fills.
constexpr std::size_t kSharedBytes = 1u << 20;
// The helper finds its socket and the shared buffer at these descriptors.
constexpr int kChannelFd = 3;
constexpr int kSharedFd = 4;
// The helper's first argument, so a user starting it by hand is told what it is.
constexpr const char* kHelperMark = "--scankit-channel";

enum class Op : std::uint32_t {
  Init = 1, Exit, GetDevices, Open, Close, Descriptors, Control, Parameters, Start, Read, Cancel
};

class MessageWriter {
 public:
  MessageWriter();
  void U32(std::uint32_t value);
  void I32(std::int32_t value);
  void Text(std::string_view text);
  // Bytes with their length in front.
  void Block(const void* data, std::size_t size);
  // The message with its length in front; empty when it grew past the limit.
  std::string_view Finish();

 private:
  std::string bytes_;
};

class MessageReader {
 public:
  explicit MessageReader(std::string_view message) : rest_(message) {}
  bool U32(std::uint32_t& value);
  bool I32(std::int32_t& value);
  bool Text(std::string& text);
  bool Block(std::string& bytes);
  bool AtEnd() const { return rest_.empty(); }

 private:
  bool Take(void* into, std::size_t size);
  std::string_view rest_;
};

// Writes the whole message; false when it cannot (the peer has gone).
bool SendMessage(int fd, MessageWriter& message);

enum class Received { Message, Closed, Refused, TimedOut };
using Deadline = std::optional<std::chrono::steady_clock::time_point>;
// Waits for one message. deadline is asked again while waiting, as it may be
// set after the wait began; no deadline waits as long as it takes.
Received ReceiveMessage(int fd, std::string& message, const std::function<Deadline()>& deadline);

}  // namespace scankit::helper
