// The window base and the page protocol, through a page of the test's own and the diary; the button bar.
#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "portal/PiratePortalButtons.h"
#include "portal/PiratePortalDiary.h"
#include "portal/PiratePortalGuild.h"
#include "portal/PiratePortalMapEvents.h"
#include "portal/PiratePortalMarket.h"
#include "portal/PiratePortalQuest.h"
#include "portal/PiratePortalSkills.h"
#include "scene/LocalShipEvents.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"

namespace {

using portal::PiratePortalDiary;
using portal::PiratePortalWindow;

bool MapInput() { return engine::InputActions::Current().FindActionMap("Controller")->Enabled(); }
bool ChatInput() { return engine::InputActions::Current().FindActionMap("Chat")->Enabled(); }

// A page that notes what the base has done when its handlers run.
class ProbePage : public portal::PiratePortalPage<ProbePage> {
public:
    struct Seen {
        bool windowVisible = false, mapInput = true, alertShown = true;
        int bodyChildren = -1;
    };
    Seen atOpened, atClosed;
    ui::Element* window = nullptr;
    std::function<bool()> alertShown;

protected:
    void BuildPage() override {
        BuildWindow("Probe", "gui_pirate_portal_banner", [this] { Opened(); }, [this] { Closed(); }, {});
        window = header->Parent();
    }

private:
    void Opened() {
        atOpened = {window->Style().GetVisibility() == ui::Visibility::Visible, MapInput(), alertShown(),
                    body->ChildCount()};
        body->Add(std::make_shared<ui::Element>());  // a view the page adds at once
    }
    void Closed() {
        atClosed = {window->Style().GetVisibility() == ui::Visibility::Visible, MapInput(), alertShown(),
                    body->ChildCount()};
        OnPageClosed();
    }
};

class PortalWindowTest : public portaltest::PortalTest {
protected:
    // Added as portal::Build adds its pages: closed before the object wakes it.
    ProbePage& AddProbe() {
        engine::SceneObject* pages = scene.Find("PiratePortal");
        pages->SetActive(false);
        auto& page = pages->AddComponent<ProbePage>();
        page.SetEnabled(false);
        page.uiCriticalAlert = alert;
        page.alertShown = [this] { return AlertShown(); };
        pages->SetActive(true);
        return page;
    }
    static ui::Element* Backdrop(ui::Element& window) {
        ui::Element* root = window.Parent();
        return root->ChildAt(root->IndexOf(&window) - 1);
    }
};

TEST_F(PortalWindowTest, ShowRunsThePageAfterTakingInputAndHideGivesItBackBeforeEmptying) {
    ProbePage& page = AddProbe();
    EXPECT_FALSE(page.built) << "a closed page builds nothing";
    ProbePage::Open();
    ASSERT_TRUE(page.built);
    ASSERT_TRUE(page.Enabled());
    ui::Element* backdrop = Backdrop(*page.window);
    ASSERT_TRUE(backdrop->HasClass(PiratePortalWindow::kOverlayClass));
    EXPECT_TRUE(page.window->HasClass(PiratePortalWindow::kWindowClass));
    // the opened handler runs with the map's input off and an empty body, before the window shows
    EXPECT_FALSE(page.atOpened.mapInput);
    EXPECT_FALSE(page.atOpened.windowVisible);
    EXPECT_EQ(page.atOpened.bodyChildren, 0);
    EXPECT_EQ(page.window->Style().GetVisibility(), ui::Visibility::Visible);
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::Flex);
    EXPECT_FALSE(ChatInput());
    EXPECT_EQ(page.body->ChildCount(), 1);
    // no tabs: the bar is there, empty
    ui::Element* tabBar = page.header->ChildAt(page.header->ChildCount() - 1);
    EXPECT_EQ(tabBar->ChildCount(), 0);

