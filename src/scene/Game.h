#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace scene {

// The scene's bootstrap: frame settings when it wakes, the orientation event, and the in-world cursor
// pointer shown instead of the system cursor over ships and treasures.
class Game : public engine::Component {
public:
    static inline engine::Event<bool> orientationChanged;  // true = portrait

    engine::SceneObject* cursorPointer = nullptr;           // set in the scene

    static inline bool isPortraitState = false;
    static inline engine::Handle<engine::SceneObject> cursorPointerInstance;

    static engine::Event<bool>::Id SubscribeOrientationChanged(std::function<void(bool)> listener);
    static void UnsubscribeOrientationChanged(engine::Event<bool>::Id id);

    // The screen shape of the running scene (the one whose Game woke last).
    static bool IsPortrait();
    static bool IsLandscape();

    static void ShowCursorPointer();
    static void HideCursorPointer();
    void InitCursorPointer();
    void UpdateCursorPointer();

    // The bootstrap wakes first: the frame settings and the input actions are in place for everyone else.
    int ExecutionOrder() const override { return -1000; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr double kFixedStep = 0.016;
    static constexpr int kTargetFrameRate = 60;

private:
    static void PlaceAtPointer(engine::SceneObject& pointer);
};

}  // namespace scene
