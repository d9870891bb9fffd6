#include "scene/MapPrelabs.h"

#include <functional>
#include <string>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "scene/MapDamageText.h"
#include "scene/MapProjectile.h"
#include "scene/ParticleSheetPlayer.h"
#include "scene/PrelabBuilder.h"
#include "scene/ProjectileWaterHit.h"
#include "scene/ShipFieryExplosion.h"

namespace scene {

namespace {
using Build = PrelabBuilder::Build;
constexpr auto Add = &PrelabBuilder::Add;
constexpr auto Sprite = &PrelabBuilder::Sprite;

// A frame sheet played on the object's own renderer.
void Sheet(engine::SceneObject& o, const std::string& path, int fps, bool loop) {
    auto& player = o.AddComponent<ParticleSheetPlayer>();
    player.texturePath = path;
    player.framesPerSecond = fps;
    player.loop = loop;
}

// Short effects named by the server's projectile records.
void Effect(engine::Scene& scene, const std::string& name, const std::string& sheet, int fps) {
    Add(scene, "Prelabs/" + name, [sheet, fps](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "", MapPrelabs::kEffectOrder);
        Sheet(root, sheet, fps, false);
    });
}
}  // namespace

void MapPrelabs::Register(engine::Scene& scene) {
    Add(scene, "Prelabs/MapSfx", [](engine::Scene&, engine::SceneObject& root) {
        auto& source = root.AddComponent<engine::AudioSource>();
        if (engine::AudioMixer* mixer = engine::AudioMixer::Active()) source.outputAudioMixerGroup = mixer->FindGroup("SFX");
    });
    Add(scene, "Prelabs/Projectile", [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "", kProjectileOrder);
        root.AddComponent<MapProjectile>();
    });
    Add(scene, MapProjectile::FLARE_SHEET_PATH, [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "", kProjectileOrder + 1);
        Sheet(root, MapProjectile::FLARE_SHEET_PATH, 30, true);
    });
    Add(scene, "Prelabs/MapDamageText", [](engine::Scene&, engine::SceneObject& root) {
        auto& text = root.AddComponent<engine::TextMesh>();
        text.fontSize = 0.35f;
        text.sortingOrder = kDamageTextOrder;
        text.enableVertexGradient = true;
        text.colorGradient = {{1, 1, 0.6f, 1}, {1, 1, 0.6f, 1}, {1, 0.3f, 0.2f, 1}, {1, 0.3f, 0.2f, 1}};
        auto& damage = root.AddComponent<MapDamageText>();
        damage.damageText = &text;
    });
    Add(scene, "Prelabs/ProjectileWaterHit", [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "", kEffectOrder);
        Sheet(root, "Textures/vfx/splash", 30, false);
        root.AddComponent<ProjectileWaterHit>();
    });
    Add(scene, "Prelabs/Treasure", [](engine::Scene& s, engine::SceneObject& root) {
        root.SetTag("Treasure");
        Sprite(s, root, "", kTreasureOrder);
        Sheet(root, "Textures/", 12, true);
        // enabled by the registry once it has the skin's path
        root.GetComponent<ParticleSheetPlayer>()->SetEnabled(false);
        auto& box = root.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize({2, 2});
    });
    Add(scene, "Prelabs/MapObject", [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "", kIslandOrder);
    });
    Add(scene, "Prelabs/GridCell", [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "Textures/grid_cell", kGridOrder);
    });
    Add(scene, "Prelabs/CordsTarget", [](engine::Scene& s, engine::SceneObject& root) {
        Sprite(s, root, "Textures/cords_target", kGridOrder + 1);
    });
    Add(scene, "Prelabs/ShipFieryExplosion", [](engine::Scene& s, engine::SceneObject& root) {
        auto& planks = Sprite(s, root, "Textures/vfx/wreck_planks", 5);
        auto& flames = Sprite(s, s.CreateObject("Flames", &root), "Textures/vfx/wreck_flames", 6);
        auto& wreck = root.AddComponent<ShipFieryExplosion>();
        wreck.planksSr = &planks;
        wreck.explosionSr = &flames;
    });
    Effect(scene, "v_cannon_smoke", "Textures/vfx/splash", 30);
    Effect(scene, "v_hit_explosion", "Textures/vfx/explosion", 20);
}

}  // namespace scene
