/*
 * Keeps event registrations in a tab-separated text file in the user's configuration folder.
 * Loading unescapes each line into a registration and refuses the whole file if one line is
 * malformed. An update takes an exclusive lock, loads, lets the callback edit the list, and
 * replaces the file by a rename while the lock is still held. Load itself takes no lock: because
 * of the rename it opens either the old file or the new one, not a half-written one.
 */
#include "wia/EventStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace wia {

namespace {

constexpr std::string_view kHeader = "# quillow wia events 1";
constexpr std::string_view kFileName = "wia-events.tsv";
constexpr std::string_view kLockName = "wia-events.lock";
constexpr std::size_t kFieldCount = 6;

// Only absolute paths count: with XDG_CONFIG_HOME set to conf and HOME to /home/a the result is
// /home/a/.config. The password database is asked last, for a process without a usable HOME.
std::optional<std::filesystem::path> ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".config";
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir[0] == '/') {
    return std::filesystem::path(user->pw_dir) / ".config";
  }
  return std::nullopt;
}

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Folders we create are the user's own (0700), like the configuration folders around them.
bool MakePrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path built;
  for (const auto& part : folder) {
    built /= part;
    // EEXIST lets existing folders pass with their mode unchanged, but a plain file gives it too,
    // hence the stat of the whole path below.
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void AppendEscaped(std::string& out, std::string_view field) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : field) {
    // char may be signed; without the cast, bytes from 0x80 up could look negative and be escaped
    // as control characters instead of passing through as they are.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        // i stands on the x, so the digits lie at i + 1 and i + 2: \x1F has size 4 and i = 1, and
        // gives 1 * 16 + 15 = 31.
        if (i + 2 >= field.size()) return std::nullopt;
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

std::optional<EventRegistration> ParseLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // Splitting comes before unescaping, so a tab inside a field, stored as \t, isn't taken for a
    // separator. Empty fields are kept, so a valid line has exactly five tabs.
    auto field = Unescape(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() != kFieldCount) return std::nullopt;
  return EventRegistration{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                           std::move(fields[3]), std::move(fields[4]), std::move(fields[5])};
}

std::optional<std::vector<EventRegistration>> Parse(std::string_view text) {
  std::vector<EventRegistration> registrations;
  // An empty file is an empty store; other text must begin with the header line.
  if (text.empty()) return registrations;
  bool header = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (header) {
      if (line != kHeader) return std::nullopt;
      header = false;
      continue;
    }
    auto registration = ParseLine(line);
    // Failing here rather than skipping the line keeps Update from rewriting the file without it.
    if (!registration) return std::nullopt;
    registrations.push_back(std::move(*registration));
  }
  return registrations;
}

std::string Format(const std::vector<EventRegistration>& registrations) {
  std::string text(kHeader);
  text += '\n';
  for (const EventRegistration& r : registrations) {
    // The order must match the one in which ParseLine fills the registration.
    for (const std::string* field : {&r.eventId, &r.deviceId, &r.commandLine, &r.name, &r.description, &r.icon}) {
      if (field != &r.eventId) text += '\t';
      AppendEscaped(text, *field);
    }
    text += '\n';
  }
  return text;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // write may take only part of the data; the loop then goes on with the rest.
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view data) {
  // The temporary file lies in the target's folder because rename can't cross file systems.
  // mkostemp replaces the X's in place, so temporary then holds the real name.
  std::string temporary = file.string() + ".XXXXXX";
  const Fd out(mkostemp(temporary.data(), O_CLOEXEC));
  if (!out) return false;
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  const bool written = WriteAll(out.get(), data) && fsync(out.get()) == 0 &&
                       rename(temporary.c_str(), file.c_str()) == 0;
  if (!written) {
    unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const Fd folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.get());
  return true;
}

}  // namespace

std::optional<std::filesystem::path> EventStore::DefaultFile() {
  auto home = ConfigHome();
  if (!home) return std::nullopt;
  return *home / "Fennick" / "Quillow Pro" / kFileName;
}

EventStore::EventStore(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::vector<EventRegistration>> EventStore::Load() const {
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    std::error_code error;
    // A missing file is an empty store. One that exists but won't open is a failure, so that
    // Update doesn't take it for empty and overwrite it.
    if (!std::filesystem::exists(file_, error) && !error) return std::vector<EventRegistration>{};
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return Parse(text.str());
}

EventStore::UpdateResult EventStore::Update(
    const std::function<bool(std::vector<EventRegistration>&)>& change) {
  // Nothing to lock or create for a change that would leave a missing store empty.
  std::error_code error;
  if (!std::filesystem::exists(file_.parent_path(), error) && !error) {
    // This is a trial on a throwaway list: if it returns true, its edits are dropped and change
    // runs again on the loaded list, so change must bear being called twice.
    std::vector<EventRegistration> none;
    if (!change(none)) return UpdateResult::Unchanged;
  }
  if (!MakePrivateFolders(file_.parent_path())) return UpdateResult::Failed;
  // A link planted at the lock name is never followed.
  const Fd lock(open((file_.parent_path() / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock) return UpdateResult::Failed;
  // The lock has a file of its own because the rename replaces the data file, and a lock on that
  // would stay with the old one. It is held until the descriptor closes on return.
  while (flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return UpdateResult::Failed;
  }
  // Loading only once the lock is held keeps two updaters from overwriting each other's changes.
  auto registrations = Load();
  if (!registrations) return UpdateResult::Failed;
  if (!change(*registrations)) return UpdateResult::Unchanged;
  return WriteAtomically(file_, Format(*registrations)) ? UpdateResult::Written : UpdateResult::Failed;
}

}  // namespace wia
