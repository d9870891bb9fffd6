#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MapTestScene.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "scene/MapSfx.h"

namespace {

using scene::SoundManager;

TEST(SoundVolume, LinearSliderToDecibels) {
    struct Case {
        float linear, stored, decibels;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, 0.0001f, -80}, {-3, 0.0001f, -80}, {0.5f, 0.5f, -6.0206f}, {1, 1, 0}, {2, 1, 0}, {nan, 1, 0}, {0.1f, 0.1f, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linear);
        EXPECT_FLOAT_EQ(SoundManager::ClampVolume(c.linear), c.stored);
        EXPECT_NEAR(SoundManager::ToDecibels(c.linear), c.decibels, 1e-3);
    }
}

struct SoundFixture : ::testing::Test {
    maptest::MapTestScene world;

    SoundManager& Service(const char* name = "sound") {
        auto& o = world.scene.CreateObject(name);
        o.SetActive(false);
        auto& s = o.AddComponent<SoundManager>();
        o.SetActive(true);
        return s;
    }
    static float Db(SoundManager& s, const char* key) {
        float v = 99;
        EXPECT_TRUE(s.audioMixer->GetFloat(key, v));
        return v;
    }
};

TEST_F(SoundFixture, FreshInstallAppliesFullVolumeAndStoresIt) {
    SoundManager& s = Service();
    world.Frames(1);
    for (const char* key : {SoundManager::MASTER_VOLUME, SoundManager::MUSIC_VOLUME, SoundManager::SFX_VOLUME}) {
        SCOPED_TRACE(key);
        EXPECT_FLOAT_EQ(Db(s, key), 0);
        EXPECT_FLOAT_EQ(world.settings.GetFloat(key, -1), 1);
    }
}

TEST_F(SoundFixture, SavedVolumesAreClampedWhenApplied) {
    world.settings.SetFloat("MasterVolume", 0.5f);
    world.settings.SetFloat("MusicVolume", 7);       // a hand-edited settings file
    world.settings.SetFloat("SFXVolume", -1);
    SoundManager& s = Service();
    world.Frames(1);
    EXPECT_NEAR(Db(s, "MasterVolume"), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(Db(s, "MusicVolume"), 0);
    EXPECT_FLOAT_EQ(Db(s, "SFXVolume"), -80);
    EXPECT_FLOAT_EQ(s.GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(world.settings.GetFloat("SFXVolume"), 0.0001f);
    s.SetSfxVolume(0.5f);
    EXPECT_FLOAT_EQ(s.GetSfxVolume(), 0.5f);
    // the group's gain follows its own and its parent's parameter
    EXPECT_NEAR(s.audioMixer->Gain(s.GetMixerGroup("SFX")), 0.25f, 1e-4);
}

TEST_F(SoundFixture, SecondServiceRemovesItselfAndGroupsAreFoundByPath) {
    SoundManager& first = Service("first");
    engine::Handle<SoundManager> second = &Service("second");
    world.Frames(1);
    EXPECT_EQ(SoundManager::Instance, &first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first.GetMixerGroup("SFX"));
    EXPECT_EQ(first.GetMixerGroup("SFX")->path, "Master/SFX");
    EXPECT_EQ(first.GetMixerGroup("Master")->name, "Master");
    EXPECT_FALSE(first.GetMixerGroup("FX"));
    EXPECT_FALSE(first.GetMixerGroup(""));
}

TEST_F(SoundFixture, ClipsKnowTheirLengthAndMissingOnesMakeNoSoundObject) {
    Service();
    auto clip = engine::AudioClip::Load(&world.resources, "Sounds/e2");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.18, 0.001);
    EXPECT_FALSE(engine::AudioClip::Load(&world.resources, "Sounds/none"));
    EXPECT_FALSE(engine::AudioClip::Load(&world.resources, "../Sounds/e2"));

    auto& parent = world.scene.CreateObject("sfx parent");
    EXPECT_FALSE(scene::MapSfx::PlayOnce(world.scene, "Prelabs/MapSfx", "Sounds/none", &parent));
    EXPECT_EQ(parent.ChildCount(), 0u);
    engine::Handle<engine::SceneObject> sound = scene::MapSfx::PlayOnce(world.scene, "Prelabs/MapSfx", "Sounds/e2", &parent);
    ASSERT_TRUE(sound);
    auto* source = sound->GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->PlayCount(), 1);
    EXPECT_EQ(source->outputAudioMixerGroup, SoundManager::Instance->GetMixerGroup("SFX"));
    world.Frames(70);  // 1.12 s
    EXPECT_TRUE(sound);
    world.Frames(5);
    EXPECT_FALSE(sound);
}

}  // namespace
