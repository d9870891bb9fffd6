#pragma once

namespace engine {

// Puts the engine's process-wide state back as it is at start: the log sink, the project's input actions, the
// current settings store and the audio clips. Each library above has its own reset, which also resets the
// libraries below it; test programs run the top one they link before and after every test. Pure caches of
// immutable resources (fonts, resampled sprites) are kept.
void ResetProcessState();

}  // namespace engine
