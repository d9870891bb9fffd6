#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/records/DataCashStoreItems.h"
#include "portal/PiratePortalWindow.h"
#include "portal/TileGrid.h"

namespace ui {
class Label;
}

namespace portal {

// The offers bought with real money: picture tiles, the chosen offer's details, every offer looked at reported
// to the server, and BUY opening the payment page the server names in the system browser.
class PiratePortalCashStore : public PiratePortalPage<PiratePortalCashStore> {
public:
    using Items = std::vector<network::DataCashStoreItems>;

    struct DetailPanel {
        std::shared_ptr<ui::Element> panel;
        ui::Label* title = nullptr;
        ui::Label* description = nullptr;
        ui::Label* price = nullptr;
        std::shared_ptr<ui::Button> buy;
    };

    // One built list of offers, two to a row; its tiles' callbacks own it.
    struct ItemListView : std::enable_shared_from_this<ItemListView> {
        PiratePortalCashStore* page = nullptr;
        ui::Label* title = nullptr;
        ui::Label* description = nullptr;
        ui::Label* price = nullptr;
        std::string selectedId;
        std::optional<network::DataCashStoreItems> selected;
        TileGrid tiles;
        Items items;

        ItemListView(TileGrid grid) : tiles(grid) {}
        void SelectItem(const network::DataCashStoreItems& item);
        void AddItemTile(const network::DataCashStoreItems& item);
        void OnBuyClicked();
    };

    static constexpr const char* kStarterPackId = "tdr_starter_pack";
    static constexpr int kStarterPackMaxLevel = 4;

    std::shared_ptr<ui::Label> starterPackNotice;

    void FetchItems(std::function<void(Items)> callback);
    void OnItemsLoaded(Items items);
    void SendDetailView(const std::string& id);
    void Buy(const std::string& id);
    // Hands the server's payment address to the system browser, only when it is an https address.
    static bool OpenPaymentLink(const std::string& url);
    DetailPanel BuildDetailPanel();
    std::shared_ptr<ui::Element> BuildItemList(Items items);

protected:
    void BuildPage() override;
    void OnPageOpened();
};

}  // namespace portal
