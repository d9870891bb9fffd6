#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "network/records/DataPlayerDesigns.h"
#include "portal/PiratePortalWindow.h"
#include "portal/TileGrid.h"

namespace ui {
class Label;
}
namespace scene {
class ShipRegistry;
}

namespace portal {

// The page where the player picks which owned ship design the ship wears, with the PvP points in the header.
class PiratePortalDock : public PiratePortalPage<PiratePortalDock> {
public:
    using Designs = std::vector<network::DataPlayerDesigns>;

    // One built grid of owned designs, three to a row. The tiles' callbacks own it.
    struct DesignGridView {
        PiratePortalDock* page = nullptr;
        TileGrid tiles;
        Designs entries;
        // The tile of the design the server last took (or the ship wore when the grid was built): a refused
        // choice goes back to it.
        ui::Element* confirmedTile = nullptr;
        ui::Element* confirmedHighlight = nullptr;
    };
    struct DesignTile {
        std::shared_ptr<DesignGridView> grid;
        ui::Element* tile = nullptr;
        ui::Element* highlight = nullptr;
        std::string designId;

        void OnTileClick();
    };

    engine::Handle<scene::ShipRegistry> playersNetwork;  // set by the assembly
    static inline engine::Event<std::uint32_t> pvpPointsChanged;
    std::shared_ptr<ui::Element> pvpBox;
    std::shared_ptr<ui::Label> pvpLabel, pvpValue;

    // The local ship's points: called whenever the ship's field is set, and when the page opens.
    static void SetPvpPoints(std::uint32_t points);
    static engine::Event<std::uint32_t>::Id AddPvpPointsChangedListener(std::function<void(std::uint32_t)> listener);
    static void RemovePvpPointsChangedListener(engine::Event<std::uint32_t>::Id id);
    static void ResetState();

    void FetchDesigns(std::function<void(Designs)> callback);
    // Tells the server the choice; onTaken or onRefused follow its answer.
    void SelectDesign(const std::string& designId, std::function<void()> onTaken = {},
                      std::function<void()> onRefused = {});
    void OnDesignsLoaded(Designs designs);
    void ShowPvpPoints(std::uint32_t points);
    std::shared_ptr<ui::Element> BuildDesignView(Designs designs);
    std::shared_ptr<ui::Element> BuildDesignGrid(Designs designs);

    void Awake() override;

protected:
    void BuildPage() override;
    void OnPageOpened();

private:
    void BuildPvpBox();
    static void AddDesignTile(const std::shared_ptr<DesignGridView>& grid, const network::DataPlayerDesigns& entry);
};

}  // namespace portal
