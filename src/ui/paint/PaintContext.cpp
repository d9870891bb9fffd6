#include "ui/paint/PaintContext.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f)); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Colour channels of an ARGB8888 surface divided by its alpha.
void Unpremultiply(SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            const Uint32 px = row[x];
            const Uint32 a = px >> 24;
            if (a == 0 || a == 255) continue;
            auto channel = [&](int shift) {
                Uint32 c = (px >> shift) & 0xff;
                return std::min<Uint32>(255, (c * 255 + a / 2) / a) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

SDL_BlendMode PremultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

PaintContext::PaintContext(SDL_Renderer* r) : renderer(r) {}

PaintContext::~PaintContext() {
    Flush();
    while (!offscreens.empty()) EndRoundedClip();
    if (renderer) SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Vertex PaintContext::MakeVertex(Vec2 local, Color c, Vec2 uv) const {
    Vec2 p = transform.Apply(local);
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * opacity)};
    v.tex_coord = {uv.x, uv.y};
    return v;
}

void PaintContext::UseTexture(SDL_Texture* t) {
    if (t != batchTexture) {
        Flush();
        batchTexture = t;
    }
}

void PaintContext::Flush() {
    if (!vertices.empty() && renderer) {
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

Rect PaintContext::SnapToPixels(const Rect& r) const {
    if (transform.b != 0 || transform.c != 0 || transform.a == 0 || transform.d == 0) return r;
    const float x0 = std::round(transform.a * r.x + transform.tx);
    const float x1 = std::round(transform.a * (r.x + r.width) + transform.tx);
    const float y0 = std::round(transform.d * r.y + transform.ty);
    const float y1 = std::round(transform.d * (r.y + r.height) + transform.ty);
    const float lx0 = (x0 - transform.tx) / transform.a, lx1 = (x1 - transform.tx) / transform.a;
    const float ly0 = (y0 - transform.ty) / transform.d, ly1 = (y1 - transform.ty) / transform.d;
    return {std::fmin(lx0, lx1), std::fmin(ly0, ly1), std::fabs(lx1 - lx0), std::fabs(ly1 - ly0)};
}

void PaintContext::FillRect(const Rect& r, Color c) {
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    UseTexture(nullptr);
    int base = static_cast<int>(vertices.size());
    vertices.push_back(MakeVertex({r.x, r.y}, c));
    vertices.push_back(MakeVertex({r.x + r.width, r.y}, c));
    vertices.push_back(MakeVertex({r.x + r.width, r.y + r.height}, c));
    vertices.push_back(MakeVertex({r.x, r.y + r.height}, c));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    // Rotated rectangles get soft edges.
    if (!(transform.b == 0 && transform.c == 0)) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 4; ++i) pts.push_back({vertices[base + i].position.x, vertices[base + i].position.y});
        AddFringe(pts, std::vector<Color>(4, c), true);
    }
}

// A half-pixel ramp to transparent along a closed contour given in target pixels.
void PaintContext::AddFringe(const std::vector<Vec2>& pts, const std::vector<Color>& colors, bool outward) {
    const size_t n = pts.size();
    if (n < 3) return;
    // Orientation decides which side is outside.
    float area = 0;
    for (size_t i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    float sign = (area > 0 ? 1.0f : -1.0f) * (outward ? 1.0f : -1.0f);
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        Vec2 d1 = (pts[i] - prev).Normalized(), d2 = (next - pts[i]).Normalized();
        Vec2 nrm = Vec2{d1.y + d2.y, -(d1.x + d2.x)}.Normalized();
        normals[i] = nrm * (sign * 0.9f);
    }
    UseTexture(nullptr);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        if ((pts[i] - pts[j]).Length() < 0.01f) continue;
        int base = static_cast<int>(vertices.size());
        auto vert = [&](Vec2 p, Color c, float alphaScale) {
            SDL_Vertex v;
            v.position = {p.x, p.y};
            v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * opacity * alphaScale)};
            v.tex_coord = {0, 0};
            vertices.push_back(v);
        };
        vert(pts[i], colors[i], 1);
        vert(pts[j], colors[i], 1);
        vert(pts[j] - normals[j] * -1.0f, colors[i], 0);
        vert(pts[i] - normals[i] * -1.0f, colors[i], 0);
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
}

