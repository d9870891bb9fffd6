#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
class Resources;

// What a drawing component gets: the SDL renderer and the camera's mapping of world to screen pixels.
struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    // The frame's own pixels when the renderer draws in software, else none. A drawing that writes them
    // directly flushes the renderer's queue first (SDL_RenderFlush), so what was drawn before it is there.
    SDL_Surface* frame = nullptr;
    const Camera* camera = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
    float pixelsPerWorldUnit = 1;
    Vec2 cameraPosition;
    Vec2 WorldToScreen(Vec2 world) const {
        return {(world.x - cameraPosition.x) * pixelsPerWorldUnit + screenWidth * 0.5f,
                screenHeight * 0.5f - (world.y - cameraPosition.y) * pixelsPerWorldUnit};
    }
};

// A component that draws in the world. Sorted by sorting layer, then order in layer, with sorting groups
// (SortingGroup) placing their whole subtree as one; ties keep creation order.
class Renderable : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual void Draw(const RenderContext& ctx) = 0;
};

// Makes every renderer below it sort as one unit at the group's layer and order.
class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
