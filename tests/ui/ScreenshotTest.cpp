// Headless screenshot of a sample panel with every control, rich text, rounded clipped corners and a vector
// circle, drawn by the software renderer on a surface; saved as a PNG under the build folder for a person
// to look at, and checked at a few key pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "ui/MeshGenerationContext.h"
#include "ui/Panel.h"
#include "ui/SurfaceImage.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Image.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollView.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"
#include "support/HeadlessPanel.h"

namespace ui {
namespace {

constexpr int kWidth = 800, kHeight = 600;
const Color kBackground{0.10f, 0.12f, 0.16f, 1};
const Color kCircle{1, 0.8431373f, 0, 1};
const Color kClipFill{0.85f, 0.2f, 0.2f, 1};
const Color kProgress{0.2f, 0.7f, 0.3f, 1};

std::shared_ptr<SurfaceImage> Gradient(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32* px = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
            *px = SDL_MapRGBA(s->format, static_cast<Uint8>(255 * x / w), static_cast<Uint8>(255 * y / h), 180, 255);
        }
    return std::make_shared<SurfaceImage>(s);
}

// A frame picture with a 6 px border for nine-slice drawing.
std::shared_ptr<SurfaceImage> Frame() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 80, 30, 255));
    SDL_Rect inner{6, 6, 12, 12};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 40, 40, 50, 255));
    return std::make_shared<SurfaceImage>(s, Edges{6, 6, 6, 6});
}

Element::Ptr Box(float w, float h) {
    auto e = std::make_shared<Element>();
    e->Style().SetSize(w, h);
    return e;
}

void Text(Label& l, float size, Color c = {1, 1, 1, 1}) {
    l.Style().SetFontSize(size);
    l.Style().SetColor(c);
}

struct Sample {
    Panel panel;
    std::shared_ptr<Element> clip, circle;
    std::shared_ptr<ProgressBar> progress;
    std::shared_ptr<Label> rich;
    std::shared_ptr<SurfaceImage> gradient = Gradient(64, 48), frame = Frame();

