#include "ui/paint/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct Crossing {
    float x;
    int winding;
};

void AddQuad(Mesh& out, float x0, float y0, float x1, float y1, Color c) {
    int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({{x0, y0}, c, {}});
    out.vertices.push_back({{x1, y0}, c, {}});
    out.vertices.push_back({{x1, y1}, c, {}});
    out.vertices.push_back({{x0, y1}, c, {}});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

}  // namespace

void Rasterizer::Fill(const std::vector<std::vector<Vec2>>& polygons, FillRule rule, Color color, Mesh& out) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& poly : polygons)
        for (const Vec2& p : poly) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    if (!(minX < maxX) || !(minY < maxY)) return;
    // Bound the work: shapes far larger than any screen are not drawn.
    if (maxX - minX > 8192 || maxY - minY > 8192) return;
    const int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
    const int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
    const int width = x1 - x0;
    constexpr int kSub = 4;
    std::vector<float> coverage(static_cast<size_t>(width) + 1);
    std::vector<Crossing> crossings;

    for (int y = y0; y < y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSub;
            crossings.clear();
            for (const auto& poly : polygons) {
                const size_t n = poly.size();
                for (size_t i = 0; i < n; ++i) {
                    Vec2 a = poly[i], b = poly[(i + 1) % n];
                    if (a.y == b.y) continue;
                    int w = b.y > a.y ? 1 : -1;
                    if (a.y > b.y) std::swap(a, b);
                    if (sy < a.y || sy >= b.y) continue;
                    float t = (sy - a.y) / (b.y - a.y);
                    crossings.push_back({a.x + t * (b.x - a.x), w});
                }
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!inside) continue;
                float xa = crossings[i].x - static_cast<float>(x0), xb = crossings[i + 1].x - static_cast<float>(x0);
                if (xb <= xa) continue;
                any = true;
                int pa = std::max(0, static_cast<int>(std::floor(xa)));
                int pb = std::min(width - 1, static_cast<int>(std::floor(xb)));
                for (int px = pa; px <= pb; ++px) {
                    float overlap = std::min(static_cast<float>(px + 1), xb) - std::max(static_cast<float>(px), xa);
                    if (overlap > 0) coverage[px] += overlap / kSub;
                }
            }
        }
        if (!any) continue;
        // Runs of equal (quantised) coverage become one quad each.
        int px = 0;
        while (px < width) {
            int q = static_cast<int>(std::lround(std::min(coverage[px], 1.0f) * 32));
            int start = px;
            while (px < width && static_cast<int>(std::lround(std::min(coverage[px], 1.0f) * 32)) == q) ++px;
            if (q == 0) continue;
            Color c = color;
            c.a *= static_cast<float>(q) / 32.0f;
            AddQuad(out, static_cast<float>(x0 + start), static_cast<float>(y), static_cast<float>(x0 + px),
                    static_cast<float>(y + 1), c);
        }
    }
}

}  // namespace ui
