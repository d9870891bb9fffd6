#include "hud/LanguageSettingsSection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/SettingsStore.h"
#include "hud/Settings.h"
#include "hud/UICriticalAlert.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "uikit/TranslationManager.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::TranslationManager;
using uikit::UIFactory;

namespace {
constexpr const char* kRestartNotice = "Please restart the game client to see the new language!";
}  // namespace

std::string LanguageSettingsSection::SettingsJson(const std::string& code) {
    // written by the JSON writer, so no code can break out of its string
    return nlohmann::ordered_json{{"lang", code}}.dump();
}

void LanguageSettingsSection::SendLanguage(world::ActionsNetwork* actions) {
    if (actions) actions->UpdateSettings(SettingsJson(TranslationManager::StoredLanguage()));
}

void LanguageSettingsSection::DropdownState::OnValueChanged() const {
    const int index = dropdown ? dropdown->Index() : -1;
    if (index < 0 || index >= static_cast<int>(codes.size())) return;
    TranslationManager::SetLanguage(codes[index]);
    if (alert) alert->Show(kRestartNotice, "Alert");
    SendLanguage(actions);
}

std::shared_ptr<ui::Element> LanguageSettingsSection::Build(UICriticalAlert* alert, world::ActionsNetwork* actions) {
    auto state = std::make_shared<DropdownState>();
    state->alert = alert;
    state->actions = actions;
    std::vector<std::string> names;
    for (const auto& [code, name] : TranslationManager::LangCodes) {
        state->codes.push_back(code);
        names.push_back(name);
    }
    const std::string stored = engine::SettingsStore::Current().GetString(TranslationManager::LANG_PREF_KEY, "");
    auto found = std::find(state->codes.begin(), state->codes.end(), stored);
    const int index = found == state->codes.end() ? 0 : static_cast<int>(found - state->codes.begin());

    auto section = std::make_shared<ui::Element>();
    section->Style().SetWidth(ui::Length::Percent(100));
    section->Style().SetMarginTop(ui::Length::Px(18));
    section->Add(Settings::CreateSectionHeading("Language"));

    auto row = std::make_shared<ui::Element>();
    auto& rs = row->Style();
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetWidth(ui::Length::Percent(100));
    rs.SetMarginBottom(ui::Length::Px(8));

    auto label = UIFactory::CreateText("Language (AI translation):", 22, ui::FontStyle::Normal, false);
    auto& ls = label->Style();
    ls.SetWidth(ui::Length::Percent(40));
    ls.SetFlexShrink(0);
    ls.SetMinHeight(ui::Length::Px(42));
    ls.SetWhiteSpace(ui::WhiteSpace::Normal);
    ls.SetOverflow(ui::Overflow::Hidden);
    ls.SetTextAlign(ui::TextAnchor::MiddleLeft);
    ls.SetFontStyle(ui::FontStyle::Bold);

    auto dropdown = UIFactory::CreateDropdown(std::move(names), index, "");
    dropdown->Style().SetWidth(ui::Length::Percent(60));
    dropdown->Style().SetHeight(ui::Length::Px(42));
    state->dropdown = dropdown.get();
    ui::Dropdown* self = dropdown.get();
    dropdown->RegisterCallback<ui::ChangeEvent<int>>([state, self](ui::ChangeEvent<int>& e) {
        if (e.Target() == self) state->OnValueChanged();
    });

    row->Add(label);
    row->Add(dropdown);
    section->Add(row);
    return section;
}

}  // namespace hud
