#include "ui/controls/Image.h"

#include "ui/paint/PaintContext.h"

namespace ui {

void Image::SetImage(ImageHandle img) {
    if (img == image) return;
    image = std::move(img);
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

void Image::SetScaleMode(ScaleMode m) {
    if (m == scaleMode) return;
    scaleMode = m;
    MarkDirtyRepaint();
}

void Image::SetTint(Color c) {
    if (c == tint) return;
    tint = c;
    MarkDirtyRepaint();
}

Vec2 Image::MeasureContent(const MeasureRequest& req) {
    if (!image) return {};
    Vec2 s = image->Size();
    // Keep the aspect when one side is given.
    if (req.widthMode == MeasureMode::Exactly && s.x > 0 && req.heightMode != MeasureMode::Exactly)
        return {req.width, req.width * s.y / s.x};
    if (req.heightMode == MeasureMode::Exactly && s.y > 0 && req.widthMode != MeasureMode::Exactly)
        return {req.height * s.x / s.y, req.height};
    return s;
}

void Image::PaintContent(PaintContext& ctx) {
    if (!image) return;
    Rect box = ContentRect();
    Vec2 size = image->Size();
    if (box.width <= 0 || box.height <= 0 || size.x <= 0 || size.y <= 0) return;
    SDL_FRect uv = image->Region();
    Color c = tint;
    switch (scaleMode) {
        case ScaleMode::StretchToFill: ctx.DrawNineSlice(*image, box, c); return;
        case ScaleMode::ScaleToFit: {
            float s = std::min(box.width / size.x, box.height / size.y);
            Rect d{box.x + (box.width - size.x * s) / 2, box.y + (box.height - size.y * s) / 2, size.x * s, size.y * s};
            ctx.DrawImage(*image, d, uv, c);
            return;
        }
        case ScaleMode::ScaleAndCrop: {
            float s = std::max(box.width / size.x, box.height / size.y);
            float cw = box.width / s, ch = box.height / s;  // visible part, in image pixels
            SDL_FRect crop{uv.x + (uv.w - cw * uv.w / size.x) / 2, uv.y + (uv.h - ch * uv.h / size.y) / 2,
                           cw * uv.w / size.x, ch * uv.h / size.y};
            ctx.DrawImage(*image, box, crop, c);
            return;
        }
    }
}

}  // namespace ui