    Sample() {
        panel.SetSize(kWidth, kHeight);
        Element& root = panel.Root();
        root.Style().SetFlexDirection(FlexDirection::Row);
        root.Style().SetPadding(16);

        auto left = std::make_shared<Element>();
        left->Style().SetWidth(360);
        auto right = std::make_shared<Element>();
        right->Style().SetFlexGrow(1);
        right->Style().SetMarginLeft(16);
        root.Add(left);
        root.Add(right);

        rich = std::make_shared<Label>(
            "<b>Bold</b> <i>italic</i> <u>underlined</u> <color=#1ed51e>green</color> <size=26>big</size> "
            "<unknown> stays\n<align=center>a centred line that wraps onto a second line</align>");
        Text(*rich, 18);
        rich->Style().SetMarginBottom(10);
        left->Add(rich);

        auto shadow = std::make_shared<Label>("Text with a shadow");
        Text(*shadow, 22, {1, 0.8431373f, 0, 1});
        shadow->Style().SetTextShadow(TextShadow{{2, 2}, 12, {0, 0, 0, 0.66f}});
        shadow->Style().SetMarginBottom(10);
        left->Add(shadow);

        auto button = std::make_shared<Button>("Click me");
        Text(*button, 18);
        button->Style().SetHeight(40);
        button->Style().SetBackgroundColor(Color{0.2f, 0.35f, 0.7f, 1});
        button->Style().SetBorderRadius(8);
        button->Style().SetBorderWidth(2);
        button->Style().SetBorderColor(Color{0.7264151f, 0.4631176f, 0.1747508f, 1});
        button->Style().SetMarginBottom(8);
        left->Add(button);

        auto field = std::make_shared<TextField>("Name", "Captain");
        Text(field->LabelElement(), 16);
        Text(field->TextElement(), 16, {0.1f, 0.1f, 0.1f, 1});
        field->Input().Style().SetBackgroundColor(Color{0.95f, 0.95f, 0.95f, 1});
        field->Style().SetHeight(32);
        field->Style().SetMarginBottom(6);
        left->Add(field);
        auto password = std::make_shared<TextField>("Password", "secret");
        password->SetPassword(true);
        Text(password->LabelElement(), 16);
        Text(password->TextElement(), 16, {0.1f, 0.1f, 0.1f, 1});
        password->Input().Style().SetBackgroundColor(Color{0.95f, 0.95f, 0.95f, 1});
        password->Style().SetHeight(32);
        password->Style().SetMarginBottom(6);
        left->Add(password);

        auto toggle = std::make_shared<Toggle>("Sound on", true);
        Text(toggle->LabelElement(), 16);
        toggle->Style().SetMarginBottom(6);
        left->Add(toggle);
        auto radio = std::make_shared<RadioButton>("Radio choice", true);
        Text(radio->LabelElement(), 16);
        radio->Style().SetMarginBottom(6);
        left->Add(radio);

        auto dropdown = std::make_shared<Dropdown>("Language", std::vector<std::string>{"English", "Czech", "Polish"}, 1);
        Text(dropdown->LabelElement(), 16);
        Text(dropdown->TextElement(), 16, {0.1f, 0.1f, 0.1f, 1});
        dropdown->Style().SetMarginBottom(8);
        left->Add(dropdown);

        auto slider = std::make_shared<Slider>("Volume", 0, 100);
        Text(slider->LabelElement(), 16);
        slider->SetShowFill(true);
        slider->SetValue(70);
        slider->Style().SetMarginBottom(8);
        left->Add(slider);

        progress = std::make_shared<ProgressBar>();
        progress->SetValue(60);
        progress->SetTitle("60 %");
        progress->Progress().Style().SetBackgroundColor(kProgress);
        Text(progress->Title(), 14);
        left->Add(progress);

        // Right column: clipped rounded box, image modes, nine-slice, vector circle, scroll view.
        auto topRow = std::make_shared<Element>();
        topRow->Style().SetFlexDirection(FlexDirection::Row);
        topRow->Style().SetMarginBottom(12);
        right->Add(topRow);

        clip = Box(120, 120);
        clip->Style().SetBorderRadius(30);
        clip->Style().SetOverflow(Overflow::Hidden);
        clip->Style().SetBackgroundColor(Color{0.3f, 0.3f, 0.3f, 1});
        auto fill = std::make_shared<Element>();
        fill->Style().SetAbsoluteInset(0);
        fill->Style().SetBackgroundColor(kClipFill);
        clip->Add(fill);
        auto stripe = Box(200, 20);
        stripe->Style().SetPosition(Position::Absolute);
        stripe->Style().SetTop(50);
        stripe->Style().SetLeft(-40);
        stripe->Style().SetBackgroundColor(Color{1, 1, 1, 1});
        clip->Add(stripe);
        topRow->Add(clip);

        circle = Box(120, 120);
        circle->Style().SetMarginLeft(12);
        circle->SetGenerateVisualContent([](MeshGenerationContext& mgc) {
            Rect r = mgc.VisualElement().ContentRect();
            Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
            Painter2D& p = mgc.Painter();
            p.fillColor = kCircle;
            p.BeginPath();
            p.Arc(c, 50, 0, 180);
            p.Arc(c, 50, 180, 360);
            p.ClosePath();
            p.Fill(FillRule::NonZero);
            p.strokeColor = Color{0.7264151f, 0.4631176f, 0.1747508f, 1};
            p.lineWidth = 4;
            p.BeginPath();
            p.Arc(c, 56, 0, 360);
            p.ClosePath();
            p.Stroke();
        });
        topRow->Add(circle);

        auto rotated = Box(80, 50);
        rotated->Style().SetMarginLeft(20);
        rotated->Style().SetMarginTop(30);
        rotated->Style().SetRotate(15);
        rotated->Style().SetBackgroundColor(Color{0.25f, 0.5f, 0.9f, 1});
        rotated->Style().SetBorderRadius(10);
        topRow->Add(rotated);

        auto images = std::make_shared<Element>();
        images->Style().SetFlexDirection(FlexDirection::Row);
        images->Style().SetMarginBottom(12);
        right->Add(images);
        for (ScaleMode mode : {ScaleMode::StretchToFill, ScaleMode::ScaleToFit, ScaleMode::ScaleAndCrop}) {
            auto img = std::make_shared<Image>();
            img->SetImage(gradient);
            img->SetScaleMode(mode);
            img->Style().SetSize(90, 60);
            img->Style().SetMarginRight(8);
            img->Style().SetBackgroundColor(Color{0, 0, 0, 1});
            images->Add(img);
        }

        auto framed = std::make_shared<Label>("Nine-slice frame");
        Text(*framed, 16);
        framed->Style().SetBackgroundImage(Background(frame));
        framed->Style().SetPadding(12);
        framed->Style().SetMarginBottom(12);
        framed->Style().SetTextAlign(TextAnchor::MiddleCenter);
        right->Add(framed);

        auto scroll = std::make_shared<ScrollView>();
        scroll->Style().SetHeight(150);
        scroll->Style().SetBackgroundColor(Color{0, 0, 0, 0.4f});
        scroll->Style().SetBorderRadius(6);
        for (int i = 0; i < 20; ++i) {
            auto row = std::make_shared<Label>("Row " + std::to_string(i + 1));
            Text(*row, 16);
            row->Style().SetPadding(4);
            row->Style().SetBackgroundColor(i % 2 ? Color{0, 0, 0, 0.2f} : Color{0, 0, 0, 0.4f});
            scroll->Add(row);
        }
        right->Add(scroll);
        scroll->SetScrollOffset({0, 30});
    }
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view.Ready()) << SDL_GetError();
        view.background = {26 / 255.0f, 31 / 255.0f, 41 / 255.0f, 1};
    }
    void Render(Sample& s) { view.Render(s.panel); }
    Color Pixel(float x, float y) const { return view.Pixel(x, y); }
    static bool Near(Color a, Color b, float tol = 0.06f) { return testsupport::HeadlessPanel::Near(a, b, tol); }

    testsupport::HeadlessPanel view{kWidth, kHeight, false};
};

