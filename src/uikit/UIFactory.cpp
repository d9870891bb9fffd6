#include "uikit/UIFactory.h"

#include "ui/Panel.h"

#include "uikit/SpriteAtlas.h"
#include "uikit/TextCulture.h"

#include "engine/Log.h"
#include "ui/InlineStyle.h"
#include "ui/EventSystem.h"

namespace uikit {

namespace {

engine::Resources* kitResources = nullptr;

std::shared_ptr<SpriteAtlas> CachedAtlas(std::shared_ptr<SpriteAtlas>& cache, const char* path) {
    if (cache) return cache;
    if (!kitResources) {
        engine::Log::Error(std::string("UI kit has no resources to load ") + path);
        return nullptr;
    }
    // a missing atlas stays uncached, so a later call tries again
    cache = SpriteAtlas::Load(*kitResources, path);
    return cache;
}

ui::FontDefinition CachedFont(std::optional<ui::FontDefinition>& cache, const char* path) {
    if (!cache) cache = ui::FontDefinition{path};
    return *cache;
}

std::string ReplaceCommas(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out.push_back(c == ',' ? ' ' : c);
    return out;
}

bool Check(const ui::Element* element, const char* setter) {
    if (element) return true;
    engine::Log::Error(std::string("UIFactory::") + setter + " without an element");
    return false;
}

}  // namespace

std::shared_ptr<SpriteAtlas> UIFactory::iconsAtlas;
std::shared_ptr<SpriteAtlas> UIFactory::socialIconsAtlas;
std::shared_ptr<SpriteAtlas> UIFactory::guiAtlas;
std::optional<ui::FontDefinition> UIFactory::defaultFont;
std::optional<ui::FontDefinition> UIFactory::condensedFont;
std::shared_ptr<ui::Element> UIFactory::separator;
UIFactory::TranslateHook UIFactory::translateText;
UIFactory::ReportHook UIFactory::reportText;

void UIFactory::SetResources(engine::Resources* resources) {
    kitResources = resources;
}

engine::Resources* UIFactory::GetResources() {
    return kitResources;
}

std::shared_ptr<SpriteAtlas> UIFactory::GetGuiAtlas() {
    return CachedAtlas(guiAtlas, kGuiAtlasPath);
}

std::shared_ptr<SpriteAtlas> UIFactory::GetIconsAtlas() {
    return CachedAtlas(iconsAtlas, kIconsAtlasPath);
}

std::shared_ptr<SpriteAtlas> UIFactory::GetSocialIconsAtlas() {
    return CachedAtlas(socialIconsAtlas, kSocialIconsAtlasPath);
}

ui::FontDefinition UIFactory::GetDefaultFont() {
    return CachedFont(defaultFont, kDefaultFontPath);
}

ui::FontDefinition UIFactory::GetCondensedFont() {
    return CachedFont(condensedFont, kCondensedFontPath);
}

std::shared_ptr<ui::Element> UIFactory::GetSeparator() {
    if (separator) return separator;
    separator = std::make_shared<ui::Element>();
    auto& style = separator->Style();
    style.SetWidth(ui::Length::Percent(100));
    style.SetHeight(ui::Length::Px(2));
    style.SetBackgroundColor(ui::Color{1, 1, 1, 0.1f});
    style.SetMarginTop(ui::Length::Px(8));
    style.SetMarginBottom(ui::Length::Px(8));
    return separator;
}

std::shared_ptr<ui::Element> UIFactory::CreateSpacer(float width) {
    auto spacer = std::make_shared<ui::Element>();
    spacer->Style().SetWidth(ui::Length::Px(width));
    return spacer;
}

bool UIFactory::IsPointerOverUI() {
    // without an event system in the scene nothing is over the interface
    const ui::EventSystem* eventSystem = ui::EventSystem::Current();
    return eventSystem && eventSystem->IsPointerOverUI(-1);
}

std::string UIFactory::FormatThousands(float x) {
    return ReplaceCommas(TextCulture::Current().FormatWhole(static_cast<double>(x)));
}

std::string UIFactory::FormatThousands(int x) {
    return ReplaceCommas(TextCulture::Current().FormatWhole(static_cast<std::int64_t>(x)));
}

std::string UIFactory::FormatThousands(std::int64_t x) {
    return ReplaceCommas(TextCulture::Current().FormatWhole(x));
}

void UIFactory::SetMargin(ui::Element* element, float v) {
    if (Check(element, "SetMargin")) element->Style().SetMargin(ui::Length::Px(v));
}

void UIFactory::SetPadding(ui::Element* element, float v) {
    if (Check(element, "SetPadding")) element->Style().SetPadding(ui::Length::Px(v));
}

void UIFactory::SetBorderWidth(ui::Element* element, float v) {
    if (Check(element, "SetBorderWidth")) element->Style().SetBorderWidth(v);
}

void UIFactory::SetBorderColor(ui::Element* element, ui::Color color) {
    if (Check(element, "SetBorderColor")) element->Style().SetBorderColor(color);
}

void UIFactory::SetBorderRadius(ui::Element* element, float v) {
    if (Check(element, "SetBorderRadius")) element->Style().SetBorderRadius(ui::Length::Px(v));
}

void UIFactory::SetAbsoluteInset(ui::Element* element, float v) {
    if (Check(element, "SetAbsoluteInset")) element->Style().SetAbsoluteInset(ui::Length::Px(v));
}

void UIFactory::SetOpacityShown(ui::Element* element, bool shown) {
    if (Check(element, "SetOpacityShown")) element->Style().SetOpacity(shown ? 1.0f : 0.0f);
}

void UIFactory::SetBorderRadius(ui::Element* element, ui::Length v) {
    if (Check(element, "SetBorderRadius")) element->Style().SetBorderRadius(v);
}

void UIFactory::SetSize(ui::Element* element, ui::Length v) {
    if (Check(element, "SetSize")) element->Style().SetSize(v, v);
}

}  // namespace uikit
