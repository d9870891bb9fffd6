// The settings window: its sections apply and store each change at once, the zoom follows the HUD's without
// echo, the language goes to the server, and the user name changes through the local server's API.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudTestScene.h"
#include "LocalServerScene.h"
#include "engine/FileSettingsStore.h"
#include "engine/InputActions.h"
#include "hud/AccountSettingsSection.h"
#include "hud/Build.h"
#include "hud/CurrenciesBox.h"
#include "hud/MapZoomSlider.h"
#include "hud/Settings.h"
#include "hud/UICriticalAlert.h"
#include "platform/Browser.h"
#include "platform/RecordingBrowser.h"
#include "scene/FixedWorldCamera.h"
#include "scene/PlayerController.h"
#include "scene/ProjectInputActions.h"
#include "scene/SoundManager.h"
#include "support/TempDir.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/controls/Toggle.h"
#include "uikit/TranslationManager.h"
#include "uikit/UIFactory.h"

namespace {

using hud::Settings;
using hudtest::HudScene;
using uikit::TranslationManager;

int IndexOfLanguage(const std::string& code) {
    for (std::size_t i = 0; i < TranslationManager::LangCodes.size(); ++i)
        if (TranslationManager::LangCodes[i].first == code) return static_cast<int>(i);
    return -1;
}

// The window as the interface builds it: the alert beside it and the fields set before it wakes.
struct SettingsWindow {
    explicit SettingsWindow(HudScene& s, world::ActionsNetwork* actions = nullptr) : scene(s) {
        uikit::UIFactory::translateText = [](const std::string& text) { return text; };
        TranslationManager::SetSettings(&engine::SettingsStore::Current());
        alert = &s.AddDocumentUnit<hud::UICriticalAlert>("UICriticalAlert", hud::kAlertSortOrder);
        settings = &s.AddDocumentUnit<Settings>("Settings", hud::kSettingsSortOrder, false);
        settings->uiCriticalAlert = alert;
        settings->actionsNetwork = actions;
        settings->Object().SetActive(true);
        s.RenderAll(1);
    }
    ui::Element& Root() const { return HudScene::PanelOf(*settings).Root(); }
    // What the alert shows ("title|message|OK"), empty when it is closed.
    std::string Alert() const { return HudScene::TextsOf(*alert); }

    std::vector<ui::Slider*> Sliders() const { return Settings::window->QueryAll<ui::Slider>(); }
    ui::Slider& Music() const { return *Sliders().at(0); }
    ui::Slider& Effects() const { return *Sliders().at(1); }
    ui::Slider& Zoom() const { return *Sliders().at(2); }
    std::vector<ui::Toggle*> Toggles() const { return Settings::window->QueryAll<ui::Toggle>(); }
    ui::Dropdown& Language() const { return *Settings::window->Q<ui::Dropdown>(); }
    // A button of the window by its text.
    ui::Button& ButtonNamed(const std::string& text) const {
        for (ui::Button* b : Root().QueryAll<ui::Button>())
            if (b->Text() == text) return *b;
        ADD_FAILURE() << "no button " << text;
        return *Settings::window->Q<ui::Button>();
    }
    ui::Element* UsernameWindow() const { return Root().Q(hud::AccountSettingsSection::kUsernameWindowName); }
    int UsernameWindows() const {
        return static_cast<int>(Root().QueryAll(hud::AccountSettingsSection::kUsernameWindowName).size());
    }
    void Show() {
        if (!Settings::IsShown()) Settings::Toggle();
        scene.RenderAll(1);
    }

    HudScene& scene;
    hud::UICriticalAlert* alert = nullptr;
    Settings* settings = nullptr;
};

// A HUD scene whose settings live in a file, as the app's do, with the sound service that writes volumes.
struct FileBackedScene {
    explicit FileBackedScene(const std::filesystem::path& path) : file(path) {
        engine::SettingsStore::SetCurrent(&file);
        s.scene.settings = &file;
        auto& object = s.scene.CreateObject("Sound");
        object.SetActive(false);  // no audio device in tests
        sound = &object.AddComponent<scene::SoundManager>();
        sound->openDevice = false;
        object.SetActive(true);
    }
    ~FileBackedScene() {
        engine::SettingsStore::ResetCurrent();
        TranslationManager::SetSettings(nullptr);
    }