TEST_F(Screenshot, SamplePanel) {
    Sample s;
    Render(s);
    ASSERT_TRUE(view.SavePng("ui-sample-panel")) << IMG_GetError();

    // Rounded clipping: the corner shows the page, the middle the clipped child.
    Rect clip = s.clip->WorldBound();
    EXPECT_TRUE(Near(Pixel(clip.x + 2, clip.y + 2), kBackground)) << "corner outside the radius is not painted";
    EXPECT_TRUE(Near(Pixel(clip.x + clip.width - 3, clip.y + clip.height - 3), kBackground)) << "every corner";
    EXPECT_TRUE(Near(Pixel(clip.x + clip.width / 2, clip.y + 20), kClipFill));
    EXPECT_TRUE(Near(Pixel(clip.x + 2, clip.y + 60), Color{1, 1, 1, 1})) << "the stripe is cut at the left edge";
    EXPECT_TRUE(Near(Pixel(clip.x - 3, clip.y + 60), kBackground)) << "nothing of the stripe outside the box";

    // Vector circle: filled inside, ring around, nothing beyond.
    Rect c = s.circle->WorldBound();
    Vec2 centre{c.x + c.width / 2, c.y + c.height / 2};
    EXPECT_TRUE(Near(Pixel(centre.x, centre.y), kCircle));
    EXPECT_TRUE(Near(Pixel(centre.x + 40, centre.y), kCircle));
    EXPECT_TRUE(Near(Pixel(centre.x + 56, centre.y), Color{0.7264151f, 0.4631176f, 0.1747508f, 1}));
    EXPECT_TRUE(Near(Pixel(c.x + 1, c.y + 1), kBackground));

    // Progress bar at 60 %.
    Rect p = s.progress->WorldBound();
    EXPECT_TRUE(Near(Pixel(p.x + p.width * 0.1f, p.y + 3), kProgress));
    EXPECT_FALSE(Near(Pixel(p.x + p.width * 0.9f, p.y + 3), kProgress));

    // Rich text: the green word is drawn in its colour.
    Rect t = s.rich->WorldBound();
    int green = 0;
    for (int y = static_cast<int>(t.y); y < static_cast<int>(t.y + t.height); ++y)
        for (int x = static_cast<int>(t.x); x < static_cast<int>(t.x + t.width); ++x)
            if (Near(Pixel(x, y), Color{0x1e / 255.0f, 0xd5 / 255.0f, 0x1e / 255.0f, 1}, 0.08f)) ++green;
    EXPECT_GT(green, 20);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Controls while used: a focused field with a selection and its caret, an open dropdown list.
TEST_F(Screenshot, ControlsInUse) {
    Panel panel;
    panel.SetSize(kWidth, kHeight);
    panel.Root().Style().SetPadding(20);
    auto field = std::make_shared<TextField>("Chat", "Fair winds and following seas");
    Text(field->LabelElement(), 18);
    Text(field->TextElement(), 18, {0.1f, 0.1f, 0.1f, 1});
    field->Input().Style().SetBackgroundColor(Color{0.95f, 0.95f, 0.95f, 1});
    field->Style().SetSize(300, 34);
    panel.Root().Add(field);
    auto dd = std::make_shared<Dropdown>("Map", std::vector<std::string>{"Tortuga", "Nassau", "Port Royal"}, 0);
    Text(dd->LabelElement(), 18);
    Text(dd->TextElement(), 18, {0.1f, 0.1f, 0.1f, 1});
    dd->Style().SetWidth(260);
    dd->Style().SetMarginTop(16);
    panel.Root().Add(dd);
    panel.Update();
    field->Focus();
    field->SelectRange(5, 10);  // "winds"
    dd->OpenPopup();
    view.Render(panel);
    ASSERT_TRUE(view.SavePng("ui-controls-in-use")) << IMG_GetError();
    ASSERT_TRUE(dd->IsPopupOpen());
    Rect list = dd->Popup()->HierarchyChildren()[0]->WorldBound();
    Rect input = dd->Input().WorldBound();
    EXPECT_NEAR(list.y, input.y + input.height, 0.5f) << "the list opens under the box";
    EXPECT_GT(list.height, 50);
    EXPECT_TRUE(Near(Pixel(list.x + list.width - 4, list.y + list.height - 4), Color{0.95f, 0.95f, 0.95f, 1}));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

Uint8 Grey(Color c) { return static_cast<Uint8>(std::lround(c.r * 255)); }

// Translucent content inside a rounded clip is composited once: it lightens what is under the clip.
TEST_F(Screenshot, TranslucentContentInRoundedClipBlendsOnce) {
    struct Case {
        const char* name;
        Color fill;
        float clipOpacity;
        bool nested;
        int expected;  // grey level over a grey 64 page
    };
    const Case cases[] = {
        {"white at 0.22", {1, 1, 1, 0.22f}, 1, false, 106},
        {"opaque white", {1, 1, 1, 1}, 1, false, 255},
        {"opaque white in a half-opaque clip", {1, 1, 1, 1}, 0.5f, false, 160},
        {"white at 0.5 in two nested clips", {1, 1, 1, 0.5f}, 1, true, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        panel.SetSize(200, 200);
        panel.Root().Style().SetBackgroundColor(Color{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1});
        auto clip = Box(120, 120);
        clip->Style().SetBorderRadius(20);
        clip->Style().SetOverflow(Overflow::Hidden);
        clip->Style().SetOpacity(c.clipOpacity);
        Element* parent = clip.get();
        if (c.nested) {
            auto inner = std::make_shared<Element>();
            inner->Style().SetAbsoluteInset(10);
            inner->Style().SetBorderRadius(16);
            inner->Style().SetOverflow(Overflow::Hidden);
            clip->Add(inner);
            parent = inner.get();
        }
        auto fill = std::make_shared<Element>();
        fill->Style().SetAbsoluteInset(0);
        fill->Style().SetBackgroundColor(c.fill);
        parent->Add(fill);
        panel.Root().Add(clip);
        view.background = {0, 0, 0, 1};
        view.Render(panel, 1);
        EXPECT_NEAR(Grey(Pixel(60, 60)), c.expected, 3);
        EXPECT_EQ(Grey(Pixel(2, 2)), 64) << "the cut corner shows the page";
    }
}

// A picture in an atlas: a region with a 1 px edge and a 6 px nine-slice border, neighbours in another colour.
class AtlasRegion final : public ImageSource {
public:
    static constexpr SDL_Rect kRegion{41, 3, 18, 18};  // on a 100 px wide sheet: 53 and 59 are awkward in float
    static constexpr Uint8 kEdge[3] = {250, 250, 250}, kFill[3] = {40, 160, 160};
    AtlasRegion() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 24, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        SDL_FillRect(s, &kRegion, SDL_MapRGBA(s->format, kEdge[0], kEdge[1], kEdge[2], 255));
        SDL_Rect inner{kRegion.x + 1, kRegion.y + 1, kRegion.w - 2, kRegion.h - 2};
        SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, kFill[0], kFill[1], kFill[2], 255));
        sheet = std::make_shared<SurfaceImage>(s);
    }
    Vec2 Size() const override { return {static_cast<float>(kRegion.w), static_cast<float>(kRegion.h)}; }
    Edges SliceBorder() const override { return {6, 6, 6, 6}; }
    SDL_FRect Region() const override {
        return {static_cast<float>(kRegion.x), static_cast<float>(kRegion.y), static_cast<float>(kRegion.w),
                static_cast<float>(kRegion.h)};
    }
    SDL_Texture* TextureFor(SDL_Renderer* r) const override { return sheet->TextureFor(r); }
    std::shared_ptr<SurfaceImage> sheet;
};

