#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace scene {

// The walkability grid of the current map (4 cells per world unit, row 0 at the bottom) and the short-lived
// marker on the tapped cell.
class MapGrid : public engine::Component {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr float kMarkerAlpha = 0.33f;
    static constexpr float kMarkerLife = 0.5f;

    std::string gridCellPrelab = "Prelabs/GridCell";  // template of one unit-sized cell

    engine::Handle<engine::SceneObject> tapMarker;
    engine::Handle<engine::SpriteRenderer> tapMarkerRenderer;
    float tapMarkerAge = 0;
    std::vector<std::vector<std::int32_t>> gridData;
    static inline engine::Event<engine::Vec2> onGridTap;
    std::vector<engine::Handle<engine::SceneObject>> debugCells;
    static inline bool showDebugGrid = false;

    void LoadGrid(const std::vector<std::string>& rows);
    static void NotifyTap(engine::Vec2 worldPoint) { onGridTap.Raise(worldPoint); }
    static engine::Event<engine::Vec2>::Id AddTapListener(std::function<void(engine::Vec2)> listener) {
        return onGridTap.Add(std::move(listener));
    }
    static void RemoveTapListener(engine::Event<engine::Vec2>::Id id) { onGridTap.Remove(id); }
    // v / step rounded to the nearest whole number, halves to the even one, times step.
    static float RoundToStep(float v, float step);

    // The cell's value; none outside the loaded grid (the column is checked against its own row).
    std::optional<std::int32_t> CellAt(int c, int r) const;
    void ShowTapMarker(float x, float y);
    void SpawnDebugCell(int c, int r);
    // Centre of cell (c, r) in world units.
    static engine::Vec2 CellCentre(int c, int r);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetState() {
        onGridTap.Clear();
        showDebugGrid = false;
    }

private:
    void OnGridTap(engine::Vec2 point) { ShowTapMarker(point.x, point.y); }
    engine::Event<engine::Vec2>::Id tapListener = 0;
};

}  // namespace scene
