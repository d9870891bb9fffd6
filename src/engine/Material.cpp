#include "engine/Material.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it != colors.end() ? it->second : Color::White();
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats.find(property);
    return it != floats.end() ? it->second : 0.0f;
}

Vec4 Material::GetVector(std::string_view property) const {
    auto it = vectors.find(property);
    return it != vectors.end() ? it->second : Vec4{};
}

bool Material::HasProperty(std::string_view property) const {
    return colors.find(property) != colors.end() || floats.find(property) != floats.end() ||
           vectors.find(property) != vectors.end();
}

}  // namespace engine

#include <SDL.h>

namespace engine {

int ToSdlBlendModeValue(BlendMode m) {
    switch (m) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine
