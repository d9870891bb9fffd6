// The market's items tab: a grid of three tiles a row, locked above the player's level, and the chosen item's
// details with its amounts, stats and totals.
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "portal/PiratePortalMarket.h"
#include "portal/PortalAssets.h"
#include "portal/PortalLayout.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"
#include "network/records/DataPlayers.h"
#include "world/WebSocketConnection.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// Turns a loaded item list into the items tab and keeps the details panel in step with the
// selected tile. BuildItemsView creates the panel, fills the shared view state and then adds one
// tile per item; the first unlocked item is selected along the way. A tile click passes its item
// to ShowItemDetails, which resets the amount choices, records the selection and recomputes the
// totals. Changing the amount recomputes the totals from that selection, and the buy button sends
// the selected id and amount to the page's BuyItem. The view holds raw pointers to the elements,
// while the callbacks hold the view by shared pointer.
constexpr float kCellPercent = 33.333f;
constexpr ui::Color kLockedPicture{0.25f, 0.25f, 0.25f, 0.7f};
constexpr ui::Color kLockShade{0, 0, 0, 0.75f};
constexpr ui::Color kLockText{0.78f, 0.72f, 0.58f, 1};
constexpr const char* kSingleAmount = "1";

// Text of nothing but white space becomes an empty string. The cast to unsigned char matters
// because isspace is undefined for negative char values, which bytes of non-ASCII text can be.
std::string Trim(const std::string& s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    return s.substr(begin, end - begin);
}

// The purchase amounts an item offers ("1, 10, 100"), grouped for display; a part that is no whole number
// is left out, and none at all gives the single amount 1.
std::vector<std::string> AmountChoices(const network::Text& amounts) {
    std::vector<std::string> choices;
    if (amounts && !Trim(*amounts).empty()) {
        std::stringstream parts(*amounts);
        std::string part;
        while (std::getline(parts, part, ',')) {
            const std::string trimmed = Trim(part);
            int value = 0;
            auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
            // The number must fill the whole part: "10x" leaves a rest and 99999999999 does not
            // fit an int, so both are skipped. "1, 10, x" therefore yields two choices, 1 and 10.
            if (trimmed.empty() || ec != std::errc() || ptr != trimmed.data() + trimmed.size()) continue;
            choices.push_back(TextUtils::FormatNumber(value));
        }
    }
    // The list is never empty, so callers can select index 0 without checking.
    if (choices.empty()) choices.push_back(kSingleAmount);
    return choices;
}

}  // namespace

// Creates the panel's elements and stores raw pointers to them in the view; the pointers stay
// valid as long as the panel's tree keeps the elements. The stats box is left empty here, and
// BuildItemsView adds the duration and cooldown bars to it. The buy button is handed back through
// the reference so that the caller can attach its handler once the view is complete.
void PiratePortalMarket::BuildItemDetailsPanel(ItemsView& view, ui::Element& panel, ui::Button*& buy) {
    auto title = PortalLayout::CreateDetailsTitle(false);
    auto descriptionBox = UIFactory::CreateDarkPanel();
    descriptionBox->Style().SetWidth(ui::Length::Percent(100));
    auto description = UIFactory::CreateText("", 20, ui::FontStyle::Normal, false);
    description->SetPickingMode(ui::PickingMode::Position);
    description->SetSelectable(true);
    descriptionBox->Add(description);

    auto stats = UIFactory::CreateDarkPanel();
    stats->Style().SetWidth(ui::Length::Percent(100));
    stats->Style().SetMarginTop(ui::Length::Px(12));
    // Hidden until ShowItemDetails finds a duration or a cooldown in the item's data.
    stats->Style().SetDisplay(ui::DisplayStyle::None);

    auto purchase = PortalLayout::CreateDarkColumn(ui::Align::Center);
    auto amount = UIFactory::CreateDropdown({kSingleAmount}, 0, "");
    amount->Style().SetMarginBottom(ui::Length::Px(12));
    amount->Style().SetWidth(ui::Length::Px(200));
    auto gold = PortalLayout::CreatePriceRow("gui_icons_gold", 8);
    auto pearls = PortalLayout::CreatePriceRow("gui_icons_pearls", 12);
    auto buyButton = PortalLayout::CreateBuyButton();
    purchase->Add(amount);
    purchase->Add(gold.row);
    purchase->Add(pearls.row);
    purchase->Add(buyButton);

    panel.Add(title);
    panel.Add(descriptionBox);
    panel.Add(stats);
    panel.Add(UIFactory::GetSeparator());
    panel.Add(purchase);

    view.amount = amount.get();
    view.goldTotal = gold.text.get();
    view.pearlsTotal = pearls.text.get();
    view.goldRow = gold.row.get();
    view.pearlsRow = pearls.row.get();
    view.title = title.get();
    view.description = description.get();
    view.stats = stats.get();
    buy = buyButton.get();
}

