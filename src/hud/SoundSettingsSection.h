#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ui {
class Element;
}

namespace hud {

// The settings window's sound section: the background music and effects volumes as 0..100 sliders.
class SoundSettingsSection {
public:
    // What one volume row does when its slider moves: whole percent, then the volume setter.
    struct VolumeRowState {
        std::function<void(float)> setVolume;
        void OnValueChanged(float percent) const;
    };

    static std::shared_ptr<ui::Element> Build();
    // A slider showing the stored volume under key (default 1) in percent; each move sets the volume through
    // setter, which applies and stores it.
    static std::shared_ptr<ui::Element> CreateVolumeRow(const std::string& key, const std::string& label,
                                                        std::function<void(float)> setter);
};

}  // namespace hud
