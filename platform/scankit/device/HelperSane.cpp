// The kit's SANE calls made by the scanner helper process: a backend that
// hangs (SANE's thread helper can deadlock its host process on cancel) or
// crashes takes only the helper with it. Calls that end a scan or follow a
// failure, and any call under way once the user has asked to stop, must be
// answered within the time limit of being asked; the helper is killed
// otherwise (at once when that time has already passed) and the
// device counts as not responding. A broken or oversized answer is treated
// the same way.
#include "HelperChannel.h"
#include "HelperProcess.h"
#include "HelperSane.h"
#include "OptionWire.h"
#include "SaneApi.h"
#include "scankit/Log.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>
#include <vector>

namespace scankit {
namespace {

using helper::MessageReader;
using helper::MessageWriter;
using helper::Op;
using Clock = std::chrono::steady_clock;

std::atomic<long long> timeLimitMs{5000};

// The one device the helper has open; SANE handles stay in the helper.
char openDeviceToken;
SANE_Handle const kOpenDevice = &openDeviceToken;

// Page data comes back through this buffer, shared with the helper.
class SharedBuffer {
 public:
  SharedBuffer() {
    fd_ = ::memfd_create("scankit-pages", MFD_CLOEXEC);
    if (fd_ < 0 || ::ftruncate(fd_, helper::kSharedBytes) != 0) return;
    void* map = ::mmap(nullptr, helper::kSharedBytes, PROT_READ, MAP_SHARED, fd_, 0);
    if (map != MAP_FAILED) data_ = static_cast<const SANE_Byte*>(map);
  }
  ~SharedBuffer() {
    if (data_) ::munmap(const_cast<SANE_Byte*>(data_), helper::kSharedBytes);
    if (fd_ >= 0) ::close(fd_);
  }
  SharedBuffer(const SharedBuffer&) = delete;
  SharedBuffer& operator=(const SharedBuffer&) = delete;
  bool Ready() const { return data_ != nullptr; }
  int Fd() const { return fd_; }
  const SANE_Byte* Data() const { return data_; }

 private:
  int fd_ = -1;
  const SANE_Byte* data_ = nullptr;
};

// Parameters the kit could not hold a frame for are a broken answer.
bool Plausible(const SANE_Parameters& p) {
  constexpr int kMaxLineBytes = 64 << 20;
  return p.format >= SANE_FRAME_GRAY && p.format <= SANE_FRAME_BLUE && p.bytes_per_line >= 0 &&
         p.bytes_per_line <= kMaxLineBytes && p.pixels_per_line >= 0 && p.lines >= -1 && p.depth >= 0 &&
         p.depth <= 64;
}

class HelperSane final : public SaneApi {
 public:
  ~HelperSane() override { helper_.Kill(); }

  SANE_Status Init() override {
    const std::string path = ScannerHelperPath();
    if (path.empty()) {
      WriteLog("The scanner helper program was not found beside the program.");
      return SANE_STATUS_INVAL;
    }
    if (!shared_.Ready() || !helper_.Start(path, shared_.Fd())) {
      WriteLog("The scanner helper could not be started: " + path);
      return SANE_STATUS_INVAL;
    }
    return Status(Ask(Request(Op::Init), false));
  }

  void Exit() override {
    if (helper_.Running()) Ask(Request(Op::Exit), true);
    helper_.Stop(std::min(HelperTimeLimit(), LeftBeforeLeaving()));
  }

  SANE_Status GetDevices(const SANE_Device*** list) override {
    *list = nullptr;
    auto answer = Ask(Request(Op::GetDevices), false);
    if (!answer) return SANE_STATUS_IO_ERROR;
    MessageReader reader(*answer);
    std::int32_t status = 0;
    std::uint32_t count = 0;
    if (!reader.I32(status) || !reader.U32(count)) return Broken("a device list");
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < count; ++i)
      for (int field = 0; field < 4; ++field)
        if (!reader.Text(texts.emplace_back())) return Broken("a device list");
    deviceTexts_ = std::move(texts);
    devices_.assign(count, SANE_Device{});
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::string* t = &deviceTexts_[4 * i];
      devices_[i] = {t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str()};
    }
    deviceList_.clear();
    for (const SANE_Device& d : devices_) deviceList_.push_back(&d);
    deviceList_.push_back(nullptr);
    *list = deviceList_.data();
    return SANE_Status(status);
  }

