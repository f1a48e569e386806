#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wia {

// One program registered for one event. An empty device identifier means every device.
struct EventRegistration {
  std::string eventId;
  std::string deviceId;
  std::string commandLine;
  std::string name;
  std::string description;
  std::string icon;

  bool operator==(const EventRegistration&) const = default;
};

// The current user's registrations, kept in a file of their own beside the settings store:
// $XDG_CONFIG_HOME/Fennick/Quillow Pro/wia-events.tsv (XDG_CONFIG_HOME defaults to ~/.config).
//
// File format: the first line is "# quillow wia events 1"; every further line is one
// registration, in the order they were made, with the six fields of EventRegistration in
// their order, separated by tabs. Inside a field, backslash, tab, line feed and carriage
// return are written as \\, \t, \n and \r, other control bytes as \xHH; every other byte
// is kept as it is (paths are carried as bytes, UTF-8 in practice).
//
// Writers take an exclusive lock on wia-events.lock in the same folder, so registrations
// from several threads or processes at once are all kept, and replace the file atomically
// (temporary file, fsync, rename), so readers need no lock.
class EventStore {
 public:
  // The current user's store file; nullopt when no configuration folder can be found.
  static std::optional<std::filesystem::path> DefaultFile();

  explicit EventStore(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  // Every registration; a missing file holds none. nullopt when the file cannot be read or
  // is not in the format above (it is then left alone, never overwritten).
  std::optional<std::vector<EventRegistration>> Load() const;

  enum class UpdateResult { Unchanged, Written, Failed };

  // Under the lock: loads the registrations, lets change edit them and, when change reports
  // that it changed something, writes them back. change may be called more than once and
  // should do nothing but edit the list it is given.
  UpdateResult Update(const std::function<bool(std::vector<EventRegistration>&)>& change);

 private:
  std::filesystem::path file_;
};

}  // namespace wia
