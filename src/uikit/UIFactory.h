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
#include <vector>

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine
namespace ui {
class Button;
class Dropdown;
class Image;
class Label;
class PanelStack;
class Painter2D;
class RadioButton;
class ScrollView;
class Slider;
class TextField;
class Toggle;
class PointerOverEvent;
enum class SliderDirection;
}  // namespace ui

namespace uikit {
class SpriteAtlas;
class ButtonHoverState;
class ModalWindowState;
class BlinkingTextState;
class TextFieldState;
class ToggleState;
class RadioRowState;
class SliderState;
class SelectableTileState;
class ProductTileState;
class CooldownOverlayState;
class TableState;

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

    // Services of the running app; tests set their own. Without resources no atlas loads.
    static void SetResources(engine::Resources* resources);
    static engine::Resources* GetResources();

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
    static void SetBorderRadius(ui::Element* element, ui::Length v);
    static void SetSize(ui::Element* element, ui::Length v);

    // A sprite of the GUI atlas as a background; empty when the atlas or the sprite is missing.
    static ui::Background GuiBackground(std::string_view spriteName);

    // ---- buttons ----
    using ButtonHoverState = uikit::ButtonHoverState;
    struct ButtonParts {
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<ui::Image> icon;
    };
    struct ActionButtonParts {
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Element> disabledMark;
        std::shared_ptr<ui::Element> selectedMark;
        std::shared_ptr<ui::Label> counter;
    };
    static ButtonParts CreateButton(const std::string& text, float fontSize, bool noTranslate);
    static std::shared_ptr<ui::Button> CreateSmallButtonV2(const std::string& text, float fontSize, bool noTranslate);
    static std::shared_ptr<ui::Button> CreateSmallButton(const std::string& text, bool noTranslate);
    static ActionButtonParts CreateActionButton(std::shared_ptr<engine::Sprite> icon);
    static ButtonParts CreateCircleButton();
    static ButtonParts CreateActionTextButton(const std::string& text, float fontSize);
    static ui::TextShadow GetTextShadow();
    static void SetButtonHighlighted(ui::Button* button, bool on);
    // The translate hook's result, or the text itself without a hook or when the hook gives nothing.
    static std::string TranslateOrKeep(const std::string& text);

    // ---- windows and panels ----
    using ModalWindowState = uikit::ModalWindowState;
    using BlinkingTextState = uikit::BlinkingTextState;
    struct ModalWindowParts {
        std::shared_ptr<ui::Element> window;
        std::shared_ptr<ui::Label> title;
        std::shared_ptr<ui::Element> content;
    };
    struct DialogLayoutParts {
        std::shared_ptr<ui::Element> dialog;
        std::shared_ptr<ui::Element> body;
        std::shared_ptr<ui::Element> header;
        std::shared_ptr<ui::Element> buttonRow;
        std::shared_ptr<ui::Button> confirm;
        std::shared_ptr<ui::Button> cancel;
    };
    struct LabelValueRowParts {
        std::shared_ptr<ui::Element> row;
        std::shared_ptr<ui::Label> label;
        std::shared_ptr<ui::Label> value;
    };
    static std::shared_ptr<ui::Element> CreateBackdrop();
    static std::shared_ptr<ui::Element> CreatePanel();
    static ModalWindowParts CreateModalWindow(const std::string& name, int maxWidth);
    static std::shared_ptr<ui::Button> CreateCloseButton(std::function<void()> onClick);
    static DialogLayoutParts CreateDialogLayout();
    static ButtonParts CreateLongButton(const std::string& text, float fontSize);
    static LabelValueRowParts CreateLabelValueRow(const std::string& label, const std::string& value,
                                                  std::optional<ui::Color> color = std::nullopt,
                                                  bool noTranslateValue = false);
    static std::shared_ptr<ui::Element> CreateTooltip(std::shared_ptr<ui::Element> content,
                                                      const ui::PointerOverEvent& mouseOver);
    static std::shared_ptr<ui::Label> CreateBlinkingText(std::optional<ui::Color> colorA = std::nullopt,
                                                         std::optional<ui::Color> colorB = std::nullopt);
    static std::shared_ptr<ui::Element> CreatePopupColumn(float width, float rowHeight, int rows);

    // ---- input controls ----
    using TextFieldState = uikit::TextFieldState;
    using ToggleState = uikit::ToggleState;
    using RadioRowState = uikit::RadioRowState;
    using SliderState = uikit::SliderState;
    struct RadioRowParts {
        std::shared_ptr<ui::Element> row;
        std::shared_ptr<ui::RadioButton> radio;
    };
    struct SliderParts {
        std::shared_ptr<ui::Element> row;
        std::shared_ptr<ui::Slider> slider;
    };
    using SliderFormatter = std::function<std::string(float)>;
    static std::shared_ptr<ui::TextField> CreateTextField(const std::string& label, const std::string& value,
                                                          const std::string& placeholder);
    static std::shared_ptr<ui::Toggle> CreateToggle(const std::string& label, bool value);
    static RadioRowParts CreateRadioRow(const std::string& label);
    static std::shared_ptr<ui::Dropdown> CreateDropdown(std::vector<std::string> choices, int index,
                                                        const std::string& label);
    struct SliderOptions {
        std::string label;
        float low = 0;
        float high = 1;
        float value = 0;
        SliderFormatter formatter;  // empty: the value rounded half to even
        bool vertical = false;
        bool inlineValue = false;
    };
    static SliderParts CreateSlider(const SliderOptions& options);
    static void FillCircle(float radius, ui::Color color, ui::Painter2D& painter, ui::Vec2 centre);