  SANE_Status Open(const std::string& deviceName, SANE_Handle* handle) override {
    MessageWriter request = Request(Op::Open);
    request.Text(deviceName);
    hurried_ = false;
    const SANE_Status status = Status(Ask(std::move(request), false));
    descriptors_.clear();
    descriptorsRead_ = false;
    *handle = status == SANE_STATUS_GOOD ? kOpenDevice : nullptr;
    return status;
  }

  void Close(SANE_Handle) override {
    Ask(Request(Op::Close), true);
    descriptors_.clear();
    descriptorsRead_ = false;
  }

  const SANE_Option_Descriptor* OptionDescriptor(SANE_Handle, SANE_Int option) override {
    if (!descriptorsRead_) ReadDescriptors();
    if (option < 0 || size_t(option) >= descriptors_.size()) return nullptr;
    return &descriptors_[size_t(option)]->d;
  }

  SANE_Status ControlOption(SANE_Handle handle, SANE_Int option, SANE_Action action, void* value,
                            SANE_Int* info) override {
    if (info) *info = 0;
    const SANE_Option_Descriptor* d = OptionDescriptor(handle, option);
    if (!d) return SANE_STATUS_INVAL;
    const size_t size = action == SANE_ACTION_SET_AUTO || !value ? 0 : size_t(d->size);
    MessageWriter request = Request(Op::Control);
    request.I32(option);
    request.I32(action);
    request.Block(value, action == SANE_ACTION_SET_VALUE ? size : 0);
    auto answer = Ask(std::move(request), false);
    // A set may change any descriptor: they are read again when next asked for.
    if (action != SANE_ACTION_GET_VALUE) descriptorsRead_ = false;
    if (!answer) return SANE_STATUS_IO_ERROR;
    MessageReader reader(*answer);
    std::int32_t status = 0, changed = 0;
    std::string bytes;
    if (!reader.I32(status) || !reader.I32(changed) || !reader.Block(bytes)) return Broken("an option");
    if (info) *info = changed;
    if (size > 0) std::memcpy(value, bytes.data(), std::min(size, bytes.size()));
    return SANE_Status(status);
  }

  SANE_Status GetParameters(SANE_Handle, SANE_Parameters* p) override {
    auto answer = Ask(Request(Op::Parameters), false);
    if (!answer) return SANE_STATUS_IO_ERROR;
    MessageReader reader(*answer);
    std::int32_t status = 0, format = 0, last = 0;
    if (!reader.I32(status) || !reader.I32(format) || !reader.I32(last) || !reader.I32(p->bytes_per_line) ||
        !reader.I32(p->pixels_per_line) || !reader.I32(p->lines) || !reader.I32(p->depth))
      return Broken("the page parameters");
    p->format = SANE_Frame(format);
    p->last_frame = last ? SANE_TRUE : SANE_FALSE;
    if (status == SANE_STATUS_GOOD && !Plausible(*p)) return Broken("the page parameters");
    return SANE_Status(status);
  }

  SANE_Status Start(SANE_Handle) override {
    hurried_ = false;
    return Status(Ask(Request(Op::Start), false));
  }

  SANE_Status Read(SANE_Handle, SANE_Byte* data, SANE_Int maxLength, SANE_Int* length) override {
    *length = 0;
    const auto wanted = std::uint32_t(std::clamp<SANE_Int>(maxLength, 0, SANE_Int(helper::kSharedBytes)));
    MessageWriter request = Request(Op::Read);
    request.U32(wanted);
    auto answer = Ask(std::move(request), false);
    if (!answer) return SANE_STATUS_IO_ERROR;
    MessageReader reader(*answer);
    std::int32_t status = 0;
    std::uint32_t got = 0;
    if (!reader.I32(status) || !reader.U32(got) || got > wanted) return Broken("page data");
    std::memcpy(data, shared_.Data(), got);
    *length = SANE_Int(got);
    return SANE_Status(status);
  }

  void Cancel(SANE_Handle) override {
    Ask(Request(Op::Cancel), true);
    hurried_ = false;  // the scan has stopped
  }

  void Hurry() override { hurried_ = true; }

