#include "engine/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
bool TagAccepted(const Collider2D& c, std::initializer_list<std::string_view> tags) {
    if (tags.size() == 0) return true;
    for (auto t : tags)
        if (c.Object().CompareTag(t)) return true;
    return false;
}
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

struct Physics2D::World {
    struct Body {
        Handle<Collider2D> collider;
        b2Body* body = nullptr;
        Vec2 scale{1, 1};
        Vec2 offset;
        unsigned shapeVersion = ~0u;
        unsigned long long order = 0;  // when the collider joined, for a stable query order
        bool seen = false;
    };
    struct Pair {
        Handle<Collider2D> a, b;
        const Collider2D* keyA;
        const Collider2D* keyB;
        bool operator==(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
        bool operator<(const Pair& o) const {
            return std::less<>()(keyA, o.keyA) || (keyA == o.keyA && std::less<>()(keyB, o.keyB));
        }
    };

    b2World b2{b2Vec2(0, 0)};
    std::unordered_map<const Collider2D*, Body> bodies;
    std::vector<Pair> touching;
    std::vector<Vec2> outline;
    unsigned long long nextOrder = 0;

    void Rebuild(Body& e, Collider2D& c, Vec2 scale) {
        while (b2Fixture* f = e.body->GetFixtureList()) e.body->DestroyFixture(f);
        c.LocalOutline(outline);
        if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices) return;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < outline.size(); ++i) pts[i].Set(outline[i].x * scale.x, outline[i].y * scale.y);
        b2PolygonShape shape;
        // a degenerate outline (zero scale) gets no fixture rather than an assertion inside Box2D
        float area = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const b2Vec2& p = pts[i];
            const b2Vec2& q = pts[(i + 1) % outline.size()];
            area += p.x * q.y - q.x * p.y;
        }
        if (std::abs(area) < 1e-8f) return;
        if (area < 0) std::reverse(pts, pts + outline.size());
        shape.Set(pts, static_cast<int32>(outline.size()));
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = true;  // overlap detection only
        def.density = 1;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        e.body->CreateFixture(&def);
    }
};

Physics2D::Physics2D() : world(std::make_unique<World>()) {}

Physics2D::~Physics2D() {
    std::erase(live, this);
}

Physics2D* Physics2D::Of(const Scene& scene) {
    for (Physics2D* p : live)
        if (&p->GetScene() == &scene && p->IsActiveAndEnabled()) return p;
    return nullptr;
}

void Physics2D::Awake() {
    if (!registered) {
        live.push_back(this);
        GetScene().AddSystem(this);
        registered = true;
    }
}

void Physics2D::OnDestroy() {
    if (registered) GetScene().RemoveSystem(this);
    registered = false;
    std::erase(live, this);
}

std::size_t Physics2D::BodyCount() const { return world->bodies.size(); }

void Physics2D::SyncColliders() {
    World& w = *world;
    for (auto& [key, e] : w.bodies) e.seen = false;
    Scene& scene = GetScene();
    for (Collider2D* c : Collider2D::Enabled()) {
        if (&c->GetScene() != &scene || !c->IsActiveAndEnabled()) continue;
        auto [it, added] = w.bodies.try_emplace(c);
        World::Body& e = it->second;
        if (added) {
            e.collider = c;
            e.order = w.nextOrder++;
            b2BodyDef def;
            def.type = b2_dynamicBody;  // Box2D only pairs bodies when one of them is dynamic
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.allowSleep = false;
            e.body = w.b2.CreateBody(&def);
        }
        e.seen = true;
        const Transform& t = c->GetTransform();
        Vec2 scale = t.LossyScale();
        if (added || scale != e.scale || c->offset != e.offset || c->ShapeVersion() != e.shapeVersion) {
            e.scale = scale;
            e.offset = c->offset;
            e.shapeVersion = c->ShapeVersion();
            w.Rebuild(e, *c, scale);
        }
        Vec2 p = t.Position();
        e.body->SetTransform(b2Vec2(p.x, p.y), t.Rotation() * kDeg2Rad);
        e.body->SetLinearVelocity(b2Vec2(0, 0));
    }
    for (auto it = w.bodies.begin(); it != w.bodies.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        w.b2.DestroyBody(it->second.body);
        it = w.bodies.erase(it);
    }
}

