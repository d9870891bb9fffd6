#include "engine/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

void ParticleSystem::SetDuration(float seconds) { duration = std::max(kMinDuration, seconds); }

void ParticleSystem::Play() {
    if (!playing) cycleTime = 0;
    playing = true;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() {
    particles.clear();
    emitDebt = 0;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(static_cast<float>(GetTime().deltaTime)); }

float ParticleSystem::Random01() {
    rng = rng * 1664525u + 1013904223u;
    return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    Vec2 origin = GetTransform().Position();
    Vec2 p{origin.x + (Random01() - 0.5f) * shapeSize.x, origin.y + (Random01() - 0.5f) * shapeSize.y};
    particles.push_back({p, direction.Normalized() * startSpeed, 0, startLifetime});
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    float remaining = dt;
    while (remaining > 0 && playing) {
        float step = std::min(remaining, duration - cycleTime);
        emitDebt += emissionRate * step;
        while (emitDebt >= 1) {
            emitDebt -= 1;
            Emit();
        }
        cycleTime += step;
        remaining -= step;
        if (cycleTime >= duration) {
            if (loop) cycleTime = 0;
            else playing = false;
        }
    }
}

void ParticleSystem::Draw(const RenderContext& ctx) {
    if (particles.empty() || startColor.a <= 0) return;
    float px = std::max(1.0f, startSize * ctx.pixelsPerWorldUnit);
    auto u8 = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255); };
    SDL_Texture* tex = (sprite && sprite->texture) ? sprite->texture->GetSdlTexture(ctx.sdl) : nullptr;
    float halfW = ctx.screenWidth * 0.5f + px, halfH = ctx.screenHeight * 0.5f + px;
    if (tex) {
        SDL_SetTextureColorMod(tex, u8(startColor.r), u8(startColor.g), u8(startColor.b));
        SDL_SetTextureAlphaMod(tex, u8(startColor.a));
    } else {
        SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ctx.sdl, u8(startColor.r), u8(startColor.g), u8(startColor.b), u8(startColor.a));
    }
    SDL_Rect src{};
    if (tex)
        src = {static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y), static_cast<int>(sprite->rect.width),
               static_cast<int>(sprite->rect.height)};
    for (const auto& p : particles) {
        Vec2 s = ctx.WorldToScreen(p.position);
        if (std::abs(s.x - ctx.screenWidth * 0.5f) > halfW || std::abs(s.y - ctx.screenHeight * 0.5f) > halfH) continue;
        SDL_FRect dst{s.x - px * 0.5f, s.y - px * 0.5f, px, px};
        if (tex) SDL_RenderCopyF(ctx.sdl, tex, &src, &dst);
        else SDL_RenderFillRectF(ctx.sdl, &dst);
    }
}

}  // namespace engine
