// The marketing-source survey of the minimap: a pearl button with a blinking badge for players of level 2 or
// more whose account records no source yet, and the window with the ten answers that reports the chosen one.
#include "hud/Displayed.h"
#include "hud/MarketingSurveyState.h"
#include "hud/MiniMap.h"
#include "hud/UICriticalAlert.h"
#include "hud/WhileAlive.h"
#include "network/records/DataPlayers.h"
#include "network/web/WebRequest.h"
#include "scene/Game.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"
#include "world/WebSocketConnection.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr const char* kAnswers[] = {"Youtube", "Tiktok", "Twitch",  "Kick",  "Twitter (X)",
                                    "Facebook", "Google", "ChatGPT", "Other", "Friends"};
constexpr ui::Color kBadgeRed{1, 0, 0, 1};
constexpr ui::Color kBadgeDim{1, 0.3f, 0.3f, 0.6f};


}  // namespace

std::shared_ptr<ui::Element> MiniMap::BuildSurveyWindow() {
    auto parts = UIFactory::CreateModalWindow("pearls-window", 480);
    UIFactory::SetText(parts.title.get(), "How did you find Tidereach?");
    auto& cs = parts.content->Style();
    cs.SetPaddingTop(ui::Length::Px(18));
    cs.SetPaddingBottom(ui::Length::Px(18));
    cs.SetPaddingLeft(ui::Length::Px(22));
    cs.SetPaddingRight(ui::Length::Px(22));

    auto reward = UIFactory::CreateText("Answer to get 5 000 pearls for free.", 20, ui::FontStyle::Normal, false);
    reward->Style().SetColor(UIFactory::kGold);
    reward->Style().SetMarginBottom(ui::Length::Px(14));
    auto question = UIFactory::CreateText("Where did you first hear about the game?", 20, ui::FontStyle::Normal, false);
    question->Style().SetMarginBottom(ui::Length::Px(12));
    parts.content->Add(reward);
    parts.content->Add(question);

    surveyState = std::make_shared<MarketingSurveyState>();
    surveyState->owner = this;
    for (const char* answer : kAnswers) {
        auto row = UIFactory::CreateRadioRow(answer);
        auto option = std::make_shared<MarketingSurveyOption>();
        option->answer = answer;
        option->radio = row.radio;
        option->state = surveyState.get();
        surveyState->options.push_back(option);
        parts.content->Add(row.row);
    }

    auto submit = UIFactory::CreateLongButton("Submit and get reward", 20).button;
    submit->Style().SetWidth(ui::Length::Percent(100));
    submit->Style().SetMarginTop(ui::Length::Px(18));
    submit->SetEnabled(false);
    surveySubmitButton = submit;
    surveyState->submitButton = submit;
    parts.content->Add(submit);

    // each answer's own handler first, then, in a second pass, the one shared handler
    for (const auto& option : surveyState->options) {
        ui::RadioButton* radio = option->radio.get();
        MarketingSurveyOption* own = option.get();
        radio->RegisterCallback<ui::ChangeEvent<bool>>(
            WhileAlive(this, [radio, own](MiniMap& unit, ui::ChangeEvent<bool>& e) {
                if (e.Target() == radio) unit.OnSurveyOptionChanged(*own, e.newValue);
            }));
    }
    surveyState->toggledCallback = WhileAlive(this, [](MiniMap& unit, bool value) { unit.OnSurveyOptionToggled(value); });
    for (const auto& option : surveyState->options) {
        ui::RadioButton* radio = option->radio.get();
        auto toggled = surveyState->toggledCallback;
        radio->RegisterCallback<ui::ChangeEvent<bool>>([radio, toggled](ui::ChangeEvent<bool>& e) {
            if (e.Target() == radio) toggled(e.newValue);
        });
    }
    submit->AddClickHandler(WhileAlive(this, [](MiniMap& unit) { unit.SubmitSurveyAnswer(); }));
    return parts.window;
}

