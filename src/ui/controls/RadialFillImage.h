#pragma once
#include <memory>
#include <string_view>

#include "engine/Material.h"
#include "ui/controls/Image.h"

namespace ui {

// A round indicator that shows part of a disc: its material's "_Radius" (0 to 0.5; 0.5 is the whole disc)
// sets how much, a sector that ends at 12 o'clock and starts clockwise of it, so a falling value eats the disc
// away towards 12 o'clock. The disc fills the content box's largest centred circle and shows the image (stretched
// over the circle's square) or, without one, the tint. It reads the material at every draw: changing the
// value is enough.
class RadialFillImage : public Image {
public:
    static constexpr std::string_view kRadius = "_Radius";

    RadialFillImage();
    const char* TypeName() const override { return "RadialFillImage"; }

    engine::Material& GetMaterial() { return *material; }
    const std::shared_ptr<engine::Material>& MaterialPtr() const { return material; }
    // A material shared with others; null keeps the current one.
    void SetMaterial(std::shared_ptr<engine::Material> m);
    // The shown part of the disc, 0..1.
    float Fraction() const;

    void PaintContent(PaintContext& ctx) override;

private:
    std::shared_ptr<engine::Material> material;
};

}  // namespace ui
