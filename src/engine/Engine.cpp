#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Overlay.h"
#include "engine/SettingsStore.h"

namespace engine {

Engine::Engine(Clock& c, EngineOptions o)
    : resources(o.assetsDir), clock(c), options(std::move(o)) {
    scene.resources = &resources;
    scene.input = &input;
    scene.clock = &clock;
    scene.app.version = TDR_VERSION;
    scene.app.screenWidth = options.renderer.width;
    scene.app.screenHeight = options.renderer.height;
}

Engine::~Engine() {
    if (!quitDone && scene.Loaded()) FinishQuit();
    // The scene goes first: its teardown still reaches the overlay list, the renderer and the resources.
    scene.DestroyAll();
}

bool Engine::Init() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    if (options.render && !renderer.Init(options.renderer)) return false;
    if (renderer.Ready()) {
        Log::Info("Renderer: " + renderer.Choice());
        scene.app.screenWidth = renderer.Width();
        scene.app.screenHeight = renderer.Height();
    }
    return true;
}

void Engine::AddOverlay(Overlay* overlay) {
    if (std::find(overlays.begin(), overlays.end(), overlay) == overlays.end()) overlays.push_back(overlay);
}

void Engine::RemoveOverlay(Overlay* overlay) { std::erase(overlays, overlay); }

void Engine::PollEvents() {
    input.BeginFrame();
    if (!sdlStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) scene.app.Quit();
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) scene.SetFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) scene.SetFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer.RefreshSize();
                scene.app.screenWidth = renderer.Width();
                scene.app.screenHeight = renderer.Height();
            }
        }
        // the topmost overlay that uses an event keeps it from the world
        std::vector<Overlay*> sorted = overlays;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](Overlay* a, Overlay* b) { return a->OverlaySortOrder() > b->OverlaySortOrder(); });
        bool used = false;
        for (Overlay* o : sorted)
            if (o->HandleEvent(e)) {
                used = true;
                break;
            }
        if (!used) input.Feed(e);
    }
}

// Components set the frame settings on the application; the window follows once per frame.
void Engine::ApplyAppSettings() {
    if (!renderer.Ready() || renderer.Headless()) return;
    int vsync = scene.app.vSyncCount > 0 ? 1 : 0;
    if (vsync != appliedVsync) {
        renderer.SetVsync(vsync != 0);
        appliedVsync = vsync;
    }
    int cursor = scene.app.cursorVisible ? 1 : 0;
    if (cursor != appliedCursor) {
        SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
        appliedCursor = cursor;
    }
}

void Engine::Draw() {
    if (!renderer.Ready()) return;
    drawer.Draw(scene, renderer);
    std::vector<Overlay*> sorted = overlays;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Overlay* a, Overlay* b) { return a->OverlaySortOrder() < b->OverlaySortOrder(); });
    for (Overlay* o : sorted) o->DrawOverlay(renderer.Sdl(), renderer.Width(), renderer.Height());
    if (!screenshotFile.empty()) {
        screenshotOk = renderer.SaveScreenshot(screenshotFile);
        screenshotFile.clear();
    }
    renderer.Present();
}

bool Engine::Step() {
    if (quitDone) return false;
    double now = clock.Now();
    double dt = lastFrame < 0 ? 0.0 : now - lastFrame;
    lastFrame = now;
    PollEvents();
    scene.RunFrame(dt);
    if (scene.settings) scene.settings->Update(now);
    ApplyAppSettings();
    Draw();
    if (scene.app.quitRequested) {
        FinishQuit();
        return false;
    }
    // pace to the target frame rate when vsync does not: each frame is due one period after the previous one
    // was due, so what a sleep oversleeps comes off the next wait instead of adding up
    const int target = scene.app.targetFrameRate;
    if (target > 0 && scene.app.vSyncCount == 0) {
        const double period = 1.0 / target;
        const double after = clock.Now();
        nextFrameDue = nextFrameDue < 0 ? lastFrame + period : nextFrameDue + period;
        // far behind (a slow frame, a stall): start the schedule afresh rather than rush the frames after it
        if (nextFrameDue < after - period) nextFrameDue = after;
        if (nextFrameDue > after) clock.SleepFor(nextFrameDue - after);
    } else {
        nextFrameDue = -1;
    }
    return true;
}

void Engine::Run(long long maxFrames) {
    for (long long n = 0; maxFrames <= 0 || n < maxFrames; ++n)
        if (!Step()) return;
    FinishQuit();
}

void Engine::FinishQuit() {
    if (quitDone) return;
    quitDone = true;
    scene.Quit();
    // what the quit handlers and the last frames changed reaches the disk before the process ends
    if (scene.settings) scene.settings->Save();
}

}  // namespace engine
