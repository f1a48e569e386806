// quillow-scanner-helper: runs the SANE backends for the scanner kit, out of
// the program's process. The kit starts it with a socket and a shared page
// buffer and asks one SANE call at a time; the helper ends when the socket
// closes, or with the program.
#include "HelperChannel.h"
#include "OptionWire.h"
#include "SaneApi.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace scankit::helper {
namespace {

// More options than any scanner has: a backend that never ends its list stops here.
constexpr SANE_Int kMaxOptions = 4096;
// How long one read request gathers data before it answers.
constexpr std::chrono::milliseconds kFillTime{20};

class Server {
 public:
  Server(SaneApi& sane, SANE_Byte* shared) : sane_(sane), shared_(shared) {}
  ~Server() {
    CloseDevice();
    if (initialised_) sane_.Exit();
  }

  // The answer to one request; false for a request that makes no sense.
  bool Answer(std::string_view request, MessageWriter& answer) {
    MessageReader reader(request);
    std::uint32_t op = 0;
    if (!reader.U32(op)) return false;
    switch (Op(op)) {
      case Op::Init: return Init(answer);
      case Op::Exit:
        CloseDevice();
        if (initialised_) sane_.Exit();
        initialised_ = false;
        return true;
      case Op::GetDevices: return Devices(answer);
      case Op::Open: return Open(reader, answer);
      case Op::Close:
        if (handle_) sane_.Close(handle_);
        handle_ = nullptr;
        return true;
      case Op::Descriptors: return Descriptors(answer);
      case Op::Control: return Control(reader, answer);
      case Op::Parameters: return Parameters(answer);
      case Op::Start:
        pending_ = SANE_STATUS_GOOD;
        answer.I32(handle_ ? sane_.Start(handle_) : SANE_STATUS_INVAL);
        return true;
      case Op::Read: return Read(reader, answer);
      case Op::Cancel:
        pending_ = SANE_STATUS_GOOD;
        if (handle_) sane_.Cancel(handle_);
        return true;
    }
    return false;
  }

 private:
  bool Init(MessageWriter& answer) {
    SANE_Status status = SANE_STATUS_GOOD;
    if (!initialised_) status = sane_.Init();
    initialised_ = status == SANE_STATUS_GOOD;
    answer.I32(status);
    return true;
  }

  bool Devices(MessageWriter& answer) {
    const SANE_Device** list = nullptr;
    const SANE_Status status = initialised_ ? sane_.GetDevices(&list) : SANE_STATUS_INVAL;
    std::vector<const SANE_Device*> devices;
    if (status == SANE_STATUS_GOOD && list)
      for (; *list; ++list) devices.push_back(*list);
    answer.I32(status);
    answer.U32(std::uint32_t(devices.size()));
    for (const SANE_Device* d : devices)
      for (const char* text : {d->name, d->vendor, d->model, d->type}) answer.Text(text ? text : "");
    return true;
  }

  bool Open(MessageReader& reader, MessageWriter& answer) {
    std::string name;
    if (!reader.Text(name)) return false;
    CloseDevice();
    answer.I32(initialised_ ? sane_.Open(name, &handle_) : SANE_STATUS_INVAL);
    return true;
  }

  void CloseDevice() {
    pending_ = SANE_STATUS_GOOD;
    if (!handle_) return;
    sane_.Cancel(handle_);
    sane_.Close(handle_);
    handle_ = nullptr;
  }

  bool Descriptors(MessageWriter& answer) {
    std::vector<const SANE_Option_Descriptor*> descriptors;
    for (SANE_Int i = 0; handle_ && i < kMaxOptions; ++i) {
      const SANE_Option_Descriptor* d = sane_.OptionDescriptor(handle_, i);
      if (!d) break;
      descriptors.push_back(d);
    }
    answer.U32(std::uint32_t(descriptors.size()));
    for (const SANE_Option_Descriptor* d : descriptors) WriteDescriptor(answer, *d);
    return true;
  }

