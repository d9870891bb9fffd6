#include "hud/SoundSettingsSection.h"

#include "engine/Math.h"
#include "engine/SettingsStore.h"
#include "hud/Settings.h"
#include "scene/SoundManager.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::UIFactory;

void SoundSettingsSection::VolumeRowState::OnValueChanged(float percent) const {
    if (setVolume) setVolume(static_cast<float>(engine::RoundHalfToEven(percent) / 100.0));
}

std::shared_ptr<ui::Element> SoundSettingsSection::CreateVolumeRow(const std::string& key, const std::string& label,
                                                                  std::function<void(float)> setter) {
    UIFactory::SliderOptions options;
    options.label = label;
    options.low = 0;
    options.high = 100;
    options.value = engine::SettingsStore::Current().GetFloat(key, 1.0f) * 100.0f;
    options.inlineValue = true;
    auto [row, slider] = UIFactory::CreateSlider(options);
    row->Style().SetPaddingTop(ui::Length::Px(0));
    row->Style().SetMarginBottom(ui::Length::Px(8));

    // the sound service writes the store, which puts it on disk on its own schedule: no file write per step
    auto state = std::make_shared<VolumeRowState>(VolumeRowState{std::move(setter)});
    ui::Slider* self = slider.get();
    slider->RegisterCallback<ui::ChangeEvent<float>>([state, self](ui::ChangeEvent<float>& e) {
        if (e.Target() == self) state->OnValueChanged(e.newValue);
    });
    return row;
}

std::shared_ptr<ui::Element> SoundSettingsSection::Build() {
    auto section = std::make_shared<ui::Element>();
    section->Style().SetWidth(ui::Length::Percent(100));
    section->Add(Settings::CreateSectionHeading("Sound"));
    section->Add(CreateVolumeRow(scene::SoundManager::MUSIC_VOLUME, "Background Volume:", [](float volume) {
        if (scene::SoundManager* sound = scene::SoundManager::Instance) sound->SetMusicVolume(volume);
    }));
    section->Add(CreateVolumeRow(scene::SoundManager::SFX_VOLUME, "Effects Volume:", [](float volume) {
        if (scene::SoundManager* sound = scene::SoundManager::Instance) sound->SetSfxVolume(volume);
    }));
    return section;
}

}  // namespace hud
