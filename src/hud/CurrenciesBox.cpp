#include "hud/CurrenciesBox.h"

#include "engine/SettingsStore.h"
#include "scene/Game.h"
#include "scene/LocalShipEvents.h"
#include "ui/UIDocument.h"
#include "ui/controls/Label.h"
#include "uikit/SpriteAtlas.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace hud {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {
// Until the first amounts arrive the box shows "no figure yet".
constexpr const char* kUnknownAmount = "\u221e";
constexpr int kFontSize = 21;
}  // namespace

void CurrenciesBox::SetCurrencies(std::uint64_t goldValue, std::uint32_t pearlsValue) {
    gold = goldValue;
    pearls = pearlsValue;
    if (goldLabel) goldLabel->SetText(TextUtils::FormatNumber(gold));
    if (pearlsLabel) pearlsLabel->SetText(TextUtils::FormatNumber(pearls));
    if (currenciesChanged.HasHandlers()) currenciesChanged.Raise(gold, pearls);
}

engine::Event<std::uint64_t, std::uint32_t>::Id CurrenciesBox::AddCurrenciesChangedListener(
    std::function<void(std::uint64_t, std::uint32_t)> listener) {
    return currenciesChanged.Add(std::move(listener));
}

void CurrenciesBox::RemoveCurrenciesChangedListener(engine::Event<std::uint64_t, std::uint32_t>::Id id) {
    currenciesChanged.Remove(id);
}

bool CurrenciesBox::IsShownOnMap() { return engine::SettingsStore::Current().GetInt(kShownKey, 1) == 1; }

void CurrenciesBox::SetShownOnMap(bool shown) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(kShownKey, shown ? 1 : 0);
    store.Save();
    if (instance && instance->box)
        instance->box->Style().SetDisplay(shown ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
}

void CurrenciesBox::ApplyOrientationLayout(bool portrait) {
    if (box) box->Style().SetBottom(ui::Length::Px(portrait ? 140.0f : 80.0f));
}

void CurrenciesBox::ResetState() {
    instance = nullptr;
    goldLabel.reset();
    pearlsLabel.reset();
    currenciesChanged.Clear();
    gold = 0;
    pearls = 0;
}

void CurrenciesBox::Awake() {
    box = std::make_shared<ui::Element>();
    box->SetPickingMode(ui::PickingMode::Ignore);
    auto& s = box->Style();
    s.SetPosition(ui::Position::Absolute);
    s.SetRight(ui::Length::Px(80));
    s.SetBottom(ui::Length::Px(80));
    s.SetFlexDirection(ui::FlexDirection::Row);
    s.SetAlignItems(ui::Align::Center);
    s.SetJustifyContent(ui::Justify::Center);

    auto atlas = UIFactory::GetIconsAtlas();
    auto goldParts = UIFactory::CreateIconLabel(atlas ? atlas->GetSprite("gui_icons_gold") : nullptr, kUnknownAmount, kFontSize);
    goldParts.text->Style().SetTextShadow(UIFactory::GetTextShadow());
    goldParts.row->Style().SetMarginRight(ui::Length::Px(12));
    auto pearlParts =
        UIFactory::CreateIconLabel(atlas ? atlas->GetSprite("gui_icons_pearls") : nullptr, kUnknownAmount, kFontSize);
    pearlParts.text->Style().SetTextShadow(UIFactory::GetTextShadow());
    goldLabel = goldParts.text;
    pearlsLabel = pearlParts.text;
    box->Add(goldParts.row);
    box->Add(pearlParts.row);

    if (auto* document = GetComponent<ui::UIDocument>()) document->RootVisualElement().Add(box);
    instance = this;
    s.SetDisplay(IsShownOnMap() ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);

    scene::Game::orientationChanged.Add(this, [this](bool portrait) { OnOrientationChanged(portrait); });
    ApplyOrientationLayout(scene::Game::IsPortrait());
    // the local ship's amounts reach the box through its own setter
    scene::LocalShipEvents::currenciesChanged.Add(this, &CurrenciesBox::SetCurrencies);
}

void CurrenciesBox::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hud