std::shared_ptr<ui::Element> PiratePortalMarket::BuildItemsView(Items items) {
    auto right = PortalLayout::CreateDetailsPanel();
    auto layout = PortalLayout::BuildListAndDetails(right);
    // The count is taken now because the list is moved into the view further down.
    const int total = static_cast<int>(items.size());
    auto view = std::make_shared<ItemsView>(TileGrid(layout.list.get(), total, {3, ui::Length::Percent(kCellPercent)}));
    ui::Button* buy = nullptr;
    BuildItemDetailsPanel(*view, *right, buy);
    if (view->stats) {
        auto duration = PortalLayout::AddStatBar(*view->stats, "Duration:");
        auto cooldown = PortalLayout::AddStatBar(*view->stats, "Cooldown:");
        // Both fills stay at full width whatever the item; only the text beside the bar carries
        // the value.
        duration.fill->Style().SetWidth(ui::Length::Percent(100));
        cooldown.fill->Style().SetWidth(ui::Length::Percent(100));
        view->durationBar = duration.bar.get();
        view->durationValue = duration.rightText.get();
        view->cooldownBar = cooldown.bar.get();
        view->cooldownValue = cooldown.rightText.get();
    }
    // The page, player level and items must be set before the tiles are added, since AddItemTile
    // compares levels against the player level to decide which tiles are locked and which is
    // selected first.
    view->page = this;
    view->playerLevel = static_cast<float>(world::WebSocketConnection::me.level);
    view->items = std::move(items);
    buy->AddClickHandler([view] { view->OnBuyClicked(); });
    view->amount->RegisterCallback<ui::ChangeEvent<std::string>>([view](ui::ChangeEvent<std::string>& e) {
        // the dropdown's own text part raises the same event
        if (e.Target() == view->amount) view->OnAmountChanged();
    });
    // Each tile copies its item, so the tile callbacks do not depend on references into this
    // vector.
    for (const auto& item : view->items) view->AddItemTile(item);

    // The flag is set by AddItemTile, so this check has to follow the loop. It stays false for an
    // empty list and for one in which every item is locked; the button is then disabled and the
    // details are blanked below.
    buy->SetEnabled(view->itemSelected);
    if (!view->itemSelected) {
        UIFactory::SetText(view->title, "");
        UIFactory::SetText(view->description, "");
        PortalLayout::SetShown(view->stats, false);
        PortalLayout::SetShown(view->goldRow, false);
        PortalLayout::SetShown(view->pearlsRow, false);
        PortalLayout::SetShown(view->amount, false);
    }
    return layout.container;
}

