// MapEntity: extended decks, sorting orders, special effects and invisibility.
#include <cmath>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "scene/MapEntity.h"
#include "scene/MapEntityTargetRing.h"

namespace scene {

namespace {
constexpr float kDeckStep = 0.25f;

// Takes an object out of every lookup at once; the scene frees it at the end of the frame.
void Retire(engine::SceneObject& o) {
    o.SetName("");
    o.SetActive(false);
    o.GetScene().Destroy(&o);
}
}  // namespace

void MapEntity::BuildExtendedDecks(std::uint32_t count) {
    engine::SceneObject* decks = extendedDecks.Get();
    decksCount = count;
    if (!decks) return;
    std::vector<engine::SceneObject*> old;
    for (auto& ch : decks->Children()) old.push_back(ch.get());
    for (auto* o : old) Retire(*o);
    if (count == 0) return;
    engine::Scene& scene = GetScene();
    std::shared_ptr<engine::Sprite> sprite = scene.resources ? scene.resources->LoadSpriteOrPlaceholder("Textures/deck") : nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto& deck = scene.CreateObject("Deck" + std::to_string(i), decks);
        auto& sr = deck.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(sprite);
        sr.sortingOrder = 8;
        deck.transform.SetLocalScale({0.25f, 0.25f});
        float column = static_cast<float>(i / 2) * kDeckStep;
        deck.transform.SetLocalPosition({column, i % 2 == 0 ? 0.0f : -kDeckStep});
    }
    float columns = static_cast<float>((count + 1) / 2);
    float s = decks->transform.LocalScale().x;
    decks->transform.SetLocalPosition(
        {-(columns * kDeckStep * s * 0.5f - kDeckStep * s * 0.5f), decks->transform.LocalPosition().y});
    decks->transform.SetZ(0);
}

void MapEntity::ApplySortingOrders(const std::string& type, bool isMe) {
    struct Orders {
        int design, barBg, barFill, ring, label;
    };
    Orders o{};
    bool ringChanges = true;
    if (isMe) {
        o = {8, 8, 9, 5, 9};
    } else if (type == "player") {
        o = {7, 7, 8, 5, 8};
    } else if (type == "npc" && speed > 0) {
        o = {6, 6, 7, 0, 7};
        ringChanges = false;
    }
    bool changes = isMe || type == "player" || (type == "npc" && speed > 0);
    auto* design = designSr.Get();
    auto* label = usernameText.Get();
    if (changes) {
        if (design) design->sortingOrder = o.design;
        if (auto* bg = progressBarBg.Get()) bg->sortingOrder = o.barBg;
        if (auto* fill = progressBarProgressBg.Get()) fill->sortingOrder = o.barFill;
        if (ringChanges)
            if (auto* ring = targetRing.Get())
                if (auto* r = ring->targetRing.Get()) r->sortingOrder = o.ring;
        if (label) label->sortingOrder = o.label;
        if (isMe)
            if (auto* ring = targetRing.Get()) ring->Show(TargetRingType::Me);
    }
    if (auto* fx = boardEffect.Get())
        if (auto* sr = fx->GetComponentInChildren<engine::SpriteRenderer>(true); sr && label) sr->sortingOrder = label->sortingOrder + 1;
    if (auto* fx = damageEffect.Get())
        if (auto* sr = fx->GetComponentInChildren<engine::SpriteRenderer>(true); sr && design) sr->sortingOrder = design->sortingOrder + 1;
}

void MapEntity::ToggleSpecialEffect(engine::SceneObject* parent, std::uint32_t bit, const std::string& templatePath,
                                    const std::string& childName) {
    if (!parent) return;
    engine::SceneObject* existing = parent->Find(childName);
    if ((enabledSpecials & bit) != 0) {
        if (existing) return;
        engine::Scene& scene = GetScene();
        // a template that cannot be found leaves the effect off
        if (!scene.templates.Has(templatePath)) return;
        if (engine::SceneObject* fx = scene.templates.Instantiate(scene, templatePath, parent)) fx->SetName(childName);
    } else if (existing) {
        Retire(*existing);
    }
}

void MapEntity::ApplyInvisibility(bool on) {
    engine::SpriteRenderer* design = designSr.Get();
    engine::SceneObject* designObject = design ? &design->Object() : nullptr;
    if (designObject)
        for (engine::SceneObject* o : designObject->ChildrenWithTag("TortugaEffect"))
            if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(on && isLocal);
    if (isLocal) return;
    std::vector<engine::Handle<engine::SceneObject>> children;
    for (auto& ch : Object().Children()) children.emplace_back(ch.get());
    for (auto& h : children) {
        engine::SceneObject* ch = h.Get();
        if (!ch) continue;
        if (auto* sr = ch->GetComponent<engine::SpriteRenderer>())
            sr->SetEnabled(!on);
        else
            ch->SetActive(!on);
    }
    if (!designObject) return;
    children.clear();
    for (auto& ch : designObject->Children()) children.emplace_back(ch.get());
    for (auto& h : children) {
        engine::SceneObject* ch = h.Get();
        if (!ch || ch->CompareTag("TortugaEffect")) continue;
        if (auto* sr = ch->GetComponent<engine::SpriteRenderer>()) {
            sr->SetEnabled(!on);
        } else if (ch->CompareTag("DamageEffect")) {
            if (!on && !isHeavyDamaged) ch->SetActive(false);
        } else {
            ch->SetActive(!on);
        }
    }
}

}  // namespace scene
