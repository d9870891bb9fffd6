#include "scene/MapEntityDesignData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace scene {

namespace {
float Number(const nlohmann::json& j) {
    if (!j.is_number()) return 0.0f;
    double v = j.get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

void ReadVectors(const nlohmann::json& doc, const char* key, std::array<engine::Vec2, MapEntityDesignData::kFacings>& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < out.size() && i < it->size(); ++i) {
        const auto& v = (*it)[i];
        if (v.is_array()) {
            if (v.size() > 0) out[i].x = Number(v[0]);
            if (v.size() > 1) out[i].y = Number(v[1]);
        } else if (v.is_object()) {
            if (auto x = v.find("x"); x != v.end()) out[i].x = Number(*x);
            if (auto y = v.find("y"); y != v.end()) out[i].y = Number(*y);
        }
    }
}
}  // namespace

std::optional<MapEntityDesignData> MapEntityDesignData::Parse(std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    MapEntityDesignData data;
    ReadVectors(doc, "position", data.position);
    ReadVectors(doc, "cannonPositions", data.cannonPositions);
    return data;
}

std::optional<MapEntityDesignData> MapEntityDesignData::Load(engine::Resources& resources, const std::string& skin) {
    std::string path = "Data/Designs/" + skin;
    if (!resources.Exists(path)) return std::nullopt;  // a design without offsets is normal: no warning
    auto text = resources.LoadText(path);
    if (!text) return std::nullopt;
    auto data = Parse(*text);
    if (!data) engine::Log::Warning("Design data unreadable: " + path);
    return data;
}

}  // namespace scene
