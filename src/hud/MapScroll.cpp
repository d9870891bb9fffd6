#include "hud/MapScroll.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "scene/CameraControl.h"
#include "scene/MapState.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"

namespace hud {

namespace {

constexpr ui::Color kLabelColor{1, 1, 1, 1};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string MapScroll::FormatRowCode(int row) {
    return {static_cast<char>('A' + row / 26), static_cast<char>('A' + row % 26)};
}

int MapScroll::ParseRowCode(std::string_view code) {
    // quest targets come from the server: anything but two letters is no row rather than a row off the map
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return -1;
    return AsciiUpper(code[0]) * 26 + AsciiUpper(code[1]) - ('A' * 26 + 'A');
}

void MapScroll::BuildRulerLabels(float count, const std::string& axis, ui::Element& container,
                                 std::vector<std::shared_ptr<ui::Label>>& labels) {
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        auto label = std::make_shared<ui::Label>();
        label->SetName(fmt::format("map_scroll_{0}_{1}", axis, i));
        label->SetFocusable(false);
        label->SetPickingMode(ui::PickingMode::Ignore);
        auto& s = label->Style();
        s.SetColor(kLabelColor);
        s.SetOpacity(0.8f);
        s.SetPaddingLeft(ui::Length::Px(0));
        s.SetWidth(ui::Length::Px(40));
        s.SetFontSize(21);
        s.SetTextAlign(ui::TextAnchor::MiddleCenter);
        s.SetPosition(ui::Position::Absolute);
        container.Add(label);
        labels.push_back(std::move(label));
    }
}

void MapScroll::ScrollButtonPress::OnScrollButtonDown(ui::PointerDownEvent&) {
    if (owner) owner->SetPanInput(direction);
}

void MapScroll::OnScrollButtonUp() { SetPanInput({0, 0}); }

void MapScroll::OnScrollButtonLeave() { SetPanInput({0, 0}); }

void MapScroll::SetPanInput(engine::Vec2 input) {
    if (scene::CameraControl* camera = cameraControl.Get()) camera->SetPanInput(input);
}

void MapScroll::OnEnable() {
    uiDocument = GetComponent<ui::UIDocument>();
    if (!uiDocument) {
        engine::Log::Error("MapScroll has no UI document");
        return;
    }
    ui::Element& root = uiDocument->RootVisualElement();
    columnRuler = root.Q("map_scroll_x") ? root.Q("map_scroll_x")->shared_from_this() : nullptr;
    rowRuler = root.Q("map_scroll_y") ? root.Q("map_scroll_y")->shared_from_this() : nullptr;
    columnLabels.clear();
    rowLabels.clear();
    const float g = scene::MapState::gridSize;
    if (columnRuler) {
        columnRuler->Clear();
        BuildRulerLabels(g, "x", *columnRuler, columnLabels);
    }
    if (rowRuler) {
        rowRuler->Clear();
        BuildRulerLabels(g, "y", *rowRuler, rowLabels);
    }

    buttonDirections = {
        {"map_scroll_up_button", {0, 1}},          {"map_scroll_down_button", {0, -1}},
        {"map_scroll_left_button", {-1, 0}},       {"map_scroll_right_button", {1, 0}},
        {"map_scroll_up_left_button", {-1, 1}},    {"map_scroll_up_right_button", {1, 1}},
        {"map_scroll_down_left_button", {-1, -1}}, {"map_scroll_down_right_button", {1, -1}},
    };
    buttonElements.clear();
    downCallbacks.clear();
    upCallbacks.clear();
    leaveCallbacks.clear();
    for (const auto& [name, direction] : buttonDirections) {
        auto press = std::make_shared<ScrollButtonPress>(ScrollButtonPress{direction, this});
        ui::Element* element = root.Q(name);
        if (!element) {
            engine::Log::Warning("MapScroll: no element named " + name);
            continue;
        }
        buttonElements[name] = element->shared_from_this();
        downCallbacks[name] = element->RegisterCallback<ui::PointerDownEvent>(
            [press](ui::PointerDownEvent& e) { press->OnScrollButtonDown(e); });
        upCallbacks[name] = element->RegisterCallback<ui::PointerUpEvent>([this](ui::PointerUpEvent&) { OnScrollButtonUp(); });
        leaveCallbacks[name] =
            element->RegisterCallback<ui::PointerLeaveEvent>([this](ui::PointerLeaveEvent&) { OnScrollButtonLeave(); });
    }
}

void MapScroll::Start() { mainCamera = GetScene().MainCamera(); }

void MapScroll::UnregisterButtons() {
    for (auto& [name, element] : buttonElements) {
        if (auto it = downCallbacks.find(name); it != downCallbacks.end())
            element->UnregisterCallback<ui::PointerDownEvent>(it->second);
        if (auto it = upCallbacks.find(name); it != upCallbacks.end())
            element->UnregisterCallback<ui::PointerUpEvent>(it->second);
        if (auto it = leaveCallbacks.find(name); it != leaveCallbacks.end())
            element->UnregisterCallback<ui::PointerLeaveEvent>(it->second);
    }
    downCallbacks.clear();
    upCallbacks.clear();
    leaveCallbacks.clear();
}

void MapScroll::OnDisable() { UnregisterButtons(); }

void MapScroll::PlaceRulerLabels(const View& v) {
    if (v.screenWidth <= 0 || v.screenHeight <= 0 || v.orthographicSize <= 0 || v.pixelsPerPoint <= 0) return;
    const float s = v.screenHeight / (2 * v.orthographicSize) / v.pixelsPerPoint;  // points per world unit
    const float halfWidth = s * v.orthographicSize * v.screenWidth / v.screenHeight;
    const float halfHeight = s * v.orthographicSize;
    const float g = v.gridSize;
    const int columns = static_cast<int>(columnLabels.size());
    for (int i = 1; i < columns; ++i) {
        ui::Label& label = *columnLabels[static_cast<std::size_t>(i)];
        label.Style().SetLeft(ui::Length::Px(halfWidth + s * static_cast<float>(i) - s * (v.camera.x + g / 2)));
        label.SetText(fmt::format("{:02}", i));
    }
    const int rows = static_cast<int>(rowLabels.size());
    for (int j = 1; j < rows; ++j) {
        ui::Label& label = *rowLabels[static_cast<std::size_t>(j)];
        label.Style().SetBottom(ui::Length::Px(halfHeight + s * static_cast<float>(j) - s * (v.camera.y + g / 2)));
        label.SetText(FormatRowCode(rows - 1 - j));
    }
}

void MapScroll::Update() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const auto& app = GetScene().app;
    View view;
    view.screenWidth = static_cast<float>(app.screenWidth);
    view.screenHeight = static_cast<float>(app.screenHeight);
    view.orthographicSize = camera->orthographicSize;
    view.camera = camera->GetTransform().Position();
    view.gridSize = scene::MapState::gridSize;
    // the panel lays out in pixels: one point is one pixel
    view.pixelsPerPoint = 1;
    PlaceRulerLabels(view);
}

}  // namespace hud