    // ---- tiles and cooldown ----
    using SelectableTileState = uikit::SelectableTileState;
    using ProductTileState = uikit::ProductTileState;
    using CooldownOverlayState = uikit::CooldownOverlayState;
    struct SelectableTileParts {
        std::shared_ptr<ui::Element> tile;
        std::shared_ptr<ui::Element> highlight;
        std::shared_ptr<ui::Image> preview;
        std::shared_ptr<ui::Label> caption;
    };
    struct ProductTileParts {
        std::shared_ptr<ui::Element> tile;
        std::shared_ptr<ui::Image> preview;
        std::shared_ptr<ui::Label> caption;
    };
    struct IconLabelParts {
        std::shared_ptr<ui::Element> row;
        std::shared_ptr<ui::Image> icon;
        std::shared_ptr<ui::Label> text;
    };
    using SetCooldownFunction = std::function<void(int remaining, std::int64_t total)>;
    struct CooldownOverlayParts {
        std::shared_ptr<ui::Element> overlay;
        SetCooldownFunction setCooldown;
    };
    static SelectableTileParts CreateSelectableTile(std::shared_ptr<engine::Sprite> background,
                                                    std::shared_ptr<engine::Sprite> preview,
                                                    const std::string& caption,
                                                    std::function<ui::Element*()> getSelected, bool noTranslate);
    static ProductTileParts CreateProductTile(std::shared_ptr<engine::Sprite> background,
                                              std::shared_ptr<engine::Sprite> preview, const std::string& caption,
                                              bool noTranslate);
    static void FillGridRow(int count, int columns, ui::Length cellWidth, ui::Element* row);
    // Design ids come from the server: an unsafe id loads nothing and gives the empty preview.
    static std::shared_ptr<engine::Sprite> LoadDesignPreview(const std::string& designId);
    static IconLabelParts CreateIconLabel(std::shared_ptr<engine::Sprite> icon, const std::string& text, int fontSize);
    static CooldownOverlayParts CreateCooldownOverlay();

    // ---- scroll views, progress bars and tables ----
    using TableState = uikit::TableState;
    struct ProgressBarParts {
        std::shared_ptr<ui::Element> bar;
        std::shared_ptr<ui::Element> fill;
        std::shared_ptr<ui::Label> leftText;
        std::shared_ptr<ui::Label> rightText;
    };
    static std::shared_ptr<ui::ScrollView> CreateScrollView(float maxHeight);
    static ProgressBarParts CreateProgressBar(bool noTranslate);
    static std::shared_ptr<ui::Element> CreateNotice(const std::string& text);
    static std::shared_ptr<ui::Element> CreateDarkPanel();
    static std::shared_ptr<ui::Element> CreateGlassPanel();
    static std::shared_ptr<ui::Element> CreateTableCell(int columns);
    template <class T>
    static std::shared_ptr<ui::Element> CreateTable(const std::vector<std::string>& headers,
                                                    const std::vector<T>& rows,
                                                    const std::function<std::string(const T&, int)>& cellText,
                                                    const std::function<std::shared_ptr<ui::Element>(const T&, int)>&
                                                        cellElement,
                                                    int rowHeight);

private:
    // The body of CreateTable for every row type: rows by index.
    struct TableSource {
        std::size_t rowCount = 0;
        std::function<std::string(std::size_t row, int column)> cellText;
        std::function<std::shared_ptr<ui::Element>(std::size_t row, int column)> cellElement;  // may be empty
    };
    static std::shared_ptr<ui::Element> BuildTable(const std::vector<std::string>& headers, const TableSource& source,
                                                   int rowHeight);
};

template <class T>
std::shared_ptr<ui::Element> UIFactory::CreateTable(
    const std::vector<std::string>& headers, const std::vector<T>& rows,
    const std::function<std::string(const T&, int)>& cellText,
    const std::function<std::shared_ptr<ui::Element>(const T&, int)>& cellElement, int rowHeight) {
    TableSource source;
    source.rowCount = rows.size();
    source.cellText = [&rows, &cellText](std::size_t row, int column) {
        return cellText ? cellText(rows[row], column) : std::string();
    };
    if (cellElement) {
        source.cellElement = [&rows, &cellElement](std::size_t row, int column) {
            return cellElement(rows[row], column);
        };
    }
    return BuildTable(headers, source, rowHeight);
}

}  // namespace uikit
