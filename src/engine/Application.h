#pragma once
#include <string>

namespace engine {

// What a component may ask of the running application: identity, frame settings, screen, focus, its data
// folder and quit.
struct Application {
    std::string version;                    // the project's version
    std::string platform = PlatformName();  // the build's platform name, as the server knows it ("Linux")
    // The folder where the client keeps files across runs (downloads); empty when the app gave none.
    std::string persistentDataPath;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool runInBackground = false;
    bool focused = true;
    bool quitRequested = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool cursorVisible = true;

    void Quit() { quitRequested = true; }

    // The platform name of this build (a build setting).
    static std::string PlatformName();
};

}  // namespace engine