void PaintContext::FillRoundedRect(const Rect& r, const CornerRadii& radii, Color c) {
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    CornerRadii fitted = radii.FittedTo(r);
    if (!fitted.Any()) return FillRect(r, c);
    std::vector<Vec2> local;
    RoundedRectContour(r, fitted, CornerSegments(fitted), local);
    UseTexture(nullptr);
    int base = static_cast<int>(vertices.size());
    vertices.push_back(MakeVertex({r.x + r.width / 2, r.y + r.height / 2}, c));
    std::vector<Vec2> screen;
    for (const Vec2& p : local) {
        vertices.push_back(MakeVertex(p, c));
        screen.push_back({vertices.back().position.x, vertices.back().position.y});
    }
    const int n = static_cast<int>(local.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + i);
        indices.push_back(base + 1 + (i + 1) % n);
    }
    AddFringe(screen, std::vector<Color>(screen.size(), c), true);
}

void PaintContext::DrawBorder(const Rect& r, const CornerRadii& radii, const Edges& w, const Color colors[4]) {
    if (w.left <= 0 && w.top <= 0 && w.right <= 0 && w.bottom <= 0) return;
    if (r.width <= 0 || r.height <= 0) return;
    CornerRadii outerR = radii.FittedTo(r);
    Rect inner{r.x + w.left, r.y + w.top, std::max(0.0f, r.width - w.Horizontal()),
               std::max(0.0f, r.height - w.Vertical())};
    CornerRadii innerR = outerR.Inset(w);
    int seg = outerR.Any() ? CornerSegments(outerR) : 1;
    std::vector<Vec2> outer, in;
    std::vector<int> sides;
    RoundedRectContour(r, outerR, seg, outer, &sides);
    RoundedRectContour(inner, innerR, seg, in);
    const float sideWidth[4] = {w.left, w.top, w.right, w.bottom};
    UseTexture(nullptr);
    const size_t n = outer.size();
    std::vector<Vec2> outerScreen, innerScreen;
    std::vector<Color> segColors;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        // The segment between two corners belongs to the side both points share.
        int side = sides[i];
        if (i % (seg + 1) == static_cast<size_t>(seg)) side = sides[j];
        Color c = sideWidth[side] > 0 ? colors[side] : Color{0, 0, 0, 0};
        segColors.push_back(c);
        if (c.a <= 0) continue;
        int base = static_cast<int>(vertices.size());
        vertices.push_back(MakeVertex(outer[i], c));
        vertices.push_back(MakeVertex(outer[j], c));
        vertices.push_back(MakeVertex(in[j], c));
        vertices.push_back(MakeVertex(in[i], c));
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (outerR.Any() || !(transform.b == 0 && transform.c == 0)) {
        for (size_t i = 0; i < n; ++i) {
            outerScreen.push_back(transform.Apply(outer[i]));
            innerScreen.push_back(transform.Apply(in[i]));
        }
        AddFringe(outerScreen, segColors, true);
        AddFringe(innerScreen, segColors, false);
    }
}

