#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderable.h"
#include "engine/Sprite.h"

namespace engine {

// A simple particle emitter: particles are born over a rectangle around the object at a constant rate,
// fly at a constant start speed along one direction and die after their lifetime. One cycle lasts
// `duration` seconds; a looping system starts the next at once.
class ParticleSystem : public Renderable {
public:
    static constexpr float kMinDuration = 0.05f;

    float startSpeed = 5;
    float startLifetime = 5;
    float startSize = 0.1f;  // world units
    Color startColor = Color::White();
    float emissionRate = 10;  // particles per second
    Vec2 direction{0, -1};
    Vec2 shapeSize{1, 1};  // emission rectangle, centred on the object
    int maxParticles = 1000;
    bool loop = true;
    bool playOnAwake = true;
    std::shared_ptr<Sprite> sprite;  // none: filled squares

    float Duration() const { return duration; }
    // Never below kMinDuration, so the rate of a cycle is always defined.
    void SetDuration(float seconds);

    void Play();
    void Stop();  // stops emitting; living particles fly on
    void Clear();
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    float CycleTime() const { return cycleTime; }
    // Fixed seed: the same system always rains the same way.
    void SetSeed(unsigned seed) { rng = seed ? seed : 1; }

    void Awake() override;
    void Update() override;
    void Draw(const RenderContext& ctx) override;

    // Advances the simulation; Update calls it with the frame time.
    void Simulate(float dt);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
    };
    float Random01();
    void Emit();

    std::vector<Particle> particles;
    float duration = 5;
    float cycleTime = 0;
    float emitDebt = 0;
    bool playing = false;
    unsigned rng = 12345;
};

}  // namespace engine
