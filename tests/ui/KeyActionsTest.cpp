// Keys through the frame loop: a focused text field and the game's input actions share the keyboard.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/InputActions.h"
#include "ui/UIDocument.h"
#include "ui/controls/TextField.h"

namespace ui {
namespace {

void Push(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void Press(SDL_Keycode key) {
    Push(SDL_KEYDOWN, key);
    Push(SDL_KEYUP, key);
}

void Type(SDL_Keycode key, const char* text) {
    Push(SDL_KEYDOWN, key);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
    Push(SDL_KEYUP, key);
}

class KeyActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions options;
        options.render = false;
        game = std::make_unique<engine::Engine>(clock, options);
        ASSERT_TRUE(game->Init());
        UIDocument::SetHost(game.get(), &clock);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        auto& actions = engine::InputActions::Current();
        chat = &actions.AddMap("Chat");
        Count(chat->AddAction("Submit").AddBinding(engine::InputBinding::Key(SDLK_RETURN)));
        Count(chat->AddAction("ChatArrowUp").AddBinding(engine::InputBinding::Key(SDLK_UP)));
        auto& controller = actions.AddMap("Controller");
        Count(controller.AddAction("Move", engine::InputAction::Type::Value2D)
                  .AddBinding(engine::InputBinding::Keys2D(SDLK_w, SDLK_s, SDLK_a, SDLK_d)));
        Count(controller.AddAction("Left").AddBinding(engine::InputBinding::Key(SDLK_LEFT)));
        chat->Enable();
        controller.Enable();
        actions.Attach(game->scene);

        auto& document = game->scene.CreateObject("UI").AddComponent<UIDocument>();
        field = std::make_shared<TextField>();
        document.RootVisualElement().Add(field);
        game->Step();
        field->Focus();
        ASSERT_TRUE(field->IsFocused());
    }
    void TearDown() override { UIDocument::SetHost(nullptr, nullptr); }

    void Count(engine::InputAction& action) {
        action.performed.Add([this, &action](const engine::InputAction::CallbackContext&) {
            ++performed[action.Name()];
        });
    }
    void Frame() {
        clock.Advance(0.016);
        game->Step();
    }

    engine::FakeClock clock;
    std::unique_ptr<engine::Engine> game;
    engine::InputActionMap* chat = nullptr;
    std::shared_ptr<TextField> field;
    std::map<std::string, int> performed;
};

TEST_F(KeyActionsTest, AFocusedFieldLeavesItsBoundKeysToTheActionsOncePerPress) {
    Press(SDLK_RETURN);
    Frame();
    EXPECT_EQ(performed["Submit"], 1);
    Press(SDLK_RETURN);
    Press(SDLK_UP);
    Frame();
    EXPECT_EQ(performed["Submit"], 2) << "released in between, so the second press counts";
    EXPECT_EQ(performed["ChatArrowUp"], 1);
    EXPECT_TRUE(field->IsFocused()) << "the arrow went to the action, not to the focus order";
}

TEST_F(KeyActionsTest, KeysTheFieldTypesOrEditsWithStayInTheField) {
    Type(SDLK_w, "w");
    Press(SDLK_LEFT);
    Frame();
    EXPECT_EQ(field->Value(), "w");
    EXPECT_EQ(field->CaretIndex(), 0);
    EXPECT_EQ(performed["Move"], 0);
    EXPECT_EQ(performed["Left"], 0);
}

}  // namespace
}  // namespace ui