// The nine parts of a stretched picture meet without a seam and keep the picture's edge, wherever
// the element lands between pixels.
TEST_F(Screenshot, NineSlicePartsMeetWithoutSeams) {
    struct Case {
        float x, y, width, height;
    };
    const Case cases[] = {{20, 20, 60, 40}, {20.4f, 20.4f, 60.8f, 40.8f}, {20.7f, 20.3f, 61.3f, 41.6f},
                          {20.5f, 20.5f, 61.5f, 40.5f}, {19.6f, 21.2f, 11.1f, 10.7f}};
    auto image = std::make_shared<AtlasRegion>();
    const Color edge{AtlasRegion::kEdge[0] / 255.0f, AtlasRegion::kEdge[1] / 255.0f, AtlasRegion::kEdge[2] / 255.0f, 1};
    const Color fill{AtlasRegion::kFill[0] / 255.0f, AtlasRegion::kFill[1] / 255.0f, AtlasRegion::kFill[2] / 255.0f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
        Panel panel;
        panel.SetSize(200, 200);
        auto framed = Box(c.width, c.height);
        framed->Style().SetPosition(Position::Absolute);
        framed->Style().SetLeft(c.x);
        framed->Style().SetTop(c.y);
        framed->Style().SetBackgroundImage(Background(image));
        panel.Root().Add(framed);
        view.background = {0, 0, 0, 1};
        view.Render(panel, 1);
        // The middle row and column, edge to edge: the edge colour at both ends, the fill between.
        const int x0 = static_cast<int>(std::lround(c.x)), x1 = static_cast<int>(std::lround(c.x + c.width)) - 1;
        const int y0 = static_cast<int>(std::lround(c.y)), y1 = static_cast<int>(std::lround(c.y + c.height)) - 1;
        const int midY = (y0 + y1) / 2, midX = (x0 + x1) / 2;
        for (int x = x0; x <= x1; ++x)
            EXPECT_TRUE(Near(Pixel(x, midY), x == x0 || x == x1 ? edge : fill, 0.02f)) << "column " << x;
        for (int y = y0; y <= y1; ++y)
            EXPECT_TRUE(Near(Pixel(midX, y), y == y0 || y == y1 ? edge : fill, 0.02f)) << "row " << y;
    }
    image->sheet->ReleaseRenderer(view.Renderer());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Cells whose layout edges fall between device pixels (a row of seven equal cells across 101 px, shifted by
// a fraction, the second one drawn with nine-slice pictures): every pixel column of the row is one cell's
// colour, with no seam of the page between cells and no blend.
TEST_F(Screenshot, TouchingCellsLeaveNoSeam) {
    const Color kRed{0.9f, 0.1f, 0.1f, 1}, kBlue{0.1f, 0.2f, 0.9f, 1};
    auto solid = [](Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                             static_cast<Uint8>(c.b * 255), 255));
        return std::make_shared<SurfaceImage>(s, Edges{2, 2, 2, 2});
    };
    auto red = solid(kRed), blue = solid(kBlue);
    Panel panel;
    panel.SetSize(kWidth, kHeight);
    std::vector<Element::Ptr> rows;
    for (int r = 0; r < 2; ++r) {
        auto row = std::make_shared<Element>();
        row->Style().SetFlexDirection(FlexDirection::Row);
        row->Style().SetSize(101, 20);
        row->Style().SetMarginLeft(10.3f);
        row->Style().SetMarginTop(10.6f);
        for (int i = 0; i < 7; ++i) {
            auto cell = std::make_shared<Element>();
            cell->Style().SetFlexGrow(1);
            if (r == 0) cell->Style().SetBackgroundColor(i % 2 ? kBlue : kRed);
            else cell->Style().SetBackgroundImage(Background{i % 2 ? blue : red});
            row->Add(cell);
        }
        panel.Root().Add(row);
        rows.push_back(row);
    }
    view.Render(panel, 1);
    ASSERT_TRUE(view.SavePng("ui-touching-cells")) << IMG_GetError();

    for (const auto& row : rows) {
        const Rect b = row->WorldBound();
        const float y = b.y + b.height / 2;
        EXPECT_TRUE(Near(Pixel(std::round(b.x) - 1, y), kBackground)) << "the row starts on a whole pixel";
        EXPECT_FALSE(Near(Pixel(std::round(b.x), y), kBackground));
        for (int x = static_cast<int>(std::round(b.x)); x < static_cast<int>(std::round(b.x + b.width)); ++x) {
            const Color px = Pixel(static_cast<float>(x), y);
            EXPECT_TRUE(Near(px, kRed, 0.02f) || Near(px, kBlue, 0.02f))
                << "column " << x << " is (" << px.r << ", " << px.g << ", " << px.b << ")";
        }
    }
}

