#include "portal/PiratePortalButtons.h"

#include "portal/PiratePortalDock.h"
#include "portal/PiratePortalGuild.h"
#include "portal/PiratePortalMapEvents.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "portal/PiratePortalSkills.h"
#include "scene/LocalShipEvents.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::UIFactory;

namespace {

constexpr ui::Color kEventsRunning{0, 1, 0, 1};

}  // namespace

const std::function<void()> PiratePortalButtons::PageOpeners::market = [] { PiratePortalMarket::Open(); };
const std::function<void()> PiratePortalButtons::PageOpeners::dock = [] { PiratePortalDock::Open(); };
const std::function<void()> PiratePortalButtons::PageOpeners::guild = [] { PiratePortalGuild::Open(); };
const std::function<void()> PiratePortalButtons::PageOpeners::skills = [] { PiratePortalSkills::Open(); };
const std::function<void()> PiratePortalButtons::PageOpeners::quests = [] { PiratePortalQuest::Open(); };

void PiratePortalButtons::SetEventsActive(std::uint8_t count) {
    if (!eventsButton) return;
    eventsButton->Style().SetColor(count > 0 ? kEventsRunning : UIFactory::kGold);
}

std::shared_ptr<ui::Button> PiratePortalButtons::CreatePortalButton(const std::string& text,
                                                                   std::function<void()> action) {
    auto button = UIFactory::CreateSmallButtonV2(text, 16, false);
    auto& s = button->Style();
    s.SetColor(UIFactory::kGold);
    s.SetFontStyle(ui::FontStyle::Bold);
    s.SetTextShadow(UIFactory::GetTextShadow());
    // equal shares of the row, whatever the texts
    s.SetWidth(ui::Length::Px(0));
    s.SetMinWidth(ui::Length::Px(0));
    s.SetFlexGrow(1);
    s.SetFlexShrink(1);
    s.SetHeight(ui::Length::Px(45));
    s.SetPaddingLeft(ui::Length::Px(8));
    s.SetPaddingRight(ui::Length::Px(8));
    auto state = std::make_shared<ButtonState>(ButtonState{std::move(action)});
    button->AddClickHandler([state] {
        if (state->action) state->action();
    });
    return button;
}

void PiratePortalButtons::ResetState() { eventsButton.reset(); }

void PiratePortalButtons::Awake() {
    auto row = std::make_shared<ui::Element>();
    row->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = row->Style();
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetAlignItems(ui::Align::Center);
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(120));
    s.SetBottom(ui::Length::Px(70));
    s.SetWidth(ui::Length::Px(620));

    auto events = CreatePortalButton("EVENTS", [] { PiratePortalMapEvents::Open(); });
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"MARKET", PageOpeners::market}, {"DOCK", PageOpeners::dock},     {"GUILD", PageOpeners::guild},
        {"SKILLS", PageOpeners::skills}, {"QUESTS", PageOpeners::quests},
    };
    for (const auto& [text, action] : buttons) {
        row->Add(CreatePortalButton(text, action));
        row->Add(UIFactory::CreateSpacer(2));
    }
    row->Add(events);
    eventsButton = events;

    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(row);
    // the local ship's count reaches the bar through its own setter
    scene::LocalShipEvents::mapEventsCountChanged.Add(this, &PiratePortalButtons::SetEventsActive);
}

}  // namespace portal
