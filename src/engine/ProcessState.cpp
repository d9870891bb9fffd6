#include "engine/ProcessState.h"

#include "engine/AudioClip.h"
#include "engine/InputActions.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace engine {

void ResetProcessState() {
    Log::SetSink(nullptr);
    InputActions::Current().Detach();
    InputActions::Current().Clear();
    SettingsStore::ResetCurrent();
    AudioClip::ClearCache();
}

}  // namespace engine
