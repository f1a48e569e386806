#pragma once
// Files are written under a temporary name beside their target and renamed
// once complete, so a failed write never leaves a broken file or destroys
// the file it was to replace.
//
// The temporary name is hidden, of fixed length whatever the target's name
// (so a name near the file system's limit still works), and keeps the
// target's extension for writers that choose the format by it:
// ".quillow-XXXXXX.part.jpg".
#include <memory>
#include <string>
#include <sys/types.h>

namespace scankit {

// Creates an empty temporary file in the target's folder; empty on failure
// (with the thread's error set).
std::string CreateSiblingFile(const std::string& target);
// Renames the finished file over the target; removes it on failure. A
// replaced file keeps its permissions; a new one gets those of any file the
// user creates (0666 less the umask). A link at the target is replaced, not
// followed.
bool MoveOverTarget(const std::string& sibling, const std::string& target);
// Removes an unfinished file.
void DiscardSiblingFile(const std::string& sibling);

// Removes the temporary files of this user that a killed writer left in
// `folder`. Call only when no writer of this user works in it.
void RemoveLeftoverSiblingFiles(const std::string& folder);

// Told which folders hold unfinished temporary files: before the first one
// of a folder is made, and once the last one there is gone. A record kept
// this way outlives a killed process, so its next start knows where to
// clean. Calls come one at a time, from any thread.
class UnfinishedFolderRecord {
 public:
  virtual ~UnfinishedFolderRecord() = default;
  virtual void Add(const std::string& folder) = 0;
  virtual void Remove(const std::string& folder) = 0;
};
// Installs the record; none tells nobody.
void SetUnfinishedFolderRecord(std::shared_ptr<UnfinishedFolderRecord> record);

// Keeps the folder of `target` on record while it lives, as if a temporary
// file were there: a run of writes into one folder (a scan's pages) is then
// recorded once, not twice a file.
class UnfinishedFolderHold {
 public:
  explicit UnfinishedFolderHold(const std::string& target);
  ~UnfinishedFolderHold();
  UnfinishedFolderHold(const UnfinishedFolderHold&) = delete;
  UnfinishedFolderHold& operator=(const UnfinishedFolderHold&) = delete;

 private:
  std::string folder_;
};

// 0666 less the process's umask.
mode_t NewFilePermissions();

}  // namespace scankit
