// The alert and confirm dialogs through their documents: what shows, what a click on OK or Cancel does, how
// a dialog replaces itself but never the other, and what both look like.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HudTestScene.h"
#include "hud/Build.h"
#include "hud/UIConfirmAlert.h"
#include "hud/UICriticalAlert.h"
#include "support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"

namespace {

using hud::UIConfirmAlert;
using hud::UICriticalAlert;
using hudtest::HudScene;
using testsupport::HeadlessPanel;

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // a table as the translation service installs one; texts missing from it stay English
        uikit::UIFactory::translateText = [](const std::string& text) {
            static const std::map<std::string, std::string> table{{"Alert", "Výstraha"}, {"Cancel", "Zrušit"}};
            auto it = table.find(text);
            return it == table.end() ? text : it->second;
        };
    }

    static ui::Element& Root(const engine::Component& unit) { return HudScene::PanelOf(unit).Root(); }
    // The texts a dialog shows, buttons included, in tree order.
    static std::vector<std::string> Texts(const engine::Component& unit) {
        std::vector<std::string> texts;
        for (ui::Label* label : Root(unit).QueryAll<ui::Label>()) texts.push_back(label->Text());
        return texts;
    }
    static ui::Button* ButtonWith(const engine::Component& unit, const std::string& text) {
        for (ui::Button* button : Root(unit).QueryAll<ui::Button>())
            if (button->Text() == text) return button;
        return nullptr;
    }
    static bool Shown(const engine::Component& unit) { return Root(unit).ChildCount() > 0; }

    HudScene s;
    UICriticalAlert& alert = s.AddDocumentUnit<UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
    UIConfirmAlert& confirm = s.AddDocumentUnit<UIConfirmAlert>("UIConfirmAlert", hud::kConfirmSortOrder);
};

TEST_F(DialogsTest, TheLastAlertWinsAndOneOkClosesIt) {
    alert.Show("First", "Alert");
    world::AlertView& asTheSessionSeesIt = alert;
    asTheSessionSeesIt.Show("Wrong username or password", "Login Error!");
    EXPECT_EQ(Texts(alert), (std::vector<std::string>{"Login Error!", "Wrong username or password", "OK"}));
    EXPECT_EQ(Root(alert).ChildCount(), 2) << "the backdrop and one dialog";
    EXPECT_EQ(ButtonWith(alert, "Cancel"), nullptr);

    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-alert"));
    ui::Element* dialog = Root(alert).ChildAt(1);
    EXPECT_NEAR(dialog->Layout().width, 350, 0.5f);
    // the title is red on the dialog's header
    ui::Label* title = Root(alert).QueryAll<ui::Label>().front();
    EXPECT_EQ(title->Resolved().ink.color, (ui::Color{1, 0, 0, 1}));

    HudScene::Click(*ButtonWith(alert, "OK"));
    EXPECT_FALSE(Shown(alert));
    alert.Show("", "Alert");
    EXPECT_EQ(Texts(alert), (std::vector<std::string>{"Výstraha", "", "OK"})) << "the title is translated";
}

TEST_F(DialogsTest, EachDialogReplacesOnlyItselfSoBothCanBeUp) {
    int confirmed = 0;
    confirm.Show([&] { ++confirmed; }, "Leave the guild?", "Guild");
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-confirm"));
    alert.Show("The guild is full", "Alert");
    ASSERT_TRUE(Shown(confirm));
    ASSERT_TRUE(Shown(alert));
    EXPECT_EQ(Texts(confirm), (std::vector<std::string>{"Guild", "Leave the guild?", "OK", "Zrušit"}));

    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-confirm-under-alert"));
    EXPECT_NEAR(Root(confirm).ChildAt(1)->Layout().width, 450, 0.5f);
    EXPECT_EQ(ButtonWith(confirm, "OK")->Resolved().ink.color, (ui::Color{1, 0.6471f, 0, 1}));
    // the alert draws above the confirm dialog: its OK is what a click there meets
    ui::Rect ok = ButtonWith(alert, "OK")->WorldBound();
    EXPECT_EQ(HudScene::PanelOf(alert).Pick({ok.x + ok.width / 2, ok.y + ok.height / 2}), ButtonWith(alert, "OK"));
    EXPECT_GT(hud::kAlertSortOrder, hud::kConfirmSortOrder);

    HudScene::Click(*ButtonWith(alert, "OK"));
    EXPECT_TRUE(Shown(confirm));
    EXPECT_EQ(confirmed, 0);
    HudScene::Click(*ButtonWith(confirm, "Zrušit"));
    EXPECT_FALSE(Shown(confirm));
    EXPECT_EQ(confirmed, 0) << "Cancel only closes";
}

TEST_F(DialogsTest, OkRunsTheActionFirstAndAReplacedDialogNeverRunsIts) {
    std::vector<std::string> ran;
    // an action that shows the alert leaves the alert up while its own dialog closes
    confirm.Show([&] { ran.push_back("map"); alert.Show("Not enough gold", "Alert"); }, "Change map?", "Map");
    HudScene::Click(*ButtonWith(confirm, "OK"));
    EXPECT_EQ(ran, std::vector<std::string>{"map"});
    EXPECT_FALSE(Shown(confirm));
    EXPECT_TRUE(Shown(alert));

    // a replaced dialog's action is dropped with it
    confirm.Show([&] { ran.push_back("old"); }, "Delete the guild?", "Guild");
    auto oldOk = std::static_pointer_cast<ui::Button>(ButtonWith(confirm, "OK")->shared_from_this());
    confirm.Show([&] { ran.push_back("new"); }, "Leave the guild?", "Guild");
    oldOk->Click();  // a handler kept past its dialog (a click already on its way)
    EXPECT_EQ(ran.back(), "map");
    EXPECT_TRUE(Shown(confirm)) << "nor does it close its successor";
    HudScene::Click(*ButtonWith(confirm, "OK"));
    EXPECT_EQ(ran.back(), "new");

    // an action that asks again keeps its question up
    confirm.Show([&] { confirm.Show([&] { ran.push_back("second"); }, "Really?", "Guild"); }, "Sure?", "Guild");
    HudScene::Click(*ButtonWith(confirm, "OK"));
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(Texts(confirm)[1], "Really?");
    HudScene::Click(*ButtonWith(confirm, "OK"));
    EXPECT_EQ(ran.back(), "second");
    EXPECT_FALSE(Shown(confirm));
}

TEST_F(DialogsTest, AConfirmWithoutAnActionIsRefusedAndLogged) {
    testsupport::LogCapture log;
    confirm.Show(nullptr, "Leave?", "Guild");
    EXPECT_FALSE(Shown(confirm));
    EXPECT_TRUE(log.Contains("without an action"));
}

}  // namespace
