#pragma once
// The engine parallelises inside each recognition with OpenMP, whose threads
// spin while they wait; with several recognitions at once they starve each
// other. The limit is read once when the process starts, so a program that
// runs several engines starts itself again with the limit set.

namespace glyphkit {

// Call first thing in main: without OMP_THREAD_LIMIT in the environment,
// sets it to 1 and executes the program again with the same arguments (it
// returns only when that fails, or when the limit was already set).
void RestartWithOneEngineThread(char** argv);

}  // namespace glyphkit
