#include "ui/ProcessState.h"

#include "engine/ProcessState.h"
#include "ui/EventSystem.h"
#include "ui/UIDocument.h"
#include "ui/text/FontLibrary.h"

namespace ui {

void ResetProcessState() {
    engine::ResetProcessState();
    UIDocument::SetHost(nullptr, nullptr);
    EventSystem::ResetState();
    FontLibrary::SetResolver(nullptr);
}

}  // namespace ui
