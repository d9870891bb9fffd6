#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "network/records/DataDesigns.h"
#include "network/records/DataItems.h"
#include "portal/PiratePortalWindow.h"
#include "portal/TileGrid.h"
#include "ui/StyleTypes.h"
#include "uikit/TextUtils.h"

namespace ui {
class Dropdown;
class Label;
}  // namespace ui

namespace portal {

// The page where the player buys items and ship designs for gold and pearls: an "Items" and a "Ships" tab, the
// player's balance and a button to the cash store.
class PiratePortalMarket : public PiratePortalPage<PiratePortalMarket> {
public:
    using Items = std::vector<network::DataItems>;
    using Ships = std::vector<network::DataDesigns>;

    static constexpr const char* kItemsTab = "items";
    static constexpr const char* kShipsTab = "ships";

    // What the window's buttons act on.
    struct WindowState {
        PiratePortalMarket* page = nullptr;
        ui::Button* itemsTab = nullptr;
        ui::Button* shipsTab = nullptr;
        ui::Button* cashStoreButton = nullptr;
        ui::Background normalBackground, hoverBackground;
    };

    // The items tab as built from one list; its tiles' callbacks own it.
    struct ItemsView : std::enable_shared_from_this<ItemsView> {
        ui::Dropdown* amount = nullptr;
        ui::Label* goldTotal = nullptr;
        ui::Label* pearlsTotal = nullptr;
        ui::Label* title = nullptr;
        ui::Label* description = nullptr;
        ui::Label* durationValue = nullptr;
        ui::Label* cooldownValue = nullptr;
        ui::Element* durationBar = nullptr;
        ui::Element* cooldownBar = nullptr;
        ui::Element* stats = nullptr;
        ui::Element* goldRow = nullptr;
        ui::Element* pearlsRow = nullptr;
        std::string selectedId;
        std::optional<network::DataItems> selected;
        PiratePortalMarket* page = nullptr;
        float playerLevel = 0;
        bool itemSelected = false;
        TileGrid tiles;
        Items items;

        explicit ItemsView(TileGrid grid) : tiles(grid) {}
        void ShowItemDetails(const network::DataItems& item);
        void UpdateTotals(std::int32_t unitGold, std::int32_t unitPearls);
        void OnAmountChanged();
        void OnBuyClicked();
        void AddItemTile(const network::DataItems& item);
    };
    struct ItemTile {
        bool locked = false;
        ui::Element* highlight = nullptr;
        ui::Element* tile = nullptr;
        network::DataItems item;
        std::shared_ptr<ItemsView> view;

        void OnTileClick();
    };

    // The ships tab as built from one list; its tiles' callbacks own it.
    struct ShipsView : std::enable_shared_from_this<ShipsView> {
        enum Stat { kCannons, kCannonRange, kSpeed, kMaxHp, kRepairHp, kStatCount };
        float maxima[kStatCount] = {};
        ui::Label* title = nullptr;
        ui::Element* warshipBox = nullptr;
        ui::Element* stats = nullptr;
        ui::Label* dockableValue = nullptr;
        ui::Label* warshipText = nullptr;
        ui::Label* values[kStatCount] = {};
        ui::Element* fills[kStatCount] = {};
        ui::Label* goldPrice = nullptr;
        ui::Label* pearlsPrice = nullptr;
        ui::Element* goldRow = nullptr;
        ui::Element* pearlsRow = nullptr;
        std::string selectedId;
        std::optional<network::DataDesigns> selected;
        PiratePortalMarket* page = nullptr;
        TileGrid tiles;
        Ships designs;

        explicit ShipsView(TileGrid grid) : tiles(grid) {}
        void UpdateStatMaxima(const network::DataDesigns& design);
        void ShowShipDetails(const network::DataDesigns& design);
        void AddShipTile(const network::DataDesigns& design);
        void OnBuyClicked();
    };
    struct ShipTile {
        ui::Element* highlight = nullptr;
        ui::Element* tile = nullptr;
        network::DataDesigns design;
        std::shared_ptr<ShipsView> view;

        void OnTileClick();
    };

    std::string currentTab = kItemsTab;
    std::shared_ptr<ui::Button> itemsTabButton, shipsTabButton;
    std::shared_ptr<ui::Label> goldBalanceText, pearlsBalanceText;

    // Loads a tab ("items" or "ships"); any other name does nothing. The list of the tab shown before is
    // dropped if it is still on its way.
    void OpenTab(const std::string& tab);
    void FetchItems(std::function<void(Items)> callback);
    void OnItemsLoaded(Items items);
    void BuyItem(const std::string& id, int amount);
    void FetchShips(std::function<void(Ships)> callback);
    void OnShipsLoaded(Ships ships);
    void BuyShip(const std::string& id);
    void OnCurrenciesChanged(std::uint64_t gold, std::uint32_t pearls);
    // The key's value as a float read in the invariant culture; false (value 0) when missing or not a number.
    static bool TryGetFloat(const uikit::TextUtils::JsonObject& object, const std::string& key, float& value);
    std::shared_ptr<ui::Element> BuildItemsView(Items items);
    std::shared_ptr<ui::Element> BuildShipsView(Ships ships);

    void OnDestroy() override;

protected:
    void BuildPage() override;
    void OnPageOpened();

private:
    void BuildItemDetailsPanel(ItemsView& view, ui::Element& panel, ui::Button*& buy);
    void BuildShipDetailsPanel(ShipsView& view, ui::Element& panel, ui::Button*& buy);
    void ShowTab(std::shared_ptr<ui::Element> view);

    engine::RoutineScheduler::Id listRequest = 0;
    engine::Event<std::uint64_t, std::uint32_t>::Id currenciesListener = 0;
    bool listening = false;
};

}  // namespace portal
