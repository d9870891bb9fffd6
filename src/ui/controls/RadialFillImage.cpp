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
    const float start = kTwelveOClock - 360.0f * f;

    SDL_Texture* texture = GetImage() ? GetImage()->TextureFor(ctx.Renderer()) : nullptr;
    int tw = 0, th = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        // the tint alone: the vector painter's smooth edge
        Mesh mesh;
        Painter2D painter(mesh);
        painter.fillColor = Tint();
        painter.BeginPath();
        if (f < 1) painter.MoveTo(c);
        painter.Arc(c, r, f < 1 ? start : 0, f < 1 ? kTwelveOClock : 360);
        painter.ClosePath();
        painter.Fill();
        ctx.DrawMesh(mesh);
        return;
    }
    // the image: a fan of triangles over the circle's square, uv following the position
    const SDL_FRect region = GetImage()->Region();
    auto vertex = [&](Vec2 p) {
        Vec2 t{(p.x - (c.x - r)) / (2 * r), (p.y - (c.y - r)) / (2 * r)};
        return Vertex{p, Tint(), {(region.x + t.x * region.w) / tw, (region.y + t.y * region.h) / th}};
    };
    const int segments = std::clamp(static_cast<int>(std::ceil(96.0f * f)), 2, 96);
    Mesh mesh;
    mesh.vertices.push_back(vertex(c));
    for (int i = 0; i <= segments; ++i) {
        float a = (start + 360.0f * f * static_cast<float>(i) / segments) * 0.017453292f;
        mesh.vertices.push_back(vertex({c.x + r * std::cos(a), c.y + r * std::sin(a)}));
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    ctx.DrawMesh(mesh, texture);
}

}  // namespace ui