// An item is locked when its level is above the player's; an equal level is enough to unlock it.
// The first unlocked item also fills the details panel: for a level 5 player and items of level 7,
// 3 and 1, the first is locked, the second is selected and the third is only listed. The view must
// already be owned by a shared pointer, because shared_from_this is used here.
void PiratePortalMarket::ItemsView::AddItemTile(const network::DataItems& item) {
    auto tileState = std::make_shared<ItemTile>();
    tileState->locked = item.level > playerLevel;
    tileState->item = item;
    tileState->view = shared_from_this();
    const bool first = !tileState->locked && !itemSelected;
    if (first) {
        ShowItemDetails(item);
        itemSelected = true;
    }

    const std::string id = item.id.value_or("");
    auto parts = UIFactory::CreateSelectableTile(
        PortalAssets::GuiSprite("gui_v2_window_glass"),
        PortalAssets::LoadServerSpriteOrEmpty("Textures/Previews/pi_" + id), item.name.value_or(""),
        [view = tileState->view] { return view->tiles.Selected(); }, false);
    parts.tile->Style().SetWidth(ui::Length::Percent(kCellPercent));
    parts.tile->Style().SetMaxHeight(ui::Length::Px(218));
    PortalAssets::SetTileBackgroundTint(*parts.tile, PortalAssets::kShopTileTint);
    UIFactory::SetPadding(parts.preview.get(), 4);

    auto prices = std::make_shared<ui::Element>();
    auto& ps = prices->Style();
    ps.SetPosition(ui::Position::Absolute);
    ps.SetTop(ui::Length::Px(20));
    ps.SetRight(ui::Length::Px(23));
    ps.SetFlexDirection(ui::FlexDirection::Column);
    ps.SetAlignItems(ui::Align::FlexEnd);
    // An item can cost gold, pearls or both; a price of zero or less gets no label, so a gold-only
    // item shows a single row.
    for (auto [price, icon] : {std::pair{item.gold, "gui_icons_gold"}, std::pair{item.pearls, "gui_icons_pearls"}}) {
        if (price <= 0) continue;
        auto label = UIFactory::CreateIconLabel(PortalAssets::IconSprite(icon), TextUtils::FormatNumber(price), 18);
        label.row->Style().SetMarginBottom(ui::Length::Px(6));
        prices->Add(label.row);
    }
    parts.tile->Add(prices);

    // A locked tile hides its prices, darkens the picture and lays a shade with the required level
    // on top. The overlay is added after the prices so that it is drawn over the rest of the tile.
    if (tileState->locked) {
        prices->Style().SetDisplay(ui::DisplayStyle::None);
        parts.preview->SetTint(kLockedPicture);
        auto overlay = std::make_shared<ui::Element>();
        overlay->SetPickingMode(ui::PickingMode::Ignore);
        UIFactory::SetAbsoluteInset(overlay.get(), 0);
        auto& os = overlay->Style();
        os.SetFlexDirection(ui::FlexDirection::Column);
        os.SetJustifyContent(ui::Justify::Center);
        os.SetAlignItems(ui::Align::Center);
        os.SetBackgroundColor(kLockShade);
        auto lock = UIFactory::CreateImage(PortalAssets::IconSprite("gui_icons_lock"));
        lock->SetScaleMode(ui::ScaleMode::ScaleToFit);
        lock->SetPickingMode(ui::PickingMode::Ignore);
        lock->Style().SetWidth(ui::Length::Px(54));
        lock->Style().SetHeight(ui::Length::Px(54));
        lock->Style().SetFlexShrink(0);
        auto level = UIFactory::CreateLabelValueRow("level ", TextUtils::FormatNumber(item.level), kLockText, false);
        level.row->Style().SetMarginTop(ui::Length::Px(8));
        level.row->Style().SetFlexShrink(0);
        level.label->Style().SetFontSize(14);
        level.label->Style().SetColor(kLockText);
        level.label->Style().SetMarginRight(ui::Length::Px(4));
        level.label->Style().SetTextShadow(UIFactory::GetTextShadow());
        level.value->Style().SetFontSize(14);
        level.value->Style().SetTextShadow(UIFactory::GetTextShadow());
        overlay->Add(lock);
        overlay->Add(level.row);
        parts.tile->Add(overlay);
    }

    // These pointers are filled in before the selection and the click handler use them. They are
    // raw because the tile's own handler owns this state, and a shared pointer back to the tile
    // would close a cycle.
    tileState->tile = parts.tile.get();
    tileState->highlight = parts.highlight.get();
    // The details were already filled at the top of the method; only the highlight had to wait
    // until the tile existed.
    if (first) tiles.Select(tileState->tile, tileState->highlight);
    parts.tile->RegisterCallback<ui::ClickEvent>([tileState](ui::ClickEvent&) { tileState->OnTileClick(); });
    tiles.Add(parts.tile);
}