void Physics2D::AfterFixedUpdate() {
    if (!IsActiveAndEnabled()) return;
    Step();
    DispatchContacts();
}

void Physics2D::Step() {
    SyncColliders();
    float dt = static_cast<float>(GetTime().fixedDeltaTime);
    world->b2.Step(dt > 0 ? dt : 0.016f, 1, 1);
}

void Physics2D::DispatchContacts() {
    World& w = *world;
    std::vector<World::Pair> now;
    for (b2Contact* c = w.b2.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b || (!a->isTrigger && !b->isTrigger)) continue;
        if (a > b) std::swap(a, b);
        now.push_back({Handle<Collider2D>(a), Handle<Collider2D>(b), a, b});
    }
    // both sides hear about every contact; a callback may disable or destroy either collider
    auto send = [](const World::Pair& p, void (Component::*hook)(Collider2D&)) {
        for (auto [self, other] : {std::pair{&p.a, &p.b}, std::pair{&p.b, &p.a}}) {
            if (!*self || !*other) return;
            std::vector<Handle<Component>> comps;
            for (auto& comp : (*self)->Object().Components()) comps.emplace_back(comp.get());
            for (auto& h : comps) {
                Collider2D* o = other->Get();
                if (!o) return;
                if (h && h->IsActiveAndEnabled()) (h.Get()->*hook)(*o);
            }
        }
    };
    // both lists sorted: a pair's state is found by binary search, whatever the number of contacts
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<World::Pair> previous;
    previous.swap(w.touching);
    for (auto& p : now) {
        bool was = std::binary_search(previous.begin(), previous.end(), p);
        send(p, was ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D);
    }
    for (auto& p : previous)
        if (!std::binary_search(now.begin(), now.end(), p)) send(p, &Component::OnTriggerExit2D);
    w.touching = std::move(now);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::initializer_list<std::string_view> tags) {
    SyncColliders();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<b2Fixture*> hits;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(p)) hits.push_back(f);
            return true;
        }
    } q;
    q.p.Set(point.x, point.y);
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    world->b2.QueryAABB(&q, box);
    std::vector<std::pair<unsigned long long, Collider2D*>> found;
    for (b2Fixture* f : q.hits) {
        Collider2D* c = ColliderOf(f);
        auto it = world->bodies.find(c);
        if (c && it != world->bodies.end() && it->second.collider && TagAccepted(*c, tags))
            found.emplace_back(it->second.order, c);
    }
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> out;
    for (auto& [o, c] : found) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::initializer_list<std::string_view> tags) {
    auto all = OverlapPointAll(point, tags);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                std::initializer_list<std::string_view> tags) {
    RaycastHit2D hit;
    if (direction.Length() < 1e-9f || !(distance > 0)) {
        if (Collider2D* c = OverlapPoint(origin, tags)) hit = {c, origin, {}, 0};
        return hit;
    }
    SyncColliders();
    Vec2 d = direction.Normalized();
    struct Cast : b2RayCastCallback {
        std::initializer_list<std::string_view> tags;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !TagAccepted(*c, tags)) return -1;  // ignore and go on
            best = f;
            point = p;
            normal = n;
            fraction = frac;
            return frac;
        }
    } cast;
    cast.tags = tags;
    Vec2 end = origin + d * distance;
    // a ray starting inside a box reports nothing in Box2D; those count as hits at the origin
    if (Collider2D* inside = OverlapPoint(origin, tags)) return {inside, origin, {}, 0};
    world->b2.RayCast(&cast, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (cast.best) hit = {ColliderOf(cast.best), {cast.point.x, cast.point.y}, {cast.normal.x, cast.normal.y}, cast.fraction * distance};
    return hit;
}

}  // namespace engine
