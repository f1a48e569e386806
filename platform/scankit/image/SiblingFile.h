#pragma once
// Files are written under a temporary name beside their target and renamed
// once complete, so a failed write never leaves a broken file or destroys
// the file it was to replace.
#include <string>

namespace scankit {

// Creates an empty temporary file in the target's folder; empty on failure
// (with the thread's error set).
std::string CreateSiblingFile(const std::string& target);
// Renames the finished file over the target; removes it on failure.
bool MoveOverTarget(const std::string& sibling, const std::string& target);
// Removes an unfinished file.
void DiscardSiblingFile(const std::string& sibling);

}  // namespace scankit