void PaintContext::DrawImage(const ImageSource& image, const Rect& dest, const SDL_FRect& uv, Color tint) {
    SDL_Texture* tex = image.TextureFor(renderer);
    if (!tex || dest.width <= 0 || dest.height <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    // A renderer that turns a textured quad into a copy truncates uv * size to whole texels, and the float
    // division can land just below an exact texel (13 / 22 * 22 = 12.999999): edges go a hair inside.
    constexpr float kNudge = 1.0f / 256;
    const float u0 = std::min(uv.x + kNudge, static_cast<float>(tw)) / tw;
    const float v0 = std::min(uv.y + kNudge, static_cast<float>(th)) / th;
    const float u1 = std::min(uv.x + uv.w + kNudge, static_cast<float>(tw)) / tw;
    const float v1 = std::min(uv.y + uv.h + kNudge, static_cast<float>(th)) / th;
    DrawTexturedQuad(tex, dest, {u0, v0, u1 - u0, v1 - v0}, tint);
}

void PaintContext::DrawTexturedQuad(SDL_Texture* texture, const Rect& d, const SDL_FRect& uv, Color tint) {
    if (!texture || tint.a <= 0) return;
    UseTexture(texture);
    int base = static_cast<int>(vertices.size());
    vertices.push_back(MakeVertex({d.x, d.y}, tint, {uv.x, uv.y}));
    vertices.push_back(MakeVertex({d.x + d.width, d.y}, tint, {uv.x + uv.w, uv.y}));
    vertices.push_back(MakeVertex({d.x + d.width, d.y + d.height}, tint, {uv.x + uv.w, uv.y + uv.h}));
    vertices.push_back(MakeVertex({d.x, d.y + d.height}, tint, {uv.x, uv.y + uv.h}));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void PaintContext::DrawNineSlice(const ImageSource& image, const Rect& dest, Color tint) {
    const SDL_FRect region = image.Region();
    Edges b = image.SliceBorder();
    if (b.left <= 0 && b.top <= 0 && b.right <= 0 && b.bottom <= 0) return DrawImage(image, dest, region, tint);
    // Borders shrink together when the destination is smaller than them.
    float fx = b.Horizontal() > dest.width && b.Horizontal() > 0 ? dest.width / b.Horizontal() : 1.0f;
    float fy = b.Vertical() > dest.height && b.Vertical() > 0 ? dest.height / b.Vertical() : 1.0f;
    float dx[4] = {dest.x, dest.x + b.left * fx, dest.x + dest.width - b.right * fx, dest.x + dest.width};
    float dy[4] = {dest.y, dest.y + b.top * fy, dest.y + dest.height - b.bottom * fy, dest.y + dest.height};
    // The nine parts meet on whole target pixels: a renderer that fills each part separately rounds their
    // fractional edges apart and leaves a seam of background between them. Drawn in target pixels then.
    const Transform2D saved = transform;
    const bool snap = transform.b == 0 && transform.c == 0 && transform.a > 0 && transform.d > 0;
    if (snap) {
        for (float& x : dx) x = std::round(transform.a * x + transform.tx);
        for (float& y : dy) y = std::round(transform.d * y + transform.ty);
        transform = Transform2D{};
    }
    const float sx[4] = {region.x, region.x + b.left, region.x + region.w - b.right, region.x + region.w};
    const float sy[4] = {region.y, region.y + b.top, region.y + region.h - b.bottom, region.y + region.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            SDL_FRect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            if (d.width > 0 && d.height > 0 && s.w > 0 && s.h > 0) DrawImage(image, d, s, tint);
        }
    transform = saved;
}

void PaintContext::DrawMesh(const Mesh& mesh, SDL_Texture* texture) {
    if (mesh.vertices.empty()) return;
    UseTexture(texture);
    int base = static_cast<int>(vertices.size());
    for (const Vertex& v : mesh.vertices) vertices.push_back(MakeVertex(v.position, v.tint, v.uv));
    const int count = static_cast<int>(mesh.vertices.size());
    for (int i : mesh.indices)
        if (i >= 0 && i < count) indices.push_back(base + i);
    // Keep whole triangles only.
    indices.resize(indices.size() - (indices.size() % 3));
}

// ---- clipping ----

Rect PaintContext::CurrentClip() const {
    if (clips.empty()) return {-1e6f, -1e6f, 2e6f, 2e6f};
    return clips.back();
}

bool PaintContext::ClipIsEmpty() const { return !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0); }

void PaintContext::ApplyClip() {
    if (!renderer) return;
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& c = clips.back();
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.width)), y1 = static_cast<int>(std::ceil(c.y + c.height));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // SDL treats an empty rect as "no clip"
    SDL_RenderSetClipRect(renderer, &r);
}

void PaintContext::PushClipRect(const Rect& targetRect) {
    Flush();
    clips.push_back(clips.empty() ? targetRect : Intersect(clips.back(), targetRect));
    ApplyClip();
}

void PaintContext::PopClip() {
    Flush();
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

bool PaintContext::BeginRoundedClip(const Rect& r, const CornerRadii& radii) {
    Rect area = Intersect(transform.MapRect(r), CurrentClip());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    area = Intersect(area, {0, 0, static_cast<float>(outW), static_cast<float>(outH)});
    area = {std::floor(area.x), std::floor(area.y), std::ceil(area.width) + 1, std::ceil(area.height) + 1};
    if (area.width <= 1 || area.height <= 1 || area.width > 8192 || area.height > 8192) return false;
    Flush();
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         static_cast<int>(area.width), static_cast<int>(area.height));
    if (!tex) return false;
    // Content blended onto transparent black ends up premultiplied by its alpha; blending it again with
    // straight alpha would darken everything that is not opaque.
    const bool premultiplied = SDL_SetTextureBlendMode(tex, PremultipliedBlendMode()) == 0;
    if (!premultiplied) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Offscreen o{tex, SDL_GetRenderTarget(renderer), area, transform, clips, r, radii, premultiplied};
    offscreens.push_back(o);
    SDL_SetRenderTarget(renderer, tex);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    transform = Transform2D::Translation(-area.x, -area.y) * transform;
    clips.clear();
    ApplyClip();
    return true;
}

