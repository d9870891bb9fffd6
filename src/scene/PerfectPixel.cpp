#include "scene/PerfectPixel.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace scene {

void PerfectPixel::LateUpdate() {
    engine::SpriteRenderer* sr = rounding.Get();
    engine::Camera* cam = GetScene().MainCamera();
    if (!sr || !cam || !sr->GetSprite() || cam->orthographicSize <= 0) return;
    float c = static_cast<float>(GetScene().app.screenHeight) / (2 * cam->orthographicSize);
    float halfHeight = sr->GetSprite()->WorldSize().y * std::abs(sr->GetTransform().LossyScale().y) * 0.5f;
    float height = std::nearbyint(halfHeight * 2 * c);  // half to even under the default rounding mode
    engine::Log::Info(fmt::format("{}/{}", height, c));
    engine::Log::Info(fmt::format("{}", height / c));
}

}  // namespace scene
