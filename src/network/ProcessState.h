#pragma once

namespace network {

// The platform's reset, then the network's: the build's server endpoints, the request helper's options, the
// performance counters and the decoder's read tracing.
void ResetProcessState();

}  // namespace network