    engine::FileSettingsStore file;  // outlives the scene that reads it
    HudScene s;
    scene::SoundManager* sound = nullptr;
};

TEST(SettingsTest, AVolumeIsTakenInWholePercentAndReachesTheDiskOnlyWhenTheWindowCloses) {
    testsupport::TempDir dir;
    FileBackedScene f(dir.Path() / "settings.json");
    engine::FileSettingsStore& file = f.file;
    scene::SoundManager& sound = *f.sound;
    SettingsWindow w(f.s);
    w.Show();
    EXPECT_FLOAT_EQ(w.Music().Value(), 100) << "no stored volume: full";

    struct Case {
        float slider;
        float volume;
    } cases[] = {{37.5f, 0.38f}, {36.5f, 0.36f}, {12.49f, 0.12f}, {99.5f, 1.0f}, {0, scene::SoundManager::kMinVolume}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        w.Music().SetValue(c.slider);
        w.Effects().SetValue(c.slider);
        EXPECT_FLOAT_EQ(sound.GetMusicVolume(), c.volume);
        EXPECT_FLOAT_EQ(sound.GetSfxVolume(), c.volume);
        EXPECT_FLOAT_EQ(file.GetFloat(scene::SoundManager::MUSIC_VOLUME), c.volume);
    }
    for (int step = 0; step <= 40; ++step) w.Music().SetValue(static_cast<float>(step));  // a drag
    EXPECT_EQ(file.WriteCount(), 0u) << "no file write per slider step";
    Settings::Toggle();
    EXPECT_EQ(file.WriteCount(), 1u) << "closing the window puts the volumes on disk";
    engine::FileSettingsStore reread(dir.Path() / "settings.json");
    EXPECT_FLOAT_EQ(reread.GetFloat(scene::SoundManager::MUSIC_VOLUME), 0.4f);
}

TEST(SettingsTest, VolumeLanguageAndZoomHoldAfterARestart) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "settings.json";
    {
        FileBackedScene first(path);
        SettingsWindow w(first.s);
        EXPECT_EQ(w.Language().Index(), 0) << "no stored language: the first of the list";
        w.Show();
        w.Music().SetValue(37.5f);
        w.Zoom().SetValue(27.6f);
        w.Language().SetIndex(IndexOfLanguage("fr"));
        Settings::Toggle();
    }
    FileBackedScene restarted(path);
    SettingsWindow w(restarted.s);
    EXPECT_FLOAT_EQ(w.Music().Value(), 38);
    EXPECT_FLOAT_EQ(w.Zoom().Value(), 28);
    EXPECT_FLOAT_EQ(hud::MapZoomSlider::GetSavedZoom(), 28);
    EXPECT_EQ(w.Language().Index(), IndexOfLanguage("fr"));
    EXPECT_EQ(TranslationManager::StoredLanguage(), "fr");
}

TEST(SettingsTest, TheButtonOpensAndClosesTheWindowAndClosingLeavesMapInputOnAndChatInputOff) {
    HudScene s;
    auto& actions = engine::InputActions::Current();
    scene::ProjectInputActions::Build(actions);
    SettingsWindow w(s);
    EXPECT_FALSE(Settings::IsShown());
    scene::PlayerController::EnableChatInput();  // the chat input had the focus

    w.Show();
    EXPECT_TRUE(Settings::IsShown());
    EXPECT_EQ(Settings::backdrop->Style().GetVisibility(), ui::Visibility::Visible);
    EXPECT_FALSE(actions.FindActionMap("Controller")->Enabled());
    EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-settings-window"));

    Settings::Toggle();
    EXPECT_FALSE(Settings::IsShown());
    EXPECT_EQ(Settings::backdrop->Style().GetVisibility(), ui::Visibility::Hidden);
    EXPECT_TRUE(actions.FindActionMap("Controller")->Enabled());
    EXPECT_FALSE(actions.FindActionMap("Chat")->Enabled());

    // closing takes an open user-name window with it
    w.Show();
    s.Click(w.ButtonNamed("Change username"));
    s.Click(w.ButtonNamed("Change username"));
    EXPECT_EQ(w.UsernameWindows(), 1) << "one user-name window at a time";
    s.RenderAll();
    ASSERT_TRUE(s.view.SavePng("hud-settings-username-window"));
    Settings::Toggle();
    EXPECT_FALSE(Settings::IsShown());
    EXPECT_EQ(w.UsernameWindows(), 0);

    // the header's close button (its first button); the user-name window's cancel
    w.Show();
    s.Click(*Settings::window->Q<ui::Button>());
    EXPECT_FALSE(Settings::IsShown());
    w.Show();
    s.Click(w.ButtonNamed("Change username"));
    s.Click(w.ButtonNamed("Cancel"));
    EXPECT_EQ(w.UsernameWindows(), 0);
    EXPECT_TRUE(Settings::IsShown());
}

