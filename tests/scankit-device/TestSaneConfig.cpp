// Run by hand, a test binary must still never read the system's SANE
// configuration (it starts network discovery): default to the project's. The
// tests' own backend is found by SANE's dll backend on LD_LIBRARY_PATH.
// Scanner helpers the tests start under AddressSanitizer check no leaks at
// exit: SANE's test backend loses its reader's buffer when a page is
// cancelled, and is unloaded by then, so the report could not even name it.
// The test process's own options were read before this runs.
#include <cstdlib>
#include <string>

namespace {

bool PrepareSaneEnvironment() {
  setenv("SANE_CONFIG_DIR", QUILLOW_TEST_SANE_CONFIG_DIR, 0);
  std::string sanitizer = "detect_leaks=0";
  if (const char* old = std::getenv("ASAN_OPTIONS"); old && *old) sanitizer = std::string(old) + ":" + sanitizer;
  setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
  std::string path = QUILLOW_TEST_BACKEND_DIR;
  if (const char* old = std::getenv("LD_LIBRARY_PATH"); old && *old) path += std::string(":") + old;
  return setenv("LD_LIBRARY_PATH", path.c_str(), 1) == 0;
}

const bool kPrepared = PrepareSaneEnvironment();

}  // namespace
