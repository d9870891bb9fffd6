#include "hud/MiniMap.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "hud/Map.h"
#include "hud/MapScroll.h"
#include "hud/MapZoomSlider.h"
#include "hud/Settings.h"
#include "hud/UICriticalAlert.h"
#include "hud/WhileAlive.h"
#include "scene/CameraControl.h"
#include "scene/Game.h"
#include "scene/MapEntity.h"
#include "scene/MapEvents.h"
#include "scene/MapState.h"
#include "scene/ShipRegistry.h"
#include "ui/ElementScheduler.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/SpriteImage.h"
#include "ui/UIDocument.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/UIFactory.h"
#include "world/ActionsNetwork.h"
#include "world/MapNetwork.h"
#include "world/WebSocketConnection.h"

namespace hud {

using uikit::UIFactory;

namespace {

constexpr ui::Color kOwnShipColor{0, 1, 0, 1};
constexpr ui::Color kNpcColor{1, 0.6470588f, 0, 1};
constexpr ui::Color kPlayerColor{1, 0, 0, 1};
constexpr ui::Color kTreasureColor{1, 0.8431373f, 0, 1};
constexpr float kMapObjectIconScale = 1.4f;
constexpr float kDefaultIconWorldSize = 2.5f;

// A pointer-transparent element over the whole of its parent.
std::shared_ptr<ui::Element> Covering() {
    auto element = std::make_shared<ui::Element>();
    element->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = element->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Px(0));
    s.SetTop(ui::Length::Px(0));
    s.SetWidth(ui::Length::Percent(100));
    s.SetHeight(ui::Length::Percent(100));
    return element;
}

// Every icon layer covers the water area, so icon offsets count from the area's top-left.
std::shared_ptr<ui::Element> PlainLayer() { return Covering(); }

void RemoveIcon(ui::Element* layer, ui::Image& icon) {
    if (layer && icon.Parent() == layer->ContentContainer()) layer->Remove(&icon);
}

float ScreenAspect(const engine::Camera& camera) {
    const auto& app = camera.GetScene().app;
    return app.screenHeight > 0 ? static_cast<float>(app.screenWidth) / static_cast<float>(app.screenHeight) : 1.0f;
}

}  // namespace

engine::Vec2 MiniMap::WorldToMiniMap(engine::Vec2 world) {
    const float g = scene::MapState::gridSize;
    return {(world.x + g / 2) * RatioBasePixels / MiniMapRatio, (g - (world.y + g / 2)) * RatioBasePixels / MiniMapRatio};
}

engine::Vec2 MiniMap::IconPixelSize(std::optional<engine::Vec2> worldSize) {
    if (worldSize) return {worldSize->x * MiniMapOneUnitPixelSize, worldSize->y * MiniMapOneUnitPixelSize};
    return {kDefaultIconWorldSize * MiniMapOneUnitPixelSize, kDefaultIconWorldSize * MiniMapOneUnitPixelSize};
}

std::shared_ptr<ui::Image> MiniMap::CreateIcon(engine::Vec2 world, std::optional<engine::Vec2> worldSize) {
    auto icon = std::make_shared<ui::Image>();
    icon->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = icon->Style();
    if (iconTexture) s.SetBackgroundImage(ui::Background(ui::TextureImage::Of(iconTexture)));
    s.SetBackgroundImageTint(ui::Color{1, 1, 1, 1});
    s.SetPosition(ui::Position::Absolute);
    const engine::Vec2 size = IconPixelSize(worldSize);
    const engine::Vec2 p = WorldToMiniMap(world);
    s.SetWidth(ui::Length::Px(size.x));
    s.SetHeight(ui::Length::Px(size.y));
    s.SetLeft(ui::Length::Px(p.x - size.x / 2));
    s.SetTop(ui::Length::Px(p.y - size.y / 2));
    s.SetOverflow(ui::Overflow::Hidden);
    return icon;
}