TEST(SettingsTest, TheTogglesStoreTheirSettingsAndSwitchTheHudAtOnce) {
    HudScene s;
    s.settings.SetInt(hud::MapZoomSlider::ShowOnMapPrefKey, 0);
    auto& box = s.AddUnit<hud::CurrenciesBox>();
    auto& zoom = s.AddUnit<hud::MapZoomSlider>();
    SettingsWindow w(s);
    w.Show();
    auto toggles = w.Toggles();
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_TRUE(toggles[0]->Value());
    EXPECT_FALSE(toggles[1]->Value()) << "the stored choice is shown";

    s.Click(toggles[0]->Input());
    EXPECT_FALSE(toggles[0]->Value());
    EXPECT_EQ(s.settings.GetInt(hud::CurrenciesBox::kShownKey, 1), 0);
    EXPECT_EQ(box.box->Style().GetDisplay(), ui::DisplayStyle::None);
    EXPECT_EQ(zoom.container->Style().GetDisplay(), ui::DisplayStyle::None);
    s.Click(toggles[1]->Input());
    EXPECT_EQ(s.settings.GetInt(hud::MapZoomSlider::ShowOnMapPrefKey, 0), 1);
    EXPECT_EQ(zoom.container->Style().GetDisplay(), ui::DisplayStyle::Flex);
    s.Click(toggles[0]->Input());
    EXPECT_EQ(box.box->Style().GetDisplay(), ui::DisplayStyle::Flex);
}

TEST(SettingsTest, TheZoomSlidersFollowEachOtherWithoutEcho) {
    HudScene s;
    s.AddUnit<hud::MapZoomSlider>();
    ui::Slider& hudSlider = *hud::MapZoomSlider::slider;
    SettingsWindow w(s);
    std::vector<float> announced;
    hud::MapZoomSlider::AddZoomChangedListener([&](float z) { announced.push_back(z); });
    EXPECT_FLOAT_EQ(w.Zoom().Value(), 25);

    // this slider: the zoom rounds it, and it snaps to the rounded value without a second change
    w.Zoom().SetValue(23.4f);
    EXPECT_EQ(announced, std::vector<float>{23});
    EXPECT_FLOAT_EQ(w.Zoom().Value(), 23);
    EXPECT_FLOAT_EQ(hudSlider.Value(), 23);
    EXPECT_FLOAT_EQ(scene::FixedWorldCamera::targetWorldUnits, 23);
    EXPECT_FLOAT_EQ(s.settings.GetFloat(hud::MapZoomSlider::ZoomPrefKey), 23);

    // the HUD's slider: this one follows and sends nothing back
    hudSlider.SetValue(27.4f);
    EXPECT_EQ(announced, (std::vector<float>{23, 27}));
    EXPECT_FLOAT_EQ(w.Zoom().Value(), 27);
    hudSlider.SetValue(24.5f);  // a tie goes to the even neighbour
    EXPECT_FLOAT_EQ(w.Zoom().Value(), 24);
    EXPECT_EQ(announced.size(), 3u);

    // a window taken off the panel stops listening
    s.scene.Destroy(w.settings);
    s.Frames();
    hud::MapZoomSlider::SetZoom(29);
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_FALSE(Settings::window);
}

