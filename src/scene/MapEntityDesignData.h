#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Resources;
}

namespace scene {

// The per-facing offsets of one design: where the design sprite sits and where its cannon point is, for
// each of the four facings. Stored as "Data/Designs/<skin>" JSON:
//   {"position": [[x, y] x4], "cannonPositions": [[x, y] x4]}
class MapEntityDesignData {
public:
    static constexpr std::size_t kFacings = 4;
    std::array<engine::Vec2, kFacings> position{};
    std::array<engine::Vec2, kFacings> cannonPositions{};

    // A short array leaves the missing facings at zero; extra entries and non-numbers are ignored.
    // Text that is not a JSON object is no asset.
    static std::optional<MapEntityDesignData> Parse(std::string_view text);
    static std::optional<MapEntityDesignData> Load(engine::Resources& resources, const std::string& skin);
};

}  // namespace scene