  void LeaveBy(Clock::time_point by) override {
    const long long ticks = by.time_since_epoch().count();
    long long set = leaveBy_;
    while ((!set || ticks < set) && !leaveBy_.compare_exchange_weak(set, ticks)) {
    }
  }

  bool Responding() const override { return responding_; }

 private:
  static MessageWriter Request(Op op) {
    MessageWriter request;
    request.U32(std::uint32_t(op));
    return request;
  }

  // The answer's status alone.
  SANE_Status Status(const std::optional<std::string>& answer) {
    if (!answer) return SANE_STATUS_IO_ERROR;
    MessageReader reader(*answer);
    std::int32_t status = 0;
    if (!reader.I32(status)) return Broken("a status");
    return SANE_Status(status);
  }

  // Sends the request and waits for its answer; limited calls must be
  // answered within the time limit. Nothing once the helper is gone.
  std::optional<std::string> Ask(MessageWriter request, bool limited) {
    if (!responding_ || !helper_.Running()) return std::nullopt;
    if (!helper::SendMessage(helper_.Channel(), request)) {
      Abandon("The scanner helper has ended.");
      return std::nullopt;
    }
    const auto limit = HelperTimeLimit();
    const Clock::time_point sent = Clock::now();
    const helper::Deadline own = limited ? helper::Deadline(sent + limit) : std::nullopt;
    auto deadline = [&]() -> helper::Deadline {
      helper::Deadline until = own;
      auto atMost = [&](Clock::time_point t) { until = until ? std::min(*until, t) : t; };
      // The limit counts from the request: a helper already silent that long
      // when the user asks to stop is ended at once.
      if (hurried_) atMost(sent + limit);
      if (const long long leave = leaveBy_) atMost(Clock::time_point(Clock::duration(leave)));
      return until;
    };
    std::string answer;
    switch (helper::ReceiveMessage(helper_.Channel(), answer, deadline)) {
      case helper::Received::Message: return answer;
      case helper::Received::TimedOut: Abandon("The scanner did not answer in time: its helper was stopped."); break;
      case helper::Received::Closed: Abandon("The scanner helper has ended."); break;
      case helper::Received::Refused: Abandon("The scanner helper sent a message that is too long."); break;
    }
    return std::nullopt;
  }

  std::chrono::milliseconds LeftBeforeLeaving() const {
    const long long leave = leaveBy_;
    if (!leave) return HelperTimeLimit();
    const auto left = Clock::time_point(Clock::duration(leave)) - Clock::now();
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(left));
  }

  SANE_Status Broken(const char* what) {
    Abandon(std::string("The scanner helper sent a broken answer: ") + what + ".");
    return SANE_STATUS_IO_ERROR;
  }

  void Abandon(const std::string& why) {
    WriteLog(why);
    helper_.Kill();
    responding_ = false;
  }

  void ReadDescriptors() {
    descriptors_.clear();
    descriptorsRead_ = true;
    auto answer = Ask(Request(Op::Descriptors), false);
    if (!answer) return;
    MessageReader reader(*answer);
    std::uint32_t count = 0;
    if (!reader.U32(count)) return void(Broken("the options"));
    for (std::uint32_t i = 0; i < count; ++i) {
      auto descriptor = helper::ReadDescriptor(reader);
      if (!descriptor) {
        descriptors_.clear();
        return void(Broken("the options"));
      }
      descriptors_.push_back(std::move(descriptor));
    }
  }

  SharedBuffer shared_;
  HelperProcess helper_;
  std::atomic<bool> responding_{true};
  std::atomic<bool> hurried_{false};
  std::atomic<long long> leaveBy_{0};    // steady clock ticks; 0 = not leaving
  std::vector<std::string> deviceTexts_;
  std::vector<SANE_Device> devices_;
  std::vector<const SANE_Device*> deviceList_;
  // Valid until the next option is set or the device closes.
  std::vector<std::unique_ptr<helper::OwnedDescriptor>> descriptors_;
  bool descriptorsRead_ = false;
};

}  // namespace

std::chrono::milliseconds HelperTimeLimit() { return std::chrono::milliseconds(timeLimitMs.load()); }

void SetHelperTimeLimit(std::chrono::milliseconds limit) { timeLimitMs = limit.count(); }

std::unique_ptr<SaneApi> MakeHelperSane() { return std::make_unique<HelperSane>(); }

}  // namespace scankit
