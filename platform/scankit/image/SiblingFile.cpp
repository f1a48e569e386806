#include "SiblingFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "ImageErrorState.h"

namespace scankit {

std::string CreateSiblingFile(const std::string& target) {
  const std::filesystem::path path(target);
  std::string sibling = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(sibling.data());
  if (fd < 0) {
    SetImageError("Cannot create a file in the folder of " + target);
    return {};
  }
  ::close(fd);
  return sibling;
}

bool MoveOverTarget(const std::string& sibling, const std::string& target) {
  std::error_code error;
  // mkstemp made it private: a replaced file keeps its permissions, a new
  // one is as readable as any other.
  const auto existing = std::filesystem::status(target, error);
  const auto perms = !error && std::filesystem::is_regular_file(existing) ? existing.permissions() : std::filesystem::perms(0644);
  std::filesystem::permissions(sibling, perms, error);
  std::filesystem::rename(sibling, target, error);
  if (!error) return true;
  DiscardSiblingFile(sibling);
  SetImageError("Cannot replace " + target + ": " + error.message());
  return false;
}

void DiscardSiblingFile(const std::string& sibling) { std::remove(sibling.c_str()); }

}  // namespace scankit
