#include "glyphkit/EngineThreads.h"

#include <omp.h>

namespace glyphkit {

void UseOneEngineThread()
{
    // A setting of the calling thread: no parallel region it enters gets a team.
    omp_set_max_active_levels(0);
}

}  // namespace glyphkit
