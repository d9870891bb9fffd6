#include "scene/ShipPrelabs.h"

#include <functional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "scene/DesignPivot.h"
#include "scene/EightDirectionalAnimator.h"
#include "scene/MapEntity.h"
#include "scene/MapEntityTargetRing.h"
#include "scene/ParticleSheetPlayer.h"
#include "scene/PrelabBuilder.h"

namespace scene {

namespace {
using Build = PrelabBuilder::Build;
constexpr auto Add = &PrelabBuilder::Add;
constexpr auto Sprite = &PrelabBuilder::Sprite;
engine::SceneObject& Child(engine::Scene& scene, engine::SceneObject& parent, const char* name, engine::Vec2 at = {}) {
    return PrelabBuilder::Child(scene, parent, name, at);
}

void BuildShip(engine::Scene& s, engine::SceneObject& root) {
    auto& design = Child(s, root, "Design");
    design.SetTag("MapEntity");
    auto& designSr = Sprite(s, design, "", 7);
    std::vector<engine::Handle<engine::SceneObject>> cannons;
    for (int i = 0; i < 4; ++i) cannons.emplace_back(&Child(s, design, ("Cannon" + std::to_string(i)).c_str()));
    auto& tortuga = Child(s, design, "Tortuga");
    tortuga.SetTag("TortugaEffect");
    Sprite(s, tortuga, "Textures/vfx/tortuga", 9).SetEnabled(false);
    auto& damage = Child(s, design, "DamageEffect", {0.05f, 0.1f});
    damage.SetTag("DamageEffect");
    Sprite(s, damage, "", 8);
    auto& fire = damage.AddComponent<ParticleSheetPlayer>();
    fire.texturePath = "Textures/vfx/damage_fire";
    fire.framesPerSecond = 8;
    damage.SetActive(false);
    auto& hull = design.AddComponent<engine::BoxCollider2D>();
    hull.SetSize({ShipPrelabs::kHullSize, ShipPrelabs::kHullSize});
    hull.isTrigger = true;
    auto& pivot = design.AddComponent<DesignPivot>();
    pivot.cannons = cannons;
    auto& animator = design.AddComponent<EightDirectionalAnimator>();

    auto& bar = Child(s, root, "HpBar", {0, ShipPrelabs::kBarHeight});
    bar.transform.SetLocalScale({0.8f, 0.8f});
    auto& barBg = Sprite(s, Child(s, bar, "Background"), "Textures/ship_hp_bg", 7);
    auto& barFill = Sprite(s, Child(s, bar, "Fill"), "Textures/ship_hp_fill", 8);
    barFill.color = {0.2f, 0.85f, 0.2f, 1};
    barFill.material = std::make_shared<engine::Material>("ShipHpFill");

    auto& name = Child(s, root, "Username", {0, ShipPrelabs::kNameHeight});
    auto& label = name.AddComponent<engine::TextMesh>();
    label.fontSize = 0.26f;
    label.sortingOrder = 8;
    label.enableVertexGradient = true;
    label.colorGradient = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0.82f, 0.88f, 1, 1}, {0.82f, 0.88f, 1, 1}};

    auto& ringObject = Child(s, root, "TargetRing");
    auto& ringSr = Sprite(s, ringObject, "Textures/target_ring", 5);
    ringObject.transform.SetLocalScale({0.85f, 0.55f});
    auto& ring = ringObject.AddComponent<MapEntityTargetRing>();
    ring.targetRing = &ringSr;

    auto& ripple = Child(s, root, "Ripple", {0, -0.05f});
    Sprite(s, ripple, "Textures/ripple", 4);
    ripple.transform.SetLocalScale({1.0f, 0.6f});
    ripple.SetActive(false);

    auto& board = Child(s, root, "BoardEffect");
    Sprite(s, board, "", 9);
    auto& boardPlayer = board.AddComponent<ParticleSheetPlayer>();
    boardPlayer.texturePath = "Textures/vfx/board";
    boardPlayer.framesPerSecond = 10;
    boardPlayer.loop = false;
    boardPlayer.playOnEnable = false;

    auto& decks = Child(s, root, "ExtendedDecks", {0, -0.3f});
    auto& specials = Child(s, root, "SpecialEffects");

    auto& ship = root.AddComponent<MapEntity>();
    ship.designSr = &designSr;
    ship.animator = &animator;
    ship.progressBarBg = &barBg;
    ship.progressBarProgressBg = &barFill;
    ship.repairingOriginalColor = barFill.color;
    auto repairing = std::make_shared<engine::Material>("ShipHpRepairing");
    repairing->blendMode = engine::BlendMode::Additive;
    ship.repairingEffectMaterial = repairing;
    ship.usernameText = &label;
    ship.targetRing = &ring;
    ship.rippleEffect = &ripple;
    ship.damageEffect = &damage;
    ship.boardEffect = &board;
    ship.extendedDecks = &decks;
    ship.specialEffects = &specials;
}

void Effect(engine::Scene& scene, const std::string& name, const std::string& sprite) {
    Add(scene, "Prelabs/" + name, [sprite](engine::Scene& s, engine::SceneObject& root) { Sprite(s, root, sprite, 6); });
}
}  // namespace

void ShipPrelabs::Register(engine::Scene& scene) {
    Add(scene, kShip, BuildShip);
    Effect(scene, "v_boost_speed", "Textures/vfx/boost_speed");
    Effect(scene, "v_healing_splash", "Textures/vfx/healing_splash");
    Effect(scene, "v_anchor_of_fury", "Textures/vfx/anchor_of_fury");
}

}  // namespace scene
