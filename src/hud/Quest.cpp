#include "hud/Quest.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "hud/LocalShip.h"
#include "hud/MapScroll.h"
#include "scene/CordsTarget.h"
#include "scene/MapEntity.h"
#include "scene/MapState.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"

namespace hud {

using uikit::UIFactory;

namespace {

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t space = text.find(' ', start);
        parts.push_back(text.substr(start, space - start));
        if (space == std::string_view::npos) return parts;
        start = space + 1;
    }
}

std::optional<std::int32_t> ParseColumn(std::string_view text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

engine::Event<>::Id Quest::AddShowRequestedListener(std::function<void()> listener) {
    return showRequested.Add(std::move(listener));
}
void Quest::RemoveShowRequestedListener(engine::Event<>::Id id) { showRequested.Remove(id); }
engine::Event<>::Id Quest::AddHideRequestedListener(std::function<void()> listener) {
    return hideRequested.Add(std::move(listener));
}
void Quest::RemoveHideRequestedListener(engine::Event<>::Id id) { hideRequested.Remove(id); }
engine::Event<>::Id Quest::AddRefreshRequestedListener(std::function<void()> listener) {
    return refreshRequested.Add(std::move(listener));
}
void Quest::RemoveRefreshRequestedListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }

void Quest::ResetState() {
    showRequested.Clear();
    hideRequested.Clear();
}

std::optional<engine::Vec2> Quest::CellTarget(std::string_view key, float gridSize) {
    if (key.size() < 2 || key.front() != '[' || key.back() != ']') return std::nullopt;
    std::vector<std::string_view> parts = SplitAtSpaces(key.substr(1, key.size() - 2));
    if (parts.size() < 2) return std::nullopt;
    std::optional<std::int32_t> column = ParseColumn(parts[0]);
    const int row = MapScroll::ParseRowCode(parts[1]);
    // a code that names no row would put the marker off the map
    if (!column || row < 0) return std::nullopt;
    // column 0 is the map's left edge, row 0 its top edge; one cell is one world unit
    return engine::Vec2{static_cast<float>(*column) - gridSize / 2, gridSize / 2 - static_cast<float>(row)};
}

void Quest::Awake() {
    questBox = std::make_shared<ui::Element>();
    questBox->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = questBox->Style();
    s.SetVisibility(ui::Visibility::Hidden);
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(380));
    s.SetRight(ui::Length::Px(50));
    s.SetWidth(ui::Length::Px(256));
    questText = UIFactory::CreateText("", 20, ui::FontStyle::Normal, false);
    questText->AddClass(UIFactory::kNoTranslateClass);
    questBox->Add(questText);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(questBox);

    showRequested.Add(this, [this] { ShowBox(); });
    hideRequested.Add(this, [this] { HideBox(); });
    refreshRequested.Add(this, [this] { RebuildText(); });
}

void Quest::ShowBox() { questBox->Style().SetVisibility(ui::Visibility::Visible); }

void Quest::HideBox() { questBox->Style().SetVisibility(ui::Visibility::Hidden); }

void Quest::RebuildText() {
    const scene::MapEntity* me = LocalShip::Through(actionsNetwork);
    if (!me) return;
    engine::Scene& scene = GetScene();
    scene::CordsTarget::Hide(scene);
    std::string text;
    for (const auto& [key, value] : me->quests) {
        if (value == kUnreached && !scene::CordsTarget::instance)
            if (auto target = CellTarget(key, scene::MapState::gridSize)) scene::CordsTarget::Show(scene, target->x, target->y);
        text += key + ": <color=yellow><b>" + value + "</b></color>\n";
    }
    UIFactory::SetText(questText.get(), text);
    if (me->quests.empty())
        Hide();
    else
        Show();
}

}  // namespace hud
