#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class RadioButton;
}  // namespace ui

namespace hud {

class MiniMap;
struct MarketingSurveyState;

// One answer of the survey: its text as the server records it, its radio button and the window's state.
struct MarketingSurveyOption {
    std::string answer;
    std::shared_ptr<ui::RadioButton> radio;
    MarketingSurveyState* state = nullptr;
};

// The survey window's answers, its submit button and the one toggled callback every answer shares.
struct MarketingSurveyState {
    MiniMap* owner = nullptr;
    std::vector<std::shared_ptr<MarketingSurveyOption>> options;
    std::shared_ptr<ui::Button> submitButton;
    std::function<void(bool)> toggledCallback;
};

}  // namespace hud
