#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderable.h"

namespace engine {

class Texture;

// Colours of a text's four corners, blended across it.
struct VertexGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;
};

// One line of text in the world (ship names, damage numbers), drawn centred on its object. Rich text knows
// "<color=name|#rgb|#rrggbb|#rrggbbaa>", "</color>", "<b>", "</b>" and "<noparse>...</noparse>"; any other tag
// shows as written. The vertex colour (times the gradient when enabled) tints the whole text. The text is
// rasterized at its on-screen size with its colours baked in, so drawing it is one unscaled copy.
class TextMesh : public Renderable {
public:
    struct Run {
        std::string text;
        Color color;
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    TextMesh();
    ~TextMesh() override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    // The text without its tags, as it reads on screen.
    std::string PlainText() const;

    Color color = Color::White();
    bool enableVertexGradient = false;
    VertexGradient colorGradient{Color::White(), Color::White(), Color::White(), Color::White()};
    bool richText = true;
    float fontSize = 0.3f;  // height of a line in world units
    std::string fontName = "GUI/Fonts/Roboto-Medium SDF";

    void Draw(const RenderContext& ctx) override;

    // The runs of a text: the colour and bold tags are read (see engine/RichMarkup.h), others shown as written.
    static std::vector<Run> ParseRichText(std::string_view text, Color base, bool rich = true);

    // The colours baked into the raster; a change of any of them rasterizes again.
    struct Tint {
        Color color;
        bool gradient;
        VertexGradient corners;
        bool operator==(const Tint& o) const;
    };

private:
    void Rasterize(int pixelSize);
    Tint CurrentTint() const;

    std::string text;
    std::unique_ptr<Texture> texture;
    int rasterSize = 0;
    Tint rasterTint{};
    bool dirty = true;
};

}  // namespace engine
