#pragma once

namespace uikit {

// The network's and the toolkit's resets, then the kit's: atlases, fonts and the separator, the text hooks, the
// kit's resources and event system, the translation table and service, the culture, the time zone and the clock
// of the text helpers.
void ResetProcessState();

}  // namespace uikit
