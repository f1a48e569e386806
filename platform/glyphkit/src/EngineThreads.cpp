#include "glyphkit/EngineThreads.h"

#include <omp.h>

namespace glyphkit {

void UseOneEngineThread()
{
    // No parallel region entered after this gets a team of threads (the OpenMP
    // runtime may keep the setting per thread or for the whole program; the
    // program wants it everywhere).
    omp_set_max_active_levels(0);
}

}  // namespace glyphkit
