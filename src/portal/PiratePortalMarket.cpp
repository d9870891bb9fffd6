// The market's window: tabs, balance box, cash-store button and the requests of both tabs.
#include "portal/PiratePortalMarket.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "hud/CurrenciesBox.h"
#include "portal/PiratePortalCashStore.h"
#include "portal/PortalAssets.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::TextUtils;
using uikit::UIFactory;

namespace {

// Until the first amounts are known the balance shows "no figure yet".
constexpr const char* kUnknownAmount = "\u221e";

std::shared_ptr<ui::Button> TabButton(const std::string& text) {
    return UIFactory::CreateButton(text, 22, false).button;
}

}  // namespace

// Builds the window once: the tab buttons must exist before BuildWindow receives them, and the
// balance box and cash-store button are then added to the header it returns. No list is requested
// here; that happens in OnPageOpened, which BuildWindow gets as its opening callback.
void PiratePortalMarket::BuildPage() {
    itemsTabButton = TabButton("Items");
    shipsTabButton = TabButton("Ships");
    UIFactory::SetButtonHighlighted(itemsTabButton.get(), true);

    // The handlers share this state and hold the buttons as raw pointers. A shared pointer to a
    // button inside its own handler would form a cycle and keep the button alive for good.
    auto state = std::make_shared<WindowState>();
    state->page = this;
    state->itemsTab = itemsTabButton.get();
    state->shipsTab = shipsTabButton.get();
    itemsTabButton->AddClickHandler([state] {
        state->page->OpenTab(kItemsTab);
        UIFactory::SetButtonHighlighted(state->itemsTab, true);
        UIFactory::SetButtonHighlighted(state->shipsTab, false);
    });
    shipsTabButton->AddClickHandler([state] {
        state->page->OpenTab(kShipsTab);
        UIFactory::SetButtonHighlighted(state->shipsTab, true);
        UIFactory::SetButtonHighlighted(state->itemsTab, false);
    });

    // The callbacks capture the bare page pointer, so the page has to outlive the window's use of
    // them.
    auto windowHeader = BuildWindow("Market", "gui_pirate_portal_banner", [this] { OnPageOpened(); },
                                    [this] { OnPageClosed(); }, {itemsTabButton, shipsTabButton});

    auto balance = UIFactory::CreateGlassPanel();
    balance->SetPickingMode(ui::PickingMode::Ignore);
    auto& bs = balance->Style();
    bs.SetPosition(ui::Position::Absolute);
    bs.SetRight(ui::Length::Px(16));
    bs.SetBottom(ui::Length::Px(72));
    bs.SetWidth(ui::Length::Auto());
    bs.SetAlignItems(ui::Align::Center);
    // The uniform padding comes first because the next two lines widen only the left and right
    // sides to 16; in the reverse order the 8 would overwrite them.
    UIFactory::SetPadding(balance.get(), 8);
    bs.SetPaddingLeft(ui::Length::Px(16));
    bs.SetPaddingRight(ui::Length::Px(16));
    auto gold = UIFactory::CreateIconLabel(PortalAssets::IconSprite("gui_icons_gold"), kUnknownAmount, 21);
    gold.row->Style().SetMarginRight(ui::Length::Px(12));
    auto pearls = UIFactory::CreateIconLabel(PortalAssets::IconSprite("gui_icons_pearls"), kUnknownAmount, 21);
    gold.text->Style().SetTextShadow(UIFactory::GetTextShadow());
    pearls.text->Style().SetTextShadow(UIFactory::GetTextShadow());
    goldBalanceText = gold.text;
    pearlsBalanceText = pearls.text;
    balance->Add(gold.row);
    balance->Add(pearls.row);
    windowHeader->Add(balance);

    // The listener captures this page by raw pointer, so it must be removed before the page goes
    // away; OnDestroy does that with the id kept here.
    currenciesListener = hud::CurrenciesBox::AddCurrenciesChangedListener(
        [this](std::uint64_t g, std::uint32_t p) { OnCurrenciesChanged(g, p); });
    listening = true;
    // The listener only reports later changes, so the current amounts are pushed once by hand to
    // replace the placeholder text.
    OnCurrenciesChanged(hud::CurrenciesBox::gold, hud::CurrenciesBox::pearls);

    auto cashStore = UIFactory::CreateLongButton("", 24).button;
    state->cashStoreButton = cashStore.get();
    state->normalBackground = UIFactory::GuiBackground("gui_v2_premium_button");
    state->hoverBackground = UIFactory::GuiBackground("gui_v2_premium_button_hover");
    auto& cs = cashStore->Style();
    cs.SetPosition(ui::Position::Absolute);
    cs.SetTop(ui::Length::Px(28));
    cs.SetLeft(ui::Length::Px(28));
    cs.SetWidth(ui::Length::Px(190));
    cs.SetHeight(ui::Length::Px(52));
    cs.SetFlexDirection(ui::FlexDirection::Row);
    cs.SetAlignItems(ui::Align::Center);
    cs.SetJustifyContent(ui::Justify::Center);
    cs.SetBackgroundImage(state->normalBackground);
    // after the kit's own hover handlers, so these sprites win
    cashStore->RegisterCallback<ui::PointerEnterEvent>([state](ui::PointerEnterEvent&) {
        // A disabled button, or one inside a disabled parent, keeps its normal look under the
        // pointer.
        if (state->cashStoreButton->EnabledInHierarchy())
            state->cashStoreButton->Style().SetBackgroundImage(state->hoverBackground);
    });
    // Restores the normal sprite without checking the enabled state, so a button disabled while
    // hovered does not stay stuck on the hover sprite.
    cashStore->RegisterCallback<ui::PointerLeaveEvent>([state](ui::PointerLeaveEvent&) {
        state->cashStoreButton->Style().SetBackgroundImage(state->normalBackground);
    });
    auto icon = UIFactory::CreateImage(PortalAssets::GuiSprite("gui_v2_cash_store"));
    icon->Style().SetMarginRight(ui::Length::Px(6));
    icon->Style().SetWidth(ui::Length::Px(40));
    icon->Style().SetHeight(ui::Length::Px(40));
    auto caption = UIFactory::CreateBlinkingText(ui::Color{1, 1, 1, 1}, ui::Color{0.95f, 0.95f, 0.95f, 1});
    caption->SetText("Cash Store");
    caption->Style().SetFontSize(22);
    caption->Style().SetWidth(ui::Length::Auto());
    caption->Style().SetTextShadow(UIFactory::GetTextShadow());
    cashStore->Add(icon);
    cashStore->Add(caption);
    cashStore->AddClickHandler([] { PiratePortalCashStore::Open(); });
    windowHeader->Add(cashStore);
}

