#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace ui {
class Element;
class Label;
}  // namespace ui

namespace hud {

// The small technical readout at the bottom of the screen: frames per second, ping and the bytes received in
// the last minute, refreshed once a second from the performance counters.
class PerformanceStatsBox : public engine::Component {
public:
    static constexpr double kRefreshMs = 1000;

    std::shared_ptr<ui::Element> container;
    std::shared_ptr<ui::Label> statsText;

    // "fps: 60 | ping: 42 ms | rx: 12.34 KB/min", with "." as decimal point whatever the locale.
    static std::string FormatStats(int fps, double pingMs, double rxBytes);
    void RefreshText();

    void Awake() override;
};

}  // namespace hud
