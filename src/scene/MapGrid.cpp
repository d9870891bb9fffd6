#include "scene/MapGrid.h"

#include <cmath>

#include "engine/Scene.h"
#include "scene/MapState.h"

namespace scene {

float MapGrid::RoundToStep(float v, float step) {
    double x = static_cast<double>(v) / step;
    double lower = std::floor(x);
    double frac = x - lower;
    double n = frac > 0.5 ? lower + 1 : (frac < 0.5 ? lower : (std::fmod(lower, 2.0) == 0 ? lower : lower + 1));
    return static_cast<float>(n * step);
}

engine::Vec2 MapGrid::CellCentre(int c, int r) {
    float h = MapState::gridSize / 2;
    return {c * kCellSize - h, r * kCellSize - h};
}

std::optional<std::int32_t> MapGrid::CellAt(int c, int r) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(gridData.size())) return std::nullopt;
    const auto& row = gridData[static_cast<std::size_t>(r)];
    if (c >= static_cast<int>(row.size())) return std::nullopt;
    return row[static_cast<std::size_t>(c)];
}

void MapGrid::Awake() {
    engine::Handle<MapGrid> self(this);
    tapListener = onGridTap.Add(this, [self](engine::Vec2 p) {
        if (MapGrid* grid = self.Get()) grid->OnGridTap(p);
    });
    engine::SceneObject* marker = GetScene().templates.Instantiate(GetScene(), gridCellPrelab, &Object());
    if (!marker) return;
    marker->SetParent(&Object(), false);
    tapMarker = marker;
    tapMarkerRenderer = marker->GetComponent<engine::SpriteRenderer>();
    marker->SetActive(false);
}

void MapGrid::OnDestroy() { onGridTap.Remove(tapListener); }

void MapGrid::LoadGrid(const std::vector<std::string>& rows) {
    if (showDebugGrid) {
        for (auto& cell : debugCells)
            if (engine::SceneObject* o = cell.Get()) GetScene().Destroy(o);
        debugCells.clear();
    }
    gridData.clear();
    gridData.reserve(rows.size());
    for (const std::string& text : rows) {
        auto& row = gridData.emplace_back();
        row.reserve(text.size());
        for (char ch : text) {
            row.push_back(static_cast<std::int32_t>(static_cast<unsigned char>(ch)) - '0');
            if (showDebugGrid) SpawnDebugCell(static_cast<int>(row.size()) - 1, static_cast<int>(gridData.size()) - 1);
        }
    }
}

void MapGrid::SpawnDebugCell(int c, int r) {
    auto value = CellAt(c, r);
    if (!value) return;
    engine::SceneObject* cell = GetScene().templates.Instantiate(GetScene(), gridCellPrelab, &Object());
    if (!cell) return;
    cell->SetParent(&Object(), false);
    cell->transform.SetLocalPosition(CellCentre(c, r));
    cell->transform.SetLocalScale({kCellSize, kCellSize});
    if (auto* sr = cell->GetComponent<engine::SpriteRenderer>())
        sr->color = *value == 1 ? engine::Color(1, 0, 0, 0.25f) : engine::Color(0, 1, 0, 0.25f);
    cell->SetActive(true);
    debugCells.emplace_back(cell);
}

void MapGrid::ShowTapMarker(float x, float y) {
    float h = MapState::gridSize / 2;
    long c = std::lround(RoundToStep(x + h, kCellSize) * 4);
    long r = std::lround(RoundToStep(y + h, kCellSize) * 4);
    if (c < 0 || r < 0 || c > 1 << 20 || r > 1 << 20) return;
    auto value = CellAt(static_cast<int>(c), static_cast<int>(r));
    engine::SceneObject* marker = tapMarker.Get();
    if (!value || !marker) return;
    marker->transform.SetLocalPosition(CellCentre(static_cast<int>(c), static_cast<int>(r)));
    marker->transform.SetLocalScale({kCellSize, kCellSize});
    float g = *value == 1 ? 0.0f : 0.9803922f;
    if (engine::SpriteRenderer* sr = tapMarkerRenderer.Get()) sr->color = {1, g, g, kMarkerAlpha};
    tapMarkerAge = 0;
    marker->SetActive(true);
}

void MapGrid::Update() {
    engine::SceneObject* marker = tapMarker.Get();
    if (!marker || !marker->ActiveSelf()) return;
    tapMarkerAge += static_cast<float>(GetTime().deltaTime);
    if (engine::SpriteRenderer* sr = tapMarkerRenderer.Get())
        sr->color.a = kMarkerAlpha - std::min(tapMarkerAge * 2, 1.0f) * kMarkerAlpha;
    if (tapMarkerAge > kMarkerLife) {
        tapMarkerAge = 0;
        marker->SetActive(false);
    }
}

}  // namespace scene