// The flag, not the id, tells whether a listener is registered. That makes a second call harmless,
// as well as a call on a page whose BuildPage never ran.
void PiratePortalMarket::OnDestroy() {
    if (listening) hud::CurrenciesBox::RemoveCurrenciesChangedListener(currenciesListener);
    listening = false;
}

// Runs on each opening: refreshes the balance and requests the list of the last chosen tab again,
// so a reopened window does not rely on the list it showed earlier.
void PiratePortalMarket::OnPageOpened() {
    OnCurrenciesChanged(hud::CurrenciesBox::gold, hud::CurrenciesBox::pearls);
    OpenTab(currentTab);
}

void PiratePortalMarket::OnCurrenciesChanged(std::uint64_t gold, std::uint32_t pearls) {
    if (goldBalanceText) goldBalanceText->SetText(TextUtils::FormatNumber(gold));
    if (pearlsBalanceText) pearlsBalanceText->SetText(TextUtils::FormatNumber(pearls));
}

// Requests the list and returns at once; the page body changes only when the answer reaches
// ShowTab. Asking for the current tab again is allowed and works as a reload, which BuyItem and
// OnPageOpened use.
void PiratePortalMarket::OpenTab(const std::string& tab) {
    if (tab != kItemsTab && tab != kShipsTab) return;
    currentTab = tab;
    // a list still on its way belongs to the tab shown before
    if (listRequest) StopRoutine(listRequest);
    // Zero means that no list is pending. It is set before the fetch, which stores the new
    // request's id here.
    listRequest = 0;
    if (tab == kItemsTab)
        FetchItems([this](Items items) { OnItemsLoaded(std::move(items)); });
    else
        FetchShips([this](Ships ships) { OnShipsLoaded(std::move(ships)); });
}

void PiratePortalMarket::FetchItems(std::function<void(Items)> callback) {
    listRequest = Request<Items>("/market/items", std::nullopt, std::move(callback));
}

void PiratePortalMarket::FetchShips(std::function<void(Ships)> callback) {
    listRequest = Request<Ships>("/market/ships", std::nullopt, std::move(callback));
}

// Both list callbacks end here. The pending id is cleared first, even without a body, so that a
// later OpenTab does not try to stop a request that has already finished. Without a body the new
// view is simply dropped.
void PiratePortalMarket::ShowTab(std::shared_ptr<ui::Element> view) {
    listRequest = 0;
    if (!body) return;
    body->Clear();
    body->Add(std::move(view));
}

void PiratePortalMarket::OnItemsLoaded(Items items) { ShowTab(BuildItemsView(std::move(items))); }

void PiratePortalMarket::OnShipsLoaded(Ships ships) { ShowTab(BuildShipsView(std::move(ships))); }

void PiratePortalMarket::BuyItem(const std::string& id, int amount) {
    network::WebRequest::Form form{{"id", id}, {"amount", std::to_string(amount)}};
    // The id is captured by value because the answer arrives after the caller's reference may be
    // gone.
    Request<std::string>("/market/items/buy", std::move(form), [this, id](std::string message) {
        ShowAlert(message);
        // the upgrade changes what the list offers; a tab switched meanwhile keeps its own list
        if (id == "upgrade_1" && currentTab == kItemsTab) OpenTab(kItemsTab);
    });
}

void PiratePortalMarket::BuyShip(const std::string& id) {
    // the server's answer is shown whether it took the purchase or not
    Request<std::string>("/market/ships/buy", network::WebRequest::Form{{"id", id}},
                         [this](std::string message) { ShowAlert(message); });
}

// Accepts JSON numbers, booleans (true gives 1, false gives 0) and numeric strings; null, arrays
// and objects give false. The output is zeroed first and written again only on success, so a
// failed read never leaves an older value behind.
bool PiratePortalMarket::TryGetFloat(const TextUtils::JsonObject& object, const std::string& key, float& value) {
    value = 0;
    auto it = object.find(key);
    if (it == object.end()) return false;
    const nlohmann::json& v = it->second;
    if (v.is_number()) {
        value = v.get<float>();
        return true;
    }
    if (v.is_boolean()) {
        value = v.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!v.is_string()) return false;
    // the invariant culture: "." as the decimal point, whatever the device
    const std::string& text = v.get_ref<const std::string&>();
    // The bounds are trimmed by hand because from_chars skips no white space and rejects a leading
    // plus. For " +1.5 " the range shrinks to "+1.5", then to "1.5", and the result is 1.5.
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin < end && text[begin] == '+') ++begin;
    float parsed = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, parsed);
    // The whole trimmed text must be consumed: "1,5" stops at the comma after reading 1 and is
    // refused instead of passing as 1.
    if (ec != std::errc() || ptr != text.data() + end || begin == end) return false;
    value = parsed;
    return true;
}

}  // namespace portal
