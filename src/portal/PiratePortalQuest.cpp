/*
 * Fetches the quests when the page opens and shows them as a list of buttons beside a details
 * panel that stays empty until a button is clicked. The buttons share one QuestsView, which points
 * to that panel and to the page, and hold their own copy of a quest. A click clears the panel and
 * builds the quest's tasks, rewards and action button anew. The action sends an accept or cancel
 * request, whose reply closes the page.
 */
#include "portal/PiratePortalQuest.h"

#include <fmt/format.h>

#include "network/records/DataPlayerQuests.h"
#include "network/records/DataQuestTasks.h"
#include "portal/PortalAssets.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {


std::shared_ptr<ui::Label> GreyText(const std::string& text, bool noTranslate) {
    auto label = UIFactory::CreateText(text, 16, ui::FontStyle::Normal, noTranslate);
    label->Style().SetColor(ui::Color::Grey());
    return label;
}

}  // namespace

// A missing or empty list of records means the quest was not taken, and the checks before front()
// keep it from being called on an empty list. Records after the first are not looked at. The
// result colours the list title and decides between accept and cancel.
bool PiratePortalQuest::IsRunning(const network::DataQuests& quest) {
    return quest.PlayerQuests && !quest.PlayerQuests->empty() && !quest.PlayerQuests->front().done;
}

void PiratePortalQuest::BuildPage() {
    // The list is requested on opening and not while the window is built.
    BuildWindow("Quests", "gui_pirate_portal_banner", [this] { OnPageOpened(); }, [this] { OnPageClosed(); }, {});
}

void PiratePortalQuest::OnPageOpened() {
    FetchQuests([this](Quests quests) { OnQuestsLoaded(std::move(quests)); });
}

void PiratePortalQuest::FetchQuests(std::function<void(Quests)> callback) {
    Request<Quests>("/quest/list", std::nullopt, std::move(callback));
}

void PiratePortalQuest::OnQuestsLoaded(Quests quests) {
    // The reply arrives later than the request, so the body is checked before the view goes into
    // it.
    if (body) body->Add(BuildQuestsView(quests));
}

void PiratePortalQuest::AcceptQuest(const std::string& id) {
    // The reply's text is not used: its arrival is enough to close the page.
    Request<std::string>("/quest/accept", network::WebRequest::Form{{"id", id}}, [this](std::string) { OnAccepted(); });
}

void PiratePortalQuest::CancelQuest() {
    // An empty form is still passed, unlike the list request, which passes none.
    Request<std::string>("/quest/cancel", network::WebRequest::Form{}, [this](std::string) { OnCancelled(); });
}

void PiratePortalQuest::OnAccepted() { Close(); }

void PiratePortalQuest::OnCancelled() { Close(); }

// The returned container owns the list and the details panel. The view made here has just raw
// pointers to them and lives on through the buttons' handlers.
std::shared_ptr<ui::Element> PiratePortalQuest::BuildQuestsView(const Quests& quests) {
    auto container = std::make_shared<ui::Element>();
    container->Style().SetFlexDirection(ui::FlexDirection::Row);
    container->Style().SetMinHeight(ui::Length::Percent(100));

    auto scrollView = UIFactory::CreateScrollView(550);
    auto& ss = scrollView->Style();
    ss.SetWidth(ui::Length::Percent(40));
    ss.SetMarginRight(ui::Length::Px(6));
    ss.SetMinHeight(ui::Length::Percent(100));
    scrollView->SetVerticalScrollerVisibility(ui::ScrollerVisibility::AlwaysVisible);
    auto details = UIFactory::CreateDarkPanel();
    details->Style().SetWidth(ui::Length::Percent(60));
    container->Add(scrollView);
    container->Add(details);

    // One view for all buttons, so that a click on any of them replaces the content of the same
    // panel.
    auto view = std::make_shared<QuestsView>(QuestsView{scrollView.get(), details.get(), this});
    for (const auto& quest : quests) view->AddQuestButton(view, quest);
    return container;
}

// The view is passed in as self, besides being the object called, so that the button's state can
// share its ownership. A bare this could not keep the view alive for later clicks.
void PiratePortalQuest::QuestsView::AddQuestButton(const std::shared_ptr<QuestsView>& self,
                                                   const network::DataQuests& quest) {
    auto button = UIFactory::CreateButton("", 24, false).button;
    UIFactory::SetMargin(button.get(), 4);
    auto& bs = button->Style();
    bs.SetAlignItems(ui::Align::FlexStart);
    bs.SetJustifyContent(ui::Justify::Center);
    bs.SetPaddingLeft(ui::Length::Px(16));
    bs.SetHeight(ui::Length::Px(90));

    auto title = UIFactory::CreateText(quest.title.value_or(""), 21, ui::FontStyle::Normal, false);
    title->Style().SetWidth(ui::Length::Auto());
    // Green in the list marks the same quest whose details offer the cancel button.
    if (IsRunning(quest)) title->Style().SetColor(ui::Color::Green());

    auto second = std::make_shared<ui::Element>();
    second->Style().SetFlexDirection(ui::FlexDirection::Row);
    second->Style().SetWidth(ui::Length::Auto());
    // A daily quest shows its label in place of the level.
    if (quest.isDailyQuest) {
        second->Add(GreyText("<color=yellow>Daily Quest</color>", false));
    } else {
        second->Add(GreyText("level", false));
        // The word and the number are separate labels so that the word can be translated while the
        // number is exempt. The leading space keeps them apart.
        auto level = GreyText(" " + TextUtils::ToPlainString(quest.level), true);
        level->Style().SetWidth(ui::Length::Auto());
        second->Add(level);
    }
    button->Add(title);
    button->Add(second);

    // The quest is copied because the list handed to BuildQuestsView does not have to outlive the
    // building of the page.
    auto state = std::make_shared<QuestButton>(QuestButton{quest, self});
    button->AddClickHandler([state] { state->OnQuestClicked(); });
    if (scrollView) scrollView->Add(button);
}

