#pragma once
// The engine parallelises inside each recognition with OpenMP, whose threads
// spin while they wait; with several recognitions at once they starve each
// other. Each engine runs on the thread that calls it, alone.

namespace glyphkit {

// Makes the engine's parallel parts run on the calling thread only; called
// by every function here that runs the engine, before it does.
void UseOneEngineThread();

}  // namespace glyphkit
