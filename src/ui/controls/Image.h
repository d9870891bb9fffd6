#pragma once
#include "ui/Element.h"

namespace ui {

// Shows an image in its content box: stretched, fitted (letterboxed) or filled (cropped).
class Image : public Element {
public:
    const char* TypeName() const override { return "Image"; }
    const ImageHandle& GetImage() const { return image; }
    void SetImage(ImageHandle img);
    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode m);
    Color Tint() const { return tint; }
    void SetTint(Color c);

    bool HasMeasure() const override { return image != nullptr; }
    Vec2 MeasureContent(const MeasureRequest& req) override;
    void PaintContent(PaintContext& ctx) override;

private:
    ImageHandle image;
    ScaleMode scaleMode = ScaleMode::ScaleToFit;
    Color tint{1, 1, 1, 1};
};

}  // namespace ui
