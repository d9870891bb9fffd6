#pragma once
// Shared set-up of the widget-kit tests: the generated assets as the kit's resources, a clean kit state,
// and readers of what a style shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "uikit/SpriteImageSource.h"
#include "uikit/ProcessState.h"
#include "uikit/UIFactory.h"

namespace kittest {

inline std::string AssetsDir() { return std::string(TDR_BINARY_DIR) + "/assets"; }

// Name of the sprite a background shows ("" for none).
inline std::string SpriteName(const std::optional<ui::Background>& background) {
    if (!background || !background->image) return "";
    auto* source = dynamic_cast<const uikit::SpriteImageSource*>(background->image.get());
    return source && source->GetSprite() ? source->GetSprite()->name : "?";
}

inline std::string BackgroundSprite(const ui::Element& e) { return SpriteName(e.Style().GetBackgroundImage()); }

inline void Enter(ui::Element& e) {
    ui::PointerEnterEvent ev;
    e.SendEvent(ev);
}
inline void Leave(ui::Element& e) {
    ui::PointerLeaveEvent ev;
    e.SendEvent(ev);
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        resources = std::make_unique<engine::Resources>(AssetsDir());
        uikit::UIFactory::SetResources(resources.get());
    }
    void TearDown() override {
        Reset();
        resources.reset();
    }
    static void Reset() { uikit::ResetProcessState(); }
    // A translate hook backed by a table: missing texts stay as they are.
    static void InstallTable(std::map<std::string, std::string> table) {
        uikit::UIFactory::translateText = [table = std::move(table)](const std::string& text) {
            auto it = table.find(text);
            return it == table.end() ? text : it->second;
        };
    }

    std::unique_ptr<engine::Resources> resources;
};

}  // namespace kittest
