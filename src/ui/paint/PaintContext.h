#pragma once
#include <SDL.h>

#include <vector>

#include "ui/ImageSource.h"
#include "ui/Painter2D.h"
#include "ui/Transform2D.h"
#include "ui/paint/Shapes.h"

namespace ui {

// Drawing state while a panel paints: the current transform (own coordinates -> target pixels), the
// inherited opacity, the clip stack and a batch of triangles flushed through SDL_RenderGeometry.
class PaintContext {
public:
    explicit PaintContext(SDL_Renderer* renderer);
    ~PaintContext();
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    Transform2D transform;
    float opacity = 1;
    // Whether an ancestor is disabled: its whole subtree is already dimmed once.
    bool dimmed = false;

    // A box in own coordinates moved onto whole target pixels: its edges rounded (so boxes that touch still
    // touch), its size taken from the rounded edges. Unchanged under a rotation or skew.
    Rect SnapToPixels(const Rect& r) const;

    // All shapes are given in the current element's own coordinates.
    void FillRect(const Rect& r, Color c);
    void FillRoundedRect(const Rect& r, const CornerRadii& radii, Color c);
    void DrawBorder(const Rect& r, const CornerRadii& radii, const Edges& widths, const Color colors[4]);
    // uv in texture pixels.
    void DrawImage(const ImageSource& image, const Rect& dest, const SDL_FRect& uv, Color tint);
    // Stretches an image over dest, keeping its nine-slice border unscaled.
    void DrawNineSlice(const ImageSource& image, const Rect& dest, Color tint);
    void DrawTexturedQuad(SDL_Texture* texture, const Rect& dest, const SDL_FRect& uvNormalized, Color tint);
    void DrawMesh(const Mesh& mesh, SDL_Texture* texture = nullptr);
    void Flush();

    // Clipping to a rectangle in target pixels (intersected with the current clip).
    void PushClipRect(const Rect& targetRect);
    void PopClip();
    bool ClipIsEmpty() const;
    Rect CurrentClip() const;

    // Children drawn between Begin and End are clipped to the rounded rectangle (own coordinates).
    // Returns false when nothing would show (then End must not be called).
    bool BeginRoundedClip(const Rect& r, const CornerRadii& radii);
    void EndRoundedClip();

private:
    SDL_Vertex MakeVertex(Vec2 local, Color c, Vec2 uv = {}) const;
    void UseTexture(SDL_Texture* t);
    void AddFringe(const std::vector<Vec2>& screenPts, const std::vector<Color>& colors, bool outward);
    void ApplyClip();

    SDL_Renderer* renderer;
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> clips;  // empty: no clip

    struct Offscreen {
        SDL_Texture* texture;
        SDL_Texture* previousTarget;
        Rect area;
        Transform2D savedTransform;
        std::vector<Rect> savedClips;
        Rect shape;
        CornerRadii radii;
        bool premultipliedBlend;  // false: the renderer lacks the blend mode, composite by hand
    };
    std::vector<Offscreen> offscreens;
    SDL_Texture* StraightAlphaCopy(const Offscreen& o);
};

}  // namespace ui
