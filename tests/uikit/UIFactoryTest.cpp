#include "uikit/SpriteAtlas.h"
#include "uikit/TextCulture.h"
#include "uikit/UIFactory.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/InlineStyle.h"
#include "ui/Panel.h"
#include "ui/PanelStack.h"
#include "ui/EventSystem.h"
#include "engine/Scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace uikit;

namespace {

// The kit's process-wide state is reset around each test of the program.
class UIFactoryTest : public ::testing::Test {};

TEST_F(UIFactoryTest, PaletteValuesAsStored) {
    EXPECT_EQ(UIFactory::kGold, (ui::Color{1.0f, 0.8431373f, 0.0f, 1.0f}));
    EXPECT_EQ(UIFactory::kBrown, (ui::Color{0.7264151f, 0.4631176f, 0.1747508f, 1.0f}));
    EXPECT_EQ(UIFactory::kDarkFill, (ui::Color{0.12f, 0.12f, 0.12f, 1.0f}));
}

TEST_F(UIFactoryTest, SeparatorIsOneSharedElementThatMovesBetweenParents) {
    auto first = UIFactory::GetSeparator();
    auto second = UIFactory::GetSeparator();
    ASSERT_EQ(first, second);

    const auto& style = first->Style();
    EXPECT_EQ(style.GetWidth(), ui::Length::Percent(100));
    EXPECT_EQ(style.GetHeight(), ui::Length::Px(2));
    EXPECT_EQ(style.GetBackgroundColor(), (ui::Color{1, 1, 1, 0.1f}));
    EXPECT_EQ(style.GetMarginTop(), ui::Length::Px(8));
    EXPECT_EQ(style.GetMarginBottom(), ui::Length::Px(8));
    EXPECT_FALSE(style.GetMarginLeft().has_value());

    auto a = std::make_shared<ui::Element>();
    auto b = std::make_shared<ui::Element>();
    a->Add(first);
    b->Add(second);
    EXPECT_EQ(a->ChildCount(), 0);
    ASSERT_EQ(b->ChildCount(), 1);
    EXPECT_EQ(b->ChildAt(0), first.get());
}

TEST_F(UIFactoryTest, FormatThousandsGroupsInTheDeviceCultureWithSpaces) {
    TextCulture commas = TextCulture::Invariant();
    TextCulture::SetCurrent(commas);
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {UIFactory::FormatThousands(1234567), "1 234 567"},
        {UIFactory::FormatThousands(-1234567), "-1 234 567"},
        {UIFactory::FormatThousands(999), "999"},
        {UIFactory::FormatThousands(std::int64_t{9876543210}), "9 876 543 210"},
        {UIFactory::FormatThousands(1234.5f), "1 235"},
        {UIFactory::FormatThousands(1235.5f), "1 236"},
        {UIFactory::FormatThousands(-2.5f), "-3"},
        {UIFactory::FormatThousands(-0.25f), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }

    // a culture grouping with dots keeps its dots: only commas become spaces
    TextCulture dots = TextCulture::Invariant();
    dots.groupSeparator = ".";
    TextCulture::SetCurrent(dots);
    EXPECT_EQ(UIFactory::FormatThousands(1234567), "1.234.567");
}

TEST_F(UIFactoryTest, StyleSettersWriteAllFourSides) {
    auto e = std::make_shared<ui::Element>();
    UIFactory::SetMargin(e.get(), 3);
    UIFactory::SetPadding(e.get(), 4);
    UIFactory::SetBorderWidth(e.get(), 2);
    UIFactory::SetBorderColor(e.get(), UIFactory::kBrown);
    UIFactory::SetBorderRadius(e.get(), 6);
    const auto& s = e->Style();
    for (const auto* m : {&s.GetMarginLeft(), &s.GetMarginTop(), &s.GetMarginRight(), &s.GetMarginBottom()})
        EXPECT_EQ(*m, ui::Length::Px(3));
    for (const auto* p : {&s.GetPaddingLeft(), &s.GetPaddingTop(), &s.GetPaddingRight(), &s.GetPaddingBottom()})
        EXPECT_EQ(*p, ui::Length::Px(4));
    for (const auto* w :
         {&s.GetBorderLeftWidth(), &s.GetBorderTopWidth(), &s.GetBorderRightWidth(), &s.GetBorderBottomWidth()})
        EXPECT_EQ(*w, 2.0f);
    for (const auto* c :
         {&s.GetBorderLeftColor(), &s.GetBorderTopColor(), &s.GetBorderRightColor(), &s.GetBorderBottomColor()})
        EXPECT_EQ(*c, UIFactory::kBrown);
    for (const auto* r : {&s.GetBorderTopLeftRadius(), &s.GetBorderTopRightRadius(), &s.GetBorderBottomRightRadius(),
                          &s.GetBorderBottomLeftRadius()})
        EXPECT_EQ(*r, ui::Length::Px(6));
}

TEST_F(UIFactoryTest, AbsoluteInsetAndOpacity) {
    auto e = std::make_shared<ui::Element>();
    UIFactory::SetAbsoluteInset(e.get(), 0);
    const auto& s = e->Style();
    EXPECT_EQ(s.GetPosition(), ui::Position::Absolute);
    for (const auto* v : {&s.GetTop(), &s.GetBottom(), &s.GetLeft(), &s.GetRight()}) EXPECT_EQ(*v, ui::Length::Px(0));

    UIFactory::SetOpacityShown(e.get(), false);
    EXPECT_EQ(s.GetOpacity(), 0.0f);
    UIFactory::SetOpacityShown(e.get(), true);
    EXPECT_EQ(s.GetOpacity(), 1.0f);
    EXPECT_NE(s.GetDisplay(), ui::DisplayStyle::None);
}

TEST_F(UIFactoryTest, SettersWithoutAnElementLogAndReturn) {
    testsupport::LogCapture log;
    UIFactory::SetMargin(nullptr, 1);
    UIFactory::SetOpacityShown(nullptr, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(UIFactoryTest, SpacerHasTheWidthGiven) {
    auto spacer = UIFactory::CreateSpacer(12);
    EXPECT_EQ(spacer->Style().GetWidth(), ui::Length::Px(12));
    EXPECT_EQ(spacer->ChildCount(), 0);
}

// A displayed document with the pointer over one of its elements.
struct DocumentUnderThePointer {
    ui::PanelStack stack;
    std::shared_ptr<ui::Panel> panel = std::make_shared<ui::Panel>();
    DocumentUnderThePointer() {
        panel->SetSize(200, 100);
        auto box = std::make_shared<ui::Element>();
        box->Style().SetWidth(ui::Length::Px(50));
        box->Style().SetHeight(ui::Length::Px(50));
        panel->Root().Add(box);
        stack.Add(panel);
        panel->UpdateLayout();
        MovePointer(10, 10);
    }
    void MovePointer(float x, float y) {
        ui::PointerInput at;
        at.position = {x, y};
        panel->PointerMove(at);
    }
};

TEST_F(UIFactoryTest, PointerIsNotOverTheInterfaceWithoutAnEventSystem) {
    DocumentUnderThePointer document;
    ASSERT_TRUE(document.stack.IsPointerOverUI());
    EXPECT_FALSE(UIFactory::IsPointerOverUI());
}

TEST_F(UIFactoryTest, PointerOverAnElementCountsWhileTheSceneHasAnEventSystem) {
    DocumentUnderThePointer document;
    engine::Scene scene;
    auto& eventSystem = scene.CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    scene.Load();
    struct Case {
        const char* name;
        const ui::PanelStack* panels;
    };
    for (const Case& c : {Case{"every document of the scene", nullptr}, Case{"its own documents", &document.stack}}) {
        SCOPED_TRACE(c.name);
        eventSystem.panels = c.panels;
        document.MovePointer(10, 10);
        EXPECT_TRUE(UIFactory::IsPointerOverUI());
        document.MovePointer(150, 80);
        EXPECT_FALSE(UIFactory::IsPointerOverUI());
    }
    document.MovePointer(10, 10);
    eventSystem.SetEnabled(false);
    EXPECT_FALSE(UIFactory::IsPointerOverUI());
}

TEST_F(UIFactoryTest, FontsAreTheKitPaths) {
    EXPECT_EQ(UIFactory::GetDefaultFont().path, "GUI/Fonts/Roboto-Medium SDF");
    EXPECT_EQ(UIFactory::GetCondensedFont().path, "GUI/Fonts/Fira_Sans_Condensed/FiraSansCondensed-Medium SDF");
    EXPECT_TRUE(UIFactory::defaultFont.has_value());
}

// Writes a 4x2 atlas "GUI/gui_v2_atlas" with two named sprites.
void WriteGuiAtlas(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "GUI");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (root / "GUI/gui_v2_atlas.png").c_str()), 0);
    SDL_FreeSurface(surface);
    std::ofstream(root / "GUI/gui_v2_atlas.json") << R"({"sprites":[
        {"name":"gui_cancel","x":0,"y":0,"w":2,"h":2},
        {"name":"gui_cancel_hover","x":2,"y":0,"w":2,"h":2}]})";
}