void MiniMap::AddShipIcon(const std::string& id, engine::Vec2 position, bool isNpc, bool isLocal, bool isHidden) {
    if (playersIcons.count(id)) return;
    auto icon = CreateIcon(position);
    UIFactory::SetBorderRadius(icon.get(), ui::Length::Percent(100));
    auto& s = icon->Style();
    ui::Element* layer = nullptr;
    if (isLocal) {
        s.SetBackgroundImageTint(kOwnShipColor);
        layer = ownShipLayer.get();
    } else if (isNpc) {
        s.SetBackgroundImageTint(kNpcColor);
        layer = npcLayer.get();
    } else {
        s.SetBackgroundImageTint(kPlayerColor);
        s.SetOpacity(isHidden ? 0.0f : 1.0f);
        layer = playerLayer.get();
    }
    if (layer) layer->Add(icon);
    playersIcons.emplace(id, std::move(icon));
}

void MiniMap::MoveShipIcon(const std::string& id, engine::Vec2 position, bool isHidden) {
    auto it = playersIcons.find(id);
    if (it == playersIcons.end()) return;
    auto& s = it->second->Style();
    s.SetOpacity(isHidden ? 0.0f : 1.0f);
    const engine::Vec2 size = IconPixelSize();
    const engine::Vec2 p = WorldToMiniMap(position);
    s.SetLeft(ui::Length::Px(p.x - size.x / 2));
    s.SetTop(ui::Length::Px(p.y - size.y / 2));
}

void MiniMap::RemoveShipIcon(const std::string& id, bool isNpc, bool isLocal) {
    auto it = playersIcons.find(id);
    if (it == playersIcons.end()) return;
    ui::Element* layer = isLocal ? ownShipLayer.get() : isNpc ? npcLayer.get() : playerLayer.get();
    RemoveIcon(layer, *it->second);
    playersIcons.erase(it);
}

void MiniMap::ClearShipIcons() {
    for (auto* layer : {npcLayer.get(), playerLayer.get(), ownShipLayer.get()})
        if (layer) layer->Clear();
    playersIcons.clear();
}

void MiniMap::AddTreasureIcon(const std::string& id, float x, float y) {
    if (treasuresIcons.count(id)) return;
    auto icon = CreateIcon({x, y});
    UIFactory::SetBorderRadius(icon.get(), ui::Length::Percent(100));
    icon->Style().SetBackgroundImageTint(kTreasureColor);
    if (treasureLayer) treasureLayer->Add(icon);
    treasuresIcons.emplace(id, std::move(icon));
}

void MiniMap::RemoveTreasureIcon(const std::string& id) {
    auto it = treasuresIcons.find(id);
    if (it == treasuresIcons.end()) return;
    RemoveIcon(treasureLayer.get(), *it->second);
    treasuresIcons.erase(it);
}

void MiniMap::ClearTreasureIcons() {
    if (treasureLayer) treasureLayer->Clear();
    treasuresIcons.clear();
}

void MiniMap::AddMapObjectIcon(const std::string& id, const std::string& name, float x, float y, float scaleX,
                               float scaleY) {
    if (objectsIcons.count(id)) return;
    auto icon = CreateIcon({x, y}, engine::Vec2{scaleX * kMapObjectIconScale, scaleY * kMapObjectIconScale});
    engine::Resources* resources = UIFactory::GetResources();
    if (resources) {
        // island names come from the server: only a safe path under the minimap folder is looked up
        const std::string path = kMapObjectTexturesPath + name;
        const bool known = !name.empty() && engine::ResourcePath::IsSafe(path) && resources->Exists(path);
        if (auto texture = resources->LoadTexture(known ? path : std::string(kFallbackMapObjectTexture)))
            icon->Style().SetBackgroundImage(ui::Background(ui::TextureImage::Of(texture)));
    }
    if (mapObjectLayer) mapObjectLayer->Add(icon);
    objectsIcons.emplace(id, std::move(icon));
}

void MiniMap::ClearMapObjectIcons() {
    if (mapObjectLayer) mapObjectLayer->Clear();
    objectsIcons.clear();
}

void MiniMap::MoveViewportFrame(engine::Vec2 cameraPosition) {
    if (!viewportFrame) return;
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const float h = 2 * camera->orthographicSize * MiniMapOneUnitPixelSize;
    const float w = h * ScreenAspect(*camera);
    auto& s = viewportFrame->Style();
    s.SetWidth(ui::Length::Px(w));
    s.SetHeight(ui::Length::Px(h));
    const engine::Vec2 p = WorldToMiniMap(cameraPosition);
    const ui::Rect area = mapArea ? mapArea->Layout() : ui::Rect{};
    s.SetLeft(ui::Length::Px(p.x + area.x - w / 2));
    s.SetTop(ui::Length::Px(p.y + area.y - h / 2));
}

