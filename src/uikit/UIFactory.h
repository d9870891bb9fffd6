#pragma once
#include "ui/Element.h"
#include "ui/StyleEnums.h"
#include "ui/StyleTypes.h"
#include "ui/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine
namespace ui {
class Image;
class Label;
class PanelStack;
}  // namespace ui
class SpriteAtlas;

// The game's widget kit: builders of styled toolkit elements and the state they share (atlases, fonts,
// the separator, the text hooks). Every kit text passes the translate hook unless marked "no-translate".
class UIFactory {
public:
    using TranslateHook = std::function<std::string(const std::string&)>;
    using ReportHook = std::function<void(const std::string&)>;

    static constexpr const char* kNoTranslateClass = "no-translate";
    static constexpr const char* kIconsAtlasPath = "GUI/gui_icons_atlas";
    static constexpr const char* kSocialIconsAtlasPath = "GUI/gui_social_icons";
    static constexpr const char* kGuiAtlasPath = "GUI/gui_v2_atlas";
    static constexpr const char* kDefaultFontPath = "GUI/Fonts/Roboto-Medium SDF";
    static constexpr const char* kCondensedFontPath = "GUI/Fonts/Fira_Sans_Condensed/FiraSansCondensed-Medium SDF";

    // The kit's palette.
    static constexpr ui::Color kGold{1.0f, 0.8431373f, 0.0f, 1.0f};
    static constexpr ui::Color kBrown{0.7264151f, 0.4631176f, 0.1747508f, 1.0f};
    static constexpr ui::Color kDarkFill{0.12f, 0.12f, 0.12f, 1.0f};
    static constexpr ui::Color kTextWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // Shared state, loaded on first use and kept for the life of the process.
    static std::shared_ptr<SpriteAtlas> iconsAtlas;
    static std::shared_ptr<SpriteAtlas> socialIconsAtlas;
    static std::shared_ptr<SpriteAtlas> guiAtlas;
    static std::optional<ui::FontDefinition> defaultFont;
    static std::optional<ui::FontDefinition> condensedFont;
    static std::shared_ptr<ui::Element> separator;
    // Installed by the translation service; empty until then.
    static TranslateHook translateText;
    static ReportHook reportText;

    // Services of the running app; tests set their own. Without resources no atlas loads; without an
    // event system the pointer is never over the interface.
    static void SetResources(engine::Resources* resources);
    static void SetEventSystem(const ui::PanelStack* eventSystem);

    static std::shared_ptr<SpriteAtlas> GetGuiAtlas();
    static std::shared_ptr<SpriteAtlas> GetIconsAtlas();
    static std::shared_ptr<SpriteAtlas> GetSocialIconsAtlas();
    static ui::FontDefinition GetDefaultFont();
    static ui::FontDefinition GetCondensedFont();
    static std::shared_ptr<ui::Element> GetSeparator();

    // Texts.
    // A white, pointer-transparent text in the default font, 100 % wide; "no-translate" is added before
    // the text is set when noTranslate is true.
    static std::shared_ptr<ui::Label> CreateText(const std::string& text, float fontSize, ui::FontStyle fontStyle,
                                                 bool noTranslate);
    // Sets the text unchanged on a "no-translate" element, otherwise its translation; without a translate
    // hook the element gets no text.
    static void SetText(ui::Label* textElement, const std::string& text);

    // Images and layout.
    static std::shared_ptr<ui::Image> CreateImage(std::shared_ptr<engine::Sprite> sprite);
    static std::shared_ptr<ui::Element> CreateSpacer(float width);

    static bool IsPointerOverUI();

    // Thousands grouping in the device's culture, then every "," becomes a space.
    static std::string FormatThousands(float x);
    static std::string FormatThousands(int x);
    static std::string FormatThousands(std::int64_t x);

    // Style setters; values are pixels.
    static void SetMargin(ui::Element* element, float v);
    static void SetPadding(ui::Element* element, float v);
    static void SetBorderWidth(ui::Element* element, float v);
    static void SetBorderColor(ui::Element* element, ui::Color color);
    static void SetBorderRadius(ui::Element* element, float v);
    static void SetAbsoluteInset(ui::Element* element, float v);
    static void SetOpacityShown(ui::Element* element, bool shown);
};
