#pragma once

namespace world {

// The scene's reset, then the world's statics: the account record, the profile event, the schema field tables
// and read tracing, the treasure table, and every handler of the events the session and the map set-up raise.
void ResetProcessState();

}  // namespace world
