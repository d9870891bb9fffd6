#include "world/TreasuresNetwork.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "network/protocol/FrameHandlers.h"
#include "world/WebSocketConnection.h"
#include "scene/MapEvents.h"
#include "scene/ParticleSheetPlayer.h"
#include "scene/SpriteRendererFade.h"

namespace world {

using namespace network;

namespace {
WebSocketConnection* SessionOf(engine::Component& c) {
    if (auto* s = c.Object().GetComponent<WebSocketConnection>()) return s;
    return c.GetScene().FindObjectOfType<WebSocketConnection>(true);
}

engine::SpriteRenderer* RendererOf(engine::SceneObject& o) {
    return o.GetComponentInChildren<engine::SpriteRenderer>(true);
}
}  // namespace

void TreasuresNetwork::Awake() {
    if (WebSocketConnection* session = SessionOf(*this)) session->Handlers().treasures = this;
}

void TreasuresNetwork::OnDestroy() {
    WebSocketConnection* session = SessionOf(*this);
    if (session && session->Handlers().treasures == this) session->Handlers().treasures = nullptr;
}

void TreasuresNetwork::AddTreasure(const std::string& id, const TreasureSchema& record) {
    if (auto it = treasures.find(id); it != treasures.end()) {
        if (it->second) {
            // checked before anything is made, so no treasure is left outside the table
            limit.Repeated(id);
            return;
        }
        treasures.erase(it);
    }
    if (!limit.Admit(treasures.size(), id)) return;
    engine::Scene& scene = GetScene();
    engine::SceneObject* object = scene.templates.Instantiate(scene, treasurePrelab);
    if (!object) return;
    object->SetParent(&Object(), true);
    if (auto* sheet = object->GetComponentInChildren<scene::ParticleSheetPlayer>(true)) {
        sheet->texturePath = "Textures/" + record.skinName.value_or("");
        if (sheet->Enabled()) sheet->SetEnabled(false);
        sheet->SetEnabled(true);  // playing starts when it is enabled
    }
    if (engine::SpriteRenderer* sr = RendererOf(*object)) {
        auto& fade = object->AddComponent<scene::SpriteRendererFade>();
        engine::Handle<scene::SpriteRendererFade> self(&fade);
        fade.Begin(scene::SpriteRendererFade::kFadeIn, sr, kFadeSeconds, [self, &scene] {
            if (scene::SpriteRendererFade* f = self.Get()) scene.Destroy(f);
        });
    }
    object->SetName(id);
    object->transform.SetLocalPosition(record.position);
    object->transform.SetZ(0);
    object->transform.SetLocalScale({kScale, kScale});
    treasures[id] = object;
    scene::MapEvents::treasureIconAdded.Raise(id, record.position.x, record.position.y);
}

void TreasuresNetwork::RemoveTreasure(const std::string& id) {
    if (auto it = treasures.find(id); it != treasures.end()) {
        engine::Handle<engine::SceneObject> handle = it->second;
        treasures.erase(it);
        if (engine::SceneObject* object = handle.Get()) {
            engine::Scene& scene = GetScene();
            // a fade-in still running gives way: the fade-out from full alpha is the one in control
            for (auto* running : object->GetComponentsInChildren<scene::SpriteRendererFade>(true)) {
                running->SetEnabled(false);
                running->onDone = nullptr;
                scene.Destroy(running);
            }
            if (engine::SpriteRenderer* sr = RendererOf(*object)) {
                auto& fade = object->AddComponent<scene::SpriteRendererFade>();
                fade.Begin(scene::SpriteRendererFade::kFadeOut, sr, kFadeSeconds, [handle, &scene] {
                    if (engine::SceneObject* o = handle.Get()) scene.Destroy(o);
                });
            } else {
                scene.Destroy(object, kFadeSeconds);
            }
        }
    }
    scene::MapEvents::treasureIconRemoved.Raise(id);
}

void TreasuresNetwork::Reset() {
    ++resets;
    limit.Reset();
    for (auto& [id, handle] : treasures)
        if (engine::SceneObject* o = handle.Get()) GetScene().Destroy(o);
    scene::MapEvents::treasureIconsCleared.Raise();
    treasures.clear();
}

}  // namespace world
