#include "ui/ProcessState.h"

#include "engine/ProcessState.h"
#include "ui/UIDocument.h"
#include "ui/text/FontLibrary.h"

namespace ui {

void ResetProcessState() {
    engine::ResetProcessState();
    UIDocument::SetHost(nullptr, nullptr);
    FontLibrary::SetResolver(nullptr);
}

}  // namespace ui
