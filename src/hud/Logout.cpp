#include "hud/Logout.h"

#include "hud/LocalShip.h"
#include "scene/MapEntity.h"
#include "ui/UIDocument.h"
#include "ui/controls/RadialFillImage.h"
#include "uikit/UIFactory.h"
#include "world/PlayersNetwork.h"

namespace hud {

namespace {
constexpr float kSize = 120;
constexpr ui::Color kFill{uikit::UIFactory::kGold.r, uikit::UIFactory::kGold.g, uikit::UIFactory::kGold.b, 0.45f};
}  // namespace

engine::Event<>::Id Logout::AddRefreshListener(std::function<void()> listener) {
    return refreshRequested.Add(std::move(listener));
}

void Logout::RemoveRefreshListener(engine::Event<>::Id id) { refreshRequested.Remove(id); }

void Logout::Awake() {
    // a disc over the middle of the screen, where the followed ship is
    radialImage = std::make_shared<ui::RadialFillImage>();
    radialImage->SetPickingMode(ui::PickingMode::Ignore);
    radialImage->SetTint(kFill);
    auto& s = radialImage->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetLeft(ui::Length::Percent(50));
    s.SetTop(ui::Length::Percent(50));
    s.SetWidth(ui::Length::Px(kSize));
    s.SetHeight(ui::Length::Px(kSize));
    s.SetTranslate(ui::Translate{ui::Length::Percent(-50), ui::Length::Percent(-50)});
    ShowIndicator(false);
    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(radialImage);
    refreshRequested.Add(this, [this] { UpdateIndicator(); });
}

bool Logout::IndicatorShown() const {
    return radialImage && radialImage->Style().GetDisplay() != ui::DisplayStyle::None;
}

void Logout::ShowIndicator(bool shown) {
    radialImage->Style().SetDisplay(shown ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

void Logout::UpdateIndicator() {
    const scene::MapEntity* me = LocalShip::Through(playersNetwork);
    if (!me || !radialImage) return;
    const std::int64_t* entry = me->countdowns.Find(kLogoutCountdown);
    const std::int64_t countdown = entry ? *entry : -1;
    ShowIndicator(countdown != -1);
    engine::Material& material = radialImage->GetMaterial();
    if (me->loggingOutTime <= kDoneAt && IndicatorShown()) {
        material.SetFloat(ui::RadialFillImage::kRadius, kFullRadius);
        ShowIndicator(false);
        return;
    }
    // without a length there is no share to show: the whole disc, never a division by zero
    const float radius = countdown > 0 ? kFullRadius * me->loggingOutTime / static_cast<float>(countdown) : kFullRadius;
    if (countdown != -1) material.SetFloat(ui::RadialFillImage::kRadius, radius);
}

}  // namespace hud
