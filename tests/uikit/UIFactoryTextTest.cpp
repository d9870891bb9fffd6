#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"

#include "engine/Sprite.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <map>

using namespace uikit;

namespace {

// Installs a translate hook backed by a table, counting its calls, as the translation service would.
class UIFactoryTextTest : public ::testing::Test {
protected:
    void SetUp() override { UIFactory::translateText = nullptr; }
    void TearDown() override { UIFactory::translateText = nullptr; }

    void InstallTable(std::map<std::string, std::string> table) {
        UIFactory::translateText = [this, table = std::move(table)](const std::string& text) {
            ++hookCalls;
            auto it = table.find(text);
            return it == table.end() ? text : it->second;
        };
    }

    int hookCalls = 0;
};

TEST_F(UIFactoryTextTest, KitTextConventions) {
    InstallTable({});
    auto text = UIFactory::CreateText("Gold", 18, ui::FontStyle::Bold, false);
    EXPECT_EQ(text->GetPickingMode(), ui::PickingMode::Ignore);
    const auto& s = text->Style();
    EXPECT_EQ(s.GetColor(), (ui::Color{1, 1, 1, 1}));
    EXPECT_EQ(s.GetFont(), ui::FontDefinition{"GUI/Fonts/Roboto-Medium SDF"});
    EXPECT_EQ(s.GetFontSize(), 18.0f);
    EXPECT_EQ(s.GetFontStyle(), ui::FontStyle::Bold);
    EXPECT_EQ(s.GetWidth(), ui::Length::Percent(100));
    EXPECT_FALSE(text->HasClass("no-translate"));
}

TEST_F(UIFactoryTextTest, TextsPassTheTranslateHookUnlessMarkedNoTranslate) {
    struct Case {
        const char* language;
        std::map<std::string, std::string> table;
        bool noTranslate;
        std::string expected;
    };
    const Case cases[] = {
        {"cs", {{"Connect", "P\u0159ipojit"}}, false, "P\u0159ipojit"},
        {"cs", {{"Connect", "P\u0159ipojit"}}, true, "Connect"},
        {"en", {}, false, "Connect"},
        {"en", {}, true, "Connect"},
        {"de", {{"Other", "Andere"}}, false, "Connect"},  // missing from the table: stays English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.language << (c.noTranslate ? " no-translate" : ""));
        hookCalls = 0;
        InstallTable(c.table);
        auto text = UIFactory::CreateText("Connect", 20, ui::FontStyle::Normal, c.noTranslate);
        EXPECT_EQ(text->Text(), c.expected);
        EXPECT_EQ(text->HasClass("no-translate"), c.noTranslate);
        // a no-translate text never reaches the hook, not even once before its class is set
        EXPECT_EQ(hookCalls, c.noTranslate ? 0 : 1);
    }
}

TEST_F(UIFactoryTextTest, SetTextFollowsTheElementsClass) {
    InstallTable({{"Logout", "Odhl\u00e1sit"}});
    auto label = std::make_shared<ui::Label>();
    UIFactory::SetText(label.get(), "Logout");
    EXPECT_EQ(label->Text(), "Odhl\u00e1sit");
    label->AddClass("no-translate");
    UIFactory::SetText(label.get(), "Logout");
    EXPECT_EQ(label->Text(), "Logout");
}

TEST_F(UIFactoryTextTest, WithoutAHookTranslatedTextsStayEmpty) {
    auto translated = UIFactory::CreateText("Connect", 20, ui::FontStyle::Normal, false);
    EXPECT_EQ(translated->Text(), "");
    auto kept = UIFactory::CreateText("Player1", 20, ui::FontStyle::Normal, true);
    EXPECT_EQ(kept->Text(), "Player1");
}

TEST_F(UIFactoryTextTest, ImageShowsTheSpriteRegion) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "gui_cancel";
    sprite->rect = {16, 8, 32, 24};
    sprite->border = {1, 2, 3, 4};
    auto image = UIFactory::CreateImage(sprite);
    ASSERT_NE(image->GetImage(), nullptr);
    EXPECT_EQ(image->GetImage()->Size(), (ui::Vec2{32, 24}));
    EXPECT_EQ(image->GetImage()->SliceBorder(), (ui::Edges{1, 2, 3, 4}));
    SDL_FRect region = image->GetImage()->Region();
    EXPECT_EQ(region.x, 16.0f);
    EXPECT_EQ(region.h, 24.0f);
    EXPECT_EQ(image->GetScaleMode(), std::make_shared<ui::Image>()->GetScaleMode());
    // no texture behind the sprite: nothing to draw, no crash
    EXPECT_EQ(image->GetImage()->TextureFor(nullptr), nullptr);

    auto empty = UIFactory::CreateImage(nullptr);
    EXPECT_EQ(empty->GetImage(), nullptr);
}

}  // namespace
