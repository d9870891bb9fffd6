#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "network/records/DataMaps.h"

#include "scene/MapState.h"

namespace scene {
class MapGrid;
}

namespace world {

using network::DataMaps;
using network::DataMapsObjects;

// Builds the static part of the current map from the account's map record: grid, sea and fog size, the
// four edges, water colour, fog and rain, and the islands. The session calls the steps in order each time
// the socket opens, after the world reset.
class MapNetwork : public engine::Component, public scene::MapState {
public:
    static constexpr const char* kIslandsPath = "Textures/Islands/";
    static constexpr const char* kFallbackIsland = "Textures/Islands/o1";
    static constexpr int kFogBit = 1;
    static constexpr int kRainBit = 2;

    // Set in the scene.
    engine::Handle<engine::SceneObject> sea;   // a sized sprite; its colour is the water colour
    engine::Handle<engine::SceneObject> fog;   // a sized sprite
    engine::Handle<engine::SceneObject> rain;  // a particle system
    std::string mapObjectPrelab = "Prelabs/MapObject";
    engine::Handle<engine::SceneObject> topEdge, rightEdge, bottomEdge, leftEdge;
    engine::Handle<scene::MapGrid> mapGrid;
    // The minimap fits itself to the current map when this is raised (its reference on the map set-up).
    static inline engine::Event<> miniMapFitRequested;
    engine::Handle<engine::Component> mapScroll;

    std::map<std::string, engine::Handle<engine::SceneObject>> objects;
    std::string mapName;
    engine::Color waterColor = engine::Color::Clear();
    bool isPvP = false;

    // gridSize and mapData are the scene's (MapState), written here.

    int resets = 0;             // resets so far
    int mapObjectsSpawned = 0;  // islands placed so far

    void SetMapData(const DataMaps& map);
    void LoadGrid(const std::string& gridData, int size);
    void ApplyMapName();
    void ApplyPvpFlag();
    void ApplyEnvironment();
    void RestartMapScroll();
    // One island; a repeated id or a failure is logged and leaves the other islands alone.
    void SpawnMapObject(const DataMapsObjects& object);
    void Reset();
    void FitMiniMap();

    void ResizeSeaAndFog(float size);
    void PlaceEdges(int thickness);
    void ApplyWaterColor(std::string_view hex);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; false (and the colour untouched) otherwise.
    static bool ParseHtmlColor(std::string_view text, engine::Color& out);
    // Grid rows as the record sends them: split on ",", empty rows kept.
    static std::vector<std::string> SplitRows(std::string_view text);

private:
    void SpawnMapObjectUnguarded(const DataMapsObjects& object);
};

}  // namespace world
