#include "scene/ParticleSheetPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace scene {

namespace {
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace

long long ParticleSheetPlayer::GetTrailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == name.size()) return -1;
    long long value = 0;
    for (std::size_t i = start; i < name.size(); ++i) {
        value = value * 10 + (name[i] - '0');
        if (value > 2147483647LL) return -1;
    }
    return value;
}

bool ParticleSheetPlayer::CompareFrameNames(std::string_view a, std::string_view b) {
    long long na = GetTrailingNumber(a), nb = GetTrailingNumber(b);
    bool numberedA = na >= 0, numberedB = nb >= 0;
    if (numberedA != numberedB) return numberedA;
    if (numberedA && na != nb) return na < nb;
    int c = CompareIgnoreCase(a, b);
    if (c != 0) return c < 0;
    return a < b;
}

int ParticleSheetPlayer::FrameForSlot(long long f, int n, bool loopFrames, bool bounceFrames) {
    if (n <= 0 || f < 0) return -1;
    if (bounceFrames && n > 1) {
        long long c = 2LL * n - 2;
        if (loopFrames) f %= c;
        else if (f >= c) return -1;
        return static_cast<int>(f < n ? f : c - f);
    }
    if (loopFrames) return static_cast<int>(f % n);
    return f < n ? static_cast<int>(f) : -1;
}

void ParticleSheetPlayer::LoadFrames() {
    frames.clear();
    engine::Resources* resources = Object().GetScene().resources;
    if (resources) frames = resources->LoadAllSprites(texturePath);
    std::erase(frames, nullptr);
    if (frames.empty()) {
        engine::Log::Warning("ParticleSheetPlayer: No sprites found at Resources/" + texturePath);
        return;
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const auto& x, const auto& y) { return CompareFrameNames(x->name, y->name); });
}

void ParticleSheetPlayer::Show(int index) {
    if (engine::SpriteRenderer* r = target.Get())
        r->SetSprite(index >= 0 && index < static_cast<int>(frames.size()) ? frames[index] : nullptr);
}

void ParticleSheetPlayer::StopAndClear() {
    playing = false;
    time = 0;
    Show(-1);
}

void ParticleSheetPlayer::Play() {
    inPlay = true;
    if (!Object().ActiveSelf()) Object().SetActive(true);
    if (!Enabled()) SetEnabled(true);
    inPlay = false;
    if (!target) target = Object().GetComponent<engine::SpriteRenderer>();
    LoadFrames();
    time = 0;
    if (frames.empty()) {
        StopAndClear();
        return;
    }
    playing = true;
    Show(0);
}

void ParticleSheetPlayer::Stop() { StopAndClear(); }

void ParticleSheetPlayer::Configure(engine::SpriteRenderer* renderer, std::string path, int fps, bool loopFrames,
                                    bool bounceFrames) {
    target = renderer;
    texturePath = std::move(path);
    framesPerSecond = std::max(1, fps);
    loop = loopFrames;
    bounce = bounceFrames;
    if (playOnEnable) Play();
    else Stop();
}

void ParticleSheetPlayer::OnEnable() {
    if (inPlay) return;
    if (playOnEnable) Play();
    else Stop();
}

void ParticleSheetPlayer::OnDisable() { StopAndClear(); }

void ParticleSheetPlayer::Update() {
    if (!playing || frames.empty() || !target) return;
    time += static_cast<float>(GetTime().deltaTime);
    long long f = static_cast<long long>(std::floor(static_cast<double>(time) * framesPerSecond));
    int index = FrameForSlot(f, static_cast<int>(frames.size()), loop, bounce);
    if (index < 0) {
        StopAndClear();
        return;
    }
    Show(index);
}

}  // namespace scene
