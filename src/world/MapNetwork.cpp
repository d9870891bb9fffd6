#include "world/MapNetwork.h"

#include <exception>

#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TiledSpriteRenderer.h"
#include "network/records/DataMapsObjects.h"
#include "scene/MapEvents.h"
#include "scene/MapGrid.h"

namespace world {

using namespace network;

namespace {
void SizeSprite(engine::SceneObject* object, engine::Vec2 size) {
    if (!object) return;
    if (auto* r = object->GetComponent<engine::TiledSpriteRenderer>()) r->SetSize(size);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool MapNetwork::ParseHtmlColor(std::string_view text, engine::Color& out) {
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view digits = text.substr(1);
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : digits)
        if (HexDigit(c) < 0) return false;
    bool shortForm = n <= 4;
    auto channel = [&](std::size_t i) {
        int v = shortForm ? HexDigit(digits[i]) * 17 : HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
        return v / 255.0f;
    };
    bool alpha = n == 4 || n == 8;
    out = {channel(0), channel(1), channel(2), alpha ? channel(3) : 1.0f};
    return true;
}

std::vector<std::string> MapNetwork::SplitRows(std::string_view text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        rows.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return rows;
}

void MapNetwork::SetMapData(const DataMaps& map) { mapData = map; }

void MapNetwork::LoadGrid(const std::string& gridData, int size) {
    auto rows = SplitRows(gridData);
    gridSize = static_cast<float>(size);
    if (scene::MapGrid* grid = mapGrid.Get()) grid->LoadGrid(rows);
    ResizeSeaAndFog(gridSize);
    PlaceEdges(4);
}

void MapNetwork::ResizeSeaAndFog(float size) {
    SizeSprite(sea.Get(), {size, size});
    SizeSprite(fog.Get(), {size, size});
}

void MapNetwork::PlaceEdges(int thickness) {
    const float depth = thickness * 0.25f;
    const float g = gridSize;
    struct Edge {
        engine::SceneObject* object;
        engine::Vec2 position, spriteSize, colliderSize;
    };
    const Edge edges[] = {
        {topEdge.Get(), {0, g / 2}, {g, 1}, {g, depth}},
        {rightEdge.Get(), {g / 2, 0}, {1, g}, {depth, g}},
        {bottomEdge.Get(), {0, -g / 2}, {g, 1}, {g, depth}},
        {leftEdge.Get(), {-g / 2, 0}, {1, g}, {depth, g}},
    };
    for (const Edge& e : edges) {
        if (!e.object) continue;
        e.object->transform.SetLocalPosition(e.position);
        e.object->transform.SetZ(0);
        SizeSprite(e.object, e.spriteSize);
        if (auto* box = e.object->GetComponent<engine::BoxCollider2D>()) box->SetSize(e.colliderSize);
    }
}

void MapNetwork::ApplyMapName() { mapName = mapData.name.value_or(""); }

void MapNetwork::ApplyPvpFlag() { isPvP = mapData.pvp; }

void MapNetwork::ApplyWaterColor(std::string_view hex) {
    engine::Color c = engine::Color::Clear();
    if (!ParseHtmlColor(hex, c)) c = engine::Color::Clear();
    waterColor = c;
    engine::SceneObject* s = sea.Get();
    auto* r = s ? s->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!r) return;
    if (!r->material) r->material = std::make_shared<engine::Material>("Sea");
    r->material->SetColor(engine::Material::kColor, c);
}

void MapNetwork::ApplyEnvironment() {
    ApplyWaterColor(mapData.waterHexColor.value_or(""));
    const int mask = mapData.environmentMask;
    if (engine::SceneObject* f = fog.Get()) f->SetActive((mask & kFogBit) != 0);
    engine::SceneObject* r = rain.Get();
    if (!r) return;
    r->SetActive((mask & kRainBit) != 0);
    if (auto* ps = r->GetComponent<engine::ParticleSystem>()) {
        // the drops cross the map in one cycle; the system's duration is never zero
        ps->startSpeed = gridSize / ps->Duration();
    }
}

void MapNetwork::RestartMapScroll() {
    engine::Component* scroll = mapScroll.Get();
    if (!scroll) return;
    // disabling and enabling again makes it rebuild its rulers for the new size
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
}

void MapNetwork::SpawnMapObject(const DataMapsObjects& object) {
    try {
        SpawnMapObjectUnguarded(object);
    } catch (const std::exception& e) {
        engine::Log::Error("Map object " + std::to_string(object.id) + " failed: " + e.what());
    }
}

void MapNetwork::SpawnMapObjectUnguarded(const DataMapsObjects& object) {
    const std::string id = std::to_string(object.id);
    if (objects.count(id)) {
        // checked before anything is made, so no island is left outside the table
        engine::Log::Warning("Map object repeated, skipped: " + id);
        return;
    }
    engine::Scene& scene = GetScene();
    engine::SceneObject* island = scene.templates.Instantiate(scene, mapObjectPrelab);
    if (!island) return;
    island->SetParent(&Object(), true);
    island->SetName(id);
    const std::string name = object.name.value_or("");
    if (auto* sr = island->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        engine::Resources* resources = scene.resources;
        std::string path = kIslandsPath + name;
        if (resources) {
            auto sprite = (!name.empty() && resources->Exists(path)) ? resources->LoadSprite(path) : nullptr;
            sr->SetSprite(sprite ? sprite : resources->LoadSpriteOrPlaceholder(kFallbackIsland));
        }
    }
    island->transform.SetLocalScale({object.size, object.size});
    island->transform.SetLocalPosition({object.x, object.y});
    island->transform.SetZ(0);
    objects.emplace(id, island);
    ++mapObjectsSpawned;
    engine::Vec2 world = island->transform.Position();
    engine::Vec2 scale = island->transform.LocalScale();
    scene::MapEvents::mapObjectIconAdded.Raise(id, name, world.x, world.y, scale.x, scale.y);
}

void MapNetwork::Reset() {
    ++resets;
    for (auto& [id, handle] : objects)
        if (engine::SceneObject* o = handle.Get()) GetScene().Destroy(o);
    scene::MapEvents::mapObjectIconsCleared.Raise();
    objects.clear();
}

void MapNetwork::FitMiniMap() {
    miniMapFitRequested.Raise();
}

}  // namespace world
