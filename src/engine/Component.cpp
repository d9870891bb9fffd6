#include "engine/Component.h"

#include "engine/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->transform; }
Scene& Component::GetScene() const { return owner->GetScene(); }
const Time& Component::GetTime() const { return owner->GetScene().time; }
const std::string& Component::Name() const { return owner->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Scene& scene = GetScene();
    if (!scene.Loaded() || !owner->ActiveInHierarchy() || destroyed) return;
    if (value)
        scene.Enable(this);
    else
        scene.Disable(this);
}

RoutineScheduler::Id Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return 0;  // an inactive component cannot own a running routine
    return GetScene().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineScheduler::Id id) { GetScene().routines.Stop(id); }
void Component::StopAllRoutines() { GetScene().routines.StopAll(this); }

}  // namespace engine