TEST(SettingsTest, PasswordAndEmailOpenTheForumsAccountPage) {
    HudScene s;
    platform::RecordingBrowser browser;
    platform::Browser::SetCurrent(&browser);
    network::ServerEndpoints::Current().forum = "https://forum.example/";
    SettingsWindow w(s);
    w.Show();
    s.Click(w.ButtonNamed("Change password"));
    s.Click(w.ButtonNamed("Change email"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>(2, "https://forum.example/ucp.php?i=ucp_profile&mode=reg_details")));
    network::ServerEndpoints::Current() = network::ServerEndpoints::Defaults();
}

// Against the local server: the language command and the user-name change.
class SettingsOnServerTest : public ::testing::Test {
protected:
    hudtest::LocalServerScene local;
};

TEST_F(SettingsOnServerTest, ChoosingALanguageStoresItAsksForARestartAndTellsTheServer) {
    local.Connect();
    SettingsWindow w(*local.hud, local.actions);
    w.Show();
    local.server.ClearRecords();
    w.Language().SetIndex(IndexOfLanguage("ge"));

    EXPECT_EQ(local.hud->settings.GetString(TranslationManager::LANG_PREF_KEY), "ge");
    EXPECT_EQ(w.Alert(), "Alert|Please restart the game client to see the new language!|OK");
    ASSERT_TRUE(local.server.WaitForRecords("command", 1, 5));
    auto command = local.server.Records("command").at(0);
    EXPECT_EQ(command["name"], "update_settings");
    ASSERT_TRUE(command["args"]["json"].is_string());
    EXPECT_EQ(nlohmann::json::parse(command["args"]["json"].get<std::string>()), (nlohmann::json{{"lang", "ge"}}));
    local.world.Inspect([](devserver::World& world) {
        EXPECT_EQ(world.Account()["settings"], "{\"lang\":\"ge\"}");
    });
    EXPECT_EQ(w.ButtonNamed("Change username").Text(), "Change username") << "texts on screen stay as they are";
}

TEST_F(SettingsOnServerTest, AnAcceptedUserNameIsStoredAndClosesTheWindowARefusedOneIsShown) {
    local.hud->settings.SetString("username", "Guest");
    SettingsWindow w(*local.hud);
    struct Case {
        const char* typed;
        const char* refusal;  // none: accepted
    } cases[] = {
        {"ab", "A username has 3 to 16 letters, digits, _ or -."},
        {"fisher", "This username is already taken."},
        {"<b>Captain</b>", "A username has 3 to 16 letters, digits, _ or -."},
        {"Blackbeard", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Show();
        if (!w.UsernameWindow()) local.hud->Click(w.ButtonNamed("Change username"));
        ASSERT_NE(w.UsernameWindow(), nullptr);
        auto* field = w.UsernameWindow()->Q<ui::TextField>();
        field->SetValue(c.typed);
        local.hud->Click(w.ButtonNamed("Confirm"));
        if (c.refusal) {
            ASSERT_TRUE(local.RunUntil([&] { return !w.Alert().empty(); }));
            EXPECT_EQ(w.Alert(), std::string("Alert|") + c.refusal + "|OK");
            EXPECT_NE(w.UsernameWindow(), nullptr) << "the window stays for another try";
            EXPECT_EQ(local.hud->settings.GetString("username"), "Guest");
            w.alert->Close();
            continue;
        }
        ASSERT_TRUE(local.RunUntil([&] { return local.hud->settings.GetString("username") == "Blackbeard"; }));
        EXPECT_FALSE(Settings::IsShown());
        EXPECT_EQ(w.UsernameWindow(), nullptr);
        EXPECT_TRUE(w.Alert().empty());
    }
    auto requests = local.server.Records("request");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back()["path"], "/user/change-username");
    EXPECT_EQ(requests.back()["form"]["username"], "Blackbeard");
    local.world.Inspect([](devserver::World& world) { EXPECT_EQ(world.Player().username, "Blackbeard"); });
}

}  // namespace
