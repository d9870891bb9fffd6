#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudWorld.h"
#include "hud/TextNotification.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"

namespace {

using hud::TextNotification;
using hudtest::HudWorld;

struct NotificationScene : HudWorld {
    TextNotification* unit = nullptr;
    scene::MapEntity* me = nullptr;
    NotificationScene() {
        unit = &AddUnit<TextNotification>();
        unit->actionsNetwork = actions;
        me = &AddLocal();
    }
    // The server's notifications table, in the order it sent the entries.
    void Notifications(const std::vector<std::pair<std::string, std::string>>& entries) {
        Patch(*me, "notifications", [&](network::PlayerSchema& r) {
            r.notifications.emplace();
            for (const auto& [id, text] : entries) r.notifications->Append(id, network::MapNotificationSchema{text});
        });
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (ui::Label* line : unit->notificationList->QueryAll<ui::Label>()) lines.push_back(line->Text());
        return lines;
    }
    bool Shown() const { return unit->notificationList->Style().GetVisibility() == ui::Visibility::Visible; }
};

TEST(TextNotificationTest, TheNewestIsOnTopAsSentAndTheLastOneGoneHidesTheColumn) {
    NotificationScene s;
    EXPECT_FALSE(s.Shown());
    // a translation would change every text it reaches
    uikit::UIFactory::translateText = [](const std::string& text) { return "translated " + text; };

    s.Notifications({{"n1", "Storm ahead"}, {"n2", "Double gold until <b>noon</b>"}});
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"Double gold until <b>noon</b>", "Storm ahead"}));
    EXPECT_TRUE(s.Shown());

    s.Render();
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-text-notifications", &file));
    // a centred column below the top edge
    ui::Rect first = s.unit->notificationList->ChildAt(0)->WorldBound();
    EXPECT_NEAR(first.y, 110, 0.5f) << file;
    EXPECT_NEAR(first.x + first.width / 2, hudtest::HudScene::kWidth / 2.0f, 1.0f);

    s.Notifications({{"n1", "Storm ahead"}});
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"Storm ahead"});
    s.Notifications({});
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_FALSE(s.Shown());
}

}  // namespace
