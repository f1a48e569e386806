/*
 * Packs values into length-prefixed messages and moves them over a stream socket. A MessageWriter
 * gathers the payload, SendMessage finishes and sends it, ReceiveMessage reads the length and then
 * the payload, and a MessageReader takes the values out in the order they were written. Numbers
 * are copied in the machine's own byte order, as both ends run on the same machine.
 */
#include "HelperChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace scankit::helper {
namespace {

using Clock = std::chrono::steady_clock;
// How often a wait looks again at its deadline, which another thread may set.
constexpr std::chrono::milliseconds kDeadlineTick{50};

// Waits until fd is readable: 1 ready, 0 timed out, -1 failed.
int WaitReadable(int fd, const std::function<Deadline()>& deadline) {
  for (;;) {
    int timeout = int(kDeadlineTick.count());
    if (Deadline until = deadline ? deadline() : std::nullopt) {
      // Rounding up keeps a remainder of 0.4 ms as a 1 ms wait; rounded down it would count as
      // expired.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
      if (left.count() <= 0) return 0;
      timeout = int(std::min<long long>(timeout, left.count()));
    } else if (!deadline) {
      // Only an empty function waits without waking; one that returns no deadline yet is asked
      // again after each tick.
      timeout = -1;
    }
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeout);
    // A hang-up also counts as ready; the recv that follows then reports it.
    if (ready > 0) return 1;
    if (ready < 0 && errno != EINTR) return -1;
  }
}

// Reads exactly size bytes.
Received ReadExactly(int fd, char* into, std::size_t size, const std::function<Deadline()>& deadline) {
  while (size > 0) {
    const int ready = WaitReadable(fd, deadline);
    if (ready == 0) return Received::TimedOut;
    if (ready < 0) return Received::Closed;
    const ssize_t got = ::recv(fd, into, size, 0);
    if (got == 0) return Received::Closed;
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return Received::Closed;
    }
    into += got;
    size -= std::size_t(got);
  }
  return Received::Message;
}

}  // namespace

// Reserves room for the length, which Finish fills in once the payload is complete.
MessageWriter::MessageWriter() : bytes_(sizeof(std::uint32_t), '\0') {}

void MessageWriter::U32(std::uint32_t value) {
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void MessageWriter::I32(std::int32_t value) {
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void MessageWriter::Text(std::string_view text) { Block(text.data(), text.size()); }

void MessageWriter::Block(const void* data, std::size_t size) {
  // The cap keeps a huge size from wrapping in 32 bits. An oversized block carries a length no
  // message can hold and no bytes, so reading it fails.
  U32(std::uint32_t(std::min<std::size_t>(size, kMaxMessageBytes + 1)));
  if (size <= kMaxMessageBytes) bytes_.append(static_cast<const char*>(data), size);
}

std::string_view MessageWriter::Finish() {
  // The length excludes itself: a lone U32 makes 8 bytes with a length of 4.
  const std::size_t payload = bytes_.size() - sizeof(std::uint32_t);
  if (payload > kMaxMessageBytes) return {};
  const auto length = std::uint32_t(payload);
  std::memcpy(bytes_.data(), &length, sizeof length);
  return bytes_;
}

bool MessageReader::Take(void* into, std::size_t size) {
  // Too few bytes leave both the target and the position untouched.
  if (rest_.size() < size) return false;
  std::memcpy(into, rest_.data(), size);
  rest_.remove_prefix(size);
  return true;
}

bool MessageReader::U32(std::uint32_t& value) { return Take(&value, sizeof value); }

bool MessageReader::I32(std::int32_t& value) { return Take(&value, sizeof value); }

bool MessageReader::Block(std::string& bytes) {
  std::uint32_t size = 0;
  if (!U32(size) || rest_.size() < size) return false;
  bytes.assign(rest_.data(), size);
  rest_.remove_prefix(size);
  return true;
}

bool MessageReader::Text(std::string& text) {
  // Texts end up in C strings: an embedded NUL would cut them silently.
  return Block(text) && text.find('\0') == std::string::npos;
}

bool SendMessage(int fd, MessageWriter& message) {
  std::string_view bytes = message.Finish();
  if (bytes.empty()) return false;
  while (!bytes.empty()) {
    // MSG_NOSIGNAL: a peer that has gone is an error here, not a SIGPIPE.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // send may accept only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(std::size_t(sent));
  }
  return true;
}

Received ReceiveMessage(int fd, std::string& message, const std::function<Deadline()>& deadline) {
  std::uint32_t length = 0;
  Received result = ReadExactly(fd, reinterpret_cast<char*>(&length), sizeof length, deadline);
  if (result != Received::Message) return result;
  // Checked before resize, so a false length cannot force a large allocation. The payload stays
  // unread, so the stream cannot be used for further messages.
  if (length > kMaxMessageBytes) return Received::Refused;
  message.resize(length);
  return ReadExactly(fd, message.data(), length, deadline);
}

}  // namespace scankit::helper
