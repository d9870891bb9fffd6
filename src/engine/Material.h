#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// How a drawing is combined with what is already on screen (SDL's blend modes).
enum class BlendMode { Alpha, Additive, Multiply, None };

// The few shader properties the client sets, applied by the SDL renderer: "_Color" tints what the renderer
// draws (multiplied with the renderer's own colour), the blend mode picks SDL's blending, and any other float
// or colour property is kept for the component that draws with it (e.g. "_Radius" of a radial fill).
class Material {
public:
    static constexpr std::string_view kColor = "_Color";

    explicit Material(std::string name = "Default") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    BlendMode blendMode = BlendMode::Alpha;

    void SetColor(std::string_view property, Color c) { colors[std::string(property)] = c; }
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float f) { floats[std::string(property)] = f; }
    float GetFloat(std::string_view property) const;
    // Four-float vector properties ("_PlayerWorldPosition"), zero when unset.
    void SetVector(std::string_view property, Vec4 v) { vectors[std::string(property)] = v; }
    Vec4 GetVector(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // "_Color", white when unset.
    Color Tint() const { return GetColor(kColor); }

private:
    std::string name;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> vectors;
};

// SDL's SDL_BlendMode value of a blend mode (kept as int so this header needs no SDL).
int ToSdlBlendModeValue(BlendMode m);

}  // namespace engine
