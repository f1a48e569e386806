// Run by hand, a test binary must still never read the system's SANE
// configuration (it starts network discovery): default to the project's.
#include <cstdlib>

namespace {
const bool kSaneConfigSet = setenv("SANE_CONFIG_DIR", QUILLOW_TEST_SANE_CONFIG_DIR, 0) == 0;
}  // namespace