std::shared_ptr<ui::Element> MiniMap::BuildMapArea() {
    auto area = std::make_shared<ui::Element>();
    auto& s = area->Style();
    if (engine::Resources* resources = UIFactory::GetResources())
        s.SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(resources->LoadSprite(kWaterTexturePath))));
    s.SetBackgroundImageTint(ui::Color{0, 0, 0, 1});
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(46.98f));
    s.SetLeft(ui::Length::Px(46.98f));
    s.SetWidth(ui::Length::Px(MiniMapAreaSize));
    s.SetHeight(ui::Length::Px(MiniMapAreaSize));
    return area;
}

std::shared_ptr<ui::Element> MiniMap::BuildViewportFrame() {
    auto frame = std::make_shared<ui::Element>();
    frame->SetPickingMode(ui::PickingMode::Ignore);
    const float g = scene::MapState::gridSize;
    engine::Camera* camera = mainCamera.Get();
    const float h = camera && g > 0 ? 2 * camera->orthographicSize * MiniMapAreaSize / g : 0.0f;
    const float w = camera ? h * ScreenAspect(*camera) : 0.0f;
    auto& s = frame->Style();
    s.SetHeight(ui::Length::Px(h));
    s.SetWidth(ui::Length::Px(w));
    s.SetPosition(ui::Position::Absolute);
    s.SetTop(ui::Length::Px(48.72f));
    s.SetLeft(ui::Length::Px(48.14f));
    UIFactory::SetBorderWidth(frame.get(), 1);
    UIFactory::SetBorderColor(frame.get(), ui::Color{1, 1, 1, 1});
    return frame;
}

std::shared_ptr<ui::Button> MiniMap::CreateCornerButton(const std::string& spriteName) {
    auto parts = UIFactory::CreateCircleButton();
    if (auto atlas = UIFactory::GetIconsAtlas())
        parts.icon->Style().SetBackgroundImage(ui::Background(uikit::SpriteImageSource::For(atlas->GetSprite(spriteName))));
    auto& s = parts.button->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetWidth(ui::Length::Px(55));
    s.SetHeight(ui::Length::Px(55));
    return parts.button;
}

std::shared_ptr<ui::Element> MiniMap::BuildFrameOverlay() {
    auto overlay = std::make_shared<ui::Element>();
    overlay->SetPickingMode(ui::PickingMode::Ignore);
    overlay->Style().SetWidth(ui::Length::Percent(100));
    overlay->Style().SetHeight(ui::Length::Percent(100));

    auto logout = CreateCornerButton("gui_icons_logout");
    logout->Style().SetTop(ui::Length::Px(-12));
    logout->Style().SetLeft(ui::Length::Percent(50));
    logout->Style().SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    logout->AddClickHandler(WhileAlive(this, [](MiniMap& unit) {
        if (world::ActionsNetwork* actions = unit.actionsNetwork.Get()) actions->Logout();
    }));

    auto settings = CreateCornerButton("gui_icons_settings");
    settings->Style().SetTop(ui::Length::Percent(50));
    settings->Style().SetRight(ui::Length::Px(-12));
    settings->Style().SetTranslate(ui::Translate{ui::Length::Px(0), ui::Length::Percent(-50)});
    settings->AddClickHandler([] { Settings::Toggle(); });

    auto map = CreateCornerButton("gui_icons_map");
    map->Style().SetBottom(ui::Length::Px(-12));
    map->Style().SetLeft(ui::Length::Percent(50));
    map->Style().SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Px(0)});
    map->AddClickHandler(WhileAlive(this, [](MiniMap& unit) {
        if (!unit.worldMap) unit.worldMap = unit.GetComponent<Map>();
        if (Map* window = unit.worldMap.Get()) window->Open();
    }));

    auto row = UIFactory::CreateText("", 22, ui::FontStyle::Normal, true);
    auto& rs = row->Style();
    rs.SetOpacity(0.9f);
    rs.SetWidth(ui::Length::Px(179.8f));
    rs.SetFlexDirection(ui::FlexDirection::Row);
    rs.SetJustifyContent(ui::Justify::SpaceBetween);
    rs.SetAlignItems(ui::Align::Center);
    rs.SetPosition(ui::Position::Absolute);
    rs.SetBottom(ui::Length::Px(46.4f));
    rs.SetLeft(ui::Length::Px(52.2f));
    locationLabels = std::make_shared<MiniMapLocationLabels>();
    locationLabels->owner = this;
    locationLabels->nameLabel = UIFactory::CreateText("", 16, ui::FontStyle::Normal, true);
    locationLabels->nameLabel->Style().SetWidth(ui::Length::Percent(50));
    locationLabels->coordinateLabel = UIFactory::CreateText("", 15, ui::FontStyle::Normal, true);
    locationLabels->coordinateLabel->Style().SetWidth(ui::Length::Percent(50));
    locationLabels->coordinateLabel->Style().SetTextAlign(ui::TextAnchor::MiddleRight);
    row->Add(locationLabels->nameLabel);
    row->Add(locationLabels->coordinateLabel);
    std::shared_ptr<MiniMapLocationLabels> labels = locationLabels;
    // the label's schedule keeps the labels' state; the state names its owner weakly
    locationLabels->coordinateLabel->Schedule()
        .Execute([state = std::weak_ptr<MiniMapLocationLabels>(labels)] {
            if (auto s = state.lock())
                if (MiniMap* owner = s->owner.Get()) owner->RefreshLocationLabels();
        })
        ->Every(kLocationRefreshMs);

    overlay->Add(logout);
    overlay->Add(settings);
    overlay->Add(map);
    overlay->Add(BuildSurveyButton());
    overlay->Add(row);
    return overlay;
}

