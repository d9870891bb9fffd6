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
}  // namespace

struct SceneDrawer::SortKey {
    std::array<Level, kMaxLevels> levels;
    int count = 0;
};

namespace {
using SortKey = SceneDrawer::SortKey;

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
        if (SortingGroup* sg = o->EnabledSortingGroup())
            groups[g++] = {sg->sortingLayer, sg->sortingOrder, sg, sg->CreationIndex()};
    for (int i = g - 1; i >= 0; --i) key.levels[key.count++] = groups[i];
    key.levels[key.count++] = {r->sortingLayer, r->sortingOrder, r, r->CreationIndex()};
    return key;
}
}  // namespace

SceneDrawer::SceneDrawer() = default;
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw(Scene& scene, Renderer& renderer) {
    Camera* cam = scene.MainCamera();
    renderer.Clear(cam ? cam->backgroundColor : Color::Black());
    order.clear();
    if (!cam) return;
    RenderContext ctx;
    ctx.sdl = renderer.Sdl();
    ctx.frame = renderer.SoftwareFrame();
    ctx.camera = cam;
    ctx.screenWidth = renderer.Width();
    ctx.screenHeight = renderer.Height();
    ctx.pixelsPerWorldUnit = cam->PixelsPerWorldUnit();
    ctx.cameraPosition = cam->GetTransform().Position();

    const auto& list = scene.DrawList();
    keys.resize(list.size());
    sorted.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        keys[i] = MakeKey(list[i]);
        sorted[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(sorted.begin(), sorted.end(), [this](std::uint32_t a, std::uint32_t b) { return Less(keys[a], keys[b]); });
    for (std::uint32_t i : sorted) order.push_back(list[i]);
    for (Renderable* r : order) r->Draw(ctx);
}

}  // namespace engine
