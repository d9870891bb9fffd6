#include "ui/Painter2D.h"

#include <algorithm>
#include <cmath>

#include "ui/paint/Rasterizer.h"

namespace ui {

void Mesh::Append(const Mesh& o) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), o.vertices.begin(), o.vertices.end());
    for (int i : o.indices) indices.push_back(base + i);
}

namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Same orientation for every piece, so the non-zero rule unites them.
void Orient(std::vector<Vec2>& p) {
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
}

std::vector<Vec2> Disc(Vec2 c, float r) {
    int n = std::clamp(static_cast<int>(r * 2.0f), 8, 32);
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

Painter2D::SubPath& Painter2D::Current() {
    if (paths.empty() || paths.back().closed) paths.emplace_back();
    return paths.back();
}

void Painter2D::BeginPath() { paths.clear(); }

void Painter2D::MoveTo(Vec2 p) {
    if (!paths.empty() && !paths.back().closed && paths.back().points.size() <= 1)
        paths.back().points.clear();
    else
        paths.emplace_back();
    paths.back().points.push_back(p);
}

void Painter2D::LineTo(Vec2 p) { Current().points.push_back(p); }

void Painter2D::Arc(Vec2 center, float radius, float startDegrees, float endDegrees, ArcDirection direction) {
    if (!(radius > 0) || radius > 1e5f) return;
    float sweep = endDegrees - startDegrees;
    if (direction == ArcDirection::Clockwise) {
        while (sweep < 0) sweep += 360;
    } else {
        while (sweep > 0) sweep -= 360;
    }
    sweep = std::clamp(sweep, -360.0f, 360.0f);
    int n = std::clamp(static_cast<int>(std::fabs(sweep) / 360.0f * 6.2831853f * radius / 2.0f), 4, 256);
    SubPath& path = Current();
    for (int i = 0; i <= n; ++i) {
        float a = (startDegrees + sweep * static_cast<float>(i) / static_cast<float>(n)) * engine::kDeg2Rad;
        path.points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
}

void Painter2D::ClosePath() {
    if (!paths.empty() && !paths.back().closed) paths.back().closed = true;
}

void Painter2D::Fill(FillRule rule) {
    std::vector<std::vector<Vec2>> polys;
    for (const auto& p : paths)
        if (p.points.size() >= 3) polys.push_back(p.points);
    Rasterizer::Fill(polys, rule, fillColor, out);
}

void Painter2D::Stroke() {
    if (!(lineWidth > 0)) return;
    const float half = lineWidth * 0.5f;
    std::vector<std::vector<Vec2>> pieces;
    for (const auto& p : paths) {
        const size_t n = p.points.size();
        if (n < 2) continue;
        size_t segments = p.closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            Vec2 a = p.points[i], b = p.points[(i + 1) % n];
            Vec2 d = (b - a).Normalized();
            if (d.x == 0 && d.y == 0) continue;
            Vec2 nrm{-d.y * half, d.x * half};
            std::vector<Vec2> quad = {a + nrm, b + nrm, b - nrm, a - nrm};
            Orient(quad);
            pieces.push_back(std::move(quad));
        }
        // Round joins (and caps) close the gaps between segment quads.
        if (lineWidth > 1.5f) {
            for (size_t i = 0; i < n; ++i) {
                if (!p.closed && (i == 0 || i == n - 1)) continue;
                auto disc = Disc(p.points[i], half);
                Orient(disc);
                pieces.push_back(std::move(disc));
            }
        }
    }
    Rasterizer::Fill(pieces, FillRule::NonZero, strokeColor, out);
}

}  // namespace ui
