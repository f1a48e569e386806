// Test program started by fired events: writes its arguments (NUL-separated) to
// $WIA_TEST_RECORD_DIR/<pid>.args, through a temporary name so readers never see half a record.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const char* dir = std::getenv("WIA_TEST_RECORD_DIR");
  if (dir == nullptr) return 1;
  const std::string record = std::string(dir) + "/" + std::to_string(getpid()) + ".args";
  {
    std::ofstream out(record + ".tmp", std::ios::binary);
    for (int i = 0; i < argc; ++i) out << argv[i] << '\0';
    if (!out) return 1;
  }
  return std::rename((record + ".tmp").c_str(), record.c_str()) == 0 ? 0 : 1;
}
