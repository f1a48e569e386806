#pragma once
// The kit's log: one appending text file shared by every thread.
#include <string>
#include <string_view>

namespace scankit {

// Names the log file (UTF-8 path). Lines are appended; the file is created
// when the first line is written.
void SetLogFile(const std::string& path);
// Logging is off until it is enabled.
void EnableLog(bool enabled);
// Appends the line and a line feed when logging is on and a file is named.
// Safe from any thread; lines are never interleaved.
void WriteLog(std::string_view line);

}  // namespace scankit
