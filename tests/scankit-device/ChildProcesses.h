#pragma once
// This test process's children as /proc lists them: the kit's scanner
// helper while it runs, and a zombie if one was left unreaped.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scankit {

struct ChildProcess {
  pid_t pid = 0;
  char state = 0;  // 'Z' = zombie, 'T' = stopped
};

inline std::vector<ChildProcess> Children() {
  std::vector<ChildProcess> children;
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
    if (fields >> state >> parent && parent == ::getpid())
      children.push_back({pid_t(std::stoi(entry.path().filename().string())), state});
  }
  return children;
}

// One state letter per child.
inline std::vector<char> ChildStates() {
  std::vector<char> states;
  for (const ChildProcess& child : Children()) states.push_back(child.state);
  return states;
}

}  // namespace scankit
