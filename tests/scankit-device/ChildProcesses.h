#pragma once
// This test process's children as /proc lists them: the kit's scanner
// helper while it runs, and a zombie if one was left unreaped.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scankit {

// One state letter per child ('Z' = zombie).
inline std::vector<char> ChildStates() {
  std::vector<char> states;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == ::getpid()) states.push_back(state);
  }
  return states;
}

}  // namespace scankit
