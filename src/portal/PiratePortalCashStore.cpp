#include "portal/PiratePortalCashStore.h"

#include "engine/Log.h"
#include "platform/Browser.h"
#include "portal/PortalAssets.h"
#include "portal/PortalLayout.h"
#include "ui/Events.h"
#include "ui/InlineStyle.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollView.h"
#include "uikit/UIFactory.h"
#include "network/records/DataPlayers.h"
#include "world/WebSocketConnection.h"

namespace portal {

using uikit::UIFactory;

namespace {


std::string PriceText(const network::Decimal& price) { return price.ToString() + " €"; }

bool IsSet(const network::Text& text) { return text && !text->empty(); }

bool IsHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

void PiratePortalCashStore::BuildPage() {
    BuildWindow("Cash Store", "gui_pirate_portal_cash_store_banner", [this] { OnPageOpened(); },
                [this] { OnPageClosed(); }, {});
}

void PiratePortalCashStore::OnPageOpened() {
    FetchItems([this](Items items) { OnItemsLoaded(std::move(items)); });
}

void PiratePortalCashStore::FetchItems(std::function<void(Items)> callback) {
    Request<Items>("/cash-store/items", std::nullopt, std::move(callback));
}

void PiratePortalCashStore::OnItemsLoaded(Items items) {
    if (body) body->Add(BuildItemList(std::move(items)));
}

void PiratePortalCashStore::SendDetailView(const std::string& id) {
    Request<std::string>("/cash-store/detail", network::WebRequest::Form{{"id", id}}, nullptr);
}

void PiratePortalCashStore::Buy(const std::string& id) {
    Request<std::string>("/cash-store/buy", network::WebRequest::Form{{"id", id}},
                         [](std::string url) { OpenPaymentLink(url); });
}

bool PiratePortalCashStore::OpenPaymentLink(const std::string& url) {
    // the payment runs only over an encrypted page; the address may carry its secret: never in the log
    if (!IsHttps(url)) {
        engine::Log::Warning("The payment link is not an https address; it is not opened");
        return false;
    }
    return platform::Browser::Current().Open(url);
}

PiratePortalCashStore::DetailPanel PiratePortalCashStore::BuildDetailPanel() {
    DetailPanel d;
    d.panel = PortalLayout::CreateDetailsPanel();
    auto title = PortalLayout::CreateDetailsTitle(true);
    auto description = UIFactory::CreateText("", 20, ui::FontStyle::Normal, false);
    description->Style().SetMarginBottom(ui::Length::Px(12));

    auto priceBox = std::make_shared<ui::Element>();
    priceBox->Style().SetAlignItems(ui::Align::Center);
    auto price = UIFactory::CreateText("", 22, ui::FontStyle::Normal, true);
    price->Style().SetTextAlign(ui::TextAnchor::MiddleCenter);
    price->Style().SetMarginBottom(ui::Length::Px(12));
    d.buy = PortalLayout::CreateBuyButton();

    starterPackNotice = UIFactory::CreateBlinkingText();
    UIFactory::SetText(starterPackNotice.get(), "Starter pack available only until level 5.");
    auto& ns = starterPackNotice->Style();
    ns.SetDisplay(ui::DisplayStyle::None);
    ns.SetWidth(ui::Length::Auto());
    ns.SetFlexShrink(0);
    ns.SetMarginTop(ui::Length::Px(10));
    ns.SetFontSize(16);
    ns.SetFontStyle(ui::FontStyle::Bold);
    ns.SetTextAlign(ui::TextAnchor::MiddleCenter);
    ns.SetWhiteSpace(ui::WhiteSpace::NoWrap);

    priceBox->Add(price);
    priceBox->Add(d.buy);
    priceBox->Add(starterPackNotice);
    d.title = title.get();
    d.description = description.get();
    d.price = price.get();
    d.panel->Add(title);
    d.panel->Add(description);
    d.panel->Add(UIFactory::GetSeparator());
    d.panel->Add(priceBox);
    return d;
}

std::shared_ptr<ui::Element> PiratePortalCashStore::BuildItemList(Items items) {
    DetailPanel detail = BuildDetailPanel();
    auto layout = PortalLayout::BuildListAndDetails(detail.panel);
    const int total = static_cast<int>(items.size());
    auto view = std::make_shared<ItemListView>(TileGrid(layout.list.get(), total, {2, ui::Length::Percent(50), false}));
    view->page = this;
    view->title = detail.title;
    view->description = detail.description;
    view->price = detail.price;
    view->items = std::move(items);
    detail.buy->AddClickHandler([view] { view->OnBuyClicked(); });
    for (const auto& item : view->items) view->AddItemTile(item);
    return layout.container;
}

void PiratePortalCashStore::ItemListView::AddItemTile(const network::DataCashStoreItems& item) {
    if (tiles.Count() == 0) SelectItem(item);

    const std::string id = item.id.value_or("");
    auto picture = PortalAssets::LoadServerSpriteOrEmpty(IsSet(item.mainAssetPath) ? "Textures/" + *item.mainAssetPath
                                                                                   : "Textures/CashStore/" + id);
    auto frame = IsSet(item.frameAssetPath) ? PortalAssets::LoadServerSprite(*item.frameAssetPath)
                                            : PortalAssets::GuiSprite("premium_background_frame");
    auto parts = UIFactory::CreateProductTile(frame, picture, item.name.value_or(""), false);
    parts.preview->Style().SetHeight(ui::Length::Percent(100));
    parts.tile->Style().SetWidth(ui::Length::Percent(50));
    parts.tile->Style().SetHeight(ui::Length::Px(265));
    PortalAssets::SetTileBackgroundTint(*parts.tile, PortalAssets::kShopTileTint);

    if (!item.price.IsNegative() && !(item.price == network::Decimal())) {
        auto badge = UIFactory::CreateText(PriceText(item.price), 18, ui::FontStyle::Normal, true);
        auto& bs = badge->Style();
        bs.SetPosition(ui::Position::Absolute);
        bs.SetTop(ui::Length::Px(20));
        bs.SetRight(ui::Length::Px(32));
        bs.SetTextAlign(ui::TextAnchor::MiddleRight);
        parts.tile->Add(badge);
    }

    ui::Element* tile = parts.tile.get();
    if (tiles.Count() == 0) tiles.Select(tile, nullptr);
    auto self = shared_from_this();
    parts.tile->RegisterCallback<ui::ClickEvent>([self, tile, item](ui::ClickEvent&) {
        self->tiles.Select(tile, nullptr);
        self->SelectItem(item);
    });
    tiles.Add(parts.tile);
}

void PiratePortalCashStore::ItemListView::SelectItem(const network::DataCashStoreItems& item) {
    const std::string id = item.id.value_or("");
    if (page) page->SendDetailView(id);
    if (title) UIFactory::SetText(title, item.name.value_or(""));
    if (description) UIFactory::SetText(description, item.description.value_or(""));
    selectedId = id;
    selected = item;
    if (price) UIFactory::SetText(price, PriceText(item.price));
    if (page && page->starterPackNotice) {
        const bool starter = id == kStarterPackId && world::WebSocketConnection::me.level <= kStarterPackMaxLevel;
        page->starterPackNotice->Style().SetDisplay(starter ? ui::DisplayStyle::Flex : ui::DisplayStyle::None);
    }
}

void PiratePortalCashStore::ItemListView::OnBuyClicked() {
    if (selected && page) page->Buy(selectedId);
}

}  // namespace portal
