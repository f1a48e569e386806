#include "glyphkit/EngineThreads.h"

#include <stdlib.h>
#include <unistd.h>

namespace glyphkit {

void RestartWithOneEngineThread(char** argv)
{
    if (getenv("OMP_THREAD_LIMIT"))
        return;
    setenv("OMP_THREAD_LIMIT", "1", 1);
    execv("/proc/self/exe", argv);
}

}  // namespace glyphkit