    alert->Show("The sea is rough", "Alert");
    page.Close();
    // the closed handler runs with the map's input back and the alert cleared, before the body empties
    EXPECT_TRUE(page.atClosed.mapInput);
    EXPECT_FALSE(page.atClosed.alertShown);
    EXPECT_EQ(page.atClosed.bodyChildren, 1);
    EXPECT_TRUE(page.atClosed.windowVisible);
    EXPECT_EQ(page.body->ChildCount(), 0);
    EXPECT_EQ(page.window->Style().GetVisibility(), ui::Visibility::Hidden);
    EXPECT_EQ(page.window->Style().GetDisplay(), ui::DisplayStyle::Flex);
    EXPECT_EQ(backdrop->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_FALSE(page.Enabled());
    EXPECT_TRUE(MapInput());
    EXPECT_FALSE(ChatInput());

    // a second opening builds nothing more
    auto windows = [&] { return Pages().Root().QueryAll<ui::Element>({}, PiratePortalWindow::kWindowClass).size(); };
    const auto before = windows();
    ProbePage::Open();
    EXPECT_EQ(windows(), before);
}

TEST_F(PortalWindowTest, OpeningAnotherPageHidesTheFirstWithoutClosingIt) {
    ProbePage& probe = AddProbe();
    ProbePage::Open();
    PiratePortalDiary::Open();
    auto& diary = Get<PiratePortalDiary>();
    EXPECT_EQ(probe.window->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(Backdrop(*probe.window)->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_TRUE(probe.Enabled()) << "the hidden page is not told";
    EXPECT_EQ(probe.atClosed.bodyChildren, -1);
    EXPECT_FALSE(MapInput());

    diary.Close();
    EXPECT_TRUE(MapInput());
    EXPECT_FALSE(diary.Enabled());
    // the probe comes back when it is opened again
    ProbePage::Open();
    EXPECT_EQ(probe.window->Style().GetDisplay(), ui::DisplayStyle::Flex);
}

TEST_F(PortalWindowTest, AReplyAfterItsPageClosedOrReopenedIsNeverShown) {
    server.SetDelay("/user/logs", 0.25);
    auto& diary = Get<PiratePortalDiary>();

    // closed while the list is on its way
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return Requests("/user/logs").size() == 1; }));
    diary.Close();
    RunFor(0.4);
    EXPECT_EQ(diary.body->ChildCount(), 0);
    EXPECT_FALSE(AlertShown());

    // reopened while the first list is on its way: one table, from the second request
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return Requests("/user/logs").size() == 2; }));
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return diary.body->ChildCount() > 0; }));
    RunFor(0.3);
    EXPECT_EQ(diary.body->ChildCount(), 1);
    EXPECT_EQ(Requests("/user/logs").size(), 3u);
}

TEST_F(PortalWindowTest, AFailedRequestShowsTheServersMessageAndClosingClearsIt) {
    server.SetReply("/user/logs", {503, R"({"tag":"error","message":"The archive is closed"})"});
    auto& diary = Get<PiratePortalDiary>();
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Alert", "The archive is closed", "OK"}));
    EXPECT_EQ(diary.body->ChildCount(), 0);
    diary.Close();
    EXPECT_FALSE(AlertShown());
}

class PortalButtonsTest : public portaltest::PortalTest {};

TEST_F(PortalButtonsTest, EachButtonOpensItsPage) {
    ASSERT_NE(portal::PiratePortalButtons::eventsButton, nullptr);
    ui::Element* row = portal::PiratePortalButtons::eventsButton->Parent();
    std::vector<std::string> texts;
    for (auto* button : row->QueryAll<ui::Button>()) texts.push_back(button->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"MARKET", "DOCK", "GUILD", "SKILLS", "QUESTS", "EVENTS"}));

    int guild = 0, skills = 0, events = 0;
    portal::PiratePortalGuild::AddOpenRequestedListener([&] { ++guild; });
    portal::PiratePortalSkills::AddOpenRequestedListener([&] { ++skills; });
    portal::PiratePortalMapEvents::AddOpenRequestedListener([&] { ++events; });
    for (const char* text : {"GUILD", "SKILLS", "EVENTS"}) Click(Bar(), *FindText(*row, text));
    EXPECT_EQ(guild + skills + events, 3);

    Click(Bar(), *FindText(*row, "QUESTS"));
    EXPECT_TRUE(Get<portal::PiratePortalQuest>().Enabled());
    Click(Bar(), *FindText(*row, "MARKET"));
    auto& market = Get<portal::PiratePortalMarket>();
    EXPECT_TRUE(market.Enabled());
    EXPECT_FALSE(MapInput());
    // the market's window is the one shown now
    EXPECT_EQ(market.header->Parent()->Style().GetDisplay(), ui::DisplayStyle::Flex);
    EXPECT_EQ(Get<portal::PiratePortalQuest>().header->Parent()->Style().GetDisplay(), ui::DisplayStyle::None);
    Shot("portal_button_bar", &Bar());
}

TEST_F(PortalButtonsTest, EventsTurnGreenWhileMapEventsRun) {
    auto& events = *portal::PiratePortalButtons::eventsButton;
    const ui::Color gold = uikit::UIFactory::kGold, green{0, 1, 0, 1};
    EXPECT_EQ(events.Style().GetColor(), gold);
    const std::pair<int, ui::Color> steps[] = {{2, green}, {1, green}, {0, gold}, {255, green}};
    for (const auto& [count, colour] : steps) {
        SCOPED_TRACE(count);
        scene::LocalShipEvents::mapEventsCountChanged.Raise(static_cast<std::uint8_t>(count));
        EXPECT_EQ(events.Style().GetColor(), colour);
    }
}

TEST(PortalButtonsBeforeTheBar, ACountBeforeTheBarIsBuiltIsIgnored) {
    ASSERT_EQ(portal::PiratePortalButtons::eventsButton, nullptr);
    portal::PiratePortalButtons::SetEventsActive(3);
    EXPECT_EQ(portal::PiratePortalButtons::eventsButton, nullptr);
}

}  // namespace
