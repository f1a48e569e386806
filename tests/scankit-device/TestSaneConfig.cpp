// Run by hand, a test binary must still never read the system's SANE
// configuration (it starts network discovery): default to the project's. The
// tests' own backend is found by SANE's dll backend on LD_LIBRARY_PATH.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

// SANE's test backend can lose its reader's buffer when a page is cancelled
// as its reader thread ends. The backend is kept loaded so the leak checker
// can name it, and that library's leaks are not ours to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsane-test.so\n"; }

namespace {

bool PrepareSaneEnvironment() {
  setenv("SANE_CONFIG_DIR", QUILLOW_TEST_SANE_CONFIG_DIR, 0);
  std::string path = QUILLOW_TEST_BACKEND_DIR;
  if (const char* old = std::getenv("LD_LIBRARY_PATH"); old && *old) path += std::string(":") + old;
  return setenv("LD_LIBRARY_PATH", path.c_str(), 1) == 0;
}

const bool kPrepared = PrepareSaneEnvironment();
void* const kTestBackendKept = dlopen(QUILLOW_TEST_SANE_BACKEND_DIR "/libsane-test.so.1", RTLD_LAZY | RTLD_NODELETE);

}  // namespace
