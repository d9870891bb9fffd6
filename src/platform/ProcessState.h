#pragma once

namespace platform {

// The engine's reset, then the options of the shared HTTP client back to their defaults and no credential
// store or browser set. The I/O thread and the HTTP library's global set-up live for the whole process.
void ResetProcessState();

}  // namespace platform