void MiniMap::RefreshLocationLabels() {
    scene::MapEntity* ship = scene::ShipRegistry::myLocalMapEntity.Get();
    if (!ship || !locationLabels) return;
    const engine::Vec2 p = ship->GetTransform().Position();
    const float g = scene::MapState::gridSize;
    const world::MapNetwork* map = mapNetwork.Get();
    locationLabels->nameLabel->SetText(map ? map->mapName : std::string());
    const int column = static_cast<int>(std::floor(p.x + g / 2));
    const int row = static_cast<int>(std::floor(g - (p.y + g / 2)));
    locationLabels->coordinateLabel->SetText(std::to_string(column) + " " + MapScroll::FormatRowCode(row));
}

void MiniMap::CenterCameraAt(engine::Vec2 areaPoint) {
    scene::CameraControl::followPositionEnabled = false;
    engine::Camera* camera = mainCamera.Get();
    if (!camera || MiniMapOneUnitPixelSize <= 0) return;
    const float g = scene::MapState::gridSize;
    camera->GetTransform().SetPosition(
        {areaPoint.x / MiniMapOneUnitPixelSize - g / 2, g / 2 - areaPoint.y / MiniMapOneUnitPixelSize});
}

void MiniMap::Start() {
    if (!mainCamera) mainCamera = GetScene().MainCamera();
}

void MiniMap::FitToCurrentMap() {
    if (!mainCamera) mainCamera = GetScene().MainCamera();
    const float g = scene::MapState::gridSize;
    MiniMapRatio = g * RatioBasePixels / MiniMapAreaSize;
    MiniMapOneUnitPixelSize = RatioBasePixels / MiniMapRatio;

    const world::MapNetwork* map = mapNetwork.Get();
    const ui::Color water = map ? map->waterColor : ui::Color{0, 0, 0, 1};
    if (mapArea) mapArea->Style().SetBackgroundImageTint(water);
    if (MapZoomSlider::slider) MapZoomSlider::slider->Tracker().Style().SetBackgroundColor(water);

    if (miniMapFrame) {
        if (viewportFrame) viewportFrame->RemoveFromHierarchy();
        viewportFrame = BuildViewportFrame();
        miniMapFrame->Add(viewportFrame);
    }
    if (engine::Camera* camera = mainCamera.Get()) MoveViewportFrame(camera->GetTransform().Position());
}

