#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HudSession.h"
#include "MapHudTestScene.h"
#include "hud/MarketingSurveyState.h"
#include "hud/MiniMap.h"
#include "hud/Build.h"
#include "hud/UICriticalAlert.h"
#include "network/records/DataPlayers.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "world/WebSocketConnection.h"

namespace {

using hud::MiniMap;
using hudtest::MapHudScene;

struct SurveyScene : MapHudScene {
    hud::UICriticalAlert* alert = nullptr;
    MiniMap* unit = nullptr;
    SurveyScene() {
        alert = &AddDocumentUnit<hud::UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
        unit = &AddUnit<MiniMap>();
    }
    static void LoadProfile(int level, std::optional<std::string> source) {
        network::DataPlayers me;
        me.id = 42;
        me.level = level;
        me.marketingSource = std::move(source);
        world::WebSocketConnection::me = me;
        world::WebSocketConnection::profileLoaded.Raise();
    }
    bool Shown(const std::shared_ptr<ui::Element>& e) { return e->Style().GetDisplay() != ui::DisplayStyle::None; }
    ui::RadioButton& Answer(int i) { return *unit->surveyState->options[static_cast<std::size_t>(i)]->radio; }
};

TEST(MiniMapSurveyTest, OfferedFromLevelTwoToAccountsWithoutASource) {
    SurveyScene s;
    EXPECT_FALSE(s.Shown(s.unit->surveyButton)) << "no profile yet";
    struct Case {
        int level;
        std::optional<std::string> source;
        bool shown;
    };
    for (const Case& c : {Case{1, std::nullopt, false}, {2, std::nullopt, true}, {2, "Google", false},
                          {7, std::string(), true}, {30, "Friends", false}}) {
        SCOPED_TRACE(c.level);
        SurveyScene::LoadProfile(c.level, c.source);
        EXPECT_EQ(s.Shown(s.unit->surveyButton), c.shown);
    }
    // a profile that hides the button closes an open window too
    SurveyScene::LoadProfile(2, std::nullopt);
    s.unit->OpenSurveyWindow();
    EXPECT_TRUE(s.Shown(s.unit->surveyWindow));
    SurveyScene::LoadProfile(2, "Twitch");
    EXPECT_FALSE(s.Shown(s.unit->surveyWindow));
}

TEST(MiniMapSurveyTest, OneAnswerAtATimeAndSubmitWaitsForOne) {
    SurveyScene s;
    ASSERT_EQ(s.unit->surveyState->options.size(), 10u);
    EXPECT_EQ(s.unit->surveyState->options[4]->answer, "Twitter (X)");
    EXPECT_FALSE(s.unit->surveySubmitButton->EnabledSelf());
    s.unit->SubmitSurveyAnswer();
    EXPECT_FALSE(s.unit->surveySending) << "nothing to send";

    s.Answer(0).SetValue(true);
    EXPECT_TRUE(s.unit->surveySubmitButton->EnabledSelf());
    s.Answer(7).SetValue(true);
    EXPECT_FALSE(s.Answer(0).Value());
    EXPECT_TRUE(s.Answer(7).Value());
    EXPECT_EQ(s.unit->surveyAnswer, "ChatGPT");

    SurveyScene::LoadProfile(2, std::nullopt);
    s.unit->OpenSurveyWindow();
    s.Render(3);
    std::string file;
    ASSERT_TRUE(s.view.SavePng("hud-survey-window", &file));
    // the pearl button with its badge at the minimap's left edge
    ui::Rect button = s.unit->surveyButton->WorldBound();
    EXPECT_NEAR(button.x, 1280 - 80 - MiniMap::MiniMapFrameSize - 12, 1) << file;
}

class MiniMapSurveyServerTest : public hudtest::LocalServerTest {};

TEST_F(MiniMapSurveyServerTest, TheAnswerIsPostedLockedWhileInFlightAndHidesTheSurveyOnSuccess) {
    SurveyScene s;
    hudtest::HudSession line(s.scene, *server);
    SurveyScene::LoadProfile(3, std::nullopt);
    s.unit->OpenSurveyWindow();
    s.Answer(1).SetValue(true);  // Tiktok
    s.unit->surveySubmitButton->Click();
    EXPECT_TRUE(s.unit->surveySending);
    EXPECT_FALSE(s.unit->surveySubmitButton->EnabledSelf());
    // another answer while the first is on its way is undone
    s.Answer(5).SetValue(true);
    EXPECT_FALSE(s.Answer(5).Value());
    EXPECT_TRUE(s.Answer(1).Value());
    EXPECT_FALSE(s.unit->surveySubmitButton->EnabledSelf());

    ASSERT_TRUE(line.RunUntil([&] { return !s.unit->surveySending; }));
    auto requests = server->Records("request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["path"], "/user/marketing-source");
    EXPECT_EQ(requests[0]["form"]["source"], "Tiktok");
    EXPECT_FALSE(s.Shown(s.unit->surveyWindow));
    EXPECT_FALSE(s.Shown(s.unit->surveyButton));
}

TEST_F(MiniMapSurveyServerTest, ARefusedAnswerKeepsTheWindowAndTheChoiceAndShowsTheServersMessage) {
    SurveyScene s;
    hudtest::HudSession line(s.scene, *server);
    devserver::HttpReply refused;
    refused.status = 400;
    refused.body = R"({"tag":"error","message":"Already answered"})";
    server->SetReply("/user/marketing-source", refused);
    SurveyScene::LoadProfile(3, std::nullopt);
    s.unit->OpenSurveyWindow();
    s.Answer(9).SetValue(true);
    s.unit->SubmitSurveyAnswer();
    ASSERT_TRUE(line.RunUntil([&] { return !s.unit->surveySending; }));
    EXPECT_EQ(hudtest::HudScene::TextsOf(*s.alert), "Alert|Already answered|OK");
    EXPECT_TRUE(s.Shown(s.unit->surveyWindow));
    EXPECT_TRUE(s.unit->surveySubmitButton->EnabledSelf());
    EXPECT_EQ(s.unit->surveyAnswer, "Friends");

    // and the player can send it again
    server->ClearReplies();
    s.unit->SubmitSurveyAnswer();
    ASSERT_TRUE(line.RunUntil([&] { return !s.unit->surveySending; }));
    EXPECT_EQ(server->Records("request").size(), 2u);
    EXPECT_FALSE(s.Shown(s.unit->surveyWindow));
}

}  // namespace
