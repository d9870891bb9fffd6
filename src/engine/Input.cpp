#include "engine/Input.h"

#include <SDL.h>

namespace engine {

void Input::BeginFrame() {
    pressed.clear();
    released.clear();
    keysPressed.clear();
    wheel = 0;
}

void Input::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: pointer = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}; break;
        case SDL_MOUSEBUTTONDOWN:
            pointer = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            buttons.insert(e.button.button);
            pressed.insert(e.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            buttons.erase(e.button.button);
            released.insert(e.button.button);
            break;
        case SDL_MOUSEWHEEL: wheel += static_cast<float>(e.wheel.y); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) keysPressed.insert(e.key.keysym.sym);
            keys.insert(e.key.keysym.sym);
            break;
        case SDL_KEYUP: keys.erase(e.key.keysym.sym); break;
        default: break;
    }
    // backup the list: a listener may add or remove listeners
    auto copy = listeners;
    for (auto& [id, l] : copy) l(e);
}

int Input::AddListener(Listener listener) {
    listeners.emplace_back(++lastId, std::move(listener));
    return lastId;
}

void Input::RemoveListener(int id) {
    std::erase_if(listeners, [id](auto& p) { return p.first == id; });
}

void Input::InjectPointer(Vec2 position) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(position.x);
    e.motion.y = static_cast<int>(position.y);
    Feed(e);
}

void Input::InjectMouseButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = static_cast<int>(pointer.x);
    e.button.y = static_cast<int>(pointer.y);
    e.button.clicks = 1;
    Feed(e);
}

void Input::InjectKey(int sdlKeycode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sdlKeycode;
    Feed(e);
}

}  // namespace engine
