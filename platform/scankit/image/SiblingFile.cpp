#include "scankit/SiblingFile.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "ImageErrorState.h"

namespace scankit {
namespace {

constexpr char kPrefix[] = ".quillow-";
constexpr char kPattern[] = ".quillow-??????.part*";
// Longer extensions are not kept: the name must stay short.
constexpr size_t kMaxKeptExtension = 8;

// The umask cannot be read without changing it, except from /proc.
mode_t ReadUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  static std::mutex lock;
  std::lock_guard guard(lock);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// How many unfinished files each folder holds, and who records the folders.
struct UnfinishedFolders {
  std::mutex lock;
  std::map<std::string, int> files;
  std::shared_ptr<UnfinishedFolderRecord> record;
};

UnfinishedFolders& Unfinished() {
  static UnfinishedFolders unfinished;
  return unfinished;
}

std::string FolderOf(const std::string& file) {
  std::error_code error;
  return std::filesystem::absolute(file, error).lexically_normal().parent_path().string();
}

// Before a temporary file is made in the folder: recorded first, so a kill
// right after the file is made still finds it.
void BeginFileIn(const std::string& folder) {
  UnfinishedFolders& unfinished = Unfinished();
  std::lock_guard guard(unfinished.lock);
  if (unfinished.files[folder]++ == 0 && unfinished.record) unfinished.record->Add(folder);
}

// After a temporary file has been renamed or removed.
void EndFileIn(const std::string& folder) {
  UnfinishedFolders& unfinished = Unfinished();
  std::lock_guard guard(unfinished.lock);
  const auto entry = unfinished.files.find(folder);
  if (entry == unfinished.files.end() || --entry->second > 0) return;
  unfinished.files.erase(entry);
  if (unfinished.record) unfinished.record->Remove(folder);
}

}  // namespace

void SetUnfinishedFolderRecord(std::shared_ptr<UnfinishedFolderRecord> record) {
  UnfinishedFolders& unfinished = Unfinished();
  std::lock_guard guard(unfinished.lock);
  unfinished.record = std::move(record);
}

UnfinishedFolderHold::UnfinishedFolderHold(const std::string& target) : folder_(FolderOf(target)) {
  BeginFileIn(folder_);
}

UnfinishedFolderHold::~UnfinishedFolderHold() { EndFileIn(folder_); }

mode_t NewFilePermissions() { return 0666 & ~ReadUmask(); }

std::string CreateSiblingFile(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string extension = path.extension().string();
  const std::string suffix = ".part" + (extension.size() <= kMaxKeptExtension ? extension : std::string());
  std::string sibling = (path.parent_path() / (kPrefix + std::string("XXXXXX") + suffix)).string();
  const std::string folder = FolderOf(sibling);
  BeginFileIn(folder);
  const int fd = mkstemps(sibling.data(), static_cast<int>(suffix.size()));
  if (fd < 0) {
    EndFileIn(folder);
    SetImageError("Cannot create a file in the folder of " + target);
    return {};
  }
  ::close(fd);
  return sibling;
}

bool MoveOverTarget(const std::string& sibling, const std::string& target) {
  std::error_code error;
  // mkstemps made it private: a replaced file keeps its permissions, a new
  // one gets what the user's umask allows.
  const auto existing = std::filesystem::symlink_status(target, error);
  const auto perms = !error && std::filesystem::is_regular_file(existing)
                         ? existing.permissions()
                         : static_cast<std::filesystem::perms>(NewFilePermissions());
  std::filesystem::permissions(sibling, perms, error);
  std::filesystem::rename(sibling, target, error);
  if (!error) {
    EndFileIn(FolderOf(sibling));
    return true;
  }
  DiscardSiblingFile(sibling);
  SetImageError("Cannot replace " + target + ": " + error.message());
  return false;
}

void DiscardSiblingFile(const std::string& sibling) {
  std::remove(sibling.c_str());
  EndFileIn(FolderOf(sibling));
}

void RemoveLeftoverSiblingFiles(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    struct stat info {};
    if (fnmatch(kPattern, name.c_str(), FNM_PERIOD) != 0 || ::lstat(entry.path().c_str(), &info) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlink(entry.path().c_str());
  }
}

}  // namespace scankit
