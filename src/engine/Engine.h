#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneDrawer.h"

namespace engine {

class Overlay;

struct EngineOptions {
    RendererOptions renderer;
    std::string assetsDir = "assets";
    bool render = true;  // false: no video at all (pure simulation)
};

// The frame loop: input, the fixed steps due, update, late update, drawing, pacing to the target frame rate.
class Engine {
public:
    Engine(Clock& clock, EngineOptions options);
    ~Engine();

    bool Init();
    // One frame; false once the application asked to quit (the quit callbacks have then run).
    bool Step();
    // Runs until quit, or for at most maxFrames frames when it is positive (then quits as the app would).
    void Run(long long maxFrames = 0);
    void RequestQuit() { scene.app.Quit(); }

    // The next drawn frame is saved as a PNG before it is shown.
    void RequestScreenshot(std::string file) { screenshotFile = std::move(file); }
    bool LastScreenshotOk() const { return screenshotOk; }

    void AddOverlay(Overlay* overlay);
    void RemoveOverlay(Overlay* overlay);

    Scene scene;
    Input input;
    Resources resources;
    Renderer renderer;
    SceneDrawer drawer;

private:
    void PollEvents();
    void ApplyAppSettings();
    void Draw();
    void FinishQuit();

    Clock& clock;
    EngineOptions options;
    std::vector<Overlay*> overlays;
    double lastFrame = -1;
    double nextFrameDue = -1;  // when the next frame starts under pacing; -1 while not pacing
    bool quitDone = false;
    bool screenshotOk = false;
    int appliedVsync = -1;
    int appliedCursor = -1;
    std::string screenshotFile;
    bool sdlStarted = false;
};

}  // namespace engine