void PiratePortalQuest::QuestButton::OnQuestClicked() {
    if (!view->details || !view->page) return;
    // Without clearing first, the details of successive clicks would pile up in the panel.
    view->details->Clear();
    view->details->Add(view->page->BuildQuestDetails(quest));
}

// Builds the whole column from the quest as it was loaded. Nothing is requested here, so the tasks
// and the running state are as old as the list.
std::shared_ptr<ui::Element> PiratePortalQuest::BuildQuestDetails(const network::DataQuests& quest) {
    auto column = std::make_shared<ui::Element>();
    column->Style().SetFlexDirection(ui::FlexDirection::Column);
    column->Style().SetWidth(ui::Length::Percent(100));

    auto title = UIFactory::CreateText(quest.title.value_or(""), 30, ui::FontStyle::Normal, false);
    title->Style().SetMarginBottom(ui::Length::Px(12));
    auto description = UIFactory::CreateText(quest.description.value_or(""), 21, ui::FontStyle::Normal, false);
    description->Style().SetMarginBottom(ui::Length::Px(16));

    auto tasks = UIFactory::CreateDarkPanel();
    tasks->Style().SetFlexDirection(ui::FlexDirection::Column);
    tasks->Style().SetMarginBottom(ui::Length::Px(8));
    // A local helper is enough: it is used while the lines are added and no handler keeps it.
    QuestDetails details{this, quest, tasks.get()};
    if (quest.QuestTasks)
        for (const auto& task : *quest.QuestTasks) details.AddTaskLine(task);

    auto rewards = UIFactory::CreateDarkPanel();
    rewards->Style().SetAlignItems(ui::Align::Center);
    auto rewardLabel = UIFactory::CreateText("<b>Reward:</b>", 20, ui::FontStyle::Normal, true);
    auto& rs = rewardLabel->Style();
    rs.SetColor(ui::Color::Green());
    rs.SetWidth(ui::Length::Auto());
    rs.SetMarginRight(ui::Length::Px(12));
    rs.SetFlexShrink(0);
    rewards->Add(rewardLabel);
    // The order here is the order on the page. With 100 xp, 0 gold and 5 pearls, the loop skips
    // the gold and shows two rewards.
    const std::pair<std::int32_t, const char*> amounts[] = {
        {quest.xp, "gui_icons_xp"}, {quest.gold, "gui_icons_gold"}, {quest.pearls, "gui_icons_pearls"}};
    for (const auto& [amount, icon] : amounts) {
        if (amount <= 0) continue;
        auto reward = UIFactory::CreateIconLabel(PortalAssets::IconSprite(icon),
                                                 "<b>" + TextUtils::FormatNumber(amount) + "</b>", 20);
        // Compares the pointers and not the characters, which works because icon refers to an
        // entry of this same array. The last entry, the pearls, gets no right margin.
        if (icon != amounts[2].second) reward.row->Style().SetMarginRight(ui::Length::Px(12));
        rewards->Add(reward.row);
    }
    // A design is shown as its preview picture with an empty text, and an empty id counts as no
    // design.
    if (quest.designId && !quest.designId->empty()) {
        auto design = UIFactory::CreateIconLabel(UIFactory::LoadDesignPreview(*quest.designId), "", 20);
        design.icon->Style().SetWidth(ui::Length::Px(128));
        design.icon->Style().SetHeight(ui::Length::Px(128));
        rewards->Add(design.row);
    }

    auto buttons = std::make_shared<ui::Element>();
    auto& bs = buttons->Style();
    bs.SetWidth(ui::Length::Percent(100));
    bs.SetJustifyContent(ui::Justify::Center);
    bs.SetFlexDirection(ui::FlexDirection::Row);
    bs.SetMarginTop(ui::Length::Px(12));
    // cancelling stops whatever quest runs, so it is offered only on that quest's own page
    const bool running = IsRunning(quest);
    auto action = UIFactory::CreateSmallButton(running ? "Cancel quest" : "Accept quest", false);
    action->Style().SetColor(running ? ui::Color::Red() : ui::Color::Green());
    if (running) {
        action->AddClickHandler([this] { CancelQuest(); });
    } else {
        // The id is turned into text for the form and captured by value, since the quest is a
        // reference that the handler may outlive.
        const std::string id = std::to_string(quest.id);
        action->AddClickHandler([this, id] { AcceptQuest(id); });
    }
    buttons->Add(action);

    column->Add(title);
    column->Add(description);
    column->Add(tasks);
    column->Add(rewards);
    column->Add(UIFactory::GetSeparator());
    column->Add(buttons);
    return column;
}

void PiratePortalQuest::QuestDetails::AddTaskLine(const network::DataQuestTasks& task) {
    // The description goes in as an argument, so braces inside it are not read as placeholders. A
    // required count of 5 ends the line with "5x".
    const std::string line = fmt::format("<b>{0}: <color=yellow>{1}x</color></b>", task.description.value_or(""),
                                         TextUtils::ToPlainString(task.requiredCount));
    // The line is exempt from translation because it mixes the quest's own text with a number.
    if (tasks) tasks->Add(UIFactory::CreateText(line, 22, ui::FontStyle::Normal, true));
}

}  // namespace portal
