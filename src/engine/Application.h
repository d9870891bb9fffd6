#pragma once
#include <string>

namespace engine {

// What a component may ask of the running application: identity, frame settings, screen, focus and quit.
struct Application {
    std::string version;   // the project's version
    std::string platform;  // e.g. "Linux"
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool runInBackground = false;
    bool focused = true;
    bool quitRequested = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool cursorVisible = true;

    void Quit() { quitRequested = true; }
};

}  // namespace engine