  bool Control(MessageReader& reader, MessageWriter& answer) {
    std::int32_t option = 0, action = 0;
    std::string given;
    if (!reader.I32(option) || !reader.I32(action) || !reader.Block(given)) return false;
    const SANE_Option_Descriptor* d = handle_ ? sane_.OptionDescriptor(handle_, option) : nullptr;
    if (!d || d->size < 0) {
      answer.I32(SANE_STATUS_INVAL);
      answer.I32(0);
      answer.Block(nullptr, 0);
      return true;
    }
    // Sized by the backend's own descriptor, one byte more so a string always ends.
    std::vector<char> value(size_t(d->size) + 1, '\0');
    std::memcpy(value.data(), given.data(), std::min(given.size(), size_t(d->size)));
    SANE_Int info = 0;
    const SANE_Status status = sane_.ControlOption(
        handle_, option, SANE_Action(action), action == SANE_ACTION_SET_AUTO ? nullptr : value.data(), &info);
    answer.I32(status);
    answer.I32(info);
    answer.Block(value.data(), size_t(d->size));
    return true;
  }

  bool Parameters(MessageWriter& answer) {
    SANE_Parameters p{};
    answer.I32(handle_ ? sane_.GetParameters(handle_, &p) : SANE_STATUS_INVAL);
    for (SANE_Int value : {SANE_Int(p.format), p.last_frame, p.bytes_per_line, p.pixels_per_line, p.lines, p.depth})
      answer.I32(value);
    return true;
  }

  // Fills the shared buffer with as many reads as come within a short while:
  // one answer per read would cost the kit a round trip per small piece. A
  // status met after some data is kept for the next request.
  bool Read(MessageReader& reader, MessageWriter& answer) {
    std::uint32_t wanted = 0;
    if (!reader.U32(wanted)) return false;
    const SANE_Int asked = SANE_Int(std::min<std::uint32_t>(wanted, kSharedBytes));
    const auto until = std::chrono::steady_clock::now() + kFillTime;
    SANE_Int filled = 0;
    SANE_Status status = pending_;
    pending_ = SANE_STATUS_GOOD;
    while (status == SANE_STATUS_GOOD && filled < asked && std::chrono::steady_clock::now() < until) {
      SANE_Int length = 0;
      status = handle_ ? sane_.Read(handle_, shared_ + filled, asked - filled, &length) : SANE_STATUS_INVAL;
      filled += std::clamp(length, 0, asked - filled);
    }
    if (status != SANE_STATUS_GOOD && filled > 0) {
      pending_ = status;
      status = SANE_STATUS_GOOD;
    }
    answer.I32(status);
    answer.U32(std::uint32_t(filled));
    return true;
  }

  SaneApi& sane_;
  SANE_Byte* shared_;
  bool initialised_ = false;
  SANE_Handle handle_ = nullptr;
  SANE_Status pending_ = SANE_STATUS_GOOD;  // met by the last read, after data
};

int Serve() {
  struct stat shared {};
  if (::fstat(kSharedFd, &shared) != 0 || shared.st_size < off_t(kSharedBytes)) return 2;
  void* map = ::mmap(nullptr, kSharedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, kSharedFd, 0);
  if (map == MAP_FAILED) return 2;
  auto sane = MakeLibSane();
  Server server(*sane, static_cast<SANE_Byte*>(map));
  std::string request;
  while (ReceiveMessage(kChannelFd, request, {}) == Received::Message) {
    MessageWriter answer;
    if (!server.Answer(request, answer) || !SendMessage(kChannelFd, answer)) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace scankit::helper

int main(int argc, char** argv) {
  using namespace scankit::helper;
  if (argc != 3 || std::strcmp(argv[1], kHelperMark) != 0) {
    std::fprintf(stderr, "%s is started by Quillow Pro to talk to scanners; it is not run by hand.\n", argv[0]);
    return 2;
  }
  // Ends with the program, even when a backend has stopped answering.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != std::atoi(argv[2])) return 1;
  // Backends write to pipes of their own; a closed one is their error, not the end.
  ::signal(SIGPIPE, SIG_IGN);
  return Serve();
}