// A disabled box and everything in it draw faded to half, once however deeply the disabling nests; its
// enabled neighbour draws at full strength.
TEST_F(Screenshot, ADisabledSubtreeIsFadedOnce) {
    const Color kWhite{1, 1, 1, 1};
    Panel panel;
    panel.SetSize(kWidth, kHeight);
    panel.Root().Style().SetFlexDirection(FlexDirection::Row);
    auto box = [](Color c) {
        auto e = std::make_shared<Element>();
        e->Style().SetSize(40, 40);
        e->Style().SetBackgroundColor(c);
        return e;
    };
    auto enabled = box(kWhite);
    auto disabled = box(kWhite);
    disabled->SetEnabled(false);
    auto inner = box(kWhite);
    inner->Style().SetSize(20, 20);
    inner->SetEnabled(false);
    disabled->Add(inner);
    panel.Root().Add(enabled);
    panel.Root().Add(disabled);
    view.Render(panel, 1);

    auto half = [&](float share) {
        return Color{kBackground.r + (1 - kBackground.r) * share, kBackground.g + (1 - kBackground.g) * share,
                     kBackground.b + (1 - kBackground.b) * share, 1};
    };
    EXPECT_TRUE(Near(Pixel(20, 20), kWhite));
    EXPECT_TRUE(Near(Pixel(70, 30), half(0.5f))) << "the disabled box";
    // the inner box, at half over the faded box: faded again it would be a quarter, half(0.625)
    EXPECT_TRUE(Near(Pixel(50, 10), half(0.75f), 0.03f)) << "the nested disabled box";
    disabled->SetEnabled(true);
    view.Render(panel, 1);
    EXPECT_TRUE(Near(Pixel(70, 30), kWhite)) << "enabled again, it is drawn in full";
}

}  // namespace
}  // namespace ui
