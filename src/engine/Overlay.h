#pragma once

union SDL_Event;
struct SDL_Renderer;

namespace engine {

// Something drawn over the world after the scene (UI documents), in ascending sort order, and offered the
// input events first, topmost first. HandleEvent returns true when it used the event.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual int OverlaySortOrder() const { return 0; }
    virtual void DrawOverlay(SDL_Renderer* renderer, int width, int height) = 0;
    virtual bool HandleEvent(const SDL_Event&) { return false; }
};

}  // namespace engine