// A click on a locked tile changes nothing, so the details and the purchase stay with the item
// selected before.
void PiratePortalMarket::ItemTile::OnTileClick() {
    if (locked) return;
    view->tiles.Select(tile, highlight);
    view->ShowItemDetails(item);
}

// Switches the whole panel to one item. The dropdown is refilled before the totals are computed
// because UpdateTotals reads the amount back from it.
void PiratePortalMarket::ItemsView::ShowItemDetails(const network::DataItems& item) {
    std::vector<std::string> choices = AmountChoices(item.amounts);
    UIFactory::SetText(title, item.name.value_or(""));
    UIFactory::SetText(description, item.description.value_or(""));

    bool hasDuration = false, hasCooldown = false;
    // Missing, blank or unparsable data is not an error; both flags stay false and the stats box
    // is hidden.
    if (item.data && !Trim(*item.data).empty()) {
        auto data = TextUtils::ParseJsonObject(*item.data);
        if (data) {
            float seconds = 0;
            // The assignment inside the condition is intended: the flag records that the value was
            // found even if there is no label to write it to. It later decides whether the bar is
            // shown.
            if ((hasDuration = TryGetFloat(data.Value(), "duration", seconds)) && durationValue)
                durationValue->SetText(TextUtils::FormatNumber(seconds) + "s");
            if ((hasCooldown = TryGetFloat(data.Value(), "cooldown", seconds)) && cooldownValue)
                cooldownValue->SetText(TextUtils::FormatNumber(seconds) + "s");
        }
    }
    PortalLayout::SetShown(durationBar, hasDuration);
    PortalLayout::SetShown(cooldownBar, hasCooldown);
    PortalLayout::SetShown(stats, hasDuration || hasCooldown);

    // The dropdown is hidden only when the sole choice is 1. An item offered only in fives still
    // shows its one choice, so the player sees how many the total covers.
    const bool single = choices.size() == 1 && choices[0] == kSingleAmount;
    if (amount) {
        amount->SetChoices(choices);
        // Goes back to the first choice without raising a change event, since the stored selection
        // is still the previous item here and OnAmountChanged would compute totals from its
        // prices.
        amount->SetIndexWithoutNotify(0);
        PortalLayout::SetShown(amount, !single);
    }
    PortalLayout::SetShown(goldRow, item.gold > 0);
    PortalLayout::SetShown(pearlsRow, item.pearls > 0);

    selectedId = item.id.value_or("");
    // A copy is kept so that later amount changes can use the unit prices without the caller's
    // item.
    selected = item;
    UpdateTotals(item.gold, item.pearls);
}

void PiratePortalMarket::ItemsView::UpdateTotals(std::int32_t unitGold, std::int32_t unitPearls) {
    // The dropdown holds display text, so the number is read back from its digits; text that
    // cannot be read counts as 0 and gives totals of 0. The product is formed in 64 bits: 1,000
    // pieces at 3,000,000 gold make 3,000,000,000, which would not fit a 32-bit int.
    const std::int64_t count = amount ? TextUtils::ParseDigits(amount->Value()).ValueOr(0) : 0;
    // whole numbers: a float would round large totals
    if (goldTotal) goldTotal->SetText(TextUtils::FormatNumber(count * std::int64_t{unitGold}));
    if (pearlsTotal) pearlsTotal->SetText(TextUtils::FormatNumber(count * std::int64_t{unitPearls}));
}

// Does nothing until an item has been selected, as there are no unit prices to multiply yet.
void PiratePortalMarket::ItemsView::OnAmountChanged() {
    if (selected) UpdateTotals(selected->gold, selected->pearls);
}

// Sends the id and the amount but no price. The amount is read from the dropdown in the same way
// as for the totals, so the request matches the count the player sees.
void PiratePortalMarket::ItemsView::OnBuyClicked() {
    if (!selected || !page) return;
    page->BuyItem(selectedId, amount ? TextUtils::ParseDigits(amount->Value()).ValueOr(0) : 0);
}

}  // namespace portal