void PaintContext::EndRoundedClip() {
    if (offscreens.empty()) return;
    Flush();
    Offscreen o = offscreens.back();
    // Clear everything outside the rounded shape in the offscreen picture: each contour edge pushed
    // outwards, and the wedge at each corner, drawn without blending in transparent black.
    CornerRadii fitted = o.radii.FittedTo(o.shape);
    std::vector<Vec2> local;
    RoundedRectContour(o.shape, fitted, CornerSegments(fitted), local);
    std::vector<Vec2> pts;
    for (const Vec2& p : local) {
        Vec2 q = transform.Apply(p);
        if (pts.empty() || (q - pts.back()).Length() > 0.01f) pts.push_back(q);
    }
    if (pts.size() > 1 && (pts.front() - pts.back()).Length() <= 0.01f) pts.pop_back();
    const size_t n = pts.size();
    if (n >= 3) {
        float area = 0;
        for (size_t i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
        const float sign = area > 0 ? 1.0f : -1.0f;
        const float far = o.area.width + o.area.height + 10;
        std::vector<Vec2> normals(n);
        for (size_t i = 0; i < n; ++i) {
            Vec2 d = (pts[(i + 1) % n] - pts[i]).Normalized();
            normals[i] = Vec2{d.y, -d.x} * sign;
        }
        std::vector<SDL_Vertex> verts;
        // Points stay inside the offscreen picture: the software rasteriser drops triangles reaching past
        // its right and bottom edges.
        auto add = [&](Vec2 p) {
            SDL_Vertex v;
            v.position = {std::clamp(p.x, 0.0f, o.area.width), std::clamp(p.y, 0.0f, o.area.height)};
            v.color = {0, 0, 0, 0};
            v.tex_coord = {0, 0};
            verts.push_back(v);
        };
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            Vec2 a = pts[i], b = pts[j], na = normals[i], nPrev = normals[(i + n - 1) % n];
            // Edge strip (two triangles) with the corner wedge between them: SDL turns two consecutive
            // triangles that make an axis-aligned rectangle into a rectangle fill, which skips a transparent
            // colour even without blending.
            add(a); add(b); add(b + na * far);
            add(a); add(a + nPrev * far); add(a + na * far);
            add(a); add(b + na * far); add(a + na * far);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    offscreens.pop_back();
    SDL_Texture* straight = o.premultipliedBlend ? nullptr : StraightAlphaCopy(o);
    SDL_SetRenderTarget(renderer, o.previousTarget);
    transform = o.savedTransform;
    clips = o.savedClips;
    ApplyClip();
    SDL_FRect dst{o.area.x, o.area.y, o.area.width, o.area.height};
    // Without a copy the picture still shows, only too dark where it is translucent.
    SDL_RenderCopyF(renderer, straight ? straight : o.texture, nullptr, &dst);
    batchTexture = nullptr;
    if (straight) SDL_DestroyTexture(straight);
    SDL_DestroyTexture(o.texture);
}

// For renderers without the premultiplied blend mode (the software one): the current target read back with
// its colours divided by alpha, so that straight-alpha blending composites it correctly. Null on failure.
SDL_Texture* PaintContext::StraightAlphaCopy(const Offscreen& o) {
    const int w = static_cast<int>(o.area.width), h = static_cast<int>(o.area.height);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return nullptr;
    SDL_Texture* copy = nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0) {
        Unpremultiply(*pixels);
        copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (copy && SDL_UpdateTexture(copy, nullptr, pixels->pixels, pixels->pitch) != 0) {
            SDL_DestroyTexture(copy);
            copy = nullptr;
        }
        if (copy) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(pixels);
    return copy;
}

}  // namespace ui