void MiniMap::ResetState() {
    playersIcons.clear();
    objectsIcons.clear();
    treasuresIcons.clear();
    miniMapFrame.reset();
    frameOverlay.reset();
    mapArea.reset();
    npcLayer.reset();
    playerLayer.reset();
    ownShipLayer.reset();
    treasureLayer.reset();
    mapObjectLayer.reset();
    viewportFrame.reset();
    iconTexture.reset();
    mainCamera.Reset();
    MiniMapRatio = 1;
    MiniMapOneUnitPixelSize = 1;
}

void MiniMap::Awake() {
    auto* document = GetComponent<ui::UIDocument>();
    worldMap = GetComponent<Map>();
    criticalAlert = GetScene().FindObjectOfType<UICriticalAlert>(true);
    mainCamera = GetScene().MainCamera();
    if (engine::Resources* resources = UIFactory::GetResources()) iconTexture = resources->LoadTexture(kIconTexturePath);

    treasureLayer = PlainLayer();
    mapObjectLayer = PlainLayer();
    npcLayer = PlainLayer();
    playerLayer = PlainLayer();
    ownShipLayer = PlainLayer();

    miniMapFrame = std::make_shared<ui::Element>();
    miniMapFrame->SetPickingMode(ui::PickingMode::Ignore);
    auto& fs = miniMapFrame->Style();
    fs.SetPosition(ui::Position::Absolute);
    fs.SetTop(ui::Length::Px(80));
    fs.SetRight(ui::Length::Px(80));
    fs.SetWidth(ui::Length::Px(MiniMapFrameSize));
    fs.SetHeight(ui::Length::Px(MiniMapFrameSize));

    frameOverlay = Covering();
    frameOverlay->Style().SetBackgroundImage(UIFactory::GuiBackground("gui_mini_map"));
    frameOverlay->Add(BuildFrameOverlay());

    if (document) {
        document->RootVisualElement().Add(miniMapFrame);
        surveyWindow = BuildSurveyWindow();
        document->RootVisualElement().Add(surveyWindow);
    }

    mapArea = BuildMapArea();
    ui::Element* area = mapArea.get();
    mapArea->RegisterCallback<ui::PointerDownEvent>(WhileAlive(
        this, [area](MiniMap& unit, ui::PointerDownEvent& e) { unit.CenterCameraAt(area->WorldToLocal(e.position)); }));
    mapArea->RegisterCallback<ui::PointerMoveEvent>(WhileAlive(this, [area](MiniMap& unit, ui::PointerMoveEvent& e) {
        if (e.pressedButtons != 0) unit.CenterCameraAt(area->WorldToLocal(e.position));
    }));
    viewportFrame = BuildViewportFrame();

    mapArea->Add(mapObjectLayer);
    mapArea->Add(treasureLayer);
    mapArea->Add(npcLayer);
    mapArea->Add(playerLayer);
    mapArea->Add(ownShipLayer);
    miniMapFrame->Add(mapArea);
    miniMapFrame->Add(viewportFrame);
    miniMapFrame->Add(frameOverlay);

    world::WebSocketConnection::profileLoaded.Add(this, [this] { RefreshSurveyButton(); });
    RefreshSurveyButton();
    scene::Game::orientationChanged.Add(this, [this](bool portrait) { OnOrientationChanged(portrait); });

    using scene::MapEvents;
    MapEvents::shipIconAdded.Add(this, &MiniMap::AddShipIcon);
    MapEvents::shipIconMoved.Add(this, &MiniMap::MoveShipIcon);
    MapEvents::shipIconRemoved.Add(this, &MiniMap::RemoveShipIcon);
    MapEvents::shipIconsCleared.Add(this, &MiniMap::ClearShipIcons);
    MapEvents::viewportMoved.Add(this, &MiniMap::MoveViewportFrame);
    MapEvents::mapObjectIconAdded.Add(this, &MiniMap::AddMapObjectIcon);
    MapEvents::mapObjectIconsCleared.Add(this, &MiniMap::ClearMapObjectIcons);
    MapEvents::treasureIconAdded.Add(this, &MiniMap::AddTreasureIcon);
    MapEvents::treasureIconRemoved.Add(this, &MiniMap::RemoveTreasureIcon);
    MapEvents::treasureIconsCleared.Add(this, &MiniMap::ClearTreasureIcons);
    world::MapNetwork::miniMapFitRequested.Add(this, [this] { FitToCurrentMap(); });
}

}  // namespace hud
