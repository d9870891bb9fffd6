#include "engine/SceneDrawer.h"

#include <algorithm>
#include <array>

#include "engine/Camera.h"
#include "engine/Renderable.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// One level of a sort key: a sorting group around the renderer, or the renderer itself.
struct Level {
    int layer, order;
    const void* owner;
    unsigned long long seq;
};
constexpr int kMaxLevels = 6;
struct SortKey {
    std::array<Level, kMaxLevels> levels;
    int count = 0;
};

bool Less(const SortKey& a, const SortKey& b) {
    int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i) {
        const Level& x = a.levels[i];
        const Level& y = b.levels[i];
        if (x.owner == y.owner) continue;  // same group: decide inside it
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.seq < y.seq;
    }
    return a.count < b.count;
}

SortKey MakeKey(Renderable* r) {
    SortKey key;
    // outermost group first
    std::array<Level, kMaxLevels> groups{};
    int g = 0;
    for (SceneObject* o = &r->Object(); o && g < kMaxLevels - 1; o = o->Parent())
        if (auto* sg = o->GetComponent<SortingGroup>(); sg && sg->Enabled())
            groups[g++] = {sg->sortingLayer, sg->sortingOrder, sg, sg->CreationIndex()};
    for (int i = g - 1; i >= 0; --i) key.levels[key.count++] = groups[i];
    key.levels[key.count++] = {r->sortingLayer, r->sortingOrder, r, r->CreationIndex()};
    return key;
}
}  // namespace

void SceneDrawer::Draw(Scene& scene, Renderer& renderer) {
    Camera* cam = scene.MainCamera();
    renderer.Clear(cam ? cam->backgroundColor : Color::Black());
    order.clear();
    if (!cam) return;
    RenderContext ctx;
    ctx.sdl = renderer.Sdl();
    ctx.camera = cam;
    ctx.screenWidth = renderer.Width();
    ctx.screenHeight = renderer.Height();
    ctx.pixelsPerWorldUnit = cam->PixelsPerWorldUnit();
    ctx.cameraPosition = cam->GetTransform().Position();

    const auto& list = scene.DrawList();
    std::vector<std::pair<SortKey, Renderable*>> keyed;
    keyed.reserve(list.size());
    for (Renderable* r : list) keyed.emplace_back(MakeKey(r), r);
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return Less(a.first, b.first); });
    order.clear();
    for (auto& [k, r] : keyed) {
        order.push_back(r);
        r->Draw(ctx);
    }
}

}  // namespace engine