std::shared_ptr<ui::Element> MiniMap::BuildSurveyButton() {
    auto container = std::make_shared<ui::Element>();
    container->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = container->Style();
    s.SetDisplay(ui::DisplayStyle::None);
    s.SetPosition(ui::Position::Absolute);
    s.SetWidth(ui::Length::Px(55));
    s.SetHeight(ui::Length::Px(55));
    s.SetTop(ui::Length::Percent(50));
    s.SetLeft(ui::Length::Px(-12));
    s.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});

    auto parts = UIFactory::CreateCircleButton();
    parts.button->Style().SetWidth(ui::Length::Px(55));
    parts.button->Style().SetHeight(ui::Length::Px(55));
    auto& is = parts.icon->Style();
    if (auto atlas = UIFactory::GetIconsAtlas())
        is.SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(atlas->GetSprite("gui_icons_pearls"))));
    is.SetWidth(ui::Length::Px(36));
    is.SetHeight(ui::Length::Px(36));
    is.SetTop(ui::Length::Px(27));
    is.SetLeft(ui::Length::Px(23));
    is.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(-50)});
    parts.button->AddClickHandler(WhileAlive(this, [](MiniMap& unit) { unit.OpenSurveyWindow(); }));

    auto badge = UIFactory::CreateBlinkingText(kBadgeRed, kBadgeDim);
    badge->AddClass(UIFactory::kNoTranslateClass);
    UIFactory::SetText(badge.get(), "!");
    auto& bs = badge->Style();
    bs.SetPosition(ui::Position::Absolute);
    bs.SetTop(ui::Length::Percent(50));
    bs.SetLeft(ui::Length::Px(38));
    bs.SetWidth(ui::Length::Px(15));
    bs.SetHeight(ui::Length::Px(24));
    bs.SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});
    bs.SetFontSize(22);
    bs.SetFontStyle(ui::FontStyle::Bold);
    bs.SetTextAlign(ui::TextAnchor::MiddleCenter);
    bs.SetTextShadow(UIFactory::GetTextShadow());

    container->Add(parts.button);
    container->Add(badge);
    surveyButton = container;
    return container;
}

void MiniMap::RefreshSurveyButton() {
    const network::DataPlayers& me = world::WebSocketConnection::me;
    const bool loaded = me.id != 0;
    const bool show = loaded && me.level > 1 && (!me.marketingSource || me.marketingSource->empty());
    SetDisplayed(surveyButton.get(), show);
    if (!show) SetDisplayed(surveyWindow.get(), false);
}

void MiniMap::OpenSurveyWindow() {
    SetDisplayed(surveyWindow.get(), true);
    scene::Game::HideCursorPointer();
}

void MiniMap::OnSurveyOptionChanged(MarketingSurveyOption& option, bool value) {
    if (!value) return;
    if (surveySending) {
        // the answer being sent stays the chosen one
        option.radio->SetValue(false);
        return;
    }
    surveyAnswer = option.answer;
    for (const auto& other : surveyState->options)
        if (other.get() != &option) other->radio->SetValue(false);
}

void MiniMap::OnSurveyOptionToggled(bool value) {
    if (value && !surveySending && surveySubmitButton) surveySubmitButton->SetEnabled(true);
}

void MiniMap::SubmitSurveyAnswer() {
    if (surveySending || !surveyAnswer || surveyAnswer->empty()) return;
    surveySending = true;
    if (surveySubmitButton) surveySubmitButton->SetEnabled(false);
    StartRoutine(network::WebRequest::Post<std::string>(
        "/user/marketing-source", {{"source", *surveyAnswer}},
        [this](std::string, std::string) { OnSurveySubmitted(); },
        [this](std::string message) { OnSurveyFailed(message); }));
}

void MiniMap::OnSurveySubmitted() {
    surveySending = false;
    SetDisplayed(surveyWindow.get(), false);
    SetDisplayed(surveyButton.get(), false);
}

void MiniMap::OnSurveyFailed(const std::string& message) {
    surveySending = false;
    if (surveySubmitButton) surveySubmitButton->SetEnabled(true);
    if (UICriticalAlert* alert = criticalAlert.Get()) alert->Show(message, "Alert");
}

}  // namespace hud
