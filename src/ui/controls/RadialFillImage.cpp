#include "ui/controls/RadialFillImage.h"

#include <algorithm>
#include <cmath>

#include "ui/Painter2D.h"
#include "ui/paint/PaintContext.h"

namespace ui {

namespace {
constexpr float kTwelveOClock = 270.0f;  // degrees clockwise on screen from the +x axis
}

RadialFillImage::RadialFillImage() : material(std::make_shared<engine::Material>("Radial fill")) {
    material->SetFloat(kRadius, 0.5f);
}

void RadialFillImage::SetMaterial(std::shared_ptr<engine::Material> m) {
    if (!m || m == material) return;
    material = std::move(m);
    MarkDirtyRepaint();
}

float RadialFillImage::Fraction() const {
    float radius = material->GetFloat(kRadius);
    if (!std::isfinite(radius)) return 0;
    return std::clamp(radius * 2.0f, 0.0f, 1.0f);
}

void RadialFillImage::PaintContent(PaintContext& ctx) {
    const Rect box = ContentRect();
    const float f = Fraction();
    const float r = std::min(box.width, box.height) / 2;
    if (f <= 0 || r <= 0) return;
    const Vec2 c{box.x + box.width / 2, box.y + box.height / 2};

    Mesh mesh;
    Painter2D painter(mesh);
    painter.fillColor = Tint();
    painter.BeginPath();
    if (f >= 1) {
        painter.Arc(c, r, 0, 360);
    } else {
        painter.MoveTo(c);
        painter.Arc(c, r, kTwelveOClock - 360.0f * f, kTwelveOClock);
    }
    painter.ClosePath();
    painter.Fill();

    SDL_Texture* texture = GetImage() ? GetImage()->TextureFor(ctx.Renderer()) : nullptr;
    int tw = 0, th = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
        // the image is stretched over the circle's square: uv follows the position
        const SDL_FRect region = GetImage()->Region();
        for (Vertex& v : mesh.vertices) {
            float u = (v.position.x - (c.x - r)) / (2 * r), w = (v.position.y - (c.y - r)) / (2 * r);
            v.uv = {(region.x + u * region.w) / tw, (region.y + w * region.h) / th};
        }
    } else {
        texture = nullptr;
    }
    ctx.DrawMesh(mesh, texture);
}

}  // namespace ui
