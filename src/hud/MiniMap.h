#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine
namespace ui {
class Button;
class Element;
class Image;
class Label;
}  // namespace ui
namespace world {
class ActionsNetwork;
class MapNetwork;
class PlayersNetwork;
}  // namespace world

namespace hud {

class Map;
class MiniMap;
class UICriticalAlert;
struct MarketingSurveyOption;
struct MarketingSurveyState;

// The map name and the local ship's grid cell under the minimap, refreshed every 500 ms.
struct MiniMapLocationLabels {
    engine::Handle<MiniMap> owner;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> coordinateLabel;
};

// The square overview of the current map at the top right: the water in the map's colour, an icon per island,
// treasure, non-player ship, other player and the own ship, and a white frame for what the camera sees. A press
// or drag on the water moves the camera there. Around it: the map name with the own ship's cell, and buttons
// for logging out, the settings, the world map and the marketing-source survey. The icon state is static: the
// registries, the ship entities and the camera reach it through the map's events.
class MiniMap : public engine::Component {
public:
    static constexpr float RatioBasePixels = 100;
    static constexpr float MiniMapScale = 1.16f;
    static constexpr float MiniMapFrameSize = 244 * MiniMapScale;
    static constexpr float MiniMapAreaSize = 167 * MiniMapScale;
    static constexpr const char* kIconTexturePath = "Textures/minimap_icon_square";
    static constexpr const char* kWaterTexturePath = "Textures/water_texture_minimap";
    static constexpr const char* kMapObjectTexturesPath = "Textures/MiniMap/";
    static constexpr const char* kFallbackMapObjectTexture = "Textures/MiniMap/o1";
    static constexpr double kLocationRefreshMs = 500;

    static inline std::map<std::string, std::shared_ptr<ui::Image>> playersIcons;
    static inline std::map<std::string, std::shared_ptr<ui::Image>> objectsIcons;
    static inline std::map<std::string, std::shared_ptr<ui::Image>> treasuresIcons;

    // Set in the scene.
    engine::Handle<world::ActionsNetwork> actionsNetwork;
    engine::Handle<world::PlayersNetwork> playersNetwork;
    engine::Handle<world::MapNetwork> mapNetwork;

    static inline std::shared_ptr<ui::Element> miniMapFrame;
    static inline std::shared_ptr<ui::Element> frameOverlay;
    static inline std::shared_ptr<ui::Element> mapArea;
    static inline std::shared_ptr<ui::Element> npcLayer, playerLayer, ownShipLayer, treasureLayer, mapObjectLayer;
    static inline std::shared_ptr<ui::Element> viewportFrame;
    static inline std::shared_ptr<engine::Texture> iconTexture;
    // The main camera whose view the frame shows (taken when the component wakes).
    static inline engine::Handle<engine::Camera> mainCamera;

    engine::Handle<Map> worldMap;
    std::shared_ptr<ui::Element> surveyWindow;
    std::shared_ptr<ui::Element> surveyButton;
    std::shared_ptr<ui::Button> surveySubmitButton;
    engine::Handle<UICriticalAlert> criticalAlert;
    std::optional<std::string> surveyAnswer;
    bool surveySending = false;
    std::shared_ptr<MarketingSurveyState> surveyState;
    std::shared_ptr<MiniMapLocationLabels> locationLabels;

    // World units per 100 minimap points, and minimap points per world unit.
    static inline float MiniMapRatio = 1;
    static inline float MiniMapOneUnitPixelSize = 1;

    // Ships: one icon per id, in the layer the flags choose; hidden ships are drawn at opacity 0.
    static void AddShipIcon(const std::string& id, engine::Vec2 position, bool isNpc, bool isLocal, bool isHidden);
    static void MoveShipIcon(const std::string& id, engine::Vec2 position, bool isHidden);
    static void RemoveShipIcon(const std::string& id, bool isNpc, bool isLocal);
    static void ClearShipIcons();
    static void AddTreasureIcon(const std::string& id, float x, float y);
    static void RemoveTreasureIcon(const std::string& id);
    static void ClearTreasureIcons();
    // An island: an icon of its world size x 1.4 showing "Textures/MiniMap/<name>".
    static void AddMapObjectIcon(const std::string& id, const std::string& name, float x, float y, float scaleX,
                                 float scaleY);
    static void ClearMapObjectIcons();
    // Sizes and places the camera's view frame; nothing before the component woke.
    static void MoveViewportFrame(engine::Vec2 cameraPosition);

    // The scale for the current grid size, the water colour and a new view frame.
    void FitToCurrentMap();

    // Geometry: world (map-centred, y up) to points from the water area's top-left (y down).
    static engine::Vec2 WorldToMiniMap(engine::Vec2 world);
    // Points for a size in world units; without one, the ship and treasure icon size.
    static engine::Vec2 IconPixelSize(std::optional<engine::Vec2> worldSize = std::nullopt);
    static std::shared_ptr<ui::Image> CreateIcon(engine::Vec2 world, std::optional<engine::Vec2> worldSize = std::nullopt);

    // A press at a point of the water area: the camera stops following and looks there.
    void CenterCameraAt(engine::Vec2 areaPoint);
    void RefreshLocationLabels();

    // The marketing-source survey (MiniMapSurvey.cpp).
    std::shared_ptr<ui::Element> BuildSurveyWindow();
    std::shared_ptr<ui::Element> BuildSurveyButton();
    void RefreshSurveyButton();
    void OpenSurveyWindow();
    void SubmitSurveyAnswer();
    void OnSurveySubmitted();
    void OnSurveyFailed(const std::string& message);
    void OnSurveyOptionChanged(MarketingSurveyOption& option, bool value);
    void OnSurveyOptionToggled(bool value);

    static void ResetState();

    void Awake() override;
    // The scene's cameras are enabled by now: the main camera is taken again if there was none at wake.
    void Start() override;

private:
    std::shared_ptr<ui::Element> BuildMapArea();
    std::shared_ptr<ui::Element> BuildViewportFrame();
    std::shared_ptr<ui::Element> BuildFrameOverlay();
    std::shared_ptr<ui::Button> CreateCornerButton(const std::string& spriteName);
    void OnOrientationChanged(bool) { FitToCurrentMap(); }
};

}  // namespace hud