TEST_F(UIFactoryTest, AtlasesLoadOnceFromTheirPathsAndFindSpritesByName) {
    testsupport::TempDir dir;
    WriteGuiAtlas(dir.Path());
    engine::Resources resources(dir.Path());
    UIFactory::SetResources(&resources);

    auto atlas = UIFactory::GetGuiAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Path(), "GUI/gui_v2_atlas");
    EXPECT_EQ(atlas->SpriteCount(), 2u);
    EXPECT_EQ(UIFactory::GetGuiAtlas(), atlas);
    auto hover = atlas->GetSprite("gui_cancel_hover");
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->rect.x, 2.0f);

    // a missing name is reported once, however often it is asked for; another missing name once more
    testsupport::LogCapture log;
    EXPECT_EQ(atlas->GetSprite("gui_missing"), nullptr);
    EXPECT_EQ(atlas->GetSprite("gui_missing"), nullptr);
    EXPECT_TRUE(log.Contains("gui_missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(atlas->GetSprite("gui_other"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(UIFactoryTest, MissingAtlasIsNoneAndStaysUncached) {
    testsupport::TempDir dir;
    engine::Resources resources(dir.Path());
    UIFactory::SetResources(&resources);
    testsupport::LogCapture log;
    EXPECT_EQ(UIFactory::GetIconsAtlas(), nullptr);
    EXPECT_EQ(UIFactory::iconsAtlas, nullptr);

    UIFactory::SetResources(nullptr);
    EXPECT_EQ(UIFactory::GetSocialIconsAtlas(), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
